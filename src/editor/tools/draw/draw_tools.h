#pragma once
// The drawing tools: box shapes (rectangle, square, rounded rectangle, star, polygon, dynamic
// text field), ellipse and circles, point-by-point shapes and lines, and freehand shapes and
// lines. Each builds a new shape from the window's drawing state and places it with
// CMouseTool::PlaceNewShape; the tools keep only what their gesture needs between messages.

#include <memory>
#include <vector>

#include "editor/table/command_ids.h"
#include "editor/tools/draw/draw_geometry.h"
#include "editor/tools/draw/new_shape.h"
#include "editor/tools/mouse_tool.h"

namespace glim::editor {

class ToolSet;

namespace draw {

inline constexpr const char* kMinimumPointsMessage = "Requires a minimum of 2 points.";

// What the drawing tools share: the shape under construction by the point-by-point and freehand
// tools (it lasts across clicks and tool switches until it is placed or given up) and the
// numbers the star and polygon commands ask for.
struct DrawToolsState {
    std::unique_ptr<NewShape> building;
    int starPoints = 5;
    int polygonSides = 5;
};

// The base of the drawing tools: the box gesture and the steps every new shape takes.
class CDrawTool : public CMouseTool {
public:
    CDrawTool(int commandId, EditorContext& owner, std::shared_ptr<DrawToolsState> shared)
        : CMouseTool(commandId, owner), m_pShared(std::move(shared)) {}

    // The state the drawing tools share, which the window's commands set.
    DrawToolsState& Shared() const { return *m_pShared; }
    // The window draws bones (the Draw step of Create bones): the point-by-point tools then make
    // a bones shape of straight segments.
    bool BonesDrawing() const;

protected:
    // Box start: the snapped point is the gesture's origin and last point; the button is down.
    void BoxStart(PointI p);
    // The rubber band of a box gesture to `corner` while the button is held.
    void BoxBand(unsigned flags, PointI corner, bool ellipse);
    // Ends a box gesture: false when the button-up ends a double click or no gesture runs.
    bool BoxEnd();
    // Makes `tool` current for the rest of the gesture (the Shift switch); the shape button of
    // the Tools palette shows it.
    void SwitchTool(int tool);
    // A new shape of the window's drawing state, as a symbol when shapes are drawn as symbols.
    std::unique_ptr<draw::NewShape> StartShape(int closed, int filled) const;
    // Places the shape in the key frames, selects it there, and goes back to the select tool
    // unless the drawing tool is to stay.
    void FinishShape(std::unique_ptr<draw::NewShape> shape);
    // The placement and selection alone; false when the shape was not placed (it is gone then).
    bool PlaceShape(std::unique_ptr<draw::NewShape> shape);
    // Selects the placed state alone, in this frame.
    void SelectPlaced(CKeyFrame& kf, ShapeByFrame& state);
    // The tool switch and panel rebuild after a shape.
    void AfterShape();
    // A shape given up for having too few points.
    void ShowMinimumPoints();

private:
    std::shared_ptr<DrawToolsState> m_pShared;
};

// The shape button of the Tools palette shows a tool of its group (nothing for another tool).
void ShowOnShapeButton(EditorContext& owner, int tool);
// The Star and Polygon commands ask for the count first: true when it was chosen (and stored for
// the tool), false when the chooser was cancelled.
bool ChooseShapeCount(EditorContext& owner, int tool);

// Adds the drawing tools to the tool set, one object per command.
void AddDrawTools(ToolSet& tools, EditorContext& owner);

}  // namespace draw
}  // namespace glim::editor
