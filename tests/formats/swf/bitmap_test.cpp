// Bitmap tags: lossless records against hand-laid bytes (their zlib data inflated back), colours
// premultiplied by alpha, JPEG data that libjpeg decodes on its own, the bitmap shape bit by bit,
// and libjpeg's errors failing the export instead of ending the program.

#include <gtest/gtest.h>
#include <jpeglib.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "formats/swf/bitmap.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/written.h"

namespace glim::swf {
namespace {

using Bytes = std::vector<uint8_t>;
using test::Written;

Bytes Inflate(const uint8_t* data, size_t size, size_t expected) {
    // The 16 spare bytes let data that is longer than expected inflate fully and show up as a
    // mismatch, where an exact buffer would only give a zlib error.
    Bytes out(expected + 16);
    uLongf length = static_cast<uLongf>(out.size());
    EXPECT_EQ(uncompress(out.data(), &length, data, static_cast<uLong>(size)), Z_OK);
    // zlib has replaced `length` with the number of bytes it produced.
    out.resize(length);
    return out;
}

// `longHeader` is kept because a short body may carry either header form, and the lossless test
// checks which one was written.
struct Tag {
    TagCode code = TagCode::End;
    bool longHeader = false;
    Bytes body;
};
// The tags of a run of written bytes, each length checked against the bytes there.
std::vector<Tag> BitmapTags(const Bytes& b) {
    std::vector<Tag> tags;
    for (size_t pos = 0; pos + 2 <= b.size();) {
        Tag t;
        // The low 6 bits hold the length and the upper 10 the code: bytes 0xA6, 0x00 give 166,
        // which is code 2 with 38 bytes.
        const int header = b[pos] | (b[pos + 1] << 8);
        t.code = static_cast<TagCode>(header >> 6);
        size_t length = header & 0x3F, start = pos + 2;
        // A length field of 0x3F marks the long form, where a 4-byte length follows and the body
        // starts 6 bytes after the tag's start.
        if (length == 0x3F) {
            t.longHeader = true;
            length = b[pos + 2] | (b[pos + 3] << 8) | (b[pos + 4] << 16) | (static_cast<size_t>(b[pos + 5]) << 24);
            start = pos + 6;
        }
        EXPECT_LE(start + length, b.size());
        // A failed EXPECT does not stop the function, so the end is clamped to keep a tag with too
        // great a length from reading past the buffer.
        const size_t end = std::min(start + length, b.size());
        t.body.assign(b.begin() + static_cast<long>(start), b.begin() + static_cast<long>(end));
        tags.push_back(t);
        // The step uses the declared length, so an overlong tag also ends the loop.
        pos = start + length;
    }
    return tags;
}
Tag FirstTag(const Bytes& b) {
    const auto tags = BitmapTags(b);
    // This check does not stop the test, so an empty run returns a default tag, whose code is End
    // and whose body is empty.
    EXPECT_EQ(tags.size(), 1u);
    return tags.empty() ? Tag{} : tags.front();
}

// A JPEG stream decoded by libjpeg alone: width, height and RGB bytes; false on any error.
struct JpegImage {
    int width = 0, height = 0;
    Bytes rgb;
    // Rows are stored top to bottom with 3 bytes a pixel and no padding. In a picture 100 wide,
    // pixel (20, 25) starts at (25 * 100 + 20) * 3 = 7560. The coordinates are not checked.
    int R(int x, int y) const { return rgb[(static_cast<size_t>(y) * width + x) * 3]; }
    int G(int x, int y) const { return rgb[(static_cast<size_t>(y) * width + x) * 3 + 1]; }
    int B(int x, int y) const { return rgb[(static_cast<size_t>(y) * width + x) * 3 + 2]; }
};
struct JpegJump {
    // `mgr` must stay the first member: libjpeg hands back only a pointer to it, and the error
    // handler casts that to the whole struct to reach `jump`.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
bool DecodeJpegStream(const Bytes& data, JpegImage& image) {
    jpeg_decompress_struct cinfo;
    JpegJump err;
    cinfo.err = jpeg_std_error(&err.mgr);
    // libjpeg's own handler ends the process, and a replacement must not return to the library.
    // This one jumps back to the setjmp below, which turns the error into a false result.
    err.mgr.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<JpegJump*>(c->err)->jump, 1); };
    // The jump target has to be set before the first library call that can fail. After a jump the
    // decoder's memory is released here, as the normal path below is never reached.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    // Reading the header picks a default output colour space, so RGB must be set after it and
    // before decompression starts.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    image.width = static_cast<int>(cinfo.output_width);
    image.height = static_cast<int>(cinfo.output_height);
    image.rgb.resize(static_cast<size_t>(image.width) * image.height * 3);
    // libjpeg advances `output_scanline` with the rows it delivers, so the row pointer computed
    // from it moves down the image by itself.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.rgb.data() + static_cast<size_t>(cinfo.output_scanline) * image.width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Offset of the first occurrence of marker FF m at or after from, or npos.
size_t FindMarker(const Bytes& b, uint8_t m, size_t from = 0) {
    // The search looks at raw bytes and knows nothing of segments. Inside compressed image data a
    // JPEG encoder follows each FF value with 0, so picture content does not look like one of
    // these markers.
    for (size_t i = from; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == m) return i;
    return std::string::npos;
}

// A picture of w x h: left half red, right half blue, alpha by column band.
struct Picture {
    int w, h;
    std::vector<uint32_t> pixels;
    Bytes alpha;
    Picture(int width, int height) : w(width), h(height) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                pixels.push_back(x < w / 2 ? 0xFF0000 : 0x0000FF);
                // With a width of 64, columns 0 to 15 get alpha 0, columns 16 to 31 get 128 and
                // the rest 255. The red half thus covers both the transparent and the
                // half-transparent band, and the blue half is opaque.
                alpha.push_back(x < w / 4 ? 0 : x < w / 2 ? 128 : 255);
            }
    }
    PictureView View(bool withAlpha = true) const {
        // An empty alpha span stands for an opaque picture. The spans point into this object's
        // vectors, so the Picture has to outlive the view.
        return PictureView{w, h, pixels, withAlpha ? std::span<const uint8_t>(alpha) : std::span<const uint8_t>()};
    }
};

