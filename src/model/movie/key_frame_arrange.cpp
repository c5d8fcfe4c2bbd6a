// Arranging the selected shapes of a key frame and rebuilding them from the
// previous modification state.

#include "model/movie/key_frame_arrange.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "model/movie/frame_state.h"
#include "model/movie/key_frame.h"
#include "model/movie/stage_placement.h"
#include "model/movie/vertex_kind_conversion.h"
#include "model/selection/edit_settings.h"
#include "model/selection/point_edit.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/shape_symbol.h"
#include "model/shape/state_walk.h"
#include "model/shape/vertex_outline.h"

namespace glim::frameops {

namespace {

// The workspace the stage is centred in, as the editor lays it out.
constexpr int kWorkspaceCentreX = kWorkspaceCentre.x;
constexpr int kWorkspaceCentreY = kWorkspaceCentre.y;

template <class Fn>
void ForEachShape(const CKeyFrame& kf, Fn fn) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf.GetShape(i)) fn(*s);
}

bool SelectedEditable(const ShapeByFrame& s) { return s.IsSelected() && s.CanEdit(); }

// The outline of a shape, or of each member of a container, with the shape it starts from in the
// saved state; members are paired with those of the saved copy by their place.
template <class Fn>
void ForEachOutlineWithSaved(ShapeByFrame& s, const ShapeByFrame& saved, Fn&& fn, int nesting = 0) {
    if (VertexOutline* outline = s.Outline()) {
        fn(*outline, saved);
        return;
    }
    const ShapeMembers* members = s.Members();
    const ShapeMembers* savedMembers = saved.Members();
    if (!members || !savedMembers || nesting >= kMaxStateNesting) return;
    for (int i = 0; i < members->GetMemberCount() && i < savedMembers->GetMemberCount(); ++i) {
        ShapeByFrame* m = members->GetMember(i);
        const ShapeByFrame* was = savedMembers->GetMember(i);
        if (m && was) ForEachOutlineWithSaved(*m, *was, fn, nesting + 1);
    }
}

// The bounds of the selected shapes at the view's origin and zoom; in point
// mode those of the selected points. 0 when nothing contributed.
int ViewSelectionBounds(const CKeyFrame& kf, const ArrangeView& view, RectI& r) {
    if (view.pointMode) return kf.GetSelectedPointBounds(r, view.origin, view.zoom);
    return kf.GetSelectionBoundsAt(r, view.origin, view.zoom);
}

float Half(int from, int to) { return static_cast<float>(from) + static_cast<float>(to - from) / 2.0f; }

// Whole-pixel moves, halves rounded up; a negative move rounds the same way
// (truncating it toward zero would leave a nested movie's selection a pixel off).
float RoundMove(float v) { return std::floor(v + 0.5f); }

struct SpacingRecord {
    float from = 0.0f;  // left (top)
    float to = 0.0f;    // right (bottom)
    ShapeByFrame* shape = nullptr;
};

void SpaceEvenly(CKeyFrame& kf, bool horizontal) {
    std::vector<SpacingRecord> records;
    ForEachShape(kf, [&](ShapeByFrame& s) {
        if (!SelectedEditable(s)) return;
        const RectF b = s.BoundsF();
        records.push_back(horizontal ? SpacingRecord{b.left, b.right, &s} : SpacingRecord{b.top, b.bottom, &s});
    });
    const std::size_t count = records.size();
    if (count < 3) return;
    // Shapes that start at the same place keep their list order.
    std::stable_sort(records.begin(), records.end(),
                     [](const SpacingRecord& a, const SpacingRecord& b) { return a.from < b.from; });
    float space = records.back().from - records.front().to;
    for (std::size_t i = 1; i + 1 < count; ++i) space -= records[i].to - records[i].from;
    const float gap = space / static_cast<float>(count - 1);
    for (std::size_t i = 1; i + 1 < count; ++i) {
        const float d = gap - (records[i].from - records[i - 1].to);
        if (horizontal) {
            records[i].shape->MoveBy(d, 0.0f);
        } else {
            records[i].shape->MoveBy(0.0f, d);
        }
        records[i].from += d;
        records[i].to += d;
    }
}

