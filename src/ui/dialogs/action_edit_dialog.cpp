/*
 * Shows one dialog for many kinds of button action and returns the edited values.
 * QtActionEditor::Run sends scripts to their own editor and everything else to ActionEditDialog,
 * whose constructor builds just the fields of the given kind. Values goes the other way: it starts
 * from the values passed in and overwrites those that have a widget, so the rest come back
 * unchanged. OK passes through accept, which keeps the dialog open while RefusalOf objects.
 */
#include "ui/dialogs/action_edit_dialog.h"

#include "editor/context/editor_context.h"
#include "editor/dialogs/button_actions.h"
#include "editor/state/help_windows.h"

#include <charconv>
#include <limits>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/keyframes/go_to_frame_choices.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/frame_preview_popup.h"
#include "ui/script/action_script_editor_dialog.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

using D = ActionDialog;

// Labels and tips share one index with the events array of ActionEditValues, so their order must
// not change in one place alone.
constexpr const char* kEventLabels[kEventCount] = {"Press",    "Release",   "Release outside", "Roll over",
                                                   "Roll out", "Drag over", "Drag out"};
constexpr const char* kEventTips[kEventCount] = {
    "Button is clicked on",
    "Mouse is released after button is clicked on",
    "Mouse is released after clicking outside a button",
    "Mouse pointer moves over button",
    "Mouse pointer moves outside button",
    "Mouse pointer dragged over button after clicking outside the button",
    "Mouse pointer dragged outside button after button was clicked on",
};

}  // namespace

