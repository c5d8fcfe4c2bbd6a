#include "kinds/vertex/vertex_swf.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "export/swf/shape_export.h"
#include "formats/swf/body_placement.h"
#include "formats/swf/morph.h"
#include "kinds/vertex/vertex_shape.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/tween/tween_shape.h"

namespace glim {

namespace {

using swf::ShapeDefinition;
using swf::ShapeStateExport;

// The line of a vertex state is its border thickness times its line scale;
// a state of another class keeps the thickness.
bool DefineVertexState(const ShapeByFrame& state, std::uint16_t id, const ShapeStateExport& how, ShapeDefinition& out) {
    double lineWidth = static_cast<double>(state.GetBorderThickness());
    if (const auto* wv = dynamic_cast<const ShapeWVByFrame*>(&state)) lineWidth = wv->GetEffectiveBorderWidth();
    swf::ShapeDefinitionFromState(out, state, id, how, lineWidth);
    return true;
}

// The styles a tween's steps take from the state they copy (an n-sided one: its values as the
// copy would answer them).
swf::OutlineStyles CopyStyles(const ShapeWVByFrame& copy) {
    swf::OutlineStyles st;
    st.filled = copy.IsFilled() != 0;
    st.bitmap = swf::FillBitmapOf(copy);
    st.x = copy.Position().x;
    st.y = copy.Position().y;
    st.closed = copy.IsClosedShape() != 0;
    return st;
}

// The styles of one step on top of those of the state it copies.
void PutStepStyles(swf::OutlineStyles& st, const TweenStepOutline& step) {
    st.thickness = static_cast<int>(step.borderWidth);
    st.body = swf::RgbaFromColorRef(step.bodyColor, static_cast<int>(step.bodyTrans));
    st.border = swf::RgbaFromColorRef(step.borderColor, static_cast<int>(step.borderTrans));
    st.gradient = step.gradient;
    st.bitmapFill = step.fill;
    st.lineWidth = static_cast<float>(step.borderWidth) * step.copyOf->m_fBorderWidthScale;
}

// The styles of the state a tween's step describes (the same as of the state it would make);
// without its bounds unless `bounds`.
swf::OutlineStyles StepStyles(const TweenStepOutline& step, bool bounds = true) {
    swf::OutlineStyles st = CopyStyles(*step.copyOf);
    PutStepStyles(st, step);
    if (bounds) st.bounds = ShapeWVByFrame::BoundsOfOutline(st.x, st.y, step.vertices.data(), step.vertices.size());
    return st;
}

// One in-between frame of a tween: the step's outline and styles, whose gradient is mapped onto
// the step's own outline; its bitmap fill takes the tweens' corrections. Where the step's zoom is
// not 1 or spins and rotations turn the shape, the placement turns the whole definition: the
// bounds of its outline have 40 twips more room on every side.
bool DefineVertexTweenFrame(const CTweenShape& tw, int step, const ShapeStateExport& how, ShapeDefinition& out) {
    thread_local TweenStepOutline outline;
    if (!tw.DescribeStep(step, outline)) return false;
    swf::OutlineStyles st = StepStyles(outline);
    st.tweenFrame = true;
    RectF box;
    tw.GetBoundsAt(box, 1.0f, step);
    st.gradientBox = RectI{static_cast<int>(std::floor(box.left)), static_cast<int>(std::floor(box.top)),
                           static_cast<int>(std::ceil(box.right)), static_cast<int>(std::ceil(box.bottom))};
    const CShapeParent* P = tw.GetShapeParent();
    const bool turning = (P && P->HasSpinRotate()) || tw.HasRotatingGroup();
    RectI transformed;
    if (tw.GetStepBounds(transformed, PointF{}, 1.0f, step) || turning)
        st.margin = 40;
    else
        st.bounds = transformed;
    swf::ShapeDefinitionFromOutline(out, 0, st, outline.vertices, how);
    return true;
}

// Both outlines of a morph told by their straight ends: `start` and `end` hold the steps' values
// and no vertices. Without `how.forward`, the way the outline runs is found and put there.
bool DefineStraightPolygons(const TweenStepOutline& start, const TweenStepOutline& end, const TweenStraightEnds& ends,
                            ShapeDefinition& da, ShapeDefinition& db, ShapeStateExport& how, swf::Polygon& polygon) {
    // Both steps copy the same state (a tween's start): its part of the styles is taken once.
    swf::OutlineStyles sa = CopyStyles(*start.copyOf);
    swf::OutlineStyles sb = end.copyOf == start.copyOf ? sa : CopyStyles(*end.copyOf);
    PutStepStyles(sa, start);
    PutStepStyles(sb, end);
    const swf::CornersBox boxA{ShapeWVByFrame::OutlineBoxPivot(sa.x, sa.y), &ShapeWVByFrame::BoundsOfBox};
    const swf::CornersBox boxB{ShapeWVByFrame::OutlineBoxPivot(sb.x, sb.y), &ShapeWVByFrame::BoundsOfBox};
    bool forward = true;
    if (!swf::PolygonFromStraightEnds(da, sa, boxA, db, sb, boxB, ends, how, polygon, forward)) return false;
    how.forward = forward;
    return true;
}

// Buffers the morphs reuse from tween to tween, so that their room is allocated once.
struct MorphScratch {
    TweenStepOutline start, end;
    ShapeDefinition startDefinition, endDefinition;
};

// The two outlines of a tween's morph: its first and last steps, told by the tween (or, for the
// tweens that cannot tell them, made as states).
class MorphEnds {
public:
    explicit MorphEnds(MorphScratch& scratch) : m_scratch(scratch) {}

