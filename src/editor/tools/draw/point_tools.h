#pragma once
// The point editing tools: move a vertex or a control point, insert, add, bend, append and
// delete points, and mark the rotation joints of bones. The shapes' own operations do the
// geometry; the tools choose the shape that takes the click and record the undo states.

#include "editor/table/command_ids.h"

namespace glim::editor {

class EditorContext;
class ToolSet;

namespace draw {

inline constexpr int kRotationJointTool = cmd::ID_ROTATION_JOINT_TOOL;

inline constexpr const char* kMovePointUndo = "Move point";
inline constexpr const char* kAddPointUndo = "Add point";
inline constexpr const char* kAddCurveUndo = "Add curve";
inline constexpr const char* kAppendPointUndo = "Append point";
inline constexpr const char* kDeletePointUndo = "Delete point";

// Adds the point editing tools to the tool set, one object per command.
void AddPointTools(ToolSet& tools, EditorContext& owner);

}  // namespace draw
}  // namespace glim::editor