// Widget pointers that do not belong to the dialog's kind stay null, and Values relies on that to
// tell which fields were shown. A new field therefore needs a line there as well as a case here.
ActionEditDialog::ActionEditDialog(const Action& action, const ActionDialogInfo& dialog, const ActionEditValues& values,
                                   QWidget* parent, CFunDoc* doc)
    : QDialog(parent), m_action(action), m_dialog(dialog), m_values(values), m_pDoc(doc) {
    setWindowTitle(Q(dialog.caption));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto lineEdit = [&](const char* label, const std::string& value) {
        auto* edit = new QLineEdit(Q(value), this);
        form->addRow(label, edit);
        return edit;
    };
    // A field three lines high for text that is stored as one line. Tab leaves the field, and the
    // event filter makes Return press OK instead of breaking the line.
    auto wrappedEdit = [&](const char* label, const std::string& value, std::size_t limit) {
        auto* edit = new QPlainTextEdit(Q(value), this);
        edit->setTabChangesFocus(true);
        edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 3 + 12);
        edit->installEventFilter(this);
        // Typed or pasted text past the limit is cut off, as a one-line field would refuse it.
        connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
            const QString all = edit->toPlainText();
            if (static_cast<std::size_t>(all.size()) <= limit) return;
            // Setting the text would raise textChanged again from inside its own handler. It also
            // puts the cursor at the start, so the cursor is moved back to the end for further
            // typing.
            const QSignalBlocker block(edit);
            edit->setPlainText(all.left(static_cast<int>(limit)));
            edit->moveCursor(QTextCursor::End);
        });
        form->addRow(label, edit);
        return edit;
    };
    // The list is only a set of suggestions: the box is editable, and Values reads its text, so a
    // target that is not listed is shown and returned unchanged.
    auto urlTarget = [&](const char* label) {
        window = new QComboBox(this);
        window->setEditable(true);
        // The Get URL dialogs list their targets sorted; Send Variables keeps them as listed.
        if (dialog.kind == D::GetUrl)
            window->addItems({"", "_blank", "_parent", "_self", "_top"});
        else
            window->addItems({"", "_self", "_blank", "_parent", "_top"});
        window->setEditText(Q(values.window));
        form->addRow(label, window);
    };
    switch (dialog.kind) {
        case D::None:
        case D::Events:
            break;
        case D::EventsAndTarget:
            target = lineEdit("Target", values.target);
            break;
        case D::LoadMovie:
            url = lineEdit("URL", values.url);
            // Loading has the URL and the Level row, unloading the Level row alone.
            [[fallthrough]];
        case D::UnloadMovie:
            // Digits only; OK checks the range.
            level = new QLineEdit(QString::number(values.level), this);
            level->setObjectName("Level");
            level->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), level));
            form->addRow("Level", level);
            break;
        case D::DynamicText:
            text = new QPlainTextEdit(EditLines(values.text), this);
            form->addRow("Text", text);
            object = new QComboBox(this);
            // A row shows the object name and carries the variable name as its data, so that
            // Values returns the two as a pair.
            for (const TextObjectChoice& c : values.textObjects) object->addItem(Q(c.objectName), Q(c.variableName));
            // An object no field bears any longer shows in no row and is kept as it is.
            ChooseStartingTextObject(m_values);
            // The name is read from m_values and not from values, since the call above works on
            // the member copy.
            object->setCurrentIndex(object->findText(Q(m_values.objectName)));
            form->addRow("Object", object);
            break;
        case D::SendVariables:
            // The address may be typed over several lines; it is stored as one.
            commandLines = wrappedEdit("URL", values.url, std::numeric_limits<std::size_t>::max());
            method = new QComboBox(this);
            method->addItems({"POST", "GET"});
            // 1 selects GET and any other number POST; the row index is also what Values stores.
            method->setCurrentIndex(values.sendMethod == 1 ? 1 : 0);
            form->addRow("Send using", method);
            urlTarget("URL target");
            break;
        case D::LoadVariables:
            url = lineEdit("Text file", values.url);
            break;
        case D::GetUrl:
            url = lineEdit("URL", values.url);
            url->setMaxLength(static_cast<int>(kMaxGetUrlLength));
            urlTarget("URL target");
            break;
        case D::FSCommand:
            commandLines = wrappedEdit("Command", values.url, kMaxFsCommandLength);
            // The arguments of an FSCommand travel in the window value, and Values writes them
            // back there.
            argumentLines = wrappedEdit("Arguments", values.window, kMaxFsCommandLength);
            break;
        case D::Javascript:
            commandLines = wrappedEdit("Code", values.url, kMaxJavascriptLength);
            break;
        case D::DefineMovie: {
            url = lineEdit("URL", values.url);
            url->setMaxLength(static_cast<int>(kMaxDefineMovieUrlLength));
            top = new QRadioButton("Top", this);
            bottom = new QRadioButton("Bottom", this);
            (values.layer == 0 ? top : bottom)->setChecked(true);
            auto* box = new QGroupBox("Layer", this);
            auto* row = new QVBoxLayout(box);
            // Adding the buttons to the layout makes the group box their parent, and radio buttons
            // with one parent exclude each other.
            row->addWidget(top);
            row->addWidget(bottom);
            form->addRow(box);
            break;
        }
        case D::Script:  // the Action Script Editor (QtActionEditor opens it instead)
            break;
        case D::GoTo:
            BuildGoTo(form, values);
            break;
    }
    if (dialog.events) {
        auto* box = new QGroupBox("On Mouse Events", this);
        auto* column = new QVBoxLayout(box);
        for (int e = 0; e < kEventCount; ++e) {
            events[static_cast<std::size_t>(e)] = new QCheckBox(kEventLabels[e], box);
            events[static_cast<std::size_t>(e)]->setChecked(values.events[static_cast<std::size_t>(e)] != 0);
            events[static_cast<std::size_t>(e)]->setToolTip(kEventTips[e]);
            column->addWidget(events[static_cast<std::size_t>(e)]);
        }
        layout->addWidget(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Without a help topic there is no Help button. The handler keeps the topic as a pointer, so
    // the text must stay valid while the dialog is open.
    if (const char* topic = HelpTopicOf(dialog)) {
        help = buttons->addButton("Help", QDialogButtonBox::HelpRole);
        help->setObjectName("Help");
        help->setToolTip("Help");
        SetStripPicture(help, StripPicture::Help);
        connect(help, &QPushButton::clicked, this, [this, topic] {
            // onHelp is tested on the click and not here, because Run sets it after the
            // constructor has finished.
            if (onHelp) onHelp(topic);
        });
    }
    // accept is virtual, so this connection reaches the override below with its check of the
    // values.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ActionEditDialog::~ActionEditDialog() = default;

void ActionEditDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The move is made on the first showing only; a dialog that is hidden and shown again stays
    // where the user put it.
    if (m_bPlaced) return;
    m_bPlaced = true;
    // Its outer corner goes 60 pixels left of where its client area began, at the same height.
    if (m_dialog.templateId == kGoToButtonTemplate || m_dialog.templateId == kGoToSceneButtonTemplate)
        move(geometry().x() - 60, geometry().y());
}

// Builds the fields of a jump to a frame. The scene and key frame lists come from m_pChoices,
// which exists only with a document; without one both lists stay empty and the handlers do
// nothing.
void ActionEditDialog::BuildGoTo(QFormLayout* form, const ActionEditValues& values) {
    // The dialog with scenes names the frames plainly; without, they are tween frames.
    const bool withScenes =
        m_dialog.templateId == kGoToSceneFrameTemplate || m_dialog.templateId == kGoToSceneButtonTemplate;
    // If previous and next are both set, previous is checked; if neither is, the key frame button
    // is.
    toKeyFrame = new QRadioButton("Key frame", this);
    previous = new QRadioButton(withScenes ? "Previous frame" : "Previous tween frame", this);
    next = new QRadioButton(withScenes ? "Next frame" : "Next tween frame", this);
    (values.previous ? previous : values.next ? next : toKeyFrame)->setChecked(true);
    play = new QComboBox(this);
    play->setObjectName("Play");
    for (const char* choice : editor::kGoToFramePlayChoices) play->addItem(choice);
    // Row 0 stands for stop and row 1 for play, and Values reads the rows the same way.
    play->setCurrentIndex(values.stop ? 0 : 1);
    keyFrames = new QComboBox(this);
    keyFrames->setObjectName("KeyFrames");
    scenes = new QComboBox(this);
    scenes->setObjectName("Scenes");
    showFrame = new QPushButton("...", this);
    showFrame->setObjectName("ShowFrame");
    showFrame->setToolTip(editor::kShowKeyFrameTip);
    SetStripPicture(showFrame, StripPicture::ShowFrame);
    // Push buttons in a dialog are auto-default, so without this Return could open the preview
    // instead of pressing OK.
    showFrame->setAutoDefault(false);
    if (m_pDoc) {
        m_pChoices = std::make_unique<editor::GoToFrameChoices>(*m_pDoc, values.keyFrame, withScenes);
        for (const std::string& name : m_pChoices->Scenes()) scenes->addItem(Q(name));
        // The scene is selected before the handler below is connected, so this does not count as a
        // change by the user.
        scenes->setCurrentIndex(m_pChoices->Scene());
    }
    // Lists the key frames of the current scene and selects the one m_pChoices holds. It runs once
    // here and again after each change of scene.
    auto fillKeyFrames = [this] {
        // Clearing and filling the box changes its current row. Unblocked, those signals would
        // reach Select and overwrite the selection before it is read at the end.
        const QSignalBlocker quiet(keyFrames);
        keyFrames->clear();
        if (!m_pChoices) return;
        for (const std::string& name : m_pChoices->KeyFrames()) keyFrames->addItem(Q(name));
        keyFrames->setCurrentIndex(m_pChoices->Selected());
    };
    fillKeyFrames();
    // The scene list is hidden when there is no document or it has no scenes to offer.
    scenes->setVisible(m_pChoices && !m_pChoices->Scenes().empty());
    connect(scenes, &QComboBox::currentIndexChanged, this, [this, fillKeyFrames](int scene) {
        if (!m_pChoices) return;
        // A cleared selection arrives as -1 and is taken as the first scene.
        m_pChoices->SetScene(scene < 0 ? 0 : scene);
        fillKeyFrames();
    });
    connect(keyFrames, &QComboBox::currentIndexChanged, this, [this](int item) {
        if (m_pChoices) m_pChoices->Select(item);
    });
    connect(showFrame, &QPushButton::clicked, this, [this] {
        // Nothing is shown while no key frame is selected.
        if (!m_pChoices || !m_pDoc || m_pChoices->Selected() < 0) return;
        ShowFramePreviewPopup(*m_pDoc, m_pChoices->KeyFrameIndex(), keyFrames->currentText(), showFrame);
    });
    for (QRadioButton* choice : {toKeyFrame, previous, next})
        connect(choice, &QRadioButton::toggled, this, [this] { EnableGoTo(); });
    // This local layout hides the member target, the text field of another dialog kind, for the
    // rest of the method.
    auto* target = new QHBoxLayout;
    target->addWidget(keyFrames, 1);
    target->addWidget(scenes);
    target->addWidget(showFrame);
    form->addRow(toKeyFrame, target);
    form->addRow("", play);
    form->addRow(previous);
    form->addRow(next);
    // The starting button was checked before the toggled handlers were connected, so the enabled
    // state has to be set once by hand.
    EnableGoTo();
}

void ActionEditDialog::EnableGoTo() {
    // The key frame, stop or play, and the preview apply to a jump to a key frame only.
    const bool byFrame = toKeyFrame->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{keyFrames, play, showFrame}) w->setEnabled(byFrame);
}

