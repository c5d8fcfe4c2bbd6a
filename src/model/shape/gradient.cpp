/*
 * Stores, copies and hands out the colour bands of a gradient, and feeds them in list order to a
 * ramp builder that writes into the gradient's own four arrays.
 */
#include "model/shape/gradient.h"

#include "geom/gradient_ramp.h"

namespace glim {

// ---- bands ---------------------------------------------------------------

std::unique_ptr<CGradientBand> CGradientBand::Clone() const {
    return std::make_unique<CGradientBand>(m_Color, m_fPosition, m_nTransparency);
}

// ---- gradient --------------------------------------------------------------

void CGradient::AddBand(std::unique_ptr<CGradientBand> band) {
    if (band) m_GradientBands.push_back(std::move(band));
}

// An index outside the list gives null, so callers can probe without checking the count.
CGradientBand* CGradient::GetBand(int i) const {
    if (i < 0 || i >= GetBandCount()) return nullptr;
    return m_GradientBands[static_cast<std::size_t>(i)].get();
}

// Bands are copied deeply, but the four ramps are not: the copy's stay zero until BuildColorRamp
// runs on it.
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

}  // namespace glim
