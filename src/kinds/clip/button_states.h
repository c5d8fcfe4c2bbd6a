#pragma once
// Which SWF button states the shapes of a button's state frames serve.
//
// Key frame 0 of the nested movie is the up state, 1 the over state, 2 the
// down state. An empty over or down frame borrows the up frame's shapes; the
// up frame also serves as the hit-test area unless a separate hit-area shape
// is made. A button whose up frame is empty has no state records at all.

#include <cstdint>

#include "geom/geom_types.h"

namespace glim {

class CKeyFrame;
class CShapeButton;

// The state flags of a SWF button record.
inline constexpr std::uint8_t kButtonStateUp = 1;
inline constexpr std::uint8_t kButtonStateOver = 2;
inline constexpr std::uint8_t kButtonStateDown = 4;
inline constexpr std::uint8_t kButtonStateHit = 8;

struct ButtonStatePlan {
    std::uint8_t upFrame = 0;    // the states the up frame's shapes serve
    std::uint8_t overFrame = 0;  // kButtonStateOver, or 0 when the frame is empty
    std::uint8_t downFrame = 0;  // kButtonStateDown, or 0 when the frame is empty
    bool hitShape = false;       // a hit-area shape is written, serving as hit alone
    bool operator==(const ButtonStatePlan&) const = default;
};

ButtonStatePlan PlanButtonStates(bool upHasShapes, bool overHasShapes, bool downHasShapes, bool withHitShape);

// Whether the export makes a hit-area rectangle: always, unless the hit area
// is 100 per cent and the up frame holds exactly one shape that is neither a
// text kind nor a movie clip.
bool NeedsHitAreaShape(int hitAreaPercent, const CKeyFrame* upFrame);

// The box grown on each side by half its width (height) times
// (hitAreaPercent − 100)/100, each amount truncated to whole pixels.
RectI HitAreaRect(const RectI& box, int hitAreaPercent);

// The plan for a button's own nested movie, and the hit-area rectangle: the
// box of the up frame's shapes (of the over frame's when the up frame is
// empty) on the stage, sized by the hit area. False when there is no shape to
// take a box from.
ButtonStatePlan PlanButtonStates(const CShapeButton& button);
bool ButtonHitAreaRect(const CShapeButton& button, RectI& rect);

}  // namespace glim
