/*
 * Paints hover buttons, colour swatches and a pointed colour button pixel by pixel on top of
 * QAbstractButton. Hover buttons keep their own hover, pressed and checked flags: the mouse
 * handlers set them and paintEvent turns them into a frame and a picture. The repeat variant takes
 * over left presses and passes them to a press object, which calls back for a click or a hold.
 * Swatches share one paintEvent that hands the down state to an overridable DrawSwatch, and show
 * transparency by blending the colour before it is painted.
 */
#include "ui/widgets/owner_drawn_buttons.h"

#include "base/host/host.h"
#include "editor/controls/flat_toolkit.h"
#include "editor/palettes/tool_palettes.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <initializer_list>

namespace glim::ui {

using editor::controls::ButtonImage;

// The result is opaque, so a transparent colour has to be blended before it is converted.
QColor ToQColor(ColorRef c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The top and left lines stop one pixel short, so the top-right and bottom-left corners take the
// bottomRight colour.
void Draw3dRect(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    p.fillRect(x, y, w - 1, 1, topLeft);
    p.fillRect(x, y, 1, h - 1, topLeft);
    p.fillRect(x + w - 1, y, 1, h, bottomRight);
    p.fillRect(x, y + h - 1, w, 1, bottomRight);
}

namespace {

// A line drawn point to point, each segment across or down, without its last point.
void Polyline(QPainter& p, const QColor& colour, std::initializer_list<QPoint> points) {
    const QPoint* prev = nullptr;
    for (const QPoint& pt : points) {
        if (prev) {
            const int dx = (pt.x() > prev->x()) - (pt.x() < prev->x());
            const int dy = (pt.y() > prev->y()) - (pt.y() < prev->y());
            // The walk ends only on meeting pt exactly, so a segment must be horizontal, vertical
            // or an exact diagonal. The end pixel is left to the next segment or to the caller.
            for (QPoint at = *prev; at != pt; at += QPoint(dx, dy)) p.fillRect(at.x(), at.y(), 1, 1, colour);
        }
        prev = &pt;
    }
}

void Pixel(QPainter& p, int x, int y, const QColor& colour) { p.fillRect(x, y, 1, 1, colour); }

const QColor kBlack(0, 0, 0);
const QColor kDarkEdge = ToQColor(0x808780);
const QColor kLightEdge = ToQColor(0xE0E0E0);
const QColor kSwatchOutline = ToQColor(0x336666);
const QColor kMarkerGrey = ToQColor(0x6E6E6E);

}  // namespace

// ---- CHoverButton ----

CHoverButton::CHoverButton(QWidget* parent) : QAbstractButton(parent), m_Background(palette().color(QPalette::Button)) {
    // Without tracking, Qt sends moves only while a mouse button is held, and a button entered
    // during a foreign drag could not light up on the first move after the release.
    setMouseTracking(true);
}

CHoverButton::~CHoverButton() = default;

bool CHoverButton::SetBitmap(const QPixmap& bitmap, int commandId) {
    m_nCommandId = commandId;
    m_nFrameWidth = bitmap.width();
    m_nFrameHeight = bitmap.height();
    m_Normal = bitmap;
    m_Images.normal = !bitmap.isNull();
    update();
    return true;
}

// The strip is kept whole and cut when painting: frame 3 of 16-pixel frames gives offset 48. The
// frame height is the height of the strip.
bool CHoverButton::SetBitmap(const QPixmap& strip, int frameIndex, int frameWidth, int commandId) {
    m_nCommandId = commandId;
    m_nFrameIndex = frameIndex;
    m_nFrameWidth = frameWidth;
    m_nFrameHeight = strip.height();
    m_Images.normalOffset = frameIndex * frameWidth;
    m_Normal = strip;
    m_Images.normal = !strip.isNull();
    update();
    return true;
}

bool CHoverButton::SetCheckedBitmap(const QPixmap& bitmap) {
    m_Checked = bitmap;
    m_Images.checked = !bitmap.isNull();
    return true;
}

// frameWidth only locates the frame here. FramePixmap cuts it with the size given to SetBitmap, so
// the checked and disabled strips need frames of that same size. Nothing is repainted until the
// next update.
bool CHoverButton::SetCheckedBitmap(const QPixmap& strip, int frameIndex, int frameWidth) {
    m_Images.checkedOffset = frameIndex * frameWidth;
    return SetCheckedBitmap(strip);
}

bool CHoverButton::SetDisabledBitmap(const QPixmap& bitmap) {
    m_Disabled = bitmap;
    m_Images.disabled = !bitmap.isNull();
    return true;
}

bool CHoverButton::SetDisabledBitmap(const QPixmap& strip, int frameIndex, int frameWidth) {
    m_Images.disabledOffset = frameIndex * frameWidth;
    return SetDisabledBitmap(strip);
}

void CHoverButton::SetChecked(bool checked) {
    if (m_bChecked == checked) return;
    m_bChecked = checked;
    update();
}

// Drops the pressed look together with the hover, so dragging off a held button raises it.
// TrackHover then refuses to light it again until the left button is up.
void CHoverButton::ResetHover() {
    if (!m_bHover) return;
    m_bHover = false;
    m_bPressed = false;
    update();
}

void CHoverButton::SetPressed(bool pressed) {
    m_bPressed = pressed;
    update();
}

void CHoverButton::TrackHover(const QPoint& at, bool leftDown) {
    // A drag that began elsewhere lights nothing.
    if (leftDown && !m_bHover) return;
    // An active window means that some window of this program has the focus; otherwise the button
    // stays dark unless m_bHoverWhileInactive is set.
    const bool active = m_bHoverWhileInactive || QApplication::activeWindow() != nullptr;
    if (rect().contains(at) && active) {
        if (m_bHover) return;
        m_bHover = true;
        update();
        return;
    }
    ResetHover();
}

void CHoverButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    TrackHover(event->position().toPoint(), (event->buttons() & Qt::LeftButton) != 0);
}

void CHoverButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    TrackHover(event->position().toPoint(), (QApplication::mouseButtons() & Qt::LeftButton) != 0);
}

void CHoverButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    ResetHover();
}

void CHoverButton::mousePressEvent(QMouseEvent* event) {
    // Set before the base handler, which repaints the button and emits pressed, so that both
    // already find the sunken state.
    if (event->button() == Qt::LeftButton) m_bPressed = true;
    QAbstractButton::mousePressEvent(event);
}

void CHoverButton::mouseReleaseEvent(QMouseEvent* event) {
    // Cleared before the base handler, because that one emits clicked and its receivers should
    // find the button raised.
    if (event->button() == Qt::LeftButton) m_bPressed = false;
    QAbstractButton::mouseReleaseEvent(event);
    update();
}

// Pressed or checked wins over hover and swaps the two colours, which makes the frame look sunken;
// in the remaining state no frame is drawn.
void CHoverButton::DrawFrame(QPainter& p, const QRect& r) {
    const QColor shadow = palette().color(QPalette::Dark), light = palette().color(QPalette::Light);
    if (m_bPressed || m_bChecked)
        Draw3dRect(p, r, shadow, light);
    else if (m_bHover)
        Draw3dRect(p, r, light, shadow);
}

QPixmap CHoverButton::FramePixmap(const QPixmap& source, int offset) const {
    // A negative offset marks a picture that is not part of a strip and is used whole.
    if (offset < 0) return source;
    return source.copy(offset, 0, m_nFrameWidth, m_nFrameHeight);
}

void CHoverButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const bool disabled = !isEnabled();
    p.fillRect(r, m_Background);
    m_Marker = editor::controls::HoldMarkerAt({0, 0, width(), height()});
    const editor::controls::ButtonImageChoice choice =
        editor::controls::ChooseButtonImage(m_Images, disabled, m_bChecked);
    if (!disabled) DrawFrame(p, r);

    // Centres the picture, with an odd spare pixel going to the right or bottom: a 17-pixel
    // picture in a 24-pixel button starts at 3 and leaves 4 after it.
    const int x = (width() - m_nFrameWidth) >> 1, y = (height() - m_nFrameHeight) >> 1;
    if (choice.image != ButtonImage::None) {
        const QPixmap& source = choice.image == ButtonImage::Checked    ? m_Checked
                                : choice.image == ButtonImage::Disabled ? m_Disabled
                                                                        : m_Normal;
        QPixmap shown = FramePixmap(source, choice.offset);
        // Only a whole picture is greyed by the style; a frame cut from a strip is shown as it is.
        if (choice.offset < 0 && choice.disabledEffect) {
            QStyleOption opt;
            opt.initFrom(this);
            shown = style()->generatedIconPixmap(QIcon::Disabled, shown, &opt);
        }
        p.drawPixmap(x, y, shown);
    }

    if (m_bChecked) {
        // The face around the picture, inside a one-pixel border.
        const QColor pen =
            choice.image == ButtonImage::Checked ? QColor(255, 255, 255) : palette().color(QPalette::Button);
        const int top = r.top() + 1, bottom = r.bottom();  // rows top .. bottom - 1
        const int right = x + m_nFrameWidth, lower = y + m_nFrameHeight;
        // Fills full columns left and right of the picture, then the parts above and below it.
        // With a 16-pixel picture in a 24-pixel square button, x and y are 4: columns 1 to 3 and
        // 20 to 22 are filled, then rows 1 to 3 and 20 to 22 between them. The clamps keep a
        // picture larger than the button from pushing the fill over the frame.
        for (int cx = 1; cx < x; ++cx) p.fillRect(cx, top, 1, bottom - top, pen);
        for (int cx = right; cx <= width() - 2; ++cx) p.fillRect(cx, top, 1, bottom - top, pen);
        for (int cx = std::max(x, 1); cx < std::min(right, width() - 1); ++cx) {
            if (y >= top) p.fillRect(cx, top, 1, y - top, pen);
            if (lower <= height() - 1) p.fillRect(cx, lower, 1, height() - 1 - lower, pen);
        }
    }

    if (m_bMarker && !disabled) DrawHoldMarker(p, MarkerAt());
}

// A small triangle with its right angle at offset (4, 4): four black pixels form the slope from
// (1, 4) up to (4, 1), and six grey ones fill the area below and right of it.
void DrawHoldMarker(QPainter& p, QPoint marker) {
    const int mx = marker.x(), my = marker.y();
    for (const QPoint d : {QPoint(1, 4), QPoint(2, 3), QPoint(3, 2), QPoint(4, 1)})
        Pixel(p, mx + d.x(), my + d.y(), kBlack);
    for (const QPoint d : {QPoint(2, 4), QPoint(3, 4), QPoint(4, 4), QPoint(3, 3), QPoint(4, 3), QPoint(4, 2)})
        Pixel(p, mx + d.x(), my + d.y(), kMarkerGrey);
}

// ---- CHoverRepeatButton ----

CHoverRepeatButton::CHoverRepeatButton(QWidget* parent) : CHoverButton(parent) {
    m_bMarker = true;
    // Both callbacks capture this, so the press object must not outlive the button.
    m_pPress = std::make_unique<editor::palettes::HoverRepeatPress>([this] { OnClick(); }, [this] { OnHold(); });
}

CHoverRepeatButton::~CHoverRepeatButton() = default;

// The flag decides more than the drawing: without the marker, presses and releases go to the plain
// hover button and end in the usual clicked signal. It must not change between a press and its
// release, since both handlers test it.
void CHoverRepeatButton::SetHoldRepeat(bool on) {
    m_bMarker = on;
    update();
}

void CHoverRepeatButton::OnClick() { platform::GetHost().PostCommand(CommandId()); }

void CHoverRepeatButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_bMarker) {
        CHoverButton::mousePressEvent(event);
        return;
    }
    event->accept();
    if (!isEnabled()) return;
    const QPoint at = event->position().toPoint();
    // The marker where this size draws it.
    const PointI marker = editor::controls::HoldMarkerAt({0, 0, width(), height()});
    // The command goes to the main window at release, not to the parent as a click.
    SetPressed(true);
    setDown(true);
    // Tells the press object whether the press landed on the marker, using the same geometry that
    // paintEvent draws with.
    m_pPress->Press(editor::controls::InHoldMarker(marker, {at.x(), at.y()}));
}

void CHoverRepeatButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_bMarker) {
        CHoverButton::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The raised look is restored first, so that it is already in place when Release sends the
    // command.
    SetPressed(false);
    setDown(false);
    m_pPress->Release();
}

// ---- colour swatches ----

