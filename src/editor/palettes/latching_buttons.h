#pragma once
// The rules of the push buttons that keep a pushed look, without drawing: when a latching
// button draws pushed, raised or not at all, how an image button differs, the auto-repeat
// button's hold, and the checked look of an image-and-text button's picture.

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

// The press and hold of an auto-repeat button: a press in the 5 x 5 hold square (its top-left
// corner at the hold spot) holds at once; any other press starts the hold timer, whose firing
// holds; a release while the timer still runs posts the button's command.
class AutoRepeatHold {
public:
    enum class Press { HoldNow, StartTimer };
    Press OnPress(PointI at, PointI holdSpot = {0, 0});
    // The hold timer fired: true when the hold runs (the timer was running; it is stopped).
    bool OnTimer();
    // True when the release posts the command (it stopped a running timer).
    bool OnRelease();
    // The owner clears the latch: also ends a press.
    void Clear() { m_bPressed = false; }
    bool Pressed() const { return m_bPressed; }
    bool TimerRunning() const { return m_bTimer; }
    // The timer could not be had: the press then posts nothing.
    void TimerRefused() { m_bTimer = false; }

private:
    bool m_bPressed = false;
    bool m_bTimer = false;
};
bool InHoldSquare(PointI at, PointI holdSpot);

// The latched picture of an image-and-text toggle: its background (the colour of pixel (0, 0))
// turns white on every other pixel, x even on even rows and odd on odd rows, so the picture
// sits on the checkerboard of a checked tool-bar button. Pixels are 0xAARRGGBB, row by row.
void MakeLatchedPicture(std::vector<std::uint32_t>& pixels, int width, int height);

}  // namespace glim::editor::palettes
