/*
 * Carries out the grid, snap and preferences commands on the application's settings. The kCommands
 * table supplies the ids and routes each one to its method. GridSizeOfCommand serves both SetGrid
 * and IsChecked, so the checked spacing is the one that was set. Preferences hands its dialog and
 * window effects to PreferencesCommand as callbacks.
 */
#include "editor/commands/grid_commands.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/choice_dialogs.h"
#include "editor/state/main_window_shell.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

// Zero is a real answer, No Grid, so callers must test for a negative result to detect other ids.
int GridSizeOfCommand(int commandId) {
    switch (commandId) {
        case cmd::ID_NO_GRID:
            return 0;
        case cmd::ID_GRID_6:
            return 6;
        case cmd::ID_GRID_10:
            return 10;
        case cmd::ID_GRID_12:
            return 12;
        case cmd::ID_GRID_18:
            return 18;
        case cmd::ID_GRID_24:
            return 24;
        default:
            return -1;
    }
}

// A new spacing needs an entry here, a case in GridSizeOfCommand and a place in CheckedIds.
const CommandBinding<GridCommands> GridCommands::kCommands[] = {
    {cmd::ID_PREFERENCES, &GridCommands::Preferences}, {cmd::ID_SNAP_TO_GRID, &GridCommands::ToggleSnap},
    {cmd::ID_NO_GRID, &GridCommands::SetGrid},         {cmd::ID_GRID_6, &GridCommands::SetGrid},
    {cmd::ID_GRID_10, &GridCommands::SetGrid},         {cmd::ID_GRID_12, &GridCommands::SetGrid},
    {cmd::ID_GRID_18, &GridCommands::SetGrid},         {cmd::ID_GRID_24, &GridCommands::SetGrid},
};

std::vector<int> GridCommands::Ids() const { return BoundIds(kCommands); }

std::vector<int> GridCommands::CheckedIds() const {
    return {cmd::ID_SNAP_TO_GRID, cmd::ID_NO_GRID, cmd::ID_GRID_6, cmd::ID_GRID_10,
            cmd::ID_GRID_12,      cmd::ID_GRID_18, cmd::ID_GRID_24};
}

// Preferences maps to -1 and so has no check state, while ID_GRID_12 is checked when the stored
// size is 12.
std::optional<bool> GridCommands::IsChecked(int commandId) const {
    const app::CFunApp& app = m_Frame.App();
    if (commandId == cmd::ID_SNAP_TO_GRID) return app.m_FrameSettings.m_bSnapToGrid != 0;
    const int size = GridSizeOfCommand(commandId);
    if (size < 0) return std::nullopt;
    return app.m_FrameSettings.m_nGridSize == size;
}

bool GridCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

// Snapping changes on its own here, without touching the grid size or redrawing the view.
bool GridCommands::ToggleSnap(int) {
    app::CFunApp& app = m_Frame.App();
    app.m_FrameSettings.m_bSnapToGrid = app.m_FrameSettings.m_bSnapToGrid ? 0 : 1;
    return true;
}

// The table binds only spacing ids to this method, so the size is never -1. ID_GRID_18 stores size
// 18 and shows the grid; ID_NO_GRID stores 0 and hides it.
bool GridCommands::SetGrid(int commandId) {
    app::CFunApp& app = m_Frame.App();
    const int size = GridSizeOfCommand(commandId);
    app.m_FrameSettings.m_nGridSize = size;
    app.m_FrameSettings.m_bGrid = size > 0 ? 1 : 0;
    // No Grid turns snapping off too; a size leaves it as it was.
    if (size == 0) app.m_FrameSettings.m_bSnapToGrid = 0;
    m_Frame.InvalidateView();
    return true;
}

bool GridCommands::Preferences(int) {
    m_Frame.PrepareForCommand(1, 1);
    PreferencesEffects effects;
    // May be null, so each use below tests it first.
    MainWindowShell* window = m_Frame.windowShell;
    // Without a window the level runs through the editor's own command table.
    effects.applySkillLevel = [this, window](int level) {
        if (window)
            window->ApplySkillLevel(level);
        else
            m_Frame.ExecuteCommand(level);
    };
    effects.showSceneControls = [] { platform::GetHost().RefreshPanes(platform::REFRESH_TOOLBARS); };
    effects.post = [](int command) { platform::GetHost().PostCommand(command); };
    effects.redrawView = [this, window](bool openGL) {
        if (window) window->UseOpenGL(openGL);
        m_Frame.InvalidateView();
    };
    // Stays empty when the editor has no choice dialogs; ListHooks reports that same condition.
    std::function<bool(PreferencesDraft&)> dialog;
    if (ChoiceDialogs* dialogs = m_Frame.choiceDialogs)
        dialog = [dialogs](PreferencesDraft& draft) { return dialogs->Preferences(draft); };
    // Without a window the tools palette is passed as not visible.
    return PreferencesCommand(m_Frame.App(), *m_Frame.Document(), navBarTop, window && window->ToolsPaletteVisible(),
                              dialog, effects);
}

void GridCommands::ListHooks(const HookList& list) const {
    list(cmd::ID_PREFERENCES, m_Frame.choiceDialogs != nullptr);
}

}  // namespace glim::editor
