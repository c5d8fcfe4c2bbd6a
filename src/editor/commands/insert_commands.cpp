#include "editor/commands/insert_commands.h"

#include <string>
#include <utility>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "document/doc_walks.h"
#include "document/fun_doc.h"
#include "document/movie_insert.h"
#include "editor/dialogs/library_dialogs.h"
#include "kinds/media/media_kind.h"
#include "model/movie/fun_movie.h"

namespace glim::editor {

namespace {

constexpr const char* kInsertedMovie = "Inserted Movie";

// The gallery's result is the placement code, 0 or 2 when nothing was placed; true when the
// element went into the movie.
bool RunGalleryCommand(CFunDoc& doc, app::CFunApp& app, GalleryKind kind, InsertShell& shell) {
    shell.PrepareForCommand();
    shell.HidePanes();
    int result = 0;
    bool inserted = false;
    {
        GalleryModel gallery(kind, app, doc);
        result = shell.RunGallery(gallery);
        inserted = gallery.Inserted();
    }
    if (inserted) doc.SetModifiedFlag(true);
    if (result != 0 && result != 2) {
        platform::GetHost().PostCommand(cmd::ID_SELECT_SHAPES);
        platform::GetHost().RefreshPanes(platform::REFRESH_VIEW);
    }
    shell.RestorePanes();
    return inserted;
}

// The end of a dialog that staged frames: 1216 appends them, 1217 lays them over `add`'s range;
// the staged frames and what only they used go either way, and the panes come back.
bool EndStagedInsert(CFunDoc& doc, CFunMovie& movie, int result, const InsertRange& add, bool inserted,
                     InsertShell& shell) {
    if (result == kInsertMovieAppend)
        AppendAltFrames(doc, movie, false);
    else if (result == kInsertMovieAdd)
        InsertParsedFrames(doc, movie, add);
    movie.DeleteAltFrames();
    movie.PurgeUnreferencedObjects();
    if (inserted) doc.SetModifiedFlag(true);
    shell.RestorePanes();
    return inserted;
}

bool RunInsertMovie(CFunDoc& doc, app::CFunApp& app, InsertShell& shell) {
    shell.HidePanes();
    const std::string mediaFolder = doc.m_strDocFolder;
    if (doc.IsMovieFlagSet()) {
        // A button's state shows no key frames of its own: the movie goes into a new movie clip
        // there, which is no entry of the symbol library.
        doc.DeleteParsedObjects();
        const int addToLibrary = std::exchange(app.m_bAddToSymbolLibrary, 0);
        shell.AddNewSprite();
        app.m_bAddToSymbolLibrary = addToLibrary;
    }
    CFunMovie& movie = *doc.GetCurrentMovie();
    InsertMovieModel dialog(app, doc, shell.CurrentFrame());
    const int result = shell.RunInsertMovie(dialog);
    doc.m_strDocFolder = mediaFolder;
    const bool inserted = (result == kInsertMovieAppend || result == kInsertMovieAdd) && !movie.m_AltFrames.empty();
    if (inserted) {
        // The inserted movie's sounds, and its older buttons made button symbols while its frames
        // are still staged: the conversion's clean-up would drop the insert's undo checkpoints.
        WalkMovieTree(&movie, [&doc](CFunMovie& m) { LoadMovieMedia(m, doc, false); });
        ConvertButtonShapesInMovieTree(doc, doc.PeekCurrentMovieHolder(), movie);
    }
    return EndStagedInsert(doc, movie, result,
                           InsertRange{dialog.StartSelection(), dialog.EndFrame(), kInsertedMovie, false}, inserted,
                           shell);
}

// Animated clip art: the Insert Movie browser over the animated clip-art library. Its movies
// come in as they are: no sounds loaded and no older buttons converted.
bool RunAnimatedClipArt(CFunDoc& doc, app::CFunApp& app, InsertShell& shell) {
    shell.PrepareForCommand();
    shell.ShowHoverCommand(cmd::ID_INSERT_ANIMATED_CLIP_ART);
    shell.HidePanes();
    CFunMovie& movie = *doc.GetCurrentMovie();
    const std::string mediaFolder = doc.m_strDocFolder;
    if (app.m_nSkillLevel == app::kSkillWizards) shell.ApplyBasicLevel();
    InsertMovieModel dialog(app, doc, shell.CurrentFrame(), true);
    const int result = shell.RunInsertMovie(dialog);
    doc.m_strDocFolder = mediaFolder;
    const bool inserted = (result == kInsertMovieAppend || result == kInsertMovieAdd) && !movie.m_AltFrames.empty();
    return EndStagedInsert(doc, movie, result,
                           InsertRange{dialog.StartSelection(), dialog.EndFrame(), kInsertedMovie, false}, inserted,
                           shell);
}

bool RunTextTemplates(CFunDoc& doc, app::CFunApp& app, InsertShell& shell) {
    if (shell.IsBusy()) return false;
    shell.PrepareForCommand();
    shell.ShowHoverCommand(cmd::ID_INSERT_TEXT_TEMPLATE);
    shell.HidePanes();
    CFunMovie& movie = *doc.GetCurrentMovie();
    // Reading templates changes the folder the document last read from; the document's own
    // names stay relative to its folder.
    const std::string folder = doc.m_strMovedFilesFolder;
    if (app.m_nSkillLevel == app::kSkillWizards) shell.ApplyBasicLevel();
    TextTemplatesRun run{doc, app, shell.CurrentFrame()};
    const int result = shell.RunTextEffectsTemplates(run);
    doc.m_strMovedFilesFolder = folder;
    const bool inserted = (result == kInsertMovieAppend || result == kInsertMovieAdd) && !movie.m_AltFrames.empty();
    return EndStagedInsert(doc, movie, result, InsertRange{run.start, run.end, kAddTextEffectsAction, false}, inserted,
                           shell);
}

}  // namespace

std::vector<int> InsertCommandIds() {
    return {cmd::ID_INSERT_MOVIE, cmd::ID_INSERT_CLIP_ART,      cmd::ID_INSERT_BUTTON,
            cmd::ID_STORY_BOARD,  cmd::ID_INSERT_TEXT_TEMPLATE, cmd::ID_INSERT_ANIMATED_CLIP_ART};
}

bool IsInsertCommand(int commandId) {
    return commandId == cmd::ID_INSERT_MOVIE || commandId == cmd::ID_INSERT_CLIP_ART ||
           commandId == cmd::ID_INSERT_BUTTON || commandId == cmd::ID_STORY_BOARD ||
           commandId == cmd::ID_INSERT_TEXT_TEMPLATE || commandId == cmd::ID_INSERT_ANIMATED_CLIP_ART;
}

bool ExecuteInsertCommand(CFunDoc& doc, app::CFunApp& app, int commandId, InsertShell& shell) {
    // Enabled by the window's command table; a movie is not inserted while a preview plays.
    if (shell.IsPlaying()) return false;
    switch (commandId) {
        case cmd::ID_INSERT_MOVIE:
            return RunInsertMovie(doc, app, shell);
        case cmd::ID_INSERT_TEXT_TEMPLATE:
            return RunTextTemplates(doc, app, shell);
        case cmd::ID_INSERT_ANIMATED_CLIP_ART:
            return RunAnimatedClipArt(doc, app, shell);
        case cmd::ID_INSERT_CLIP_ART:
        case cmd::ID_INSERT_BUTTON:
            return RunGalleryCommand(
                doc, app, commandId == cmd::ID_INSERT_BUTTON ? GalleryKind::Buttons : GalleryKind::ClipArt, shell);
        case cmd::ID_STORY_BOARD: {
            const int count = doc.GetCurrentMovie()->GetKeyFrameCount();
            StoryBoardModel board(count, shell.CurrentFrame());
            shell.RunStoryBoard(board);
            if (!board.GoTo() || board.Target() < 0 || board.Target() >= count) return false;
            shell.GoToKeyFrame(board.Target());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace glim::editor
