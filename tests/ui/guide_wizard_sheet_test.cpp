// The interactive tutorial's sheet offscreen: its pages and buttons used as a user would, and the
// main window opening it from the Help menu and taking it away when it asks to close.

#include "ui/dialogs/guide_wizard_sheet.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/key_frame_services.h"
#include "editor/commands/tutorial_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/guide_wizard.h"
#include "editor/state/help_windows.h"
#include "editor/structure/structure_panes.h"
#include "editor/table/command_ids.h"
#include "editor/tools/text/add_text_tool.h"
#include "support/main_window_fixture.h"
#include "ui/structure/structure_windows.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace glim;

namespace {

// The window's help windows with the tutorial sheet's posted commands dropped, while it lives.
class DroppedTutorialPosts final : public editor::HelpWindows {
public:
    explicit DroppedTutorialPosts(editor::EditorContext& controller)
        : m_controller(controller), m_window(controller.helpWindows) {
        controller.helpWindows = this;
    }
    ~DroppedTutorialPosts() override { m_controller.helpWindows = m_window; }
    DroppedTutorialPosts(const DroppedTutorialPosts&) = delete;
    DroppedTutorialPosts& operator=(const DroppedTutorialPosts&) = delete;

    void About() override { m_window->About(); }
    void TipOfTheDay() override { m_window->TipOfTheDay(); }
    void ShowHint(int topic, const std::string& topicText) override { m_window->ShowHint(topic, topicText); }
    void CloseHint() override { m_window->CloseHint(); }
    void ShowTutorialSheet(editor::GuideWizard& wizard) override { m_window->ShowTutorialSheet(wizard); }
    void DestroyTutorialSheet() override { m_window->DestroyTutorialSheet(); }
    void PostTutorialCommand(int) override {}
    void FocusViewFromSheet() override { m_window->FocusViewFromSheet(); }
    void ShowHelpTopic(const std::string& topic) override { m_window->ShowHelpTopic(topic); }

private:
    editor::EditorContext& m_controller;
    editor::HelpWindows* m_window;
};

QString GuideText(const ui::GuideWizardSheet& sheet, int controlId) {
    const auto* label = sheet.pages->currentWidget()->findChild<QLabel*>(QString("text%1").arg(controlId));
    return label ? label->text() : QString("<none>");
}

TEST(GuideWizardSheetTest, PagesAndButtonsFollowTheWizardAndOnlyTheFrameClosesIt) {
    test::App();
    std::vector<int> posted;
    editor::GuideModel model;
    editor::GuideWizard wizard([&](int id) { posted.push_back(id); }, [&] { return model; });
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

    // Image, Next: the import; the page after shows once the picture is there. Back and Next
    // again with Text: the text.
    sheet.imageChoice->click();
    QTest::mouseClick(sheet.next, Qt::LeftButton);
    EXPECT_EQ(sheet.windowTitle(), "Interactive Tutorial");
    ++model.objects;
    wizard.StepMayHaveBeenDone();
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
    ++model.objects;
    wizard.StepMayHaveBeenDone();
    while (sheet.next->isVisible()) {
        QTest::mouseClick(sheet.next, Qt::LeftButton);
        if (!wizard.Waiting()) continue;
        ++model.keyFrames;
        ++model.currentKeyFrame;
        wizard.StepMayHaveBeenDone();
    }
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
    EXPECT_EQ(posted, std::vector<int>(4, editor::cmd::ID_CLOSE_TUTORIAL));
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

// From the Help menu to the last page in the real window: the text comes through the text dialog
// (answered by the test) and the frame through the Add Frame pop-up the page drops; each page
// after a step shows only once the step is done.
TEST_F(GuideWizardWindowTest, ThePagesWaitForTheTextAndTheFrameAddedThroughTheWindow) {
    int dialogs = 0;
    editor::InstallTextAndFontDialog(controller, [&](editor::TextFontChoice& c) {
        // The first time the user cancels the dialog.
        if (dialogs++ == 0) return false;
        c.text = "Hello";
        c.faceName = "DejaVu Sans";
        c.size = 20;
        return true;
    });
    frame->OnCommand(editor::cmd::ID_HELP_INTERACTIVE_TUTORIAL);
    ui::GuideWizardSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    const auto settle = [] {
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    };
    QTest::mouseClick(sheet->next, Qt::LeftButton);
    settle();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(sheet->windowTitle(), "Interactive Tutorial") << "no text was added";
    QTest::mouseClick(sheet->next, Qt::LeftButton);
    settle();
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(sheet->windowTitle(), "Import and Drawing Tools");
    ASSERT_EQ(doc.GetKeyFrame(0)->GetShapeCount(), 1);

    // The motion-script dialog that page 4 opens is not the test's: its post goes nowhere.
    {
        ASSERT_NE(controller.helpWindows, nullptr);
        DroppedTutorialPosts dropped(controller);
        while (sheet->windowTitle() != "Add Frame (Extend Movie)") QTest::mouseClick(sheet->next, Qt::LeftButton);
    }
    for (int round = 0; round < 2; ++round) {
        QTest::mouseClick(sheet->next, Qt::LeftButton);
        settle();
        auto* popup = frame->findChild<QMenu*>("AddFramePopup");
        QMenu* shownPopup = nullptr;
        for (QMenu* menu : frame->findChildren<QMenu*>("AddFramePopup"))
            if (menu->isVisible()) shownPopup = menu;
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(shownPopup, nullptr) << "the Add Frame pop-up shows";
        EXPECT_EQ(sheet->windowTitle(), "Add Frame (Extend Movie)") << "no frame exists yet";
        if (round == 0) {
            // Closed without a choice: the page stays.
            shownPopup->close();
            settle();
            EXPECT_EQ(sheet->windowTitle(), "Add Frame (Extend Movie)");
            EXPECT_EQ(controller.KeyFrameCount(), 1);
            continue;
        }
        QAction* copy = nullptr;
        for (QAction* action : shownPopup->actions())
            if (action->text() == "Add Copy of Frame") copy = action;
        ASSERT_NE(copy, nullptr);
        copy->trigger();
        settle();
    }
    EXPECT_EQ(controller.KeyFrameCount(), 2);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    EXPECT_EQ(sheet->windowTitle(), "Second Frame Added");
    QTest::mouseClick(sheet->next, Qt::LeftButton);
    EXPECT_EQ(sheet->windowTitle(), "Conclusion");
}

// The pages speak of the bottom navigation tool bar: the bar stands where the setting puts it,
// at the bottom unless the user chose the top, and Top and Bottom check the side in force.
TEST_F(GuideWizardWindowTest, TheNavigationBarDocksAtTheSideTheSettingNames) {
    const struct {
        int setting;
        Qt::ToolBarArea area;
        int checked, unchecked;
    } cases[] = {
        {editor::kNavBarBottom, Qt::BottomToolBarArea, editor::cmd::ID_NAV_BAR_BOTTOM, editor::cmd::ID_NAV_BAR_TOP},
        {editor::kNavBarTop, Qt::TopToolBarArea, editor::cmd::ID_NAV_BAR_TOP, editor::cmd::ID_NAV_BAR_BOTTOM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        app.m_nNavToolBarPos = c.setting;
        Open();
        auto* navBar = frame->findChild<QToolBar*>("NavBar");
        ASSERT_NE(navBar, nullptr);
        EXPECT_EQ(frame->toolBarArea(navBar), c.area);
        EXPECT_TRUE(session.IsCommandChecked(c.checked));
        EXPECT_FALSE(session.IsCommandChecked(c.unchecked));
    }
}

}  // namespace
