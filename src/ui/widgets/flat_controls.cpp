/*
 * Draws small buttons from a style word, follows a press on them, and builds a hover button and a
 * drop-down combo on the same drawing. The painter holds a style and a rectangle. While the
 * pointer is held, the press object sets and clears the pressed bit in that stored style and asks
 * the window to update, so the next paint shows the change. It ends once, through a callback, and
 * then deletes itself. The hover widgets send enter, move and leave to a tracker and read it back
 * when they paint; the combo and its edit field share one tracker.
 */
#include "ui/widgets/flat_controls.h"

#include "ui/widgets/owner_drawn_buttons.h"

#include "base/host/host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolBar>

namespace glim::ui {

namespace fb = editor::controls::flat_button;
using editor::controls::HlsTransform;

namespace {

// The alpha channel is dropped; only red, green and blue go through the colour arithmetic.
ColorRef Ref(const QColor& c) { return MakeRgb(c.red(), c.green(), c.blue()); }

// QRect::right() and bottom() name the last pixel inside, while RectI ends one past it, hence the
// + 1. A QRect at (10, 5) of 20 by 8 has right() 29 and bottom() 12 and becomes {10, 5, 30, 13}.
RectI ToRectI(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

// The glyph comes as rows one pixel high, filled without a pen, so the arrow stays sharp at any
// size. A row's right end is exclusive.
void DrawArrow(QPainter& p, const QColor& colour, PointI apex, int lines, bool up) {
    for (const editor::controls::GlyphLine& l : editor::controls::ArrowGlyph(apex.x, apex.y, lines, up))
        p.fillRect(l.left, l.y, l.right - l.left, 1, colour);
}

}  // namespace

// The look is taken from `drawn`, but kNotOnToolBar is read from the stored style, so an override
// passed for one call does not change where the button is taken to stand. An override of 0 means
// no override.
void FlatButtonPainter::Draw(QPainter& p, const QPalette& pal, unsigned style) const {
    const unsigned drawn = style ? style : m_nStyle;
    const bool flat = (drawn & fb::kFlat) != 0;
    const bool disabled = (drawn & fb::kDisabled) != 0;
    const bool hot = (drawn & fb::kHot) != 0;
    const unsigned kind = drawn & fb::kKindMask;
    const QColor face = pal.color(QPalette::Button);
    QRect r = m_Rect;
    // Takes the first row and the first column away from the button: a 16 by 20 rectangle at (0,
    // 0) leaves a button of 15 by 19 at (1, 1). Everything below must use r, not m_Rect.
    if ((m_nStyle & fb::kNotOnToolBar) && !flat) {
        // The separator from the control the button stands in.
        p.fillRect(r.left(), r.top(), r.width() - 1, 1, face);
        p.fillRect(r.left(), r.top(), 1, r.height(), face);
        p.fillRect(r.right(), r.top(), 1, 1, pal.color(QPalette::Shadow));
        r.adjust(1, 1, 0, 0);
    }
    // Both fills are derived from the palette's highlight, so they change with the colour scheme.
    const QColor hotFill = ToQColor(HlsTransform(Ref(pal.color(QPalette::Highlight)), 70, -57));
    const QColor pressedFill = ToQColor(HlsTransform(Ref(pal.color(QPalette::Highlight)), 50, -50));

    // Paints one button or one half of a spin pair. A raised button is left to the application's
    // style. A flat one shows the pressed fill only when it is also hot and not disabled;
    // otherwise it gets the plain face.
    const auto background = [&](const QRect& half, bool pressed) {
        if (!flat) {
            QStyleOptionButton opt;
            opt.rect = half;
            opt.palette = pal;
            opt.state = QStyle::State_Raised | (pressed ? QStyle::State_Sunken : QStyle::State_None) |
                        (disabled ? QStyle::State_None : QStyle::State_Enabled);
            QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &opt, &p);
            return;
        }
        if (!disabled && hot) {
            p.fillRect(half, pressed ? pressedFill : hotFill);
            Draw3dRect(p, half, pal.color(QPalette::Highlight), pal.color(QPalette::Highlight));
            return;
        }
        p.fillRect(half, face);
        // The idle frame is darker off a tool bar and takes the field colour on one; kNoIdleFrame
        // leaves the face bare.
        if (!(drawn & fb::kNoIdleFrame)) {
            const QColor frame = (m_nStyle & fb::kNotOnToolBar) ? pal.color(QPalette::Dark) : pal.color(QPalette::Base);
            Draw3dRect(p, half, frame, frame);
        }
    };
    // The order of the tests decides the colour: a raised button looks at disabled first, while in
    // the flat look pressed comes before disabled and disabled before hot.
    const auto glyphColour = [&](bool pressed) {
        if (!flat) return disabled ? pal.color(QPalette::Disabled, QPalette::Text) : pal.color(QPalette::ButtonText);
        if (pressed) return QColor(0xF0, 0xF0, 0xF0);
        if (disabled) return pal.color(QPalette::Disabled, QPalette::Text);
        if (hot) return QColor(0, 0, 0);  // on the hot fill
        return pal.color(QPalette::ButtonText);
    };

