#pragma once
// The "Frame Actions and Sound" dialog without a window: its "Actions" page lists a key frame's
// actions and adds, edits, deletes and reorders them; its "Sound" page is the Sound dialog's model
// on the same key frame. Every change goes to the key frame at once (the dialog has no Cancel);
// the opener only learns whether anything changed.
//
//   FrameActionsPage page(controller, keyFrame);
//   page.editAction = [&](Action& a, bool isNew) { return EditAction(a, isNew, editor); };
//   page.AddFromMenu(32955);  // Stop Movie

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/dialogs/event_actions.h"

namespace glim {
class Action;
class CAction;
class CFunDoc;
class CKeyFrame;
}  // namespace glim

namespace glim::editor {

class EditorContext;

inline constexpr const char* kFrameActionsSoundCaption = "Frame Actions and Sound";
inline constexpr const char* kFrameActionsHelpTopic = "Context Help/btnactions.htm";

// The page's buttons.
namespace frame_actions_cmd {
inline constexpr int kAdd = 1237;
inline constexpr int kEdit = 1240;
inline constexpr int kDelete = 1236;
inline constexpr int kUp = 1238;
inline constexpr int kDown = 1239;
inline constexpr int kHelp = 1674;
inline constexpr int kActionScript = 587;
inline constexpr int kSetDynamicText = 33064;
inline constexpr int kLoadDynamicText = 33068;
}  // namespace frame_actions_cmd

// The tool tips of add, edit, delete, up, down and help.
inline constexpr const char* kFrameActionTips[6] = {"Add Action",     "Edit Action",      "Delete Action",
                                                    "Move Action Up", "Move Action Down", "Help"};

// How long after opening for a script the page starts the script editor.
inline constexpr int kScriptStartDelayMs = 500;

class FrameActionsPage {
public:
    // `autoScript`: opened by "Edit Frame Action Script...".
    FrameActionsPage(EditorContext& frame, CKeyFrame& keyFrame, bool autoScript = false);

    CKeyFrame& KeyFrame() const { return m_KeyFrame; }
    bool AutoScript() const { return m_bAutoScript; }
    // One line per action, in the key frame's order.
    std::vector<std::string> Lines() const;
    int Selected() const { return m_nSelected; }
    void Select(int index);
    // Set by every add, edit, delete or move that changed the key frame.
    bool Changed() const { return m_bChanged; }

    bool CanEdit() const;
    bool CanDelete() const { return m_nSelected >= 0 && Count() > 0; }
    bool CanMoveUp() const { return m_nSelected > 0 && Count() > 0; }
    bool CanMoveDown() const { return m_nSelected >= 0 && m_nSelected < Count() - 1; }

    // The add menu for the application's skill level, and whether an item of it is enabled (the
    // dynamic text actions need a dynamic text field in the movie).
    std::vector<score::ScoreMenuItem> AddMenu() const;
    bool IsMenuItemEnabled(int command) const;
    // An add menu item: its new action is edited first and kept only when the edit is not
    // cancelled; true when it was added.
    bool AddFromMenu(int command);
    bool Add(std::unique_ptr<CAction> action);
    // The selected action (a double click: the one at `row`); true when it changed.
    bool Edit();
    bool EditAt(int row);
    bool Delete();
    bool MoveUp();
    bool MoveDown();
    void ShowHelp();

    // Opened for a script, once the page has been shown a moment: with no actions, adds a new
    // script action (587); otherwise selects the first script action and edits it (1240). Answers
    // the command to run, 0 when no action is a script.
    int ScriptStartCommand();
    // Runs a page command (the buttons and the add menu).
    bool RunCommand(int command);

    // Edits an action in its dialog (`isNew` for a new one); true when it is to be kept or changed.
    std::function<bool(Action& action, bool isNew)> editAction;

private:
    int Count() const;
    CFunDoc* Doc() const;
    int Clamped() const;
    void AfterChange(bool refreshScore);
    bool Move(int by);

    EditorContext& m_Frame;
    CKeyFrame& m_KeyFrame;
    bool m_bAutoScript;
    int m_nSelected = -1;
    bool m_bChanged = false;
};

// The first-frame warning: shown once when `keyFrame` is the movie's first key frame and holds a
// Stop Movie action.
void WarnOfStopInFirstFrame(const CFunDoc& doc, const CKeyFrame& keyFrame);

}  // namespace glim::editor
