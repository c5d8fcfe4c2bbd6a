#pragma once
// ASCII-only character helpers, for names, keys and escapes that are ASCII
// whatever code page the rest of the text is in.

#include <cstddef>
#include <optional>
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

// The character a backslash and c stand for in a C-style string (\n \t \v \b
// \r \f \a \\ \? \' \"), or nothing when c begins no one-character escape.
constexpr std::optional<char> SimpleEscape(char c) {
    switch (c) {
        case 'n':
            return '\n';
        case 't':
            return '\t';
        case 'v':
            return '\v';
        case 'b':
            return '\b';
        case 'r':
            return '\r';
        case 'f':
            return '\f';
        case 'a':
            return '\a';
        case '\\':
        case '?':
        case '\'':
        case '"':
            return c;
        default:
            return std::nullopt;
    }
}

}  // namespace glim::platform
