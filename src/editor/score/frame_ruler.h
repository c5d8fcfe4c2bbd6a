#pragma once
// What the score window's frame ruler draws: 8 pixels a frame column, the selected key frames
// boxed, the frames after the scene greyed, a tick for every frame with a longer one every
// fifth, and the number of every tenth frame past the first two shown.

#include <vector>

#include "geom/color.h"
#include "geom/rect.h"

namespace glim::editor::score {

inline constexpr ColorRef kRulerSelectedColour = 0xC1E0FF;  // red 255, green 224, blue 193
inline constexpr ColorRef kRulerAfterSceneColour = 0xE6E6E6;

struct RulerLabel {
    int number = 0;  // the frame number, from 1
    RectI box;       // the number is centred in it on one line
    bool operator==(const RulerLabel&) const = default;
};

struct RulerTick {
    int x = 0;
    int top = 0;
    int bottom = 0;  // the line ends just above it
    bool operator==(const RulerTick&) const = default;
};

struct FrameRulerPicture {
    RectI face;                      // filled white inside the pushed frame
    std::vector<RectI> selected;     // boxes of the selected key frames
    RectI afterScene;                // empty when the scene reaches past the ruler
    std::vector<RulerLabel> labels;  // black
    std::vector<RulerTick> ticks;    // black
};

// The picture for the item rectangle `item`, the score's first visible frame (from 0), the
// scene's frame count and which of the scene's frames are selected key frames.
FrameRulerPicture LayFrameRuler(const RectI& item, int firstVisible, int sceneFrameCount,
                                const std::vector<bool>& selected);

}  // namespace glim::editor::score
