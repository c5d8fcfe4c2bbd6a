/*
 * Turns a movie's alternate frames into key frames, or copies the shapes of the first one into an
 * existing key frame. Either way the alternate list is empty afterwards, so a second call does
 * nothing.
 */
#include "model/movie/alt_frames.h"

#include <memory>
#include <utility>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim {

void AdoptAltFramesAsKeyFrames(CFunMovie& movie, float dx, float dy, bool resetButtons) {
    if (movie.m_AltFrames.empty()) return;
    // Without this the empty frame would stay in front and the first adopted frame would become
    // key frame 1 instead of 0.
    if (movie.GetKeyFrameCount() == 1 && movie.GetKeyFrame(0) && movie.GetKeyFrame(0)->GetShapeCount() == 0)
        movie.m_KeyFrames.clear();
    OwnedList<CKeyFrame> frames = std::exchange(movie.m_AltFrames, {});
    for (auto& frame : frames) {
        if (!frame) continue;
        for (int i = 0; i < frame->GetShapeCount(); ++i) {
            ShapeByFrame* s = frame->GetShape(i);
            if (!s) continue;
            if (!movie.m_bMainMovie) s->MoveBy(-dx, -dy);
            if (resetButtons) s->SetBtFlag(0);
        }
        movie.AddKeyFrame(std::move(frame));
    }
}

void PasteAltFrameShapesInto(CFunMovie& movie, float dx, float dy, int k, MovieContext* doc) {
    if (movie.m_AltFrames.empty()) return;
    const CKeyFrame* source = movie.m_AltFrames.front().get();
    CKeyFrame* target = movie.GetKeyFrame(k);
    for (int i = 0; source && target && i < source->GetShapeCount(); ++i) {
        const ShapeByFrame* s = source->GetShape(i);
        std::unique_ptr<ShapeByFrame> copy = s ? s->Clone() : nullptr;
        if (!copy) continue;
        copy->MoveBy(-dx, -dy);
        target->AddShapeNoUndo(copy, doc);
    }
    // Has to follow the loop, because source points into this list; it also runs when source or
    // target was null.
    movie.DeleteAltFrames();
}

}  // namespace glim
