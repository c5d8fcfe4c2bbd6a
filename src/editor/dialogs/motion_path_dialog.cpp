/*
 * Lets one shape's motion path be changed from a list and previews the result. A choice replaces
 * the shape's path at once, so the shape itself holds the live state while m_pBackup holds what
 * OnCancel puts back. Changes restart a timer instead of drawing; when it fires, OnTimer calls
 * DrawPreview, which takes the scale, the stage box and the path's ends from Layout. OnInitDialog
 * has to run first, because it finds the key frame states and fills the entries that drawing
 * checks; OnOK or OnCancel then ends the session.
 */
#include "editor/dialogs/motion_path_dialog.h"

#include <algorithm>

#include "base/host/host.h"
#include "base/memory/byte_buffer.h"
#include "document/fun_doc.h"
#include "editor/dialogs/preloader_dialog.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/stage_placement.h"
#include "model/shape/bounds_mapping.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/tween/motion_path.h"
#include "render/frame/frame_draw.h"
#include "render/frame/preview_draw.h"

namespace glim::editor {

namespace {

// Sprites, buttons, video clips and components are placed by their registration point.
bool IsMotionPathInstance(const ShapeByFrame& s) { return s.Is(KindTrait::SpriteLike) && !s.Is(KindTrait::Glyph); }

// A box from (10, 0) to (21, 8) gives (10, 0) for an instance and (15, 4) otherwise, as the
// integer division drops the half pixel.
PointI MotionPathAnchor(const RectI& box, bool instance) {
    if (instance) return {box.left, box.top};
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

// Null means that the id names no path kind; OnKindCommand relies on this to leave the shape
// untouched.
std::unique_ptr<CMotionPath> NewMotionPathOfCommand(int commandId) {
    switch (commandId) {
        case ID_MOTION_PATH_NONE:
            return std::make_unique<CNoMotionPath>();
        case CMotionPath::kLinear:
            return std::make_unique<CLinearMotionPath>();
        case CMotionPath::kQuadratic:
            return std::make_unique<CQuadraticMotionPath>();
        case CMotionPath::kCubic:
            return std::make_unique<CCubicMotionPath>();
        default:
            return nullptr;
    }
}

}  // namespace

// A 240 x 240 area and a 400 x 300 movie give 240 / 480 = 0.5 across and 240 / 360 = 0.67 down, so
// the scale is 0.5. A movie side of 0 counts as 1 to keep the division defined.
float MotionPathPreviewScale(int width, int height, unsigned movieWidth, unsigned movieHeight) {
    const double sx = width / (std::max(movieWidth, 1u) * 1.2);
    const double sy = height / (std::max(movieHeight, 1u) * 1.2);
    const float s = static_cast<float>(std::min(sx, sy));
    return (s <= 0.0f || s > 1.0f) ? 1.0f : s;
}

CMotionPathDlg::CMotionPathDlg(CShapeParent& shape, CFunDoc& doc) : m_Shape(shape), m_Doc(doc) {}

CMotionPathDlg::~CMotionPathDlg() {
    // The timer's callback captures this object, so it must not outlive it.
    KillTimer();
    // A dialog that ends without OK or Cancel must not leave "None" standing in for no path.
    if (m_bOpen) OnCancel();
}

void CMotionPathDlg::OnInitDialog() {
    if (const CFunMovie* movie = m_Doc.GetCurrentMovie()) {
        m_Shape.FindKeyFrameRange(*movie, m_nFirstKeyFrame, m_nLastKeyFrame);
        // With a negative first index both state pointers stay null, and Layout and DrawPreview
        // then leave out the path's ends.
        if (m_nFirstKeyFrame >= 0) {
            m_pFirstState = movie->GetKeyFrame(m_nFirstKeyFrame)->FindShapeOfParent(&m_Shape);
            m_pLastState = movie->GetKeyFrame(m_nLastKeyFrame)->FindShapeOfParent(&m_Shape);
        }
    }
    int kind = CMotionPath::kNone;
    if (const CMotionPath* path = m_Shape.GetMotionPath()) {
        kind = path->GetKind();
        // A clone is needed because the first kind command replaces the shape's own path. For a
        // shape without a path the backup stays null, and OnCancel hands that null back.
        m_pBackup = path->Clone();
    } else {
        m_Shape.SetMotionPath(std::make_unique<CNoMotionPath>());
    }
    m_bOpen = true;
    m_bRestored = false;
    m_Entries = {{"None", ID_MOTION_PATH_NONE}, {"Linear", CMotionPath::kLinear}};
    // The list offers no quadratic or cubic entry: a shape of those kinds shows nothing chosen.
    if (kind == CMotionPath::kNone) m_nCurrent = 0;
    if (kind == CMotionPath::kLinear) m_nCurrent = 1;
    StartTimer();
}

void CMotionPathDlg::SelectEntry(int index) {
    if (index < 0 || index >= static_cast<int>(m_Entries.size())) return;
    m_nPrevious = m_nCurrent;
    m_nCurrent = index;
    OnKindCommand(m_Entries[static_cast<std::size_t>(index)].command);
}

bool CMotionPathDlg::OnKindCommand(int commandId) {
    // Even choosing the present kind again puts a freshly made path in the shape.
    std::unique_ptr<CMotionPath> path = NewMotionPathOfCommand(commandId);
    if (!path) return false;
    m_Shape.SetMotionPath(std::move(path));
    StartTimer();
    if (window) window->UpdateControls();
    return true;
}

void CMotionPathDlg::SelectView(int view) {
    // Any value other than kMotionPathViewLast selects the first frame.
    m_nView = view == kMotionPathViewLast ? kMotionPathViewLast : kMotionPathViewFirst;
    StartTimer();
}

void CMotionPathDlg::OnSize(int width, int height) {
    m_nPreviewWidth = std::max(width, 0);
    m_nPreviewHeight = std::max(height, 0);
    // The first two sizes come while the window is being made.
    if (++m_nSizeMessages > 2) StartTimer();
}

void CMotionPathDlg::KillTimer() {
    // The id is zeroed after stopping, so repeated calls do nothing and TimerRunning stays
    // truthful.
    if (m_nTimer) platform::GetHost().StopTimer(m_nTimer);
    m_nTimer = 0;
}

void CMotionPathDlg::StartTimer() {
    // Stopping the pending timer first starts the full wait again: changes at 0, 100 and 200 ms
    // lead to one drawing at about 450 ms.
    KillTimer();
    m_nTimer = platform::GetHost().StartTimer(kMotionPathTimerMs, [this] { OnTimer(); });
    if (m_nTimer == 0) platform::GetHost().MessageBox(kNoTimerText, kNoTimerCaption, platform::MB_OK);
}

void CMotionPathDlg::OnTimer() {
    // Stopped before drawing, so that one start gives at most one drawing even if the host's timer
    // repeats.
    KillTimer();
    DrawPreview();
}

CKeyFrame* CMotionPathDlg::ShownKeyFrame() const {
    const CFunMovie* movie = m_Doc.GetCurrentMovie();
    if (!movie) return nullptr;
    return movie->GetKeyFrame(m_nView == kMotionPathViewLast ? m_nLastKeyFrame : m_nFirstKeyFrame);
}

MotionPathPreviewLayout CMotionPathDlg::Layout() const {
    MotionPathPreviewLayout l;
    const unsigned mw = m_Doc.m_Settings.m_nMovieWidth, mh = m_Doc.m_Settings.m_nMovieHeight;
    l.scale = MotionPathPreviewScale(m_nPreviewWidth, m_nPreviewHeight, mw, mh);
    // The stage's middle (the workspace's) lies in the middle of the area.
    l.origin = {draw::Trunc((m_nPreviewWidth - kWorkspaceWidth * static_cast<double>(l.scale)) / 2),
                draw::Trunc((m_nPreviewHeight - kWorkspaceHeight * static_cast<double>(l.scale)) / 2)};
    const StagePlacement stage = PlaceStageInWorkspace(mw, mh, l.origin.x, l.origin.y, l.scale);
    l.stage = {stage.left, stage.top, stage.right, stage.bottom};
    if (m_pFirstState && m_pLastState) {
        // Both states are measured with the same origin and zoom as the stage, so the ends line up
        // with the drawn frame. The first state alone decides which anchor both ends use.
        BoundsMapping at;
        at.origin = {static_cast<float>(l.origin.x), static_cast<float>(l.origin.y)};
        at.zoom = l.scale;
        const bool instance = IsMotionPathInstance(*m_pFirstState);
        l.start = MotionPathAnchor(m_pFirstState->Bounds(at), instance);
        l.end = MotionPathAnchor(m_pLastState->Bounds(at), instance);
    }
    return l;
}

void CMotionPathDlg::DrawPreview() {
    // An index of -1, left by OnInitDialog for a kind that is not listed, stops here and the
    // canvas keeps its content.
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_Entries.size())) return;
    if (m_nPreviewWidth <= 0 || m_nPreviewHeight <= 0) return;
    m_Canvas.EnsureSize(m_nPreviewWidth, m_nPreviewHeight);
    if (!m_Canvas.Pixels()) return;
    const MotionPathPreviewLayout l = Layout();

