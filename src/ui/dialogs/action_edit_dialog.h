#pragma once
// The edit dialogs of actions: one dialog that shows the fields of the
// action's kind (mouse events, target, URL and window, level, dynamic text,
// send method, layer, script, go-to values). What the fields mean and what OK
// takes over is decided in the core (actions/action_edit.h); the dialog only
// shows the values and reads them back (Values), which a test drives
// offscreen.

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "actions/action_edit.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace glim {
class CFunDoc;
}

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {
class EditorContext;
class GoToFrameChoices;
}  // namespace glim::editor

namespace glim::ui {

class ActionEditDialog : public QDialog {
    Q_OBJECT
public:
    // `action` is the action edited; `doc` gives the go-to dialog its
    // scenes and key frames.
    ActionEditDialog(const Action& action, const ActionDialogInfo& dialog, const ActionEditValues& values,
                     QWidget* parent = nullptr, CFunDoc* doc = nullptr);
    ~ActionEditDialog() override;

    // OK: a value the dialog refuses is told and the dialog stays open.
    void accept() override;

    // The values as the fields hold them now (those the dialog does not show as given).
    ActionEditValues Values() const;

    // The fields, null when the dialog does not show them.
    std::array<QCheckBox*, kEventCount> events{};
    QLineEdit* target = nullptr;
    QLineEdit* url = nullptr;
    QComboBox* window = nullptr;
    QLineEdit* arguments = nullptr;
    // FS Command's command and arguments, and Javascript's code: wrapped lines, each field held to
    // its limit; Enter is OK (the action stores them on one line).
    QPlainTextEdit* commandLines = nullptr;
    QPlainTextEdit* argumentLines = nullptr;
    QLineEdit* level = nullptr;
    QPlainTextEdit* text = nullptr;
    QComboBox* object = nullptr;
    QComboBox* method = nullptr;
    QRadioButton* top = nullptr;
    QRadioButton* bottom = nullptr;
    // The go-to dialog: key frame, previous or next frame; the scene and key frame to go to,
    // and whether to stop or play there; the chosen key frame's preview.
    QRadioButton* toKeyFrame = nullptr;
    QRadioButton* previous = nullptr;
    QRadioButton* next = nullptr;
    QComboBox* scenes = nullptr;
    QComboBox* keyFrames = nullptr;
    QComboBox* play = nullptr;
    QPushButton* showFrame = nullptr;
    // The help button, shown for dialogs with a help page once `onHelp` is set.
    QPushButton* help = nullptr;
    std::function<void(const std::string& topic)> onHelp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The button's Go To Frame dialog opens a little to the left of where it would stand.
    void showEvent(QShowEvent* event) override;

private:
    void BuildGoTo(QFormLayout* form, const ActionEditValues& values);
    void EnableGoTo();

    const Action& m_action;
    ActionDialogInfo m_dialog;
    ActionEditValues m_values;
    CFunDoc* m_pDoc;
    std::unique_ptr<editor::GoToFrameChoices> m_pChoices;
    bool m_bPlaced = false;
};

// Runs the dialogs modally over a parent window.
class QtActionEditor : public ActionEditor {
public:
    // Script actions open the Action Script Editor; with a document it offers the link names.
    // `profile` (may be null) keeps the script editor's Find and Replace values.
    explicit QtActionEditor(QWidget* parent, CFunDoc* doc = nullptr, platform::AppProfile* profile = nullptr)
        : m_pParent(parent), m_pDoc(doc), m_pProfile(profile) {}
    std::optional<ActionEditValues> Run(const Action& action, const ActionDialogInfo& dialog,
                                        const ActionEditValues& values) override;
    // The help pages of the dialogs that have one.
    std::function<void(const std::string& topic)> showHelp;
    // Shows the help pages through the main window's help hook, as it is when a page is asked for.
    void ShowHelpThrough(editor::EditorContext& frame);

private:
    QWidget* m_pParent;
    CFunDoc* m_pDoc;
    platform::AppProfile* m_pProfile;
};

}  // namespace glim::ui
