#pragma once
// The small buttons that dialogs, panels and palettes draw themselves: the flat image button that
// raises a frame under the pointer, its press-and-hold form with the corner marker, the colour
// swatches (plain, lightened toward the canvas, the "..." button) and the gradient editor's
// colour marker.

#include "editor/controls/owner_drawn.h"
#include "geom/color.h"

#include <QAbstractButton>
#include <QPixmap>

class QPainter;

#include <functional>
#include <memory>

namespace glim::editor::palettes {
class HoverRepeatPress;
}

namespace glim::ui {

// Draws the one-pixel frame of a flat button: a top-left and a bottom-right colour, the
// bottom-right one covering the corners.
void Draw3dRect(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight);
QColor ToQColor(ColorRef c);
// The hold marker of a press-and-hold button, a small triangle in the 5 x 5 square at `marker`.
void DrawHoldMarker(QPainter& p, QPoint marker);

class CHoverButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CHoverButton(QWidget* parent = nullptr);
    ~CHoverButton() override;

    // The whole picture; the stored frame offset is kept, so a strip given before still picks
    // the frame of this one.
    bool SetBitmap(const QPixmap& bitmap, int commandId);
    // One frame of a horizontal strip of equal frames.
    bool SetBitmap(const QPixmap& strip, int frameIndex, int frameWidth, int commandId);
    bool SetCheckedBitmap(const QPixmap& bitmap);
    bool SetCheckedBitmap(const QPixmap& strip, int frameIndex, int frameWidth);
    bool SetDisabledBitmap(const QPixmap& bitmap);
    bool SetDisabledBitmap(const QPixmap& strip, int frameIndex, int frameWidth);
    // Drawn sunken, with the checked picture when there is one.
    void SetChecked(bool checked);
    bool Checked() const { return m_bChecked; }
    void ResetHover();
    bool Hover() const { return m_bHover; }
    bool Pressed() const { return m_bPressed; }
    int CommandId() const { return m_nCommandId; }
    // Where the hold marker was drawn last.
    QPoint MarkerAt() const { return {m_Marker.x, m_Marker.y}; }

    // When false the hover frame shows only while a window of the program is active.
    bool m_bHoverWhileInactive = true;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    // The hover or pressed frame.
    virtual void DrawFrame(QPainter& p, const QRect& r);
    void TrackHover(const QPoint& at, bool leftDown);
    void SetPressed(bool pressed);

    bool m_bMarker = false;

private:
    QPixmap FramePixmap(const QPixmap& source, int offset) const;

    bool m_bHover = false;
    bool m_bChecked = false;
    bool m_bPressed = false;
    PointI m_Marker{0, 0};
    int m_nFrameWidth = 0, m_nFrameHeight = 0;
    editor::controls::ButtonImages m_Images;
    QPixmap m_Normal, m_Checked, m_Disabled;
    QColor m_Background;
    int m_nCommandId = 0;
    int m_nFrameIndex = 0;
};

// A press-and-hold button: a click posts its command to the main window; holding it for a quarter
// of a second, or pressing on the corner marker, calls OnHold instead. With its hold switched off
// it neither holds nor shows the marker, and clicks as a hover button does.
class CHoverRepeatButton : public CHoverButton {
    Q_OBJECT
public:
    explicit CHoverRepeatButton(QWidget* parent = nullptr);
    ~CHoverRepeatButton() override;
    virtual void OnHold() {}
    void SetHoldRepeat(bool on);
    bool HoldRepeat() const { return m_bMarker; }

protected:
    // A release before the hold: the button's command goes to the main window.
    virtual void OnClick();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<editor::palettes::HoverRepeatPress> m_pPress;
};

// What a colour swatch shows: its colour lightened toward white by the weight (0-255), or only
// the face.
struct SwatchLook {
    ColorRef colour = 0;
    int weight = 0;
    bool hasColour = true;
};
// Draws a swatch filling `size`: raised, or sunken with the colour one pixel right and down.
void DrawColorSwatch(QPainter& p, const QSize& size, const QPalette& palette, const SwatchLook& look, bool sunken);

// A raised button showing a colour, lightened toward white by its transparency; pressed, it sinks
// and its colour moves one pixel right and down.
class CColorSwatchButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CColorSwatchButton(QWidget* parent = nullptr);
    // Neither redraws: the caller updates the button.
    void SetColor(ColorRef colour) { m_Colour = colour; }
    void SetTransparency(int weight) { m_nWeight = weight; }
    ColorRef Color() const { return m_Colour; }
    int Transparency() const { return m_nWeight; }
    QSize sizeHint() const override { return {24, 22}; }

    // When false the button shows its face only.
    bool m_bHasColor = true;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The face, then the edges and colour of the kind.
    virtual void DrawSwatch(QPainter& p, bool sunken);

    int m_nWeight = 0;
    ColorRef m_Colour = 0;
};

// Lightens toward the current document's canvas colour, read at every draw.
class CCanvasSwatchButton : public CColorSwatchButton {
    Q_OBJECT
public:
    explicit CCanvasSwatchButton(std::function<ColorRef()> canvasColour, QWidget* parent = nullptr);

protected:
    void DrawSwatch(QPainter& p, bool sunken) override;

private:
    std::function<ColorRef()> m_CanvasColour;
};

// The "..." button of the in-place editors: always raised, three dots.
class CEllipsisButton : public CColorSwatchButton {
    Q_OBJECT
public:
    using CColorSwatchButton::CColorSwatchButton;

protected:
    void DrawSwatch(QPainter& p, bool sunken) override;
};

// The gradient editor's colour marker: a sunken box narrowing to a point below, filled with the
// colour; a transparent colour shows stripes of its full colour.
class CColorDropButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CColorDropButton(QWidget* parent = nullptr);
    void SetColor(ColorRef colour, int weight) {
        m_Colour = colour;
        m_nWeight = weight;
    }
    QSize sizeHint() const override { return {11, 17}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nWeight = 0;
    ColorRef m_Colour = 0;
};

}  // namespace glim::ui
