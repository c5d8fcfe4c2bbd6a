// Printing the editor's text without a printer: the view's word-wrapped pages with their footer,
// and the script editor's rows cut at the page width.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/text/text_print.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Every character 10 pixels wide, "W" 80; rows 12 pixels high.
class FixedMeasure : public PrintMeasure {
public:
    int TextWidth(std::string_view utf8) const override {
        int w = 0;
        for (size_t i = 0; i < utf8.size();
             i += static_cast<size_t>(Utf8SequenceLength(static_cast<unsigned char>(utf8[i]))))
            w += utf8[i] == 'W' ? 80 : 10;
        return w;
    }
    int LineHeight() const override { return 12; }
};

TEST(ScriptPrint, RowsBreakAtTheWidthAfterTheLastSpaceOrBeforeTheOverflowingCharacter) {
    struct Case {
        const char* text;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"", {}},
        {"\r\n", {""}},
        {"a\r", {"a"}},
        {"ab\r\ncd\re\nf", {"ab", "cd", "e", "f"}},
        // One long word: cut before the character that reaches the width.
        {"abcdefgh", {"abcd", "efgh"}},
        // A row with a space ends after it; the cut word starts the next row.
        {"ab cdefg", {"ab ", "cdef", "g"}},
        // A row that reaches the width on a space keeps it.
        {"abcd efg", {"abcd ", "efg"}},
        // A lone LF inside the text ends a row too.
        {"ab\ncd\r\n", {"ab", "cd"}},
        // A character wider than the page still makes a row of its own.
        {"WW", {"W", "W"}},
        {"aW", {"a", "W"}},
    };
    const FixedMeasure measure;
    for (const Case& c : cases) EXPECT_EQ(BreakPrintLines(c.text, 50, measure), c.rows) << c.text;
}

TEST(ScriptPrint, PagesHoldAFixedNumberOfRows) {
    EXPECT_EQ(PrintPageCount(0, 10), 0);  // an empty script prints no page
    EXPECT_EQ(PrintPageCount(10, 10), 1);
    EXPECT_EQ(PrintPageCount(11, 10), 2);
    EXPECT_EQ(PrintPageCount(3, 0), 0);
}

TEST(TextPrint, LinesWrapAtWordsAfterTheirTabsAreWidened) {
    EXPECT_EQ(ExpandTabs("a\tb", 4), "a   b");
    EXPECT_EQ(ExpandTabs("\t\xc3\xa9\tx", 4), "    \xc3\xa9   x");
    const FixedMeasure measure;
    struct Case {
        const char* line;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"aaa bbb ccc", {"aaa ", "bbb ", "ccc"}},
        {"abcdefgh", {"abcde", "fgh"}},
        {"abcde fg", {"abcde", "fg"}},  // the space that does not fit is dropped
        {"WW", {"W", "W"}},             // wider than the row: one character a row
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9"}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapPrintLine(c.line, 50, measure), c.rows) << c.line;
}

// A page of 1000 x 1000 pixels at 254 dpi: 10 mm margins are 100 pixels; the footer band is 18.
TEST(TextPrint, PagesFillTheTextAreaAboveTheFooterBand) {
    EXPECT_EQ(MetricToDevice(1000, 254), 100);
    EXPECT_EQ(MetricToDevice(1000, 600), 236);
    const FixedMeasure measure;
    const PageMargins margins{100, 100, 100, 100};
    TextPrintLayout layout({0, 0, 1000, 1000}, margins, true, 4, measure);
    EXPECT_EQ(layout.TextRect().top, 100);
    EXPECT_EQ(layout.TextRect().bottom, 900 - 18);
    EXPECT_EQ(layout.FooterRect().top, 882);
    EXPECT_EQ(layout.FooterRect().bottom, 900);

    // 782 pixels of text: 65 rows of 12 a page.
    std::vector<std::string> lines(300, "x");
    lines[10] = "";                     // an empty line is one row
    lines[20] = std::string(160, 'y');  // 1600 pixels wide: two rows of 800
    layout.Paginate(lines);
    ASSERT_EQ(layout.PageCount(), 5);
    EXPECT_EQ(layout.PageFirstLine(1), 0);
    EXPECT_EQ(layout.PageFirstLine(2), 64);
    EXPECT_EQ(layout.PageEndLine(5, 300), 300);
    EXPECT_EQ(layout.FooterText(2), "Page 2/5");
    for (int page = 1; page <= layout.PageCount(); ++page) {
        int y = layout.TextRect().top;
        for (int line = layout.PageFirstLine(page); line < layout.PageEndLine(page, 300); ++line)
            y += layout.MeasurePrintLine(lines[static_cast<size_t>(line)]);
        EXPECT_LE(y, layout.PageRect().bottom - 100 - 18) << page;
    }

    // One empty line: one page. A line taller than the text area is not split.
    layout.Paginate({""});
    EXPECT_EQ(layout.PageCount(), 1);
    layout.Paginate({"a", std::string(100000, 'z'), "b"});
    EXPECT_EQ(layout.PageCount(), 3);
    EXPECT_EQ(layout.PageFirstLine(3), 2);

    // Without the footer the text reaches the bottom margin.
    TextPrintLayout plain({0, 0, 1000, 1000}, margins, false, 4, measure);
    EXPECT_EQ(plain.TextRect().bottom, 900);
}

}  // namespace
}  // namespace glim::test
