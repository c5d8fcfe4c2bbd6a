/*
 * Writes the shared media of an SWF export and collects the asset entries that name them.
 * Character ids are the state that ties the steps together: the writer hands them out, they are
 * kept on the sound, bitmap or document, and the asset lists read them back at the end.
 * ResetLibraryMediaIds therefore has to run before WriteLibraryMedia, and both list builders after
 * everything that assigns ids. Skin images stand apart, counting their ids from a fixed start and
 * passing their entries on through a vector.
 */
#include "document/swf_media.h"

#include <algorithm>
#include <filesystem>

#include "base/files/folders.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "export/swf/movie_queries.h"
#include "formats/swf/bitmap.h"
#include "kinds/media/media_bitmap.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"

namespace glim {

namespace {

// The main movie's tree, then the tree of every nested movie of the document's list.
void WalkAllMovies(CFunDoc& doc, const std::function<void(CFunMovie&)>& op) {
    WalkMovieTree(doc.GetMainMovie(), op);
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) WalkMovieTree(doc.GetMovieClip(i).Movie(), op);
}

}  // namespace

swf::MediaExportSettings MediaExportSettingsOf(const CFunDoc& doc) {
    swf::MediaExportSettings m;
    // Values outside 2 to 5, the ADPCM code sizes SWF can express, are pulled to the nearer end: 0
    // becomes 2 and 16 becomes 5.
    m.adpcmBits = std::clamp(doc.m_Settings.m_nSoundBits, 2, 5);
    m.jpegQuality = std::clamp(doc.m_Settings.m_nJpegQuality, 0, 100);
    m.jpegForAlpha = doc.m_Settings.m_bJpegForAlphaImages;
    m.defineAllFirst = doc.m_Settings.m_bLoadFirst;
    m.frameRate = static_cast<int>(doc.m_Settings.m_nFrameRate);
    return m;
}

// Both callbacks hold the document by reference, so the returned host must not outlive it.
swf::MediaExportHost MediaExportHostOf(CFunDoc& doc) {
    swf::MediaExportHost host;
    host.fullPath = [&doc](const std::string& name) { return doc.MakeFullPath(name); };
    host.loadBitmap = [&doc](CShapeBitmap& bitmap) { return bitmap.Load(&doc, true, true, false); };
    return host;
}

// The walk has no way to stop early, so `ok` is shared with the callback: after the first failure
// the remaining movies are still visited, but nothing more is defined.
bool WriteSharedMedia(CFunDoc& doc, swf::SwfWriterBase& w, swf::MediaExport& media) {
    bool ok = true;
    WalkAllMovies(doc, [&](CFunMovie& movie) {
        for (const auto& s : movie.m_Sounds)
            if (ok && s && !swf::IsStreamOnly(*s, movie)) ok = media.DefineSoundOnce(w, *s, w.NextCharacterId());
        for (const auto& b : movie.m_ShapeBitmaps)
            if (ok && b) ok = media.DefineBitmapOnce(w, *b, w.NextCharacterId());
    });
    return ok && !w.Failed();
}

// -1 marks an object without an id. WriteLibraryMedia skips objects whose id is 0 or more, so an
// id left from an earlier export would keep the object's tag out of the new file.
void ResetLibraryMediaIds(CFunDoc& doc) {
    for (const auto& entry : doc.m_ExportSounds)
        if (entry.object) entry.object->m_nCharacterId = -1;
    for (const auto& entry : doc.m_ExportBitmaps)
        if (entry.object) entry.object->m_nCharacterId = -1;
}

bool WriteLibraryMedia(CFunDoc& doc, swf::SwfWriterBase& w, swf::MediaExport& media) {
    for (const auto& entry : doc.m_ExportSounds) {
        CSwfSound* s = entry.object;
        if (!s || s->m_LinkName.empty() || s->m_nCharacterId >= 0 || s->m_bMissing) continue;
        if (!media.DefineSoundOnce(w, *s, w.NextCharacterId())) return false;
        // The id is read back from the object after the definition, not taken from the argument,
        // so the movies' sounds get the id the object really carries. They are matched by file
        // name.
        const int id = s->m_nCharacterId;
        WalkAllMovies(doc, [&](CFunMovie& m) { swf::SetSoundExportId(m, s->GetFileName(), id); });
    }
    for (const auto& entry : doc.m_ExportBitmaps) {
        CShapeBitmap* b = entry.object;
        if (!b || b->m_LinkName.empty() || b->m_nCharacterId >= 0 || b->m_bMissing) continue;
        if (!media.DefineBitmapOnce(w, *b, w.NextCharacterId())) return false;
        const int id = b->m_nCharacterId;
        WalkAllMovies(doc, [&](CFunMovie& m) { swf::SetBitmapExportId(m, b->GetFileName(), id); });
    }
    return !w.Failed();
}

// Ids run on across styles, and unused styles take none: with a start of 17000, two used styles of
// three and two images get 17000 to 17002 and 17003 to 17004. On failure `assets` keeps the
// entries already added.
bool WriteSkinImages(CFunDoc& doc, swf::SwfWriterBase& w, std::vector<swf::ExportedAsset>& assets) {
    int id = swf::kFirstSkinImageId;
    for (const CMediaPlayerStyle& style : doc.m_MediaPlayerStyles) {
        if (!style.used) continue;
        for (const std::string& path : style.images) {
            std::error_code ec;
            if (!std::filesystem::exists(path, ec)) {
                w.Fail(resmsg::kNoSkinImage + path);
                return false;
            }
            CDavBitmap picture(path);
            // The range test comes before the load and before the casts below, where 65536 would
            // wrap to 0.
            if (id > 0xFFFF || !picture.Load(&doc, true, false, false)) {
                // An error the writer already holds is kept instead of being replaced by this
                // message.
                if (!w.Failed()) w.Fail(std::string(resmsg::kNoSkinImage) + path);
                return false;
            }
            swf::WriteBitmapCharacter(w, picture, static_cast<uint16_t>(id), path, doc.m_Settings.m_nSkinJpegQuality,
                                      true);
            if (w.Failed()) return false;
            assets.push_back({static_cast<uint16_t>(id), swf::SkinAssetName(style.name, path)});
            ++id;
        }
    }
    return true;
}

