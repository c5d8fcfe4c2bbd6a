#include "model/movie/effect_frames.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// The state of parent that a frame holds (a group answers for its members), or null.
ShapeByFrame* StateIn(const CKeyFrame& kf, const CShapeParent* parent) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf.GetShape(i))
            if (ShapeByFrame* found = s->FindOfParent(parent)) return found;
    return nullptr;
}

bool HasFrameEffects(const CShapeParent& p) { return p.HasTransition() || p.HasSpinRotate(); }

}  // namespace

void NumberShapeFrames(CFunMovie& movie, int k, bool altFrames) {
    const auto& frames = altFrames ? movie.m_AltFrames : movie.m_KeyFrames;
    for (const auto& p : movie.m_ShapeParents) {
        if (!p) continue;
        p->m_nEffectBase = 0;
        p->m_nTweenCounter = 0;
        if (!HasFrameEffects(*p)) continue;
        for (size_t i = 0; i < frames.size(); ++i) {
            ShapeByFrame* s = frames[i] ? StateIn(*frames[i], p.get()) : nullptr;
            if (!s) continue;
            ++p->m_nEffectBase;
            if (static_cast<int>(i) == k) s->m_nEffectFrame = p->m_nEffectBase - 1;
        }
    }
}

void CountTweensBefore(CFunMovie& movie, int k) {
    NumberShapeFrames(movie, k);
    const CKeyFrame* kf = k >= 0 && k < movie.GetKeyFrameCount() ? movie.GetKeyFrame(k) : nullptr;
    if (!kf) return;
    for (const auto& p : movie.m_ShapeParents)
        if (p && HasFrameEffects(*p))
            if (const ShapeByFrame* s = StateIn(*kf, p.get())) p->m_nTweenCounter = s->m_nEffectFrame;
}

}  // namespace glim
