/*
 * Turns UTF-8 text into the bytes of an SWF string: UTF-8 from version 6 on, Windows-1252 below
 * that. EncodeSwfString takes the input one code point at a time, and a byte that starts no valid
 * sequence is read as a Windows-1252 character instead of stopping the run. The result ends before
 * the first NUL byte and carries no terminator.
 */
#include "swf/strings.h"

#include <array>
#include <cstdint>

namespace glim::swf {

namespace {

// Unicode code points of the Windows-1252 bytes 0x80..0x9F (0 where undefined).
constexpr std::array<uint16_t, 32> kCp1252High = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

uint32_t Cp1252ToCodePoint(uint8_t b)
{
    // Bytes with no character in the table, such as 0x81, keep their own value as the code point.
    if (b >= 0x80 && b <= 0x9F && kCp1252High[b - 0x80] != 0)
        return kCp1252High[b - 0x80];
    return b;
}

int CodePointToCp1252(uint32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // U+20AC matches at index 0 and gives 0x80, U+2122 at index 25 and gives 0x99. The zero
    // entries match nothing, since code point 0 has returned above.
    for (size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == cp)
            return static_cast<int>(0x80 + i);
    return '?';
}

// Decodes one UTF-8 sequence at s[i]; returns its length, 0 when it is not valid UTF-8.
size_t DecodeUtf8(std::string_view s, size_t i, uint32_t& cp)
{
    auto b0 = static_cast<uint8_t>(s[i]);
    size_t len;
    uint32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size())
        return 0;
    for (size_t k = 1; k < len; ++k) {
        auto b = static_cast<uint8_t>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // min refuses overlong forms: C0 80 decodes to 0, which is below 0x80. Surrogate halves are
    // refused too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string EncodeSwfString(std::string_view utf8, int version)
{
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size() && utf8[i] != '\0') {
        uint32_t cp = 0;
        size_t len = DecodeUtf8(utf8, i, cp);
        if (len == 0) {
            cp = Cp1252ToCodePoint(static_cast<uint8_t>(utf8[i]));
            // Only the one bad byte is used up, so the next byte gets its own try: E9 20 gives
            // U+00E9 and then a space.
            len = 1;
        }
        if (version >= 6)
            AppendUtf8(out, cp);
        else
            out += static_cast<char>(CodePointToCp1252(cp));
        i += len;
    }
    return out;
}

} // namespace glim::swf
