#pragma once
// ASCII-only character helpers, for names and keys that are ASCII whatever
// code page the rest of the text is in.

#include <cstddef>
#include <string_view>

namespace glim::platform {

// Lower-cases ASCII letters; other bytes stay.
constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// True when a and b differ at most in the case of ASCII letters.
inline bool EqualNoCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

}  // namespace glim::platform
