#pragma once
// The letters a text template is rewritten with: the user's text, its size, and the face, style
// and script chosen for it. The Text Effects Templates dialog holds one; what it types or picks
// here it then previews again.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace glim {
class CFontListEntry;
class InstalledFontList;
}  // namespace glim

namespace glim::editor {

inline constexpr const char* kEnterTextHere = "Enter Text Here";
inline constexpr int kTextTemplateMaxText = 511;
inline constexpr int kTextTemplateSmallestSize = 6;

// A weight and an italic flag name one of "Regular", "Italic", "Bold" and "Bold Italic"; a style
// name gives back its weight (400 or 700) and italic flag.
const char* TemplateStyleName(int weight, int italic);
std::pair<int, int> TemplateStyleOf(const std::string& name);

// The character sets a font entry offers as a script list's (name, code) entries, in the entry's
// order; a face of several sets leaves out the DOS and the catch-all sets.
std::vector<std::pair<std::string, std::uint8_t>> FontScriptEntries(const CFontListEntry* entry);

class TemplateLettering {
public:
    // The first style the system gives for a face, as its weight with kItalicStyle for italic;
    // none for a face that is not a TrueType face.
    using StyleFinder = std::function<std::vector<std::uint32_t>(const std::string& face)>;

    // Starts on the installed face whose name begins with `initialFace` (else the first), with
    // the script the face names for the Western code page (else `charSet`).
    TemplateLettering(const InstalledFontList& fonts, StyleFinder styles, const std::string& initialFace,
                      std::uint8_t charSet);

    const std::string& Text() const { return m_strText; }
    // Keeps the first 511 characters.
    void SetText(const std::string& text);
    // The text that goes into the template: without surrounding blanks.
    std::string TrimmedText() const;
    // Blanks alone give the template no letters: its own sample text would go in.
    bool HasText() const;
    const std::string& SizeText() const { return m_strSize; }
    // Keeps the first three digits.
    void SetSize(const std::string& size);
    // The size used: the typed number, 6 at least.
    int FontSize() const;

    const std::vector<const CFontListEntry*>& Fonts() const { return m_Fonts; }
    int FontIndex() const { return m_nFont; }
    const std::string& Face() const { return m_strFace; }
    // A face from the list; its script is the application's set `appCharSet` when it offers it.
    // False for an index off the list.
    bool SelectFont(int index, std::uint8_t appCharSet);
    const std::vector<std::string>& Styles() const { return m_Styles; }
    int StyleIndex() const { return m_nStyle; }
    bool SelectStyle(int index);
    int Weight() const { return m_nWeight; }
    int Italic() const { return m_nItalic; }
    const std::vector<std::pair<std::string, std::uint8_t>>& Scripts() const { return m_Scripts; }
    int ScriptIndex() const { return m_nScript; }
    std::uint8_t CharSet() const { return m_nCharSet; }
    bool SelectScript(int index);

private:
    void FillStyles();
    void FillScripts();
    // Picks the script the face names for `charSet`, else for the Western code page.
    void PickScript(std::uint8_t appCharSet);
    const CFontListEntry* FontEntry() const;

    const InstalledFontList& m_FontList;
    StyleFinder m_FindStyles;

    std::string m_strText = kEnterTextHere;
    std::string m_strSize = "40";
    std::vector<const CFontListEntry*> m_Fonts;
    int m_nFont = -1;
    std::string m_strFace;
    std::vector<std::string> m_Styles;
    int m_nStyle = -1;
    int m_nWeight = 400;
    int m_nItalic = 0;
    // The style the face offered first (kept from the last face that gave one).
    int m_nFirstWeight = 400;
    int m_nFirstItalic = 0;
    std::vector<std::pair<std::string, std::uint8_t>> m_Scripts;
    int m_nScript = -1;
    std::uint8_t m_nCharSet = 0;
};

}  // namespace glim::editor
