#pragma once

#include <cstdint>
#include <string>

#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"

// The scroll bar the movie shows beside a text field that scrolls: a track with a thumb the viewer
// drags, whose place sets the field's scroll position.
namespace glim::swf {

// One of the bar's two rectangles (pixels): outlined when `line` is above 0 (that many pixels
// wide), filled when `filled`.
struct ScrollBarPart {
    int size = 0;  // the thumb's side, the track's width
    int line = 0;
    Rgba lineColour;
    bool filled = true;
    Rgba fillColour;
};

struct ScrollBarLook {
    ScrollBarPart thumb;
    ScrollBarPart track;
};

// The ids the scroll bar's definitions take from the writer's counter.
inline constexpr int kScrollBarIds = 6;

// Defines the scroll bar of the field placed under `fieldName`, `fieldHeight` pixels high: the
// thumb, its hit box, the drag button, the thumb's clip, the track and the bar's clip (in that
// order, each taking the next id). The bar's clip is centred on its origin; its first frame sets
// the field's scroll from where the thumb stands, its second plays the first again. Returns the
// bar clip's id (0 when the ids ran out).
uint16_t WriteTextScrollSprite(SwfWriterBase& w, const ScrollBarLook& look, int fieldHeight,
                               const std::string& fieldName);

}  // namespace glim::swf
