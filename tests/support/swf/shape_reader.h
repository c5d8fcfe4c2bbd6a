#pragma once

// Test-side decoder of DefineShape3 bodies, independent of the writer.

#include <cstdint>
#include <string>
#include <vector>

namespace glim::swf::test {

struct ReadFill {
    uint8_t type = 0;
    uint8_t rgba[4] = {};
    int gradientCount = 0;
    std::vector<uint8_t> ratios;
    uint16_t bitmapId = 0;
};

struct ReadEdge {
    enum Kind { Move, Line, Curve } kind = Line;
    int32_t x = 0, y = 0;      // absolute end point
    int32_t cx = 0, cy = 0;    // absolute control point (Curve)
    int32_t dx = 0, dy = 0;    // raw deltas of a Line, or of the anchor from the control (Curve)
    int32_t cdx = 0, cdy = 0;  // Curve: control delta
    int numBits = 0;
    bool general = false, vertical = false;
    // style change
    int fill0 = -1, fill1 = -1, line = -1;
    bool newStyles = false;  // the style arrays below replace the shape's
    std::vector<ReadFill> newFills;
    std::vector<uint16_t> newLineWidths;
};

struct ReadShape {
    uint16_t id = 0;
    int32_t xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::vector<ReadFill> fills;
    std::vector<uint16_t> lineWidths;
    int fillBits = 0, lineBits = 0;
    std::vector<ReadEdge> records;
};

bool ReadDefineShape3(const std::vector<uint8_t>& body, ReadShape& out, std::string& error);

struct ReadMorph {
    uint16_t id = 0;
    uint32_t offset = 0;
    std::vector<uint8_t> fillTypes;
    std::vector<ReadEdge> startRecords, endRecords;
};
// Solid morph fills only.
bool ReadDefineMorphShape(const std::vector<uint8_t>& body, ReadMorph& out, std::string& error);

class BitReader;
bool ReadShapeRecords(BitReader& r, int fillBits, int lineBits, std::vector<ReadEdge>& records, std::string& error);

}  // namespace glim::swf::test