bool WriteTransitionsBitmap(CFunDoc& doc, swf::SwfWriterBase& w) {
    const std::filesystem::path path = platform::ProgramDataFolder() / "Bin" / "transitions.gif";
    std::error_code ec;
    CDavBitmap bitmap(path.string());
    if (!std::filesystem::exists(path, ec) || !bitmap.Load(&doc, true, false, false)) {
        w.Fail(swfmsg::kNoTransitionsBitmap);
        return false;
    }
    // The id is taken only once the picture has loaded, so a missing file leaves the document's
    // transitions id as it was. MovieExportAssets lists the bitmap as soon as that id is not -1.
    const uint16_t id = w.NextCharacterId();
    doc.m_nTransitionsBitmapId = id;
    swf::WriteBitmapCharacter(w, bitmap, id, path.string(), doc.m_Settings.m_nJpegQuality, true);
    return !w.Failed();
}

bool WriteBackgroundImage(const CFunDoc& doc, swf::SwfWriterBase& w, uint16_t bitmapId, uint16_t shapeId, int ox,
                          int oy) {
    const RasterCanvas& picture = doc.m_BackgroundCanvas;
    const int width = picture.Width(), height = picture.Height();
    // Having no picture counts as success: neither id is used and the export goes on.
    if (!picture.Pixels() || width <= 0 || height <= 0) return true;
    swf::PictureView view;
    view.width = width;
    view.height = height;
    // The span refers to the canvas's own pixels without copying them. Both factors are widened
    // first so that the product is not computed in int.
    view.pixels = std::span(picture.Pixels(), static_cast<size_t>(width) * static_cast<size_t>(height));
    // The image is shown opaque, as the editor draws it.
    swf::WriteJpegBits(w, bitmapId, view, doc.m_Settings.m_strBackgroundImage, doc.m_Settings.m_nBackgroundJpegQuality);
    const int left = doc.m_Settings.m_nBackgroundImageX, top = doc.m_Settings.m_nBackgroundImageY;
    // The edges go in as left, right, top, bottom: a 300 by 200 image at (10, 20) gives 10, 310,
    // 20, 220.
    swf::WriteBitmapShape(w, shapeId, bitmapId, left, left + width, top, top + height, ox, oy);
    return !w.Failed();
}

std::vector<swf::ExportedAsset> MovieExportAssets(CFunDoc& doc, const std::vector<swf::ExportedAsset>& skinImages,
                                                  const std::vector<swf::ExportedAsset>& slideMedia) {
    std::vector<swf::ExportedAsset> out;
    auto add = [&out](int id, const std::string& name) { out.push_back({static_cast<uint16_t>(id), name}); };
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const CFunMovie* m = doc.GetMovieClip(i).Movie();
        // A sprite id of 0 means there is no character to name, so the movie is left out even with
        // a linkage name.
        if (m && !m->m_LinkageName.empty() && m->m_Sprite.id != 0) add(m->m_Sprite.id, m->m_LinkageName);
    }
    // Testing for an id above 0 drops both the -1 of an undefined object and 0.
    for (const auto& entry : doc.m_ExportSounds)
        if (const CSwfSound* s = entry.object; s && !s->m_LinkName.empty() && s->m_nCharacterId > 0)
            add(s->m_nCharacterId, s->m_LinkName);
    for (const auto& entry : doc.m_ExportBitmaps)
        if (const CShapeBitmap* b = entry.object; b && !b->m_LinkName.empty() && b->m_nCharacterId > 0)
            add(b->m_nCharacterId, b->m_LinkName);
    out.insert(out.end(), slideMedia.begin(), slideMedia.end());
    if (doc.m_nTransitionsBitmapId != -1) add(doc.m_nTransitionsBitmapId, swf::kTransitionsAssetName);
    out.insert(out.end(), skinImages.begin(), skinImages.end());
    if (doc.m_nVideoHolderSpriteId != -1) add(doc.m_nVideoHolderSpriteId, swf::kVideoHolderAssetName);
    return out;
}

std::vector<swf::ExportedAsset> TestPageExportAssets(CFunDoc& doc, const std::vector<swf::ExportedAsset>& skinImages) {
    std::vector<swf::ExportedAsset> out;
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const MovieEntry& entry = doc.GetMovieClip(i);
        const CFunMovie* m = entry.Movie();
        // Unlike in MovieExportAssets, a linkage name is not enough here: the entry must also be
        // marked as a library one.
        if (entry.m_bLibrary && m && !m->m_LinkageName.empty() && m->m_Sprite.id != 0)
            out.push_back({static_cast<uint16_t>(m->m_Sprite.id), m->m_LinkageName});
    }
    out.insert(out.end(), skinImages.begin(), skinImages.end());
    if (doc.m_nVideoHolderSpriteId != -1)
        out.push_back({static_cast<uint16_t>(doc.m_nVideoHolderSpriteId), swf::kVideoHolderAssetName});
    return out;
}

}  // namespace glim
