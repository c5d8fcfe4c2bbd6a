// Picture decoding: every kind gives the same pixels, GIF frames and
// transparency, and damaged or oversized files refused without reading past
// their end.

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/system/process.h"
#include "formats/image/image_decode.h"
#include "formats/image/image_file.h"
#include "render/canvas/canvas_image.h"
#include "render/canvas/raster_canvas.h"

namespace glim {
namespace {

using Bytes = std::vector<std::uint8_t>;

// TempDir already ends in a separator, so the prefix joins on directly. Names are fixed: writing
// the same name again replaces the earlier file.
std::string TempPath(const std::string& name) { return ::testing::TempDir() + "glim_decode_" + name; }

// Returns the path so that a call can stand inside a table of cases. The stream is a temporary
// that closes at the end of its statement, so the bytes are on disk before the path is handed to a
// decoder. Binary mode keeps newline bytes from being translated.
std::string WriteFile(const std::string& name, const Bytes& bytes) {
    const std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A file that cannot be opened gives an empty vector, because an iterator on a failed stream
// equals the end iterator.
Bytes ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Low byte first, as BMP fields are stored: 0x1234 becomes 34 12. Bits above the sixteenth are
// dropped by the casts.
void Put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Two little-endian halves, low half first, so 0x000186A0 becomes A0 86 01 00.
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// The picture every kind holds: 4 x 2, pixel order 0x00RRGGBB.
const std::uint32_t kPicture[2][4] = {{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
                                      {0x000000, 0x804020, 0x00FF00, 0xFF0000}};
// Its colours as a table; the index picture refers to them.
const std::uint32_t kTable[5] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000};
const int kIndex[2][4] = {{0, 1, 2, 3}, {4, 5, 1, 0}};  // 5: 0x804020, appended where a table allows

// A BMP of the picture: header size, bit depth, compression, rows top first or not.
Bytes MakeBmp(int headerSize, int bits, int compression, bool topDown) {
    // Every layout below is computed for this fixed size, which must agree with kPicture and
    // kIndex.
    const int w = 4, h = 2;
    std::vector<std::uint32_t> palette;
    if (bits <= 8) {
        // kTable has five entries, and the sixth makes index 5 of kIndex valid. Depths above 8
        // bits leave the palette empty, so it takes no room in the file.
        palette.assign(std::begin(kTable), std::end(kTable));
        palette.push_back(0x804020);
    }
    // One bit can only choose between two entries, so the six-colour table gives way to black and
    // white.
    if (bits == 1) palette = {0x000000, 0xFFFFFF};
    // The 12-byte header goes with three-byte table entries; the longer ones pad each entry to
    // four.
    const int entry = headerSize == 12 ? 3 : 4;
    // Behind a 40-byte header the three colour masks are a separate 12-byte block that pushes the
    // pixels back. Longer headers have room for them inside.
    const bool masksAfter = compression == 3 && headerSize == 40;
    const std::uint32_t paletteStart = 14 + headerSize + (masksAfter ? 12 : 0);
    // For 8 bits and a 40-byte header this is 14 + 40 + 6 * 4 = 78; for the 12-byte header it is
    // 14 + 12 + 6 * 3 = 44. The bytes appended below must add up to the same figure, or the rows
    // would not start where the file says.
    const std::uint32_t offset = paletteStart + static_cast<std::uint32_t>(palette.size()) * entry;
    // Rows are rounded up to whole 32-bit words. Four pixels of 24 bits are 96 bits, so 12 bytes;
    // of 4 bits they are 16 bits, which still take 4 bytes.
    const int stride = ((w * bits + 31) / 32) * 4;
    Bytes b = {'B', 'M'};
    Put32(b, offset + stride * h);
    Put32(b, 0);
    Put32(b, offset);
    Put32(b, static_cast<std::uint32_t>(headerSize));
    // The 12-byte header has 16-bit sizes and ends after the bit depth. It has no field for a
    // compression or a signed height, so those arguments have no effect on it.
    if (headerSize == 12) {
        Put16(b, w);
        Put16(b, h);
        Put16(b, 1);
        Put16(b, static_cast<unsigned>(bits));
    } else {
        Put32(b, w);
        // A negative height marks rows stored top first: -2 goes out as 0xFFFFFFFE.
        Put32(b, static_cast<std::uint32_t>(topDown ? -h : h));
        Put16(b, 1);
        Put16(b, static_cast<unsigned>(bits));
        Put32(b, static_cast<std::uint32_t>(compression));
        Put32(b, static_cast<std::uint32_t>(stride * h));
        Put32(b, 2835);
        Put32(b, 2835);
        Put32(b, static_cast<std::uint32_t>(palette.size()));
        // This completes the first 40 header bytes, at file position 54. Longer headers are then
        // filled up with zeros, 84 of them for a 124-byte one, so that the table begins at
        // paletteStart.
        Put32(b, 0);
        while (b.size() < 14u + headerSize) b.push_back(0);
        // Must come after the zero filling. A 108-byte header already has its mask fields at
        // position 54, so they are overwritten in place and the size stays the same, while behind
        // a 40-byte header the masks are appended.
        if (compression == 3) {  // 5-6-5
            Bytes masks;
            Put32(masks, 0xF800);
            Put32(masks, 0x07E0);
            Put32(masks, 0x001F);
            if (masksAfter)
                b.insert(b.end(), masks.begin(), masks.end());
            else
                std::copy(masks.begin(), masks.end(), b.begin() + 54);
        }
    }
    // Table colours are stored blue, green, red, with a zero byte after them when entries have
    // four bytes.
    for (std::uint32_t c : palette) {
        b.push_back(static_cast<std::uint8_t>(c));
        b.push_back(static_cast<std::uint8_t>(c >> 8));
        b.push_back(static_cast<std::uint8_t>(c >> 16));
        if (entry == 4) b.push_back(0);
    }
    for (int i = 0; i < h; ++i) {
        // With rows bottom first, the first one written is picture row h - 1, here row 1.
        const int y = topDown ? i : h - 1 - i;
        // Starting from zeros gives clean padding, and lets the 1-bit and 4-bit cases build a byte
        // by OR-ing pixels into it.
        Bytes row(static_cast<size_t>(stride), 0);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = kPicture[y][x];
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, bl = c & 0xFF;
            switch (bits) {
                case 1:
                    // The leftmost pixel is the highest bit. Only pure white sets one, so the top
                    // row, white at x = 3, becomes 0x10 and the other colours turn black.
                    if (c == 0xFFFFFF) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                    break;
                case 4:
                    // The left pixel of a pair takes the high half of the byte: indices 0 1 2 3
                    // become 0x01 0x23.
                    row[x / 2] |= static_cast<std::uint8_t>(kIndex[y][x] << (x % 2 ? 0 : 4));
                    break;
                case 8:
                    row[x] = static_cast<std::uint8_t>(kIndex[y][x]);
                    break;
                case 16: {
                    // The low bits of each channel are lost here. 0x804020 becomes 16, 16 and 4 in
                    // its fields, together 0x8204, stored low byte first.
                    const unsigned v = ((r >> 3) << 11) | ((g >> 2) << 5) | (bl >> 3);
                    row[x * 2] = static_cast<std::uint8_t>(v), row[x * 2 + 1] = static_cast<std::uint8_t>(v >> 8);
                    break;
                }
                // Serves 24 and 32 bits, in blue, green, red order. At 32 bits the fourth byte
                // stays 0, which the alpha test relies on.
                default: {
                    const int n = bits / 8;
                    row[x * n] = static_cast<std::uint8_t>(bl), row[x * n + 1] = static_cast<std::uint8_t>(g),
                            row[x * n + 2] = static_cast<std::uint8_t>(r);
                    break;
                }
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

// The picture's BMP of 8 or 4 bits with its rows replaced by run-length codes.
Bytes MakeRleBmp(int bits, const Bytes& codes, bool topDown = false) {
    // Starting from a complete uncompressed file means that the headers and the table need no
    // second writer.
    Bytes b = MakeBmp(40, bits, 0, topDown);
    // Bytes 10 and 11 hold the low half of the pixel offset. That is enough, since the offset is
    // 78 for both depths.
    const std::uint32_t offset = b[10] | (b[11] << 8);
    b.resize(offset);
    b.insert(b.end(), codes.begin(), codes.end());
    // Byte 30 is the low byte of the compression field: 1 is run-length coding of 8-bit pixels, 2
    // of 4-bit ones. Set last, because MakeBmp wrote 0 there.
    b[30] = bits == 8 ? 1 : 2;
    return b;
}

// A GIF written with the library: screen size, one frame placed in it
// (rows of indices), optional transparent index and interlacing.
struct GifFrame {
    // The defaults match the common picture. Braced initializers in the tests fill these members
    // by position, so their order matters. rows must not be empty and its rows must be equally
    // long, since MakeGif takes the width from the first; transparent = -1 writes no transparency
    // at all.
    int screenW = 4, screenH = 2;
    int left = 0, top = 0;
    std::vector<std::vector<int>> rows;
    int transparent = -1;
    bool interlace = false;
};

// The library's output callback. UserData is the vector given to EGifOpen, and returning the full
// length tells the library that everything was written.
int GifWrite(GifFileType* gif, const GifByteType* data, int length) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + length);
    return length;
}

Bytes MakeGif(const GifFrame& f) {
    Bytes out;
    int err = 0;
    GifFileType* gif = EGifOpen(&out, GifWrite, &err);
    EXPECT_NE(gif, nullptr);
    // GifMakeMapObject accepts only powers of two, so six colours need a table of eight. Entries 6
    // and 7 stay black.
    GifColorType colours[8] = {};
    for (int i = 0; i < 6; ++i) {
        const std::uint32_t c = i < 5 ? kTable[i] : 0x804020;
        colours[i] = {static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8), static_cast<GifByteType>(c)};
    }
    ColorMapObject* map = GifMakeMapObject(8, colours);
    // Has to come before the screen descriptor, which writes the version stamp. The graphics
    // control extension below belongs to the 89a format.
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, f.screenW, f.screenH, 8, 0, map);
    // The extension applies to the image that follows it, so it must be written before the image
    // descriptor.
    if (f.transparent >= 0) {
        GraphicsControlBlock gcb{};
        gcb.TransparentColor = f.transparent;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
    }
    const int h = static_cast<int>(f.rows.size()), w = static_cast<int>(f.rows[0].size());
    // No colour table of its own: the frame uses the one of the screen.
    EGifPutImageDesc(gif, f.left, f.top, w, h, f.interlace, nullptr);
    std::vector<int> order;
    // The library stores lines in the order they are given, so interlacing has to be done here:
    // every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1. Ten rows go out
    // as 0 8 4 2 6 1 3 5 7 9.
    if (f.interlace) {
        for (int start : {0, 4, 2, 1})
            for (int y = start; y < h; y += (start == 0 || start == 4) ? 8 : (start == 2 ? 4 : 2)) order.push_back(y);
    } else {
        for (int y = 0; y < h; ++y) order.push_back(y);
    }
    for (int y : order) {
        // Indices are narrowed to bytes in a copy, since EGifPutLine takes a pointer to non-const
        // pixels.
        std::vector<GifPixelType> line(f.rows[static_cast<size_t>(y)].begin(), f.rows[static_cast<size_t>(y)].end());
        EGifPutLine(gif, line.data(), w);
    }
    // Closing writes the end marker and frees gif, so out is complete only after this. The colour
    // map is still ours to free.
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    return out;
}

// The ASSERTs leave only this helper, not the calling test, but they do keep the loop from
// indexing a bitmap of another size. tolerance is the difference allowed in each channel, for
// kinds that store fewer bits.
void ExpectPicture(const Bitmap32& bmp, const std::string& what, int tolerance = 0) {
    ASSERT_EQ(bmp.width, 4) << what;
    ASSERT_EQ(bmp.height, 2) << what;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            // Only the low 24 bits are compared, channel by channel; whatever is in the top byte
            // is ignored.
            const std::uint32_t got = bmp.pixels[static_cast<size_t>(y * 4 + x)], want = kPicture[y][x];
            for (int shift : {0, 8, 16})
                EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF),
                            tolerance)
                    << what << " at " << x << "," << y;
        }
}