TEST(SwfBitmap, ColoursArePremultipliedAsTheTagsWant) {
    struct Case {
        uint8_t c, a, expected;
    };
    // 255 at alpha 128 must give 128, which rules out a plain multiply and shift by 8: 255 * 128 /
    // 256 would end as 127. For 254 the exact value is 254 * 128 / 255 = 127.5 less a little, and
    // 127 is wanted.
    const Case cases[] = {{255, 128, 128}, {254, 128, 127}, {100, 128, 50}, {0, 128, 0},
                          {77, 255, 77},   {255, 0, 0},     {200, 64, 50}};
    for (const Case& c : cases) EXPECT_EQ(PremultiplyChannel(c.c, c.a), c.expected) << int(c.c) << " at " << int(c.a);
}

TEST(SwfBitmap, LosslessRecordsMatchHandLaidBytes) {
    // Two pixels: colour 255, 100, 0 at alpha 128, and any colour at alpha 0.
    const std::vector<uint32_t> two = {0xFF6400, 0x123456};
    const Bytes twoAlpha = {128, 0};
    const std::vector<uint32_t> palette = {0xFF0000, 0x00FF00, 0x0000FF};
    const Bytes indices = {0, 1, 2, 0, 1, 2, 2, 1, 0, 0};
    struct Case {
        const char* name;
        std::function<void(SwfWriter&)> write;
        TagCode code;
        Bytes fields;  // after the id
        Bytes data;    // inflated
    };
    // The 32-bit data runs alpha, red, green, blue, so 0xFF6400 at alpha 128 becomes 128, 128, 50,
    // 0, and a pixel at alpha 0 loses its colour entirely. Colour-mapped fields end with the
    // palette size less one, 2 for 3 entries. Their rows are padded to a multiple of 4 bytes: 5
    // indices take 8. With a transparent entry the palette has 4 bytes an entry, alpha last,
    // giving 12 + 16 = 28 bytes; without one it has 3, giving 9 + 16 = 25.
    const Case cases[] = {
        {"32-bit with alpha",
         [&](auto& w) {
             WriteBitsLossless(w, 5, PictureView{2, 1, two, twoAlpha});
         },
         TagCode::DefineBitsLossless2,
         {0x05, 0x02, 0x00, 0x01, 0x00},
         {128, 128, 50, 0, 0, 0, 0, 0}},
        {"32-bit opaque",
         [&](auto& w) {
             WriteBitsLossless(w, 5, PictureView{1, 2, two, {}});
         },
         TagCode::DefineBitsLossless2,
         {0x05, 0x01, 0x00, 0x02, 0x00},
         {255, 0xFF, 0x64, 0x00, 255, 0x12, 0x34, 0x56}},
        {"colour-mapped, entry 1 transparent",
         [&](auto& w) { WriteBitsLosslessIndexed(w, 5, MakeColorMappedBitmap(5, 2, palette, indices, 1)); },
         TagCode::DefineBitsLossless2,
         {0x03, 0x05, 0x00, 0x02, 0x00, 0x02},
         {0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 1, 2, 0, 1, 0, 0, 0, 2, 2, 1, 0, 0, 0, 0, 0}},
        {"colour-mapped, opaque",
         [&](auto& w) { WriteBitsLosslessIndexed(w, 5, MakeColorMappedBitmap(5, 2, palette, indices, -1)); },
         TagCode::DefineBitsLossless,
         {0x03, 0x05, 0x00, 0x02, 0x00, 0x02},
         {0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 1, 2, 0, 1, 0, 0, 0, 2, 2, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Bytes out = Written(c.write);
        const Tag tag = FirstTag(out);
        EXPECT_EQ(tag.code, c.code) << c.name;
        // These bodies are small enough for the short form, so the flag shows that the writer
        // chose the long one regardless of size.
        EXPECT_TRUE(tag.longHeader) << c.name << ": lossless tags always carry the long header";
        // The slices below need the id and the fields to be there, so a body too short for them
        // ends the test.
        ASSERT_GT(tag.body.size(), 2 + c.fields.size()) << c.name;
        EXPECT_EQ(Bytes(tag.body.begin(), tag.body.begin() + 2), (Bytes{5, 0})) << c.name;
        EXPECT_EQ(Bytes(tag.body.begin() + 2, tag.body.begin() + 2 + static_cast<long>(c.fields.size())), c.fields)
            << c.name;
        const size_t at = 2 + c.fields.size();
        // What follows the fields is one zlib stream up to the end of the tag.
        EXPECT_EQ(Inflate(tag.body.data() + at, tag.body.size() - at, c.data.size()), c.data) << c.name;
    }
}

TEST(SwfBitmap, JpegDataDecodesOnItsOwn) {
    const Picture picture(100, 50);
    const Bytes out = Written([&](auto& w) { WriteJpegBits(w, 3, picture.View(false), "red and blue", 85); });
    const Tag tag = FirstTag(out);
    EXPECT_EQ(tag.code, TagCode::DefineBitsJpeg2);
    // The first 2 bytes of the body are the character id.
    const Bytes data(tag.body.begin() + 2, tag.body.end());
    // A tables-only stream first: SOI, tables and EOI with no frame, then a whole stream.
    ASSERT_EQ(FindMarker(data, 0xD8), 0u);
    // The first EOI closes the tables-only stream, so its offset separates the markers of the two
    // streams: the quantisation (DB) and Huffman (C4) tables must come before it, the frame header
    // (C0) after it.
    const size_t eoi = FindMarker(data, 0xD9);
    ASSERT_NE(eoi, std::string::npos);
    EXPECT_LT(FindMarker(data, 0xDB), eoi);
    EXPECT_LT(FindMarker(data, 0xC4), eoi);
    EXPECT_GT(FindMarker(data, 0xC0), eoi);
    // The second stream's SOI follows at once, as the EOI marker is 2 bytes long.
    EXPECT_EQ(FindMarker(data, 0xD8, eoi), eoi + 2);
    JpegImage image;
    // Only the second stream is decoded, which works just when it carries its own tables.
    ASSERT_TRUE(DecodeJpegStream(Bytes(data.begin() + static_cast<long>(eoi) + 2, data.end()), image));
    EXPECT_EQ(image.width, 100);
    EXPECT_EQ(image.height, 50);
    // The samples lie 30 pixels from the colour edge at column 50, out of reach of its blurring,
    // and 8 allows for JPEG's loss.
    EXPECT_NEAR(image.R(20, 25), 255, 8);
    EXPECT_NEAR(image.B(20, 25), 0, 8);
    EXPECT_NEAR(image.B(80, 25), 255, 8);
}

TEST(SwfBitmap, Jpeg3CarriesPremultipliedColourAndItsAlphaPlane) {
    const Picture picture(64, 16);
    const Bytes out = Written([&](auto& w) { WriteDefineBitsJpeg3(w, 3, picture.View(), "with alpha", 90); });
    const Tag tag = FirstTag(out);
    EXPECT_EQ(tag.code, TagCode::DefineBitsJpeg3);
    // After the id come 4 bytes of JPEG length, low byte first, so the JPEG data starts at offset
    // 6 and the alpha plane right behind it.
    const uint32_t jpegLength = tag.body[2] | (tag.body[3] << 8) | (tag.body[4] << 16) | (tag.body[5] << 24);
    ASSERT_LT(6 + jpegLength, tag.body.size());
    const Bytes jpeg(tag.body.begin() + 6, tag.body.begin() + 6 + jpegLength);
    EXPECT_EQ(Bytes(jpeg.end() - 2, jpeg.end()), (Bytes{0xFF, 0xD9}));
    // The alpha plane is a zlib stream of one byte per pixel, 64 * 16 = 1024 here, with the values
    // exactly as given.
    EXPECT_EQ(Inflate(tag.body.data() + 6 + jpegLength, tag.body.size() - 6 - jpegLength, picture.alpha.size()),
              picture.alpha);
    JpegImage image;
    // Searching from offset 2 passes over the SOI of the tables-only stream and finds that of the
    // image.
    const size_t second = FindMarker(jpeg, 0xD8, 2);
    ASSERT_TRUE(DecodeJpegStream(Bytes(jpeg.begin() + static_cast<long>(second), jpeg.end()), image));
    // Red at alpha 0, 128 and 255 becomes black, half red and red; the players then never show
    // colour where the picture is transparent.
    EXPECT_NEAR(image.R(4, 8), 0, 12);
    // Column 24 lies in the band of alpha 128, where red 255 is stored as 128; the tolerance of 12
    // covers the expected 127 and the JPEG loss.
    EXPECT_NEAR(image.R(24, 8), 127, 12);
    EXPECT_NEAR(image.B(56, 8), 255, 12);
}

TEST(SwfBitmap, DefineBitsSharesTheTablesOfJpegTables) {
    const Picture picture(32, 32);
    const Bytes out = Written([&](auto& w) {
        // The quality must match that of the image written next: it scales the quantisation
        // tables, and the image is decoded with the ones written here.
        WriteJpegTables(w, 75);
        WriteDefineBits(w, 4, picture.View(false), "shared tables", 75);
    });
    const auto tags = BitmapTags(out);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].code, TagCode::JpegTables);
    const Bytes& tables = tags[0].body;
    const Tag& bits = tags[1];
    EXPECT_EQ(bits.code, TagCode::DefineBits);
    const Bytes image(bits.body.begin() + 2, bits.body.end());
    EXPECT_EQ(FindMarker(tables, 0xC0), std::string::npos);
    EXPECT_NE(FindMarker(tables, 0xDB), std::string::npos);
    EXPECT_EQ(FindMarker(image, 0xDB), std::string::npos);
    EXPECT_EQ(FindMarker(image, 0xC4), std::string::npos);
    // A player joins the two: the tables without their EOI, the image without its SOI.
    Bytes joined(tables.begin(), tables.end() - 2);
    joined.insert(joined.end(), image.begin() + 2, image.end());
    JpegImage decoded;
    ASSERT_TRUE(DecodeJpegStream(joined, decoded));
    EXPECT_EQ(decoded.width, 32);
    EXPECT_NEAR(decoded.R(4, 4), 255, 8);
    EXPECT_NEAR(decoded.B(28, 4), 255, 8);
}

