#pragma once
// Drawing of a group: its members bottom first, the dashed mark of the
// effects on the group, and the four corner handles of a selected group.

namespace glim {

struct KindEntry;

// Sets the kind entry's drawing of a group state and of its marks.
void AddGroupDrawing(KindEntry& entry);

}  // namespace glim
