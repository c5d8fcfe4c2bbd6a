#pragma once
// The commands of the Score/Timeline's pages: the frame-column menu every page shares, the
// selection page's row commands (rename, copy to the next frame, shift, delete in all frames,
// depth, symbol library), the effects page's dialog commands and the actions and sounds page's
// "+ event" commands. The dialogs are the window's hooks (ScoreHooks).

#include "editor/dialogs/event_actions.h"

#include <memory>
#include <string>
#include <vector>

namespace glim {
class CAction;
}

namespace glim::editor::score {

class ScoreWindow;

// The page of the help that explains a page of the score; null for an unknown page.
const char* PageHelpTopic(int pageId);

// The main-window command a frame-column menu command posts; 0 for none.
int FrameColumnCommand(int pageCommand);

// Messages of the page commands.
inline constexpr const char* kMsgGroupShiftRefused = "Not yet working for group items.";
inline constexpr const char* kMsgFirstFrameShiftRefused = "A shape in the movie's first frame cannot be shifted left.";
inline constexpr const char* kMsgDeleteInAllFrames =
    "Are you sure you want to delete the selected object in all frames?";
inline constexpr const char* kMsgSelectShapeFirst = "First select a shape from the list to the right.";
inline constexpr const char* kMsgSingleShapeOnly =
    "Effects can be viewed or edited for a single selected shape. Reduce the selections to one.";
inline constexpr const char* kMsgNoMotionScript =
    "At this time, motion scripts cannot be applied to buttons, interface components, dynamic text, swf objects, "
    "or groups of shapes.";
inline constexpr const char* kMsgNo3dForKind =
    "At this time, 3D effects can only be applied to text and shapes with points.";
inline constexpr const char* kMsgNo3dForFill =
    "A 3D effect cannot be applied to a shape with an image or gradient fill.";

// Runs a page command of the page shown (or a frame-column command); false when the page does not
// handle it. Frame-column commands are posted to the main window; the help shows the page's topic,
// with or without a document.
bool RunPageCommand(ScoreWindow& window, int pageId, int command);
bool IsPageCommandEnabled(ScoreWindow& window, int pageId, int command);

// The selection page's shifts: every state of each selected shape one key frame later (earlier).
// Each touched key frame gets an undo state of one group, so the shift is undone in one step.
void ShiftSelectedShapes(ScoreWindow& window, bool right);
void DeleteSelectedInAllFrames(ScoreWindow& window);
void RenameSelectedShape(ScoreWindow& window);
// The effects page: the checks before a dialog and the add button (its menu is shown when true).
bool RunEffectDialog(ScoreWindow& window, int command);
bool PrepareAddEffect(ScoreWindow& window);
// The actions page's "+ event": the action is edited first; a cancelled edit adds nothing.
bool AddFrameAction(ScoreWindow& window, std::unique_ptr<CAction> action);

// The effects page's add menu: "3D..." only at Advanced (and 773).
std::vector<ScoreMenuItem> AddEffectMenu(int skillLevel);
// The menus of the selection page's shift button and of the length buttons.
std::vector<ScoreMenuItem> ShiftMenu();
std::vector<ScoreMenuItem> LengthMenu();
// The frame-column menu of the pages' rulers.
std::vector<ScoreMenuItem> FrameColumnMenu();

}  // namespace glim::editor::score
