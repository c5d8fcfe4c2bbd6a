#pragma once
// The storyboard page's grid: how many thumbnails of the current scene fit the canvas, at what
// scale, which key frame the grid starts with, where each thumbnail lies and what its label says.

#include <string>

#include "geom/point.h"
#include "geom/rect.h"

namespace glim {
class CFunDoc;
class RasterCanvas;
}  // namespace glim

namespace glim::editor::score {

struct StoryboardInputs {
    int width = 0;  // the canvas control
    int height = 0;
    int rowHeightSetting = 75;  // the application's thumbnail row height
    int labelTextHeight = 12;   // the height of "fg" in the label font
    RectI stage;                // S: left, top, right, bottom
    PointI origin;              // O: the stage origin
    int sceneStart = 0;
    int sceneEnd = 0;
    int currentFrame = 0;         // the current key-frame index
    int firstFrame = 0;           // the score's first visible frame (scene-relative)
    bool showAllMasking = false;  // the main window's "Show All Masking" option
};

class StoryboardLayout {
public:
    int currentAtLayout = 0;
    int columns = 0;
    int rows = 0;
    int firstShown = 0;
    int margin = 3;
    int labelHeight = 25;
    float scale = 1.0f;
    int thumbWidth = 1;
    int thumbHeight = 1;
    int cellWidth = 1;

    // Lays the grid out; thumbnail sizes and the cell width stay at 1 or more however small the
    // canvas or the row height, and a stage without height counts as one unit high.
    void Layout(const StoryboardInputs& in);
    // The thumbnail rectangle of column c, row r in a canvas of client width `clientWidth`.
    RectI ThumbnailRect(int c, int r, int clientWidth, const RectI& stage, PointI origin) const;
    // Where the stage origin of that cell lies (the key frame's drawing origin).
    PointI CellOrigin(int c, int r, int clientWidth, const RectI& stage, PointI origin) const;
    // The key frame whose thumbnail holds the point; -1 when none.
    int FrameAt(PointI p, int clientWidth, const RectI& stage, PointI origin, int sceneEnd) const;
};

// The label under a thumbnail: the start time ("%#5.1f" seconds, spaces dropped, then "s") when
// the frame rate is above 0, two blanks, then the frame's label.
std::string StoryboardLabel(int startFrames, int frameRate, const std::string& frameLabel);

// Draws the grid of the current scene on the canvas (filled with the movie's background first):
// each key frame's shapes, then the dark red frame around the current one. With "Show All
// Masking" on, the thumbnails are drawn with every mask hidden and the masks are shown again
// afterwards. False when no thumbnail was drawn.
bool DrawStoryboard(CFunDoc& doc, RasterCanvas& canvas, StoryboardLayout& layout, const StoryboardInputs& in);

}  // namespace glim::editor::score
