#include "render/frame/tween_frame_draw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/mask_links.h"
#include "model/movie/movie_context.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/state_walk.h"
#include "model/tween/frame_tweens.h"
#include "model/tween/tween_shape.h"
#include "render/frame/frame_draw.h"

namespace glim::draw {

void DrawShapeStep(const CTweenShape& t, int step, const StepDrawArgs& a) {
    if (!a.kinds) return;
    const ShapeByFrame* start = t.GetStartState();
    const KindEntry* entry = start ? a.kinds->Find(*start) : nullptr;
    if (entry && entry->drawTweenStep) {
        entry->drawTweenStep(t, step, a);
        return;
    }
    DrawStepState(t, step, a);
}

void DrawStepState(const CTweenShape& t, int step, const StepDrawArgs& a) {
    if (!a.kinds) return;
    std::unique_ptr<ShapeByFrame> state(t.MakeStateAt(step));
    if (!state) return;
    FrameDrawer(*a.kinds).DrawWithMask(*state, StepStateArgs(a));
}

StateDrawArgs StepStateArgs(const StepDrawArgs& a) {
    StateDrawArgs sa;
    sa.kinds = a.kinds;
    sa.canvas = a.canvas;
    sa.grid = a.grid;
    sa.noMarks = true;
    sa.edgeFlag = a.edgeFlag;
    sa.origin = a.origin;
    sa.zoom = a.scale;
    sa.dimming = a.dimming;
    return sa;
}

namespace {

// Draws the tweens of a frame one after another, keeping track of which masks
// fill the mask grid: a masked shape whose masks are not those the grid holds
// (the mask's own tween clears it) has them drawn into the grid again first.
// With the key frame the tweens were built from, a mask that is a member of a
// group fills the grid together with the group's other masks that reach the
// shape.
class StepSequence {
public:
    StepSequence(CFunMovie& movie, int step, const CKeyFrame* frame = nullptr)
        : m_Movie(movie), m_nStep(step), m_pFrame(frame) {}

    void Draw(const CTweenShape& t, const StepDrawArgs& a) {
        const CShapeParent* parent = t.GetShapeParent();
        if (t.IsMaskTween()) {
            DrawShapeStep(t, m_nStep, a);
            m_GridMasks.clear();
            if (a.drawMasks && a.grid && parent && parent->IsMaskShown()) m_GridMasks.push_back(parent);
            return;
        }
        const ShapeByFrame* start = t.GetStartState();
        if (const ShapeByFrame* mask = start ? start->MaskPartner() : nullptr) FillGrid(*mask, *start, a);
        DrawShapeStep(t, m_nStep, a);
        if (parent && parent->IsMask()) m_GridMasks.clear();
    }
    // Something else drew into the grid.
    void Forget() { m_GridMasks.clear(); }

    // Makes the grid hold the mask of `masked` at this step, from its mask tween (and those of the
    // masks grouped with it that reach `masked`); false when the mask shows no mask or has no
    // mask tween.
    bool FillGrid(const ShapeByFrame& mask, const ShapeByFrame& masked, const StepDrawArgs& a) {
        const CShapeParent* maskParent = mask.GetShapeParent();
        if (!maskParent || !maskParent->IsMaskShown() || !a.drawMasks || !a.grid) return false;
        m_Wanted.assign(1, maskParent);
        m_MoreTweens.clear();
        if (m_pFrame)
            for (const ShapeByFrame* other : GroupedMasks(*m_pFrame, mask, &masked))
                if (const CTweenShape* more =
                        other->GetShapeParent()->IsMaskShown() ? FindMaskTween(other->GetShapeParent()) : nullptr) {
                    m_Wanted.push_back(other->GetShapeParent());
                    m_MoreTweens.push_back(more);
                }
        if (m_Wanted == m_GridMasks) return true;
        const CTweenShape* maskTween = FindMaskTween(maskParent);
        if (!maskTween) return false;
        DrawShapeStep(*maskTween, m_nStep, a);
        for (const CTweenShape* more : m_MoreTweens) {
            m_MoreMask.EnsureSize(a.grid->GetWidth(), a.grid->GetHeight());
            m_MoreMask.Clear();
            StepDrawArgs moreArgs = a;
            moreArgs.grid = &m_MoreMask;
            DrawShapeStep(*more, m_nStep, moreArgs);
            UniteMaskGrids(*a.grid, m_MoreMask);
        }
        m_GridMasks = m_Wanted;
        return true;
    }

private:
    const CTweenShape* FindMaskTween(const CShapeParent* mask) const {
        for (int i = 0; i < m_Movie.GetTweenCount(); ++i)
            if (const CTweenShape* t = m_Movie.GetTween(i); t && t->IsMaskTween() && t->GetShapeParent() == mask)
                return t;
        return nullptr;
    }

