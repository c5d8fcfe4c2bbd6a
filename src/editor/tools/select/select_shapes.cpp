// The select/move shapes tool: click and Shift-click selection, the rubber band, moving the
// selection, and resizing the stage by its edges.

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/state/score_state.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/state/window_preview.h"
#include "editor/tools/move_gesture.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/select/text_field_readout.h"
#include "editor/tools/tool_input.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/shape_symbol.h"
#include "model/shape/state_walk.h"

#include <algorithm>
#include <cstdlib>

namespace glim::editor {

namespace {

// A group state that is not selected itself but holds a selected, editable member.
bool HoldsSelectedMember(const ShapeByFrame& s) {
    const ShapeMembers* members = s.Members();
    // A selected group answers false because callers test that case themselves. Only direct
    // members are looked at, not those of nested groups.
    if (!members || s.IsSelected()) return false;
    for (int m = 0; m < members->GetMemberCount(); ++m)
        if (const ShapeByFrame* member = members->GetMember(m); member && member->IsSelectedAndEditable()) return true;
    return false;
}

// The normalised rectangle of two corners.
RectI SpanOf(PointI a, PointI b) {
    return RectI{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The box is in view pixels, so it can be compared with mouse positions directly; it follows the
// current scroll and zoom and is computed afresh on each call.
RectI SelectionBoxOf(const EditorContext& o, const CKeyFrame& kf) {
    RectI r{};
    kf.GetSelectionBoundsAt(r, o.Stage().ViewOrigin(), o.Stage().Zoom());
    return r;
}

// A state's bounds in view pixels.
RectI ViewBoundsOf(const EditorContext& o, const ShapeByFrame& s) {
    const RectI b = s.Bounds();
    const PointI origin = o.Stage().ViewOrigin();
    const float z = o.Stage().Zoom();
    // The scaled edges are cut to whole pixels before the origin is added: with the origin at 100
    // and zoom 1.5, an edge at 15 becomes 22 and lands on 122.
    return RectI{origin.x + static_cast<int>(static_cast<float>(b.left) * z),
                 origin.y + static_cast<int>(static_cast<float>(b.top) * z),
                 origin.x + static_cast<int>(static_cast<float>(b.right) * z),
                 origin.y + static_cast<int>(static_cast<float>(b.bottom) * z)};
}

bool HitsShape(const EditorContext& o, const ShapeByFrame& s, PointI p) {
    // The reverse of the view mapping, without rounding: with the origin at 100 and zoom 2, pixel
    // 131 is 15.5 on the stage.
    const PointI origin = o.Stage().ViewOrigin();
    return s.ContainsPoint(static_cast<float>(p.x - origin.x) / o.Stage().Zoom(),
                           static_cast<float>(p.y - origin.y) / o.Stage().Zoom()) != 0;
}

}  // namespace

// Scope 0 selects this state alone and scope 1 the shape in all frames. The remaining scopes
// select it here and in each key frame from the first to the current one (2) or from the current
// one to the last.
void SelectShapeInScope(EditorContext& o, ShapeByFrame& target) {
    const int scope = o.GetSelectionScope();
    if (scope == 0) {
        target.Select();
        return;
    }
    if (scope == 1) {
        target.SelectInAllFrames();
        return;
    }
    CFunDoc* doc = o.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    // Done before the movie and parent are checked, so the shape is selected here even if no range
    // can be walked.
    target.Select();
    CShapeParent* parent = target.GetShapeParent();
    if (movie && parent) {
        const int current = o.GetCurrentFrameIndex();
        // With ten key frames and index 4 current, scope 2 covers 0 to 4 and the other one 4 to 9;
        // the current frame belongs to both.
        const int first = scope == 2 ? 0 : current;
        const int last = scope == 2 ? current : movie->GetKeyFrameCount() - 1;
        // Only the shape's own state in each frame: a group's members there stay as they are.
        for (int i = first; i <= last; ++i) {
            CKeyFrame* kf = movie->GetKeyFrame(i);
            for (int k = 0; kf && k < kf->GetShapeCount(); ++k)
                if (ShapeByFrame* s = kf->GetShape(k); s && s->GetShapeParent() == parent) s->SetSelected(1);
        }
    }
    // The range replaces a selection in all frames, the members' included.
    ForEachStateDeep(target, [](ShapeByFrame& s) {
        if (CShapeParent* p = s.GetShapeParent()) p->m_bSelectedAll = 0;
    });
}

void TakeShapeDrawingState(EditorContext& o, const ShapeByFrame* shape) {
    // During playback neither the drawing state nor the panes are touched.
    if (o.Preview().IsPlaying()) return;
    // Without a given shape the topmost one that is selected and shown is used. If there is none,
    // the drawing state stays and only the properties pane is refreshed.
    if (!shape)
        if (const CKeyFrame* kf = o.CurrentKeyFrame())
            for (int i = kf->GetShapeCount() - 1; i >= 0 && !shape; --i)
                if (const ShapeByFrame* s = kf->GetShape(i); s && s->IsSelected() && s->IsShown()) shape = s;
    if (shape) {
        DrawingState& d = o.Input().Gesture().drawing;
        // A symbol instance's border is its drawing's: the instance keeps none of its own.
        const ShapeSymbol* symbol = shape->Symbol();
        const ShapeByFrame* drawn = symbol && symbol->InnerShape() ? symbol->InnerShape() : shape;
        d.lineWidth = static_cast<int>(drawn->GetBorderWidth());
        o.m_bFilled = shape->IsFilled();
        // An open colour panel shows the new thickness.
        platform::GetHost().RefreshPanes(platform::REFRESH_PALETTES);
    }
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
}

// Returns 1 for the top edge, 2 bottom, 3 left, 4 right and 0 for none; the callers rely on this
// numbering, taking 1 and 2 as the vertical resizes.
int CSelectShapesTool::StageEdgeAt(PointI p) const {
    const EditorContext& o = Owner();
    const StagePlacement stage = o.Stage().CurrentPlacement();
    const RectI strips[4] = {
        {stage.left, stage.top - 2, stage.right, stage.top + 2},
        {stage.left, stage.bottom - 2, stage.right, stage.bottom + 2},
        {stage.left - 2, stage.top, stage.left + 2, stage.bottom},
        {stage.right - 2, stage.top, stage.right + 2, stage.bottom},
    };
    // The strips overlap at the corners and the first match wins, so a point one pixel inside the
    // top left corner gives the top edge, not the left.
    for (int e = 0; e < 4; ++e)
        if (strips[e].Contains(p)) return e + 1;
    return 0;
}

int CSelectShapesTool::OfferedStageEdgeAt(PointI p) const {
    const EditorContext& o = Owner();
    // A non-zero answer therefore implies a document, which OnButtonDown relies on when it reads
    // the movie size.
    if (!o.Document() || !o.IsMainMovieCurrent() || o.Preview().IsPlaying() || o.IsSymbolState() || o.IsBonesState())
        return 0;
    // Over the selection the shapes win: a drag there moves them.
    const CKeyFrame* kf = o.CurrentKeyFrame();
    if (kf && kf->GetShapeCount() > 0 && SelectionBoxOf(o, *kf).Contains(p)) return 0;
    return StageEdgeAt(p);
}

// Prepares the gesture without changing the selection: a press inside the selection box may become
// a move, one on an offered stage edge a resize, and any other a click or a band. The release or
// the moves settle which.
void CSelectShapesTool::OnButtonDown(unsigned, int x, int y) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    o.Input().DragDelay().Start();
    const PointI p{x, y};
    PointI snapped = p;
    SnapToGrid(snapped);
    // Two starting points are kept: the snapped one measures distances, while the raw one tells
    // whether the press was inside the selection box, which snapping could falsify.
    g.origin = g.last = snapped;
    g.rawDown = p;
    m_bMoveDrag = false;
    o.m_bMoveStatePushed = false;
    o.m_bMouseButtonDown = true;
    m_nTopOffset = m_nBottomOffset = m_nLeftOffset = m_nRightOffset = 0;
    m_nEdge = 0;
    CKeyFrame* kf = o.CurrentKeyFrame();
    // Inside the selection box a later drag moves the selection.
    if (kf && kf->GetShapeCount() > 0 && SelectionBoxOf(o, *kf).Contains(p)) return;
    m_nEdge = OfferedStageEdgeAt(p);
    if (m_nEdge != 0) {
        const CFunDoc* doc = o.Document();
        g.frameCursor = m_nEdge <= 2 ? kCursorSizeNS : kCursorSizeWE;
        // The size at the press is the base of the whole resize, so each move computes the result
        // anew and truncation does not add up.
        m_nInitialWidth = static_cast<int>(doc->m_Settings.m_nMovieWidth);
        m_nInitialHeight = static_cast<int>(doc->m_Settings.m_nMovieHeight);
        return;
    }
    g.frameCursor = 0;
}

// The cases are tried in a fixed order: a running move, hovering, a stage resize, then the start
// of a move or a band.
void CSelectShapesTool::OnMouseMove(unsigned flags, int x, int y) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    const PointI p{x, y};
    if (m_bMoveDrag) {
        DragSelection(flags, p);
        return;
    }
    if (!o.m_bMouseButtonDown || !(flags & kMkLButton)) {
        // Hovering: the resize cursors over the stage edges.
        const int edge = OfferedStageEdgeAt(p);
        g.frameCursor = edge == 0 ? 0 : edge <= 2 ? kCursorSizeNS : kCursorSizeWE;
        return;
    }
    if (m_nEdge != 0) {
        CFunDoc* doc = o.Document();
        if (!doc) return;
        // Only the pressed edge gets an offset; the other three stay at the zero set by the press.
        switch (m_nEdge) {
            case 1:
                m_nTopOffset = y - g.origin.y;
                break;
            case 2:
                m_nBottomOffset = y - g.origin.y;
                break;
            case 3:
                m_nLeftOffset = x - g.origin.x;
                break;
            default:
                m_nRightOffset = x - g.origin.x;
                break;
        }
        g.frameCursor = m_nEdge <= 2 ? kCursorSizeNS : kCursorSizeWE;
        // The stage stays centred: an edge moved by d pixels changes the size by 2d / zoom.
        const float z = o.Stage().Zoom();
        // The left offset is subtracted because moving that edge left, a negative distance, widens
        // the stage. From 550 at zoom 2, dragging the right edge by 30 gives 550 + 60 / 2 = 580,
        // and so does the left edge by -30.
        int width = m_nInitialWidth + static_cast<int>(static_cast<float>((m_nRightOffset - m_nLeftOffset) * 2) / z);
        int height = m_nInitialHeight + static_cast<int>(static_cast<float>((m_nBottomOffset - m_nTopOffset) * 2) / z);
        // The limits also keep a side from shrinking past zero when an edge is dragged across the
        // stage.
        width = std::clamp(width, kMinMovieSide, kMaxMovieWidth);
        height = std::clamp(height, kMinMovieSide, kMaxMovieHeight);
        // The document is marked as modified only when the size really differs, so moves of less
        // than one unit leave it alone.
        if (static_cast<int>(doc->m_Settings.m_nMovieWidth) != width ||
            static_cast<int>(doc->m_Settings.m_nMovieHeight) != height) {
            doc->m_Settings.m_nMovieWidth = static_cast<unsigned>(width);
            doc->m_Settings.m_nMovieHeight = static_cast<unsigned>(height);
            doc->SetModifiedFlag(true);
        }
        o.App().m_nMovieWidth = width;
        o.App().m_nMovieHeight = height;
        o.InvalidateView();
        g.last = p;
        return;
    }
    g.frameCursor = 0;
    // Until dragReady is set, small movements start neither a move nor a band. The stage resize
    // above has returned already and does not wait for it.
    if (!g.dragReady) return;
    CKeyFrame* kf = o.CurrentKeyFrame();
    if (!kf || kf->GetShapeCount() == 0) return;
    // Tests where the button went down, not where the mouse is now, so a quick drag that has
    // already left the box still moves the selection.
    if (o.Selection().m_bShapesSelected && SelectionBoxOf(o, *kf).Contains(g.rawDown)) {
        m_bMoveDrag = true;
        DragSelection(flags, p);
        return;
    }
    o.Input().Overlays().Set(CommandId(), {OverlayList::Band(g.origin, p)});
    g.last = p;
}

void CSelectShapesTool::DragSelection(unsigned flags, PointI p) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    if (!o.Selection().m_bShapesSelected || !o.m_bMouseButtonDown || !(flags & kMkLButton)) return;
    o.m_bMouseDrag = true;
    PointI snapped = p;
    SnapToGrid(snapped);
    // Both ends are snapped and the offset is the total since the press, so g.origin must not
    // change while dragging.
    MoveSelectionStep(o, PointI{snapped.x - g.origin.x, snapped.y - g.origin.y}, MoveTarget::Shapes, false);
    g.last = p;
}

