/*
 * Runs a modal editor for one action's script, built around a text buffer and an edit control that
 * the dialog owns. The constructor builds the widgets, loads the script into the buffer and only
 * then hands the control to the editor widget; the destructor undoes that link first. Tool buttons
 * either send a command to the control or run a step of the dialog itself, such as the syntax
 * check, printing or the dictionary. UpdateControls brings button states and the caret status back
 * in line after each edit or command. OK copies the buffer into m_strScript and closes unless the
 * confirmation asks to stay open.
 */
#include "ui/script/action_script_editor_dialog.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <optional>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/dialogs/help_pages.h"
#include "editor/text/dictionary_menu.h"
#include "editor/text/edit_view.h"
#include "editor/text/find_replace_dialogs.h"
#include "editor/text/script_colour.h"
#include "editor/text/script_editor.h"
#include "editor/text/script_view.h"
#include "editor/text/text_buffer.h"
#include "render/text/installed_fonts.h"
#include "script/syntax_display.h"
#include "ui/dialogs/action_script_debug_dialog.h"
#include "ui/dialogs/help_dialog.h"
#include "ui/dialogs/link_names_dialog.h"
#include "ui/script/dictionary_menu.h"
#include "ui/script/find_replace_dialog.h"
#include "ui/script/syntax_dialog.h"
#include "ui/script/text_printing.h"
#include "ui/script/text_view_widget.h"
#include "ui/widgets/owner_drawn_buttons.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

namespace cmd = editor::script_editor_cmd;
namespace tcmd = editor::text_cmd;

// Counted from the constructor, not from the moment the dialog appears. The timer has the dialog
// as its context object, so nothing fires if the dialog is destroyed sooner.
constexpr int kFocusDelayMs = 500;
constexpr int kDictionaryFirstId = 500;

// A flat hover button of the dialog's tool row; one whose picture the shared strip lacks shows
// its name on the face instead.
class ScriptToolButton : public CHoverButton {
public:
    // The name does three jobs: it is the object name that Button() searches for, the accessible
    // name, and the face text of a button without a picture. Changing a name therefore also
    // affects the lookups of "dict" and "help".
    ScriptToolButton(const char* name, std::optional<StripPicture> picture, int id, bool disabledFrame, QWidget* parent)
        : CHoverButton(parent), m_bPictured(picture.has_value()) {
        setObjectName(name);
        setText(name);
        setAccessibleName(name);
        // A click must not take the keyboard focus from the editor, or the user would lose the
        // caret on each tool press.
        setFocusPolicy(Qt::NoFocus);
        if (picture) {
            const QIcon icon = StripIcon(*picture);
            SetBitmap(icon.pixmap(kStripPictureSize, kStripPictureSize), id);
            // The buttons the editor enables show the strip's own greyed frame while disabled.
            if (disabledFrame)
                SetDisabledBitmap(icon.pixmap(QSize(kStripPictureSize, kStripPictureSize), QIcon::Disabled));
            setFixedSize(24, 24);
        } else {
            // Needs the text set above, since the width is measured from it: a name 31 pixels wide
            // gives a 41 pixel button, while one of 10 pixels still gets 24.
            setFixedSize(std::max(24, fontMetrics().horizontalAdvance(text()) + 10), 24);
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        // The base class paints the button's face first, so the name drawn afterwards lies on top
        // of it.
        CHoverButton::paintEvent(event);
        if (m_bPictured) return;
        QPainter p(this);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
    }

private:
    bool m_bPictured;
};

// The buttons whose picture the shared strip has; the others show their names.
std::optional<StripPicture> PictureOf(int frame) {
    // Keyed by the frame number in the button table, not by the button's id. An empty result makes
    // ScriptToolButton show its name and size itself to fit.
    switch (frame) {
        case 6:
            return StripPicture::Cut;
        case 7:
            return StripPicture::Copy;
        case 8:
            return StripPicture::Paste;
        case 28:
            return StripPicture::Help;
        default:
            return std::nullopt;
    }
}

// The editor command each clipboard, undo and search button sends.
int CommandOf(int button) {
    // Zero means the dialog handles the button itself. Build uses that to decide on a greyed
    // picture, UpdateControls to leave such buttons enabled, and RunEditorCommand to do nothing,
    // so a new editor button needs a case here for all three to work.
    switch (button) {
        case cmd::kCut:
            return editor::cmd::ID_CUT_SHAPES;
        case cmd::kCopy:
            return editor::cmd::ID_COPY_SHAPES;
        case cmd::kPaste:
            return editor::cmd::ID_PASTE_SHAPES;
        case cmd::kUndo:
            return editor::cmd::ID_EDIT_UNDO;
        case cmd::kRedo:
            return editor::cmd::ID_EDIT_REDO;
        case cmd::kFind:
            return editor::cmd::ID_EDIT_FIND;
        case cmd::kAgain:
            return tcmd::kEditRepeat;
        case cmd::kReplace:
            return tcmd::kEditReplace;
        default:
            return 0;
    }
}

// Without a document the program data folder stands in, so the dictionary and help paths can still
// be formed.
std::string ProgramFolderOf(const CFunDoc* doc) {
    return doc ? doc->ProgramFolder() : platform::ProgramDataFolder().string();
}

}  // namespace

