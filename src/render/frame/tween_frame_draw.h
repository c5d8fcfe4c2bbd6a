#pragma once
// Drawing the in-between (tweened) frames of a movie: one tween at one step,
// the small preview of an alternate frame, and the one call the drawing view
// makes to show any frame of a movie, key frame or in-between.
//
// A tween has N + 2 steps: 0 is its key frame, 1..N the in-between frames,
// N + 1 the next key frame.

#include "geom/geom_types.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {
class CTweenShape;
class CFunMovie;
class MovieContext;
class KindRegistry;
namespace app {
class ByteGrid;
}
}  // namespace glim

namespace glim::draw {

// What drawing one step of one tween takes: a value v of the stage is drawn at
// v × scale + origin.
struct StepDrawArgs {
    const KindRegistry* kinds = nullptr;  // the document's kinds; none: nothing is drawn
    RasterCanvas* canvas = nullptr;
    app::ByteGrid* grid = nullptr;  // the mask grid
    PointI origin;
    float scale = 1.0f;
    bool drawMasks = true;  // mask tweens fill the mask grid; false leaves it empty
    int edgeFlag = 1;       // anti-aliased fill edges and wide lines
    int dimming = 0;        // 0..255 extra transparency
};

// Any tween at a step, by the step drawing the kind of its start state
// registers; a kind that registers none draws the state the tween makes for
// the step (nothing when it makes none).
void DrawShapeStep(const CTweenShape& tween, int step, const StepDrawArgs& args);
// The state the tween makes for the step, drawn by its kind's state drawing.
void DrawStepState(const CTweenShape& tween, int step, const StepDrawArgs& args);
// The drawing arguments of a state drawn for a step: the step's canvas, grid,
// origin, scale, edges and dimming, without marks.
StateDrawArgs StepStateArgs(const StepDrawArgs& args);

// The prepared tweens of an alternate frame (see PrepareAltFrameTweens) fitted
// into a w × h preview: the canvas (sized to w × h) is filled with the
// workspace colour, the movie's stage outlined inside the 638 × 406 workspace
// at its scale, and every tween drawn at step t, shifted right by xShift × k /
// 2. The key frame's tweens of a nested movie are moved by its offsets.
struct AltPreviewArgs {
    const KindRegistry* kinds = nullptr;  // the document's kinds; none: no tween is drawn
    RasterCanvas* canvas = nullptr;
    app::ByteGrid* grid = nullptr;
    int width = 0, height = 0;
    int viewWidth = 0, viewHeight = 0;    // the document's view area
    int movieWidth = 0, movieHeight = 0;  // "$mw$", "$mh$"
    ColorRef workspace = 0xFFFFFF;
    bool mainMovie = true;
    PointI nestedOffset;      // the main frame's nested-movie offset
    PointI repositionOffset;  // its stage reposition offset
    int xShift = 0;
};
void DrawAltFramePreview(CFunMovie& movie, int step, const AltPreviewArgs& args);

// Where frame number f of a movie lies: the ordinal of its top-level key frame
// and the step (0 for the key frame itself, 1..t its in-between frames; the
// last key frame of a movie of several shows none). Ordinal -1 past the end.
struct FramePosition {
    int ordinal = -1;
    int step = 0;
};
FramePosition LocateFrame(const CFunMovie& movie, const MovieContext& doc, int frame);
// The number of frames the movie shows (key frames and in-between frames).
int CountMovieFrames(const CFunMovie& movie, const MovieContext& doc);

// Frame f of the movie (counted from 0 over key frames and in-between frames)
// drawn into the canvas at the origin and zoom. The frame's tweens are built
// into the movie's tween list (it holds them afterwards) and every shape of
// the key frame is drawn at the frame's step, in the key frame's order; a
// shape kind without a tween shows its key-frame state. The canvas is not
// cleared first: the caller paints the workspace and stage. False when f is
// not a frame of the movie (nothing drawn).
struct MovieFrameArgs {
    RasterCanvas* canvas = nullptr;
    app::ByteGrid* grid = nullptr;
    PointI origin;
    float zoom = 1.0f;
    bool antiAlias = true;
    // The movie's tween list already holds this key frame's tweens (a play
    // loop prepares them at its first picture): they are not built again.
    bool prepared = false;
};
bool DrawMovieFrame(CFunMovie& movie, MovieContext& doc, int frame, const MovieFrameArgs& args);
// The same at a known position (ordinal of the top-level key frame, step).
bool DrawMovieFrameAt(CFunMovie& movie, MovieContext& doc, int ordinal, int step, const MovieFrameArgs& args);

}  // namespace glim::draw
