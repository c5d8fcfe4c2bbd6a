// The help and hint windows under the offscreen platform: the help window shows the topic's page
// of the program's help folder (the real pages), a missing page shows a notice, and the hint
// window opens from the hint commands at its fixed place, is replaced by the next one, asks the
// main window to close it, and its box turns the hints off.

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "base/settings/profile.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/hint_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/help_windows.h"
#include "support/editor_session.h"
#include "ui/dialogs/help_dialog.h"
#include "ui/mainframe/main_frame.h"
#include "ui/score/score_dialog.h"
#include "ui/widgets/cursor_pictures.h"
#include "ui/widgets/hyperlink_static.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using HelpWindows = ShellTest;

TEST_F(HelpWindows, TheHelpHookShowsTheTopicsPageOrANoticeForAMissingOne) {
    // Before the start-up sets the program folder, the pages are looked for where the data is.
    app::CFunApp app;
    ASSERT_TRUE(app.m_strProgramFolder.empty());
    const QString data = QString::fromStdString(GLIM_TEST_ENV_DATA_DIR);
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    QWidget owner;
    platform::AppProfile profile("Orvenhall", "Glimmerstride", Store());
    ui::InstallHelpWindows(
        controller, &owner, [&profile] { return &profile; }, nullptr);

    struct Row {
        const char* topic;
        const char* shows;  // a text of the page shown
    } rows[] = {
        {editor::kFaqTopic, "Frequently asked questions"},
        {"Context Help/frameduration.htm", "Tweens and frame duration"},
        {"Context Help\\nosuchpage.htm", "This page cannot be shown"},
    };
    for (const Row& row : rows) {
        int answered = 0;
        QString title, text, page;
        AnswerNextModal<ui::HelpDialog>(
            [&](ui::HelpDialog& dialog) {
                title = dialog.windowTitle();
                text = dialog.Browser()->toPlainText();
                page = dialog.Page();
                EXPECT_EQ(dialog.ProfileSection(), "1166");
                dialog.close();
            },
            answered);
        ASSERT_NE(controller.helpWindows, nullptr);
        controller.helpWindows->ShowHelpTopic(row.topic);
        ASSERT_EQ(answered, 1) << row.topic;
        EXPECT_EQ(title, "Help");
        EXPECT_TRUE(text.contains(row.shows)) << row.topic << ": " << text.toStdString();
        EXPECT_TRUE(page.startsWith(data + "/Context Help/")) << page.toStdString();
    }
    ui::UninstallHelpWindows(controller, &owner);
    EXPECT_EQ(controller.helpWindows, nullptr);
}

TEST_F(HelpWindows, HintsOpenAtTheirPlaceAreReplacedAndCloseThroughTheMainWindow) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    app::CFunApp app;
    app.m_strProgramFolder = std::string(GLIM_SOURCE_DIR) + "/data";
    app.m_bDontAskSuggestions = 0;
    // No document: the hints need none.
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    QWidget owner;
    int focused = 0;
    ui::InstallHelpWindows(controller, &owner, nullptr, [&focused] { ++focused; });
    editor::HintCommands& hints = controller.Commands().Hints();

    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_CLIP_SUGGESTIONS));
    QPointer<ui::HintDialog> first = ui::ShownHint(&owner);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    EXPECT_EQ(first->windowTitle(), "Hint");
    EXPECT_EQ(first->ProfileSection(), "123a");
    EXPECT_EQ(first->pos(), QPoint(250, 5));
    EXPECT_TRUE(first->Page().endsWith("Context Help/moviecliphint.htm"));
    EXPECT_TRUE(first->Browser()->toPlainText().contains("Movie clip"));
    EXPECT_FALSE(first->DontShowAgain()->isChecked());
    EXPECT_EQ(focused, 1) << "the keyboard goes back to the view";

    // The next hint replaces it.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_BUTTON_SUGGESTIONS));
    EXPECT_FALSE(first) << "the old hint is destroyed";
    ui::HintDialog* hint = ui::ShownHint(&owner);
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->Page().endsWith("Context Help/buttonhint.htm"));
    EXPECT_EQ(owner.findChildren<ui::HintDialog*>().size(), 1);

    // "Don't show again" sets the setting at once; unticking clears it.
    hint->DontShowAgain()->click();
    EXPECT_EQ(app.m_bDontAskSuggestions, 1);
    hint->DontShowAgain()->click();
    EXPECT_EQ(app.m_bDontAskSuggestions, 0);
    hint->DontShowAgain()->click();

    // The close box asks the main window (a posted command) and the window stays until it runs.
    QPointer<ui::HintDialog> closing = hint;
    closing->close();
    ASSERT_TRUE(closing);
    EXPECT_TRUE(closing->isVisible());
    ASSERT_EQ(host.PostedCommands().size(), 1u);
    EXPECT_EQ(host.PostedCommands().back(), editor::cmd::ID_CLOSE_POPUP);
    ASSERT_TRUE(controller.ExecuteCommand(host.PostedCommands().back()));
    EXPECT_FALSE(closing);
    EXPECT_FALSE(hints.IsHintShown());
    EXPECT_EQ(app.m_bDontAskSuggestions, 1);

    // A hint shown when the window goes leaves nothing behind.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_WIZARD_VIEW_SUGGESTIONS));
    ASSERT_TRUE(ui::ShownHint(&owner));
    ui::UninstallHelpWindows(controller, &owner);
    EXPECT_FALSE(ui::ShownHint(&owner));
    EXPECT_FALSE(hints.IsHintShown());
}