// The editor: the dialog's own buffer and the control that edits it.
struct ActionScriptEditorDialog::Pane {
    // Declared before the control so that it is destroyed after it; the control is attached to
    // this buffer by pointer.
    editor::CCrystalTextBuffer buffer;
    editor::CCrystalEditControl control;
};

ActionScriptEditorDialog::ActionScriptEditorDialog(const Action& action, const std::string& script, CFunDoc* doc,
                                                   QWidget* parent, platform::AppProfile* profile)
    : ResizableDialog(445, profile, parent),
      m_action(action),
      m_pDoc(doc),
      m_strScript(script),
      m_pPane(std::make_unique<Pane>()) {
    setWindowTitle(editor::kScriptEditorCaption);
    // Find and Replace move the caret from inside a key of the editor (Ctrl+F, Ctrl+H): the status
    // and the buttons follow once the dialog is done, not on whichever event reaches the editor next.
    InstallTextDialogs(m_pPane->control, profile, this, [this] { UpdateControls(); });
    // Comes before the steps below because they use what it makes: SetView needs the editor
    // widget, and UpdateControls needs the buttons and the status field.
    Build();
    // The script is the buffer's starting text: Undo cannot take it away.
    m_pPane->buffer.CreateEmpty(0);
    m_pPane->control.AttachBuffer(&m_pPane->buffer);
    int endLine = 0, endChar = 0;
    m_pPane->buffer.InsertTextAt(&m_pPane->control, 0, 0, m_strScript.c_str(), endLine, endChar, 0);
    m_pPane->buffer.DiscardUndo();
    // Build made the widget with a null view; it gets the control once the buffer is attached and
    // filled.
    editor->SetView(&m_pPane->control);
    editor->SetProfile(profile);
    ApplyScriptFont();
    UpdateControls();
    // The editor takes the keyboard focus a moment after the dialog opens.
    QTimer::singleShot(kFocusDelayMs, this, [this] { editor->setFocus(); });
}

// The editor widget is a child of the dialog, so Qt deletes it after m_pPane is already gone.
// Clearing its view here keeps it from holding a pointer to a destroyed control.
ActionScriptEditorDialog::~ActionScriptEditorDialog() {
    editor->SetView(nullptr);
    m_pPane->control.DetachBuffer();
    if (m_pPane->buffer.IsTextLoaded()) m_pPane->buffer.ReleaseAll();
}

editor::CCrystalEditView& ActionScriptEditorDialog::Control() { return m_pPane->control; }
editor::CCrystalTextBuffer& ActionScriptEditorDialog::Buffer() { return m_pPane->buffer; }

