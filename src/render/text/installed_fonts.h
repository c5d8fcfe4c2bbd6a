#pragma once
// The TrueType fonts installed on the machine, each with the character sets it supports, as the
// font choices of the text, effect and font-parameter rows list them. Built once from the
// system's font configuration; a file of face names can leave fonts out.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace glim {

struct FontCharset {
    const char* name;
    std::uint8_t code;
};

// The character sets in the order an entry lists them.
inline constexpr std::array<FontCharset, 18> kFontCharsets = {{
    {"Western", 0},
    {"Baltic", 186},
    {"Central European", 238},
    {"Greek", 161},
    {"Turkish", 162},
    {"Symbol", 2},
    {"Taiwanese", 129},
    {"Cyrillic", 204},
    {"Chinese Simplified", 134},
    {"Chinese", 136},
    {"Japanese", 128},
    {"Hebrew", 177},
    {"Arabic", 178},
    {"Korean", 130},
    {"Thai", 222},
    {"Vietnamese", 163},
    {"OEM/DOS", 255},
    {"Other", 1},
}};

// The order in which the character sets are asked for when the list is built.
inline constexpr std::array<std::uint8_t, 18> kFontCharsetSearchOrder = {186, 0,   238, 161, 162, 204, 163, 2,   129,
                                                                         136, 134, 128, 177, 178, 130, 222, 255, 1};

class CFontListEntry {
public:
    CFontListEntry() = default;
    CFontListEntry(const std::string& name, std::uint8_t charset);

    CFontListEntry Clone() const;
    // Marks the set of that code as supported; a code of no set marks "Other".
    void SetCharset(std::uint8_t code);
    int GetCharsetCount() const;
    // The n-th supported set (from 0, in table order): its code and name; false (nothing written)
    // for an n outside the supported sets.
    bool GetCharset(int n, std::uint8_t* code, std::string& name) const;
    // The place of that code among the supported sets; -1 when it is not supported or no set has it.
    int GetCharsetIndex(std::uint8_t code) const;
    const std::string& GetName() const { return m_strName; }

    std::string m_strName;
    std::string m_strDisplayName;
    int m_nReserved = 0;

private:
    std::array<bool, kFontCharsets.size()> m_Supported{};
};

// One face the system reports for one character set.
struct FoundFont {
    std::string face;
    std::uint8_t charset = 0;
    bool trueType = true;
    bool fixedPitch = false;
};

class InstalledFontList {
public:
    // The faces the system reports, in the order of kFontCharsetSearchOrder (a face once per set
    // it supports); TrueType faces only. The fixed-pitch list takes the Western fixed-pitch faces.
    void Build(const std::vector<FoundFont>& found);
    // Leaves out the faces named in the file, one a line (the first entry of each list with
    // exactly that name); a file that cannot be read leaves the lists as they are.
    void Exclude(const std::filesystem::path& file);
    // The sorted copy: by name, case ignored, names equal but for case in their order.
    void BuildSorted();

    // The name of the character set `charset` when the face named exactly `face` supports it;
    // "" when it does not or no such face is installed.
    std::string GetFontNameForCharSet(const std::string& face, std::uint8_t charset) const;
    // The same for the character set of a Windows code page (1252 Western, 1251 Cyrillic, ...);
    // "" for a code page of no set.
    std::string GetFontNameForCodePage(const std::string& face, int codePage) const;
    // The entry named exactly `face`; null when none.
    const CFontListEntry* Find(const std::string& face) const;

    const std::vector<CFontListEntry>& Fonts() const { return m_FontList; }
    const std::vector<CFontListEntry>& Sorted() const { return m_SortedFontList; }
    const std::vector<CFontListEntry>& Fixed() const { return m_FixedFontList; }

private:
    std::vector<CFontListEntry> m_FontList;
    std::vector<CFontListEntry> m_SortedFontList;
    std::vector<CFontListEntry> m_FixedFontList;
};

// The installed scalable fonts as the system's font configuration reports them, a face once for
// each character set its languages cover.
std::vector<FoundFont> FindInstalledFonts();

// The styles the installed face offers, each its weight with kItalicStyle set for italic: those
// the system lists with a style name, then regular, bold, italic and bold italic, which are made
// up from any installed face. Empty for a face that is not installed.
inline constexpr std::uint32_t kItalicStyle = 0x10000000;
std::vector<std::uint32_t> FontStylesOf(const std::string& face);
// The style a value names: "Regular", "Italic", "Bold" or "Bold Italic".
const char* FontStyleName(std::uint32_t style);

// The installed family the system's font configuration draws a face with: the face itself when it
// is installed, else its metric-compatible alias ("Arial" gives "Liberation Sans"), else the
// configuration's choice for it. "" when the configuration cannot be read.
std::string InstalledFaceFor(const std::string& face);
// The installed family that stands in for a face that is not installed: its alias in the font
// configuration ("Arial" gives "Liberation Sans"). "" for an installed face, for a face the
// configuration serves only with the family it gives any unknown name, and when it cannot be read.
std::string StandInFaceFor(const std::string& face);

// The installed-font list of the machine: built once for the process, with the faces named in
// "excludefonts.txt" of the program's Bin folder left out.
const InstalledFontList& InstalledFonts();

}  // namespace glim
