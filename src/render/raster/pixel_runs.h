#pragma once
// Runs of canvas pixels set or mixed with one colour: the inner loops of span
// fills, rectangles and whole-canvas blends. Vector instructions where the
// processor has them (SSE2, NEON), plain loops elsewhere; the results are the
// same bit for bit.

#include <cstddef>
#include <cstdint>

namespace glim::render {

// One pixel: the three colour bytes of src mixed into dst with opacity a,
// each byte ((s - d) * a + d * 256) >> 8; dst's fourth byte is kept. Opacity
// 255 is full: it mixes as 256 does, giving src's bytes exactly, where the shift
// alone would leave a byte above the background's one short.
inline std::uint32_t BlendValue(std::uint32_t dst, std::uint32_t src, int a) {
    if (a == 255) a = 256;
    auto byte = [a](std::uint32_t s, std::uint32_t d) {
        const int sv = static_cast<int>(s & 0xFF), dv = static_cast<int>(d & 0xFF);
        return static_cast<std::uint32_t>((((sv - dv) * a + dv * 256) >> 8) & 0xFF);
    };
    return (dst & 0xFF000000u) | (byte(src >> 16, dst >> 16) << 16) | (byte(src >> 8, dst >> 8) << 8) | byte(src, dst);
}

// Sets n pixels to value.
void FillPixels(std::uint32_t* pixels, std::size_t n, std::uint32_t value);

// BlendValue(pixel, value, a) for each of n pixels.
void BlendPixels(std::uint32_t* pixels, std::size_t n, std::uint32_t value, int a);

}  // namespace glim::render
