#include "ui/dialogs/help_dialog.h"
#include "ui/widgets/clear_of_bars.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/hint_commands.h"
#include "editor/controller/main_window_controller.h"
#include "editor/dialogs/help_pages.h"

namespace glim::ui {

namespace {

// A size in dialog units (a quarter of the average character width, an eighth of the line height).
QSize HelpWindowSize(const QWidget& window, int unitsX, int unitsY) {
    const QFontMetrics metrics = window.fontMetrics();
    return {unitsX * metrics.averageCharWidth() / 4, unitsY * metrics.height() / 8};
}

// What the viewer shows for a page it cannot open.
QString MissingPageHtml(const QString& page) {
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
    // Always the same place, whatever size it was given: on the main window, that place taken
    // from the corner below its menu and tool bars, which it must not cover.
    const QRect area = AreaClearOfBars(this);
    move(area.isEmpty() ? QPoint(kLeft, kTop) : area.topLeft() + QPoint(kLeft, kTop));
}

void HintDialog::closeEvent(QCloseEvent* event) {
    if (!onCloseRequest) {
        HelpDialog::closeEvent(event);
        return;
    }
    event->ignore();
    onCloseRequest();
}

void HintDialog::reject() {
    if (onCloseRequest)
        onCloseRequest();
    else
        HelpDialog::reject();
}

HintDialog* ShownHint(const QWidget* owner) {
    return owner ? owner->findChild<HintDialog*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

namespace {

void DestroyShownHint(QWidget* owner) {
    if (HintDialog* hint = ShownHint(owner)) {
        // Hidden first, so that its size is remembered.
        hint->hide();
        delete hint;
    }
}

QString HelpPageOf(const editor::MainWindowController& controller, const std::string& topicText) {
    // The application sets its program folder at start-up; before that, where the data is found.
    const std::string& set = controller.App().m_strProgramFolder;
    const std::string folder = !set.empty() ? set : platform::ProgramDataFolder().string();
    return QString::fromStdString(editor::HelpPagePath(folder, topicText));
}

}  // namespace

void InstallHelpWindows(editor::MainWindowController& controller, QWidget* owner,
                        std::function<platform::AppProfile*()> profile, std::function<void()> focusView) {
    controller.onShowHelpTopic = [&controller, owner, profile](const std::string& topic) {
        HelpDialog dialog(HelpPageOf(controller, topic), profile ? profile() : nullptr, owner);
        dialog.exec();
    };
    editor::HintCommands& hints = controller.Commands().Hints();
    hints.onShowHint = [&controller, owner, profile, focusView](int, const std::string& topicText) {
        auto* hint = new HintDialog(HelpPageOf(controller, topicText), profile ? profile() : nullptr, owner);
        // Closing goes through the main window's command, which destroys the window.
        hint->onCloseRequest = [] { platform::GetHost().PostCommand(editor::cmd::ID_CLOSE_POPUP); };
        hint->onDontShowAgain = [&controller](bool ticked) { controller.Commands().Hints().SetDontShowAgain(ticked); };
        hint->show();
        if (focusView) focusView();
    };
    hints.onCloseHint = [owner] { DestroyShownHint(owner); };
}

void UninstallHelpWindows(editor::MainWindowController& controller, QWidget* owner) {
    controller.onShowHelpTopic = nullptr;
    editor::HintCommands& hints = controller.Commands().Hints();
    hints.onShowHint = nullptr;
    hints.onCloseHint = nullptr;
    if (ShownHint(owner)) {
        DestroyShownHint(owner);
        hints.HintWindowGone();
    }
}

}  // namespace glim::ui
