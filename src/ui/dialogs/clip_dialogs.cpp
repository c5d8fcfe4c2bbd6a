/*
 * Builds the modal dialogs for a clip's actions, parameters, documentation and names, and binds
 * them to the editor's commands. InstallClipDialogs creates two window-owned objects that the
 * commands call through interface pointers; these check the shape, build a model or take its text,
 * run the dialog and pass the outcome back. The two list dialogs send every button to their model
 * and then refresh the rows and the enabled states from it. The text dialogs keep the text in
 * their control until it is read after OK, except for renaming, which applies the name in accept.
 */
#include "ui/dialogs/clip_dialogs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/component_row_commands.h"
#include "editor/commands/symbol_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/symbol_dialogs.h"
#include "editor/structure/symbol_library.h"
#include "editor/tools/shape_view_commands.h"
#include "kinds/clip/clip.h"
#include "model/selection/edit_settings.h"
#include "ui/dialogs/action_edit_dialog.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/parameter_dialogs.h"
#include "ui/widgets/parameter_list_view.h"

namespace glim::ui {

namespace {

constexpr unsigned kDocumentationTemplate = 4441;

// An image button of the list dialogs: a small push button with its label and tip, which Enter
// never presses.
QPushButton* ClipListButton(QWidget* owner, QBoxLayout* row, const char* name, const char* tip) {
    auto* b = new QPushButton(QString::fromUtf8(name), owner);
    b->setObjectName(QString::fromUtf8(name));
    b->setToolTip(QString::fromUtf8(tip));
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

// popup returns at once instead of waiting for a choice, so the menu must outlive the call; the
// dialogs keep it as a child. For a button 24 pixels high the menu's corner is put at (0, 24) of
// the button, just below its left edge.
void PopUpUnder(QMenu* menu, QPushButton* button) { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); }

}  // namespace

// ---- "Movie Clip Actions"

MovieClipActionsDialog::MovieClipActionsDialog(editor::ClipActionsModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kClipActionsCaption);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    // Tips are picked by position, so the table has to list them in the order add, edit, delete,
    // up, down.
    const char* const* tips = editor::kClipActionTips;
    add = ClipListButton(this, row, "add", tips[0]);
    edit = ClipListButton(this, row, "edit", tips[1]);
    remove = ClipListButton(this, row, "Del", tips[2]);
    up = ClipListButton(this, row, "up", tips[3]);
    down = ClipListButton(this, row, "down", tips[4]);
    row->addStretch();
    layout->addLayout(row);
    list = new QListWidget(this);
    list->setObjectName("actions");
    layout->addWidget(list, 1);
    resize(300, 140);

    addMenu = new QMenu(this);
    addMenu->setObjectName("addMenu");
    connect(addMenu->addAction(editor::kClipActionScriptItem), &QAction::triggered, this, [this] {
        if (m_Model.AddScript()) Refill();
    });
    connect(add, &QPushButton::clicked, this, [this] { PopUpUnder(addMenu, add); });
    // The buttons pass no row: the model works on its own selection, which the row handler below
    // keeps equal to the list's.
    connect(edit, &QPushButton::clicked, this, [this] { Run(m_Model.Edit()); });
    connect(remove, &QPushButton::clicked, this, [this] { Run(m_Model.Delete()); });
    connect(up, &QPushButton::clicked, this, [this] { Run(m_Model.MoveUp()); });
    connect(down, &QPushButton::clicked, this, [this] { Run(m_Model.MoveDown()); });
    connect(list, &QListWidget::currentRowChanged, this, [this](int r) {
        // Refill clears the list and sets the row again, and both can report a row change. Without
        // this check, the clearing would pass row -1 to the model and lose the selection that
        // Refill is about to restore.
        if (m_bFilling) return;
        m_Model.Select(r);
        Refill();
    });
    // A double click hands over the row itself, so editing does not depend on which row the model
    // holds as selected.
    connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (m_Model.EditAt(list->row(item))) Refill();
    });
    Refill();
}

void MovieClipActionsDialog::Run(bool changed) {
    if (changed) Refill();
}

