#pragma once
// Small flat push buttons drawn by one painter (arrows, a spin pair, an ellipsis, a close cross),
// and a flat push button that lights under the pointer.

#include "editor/controls/flat_toolkit.h"

#include <QPushButton>
#include <QRect>

class QPainter;
class QPalette;

namespace glim::ui {

class FlatButtonPainter {
public:
    FlatButtonPainter(unsigned style, const QRect& rect) : m_nStyle(style), m_Rect(rect) {}
    virtual ~FlatButtonPainter() = default;
    // Draws the button; a non-zero `style` replaces the stored one for this call.
    virtual void Draw(QPainter& p, const QPalette& palette, unsigned style = 0) const;
    unsigned Style() const { return m_nStyle; }
    void SetStyle(unsigned style) { m_nStyle = style; }
    const QRect& Rect() const { return m_Rect; }

private:
    unsigned m_nStyle;
    QRect m_Rect;
};

// A push button with a light face that lights up under the pointer and while pressed.
class CFlatHoverButton : public QPushButton {
    Q_OBJECT
public:
    explicit CFlatHoverButton(const QString& text, QWidget* parent = nullptr);
    bool Hot() const { return m_Tracker.IsInside(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    editor::controls::HoverTracker m_Tracker;
};

}  // namespace glim::ui