    bool Take(const CTweenShape& tw, int last) {
        m_tween = &tw;
        m_last = last;
        m_straight = tw.DescribeStraightEnds(last, m_scratch.start, m_scratch.end, m_ends);
        if (m_straight) {
            m_described = true;
            return true;
        }
        m_described = tw.DescribeEnds(last, m_scratch.start, m_scratch.end);
        if (m_described) return m_scratch.start.vertices.size() == m_scratch.end.vertices.size();
        m_a = tw.MakeStateAt(0);
        m_b = tw.MakeStateAt(last);
        return m_a && m_b && VertexCountOf(*m_a) == VertexCountOf(*m_b);
    }
    bool RunsForward() const {
        if (m_straight) return swf::OutlineRunsForward(m_ends);
        return m_described ? swf::OutlineRunsForward(m_scratch.start) : swf::OutlineRunsForward(*m_a);
    }
    void Define(bool end, ShapeDefinition& def, const ShapeStateExport& how) {
        if (m_straight) {
            // Records need the outlines' vertices: told as the tween tells them.
            m_straight = false;
            if (!m_tween->DescribeEnds(m_last, m_scratch.start, m_scratch.end)) m_scratch.start.vertices.clear();
            if (m_scratch.start.vertices.size() != m_scratch.end.vertices.size()) m_scratch.end.vertices.clear();
        }
        if (m_described) {
            DefineStepRecords(end ? m_scratch.end : m_scratch.start, def, how);
        } else {
            DefineVertexState(end ? *m_b : *m_a, 0, how, def);
        }
    }
    // Both definitions with their outlines told as corners of `polygon`, when the steps are
    // described and their outline is one contour of straight edges; without `how.forward`, the
    // way the outline runs is put there first (for straight ends: found in the corners' walk).
    bool DefinePolygons(ShapeDefinition& da, ShapeDefinition& db, ShapeStateExport& how, swf::Polygon& polygon) const {
        if (m_straight) return DefineStraightPolygons(m_scratch.start, m_scratch.end, m_ends, da, db, how, polygon);
        if (!m_described) return false;
        if (!how.forward) how.forward = RunsForward();
        return DefineStepPolygon(m_scratch.start, da, how, polygon, false) &&
               DefineStepPolygon(m_scratch.end, db, how, polygon, true);
    }
    swf::Rgba Body(bool end) const {
        if (m_described) {
            const TweenStepOutline& s = end ? m_scratch.end : m_scratch.start;
            return swf::RgbaFromColorRef(s.bodyColor, static_cast<int>(s.bodyTrans));
        }
        const ShapeByFrame& s = end ? *m_b : *m_a;
        return swf::RgbaFromColorRef(s.GetBodyColor(), static_cast<int>(s.GetBodyTrans()));
    }

private:
    MorphScratch& m_scratch;
    const CTweenShape* m_tween = nullptr;
    int m_last = 0;
    // The ends told by the states' vertices, without outlines of their own.
    bool m_straight = false;
    TweenStraightEnds m_ends;
    bool m_described = false;
    std::unique_ptr<ShapeByFrame> m_a, m_b;
};

// A drop shadow's morph: both solid-only outlines as they are (the shape's own morph was
// accepted), in the colours of their definitions; the body export gives them the shadow colour.
void SolidMorph(const ShapeDefinition& da, const ShapeDefinition& db, swf::MorphShapeDefinition& m) {
    m.startBounds = da.bounds;
    m.endBounds = db.bounds;
    if (!da.fills.empty()) {
        swf::MorphFillStyle f;
        f.startColor = da.fills[0].color;
        f.endColor = db.fills.empty() ? da.fills[0].color : db.fills[0].color;
        m.fills.push_back(f);
    }
    if (!da.lines.empty() && !db.lines.empty())
        m.lines.push_back(
            swf::MorphLineStyle{da.lines[0].width, db.lines[0].width, da.lines[0].color, db.lines[0].color});
    m.startRecords = da.records;
    swf::MorphEndRecords(db.records, m.endRecords);
}

// The morph of a tween from its start to its end outline, when one morph can carry it and is
// smaller than a shape for each of its `frames` in-between frames: into `m`, whose lists keep
// their room; false when the tween is written frame by frame.
bool MorphOfVertexTween(const CTweenShape& tw, int frames, const ShapeStateExport& given,
                        swf::MorphShapeDefinition& m) {
    thread_local MorphScratch scratch;
    MorphEnds ends(scratch);
    if (!ends.Take(tw, frames + 1)) return false;
    ShapeStateExport how = given;
    ShapeDefinition &da = scratch.startDefinition, &db = scratch.endDefinition;
    m.id = 0;
    m.fills.clear();
    m.lines.clear();
    // Most outlines are polygons: their corners go to the morph as they are, without records.
    const bool corners = !how.solidOnly && ends.DefinePolygons(da, db, how, m.polygon);
    if (!corners) {
        if (!how.forward) how.forward = ends.RunsForward();
        m.polygon.start.clear();
        m.polygon.end.clear();
        ends.Define(false, da, how);
        ends.Define(true, db, how);
    }
    if (how.solidOnly) {
        SolidMorph(da, db, m);
        return true;
    }
    // Nothing changes: the shape is written once and left alone. (Two polygons' definitions have
    // no records; with equal styles, their records are equal when their corners are.)
    if (da == db && (!corners || m.polygon.start == m.polygon.end)) return false;
    if (da.fills.size() != db.fills.size() || da.lines.size() != db.lines.size() || da.fills.size() > 1) return false;
    if (!swf::MorphIsSmaller(tw.GetEdgeCount(), da.lines.empty(), frames)) return false;
    m.startBounds = da.bounds;
    m.endBounds = db.bounds;
    if (!da.fills.empty()) {
        const swf::FillStyle &fa = da.fills[0], &fb = db.fills[0];
        // Fills of different kinds, or gradients of different band counts, have no blend between
        // them: such a tween is written frame by frame rather than with a fill it never shows.
        if (fa.kind != fb.kind || fa.kind == swf::FillKind::RepeatingBitmap || fa.gradient.size() != fb.gradient.size())
            return false;
        swf::MorphFillStyle f;
        if (fa.kind != swf::FillKind::Solid) {
            if (fa.gradient.empty()) return false;
            f.kind = fa.kind;
            f.startMatrix = fa.matrix;
            f.endMatrix = fb.matrix;
            for (size_t j = 0; j < fa.gradient.size(); ++j)
                f.gradient.push_back(swf::MorphGradientRecord{fa.gradient[j], fb.gradient[j]});
        } else {
            f.startColor = ends.Body(false);
            f.endColor = ends.Body(true);
        }
        m.fills.push_back(std::move(f));
    }
    if (!da.lines.empty())
        m.lines.push_back(
            swf::MorphLineStyle{da.lines[0].width, db.lines[0].width, da.lines[0].color, db.lines[0].color});
    if (corners) {
        m.startRecords.clear();
        m.endRecords.clear();
        return true;
    }
    std::swap(m.startRecords, da.records);
    swf::ToMorphEndRecords(db.records);
    std::swap(m.endRecords, db.records);
    return true;
}

}  // namespace

void DefineStepRecords(const TweenStepOutline& step, ShapeDefinition& def, const ShapeStateExport& how) {
    swf::ShapeDefinitionFromOutline(def, 0, StepStyles(step), step.vertices, how);
}

bool DefineStepPolygon(const TweenStepOutline& step, ShapeDefinition& def, const ShapeStateExport& how,
                       swf::Polygon& polygon, bool end) {
    // The bounds BoundsOfOutline gives, gathered in the walk over the corners.
    swf::OutlineStyles st = StepStyles(step, false);
    const swf::CornersBox box{ShapeWVByFrame::OutlineBoxPivot(st.x, st.y), &ShapeWVByFrame::BoundsOfBox};
    return swf::PolygonFromOutline(def, st, step.vertices, how, polygon, end, &box);
}

void AddVertexSwf(KindEntry& entry) {
    entry.defineSwf = DefineVertexState;
    entry.morphSwf = MorphOfVertexTween;
    entry.defineSwfStep = DefineVertexTweenFrame;
}

}  // namespace glim