    app::ByteGrid grid;
    grid.Allocate(m_nPreviewWidth, m_nPreviewHeight);
    draw::PreviewDrawArgs args;
    args.kinds = &m_Doc.Kinds();
    args.canvas = &m_Canvas;
    args.grid = &grid;
    // The mask keeps the low 24 bits of the stored colour.
    args.background = static_cast<ColorRef>(m_Doc.m_Settings.m_clrBackground & 0xFFFFFF);
    if (CKeyFrame* frame = ShownKeyFrame())
        draw::DrawKeyFramePreview(*frame, {l.origin, l.scale}, args);
    else
        m_Canvas.Fill(*args.background);

    const int b = kMotionPathStageBorder;
    m_Canvas.SetColor(kMotionPathStageColour);
    m_Canvas.SetLineWidth(b);
    // The box is widened by the border so that the line runs outside the stage: with a border of
    // 1, a stage from 100 to 300 is framed from 99 to 301.
    m_Canvas.FrameBox(l.stage.left - b, l.stage.top - b, l.stage.right + b, l.stage.bottom + b);

    // Only a linear path has a line to show; the other kinds show the frame alone.
    if (dynamic_cast<const CLinearMotionPath*>(m_Shape.GetMotionPath()) && m_pFirstState && m_pLastState) {
        m_Canvas.SetLineWidth(1);
        m_Canvas.DrawLine(l.start.x, l.start.y, l.end.x, l.end.y, 255, 0, 0);
        draw::DrawRegistrationMark(m_Canvas, l.start);
        draw::DrawRegistrationMark(m_Canvas, l.end);
    }
    if (window) window->PreviewDrawn();
}

void CMotionPathDlg::OnOK() {
    KillTimer();
    // The "None" object only stands in while the dialog is open; a finished shape without a path
    // holds null.
    if (const CMotionPath* path = m_Shape.GetMotionPath(); path && path->GetKind() == CMotionPath::kNone)
        m_Shape.SetMotionPath(nullptr);
    m_pBackup.reset();
    // Clearing the flag keeps the destructor from calling OnCancel and undoing the accepted
    // choice.
    m_bOpen = false;
}

void CMotionPathDlg::OnCancel() {
    KillTimer();
    // The backup is moved out by the first restore, so a second call without this check would
    // replace the restored path with null.
    if (!m_bRestored) {
        m_Shape.SetMotionPath(std::move(m_pBackup));
        m_bRestored = true;
    }
    m_bOpen = false;
}

}  // namespace glim::editor
