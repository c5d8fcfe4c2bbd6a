// The commands that choose how the mouse acts on the stage, and how the view's mouse and key
// messages reach the tools and trackers: the tracker of the current tracker id first, else the
// tool of the current tool id. The zoom-rectangle tool is the one tool that keeps the mouse buttons
// and moves while a tracker is active.

#include "editor/tools/tool_input.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/frame_edit_commands.h"
#include "editor/commands/tool_commands.h"
#include "editor/context/editor_context.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/state/status_readouts.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "editor/tools/draw/draw_tools.h"
#include "editor/tools/draw/point_tools.h"
#include "editor/tools/mouse_tool.h"
#include "editor/tools/palette_ids.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/tool_set.h"
#include "editor/tools/trackers/tracker_set.h"
#include "editor/tools/trackers/transform_tracker.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/selection_scopes.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

#include <array>

namespace glim::editor {

namespace {

// Cursor resources of the tools.
constexpr int kCursorZoom = 4162;
constexpr int kCursorPan = 201;
constexpr int kCursorPen = 163;
constexpr int kCursorMovePoint = 195;
constexpr int kCursorAddPoint = 193;
constexpr int kCursorPick = 174;

// The scope a scope command or select tool stands for and the target of the tool (0 shapes,
// 1 points, 2 joints, -1 for a scope command); false when the id is neither.
bool FindScope(int id, int& scope, int& target) {
    // Column 0 of a row is the scope command and columns 1 to 3 are its select tools, so `t - 1`
    // gives -1, 0, 1 or 2. The points tool of the third row, for example, yields scope 2 and
    // target 1. When nothing matches, both outputs keep the values the caller gave them.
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
    int id;
    int cursor;
    int page;
};
constexpr int kFillPage = palettes::kFillBorderPage, kLinePage = palettes::kBorderPage;
// The array size must equal the number of rows. Too many rows do not compile, and too few leave
// zero-filled entries that a search for id 0 would find.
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

// Null means that the id is no drawing tool; RunCommand uses this as its test before it calls
// RunDrawTool.
const DrawTool* FindDrawTool(int id) {
    for (const DrawTool& t : kDrawTools)
        if (t.id == id) return &t;
    return nullptr;
}

bool IsZoomOrPan(int id) {
    return id == cmd::ID_ZOOM_OUT_ON_CLICK || id == cmd::ID_ZOOM_IN_ON_CLICK || id == cmd::ID_ZOOM_DRAGGED_RECT ||
           id == cmd::ID_PAN || id == cmd::ID_NO_PAN || id == cmd::ID_ZOOM_MENU;
}

// An id listed here is routed to RunCommand, so a new one also needs a branch there or in one of
// the Run methods, otherwise the command answers false. Scope rows and drawing tools are added
// from their tables and follow changes made there.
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

// Listing an id here claims its check mark for IsCommandChecked, which then needs a case for it.
// Of the drawing tools only the line is listed; CheckArmedTools looks after mouse tools that have
// no checker.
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

}  // namespace

ToolInput::ToolInput(EditorContext& frame)
    : m_Frame(frame), m_pToolSet(std::make_unique<ToolSet>()), m_ArmedTools(frame) {}

ToolInput::~ToolInput() = default;

int ToolInput::CurrentTool() const { return m_Frame.m_Tools.currentTool; }

void ToolInput::StartTracker(int trackerId, const RectI& selection, std::optional<PointF> centre) {
    StartTransformTracker(m_Frame, trackerId, selection, centre);
}

void ToolInput::RememberReturnTool() {
    const ToolState& tools = m_Frame.m_Tools;
    m_nReturnTool = tools.currentTool;
    m_nReturnTracker = tools.currentTracker;
    m_nReturnCursor = tools.cursor;
}

void ToolInput::Register(CommandRegistry& registry) {
    registry.Handle(ToolStageIds(), *this);
    registry.Check(ToolStageCheckedIds(), *this);
}

void ToolInput::RegisterArmedTools(CommandRegistry& registry) {
    // The rotation joint tool is armed by its palette button alone: every other mouse tool has a
    // family of its own.
    registry.Handle(draw::kRotationJointTool, m_ArmedTools);
}

// Call this after the command families have registered their checkers, because an id without one
// at this moment gets the armed-tool check.
void ToolInput::CheckArmedTools(CommandRegistry& registry) {
    // A mouse tool whose family gives no check mark of its own is checked while it is armed.
    for (int id : palettes::MouseToolIds())
        if (!registry.CheckerOf(id)) registry.Check(id, m_ArmedTools);
}

bool ToolInput::IsCommandEnabled(int id) const { return CommandContext(m_Frame).AllowsRuleOf(id); }

bool ToolInput::IsCommandChecked(int id) const {
    const ToolState& tools = m_Frame.m_Tools;
    int scope = 0, target = 0;
    // A scope command is checked by the current scope, whichever tool is in use; a select tool is
    // checked only while it is itself the current tool.
    if (FindScope(id, scope, target))
        return target < 0 ? m_Frame.GetSelectionScope() == scope : tools.currentTool == id;
    switch (id) {
        case cmd::ID_ZOOM_MENU:
            return tools.currentTool == cmd::ID_ZOOM_IN_ON_CLICK || tools.currentTool == cmd::ID_ZOOM_OUT_ON_CLICK;
        case cmd::ID_ZOOM_OUT_ON_CLICK:
        case cmd::ID_ZOOM_IN_ON_CLICK:
        case cmd::ID_PAN:
        case cmd::ID_DRAW_LINE:
        case cmd::ID_EDIT_POINTS:
        case cmd::ID_INSERT_POINT:
        case cmd::ID_ADD_CURVE:
        case cmd::ID_ADD_TEXT:
        case cmd::ID_OBJECT_DEPTH:
            return tools.currentTool == id;
        case cmd::ID_NO_PAN:
            // This mark shows that the stage is unscrolled, not that a tool is armed: a scroll of
            // (0, 0) is checked, (0, 12) is not.
            return m_Frame.Stage().ScrollX() == 0 && m_Frame.Stage().ScrollY() == 0;
        default:
            return false;
    }
}

// Sorts a command into its handler, and the order of the tests matters. Scope commands go first,
// then the two generic point and joint commands, then the select tools, and what is left goes to
// zoom and pan, drawing or point tools. Nothing runs while the preview plays.
bool ToolInput::RunCommand(int id) {
    const bool enabled = IsCommandEnabled(id);
    if (m_Frame.Preview().IsPlaying()) return false;
    int scope = 0, target = 0;
    // With a select tool current the scope changes through that tool.
    if (FindScope(id, scope, target) && target < 0) return enabled && RunScopeCommand(scope);
    if (id == cmd::ID_SELECT_POINT_TOOL || id == cmd::ID_SELECT_JOINT_TOOL) {
        const int current = m_Frame.GetSelectionScope();
        if (current < 0 || current > 3) return false;
        // The generic command is translated into the tool of the current scope: in scope 2 the
        // point command posts the points tool of row 2. The posted command makes its own enabled
        // check when it reaches RunSelectTool's branch.
        m_Frame.PostCommand(walks::SelectToolOf(current, id == cmd::ID_SELECT_POINT_TOOL ? 1 : 2));
        return true;
    }
    // Only targets 0 to 2 get this far, since a scope command has already returned above.
    if (FindScope(id, scope, target)) return enabled && RunSelectTool(id, scope, target);
    if (!enabled) return false;
    if (IsZoomOrPan(id)) return RunZoomOrPan(id);
    if (FindDrawTool(id)) return RunDrawTool(id);
    return RunPointTool(id);
}

// Looks for the current tool among the select tools of the four scopes. If it is one, the tool
// with the same target in the new scope is posted, and RunSelectTool sets the scope. With the
// points tool of scope 0 current, choosing scope 3 posts SelectToolOf(3, 1). With another tool
// current, the scope is set directly.
bool ToolInput::RunScopeCommand(int scope) {
    m_Frame.PrepareForCommand(1, 0);
    ShowScopeOnPalettes(scope);
    for (int t = 0; t < 3; ++t) {
        for (int s = 0; s < 4; ++s) {
            if (m_Frame.m_Tools.currentTool != walks::SelectToolOf(s, t)) continue;
            m_Frame.PostCommand(walks::SelectToolOf(scope, t));
            return true;
        }
    }
    m_Frame.SetSelectionScope(scope);
    m_Frame.InvalidateView();
    return true;
}

// Target 0 returns to whole shapes and finishes in its own block; targets 1 and 2 prepare the
// shapes of the current frame for point or joint editing. Both the movie and the key frame can be
// null here, so each use is guarded.
bool ToolInput::RunSelectTool(int id, int scope, int target) {
    EditorContext& f = m_Frame;
    ToolState& tools = f.m_Tools;
    CFunMovie* movie = f.Document() ? f.Document()->GetCurrentMovie() : nullptr;
    CKeyFrame* frame = f.CurrentKeyFrame();
    f.PrepareForCommand(1, 0);
    f.Selection().m_bHideSelection = false;
    // While the window is busy the tool still changes, but the palettes are left alone.
    if (!f.m_bBusy) {
        // The options area shows the scope bar (nothing in symbol state), at the tool's scope.
        if (f.windowShell) f.windowShell->SelectPalettePage(f.IsSymbolState() ? kSymbolStatePage : kSelectPage);
        ShowScopeOnPalettes(scope);
    }
    if (target == 0) {
        if (movie) {
            // Selected parents and current-frame shapes are marked again before the scope is set,
            // so that the view drawn afterwards goes by fresh marks.
            MarkSelectedShapeParents(*movie);
            MarkCurrentFrameShapes(*movie);
        }
        f.Selection().m_bPointsSelected = false;
        tools.currentTool = unsigned(id);
        tools.currentTracker = 0;
        tools.cursor = 0;
        f.SetSelectionScope(scope);
        tools.editTarget = 0;
        tools.pointMode = false;
        f.InvalidateView();
        return true;
    }
    f.m_bRefreshHandles = true;
    f.m_bHandlesShown = false;
    // This applies to the joint tools only, and only when no shape is selected; with shapes
    // selected, the blocks below deal with the selection.
    if (target == 2 && !f.Selection().m_bShapesSelected && f.Selection().m_bPointsSelected && frame) {
        // The points selected for shapes give way to the joints.
        frame->DeselectAllPoints();
        f.Selection().m_bPointsSelected = false;
    }
    if (frame) {
        // Only the selected shapes become editable when some are selected, else all of them.
        frame->MarkShapesForPointEditing(f.Selection().m_bShapesSelected ? 0 : 1);
        // This must follow the marking above, which goes by the shape selection that is cleared
        // here. The other way round, no selected shape would be left to mark.
        if (f.Selection().m_bShapesSelected) {
            if (movie) walks::DeselectAllShapes(*movie);
            f.Selection().m_bShapesSelected = false;
        }
    }
    // A frame without shapes leaves tool, cursor and scope as they were, yet the command counts as
    // handled.
    if (!f.Selection().CurrentFrameHasShapes()) {
        f.InvalidateView();
        return true;
    }
    tools.currentTool = unsigned(id);
    tools.currentTracker = 0;
    // The joint tool sets no cursor of its own; 0 leaves the choice to ViewCursor's other sources.
    tools.cursor = target == 1 ? kCursorPointTool : 0;
    f.SetSelectionScope(scope);
    tools.editTarget = target;
    tools.pointMode = true;
    f.InvalidateView();
    return true;
}

// The temporary zoom and pan tools: the tool, tracker and cursor they replace come back when their
// drag ends.
bool ToolInput::RunZoomOrPan(int id) {
    ToolState& tools = m_Frame.m_Tools;
    if (id == cmd::ID_ZOOM_MENU) {
        m_Frame.PrepareForCommand(0, 0);
        return true;  // the window pops its zoom menu up; the items come back as commands
    }
    if (id == cmd::ID_NO_PAN) {
        tools.currentTool = 0;
        m_Frame.PrepareForCommand(0, 0);
        tools.cursor = 0;
        m_Frame.Stage().SetScroll(0, 0);
        return true;
    }
    // The zoom rectangle skips this preparation, and below it also keeps the current tracker, so
    // it can be used in the middle of a transform. InputTargetFor then gives it the mouse.
    if (id != cmd::ID_ZOOM_DRAGGED_RECT) m_Frame.PrepareForCommand(0, 0);
    // Worked out before currentTool is overwritten. Choosing pan while pan is already current acts
    // as a switch-off: it runs ID_NO_PAN, which scrolls the stage back to (0, 0).
    const bool leavePan = id == cmd::ID_PAN && tools.currentTool == cmd::ID_PAN;
    // Must run before the tool, tracker and cursor are replaced, or the temporary tool would be
    // remembered as the one to return to.
    RememberReturnTool();
    if (leavePan) return RunCommand(cmd::ID_NO_PAN);
    tools.currentTool = unsigned(id);
    if (id != cmd::ID_ZOOM_DRAGGED_RECT) tools.currentTracker = 0;
    tools.cursor = id == cmd::ID_PAN ? kCursorPan : id == cmd::ID_ZOOM_DRAGGED_RECT ? kCursorPlacement : kCursorZoom;
    m_Frame.InvalidateView();
    return true;
}

bool ToolInput::RunDrawTool(int id) {
    // The lookup is dereferenced without a test, so this method may be called only with an id from
    // kDrawTools, as RunCommand makes sure.
    const DrawTool& tool = *FindDrawTool(id);
    ToolState& tools = m_Frame.m_Tools;
    m_Frame.PrepareForCommand(1, 1);
    tools.currentTracker = 0;
    tools.pointMode = false;
    draw::ShowOnShapeButton(m_Frame, id);
    if (tool.page != 0 && m_Frame.windowShell) m_Frame.windowShell->SelectPalettePage(tool.page);
    // The star and the polygon ask for their count first; a cancel keeps the tool.
    if ((id == cmd::ID_DRAW_STAR || id == cmd::ID_DRAW_POLYGON) && !draw::ChooseShapeCount(m_Frame, id)) {
        m_Frame.InvalidateView();
        return false;
    }
    // The bones line is drawn with the line tool.
    tools.currentTool = unsigned(id == cmd::ID_DRAW_BONES ? cmd::ID_DRAW_LINE : id);
    // The cursor comes from the row of the requested id, even where another tool id was stored
    // just above.
    tools.cursor = tool.cursor;
    m_Frame.InvalidateView();
    return true;
}

// The point, text, colour-pick and depth tools, and the selections by colour and the last one.
bool ToolInput::RunPointTool(int id) {
    // True means that the command was handled, not that a tool was armed: some cases return it
    // without changing the current tool.
    EditorContext& f = m_Frame;
    ToolState& tools = f.m_Tools;
    switch (id) {
        case cmd::ID_EDIT_POINTS:
            f.PrepareForCommand(1, 1);
            return true;
        case cmd::ID_INSERT_POINT:
            return true;
        case cmd::ID_MOVE_POINT:
        case cmd::ID_ADD_POINT:
        case cmd::ID_ADD_JOINT:
        case cmd::ID_ADD_CURVE: {
            const bool move = id == cmd::ID_MOVE_POINT;
            f.PrepareForCommand(1, move ? 1 : 0);
            if (!move) {
                f.m_bRefreshHandles = true;
                f.m_bHandlesShown = false;
            }
            // Without shapes in the current frame there is nothing to edit, so the current tool
            // stays.
            if (!f.Selection().CurrentFrameHasShapes()) return true;
            // Adding a joint shares the add-point tool, so from here on currentTool cannot tell
            // the two commands apart.
            tools.currentTool = unsigned(id == cmd::ID_ADD_JOINT ? cmd::ID_ADD_POINT : id);
            tools.currentTracker = 0;
            tools.cursor = id == cmd::ID_ADD_POINT || id == cmd::ID_ADD_JOINT ? kCursorAddPoint : kCursorMovePoint;
            // Moving a point always switches point mode on. The adding tools do so only when no
            // shape is selected; otherwise the mode keeps its present value.
            if (move || !f.Selection().m_bShapesSelected) tools.pointMode = true;
            f.InvalidateView();
            return true;
        }
        case cmd::ID_ADD_TEXT:
            tools.currentTool = unsigned(id);
            tools.currentTracker = 0;
            tools.cursor = kCursorPlacement;
            tools.pointMode = false;
            f.InvalidateView();
            return true;
        case cmd::ID_SELECT_SAME_COLOR:
            f.PrepareForCommand(0, 0);
            tools.currentTracker = 0;
            tools.cursor = 0;
            // The tracker is cleared first because the selection is about to change; the current
            // tool stays as it is.
            SelectSameColour(f);
            // The shape list and the Movie Overview show the new selection.
            platform::GetHost().RefreshPanes(platform::REFRESH_OVERVIEW);
            return true;
        case cmd::ID_LAST_SELECTION:
            RestoreLastSelection(f, true);
            return true;
        case cmd::ID_PICK_COLOUR:
        case cmd::ID_PICK_GRADIENT:
            tools.currentTool = unsigned(id);
            tools.currentTracker = 0;
            tools.cursor = kCursorPick;
            f.InvalidateView();
            return true;
        case cmd::ID_OBJECT_DEPTH:
            f.PrepareForCommand(1, 1);
            tools.currentTool = unsigned(id);
            tools.currentTracker = 0;
            tools.cursor = 0;
            f.InvalidateView();
            return true;
        default:
            return false;
    }
}

bool ToolInput::ArmedTools::IsCommandEnabled(int id) const {
    // An id without a rule in the command table gets a fallback that asks only for the idle state.
    return CommandContext(m_Frame).Allows(
        cmd::EnableRuleOf(id).value_or(cmd::EnableRule{cmd::EnableGuard::Idle, cmd::EnableNeed::Nothing}));
}

bool ToolInput::ArmedTools::RunCommand(int id) {
    // A tool command arms its tool; the mouse then draws or selects with it.
    if (!m_Frame.IsCommandEnabled(id)) return false;
    // Only the tool id changes here; tracker, cursor and point mode stay as they are, unlike in
    // the Run methods above.
    m_Frame.m_Tools.currentTool = id;
    m_Frame.InvalidateView();
    return true;
}

bool ToolInput::ArmedTools::IsCommandChecked(int id) const { return m_Frame.m_Tools.currentTool == id; }

void ToolInput::ShowScopeOnPalettes(int scope) {
    // The range test keeps the index inside the four rows of kScopes; a scope outside 0 to 3 shows
    // nothing.
    if (m_Frame.windowShell && scope >= 0 && scope <= 3)
        m_Frame.windowShell->ShowScope(walks::kScopes[scope].scopeCommand);
}

void ToolInput::ResetSelectionScope() {
    // Scope 0 is already the target, so nothing is posted or marked again in that case.
    if (m_Frame.GetSelectionScope() == 0) return;
    m_Frame.PostCommand(cmd::ID_SCOPE_THIS_FRAME);
    if (CFunMovie* movie = m_Frame.Document() ? m_Frame.Document()->GetCurrentMovie() : nullptr) {
        MarkSelectedShapeParents(*movie);
        MarkCurrentFrameShapes(*movie);
    }
}

// Clears the tool state and refreshes the selection flags, but asks for no repaint; that is left
// to the caller.
void ToolInput::ResetTool() {
    m_Frame.m_Tools.currentTool = 0;
    m_Frame.m_Tools.currentTracker = 0;
    m_Frame.m_Tools.cursor = 0;
    m_Frame.Selection().UpdateSelectionFlags();
}

// Pairs with RestoreTracker, which posts the remembered id as a command. With no tracker current,
// the pending flag is cleared and a later restore does nothing.
void ToolInput::RememberTracker() {
    const ToolState& tools = m_Frame.m_Tools;
    m_bTrackerPending = false;
    if (tools.currentTracker == 0) return;
    m_bTrackerPending = true;
    m_nPendingTracker = tools.currentTracker;
    // The rotate and perspective trackers start again about the same centre.
    if (const auto* tracker = dynamic_cast<const TransformTracker*>(FindTracker(tools.currentTracker))) {
        // The cast gives null for other kinds of tracker and for an id without one; the stored
        // centre then keeps its earlier value.
        m_fTrackerRefX = tracker->GetCentreX();
        m_fTrackerRefY = tracker->GetCentreY();
    }
}

void ToolInput::RestoreTracker() {
    if (!m_bTrackerPending) return;
    m_Frame.PostCommand(static_cast<int>(m_nPendingTracker));
    m_nPendingTracker = 0;
}

CMouseTool* ToolInput::FindTool(int commandId) const { return m_pToolSet->FindTool(commandId); }

ViewInputTarget* ToolInput::FindTracker(int commandId) const { return m_pToolSet->FindTracker(commandId); }

// An explicitly set m_pTracker or m_pTool takes precedence over the lookup by id. With a tracker
// active and the zoom rectangle current, passing false answers the tool and passing true answers
// the tracker, so buttons and moves go to the zoom while double clicks and keys still reach the
// tracker. The result can be null.
ViewInputTarget* ToolInput::InputTargetFor(bool trackerAlways) const {
    const ToolState& tools = m_Frame.m_Tools;
    ViewInputTarget* tracker = m_pTracker ? m_pTracker : FindTracker(tools.currentTracker);
    ViewInputTarget* tool = m_pTool ? m_pTool : FindTool(tools.currentTool);
    if (tracker && (trackerAlways || tools.currentTool != cmd::ID_ZOOM_DRAGGED_RECT)) return tracker;
    return tool;
}

void ToolInput::ViewButtonDown(unsigned flags, int x, int y) {
    if (m_Frame.Preview().IsPlaying()) return;
    // The undo step is recorded before the press is passed on, because the target may start
    // changing the frame at once.
    m_Frame.FrameEdits().SaveFrameEditUndo();
    if (ViewInputTarget* target = InputTargetFor(false)) target->OnButtonDown(flags, x, y);
}

void ToolInput::ViewMouseMove(unsigned flags, int x, int y) {
    if (m_Frame.Preview().IsPlaying()) return;
    // The position is stored before the target runs, so it can already read the new one; the
    // readout is formatted afterwards and shows the state the move has left.
    m_Frame.Readouts().m_ptViewMouse = PointI{x, y};
    if (ViewInputTarget* target = InputTargetFor(false)) target->OnMouseMove(flags, x, y);
    m_Frame.Readouts().FormatPositionReadout(x, y);
}

int ToolInput::ViewCursor() const {
    // A cursor id of 0 means no preference. The order is the target's own cursor, then the frame
    // gesture's, then the one stored with the current tool.
    if (const ViewInputTarget* target = InputTargetFor(false); target && target->CursorId() != 0)
        return target->CursorId();
    return Gesture().frameCursor != 0 ? Gesture().frameCursor : m_Frame.m_Tools.cursor;
}

void ToolInput::ViewButtonUp(unsigned flags, int x, int y) {
    if (m_Frame.Preview().IsPlaying()) return;
    if (ViewInputTarget* target = InputTargetFor(false)) target->OnButtonUp(flags, x, y);
}

void ToolInput::ViewDoubleClick(unsigned flags, int x, int y) {
    if (m_Frame.Preview().IsPlaying()) return;
    if (ViewInputTarget* target = InputTargetFor(true)) target->OnDoubleClick(flags, x, y);
}

bool ToolInput::EndPendingModeByEscape(unsigned key) {
    // One test serves both ViewKeyDown and ViewChar, since Esc has the same value, 27, as a
    // virtual key and as a character. A true result tells the caller to pass the key no further.
    if (key != kVkEscape || !m_Frame.m_bColorWndOpen) return false;
    m_Frame.EndPendingEditMode();
    m_Frame.InvalidateView();
    return true;
}

void ToolInput::ViewKeyDown(unsigned key, unsigned repeat, unsigned flags) {
    if (m_Frame.Preview().IsPlaying() || EndPendingModeByEscape(key)) return;
    if (ViewInputTarget* target = InputTargetFor(true)) target->OnKeyDown(key, repeat, flags);
}

void ToolInput::ViewChar(unsigned character, unsigned repeat, unsigned flags) {
    if (m_Frame.Preview().IsPlaying() || EndPendingModeByEscape(character)) return;
    if (ViewInputTarget* target = InputTargetFor(true)) target->OnChar(character, repeat, flags);
}

// The joint select tools are not in this list, so with one of them current ViewPopupMenu offers
// the points menu only if points are selected. Add Joint is covered, because it is armed as
// ID_ADD_POINT.
bool IsPointEditingTool(int tool) {
    switch (tool) {
        case cmd::ID_SELECT_POINTS:
        case cmd::ID_SELECT_POINTS_ALL:
        case cmd::ID_SELECT_POINTS_TO_FIRST:
        case cmd::ID_SELECT_POINTS_TO_LAST:
        case cmd::ID_MOVE_POINT:
        case cmd::ID_ADD_POINT:
        case cmd::ID_ADD_CURVE:
        case cmd::ID_DELETE_POINT:
            return true;
        default:
            return false;
    }
}

namespace {

// The kinds the menus tell apart; a selection of one kind only gets that kind's menu.
struct SelectedKinds {
    // The kind flags start true and are narrowed by each added shape, so an empty selection would
    // seem to be of each kind. Test `any` before reading them.
    bool buttons = true, clips = true, groups = true, texts = true, shapes = true, any = false;

