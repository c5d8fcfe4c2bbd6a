/*
 * Builds one sheet for each id in kWebWizardPages and then moves between them as the model
 * directs: Back and Next ask the model to step, and ShowCurrent() shows the page and button states
 * it reports. The first page's answers travel between the radios and the model through
 * ShowChoice() and TakeChoice(). Two sheets hold complete dialogs of their own, whose rejection
 * ends the wizard. RunAddToWebPageWizard() creates the model and shell, supplies the callbacks for
 * links and help, and runs the window modally.
 */
#include "ui/dialogs/add_to_web_page_wizard.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <iterator>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/frame_play_shell.h"
#include "editor/commands/help_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/help_pages.h"
#include "editor/state/help_windows.h"
#include "editor/tools/play_page_commands.h"
#include "ui/dialogs/add_movie_to_page_dialog.h"
#include "ui/dialogs/web_code_dialogs.h"
#include "ui/widgets/hyperlink_static.h"

namespace glim::ui {

namespace {

HyperlinkStatic* AddWebWizardLink(QVBoxLayout* column, QWidget* page, const QString& text) {
    auto* link = new HyperlinkStatic(text, page);
    column->addWidget(link, 0, Qt::AlignLeft);
    return link;
}

// A window made a page of the wizard: a child widget, and its Escape ends the wizard.
void HoldAsWebWizardPage(QDialog* window, QWidget* page, AddToWebPageWizardDialog* wizard) {
    // A QDialog is a top-level window even when it has a parent; plain widget flags let it sit in
    // the page's layout.
    window->setWindowFlags(Qt::Widget);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(window);
    // Escape in the embedded window would otherwise just hide that window and leave an empty
    // sheet. Acceptance is not forwarded.
    QObject::connect(window, &QDialog::rejected, wizard, &QDialog::reject);
}

}  // namespace

AddToWebPageWizardDialog::AddToWebPageWizardDialog(editor::AddToWebPageWizard& model, CFunDoc& doc,
                                                   editor::PlayShell& shell, QWidget* parent)
    : WizardSheetDialog(parent), m_Model(model) {
    setObjectName("AddToWebPageWizard");
    // ShowCurrent() finds a sheet by IndexOfWebPage(), so the sheets must be added in the order
    // that function counts. The list must also contain the skills page, since ShowChoice() uses
    // its three groups without a null check.
    for (const int id : editor::kWebWizardPages) {
        QWidget* page = AddPage(editor::CaptionOfWebPage(id));
        page->setObjectName(QString("page%1").arg(id));
        switch (id) {
            case editor::kAssessWebSkillsPage: {
                auto* column = new QVBoxLayout(page);
                AddWizardText(column, page, editor::kAssessWebSkillsIntro);
                htmlSkill = AddWizardRadios(column, page, editor::kHtmlSkillGroup, editor::kHtmlSkills, 2);
                htmlEditor = AddWizardRadios(column, page, editor::kHtmlEditorGroup, editor::kHtmlEditors, 7);
                ftpSkill = AddWizardRadios(column, page, editor::kFtpSkillGroup, editor::kFtpSkills, 3);
                column->addStretch(1);
                break;
            }
            case editor::kWebTutorialPage: {
                auto* column = new QVBoxLayout(page);
                AddWizardText(column, page, editor::kWebTutorialIntro);
                // The link starts without text; ShowCurrent() fills it in when the page is shown.
                tutorialLink = AddWebWizardLink(column, page, QString());
                // The topic passed in is ignored: OpenTutorial() asks the model at the time of the
                // click.
                tutorialLink->onShowHelp = [this](const std::string&) { OpenTutorial(); };
                column->addStretch(1);
                break;
            }
            case editor::kWebCodePage:
                codePage = new WebCodeDialog(doc, true, page);
                codePage->onBrowseSwf = [] {
                    platform::FilePrompt prompt;
                    prompt.filter = editor::kSwfFilter;
                    prompt.defaultExt = "swf";
                    return platform::GetHost().PromptOpenFile(prompt);
                };
                HoldAsWebWizardPage(codePage, page, this);
                break;
            case editor::kFtpBasicsPage: {
                auto* column = new QVBoxLayout(page);
                AddWizardText(column, page, editor::kFtpBasicsText);
                column->addStretch(1);
                break;
            }
            case editor::kFtpProgramsPage: {
                auto* column = new QVBoxLayout(page);
                AddWizardText(column, page, editor::kFtpProgramsIntro);
                // programLinks has three slots, so kFtpPrograms must not grow beyond three entries
                // unless the array grows with it.
                for (size_t i = 0; i < std::size(editor::kFtpPrograms); ++i) {
                    const editor::FtpProgramLink& program = editor::kFtpPrograms[i];
                    programLinks[i] = AddWebWizardLink(column, page, program.name);
                    programLinks[i]->SetUrl(program.address);
                    programLinks[i]->onOpenUrl = [this](const std::string& address) {
                        // Tested at the click and not at construction, because the callback is
                        // assigned after the constructor has returned.
                        if (onOpenAddress) onOpenAddress(address);
                    };
                }
                column->addStretch(1);
                break;
            }
            case editor::kFtpProceduresPage: {
                auto* column = new QVBoxLayout(page);
                for (const char* rule : editor::kFtpCheckListRules) AddWizardText(column, page, rule);
                column->addStretch(1);
                break;
            }
            case editor::kGenericWebPage:
                genericPage = new AddMovieToPageDialog(m_Model.Generic(), shell, page, true);
                HoldAsWebWizardPage(genericPage, page, this);
                break;
            default:
                break;
        }
    }
    ShowChoice();
    ShowCurrent();
}

// A negative index means that no tutorial fits the answers, and the click then does nothing.
// Otherwise the topic is turned into an address by tutorialAddress, or passed on as it is when
// that callback is empty.
void AddToWebPageWizardDialog::OpenTutorial() {
    const int tutorial = m_Model.Tutorial();
    if (tutorial < 0 || !onOpenAddress) return;
    const std::string topic = editor::kWebTutorialTopics[tutorial];
    onOpenAddress(tutorialAddress ? tutorialAddress(topic) : topic);
}

// Sets the radios from the model's answers. A QButtonGroup never gives a button the id -1, so an
// answer of -1 matches no button and clears the group.
void AddToWebPageWizardDialog::ShowChoice() {
    const editor::WebSkills& c = m_Model.choice;
    const std::pair<QButtonGroup*, int> groups[] = {{htmlSkill, c.html}, {htmlEditor, c.editor}, {ftpSkill, c.ftp}};
    for (const auto& [group, answer] : groups) {
        // An unanswered group shows no choice.
        group->setExclusive(false);
        for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == answer);
        group->setExclusive(true);
    }
}

