/*
 * Runs two page-by-page wizards and gives the controller the object that opens them. A shared
 * sheet holds the page stack and the buttons; each derived constructor adds its pages and then
 * calls ShowPage, and pages are addressed by the order they were added. In the configuring wizard,
 * Next turns the two radio answers into recommended settings, the user may edit them, and Finish
 * checks the tween count before passing the values to onFinish, which applies them to the current
 * document. The server wizard only leads from a symptom to a page of advice.
 */
#include "ui/dialogs/configure_wizard_dialogs.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/help_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/movie_defaults.h"
#include "editor/state/configure_wizards.h"
#include "ui/dialogs/add_to_web_page_wizard.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/wizard_buttons.h"
#include "ui/widgets/title_bar_width.h"

namespace glim::ui {

QLabel* AddWizardText(QVBoxLayout* column, QWidget* page, const char* text) {
    auto* label = new QLabel(QString::fromUtf8(text), page);
    label->setWordWrap(true);
    column->addWidget(label);
    return label;
}

// Button ids follow the order of texts, so checkedId() gives the index of the chosen text, or -1
// while none is chosen. The array arrives as a plain pointer, so count must not exceed its length;
// nothing here can check that.
QButtonGroup* AddWizardRadios(QVBoxLayout* column, QWidget* page, const char* title, const char* const* texts,
                              int count) {
    auto* box = new QGroupBox(QString::fromUtf8(title), page);
    auto* inner = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < count; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(texts[i]), box);
        group->addButton(radio, i);
        inner->addWidget(radio);
    }
    column->addWidget(box);
    return group;
}

