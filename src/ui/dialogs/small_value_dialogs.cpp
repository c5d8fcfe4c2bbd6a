/*
 * Small modal dialogs that ask for a scale and offset, a point, the way to copy a symbol or the
 * content of an empty button state, and the adapter through which the editor opens them. The
 * editor calls an interface without knowing about widgets. Each call builds a dialog on the stack,
 * runs it and turns the outcome into a plain value, with an empty optional for Cancel where there
 * is one to return. Dialogs with typed numbers check them in accept, so they stay open until the
 * input can be used or the user cancels. Installing the adapter binds it to a window and to the
 * controller's hook.
 */
#include "ui/dialogs/small_value_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/small_value_dialogs.h"
#include "editor/commands/symbol_editing.h"
#include "editor/context/editor_context.h"
#include "editor/state/help_windows.h"
#include "editor/tools/selection_commands.h"
#include "editor/tools/tool_input.h"
#include "model/movie/key_frame.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/select_group_dialog.h"
#include "ui/dialogs/shape_chooser_dialogs.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

// The connection names QDialog::accept, but the call is virtual: a dialog that overrides accept
// has its own check run on OK. Cancel goes straight to reject and checks nothing.
QDialogButtonBox* SmallDialogButtons(QDialog& dialog, QVBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    return buttons;
}

// A help button at the top right that opens `topic` through the dialog's hook.
QPushButton* SmallDialogHelp(QDialog& dialog, QVBoxLayout& layout,
                             const std::function<void(const std::string&)>& onHelp, const char* topic) {
    // The stretch in front takes the spare width and pushes the button to the right.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    auto* help = new QPushButton("help", &dialog);
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    // Keeps Enter from opening the help.
    help->setAutoDefault(false);
    // The hook is captured by reference because the dialogs call this from their constructors,
    // before their owner has set onHelp. It must therefore be a member of the dialog itself. The
    // topic is kept as a bare pointer, so it has to be a string that lives as long as the program,
    // such as a literal.
    QObject::connect(help, &QPushButton::clicked, &dialog, [&onHelp, topic] {
        if (onHelp) onHelp(topic);
    });
    row->addWidget(help);
    layout.addLayout(row);
    return help;
}

// A read-only or editable box followed by "pixels", in row `row` of the grid under `label`.
QLineEdit* PixelsRow(QWidget& owner, QGridLayout& grid, int row, const char* label, const QString& text,
                     bool readOnly) {
    // The caller keeps the grid's three columns free in this row: label, box and unit. The edit
    // box is returned so that its text can be read later.
    grid.addWidget(new QLabel(label, &owner), row, 0);
    auto* edit = new QLineEdit(text, &owner);
    edit->setReadOnly(readOnly);
    grid.addWidget(edit, row, 1);
    grid.addWidget(new QLabel("pixels", &owner), row, 2);
    return edit;
}

// Lives as a child of the window it opens its dialogs over; the controller loses it with the window.
class SmallValueWindows final : public BoundWindows<editor::SmallValueDialogs> {
public:
    // The base gets the address of the controller's hook. The controller is kept by reference and
    // has to outlive this object.
    SmallValueWindows(editor::EditorContext& controller, QWidget* owner)
        : BoundWindows(owner, {&controller.valueDialogs}), m_controller(controller), m_owner(owner) {}

    // The texts are read from the dialog after exec, while it still exists. They have already
    // passed the check in ScaleTranslateDialog::accept.
    std::optional<editor::ScaleTranslateInput> ScaleTranslate(const std::string& title) override {
        ScaleTranslateDialog dialog(title, m_owner);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Input();
    }

    // Only shows the position, so how the dialog was closed does not matter.
    void ShowPointPosition(PointF shown) override {
        GetPointDialog dialog(shown, m_owner);
        dialog.exec();
    }

    std::optional<PointF> SetPointPosition(PointF current, PointF proposed) override {
        SetPointPositionDialog dialog(current, proposed, m_owner);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Chosen();
    }

    // An empty result means Cancel, which the caller can tell from the answer 0 for sharing.
    std::optional<int> AskCopyClip(bool button, const std::string& question) override {
        CopySymbolDialog dialog(button, m_owner, question);
        dialog.onHelp = [this](const std::string& topic) { ShowHelp(topic); };
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Choice();
    }

    // The same state and flag are used twice, first to form the question and then to translate the
    // checked line into the editor's answer. Both calls must get the same values, or the answer
    // would belong to another question.
    std::optional<int> FillState(int state, bool otherHasShapes) override {
        EmptyButtonStateDialog dialog(editor::AskEmptyButtonState(state, otherHasShapes), m_owner);
        dialog.onHelp = [this](const std::string& topic) { ShowHelp(topic); };
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return editor::EmptyButtonStateAnswer(state, otherHasShapes, dialog.Checked());
    }

    std::optional<int> ChooseDepthTarget(bool above, const std::vector<CShapeParent*>& rows) override {
        // The qualification is needed: inside this member the bare name would find the member
        // itself, which hides the free function of the same name.
        return glim::ui::ChooseDepthTarget(above, rows, m_controller.CurrentKeyFrame(), m_controller.Document(),
                                           m_owner);
    }

