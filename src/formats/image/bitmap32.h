#pragma once
// A plain 32-bit picture: what the picture decoders produce and the encoders
// write, and what canvases load from and save to.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glim {

// Pixels are 0x00RRGGBB (blue in the low byte; some readers keep an alpha in
// the top byte), row after row from the top.
struct Bitmap32 {
    // The largest side a picture may have: what a canvas can hold.
    static constexpr int kMaxSide = 32767;

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    void Create(int w, int h) {
        width = w > 0 ? w : 0;
        height = h > 0 ? h : 0;
        pixels.assign(static_cast<std::size_t>(width) * height, 0);
    }
};

}  // namespace glim
