#include "ui/view/fun_view.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/memory/byte_buffer.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/symbol_editing.h"
#include "editor/controller/main_window_controller.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/shape_view_commands.h"
#include "editor/tools/trackers/tracker_set.h"
#include "kinds/text/name_label.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/tween/frame_tweens.h"
#include "model/tween/movie_stepper.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "render/frame/tween_frame_draw.h"
#include "ui/widgets/cursor_pictures.h"
#include "ui/widgets/virtual_keys.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QThread>
#include <QTimerEvent>
#include <QWheelEvent>

#include <optional>

#include <cmath>

namespace glim {

namespace {

constexpr float kWheelZoomStep = 1.25f;

}  // namespace

namespace ui {

unsigned ToolFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned flags = 0;
    if (buttons & Qt::LeftButton) flags |= 0x01;
    if (buttons & Qt::RightButton) flags |= 0x02;
    if (modifiers & Qt::ShiftModifier) flags |= 0x04;
    if (modifiers & Qt::ControlModifier) flags |= 0x08;
    if (buttons & Qt::MiddleButton) flags |= 0x10;
    return flags;
}

void PaintOverlays(QPainter& painter, const editor::OverlayList& overlays) {
    using Kind = editor::Overlay::Kind;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const auto& [tag, o] : overlays.All()) {
        (void)tag;
        if (o.points.empty()) continue;
        const QColor colour(static_cast<int>(o.colour & 0xFF), static_cast<int>((o.colour >> 8) & 0xFF),
                            static_cast<int>((o.colour >> 16) & 0xFF));
        QPen pen(colour, 1, o.dotted ? Qt::DotLine : Qt::SolidLine);
        painter.setPen(pen);
        const QPoint a(o.points[0].x, o.points[0].y);
        const QPoint b = o.points.size() > 1 ? QPoint(o.points[1].x, o.points[1].y) : a;
        const int half = o.size / 2;
        switch (o.kind) {
            case Kind::Rect:
                painter.drawRect(QRect(a, b).normalized());
                break;
            case Kind::Line:
                painter.drawLine(a, b);
                break;
            case Kind::Handle:
                painter.fillRect(QRect(a.x() - half, a.y() - half, o.size, o.size), colour);
                break;
            case Kind::Marker:
                painter.drawLine(a.x() - half, a.y(), a.x() + half, a.y());
                painter.drawLine(a.x(), a.y() - half, a.x(), a.y() + half);
                break;
            case Kind::Polyline: {
                QPolygon poly;
                for (const PointI& q : o.points) poly << QPoint(q.x, q.y);
                if (o.closed)
                    painter.drawPolygon(poly);
                else
                    painter.drawPolyline(poly);
                break;
            }
        }
    }
    painter.restore();
}

}  // namespace ui

CFunView::CFunView(editor::MainWindowController& frame, QWidget* parent) : QWidget(parent), m_Frame(frame) {
    // Every paint covers the whole view from the canvas: no background erase, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    m_Frame.Input().Overlays().view = this;
    // The eyedropper over an image fill takes the colour the view shows under the mouse.
    m_Frame.Input().Gesture().readPixel = [this](PointI p) -> std::optional<ColorRef> {
        if (!m_pCanvas || !m_pCanvas->Inside(p.x, p.y)) return std::nullopt;
        return m_pCanvas->GetPixel(p.x, p.y);
    };
}

CFunView::~CFunView() {
    StopTimer();
    if (m_Frame.Input().Overlays().view == this) m_Frame.Input().Overlays().view = nullptr;
    m_Frame.Input().Gesture().readPixel = nullptr;
    if (m_Frame.View() == this) m_Frame.SetView(nullptr);
}

void CFunView::OnInitialUpdate() {
    m_Frame.SetView(this);
    if (!m_pCanvas) m_pCanvas = std::make_unique<RasterCanvas>();
    if (!m_pByteGrid) m_pByteGrid = std::make_unique<app::ByteGrid>();
    if (m_Frame.App().m_bEnableOpenGL) m_pCanvas->EnableOpenGL(1);
    EnsureBuffers(width(), height());
}

CFunDoc* CFunView::GetDocument() const { return m_Frame.Document(); }

bool CFunView::DrawingSuppressed() const { return m_Frame.App().m_bSuppressDraw != 0; }

bool CFunView::PreviewPaints() const { return m_Frame.Preview().PreviewDraws(); }

void CFunView::EnsureBuffers(int w, int h) {
    if (w <= 0 || h <= 0) return;
    if (!m_pCanvas) m_pCanvas = std::make_unique<RasterCanvas>();
    if (!m_pByteGrid) m_pByteGrid = std::make_unique<app::ByteGrid>();
    m_pCanvas->EnsureSize(w, h);
    m_pByteGrid->EnsureSize(w, h);
}

