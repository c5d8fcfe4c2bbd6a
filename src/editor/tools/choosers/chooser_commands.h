#pragma once
// The property rows' chooser commands: "Ease In/Out" (6049) gives the selected shapes of the
// scope the easing chosen for the top selected shape's tween, and "Embed Font Characters in
// SWF" (955) the characters the selected text fields embed, with the glyphs they need.

#include "editor/commands/command_group.h"

namespace glim::editor {

class ChooserCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;

private:
    bool EaseInOut(int commandId);
    bool EmbedCharacters(int commandId);
    static const CommandBinding<ChooserCommands> kCommands[];
};

}  // namespace glim::editor
