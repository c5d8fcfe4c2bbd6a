/*
 * Turns BMP, JPEG and GIF bytes into 32-bit pixels and hands PNG, TIFF and PCX data to their own
 * decoders. The file functions read the whole file, choose a decoder from its leading bytes rather
 * than its name, and return that decoder's result. The decoders here clear their output first, put
 * the declared size through ImageLimits before allocating pixels, and report failure as false with
 * an optional text. When BMP or GIF decoding is given a detail record, it also gathers palette
 * indices and alpha, entry for entry in pixel order.
 */
#include "formats/image/image_decode.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <vector>

#include "formats/image/image_file.h"
#include "formats/image/jpeg_failure.h"

namespace glim {

namespace {

// Returns false in all cases, so a caller can set the text and leave in one statement; a null
// error just drops the text.
bool Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// Callers put the size through ImageLimits first. Running out of memory becomes an ordinary
// failure with an empty picture, so the exception does not leave the decoder.
bool Allocate(Bitmap32& out, int width, int height, std::string* error) {
    try {
        out.Create(width, height);
    } catch (const std::bad_alloc&) {
        out = Bitmap32{};
        return Fail(error, kImageOutOfMemory);
    }
    return true;
}

std::uint32_t Le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint32_t Be32(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// Keeps the low 8 bits of each part, so a value above 255 wraps instead of spilling into its
// neighbour. The top byte stays 0; alpha travels separately in the detail record.
std::uint32_t Pack(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r & 0xFF) << 16) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           static_cast<std::uint32_t>(b & 0xFF);
}

// ---- BMP ----------------------------------------------------------------------

// One colour channel of a bit-field pixel, scaled to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;
    explicit Channel(std::uint32_t m) : mask(m) {
        // A mask of 0 means the channel is absent: max stays 0 and Of() answers 0. Without this
        // return the loop below would find no set bit to stop at.
        if (!m) return;
        while (!((m >> shift) & 1u)) ++shift;
        // The mask 0x03E0 gives shift 5 and max 0x3E0 >> 5 = 31.
        max = m >> shift;
        // A mask with holes is read over its whole span; 32-bit spans are cut to 16 bits.
        while (max > 0xFFFF) {
            // Drops the lowest bit of the channel. A mask of 0xFFFFFFFF ends at shift 16 and max
            // 0xFFFF, which keeps the product in Of() within 32 bits.
            ++shift;
            max >>= 1;
        }
    }
    int Of(std::uint32_t v) const {
        if (!max) return 0;
        const std::uint32_t c = ((v & mask) >> shift) & max;
        // Adding half of max rounds to the nearest step: with max 31, a value of 16 gives (4080 +
        // 15) / 31 = 132, and 31 gives 255.
        return static_cast<int>((c * 255u + max / 2) / max);
    }
};

// Run-length coded rows (8 or 4 bits per pixel), bottom row first. Pixels
// that no code reaches keep the first table colour; runs past a row's end are
// cut, and coded data that ends early leaves the rest of the picture as it is.
void DecodeBmpRle(const std::uint8_t* p, std::size_t n, int bits, const std::vector<std::uint32_t>& palette,
                  Bitmap32& out, std::vector<std::uint8_t>* indices) {
    const int w = out.width, h = out.height;
    // Needs at least one palette entry; DecodeBmp refuses an empty table before it calls.
    std::fill(out.pixels.begin(), out.pixels.end(), palette[0]);
    if (indices) indices->assign(out.pixels.size(), 0);
    auto put = [&](int x, int y, unsigned index) {
        if (x >= w || y >= h) return;
        // Coded row 0 is the bottom one: in a picture 10 rows high it lands in output row 9.
        const std::size_t at = static_cast<std::size_t>(h - 1 - y) * w + x;
        // An index past a short table shows as black, while the index itself is still recorded
        // below.
        out.pixels[at] = index < palette.size() ? palette[index] : 0;
        if (indices) (*indices)[at] = static_cast<std::uint8_t>(index);
    };
    std::size_t i = 0;
    int x = 0, y = 0;
    // Codes come as byte pairs, so a single byte left at the end is ignored.
    while (i + 1 < n && y < h) {
        const unsigned count = p[i], value = p[i + 1];
        i += 2;
        if (count > 0) {
            // A 4-bit run repeats two indices in turn, high half first: count 3 with value 0x12
            // gives 1, 2, 1.
            for (unsigned k = 0; k < count && x < w; ++k, ++x)
                put(x, y, bits == 8 ? value : (k % 2 ? value & 0x0F : value >> 4));
            continue;
        }
        if (value == 0) {  // end of row
            x = 0;
            ++y;
        } else if (value == 1) {  // end of picture
            break;
        } else if (value == 2) {  // move right and up
            // The two bytes after this code are the steps right and up. Pixels jumped over keep
            // the fill colour.
            if (i + 1 >= n) break;
            x += p[i];
            y += p[i + 1];
            i += 2;
        } else {  // literal pixels, padded to an even number of bytes
            // The value counts pixels, not bytes: 5 pixels at 4 bits take (5 + 1) / 2 = 3 bytes,
            // and the padding makes i move on by 4.
            const std::size_t bytes = bits == 8 ? value : (value + 1) / 2;
            if (bytes > n - i) break;
            for (unsigned k = 0; k < value; ++k, ++x) {
                const std::uint8_t b = p[i + (bits == 8 ? k : k / 2)];
                put(x, y, bits == 8 ? b : (k % 2 ? b & 0x0F : b >> 4));
            }
            // The padding byte may be absent at the end of the data, which puts i at n + 1; the
            // loop test then ends the decoding.
            i += bytes + (bytes & 1);
        }
    }
}

}  // namespace

