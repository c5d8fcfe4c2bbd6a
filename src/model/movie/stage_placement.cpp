/*
 * Centres the stage in the workspace, once in unzoomed pixels and once in view pixels at a given
 * zoom. The two are rounded separately, so one cannot be derived exactly from the other.
 */
#include "model/movie/stage_placement.h"

namespace glim {

namespace {

// Every conversion from a floating value truncates toward zero.
int Trunc(double v) { return static_cast<int>(v); }

}  // namespace

PointI StageOffsetInWorkspace(unsigned movieWidth, unsigned movieHeight) {
    // The workspace's centre, rounded; only the horizontal corner lies one pixel further left.
    const int cx = Trunc(kWorkspaceWidth * 0.5 + 0.5);
    const int cy = Trunc(kWorkspaceHeight * 0.5 + 0.5);
    // A 550 by 400 movie gives 305 - 275 - 1 = 29 and 203 - 200 = 3.
    return PointI{cx - Trunc(movieWidth * 0.5) - 1, cy - Trunc(movieHeight * 0.5)};
}

StagePlacement PlaceStageInWorkspace(unsigned movieWidth, unsigned movieHeight, int originX, int originY, float zoom) {
    StagePlacement s;
    // Half sizes are truncated one by one, so the rectangle's sides are always even: a width of
    // 551 at zoom 1 gives 275 on each side, 550 in all.
    const int hw = Trunc(kWorkspaceWidth * static_cast<double>(zoom) / 2.0);
    const int hh = Trunc(kWorkspaceHeight * static_cast<double>(zoom) / 2.0);
    const int mw = Trunc(movieWidth * static_cast<double>(zoom) / 2.0);
    const int mh = Trunc(movieHeight * static_cast<double>(zoom) / 2.0);
    s.left = originX + hw - mw;
    s.right = originX + hw + mw;
    s.top = originY + hh - mh;
    s.bottom = originY + hh + mh;
    const PointI offset = StageOffsetInWorkspace(movieWidth, movieHeight);
    s.stagePixelsX = offset.x;
    s.stagePixelsY = offset.y;
    // Zoom 1.4 counts as 1 and 1.5 as 2.
    const int z = Trunc(zoom + 0.5);
    s.stageWidth = static_cast<int>(movieWidth) * z;
    s.stageHeight = static_cast<int>(movieHeight) * z;
    return s;
}

}  // namespace glim