// Lays out the tool row from the button table, then the editor, then the bottom row. Positions are
// computed by hand from the current width and height, so the order of the resize calls and the
// geometry matters.
void ActionScriptEditorDialog::Build() {
    resize(640, 440);
    setMinimumSize(360, 200);
    int x = 8;
    for (size_t i = 0; i < std::size(editor::kScriptEditorButtons); ++i) {
        const editor::ScriptEditorButton& b = editor::kScriptEditorButtons[i];
        auto* button = new ScriptToolButton(b.name, PictureOf(b.frame), b.id, CommandOf(b.id) != 0, this);
        button->setToolTip(b.tip);
        button->move(x, 6);
        x += button->width() + 2;
        m_buttons[i] = button;
        const int id = b.id;
        connect(button, &QAbstractButton::clicked, this, [this, id] {
            switch (id) {
                case cmd::kTest:
                    CheckSyntax();
                    break;
                case cmd::kDict:
                    ShowDictionary();
                    break;
                case cmd::kLinks:
                    // An installed hook replaces the built-in dialog, which needs a document; with
                    // neither, the click does nothing.
                    if (onLinkNames) {
                        onLinkNames();
                    } else if (m_pDoc) {
                        LinkNamesDialog names(*m_pDoc, this);
                        names.exec();
                    }
                    break;
                case cmd::kSave:
                    SaveToFile();
                    break;
                case cmd::kOpen:
                    AppendFile();
                    break;
                case cmd::kPrint:
                    PrintScript();
                    break;
                case cmd::kHelp:
                    ShowHelpMenu();
                    break;
                case cmd::kFind:
                case cmd::kAgain:
                case cmd::kReplace:
                    // The search commands ask for the editor to have the focus both before and
                    // after they run.
                    RunEditorCommand(CommandOf(id), true);
                    break;
                default:
                    // Cut, copy, paste, undo and redo end here. An id that CommandOf does not know
                    // becomes 0, which RunEditorCommand ignores.
                    RunEditorCommand(CommandOf(id), false);
                    break;
            }
        });
    }
    // Widens the dialog if the names on the buttons made the row longer than 640 pixels: with x at
    // 650 the width becomes 658. This has to precede the geometry below, which reads width().
    resize(std::max(width(), x + 8), height());

    editor = new TextViewWidget(nullptr, this);
    editor->setObjectName("editor");
    // At a height of 440 the editor is 360 high and covers 36 to 396, leaving the bottom row to
    // start at 406.
    editor->setGeometry(8, 36, width() - 16, height() - 36 - 44);
    editor->installEventFilter(this);
    // The viewport needs its own filter because mouse events in a scroll area arrive there, while
    // key and focus events go to the widget itself.
    editor->viewport()->installEventFilter(this);

    status = new QLineEdit(this);
    status->setObjectName("status");
    status->setReadOnly(true);
    status->setGeometry(8, height() - 34, 120, 24);

    tree = new QPushButton("tree", this);
    tree->setObjectName("tree");
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    tree->setAutoDefault(false);
    tree->setGeometry(136, height() - 34, 60, 24);
    // Not offered in this dialog; its handler still shows how the compiler reads the script.
    tree->hide();
    tree->setEnabled(false);
    connect(tree, &QPushButton::clicked, this, &ActionScriptEditorDialog::ShowTrees);

    ok = new QPushButton("OK", this);
    ok->setObjectName("ok");
    ok->setAutoDefault(false);
    // Leaves room for two 84 pixel buttons, a gap of 6 and a margin of 8: at a width of 640, OK
    // starts at 458 and Cancel at 548.
    ok->setGeometry(width() - 8 - 2 * 84 - 6, height() - 34, 84, 26);
    cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("cancel");
    cancel->setAutoDefault(false);
    cancel->setGeometry(width() - 8 - 84, height() - 34, 84, 26);
    connect(ok, &QPushButton::clicked, this, &ActionScriptEditorDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The strings are the object names set above, so renaming a widget means changing its anchor
    // too. The tool buttons get no anchor here.
    AddAnchor("editor", kStretchRight | kStretchDown);
    AddAnchor("ok", kMoveRight | kMoveDown);
    AddAnchor("cancel", kMoveRight | kMoveDown);
    AddAnchor("status", kMoveDown);
    AddAnchor("tree", kMoveDown);
}

// Without a document or its application the layout keeps the font it already has.
void ActionScriptEditorDialog::ApplyScriptFont() {
    app::CFunApp* app = m_pDoc ? m_pDoc->GetApp() : nullptr;
    if (!app) return;
    // A face that is not installed gives way to the first installed one, in the setting too, so
    // that Preferences and the next editor carry the face actually shown.
    const InstalledFontList& installed = InstalledFonts();
    if (!installed.Find(app->m_strScriptFontName) && !installed.Fonts().empty())
        app->m_strScriptFontName = installed.Fonts().front().GetName();
    const std::string& face = app->m_strScriptFontName;
    const int dpi = screen() ? static_cast<int>(screen()->logicalDotsPerInchY()) : 96;
    editor::TextViewFont font;
    font.face = face;
    // Converts points to pixels at 72 points an inch; adding 36, half the divisor, rounds to the
    // nearest. At 96 dpi, 10 points give 996 / 72 = 13 and 11 points give 1092 / 72 = 15.
    font.height = (app->m_nScriptFontSize * dpi + 36) / 72;
    font.weight = app->m_nScriptFontWeight;
    font.charSet = app->m_nScriptCharSet;
    m_pPane->control.Layout().SetBaseFont(font);
}

std::string ActionScriptEditorDialog::WholeText() const {
    const editor::CCrystalTextBuffer& buffer = m_pPane->buffer;
    std::string text;
    const int last = buffer.GetLineTotal() - 1;
    // A buffer with no lines would otherwise be asked for the length of line -1.
    if (last < 0) return text;
    buffer.CopyRange(0, 0, last, buffer.GetLineLen(last), text);
    return text;
}

// Returns null for an unknown name. UpdateControls, ShowDictionary and ShowHelpMenu use the result
// unchecked, relying on the names in the button table.
QAbstractButton* ActionScriptEditorDialog::Button(const char* name) const {
    for (QAbstractButton* b : m_buttons)
        if (b && b->objectName() == QLatin1String(name)) return b;
    return nullptr;
}

void ActionScriptEditorDialog::RunEditorCommand(int id, bool refocus) {
    if (id == 0) return;
    if (refocus) editor->setFocus();
    m_pPane->control.OnCommand(id);
    // Brings the focus back in case the command moved it, for instance to a search dialog.
    if (refocus) editor->setFocus();
    UpdateControls();
}

// Shared by the dictionary and the file append, both of which may have had the focus elsewhere in
// a menu or prompt.
void ActionScriptEditorDialog::InsertAtCursor(const std::string& text) {
    editor->setFocus();
    m_pPane->control.InsertAtCursor(text, &m_pPane->buffer);
    UpdateControls();
}

void ActionScriptEditorDialog::UpdateControls() {
    editor::CCrystalEditView& control = m_pPane->control;
    for (const editor::ScriptEditorButton& b : editor::kScriptEditorButtons)
        if (CommandOf(b.id) != 0) Button(b.name)->setEnabled(editor::ScriptEditorButtonEnabled(b.id, control));
    status->setText(QString::fromStdString(editor::TextPositionStatus(control.GetCaretTextPos())));
}

// The filter sees an event before the editor does, so the caret and selection are still the old
// ones here. The zero timer defers the update until control returns to the event loop, and the
// event itself is passed on to the base class.
bool ActionScriptEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Drop:
            // What the user did in the editor shows in the buttons and the status once it is done.
            QTimer::singleShot(0, this, &ActionScriptEditorDialog::UpdateControls);
            break;
        default:
            break;
    }
    return ResizableDialog::eventFilter(watched, event);
}

