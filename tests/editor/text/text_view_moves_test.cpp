// Caret moves with and without extending the selection, scrolling to the caret,
// and bookmarks.

#include <gtest/gtest.h>

#include "text_view_fixture.h"

namespace glim::editor {
namespace {

using tvtest::ViewOnText;

// Builds a text view over a few given lines, sends it commands or direct move calls, and compares
// the caret, selection, scroll position and line flags with expected values. The table test
// replays one command per row on a fresh view. The later tests run longer sequences whose steps
// start from the state the earlier ones left, so their order matters.
struct MoveCase {
    const char* name;
    std::vector<std::string> lines;
    // x is a byte offset into the line and y the line index, so a step over a multi-byte character
    // adds its whole length: 1, 2, 3 and 4 bytes give the stops 1, 3, 6 and 10 in the UTF-8 rows.
    TextPos start;
    int command;
    std::vector<TextPos> after;  // the caret after each repetition
};

TEST(TextViewMoves, CaretMovesTable) {
    using namespace text_cmd;
    // A position listed twice at the end of a row checks that the move stays put at the edge of
    // the text: word right in "a+=b" stops at 1, 3 and 4, then remains at 4.
    const MoveCase cases[] = {
        {"word left over blanks", {"foo  bar"}, {8, 0}, kWordLeft, {{5, 0}, {0, 0}, {0, 0}}},
        {"word right over operators", {"a+=b"}, {0, 0}, kWordRight, {{1, 0}, {3, 0}, {4, 0}, {4, 0}}},
        {"word left to the previous line", {"ab cd", "x"}, {0, 1}, kWordLeft, {{3, 0}, {0, 0}}},
        {"word right past an empty line", {"ab", "", "cd"}, {2, 0}, kWordRight, {{0, 2}}},
        {"left at the start", {"ab"}, {0, 0}, kCharLeft, {{0, 0}}},
        {"right at the end", {"ab"}, {2, 0}, kCharRight, {{2, 0}}},
        {"right wraps", {"ab", "c"}, {2, 0}, kCharRight, {{0, 1}, {1, 1}}},
        {"left wraps", {"ab", "c"}, {0, 1}, kCharLeft, {{2, 0}}},
        {"right over UTF-8",
         {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
         {0, 0},
         kCharRight,
         {{1, 0}, {3, 0}, {6, 0}, {10, 0}}},
        {"left over UTF-8",
         {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
         {10, 0},
         kCharLeft,
         {{6, 0}, {3, 0}, {1, 0}, {0, 0}}},
        {"word left over UTF-8 letters", {"x \xC3\xA9t\xC3\xA9"}, {7, 0}, kWordLeft, {{2, 0}}},
        {"home toggles", {"    x"}, {5, 0}, kHome, {{4, 0}, {0, 0}, {4, 0}}},
        {"home on blanks", {"   "}, {2, 0}, kHome, {{0, 0}}},
        {"end", {"abc", "de"}, {1, 0}, kLineEnd, {{3, 0}}},
        {"text end and start", {"abc", "de"}, {1, 0}, kTextEnd, {{2, 1}}},
        {"page down on a short text", {"a", "b", "c"}, {0, 0}, kPageDown, {{0, 2}}},
    };
    for (const MoveCase& c : cases) {
        ViewOnText<> t(c.lines);
        t.view.SetCaretTextPos(c.start);
        // The anchor and an empty selection are placed at the start too, so the HasSelection check
        // below sees what the command did and not leftover state.
        t.view.Selection().SetAnchorPos(c.start);
        t.view.Selection().SetSelectionRange(c.start, c.start);
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            t.view.OnCommand(c.command);
            EXPECT_EQ(t.view.GetCaretTextPos(), c.after[i]) << c.name << " step " << i;
            EXPECT_FALSE(t.view.Selection().HasSelection()) << c.name;
        }
    }
}

TEST(TextViewMoves, VerticalMovesKeepThePreferredColumn) {
    // The lines differ in length and in tabs so that byte offset and screen column disagree.
    ViewOnText<> t({"abcdefgh", "ab", "\tbcdefgh"});
    t.view.SetCaretTextPos({6, 0});
    t.view.Moves().StepLineDown(false);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{2, 1}));
    t.view.Moves().StepLineDown(false);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{3, 2}));  // column 6: tab, b, c
    t.view.Moves().StepLineUp(false);
    t.view.Moves().StepLineUp(false);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{6, 0}));
    // Any other move replaces the column.
    t.view.Moves().StepCharLeft(false);
    t.view.Moves().StepLineDown(false);
    t.view.Moves().StepLineDown(false);
    // Left went from column 6 to 5, and that is now the remembered column: the tab fills columns 0
    // to 3 and b column 4, which puts column 5 at offset 2.
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{2, 2}));
}

