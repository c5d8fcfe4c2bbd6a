#pragma once
// The drawing view: the workspace in which the document's current frame is drawn and edited.
// The frame is drawn into the view's own raster canvas (one pixel per view pixel) and shown as an
// image; the mouse and the keys go to whatever editing object the main window has made current.

#include "editor/state/view_sink.h"
#include "editor/tools/overlays.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QImage;
class QPainter;

namespace glim {

class CFunDoc;
class RasterCanvas;
namespace app {
class ByteGrid;
}
namespace editor {
class MainWindowController;
class OverlayList;
}  // namespace editor

// The view registers with its frame controller as the view of the current document; the
// preview's play loop draws into it.
class CFunView : public QWidget, public editor::ViewSink, private editor::OverlayView {
    Q_OBJECT
public:
    // How long a select/move press waits before it may drag. The running drag-delay timer is
    // known by the id Qt gives it (m_nTimerID); no fixed id is needed.
    static constexpr int kDragDelayMs = 50;

    explicit CFunView(editor::MainWindowController& frame, QWidget* parent = nullptr);
    ~CFunView() override;

    // Registers the view with its frame controller and makes its buffers for the current size.
    void OnInitialUpdate();

    RasterCanvas* GetCanvas() const { return m_pCanvas.get(); }
    app::ByteGrid* GetByteGrid() const { return m_pByteGrid.get(); }
    CFunDoc* GetDocument() const;

    // Draws the current key frame of the document into the canvas, as a paint does.
    void DrawFrame();
    // Draws key frame index of the current movie into the canvas.
    void DrawFrame(int keyFrameIndex);
    // Draws a frame of the current movie by its place: the ordinal of its top-level key frame and
    // the step (0 the key frame itself, 1.. its in-between frames).
    void DrawFrameAt(int ordinal, int step);

    // ---- PlaybackSource ----
    int KeyFrameCount() override;
    int TweenCount(int keyFrame) override;
    void DrawPicture(int keyFrame, int picture) override;
    const RasterCanvas* Canvas() override { return m_pCanvas.get(); }
    void PumpMessages(bool idle) override;
    // Called after each picture of a preview is on screen (key frame, picture).
    std::function<void(int, int)> onPicture;
    // The canvas as an image (a copy); a null image before the canvas exists.
    QImage CanvasImage() const;

    // The select/move tool's drag delay: a press moves nothing during its first 50 ms.
    void StartTimer();
    void StopTimer();
    bool TimerRunning() const { return m_nTimerID != 0; }

    // Request flags that act at the next press or paint.
    int m_bRepaintOnButtonDown = 0;
    int m_bTimerElapsed = 0;
    int m_bRefreshAfterTransform = 0;
    int m_bRefreshAfterUndo = 0;

    // The main window's services the view calls.
    std::function<void(const std::string&)> onStatusText;  // first status pane
    std::function<void()> onEscStop;                       // Esc while a preview plays
    std::function<void()> onRefreshProperties;             // after an undo or a numeric transform
    // The pop-up menu the frame chose for a right click or the menu key, at a screen point.
    std::function<void(int menuId, QPoint global)> onPopupMenu;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Shows the cursor the tools and trackers ask for over the view.
    void ShowToolCursor(QPoint at);
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // ---- OverlayView ----
    void OverlaysChanged() override { update(); }
    bool DrawingSuppressed() const;
    bool PreviewPaints() const;
    void EnsureBuffers(int width, int height);
    // The workspace and the stage under a frame, and the stage frame over it; false without a
    // canvas.
    bool PaintStage();
    void FinishFrame();

    editor::MainWindowController& m_Frame;
    std::unique_ptr<RasterCanvas> m_pCanvas;
    std::unique_ptr<app::ByteGrid> m_pByteGrid;
    // The key frame whose tweens the movie's tween list holds from the last in-between picture,
    // so the pictures of one play step do not build them again; -1 for none.
    int m_nPreparedOrdinal = -1;
    int m_nTimerID = 0;
};

namespace ui {
// Key-state flags of a mouse or key event in the tools' terms (1 left button, 2 right button,
// 4 Shift, 8 Ctrl, 16 middle button).
unsigned ToolFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// Paints the tools' rubber bands, handles and markers over the drawn frame.
void PaintOverlays(QPainter& painter, const editor::OverlayList& overlays);
}  // namespace ui

}  // namespace glim
