// The code-point lists the build generates, reading them, and the font a text
// field embeds its characters with.

#include <gtest/gtest.h>

#include <string>

#include "base/host/scripted_host.h"
#include "base/text/codepage.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/code_points.h"
#include "kinds/text/field_embedding.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"
#include "support/temp_folder.h"

using namespace glim;
using namespace glim::test;

namespace {

std::string Utf8(char32_t c) { return platform::CodePointToUtf8(c); }

}  // namespace

TEST(CodePoints, GeneratedListsHoldTheirCodePages) {
    // Windows-1252's printable characters, the 932 repertoire without its
    // user-defined area, and the CJK punctuation it holds.
    struct Case {
        const char* file;
        std::size_t count;
        char32_t holds, lacks;
    } cases[] = {{"ansicodepoints.txt", 218, U'\u20AC', U'\u3042'},
                 {"jpncodepoints.txt", 7484, U'\u3042', U'\uE000'},
                 {"jpnpunccodes.txt", 0, U'\u3002', U'A'}};
    for (const Case& c : cases) {
        std::string chars;
        ASSERT_TRUE(ReadCodePointFile(CodePointFolder() / c.file, chars)) << c.file;
        if (c.count) {
            EXPECT_EQ(platform::CharCount(platform::CP_UTF8, chars), c.count) << c.file;
        }
        EXPECT_NE(chars.find(Utf8(c.holds)), std::string::npos) << c.file;
        EXPECT_EQ(chars.find(Utf8(c.lacks)), std::string::npos) << c.file;
    }
}

TEST(CodePoints, ReadingTakesTheCountedUnitsAndSkipsBadLines) {
    TempFolder dir;
    // Three counted of four; a word, a surrogate and an over-long line are skipped.
    WriteFile(dir / "list.txt", "6\r\n65\r\nabc\r\n55296\r\n000000000000000000066\r\n8364\r\n67\r\n68\r\n");
    std::string out = "x";
    ASSERT_TRUE(ReadCodePointFile(dir / "list.txt", out));
    EXPECT_EQ(out, "xA" + Utf8(U'\u20AC') + "C");

    // In a code page that lacks a character, the character is left out.
    platform::SetActiveCodePage(platform::CP_1252);
    WriteFile(dir / "jpn.txt", "2\n12354\n8364\n");
    out.clear();
    ASSERT_TRUE(ReadCodePointFile(dir / "jpn.txt", out));
    platform::SetActiveCodePage(platform::CP_UTF8);
    EXPECT_EQ(out, "\x80");

    EXPECT_FALSE(ReadCodePointFile(dir / "missing.txt", out));
}

TEST(CodePoints, AMissingListIsReportedAndEndsTheCharacters) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    TempFolder empty;
    CTextField f;
    f.m_nCharSet = 128;
    f.m_nEmbedFlags = kEmbedPunctuation | kEmbedOther;
    f.m_strOtherChars = "Q";
    // The punctuation group stops at the missing list: no other characters.
    EXPECT_EQ(f.GetEmbeddedCharacters(empty.Path()), " !()-:;\"',.?/");
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Could not open the file " + (empty / "jpnpunccodes.txt").string());

    f.m_nEmbedFlags = kEmbedAll;
    EXPECT_EQ(f.GetEmbeddedCharacters(empty.Path()).size(), 1u + 26 + 26 + 10 + 12 + 20);
    EXPECT_EQ(host.Messages().size(), 2u);
}

TEST(FieldEmbedding, FieldTakesOrDropsTheMovieFontOfItsSettings) {
    CFunMovie movie;
    TempFolder bin;
    CTextField field;
    field.m_strFontName = "DejaVu Sans";
    field.m_nWeight = 400;
    field.m_nEmbedFlags = kEmbedUpper | kEmbedOther;
    field.m_strOtherChars = "%";
    EmbedFieldCharacters(movie, field, {}, bin.Path());
    ASSERT_EQ(movie.GetShapeFontCount(), 1);
    CShapeFont* font = field.GetFont();
    ASSERT_EQ(font, movie.GetShapeFont(0));
    EXPECT_EQ(font->GetUseCount(), 1);
    for (char c : std::string("AZ% ")) EXPECT_NE(FindCharGlyph(*font, c), nullptr) << c;
    EXPECT_EQ(FindCharGlyph(*font, 'a'), nullptr);

    // A second field of the same settings shares the font; embedding nothing drops it.
    CTextField other;
    other.m_strFontName = "DejaVu Sans";
    other.m_nWeight = 400;
    other.m_nEmbedFlags = kEmbedLower;
    EmbedFieldCharacters(movie, other, {}, bin.Path());
    EXPECT_EQ(other.GetFont(), font);
    EXPECT_NE(FindCharGlyph(*font, 'a'), nullptr);
    EXPECT_EQ(font->GetUseCount(), 2);
    other.m_nEmbedFlags = kEmbedNothing;
    EmbedFieldCharacters(movie, other, {}, bin.Path());
    EXPECT_EQ(other.GetFont(), nullptr);
    EXPECT_EQ(font->GetUseCount(), 1);
}

TEST(FieldEmbedding, MergingFontsKeepsTheGlyphsAFieldEmbeds) {
    // Two fields of the same font settings, each with a font of its own: the
    // merge keeps one font with the digits the first embeds and the letters
    // the second embeds, whatever their initial texts.
    CFunMovie movie;
    TempFolder bin;
    auto digits = std::make_unique<CTextField>();
    digits->m_strFontName = "DejaVu Sans";
    digits->m_nEmbedFlags = kEmbedDigits;
    digits->SetRawText("ab");
    auto letters = std::make_unique<CTextField>();
    letters->m_strFontName = "DejaVu Sans";
    letters->m_nEmbedFlags = kEmbedOther;
    letters->m_strOtherChars = "Qz";
    EmbedFieldCharacters(movie, *digits, {}, bin.Path());
    // A font as embedding makes it: height mode 1, second-form flag set.
    auto second = std::make_unique<CShapeFont>("DejaVu Sans", 500, 0, 0, 1, 0, 1);
    CShapeFont* other = second.get();
    movie.AddShapeFont(std::move(second));
    letters->SetFont(other);
    SplitTextIntoLetters(movie, *other, letters->GetEmbeddedCharacters(bin.Path()));
    CTextField* first = digits.get();
    CTextField* last = letters.get();
    movie.AddShapeParent(std::move(digits));
    movie.AddShapeParent(std::move(letters));

    movie.MergeDuplicateFonts();
    CShapeFont* kept = first->GetFont();
    EXPECT_EQ(last->GetFont(), kept);
    for (char c : std::string("07Qz")) EXPECT_NE(FindCharGlyph(*kept, c), nullptr) << c;
    EXPECT_EQ(FindCharGlyph(*kept, 'a'), nullptr) << "the initial text is not embedded";
}
