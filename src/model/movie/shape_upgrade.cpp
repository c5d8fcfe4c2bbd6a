/*
 * Brings per-frame shape states up to date after something outside them has changed: the
 * document's version on reading, or the picture of a shape parent. Both paths walk the shapes of
 * the key frames and leave the real work to each state.
 */
#include "model/movie/shape_upgrade.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"

namespace glim {

void UpgradeShapeStates(OwnedList<CKeyFrame>& frames, int fileVersion, std::size_t from) {
    // Version 17 is still upgraded; 18 and later return without touching a state.
    if (fileVersion >= kFirstCurrentShapeVersion) return;
    // A `from` at or past the end upgrades nothing.
    for (std::size_t k = from; k < frames.size(); ++k) {
        CKeyFrame* kf = frames[k].get();
        for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* state = kf->GetShape(i)) state->UpgradeOldState();
    }
}

void UpgradeShapeStates(CFunMovie& movie, int fileVersion) { UpgradeShapeStates(movie.m_KeyFrames, fileVersion); }

namespace {

void UpdateStateForParent(ShapeByFrame& state, CShapeParent* parent) {
    // A group passes the parent down to its members, at any depth, and its own fill origin is left
    // alone. No test is made here whether a state belongs to the parent; ResetFillOrigin receives
    // it for every state that is not a group.
    if (const ShapeMembers* members = state.Members()) {
        for (int i = 0; i < members->GetMemberCount(); ++i)
            if (ShapeByFrame* member = members->GetMember(i)) UpdateStateForParent(*member, parent);
        return;
    }
    state.ResetFillOrigin(parent);
}

}  // namespace

void CFunMovie::UpdateShapeInAllFrames(CShapeParent* parent) {
    // A shape that shows no picture keeps the places its states give one: an Undo that brings the
    // picture back finds them as they were.
    if (!parent || !parent->GetShapeBitmap()) return;
    for (const auto& kf : m_KeyFrames)
        for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* state = kf->GetShape(i)) UpdateStateForParent(*state, parent);
}

}  // namespace glim
