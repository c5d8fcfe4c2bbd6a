#pragma once
// Where a state of a key frame goes on the SWF display list: its depth and
// level, its instance transform and the colour it adds to the state it shows.

#include "formats/swf/types.h"
#include "geom/affine.h"

namespace glim {
class ShapeByFrame;
}

namespace glim::swf {

// One placement of a state in the SWF movie: depth, level, the transform
// (pixels) and colour add terms.
struct SwfShapePlacement {
    int depth = 0;
    int level = 0;
    AffineF transform;
    int addRed = 0, addGreen = 0, addBlue = 0, addAlpha = 0;
};

// The SWF writer's placement operation as the export sees it.
class SwfPlacementSink {
public:
    virtual ~SwfPlacementSink() = default;
    virtual void PlaceShape(const SwfShapePlacement& place, int passThrough) = 0;
};

// Places the state (after its drop shadow, one level below) through the sink;
// `passThrough` goes to every placement unchanged. A symbol state is placed
// with its instance transform at its position, any other untransformed; a
// state of a sprite takes its movie's depth; a state that shows another
// state takes that one's depth and adds its colour difference.
void PlaceState(SwfPlacementSink& sink, const ShapeByFrame& state, int passThrough);

// The SWF matrix of a transform in pixels: terms in 16.16, translation in twips.
Matrix MatrixFromAffine(const AffineF& m);

}  // namespace glim::swf
