/*
 * Slants, scales, squishes or puts in perspective the selection as the user drags handles on a
 * dashed outline. Start places the outline on a box, a press picks a handle, and a move turns the
 * pointer's distance from the anchor into edge offsets, then into factors relative to the box size
 * for Step. The release can carry the same factors to other frames, adds the offsets to the
 * outline and then clears them; that order matters, as ClearDrag zeroes both. Layout must follow
 * changes of the outline or offsets, because hit tests and drag limits read its squares.
 */
#include "editor/tools/trackers/box_trackers.h"

#include <algorithm>

#include "document/fun_doc.h"
#include "editor/state/status_readouts.h"
#include "editor/tools/select/text_field_readout.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "render/canvas/raster_canvas.h"

namespace glim::editor {

namespace {

constexpr ColorRef kHandleGrey = 0x666666;
constexpr int kDashedStyle = 2;

struct OutlinePoint {
    int x, y;
};

// Sets its own pen and leaves it set, which the ticks of the perspective centre rely on.
void DrawClosedOutline(RasterCanvas& canvas, const std::array<OutlinePoint, 4>& p) {
    canvas.SetLineWidth(1);
    canvas.SetColor(0x000000);
    canvas.SetLineStyle(kDashedStyle);
    canvas.MoveTo(p[0].x, p[0].y);
    for (std::size_t i = 1; i < 4; ++i) canvas.LineTo(p[i].x, p[i].y);
    canvas.LineTo(p[0].x, p[0].y);
}

template <std::size_t N>
void FillHandles(RasterCanvas& canvas, const std::array<RectI, N>& squares, std::size_t count = N) {
    for (std::size_t i = 0; i < count; ++i) canvas.FillRect(squares[i], kHandleGrey);
}

// Returns the handle number, counted from 1, so that 0 can mean a miss. Where squares overlap on a
// small box the lower number wins.
template <std::size_t N>
int FirstHandleHit(const std::array<RectI, N>& squares, int x, int y) {
    for (std::size_t i = 0; i < N; ++i)
        if (HandleContains(squares[i], x, y)) return static_cast<int>(i) + 1;
    return 0;
}

// An extent that a factor divides by is one pixel at least.
float AtLeastOne(int extent) { return static_cast<float>(std::max(extent, 1)); }

// Turns pixel offsets into fractions of the extent. With a width of 200, a left offset of 20 gives
// fl = 0.1 at scale 1 and 0.2 at scale 2. Width and height must not be zero; the callers hold them
// at one at least.
void SetEdgeFactors(TransformParams& f, const EdgeOffsets& o, float width, float height, float scale = 1.0f) {
    f.fl = scale * static_cast<float>(o.left) / width;
    f.fr = scale * static_cast<float>(o.right) / width;
    f.ft = scale * static_cast<float>(o.top) / height;
    f.fb = scale * static_cast<float>(o.bottom) / height;
}

// Whether the selected shapes of the key frame are of a kind (text fields, components): none, all
// or some.
enum class TextFieldMix { None, All, Mixed };
// One pass notes whether any selected, editable shape has the trait and whether any lacks it; a
// shape without a parent counts as lacking it. None therefore covers an empty selection as well as
// one without a match.
TextFieldMix SelectedOfKind(const CKeyFrame& kf, KindTrait trait) {
    bool of = false, other = false;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        const bool match = s->GetShapeParent() && s->GetShapeParent()->Is(trait);
        (match ? of : other) = true;
    }
    if (!of) return TextFieldMix::None;
    return other ? TextFieldMix::Mixed : TextFieldMix::All;
}
TextFieldMix SelectedTextFields(const CKeyFrame& kf) { return SelectedOfKind(kf, KindTrait::TextField); }

}  // namespace

// ---------------------------------------------------------------- shared drag steps

void EdgeDragTracker::OnButtonDown(unsigned, int x, int y) {
    const int hit = HitHandle(x, y);
    m_nHandle = hit;
    // A press beside the handles starts no drag, and the stored 0 makes later moves end in the
    // default case of OnMouseMove.
    if (!hit) {
        m_nCursor = FrameCursor();
        return;
    }
    m_nCursor = HandleCursor(hit);
    BeginDrag(x, y);
}

