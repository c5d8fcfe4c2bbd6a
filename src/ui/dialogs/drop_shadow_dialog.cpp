/*
 * Keeps one shadow setting in step across the model and the controls that show it. A typed text
 * goes through Typed to the model and comes back to the spin button and slider; an arrow or slider
 * step goes the other way and rewrites the edit. While code rather than the user sets a spin
 * button or the slider, m_bSetting is true and their handlers return at once. Preview and OK first
 * pass all three texts to the model through ReadFields, and go on only if it accepts them. After
 * OK or Cancel, m_bEnded blocks a second ending until the deferred deletion runs.
 */
#include "ui/dialogs/drop_shadow_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "document/fun_doc.h"
#include "editor/colour/colour_members.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/widgets/notify_slider.h"
#include "ui/widgets/toolbar_pictures.h"

namespace glim::ui {

namespace {

using ShadowField = editor::DropShadowWindow::Field;

QLineEdit* ShadowNumberField(int value, QWidget* parent) {
    auto* edit = new QLineEdit(QString::number(value), parent);
    // Nine digits are at most 999999999, which still fits a 32-bit int.
    edit->setMaxLength(9);
    edit->setFixedWidth(48);
    return edit;
}

// A spin button beside its edit: its arrows step the edit's number.
QSpinBox* ShadowSpin(int maximum, int value, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    // The spin button clamps to this range while its edit doesn't: for a model value of -5 the
    // arrows stand at 0 and the edit reads -5. A clamped number set from Typed isn't written back,
    // because m_bSetting is true there.
    spin->setRange(0, maximum);
    spin->setValue(value);
    spin->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    spin->setFixedWidth(20);
    return spin;
}

}  // namespace

// The edits, spin buttons and radio buttons take their values from m_Model before any signal is
// connected, so filling them runs no handler. UpdateStates comes last because it needs every
// control to exist.
DropShadowDialog::DropShadowDialog(editor::EditorContext& frame, const CShapeParent& shape, QWidget* parent)
    : QDialog(parent), m_Frame(frame), m_Model(frame, shape) {
    setObjectName("DropShadow384");
    setWindowTitle(editor::kDropShadowCaption);
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    // The check box is the group's title.
    onBox = new QGroupBox("Drop Shadow ", this);
    onBox->setObjectName("check1323");
    onBox->setCheckable(true);
    onBox->setChecked(m_Model.on);
    QGroupBox* group = onBox;
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel("Direction", group), 0, 0);
    // Left to right as the user sees them: right and down, left and up, right and up, left and down.
    m_pDirections = new QButtonGroup(this);
    // Each choice shows its picture of the strip: up and right, down and right, down and left,
    // up and left.
    const struct {
        int direction;
        const char* tip;
        int picture;
    } shown[] = {{0, "Right and down", 1}, {2, "Left and up", 3}, {3, "Right and up", 0}, {1, "Left and down", 2}};
    // Built when the first window opens and shared by the later ones.
    static const CToolBarPictures kDirectionPictures("shadow_directions", 34, 34);
    auto* row = new QHBoxLayout;
    // The model's direction number is the array index and the button id, while the list order only
    // sets the place in the row. For direction 2, "Left and up", that gives the second place, the
    // names direction1303 and picture1313, slot 2 in both arrays, and picture 3 of the strip.
    for (const auto& s : shown) {
        auto* radio = new QRadioButton(group);
        radio->setObjectName(QString("direction%1").arg(1301 + s.direction));
        radio->setToolTip(s.tip);
        directions[s.direction] = radio;
        m_pDirections->addButton(radio, s.direction);
        row->addWidget(radio);
        auto* picture = new QLabel(group);
        picture->setObjectName(QString("picture%1").arg(1311 + s.direction));
        picture->setPixmap(kDirectionPictures.Picture(s.picture));
        picture->setToolTip(s.tip);
        directionPictures[s.direction] = picture;
        row->addWidget(picture);
    }
    // The direction must be 0 to 3, as it indexes the array. Checking the button in code doesn't
    // emit idClicked, so the model isn't written back.
    directions[m_Model.direction]->setChecked(true);
    grid->addLayout(row, 0, 1, 1, 4);

