#pragma once
// The smoke runs of the fuzz entries inside the test suite: the saved inputs of a folder of the
// test data, and damaged copies of them (cut short, bytes changed, a piece repeated), made the same
// way on every run.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace glim::test {

using FuzzEntry = int (*)(const uint8_t*, size_t);

// The files of a folder below the test data, in name order.
inline std::vector<std::string> FuzzSeeds(const std::string& folder) {
    const char* base = std::getenv("GLIM_TEST_DATA");
    const std::filesystem::path dir = std::filesystem::path(base ? base : "tests/data") / folder;
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file()) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::vector<std::string> seeds;
    for (const auto& p : paths) {
        std::ifstream in(p, std::ios::binary);
        seeds.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return seeds;
}

inline int Feed(FuzzEntry entry, const std::string& input) {
    return entry(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Feeds the input and `copies` damaged copies of it to the entry.
inline void FeedDamaged(FuzzEntry entry, const std::string& input, int copies = 48) {
    Feed(entry, input);
    if (input.empty()) return;
    uint32_t seed = static_cast<uint32_t>(input.size()) * 2654435761u + 1u;
    auto next = [&seed](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const uint8_t extremes[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, '-', '9', '\n'};
    const uint32_t size = static_cast<uint32_t>(input.size());
    for (int i = 0; i < copies; ++i) {
        std::string damaged = input;
        switch (i % 4) {
            case 0:  // cut short
                damaged.resize(next(size));
                break;
            case 1:  // a few bytes changed to any value
                for (uint32_t k = 0, n = 1 + next(4); k < n; ++k) damaged[next(size)] = static_cast<char>(next(256));
                break;
            case 2:  // a byte set to a value that often means "all", "none" or "negative"
                damaged[next(size)] = static_cast<char>(extremes[next(sizeof extremes)]);
                break;
            default: {  // a piece repeated
                const uint32_t at = next(size), length = 1 + next(size - at);
                damaged.insert(next(size), input.substr(at, length));
                break;
            }
        }
        Feed(entry, damaged);
    }
}

}  // namespace glim::test
