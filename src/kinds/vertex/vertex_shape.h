#pragma once
// Vertex shapes: ShapeWV owns the frame-independent vertex parents of a shape
// drawn from a list of vertices; ShapeWVByFrame holds the per-frame vertices
// (vertex i bound to vertex parent i) and answers the geometric queries and
// edits of such a shape.

#include <memory>
#include <vector>

#include "base/memory/slot_list.h"
#include "geom/affine.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"

namespace glim {

struct AppliedEffects;

// Outlines with more points than this are reported ("Too many points") and
// used as far as they were gathered.
inline constexpr int kMaxOutlinePoints = 4000;
// Shows "Too many points" once per operation.
void ReportTooManyPoints();

// Shapes drawn from a list of vertices.
inline constexpr KindInfo kVertexShapeKind{"ShapeWV", "ShapeWVByFrame",
                                           KindTrait::VertexShape | KindTrait::OutlineBody};

// ==== The shape: kind, records, vertex parents ====

class ShapeWV : public CShapeParent {
public:
    static constexpr const char* kClassName = "ShapeWV";
    ShapeWV() = default;
    explicit ShapeWV(const std::string& name, int closed = 1) : CShapeParent(name) { m_bClosed = closed ? 1 : 0; }
    ~ShapeWV() override;

    KindId Kind() const override { return &kVertexShapeKind; }

    const ShapeWV* AsVertexShape() const override { return this; }
    int GetVertexParentCount() const override { return static_cast<int>(m_VertexParents.size()); }
    CVertexParent* GetVertexParent(int i) const override;
    int FindVertexParent(const CVertexParent* vp) const override;
    CVertexParent* AddVertexParent(std::unique_ptr<CVertexParent> vp) override;
    CVertexParent* InsertVertexParentAt(int i, std::unique_ptr<CVertexParent> vp) override;
    CVertexParent* InsertVertexParentBefore(std::unique_ptr<CVertexParent> vp, CVertexParent* before) override;
    void RemoveVertexParentAt(int i) override;
    void ReplaceVertexParent(CVertexParent* oldVp, std::unique_ptr<CVertexParent> newVp) override;
    void DeleteVertexParents() override;

    // An empty entry is a free slot that AddVertexParent fills first.
    app::SlotList<CVertexParent, app::NoSlotWatch, app::PoolAllocator<std::unique_ptr<CVertexParent>>> m_VertexParents;

private:
    // Where the last search found its vertex parent: records are written in order, so the next
    // search usually finds its parent one entry further.
    mutable std::size_t m_nLastFound = 0;
};

class ShapeWVByFrame : public ShapeByFrame, public VertexOutline {
public:
    static constexpr const char* kClassName = "ShapeWVByFrame";
    ShapeWVByFrame() = default;
    ~ShapeWVByFrame() override;
    KindId Kind() const override { return &kVertexShapeKind; }

    // ==== Tween building and drawing ====

    // ---- tweens and drawing ----
    // The tween of this key frame's segment (plain, line-outline or cubic),
    // handed to args.movie; 0 without a movie and document in args.
    int BuildTweens(const TweenBuildArgs& args) override;

    // ---- side outline ----
    // The outline built around an open line that a line-outline tween follows:
    // the first side's per-frame vertices, then the second side's coming back.
    // Kinds that build such an outline override these; the others have none.
    virtual void GetSideOutline(std::vector<const CVertexByFrame*>& out) const { out.clear(); }
    virtual void RebuildSideOutline() {}
    virtual void DiscardSideOutline() {}
    // Letters of a text are drawn at a fixed supersampling of their own, whatever the zoom.
    virtual bool UsesGlyphQuality() const { return false; }

    // ==== Vertex lists, copies, edits and geometry ====