    offsetX = ShadowNumberField(m_Model.offsetX, group);
    offsetY = ShadowNumberField(m_Model.offsetY, group);
    percent = ShadowNumberField(m_Model.percent, group);
    // Digits or nothing can be typed here, so no minus sign. The offset edits have no validator:
    // whatever is typed there reaches the model's Typed.
    percent->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), percent));
    spinX = ShadowSpin(editor::kDropShadowMaxOffset, m_Model.offsetX, group);
    spinY = ShadowSpin(editor::kDropShadowMaxOffset, m_Model.offsetY, group);
    spinPercent = ShadowSpin(editor::kDropShadowMaxPercent, m_Model.percent, group);
    slider = new CNotifySliderCtrl(group);
    grid->addWidget(new QLabel("X offset", group), 1, 0);
    grid->addWidget(offsetX, 1, 1);
    grid->addWidget(spinX, 1, 2);
    grid->addWidget(new QLabel("Y offset", group), 2, 0);
    grid->addWidget(offsetY, 2, 1);
    grid->addWidget(spinY, 2, 2);
    grid->addWidget(new QLabel("Transparency", group), 3, 0);
    grid->addWidget(percent, 3, 1);
    grid->addWidget(spinPercent, 3, 2);
    grid->addWidget(new QLabel("%", group), 3, 3);
    grid->addWidget(slider, 3, 4);
    grid->addWidget(new QLabel("Color", group), 4, 0);
    // The canvas colour is fetched through a function, not stored, and is white while no document
    // is open.
    colour = new CanvasColourSwatch(
        {m_Model.colour, 0},
        [this] { return m_Frame.Document() ? static_cast<ColorRef>(m_Frame.Document()->m_nCanvasColor) : 0xFFFFFF; },
        group);
    // The shadow colour has its own member, the main window's one colour window.
    colour->m_Chooser = nullptr;
    grid->addWidget(colour, 4, 1);
    layout->addWidget(group);

    auto* buttons = new QHBoxLayout;
    preview = new QPushButton("Preview", this);
    // With autoDefault off, Preview and Cancel don't take Enter from OK when they have the focus.
    preview->setAutoDefault(false);
    ok = new QPushButton("OK", this);
    ok->setDefault(true);
    cancel = new QPushButton("Cancel", this);
    cancel->setAutoDefault(false);
    buttons->addWidget(preview);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The model is told only that the box was clicked, not its new state, so both must start
    // equal, as setChecked(m_Model.on) makes them. The signal comes after the group box has
    // switched its children on or off, which UpdateStates then corrects.
    connect(onBox, &QGroupBox::clicked, this, [this] {
        m_Model.ToggleOn();
        UpdateStates();
    });
    connect(m_pDirections, &QButtonGroup::idClicked, this, [this](int id) { m_Model.direction = id; });
    // textEdited follows the user's typing only, not setText, so the texts written by Typed, the
    // arrows and the slider don't come back here.
    connect(offsetX, &QLineEdit::textEdited, this, [this] { Typed(ShadowField::kOffsetX, offsetX); });
    connect(offsetY, &QLineEdit::textEdited, this, [this] { Typed(ShadowField::kOffsetY, offsetY); });
    connect(percent, &QLineEdit::textEdited, this, [this] { Typed(ShadowField::kPercent, percent); });
    const std::pair<QSpinBox*, std::pair<ShadowField, QLineEdit*>> spins[] = {
        {spinX, {ShadowField::kOffsetX, offsetX}},
        {spinY, {ShadowField::kOffsetY, offsetY}},
        {spinPercent, {ShadowField::kPercent, percent}}};
    for (const auto& [spin, target] : spins) {
        // Plain copies, since a lambda can't capture structured bindings before C++20.
        const ShadowField field = target.first;
        QLineEdit* edit = target.second;
        connect(spin, &QSpinBox::valueChanged, this, [this, field, edit](int value) {
            if (m_bSetting) return;
            // An arrow step from 5 to 6 writes "6" into the edit. That emits no textEdited, so
            // Typed is called by hand to bring the 6 to the model.
            edit->setText(QString::number(value));
            Typed(field, edit);
        });
    }
    slider->Init(
        [this](int value) {
            if (m_bSetting) return;
            m_Model.SetPercent(value);
            // Setting the spin button emits valueChanged, which would send the same number through
            // Typed and back to the slider.
            m_bSetting = true;
            percent->setText(QString::number(value));
            spinPercent->setValue(value);
            m_bSetting = false;
        },
        0, editor::kDropShadowMaxPercent, m_Model.percent);
    connect(colour, &QPushButton::clicked, this, [this] { OpenShadowColour(); });
    connect(preview, &QPushButton::clicked, this, [this] {
        if (ReadFields()) m_Model.Preview();
    });
    connect(ok, &QPushButton::clicked, this, &DropShadowDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &DropShadowDialog::reject);
    UpdateStates();
    if (parent) move(parent->geometry().center() - rect().center());
}