// Collects the present state of the fields without changing the dialog. accept calls it to check
// the entries and Run to return them, so both see the same result.
ActionEditValues ActionEditDialog::Values() const {
    ActionEditValues v = m_values;
    for (int e = 0; e < kEventCount; ++e)
        if (const QCheckBox* box = events[static_cast<std::size_t>(e)])
            v.events[static_cast<std::size_t>(e)] = box->isChecked() ? 1 : 0;
    if (target) v.target = S(target->text());
    // url and commandLines both fill v.url, and window and argumentLines both fill v.window. No
    // kind builds both of a pair, so the order of these lines does not matter.
    if (url) v.url = S(url->text());
    if (window) v.window = S(window->currentText());
    if (arguments) v.window = S(arguments->text());
    if (commandLines) v.url = S(commandLines->toPlainText());
    if (argumentLines) v.window = S(argumentLines->toPlainText());
    if (level) {
        // The typed text is kept beside the number so that the check in accept sees what was
        // entered. The number changes only when the whole text parses: "12" gives 12, while an
        // empty field or "99999999999" leaves the old level.
        v.levelText = S(level->text());
        int typed = 0;
        const std::string& t = *v.levelText;
        if (const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), typed);
            error == std::errc() && end == t.data() + t.size())
            v.level = typed;
    }
    // Undoes the conversion that EditLines made when the field was filled.
    if (text) v.text = DocumentLines(text->toPlainText());
    // With no row selected both names stay as they came in.
    if (object && object->currentIndex() >= 0) {
        v.objectName = S(object->currentText());
        v.variableName = S(object->currentData().toString());
    }
    if (method) v.sendMethod = method->currentIndex();
    if (top) v.layer = top->isChecked() ? 0 : 1;
    // BuildGoTo creates its widgets together, so this one test covers them all.
    if (toKeyFrame) {
        v.toKeyFrame = toKeyFrame->isChecked() ? 1 : 0;
        v.previous = previous->isChecked() ? 1 : 0;
        v.next = next->isChecked() ? 1 : 0;
        // Without the document's key frames the target stays as it was.
        if (m_pChoices) v.keyFrame = m_pChoices->KeyFrameIndex();
        v.stop = play->currentIndex() == 0 ? 1 : 0;
    }
    return v;
}