    // kPressed stands for the upper half and kPressedLower for the lower. With top 0 and height
    // 21, mid is 10: the lower half covers rows 10 to 20 and the upper rows 0 to 9. In the flat
    // look the upper half also takes row 10, so the two frames share one line instead of standing
    // side by side.
    if (kind == fb::kSpinPair) {
        const bool upper = (drawn & fb::kPressed) != 0, lower = (drawn & fb::kPressedLower) != 0;
        const int mid = r.top() + r.height() / 2;
        const QRect top(r.left(), r.top(), r.width(), mid - r.top() + (flat ? 1 : 0));
        const QRect bottom(r.left(), mid, r.width(), r.bottom() + 1 - mid);
        const int x = r.left() + r.width() / 2;
        // Each half is drawn only while the other is not pressed, so a call with one pressed bit
        // paints just the pressed half.
        if (!lower) {
            background(top, upper);
            // The apex sits near a quarter of the height, and near three quarters for the lower
            // arrow. For a top of 0 and a height of 20 that gives 20 / 4 - 2 = 3 here and 60 / 4 +
            // 1 = 16 below, before the one-pixel shift.
            const int y = (3 * r.top() + r.bottom() + 1) / 4 - 2 + (upper || flat ? 1 : 0);
            DrawArrow(p, glyphColour(upper), {x + (upper && !flat ? 1 : 0), y}, 3, true);
        }
        if (!upper) {
            background(bottom, lower);
            const int y = (r.top() + 3 * (r.bottom() + 1)) / 4 + 1 + (lower && !flat ? 1 : 0);
            DrawArrow(p, glyphColour(lower), {x + (lower && !flat ? 1 : 0), y}, 3, false);
        }
        // Two raised halves at rest need a line between them; flat halves already share a frame
        // line.
        if (!flat && !upper && !lower) p.fillRect(r.left(), mid, r.width(), 1, pal.color(QPalette::Dark));
        return;
    }