// Returns true when no drag runs and the move was used up on the cursor, so OnMouseMove stops
// there; false means that a drag runs and the move belongs to it.
bool EdgeDragTracker::Hovered(unsigned flags, int x, int y) {
    if (Dragging(flags)) return false;
    const int hit = HitHandle(x, y);
    m_nCursor = hit ? HandleCursor(hit) : FrameCursor();
    return true;
}

void EdgeDragTracker::StartOnBox(const RectI& box) {
    SetBox(box);
    m_fCentreX = static_cast<float>((box.left + box.right) / 2);
    m_fCentreY = static_cast<float>((box.top + box.bottom) / 2);
    m_fRelCentreX = m_fRelCentreY = 0.0f;
    m_Offsets = {};
    m_Factors = {};
    m_nHandle = 0;
    EndGesture();
}

void EdgeDragTracker::ClearDrag() {
    m_Offsets = {};
    m_Factors = {};
    EndGesture();
}

// ---------------------------------------------------------------- slant

void SlantTracker::Start(const RectI& box) {
    StartOnBox(box);
    m_C.Set(box);
    Layout();
}

// A slant slides each edge along itself: the top and bottom offsets are horizontal, the left and
// right ones vertical. Each corner thus takes one of each, and a handle sits at the midpoint of
// its edge's two moved corners.
void SlantTracker::Layout() {
    const EdgeOffsets& o = m_Offsets;
    m_Handles[0] = HandleSquare((m_C.TLx + m_C.TRx) / 2 + o.top, (m_C.TLy + m_C.TRy + o.left + o.right) / 2);
    m_Handles[1] = HandleSquare((m_C.BLx + m_C.BRx) / 2 + o.bottom, (m_C.BLy + m_C.BRy + o.left + o.right) / 2);
    m_Handles[2] = HandleSquare((m_C.TLx + m_C.BLx + o.top + o.bottom) / 2, (m_C.TLy + m_C.BLy) / 2 + o.left);
    m_Handles[3] = HandleSquare((m_C.TRx + m_C.BRx + o.top + o.bottom) / 2, (m_C.TRy + m_C.BRy) / 2 + o.right);
}

void SlantTracker::Draw(RasterCanvas& canvas) {
    const EdgeOffsets& o = m_Offsets;
    DrawClosedOutline(canvas, {OutlinePoint{m_C.TLx + o.top, m_C.TLy + o.left},
                               {m_C.TRx + o.top, m_C.TRy + o.right},
                               {m_C.BRx + o.bottom, m_C.BRy + o.right},
                               {m_C.BLx + o.bottom, m_C.BLy + o.left}});
    Layout();
    FillHandles(canvas, m_Handles);
}

int SlantTracker::HitHandle(int x, int y) const { return FirstHandleHit(m_Handles, x, y); }

void SlantTracker::OnMouseMove(unsigned flags, int x, int y) {
    if (!ShapesSelected() && !PointsSelected()) return;
    if (Hovered(flags, x, y)) return;
    switch (m_nHandle) {
        case 1:
            // Offsets count from the anchor, not from the previous move, so each Step gets the
            // drag's whole factors rather than an increment.
            m_Offsets.top = x - Anchor().x;
            break;
        case 2:
            m_Offsets.bottom = x - Anchor().x;
            break;
        case 3:
            m_Offsets.left = y - Anchor().y;
            break;
        case 4:
            m_Offsets.right = y - Anchor().y;
            break;
        default:
            return;
    }
    // The slant alone weighs its offsets by 1.2.
    m_Factors.fl = static_cast<float>(m_Offsets.left * 1.2 / AtLeastOne(m_C.BLy - m_C.TLy));
    // A right offset of 10 on an edge 60 high gives 10 * 1.2 / 60 = 0.2. Left and right divide by
    // the heights of their edges, top and bottom by the widths of theirs.
    m_Factors.fr = static_cast<float>(m_Offsets.right * 1.2 / AtLeastOne(m_C.BRy - m_C.TRy));
    m_Factors.ft = static_cast<float>(m_Offsets.top * 1.2 / AtLeastOne(m_C.TRx - m_C.TLx));
    m_Factors.fb = static_cast<float>(m_Offsets.bottom * 1.2 / AtLeastOne(m_C.BRx - m_C.BLx));
    Step(TransformKind::Slant, m_Factors, StageBox());
    LastPoint() = PointI{x, y};
    Layout();
}

