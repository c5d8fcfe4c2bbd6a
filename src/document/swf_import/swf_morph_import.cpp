/*
 * Builds one shape from a morph tag, with a start and an end position in every vertex that has a
 * matching end edge, and later moves and recolours it between the two. ReadMorphShape runs
 * MorphStartReader first, since the end edges are matched by index to the vertices it made, then
 * places the gradient on the finished outline and stores the paired styles as a MorphLook. The
 * remaining functions work on placed shapes: one compares outlines, two move vertices, and
 * ShowMorphLook mixes the styles.
 */
#include "document/swf_import/swf_morph_import.h"

#include <cmath>
#include <memory>
#include <optional>
#include <variant>

#include "document/swf_import/swf_shape_styles.h"
#include "kinds/nsided/nsided.h"
#include "model/shape/vertex.h"

namespace glim {

// Defined here, where NSidedShape and NSidedByFrame are complete; the header only forward-declares
// them, and the unique_ptr members need the full types to delete them.
ImportedMorph::ImportedMorph() = default;
ImportedMorph::~ImportedMorph() = default;
ImportedMorph::ImportedMorph(ImportedMorph&&) noexcept = default;
ImportedMorph& ImportedMorph::operator=(ImportedMorph&&) noexcept = default;

namespace {

namespace si = swf::import;

// Twenty twips make a pixel: 30 twips become 1.5.
constexpr float kMorphPixelsPerTwip = 0.05f;

PointF MorphPixels(const swf::TwipsPoint& p) {
    return {static_cast<float>(p.x.value) * kMorphPixelsPerTwip, static_cast<float>(p.y.value) * kMorphPixelsPerTwip};
}

// The start or the end half of a morph fill, as a shape's fill style.
swf::FillStyle MorphFillHalf(const si::MorphFill& f, bool end) {
    swf::FillStyle s;
    s.kind = static_cast<swf::FillKind>(f.type);
    s.color = end ? f.endColor : f.startColor;
    s.matrix = end ? f.endMatrix : f.startMatrix;
    // Both halves get one stop per record, so MixFill can pair them by index. Kind and bitmap id
    // are common to the two halves.
    for (const swf::MorphGradientRecord& g : f.gradient) s.gradient.push_back(end ? g.end : g.start);
    s.bitmapId = f.bitmapId;
    return s;
}

// Walks the start edges: only the edges of the first contour, up to the next
// style change, become vertices.
class MorphStartReader {
public:
    // Start and end styles get the same index. Styles added later by a style change lengthen
    // m_Fills and m_Lines alone, which is how Look() recognises a style without an end.
    MorphStartReader(const si::MorphShapeTag& tag, ImportedMorph& out) : m_Tag(tag), m_Out(out) {
        for (const si::MorphFill& f : tag.fills) {
            m_Fills.push_back(MorphFillHalf(f, false));
            out.endFills.push_back(MorphFillHalf(f, true));
        }
        for (const swf::MorphLineStyle& l : tag.lines) {
            m_Lines.push_back({l.startWidth, l.startColor});
            out.endLines.push_back({l.endWidth, l.endColor});
        }
    }

    void Run() {
        WalkSwfOutline(
            m_Tag.startEdges, [this](const si::StyleChangeRecord& c) { OnStyleChange(c); },
            [this](const swf::TwipsPoint& to, const swf::TwipsPoint* control) { OnEdge(to, control); });
    }

    bool Filled() const { return m_bFilled; }
    PointF Start() const { return m_Start; }