// Gathers the header fields of either header form, settles which kinds are supported, reads the
// palette, then decodes run-length data or plain rows. A failure after the palette step leaves
// detail partly filled; DecodePictureFile clears it for its own callers.
bool DecodeBmp(const std::uint8_t* data, std::size_t size, Bitmap32& out, std::string* error, PictureAlpha* detail) {
    out = Bitmap32{};
    if (detail) *detail = PictureAlpha{};
    // The shortest form is 14 bytes of file header plus a 12-byte information header, 26 in all,
    // which covers the fixed fields of that form.
    if (size < 26 || data[0] != 'B' || data[1] != 'M') return Fail(error, "BMP: file is too short");
    const std::uint64_t pixelOffset = Le32(data + 10);
    const std::uint32_t headerSize = Le32(data + 14);
    // The sum is made in 64 bits, so a header size near the 32-bit limit cannot wrap round and
    // pass.
    if (headerSize < 12 || 14ull + headerSize > size) return Fail(error, "BMP: bad header");
    std::int64_t width = 0, height = 0;
    int bits = 0;
    std::uint32_t compression = 0, coloursUsed = 0;
    int paletteEntryBytes = 4;
    std::uint64_t afterHeader = 14ull + headerSize;
    std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
    // The 12-byte header has 16-bit sizes, three-byte palette entries and no compression or
    // colours-used field, so those two keep their 0.
    if (headerSize == 12) {
        width = Le16(data + 18);
        height = static_cast<std::int16_t>(Le16(data + 20));
        bits = static_cast<int>(Le16(data + 24));
        paletteEntryBytes = 3;
    } else {
        if (headerSize < 40) return Fail(error, "BMP: bad header");
        width = static_cast<std::int32_t>(Le32(data + 18));
        height = static_cast<std::int32_t>(Le32(data + 22));
        bits = static_cast<int>(Le16(data + 28));
        compression = Le32(data + 30);
        coloursUsed = Le32(data + 46);
        if (compression == 3 || compression == 6) {
            // A header of 52 bytes or more holds the colour masks from byte 14 + 40 = 54, and one
            // of 56 or more adds the alpha mask. The header size test above already covers these
            // reads.
            if (headerSize >= 52) {
                masks[0] = Le32(data + 54), masks[1] = Le32(data + 58), masks[2] = Le32(data + 62);
                if (headerSize >= 56) masks[3] = Le32(data + 66);
            } else {
                // The masks follow a short header.
                const std::uint64_t extra = compression == 6 ? 16 : 12;
                if (afterHeader + extra > size) return Fail(error, "BMP: file is too short");
                masks[0] = Le32(data + afterHeader), masks[1] = Le32(data + afterHeader + 4),
                masks[2] = Le32(data + afterHeader + 8);
                if (compression == 6) masks[3] = Le32(data + afterHeader + 12);
                // Masks after a short header push back the earliest place where the palette or
                // pixel data may begin.
                afterHeader += extra;
            }
        }
    }
    const bool topDown = height < 0;
    // The 64-bit height lets even the lowest 32-bit value, -2147483648, change sign without
    // overflow.
    if (topDown) height = -height;
    if (!ImageLimits::Fits(width, height)) return Fail(error, "BMP: image size not supported");
    const bool rle = (compression == 1 && bits == 8) || (compression == 2 && bits == 4);
    // DecodeBmpRle places its rows from the bottom up, so a top-down run-length picture has no
    // path here.
    if (rle && topDown) return Fail(error, "BMP: image kind not supported");
    if (compression != 0 && !rle && !((compression == 3 || compression == 6) && (bits == 16 || bits == 32)))
        return Fail(error, "BMP: image kind not supported");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return Fail(error, "BMP: bit depth not supported");

    // The colour table: only as many entries as the file really holds are read.
    std::vector<std::uint32_t> palette;
    if (bits <= 8) {
        const std::uint64_t most = 1ull << bits;
        std::uint64_t count = coloursUsed && coloursUsed < most ? coloursUsed : most;
        // The palette may reach only to the pixel data, or to the end of the file when the pixel
        // offset is not past the headers. With afterHeader 54 and pixel data at 118, four-byte
        // entries give (118 - 54) / 4 = 16, even if the header promises 256.
        const std::uint64_t end = std::min<std::uint64_t>(size, pixelOffset > afterHeader ? pixelOffset : size);
        count = std::min<std::uint64_t>(count, end > afterHeader ? (end - afterHeader) / paletteEntryBytes : 0);
        palette.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t i = 0; i < count; ++i) {
            const std::uint8_t* e = data + afterHeader + i * paletteEntryBytes;
            // Entries are stored blue, green, red; a fourth byte, where there is one, is ignored.
            palette.push_back(Pack(e[2], e[1], e[0]));
        }
        if (palette.empty()) return Fail(error, "BMP: colour table is missing");
    }

    // A palette picture's detail: its palette, and its indices as they are read.
    std::vector<std::uint8_t>* indices = nullptr;
    if (detail) {
        // Any depth above 8 is reported as 24 for now; a 32-bit picture becomes 32 only once an
        // alpha other than 0 has been seen.
        detail->bitCount = bits <= 8 ? bits : 24;
        if (bits <= 8) {
            detail->palette = palette;
            indices = &detail->indices;
        }
    }
    if (rle) {
        // Coded data has no length that could be worked out beforehand, so only its start is
        // tested; DecodeBmpRle copes with an early end.
        if (pixelOffset < afterHeader || pixelOffset >= size) return Fail(error, "BMP: file is too short");
        if (!Allocate(out, static_cast<int>(width), static_cast<int>(height), error)) return false;
        DecodeBmpRle(data + pixelOffset, size - pixelOffset, bits, palette, out, indices);
        if (detail) detail->alpha.assign(out.pixels.size(), 255);
        return true;
    }

    // Rows are padded to whole groups of 4 bytes: 5 pixels at 24 bits are 120 bits, (120 + 31) /
    // 32 = 4 groups, so 16 bytes.
    const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
    // The offset is compared with size before the subtraction, which would otherwise wrap to a
    // huge value and let a short file pass.
    if (pixelOffset < afterHeader || pixelOffset > size ||
        stride * static_cast<std::uint64_t>(height) > size - pixelOffset)
        return Fail(error, "BMP: file is too short");

    // Uncompressed 16-bit pixels use five bits a channel with blue lowest; the top bit is ignored.
    if (bits == 16 && compression == 0) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
    // The fourth byte of a plain 32-bit pixel is its alpha when the file uses it (below).
    if (bits == 32 && compression == 0) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF, masks[3] = 0xFF000000;
    // A 16-bit file may supply an alpha mask too; dropping it limits alpha to 32-bit pixels.
    if (bits != 32) masks[3] = 0;
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alphaChannel(masks[3]);

    if (!Allocate(out, static_cast<int>(width), static_cast<int>(height), error)) return false;
    const int w = out.width, h = out.height;
    if (indices) indices->assign(out.pixels.size(), 0);
    if (detail) detail->alpha.assign(out.pixels.size(), 255);
    bool anyAlpha = false;
    for (int sr = 0; sr < h; ++sr) {
        const std::uint8_t* src = data + pixelOffset + static_cast<std::uint64_t>(sr) * stride;
        // Output rows run from the top, so a bottom-up file's first row goes to the last output
        // row.
        std::uint32_t* dst = out.pixels.data() + static_cast<std::size_t>(topDown ? sr : h - 1 - sr) * w;
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = 0;
            switch (bits) {
                case 1:
                case 4:
                case 8: {
                    const int perByte = 8 / bits;
                    // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 gives shift 8
                    // - 4 = 4 and x = 1 gives shift 0.
                    const int shift = 8 - bits * (x % perByte + 1);
                    const std::uint32_t index = (src[x / perByte] >> shift) & ((1u << bits) - 1);
                    v = index < palette.size() ? palette[index] : 0;
                    if (indices)
                        (*indices)[static_cast<std::size_t>(dst - out.pixels.data()) + x] =
                            static_cast<std::uint8_t>(index);
                    break;
                }
                case 16: {
                    const std::uint32_t p = Le16(src + x * 2);
                    v = Pack(red.Of(p), green.Of(p), blue.Of(p));
                    break;
                }
                case 24:
                    v = Pack(src[x * 3 + 2], src[x * 3 + 1], src[x * 3]);
                    break;
                default: {
                    const std::uint32_t p = Le32(src + x * 4);
                    v = Pack(red.Of(p), green.Of(p), blue.Of(p));
                    if (detail && masks[3]) {
                        const int a = alphaChannel.Of(p);
                        detail->alpha[static_cast<std::size_t>(dst - out.pixels.data()) + x] =
                            static_cast<std::uint8_t>(a);
                        anyAlpha = anyAlpha || a != 0;
                    }
                    break;
                }
            }
            dst[x] = v;
        }
    }
    if (detail && masks[3]) {
        // Many writers leave the fourth byte 0 throughout: such a picture is opaque, not invisible.
        if (anyAlpha)
            detail->bitCount = 32;
        else
            std::fill(detail->alpha.begin(), detail->alpha.end(), 255);
    }
    return true;
}

