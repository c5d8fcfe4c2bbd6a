/*
 * Arms the placement tools for components and dynamic text, toggles the numeric window, and
 * answers which palette buttons can be used. Execute tries the armed tools' table first and sends
 * a match to ArmTool; other ids go through the binding table. Arming writes the tool state reached
 * through m_Frame.Commands().tools, the same state SelectDefaultTool reads to see whether a tool
 * is current. The window shell may be null, so each use of it is tested and the state changes
 * either way.
 */
#include "editor/commands/tool_commands.h"

#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_shell.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"

namespace glim::editor {

namespace {

struct ArmedTool {
    int id;
    PaletteButton button;
    int image;
};

// Ids, Execute and ArmTool all read this table, so a new row is listed and runnable without a
// handler of its own.
constexpr ArmedTool kArmedTools[] = {
    {cmd::ID_ADD_PUSH_BUTTON, PaletteButton::Components, 48},
    {cmd::ID_ADD_CHECK_BOX, PaletteButton::Components, 49},
    {cmd::ID_ADD_LIST_BOX, PaletteButton::Components, 50},
    {cmd::ID_ADD_COMBO_BOX, PaletteButton::Components, 51},
    {cmd::ID_ADD_CONTENT_PANE, PaletteButton::Components, 52},
    {cmd::ID_ADD_SLIDER, PaletteButton::Components, 53},
    {cmd::ID_ADD_SLIDE_SHOW, PaletteButton::Components, 60},
    {cmd::ID_ADD_MEDIA_PLAYER, PaletteButton::Components, 61},
    {cmd::ID_ADD_DYNAMIC_TEXT, PaletteButton::Text, 19},
};

const ArmedTool* FindArmed(int id) {
    for (const ArmedTool& t : kArmedTools)
        if (t.id == id) return &t;
    return nullptr;
}

// This frame, all frames, to the first, to the last, for shapes, points and joints.
constexpr int kDefaultTools[3][4] = {
    {cmd::ID_SELECT_SHAPES, cmd::ID_SELECT_SHAPES_ALL, cmd::ID_SELECT_SHAPES_TO_FIRST, cmd::ID_SELECT_SHAPES_TO_LAST},
    {cmd::ID_SELECT_POINTS, cmd::ID_SELECT_POINTS_ALL, cmd::ID_SELECT_POINTS_TO_FIRST, cmd::ID_SELECT_POINTS_TO_LAST},
    {cmd::ID_SELECT_JOINTS, cmd::ID_SELECT_JOINTS_ALL, cmd::ID_SELECT_JOINTS_TO_FIRST, cmd::ID_SELECT_JOINTS_TO_LAST},
};

}  // namespace

// An unknown scope falls back to this frame, while an unknown target has no tool: (1, 3) gives
// ID_SELECT_POINTS_TO_LAST, (1, 7) gives ID_SELECT_POINTS and (3, 0) gives 0.
int DefaultToolFor(int editTarget, int scope) {
    if (editTarget < 0 || editTarget > 2) return 0;
    if (scope < 1 || scope > 3) scope = 0;
    return kDefaultTools[editTarget][scope];
}

const CommandBinding<ToolCommands> ToolCommands::kCommands[] = {
    {cmd::ID_NUMERIC, &ToolCommands::ToggleNumeric},
    {cmd::ID_CLOSE_NUMERIC, &ToolCommands::CloseNumeric},
    {cmd::ID_CLOSE_COLOUR_WINDOW, &ToolCommands::CloseColourWindow},
};

// The armed tools' ids are the rows of their own table, each run by ArmTool.
std::vector<int> ToolCommands::Ids() const {
    std::vector<int> ids = BoundIds(kCommands);
    for (const ArmedTool& t : kArmedTools) ids.push_back(t.id);
    return ids;
}

bool ToolCommands::Execute(int commandId) {
    if (FindArmed(commandId)) return ArmTool(commandId);
    return RunBound(*this, kCommands, commandId);
}

bool ToolCommands::ToggleNumeric(int) {
    m_Frame.PrepareForCommand(1, 1);
    // The command opens the window, and closes it when it is open.
    if (numericOpen) {
        numericOpen = false;
        if (m_Frame.windowShell) m_Frame.windowShell->CloseNumericTransform();
        return true;
    }
    numericOpen = true;
    if (m_Frame.windowShell) m_Frame.windowShell->OpenNumericTransform();
    return true;
}

bool ToolCommands::CloseColourWindow(int) {
    // Nothing is closed directly here: the pending edit mode is ended, and the open flag is only
    // read.
    if (!m_Frame.m_bColorWndOpen) return false;
    m_Frame.EndPendingEditMode();
    return true;
}

bool ToolCommands::CloseNumeric(int) {
    // Unlike the toggle, this never opens the window, and it reports false when there is nothing
    // to close.
    if (!numericOpen) return false;
    numericOpen = false;
    if (m_Frame.windowShell) m_Frame.windowShell->CloseNumericTransform();
    return true;
}

bool ToolCommands::ArmTool(int commandId) {
    const ArmedTool* t = FindArmed(commandId);
    if (!t) return false;
    m_Frame.PrepareForCommand(1, 1);
    if (m_Frame.windowShell) m_Frame.windowShell->ShowPaletteImage(t->button, commandId, t->image);
    m_Frame.Commands().tools.Arm(commandId, kCursorPlacement);
    return true;
}

bool ToolCommands::CanUse(PaletteTool tool) const {
    const CommandContext c(m_Frame);
    if (c.Playing()) return false;
    switch (tool) {
        case PaletteTool::Import:
        case PaletteTool::MovieClip:
        case PaletteTool::Button:
        case PaletteTool::Library:
        case PaletteTool::Shape:
        case PaletteTool::Component:
        case PaletteTool::Freehand:
        case PaletteTool::PointByPoint:
        case PaletteTool::Text:
            return !c.Busy();
        case PaletteTool::UnjoinJoints:
            // Without a key frame the joint tools are off. Joining also needs two shapes: a count
            // of 1 fails, 2 passes.
            return c.KeyFrame() && c.KeyFrame()->GetSharedJointCount() > 0;
        case PaletteTool::JoinJoints:
            return c.KeyFrame() && c.KeyFrame()->GetShapeCount() > 1;
        default:
            // The remaining tools, such as Line and Paint, are refused only while the movie plays.
            return true;
    }
}

void ToolCommands::SelectDefaultTool() {
    ToolState& tools = m_Frame.Commands().tools;
    // Tool 0 means that none is current; a tool already chosen is never replaced.
    if (tools.currentTool != 0) return;
    tools.currentTool = DefaultToolFor(tools.editTarget, m_Frame.GetSelectionScope());
    // The joints target still gets its tool, but the palette page on view stays.
    if (tools.editTarget > 1 || tools.currentTool == 0 || m_Frame.m_bBusy) return;
    if (MainWindowShell* window = m_Frame.windowShell)
        window->SelectPalettePage(CommandContext(m_Frame).SymbolState() ? kSymbolStatePage : kSelectPage);
}

}  // namespace glim::editor
