// Saving the selection before a frame edit and bringing it back (Shapes/Last Selection).

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/state/score_state.h"
#include "editor/state/selection_state.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/tool_input.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"

namespace glim::editor {

// Saves the current selection as marks on the shape parents and vertex parents, and later turns
// those marks back into a selection. Because the marks sit on the parents and not on one key
// frame's states, a selection saved here can be restored in a different key frame. The gesture
// state's lastSelectionPoints records which kind was saved, and restoring reads it to choose
// shapes or points. Saving needs scope 0 and a current key frame; otherwise it returns false and
// leaves the earlier marks as they were.
bool PrepareShapesForFrameEdit(EditorContext& o) {
    CFunDoc* doc = o.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!movie || o.GetSelectionScope() != 0 || !o.CurrentKeyFrame()) return false;
    GestureState& g = o.Input().Gesture();
    g.lastSelectionPoints = o.Selection().m_bPointsSelected;
    // The marks hold the selection until it is restored, in this key frame or in another.
    for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
        CShapeParent* p = movie->GetShapeParent(i);
        if (!p) continue;
        // Old marks go from the whole movie first; otherwise a shape marked by an earlier save
        // would come back with this one.
        p->SetInFrameMark(0);
        for (int v = 0; g.lastSelectionPoints && v < p->GetVertexParentCount(); ++v) {
            if (CVertexParent* vp = p->GetVertexParent(v)) vp->m_bKeepSelected = vp->m_bKeepControlSelected = 0;
        }
    }
    CKeyFrame* kf = o.CurrentKeyFrame();
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s) continue;
        s->MarkParentIfSelected();
        VertexOutline* outline = g.lastSelectionPoints ? s->Outline() : nullptr;
        if (!outline) continue;
        outline->MarkParentsOfSelectedVertices();
        outline->MarkParentsOfSelectedControlPoints();
    }
    return true;
}

// Works on the current key frame alone and does nothing in scope 1. Without clearFirst the marked
// shapes or points join whatever is selected already.
void RestoreLastSelection(EditorContext& o, bool clearFirst) {
    CFunDoc* doc = o.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    CKeyFrame* kf = o.CurrentKeyFrame();
    if (!movie || !kf || o.GetSelectionScope() == 1) return;
    const bool points = o.Input().Gesture().lastSelectionPoints;
    if (clearFirst) {
        // Shapes take precedence when both flags are set, and the flags still describe the
        // selection from before the restore.
        if (o.Selection().m_bShapesSelected)
            walks::DeselectAllShapes(*movie);
        else if (o.Selection().m_bPointsSelected)
            walks::DeselectAllPoints(*movie);
    }
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s) continue;
        if (!points) {
            s->SelectIfParentMarked();
        } else if (VertexOutline* outline = s->Outline()) {
            outline->SelectVerticesOfMarkedParents();
            outline->SelectControlPointsOfMarkedParents();
        }
    }
    // The flags are recomputed only after the loop, since they must reflect what was really
    // selected in this key frame.
    o.Selection().UpdateSelectionFlags();
    o.InvalidateView();
    o.Score().MarkShapeRows();
    o.Score().MarkEffectRows();
    platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
}

}  // namespace glim::editor