void SlantTracker::OnButtonUp(unsigned, int x, int y) {
    if (!ReleaseStarts()) return;
    CarryToOtherFrames(TransformKind::Slant, m_Factors);
    EndDrag(x, y);
    m_nHandle = 0;
    // Adding the offsets to the corners before ClearDrag keeps the outline where the drag left it;
    // the next drag then starts from zero offsets on this slanted outline.
    m_C.TLx += m_Offsets.top;
    m_C.TRx += m_Offsets.top;
    m_C.BLx += m_Offsets.bottom;
    m_C.BRx += m_Offsets.bottom;
    m_C.TLy += m_Offsets.left;
    m_C.BLy += m_Offsets.left;
    m_C.TRy += m_Offsets.right;
    m_C.BRy += m_Offsets.right;
    ClearDrag();
    // The slant keeps the box it started on.
    Layout();
}

// ---------------------------------------------------------------- scale

void ScaleTracker::Start(const RectI& box) {
    StartOnBox(box);
    m_nLeft = box.left;
    m_nRight = box.right;
    m_nTop = box.top;
    m_nBottom = box.bottom;
    Layout();
}

void ScaleTracker::Layout() {
    const EdgeOffsets& o = m_Offsets;
    const int midX = (m_nLeft + m_nRight + o.left + o.right) / 2;
    const int midY = (m_nTop + m_nBottom + o.top + o.bottom) / 2;
    m_Handles[0] = HandleSquare(midX, m_nTop + o.top);
    m_Handles[1] = HandleSquare(midX, m_nBottom + o.bottom);
    m_Handles[2] = HandleSquare(m_nLeft + o.left, midY);
    m_Handles[3] = HandleSquare(m_nRight + o.right, midY);
    m_Handles[4] = HandleSquare(m_nRight + o.right, m_nTop + o.top, 6);
}

void ScaleTracker::Draw(RasterCanvas& canvas) {
    const EdgeOffsets& o = m_Offsets;
    const int l = m_nLeft + o.left, r = m_nRight + o.right, t = m_nTop + o.top, b = m_nBottom + o.bottom;
    DrawClosedOutline(canvas, {OutlinePoint{l, t}, {r, t}, {r, b}, {l, b}});
    Layout();
    FillHandles(canvas, m_Handles);
}

int ScaleTracker::HitHandle(int x, int y) const { return FirstHandleHit(m_Handles, x, y); }

int ScaleTracker::HandleCursor(int handle) const {
    if (handle == 5) return kCursorDiagonal;
    return handle <= 2 ? kCursorSizeNS : kCursorSizeWE;
}

