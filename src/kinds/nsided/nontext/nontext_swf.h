#pragma once

namespace glim {

struct KindEntry;

// The SWF export of non-text symbol instances. Until the export places a
// shape defined once per symbol with each instance's matrix, an instance is
// defined as its glyph's outline through its transform at its place, in its
// colour: it shows as it is drawn in the editor.
void AddNonTextSwf(KindEntry& entry);

}  // namespace glim
