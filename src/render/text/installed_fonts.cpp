#include "render/text/installed_fonts.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <utility>

#include "base/files/folders.h"
#include "render/text/font_cache.h"
#include "render/text/font_library.h"

namespace glim {

namespace {

// The position found here also indexes m_Supported, which has one flag for each row of
// kFontCharsets. Code 204, for example, gives 7, the Cyrillic row. A code of no row gives -1,
// which callers must test before they index with it.
int IndexOfCode(std::uint8_t code) {
    for (size_t i = 0; i < kFontCharsets.size(); ++i)
        if (kFontCharsets[i].code == code) return static_cast<int>(i);
    return -1;
}

// Compares byte by byte and returns -1, 0 or 1. When one name begins the other, the shorter comes
// first: "Arial" against "arial black" gives -1. The casts to unsigned char are needed because
// tolower is undefined for negative values, which bytes above 127 can be in a plain char.
int CompareNoCase(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const int x = std::tolower(static_cast<unsigned char>(a[i]));
        const int y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// The language whose coverage stands for each character set; none for the sets no language
// names (symbol fonts are told by their own flag, OEM is never reported).
const char* LanguageOf(std::uint8_t charset) {
    switch (charset) {
        case 0:
            return "en";
        case 186:
            return "lt";
        case 238:
            return "pl";
        case 161:
            return "el";
        case 162:
            return "tr";
        case 204:
            return "ru";
        case 163:
            return "vi";
        case 129:
            return "ko";
        case 130:
            return "ko";
        case 136:
            return "zh-tw";
        case 134:
            return "zh-cn";
        case 128:
            return "ja";
        case 177:
            return "he";
        case 178:
            return "ar";
        case 222:
            return "th";
        default:
            return nullptr;
    }
}

}  // namespace

CFontListEntry::CFontListEntry(const std::string& name, std::uint8_t charset)
    : m_strName(name), m_strDisplayName(name) {
    SetCharset(charset);
}

CFontListEntry CFontListEntry::Clone() const {
    CFontListEntry copy;
    copy.m_strName = m_strName;
    copy.m_strDisplayName = m_strDisplayName;
    copy.m_Supported = m_Supported;
    return copy;
}

void CFontListEntry::SetCharset(std::uint8_t code) {
    const int i = IndexOfCode(code);
    // Code 1 has a row of its own, so the fallback index is never negative and the cast stays in
    // range. Code 77, which has no row, sets flag 17, "Other".
    m_Supported[static_cast<size_t>(i < 0 ? IndexOfCode(1) : i)] = true;
}

int CFontListEntry::GetCharsetCount() const {
    return static_cast<int>(std::count(m_Supported.begin(), m_Supported.end(), true));
}

bool CFontListEntry::GetCharset(int n, std::uint8_t* code, std::string& name) const {
    if (n < 0) return false;
    for (size_t i = 0; i < kFontCharsets.size(); ++i) {
        if (!m_Supported[i]) continue;
        // Only supported rows count n down. With Western (row 0) and Cyrillic (row 7) supported, n
        // = 1 becomes 0 at row 0 and matches at row 7. The caller may pass null for code, but name
        // is always written on success.
        if (n-- == 0) {
            if (code) *code = kFontCharsets[i].code;
            name = kFontCharsets[i].name;
            return true;
        }
    }
    return false;
}

int CFontListEntry::GetCharsetIndex(std::uint8_t code) const {
    const int at = IndexOfCode(code);
    if (at < 0 || !m_Supported[static_cast<size_t>(at)]) return -1;
    // The inverse of GetCharset: the supported flags ahead of the row are the entry's earlier
    // sets. With Western and Cyrillic supported, code 204 is at row 7 with one flag set before it,
    // so the answer is 1.
    return static_cast<int>(std::count(m_Supported.begin(), m_Supported.begin() + at, true));
}

// Entries stand in the order in which their names first appear in the records, and a later record
// of the same name only adds its set. m_SortedFontList is not touched, so BuildSorted has to run
// again after a new Build.
void InstalledFontList::Build(const std::vector<FoundFont>& found) {
    m_FontList.clear();
    m_FixedFontList.clear();
    auto add = [](std::vector<CFontListEntry>& list, const FoundFont& f) {
        auto same =
            std::find_if(list.begin(), list.end(), [&](const CFontListEntry& e) { return e.m_strName == f.face; });
        if (same != list.end())
            same->SetCharset(f.charset);
        else
            list.emplace_back(f.face, f.charset);
    };
    for (const FoundFont& f : found) {
        if (!f.trueType) continue;
        add(m_FontList, f);
        // Only the Western record of a face is taken, so an entry of the fixed-pitch list shows
        // Western alone, even when the entry of the same name in m_FontList shows more sets.
        if (f.fixedPitch && f.charset == 0) add(m_FixedFontList, f);
    }
}

void InstalledFontList::Exclude(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() > 255) line.resize(255);
        // getline removes the line feed only. Without this step a file with Windows line ends
        // would leave a carriage return on each name, and no face would match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        for (auto* list : {&m_FontList, &m_FixedFontList}) {
            auto found =
                std::find_if(list->begin(), list->end(), [&](const CFontListEntry& e) { return e.m_strName == line; });
            if (found != list->end()) list->erase(found);
        }
    }
}

