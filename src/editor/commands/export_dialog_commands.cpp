/*
 * Turns a command id into a handler call through one binding table, once Execute has made sure
 * that a document is open. Handlers that change the document fill in a small value or count
 * through the window's dialogs, write it back only when the dialog was accepted, and then ask the
 * host to redraw the parts that show it. The dialogs, action editors and window shell are optional
 * pointers: a handler that finds its own missing returns false, and ListHooks reports which of
 * them are set.
 */
#include "editor/commands/export_dialog_commands.h"

#include <algorithm>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/actions_sounds_overview.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/commands/scene_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/action_editors.h"
#include "editor/state/help_windows.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/window_panes.h"
#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_length.h"
#include "model/movie/scene.h"
#include "model/movie/scene_ops.h"

namespace glim::editor {

const std::vector<ScenePopupItem>& SelectScenePopup() {
    // Built on the first call and shared by later ones, so the returned reference stays valid
    // after the call.
    static const std::vector<ScenePopupItem> items = {{cmd::ID_CHANGE_SCENE, "Change Scene..."},
                                                      {cmd::ID_ADD_SCENE, "Add Scene..."},
                                                      {cmd::ID_RENAME_SCENE, "Rename Scene..."},
                                                      {cmd::ID_VIEW_SCENE_LIST, "Scenes..."}};
    return items;
}

// Both lengthening ids lead to IncreaseMovieLength, which tells them apart by the id it is passed.
const CommandBinding<ExportDialogCommands> ExportDialogCommands::kCommands[] = {
    {cmd::ID_ACTIONS_SOUNDS_OVERVIEW, &ExportDialogCommands::ShowActionsSoundsOverview},
    {cmd::ID_SWF_FILE_STATISTICS, &ExportDialogCommands::ShowStatistics},
    {cmd::ID_EXPORT_SETTINGS, &ExportDialogCommands::ExportSettings},
    {cmd::ID_ONION_SKINNING, &ExportDialogCommands::EditOnionSkinning},
    {cmd::ID_DUPLICATE_LAST_FRAME, &ExportDialogCommands::IncreaseMovieLength},
    {cmd::ID_ADD_BLANK_FRAMES, &ExportDialogCommands::IncreaseMovieLength},
    {cmd::ID_SELECT_SCENE, &ExportDialogCommands::SelectScene},
};

std::vector<int> ExportDialogCommands::Ids() const { return BoundIds(kCommands); }

std::vector<int> ExportDialogCommands::CheckedIds() const { return {cmd::ID_ONION_SKINNING}; }

// An empty result means the command has no check mark at all; false means an unchecked one, which
// is also the answer without a document.
std::optional<bool> ExportDialogCommands::IsChecked(int commandId) const {
    if (commandId != cmd::ID_ONION_SKINNING) return std::nullopt;
    return m_Frame.Document() && m_Frame.Document()->m_bOnionSkin;
}

// The handlers dereference the document without a test of their own, so this check has to stay
// ahead of the dispatch.
bool ExportDialogCommands::Execute(int commandId) {
    if (!m_Frame.Document()) return false;
    return RunBound(*this, kCommands, commandId);
}

bool ExportDialogCommands::ExportSettings(int) {
    // The fallback help shower goes into a local copy, so the member keeps exactly what the window
    // gave it.
    ExportSettingsDialogs small = exportSettingsDialogs;
    if (!small.help) small.help = HelpTopicShower(m_Frame.helpWindows);
    const bool stored = RunExportSettings(*m_Frame.Document(), m_Frame.App().m_nSkillLevel, small, dialogs);
    if (stored) platform::GetHost().RefreshPanes(platform::REFRESH_TITLE);
    return stored;
}

bool ExportDialogCommands::ShowActionsSoundsOverview(int) {
    ActionEditors* editors = m_Frame.Commands().Actions().editors;
    if (!editors) return false;
    m_Frame.PrepareForCommand(1, 1);
    // The model lives on the stack, so the editors may use the reference only until this call
    // returns.
    ActionsSoundsOverview overview(m_Frame);
    editors->ActionsSoundsOverview(overview);
    return true;
}

bool ExportDialogCommands::SelectScene(int) {
    m_Frame.PrepareForCommand(1, 1);
    if (!m_Frame.windowShell) return false;
    m_Frame.windowShell->DropScenePopup(SelectScenePopup());
    return true;
}

bool ExportDialogCommands::ShowStatistics(int) {
    CFunDoc& doc = *m_Frame.Document();
    // The measuring export prepares the window for the command itself.
    const std::optional<SwfFileStats> stats = doc.SwfFileStatistics();
    // The measuring has already run at this point, even when no dialogs are set; only the showing
    // is skipped.
    if (!stats || !dialogs) return false;
    SwfStatisticsModel model(doc, *stats);
    model.preloaderDialogs = m_Frame.Commands().PublishDialogs().dialogs;
    model.dialogs = dialogs;
    dialogs->SwfStatistics(model);
    // The dialog's buttons may have changed the preloader or the version.
    platform::GetHost().RefreshPanes(platform::REFRESH_TITLE | platform::REFRESH_TOOLBARS);
    return true;
}

bool ExportDialogCommands::EditOnionSkinning(int) {
    CFunDoc& doc = *m_Frame.Document();
    m_Frame.PrepareForCommand(1, 1);
    // The dialog edits a copy, so Cancel leaves the document's switch and counts as they were.
    OnionSkinValues values{doc.m_bOnionSkin, doc.m_nOnionBefore, doc.m_nOnionAfter};
    if (!dialogs || !dialogs->OnionSkinning(values)) return false;
    // The counts are never negative; the dialog sets no upper bound.
    doc.m_bOnionSkin = values.on;
    doc.m_nOnionBefore = std::max(values.before, 0);
    doc.m_nOnionAfter = std::max(values.after, 0);
    platform::GetHost().RefreshPanes(platform::REFRESH_VIEW);
    return true;
}

bool ExportDialogCommands::IncreaseMovieLength(int commandId) {
    // One flag separates the two commands: true repeats the last frame, false appends blank ones.
    const bool duplicate = commandId == cmd::ID_DUPLICATE_LAST_FRAME;
    CFunDoc& doc = *m_Frame.Document();
    CFunMovie& movie = *doc.GetCurrentMovie();
    m_Frame.PrepareForCommand(1, 1);
    const std::optional<int> count = dialogs ? dialogs->NumberOfFrames() : std::nullopt;
    // An empty count stands for a missing dialog or one that gave no number, and the movie is not
    // touched.
    if (!count) return false;
    // The result is the number of frames really added, which drives the rest of the method; only
    // the duplicating variant depends on the selection scope.
    const int added = duplicate ? DuplicateLastFrame(movie, doc, *count, m_Frame.GetSelectionScope())
                                : AddBlankFrames(movie, doc, *count);
    // With nothing added, neither the scene's length nor the panes need to follow.
    if (added <= 0) return false;
    // The navigation bar's range grows by the frames added, and the current scene with it.
    if (SceneList* scenes = doc.GetScenes(); scenes && movie.m_bMainMovie && scenes->ScenesActive())
        sceneops::ResizeCurrentScene(*scenes, added);
    m_Frame.Panes().RefreshPane(PaneWindow::KeyFrameList);
    m_Frame.Panes().RefreshPane(PaneWindow::ShapeList);
    m_Frame.Panes().RefreshPane(PaneWindow::MovieOverview);
    platform::GetHost().RefreshPanes(platform::REFRESH_VIEW | platform::REFRESH_SCORE | platform::REFRESH_TOOLBARS |
                                     platform::REFRESH_TITLE);
    m_Frame.Commands().PublishDialogs().FocusView();
    return true;
}

void ExportDialogCommands::ListHooks(const HookList& list) const {
    // These five depend on the same dialogs pointer, while the two below depend on hooks held
    // elsewhere.
    for (int id : {cmd::ID_SWF_FILE_STATISTICS, cmd::ID_EXPORT_SETTINGS, cmd::ID_ONION_SKINNING,
                   cmd::ID_DUPLICATE_LAST_FRAME, cmd::ID_ADD_BLANK_FRAMES})
        list(id, dialogs != nullptr);
    list(cmd::ID_ACTIONS_SOUNDS_OVERVIEW, m_Frame.Commands().Actions().editors != nullptr);
    list(cmd::ID_SELECT_SCENE, m_Frame.windowShell != nullptr);
}

}  // namespace glim::editor
