#pragma once
// Buttons that show a preview their owning dialog paints: each keeps a raster
// canvas (and a mask) of its own size, made at its first drawing and remade
// when it is resized, fills it with its background and then lets the owner
// paint into it. Some turn a click into the choice of a grid cell, which their
// owner's Qt-free model walks.

#include <QPushButton>

#include <functional>
#include <string>

#include "base/memory/byte_buffer.h"
#include "geom/color.h"
#include "geom/point.h"
#include "render/canvas/raster_canvas.h"
#include "render/text/font_cache.h"

class QWidget;

namespace glim::ui {

// Shows a canvas at the widget's top-left corner (nothing for a canvas without pixels).
void PaintRasterCanvas(QWidget& widget, const RasterCanvas& canvas);

class PreviewButton : public QPushButton {
    Q_OBJECT
public:
    // When the background is filled: with the canvas only, or on every drawing.
    enum class FillWhen { FirstDrawing, EveryDrawing };

    explicit PreviewButton(QWidget* parent = nullptr);
    ~PreviewButton() override;

    RasterCanvas& GetCanvas() { return m_Canvas; }
    const app::ByteGrid& GetMask() const { return m_Mask; }
    bool NeedsSizing() const { return m_NeedsSizing != 0; }

    // The background colour (the document's background by default, as the owner sets it).
    void SetBackground(ColorRef colour, FillWhen when) {
        m_clrBackground = colour;
        m_FillWhen = when;
    }
    // The owner's preview routine, called at every drawing after the background.
    std::function<void(RasterCanvas&)> m_Owner;

    // One drawing: the canvas at the button's size the first time, the
    // background, the owner's preview. The paint event calls it and shows the canvas.
    void DrawItem();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_NeedsSizing = 1;
    RasterCanvas m_Canvas;
    app::ByteGrid m_Mask;
    ColorRef m_clrBackground = 0xFFFFFF;
    FillWhen m_FillWhen = FillWhen::FirstDrawing;
};

// A preview whose click picks a cell of the owner's grid.
class GridPreviewButton : public PreviewButton {
    Q_OBJECT
public:
    explicit GridPreviewButton(QWidget* parent = nullptr) : PreviewButton(parent) {}
    // The index of the clicked cell; -1 when the click picks none.
    std::function<int(PointI)> m_PickCell;
    // Called with the picked cell (the owner stores it); the button is repainted.
    std::function<void(int)> m_CellPicked;
    // A double click (the colour options post their "Select" command then).
    std::function<void()> m_DoubleClicked;

    // What a click at p does: true when a cell was picked.
    bool ClickAt(PointI p);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The previews of the dialogs that use them. The owner sets its document's
// background colour on those that show it and paints through m_Owner.
inline constexpr ColorRef kPreviewWhite = 0xFFFFFF;

// Document background on the first drawing; the owner draws its selection.
class ActionsOverviewPreviewButton : public PreviewButton {
public:
    using PreviewButton::PreviewButton;
};
class GoToFramePreviewButton : public PreviewButton {
public:
    using PreviewButton::PreviewButton;
};
class SymbolLibraryPreviewButton : public PreviewButton {
public:
    using PreviewButton::PreviewButton;
};
class PromptButton : public PreviewButton {
public:
    using PreviewButton::PreviewButton;
};
inline constexpr const char* kNoLabelFontMessage = "Could Not create spreadparm font";

// White on the first drawing, with a small label font of 7 points in the given face, made once on
// its canvas. A font that cannot be made is reported and the button goes on without.
class EasePreviewButton : public PreviewButton {
public:
    explicit EasePreviewButton(const std::string& face = FontRequest{}.face, QWidget* parent = nullptr);
    // Null when the font could not be made.
    const FontRequest* LabelFont() const { return m_bHasLabelFont ? &m_LabelFont : nullptr; }

private:
    FontRequest m_LabelFont;
    bool m_bHasLabelFont = false;
};
class SpreadPreviewButton : public PreviewButton {
public:
    explicit SpreadPreviewButton(QWidget* parent = nullptr) : PreviewButton(parent) {
        SetBackground(kPreviewWhite, FillWhen::FirstDrawing);
    }
};
// The clickable grids.
class GalleryPreviewButton : public GridPreviewButton {
public:
    explicit GalleryPreviewButton(QWidget* parent = nullptr) : GridPreviewButton(parent) {
        SetBackground(kPreviewWhite, FillWhen::EveryDrawing);
    }
};
class StoryBoardPreviewButton : public GridPreviewButton {
public:
    // The owner sets the document background.
    explicit StoryBoardPreviewButton(QWidget* parent = nullptr) : GridPreviewButton(parent) {
        SetBackground(kPreviewWhite, FillWhen::EveryDrawing);
    }
};
class StoryboardPagePreviewButton : public GridPreviewButton {
public:
    explicit StoryboardPagePreviewButton(QWidget* parent = nullptr) : GridPreviewButton(parent) {
        SetBackground(kPreviewWhite, FillWhen::EveryDrawing);
    }
};
// The colour samples' pane: the button-face colour on every drawing; the owner walks its cells,
// and a double click is the owner's "Select".
class ColorOptionPreviewButton : public GridPreviewButton {
public:
    explicit ColorOptionPreviewButton(QWidget* parent = nullptr);
};

}  // namespace glim::ui
