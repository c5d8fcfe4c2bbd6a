#pragma once
// Windows bitmap files read whole, as the bitmap shapes and the image tracing load them: a file
// that cannot be opened is reported with its path, one that is no bitmap fails silently, and
// the caller may refuse 16-colour bitmaps. The file's header, colour table and pixel data are
// checked against the file before anything is decoded.

#include <cstdint>
#include <string>
#include <vector>

#include "formats/image/bitmap32.h"

namespace glim {

inline constexpr const char* kCantOpenBitmapMessage = "Can't open bitmap file -- ";
inline constexpr const char* kSixteenColourBitmapMessage = "16 color bitmaps not currently supported";

// Reads the BMP file at path into out. With palette, a picture of at most 256 colours also
// gives its colour table (0x00RRGGBB per entry). False, with out empty, when the file cannot be
// opened (the message names the path), is no bitmap, lies about its colour table or pixel data,
// or holds exactly 16 colours while refuseSixteenColours is set (with its message).
bool LoadDibFromFile(const std::string& path, Bitmap32& out, std::vector<std::uint32_t>* palette,
                     bool refuseSixteenColours);

}  // namespace glim
