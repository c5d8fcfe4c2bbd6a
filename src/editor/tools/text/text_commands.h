#pragma once
// The text commands the property rows and the guide post: a dynamic text field's text and font,
// given to every selected field; the font of a component's label
// (with its text), of a list box's items and of a slide show's captions, each asked on the first
// selected component and given to every selected one; and a text added at the stage's centre.
// They ask through the window's "Text and Font" dialog that the Add Text tool holds.

#include "editor/commands/command_group.h"

namespace glim::editor {

class TextJobCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

private:
    bool FieldFont(int commandId);
    bool ComponentFont(int commandId);
    bool CenteredText(int commandId);
    static const CommandBinding<TextJobCommands> kCommands[];
};

}  // namespace glim::editor
