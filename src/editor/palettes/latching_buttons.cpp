/*
 * Decides how latching and image buttons look and makes the checkered picture of a latched one;
 * LatchingFace keeps its state between draws, while the other two functions keep none.
 */
#include "editor/palettes/latching_buttons.h"

namespace glim::editor::palettes {

// Drawing changes the state: the first pressed draw latches and gives Pushed, a second gives Skip,
// and released draws stay Pushed until SetChecked(false).
FaceLook LatchingFace::Draw(bool selected) {
    if (selected) {
        if (m_bLatched) return FaceLook::Skip;
        m_bLatched = true;
        return FaceLook::Pushed;
    }
    return m_bLatched ? FaceLook::Pushed : FaceLook::Raised;
}

bool LatchingFace::SetChecked(bool latched) {
    if (m_bLatched == latched) return false;
    m_bLatched = latched;
    return true;
}

FaceLook ImageButtonLook(bool selected, bool latched) {
    if (selected) return latched ? FaceLook::Skip : FaceLook::Pushed;
    return latched ? FaceLook::Pushed : FaceLook::Raised;
}

void MakeLatchedPicture(std::vector<std::uint32_t>& pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return;
    // Copied before the loop, because pixel (0, 0) is the first to turn white.
    const std::uint32_t background = pixels[0];
    for (int y = 0; y < height; ++y)
        for (int x = y % 2; x < width; x += 2) {
            std::uint32_t& p = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x];
            if (p == background) p = 0xFFFFFFFFu;
        }
}

}  // namespace glim::editor::palettes
