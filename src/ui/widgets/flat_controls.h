#pragma once
// Small flat push buttons drawn by one painter (arrows, a spin pair, an ellipsis, a close cross),
// a flat push button that lights under the pointer, and a flat drop-down combo box whose edit
// field shares its hover.

#include "editor/controls/flat_toolkit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>

#include <cstdint>
#include <functional>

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

// A press on a button drawn by a painter in `window`: the pointer is tracked until the left button
// comes up (released inside or not), or the right button, Escape or the window losing the
// pointer ends it as not released inside. The button is drawn pressed (the pressed half of a spin
// pair) exactly while the pointer is on it. A spin pair pressed with a repeat value (the upper
// half's code in the low word, the lower half's in the high word) repeats: every 100 ms of the
// host's timer 'repeated' gets the pressed half's code while the pointer is on that half. At the
// end 'ended' gets the kind with the pressed bit when released inside, else 0. Nothing is tracked
// (Track answers null) while another widget holds the pointer or the button is disabled.
class FlatButtonPress : public QObject {
    Q_OBJECT
public:
    static constexpr unsigned kRepeatMs = 100;
    static FlatButtonPress* Track(FlatButtonPainter& painter, QWidget& window, QPoint at, std::uint32_t repeat,
                                  std::function<void(int code)> repeated, std::function<void(unsigned result)> ended);
    ~FlatButtonPress() override;
    bool Inside() const { return m_bInside; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FlatButtonPress(FlatButtonPainter& painter, QWidget& window, std::uint32_t repeat,
                    std::function<void(int code)> repeated, std::function<void(unsigned result)> ended);
    // The pressed bit of the half under the press (0x1000 for a single button).
    unsigned PressedBit() const {
        return m_bLower ? editor::controls::flat_button::kPressedLower : editor::controls::flat_button::kPressed;
    }
    QRect PressedRect() const;
    void Follow(QPoint at);
    void Finish(bool releasedInside);

    FlatButtonPainter& m_Painter;
    QPointer<QWidget> m_pWindow;
    std::uint32_t m_nRepeat;
    std::function<void(int code)> m_Repeated;
    std::function<void(unsigned result)> m_Ended;
    bool m_bLower = false;
    bool m_bInside = true;
    int m_nTimer = 0;
    bool m_bDone = false;
};

// A push button with a light face that lights up under the pointer and while pressed.
class CFlatHoverButton : public QPushButton, private editor::controls::HoverControl {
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
    void HoverChanged(unsigned /*flags*/) override { update(); }
    editor::controls::HoverTracker m_Tracker;
};

class CFlatDropCombo;

// The edit field of a flat drop-down combo: its pointer moves and leaves go to the combo's tracker.
class CFlatComboEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CFlatComboEdit(CFlatDropCombo& combo);

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CFlatDropCombo& m_Combo;
};

// An editable drop-down combo box with a flat frame and a flat drop button, lit while the pointer
// is over it or its edit field, while it has the focus or while its list is open. Its list shows
// seven items. On a docked tool bar, Enter reports `entered` and Escape closes the list or hands
// the focus back to the window.
class CFlatDropCombo : public QComboBox, private editor::controls::HoverControl {
    Q_OBJECT
public:
    explicit CFlatDropCombo(QWidget* parent = nullptr);
    CFlatComboEdit* Edit() const { return m_pEdit; }
    editor::controls::HoverTracker& Tracker() { return m_Tracker; }
    bool Hot() const { return m_Tracker.IsInside(); }
    bool Open() const { return m_bOpen; }
    // Its parent is a docked tool bar.
    bool OnToolBar() const;
    editor::controls::flat_combo::ComboState State() const;
    // The drop button's strip at the right edge.
    QRect DropButtonRect() const;
    void showPopup() override;
    void hidePopup() override;

signals:
    void entered();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void HoverChanged(unsigned /*flags*/) override { update(); }
    editor::controls::HoverTracker m_Tracker;
    CFlatComboEdit* m_pEdit = nullptr;
    bool m_bOpen = false;
};

}  // namespace glim::ui
