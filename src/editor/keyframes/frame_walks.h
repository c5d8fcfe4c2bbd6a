#pragma once
// Small walks over the current movie that several of the main frame's command groups share.

#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"

#include <algorithm>
#include <cstring>

namespace glim::editor::walks {

// A key frame proper, not an entry standing for a frame group.
inline bool IsRealKeyFrame(const CKeyFrame* kf) {
    return kf && std::strcmp(kf->GetClassName(), CFrameGroup::kClassName) != 0;
}
// Counted by the navigation bar: not inside a frame group.
inline bool IsTopLevel(const CKeyFrame* kf) { return kf && !kf->GetGroup(); }
// Marked in the List of Key Frames or the score.
inline bool IsMarked(const CKeyFrame* kf) { return kf && kf->IsTreeSelected(); }

// A state whose shape is of the kind.
inline bool IsKind(const ShapeByFrame& s, KindTrait t) { return s.GetShapeParent() && s.GetShapeParent()->Is(t); }

inline void DeselectAllShapes(CFunMovie& movie) {
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (CKeyFrame* kf = movie.GetKeyFrame(i)) kf->DeselectShapes(0);
}

// Every point and control point of every key frame.
inline void DeselectAllPoints(CFunMovie& movie) {
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (CKeyFrame* kf = movie.GetKeyFrame(i)) kf->DeselectAllPoints();
}

// From `start` down to 0, the first top-level key frame; -1 when none.
inline int TopLevelAtOrBelow(const CFunMovie& movie, int start) {
    for (int i = std::min(start, movie.GetKeyFrameCount() - 1); i >= 0; --i)
        if (IsTopLevel(movie.GetKeyFrame(i)) && IsRealKeyFrame(movie.GetKeyFrame(i))) return i;
    return -1;
}

// A group of the frame with a selected member (the shape commands do not reach into groups yet).
inline bool HasSelectedGroupMember(const CKeyFrame& kf) {
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeMembers* members = kf.GetShape(i) ? kf.GetShape(i)->Members() : nullptr;
        for (int m = 0, n = members ? members->GetMemberCount() : 0; m < n; ++m)
            if (members->GetMember(m) && members->GetMember(m)->IsSelected()) return true;
    }
    return false;
}

// The select tools by scope (0 this frame, 1 all frames, 2 to the first, 3 to the last) and target
// (0 shapes, 1 points, 2 joints), with the scope's own command first.
struct ScopeRow {
    int scopeCommand, shapes, points, joints;
};
inline constexpr ScopeRow kScopes[4] = {
    {cmd::ID_SCOPE_THIS_FRAME, cmd::ID_SELECT_SHAPES, cmd::ID_SELECT_POINTS, cmd::ID_SELECT_JOINTS},
    {cmd::ID_SCOPE_ALL_FRAMES, cmd::ID_SELECT_SHAPES_ALL, cmd::ID_SELECT_POINTS_ALL, cmd::ID_SELECT_JOINTS_ALL},
    {cmd::ID_SCOPE_TO_FIRST, cmd::ID_SELECT_SHAPES_TO_FIRST, cmd::ID_SELECT_POINTS_TO_FIRST,
     cmd::ID_SELECT_JOINTS_TO_FIRST},
    {cmd::ID_SCOPE_TO_LAST, cmd::ID_SELECT_SHAPES_TO_LAST, cmd::ID_SELECT_POINTS_TO_LAST,
     cmd::ID_SELECT_JOINTS_TO_LAST},
};
inline int SelectToolOf(int scope, int target) {
    const ScopeRow& row = kScopes[std::clamp(scope, 0, 3)];
    return target == 0 ? row.shapes : target == 1 ? row.points : row.joints;
}

}  // namespace glim::editor::walks
