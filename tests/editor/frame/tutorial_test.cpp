// The interactive tutorial without a window: the guide wizard's pages and the commands their
// Next posts, and "Help/Interactive Tutorial..." opening and closing it around the pane windows.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "controller_doc.h"
#include "editor/commands/command_ids.h"
#include "editor/commands/guide_wizard.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/tutorial_commands.h"
#include "editor/properties/properties_commands.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// The wizard's posts, each with the page showing when it was posted.
struct GuidePosts {
    // Stays null unless a test sets it; posts are then recorded with page -1.
    GuideWizard* wizard = nullptr;
    std::vector<std::pair<int, int>> posted;  // command, page index
    GuideWizard Make() {
        // The callback holds this object's address, so the GuidePosts must outlive the wizard and
        // stay where it is. The wizard pointer is read at each post, which lets a test fill it in
        // after the wizard has been built.
        return GuideWizard([this](int id) { posted.emplace_back(id, wizard ? wizard->PageIndex() : -1); });
    }
};

TEST(GuideWizardTest, NextPostsEachPagesCommandAfterThePageHasChanged) {
    GuidePosts posts;
    GuideWizard wizard = posts.Make();
    // Can only be set now, since the wizard needs the callback before it has an address of its own
    // to record.
    posts.wizard = &wizard;
    // The second number of each pair is the page already showing when the command arrives. Leaving
    // page 0 posts with page 1, leaving page 3 with page 4, and leaving page 5 with page 6.
    struct Step {
        unsigned buttons;
        const char* caption;
        std::vector<std::pair<int, int>> posted;  // by Next on this page
    } steps[] = {
        {kGuideNext, "Interactive Tutorial", {{kGuideAddTextCommand, 1}}},
        {kGuideBack | kGuideNext, "Import and Drawing Tools", {}},
        {kGuideBack | kGuideNext, "Adding Text and Images", {}},
        {kGuideBack | kGuideNext, "Apply Effect", {{cmd::ID_EFFECT_MOTION_SCRIPT, 4}}},
        {kGuideBack | kGuideNext, "Effects", {}},
        {kGuideBack | kGuideNext, "Add Frame (Extend Movie)", {{kGuideAddFrameCommand, 6}}},
        {kGuideBack | kGuideNext, "Second Frame Added", {}},
        {kGuideBack | kGuideFinish, "Conclusion", {}},
    };
    for (int i = 0; i < GuideWizard::kPageCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(wizard.PageIndex(), i);
        EXPECT_EQ(wizard.Buttons(), steps[i].buttons);
        EXPECT_STREQ(wizard.Page().caption, steps[i].caption);
        // Cleared on every page, so a command posted by one page cannot pass for the next one's.
        posts.posted.clear();
        wizard.Next();
        EXPECT_EQ(posts.posted, steps[i].posted);
    }
    // Next has nowhere to go from the last page.
    EXPECT_EQ(wizard.PageIndex(), GuideWizard::kPageCount - 1);

    // Back posts nothing, and stops at the first page.
    posts.posted.clear();
    // The first page is reached after kPageCount - 1 steps; the two further calls must leave the
    // index at 0 and not run below it.
    for (int i = 0; i < GuideWizard::kPageCount + 1; ++i) wizard.Back();
    EXPECT_EQ(wizard.PageIndex(), 0);
    EXPECT_TRUE(posts.posted.empty());
}

// The posts have no wizard pointer here, so every recorded page is -1. The -1 in the last case's
// first field is something else: the value of the choice when no button is checked.
TEST(GuideWizardTest, TheFirstPagesChoiceDecidesItsCommandEveryTimeItIsLeft) {
    GuidePosts posts;
    GuideWizard wizard = posts.Make();
    const std::pair<int, std::vector<std::pair<int, int>>> cases[] = {
        {GuideWizard::kChoiceText, {{kGuideAddTextCommand, -1}}},
        {GuideWizard::kChoiceImage, {{cmd::ID_IMPORT_IMAGE, -1}}},
        {-1, {}},  // neither button checked
    };
    // The text choice is the default, which is why Next on an untouched wizard posts the add text
    // command.
    EXPECT_EQ(wizard.m_nChoice, GuideWizard::kChoiceText);
    for (const auto& [choice, expected] : cases) {
        SCOPED_TRACE(choice);
        posts.posted.clear();
        // Each round steps to page 1 and back, so the next choice is made on the first page again
        // and Next posts anew. Back adds no post, which the exact comparison would show.
        wizard.m_nChoice = choice;
        wizard.Next();
        EXPECT_EQ(wizard.PageIndex(), 1);
        wizard.Back();
        EXPECT_EQ(posts.posted, expected);
    }
}

