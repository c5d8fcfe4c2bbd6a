/*
 * Searches the movie tree for slide shows and media players, and uses what it finds to mark player
 * styles, to answer questions asked before an export, and to write the slides' images and sounds.
 * The tree searches share one template that filters shape parents by kind and hands them to a
 * callback, so results gather in variables the callbacks capture. The clip script needs no search,
 * because its caller passes the component and its placement.
 */
#include "document/component_media.h"

#include <filesystem>
#include <functional>
#include <system_error>
#include <type_traits>
#include <unordered_set>

#include "base/host/host.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "kinds/component/media_player.h"
#include "kinds/component/slide_show.h"
#include "kinds/media/media_bitmap.h"
#include "model/movie/fun_movie.h"

namespace glim {

namespace {

// Every shape parent of the kind T in the movie tree, each movie visited once (a clip placed
// twice holds one movie).
template <class T>
void ForEachInTree(CFunDoc& doc, const std::function<void(T&)>& op) {
    static_assert(std::is_base_of_v<CShapeComponent, T>);
    std::unordered_set<const CFunMovie*> seen;
    WalkMovieTree(doc.GetMainMovie(), [&](CFunMovie& m) {
        // A failed insert means the movie was met before. Without this test a slide show in a clip
        // placed twice would be exported twice and would use up image and sound numbers both
        // times.
        if (!seen.insert(&m).second) return;
        // Every component kind carries the trait: the cast is left for those.
        for (const auto& p : m.m_ShapeParents)
            if (p && p->Is(KindTrait::Component))
                if (auto* t = dynamic_cast<T*>(p.get())) op(*t);
    });
}

// The untyped context must point to a CFunDoc, which resolves the name to a full path. The
// error_code form of exists keeps a file system error from throwing; it reads as "not there".
bool FrequencyFileExists(const std::string& fdName, const void* context) {
    const auto& doc = *static_cast<const CFunDoc*>(context);
    std::error_code ec;
    return std::filesystem::exists(doc.MakeFullPath(fdName), ec);
}

}  // namespace

void MarkUsedMediaPlayerStyles(CFunDoc& doc, bool components) {
    std::unordered_set<std::string> skins;
    // With components false the set stays empty, so the loop below clears the mark on every style.
    if (components) ForEachInTree<CShapeMediaPlayer>(doc, [&](CShapeMediaPlayer& p) { skins.insert(p.m_strSkin); });
    for (CMediaPlayerStyle& style : doc.m_MediaPlayerStyles) style.used = skins.count(style.name) != 0;
}

bool UsesSlideShowComponent(CFunDoc& doc, bool components) {
    if (!components) return false;
    bool used = false;
    ForEachInTree<CShapeSlideShow>(doc, [&](CShapeSlideShow& s) { used = used || s.IsConverted(); });
    return used;
}

bool SlideShowsUseTransitions(CFunDoc& doc) {
    int flag = 0;
    ForEachInTree<CShapeSlideShow>(doc, [&](CShapeSlideShow& s) { s.NeedsTransitionBitmap(flag); });
    return flag != 0;
}

bool WriteSlideShowMedia(CFunDoc& doc, swf::SwfWriterBase& w, std::vector<swf::ExportedAsset>& assets) {
    SlideMediaExport ex;
    ex.loadPicture = [&doc](const std::string& path) -> std::unique_ptr<CShapeBitmap> {
        auto picture = std::make_unique<CDavBitmap>(path);
        // A null result is how a picture that did not load is told to the slide exporter.
        if (!picture->Load(&doc, true, false, false)) return nullptr;
        return picture;
    };
    ex.fullPath = [&doc](const std::string& file) { return doc.MakeFullPath(file); };
    ex.report = [](const std::string& message) { platform::GetHost().Error(message); };
    ex.jpegQuality = doc.m_Settings.m_nJpegQuality;
    ex.jpegForAlpha = doc.m_Settings.m_bJpegForAlphaImages;
    ex.adpcmBits = doc.m_Settings.m_nSoundBits;
    bool ok = true;
    int images = 0, sounds = 0;
    // Testing ok first means that after one failure no further slide show is exported. The counter
    // is shared by reference, so numbering runs on from one show to the next.
    ForEachInTree<CShapeSlideShow>(doc, [&](CShapeSlideShow& s) { ok = ok && s.ExportSlideImages(w, ex, images); });
    ForEachInTree<CShapeSlideShow>(doc, [&](CShapeSlideShow& s) { ok = ok && s.ExportSlideSounds(w, ex, sounds); });
    if (!ok) return false;
    // Entries are added only after both passes succeeded; a failed pass leaves the caller's list
    // as it was.
    ForEachInTree<CShapeSlideShow>(doc, [&](CShapeSlideShow& s) { s.WriteAssetEntries(assets); });
    return !w.Failed();
}

std::string ComponentClipScript(const CFunDoc& doc, const CShapeComponent& component, const CComponentByFrame& state) {
    std::string script;
    // The casts drop the fraction: a width of 120.9 gives 120.
    const int width = static_cast<int>(state.GetWidth()), height = static_cast<int>(state.GetHeight());
    if (const auto* player = dynamic_cast<const CShapeMediaPlayer*>(&component)) {
        MediaPlayerScriptContext context;
        const CMediaPlayerStyle* style = FindMediaPlayerStyle(doc.m_MediaPlayerStyles, player->m_strSkin);
        context.loadScript = style ? &style->loaderScript : nullptr;
        // A document not yet saved has no folder to look in: the frequency-data name is taken.
        if (!doc.m_strDocFolder.empty()) {
            // The callback and its context are set together, since the callback casts the context
            // back to the document.
            context.fdExists = FrequencyFileExists;
            context.context = &doc;
        }
        player->WriteClipScript(script, width, height, context);
        return script;
    }
    component.WriteClipScript(script, width, height);
    return script;
}

}  // namespace glim
