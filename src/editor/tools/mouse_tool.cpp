/*
 * Gives mouse tools their shared behaviour: grid snapping, conversion between view pixels and
 * movie units, double-click bookkeeping, arrow-key nudging and the placing of a finished shape
 * into key frames. A nudge adds up its distance in the owner's gesture and hands the total to
 * MoveSelectionStep, which does the moving. Placement settles the destination frames first, clones
 * the shape for them, then pushes an undo state and inserts frame by frame. A shape that lands
 * nowhere has its parent taken out of the movie unless a key frame still uses it.
 */
#include "editor/tools/mouse_tool.h"

#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "editor/state/drawing_choosers.h"
#include "editor/state/score_state.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/tools/add_clip_art.h"
#include "editor/tools/move_gesture.h"
#include "editor/tools/tool_input.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_length.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace glim::editor {

int SnapCoordinate(int value, int origin, int step) {
    if (step <= 0) return value;
    const double d = value - origin;
    const double q = d / step;
    // The cast cuts toward zero, so the half is added with the sign of the distance. With origin 5
    // and step 10, 27 gives 2.2, then 2, and lands on 25; -10 gives -1.5, then -2, and lands on
    // -15.
    const int n = static_cast<int>(d > 0 ? q + 0.5 : q - 0.5);
    return origin + n * step;
}

void TakeDrawingDefaults(DrawingState& drawing, const app::MainFrameSettings& settings) {
    drawing.fillColour = settings.m_nFillColorDef;
    drawing.lineColour = settings.m_nBorderColorDef;
    drawing.fillTransparency = static_cast<std::uint32_t>(std::clamp(settings.m_nFillTransDef, 0, 255));
    drawing.lineTransparency = static_cast<std::uint32_t>(std::clamp(settings.m_nBorderTransDef, 0, 255));
    drawing.lineWidth = std::max(settings.m_nBorderThickDef, 0);
    // GiveDrawingDefaults writes this copy back, not lineWidth, so a later change to lineWidth
    // alone does not become the saved default.
    drawing.defaultLineWidth = drawing.lineWidth;
}

void GiveDrawingDefaults(const DrawingState& drawing, app::MainFrameSettings& settings) {
    settings.m_nFillColorDef = drawing.fillColour;
    settings.m_nBorderColorDef = drawing.lineColour;
    settings.m_nFillTransDef = static_cast<int>(drawing.fillTransparency);
    settings.m_nBorderTransDef = static_cast<int>(drawing.lineTransparency);
    settings.m_nBorderThickDef = drawing.defaultLineWidth;
}

void CMouseTool::SnapToGrid(PointI& p) const {
    const auto& frame = m_Owner.App().m_FrameSettings;
    if (!frame.m_bSnapToGrid || frame.m_nGridSize <= 0) return;
    // The step is cut to whole view pixels: a grid of 5 at zoom 1.5 gives 7. Zoomed out far enough
    // it becomes 0, and the point is then left unsnapped.
    const int step = static_cast<int>(static_cast<float>(frame.m_nGridSize) * m_Owner.Stage().Zoom());
    if (step <= 0) return;
    // The grid is laid from the stage's corner in the main movie, from the workspace's otherwise.
    const PointI origin = m_Owner.Stage().ReadoutOrigin();
    p.x = SnapCoordinate(p.x, origin.x, step);
    p.y = SnapCoordinate(p.y, origin.y, step);
}

PointF CMouseTool::ToModel(PointI p) const {
    const PointI o = m_Owner.Stage().ViewOrigin();
    const float z = m_Owner.Stage().Zoom();
    return PointF{static_cast<float>(p.x - o.x) / z, static_cast<float>(p.y - o.y) / z};
}

PointI CMouseTool::ToView(PointF p) const {
    const PointI o = m_Owner.Stage().ViewOrigin();
    const float z = m_Owner.Stage().Zoom();
    // Rounds to the nearest pixel, so a view point taken through ToModel does not slip by one when
    // float error leaves it just short.
    return PointI{o.x + static_cast<int>(std::lround(p.x * z)), o.y + static_cast<int>(std::lround(p.y * z))};
}

void CMouseTool::OnDoubleClick(unsigned, int, int) { m_bDoubleClick = true; }

void CMouseTool::OnButtonUp(unsigned, int, int) { DoubleClickSwallowed(); }

void CMouseTool::OnKeyDown(unsigned key, unsigned, unsigned) {
    // While the button is down, a drag may be using the gesture's origin as its press point, which
    // a nudge would overwrite.
    if (!m_Owner.Selection().m_bShapesSelected || m_Owner.m_bMouseButtonDown) return;
    NudgeWithArrow(key, MoveTarget::Shapes);
}

