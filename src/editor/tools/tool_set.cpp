/*
 * Owns the tools and trackers in two separate maps keyed by command id, so one id can have both,
 * and lookups return raw pointers that stay owned here.
 */
#include "editor/tools/tool_set.h"

#include "editor/tools/mouse_tool.h"

namespace glim::editor {

ToolSet::ToolSet() = default;
ToolSet::~ToolSet() = default;

void ToolSet::Add(std::unique_ptr<CMouseTool> tool) {
    if (!tool) return;
    const int id = tool->CommandId();
    // A tool already stored under this id is destroyed here, so raw pointers to it from FindTool
    // go stale.
    m_Tools[id] = std::move(tool);
}

void ToolSet::AddTracker(int commandId, std::unique_ptr<ViewInputTarget> tracker) {
    if (tracker) m_Trackers[commandId] = std::move(tracker);
}

CMouseTool* ToolSet::FindTool(int commandId) const {
    if (commandId == 0) return nullptr;
    const auto it = m_Tools.find(commandId);
    return it == m_Tools.end() ? nullptr : it->second.get();
}

ViewInputTarget* ToolSet::FindTracker(int commandId) const {
    if (commandId == 0) return nullptr;
    const auto it = m_Trackers.find(commandId);
    return it == m_Trackers.end() ? nullptr : it->second.get();
}

}  // namespace glim::editor
