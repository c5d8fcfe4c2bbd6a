/*
 * Serves pixels to the bitmap fill from planes the texture owns. Plane reads check Holds before
 * Index, so a plane too short for the stated size gives a constant, white or opaque, instead of a
 * read past its end. The colour key is only stored and reported; pixel reads ignore it.
 */
#pragma once
// A bitmap held in memory for the bitmap fill's tests and benchmarks: COLORREF pixels row after
// row, an optional alpha plane and colour key.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "render/raster/bitmap_fillers.h"

namespace glim {

class PixelTexture : public BitmapTexture {
public:
    PixelTexture() = default;
    PixelTexture(int w, int h, std::vector<ColorRef> pixels) : m_nWidth(w), m_nHeight(h), m_Pixels(std::move(pixels)) {}
    int GetWidth() const override { return m_nWidth; }
    int GetHeight() const override { return m_nHeight; }
    ColorRef GetPixelClamped(int u, int v) const override {
        if (!Holds(m_Pixels)) return 0xFFFFFF;
        return m_Pixels[Index(u, v)];
    }
    bool HasAlpha() const override { return !m_Alpha.empty(); }
    int AlphaAt(int u, int v) const override {
        if (!Holds(m_Alpha)) return 255;
        return m_Alpha[Index(u, v)];
    }
    bool HasColorKey() const override { return m_bKeyed; }
    ColorRef GetColorKey() const override { return m_Key; }
    // Null in the same cases where GetPixelClamped falls back to white, so direct readers never
    // get a short buffer.
    const ColorRef* PixelData() const override { return Holds(m_Pixels) ? m_Pixels.data() : nullptr; }
    void SetAlpha(std::vector<std::uint8_t> alpha) { m_Alpha = std::move(alpha); }
    void SetColorKey(bool on, ColorRef key) {
        m_bKeyed = on;
        m_Key = key;
    }

private:
    template <class Plane>
    bool Holds(const Plane& plane) const {
        // The positive sizes also keep the upper bounds of Index's clamps from falling below 0.
        return m_nWidth > 0 && m_nHeight > 0 && plane.size() >= static_cast<std::size_t>(m_nWidth) * m_nHeight;
    }
    // Outside coordinates take the nearest edge pixel: in a 4 x 3 texture (-2, 5) becomes (0, 2),
    // index 8.
    std::size_t Index(int u, int v) const {
        return static_cast<std::size_t>(std::clamp(v, 0, m_nHeight - 1)) * m_nWidth + std::clamp(u, 0, m_nWidth - 1);
    }

    int m_nWidth = 0;
    int m_nHeight = 0;
    std::vector<ColorRef> m_Pixels;
    std::vector<std::uint8_t> m_Alpha;
    bool m_bKeyed = false;
    ColorRef m_Key = 0;
};

}  // namespace glim
