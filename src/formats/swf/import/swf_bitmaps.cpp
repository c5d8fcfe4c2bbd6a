#include "formats/swf/import/swf_bitmaps.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <new>

#include "formats/image/jpeg_failure.h"
#include "formats/swf/import/inflate.h"

namespace glim::swf::import {

namespace {

bool Fail(std::string& error, const std::string& text) {
    error = text;
    return false;
}

bool Fits(long long width, long long height) {
    return width > 0 && height > 0 && width <= kMaxBitmapSide && height <= kMaxBitmapSide &&
           width * height <= kMaxBitmapPixels;
}

// deflate shrinks data by about 1032 to 1 at the most.
uint64_t InflatedBound(size_t compressed) { return static_cast<uint64_t>(compressed) * 1032u + 1024u; }

// ---- JPEG ---------------------------------------------------------------------

// Data from before SWF 8 may begin with an end marker and a start marker
// ahead of its real start.
std::span<const uint8_t> WithoutFalseStart(std::span<const uint8_t> d) {
    while (d.size() >= 4 && d[0] == 0xFF && d[1] == 0xD9 && d[2] == 0xFF && d[3] == 0xD8) d = d.subspan(4);
    return d;
}

// Reads headers until one starts an image; streams of tables before it are
// taken in on the way.
bool ReadImageHeader(jpeg_decompress_struct& c) {
    for (int i = 0; i < 8; ++i) {
        const int rc = jpeg_read_header(&c, FALSE);
        if (rc == JPEG_HEADER_OK) return true;
        if (rc != JPEG_HEADER_TABLES_ONLY) return false;
    }
    return false;
}

// ---- lossless -------------------------------------------------------------------

uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

// The 256 colours a 15-bit or 32-bit picture is reduced to, in the order they
// first appear; a colour keeps the alpha of its first pixel. Once the table is
// full, a colour not in it takes the nearest entry.
class ReducedColours {
public:
    ReducedColours() { m_Slot.fill(-1); }
    // The entry for a colour whose components are multiples of 16.
    uint32_t Index(uint32_t argb) {
        const size_t key = (argb >> 12 & 0xF00) | (argb >> 8 & 0xF0) | (argb >> 4 & 0xF);
        if (m_Slot[key] < 0) m_Slot[key] = Add(argb);
        return m_Table[static_cast<size_t>(m_Slot[key])];
    }

private:
    int Add(uint32_t argb) {
        if (m_Table.size() < 256) {
            m_Table.push_back(argb);
            return static_cast<int>(m_Table.size()) - 1;
        }
        auto distance = [argb](uint32_t e) {
            const int dr = static_cast<int>(e >> 16 & 0xFF) - static_cast<int>(argb >> 16 & 0xFF);
            const int dg = static_cast<int>(e >> 8 & 0xFF) - static_cast<int>(argb >> 8 & 0xFF);
            const int db = static_cast<int>(e & 0xFF) - static_cast<int>(argb & 0xFF);
            return dr * dr + dg * dg + db * db;
        };
        size_t best = 0;
        for (size_t i = 1; i < m_Table.size(); ++i)
            if (distance(m_Table[i]) < distance(m_Table[best])) best = i;
        return static_cast<int>(best);
    }

    std::array<int, 4096> m_Slot{};
    std::vector<uint32_t> m_Table;
};

}  // namespace

bool DecodeSwfJpeg(std::span<const uint8_t> tables, std::span<const uint8_t> jpeg, SwfPicture& out,
                   std::string& error) {
    out = SwfPicture{};
    tables = WithoutFalseStart(tables);
    jpeg = WithoutFalseStart(jpeg);
    if (jpeg.size() < 4) return Fail(error, kJpegDataErrorMessage);
    jpeg_decompress_struct c;
    JpegFailure failure;
    jpeg_progress_mgr progress;
    PrepareJpegFailure(c, failure, progress);
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&c);
        out = SwfPicture{};
        return Fail(error, std::string(kJpegDataErrorMessage) + ": " + failure.text);
    }
    jpeg_create_decompress(&c);
    c.progress = &progress;
    if (!tables.empty()) {
        // The shared tables: a stream of tables alone, kept for the image.
        jpeg_mem_src(&c, tables.data(), static_cast<unsigned long>(tables.size()));
        if (jpeg_read_header(&c, FALSE) == JPEG_HEADER_OK) jpeg_abort_decompress(&c);
    }
    jpeg_mem_src(&c, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    if (!ReadImageHeader(c) || !Fits(c.image_width, c.image_height) || c.jpeg_color_space == JCS_CMYK ||
        c.jpeg_color_space == JCS_YCCK) {
        jpeg_destroy_decompress(&c);
        return Fail(error, kJpegDataErrorMessage);
    }
    c.out_color_space = JCS_RGB;
    // The picture is reduced to at most 256 colours by the library's own quantizer.
    c.quantize_colors = TRUE;
    jpeg_start_decompress(&c);
    try {
        out.pixels.assign(static_cast<size_t>(c.output_width) * c.output_height, 0xFF000000u);
    } catch (const std::bad_alloc&) {
        // Not damaged data: the command that asked ends and puts back what it had made.
        jpeg_destroy_decompress(&c);
        out = SwfPicture{};
        throw;
    }
    out.width = static_cast<int>(c.output_width);
    out.height = static_cast<int>(c.output_height);
    // The row lives in the library's pool and goes with the decompressor.
    JSAMPARRAY row = (*c.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&c), JPOOL_IMAGE,
                                            c.output_width * static_cast<JDIMENSION>(c.output_components), 1);
    // Each pixel is an index into the quantizer's colour map (one row per component). The table
    // lives in the library's pool too: a damaged stream leaves through the jump above, past any
    // destructor of ours.
    const size_t colourCount = static_cast<size_t>(std::max(c.actual_number_of_colors, 0));
    auto* colours = static_cast<uint32_t*>((*c.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&c), JPOOL_IMAGE,
                                                                 std::max<size_t>(colourCount, 1) * sizeof(uint32_t)));
    for (size_t i = 0; i < colourCount; ++i) {
        const auto component = [&](int n) { return c.colormap[c.out_color_components > n ? n : 0][i]; };
        colours[i] = Argb(0xFF, component(0), component(1), component(2));
    }
    while (c.output_scanline < c.output_height) {
        uint32_t* dst = out.pixels.data() + static_cast<size_t>(c.output_scanline) * c.output_width;
        if (jpeg_read_scanlines(&c, row, 1) != 1) break;
        const JSAMPLE* s = row[0];
        for (JDIMENSION x = 0; x < c.output_width; ++x)
            if (s[x] < colourCount) dst[x] = colours[s[x]];
    }
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    return true;
}