void CSelectShapesTool::OnButtonUp(unsigned flags, int x, int y) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    // Stopped ahead of the early returns, so that the delay does not run on after any kind of
    // release.
    o.Input().DragDelay().Stop();
    if (DoubleClickSwallowed()) {
        m_bMoveDrag = false;
        return;
    }
    m_nTopOffset = m_nBottomOffset = m_nLeftOffset = m_nRightOffset = 0;
    m_nEdge = 0;
    g.frameCursor = 0;
    o.m_bMouseButtonDown = false;
    const PointI p{x, y};
    PointI snapped = p;
    SnapToGrid(snapped);
    // A finished move returns before ClickOrBand, which would otherwise read the release as a
    // click or band and could alter the selection just moved.
    if (m_bMoveDrag) {
        m_bMoveDrag = false;
        MoveSelectionStep(o, PointI{snapped.x - g.origin.x, snapped.y - g.origin.y}, MoveTarget::Shapes, true);
        o.m_bMoveStatePushed = false;
        o.m_bMouseDrag = false;
        o.Score().MarkShapeRows();
        // A pop-up the window holds (a held palette button's) closes after the move.
        platform::GetHost().PostCommand(cmd::ID_CLOSE_POPUP);
        platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
        return;
    }
    // A stage resize comes through here as well; it has no branch of its own on release.
    ClickOrBand(flags, p, snapped);
    g.origin = g.last = snapped;
    g.frameCursor = 0;
}

