/*
 * Works out, for shapes with transitions or spin/rotate effects, how many frames hold the shape
 * and which place a given frame has among them. The results are left in the shape parents and in
 * the states of frame k, for the effects to read. One way walks all the frames on each call; the
 * other takes the frame lists from a ShapeFramePlaces built beforehand, so that a pass over many
 * frames searches only frame k each time.
 */
#include "model/movie/effect_frames.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

#include <algorithm>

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
        // Reset before the effect test, so that a parent which no longer has effects keeps no old
        // numbers.
        p->m_nTweenCounter = 0;
        if (!HasFrameEffects(*p)) continue;
        for (size_t i = 0; i < frames.size(); ++i) {
            ShapeByFrame* s = frames[i] ? StateIn(*frames[i], p.get()) : nullptr;
            if (!s) continue;
            ++p->m_nEffectBase;
            // The count already includes this frame, hence the minus one. A shape held by frames
            // 0, 2 and 5 gets, for k = 2, effect frame 1 and in the end a base of 3.
            if (static_cast<int>(i) == k) s->m_nEffectFrame = p->m_nEffectBase - 1;
        }
    }
}

void CountTweensBefore(CFunMovie& movie, int k) {
    // Must come first: the loop below copies the effect frames that this call stores.
    NumberShapeFrames(movie, k);
    const CKeyFrame* kf = k >= 0 && k < movie.GetKeyFrameCount() ? movie.GetKeyFrame(k) : nullptr;
    if (!kf) return;
    for (const auto& p : movie.m_ShapeParents)
        if (p && HasFrameEffects(*p))
            if (const ShapeByFrame* s = StateIn(*kf, p.get())) p->m_nTweenCounter = s->m_nEffectFrame;
}

ShapeFramePlaces::ShapeFramePlaces(const CFunMovie& movie) {
    const auto& frames = movie.m_KeyFrames;
    for (const auto& p : movie.m_ShapeParents) {
        if (!p || !HasFrameEffects(*p)) continue;
        // Creates the entry even if no frame holds the shape, so FramesOf then answers an empty
        // list, not null.
        std::vector<int>& held = m_frames[p.get()];
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i] && StateIn(*frames[i], p.get())) held.push_back(static_cast<int>(i));
    }
}

const std::vector<int>* ShapeFramePlaces::FramesOf(const CShapeParent* parent) const {
    const auto found = m_frames.find(parent);
    return found == m_frames.end() ? nullptr : &found->second;
}

void CountTweensBefore(CFunMovie& movie, int k, const ShapeFramePlaces& places) {
    const CKeyFrame* kf = k >= 0 && k < movie.GetKeyFrameCount() ? movie.GetKeyFrame(k) : nullptr;
    for (const auto& p : movie.m_ShapeParents) {
        if (!p) continue;
        p->m_nEffectBase = 0;
        p->m_nTweenCounter = 0;
        const std::vector<int>* held = HasFrameEffects(*p) ? places.FramesOf(p.get()) : nullptr;
        if (!held) continue;
        p->m_nEffectBase = static_cast<int>(held->size());
        if (!kf) continue;
        // The list is ascending because the constructor walks the frames in order. The search may
        // stop at a later frame: with 0, 2, 5 and k = 3 it finds 5, so the match with k is tested
        // before the place is used.
        const auto at = std::lower_bound(held->begin(), held->end(), k);
        if (at != held->end() && *at == k)
            if (ShapeByFrame* s = StateIn(*kf, p.get())) {
                s->m_nEffectFrame = static_cast<int>(at - held->begin());
                p->m_nTweenCounter = s->m_nEffectFrame;
            }
    }
}

}  // namespace glim
