// The text view's repeat commands: F3 goes on after the found text and wraps once; Shift+F3
// goes back to the nearest match before it, then to earlier lines, then wraps to the end; a miss
// tells the text and leaves the selection.

#include <gtest/gtest.h>

#include "base/host/scripted_host.h"
#include "text_view_fixture.h"

namespace glim::editor {
namespace {

using tvtest::ViewOnText;

struct Selected {
    TextPos from, to;
};

Selected SelectionOf(CCrystalTextView& view) {
    Selected s;
    view.Selection().GetSelectionRange(s.from, s.to);
    return s;
}

TEST(TextViewFind, F3AndShiftF3StepThroughTheMatchesBothWays) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ViewOnText<> v({"ab x ab", "ab ab ab"});
    bool enabled = true;
    ASSERT_TRUE(v.view.IsCommandEnabled(text_cmd::kEditRepeat, enabled));
    EXPECT_FALSE(enabled);
    FindDialogValues find;
    find.text = "AB";
    v.view.Search().EndFindDialog(find, nullptr);
    v.view.IsCommandEnabled(text_cmd::kFindPrevious, enabled);
    EXPECT_TRUE(enabled);

    const TextPos down[] = {{0, 0}, {5, 0}, {0, 1}, {3, 1}, {6, 1}, {0, 0}};
    for (const TextPos& at : down) {
        v.view.Keys().OnKey(0x72, 0);  // F3
        const Selected s = SelectionOf(v.view);
        EXPECT_EQ(s.from, at);
        EXPECT_EQ(s.to, (TextPos{at.x + 2, at.y}));
        EXPECT_EQ(v.view.GetCaretTextPos(), s.to);
    }
    // Up from the first match: wrapped to the end, then back match by match.
    const TextPos up[] = {{6, 1}, {3, 1}, {0, 1}, {5, 0}, {0, 0}};
    for (const TextPos& at : up) {
        v.view.Keys().OnKey(0x72, kTextKeyShift);  // Shift+F3
        EXPECT_EQ(SelectionOf(v.view).from, at);
    }
    EXPECT_TRUE(host.Messages().empty());

    // A miss: the text is told, the selection stays.
    find.text = "zz";
    v.view.Search().EndFindDialog(find, nullptr);
    host.QueueAnswer(platform::IDOK);
    v.view.OnCommand(text_cmd::kEditRepeat);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Cannot find string\"zz\"");
    EXPECT_EQ(SelectionOf(v.view).from, (TextPos{0, 0}));
}

TEST(TextViewFind, TheFindDialogTakesASelectionWithinOneLine) {
    ViewOnText<> v({"alpha beta", "gamma"});
    v.view.Selection().SetSelectionRange({6, 0}, {10, 0});
    EXPECT_EQ(v.view.Search().BeginFindDialog(nullptr).text, "beta");
    v.view.Selection().SetSelectionRange({6, 0}, {2, 1});
    EXPECT_EQ(v.view.Search().BeginFindDialog(nullptr).text, "");
}

}  // namespace
}  // namespace glim::editor
