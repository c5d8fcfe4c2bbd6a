/*
 * Builds a temporary clip in memory, places a video shape in a new key frame of its movie, and
 * sends that movie through the caller's library-clip exporter.
 */
#include "document/swf_video_holder.h"

#include <memory>

#include "document/fun_doc.h"
#include "export/swf/body_export.h"
#include "export/swf/nested_movies.h"
#include "formats/swf/assets.h"
#include "formats/swf/swf_writer.h"
#include "kinds/embedded/embedded.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {

bool ExportVideoHolder(CFunDoc& doc, swf::SwfWriterBase& w, swf::MediaExport& media, swf::NestedMovieExport& nested) {
    constexpr const char* kHolderName = "_video";
    auto clip = std::make_unique<CShapeFlvSprite>(kHolderName);
    clip->CreateNestedMovie(&doc);
    CFunMovie* movie = clip->GetMovie();
    CKeyFrame* kf = movie ? movie->AppendNewKeyFrame() : nullptr;
    // This exit leaves m_nVideoHolderSpriteId as it was.
    if (!kf) return false;
    movie->m_Description = "VQ8 VideoHolder";
    movie->m_LinkageName = swf::kVideoHolderAssetName;
    auto video = std::make_unique<CShapeFlv>(kHolderName, "", 160, 120);
    // The move below empties video, so the frame state takes its shape from this pointer while the
    // movie holds the ownership.
    CShapeFlv* raw = video.get();
    movie->AddShapeParent(std::move(video));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CFlvByFrame>(raw);
    state->SetPosition({0, 0});
    kf->AddShapeNoUndo(state, &doc);

    swf::BodyExportOptions body;
    body.media = &media;
    body.nestedMovies = &nested;
    const bool ok = nested.ExportLibraryClip(w, *movie, body) && !w.Failed();
    // The id is copied out because the clip is destroyed on return; -1 records a failed export.
    doc.m_nVideoHolderSpriteId = ok ? movie->m_Sprite.id : -1;
    return ok;
}

}  // namespace glim
