#pragma once
// Where a movie's stage lies in the drawing workspace. Shapes keep workspace
// coordinates; the stage's top-left corner depends only on the movie's width
// and height, so the export, the drawing and the window all take it from here.

#include "geom/geom_types.h"

namespace glim {

// The workspace the stage is placed in, in unzoomed pixels.
inline constexpr int kWorkspaceWidth = 609;
inline constexpr int kWorkspaceHeight = 406;
// The workspace's centre, halves truncated. The stage is centred on it, a new symbol of the main
// movie stands there, and a nested movie (a clip's or a button's) is edited with its origin
// there, so that its shapes keep the place on the stage where they were drawn.
inline constexpr PointI kWorkspaceCentre{kWorkspaceWidth / 2, kWorkspaceHeight / 2};

// The stage's top-left corner in the unzoomed workspace, in pixels: the SWF
// export subtracts it from every coordinate of the main movie.
PointI StageOffsetInWorkspace(unsigned movieWidth, unsigned movieHeight);

// Where the stage lies for a movie size, a pan origin (the workspace's top-left
// corner in view pixels) and a zoom factor.
struct StagePlacement {
    // The stage rectangle in view pixels (right and bottom exclusive).
    int left = 0, top = 0, right = 0, bottom = 0;
    // The stage's top-left corner in the unzoomed workspace (StageOffsetInWorkspace).
    int stagePixelsX = 0, stagePixelsY = 0;
    // Stage size at the zoom rounded to a whole factor (printing and the status texts).
    int stageWidth = 0, stageHeight = 0;
};
StagePlacement PlaceStageInWorkspace(unsigned movieWidth, unsigned movieHeight, int originX, int originY, float zoom);

}  // namespace glim
