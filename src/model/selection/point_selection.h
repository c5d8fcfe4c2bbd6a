#pragma once
// The points of a state's outline as the point tools see them: each vertex
// has an anchor and, on a curve, a control point, each selected on its own.

#include <vector>

#include "model/shape/shape_by_frame.h"
#include "model/shape/vertex.h"

namespace glim {
struct EditSettings;
}

namespace glim::selection {

enum class PointPart { Anchor, Control };

// One point of an outline: a vertex's anchor or its control point.
struct PointRef {
    CVertexByFrame& vertex;
    PointPart part;

    bool IsSelected() const;
    void Select() const;
    void Deselect() const;
    float X() const;
    float Y() const;
    CVertexParent* Parent() const { return vertex.GetParent(); }
};

// Calls fn(PointRef) for the given part of every vertex of the outline, in order.
template <class Fn>
void ForEachPoint(const VertexOutline& outline, PointPart part, Fn&& fn) {
    for (int i = 0; i < outline.GetVertexCount(); ++i) fn(PointRef{*outline.GetVertex(i), part});
}

// Calls fn(PointRef) for every point of the outline in order: each vertex's
// anchor, then its control point when the vertex is curved.
template <class Fn>
void ForEachPoint(const VertexOutline& outline, Fn&& fn) {
    for (int i = 0; i < outline.GetVertexCount(); ++i) {
        CVertexByFrame& v = *outline.GetVertex(i);
        fn(PointRef{v, PointPart::Anchor});
        if (v.IsSpline()) fn(PointRef{v, PointPart::Control});
    }
}

// Sets `mark` on the vertex parents whose point is selected.
void MarkParentsOfSelected(const VertexOutline& s, PointPart part, VertexFlag CVertexParent::*mark);
// Selects the points whose vertex parent carries `mark`.
void SelectPointsOfMarkedParents(const VertexOutline& s, PointPart part, VertexFlag CVertexParent::*mark);
void DeselectPoints(const VertexOutline& s, PointPart part);

// The stage position of the one selected point (vertex or control point):
// sets *flag; answers 0 when a second selected point is met (or *flag was
// already set), else 1.
int GetSelectedPointPosition(const ShapeByFrame& state, int* flag, float* x, float* y);
// Moves the first selected vertex (else the first selected control point) to
// the stage position; 1 when one moved.
int SetSelectedPointPosition(ShapeByFrame& state, float x, float y);

// The select-vertex / select-control-point command of the tools: through the
// installed command, else by the selection scope in this frame.
void RunSelectCommand(EditSettings& ed, ShapeByFrame* s, CVertexByFrame* v, bool control);
// Records a point the tool touched (stage coordinates of the state's point).
void NotePointEdited(EditSettings& ed, const ShapeByFrame& s, float x, float y);
// While only selected shapes are hittable, an unselected state refuses the tools.
bool OnlySelectedRefuses(const EditSettings& ed, const ShapeByFrame& s);

int QuerySelectedOrActivePoints(const ShapeByFrame& state, int* flagA, int* flagB);
bool IsPointUnderMouse(const ShapeByFrame& state, const EditSettings& ed, PointI p);
ShapeByFrame* FindPointAt(ShapeByFrame& state, EditSettings& ed, PointI p, int* index, int* kind, int kindIfVertex,
                          int kindIfControl);
void SelectPointAt(ShapeByFrame& state, EditSettings& ed, unsigned keyFlags, PointI p, int* changed, int* taken);
void SelectPointsInRect(ShapeByFrame& state, EditSettings& ed, unsigned keyFlags, const RectI& r, int* changed,
                        int* newlySelected);
void RunSelectPointCommands(ShapeByFrame& state, EditSettings& ed);
ShapeByFrame* SetPointsEditable(ShapeByFrame& state, int force);

// Range selection of a vertex (selection scopes 2 and 3): the vertex (or its
// control point) is selected in `frames[current]`, the selection of that frame
// is carried by vertex-parent marks into every frame from the first to the
// current one (toFirst) or from the current one to the last, and every other
// frame loses its point selection. `frames` lists the states of each key
// frame of the movie.
void SelectVertexRange(CVertexByFrame* vertex, bool control, const std::vector<std::vector<ShapeByFrame*>>& frames,
                       int current, bool toFirst);

}  // namespace glim::selection
