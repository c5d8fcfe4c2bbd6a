#pragma once
// The Options menu's grid: shown in one of five spacings or not at all, and
// whether shapes snap to it; and File/Preferences, which edits copies of the
// settings and writes them back on OK. The values live in the application's
// settings, which closing writes back.

#include "editor/commands/command_group.h"
#include "editor/dialogs/preferences_model.h"

namespace glim::editor {

class GridCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The navigation bar's side as built.
    bool navBarTop = false;
    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::Nothing}; }
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

private:
    bool Preferences(int commandId);
    bool ToggleSnap(int commandId);
    bool SetGrid(int commandId);
    static const CommandBinding<GridCommands> kCommands[];
};

// The spacing a grid command stands for (0 for No Grid); -1 for other ids.
int GridSizeOfCommand(int commandId);

}  // namespace glim::editor
