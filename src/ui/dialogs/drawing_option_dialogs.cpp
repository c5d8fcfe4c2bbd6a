/*
 * Lets the user pick a shape count or a line style from drop-down lists. Both dialogs keep a
 * reference to the caller's choice, which must outlive them, fill their lists from its rows, and
 * write the selected row numbers back in accept().
 */
#include "ui/dialogs/drawing_option_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "ui/dialogs/dialog_text.h"

namespace glim::ui {

namespace {

// The row is set after the entries exist and before any caller can connect to the list, so this
// first selection triggers no handler. A row of -1 shows no selection.
QComboBox* ListOf(const std::vector<std::string>& rows, int row, QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (const std::string& r : rows) list->addItem(Q(r));
    list->setCurrentIndex(row);
    return list;
}

// The connection to accept is dispatched virtually, so OK reaches the overrides that store the
// rows.
void AddDrawingOptionOkCancel(QDialog& dialog, QVBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

}  // namespace

ShapeCountDialog::ShapeCountDialog(editor::ShapeCountChoice& choice, QWidget* parent)
    : QDialog(parent), m_Choice(choice) {
    setWindowTitle(Q(choice.caption));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    count = ListOf(choice.Rows(), choice.row, this);
    form->addRow(Q(choice.label), count);
    AddDrawingOptionOkCancel(*this, *layout);
}

void ShapeCountDialog::accept() {
    m_Choice.row = count->currentIndex();
    QDialog::accept();
}

LineStyleDialog::LineStyleDialog(editor::LineStyleChoice& choice, QWidget* parent) : QDialog(parent), m_Choice(choice) {
    setWindowTitle("Line Style");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    style = ListOf(editor::LineStyleChoice::StyleRows(), choice.style, this);
    form->addRow("Line style", style);
    width = ListOf(editor::LineStyleChoice::WidthRows(), choice.widthRow, this);
    form->addRow("Widest line width", width);
    width->setEnabled(choice.WidthEnabled());
    // The width only matters for a tapered line.
    connect(style, &QComboBox::currentIndexChanged, this, [this](int row) {
        // WidthEnabled() answers from the stored choice, so the new style has to be written before
        // it is asked.
        m_Choice.style = row;
        width->setEnabled(m_Choice.WidthEnabled());
    });
    AddDrawingOptionOkCancel(*this, *layout);
}

void LineStyleDialog::accept() {
    // The width row is stored even while its list is disabled, so it is kept for a style that does
    // not use it.
    m_Choice.style = style->currentIndex();
    m_Choice.widthRow = width->currentIndex();
    QDialog::accept();
}

}  // namespace glim::ui
