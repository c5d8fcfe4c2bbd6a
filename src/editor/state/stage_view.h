#pragma once
// Where the main window shows the stage: the zoom and the pan, the place they are kept while a
// preview shows the stage centred, the view's size, the workspace's colour scheme, and what is
// read from them (the stage's box, the movie's origin, the read-out origin and the grid lines).

#include "document/doc_frame.h"
#include "geom/color.h"
#include "geom/point.h"
#include "model/movie/stage_placement.h"

#include <vector>

namespace glim {
class CFunDoc;
class RasterCanvas;
}  // namespace glim

namespace glim::editor {

class EditorContext;

// The workspace colour of a scheme (0 main movie, 1 nested movie, 2 bones, 3 playback, 4 symbol
// editing; any other value as 0).
ColorRef WorkspaceColourOf(int scheme);
// The colour of the frame around the stage (COLORREF).
inline constexpr ColorRef kStageFrameColour = 0x99CCCC;

class StageView {
public:
    explicit StageView(EditorContext& frame) : m_Frame(frame) {}

    float Zoom() const { return m_fZoom; }
    // Zoom factors are kept within 1/16 .. 32.
    void SetZoom(float zoom);
    // The view's pan: how far the workspace is scrolled from its centred place, in view pixels.
    int ScrollX() const { return m_nScrollX; }
    int ScrollY() const { return m_nScrollY; }
    void ScrollBy(int dx, int dy);
    void SetScroll(int x, int y);
    // Unzoomed, the stage centred: how a new document is shown.
    void Reset();
    // The stage at `zoom`, centred, the user's zoom and pan kept aside (a preview shows it so);
    // RestoreStagePlacement brings them back.
    void CenterStage(float zoom);
    void RestoreStagePlacement();
    // Where the stage was dragged in the workspace (stage units); the workspace moves with it.
    PointI stageOffset{};

    // The workspace's top-left corner in a view of the given size: centred, then scrolled.
    void WorkspaceOrigin(int viewWidth, int viewHeight, int& x, int& y) const;
    // Where the stage of the document's movie lies in that view.
    StagePlacement Placement(int viewWidth, int viewHeight) const;
    // The frame around the stage on a canvas the size of the view: the stage's box, one pixel
    // wider and higher and moved `shift` pixels right, grown on every side by the stage border
    // times the zoom (truncated, at least 1) and outlined in that width. Nothing is drawn when
    // the clip lies wholly inside that box: the frame, outside it, cannot reach the clip.
    void DrawStageFrame(const RectI* clip, RasterCanvas& canvas, int shift) const;
    // The stage frame's width at zoom 1, in pixels.
    int StageBorder() const { return m_nStageBorder; }
    // Its width in the view: the stage border times the zoom, truncated, at least 1.
    int StageFrameWidth() const;
    // Where the current movie's origin lies in that view: the workspace's corner for the main
    // movie; for a nested movie the workspace's centre, the place its instances stand on the stage.
    PointI MovieOrigin(int viewWidth, int viewHeight) const;
    // The workspace in the window's scheme colour, the stage in the document's background
    // colour and the document's background image on it.
    void PaintBackground(CFunDoc& doc, RasterCanvas& canvas, ColorRef stageColour) const;

    // The view the controller was last told of, and what lies where in it.
    void SetViewSize(int width, int height) {
        m_nViewWidth = width;
        m_nViewHeight = height;
    }
    int ViewWidth() const { return m_nViewWidth; }
    int ViewHeight() const { return m_nViewHeight; }
    StagePlacement CurrentPlacement() const { return Placement(m_nViewWidth, m_nViewHeight); }
    // The current movie's origin (MovieOrigin) in that view: model coordinates are
    // (view pixel - this) / zoom.
    PointI ViewOrigin() const { return MovieOrigin(m_nViewWidth, m_nViewHeight); }
    // The read-out origin: the stage's top-left in the main movie, else the nested movie's origin.
    PointI ReadoutOrigin() const;
    // The view's movie origin less the stage's top-left corner, and the zoom.
    DocumentFrame::StageOriginView OriginView() const;
    // The stage in that view, in twips from the workspace's corner.
    PointI StageTwips() const;
    // Grid lines of one direction across `extent` pixels (empty when the grid is off), at the
    // grid size of the Options menu.
    std::vector<int> GridLines(int origin, int extent) const;
    // The grid over a view: its vertical lines at `xs`, its horizontal ones at `ys`, laid from
    // the point snapping uses, drawn in light grey with `alpha` (255 opaque).
    struct GridPicture {
        std::vector<int> xs, ys;
        int alpha = 255;
    };
    GridPicture Grid(int width, int height) const;

    // The workspace's colour scheme (main movie, nested movie, bones, playback, symbol editing).
    int WorkspaceScheme() const { return m_nWorkspaceScheme; }
    ColorRef WorkspaceColour() const { return WorkspaceColourOf(m_nWorkspaceScheme); }
    void SetWorkspaceColours(int scheme);

private:
    EditorContext& m_Frame;
    float m_fZoom = 1.0f;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    // The user's zoom and pan, kept while a preview shows the stage centred at 100 %.
    float m_fSavedZoom = 1.0f;
    int m_nSavedScrollX = 0;
    int m_nSavedScrollY = 0;
    int m_nStageBorder = 2;
    int m_nViewWidth = 800;
    int m_nViewHeight = 600;
    int m_nWorkspaceScheme = 0;
};

}  // namespace glim::editor
