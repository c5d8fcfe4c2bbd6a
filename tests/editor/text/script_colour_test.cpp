// ActionScript colouring: the blocks of a line and the state carried to the next one.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/text/script_colour.h"

namespace glim::test {
namespace {

using namespace glim::editor;
// A line's blocks as (start, colour) pairs.
using Blocks = std::vector<std::pair<int, int>>;

constexpr int N = TEXTCOLOR_NORMAL, K = TEXTCOLOR_KEYWORD, C = TEXTCOLOR_COMMENT, U = TEXTCOLOR_NUMBER,
              S = TEXTCOLOR_STRING, D = TEXTCOLOR_DIRECTIVE;

// Colours the line with room for three blocks a byte, as the view gives.
uint32_t ColourLine(uint32_t cookie, std::string_view line, Blocks* out) {
    std::vector<ColorSpan> spans(3 * line.size() + 3);
    int count = 0;
    const uint32_t next = ParseScriptLineColors(cookie, line, out ? spans.data() : nullptr, count);
    if (out) {
        out->clear();
        for (int i = 0; i < count; ++i)
            out->emplace_back(spans[static_cast<size_t>(i)].nCharPos, spans[static_cast<size_t>(i)].nColorIndex);
    } else {
        EXPECT_EQ(count, 0);
    }
    return next;
}

// The colour painted at each byte of the line: the last block starting at or before it.
std::string PaintedColours(const Blocks& blocks, size_t length) {
    std::string out;
    for (size_t i = 0; i < length; ++i) {
        int colour = -1;
        for (const auto& [pos, blockColour] : blocks)
            if (pos <= static_cast<int>(i)) colour = blockColour;
        out += colour == N   ? '.'
               : colour == K ? 'k'
               : colour == C ? 'c'
               : colour == U ? 'n'
               : colour == S ? 's'
               : colour == D ? 'd'
                             : '?';
    }
    return out;
}

TEST(ScriptColour, LineCommentAfterALetter) {
    Blocks blocks;
    EXPECT_EQ(ColourLine(0, "a//b", &blocks), 0u);
    EXPECT_EQ(blocks, (Blocks{{0, N}, {1, N}, {1, C}}));
}

TEST(ScriptColour, PaintedLines) {
    struct Case {
        uint32_t cookie;
        const char* line;
        const char* painted;
        uint32_t next;
    };
    const Case cases[] = {
        {0, "if (x) stop();", "kk.....kkkk...", 0},
        {0, "x = \"a//b\";", "....ssssss.", 0},    // "//" in a string is no comment
        {0, "x = \"a\\\"b\";", "....ssssss.", 0},  // an escaped quote stays inside
        {0, "a = 'q' + 1;", "....sss...n.", 0},
        {0, "/*/ x", "ccc..", 0},  // the opener's asterisk also closes it
        {0, "/**/x", "cccc.", 0},
        {0, "  #include \"a.as\"", "..ddddddddddddddd", 0},  // quotes on a directive line are not strings
        {0, "#x // y", "dddcccc", 0},
        {0, "#x /* y", "dddcccc", kScriptCookieBlockComment},
        {kScriptCookieBlockComment, "*/ #x", "cc.dd", 0},  // a comment from an earlier line may precede the "#"
        {0, "a #x", "....", 0},                            // a letter before the "#": no directive
        {0, "x = 0xff + 3e8;", "....nnnn...nnn.", 0},
        {0, "x = 0X12 + 1px + 0x;", "....................", 0},
        {0, "y = 1.5;", "....n.n.", 0},  // the full stop separates two numbers
        {0, "_root.MAX_VALUE", "kkkkk.kkkkkkkkk", 0},
        {0, "root.setmask()", "..............", 0},  // the words are case-sensitive
        {0, "t = TextField.StyleSheet", "....kkkkkkkkk...........", 0},
        {0, "\xc3\xa9t\xc3\xa9", ".....", 0},  // bytes above 127 are no word characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Blocks blocks;
        const std::string line = c.line;
        EXPECT_EQ(ColourLine(c.cookie, line, &blocks), c.next);
        EXPECT_EQ(PaintedColours(blocks, line.size()), c.painted);
        // The state alone, without blocks, is the same.
        EXPECT_EQ(ColourLine(c.cookie, line, nullptr), c.next);
    }
}

TEST(ScriptColour, StateCarriedAcrossLines) {
    Blocks blocks;
    // A backslash at the end keeps a string open on the next line; without it the string ends.
    EXPECT_EQ(ColourLine(0, "s = \"ab\\", &blocks), kScriptCookieString);
    EXPECT_EQ(ColourLine(0, "s = \"ab", &blocks), 0u);
    blocks.clear();
    EXPECT_EQ(ColourLine(kScriptCookieString, "cd\"; x", &blocks), 0u);
    EXPECT_EQ(PaintedColours(blocks, 6), "sss...");

    // A comment across lines: line 2 starts in the comment and returns to normal after "*/".
    EXPECT_EQ(ColourLine(0, "x = 1; /* one", nullptr), kScriptCookieBlockComment);
    blocks.clear();
    EXPECT_EQ(ColourLine(kScriptCookieBlockComment, "two */ stop();", &blocks), 0u);
    EXPECT_EQ(PaintedColours(blocks, 14), "cccccc.kkkk...");

    // Only an open "/*" comment survives an empty line; a "//" comment continues only after a backslash.
    EXPECT_EQ(ColourLine(kScriptCookieBlockComment | kScriptCookieString, "", nullptr), kScriptCookieBlockComment);
    EXPECT_EQ(ColourLine(0, "// a \\", nullptr), kScriptCookieLineComment);
    blocks.clear();
    EXPECT_EQ(ColourLine(kScriptCookieLineComment, "stop();", &blocks), 0u);
    EXPECT_EQ(PaintedColours(blocks, 7), "ccccccc");
}

TEST(ScriptColour, KeywordsAndNumbers) {
    EXPECT_EQ(ScriptKeywords().size(), 506u);
    EXPECT_EQ(std::set<std::string_view>(ScriptKeywords().begin(), ScriptKeywords().end()).size(), 505u);
    EXPECT_EQ(ScriptKeywords().front(), "this");
    EXPECT_EQ(ScriptKeywords().back(), "print");
    for (const char* word : {"_root", "MAX_VALUE", "setMask", "TextField.StyleSheet", "onClipEvent"})
        EXPECT_TRUE(IsScriptKeyword(word)) << word;
    for (const char* word : {"root", "setmask", "_roo", "_roots", "", "THIS"})
        EXPECT_FALSE(IsScriptKeyword(word)) << word;
    for (const char* run : {"0xff", "3e8", "12", "0x1F", "1e+5", "0"}) EXPECT_TRUE(IsScriptNumber(run)) << run;
    for (const char* run : {"0X12", "1px", "0x", "x1", "", "0xg"}) EXPECT_FALSE(IsScriptNumber(run)) << run;
}

}  // namespace
}  // namespace glim::test