// Where a JPEG marker starts; the size when it is absent.
size_t FindMarker(const Bytes& b, std::uint8_t marker) {
    // A plain byte search that does not follow segment lengths, so it returns the first match. The
    // i + 1 bound keeps the second byte inside and makes an empty input return 0, its size.
    for (size_t i = 0; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == marker) return i;
    return b.size();
}

TEST(ImageDecode, EveryKindGivesThePicture) {
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(4, 2), 1);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) canvas.PutPixel(x, y, kPicture[y][x]);
    ASSERT_TRUE(WriteCanvasPng(canvas, TempPath("pic.png")));
    ASSERT_TRUE(WriteCanvasBmp(canvas, TempPath("pic_written.bmp")));

    std::vector<std::vector<int>> rows = {{0, 1, 2, 3}, {4, 5, 1, 0}};
    struct Case {
        const char* name;
        std::string path;
    };
    // In the 8-bit codes, 0 4 introduces four literal indices (4 5 1 0), 0 0 ends the row, 1 0 is
    // a run of one pixel of index 0, and 0 1 ends the picture. In the 4-bit codes the literals are
    // packed as 0x45 0x10, and 2 0x01 is a run of two pixels alternating between indices 0 and 1.
    const Case cases[] = {
        {"png", TempPath("pic.png")},
        {"bmp 24-bit from the canvas writer", TempPath("pic_written.bmp")},
        {"bmp 24-bit top first", WriteFile("24td.bmp", MakeBmp(40, 24, 0, true))},
        {"bmp 32-bit", WriteFile("32.bmp", MakeBmp(40, 32, 0, false))},
        {"bmp 8-bit with a table", WriteFile("8.bmp", MakeBmp(40, 8, 0, false))},
        {"bmp 4-bit with a table", WriteFile("4.bmp", MakeBmp(40, 4, 0, true))},
        {"bmp 8-bit, old header", WriteFile("8core.bmp", MakeBmp(12, 8, 0, false))},
        {"bmp 24-bit, v5 header", WriteFile("24v5.bmp", MakeBmp(124, 24, 0, false))},
        {"gif", WriteFile("pic.gif", MakeGif({4, 2, 0, 0, rows, -1, false}))},
        // Bottom row first: literal pixels, end of row, runs, end of picture.
        {"bmp run-length 8-bit",
         WriteFile("rle8.bmp", MakeRleBmp(8, {0, 4, 4, 5, 1, 0, 0, 0, 1, 0, 1, 1, 1, 2, 1, 3, 0, 1}))},
        {"bmp run-length 4-bit",
         WriteFile("rle4.bmp", MakeRleBmp(4, {0, 4, 0x45, 0x10, 0, 0, 2, 0x01, 2, 0x23, 0, 1}))},
    };
    for (const Case& c : cases) {
        Bitmap32 bmp;
        std::string error;
        ASSERT_TRUE(DecodeImageFile(c.path, bmp, &error)) << c.name << ": " << error;
        ExpectPicture(bmp, c.name);
    }

    // Codes that overrun a row are cut there; codes that end early, or jump
    // past the picture, leave the rest in the first table colour.
    for (const Bytes& codes : {Bytes{0, 4, 4, 5, 1, 0, 9, 7, 0, 0}, Bytes{0, 4, 4, 5, 1, 0, 0, 0, 0, 2, 200, 200, 1, 2},
                               Bytes{0, 4, 4, 5, 1, 0, 0, 0, 0, 9, 1}}) {
        // All three inputs code the lower row properly. Then the first adds a run of 9 past its
        // end, the second jumps 200 across and 200 up before drawing, and the third promises 9
        // literals but holds one.
        Bitmap32 cut;
        ASSERT_TRUE(DecodeImageFile(WriteFile("rle_cut.bmp", MakeRleBmp(8, codes)), cut));
        ASSERT_EQ(cut.width, 4);
        // Rows are coded bottom first, so the finished row is the second half of the pixels. The
        // upper row must be all red, index 0, even where a lone literal 1 was left.
        EXPECT_EQ(std::vector<std::uint32_t>(cut.pixels.begin() + 4, cut.pixels.end()),
                  (std::vector<std::uint32_t>{0x000000, 0x804020, 0x00FF00, 0xFF0000}));
        EXPECT_EQ(std::vector<std::uint32_t>(cut.pixels.begin(), cut.pixels.begin() + 4),
                  std::vector<std::uint32_t>(4, kTable[0]));
    }

    // Kinds that keep fewer bits: 5-6-5 fields, one bit per pixel.
    Bitmap32 bmp;
    // Expanding five bits cannot restore 0x80 exactly: the field value 16 becomes 128 or 132,
    // depending on the method. The tolerance of 5 admits both.
    ASSERT_TRUE(DecodeImageFile(WriteFile("565.bmp", MakeBmp(40, 16, 3, false)), bmp));
    ExpectPicture(bmp, "bmp 16-bit 5-6-5 fields", 5);
    ASSERT_TRUE(DecodeImageFile(WriteFile("565v4.bmp", MakeBmp(108, 16, 3, true)), bmp));
    ExpectPicture(bmp, "bmp 16-bit 5-6-5 fields in a v4 header", 5);
    // Colours other than white were written as clear bits, so ExpectPicture does not apply; red at
    // pixel 0 has to come back black.
    ASSERT_TRUE(DecodeImageFile(WriteFile("1.bmp", MakeBmp(40, 1, 0, false)), bmp));
    ASSERT_EQ(bmp.width, 4);
    EXPECT_EQ(bmp.pixels[3], 0xFFFFFFu);
    EXPECT_EQ(bmp.pixels[0], 0u);
}