void ScaleTracker::OnMouseMove(unsigned flags, int x, int y) {
    if (!ShapesSelected() && !PointsSelected()) return;
    if (Hovered(flags, x, y)) return;
    const RectI& s1 = m_Handles[0];
    const RectI& s2 = m_Handles[1];
    const RectI& s3 = m_Handles[2];
    const RectI& s4 = m_Handles[3];
    // Work goes on in a copy, so a move that returns early leaves the last accepted offsets and
    // outline in place.
    EdgeOffsets o = m_Offsets;
    const int w = m_nRight - m_nLeft, h = m_nBottom - m_nTop;
    // An edge stops at the opposite handle, and the outline keeps one pixel of width and height.
    switch (m_nHandle) {
        case 1:
            if (y > s2.top) return;
            // For a box from 100 to 140 the top offset stops at 140 - 100 - 1 = 39, which puts the
            // top edge at 139. The bottom offset likewise stops at -39.
            o.top = std::min(y - Anchor().y, m_nBottom + o.bottom - m_nTop - 1);
            break;
        case 2:
            if (y < s1.bottom) return;
            o.bottom = std::max(y - Anchor().y, m_nTop + o.top - m_nBottom + 1);
            break;
        case 3:
            if (x > s4.left) return;
            o.left = std::min(x - Anchor().x, m_nRight + o.right - m_nLeft - 1);
            break;
        case 4:
            if (x < s3.right) return;
            o.right = std::max(x - Anchor().x, m_nLeft + o.left - m_nRight + 1);
            break;
        case 5: {
            // The corner scales about the centre with the box's aspect, in the upper-right quarter.
            if (y > (s2.top + s1.bottom) / 2 - 2 || x < (s3.right + s4.left) / 2 + 2) return;
            const int bw = std::max(m_nBoxRight - m_nBoxLeft, 1), bh = m_nBoxBottom - m_nBoxTop;
            o.right = x - Anchor().x;
            o.left = -o.right;
            // The horizontal pointer distance alone sets the size; y is just checked against the
            // limit above. On a 200 by 100 box, moving 20 to the left gives right = -20, left =
            // 20, top = int(10.5) = 10 and bottom = -10, which leaves 160 by 80.
            o.top = static_cast<int>(static_cast<double>(o.left) * bh / bw + 0.5);
            o.bottom = -o.top;
            if (w + o.right - o.left < 1 || h + o.bottom - o.top < 1) return;
            break;
        }
        default:
            return;
    }
    m_Offsets = o;
    // w and h are the outline's size without this drag's offsets, so the factors stay relative to
    // one fixed size throughout the drag.
    SetEdgeFactors(m_Factors, o, AtLeastOne(w), AtLeastOne(h));
    Step(Kind(), m_Factors, StageBox());
    if (Kind() == TransformKind::Scale) {
        // A scaled text field shows its scale and rotation terms in the read-out.
        if (const CKeyFrame* kf = KeyFrame()) UpdateTextFieldReadout(*kf, m_Owner);
        m_Owner.Readouts().FormatPositionReadout(x, y);
    }
    LastPoint() = PointI{x, y};
    Layout();
}

void ScaleTracker::OnButtonUp(unsigned, int x, int y) {
    if (!ReleaseStarts()) return;
    const CKeyFrame* kf = KeyFrame();
    // Text fields and components get their own handling for TransformKind::Scale; for another kind
    // mix is None and components is false, so the release takes the general CarryToOtherFrames
    // path.
    const TextFieldMix mix = (Kind() == TransformKind::Scale && kf) ? SelectedTextFields(*kf) : TextFieldMix::None;
    const bool components = Kind() == TransformKind::Scale && kf && !PointsSelected() &&
                            SelectedOfKind(*kf, KindTrait::Component) == TextFieldMix::All;
    // A selection made up wholly of components is tried first; without a movie or document the
    // later branches are tested instead. A mix of text fields and other shapes matches no branch
    // unless it counts as components, so nothing is carried to other frames.
    if (components && Movie() && m_Owner.Document()) {
        FrameRangeState range = TrackerRangeState(m_Owner);
        ApplyStretchToEveryFrameForComponents(*Movie(), *m_Owner.Document(), range, m_Factors, StageBox());
    } else if (mix == TextFieldMix::None) {
        CarryToOtherFrames(Kind(), m_Factors);
    } else if (mix == TextFieldMix::All && Movie() && m_Owner.Document()) {
        FrameRangeState range = TrackerRangeState(m_Owner);
        ArrangeView view;
        view.zoom = Zoom();
        view.origin = TrackerStageOrigin(m_Owner);
        ApplyToOtherFramesForTextFields(*Movie(), *m_Owner.Document(), range, view, m_Factors, FrameView());
        // range is a local copy, so its flag has to be written back to the owner to last beyond
        // this release.
        m_Owner.m_bAskOtherFrames = range.askOtherFrames;
    }
    EndDrag(x, y);
    m_nHandle = 0;
    m_nTop += m_Offsets.top;
    m_nBottom += m_Offsets.bottom;
    m_nLeft += m_Offsets.left;
    m_nRight += m_Offsets.right;
    ClearDrag();
    // SetBox gets a new box from FreshBox, but the outline edges keep the sums made above. The
    // corner handle takes its aspect from the m_nBox values and its limits from the outline.
    SetBox(FreshBox(Kind() == TransformKind::Scale && PointsSelected()));
    Layout();
    Redraw();
}

