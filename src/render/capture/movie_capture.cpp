/*
 * Checks, counts and runs the capture of a movie's key frames. The picture count of a scope sets
 * the number of digits for the file names. The capture loop then has each key frame drawn into the
 * view, copies the stage area out of it and gives that copy to the writer. `draw` must therefore
 * draw into the same canvas that is passed as `view`.
 */
#include "render/capture/movie_capture.h"

#include <algorithm>
#include <vector>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/tween/frame_tweens.h"

namespace glim::draw {

bool CaptureFitsScreen(int movieWidth, int movieHeight, int screenWidth, int screenHeight, std::string* message) {
    // Both limits are strict: a 1024 by 768 screen takes a movie of at most 1021 by 712. The wide
    // type keeps the subtractions from overflowing.
    const bool fits = static_cast<long long>(movieWidth) < static_cast<long long>(screenWidth) - 2 &&
                      static_cast<long long>(movieHeight) < static_cast<long long>(screenHeight) - 55;
    if (!fits && message) *message = MessageText(kMsgCaptureTooLarge);
    return fits;
}

long long CapturePictureCount(CaptureScope scope, const CFunMovie& movie, const MovieContext& doc) {
    switch (scope) {
        case CaptureScope::CurrentFrame:
            return 1;
        case CaptureScope::AllKeyFrames:
            return movie.GetKeyFrameCount();
        case CaptureScope::AllFrames: {
            std::vector<int> counts;
            for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
                const CKeyFrame* kf = movie.GetKeyFrame(i);
                // A null key frame still adds an entry, so it counts as one picture.
                counts.push_back(kf ? kf->GetTweenCountFor(doc) : 0);
            }
            // The glim:: is needed: the plain name would find only the overload of this namespace.
            return glim::CapturePictureCount(counts);
        }
    }
    return 0;
}

int CaptureDigits(CaptureScope scope, const CFunMovie& movie, const MovieContext& doc) {
    // Twelve pictures give 2 digits, whatever number the series starts with.
    return DecimalDigits(CapturePictureCount(scope, movie, doc));
}

bool CopyStageArea(const RasterCanvas& view, const RectI& stage, RasterCanvas& out, std::string* message) {
    const long long w = static_cast<long long>(stage.right) - stage.left;
    const long long h = static_cast<long long>(stage.bottom) - stage.top;
    auto fail = [message](const char* text) {
        if (message) *message = text;
        return false;
    };
    if (w <= 0 || h <= 0) return fail(kCaptureZeroRect);
    // Checked before the copy, so the casts to int below lose nothing.
    if (w > 32767 || h > 32767) return fail(kCaptureNoBitmap);
    out.CaptureFrom(view, stage.left, stage.top, static_cast<int>(w), static_cast<int>(h));
    // The size of `out` is what shows whether the copy was made.
    return out.HasSize(static_cast<int>(w), static_cast<int>(h)) || fail(kCaptureNoBitmap);
}

int CaptureKeyFrames(CFunMovie& movie, const RasterCanvas& view, const RectI& stage, FrameCaptureWriter& writer,
                     const std::function<void(int index)>& draw, std::string* error) {
    int written = 0;
    RasterCanvas picture;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        // Deselecting has to come before drawing, or the selection would still be set when the
        // picture is made. A null key frame skips only this step; it is still drawn and written.
        if (CKeyFrame* kf = movie.GetKeyFrame(i)) kf->DeselectShapes(0);
        if (draw) draw(i);
        if (!CopyStageArea(view, stage, picture, error)) break;
        if (!writer.WriteNext(picture, error)) break;
        ++written;
    }
    return written;
}

}  // namespace glim::draw