    // ---- lists ----
    int GetVertexCount() const override { return static_cast<int>(m_Vertices.size()); }
    CVertexByFrame* GetVertex(int i) const override;
    int IndexOfVertex(const CVertexByFrame* v) const override;
    CVertexByFrame* FindVertexByParent(const CVertexParent* vp) const;
    CVertexByFrame* FindVertexOfParent(const CVertexParent* vp) const override { return FindVertexByParent(vp); }
    int AddVertex(std::unique_ptr<CVertexByFrame> v) override;
    void SetVertexCount(int n);
    // Puts v in slot i (the list grows to hold it) and hands back what was there.
    std::unique_ptr<CVertexByFrame> SetVertexAt(int i, std::unique_ptr<CVertexByFrame> v);
    void DeleteAllVertices();
    int GetSimplifiedCount() const { return m_pSimplifiedOutline ? static_cast<int>(m_pSimplifiedOutline->size()) : 0; }
    CVertexByFrame* GetSimplifiedVertex(int i) const;
    void ClearSimplifiedOutline();
    // Removes vertices whose slot was never filled (a short vertex list
    // in a document); answers the number removed.
    int CompactVertices();

    // ---- attributes ----
    bool IsClosed() const { return m_pShapeParent ? m_pShapeParent->IsClosed() : true; }
    bool IsClosedShape() const override { return IsClosed(); }
    std::uint32_t GetBorderThickness() const override { return m_nBorderThickness; }
    float GetEffectiveBorderWidth() const { return static_cast<float>(m_nBorderThickness) * m_fBorderWidthScale; }
    void SetBorderWidthScale(float f) { m_fBorderWidthScale = f; }
    void SetLineStyle(int s) { m_nLineStyle = s; }
    int GetLineStyle() const { return m_nLineStyle; }
    void SetWidestLineWidth(int w) { m_nWidestLineWidth = w; }
    int GetWidestLineWidth() const { return m_nWidestLineWidth; }

    // ---- copying ----
    void CopyTo(ShapeByFrame* target) const override;
    // A copy of this state of its own kind with copies of the vertices.
    virtual std::unique_ptr<ShapeWVByFrame> Duplicate() const { return nullptr; }
    std::unique_ptr<ShapeByFrame> Clone() const override { return Duplicate(); }
    // A copy bound to a new shape parent, with cloned vertex parents given to
    // that parent.
    std::unique_ptr<ShapeWVByFrame> DuplicateForParent(CShapeParent* newParent) const;
    // This state, a copy of `source`, goes to `newParent` with `source`'s line settings; each
    // vertex takes a clone of its vertex parent given to `newParent`.
    void MoveOntoParent(const ShapeWVByFrame& source, CShapeParent* newParent);
    // A copy without the vertices (a tween gives it the vertices of a step);
    // null for kinds that cannot be copied.
    std::unique_ptr<ShapeWVByFrame> DuplicateWithoutVertices() const;

    // ---- hit tests and bounds ----
    int ContainsPoint(float x, float y) const override;
    int ContainsViewPoint(PointI p, PointI origin, float zoom) const;
    int FindVertexAt(PointI p, PointI origin, float zoom, int handleSize) const;
    int FindControlAt(PointI p, PointI origin, float zoom, int handleSize) const;
    int HitTestOutline(PointI p, PointI origin, float zoom) const;
    RectF BoundsF(const BoundsMapping& how = {}) const override;
    RectI Bounds(const BoundsMapping& how = {}) const override;
    // The bounds Bounds() gives with the plain mapping for a state at (x, y) whose
    // vertices are these (empty for none).
    static RectI BoundsOfOutline(float x, float y, const OutlineVertex* vertices, std::size_t count);
    // The same for an outline of straight edges, made by a walk of its own over the vertices: the
    // box of their points moved by OutlineBoxPivot(x, y) and rounded to whole pixels (each
    // static_cast<int>((v.x + pivot.x) + 0.5)) makes the bounds through BoundsOfBox.
    static PointI OutlineBoxPivot(float x, float y);
    static RectI BoundsOfBox(int minX, int minY, int maxX, int maxY);
    // The box of the anchors and control points (the control polygon).
    RectI ControlBounds(const BoundsMapping& how = {}) const;
    // The bounds of the outline as the frame's effects place, scale and turn it (the inputs
    // a caller gives stand, as in the drawing) at origin and zoom.
    RectI EffectBounds(PointI origin, float zoom, const AppliedEffects& given) const;
    // The stage span of the anchors: left..right and top..bottom.
    RectF StageRange() const;
    // Outline points of the whole shape in view pixels (flattening depth 3),
    // starting from the last vertex; stops at kMaxOutlinePoints.
    bool GatherOutline(std::vector<OutlinePoint>& pts, PointI origin, float zoom) const;

