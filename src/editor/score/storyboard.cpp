/*
 * Lays out a scene's frames as a grid of scaled thumbnails, draws them and maps a point back to
 * its frame. Layout turns the pane and stage sizes into rows, columns, a scale and the first frame
 * shown; the other layout methods only read those results, so it must run first, as DrawStoryboard
 * makes it do. Drawing and hit testing share ThumbnailRect and agree only when given the same
 * width, stage and origin.
 */
#include "editor/score/storyboard.h"
#include "base/text/numbers.h"

#include <algorithm>
#include <cmath>

#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_parent.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim::editor::score {
namespace {

int RoundHalfUp(double x) { return static_cast<int>(x + 0.5); }

}  // namespace

void StoryboardLayout::Layout(const StoryboardInputs& in) {
    const int stageWidth = std::max(in.stage.Width(), 1);
    const int stageHeight = std::max(in.stage.Height(), 1);
    const double aspect = static_cast<double>(stageWidth) / stageHeight;
    // A height of 400 with a setting of 150 gives 2.67, so 3 rows of 133 pixels; the setting
    // steers the row count and is not the exact row height.
    rows = std::max(RoundHalfUp(static_cast<double>(in.height) / std::max(in.rowHeightSetting, 1)), 1);
    labelHeight = in.labelTextHeight + 13;
    const int spacing = margin + 12;
    const int rowHeight = in.height / rows;
    thumbHeight = std::max(rowHeight - labelHeight - 5, 1);
    thumbWidth = std::max(static_cast<int>(thumbHeight * aspect), 1);
    cellWidth = std::max(thumbWidth + spacing, 1);
    columns = RoundHalfUp(static_cast<double>(in.width) / cellWidth);
    // A leftover above a quarter cell earns another column: with 100-pixel cells, a width of 530
    // rounds to 5, leaves 30 and gets 6, while 520 stays at 5.
    if (in.width - columns * cellWidth > static_cast<int>(cellWidth * 0.25)) ++columns;
    columns = std::max(columns, 4);
    // The tighter fit wins, since an extra column or the minimum of 4 can leave less width than
    // the row height would allow.
    scale = std::min(static_cast<float>(thumbHeight) / stageHeight,
                     static_cast<float>(static_cast<double>(in.width) / columns - spacing) / stageWidth);
    currentAtLayout = in.currentFrame;
    int first = in.sceneStart + in.firstFrame;
    // On the scene's last frame the view moves so that this frame ends the first row.
    if (in.currentFrame == in.sceneEnd - 1) first = in.currentFrame - (columns - 1);
    if (first > in.sceneEnd - columns) first = in.sceneEnd - columns;
    // The start limit comes last so that it wins in a short scene: frames 10 to 12 (end 13) with 5
    // columns give 8, then 10.
    if (first < in.sceneStart) first = in.sceneStart;
    firstShown = first;
}

// Gives the point where the drawing's origin falls, not the thumbnail's corner. Half a gap goes
// before the first column and a whole one between columns.
PointI StoryboardLayout::CellOrigin(int c, int r, int clientWidth, const RectI& stage, PointI origin) const {
    const int tw = RoundHalfUp(stage.Width() * scale), th = RoundHalfUp(stage.Height() * scale);
    const double gap = columns > 0 ? static_cast<double>(clientWidth - (tw + margin - 1) * columns) / columns : 0.0;
    const int x0 = RoundHalfUp(scale * (origin.x - stage.left)) + tw * c + static_cast<int>(gap * 0.5 + c * gap);
    const int y0 = RoundHalfUp(scale * (origin.y - stage.top)) + th * r + labelHeight * r + 5;
    return {x0, y0};
}

