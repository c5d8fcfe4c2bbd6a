#pragma once
// Gives a font a glyph for every character of a text: the outline of each
// character the font lacks, taken from the installed face at the fonts'
// reference height, becomes a character glyph under a glyph parent of its
// own. Export, import and the text tools call it; nothing here needs a window.

#include <optional>
#include <string>
#include <string_view>

#include "geom/geom_types.h"

namespace glim {

class CFunMovie;
class CShapeFont;

struct LetterSplitSettings {
    ColorRef fill = 0;  // body colour of new glyphs
    ColorRef line = 0;  // outline colour (and the body colour of a space)
    // The face that stands in for characters above 255 of a font of the ANSI
    // character set, and the character set it is made with.
    std::string messageFace = "DejaVu Sans";
    int keyboardCharSet = 0;
    // The weight and slant the outlines are taken at, where the caller gives them; otherwise the
    // font's own.
    struct Outline {
        int weight = 500;
        bool italic = false;
    };
    std::optional<Outline> outline;
};

// Every character of `text` (walked in the program's code page) that `font`
// has no glyph for gets one; line feeds and carriage returns are skipped.
// New glyph parents go to the movie's character glyph parents at the top
// level. Answers 1.
int SplitTextIntoLetters(CFunMovie& movie, CShapeFont& font, std::string_view text,
                         const LetterSplitSettings& settings = {});

// After a document is read: the font of every text of the movie (shape
// parents, then symbol glyph parents) gets the glyphs of the text's
// characters, and every font its line height when it has none.
void BuildTextGlyphs(CFunMovie& movie, const LetterSplitSettings& settings = {});

}  // namespace glim
