/*
 * Answers what is selected on the current key frame by asking its shapes in order. SelectionNow
 * does the search; the other queries pass it locals, and UpdateSelectionFlags passes the stored
 * members, so only that one changes what the menus read.
 */
#include "editor/state/selection_state.h"

#include "editor/context/editor_context.h"
#include "model/movie/fun_movie.h"
#include "model/selection/point_selection.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

// Both results are cleared first, so they are false when there is no key frame or nothing is
// selected. Shapes after the first hit are not asked.
bool SelectionState::SelectionNow(bool& shapes, bool& points) const {
    shapes = points = false;
    const CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    for (int i = 0, n = kf ? kf->GetShapeCount() : 0; i < n; ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (!s) continue;
        int shapeFlag = 0, pointFlag = 0;
        if (selection::QuerySelectedOrActivePoints(*s, &shapeFlag, &pointFlag)) {
            shapes = shapeFlag != 0;
            points = pointFlag != 0;
            return true;
        }
    }
    return false;
}

bool SelectionState::ShapesSelectedNow() const {
    bool shapes = false, points = false;
    SelectionNow(shapes, points);
    return shapes;
}

bool SelectionState::PointsSelectedNow() const {
    bool shapes = false, points = false;
    SelectionNow(shapes, points);
    return points;
}

bool SelectionState::UpdateSelectionFlags() { return SelectionNow(m_bShapesSelected, m_bPointsSelected); }

bool SelectionState::CurrentFrameHasShapes() const {
    const CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    return kf && kf->GetShapeCount() != 0;
}

// Only these flags change; the shapes' own selected state stays as it is.
void SelectionState::Reset() {
    m_bShapesSelected = false;
    m_bPointsSelected = false;
    m_bHideSelection = false;
}

}  // namespace glim::editor
