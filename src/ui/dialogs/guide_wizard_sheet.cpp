/*
 * Builds every wizard page up front in a stacked widget and then only switches between them. The
 * wizard holds the state: the buttons call it, and ShowPage copies its page index, caption and
 * button set back to the window. The sheet registers itself as the wizard's window, so that a page
 * change begun elsewhere also reaches ShowPage. Closing never destroys the sheet here, it only
 * passes the request to the wizard.
 */
#include "ui/dialogs/guide_wizard_sheet.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "editor/dialogs/guide_wizard.h"
#include "ui/dialogs/wizard_buttons.h"

namespace glim::ui {

namespace {

QLabel* AddGuideText(QVBoxLayout* layout, QWidget* page, const char* text, int controlId, const QFont& font) {
    auto* label = new QLabel(QString::fromUtf8(text), page);
    label->setObjectName(QString("text%1").arg(controlId));
    label->setWordWrap(true);
    label->setFont(font);
    layout->addWidget(label);
    return label;
}

}  // namespace

GuideWizardSheet::GuideWizardSheet(editor::GuideWizard& wizard, int pointSize, const std::string& faceName,
                                   QWidget* parent)
    : QDialog(parent), m_Wizard(wizard) {
    setObjectName("GuideWizardSheet");
    QFont font(QString::fromStdString(faceName));
    // The helper's height is negated to get a pixel size, and setPixelSize needs a value above
    // zero, hence the floor of 1.
    font.setPixelSize(std::max(1, -editor::GuidePageFontHeight(pointSize, logicalDpiY())));
    font.setWeight(static_cast<QFont::Weight>(editor::kGuidePageFontWeight));

    auto* layout = new QVBoxLayout(this);
    pages = new QStackedWidget(this);
    // These ids run parallel to a page's texts, so a page may have at most three. An empty text
    // gets no label, but the texts after it keep their own ids.
    const int ids[] = {editor::kGuideTextId, editor::kGuideSecondTextId, editor::kGuideThirdTextId};
    for (const editor::GuidePage& page : editor::GuideWizard::Pages()) {
        auto* widget = new QWidget(pages);
        widget->setObjectName(QString("page%1").arg(page.templateId));
        auto* column = new QVBoxLayout(widget);
        for (std::size_t i = 0; i < page.texts.size(); ++i) {
            if (!*page.texts[i]) continue;
            AddGuideText(column, widget, page.texts[i], ids[i], font);
            // The first page asks its question between its second and third texts.
            if (i == 1 && pages->count() == 0) {
                // The stack's count is still 0 here only for the first page, because a page joins
                // the stack after its column is filled. That page needs a non-empty second text:
                // otherwise the choices are never created, and the code after the loop uses them
                // without a test.
                textChoice = new QRadioButton(editor::kGuideTextChoice, widget);
                imageChoice = new QRadioButton(editor::kGuideImageChoice, widget);
                textChoice->setObjectName(QString("radio%1").arg(editor::kGuideTextRadioId));
                imageChoice->setObjectName(QString("radio%1").arg(editor::kGuideImageRadioId));
                for (QRadioButton* radio : {textChoice, imageChoice}) {
                    radio->setFont(font);
                    column->addWidget(radio);
                }
            }
        }
        column->addStretch(1);
        pages->addWidget(widget);
    }
    // A stored choice that is neither value leaves both buttons unticked.
    textChoice->setChecked(m_Wizard.m_nChoice == editor::GuideWizard::kChoiceText);
    imageChoice->setChecked(m_Wizard.m_nChoice == editor::GuideWizard::kChoiceImage);
    layout->addWidget(pages, 1);

    const WizardButtons row = AddWizardButtons(*this, *layout);
    back = row.back;
    next = row.next;
    finish = row.finish;
    cancel = row.cancel;
    connect(back, &QPushButton::clicked, this, [this] {
        m_Wizard.Back();
        ShowPage();
    });
    connect(next, &QPushButton::clicked, this, [this] { OnNext(); });
    // The wizard refuses to finish by itself: the frame takes the sheet away.
    connect(finish, &QPushButton::clicked, this, [this] { m_Wizard.Finish(); });
    connect(cancel, &QPushButton::clicked, this, [this] { m_Wizard.Close(); });

    // A page waiting for its step moves on when the frame sees the step done.
    m_Wizard.window = this;
    // Everything ShowPage touches, the pages and the buttons, must exist by now.
    ShowPage();
    // Its own place on the screen, whatever the main window's.
    move(editor::GuideWizard::kLeft, editor::GuideWizard::kTop);
}

// The wizard's pointer is cleared only if it still names this sheet, so a sheet registered later
// is not cut off. onGone runs last, when the wizard no longer refers to this one.
GuideWizardSheet::~GuideWizardSheet() {
    if (m_Wizard.window == this) m_Wizard.window = nullptr;
    if (onGone) onGone();
}

// Next and Finish swap places: the last page shows Finish and hides Next. The default moves along
// with them, so Enter goes to the visible button.
void GuideWizardSheet::ShowPage() {
    pages->setCurrentIndex(m_Wizard.PageIndex());
    setWindowTitle(QString::fromUtf8(m_Wizard.Page().caption));
    const unsigned shown = m_Wizard.Buttons();
    back->setEnabled((shown & editor::kGuideBack) != 0);
    const bool last = (shown & editor::kGuideFinish) != 0;
    next->setVisible(!last);
    next->setEnabled((shown & editor::kGuideNext) != 0);
    finish->setVisible(last);
    next->setDefault(!last);
    finish->setDefault(last);
}

// The choice is stored before Next() runs, so the wizard has it when it leaves the first page.
// Other pages leave it untouched, and -1 records that neither button was ticked.
void GuideWizardSheet::OnNext() {
    if (m_Wizard.PageIndex() == 0)
        m_Wizard.m_nChoice = textChoice->isChecked()    ? editor::GuideWizard::kChoiceText
                             : imageChoice->isChecked() ? editor::GuideWizard::kChoiceImage
                                                        : -1;
    m_Wizard.Next();
    ShowPage();
}

void GuideWizardSheet::closeEvent(QCloseEvent* event) {
    // The frame destroys the sheet when it runs the close command.
    event->ignore();
    m_Wizard.Close();
}

// Escape comes here without a close event. The base reject() is not called, since it would hide
// the sheet without the wizard knowing.
void GuideWizardSheet::reject() { m_Wizard.Close(); }

}  // namespace glim::ui
