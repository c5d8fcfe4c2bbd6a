// The interactive tutorial without a window: the guide wizard's pages and the commands their
// Next posts, and "Help/Interactive Tutorial..." opening and closing it around the pane windows.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "controller_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/tutorial_commands.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/dialogs/guide_wizard.h"
#include "editor/properties/properties_commands.h"
#include "editor/table/command_ids.h"
#include "editor/tools/text/add_text_tool.h"
#include "model/movie/key_frame.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// The wizard's posts, each with the page showing when it was posted, over a movie the test
// changes as the posted commands would.
struct GuidePosts final : GuideWizardWindow {
    GuideWizard* wizard = nullptr;
    std::vector<std::pair<int, int>> posted;  // command, page index
    GuideModel model{0, 1, 0};
    int pageChanges = 0;
    GuideWizard Make() {
        GuideWizard made([this](int id) { posted.emplace_back(id, wizard ? wizard->PageIndex() : -1); },
                         [this] { return model; });
        made.window = this;
        return made;
    }
    void PageChanged() override { ++pageChanges; }
    // What the step of `page`'s command does to the movie.
    void DoStep(int page) {
        if (page == 0) ++model.objects;
        if (page == 5) {
            ++model.keyFrames;
            ++model.currentKeyFrame;
        }
    }
    // From the first page to the last, each step done.
    void WalkToTheEnd(GuideWizard& w) {
        while (w.PageIndex() < GuideWizard::kPageCount - 1) {
            const int page = w.PageIndex();
            w.Next();
            DoStep(page);
            w.StepMayHaveBeenDone();
        }
    }
};

TEST(GuideWizardTest, EachPageShowsOnlyOnceTheStepItTellsOfIsDone) {
    GuidePosts posts;
    GuideWizard wizard = posts.Make();
    posts.wizard = &wizard;
    struct Step {
        unsigned buttons;
        const char* caption;
        std::vector<std::pair<int, int>> posted;  // by Next on this page
        bool waits;                               // for the step of the posted command
    } steps[] = {
        {kGuideNext, "Interactive Tutorial", {{kGuideAddTextCommand, 0}}, true},
        {kGuideBack | kGuideNext, "Import and Drawing Tools", {}, false},
        {kGuideBack | kGuideNext, "Adding Text and Images", {}, false},
        {kGuideBack | kGuideNext, "Apply Effect", {{cmd::ID_EFFECT_MOTION_SCRIPT, 4}}, false},
        {kGuideBack | kGuideNext, "Effects", {}, false},
        {kGuideBack | kGuideNext, "Add Frame (Extend Movie)", {{cmd::ID_ADD_FRAME, 5}}, true},
        {kGuideBack | kGuideNext, "Second Frame Added", {}, false},
        {kGuideBack | kGuideFinish, "Conclusion", {}, false},
    };
    for (int i = 0; i < GuideWizard::kPageCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(wizard.PageIndex(), i);
        EXPECT_EQ(wizard.Buttons(), steps[i].buttons);
        EXPECT_STREQ(wizard.Page().caption, steps[i].caption);
        posts.posted.clear();
        wizard.Next();
        EXPECT_EQ(posts.posted, steps[i].posted);
        if (!steps[i].waits) continue;
        // The dialog or menu closed without the step: the page stays, and nothing says otherwise.
        EXPECT_TRUE(wizard.Waiting());
        wizard.StepMayHaveBeenDone();
        EXPECT_EQ(wizard.PageIndex(), i);
        EXPECT_EQ(posts.pageChanges, 0);
        posts.DoStep(i);
        wizard.StepMayHaveBeenDone();
        EXPECT_EQ(wizard.PageIndex(), i + 1);
        EXPECT_FALSE(wizard.Waiting());
        EXPECT_EQ(posts.pageChanges, 1);
        posts.pageChanges = 0;
    }
    // Next has nowhere to go from the last page.
    EXPECT_EQ(wizard.PageIndex(), GuideWizard::kPageCount - 1);

    // Back posts nothing, and stops at the first page.
    posts.posted.clear();
    for (int i = 0; i < GuideWizard::kPageCount + 1; ++i) wizard.Back();
    EXPECT_EQ(wizard.PageIndex(), 0);
    EXPECT_TRUE(posts.posted.empty());
}