    CShapeParent* ChooseGroup(const std::vector<CShapeParent*>& groups) override {
        return ChooseGroupToAddTo(groups, m_controller.CurrentKeyFrame(), m_controller.Document(), m_owner);
    }

private:
    // Shared by the dialogs with a help button. Their hooks capture this object, which stays alive
    // while the modal dialog runs.
    void ShowHelp(const std::string& topic) const { editor::ShowHelpTopic(m_controller.helpWindows, topic); }

    editor::EditorContext& m_controller;
    QWidget* m_owner;
};

// The pointer is not kept, since the window owns the new object. This needs a parent that is not
// null, which InstallSmallValueDialogs checks first.
void InstallSmallValueHooks(editor::EditorContext& c, QWidget* parent) { new SmallValueWindows(c, parent); }

}  // namespace

ScaleTranslateDialog::ScaleTranslateDialog(const std::string& title, QWidget* parent) : QDialog(parent) {
    setWindowTitle(Q(title));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    percent = new QComboBox(this);
    percent->setEditable(true);
    // The list offers 30 to 300 in steps of 10, but the box is editable, so values such as 75 or
    // 105 can be typed.
    for (int p = 30; p <= 300; p += 10) percent->addItem(QString::number(p));
    // An editable box would otherwise start with its first line, 30. Together with the two zeros
    // below, the dialog opens on values that change nothing.
    percent->setEditText("100");
    translateX = new QLineEdit("0", this);
    translateY = new QLineEdit("0", this);
    grid->addWidget(new QLabel("Scale percentage", this), 0, 0);
    grid->addWidget(percent, 0, 1);
    grid->addWidget(new QLabel("Translate X, pixels", this), 1, 0);
    grid->addWidget(translateX, 1, 1);
    grid->addWidget(new QLabel("Translate Y, pixels", this), 2, 0);
    grid->addWidget(translateY, 2, 1);
    layout->addLayout(grid);
    buttons = SmallDialogButtons(*this, *layout);
}

// Returns the raw texts. Turning them into numbers is left to ParseScaleTranslate, so the check on
// OK and the caller work from the same input.
editor::ScaleTranslateInput ScaleTranslateDialog::Input() const {
    return {S(percent->currentText()), S(translateX->text()), S(translateY->text())};
}

