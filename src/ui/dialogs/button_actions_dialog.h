#pragma once
// The windows of a button's actions and sounds: the "Button Actions" dialog, the "Button Sound"
// dialog of its Up sound, and the "Button Actions and Sounds" dialog with its Actions, Over Sound
// and Down Sound pages. They show and forward to the core's models (editor/dialogs/button_actions,
// editor/score/button_sound), which change the button; none has an OK or Cancel button, and
// closing a sound dialog by any way keeps its choice.

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

#include "editor/dialogs/button_actions.h"
#include "editor/dialogs/button_sound.h"
#include "ui/dialogs/sound_controls.h"

class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;

namespace glim::platform {
class AppProfile;
}
namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

// The action list with its add, edit, delete, up, down and help buttons.
class ButtonActionsPanel : public QWidget {
    Q_OBJECT
public:
    ButtonActionsPanel(editor::ButtonActionList& list, int skillLevel, QWidget* parent = nullptr);
    // The list goes before the panel: nothing the list widget signals while it is torn down
    // reaches it.
    ~ButtonActionsPanel() override;

    // The add menu as the add button shows it (items enabled by the list's rules).
    QMenu* BuildAddMenu();
    // Refills the lines and the buttons' states from the list.
    void Refill();

    QListWidget* lines = nullptr;
    QPushButton* add = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    QPushButton* help = nullptr;

private:
    void Run(int command);
    void UpdateStates();

    editor::ButtonActionList& m_List;
    int m_nSkillLevel;
    bool m_bFilling = false;
};

// The controls of one sound slot; the pages show a help button too.
class ButtonSoundPanel : public QWidget {
    Q_OBJECT
public:
    ButtonSoundPanel(editor::score::ButtonSoundModel& model, bool helpButton, QWidget* parent = nullptr);

    void ShowFields();

    SoundSlotControls controls;

private:
    editor::score::ButtonSoundModel& m_Model;
    bool m_bFilling = false;
};

// "Button Actions": edits the button's actions in place.
class ButtonActionsDialog : public QDialog {
    Q_OBJECT
public:
    // `profile` (may be null) keeps the script editor's Find and Replace values.
    ButtonActionsDialog(editor::EditorContext& frame, CShapeParent& button, QWidget* parent = nullptr,
                        platform::AppProfile* profile = nullptr);
    editor::ButtonActionList& List() { return m_List; }
    ButtonActionsPanel* panel = nullptr;

private:
    editor::ButtonActionList m_List;
};

// "Button Sound": the Up sound; the opener stores `Model()` into the button when it ends.
class ButtonSoundDialog : public QDialog {
    Q_OBJECT
public:
    ButtonSoundDialog(editor::EditorContext& frame, const CShapeParent& button, QWidget* parent = nullptr);
    editor::score::ButtonSoundModel& Model() { return m_Model; }
    ButtonSoundPanel* panel = nullptr;

private:
    editor::score::ButtonSoundModel m_Model;
};

// "Button Actions and Sounds": closing by any way stores the sound pages into the button.
class ButtonActionsSoundsDialog : public QDialog {
    Q_OBJECT
public:
    ButtonActionsSoundsDialog(editor::EditorContext& frame, CShapeParent& button, QWidget* parent = nullptr,
                              platform::AppProfile* profile = nullptr);
    editor::ButtonEventsModel& Model() { return m_Model; }
    // Whether a page changed something; known once the dialog has ended.
    bool Result() const { return m_bResult; }
    void done(int result) override;

    QTabWidget* pages = nullptr;
    ButtonActionsPanel* actions = nullptr;
    ButtonSoundPanel* overSound = nullptr;
    ButtonSoundPanel* downSound = nullptr;

private:
    editor::ButtonEventsModel m_Model;
    bool m_bResult = false;
    bool m_bClosed = false;
};

// Binds the window's button dialogs to the controller's commands (null parent: unbinds them).
void InstallButtonDialogs(editor::EditorContext& frame, QWidget* parent,
                          std::function<platform::AppProfile*()> profile = nullptr);

}  // namespace glim::ui
