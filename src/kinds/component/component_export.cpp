#include "kinds/component/component_export.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "actions/action_export.h"
#include "formats/swf/assets.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/tag_codes.h"
#include "kinds/component/component.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {

bool IsFlash6Component(const CShapeParent& shape) {
    // Every component kind carries the trait: the cast is left for those (a movie of many shapes
    // asks this at every export).
    if (!shape.Is(KindTrait::Component)) return false;
    const auto* c = dynamic_cast<const CShapeComponent*>(&shape);
    return c && !c->IsConverted();
}

bool HasFlash6Component(const CFunMovie& movie) {
    for (const auto& p : movie.m_ShapeParents)
        if (p && IsFlash6Component(*p)) return true;
    return false;
}

bool BuildComponentFrameScript(const CFunMovie& movie, int k, int firstFrame, std::string& script) {
    script.clear();
    const CKeyFrame* kf = movie.GetKeyFrame(k);
    if (!kf) return false;
    // The frame the player showed last: the nearest earlier key frame the export writes (not
    // left out by the play portion or a skipped scene), counted as the document counts them,
    // without the key frames inside a frame group.
    const CKeyFrame* before = nullptr;
    for (int j = k - 1; j >= firstFrame && !before; --j) {
        const CKeyFrame* earlier = movie.GetKeyFrame(j);
        if (earlier && !earlier->GetGroup() && !earlier->m_bSkipInExport) before = earlier;
    }
    std::string text = "myStyle = new VStyleFormat();\r\n";
    bool placements = false;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        // Every component kind carries the trait: the cast is left for those.
        const ShapeByFrame* state = kf->GetShape(i);
        if (!state || !state->Is(KindTrait::Component)) continue;
        const auto* s = dynamic_cast<const CComponentByFrame*>(state);
        CShapeComponent* c = s ? s->GetComponent() : nullptr;
        if (!c || c->IsConverted()) continue;
        // Set up where it is shown first, and again after an absence.
        if (before && before->FindShapeOfParent(c)) continue;
        placements = true;
        std::string one;
        s->WritePlacementScript(one);
        text += one;
    }
    if (placements) script = std::move(text);
    return placements;
}

bool WriteComponentFrameScript(swf::SwfWriterBase& w, const CFunMovie& movie, int k, int firstFrame,
                               ActionEmitContext& ctx) {
    std::string script;
    if (!BuildComponentFrameScript(movie, k, firstFrame, script)) return true;
    return WriteGeneratedFrameScript(w, script, ctx);
}

bool WriteComponentLibrary(swf::SwfWriterBase& w, const std::string& binFolder, std::string& message) {
    message.clear();
    std::vector<uint8_t> actions;
    const std::string path = (std::filesystem::path(binFolder) / swf::ComponentLibraryFileName(w.Version())).string();
    if (!swf::ReadComponentLibraryActions(path, actions, message)) actions.clear();
    w.BeginTag(swf::TagCode::DoAction);
    w.WriteBytes(actions);
    w.WriteU8(0);  // ActionEndFlag
    w.EndTag();
    return !w.Failed();
}

}  // namespace glim
