#pragma once
// Where the letters of a text go in a letter-by-letter effect's clip: the
// text is walked as the text shape lays it out (alignment, justified spaces,
// line breaks), each letter getting its place, and spaces before the first
// letter moving the clip instead.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace glim {

// What the text shape and its font tell the layout.
struct LetterText {
    std::string text;  // UTF-8
    float fontSize = 12;
    int letterSpacing = 0;
    int lineSpacing = 100;                           // percent
    float lineHeight = 51;                           // of the font, in glyph units (51 a font size)
    float left = 0, top = 0, right = 0, bottom = 0;  // the text's bounds
    float boxWidth = 0;
    enum class Align { Left, Center, Right, Justified } align = Align::Left;
    // A character's glyph advance in glyph units; nothing when the font lacks the glyph.
    std::function<std::optional<float>(char32_t)> glyphAdvance;
    // The width in pixels of a line of the text.
    std::function<float(const std::string&)> lineWidth;
};

struct PlacedLetter {
    std::string character;  // the character's own text
    std::string name;       // its glyph shape's name ("single quote", "slash", ...)
    float x = 0;            // from the left of the text
    int lineY = 0;          // from its first line
    int number = 0;         // 1-based count of letters and spaces (the "sub" clip number)
};

struct LetterLayout {
    std::vector<PlacedLetter> letters;
    float offsetX = 0, offsetY = 0;
    int lineAdvance = 0;
    // The running letter counts at each line break ("2,5") and the line advance
    // ("" for one line), as the frame-based engines read them.
    std::string lineBreaks, vSpacing;
};

// The glyph name of a character: five characters have words for names.
std::string LetterName(const std::string& character);

// engineKind 1 ("effect.txt") or 2 ("effect2.txt"): the second starts its
// vertical offset at the text's top.
LetterLayout LayOutLetters(const LetterText& t, int engineKind);

}  // namespace glim