    // ---- vertex editing ----
    void AddSplineVertexAt(float ax, float ay, float cx, float cy, int restart);
    int AddLineVertexAt(float ax, float ay, int restart);
    void AddSplineVertex(float ax, float ay, float cx, float cy, PointI origin, float zoom, int restart);
    void AddSplineVertex(PointI anchor, float cx, float cy, PointI origin, float zoom, int restart);
    void AddSplineVertex(PointI anchor, PointI control, PointI origin, float zoom, int restart);
    void AddLineVertex(float ax, float ay, PointI origin, float zoom, int restart);
    void AddLineVertex(PointI anchor, PointI origin, float zoom, int restart);
    void AddPoint(float x, float y, int kind = 0) override { AddLineVertexAt(x, y, kind); }
    int InsertVertexForParent(CVertexParent* vp);
    void InsertVertexOnSegment(int index, PointI p, PointI origin, float zoom);
    void AddVertexAtEnd(int atEnd, PointI p, PointI origin, float zoom, EditSettings& ed);
    // edits (may be null) hears of the vertex before it goes.
    void DeleteVertexAt(int index, PointEditSink* edits);
    void DeleteLastVertex(PointEditSink* edits);
    void MoveVertexFrom(const ShapeWVByFrame* ref, int index, int dx, int dy, float zoom);
    void MoveControlFrom(const ShapeWVByFrame* ref, int index, int dx, int dy, float zoom);
    // Replaces this state's vertex of oldVp by a vertex of newVp's kind.
    void ConvertVertex(CVertexParent* oldVp, CVertexParent* newVp);
    void ReplaceVertexParent(CShapeParent* shape, CVertexParent* oldVp, CVertexParent* newVp) override;
    void RebindParent(CShapeParent* oldParent, CShapeParent* newParent) override;
    void OnVertexRemoved(CVertexByFrame* v) override;
    int AddedPointCount() const { return m_nAddedPoints; }

    // ---- geometric transforms from a reference state ----
    void FlipHorizontal(float line);
    void FlipVertical(float line);
    void FlipHorizontallyAbout(float axis) override { FlipHorizontal(axis); }
    void FlipVerticallyAbout(float axis) override { FlipVertical(axis); }
    int ScaleAbout(float factor, int cx, int cy);
    void ScaleYAbout(float factor, int cy);
    void ScaleFrom(const ShapeByFrame* ref, float a, float b, float c, float d, float e, float f, float g,
                   float h) override;
    void ScalePointsFrom(const ShapeByFrame* ref, float a, float b, float c, float d, float e, float f, float g,
                         float h) override;
    void SquishFrom(const ShapeByFrame* ref, float a, float b, float c, float d, float e, float f, float g, float h);
    void SlantPart(const ShapeByFrame* ref, float a, float b, float c, float d, float e, float f, float g, float h);
    void PerspectivePart(const ShapeByFrame* ref, float a, float b, float c, float d, float e, float f, float g,
                         float h, float l, float m);
    void RotateFrom(const ShapeByFrame* ref, float a, float b, float c, float d, float sine, float cosine, float g,
                    float h) override;
    void MovePointsFrom(const ShapeByFrame* ref, float dx, float dy) override;
    // Scales the outline about a stage point, then moves the state.
    void ScaleAndTranslate(int all, float scale, float cx, float cy, float dx, float dy) override;

    // ==== The VertexOutline facet the core asks for ====