// ---------------------------------------------------------------- squish

int SquishSpread(double area, int v, int n) {
    // Gives the offset of the near edge that keeps the area; the caller moves the far edge by the
    // opposite amount. For a 200 by 100 box, area 20000, with the height cut to v = 80, other is
    // 250 and the result is -int(25.5) = -25, so both sides go out by 25 and 250 * 80 is 20000
    // again.
    const double other = area / std::max(v, 1);
    return -static_cast<int>((other - n) * 0.5 + 0.5);
}

void SquishTracker::Start(const RectI& box) {
    StartOnBox(box);
    m_C.Set(box);
    // The release leaves this area as it is, so repeated squishes keep aiming at the area of the
    // starting box and rounding does not build up in it.
    m_dArea = static_cast<double>((box.right - box.left) * (box.bottom - box.top));
    Layout();
}

void SquishTracker::Layout() {
    const EdgeOffsets& o = m_Offsets;
    m_Handles[0] = HandleSquare((m_C.TLx + m_C.TRx + o.left + o.right) / 2, (m_C.TLy + m_C.TRy) / 2 + o.top);
    m_Handles[1] = HandleSquare((m_C.BLx + m_C.BRx + o.left + o.right) / 2, (m_C.BLy + m_C.BRy) / 2 + o.bottom);
    m_Handles[2] = HandleSquare((m_C.TLx + m_C.BLx) / 2 + o.left, (m_C.TLy + m_C.BLy + o.top + o.bottom) / 2);
    m_Handles[3] = HandleSquare((m_C.TRx + m_C.BRx) / 2 + o.right, (m_C.TRy + m_C.BRy + o.top + o.bottom) / 2);
}

void SquishTracker::Draw(RasterCanvas& canvas) {
    const EdgeOffsets& o = m_Offsets;
    DrawClosedOutline(canvas, {OutlinePoint{m_C.TLx + o.left, m_C.TLy + o.top},
                               {m_C.TRx + o.right, m_C.TRy + o.top},
                               {m_C.BRx + o.right, m_C.BRy + o.bottom},
                               {m_C.BLx + o.left, m_C.BLy + o.bottom}});
    Layout();
    FillHandles(canvas, m_Handles);
}

int SquishTracker::HitHandle(int x, int y) const { return FirstHandleHit(m_Handles, x, y); }

void SquishTracker::OnMouseMove(unsigned flags, int x, int y) {
    if (!ShapesSelected() && !PointsSelected()) return;
    if (Hovered(flags, x, y)) return;
    const int W = std::max(m_nBoxRight - m_nBoxLeft, 1), H = std::max(m_nBoxBottom - m_nBoxTop, 1);
    EdgeOffsets o = m_Offsets;
    // The moved extent is held at one pixel at least, so the area rule always has a value.
    switch (m_nHandle) {
        case 1:
            if (y > m_Handles[1].top) return;
            o.top = std::min(y - Anchor().y, H - 1);
            // The bottom offset is still zero from ClearDrag while the top handle is dragged, so H
            // - o.top is the full new height. The width then follows from it, with the change
            // split evenly over left and right.
            o.left = SquishSpread(m_dArea, H - o.top, W);
            o.right = -o.left;
            break;
        case 2:
            if (y < m_Handles[0].bottom) return;
            o.bottom = std::max(y - Anchor().y, 1 - H);
            o.left = SquishSpread(m_dArea, H + o.bottom, W);
            o.right = -o.left;
            break;
        case 3:
            if (x > m_Handles[3].left) return;
            o.left = std::min(x - Anchor().x, W - 1);
            o.top = SquishSpread(m_dArea, W - o.left, H);
            o.bottom = -o.top;
            break;
        case 4:
            if (x < m_Handles[2].right) return;
            o.right = std::max(x - Anchor().x, 1 - W);
            o.top = SquishSpread(m_dArea, W + o.right, H);
            o.bottom = -o.top;
            break;
        default:
            return;
    }
    m_Offsets = o;
    SetEdgeFactors(m_Factors, o, static_cast<float>(W), static_cast<float>(H));
    Step(TransformKind::Squish, m_Factors, StageBox());
    LastPoint() = PointI{x, y};
    Layout();
}

