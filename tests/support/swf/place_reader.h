#pragma once
// PlaceObject3 records read field by field, filters included, independently
// of the writer (by the SWF file format's own layout).

#include <cstdint>
#include <string>
#include <vector>

namespace glim::swf::test {

struct ReadFilter {
    uint8_t id = 0;
    std::vector<uint32_t> colors;  // RGBA, red in the top byte
    std::vector<uint8_t> ratios;
    std::vector<double> fixed;  // FIXED values in their order
    std::vector<float> floats;  // FLOAT values in their order (convolution, colour matrix)
    double strength = 0;        // FIXED8
    bool inner = false, knockout = false, composite = false, onTop = false, clamp = false, preserveAlpha = false;
    int passes = 0;
    int matrixX = 0, matrixY = 0;
};

struct ReadPlace3 {
    uint8_t flags = 0, flags3 = 0;
    uint16_t depth = 0, characterId = 0;
    bool hasMatrix = false;
    int32_t translateX = 0, translateY = 0;
    // 16.16 terms: scale x and y (65536 when left out), rotate-skew 0 and 1.
    int32_t scaleX = 65536, scaleY = 65536, rotate0 = 0, rotate1 = 0;
    // CXFORMWITHALPHA: present, and its add and multiply terms (r, g, b, a) when written.
    bool hasColorTransform = false;
    bool hasAdd = false, hasMult = false;
    int32_t add[4] = {0, 0, 0, 0};
    int32_t mult[4] = {256, 256, 256, 256};
    std::vector<ReadFilter> filters;
    int blendMode = -1;
    std::string name;
    uint16_t clipDepth = 0;  // 0: not a clip layer
    // CLIPACTIONS (SWF 6 and later): the union of the records' events and the events of each.
    uint32_t clipEventFlags = 0;
    std::vector<uint32_t> clipRecordEvents;
};

// Decodes a PlaceObject3 body; false with a reason when it does not hold
// what its flags announce, or holds more.
bool ReadPlaceObject3(const std::vector<uint8_t>& body, ReadPlace3& out, std::string& error);
// The same for a PlaceObject2 body (no second flag byte, no PlaceObject3 fields).
bool ReadPlaceObject2(const std::vector<uint8_t>& body, ReadPlace3& out, std::string& error);

}  // namespace glim::swf::test
