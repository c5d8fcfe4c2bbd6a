/*
 * Draws the document's stored colours or gradients as a grid, and moves fills between that store
 * and the colour dialog. The dialog's current kind picks the list on every call, so one selection
 * index serves both lists. Draw computes the grid and brings the selection into range; Click then
 * tests points against the grid of the latest Draw. Adding and removing mark the document as
 * modified, and repaints are requested through the dialog's window when it has one.
 */
#include "editor/colour/colour_samples_panel.h"

#include <memory>
#include <vector>

#include "editor/colour/colour_dialog.h"
#include "editor/colour/fill_swatch.h"
#include "formats/fun/fun_doc_context.h"
#include "model/shape/colour_samples.h"
#include "model/shape/paint_ops.h"
#include "render/canvas/raster_canvas.h"
#include "render/raster/render_records.h"

namespace glim::editor::colour {

namespace {

// A see-through sample: the lightened colour crossed by lines of the colour itself every 12 pixels.
void FillSeeThroughCell(RasterCanvas& canvas, const RectI& cell, ColorRef colour, int transparency) {
    // Lines start 6 pixels down and 7 across, so a cell 30 wide and 20 high gets verticals at 7
    // and 19 and horizontals at 6 and 18. They end one pixel short of right and bottom to stay
    // inside the cell.
    const int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    canvas.FillRect(cell, LightenedColour(colour, transparency));
    const int width = cell.right - cell.left, height = cell.bottom - cell.top;
    for (int dy = 6; dy < height; dy += 12)
        canvas.DrawLine(cell.left, cell.top + dy, cell.right - 1, cell.top + dy, r, g, b);
    for (int dx = 7; dx < width; dx += 12)
        canvas.DrawLine(cell.left + dx, cell.top, cell.left + dx, cell.bottom - 1, r, g, b);
}

}  // namespace

// Half a gap precedes the first cell and a whole one separates neighbours. The gaps are summed as
// a double and cut once, so rounding does not build up across the row. With cellWidth 40 and gapX
// 9, index 14 is row 1, column 2, and its left is 80 + 5 + 22 = 107.
RectI SampleGrid::Cell(int index, int first) const {
    const int row = (index - first) / kSampleColumns;
    const int column = index - row * kSampleColumns - first;
    const int left = cellWidth * column + 5 + static_cast<int>(gapX * 0.5 + column * gapX);
    const int top = cellHeight * row + 5 + static_cast<int>(gapY * 0.5 + row * gapY);
    return {left, top, left + cellWidth, top + cellHeight};
}

// Cells take 80 percent of the window less a 10 pixel margin, and the client space left over is
// shared out as gaps. A window 610 wide gives cells of 40; a client width of 598 then leaves 108,
// or 9 for each of the 12 columns. A client too small for the cells gives negative gaps.
SampleGrid SampleGridOf(int windowWidth, int windowHeight, int clientWidth, int clientHeight) {
    SampleGrid g;
    g.cellWidth = static_cast<int>((windowWidth - 10) * 0.8 / kSampleColumns);
    g.cellHeight = static_cast<int>((windowHeight - 10) * 0.8 / kSampleRows);
    g.gapX = (clientWidth - (g.cellWidth * kSampleColumns + 10)) / static_cast<double>(kSampleColumns);
    g.gapY = (clientHeight - (g.cellHeight * kSampleRows + 10)) / static_cast<double>(kSampleRows);
    return g;
}

// Registers the panel with both the toggle and the dialog, so it must stay at one address while
// they point to it.
ColourSamplesPanel::ColourSamplesPanel(ColourDialog& dialog, FunDocContext* doc) : m_Dialog(dialog), m_pDoc(doc) {
    m_Toggle.owner = this;
    m_Dialog.samples = this;
}

ColourSamplesPanel::~ColourSamplesPanel() {
    // The flag is tested first because m_Dialog is a dangling reference once the dialog is gone. A
    // panel that has since replaced this one stays registered.
    if (!m_bDialogGone && m_Dialog.samples == this) m_Dialog.samples = nullptr;
}

void ColourSamplesPanel::Toggled(bool expanded) {
    if (!expanded) return;
    m_nSelected = -1;
    Repaint();
}

int ColourSamplesPanel::ShownCount() const {
    // Answering 0 without a document also protects Draw, SelectSample and RemoveSample, which use
    // m_pDoc only when the count is above 0.
    if (!m_pDoc) return 0;
    switch (m_Dialog.Kind()) {
        case kSolidKind:
            return m_pDoc->m_SolidSamples.Count();
        case kGradientKind:
            return m_pDoc->m_GradientSamples.Count();
        default:
            return 0;
    }
}

bool ColourSamplesPanel::Draw(RasterCanvas& canvas, int windowWidth, int windowHeight) {
    canvas.Fill(faceColour);
    m_nFirst = 0;
    m_Grid = SampleGridOf(windowWidth, windowHeight, canvas.Width(), canvas.Height());
    const int count = ShownCount();
    m_nLast = count - 1;
    // An unset selection becomes the first sample and one past the end becomes the last: with 5
    // samples, 20 turns into 4. With none it ends at -1.
    if (count > 0 && m_nSelected < 0) m_nSelected = 0;
    if (m_nSelected >= count) m_nSelected = count - 1;

    bool drawn = false;
    const int sr = RedOf(shadowColour), sg = GreenOf(shadowColour), sb = BlueOf(shadowColour);
    for (int i = m_nFirst; i < count; ++i) {
        if ((i - m_nFirst) / kSampleColumns >= kSampleRows) break;
        const RectI cell = m_Grid.Cell(i, m_nFirst);
        const int l = cell.left, t = cell.top, r = cell.right, b = cell.bottom;
        // The border lies one pixel outside the cell, dark at top and left and white at bottom and
        // right, which makes the cell look sunken.
        canvas.DrawLine(l - 1, t - 1, r, t - 1, sr, sg, sb);
        canvas.DrawLine(l - 1, t - 1, l - 1, b, sr, sg, sb);
        canvas.DrawLine(l - 1, b, r, b, 255, 255, 255);
        canvas.DrawLine(r, t - 1, r, b - 1, 255, 255, 255);
        if (m_Dialog.Kind() == kSolidKind) {
            const CSolidSample* s = m_pDoc->m_SolidSamples.Get(i);
            if (!s) continue;
            if (s->m_nTransparency <= 0)
                FillSolidCell(canvas, cell, s->m_Color);
            else
                FillSeeThroughCell(canvas, cell, s->m_Color, s->m_nTransparency);
        } else {
            const CGradientSample* s = m_pDoc->m_GradientSamples.Get(i);
            // A missing record leaves its empty border on screen but does not count as drawn.
            if (!s || !s->m_pGradient) continue;
            FillWithGradient(canvas, cell, *s->m_pGradient);
        }
        drawn = true;
    }
    if (drawn && m_nSelected >= 0) {
        const RectI cell = m_Grid.Cell(m_nSelected, m_nFirst);
        canvas.SetLineWidth(1);
        canvas.SetColor(MakeRgb(120, 120, 120));
        canvas.FrameRect({cell.left - 2, cell.top - 2, cell.right + 2, cell.bottom + 2});
    }
    return drawn;
}

void ColourSamplesPanel::Click(PointI point) {
    for (int i = m_nFirst; i < kSampleCapacity; ++i) {
        const RectI cell = m_Grid.Cell(i, m_nFirst);
        // The hit area includes the one-pixel border around the cell.
        if (point.x >= cell.left - 1 && point.x < cell.right + 1 && point.y >= cell.top - 1 &&
            point.y < cell.bottom + 1) {
            m_nSelected = i;
            Repaint();
            return;
        }
    }
}

void ColourSamplesPanel::AddSample() {
    if (!m_pDoc) return;
    if (m_Dialog.Kind() == kSolidKind) {
        auto sample = std::make_unique<CSolidSample>();
        sample->m_Color = m_Dialog.GetColor();
        // Samples store 0..255 while the dialog works in percent; SelectSample converts back.
        sample->m_nTransparency = TransparencyOf(m_Dialog.TransparencyPercent());
        m_pDoc->m_SolidSamples.Add(std::move(sample), 0);
    } else if (m_Dialog.Kind() == kGradientKind) {
        auto sample = std::make_unique<CGradientSample>();
        sample->m_pGradient = paint::MakeGradient(m_Dialog.Gradient());
        m_pDoc->m_GradientSamples.Add(std::move(sample), 0);
    } else {
        return;
    }
    // The samples are saved with the document: a new one is a change to keep.
    m_pDoc->SetModifiedFlag(true);
    // Matches the 0 given to Add, so the new sample is the selected one.
    m_nSelected = 0;
    Repaint();
}

void ColourSamplesPanel::SelectSample() {
    // A count of 0 also covers a missing document and a fill that is neither solid nor gradient,
    // so the else branch below can only mean a gradient.
    if (ShownCount() == 0 || m_nSelected < 0) return;
    if (m_Dialog.Kind() == kSolidKind) {
        const CSolidSample* s = m_pDoc->m_SolidSamples.Get(m_nSelected);
        if (!s) return;
        m_Dialog.SetColor(s->m_Color);
        m_Dialog.SetTransparencyPercent(PercentOf(s->m_nTransparency));
    } else {
        const CGradientSample* s = m_pDoc->m_GradientSamples.Get(m_nSelected);
        if (!s || !s->m_pGradient) return;
        m_Dialog.TakeGradient(paint::GradientValuesOf(*s->m_pGradient));
    }
    // Told once, after colour and transparency are both set, so the window does not see half a
    // change.
    if (m_Dialog.window) m_Dialog.window->FillChanged();
}

void ColourSamplesPanel::RemoveSample() {
    if (ShownCount() == 0 || m_nSelected < 0) return;
    if (m_Dialog.Kind() == kSolidKind)
        m_pDoc->m_SolidSamples.Remove(m_nSelected);
    else
        m_pDoc->m_GradientSamples.Remove(m_nSelected);
    m_pDoc->SetModifiedFlag(true);
    // The count is asked again after the removal; taking out the last remaining sample leaves
    // nothing selected.
    m_nSelected = ShownCount() > 0 ? 0 : -1;
    Repaint();
}

void ColourSamplesPanel::Repaint() {
    if (m_Dialog.window) m_Dialog.window->RepaintSamples();
}

}  // namespace glim::editor::colour
