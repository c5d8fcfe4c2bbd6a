#pragma once
// The single-byte Windows code pages that rich text names for its "\'xx" bytes (Central
// European 1250, Cyrillic 1251, Western 1252), read into UTF-8, with the double-byte pages
// and UTF-8 through the general conversions of codepage.h.

#include <cstdint>
#include <string>
#include <string_view>

namespace glim::platform {

// The bytes of a text in `codePage` as UTF-8. An unknown code page reads as 1252; a byte the
// page leaves undefined becomes the C1 control of its value; a bad double-byte pair U+FFFD.
std::string AnsiBytesToUtf8(std::string_view bytes, int codePage);

// The Windows code page of a font character set (0 ANSI, 128 Shift-JIS, 238 Eastern Europe,
// 204 Cyrillic, ...); 0 for the ANSI set and for sets without one.
int CharSetCodePage(std::uint8_t charSet);

}  // namespace glim::platform
