/*
 * Writes pictures as 24-bit BMP, PNG or JPEG files and reads PNG files back. The writers first
 * check that the pixel vector covers width times height, then send the colours out without the top
 * byte of each pixel; BMP is built by hand, PNG and JPEG go row by row through libpng and libjpeg.
 * Both PNG readers share one decoding step that yields 8-bit RGBA: one lays it over white, the
 * other keeps the opacities and, where it can, the palette. Library errors come back by long jump,
 * so buffers and file handles are set up before the jump point and the library's structures are
 * released on every way out.
 */
#include "formats/image/image_file.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "base/files/folders.h"
#include "formats/image/image_decode.h"

namespace glim {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Returns false so that a caller can set the message and leave in one statement; a null error
// drops the text.
bool FailImageFile(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

// Low byte first, as BMP stores its numbers: 0x1234 is appended as 34 12.
void Put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
// The low half goes first, which keeps the whole value little-endian: 0x00010036 becomes 36 00 01
// 00.
void Put32(std::vector<unsigned char>& b, unsigned v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// Changes only ASCII letters, so the result does not depend on the locale.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Whether the picture's pixels fill its size, so that the writers never read past them.
bool HoldsItsPixels(const Bitmap32& picture) {
    // A negative side counts as 0 before the cast, since as a size_t it would become a huge
    // number. A picture without area therefore passes here, and the writers turn it down by their
    // own size test.
    const size_t count = static_cast<size_t>(picture.width > 0 ? picture.width : 0) *
                         static_cast<size_t>(picture.height > 0 ? picture.height : 0);
    return picture.pixels.size() >= count;
}

}  // namespace

// The extension is compared without a dot: "PNG" is accepted and ".png" is not. An unknown
// extension is refused before a file is created.
bool WriteImage(const Bitmap32& picture, const std::string& path, const std::string& extension, std::string* error) {
    const std::string ext = Lower(extension);
    if (ext == "bmp") return WriteBmp(picture, path, error);
    if (ext == "png") return WritePng(picture, path, error);
    if (ext == "jpg" || ext == "jpeg") return WriteJpeg(picture, path, 90, error);
    return FailImageFile(error, "File extension is not supported.");
}

namespace {

// An uncompressed 24-bit BMP, rows stored bottom-up and padded to 4 bytes; colourAt(x, y) gives
// the 0x00RRGGBB colour of a pixel counted from the top.
template <typename ColourAt>
bool WriteBmp24(int w, int h, const std::string& path, std::string* error, ColourAt colourAt) {
    if (w <= 0 || h <= 0) return FailImageFile(error, "nothing to write");
    // Rounds the row up to a multiple of 4. A width of 5 gives (15 + 3) & ~3 = 16, so one padding
    // byte; a width of 4 gives 12 and none.
    const unsigned rowBytes = (static_cast<unsigned>(w) * 3 + 3) & ~3u;
    const unsigned imageBytes = rowBytes * static_cast<unsigned>(h);
    std::vector<unsigned char> b;
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset at which
    // the pixels start.
    b.reserve(54 + imageBytes);
    b.push_back('B');
    b.push_back('M');
    // The file header goes on with the size of the whole file, a reserved zero and the pixel
    // offset; a 5 by 2 picture gives 54 + 2 * 16 = 86 bytes.
    Put32(b, 54 + imageBytes);
    Put32(b, 0);
    Put32(b, 54);
    // The info header opens with its own length. Its fields are positional, so their order and
    // widths must stay as they are.
    Put32(b, 40);
    Put32(b, static_cast<unsigned>(w));
    Put32(b, static_cast<unsigned>(h));  // bottom-up
    // One plane, 24 bits a pixel, then compression 0 for plain rows.
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, imageBytes);
    // Resolution across and down in pixels per metre, about 72 per inch; the two zeros after it
    // say that no palette is used.
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = colourAt(x, y);
            // BMP keeps the bytes of a pixel as blue, green, red.
            b.push_back(static_cast<unsigned char>(c & 0xFF));
            b.push_back(static_cast<unsigned char>((c >> 8) & 0xFF));
            b.push_back(static_cast<unsigned char>((c >> 16) & 0xFF));
        }
        for (unsigned pad = static_cast<unsigned>(w) * 3; pad < rowBytes; ++pad) b.push_back(0);
    }
    // Opened only once the contents are complete: "wb" empties an existing file, so memory running
    // out while building leaves that file as it was.
    FilePtr f(std::fopen(path.c_str(), "wb"));
    if (!f) return FailImageFile(error, "cannot create " + path);
    // The flush brings out errors still waiting in the buffer, such as a full disk, because
    // FileCloser ignores the result of fclose.
    if (std::fwrite(b.data(), 1, b.size(), f.get()) != b.size() || std::fflush(f.get()) != 0)
        return FailImageFile(error, "cannot write " + path);
    return true;
}

}  // namespace

