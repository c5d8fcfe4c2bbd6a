/*
 * Asks for one of four import kinds by radio button and reports the pick as a number. The button
 * id, the index into the texts and the returned kind are one number, so the order of the texts
 * must not change alone. The caller runs the dialog, then reads the pick.
 */
#include "ui/dialogs/import_choice_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

ImportChoiceDialog::ImportChoiceDialog(bool symbolState, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Import");
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    help = new QPushButton("help", this);
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    // Push buttons in a dialog are auto-default, so without this Return on the focused Help button
    // would press it instead of OK.
    help->setAutoDefault(false);
    connect(help, &QPushButton::clicked, this, [this] {
        // Looked up at the click, so the handler can be set after construction; an empty one makes
        // the click do nothing.
        if (onHelp) onHelp(kImportChoiceHelpTopic);
    });
    top->addWidget(help);
    layout->addLayout(top);
    static constexpr const char* kTexts[] = {"SWF (Flash Movie)", "FLV (Flash Video)",
                                             "Image (.bmp, .gif, .jpg, .png, .tif, .pcx)",
                                             "Vector graphic (.svg, .dxf, .wmf, .eps, .emf )"};
    m_pGroup = new QButtonGroup(this);
    for (int kind = 0; kind < 4; ++kind) {
        m_pChoices[kind] = new QRadioButton(kTexts[kind], this);
        m_pGroup->addButton(m_pChoices[kind], kind);
        layout->addWidget(m_pChoices[kind]);
        // A movie clip or button being edited takes images only.
        if (symbolState && kind != 2) m_pChoices[kind]->setEnabled(false);
    }
    layout->addWidget(new QLabel("Press Help button above for details on other formats.", this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The ids were given as 0 to 3 above, and Qt answers -1 while no button is checked.
int ImportChoiceDialog::Chosen() const { return m_pGroup->checkedId(); }

}  // namespace glim::ui
