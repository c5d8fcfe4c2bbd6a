#pragma once
// The tool and tracker objects of a frame controller, one per command, found by command id. Each
// family of tools adds its objects in one function (see RegisterBuiltinTools); the controller
// makes them all when it is made and keeps them for its life.

#include <map>
#include <memory>

namespace glim::editor {

class CMouseTool;
class EditorContext;
class ViewInputTarget;

class ToolSet {
public:
    ToolSet();
    ~ToolSet();
    ToolSet(const ToolSet&) = delete;
    ToolSet& operator=(const ToolSet&) = delete;

    // A tool for its command id (CMouseTool::CommandId); one replaces an earlier one of that id.
    void Add(std::unique_ptr<CMouseTool> tool);
    // A tracker for a tracker command.
    void AddTracker(int commandId, std::unique_ptr<ViewInputTarget> tracker);
    // Null for 0 or an id without an object.
    CMouseTool* FindTool(int commandId) const;
    ViewInputTarget* FindTracker(int commandId) const;
    int ToolCount() const { return static_cast<int>(m_Tools.size()); }

private:
    std::map<int, std::unique_ptr<CMouseTool>> m_Tools;
    std::map<int, std::unique_ptr<ViewInputTarget>> m_Trackers;
};

// Adds every family's tools and trackers, one line per family.
void RegisterBuiltinTools(ToolSet& tools, EditorContext& owner);

}  // namespace glim::editor
