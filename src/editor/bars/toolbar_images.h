#pragma once
// The three image lists of a tool bar made from one strip of button pictures: the normal
// pictures, the hot ones (under the mouse: every colour deepened) and the disabled ones (greys,
// lightened so that a disabled button looks faded). A strip goes into all three lists or into
// none, so that a button's index means the same picture in each.

#include <array>
#include <cstdint>
#include <vector>

namespace glim::editor::bars {

// A picture as rows of bytes, top row first: blue, green, red (and alpha at 32 bits per pixel),
// each row padded to a multiple of 4 bytes.
struct DibBitmap {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 32;  // 32 or 24
    std::vector<std::uint8_t> bits;

    static int Stride(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }
    int Stride() const { return Stride(width, bitsPerPixel); }
    bool Valid() const {
        return width > 0 && height > 0 && (bitsPerPixel == 24 || bitsPerPixel == 32) &&
               bits.size() >= static_cast<std::size_t>(Stride()) * static_cast<std::size_t>(height);
    }
};

// One list: pictures of one size; at 24 bits the mask colour (0x00BBGGRR) marks see-through
// pixels, at 32 bits the alpha byte does.
struct ImageList {
    int width = 0;
    int height = 0;
    int depth = 32;
    struct Image {
        DibBitmap bitmap;
        bool masked = false;
        std::uint32_t maskColour = 0;
    };
    std::vector<Image> images;

    int Count() const { return static_cast<int>(images.size()); }
    // Picture `index` as 0xAARRGGBB pixels, row by row; see-through pixels are 0. Empty for an
    // index out of range.
    std::vector<std::uint32_t> Argb(int index) const;
};

// The grey of a disabled picture and the deepened channel of a hot one.
std::uint8_t DisabledGrey(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
std::uint8_t HotChannel(std::uint8_t c);

class ToolBarImages {
public:
    enum ListType { kNormal = 0, kHot = 1, kDisabled = 2 };

    // Empties the three lists and makes them for pictures of that size; 32 bits deep when the
    // system draws alpha (modernControls), else 24. False (size left unset) for a size below 1.
    bool Create(int imageWidth, int imageHeight, int unused, int initialCount, bool modernControls = true);
    // Appends the strip's pictures (strip width / image width of them, spare columns ignored)
    // to the three lists. False, and nothing added anywhere, when the lists were never made or
    // the strip cannot be read at the lists' height.
    bool AddBitmap(const DibBitmap& strip, std::uint32_t maskColour);
    // The list of that type (kNormal, kHot, kDisabled); null for any other.
    const ImageList* GetImageList(int type) const;

    int Depth() const { return m_nDepth; }
    int ImageWidth() const { return m_nWidth; }
    int ImageHeight() const { return m_nHeight; }

private:
    std::array<ImageList, 3> m_Lists;
    int m_nDepth = 32;
    int m_nWidth = -1;
    int m_nHeight = -1;
};

// The mask colour of a strip that keeps it in its first stored pixel (red | green << 8 |
// blue << 16); 0 for an empty strip.
std::uint32_t FirstPixelMask(const DibBitmap& strip);

}  // namespace glim::editor::bars
