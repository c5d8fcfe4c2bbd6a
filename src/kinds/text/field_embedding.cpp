#include "kinds/text/field_embedding.h"

#include <memory>

#include "base/host/host.h"
#include "base/text/messages.h"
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
    const int italic = field.m_nItalic ? 1 : 0;
    const auto charSet = field.m_nCharSet;
    CShapeFont* font =
        movie.FindShapeFont(field.m_strFontName, field.m_nWeight, italic, charSet, kHeightMode, kSmallText, kFont2);
    if (!font) {
        auto made = std::make_unique<CShapeFont>(field.m_strFontName, field.m_nWeight, italic, charSet, kHeightMode,
                                                 kSmallText, kFont2);
        font = made.get();
        movie.AddShapeFont(std::move(made));
    }
    field.ReplaceFont(field.GetFont(), font);
    SplitTextIntoLetters(movie, *font, field.GetEmbeddedCharacters(folder), settings);
}

bool ChangeFieldFont(CFunMovie& movie, CTextFieldByFrame& state, const std::string& face, const std::string& text,
                     int italic, int weight, int size, int charSet, const LetterSplitSettings& settings,
                     const std::filesystem::path& folder) {
    CTextField* field = state.GetField();
    if (!field || !state.IsSelected() || !state.IsSelectable()) return false;
    const bool otherFont = field->m_strFontName != face || field->m_nCharSet != charSet || field->m_nItalic != italic ||
                           field->m_nWeight != weight;
    if (field->m_nEmbedFlags != kEmbedNothing && otherFont)
        platform::GetHost().MessageBox(MessageText(kMsgEmbeddedFontChanged), "", platform::MB_OK);
    field->m_strFontName = face;
    field->SetRawText(text);
    field->m_nItalic = italic;
    field->m_nWeight = weight;
    field->SetFontSize(size);
    field->m_nCharSet = static_cast<std::uint8_t>(charSet);
    EmbedFieldCharacters(movie, *field, settings, folder);
    return true;
}

}  // namespace glim
