// The movie-wide walks of a shape parent: its key-frame range, motion-path
// lay-out, the motion-path lock on moves, unused shapes; the key frames its
// effects need.

#include <algorithm>
#include <optional>
#include <vector>

#include "base/host/host.h"
#include "model/effect/effect.h"
#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"
#include "model/tween/frame_tweens.h"
#include "model/tween/motion_path.h"

namespace glim {

namespace {

constexpr const char* kMotionPathNotice = "Position of the object is set by the motion path.";

// A null key frame gives null, so callers can pass list entries unchecked. The const_cast is there
// because FindShapeOfParent takes a non-const parent, while the const walks below pass `this`.
ShapeByFrame* StateIn(const CKeyFrame* kf, const CShapeParent* parent) {
    return kf ? kf->FindShapeOfParent(const_cast<CShapeParent*>(parent)) : nullptr;
}

// Uses BoundsF, not Bounds, so that fractions survive: edges 10 and 25 give 17.5, and no rounding
// error enters the moves computed from it.
PointF BoundsCentre(const ShapeByFrame& s) {
    const RectF b = s.BoundsF();
    return {(b.left + b.right) * 0.5f, (b.top + b.bottom) * 0.5f};
}

// A negative frame count counts as 0.
int Span(int frames) { return std::max(0, frames); }

}  // namespace

// Both results stay -1 when no key frame holds the shape. Gaps are not reported: states in key
// frames 2, 3 and 6 give 2 and 6. m_AltFrames is not searched, unlike in IsUnused.
void CShapeParent::FindKeyFrameRange(const CFunMovie& movie, int& first, int& last) const {
    first = last = -1;
    const int n = movie.GetKeyFrameCount();
    for (int i = 0; i < n; ++i) {
        if (!StateIn(movie.m_KeyFrames[static_cast<std::size_t>(i)].get(), this)) continue;
        if (first < 0) first = i;
        last = i;
    }
}

// The shape's first and last key frames anchor the path and are not moved; just the states between
// them are placed.
void CShapeParent::ApplyMotionPath(CFunMovie& movie, int limitKeyFrame) {
    if (!m_pMotionPath) return;
    int first = -1, last = -1;
    FindKeyFrameRange(movie, first, last);
    if (first < 0) return;
    // A limit of 0 or more lets the lay-out run only when it lies strictly inside the range: for 2
    // to 6, a limit of 4 places all the states between, while 2 or 6 places none. A negative limit
    // sets no condition.
    if (limitKeyFrame >= 0 && !(first < limitKeyFrame && limitKeyFrame < last)) return;
    const int n = last - first + 1;
    // One or two adjacent key frames leave nothing between them to place.
    if (n < 3) return;

    // GetTweenCount needs a context even when the movie has no document. The optional is declared
    // at this level so that the fallback outlives the pointer to it.
    std::optional<BasicMovieContext> fallback;
    const MovieContext* doc = movie.GetDocument();
    if (!doc) doc = &fallback.emplace();
    auto frameAt = [&](int i) { return movie.m_KeyFrames[static_cast<std::size_t>(first + i)].get(); };

    // Key frames without a state of the shape still count in the time.
    std::vector<int> tweens(static_cast<std::size_t>(n), 0);
    // The last key frame keeps 0, because its tweens would come after the end of the path.
    for (int i = 0; i < n - 1; ++i)
        if (const CKeyFrame* kf = frameAt(i)) tweens[static_cast<std::size_t>(i)] = kf->GetTweenCount(*doc);
    const std::vector<float> t = MotionPathTimeFractions(tweens);

    std::vector<MotionPoint> points(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) points[static_cast<std::size_t>(i)].t = t[static_cast<std::size_t>(i)];
    // StateIn cannot give null here: FindKeyFrameRange chose both ends because they hold a state.
    const PointF a = BoundsCentre(*StateIn(frameAt(0), this));
    const PointF b = BoundsCentre(*StateIn(frameAt(n - 1), this));
    points.front().at = {a.x, a.y};
    points.back().at = {b.x, b.y};
    m_pMotionPath->LayOutPoints(points.data(), n);

    // Each move is the difference between the laid-out and the present centre: a centre at (100,
    // 90) with its point at (120, 80) moves by (20, -10). A state already on its point gets a zero
    // move, so repeated runs do not add up.
    for (int i = 1; i < n - 1; ++i) {
        ShapeByFrame* s = StateIn(frameAt(i), this);
        if (!s) continue;
        const PointF c = BoundsCentre(*s);
        const MotionPoint& p = points[static_cast<std::size_t>(i)];
        s->MoveBy(p.at.x - c.x, p.at.y - c.y);
    }
}

// True only strictly between the shape's first and last key frames, so the two ends can still be
// moved by hand. A true answer may also show the notice.
bool CShapeParent::IsPositionSetByMotionPath(CKeyFrame* keyFrame, CFunMovie& movie, MovieContext& doc) {
    if (!m_pMotionPath || !keyFrame || !StateIn(keyFrame, this)) return 0;
    const int index = movie.FindKeyFrameIndex(keyFrame);
    int first = -1, last = -1;
    FindKeyFrameRange(movie, first, last);
    if (index < 0 || !(first < index && index < last)) return 0;
    // The flag lives in `doc`, so the notice appears once per context, however many moves are
    // refused. It is set before the message goes out, which keeps a call made meanwhile silent.
    if (!doc.m_bMotionPathNoticeShown) {
        doc.m_bMotionPathNoticeShown = true;
        if (MovieContext* owner = movie.GetDocument())
            owner->ShowMessage(kMotionPathNotice);
        else
            platform::GetHost().Message(kMotionPathNotice);
    }
    return 1;
}

bool CShapeParent::IsUnused(const CFunMovie& movie) const {
    for (const auto* frames : {&movie.m_KeyFrames, &movie.m_AltFrames})
        for (const auto& kf : *frames)
            if (StateIn(kf.get(), this)) return false;
    return true;
}

// Effects at the same end overlap, so the longest counts, and the two ends are added. Start
// lengths 10 and 15 with an end length of 8 give 23. An effect acting at both ends counts in both.
int CShapeParent::GetEffectFrames() const {
    int atStart = 0, atEnd = 0;
    for (const auto& e : Effects(EffectList::Transitions)) {
        if (!e) continue;
        const int d = Span(e->GetTransitionFrameCount());
        if (e->ActsAtStart()) atStart = std::max(atStart, d);
        if (e->ActsAtEnd()) atEnd = std::max(atEnd, d);
    }
    // These effects have a separate length for each end, and compete with the transitions for the
    // same two maxima.
    for (const auto& e : Effects(EffectList::SpinRotate)) {
        if (!e) continue;
        if (e->ActsAtStart()) atStart = std::max(atStart, Span(e->GetFirstFrameCount()));
        if (e->ActsAtEnd()) atEnd = std::max(atEnd, Span(e->GetFinalFrameCount()));
    }
    return atStart + atEnd;
}

// Fade-ins of 5 and 12 frames with a fade-out of 8 give 20. Only the transitions list is read.
int CShapeParent::GetFadeFrames() const {
    int in = 0, out = 0;
    for (const auto& e : Effects(EffectList::Transitions)) {
        if (!e) continue;
        const int d = Span(e->GetTransitionFrameCount());
        if (e->IsFadeIn()) in = std::max(in, d);
        if (e->IsFadeOut()) out = std::max(out, d);
    }
    return in + out;
}

int CShapeParent::GetExpandShrinkFrames() const {
    int grow = 0, shrink = 0;
    for (const auto& e : Effects(EffectList::Transitions)) {
        if (!e) continue;
        const int d = Span(e->GetTransitionFrameCount());
        if (e->IsExpand()) grow = std::max(grow, d);
        if (e->IsShrink()) shrink = std::max(shrink, d);
    }
    return grow + shrink;
}

void ShapeByFrame::ClearGroupSelection(CKeyFrame* keyFrame) {
    if (!keyFrame) return;
    // Group links come from documents: a chain that loops ends where it began.
    std::vector<const CShapeParent*> seen;
    // Climbs one enclosing group at a time, and ends early when the key frame has no state for a
    // group.
    for (CShapeParent* group = m_pGroupParent; group;) {
        if (std::find(seen.begin(), seen.end(), group) != seen.end()) break;
        seen.push_back(group);
        // The key frame answers the state that holds the group; the group's own state may lie
        // inside it.
        ShapeByFrame* holder = keyFrame->FindShapeOfParent(group);
        ShapeByFrame* s = holder ? holder->FindOfParent(group) : nullptr;
        if (!s) break;
        // SetSelected, not a direct write to the flag, keeps the shape parent's selection count in
        // step.
        s->SetSelected(0);
        // Read from the group's own state, not from `holder`: that may be an outer group, and
        // levels in between would be skipped.
        group = s->GetGroupParent();
    }
}

}  // namespace glim
