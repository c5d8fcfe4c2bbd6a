#pragma once
// The icon strips the score's rows draw from: the row-kind icons of the shape and effect lists
// (10 x 11 cells), the effect icons (12 x 11 cells) and the action and sound marks (5 x 9 cells).
// They are drawn once, when the score window is made.

#include "render/canvas/raster_canvas.h"

namespace glim::editor::score {

class ScoreBitmaps {
public:
    ScoreBitmaps();
    ScoreBitmaps(const ScoreBitmaps&) = delete;
    ScoreBitmaps& operator=(const ScoreBitmaps&) = delete;

    RasterCanvas kindIcons;    // 230 x 11: the shape-kind icons at their x offsets
    RasterCanvas effectIcons;  // 288 x 11
    RasterCanvas markIcons;    // 15 x 9: action at x 0, sound start at 5, sound continues at 10
};

// Cell sizes and offsets of the strips.
inline constexpr int kKindIconWidth = 10;
inline constexpr int kKindIconHeight = 11;
inline constexpr int kEffectIconHeight = 11;
inline constexpr int kMarkIconWidth = 5;
inline constexpr int kMarkIconHeight = 9;
inline constexpr int kActionIconX = 0;
inline constexpr int kSoundStartIconX = 5;
inline constexpr int kSoundContinuesIconX = 10;

}  // namespace glim::editor::score