// Saves the old selection, clears the other key frames' marks unless the scope is all frames, then
// goes through the shapes from the top down. A plain click keeps one shape, a band takes the
// shapes it encloses, and Shift adds to the selection or removes from it.
void CSelectShapesTool::ClickOrBand(unsigned flags, PointI p, PointI snapped) {
    EditorContext& o = Owner();
    GestureState& g = o.Input().Gesture();
    CFunDoc* doc = o.Document();
    CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    CKeyFrame* kf = o.CurrentKeyFrame();
    o.Input().Overlays().Clear(CommandId());
    // The selection before this click or band is what Last Selection brings back.
    g.lastSelectionSaved = PrepareShapesForFrameEdit(o);
    // Unless the scope is all frames, the other key frames lose their selection marks.
    if (movie && kf && o.GetSelectionScope() != 1)
        for (int i = 0; i < movie->GetKeyFrameCount(); ++i)
            if (CKeyFrame* other = movie->GetKeyFrame(i); other && other != kf) other->DeselectShapes(0);
    // Cleared after the save above and set again in the loop by the shapes that end up selected;
    // with no shapes it stays false.
    o.Selection().m_bShapesSelected = false;
    if (!movie || !kf || kf->GetShapeCount() == 0) return;

    // A shape marked selected in all frames that this key frame does not show loses the mark.
    for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
        CShapeParent* parent = movie->GetShapeParent(i);
        if (parent && parent->m_bSelectedAll && !kf->FindLastShapeOfParent(parent)) parent->m_bSelectedAll = 0;
    }
    const bool shift = (flags & kMkShift) != 0;
    const bool click = std::abs(g.origin.x - snapped.x) < 3 || std::abs(g.origin.y - snapped.y) < 3;
    const RectI band = SpanOf(g.origin, g.last);
    bool changed = false;
    bool taken = false;
    for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s) continue;
        // Hidden shapes lose their selection even with Shift held, so a later edit does not act on
        // something out of sight.
        if (!s->IsShown()) {
            s->Deselect();
            continue;
        }
        const bool hit = click ? HitsShape(o, *s, p) : [&] {
            const RectI b = ViewBoundsOf(o, *s);
            // The band must enclose the bounds on all four sides, and touching is not enough: a
            // band from 10 to 50 takes a shape from 11 to 49, but not one from 10 to 49.
            return band.left < b.left && b.right < band.right && band.top < b.top && b.bottom < band.bottom;
        }();
        if (hit && !s->IsSelected()) {
            // For a plain click taken stops lower shapes under the same point from being selected
            // too; a band ignores it and takes all it encloses.
            if (!click || !taken || shift) {
                SelectShapeInScope(o, *s);
                taken = true;
                changed = true;
                o.m_bAskOtherFrames = true;
                if (click && shift) {
                    // Set here because the break skips the line at the loop's end that normally
                    // does it.
                    o.Selection().m_bShapesSelected = true;
                    break;
                }
            }
        } else if (hit) {
            // Shift on a selected shape removes it. A plain click also drops a selected shape
            // lying under the one already taken, leaving the upper one.
            if (shift || (click && taken)) {
                s->Deselect();
                changed = true;
            } else {
                taken = true;
            }
        } else if (!shift && (s->IsSelected() || HoldsSelectedMember(*s))) {
            // A group can be unselected while one of its members is selected, so the group is
            // deselected for that case too.
            s->Deselect();
            changed = true;
        }
        if (s->IsSelected()) o.Selection().m_bShapesSelected = true;
    }
    UpdateTextFieldReadout(*kf, o);
    // A click that alters nothing, such as one on the only selected shape, skips the refreshes.
    if (changed) {
        o.Score().MarkActionRows();
        platform::GetHost().RefreshPanes(platform::REFRESH_OVERVIEW);
        TakeShapeDrawingState(o);
        o.InvalidateView();
    }
}

void CSelectShapesTool::OnDoubleClick(unsigned, int x, int y) {
    EditorContext& o = Owner();
    CKeyFrame* kf = o.CurrentKeyFrame();
    if (!kf) return;
    // Goes from the top down and opens the properties for the first hit that is already selected
    // and editable; an unselected shape above it does not block it.
    for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (s && s->IsEditable() && s->IsSelected() && HitsShape(o, *s, PointI{x, y})) {
            platform::GetHost().PostCommand(cmd::ID_VIEW_PROPERTIES);
            return;
        }
    }
}

}  // namespace glim::editor
