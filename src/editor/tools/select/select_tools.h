#pragma once
// The select/move tools of shapes, points and joints in each frame scope, Share Joints, the zoom
// and pan tools, and the pick and stage tools.

#include "editor/table/command_ids.h"
#include "editor/tools/mouse_tool.h"

#include <cstddef>
#include <memory>

namespace glim {
class CSharedJoint;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

class ToolSet;

void AddSelectTools(ToolSet& tools, EditorContext& owner);

// Cursors the select tools set as the frame cursor besides the size cursors (0 is the arrow).
inline constexpr int kCursorPointTool = 4341;
// The limits of a movie size the stage edges are dragged to.
inline constexpr int kMinMovieSide = 10;
inline constexpr int kMaxMovieWidth = 5000;
inline constexpr int kMaxMovieHeight = 2000;

// Selects a shape state by the controller's scope: in this frame, in all frames, or in the key
// frames from this one to the first or to the last.
void SelectShapeInScope(EditorContext& owner, ShapeByFrame& target);

// The drawing state follows a shape: its border thickness and filled flag; with no
// shape given, the current key frame's topmost selected, shown shape (none: nothing changes).
// The properties panel is refreshed either way; nothing happens while the movie plays.
void TakeShapeDrawingState(EditorContext& owner, const ShapeByFrame* shape = nullptr);

// Saves the selection of the current key frame before a frame edit (a click or band of a select
// tool, a frame change): the shape parents of the selected shapes, or, while points are selected,
// the vertex parents of the selected points and control points, are marked. Only in the scope
// this frame with a current key frame; whether it saved.
bool PrepareShapesForFrameEdit(EditorContext& owner);
// Shapes/Last Selection: the saved selection comes back in the current key frame (not in the
// scope all frames). With `clearFirst` the selection there is dropped first.
void RestoreLastSelection(EditorContext& owner, bool clearFirst);

// Shapes/Select Same Color: every editable, unselected shape of the current key frame whose body
// colour is one of the selected shapes' (the first 90 colours) is selected by the scope. The
// number of shapes selected.
inline constexpr std::size_t kSameColourLimit = 90;
int SelectSameColour(EditorContext& owner);

// The colour the key frame marks selected points with: by the scope (the select-joints tool of
// this frame has its own), light or dark by the Points/Color Selected Points choice.
ColorRef SelectedPointColour(int scope, int currentTool, int colourCommand);
// Unselected points: the custom colour when chosen, else dark grey.
ColorRef UnselectedPointColour(int colourCommand, ColorRef custom);

// Selects shapes by clicking or by a rubber band, moves the selection by dragging it, resizes the
// stage by dragging an edge, and opens the shape properties on a double click.
class CSelectShapesTool : public CMouseTool {
public:
    explicit CSelectShapesTool(EditorContext& owner, int commandId = cmd::ID_SELECT_SHAPES)
        : CMouseTool(commandId, owner) {}
    void OnButtonDown(unsigned flags, int x, int y) override;
    void OnDoubleClick(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

    // The stage edge under a view point: 0 none, 1 top, 2 bottom, 3 left, 4 right.
    int StageEdgeAt(PointI p) const;
    // The edge the stage offers for a resize there: only at the main movie while nothing plays and
    // bones mode is off, and never over the selected shapes; 0 where none is offered.
    int OfferedStageEdgeAt(PointI p) const;

private:
    void DragSelection(unsigned flags, PointI p);
    void ClickOrBand(unsigned flags, PointI p, PointI snapped);

    bool m_bMoveDrag = false;
    int m_nTopOffset = 0, m_nBottomOffset = 0, m_nLeftOffset = 0, m_nRightOffset = 0;
    int m_nInitialWidth = 0, m_nInitialHeight = 0;
    int m_nEdge = 0;
};
class CSelectShapesAllFramesTool : public CSelectShapesTool {
public:
    explicit CSelectShapesAllFramesTool(EditorContext& o) : CSelectShapesTool(o, cmd::ID_SELECT_SHAPES_ALL) {}
};
class CSelectShapesToFirstTool : public CSelectShapesTool {
public:
    explicit CSelectShapesToFirstTool(EditorContext& o) : CSelectShapesTool(o, cmd::ID_SELECT_SHAPES_TO_FIRST) {}
};
class CSelectShapesToLastTool : public CSelectShapesTool {
public:
    explicit CSelectShapesToLastTool(EditorContext& o) : CSelectShapesTool(o, cmd::ID_SELECT_SHAPES_TO_LAST) {}
};

// Selects and moves the points of vertex shapes.
class CSelectPointsTool : public CMouseTool {
public:
    explicit CSelectPointsTool(EditorContext& owner, int commandId = cmd::ID_SELECT_POINTS)
        : CMouseTool(commandId, owner) {}
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnButtonDown(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    virtual void DragPoints(unsigned flags, PointI p);

protected:
    // Joints rather than points.
    virtual bool Joints() const { return false; }
    bool m_bMoveDrag = false;
};
class CSelectPointsAllFramesTool : public CSelectPointsTool {
public:
    explicit CSelectPointsAllFramesTool(EditorContext& o) : CSelectPointsTool(o, cmd::ID_SELECT_POINTS_ALL) {}
};
class CSelectPointsToFirstTool : public CSelectPointsTool {
public:
    explicit CSelectPointsToFirstTool(EditorContext& o) : CSelectPointsTool(o, cmd::ID_SELECT_POINTS_TO_FIRST) {}
};
class CSelectPointsToLastTool : public CSelectPointsTool {
public:
    explicit CSelectPointsToLastTool(EditorContext& o) : CSelectPointsTool(o, cmd::ID_SELECT_POINTS_TO_LAST) {}
};

// Selects and moves the joints of bones.
class CSelectJointsTool : public CSelectPointsTool {
public:
    explicit CSelectJointsTool(EditorContext& owner, int commandId = cmd::ID_SELECT_JOINTS)
        : CSelectPointsTool(owner, commandId) {}

protected:
    bool Joints() const override { return true; }
};
class CSelectJointsAllFramesTool : public CSelectJointsTool {
public:
    explicit CSelectJointsAllFramesTool(EditorContext& o) : CSelectJointsTool(o, cmd::ID_SELECT_JOINTS_ALL) {}
};
class CSelectJointsToFirstTool : public CSelectJointsTool {
public:
    explicit CSelectJointsToFirstTool(EditorContext& o) : CSelectJointsTool(o, cmd::ID_SELECT_JOINTS_TO_FIRST) {}
};
class CSelectJointsToLastTool : public CSelectJointsTool {
public:
    explicit CSelectJointsToLastTool(EditorContext& o) : CSelectJointsTool(o, cmd::ID_SELECT_JOINTS_TO_LAST) {}
};

// Joins one joint of each of several bones into one shared joint by a box around them.
class CShareJointsTool : public CMouseTool {
public:
    explicit CShareJointsTool(EditorContext& owner);
    ~CShareJointsTool() override;
    void OnButtonDown(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

private:
    std::unique_ptr<CSharedJoint> m_pPending;
};

// Zoom in or out by one step at the clicked point.
class CZoomClickTool : public CMouseTool {
public:
    using CMouseTool::CMouseTool;
};
class CZoomInTool : public CZoomClickTool {
public:
    explicit CZoomInTool(EditorContext& o) : CZoomClickTool(cmd::ID_ZOOM_IN_ON_CLICK, o) {}
    void OnButtonDown(unsigned flags, int x, int y) override;
};
class CZoomOutTool : public CZoomClickTool {
public:
    explicit CZoomOutTool(EditorContext& o) : CZoomClickTool(cmd::ID_ZOOM_OUT_ON_CLICK, o) {}
    void OnButtonDown(unsigned flags, int x, int y) override;
};
// Zooms so that a dragged box fills the view; a temporary tool.
class CZoomRectTool : public CMouseTool {
public:
    explicit CZoomRectTool(EditorContext& o) : CMouseTool(cmd::ID_ZOOM_DRAGGED_RECT, o) {}
    void OnButtonDown(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
};
// Moves the stage in the view; a temporary tool.
class CPanTool : public CMouseTool {
public:
    explicit CPanTool(EditorContext& o) : CMouseTool(cmd::ID_PAN, o) {}
    void OnButtonDown(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

private:
    PointI m_StartScroll{};
};

// Makes the view show the stage point `stage` (stage units) at the view point `at` for the
// zoom, within the controller's zoom limits.
void PlaceStagePointAt(EditorContext& owner, PointF stage, PointI at, float zoom);

// Hands the colour or the gradient of the topmost shape under a click to the dialog that asked.
class CColorPickTool : public CMouseTool {
public:
    explicit CColorPickTool(EditorContext& o, int commandId = cmd::ID_PICK_COLOUR) : CMouseTool(commandId, o) {}
    void OnButtonDown(unsigned flags, int x, int y) override;
};
class CGradientPickTool : public CColorPickTool {
public:
    explicit CGradientPickTool(EditorContext& o) : CColorPickTool(o, cmd::ID_PICK_GRADIENT) {}
};

// Drags the stage to another place in the workspace.
class CRepositionStageTool : public CMouseTool {
public:
    explicit CRepositionStageTool(EditorContext& o) : CMouseTool(cmd::ID_REPOSITION_STAGE, o) {}
    void OnButtonDown(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

private:
    PointI m_StartOffset{};
    PointI m_StartScroll{};
    PointI m_StartOrigin{};
};

}  // namespace glim::editor
