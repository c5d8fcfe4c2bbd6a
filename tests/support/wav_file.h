#pragma once
// A small sound file for tests whose documents open with their sounds: a document drops the
// sounds whose files it cannot find or play.

#include <cstdint>
#include <fstream>
#include <string>

namespace glim::test {

// A PCM WAV file of 200 16-bit mono samples at 11,025 Hz; false when it could not be written.
inline bool WriteWavFile(const std::string& path) {
    std::string b = "RIFF";
    auto put = [&b](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    put(36 + 400, 4);
    b += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(11025, 4), put(22050, 4), put(2, 2), put(16, 2);
    b += "data";
    put(400, 4);
    for (int i = 0; i < 200; ++i) put(static_cast<std::uint32_t>((i % 20) * 1000), 2);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << b;
    return static_cast<bool>(out);
}

}  // namespace glim::test
