#pragma once
// The point editing tools: move a vertex or a control point, insert, add, bend, append and
// delete points, and mark the rotation joints of bones. The shapes' own operations do the
// geometry; the tools choose the shape that takes the click and record the undo states.

#include "editor/commands/command_ids.h"

namespace glim::editor {

class FrameController;
class ToolSet;

namespace draw {

inline constexpr int kMovePointTool = cmd::ID_MOVE_POINT;
inline constexpr int kInsertPointTool = cmd::ID_INSERT_POINT;
inline constexpr int kAddPointTool = cmd::ID_ADD_POINT;
inline constexpr int kAddCurveTool = cmd::ID_ADD_CURVE;
inline constexpr int kAppendToLineTool = cmd::ID_APPEND_TO_LINE;
inline constexpr int kDeletePointTool = cmd::ID_DELETE_POINT;
inline constexpr int kRotationJointTool = 6065;

inline constexpr const char* kMovePointUndo = "Move point";
inline constexpr const char* kAddPointUndo = "Add point";
inline constexpr const char* kAddCurveUndo = "Add curve";
inline constexpr const char* kAppendPointUndo = "Append point";
inline constexpr const char* kDeletePointUndo = "Delete point";

// Adds the point editing tools to the tool set, one object per command.
void AddPointTools(ToolSet& tools, FrameController& owner);

}  // namespace draw
}  // namespace glim::editor
