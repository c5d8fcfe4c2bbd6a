/*
 * Moves the selected key frames one place within the scene, and undoes or redoes at the current
 * key frame, in the document's current movie. ExecuteMovieCommand asks IsMovieCommandEnabled
 * first, so nothing runs during play and its cases need no such test of their own.
 */
#include "editor/commands/movie_commands.h"

#include "document/doc_frame.h"
#include "document/fun_doc.h"
#include "model/movie/frame_order.h"
#include "model/movie/fun_movie.h"

namespace glim::editor {

namespace {

// The current scene's key frames; a nested movie has no scenes.
void SceneBounds(const CFunDoc& doc, const CFunMovie& movie, int& start, int& end) {
    // A nested movie of 12 key frames gives 0 and 12, the end being one past its last index.
    const bool main = &movie == doc.GetMainMovie();
    start = main ? doc.GetCurrentSceneStart() : 0;
    end = main ? doc.GetCurrentSceneEnd() : movie.GetKeyFrameCount();
}

}  // namespace

bool ExecuteMovieCommand(CFunDoc& doc, int commandId) {
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie || !IsMovieCommandEnabled(doc, commandId)) return false;
    const int current = doc.Frame().GetCurrentFrameIndex();
    switch (commandId) {
        case cmd::ID_MOVE_FRAMES_EARLIER:
        case cmd::ID_MOVE_FRAMES_LATER: {
            int start = 0, end = 0;
            SceneBounds(doc, *movie, start, end);
            const bool moved = commandId == cmd::ID_MOVE_FRAMES_EARLIER
                                   ? movieops::MoveSelectedFramesLeft(*movie, start)
                                   : movieops::MoveSelectedFramesRight(*movie, end);
            // A move can be enabled and still change nothing; the names, the change flags and the
            // document's modified flag are then left alone.
            if (!moved) return false;
            movieops::RenameKeyFrames(*movie);
            movie->SetFramesChanged(1);
            movie->SetTreeChanged(1);
            doc.SetModifiedFlag(true);
            return true;
        }
        case cmd::ID_EDIT_UNDO:
            movie->Undo(current);
            return true;
        case cmd::ID_EDIT_REDO:
            movie->Redo(current);
            return true;
        default:
            return false;
    }
}

bool IsMovieCommandEnabled(const CFunDoc& doc, int commandId) {
    const CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie || doc.Frame().IsPlaying()) return false;
    const int current = doc.Frame().GetCurrentFrameIndex();
    switch (commandId) {
        case cmd::ID_MOVE_FRAMES_EARLIER:
        case cmd::ID_MOVE_FRAMES_LATER:
            // Enabled without looking at the selection; ExecuteMovieCommand finds out by trying
            // whether it can move.
            return true;
        case cmd::ID_EDIT_UNDO:
            return movie->CanUndoFrame(current);
        case cmd::ID_EDIT_REDO:
            return movie->CanRedoFrame(current);
        default:
            return false;
    }
}

}  // namespace glim::editor
