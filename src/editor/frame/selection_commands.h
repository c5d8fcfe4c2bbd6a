#pragma once
// The Shapes menu's Group, Ungroup, Select All and Unselect All, and the Last Segment
// Closed option, which sets how new shapes are drawn and opens or closes the
// boundary of the selected shapes.

#include "editor/frame/command_group.h"

namespace glim::editor {

class SelectionCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // New shapes are drawn closed; the option's check mark.
    bool lastSegmentClosed = true;

    std::optional<bool> IsEnabled(int commandId) const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

private:
    bool Group();
    bool Ungroup();
    bool SelectAll();
    bool UnselectAll();
    bool ToggleLastSegmentClosed();
    // Selects (deselects) every shape of the current key frame; false when it has none.
    bool SelectEveryShape(bool select);
};

}  // namespace glim::editor
