#pragma once
// The dialogs of the media player's property rows: its colours, play list and skin.
// The main window implements every function; a test gives a fake.

#include <optional>
#include <string>

#include "editor/commands/media_player_commands.h"

namespace glim {
class CShapeMediaPlayer;
}

namespace glim::editor {

class MediaPlayerDialogs {
public:
    virtual ~MediaPlayerDialogs() = default;

    // "Media Player Color Options": the colours chosen from the player's; nothing on Cancel.
    virtual std::optional<PlayerColourSet> ChooseColours(const PlayerColourSet& start) = 0;
    // "Play List": edits the player's entries in place.
    virtual void PlayList(CShapeMediaPlayer& player) = 0;
    // "Media Player Skins": the skin chosen; nothing on Cancel.
    virtual std::optional<std::string> ChooseSkin(CShapeMediaPlayer& player) = 0;
};

}  // namespace glim::editor
