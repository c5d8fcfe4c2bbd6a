#pragma once
// Drawing a clip's instance on the canvas: the shapes of the nested movie's
// first key frame, placed by the instance's position and transform, then the
// effect marker around the clip; its corner handles in its kind's colour.

namespace glim {

struct KindEntry;

void AddClipDrawing(KindEntry& entry);

}  // namespace glim
