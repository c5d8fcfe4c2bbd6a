/*
 * Holds the user's lettering choices and keeps face, style, script and character set in step with
 * each other. A new face is settled in a fixed order: its name, its style list, its script list,
 * then the script picked from that list, because each step reads what an earlier one stored. The
 * weight, italic flag and character set are copied out of the chosen entries, so they keep their
 * last value when a list turns out empty. A selection index of -1 stands for an empty list.
 */
#include "editor/dialogs/template_lettering.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "render/text/installed_fonts.h"

namespace glim::editor {

namespace {

constexpr int kWesternCodePage = 1252;
constexpr std::uint8_t kOemCharSet = 255;
constexpr std::uint8_t kDefaultCharSet = 1;

}  // namespace

// Weights fall into two groups split at 600: 500 reads as "Regular", 600 and 900 as "Bold". Going
// back through TemplateStyleOf therefore turns 600 into 700.
const char* TemplateStyleName(int weight, int italic) {
    if (weight < 600) return italic ? "Italic" : "Regular";
    return italic ? "Bold Italic" : "Bold";
}

// Any name other than the first three, even an unknown one, comes back as bold italic.
std::pair<int, int> TemplateStyleOf(const std::string& name) {
    if (name == "Regular") return {400, 0};
    if (name == "Italic") return {400, 1};
    if (name == "Bold") return {700, 0};
    return {700, 1};
}

// The two-set test uses the entry's full count, not the number kept. A face with the sets 0 and
// 255 lists only 0, while a face whose single set is 1 still lists it. A null entry gives an empty
// list.
std::vector<std::pair<std::string, std::uint8_t>> FontScriptEntries(const CFontListEntry* entry) {
    std::vector<std::pair<std::string, std::uint8_t>> scripts;
    if (!entry) return scripts;
    const int count = entry->GetCharsetCount();
    for (int i = 0; i < count; ++i) {
        std::uint8_t code = 0;
        std::string name;
        if (!entry->GetCharset(i, &code, name)) continue;
        // A face of several sets leaves out the DOS and the catch-all sets.
        if (count >= 2 && (code == kOemCharSet || code == kDefaultCharSet)) continue;
        scripts.emplace_back(name, code);
    }
    return scripts;
}

TemplateLettering::TemplateLettering(const InstalledFontList& fonts, StyleFinder styles, const std::string& initialFace,
                                     std::uint8_t charSet)
    : m_FontList(fonts), m_FindStyles(std::move(styles)), m_nCharSet(charSet) {
    // Only addresses are stored, so the entries must outlive this object. FontIndex() is a
    // position in this order.
    for (const CFontListEntry& entry : fonts.Sorted()) m_Fonts.push_back(&entry);
    m_nFont = m_Fonts.empty() ? -1 : 0;
    // A prefix test: the first sorted face that begins with the wanted name wins, and without a
    // match the first face stays chosen.
    for (std::size_t i = 0; i < m_Fonts.size(); ++i)
        if (!initialFace.empty() && m_Fonts[i]->GetName().rfind(initialFace, 0) == 0) {
            m_nFont = static_cast<int>(i);
            break;
        }
    if (m_nFont >= 0) m_strFace = m_Fonts[static_cast<std::size_t>(m_nFont)]->GetName();
    FillStyles();
    FillScripts();
    // Opening keeps the application's set only when the face names it for the Western code page.
    const std::string name = m_FontList.GetFontNameForCodePage(m_strFace, kWesternCodePage);
    // If no script bears that name the first one is taken; with no scripts at all the
    // constructor's charSet stays.
    m_nScript = m_Scripts.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_Scripts.size(); ++i)
        if (m_Scripts[i].first == name) m_nScript = static_cast<int>(i);
    if (m_nScript >= 0) m_nCharSet = m_Scripts[static_cast<std::size_t>(m_nScript)].second;
}

void TemplateLettering::SetText(const std::string& text) { m_strText = text.substr(0, kTextTemplateMaxText); }

// Blanks inside the text stay: "  Hi there \n" gives "Hi there".
std::string TemplateLettering::TrimmedText() const {
    const std::size_t first = m_strText.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const std::size_t last = m_strText.find_last_not_of(" \t\r\n");
    return m_strText.substr(first, last - first + 1);
}

bool TemplateLettering::HasText() const { return !TrimmedText().empty(); }

