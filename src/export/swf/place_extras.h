#pragma once

#include <optional>

#include "formats/swf/body_placement.h"

namespace glim {
class CShapeParent;
}

namespace glim::swf {

// PlaceObject3 for a shape with filters, a blend mode other than normal or bitmap caching (from
// SWF 8 on); none: PlaceObject2. Each filter is written for the point of the shape's life its
// placement count stands at. Null P (a drop shadow): none.
std::optional<PlaceObject3Extras> ExtrasOf(const SwfWriterBase& w, const CShapeParent* P);
// True when ExtrasOf answers none for certain, told without making them (asked for every
// in-between frame of a morph); false when it may answer some.
bool WithoutExtras(const SwfWriterBase& w, const CShapeParent* P);

// Whether P's filters differ at its current placement from its previous one, so that a shape
// that stays as placed is moved on to their new values.
bool FiltersMoveOn(const SwfWriterBase& w, const CShapeParent& P);

}  // namespace glim::swf