int QuarterTurn(CKeyFrame& kf, const ArrangeView& view, double sine) {
    if (kf.GetShapeCount() <= 0) return 0;
    RectI r;
    const int any = ViewSelectionBounds(kf, view, r);
    if (r.Width() == 0) return 0;
    if (r.Height() == 0 || !any) return r.Height();
    const float ox = static_cast<float>(view.origin.x), oy = static_cast<float>(view.origin.y);
    const float l = (static_cast<float>(r.left) - ox) / view.zoom;
    const float rt = (static_cast<float>(r.right) - ox) / view.zoom;
    const float t = (static_cast<float>(r.top) - oy) / view.zoom;
    const float b = (static_cast<float>(r.bottom) - oy) / view.zoom;
    kf.SetShapesPivot({(l + rt) * 0.5f, (t + b) * 0.5f});
    return RotateFromPrevious(kf, l, rt, t, b, sine, 0.0, 0.5f, 0.5f);
}

}  // namespace

int CountSelectedShapes(const CKeyFrame& kf) {
    int count = 0;
    ForEachShape(kf, [&](const ShapeByFrame& s) { s.AddSelectedCount(&count); });
    return count;
}

void Align(CKeyFrame& kf, AlignEdge edge, const ArrangeView& view) {
    if (kf.GetShapeCount() < 1 || view.pointMode) return;
    RectI r;
    if (!kf.GetSelectionBounds(r, {0, 0}) || r.Width() == 0 || r.Height() == 0) return;
    int (ShapeByFrame::*align)(float) = &ShapeByFrame::AlignLeftTo;
    float target = static_cast<float>(r.left);
    switch (edge) {
        case AlignEdge::Left:
            break;
        case AlignEdge::Right:
            align = &ShapeByFrame::AlignRightTo;
            target = static_cast<float>(r.right);
            break;
        case AlignEdge::Top:
            align = &ShapeByFrame::AlignTopTo;
            target = static_cast<float>(r.top);
            break;
        case AlignEdge::Bottom:
            align = &ShapeByFrame::AlignBottomTo;
            target = static_cast<float>(r.bottom);
            break;
        case AlignEdge::CenterX:
            align = &ShapeByFrame::AlignCenterXTo;
            target = Half(r.left, r.right);
            break;
        case AlignEdge::CenterY:
            align = &ShapeByFrame::AlignCenterYTo;
            target = Half(r.top, r.bottom);
            break;
    }
    ForEachShape(kf, [&](ShapeByFrame& s) { (s.*align)(target); });
}

void SpaceEvenlyHorizontally(CKeyFrame& kf) { SpaceEvenly(kf, true); }
void SpaceEvenlyVertically(CKeyFrame& kf) { SpaceEvenly(kf, false); }

void SpaceEvenlyBoth(CKeyFrame& kf) {
    SpaceEvenly(kf, true);
    SpaceEvenly(kf, false);
}

void CenterOnStage(CKeyFrame& kf, const ArrangeView& view) {
    if (kf.GetShapeCount() < 1 || view.pointMode) return;
    RectI r;
    if (!kf.GetSelectionBounds(r, {0, 0}) || r.Width() == 0 || r.Height() == 0) return;
    const float cx = Half(r.left, r.right), cy = Half(r.top, r.bottom);
    const int hw = static_cast<int>(static_cast<float>(view.movieWidth) * 0.5f);
    const int hh = static_cast<int>(static_cast<float>(view.movieHeight) * 0.5f);
    const RectI stage{kWorkspaceCentreX - hw, kWorkspaceCentreY - hh, kWorkspaceCentreX + hw, kWorkspaceCentreY + hh};
    float dx = static_cast<float>((stage.left + stage.right) / 2) - cx;
    float dy = static_cast<float>((stage.top + stage.bottom) / 2) - cy;
    if (!view.mainMovie) {
        // A nested movie's shapes are placed from its own origin.
        dx = dx - static_cast<float>(view.movieWidth) * 0.5f - static_cast<float>(view.stageOffset.x);
        dy = dy - static_cast<float>(view.movieHeight) * 0.5f - static_cast<float>(view.stageOffset.y);
    }
    dx = RoundMove(dx);
    dy = RoundMove(dy);
    ForEachShape(kf, [&](ShapeByFrame& s) { s.MoveSelectedBy(dx, dy); });
}

