/*
 * Turns pictures in memory into the bitmap tags of a movie, and writes the rectangle shape that
 * shows one. The picture writers check their input and build any pixel, JPEG or opacity data in
 * local vectors before they open a tag, so refused input leaves no half-written tag behind. Inside
 * the tag the fields go straight to the writer, and lossless data and opacity planes go through
 * WriteCompressed. Problems are reported through the writer's Fail, after which the function
 * returns. The size of each bitmap tag and of the shared JPEG tables is added to the writer's
 * statistics, the shape's is not.
 */
#include "formats/swf/bitmap.h"

#include <zlib.h>

#include <algorithm>

#include "formats/swf/box_shape.h"
#include "formats/swf/jpeg_data.h"
#include "formats/swf/shape.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

constexpr int kFormatColorMapped = 3;
constexpr int kFormat32 = 5;
constexpr uint8_t kClippedBitmapFill = 0x41;
// The tags hold width and height in 16 bits each, so a longer side would lose its high bits.
constexpr int kMaxSide = 0xFFFF;

// A size that passes has at most 65535 x 65535 = 4294836225 pixels, more than an int holds, which
// is why the callers multiply the sides as size_t.
bool CheckSize(SwfWriterBase& w, int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        w.Fail("A bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
               " pixels cannot be written to a SWF file.");
        return false;
    }
    return true;
}

bool CheckPicture(SwfWriterBase& w, const PictureView& p) {
    // The sides are tested before they are cast: a negative one would turn into a huge size_t
    // count.
    if (!CheckSize(w, p.width, p.height)) return false;
    const size_t count = static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
    // Spans longer than the picture pass, and an empty alpha plane is accepted as fully opaque.
    if (p.pixels.size() < count || (!p.alpha.empty() && p.alpha.size() < count)) {
        w.Fail("A bitmap of the movie holds fewer pixels than its size.");
        return false;
    }
    return true;
}

// zlib at level 9 with all the room the data can need; the compressed bytes are written.
// A compressor failure fails the writer.
bool WriteCompressed(SwfWriterBase& w, std::span<const uint8_t> data) {
    uLongf room = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(room);
    // room goes in as the capacity of out and comes back as the compressed length, so it, and not
    // out.size(), says how much is written below.
    const int rc = compress2(out.data(), &room, data.data(), static_cast<uLong>(data.size()), 9);
    if (rc != Z_OK) {
        w.Fail(std::string("A bitmap could not be compressed for the SWF file: ") +
               (rc == Z_MEM_ERROR ? "not enough memory" : zError(rc)) + ".");
        return false;
    }
    w.WriteBytes(std::span(out.data(), room));
    return true;
}

// What the user can do about a picture the JPEG compression refuses.
constexpr const char* kJpegFailureAdvice =
    "To solve this problem, convert the file into bmp format and use that instead. Please send the file which "
    "caused the problem to support@glimmerstride.org";

// The failure of a JPEG compression, named after the bitmap.
void FailJpeg(SwfWriterBase& w, const std::string& name, const JpegError& error) {
    w.Fail("This file cannot be exported to swf -- " + name + "\n\nJpeg error code is " + std::to_string(error.code) +
           (error.text.empty() ? "" : " (" + error.text + ")") + "\n\n" + kJpegFailureAdvice);
}

// A JPEG tag: the id, then what `body` writes; the bytes count as bitmap bytes.
template <typename Body>
void WriteBitmapTag(SwfWriterBase& w, TagCode code, uint16_t id, Body&& body) {
    // A tag starts on a byte boundary, so a partly used byte is closed before the start is noted.
    w.FlushBits();
    const size_t start = w.Position();
    w.BeginTag(code);
    w.WriteU16(id);
    body();
    w.EndTag();
    w.Statistics().bitmapBytes += w.Position() - start;
}

