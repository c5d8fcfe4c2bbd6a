/*
 * Reads lists of decimal UTF-16 units and appends them as text in the active code page. NumberOf
 * checks one line at a time, and ReadCodePointFile uses it for the leading count as well as the
 * entries.
 */
#include "kinds/text/code_points.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>

#include "base/files/folders.h"
#include "base/text/codepage.h"

namespace glim {

namespace {

constexpr int kMaxCodePoints = 25000;
constexpr std::size_t kMaxLine = 20;

// The whole line must be the number: "65 " or "+65" is refused, while a carriage return at the end
// is dropped first.
std::optional<long> NumberOf(std::string line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.size() > kMaxLine) return std::nullopt;
    long value = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (ec != std::errc{} || end != line.data() + line.size()) return std::nullopt;
    return value;
}

}  // namespace

std::filesystem::path CodePointFolder() { return platform::ProgramDataFolder() / "Bin"; }

bool ReadCodePointFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    // An empty file still counts as read and adds nothing.
    if (!std::getline(in, line)) return true;
    // An unreadable or negative count becomes 0, so no entries are taken.
    const long count = std::clamp<long>(NumberOf(line).value_or(0), 0, kMaxCodePoints);
    const int codePage = platform::ActiveCodePage();
    // Skipped lines use up the count too: a count of 3 with one bad line among the next three adds
    // two characters.
    for (long taken = 0; taken < count && std::getline(in, line); ++taken) {
        const std::optional<long> unit = NumberOf(line);
        if (!unit || *unit <= 0 || *unit > 0xFFFF || (*unit >= 0xD800 && *unit <= 0xDFFF)) continue;
        const std::string utf8 = platform::CodePointToUtf8(static_cast<char32_t>(*unit));
        if (codePage == platform::CP_UTF8) {
            out += utf8;
        } else if (const auto bytes = platform::FromUtf8(utf8, codePage)) {
            out += *bytes;
        }
    }
    return true;
}

}  // namespace glim