void InstalledFontList::BuildSorted() {
    m_SortedFontList.clear();
    for (const CFontListEntry& e : m_FontList) m_SortedFontList.push_back(e.Clone());
    std::stable_sort(
        m_SortedFontList.begin(), m_SortedFontList.end(),
        [](const CFontListEntry& a, const CFontListEntry& b) { return CompareNoCase(a.m_strName, b.m_strName) < 0; });
}

// The result points into m_FontList, so a later Build or Exclude can invalidate it.
const CFontListEntry* InstalledFontList::Find(const std::string& face) const {
    for (const CFontListEntry& e : m_FontList)
        if (e.m_strName == face) return &e;
    return nullptr;
}

std::string InstalledFontList::GetFontNameForCharSet(const std::string& face, std::uint8_t charset) const {
    const CFontListEntry* e = Find(face);
    const int at = IndexOfCode(charset);
    // Unlike SetCharset, a code of no set is not taken as "Other" here: it gives "" even for an
    // installed face.
    if (!e || at < 0 || e->GetCharsetIndex(charset) < 0) return {};
    return kFontCharsets[static_cast<size_t>(at)].name;
}

std::string InstalledFontList::GetFontNameForCodePage(const std::string& face, int codePage) const {
    static constexpr std::pair<int, std::uint8_t> kPages[] = {{1252, 0},   {1250, 238}, {1251, 204}, {1253, 161},
                                                              {1254, 162}, {1255, 177}, {1256, 178}, {1257, 186},
                                                              {932, 128},  {936, 134},  {949, 129},  {950, 136}};
    for (const auto& [page, charset] : kPages)
        if (page == codePage) return GetFontNameForCharSet(face, charset);
    return {};
}

std::vector<FoundFont> FindInstalledFonts() {
    std::vector<FoundFont> out;
    FcConfig* config = ProgramFontConfig();
    if (!config) return out;
    const FontLibrary& fc = *FontFunctions();
    // The empty pattern matches every font. The object set below it decides which properties the
    // listed fonts carry, so a property read in the loop must also be named there.
    FcPattern* pattern = fc.FcPatternCreate();
    FcObjectSet* objects =
        fc.FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_SPACING, FC_LANG, FC_OUTLINE, FC_SYMBOL, nullptr);
    FcFontSet* set = fc.FcFontList(config, pattern, objects);
    struct Face {
        std::string name;
        FcLangSet* langs;
        bool fixed;
        bool symbol;
    };
    std::vector<Face> faces;
    if (set) {
        for (int i = 0; i < set->nfont; ++i) {
            FcPattern* font = set->fonts[i];
            FcChar8* family = nullptr;
            FcChar8* format = nullptr;
            FcBool outline = FcFalse;
            if (fc.FcPatternGetString(font, FC_FAMILY, 0, &family) != FcResultMatch || !family) continue;
            if (fc.FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch || !format) continue;
            if (fc.FcPatternGetBool(font, FC_OUTLINE, 0, &outline) != FcResultMatch || !outline) continue;
            if (std::string(reinterpret_cast<const char*>(format)) != "TrueType") continue;
            // The calls that read a property write only on a match. A font that states no spacing
            // therefore stays proportional, one without languages keeps a null set, and one
            // without the symbol flag counts as no symbol font.
            int spacing = FC_PROPORTIONAL;
            fc.FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
            FcLangSet* langs = nullptr;
            fc.FcPatternGetLangSet(font, FC_LANG, 0, &langs);
            FcBool symbol = FcFalse;
            fc.FcPatternGetBool(font, FC_SYMBOL, 0, &symbol);
            // The language set read above belongs to the font's pattern, so the face takes its own
            // copy, which has to be destroyed before the function returns.
            faces.push_back({reinterpret_cast<const char*>(family), langs ? fc.FcLangSetCopy(langs) : nullptr,
                             spacing == FC_MONO || spacing == FC_CHARCELL, symbol != FcFalse});
        }
    }
    // With the character sets in the outer loop, the records come out grouped by set in search
    // order, and Build keeps that order for its entries. A name may occur several times for one
    // set when its fonts differ in other properties; Build merges these.
    for (std::uint8_t charset : kFontCharsetSearchOrder) {
        for (const Face& f : faces) {
            bool supported = false;
            if (const char* lang = LanguageOf(charset))
                supported =
                    f.langs && fc.FcLangSetHasLang(f.langs, reinterpret_cast<const FcChar8*>(lang)) == FcLangEqual;
            else if (charset == 2)
                supported = f.symbol;
            // Codes 255 and 1 have no language and are not the symbol code, so they add nothing in
            // this loop.
            if (supported) out.push_back({f.name, charset, true, f.fixed});
        }
    }
    // A face that covers none of the sets is listed under "Other".
    for (const Face& f : faces)
        if (std::none_of(out.begin(), out.end(), [&](const FoundFont& x) { return x.face == f.name; }))
            out.push_back({f.name, 1, true, f.fixed});
    for (Face& f : faces)
        if (f.langs) fc.FcLangSetDestroy(f.langs);
    if (set) fc.FcFontSetDestroy(set);
    fc.FcObjectSetDestroy(objects);
    fc.FcPatternDestroy(pattern);
    return out;
}

