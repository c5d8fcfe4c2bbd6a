/*
 * Lays out one of several option forms from the kind the model was made for and keeps the edits
 * and the model in step. Only the controls of the current form are created; the other pointers
 * stay null, and later code relies on that. Typing, the arrow buttons and the arrow keys all end
 * in Typed, which hands the text to the model and writes back a corrected version. OK sends the
 * texts to the model's Check and closes the dialog only when no message comes back. Run wraps the
 * whole exchange and yields values only after acceptance.
 */
#include "ui/dialogs/effect_option_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "ui/dialogs/dialog_text.h"

namespace glim::ui {

using editor::EffectOptionsForm;
using editor::EffectOptionsModel;

EffectOptionsDialog::EffectOptionsDialog(CannedEffectKind kind, const std::string& caption,
                                         const CannedEffectValues& start, bool showAddFrames, QWidget* parent)
    : QDialog(parent), m_Model(kind, caption, start, showAddFrames) {
    setWindowTitle(Q(m_Model.Caption()));
    auto* layout = new QVBoxLayout(this);
    const EffectOptionsForm form = m_Model.Form();

    // Spin and Rotation share the direction and degrees controls and differ only in wording; the
    // remaining forms get a frame count instead, so `frames` and `degrees` never exist together.
    if (form == EffectOptionsForm::Spin || form == EffectOptionsForm::Rotation) {
        const bool spin = form == EffectOptionsForm::Spin;
        auto* group = new QGroupBox(spin ? "Spin Direction" : "Rotation Direction", this);
        auto* row = new QHBoxLayout(group);
        first = new QRadioButton(spin ? "Left to right" : "To right", group);
        second = new QRadioButton(spin ? "Top to bottom" : "To left", group);
        first->setObjectName("1528");
        second->setObjectName("1527");
        (m_Model.Direction() == 0 ? first : second)->setChecked(true);
        row->addWidget(first);
        row->addWidget(second);
        layout->addWidget(group);
        // Radio buttons with the same parent exclude each other, so watching the first is enough:
        // picking the second unchecks the first, which arrives here as false and sets direction 1.
        // The connection follows setChecked, so the starting state is not sent back to the model.
        connect(first, &QRadioButton::toggled, this, [this](bool on) { m_Model.SetDirection(on ? 0 : 1); });

        auto* degreesRow = new QHBoxLayout;
        degreesRow->addWidget(
            new QLabel(spin ? "Degrees of spin per key frame" : "Degrees of rotation per key frame", this));
        degrees = CountEdit(this, m_Model.DegreesText(), "1529", degreesRow);
        layout->addLayout(degreesRow);
    } else {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel("Over this many key frames", this));
        frames = CountEdit(this, m_Model.FramesText(), "1385", row);
        layout->addLayout(row);
        if (form == EffectOptionsForm::Zoom) {
            auto* zoomRow = new QHBoxLayout;
            zoomRow->addWidget(new QLabel("Zoom percentage", this));
            zoom = new QComboBox(this);
            zoom->setObjectName("1504");
            // The model is told the position in this list, not the percentage, so the items must
            // keep the order of ZoomPercentages().
            for (int p : editor::ZoomPercentages()) zoom->addItem(QString::number(p));
            zoom->setCurrentIndex(m_Model.ZoomEntry());
            connect(zoom, &QComboBox::currentIndexChanged, this, [this](int entry) { m_Model.ChooseZoomEntry(entry); });
            zoomRow->addWidget(zoom);
            layout->addLayout(zoomRow);
        }
    }

    if (form == EffectOptionsForm::Rotation) {
        auto* group = new QGroupBox("Over This Many Frames", this);
        auto* grid = new QGridLayout(group);
        initialBox = new QCheckBox("Initial frames", group);
        finalBox = new QCheckBox("Final frames", group);
        allBox = new QCheckBox("All frames", group);
        initialBox->setObjectName("1549");
        finalBox->setObjectName("1550");
        allBox->setObjectName("1551");
        auto* initialRow = new QHBoxLayout;
        initialCount = CountEdit(group, m_Model.InitialText(), "1552", initialRow);
        initialRow->addWidget(new QLabel("Key frames", group));
        auto* finalRow = new QHBoxLayout;
        finalCount = CountEdit(group, m_Model.FinalText(), "1554", finalRow);
        finalRow->addWidget(new QLabel("Key frames", group));
        grid->addWidget(initialBox, 0, 0);
        grid->addLayout(initialRow, 0, 1);
        grid->addWidget(finalBox, 1, 0);
        grid->addLayout(finalRow, 1, 1);
        grid->addWidget(allBox, 2, 0);
        layout->addWidget(group);
        // The boxes use clicked rather than toggled because ShowChoices calls setChecked, which
        // emits toggled but not clicked. With toggled, each refresh would feed back into the
        // model. The refresh after each click also shows what the model changed on the other boxes
        // and counts.
        connect(initialBox, &QCheckBox::clicked, this, [this](bool on) {
            m_Model.SetInitial(on);
            ShowChoices();
        });
        connect(finalBox, &QCheckBox::clicked, this, [this](bool on) {
            m_Model.SetFinal(on);
            ShowChoices();
        });
        connect(allBox, &QCheckBox::clicked, this, [this](bool on) {
            m_Model.SetAll(on);
            ShowChoices();
        });
        ShowChoices();
    }