TEST(GuideWizardTest, TheAddFramePageWaitsForAFrameAddedAfterTheCurrentOneWhateverTheMenuDid) {
    GuidePosts posts;
    GuideWizard wizard = posts.Make();
    posts.wizard = &wizard;
    posts.model = {1, 3, 0};  // the first of three key frames is current
    posts.WalkToTheEnd(wizard);
    for (int i = 0; i < 2; ++i) wizard.Back();
    ASSERT_STREQ(wizard.Page().caption, "Add Frame (Extend Movie)");
    posts.model = {1, 3, 0};
    const struct {
        const char* what;
        GuideModel after;
        bool moves;
    } cases[] = {
        {"the menu closed without a choice", {1, 3, 0}, false},
        {"another frame made current", {1, 3, 1}, false},
        {"a frame added at the end, the first still current", {1, 4, 0}, false},
        {"a frame added after the current one and made current", {1, 4, 1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        posts.posted.clear();
        // Next again posts the menu again and keeps the movie of the first Next to compare with.
        wizard.Next();
        EXPECT_EQ(posts.posted, (std::vector<std::pair<int, int>>{{cmd::ID_ADD_FRAME, 5}}));
        posts.model = c.after;
        wizard.StepMayHaveBeenDone();
        EXPECT_EQ(wizard.PageIndex(), c.moves ? 6 : 5);
    }
    // Back stops the wait: a frame added afterwards moves nothing.
    wizard.Back();
    wizard.Next();
    ASSERT_TRUE(wizard.Waiting());
    wizard.Back();
    wizard.Next();
    ASSERT_EQ(wizard.PageIndex(), 5);
    ASSERT_FALSE(wizard.Waiting());
    ++posts.model.keyFrames;
    ++posts.model.currentKeyFrame;
    wizard.StepMayHaveBeenDone();
    EXPECT_EQ(wizard.PageIndex(), 5);
}

TEST(GuideWizardTest, TheFirstPagesChoiceDecidesItsCommandEveryTimeItIsLeft) {
    GuidePosts posts;
    GuideWizard wizard = posts.Make();
    const std::pair<int, std::vector<std::pair<int, int>>> cases[] = {
        {GuideWizard::kChoiceText, {{kGuideAddTextCommand, -1}}},
        {GuideWizard::kChoiceImage, {{cmd::ID_IMPORT_IMAGE, -1}}},
        {-1, {}},  // neither button checked
    };
    EXPECT_EQ(wizard.m_nChoice, GuideWizard::kChoiceText);
    for (const auto& [choice, expected] : cases) {
        SCOPED_TRACE(choice);
        posts.posted.clear();
        wizard.m_nChoice = choice;
        wizard.Next();
        // The page after tells of the object as added: an object must be there first.
        EXPECT_EQ(wizard.PageIndex(), 0);
        posts.DoStep(0);
        wizard.StepMayHaveBeenDone();
        EXPECT_EQ(wizard.PageIndex(), 1);
        wizard.Back();
        EXPECT_EQ(posts.posted, expected);
    }
}

TEST(GuideWizardTest, CancelCloseAndFinishOnlyPostTheCloseCommand) {
    GuidePosts posts;
    GuideWizard wizard = posts.Make();
    wizard.Close();
    posts.WalkToTheEnd(wizard);
    posts.posted.clear();
    EXPECT_FALSE(wizard.Finish()) << "the sheet never finishes by itself";
    wizard.Close();
    EXPECT_EQ(posts.posted,
              (std::vector<std::pair<int, int>>{{cmd::ID_CLOSE_TUTORIAL, -1}, {cmd::ID_CLOSE_TUTORIAL, -1}}));
    EXPECT_EQ(wizard.PageIndex(), GuideWizard::kPageCount - 1);
}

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
        help.showTutorialSheet = [this](GuideWizard& wizard) {
            shown = &wizard;
            events.push_back("show");
        };
        help.destroyTutorialSheet = [this] {
            events.push_back("destroy");
            shown = nullptr;
        };
        help.focusView = [this] { events.push_back("focus"); };
    }
    void Seam(PaneWindow pane, bool& open, int command) {
        FakePaneSeam& seam = *seams.emplace_back(std::make_unique<FakePaneSeam>(controller, pane, command));
        seam.isOpen = [&open] { return open; };
        seam.close = [this, &open] {
            open = false;
            events.push_back("close pane");
        };
        seam.open = [this, &open] {
            open = true;
            events.push_back("open pane");
        };
    }
    TutorialCommands& tutorial() { return controller.Commands().Tutorial(); }

    FakeHelpWindows help{controller};
    bool shapeList = false, score = false, library = false;
    GuideWizard* shown = nullptr;
    std::vector<std::string> events;
    std::vector<std::unique_ptr<FakePaneSeam>> seams;
};

