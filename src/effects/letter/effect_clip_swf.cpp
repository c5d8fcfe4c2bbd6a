/*
 * Turns a tree of effect clips into SWF sprites, working from the innermost clips outwards. For
 * each clip WriteEffectClip first writes the held clips and the drawing as characters of their
 * own, then opens the sprite, places them by id and writes the frames. Frame scripts are compiled
 * against a ClipScriptDocument, so frame numbers and labels are looked up in the clip itself. A
 * failure at any depth ends the whole walk with no id.
 */
#include "effects/letter/effect_clip_swf.h"

#include <vector>

#include "actions/quiet_script_document.h"
#include "export/swf/own_character.h"
#include "formats/swf/body_placement.h"
#include "formats/swf/button.h"
#include "formats/swf/shape.h"
#include "formats/swf/tag_codes.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "script/avm1/action_builder.h"
#include "script/compile_unit.h"
#include "script/script_document.h"

namespace glim {

namespace {

// The compiler's view of the clip whose frame scripts it compiles: the
// clip's own frames and labels (a "gotoAndStop("end")" goes to the clip's
// frame "end"), everything else as the document says; its errors are shown.
class ClipScriptDocument : public QuietScriptDocument {
public:
    // Keeps a reference to the clip and a borrowed document pointer, so both must outlive this
    // object.
    ClipScriptDocument(script::AsScriptDocument* doc, const EffectClipNode& clip)
        : QuietScriptDocument(doc), m_pDoc(doc), m_Clip(clip) {}