TEST(GuideWizardTest, CancelCloseAndFinishOnlyPostTheCloseCommand) {
    GuidePosts posts;
    GuideWizard wizard = posts.Make();
    wizard.Close();
    // One Next more than there are steps, so the wizard surely stands on the last page. Clearing
    // the posts afterwards leaves only those of Finish and the second Close.
    for (int i = 0; i < GuideWizard::kPageCount; ++i) wizard.Next();
    posts.posted.clear();
    // Finish returns false and posts the close command instead, so the sheet goes away only when
    // that command is run.
    EXPECT_FALSE(wizard.Finish()) << "the sheet never finishes by itself";
    wizard.Close();
    EXPECT_EQ(posts.posted,
              (std::vector<std::pair<int, int>>{{kCloseTutorialCommand, -1}, {kCloseTutorialCommand, -1}}));
    EXPECT_EQ(wizard.PageIndex(), GuideWizard::kPageCount - 1);
}

// The height is points x ppi / 72, rounded and negated: 8 x 96 / 72 is 10.67 and gives -11, while
// 10 x 96 / 72 is 13.33 and gives -13. In a Windows font a negative height means character height
// without the internal leading.
TEST(GuideWizardTest, PageFontHeightIsTheFontSizeAtTheScreensResolutionRounded) {
    const struct {
        int points, ppi, height;
    } cases[] = {{8, 96, -11}, {9, 96, -12}, {10, 96, -13}, {8, 120, -13}, {0, 96, 0}};
    for (const auto& c : cases) EXPECT_EQ(GuidePageFontHeight(c.points, c.ppi), c.height) << c.points << " " << c.ppi;
}

// A controller whose shape list, score and symbol library are scripted panes.
class TutorialTest : public ControllerDocTest {
protected:
    void SetUp() override {
        ControllerDocTest::SetUp();
        Seam(PaneWindow::ShapeList, shapeList, cmd::ID_VIEW_SHAPE_LIST);
        Seam(PaneWindow::Score, score, cmd::ID_VIEW_SCORE);
        Seam(PaneWindow::SymbolLibrary, library, cmd::ID_VIEW_SYMBOL_LIBRARY);
        // The hooks stand in for the window. The shown pointer follows the sheet's life, and the
        // events keep the order in which hooks and panes were called.
        tutorial().onShowSheet = [this](GuideWizard& wizard) {
            shown = &wizard;
            events.push_back("show");
        };
        tutorial().onDestroySheet = [this] {
            events.push_back("destroy");
            shown = nullptr;
        };
        tutorial().onFocusView = [this] { events.push_back("focus"); };
    }
    // Binds a pane to one of the fixture's flags. The closures keep a reference to it, so the flag
    // must live as long as the controller can call them; a test may also flip it directly to act
    // as the user.
    void Seam(PaneWindow pane, bool& open, int command) {
        FrameController::PaneSeam seam;
        seam.isOpen = [&open] { return open; };
        seam.close = [this, &open] {
            open = false;
            events.push_back("close pane");
        };
        seam.openCommand = command;
        seam.open = [this, &open] {
            open = true;
            events.push_back("open pane");
        };
        // Moved in, so the seam must be complete by now; the local one is of no use afterwards.
        controller.SetPaneSeam(pane, std::move(seam));
    }
    TutorialCommands& tutorial() { return controller.Commands().Tutorial(); }

    bool shapeList = false, score = false, library = false;
    GuideWizard* shown = nullptr;
    std::vector<std::string> events;
};

TEST_F(TutorialTest, TheMenuCommandOpensTheSheetWithoutThePanesAndTogglesItClosed) {
    // Two of the three panes are open, so two closes and later two reopens are expected, and the
    // library must cause neither.
    shapeList = score = true;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    auto& properties = controller.Commands().Properties().Manager();
    ASSERT_TRUE(properties.IsShown());

    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    ASSERT_NE(shown, nullptr);
    // The hook is handed the very wizard that the commands own, so driving it through the shown
    // pointer drives the real tutorial.
    EXPECT_EQ(shown, tutorial().Wizard());
    EXPECT_EQ(shown->PageIndex(), 0);
    // The order matters: the sheet comes up first, then the open panes close, and the view gets
    // the focus last. The properties panel is hidden too but has no seam here, so it leaves no
    // event.
    EXPECT_EQ(events, (std::vector<std::string>{"show", "close pane", "close pane", "focus"}));
    EXPECT_FALSE(shapeList || score || properties.IsShown());

    // A preview meanwhile remembers no panes; the tutorial still reopens its own.
    controller.Preview().CloseAllPaneWindows();
    library = true;  // opened by the user while the tutorial shows
    events.clear();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    // The sheet is destroyed before any pane returns. Only the shape list and the score are
    // reopened; the library was not open when the tutorial began.
    EXPECT_EQ(events, (std::vector<std::string>{"destroy", "open pane", "open pane"}));
    EXPECT_TRUE(shapeList && score && library);
    EXPECT_FALSE(properties.IsShown()) << "the properties panel is not one of the panes reopened";
    EXPECT_FALSE(tutorial().IsOpen());
    EXPECT_EQ(tutorial().Wizard(), nullptr);
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    // The close command finds nothing more to close.
    EXPECT_FALSE(controller.ExecuteCommand(kCloseTutorialCommand));
}

