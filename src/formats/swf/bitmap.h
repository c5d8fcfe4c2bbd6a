#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/swf/swf_writer.h"

// Bitmap characters of a SWF file: lossless ones (zlib-compressed, colour-mapped or 32-bit with
// alpha), JPEG ones (DefineBitsJPEG2, DefineBitsJPEG3 with its alpha plane, DefineBits with
// JPEGTables), and the shape through which a bitmap is placed.
namespace glim::swf {

// A picture in memory as the encoders take it: width x height colours 0x00RRGGBB (the top byte is
// not read), top row first; alpha, when not empty, holds width x height opacities (0 transparent,
// 255 opaque) in the same order. Colours are not premultiplied: the encoders premultiply where
// the tag wants it.
struct PictureView {
    int width = 0;
    int height = 0;
    std::span<const uint32_t> pixels;
    std::span<const uint8_t> alpha;
};

// The payload of a colour-mapped lossless bitmap before compression: the colour table (red, green,
// blue, and alpha when transparent) followed by the index rows, each padded with zeros to a
// multiple of 4 bytes.
struct ColorMappedBitmap {
    int width = 0;
    int height = 0;
    int colorCount = 0;        // entries in the table, 1 to 256
    bool transparent = false;  // 4-byte entries, written as DefineBitsLossless2
    std::vector<uint8_t> data;
};

// The colour-mapped payload of a palette picture: palette colours 0x00RRGGBB, one index per pixel
// (top row first); the entry transparentIndex (-1: none) becomes 0, 0, 0, 0 and every other entry
// opaque. At most 256 entries are used.
ColorMappedBitmap MakeColorMappedBitmap(int width, int height, std::span<const uint32_t> palette,
                                        std::span<const uint8_t> indices, int transparentIndex);

// The colour byte c premultiplied by alpha a as the bitmap tags want it: c x a / 255, truncated.
uint8_t PremultiplyChannel(uint8_t c, uint8_t a);

// DefineBitsLossless (20), or DefineBitsLossless2 (36) when transparent, format 3.
void WriteBitsLosslessIndexed(SwfWriterBase& w, uint16_t id, const ColorMappedBitmap& bitmap);
// DefineBitsLossless2 (36), format 5: alpha and the colour premultiplied by it, for each pixel
// (opaque without an alpha plane).
void WriteBitsLossless(SwfWriterBase& w, uint16_t id, const PictureView& picture);

// DefineBitsJPEG2 (21): a tables-only JPEG stream, then the whole baseline JPEG of the picture.
// name is the bitmap's name for messages; quality 0 to 100.
void WriteJpegBits(SwfWriterBase& w, uint16_t id, const PictureView& picture, const std::string& name, int quality);
// DefineBitsJPEG3 (35): the JPEG data as DefineBitsJPEG2 has it, of the colours premultiplied by
// their alpha (players expect them so), then the zlib-compressed alpha plane.
void WriteDefineBitsJpeg3(SwfWriterBase& w, uint16_t id, const PictureView& picture, const std::string& name,
                          int quality);
// JPEGTables (8): the quantization and Huffman tables that every DefineBits of the file shares.
// One per file, written at the quality its DefineBits tags use.
void WriteJpegTables(SwfWriterBase& w, int quality);
// DefineBits (6): the picture's JPEG stream without tables, at the quality of the file's JPEGTables.
void WriteDefineBits(SwfWriterBase& w, uint16_t id, const PictureView& picture, const std::string& name, int quality);

// DefineShape (2) of the rectangle left..right x top..bottom (pixels) filled with the clipped
// bitmap character at 1:1, with no outline; ox and oy (twips) are subtracted from every position.
void WriteBitmapShape(SwfWriterBase& w, uint16_t shapeId, uint16_t bitmapId, int left, int right, int top, int bottom,
                      int ox, int oy);

}  // namespace glim::swf
