/*
 * Keeps the font, style and script selections consistent as each one changes, and turns the typed
 * fields into numbers only on OK. The constructor builds and sorts the rows, finds the one for the
 * stored name, then runs FindStyles and ChooseScript; SelectFont runs the same pair again. Both
 * read the row at m_nFont, so that index has to be set first. Weight and italic live apart from
 * the style list, so a style survives a font change when the new font has it. Accept alone writes
 * to the caller's choice, once Check has passed.
 */
#include "editor/dialogs/text_font_dialog.h"

#include <algorithm>
#include <cctype>

#include "base/host/host.h"
#include "render/text/installed_fonts.h"

namespace glim::editor {

namespace {

constexpr std::uint8_t kJapaneseCharSet = 128;
constexpr int kMaxTextLength = 40000;

std::string LowerCase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); }

// The name goes first in each pair because ChooseScript sorts by it; an index for which GetCharset
// answers false is left out.
std::vector<std::pair<std::string, std::uint8_t>> CharsetsOf(const CFontListEntry& entry) {
    std::vector<std::pair<std::string, std::uint8_t>> sets;
    for (int n = 0; n < entry.GetCharsetCount(); ++n) {
        std::uint8_t code = 0;
        std::string name;
        if (entry.GetCharset(n, &code, name)) sets.emplace_back(name, code);
    }
    return sets;
}

// A whole number typed into a box: nothing when it is not one.
std::optional<long> WholeNumber(const std::string& s) {
    // Nine characters at most keep std::stol within a 32-bit long, so it cannot throw for range. A
    // lone "-", a plus sign or a blank gives nothing.
    if (s.empty() || s.size() > 9) return std::nullopt;
    std::size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    for (std::size_t k = i; k < s.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k]))) return std::nullopt;
    return std::stol(s);
}

// Reduces a style to one of four codes, the form in which StyleRow and Toggle search m_Styles.
std::uint32_t StyleCode(bool bold, bool italic) { return (bold ? 700u : 400u) | (italic ? kItalicStyle : 0u); }

}  // namespace

// The model keeps a reference to the choice, which must therefore outlive it. The text, size and
// spacing are copied into fields of their own, so a cancelled dialog leaves the choice as it was.
TextFontDialogModel::TextFontDialogModel(TextFontChoice& choice, const InstalledFontList& fonts,
                                         std::uint8_t appCharSet, StyleFinder styles, StandInFinder standIns)
    : text(choice.text),
      sizeText(std::to_string(choice.size)),
      spacingText(std::to_string(choice.letterSpacing)),
      unit(choice.templateId == kTextAndFontDialog ? (choice.heightMode != 0 ? 1 : 0) : 1),
      m_Choice(choice),
      m_nAppCharSet(appCharSet),
      m_FindStyles(std::move(styles)),
      m_nWeight(choice.weight),
      m_bItalic(choice.italic ? 1 : 0),
      m_nCharSet(choice.charSet) {
    for (const CFontListEntry& e : fonts.Fonts())
        m_Fonts.push_back({e.GetName(), e.GetName(), e.GetName(), CharsetsOf(e)});
    // The device fonts draw with an installed face but are kept under their own name; text
    // shapes are outlined, so only dynamic text and the components offer them.
    const bool deviceFonts = choice.templateId != kTextAndFontDialog && appCharSet != kJapaneseCharSet;
    if (deviceFonts) {
        const std::pair<const char*, const char*> devices[] = {
            {"arial", "_sans"}, {"times new roman", "_serif"}, {"courier new", "_typewriter"}};
        for (const auto& [face, device] : devices) {
            // The first installed entry of that name serves the device row; without one, the
            // device font is not listed.
            for (const CFontListEntry& e : fonts.Fonts()) {
                if (LowerCase(e.GetName()) != face) continue;
                m_Fonts.push_back({device, e.GetName(), device, CharsetsOf(e)});
                break;
            }
        }
    }
    // Sorting has to come before the search below, which takes the first match: a stored "arial"
    // then lands on "Arial" and not on "Arial Black".
    std::stable_sort(m_Fonts.begin(), m_Fonts.end(),
                     [](const FontRow& a, const FontRow& b) { return LessIgnoringCase(a.label, b.label); });
    // The row whose text begins with the stored name, case ignored; none: the first.
    const std::string& name =
        choice.text2.empty() || choice.templateId == kTextAndFontDialog ? choice.faceName : choice.text2;
    const std::string stored = LowerCase(name);
    // An empty name would be a prefix of every label, so it is ruled out and the dialog opens on
    // row 0.
    auto begins = [&](const FontRow& row) { return !stored.empty() && LowerCase(row.label).rfind(stored, 0) == 0; };
    auto found = std::find_if(m_Fonts.begin(), m_Fonts.end(), begins);
    if (found == m_Fonts.end() && !name.empty() && standIns) {
        const std::string face = standIns(name);
        // Comparing label and face both passes over the device rows, whose label, such as "_sans",
        // differs from the face that draws them.
        const auto drawing = std::find_if(m_Fonts.begin(), m_Fonts.end(), [&](const FontRow& row) {
            return !face.empty() && row.label == face && row.face == face;
        });
        if (drawing != m_Fonts.end()) {
            // The new row copies what it needs from the drawing row before the insertion, which
            // may move the vector's elements and invalidate that iterator. Inserting at the upper
            // bound keeps the list sorted.
            FontRow row{name, drawing->face, name, drawing->charsets};
            const auto at =
                std::upper_bound(m_Fonts.begin(), m_Fonts.end(), row,
                                 [](const FontRow& a, const FontRow& b) { return LessIgnoringCase(a.label, b.label); });
            found = m_Fonts.insert(at, std::move(row));
        }
    }
    m_nFont = found == m_Fonts.end() ? 0 : static_cast<int>(found - m_Fonts.begin());
    // FindStyles and ChooseScript index m_Fonts unchecked, so an empty list must skip them.
    // Passing false lets the stored character set win over the application's.
    if (!m_Fonts.empty()) {
        FindStyles();
        ChooseScript(false);
    }
}