    // The styles the shape took last, with their end halves where the morph has them.
    std::shared_ptr<const MorphLook> Look() const {
        auto look = std::make_shared<MorphLook>();
        // Checked against the end list, not m_Fills, which may have grown. With two fills in the
        // tag and one added, style 3 is index 2, which is not below 2, so both halves stay unset.
        if (m_nFill >= 0 && static_cast<size_t>(m_nFill) < m_Out.endFills.size()) {
            look->startFill = m_Fills[static_cast<size_t>(m_nFill)];
            look->endFill = m_Out.endFills[static_cast<size_t>(m_nFill)];
        }
        if (m_nLine >= 0 && static_cast<size_t>(m_nLine) < m_Out.endLines.size()) {
            look->startLine = m_Lines[static_cast<size_t>(m_nLine)];
            look->endLine = m_Out.endLines[static_cast<size_t>(m_nLine)];
        }
        return look;
    }
    const std::optional<swf::Matrix>& GradientMatrix() const { return m_GradientMatrix; }

private:
    void OnStyleChange(const si::StyleChangeRecord& change) {
        // Any style change stops the taking of edges; the first move, or a fill that starts the
        // shape, turns it on again below. A change of style partway through the contour therefore
        // ends the vertices.
        m_bTakeEdges = false;
        if (change.moveTo) {
            if (m_nMoves++ == 0) {
                Make();
                m_bTakeEdges = true;
                m_Start = MorphPixels(*change.moveTo);
            }
        }
        // fillStyle1 comes second and so wins when both name a style: with 1 and 2 given, style 2
        // stays applied.
        for (const std::optional<uint32_t>& index : {change.fillStyle0, change.fillStyle1}) {
            if (!index) continue;
            // Set for any fill entry, index 0 included, before the index is checked.
            m_bFilled = true;
            // Indices count from 1; 0 names no style, and one past the list is ignored.
            if (*index == 0 || *index > m_Fills.size()) continue;
            // A fill that comes before any move starts the contour itself, at 0, 0. It counts as
            // the first move, so a real move after it begins a second contour, whose edges are not
            // taken.
            if (!m_Out.shape && m_nMoves == 0) {
                m_nMoves = 1;
                Make();
                m_bTakeEdges = true;
            }
            if (m_Out.shape) {
                ApplyFill(m_Fills[*index - 1]);
                m_nFill = static_cast<int>(*index) - 1;
            }
        }
        // A line style does not start a shape by itself; without one it is skipped.
        if (change.lineStyle && *change.lineStyle > 0 && *change.lineStyle <= m_Lines.size() && m_Out.shape) {
            ApplySwfLineStyle(*m_Out.shape, m_Lines[*change.lineStyle - 1]);
            m_nLine = static_cast<int>(*change.lineStyle) - 1;
        }
        // Appended last, so the indices in this same record refer to the list as it was. With two
        // fills present, the added ones are numbered from 3 for later records.
        if (change.newStyles) {
            m_Fills.insert(m_Fills.end(), change.newStyles->fills.begin(), change.newStyles->fills.end());
            m_Lines.insert(m_Lines.end(), change.newStyles->lines.begin(), change.newStyles->lines.end());
        }
    }

    void OnEdge(const swf::TwipsPoint& to, const swf::TwipsPoint* control) {
        if (!m_bTakeEdges || m_nMoves != 1 || !m_Out.shape) return;
        // The parent's vertex records whether the edge is a line or a curve, and the frame's
        // vertex below is built on it. The two must agree, hence the same test of `control`.
        CVertexParent* vp = m_Out.ownedParent->AddVertexParent(NewVertexParent(control != nullptr, 0));
        if (!vp) return;
        const PointF p = MorphPixels(to);
        if (control) {
            const PointF c = MorphPixels(*control);
            m_Out.shape->AddVertex(std::make_unique<CSplineVertexByFrame2>(vp, p.x, p.y, c.x, c.y));
        } else {
            m_Out.shape->AddVertex(std::make_unique<CLineVertexByFrame2>(vp, p.x, p.y));
        }
    }

    // The parent comes first because the shape is built on it. Its name stays empty until the
    // morph is placed.
    void Make() {
        if (m_Out.shape) return;
        m_Out.ownedParent = std::make_unique<NSidedShape>(std::string(), 1);
        m_Out.ownedShape = std::make_unique<NSidedByFrame>(m_Out.ownedParent.get(), MakeRgb(255, 255, 255), 0, 0, 1);
        m_Out.shape = m_Out.ownedShape.get();
    }

    // The gradient matrix is kept rather than used here: a gradient is fitted to the outline's
    // box, and the edges are still to come. A later fill of another kind clears the matrix and
    // bitmap id left by the one before.
    void ApplyFill(const swf::FillStyle& fill) {
        ApplySwfFillStyle(*m_Out.shape, fill);
        const auto kind = static_cast<uint8_t>(fill.kind);
        if (kind & 0x10)
            m_GradientMatrix = fill.matrix;
        else
            m_GradientMatrix.reset();
        m_Out.bitmapId = !(kind & 0x10) && (kind & 0x40) ? fill.bitmapId : 0;
    }

