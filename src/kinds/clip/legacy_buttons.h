#pragma once
// Older documents and library files mark an ordinary shape as a button with
// its button flag ("$bt$"). ConvertButtonShapes turns each such shape into a
// button symbol whose up state holds a copy of the shape; the shape's states
// in the key frames become the button's states.
//
// The shapes go from movie to movie through the buffer document, so that the
// copies carry their own fonts, bitmaps, sounds and nested movies.

namespace glim {

class CFunMovie;
class CFunMovieHolder;
class CKeyFrame;
class FunDocContext;
class ShapeByFrame;

// Copies `state` into key frame 0 of `target`, moved by (−x, −y), and strips
// the button settings of every shape of `target` (a legacy button's up
// state is a plain drawing). `source` is the movie that holds the state.
// False, with `target` as it was, when the copy fails.
bool CopyShapeIntoMovie(FunDocContext& doc, CFunMovie& source, ShapeByFrame& state, float x, float y,
                        CFunMovie& target);

// Copies key frame 0 of `source` into key frame `k` of `target`, moved by (−dx, −dy).
bool CopyMovieIntoMovie(FunDocContext& doc, CFunMovie& source, float dx, float dy, int k, CFunMovie& target);

// Converts every used shape of `movie` with the button flag (in its
// alternate frames when it has any, else in its key frames); answers how many
// shapes became buttons. The over and down drawings of a shape become the
// button's over and down frames; a drawing that is not a sprite glyph is
// wrapped into one first (a kind without a stand-alone copy leaves its
// frame empty, and the up frame then serves).
int ConvertButtonShapes(FunDocContext& doc, CFunMovie& movie);
// True when `movie` has a used shape with the button flag, that is one ConvertButtonShapes would
// convert.
bool HasButtonShapesToConvert(const CFunMovie& movie);
// The same for the flagged shapes that `frame` shows, in `frame` alone (a
// frame of a library file, which need not be one of the movie's key frames).
int ConvertButtonShapesInFrame(FunDocContext& doc, CFunMovie& movie, CKeyFrame& frame);

}  // namespace glim