void ActionEditDialog::accept() {
    // A refused entry leaves the dialog open with everything typed still in place; an empty
    // refusal lets it close.
    if (const std::string refusal = RefusalOf(m_dialog, Values()); !refusal.empty()) {
        // A text that is no number gets a plain box; the range messages warn.
        platform::GetHost().Message(
            refusal, refusal == kNotAnInteger ? platform::MB_OK : platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    QDialog::accept();
}

void QtActionEditor::ShowHelpThrough(editor::EditorContext& frame) {
    // The function holds a reference to frame, which therefore has to outlive this editor and the
    // dialogs it opens.
    showHelp = [&frame](const std::string& topic) { editor::ShowHelpTopic(frame.helpWindows, topic); };
}

// Runs the dialog to its end and returns nullopt on cancel, so the caller's values stay untouched.
// Scripts are edited in a dialog of their own, and only their text and error flag are replaced.
std::optional<ActionEditValues> QtActionEditor::Run(const Action& action, const ActionDialogInfo& dialog,
                                                    const ActionEditValues& values) {
    if (dialog.kind == ActionDialog::Script) {
        ActionScriptEditorDialog editor(action, values.text, m_pDoc, m_pParent, m_pProfile);
        if (showHelp) editor.onHelp = showHelp;
        if (editor.exec() != QDialog::Accepted) return std::nullopt;
        ActionEditValues edited = values;
        edited.text = editor.ScriptText();
        // An accepted script may still contain errors; that is recorded with it and does not stop
        // the edit.
        edited.badScript = editor.Errors() ? 1 : 0;
        return edited;
    }
    // A copy, since the list of text fields may have to be added. A list given by the caller is
    // kept.
    ActionEditValues shown = values;
    // Set Dynamic Text offers the text fields of the movie being edited.
    if (dialog.kind == ActionDialog::DynamicText && shown.textObjects.empty() && m_pDoc)
        shown.textObjects = editor::DynamicTextObjects(*m_pDoc);
    ActionEditDialog box(action, dialog, shown, m_pParent, m_pDoc);
    box.onHelp = showHelp;
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.Values();
}

bool ActionEditDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only the wrapped fields get this treatment; in the dynamic text field Return still starts a
    // new line.
    if ((watched == commandLines || watched == argumentLines) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Both the main and the keypad key count, and modifiers are not looked at, so Shift+Return
        // presses OK as well.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            accept();
            // Returning true keeps the key from the field, which would otherwise insert a line
            // break when accept has refused the entry.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace glim::ui
