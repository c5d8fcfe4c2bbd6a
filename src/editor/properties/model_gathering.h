#pragma once
// What the selected shapes of a key frame answer, for the gathering: a selected, selectable
// shape is one object; a group that is not selected itself gives its selected members.

#include <vector>

#include "editor/properties/property_gathering.h"

namespace glim {
class CFunDoc;
class CKeyFrame;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor::props {

// The answers of one shape (whether or not it is selected). The document answers what only it
// knows: whether a clip's symbol is in its library, and the names of the media player skins;
// without one, no symbol is in the library and no skin has a name.
GatherObject GatherObjectOf(const ShapeByFrame& shape, const CFunDoc* doc = nullptr);

// The record for a key frame: null or empty gives the initial values.
PropertyState GatherKeyFrame(const CKeyFrame* keyFrame, const GatherContext& context, const CFunDoc* doc = nullptr);

}  // namespace glim::editor::props
