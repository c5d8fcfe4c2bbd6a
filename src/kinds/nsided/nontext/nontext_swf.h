#pragma once

namespace glim {

struct KindEntry;

// The SWF export of non-text symbol instances: the glyph is defined once per
// export in its own coordinates and colours, and each instance places it with
// its transform and position and adds its colour difference. Where a whole
// shape is needed (a button's state), an instance is defined as its glyph's
// outline through its transform at its place, in its colour.
void AddNonTextSwf(KindEntry& entry);

}  // namespace glim
