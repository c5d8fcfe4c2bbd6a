#pragma once
// A 100 x 60 picture in four quarters of four colours, and points inside each quarter: where a
// picture shape shows its pixels can be read off any drawing of it.

#include <cstddef>
#include <cstdint>

#include "formats/image/bitmap32.h"

namespace glim::test {

inline constexpr int kQuarteredWidth = 100;
inline constexpr int kQuarteredHeight = 60;

// Red top left, green top right, yellow bottom left, blue bottom right.
inline Bitmap32 QuarteredPicture() {
    Bitmap32 p;
    p.Create(kQuarteredWidth, kQuarteredHeight);
    for (int y = 0; y < kQuarteredHeight; ++y)
        for (int x = 0; x < kQuarteredWidth; ++x)
            p.pixels[static_cast<std::size_t>(y) * kQuarteredWidth + x] =
                y < 30 ? (x < 50 ? 0xFF0000u : 0x00FF00u) : (x < 50 ? 0xFFFF00u : 0x0000FFu);
    return p;
}

// A point of the picture (from its top-left pixel) and the colour the file has there.
struct QuarterProbe {
    int x, y;
    int r, g, b;
};

// Two points of each quarter, each at least 5 pixels from the quarter's edges: the picture shifted
// by that much or more within its box shows another colour at one of them.
inline constexpr QuarterProbe kQuarterProbes[] = {
    {5, 5, 255, 0, 0},    {44, 24, 255, 0, 0},   {56, 5, 0, 255, 0},  {94, 24, 0, 255, 0},
    {5, 35, 255, 255, 0}, {44, 54, 255, 255, 0}, {56, 35, 0, 0, 255}, {94, 54, 0, 0, 255},
};

}  // namespace glim::test
