#include "editor/colour/colour_commands.h"

#include "document/fun_doc.h"
#include "editor/colour/colour_dialog.h"
#include "editor/colour/colour_dialog_window.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/controller/main_window_shell.h"
#include "editor/controller/selection_state.h"
#include "editor/table/command_ids.h"

namespace glim::editor::colour {

std::vector<int> ColourWindowCommands::Ids() const {
    return {cmd::ID_FILL_SELECTED_SHAPES, cmd::ID_LINE_COLOUR, cmd::ID_BACKGROUND_COLOUR_WINDOW};
}

bool ColourWindowCommands::Execute(int commandId) {
    if (!window) return false;
    ToolState& tools = m_Frame.m_Tools;
    std::unique_ptr<ColourDialog> dialog;
    if (commandId == cmd::ID_FILL_SELECTED_SHAPES) {
        if (!m_Frame.Selection().m_bShapesSelected) {
            ShowCommandMessage(kFirstSelect);
            return false;
        }
        // The command toggles its window: with a colour window open it only closes it.
        if (m_Frame.m_bColorWndOpen) {
            m_Frame.EndPendingEditMode();
            return true;
        }
        m_Frame.PrepareForCommand(1, 1);
        if (MainWindowShell* window = m_Frame.windowShell) window->SelectPalettePage(kEmptyOptionsPage);
        m_Frame.m_bRefreshHandles = true;
        m_Frame.m_bHandlesShown = false;
        tools.currentTracker = 0;
        dialog = ShapeFillDialog::Open(m_Frame);
        tools.currentTool = cmd::ID_FILL_SELECTED_SHAPES;
    } else if (commandId == cmd::ID_LINE_COLOUR) {
        m_Frame.PrepareForCommand(1, 1);
        m_Frame.m_bRefreshHandles = true;
        m_Frame.m_bHandlesShown = false;
        m_Frame.EndPendingEditMode();
        tools.currentTracker = 0;
        tools.cursor = 0;
        dialog = LineColourDialog::Open(m_Frame);
    } else if (commandId == cmd::ID_BACKGROUND_COLOUR_WINDOW) {
        m_Frame.PrepareForCommand(1, 1);
        m_Frame.EndPendingEditMode();
        dialog = BackgroundColourDialog::Open(m_Frame);
        tools.currentTool = cmd::ID_BACKGROUND_COLOUR_WINDOW;
        tools.currentTracker = 0;
        tools.cursor = 0;
        tools.pointMode = false;
    } else {
        return false;
    }
    m_Frame.m_bColorWndOpen = true;
    window->ShowColourDialog(std::move(dialog));
    return true;
}

}  // namespace glim::editor::colour