// Rebuilds all rows from the model, then restores the model's selection, which may have moved with
// its action. If the action in row 2 moves up, the model reports its new row and the highlight
// follows it. The flag must cover both the clearing and setCurrentRow. The buttons come last
// because what they allow depends on the selected row.
void MovieClipActionsDialog::Refill() {
    m_bFilling = true;
    list->clear();
    for (const std::string& line : m_Model.Lines()) list->addItem(QString::fromStdString(line));
    list->setCurrentRow(m_Model.Selected());
    m_bFilling = false;
    edit->setEnabled(m_Model.CanEdit());
    remove->setEnabled(m_Model.CanDelete());
    up->setEnabled(m_Model.CanMoveUp());
    down->setEnabled(m_Model.CanMoveDown());
}

// ---- "Movie Clip Parameters"

MovieClipParametersDialog::MovieClipParametersDialog(editor::ClipParametersModel& model,
                                                     editor::ClipParametersModel::ChooseColourFn chooseColour,
                                                     int fontPoints, QWidget* parent)
    : QDialog(parent), m_Model(model), m_ChooseColour(std::move(chooseColour)) {
    setWindowTitle(editor::kClipParametersCaption);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    // The same positional rule as in the actions dialog, with a sixth entry, index 5, for the lock
    // button.
    const char* const* tips = editor::kClipParameterTips;
    add = ClipListButton(this, row, "add", tips[0]);
    edit = ClipListButton(this, row, "edit", tips[1]);
    remove = ClipListButton(this, row, "Del", tips[2]);
    up = ClipListButton(this, row, "up", tips[3]);
    down = ClipListButton(this, row, "down", tips[4]);
    lock = ClipListButton(this, row, "lock", tips[5]);
    lock->setCheckable(true);
    row->addStretch();
    layout->addLayout(row);
    layout->addWidget(new QLabel(editor::kClipParametersPrompt, this));
    list = new ParameterListView(m_Model.Rows(), false, this);
    list->setObjectName("parameters");
    QFont font = list->font();
    // A size of zero or less means none was given, and the list keeps its own.
    font.setPointSize(fontPoints > 0 ? fontPoints : font.pointSize());
    font.setWeight(QFont::Medium);
    list->setFont(font);
    layout->addWidget(list, 1);
    description = new QPlainTextEdit(this);
    description->setObjectName("description");
    description->setReadOnly(true);
    description->setMaximumHeight(60);
    layout->addWidget(description);
    auto* end = new QHBoxLayout;
    end->addStretch();
    ok = new QPushButton("OK", this);
    ok->setDefault(true);
    cancel = new QPushButton("Cancel", this);
    cancel->setAutoDefault(false);
    end->addWidget(ok);
    end->addWidget(cancel);
    layout->addLayout(end);
    resize(320, 330);

    addMenu = new QMenu(this);
    addMenu->setObjectName("addMenu");
    for (const editor::ClipParameterType& t : editor::kClipParameterTypes) {
        // The kind is copied into a local so that each menu entry's handler keeps its own value
        // after the loop has moved on.
        const ParamKind kind = t.kind;
        connect(addMenu->addAction(t.text), &QAction::triggered, this, [this, kind] { Changed(m_Model.Add(kind)); });
    }
    connect(add, &QPushButton::clicked, this, [this] {
        // Any value being edited in place is finished first, so the model is settled before a
        // parameter can be added from the menu.
        m_Model.EndInPlaceEdit();
        PopUpUnder(addMenu, add);
    });
    connect(edit, &QPushButton::clicked, this, [this] { Changed(m_Model.Edit()); });
    connect(remove, &QPushButton::clicked, this, [this] { Changed(m_Model.Delete()); });
    connect(up, &QPushButton::clicked, this, [this] { Changed(m_Model.MoveUp()); });
    connect(down, &QPushButton::clicked, this, [this] { Changed(m_Model.MoveDown()); });
    // A checkable button flips itself on a click, before this handler runs. ShowControls then sets
    // it from Locked(), so the model has the last word on the state shown. The rows are rebuilt
    // too, as Changed is called with true.
    connect(lock, &QPushButton::clicked, this, [this] {
        m_Model.EndInPlaceEdit();
        m_Model.ToggleLock();
        Changed(true);
    });
    // A value edited in place goes to its parameter; the rows are shown again once the list's own
    // handling is over.
    list->onPosted = [this](const std::vector<editor::props::PostedCommand>& commands) {
        // Every command posted by the list is run in order before the single refresh below. That
        // refresh is unconditional, so the rows show what the model holds whatever the commands
        // did.
        for (const editor::props::PostedCommand& c : commands) m_Model.Run(c, m_ChooseColour);
        QTimer::singleShot(0, this, [this] { Changed(true); });
    };
    // Moving to another row leaves the rows as they are and refreshes just the description and the
    // buttons.
    connect(list, &QTreeWidget::currentItemChanged, this, [this] { ShowControls(); });
    list->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &MovieClipParametersDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &MovieClipParametersDialog::reject);
    Changed(true);
}