// A tag of the id and the picture's JPEG data alone (DefineBits, DefineBitsJPEG2).
void WriteJpegTag(SwfWriterBase& w, TagCode code, JpegStreams streams, uint16_t id, const PictureView& p,
                  const std::string& name, int quality) {
    // An alpha plane is checked for its length, but nothing of it is written: these tags have no
    // place for opacities.
    if (!CheckPicture(w, p)) return;
    std::vector<uint8_t> jpeg;
    JpegError error;
    if (!EncodeJpeg(p, quality, false, streams, jpeg, error)) {
        FailJpeg(w, name, error);
        return;
    }
    WriteBitmapTag(w, code, id, [&] { w.WriteBytes(jpeg); });
}

}  // namespace

// The product is at most 65025 and is truncated after the division: 200 at alpha 128 gives 25600 /
// 255 = 100. Alpha 255 returns the colour as it was, and the result never exceeds the alpha.
uint8_t PremultiplyChannel(uint8_t c, uint8_t a) {
    // Exact in integers: a floating-point factor of a / 255 can land just below a whole product.
    return static_cast<uint8_t>(unsigned{c} * a / 255u);
}

// Nothing fails here: negative sides become 0, missing palette entries become black and missing
// indices become 0. A bitmap with an empty side is refused later, by WriteBitsLosslessIndexed.
ColorMappedBitmap MakeColorMappedBitmap(int width, int height, std::span<const uint32_t> palette,
                                        std::span<const uint8_t> indices, int transparentIndex) {
    ColorMappedBitmap b;
    b.width = std::max(width, 0);
    b.height = std::max(height, 0);
    // An empty palette still gets one entry, because the tag stores the count less one in a byte
    // and cannot express a table of none.
    b.colorCount = static_cast<int>(std::clamp<size_t>(palette.size(), 1, 256));
    // An index of -1, or one past the entries kept, gives an opaque bitmap with 3-byte entries.
    b.transparent = transparentIndex >= 0 && transparentIndex < b.colorCount;
    const size_t entry = b.transparent ? 4 : 3;
    // Rounds the width up to a multiple of 4: 5 becomes 8, and 8 stays 8. A 5 x 3 picture with 16
    // opaque colours thus takes 16 x 3 + 8 x 3 = 72 bytes.
    const size_t stride = (static_cast<size_t>(b.width) + 3) / 4 * 4;
    // The zero fill also supplies the row padding and the transparent entry, which the loops below
    // leave untouched.
    b.data.assign(entry * static_cast<size_t>(b.colorCount) + stride * static_cast<size_t>(b.height), 0);
    for (int i = 0; i < b.colorCount; ++i) {
        uint8_t* e = b.data.data() + entry * static_cast<size_t>(i);
        if (b.transparent && i == transparentIndex) continue;  // 0, 0, 0, 0
        const uint32_t c = static_cast<size_t>(i) < palette.size() ? palette[static_cast<size_t>(i)] : 0;
        e[0] = static_cast<uint8_t>(c >> 16);
        e[1] = static_cast<uint8_t>(c >> 8);
        e[2] = static_cast<uint8_t>(c);
        if (b.transparent) e[3] = 255;
    }
    uint8_t* rows = b.data.data() + entry * static_cast<size_t>(b.colorCount);
    for (size_t y = 0; y < static_cast<size_t>(b.height); ++y)
        for (size_t x = 0; x < static_cast<size_t>(b.width); ++x) {
            const size_t i = y * static_cast<size_t>(b.width) + x;
            rows[y * stride + x] = i < indices.size() ? indices[i] : 0;
        }
    return b;
}

