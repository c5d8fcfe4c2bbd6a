#pragma once
// The "Action Script Editor": a script action's text in the colouring editor
// control, tool buttons to check the syntax, print, save to and append from
// text files, insert dictionary entries, open the link names, help, clipboard,
// undo, redo, find and replace, the caret's line and column, and OK that
// compiles once more. The compiler is the one of where the action's script
// runs (frame, button or clip); what the buttons do with the text is decided in
// editor/text/script_editor.h and actions/action_edit.h.
//
//   ActionScriptEditorDialog box(action, action.GetText(), doc, parent);
//   if (box.exec() == QDialog::Accepted) { box.ScriptText(); box.Errors(); }

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "ui/dialogs/resizable_dialog.h"

class QLineEdit;
class QPrinter;
class QPushButton;
class QAbstractButton;

namespace glim {
class Action;
class CFunDoc;
namespace script {
struct AsTreeItem;
}
}  // namespace glim

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {
class CCrystalTextBuffer;
class CCrystalEditView;
}  // namespace glim::editor

namespace glim::ui {

class TextViewWidget;

class ActionScriptEditorDialog : public ResizableDialog {
    Q_OBJECT
public:
    // `doc` (may be null) gives the link names, the script font settings and the program folder;
    // `profile` (may be null) keeps the Find and Replace values.
    ActionScriptEditorDialog(const Action& action, const std::string& script, CFunDoc* doc = nullptr,
                             QWidget* parent = nullptr, platform::AppProfile* profile = nullptr);
    ~ActionScriptEditorDialog() override;

    // The script text: as given, then the whole text after Check Syntax, OK or a save.
    const std::string& ScriptText() const { return m_strScript; }
    // The last OK's compile found an error.
    bool Errors() const { return m_bErrors; }

    // OK: compiles; with an error asks whether to keep the editor open.
    void accept() override;

    // The buttons' handlers.
    void CheckSyntax();
    void SaveToFile();
    void AppendFile();
    void PrintScript();
    // Prints to a printer already set up (the print button's dialog gives it); the pages printed.
    int PrintTo(QPrinter& printer);
    void ShowDictionary();
    void ShowHelpMenu();
    void ShowTrees();
    // Enables the buttons and fills the status box from the editor, as the idle update does.
    void UpdateControls();

    // The tool buttons, flat hover buttons, by their names ("test", "dict", "links", "Cut", ...),
    // null for another.
    QAbstractButton* Button(const char* name) const;
    // The editor control over the dialog's own buffer.
    TextViewWidget* editor = nullptr;
    editor::CCrystalEditView& Control();
    editor::CCrystalTextBuffer& Buffer();
    QLineEdit* status = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* tree = nullptr;

    // Where the dialog leads; each has a default that opens the window itself.
    std::function<void()> onLinkNames;
    std::function<void(const std::string& topic)> onHelp;
    std::function<void()> onSyntaxAssistance;
    std::function<void(const std::array<script::AsTreeItem, 2>& trees)> onScriptTrees;
    // The dictionary menu at a screen position: the text of the chosen entry, empty when dismissed.
    std::function<std::string(const QPoint& at)> onDictionary;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pane;
    void Build();
    void ApplyScriptFont();
    void RunEditorCommand(int id, bool refocus);
    // Inserts at the caret as one undo step and puts the caret after the insertion.
    void InsertAtCursor(const std::string& text);
    std::string WholeText() const;

    const Action& m_action;
    CFunDoc* m_pDoc;
    std::string m_strScript;
    bool m_bErrors = false;
    std::array<QAbstractButton*, 15> m_buttons{};
    std::unique_ptr<Pane> m_pPane;
};

}  // namespace glim::ui
