#pragma once
// Mask links of a key frame: which states a mask shape masks in that frame. They are made again,
// for every state of the frame, whenever the frame's links are (CKeyFrame::RelinkShapes): before
// the frame is drawn and before its tweens are built.

namespace glim {

class CFunMovie;
class CKeyFrame;
class ShapeByFrame;

// When the state's shape is a mask of depth N at level L, the states of the key frame below it
// down to the level of the N-th state below the mask (the lowest such level over every key frame
// of the movie) are linked to it, and their own shapes stop being masks.
void LinkMaskedShapes(ShapeByFrame& state, const CFunMovie& movie, CKeyFrame& frame);
// Links one state to mask M when its level is below maskLevel and not below lowestLevel.
void LinkToMask(ShapeByFrame& state, ShapeByFrame& mask, int maskLevel, int lowestLevel);

}  // namespace glim
