#pragma once
// Records of shape parents and key-frame states. Each kind writes its own
// record through its registry entry; a kind without a writer of its own
// writes the base record, which the kinds' writers also build on.

namespace glim {

class CShapeParent;
class FunDocContext;
class FunReader;
class FunWriter;
class ShapeByFrame;

namespace fun {

// The parent's record in its kind's form. 1 on success, 0 on failure.
bool WriteParent(FunWriter& out, FunDocContext& doc, const CShapeParent& parent, bool allParents);
// The state's record in its kind's form; its parent (and group) are named by
// their index in the document's list.
bool WriteState(FunWriter& out, FunDocContext& doc, const ShapeByFrame& state, bool allParents);

// The base records: name, flags, level, mask, shadow, blend and pivot of a
// parent; parent index, place, colours, border, transparency, pivot and
// easing of a state. A parent or state no longer valid fails as a bad pointer.
bool WriteParentBase(const CShapeParent& parent, FunWriter& out, FunDocContext& doc, bool allParents);
bool WriteStateBase(const ShapeByFrame& state, FunWriter& out, FunDocContext& doc, bool allParents);
bool ReadParentBase(FunReader& in, FunDocContext& doc, CShapeParent& parent);
bool ReadStateBase(FunReader& in, FunDocContext& doc, ShapeByFrame& state);

}  // namespace fun
}  // namespace glim
