#pragma once
// Decoding the bitmap data of SWF files into 32-bit pictures: JPEG data (with
// the movie's shared JPEG tables for DefineBits) through libjpeg, the
// zlib-compressed alpha of DefineBitsJPEG3, and the zlib-compressed
// colour-mapped, 15-bit and 32-bit pixels of DefineBitsLossless and
// DefineBitsLossless2. Every size the data gives is checked before anything
// is allocated, and no decoder reads past the data it is given.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/swf/import/swf_records.h"

namespace glim::swf::import {

// Pixels 0xAARRGGBB (alpha in the high byte, 0xFF opaque), top row first.
// Colours are as the file stores them: those of DefineBitsLossless2 and
// DefineBitsJPEG3 are multiplied by their alpha.
struct SwfPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// Largest picture accepted.
inline constexpr int kMaxBitmapSide = 16384;
inline constexpr long long kMaxBitmapPixels = 64ll * 1024 * 1024;

inline constexpr const char* kJpegDataErrorMessage = "Unable to read JPEG data";
inline constexpr const char* kZlibBitmapErrorMessage = "Zlib data error";
inline constexpr const char* kZlibColorTableErrorMessage = "Zlib cmap error";

// JPEG data: a stream that may begin with the end-then-start marker pair of
// old files, and may hold a stream of tables before the image; `tables`
// (the JPEGTables of the movie, for DefineBits) are read first when given.
// Memory that runs out for the pixels is thrown on (std::bad_alloc), not
// reported as damaged data.
bool DecodeSwfJpeg(std::span<const uint8_t> tables, std::span<const uint8_t> jpeg, SwfPicture& out, std::string& error);

// Puts the zlib-compressed alpha plane of DefineBitsJPEG3 (one byte per pixel)
// into the picture. Empty data leaves it opaque; data that ends early leaves
// the rest opaque.
bool ApplySwfJpegAlpha(std::span<const uint8_t> alpha, SwfPicture& picture, std::string& error);

// A DefineBits, DefineBitsJPEG2 or DefineBitsJPEG3 tag; tables are the
// movie's JPEGTables (used by DefineBits only).
bool DecodeSwfJpegBitmap(const DefineBitsJpegTag& tag, std::span<const uint8_t> tables, SwfPicture& out,
                         std::string& error);

// A DefineBitsLossless or DefineBitsLossless2 tag. Rows are stored padded to
// 32 bits; the picture has the tag's own width.
bool DecodeSwfLossless(const DefineBitsLosslessTag& tag, SwfPicture& out, std::string& error);

}  // namespace glim::swf::import
