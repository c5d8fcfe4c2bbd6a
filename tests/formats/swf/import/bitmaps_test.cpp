// Decoding SWF bitmap data: JPEG streams in their SWF forms, JPEG alpha, and
// the lossless formats.

#include <gtest/gtest.h>

#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

#include "formats/swf/import/swf_bitmaps.h"

namespace glim::swf::import::test {
namespace {

using Bytes = std::vector<uint8_t>;

enum class JpegForm { Whole, TablesOnly, ImageOnly };

using Rgb = std::array<uint8_t, 3>;

// A w x h picture, colourAt(x, y) per pixel, encoded with libjpeg, whole or as one of the two
// abbreviated streams.
Bytes Jpeg(int w, int h, const std::function<Rgb(int, int)>& colourAt, JpegForm form, int quality = 95) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, quality, TRUE);
    if (form == JpegForm::TablesOnly) {
        jpeg_write_tables(&c);
    } else {
        // An image-only stream leaves its tables out.
        if (form == JpegForm::ImageOnly) jpeg_suppress_tables(&c, TRUE);
        jpeg_start_compress(&c, form == JpegForm::Whole ? TRUE : FALSE);
        std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
        while (c.next_scanline < c.image_height) {
            for (int x = 0; x < w; ++x) {
                const Rgb rgb = colourAt(x, static_cast<int>(c.next_scanline));
                std::copy(rgb.begin(), rgb.end(), row.begin() + 3 * x);
            }
            JSAMPROW rows[1] = {row.data()};
            jpeg_write_scanlines(&c, rows, 1);
        }
        jpeg_finish_compress(&c);
    }
    jpeg_destroy_compress(&c);
    Bytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

// A w x h picture of one colour.
Bytes Jpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b, JpegForm form) {
    return Jpeg(
        w, h,
        [&](int, int) {
            return Rgb{r, g, b};
        },
        form);
}

Bytes Deflate(const Bytes& raw) {
    uLongf room = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(room);
    compress2(out.data(), &room, raw.data(), static_cast<uLong>(raw.size()), 9);
    out.resize(room);
    return out;
}

