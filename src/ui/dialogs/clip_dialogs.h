#pragma once
// The windows of a movie clip's property rows and of naming: "Movie Clip Actions", "Movie Clip
// Parameters", "Documentation", "Description of Symbol" and "Rename". What they decide is the
// models' (editor/dialogs/clip_dialogs.h); InstallClipDialogs hands them to the window's commands.

#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "editor/dialogs/clip_dialogs.h"
#include "ui/dialogs/resizable_dialog.h"
#include "ui/mainframe/pane_keys.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace glim {
class CFunDoc;
class CShapeParent;
namespace app {
class CFunApp;
}
namespace platform {
class AppProfile;
}
namespace editor {
class EditorContext;
}
}  // namespace glim

namespace glim::ui {

class ParameterListView;

// The clip's actions: the list and its five buttons; every change is made at once, and the window
// closes with its close box or Escape.
class MovieClipActionsDialog : public QDialog {
    Q_OBJECT
public:
    MovieClipActionsDialog(editor::ClipActionsModel& model, QWidget* parent = nullptr);

    // The add button's pop-up ("Action Script..."), shown at its lower-left corner.
    QMenu* addMenu = nullptr;
    QListWidget* list = nullptr;
    QPushButton* add = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;

private:
    // After a button's change: the list again.
    void Run(bool changed);
    void Refill();

    editor::ClipActionsModel& m_Model;
    bool m_bFilling = false;
};

// The clip's parameters: the list with values edited in place, the description of the selected
// one, the buttons and the lock. OK keeps all (and the lock); the caller puts back the list on
// Cancel.
class MovieClipParametersDialog : public QDialog {
    Q_OBJECT
public:
    MovieClipParametersDialog(editor::ClipParametersModel& model,
                              editor::ClipParametersModel::ChooseColourFn chooseColour, int fontPoints = 8,
                              QWidget* parent = nullptr);

    void accept() override;

    QMenu* addMenu = nullptr;
    ParameterListView* list = nullptr;
    QPlainTextEdit* description = nullptr;
    QPushButton* add = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    QPushButton* lock = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

protected:
    // The list's keys go to the main window's key map first.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // After a button's change: the rows again, then the controls.
    void Changed(bool changed);
    void ShowControls();

    editor::ClipParametersModel& m_Model;
    editor::ClipParametersModel::ChooseColourFn m_ChooseColour;
    PaneKeyMapper m_ListKeys;
};

// The clip's documentation, in a window the user can size. Enter ends it with OK; Ctrl+Enter
// breaks the line.
class DocumentationDialog : public ResizableDialog {
    Q_OBJECT
public:
    // The text is shown in the system's message font face at the script editor's size and weight
    // ("nScriptFontSize", "nScriptFontWeight"). That is the rule of systems without double-byte
    // code pages, which this one is: the dialog's own font is never kept for the text.
    DocumentationDialog(const std::string& start, const app::CFunApp& app, platform::AppProfile* profile,
                        QWidget* parent = nullptr);

    // The text with its lines joined by CR LF, as documents keep it.
    std::string Text() const;

    QPlainTextEdit* text = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A one-line name or text under a caption, OK and Cancel: "Description of Symbol" (a symbol's
// name in the Symbol Library), "Rename Scene", "Add Scene" and the base of the shape's Rename.
class NameDialog : public QDialog {
    Q_OBJECT
public:
    // `limit` characters at most (0: no limit).
    NameDialog(const char* caption, const std::string& start, int limit = 0, QWidget* parent = nullptr);
    std::string Text() const;

    QLineEdit* name = nullptr;
};

// Runs a name dialog: the text entered, nothing on Cancel.
std::optional<std::string> AskName(const char* caption, const std::string& text, QWidget* parent);
// "Description of Symbol".
std::optional<std::string> AskSymbolDescription(const std::string& text, QWidget* parent);

// A shape's name; OK renames the shape (an unsuitable instance name is refused with a message and
// the dialog still ends).
class RenameShapeDialog : public NameDialog {
    Q_OBJECT
public:
    RenameShapeDialog(CShapeParent& shape, CFunDoc& doc, QWidget* parent = nullptr);

    void accept() override;
    // Whether OK changed the shape's name.
    bool Renamed() const { return m_bRenamed; }

private:
    CShapeParent& m_Shape;
    CFunDoc& m_Doc;
    bool m_bRenamed = false;
};

// Binds these dialogs, opened over `window`, to the commands (null unbinds them).
void InstallClipDialogs(editor::EditorContext& frame, QWidget* window,
                        std::function<platform::AppProfile*()> profile = nullptr);

}  // namespace glim::ui