namespace {

void DrawRaisedEdges(QPainter& p, const QSize& size, bool darkLine) {
    const int l = 0, t = 0, r = size.width(), b = size.height();
    Polyline(p, kBlack, {{l, b - 1}, {r - 1, b - 1}, {r - 1, t}});
    // Polyline leaves out its last point, so the top-right corner is set by hand.
    Pixel(p, r - 1, t, kBlack);
    if (darkLine) Polyline(p, kDarkEdge, {{l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t}});
    // Drawn last, it starts on the pixel where the dark line stopped and ends above the
    // bottom-left corner, which stays black.
    Polyline(p, kLightEdge, {{r - 2, t}, {l, t}, {l, b - 1}});
}

void DrawSunkenEdges(QPainter& p, const QSize& size, bool blackLine) {
    const int l = 0, t = 0, r = size.width(), b = size.height();
    Polyline(p, kDarkEdge, {{l, b - 1}, {l, t}, {r - 1, t}});
    Polyline(p, kLightEdge, {{r - 1, t - 1}, {r - 1, b - 1}, {l + 1, b - 1}});
    if (blackLine) Polyline(p, kBlack, {{l + 1, b - 2}, {l + 1, t + 1}, {r - 2, t + 1}});
}

}  // namespace

void DrawColorSwatch(QPainter& p, const QSize& size, const QPalette& palette, const SwatchLook& look, bool sunken) {
    p.fillRect(QRect(QPoint(0, 0), size), palette.color(QPalette::Button));
    // Without a colour only the bare face remains, with no edges.
    if (!look.hasColour) return;
    const QColor colour = ToQColor(editor::controls::BlendTowardWhite(look.colour, look.weight));
    if (sunken)
        DrawSunkenEdges(p, size, true);
    else
        DrawRaisedEdges(p, size, true);
    // Sunken, the colour moves one pixel right and down.
    const int shift = sunken ? 1 : 0;
    const int l = shift, t = shift, r = size.width() + shift, b = size.height() + shift;
    // QRect built from two points includes both corners. A raised 20 by 14 swatch is filled over
    // columns 3 to 16 and rows 3 to 10; the four outline strips then cover its outer ring, leaving
    // columns 4 to 15 and rows 4 to 9 in the colour.
    p.fillRect(QRect(QPoint(l + 3, t + 3), QPoint(r - 4, b - 4)), colour);
    p.fillRect(QRect(QPoint(l + 3, t + 3), QPoint(r - 4, t + 3)), kSwatchOutline);
    p.fillRect(QRect(QPoint(l + 3, b - 4), QPoint(r - 4, b - 4)), kSwatchOutline);
    p.fillRect(QRect(QPoint(l + 3, t + 3), QPoint(l + 3, b - 5)), kSwatchOutline);
    p.fillRect(QRect(QPoint(r - 4, t + 3), QPoint(r - 4, b - 5)), kSwatchOutline);
}

CColorSwatchButton::CColorSwatchButton(QWidget* parent) : QAbstractButton(parent) {}

void CColorSwatchButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawSwatch(p, isDown());
}

void CColorSwatchButton::DrawSwatch(QPainter& p, bool sunken) {
    DrawColorSwatch(p, size(), palette(), {m_Colour, m_nWeight, m_bHasColor}, sunken);
}

CCanvasSwatchButton::CCanvasSwatchButton(std::function<ColorRef()> canvasColour, QWidget* parent)
    : CColorSwatchButton(parent), m_CanvasColour(std::move(canvasColour)) {}

void CCanvasSwatchButton::DrawSwatch(QPainter& p, bool sunken) {
    p.fillRect(rect(), palette().color(QPalette::Button));
    if (!m_bHasColor) return;
    // Asked at each paint, so a changed canvas colour shows after the next repaint; without a
    // callback the canvas counts as white.
    const ColorRef canvas = m_CanvasColour ? m_CanvasColour() : 0xFFFFFF;
    const QColor colour = ToQColor(editor::controls::BlendToward(m_Colour, canvas, m_nWeight));
    if (sunken)
        DrawSunkenEdges(p, size(), false);
    else
        DrawRaisedEdges(p, size(), false);
    // Outlined by the light pen, the last one the edges used.
    const int shift = sunken ? 1 : 0;
    const int l = shift, t = shift, r = width() + shift, b = height() + shift;
    // The light rectangle is one pixel larger on each side than the colour laid over it, and what
    // stays visible is the outline.
    p.fillRect(QRect(QPoint(l + 2, t + 2), QPoint(r - 3, b - 3)), kLightEdge);
    p.fillRect(QRect(QPoint(l + 3, t + 3), QPoint(r - 4, b - 4)), colour);
}

