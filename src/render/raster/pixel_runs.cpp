/*
 * Sets or mixes a run of canvas pixels with one colour, in SSE2 steps where that is compiled in
 * and pixel by pixel otherwise. In both functions one index runs through the wide loops and then
 * the scalar loop, which finishes whatever the wide steps left, so a run of any length, down to
 * zero, works.
 */
#include "render/raster/pixel_runs.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace glim::render {

void FillPixels(std::uint32_t* pixels, std::size_t n, std::uint32_t value) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    // The stores are the unaligned kind, as a run may start at any pixel. A run of 23 takes one
    // step of 16, one of 4 and three single pixels.
    for (; i + 16 <= n; i += 16) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i + 4), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i + 8), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i + 12), v);
    }
    for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), v);
#endif
    for (; i < n; ++i) pixels[i] = value;
}

void BlendPixels(std::uint32_t* pixels, std::size_t n, std::uint32_t value, int a) {
    std::size_t i = 0;
    if (a == 255) a = 256;  // full opacity, as in BlendValue
#if defined(__SSE2__)
    // With a in 0..256 each byte's s * a + d * (256 - a) lies in 0..65280, so
    // it is worked out exactly in 16-bit lanes, two pixels to a register.
    if (a >= 0 && a <= 256) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(value)), zero);
        // The low half of the product is enough when read as unsigned. For s 200, d 100 and a 128
        // a byte becomes (25600 + 12800) >> 8 = 150.
        const __m128i sa = _mm_mullo_epi16(s, _mm_set1_epi16(static_cast<short>(a)));
        const __m128i da = _mm_set1_epi16(static_cast<short>(256 - a));
        const __m128i fourth = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; i + 4 <= n; i += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
            const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), da), sa), 8);
            const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), da), sa), 8);
            const __m128i mixed = _mm_packus_epi16(lo, hi);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i),
                             _mm_or_si128(_mm_andnot_si128(fourth, mixed), _mm_and_si128(fourth, d)));
        }
    }
#endif
    for (; i < n; ++i) pixels[i] = BlendValue(pixels[i], value, a);
}

}  // namespace glim::render