// The main window installs both: F1 opens the help's contents page, a hint command shows the hint
// over the main window, and closing the main window takes the hint with it.
TEST_F(HelpWindows, TheMainWindowOpensTheHelpContentsAndOwnsTheHint) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    app::CFunApp app;
    app.m_strProgramFolder = std::string(GLIM_SOURCE_DIR) + "/data";
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    CFunDoc doc;
    ASSERT_TRUE(session.StartFirstDocument(doc, ""));
    auto frame = std::make_unique<ui::CMainFrame>(session.Controller());
    frame->show();

    int answered = 0;
    QString page, text;
    AnswerNextModal<ui::HelpDialog>(
        [&](ui::HelpDialog& dialog) {
            page = dialog.Page();
            text = dialog.Browser()->toPlainText();
            dialog.close();
        },
        answered);
    frame->OnCommand(editor::cmd::ID_HELP_TOPICS);
    ASSERT_EQ(answered, 1);
    EXPECT_TRUE(page.endsWith("/Context Help/contents.htm")) << page.toStdString();
    EXPECT_TRUE(text.contains("Glimmerstride Help"));

    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_WIZARD_SUGGESTIONS));
    QPointer<ui::HintDialog> hint = ui::ShownHint(frame.get());
    ASSERT_TRUE(hint);
    EXPECT_TRUE(hint->Page().endsWith("/Context Help/positionafterwizard.htm"));
    frame.reset();
    EXPECT_FALSE(hint);
    EXPECT_FALSE(controller.Commands().Hints().IsHintShown());
    EXPECT_EQ(controller.helpWindows, nullptr);
    session.SetDocument(nullptr);
}