TEST(ImageDecode, JpegColoursComeBackCloseAndACutFileShowsWhatItHas) {
    // Flat 16 x 16 blocks survive the compression nearly unchanged.
    RasterCanvas canvas;
    // The colour change at x = 16 lies on a coding block border even when the colour channels are
    // stored at half resolution, so the two halves do not mix.
    ASSERT_EQ(canvas.Create(32, 16), 1);
    canvas.FillRectXYWH(0, 0, 16, 16, 200, 30, 40);
    canvas.FillRectXYWH(16, 0, 16, 16, 20, 60, 220);
    const std::string path = TempPath("pic.jpg");
    ASSERT_TRUE(WriteCanvasJpeg(canvas, path, 95));
    Bitmap32 bmp;
    std::string error;
    ASSERT_TRUE(DecodeImageFile(path, bmp, &error)) << error;
    ASSERT_EQ(bmp.width, 32);
    ASSERT_EQ(bmp.height, 16);
    // Allows 8 steps in each channel, since the coding is lossy even at quality 95.
    auto near = [](std::uint32_t got, int r, int g, int b) {
        return std::abs(static_cast<int>((got >> 16) & 0xFF) - r) <= 8 &&
               std::abs(static_cast<int>((got >> 8) & 0xFF) - g) <= 8 &&
               std::abs(static_cast<int>(got & 0xFF) - b) <= 8;
    };
    // Samples the middle of each half, (8, 8) and (24, 8), as far as possible from the edges.
    EXPECT_TRUE(near(bmp.pixels[8 * 32 + 8], 200, 30, 40)) << std::hex << bmp.pixels[8 * 32 + 8];
    EXPECT_TRUE(near(bmp.pixels[8 * 32 + 24], 20, 60, 220)) << std::hex << bmp.pixels[8 * 32 + 24];

    // Cut in the middle of its coded pixels: still the whole size, no reading past the end.
    Bytes bytes = ReadFile(path);
    // 0xDA starts the scan. The size and the tables come before it and must survive for the
    // picture to be decoded at all.
    const size_t scan = FindMarker(bytes, 0xDA);
    ASSERT_LT(scan, bytes.size());
    // Keeps everything up to the scan marker and half of what follows: a marker at 600 in a
    // 700-byte file leaves 650 bytes.
    bytes.resize(scan + (bytes.size() - scan) / 2);
    ASSERT_TRUE(DecodeImageFile(WriteFile("cut.jpg", bytes), bmp, &error)) << error;
    EXPECT_EQ(bmp.width, 32);
    EXPECT_EQ(bmp.height, 16);
}