// Adds the scaled stage offset to the cell origin, which cancels the shift made there.
RectI StoryboardLayout::ThumbnailRect(int c, int r, int clientWidth, const RectI& stage, PointI origin) const {
    const PointI o = CellOrigin(c, r, clientWidth, stage, origin);
    const int left = RoundHalfUp(scale * (stage.left - origin.x)) + o.x;
    const int top = RoundHalfUp(scale * (stage.top - origin.y)) + o.y;
    return {left, top, left + RoundHalfUp(scale * stage.Width()), top + RoundHalfUp(scale * stage.Height())};
}

// Returns a document frame, or -1 for a point in a gap, on a label or past the last shown cell.
int StoryboardLayout::FrameAt(PointI p, int clientWidth, const RectI& stage, PointI origin, int sceneEnd) const {
    for (int k = firstShown; k < sceneEnd; ++k) {
        const int n = k - firstShown, r = n / std::max(columns, 1), c = n - r * columns;
        if (r >= rows) break;
        if (ThumbnailRect(c, r, clientWidth, stage, origin).Contains(p)) return k;
    }
    return -1;
}

std::string StoryboardLabel(int startFrames, int frameRate, const std::string& frameLabel) {
    std::string time;
    if (frameRate > 0) {
        // The format pads to five characters and the padding is dropped: 30 frames at 12 a second
        // give "2.5s".
        for (const char c : platform::FormatPrintf("%#5.1f", static_cast<double>(startFrames) / frameRate))
            if (c != ' ') time += c;
        time += 's';
    }
    return time + "  " + frameLabel;
}

bool DrawStoryboard(CFunDoc& doc, RasterCanvas& canvas, StoryboardLayout& layout, const StoryboardInputs& in) {
    layout.Layout(in);
    canvas.Fill(doc.m_Settings.m_clrBackground);
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return false;
    bool drawn = false;
    RectI current{};
    const auto showMasks = [movie](int show) {
        for (int i = 0; i < movie->GetShapeParentCount(); ++i)
            if (CShapeParent* p = movie->GetShapeParent(i)) p->SetShowMask(show);
    };
    // The setting is switched for the whole movie, so any new exit from the loop must still reach
    // the call that sets it back to 1.
    if (in.showAllMasking) showMasks(0);
    for (int k = layout.firstShown; k < in.sceneEnd; ++k) {
        const int n = k - layout.firstShown, r = n / layout.columns, c = n - r * layout.columns;
        if (r >= layout.rows) break;
        CKeyFrame* frame = movie->GetKeyFrame(k);
        // A null key frame leaves its cell blank; later frames keep their places because the cell
        // comes from k.
        if (!frame) continue;
        glim::draw::KeyFrameDrawArgs args;
        args.kinds = &doc.Kinds();
        args.canvas = &canvas;
        args.origin = layout.CellOrigin(c, r, in.width, in.stage, in.origin);
        args.zoom = layout.scale;
        args.drawMarks = false;
        glim::draw::DrawKeyFrame(*frame, args);
        drawn = true;
        if (k == layout.currentAtLayout) current = layout.ThumbnailRect(c, r, in.width, in.stage, in.origin);
    }
    if (in.showAllMasking) showMasks(1);
    // Framed after the loop so that no later thumbnail paints over it; the rectangle stays empty
    // when the current frame was not drawn.
    if (drawn && !current.IsEmpty()) {
        // The current frame's thumbnail framed two pixels wide in dark red.
        const ColorRef red = render::Rgb(153, 0, 0);
        for (int d = 0; d < 2; ++d) {
            const RectI rc = current.Inflated(-d);
            canvas.FillRect({rc.left, rc.top, rc.right, rc.top + 1}, red);
            canvas.FillRect({rc.left, rc.bottom - 1, rc.right, rc.bottom}, red);
            canvas.FillRect({rc.left, rc.top, rc.left + 1, rc.bottom}, red);
            canvas.FillRect({rc.right - 1, rc.top, rc.right, rc.bottom}, red);
        }
    }
    return drawn;
}

}  // namespace glim::editor::score