// The hints and the Score/Timeline float over the main window. A hint keeps its size and stands
// at (250, 5) from the main window's outer corner, wherever that window is; the score's stored
// place is the screen's, so on this window it is kept off the menu, tool, navigation and status
// bars.
TEST_F(HelpWindows, HintsStandAtTheMainWindowsCornerAndTheScoreClearOfItsBars) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    app::CFunApp app;
    app.m_strProgramFolder = std::string(GLIM_SOURCE_DIR) + "/data";
    app.m_bDontAskSuggestions = 0;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The score's place as a first start has it: near the bottom of the screen.
    app.m_nXScoreDlg = screen.left() + 20;
    app.m_nYScoreDlg = screen.bottom() - 185;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    CFunDoc doc;
    ASSERT_TRUE(session.StartFirstDocument(doc, ""));
    auto frame = std::make_unique<ui::CMainFrame>(session.Controller());
    frame->setGeometry(screen);
    frame->show();
    QCoreApplication::processEvents();

    const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const auto Text = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    std::vector<std::pair<QString, QRect>> bars{{"menu bar", global(frame->menuBar())},
                                                {"status bar", global(frame->statusBar())}};
    for (QToolBar* bar : frame->findChildren<QToolBar*>())
        if (bar->isVisible() && !bar->isFloating()) bars.emplace_back(bar->objectName(), global(bar));
    ASSERT_GE(bars.size(), 3u);
    const auto clear = [&](const QWidget& window) {
        for (const auto& [name, rect] : bars)
            EXPECT_FALSE(window.frameGeometry().intersects(rect))
                << name.toStdString() << " " << Text(window.frameGeometry()) << " over " << Text(rect) << ", view "
                << Text(global(frame->centralWidget()));
    };

    const ui::HintDialog alone(QString(), nullptr);
    for (int command : {int{editor::cmd::ID_WIZARD_VIEW_SUGGESTIONS}, int{editor::cmd::ID_BUTTON_SUGGESTIONS},
                        int{editor::cmd::ID_WIZARD_SUGGESTIONS}}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(controller.ExecuteCommand(command));
        ui::HintDialog* hint = ui::ShownHint(frame.get());
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->size(), alone.size());
        EXPECT_EQ(hint->frameGeometry().topLeft(), frame->frameGeometry().topLeft() + QPoint(250, 5));
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_CLOSE_POPUP));
    }
    // The main window moved: the next hint follows it.
    frame->move(frame->pos() + QPoint(60, 40));
    QCoreApplication::processEvents();
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_BUTTON_SUGGESTIONS));
    ASSERT_TRUE(ui::ShownHint(frame.get()));
    EXPECT_EQ(ui::ShownHint(frame.get())->frameGeometry().topLeft(), frame->frameGeometry().topLeft() + QPoint(250, 5));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_CLOSE_POPUP));
    frame->setGeometry(screen);
    QCoreApplication::processEvents();

    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    QCoreApplication::processEvents();
    auto* score = frame->findChild<ui::ScoreDialog*>();
    ASSERT_NE(score, nullptr);
    ASSERT_TRUE(score->isVisible());
    clear(*score);
    frame.reset();
    session.SetDocument(nullptr);
}

// The link control: blue underlined text on the parent's background, a hand over the text only,
// and a press on the text opens its address, or its help topic in help mode; a press beside the
// text inside the control does nothing.
TEST_F(HelpWindows, HyperlinkOpensItsAddressOrTopicOnlyFromTheText) {
    QWidget page;
    page.resize(300, 60);
    ui::HyperlinkStatic link("FileZilla", &page);
    link.SetUrl("https://example.org/ftp");
    std::vector<std::string> urls, topics;
    link.onOpenUrl = [&](const std::string& u) { urls.push_back(u); };
    link.onShowHelp = [&](const std::string& t) { topics.push_back(t); };
    const QSize text = link.TextSize();
    ASSERT_GT(text.width(), 4);
    link.resize(text.width() + 40, text.height() + 10);
    EXPECT_TRUE(link.font().underline() == false && page.font().underline() == false)
        << "only the link's own drawing is underlined";

    // The parent's own background shows around the letters.
    QPalette green = page.palette();
    green.setColor(QPalette::Window, QColor(10, 200, 10));
    page.setPalette(green);
    page.setAutoFillBackground(true);
    const QImage image = page.grab(link.geometry()).toImage();
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            blue += qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60;
            if ((x >= text.width() || y >= text.height()) && p != qRgb(10, 200, 10))
                ADD_FAILURE() << "drawn beside the text at " << x << "," << y;
        }
    EXPECT_GT(blue, 0);
    // The underline: a row below the letters' middle drawn across most of the text.
    int underline = 0;
    for (int y = text.height() / 2; y < text.height(); ++y) {
        int run = 0;
        for (int x = 0; x < text.width(); ++x) run += image.pixel(x, y) != qRgb(10, 200, 10);
        underline = std::max(underline, run);
    }
    EXPECT_GT(underline, text.width() * 3 / 4);

    page.show();
    const auto moveTo = [&](QPoint p) {
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(link.mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&link, &move);
    };
    moveTo(QPoint(2, text.height() / 2));
    EXPECT_EQ(link.cursor(), ui::CursorFor(ui::kLinkCursorId)) << "our hand over the link";
    moveTo(QPoint(text.width() + 20, text.height() / 2));
    EXPECT_EQ(link.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(text.width() + 20, text.height() / 2));
    EXPECT_TRUE(urls.empty()) << "beside the text";
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(urls, (std::vector<std::string>{"https://example.org/ftp"}));

    link.SetHelpTopic("Context Help\\ftp.htm");
    EXPECT_TRUE(link.HelpMode());
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(topics, (std::vector<std::string>{"Context Help\\ftp.htm"}));
    EXPECT_EQ(urls.size(), 1u);
}

}  // namespace
}  // namespace glim::test