void ActionScriptEditorDialog::CheckSyntax() {
    m_strScript = WholeText();
    CheckScriptSyntax(m_action, m_strScript);
}

// Reads the buffer afresh, so whatever an earlier check, save or append left in m_strScript is
// replaced. StayOpen returns before the base accept and keeps the dialog up; the other two
// outcomes close it, with m_bErrors telling the caller whether errors remain.
void ActionScriptEditorDialog::accept() {
    m_strScript = WholeText();
    switch (ConfirmEditedScript(m_action, m_strScript)) {
        case ScriptEditEnd::StayOpen:
            m_bErrors = true;
            return;
        case ScriptEditEnd::CloseWithErrors:
            m_bErrors = true;
            break;
        case ScriptEditEnd::Close:
            m_bErrors = false;
            break;
    }
    ResizableDialog::accept();
}

void ActionScriptEditorDialog::SaveToFile() {
    m_strScript = WholeText();
    editor::SaveScriptToFile(m_strScript);
}

void ActionScriptEditorDialog::AppendFile() {
    const std::optional<std::string> text = editor::PromptAppendedScript();
    // No text means nothing to append, and the buffer stays untouched.
    if (!text) return;
    m_strScript = *text;
    InsertAtCursor(m_strScript);
}

// Kept apart from the print dialog, so a caller can print to a printer it has set up itself. The
// size falls back to 10 when there is no application to ask.
int ActionScriptEditorDialog::PrintTo(QPrinter& printer) {
    const app::CFunApp* app = m_pDoc ? m_pDoc->GetApp() : nullptr;
    return PrintScriptText(printer, WholeText(), app ? app->m_nScriptFontSize : 10);
}