TEST_F(TutorialTest, TheMenuCommandOpensTheSheetWithoutThePanesAndTogglesItClosed) {
    shapeList = score = true;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    auto& properties = controller.Commands().Properties().Manager();
    ASSERT_TRUE(properties.IsShown());

    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, tutorial().Wizard());
    EXPECT_EQ(shown->PageIndex(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"show", "close pane", "close pane", "focus"}));
    EXPECT_FALSE(shapeList || score || properties.IsShown());

    // A preview meanwhile remembers no panes; the tutorial still reopens its own.
    controller.Preview().CloseAllPaneWindows();
    library = true;  // opened by the user while the tutorial shows
    events.clear();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_EQ(events, (std::vector<std::string>{"destroy", "open pane", "open pane"}));
    EXPECT_TRUE(shapeList && score && library);
    EXPECT_FALSE(properties.IsShown()) << "the properties panel is not one of the panes reopened";
    EXPECT_FALSE(tutorial().IsOpen());
    EXPECT_EQ(tutorial().Wizard(), nullptr);
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    // The close command finds nothing more to close.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CLOSE_TUTORIAL));
}

TEST_F(TutorialTest, TheSheetsCommandsReachTheFrameAndItsCloseReopensThePanes) {
    shapeList = true;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shapeList);

    // Through the window's help windows when there are some.
    std::vector<int> posted;
    help.postTutorialCommand = [&](int id) { posted.push_back(id); };
    shown->m_nChoice = GuideWizard::kChoiceImage;
    shown->Next();
    shown->Close();
    EXPECT_EQ(posted, (std::vector<int>{cmd::ID_IMPORT_IMAGE, cmd::ID_CLOSE_TUTORIAL}));
    EXPECT_TRUE(tutorial().IsOpen()) << "posting closes nothing by itself";

    // Without one, the controller runs them: Cancel closes the tutorial.
    help.postTutorialCommand = nullptr;
    events.clear();
    shown->Close();
    EXPECT_EQ(events, (std::vector<std::string>{"destroy", "open pane"}));
    EXPECT_TRUE(shapeList);
    EXPECT_FALSE(tutorial().IsOpen());
    EXPECT_EQ(tutorial().Wizard(), nullptr);
}

TEST_F(TutorialTest, ASheetGoneByAnotherRoadLeavesNoStalePointerAndReopensNothing) {
    shapeList = true;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    tutorial().SheetDestroyed();
    EXPECT_FALSE(tutorial().IsOpen());
    EXPECT_EQ(tutorial().Wizard(), nullptr);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CLOSE_TUTORIAL));
    EXPECT_FALSE(shapeList);
    // The next command opens a new tutorial.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_TRUE(tutorial().IsOpen());
}

