#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <optional>

#include "formats/swf/units.h"

// Plain data of the SWF records that the writer encodes.
namespace glim::swf {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend constexpr auto operator<=>(const Rgba&, const Rgba&) = default;
};

// The model keeps colours as 0x00BBGGRR plus a transparency 0 (opaque) .. 255
// (invisible); SWF wants alpha = 255 - transparency.
constexpr Rgba RgbaFromColorRef(uint32_t colorRef, int transparency = 0) {
    int t = std::clamp(transparency, 0, 255);
    return Rgba{static_cast<uint8_t>(colorRef & 0xFF), static_cast<uint8_t>((colorRef >> 8) & 0xFF),
                static_cast<uint8_t>((colorRef >> 16) & 0xFF), static_cast<uint8_t>(255 - t)};
}

// RECT: Xmin, Xmax, Ymin, Ymax in twips.
struct Rect {
    Twips xMin, xMax, yMin, yMax;
    friend constexpr auto operator<=>(const Rect&, const Rect&) = default;
};

// MATRIX: x' = a*x + c*y + tx, y' = b*x + d*y + ty, with a = ScaleX, d = ScaleY,
// b = RotateSkew0, c = RotateSkew1. The scale pair is left out of the record
// when it is the identity, the rotate pair when both are zero.
struct Matrix {
    Fixed16 a = Fixed16::One();
    Fixed16 b;
    Fixed16 c;
    Fixed16 d = Fixed16::One();
    Twips tx, ty;

    static Matrix Translate(Twips x, Twips y) {
        Matrix m;
        m.tx = x;
        m.ty = y;
        return m;
    }
    friend constexpr auto operator<=>(const Matrix&, const Matrix&) = default;
};

// CXFORMWITHALPHA. Multiply terms are 8.8 fixed (256 = 1.0); add terms -255..255
// in the usual use.
struct ColorTransform {
    struct Terms {
        int16_t r = 0, g = 0, b = 0, a = 0;
        friend constexpr auto operator<=>(const Terms&, const Terms&) = default;
    };
    std::optional<Terms> mult;
    std::optional<Terms> add;

    static ColorTransform Add(int a, int r, int g, int b) {
        ColorTransform cx;
        cx.add =
            Terms{static_cast<int16_t>(r), static_cast<int16_t>(g), static_cast<int16_t>(b), static_cast<int16_t>(a)};
        return cx;
    }
    friend constexpr bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace glim::swf