void WriteBitsLosslessIndexed(SwfWriterBase& w, uint16_t id, const ColorMappedBitmap& b) {
    if (!CheckSize(w, b.width, b.height)) return;
    const size_t stride = (static_cast<size_t>(b.width) + 3) / 4 * 4;
    // The same sum by which MakeColorMappedBitmap sizes its data; a change of the layout has to be
    // made in both places. It guards against a struct whose fields and data do not belong
    // together.
    const size_t expected =
        (b.transparent ? 4u : 3u) * static_cast<size_t>(b.colorCount) + stride * static_cast<size_t>(b.height);
    if (b.colorCount < 1 || b.colorCount > 256 || b.data.size() != expected) {
        w.Fail("A colour-mapped bitmap of the movie does not hold the data its size calls for.");
        return;
    }
    w.FlushBits();
    const size_t start = w.Position();
    w.BeginTag(b.transparent ? TagCode::DefineBitsLossless2 : TagCode::DefineBitsLossless);
    w.WriteU16(id);
    w.WriteU8(kFormatColorMapped);
    w.WriteU16(static_cast<uint32_t>(b.width));
    w.WriteU16(static_cast<uint32_t>(b.height));
    // Stored less one so that 1 to 256 entries fit in a byte: 256 is written as 255.
    w.WriteU8(static_cast<uint32_t>(b.colorCount - 1));
    // The tag is ended whether or not the compression succeeds, so BeginTag stays paired with
    // EndTag; a failure has by then been reported to the writer.
    WriteCompressed(w, b.data);
    w.EndTag(true);
    w.Statistics().bitmapBytes += w.Position() - start;
}

void WriteBitsLossless(SwfWriterBase& w, uint16_t id, const PictureView& p) {
    if (!CheckPicture(w, p)) return;
    const size_t count = static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
    // At 4 bytes a pixel each row is already a multiple of 4 bytes, so no padding is needed.
    std::vector<uint8_t> argb(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t a = p.alpha.empty() ? 255 : p.alpha[i];
        const uint32_t c = p.pixels[i];
        // Alpha comes first, then red, green and blue: 0x00FF8000 at alpha 128 is stored as 128,
        // 128, 64, 0.
        argb[i * 4] = a;
        argb[i * 4 + 1] = PremultiplyChannel(static_cast<uint8_t>(c >> 16), a);
        argb[i * 4 + 2] = PremultiplyChannel(static_cast<uint8_t>(c >> 8), a);
        argb[i * 4 + 3] = PremultiplyChannel(static_cast<uint8_t>(c), a);
    }
    w.FlushBits();
    const size_t start = w.Position();
    w.BeginTag(TagCode::DefineBitsLossless2);
    w.WriteU16(id);
    w.WriteU8(kFormat32);
    w.WriteU16(static_cast<uint32_t>(p.width));
    w.WriteU16(static_cast<uint32_t>(p.height));
    WriteCompressed(w, argb);
    w.EndTag(true);
    w.Statistics().bitmapBytes += w.Position() - start;
}

void WriteJpegBits(SwfWriterBase& w, uint16_t id, const PictureView& p, const std::string& name, int quality) {
    WriteJpegTag(w, TagCode::DefineBitsJpeg2, JpegStreams::TablesThenImage, id, p, name, quality);
}

void WriteDefineBitsJpeg3(SwfWriterBase& w, uint16_t id, const PictureView& p, const std::string& name, int quality) {
    if (!CheckPicture(w, p)) return;
    std::vector<uint8_t> jpeg;
    JpegError error;
    if (!EncodeJpeg(p, quality, true, JpegStreams::TablesThenImage, jpeg, error)) {
        FailJpeg(w, name, error);
        return;
    }
    // The length goes into a 32-bit field below and would be cut short if it were larger.
    if (jpeg.size() > UINT32_MAX) {
        w.Fail("A bitmap of the movie is too large for a SWF file.");
        return;
    }
    const size_t count = static_cast<size_t>(p.width) * static_cast<size_t>(p.height);
    std::vector<uint8_t> opaque;
    // Cut to the pixel count so that surplus opacities do not end up in the compressed plane. An
    // empty span is asked for 0 elements, since asking it for more than it has is undefined.
    std::span<const uint8_t> alpha = p.alpha.first(p.alpha.empty() ? 0 : count);
    // This tag has an alpha plane in any case, so a picture without one gets a plane of 255s. The
    // vector is declared outside this block because alpha points into it until the tag is written.
    if (alpha.empty()) {
        opaque.assign(count, 255);
        alpha = opaque;
    }
    WriteBitmapTag(w, TagCode::DefineBitsJpeg3, id, [&] {
        // The JPEG data follows this field directly, so its length is also the distance to the
        // alpha data.
        w.WriteU32(static_cast<uint32_t>(jpeg.size()));  // AlphaDataOffset
        w.WriteBytes(jpeg);
        WriteCompressed(w, alpha);
    });
}

