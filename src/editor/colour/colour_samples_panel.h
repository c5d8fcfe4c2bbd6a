#pragma once
// The samples panel of the "Shape Fill" dialog: the document's solid samples while the dialog is
// on a solid colour, its gradient samples while on a gradient (none on an image), in a grid of
// 12 by 3 cells; Add Sample keeps the dialog's fill as the newest sample, Select (or a double
// click) gives the selected sample to the dialog, Remove deletes it. The "Samples >>" button
// shows the panel below the dialog's upper part.
//
//   ColourSamplesPanel panel(dialog, doc);
//   panel.Draw(canvas, paneWidth, paneHeight);   // into the pane's canvas
//   panel.Click({x, y});

#include "editor/dialogs/expandable_state.h"
#include "geom/color.h"
#include "geom/rect.h"

namespace glim {
class FunDocContext;
class RasterCanvas;
}  // namespace glim

namespace glim::editor::colour {

class ColourDialog;

inline constexpr int kSampleColumns = 12, kSampleRows = 3, kSampleCapacity = kSampleColumns * kSampleRows;
inline constexpr const char* kSamplesMoreText = "Samples >>";
inline constexpr const char* kSamplesLessText = "Samples <<";

// Where the cells lie in a pane: the window's outer size gives the cell size, its client size
// the gaps between cells.
struct SampleGrid {
    int cellWidth = 0, cellHeight = 0;
    double gapX = 0, gapY = 0;
    // The cell of sample `index` when `first` is the first shown (row 0..2 only).
    RectI Cell(int index, int first = 0) const;
};
SampleGrid SampleGridOf(int windowWidth, int windowHeight, int clientWidth, int clientHeight);

// The panel repaints through the dialog's window.
class ColourSamplesPanel : private ExpandableOwner {
public:
    // doc: where the samples are kept (null: no samples).
    ColourSamplesPanel(ColourDialog& dialog, FunDocContext* doc);
    ~ColourSamplesPanel() override;
    ColourSamplesPanel(const ColourSamplesPanel&) = delete;
    ColourSamplesPanel& operator=(const ColourSamplesPanel&) = delete;

    ExpandableState& Toggle() { return m_Toggle; }
    int Selected() const { return m_nSelected; }
    // The samples of the dialog's fill kind.
    int ShownCount() const;

    // Paints the cells into the canvas (the pane's client area; the window's outer size decides
    // the cell size). True when at least one cell was drawn.
    bool Draw(RasterCanvas& canvas, int windowWidth, int windowHeight);
    // A click selects the cell under it (even an empty one: the next painting moves the
    // selection back to the last sample).
    void Click(PointI point);
    void AddSample();
    void SelectSample();
    void RemoveSample();
    // A page was shown: the selection starts again.
    void PageShown() { m_nSelected = -1; }
    // The dialog is destroyed before the panel: the panel's end leaves it alone.
    void DialogGone() { m_bDialogGone = true; }

    // The window's button face and shadow colours.
    ColorRef faceColour = MakeRgb(240, 240, 240);
    ColorRef shadowColour = MakeRgb(160, 160, 160);

private:
    void Toggled(bool expanded) override;
    void Repaint();

    ColourDialog& m_Dialog;
    FunDocContext* m_pDoc;
    ExpandableState m_Toggle{kSamplesMoreText, kSamplesLessText, true};
    bool m_bDialogGone = false;
    int m_nSelected = -1;
    int m_nFirst = 0;
    int m_nLast = -1;
    SampleGrid m_Grid;
};

}  // namespace glim::editor::colour