bool CMouseTool::NudgeWithArrow(unsigned key, MoveTarget target) {
    EditorContext& o = m_Owner;
    PointI step{};
    switch (key) {
        case kVkLeft:
            step = {-1, 0};
            break;
        case kVkUp:
            step = {0, -1};
            break;
        case kVkRight:
            step = {1, 0};
            break;
        case kVkDown:
            step = {0, 1};
            break;
        default:
            return false;
    }
    CFunDoc* doc = o.Document();
    CKeyFrame* current = o.CurrentKeyFrame();
    if (!doc || !current) return false;
    GestureState& g = o.Input().Gesture();
    // For a nudge the gesture's origin holds the distance covered so far, not a position. It
    // restarts at zero when no move state has been pushed; three presses right and one down then
    // make (3, 1), and that total is passed on, not the single step.
    if (!o.m_bMoveStatePushed) g.origin = PointI{0, 0};
    g.origin.x += step.x;
    g.origin.y += step.y;
    // A key frame still at its first state gets one to move from.
    if (!current->HasPreviousState()) {
        const bool others = o.GetSelectionScope() != 0;
        current->PushState(others ? 1 : 0, kMoveUndoName, others ? doc->NextObjectId() : 0, *doc);
        current->SumShapeValues(kMoveUndoName);
    }
    return MoveSelectionStep(o, g.origin, target, true);
}

bool PlaceNewShapeInChosenFrames(EditorContext& o, CKeyFrame& frame, std::unique_ptr<ShapeByFrame> state) {
    CFunDoc* doc = o.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    if (!state || !movie) return false;
    o.Score().MarkShapeRows();
    o.Score().MarkEffectRows();
    PlaceChoice choice = PlaceChoice::CurrentFrame;
    // The question needs at least two key frames and the message setting switched on; otherwise
    // the choice stays with the current frame.
    if (movie->GetKeyFrameCount() >= 2 && o.App().m_bAddToMovieMsg != 0 && !doc->IsMovieFlagSet()) {
        AddClipArtModel dialog(doc->ScenesActive() && doc->GetSceneCount() > 1 ? kAddClipArtScenesTemplate
                                                                               : kAddClipArtTemplate);
        // Without a dialog the user's "Continue" is taken as it stands.
        if (o.drawingChoosers && !o.drawingChoosers->AddClipArt(dialog)) {
            // The state goes before its parent: its points refer to the parent's.
            CShapeParent* parent = state->GetShapeParent();
            state.reset();
            DiscardUnplacedShape(*movie, parent);
            return false;
        }
        choice = static_cast<PlaceChoice>(dialog.Choice());
    }
    const int current = o.GetCurrentFrameIndex();
    const std::vector<int> frames = ChoosePlacementFrames(*movie, current, choice, doc->GetCurrentSceneEnd());
    const int group = doc->NextObjectId();
    const bool alone = choice == PlaceChoice::CurrentFrame;
    // The clones are made before the state itself goes into its frame.
    std::vector<std::pair<CKeyFrame*, std::unique_ptr<ShapeByFrame>>> placing;
    for (int i : frames) {
        CKeyFrame* kf = movie->GetKeyFrame(i);
        if (!kf) continue;
        if (kf == &frame) {
            // An empty entry marks the frame that receives the original state instead of a clone.
            placing.emplace_back(kf, nullptr);
            continue;
        }
        std::unique_ptr<ShapeByFrame> clone = state->Clone();
        if (!clone) continue;
        clone->Deselect();
        placing.emplace_back(kf, std::move(clone));
    }
    // Fetched before the loop, because an insertion can take the shape out of `state`, and the
    // parent is still needed if no frame accepts it.
    CShapeParent* parent = state->GetShapeParent();
    bool placed = false;
    for (auto& [kf, clone] : placing) {
        // Several destinations share one group id in their undo states; a placement in the current
        // frame alone uses 0.
        kf->PushState(alone ? 0 : 1, kAddToMovie, alone ? 0 : group, *doc);
        std::unique_ptr<ShapeByFrame>& shape = clone ? clone : state;
        // The insertion stands before the `||` so that it still runs after an earlier frame has
        // succeeded.
        placed = kf->InsertShapeByLevel(shape, doc) != 0 || placed;
    }
    if (!placed) {
        placing.clear();
        state.reset();
        DiscardUnplacedShape(*movie, parent);
    }
    doc->SetModifiedFlag(true);
    o.InvalidateView();
    return placed;
}

void DiscardUnplacedShape(CFunMovie& movie, CShapeParent* parent) {
    if (!parent) return;
    int uses = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CKeyFrame* kf = movie.GetKeyFrame(i)) kf->CountParentUses(parent, uses);
    // The count runs over the whole movie, so a single key frame still using the parent keeps it.
    // A parent the movie does not list is left alone.
    if (uses == 0 && movie.FindShapeParentIndex(parent) >= 0) movie.RemoveShapeParent(parent);
}

}  // namespace glim::editor