TEST(SwfBitmap, BitmapShapeMatchesHandWorkedBits) {
    const Bytes plain = {0xA6, 0x00, 0x03, 0x00,
                         // bounds -50..250 on both axes, 9-bit fields
                         0x4F, 0x39, 0xF5, 0xCE, 0x7D, 0x00,
                         // one clipped bitmap fill of character 2, scaled 20.0, not moved
                         0x01, 0x41, 0x02, 0x00, 0xD9, 0x40, 0x00, 0x05, 0x00, 0x00, 0x01, 0x00,
                         // one line style: 20 twips, black
                         0x01, 0x14, 0x00, 0x00, 0x00, 0x00,
                         // 1 and 1 index bits; move to (0, 0) with fill 1; edges 200 across, 200 down,
                         // 200 back, 200 up (NumBits 9); the end record
                         0x11, 0x14, 0x27, 0x71, 0x91, 0xBA, 0xC8, 0xDC, 0x9C, 0x6E, 0xCE, 0x00};
    // After the two ids come the x range, the y range and the offset. 10 pixels are 200 twips, and
    // the bounds reach 50 further on each side. The value 250 needs 8 bits and a sign, hence the
    // 9-bit fields.
    EXPECT_EQ(Written([](auto& w) { WriteBitmapShape(w, 3, 2, 0, 10, 0, 10, 0, 0); }), plain);
    // Pixels 2..5 x 1..3 less an offset of (10, -20) twips.
    const Bytes offset = {0xA8, 0x00, 0x03, 0x00, 0x4F, 0xB1, 0x19, 0xF6, 0x41, 0x00, 0x01, 0x41, 0x02, 0x00,
                          0xD9, 0x40, 0x00, 0x05, 0x00, 0x00, 0x07, 0x3C, 0xA0, 0x01, 0x14, 0x00, 0x00, 0x00,
                          0x00, 0x11, 0x14, 0xE7, 0x94, 0x75, 0x1E, 0x6A, 0xA8, 0xD4, 0x89, 0xAB, 0x60, 0x00};
    EXPECT_EQ(Written([](auto& w) { WriteBitmapShape(w, 3, 2, 2, 5, 1, 3, 10, -20); }), offset);
}