void FlipHorizontally(CKeyFrame& kf, const ArrangeView& view) {
    if (kf.GetShapeCount() < 1) return;
    RectI r;
    if (!ViewSelectionBounds(kf, view, r) || r.Width() == 0 || r.Height() == 0) return;
    const float axis = (Half(r.left, r.right) - static_cast<float>(view.origin.x)) / view.zoom;
    ForEachShape(kf, [&](ShapeByFrame& s) { s.FlipHorizontallyAbout(axis); });
}

void FlipVertically(CKeyFrame& kf, const ArrangeView& view) {
    if (kf.GetShapeCount() < 1) return;
    RectI r;
    if (!ViewSelectionBounds(kf, view, r) || r.Width() == 0 || r.Height() == 0) return;
    const float axis = (Half(r.top, r.bottom) - static_cast<float>(view.origin.y)) / view.zoom;
    ForEachShape(kf, [&](ShapeByFrame& s) { s.FlipVerticallyAbout(axis); });
}

int RotateLeft90(CKeyFrame& kf, const ArrangeView& view) { return QuarterTurn(kf, view, 1.0); }
int RotateRight90(CKeyFrame& kf, const ArrangeView& view) { return QuarterTurn(kf, view, -1.0); }

int ScaleFromPrevious(CKeyFrame& kf, float a, float b, float c, float d, float e, float f, float g, float h) {
    return kf.ForEachWithPrevious(
        [&](ShapeByFrame& s, const ShapeByFrame& prev) { s.ScaleFrom(&prev, a, b, c, d, e, f, g, h); });
}

int ScalePointsFromPrevious(CKeyFrame& kf, float a, float b, float c, float d, float e, float f, float g, float h) {
    // A new step: a symbol drawing that several instances show is scaled once in it.
    return ToolStepFromPrevious(kf, [&](ShapeByFrame& s, const ShapeByFrame& prev) {
        ForEachOutlineWithSaved(s, prev, [&](VertexOutline& outline, const ShapeByFrame& saved) {
            outline.ScalePointsFrom(&saved, a, b, c, d, e, f, g, h);
        });
    });
}

int ToolStepFromPrevious(CKeyFrame& kf, const std::function<void(ShapeByFrame&, const ShapeByFrame&)>& step) {
    const FrameState* current = kf.GetCurrentState();
    const int n = current ? current->GetShapeCount() : 0;
    if (n < 1) return n;
    for (int i = 0; i < n; ++i)
        if (ShapeSymbol* symbol = current->GetShape(i) ? current->GetShape(i)->Symbol() : nullptr)
            symbol->ResetSymbolChangeMark();
    return kf.ForEachWithPrevious(step);
}

namespace {

// A step that changes a shape's outline starts from the whole shape as it was in the previous
// state (its vertices included).
void RestoreFromPrevious(ShapeByFrame& shape, const ShapeByFrame& previous) { previous.CopyTo(&shape); }

// The view draws the key frame again.
void MarkForRedraw(CKeyFrame& kf) { kf.m_bRedraw = kf.m_bRedraw2 = 1; }

// Every shape starts again from the previous state; then `edit` is offered the shapes from the
// topmost down and the first that takes it ends the search.
int RestoreThenTopmost(CKeyFrame& kf, const std::function<bool(ShapeByFrame&)>& edit, bool* taken) {
    if (taken) *taken = false;
    const int n = ToolStepFromPrevious(kf, RestoreFromPrevious);
    for (int i = kf.GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (!s || !edit(*s)) continue;
        if (taken) *taken = true;
        break;
    }
    MarkForRedraw(kf);
    return n;
}

}  // namespace