Bytes CatBytes(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A colour within a few steps of another (JPEG is lossy).
bool Near(uint32_t got, uint32_t want) {
    for (int shift : {0, 8, 16, 24})
        if (std::abs(static_cast<int>((got >> shift) & 0xFF) - static_cast<int>((want >> shift) & 0xFF)) > 4)
            return false;
    return true;
}

DefineBitsJpegTag JpegTag(TagCode code, const Bytes& jpeg, const Bytes& alpha = {}) {
    DefineBitsJpegTag t;
    t.code = code;
    t.id = 1;
    t.jpeg = jpeg;
    t.alpha = alpha;
    return t;
}

TEST(SwfBitmaps, JpegDataInItsSwfForms) {
    const Bytes whole = Jpeg(16, 8, 200, 30, 40, JpegForm::Whole);
    const Bytes tables = Jpeg(16, 8, 0, 0, 0, JpegForm::TablesOnly);
    const Bytes image = Jpeg(16, 8, 200, 30, 40, JpegForm::ImageOnly);
    const Bytes falseStart = CatBytes({0xFF, 0xD9, 0xFF, 0xD8}, whole);
    const Bytes tablesThenImage = CatBytes(tables, image);
    struct Case {
        const char* name;
        DefineBitsJpegTag tag;
        Bytes movieTables;
    };
    const Case cases[] = {
        {"JPEG2, one stream", JpegTag(TagCode::DefineBitsJpeg2, whole), {}},
        {"JPEG2 of old files with an end and a start marker first", JpegTag(TagCode::DefineBitsJpeg2, falseStart), {}},
        {"JPEG2, tables then image", JpegTag(TagCode::DefineBitsJpeg2, tablesThenImage), {}},
        {"DefineBits with the movie's tables", JpegTag(TagCode::DefineBits, image), tables},
        {"DefineBits whose tables start falsely", JpegTag(TagCode::DefineBits, image),
         CatBytes({0xFF, 0xD9, 0xFF, 0xD8}, tables)},
        {"DefineBits of a whole stream, no tables", JpegTag(TagCode::DefineBits, whole), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwfPicture p;
        std::string error;
        ASSERT_TRUE(DecodeSwfJpegBitmap(c.tag, c.movieTables, p, error)) << error;
        EXPECT_EQ(p.width, 16);
        EXPECT_EQ(p.height, 8);
        ASSERT_EQ(p.pixels.size(), 128u);
        EXPECT_TRUE(Near(p.pixels[0], 0xFFC81E28u)) << std::hex << p.pixels[0];
        EXPECT_TRUE(Near(p.pixels[127], 0xFFC81E28u)) << std::hex << p.pixels[127];
    }

    // Without the tables an abbreviated image cannot be read; nor can what is no JPEG.
    for (const Bytes& bad : {image, Bytes{0xFF, 0xD8, 0xFF, 0x00, 1, 2, 3}, Bytes{1, 2}}) {
        SwfPicture p;
        std::string error;
        EXPECT_FALSE(DecodeSwfJpegBitmap(JpegTag(TagCode::DefineBitsJpeg2, bad), {}, p, error));
        EXPECT_EQ(error.rfind(kJpegDataErrorMessage, 0), 0u) << error;
        EXPECT_TRUE(p.pixels.empty());
    }
}

// A picture of many colours comes out in at most 256, each pixel still close to its own.
TEST(SwfBitmaps, JpegPicturesAreReducedToTwoHundredFiftySixColours) {
    constexpr int w = 64, h = 64;
    auto colourAt = [](int x, int y) { return Rgb{uint8_t(x * 4), uint8_t(y * 4), uint8_t(128)}; };
    const Bytes jpeg = Jpeg(w, h, colourAt, JpegForm::Whole, 100);

    SwfPicture p;
    std::string error;
    ASSERT_TRUE(DecodeSwfJpegBitmap(JpegTag(TagCode::DefineBitsJpeg2, jpeg), {}, p, error)) << error;
    ASSERT_EQ(p.pixels.size(), size_t{w * h});
    const std::set<uint32_t> colours(p.pixels.begin(), p.pixels.end());
    EXPECT_LE(colours.size(), 256u);
    EXPECT_GT(colours.size(), 64u);
    double error2 = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t got = p.pixels[static_cast<size_t>(y) * w + x];
            const auto want = colourAt(x, y);
            for (int k = 0; k < 3; ++k) {
                const double d = static_cast<double>((got >> (16 - 8 * k)) & 0xFF) - want[static_cast<size_t>(k)];
                error2 += d * d;
            }
        }
    EXPECT_LT(std::sqrt(error2 / (w * h * 3)), 12.0) << "each pixel near its colour";
}

TEST(SwfBitmaps, JpegAlpha) {
    const Bytes whole = Jpeg(4, 2, 255, 255, 255, JpegForm::Whole);
    const Bytes alpha{0, 16, 32, 48, 64, 80, 96, 255};
    SwfPicture p;
    std::string error;
    ASSERT_TRUE(DecodeSwfJpegBitmap(JpegTag(TagCode::DefineBitsJpeg3, whole, Deflate(alpha)), {}, p, error)) << error;
    for (size_t i = 0; i < alpha.size(); ++i) EXPECT_EQ(p.pixels[i] >> 24, alpha[i]) << i;

    // Alpha that ends early leaves the rest opaque; none at all leaves all opaque.
    ASSERT_TRUE(DecodeSwfJpegBitmap(JpegTag(TagCode::DefineBitsJpeg3, whole, Deflate({7, 7, 7})), {}, p, error));
    EXPECT_EQ(p.pixels[2] >> 24, 7u);
    EXPECT_EQ(p.pixels[3] >> 24, 0xFFu);
    ASSERT_TRUE(DecodeSwfJpegBitmap(JpegTag(TagCode::DefineBitsJpeg3, whole), {}, p, error));
    EXPECT_EQ(p.pixels[0] >> 24, 0xFFu);

    Bytes damaged = Deflate(alpha);
    damaged[0] ^= 0xFF;
    EXPECT_FALSE(DecodeSwfJpegBitmap(JpegTag(TagCode::DefineBitsJpeg3, whole, damaged), {}, p, error));
    EXPECT_EQ(error, kZlibBitmapErrorMessage);
}

DefineBitsLosslessTag Lossless(TagCode code, uint8_t format, uint16_t w, uint16_t h, uint8_t tableSize,
                               const Bytes& zlibData) {
    DefineBitsLosslessTag t;
    t.code = code;
    t.format = format;
    t.width = w;
    t.height = h;
    t.colorTableSize = tableSize;
    t.data = zlibData;
    return t;
}

TEST(SwfBitmaps, LosslessFormats) {
    // Colour-mapped, 5 wide: rows of 8 indices; Lossless2's table has alpha.
    const Bytes mapped =
        Deflate({255, 0, 0, 255, 0, 0, 255, 128, /* rows */ 0, 1, 1, 0, 1, 9, 9, 9, 1, 1, 1, 1, 0, 9, 9, 9});
    SwfPicture p;
    std::string error;
    const Bytes mappedData = mapped;
    ASSERT_TRUE(DecodeSwfLossless(Lossless(TagCode::DefineBitsLossless2, 3, 5, 2, 1, mappedData), p, error)) << error;
    EXPECT_EQ(p.width, 5);
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xFFFF0000, 0x800000FF, 0x800000FF, 0xFFFF0000, 0x800000FF, 0x800000FF,
                                               0x800000FF, 0x800000FF, 0x800000FF, 0xFFFF0000}));

    // 15 bits, 3 wide: rows of 8 bytes; 0x7C00 is red, 0x03E0 green, 0x001F blue. Each five-bit
    // component c keeps (c / 2) x 16.
    const Bytes rgb15 = Deflate({0x7C, 0x00, 0x03, 0xE0, 0x00, 0x1F, 0, 0});
    ASSERT_TRUE(DecodeSwfLossless(Lossless(TagCode::DefineBitsLossless, 4, 3, 1, 0, rgb15), p, error)) << error;
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xFFF00000, 0xFF00F000, 0xFF0000F0}));

    // 32 bits: alpha (reserved in Lossless), red, green, blue; three bits of each component are
    // kept: red 0x37, green 0xFF, blue 0x00 become 0x20, 0xE0, 0x00.
    const Bytes argb = Deflate({0x40, 0x37, 0xFF, 0x00, 0x00, 1, 2, 3});
    ASSERT_TRUE(DecodeSwfLossless(Lossless(TagCode::DefineBitsLossless2, 5, 2, 1, 0, argb), p, error)) << error;
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0x4020E000, 0x00000000}));
    ASSERT_TRUE(DecodeSwfLossless(Lossless(TagCode::DefineBitsLossless, 5, 2, 1, 0, argb), p, error)) << error;
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xFF20E000, 0xFF000000}));
    // Two pixels that differ only in the low five bits of a component share one entry, with the
    // alpha of the first.
    const Bytes near = Deflate({0x80, 0x37, 0xFF, 0x00, 0x10, 0x3F, 0xE1, 0x1F});
    ASSERT_TRUE(DecodeSwfLossless(Lossless(TagCode::DefineBitsLossless2, 5, 2, 1, 0, near), p, error)) << error;
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0x8020E000, 0x8020E000}));

    // The pad after the last row may be missing.
    ASSERT_TRUE(DecodeSwfLossless(Lossless(TagCode::DefineBitsLossless, 4, 1, 1, 0, Deflate({0x7C, 0x00})), p, error))
        << error;
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xFFF00000}));
}

