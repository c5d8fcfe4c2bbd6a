#pragma once
// Sound files made by the tests: WAV files of chosen chunks and fields, MP3 files of frames whose
// headers are chosen (their bodies are silence-free filler: enough for the frame structure), and
// the outside tools some tests use (sox to make sounds, ffmpeg to decode what we write).

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>
#include "base/system/process.h"

namespace glim::sound::test {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void PutId(Bytes& b, const char* id) { b.insert(b.end(), id, id + 4); }

struct WavFixture {
    uint16_t formatTag = 1;
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t blockAlign = 2;
    uint16_t bits = 16;
    Bytes data;                  // the data chunk's bytes
    uint32_t dataSizeField = 0;  // 0: the size of data
    uint16_t subFormat = 0;      // with formatTag 0xFFFE: the sub-format's tag
    bool withRiff = true;
    bool withFormat = true;
    bool withData = true;
    uint32_t formatSizeField = 16;  // for a 0xFFFE format 40 is written
    bool listBeforeData = false;    // an extra chunk (odd-sized, padded) before "data"
};

inline Bytes MakeWav(const WavFixture& s) {
    Bytes body;
    PutId(body, "WAVE");
    if (s.withFormat) {
        PutId(body, "fmt ");
        const bool ext = s.formatTag == 0xFFFE;
        const uint32_t size = ext ? 40 : s.formatSizeField;
        Put32(body, size);
        Bytes f;
        Put16(f, s.formatTag);
        Put16(f, s.channels);
        Put32(f, s.rate);
        Put32(f, s.rate * s.blockAlign);
        Put16(f, s.blockAlign);
        Put16(f, s.bits);
        if (ext) {
            Put16(f, 22);      // cbSize
            Put16(f, s.bits);  // valid bits
            Put32(f, 0);       // channel mask
            Put16(f, s.subFormat);
            const uint8_t guidRest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                          0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
            f.insert(f.end(), guidRest, guidRest + 14);
        }
        f.resize(std::min<size_t>(f.size(), size));
        body.insert(body.end(), f.begin(), f.end());
    }
    if (s.listBeforeData) {
        PutId(body, "LIST");
        Put32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});
    }
    if (s.withData) {
        PutId(body, "data");
        Put32(body, s.dataSizeField ? s.dataSizeField : static_cast<uint32_t>(s.data.size()));
        body.insert(body.end(), s.data.begin(), s.data.end());
    }
    Bytes file;
    PutId(file, s.withRiff ? "RIFF" : "RIFX");
    Put32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// 16-bit samples as little-endian bytes.
inline Bytes Samples16(const std::vector<int16_t>& samples) {
    Bytes b;
    for (int16_t s : samples) Put16(b, static_cast<uint16_t>(s));
    return b;
}

// A Layer III frame header: version 0 MPEG-1, 1 MPEG-2, 2 MPEG-2.5; bit-rate and rate indices.
inline Bytes Mp3HeaderBytes(int version, int bitRateIndex, int rateIndex, bool padding, bool mono) {
    static const int kVersionBits[3] = {3, 2, 0};
    return {0xFF, static_cast<uint8_t>(0xE0 | (kVersionBits[version] << 3) | (1 << 1) | 1),
            static_cast<uint8_t>((bitRateIndex << 4) | (rateIndex << 2) | (padding ? 2 : 0)),
            static_cast<uint8_t>(mono ? 0xC0 : 0x00)};
}

// One whole frame of the given length: its header, then filler bytes that hold no sync pattern.
inline Bytes MakeMp3Frame(const Bytes& header, size_t length, uint8_t fill = 0x55) {
    Bytes f = header;
    f.resize(length, fill);
    return f;
}

inline std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::path(::testing::TempDir()) / ("glim_sound_" + std::to_string(::getpid()) + "_" + name);
}

inline std::string WriteTemp(const std::string& name, const Bytes& bytes) {
    const auto path = TempFile(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

inline Bytes ReadBytes(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Runs an outside program; its exit code (-1 when it could not be started).
inline int RunTool(const std::vector<std::string>& argv) {
    std::string error;
    return platform::RunProcess(argv, error);
}

inline std::filesystem::path TestData(const std::string& name) {
    return std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "tests/data/sound" / name;
}

}  // namespace glim::sound::test
