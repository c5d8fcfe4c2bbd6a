/*
 * Runs the three commands that open the fill, line and background colour dialogs in the main
 * window's colour window. Execute finds the method through kCommands; the method prepares the
 * frame and tool state, builds its dialog and passes it to Show, which sets the open flag and
 * gives the dialog away.
 */
#include "editor/colour/colour_commands.h"

#include "document/fun_doc.h"
#include "editor/colour/colour_dialog.h"
#include "editor/colour/colour_dialog_window.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/selection_state.h"
#include "editor/table/command_ids.h"

namespace glim::editor::colour {

const CommandBinding<ColourWindowCommands> ColourWindowCommands::kCommands[] = {
    {cmd::ID_FILL_SELECTED_SHAPES, &ColourWindowCommands::FillSelectedShapes},
    {cmd::ID_LINE_COLOUR, &ColourWindowCommands::LineColour},
    {cmd::ID_BACKGROUND_COLOUR_WINDOW, &ColourWindowCommands::BackgroundColour},
};

std::vector<int> ColourWindowCommands::Ids() const { return BoundIds(kCommands); }

bool ColourWindowCommands::Execute(int commandId) {
    // The one null test for window: Show uses the pointer without asking again.
    if (!window) return false;
    return RunBound(*this, kCommands, commandId);
}

bool ColourWindowCommands::FillSelectedShapes(int) {
    if (!m_Frame.Selection().m_bShapesSelected) {
        ShowCommandMessage(kFirstSelect);
        return false;
    }
    // The command toggles its window: with a colour window open it only closes it.
    if (m_Frame.m_bColorWndOpen) {
        m_Frame.EndPendingEditMode();
        return true;
    }
    ToolState& tools = m_Frame.m_Tools;
    m_Frame.PrepareForCommand(1, 1);
    if (MainWindowShell* window = m_Frame.windowShell) window->SelectPalettePage(kEmptyOptionsPage);
    m_Frame.m_bRefreshHandles = true;
    m_Frame.m_bHandlesShown = false;
    tools.currentTracker = 0;
    // Opened before the tool is set below, because the dialog's constructor saves the current tool
    // to give it back after a pick. In the other order it would save this command.
    std::unique_ptr<ColourDialog> dialog = ShapeFillDialog::Open(m_Frame);
    tools.currentTool = cmd::ID_FILL_SELECTED_SHAPES;
    return Show(std::move(dialog));
}

// Needs no selection and does not toggle. The current tool is left as it was, but the cursor is
// reset before the dialog saves it.
bool ColourWindowCommands::LineColour(int) {
    ToolState& tools = m_Frame.m_Tools;
    m_Frame.PrepareForCommand(1, 1);
    m_Frame.m_bRefreshHandles = true;
    m_Frame.m_bHandlesShown = false;
    m_Frame.EndPendingEditMode();
    tools.currentTracker = 0;
    tools.cursor = 0;
    return Show(LineColourDialog::Open(m_Frame));
}

bool ColourWindowCommands::BackgroundColour(int) {
    ToolState& tools = m_Frame.m_Tools;
    m_Frame.PrepareForCommand(1, 1);
    m_Frame.EndPendingEditMode();
    // As for the fill, the dialog has to save tool and cursor before the lines below change them.
    std::unique_ptr<ColourDialog> dialog = BackgroundColourDialog::Open(m_Frame);
    tools.currentTool = cmd::ID_BACKGROUND_COLOUR_WINDOW;
    tools.currentTracker = 0;
    tools.cursor = 0;
    tools.pointMode = false;
    return Show(std::move(dialog));
}

bool ColourWindowCommands::Show(std::unique_ptr<ColourDialog> dialog) {
    m_Frame.m_bColorWndOpen = true;
    window->ShowColourDialog(std::move(dialog));
    return true;
}

}  // namespace glim::editor::colour
