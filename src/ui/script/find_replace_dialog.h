#pragma once
// The text views' "Find" and "Replace" dialogs: the controls over the dialog
// models of editor/text, which search and replace through the view.

#include <QDialog>

#include <functional>

#include "editor/text/find_replace_dialogs.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace glim::editor {
class CCrystalEditControl;
class CCrystalEditView;
}  // namespace glim::editor
namespace glim::platform {
class AppProfile;
}

namespace glim::ui {

class TextFindDialog : public QDialog {
    Q_OBJECT
public:
    // The model is filled by the caller before exec() and read back afterwards.
    explicit TextFindDialog(editor::CTextFindDlg& model, QWidget* parent = nullptr);

    QLineEdit* findText = nullptr;    // 28605
    QCheckBox* wholeWord = nullptr;   // 28603
    QCheckBox* matchCase = nullptr;   // 28604
    QRadioButton* up = nullptr;       // 28611
    QRadioButton* down = nullptr;     // 28612
    QPushButton* findNext = nullptr;  // 1
    QPushButton* cancel = nullptr;    // 2

    // Copies the controls into the model.
    void TakeValues();

private:
    void UpdateButtons();

    editor::CTextFindDlg& m_Model;
};

class TextReplaceDialog : public QDialog {
    Q_OBJECT
public:
    explicit TextReplaceDialog(editor::CTextReplaceDlg& model, QWidget* parent = nullptr);

    QLineEdit* findText = nullptr;      // 28605
    QLineEdit* replaceText = nullptr;   // 28609
    QCheckBox* wholeWord = nullptr;     // 28603
    QCheckBox* matchCase = nullptr;     // 28604
    QRadioButton* selection = nullptr;  // 28613
    QRadioButton* wholeFile = nullptr;  // 28614
    QPushButton* findNext = nullptr;    // 28610
    QPushButton* replace = nullptr;     // 28607
    QPushButton* replaceAll = nullptr;  // 28608
    QPushButton* cancel = nullptr;      // 2

    // Copies the controls into the model.
    void TakeValues();

private:
    void UpdateButtons();

    editor::CTextReplaceDlg& m_Model;
};

// The view's Find command: the dialog starts from the view's last search (else the profile) and
// the caret, keeps the selection shown while it runs, and its values become the last search.
// True when it found the text (and closed with Find Next).
bool RunTextFindDialog(editor::CCrystalEditView& view, platform::AppProfile* profile, QWidget* parent);
// Gives the control its Find and Replace dialogs, modal over `parent` (the dialog that owns the
// control), their values kept in `profile`; `afterDialog`, when given, runs once each has closed.
void InstallTextDialogs(editor::CCrystalEditControl& control, platform::AppProfile* profile, QWidget* parent,
                        std::function<void()> afterDialog = {});

}  // namespace glim::ui
