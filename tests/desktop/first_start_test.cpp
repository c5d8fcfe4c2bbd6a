// The program started as a new user starts it: the built program, from a folder of the user's, with
// no settings yet and its data found by itself next to it. It opens the sample document without a
// warning (the components document and the other generated data are there), asks its first-run
// questions, and Play in Web Browser writes a page that plays the movie with the player beside it;
// File > Exit takes the page and the movie away again.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "desktop_session.h"
#include "document/doc_fixture.h"

namespace glim::test {
namespace {

using namespace std::chrono_literals;

// The sample square's red.
bool IsSampleRed(std::uint32_t c) { return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40; }

class FirstStartTest : public DocTest {};

TEST_F(FirstStartTest, OpensWithoutWarningAndItsBrowserPreviewPlaysTheMovie) {
    const fs::path work = m_dir / "work";
    fs::create_directories(work);
    fs::copy_file(fs::path(GLIM_TEST_ENV_TEST_DATA) / "shape" / "nsided_document.fun", work / "nsided_document.fun");

    DesktopSession session(m_dir / "home");
    ASSERT_TRUE(session.Ok()) << session.Error();
    const bool started = session.StartAsUser({"nsided_document.fun"}, "nsided_document", work);
    ASSERT_TRUE(started) << session.Error()
                         << (session.FindWindow("Glimmerstride").empty() ? "" : ": a message box came instead");
    // A warning (such as "Can't open components file...") would come while the document opens,
    // before the window shows its name. Then the first start asks whether to configure the program
    // for a task and whether to get help getting started: not now. A box more would leave the
    // second question open, and the window would take no command.
    ASSERT_TRUE(session.DeclineFirstStartQuestions());

    // Play > Play in Web Browser, the Play menu's first item; the page shows in the Play window.
    ASSERT_TRUE(session.Keys({"alt+l", "Return"}));
    const std::string play = session.FindWindow("Play");
    ASSERT_FALSE(play.empty()) << "no Play window: a message box is still open";
    // Ruffle plays the movie there: the sample's square, red shading to orange, shows.
    const Grab shown = session.GrabUntil(
        play, [](const Grab& g) { return !FindPixels(g, IsSampleRed).Empty(); }, 4min);
    EXPECT_FALSE(FindPixels(shown, IsSampleRed).Empty()) << "the Play window never showed the movie";

    // The page and the movie in the working folder, the player copied beside them.
    const std::string page = ReadBytes(work / "~test.html");
    ASSERT_FALSE(page.empty()) << "no preview page";
    EXPECT_NE(page.find("<script src=\"ruffle/ruffle.js\"></script>"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(work / "ruffle" / "ruffle.js")) << "the page's player is missing";
    EXPECT_NE(page.find("~player.swf"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(work / "~player.swf")) << "the page's movie is missing";

    // The Play window closed, File > Exit ends the program, and the preview's files go with it:
    // no "~" file is left in the folder the program was started from.
    ASSERT_TRUE(session.XDo({"windowfocus", "--sync", play}));
    ASSERT_TRUE(session.XDo({"key", "Escape"}));
    ASSERT_TRUE(session.WaitForWindowGone("Play"));
    ASSERT_TRUE(session.Keys({"alt+f", "x"}));
    EXPECT_EQ(session.WaitForExit(60), 0);
    for (const fs::directory_entry& e : fs::directory_iterator(work))
        EXPECT_NE(e.path().filename().string().front(), '~') << e.path().filename() << " left after Exit";
}

}  // namespace
}  // namespace glim::test