bool ApplySwfJpegAlpha(std::span<const uint8_t> alpha, SwfPicture& picture, std::string& error) {
    if (alpha.empty() || picture.pixels.empty()) return true;
    std::vector<uint8_t> plane(picture.pixels.size(), 0xFF);
    const Inflated r = InflateInto(alpha, plane.data(), plane.size());
    if (r.result == InflateResult::Damaged) return Fail(error, kZlibBitmapErrorMessage);
    for (size_t i = 0; i < plane.size(); ++i)
        picture.pixels[i] = (picture.pixels[i] & 0x00FFFFFFu) | static_cast<uint32_t>(plane[i]) << 24;
    return true;
}

bool DecodeSwfJpegBitmap(const DefineBitsJpegTag& tag, std::span<const uint8_t> tables, SwfPicture& out,
                         std::string& error) {
    const bool sharedTables = tag.code == TagCode::DefineBits;
    if (!DecodeSwfJpeg(sharedTables ? tables : std::span<const uint8_t>(), tag.jpeg, out, error)) return false;
    if (tag.code == TagCode::DefineBitsJpeg3 && !ApplySwfJpegAlpha(tag.alpha, out, error)) {
        out = SwfPicture{};
        return false;
    }
    return true;
}

bool DecodeSwfLossless(const DefineBitsLosslessTag& tag, SwfPicture& out, std::string& error) {
    out = SwfPicture{};
    const size_t w = tag.width, h = tag.height;
    if (!Fits(tag.width, tag.height)) return Fail(error, "The bitmap's size is not supported.");
    const bool alpha = tag.HasAlpha();
    size_t bytesPerPixel = 0, tableBytes = 0, entries = 0;
    switch (tag.format) {
        case kLosslessColorMapped:
            bytesPerPixel = 1;
            entries = tag.colorTableSize + 1u;
            tableBytes = entries * (alpha ? 4 : 3);
            break;
        case kLossless15Bit:
            bytesPerPixel = 2;
            break;
        case kLossless32Bit:
            bytesPerPixel = 4;
            break;
        default:
            return Fail(error, "The bitmap's pixel format is not supported.");
    }
    // Rows are padded to 32 bits; a missing pad after the last row is forgiven.
    const size_t rowBytes = (w * bytesPerPixel + 3) & ~size_t{3};
    const size_t total = tableBytes + rowBytes * h;
    const size_t needed = total - (rowBytes - w * bytesPerPixel);
    // A stream that cannot inflate to the pixels the tag names is refused before allocating them.
    if (total > InflatedBound(tag.data.size())) return Fail(error, kZlibBitmapErrorMessage);
    std::vector<uint8_t> raw(total, 0);
    const Inflated r = InflateInto(tag.data, raw.data(), raw.size());
    if (r.produced < tableBytes) return Fail(error, kZlibColorTableErrorMessage);
    if (r.result == InflateResult::Damaged || r.produced < needed) return Fail(error, kZlibBitmapErrorMessage);
    std::vector<uint32_t> table(256, alpha ? 0u : 0xFF000000u);
    for (size_t i = 0; i < entries; ++i) {
        const uint8_t* e = raw.data() + i * (alpha ? 4 : 3);
        table[i] = Argb(alpha ? e[3] : 0xFF, e[0], e[1], e[2]);
    }
    ReducedColours reduced;
    out.width = tag.width;
    out.height = tag.height;
    out.pixels.resize(w * h);
    for (size_t y = 0; y < h; ++y) {
        const uint8_t* row = raw.data() + tableBytes + y * rowBytes;
        uint32_t* dst = out.pixels.data() + y * w;
        for (size_t x = 0; x < w; ++x) {
            switch (tag.format) {
                case kLosslessColorMapped:
                    dst[x] = table[row[x]];
                    break;
                case kLossless15Bit: {
                    // Four bits of each five-bit component are kept.
                    const uint32_t b0 = row[2 * x], b1 = row[2 * x + 1];
                    dst[x] =
                        reduced.Index(Argb(0xFF, (b0 & 0x78) * 2, (b0 & 3) * 64 + (b1 & 0xC0) / 4, (b1 & 0x1E) * 8));
                    break;
                }
                default: {
                    // Three bits of each component are kept.
                    const uint8_t* p = row + 4 * x;
                    dst[x] = reduced.Index(Argb(alpha ? p[0] : 0xFF, p[1] & 0xE0u, p[2] & 0xE0u, p[3] & 0xE0u));
                    break;
                }
            }
        }
    }
    return true;
}

}  // namespace glim::swf::import
