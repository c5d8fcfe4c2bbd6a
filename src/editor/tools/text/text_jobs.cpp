/*
 * Each operation here follows one path: copy the target's font settings into the inherited
 * members, turn them into a dialog choice, ask, and copy the accepted answer back. What follows
 * differs: editing a text shape and the wizard's calls go on to find or make the movie's font and
 * give it glyphs, while the field and component questions stop with the answer in the members for
 * their caller. The wizard's calls ask nothing and fill the members from their arguments. The
 * order matters, because the font lookup and the letter splitting read those members.
 */
#include "editor/tools/text/text_jobs.h"

#include "base/host/host.h"
#include "editor/context/editor_context.h"
#include "kinds/component/component.h"
#include "kinds/text/field_embedding.h"
#include "kinds/text/static_text.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"

namespace glim::editor {

bool CEditTextJob::EditText() {
    CFunMovie* movie = Movie();
    if (!movie) return false;
    // A shape without a font skips this block, so face, character set and height mode keep the
    // last-used values the base constructor loaded, and weight and italic keep their defaults.
    if (const CShapeFont* f = m_Target.GetFont()) {
        m_strFaceName = f->GetName();
        m_bSmallText = f->IsSmallText();
        m_nWeight = f->GetWeight();
        m_bItalic = f->GetItalic();
        m_nCharSet = f->GetCharSet();
        m_nHeightMode = f->GetHeightMode();
    }
    m_nFontSize = m_Target.GetFontSize();
    m_nLetterSpacing = m_Target.GetSpacing();
    m_strText = m_Target.GetRawText();
    TextFontChoice c = Choice(kTextAndFontDialog);
    if (!Ask(c)) return false;
    TakeFontSettings(c);
    m_strText = c.text;
    // TakeFontSettings copies neither the text nor the height mode, so both are taken over here,
    // before SettingsFont looks the font up by them.
    m_nHeightMode = c.heightMode;
    TrimTrailingLineBreaks(m_strText);
    // Refused before the font is looked up, so that a refusal adds no font to the movie.
    if (m_strText.empty()) {
        platform::GetHost().MessageBox(kEmptyTextMessage, "", platform::MB_OK);
        return false;
    }
    CShapeFont& font = SettingsFont(*movie);
    m_Target.Reset(TextShapeName(m_strText), m_strText, &font, m_nFontSize, m_nLetterSpacing);
    SplitTextIntoLetters(font, m_strText);
    Owner().InvalidateView();
    return true;
}

bool CTextFieldFontJob::AskFont() {
    m_nWeight = m_Target.m_nWeight;
    m_bItalic = m_Target.m_nItalic;
    m_nFontSize = m_Target.GetFontSize();
    m_nCharSet = m_Target.m_nCharSet;
    m_strFaceName = m_Target.m_strFontName;
    m_strText2 = m_Target.m_strExportFontName;
    m_strText = m_Target.GetRawText();
    // Letter spacing is no setting of the field, so the dialog starts from 0.
    m_nLetterSpacing = 0;
    TextFontChoice c = Choice(kDynamicTextDialog);
    // The dialog shows the face the field is exported with.
    c.faceName = m_strText2;
    c.heightMode = 1;
    c.dynamicText = true;
    if (!Ask(c)) return false;
    TakeFontSettings(c);
    m_strText = c.text;
    m_strText2 = c.text2;
    return true;
}

void CTextFieldFontJob::EmbedCharacters() {
    if (CFunMovie* movie = Movie()) EmbedFieldCharacters(*movie, m_Target, SplitSettings());
}

bool CComponentTextJob::AskComponentText(int templateId, bool label) {
    m_nWeight = m_Target.GetWeight();
    m_bItalic = m_Target.GetItalic();
    m_nFontSize = m_Target.GetSize();
    m_nCharSet = static_cast<std::uint8_t>(m_Target.GetCharSet());
    m_nLetterSpacing = 0;
    m_strFaceName = m_Target.GetFontName();
    m_strText2 = m_Target.GetScriptFontName();
    if (label) m_strText = m_Target.GetLabel();
    TextFontChoice c = Choice(templateId);
    // For list items and captions the dialog shows only a sample text. Its answer is dropped
    // below, so m_strText changes only for a label.
    c.text = label ? m_strText : kFirstListItem;
    c.heightMode = 1;
    if (!Ask(c)) return false;
    TakeFontSettings(c);
    m_strText2 = c.text2;
    if (label) m_strText = c.text;
    return true;
}

void CWizardTextJob::StoreSettings(const std::string& text, int size, int weight, int italic, const std::string& face,
                                   std::uint8_t charSet, int heightMode, int letterSpacing) {
    m_strText = text;
    m_nFontSize = size;
    m_nWeight = weight;
    m_bItalic = italic;
    m_strFaceName = face;
    m_nCharSet = charSet;
    m_nHeightMode = heightMode;
    m_nLetterSpacing = letterSpacing;
    m_bSmallText = 0;
    // Trimming happens on the stored copy, so callers must go on with m_strText, not their
    // argument: "Hi" followed by CR LF is stored as "Hi".
    TrimTrailingLineBreaks(m_strText);
}

// Without a movie this returns null before any member is touched.
std::unique_ptr<CTextByFrame> CWizardTextJob::CreateText(const std::string& text, int size, int weight, int italic,
                                                         const std::string& face, std::uint8_t charSet, int heightMode,
                                                         int letterSpacing) {
    CFunMovie* movie = Movie();
    if (!movie) return nullptr;
    StoreSettings(text, size, weight, italic, face, charSet, heightMode, letterSpacing);
    CShapeFont& font = SettingsFont(*movie);
    SplitTextIntoLetters(font, m_strText);
    return MakeTextShape(*movie, font, m_strText, m_nFontSize, m_nLetterSpacing, 0);
}

// Unlike EditText, this accepts an empty text and does not ask for a repaint of the view.
void CWizardTextJob::UpdateText(CShapeText& target, const std::string& text, int size, int weight, int italic,
                                const std::string& face, std::uint8_t charSet, int heightMode, int letterSpacing) {
    CFunMovie* movie = Movie();
    if (!movie) return;
    StoreSettings(text, size, weight, italic, face, charSet, heightMode, letterSpacing);
    CShapeFont& font = SettingsFont(*movie);
    target.Reset(TextShapeName(m_strText), m_strText, &font, m_nFontSize, m_nLetterSpacing);
    SplitTextIntoLetters(font, m_strText);
}

}  // namespace glim::editor
