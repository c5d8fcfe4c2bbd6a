#include "model/shape/gradient.h"

#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "geom/gradient_ramp.h"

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

std::unique_ptr<CGradientBand> CGradientBand::Clone() const {
    return std::make_unique<CGradientBand>(m_Color, m_fPosition, m_nTransparency);
}

int CFilterGradientBand::Save(FunWriter& out) const { return SaveAs(out, "$fbd$", "CFilterGradientBand"); }
int CFilterGradientBand::SaveInner(FunWriter& out) const { return SaveAs(out, "$fbi$", "CFilterGradientBand"); }
int CFilterGradientBand::SaveOuter(FunWriter& out) const { return SaveAs(out, "$fbo$", "CFilterGradientBand"); }
std::unique_ptr<CGradientBand> CFilterGradientBand::Clone() const {
    return std::make_unique<CFilterGradientBand>(m_Color, m_fPosition, m_nTransparency);
}

// ---- gradient --------------------------------------------------------------

void CGradient::AddBand(std::unique_ptr<CGradientBand> band) {
    if (band) m_GradientBands.push_back(std::move(band));
}

CGradientBand* CGradient::GetBand(int i) const {
    if (i < 0 || i >= GetBandCount()) return nullptr;
    return m_GradientBands[static_cast<std::size_t>(i)].get();
}

std::unique_ptr<CGradient> CGradient::Clone() const {
    auto g = std::make_unique<CGradient>();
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

void CGradient::BuildColorRamp(int k) {
    RampBuilder ramp(m_Red, m_Green, m_Blue, m_Trans, GetBandCount(), k);
    for (const auto& band : m_GradientBands)
        ramp.AddBand(RedOf(band->m_Color), GreenOf(band->m_Color), BlueOf(band->m_Color), band->m_fPosition,
                     band->m_nTransparency);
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
