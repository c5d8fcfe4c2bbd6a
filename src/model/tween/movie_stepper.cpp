/*
 * Moves a position through the movie, one tweened or key frame at a time, and can turn the tweened
 * frame shown into a key frame. The position is an ordinal plus a tween index. Whenever the
 * ordinal changes, Prepare must follow it, since it rebuilds the movie's tween list for the
 * ordinal it reads; a change of tween index alone reuses the list.
 */
#include "model/tween/movie_stepper.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/shape_by_frame.h"
#include "model/tween/frame_tweens.h"
#include "model/tween/tween_shape.h"

#include <memory>

namespace glim {

// ---- stepping ---------------------------------------------------------------

int MovieStepper::KeyFrameTweenCount(int ordinal) const {
    const int index = m_Movie.FindNthKeyFrameIndex(ordinal);
    const CKeyFrame* kf = index >= 0 ? m_Movie.GetKeyFrame(index) : nullptr;
    return kf ? kf->GetTweenCountFor(m_Doc) : 0;
}

void MovieStepper::Prepare() { m_nStepTweens = PrepareFrameTweens(m_Movie, m_Doc, m_nOrdinal); }

void MovieStepper::ShowPosition() {
    std::string name;
    const int index = m_Movie.FindNthKeyFrameIndex(m_nOrdinal);
    if (CKeyFrame* kf = index >= 0 ? m_Movie.GetKeyFrame(index) : nullptr)
        kf->GetDisplayNameEx(name, m_nOrdinal + 1, 1, 0);
    m_View.ShowStepStatus(name, std::to_string(m_nTweenIndex));
}

void MovieStepper::SingleStep(int currentFrame) {
    m_Movie.PurgeUnusedVertexParents();
    m_bActive = true;
    m_nOrdinal = currentFrame < 0 ? 0 : currentFrame;
    m_nTweenIndex = 0;
    Prepare();
    ShowPosition();
}

// Stepping ends on the last key frame itself, whose own tweened frames are not entered, so a movie
// of fewer than two key frames has no step forward.
bool MovieStepper::CanStepForward() const {
    const int count = m_Movie.GetKeyFrameCount();
    if (!m_bActive || count < 2) return false;
    if (m_nOrdinal < count - 2) return true;
    return m_nOrdinal == count - 2 && m_nTweenIndex <= KeyFrameTweenCount(count - 2);
}

bool MovieStepper::CanStepBackward() const { return m_bActive && (m_nOrdinal != 0 || m_nTweenIndex != 0); }

void MovieStepper::StepForward() {
    if (!CanStepForward()) return;
    // With 2 tweened frames the index runs 0, 1, 2, and the next step goes to index 0 of the
    // following key frame.
    if (m_nTweenIndex < KeyFrameTweenCount(m_nOrdinal)) {
        ++m_nTweenIndex;
    } else if (m_nOrdinal < m_Movie.GetKeyFrameCount() - 1) {
        ++m_nOrdinal;
        Prepare();
        m_nTweenIndex = 0;
    } else {
        return;
    }
    ShowPosition();
    m_View.RepaintStep();
}

void MovieStepper::StepBackward() {
    if (!CanStepBackward()) return;
    if (m_nTweenIndex > 0) {
        --m_nTweenIndex;
    } else {
        --m_nOrdinal;
        Prepare();
        // Going back over a key frame lands on the last tweened frame of the one before, or on
        // that key frame itself if it has none.
        m_nTweenIndex = KeyFrameTweenCount(m_nOrdinal);
    }
    ShowPosition();
    m_View.RepaintStep();
}

bool MovieStepper::CanConvertTweenToKeyFrame(bool buttonMovie, bool bonesMode) const {
    return m_bActive && m_nTweenIndex != 0 && !buttonMovie && !bonesMode;
}

int MovieStepper::ConvertTweenToKeyFrame(bool buttonMovie, bool bonesMode) {
    if (!CanConvertTweenToKeyFrame(buttonMovie, bonesMode)) return 0;
    const int k = m_Movie.FindNthKeyFrameIndex(m_nOrdinal);
    CKeyFrame* kf = k >= 0 ? m_Movie.GetKeyFrame(k) : nullptr;
    if (!kf) return 0;
    const int t = kf->GetTweenCountFor(m_Doc);
    const int s = m_nTweenIndex;
    // The frame shown takes one place of the t tweened frames: with t = 10 and s = 4, this key
    // frame keeps 3 and the new one gets 6.
    kf->SetTweenCount(s - 1, m_Doc);
    std::unique_ptr<CKeyFrame> made = kf->CreateCopyWithCurrentState(m_Doc);
    if (!made) return 0;
    m_Doc.SetModifiedFlag(true);
    made->SetTweenCount(t - s > 0 ? t - s : 0, m_Doc);
    CKeyFrame* inserted = made.get();
    m_Movie.InsertKeyFrame(std::move(made), k + 1);
    // The list still holds the tweens built for the old count, so step s gives the shapes as
    // shown. This must come before Prepare, which empties the list.
    for (int i = 0; i < m_Movie.GetBuiltTweenCount() && i < m_Movie.GetTweenCount(); ++i) {
        CTweenShape* tween = m_Movie.GetTween(i);
        if (!tween || tween->IsMaskTween()) continue;
        std::unique_ptr<ShapeByFrame> shape(tween->MakeStateAt(s));
        if (shape) inserted->ReplaceShape(shape, &m_Doc);
    }
    ++m_nOrdinal;
    Prepare();
    m_nTweenIndex = 0;
    ShowPosition();
    m_View.RepaintStep();
    return 1;
}

}  // namespace glim
