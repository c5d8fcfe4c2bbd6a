#pragma once
// The main window's colour windows: Fill Selected Shapes (113), Line Color (114) and
// Movie/Background Color (1055) open their modeless colour dialog, which the window shows
// through its colour dialog window and owns until the close command (497) destroys it.

#include <functional>
#include <memory>
#include <optional>

#include "editor/commands/command_group.h"
#include "editor/table/command_ids.h"

namespace glim::editor::colour {

class ColourDialog;
class ColourDialogWindow;

// The empty options page the Tools palettes turn to.
inline constexpr int kEmptyOptionsPage = 4330;
inline constexpr int kPaletteFillButton = 1470;

class ColourWindowCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's colour window; without it the commands do nothing.
    ColourDialogWindow* window = nullptr;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;

private:
    bool FillSelectedShapes(int commandId);
    bool LineColour(int commandId);
    bool BackgroundColour(int commandId);
    // Opens the command's dialog in the colour window.
    bool Show(std::unique_ptr<ColourDialog> dialog);
    static const CommandBinding<ColourWindowCommands> kCommands[];
};

}  // namespace glim::editor::colour