TEST(SwfBitmap, BadPicturesAndLibjpegErrorsFailTheExport) {
    // libjpeg codes at most 65500 pixels a side. The vector holds all 65501 so that the picture is
    // not refused earlier for having too few pixels.
    const std::vector<uint32_t> wide(65501, 0xFFFFFF);
    const std::vector<uint32_t> one(1, 0);
    struct Case {
        const char* name;
        std::function<void(SwfWriter&)> write;
        std::string starts;
    };
    const Case cases[] = {
        {"JPEG wider than libjpeg codes",
         [&](auto& w) {
             WriteJpegBits(w, 1, PictureView{65501, 1, wide, {}}, "wide", 80);
         },
         "This file cannot be exported to swf -- wide\n\nJpeg error code is "},
        {"no pixels",
         [](auto& w) {
             WriteBitsLossless(w, 1, PictureView{0, 0, {}, {}});
         },
         "A bitmap of 0 x 0 pixels cannot be written to a SWF file."},
        {"fewer pixels than the size",
         [&](auto& w) {
             WriteDefineBitsJpeg3(w, 1, PictureView{2, 2, one, {}}, "x", 80);
         },
         "A bitmap of the movie holds fewer pixels than its size."},
        {"side beyond 65535",
         [&](auto& w) {
             // One pixel is also too few for this size, yet the message expected is the one about
             // the size, so that check has to win.
             WriteBitsLossless(w, 1, PictureView{70000, 1, one, {}});
         },
         "A bitmap of 70000 x 1 pixels cannot be written to a SWF file."},
    };
    for (const Case& c : cases) {
        std::string failure;
        Written(c.write, &failure);
        // rfind from position 0 tests for a prefix. A write that did not fail leaves the text
        // empty and is caught here as well.
        EXPECT_EQ(failure.rfind(c.starts, 0), 0u) << c.name << ": " << failure;
    }
    // A refused JPEG ends with what the user can do about it.
    std::string failure;
    Written(cases[0].write, &failure);
    const std::string advice =
        "\n\nTo solve this problem, convert the file into bmp format and use that instead. Please send the file "
        "which caused the problem to support@glimmerstride.org";
    // Without this the subtraction below would wrap around for a message shorter than the advice.
    ASSERT_GE(failure.size(), advice.size());
    EXPECT_EQ(failure.substr(failure.size() - advice.size()), advice);
}

TEST(SwfBitmap, BitmapBytesAreCounted) {
    const Picture picture(8, 8);
    SwfWriter w;
    w.Open(8);
    WriteBitsLossless(w, 1, picture.View());
    WriteDefineBitsJpeg3(w, 2, picture.View(), "p", 80);
    WriteBitsLosslessIndexed(
        w, 3, MakeColorMappedBitmap(8, 8, std::vector<uint32_t>{0, 0xFFFFFF}, std::vector<uint8_t>(64, 1), 0));
    // The count must cover the three tags whole, with their headers. The 8 taken off are the bytes
    // the buffer holds ahead of the first tag.
    EXPECT_EQ(w.Statistics().bitmapBytes, w.Buffer().size() - 8);
}

}  // namespace
}  // namespace glim::swf