TEST(ImageDecode, GifFramePlacementTransparencyAndInterlace) {
    // A 3 x 10 frame at (1, 2) of a 5 x 13 screen, interlaced; index 2 is
    // transparent, index 7 lies in the table but 6 and 7 are unset (black).
    GifFrame f;
    f.screenW = 5;
    f.screenH = 13;
    f.left = 1;
    f.top = 2;
    f.transparent = 2;
    f.interlace = true;
    // Even rows begin green and odd rows red. The file holds all even rows before the odd ones, so
    // a decoder that kept file order would show five green rows and then five red. Only the last
    // row ends in index 7.
    for (int y = 0; y < 10; ++y) f.rows.push_back({y % 2 ? 0 : 1, 2, y == 9 ? 7 : 3});
    Bitmap32 bmp;
    std::string error;
    ASSERT_TRUE(DecodeImageFile(WriteFile("frame.gif", MakeGif(f)), bmp, &error)) << error;
    ASSERT_EQ(bmp.width, 5);
    ASSERT_EQ(bmp.height, 13);
    // Captures bmp by reference, with the 5-pixel screen width built in, so it suits this picture
    // only.
    auto at = [&](int x, int y) { return bmp.pixels[static_cast<size_t>(y * 5 + x)]; };
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(at(1, y + 2), y % 2 ? 0xFF0000u : 0x00FF00u) << "row " << y;
        // Index 2 is blue in the table; white here shows that the transparent pixel was not
        // painted.
        EXPECT_EQ(at(2, y + 2), 0xFFFFFFu) << "transparent, row " << y;
        EXPECT_EQ(at(3, y + 2), y == 9 ? 0u : 0xFFFFFFu) << "row " << y;
    }
    // Outside the frame the screen is white.
    EXPECT_EQ(at(0, 0), 0xFFFFFFu);
    // The frame covers columns 1 to 3 and rows 2 to 11, so both corners lie outside it.
    EXPECT_EQ(at(4, 12), 0xFFFFFFu);

    // A frame reaching past the screen is cut at its edge.
    GifFrame wide;
    // The frame is 4 x 2 but only its first pixel, index 0, falls on the 2 x 1 screen, at (1, 0).
    wide.screenW = 2;
    wide.screenH = 1;
    wide.left = 1;
    wide.rows = {{0, 1, 2, 3}, {4, 4, 4, 4}};
    ASSERT_TRUE(DecodeImageFile(WriteFile("wide.gif", MakeGif(wide)), bmp, &error)) << error;
    ASSERT_EQ(bmp.width, 2);
    ASSERT_EQ(bmp.height, 1);
    EXPECT_EQ(bmp.pixels[0], 0xFFFFFFu);
    EXPECT_EQ(bmp.pixels[1], 0xFF0000u);
}

