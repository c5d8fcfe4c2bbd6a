/*
 * Turns a mouse drag into a rotation of the selection or its fill about a movable centre, or into
 * a shift of an image fill, which the arrow keys can also drive. Start lays out the box and the
 * centre, a press chooses between turning and moving the centre, and moves hand Step the total
 * since the press, not an increment. The release carries the result to the other key frames where
 * the mode calls for it, then resets for the next drag. Box, centre and pointer stay in view
 * pixels; the centre passed on with a turn is a fraction of the box.
 */
#include "editor/tools/trackers/rotate_trackers.h"

#include <cmath>
#include <cstdio>

#include "document/fun_doc.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/status_readouts.h"
#include "editor/state/window_preview.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "render/canvas/raster_canvas.h"

namespace glim::editor {

namespace {

constexpr double kRightAngle = 1.57079632675;
constexpr double kHalfTurn = 3.1415926535;
// A jump this large between two moves is the arctangent's half turn where the pointer crosses
// the vertical through the centre.
constexpr double kHalfTurnJump = 0.62832;

// Outlines a square reaching 2 pixels from the centre, with four ticks running in to its sides
// from 5 pixels out. Draw calls it twice, and the white copy one pixel down and right keeps the
// black one visible on dark artwork.
void DrawCentreMarker(RasterCanvas& canvas, int x, int y, ColorRef colour) {
    canvas.SetLineWidth(1);
    canvas.SetColor(colour);
    canvas.SetLineStyle(0);
    canvas.MoveTo(x - 2, y - 2);
    canvas.LineTo(x + 2, y - 2);
    canvas.LineTo(x + 2, y + 2);
    canvas.LineTo(x - 2, y + 2);
    canvas.LineTo(x - 2, y - 2);
    canvas.MoveTo(x - 5, y);
    canvas.LineTo(x - 2, y);
    canvas.MoveTo(x + 5, y);
    canvas.LineTo(x + 2, y);
    canvas.MoveTo(x, y - 5);
    canvas.LineTo(x, y - 2);
    canvas.MoveTo(x, y + 5);
    canvas.LineTo(x, y + 2);
}

constexpr unsigned kArrowLeft = 37;
constexpr unsigned kArrowUp = 38;
constexpr unsigned kArrowRight = 39;
constexpr unsigned kArrowDown = 40;

}  // namespace

// Opposite directions give the same value, since only the quotient counts: (1, 1) and (-1, -1) are
// both 45 degrees. The half-turn flags in OnMouseMove tell them apart. The test for zero also
// keeps the division below defined.
double PointerAngle(double dx, double up, double previous) {
    if (dx == 0.0) {
        if (up > 0.0) return kRightAngle;
        if (up < 0.0) return -kRightAngle;
        return previous;
    }
    return std::atan(up / dx);
}

// ---------------------------------------------------------------- rotate

void RotateTracker::PlaceCentre(const RectI& box) {
    // The halving is done on integers, so an odd sum loses its half: edges 10 and 21 give 15.
    m_fCentreX = static_cast<float>((box.left + box.right) / 2);
    m_fCentreY = static_cast<float>((box.top + box.bottom) / 2);
}

// Reads the fractions stored by SetRelativeCentre, which must therefore be called before Start. A
// left edge of 100, a width of 200 and a fraction of 0.25 put the centre at 150.
void GradientRotateTracker::PlaceCentre(const RectI& box) {
    m_fCentreX = static_cast<float>(box.left) + static_cast<float>(box.right - box.left) * m_fGradientX;
    m_fCentreY = static_cast<float>(box.top) + static_cast<float>(box.bottom - box.top) * m_fGradientY;
}

void RotateTracker::BeginRotation(const RectI& box) {
    EndGesture();
    m_dCurrent = m_dStart = m_dPrevious = 0.0;
    m_dCos = 1.0;
    m_dSin = 0.0;
    m_nHalfTurnA = m_nHalfTurnB = 0;
    SetBox(box);
    PlaceCentre(box);
    m_nCentreDx = m_nCentreDy = 0;
    m_fRelCentreX = m_fRelCentreY = 0.0f;
    m_nMode = 0;
    // Comes last, so that neither PlaceCentre nor the resets above can overwrite what it sets.
    TakeRememberedCentre();
}

void RotateTracker::Start(const RectI& box) { BeginRotation(box); }

// Start places a centre of its own, so the given one is written after it. With zoom 2 and the
// stage origin at 30, x = 50 becomes view pixel 130.
void RotateTracker::StartAtCentre(const RectI& box, float x, float y) {
    Start(box);
    const PointI o = TrackerStageOrigin(m_Owner);
    m_fCentreX = x * Zoom() + static_cast<float>(o.x);
    m_fCentreY = y * Zoom() + static_cast<float>(o.y);
}

namespace {
// The square reaches 4 pixels each way from the black marker, which Draw puts at (a - 1, b - 1).
// Draw works out the same rectangle itself, so the two must change together.
RectI CentreSquareAt(float cx, float cy, int dx, int dy) {
    const int a = static_cast<int>(cx + static_cast<float>(dx) + 1.0f);
    const int b = static_cast<int>(cy + static_cast<float>(dy) + 1.0f);
    return RectI{a - 5, b - 5, a + 3, b + 3};
}
}  // namespace

void RotateTracker::Draw(RasterCanvas& canvas) {
    const int a = static_cast<int>(m_fCentreX + static_cast<float>(m_nCentreDx) + 1.0f);
    const int b = static_cast<int>(m_fCentreY + static_cast<float>(m_nCentreDy) + 1.0f);
    DrawCentreMarker(canvas, a, b, 0xFFFFFF);
    m_CentreSquare = RectI{a - 5, b - 5, a + 3, b + 3};
    DrawCentreMarker(canvas, a - 1, b - 1, 0x000000);
}

TransformParams RotateTracker::Params(float rx, float ry) const {
    TransformParams p;
    p.sine = m_dSin;
    p.cosine = m_dCos;
    p.rx = rx;
    p.ry = ry;
    return p;
}

void RotateTracker::OnButtonDown(unsigned, int x, int y) {
    // Worked out afresh, so the hit test does not depend on Draw having run since the centre last
    // moved.
    m_CentreSquare = CentreSquareAt(m_fCentreX, m_fCentreY, m_nCentreDx, m_nCentreDy);
    if (HandleContains(m_CentreSquare, x, y)) {
        m_nMode = 2;
        m_nCursor = kCursorSizeAll;
    } else {
        m_nMode = 1;
        m_nCursor = kCursorRotate;
        // Start and previous take the same angle, so the first move is compared with the press and
        // not with an older drag. The y difference is negated because view y grows downward.
        m_dStart = m_dPrevious = PointerAngle(x - m_fCentreX, -(y - m_fCentreY), m_dPrevious);
        m_nHalfTurnA = m_nHalfTurnB = 0;
    }
    BeginDrag(x, y);
}

void RotateTracker::OnMouseMove(unsigned flags, int x, int y) {
    if (!Acts()) return;
    if (!Dragging(flags)) {
        m_CentreSquare = CentreSquareAt(m_fCentreX, m_fCentreY, m_nCentreDx, m_nCentreDy);
        m_nCursor = HandleContains(m_CentreSquare, x, y) ? kCursorSizeAll : kCursorRotate;
        return;
    }
    // At least 1, so that a flat box cannot cause a division by zero when the centre becomes a
    // fraction.
    const float w = static_cast<float>(std::max(m_nBoxRight - m_nBoxLeft, 1));
    const float h = static_cast<float>(std::max(m_nBoxBottom - m_nBoxTop, 1));
    if (m_nMode == 1) {
        m_dCurrent = PointerAngle(x - m_fCentreX, -(y - m_fCentreY), m_dPrevious);
        // Both flags flip at each crossing. One adds a half turn to the sine's angle and the other
        // takes one from the cosine's; either way the sign is reversed, so the pair still
        // describes a single rotation.
        if (std::abs(m_dPrevious - m_dCurrent) > kHalfTurnJump) {
            m_nHalfTurnA = m_nHalfTurnA ? 0 : 1;
            m_nHalfTurnB = m_nHalfTurnB ? 0 : -1;
        }
        m_dCos = std::cos(m_dCurrent - m_dStart + m_nHalfTurnB * kHalfTurn);
        m_dSin = std::sin(m_dCurrent - m_dStart + m_nHalfTurnA * kHalfTurn);
        // Clockwise counts as positive. A drag from 80 degrees over the top to an arctangent of
        // -80 gives -(-80 - 80 - 180) = 340, which wraps to -20: 20 degrees counterclockwise. The
        // shown range is -180 to 179.
        int degrees = -static_cast<int>((m_dCurrent - m_dStart + m_nHalfTurnB * kHalfTurn) * 180.0 / kHalfTurn);
        if (degrees > 179) degrees -= 360;
        char number[16];
        std::snprintf(number, sizeof number, "%d", degrees);
        m_strRotation = std::string("Rotation:") + " " + number + " " + "degrees";
        if (!m_Owner.Preview().IsPlaying() && m_Owner.windowShell)
            m_Owner.windowShell->ShowStatusText("  " + m_strRotation);
        m_dPrevious = m_dCurrent;
        // 0 is the left or top edge and 1 the right or bottom; a centre outside the box gives
        // values beyond these.
        m_fRelCentreX = (m_fCentreX - static_cast<float>(m_nBoxLeft)) / w;
        m_fRelCentreY = (m_fCentreY - static_cast<float>(m_nBoxTop)) / h;
        Step(Kind(), Params(m_fRelCentreX, m_fRelCentreY), StageBox());
    } else if (m_nMode == 2) {
        // The offset stays apart from m_fCentreX until the release, so each move is measured from
        // the press point.
        m_nCentreDx = x - Anchor().x;
        m_nCentreDy = y - Anchor().y;
        m_Owner.Readouts().FormatPositionReadout(x, y);
        // Sine and cosine are 0 and 1 here, as the last start or release left them, so the fill
        // trackers apply a new centre without a turn. For a plain rotation only the marker moves.
        if (CentreMoveApplies()) {
            m_fRelCentreX = (m_fCentreX + static_cast<float>(m_nCentreDx) - static_cast<float>(m_nBoxLeft)) / w;
            m_fRelCentreY = (m_fCentreY + static_cast<float>(m_nCentreDy) - static_cast<float>(m_nBoxTop)) / h;
            Step(Kind(), Params(m_fRelCentreX, m_fRelCentreY), StageBox());
        } else {
            Redraw();
        }
    } else {
        return;
    }
    LastPoint() = PointI{x, y};
}

void RotateTracker::OnButtonUp(unsigned, int x, int y) {
    if (!ReleaseStarts()) return;
    // Must precede the resets below, because Params reads the sine and cosine that they clear.
    if (m_nMode == 1 || (m_nMode == 2 && CarriesCentreMove()))
        CarryToOtherFrames(Kind(), Params(m_fRelCentreX, m_fRelCentreY));
    m_Owner.m_bMouseButtonDown = false;
    m_fCentreX += static_cast<float>(m_nCentreDx);
    m_fCentreY += static_cast<float>(m_nCentreDy);
    // Only a plain rotation stores its pivot in the key frame, converted back to stage units: view
    // pixel 130 with origin 30 and zoom 2 is 50.
    if (Kind() == TransformKind::Rotate) {
        if (CKeyFrame* kf = KeyFrame()) {
            const PointI o = TrackerStageOrigin(m_Owner);
            kf->SetShapesPivot(
                {(m_fCentreX - static_cast<float>(o.x)) / Zoom(), (m_fCentreY - static_cast<float>(o.y)) / Zoom()});
        }
    }
    Anchor() = LastPoint() = PointI{x, y};
    m_nCursor = FrameCursor();
    SetBox(FreshBox(Kind() == TransformKind::Rotate && PointsSelected()));
    m_nCentreDx = m_nCentreDy = 0;
    m_dStart = m_dCurrent = 0.0;
    // Without this, the next centre drag of a fill tracker would send the finished turn again.
    m_dSin = 0.0;
    m_dCos = 1.0;
    EndGesture();
    Redraw();
}

// ---------------------------------------------------------------- image shift

void ImageShiftTracker::Start(const RectI& box) {
    EndGesture();
    SetBox(box);
    m_nDx = m_nDy = 0;
}

// View pixels become stage units: a drag of 30 pixels at zoom 2 shifts the fill by 15.
TransformParams ImageShiftTracker::Params() const {
    TransformParams p;
    p.dx = static_cast<float>(m_nDx) / Zoom();
    p.dy = static_cast<float>(m_nDy) / Zoom();
    return p;
}

void ImageShiftTracker::OnButtonDown(unsigned, int x, int y) {
    m_nCursor = kCursorSizeAll;
    BeginDrag(x, y);
}

void ImageShiftTracker::OnMouseMove(unsigned flags, int x, int y) {
    if (!ShapesSelected()) return;
    if (!Dragging(flags)) {
        m_nCursor = kCursorSizeAll;
        return;
    }
    m_nDx = x - Anchor().x;
    m_nDy = y - Anchor().y;
    m_Owner.Readouts().FormatPositionReadout(x, y);
    Step(TransformKind::ImageShift, Params(), StageBox());
    LastPoint() = PointI{x, y};
}

void ImageShiftTracker::OnButtonUp(unsigned, int x, int y) {
    if (!ReleaseStarts()) return;
    CarryToOtherFrames(TransformKind::ImageShift, Params());
    EndDrag(x, y);
    EndGesture();
    Redraw();
}

void ImageShiftTracker::OnKeyDown(unsigned key, unsigned, unsigned) {
    // Presses are ignored during a drag, since both keep their state in Anchor().
    if (!ShapesSelected() || MouseDown()) return;
    PointI step{};
    switch (key) {
        case kArrowLeft:
            step.x = -1;
            break;
        case kArrowUp:
            step.y = -1;
            break;
        case kArrowRight:
            step.x = 1;
            break;
        case kArrowDown:
            step.y = 1;
            break;
        default:
            return;
    }
    CFunMovie* movie = Movie();
    CFunDoc* doc = m_Owner.Document();
    CKeyFrame* current = KeyFrame();
    if (!movie || !doc || !current) return;
    // The anchor point is the running total of one gesture's presses.
    const bool first = !m_Owner.m_bMoveStatePushed;
    // A drag leaves its own point in Anchor(), so the first press of a gesture has to clear it
    // before counting.
    if (first) Anchor() = PointI{0, 0};
    Anchor().x += step.x;
    Anchor().y += step.y;

    const int scope = m_Owner.GetSelectionScope();
    const std::string name = TransformUndoName(TransformKind::ImageShift);
    const int id = doc->NextObjectId();
    bool pushed = false;
    if (!current->HasPreviousState()) {
        current->PushState(scope != 0 ? 1 : 0, name, scope != 0 ? id : 0, *doc);
        current->SumShapeValues(name);
        pushed = true;
    }
    if (scope != 0) {
        for (int i = 0; i < movie->GetKeyFrameCount(); ++i) {
            CKeyFrame* kf = movie->GetKeyFrame(i);
            if (!kf) continue;
            if (kf == current)
                kf->SetCurrentStateValue(id);
            else if (pushed || !kf->HasPreviousState())
                kf->PushState(1, name, id, *doc);
        }
    }
    // The total is sent, not the single step: three presses to the right at zoom 2 give pixelDx 3,
    // applied as 1.5 stage units.
    TransformParams p;
    p.pixelDx = Anchor().x;
    p.pixelDy = Anchor().y;
    p.zoom = Zoom();
    if (first) {
        // The first press pushes the gesture's state here and in the other frames of the scope.
        Step(TransformKind::ImageShiftMove, p, StageBox());
        CarryToOtherFrames(TransformKind::ImageShiftMove, p);
    } else {
        // Later presses rebuild every frame from the state the gesture saved.
        const TransformFrameView view = FrameView();
        for (int i = 0; i < movie->GetKeyFrameCount(); ++i) {
            CKeyFrame* kf = movie->GetKeyFrame(i);
            if (kf && (kf == current || m_Owner.GetSelectionScope() != 0))
                ApplyTransformToKeyFrame(*kf, TransformKind::ImageShiftMove, StageBox(), p, view);
        }
        Redraw();
    }
}

}  // namespace glim::editor
