// The tool families of the editor. A family adds its tools and trackers in one function of its
// own folder, called from here in one line.

#include "editor/tools/components/component_tools.h"
#include "editor/tools/draw/draw_tools.h"
#include "editor/tools/draw/point_tools.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/text/add_text_tool.h"
#include "editor/tools/tool_set.h"
#include "editor/tools/trackers/tracker_set.h"

namespace glim::editor {

void RegisterBuiltinTools(ToolSet& tools, EditorContext& owner) {
    AddSelectTools(tools, owner);
    draw::AddDrawTools(tools, owner);
    draw::AddPointTools(tools, owner);
    AddTextTools(tools, owner);
    AddComponentTools(tools, owner);
    AddTransformTrackers(tools, owner);
}

}  // namespace glim::editor
