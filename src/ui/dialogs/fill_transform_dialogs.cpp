#include "ui/dialogs/fill_transform_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "ui/dialogs/dialog_text.h"

namespace glim::ui {

namespace {

QPushButton* AddFillTransformButtons(QDialog* dialog, QBoxLayout* layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return buttons->button(QDialogButtonBox::Ok);
}

// Two edit fields in rows, each followed by its unit.
void AddFillValueRows(QDialog* dialog, QGridLayout* grid, const char* const labels[2], QLineEdit* fields[2],
                      QWidget* units[2]) {
    for (int row = 0; row < 2; ++row) {
        grid->addWidget(new QLabel(labels[row], dialog), row, 0);
        grid->addWidget(fields[row], row, 1);
        grid->addWidget(units[row], row, 2);
    }
}

// The refused field gets its message and the focus, with its text selected.
void RefuseFillField(const editor::FillFieldCheck& check, QLineEdit* fields[2]) {
    platform::GetHost().Warning(check.message);
    QLineEdit* field = fields[check.field == 1 ? 1 : 0];
    field->setFocus();
    field->selectAll();
}

}  // namespace

// ---- "Rotate Fill"

RotateFillDialog::RotateFillDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kRotateFillCaption);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    angle = new QComboBox(this);
    angle->setObjectName("angle");
    for (const char* item : editor::kRotateFillAngles) angle->addItem(item);
    angle->setCurrentIndex(editor::RotateFillIndex(m_Angle));
    row->addWidget(new QLabel("Rotate", this));
    row->addWidget(angle);
    row->addWidget(new QLabel("degrees", this));
    layout->addLayout(row);
    ok = AddFillTransformButtons(this, layout);
}

void RotateFillDialog::accept() {
    m_Angle = S(angle->currentText());
    QDialog::accept();
}

// ---- "Scale Fill"

ScaleFillDialog::ScaleFillDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kScaleFillCaption);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    horizontal = new QLineEdit(QString::number(m_Values.horizontal), this);
    horizontal->setObjectName("horizontal");
    vertical = new QLineEdit(QString::number(m_Values.vertical), this);
    vertical->setObjectName("vertical");
    const char* const labels[2] = {"Scale horizontally", "Scale vertically"};
    QLineEdit* fields[2] = {horizontal, vertical};
    QWidget* units[2] = {new QLabel("%", this), new QLabel("%", this)};
    AddFillValueRows(this, grid, labels, fields, units);
    layout->addLayout(grid);
    ok = AddFillTransformButtons(this, layout);
}

void ScaleFillDialog::accept() {
    QLineEdit* fields[2] = {horizontal, vertical};
    const editor::FillFieldCheck check = editor::ReadScaleFill(S(horizontal->text()), S(vertical->text()), m_Values);
    if (check.field >= 0) {
        RefuseFillField(check, fields);
        return;
    }
    QDialog::accept();
}

// ---- "Translate Fill"

TranslateFillDialog::TranslateFillDialog(const std::string& unit, QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kTranslateFillCaption);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    horizontal = new QLineEdit(Q(editor::FillOffsetText(m_Values.horizontal)), this);
    horizontal->setObjectName("horizontal");
    vertical = new QLineEdit(Q(editor::FillOffsetText(m_Values.vertical)), this);
    vertical->setObjectName("vertical");
    horizontalUnit = new QLineEdit(Q(unit), this);
    verticalUnit = new QLineEdit(Q(unit), this);
    for (QLineEdit* u : {horizontalUnit, verticalUnit}) u->setReadOnly(true);
    const char* const labels[2] = {"Translate horizontally", "Translate vertically"};
    QLineEdit* fields[2] = {horizontal, vertical};
    QWidget* units[2] = {horizontalUnit, verticalUnit};
    AddFillValueRows(this, grid, labels, fields, units);
    layout->addLayout(grid);
    ok = AddFillTransformButtons(this, layout);
}

void TranslateFillDialog::accept() {
    QLineEdit* fields[2] = {horizontal, vertical};
    const editor::FillFieldCheck check =
        editor::ReadTranslateFill(S(horizontal->text()), S(vertical->text()), m_Values);
    if (check.field >= 0) {
        RefuseFillField(check, fields);
        return;
    }
    QDialog::accept();
}

}  // namespace glim::ui
