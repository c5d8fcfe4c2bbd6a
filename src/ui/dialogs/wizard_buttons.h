#pragma once
// The row under a wizard's pages: a rule, then Back, Next, Finish and Cancel at the right. None is
// a default button, so Enter in a page's field does not turn the page.

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace glim::ui {

struct WizardButtons {
    QPushButton* back = nullptr;
    QPushButton* next = nullptr;
    QPushButton* finish = nullptr;
    QPushButton* cancel = nullptr;
};

// Adds the rule and the buttons to the wizard's layout; the caller connects them.
WizardButtons AddWizardButtons(QWidget& wizard, QVBoxLayout& layout);

}  // namespace glim::ui