// ---- JPEG ---------------------------------------------------------------------

bool DecodeJpeg(const std::uint8_t* data, std::size_t size, Bitmap32& out, std::string* error) {
    out = Bitmap32{};
    if (size < 4) return Fail(error, "JPEG: file is too short");
    jpeg_decompress_struct cinfo;
    JpegFailure failure;
    jpeg_progress_mgr progress;
    // libjpeg needs its error handler before jpeg_create_decompress, since that call can already
    // report an error.
    PrepareJpegFailure(cinfo, failure, progress);
    // An error inside the library jumps back here and skips destructors on the way, so code below
    // must not keep a vector or string of its own alive across library calls.
    if (setjmp(failure.jump)) {
        jpeg_destroy_decompress(&cinfo);
        out = Bitmap32{};
        return Fail(error, std::string("JPEG: ") + failure.text);
    }
    jpeg_create_decompress(&cinfo);
    // Must follow jpeg_create_decompress, which clears the structure except for its error handler
    // and client data.
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    // Only the header has been read so far, so an oversized picture is turned away before the
    // library sets up decompression and before the output is allocated.
    if (!ImageLimits::Fits(cinfo.image_width, cinfo.image_height)) {
        jpeg_destroy_decompress(&cinfo);
        return Fail(error, "JPEG: image size not supported");
    }
    // libjpeg can turn YCCK into CMYK but not into RGB, so both four-ink kinds are taken as CMYK
    // and converted by hand below.
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    const int components = cinfo.output_components;
    // The loop below reads three or four samples a pixel on the strength of this test.
    if ((cmyk && components != 4) || (!cmyk && components != 3)) {
        jpeg_destroy_decompress(&cinfo);
        return Fail(error, "JPEG: colour kind not supported");
    }
    if (!Allocate(out, static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height), error)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // The row lives in the library's own pool, freed with the decompressor.
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * static_cast<JDIMENSION>(components), 1);
    // Adobe's CMYK files store the inks inverted.
    const bool inverted = cinfo.saw_Adobe_marker;
    const int w = out.width;
    while (cinfo.output_scanline < cinfo.output_height) {
        // Taken before the read, because jpeg_read_scanlines advances output_scanline.
        const int y = static_cast<int>(cinfo.output_scanline);
        if (jpeg_read_scanlines(&cinfo, row, 1) != 1) break;
        const JSAMPLE* s = row[0];
        std::uint32_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * w;
        for (int x = 0; x < w; ++x, s += components) {
            if (!cmyk) {
                dst[x] = Pack(s[0], s[1], s[2]);
                continue;
            }
            int c = s[0], m = s[1], ye = s[2], k = s[3];
            if (!inverted) c = 255 - c, m = 255 - m, ye = 255 - ye, k = 255 - k;
            // The four values now count the absence of ink: c = 200 with k = 128 gives red 25600 /
            // 255 = 100, and k = 0 gives black.
            dst[x] = Pack(c * k / 255, m * k / 255, ye * k / 255);
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// ---- GIF ----------------------------------------------------------------------

namespace {

// A read position over bytes it does not own. giflib keeps its address as UserData, so it must
// outlive the open GIF.
struct MemoryInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

int GifRead(GifFileType* gif, GifByteType* buffer, int length) {
    auto* in = static_cast<MemoryInput*>(gif->UserData);
    if (length <= 0) return 0;
    // Capped at what is left, so pos cannot pass size; at the end of the data the short count
    // tells giflib that the input has run out.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), in->size - in->pos);
    std::memcpy(buffer, in->data + in->pos, n);
    in->pos += n;
    return static_cast<int>(n);
}

// Closes the GIF on whichever return path DecodeGif takes. It is declared there after the
// MemoryInput, so it is destroyed first, while the input still exists.
struct GifCloser {
    GifFileType* gif;
    ~GifCloser() {
        int err = 0;
        if (gif) DGifCloseFile(gif, &err);
    }
};

}  // namespace

// Pixels depend on detail. Without it the screen starts white and transparent pixels are skipped,
// so they show white; with it they carry their palette colour and the alpha list marks them.
// Records after the first picture are not read.
bool DecodeGif(const std::uint8_t* data, std::size_t size, Bitmap32& out, std::string* error, PictureAlpha* detail) {
    out = Bitmap32{};
    if (detail) *detail = PictureAlpha{};
    MemoryInput in{data, size, 0};
    int err = 0;
    GifCloser file{DGifOpen(&in, GifRead, &err)};
    GifFileType* gif = file.gif;
    if (!gif) return Fail(error, "GIF: not a GIF file");
    // The first picture of the file is shown; its graphic control block gives the transparent index.
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR) return Fail(error, "GIF: file is damaged");
        if (type == TERMINATE_RECORD_TYPE) return Fail(error, "GIF: file holds no image");
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* ext = nullptr;
            if (DGifGetExtension(gif, &code, &ext) == GIF_ERROR) return Fail(error, "GIF: file is damaged");
            // The first byte of an extension block is its length; the control data starts at ext +
            // 1 and takes four bytes.
            if (code == GRAPHICS_EXT_FUNC_CODE && ext && ext[0] >= 4) {
                GraphicsControlBlock gcb;
                if (DGifExtensionToGCB(4, ext + 1, &gcb) == GIF_OK) transparent = gcb.TransparentColor;
            }
            // The remaining sub-blocks have to be read to reach the next record; giflib sets ext
            // to null after the last one.
            while (ext)
                if (DGifGetExtensionNext(gif, &ext) == GIF_ERROR) return Fail(error, "GIF: file is damaged");
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        if (DGifGetImageDesc(gif) == GIF_ERROR) return Fail(error, "GIF: file is damaged");
        const GifImageDesc& d = gif->Image;
        if (!ImageLimits::Fits(d.Width, d.Height)) return Fail(error, "GIF: image size not supported");
        // A screen of no size takes the picture's.
        const int screenW = gif->SWidth > 0 ? gif->SWidth : d.Left + d.Width;
        const int screenH = gif->SHeight > 0 ? gif->SHeight : d.Top + d.Height;
        if (!ImageLimits::Fits(screenW, screenH)) return Fail(error, "GIF: image size not supported");
        // A picture's own colour table takes precedence over the one shared by the file.
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        if (!map || !map->Colors || map->ColorCount <= 0) return Fail(error, "GIF: colour table is missing");
        std::vector<GifPixelType> line;
        try {
            line.resize(static_cast<std::size_t>(d.Width));
        } catch (const std::bad_alloc&) {
            return Fail(error, kImageOutOfMemory);
        }
        if (!Allocate(out, screenW, screenH, error)) return false;
        std::fill(out.pixels.begin(), out.pixels.end(), 0xFFFFFFu);
        if (detail) {
            // Every pixel gets an entry of the palette: the screen around the picture is
            // transparent when the file has a transparent entry, else the background colour.
            detail->bitCount = 8;
            detail->palette.resize(static_cast<std::size_t>(map->ColorCount));
            for (int i = 0; i < map->ColorCount; ++i)
                detail->palette[static_cast<std::size_t>(i)] =
                    Pack(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
            // A transparent index outside the table counts as none, because around is used below
            // to look up the palette. A background index of 40 with a 16-colour table likewise
            // falls back to entry 0, which the ColorCount test guarantees.
            detail->transparentIndex = transparent >= 0 && transparent < map->ColorCount ? transparent : -1;
            const int around = detail->transparentIndex >= 0             ? transparent
                               : gif->SBackGroundColor < map->ColorCount ? gif->SBackGroundColor
                                                                         : 0;
            detail->indices.assign(out.pixels.size(), static_cast<std::uint8_t>(around));
            std::fill(out.pixels.begin(), out.pixels.end(), detail->palette[static_cast<std::size_t>(around)]);
            detail->alpha.assign(out.pixels.size(), around == detail->transparentIndex ? 0 : 255);
        }
        auto putRow = [&](int y) {
            const long long sy = static_cast<long long>(d.Top) + y;
            // The picture may stick out of the screen, so rows here and columns below are clipped
            // one by one; 64-bit sums keep offset plus position from overflowing.
            if (sy < 0 || sy >= screenH) return;
            std::uint32_t* dst = out.pixels.data() + static_cast<std::size_t>(sy) * screenW;
            for (int x = 0; x < d.Width; ++x) {
                const long long sx = static_cast<long long>(d.Left) + x;
                if (sx < 0 || sx >= screenW) continue;
                const int index = line[static_cast<std::size_t>(x)];
                if (detail) {
                    const std::size_t at = static_cast<std::size_t>(sy) * screenW + static_cast<std::size_t>(sx);
                    detail->indices[at] = static_cast<std::uint8_t>(index);
                    detail->alpha[at] = index == transparent ? 0 : 255;
                    dst[sx] = index < map->ColorCount ? detail->palette[static_cast<std::size_t>(index)] : 0;
                    continue;
                }
                if (index == transparent) continue;
                if (index >= map->ColorCount) {
                    dst[sx] = 0;
                    continue;
                }
                const GifColorType& c = map->Colors[index];
                dst[sx] = Pack(c.Red, c.Green, c.Blue);
            }
        };
        // Interlaced rows arrive in four passes: a picture 10 rows high sends 0, 8, then 4, then
        // 2, 6, then 1, 3, 5, 7, 9.
        static const int kStart[4] = {0, 4, 2, 1}, kStep[4] = {8, 8, 4, 2};
        const int passes = d.Interlace ? 4 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            const int start = d.Interlace ? kStart[pass] : 0, step = d.Interlace ? kStep[pass] : 1;
            for (int y = start; y < d.Height; y += step) {
                // The line is read even if putRow will drop it, since the coded rows follow one
                // another. A damaged row discards the whole picture, including rows already
                // placed.
                if (DGifGetLine(gif, line.data(), d.Width) == GIF_ERROR) {
                    out = Bitmap32{};
                    return Fail(error, "GIF: file is damaged");
                }
                putRow(y);
            }
        }
        return true;
    }
}

