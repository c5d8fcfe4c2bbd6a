/*
 * Builds the button row of a wizard window and returns pointers to the buttons; the wizard widget
 * owns them, so the returned struct must not be used after the wizard is gone.
 */
#include "ui/dialogs/wizard_buttons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace glim::ui {

WizardButtons AddWizardButtons(QWidget& wizard, QVBoxLayout& layout) {
    auto* rule = new QFrame(&wizard);
    rule->setFrameShape(QFrame::HLine);
    layout.addWidget(rule);
    auto* row = new QHBoxLayout;
    // The stretch takes the spare width and pushes the buttons right.
    row->addStretch(1);
    WizardButtons b;
    b.back = new QPushButton("< &Back", &wizard);
    b.next = new QPushButton("&Next >", &wizard);
    b.finish = new QPushButton("Finish", &wizard);
    b.cancel = new QPushButton("Cancel", &wizard);
    for (QPushButton* button : {b.back, b.next, b.finish, b.cancel}) {
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    layout.addLayout(row);
    return b;
}

}  // namespace glim::ui
