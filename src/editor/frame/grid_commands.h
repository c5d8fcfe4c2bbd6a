#pragma once
// The Options menu's grid: shown in one of five spacings or not at all, and
// whether shapes snap to it; and File/Preferences, which edits copies of the
// settings and writes them back on OK. The values live in the application's
// settings, which closing writes back.

#include <functional>

#include "base/settings/program_settings.h"
#include "editor/frame/command_group.h"

namespace glim::editor {

// What the Preferences dialog edits: copies of the settings, written back on OK only.
struct PreferencesDraft {
    app::ProgramSettings program;
    // The document's undo depths as the dialog shows them: one less than kept.
    int globalUndos = 1;
    int localUndos = 2;
    bool saveCompressed = true;
    unsigned canvasColour = 0x787878;
    bool navBarTop = false;
    // Shown, never read back.
    bool paletteVisible = false;
    // 0 Wizards, 1 Basic, 2 Advanced, any other the fourth level.
    int skillChoice = 1;
};

class GridCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The Preferences dialog; true on OK.
    std::function<bool(PreferencesDraft& draft)> onPreferences;
    // Whether a Tools palette shows, and the navigation bar's side as built.
    std::function<bool()> onPaletteVisible;
    // Runs a skill level's command (by default through the window's command table).
    std::function<void(int level)> onApplySkillLevel;
    bool navBarTop = false;
    std::optional<bool> IsEnabled(int commandId) const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

private:
    bool Preferences();
};

// The skill-level command of a Preferences choice, and back.
int SkillLevelOfChoice(int choice);
int ChoiceOfSkillLevel(int level);

// The spacing a grid command stands for (0 for No Grid); -1 for other ids.
int GridSizeOfCommand(int commandId);

}  // namespace glim::editor
