/*
 * Turns zoom, pan and stage offset into pixel positions and paints the stage's background, frame
 * and grid from them. WorkspaceOrigin is the base: Placement and MovieOrigin build on it, and the
 * read-outs and the grid build on those two, so they all move together. Drawing takes its size
 * from the canvas, while the Current and View variants use the size last given to SetViewSize.
 * SetZoom, SetScroll and SetWorkspaceColours also invalidate the view.
 */
#include "editor/state/stage_view.h"

#include "base/app/fun_app.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "model/movie/fun_movie.h"
#include "render/canvas/raster_canvas.h"

#include <algorithm>
#include <cmath>

namespace glim::editor {

namespace {

constexpr float kMinZoom = 1.0f / 16.0f;
constexpr float kMaxZoom = 32.0f;

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2.
int Trunc(double v) { return static_cast<int>(v); }

}  // namespace

ColorRef WorkspaceColourOf(int scheme) {
    switch (scheme) {
        case 1:
            return 0xDCE6DC;
        case 2:
            return 0xC8DCF0;
        case 3:
            return 0xDCE6F0;
        case 4:
            return 0xE6DCDC;
        default:
            return 0xDCDCE6;
    }
}

// NaN would pass through clamp unchanged and spoil every position computed from the zoom, so a
// value that is not finite is dropped and the old zoom stays.
void StageView::SetZoom(float zoom) {
    if (!std::isfinite(zoom)) return;
    m_fZoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    m_Frame.InvalidateView();
}

void StageView::ScrollBy(int dx, int dy) { SetScroll(m_nScrollX + dx, m_nScrollY + dy); }

// The limit depends on the zoom at the time of the call.
void StageView::SetScroll(int x, int y) {
    // Far enough to bring any corner of a zoomed workspace into view, never far enough to overflow.
    const int limit = static_cast<int>(std::max(kWorkspaceWidth, kWorkspaceHeight) * m_fZoom) + 4000;
    m_nScrollX = std::clamp(x, -limit, limit);
    m_nScrollY = std::clamp(y, -limit, limit);
    m_Frame.InvalidateView();
}

// Leaves stageOffset and the saved placement alone and, unlike the setters, does not invalidate
// the view.
void StageView::Reset() {
    m_fZoom = 1.0f;
    m_nScrollX = 0;
    m_nScrollY = 0;
}

// There is one place for the saved zoom and pan, so a second call before RestoreStagePlacement
// would overwrite the user's values with the centred ones.
void StageView::CenterStage(float zoom) {
    m_fSavedZoom = m_fZoom;
    m_nSavedScrollX = m_nScrollX;
    m_nSavedScrollY = m_nScrollY;
    m_nScrollX = 0;
    m_nScrollY = 0;
    SetZoom(zoom);
}

// The pan is put back first, so that the invalidation in SetZoom covers both.
void StageView::RestoreStagePlacement() {
    m_nScrollX = m_nSavedScrollX;
    m_nScrollY = m_nSavedScrollY;
    SetZoom(m_fSavedZoom);
}

void StageView::WorkspaceOrigin(int viewWidth, int viewHeight, int& x, int& y) const {
    // The stage offset that Reposition Movie Frame keeps (stage units) moves the workspace with it.
    const PointI& offset = stageOffset;
    // A workspace wider than the view gets a negative corner: one 1000 pixels wide after zoom, in
    // a view of 800, starts at -100 before pan and offset. The pan is in view pixels and is not
    // scaled, while the offset is in stage units and is: 10 at zoom 1.5 adds 15.
    x = (viewWidth - Trunc(kWorkspaceWidth * static_cast<double>(m_fZoom))) / 2 + m_nScrollX +
        Trunc(offset.x * static_cast<double>(m_fZoom));
    y = (viewHeight - Trunc(kWorkspaceHeight * static_cast<double>(m_fZoom))) / 2 + m_nScrollY +
        Trunc(offset.y * static_cast<double>(m_fZoom));
}

PointI StageView::MovieOrigin(int viewWidth, int viewHeight) const {
    PointI origin{};
    WorkspaceOrigin(viewWidth, viewHeight, origin.x, origin.y);
    const CFunDoc* doc = m_Frame.Document();
    // Without a document or a current movie the origin stays at the workspace's corner.
    if (doc && doc->GetCurrentMovie() && !m_Frame.IsMainMovieCurrent()) {
        origin.x += Trunc(kWorkspaceCentre.x * static_cast<double>(m_fZoom));
        origin.y += Trunc(kWorkspaceCentre.y * static_cast<double>(m_fZoom));
    }
    return origin;
}

StagePlacement StageView::Placement(int viewWidth, int viewHeight) const {
    int x = 0, y = 0;
    WorkspaceOrigin(viewWidth, viewHeight, x, y);
    // The stage size used while there is no document.
    unsigned w = 550, h = 400;
    if (const CFunDoc* doc = m_Frame.Document()) {
        w = doc->m_Settings.m_nMovieWidth;
        h = doc->m_Settings.m_nMovieHeight;
    }
    return PlaceStageInWorkspace(w, h, x, y, m_fZoom);
}

// With a border of 2, zoom 1.5 gives 3, and zoom 0.25 gives 0.5, which is cut to 0 and raised to
// 1.
int StageView::StageFrameWidth() const { return std::max(1, Trunc(m_nStageBorder * static_cast<double>(m_fZoom))); }

void StageView::DrawStageFrame(const RectI* clip, RasterCanvas& canvas, int shift) const {
    const StagePlacement stage = Placement(canvas.Width(), canvas.Height());
    RectI r{stage.left + shift, stage.top, stage.right + 1 + shift, stage.bottom + 1};
    if (clip && clip->left >= r.left && clip->right <= r.right && clip->top >= r.top && clip->bottom <= r.bottom)
        return;
    const int width = StageFrameWidth();
    // A box from 100 to 651 with width 2 grows to 98 to 653. A null clip always gets this far.
    r = {r.left - width, r.top - width, r.right + width, r.bottom + width};
    canvas.SetLineWidth(width);
    canvas.SetColor(kStageFrameColour);
    canvas.FrameRect(r);
}

void StageView::PaintBackground(CFunDoc& doc, RasterCanvas& canvas, ColorRef stageColour) const {
    const ColorRef stageFill = stageColour & 0xFFFFFF;
    // The view repaints its whole client area: the canvas is the clip.
    const RectI clip{0, 0, canvas.Width(), canvas.Height()};
    const StagePlacement stage = Placement(canvas.Width(), canvas.Height());
    const CFunMovie* movie = doc.GetCurrentMovie();
    if (doc.IsMovieFlagSet() || (movie && movie != doc.GetMainMovie())) {
        // A button's states and a nested movie have no stage edge to show: all of it is stage.
        canvas.Fill(stageFill);
    } else if (stage.left < clip.left && stage.right > clip.right && stage.top < clip.top &&
               stage.bottom > clip.bottom) {
        // The stage reaches past all four edges of the canvas, so no workspace can show and one
        // fill is enough.
        canvas.Fill(stageFill);
    } else {
        // The workspace goes down first over the whole canvas, and the stage is then painted over
        // it.
        canvas.Fill(WorkspaceColour());
        // The stage colour reaches under the stage frame, so no workspace shows between the two.
        const int w = StageFrameWidth();
        canvas.FillRect({stage.left - w, stage.top - w, stage.right + w, stage.bottom + w}, stageFill);
    }
    // The document's background image lies on the stage, under every shape.
    int x = 0, y = 0;
    WorkspaceOrigin(canvas.Width(), canvas.Height(), x, y);
    doc.DrawBackgroundImage(canvas, x, y, m_fZoom);
}

PointI StageView::ReadoutOrigin() const {
    const StagePlacement stage = CurrentPlacement();
    if (!m_Frame.Document() || m_Frame.IsMainMovieCurrent()) return PointI{stage.left, stage.top};
    return ViewOrigin();
}

// Taking the stage's corner from the movie's origin cancels the pan, which moves both alike.
DocumentFrame::StageOriginView StageView::OriginView() const {
    const PointI origin = ViewOrigin();
    const StagePlacement stage = CurrentPlacement();
    return {PointI{origin.x - stage.left, origin.y - stage.top}, m_fZoom};
}

PointI StageView::StageTwips() const {
    const StagePlacement stage = CurrentPlacement();
    // The horizontal pixel offset already lies one pixel left of the centred place.
    return PointI{stage.stagePixelsX * 20, stage.stagePixelsY * 20};
}

std::vector<int> StageView::GridLines(int origin, int extent) const {
    std::vector<int> lines;
    const int size = m_Frame.App().m_FrameSettings.m_nGridSize;
    // The spacing is cut to whole pixels: size 5 at zoom 1.5 gives 7. A small grid zoomed far out
    // gives 0, for which no lines are returned; the remainder and the loop below both need a step
    // of at least 1.
    const int step = static_cast<int>(static_cast<float>(size) * m_fZoom);
    if (size == 0 || step < 1) return lines;
    for (int at = std::max(0, step + origin % step); at < extent; at += step) lines.push_back(at);
    return lines;
}

StageView::GridPicture StageView::Grid(int width, int height) const {
    GridPicture grid;
    const PointI origin = ReadoutOrigin();
    grid.xs = GridLines(origin.x, width);
    grid.ys = GridLines(origin.y, height);
    // A transparency below 2 percent draws the lines opaque.
    const int trans = m_Frame.App().m_nGridTrans;
    // The added 0.5 rounds the share taken away: 50 percent gives 128 and so alpha 127, and 100
    // percent gives alpha 0.
    if (trans >= 2) grid.alpha = std::clamp(255 - static_cast<int>(trans * 255.0 / 100.0 + 0.5), 0, 255);
    return grid;
}

// Any number is stored as given; WorkspaceColourOf gives an unknown one the colour of scheme 0.
void StageView::SetWorkspaceColours(int scheme) {
    m_nWorkspaceScheme = scheme;
    m_Frame.InvalidateView();
}

}  // namespace glim::editor
