// The script view: its colouring hook over the buffer's lines and the cookies the view keeps,
// text inserted at the caret, and the dialogs' searches through it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "editor/text/script_colour.h"
#include "editor/text/script_view.h"
#include "editor/text/text_buffer.h"
#include "text_view_fixture.h"

namespace glim::test {
namespace {

using namespace glim::editor;
using ScriptViewOnText = tvtest::ViewOnText<CScriptView>;

TEST(ScriptView, ColoursTheBuffersLinesAndCarriesTheirState) {
    ScriptViewOnText f({"stop(); /* one", "two */ x = 0xff;", "s = \"a\\", "b\";", "", "  #include \"x.as\""});
    EXPECT_EQ(f.view.Cookies().GetLineCookie(0), kScriptCookieBlockComment);
    EXPECT_EQ(f.view.Cookies().GetLineCookie(1), 0u);
    EXPECT_EQ(f.view.Cookies().GetLineCookie(2), kScriptCookieString);
    EXPECT_EQ(f.view.Cookies().GetLineCookie(3), 0u);
    EXPECT_EQ(f.view.Cookies().GetLineCookie(4), 0u);

    std::vector<ColorSpan> blocks(64);
    int count = 0;
    f.view.ParseLineColors(f.view.Cookies().GetLineCookie(0), 1, blocks.data(), count);
    ASSERT_GE(count, 3);
    EXPECT_EQ(blocks[0].nColorIndex, TEXTCOLOR_COMMENT);
    EXPECT_EQ(blocks[count - 2].nCharPos, 11);
    EXPECT_EQ(blocks[count - 2].nColorIndex, TEXTCOLOR_NUMBER);
    count = 0;
    // The two leading blanks form the first span and the directive starts at column 2. A count of
    // 2 also shows that the quoted name gets no span of its own.
    f.view.ParseLineColors(0, 5, blocks.data(), count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(blocks[1].nCharPos, 2);
    EXPECT_EQ(blocks[1].nColorIndex, TEXTCOLOR_DIRECTIVE);
}

TEST(ScriptView, InsertAtCursorIsOneStepAndLeavesTheCaretAfterIt) {
    ScriptViewOnText f({"ab", "cd"});
    f.view.SetCaretTextPos({1, 1});
    f.view.InsertAtCursor("x = 1;\r\ny", &f.buffer);
    EXPECT_EQ(std::string(f.buffer.GetLineData(1), static_cast<size_t>(f.buffer.GetLineLen(1))), "cx = 1;");
    EXPECT_EQ(std::string(f.buffer.GetLineData(2), static_cast<size_t>(f.buffer.GetLineLen(2))), "yd");
    EXPECT_EQ(f.view.GetCaretTextPos(), (TextPos{1, 2}));
    EXPECT_FALSE(f.view.Selection().HasSelection());
    std::string label;
    f.buffer.GetUndoLabel(label);
    EXPECT_EQ(label, "Unknown");

    // An empty text changes nothing but is still a step, and the text counts as modified.
    ScriptViewOnText g({"ab"});
    // With the history and the modified flag cleared first, the step and the flag checked below
    // can come from the empty insertion alone.
    g.buffer.DiscardUndo();
    g.buffer.SetChanged(false);
    g.view.InsertAtCursor("", &g.buffer);
    EXPECT_TRUE(g.buffer.CanUndoStep());
    EXPECT_TRUE(g.buffer.IsModified());
    EXPECT_EQ(g.view.GetCaretTextPos(), (TextPos{0, 0}));
}

// The Find and Replace dialogs of the control's window.
struct FakeControlDialogs final : EditControlDialogs {
    std::function<void()> find;
    std::function<void(CTextReplaceDlg&)> replace;

    void Find() override {
        if (find) find();
    }
    void Replace(CTextReplaceDlg& dlg) override {
        if (replace) replace(dlg);
    }
};

TEST(ScriptView, ControlRunsTheWindowsFindAndReplaceDialogs) {
    tvtest::ViewOnText<CCrystalEditControl> f({"a a a", "a"});
    bool enabled = false;
    EXPECT_TRUE(f.view.IsCommandEnabled(cmd::ID_EDIT_FIND, enabled));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(f.view.OnCommand(cmd::ID_EDIT_FIND));  // no window: nothing happens
    FakeControlDialogs dialogs;
    f.view.dialogs = &dialogs;
    int finds = 0;
    dialogs.find = [&finds] { ++finds; };
    f.view.OnCommand(cmd::ID_EDIT_FIND);
    EXPECT_EQ(finds, 1);

    // Replace All of the three hits of a selection: the selection afterwards covers them all.
    dialogs.replace = [](CTextReplaceDlg& dlg) {
        dlg.m_strText = "a";
        dlg.m_sNewText = "bb";
        dlg.OnReplaceAll();
    };
    f.view.Selection().SetSelectionRange({0, 0}, {5, 0});
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    f.view.OnCommand(text_cmd::kEditReplace);
    EXPECT_EQ(std::string(f.buffer.GetLineData(0), static_cast<size_t>(f.buffer.GetLineLen(0))), "bb bb bb");
    EXPECT_EQ(std::string(f.buffer.GetLineData(1), 1), "a");
    TextPos from, to;
    f.view.Selection().GetSelectionRange(from, to);
    EXPECT_EQ(from, (TextPos{0, 0}));
    EXPECT_EQ(to, (TextPos{8, 0}));
}

TEST(ScriptView, DialogsSearchThroughTheView) {
    ScriptViewOnText f({"a = 1;", "b = a;"});
    EditViewSearch search(f.view);
    TextPos found;
    ASSERT_TRUE(search.FindTextFrom("a", {1, 0}, FIND_WHOLE_WORD, true, found));
    EXPECT_EQ(found, (TextPos{4, 1}));
    // The length passed is 1, so the caret lands at 4 + 1 = 5. Replacing that one character with
    // "zz" moves it to 4 + 2 = 6.
    search.SelectFoundText(found, 1);
    EXPECT_EQ(search.CaretPos(), (TextPos{5, 1}));
    EXPECT_TRUE(f.view.Selection().HasSelection());
    EXPECT_TRUE(search.ReplaceSelectedText("zz"));
    EXPECT_EQ(std::string(f.buffer.GetLineData(1), static_cast<size_t>(f.buffer.GetLineLen(1))), "b = zz;");
    EXPECT_EQ(search.CaretPos(), (TextPos{6, 1}));
}

}  // namespace
}  // namespace glim::test
