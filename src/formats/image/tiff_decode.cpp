// TIFF pictures through libtiff: its RGBA reader takes strips and tiles, 1 to 16 bits a sample,
// palette, grey, RGB with or without alpha, CMYK and YCbCr alike; only the file's first page is
// read. The file is read from memory, the library's messages are kept for the refusal instead of
// being printed, and no single allocation of the library may pass the picture size limit. The
// library is loaded when the first TIFF picture is read: a run that reads none never maps it, nor
// the compression libraries it brings.

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <type_traits>

#include "base/system/shared_library.h"
#include "formats/image/image_decode.h"

#ifndef GLIM_TIFF_LIBRARY
#define GLIM_TIFF_LIBRARY "libtiff.so.6"
#endif

namespace glim {

namespace {

// The library's functions that the reader calls, each under its own name.
// clang-format off
#define GLIM_TIFF_FUNCTIONS(X)                                                                              \
    X(TIFFOpenOptionsAlloc) X(TIFFOpenOptionsFree) X(TIFFOpenOptionsSetErrorHandlerExtR)                    \
    X(TIFFOpenOptionsSetWarningHandlerExtR) X(TIFFOpenOptionsSetMaxSingleMemAlloc) X(TIFFClientOpenExt)     \
    X(TIFFClose) X(TIFFGetField) X(TIFFRGBAImageOK) X(TIFFRGBAImageBegin) X(TIFFRGBAImageGet)               \
    X(TIFFRGBAImageEnd) X(TIFFGetFieldDefaulted) X(TIFFIsTiled) X(TIFFNumberOfStrips) X(TIFFNumberOfTiles)        \
    X(TIFFScanlineSize64)
// clang-format on

struct TiffCalls {
#define GLIM_TIFF_MEMBER(name) decltype(&::name) name = nullptr;
    GLIM_TIFF_FUNCTIONS(GLIM_TIFF_MEMBER)
#undef GLIM_TIFF_MEMBER
    std::string missing;  // why the library cannot be used; empty when every function was found
};

// The library's functions, looked up on the first call.
const TiffCalls& Tiff() {
    static const TiffCalls calls = [] {
        static platform::SharedLibrary library(GLIM_TIFF_LIBRARY);
        TiffCalls c;
        bool all = true;
#define GLIM_TIFF_LOOK_UP(name)                                                \
    c.name = library.Function<std::remove_pointer_t<decltype(c.name)>>(#name); \
    all = all && c.name;
        GLIM_TIFF_FUNCTIONS(GLIM_TIFF_LOOK_UP)
#undef GLIM_TIFF_LOOK_UP
        if (!all) c.missing = library.Error();
        return c;
    }();
    return calls;
}

#undef GLIM_TIFF_FUNCTIONS

struct TiffInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos = 0;
    std::string message;  // the library's first complaint
};

tmsize_t TiffRead(thandle_t handle, void* buffer, tmsize_t length) {
    auto* in = static_cast<TiffInput*>(handle);
    if (length <= 0 || in->pos >= in->size) return 0;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(length), in->size - in->pos);
    std::memcpy(buffer, in->data + in->pos, n);
    in->pos += n;
    return static_cast<tmsize_t>(n);
}

tmsize_t TiffWrite(thandle_t, void*, tmsize_t) { return 0; }

toff_t TiffSeek(thandle_t handle, toff_t offset, int whence) {
    auto* in = static_cast<TiffInput*>(handle);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR) base = in->pos;
    if (whence == SEEK_END) base = in->size;
    const std::uint64_t to = base + offset;
    if (to < base) return static_cast<toff_t>(-1);
    // Past the end is allowed, as for a file: reads there give nothing.
    in->pos = static_cast<std::size_t>(std::min<std::uint64_t>(to, in->size));
    return to;
}

int TiffClose(thandle_t) { return 0; }
toff_t TiffSize(thandle_t handle) { return static_cast<TiffInput*>(handle)->size; }
int TiffMap(thandle_t, void**, toff_t*) { return 0; }
void TiffUnmap(thandle_t, void*, toff_t) {}

int TiffError(TIFF*, void* user, const char*, const char* format, va_list args) {
    auto* in = static_cast<TiffInput*>(user);
    if (in->message.empty()) {
        char text[256];
        std::vsnprintf(text, sizeof text, format, args);
        in->message = text;
    }
    return 1;
}

int TiffWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
    const TiffCalls& tiff;
    TIFF* tif = nullptr;
    TIFFOpenOptions* options = nullptr;
    ~TiffCloser() {
        if (tif) tiff.TIFFClose(tif);
        if (options) tiff.TIFFOpenOptionsFree(options);
    }
};

bool FailTiff(std::string* error, const std::string& text) {
    if (error) *error = text == kImageOutOfMemory ? text : "TIFF: " + text;
    return false;
}

// The library's pixels are premultiplied by their alpha.
std::uint32_t TiffOverWhite(std::uint32_t abgr) {
    const std::uint32_t a = TIFFGetA(abgr), back = 255 - a;
    return (std::min(255u, TIFFGetR(abgr) + back) << 16) | (std::min(255u, TIFFGetG(abgr) + back) << 8) |
           std::min(255u, TIFFGetB(abgr) + back);
}