    const bool pressed = (drawn & fb::kPressed) != 0;
    background(r, pressed);
    const QColor glyph = glyphColour(pressed);
    switch (kind) {
        case fb::kUpArrow:
        case fb::kDownArrow: {
            const bool up = kind == fb::kUpArrow;
            // ArrowApex expects the rectangle with exclusive ends, so r is converted first. A
            // single arrow has four rows, one more than the arrows of a spin pair.
            DrawArrow(p, glyph, editor::controls::ArrowApex(ToRectI(r), drawn, up), 4, up);
            break;
        }
        case fb::kEllipsis:
            p.setPen(glyph);
            // The dots start one pixel in on a raised button at rest and two pixels in when it is
            // pressed, so they move with the press.
            p.drawText(r.adjusted(!flat && !pressed ? 1 : 2, 0, 0, 0),
                       Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine, "...");
            break;
        // The cross fills the middle third of each side. In a 15 by 15 button at (0, 0) both axes
        // run from 5 to 10, giving six rows of two-pixel dots. The loop stops at the shorter axis,
        // which keeps the strokes diagonal in a button that is not square.
        case fb::kCloseCross: {
            const int x0 = r.left() + r.width() / 3, x1 = r.left() + 2 * r.width() / 3;
            const int y0 = r.top() + r.height() / 3, y1 = r.top() + 2 * r.height() / 3;
            for (int i = 0; i <= x1 - x0 && i <= y1 - y0; ++i) {
                p.fillRect(x0 + i, y0 + i, 2, 1, glyph);
                p.fillRect(x1 - i - 1, y0 + i, 2, 1, glyph);
            }
            break;
        }
        default:
            break;
    }
}

// ---- FlatButtonPress

FlatButtonPress* FlatButtonPress::Track(FlatButtonPainter& painter, QWidget& window, QPoint at, std::uint32_t repeat,
                                        std::function<void(int code)> repeated,
                                        std::function<void(unsigned result)> ended) {
    // On this path no object is made, so neither callback will ever be called; the caller has to
    // check for null.
    if (QWidget::mouseGrabber() || (painter.Style() & fb::kDisabled)) return nullptr;
    // The window owns the press, and Finish schedules its deletion, so the returned pointer must
    // not be kept after `ended` has run. The painter is held by reference and must outlive the
    // press.
    auto* press = new FlatButtonPress(painter, window, repeat, std::move(repeated), std::move(ended));
    const QRect r = painter.Rect();
    const bool spin = (painter.Style() & fb::kKindMask) == fb::kSpinPair;
    // The half is chosen once, at the start, and stays the same for the whole press even if the
    // pointer moves to the other half. The split is the one Draw uses: with top 0 and height 21, y
    // = 10 is already the lower half.
    press->m_bLower = spin && at.y() >= r.top() + r.height() / 2;
    if (spin && repeat != 0) {
        press->m_nTimer = platform::GetHost().StartTimer(kRepeatMs, [press] {
            // A tick while the pointer is off the pressed half is dropped.
            if (!press->m_bInside || !press->m_Repeated) return;
            // With a repeat value of 0x00020001 the upper half reports 1 and the lower half 2.
            press->m_Repeated(static_cast<int>(press->m_bLower ? press->m_nRepeat >> 16 : press->m_nRepeat & 0xFFFFu));
        });
    }
    window.grabMouse();
    window.installEventFilter(press);
    // The member starts as true, so it is cleared first; otherwise Follow would see no change and
    // would not set the pressed bit.
    press->m_bInside = false;
    press->Follow(at);
    return press;
}

FlatButtonPress::FlatButtonPress(FlatButtonPainter& painter, QWidget& window, std::uint32_t repeat,
                                 std::function<void(int code)> repeated, std::function<void(unsigned result)> ended)
    : QObject(&window),
      m_Painter(painter),
      m_pWindow(&window),
      m_nRepeat(repeat),
      m_Repeated(std::move(repeated)),
      m_Ended(std::move(ended)) {}

// Covers a window destroyed in the middle of a press: the timer's callback holds a bare pointer to
// this object and must not run after it is gone. `ended` is not called from here.
FlatButtonPress::~FlatButtonPress() {
    if (m_nTimer) platform::GetHost().StopTimer(m_nTimer);
}

// The halves meet without overlapping, so a point belongs to one half only, even where the flat
// drawing shares a line.
QRect FlatButtonPress::PressedRect() const {
    const QRect r = m_Painter.Rect();
    if ((m_Painter.Style() & fb::kKindMask) != fb::kSpinPair) return r;
    const int middle = r.top() + r.height() / 2;
    return m_bLower ? QRect(r.left(), middle, r.width(), r.bottom() + 1 - middle)
                    : QRect(r.left(), r.top(), r.width(), middle - r.top());
}

// Acts only when the pointer crosses the edge, so moves that stay on one side cost no repaint.
// Only the pressed bit is touched; the rest of the style is kept.
void FlatButtonPress::Follow(QPoint at) {
    const bool inside = PressedRect().contains(at);
    if (inside == m_bInside) return;
    m_bInside = inside;
    const unsigned style = m_Painter.Style();
    m_Painter.SetStyle(inside ? style | PressedBit() : style & ~PressedBit());
    if (m_pWindow) m_pWindow->update(m_Painter.Rect());
}

// Each way of ending comes through here, and m_bDone lets only the first one count. The filter is
// removed before the mouse is released, so an event caused by the release cannot come back through
// eventFilter.
void FlatButtonPress::Finish(bool releasedInside) {
    if (m_bDone) return;
    m_bDone = true;
    if (m_nTimer) platform::GetHost().StopTimer(m_nTimer);
    m_nTimer = 0;
    if (m_pWindow) {
        m_pWindow->removeEventFilter(this);
        m_pWindow->releaseMouse();
    }
    // A button still drawn pressed is drawn up again.
    if (m_Painter.Style() & PressedBit()) {
        m_Painter.SetStyle(m_Painter.Style() & ~PressedBit());
        if (m_pWindow) m_pWindow->update(m_Painter.Rect());
    }
    // A spin pair released on its lower half reports kSpinPair | kPressedLower. The bit is added
    // again because it has just been cleared from the style.
    const unsigned result = releasedInside ? (m_Painter.Style() & fb::kKindMask) | PressedBit() : 0;
    // The callback is moved to a local and called last, so it may even destroy the window, and
    // this object with it, without any member being used afterwards. deleteLater is needed because
    // this object's own eventFilter may still be running.
    const std::function<void(unsigned)> ended = std::move(m_Ended);
    deleteLater();
    if (ended) ended(result);
}

// Mouse moves, presses and releases are consumed, so the window's own handlers do not see them
// during a press. Keys other than Escape go through.
bool FlatButtonPress::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_pWindow) return false;
    switch (event->type()) {
        case QEvent::MouseMove:
            Follow(static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
            // The release point is followed first, so m_bInside is right even if no move event
            // arrived there.
            Follow(static_cast<QMouseEvent*>(event)->position().toPoint());
            Finish(m_bInside);
            return true;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) Finish(false);
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                Finish(false);
                return true;
            }
            return false;
        case QEvent::UngrabMouse:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            // The window lost the pointer: the press ends unreleased.
            Finish(false);
            // Passed on, since the window must still handle its own hiding or deactivation.
            return false;
        default:
            return false;
    }
}

