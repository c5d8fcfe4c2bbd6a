#pragma once
// The font a text field's embedded characters are exported with: rebuilt
// after the embedding dialog and after every change of the field's font
// settings.

#include <filesystem>
#include <string>

#include "kinds/text/code_points.h"
#include "kinds/text/letter_splitter.h"

namespace glim {

class CFunMovie;
class CTextField;
class CTextFieldByFrame;

// A field that embeds nothing drops its font. Otherwise it takes the movie's
// font of its face name, weight, italic setting and character set kept for
// embedded characters (height mode 1, second-form flag set; made and added to
// the movie's fonts when there is none), and that font gets the glyphs of
// every character the field embeds.
void EmbedFieldCharacters(CFunMovie& movie, CTextField& field, const LetterSplitSettings& settings = {},
                          const std::filesystem::path& folder = CodePointFolder());

// The font settings of a field (through one of its selected, selectable
// states; nothing happens for another): face, initial text, italic, weight,
// size and character set; then its embedded font is rebuilt. A field that
// embeds characters and gets another face, character set, italic setting or
// weight tells the user to choose its characters again. False when nothing
// was set.
bool ChangeFieldFont(CFunMovie& movie, CTextFieldByFrame& state, const std::string& face, const std::string& text,
                     int italic, int weight, int size, int charSet, const LetterSplitSettings& settings = {},
                     const std::filesystem::path& folder = CodePointFolder());

}  // namespace glim