void CFunView::DrawFrame() {
    if (const MovieStepper* stepper = m_Frame.Preview().ActiveStepper())
        DrawFrameAt(stepper->GetOrdinal(), stepper->GetTweenIndex());
    else
        DrawFrame(m_Frame.GetCurrentFrameIndex());
}

bool CFunView::PaintStage() {
    EnsureBuffers(width(), height());
    if (!m_pCanvas || m_pCanvas->Width() <= 0) return false;
    RasterCanvas& canvas = *m_pCanvas;
    // The editor places the stage, and reads the selection drawn, in the view at the size it is
    // drawn at: told before anything is drawn.
    m_Frame.Stage().SetViewSize(canvas.Width(), canvas.Height());
    if (CFunDoc* doc = GetDocument()) {
        // Pictures not loaded yet are loaded before anything of them is drawn.
        doc->PrepareDrawing();
        doc->DrawStageBackground(canvas, canvas.Width(), canvas.Height());
    } else {
        const StagePlacement stage = m_Frame.Stage().Placement(canvas.Width(), canvas.Height());
        canvas.Fill(m_Frame.Stage().WorkspaceColour());
        canvas.FillRect({stage.left, stage.top, stage.right, stage.bottom}, 0xFFFFFF);
    }
    m_pByteGrid->Clear();
    return true;
}

void CFunView::FinishFrame() {
    RasterCanvas& canvas = *m_pCanvas;
    const editor::StageView::GridPicture grid = m_Frame.Stage().Grid(canvas.Width(), canvas.Height());
    for (int x : grid.xs) {
        if (grid.alpha >= 255)
            canvas.VLine(x, 0, canvas.Height() - 1, 200, 200, 200);
        else
            canvas.BlendVLine(x, 0, canvas.Height(), 200, 200, 200, grid.alpha);
    }
    for (int y : grid.ys) {
        if (grid.alpha >= 255)
            canvas.HLine(0, y, canvas.Width() - 1, 200, 200, 200);
        else
            canvas.BlendHLine(0, y, canvas.Width(), 200, 200, 200, grid.alpha);
    }
    // The stage frame belongs to the main movie: a nested movie, button states and a skeleton
    // being edited have no stage edge to show.
    if (!m_Frame.IsSymbolState() && !m_Frame.IsBonesState() && m_Frame.IsMainMovieCurrent()) {
        const RectI view{0, 0, canvas.Width(), canvas.Height()};
        m_Frame.Stage().DrawStageFrame(&view, canvas, 0);
    }

    if (m_bRefreshAfterTransform || m_bRefreshAfterUndo) {
        if (onRefreshProperties) onRefreshProperties();
        m_bRefreshAfterTransform = 0;
        m_bRefreshAfterUndo = 0;
    }
}

void CFunView::DrawFrame(int keyFrameIndex) {
    if (!PaintStage()) return;
    CFunDoc* doc = GetDocument();
    // The trace image lies behind the frame being edited.
    if (doc) {
        const StagePlacement stage = m_Frame.Stage().Placement(m_pCanvas->Width(), m_pCanvas->Height());
        doc->DrawTraceImage(*m_pCanvas, {stage.left, stage.top});
    }
    CKeyFrame* frame = nullptr;
    if (doc && doc->GetCurrentMovie() && m_Frame.KeyFrameCount() > 0)
        frame = doc->GetCurrentMovie()->GetKeyFrame(keyFrameIndex);
    if (frame) {
        draw::KeyFrameDrawArgs args;
        args.kinds = &doc->Kinds();
        args.canvas = m_pCanvas.get();
        args.grid = m_pByteGrid.get();
        args.origin = m_Frame.Stage().MovieOrigin(m_pCanvas->Width(), m_pCanvas->Height());
        args.zoom = m_Frame.Stage().Zoom();
        args.antiAlias = m_Frame.Preview().m_bAntialiased != 0;
        // View Parent Movie: the enclosing movie lies behind the symbol's own shapes, untouchable.
        if (const auto backdrop = m_Frame.Commands().Levels().ParentBackdropAt(args.origin, args.zoom)) {
            draw::KeyFrameDrawArgs parent;
            parent.kinds = args.kinds;
            parent.canvas = args.canvas;
            parent.origin = backdrop->origin;
            parent.zoom = args.zoom;
            parent.antiAlias = args.antiAlias;
            parent.drawMarks = false;
            draw::DrawKeyFrame(*backdrop->frame, parent);
        }
        // The marks take the colours chosen under Points as they stand now, the selected ones
        // also telling the frame scope and the joints tool apart.
        const editor::ShapeViewCommands& points = m_Frame.Commands().ShapeView();
        args.marks.pointColour = editor::SelectedPointColour(
            m_Frame.GetSelectionScope(), static_cast<int>(m_Frame.Input().CurrentTool()), points.selectedPointColour);
        args.marks.dotColour =
            editor::UnselectedPointColour(points.unselectedPointColour, points.UnselectedPointCustom());
        // While the tools edit points every point shows, the unselected ones as dots in that
        // colour; Points/Hide Selection hides the marks.
        args.marks.showAll = m_Frame.m_Tools.pointMode;
        args.marks.noDraw = m_Frame.Selection().m_bHideSelection;
        // Points/Selection Area sizes the marks as it sizes the point tools' hit squares.
        args.marks.handleSize = m_Frame.Edit().handleSize;
        // A preview shows the movie as it plays: no vertex marks.
        args.drawMarks = !m_Frame.Preview().IsPlaying();
        args.nameLabels = &doc->GetNameLabels();
        // Onion skin: the neighbouring key frames show faintly, except inside a symbol's states
        // and while bones are edited.
        if (doc->m_bOnionSkin && !m_Frame.IsSymbolState() && !m_Frame.IsBonesState())
            draw::SetOnionGhosts(*doc->GetCurrentMovie(), keyFrameIndex, doc->m_nOnionBefore, doc->m_nOnionAfter, args);
        DrawExtent selection;
        args.selection = &selection;
        draw::DrawKeyFrame(*frame, args);
        m_Frame.Readouts().KeyFrameDrawn(selection);
        // The active transform tracker draws its outline and handles over the shapes.
        if (editor::TransformTracker* tracker = editor::ActiveTransformTracker(m_Frame)) tracker->Draw(*m_pCanvas);
    }
    FinishFrame();
}