// Shows no page itself: while the stack is empty, ShowPage would have no current widget to take a
// title from, so a derived constructor adds its pages first.
WizardSheetDialog::WizardSheetDialog(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    pages = new QStackedWidget(this);
    layout->addWidget(pages, 1);
    const WizardButtons row = AddWizardButtons(*this, *layout);
    back = row.back;
    next = row.next;
    finish = row.finish;
    cancel = row.cancel;
    // The lambdas call the virtual handlers at click time, when the derived object is complete;
    // OnBack and OnNext are pure virtual in this class.
    connect(back, &QPushButton::clicked, this, [this] { OnBack(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNext(); });
    connect(finish, &QPushButton::clicked, this, [this] { OnFinish(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* WizardSheetDialog::AddPage(const char* caption) {
    auto* page = new QWidget(pages);
    // The page is a child widget, so this title is not drawn on it; it stores the caption for
    // ShowPage to copy to the dialog.
    page->setWindowTitle(QString::fromUtf8(caption));
    pages->addWidget(page);
    return page;
}

void WizardSheetDialog::ShowPage(int index, bool canBack, bool canNext, bool canFinish) {
    pages->setCurrentIndex(index);
    setWindowTitle(pages->currentWidget()->windowTitle());
    // Wide enough that the title bar shows the whole page caption beside its buttons.
    MakeRoomForTitle(*this);
    back->setEnabled(canBack);
    next->setEnabled(canNext);
    // Finish and Next take turns: one of them is visible, and that one also becomes the default
    // button for Enter. With canFinish set, canNext therefore has no visible effect.
    finish->setVisible(canFinish);
    next->setVisible(!canFinish);
    (canFinish ? finish : next)->setDefault(true);
}

// ---- File/Configure...

ConfigureWizardDialog::ConfigureWizardDialog(QWidget* parent) : WizardSheetDialog(parent) {
    setObjectName("ConfigureWizard");
    QWidget* tasks = AddPage(editor::kTasksPageCaption);
    auto* column = new QVBoxLayout(tasks);
    AddWizardText(column, tasks, editor::kTasksPageIntro);
    // The ids of these two groups are what OnNext passes to RecommendFor, so reordering the texts
    // changes which recommendation an answer leads to.
    task = AddWizardRadios(column, tasks, editor::kPrincipalTaskGroup, editor::kPrincipalTasks, 4);
    skill = AddWizardRadios(column, tasks, editor::kSkillLevelGroup, editor::kSkillLevels, 3);
    column->addStretch(1);

    QWidget* recommend = AddPage(editor::kRecommendationsCaption);
    auto* form = new QFormLayout(recommend);
    interfaceLevel = new QComboBox(recommend);
    for (const char* entry : editor::kInterfaceLevels) interfaceLevel->addItem(entry);
    durationUnit = new QComboBox(recommend);
    for (const char* entry : editor::kDurationUnits) durationUnit->addItem(entry);
    defaultTweens = new QLineEdit(recommend);
    // Lets an empty field and any number of digits through; ReadRecommendedTweens decides which
    // counts are accepted.
    defaultTweens->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), defaultTweens));
    form->addRow(editor::kInterfaceLevelLabel, interfaceLevel);
    form->addRow(editor::kDurationUnitLabel, durationUnit);
    form->addRow(editor::kDefaultTweensPerKeyFrame, defaultTweens);
    drawSymbols = new QCheckBox(editor::kDrawShapesAsSymbols, recommend);
    drawModeAfter = new QCheckBox(editor::kRemainInDrawingMode, recommend);
    retainSelections = new QCheckBox(editor::kRetainSelections, recommend);
    scenesIcon = new QCheckBox(editor::kIncludeScenesIcon, recommend);
    displayTimeline = new QCheckBox(editor::kDisplayTimeline, recommend);
    for (QCheckBox* box : {drawSymbols, drawModeAfter, retainSelections, scenesIcon, displayTimeline})
        form->addRow(box);
    auto* press = new QLabel(editor::kPressFinish, recommend);
    press->setWordWrap(true);
    form->addRow(press);
    ShowPage(0, false, true, false);
    // Back is offered on the first page but leads nowhere.
    back->setEnabled(true);
}

// The refusal text is dropped here, and a count that cannot be accepted becomes -1. OnFinish
// checks the same text before it calls this, but a caller that asks earlier can get the -1.
editor::Recommendations ConfigureWizardDialog::Values() const {
    editor::Recommendations r;
    r.interfaceLevel = interfaceLevel->currentIndex();
    r.durationUnit = durationUnit->currentIndex();
    std::string refusal;
    r.defaultTweens = editor::ReadRecommendedTweens(defaultTweens->text().toStdString(), refusal).value_or(-1);
    r.drawSymbols = drawSymbols->isChecked() ? 1 : 0;
    r.drawModeAfter = drawModeAfter->isChecked() ? 1 : 0;
    r.retainSelections = retainSelections->isChecked() ? 1 : 0;
    r.scenesIcon = scenesIcon->isChecked() ? 1 : 0;
    r.displayTimeline = displayTimeline->isChecked() ? 1 : 0;
    return r;
}

void ConfigureWizardDialog::OnBack() {
    // Back stays enabled on the first page, so a click there has to be ignored.
    if (pages->currentIndex() == 0) return;
    // ShowPage turns Back off, so enabling it has to come afterwards. The radio buttons are not
    // touched and keep the earlier answers.
    ShowPage(0, false, true, false);
    back->setEnabled(true);
}

// Next works without an answer too: checkedId() is then -1 and goes to RecommendFor as it is. The
// fields are filled before the page is shown.
void ConfigureWizardDialog::OnNext() {
    // Every visit recomputes the page, dropping edits made on an earlier one.
    const editor::Recommendations r = editor::RecommendFor(task->checkedId(), skill->checkedId());
    interfaceLevel->setCurrentIndex(r.interfaceLevel);
    durationUnit->setCurrentIndex(r.durationUnit);
    defaultTweens->setText(QString::number(r.defaultTweens));
    // The recommendation holds its flags as ints. Any nonzero value checks the box, and Values()
    // reads a checked box back as 1.
    drawSymbols->setChecked(r.drawSymbols != 0);
    drawModeAfter->setChecked(r.drawModeAfter != 0);
    retainSelections->setChecked(r.retainSelections != 0);
    scenesIcon->setChecked(r.scenesIcon != 0);
    displayTimeline->setChecked(r.displayTimeline != 0);
    ShowPage(1, true, false, true);
}

void ConfigureWizardDialog::OnFinish() {
    // A count out of range stays on the page to be mended; nothing is applied.
    std::string refusal;
    if (!editor::ReadRecommendedTweens(defaultTweens->text().toStdString(), refusal)) {
        platform::GetHost().Message(refusal, platform::MB_OK | platform::MB_ICONEXCLAMATION);
        defaultTweens->setFocus();
        defaultTweens->selectAll();
        return;
    }
    // The callback runs before accept(), so the dialog is still open while the values are applied.
    // Without a callback the wizard just closes.
    if (onFinish) onFinish(Values());
    accept();
}

// ---- File/Export Movie/Diagnose Server Problems...

ServerSymptomsWizardDialog::ServerSymptomsWizardDialog(QWidget* parent) : WizardSheetDialog(parent) {
    setObjectName("ServerSymptomsWizard");
    QWidget* first = AddPage(editor::kSymptomsCaption);
    auto* column = new QVBoxLayout(first);
    symptom = AddWizardRadios(column, first, editor::kSymptomsCaption, editor::kSymptoms, 2);
    column->addStretch(1);

    // This page must be added second and the slow download page third: OnNext and CurrentPage use
    // the indexes 1 and 2 directly.
    QWidget* checkList = AddPage(editor::kFtpCheckListCaption);
    checkList->setObjectName(QString("page%1").arg(editor::kServerFtpCheckListPage));
    auto* rules = new QVBoxLayout(checkList);
    for (const char* rule : editor::kFtpCheckListRules) AddWizardText(rules, checkList, rule);
    rules->addStretch(1);

    QWidget* slow = AddPage(editor::kDownloadSlowCaption);
    slow->setObjectName(QString("page%1").arg(editor::kDownloadSlowPage));
    auto* advice = new QVBoxLayout(slow);
    AddWizardText(advice, slow, editor::kDownloadSlowText);
    advice->addStretch(1);
    ShowPage(0, false, true, false);
}

int ServerSymptomsWizardDialog::CurrentPage() const {
    switch (pages->currentIndex()) {
        case 1:
            return editor::kServerFtpCheckListPage;
        case 2:
            return editor::kDownloadSlowPage;
        default:
            return editor::kSymptomsPage;
    }
}

// Back is left disabled on the first page here, unlike in the configuring wizard.
void ServerSymptomsWizardDialog::OnBack() { ShowPage(0, false, true, false); }

void ServerSymptomsWizardDialog::OnNext() {
    // Any result other than kDownloadSlowPage leads to the check list at index 1. For
    // kDownloadSlowPage the stack goes to index 2, which CurrentPage() maps back to
    // kDownloadSlowPage.
    const int page = editor::ServerAdvicePage(symptom->checkedId());
    ShowPage(page == editor::kDownloadSlowPage ? 2 : 1, true, false, true);
}

// ---- the frame's wizards

namespace {

// Lives as a child of the window it opens its wizards over; the controller loses it with the window.
class ConfigureWizardWindows final : public BoundWindows<editor::ConfigureWizards> {
public:
    ConfigureWizardWindows(editor::EditorContext& controller, QWidget* owner, std::function<bool()> timelineOpen)
        : BoundWindows(owner, {&controller.configureWizards}),
          m_controller(controller),
          m_owner(owner),
          m_timelineOpen(std::move(timelineOpen)) {}

    void Configure() override {
        ConfigureWizardDialog dialog(m_owner);
        // A local reference lets the callbacks capture the controller itself instead of this
        // object.
        editor::EditorContext& controller = m_controller;
        dialog.onFinish = [&controller, timelineOpen = m_timelineOpen](const editor::Recommendations& r) {
            // Looked up on Finish, not when the wizard opens. With no document nothing is applied,
            // yet the wizard still closes.
            CFunDoc* doc = controller.Document();
            if (!doc) return;
            editor::RecommendationEffects effects;
            effects.post = [](int command) { platform::GetHost().PostCommand(command); };
            // An empty function counts as a closed timeline. The question is asked on Finish, so
            // the answer is the state at that moment.
            effects.timelineOpen = timelineOpen && timelineOpen();
            effects.showSceneControls = [] { platform::GetHost().RefreshPanes(platform::REFRESH_TOOLBARS); };
            effects.refreshNavBar = [] { platform::GetHost().RefreshPanes(platform::REFRESH_TOOLBARS); };
            effects.redrawView = [&controller] { controller.InvalidateView(); };
            editor::ApplyRecommendations(r, controller.App(), *doc, effects);
        };
        // The result is not needed: Finish has done its work through onFinish, and Cancel goes
        // straight to reject without calling it.
        dialog.exec();
    }

    void DiagnoseServer() override {
        ServerSymptomsWizardDialog dialog(m_owner);
        dialog.exec();
    }

    void AddToWebPage() override { RunAddToWebPageWizard(m_controller, m_owner); }

private:
    editor::EditorContext& m_controller;
    QWidget* m_owner;
    std::function<bool()> m_timelineOpen;
};

}  // namespace

void InstallConfigureWizards(editor::EditorContext& controller, QWidget* owner, std::function<bool()> timelineOpen) {
    // The pointer is not kept here; the object belongs to the owner window as its Qt child and is
    // deleted with it.
    new ConfigureWizardWindows(controller, owner, std::move(timelineOpen));
}

}  // namespace glim::ui