TEST(TextViewMoves, ShiftMovesExtendFromTheAnchorAndPlainMovesCollapse) {
    ViewOnText<> t({"one two", "three"});
    t.view.SetCaretTextPos({1, 0});
    t.view.Selection().SetAnchorPos({1, 0});
    // The id after a plain move's id is the same move extending the selection.
    t.view.OnCommand(text_cmd::kCharRight + 1);
    t.view.OnCommand(text_cmd::kLineDown + 1);
    TextPos from, to;
    t.view.Selection().GetSelectionRange(from, to);
    EXPECT_EQ(from, (TextPos{1, 0}));
    EXPECT_EQ(to, (TextPos{2, 1}));
    EXPECT_EQ(t.view.Selection().GetAnchorPos(), (TextPos{1, 0}));
    // Left collapses to the start, Right to the end, without moving further.
    t.view.Moves().StepCharLeft(false);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{1, 0}));
    EXPECT_FALSE(t.view.Selection().HasSelection());
    // The caret is still at offset 1. A plain step right would reach 2, so arriving at 3 shows
    // that the move went to the selection's end.
    t.view.Selection().SetSelectionRange({1, 0}, {3, 0});
    t.view.Moves().StepCharRight(false);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{3, 0}));
    // At the very start Left still collapses a selection.
    t.view.Selection().SetSelectionRange({2, 0}, {0, 0});
    t.view.SetCaretTextPos({0, 0});
    t.view.Moves().StepCharLeft(false);
    EXPECT_FALSE(t.view.Selection().HasSelection());
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 0}));
    // Select all leaves the anchor.
    t.view.Selection().SetAnchorPos({1, 1});
    t.view.OnCommand(text_cmd::kEditSelectAll);
    t.view.Selection().GetSelectionRange(from, to);
    EXPECT_EQ(from, (TextPos{0, 0}));
    EXPECT_EQ(to, (TextPos{5, 1}));
    EXPECT_EQ(t.view.Selection().GetAnchorPos(), (TextPos{1, 1}));
}

TEST(TextViewMoves, MovesScrollTheCaretIntoView) {
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) lines.push_back("line " + std::to_string(i) + std::string(30, 'x'));
    ViewOnText<> t(lines);
    EXPECT_EQ(t.view.Layout().GetVisibleLines(), 10);
    EXPECT_EQ(t.view.Layout().GetVisibleColumns(), 10);
    for (int i = 0; i < 12; ++i) t.view.Moves().StepLineDown(false);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 3);
    EXPECT_EQ(t.host.vertPos, 3);
    // A page is one line less than the window: caret and top both advance by 9, from 12 to 21 and
    // from 3 to 12, so the caret keeps its screen row.
    t.view.Moves().StepPageDown(false);
    EXPECT_EQ(t.view.GetCaretTextPos().y, 21);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 12);
    t.view.Moves().JumpLineEnd(false);
    EXPECT_EQ(t.view.GetFirstVisibleColumn(), 37 - 10);  // "line 21" and 30 x
    t.view.Moves().JumpTextStart(false);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 0);
    EXPECT_EQ(t.view.GetFirstVisibleColumn(), 0);
    // Page Down on a text that fits the window keeps it where it is.
    ViewOnText<> shortText({"a", "b", "c"});
    shortText.view.Moves().StepPageDown(false);
    EXPECT_EQ(shortText.view.GetFirstVisibleLine(), 0);
    EXPECT_EQ(shortText.view.GetCaretTextPos(), (TextPos{0, 2}));
    // Ctrl+Down scrolls without moving the caret.
    t.view.OnCommand(text_cmd::kScrollDown);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 1);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 0}));
    // The bottom is 40 - 10 + 1 = 31, which leaves one blank row under the last line. Dragging the
    // thumb can go further, and position 90 is clamped to the last line, 39.
    t.view.Scroll().OnVScroll(SB_BOTTOM, 0);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 31);
    t.view.Scroll().OnVScroll(SB_THUMBTRACK, 90);
    EXPECT_EQ(t.view.GetFirstVisibleLine(), 39);
}

TEST(TextViewMoves, Bookmarks) {
    ViewOnText<> t({"a", "b", "c", "d"});
    t.view.SetCaretTextPos({0, 1});
    t.view.OnCommand(text_cmd::kToggleBookmark0 + 3);
    EXPECT_EQ(t.buffer.GetLineFlagWord(1), 1u << 3);
    t.view.SetCaretTextPos({0, 3});
    t.view.OnCommand(text_cmd::kToggleBookmark0 + 3);  // moves it
    EXPECT_EQ(t.buffer.GetLineFlagWord(1), 0u);
    t.view.SetCaretTextPos({0, 0});
    t.view.OnCommand(text_cmd::kGoBookmark0 + 3);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 3}));
    t.view.OnCommand(text_cmd::kClearBookmarks);
    EXPECT_EQ(t.buffer.GetLineFlagWord(3), 0u);

    // Starts as true so that false below proves the call wrote it. The return value is separate
    // from the enabled state: it is true here even though next mark is disabled while no line is
    // marked.
    bool enabled = true;
    ASSERT_TRUE(t.view.IsCommandEnabled(text_cmd::kNextMark, enabled));
    EXPECT_FALSE(enabled);
    t.view.SetCaretTextPos({0, 2});
    t.view.OnCommand(text_cmd::kToggleMark);
    EXPECT_TRUE(t.view.Marks().HaveMarks());
    // F2 with the only marked line under the caret stays there.
    t.view.OnCommand(text_cmd::kNextMark);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 2}));
    t.view.SetCaretTextPos({0, 0});
    t.view.OnCommand(text_cmd::kPrevMark);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 2}));
    t.view.OnCommand(text_cmd::kClearAllMarks);
    EXPECT_FALSE(t.view.Marks().HaveMarks());
    EXPECT_EQ(t.buffer.GetLineFlagWord(2), 0u);
}

}  // namespace
}  // namespace glim::editor