    int GetKeyFrameCount() const override { return m_Clip.FrameCount(); }
    // With one frame to each key frame, key frame index and frame index are the same number.
    int GetKeyFrameFrames(int) const override { return 1; }
    std::string GetKeyFrameLabel(int i) const override {
        return i >= 0 && i < m_Clip.FrameCount() ? m_Clip.labels[static_cast<size_t>(i)] : std::string();
    }
    void ShowMessage(const std::string& text) override {
        // Without a document the message goes straight to the base class version, past
        // QuietScriptDocument.
        m_pDoc ? m_pDoc->ShowMessage(text) : script::AsScriptDocument::ShowMessage(text);
    }

private:
    script::AsScriptDocument* m_pDoc;
    const EffectClipNode& m_Clip;
};

swf::Matrix Translation(float x, float y) {
    swf::Matrix m;
    m.tx = swf::Twips::FromPixels(swf::Pixels(x));
    m.ty = swf::Twips::FromPixels(swf::Pixels(y));
    return m;
}

// The drawing a clip holds, defined outside the clip's sprite: what to place
// (a text's drop shadow below it).
struct DefinedContent {
    swf::OwnCharacter placed;
    bool any = false;
};

// False means that writing failed. A clip with nothing to draw gives true with out.any still
// false, and the caller then places no drawing.
bool DefineContent(swf::SwfWriterBase& w, const EffectClipNode& clip, const EffectClipWriting& how,
                   DefinedContent& out) {
    if (!clip.content || !how.kinds) return true;
    const KindEntry* kind = how.kinds->Find(*clip.content);
    if (!kind) return true;
    const swf::Twips dx = swf::Twips::FromPixels(swf::Pixels(clip.contentX));
    const swf::Twips dy = swf::Twips::FromPixels(swf::Pixels(clip.contentY));
    // A kind with this function writes its own character and may add a shadow; the other way below
    // only fills in a shape definition, which is numbered and written here.
    if (kind->writeSwfCharacter) {
        if (!kind->writeSwfCharacter(w, *clip.content, how.how, true, out.placed)) return false;
        out.any = out.placed.id != 0;
        // The character brings its own matrix, so the clip's offset is added and not assigned.
        // Drawing and shadow move by the same amount, which keeps their distance: with an offset
        // of -12 pixels (-240 twips), a drawing at 0 and a shadow at 40 go to -240 and -200.
        out.placed.matrix.tx = out.placed.matrix.tx + dx;
        out.placed.matrix.ty = out.placed.matrix.ty + dy;
        out.placed.shadowMatrix.tx = out.placed.shadowMatrix.tx + dx;
        out.placed.shadowMatrix.ty = out.placed.shadowMatrix.ty + dy;
        return !w.Failed();
    }
    if (!kind->defineSwf) return true;
    swf::ShapeDefinition def;
    if (!kind->defineSwf(*clip.content, 0, how.how, def)) return true;
    // The id is taken only after defineSwf has agreed, so a drawing that exports nothing uses up
    // none.
    def.id = w.NextCharacterId();
    if (w.Failed()) return false;
    swf::WriteDefineShape3(w, def);
    out.placed.id = def.id;
    out.placed.matrix.tx = dx;
    out.placed.matrix.ty = dy;
    out.any = true;
    return !w.Failed();
}

bool WriteScript(swf::SwfWriterBase& w, const std::string& text, script::AsScriptDocument& scripts,
                 const EffectClipWriting& how) {
    swf::ActionBuilder out(w.Version());
    script::AsScriptCompiler compiler(&scripts);
    compiler.SetOmitTraces(!how.engineTraces);
    // One number is drawn for each script, so the seeds depend on the order in which the clips and
    // frames are written.
    if (how.random) compiler.SeedRandom(static_cast<std::uint32_t>((*how.random)()));
    // Compiling comes before BeginTag, so a script that fails leaves no open DoAction tag.
    if (!compiler.Compile(text, out)) return false;
    w.BeginTag(swf::TagCode::DoAction);
    w.WriteBytes(out.Bytes());
    w.WriteU8(0);  // ActionEndFlag
    w.EndTag();
    // The extra byte is the end flag written above.
    w.Statistics().actionBytes += out.Position() + 1;
    return !w.Failed();
}

}  // namespace

bool EngineTracesBuiltIn() {
#ifdef GLIM_ENGINE_TRACES
    return true;
#else
    return false;
#endif
}

std::optional<std::uint16_t> WriteEffectClip(swf::SwfWriterBase& w, const EffectClipNode& clip,
                                             const EffectClipWriting& how) {
    // What the clip holds is defined before the clip itself.
    std::vector<std::uint16_t> children;
    // Holds the sprite ids in the order of clip.children; the placement loop pairs the two by
    // index.
    children.reserve(clip.children.size());
    for (const auto& child : clip.children) {
        const auto id = WriteEffectClip(w, *child, how);
        if (!id) return std::nullopt;
        children.push_back(*id);
    }
    DefinedContent content;
    if (!DefineContent(w, clip, how, content)) return std::nullopt;

    // Taken after the held clips and the drawing have theirs, since a sprite cannot contain
    // definitions and they must already stand before it.
    const std::uint16_t spriteId = w.NextCharacterId();
    if (w.Failed()) return std::nullopt;
    // A clip without frames still becomes a sprite of one empty frame; the check inside the frame
    // loop keeps its missing label and script from being read.
    const int frames = clip.FrameCount() > 0 ? clip.FrameCount() : 1;
    swf::BeginDefineSprite(w, spriteId, static_cast<std::uint16_t>(frames));
    // The drawing lies lowest (its shadow below it), the held clips above in order.
    std::uint16_t depth = 1;
    if (content.any) {
        swf::PlacementValues v;
        if (content.placed.shadowId != 0) {
            v.id = content.placed.shadowId;
            v.depth = depth++;
            v.matrix = content.placed.shadowMatrix;
            swf::WriteObjectPlacement(w, swf::PlaceMode::NewWithMatrix, v);
        }
        v.id = content.placed.id;
        v.depth = depth++;
        v.matrix = content.placed.matrix;
        swf::WriteObjectPlacement(w, swf::PlaceMode::NewWithMatrix, v);
    }
    for (size_t i = 0; i < clip.children.size(); ++i) {
        const EffectClipNode& child = *clip.children[i];
        swf::PlacementValues v;
        v.id = children[i];
        v.depth = depth++;
        // The instance name lets scripts address the held clip, such as "main" or "sub1".
        v.name = child.name;
        v.matrix = Translation(child.x, child.y);
        swf::WriteObjectPlacement(w, swf::PlaceMode::NewMatrixName, v);
    }
    // Everything has been placed before the first ShowFrame, so it is there from frame 1, and no
    // later frame removes it.
    ClipScriptDocument scripts(how.scripts, clip);
    for (int f = 0; f < frames; ++f) {
        if (f < clip.FrameCount()) {
            const auto at = static_cast<size_t>(f);
            if (!clip.labels[at].empty()) w.WriteFrameLabel(clip.labels[at]);
            if (!clip.scripts[at].empty() && !WriteScript(w, clip.scripts[at], scripts, how)) return std::nullopt;
        }
        w.WriteShowFrame();
    }
    swf::EndDefineSprite(w);
    if (w.Failed()) return std::nullopt;
    return spriteId;
}

}  // namespace glim
