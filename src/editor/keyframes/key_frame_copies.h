#pragma once
// Changes to the key-frame sequence of the current movie that other code asks for (the effect
// commands and dialogs make room for an effect; the score appends a key frame to shift shapes
// into), keeping the user's selection across the change.

#include <utility>
#include <vector>

namespace glim {
class CFunMovie;
class CKeyFrame;
class CShapeParent;
class MovieContext;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

// The refusal of a copy whose selection holds group items (several commands give it).
inline constexpr const char* kGroupItems = "Not yet working for group items.";

// Inserts `count` copies of key frame `after` after it, each after the one before; the selected
// shapes of `current` stay selected. Nothing at all when `count` is 0 or less.
void InsertKeyFrames(CFunMovie& movie, MovieContext& doc, CKeyFrame* current, int after, int count);
// Copies the selected shapes of `current` into the key frames after + 1 .. after + count, as
// states of the same shapes, so each continues through them. A selection holding group items
// is refused with a message and nothing is copied; 1 when the copy was made.
int CopyShapesIntoFrames(CFunMovie& movie, MovieContext& doc, CKeyFrame* current, int after, int count);
// Appends a copy of the last key frame.
void AppendKeyFrameCopy(CFunMovie& movie, MovieContext& doc);

// What making room for an effect added: the states copied into later key frames and the key
// frames inserted (a dialog's Cancel takes them back).
struct EffectRoom {
    std::vector<std::pair<CKeyFrame*, ShapeByFrame*>> states;
    std::vector<CKeyFrame*> frames;
};
// Makes `shape` span `length` + 1 key frames beyond the `used` ones its other effects take:
// the selected shapes of `current` are copied into the key frames after the shape's last one,
// and with `addFrames` key frames are inserted after those when the movie is too short.
EffectRoom MakeEffectRoom(CFunMovie& movie, MovieContext& doc, CKeyFrame* current, const CShapeParent& shape,
                          int length, int used, bool addFrames);

}  // namespace glim::editor