void SquishTracker::OnButtonUp(unsigned, int x, int y) {
    if (!ReleaseStarts()) return;
    CarryToOtherFrames(TransformKind::Squish, m_Factors);
    EndDrag(x, y);
    m_nHandle = 0;
    m_C.TLx += m_Offsets.left;
    m_C.BLx += m_Offsets.left;
    m_C.TRx += m_Offsets.right;
    m_C.BRx += m_Offsets.right;
    m_C.TLy += m_Offsets.top;
    m_C.TRy += m_Offsets.top;
    m_C.BLy += m_Offsets.bottom;
    m_C.BRy += m_Offsets.bottom;
    ClearDrag();
    SetBox(FreshBox(PointsSelected()));
    Layout();
    Redraw();
}

// ---------------------------------------------------------------- perspective

void PerspectiveTracker::Start(const RectI& box) {
    StartOnBox(box);
    m_nLeft = box.left;
    m_nRight = box.right;
    m_nTop = box.top;
    m_nBottom = box.bottom;
    m_nCentreDx = m_nCentreDy = 0;
    // Must come after StartOnBox, which puts the centre in the middle of the box and would
    // overwrite a remembered one.
    TakeRememberedCentre();
    Layout();
}

void PerspectiveTracker::Layout() {
    // e and f say how far each side moves inward, whichever of the two opposite handles is
    // dragged: left = 10 or right = -10 both give e = 10. The middles need no offsets, because
    // opposite edges move symmetrically.
    const int e = m_Offsets.left - m_Offsets.right, f = m_Offsets.top - m_Offsets.bottom;
    const int midX = (m_nLeft + m_nRight) / 2, midY = (m_nTop + m_nBottom) / 2;
    m_Handles[0] = HandleSquare(midX, m_nTop + f);
    m_Handles[1] = HandleSquare(midX, m_nBottom - f);
    m_Handles[2] = HandleSquare(m_nLeft + e, midY);
    m_Handles[3] = HandleSquare(m_nRight - e, midY);
    m_Handles[4] = HandleSquare(static_cast<int>(m_fCentreX + static_cast<float>(m_nCentreDx)),
                                static_cast<int>(m_fCentreY + static_cast<float>(m_nCentreDy)));
}

void PerspectiveTracker::Draw(RasterCanvas& canvas) {
    const int e = m_Offsets.left - m_Offsets.right, f = m_Offsets.top - m_Offsets.bottom;
    DrawClosedOutline(canvas, {OutlinePoint{m_nLeft + e, m_nTop + f},
                               {m_nRight - e, m_nTop + f},
                               {m_nRight - e, m_nBottom - f},
                               {m_nLeft + e, m_nBottom - f}});
    Layout();
    FillHandles(canvas, m_Handles, 4);
    // The centre: a small square with four ticks, dashed like the outline.
    const int cx = static_cast<int>(m_fCentreX + static_cast<float>(m_nCentreDx));
    const int cy = static_cast<int>(m_fCentreY + static_cast<float>(m_nCentreDy));
    DrawClosedOutline(canvas, {OutlinePoint{cx - 2, cy - 2}, {cx + 2, cy - 2}, {cx + 2, cy + 2}, {cx - 2, cy + 2}});
    for (const auto& [x0, y0, x1, y1] : {std::array<int, 4>{cx - 5, cy, cx - 2, cy},
                                         {cx + 5, cy, cx + 2, cy},
                                         {cx, cy - 5, cx, cy - 2},
                                         {cx, cy + 5, cx, cy + 2}}) {
        canvas.MoveTo(x0, y0);
        canvas.LineTo(x1, y1);
    }
}

