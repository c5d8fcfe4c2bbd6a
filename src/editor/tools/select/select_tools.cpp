/*
 * Fills the tool set with one instance of each select, zoom, pan, pick and stage tool. The set
 * receives ownership through the unique_ptr, while the context is only passed by reference and is
 * kept by the tools, so it must outlive them.
 */
#include "editor/tools/select/select_tools.h"

#include "editor/tools/tool_set.h"

namespace glim::editor {

// The four frame scopes of shapes, points and joints are separate tools: each subclass differs
// from its base in the command id it passes up, so a new scope needs its own class and its own
// line here.
void AddSelectTools(ToolSet& tools, EditorContext& o) {
    tools.Add(std::make_unique<CSelectShapesTool>(o));
    tools.Add(std::make_unique<CSelectShapesAllFramesTool>(o));
    tools.Add(std::make_unique<CSelectShapesToFirstTool>(o));
    tools.Add(std::make_unique<CSelectShapesToLastTool>(o));
    tools.Add(std::make_unique<CSelectPointsTool>(o));
    tools.Add(std::make_unique<CSelectPointsAllFramesTool>(o));
    tools.Add(std::make_unique<CSelectPointsToFirstTool>(o));
    tools.Add(std::make_unique<CSelectPointsToLastTool>(o));
    tools.Add(std::make_unique<CSelectJointsTool>(o));
    tools.Add(std::make_unique<CSelectJointsAllFramesTool>(o));
    tools.Add(std::make_unique<CSelectJointsToFirstTool>(o));
    tools.Add(std::make_unique<CSelectJointsToLastTool>(o));
    tools.Add(std::make_unique<CShareJointsTool>(o));
    tools.Add(std::make_unique<CZoomInTool>(o));
    tools.Add(std::make_unique<CZoomOutTool>(o));
    tools.Add(std::make_unique<CZoomRectTool>(o));
    tools.Add(std::make_unique<CPanTool>(o));
    tools.Add(std::make_unique<CColorPickTool>(o));
    tools.Add(std::make_unique<CGradientPickTool>(o));
    tools.Add(std::make_unique<CRepositionStageTool>(o));
}

}  // namespace glim::editor
