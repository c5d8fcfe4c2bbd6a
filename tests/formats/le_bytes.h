#pragma once
// Little-endian bytes for the metafiles the tests make.

#include <cstdint>
#include <vector>

namespace glim::test {

struct LeBytes {
    std::vector<uint8_t> bytes;

    void U16(uint16_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
};

}  // namespace glim::test
