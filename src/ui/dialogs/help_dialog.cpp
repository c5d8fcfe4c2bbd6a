/*
 * Shows local HTML help pages in a text browser and supplies the controller's help windows.
 * HelpDialog loads its page while it is built; HintDialog adds a check box and turns closing into
 * a request to its owner. HelpWindowSet is what the controller calls: it runs the help page and
 * About modally, while the hint and the tutorial sheet stay open beside the main window and are
 * destroyed by separate calls. Hints are found again through the owner's children, the sheet
 * through a guarded pointer.
 */
#include "ui/dialogs/help_dialog.h"
#include "ui/dialogs/bound_windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/hint_commands.h"
#include "editor/commands/tutorial_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/help_pages.h"
#include "editor/state/help_windows.h"
#include "editor/table/command_ids.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/guide_wizard_sheet.h"
#include "ui/dialogs/tip_dialog.h"

namespace glim::ui {

namespace {

// A size in dialog units (a quarter of the average character width, an eighth of the line height).
QSize HelpWindowSize(const QWidget& window, int unitsX, int unitsY) {
    // The multiplication comes first so that the integer division loses less than a pixel: with an
    // average width of 6 and a height of 16, 195 by 192 units become 292 by 384 pixels.
    const QFontMetrics metrics = window.fontMetrics();
    return {unitsX * metrics.averageCharWidth() / 4, unitsY * metrics.height() / 8};
}

// What the viewer shows for a page it cannot open.
QString MissingPageHtml(const QString& page) {
    // The path is escaped because it goes into markup, where a character such as & or < in a
    // folder name would otherwise be read as HTML.
    return QStringLiteral(
               "<html><head><title>Page not found</title></head><body>"
               "<h3>This page cannot be shown</h3><p>%1</p>"
               "<p>The file is missing or cannot be read.</p></body></html>")
        .arg(page.toHtmlEscaped());
}

}  // namespace

HelpDialog::HelpDialog(const QString& page, platform::AppProfile* profile, QWidget* parent)
    : HelpDialog(kTemplate, QStringLiteral("Help"), page, profile, parent) {
    resize(HelpWindowSize(*this, 195, 192));
}

// Shared by both windows. The page is loaded here, so a derived constructor starts with a filled
// browser and only adds its own parts and size.
HelpDialog::HelpDialog(unsigned templateId, const QString& caption, const QString& page, platform::AppProfile* profile,
                       QWidget* parent)
    : ResizableDialog(templateId, profile, parent), m_Page(page) {
    setWindowTitle(caption);
    // Caption, system menu and sizing border; no OK, Cancel or context-help button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setObjectName(QStringLiteral("1024"));
    // Links between pages follow inside the window; web addresses open in the desktop's browser.
    m_pBrowser->setOpenExternalLinks(true);
    layout->addWidget(m_pBrowser, 1);
    Navigate();
}

// The file is tested first so that a missing page gives a readable message instead of an empty
// browser. The type is given as HTML, so the file's extension does not decide how it is read.
void HelpDialog::Navigate() {
    const QFileInfo file(m_Page);
    if (file.isFile() && file.isReadable())
        m_pBrowser->setSource(QUrl::fromLocalFile(m_Page), QTextDocument::HtmlResource);
    else
        m_pBrowser->setHtml(MissingPageHtml(m_Page));
}

HintDialog::HintDialog(const QString& page, platform::AppProfile* profile, QWidget* parent)
    : HelpDialog(kTemplate, QStringLiteral("Hint"), page, profile, parent) {
    setModal(false);
    m_pDontShow = new QCheckBox(QStringLiteral("Don't show again"), this);
    m_pDontShow->setObjectName(QStringLiteral("1518"));
    // The cast relies on the base constructor having installed a QVBoxLayout; another layout type
    // there would break this line.
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->addSpacing(2);
    box->addWidget(m_pDontShow, 0, Qt::AlignLeft | Qt::AlignBottom);
    box->setContentsMargins(0, 0, 0, 4);
    connect(m_pDontShow, &QCheckBox::toggled, this, [this](bool ticked) {
        if (onDontShowAgain) onDontShowAgain(ticked);
    });
    resize(HelpWindowSize(*this, 244, 70));
}

void HintDialog::showEvent(QShowEvent* event) {
    HelpDialog::showEvent(event);
    // Always the same place, whatever size it was given: taken from the main window's outer
    // corner, so that it lands on the program wherever the window stands on the desktop (on the
    // screen's corner when there is no main window).
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    // With the main window's frame at (100, 50) the hint goes to (350, 55); with no visible main
    // window it goes to (250, 5). The move is repeated at every show, so a position the user
    // dragged it to is not kept.
    const QPoint corner = owner && owner->isVisible() ? owner->frameGeometry().topLeft() : QPoint(0, 0);
    move(corner + QPoint(kLeft, kTop));
}

// With a handler set, the event is refused and the hint stays on screen until the owner destroys
// it. Without one it closes like a plain dialog.
void HintDialog::closeEvent(QCloseEvent* event) {
    if (!onCloseRequest) {
        HelpDialog::closeEvent(event);
        return;
    }
    event->ignore();
    onCloseRequest();
}

// Escape calls this directly, without a close event, so the request has to be made here too.
void HintDialog::reject() {
    if (onCloseRequest)
        onCloseRequest();
    else
        HelpDialog::reject();
}

// Only direct children count, so a hint belonging to a window nested below the owner is not found.
HintDialog* ShownHint(const QWidget* owner) {
    return owner ? owner->findChild<HintDialog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {

void DestroyShownHint(QWidget* owner) {
    if (HintDialog* hint = ShownHint(owner)) {
        // Hidden first, so that its size is remembered.
        hint->hide();
        // The hint is deleted at once, so this must not run from inside one of its own event
        // handlers. That is why its close request posts a command instead of coming here directly.
        delete hint;
    }
}

QString HelpPageOf(const editor::EditorContext& controller, const std::string& topicText) {
    // The application sets its program folder at start-up; before that, where the data is found.
    const std::string& set = controller.App().m_strProgramFolder;
    const std::string folder = !set.empty() ? set : platform::ProgramDataFolder().string();
    return QString::fromStdString(editor::HelpPagePath(folder, topicText));
}

// The help menu's windows over `owner`, whose child it is: the controller loses them with the window.
class HelpWindowSet final : public BoundWindows<editor::HelpWindows> {
public:
    // The three callbacks may be empty and are tested before each call. The owner is used without
    // a test and must not be null.
    HelpWindowSet(editor::EditorContext& controller, QWidget* owner, std::function<platform::AppProfile*()> profile,
                  std::function<void()> focusView, std::function<void(int)> post)
        : BoundWindows(owner, {&controller.helpWindows}),
          m_controller(controller),
          m_owner(owner),
          m_profile(std::move(profile)),
          m_focusView(std::move(focusView)),
          m_post(std::move(post)) {}

    void About() override {
        AboutDialog dialog(m_owner);
        dialog.exec();
    }

    void TipOfTheDay() override {
        // Without a profile no tip is shown at all, unlike the help and hint windows, which open
        // with a null profile.
        if (platform::AppProfile* settings = Profile()) RunTipOfTheDay(m_controller.App(), *settings, m_owner);
    }

    void ShowHint(int, const std::string& topicText) override {
        // No pointer to the hint is kept: being a child of the owner is what lets ShownHint find
        // it later.
        auto* hint = new HintDialog(HelpPageOf(m_controller, topicText), Profile(), m_owner);
        // Closing goes through the main window's command, which destroys the window.
        hint->onCloseRequest = [] { platform::GetHost().PostCommand(editor::cmd::ID_CLOSE_POPUP); };
        // The callback holds the controller itself, not this object, so the controller has to
        // outlive the hint.
        editor::EditorContext& controller = m_controller;
        hint->onDontShowAgain = [&controller](bool ticked) { controller.Commands().Hints().SetDontShowAgain(ticked); };
        hint->show();
        // Showing a window can take the keyboard, so the focus is handed back after show().
        if (m_focusView) m_focusView();
    }

    void CloseHint() override { DestroyShownHint(m_owner); }

    void ShowTutorialSheet(editor::GuideWizard& wizard) override {
        const app::CFunApp& app = m_controller.App();
        auto* window = new GuideWizardSheet(wizard, app.m_nFontSize, app.m_strMessageFontName, m_owner);
        editor::TutorialCommands& tutorial = m_controller.Commands().Tutorial();
        // This reports a sheet that goes without DestroyTutorialSheet, for example when its parent
        // is destroyed.
        window->onGone = [&tutorial] { tutorial.SheetDestroyed(); };
        m_sheet = window;
        window->show();
    }

    void DestroyTutorialSheet() override {
        if (GuideWizardSheet* window = m_sheet.data()) {
            // The callback is removed before the delete, so a sheet taken away on request does not
            // report itself as gone. If the sheet has already been destroyed, the guarded pointer
            // is null and nothing happens.
            window->onGone = nullptr;
            delete window;
        }
    }

    void PostTutorialCommand(int commandId) override {
        if (m_post)
            m_post(commandId);
        else
            m_controller.PostCommand(commandId);
    }

    void FocusViewFromSheet() override {
        // The main window is activated first, because a widget receives keys only while its window
        // is the active one.
        m_owner->activateWindow();
        if (m_focusView) m_focusView();
    }

    void ShowHelpTopic(const std::string& topic) override {
        HelpDialog dialog(HelpPageOf(m_controller, topic), Profile(), m_owner);
        dialog.exec();
    }

private:
    // Asked anew for each window, so a profile that is set or replaced later is picked up.
    platform::AppProfile* Profile() const { return m_profile ? m_profile() : nullptr; }

    editor::EditorContext& m_controller;
    QWidget* m_owner;
    std::function<platform::AppProfile*()> m_profile;
    std::function<void()> m_focusView;
    std::function<void(int)> m_post;
    QPointer<GuideWizardSheet> m_sheet;
};

}  // namespace

void InstallHelpWindows(editor::EditorContext& controller, QWidget* owner,
                        std::function<platform::AppProfile*()> profile, std::function<void()> focusView,
                        std::function<void(int commandId)> post) {
    // The result of new is not stored: the owner holds the set as its child and deletes it.
    new HelpWindowSet(controller, owner, std::move(profile), std::move(focusView), std::move(post));
}

void UninstallHelpWindows(editor::EditorContext& controller, QWidget* owner) {
    // The controller is detached first, so it can open no further windows through the set while
    // the hint is removed. The hint commands are told only if a hint was really there.
    controller.helpWindows = nullptr;
    if (ShownHint(owner)) {
        DestroyShownHint(owner);
        controller.Commands().Hints().HintWindowGone();
    }
}

}  // namespace glim::ui
