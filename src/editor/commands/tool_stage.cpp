// The commands that choose how the mouse acts on the stage: the temporary zoom and pan tools, the
// selection scope with the select tools of shapes, points and joints in each scope, and the
// drawing, point, text and depth tools. None of them edits the document; they set the tool, the
// tracker, the cursor and the scope that the view and the editing commands read.

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/tool_commands.h"
#include "editor/controller/frame_stages.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/main_window_shell.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/tools/draw/draw_tools.h"
#include "editor/tools/select/select_tools.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/selection_scopes.h"

#include <array>

namespace glim::editor {

namespace {

// Cursor resources of the tools.
constexpr int kCursorZoom = 4162;
constexpr int kCursorPan = 201;
constexpr int kCursorPoints = 4341;
constexpr int kCursorPen = 163;
constexpr int kCursorMovePoint = 195;
constexpr int kCursorAddPoint = 193;
constexpr int kCursorPick = 174;

// The scope a scope command or select tool stands for and the target of the tool (0 shapes,
// 1 points, 2 joints, -1 for a scope command); false when the id is neither.
bool FindScope(int id, int& scope, int& target) {
    // The ids are laid out with the scope command first, so the column less one is the target: a
    // match on row.points is column 2 and gives target 1. Without a match both outputs keep the
    // values the caller gave them.
    for (int s = 0; s < 4; ++s) {
        const walks::ScopeRow& row = walks::kScopes[s];
        const int ids[4] = {row.scopeCommand, row.shapes, row.points, row.joints};
        for (int t = 0; t < 4; ++t) {
            if (ids[t] != id) continue;
            scope = s;
            target = t - 1;
            return true;
        }
    }
    return false;
}

// A drawing tool: its cursor and the options page the Tools palette shows for it (0: the page on
// view stays).
struct DrawTool {
    // The id is the command and, except for the bones line, also the value that becomes the
    // current tool.
    int id;
    int cursor;
    int page;
};
constexpr int kFillPage = palettes::kFillBorderPage, kLinePage = palettes::kBorderPage;
// The size is written out, so it must grow with the rows: a thirteenth row does not compile under
// 12, and too large a size would add rows with id 0.
constexpr std::array<DrawTool, 12> kDrawTools{{
    {cmd::ID_DRAW_RECTANGLE, kCursorPlacement, kFillPage},
    {cmd::ID_DRAW_SQUARE, kCursorPlacement, kFillPage},
    {cmd::ID_DRAW_ROUNDED_RECT, kCursorPlacement, kFillPage},
    {cmd::ID_DRAW_ELLIPSE, kCursorPlacement, kFillPage},
    {cmd::ID_DRAW_CIRCLE, kCursorPlacement, kFillPage},
    {cmd::ID_DRAW_STAR, kCursorPlacement, kFillPage},
    {cmd::ID_DRAW_POLYGON, kCursorPlacement, kFillPage},
    {cmd::ID_DRAW_CIRCLE_SEGMENTS, kCursorPlacement, 0},
    {cmd::ID_DRAW_POINT_BY_POINT, kCursorPen, kFillPage},
    {cmd::ID_DRAW_POINT_BY_POINT_OPEN, kCursorPen, kFillPage},
    {cmd::ID_DRAW_LINE, kCursorPen, kLinePage},
    {cmd::ID_DRAW_BONES, kCursorPen, kLinePage},
}};

const DrawTool* FindDrawTool(int id) {
    for (const DrawTool& t : kDrawTools)
        if (t.id == id) return &t;
    return nullptr;
}

// No Pan and the zoom menu are grouped here although neither stays as a tool; RunToolCommand deals
// with both before it saves the tool to return to.
bool IsZoomOrPan(int id) {
    return id == cmd::ID_ZOOM_OUT_ON_CLICK || id == cmd::ID_ZOOM_IN_ON_CLICK || id == cmd::ID_ZOOM_DRAGGED_RECT ||
           id == cmd::ID_PAN || id == cmd::ID_NO_PAN || id == cmd::ID_ZOOM_MENU;
}

bool IsPointTool(int id) {
    switch (id) {
        case cmd::ID_EDIT_POINTS:
        case cmd::ID_MOVE_POINT:
        case cmd::ID_INSERT_POINT:
        case cmd::ID_ADD_POINT:
        case cmd::ID_ADD_JOINT:
        case cmd::ID_ADD_CURVE:
        case cmd::ID_ADD_TEXT:
        case cmd::ID_OBJECT_DEPTH:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Each id listed here must also be recognised by ToolCommandEnabled, since RunToolCommand gives
// nullopt for an id that function does not know. A new command therefore needs an entry in both
// places.
std::vector<int> ToolStageIds() {
    std::vector<int> ids{cmd::ID_ZOOM_OUT_ON_CLICK,
                         cmd::ID_ZOOM_IN_ON_CLICK,
                         cmd::ID_ZOOM_DRAGGED_RECT,
                         cmd::ID_PAN,
                         cmd::ID_NO_PAN,
                         cmd::ID_ZOOM_MENU,
                         cmd::ID_EDIT_POINTS,
                         cmd::ID_MOVE_POINT,
                         cmd::ID_INSERT_POINT,
                         cmd::ID_ADD_POINT,
                         cmd::ID_ADD_JOINT,
                         cmd::ID_ADD_CURVE,
                         cmd::ID_ADD_TEXT,
                         cmd::ID_OBJECT_DEPTH,
                         cmd::ID_SELECT_POINT_TOOL,
                         cmd::ID_SELECT_JOINT_TOOL,
                         cmd::ID_PICK_COLOUR,
                         cmd::ID_PICK_GRADIENT,
                         cmd::ID_SELECT_SAME_COLOR,
                         cmd::ID_LAST_SELECTION};
    for (const walks::ScopeRow& row : walks::kScopes)
        ids.insert(ids.end(), {row.scopeCommand, row.shapes, row.points, row.joints});
    for (const DrawTool& t : kDrawTools) ids.push_back(t.id);
    return ids;
}

// These are the ids for which ToolCommandChecked has an answer; keep the two in step. Commands
// such as the colour pickers and most drawing tools are left out because they get nullopt there.
std::vector<int> ToolStageCheckedIds() {
    std::vector<int> ids{cmd::ID_ZOOM_MENU,
                         cmd::ID_ZOOM_OUT_ON_CLICK,
                         cmd::ID_ZOOM_IN_ON_CLICK,
                         cmd::ID_PAN,
                         cmd::ID_DRAW_LINE,
                         cmd::ID_EDIT_POINTS,
                         cmd::ID_INSERT_POINT,
                         cmd::ID_ADD_CURVE,
                         cmd::ID_ADD_TEXT,
                         cmd::ID_OBJECT_DEPTH,
                         cmd::ID_NO_PAN};
    for (const walks::ScopeRow& row : walks::kScopes)
        ids.insert(ids.end(), {row.scopeCommand, row.shapes, row.points, row.joints});
    return ids;
}

std::optional<bool> MainWindowController::ToolCommandEnabled(int id) const {
    int scope = 0, target = 0;
    // FindScope serves only as a membership test here; the scope and target it writes are not
    // used.
    const bool mine = FindScope(id, scope, target) || IsZoomOrPan(id) || FindDrawTool(id) || IsPointTool(id) ||
                      IsOneOf(id, {cmd::ID_SELECT_POINT_TOOL, cmd::ID_SELECT_JOINT_TOOL, cmd::ID_PICK_COLOUR,
                                   cmd::ID_PICK_GRADIENT, cmd::ID_SELECT_SAME_COLOR, cmd::ID_LAST_SELECTION});
    // Nullopt says that the id belongs to some other group, which differs from false, a command of
    // this group that its rule refuses.
    if (!mine) return std::nullopt;
    return RuleAllows(id);
}

std::optional<bool> MainWindowController::ToolCommandChecked(int id) const {
    int scope = 0, target = 0;
    // A scope command is checked by the frame scope, a select tool by being the current tool. With
    // m_nFrameScope at 2, the scope command of row 2 is checked whatever tool is current.
    if (FindScope(id, scope, target)) return target < 0 ? m_nFrameScope == scope : m_Tools.currentTool == id;
    switch (id) {
        case cmd::ID_ZOOM_MENU:
            // The menu item stands for both click zooms; zooming by a dragged rectangle does not
            // check it.
            return m_Tools.currentTool == cmd::ID_ZOOM_IN_ON_CLICK || m_Tools.currentTool == cmd::ID_ZOOM_OUT_ON_CLICK;
        case cmd::ID_ZOOM_OUT_ON_CLICK:
        case cmd::ID_ZOOM_IN_ON_CLICK:
        case cmd::ID_PAN:
        case cmd::ID_DRAW_LINE:
        case cmd::ID_EDIT_POINTS:
        case cmd::ID_INSERT_POINT:
        case cmd::ID_ADD_CURVE:
        case cmd::ID_ADD_TEXT:
        case cmd::ID_OBJECT_DEPTH:
            return m_Tools.currentTool == id;
        case cmd::ID_NO_PAN:
            // No Pan is a state rather than a tool: it is checked while the stage is unscrolled in
            // both directions.
            return Stage().ScrollX() == 0 && Stage().ScrollY() == 0;
        default:
            return std::nullopt;
    }
}

// Nullopt means the id is not a tool command, false that it was refused or cancelled, and true
// that it was handled, which includes cases where no tool became current. The order of the
// branches matters: scope commands return first, so the select tool branch sees only targets 0 to
// 2.
std::optional<bool> MainWindowController::RunToolCommand(int id) {
    const std::optional<bool> enabled = ToolCommandEnabled(id);
    if (!enabled) return std::nullopt;
    if (IsPlaying()) return false;
    int scope = 0, target = 0;

    // ---- the scope commands: with a select tool current the scope changes through that tool
    if (FindScope(id, scope, target) && target < 0) {
        if (!*enabled) return false;
        PrepareForCommand(1, 0);
        ShowScopeOnPalettes(scope);
        // Searches the select tools of every target and scope for the current one, then posts the
        // tool of the same target in the new scope. If SelectToolOf(0, 1) is current and scope 3
        // is chosen, SelectToolOf(3, 1) is posted, and m_nFrameScope changes when that tool's own
        // branch runs.
        for (int t = 0; t < 3; ++t) {
            for (int s = 0; s < 4; ++s) {
                if (m_Tools.currentTool != walks::SelectToolOf(s, t)) continue;
                PostCommand(walks::SelectToolOf(scope, t));
                return true;
            }
        }
        // Reached when no select tool is current, for instance with a pen: the scope is set
        // directly and the tool stays.
        m_nFrameScope = scope;
        Changed();
        return true;
    }
    if (id == cmd::ID_SELECT_POINT_TOOL || id == cmd::ID_SELECT_JOINT_TOOL) {
        // The scope picks the row of the select tool, so a value outside 0 to 3 is refused before
        // the lookup.
        if (m_nFrameScope < 0 || m_nFrameScope > 3) return false;
        PostCommand(walks::SelectToolOf(m_nFrameScope, id == cmd::ID_SELECT_POINT_TOOL ? 1 : 2));
        return true;
    }

    // ---- the select tools
    if (FindScope(id, scope, target)) {
        if (!*enabled) return false;
        // Movie and key frame may both be null; the steps below that use them test for it, and the
        // tool can still be set without them.
        CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
        CKeyFrame* frame = CurrentKeyFrame();
        PrepareForCommand(1, 0);
        m_bHideSelection = false;
        if (!m_bBusy) {
            // The options area shows the scope bar (nothing in symbol state), at the tool's scope.
            if (windowShell) windowShell->SelectPalettePage(IsSymbolState() ? kSymbolStatePage : kSelectPage);
            ShowScopeOnPalettes(scope);
        }
        // The shapes tool becomes current even in a frame without shapes, unlike the points and
        // joints tools below.
        if (target == 0) {
            if (movie) {
                MarkSelectedShapeParents(*movie);
                MarkCurrentFrameShapes(*movie);
            }
            m_bPointsSelected = false;
            m_Tools.currentTool = unsigned(id);
            m_Tools.currentTracker = 0;
            m_Tools.cursor = 0;
            m_nFrameScope = scope;
            m_Tools.editTarget = 0;
            m_Tools.pointMode = false;
            Changed();
            return true;
        }
        m_bRefreshHandles = true;
        m_bHandlesShown = false;
        if (target == 2 && !m_bShapesSelected && m_bPointsSelected && frame) {
            // The points selected for shapes give way to the joints.
            frame->DeselectAllPoints();
            m_bPointsSelected = false;
        }
        if (frame) {
            // Only the selected shapes become editable when some are selected, else all of them.
            frame->MarkShapesForPointEditing(m_bShapesSelected ? 0 : 1);
            if (m_bShapesSelected) {
                if (movie) walks::DeselectAllShapes(*movie);
                m_bShapesSelected = false;
            }
        }
        // With no shapes there are no points or joints to act on, so the tool, cursor, scope and
        // edit target keep their old values. The command still counts as handled.
        if (!CurrentFrameHasShapes()) {
            Changed();
            return true;
        }
        m_Tools.currentTool = unsigned(id);
        m_Tools.currentTracker = 0;
        m_Tools.cursor = target == 1 ? kCursorPoints : 0;
        m_nFrameScope = scope;
        m_Tools.editTarget = target;
        m_Tools.pointMode = true;
        Changed();
        return true;
    }

    // The scope and select tool branches made this test themselves; everything below relies on
    // this one.
    if (!*enabled) return false;
    // ---- temporary zoom and pan tools: the tool, tracker and cursor they replace come back
    // when their drag ends
    if (IsZoomOrPan(id)) {
        if (id == cmd::ID_ZOOM_MENU) {
            PrepareForCommand(0, 0);
            return true;  // the window pops its zoom menu up; the items come back as commands
        }
        // Besides scrolling back to the origin this drops the current tool and cursor, and it does
        // not bring back the saved return tool.
        if (id == cmd::ID_NO_PAN) {
            m_Tools.currentTool = 0;
            PrepareForCommand(0, 0);
            m_Tools.cursor = 0;
            Stage().SetScroll(0, 0);
            return true;
        }
        // The dragged rectangle skips the preparation and, further down, keeps the tracker in
        // place; the other zoom and pan tools reset it to 0.
        if (id != cmd::ID_ZOOM_DRAGGED_RECT) PrepareForCommand(0, 0);
        // Choosing Pan while it is current switches it off through No Pan, so the view also goes
        // back to its unscrolled position.
        const bool leavePan = id == cmd::ID_PAN && m_Tools.currentTool == cmd::ID_PAN;
        // Saved before the tool and cursor are overwritten below; a later save would return to the
        // temporary tool itself.
        m_nReturnTool = m_Tools.currentTool;
        m_nReturnTracker = m_Tools.currentTracker;
        m_nReturnCursor = m_Tools.cursor;
        if (leavePan) return RunToolCommand(cmd::ID_NO_PAN).value_or(false);
        m_Tools.currentTool = unsigned(id);
        if (id != cmd::ID_ZOOM_DRAGGED_RECT) m_Tools.currentTracker = 0;
        m_Tools.cursor = id == cmd::ID_PAN                 ? kCursorPan
                         : id == cmd::ID_ZOOM_DRAGGED_RECT ? kCursorPlacement
                                                           : kCursorZoom;
        Changed();
        return true;
    }

    // ---- drawing tools
    if (const DrawTool* tool = FindDrawTool(id)) {
        // The tracker and point mode are reset for any drawing tool before the count is asked for,
        // so they stay reset after a cancel, which is why that path also calls Changed.
        PrepareForCommand(1, 1);
        m_Tools.currentTracker = 0;
        m_Tools.pointMode = false;
        draw::ShowOnShapeButton(*this, id);
        if (tool->page != 0 && windowShell) windowShell->SelectPalettePage(tool->page);
        // The star and the polygon ask for their count first; a cancel keeps the tool.
        if ((id == cmd::ID_DRAW_STAR || id == cmd::ID_DRAW_POLYGON) && !draw::ChooseShapeCount(*this, id)) {
            Changed();
            return false;
        }
        // The bones line is drawn with the line tool.
        m_Tools.currentTool = unsigned(id == cmd::ID_DRAW_BONES ? cmd::ID_DRAW_LINE : id);
        m_Tools.cursor = tool->cursor;
        Changed();
        return true;
    }

    // ---- point, text and depth tools
    switch (id) {
        case cmd::ID_EDIT_POINTS:
            PrepareForCommand(1, 1);
            return true;
        case cmd::ID_INSERT_POINT:
            return true;
        case cmd::ID_MOVE_POINT:
        case cmd::ID_ADD_POINT:
        case cmd::ID_ADD_JOINT:
        case cmd::ID_ADD_CURVE: {
            // Moving a point differs from the adding tools in three ways: it passes 1 as the
            // second argument of PrepareForCommand, leaves the handle flags alone, and turns point
            // mode on even when shapes are selected.
            const bool move = id == cmd::ID_MOVE_POINT;
            PrepareForCommand(1, move ? 1 : 0);
            if (!move) {
                m_bRefreshHandles = true;
                m_bHandlesShown = false;
            }
            if (!CurrentFrameHasShapes()) return true;
            // Add Joint runs as the Add Point tool, so code that looks at currentTool sees
            // ID_ADD_POINT for both.
            m_Tools.currentTool = unsigned(id == cmd::ID_ADD_JOINT ? cmd::ID_ADD_POINT : id);
            m_Tools.currentTracker = 0;
            // The curve tool shares the cursor of the move tool; only points and joints get the
            // adding cursor.
            m_Tools.cursor = id == cmd::ID_ADD_POINT || id == cmd::ID_ADD_JOINT ? kCursorAddPoint : kCursorMovePoint;
            // With shapes selected, an adding tool leaves point mode as it was instead of turning
            // it on.
            if (move || !m_bShapesSelected) m_Tools.pointMode = true;
            Changed();
            return true;
        }
        case cmd::ID_ADD_TEXT:
            m_Tools.currentTool = unsigned(id);
            m_Tools.currentTracker = 0;
            m_Tools.cursor = kCursorPlacement;
            m_Tools.pointMode = false;
            Changed();
            return true;
        // This acts at once and arms nothing: the tracker and cursor are cleared, but the current
        // tool stays.
        case cmd::ID_SELECT_SAME_COLOR:
            PrepareForCommand(0, 0);
            m_Tools.currentTracker = 0;
            m_Tools.cursor = 0;
            SelectSameColour(*this);
            // The shape list and the Movie Overview show the new selection.
            platform::GetHost().RefreshPanes(platform::REFRESH_OVERVIEW);
            return true;
        case cmd::ID_LAST_SELECTION:
            RestoreLastSelection(*this, true);
            return true;
        // Both pickers share a cursor and are told apart only by the id kept in currentTool. Point
        // mode is left as it was.
        case cmd::ID_PICK_COLOUR:
        case cmd::ID_PICK_GRADIENT:
            m_Tools.currentTool = unsigned(id);
            m_Tools.currentTracker = 0;
            m_Tools.cursor = kCursorPick;
            Changed();
            return true;
        case cmd::ID_OBJECT_DEPTH:
            PrepareForCommand(1, 1);
            m_Tools.currentTool = unsigned(id);
            m_Tools.currentTracker = 0;
            m_Tools.cursor = 0;
            Changed();
            return true;
        default:
            return false;
    }
}

void MainWindowController::ShowScopeOnPalettes(int scope) {
    // The range test protects the index into the four scope rows, so a scope of -1 or 4 is
    // ignored.
    if (windowShell && scope >= 0 && scope <= 3) windowShell->ShowScope(walks::kScopes[scope].scopeCommand);
}

void MainWindowController::OnClipboardCarriedOver() {
    ResetPointSelectionScope();
    ResetSelectionScope();
    // The flag is set even when the frame scope was already 0 and ResetSelectionScope returned
    // early.
    m_bClipboardFlag = true;
}

void MainWindowController::ResetSelectionScope() {
    if (m_nFrameScope == 0) return;
    // The scope is not assigned here. The posted command goes through RunToolCommand, so a current
    // select tool is exchanged for its this-frame counterpart along with the scope.
    PostCommand(cmd::ID_SCOPE_THIS_FRAME);
    if (m_pDoc && m_pDoc->GetCurrentMovie()) {
        MarkSelectedShapeParents(*m_pDoc->GetCurrentMovie());
        MarkCurrentFrameShapes(*m_pDoc->GetCurrentMovie());
    }
}

}  // namespace glim::editor
