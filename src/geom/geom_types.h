#pragma once
// Small value types shared by the shape model: points and rectangles in stage
// pixels (floats) or view pixels (ints).

#include <cstdint>

namespace glim {

// The largest distance from the stage origin, in pixels, that a point read
// from a document may have (2^24). Floats hold every whole pixel up to there;
// a shape's offset plus its points stays well inside the 31-bit twip fields of
// a SWF file, and inside the view's integer pixels at the largest zoom.
inline constexpr double kMaxCoordinate = 16777216.0;

struct FPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct IPoint {
    int x = 0;
    int y = 0;
};

struct IRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct FRect {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// Colours are packed 0x00BBGGRR values (red in the low byte).
using ColorRef = std::uint32_t;
inline constexpr std::uint8_t RedOf(ColorRef c) { return static_cast<std::uint8_t>(c & 0xFF); }
inline constexpr std::uint8_t GreenOf(ColorRef c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
inline constexpr std::uint8_t BlueOf(ColorRef c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }
inline constexpr ColorRef MakeRgb(int r, int g, int b) {
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Values a caller leaves for the receiver to work out.
inline constexpr float kUnsetFloat = -2147483648.0f;
inline constexpr int kUnsetInt = -2147483647;  // 0x80000001

}  // namespace glim
