/*
 * Builds the Numeric Transform window and carries values between its fields and m_Model. The two
 * directions are separate: ReadFields copies the typed texts into the model, and ShowValues copies
 * the model's values, check marks and enabled states back. Operation and Apply clicks read the
 * fields before they call the model, because the model can answer through FieldsChanged, which
 * overwrites the fields. Closing the window reads and commits once more.
 */
#include "ui/dialogs/numeric_transform_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/context/editor_context.h"
#include "editor/state/help_windows.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

using Operation = editor::NumericTransformModel::Operation;

NumericTransformDialog::NumericTransformDialog(editor::EditorContext& controller, QWidget* parent)
    : QDialog(parent), m_Model(controller) {
    setWindowTitle("Numeric Transform");
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);

    position = new QCheckBox("Position", this);
    x = new QLineEdit(this);
    y = new QLineEdit(this);
    at = new QComboBox(this);
    // The item's position is what the model receives and stores, so the order is part of the
    // contract with it. The anchor list below has its own order: "center" is index 4 here but 0
    // there.
    at->addItems({"upper left", "upper right", "lower left", "lower right", "center"});
    absoluteAll = new QCheckBox("Absolute all frames", this);
    grid->addWidget(position, 0, 0, 1, 2);
    grid->addWidget(new QLabel("X", this), 1, 0);
    grid->addWidget(x, 1, 1);
    grid->addWidget(new QLabel("Y", this), 2, 0);
    grid->addWidget(y, 2, 1);
    grid->addWidget(new QLabel("At", this), 3, 0);
    grid->addWidget(at, 3, 1);
    grid->addWidget(absoluteAll, 4, 0, 1, 2);

    scale = new QCheckBox("Scale", this);
    unit = new QComboBox(this);
    unit->addItems({"percent", "pixels"});
    width = new QLineEdit(this);
    height = new QLineEdit(this);
    anchor = new QComboBox(this);
    anchor->addItems(
        {"center", "upper left", "upper right", "lower left", "lower right", "top", "bottom", "left", "right"});
    constrain = new QCheckBox("Constrain proportions", this);
    grid->addWidget(scale, 0, 2, 1, 2);
    grid->addWidget(unit, 1, 3);
    grid->addWidget(new QLabel("Width", this), 2, 2);
    grid->addWidget(width, 2, 3);
    grid->addWidget(new QLabel("Height", this), 3, 2);
    grid->addWidget(height, 3, 3);
    grid->addWidget(anchor, 4, 3);
    grid->addWidget(constrain, 5, 2, 1, 2);

    rotate = new QCheckBox("Rotate", this);
    angle = new QLineEdit(this);
    grid->addWidget(rotate, 0, 4, 1, 2);
    grid->addWidget(new QLabel("Angle", this), 1, 4);
    grid->addWidget(angle, 1, 5);
    grid->addWidget(new QLabel("\u00b0", this), 1, 6);

    apply = new QPushButton("Apply", this);
    help = new QPushButton("help", this);
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    // Without this, Enter could press Help, since push buttons in a QDialog are auto-default.
    help->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(apply);
    buttons->addWidget(help);
    layout->addLayout(buttons);
    connect(help, &QPushButton::clicked, this,
            [&controller] { editor::ShowHelpTopic(controller.helpWindows, editor::kNumericHelpTopic); });

    // The x, y and angle fields have no typing handler, so ReadFields is what brings their text
    // into the model. It must run before ClickOperation, or a refresh caused by the click would
    // replace the text with older values.
    connect(position, &QCheckBox::clicked, this, [this] {
        ReadFields();
        m_Model.ClickOperation(Operation::Position);
    });
    connect(scale, &QCheckBox::clicked, this, [this] {
        ReadFields();
        m_Model.ClickOperation(Operation::Scale);
    });
    connect(rotate, &QCheckBox::clicked, this, [this] {
        ReadFields();
        m_Model.ClickOperation(Operation::Rotate);
    });
    connect(constrain, &QCheckBox::clicked, this, [this] { m_Model.ToggleConstrain(); });
    connect(absoluteAll, &QCheckBox::clicked, this, [this] { m_Model.ToggleAbsoluteAll(); });
    // activated comes only from a user's choice, so the setCurrentIndex calls in ShowValues do not
    // come back here as choices.
    connect(unit, &QComboBox::activated, this, [this](int i) { m_Model.ChooseUnit(i); });
    connect(anchor, &QComboBox::activated, this, [this](int i) { m_Model.ChooseAnchor(i); });
    connect(at, &QComboBox::activated, this, [this](int i) { m_Model.ChooseReferencePoint(i); });
    // Width and height go to the model at each keystroke. textEdited is not emitted by setText, so
    // a refresh that rewrites both fields cannot start a loop.
    connect(width, &QLineEdit::textEdited, this, [this](const QString& t) { m_Model.TypeWidth(S(t)); });
    connect(height, &QLineEdit::textEdited, this, [this](const QString& t) { m_Model.TypeHeight(S(t)); });
    connect(apply, &QPushButton::clicked, this, [this] {
        ReadFields();
        m_Model.Apply();
    });
    // These two lines stay last: once the window is set, a FieldsChanged call runs ShowValues,
    // which uses every field created above.
    m_Model.window = this;
    m_Model.Init();
}

// Takes only the five texts; the check boxes and lists reach the model through their own handlers.
// During ShowValues it does nothing, as half-filled fields would overwrite values not yet shown.
void NumericTransformDialog::ReadFields() {
    if (m_bShowing) return;
    editor::NumericTransformValues& v = m_Model.Values();
    v.x = S(x->text());
    v.y = S(y->text());
    v.width = S(width->text());
    v.height = S(height->text());
    v.angle = S(angle->text());
}

// Copies from the model to the fields only, so text not yet read into the model is lost here.
void NumericTransformDialog::ShowValues() {
    m_bShowing = true;
    const editor::NumericTransformValues& v = m_Model.Values();
    position->setChecked(v.position);
    scale->setChecked(v.scale);
    rotate->setChecked(v.rotate);
    constrain->setChecked(v.constrain);
    absoluteAll->setChecked(v.absoluteAll);
    x->setText(Q(v.x));
    y->setText(Q(v.y));
    width->setText(Q(v.width));
    height->setText(Q(v.height));
    angle->setText(Q(v.angle));
    unit->setCurrentIndex(v.unit);
    at->setCurrentIndex(v.at);
    anchor->setCurrentIndex(v.anchor);
    // Each group's fields go with its check box.
    for (QWidget* w : {static_cast<QWidget*>(x), static_cast<QWidget*>(y), static_cast<QWidget*>(at),
                       static_cast<QWidget*>(absoluteAll)})
        w->setEnabled(m_Model.PositionFieldsEnabled());
    for (QWidget* w : {static_cast<QWidget*>(unit), static_cast<QWidget*>(anchor), static_cast<QWidget*>(width),
                       static_cast<QWidget*>(height), static_cast<QWidget*>(constrain)})
        w->setEnabled(m_Model.ScaleFieldsEnabled());
    angle->setEnabled(m_Model.AngleEnabled());
    m_bShowing = false;
}

// The texts are read before the commit so that it uses the latest typing. onClosed runs before the
// base class handles the event, so the callback must not delete the dialog.
void NumericTransformDialog::closeEvent(QCloseEvent* event) {
    ReadFields();
    m_Model.CommitPending();
    if (onClosed) onClosed();
    QDialog::closeEvent(event);
}

}  // namespace glim::ui
