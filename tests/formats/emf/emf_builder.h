#pragma once
// Enhanced metafiles made by the tests: a header, then records appended one by one, each as its
// type and its 32-bit (or 16-bit) fields; the record's size is filled in.

#include "formats/emf/emf_records.h"

#include "formats/le_bytes.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace glim::test {

class EmfBuilder {
public:
    using PointL = formats::emf::PointL;

    EmfBuilder() {
        Begin(formats::emf::EMR_HEADER);
        for (int v : {0, 0, 100, 100, 0, 0, 2540, 2540}) I32(v);
        U32(formats::emf::kEmfSignature);
        U32(0x10000);  // version
        U32(0);        // bytes
        U32(0);        // records
        U32(1);        // handles and reserved
        U32(0);        // description
        U32(0);
        U32(0);  // palette entries
        for (int v : {1024, 768, 320, 240}) I32(v);
        End();
    }

    // A record of 32-bit fields.
    EmfBuilder& Record(uint32_t type, std::initializer_list<int64_t> fields = {}) {
        Begin(type);
        for (int64_t v : fields) U32(static_cast<uint32_t>(v));
        return End();
    }
    // A poly record (bounds, count, points); `count` may lie about the points that follow.
    EmfBuilder& Poly(uint32_t type, const std::vector<PointL>& points, int64_t count = -1, bool wide = true) {
        Begin(type);
        for (int i = 0; i < 4; ++i) U32(0);
        U32(static_cast<uint32_t>(count < 0 ? static_cast<int64_t>(points.size()) : count));
        for (const PointL& p : points) {
            if (wide) {
                I32(p.x);
                I32(p.y);
            } else {
                U16(static_cast<uint16_t>(p.x));
                U16(static_cast<uint16_t>(p.y));
            }
        }
        return End();
    }
    EmfBuilder& PolyPolygon(const std::vector<uint32_t>& counts, const std::vector<PointL>& points,
                            uint32_t type = formats::emf::EMR_POLYPOLYGON) {
        Begin(type);
        for (int i = 0; i < 4; ++i) U32(0);
        U32(static_cast<uint32_t>(counts.size()));
        U32(static_cast<uint32_t>(points.size()));
        for (uint32_t c : counts) U32(c);
        for (const PointL& p : points) {
            I32(p.x);
            I32(p.y);
        }
        return End();
    }
    EmfBuilder& Pen(uint32_t index, uint32_t style, int width, uint32_t color) {
        return Record(formats::emf::EMR_CREATEPEN, {index, style, width, 0, color});
    }
    EmfBuilder& Brush(uint32_t index, uint32_t style, uint32_t color) {
        return Record(formats::emf::EMR_CREATEBRUSHINDIRECT, {index, style, color, 0});
    }
    EmfBuilder& Select(uint32_t index) { return Record(formats::emf::EMR_SELECTOBJECT, {index}); }
    EmfBuilder& Box(uint32_t type, int l, int t, int r, int b) { return Record(type, {l, t, r, b}); }
    // EMR_STRETCHDIBITS of a 2 x 1, 24-bit picture drawn at (x, y) in cx x cy.
    EmfBuilder& Picture(int x, int y, int cx, int cy, uint32_t bmiOffset = 80) {
        Begin(formats::emf::EMR_STRETCHDIBITS);
        for (int i = 0; i < 4; ++i) U32(0);
        for (int v : {x, y, 0, 0, 2, 1}) I32(v);
        U32(bmiOffset);
        U32(40);
        U32(120);  // bits right after the header
        U32(8);
        U32(0);           // DIB_RGB_COLORS
        U32(0x00CC0020);  // SRCCOPY
        I32(cx);
        I32(cy);
        for (int v : {40, 2, 1}) I32(v);
        U16(1);
        U16(24);
        for (int i = 0; i < 6; ++i) U32(0);
        for (uint8_t b : {0, 0, 255, 0, 255, 0, 0, 0}) m_out.bytes.push_back(b);
        return End();
    }
    // EMR_STRETCHDIBITS of a 2 x 1, 4-bit picture (red, then blue) drawn at (x, y) in cx x cy.
    EmfBuilder& FourBitPicture(int x, int y, int cx, int cy) {
        Begin(formats::emf::EMR_STRETCHDIBITS);
        for (int i = 0; i < 4; ++i) U32(0);
        for (int v : {x, y, 0, 0, 2, 1}) I32(v);
        U32(80);
        U32(40 + 16 * 4);
        U32(80 + 40 + 16 * 4);
        U32(4);
        U32(0);           // DIB_RGB_COLORS
        U32(0x00CC0020);  // SRCCOPY
        I32(cx);
        I32(cy);
        for (int v : {40, 2, 1}) I32(v);
        U16(1);
        U16(4);
        for (int v : {0, 0, 0, 0, 16, 0}) U32(static_cast<uint32_t>(v));
        U32(0x00FF0000);  // entry 0: red (blue, green, red, 0)
        U32(0x000000FF);  // entry 1: blue
        for (int i = 2; i < 16; ++i) U32(0);
        U32(0x01);  // the pixels 0 and 1
        return End();
    }
    // EMR_EXTTEXTOUTW at (x, y).
    EmfBuilder& Text(int x, int y, const std::u16string& text) {
        Begin(formats::emf::EMR_EXTTEXTOUTW);
        for (int i = 0; i < 4; ++i) U32(0);
        U32(1);
        U32(0);
        U32(0);
        I32(x);
        I32(y);
        U32(static_cast<uint32_t>(text.size()));
        U32(76);  // the string right after the fixed part
        U32(0);
        for (int i = 0; i < 4; ++i) U32(0);
        U32(0);
        for (char16_t c : text) U16(c);
        while (m_out.bytes.size() % 4) m_out.bytes.push_back(0);
        return End();
    }
    EmfBuilder& Eof() { return Record(formats::emf::EMR_EOF, {0, 16, 20}); }

    // Raw bytes, for records that lie about their own size.
    EmfBuilder& Raw(std::initializer_list<uint32_t> words) {
        for (uint32_t w : words) U32(w);
        return *this;
    }

    const std::vector<uint8_t>& Bytes() const { return m_out.bytes; }
    std::string String() const { return std::string(m_out.bytes.begin(), m_out.bytes.end()); }

private:
    void Begin(uint32_t type) {
        m_start = m_out.bytes.size();
        U32(type);
        U32(0);
    }
    EmfBuilder& End() {
        const uint32_t size = static_cast<uint32_t>(m_out.bytes.size() - m_start);
        for (int i = 0; i < 4; ++i)
            m_out.bytes[m_start + 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
        return *this;
    }
    void U16(uint16_t v) { m_out.U16(v); }
    void U32(uint32_t v) { m_out.U32(v); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }

    LeBytes m_out;
    size_t m_start = 0;
};

}  // namespace glim::test
