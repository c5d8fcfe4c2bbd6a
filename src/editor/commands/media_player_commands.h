#pragma once
// The media player's property rows: each row of the properties panel posts
// one command, and the command gives the new value to every selected player
// of the current key frame (the value lives on the player, so it holds in
// every frame that shows it). A typed number comes with its command. The
// colours, the play list and the skin are chosen in dialogs.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "editor/commands/command_group.h"
#include "geom/geom_types.h"

namespace glim {
class CShapeMediaPlayer;
}

namespace glim::editor {

class MediaPlayerDialogs;

// Display background, component background, control base, controls 1 to 3.
using PlayerColourSet = std::array<ColorRef, 6>;

// A typed number: leading blanks, an optional sign, digits; anything after the digits is
// ignored and no digits give 0. The value is clamped to 0 .. `limit`.
int ParseTypedCount(const std::string& text, int limit);

class MediaPlayerCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's colour, play list and skin dialogs; without them those rows change nothing.
    MediaPlayerDialogs* dialogs = nullptr;

    std::vector<int> Ids() const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::KeyFrame}; }
    bool Execute(int commandId) override;

private:
    // One row of the panel: its id (or run of choices), the member that runs it and the player's
    // value it sets.
    struct Row;
    static const Row kRows[];
    bool SetChoice(const Row& row, int commandId);
    bool SetTyped(const Row& row, int commandId);
    bool EditPlayList(const Row& row, int commandId);
    bool ChooseSkin(const Row& row, int commandId);
    bool ChooseColours(const Row& row, int commandId);
    // Refreshes the window after the play list or the skin.
    void AfterPlayerDialog();
};

}  // namespace glim::editor
