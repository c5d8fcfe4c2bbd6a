// PC Paintbrush pictures: a 128-byte header, then the rows, each one line per colour plane,
// run-length coded (or stored as they are), and for 256-colour pictures a colour table at the end
// of the file. Read here: 1, 2, 4 and 8 bits in one plane, 1 bit in two to four planes (the EGA
// kinds) with the header's 16 colours, and 8 bits in three (RGB) or four (RGB and alpha) planes.

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "formats/image/image_decode.h"

namespace glim {

namespace {

constexpr std::size_t kHeaderBytes = 128;
// A 256-colour table: the byte 12, then 256 red, green, blue entries.
constexpr std::size_t kTableBytes = 769;

bool FailPcx(std::string* error, const std::string& text) {
    if (error) *error = text == kImageOutOfMemory ? text : "PCX: " + text;
    return false;
}

std::uint32_t PcxLe16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }

std::uint32_t PcxOverWhite(unsigned c, unsigned a) { return (c * a + 255u * (255u - a) + 127u) / 255u; }

std::uint32_t PcxRgb(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
}

// The coded rows, one line of bytesPerLine per plane at a time; a run may go on into the next
// line, as some writers let it.
class PcxRows {
public:
    PcxRows(const std::uint8_t* data, std::size_t size, bool coded) : m_data(data), m_size(size), m_coded(coded) {}
    // False when the data end before the line is full.
    bool Next(std::uint8_t* line, std::size_t length) {
        std::size_t at = 0;
        while (at < length) {
            if (m_run > 0) {
                const std::size_t n = std::min<std::size_t>(m_run, length - at);
                std::memset(line + at, m_value, n);
                at += n;
                m_run -= n;
                continue;
            }
            if (m_pos >= m_size) return false;
            const std::uint8_t b = m_data[m_pos++];
            if (m_coded && b >= 0xC0) {
                if (m_pos >= m_size) return false;
                m_run = b & 0x3F;
                m_value = m_data[m_pos++];
            } else {
                line[at++] = b;
            }
        }
        return true;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    bool m_coded;
    std::size_t m_pos = 0;
    std::size_t m_run = 0;
    std::uint8_t m_value = 0;
};

}  // namespace

bool DecodePcx(const std::uint8_t* data, std::size_t size, Bitmap32& out, std::string* error, PictureAlpha* detail) {
    out = Bitmap32{};
    if (detail) *detail = PictureAlpha{};
    if (size < kHeaderBytes || data[0] != 0x0A) return FailPcx(error, "file is too short");
    const int encoding = data[2], bits = data[3], planes = data[65];
    const long long width = static_cast<long long>(PcxLe16(data + 8)) - PcxLe16(data + 4) + 1;
    const long long height = static_cast<long long>(PcxLe16(data + 10)) - PcxLe16(data + 6) + 1;
    const std::size_t bytesPerLine = PcxLe16(data + 66);
    if (encoding > 1) return FailPcx(error, "image kind not supported");
    if (!ImageLimits::Fits(width, height)) return FailPcx(error, "image size not supported");
    const bool indexed = (planes == 1 && (bits == 1 || bits == 2 || bits == 4 || bits == 8)) ||
                         (bits == 1 && planes >= 2 && planes <= 4);
    const bool direct = bits == 8 && (planes == 3 || planes == 4);
    if (!indexed && !direct) return FailPcx(error, "bit depth not supported");
    if (bytesPerLine * 8 < static_cast<std::size_t>(width) * bits) return FailPcx(error, "file is damaged");

    // The colours: the 256-colour table at the end, else the header's 16; a two-colour picture
    // whose header has no colours is black and white.
    std::vector<std::uint32_t> palette;
    std::size_t codedEnd = size;
    if (indexed && bits * planes == 8) {
        if (size < kHeaderBytes + kTableBytes || data[size - kTableBytes] != 12)
            return FailPcx(error, "colour table is missing");
        codedEnd = size - kTableBytes;
        for (int i = 0; i < 256; ++i) palette.push_back(PcxRgb(data + size - 768 + i * 3));
    } else if (indexed) {
        for (int i = 0; i < 16; ++i) palette.push_back(PcxRgb(data + 16 + i * 3));
        if (bits * planes == 1 && palette[0] == 0 && palette[1] == 0) palette[1] = 0xFFFFFF;
        palette.resize(static_cast<std::size_t>(1) << (bits * planes));
    }

    // The rows can give no more than their data hold (a run of two bytes gives at most 63): a header
    // that asks for more is found out before room for the picture is made.
    const std::size_t coded = codedEnd - kHeaderBytes;
    const unsigned long long most = encoding == 1 ? coded / 2 * 63ull + coded % 2 : coded;
    if (static_cast<unsigned long long>(bytesPerLine) * static_cast<unsigned long long>(planes) *
            static_cast<unsigned long long>(height) >
        most)
        return FailPcx(error, "file is damaged");

    try {
        out.Create(static_cast<int>(width), static_cast<int>(height));
        if (detail) {
            detail->bitCount = indexed ? bits * planes : planes == 4 ? 32 : 24;
            detail->alpha.assign(out.pixels.size(), 255);
            if (indexed) {
                detail->palette = palette;
                detail->indices.assign(out.pixels.size(), 0);
            }
        }
    } catch (const std::bad_alloc&) {
        out = Bitmap32{};
        if (detail) *detail = PictureAlpha{};
        return FailPcx(error, kImageOutOfMemory);
    }
    std::vector<std::uint8_t> line(bytesPerLine * static_cast<std::size_t>(planes));
    PcxRows rows(data + kHeaderBytes, codedEnd - kHeaderBytes, encoding == 1);
    const int w = out.width;
    for (int y = 0; y < out.height; ++y) {
        if (!rows.Next(line.data(), line.size())) {
            out = Bitmap32{};
            if (detail) *detail = PictureAlpha{};
            return FailPcx(error, "file is damaged");
        }
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) {
            if (direct) {
                const std::uint8_t* p = line.data() + x;
                out.pixels[row + x] = (static_cast<std::uint32_t>(p[0]) << 16) |
                                      (static_cast<std::uint32_t>(p[bytesPerLine]) << 8) | p[2 * bytesPerLine];
                if (planes == 4) {
                    const unsigned a = p[3 * bytesPerLine];
                    if (detail)
                        detail->alpha[row + x] = static_cast<std::uint8_t>(a);
                    else  // laid over white, as the other kinds' transparent pixels are
                        out.pixels[row + x] = (PcxOverWhite(p[0], a) << 16) | (PcxOverWhite(p[bytesPerLine], a) << 8) |
                                              PcxOverWhite(p[2 * bytesPerLine], a);
                }
                continue;
            }
            // Each plane gives the next bits of the index, lowest first.
            unsigned index = 0;
            for (int plane = 0; plane < planes; ++plane) {
                const std::uint8_t* p = line.data() + static_cast<std::size_t>(plane) * bytesPerLine;
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                const unsigned value = (p[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                index |= value << (plane * bits);
            }
            out.pixels[row + x] = palette[index];
            if (detail) detail->indices[row + x] = static_cast<std::uint8_t>(index);
        }
    }
    return true;
}

}  // namespace glim
