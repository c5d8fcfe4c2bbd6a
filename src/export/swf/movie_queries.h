#pragma once

#include <string>

namespace glim {
class CFunMovie;
class CShapeParent;
}  // namespace glim

// Facts about a movie's shapes and frames that the SWF export needs, worked
// out from its key frames (or its alternate frames) and stored in the shape
// parents and per-frame states.
namespace glim::swf {

// Frames the movie exports: every key frame with its in-between frames, the
// last key frame without its own. The alternate frames replace or overlay the
// key frames as the movie's alternate-frame mode says.
int GetExportFrameCount(const CFunMovie& movie);

// For every filtered shape parent in use: the number of exported frames from its
// first to its last key frame (at least 1).
void ComputeFilterFrameSpans(CFunMovie& movie);

// The rotation centre of every symbol parent that rotates about one fixed point
// from key frame to key frame (at least two rotating pairs of frames agreeing).
void ComputeRotationCentres(CFunMovie& movie, bool altFrames);
// The centres hold for the frames as they stood when computed: a pass that drew or exported with
// them forgets them after, so that the editor, drawing its tweens after later edits, never turns
// a symbol about a centre that no longer applies.
void ForgetRotationCentres(CFunMovie& movie);
// Forgets them when the pass that holds it ends.
struct ForgetRotationCentresAtEnd {
    CFunMovie& movie;
    ~ForgetRotationCentresAtEnd() { ForgetRotationCentres(movie); }
};

// Gives every sound (bitmap) of the movie with exactly this file name and no
// id yet (below 0) the id.
void SetSoundExportId(CFunMovie& movie, const std::string& fileName, int id);
void SetBitmapExportId(CFunMovie& movie, const std::string& fileName, int id);

// Player features: whether any shape parent of the movie has them.
bool HasMotionScript(const CFunMovie& movie);
bool HasMotionScriptOfKind(const CFunMovie& movie, int kind);  // kind -1: any
bool Has3dEffect(const CFunMovie& movie);
// A filter, a blend mode other than normal (0 and 1), or bitmap caching: what needs player 8 of
// a shape, and whether any shape of the movie needs it.
bool NeedsPlayer8(const CShapeParent& p);
bool HasFlash8Feature(const CFunMovie& movie);

}  // namespace glim::swf