namespace {

// The member `path` leads to from `top`; null when the path leaves the containers.
template <class State>
State* MemberAlong(State& top, const std::vector<int>& path) {
    State* at = &top;
    for (int i : path) {
        const ShapeMembers* members = at->Members();
        if (!members || i < 0 || i >= members->GetMemberCount()) return nullptr;
        at = members->GetMember(i);
        if (!at) return nullptr;
    }
    return at;
}

bool MemberPathFrom(const ShapeByFrame& at, const ShapeByFrame& target, std::vector<int>& path, int nesting) {
    if (&at == &target) return true;
    const ShapeMembers* members = at.Members();
    if (!members || nesting >= kMaxStateNesting) return false;
    for (int i = 0; i < members->GetMemberCount(); ++i) {
        const ShapeByFrame* m = members->GetMember(i);
        if (!m) continue;
        path.push_back(i);
        if (MemberPathFrom(*m, target, path, nesting + 1)) return true;
        path.pop_back();
    }
    return false;
}

}  // namespace

bool MemberPathTo(const ShapeByFrame& top, const ShapeByFrame& target, std::vector<int>& path) {
    path.clear();
    return MemberPathFrom(top, target, path, 0);
}

int PointDragStep(CKeyFrame& kf, const HeldPoint& held, int dx, int dy, float zoom) {
    if (zoom == 0.0f || held.shape < 0 || held.vertex < 0) return kf.GetShapeCount();
    const ShapeByFrame* target = kf.GetShape(held.shape);
    const int n = ToolStepFromPrevious(kf, [&](ShapeByFrame& s, const ShapeByFrame& prev) {
        if (&s != target) return;
        // Within a container the held member is paired with the member at its place in the
        // previous state; the other members keep their points.
        ShapeByFrame* member = MemberAlong(s, held.members);
        const ShapeByFrame* was = MemberAlong(prev, held.members);
        VertexOutline* outline = member && was ? member->Outline() : nullptr;
        if (!outline) return;
        if (held.control)
            outline->MoveControlFromState(was, held.vertex, dx, dy, zoom);
        else
            outline->MoveVertexFromState(was, held.vertex, dx, dy, zoom);
    });
    MarkForRedraw(kf);
    return n;
}

int PointSelectDragStep(CKeyFrame& kf, int dx, int dy, float zoom) {
    if (zoom == 0.0f) return kf.GetShapeCount();
    const float mx = static_cast<float>(dx) / zoom, my = static_cast<float>(dy) / zoom;
    const int n = ToolStepFromPrevious(kf, [&](ShapeByFrame& s, const ShapeByFrame& prev) {
        ForEachOutlineWithSaved(s, prev, [&](VertexOutline& outline, const ShapeByFrame& saved) {
            outline.MovePointsFrom(&saved, mx, my);
        });
    });
    MarkForRedraw(kf);
    return n;
}

int DeletePointStep(CKeyFrame& kf, EditSettings& ed, PointI p, CFunMovie* movie, bool* deleted) {
    bool vertex = false, curve = false;
    const int n = RestoreThenTopmost(
        kf, [&](ShapeByFrame& s) { return selection::DeletePointAt(s, ed, p) != 0; }, &vertex);
    // The second pass runs on every click: another shape's control point at the spot goes too.
    for (int i = kf.GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (s && selection::RemoveControlAt(*s, ed, p, movie)) {
            curve = true;
            break;
        }
    }
    if (deleted) *deleted = vertex || curve;
    return n;
}

int AddPointStep(CKeyFrame& kf, EditSettings& ed, PointI p, bool* added) {
    ed.addedShapeParent = nullptr;
    ed.addedVertexParent = nullptr;
    return RestoreThenTopmost(
        kf, [&](ShapeByFrame& s) { return selection::AddPointOnOutline(s, ed, p, ed.origin, ed.zoom) != 0; }, added);
}

