// Painting lines as colour runs with the selection, and following buffer changes:
// positions move with the text, cookies are recomputed only where they can change,
// and what changed is repainted.

#include <gtest/gtest.h>

#include <string>

#include "text_view_fixture.h"

namespace glim::editor {
namespace {

using tvtest::ViewOnText;

struct PaintOp {
    bool text = false;
    RectI rect;  // fills; for text, left/top is where it starts
    std::string chars;
    TextColorRef fore = 0, back = 0;
};

class RecordingPainter : public TextPainter {
public:
    std::vector<PaintOp> ops;
    void FillRect(const RectI& r, TextColorRef c) override { ops.push_back({false, r, {}, 0, c}); }
    void DrawText(int x, int y, const RectI&, std::string_view s, TextColorRef t, TextColorRef b, bool, bool) override {
        ops.push_back({true, {x, y, x, y}, std::string(s), t, b});
    }
    // The ops of screen row `row` (16 pixels high).
    std::vector<PaintOp> Row(int row) const {
        std::vector<PaintOp> out;
        for (const PaintOp& op : ops)
            if (op.rect.top == row * 16) out.push_back(op);
        return out;
    }
};

constexpr TextColorRef kBlack = TextRgb(0, 0, 0);
constexpr TextColorRef kWhite = TextRgb(255, 255, 255);

// Colours "//" to the line's end as a comment; a line holding '#' flips the cookie,
// and lines while the cookie is 1 are all comment. Counts its calls.
class HashColourView : public CCrystalTextView {
public:
    int parses = 0;
    std::uint32_t ParseLineColors(std::uint32_t cookie, int nLine, ColorSpan* blocks, int& count) override {
        ++parses;
        const std::string_view line(GetLineData(nLine), GetLineLen(nLine));
        if (blocks) {
            if (cookie == 1) {
                blocks[count++] = {0, TEXTCOLOR_COMMENT};
            } else if (auto at = line.find("//"); at != std::string_view::npos) {
                blocks[count++] = {0, TEXTCOLOR_NORMAL};
                blocks[count++] = {static_cast<int>(at), TEXTCOLOR_COMMENT};
            }
        }
        return line.find('#') != std::string_view::npos ? cookie ^ 1 : cookie;
    }
};

TEST(TextViewPaint, RunsTakeTheirBlockColoursAndTheSelection) {
    ViewOnText<HashColourView> t({"ab//cd", "", "xyz", "q"});
    t.view.Selection().SetSelectionRange({3, 0}, {1, 2});
    RecordingPainter p;
    t.view.Paint().OnDraw(p, {0, 0, 81, 160});

    const auto row0 = p.Row(0);
    ASSERT_EQ(row0.size(), 6u);
    EXPECT_EQ(row0[0].rect, (RectI{0, 0, 1, 16}));  // the margin
    EXPECT_EQ(row0[1].chars, "ab");
    EXPECT_EQ(row0[1].fore, kBlack);
    EXPECT_EQ(row0[2].chars, "/");
    EXPECT_EQ(row0[2].fore, TextRgb(128, 128, 128));
    EXPECT_EQ(row0[3].chars, "/cd");
    EXPECT_EQ(row0[3].fore, kWhite);
    EXPECT_EQ(row0[3].back, kBlack);
    EXPECT_EQ(row0[3].rect.left, 1 + 3 * 8);
    // The selected line end: one black cell, then the rest.
    EXPECT_EQ(row0[4].rect, (RectI{1 + 6 * 8, 0, 1 + 7 * 8, 16}));
    EXPECT_EQ(row0[4].back, kBlack);
    EXPECT_EQ(row0[5].back, kWhite);

    // An empty line inside the selection: one black cell.
    const auto row1 = p.Row(1);
    ASSERT_EQ(row1.size(), 3u);
    EXPECT_EQ(row1[1].rect, (RectI{1, 16, 9, 32}));
    EXPECT_EQ(row1[1].back, kBlack);

    // The selection ends inside line 2: no line-end cell.
    const auto row2 = p.Row(2);
    ASSERT_EQ(row2.size(), 4u);
    EXPECT_EQ(row2[1].chars, "x");
    EXPECT_EQ(row2[1].back, kBlack);
    EXPECT_EQ(row2[2].chars, "yz");
    EXPECT_EQ(row2[3].rect, (RectI{1 + 3 * 8, 32, 81, 48}));
    EXPECT_EQ(row2[3].back, kWhite);

    // Below the text: margin and empty area.
    const auto row5 = p.Row(5);
    ASSERT_EQ(row5.size(), 2u);
    EXPECT_EQ(row5[0].rect, (RectI{0, 80, 1, 96}));
    EXPECT_EQ(row5[1].rect, (RectI{1, 80, 81, 96}));

    // Without the focus the selection is not drawn, unless asked for.
    t.view.Events().OnKillFocus();
    RecordingPainter unfocused;
    t.view.Paint().OnDraw(unfocused, {0, 0, 81, 16});
    EXPECT_EQ(unfocused.Row(0)[2].chars, "//cd");
    EXPECT_EQ(unfocused.Row(0)[2].back, kWhite);
    t.view.Events().SetShowSelUnfocused(true);
    RecordingPainter shown;
    t.view.Paint().OnDraw(shown, {0, 0, 81, 16});
    EXPECT_EQ(shown.Row(0)[3].back, kBlack);
}

TEST(TextViewPaint, ScrolledRunsStartAtTheFirstVisibleColumn) {
    ViewOnText<> t({"0123456789abcdefghij\tk"});
    t.view.Scroll().SetFirstColumn(12, true);
    RecordingPainter p;
    t.view.Paint().OnDraw(p, {0, 0, 81, 16});
    const auto row = p.Row(0);
    ASSERT_GE(row.size(), 2u);
    EXPECT_EQ(row[1].rect.left, 1);
    EXPECT_EQ(row[1].chars, "cdefghij   ");  // ten cells and the one cut by the edge
}

// A colourer that gives every byte a block of its own.
class BlockPerByteView : public CCrystalTextView {
public:
    std::uint32_t ParseLineColors(std::uint32_t, int nLine, ColorSpan* blocks, int& count) override {
        if (blocks)
            for (int i = 0; i < GetLineLen(nLine); ++i)
                blocks[count++] = {i, i % 2 ? TEXTCOLOR_KEYWORD : TEXTCOLOR_NUMBER};
        return 0;
    }
};

// A run after the line's start expands its tabs to the stops counted from the line's start.
TEST(TextViewPaint, TabsInLaterRunsStopWhereTheLineStartPutsThem) {
    ViewOnText<BlockPerByteView> t({"ab\tc\td"});
    RecordingPainter p;
    t.view.Paint().OnDraw(p, {0, 0, 161, 16});
    std::vector<std::string> runs;
    for (const PaintOp& op : p.Row(0))
        if (op.text) runs.push_back(op.chars);
    EXPECT_EQ(runs, (std::vector<std::string>{"a", "b", "  ", "c", "   ", "d"}));
}

TEST(TextViewPaint, AOneMegabyteLinePaints) {
    ViewOnText<BlockPerByteView> t({std::string(1 << 20, 'w')});
    RecordingPainter p;
    t.view.Paint().OnDraw(p, {0, 0, 81, 160});
    std::size_t drawn = 0;
    for (const PaintOp& op : p.ops) drawn += op.chars.size();
    EXPECT_EQ(drawn, 10u);  // only what the window shows
}

TEST(TextViewPaint, EditsMovePositionsWithTheText) {
    ViewOnText<> t({"abcdef", "ghi", "jkl"});
    t.view.SetCaretTextPos({4, 0});
    t.view.Selection().SetAnchorPos({2, 1});
    t.view.Selection().SetSelectionRange({2, 1}, {4, 0});
    int endLine = 0, endChar = 0;
    t.buffer.InsertTextAt(nullptr, 0, 1, "X\r\nY", endLine, endChar, 0);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{4, 1}));
    EXPECT_EQ(t.view.Selection().GetAnchorPos(), (TextPos{2, 2}));
    t.buffer.RemoveTextRange(nullptr, 0, 0, 2, 1, 0);
    EXPECT_EQ(t.view.GetCaretTextPos(), (TextPos{0, 0}));
    EXPECT_EQ(t.view.Selection().GetAnchorPos(), (TextPos{1, 0}));
    EXPECT_EQ(t.view.Layout().GetLongestLine(), 3);
}

