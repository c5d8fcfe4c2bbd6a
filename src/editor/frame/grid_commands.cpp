/*
 * Handles the grid spacing commands, Snap to Grid and Preferences. The grid values sit in the
 * application's m_FrameSettings, which IsEnabled, IsChecked and Execute share; Execute expects an
 * id of this group. Preferences fills a draft, hands it to the dialog hook and writes it back only
 * when the hook returns true. A changed skill level then goes through its own command.
 */
#include "editor/frame/grid_commands.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_ids.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"

namespace glim::editor {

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

int SkillLevelOfChoice(int choice) {
    switch (choice) {
        case 0:
            return app::kSkillWizards;
        case 1:
            return app::kSkillBasic;
        case 2:
            return app::kSkillAdvanced;
        default:
            return app::kSkillOther;
    }
}

// Reverses SkillLevelOfChoice for the known levels. An unknown level reads as choice 3, which maps
// back to kSkillOther, so a round trip through the dialog can change it.
int ChoiceOfSkillLevel(int level) {
    switch (level) {
        case app::kSkillWizards:
            return 0;
        case app::kSkillBasic:
            return 1;
        case app::kSkillAdvanced:
            return 2;
        default:
            return 3;
    }
}

std::optional<bool> GridCommands::IsEnabled(int commandId) const {
    if (commandId == cmd::ID_PREFERENCES) return CommandContext(m_Frame).EditGuard() && m_Frame.Document();
    const bool playing = CommandContext(m_Frame).Playing();
    // Snapping needs a spacing of at least 1, so after No Grid (size 0) the option is disabled.
    if (commandId == cmd::ID_SNAP_TO_GRID) return !playing && m_Frame.App().m_FrameSettings.m_nGridSize >= 1;
    if (GridSizeOfCommand(commandId) < 0) return std::nullopt;
    return !playing;
}

std::optional<bool> GridCommands::IsChecked(int commandId) const {
    const app::CFunApp& app = m_Frame.App();
    if (commandId == cmd::ID_SNAP_TO_GRID) return app.m_FrameSettings.m_bSnapToGrid != 0;
    const int size = GridSizeOfCommand(commandId);
    if (size < 0) return std::nullopt;
    return app.m_FrameSettings.m_nGridSize == size;
}

bool GridCommands::Execute(int commandId) {
    app::CFunApp& app = m_Frame.App();
    if (commandId == cmd::ID_PREFERENCES) return Preferences();
    if (commandId == cmd::ID_SNAP_TO_GRID) {
        app.m_FrameSettings.m_bSnapToGrid = app.m_FrameSettings.m_bSnapToGrid ? 0 : 1;
        return true;
    }
    const int size = GridSizeOfCommand(commandId);
    app.m_FrameSettings.m_nGridSize = size;
    app.m_FrameSettings.m_bGrid = size > 0 ? 1 : 0;
    // No Grid turns snapping off too; a size leaves it as it was.
    if (size == 0) app.m_FrameSettings.m_bSnapToGrid = 0;
    m_Frame.InvalidateView();
    return true;
}

// Requires an open document, which IsEnabled checks for this command. A missing hook counts as
// Cancel.
bool GridCommands::Preferences() {
    m_Frame.PrepareForCommand(1, 1);
    app::CFunApp& app = m_Frame.App();
    CFunDoc& doc = *m_Frame.Document();
    PreferencesDraft draft;
    draft.program = app;
    // A kept depth of 3 is shown as 2 and written back as 2 + 1 = 3.
    draft.globalUndos = doc.m_nGlobalUndos - 1;
    draft.localUndos = doc.m_nLocalUndos - 1;
    draft.saveCompressed = doc.m_bSaveCompressed;
    draft.canvasColour = doc.m_nCanvasColor;
    draft.navBarTop = navBarTop;
    draft.paletteVisible = onPaletteVisible && onPaletteVisible();
    draft.skillChoice = ChoiceOfSkillLevel(app.m_nSkillLevel);
    if (!onPreferences || !onPreferences(draft)) return false;

    // Both old values must be read before the assignment of draft.program overwrites them; they
    // are compared later to find what changed.
    const int oldLevel = app.m_nSkillLevel;
    const int oldScenesIcon = app.m_bScenesIconPref;
    const int level = SkillLevelOfChoice(draft.skillChoice);
    static_cast<app::ProgramSettings&>(app) = draft.program;
    // The level changes through its own command below, which sets it.
    app.m_nSkillLevel = oldLevel;
    // Set after the bulk assignment so that the choice decides it: 0 for choice 0, otherwise 1.
    app.m_nBrowser = draft.skillChoice != 0 ? 1 : 0;
    doc.m_nGlobalUndos = draft.globalUndos + 1;
    doc.m_nLocalUndos = draft.localUndos + 1;
    doc.m_bSaveCompressed = draft.saveCompressed;
    doc.m_nCanvasColor = draft.canvasColour;
    if (level != oldLevel) {
        if (onApplySkillLevel)
            onApplySkillLevel(level);
        else
            m_Frame.ExecuteCommand(level);
    }
    // Runs after the level change; at Wizards and Basic this step leaves m_bScenesIcon alone.
    if (level == app::kSkillAdvanced || level == app::kSkillOther) app.m_bScenesIcon = app.m_bScenesIconPref;
    if (app.m_bScenesIconPref != oldScenesIcon) platform::GetHost().RefreshPanes(platform::REFRESH_TOOLBARS);
    // Only a changed side posts a command; navBarTop itself is not written here.
    if (draft.navBarTop != navBarTop)
        platform::GetHost().PostCommand(draft.navBarTop ? cmd::ID_NAV_BAR_TOP : cmd::ID_NAV_BAR_BOTTOM);
    m_Frame.InvalidateView();
    return true;
}

}  // namespace glim::editor