bool WriteBmp(const Bitmap32& picture, const std::string& path, std::string* error) {
    // Must come before the lambda is used, which indexes the pixels without a check of its own.
    if (!HoldsItsPixels(picture)) return FailImageFile(error, "the picture holds fewer pixels than its size");
    const int w = picture.width;
    return WriteBmp24(w, picture.height, path, error,
                      [&](int x, int y) { return picture.pixels[static_cast<size_t>(y) * w + x]; });
}

bool WritePng(const Bitmap32& picture, const std::string& path, std::string* error) {
    const int w = picture.width, h = picture.height;
    if (w <= 0 || h <= 0) return FailImageFile(error, "nothing to write");
    if (!HoldsItsPixels(picture)) return FailImageFile(error, "the picture holds fewer pixels than its size");
    FilePtr f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        // Throws std::bad_alloc when lack of memory stopped the open, so the message below is left
        // for the other causes.
        platform::ThrowIfOpenLackedMemory();
        return FailImageFile(error, "cannot create " + path);
    }
    // The row first: memory that runs out for it leaves nothing of the library's behind.
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return FailImageFile(error, "cannot write " + path);
    png_infop info = png_create_info_struct(png);
    // An error in a later libpng call returns here with a non-zero value, and one cleanup serves
    // them all. A null info is tested first and passed on as a null pointer.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return FailImageFile(error, "cannot write " + path);
    }
    png_init_io(png, f.get());
    // 8-bit RGB without alpha; the rows below must hold exactly 3 bytes a pixel to match. The
    // header has to be written before the first row.
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* src = picture.pixels.data() + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x) {
            row[x * 3] = static_cast<unsigned char>((src[x] >> 16) & 0xFF);
            row[x * 3 + 1] = static_cast<unsigned char>((src[x] >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<unsigned char>(src[x] & 0xFF);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Checked after png_write_end, since the last bytes may still sit in the stdio buffer.
    if (std::fflush(f.get()) != 0) return FailImageFile(error, "cannot write " + path);
    return true;
}

namespace {
// mgr has to stay the first member: libjpeg is given only its address, and JpegExit casts that
// address back to the whole struct to find jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};
// Replaces libjpeg's default handler, which would end the process. error_exit must not return,
// hence the jump.
void JpegExit(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
}  // namespace

bool WriteJpeg(const Bitmap32& picture, const std::string& path, int quality, std::string* error) {
    const int w = picture.width, h = picture.height;
    if (w <= 0 || h <= 0) return FailImageFile(error, "nothing to write");
    if (!HoldsItsPixels(picture)) return FailImageFile(error, "the picture holds fewer pixels than its size");
    FilePtr f(std::fopen(path.c_str(), "wb"));
    if (!f) {
        platform::ThrowIfOpenLackedMemory();
        return FailImageFile(error, "cannot create " + path);
    }
    jpeg_compress_struct cinfo;
    JpegError err;
    // The error manager is in place before jpeg_create_compress, as that call can already report
    // an error.
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegExit;
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    // Comes after row is built, so that a jump skips no destructor; row and the file are released
    // by the normal return.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return FailImageFile(error, "cannot write " + path);
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f.get());
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Takes its defaults from in_color_space, so the colour space is set before it; the quality
    // follows because the defaults would overwrite it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // jpeg_write_scanlines advances next_scanline, which serves as the loop counter and picks the
    // source row.
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint32_t* src = picture.pixels.data() + static_cast<size_t>(cinfo.next_scanline) * w;
        for (int x = 0; x < w; ++x) {
            row[x * 3] = static_cast<unsigned char>((src[x] >> 16) & 0xFF);
            row[x * 3 + 1] = static_cast<unsigned char>((src[x] >> 8) & 0xFF);
            row[x * 3 + 2] = static_cast<unsigned char>(src[x] & 0xFF);
        }
        JSAMPROW rp = row.data();
        jpeg_write_scanlines(&cinfo, &rp, 1);
    }
    // Writes out what the compressor still holds, so it must precede both the destroy and the
    // flush.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    if (std::fflush(f.get()) != 0) return FailImageFile(error, "cannot write " + path);
    return true;
}

namespace {

// A PNG's pixels as 8-bit RGBA rows (an opaque alpha added where the file has none), and, for a
// palette picture when asked, its palette, the alpha of each entry and one index per pixel.
struct PngPixels {
    png_uint_32 width = 0, height = 0;
    // Stays false when indices are kept; transparency is then judged from paletteAlpha.
    bool alphaChannel = false;  // the file has an alpha channel or a transparent colour
    std::vector<unsigned char> rgba;
    // Filled together with paletteAlpha, entry for entry, and only when indices are kept.
    // ReadPngPicture takes an empty palette as the sign of a picture without one.
    std::vector<std::uint32_t> palette;
    std::vector<unsigned char> paletteAlpha;
    std::vector<unsigned char> indices;
};

bool ReadPngPixels(const std::string& path, PngPixels& out, bool keepIndices, std::string* error) {
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) return FailImageFile(error, "cannot open " + path);
    unsigned char sig[8];
    // These 8 bytes are now consumed from the file, which png_set_sig_bytes must tell libpng
    // further down.
    if (std::fread(sig, 1, 8, f.get()) != 8 || png_sig_cmp(sig, 0, 8) != 0)
        return FailImageFile(error, "not a PNG file");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return FailImageFile(error, "cannot read " + path);
    png_infop info = png_create_info_struct(png);
    // The reader goes however the read ends, memory running out included (each destroy below
    // empties both pointers, which leaves the guard nothing to do).
    struct ReadGuard {
        // References, not copies, so the guard sees the nulls that an earlier destroy left behind.
        png_structp& png;
        png_infop& info;
        ~ReadGuard() {
            if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        }
    } guard{png, info};
    // The row buffer is declared before setjmp, so a read error's long jump leaves nothing undestroyed.
    std::vector<unsigned char> rows;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return FailImageFile(error, "bad PNG file " + path);
    }
    png_init_io(png, f.get());
    png_set_sig_bytes(png, 8);
    // A larger side makes png_read_info fail and jump back, before any row memory is asked for.
    png_set_user_limits(png, Bitmap32::kMaxSide, Bitmap32::kMaxSide);
    png_read_info(png, info);
    const int colorType = png_get_color_type(png, info);
    const bool indexed = keepIndices && colorType == PNG_COLOR_TYPE_PALETTE;
    if (indexed) {
        png_colorp colours = nullptr;
        int count = 0;
        png_get_PLTE(png, info, &colours, &count);
        png_bytep trans = nullptr;
        int transCount = 0;
        // Without a tRNS chunk transCount stays 0 and trans is not touched.
        png_get_tRNS(png, info, &trans, &transCount, nullptr);
        for (int i = 0; i < count; ++i) {
            out.palette.push_back((static_cast<std::uint32_t>(colours[i].red) << 16) |
                                  (static_cast<std::uint32_t>(colours[i].green) << 8) | colours[i].blue);
            // tRNS may be shorter than the palette, and the remaining entries are opaque: 3
            // colours with the values 0, 128 give the alphas 0, 128, 255.
            out.paletteAlpha.push_back(i < transCount ? trans[i] : 255);
        }
        png_set_packing(png);  // one byte per index
    } else {
        // Asked before the transforms take effect, since they give every picture an alpha channel
        // and the difference would be lost.
        out.alphaChannel = (colorType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
        // Turns palette and low-depth grey pixels into 8-bit samples and tRNS into real alpha.
        // With the three calls after it, each file kind ends as 4 bytes a pixel.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    }
    // Interlaced pictures come in several passes over the rows.
    const int passes = png_set_interlace_handling(png);
    // Applies the transforms to info, so it follows all the set calls and precedes the row size
    // test.
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const std::size_t bytesPerPixel = indexed ? 1 : 4;
    // The row buffer is laid out from w and bytesPerPixel; a row of another length would not fit
    // its slot. Ten pixels must give 40 bytes as RGBA, or 10 as indices.
    if (png_get_rowbytes(png, info) != w * bytesPerPixel || w == 0 || h == 0 ||
        w > static_cast<png_uint_32>(Bitmap32::kMaxSide) || h > static_cast<png_uint_32>(Bitmap32::kMaxSide)) {
        png_destroy_read_struct(&png, &info, nullptr);
        return FailImageFile(error, "unsupported PNG file " + path);
    }
    // The passes fill the rows in place, so all rows are held until the last pass.
    rows.assign(static_cast<std::size_t>(w) * bytesPerPixel * h, 0);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < h; ++y)
            png_read_row(png, &rows[static_cast<std::size_t>(y) * w * bytesPerPixel], nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    out.width = w;
    out.height = h;
    if (!indexed) {
        out.rgba = std::move(rows);
        return true;
    }
    // Indices past the palette show black and opaque.
    out.indices = std::move(rows);
    // The indices are also expanded to RGBA, so a caller finds colours and opacities in the same
    // layout for both paths.
    out.rgba.resize(out.indices.size() * 4);
    for (std::size_t i = 0; i < out.indices.size(); ++i) {
        const unsigned index = out.indices[i];
        const std::uint32_t c = index < out.palette.size() ? out.palette[index] : 0;
        out.rgba[i * 4] = static_cast<unsigned char>(c >> 16);
        out.rgba[i * 4 + 1] = static_cast<unsigned char>(c >> 8);
        out.rgba[i * 4 + 2] = static_cast<unsigned char>(c);
        out.rgba[i * 4 + 3] = index < out.paletteAlpha.size() ? out.paletteAlpha[index] : 255;
    }
    return true;
}

}  // namespace

bool ReadPng(const std::string& path, Bitmap32& out, std::string* error) {
    out = Bitmap32{};
    PngPixels png;
    if (!ReadPngPixels(path, png, false, error)) return false;
    try {
        out.Create(static_cast<int>(png.width), static_cast<int>(png.height));
    } catch (const std::bad_alloc&) {
        out = Bitmap32{};
        return FailImageFile(error, "unsupported PNG file " + path);
    }
    // Transparent pixels are laid over white, as the other picture kinds are.
    auto overWhite = [](unsigned c, unsigned a) { return (c * a + 255u * (255u - a) + 127u) / 255u; };
    for (png_uint_32 y = 0; y < png.height; ++y) {
        std::uint32_t* dst = out.pixels.data() + static_cast<size_t>(y) * png.width;
        const unsigned char* src = &png.rgba[static_cast<size_t>(y) * png.width * 4];
        for (png_uint_32 x = 0; x < png.width; ++x) {
            const unsigned char* p = &src[x * 4];
            dst[x] = (overWhite(p[0], p[3]) << 16) | (overWhite(p[1], p[3]) << 8) | overWhite(p[2], p[3]);
        }
    }
    return true;
}

bool ReadPngPicture(const std::string& path, Bitmap32& out, PictureAlpha& detail, std::string* error) {
    out = Bitmap32{};
    detail = PictureAlpha{};
    PngPixels png;
    // true asks for the palette and indices, which ReadPng does without.
    if (!ReadPngPixels(path, png, true, error)) return false;
    try {
        out.Create(static_cast<int>(png.width), static_cast<int>(png.height));
        detail.alpha.resize(out.pixels.size());
    } catch (const std::bad_alloc&) {
        out = Bitmap32{};
        return FailImageFile(error, "not enough memory for the image");
    }
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const unsigned char* p = &png.rgba[i * 4];
        // The colour is stored unblended even at alpha 0; the opacity goes into detail at the same
        // position.
        out.pixels[i] = (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
        detail.alpha[i] = p[3];
    }
    if (png.palette.empty()) {
        detail.bitCount = png.alphaChannel ? 32 : 24;
        return true;
    }
    // A palette picture whose entries are opaque but for at most one fully transparent entry keeps
    // its palette; entries of partial or several transparencies make it a picture with alpha.
    int transparent = -1, seeThrough = 0;
    bool partial = false;
    for (std::size_t i = 0; i < png.paletteAlpha.size(); ++i) {
        // Alphas 255, 0, 255 give transparent = 1 and the palette is kept; 0, 0, 255 count two
        // see-through entries, and the picture becomes a 32-bit one.
        if (png.paletteAlpha[i] == 0) {
            ++seeThrough;
            transparent = static_cast<int>(i);
        } else if (png.paletteAlpha[i] != 255) {
            partial = true;
        }
    }
    if (partial || seeThrough > 1) {
        // palette and indices stay empty here, so IsPalette() is false and the alpha plane filled
        // above carries the transparency.
        detail.bitCount = 32;
        return true;
    }
    // The indices were read one a byte whatever the file's depth (1, 2 and 4 bits expanded): the
    // picture is an 8-bit one.
    detail.bitCount = 8;
    detail.palette = std::move(png.palette);
    detail.indices = std::move(png.indices);
    // Still -1 when no entry was fully transparent.
    detail.transparentIndex = transparent;
    return true;
}

}  // namespace glim
