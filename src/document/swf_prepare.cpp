/*
 * Tidies the document's own movies in place, walking the main movie's tree first and then that of
 * each library clip with a linkage name.
 */
#include "document/swf_prepare.h"

#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"

namespace glim {

void PrepareMovieForPublish(CFunMovie& movie) {
    movie.PurgeUnusedVertexParents();
    movie.PurgeUnreferencedObjects();
    movie.MergeDuplicateSounds();
    movie.MergeDuplicateFonts();
    movie.MergeDuplicateBitmaps();
}

void PrepareShapesForExport(CFunDoc& doc) {
    WalkMovieTree(doc.GetMainMovie(), PrepareMovieForPublish);
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        CFunMovie* clip = doc.GetMovieClip(i).Movie();
        // A clip without a linkage name starts no walk of its own.
        if (clip && !clip->m_LinkageName.empty()) WalkMovieTree(clip, PrepareMovieForPublish);
    }
}

}  // namespace glim
