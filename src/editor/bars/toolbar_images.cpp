/*
 * Turns one strip of button pictures into matching normal, hot and disabled image lists. Create
 * fixes the picture size and depth and has to succeed before AddBitmap accepts a strip. AddBitmap
 * brings the strip to a working depth, makes two recoloured copies, and cuts all three into
 * pictures at the same indexes. Transparency follows each picture's own depth, and Argb later
 * resolves it to plain pixels.
 */
#include "editor/bars/toolbar_images.h"

#include <cmath>

namespace glim::editor::bars {

namespace {

// Red goes in the lowest byte, the reverse of the byte order in a DibBitmap: red 255, green 128,
// blue 0 gives 0x000080FF.
std::uint32_t Colorref(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(blue) << 16;
}

// The strip read at `depth` bits per pixel (alpha dropped when going down to 24).
DibBitmap AtDepth(const DibBitmap& strip, int depth) {
    if (strip.bitsPerPixel == depth) return strip;
    DibBitmap out{strip.width, strip.height, depth, {}};
    const int inBytes = strip.bitsPerPixel / 8;
    const int outBytes = depth / 8;
    out.bits.assign(static_cast<std::size_t>(out.Stride()) * static_cast<std::size_t>(out.height), 0);
    for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < strip.width; ++x) {
            const std::uint8_t* from = &strip.bits[static_cast<std::size_t>(y) * strip.Stride() + x * inBytes];
            std::uint8_t* to = &out.bits[static_cast<std::size_t>(y) * out.Stride() + x * outBytes];
            to[0] = from[0];
            to[1] = from[1];
            to[2] = from[2];
            // A source without alpha becomes fully opaque.
            if (outBytes == 4) to[3] = 255;
        }
    return out;
}

// Every pixel's blue, green and red through `change`; at 24 bits pixels of the mask colour stay.
template <typename Change>
DibBitmap Recoloured(const DibBitmap& source, bool masked, std::uint32_t mask, Change change) {
    DibBitmap out = source;
    const int bytes = source.bitsPerPixel / 8;
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x) {
            std::uint8_t* p = &out.bits[static_cast<std::size_t>(y) * source.Stride() + x * bytes];
            // Leaving these pixels untouched keeps them equal to the mask colour, which Argb needs
            // in order to find them again in the hot and disabled copies.
            if (masked && Colorref(p[2], p[1], p[0]) == mask) continue;
            change(p);
        }
    return out;
}

// Picture `index` of the strip, `width` pixels wide.
DibBitmap Slice(const DibBitmap& strip, int index, int width) {
    DibBitmap out{width, strip.height, strip.bitsPerPixel, {}};
    const int bytes = strip.bitsPerPixel / 8;
    out.bits.assign(static_cast<std::size_t>(out.Stride()) * static_cast<std::size_t>(out.height), 0);
    for (int y = 0; y < strip.height; ++y) {
        // Rows are copied one at a time because the strip and the picture pad theirs differently.
        // Picture 2 at 15 pixels and 24 bits starts at byte 90 of the strip's row, and its 45
        // bytes go into a row of 48.
        const auto from = strip.bits.begin() + static_cast<std::ptrdiff_t>(y) * strip.Stride() +
                          static_cast<std::ptrdiff_t>(index) * width * bytes;
        std::copy(from, from + static_cast<std::ptrdiff_t>(width) * bytes,
                  out.bits.begin() + static_cast<std::ptrdiff_t>(y) * out.Stride());
    }
    return out;
}

}  // namespace

std::uint8_t DisabledGrey(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // The weights add up to 1, and the square root lifts dark tones most: a grey of 64 becomes
    // 127, while 0 and 255 stay as they are.
    const double luminance = 0.299 * red + 0.587 * green + 0.114 * blue;
    return static_cast<std::uint8_t>(std::pow(luminance / 255.0, 0.5) * 255.0);
}

// An exponent above 1 darkens the middle tones, so 128 becomes 97; 0 and 255 do not move.
std::uint8_t HotChannel(std::uint8_t c) { return static_cast<std::uint8_t>(std::pow(c / 255.0, 1.4) * 255.0); }