// The parsed result is used only as a yes or no. On a refusal the parser's own words are shown and
// the early return skips QDialog::accept, which leaves the dialog open with the typed text in
// place.
void ScaleTranslateDialog::accept() {
    std::string refusal;
    if (!editor::ParseScaleTranslate(Input(), refusal)) {
        platform::GetHost().Message(refusal, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    QDialog::accept();
}

GetPointDialog::GetPointDialog(PointF shown, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Get Point Position");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    x = PixelsRow(*this, *grid, 0, "X", Q(editor::FormatPointCoordinate(shown.x)), true);
    y = PixelsRow(*this, *grid, 1, "Y", Q(editor::FormatPointCoordinate(shown.y)), true);
    layout->addLayout(grid);
    auto* row = new QDialogButtonBox(this);
    // The accept role makes this button emit accepted, which is what closes the dialog below.
    close = row->addButton("Close", QDialogButtonBox::AcceptRole);
    connect(row, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(row);
}

// Shows the current position read-only beside an editable proposal. m_Chosen starts as the
// proposal and is replaced only when accept has read both boxes.
SetPointPositionDialog::SetPointPositionDialog(PointF current, PointF proposed, QWidget* parent)
    : QDialog(parent), m_Chosen(proposed) {
    setWindowTitle("Set Point Position");
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    auto* currentBox = new QGroupBox("Current", this);
    auto* currentGrid = new QGridLayout(currentBox);
    currentX = PixelsRow(*currentBox, *currentGrid, 0, "X", Q(editor::FormatPointCoordinate(current.x)), true);
    currentY = PixelsRow(*currentBox, *currentGrid, 1, "Y", Q(editor::FormatPointCoordinate(current.y)), true);
    auto* newBox = new QGroupBox("New", this);
    auto* newGrid = new QGridLayout(newBox);
    newX = PixelsRow(*newBox, *newGrid, 0, "X", Q(editor::FormatPointCoordinate(proposed.x)), false);
    newY = PixelsRow(*newBox, *newGrid, 1, "Y", Q(editor::FormatPointCoordinate(proposed.y)), false);
    groups->addWidget(currentBox);
    groups->addWidget(newBox);
    layout->addLayout(groups);
    buttons = SmallDialogButtons(*this, *layout);
    // An auto-default button becomes the default as soon as it has the focus, and would then take
    // Enter away from the hidden button below.
    for (QAbstractButton* b : buttons->buttons())
        if (auto* push = qobject_cast<QPushButton*>(b)) push->setAutoDefault(false);
    // Enter goes to this hidden default button, which does nothing, so a typed value is not
    // taken before OK.
    auto* swallowEnter = new QPushButton(this);
    swallowEnter->setObjectName("EnterSink");
    swallowEnter->setDefault(true);
    swallowEnter->hide();
}

void SetPointPositionDialog::accept() {
    std::string refusal;
    const std::optional<float> x = editor::ParsePointCoordinate(S(newX->text()), refusal);
    // Y is parsed only if X was accepted, so `refusal` still holds the words about X when X is the
    // one at fault. If X is accepted and Y refused, the message is about Y and the focus goes to
    // its box.
    const std::optional<float> y = x ? editor::ParsePointCoordinate(S(newY->text()), refusal) : std::nullopt;
    if (!x || !y) {
        platform::GetHost().Message(refusal, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        (x ? newY : newX)->setFocus();
        return;
    }
    // Written only when both coordinates were read, so Chosen never mixes a new X with an old Y.
    m_Chosen = {*x, *y};
    QDialog::accept();
}

// One dialog serves both kinds of symbol: `button` picks the captions and the help topic, while
// the choices and their numbers stay the same.
CopySymbolDialog::CopySymbolDialog(bool button, QWidget* parent, const std::string& question) : QDialog(parent) {
    setWindowTitle(button ? "Copy Button" : "Copy Movie Clip");
    auto* layout = new QVBoxLayout(this);
    // Without a question no label is added, so no empty line is left at the top.
    if (!question.empty()) {
        auto* words = new QLabel(QString::fromStdString(question), this);
        words->setObjectName("Question");
        layout->addWidget(words);
    }
    help = SmallDialogHelp(*this, *layout, onHelp,
                           button ? "Context Help\\completebtncopy.htm" : "Context Help\\completecopy.htm");
    auto* box = new QGroupBox(button ? "Button States" : "Movie Clip Frames", this);
    auto* boxLayout = new QVBoxLayout(box);
    share = new QRadioButton(button ? "Share button states" : "Share movie clip frames", box);
    complete = new QRadioButton(
        button ? "Make a complete copy of button states" : "Make a complete copy of movie clip frames", box);
    m_pGroup = new QButtonGroup(this);
    // These ids are the dialog's answers, 0 for sharing and 1 for a complete copy. Choice depends
    // on them, so they must change together.
    m_pGroup->addButton(share, 0);
    m_pGroup->addButton(complete, 1);
    share->setChecked(true);
    boxLayout->addWidget(share);
    boxLayout->addWidget(complete);
    layout->addWidget(box);
    buttons = SmallDialogButtons(*this, *layout);
}

// Any id other than 1 counts as sharing, including the -1 that the group gives when nothing is
// checked.
int CopySymbolDialog::Choice() const { return m_pGroup->checkedId() == 1 ? 1 : 0; }

EmptyButtonStateDialog::EmptyButtonStateDialog(const editor::EmptyButtonStateQuestion& question, QWidget* parent)
    : QDialog(parent) {
    using editor::FillStateChoice;
    setWindowTitle(Q(question.caption));
    auto* layout = new QVBoxLayout(this);
    help = SmallDialogHelp(*this, *layout, onHelp, editor::kEmptyButtonStateHelpTopic);
    m_pGroup = new QButtonGroup(this);
    struct Row {
        FillStateChoice choice;
        const char* text;
        bool enabled;
    };
    // Copying the up state and drawing by hand are always offered. The other two depend on the
    // question and are greyed out rather than left out, so the layout stays the same.
    const Row rows[] = {{FillStateChoice::CopyUp, "Copy up state", true},
                        {FillStateChoice::CopyDown, "Copy down state", question.copyDownAllowed},
                        {FillStateChoice::CopyOver, "Copy over state", question.copyOverAllowed},
                        {FillStateChoice::DrawIt, "I will draw it", true}};
    for (const Row& row : rows) {
        auto* radio = new QRadioButton(row.text, this);
        radio->setEnabled(row.enabled);
        // The enum's number serves both as the button's id, which Checked casts back, and as the
        // index into m_pChoices. A new choice therefore needs a number that is not negative and
        // fits that array.
        m_pGroup->addButton(radio, static_cast<int>(row.choice));
        m_pChoices[static_cast<int>(row.choice)] = radio;
        layout->addWidget(radio);
    }
    // This line is never disabled, so the dialog always opens with a valid choice.
    Choice(FillStateChoice::CopyUp)->setChecked(true);
    buttons = SmallDialogButtons(*this, *layout);
}

// The group reports -1 when nothing is checked. That is no choice of the enum, so it falls back to
// copying the up state.
editor::FillStateChoice EmptyButtonStateDialog::Checked() const {
    const int id = m_pGroup->checkedId();
    return id < 0 ? editor::FillStateChoice::CopyUp : static_cast<editor::FillStateChoice>(id);
}

// With a window the adapter is created as its child. Without one the hook is cleared, so the
// controller has no value dialogs to call.
void InstallSmallValueDialogs(editor::EditorContext& controller, QWidget* parent) {
    if (parent) {
        InstallSmallValueHooks(controller, parent);
        return;
    }
    controller.valueDialogs = nullptr;
}

}  // namespace glim::ui
