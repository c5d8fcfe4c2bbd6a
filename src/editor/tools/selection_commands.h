#pragma once
// The Shapes menu's Group, Ungroup, Add to Group, Select All and Unselect All, and the
// Last Segment Closed option, which sets how new shapes are drawn and opens or closes the
// boundary of the selected shapes.

#include <functional>
#include <vector>

#include "editor/commands/command_group.h"

namespace glim {
class CShapeParent;
}  // namespace glim

namespace glim::editor {

class SelectionCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // New shapes are drawn closed; the option's check mark.
    bool lastSegmentClosed = true;

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

private:
    bool Group(int commandId);
    bool Ungroup(int commandId);
    // The selected shapes below and above a selected group join it in every key frame.
    bool AddToGroup(int commandId);
    bool SelectAll(int commandId);
    bool UnselectAll(int commandId);
    bool ToggleLastSegmentClosed(int commandId);
    // Selects (deselects) every shape of the current key frame; false when it has none.
    bool SelectEveryShape(bool select);
    static const CommandBinding<SelectionCommands> kCommands[];
};

}  // namespace glim::editor
