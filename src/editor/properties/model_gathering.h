#pragma once
// What the selected shapes of a key frame answer, for the gathering: a selected, selectable
// shape is one object; a group that is not selected itself gives its selected members.

#include <vector>

#include "editor/properties/property_gathering.h"

namespace glim {
class CKeyFrame;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor::props {

// The answers of one shape (whether or not it is selected).
GatherObject GatherObjectOf(const ShapeByFrame& shape);

// The record for a key frame: null or empty gives the initial values.
PropertyState GatherKeyFrame(const CKeyFrame* keyFrame, const GatherContext& context);

}  // namespace glim::editor::props
