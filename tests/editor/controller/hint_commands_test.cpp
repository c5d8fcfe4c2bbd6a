// The hint window's commands: which page each shows, when they do nothing, one hint at a time,
// closing it, and the "Don't show again" setting.

#include <string>
#include <utility>
#include <vector>

#include "editor/commands/command_groups.h"
#include "editor/commands/hint_commands.h"
#include "editor/controller/controller_doc.h"
#include "editor/dialogs/help_pages.h"
#include "model/movie/fun_movie.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class HintCommandsTest : public ControllerDocTest {
protected:
    void SetUp() override {
        ControllerDocTest::SetUp();
        help.showHint = [this](int topic, const std::string& text) { shown.emplace_back(topic, text); };
        help.closeHint = [this] { ++closed; };
    }
    HintCommands& hints() { return controller.Commands().Hints(); }

    FakeHelpWindows help{controller};
    std::vector<std::pair<int, std::string>> shown;
    int closed = 0;
};

TEST_F(HintCommandsTest, EachCommandShowsItsPageAndTheNextReplacesIt) {
    struct Row {
        int command;
        int topic;
        const char* page;
    } rows[] = {
        {cmd::ID_WIZARD_SUGGESTIONS, 1017, "Context Help\\positionafterwizard.htm"},
        {editor::cmd::ID_WIZARD_VIEW_SUGGESTIONS, 1021, "Context Help\\wizardviewhint.htm"},
        {cmd::ID_BUTTON_SUGGESTIONS, 6137, "Context Help\\buttonhint.htm"},
        {cmd::ID_CLIP_SUGGESTIONS, 6136, "Context Help\\moviecliphint.htm"},
    };
    int expectedClosed = 0;
    for (const Row& row : rows) {
        const bool wasShown = hints().IsHintShown();
        ASSERT_TRUE(controller.IsCommandEnabled(row.command));
        ASSERT_TRUE(controller.ExecuteCommand(row.command)) << row.command;
        // A shown hint is closed before the next opens.
        if (wasShown) ++expectedClosed;
        EXPECT_EQ(closed, expectedClosed) << row.command;
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), std::make_pair(row.topic, std::string(row.page)));
        EXPECT_TRUE(hints().IsHintShown());
        EXPECT_EQ(hints().HintTopic(), row.topic);
    }
    EXPECT_EQ(shown.size(), 4u);

    // The close command (the window's close box posts it) closes the hint; a second finds none.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_CLOSE_POPUP));
    EXPECT_EQ(closed, 4);
    EXPECT_FALSE(hints().IsHintShown());
    EXPECT_EQ(hints().HintTopic(), 0);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CLOSE_POPUP));
    EXPECT_EQ(closed, 4);
}

TEST_F(HintCommandsTest, NoHintWhilePlayingBusyOrEditingButtonStatesButTheButtonHint) {
    const int commands[] = {cmd::ID_WIZARD_SUGGESTIONS, editor::cmd::ID_WIZARD_VIEW_SUGGESTIONS,
                            cmd::ID_BUTTON_SUGGESTIONS, cmd::ID_CLIP_SUGGESTIONS};
    struct Row {
        bool playing, busy, buttonStates;
        std::vector<int> showing;  // the commands that still show their hint
    } rows[] = {
        {true, false, false, {}},
        {false, true, false, {}},
        {false, false, true, {cmd::ID_BUTTON_SUGGESTIONS}},
        {false, false, false, {commands[0], commands[1], commands[2], commands[3]}},
    };
    for (const Row& row : rows) {
        controller.Preview().m_bPlaying = row.playing ? 1 : 0;
        controller.m_bBusy = row.busy;
        doc->GetCurrentMovie()->m_bSymbolMovie = row.buttonStates ? 1 : 0;
        std::vector<int> showing;
        for (int command : commands) {
            if (controller.ExecuteCommand(command)) showing.push_back(command);
            hints().HintWindowGone();
        }
        EXPECT_EQ(showing, row.showing) << row.playing << row.busy << row.buttonStates;
    }
    controller.Preview().m_bPlaying = 0;
    controller.m_bBusy = false;
    doc->GetCurrentMovie()->m_bSymbolMovie = 0;
    EXPECT_EQ(shown.size(), 5u);
}

TEST_F(HintCommandsTest, AWindowGoneByItselfLetsTheNextHintOpenAndNoShellShowsNothing) {
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CLIP_SUGGESTIONS));
    // The window was destroyed without the close command (the main window closing).
    hints().HintWindowGone();
    EXPECT_FALSE(hints().IsHintShown());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BUTTON_SUGGESTIONS));
    EXPECT_EQ(closed, 0) << "nothing was left to close";
    EXPECT_EQ(shown.size(), 2u);

    // The close command also closes the palette's held pop-up.
    int popups = 0;
    {
        FakeMainWindowShell window(controller);
        window.closePopup = [&] { ++popups; };
        EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_CLOSE_POPUP));
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popups, 1);

    // Without the window's side the command does nothing and leaves no hint behind.
    controller.helpWindows = nullptr;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CLIP_SUGGESTIONS));
    EXPECT_FALSE(hints().IsHintShown());
}

TEST_F(HintCommandsTest, DontShowAgainSetsTheSettingAtOnceAndUntickingClearsIt) {
    app.m_bDontAskSuggestions = 0;
    hints().SetDontShowAgain(true);
    EXPECT_EQ(app.m_bDontAskSuggestions, 1);
    hints().SetDontShowAgain(false);
    EXPECT_EQ(app.m_bDontAskSuggestions, 0);
}

}  // namespace
}  // namespace glim::test
