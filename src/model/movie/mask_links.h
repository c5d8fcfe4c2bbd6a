#pragma once
// The masks that mask as one: the members of a group made a mask are each a mask of their own,
// linked one by one, and the shapes below the group show wherever any of them covers them. And
// whether a frame's links can change at all.

#include <vector>

namespace glim {

class CKeyFrame;
class ShapeByFrame;

// Whether `mask` masks `state` as the masks were last linked: the state's level lies below the
// mask's and not below the lowest level the mask reaches.
bool MaskReaches(const ShapeByFrame& mask, const ShapeByFrame& state);

// The other masks of `frame` that make one mask with `mask`: when `mask` is a member of a group,
// every other member of the frame's state that holds it (nested groups included) whose shape is a
// mask; none for a mask that is no member. With `masked`, only those that reach it: members given
// depths of their own each mask the shapes within their own depth.
std::vector<ShapeByFrame*> GroupedMasks(const CKeyFrame& frame, const ShapeByFrame& mask,
                                        const ShapeByFrame* masked = nullptr);

// Whether making a frame's mask links again may change any: false while no shape parent of the
// process is a mask and no state is linked to one (there is then none to make and none to clear).
bool MaskLinksMayChange();

}  // namespace glim