    const si::MorphShapeTag& m_Tag;
    ImportedMorph& m_Out;
    std::vector<swf::FillStyle> m_Fills;
    std::vector<swf::LineStyle> m_Lines;
    bool m_bTakeEdges = true;
    // 0 before the contour starts, 1 while in it, higher once another begins.
    int m_nMoves = 0;
    int m_nFill = -1, m_nLine = -1;  // the styles applied last
    bool m_bFilled = false;
    PointF m_Start{};
    std::optional<swf::Matrix> m_GradientMatrix;
};

// Walks the end edges: the i-th edge of the first end contour gives the end
// of the i-th vertex; edges past the last vertex are dropped.
void ReadMorphEnds(const si::Outline& ends, NSidedByFrame& shape) {
    const int n = shape.GetVertexCount();
    int edge = 0, moves = 0;
    bool contour = true;
    for (const si::OutlineRecord& record : ends) {
        if (const auto* change = std::get_if<si::StyleChangeRecord>(&record)) {
            contour = false;
            if (change->moveTo) {
                contour = true;
                ++moves;
            }
            continue;
        }
        // Counts edges that are not stored too, so the index keeps step with the record order.
        // Edges before the first move, after a second one, or after a style change without a move
        // set no end position.
        ++edge;
        if (!contour || moves != 1 || edge > n) continue;
        CVertexByFrame* v = shape.GetVertex(edge - 1);
        if (!v) continue;
        if (const auto* line = std::get_if<swf::StraightEdge>(&record)) {
            const PointF p = MorphPixels(line->to);
            v->SetX2(p.x);
            v->SetY2(p.y);
        } else if (const auto* curve = std::get_if<swf::CurvedEdge>(&record)) {
            const PointF p = MorphPixels(curve->anchor), c = MorphPixels(curve->control);
            v->SetX2(p.x);
            v->SetY2(p.y);
            v->SetControlX2(c.x);
            v->SetControlY2(c.y);
        }
    }
}

// Null for shapes of another kind, which callers treat as having no outline. The const covers the
// shape alone: GetVertex still hands out vertices that can be changed.
const NSidedByFrame* DrawnShape(const ShapeByFrame& s) { return dynamic_cast<const NSidedByFrame*>(&s); }

// The value part t of the way from a to b, to the nearest whole unit.
long MixWhole(double a, double b, float t) { return std::lround(a + (b - a) * static_cast<double>(t)); }

// Halves round away from zero: 10 to 20 at 0.25 is 12.5, giving 13. t must lie within 0 to 1 for
// the result to fit a byte.
swf::Rgba MixRgba(const swf::Rgba& a, const swf::Rgba& b, float t) {
    auto c = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(MixWhole(x, y, t)); };
    return {c(a.r, b.r), c(a.g, b.g), c(a.b, b.b), c(a.a, b.a)};
}

swf::Matrix MixMatrix(const swf::Matrix& a, const swf::Matrix& b, float t) {
    auto fixed = [t](swf::Fixed16 x, swf::Fixed16 y) {
        return swf::Fixed16::FromRaw(static_cast<int32_t>(MixWhole(x.raw, y.raw, t)));
    };
    auto twips = [t](swf::Twips x, swf::Twips y) {
        return swf::Twips(static_cast<int32_t>(MixWhole(x.value, y.value, t)));
    };
    swf::Matrix m;
    m.a = fixed(a.a, b.a);
    m.b = fixed(a.b, b.b);
    m.c = fixed(a.c, b.c);
    m.d = fixed(a.d, b.d);
    m.tx = twips(a.tx, b.tx);
    m.ty = twips(a.ty, b.ty);
    return m;
}

// Starts as a copy of `a`, so the kind, the bitmap id and any stops beyond those of `b` remain the
// start's.
swf::FillStyle MixFill(const swf::FillStyle& a, const swf::FillStyle& b, float t) {
    swf::FillStyle f = a;
    f.color = MixRgba(a.color, b.color, t);
    f.matrix = MixMatrix(a.matrix, b.matrix, t);
    for (size_t i = 0; i < f.gradient.size() && i < b.gradient.size(); ++i) {
        f.gradient[i].ratio = static_cast<uint8_t>(MixWhole(a.gradient[i].ratio, b.gradient[i].ratio, t));
        f.gradient[i].color = MixRgba(a.gradient[i].color, b.gradient[i].color, t);
    }
    return f;
}

}  // namespace

// Mixes from the stored styles, not from what the shape shows now, so repeated calls do not build
// up error. Move the outline first: the gradient is fitted to its current box.
void ShowMorphLook(ShapeByFrame& shape, const MorphLook& look, float t) {
    auto* s = dynamic_cast<NSidedByFrame*>(&shape);
    if (!s) return;
    if (look.startFill && look.endFill) {
        const swf::FillStyle fill = MixFill(*look.startFill, *look.endFill, t);
        ApplySwfFillStyle(*s, fill);
        // A gradient is placed in the box of the outline it fills now.
        if (static_cast<uint8_t>(fill.kind) & 0x10) PlaceSwfGradient(*s, fill.matrix);
    }
    if (look.startLine && look.endLine) {
        swf::LineStyle line;
        line.width =
            swf::Twips(static_cast<int32_t>(MixWhole(look.startLine->width.value, look.endLine->width.value, t)));
        line.color = MixRgba(look.startLine->color, look.endLine->color, t);
        ApplySwfLineStyle(*s, line);
    }
}

