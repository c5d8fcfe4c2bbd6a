// The interactive tutorial's sheet offscreen: its pages and buttons used as a user would, and the
// main window opening it from the Help menu and taking it away when it asks to close.

#include "ui/dialogs/guide_wizard_sheet.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/guide_wizard.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/tutorial_commands.h"
#include "editor/structure/structure_panes.h"
#include "support/main_window_fixture.h"
#include "ui/structure/structure_windows.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace glim;

namespace {

QString GuideText(const ui::GuideWizardSheet& sheet, int controlId) {
    const auto* label = sheet.pages->currentWidget()->findChild<QLabel*>(QString("text%1").arg(controlId));
    return label ? label->text() : QString("<none>");
}

TEST(GuideWizardSheetTest, PagesAndButtonsFollowTheWizardAndOnlyTheFrameClosesIt) {
    test::App();
    std::vector<int> posted;
    editor::GuideWizard wizard([&](int id) { posted.push_back(id); });
    ui::GuideWizardSheet sheet(wizard, 8, "Arial");
    sheet.show();
    EXPECT_EQ(sheet.pos(), QPoint(editor::GuideWizard::kLeft, editor::GuideWizard::kTop));

    // The first page: its texts in the program's font, Text chosen, Next only.
    EXPECT_EQ(sheet.windowTitle(), "Interactive Tutorial");
    EXPECT_EQ(GuideText(sheet, editor::kGuideSecondTextId), "Which would you like to add first?");
    EXPECT_EQ(GuideText(sheet, editor::kGuideThirdTextId), "Click Next.");
    const QFont font = sheet.pages->currentWidget()->findChild<QLabel*>("text158")->font();
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.weight(), QFont::Medium);
    EXPECT_EQ(font.pixelSize(), -editor::GuidePageFontHeight(8, sheet.logicalDpiY()));
    EXPECT_TRUE(sheet.textChoice->isChecked());
    EXPECT_FALSE(sheet.back->isEnabled());
    EXPECT_TRUE(sheet.next->isVisible());
    EXPECT_FALSE(sheet.finish->isVisible());
    EXPECT_TRUE(sheet.next->isDefault());

    // Image, Next: the import; Back and Next again with Text: the text.
    sheet.imageChoice->click();
    QTest::mouseClick(sheet.next, Qt::LeftButton);
    EXPECT_EQ(sheet.windowTitle(), "Import and Drawing Tools");
    EXPECT_TRUE(sheet.back->isEnabled());
    QTest::mouseClick(sheet.back, Qt::LeftButton);
    EXPECT_EQ(sheet.windowTitle(), "Interactive Tutorial");
    EXPECT_TRUE(sheet.imageChoice->isChecked()) << "the page keeps its choice";
    sheet.textChoice->click();
    QTest::mouseClick(sheet.next, Qt::LeftButton);
    EXPECT_EQ(posted, (std::vector<int>{editor::cmd::ID_IMPORT_IMAGE, editor::kGuideAddTextCommand}));

    // On to the last page: Back and Finish; Finish, Cancel, Esc and the window's close button only ask
    // the frame to close the sheet, which stays until the frame takes it away.
    while (sheet.next->isVisible()) QTest::mouseClick(sheet.next, Qt::LeftButton);
    EXPECT_EQ(sheet.windowTitle(), "Conclusion");
    EXPECT_EQ(GuideText(sheet, editor::kGuideThirdTextId), "2) To export your animation, use File > Export Movie.");
    EXPECT_TRUE(sheet.back->isEnabled());
    EXPECT_TRUE(sheet.finish->isVisible());
    EXPECT_TRUE(sheet.finish->isDefault());
    posted.clear();
    QTest::mouseClick(sheet.finish, Qt::LeftButton);
    QTest::mouseClick(sheet.cancel, Qt::LeftButton);
    QTest::keyClick(&sheet, Qt::Key_Escape);
    sheet.close();
    EXPECT_EQ(posted, std::vector<int>(4, editor::kCloseTutorialCommand));
    EXPECT_TRUE(sheet.isVisible());
}

class GuideWizardWindowTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(test::MainWindowTest::SetUp());
        Open();
    }
    ui::GuideWizardSheet* Sheet() const { return frame->findChild<ui::GuideWizardSheet*>(); }
    // Runs the posted commands until the sheet is gone (a bounded number of event rounds).
    void UntilSheetGone() {
        for (int i = 0; i < 20 && Sheet(); ++i) QCoreApplication::processEvents();
    }
    editor::TutorialCommands& Tutorial() { return controller.Commands().Tutorial(); }
};

TEST_F(GuideWizardWindowTest, TheHelpCommandOpensTheSheetInsteadOfThePanesAndItsCancelBringsThemBack) {
    frame->OnCommand(editor::cmd::ID_VIEW_MOVIE_OVERVIEW);
    auto* structure = frame->findChild<ui::StructureWindows*>();
    ASSERT_NE(structure, nullptr);
    ASSERT_TRUE(structure->Panes().IsOverviewOpen());

    frame->OnCommand(editor::cmd::ID_HELP_INTERACTIVE_TUTORIAL);
    ui::GuideWizardSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowTitle(), "Interactive Tutorial");
    EXPECT_TRUE(frame->Action(editor::cmd::ID_HELP_INTERACTIVE_TUTORIAL)->isChecked());
    EXPECT_FALSE(structure->Panes().IsOverviewOpen());

    QTest::mouseClick(sheet->cancel, Qt::LeftButton);
    EXPECT_TRUE(Tutorial().IsOpen()) << "the close command is posted, not run inside the click";
    UntilSheetGone();
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_FALSE(Tutorial().IsOpen());
    EXPECT_TRUE(structure->Panes().IsOverviewOpen());
    EXPECT_FALSE(frame->Action(editor::cmd::ID_HELP_INTERACTIVE_TUTORIAL)->isChecked());

    // The menu command again closes an open tutorial at once.
    frame->OnCommand(editor::cmd::ID_HELP_INTERACTIVE_TUTORIAL);
    ASSERT_NE(Sheet(), nullptr);
    frame->OnCommand(editor::cmd::ID_HELP_INTERACTIVE_TUTORIAL);
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_FALSE(Tutorial().IsOpen());

    // A sheet that goes with its main window leaves no tutorial behind.
    frame->OnCommand(editor::cmd::ID_HELP_INTERACTIVE_TUTORIAL);
    ASSERT_TRUE(Tutorial().IsOpen());
    frame.reset();
    EXPECT_FALSE(Tutorial().IsOpen());
    EXPECT_EQ(Tutorial().Wizard(), nullptr);
}

}  // namespace
