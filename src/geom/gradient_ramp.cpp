#include "geom/gradient_ramp.h"

namespace glim {

namespace ramp_detail {
namespace {
constexpr std::array<std::uint8_t, 65537> MakeRadialRoots() {
    std::array<std::uint8_t, 65537> table{};
    int root = 0;
    for (int i = 0; i <= 65536; ++i) {
        while ((root + 1) * (root + 1) <= i) ++root;
        table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(root < 255 ? root : 255);
    }
    return table;
}
}  // namespace

// Built by the compiler: usable before any static initialisation has run.
constinit const std::array<std::uint8_t, 65537> kRadialRoots = MakeRadialRoots();
}  // namespace ramp_detail

namespace {
// Ramp index of a position; positions outside 0..1 are clamped so that the
// ramp is never written outside its 256 entries.
int RampIndex(float position) {
    const double v = 255.0 * static_cast<double>(position);
    if (!(v > 0.0)) return 0;  // also NaN
    if (v >= 255.0) return 255;
    return static_cast<int>(v);
}
}  // namespace

void RampBuilder::Fill(int from, int to, int r, int g, int b, int t) {
    for (int j = from; j <= to; ++j) {
        m_Red[j] = r;
        m_Green[j] = g;
        m_Blue[j] = b;
        m_Trans[j] = t;
    }
}

void RampBuilder::AddBand(int r, int g, int b, float position, int transparency) {
    const int i = m_nIndex++;
    int t = transparency;
    if (m_nK > 0) t = t + (((255 - t) * m_nK) >> 8);
    t = std::clamp(t, 0, 255);
    const int e = RampIndex(position);
    if (i == 0) {
        if (position > 0.0f) Fill(0, e, r, g, b, t);
    } else {
        const int s = RampIndex(m_fPrevPos);
        if (s >= e) return;  // the band is passed over altogether
        const int len = e - s;
        const int stepR = ((r - m_PrevR) * 256) / len;
        const int stepG = ((g - m_PrevG) * 256) / len;
        const int stepB = ((b - m_PrevB) * 256) / len;
        const int stepT = ((t - m_PrevT) * 256) / len;
        for (int j = s; j <= e; ++j) {
            m_Red[j] = m_PrevR + ((stepR * (j - s)) >> 8);
            m_Green[j] = m_PrevG + ((stepG * (j - s)) >> 8);
            m_Blue[j] = m_PrevB + ((stepB * (j - s)) >> 8);
            m_Trans[j] = m_PrevT + ((stepT * (j - s)) >> 8);
        }
    }
    if (i == m_nCount - 1 && position < 1.0f) Fill(e, 255, r, g, b, t);
    m_PrevR = r;
    m_PrevG = g;
    m_PrevB = b;
    m_PrevT = t;
    m_fPrevPos = position;
}

}  // namespace glim
