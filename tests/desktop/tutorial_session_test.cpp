// The interactive tutorial as a new user meets it: Yes to the first start's offer of help, then
// each page followed in the real dialogs and menus. The pages after a step (the object added, the
// second key frame) show only once the step was done: a dialog cancelled or a menu closed
// without a choice leaves the page where it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_session.h"
#include "document/doc_fixture.h"

namespace glim::test {
namespace {

// The Add Frame page's caption as the window search reads it: a regular expression.
constexpr const char* kAddFramePage = "Add Frame \\(Extend Movie\\)";

class TutorialSessionTest : public DocTest {
protected:
    // The tutorial's page of this caption shows (the sheet's title is the page's caption).
    static bool PageShows(DesktopSession& session, const std::string& caption) {
        return !session.FindWindow(caption).empty();
    }
};

TEST_F(TutorialSessionTest, FromTheFirstStartTheLastPageComesOnlyAfterEachStepWasDone) {
    const fs::path work = m_dir / "work";
    fs::create_directories(work);
    fs::copy_file(fs::path(GLIM_TEST_ENV_TEST_DATA) / "shape" / "nsided_document.fun", work / "tutorial.fun");
    DesktopSession session(m_dir / "home");
    ASSERT_TRUE(session.Ok()) << session.Error();
    ASSERT_TRUE(session.StartAsUser({"tutorial.fun"}, "tutorial", work)) << session.Error();
    // Not now to configuring the program; Yes to help in getting started.
    ASSERT_TRUE(session.AnswerQuestion("Glimmerstride", "Escape"));
    ASSERT_TRUE(session.AnswerQuestion("Glimmerstride", "y"));

    const std::string sheet = session.FindWindow("Interactive Tutorial");
    ASSERT_FALSE(sheet.empty()) << "the tutorial did not open";
    KeepGrab(session.GrabWindow(sheet), "tutorial-1");

    // Next (Alt+N, its mnemonic) with Text chosen: the text dialog. Cancelled, the page stays.
    ASSERT_TRUE(session.KeysTo(sheet, {"alt+n"}));
    std::string text = session.FindWindow("Text and Font");
    ASSERT_FALSE(text.empty()) << "no text dialog";
    ASSERT_TRUE(session.KeysTo(text, {"Escape"}));
    ASSERT_TRUE(session.WaitForWindowGone("Text and Font"));
    session.Settle(sheet);
    EXPECT_TRUE(session.Shows("Interactive Tutorial")) << "the page moved on without a text";
    EXPECT_FALSE(session.Shows("Import and Drawing Tools"));

    // Next again, a text typed and OK: the next page.
    ASSERT_TRUE(session.KeysTo(sheet, {"alt+n"}));
    text = session.FindWindow("Text and Font");
    ASSERT_FALSE(text.empty()) << "no text dialog the second time";
    // The text box is the dialog's lowest wide white field: clicked and typed into; then OK.
    const Grab dialog = session.GrabUntil(text, [](const Grab& g) { return !g.Empty(); });
    KeepGrab(dialog, "tutorial-text-dialog");
    int boxY = -1;
    for (int y = dialog.height - 1; y >= 0 && boxY < 0; --y) {
        int run = 0;
        for (int x = 0; x < dialog.width && boxY < 0; ++x) {
            run = dialog.At(x, y) == 0xFFFFFFu ? run + 1 : 0;
            if (run > dialog.width * 2 / 5) boxY = y;
        }
    }
    ASSERT_GE(boxY, 0) << "no text box in the dialog";
    ASSERT_TRUE(session.Click(text, dialog.width / 2, boxY - 4));
    ASSERT_TRUE(session.XDo({"type", "Hello"}));
    // Below the box, the buttons' row: OK is the first button from the left.
    const int buttonsY = (boxY + dialog.height) / 2;
    int okLeft = -1;
    for (int x = 2; x < dialog.width && okLeft < 0; ++x)
        if (dialog.At(x, buttonsY) != dialog.At(1, buttonsY)) okLeft = x;
    ASSERT_GE(okLeft, 0) << "no buttons below the text box";
    ASSERT_TRUE(session.Click(text, okLeft + 20, buttonsY));
    ASSERT_TRUE(session.WaitForWindowGone("Text and Font"));
    // Where the text goes: "Add to Movie", its Continue taking the choice it starts with.
    const std::string addTo = session.FindWindow("Add to Movie");
    ASSERT_FALSE(addTo.empty()) << "no Add to Movie question";
    KeepGrab(session.GrabWindow("root"), "tutorial-add-to");
    EXPECT_TRUE(session.Shows("Interactive Tutorial")) << "the page moved on before the text was placed";
    ASSERT_TRUE(session.KeysTo(addTo, {"Return"}));
    ASSERT_TRUE(session.WaitForWindowGone("Add to Movie"));
    ASSERT_TRUE(PageShows(session, "Import and Drawing Tools")) << "the text was added, the page did not move on";

    ASSERT_TRUE(session.KeysTo(sheet, {"alt+n"}));
    ASSERT_TRUE(PageShows(session, "Adding Text and Images"));
    ASSERT_TRUE(session.KeysTo(sheet, {"alt+n"}));
    ASSERT_TRUE(PageShows(session, "Apply Effect"));
    // Next opens the motion-script dialog for the text, which the user closes.
    ASSERT_TRUE(session.KeysTo(sheet, {"alt+n"}));
    ASSERT_FALSE(session.FindWindow("Motion Script Effects").empty()) << "no motion-script dialog";
    // Its preview is a web view, whose start makes the window again under a new id: Escape goes
    // to the window found last, again until one takes it.
    ASSERT_TRUE(WaitUntil([&] {
        const std::string effects = session.SettledWindow("Motion Script Effects");
        return !effects.empty() && session.XDo({"windowfocus", "--sync", effects}) &&
               session.XDo({"key", "--clearmodifiers", "Escape"});
    })) << "the motion-script dialog did not settle";
    ASSERT_TRUE(session.WaitForWindowGone("Motion Script Effects"));
    ASSERT_TRUE(PageShows(session, "Effects"));
    ASSERT_TRUE(session.KeysTo(sheet, {"alt+n"}));
    ASSERT_TRUE(PageShows(session, kAddFramePage));

    // Next drops the Add Frame menu; closed without a choice, the page stays.
    int before = session.ShownWindows();
    ASSERT_TRUE(session.KeysTo(sheet, {"alt+n"}));
    ASSERT_TRUE(session.WaitForMoreWindows(before)) << "no Add Frame menu";
    KeepGrab(session.GrabWindow(), "tutorial-menu");
    EXPECT_TRUE(session.Shows(kAddFramePage)) << "the page moved on while the menu is open";
    EXPECT_FALSE(session.Shows("Second Frame Added"));
    ASSERT_TRUE(session.XDo({"key", "Escape"}));
    ASSERT_TRUE(WaitUntil([&] { return session.ShownWindows() == before; }));
    session.Settle(sheet);
    EXPECT_TRUE(session.Shows(kAddFramePage)) << "the page moved on without a frame";
    EXPECT_FALSE(session.Shows("Second Frame Added"));

    // Next again, "Add Copy of Frame" (the menu's first row): the second key frame, and the page
    // that says so.
    before = session.ShownWindows();
    ASSERT_TRUE(session.KeysTo(sheet, {"alt+n"}));
    ASSERT_TRUE(session.WaitForMoreWindows(before)) << "no Add Frame menu the second time";
    ASSERT_TRUE(session.XDo({"key", "Down"}));
    ASSERT_TRUE(session.XDo({"key", "Return"}));
    ASSERT_TRUE(PageShows(session, "Second Frame Added")) << "a frame was added, the page did not move on";
    KeepGrab(session.GrabWindow(), "tutorial-second-frame");

    ASSERT_TRUE(session.KeysTo(sheet, {"alt+n"}));
    ASSERT_TRUE(PageShows(session, "Conclusion"));
    KeepGrab(session.GrabWindow(sheet), "tutorial-conclusion");
    // Finish closes the tutorial.
    ASSERT_TRUE(session.KeysTo(sheet, {"Return"}));
    EXPECT_TRUE(session.WaitForWindowGone("Conclusion"));
}

}  // namespace
}  // namespace glim::test
