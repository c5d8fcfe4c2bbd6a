#pragma once
// Movie-wide passes over the key frames and lists of one movie: moving the
// key frames selected in the tree one place left or right inside the current
// scene, naming the key frames' tree items, telling every action that a frame
// goes, reloading pictures and sounds whose files changed, and parking the
// movie's lists while the export builds a second movie in the same object.

#include <string>

namespace glim {

class CFunMovie;
class CShapeBitmap;
class CSwfSound;

namespace movieops {

// The selected key frames (their tree mark) move one place later: together, in
// their order, right after the first unselected frame that followed the last
// of them. Nothing moves when the frame before `sceneEnd` is selected. True when moved.
bool MoveSelectedFramesRight(CFunMovie& movie, int sceneEnd);
// One place earlier: together, right before the unselected frame that preceded
// the first of them. Nothing moves when the frame at `sceneStart` is selected.
bool MoveSelectedFramesLeft(CFunMovie& movie, int sceneStart);

// Tree names: a label when the frame has one, else "Scene <n>" for the n-th
// frame group and the number of the ordinary key frame.
void RenameKeyFrames(CFunMovie& movie);

// Loading pictures and sounds again: the movie hands the ones whose file changed
// since they were loaded to the reloader, which tells the change and loads.
class MediaReloader {
public:
    virtual ~MediaReloader() = default;
    // Whether the bitmap's file changed since it was loaded; a file that cannot
    // be opened marks the bitmap missing and counts as unchanged.
    virtual bool BitmapChanged(CShapeBitmap& bitmap) = 0;
    virtual void ReloadBitmap(CShapeBitmap& bitmap) = 0;
    virtual void ReloadSound(CSwfSound& sound) = 0;
};
// The number of bitmaps reloaded.
int ReloadChangedBitmaps(CFunMovie& movie, MediaReloader& reloader);

}  // namespace movieops
}  // namespace glim
