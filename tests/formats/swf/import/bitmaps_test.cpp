// Decoding SWF bitmap data: JPEG streams in their SWF forms, JPEG alpha, and
// the lossless formats.

#include <gtest/gtest.h>

#include <jpeglib.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>

#include "formats/swf/import/swf_bitmaps.h"

namespace glim::swf::import::test {
namespace {

using Bytes = std::vector<uint8_t>;

enum class JpegForm { Whole, TablesOnly, ImageOnly };

// A w x h picture of one colour encoded with libjpeg, whole or as one of the two abbreviated streams.
Bytes Jpeg(int w, int h, uint8_t r, uint8_t g, uint8_t b, JpegForm form) {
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
    jpeg_set_quality(&c, 95, TRUE);
    if (form == JpegForm::TablesOnly) {
        jpeg_write_tables(&c);
    } else {
        // An image-only stream leaves its tables out.
        if (form == JpegForm::ImageOnly) jpeg_suppress_tables(&c, TRUE);
        jpeg_start_compress(&c, form == JpegForm::Whole ? TRUE : FALSE);
        std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
        for (int x = 0; x < w; ++x) {
            row[3 * x] = r;
            row[3 * x + 1] = g;
            row[3 * x + 2] = b;
        }
        while (c.next_scanline < c.image_height) {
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

DefineBitsJpegTag JpegTag(uint16_t code, const Bytes& jpeg, const Bytes& alpha = {}) {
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
        {"JPEG2, one stream", JpegTag(kTagDefineBitsJpeg2, whole), {}},
        {"JPEG2 of old files with an end and a start marker first", JpegTag(kTagDefineBitsJpeg2, falseStart), {}},
        {"JPEG2, tables then image", JpegTag(kTagDefineBitsJpeg2, tablesThenImage), {}},
        {"DefineBits with the movie's tables", JpegTag(kTagDefineBits, image), tables},
        {"DefineBits whose tables start falsely", JpegTag(kTagDefineBits, image),
         CatBytes({0xFF, 0xD9, 0xFF, 0xD8}, tables)},
        {"DefineBits of a whole stream, no tables", JpegTag(kTagDefineBits, whole), {}},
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
        EXPECT_FALSE(DecodeSwfJpegBitmap(JpegTag(kTagDefineBitsJpeg2, bad), {}, p, error));
        EXPECT_EQ(error.rfind(kJpegDataErrorMessage, 0), 0u) << error;
        EXPECT_TRUE(p.pixels.empty());
    }
}

TEST(SwfBitmaps, JpegAlpha) {
    const Bytes whole = Jpeg(4, 2, 255, 255, 255, JpegForm::Whole);
    const Bytes alpha{0, 16, 32, 48, 64, 80, 96, 255};
    SwfPicture p;
    std::string error;
    ASSERT_TRUE(DecodeSwfJpegBitmap(JpegTag(kTagDefineBitsJpeg3, whole, Deflate(alpha)), {}, p, error)) << error;
    for (size_t i = 0; i < alpha.size(); ++i) EXPECT_EQ(p.pixels[i] >> 24, alpha[i]) << i;

    // Alpha that ends early leaves the rest opaque; none at all leaves all opaque.
    ASSERT_TRUE(DecodeSwfJpegBitmap(JpegTag(kTagDefineBitsJpeg3, whole, Deflate({7, 7, 7})), {}, p, error));
    EXPECT_EQ(p.pixels[2] >> 24, 7u);
    EXPECT_EQ(p.pixels[3] >> 24, 0xFFu);
    ASSERT_TRUE(DecodeSwfJpegBitmap(JpegTag(kTagDefineBitsJpeg3, whole), {}, p, error));
    EXPECT_EQ(p.pixels[0] >> 24, 0xFFu);

    Bytes damaged = Deflate(alpha);
    damaged[0] ^= 0xFF;
    EXPECT_FALSE(DecodeSwfJpegBitmap(JpegTag(kTagDefineBitsJpeg3, whole, damaged), {}, p, error));
    EXPECT_EQ(error, kZlibBitmapErrorMessage);
}

DefineBitsLosslessTag Lossless(uint16_t code, uint8_t format, uint16_t w, uint16_t h, uint8_t tableSize,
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
    ASSERT_TRUE(DecodeSwfLossless(Lossless(kTagDefineBitsLossless2, 3, 5, 2, 1, mappedData), p, error)) << error;
    EXPECT_EQ(p.width, 5);
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xFFFF0000, 0x800000FF, 0x800000FF, 0xFFFF0000, 0x800000FF, 0x800000FF,
                                               0x800000FF, 0x800000FF, 0x800000FF, 0xFFFF0000}));

    // 15 bits, 3 wide: rows of 8 bytes; 0x7C00 is red, 0x03E0 green, 0x001F blue.
    const Bytes rgb15 = Deflate({0x7C, 0x00, 0x03, 0xE0, 0x00, 0x1F, 0, 0});
    ASSERT_TRUE(DecodeSwfLossless(Lossless(kTagDefineBitsLossless, 4, 3, 1, 0, rgb15), p, error)) << error;
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF}));

    // 32 bits: alpha (reserved in Lossless), red, green, blue.
    const Bytes argb = Deflate({0x40, 0x37, 0xFF, 0x00, 0x00, 1, 2, 3});
    ASSERT_TRUE(DecodeSwfLossless(Lossless(kTagDefineBitsLossless2, 5, 2, 1, 0, argb), p, error)) << error;
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0x4037FF00, 0x00010203}));
    ASSERT_TRUE(DecodeSwfLossless(Lossless(kTagDefineBitsLossless, 5, 2, 1, 0, argb), p, error)) << error;
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xFF37FF00, 0xFF010203}));

    // The pad after the last row may be missing.
    ASSERT_TRUE(DecodeSwfLossless(Lossless(kTagDefineBitsLossless, 4, 1, 1, 0, Deflate({0x7C, 0x00})), p, error))
        << error;
    EXPECT_EQ(p.pixels, (std::vector<uint32_t>{0xFFFF0000}));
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
        {"colour table cut", Lossless(kTagDefineBitsLossless, 3, 2, 2, 3, shortTable), kZlibColorTableErrorMessage},
        {"pixels cut", Lossless(kTagDefineBitsLossless, 3, 4, 2, 0, shortPixels), kZlibBitmapErrorMessage},
        {"damaged stream", Lossless(kTagDefineBitsLossless, 5, 4, 4, 0, damaged), kZlibBitmapErrorMessage},
        {"a size the data cannot fill", Lossless(kTagDefineBitsLossless, 5, 16000, 4000, 0, tiny),
         kZlibBitmapErrorMessage},
        {"no width", Lossless(kTagDefineBitsLossless, 5, 0, 4, 0, tiny), "The bitmap's size is not supported."},
        {"format 2", Lossless(kTagDefineBitsLossless, 2, 1, 1, 0, tiny), "The bitmap's pixel format is not supported."},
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