void WriteJpegTables(SwfWriterBase& w, int quality) {
    std::vector<uint8_t> tables;
    JpegError error;
    // The picture is empty because just the tables are wanted, and they follow from the quality
    // alone. The tag has no id either, as it defines no character.
    if (!EncodeJpeg(PictureView{}, quality, false, JpegStreams::TablesOnly, tables, error)) {
        FailJpeg(w, "JPEGTables", error);
        return;
    }
    const size_t start = w.Position();
    w.BeginTag(TagCode::JpegTables);
    w.WriteBytes(tables);
    w.EndTag();
    w.Statistics().bitmapBytes += w.Position() - start;
}

void WriteDefineBits(SwfWriterBase& w, uint16_t id, const PictureView& p, const std::string& name, int quality) {
    WriteJpegTag(w, TagCode::DefineBits, JpegStreams::ImageOnly, id, p, name, quality);
}

void WriteBitmapShape(SwfWriterBase& w, uint16_t shapeId, uint16_t bitmapId, int left, int right, int top, int bottom,
                      int ox, int oy) {
    // Computed in 64 bits and then limited to the 32-bit range, so extreme positions do not wrap.
    // Pixel 10 with an offset of 30 gives 200 - 30 = 170 twips. The offset is subtracted, so 50
    // more moves an edge left or up and 50 less moves it right or down; the bounds below grow that
    // way.
    auto twips = [](int pixels, int64_t offset) { return Twips(SaturatedInt32(int64_t{pixels} * 20 - offset)); };
    auto corner = [&](int x, int y) { return TwipsPoint{twips(x, ox), twips(y, oy)}; };
    w.BeginTag(TagCode::DefineShape);
    w.WriteU16(shapeId);
    // The bounds reach 50 twips beyond the picture on each side.
    w.WriteRect(Rect{twips(left, int64_t{ox} + 50), twips(right, int64_t{ox} - 50), twips(top, int64_t{oy} + 50),
                     twips(bottom, int64_t{oy} - 50)});
    // The count of fill styles: the bitmap is the only one.
    w.WriteU8(1);
    w.WriteU8(kClippedBitmapFill);
    w.WriteU16(bitmapId);
    // One picture pixel to a pixel: 20 twips in 16.16 fixed point.
    Matrix m;
    m.a = m.d = Fixed16::FromRaw(20 * 65536);
    // The same conversion as for the corners of the rectangle, so the first pixel of the picture
    // falls exactly on its top left corner.
    m.tx = twips(left, ox);
    m.ty = twips(top, oy);
    w.WriteMatrix(m);
    // One black line style that no edge selects, so no outline is drawn.
    w.WriteU8(1);
    w.WriteU16(20);
    w.WriteRgb(Rgba{0, 0, 0, 255});
    // The widths of the fill and line indices in the shape records, 1 bit each, enough for the
    // single style of either table. They must agree with the 1, 1 handed to WriteShapeRecords.
    w.WriteBits(1, 4);
    w.WriteBits(1, 4);
    WriteShapeRecords(w, RectangleRecords(corner(left, top), corner(right, bottom)), 1, 1);
    w.EndTag();
}

}  // namespace glim::swf
