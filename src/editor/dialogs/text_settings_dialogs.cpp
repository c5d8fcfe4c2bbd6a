/*
 * Holds the rules of two settings dialogs and moves a content pane's text settings in and out of a
 * plain value struct. TextHtmlValuesOf reads the pane, TextHtmlSettingsModel edits a copy, and
 * SetTextHtmlValues writes the result back. The model leaves the font rules to a
 * TextFontDialogModel, with a TextFontChoice as the shared state between them.
 */
#include "editor/dialogs/text_settings_dialogs.h"

#include <algorithm>

#include "kinds/component/scroll_pane.h"

namespace glim::editor {

namespace {

constexpr int kLeadingRows = 6;

TextFontChoice TextHtmlFontChoice(const TextHtmlValues& v) {
    TextFontChoice c;
    c.templateId = kTextHtmlDialog;
    c.faceName = v.face;
    // Under this template id the font model looks for the row by text2, so a kept "_sans" can open
    // on the device row and not on the face drawing it.
    c.text2 = v.stored;
    c.weight = v.weight;
    c.italic = v.italic;
    c.size = v.size;
    c.heightMode = 1;
    c.charSet = v.charSet;
    return c;
}

}  // namespace

std::vector<std::string> LeadingChoice::Rows() {
    std::vector<std::string> rows;
    for (int r = 0; r < kLeadingRows; ++r) rows.push_back(std::to_string(r * 2));
    return rows;
}

// Integer division picks the row: 7 gives row 3, which reads back as 6; 30 is held at row 5,
// giving 10, and -4 at row 0.
LeadingChoice LeadingChoice::For(int leading) {
    LeadingChoice c;
    c.leading = leading;
    // A leading beyond the list (a field typed elsewhere or read from a file) opens on the nearest
    // end, so OK gives a value the list can show instead of nothing or a negative spacing.
    c.row = std::clamp(leading / 2, 0, kLeadingRows - 1);
    return c;
}

TextHtmlValues TextHtmlValuesOf(const CShapeScrollPane& pane) {
    TextHtmlValues v;
    v.size = pane.GetSize();
    v.textColour = pane.m_clrText;
    v.background = pane.m_clrTextBackground;
    v.wordWrap = pane.m_bWordWrap;
    v.ignoreCR = pane.m_bIgnoreCR;
    v.weight = pane.GetWeight();
    v.italic = pane.GetItalic();
    v.charSet = static_cast<std::uint8_t>(pane.GetCharSet());
    v.face = pane.GetFontName();
    v.stored = pane.GetScriptFontName();
    return v;
}

// Mirrors TextHtmlValuesOf field by field; a setting added to one must be added to the other or it
// is lost on the way.
void SetTextHtmlValues(CShapeScrollPane& pane, const TextHtmlValues& v) {
    pane.SetSize(v.size);
    pane.m_clrText = v.textColour;
    pane.m_clrTextBackground = v.background;
    pane.m_bWordWrap = v.wordWrap;
    pane.m_bIgnoreCR = v.ignoreCR;
    pane.SetWeight(v.weight);
    pane.SetItalic(v.italic);
    pane.SetCharSet(v.charSet);
    pane.SetFontName(v.face);
    pane.SetScriptFontName(v.stored);
}

// m_Font keeps a reference to m_Choice, so m_Choice must be declared before it. That reference
// would still point into the source object after a copy, hence the deleted copy operations.
TextHtmlSettingsModel::TextHtmlSettingsModel(const TextHtmlValues& start, const InstalledFontList& fonts,
                                             std::uint8_t appCharSet, TextFontDialogModel::StyleFinder styles,
                                             TextFontDialogModel::StandInFinder standIns)
    : wordWrap(start.wordWrap),
      ignoreCR(start.ignoreCR),
      textColour(start.textColour),
      background(start.background),
      m_Choice(TextHtmlFontChoice(start)),
      m_Font(m_Choice, fonts, appCharSet, std::move(styles), std::move(standIns)),
      m_Values(start) {}

void TextHtmlSettingsModel::Choose(ColorRef& colour) {
    if (!chooseColour) return;
    if (const std::optional<ColorRef> chosen = chooseColour(colour)) colour = *chosen;
}

bool TextHtmlSettingsModel::Accept() {
    // The font model checks and fills m_Choice first; on failure m_Values keeps its previous
    // contents.
    if (!m_Font.Accept()) return false;
    m_Values.size = m_Choice.size;
    m_Values.weight = m_Choice.weight;
    m_Values.italic = m_Choice.italic;
    m_Values.charSet = m_Choice.charSet;
    m_Values.face = m_Choice.faceName;
    m_Values.stored = m_Choice.text2;
    // Any nonzero flag is stored as 1.
    m_Values.wordWrap = wordWrap ? 1 : 0;
    m_Values.ignoreCR = ignoreCR ? 1 : 0;
    m_Values.textColour = textColour;
    m_Values.background = background;
    return true;
}

}  // namespace glim::editor
