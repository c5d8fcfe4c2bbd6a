// Mask links of a key frame: which states a mask shape masks in that frame. They are made again,
// for every state of the frame, whenever the frame's links are (CKeyFrame::RelinkShapes): when the
// frame's shapes, levels or masks change and before its tweens are built. While no shape of the
// process is a mask and no state is linked to one, making them again changes nothing and is left
// out: an edit of a large frame without masks does not walk its shapes for them.

#include "model/movie/mask_links.h"

#include <algorithm>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/state_walk.h"

namespace glim {

bool MaskLinksMayChange() { return CShapeParent::AnyIsMask() || ShapeByFrame::AnyIsMasked(); }

void ShapeByFrame::ClearMask() { SetMaskPartner(nullptr); }

void ShapeByFrame::LinkToMask(ShapeByFrame& mask, int maskLevel, int lowestLevel) {
    const int level = GetLevel();
    if (level >= maskLevel || level < lowestLevel) return;
    SetMaskPartner(&mask);
    if (CShapeParent* p = GetShapeParent()) {
        p->SetMask(0);
        p->SetMdValue(-1);
        p->SetShadow(false);
    }
}

void ShapeByFrame::LinkMaskedShapes(const CFunMovie& movie, CKeyFrame& frame) {
    CShapeParent* parent = GetShapeParent();
    if (!parent || !parent->IsMask()) return;
    const int L = parent->GetLevel(), N = parent->GetMdValue();
    int lowest = movie.GetKeyFrameCount() > 0 ? 0 : -1;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        const CKeyFrame* kf = movie.GetKeyFrame(k);
        if (!kf) continue;
        int count = 0, level = 0;
        bool below = false;
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
            ShapeByFrame* s = kf->GetShape(i);
            if (!s) continue;
            // A member mask counts from its place in the frame: the state that holds it.
            if (below)
                s->CountLevelsBelow(N, &count, &level);
            else if (s->FindOfParent(parent))
                below = true;
        }
        lowest = std::max(lowest, level);
    }
    parent->m_nMaskReachLevel = lowest;
    for (int i = 0; i < frame.GetShapeCount(); ++i) {
        ShapeByFrame* s = frame.GetShape(i);
        if (s && s != this && s->GetLevel() <= L) s->LinkToMask(*this, L, lowest);
    }
}

bool MaskReaches(const ShapeByFrame& mask, const ShapeByFrame& state) {
    const CShapeParent* p = mask.GetShapeParent();
    const int level = state.GetLevel();
    return p && p->IsMask() && level < p->GetLevel() && level >= p->m_nMaskReachLevel;
}

std::vector<ShapeByFrame*> GroupedMasks(const CKeyFrame& frame, const ShapeByFrame& mask, const ShapeByFrame* masked) {
    std::vector<ShapeByFrame*> masks;
    CShapeParent* parent = mask.GetShapeParent();
    if (!parent || !mask.GetGroupParent()) return masks;
    for (int i = 0; i < frame.GetShapeCount(); ++i) {
        ShapeByFrame* s = frame.GetShape(i);
        if (!s || !s->Members() || s->FindOfParent(parent) != &mask) continue;
        ForEachStateDeep(
            *s,
            [&](ShapeByFrame& m) {
                const CShapeParent* p = m.GetShapeParent();
                if (&m != &mask && p && p->IsMask() && (!masked || MaskReaches(m, *masked))) masks.push_back(&m);
            },
            true);
        break;
    }
    return masks;
}

}  // namespace glim
