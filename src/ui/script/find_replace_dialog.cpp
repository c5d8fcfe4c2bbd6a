/*
 * Puts Qt controls over the find and replace models and connects them to an edit view. A dialog's
 * constructor fills its controls from the model; each button copies them back with TakeValues()
 * and then calls the model, which does the searching. RunTextFindDialog carries the values from
 * the view's last search into a model and back again, while TextSearchWindows lets an edit control
 * open both dialogs itself. The dialogs hold their model by reference, so it must outlive them.
 */
#include "ui/script/find_replace_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

#include "editor/text/script_view.h"

namespace glim::ui {

namespace {

// Returns the same pointer with its own type, so a control can be created, named and stored in its
// member in one expression.
template <class W>
W* Named(W* widget, const char* id) {
    widget->setObjectName(QString::fromLatin1(id));
    return widget;
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// Every button first copies the controls into the model, then acts.
template <class D, class F>
void OnClickTaking(D* dialog, QPushButton* button, F action) {
    // With `dialog` as the context object, Qt drops the connection when the dialog is destroyed,
    // so the captured pointer is not used after that. `action` is copied into the handler.
    QObject::connect(button, &QPushButton::clicked, dialog, [dialog, action] {
        dialog->TakeValues();
        action();
    });
}

}  // namespace

TextFindDialog::TextFindDialog(editor::CTextFindDlg& model, QWidget* parent) : QDialog(parent), m_Model(model) {
    setWindowTitle(QStringLiteral("Find"));
    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("Fi&nd what:"), this);
    findText = Named(new QLineEdit(FromUtf8(model.m_strText), this), "28605");
    label->setBuddy(findText);
    grid->addWidget(label, 0, 0);
    grid->addWidget(findText, 0, 1, 1, 2);

    wholeWord = Named(new QCheckBox(QStringLiteral("Match &whole word only"), this), "28603");
    matchCase = Named(new QCheckBox(QStringLiteral("Match &case"), this), "28604");
    wholeWord->setChecked(model.m_bWholeWord);
    matchCase->setChecked(model.m_bMatchCase);
    auto* checks = new QVBoxLayout;
    checks->addWidget(wholeWord);
    checks->addWidget(matchCase);
    grid->addLayout(checks, 1, 0, 1, 2);

    auto* direction = new QGroupBox(QStringLiteral("Direction"), this);
    up = Named(new QRadioButton(QStringLiteral("&Up"), direction), "28611");
    down = Named(new QRadioButton(QStringLiteral("&Down"), direction), "28612");
    auto* directionLayout = new QHBoxLayout(direction);
    directionLayout->addWidget(up);
    directionLayout->addWidget(down);
    (model.m_nDirection == 0 ? up : down)->setChecked(true);
    grid->addWidget(direction, 1, 2);

    findNext = Named(new QPushButton(QStringLiteral("&Find Next"), this), "1");
    cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), "2");
    findNext->setDefault(true);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(findNext);
    buttons->addWidget(cancel);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 3, 2, 1);

    connect(findText, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    OnClickTaking(this, findNext, [this] {
        // Only kCloseOk closes the dialog as accepted; after another result it stays open with its
        // values, ready for a new try.
        if (m_Model.OnFindNext() == editor::CTextFindDlg::kCloseOk) accept();
    });
    // Cancel goes through the same helper, so text typed before it still ends up in the model.
    OnClickTaking(this, cancel, [this] { reject(); });
    // The field got its text before textChanged was connected, so the first button state has to be
    // set by hand.
    UpdateButtons();
}

void TextFindDialog::TakeValues() {
    m_Model.m_strText = findText->text().toStdString();
    m_Model.m_bWholeWord = wholeWord->isChecked();
    m_Model.m_bMatchCase = matchCase->isChecked();
    // 0 is up and 1 is down, the coding the constructor and RunTextFindDialog use too.
    m_Model.m_nDirection = up->isChecked() ? 0 : 1;
}

// Spaces count as text here: a single blank enables Find Next.
void TextFindDialog::UpdateButtons() { findNext->setEnabled(!findText->text().isEmpty()); }

TextReplaceDialog::TextReplaceDialog(editor::CTextReplaceDlg& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(QStringLiteral("Replace"));
    auto* grid = new QGridLayout(this);
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd what:"), this);
    findText = Named(new QLineEdit(FromUtf8(model.m_strText), this), "28605");
    findLabel->setBuddy(findText);
    auto* replaceLabel = new QLabel(QStringLiteral("Re&place with:"), this);
    replaceText = Named(new QLineEdit(FromUtf8(model.m_sNewText), this), "28609");
    replaceLabel->setBuddy(replaceText);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findText, 0, 1);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(replaceText, 1, 1);

    wholeWord = Named(new QCheckBox(QStringLiteral("Match &whole word only"), this), "28603");
    matchCase = Named(new QCheckBox(QStringLiteral("Match &case"), this), "28604");
    wholeWord->setChecked(model.m_bWholeWord);
    matchCase->setChecked(model.m_bMatchCase);
    grid->addWidget(wholeWord, 2, 0, 1, 2);
    grid->addWidget(matchCase, 3, 0, 1, 2);

    auto* scope = new QGroupBox(QStringLiteral("Replace in"), this);
    selection = Named(new QRadioButton(QStringLiteral("&Selection"), scope), "28613");
    wholeFile = Named(new QRadioButton(QStringLiteral("Wh&ole file"), scope), "28614");
    auto* scopeLayout = new QVBoxLayout(scope);
    scopeLayout->addWidget(selection);
    scopeLayout->addWidget(wholeFile);
    auto* scopeGroup = new QButtonGroup(this);
    scopeGroup->addButton(selection, 0);
    scopeGroup->addButton(wholeFile, 1);
    // A scope other than 0 or 1 checks neither button, and TakeValues() then reports -1.
    if (model.m_nScope == 0) selection->setChecked(true);
    if (model.m_nScope == 1) wholeFile->setChecked(true);
    selection->setEnabled(model.m_bEnableScopeSelection);
    grid->addWidget(scope, 4, 0, 1, 2);

    findNext = Named(new QPushButton(QStringLiteral("&Find Next"), this), "28610");
    replace = Named(new QPushButton(QStringLiteral("&Replace"), this), "28607");
    replaceAll = Named(new QPushButton(QStringLiteral("Replace &All"), this), "28608");
    cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), "2");
    findNext->setDefault(true);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {findNext, replace, replaceAll, cancel}) buttons->addWidget(b);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 5, 1);

    // Has to come before the closing UpdateButtons(), which writes the control values into the
    // model and asks it which buttons to enable.
    m_Model.OnInitDialog();
    connect(findText, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    // Unlike in the Find dialog, the handlers here ignore what the model returns, so finding or
    // replacing does not close the window and can be repeated.
    OnClickTaking(this, findNext, [this] { m_Model.OnFindNext(); });
    OnClickTaking(this, replace, [this] { m_Model.OnReplace(); });
    OnClickTaking(this, replaceAll, [this] { m_Model.OnReplaceAll(); });
    OnClickTaking(this, cancel, [this] { reject(); });
    UpdateButtons();
}