std::string TextFontDialogModel::Caption() const {
    switch (m_Choice.templateId) {
        case kDynamicTextDialog:
            return "Dynamic Text Type";
        case kLabelTextDialog:
            return "Label Text";
        case kListTextDialog:
            return "List Box Text";
        case kCaptionTextDialog:
            return "Font Details for Slide Show Captions";
        case kTextHtmlDialog:
            return "Text/Html Settings";
        default:
            return "Text and Font";
    }
}

std::string TextFontDialogModel::TextLabel() const { return TextReadOnly() ? "Example" : "Label"; }

bool TextFontDialogModel::HasToggles() const {
    return m_Choice.templateId == kTextAndFontDialog || m_Choice.templateId == kDynamicTextDialog;
}

std::string TextFontDialogModel::HelpTopic() const {
    if (m_Choice.templateId == kTextAndFontDialog) return "Context Help\\addtext.htm";
    if (m_Choice.templateId == kDynamicTextDialog) return "Context Help\\adddynamictext.htm";
    return {};
}

void TextFontDialogModel::SelectFont(int row) {
    if (row < 0 || row >= static_cast<int>(m_Fonts.size())) return;
    m_nFont = row;
    FindStyles();
    ChooseScript(true);
}

// Keeps just the four listed codes, in fixed order; a face reported with 300 and 400 shows Regular
// alone. With no listed style the text falls back to upright 400. Needs at least one font row.
void TextFontDialogModel::FindStyles() {
    m_Styles.clear();
    const std::vector<std::uint32_t> found =
        m_FindStyles ? m_FindStyles(m_Fonts[m_nFont].face) : std::vector<std::uint32_t>{};
    for (std::uint32_t code : {400u, 400u | kItalicStyle, 700u, 700u | kItalicStyle})
        if (std::find(found.begin(), found.end(), code) != found.end()) m_Styles.push_back(code);
    if (m_Styles.empty()) {
        m_nWeight = 400;
        m_bItalic = 0;
        return;
    }
    // The style in force when the font has it, else its first.
    if (StyleRow() < 0) ApplyStyle(m_Styles.front());
}

// Compares through Bold(), so a stored weight of 300 counts as Regular and 600 as Bold. FindStyles
// then finds a row and leaves the exact weight alone until a style is picked or toggled.
int TextFontDialogModel::StyleRow() const {
    const std::uint32_t current = StyleCode(Bold(), Italic());
    const auto it = std::find(m_Styles.begin(), m_Styles.end(), current);
    return it == m_Styles.end() ? -1 : static_cast<int>(it - m_Styles.begin());
}

void TextFontDialogModel::SelectStyle(int row) {
    if (row >= 0 && row < static_cast<int>(m_Styles.size())) ApplyStyle(m_Styles[row]);
}

void TextFontDialogModel::ApplyStyle(std::uint32_t code) {
    m_nWeight = static_cast<int>(code & ~kItalicStyle);
    m_bItalic = (code & kItalicStyle) != 0 ? 1 : 0;
}

bool TextFontDialogModel::BoldEnabled() const {
    return std::any_of(m_Styles.begin(), m_Styles.end(), [](std::uint32_t c) { return (c & ~kItalicStyle) >= 600; });
}

bool TextFontDialogModel::ItalicEnabled() const {
    return std::any_of(m_Styles.begin(), m_Styles.end(), [](std::uint32_t c) { return (c & kItalicStyle) != 0; });
}