std::vector<std::uint32_t> ImageList::Argb(int index) const {
    if (index < 0 || index >= Count()) return {};
    const Image& image = images[static_cast<std::size_t>(index)];
    const DibBitmap& b = image.bitmap;
    const int bytes = b.bitsPerPixel / 8;
    std::vector<std::uint32_t> out;
    out.reserve(static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.height));
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const std::uint8_t* p = &b.bits[static_cast<std::size_t>(y) * b.Stride() + x * bytes];
            const std::uint32_t rgb =
                static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[0];
            if (bytes == 4) {
                // A fully transparent pixel becomes 0 whatever colour it stores; otherwise alpha
                // and colour are passed on unchanged, without multiplying one by the other.
                out.push_back(p[3] == 0 ? 0 : static_cast<std::uint32_t>(p[3]) << 24 | rgb);
            } else {
                const bool clear = image.masked && Colorref(p[2], p[1], p[0]) == image.maskColour;
                out.push_back(clear ? 0 : 0xFF000000u | rgb);
            }
        }
    return out;
}

bool ToolBarImages::Create(int imageWidth, int imageHeight, int, int initialCount, bool modernControls) {
    // Cleared before the size check, so after a failed Create the width is -1 and AddBitmap
    // refuses every strip.
    m_nWidth = m_nHeight = -1;
    m_nDepth = modernControls ? 32 : 24;
    for (ImageList& list : m_Lists) list = ImageList{};
    if (imageWidth < 1 || imageHeight < 1) return false;
    for (ImageList& list : m_Lists) {
        list.width = imageWidth;
        list.height = imageHeight;
        list.depth = m_nDepth;
        if (initialCount > 0) list.images.reserve(static_cast<std::size_t>(initialCount));
    }
    m_nWidth = imageWidth;
    m_nHeight = imageHeight;
    return true;
}

bool ToolBarImages::AddBitmap(const DibBitmap& strip, std::uint32_t maskColour) {
    if (m_nWidth <= 0 || !strip.Valid() || strip.height != m_nHeight) return false;
    // Whole pictures only: a strip 50 wide with pictures 16 wide holds 3, and the last 2 columns
    // are dropped.
    const int count = strip.width / m_nWidth;
    if (count < 1) return false;
    // Alpha is used only when both the lists and the strip have 32 bits. A 24-bit strip in 32-bit
    // lists stays at 24 and uses the mask, which is why each image records its own masking.
    const int depth = m_nDepth == 32 && strip.bitsPerPixel == 32 ? 32 : 24;
    const bool masked = depth == 24;
    const DibBitmap source = AtDepth(strip, depth);
    // The grey is computed from the old three bytes before any of them is overwritten.
    const DibBitmap grey = Recoloured(source, masked, maskColour,
                                      [](std::uint8_t* p) { p[0] = p[1] = p[2] = DisabledGrey(p[2], p[1], p[0]); });
    const DibBitmap dark = Recoloured(source, masked, maskColour, [](std::uint8_t* p) {
        // Stops at three channels, so the alpha byte of a 32-bit picture is kept.
        for (int i = 0; i < 3; ++i) p[i] = HotChannel(p[i]);
    });
    // Every list is filled only after all three strips were made.
    const DibBitmap* strips[3] = {&source, &dark, &grey};
    // The order of the strips has to match ListType: normal, hot, disabled.
    for (int type = 0; type < 3; ++type)
        for (int i = 0; i < count; ++i)
            m_Lists[static_cast<std::size_t>(type)].images.push_back(
                {Slice(*strips[type], i, m_nWidth), masked, masked ? maskColour : 0});
    return true;
}

const ImageList* ToolBarImages::GetImageList(int type) const {
    if (type < 0 || type > 2) return nullptr;
    return &m_Lists[static_cast<std::size_t>(type)];
}

std::uint32_t FirstPixelMask(const DibBitmap& strip) {
    if (!strip.Valid()) return 0;
    // Bytes are stored blue first, so index 2 is red.
    return Colorref(strip.bits[2], strip.bits[1], strip.bits[0]);
}

}  // namespace glim::editor::bars
