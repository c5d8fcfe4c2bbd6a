#include "model/shape/gradient.h"

#include <algorithm>
#include <cmath>

#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"

namespace glim {

// ---- bands ---------------------------------------------------------------

int CGradientBand::SaveAs(FunWriter& out, const char* tag, const char* cls) const {
    if (m_nValid != 1) return out.BadPointer(cls) ? 1 : 0;
    out.Tag(tag);
    out.TagColor("$col$", m_Color);
    out.TagReal("$pos$", m_fPosition);
    out.TagInt("$tra$", m_nTransparency);
    return 1;
}

int CGradientBand::Save(FunWriter& out) const { return SaveAs(out, "$gbd$", "CGradientBand"); }
int CGradientBand::SaveInner(FunWriter&) const { return 1; }
int CGradientBand::SaveOuter(FunWriter&) const { return 1; }

int CGradientBand::Load(FunReader& in) {
    if (!in.TagColor("$col$", "CGradientBand", m_Color)) return 0;
    if (!in.TagFloat("$pos$", "CGradientBand", m_fPosition)) return 0;
    if (!in.TagInt("$tra$", "CGradientBand", m_nTransparency)) return 0;
    return 1;
}

CGradientBand* CGradientBand::Clone() const { return new CGradientBand(m_Color, m_fPosition, m_nTransparency); }

int CFilterGradientBand::Save(FunWriter& out) const { return SaveAs(out, "$fbd$", "CFilterGradientBand"); }
int CFilterGradientBand::SaveInner(FunWriter& out) const { return SaveAs(out, "$fbi$", "CFilterGradientBand"); }
int CFilterGradientBand::SaveOuter(FunWriter& out) const { return SaveAs(out, "$fbo$", "CFilterGradientBand"); }
CGradientBand* CFilterGradientBand::Clone() const {
    return new CFilterGradientBand(m_Color, m_fPosition, m_nTransparency);
}

// ---- gradient --------------------------------------------------------------

void CGradient::AddBand(CGradientBand* band) {
    if (band) m_GradientBands.emplace_back(band);
}

CGradientBand* CGradient::GetBand(int i) const {
    if (i < 0 || i >= GetBandCount()) return nullptr;
    return m_GradientBands[static_cast<std::size_t>(i)].get();
}

CGradient* CGradient::Clone() const {
    auto* g = new CGradient();
    for (const auto& b : m_GradientBands) g->AddBand(b->Clone());
    g->m_bLinear = m_bLinear;
    g->m_fScaleX = m_fScaleX;
    g->m_fScaleY = m_fScaleY;
    g->m_fSkewB = m_fSkewB;
    g->m_fSkewC = m_fSkewC;
    g->m_fCentreX = m_fCentreX;
    g->m_fCentreY = m_fCentreY;
    return g;
}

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

void CGradient::BuildColorRamp(int k) {
    int prevR = 0, prevG = 0, prevB = 0, prevT = 0;
    float prevPos = 0.0f;
    const int n = GetBandCount();
    for (int i = 0; i < n; ++i) {
        const CGradientBand& band = *m_GradientBands[static_cast<std::size_t>(i)];
        int t = band.m_nTransparency;
        if (k > 0) t = t + (((255 - t) * k) >> 8);
        t = std::clamp(t, 0, 255);
        const int r = RedOf(band.m_Color), g = GreenOf(band.m_Color), b = BlueOf(band.m_Color);
        const int e = RampIndex(band.m_fPosition);
        if (i == 0) {
            if (band.m_fPosition > 0.0f) {
                for (int j = 0; j <= e; ++j) {
                    m_Red[j] = r; m_Green[j] = g; m_Blue[j] = b; m_Trans[j] = t;
                }
            }
        } else {
            const int s = RampIndex(prevPos);
            if (s >= e) continue;  // the band is skipped altogether
            const int len = e - s;
            const int stepR = ((r - prevR) * 256) / len;
            const int stepG = ((g - prevG) * 256) / len;
            const int stepB = ((b - prevB) * 256) / len;
            const int stepT = ((t - prevT) * 256) / len;
            for (int j = s; j <= e; ++j) {
                m_Red[j] = prevR + ((stepR * (j - s)) >> 8);
                m_Green[j] = prevG + ((stepG * (j - s)) >> 8);
                m_Blue[j] = prevB + ((stepB * (j - s)) >> 8);
                m_Trans[j] = prevT + ((stepT * (j - s)) >> 8);
            }
        }
        if (i == n - 1 && band.m_fPosition < 1.0f) {
            for (int j = e; j <= 255; ++j) {
                m_Red[j] = r; m_Green[j] = g; m_Blue[j] = b; m_Trans[j] = t;
            }
        }
        prevR = r; prevG = g; prevB = b; prevT = t;
        prevPos = band.m_fPosition;
    }
}

int CGradient::RadialRampIndex(int d2) {
    static const std::array<std::uint8_t, 65537> table = [] {
        std::array<std::uint8_t, 65537> t{};
        int root = 0;
        for (int i = 0; i <= 65536; ++i) {
            while ((root + 1) * (root + 1) <= i) ++root;
            t[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::min(root, 255));
        }
        return t;
    }();
    d2 = std::clamp(d2, 0, 65536);
    return table[static_cast<std::size_t>(d2)];
}

int CGradient::Save(FunWriter& out) const {
    if (m_nValid != 1) return out.BadPointer("CGradient") ? 1 : 0;
    out.TagInt("$lin$", m_bLinear);
    out.TagReal("$gxt$", m_fCentreX);
    out.TagReal("$gyt$", m_fCentreY);
    out.TagReal("$gsx$", m_fScaleX);
    out.TagReal("$gsy$", m_fScaleY);
    out.TagReal("$grb$", m_fSkewB);
    out.TagReal("$grc$", m_fSkewC);
    for (const auto& b : m_GradientBands) {
        if (!b->Save(out)) return out.Fail("m_GradientBands -- pBand->Save(out)") ? 1 : 0;
    }
    return 1;
}

int CGradient::WriteFill(FunWriter& out) const {
    if (m_nValid != 1) return out.BadPointer("CGradient") ? 1 : 0;
    out.Tag("$gra$");
    return Save(out);
}

int CGradient::WriteSample(FunWriter& out) const {
    if (m_nValid != 1) return out.BadPointer("CGradient") ? 1 : 0;
    out.Tag("$gsa$");
    return Save(out);
}

int CGradient::Load(FunReader& in) {
    bool lin = true;
    if (!in.Expect("$lin$", "CGradient") || !in.ReadFlag("$lin$", "CGradient", lin)) return 0;
    m_bLinear = lin ? 1 : 0;
    struct {
        const char* tag;
        float* field;
    } fields[] = {{"$gxt$", &m_fCentreX}, {"$gyt$", &m_fCentreY}, {"$gsx$", &m_fScaleX},
                  {"$gsy$", &m_fScaleY},  {"$grb$", &m_fSkewB},   {"$grc$", &m_fSkewC}};
    for (auto& f : fields)
        if (!in.TagFloat(f.tag, "CGradient", *f.field)) return 0;
    return 1;
}

}  // namespace glim
