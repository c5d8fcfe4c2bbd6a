#include "base/text/codepage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace glim::platform {
namespace {

struct Sample {
    int codePage;
    std::string bytes;
    std::string utf8;
};

const Sample kSamples[] = {
    {CP_1252, "caf\xE9 \x80\x92s \x9F", "café €’s Ÿ"},
    {CP_932, "\x93\xFA\x96\x7B\x8C\xEA \x83\x5C\x81\x40", "日本語 ソ\u3000"},
    {CP_936, "\xD6\xD0\xCE\xC4 abc", "中文 abc"},
    {CP_949, "\xC7\xD1\xB1\xB9", "한국"},
    {CP_950, "\xA4\xA4\xA4\xE5", "中文"},
    {CP_UTF8, "\xE2\x82\xAC", "€"},
};

TEST(CodePage, ConvertsBothWays) {
    for (const Sample& s : kSamples) {
        EXPECT_EQ(ToUtf8(s.bytes, s.codePage).value_or("<failed>"), s.utf8) << s.codePage;
        EXPECT_EQ(FromUtf8(s.utf8, s.codePage).value_or("<failed>"), s.bytes) << s.codePage;
    }
}

TEST(CodePage, StrictFailsWhereLossyReplaces) {
    // A character Windows-1252 cannot hold, and one Shift-JIS cannot hold.
    EXPECT_FALSE(FromUtf8("a日b", CP_1252).has_value());
    EXPECT_EQ(FromUtf8Lossy("a日b", CP_1252), "a?b");
    EXPECT_FALSE(FromUtf8("\xEA\xB0\x80", CP_932).has_value());  // Hangul syllable
    EXPECT_EQ(FromUtf8Lossy("x\xEA\xB0\x80y", CP_932), "x?y");
    // A Shift-JIS lead byte with an impossible trail byte, and one cut at the end.
    EXPECT_FALSE(ToUtf8("\x81\x20z", CP_932).has_value());
    EXPECT_EQ(ToUtf8Lossy("a\x93", CP_932), "a\uFFFD");
    EXPECT_FALSE(ToUtf8("\xC3", CP_UTF8).has_value());
    EXPECT_EQ(ToUtf8Lossy("\xC3(", CP_UTF8), "\uFFFD(");
    EXPECT_FALSE(ToUtf8("x", 437).has_value());  // not a code page we know
}

TEST(CodePage, EveryWindows1252ByteRoundTrips) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    auto utf8 = ToUtf8(all, CP_1252);
    ASSERT_TRUE(utf8.has_value());
    EXPECT_TRUE(IsValidUtf8(*utf8));
    EXPECT_EQ(FromUtf8(*utf8, CP_1252).value_or(""), all);
}

TEST(CodePage, LeadBytesAndCharacterWalks) {
    EXPECT_TRUE(IsLeadByte(CP_932, 0x81));
    EXPECT_TRUE(IsLeadByte(CP_932, 0xFC));
    EXPECT_FALSE(IsLeadByte(CP_932, 0xA0));  // half-width katakana: one byte
    EXPECT_TRUE(IsLeadByte(CP_936, 0xFE));
    EXPECT_FALSE(IsLeadByte(CP_1252, 0x81));
    EXPECT_FALSE(IsLeadByte(CP_UTF8, 0xE3));

    EXPECT_EQ(CharCount(CP_932, "\x93\xFA\x96\x7B\x8C\xEA"), 3u);
    EXPECT_EQ(CharCount(CP_932, ""), 0u);
    // "ソ\" : the trail byte 0x5C is part of the first character, the backslash a second one.
    std::string_view soBackslash = "\x83\x5C\\";
    EXPECT_EQ(CharByteLength(CP_932, soBackslash), 2u);
    EXPECT_EQ(CharCount(CP_932, soBackslash), 2u);
    // A lead byte at the very end, or before a terminating zero, is one byte.
    EXPECT_EQ(CharByteLength(CP_932, "\x83"), 1u);
    EXPECT_EQ(CharByteLength(CP_932, std::string_view("\x83\0", 2)), 1u);
    EXPECT_EQ(CharCount(CP_UTF8, "a€😀\xFF"), 4u);
    EXPECT_EQ(CharByteLength(CP_UTF8, "😀"), 4u);

    SetActiveCodePage(CP_932);
    EXPECT_EQ(ResolveCodePage(CP_ACP), CP_932);
    EXPECT_TRUE(IsLeadByte(CP_ACP, 0x83));
    SetActiveCodePage(CP_UTF8);
    EXPECT_EQ(ActiveCodePage(), CP_UTF8);
}