void TextReplaceDialog::TakeValues() {
    m_Model.m_strText = findText->text().toStdString();
    m_Model.m_sNewText = replaceText->text().toStdString();
    m_Model.m_bWholeWord = wholeWord->isChecked();
    m_Model.m_bMatchCase = matchCase->isChecked();
    // Selection checked gives 0, whole file gives 1, neither gives -1.
    m_Model.m_nScope = selection->isChecked() ? 0 : wholeFile->isChecked() ? 1 : -1;
}

void TextReplaceDialog::UpdateButtons() {
    // The Can...() calls below answer from the model, so it must hold the current controls first.
    // As a result, typing in the find field changes the model at once, before a button is pressed.
    TakeValues();
    findNext->setEnabled(m_Model.CanFindNext());
    replace->setEnabled(m_Model.CanReplace());
    replaceAll->setEnabled(m_Model.CanReplaceAll());
}

// Works on a copy of the last search's values. `search` is declared before the model that points
// to it, so it is destroyed after it.
bool RunTextFindDialog(editor::CCrystalEditView& view, platform::AppProfile* profile, QWidget* parent) {
    editor::FindDialogValues values = view.Search().BeginFindDialog(profile);
    editor::EditViewSearch search(view);
    editor::CTextFindDlg model(&search);
    model.m_strText = values.text;
    model.m_bMatchCase = values.matchCase;
    model.m_bWholeWord = values.wholeWord;
    model.m_nDirection = values.up ? 0 : 1;
    model.m_ptSearchPos = view.GetCaretTextPos();
    TextFindDialog dialog(model, parent);
    // The dialog takes the focus from the view, which would otherwise stop showing its selection.
    // exec() blocks until the dialog closes, so the setting is put back right after it.
    view.Events().SetShowSelUnfocused(true);
    const bool found = dialog.exec() == QDialog::Accepted;
    view.Events().SetShowSelUnfocused(false);
    // Runs after Cancel as well, so the values become the last search even when nothing was found.
    // The direction is mapped back the way it came: up = true went in as 0, and 0 == 0 gives true
    // again.
    values.text = model.m_strText;
    values.matchCase = model.m_bMatchCase;
    values.wholeWord = model.m_bWholeWord;
    values.up = model.m_nDirection == 0;
    view.Search().EndFindDialog(values, profile);
    return found;
}

namespace {

// A child of the dialog that owns the control: the control goes first, so it never reaches a
// window that is gone, and nothing needs unbinding.
class TextSearchWindows final : public QObject, public editor::EditControlDialogs {
public:
    TextSearchWindows(editor::CCrystalEditControl& control, platform::AppProfile* profile, QWidget* parent,
                      std::function<void()> afterDialog)
        : QObject(parent), m_control(control), m_profile(profile), m_parent(parent), m_after(std::move(afterDialog)) {
        // A second installation on the same control replaces this pointer, while the earlier
        // object stays alive until its parent is destroyed.
        m_control.dialogs = this;
    }

    void Find() override {
        // The found result is dropped: m_after runs after a cancelled search too.
        RunTextFindDialog(m_control, m_profile, m_parent);
        if (m_after) m_after();
    }

    void Replace(editor::CTextReplaceDlg& dlg) override {
        // The dialog is a temporary, already destroyed when m_after runs. The model belongs to the
        // caller, so the values taken from the controls outlast the window.
        TextReplaceDialog(dlg, m_parent).exec();
        if (m_after) m_after();
    }

private:
    // Neither the control, the profile nor the parent is owned here; they must stay valid for as
    // long as the control can open a dialog.
    editor::CCrystalEditControl& m_control;
    platform::AppProfile* m_profile;
    QWidget* m_parent;
    std::function<void()> m_after;
};

}  // namespace

void InstallTextDialogs(editor::CCrystalEditControl& control, platform::AppProfile* profile, QWidget* parent,
                        std::function<void()> afterDialog) {
    control.SetProfile(profile);
    // Not a leak: `parent` deletes the object as its QObject child. That needs a non-null parent,
    // since no pointer is returned for the caller to delete.
    new TextSearchWindows(control, profile, parent, std::move(afterDialog));
}

}  // namespace glim::ui