void CFunView::DrawFrameAt(int ordinal, int step) {
    if (!PaintStage()) return;
    CFunDoc* doc = GetDocument();
    if (doc && doc->GetCurrentMovie()) {
        draw::MovieFrameArgs args;
        args.canvas = m_pCanvas.get();
        args.grid = m_pByteGrid.get();
        args.origin = m_Frame.Stage().MovieOrigin(m_pCanvas->Width(), m_pCanvas->Height());
        args.zoom = m_Frame.Stage().Zoom();
        args.antiAlias = m_Frame.Preview().m_bAntialiased != 0;
        // While a preview plays nothing edits the movie, so the tweens built for this key frame's
        // first picture serve its later ones.
        args.prepared = m_Frame.Preview().IsPlaying() && step > 0 && ordinal == m_nPreparedOrdinal;
        draw::DrawMovieFrameAt(*doc->GetCurrentMovie(), *doc, ordinal, step, args);
        m_nPreparedOrdinal = ordinal;
    }
    FinishFrame();
}

int CFunView::KeyFrameCount() { return m_Frame.KeyFrameCount(); }

int CFunView::TweenCount(int keyFrame) {
    const CFunDoc* doc = GetDocument();
    if (!doc || !doc->GetCurrentMovie() || m_Frame.KeyFrameCount() == 0) return 0;
    return StepTweenCount(*doc->GetCurrentMovie(), *doc, keyFrame);
}

void CFunView::DrawPicture(int keyFrame, int picture) {
    // The play loop counts key frames as the stepping does: by their top-level ordinals.
    DrawFrameAt(keyFrame, picture);
    repaint();
    if (onPicture) onPicture(keyFrame, picture);
}

void CFunView::PumpMessages(bool idle) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Between two looks at the frame-wait flag the thread rests a little instead of spinning.
    if (!idle) QThread::msleep(1);
}

QImage CFunView::CanvasImage() const {
    if (!m_pCanvas || !m_pCanvas->Pixels()) return QImage();
    // The canvas's pixels are 0x00RRGGBB words, which is the layout of Format_RGB32.
    const QImage view(reinterpret_cast<const uchar*>(m_pCanvas->Pixels()), m_pCanvas->Width(), m_pCanvas->Height(),
                      m_pCanvas->Width() * 4, QImage::Format_RGB32);
    return view.copy();
}

void CFunView::paintEvent(QPaintEvent* /*event*/) {
    // While the bars are rearranged, and while a preview draws its own pictures, the canvas is
    // shown as it is.
    if (!DrawingSuppressed() && !PreviewPaints()) DrawFrame();
    QPainter painter(this);
    if (!m_pCanvas || !m_pCanvas->Pixels()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    const QImage image(reinterpret_cast<const uchar*>(m_pCanvas->Pixels()), m_pCanvas->Width(), m_pCanvas->Height(),
                       m_pCanvas->Width() * 4, QImage::Format_RGB32);
    painter.drawImage(0, 0, image);
    ui::PaintOverlays(painter, m_Frame.Input().Overlays());
}

void CFunView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The mouse is read against the new size from now on.
    m_Frame.Stage().SetViewSize(event->size().width(), event->size().height());
    if (DrawingSuppressed()) return;
    EnsureBuffers(event->size().width(), event->size().height());
}