TEST_F(TutorialTest, NothingOpensOrClosesWhilePlayingBusyOrInButtonStates) {
    struct Case {
        const char* why;
        bool enabled;
    } cases[] = {{"playing", false}, {"busy", false}, {"button states", true}};
    for (bool open : {false, true}) {
        if (open) {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.why) + (open ? ", open" : ", closed"));
            const std::string why = c.why;
            controller.Preview().m_bPlaying = why == "playing";
            controller.m_bBusy = why == "busy";
            Movie().m_bSymbolMovie = why == "button states";
            EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_HELP_INTERACTIVE_TUTORIAL), c.enabled);
            EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
            EXPECT_EQ(tutorial().IsOpen(), open);
            controller.Preview().m_bPlaying = 0;
            controller.m_bBusy = false;
            Movie().m_bSymbolMovie = 0;
        }
    }
    // The tutorial's own close has no guard.
    controller.m_bBusy = true;
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_CLOSE_TUTORIAL));
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_CLOSE_TUTORIAL));
    controller.m_bBusy = false;
    EXPECT_FALSE(tutorial().IsOpen());
}

// The real commands do the steps: a text placed through the text dialog, a key frame added
// after the current one.
TEST_F(TutorialTest, ThePagesWaitForTheTextAndTheFrameTheCommandsAdd) {
    std::optional<std::string> typed;
    InstallTextAndFontDialog(controller, [&](TextFontChoice& c) {
        if (!typed) return false;
        c.text = *typed;
        c.faceName = "DejaVu Sans";
        c.size = 20;
        return true;
    });
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    ASSERT_NE(shown, nullptr);
    GuideWizard& wizard = *shown;
    GuidePosts pages;
    wizard.window = &pages;
    const int& changes = pages.pageChanges;
    std::vector<int> posted;
    help.postTutorialCommand = [&](int id) { posted.push_back(id); };
    const auto run = [&] {
        std::vector<int> now;
        now.swap(posted);
        for (int id : now) controller.ExecuteCommand(id);
    };

    wizard.Next();
    ASSERT_EQ(posted, std::vector<int>{kGuideAddTextCommand});
    run();  // the text dialog cancelled
    EXPECT_EQ(wizard.PageIndex(), 0);
    wizard.Next();
    typed = "Hello";
    run();
    EXPECT_EQ(wizard.PageIndex(), 1);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(doc->GetKeyFrame(0)->GetShapeCount(), 1);

    while (wizard.PageIndex() < 5) wizard.Next();
    posted.clear();
    wizard.Next();
    ASSERT_EQ(posted, std::vector<int>{cmd::ID_ADD_FRAME});
    posted.clear();
    // The Add Frame menu closed without a choice: some other command runs, no frame comes.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SCOPE_ALL_FRAMES));
    EXPECT_EQ(wizard.PageIndex(), 5);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_COPY));
    EXPECT_EQ(controller.KeyFrameCount(), 2);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    EXPECT_EQ(wizard.PageIndex(), 6);
    EXPECT_STREQ(wizard.Page().caption, "Second Frame Added");
}

// The pages speak of the left tool bar, which the Wizards view shows only with a wizard's
// editing bars.
TEST_F(TutorialTest, TheWizardsViewOffersTheTutorialOnlyWithItsEditingBars) {
    app.m_nSkillLevel = app::kSkillWizards;
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_FALSE(tutorial().IsOpen());
    controller.Commands().Wizard().step = 2;
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    EXPECT_TRUE(tutorial().IsOpen());
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    controller.Commands().Wizard().step = 0;

    // Opened at Basic, as the first start's question does, before the configure wizard's choice
    // of the Wizards view takes effect: the next command closes it, and the Wizards view's own
    // question will be asked.
    app.m_nSkillLevel = app::kSkillBasic;
    app.m_bDontAskGuideWizard = 1;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_INTERACTIVE_TUTORIAL));
    ASSERT_TRUE(tutorial().IsOpen());
    app.m_nSkillLevel = app::kSkillWizards;
    controller.ExecuteCommand(cmd::ID_SCOPE_ALL_FRAMES);
    EXPECT_FALSE(tutorial().IsOpen());
    EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(app.m_bDontAskGuideWizard, 0);
}

}  // namespace
}  // namespace glim::test
