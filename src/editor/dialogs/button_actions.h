#pragma once
// A button's actions without a window: the "Button Actions" dialog and its twin, the Actions page
// of the button's "Button Actions and Sounds" dialog (whose Over Sound and Down Sound pages are
// ButtonSoundModel). The list shows one line per action of the button, in the button's order;
// add, edit, delete and the moves change the button at once and mark the document modified, so
// neither host has an OK or Cancel step and nothing makes an undo state. The window shows
// `Lines()`, asks `IsEnabled` for its buttons and menu items and forwards their commands to
// `Run`.
//
//   ButtonActionList list(frame, button, ButtonActionList::Host::Dialog);
//   list.editAction = ...;           // the edit dialogs of the actions
//   list.Run(kButtonActionAddStopMovie);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/action_edit.h"
#include "editor/dialogs/button_sound.h"

namespace glim {
class CFunDoc;
class CShapeParent;
}  // namespace glim

namespace glim::editor {

class EditorContext;

inline constexpr const char* kButtonActionsCaption = "Button Actions";
inline constexpr const char* kButtonActionsPageTitle = "Actions";
inline constexpr const char* kButtonActionsSoundsCaption = "Button Actions and Sounds";
inline constexpr const char* kButtonActionsHelpTopic = "Context Help\\btnactions.htm";

// The controls of the list and their commands.
namespace button_actions_cmd {
inline constexpr int kList = 1235;
inline constexpr int kDelete = 1236;
inline constexpr int kAdd = 1237;
inline constexpr int kUp = 1238;
inline constexpr int kDown = 1239;
inline constexpr int kEdit = 1240;
inline constexpr int kHelp = 1674;
// Items of the add menu.
inline constexpr int kScript = 587;
inline constexpr int kStopMovie = 32955;
inline constexpr int kSetDynamicText = 33064;
inline constexpr int kLoadDynamicText = 33068;
inline constexpr int kSendFormData = 33065;
inline constexpr int kClickTag = 33244;
}  // namespace button_actions_cmd

// The tips of the six buttons: add, edit, delete, up, down, help.
inline constexpr const char* kButtonActionTips[6] = {"Add Action",     "Edit Action",      "Delete Action",
                                                     "Move Action Up", "Move Action Down", "Help"};

// One item of the add menu: a command and its text, a separator (id 0), or an item of the
// sub-menu named `subMenu`.
struct ButtonActionMenuItem {
    int id;
    const char* text;
    const char* subMenu = nullptr;
};
// The add menu of a skill level: every action at the advanced levels (33096, 773), the seven
// basic ones at the others.
std::vector<ButtonActionMenuItem> ButtonActionAddMenu(int skillLevel);
// The action an add-menu command makes, in its default state; null for other ids.
std::unique_ptr<Action> MakeButtonAction(int command);

// The dynamic text fields of a movie, as the Set Dynamic Text dialog offers them: sorted by name,
// each with the variable of the last field of that name.
std::vector<TextObjectChoice> DynamicTextObjects(const CFunDoc& doc);

class ButtonActionList {
public:
    // The dialog refreshes the score after an add, edit or delete; the page instead sets its
    // changed flag, after every move too.
    enum class Host { Dialog, Page };

    // The first action is selected when there is one.
    ButtonActionList(EditorContext& frame, CShapeParent& button, Host host);

    CShapeParent& Button() const { return m_Button; }
    // The description of each action, in the button's order.
    std::vector<std::string> Lines() const;
    // The selected line, -1 for none.
    int Selection() const { return m_nSelection; }
    // The list's selection changed (-1: none).
    void Select(int line);
    // Set by every add, edit, delete and move (the page's changed flag).
    bool Changed() const { return m_bChanged; }

    // The buttons' and the add menu items' states.
    bool IsEnabled(int command) const;
    // A button's or an add menu item's command; true when the button changed. kAdd only asks
    // the window to show the add menu (`showAddMenu`).
    bool Run(int command);
    // A double click on a line: selects it and edits its action, whatever the edit button's state.
    bool DoubleClick(int line);

    // An action's edit dialog: true when the user accepted it and something changed (always on
    // accepting for a new action). The Set Dynamic Text dialog offers `textObjects`.
    std::function<bool(Action& action, bool isNew, const std::vector<TextObjectChoice>& textObjects)> editAction;
    std::function<void()> showAddMenu;

private:
    CFunDoc* Doc() const;
    int Count() const;
    bool Add(std::unique_ptr<Action> action);
    bool EditSelected();
    bool DeleteSelected();
    bool Move(int step);
    // After a change: the document is modified and the change noted; the dialog also refreshes
    // the score (not after a move).
    void AfterChange(bool refreshScore);

    EditorContext& m_Frame;
    CShapeParent& m_Button;
    Host m_Host;
    int m_nSelection = -1;
    bool m_bChanged = false;
};

// The "Button Actions and Sounds" dialog without a window: the Actions page and the Over Sound
// and Down Sound pages of one button. The sound pages keep their choices until Close.
class ButtonEventsModel {
public:
    ButtonEventsModel(EditorContext& frame, CShapeParent& button);

    ButtonActionList& Actions() { return m_Actions; }
    score::ButtonSoundModel& OverSound() { return m_Over; }
    score::ButtonSoundModel& DownSound() { return m_Down; }

    // Closing, by any way: the sound pages' sounds and loop counts go into the button's Over and
    // Down slots. True when any page changed something.
    bool Close();

private:
    CShapeParent& m_Button;
    ButtonActionList m_Actions;
    score::ButtonSoundModel m_Over;
    score::ButtonSoundModel m_Down;
};

}  // namespace glim::editor