namespace {

// A curve segment that still runs straight (its control point midway, as a segment just turned
// into a curve has it) under the view point: its control point goes to the point. The bend of an
// earlier step turns the vertex into a curve in every state, the previous one included.
bool BendStraightCurveAt(ShapeByFrame& s, const EditSettings& ed, PointI p) {
    VertexOutline* outline = s.Outline();
    if (!outline || (ed.onlySelectedHittable && !s.IsSelected()) || ed.zoom == 0.0f) return false;
    const int i = outline->HitTestOutlineAt(p, ed.origin, ed.zoom);
    const int n = outline->GetVertexCount();
    CVertexByFrame* v = i >= 0 ? outline->GetVertex(i) : nullptr;
    const CVertexByFrame* before = v ? outline->GetVertex(i == 0 ? n - 1 : i - 1) : nullptr;
    if (!v || !before || !v->IsSpline()) return false;
    constexpr float kMidwayTolerance = 0.001f;
    if (std::abs(v->GetControlX() - (before->GetX() + v->GetX()) / 2.0f) > kMidwayTolerance ||
        std::abs(v->GetControlY() - (before->GetY() + v->GetY()) / 2.0f) > kMidwayTolerance)
        return false;
    v->SetControlX(static_cast<float>(p.x - ed.origin.x) / ed.zoom - s.m_Position.x);
    v->SetControlY(static_cast<float>(p.y - ed.origin.y) / ed.zoom - s.m_Position.y);
    return true;
}

// The vertex changes kind through the whole history of every key frame, so that the frame keeps
// its earlier states and the step's own state can be undone.
class KeepVertexHistory : public PointEditSink {
public:
    explicit KeepVertexHistory(CFunMovie& movie) : m_Movie(movie) {}
    bool ConvertVertexKind(CShapeParent& shape, CVertexParent& vertexParent) override {
        ConvertVertexKindInMovie(m_Movie, &shape, &vertexParent, VertexHistory::Keep);
        return true;
    }
    bool KeepsVertexHistory() const override { return true; }

private:
    CFunMovie& m_Movie;
};

}  // namespace

int AddCurveStep(CKeyFrame& kf, EditSettings& ed, PointI p, CFunMovie* movie, bool* bent) {
    std::optional<KeepVertexHistory> keep;
    PointEditSink* before = ed.pointEdits;
    if (movie) {
        keep.emplace(*movie);
        ed.pointEdits = &*keep;
    }
    const int n = RestoreThenTopmost(
        kf,
        [&](ShapeByFrame& s) {
            return selection::BendSegmentAt(s, ed, p, movie) != 0 || BendStraightCurveAt(s, ed, p);
        },
        bent);
    ed.pointEdits = before;
    return n;
}

int RotateFromPrevious(CKeyFrame& kf, float left, float right, float top, float bottom, double sine, double cosine,
                       float pivotFx, float pivotFy) {
    return kf.ForEachWithPrevious([&](ShapeByFrame& s, const ShapeByFrame& prev) {
        s.RotateFrom(&prev, left, right, top, bottom, static_cast<float>(sine), static_cast<float>(cosine), pivotFx,
                     pivotFy);
    });
}

void ScaleAndTranslate(CKeyFrame& kf, int all, float scale, float cx, float cy, float dx, float dy) {
    if (!all) {
        RectI r;
        kf.GetMarkedShapesBounds(r, {0, 0});
        cx = static_cast<float>(static_cast<int>(static_cast<float>(r.left + r.right) / 2.0f + 0.5f));
        cy = static_cast<float>(static_cast<int>(static_cast<float>(r.top + r.bottom) / 2.0f + 0.5f));
    }
    if (kf.GetShapeCount() < 1) return;
    ForEachShape(kf, [&](ShapeByFrame& s) { s.ScaleAndTranslate(all, scale, cx, cy, dx, dy); });
}

}  // namespace glim::frameops