void AddToWebPageWizardDialog::TakeChoice() {
    // checkedId() is -1 for a group with no mark, which ShowChoice() shows again as unanswered.
    // The values are matched by position, so their order must follow the fields of WebSkills.
    m_Model.choice = {htmlSkill->checkedId(), htmlEditor->checkedId(), ftpSkill->checkedId()};
}

void AddToWebPageWizardDialog::ShowCurrent() {
    const editor::WebWizardButtons b = m_Model.Buttons();
    ShowPage(editor::IndexOfWebPage(m_Model.Page()), b.back, b.next, b.finish);
    if (m_Model.Page() == editor::kWebTutorialPage) {
        // The first page may have chosen another editor since the link was last shown.
        const int tutorial = m_Model.Tutorial();
        // The same index picks the title here and the topic below, so kEditorTutorials and
        // kWebTutorialTopics must stay in step. Without a tutorial the title is emptied.
        const QString title = tutorial >= 0 ? QString::fromUtf8(editor::kEditorTutorials[tutorial]) : QString();
        tutorialLink->SetText(title);
        if (tutorial >= 0) tutorialLink->SetHelpTopic(editor::kWebTutorialTopics[tutorial]);
    }
}

// The model may refuse to step back, and then nothing on screen changes. Otherwise the radios are
// refilled as well, so that a return to the first page shows the stored answers.
void AddToWebPageWizardDialog::OnBack() {
    if (!m_Model.Back()) return;
    ShowChoice();
    ShowCurrent();
}

void AddToWebPageWizardDialog::OnNext() {
    // The answers must reach the model before it steps, because ShowCurrent() picks the tutorial
    // title from them.
    if (m_Model.Page() == editor::kAssessWebSkillsPage) TakeChoice();
    // The code page takes its box's text first; too long a text keeps the page.
    if (m_Model.Page() == editor::kWebCodePage && !editor::WebCodeFits(codePage->ShownCode())) return;
    // A refused step leaves the current sheet and its buttons as they are.
    if (!m_Model.Next()) return;
    ShowCurrent();
}

void AddToWebPageWizardDialog::OnFinish() { accept(); }

// Finish, cancel and an Escape forwarded from an embedded window all end here. For the generic
// page, that page's own done() has by then already called Close() on its model.
void AddToWebPageWizardDialog::done(int result) {
    m_Model.End();
    WizardSheetDialog::done(result);
}

// Does nothing without a document. The shell and the model are declared before the dialog that
// refers to them, so they are destroyed after it.
void RunAddToWebPageWizard(editor::EditorContext& controller, QWidget* owner) {
    CFunDoc* doc = controller.Document();
    if (!doc) return;
    editor::PlayPageCommands& group = controller.Commands().PlayPages();
    editor::FramePlayShell shell(controller, group, &group.pageServer);
    editor::AddToWebPageWizard model(controller.App(), *doc);
    AddToWebPageWizardDialog dialog(model, *doc, shell, owner);
    // The constructor has created both embedded pages, so their help callbacks can be set directly
    // before the window opens.
    dialog.codePage->onHelp = editor::HelpTopicShower(controller.helpWindows);
    dialog.genericPage->onHelp = editor::HelpTopicShower(controller.helpWindows);
    dialog.onOpenAddress = [&group](const std::string& address) { editor::OpenUrl(address, group.opener); };
    dialog.tutorialAddress = [&controller](const std::string& topic) {
        // The application sets its program folder at start-up; before that, where the data is found.
        const std::string& set = controller.App().m_strProgramFolder;
        return editor::HelpPagePath(!set.empty() ? set : platform::ProgramDataFolder().string(), topic);
    };
    // Blocks until the wizard ends, which keeps the references captured above valid. The result is
    // not needed, as the pages do their work while the window is open.
    dialog.exec();
}

}  // namespace glim::ui
