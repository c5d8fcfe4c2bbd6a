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

// A field that embeds nothing drops its font. Otherwise it takes the movie's
// font of its face name, weight, italic setting and character set kept for
// embedded characters (height mode 1, second-form flag set; made and added to
// the movie's fonts when there is none), and that font gets the glyphs of
// every character the field embeds.
void EmbedFieldCharacters(CFunMovie& movie, CTextField& field, const LetterSplitSettings& settings = {},
                          const std::filesystem::path& folder = CodePointFolder());

}  // namespace glim