    CFunMovie& m_Movie;
    int m_nStep;
    const CKeyFrame* m_pFrame;
    // The masks the grid holds, the masked shape's own first; those wanted for the shape drawn.
    std::vector<const CShapeParent*> m_GridMasks, m_Wanted;
    std::vector<const CTweenShape*> m_MoreTweens;
    app::ByteGrid m_MoreMask;
};

}  // namespace

void DrawAltFramePreview(CFunMovie& movie, int step, const AltPreviewArgs& args) {
    RasterCanvas* canvas = args.canvas;
    if (!canvas || args.width <= 0 || args.height <= 0) return;
    canvas->EnsureSize(args.width, args.height);
    canvas->Fill(args.workspace);
    if (args.grid) args.grid->EnsureSize(args.width, args.height);
    if (args.viewWidth < 10 || args.viewHeight < 10) return;
    const double k =
        std::min(static_cast<double>(args.width) / args.viewWidth, static_cast<double>(args.height) / args.viewHeight);
    const int cx = Trunc((args.width - 638.0 * k) / 2), cy = Trunc((args.height - 406.0 * k) / 2);
    const int midX = cx + Trunc(638.0 * k / 2), midY = cy + Trunc(406.0 * k / 2);
    const int halfW = Trunc(args.movieWidth * k / 2), halfH = Trunc(args.movieHeight * k / 2);
    canvas->SetLineWidth(2);
    canvas->SetColor(render::Rgb(204, 204, 153));
    canvas->FrameRect({midX - halfW - 2, midY - halfH - 2, midX + halfW + 2, midY + halfH + 2});
    canvas->SetLineWidth(1);

    StepDrawArgs a;
    a.kinds = args.kinds;
    a.canvas = canvas;
    a.grid = args.grid;
    a.scale = static_cast<float>(k);
    const PointI origin{cx + Trunc(args.xShift * k * 0.5), cy};
    const PointI nested{origin.x + Trunc(k * (args.nestedOffset.x + args.repositionOffset.x)),
                        origin.y + Trunc(k * (args.nestedOffset.y + args.repositionOffset.y))};
    StepSequence sequence(movie, step);
    for (int i = 0; i < movie.GetTweenCount(); ++i) {
        const CTweenShape* t = movie.GetTween(i);
        if (!t) continue;
        a.origin = args.mainMovie || i >= movie.GetKeyFrameTweenCount() ? origin : nested;
        sequence.Draw(*t, a);
    }
}

namespace {

// Calls shown(ordinal, frames) for every top-level key frame in order with the
// number of frames it shows (itself and its in-between frames, as the
// stepping counts them) until it answers false; one pass over the list.
template <class Visit>
void ForEachShownKeyFrame(const CFunMovie& movie, const MovieContext& doc, Visit shown) {
    const int count = movie.GetKeyFrameCount();
    int ordinal = 0;
    for (int i = 0; i < count; ++i) {
        const CKeyFrame* kf = movie.GetKeyFrame(i);
        if (!kf || kf->GetGroup()) continue;
        const int tweens = ordinal > 0 && ordinal == count - 1 ? 0 : std::max(kf->GetTweenCountFor(doc), 0);
        if (!shown(ordinal, 1 + static_cast<long long>(tweens))) return;
        ++ordinal;
    }
}

}  // namespace

FramePosition LocateFrame(const CFunMovie& movie, const MovieContext& doc, int frame) {
    FramePosition at;
    if (frame < 0) return at;
    long long first = 0;
    ForEachShownKeyFrame(movie, doc, [&](int ordinal, long long frames) {
        if (frame < first + frames) {
            at = FramePosition{ordinal, static_cast<int>(frame - first)};
            return false;
        }
        first += frames;
        return true;
    });
    return at;
}

int CountMovieFrames(const CFunMovie& movie, const MovieContext& doc) {
    long long total = 0;
    ForEachShownKeyFrame(movie, doc, [&](int, long long frames) {
        total += frames;
        return true;
    });
    return static_cast<int>(std::min<long long>(total, 0x7fffffff));
}

bool DrawMovieFrame(CFunMovie& movie, MovieContext& doc, int frame, const MovieFrameArgs& args) {
    const FramePosition at = LocateFrame(movie, doc, frame);
    return at.ordinal >= 0 && DrawMovieFrameAt(movie, doc, at.ordinal, at.step, args);
}

bool DrawMovieFrameAt(CFunMovie& movie, MovieContext& doc, int ordinal, int step, const MovieFrameArgs& args) {
    const int index = movie.FindNthKeyFrameIndex(ordinal);
    CKeyFrame* kf = index >= 0 ? movie.GetKeyFrame(index) : nullptr;
    if (!kf || step < 0 || step > std::max(StepTweenCount(movie, doc, ordinal), 0)) return false;
    if (!args.prepared) {
        PrepareFrameTweens(movie, doc, ordinal);
    }
    if (!args.canvas) return true;

    // The key frame's order: a shape kind that has no tween shows its own
    // state, in its place among the tweened ones. A group member's tween takes
    // the place of its group, whose members without a tween are drawn there.
    std::unordered_map<const ShapeByFrame*, int> position;
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf->GetShape(i))
            ForEachStateDeep(*s, [&position, i](const ShapeByFrame& m) { position.emplace(&m, i); });
    std::vector<bool> tweened(static_cast<size_t>(kf->GetShapeCount()), false);
    FrameDrawer drawer(doc.Kinds());
    drawer.BeginFrame(kf);
    for (int i = 0; i < movie.GetTweenCount(); ++i) {
        const CTweenShape* t = movie.GetTween(i);
        if (!t || t->IsMaskTween()) continue;
        const ShapeByFrame* start = t->GetStartState();
        if (auto p = position.find(start); p != position.end()) {
            if (kf->GetShape(p->second) == start)
                tweened[static_cast<size_t>(p->second)] = true;
            else
                drawer.DrawnElsewhere(*start);
        }
    }

