#pragma once
// The select/move tools of shapes, points and joints in each frame scope, Share Joints, the zoom
// and pan tools, and the pick and stage tools.

namespace glim::editor {

class FrameController;
class ToolSet;

void AddSelectTools(ToolSet& tools, FrameController& owner);

}  // namespace glim::editor