DropShadowDialog::~DropShadowDialog() = default;

void DropShadowDialog::OpenShadowColour() {
    // The colour window may outlive this one.
    QPointer<DropShadowDialog> self(this);
    // Only the model and the swatch change here; the new colour isn't previewed until Preview is
    // pressed.
    const auto take = [self](ColorRef chosen) {
        if (!self) return;
        self->m_Model.colour = chosen;
        self->colour->SetValue({chosen, 0});
    };
    editor::colour::OpenColourWindow(
        m_Frame, std::make_unique<editor::colour::DropShadowColourDialog>(m_Model.colour, take, &m_Frame));
}

// The order matters: every direct child is enabled first, then the radio buttons, edits and swatch
// follow the model. The other way round, the loop would enable them again.
void DropShadowDialog::UpdateStates() {
    const bool on = m_Model.ValuesEnabled();
    // An unticked title greys the whole group; the labels, arrows and slider stay usable.
    for (QWidget* child : onBox->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) child->setEnabled(true);
    for (QRadioButton* radio : directions) radio->setEnabled(on);
    offsetX->setEnabled(on);
    offsetY->setEnabled(on);
    colour->setEnabled(on);
    percent->setEnabled(on);
}

void DropShadowDialog::Typed(ShadowField field, QLineEdit* edit) {
    // Without a replacement the edit is left alone, which also keeps the cursor where the user is
    // typing; setText would move it to the end.
    if (const std::optional<std::string> replaced = m_Model.Typed(field, S(edit->text())))
        edit->setText(QString::fromStdString(*replaced));
    QSpinBox* spin = field == ShadowField::kOffsetX ? spinX : field == ShadowField::kOffsetY ? spinY : spinPercent;
    const int value = field == ShadowField::kOffsetX   ? m_Model.offsetX
                      : field == ShadowField::kOffsetY ? m_Model.offsetY
                                                       : m_Model.percent;
    // The flag is cleared below, not restored to its earlier value, so Typed mustn't be called
    // from code that has set it and still relies on it.
    m_bSetting = true;
    spin->setValue(value);
    if (field == ShadowField::kPercent) slider->setValue(value);
    m_bSetting = false;
}

bool DropShadowDialog::ReadFields() {
    QLineEdit* edits[] = {offsetX, offsetY, percent};
    std::string texts[3];
    for (int i = 0; i < 3; ++i) texts[i] = S(edits[i]->text());
    return m_Model.ReadFields(texts[0], texts[1], texts[2]);
}

void DropShadowDialog::accept() {
    // Refused texts leave m_bEnded false, so the window stays open and OK can be pressed again
    // after a correction.
    if (m_bEnded || !ReadFields()) return;
    m_bEnded = true;
    m_Model.Ok();
    QDialog::accept();
    // Deletion waits for the event loop, because this usually runs inside the clicked signal of a
    // button the window owns.
    deleteLater();
}

// Escape and the close box end here too. The fields aren't read, so a text the model would refuse
// can't keep the window open.
void DropShadowDialog::reject() {
    if (m_bEnded) return;
    m_bEnded = true;
    m_Model.Cancel();
    QDialog::reject();
    deleteLater();
}

}  // namespace glim::ui