// Bytes of a valid file with some changed or cut away.
Bytes Patched(Bytes b, size_t at, std::initializer_list<std::uint8_t> values) {
    // Works on its own copy and never changes the size: values that would land past the end are
    // dropped.
    for (std::uint8_t v : values) {
        if (at < b.size()) b[at] = v;
        ++at;
    }
    return b;
}
Bytes Cut(Bytes b, size_t size) {
    // Only shortens; a size beyond the end leaves the bytes as they are.
    b.resize(std::min(size, b.size()));
    return b;
}

TEST(ImageDecode, DamagedAndOversizedFilesAreRefused) {
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(8, 8), 1);
    canvas.FillRGB(10, 20, 30);
    ASSERT_TRUE(WriteCanvasPng(canvas, TempPath("ok.png")));
    ASSERT_TRUE(WriteCanvasJpeg(canvas, TempPath("ok.jpg"), 90));
    const Bytes png = ReadFile(TempPath("ok.png"));
    const Bytes jpg = ReadFile(TempPath("ok.jpg"));
    const Bytes bmp24 = MakeBmp(40, 24, 0, false);
    const Bytes bmp8 = MakeBmp(40, 8, 0, false);
    const Bytes gif = MakeGif({4, 2, 0, 0, {{0, 1, 2, 3}, {4, 5, 1, 0}}, -1, false});
    // 0xC0 marks the baseline frame header. After the marker come a 2-byte length and a 1-byte
    // precision, so the height is at sof + 5 and the width at sof + 7, both high byte first.
    const size_t sof = FindMarker(jpg, 0xC0);
    ASSERT_LT(sof, jpg.size());

    struct Case {
        const char* name;
        Bytes bytes;
    };
    // BMP positions: 10 pixel offset, 14 header size, 18 width, 22 height, 28 bit depth, 30
    // compression. PNG has its width at 16 and height at 20, high byte first, so 20000 is 4E 20
    // there but 20 4E in a GIF, whose screen size starts at 6. The GIF's 13 leading bytes are
    // followed by 8 * 3 bytes of table, and 0x3B is its end marker.
    const Case cases[] = {
        {"empty file", {}},
        {"unknown kind", {'h', 'e', 'l', 'l', 'o', 0, 1, 2}},
        {"bmp: header only", Cut(bmp24, 30)},
        {"bmp: pixel rows cut short", Cut(bmp24, bmp24.size() - 1)},
        {"bmp: pixels start past the end", Patched(bmp24, 10, {0xFF, 0xFF, 0xFF, 0x7F})},
        {"bmp: pixels start inside the header", Patched(bmp24, 10, {20, 0, 0, 0})},
        {"bmp: header longer than the file", Patched(bmp24, 14, {0xFF, 0xFF, 0, 0})},
        {"bmp: 100000 pixels wide", Patched(bmp24, 18, {0xA0, 0x86, 0x01, 0})},
        {"bmp: height of -2^31", Patched(bmp24, 22, {0, 0, 0, 0x80})},
        {"bmp: 10000 x 10000 pixels", Patched(Patched(bmp24, 18, {0x10, 0x27, 0, 0}), 22, {0x10, 0x27, 0, 0})},
        {"bmp: zero width", Patched(bmp24, 18, {0, 0, 0, 0})},
        {"bmp: 7 bits per pixel", Patched(bmp24, 28, {7, 0})},
        {"bmp: run-length coded from the top", MakeRleBmp(8, {0, 1}, true)},
        {"bmp: run-length codes missing", Cut(MakeRleBmp(8, {0, 1}), 14 + 40 + 24)},
        {"bmp: run-length coding on 24 bits", Patched(bmp24, 30, {1, 0, 0, 0})},
        {"bmp: unknown coding", Patched(bmp24, 30, {9, 0, 0, 0})},
        {"bmp: bit fields on 24 bits", Patched(bmp24, 30, {3, 0, 0, 0})},
        {"png: cut after the header", Cut(png, 40)},
        {"png: cut in the pixel data", Cut(png, png.size() - 20)},
        {"png: 20000 pixels wide", Patched(png, 16, {0, 0, 0x4E, 0x20})},
        {"png: zero height", Patched(png, 20, {0, 0, 0, 0})},
        {"jpeg: cut before its frame header", Cut(jpg, sof)},
        {"jpeg: 65000 x 65000 pixels", Patched(jpg, sof + 5, {0xFD, 0xE8, 0xFD, 0xE8})},
        {"jpeg: zero width", Patched(jpg, sof + 7, {0, 0})},
        {"gif: screen only", Cut(gif, 13)},
        {"gif: cut in the pixel data", Cut(gif, gif.size() - 4)},
        {"gif: no image before the end", Patched(Cut(gif, 13 + 3 * 8 + 1), 13 + 3 * 8, {0x3B})},
        {"gif: 20000 x 20000 screen", Patched(gif, 6, {0x20, 0x4E, 0x20, 0x4E})},
    };
    for (const Case& c : cases) {
        Bitmap32 out;
        // Gives out an earlier picture, so the checks below prove that a refusal empties it rather
        // than just leaving it untouched.
        out.Create(3, 3);
        std::string error;
        EXPECT_FALSE(DecodeImageFile(WriteFile("bad.img", c.bytes), out, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        EXPECT_EQ(out.width, 0) << c.name;
        EXPECT_TRUE(out.pixels.empty()) << c.name;
    }

    Bitmap32 out;
    std::string error;
    EXPECT_FALSE(DecodeImageFile(TempPath("no_such_file.png"), out, &error));
    EXPECT_FALSE(error.empty());

    // A table that claims more colours than the file holds: only the real ones are read.
    const Bytes bigTable = Patched(bmp8, 46, {0, 1, 0, 0});  // 256 entries claimed, 6 there
    ASSERT_TRUE(DecodeImageFile(WriteFile("bigtable.bmp", bigTable), out, &error)) << error;
    ExpectPicture(out, "bmp with an overstated table");
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

// A PNG written with libpng from rows of bytes in the given colour type; chunks(png, info) adds
// what the type needs before the header is written.
bool WritePng(const std::string& path, int w, int h, int colourType, bool interlaced, std::vector<unsigned char> bytes,
              const std::function<void(png_structp, png_infop)>& chunks = {}) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, which makes setjmp return nonzero.
    // The writer and the file are then released and the caller sees false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Runs after the header fields are set and before png_write_info, which is what puts the
    // palette and its transparency into the file ahead of the pixels.
    if (chunks) chunks(png, info);
    png_write_info(png, info);
    std::vector<png_bytep> rows;
    // Derived from the data, so that one function serves every colour type: 9 x 9 RGBA has 324 / 9
    // = 36 bytes a row, the 4 x 2 palette picture 8 / 2 = 4. bytes must hold h complete rows, and
    // h must not be 0.
    const size_t stride = bytes.size() / static_cast<size_t>(h);
    // These pointers go into bytes, which must not be resized until the image is written.
    for (int y = 0; y < h; ++y) rows.push_back(&bytes[static_cast<size_t>(y) * stride]);
    // Takes all rows at once because an interlaced picture needs several passes over them, and the
    // library makes those passes itself.
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the file, so a caller can decode it as soon as this returns.
    std::fclose(f);
    return true;
}

// A PNG of RGBA pixels (0xRRGGBBAA), plain or interlaced.
bool WriteRgbaPng(const std::string& path, int w, int h, const std::vector<std::uint32_t>& rgba, bool interlaced) {
    std::vector<unsigned char> bytes;
    // Takes the highest byte first, which gives the R, G, B, A order of the file: 0x20406080
    // becomes 20 40 60 80.
    for (std::uint32_t p : rgba)
        for (int k = 3; k >= 0; --k) bytes.push_back(static_cast<unsigned char>(p >> (8 * k)));
    return WritePng(path, w, h, PNG_COLOR_TYPE_RGB_ALPHA, interlaced, std::move(bytes));
}

TEST(ImageDecode, PngTransparencyLiesOverWhiteAndInterlacedRowsComeBackInPlace) {
    // 0xRRGGBBAA: opaque red, clear blue, half-covered black; a checker of rows below.
    const int w = 9, h = 9;
    // Interlacing works on 8 x 8 tiles, so 9 x 9 pixels also exercise the partial tiles at the
    // right and bottom.
    std::vector<std::uint32_t> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = (y % 2) ? 0x00FF00FFu : 0x0000FFFFu;
    px[0] = 0xFF0000FFu;
    px[1] = 0x0000FF00u;
    px[2] = 0x00000080u;
    // The same pixels are written both ways and must give the same result, whichever order the
    // rows are stored in.
    for (bool interlaced : {false, true}) {
        const std::string path = TempPath(interlaced ? "adam7.png" : "alpha.png");
        ASSERT_TRUE(WriteRgbaPng(path, w, h, px, interlaced));
        Bitmap32 out;
        std::string error;
        ASSERT_TRUE(DecodeImageFile(path, out, &error)) << error;
        ASSERT_EQ(out.width, w);
        // The mask leaves the top byte out of the comparison; this test is about colours only.
        EXPECT_EQ(out.pixels[0] & 0xFFFFFFu, 0xFF0000u) << interlaced;
        EXPECT_EQ(out.pixels[1] & 0xFFFFFFu, 0xFFFFFFu) << interlaced;
        // Black at alpha 128 over white leaves 255 * (255 - 128) / 255 = 127, which is 0x7F.
        EXPECT_EQ(out.pixels[2] & 0xFFFFFFu, 0x7F7F7Fu) << interlaced;
        // Odd rows are green and even ones blue, so a row that lands one place off shows the wrong
        // colour.
        for (int y = 1; y < h; ++y)
            EXPECT_EQ(out.pixels[static_cast<size_t>(y) * w + 4] & 0xFFFFFFu, (y % 2) ? 0x00FF00u : 0x0000FFu)
                << interlaced << " row " << y;
    }
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

// A palette PNG: 8-bit indices, the colours and the alpha of the first entries.
bool WritePalettePng(const std::string& path, int w, int h, const std::vector<std::uint8_t>& indices,
                     const std::vector<std::uint32_t>& colours, const std::vector<std::uint8_t>& alphas) {
    std::vector<png_color> palette;
    for (std::uint32_t c : colours)
        palette.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    // May be shorter than the palette: entries without an alpha value count as opaque. {255, 255,
    // 0} makes index 2 clear and leaves 3 to 5 solid.
    std::vector<png_byte> trans(alphas.begin(), alphas.end());
    // Captures palette and trans by reference, which holds because WritePng calls this before it
    // returns.
    auto chunks = [&](png_structp png, png_infop info) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (!trans.empty()) png_set_tRNS(png, info, trans.data(), static_cast<int>(trans.size()), nullptr);
    };
    // One byte per pixel, so the indices themselves are the row data.
    return WritePng(path, w, h, PNG_COLOR_TYPE_PALETTE, false,
                    std::vector<unsigned char>(indices.begin(), indices.end()), chunks);
}

// The picture's indices (kIndex) in reading order.
std::vector<std::uint8_t> PictureIndices() {
    // Gives 0 1 2 3 4 5 1 0, both the pixel bytes of the palette PNGs and the index plane expected
    // back.
    std::vector<std::uint8_t> out;
    for (const auto& row : kIndex)
        for (int i : row) out.push_back(static_cast<std::uint8_t>(i));
    return out;
}

TEST(ImageDecode, BitmapObjectsGetTheRealAlphaPlane) {
    // RGBA: each pixel keeps its own colour beside its alpha (clear blue stays blue).
    std::vector<std::uint32_t> rgba(8, 0x00FF00FFu);
    rgba[0] = 0xFF0000FFu;
    rgba[1] = 0x0000FF00u;
    rgba[2] = 0x20406080u;
    const std::string rgbaPath = TempPath("alpha_rgba.png");
    ASSERT_TRUE(WriteRgbaPng(rgbaPath, 4, 2, rgba, false));

    const std::vector<std::uint32_t> colours(std::begin(kTable), std::end(kTable));
    const std::string tRNS = TempPath("alpha_trns.png"), partial = TempPath("alpha_partial.png");
    // One entry fully clear and the rest solid can be expressed as a transparent index, so an
    // 8-bit result with index 2 is expected.
    ASSERT_TRUE(WritePalettePng(tRNS, 4, 2, PictureIndices(), {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x804020},
                                {255, 255, 0}));
    // An alpha of 100 on index 1 cannot be expressed as a transparent index, so the expected
    // result is 32-bit without a palette. Index 1 occurs at pixels 1 and 6, where the plane holds
    // 100.
    ASSERT_TRUE(WritePalettePng(partial, 4, 2, PictureIndices(), {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x804020},
                                {255, 100}));

    // A GIF whose 2 x 1 frame lies in a 4 x 2 screen, index 2 transparent; and one without.
    GifFrame framed;
    // The frame covers (1, 1) and (2, 1). The first is transparent, so pixel 1 * 4 + 2 = 6 is the
    // only one with alpha 255.
    framed.left = 1;
    framed.top = 1;
    framed.rows = {{2, 5}};
    framed.transparent = 2;
    GifFrame opaque;
    opaque.rows = {{0, 1, 2, 3}, {4, 5, 1, 0}};

    // A 32-bit BMP whose fourth bytes are its alpha; and the same with them all 0.
    Bytes bmp32 = MakeBmp(40, 32, 0, false);
    // 54 here, as a 32-bit file has no table.
    const std::uint32_t offset = bmp32[10] | (bmp32[11] << 8);
    const std::uint8_t alphas[8] = {0, 40, 80, 120, 160, 200, 240, 255};  // rows stored bottom first
    // Fills the fourth byte of each pixel in file order. The lower row is stored first, so the
    // expected plane starts with the last four values, 160 200 240 255.
    for (int i = 0; i < 8; ++i) bmp32[offset + static_cast<size_t>(i) * 4 + 3] = alphas[i];

    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(16, 16), 1);
    canvas.FillRectXYWH(0, 0, 16, 16, 200, 30, 40);
    const std::string jpeg = TempPath("alpha.jpg");
    ASSERT_TRUE(WriteCanvasJpeg(canvas, jpeg, 90));

    struct Case {
        const char* name;
        std::string path;
        int bitCount;
        std::vector<std::uint8_t> alpha;  // the whole plane, or one value for every pixel
        int transparentIndex;
        size_t paletteSize;
        std::vector<std::uint32_t> firstPixels;  // the colours of the first four pixels
    };
    // For the framed GIF, pixels outside the frame are expected in the colour of the transparent
    // index, blue, with alpha 0. With fourth bytes all 0 the BMP is expected as an opaque 24-bit
    // picture. The JPEG lists no colours, since lossy coding does not keep them exact.
    const Case cases[] = {
        {"PNG with alpha",
         rgbaPath,
         32,
         {255, 0, 0x80, 255, 255, 255, 255, 255},
         -1,
         0,
         {0xFF0000, 0x0000FF, 0x204060, 0x00FF00}},
        {"palette PNG, one transparent entry",
         tRNS,
         8,
         {255, 255, 0, 255, 255, 255, 255, 255},
         2,
         6,
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"palette PNG, partial alpha",
         partial,
         32,
         {255, 100, 255, 255, 255, 255, 100, 255},
         -1,
         0,
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"GIF, transparent index in a frame",
         WriteFile("alpha_framed.gif", MakeGif(framed)),
         8,
         {0, 0, 0, 0, 0, 0, 255, 0},
         2,
         8,
         {0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF}},
        {"GIF, no transparency",
         WriteFile("alpha_opaque.gif", MakeGif(opaque)),
         8,
         {255},
         -1,
         8,
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"8-bit BMP",
         WriteFile("alpha_8.bmp", MakeBmp(40, 8, 0, false)),
         8,
         {255},
         -1,
         6,
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"32-bit BMP with alpha",
         WriteFile("alpha_32.bmp", bmp32),
         32,
         {160, 200, 240, 255, 0, 40, 80, 120},
         -1,
         0,
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"32-bit BMP of fourth bytes 0",
         WriteFile("alpha_32_zero.bmp", MakeBmp(40, 32, 0, false)),
         24,
         {255},
         -1,
         0,
         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
        {"JPEG", jpeg, 24, {255}, -1, 0, {}},
    };
    for (const Case& c : cases) {
        Bitmap32 out;
        PictureAlpha detail;
        std::string error;
        ASSERT_TRUE(DecodePictureFile(c.path, out, detail, &error)) << c.name << ": " << error;
        EXPECT_EQ(detail.bitCount, c.bitCount) << c.name;
        // Stops the test on a mismatch, because the loops below index both planes by pixel number.
        ASSERT_EQ(detail.alpha.size(), out.pixels.size()) << c.name;
        if (c.alpha.size() == 1)
            EXPECT_EQ(detail.alpha, std::vector<std::uint8_t>(out.pixels.size(), c.alpha[0])) << c.name;
        else
            EXPECT_EQ(detail.alpha, c.alpha) << c.name;
        EXPECT_EQ(detail.transparentIndex, c.transparentIndex) << c.name;
        EXPECT_EQ(detail.palette.size(), c.paletteSize) << c.name;
        // The colours must be exactly what the indices select, clear pixels included: nothing is
        // blended with white here, unlike in DecodeImageFile.
        if (detail.IsPalette()) {
            ASSERT_EQ(detail.indices.size(), out.pixels.size()) << c.name;
            for (size_t i = 0; i < out.pixels.size(); ++i)
                EXPECT_EQ(out.pixels[i], detail.palette[detail.indices[i]]) << c.name << " pixel " << i;
        }
        for (size_t i = 0; i < c.firstPixels.size(); ++i)
            EXPECT_EQ(out.pixels[i], c.firstPixels[i]) << c.name << " pixel " << i;
    }
    // The same palette pictures read for the background keep their indices' order.
    Bitmap32 out;
    PictureAlpha detail;
    ASSERT_TRUE(DecodePictureFile(tRNS, out, detail));
    EXPECT_EQ(detail.indices, PictureIndices());
}

// The picture's pixels as ImageMagick reads them, top row first, as raw RGB bytes.
Bytes PixelsThroughImageMagick(const std::string& path) {
    // The raw file lies beside the picture, under a name made from its path.
    const std::string raw = path + ".rgb";
    std::string error;
    // The rgb: prefix asks for bare samples without a header, and a depth of 8 for one byte per
    // sample, so a 3 x 2 picture gives 18 bytes.
    const int code = platform::RunProcess({"convert", path, "-depth", "8", "rgb:" + raw}, error);
    // Has to be an EXPECT: a fatal ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(code, 0) << "ImageMagick (Debian package imagemagick) could not read " << path << " " << error;
    return ReadFile(raw);
}

TEST(ImageDecode, WrittenBmpOpensInImageMagickWithItsRowsPadded) {
    // Rows of 3 pixels take 9 bytes and 3 of padding; one pixel wide, rows of 4 bytes.
    Bitmap32 picture;
    picture.Create(3, 2);
    // Top row first. The colours differ enough for swapped channels or rows to show in the bytes
    // compared below.
    picture.pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x804020, 0x102030};
    const std::string path = TempPath("written.bmp");
    std::string error;
    ASSERT_TRUE(WriteBmp(picture, path, &error)) << error;
    // 14 + 40 bytes of headers, then two rows of 9 bytes rounded up to 12: 78 in all.
    EXPECT_EQ(ReadFile(path).size(), 54u + 2 * 12);
    EXPECT_EQ(PixelsThroughImageMagick(path),
              (Bytes{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 128, 64, 32, 16, 32, 48}));

    Bitmap32 column;
    column.Create(1, 2);
    column.pixels = {0x123456, 0xABCDEF};
    // Written over the same path, so the size check below also shows that nothing of the longer
    // file is left.
    ASSERT_TRUE(WriteBmp(column, path, &error)) << error;
    // A row of 3 bytes is rounded up to 4, which makes 62 bytes in all.
    EXPECT_EQ(ReadFile(path).size(), 54u + 2 * 4);
    EXPECT_EQ(PixelsThroughImageMagick(path), (Bytes{0x12, 0x34, 0x56, 0xAB, 0xCD, 0xEF}));
    // And it reads back through our own decoder.
    Bitmap32 back;
    ASSERT_TRUE(DecodeImageFile(path, back, &error)) << error;
    // Compares whole values, so the top byte of each pixel must come back 0 as well.
    EXPECT_EQ(back.pixels, column.pixels);
}

}  // namespace
}  // namespace glim