// Other characters are dropped rather than ending the number, so "12.5" becomes "125" and "1a2b34"
// becomes "123".
void TemplateLettering::SetSize(const std::string& size) {
    std::string digits;
    for (char c : size)
        if (c >= '0' && c <= '9' && digits.size() < 3) digits += c;
    m_strSize = digits;
}

// An empty box counts as 0 and so gives 6, while SizeText() still returns what was typed.
int TemplateLettering::FontSize() const { return std::max(std::atoi(m_strSize.c_str()), kTextTemplateSmallestSize); }

const CFontListEntry* TemplateLettering::FontEntry() const {
    return m_nFont >= 0 ? m_Fonts[static_cast<std::size_t>(m_nFont)] : nullptr;
}

void TemplateLettering::FillStyles() {
    // The first style the face offers decides the list; a face that offers none keeps the last
    // face's.
    const std::vector<std::uint32_t> styles =
        m_FindStyles && !m_strFace.empty() ? m_FindStyles(m_strFace) : std::vector<std::uint32_t>{};
    if (!styles.empty()) {
        // The italic flag is a bit inside the weight value; it is masked off so that the
        // comparison with 600 sees the weight alone.
        m_nFirstWeight = static_cast<int>(styles.front() & ~kItalicStyle);
        m_nFirstItalic = (styles.front() & kItalicStyle) ? 1 : 0;
    }
    if (m_nFirstItalic)
        m_Styles = {"Italic", "Bold Italic"};
    else if (m_nFirstWeight < 600)
        m_Styles = {"Regular", "Italic", "Bold", "Bold Italic"};
    else
        m_Styles = {"Bold", "Bold Italic"};
    // The user's style survives a change of face if the new list has it. With "Regular" chosen and
    // a face whose first style is 700, the list is "Bold", "Bold Italic"; the style falls to index
    // 0 and the weight becomes 700.
    const auto found = std::find(m_Styles.begin(), m_Styles.end(), TemplateStyleName(m_nWeight, m_nItalic));
    if (found != m_Styles.end()) {
        m_nStyle = static_cast<int>(found - m_Styles.begin());
        return;
    }
    m_nStyle = 0;
    std::tie(m_nWeight, m_nItalic) = TemplateStyleOf(m_Styles.front());
}

void TemplateLettering::FillScripts() { m_Scripts = FontScriptEntries(FontEntry()); }

// Tries the application's set first, then the Western code page, then the first script. m_nCharSet
// is taken from the entry finally chosen, so it can differ from appCharSet.
void TemplateLettering::PickScript(std::uint8_t appCharSet) {
    const CFontListEntry* entry = FontEntry();
    std::string name;
    if (entry && entry->GetCharsetIndex(appCharSet) != -1)
        name = m_FontList.GetFontNameForCharSet(m_strFace, appCharSet);
    if (name.empty()) name = m_FontList.GetFontNameForCodePage(m_strFace, kWesternCodePage);
    m_nScript = m_Scripts.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_Scripts.size(); ++i)
        if (m_Scripts[i].first == name) {
            m_nScript = static_cast<int>(i);
            break;
        }
    if (m_nScript >= 0) m_nCharSet = m_Scripts[static_cast<std::size_t>(m_nScript)].second;
}

// An index off the list changes nothing. m_nFont must be set before FillScripts, which finds the
// entry through it, and m_Scripts must be filled before PickScript searches it.
bool TemplateLettering::SelectFont(int index, std::uint8_t appCharSet) {
    if (index < 0 || index >= static_cast<int>(m_Fonts.size())) return false;
    m_nFont = index;
    m_strFace = m_Fonts[static_cast<std::size_t>(index)]->GetName();
    FillStyles();
    FillScripts();
    PickScript(appCharSet);
    return true;
}

bool TemplateLettering::SelectStyle(int index) {
    if (index < 0 || index >= static_cast<int>(m_Styles.size())) return false;
    m_nStyle = index;
    std::tie(m_nWeight, m_nItalic) = TemplateStyleOf(m_Styles[static_cast<std::size_t>(index)]);
    return true;
}

bool TemplateLettering::SelectScript(int index) {
    if (index < 0 || index >= static_cast<int>(m_Scripts.size())) return false;
    m_nScript = index;
    m_nCharSet = m_Scripts[static_cast<std::size_t>(index)].second;
    return true;
}

}  // namespace glim::editor