struct ScreenOfLast {
    ViewOnText<HashColourView> t;
    RecordingPainter first;
    ScreenOfLast() : t(MakeLines()) {
        t.view.Scroll().SetTopLine(30, true);
        t.view.Paint().OnDraw(first, {0, 0, 81, 160});
        t.host.invalidated.clear();
        t.view.parses = 0;
    }
    static std::vector<std::string> MakeLines() {
        std::vector<std::string> lines;
        for (int i = 0; i < 40; ++i) lines.push_back("x" + std::to_string(i));
        return lines;
    }
    void Type(int line, const char* text) {
        int endLine = 0, endChar = 0;
        t.buffer.InsertTextAt(nullptr, line, 0, text, endLine, endChar, 0);
    }
    RecordingPainter RepaintInvalidated() {
        RecordingPainter p;
        for (const RectI& r : t.host.invalidated) t.view.Paint().OnDraw(p, r);
        t.host.invalidated.clear();
        return p;
    }
};

TEST(TextViewPaint, AnEditAboveTheScreenThatKeepsTheCookieRepaintsNothing) {
    ScreenOfLast s;
    s.Type(1, "y");
    EXPECT_TRUE(s.t.host.invalidated.empty());
    s.RepaintInvalidated();
    RecordingPainter p;
    s.t.view.Paint().OnDraw(p, {0, 0, 81, 160});
    EXPECT_LE(s.t.view.parses, 1 + 10);  // the changed line, then the screen
    EXPECT_EQ(p.Row(0)[1].fore, kBlack);
}

