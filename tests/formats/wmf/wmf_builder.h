#pragma once
// Windows metafiles made by the tests: the standard header (after a placeable header when asked),
// then records of 16-bit parameters; sizes and the header's largest record are filled in.

#include "formats/wmf/wmf_reader.h"

#include <algorithm>
#include "formats/le_bytes.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace glim::test {

class WmfBuilder {
public:
    // left, top, right, bottom and units per inch of a placeable header, or none.
    explicit WmfBuilder(std::initializer_list<int> placeable = {}) {
        if (placeable.size() == 5) {
            const int* p = placeable.begin();
            U32(formats::wmf::kPlaceableKey);
            U16(0);
            for (int i = 0; i < 5; ++i) U16(static_cast<uint16_t>(p[i]));
            U32(0);
            U16(0);  // checksum
        }
        m_header = m_out.bytes.size();
        for (int v : {1, 9, 0x300, 0, 0, 0, 0, 0, 0}) U16(static_cast<uint16_t>(v));
    }

    WmfBuilder& Record(uint16_t function, std::initializer_list<int> params = {}) {
        return Record(function, std::vector<int>(params));
    }
    // A polygon or polyline with its count (which may lie) and (x, y) pairs.
    WmfBuilder& Poly(uint16_t function, std::initializer_list<int> xy, int count = -1) {
        std::vector<int> params{count < 0 ? static_cast<int>(xy.size() / 2) : count};
        params.insert(params.end(), xy);
        return Record(function, params);
    }
    WmfBuilder& Record(uint16_t function, const std::vector<int>& params) {
        const uint32_t words = 3 + static_cast<uint32_t>(params.size());
        U32(words);
        U16(function);
        for (int p : params) U16(static_cast<uint16_t>(p));
        m_largest = std::max(m_largest, words);
        return *this;
    }
    // Raw words, for records that lie about their own size.
    WmfBuilder& Raw(std::initializer_list<int> words) {
        for (int w : words) U16(static_cast<uint16_t>(w));
        return *this;
    }
    WmfBuilder& Eof() { return Record(formats::wmf::META_EOF); }
    // Sets the header's largest record (else the largest record written).
    WmfBuilder& Largest(uint32_t words) {
        m_fixedLargest = words;
        return *this;
    }

    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> out = m_out.bytes;
        const uint32_t largest = m_fixedLargest ? m_fixedLargest : m_largest;
        const uint32_t fileWords = static_cast<uint32_t>((out.size() - m_header) / 2);
        for (int i = 0; i < 4; ++i) {
            out[m_header + 6 + static_cast<size_t>(i)] = static_cast<uint8_t>(fileWords >> (8 * i));
            out[m_header + 12 + static_cast<size_t>(i)] = static_cast<uint8_t>(largest >> (8 * i));
        }
        return out;
    }
    std::string String() const {
        const std::vector<uint8_t> b = Bytes();
        return std::string(b.begin(), b.end());
    }

private:
    void U16(uint16_t v) { m_out.U16(v); }
    void U32(uint32_t v) { m_out.U32(v); }

    LeBytes m_out;
    size_t m_header = 0;
    uint32_t m_largest = 3;
    uint32_t m_fixedLargest = 0;
};

}  // namespace glim::test