std::string InstalledFaceFor(const std::string& face) {
    FcConfig* config = ProgramFontConfig();
    if (!config) return {};
    const FontLibrary& fc = *FontFunctions();
    FcPattern* pattern = fc.FcPatternCreate();
    fc.FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    fc.FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // The configuration's aliases rank the metric-compatible families before generic fallbacks.
    fc.FcConfigSubstitute(config, pattern, FcMatchPattern);
    // fontconfig expects both substitutions on a pattern before it is matched: the configuration's
    // rules first, then defaults for what is still unset.
    fc.FcDefaultSubstitute(pattern);
    std::string found;
    FcResult result = FcResultNoMatch;
    // The matched pattern is the caller's to destroy, and the family string lives inside it. The
    // name must therefore be copied into found before the pattern goes.
    if (FcPattern* match = fc.FcFontMatch(config, pattern, &result)) {
        FcChar8* family = nullptr;
        if (fc.FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
            found = reinterpret_cast<const char*>(family);
        fc.FcPatternDestroy(match);
    }
    fc.FcPatternDestroy(pattern);
    return found;
}

std::string StandInFaceFor(const std::string& face) {
    const std::string drawnWith = InstalledFaceFor(face);
    if (drawnWith.empty() || drawnWith == face) return {};
    // What a name no configuration knows is drawn with: the general fallback, no stand-in.
    static const std::string fallback = InstalledFaceFor("glimmerstride-unknown-face");
    // The fallback is looked up once, on the first call that gets this far, and kept. If unknown
    // names are drawn with "DejaVu Sans", a face that also ends at "DejaVu Sans" gives "".
    return drawnWith == fallback ? std::string() : drawnWith;
}

std::vector<std::uint32_t> FontStylesOf(const std::string& face) {
    std::vector<std::uint32_t> styles;
    FcConfig* config = ProgramFontConfig();
    if (!config) return styles;
    const FontLibrary& fc = *FontFunctions();
    FcPattern* pattern = fc.FcPatternCreate();
    fc.FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    FcObjectSet* objects = fc.FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_STYLE, nullptr);
    FcFontSet* set = fc.FcFontList(config, pattern, objects);
    const auto add = [&styles](std::uint32_t v) {
        if (std::find(styles.begin(), styles.end(), v) == styles.end()) styles.push_back(v);
    };
    const bool installed = set && set->nfont > 0;
    for (int i = 0; set && i < set->nfont; ++i) {
        FcPattern* font = set->fonts[i];
        FcChar8* style = nullptr;
        if (fc.FcPatternGetString(font, FC_STYLE, 0, &style) != FcResultMatch || !style) continue;
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        fc.FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
        fc.FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        // The weight is converted from fontconfig's scale to the OpenType one, and any slant other
        // than roman, oblique included, sets the italic flag. A bold italic font gives 700 |
        // 0x10000000, that is 0x100002BC.
        add(static_cast<std::uint32_t>(fc.FcWeightToOpenType(weight)) | (slant != FC_SLANT_ROMAN ? kItalicStyle : 0));
    }
    // installed was taken from the font count, so a face whose fonts carry no style name still
    // gets these four. add drops repeats: a face listed only as 400 ends with 400, 700 and the two
    // italic values.
    if (installed)
        for (std::uint32_t v : {400u, 700u, 400u | kItalicStyle, 700u | kItalicStyle}) add(v);
    if (set) fc.FcFontSetDestroy(set);
    fc.FcObjectSetDestroy(objects);
    fc.FcPatternDestroy(pattern);
    return styles;
}

const char* FontStyleName(std::uint32_t style) {
    const bool italic = (style & kItalicStyle) != 0;
    // The flag is masked off before the weight is compared, otherwise every italic style would
    // count as bold. Weights fold into two names: 500 is "Regular", while 600 with the flag is
    // "Bold Italic".
    const bool bold = (style & ~kItalicStyle) >= 600;
    return bold ? (italic ? "Bold Italic" : "Bold") : (italic ? "Italic" : "Regular");
}

const InstalledFontList& InstalledFonts() {
    // The first call pays for the whole font scan, and later calls return the same list. If no
    // configuration could be read then, the list stays empty for the rest of the process.
    static const InstalledFontList list = [] {
        InstalledFontList l;
        l.Build(FindInstalledFonts());
        l.Exclude(platform::ProgramDataFolder() / "Bin" / "excludefonts.txt");
        l.BuildSorted();
        return l;
    }();
    return list;
}

}  // namespace glim