// ---- files --------------------------------------------------------------------

ImageKind SniffImageKind(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested before the bytes are compared, here and in the tests below, so short or
    // empty data falls through to Unknown.
    if (size >= 8 && std::memcmp(data, kPng, 8) == 0) return ImageKind::Png;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return ImageKind::Jpeg;
    if (size >= 6 && (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0))
        return ImageKind::Gif;
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return ImageKind::Bmp;
    // Byte order, then 42 (or 43 for the large form).
    if (size >= 4 && ((data[0] == 'I' && data[1] == 'I' && (data[2] == 42 || data[2] == 43) && data[3] == 0) ||
                      (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && (data[3] == 42 || data[3] == 43))))
        return ImageKind::Tiff;
    // PCX has no signature: its maker byte, a known version, coding and bit depth.
    if (size >= 128 && data[0] == 0x0A && (data[1] <= 5 && data[1] != 1) && data[2] <= 1 &&
        (data[3] == 1 || data[3] == 2 || data[3] == 4 || data[3] == 8))
        return ImageKind::Pcx;
    return ImageKind::Unknown;
}

namespace {

// The bytes of a picture file, at most ImageLimits::kMaxFileBytes.
bool ReadImageBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return Fail(error, "cannot open " + path);
    const std::streamoff length = file.tellg();
    // Tested before the buffer is sized, so the limit also bounds memory. A negative length means
    // the position could not be read.
    if (length < 0 || length > ImageLimits::kMaxFileBytes) return Fail(error, "image file is too large: " + path);
    try {
        bytes.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        return Fail(error, kImageOutOfMemory);
    }
    file.seekg(0);
    // An empty file succeeds with no bytes, and the caller then reports it as an unsupported
    // format.
    if (length > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), length))
        return Fail(error, "cannot read " + path);
    return true;
}