// The down state is ignored, so the button looks the same while pressed. The three dots have fixed
// columns and follow only the height.
void CEllipsisButton::DrawSwatch(QPainter& p, bool) {
    p.fillRect(rect(), palette().color(QPalette::Button));
    DrawRaisedEdges(p, size(), false);
    for (int x : {4, 7, 10}) Pixel(p, x, height() - 6, kBlack);
}

// ---- CColorDropButton ----

CColorDropButton::CColorDropButton(QWidget* parent) : QAbstractButton(parent) {}

void CColorDropButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int l = 0, t = 0, r = width(), b = height();
    const int h = b - t, q = static_cast<int>(h * 0.5);
    const QPalette& pal = palette();
    const QColor face = pal.color(QPalette::Button), shadow = pal.color(QPalette::Dark),
                 dark = pal.color(QPalette::Shadow), light = pal.color(QPalette::Light),
                 midlight = pal.color(QPalette::Midlight);
    p.fillRect(rect(), face);

    // A sunken box open at the bottom, then the two slopes of its point.
    const int boxBottom = b - q;
    p.fillRect(l, t, r - l, 1, shadow);
    p.fillRect(l, t, 1, boxBottom - t, shadow);
    p.fillRect(r - 1, t, 1, boxBottom - t, light);
    p.fillRect(l + 1, t + 1, r - l - 2, 1, dark);
    p.fillRect(l + 1, t + 1, 1, boxBottom - t - 1, dark);
    p.fillRect(r - 2, t + 1, 1, boxBottom - t - 1, midlight);
    // Each slope moves one pixel inward per row. At 20 by 20, q is 10, and the last step puts the
    // outer pixels side by side at columns 9 and 10 of the bottom row; other proportions leave the
    // slopes apart or crossing.
    for (int i = 0; i < q; ++i) {
        Pixel(p, l + i, boxBottom + i, shadow);
        Pixel(p, l + i + 1, boxBottom + i, dark);
        Pixel(p, r - 1 - i, boxBottom + i, light);
        Pixel(p, r - 2 - i, boxBottom + i, midlight);
    }

    const ColorRef blended = editor::controls::BlendTowardWhite(m_Colour, m_nWeight);
    const QColor fill = ToQColor(blended);
    if (r - 2 > l + 2 && boxBottom > t + 2) p.fillRect(l + 2, t + 2, r - 4 - l, boxBottom - t - 2, fill);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    const QPoint tri[3] = {{l + 2, boxBottom}, {r - 2, boxBottom}, {(l + 2 + r - 2) / 2, b - 2}};
    p.drawPolygon(tri, 3);

    if (m_nWeight <= 0) return;
    // Stripes of the full colour keep the hue of a transparent colour visible.
    const QColor stripe = ToQColor(m_Colour);
    int s = 0;
    // s counts the rows below the box and narrows the stripe by that much on both sides. At 40 by
    // 40 the stripes lie on row 12 from column 2 to 37, row 22 from 4 to 35 and row 32 from 14 to
    // 25.
    for (int i = 0; i <= h - 5; ++i) {
        if (i > boxBottom - t - 2) ++s;
        if (i > 0 && i % 10 == 0) p.fillRect(QRect(QPoint(l + s + 2, t + i + 2), QPoint(r - s - 3, t + i + 2)), stripe);
    }
    s = q - 1;
    int k = -static_cast<int>(q * 0.5) - 1;
    const int period = static_cast<int>(q * 0.75);
    // s shortens each stripe from below: it falls to 0 over the first q columns and then grows,
    // which follows the point when the button is about as wide as high. At 40 by 40, q is 20 and
    // the period 15, so k equals i - 10 and stripes fall on i = 10 (column 12, rows 2 to 29) and i
    // = 25 (column 27, rows 2 to 31).
    for (int i = 0; i <= (r - l) - 5; ++i) {
        ++k;
        if (i <= q - 1)
            s = std::max(0, s - 1);
        else
            ++s;
        // A height of 3 or less makes the period 0, so it is tested before the remainder is taken.
        if (i > 0 && period >= 1 && k % period == 0)
            p.fillRect(QRect(QPoint(l + i + 2, t + 2), QPoint(l + i + 2, b - s - 3)), stripe);
    }
}

}  // namespace glim::ui