// A combination the font lacks falls back to its first style, which can clear the other toggle
// too: with Regular and Bold listed, pressing italic while bold is on asks for Bold Italic and
// ends on Regular.
void TextFontDialogModel::Toggle(bool bold, bool italic) {
    if (m_Styles.empty()) return;
    const std::uint32_t wanted = StyleCode(bold, italic);
    const bool has = std::find(m_Styles.begin(), m_Styles.end(), wanted) != m_Styles.end();
    ApplyStyle(has ? wanted : m_Styles.front());
}

// Rebuilds the script list for the current font and settles m_nCharSet and m_nScript together, so
// that the set kept with the text matches the selected row.
void TextFontDialogModel::ChooseScript(bool fontChanged) {
    m_Scripts = m_Fonts[m_nFont].charsets;
    // Codes 255 and 1 are dropped only when the face reports two or more sets, so a face with a
    // single set still shows it. The list can end up empty if these two were all it had.
    if (m_Scripts.size() >= 2) std::erase_if(m_Scripts, [](const auto& s) { return s.second == 255 || s.second == 1; });
    std::stable_sort(m_Scripts.begin(), m_Scripts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto rowOf = [this](std::uint8_t code) {
        for (std::size_t i = 0; i < m_Scripts.size(); ++i)
            if (m_Scripts[i].second == code) return static_cast<int>(i);
        return -1;
    };
    // A newly picked font takes the application's set when it supports it, even if the previous
    // set is available too.
    if (fontChanged && rowOf(m_nAppCharSet) >= 0) m_nCharSet = m_nAppCharSet;
    int row = rowOf(m_nCharSet);
    // The order of preference is the set in force, then the application's, then row 0. If the
    // stored set is 204 and the font has only 0 and 238, an application set of 238 selects that
    // row.
    if (row < 0) row = rowOf(m_nAppCharSet);
    m_nScript = std::max(row, 0);
    // An empty list leaves the character set unchanged.
    if (!m_Scripts.empty()) m_nCharSet = m_Scripts[m_nScript].second;
}

void TextFontDialogModel::SelectScript(int row) {
    if (row < 0 || row >= static_cast<int>(m_Scripts.size())) return;
    m_nScript = row;
    m_nCharSet = m_Scripts[row].second;
}

// Stops at the first wrong field, so one message is given at a time. Accept relies on a pass here
// meaning that the numbers it reads will parse.
std::optional<std::string> TextFontDialogModel::Check() const {
    if (static_cast<int>(text.size()) > kMaxTextLength)
        return "Please enter no more than " + std::to_string(kMaxTextLength) + " characters.";
    if (m_Choice.templateId == kTextHtmlDialog) {
        const std::optional<long> size = WholeNumber(sizeText);
        if (!size) return "Please enter an integer.";
        if (*size < 6 || *size > 100) return "Please enter an integer between 6 and 100.";
        return std::nullopt;
    }
    // No range is checked here: "1000" is refused for its length, while "4" or "-12" passes and
    // Accept raises it to 6.
    if (sizeText.size() > 3) return "Please enter no more than 3 characters.";
    if (!WholeNumber(sizeText)) return "Please enter an integer.";
    if (HasUnitAndSpacing()) {
        const std::optional<long> spacing = WholeNumber(spacingText);
        if (!spacing || *spacing < -50 || *spacing > 50) return "Please enter an integer between -50 and 50.";
    }
    return std::nullopt;
}

bool TextFontDialogModel::Accept() {
    // Nothing has been written to the choice yet, so a refused OK leaves it untouched.
    if (const std::optional<std::string> message = Check()) {
        platform::GetHost().Message(*message, platform::MB_OK);
        return false;
    }
    TextFontChoice& c = m_Choice;
    // With no fonts listed, both names become "arial".
    const FontRow* row = m_Fonts.empty() ? nullptr : &m_Fonts[m_nFont];
    c.faceName = row ? row->face : "arial";
    c.text2 = row ? row->stored : "arial";
    c.text = text;
    c.weight = m_nWeight;
    c.italic = m_bItalic;
    c.charSet = m_nCharSet;
    // The dereference depends on Check having parsed the same text just before.
    c.size = std::max<int>(static_cast<int>(*WholeNumber(sizeText)), 6);
    // Spacing is not checked in dialogs without that field, so its text must not be parsed there.
    c.letterSpacing = HasUnitAndSpacing() ? static_cast<int>(*WholeNumber(spacingText)) : 0;
    c.heightMode = unit;
    c.richText = richText;
    // Runs left from an earlier rich page are discarded when the option is off.
    c.runs = richText ? runs : std::vector<formats::rtf::TextRun>{};
    return true;
}

}  // namespace glim::editor
