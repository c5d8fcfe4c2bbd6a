/*
 * Checks the message-box flag helpers, the host that answers when nothing is installed, and the
 * ScriptedHost that plays the user. A scripted host takes answers queued beforehand, falls back to
 * the default button or a cancelled prompt once a queue is empty, and records calls so that a test
 * can read them back. HostGuard puts a host behind GetHost() for one scope, and nested scopes must
 * unwind to the host found at the start.
 */
#include "base/host/scripted_host.h"

#include <gtest/gtest.h>

namespace glim::platform {
namespace {

TEST(HostButtons, DefaultButtonFollowsFlags) {
    struct Case {
        unsigned flags;
        int expected;
    };
    // The flags combine a button set, a default position and an icon, and the icon must not change
    // the answer. MB_YESNOCANCEL | MB_DEFBUTTON3 picks the third of Yes, No, Cancel, hence
    // IDCANCEL.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL | MB_ICONWARNING, IDRETRY},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},  // no third button: the first one
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultButton(c.flags), c.expected) << "flags " << std::hex << c.flags;
    EXPECT_EQ(ButtonCount(MB_YESNOCANCEL), 3);
    EXPECT_EQ(ButtonAt(MB_YESNOCANCEL, 1), IDNO);
}

TEST(DefaultHost, AnswersDefaultButtonAndCancelsPrompts) {
    Host& host = GetHost();  // nothing installed in this test
    EXPECT_EQ(host.Question("Overwrite?", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(host.Message("Done."), IDOK);
    EXPECT_FALSE(host.PromptOpenFile(FilePrompt{}).has_value());
    EXPECT_FALSE(host.PromptFolder(FolderPrompt{}).has_value());
}

TEST(ScriptedHost, RecordsMessagesAndAnswersFromQueueThenDefault) {
    ScriptedHost host;
    host.QueueAnswer(IDNO);
    EXPECT_EQ(host.MessageBox("Save changes?", "Movie", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(host.Question("Again?", MB_YESNO | MB_DEFBUTTON2), IDNO);  // queue empty: default button
    EXPECT_TRUE(host.AskYesNo("Continue?"));                             // default of Yes/No is Yes
    // Asserted, not just expected, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(host.Messages().size(), 3u);
    EXPECT_EQ(host.Messages()[0].text, "Save changes?");
    EXPECT_EQ(host.Messages()[0].caption, "Movie");
    EXPECT_EQ(host.Messages()[0].flags, unsigned(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(host.Messages()[0].result, IDNO);
    EXPECT_EQ(host.Messages()[1].caption, "");  // the program's name is the host's business
    EXPECT_EQ(host.PendingAnswers(), 0u);
}

TEST(ScriptedHost, PromptsCommandsRefreshesAndClipboard) {
    ScriptedHost host;
    host.QueueFileAnswer(std::string("/tmp/a.fun"));
    // A queued nullopt is a scripted cancel and is used up like any other answer. Open and save
    // prompts share one queue, so the save prompt below receives it.
    host.QueueFileAnswer(std::nullopt);
    host.QueueFolderAnswer(std::string("/tmp"));
    FilePrompt p;
    p.title = "Open";
    p.filter = "Movies (*.fun)|*.fun||";
    EXPECT_EQ(host.PromptOpenFile(p).value_or(""), "/tmp/a.fun");
    EXPECT_FALSE(host.PromptSaveFile(p).has_value());
    EXPECT_FALSE(host.PromptOpenFile(p).has_value());  // queue used up: cancelled
    EXPECT_EQ(host.PromptFolder({"Pick", ""}).value_or(""), "/tmp");
    ASSERT_EQ(host.FilePrompts().size(), 3u);
    EXPECT_FALSE(host.FilePrompts()[0].save);
    EXPECT_TRUE(host.FilePrompts()[1].save);
    EXPECT_EQ(host.FilePrompts()[0].prompt.filter, p.filter);

    host.PostCommand(32771);
    host.RefreshPanes(REFRESH_SCORE);
    host.RefreshPanes(REFRESH_VIEW | REFRESH_TITLE);
    EXPECT_EQ(host.PostedCommands(), std::vector<int>{32771});
    // Refresh bits are OR-ed together over the calls, so this shows which panes were refreshed but
    // not how often.
    EXPECT_EQ(host.RefreshedPanes(), unsigned(REFRESH_SCORE | REFRESH_VIEW | REFRESH_TITLE));

    host.SetClipboardText("Grüße");
    EXPECT_EQ(host.GetClipboardText(), "Grüße");
}

TEST(ScriptedHost, FakeTimersFireOnlyByHandAndMayStopThemselves) {
    ScriptedHost host;
    int ticks = 0;
    int selfStopping = 0;
    int a = host.StartTimer(40, [&] { ++ticks; });
    // Declared before the timer starts because the callback captures it by reference and needs the
    // id that StartTimer returns only afterwards.
    int b = 0;
    b = host.StartTimer(10, [&] {
        ++selfStopping;
        host.StopTimer(b);
    });
    EXPECT_NE(a, b);
    EXPECT_GT(a, 0);
    EXPECT_EQ(host.TimerInterval(a).value_or(0), 40u);
    EXPECT_EQ(ticks, 0);
    // Both callbacks run in the first round, and b stops itself while the round is under way. The
    // second round finds only a, which leaves ticks at 2 and selfStopping at 1.
    EXPECT_EQ(host.FireAllTimers(), 2);
    EXPECT_EQ(host.FireAllTimers(), 1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(selfStopping, 1);
    EXPECT_FALSE(host.IsTimerRunning(b));
    host.StopTimer(a);
    EXPECT_FALSE(host.FireTimer(a));
    EXPECT_EQ(host.RunningTimerCount(), 0u);
}

TEST(HostGuard, InstallsAndRestoresNested) {
    Host* before = &GetHost();
    ScriptedHost outer, inner;
    {
        HostGuard g1(outer);
        EXPECT_EQ(&GetHost(), &outer);
        {
            HostGuard g2(inner);
            EXPECT_EQ(&GetHost(), &inner);
            GetHost().Error("inner");
        }
        EXPECT_EQ(&GetHost(), &outer);
    }
    EXPECT_EQ(&GetHost(), before);
    EXPECT_EQ(inner.Messages().size(), 1u);
    EXPECT_TRUE(outer.Messages().empty());
}

}  // namespace
}  // namespace glim::platform