// A PNG's size in its header is checked before the reader allocates anything.
bool PngSizeFits(const std::vector<std::uint8_t>& bytes) {
    // After the 8-byte signature and a 4-byte length comes the IHDR name at byte 12, then width at
    // 16 and height at 20, high byte first. Data without that header passes here and is left to
    // the PNG reader.
    return !(bytes.size() >= 24 && std::memcmp(bytes.data() + 12, "IHDR", 4) == 0 &&
             !ImageLimits::Fits(Be32(bytes.data() + 16), Be32(bytes.data() + 20)));
}

bool DecodePictureBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, Bitmap32& out,
                        PictureAlpha& detail, std::string* error) {
    const std::uint8_t* data = bytes.data();
    const std::size_t size = bytes.size();
    switch (SniffImageKind(data, size)) {
        case ImageKind::Bmp:
            return DecodeBmp(data, size, out, error, &detail);
        case ImageKind::Gif:
            return DecodeGif(data, size, out, error, &detail);
        case ImageKind::Jpeg:
            if (!DecodeJpeg(data, size, out, error)) return false;
            // JPEG carries no alpha, so the whole picture is marked opaque here.
            detail.alpha.assign(out.pixels.size(), 255);
            return true;
        case ImageKind::Png:
            if (!PngSizeFits(bytes)) return Fail(error, "PNG: image size not supported");
            // The PNG reader is given the path, not these bytes, so the file must still be there
            // for it.
            return ReadPngPicture(path, out, detail, error);
        case ImageKind::Tiff:
            return DecodeTiff(data, size, out, error, &detail);
        case ImageKind::Pcx:
            return DecodePcx(data, size, out, error, &detail);
        case ImageKind::Unknown:
            break;
    }
    return Fail(error, "image format not supported: " + path);
}

}  // namespace

