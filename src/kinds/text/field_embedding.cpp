/*
 * Chooses the font for a field's embedded characters, attaches it to the field and fills it with
 * their glyphs.
 */
#include "kinds/text/field_embedding.h"

#include <memory>

#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"

namespace glim {

void EmbedFieldCharacters(CFunMovie& movie, CTextField& field, const LetterSplitSettings& settings,
                          const std::filesystem::path& folder) {
    if (field.m_nEmbedFlags == kEmbedNothing) {
        field.ReplaceFont(field.GetFont(), nullptr);
        return;
    }
    // The fonts of embedded characters are kept apart from those of static texts: height mode 1,
    // the second-form flag set.
    constexpr int kHeightMode = 1, kSmallText = 0, kFont2 = 1;
    // Reduced to 0 or 1 so that the search and a newly made font use the same key.
    const int italic = field.m_nItalic ? 1 : 0;
    const auto charSet = field.m_nCharSet;
    CShapeFont* font =
        movie.FindShapeFont(field.m_strFontName, field.m_nWeight, italic, charSet, kHeightMode, kSmallText, kFont2);
    if (!font) {
        auto made = std::make_unique<CShapeFont>(field.m_strFontName, field.m_nWeight, italic, charSet, kHeightMode,
                                                 kSmallText, kFont2);
        // Kept because the movie takes ownership on the next line.
        font = made.get();
        movie.AddShapeFont(std::move(made));
    }
    field.ReplaceFont(field.GetFont(), font);
    // The font belongs to the movie, so fields with the same face, weight, italic setting and
    // character set add their glyphs to one font.
    SplitTextIntoLetters(movie, *font, field.GetEmbeddedCharacters(folder), settings);
}

}  // namespace glim
