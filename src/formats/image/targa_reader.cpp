/*
 * ReadImageFile checks the path's ending and hands the file to TargaReader::Read, which goes
 * through it front to back: header, limits, the blocks before the pixels, a size check, then the
 * pixels in one read. Each refusal leaves through FailTarga, which reports it and yields the 0 to
 * return, so a caller that shows the message as well would show it twice. The picture is built in
 * a local and moved out last, so out keeps its old content on failure.
 */
#include "formats/image/targa_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "base/host/host.h"

namespace glim {

namespace {

// Closes the file on every way out of Read, refusals included.
struct TargaFileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

bool ReadBytes(std::FILE* f, void* dst, size_t n) { return std::fread(dst, 1, n, f) == n; }

// Refusals are shown in a plain message box and handed back to the caller.
int FailTarga(std::string* message, const char* text) {
    if (message) *message = text;
    platform::GetHost().MessageBox(text, "", platform::MB_OK);
    return 0;
}

}  // namespace

int TargaReader::Read(Bitmap32& out, const std::string& path, std::string* message) {
    std::unique_ptr<std::FILE, TargaFileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return FailTarga(message, "Targa: could not open file");
    std::uint8_t h[18];
    if (!ReadBytes(file.get(), h, sizeof h)) return FailTarga(message, "Targa: file is too short");
    const int idLength = h[0];
    const int colourMapType = h[1];
    const int imageType = h[2];
    // Two-byte fields are low byte first and are put together by hand, so the host's byte order
    // does not matter: 0x80 0x02 gives 640.
    const int mapLength = h[5] | (h[6] << 8);
    // Entry sizes round up to whole bytes when the map is skipped: 256 entries of 15 bits take 512
    // bytes.
    const int mapEntryBits = h[7];
    const int width = h[12] | (h[13] << 8);
    const int height = h[14] | (h[15] << 8);
    const int depth = h[16];
    const int descriptor = h[17];
    if (imageType != 2) return FailTarga(message, "Targa: image type not yet supported");
    if (depth != 32 && depth != 24) return FailTarga(message, "Targa: bit depth not yet supported");
    // 16384 by 4096 is exactly the total allowed; 16384 by 16384 passes the side check but not the
    // total. At 4 bytes a pixel this caps the data at 256 MiB.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        static_cast<long long>(width) * height > kMaxPixels)
        return FailTarga(message, "Targa: image size not supported");

    // The image ID and any colour map come between the header and the pixels.
    const long skip = idLength + (colourMapType == 1 ? static_cast<long>(mapLength) * ((mapEntryBits + 7) / 8) : 0);
    if (skip > 0 && std::fseek(file.get(), skip, SEEK_CUR) != 0) return FailTarga(message, "Targa: file is too short");

    // Check the size before allocating anything: a short file is refused.
    const long dataStart = std::ftell(file.get());
    const int bpp = depth / 8;
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(bpp);
    if (dataStart < 0 || std::fseek(file.get(), 0, SEEK_END) != 0)
        return FailTarga(message, "Targa: file is too short");
    const long end = std::ftell(file.get());
    if (end < 0 || static_cast<unsigned long>(end - dataStart) < bytes ||
        std::fseek(file.get(), dataStart, SEEK_SET) != 0)
        return FailTarga(message, "Targa: file is too short");

    std::vector<std::uint8_t> data;
    try {
        data.resize(bytes);
    } catch (const std::bad_alloc&) {
        return FailTarga(message, "Targa: not enough memory");
    }
    if (!ReadBytes(file.get(), data.data(), bytes)) return FailTarga(message, "Targa: file is too short");
    Bitmap32 picture;
    try {
        picture.Create(width, height);
    } catch (const std::bad_alloc&) {
        return FailTarga(message, "Targa: could not create dib");
    }

    // Bit 5 of the descriptor: rows stored top first; bit 4: columns right first.
    const bool topFirst = (descriptor & 0x20) != 0;
    const bool rightFirst = (descriptor & 0x10) != 0;
    std::uint32_t* px = picture.pixels.data();
    for (int sr = 0; sr < height; ++sr) {
        // With three rows stored bottom first, stored rows 0, 1, 2 go to picture rows 2, 1, 0.
        const int row = topFirst ? sr : height - 1 - sr;
        const std::uint8_t* src = data.data() + static_cast<size_t>(sr) * width * bpp;
        std::uint32_t* dst = px + static_cast<size_t>(row) * width;
        for (int sc = 0; sc < width; ++sc) {
            const int col = rightFirst ? width - 1 - sc : sc;
            const std::uint8_t* p = src + static_cast<size_t>(sc) * bpp;
            // Stored blue, green, red: the bytes 0x10 0x20 0x30 become 0x302010. A 24-bit file
            // leaves the top byte 0, not 255.
            std::uint32_t v = p[0] | (p[1] << 8) | (p[2] << 16);
            if (bpp == 4) v |= static_cast<std::uint32_t>(p[3]) << 24;
            dst[col] = v;
        }
    }
    out = std::move(picture);
    return 1;
}

int ReadImageFile(const std::string& path, Bitmap32& out, std::string* message) {
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    // The length test comes first, because size() - 3 would wrap round on a shorter path.
    if (path.size() < 3 || lower(path[path.size() - 3]) != 't' || lower(path[path.size() - 2]) != 'g' ||
        lower(path[path.size() - 1]) != 'a') {
        return FailTarga(message, "Unsupported image file type");
    }
    TargaReader reader;
    return reader.Read(out, path, message);
}

}  // namespace glim
