#pragma once
// Decoding picture files (JPEG, PNG, GIF, BMP, TIFF, PCX) into 32-bit pictures. The kind
// is taken from the file's first bytes, not from its name. Every size, count
// and offset read from a file is checked against the file: a damaged or
// hostile file is refused with a message, never read past its end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/image/bitmap32.h"

namespace glim {

struct ImageLimits {
    // Largest picture accepted, in pixels per side and in total (as the Targa reader).
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 64ll * 1024 * 1024;
    // Larger files are not read at all.
    static constexpr long long kMaxFileBytes = 512ll * 1024 * 1024;
    static bool Fits(long long width, long long height) {
        return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
    }
};

enum class ImageKind { Unknown, Bmp, Jpeg, Png, Gif, Tiff, Pcx };

// The kind the first bytes of a file announce.
ImageKind SniffImageKind(const std::uint8_t* data, std::size_t size);

// Reads the file and decodes it by its kind into out (pixel order 0x00RRGGBB,
// top row first; transparent pixels of a GIF become white). False with *error
// set, and out left empty, when the file cannot be read or decoded.
bool DecodeImageFile(const std::string& path, Bitmap32& out, std::string* error = nullptr);
// The error of a decode that ran out of memory (the file itself may be sound).
inline constexpr const char* kImageOutOfMemory = "not enough memory for the image";

// What a picture holds beyond its colours, for the bitmap objects of a movie.
struct PictureAlpha {
    // The file's pixels: 32 colour with an alpha channel (or a transparent colour), 24 colour,
    // 8 or fewer a palette picture.
    int bitCount = 24;
    // Width x height opacities, top row first (0 transparent, 255 opaque): from the alpha channel,
    // the transparent colour or the transparent palette entry; 255 everywhere without them.
    std::vector<std::uint8_t> alpha;
    // Palette pictures: the colours (0x00RRGGBB), one index per pixel (top row first) and the
    // entry declared transparent (-1 none).
    std::vector<std::uint32_t> palette;
    std::vector<std::uint8_t> indices;
    int transparentIndex = -1;
    bool HasAlphaChannel() const { return bitCount == 32; }
    bool IsPalette() const { return !palette.empty(); }
};

// Decodes as DecodeImageFile does, but keeps the transparency: a transparent pixel keeps its own
// colour in out (it is not laid over white) and detail gives the alpha plane and, for palette
// pictures, the palette and indices.
bool DecodePictureFile(const std::string& path, Bitmap32& out, PictureAlpha& detail, std::string* error = nullptr);

// The decoders of the kinds held in memory (PNG is read from its file by
// ReadPng and ReadPngPicture). With detail they keep the transparency as DecodePictureFile does.
bool DecodeBmp(const std::uint8_t* data, std::size_t size, Bitmap32& out, std::string* error = nullptr,
               PictureAlpha* detail = nullptr);
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, Bitmap32& out, std::string* error = nullptr);
bool DecodeGif(const std::uint8_t* data, std::size_t size, Bitmap32& out, std::string* error = nullptr,
               PictureAlpha* detail = nullptr);
// TIFF: the first page of the file.
bool DecodeTiff(const std::uint8_t* data, std::size_t size, Bitmap32& out, std::string* error = nullptr,
                PictureAlpha* detail = nullptr);
bool DecodePcx(const std::uint8_t* data, std::size_t size, Bitmap32& out, std::string* error = nullptr,
               PictureAlpha* detail = nullptr);

}  // namespace glim
