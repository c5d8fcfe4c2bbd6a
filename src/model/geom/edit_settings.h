#pragma once
// Editor settings that the vertex model and the shape operations read: the
// main frame keeps these up to date; tests set them directly.

#include "model/geom/geom_types.h"

namespace glim {

struct EditSettings {
    int handleSize = 3;        // half the side of a point's hit square, pixels
    int selectionScope = 0;    // 0 this frame, 1 all frames, 2 to first, 3 to last
    int currentKeyFrame = 0;
    float zoom = 1.0f;
    IPoint origin;
    bool onlySelectedHittable = false;
    int hitTolerance = 3;
    int pointsEdited = 0;
    int pointHit = 0;
    IPoint lastPointView;
};

EditSettings& Editor();

// Half side of a handle square at a zoom: grows with the zoom above 3 and
// never drops below one pixel.
int HandleHalfSize(float zoom, int handleSize, bool large);

}  // namespace glim