TEST_F(TutorialTest, TheSheetsCommandsReachTheFrameAndItsCloseReopensThePanes) {
    shapeList = true;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shapeList);

    // Through the window's posting hook when there is one.
    std::vector<int> posted;
    // With this hook set, the wizard's commands are only handed over and nothing runs them, so the
    // tutorial is still open after Close.
    tutorial().onPostCommand = [&](int id) { posted.push_back(id); };
    shown->m_nChoice = GuideWizard::kChoiceImage;
    shown->Next();
    shown->Close();
    EXPECT_EQ(posted, (std::vector<int>{cmd::ID_IMPORT_IMAGE, kCloseTutorialCommand}));
    EXPECT_TRUE(tutorial().IsOpen()) << "posting closes nothing by itself";

    // Without one, the controller runs them: Cancel closes the tutorial.
    tutorial().onPostCommand = nullptr;
    events.clear();
    shown->Close();
    // Just one pane was open at the start, so just one is reopened, after the sheet is gone.
    EXPECT_EQ(events, (std::vector<std::string>{"destroy", "open pane"}));
    EXPECT_TRUE(shapeList);
    EXPECT_FALSE(tutorial().IsOpen());
    EXPECT_EQ(tutorial().Wizard(), nullptr);
}

TEST_F(TutorialTest, ASheetGoneByAnotherRoadLeavesNoStalePointerAndReopensNothing) {
    shapeList = true;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    // Reports the sheet as already gone, without the close command. The commands drop their
    // wizard, and the panes closed at the start stay closed.
    tutorial().SheetDestroyed();
    EXPECT_FALSE(tutorial().IsOpen());
    EXPECT_EQ(tutorial().Wizard(), nullptr);
    EXPECT_FALSE(controller.ExecuteCommand(kCloseTutorialCommand));
    EXPECT_FALSE(shapeList);
    // The next command opens a new tutorial.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_TRUE(tutorial().IsOpen());
}

TEST_F(TutorialTest, NothingOpensOrClosesWhilePlayingBusyOrInButtonStates) {
    // Button states differ from the other two: the menu item stays enabled, yet running it returns
    // false and changes nothing.
    struct Case {
        const char* why;
        bool enabled;
    } cases[] = {{"playing", false}, {"busy", false}, {"button states", true}};
    // The closed round must come first, because the second round opens the tutorial and leaves it
    // open for the checks after the loop.
    for (bool open : {false, true}) {
        if (open) {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.why) + (open ? ", open" : ", closed"));
            const std::string why = c.why;
            // The comparisons switch on exactly one condition per case. All three are reset at the
            // end of the round, since any left on would spoil the next case or keep the tutorial
            // from opening.
            controller.Preview().m_bPlaying = why == "playing";
            controller.m_bBusy = why == "busy";
            Movie().m_bSymbolMovie = why == "button states";
            EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_HELP_INTERACTIVE_TUTORIAL), c.enabled);
            EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
            // A refused command must leave the tutorial as it was, so the same check covers both
            // not opening and not closing.
            EXPECT_EQ(tutorial().IsOpen(), open);
            controller.Preview().m_bPlaying = 0;
            controller.m_bBusy = false;
            Movie().m_bSymbolMovie = 0;
        }
    }
    // The tutorial's own close has no guard.
    controller.m_bBusy = true;
    // The menu command is refused while busy, but this one still has to work, or a sheet could not
    // be closed in that state.
    EXPECT_TRUE(controller.IsCommandEnabled(kCloseTutorialCommand));
    EXPECT_TRUE(controller.ExecuteCommand(kCloseTutorialCommand));
    controller.m_bBusy = false;
    EXPECT_FALSE(tutorial().IsOpen());
}

}  // namespace
}  // namespace glim::test
