#pragma once
// Drawing a component state: its look is known only at run time, so the
// editor shows a crossed box of the component's size; its corner handles in
// the movie clips' colour. A tween step shows the same box at the step's
// place.

namespace glim {

struct KindEntry;
struct TweenBuildArgs;
class ShapeByFrame;
class CFunMovie;
class MovieContext;

void AddComponentDrawing(KindEntry& entry);

// The kind's tweens (`build` makes the component's own tween class, no mask
// variant) and their steps drawn as the start state's box.
void AddComponentTweens(KindEntry& entry,
                        int (*build)(ShapeByFrame&, const TweenBuildArgs&, CFunMovie&, MovieContext&));

}  // namespace glim
