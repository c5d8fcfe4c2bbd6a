#pragma once
// What a movie does with the alternate frames a read put them in: the frames
// a buffer document or another movie's file brought.

namespace glim {

class CFunMovie;
class MovieContext;

// The alternate frames become the movie's key frames (a movie whose only key
// frame is empty loses it first); a nested movie moves their shapes by
// (-dx, -dy), so that they sit around its origin. With resetButtons each
// moved state's button flag is cleared. Nothing happens without alternate
// frames.
void AdoptAltFramesAsKeyFrames(CFunMovie& movie, float dx, float dy, bool resetButtons = false);

// Copies of the shapes of alternate frame 0, moved by (-dx, -dy), go to key
// frame k (a parent the key frame already shows is refused there as
// anywhere); then the alternate frames go. Nothing happens without
// alternate frames; the shapes are dropped when there is no key frame k.
void PasteAltFrameShapesInto(CFunMovie& movie, float dx, float dy, int k, MovieContext* doc);

}  // namespace glim
