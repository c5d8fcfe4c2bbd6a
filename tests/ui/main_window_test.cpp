#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "ui/app/editor_shell.h"
#include "ui/app/qt_host.h"
#include "ui/mainframe/main_frame.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QCloseEvent>

#include <algorithm>

#include <gtest/gtest.h>

using namespace glim;

namespace {

using MainWindowTest = test::ShellTest;

}  // namespace

TEST_F(MainWindowTest, FirstStartIsMaximisedAndTheNextRestoresThePlacement) {
    ui::QtHost host;
    // Questions of the first run go to a scripted host, so nothing waits for a click.
    platform::ScriptedHost answers;
    platform::HostGuard guard(answers);
    QRect placed;
    {
        ui::EditorShell shell(host, Store());
        ASSERT_TRUE(shell.Start({}));
        ui::CMainFrame* frame = shell.MainFrame();
        EXPECT_TRUE(frame->isMaximized());
        frame->showNormal();
        frame->setGeometry(40, 50, 500, 300);
        placed = frame->normalGeometry();
        frame->close();
        shell.Exit(0);
    }
    // The first run asked its two questions; the next run asks none.
    EXPECT_EQ(answers.Messages().size(), 2u);
    ui::EditorShell shell(host, Store());
    ASSERT_TRUE(shell.Start({}));
    ui::CMainFrame* frame = shell.MainFrame();
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->normalGeometry(), placed);
    EXPECT_EQ(answers.Messages().size(), 2u);
    frame->close();
}

TEST_F(MainWindowTest, CommandLineDocumentIsRemembered) {
    ui::QtHost host;
    platform::ScriptedHost answers;
    platform::HostGuard guard(answers);
    ui::EditorShell shell(host, Store());
    const std::string missing = (dir / "movie.fun").string();
    ASSERT_TRUE(shell.Start({missing}));
    EXPECT_EQ(shell.CommandLineDocument(), missing);
    // A document that cannot be opened has said so; the run goes on with a new, untitled one.
    const auto& messages = answers.Messages();
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                            [](const auto& m) { return m.text.rfind("Would you like", 0) != 0; }));
    ASSERT_NE(shell.Document(), nullptr);
    EXPECT_TRUE(shell.Document()->GetPathName().empty());
    EXPECT_EQ(shell.Document()->GetKeyFrameCount(), 1);
    shell.MainFrame()->close();
}

TEST(QtFilter, PipeFiltersBecomeQtFilters) {
    EXPECT_EQ(ui::ToQtFilter("Movies (*.fun)|*.fun|All files (*.*)|*.*||").toStdString(),
              "Movies (*.fun);;All files (*.*)");
    EXPECT_EQ(ui::ToQtFilter("").toStdString(), "");
}

TEST_F(MainWindowTest, DocumentSettingsComeFromTheProfileAndGoBackAtClose) {
    ui::QtHost host;
    platform::ScriptedHost answers;
    platform::HostGuard guard(answers);
    {
        ui::EditorShell shell(host, Store());
        ASSERT_TRUE(shell.Start({}));
        CFunDoc* doc = shell.Document();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->m_nGlobalUndos, shell.m_DocSettings.m_nGlobalUndos);
        EXPECT_EQ(doc->m_nCanvasColor, shell.m_DocSettings.m_cCanvasColor);
        doc->m_nGlobalUndos = 5;
        doc->m_bSaveCompressed = false;
        shell.MainFrame()->close();
        shell.Exit(0);
    }
    ui::EditorShell shell(host, Store());
    ASSERT_TRUE(shell.Start({}));
    EXPECT_EQ(shell.Document()->m_nGlobalUndos, 5);
    EXPECT_FALSE(shell.Document()->m_bSaveCompressed);
    shell.MainFrame()->close();
}
