#pragma once

namespace glim::editor {

// The system's size cursors, which select tools and trackers set over edges and handles.
inline constexpr int kCursorSizeWE = 32644;
inline constexpr int kCursorSizeNS = 32645;
// The cross of the tools that place something where the mouse goes down: the shape tools, the
// freehand and text tools, the components and dynamic text.
inline constexpr int kCursorPlacement = 377;

// The tools that work on the points of shapes: the four point select tools, move, add, add curve
// and delete (the status read-out and the view's points menu follow them).
bool IsPointEditingTool(int tool);

// The mouse tool and tracker the window has armed, by command id, and what the tools edit.
struct ToolState {
    int currentTool = 0;
    int currentTracker = 0;
    int editTarget = 0;  // 0 shapes, 1 points, 2 joints
    bool pointMode = false;
    int cursor = 0;  // cursor resource id; 0 the arrow

    // Makes a drawing tool current: no tracker, the tool's cursor, shapes rather than points.
    void Arm(int tool, int toolCursor) {
        currentTool = tool;
        currentTracker = 0;
        cursor = toolCursor;
        pointMode = false;
    }
};

}  // namespace glim::editor
