#pragma once

#include <cmath>
#include <compare>
#include <cstdint>

// Units of the SWF format as distinct types, so that model pixels and file
// twips never mix by accident.
namespace glim::swf {

inline constexpr int kTwipsPerPixel = 20;

// Conversions into the file's 32-bit fields never overflow: a value beyond a
// field (or no number at all) comes out at the field's end, which lies beyond
// every range a SWF record can hold, so the writer's range checks refuse it and
// the export fails with its message instead of writing a wrong number.
inline constexpr int32_t SaturatedInt32(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}
// Truncation toward zero, saturated as above; NaN gives INT32_MAX. Within the range the
// conversion itself truncates toward zero (no call to trunc on every coordinate).
inline int32_t TruncSaturated(double v) {
    // Inside the range first: one pair of tests for the values every coordinate has.
    if (v > -2147483649.0 && v < 2147483647.0) return static_cast<int32_t>(v);
    return std::isnan(v) || v > 0 ? INT32_MAX : INT32_MIN;
}

// A length or coordinate in model pixels (floating point, as the model keeps it).
struct Pixels {
    double value = 0.0;
    constexpr Pixels() = default;
    constexpr explicit Pixels(double v) : value(v) {}
    friend constexpr auto operator<=>(const Pixels&, const Pixels&) = default;
};

// A length or coordinate in twips (1/20 pixel), the unit of every SWF coordinate.
struct Twips {
    int32_t value = 0;
    constexpr Twips() = default;
    constexpr explicit Twips(int32_t v) : value(v) {}

    // Plain conversion: truncation toward zero of pixels x 20.
    static Twips FromPixels(Pixels px) { return Twips(TruncSaturated(px.value * kTwipsPerPixel)); }
    // Point conversion: truncation toward zero of (pixels x 20 + 0.5). Note that
    // for negative values this is not rounding: -1.3 px gives -25 twips.
    static Twips FromPixelsPoint(Pixels px) { return Twips(TruncSaturated(px.value * kTwipsPerPixel + 0.5)); }
    static constexpr Twips FromWholePixels(int32_t px) { return Twips(SaturatedInt32(int64_t(px) * kTwipsPerPixel)); }
    constexpr Pixels ToPixels() const { return Pixels(static_cast<double>(value) / kTwipsPerPixel); }

    // Sums and differences saturate like the conversions.
    constexpr Twips operator+(Twips o) const { return Twips(SaturatedInt32(int64_t(value) + o.value)); }
    constexpr Twips operator-(Twips o) const { return Twips(SaturatedInt32(int64_t(value) - o.value)); }
    constexpr Twips operator-() const { return Twips(SaturatedInt32(-int64_t(value))); }
    constexpr Twips& operator+=(Twips o) { return *this = *this + o; }
    constexpr Twips& operator-=(Twips o) { return *this = *this - o; }
    friend constexpr auto operator<=>(const Twips&, const Twips&) = default;
};

// 16.16 fixed point (65536 = 1.0): the scale and rotate-skew terms of a MATRIX.
struct Fixed16 {
    int32_t raw = 0;
    constexpr Fixed16() = default;
    static constexpr Fixed16 FromRaw(int32_t r) {
        Fixed16 f;
        f.raw = r;
        return f;
    }
    // Truncation toward zero, as every conversion of the export does (saturated).
    static Fixed16 FromDouble(double v) { return FromRaw(TruncSaturated(v * 65536.0)); }
    static constexpr Fixed16 One() { return FromRaw(65536); }
    constexpr double ToDouble() const { return raw / 65536.0; }
    friend constexpr auto operator<=>(const Fixed16&, const Fixed16&) = default;
};

// 8.8 fixed point: the header's frame rate.
struct Fixed8 {
    uint16_t raw = 0;
    constexpr Fixed8() = default;
    static constexpr Fixed8 FromRaw(uint16_t r) {
        Fixed8 f;
        f.raw = r;
        return f;
    }
    // Whole numbers beyond the 8-bit integer part are clamped to 0..255.
    static constexpr Fixed8 FromWhole(int v) {
        return FromRaw(static_cast<uint16_t>((v < 0 ? 0 : v > 255 ? 255 : v) << 8));
    }
    friend constexpr auto operator<=>(const Fixed8&, const Fixed8&) = default;
};

struct TwipsPoint {
    Twips x, y;
    friend constexpr auto operator<=>(const TwipsPoint&, const TwipsPoint&) = default;
};

}  // namespace glim::swf
