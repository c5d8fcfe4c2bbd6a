/*
 * Narrows selections by way of marks on parent objects that the states of different key frames
 * share. Each narrowing runs in a fixed order: clear the marks, set them from the current key
 * frame's selection, deselect in the key frames, then select again in the current one what is
 * marked. Deselecting before marking would lose the very selection the marks record. The marks are
 * not cleared afterwards; the next marking call does that.
 */
#include "model/movie/selection_scopes.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/state_walk.h"
#include "model/shape/vertex.h"

namespace glim {

namespace {

// Calls fn on every state of the key frame, the members of groups included.
template <class Fn>
void ForEachStateOfFrame(const CKeyFrame* kf, Fn fn) {
    // A null key frame is allowed and has no states, so callers can pass GetCurrentKeyFrame()
    // unchecked.
    for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf->GetShape(i)) ForEachStateDeep(*s, fn);
}

template <class Fn>
void ForEachVertexParent(const OwnedList<CShapeParent>& parents, Fn fn) {
    for (const auto& p : parents) {
        if (!p) continue;
        for (int i = 0; i < p->GetVertexParentCount(); ++i)
            if (CVertexParent* vp = p->GetVertexParent(i)) fn(*vp);
    }
}

// The flag is passed as a pointer to member, so one loop serves both the vertex and the
// control-point marks. It covers m_ShapeParents only; the bones' parents are cleared separately.
void ClearShapeParentMarks(CFunMovie& movie, VertexFlag CVertexParent::*mark) {
    ForEachVertexParent(movie.m_ShapeParents, [mark](CVertexParent& vp) { vp.*mark = 0; });
}

}  // namespace

void MarkSelectedShapeParents(CFunMovie& movie) {
    // Both lists are cleared, since a mark left from an earlier call would pass for a selection in
    // the current key frame.
    for (const auto* list : {&movie.m_ShapeParents, &movie.m_BonesParents})
        for (const auto& p : *list)
            if (p) p->SetInFrameMark(0);
    // A selected group marks its members' parents and its own.
    ForEachStateOfFrame(movie.GetCurrentKeyFrame(), [](ShapeByFrame& s) {
        if (s.IsSelected() && s.GetShapeParent()) s.GetShapeParent()->SetInFrameMark(1);
    });
}

void MarkCurrentFrameShapes(CFunMovie& movie) {
    MarkSelectedShapeParents(movie);
    for (const auto& kf : movie.m_KeyFrames)
        if (kf) kf->DeselectShapesDeep();
    // Only the key frame's own shapes are asked here, while the marking above also went through
    // group members. If a shape is selected in key frames 0 and 1 and key frame 1 is current, its
    // state in 1 is selected again and the one in 0 stays deselected.
    if (CKeyFrame* kf = movie.GetCurrentKeyFrame())
        for (int i = 0; i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* s = kf->GetShape(i)) s->SelectIfParentMarked();
}

void MarkSelectedVertexParents(CFunMovie& movie) {
    ClearShapeParentMarks(movie, &CVertexParent::m_bKeepSelected);
    ForEachStateOfFrame(movie.GetCurrentKeyFrame(), [](ShapeByFrame& s) {
        // States without an outline have no vertices to contribute and are passed over.
        if (VertexOutline* o = s.Outline()) o->MarkParentsOfSelectedVertices();
    });
}

void MarkControlPointParents(CFunMovie& movie) {
    ClearShapeParentMarks(movie, &CVertexParent::m_bKeepControlSelected);
    ForEachStateOfFrame(movie.GetCurrentKeyFrame(), [](ShapeByFrame& s) {
        if (VertexOutline* o = s.Outline()) o->MarkParentsOfSelectedControlPoints();
    });
}

void MarkBonesVertexParents(CFunMovie& movie) {
    // Uses the same flag as the shape vertices, but on the vertex parents in m_BonesParents, so
    // neither marking disturbs the other's list.
    ForEachVertexParent(movie.m_BonesParents, [](CVertexParent& vp) { vp.m_bKeepSelected = 0; });
    ForEachStateOfFrame(movie.GetCurrentKeyFrame(), [](ShapeByFrame& s) {
        if (ShapeBones* b = s.Bones(); b && b->HasSkeleton()) b->MarkParentsOfSelectedBoneVertices();
    });
}

void LimitPointSelectionToCurrentFrame(CFunMovie& movie) {
    MarkSelectedVertexParents(movie);
    for (const auto& kf : movie.m_KeyFrames)
        if (kf) kf->DeselectAllVertices();
    CKeyFrame* current = movie.GetCurrentKeyFrame();
    ForEachStateOfFrame(current, [](ShapeByFrame& s) {
        if (VertexOutline* o = s.Outline()) o->SelectVerticesOfMarkedParents();
    });
    // The control points go through the same steps with a flag of their own, so the vertex marks
    // just used cannot select any of them.
    MarkControlPointParents(movie);
    for (const auto& kf : movie.m_KeyFrames)
        if (kf) kf->DeselectAllControlPoints();
    ForEachStateOfFrame(current, [](ShapeByFrame& s) {
        if (VertexOutline* o = s.Outline()) o->SelectControlPointsOfMarkedParents();
    });
}

void LimitBonesPointSelectionToCurrentFrame(CFunMovie& movie) {
    MarkBonesVertexParents(movie);
    // Covers the current key frame as well; its bone points come back from the marks in the last
    // step.
    for (const auto& kf : movie.m_KeyFrames)
        ForEachStateOfFrame(kf.get(), [](ShapeByFrame& s) {
            if (ShapeBones* b = s.Bones(); b && b->HasSkeleton()) b->DeselectAllBonePoints();
        });
    ForEachStateOfFrame(movie.GetCurrentKeyFrame(), [](ShapeByFrame& s) {
        if (ShapeBones* b = s.Bones(); b && b->HasSkeleton()) b->SelectBoneVerticesOfMarkedParents();
    });
}

}  // namespace glim
