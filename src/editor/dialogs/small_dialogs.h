#pragma once
// The rules of the small dialogs that editing commands open: the typed point position, the
// empty button state question and the member tree of "Select Which Shape". The window's
// dialogs show these; the commands apply the answers.

#include <optional>
#include <string>
#include <vector>

namespace glim {
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

// ---- Set Point Position

// The range a point's typed position is held to.
inline constexpr float kPointPositionMin = -500.0f;
inline constexpr float kPointPositionMax = 1200.0f;

// A typed coordinate of the "New" group: a number within -500 .. 1200, or the standard refusal
// ("Please enter a number." / "Please enter a number between -500 and 1200.").
std::optional<float> ParsePointCoordinate(const std::string& text, std::string& refusal);
// A coordinate as the boxes show it: six significant digits ("12.5", "-0.333333").
std::string FormatPointCoordinate(float value);

// ---- the empty Over or Down state of a button

inline constexpr const char* kEmptyButtonStateHelpTopic = "Context Help\\nooverdown.htm";

// The four choices in the order the dialog keeps its results.
enum class FillStateChoice { DrawIt, CopyUp, CopyOver, CopyDown };

struct EmptyButtonStateQuestion {
    std::string caption;  // "No Over Button State" / "No Down Button State"
    bool copyOverAllowed = false;
    bool copyDownAllowed = false;
};
// The question for entering state 1 (Over) or 2 (Down) whose key frame is empty; the other
// state (Down for Over, Over for Down) may be copied only when it holds shapes.
EmptyButtonStateQuestion AskEmptyButtonState(int state, bool otherHasShapes);
// The command's answer for the choice checked at OK: 0 copy the Up state, 1 draw it, 2 copy the
// other state. A copy of a state that may not be copied (or of the state itself) draws it.
int EmptyButtonStateAnswer(int state, bool otherHasShapes, FillStateChoice checked);

// ---- Select Which Shape

// A row of the tree: the group itself at depth 0, then its members, the highest first, each
// followed by its own members one level deeper.
struct GroupMemberRow {
    int depth = 0;
    std::string name;
    ShapeByFrame* state = nullptr;
};
std::vector<GroupMemberRow> GroupMemberRows(ShapeByFrame& group);
// The user picked `chosen` in the tree of `given`: a member other than the group itself takes
// the selection from it. True when the selection changed.
bool PickGroupMember(ShapeByFrame& given, ShapeByFrame* chosen);

}  // namespace glim::editor