// A 32-bit picture of all 512 reduced colours: the table keeps the first 256 in the order they
// appear, and each later colour takes the nearest of them instead of an index of nothing.
TEST(SwfBitmaps, LosslessColoursPastTheTableTakeTheNearestEntry) {
    Bytes raw;
    std::vector<uint32_t> colours;
    for (uint32_t r = 0; r < 8; ++r)
        for (uint32_t g = 0; g < 8; ++g)
            for (uint32_t b = 0; b < 8; ++b) {
                raw.insert(raw.end(), {0xFF, static_cast<uint8_t>(r << 5), static_cast<uint8_t>(g << 5),
                                       static_cast<uint8_t>(b << 5)});
                colours.push_back(0xFF000000u | r << 21 | g << 13 | b << 5);
            }
    SwfPicture p;
    std::string error;
    ASSERT_TRUE(DecodeSwfLossless(Lossless(TagCode::DefineBitsLossless, 5, 512, 1, 0, Deflate(raw)), p, error))
        << error;
    ASSERT_EQ(p.pixels.size(), 512u);
    const std::vector<uint32_t> table(colours.begin(), colours.begin() + 256);
    auto distance = [](uint32_t a, uint32_t b) {
        int d = 0;
        for (int shift : {16, 8, 0}) {
            const int c = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
            d += c * c;
        }
        return d;
    };
    for (size_t i = 0; i < 512; ++i) {
        if (i < 256) {
            EXPECT_EQ(p.pixels[i], colours[i]) << i;
            continue;
        }
        ASSERT_NE(std::find(table.begin(), table.end(), p.pixels[i]), table.end()) << i;
        int best = distance(table[0], colours[i]);
        for (uint32_t e : table) best = std::min(best, distance(e, colours[i]));
        EXPECT_EQ(distance(p.pixels[i], colours[i]), best) << i;
    }
    // Red 0xE0 with green and blue 0x20 is past the table (red above 0x60): it takes red 0x60.
    EXPECT_EQ(p.pixels[7 * 64 + 1 * 8 + 1], 0xFF602020u);
}

