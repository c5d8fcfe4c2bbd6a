#pragma once
// VertexOutline: the point work of a state drawn from a list of vertices,
// which the point tools ask for. A state answers it through
// ShapeByFrame::Outline(); kinds without an outline answer null.

#include <memory>

#include "geom/geom_types.h"

namespace glim {

class CShapeParent;
class CVertexByFrame;
class CVertexParent;
class PointEditSink;
class ShapeByFrame;
struct EditSettings;

class VertexOutline {
public:
    // ---- the vertex list ----
    virtual int GetVertexCount() const = 0;
    virtual CVertexByFrame* GetVertex(int i) const = 0;
    // -1 when v is not in the list.
    virtual int IndexOfVertex(const CVertexByFrame* v) const = 0;
    virtual CVertexByFrame* FindVertexOfParent(const CVertexParent* vp) const = 0;
    // Takes the vertex (into the first free slot); answers 1, 0 for null.
    virtual int AddVertex(std::unique_ptr<CVertexByFrame> v) = 0;
    // Adds a line vertex, with a new vertex parent, at the stage point; kind
    // is the new parent's restart flag.
    virtual void AddPoint(float x, float y, int kind = 0) = 0;
    // The vertex of oldVp, in states of `shape`, becomes one of newVp.
    virtual void ReplaceVertexParent(CShapeParent* shape, CVertexParent* oldVp, CVertexParent* newVp) = 0;
    // Hears of a vertex going from the list.
    virtual void OnVertexRemoved(CVertexByFrame* v) = 0;

    // ---- point selection and its marks ----
    void DeselectAllPoints();  // anchors and control points
    void DeselectVertices();
    void DeselectAllControls();
    // Set the vertex parents' keep-selected (keep-control-selected) flag of
    // the selected anchors (control points).
    void MarkParentsOfSelectedVertices();
    void MarkParentsOfSelectedControlPoints();
    // Keeping a point selection when the user moves to another key frame:
    // the marks are the vertex parents' keep-selected flags.
    void SelectVerticesOfMarkedParents();
    void SelectControlPointsOfMarkedParents();

    // ---- hit tests (view pixels; -1 when nothing is hit) ----
    // Index of the segment under p (its end vertex).
    virtual int HitTestOutlineAt(PointI p, PointI origin, float zoom) const = 0;
    virtual int FindVertexIndexAt(PointI p, PointI origin, float zoom, int handleSize) const = 0;
    virtual int FindControlIndexAt(PointI p, PointI origin, float zoom, int handleSize) const = 0;

    // ---- adding, moving and removing points ----
    virtual void InsertVertexOnSegmentAt(int i, PointI p, PointI origin, float zoom) = 0;
    virtual void AddVertexAtEndAt(int atEnd, PointI p, PointI origin, float zoom, EditSettings& ed) = 0;
    // Moves vertex i (its control point) by the view distance from where it
    // was in `ref`, the copy saved when the drag began.
    virtual void MoveVertexFromState(const ShapeByFrame* ref, int i, int dx, int dy, float zoom) = 0;
    virtual void MoveControlFromState(const ShapeByFrame* ref, int i, int dx, int dy, float zoom) = 0;
    // edits (may be null) hears of the vertex before it goes.
    virtual void RemoveVertexAtIndex(int i, PointEditSink* edits) = 0;
    // Replaces this state's vertex of oldVp by one of newVp's kind.
    virtual void ConvertVertexOfParent(CVertexParent* oldVp, CVertexParent* newVp) = 0;
    // An outline that exists once, whatever the key frames (a symbol's drawing), turns its vertex
    // of vp from a line vertex into a curve vertex or back itself (edits, may be null, hears of
    // the vertex replaced); true when it did. The others answer false and the vertex parent
    // changes kind in every key frame.
    virtual bool ChangeVertexKind(CVertexParent* /*vp*/, PointEditSink* /*edits*/) { return false; }
    // Replaces vertex i by a new vertex of vp's kind at the same place; a new
    // curve gets the control point (cx, cy).
    virtual void ReplaceVertexWithKindOf(int i, CVertexParent* vp, float cx, float cy, PointEditSink* edits) = 0;
    // Moves (scales) the points that take part from where they were in `ref`.
    virtual void MovePointsFrom(const ShapeByFrame* ref, float dx, float dy) = 0;
    virtual void ScalePointsFrom(const ShapeByFrame* ref, float a, float b, float c, float d, float e, float f, float g,
                                 float h) = 0;

    // ---- closing and the line style ----
    // Close and open the outline (the parent's closed flag).
    virtual void CloseShape() = 0;
    virtual void OpenShape() = 0;
    // Clears the outline-body setting (the line style, "$bos$").
    virtual void ClearOutlineBody() = 0;
    virtual int GetLineStyleValue() const = 0;
    virtual int GetWidestLineWidthValue() const = 0;
    virtual float GetBorderWidthScaleValue() const = 0;
    virtual float GetEffectiveBorderWidthValue() const = 0;
    // The border settings the paint commands set: the line style ("$bos$") with
    // the widest line width ("$t2$"), and the width scale ("$su$").
    virtual void SetLineStyleValues(int /*lineStyle*/, int /*widestLineWidth*/) {}
    virtual void SetBorderWidthScaleValue(float /*scale*/) {}

protected:
    VertexOutline() = default;
    VertexOutline(const VertexOutline&) = default;
    VertexOutline& operator=(const VertexOutline&) = default;
    // Not deleted through the facet: the state owns it.
    ~VertexOutline() = default;
};

// The vertex count of a state (0 for kinds without an outline).
int VertexCountOf(const ShapeByFrame& state);
// The outline of a state; null for a null state or a kind without one.
VertexOutline* OutlineOf(ShapeByFrame* state);

}  // namespace glim