// Takes the same route as DecodePictureFile but passes no detail, so a GIF's transparent pixels
// come out white and a BMP's alpha is ignored.
bool DecodeImageFile(const std::string& path, Bitmap32& out, std::string* error) {
    out = Bitmap32{};
    std::vector<std::uint8_t> bytes;
    if (!ReadImageBytes(path, bytes, error)) return false;
    const std::uint8_t* data = bytes.data();
    const std::size_t size = bytes.size();
    switch (SniffImageKind(data, size)) {
        case ImageKind::Bmp:
            return DecodeBmp(data, size, out, error);
        case ImageKind::Jpeg:
            return DecodeJpeg(data, size, out, error);
        case ImageKind::Gif:
            return DecodeGif(data, size, out, error);
        case ImageKind::Png:
            if (!PngSizeFits(bytes)) return Fail(error, "PNG: image size not supported");
            return ReadPng(path, out, error);
        case ImageKind::Tiff:
            return DecodeTiff(data, size, out, error);
        case ImageKind::Pcx:
            return DecodePcx(data, size, out, error);
        case ImageKind::Unknown:
            break;
    }
    return Fail(error, "image format not supported: " + path);
}

bool DecodePictureFile(const std::string& path, Bitmap32& out, PictureAlpha& detail, std::string* error) {
    out = Bitmap32{};
    detail = PictureAlpha{};
    std::vector<std::uint8_t> bytes;
    if (!ReadImageBytes(path, bytes, error)) return false;
    const bool decoded = DecodePictureBytes(path, bytes, out, detail, error);
    // A decoder may have filled in a palette or alpha before it failed, so callers get an empty
    // detail with a false result.
    if (!decoded) detail = PictureAlpha{};
    return decoded;
}

}  // namespace glim