// False means the model refused or the user cancelled, so the rows stay untouched, while the
// description and buttons are brought up to date either way.
void MovieClipParametersDialog::Changed(bool changed) {
    if (changed) list->ShowRows();
    ShowControls();
}

void MovieClipParametersDialog::ShowControls() {
    description->setPlainText(QString::fromStdString(m_Model.Description()));
    add->setEnabled(m_Model.CanAdd());
    edit->setEnabled(m_Model.CanEdit());
    remove->setEnabled(m_Model.CanDelete());
    up->setEnabled(m_Model.CanMoveUp());
    down->setEnabled(m_Model.CanMoveDown());
    lock->setChecked(m_Model.Locked());
}

// Handles just key presses and releases of the list; other events go to the base class. The value
// returned decides whether the list sees the key: true stops it here, false lets it through.
// Presses and releases both go to m_ListKeys, so it can follow a key from going down to coming up.
bool MovieClipParametersDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (watched != list || (!press && event->type() != QEvent::KeyRelease)) return QDialog::eventFilter(watched, event);
    auto& key = static_cast<QKeyEvent&>(*event);
    // The main window's shortcuts (Ctrl+Alt+R, Enter, ...) work from the list; the arrows that move
    // through its rows stay the list's, so letting them go never changes the clip's depth.
    if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) return false;
    return press ? m_ListKeys.Press(key) : m_ListKeys.Release(key);
}

// The model has to finish before the base class closes the dialog, because ClipParameters returns
// as soon as exec ends and the model goes with it.
void MovieClipParametersDialog::accept() {
    // The value still being typed counts.
    m_Model.Accept();
    QDialog::accept();
}

// ---- "Documentation"

DocumentationDialog::DocumentationDialog(const std::string& start, const app::CFunApp& app,
                                         platform::AppProfile* profile, QWidget* parent)
    : ResizableDialog(kDocumentationTemplate, profile, parent) {
    setWindowTitle(editor::kDocumentationCaption);
    resize(560, 300);
    // Positions are fixed for the 560 by 300 size set above: the text ends at x 446 and the
    // buttons run from 456 to 552. The anchors further down refer to these controls by object
    // name, so a renamed control needs its anchor renamed as well.
    text = new QPlainTextEdit(this);
    text->setObjectName("text");
    text->setGeometry(6, 6, 440, 288);
    // Documents keep the text's lines joined by CR LF; the edit takes plain line feeds.
    text->setPlainText(QString::fromStdString(start).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QFont font = text->font();
    // An empty font name or a size of zero or less leaves the edit's own value in place.
    if (!app.m_strMessageFontName.empty()) font.setFamily(QString::fromStdString(app.m_strMessageFontName));
    if (app.m_nScriptFontSize > 0) font.setPointSize(app.m_nScriptFontSize);
    // The weight is held to 100 to 900, the span of Qt's named weights, before the cast: a stored
    // 0 becomes 100 and 1000 becomes 900.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(app.m_nScriptFontWeight, 100, 900)));
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    text->setFont(font);
    text->installEventFilter(this);
    // The text stops at its limit, however it was entered.
    connect(text, &QPlainTextEdit::textChanged, this, [this] {
        // The limit counts the edit's characters, where a line break is one line feed.
        const QString all = text->toPlainText();
        if (all.size() <= editor::kDocumentationLimit) return;
        // Setting the text fires textChanged again; the nested call finds the length at the limit
        // and returns, so this ends after one round. With three characters too many, the last
        // three of the whole text are dropped, wherever the new ones went in. setPlainText also
        // puts the cursor at the start, hence the move to the end.
        text->setPlainText(all.left(editor::kDocumentationLimit));
        text->moveCursor(QTextCursor::End);
    });
    ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setGeometry(456, 6, 96, 26);
    ok->setDefault(true);
    cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    cancel->setGeometry(456, 38, 96, 26);
    AddAnchor("text", kStretchRight | kStretchDown);
    AddAnchor("ok", kMoveRight);
    AddAnchor("cancel", kMoveRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Reverses the conversion made in the constructor. toPlainText separates lines with bare line
// feeds, so no carriage return is doubled: "a\nb" becomes "a\r\nb".
std::string DocumentationDialog::Text() const {
    return text->toPlainText().replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

// Plain Enter closes the dialog as OK and Ctrl+Enter starts a new line; without the filter the
// edit would take Enter for itself. Returning true keeps the key from being handled a second time.
// The inserted line feed raises textChanged, so it counts toward the limit too.
bool DocumentationDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier)
                text->insertPlainText(QStringLiteral("\n"));
            else
                accept();
            return true;
        }
    }
    return ResizableDialog::eventFilter(watched, event);
}

