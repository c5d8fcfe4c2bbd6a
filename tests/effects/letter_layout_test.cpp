#include "effects/letter/letter_layout.h"

#include <gtest/gtest.h>

#include <string>

using namespace glim;

namespace {

// Glyphs 51 units wide at size 51 (one pixel a unit); 'Z' is missing from the font.
LetterText Text(const std::string& text) {
    LetterText t;
    t.text = text;
    t.fontSize = 51;
    t.lineHeight = 60;
    t.boxWidth = 200;
    t.glyphAdvance = [](char32_t c) -> std::optional<float> {
        if (c == U'Z') return std::nullopt;
        return 51.0f;
    };
    t.lineWidth = [](const std::string& line) { return static_cast<float>(line.size()) * 51.0f; };
    return t;
}

TEST(LetterLayout, LettersSpacesAndLines) {
    const LetterLayout two = LayOutLetters(Text("AB"), 1);
    ASSERT_EQ(two.letters.size(), 2u);
    EXPECT_EQ(two.letters[0].x, 0);
    EXPECT_EQ(two.letters[1].x, 51);
    EXPECT_EQ(two.lineBreaks, "");
    EXPECT_EQ(two.vSpacing, "");

    // Spaces before the first letter move the clip, not the letters.
    const LetterLayout lead = LayOutLetters(Text("  A"), 1);
    ASSERT_EQ(lead.letters.size(), 1u);
    EXPECT_EQ(lead.letters[0].x, 0);
    EXPECT_EQ(lead.offsetX, 102);

    // A space between letters takes its number but no clip.
    const LetterLayout spaced = LayOutLetters(Text("A B"), 2);
    ASSERT_EQ(spaced.letters.size(), 2u);
    EXPECT_EQ(spaced.letters[1].number, 3);
    EXPECT_EQ(spaced.letters[1].x, 102);

    // Line breaks: running letter counts and the line advance; a leading break moves the clip down.
    LetterText text = Text("AB\nC");
    text.top = 7;
    const LetterLayout lines = LayOutLetters(text, 2);
    EXPECT_EQ(lines.lineBreaks, "2");
    EXPECT_EQ(lines.vSpacing, "60");
    EXPECT_EQ(lines.letters[2].lineY, 60);
    EXPECT_EQ(lines.letters[2].x, 0);
    EXPECT_EQ(lines.offsetY, 7);
    const LetterLayout down = LayOutLetters(Text("\nA"), 1);
    EXPECT_EQ(down.offsetY, 60);
    EXPECT_EQ(down.letters[0].lineY, 60);

    // Tabs neither place nor move; a glyph the font lacks advances by nothing.
    const LetterLayout odd = LayOutLetters(Text("\tZA"), 1);
    ASSERT_EQ(odd.letters.size(), 2u);
    EXPECT_EQ(odd.letters[1].x, 0);
    EXPECT_EQ(LetterName("'"), "single quote");
    EXPECT_EQ(LetterName("/"), "slash");
    EXPECT_TRUE(LayOutLetters(Text("  \n "), 1).letters.empty());
}

TEST(LetterLayout, AlignmentAndJustifiedSpaces) {
    LetterText t = Text("A B\nC");
    t.align = LetterText::Align::Justified;
    t.lineWidth = [](const std::string& line) { return line == "A B" ? 150.0f : 51.0f; };
    const LetterLayout j = LayOutLetters(t, 1);
    // The first line's one space widens by 200 - 150; the last line is not widened.
    EXPECT_EQ(j.letters[1].x, 51 + 50 + 51);
    EXPECT_EQ(j.letters[2].x, 0);
    t.align = LetterText::Align::Right;
    EXPECT_EQ(LayOutLetters(t, 1).letters[2].x, 200 - 51);
    t.align = LetterText::Align::Center;
    EXPECT_EQ(LayOutLetters(t, 1).letters[0].x, 25);

    // A text of one line is not aligned: whatever its alignment, it starts at 0 with its spaces
    // as they are.
    for (const LetterText::Align align :
         {LetterText::Align::Right, LetterText::Align::Center, LetterText::Align::Justified}) {
        LetterText one = Text("A B");
        one.align = align;
        const LetterLayout l = LayOutLetters(one, 1);
        ASSERT_EQ(l.letters.size(), 2u);
        EXPECT_EQ(l.letters[0].x, 0) << static_cast<int>(align);
        EXPECT_EQ(l.letters[1].x, 102) << static_cast<int>(align);
    }
}

}  // namespace