    if (form != EffectOptionsForm::Spin) {
        addFrames = new QCheckBox("Add frames if needed", this);
        addFrames->setObjectName("1387");
        addFrames->setChecked(m_Model.AddFrames());
        // Offered only while the effect is being created.
        addFrames->setVisible(m_Model.ShowAddFrames());
        // For an existing effect the box is hidden but still created, and it keeps the model's
        // value.
        addFrames->setEnabled(m_Model.ShowAddFrames());
        connect(addFrames, &QCheckBox::toggled, this, [this](bool on) { m_Model.SetAddFrames(on); });
        layout->addWidget(addFrames);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The size is taken last, when every control is in the layout and the optional box is already
    // shown or hidden; fixing it earlier would leave out later rows.
    setFixedSize(sizeHint());
}

// Adds the edit and its two arrow buttons to `into` and returns the edit for the caller to store
// in the matching member. The button names derive from the edit's: "1385" gives "1385Up" and
// "1385Down". Typed recognises an edit by comparing it with those members, so a new count field
// needs a member and a branch there too.
QLineEdit* EffectOptionsDialog::CountEdit(QWidget* parent, const std::string& text, const char* name, QLayout* into) {
    auto* edit = new QLineEdit(Q(text), parent);
    edit->setObjectName(name);
    // The pattern also matches an empty text, so the user can clear the field before typing a new
    // number.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    edit->installEventFilter(this);
    auto* up = new QToolButton(parent);
    auto* down = new QToolButton(parent);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    up->setObjectName(QString(name) + "Up");
    down->setObjectName(QString(name) + "Down");
    into->addWidget(edit);
    into->addWidget(up);
    into->addWidget(down);
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { Typed(edit); });
    // setText does not emit textEdited, so a step has to call Typed itself or the model would miss
    // the new number. The lambda is copied into both button connections and holds the edit's
    // pointer, which stays valid because the edit and the buttons share a parent.
    auto step = [this, edit](int by) {
        edit->setText(Q(EffectOptionsModel::Step(S(edit->text()), by)));
        Typed(edit);
    };
    connect(up, &QToolButton::clicked, this, [step] { step(1); });
    connect(down, &QToolButton::clicked, this, [step] { step(-1); });
    return edit;
}

bool EffectOptionsDialog::eventFilter(QObject* watched, QEvent* event) {
    // The arrow keys in an edit step it as its arrows do.
    if (event->type() == QEvent::KeyPress) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only edits made by CountEdit install this filter; other keys and objects fall through to
        // the base class.
        if (edit && (key == Qt::Key_Up || key == Qt::Key_Down)) {
            edit->setText(Q(EffectOptionsModel::Step(S(edit->text()), key == Qt::Key_Up ? 1 : -1)));
            Typed(edit);
            // Returning true consumes the key, so the edit does not handle it a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Passes an edit's text to the model function for that field. The counts come back possibly
// corrected, while the degrees are only recorded, so `shown` stays equal to `text` for them.
// Members that the form did not create are null and cannot match `edit`.
void EffectOptionsDialog::Typed(QLineEdit* edit) {
    if (m_bWriting) return;
    const std::string text = S(edit->text());
    std::string shown = text;
    if (edit == frames)
        shown = m_Model.TypeFrames(text);
    else if (edit == initialCount)
        shown = m_Model.TypeInitial(text);
    else if (edit == finalCount)
        shown = m_Model.TypeFinal(text);
    else if (edit == degrees)
        m_Model.TypeDegrees(text);
    // Writing only a text that differs matters because setText moves the cursor to the end, which
    // would disturb someone typing in the middle of a number.
    if (shown != text) {
        m_bWriting = true;
        edit->setText(Q(shown));
        m_bWriting = false;
    }
}

// Copies the model's state to the three boxes and enables the counts to match. It uses the
// Rotation controls without null tests, so it may be called only for that form.
void EffectOptionsDialog::ShowChoices() {
    initialBox->setChecked(m_Model.InitialOn());
    finalBox->setChecked(m_Model.FinalOn());
    allBox->setChecked(m_Model.AllOn());
    initialCount->setEnabled(m_Model.InitialEnabled());
    finalCount->setEnabled(m_Model.FinalEnabled());
}

// Fields missing from the form are passed to Check as empty strings. On a message the function
// returns before QDialog::accept, so the dialog stays open with the entries intact.
void EffectOptionsDialog::accept() {
    auto text = [](const QLineEdit* e) { return e ? S(e->text()) : std::string(); };
    const std::string message = m_Model.Check(text(frames), text(degrees), text(initialCount), text(finalCount));
    if (!message.empty()) {
        platform::GetHost().Warning(message);
        return;
    }
    QDialog::accept();
}

std::optional<CannedEffectValues> EffectOptionsDialog::Run(CannedEffectKind kind, const std::string& caption,
                                                           const CannedEffectValues& start, bool showAddFrames,
                                                           QWidget* parent) {
    EffectOptionsDialog dialog(kind, caption, start, showAddFrames, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The values are put in the result before the local dialog, and the model inside it, are
    // destroyed.
    return dialog.Model().Values();
}

}  // namespace glim::ui