    StepDrawArgs a;
    a.kinds = &doc.Kinds();
    a.canvas = args.canvas;
    a.grid = args.grid;
    a.origin = args.origin;
    a.scale = args.zoom;
    a.edgeFlag = args.antiAlias ? 1 : 0;
    StateDrawArgs sa;
    sa.canvas = args.canvas;
    sa.grid = args.grid;
    sa.noMarks = true;
    sa.origin = args.origin;
    sa.zoom = args.zoom;
    sa.edgeFlag = a.edgeFlag;
    StepSequence sequence(movie, step, kf);
    // A state without a tween is clipped by its mask as this step shows it.
    drawer.SetMaskFill(
        [&](const ShapeByFrame& mask, const ShapeByFrame& masked) { return sequence.FillGrid(mask, masked, a); });
    int next = 0;  // the first state not yet considered
    auto drawStatesBefore = [&](int end) {
        for (; next < end; ++next)
            if (!tweened[static_cast<size_t>(next)])
                if (ShapeByFrame* s = kf->GetShape(next)) {
                    drawer.DrawWithMask(*s, sa);
                    sequence.Forget();
                }
    };
    for (int i = 0; i < movie.GetTweenCount(); ++i) {
        const CTweenShape* t = movie.GetTween(i);
        if (!t) continue;
        if (!t->IsMaskTween())
            if (auto p = position.find(t->GetStartState()); p != position.end()) drawStatesBefore(p->second + 1);
        sequence.Draw(*t, a);
    }
    drawStatesBefore(kf->GetShapeCount());
    return true;
}

}  // namespace glim::draw
