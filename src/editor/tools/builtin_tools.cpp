// The tool families of the editor. A family adds its tools and trackers in one function of its
// own folder, called from here in one line.

#include "editor/tools/tool_set.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/trackers/tracker_set.h"

namespace glim::editor {

void RegisterBuiltinTools(ToolSet& tools, FrameController& owner) {
    AddSelectTools(tools, owner);
    AddTransformTrackers(tools, owner);
}

}  // namespace glim::editor
