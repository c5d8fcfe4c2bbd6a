#pragma once
// Gradient ramps: 256 entries each of red, green, blue and transparency that a
// gradient's colour bands are laid into and its fills read, and the ramp index
// of a point of a radial gradient.

#include <algorithm>
#include <array>
#include <cstdint>

namespace glim {

using RampChannel = std::array<int, 256>;

// The colour ramps of a gradient, as the gradient fillers read them: 256
// entries each of red, green, blue and transparency (0 opaque), the linear
// flag and the centre as fractions of the shape box.
struct GradientRamp {
    bool linear = true;
    float gx = 0.5f;
    float gy = 0.5f;
    RampChannel red{};
    RampChannel green{};
    RampChannel blue{};
    RampChannel transparency{};

    // Index clamped into 0..255; green +30 with the green tint, else blue +30
    // with the blue tint (255 at most).
    void GetRampColor(int index, int tintGreen, int tintBlue, int& r, int& g, int& b, int& t) const {
        index = std::clamp(index, 0, 255);
        r = red[index];
        g = green[index];
        b = blue[index];
        t = transparency[index];
        if (tintGreen)
            g = std::min(255, g + 30);
        else if (tintBlue)
            b = std::min(255, b + 30);
    }
};

// Lays colour bands, given in order of position (0..1), into four channels:
// up to the first band its colour, between two bands a straight blend, after
// the last band its colour. A band placed at or before the band before it is
// passed over. Entries no band reaches keep what they held.
class RampBuilder {
public:
    // bandCount bands follow; k (0..255) is the transparency of the whole fill
    // laid over each band's own (0 opaque .. 255 invisible).
    RampBuilder(RampChannel& red, RampChannel& green, RampChannel& blue, RampChannel& transparency, int bandCount,
                int k)
        : m_Red(red), m_Green(green), m_Blue(blue), m_Trans(transparency), m_nCount(bandCount), m_nK(k) {}

    void AddBand(int r, int g, int b, float position, int transparency);

private:
    void Fill(int from, int to, int r, int g, int b, int t);

    RampChannel& m_Red;
    RampChannel& m_Green;
    RampChannel& m_Blue;
    RampChannel& m_Trans;
    int m_nCount;
    int m_nK;
    int m_nIndex = 0;
    int m_PrevR = 0, m_PrevG = 0, m_PrevB = 0, m_PrevT = 0;
    float m_fPrevPos = 0.0f;
};

namespace ramp_detail {
// floor(sqrt(i)) for i in 0..65536, capped at 255.
extern const std::array<std::uint8_t, 65537> kRadialRoots;
}  // namespace ramp_detail

// The ramp index of a point of a radial gradient whose squared distance from
// the centre, in ramp units, is d2: floor(sqrt(d2)) for d2 clamped into
// 0..65536, 255 at most.
inline int RadialRampIndex(long long d2) {
    return ramp_detail::kRadialRoots[static_cast<std::size_t>(std::clamp<long long>(d2, 0, 65536))];
}

}  // namespace glim