TEST(TextViewPaint, AnEditThatChangesTheCookieRecolours) {
    ScreenOfLast s;
    s.Type(1, "#");
    ASSERT_EQ(s.t.host.invalidated.size(), 1u);
    EXPECT_EQ(s.t.host.invalidated[0], (RectI{0, 0, 81, 160}));
    const RecordingPainter p = s.RepaintInvalidated();
    EXPECT_EQ(p.Row(0)[1].fore, TextRgb(128, 128, 128));
    EXPECT_GE(s.t.view.parses, 30);
    // Taking it out again restores the colours.
    s.t.buffer.RemoveTextRange(nullptr, 1, 0, 1, 1, 0);
    const RecordingPainter back = s.RepaintInvalidated();
    EXPECT_EQ(back.Row(9)[1].fore, kBlack);
    // An edit on a visible line that keeps its cookie repaints that line only.
    s.Type(35, "z");
    ASSERT_EQ(s.t.host.invalidated.size(), 1u);
    EXPECT_EQ(s.t.host.invalidated[0], (RectI{0, 80, 81, 96}));
    // A new line shifts the cookies: everything from there on is recomputed.
    s.Type(33, "#\r\n");
    EXPECT_EQ(s.t.host.invalidated.back(), (RectI{0, 48, 81, 160}));
    const RecordingPainter repainted = s.RepaintInvalidated();
    EXPECT_TRUE(repainted.Row(2).empty());
    RecordingPainter after;
    s.t.view.Paint().OnDraw(after, {0, 0, 81, 160});
    EXPECT_EQ(after.Row(3)[1].fore, kBlack);  // line 33, the '#'

    EXPECT_EQ(after.Row(4)[1].fore, TextRgb(128, 128, 128));  // line 34, after the '#'
}

}  // namespace
}  // namespace glim::editor
