/*
 * Lays out UTF-8 text one character at a time, keeping a pen position, a line offset and running
 * counts. NextChar supplies the bytes and code of the character at hand, and LetterName decides
 * whether it becomes a placed letter or only moves the pen. At a line break the pen is set anew
 * from the line's measured width and the alignment. Until a letter has been placed, advances go
 * into the offsets of the whole layout.
 */
#include "effects/letter/letter_layout.h"

#include "base/text/numbers.h"
#include "base/text/string_helpers.h"

namespace glim {

namespace {

// One character of UTF-8 text at i: its bytes and its code (a broken
// sequence is taken a byte at a time).
std::string NextChar(const std::string& s, std::size_t i, char32_t& code) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the text counts as one byte, so the loop below never reads
    // past the string.
    if (i + len > s.size()) len = 1;
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    code = len == 1 ? c : static_cast<char32_t>(c & (0x7F >> len));
    for (std::size_t k = 1; k < len; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return s.substr(i, len);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }
bool IsSkipped(char32_t c) { return c == U'\r' || c == 7 || c == 8 || c == 12 || c == U'\t' || c == 11; }

int CountSpaces(const std::string& line) {
    int n = 0;
    char32_t code = 0;
    for (std::size_t i = 0; i < line.size(); i += NextChar(line, i, code).size())
        if (IsSpace(code)) ++n;
    return n;
}

}  // namespace

std::string LetterName(const std::string& character) {
    if (character == " ") return "space";
    if (character == "'") return "single quote";
    if (character == "\"") return "double quote";
    if (character == "\\") return "backslash";
    if (character == "/") return "slash";
    return character;
}

LetterLayout LayOutLetters(const LetterText& t, int engineKind) {
    LetterLayout out;
    const float scale = t.fontSize / 51.0f;
    // The cast drops the fraction. Line height 51, spacing 150 and size 12 give 51 * 1.5 * 12 / 51
    // = 18 pixels.
    out.lineAdvance =
        static_cast<int>(t.lineHeight * (static_cast<float>(t.lineSpacing) / 100.0f) * t.fontSize / 51.0f);
    out.offsetY = engineKind == 2 ? t.top : 0.0f;
    auto width = [&](const std::string& line) { return t.lineWidth ? t.lineWidth(line) : 0.0f; };

    float x = 0;
    int lineY = 0, extraPerSpace = 0, number = 0, letters = 0;
    bool placed = false;
    // Where a line starts and how its spaces widen it.
    auto startLine = [&](const std::string& line, bool last) {
        const float w = width(line);
        extraPerSpace = 0;
        x = 0;
        // An unmeasured or empty line starts at 0 with unwidened spaces.
        if (w <= 0) return;
        if (t.align == LetterText::Align::Right) {
            x = t.boxWidth - w;
        } else if (t.align == LetterText::Align::Center) {
            x = (t.boxWidth - w) / 2.0f;
        } else if (t.align == LetterText::Align::Justified && !last) {
            const int spaces = CountSpaces(line);
            // Whole pixels only: 50 spare pixels over 4 spaces add 12 to a space, and the
            // remaining 2 stay at the line's end.
            if (spaces > 0) extraPerSpace = static_cast<int>(t.boxWidth - w) / spaces;
        }
    };
    // Only a text of several lines aligns its first line: a text of one line starts at 0.
    if (std::string first; app::SplitAtChar(t.text, first, '\n')) startLine(first, false);

    char32_t code = 0;
    for (std::size_t i = 0; i < t.text.size();) {
        const std::string ch = NextChar(t.text, i, code);
        i += ch.size();
        if (IsSkipped(code)) continue;
        if (code == U'\n') {
            lineY += out.lineAdvance;
            if (!placed) out.offsetY += static_cast<float>(out.lineAdvance);
            if (!out.lineBreaks.empty()) out.lineBreaks += ",";
            // Spaces are not in this count: "a b\ncde\nf" gives "2,5".
            out.lineBreaks += platform::FormatInt(letters);
            out.vSpacing = platform::FormatInt(out.lineAdvance);
            // A break that ends the text is recorded but starts no line.
            if (i >= t.text.size()) break;
            const std::size_t next = t.text.find('\n', i);
            startLine(t.text.substr(i, next == std::string::npos ? std::string::npos : next - i),
                      next == std::string::npos);
            continue;
        }
        const std::string name = LetterName(ch);
        // Spaces use up a number too, so in "a b" the letters get 1 and 3.
        ++number;
        if (name != "space") {
            out.letters.push_back({ch, name, x, lineY, number});
            placed = true;
            ++letters;
        } else {
            x += static_cast<float>(extraPerSpace);
        }
        // A glyph the font lacks advances by the letter spacing alone.
        const std::optional<float> glyph = t.glyphAdvance ? t.glyphAdvance(code) : std::nullopt;
        // Spacing and glyph are both in glyph units: spacing 1, glyph 25 and size 102 give (1 +
        // 25) * 2 = 52.
        const float advance = (static_cast<float>(t.letterSpacing) + glyph.value_or(0.0f)) * scale;
        if (placed)
            x += advance;
        else if (name == "space")
            out.offsetX += advance;
    }
    return out;
}

}  // namespace glim