int PerspectiveTracker::HitHandle(int x, int y) const { return FirstHandleHit(m_Handles, x, y); }

int PerspectiveTracker::HandleCursor(int handle) const {
    if (handle == 5) return kCursorSizeAll;
    return handle <= 2 ? kCursorSizeNS : kCursorSizeWE;
}

void PerspectiveTracker::OnMouseMove(unsigned flags, int x, int y) {
    if (!ShapesSelected() && !PointsSelected()) return;
    if (Hovered(flags, x, y)) return;
    const int W = m_nRight - m_nLeft, H = m_nBottom - m_nTop;
    // Opposite edges move together: each keeps the outline one pixel wide (high) at least.
    const int maxE = std::max(W - 1, 0) / 2, maxF = std::max(H - 1, 0) / 2;
    // With W = 101 maxE is 50, so the sides can come in until 101 - 2 * 50 = 1 pixel is left; with
    // W = 100 it is 49 and 2 pixels are left.
    EdgeOffsets o = m_Offsets;
    switch (m_nHandle) {
        case 1:
            if (y > m_Handles[1].top) return;
            o.top = std::min(y - Anchor().y, o.bottom + maxF);
            break;
        case 2:
            if (y < m_Handles[0].bottom) return;
            o.bottom = std::max(y - Anchor().y, o.top - maxF);
            break;
        case 3:
            if (x > m_Handles[3].left) return;
            o.left = std::min(x - Anchor().x, o.right + maxE);
            break;
        case 4:
            if (x < m_Handles[2].right) return;
            o.right = std::max(x - Anchor().x, o.left - maxE);
            break;
        case 5:
            // Dragging the centre leaves the edge offsets at zero, so the edge factors of this
            // Step are zero too; the shift is added to the centre on release.
            m_nCentreDx = x - Anchor().x;
            m_nCentreDy = y - Anchor().y;
            break;
        default:
            return;
    }
    m_Offsets = o;
    const float w = AtLeastOne(W), h = AtLeastOne(H);
    // Scale 2 accounts for both edges moving: a left offset of 10 on a width of 200 gives 2 * 10 /
    // 200 = 0.1, the share of the width that the outline loses.
    SetEdgeFactors(m_Factors, o, w, h, 2.0f);
    // The centre is passed as a fraction of the outline's size before the drag: a centre at 200 on
    // an outline that starts at 100 and is 200 wide gives 0.5. A centre dragged off the outline
    // gives a value below 0 or above 1.
    m_Factors.rx = m_fRelCentreX = (m_fCentreX - static_cast<float>(m_nLeft)) / w;
    m_Factors.ry = m_fRelCentreY = (m_fCentreY - static_cast<float>(m_nTop)) / h;
    Step(TransformKind::Perspective, m_Factors, StageBox());
    LastPoint() = PointI{x, y};
    Layout();
}

void PerspectiveTracker::OnButtonUp(unsigned, int x, int y) {
    if (!ReleaseStarts()) return;
    // Tested before m_nHandle is cleared below: a drag of the centre alone has no edge change to
    // carry.
    if (m_nHandle != 5) CarryToOtherFrames(TransformKind::Perspective, m_Factors);
    EndDrag(x, y);
    m_nHandle = 0;
    m_fCentreX += static_cast<float>(m_nCentreDx);
    m_fCentreY += static_cast<float>(m_nCentreDy);
    const int e = m_Offsets.left - m_Offsets.right, f = m_Offsets.top - m_Offsets.bottom;
    m_nLeft += e;
    m_nTop += f;
    m_nRight -= e;
    m_nBottom -= f;
    // The shift is already in the centre, so leaving it set would make Layout and Draw add it a
    // second time.
    m_nCentreDx = m_nCentreDy = 0;
    m_fRelCentreX = m_fRelCentreY = 0.0f;
    ClearDrag();
    SetBox(FreshBox(PointsSelected()));
    Layout();
    Redraw();
}

}  // namespace glim::editor