// A pixel's own colour; one wholly transparent has none left in the premultiplied form and is
// white, as the pictures laid over white show it.
std::uint32_t TiffOwnColour(std::uint32_t abgr) {
    const std::uint32_t a = TIFFGetA(abgr);
    if (a == 0) return 0xFFFFFF;
    const auto own = [a](std::uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
    return (own(TIFFGetR(abgr)) << 16) | (own(TIFFGetG(abgr)) << 8) | own(TIFFGetB(abgr));
}

// The bytes of the picture's strips or tiles that lie in the file, and whether that is enough for
// its rows: compressed data may give many times their size, data stored as they are no more.
bool TiffDataSuffices(const TiffCalls& tiff, TIFF* tif, std::uint32_t height, std::size_t fileSize) {
    const bool tiled = tiff.TIFFIsTiled(tif) != 0;
    const std::uint32_t pieces = tiled ? tiff.TIFFNumberOfTiles(tif) : tiff.TIFFNumberOfStrips(tif);
    std::uint64_t* offsets = nullptr;
    std::uint64_t* counts = nullptr;
    if (!tiff.TIFFGetField(tif, tiled ? TIFFTAG_TILEOFFSETS : TIFFTAG_STRIPOFFSETS, &offsets) ||
        !tiff.TIFFGetField(tif, tiled ? TIFFTAG_TILEBYTECOUNTS : TIFFTAG_STRIPBYTECOUNTS, &counts) || !offsets ||
        !counts)
        return false;
    std::uint64_t present = 0;
    for (std::uint32_t i = 0; i < pieces; ++i)
        if (offsets[i] < fileSize) present += std::min<std::uint64_t>(counts[i], fileSize - offsets[i]);
    std::uint16_t compression = COMPRESSION_NONE, planar = PLANARCONFIG_CONTIG, samples = 1;
    tiff.TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    tiff.TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar);
    tiff.TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    const std::uint64_t rows = static_cast<std::uint64_t>(tiff.TIFFScanlineSize64(tif)) * height *
                               (planar == PLANARCONFIG_SEPARATE ? samples : 1);
    // No coding packs more than a few thousand bytes into one (a fax row of one colour takes a bit).
    const std::uint64_t most = compression == COMPRESSION_NONE ? present : present * 8192;
    return rows > 0 && rows <= most;
}

}  // namespace

bool DecodeTiff(const std::uint8_t* data, std::size_t size, Bitmap32& out, std::string* error, PictureAlpha* detail) {
    out = Bitmap32{};
    if (detail) *detail = PictureAlpha{};
    const TiffCalls& tiff = Tiff();
    if (!tiff.missing.empty()) return FailTiff(error, tiff.missing);
    TiffInput in{data, size, 0, {}};
    TiffCloser closer{tiff};
    closer.options = tiff.TIFFOpenOptionsAlloc();
    if (!closer.options) return FailTiff(error, kImageOutOfMemory);
    tiff.TIFFOpenOptionsSetErrorHandlerExtR(closer.options, TiffError, &in);
    tiff.TIFFOpenOptionsSetWarningHandlerExtR(closer.options, TiffWarning, &in);
    // A strip or a table may be as large as the largest picture's pixels, no larger.
    tiff.TIFFOpenOptionsSetMaxSingleMemAlloc(closer.options, static_cast<tmsize_t>(ImageLimits::kMaxPixels * 4));
    closer.tif = tiff.TIFFClientOpenExt("picture", "rm", &in, TiffRead, TiffWrite, TiffSeek, TiffClose, TiffSize,
                                        TiffMap, TiffUnmap, closer.options);
    TIFF* tif = closer.tif;
    if (!tif) return FailTiff(error, in.message.empty() ? "not a TIFF file" : in.message);
    std::uint32_t width = 0, height = 0;
    tiff.TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &width);
    tiff.TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &height);
    if (!ImageLimits::Fits(width, height)) return FailTiff(error, "image size not supported");
    // Room for the picture is made only for data that can fill it.
    if (!TiffDataSuffices(tiff, tif, height, size)) return FailTiff(error, "file is damaged");
    char why[1024] = {};
    if (!tiff.TIFFRGBAImageOK(tif, why)) return FailTiff(error, why);
    TIFFRGBAImage image;
    if (!tiff.TIFFRGBAImageBegin(&image, tif, 1, why)) return FailTiff(error, why);
    image.req_orientation = ORIENTATION_TOPLEFT;
    try {
        out.Create(static_cast<int>(width), static_cast<int>(height));
    } catch (const std::bad_alloc&) {
        tiff.TIFFRGBAImageEnd(&image);
        out = Bitmap32{};
        return FailTiff(error, kImageOutOfMemory);
    }
    const bool hasAlpha = image.alpha != 0;
    const int got = tiff.TIFFRGBAImageGet(&image, out.pixels.data(), width, height);
    tiff.TIFFRGBAImageEnd(&image);
    if (!got) {
        out = Bitmap32{};
        return FailTiff(error, in.message.empty() ? "file is damaged" : in.message);
    }
    if (detail) {
        try {
            detail->alpha.resize(out.pixels.size());
        } catch (const std::bad_alloc&) {
            out = Bitmap32{};
            return FailTiff(error, kImageOutOfMemory);
        }
        detail->bitCount = hasAlpha ? 32 : 24;
        for (std::size_t i = 0; i < out.pixels.size(); ++i) {
            detail->alpha[i] = static_cast<std::uint8_t>(TIFFGetA(out.pixels[i]));
            out.pixels[i] = TiffOwnColour(out.pixels[i]);
        }
        return true;
    }
    for (std::uint32_t& p : out.pixels) p = TiffOverWhite(p);
    return true;
}

}  // namespace glim