CFlatHoverButton::CFlatHoverButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // Without mouse tracking Qt sends moves only while a button is held. The tracker reports
    // changes through HoverChanged, which repaints.
    setMouseTracking(true);
    m_Tracker.Init(this, editor::controls::HoverTracker::Repaint, this);
}

void CFlatHoverButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    // Entering counts as a move, so the button lights up before the pointer moves within it.
    m_Tracker.OnMouseMove();
}

void CFlatHoverButton::mouseMoveEvent(QMouseEvent* event) {
    QPushButton::mouseMoveEvent(event);
    m_Tracker.OnMouseMove();
}

void CFlatHoverButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    m_Tracker.OnMouseLeave();
}

void CFlatHoverButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect r = rect();
    const bool enabled = isEnabled(), pressed = isDown(), hot = m_Tracker.IsInside();
    const ColorRef highlight = Ref(pal.color(QPalette::Highlight));
    // Disabled wins over everything else. A button held down is drawn lit even without the pointer
    // on it, for example when pressed from the keyboard.
    if (!enabled || (!hot && !pressed)) {
        p.fillRect(r, ToQColor(HlsTransform(Ref(pal.color(QPalette::Button)), 15, 0)));
        const QColor frame = hasFocus() || isDefault() ? pal.color(QPalette::Shadow) : pal.color(QPalette::Dark);
        Draw3dRect(p, r, frame, frame);
    } else {
        p.fillRect(r, ToQColor(pressed ? HlsTransform(highlight, 50, -50) : HlsTransform(highlight, 80, -66)));
        Draw3dRect(p, r, pal.color(QPalette::Highlight), pal.color(QPalette::Highlight));
    }
    p.setPen(!enabled  ? pal.color(QPalette::Disabled, QPalette::ButtonText)
             : pressed ? QColor(0xF0, 0xF0, 0xF0)
             : hot     ? QColor(0, 0, 0)
                       : pal.color(QPalette::ButtonText));
    // With TextShowMnemonic a text of "&Save" is drawn without the ampersand.
    p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

// ---- the flat drop-down combo

CFlatComboEdit::CFlatComboEdit(CFlatDropCombo& combo) : QLineEdit(&combo), m_Combo(combo) {
    // The combo draws the frame around the field, so the field has none. The combo is still being
    // constructed at this point; only the reference to it may be kept.
    setMouseTracking(true);
    setFrame(false);
}

void CFlatComboEdit::enterEvent(QEnterEvent* event) {
    QLineEdit::enterEvent(event);
    // The field covers part of the combo, so it feeds the combo's tracker itself; otherwise the
    // combo would go dark while the pointer is over the text.
    m_Combo.Tracker().OnMouseMove(this);
}

void CFlatComboEdit::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    m_Combo.Tracker().OnMouseMove(this);
}

void CFlatComboEdit::leaveEvent(QEvent* event) {
    QLineEdit::leaveEvent(event);
    m_Combo.Tracker().OnMouseLeave(this);
}

void CFlatComboEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // State() counts the field's focus as the combo's, so the combo has to be redrawn when the
    // field loses it.
    if (m_Combo.OnToolBar()) m_Combo.update();
}

void CFlatComboEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // A field without the focus shows no selection after a size change.
    if (!hasFocus()) deselect();
}

CFlatDropCombo::CFlatDropCombo(QWidget* parent) : QComboBox(parent) {
    // setEditable creates a default field, which setLineEdit then replaces; the combo takes
    // ownership of the new one.
    setEditable(true);
    m_pEdit = new CFlatComboEdit(*this);
    setLineEdit(m_pEdit);
    setMaxVisibleItems(editor::controls::flat_combo::kDroppedItems);
    setMouseTracking(true);
    m_Tracker.Init(this, editor::controls::HoverTracker::Repaint, this);
}

// Only the direct parent counts, and a floating bar answers false.
bool CFlatDropCombo::OnToolBar() const {
    const auto* bar = qobject_cast<const QToolBar*>(parentWidget());
    return bar && !bar->isFloating();
}

editor::controls::flat_combo::ComboState CFlatDropCombo::State() const {
    const bool focused = hasFocus() || (m_pEdit && m_pEdit->hasFocus());
    return {isEnabled(), OnToolBar(), focused, m_Tracker.IsInside(), m_bOpen};
}

// A combo 100 wide and 22 high with a scroll bar extent of 17 gives a strip at x 82 to 98 and rows
// 1 to 20, leaving the outermost pixel for the frame.
QRect CFlatDropCombo::DropButtonRect() const {
    const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QRect(width() - 1 - w, 1, w, height() - 2);
}

// The flag is set before the list opens, so a paint during the opening already shows the open
// state; hidePopup clears it only after the list has closed.
void CFlatDropCombo::showPopup() {
    m_bOpen = true;
    update();
    QComboBox::showPopup();
}

void CFlatDropCombo::hidePopup() {
    QComboBox::hidePopup();
    m_bOpen = false;
    update();
}

// Qt paints the combo first, and the flat frames and button are laid over it. The order matters,
// as later steps cover pixels of earlier ones.
void CFlatDropCombo::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    using editor::controls::flat_combo::FrameColour;
    const editor::controls::flat_combo::ComboState state = State();
    const QPalette& pal = palette();
    const auto colour = [&pal](FrameColour c) {
        switch (c) {
            case FrameColour::Highlight:
                return pal.color(QPalette::Highlight);
            case FrameColour::Window:
                return pal.color(QPalette::Base);
            case FrameColour::ButtonShadow:
                return pal.color(QPalette::Dark);
            case FrameColour::ButtonFace:
                break;
        }
        return pal.color(QPalette::Button);
    };
    QPainter p(this);
    const QRect r = rect();
    const QRect button = DropButtonRect();
    const QColor outer = colour(editor::controls::flat_combo::OuterFrame(state));
    Draw3dRect(p, r, outer, outer);
    const QColor inner = colour(editor::controls::flat_combo::InnerFrame(state));
    // Ends just before the button: with the button at x 82 the field covers columns 1 to 81.
    const QRect field(1, 1, button.left() - 1, r.height() - 2);
    Draw3dRect(p, field, inner, inner);
    FlatButtonPainter(editor::controls::flat_combo::DropButtonStyle(state), button).Draw(p, pal);
    // Replaces the button's first column with the field's frame colour, so it must follow the
    // button's drawing.
    p.fillRect(button.left(), button.top(), 1, button.height(), inner);
}

void CFlatDropCombo::enterEvent(QEnterEvent* event) {
    QComboBox::enterEvent(event);
    m_Tracker.OnMouseMove(this);
}

void CFlatDropCombo::mouseMoveEvent(QMouseEvent* event) {
    QComboBox::mouseMoveEvent(event);
    m_Tracker.OnMouseMove(this);
}

void CFlatDropCombo::leaveEvent(QEvent* event) {
    QComboBox::leaveEvent(event);
    m_Tracker.OnMouseLeave(this);
}

void CFlatDropCombo::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (OnToolBar()) update();
}

void CFlatDropCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (OnToolBar()) update();
}

// On a docked tool bar Enter and Escape stop here and QComboBox does not handle them. Elsewhere
// the keys take the usual path.
void CFlatDropCombo::keyPressEvent(QKeyEvent* event) {
    if (OnToolBar()) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            emit entered();
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            if (m_bOpen) {
                hidePopup();
            } else if (QWidget* top = window()) {
                top->setFocus();
            }
            return;
        }
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace glim::ui
