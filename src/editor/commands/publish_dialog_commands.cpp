/*
 * Runs the dialogs for the preloader, the default tween count and the key frame's tween settings
 * through one `dialogs` pointer that the window sets. Preloader and default tweens are handed to
 * shared functions together with small callbacks, while the tween settings are asked for and
 * stored here. The object also serves as the button handler of the tween dialog, so the dialog
 * calls back into it while it is open. Without `dialogs` the askers are empty.
 */
#include "editor/commands/publish_dialog_commands.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/movie_defaults.h"
#include "editor/dialogs/preloader_dialog.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/state/help_windows.h"
#include "editor/state/main_window_shell.h"
#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

#include <algorithm>
#include <vector>

namespace glim::editor {

// Frame Duration has no enable test of its own: the command itself refuses while editing is off.
const CommandBinding<PublishDialogCommands> PublishDialogCommands::kCommands[] = {
    {cmd::ID_FRAME_DURATION, &PublishDialogCommands::FrameDuration},
    {cmd::ID_MOVIE_PRELOADER, &PublishDialogCommands::Preloader},
    {cmd::ID_DEFAULT_TWEENS, &PublishDialogCommands::DefaultTweens},
};

std::vector<int> PublishDialogCommands::Ids() const { return BoundIds(kCommands); }

std::vector<int> PublishDialogCommands::CheckedIds() const { return {cmd::ID_MOVIE_PRELOADER}; }

std::optional<bool> PublishDialogCommands::IsChecked(int commandId) const {
    if (commandId != cmd::ID_MOVIE_PRELOADER) return std::nullopt;
    const CFunDoc* doc = m_Frame.Document();
    // Without a document the item is reported as unchecked; only ids of other commands get no
    // answer at all.
    return doc && doc->GetPreloader() != nullptr;
}

bool PublishDialogCommands::Execute(int commandId) {
    // The handlers dereference the document without a test, so this check must come before them.
    if (!m_Frame.Document()) return false;
    return RunBound(*this, kCommands, commandId);
}

bool PublishDialogCommands::Preloader(int) {
    // The preparation is passed as a function and not run here, which leaves its moment to
    // PreloaderCommand.
    return PreloaderCommand(
        *m_Frame.Document(), m_Frame.windowShell && m_Frame.windowShell->ModalDialogOpen(),
        [this] { m_Frame.PrepareForCommand(1, 1); }, PreloaderRunner());
}

bool PublishDialogCommands::DefaultTweens(int) {
    m_Frame.PrepareForCommand(1, 0);
    std::function<std::optional<int>(int)> ask;
    if (dialogs) ask = [d = dialogs](int tweens) { return d->DefaultTweens(tweens); };
    return DefaultTweensCommand(*m_Frame.Document(), m_Frame.App(), ask,
                                [] { platform::GetHost().RefreshPanes(platform::REFRESH_TOOLBARS); });
}

bool PublishDialogCommands::FrameDuration(int) {
    // When the guard refuses, the focus stays where it is; once the dialog step has been tried,
    // the view gets it back on OK and on Cancel alike.
    if (!CommandContext(m_Frame).EditGuard()) return false;
    const bool stored = EditFrameDuration(false);
    FocusView();
    return stored;
}

std::optional<std::pair<int, int>> PublishDialogCommands::AskTweens(const CKeyFrame& keyFrame) {
    CFunDoc* doc = m_Frame.Document();
    if (!doc || !dialogs) return std::nullopt;
    TweenSettingsModel model(kTweenSettingsTemplate, keyFrame.GetTweenCount(*doc), keyFrame.GetTweenUnit(),
                             doc->m_Settings.m_nFrameRate);
    // The dialog's help and defaults buttons reach this object through the pointer; the model is
    // local and ends with this call.
    model.buttons = this;
    if (!dialogs->TweenSettings(model)) return std::nullopt;
    return std::pair{model.Count(), model.Unit()};
}

void PublishDialogCommands::ShowTweenHelp(const std::string& topic) {
    if (m_Frame.helpWindows) m_Frame.helpWindows->ShowHelpTopic(topic);
}

void PublishDialogCommands::EditTweenDefaults() {
    if (CFunDoc* doc = m_Frame.Document()) RunTweenDefaults(*doc, m_Frame.App(), TweenSettingsRunner());
}

// The dialog starts from the current key frame's values alone, and its one answer then overwrites
// the count and unit of every collected frame.
bool PublishDialogCommands::EditFrameDuration(bool markedToo) {
    CFunDoc* doc = m_Frame.Document();
    CKeyFrame* current = m_Frame.CurrentKeyFrame();
    if (!doc || !current) return false;
    const std::optional<std::pair<int, int>> tweens = AskTweens(*current);
    if (!tweens) return false;
    // The current key frame is in the list whether it is marked or not; the loop below skips it so
    // that it is not listed twice.
    std::vector<CKeyFrame*> frames{current};
    if (markedToo) {
        // The current scene's frames in the top movie; every frame of a clip or button being edited.
        const CFunMovie* movie = doc->GetCurrentMovie();
        const bool top = movie == doc->GetMainMovie();
        const int count = movie ? movie->GetKeyFrameCount() : 0;
        const int first = top ? std::max(doc->GetCurrentSceneStart(), 0) : 0;
        // The end is exclusive and cut to the movie's length: a scene from 5 to 9 in a movie of 8
        // key frames gives 5, 6 and 7. Without a movie the count is 0 and the loop does not run.
        const int end = top ? std::min(doc->GetCurrentSceneEnd(), count) : count;
        for (int i = first; i < end; ++i)
            if (CKeyFrame* kf = movie->GetKeyFrame(i); kf != current && walks::IsMarked(kf)) frames.push_back(kf);
    }
    ApplyTweenSettings(*doc, frames, tweens->first, tweens->second);
    platform::GetHost().RefreshPanes(platform::REFRESH_TOOLBARS | platform::REFRESH_SCORE | platform::REFRESH_TITLE);
    return true;
}

void PublishDialogCommands::ListHooks(const HookList& list) const {
    // Each command is listed with whether its dialogs are there, so the list must be taken after
    // the window has set them.
    for (int id : {cmd::ID_MOVIE_PRELOADER, cmd::ID_DEFAULT_TWEENS, cmd::ID_FRAME_DURATION})
        list(id, dialogs != nullptr);
}

std::function<void(CFunDoc&)> PublishDialogCommands::PreloaderRunner() const {
    if (!dialogs) return {};
    // The pointer is copied into the function, so a runner keeps the dialogs it was made with,
    // even if the member changes later.
    return [d = dialogs](CFunDoc& doc) { d->Preloader(doc); };
}

TweenDialogRunner PublishDialogCommands::TweenSettingsRunner() const {
    if (!dialogs) return {};
    return [d = dialogs](TweenSettingsModel& model) { return d->TweenSettings(model); };
}

void PublishDialogCommands::FocusView() const {
    if (dialogs) dialogs->FocusView();
}

}  // namespace glim::editor
