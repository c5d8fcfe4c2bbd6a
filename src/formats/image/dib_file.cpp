/*
 * Loads a BMP file whole and checks its headers, colour count and table position before handing
 * the same bytes to DecodeBmp. The optional palette comes from the detail record that the decoder
 * fills. Two failures show a message box, an unopened file and a refused 16-colour picture; the
 * others just return false.
 */
#include "formats/image/dib_file.h"

#include <fstream>
#include <iterator>

#include "base/host/host.h"
#include "formats/image/image_decode.h"

namespace glim {

namespace {

std::uint32_t DibLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

bool LoadDibFromFile(const std::string& path, Bitmap32& out, std::vector<std::uint32_t>* palette,
                     bool refuseSixteenColours) {
    out = Bitmap32{};
    if (palette) palette->clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::GetHost().MessageBox(std::string(kCantOpenBitmapMessage) + path, "", platform::MB_OK);
        return false;
    }
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // File header (14 bytes) and the information header's size, width, height, planes and depth.
    if (bytes.size() < 14 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    // The fields read below end at byte 14 + 35, so 54 bytes cover them.
    if (bytes.size() < 14 + 40) return false;
    const std::uint8_t* info = bytes.data() + 14;
    const std::uint64_t bitsOffset = DibLe32(bytes.data() + 10);
    const std::uint32_t headerSize = DibLe32(info);
    const int bitCount = info[14] | info[15] << 8;
    const std::uint32_t compression = DibLe32(info + 16);
    const std::uint32_t coloursUsed = DibLe32(info + 32);
    if (headerSize < 40 || 14ull + headerSize > bytes.size()) return false;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return false;
    // The colour count: the colours-used field, else every colour of the depth.
    const std::uint64_t colours = coloursUsed != 0 ? coloursUsed : 1ull << bitCount;
    if (bitCount <= 8 && colours > (1ull << bitCount)) return false;
    // The count is tested, not the depth: a 4-bit file with 0 in the field gives 1 << 4 = 16, and
    // so does an 8-bit file that declares 16.
    if (refuseSixteenColours && colours == 16) {
        platform::GetHost().MessageBox(kSixteenColourBitmapMessage, "", platform::MB_OK);
        return false;
    }
    // The colour table (and the bit-field masks) lie between the header and the pixel data.
    std::uint64_t table = bitCount <= 8 ? colours * 4 : static_cast<std::uint64_t>(coloursUsed) * 4;
    // Three 4-byte masks follow a 40-byte header; longer headers hold them inside.
    if (bitCount > 8 && compression == 3 && headerSize == 40) table += 12;
    const std::uint64_t tableEnd = 14ull + headerSize + table;
    // With a 40-byte header and 256 colours the table ends at 14 + 40 + 1024 = 1078, so pixel data
    // may not start before that.
    if (tableEnd > bytes.size() || bitsOffset < tableEnd || bitsOffset >= bytes.size()) return false;

    PictureAlpha detail;
    if (!DecodeBmp(bytes.data(), bytes.size(), out, nullptr, &detail)) {
        out = Bitmap32{};
        return false;
    }
    if (palette && bitCount <= 8) *palette = detail.palette;
    return true;
}

}  // namespace glim
