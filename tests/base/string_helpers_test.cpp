/*
 * Checks text helpers that count, search and cut by character instead of by byte, in Shift-JIS
 * (932), Windows-1252 and UTF-8. Calls without a code page use the active one, which the tests
 * expect to be UTF-8; one test switches it for its own duration and puts it back. Further tests
 * cover conversions, in-place edits, escaping, number checks and parsing, and scratch copies.
 * Positions passed in and returned are character indexes, not byte offsets.
 */
#include "base/text/string_helpers.h"

#include "base/text/codepage.h"

#include <gtest/gtest.h>

using namespace glim::app;

namespace {

// Three Shift-JIS characters; the second has the trail byte 0x5C, the byte of a backslash.
const std::string kSjisThree =
    "\x82\xa0"
    "\x95\x5c"
    "\x83\x41";
// "aé漢" followed by "/": one, two and three bytes of UTF-8.
const std::string kUtf8Mixed = "a\xc3\xa9\xe6\xbc\xa2/";

TEST(StringHelpers, LengthsCountCharactersNotBytes) {
    EXPECT_EQ(MbcsLength(""), 0);
    EXPECT_EQ(MbcsLength(kSjisThree, 932), 3);
    EXPECT_EQ(MbcsLength(kSjisThree, 1252), 6);  // single-byte page: every byte a character
    EXPECT_EQ(MbcsLength(kUtf8Mixed), 4);
    // A lead byte cut off by the end of the text is one character and the walk stops there.
    EXPECT_EQ(MbcsLength("ab\x82", 932), 3);
    // In UTF-8 each byte of a cut-off character counts by itself, so two letters and two stray
    // bytes make 4.
    EXPECT_EQ(MbcsLength("ab\xe6\xbc"), 4);
    // The lead byte announces two bytes, but the size stops at the end of the text, so a walk
    // cannot step past it.
    EXPECT_EQ(MbcsCharSize("\x82", 0, 932), 1u);
}

TEST(StringHelpers, SearchesNeverMatchPartOfALongerCharacter) {
    // A plain byte search would find 0x5C at offset 3, inside the second character.
    EXPECT_EQ(MbcsFindChar(kSjisThree, '\\', 0, 932), -1);
    EXPECT_EQ(MbcsReverseFind(kSjisThree, '\\', 932), -1);
    // The backslash sits at byte 6 but follows three characters, hence 3.
    EXPECT_EQ(MbcsFindChar(kSjisThree + "\\x", '\\', 0, 932), 3);
    EXPECT_EQ(MbcsReverseFind("a\\b\\c", '\\'), 3);
    EXPECT_EQ(MbcsFindChar("a\\b\\c", '\\', 2), 3);
    EXPECT_EQ(MbcsReverseFind(kUtf8Mixed, '/'), 3);
    std::string before;
    // Without a separator the output still receives the whole text, so the return value alone
    // tells the two outcomes apart.
    EXPECT_FALSE(SplitAtChar(kSjisThree, before, '\\', 932));
    EXPECT_EQ(before, kSjisThree);
    EXPECT_TRUE(SplitAtChar("name=value", before, '='));
    EXPECT_EQ(before, "name");
    EXPECT_FALSE(SplitAtChar("novalue", before, '='));
    EXPECT_EQ(before, "novalue");
}

TEST(StringHelpers, MidTakesCharacters) {
    struct Case {
        int start, count;
        const char* expected;
    };
    // A count of 0 still takes one character, a count past the end is cut short, and a start at or
    // beyond the end gives an empty text.
    const Case cases[] = {{2, 3, "cde"}, {4, 5, "ef"}, {9, 1, ""}, {2, 0, "c"}, {6, 1, ""}};
    for (const Case& c : cases) EXPECT_EQ(MbcsMid("abcdef", c.start, c.count), c.expected) << c.start << "," << c.count;
    EXPECT_EQ(MbcsMid(kSjisThree, 1, 1, 932), "\x95\x5c");
    EXPECT_EQ(MbcsMid(kUtf8Mixed, 1, 2), "\xc3\xa9\xe6\xbc\xa2");
    EXPECT_EQ(MbcsFirstChar(kSjisThree, 932), "\x82\xa0");
    EXPECT_EQ(MbcsFirstChar(""), "");
}

TEST(StringHelpers, SpacesAndLineBreaks) {
    // The literal is split because a hex escape runs on through every following hex digit and
    // would swallow the "b".
    EXPECT_EQ(MbcsCountSpaces(std::string("a \xa0"
                                          "b\x81\x40"),
                              932),
              3);
    EXPECT_EQ(MbcsCountSpaces("a \xc2\xa0"
                              "b\xe3\x80\x80"),
              3);  // blank, no-break, ideographic
    // The ideographic space starts at byte 3 but is character 1.
    EXPECT_EQ(MbcsFindSpace("\xe6\xbc\xa2\xe3\x80\x80x", 0), 1);
    EXPECT_EQ(MbcsFindSpace("a b c", 2), 3);
    EXPECT_EQ(MbcsFindSpace("abc"), -1);
    // CR and LF count separately: two for the pair, one for the LF and one for the final CR.
    EXPECT_EQ(MbcsCountLineBreaks("a\r\nb\nc\r"), 4);

    std::string text = "a\r\nb\nc\r\r\nd";
    StripLineBreaks(text);
    EXPECT_EQ(text, "ab\ncd");
    text = "a b  c";
    RemoveSpaces(text);
    EXPECT_EQ(text, "abc");
}

TEST(StringHelpers, CharacterCodes) {
    // A double-byte code has the lead byte on top, 0x81 * 256 + 0x40 = 0x8140, whereas UTF-8 text
    // gives the Unicode code point.
    EXPECT_EQ(MbcsCharCode("\x81\x40", 932), 0x8140u);
    EXPECT_EQ(MbcsCharCode("\xff", 1252), 0xFFu);  // never sign-extended
    EXPECT_EQ(MbcsCharCode("\xe6\xbc\xa2"), 0x6F22u);
    EXPECT_EQ(MbcsCharCodeAt(""), 0u);
    EXPECT_EQ(MbcsToCodes(kSjisThree, 932), (std::vector<CharCode>{0x82A0, 0x955C, 0x8341}));
    EXPECT_EQ(MbcsToCodes(kUtf8Mixed), (std::vector<CharCode>{'a', 0xE9, 0x6F22, '/'}));
    EXPECT_EQ(CopyMbcsChar(kSjisThree.substr(2), 932), "\x95\x5c");
    EXPECT_TRUE(IsSingleByteText("abc"));
    EXPECT_FALSE(IsSingleByteText(kUtf8Mixed));
    EXPECT_TRUE(IsMixedWidthText(kUtf8Mixed));
    // Mixed means that one-byte and longer characters occur together; here all three take two
    // bytes.
    EXPECT_FALSE(IsMixedWidthText(kSjisThree, 932));
}

TEST(StringHelpers, Conversions) {
    EXPECT_EQ(GetMbcsCodePage(), 65001);
    EXPECT_EQ(NarrowChar(u'A'), "A");
    EXPECT_EQ(NarrowChar(0x6F22), "\xe6\xbc\xa2");
    // A lone surrogate has no UTF-8 form and becomes U+FFFD, the replacement character.
    EXPECT_EQ(NarrowChar(0xD800), "\xef\xbf\xbd");
    EXPECT_EQ(CodesToMbcs(u"a\U0001F600b"),
              "a\xf0\x9f\x98\x80"
              "b");
    EXPECT_EQ(MbcsToUtf16Unit("\xe6\xbc\xa2x"), 0x6F22);
    EXPECT_EQ(MbcsToUtf16Unit(""), 0);
    // Only the first UTF-16 unit is returned. For U+1F600 that is the high surrogate: 0xF600 >> 10
    // is 0x3D, added to 0xD800.
    EXPECT_EQ(MbcsToUtf16Unit("\xf0\x9f\x98\x80"), 0xD83D);
    EXPECT_EQ(WideToUtf8(u"\u00e9t\u00e9"), "\xc3\xa9t\xc3\xa9");
}

TEST(StringHelpers, ActiveDoubleByteCodePage) {
    // The active code page outlives this test, so the destructor restores it on every way out. The
    // old value is saved when the object is made, which must happen before the switch below.
    struct Restore {
        int saved = glim::platform::ActiveCodePage();
        ~Restore() { glim::platform::SetActiveCodePage(saved); }
    } restore;
    glim::platform::SetActiveCodePage(932);
    EXPECT_EQ(GetMbcsCodePage(), 932);
    EXPECT_EQ(MbcsLength(kSjisThree), 3);
    EXPECT_EQ(MbcsFindChar(kSjisThree, '\\'), -1);
    EXPECT_EQ(NarrowChar(0x3042), "\x82\xa0");  // HIRAGANA LETTER A
    EXPECT_EQ(MbcsToUtf16Unit("\x82\xa0"), 0x3042);
    EXPECT_EQ(CodesToMbcs(u"a\u3042"), "a\x82\xa0");
    EXPECT_EQ(WideToUtf8(u"\u3042"), "\xe3\x81\x82");  // always UTF-8
}

TEST(StringHelpers, EditsInPlace) {
    struct Case {
        const char* in;
        const char* out;
    };
    // An empty text stays empty instead of turning into "/", and a slash already there is not
    // doubled.
    for (const Case& c : {Case{"", ""}, Case{"a/", "a/"}, Case{"a", "a/"}, Case{"\xe6\xbc\xa2", "\xe6\xbc\xa2/"}}) {
        std::string text = c.in;
        EnsureTrailingSlash(text);
        EXPECT_EQ(text, c.out);
    }
}

TEST(StringHelpers, Escapes) {
    // Quotes and blanks are escaped, while the percent sign passes unchanged.
    EXPECT_EQ(UrlEscapeQuotes("it's \"x\" 100%"), "it%27s%20%22x%22%20100%");
    // One markup escaper for element text, attributes, HTML pages and XML metadata: what differs is
    // only which quotes become references, and how the apostrophe is written.
    struct Case {
        MarkupQuotes quotes;
        const char* out;
    };
    // The "&amp;" in the input becomes "&amp;amp;": existing references are not recognised, so
    // text must be escaped only once.
    for (const Case& c : {Case{MarkupQuotes::None, "a&amp;b &lt;i&gt; \"q\" 'p' &amp;amp;"},
                          Case{MarkupQuotes::Double, "a&amp;b &lt;i&gt; &quot;q&quot; 'p' &amp;amp;"},
                          Case{MarkupQuotes::BothNumeric, "a&amp;b &lt;i&gt; &quot;q&quot; &#39;p&#39; &amp;amp;"},
                          Case{MarkupQuotes::BothNamed, "a&amp;b &lt;i&gt; &quot;q&quot; &apos;p&apos; &amp;amp;"}})
        EXPECT_EQ(EscapeMarkup("a&b <i> \"q\" 'p' &amp;", c.quotes), c.out) << static_cast<int>(c.quotes);
    // Other bytes, multibyte characters and controls among them, pass as they are.
    EXPECT_EQ(EscapeMarkup("\xe6\xbc\xa2\t\x01", MarkupQuotes::BothNamed), "\xe6\xbc\xa2\t\x01");
}

TEST(StringHelpers, LocaleNumbers) {
    const NumberSigns comma{'-', ','};
    const NumberSigns point{'-', '.'};
    struct Case {
        const char* text;
        bool underComma, underPoint;
    };
    // Blank text passes, and the point is accepted under both locales, but the comma only where it
    // is the decimal sign. A lone minus or point fails, while "+." passes.
    const Case numbers[] = {
        {"", true, true},     {"   ", true, true},     {"-", false, false},
        {"-.", false, false}, {"-,", false, false},    {"1.2.3", false, false},
        {"+.", true, true},   {"12-3", false, false},  {"1,5", true, false},
        {"1.5", true, true},  {" -2.25 ", true, true}, {"1,5.", false, false},
        {".", false, false},  {"1e5", false, false},   {"\xe6\xbc\xa2", false, false},
    };
    for (const Case& c : numbers) {
        EXPECT_EQ(IsLocaleNumber(c.text, comma), c.underComma) << '"' << c.text << '"';
        EXPECT_EQ(IsLocaleNumber(c.text, point), c.underPoint) << '"' << c.text << '"';
    }
    struct IntCase {
        const char* text;
        bool valid;
    };
    // Empty text is valid, but a sign without digits is not.
    const IntCase integers[] = {{"+7", true}, {"-7", true}, {"7-", false},  {"-", false},
                                {"", true},   {"12", true}, {"1.0", false}, {"+", false}};
    for (const IntCase& c : integers) EXPECT_EQ(IsLocaleInteger(c.text, point), c.valid) << '"' << c.text << '"';
}

TEST(StringHelpers, ParseDecimalReadsCommaAndPointInTheCLocale) {
    std::string text = "3,25";
    EXPECT_FLOAT_EQ(ParseDecimal(text), 3.25f);
    EXPECT_EQ(text, "3.25");
    // A text that already has a point is left unedited, so parsing ends at the comma and gives 1.
    text = "1,000.5";
    EXPECT_FLOAT_EQ(ParseDecimal(text), 1.0f);
    EXPECT_EQ(text, "1,000.5");
    text = "1,2,5";
    EXPECT_FLOAT_EQ(ParseDecimal(text), 1.0f);
    EXPECT_EQ(text, "1,2.5");  // only the last comma becomes the point
    struct Case {
        const char* text;
        float value;
    };
    for (const Case& c : {Case{"", 0.0f}, Case{"abc", 0.0f}, Case{" -2.5x", -2.5f}, Case{"+4", 4.0f}}) {
        // ParseDecimal may edit its argument, so it needs a writable copy. It reads the leading
        // number, ignores what follows, and gives 0 when there is none.
        std::string s = c.text;
        EXPECT_FLOAT_EQ(ParseDecimal(s), c.value) << c.text;
    }
}

TEST(StringHelpers, ScratchCopiesAreWholeAndIndependent) {
    const std::string long_text(100000, 'x');  // far beyond the old fixed buffers
    EXPECT_EQ(CopyToScratchA(long_text), long_text);
    // Both results are held before either is compared, so a second call that overwrote the first
    // copy would show.
    const std::string a = CopyToScratchA("first");
    const std::string b = CopyToScratchA("second");
    EXPECT_EQ(a, "first");
    // The explicit length keeps the zero byte inside the view; the copy ends there.
    EXPECT_EQ(CopyToScratchF(std::string_view("ab\0cd", 5)), "ab");
}

}  // namespace