void CFunView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const QPoint p = event->position().toPoint();
    m_Frame.Input().ViewButtonDown(ui::ToolFlags(event->buttons(), event->modifiers()), p.x(), p.y());
    if (m_bRepaintOnButtonDown) {
        update();
        m_bRepaintOnButtonDown = 0;
    }
}

void CFunView::contextMenuEvent(QContextMenuEvent* event) {
    // The menu key opens the menu just inside the view's top-left corner.
    const QPoint global =
        event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(QPoint(5, 5)) : event->globalPos();
    const int menuId = m_Frame.Input().ViewPopupMenu();
    if (menuId != 0 && onPopupMenu) onPopupMenu(menuId, global);
    event->accept();
}

void CFunView::mouseMoveEvent(QMouseEvent* event) {
    if (m_Frame.Preview().IsPlaying()) {
        if (onStatusText) onStatusText(std::string("  ") + editor::kStopHint);
        return;
    }
    const QPoint p = event->position().toPoint();
    m_Frame.Input().ViewMouseMove(ui::ToolFlags(event->buttons(), event->modifiers()), p.x(), p.y());
    ShowToolCursor(p);
}

void CFunView::ShowToolCursor(QPoint at) {
    int id = m_Frame.Input().ViewCursor();
    // Outside a drag the placement cross turns white over a dark part of the picture (our canvas,
    // never the screen).
    if (!m_Frame.m_bMouseDrag && m_pCanvas && m_pCanvas->Pixels() && at.x() >= 0 && at.y() >= 0 &&
        at.x() < m_pCanvas->Width() && at.y() < m_pCanvas->Height()) {
        const QRgb pixel = m_pCanvas->Pixels()[static_cast<std::size_t>(at.y()) * m_pCanvas->Width() + at.x()];
        id = ui::CursorOverPixel(id, qRed(pixel), qGreen(pixel), qBlue(pixel));
    }
    const QCursor wanted = ui::CursorFor(id);
    if (!(cursor() == wanted)) setCursor(wanted);
}

void CFunView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    m_Frame.Input().ViewButtonUp(ui::ToolFlags(event->buttons(), event->modifiers()), p.x(), p.y());
    ShowToolCursor(p);
}

void CFunView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    m_Frame.Input().ViewDoubleClick(ui::ToolFlags(event->buttons(), event->modifiers()), p.x(), p.y());
}

void CFunView::keyPressEvent(QKeyEvent* event) {
    // Esc stops Play Once and loop play and goes no further.
    if (event->key() == Qt::Key_Escape && PreviewPaints()) {
        if (onEscStop) onEscStop();
        return;
    }
    if (!m_Frame.Input().InputTargetFor(true)) {
        QWidget::keyPressEvent(event);
        return;
    }
    const unsigned flags = ui::ToolFlags(Qt::NoButton, event->modifiers());
    const unsigned repeat = event->isAutoRepeat() ? 2u : 1u;
    if (const unsigned key = ui::VirtualKey(event->key())) m_Frame.Input().ViewKeyDown(key, repeat, flags);
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).unicode() != 0) m_Frame.Input().ViewChar(text.at(0).unicode(), repeat, flags);
}

void CFunView::wheelEvent(QWheelEvent* event) {
    if (m_Frame.Preview().IsPlaying()) {
        event->ignore();
        return;
    }
    const QPoint steps = event->angleDelta() / 8;  // degrees
    if (event->modifiers() & Qt::ControlModifier) {
        if (steps.y() != 0)
            m_Frame.Stage().SetZoom(steps.y() > 0 ? m_Frame.Stage().Zoom() * kWheelZoomStep
                                                  : m_Frame.Stage().Zoom() / kWheelZoomStep);
    } else if (event->modifiers() & Qt::ShiftModifier) {
        m_Frame.Stage().ScrollBy(steps.y() != 0 ? steps.y() : steps.x(), 0);
    } else {
        m_Frame.Stage().ScrollBy(steps.x(), steps.y());
    }
    event->accept();
}

void CFunView::StartTimer() {
    if (m_nTimerID != 0) killTimer(m_nTimerID);
    m_bTimerElapsed = 0;
    m_nTimerID = startTimer(kDragDelayMs);
    if (m_nTimerID == 0) platform::GetHost().MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK);
}

void CFunView::StopTimer() {
    m_bTimerElapsed = 1;
    if (m_nTimerID != 0) {
        killTimer(m_nTimerID);
        m_nTimerID = 0;
    }
}

void CFunView::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_nTimerID && m_nTimerID != 0) {
        StopTimer();
        return;
    }
    QWidget::timerEvent(event);
}

}  // namespace glim
