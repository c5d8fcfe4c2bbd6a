// Writes the code-point lists that text fields embed: "ansicodepoints.txt"
// (the printable characters of Windows-1252), "jpncodepoints.txt" (the
// characters of the Japanese code page 932) and "jpnpunccodes.txt" (the CJK
// and full-width punctuation that code page 932 holds). Each file is the
// number of code points on its first line, then one UTF-16 unit per line, in
// decimal. Run by the build: gen_codepoints <output folder>.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "base/text/codepage.h"

namespace {

using namespace glim::platform;

// The one UTF-16 unit that the bytes stand for in the code page; 0 for none.
unsigned UnitOf(int codePage, const std::string& bytes) {
    const auto utf8 = ToUtf8(bytes, codePage);
    if (!utf8) return 0;
    std::size_t length = 0;
    const char32_t c = DecodeUtf8(*utf8, length);
    return length == utf8->size() && c <= 0xFFFF ? static_cast<unsigned>(c) : 0;
}

bool Write(const std::filesystem::path& folder, const char* name, const std::vector<unsigned>& units) {
    const std::filesystem::path target = folder / name;
    const std::filesystem::path temp = folder / (std::string(name) + ".tmp");
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << units.size() << '\n';
        for (unsigned u : units) out << u << '\n';
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    return !ec;
}

// In first-seen order, each unit once; controls, the replacement character
// and the private-use area (the user-defined characters of code page 932,
// which no face draws) are left out.
void AddUnit(std::vector<unsigned>& units, std::set<unsigned>& seen, unsigned u) {
    if (u < 0x20 || (u >= 0x7F && u < 0xA0) || (u >= 0xE000 && u <= 0xF8FF) || u == 0xFFFD) return;
    if (!seen.insert(u).second) return;
    units.push_back(u);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_codepoints <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!UnitOf(CP_1252, "\x80") || !UnitOf(CP_932, "\x82\xA0")) {
        std::fprintf(stderr, "gen_codepoints: the conversions of code pages 1252 and 932 are missing\n");
        return 1;
    }

    std::vector<unsigned> ansiUnits, jpnUnits, puncUnits;
    std::set<unsigned> seen;
    for (int b = 0x20; b <= 0xFF; ++b) AddUnit(ansiUnits, seen, UnitOf(CP_1252, std::string(1, static_cast<char>(b))));

    seen.clear();
    for (int b = 0x20; b <= 0xDF; ++b) {
        if (b > 0x7E && b < 0xA1) continue;
        AddUnit(jpnUnits, seen, UnitOf(CP_932, std::string(1, static_cast<char>(b))));
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            AddUnit(jpnUnits, seen, UnitOf(CP_932, std::string{static_cast<char>(lead), static_cast<char>(trail)}));
        }
    }

    // The CJK symbols and punctuation block, then the full-width forms of the
    // ASCII punctuation and the half-width ideographic punctuation.
    seen.clear();
    const unsigned ranges[][2] = {
        {0x3000, 0x303F}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}};
    for (const auto& r : ranges)
        for (unsigned u = r[0]; u <= r[1]; ++u)
            if (FromUtf8(CodePointToUtf8(u), CP_932)) AddUnit(puncUnits, seen, u);

    if (!Write(folder, "ansicodepoints.txt", ansiUnits) || !Write(folder, "jpncodepoints.txt", jpnUnits) ||
        !Write(folder, "jpnpunccodes.txt", puncUnits)) {
        std::fprintf(stderr, "gen_codepoints: cannot write into %s\n", folder.string().c_str());
        return 1;
    }
    return 0;
}