TEST(SwfBitmaps, LosslessDataThatDoesNotFit) {
    struct Case {
        const char* name;
        DefineBitsLosslessTag tag;
        const char* message;
    };
    const Bytes shortTable = Deflate({1, 2, 3});
    const Bytes shortPixels = Deflate({1, 2, 3, 0, 0});
    Bytes damaged = Deflate(Bytes(64, 7));
    damaged[0] ^= 0xFF;
    const Bytes tiny = Deflate({0});
    const Case cases[] = {
        {"colour table cut", Lossless(TagCode::DefineBitsLossless, 3, 2, 2, 3, shortTable),
         kZlibColorTableErrorMessage},
        {"pixels cut", Lossless(TagCode::DefineBitsLossless, 3, 4, 2, 0, shortPixels), kZlibBitmapErrorMessage},
        {"damaged stream", Lossless(TagCode::DefineBitsLossless, 5, 4, 4, 0, damaged), kZlibBitmapErrorMessage},
        {"a size the data cannot fill", Lossless(TagCode::DefineBitsLossless, 5, 16000, 4000, 0, tiny),
         kZlibBitmapErrorMessage},
        {"no width", Lossless(TagCode::DefineBitsLossless, 5, 0, 4, 0, tiny), "The bitmap's size is not supported."},
        {"format 2", Lossless(TagCode::DefineBitsLossless, 2, 1, 1, 0, tiny),
         "The bitmap's pixel format is not supported."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwfPicture p;
        std::string error;
        EXPECT_FALSE(DecodeSwfLossless(c.tag, p, error));
        EXPECT_EQ(error, c.message);
        EXPECT_TRUE(p.pixels.empty());
    }
}

}  // namespace
}  // namespace glim::swf::import::test