bool ReadMorphShape(const swf::import::MorphShapeTag& tag, ImportedMorph& out) {
    out = ImportedMorph{};
    out.id = tag.id;
    MorphStartReader start(tag, out);
    start.Run();
    if (!out.shape) return false;
    NSidedByFrame& shape = *out.shape;
    if (tag.hasEndEdges) {
        if (const int n = shape.GetVertexCount(); n > 0) {
            const CVertexByFrame* last = shape.GetVertex(n - 1);
            // Closed means the last vertex is back at the start to within 0.001 pixel on both
            // axes. A gap of one twip, 0.05 pixel, already counts as open.
            const bool open = std::fabs(last->GetX() - start.Start().x) >= 0.001f ||
                              std::fabs(last->GetY() - start.Start().y) >= 0.001f;
            out.ownedParent->SetClosed(open ? 0 : 1);
            if (start.Filled())
                shape.MarkFilled();
            else
                shape.MarkUnfilled();
        }
        ReadMorphEnds(tag.endEdges, shape);
    }
    // Waits until here because the box of the outline is known only once the vertices exist.
    if (start.GradientMatrix()) PlaceSwfGradient(shape, *start.GradientMatrix());
    out.look = start.Look();
    return true;
}

// The exact comparison works because both readers turn twips to pixels with the same factor, so
// equal twips give equal floats. A difference of one twip breaks the match.
bool OutlineContinues(const ShapeByFrame& shape, const ShapeByFrame& next) {
    const NSidedByFrame* a = DrawnShape(shape);
    const NSidedByFrame* b = DrawnShape(next);
    if (!a || !b || a->GetVertexCount() != b->GetVertexCount()) return false;
    for (int i = 0; i < a->GetVertexCount(); ++i) {
        const CVertexByFrame* u = a->GetVertex(i);
        const CVertexByFrame* v = b->GetVertex(i);
        if (!u || !v || u->IsSpline() != v->IsSpline()) return false;
        if (u->GetX2() != v->GetX() || u->GetY2() != v->GetY()) return false;
        if (u->IsSpline() && (u->GetControlX2() != v->GetControlX() || u->GetControlY2() != v->GetControlY()))
            return false;
    }
    return true;
}

void AdvanceOutline(ShapeByFrame& shape, const ShapeByFrame& next) {
    const NSidedByFrame* a = DrawnShape(shape);
    const NSidedByFrame* b = DrawnShape(next);
    if (!a) return;
    for (int i = 0; i < a->GetVertexCount(); ++i) {
        CVertexByFrame* v = a->GetVertex(i);
        if (!v) continue;
        const CVertexByFrame* n = b ? b->GetVertex(i) : nullptr;
        // Read before writing: `next` may be `shape` itself.
        const float x2 = n ? n->GetX2() : 0.0f, y2 = n ? n->GetY2() : 0.0f;
        const float cx2 = n ? n->GetControlX2() : 0.0f, cy2 = n ? n->GetControlY2() : 0.0f;
        // The old end must become the start before it is overwritten. A vertex going 0 to 10, with
        // a next one going 10 to 25, then goes 10 to 25. With `next` the same shape, the vertex
        // comes to rest at its end.
        v->SetX(v->GetX2())->SetY(v->GetY2());
        v->SetControlX(v->GetControlX2());
        v->SetControlY(v->GetControlY2());
        v->SetX2(x2);
        v->SetY2(y2);
        v->SetControlX2(cx2);
        v->SetControlY2(cy2);
    }
}

// The ends stay put and the current positions change, so t is a part of the way still left, not of
// the whole morph. On a path from 0 to 100, going from ratio 0.25 to 0.5 takes t = 1/3: 25 + 75/3
// = 50. Once at the end, no t moves it back.
void MoveOutlineTowardEnd(ShapeByFrame& shape, float t) {
    const NSidedByFrame* a = DrawnShape(shape);
    if (!a) return;
    // At 1 the end value itself is returned, since the float sum could land slightly beside it.
    auto toward = [t](float from, float to) { return t == 1.0f ? to : from + t * (to - from); };
    for (int i = 0; i < a->GetVertexCount(); ++i) {
        CVertexByFrame* v = a->GetVertex(i);
        if (!v) continue;
        v->SetX(toward(v->GetX(), v->GetX2()))->SetY(toward(v->GetY(), v->GetY2()));
        v->SetControlX(toward(v->GetControlX(), v->GetControlX2()));
        v->SetControlY(toward(v->GetControlY(), v->GetControlY2()));
    }
}

}  // namespace glim
