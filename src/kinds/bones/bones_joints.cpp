/*
 * Tests, selects, deselects and moves the joints of bones, whether the state is itself a bone or
 * holds a skeleton. ForEachJointOf hides that difference by handing each point and its bone to a
 * callback, and all the operations but the move are built on it. Clicks are tested by JointUnder,
 * bands by JointViewPlace, and DropJoint reports a change only for a joint that was selected. The
 * move works on the shapes of a key frame through ToolStepFromPrevious instead.
 */
#include "kinds/bones/bones_joints.h"

#include "kinds/bones/bones_skeleton.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_arrange.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"

namespace glim::bones {

namespace {

// Visits every point of the state's bones with its bone; a bone of the bones editing frame is a
// shape of its own, whose points are its joints. Nothing for other states without a skeleton.
template <class Fn>
void ForEachJointOf(const ShapeByFrame& state, Fn fn) {
    if (const auto* bone = dynamic_cast<const CBonesByFrame*>(&state)) {
        for (int j = 0; j < bone->GetVertexCount(); ++j)
            if (CVertexByFrame* v = bone->GetVertex(j)) fn(*bone, *v);
        return;
    }
    const CBonesSkeleton* k = BonesSkeletonOf(state);
    for (int b = 0; k && b < k->GetBoneCount(); ++b) {
        CBonesByFrame* bone = k->GetBone(b);
        for (int j = 0; bone && j < bone->GetVertexCount(); ++j)
            if (CVertexByFrame* v = bone->GetVertex(j)) fn(*bone, *v);
    }
}

PointI JointViewPlace(const ShapeByFrame& bone, const CVertexByFrame& v, PointI origin, float zoom) {
    // The zoomed bone position is rounded by adding 0.5 before the cut: 10.3 at zoom 2 is 20.6 and
    // counts as 21.
    return PointI{v.GetViewX(origin, zoom) + static_cast<int>(bone.Position().x * zoom + 0.5f),
                  v.GetViewY(origin, zoom) + static_cast<int>(bone.Position().y * zoom + 0.5f)};
}

bool JointUnder(const ShapeByFrame& bone, const CVertexByFrame& v, PointI p, PointI origin, float zoom,
                int handleSize) {
    const int tx = static_cast<int>(zoom * bone.Position().x), ty = static_cast<int>(zoom * bone.Position().y);
    return v.HitTest(p, tx, ty, origin, zoom, 0, handleSize);
}

void DropJoint(CVertexByFrame& v, int* changed) {
    if (!v.IsSelected()) return;
    v.Deselect();
    *changed = 1;
}

}  // namespace

bool IsJointAt(const ShapeByFrame& state, PointI p, PointI origin, float zoom, int handleSize) {
    bool found = false;
    ForEachJointOf(state, [&](const ShapeByFrame& bone, const CVertexByFrame& v) {
        // Once found is set the hit test is skipped, though the walk still goes on to the end.
        found = found || JointUnder(bone, v, p, origin, zoom, handleSize);
    });
    return found;
}

void SelectJointsAt(ShapeByFrame& state, unsigned flags, PointI p, PointI origin, float zoom, int handleSize,
                    int* changed, int* taken) {
    if (!state.m_bPointsEditable) return;
    int unusedChanged = 0, unusedTaken = 0;
    if (!changed) changed = &unusedChanged;
    if (!taken) taken = &unusedTaken;
    const bool shift = (flags & kJointShiftFlag) != 0;
    // The taken flag is read as well as written: nonzero on entry means that a state above has the
    // click, and a joint that takes it sets the flag for those visited later. With two joints
    // under p, the first unselected and the second selected, a click without Shift selects the
    // first and then deselects the second.
    ForEachJointOf(state, [&](const ShapeByFrame& bone, CVertexByFrame& v) {
        if (!JointUnder(bone, v, p, origin, zoom, handleSize)) {
            if (!shift) DropJoint(v, changed);
        } else if (v.IsSelected()) {
            if (shift || *taken)
                DropJoint(v, changed);
            else
                *taken = 1;
        } else if (!*taken || shift) {
            v.Select();
            *taken = 1;
            *changed = 1;
        }
    });
}

void SelectJointsInRect(ShapeByFrame& state, unsigned flags, const RectI& band, PointI origin, float zoom, int* changed,
                        int* newlySelected) {
    if (!state.m_bPointsEditable) return;
    int unusedChanged = 0, unusedNew = 0;
    if (!changed) changed = &unusedChanged;
    if (!newlySelected) newlySelected = &unusedNew;
    const bool shift = (flags & kJointShiftFlag) != 0;
    ForEachJointOf(state, [&](const ShapeByFrame& bone, CVertexByFrame& v) {
        if (!band.Contains(JointViewPlace(bone, v, origin, zoom))) {
            if (!shift) DropJoint(v, changed);
        } else if (v.IsSelected()) {
            // Without Shift a selected joint inside the band stays as it is, and neither flag is
            // set for it.
            if (shift) DropJoint(v, changed);
        } else {
            v.Select();
            *newlySelected = 1;
            *changed = 1;
        }
    });
}

bool HasSelectedJoint(const ShapeByFrame& state) {
    bool any = false;
    ForEachJointOf(state, [&](const ShapeByFrame&, const CVertexByFrame& v) { any = any || v.IsSelected(); });
    return any;
}

int MoveBoneShapeJointsFromPrevious(CKeyFrame& kf, int dx, int dy, float zoom) {
    // Keeps the division below from a zero zoom; nothing moves, and the shape count is still
    // returned.
    if (zoom == 0.0f) return kf.GetShapeCount();
    // View pixels become the units of the points: 30 pixels at zoom 1.5 are 20.
    const float mx = static_cast<float>(dx) / zoom, my = static_cast<float>(dy) / zoom;
    return frameops::ToolStepFromPrevious(kf, [&](ShapeByFrame& s, const ShapeByFrame& prev) {
        auto* bone = dynamic_cast<CBonesByFrame*>(&s);
        // Shapes that are not bones give a null outline and are left alone.
        if (VertexOutline* outline = bone ? bone->Outline() : nullptr) outline->MovePointsFrom(&prev, mx, my);
    });
}

void DeselectAllJoints(ShapeByFrame& state) {
    int unused = 0;
    // Works whatever m_bPointsEditable says, unlike the two selecting functions.
    ForEachJointOf(state, [&](const ShapeByFrame&, CVertexByFrame& v) { DropJoint(v, &unused); });
}

}  // namespace glim::bones
