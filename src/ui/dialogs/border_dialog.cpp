/*
 * Tries a border out on the target shapes while the user edits it, then keeps or undoes it. A
 * click on the swatch or a new percent runs Preview, which applies both values to every target and
 * asks for a redraw. Cancel restores the targets through the same m_Preview that applied the
 * border, so that object must last as long as the dialog.
 */
#include "ui/dialogs/border_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace glim::ui {

BorderDialog::BorderDialog(std::vector<ShapeByFrame*> targets, ColorRef c, int percent, paint::PaintContext& ctx,
                           std::function<void()> redraw, QWidget* parent)
    : QDialog(parent), m_Targets(std::move(targets)), m_Context(ctx), m_Redraw(std::move(redraw)) {
    setWindowTitle("Line");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    colour = new ColourSwatch({c, 0}, this);
    colour->m_Chooser = ChooseOpaqueSwatchColour;
    form->addRow("Color", colour);
    transparency = new QSpinBox(this);
    transparency->setRange(0, 100);
    transparency->setValue(percent);
    transparency->setToolTip("Transparency (0 - 100 %)");
    form->addRow("Transparency", transparency);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &BorderDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &BorderDialog::reject);
    layout->addWidget(buttons);
    connect(colour, &QPushButton::clicked, this, &BorderDialog::Preview);
    // Connected after setValue, so filling in the starting percent leaves the shapes alone.
    connect(transparency, &QSpinBox::valueChanged, this, &BorderDialog::Preview);
}

void BorderDialog::Preview() {
    for (ShapeByFrame* s : m_Targets)
        m_Preview.ApplyBorder(*s, colour->Value().colour, transparency->value(), &m_Context);
    if (m_Redraw) m_Redraw();
}

// Previewing again means that OK without any edit still gives every target the shown colour and
// percent.
void BorderDialog::accept() {
    Preview();
    QDialog::accept();
}

// Esc and the close box of a QDialog end here too.
void BorderDialog::reject() {
    for (ShapeByFrame* s : m_Targets) m_Preview.RestoreBorder(*s);
    if (m_Redraw) m_Redraw();
    QDialog::reject();
}

}  // namespace glim::ui
