/*
 * Fills in the callbacks through which the editor's command groups and the view reach the main
 * frame: its palettes, its canvas and the application's modal state. The callbacks are plain
 * std::function members, so control runs from a command into a lambda here and on to the frame.
 * Those lambdas hold references to the frame and the controller and ask both at the time of the
 * call. UninstallWindowServices empties the ones set on the command groups, and must run while the
 * controller still exists.
 */
#include "ui/mainframe/window_services.h"

#include "editor/bars/skill_levels.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/command_table.h"
#include "editor/commands/grid_commands.h"
#include "editor/commands/import_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/commands/symbol_commands.h"
#include "editor/controller/main_window_controller.h"
#include "editor/properties/properties_commands.h"
#include "render/canvas/raster_canvas.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/view/fun_view.h"

#include <QApplication>

namespace glim::ui {

namespace {

using editor::palettes::Slot;

// The palette buttons that carry the last command of their group.
constexpr int kImportButton = 1461;
constexpr int kMovieClipButton = 1487;
constexpr int kButtonButton = 1912;

// Every open Tools palette's button `control` sends `command` from now on, with its tip.
void ShowServiceCommandOnButton(const CMainFrame& frame, int control, int command, int image = -1) {
    const std::string_view tip = editor::cmd::ToolTipOf(command);
    for (Slot slot : {Slot::Advanced, Slot::Wizard, Slot::Basic, Slot::Bones}) {
        CToolPalette* palette = frame.Palette(slot);
        CPaletteButton* button = palette ? palette->ButtonOf(control) : nullptr;
        // A slot without a palette, or a palette without this control, is passed over. A button
        // that already carries the command is left as it is, tip and picture included.
        if (button && button->Command() != command)
            button->SetCommand(command, QString::fromUtf8(tip.data(), static_cast<int>(tip.size())), image);
    }
}

}  // namespace

void InstallWindowServices(CMainFrame& frame, std::function<void(int level)> applyLevel) {
    editor::MainWindowController& controller = frame.Controller();
    editor::FrameCommandGroups& commands = controller.Commands();
    // The lambda keeps its own copy of applyLevel, so the callback still works once this function
    // has returned.
    commands.Imports().onApplyBasicLevel = [applyLevel] { applyLevel(editor::cmd::ID_LEVEL_BASIC); };
    commands.Grid().onApplySkillLevel = applyLevel;
    // While bones are made the bones palette stands for the Tools palette; otherwise the
    // advanced palette, else the one of the basic levels.
    commands.Grid().onPaletteVisible = [&frame, &controller] {
        const editor::palettes::PaletteSlots& shown = frame.PaletteSlots();
        if (controller.m_bBusy) return shown.Visible(Slot::Bones);
        // The first slot that exists decides, even when it is hidden: with Advanced made but
        // hidden and Basic on view, the answer is false.
        for (Slot slot : {Slot::Advanced, Slot::Wizard, Slot::Basic})
            if (shown.Exists(slot)) return shown.Visible(slot);
        return false;
    };
    commands.Grid().onViewOpenGL = [&frame](bool on) {
        // View and canvas are looked up at each call, and the switch does nothing while either is
        // null.
        if (CFunView* view = frame.GetView(); view && view->GetCanvas()) view->GetCanvas()->EnableOpenGL(on ? 1 : 0);
    };
    commands.PublishDialogs().onModal = [] { return QApplication::activeModalWidget() != nullptr; };
    commands.Imports().onPaletteImage = [&frame](int command, int image) {
        ShowServiceCommandOnButton(frame, kImportButton, command, image);
    };
    // After an undo the panel shows the values the view has just drawn.
    if (CFunView* view = frame.GetView())
        view->onRefreshProperties = [&controller] { controller.Commands().Properties().Manager().RequestRefresh(); };
    commands.Symbols().onSplitButton = [&frame](int command, int image) {
        // Two commands belong to button 1912; whatever else arrives here goes to 1487.
        const bool button = command == editor::cmd::ID_ADD_BUTTON || command == editor::cmd::ID_CONVERT_TO_BUTTON;
        ShowServiceCommandOnButton(frame, button ? kButtonButton : kMovieClipButton, command, image);
    };
}

void UninstallWindowServices(editor::MainWindowController& controller) {
    editor::FrameCommandGroups& commands = controller.Commands();
    // Assigning nullptr also destroys the stored lambda, and with it the references and the copy
    // of applyLevel it held.
    commands.Imports().onApplyBasicLevel = nullptr;
    commands.Grid().onApplySkillLevel = nullptr;
    commands.Grid().onPaletteVisible = nullptr;
    commands.Grid().onViewOpenGL = nullptr;
    commands.PublishDialogs().onModal = nullptr;
    commands.Imports().onPaletteImage = nullptr;
    commands.Symbols().onSplitButton = nullptr;
}

}  // namespace glim::ui
