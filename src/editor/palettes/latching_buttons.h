#pragma once
// The rules of the push buttons that keep a pushed look, without drawing: when a latching
// button draws pushed, raised or not at all, how an image button differs, and the checked look of
// an image-and-text button's picture. The auto-repeat button holds as the hover-repeat button
// does (HoverRepeatPress).

#include "geom/rect.h"

#include <cstdint>
#include <vector>

namespace glim::editor::palettes {

enum class FaceLook {
    Skip,  // draw nothing (a press on a button that is already latched)
    Raised,
    Pushed,
};

// The latching buttons (auto-repeat, text toggle, image-and-text toggle): the first press
// latches them and they stay pushed until their owner clears them.
class LatchingFace {
public:
    // The look of a draw; `selected` while the button is pressed. A press latches.
    FaceLook Draw(bool selected);
    // The owner's check; true when it changed (the button redraws).
    bool SetChecked(bool latched);
    bool Latched() const { return m_bLatched; }

private:
    bool m_bLatched = false;
};

// An image button shows pushed while pressed or while its owner keeps it checked, and never
// latches by itself.
FaceLook ImageButtonLook(bool selected, bool latched);
// Image buttons move their picture by (1, 1) while pushed.
inline PointI PushedOffset(FaceLook look) { return look == FaceLook::Pushed ? PointI{1, 1} : PointI{0, 0}; }
// Where a frame of a strip starts: frame index x frame width; -1 for the whole bitmap.
inline int FrameOffset(int frameIndex, int frameWidth) { return frameIndex < 0 ? -1 : frameIndex * frameWidth; }

// The latched picture of an image-and-text toggle: its background (the colour of pixel (0, 0))
// turns white on every other pixel, x even on even rows and odd on odd rows, so the picture
// sits on the checkerboard of a checked tool-bar button. Pixels are 0xAARRGGBB, row by row.
void MakeLatchedPicture(std::vector<std::uint32_t>& pixels, int width, int height);

}  // namespace glim::editor::palettes
