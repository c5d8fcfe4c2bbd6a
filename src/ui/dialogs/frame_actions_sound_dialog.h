#pragma once
// The "Frame Actions and Sound" window of a key frame: an "Actions" page over FrameActionsPage
// (the list, the add menu, edit, delete, up, down and help) and a "Sound" page, the Sound dialog
// on the same key frame. Every change goes to the key frame at once; the window has only its
// close box, and `Changed()` tells the opener afterwards whether either page changed the frame.

#include <functional>

#include <QDialog>

#include "editor/dialogs/frame_actions_dialog.h"

class QListWidget;
class QMenu;
class QTabWidget;
class QToolButton;

namespace glim {
class Action;
class CKeyFrame;
}  // namespace glim

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

class SoundDialog;

class FrameActionsSoundDialog : public QDialog {
    Q_OBJECT
public:
    // `script`: opened by "Edit Frame Action Script...", which starts the script editor a moment
    // after the window shows. `editAction` runs an action's edit dialog.
    FrameActionsSoundDialog(editor::EditorContext& frame, CKeyFrame& keyFrame, bool script,
                            std::function<bool(Action& action, bool isNew)> editAction, QWidget* parent = nullptr);

    editor::FrameActionsPage& Actions() { return m_Actions; }
    bool Changed() const;

    QTabWidget* tabs = nullptr;
    QListWidget* list = nullptr;
    QToolButton* add = nullptr;
    QToolButton* edit = nullptr;
    QToolButton* remove = nullptr;
    QToolButton* up = nullptr;
    QToolButton* down = nullptr;
    QToolButton* help = nullptr;
    SoundDialog* sound = nullptr;

    // The add menu ("AddActionMenu"), its items enabled as the page says; an item adds its action.
    QMenu* BuildAddMenu();
    // Shows the page's lines, selection and button states again.
    void ShowLines();
    // Runs a page command and shows the result.
    void RunCommand(int command);
    // Opened for a script: what the page does once shown (a new script, or the first script
    // edited); the window runs it kScriptStartDelayMs after opening. Only the first call starts
    // anything (the delayed start may come while an editor started earlier is still open).
    void StartScript();

private:
    editor::FrameActionsPage m_Actions;
    bool m_bFilling = false;
    // The script editor was started for the opening: the delayed start does not start a second one.
    bool m_bScriptStarted = false;
};

// Opens the window modally; true when it changed the key frame.
bool RunFrameActionsSoundDialog(editor::EditorContext& frame, CKeyFrame& keyFrame, bool script,
                                std::function<bool(Action& action, bool isNew)> editAction, QWidget* parent);

}  // namespace glim::ui