void ActionScriptEditorDialog::PrintScript() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // PrintTo takes the whole text and looks at no page range or selection, so the dialog does not
    // offer those choices.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTo(printer);
}

void ActionScriptEditorDialog::ShowDictionary() {
    QAbstractButton* dict = Button("dict");
    const QPoint at = dict->mapToGlobal(dict->rect().bottomLeft());
    const std::string path = ProgramFolderOf(m_pDoc) + "/Bin/language.xml";
    const std::string text =
        onDictionary ? onDictionary(at) : ShowDictionaryMenu(this, "name", path, at, kDictionaryFirstId);
    // Inserting also returns the focus to the editor after the menu.
    InsertAtCursor(text);
}

void ActionScriptEditorDialog::ShowHelpMenu() {
    QMenu menu(this);
    QAction* context = menu.addAction("Context Help...");
    QAction* syntax = menu.addAction("Syntax Assistance...");
    QAbstractButton* help = Button("help");
    // A menu dismissed without a choice gives null, which matches neither action below.
    QAction* chosen = menu.exec(help->mapToGlobal(help->rect().topRight()));
    if (chosen == context) {
        if (onHelp) {
            onHelp(editor::kScriptEditorHelpTopic);
        } else {
            HelpDialog page(
                QString::fromStdString(editor::HelpPagePath(ProgramFolderOf(m_pDoc), editor::kScriptEditorHelpTopic)),
                nullptr);
            page.exec();
        }
    } else if (chosen == syntax) {
        if (onSyntaxAssistance) {
            onSyntaxAssistance();
        } else {
            SyntaxDialog reference(nullptr);
            reference.exec();
        }
    }
}

// Reads the live buffer and leaves m_strScript alone. When no trees come back nothing is shown;
// otherwise the hook, if set, takes them in place of the debug dialog.
void ActionScriptEditorDialog::ShowTrees() {
    const auto trees = ScriptDebugTrees(m_action, WholeText());
    if (!trees) return;
    if (onScriptTrees) {
        onScriptTrees(*trees);
        return;
    }
    ActionScriptDebugDialog debug(*trees, this);
    debug.exec();
}

}  // namespace glim::ui