// ---- "Description of Symbol", "Rename" and the scene names

NameDialog::NameDialog(const char* caption, const std::string& start, int limit, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromUtf8(caption));
    auto* layout = new QHBoxLayout(this);
    name = new QLineEdit(QString::fromStdString(start), this);
    name->setObjectName("name");
    // A limit of zero leaves Qt's default maximum length, which is what AskName uses.
    if (limit > 0) name->setMaxLength(limit);
    name->setMinimumWidth(220);
    name->selectAll();
    layout->addWidget(name, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    // accept is virtual, so OK in a RenameShapeDialog runs its override and applies the name.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { accept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

std::string NameDialog::Text() const { return name->text().toStdString(); }

// Cancel gives no value, while OK on an emptied field gives an empty string, so callers can tell
// the two apart.
std::optional<std::string> AskName(const char* caption, const std::string& text, QWidget* parent) {
    NameDialog dialog(caption, text, 0, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Text();
}

std::optional<std::string> AskSymbolDescription(const std::string& text, QWidget* parent) {
    return AskName(editor::structure::kDescriptionCaption, text, parent);
}

RenameShapeDialog::RenameShapeDialog(CShapeParent& shape, CFunDoc& doc, QWidget* parent)
    : NameDialog(editor::kRenameCaption, shape.GetName(), editor::kRenameLimit, parent), m_Shape(shape), m_Doc(doc) {}

// The name is applied while the dialog is still open, and the dialog closes whether or not
// ApplyShapeName took it. Renamed() therefore tells more than the dialog's result code.
void RenameShapeDialog::accept() {
    m_bRenamed = editor::ApplyShapeName(m_Shape, Text(), m_Doc);
    QDialog::accept();
}

// ---- the binding

namespace {

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class ClipDialogWindows final : public BoundWindows<editor::ClipWindows> {
public:
    ClipDialogWindows(editor::EditorContext& frame, QWidget* window, std::function<platform::AppProfile*()> profile)
        : BoundWindows(window, Places(frame)), m_frame(frame), m_window(window), m_profile(std::move(profile)) {}

    // The shape commands and the action commands open these dialogs.
    static std::vector<editor::ClipWindows**> Places(editor::EditorContext& frame) {
        return {&frame.Commands().ShapeView().clipWindows, &frame.Commands().Actions().clipWindows};
    }

    void ClipActions(CShapeParent& shape) override {
        auto* clip = dynamic_cast<CShapeSymbol*>(&shape);
        // Shapes that are not a CShapeSymbol have no actions to show, and the command quietly does
        // nothing.
        if (!clip) return;
        CFunDoc* doc = m_frame.Document();
        // The model calls back here whenever an action is to be edited, and the editor is created
        // anew each time over the same window. An action that AsAction does not recognise counts
        // as not edited. The document may be null; the scenes are then treated as inactive.
        editor::ClipActionsModel model(*clip, doc, [this, doc](CAction& action, bool isNew) {
            auto* edited = AsAction(&action);
            if (!edited) return false;
            QtActionEditor editor(m_window, doc, Profile());
            editor.ShowHelpThrough(m_frame);
            return EditAction(*edited, isNew, editor, doc && doc->ScenesActive());
        });
        // The result of exec is ignored: this dialog has no OK or Cancel, and its buttons have
        // already worked through the model.
        MovieClipActionsDialog dialog(model, m_window);
        dialog.exec();
    }

    bool ClipParameters(CShapeParent& shape) override {
        CShapeSprite* clip = editor::DocumentedClip(shape);
        if (!clip) return false;
        // The editor is declared before the model that is given it, so it is destroyed after the
        // model.
        QtParameterEditor editor(m_window);
        editor::ClipParametersModel model(*clip, editor, [this] {
            // The document is looked up at each change instead of being captured, and with none
            // open there is nothing to mark.
            if (CFunDoc* doc = m_frame.Document()) doc->SetModifiedFlag(true);
        });
        MovieClipParametersDialog dialog(model, ChooseOpaqueColourWithDialog, m_frame.App().m_nFontSize, m_window);
        return dialog.exec() == QDialog::Accepted;
    }

    bool Documentation(CShapeParent& shape) override {
        CShapeSprite* clip = editor::DocumentedClip(shape);
        if (!clip) return false;
        DocumentationDialog dialog(clip->GetDocumentation(), m_frame.App(), Profile(), m_window);
        if (dialog.exec() != QDialog::Accepted) return false;
        // Runs on every OK, so true is returned even when the text was left as it was.
        clip->SetDocumentation(dialog.Text());
        return true;
    }

    bool RenameShape(CShapeParent& shape) override {
        CFunDoc* doc = m_frame.Document();
        if (!doc) return false;
        RenameShapeDialog dialog(shape, *doc, m_window);
        dialog.exec();
        // Reports the rename itself and not the button: OK with a name that was not applied
        // returns false.
        return dialog.Renamed();
    }

private:
    // The profile is asked for each time a dialog needs it, and a missing provider gives null.
    platform::AppProfile* Profile() const { return m_profile ? m_profile() : nullptr; }

    editor::EditorContext& m_frame;
    QWidget* m_window;
    std::function<platform::AppProfile*()> m_profile;
};

}  // namespace

namespace {

// Lives as a child of the window it asks over; the commands lose it with the window.
class SymbolPrompts final : public BoundWindows<editor::SymbolDialogs> {
public:
    SymbolPrompts(editor::SymbolCommands& symbols, QWidget* window)
        : BoundWindows(window, {&symbols.dialogs}), m_symbols(symbols), m_window(window) {}

    std::optional<std::string> AskSymbolDescription(const std::string& offered) override {
        // The qualified name is needed because this member hides the free function of the same
        // name.
        return glim::ui::AskSymbolDescription(offered, m_window);
    }

private:
    editor::SymbolCommands& m_symbols;
    QWidget* m_window;
};

}  // namespace

// A null window takes the dialogs away: the symbol commands' pointer and both clip places are
// cleared. Otherwise two objects are created and not stored here, since the window owns them. They
// hold references to the frame and its symbol commands, so the frame must outlive the window or be
// unbound from it first.
void InstallClipDialogs(editor::EditorContext& frame, QWidget* window, std::function<platform::AppProfile*()> profile) {
    editor::SymbolCommands& symbols = frame.Commands().Symbols();
    if (!window) {
        symbols.dialogs = nullptr;
        UnbindWindows(ClipDialogWindows::Places(frame));
        return;
    }
    new ClipDialogWindows(frame, window, std::move(profile));
    // Add to Symbol Library and the offer made for each new symbol ask for its description.
    new SymbolPrompts(symbols, window);
}

}  // namespace glim::ui
