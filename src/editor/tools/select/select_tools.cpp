#include "editor/tools/select/select_tools.h"

#include "editor/tools/mouse_tool.h"
#include "editor/tools/tool_set.h"

namespace glim::editor {

void AddSelectTools(ToolSet& tools, FrameController& owner) {
    (void)tools;
    (void)owner;
}

}  // namespace glim::editor
