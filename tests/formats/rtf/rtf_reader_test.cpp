/*
 * Checks how RtfReader turns RTF source into text runs with font, size, colour and character set,
 * and which source it refuses. Sample files are compared as plain text with a stored reference,
 * while short documents written in the code are compared run by run or by their joined text. The
 * helpers at the top load the samples and even out line breaks; ExpectRuns holds the run-by-run
 * comparison. Parse reports nothing that these tests look at, so each outcome is read from the
 * reader's runs and tables afterwards. A reader keeps its runs from one Parse to the next, which
 * is why nearly every check starts with a fresh one.
 */
#include "formats/rtf/rtf_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace glim::formats::rtf {
namespace {

std::string RtfSamplePath(const std::string& name) {
    // GLIM_TEST_DATA wins when it is set, even to an empty string; otherwise the source tree is
    // used. GLIM_SOURCE_DIR has to be a string literal, since it is joined to the next literal at
    // compile time.
    const char* dir = std::getenv("GLIM_TEST_DATA");
    return std::string(dir ? dir : GLIM_SOURCE_DIR "/tests/data") + "/formats/rtf/" + name;
}

std::string ReadRtfSample(const std::string& name) {
    std::ifstream in(RtfSamplePath(name), std::ios::binary);
    // A missing sample reads as an empty string, and two missing files would then compare equal,
    // so this check is what reports them. It can't be an ASSERT, which returns without a value and
    // so needs a void function.
    EXPECT_TRUE(in) << name;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The runs' text as lines: CR LF read as LF, trailing line breaks dropped.
std::string PlainText(const RtfReader& reader) {
    std::string all;
    for (const TextRun& run : reader.Runs()) all += run.text;
    std::string out;
    for (size_t i = 0; i < all.size(); ++i) {
        // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR
        // stays and shows up as a difference.
        if (all[i] == '\r' && i + 1 < all.size() && all[i + 1] == '\n') continue;
        out += all[i];
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Trims the end only. CR LF inside a reference text is not converted, so the .txt samples need
// bare LF between lines to match PlainText.
std::string WithoutTrailingBreaks(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// Matches a run's whole text, not a part of it, and gives the first match or nullptr. Finding a
// word this way therefore also proves that it was split off as a run of its own.
const TextRun* FindRun(const RtfReader& reader, const std::string& text) {
    for (const TextRun& run : reader.Runs())
        if (run.text == text) return &run;
    return nullptr;
}

// Documents written by pandoc and by LibreOffice (from cp1251 and cp1252 texts) read to the
// text unrtf reads from them (tools/rtf/make-samples made both).
TEST(RtfReaderTest, WrittenDocumentsReadAsUnrtfReadsThem) {
    for (const char* name : {"pandoc_mixed", "libreoffice_cp1251", "libreoffice_cp1252"}) {
        SCOPED_TRACE(name);
        RtfReader reader;
        reader.Parse(ReadRtfSample(std::string(name) + ".rtf"));
        EXPECT_EQ(PlainText(reader), WithoutTrailingBreaks(ReadRtfSample(std::string(name) + ".txt")));
        // A brace or backslash here would be markup taken for text. A sample whose own text
        // contains one can't join this list.
        for (const TextRun& run : reader.Runs()) {
            EXPECT_EQ(run.text.find_first_of("{}\\"), std::string::npos) << run.text;
        }
    }
}

TEST(RtfReaderTest, WrittenDocumentsKeepTheirFormatsPerRun) {
    RtfReader pandoc;
    pandoc.Parse(ReadRtfSample("pandoc_mixed.rtf"));
    const TextRun* bold = FindRun(pandoc, "мир");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->bold, 1);
    EXPECT_EQ(bold->fontName, "Helvetica");
    const TextRun* after = FindRun(pandoc, "! Съешь же ещё этих ");
    ASSERT_NE(after, nullptr) << "the bold group ends at its brace";
    EXPECT_EQ(after->bold, 0);
    const TextRun* italic = FindRun(pandoc, "мягких");
    ASSERT_NE(italic, nullptr);
    EXPECT_EQ(italic->italic, 1);

    RtfReader office;
    office.Parse(ReadRtfSample("libreoffice_cp1252.rtf"));
    ASSERT_GT(office.GetRunCount(), 0);
    EXPECT_EQ(office.GetRun(0).fontName, "Liberation Mono");  // not the name with its "{\*\falt}"
    EXPECT_EQ(office.GetRun(0).size, 20);
    EXPECT_EQ(office.FontNames().at("f3"), "Liberation Serif");
}

// The defaults are what a run has when no word has set anything, so a case lists only the leading
// fields it needs: {"b", 1} is bold with the rest at default. The cases are filled by position, so
// the field order must stay.
struct RunCase {
    std::string text;
    int bold = 0;
    int italic = 0;
    int size = 0;
    std::uint32_t colour = 0;
    std::string fontName = "Arial";
    std::uint8_t charSet = 0;
};

// The count is asserted first so that GetRun is never asked for an index past the end. A mismatch
// leaves only this function; the calling test goes on with its next checks.
void ExpectRuns(const RtfReader& reader, const std::vector<RunCase>& expected) {
    ASSERT_EQ(reader.GetRunCount(), static_cast<int>(expected.size())) << PlainText(reader);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const TextRun& run = reader.GetRun(static_cast<int>(i));
        const RunCase& e = expected[i];
        EXPECT_EQ(run.text, e.text);
        EXPECT_EQ(run.bold, e.bold);
        EXPECT_EQ(run.italic, e.italic);
        EXPECT_EQ(run.size, e.size);
        EXPECT_EQ(run.colour, e.colour);
        EXPECT_EQ(run.fontName, e.fontName);
        EXPECT_EQ(run.charSet, e.charSet);
    }
}

// What the rich-edit page writes: a font and colour table, then the body's words.
TEST(RtfReaderTest, BodyWordsSetTheRunsAttributes) {
    RtfReader reader;
    reader.Parse(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset204 Times "
        "New Roman;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue255;}\r\n"
        "\\viewkind4\\uc1\\pard\\f0\\fs20 plain \\b bold\\b0  \\i\\f1\\fs28 big\\cf1 red\\i0\\cf2 blue\\cf7 "
        "kept\\par\r\n}\r\n");
    // Of the two spaces after \b0 the first ends the word and the second is text, hence the run "
    // ". Colours hold red in the lowest byte: red 0, green 128, blue 255 gives 0xFF8000. \cf7 lies
    // beyond the four table entries, so "kept" stays in the colour of \cf2.
    ExpectRuns(reader, {
                           {"plain ", 0, 0, 20},
                           {"bold", 1, 0, 20},
                           {" ", 0, 0, 20},
                           {"big", 0, 1, 28, 0, "Times New Roman", 204},
                           {"red", 0, 1, 28, 0x0000FF, "Times New Roman", 204},
                           {"blue", 0, 0, 28, 0xFF8000, "Times New Roman", 204},
                           {"kept\r\n", 0, 0, 28, 0xFF8000, "Times New Roman", 204},
                       });
    EXPECT_EQ(reader.CodePage(), "1252");
    EXPECT_EQ(reader.SizeText(), "28");
    EXPECT_EQ(reader.FontText(), "Times New Roman");
    EXPECT_EQ(reader.ColourText(), "#000000");
    // The empty entries before the first and after the last ";" count too.
    EXPECT_EQ(reader.Colours(), (std::vector<std::uint32_t>{0, 0x0000FF, 0xFF8000, 0}));
    EXPECT_EQ(reader.FontCharSets().at("f1"), "204");
}

// Mended faults of reading text, each as the page or a pasting program writes it.
TEST(RtfReaderTest, TextReadsAsWritten) {
    struct Case {
        const char* what;
        const char* rtf;
        const char* text;
    };
    const Case cases[] = {
        {"byte escapes by the code page 1251",
         "{\\rtf1\\ansi\\ansicpg1251\\pard \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\'b9\\par}", "Привет №\r\n"},
        {"byte escapes by the code page 1250", "{\\rtf1\\ansi\\ansicpg1250\\pard \\'9elu\\'9dou\\'e8k\\'fd\\par}",
         "žluťoučký\r\n"},
        {"byte escapes by the code page 1252", "{\\rtf1\\ansi\\ansicpg1252\\pard caf\\'e9 \\'80\\par}", "café €\r\n"},
        {"a Cyrillic font's bytes on a Western page",
         "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}\\pard\\f0 \\'c4\\'e0}", "Да"},
        {"unicode with one fallback", "{\\rtf1\\pard\\uc1 \\u1055?x \\u8212\\'97 \\u-3913?}", "Пx — \uF0B7"},
        {"unicode without fallback", "{\\rtf1\\pard\\uc0\\u1055 x}", "Пx"},
        {"unicode with two fallbacks", "{\\rtf1\\pard\\uc2\\u1055\\'3f\\'3fy}", "Пy"},
        {"a surrogate pair", "{\\rtf1\\pard\\u-10179?\\u-8704? ok}", "😀 ok"},
        {"text after the last word", "{\\rtf1\\pard tail}", "tail"},
        {"LF ends a word", "{\\rtf1\\pard one\\par\ntwo\\par\r\nthree\\b\nfour}",
         "one\r\ntwo\r\nthree"
         "four"},
        {"a break after a run ends", "{\\rtf1\\pard\\b Hello\\b0\\par World}", "Hello\r\nWorld"},
        {"a later pard keeps the text before it", "{\\rtf1\\pard one\\par\\pard\\qc two\\par}", "one\r\ntwo\r\n"},
        {"destinations skipped",
         "{\\rtf1{\\*\\generator Riched20 10.0;}\\pard{\\*\\bkmkstart a}text{\\*\\bkmkend a}{\\pict\\pngblip 89504e}!}",
         "text!"},
        {"escaped braces and backslash", "{\\rtf1\\pard \\{x\\}\\\\}", "{x}\\"},
        {"header text dropped", "{\\rtf1 before{\\fonttbl{\\f0 Arial;}}\\pard after}", "after"},
        {"tab, line and non-breaking space", "{\\rtf1\\pard a\\tab b\\line c\\~d}", "a\tb\r\nc\u00A0d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RtfReader reader;
        reader.Parse(c.rtf);
        // Joined without PlainText, because the cases state CR LF and trailing breaks exactly.
        // Where the runs are split is not checked here.
        std::string all;
        for (const TextRun& run : reader.Runs()) all += run.text;
        EXPECT_EQ(all, c.text);
    }
}

TEST(RtfReaderTest, BracesScopeTheAttributesAndNeverReachTheText) {
    RtfReader reader;
    reader.Parse("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\pard a{\\b b{\\i\\cf1 c}d}e\\par}");
    // "c" inherits bold from the group around it and adds italic and blue; its closing brace takes
    // back only those two, so "d" is still bold and "e" is plain.
    ExpectRuns(reader, {{"a"}, {"b", 1}, {"c", 1, 1, 0, 0xFF0000}, {"d", 1}, {"e\r\n"}});
}

TEST(RtfReaderTest, TablesAsOtherWritersGiveThem) {
    RtfReader reader;
    // Here the fonts and colours stand directly in their table, without a group for each font. The
    // second colour has red 300, no green and blue -4, which must read as 255, 0, 0.
    reader.Parse(
        "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;\\f1\\fmodern\\fcharset2 "
        "Symbol;}{\\colortbl;\\red1\\green2\\blue3;\\red300\\blue-4;}\\pard\\f1\\cf2 x\\f0\\cf1 y}");
    EXPECT_EQ(reader.CodePage(), "1251");
    EXPECT_EQ(reader.FontNames().at("f0"), "Helvetica");
    // An unlisted character set reads as 0; components are kept to 0..255.
    ExpectRuns(reader, {{"x", 0, 0, 0, 0x0000FF, "Symbol", 0}, {"y", 0, 0, 0, 0x030201, "Helvetica", 0}});
}

TEST(RtfReaderTest, OnlyADocumentIsRead) {
    const char* refused[] = {"", "{\\rtf1", "{\\rtf1}x", "hello", "{\\rtf2\\pard x}", "{\\rtf1\\pard x"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        RtfReader reader;
        // The first document leaves something to lose: had a refused text been read, the run count
        // would grow or the code page would fall back to 1252, as none of them names one.
        reader.Parse("{\\rtf1\\ansicpg1251\\pard first}");
        reader.Parse(text);
        EXPECT_EQ(reader.GetRunCount(), 1);
        EXPECT_EQ(reader.CodePage(), "1251");
    }
    RtfReader reader;
    // Line breaks after the last brace are allowed, unlike the "x" refused above.
    reader.Parse("{\\rtf1\\pard x}\r\n\n");
    EXPECT_EQ(reader.GetRunCount(), 1);
}

TEST(RtfReaderTest, ASecondParseResetsTheTablesAndAppendsRuns) {
    RtfReader reader;
    reader.Parse(
        "{\\rtf1\\ansicpg1251{\\fonttbl{\\f0 Courier;}}{\\colortbl;\\red9\\green9\\blue9;}\\pard\\f0\\fs30 one}");
    reader.Parse("{\\rtf1\\pard\\f0\\cf1 two}");
    EXPECT_EQ(reader.CodePage(), "1252");
    EXPECT_TRUE(reader.FontNames().empty());
    EXPECT_TRUE(reader.Colours().empty());
    EXPECT_EQ(reader.SizeText(), "10");
    // The second document has no tables, so \f0 and \cf1 find nothing and "two" gets the default
    // font and colour. The first run keeps "Courier" although the font table it came from is gone.
    ExpectRuns(reader, {{"one", 0, 0, 30, 0, "Courier"}, {"two"}});
    TextRun copy = reader.GetRun(0).Clone();
    EXPECT_EQ(copy, reader.GetRun(0));
}

TEST(RtfReaderTest, DeepNestingReadsWithoutExhaustingTheStack) {
    // A reader that called itself for each brace would run out of stack at this depth. The braces
    // carry no text or attributes, so one plain run must remain.
    const size_t depth = 200000;
    std::string rtf = "{\\rtf1\\pard " + std::string(depth, '{') + "x" + std::string(depth, '}') + "}";
    RtfReader reader;
    reader.Parse(rtf);
    ExpectRuns(reader, {{"x"}});
}

}  // namespace
}  // namespace glim::formats::rtf