TEST(CodePage, Utf8Validity) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        {"", true},
        {"plain ascii", true},
        {"\xEF\xBF\xBD", true},  // U+FFFD itself
        {"\xF4\x8F\xBF\xBF", true},
        {"\xC0\xAF", false},          // overlong '/'
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"caf\xE9", false},           // Windows-1252 text
        {"\xE2\x82", false},          // cut sequence
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << ::testing::PrintToString(c.bytes);

    // The same texts checked in pieces, cut at every place (inside sequences too), give the same
    // answer; the bytes before the first byte above 0x7F are counted across the pieces. A long
    // ASCII head puts that byte inside and after the blocks the checker skips whole.
    for (const Case& c : cases) {
        for (const std::string& head : {std::string("head "), std::string(70, 'h')}) {
            const std::string text = head + c.bytes + " tail";
            const size_t firstHigh =
                std::find_if(text.begin(), text.end(), [](char ch) { return ch & 0x80; }) - text.begin();
            for (size_t cut = 0; cut <= text.size(); ++cut) {
                for (size_t second = cut; second <= text.size(); second += 3) {
                    Utf8Checker checker;
                    const bool pieces = checker.Check(text.substr(0, cut)) &&
                                        checker.Check(text.substr(cut, second - cut)) &&
                                        checker.Check(text.substr(second));
                    EXPECT_EQ(pieces && checker.Complete(), IsValidUtf8(text))
                        << ::testing::PrintToString(text) << " " << cut;
                    if (pieces) {
                        EXPECT_EQ(checker.AsciiPrefix(), firstHigh);
                    }
                    // A piece known to be ASCII, taken without a look, reads as the look gives it.
                    Utf8Checker told;
                    const auto take = [&](std::string_view piece) {
                        const bool ascii = std::none_of(piece.begin(), piece.end(), [](char ch) { return ch & 0x80; });
                        return ascii ? told.CheckAscii(piece.size()) : told.Check(piece);
                    };
                    const bool toldPieces = take(std::string_view(text).substr(0, cut)) &&
                                            take(std::string_view(text).substr(cut, second - cut)) &&
                                            take(std::string_view(text).substr(second));
                    EXPECT_EQ(toldPieces, pieces) << ::testing::PrintToString(text) << " " << cut;
                    EXPECT_EQ(told.Complete(), checker.Complete()) << ::testing::PrintToString(text) << " " << cut;
                    EXPECT_EQ(told.AsciiPrefix(), checker.AsciiPrefix()) << ::testing::PrintToString(text);
                }
            }
        }
    }
    Utf8Checker open;
    EXPECT_TRUE(open.Check("ok \xE2\x82"));
    EXPECT_FALSE(open.Complete());  // a sequence left open at the end
    EXPECT_TRUE(open.Check("\xAC"));
    EXPECT_TRUE(open.Complete());
}

// The ASCII head is measured in blocks of several sizes: the first byte above 0x7F is found exactly
// wherever it lies in or after a block, at any alignment of the bytes, and a text without one is
// ASCII to its end.
TEST(CodePage, AsciiPrefixLengthFindsTheFirstByteAboveAsciiAnywhere) {
    std::string buffer(400, 'a');
    for (size_t offset = 0; offset < 4; ++offset) {
        for (size_t size = 0; size <= 200; ++size) {
            const std::string_view text(buffer.data() + offset, size);
            EXPECT_EQ(AsciiPrefixLength(text), size) << offset << " " << size;
            for (size_t high = 0; high < size; ++high) {
                for (const char byte : {'\x80', '\xFF'}) {
                    buffer[offset + high] = byte;
                    // A second one after it changes nothing.
                    if (high + 1 < size) buffer[offset + size - 1] = '\xC3';
                    EXPECT_EQ(AsciiPrefixLength(text), high) << offset << " " << size << " " << high;
                    buffer[offset + high] = 'a';
                    buffer[offset + size - 1] = 'a';
                }
            }
        }
    }
}

TEST(CodePage, DocumentBytesDecodeAsUtf8ElseWindows1252) {
    EXPECT_EQ(DecodeDocumentBytes("Grüße €"), "Grüße €");
    std::string appended = "x";
    AppendWindows1252AsUtf8(
        "Gr\xFC\xDF"
        "e \x80",
        appended);
    EXPECT_EQ(appended, "xGrüße €");
    EXPECT_EQ(DecodeDocumentBytes("Gr\xFC\xDF"
                                  "e \x80"),
              "Grüße €");
    EXPECT_EQ(DecodeDocumentBytes("\x81\x8D"), "\u0081\u008D");  // bytes 1252 leaves undefined survive
}

TEST(CodePage, Utf16) {
    const std::string text = "A€😀";
    const std::u16string wide = Utf8ToUtf16(text);
    EXPECT_EQ(wide, (std::u16string{u'A', u'\u20AC', 0xD83D, 0xDE00}));
    EXPECT_EQ(Utf16ToUtf8(wide), text);
    EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD800, u'x'}), "\uFFFDx");  // lone surrogate
}

}  // namespace
}  // namespace glim::platform
