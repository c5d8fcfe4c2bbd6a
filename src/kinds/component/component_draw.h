#pragma once
// Drawing a component state: its look is known only at run time, so the
// editor shows a crossed box of the component's size; its corner handles in
// the movie clips' colour.

namespace glim {

struct KindEntry;

void AddComponentDrawing(KindEntry& entry);

}  // namespace glim
