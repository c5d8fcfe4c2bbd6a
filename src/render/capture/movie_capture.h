#pragma once
// Frame captures of a movie (File > Export Movie > As Frame Captures, from the
// internal player): whether the command may run, whether the movie fits the
// screen, how many digits the numbers get, and the capture of every key frame.
// The dialogs, the file prompt and the screen itself are the main window's;
// "all key frames and tweens" is the preview's play loop with a capture writer.

#include <functional>
#include <string>

#include "render/canvas/raster_canvas.h"
#include "render/capture/frame_capture.h"

namespace glim {
class CFunMovie;
class MovieContext;
}  // namespace glim

namespace glim::draw {

enum class CaptureScope { CurrentFrame = 0, AllKeyFrames = 1, AllFrames = 2 };

// False (with kMsgCaptureTooLarge's text in *message) when the movie is at least as wide as
// the full-screen client width minus 2 or as tall as its height minus 55.
bool CaptureFitsScreen(int movieWidth, int movieHeight, int screenWidth, int screenHeight, std::string* message);

// The number of pictures of a scope (1 for the current frame) and the digits
// their numbers are written with.
long long CapturePictureCount(CaptureScope scope, const CFunMovie& movie, const MovieContext& doc);
int CaptureDigits(CaptureScope scope, const CFunMovie& movie, const MovieContext& doc);

// Every key frame in order: its shapes are deselected (no marks in the
// picture), `draw` draws key frame `index` into the view's canvas, and the
// stage area of the canvas is written as the next numbered file. Answers the
// number of files written; stops at the first that cannot be written.
int CaptureKeyFrames(CFunMovie& movie, const RasterCanvas& view, const RectI& stage, FrameCaptureWriter& writer,
                     const std::function<void(int index)>& draw, std::string* error = nullptr);

// The stage area of the canvas as a canvas of its own (black where the stage
// leaves the canvas); false, with the capture's message in *message, for a stage
// without area or a copy that cannot be made.
bool CopyStageArea(const RasterCanvas& view, const RectI& stage, RasterCanvas& out, std::string* message = nullptr);

}  // namespace glim::draw