    VertexOutline* Outline() override { return this; }
    const VertexOutline* Outline() const override { return this; }
    const ShapeWVByFrame* AsVertexState() const override { return this; }
    ShapeWVByFrame* AsVertexState() override { return this; }
    int GetLineStyleValue() const override { return m_nLineStyle; }
    int GetWidestLineWidthValue() const override { return m_nWidestLineWidth; }
    float GetBorderWidthScaleValue() const override { return m_fBorderWidthScale; }
    void SetLineStyleValues(int lineStyle, int widestLineWidth) override {
        m_nLineStyle = lineStyle;
        m_nWidestLineWidth = widestLineWidth;
    }
    void SetBorderWidthScaleValue(float scale) override { m_fBorderWidthScale = scale; }
    float GetEffectiveBorderWidthValue() const override { return GetEffectiveBorderWidth(); }
    void CloseShape() override;
    void OpenShape() override;
    int HitTestOutlineAt(PointI p, PointI origin, float zoom) const override { return HitTestOutline(p, origin, zoom); }
    int FindVertexIndexAt(PointI p, PointI origin, float zoom, int handleSize) const override {
        return FindVertexAt(p, origin, zoom, handleSize);
    }
    int FindControlIndexAt(PointI p, PointI origin, float zoom, int handleSize) const override {
        return FindControlAt(p, origin, zoom, handleSize);
    }
    void InsertVertexOnSegmentAt(int i, PointI p, PointI origin, float zoom) override {
        InsertVertexOnSegment(i, p, origin, zoom);
    }
    void AddVertexAtEndAt(int atEnd, PointI p, PointI origin, float zoom, EditSettings& ed) override {
        AddVertexAtEnd(atEnd, p, origin, zoom, ed);
    }
    void MoveVertexFromState(const ShapeByFrame* ref, int i, int dx, int dy, float zoom) override {
        MoveVertexFrom(dynamic_cast<const ShapeWVByFrame*>(ref), i, dx, dy, zoom);
    }
    void MoveControlFromState(const ShapeByFrame* ref, int i, int dx, int dy, float zoom) override {
        MoveControlFrom(dynamic_cast<const ShapeWVByFrame*>(ref), i, dx, dy, zoom);
    }
    void RemoveVertexAtIndex(int i, PointEditSink* edits) override { DeleteVertexAt(i, edits); }
    void TransformOther(int kind, const ShapeByFrame* saved, const float* v) override;
    void ConvertVertexOfParent(CVertexParent* oldVp, CVertexParent* newVp) override { ConvertVertex(oldVp, newVp); }
    void ReplaceVertexWithKindOf(int i, CVertexParent* vp, float cx, float cy, PointEditSink* edits) override;
    void ClearOutlineBody() override { m_nLineStyle = 0; }

    // ==== Fields ====

    // ---- fields ----
    int m_nLineStyle = 0;        // "$bos$"
    int m_nWidestLineWidth = 2;  // "$t2$"
    int m_nAddedPoints = 0;
    float m_fBorderWidthScale = 1.0f;  // "$su$"
    // An empty entry is a free slot that AddVertex fills first. A list of a few entries comes
    // from the object pool with the state and its vertices.
    app::SlotList<CVertexByFrame, app::NoSlotWatch, app::PoolAllocator<std::unique_ptr<CVertexByFrame>>> m_Vertices;
    // The simplified outline of a tween, held apart while there is one (see BuildSimplifiedOutline).
    std::unique_ptr<std::vector<std::unique_ptr<CVertexByFrame>>> m_pSimplifiedOutline;

protected:
    // Whether vertex i / its control point takes part in a transform.
    bool VertexTakesPart(const CVertexByFrame* v) const;
    bool ControlTakesPart(const CVertexByFrame* refVertex, const CVertexByFrame* v) const;
    // Applies f to the absolute positions of the taking-part points, each
    // computed from the reference state's point.
    template <class F>
    void TransformFrom(const ShapeWVByFrame* ref, F f, bool anchorsOnlyWhenSelected = true);
    // Inserts at index; returns the vertex.
    CVertexByFrame* InsertVertex(int index, std::unique_ptr<CVertexByFrame> v);
    CVertexParent* NewParentAndAdd(bool spline, int restart);

private:
    // Set while DuplicateWithoutVertices copies: CopyTo leaves the vertices out.
    mutable bool m_bCopyWithoutVertices = false;
};

}  // namespace glim
