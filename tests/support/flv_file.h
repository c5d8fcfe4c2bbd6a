#pragma once
// Small FLV files made by the tests: Screen Video key frames of one colour.

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace glim::test {

// An FLV file of `frames` key frames of Screen Video, 100 ms apart, each a size × size picture of
// one colour (`size` a multiple of 16, at most 256).
inline void WriteScreenVideoFlv(const std::filesystem::path& path, int size, int frames, uint8_t r, uint8_t g,
                                uint8_t b) {
    std::string out = std::string("FLV") + '\x01' + '\x01' + std::string("\0\0\0\x09", 4) + std::string(4, '\0');
    auto put = [&out](uint32_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    // One block of the whole picture (block sides are multiples of 16), its rows bottom up, BGR.
    std::vector<uint8_t> pixels;
    for (int i = 0; i < size * size; ++i) pixels.insert(pixels.end(), {b, g, r});
    uLongf packedSize = compressBound(static_cast<uLong>(pixels.size()));
    std::vector<uint8_t> packed(packedSize);
    ASSERT_EQ(compress2(packed.data(), &packedSize, pixels.data(), static_cast<uLong>(pixels.size()), 9), Z_OK);
    packed.resize(packedSize);
    std::string data;
    data.push_back(static_cast<char>(0x13));  // key frame, Screen Video
    const uint32_t side = (static_cast<uint32_t>(size / 16 - 1) << 12) | static_cast<uint32_t>(size);
    for (int i = 0; i < 2; ++i) {
        data.push_back(static_cast<char>(side >> 8));
        data.push_back(static_cast<char>(side & 0xFF));
    }
    data.push_back(static_cast<char>(packed.size() >> 8));
    data.push_back(static_cast<char>(packed.size() & 0xFF));
    data.append(packed.begin(), packed.end());
    for (int f = 0; f < frames; ++f) {
        out.push_back('\x09');
        put(static_cast<uint32_t>(data.size()), 3);
        put(static_cast<uint32_t>(f * 100), 3);
        put(0, 1);
        put(0, 3);
        out += data;
        put(static_cast<uint32_t>(11 + data.size()), 4);
    }
    std::ofstream(path, std::ios::binary) << out;
}

}  // namespace glim::test