    // A text added first leaves `texts` true and `shapes` false; a rectangle added next turns
    // `texts` false as well, so a mixed selection ends with no kind set.
    void Add(const CShapeParent& p) {
        any = true;
        buttons = buttons && p.Is(KindTrait::Button);
        // Buttons are excluded so that a button which is also sprite-like does not count as a
        // clip.
        clips = clips && p.Is(KindTrait::SpriteLike) && !p.Is(KindTrait::Button);
        groups = groups && p.Is(KindTrait::Group);
        texts = texts && p.Is(KindTrait::Text);
        shapes = shapes && (p.Is(KindTrait::VertexShape) || p.Is(KindTrait::NSided)) && !p.Is(KindTrait::Group) &&
                 !p.Is(KindTrait::Text);
    }
};

}  // namespace

// Answers the id of the menu to show, or 0 for none during a drag, a build gesture or an active
// preview stepper. Point editing is decided before the selected kinds, so its menu wins even when
// shapes are selected.
int ToolInput::ViewPopupMenu() {
    EditorContext& f = m_Frame;
    f.PrepareForCommand(0, 0);
    if (f.m_bMouseDrag || f.Input().Gesture().buildState || f.Preview().ActiveStepper()) return 0;
    const int level = f.App().m_nSkillLevel;
    const bool basic = level == cmd::ID_LEVEL_BASIC || level == cmd::ID_LEVEL_WIZARDS;
    if (IsPointEditingTool(f.m_Tools.currentTool) || f.Selection().m_bPointsSelected) return cmd::kViewPointsMenu;
    SelectedKinds kinds;
    if (const CKeyFrame* kf = f.CurrentKeyFrame())
        for (int i = 0; i < kf->GetShapeCount(); ++i)
            if (const ShapeByFrame* s = kf->GetShape(i); s && s->IsSelected() && s->GetShapeParent())
                kinds.Add(*s->GetShapeParent());
    // Only a selection of a single kind returns from this block; a mixed one falls through to the
    // general menu, as an empty one does. Of the kind menus, only the one for buttons has a basic
    // variant.
    if (kinds.any) {
        if (kinds.buttons) return basic ? cmd::kViewBasicButtonsMenu : cmd::kViewButtonsMenu;
        if (kinds.texts) return cmd::kViewTextsMenu;
        if (kinds.shapes) return cmd::kViewShapesMenu;
        if (kinds.clips) return cmd::kViewClipsMenu;
        if (kinds.groups) return cmd::kViewGroupsMenu;
    }
    return basic ? cmd::kViewBasicMenu : cmd::kViewMenu;
}

}  // namespace glim::editor
