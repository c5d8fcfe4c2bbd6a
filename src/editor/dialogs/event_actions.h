#pragma once
// The ids of the Score/Timeline pages' commands, and the "+ event" commands of the actions and
// sounds page, which the actions dialogs offer too: their menu and the action each makes.

#include <memory>
#include <vector>

namespace glim {
class CAction;
}

namespace glim::editor::score {

// Page command ids.
namespace page_cmd {
inline constexpr int kRenameShape = 33101;
inline constexpr int kCopyToNextFrame = 33159;
inline constexpr int kCloneButton = 1630;
inline constexpr int kShiftRight = 33060;
inline constexpr int kShiftLeft = 33061;
inline constexpr int kDeleteInAllFrames = 33240;
inline constexpr int kMoveUp = 33199;
inline constexpr int kMoveDown = 33198;
inline constexpr int kAddToLibrary = 33206;
inline constexpr int kRenameFrame = 33182;
inline constexpr int kMotionScript = 33126;
inline constexpr int k3d = 33234;
inline constexpr int kFadeSize = 734;
inline constexpr int kSpinRotate = 735;
inline constexpr int kStartSound = 1150;
inline constexpr int kEditMark = 33179;
inline constexpr int kDeleteMark = 33180;
inline constexpr int kShiftMarkRight = 33188;
inline constexpr int kShiftMarkLeft = 33189;
inline constexpr int kContextHelp = 1674;
}  // namespace page_cmd

// Advanced (and 773): the levels that show every action and effect.
bool IsAdvancedLevel(int level);

// One item of a page button's menu: a command id and its label, or a separator (id 0).
struct ScoreMenuItem {
    int id;
    const char* text;
};
// The "+ event" menu of a skill level: every action at Advanced (and 773), the seven plain ones
// otherwise.
std::vector<ScoreMenuItem> EventMenu(int skillLevel);
// The action class a "+ event" command makes; null for other ids.
std::unique_ptr<CAction> MakeEventAction(int command);

inline constexpr const char* kMsgStopInFirstFrame =
    "It is unreliable to put a stop movie action in the first frame. The Flash player may skip over this action.";

}  // namespace glim::editor::score
