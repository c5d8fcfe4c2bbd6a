/*
 * Paints and drives buttons whose face can stay pushed after the mouse is let go. Setters and
 * mouse handlers change the state, and the paint handlers turn that state into a look and draw
 * bevel, picture and text from it. The image buttons draw straight to the widget, while the text
 * toggles build their face in a pixmap that a later paint can replay. A button that latches on the
 * press stays pushed until SetChecked(false). Picture strips are borrowed, not owned, so they must
 * outlive the buttons that show them.
 */
#include "ui/widgets/latching_buttons.h"

#include "editor/controls/owner_drawn.h"
#include "ui/widgets/toolbar_pictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include <algorithm>
#include <utility>

namespace glim::ui {

using editor::palettes::FaceLook;

// The option starts from the widget's live state, so its sunken, raised, on and hover flags are
// cleared first; otherwise a button under the pointer could look different from what `pushed` asks
// for. The enabled flag is kept, so the style can still draw a disabled bevel.
void DrawPushFace(QPainter& p, const QWidget& button, const QRect& r, bool pushed) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = r;
    option.state &= ~(QStyle::State_Sunken | QStyle::State_Raised | QStyle::State_On | QStyle::State_MouseOver);
    option.state |= pushed ? (QStyle::State_Sunken | QStyle::State_On) : QStyle::State_Raised;
    button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, &button);
}

CImageButton::CImageButton(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::NoFocus); }

void CImageButton::SetBitmap(const CToolBarPictures& strip, int index, int commandId) {
    m_pStrip = &strip;
    m_nIndex = index;
    m_nCommand = commandId;
    update();
}

void CImageButton::SetChecked(bool latched) {
    if (m_bLatched == latched) return;
    m_bLatched = latched;
    update();
}

// Without a strip a 16 x 15 picture is assumed, which gives a 24 x 22 button.
QSize CImageButton::sizeHint() const {
    const QSize picture = m_pStrip ? m_pStrip->PictureSize() : QSize(16, 15);
    return picture + QSize(8, 7);
}

FaceLook CImageButton::Look() { return editor::palettes::ImageButtonLook(isDown(), m_bLatched); }

void CImageButton::DrawImage(QPainter& p, FaceLook look) {
    if (!m_pStrip) return;
    const int list = isEnabled() ? editor::bars::ToolBarImages::kNormal : editor::bars::ToolBarImages::kDisabled;
    const QPixmap picture = m_pStrip->Picture(m_nIndex, list);
    if (picture.isNull()) return;
    // The picture is centred, then shifted by the look: 16 pixels in a 24-pixel button start at
    // (24 - 16) / 2 = 4 plus the offset.
    const PointI offset = editor::palettes::PushedOffset(look);
    p.drawPixmap((width() - picture.width()) / 2 + offset.x, (height() - picture.height()) / 2 + offset.y, picture);
}

void CImageButton::paintEvent(QPaintEvent*) {
    // Look may answer Skip, but a paint handler has to draw the exposed area again, so the look of
    // the previous paint is repeated.
    FaceLook look = Look();
    // A press on a latched button changes nothing on the face.
    if (look == FaceLook::Skip) look = m_LastLook;
    QPainter p(this);
    DrawPushFace(p, *this, rect(), look == FaceLook::Pushed);
    DrawImage(p, look);
    m_LastLook = look;
}

// m_nCommand is read when the callback runs, not here, so a later SetBitmap also changes the
// command that is posted.
CAutoRepeatButton::CAutoRepeatButton(QWidget* parent)
    : CImageButton(parent),
      m_pHold(std::make_unique<editor::palettes::HoverRepeatPress>(
          [this] { emit commandPosted(m_nCommand); }, [this] { emit held(); }, editor::palettes::kAutoRepeatDelayMs)) {}

CAutoRepeatButton::~CAutoRepeatButton() = default;

// Hides the base's SetChecked, which is not virtual, and works on m_Face instead of m_bLatched, so
// call it through this type. Unlatching also clears the pressed flag; latching leaves it as it is.
void CAutoRepeatButton::SetChecked(bool latched) {
    if (!latched) m_bPressed = false;
    if (m_Face.SetChecked(latched)) update();
}

// The press latches the face (see mousePressEvent); drawn, it shows pushed while latched.
FaceLook CAutoRepeatButton::Look() { return m_Face.Draw(false); }

void CAutoRepeatButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_bPressed = true;
        // The latch is set before the base handler runs, because that one marks the button down
        // and repaints it. The returned look is not needed, as paintEvent asks m_Face again.
        m_Face.Draw(true);
        const QPoint at = event->position().toPoint();
        m_pHold->Press(editor::controls::InHoldMarker({m_HoldSpot.x(), m_HoldSpot.y()}, {at.x(), at.y()}));
    }
    QAbstractButton::mousePressEvent(event);
}

void CAutoRepeatButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_bPressed = false;
        // The hold ends before the base handler can emit clicked(). m_Face is left alone, so the
        // face stays latched after the release.
        m_pHold->Release();
    }
    QAbstractButton::mouseReleaseEvent(event);
}

CZoneImageButton::CZoneImageButton(const CToolBarPictures& strip, editor::bars::ZoneSwitch zones, QWidget* parent)
    : QAbstractButton(parent), m_Strip(strip), m_Zones(std::move(zones)) {
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
}

// A negative frame means the whole strip: four pictures of 16 x 15 ask for 64 x 15, a single frame
// for 16 x 15.
QSize CZoneImageButton::sizeHint() const {
    const QSize frame = m_Strip.PictureSize();
    return m_Zones.Frame() < 0 ? QSize(frame.width() * m_Strip.Count(), frame.height()) : frame;
}

void CZoneImageButton::SetFrame(int frameIndex) {
    m_Zones.SetFrame(frameIndex);
    // sizeHint reads the frame, so the size is fixed again only after the zones hold the new one.
    setFixedSize(sizeHint());
    update();
}

void CZoneImageButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int list = isEnabled() ? editor::bars::ToolBarImages::kNormal : editor::bars::ToolBarImages::kDisabled;
    const int frame = m_Zones.Frame();
    const int width = m_Strip.PictureSize().width();
    // Frame 2 runs the loop once, with i = 2, and draws at x = 0; a negative frame runs through
    // the strip and puts picture i at i * width.
    for (int i = frame < 0 ? 0 : frame; i < (frame < 0 ? m_Strip.Count() : frame + 1); ++i)
        p.drawPixmap(frame < 0 ? i * width : 0, 0, m_Strip.Picture(i, list));
}

void CZoneImageButton::mouseReleaseEvent(QMouseEvent* event) {
    QAbstractButton::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // The zone under the release point counts, not the one under the press. Command 0 stands for
    // no zone and is not emitted.
    if (const int command = HitZone(event->position().toPoint().x())) emit zoneClicked(command);
}

CTextToggleButton::CTextToggleButton(const QString& text, QWidget* parent) : QAbstractButton(parent) {
    setText(text);
    setFocusPolicy(Qt::NoFocus);
}

void CTextToggleButton::SetChecked(bool latched) {
    if (m_Face.SetChecked(latched)) update();
}

// The widget stays visible to Qt, so it keeps its place in a layout and still takes clicks while
// its face is empty.
void CTextToggleButton::SetShown(bool shown) {
    if (m_bShown == shown) return;
    m_bShown = shown;
    update();
}

QSize CTextToggleButton::sizeHint() const { return {fontMetrics().horizontalAdvance(text()) + 16, 23}; }

void CTextToggleButton::mousePressEvent(QMouseEvent* event) {
    // The press latches the button; a press on a latched one draws nothing new.
    if (event->button() == Qt::LeftButton) m_bSkip = m_Face.Draw(true) == FaceLook::Skip;
    QAbstractButton::mousePressEvent(event);
}

void CTextToggleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_bShown) {
        p.fillRect(rect(), palette().color(QPalette::Button));
        return;
    }
    // A skip is good for one paint only. The cached face is used only at the size it was drawn
    // for, so after a resize the face is built again in spite of the skip.
    const bool skip = std::exchange(m_bSkip, false);
    if (skip && !m_Cache.isNull() && m_Cache.size() == size()) {
        p.drawPixmap(0, 0, m_Cache);
        return;
    }
    const FaceLook look = m_Face.Draw(false);
    QPixmap face(size());
    face.fill(palette().color(QPalette::Button));
    {
        QPainter f(&face);
        // Anything but Raised draws pushed, so a Skip answered at this point gives the pushed face
        // too.
        DrawPushFace(f, *this, rect(), look != FaceLook::Raised);
        f.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        DrawContent(f, look != FaceLook::Raised);
    }
    m_Cache = face;
    ++m_nDraws;
    p.drawPixmap(0, 0, face);
}

void CTextToggleButton::DrawContent(QPainter& p, bool) {
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text().left(512));
}

CImageTextToggleButton::CImageTextToggleButton(const QString& text, QWidget* parent)
    : CTextToggleButton(text, parent) {}

void CImageTextToggleButton::LoadBitmaps(const QPixmap& picture) {
    // Both copies on the face colour, the latched one then checkered.
    QImage normal(picture.size(), QImage::Format_ARGB32);
    // The picture is flattened onto the face colour of this moment; after a palette change it has
    // to be loaded again to match.
    normal.fill(palette().color(QPalette::Button));
    {
        QPainter p(&normal);
        p.drawPixmap(0, 0, picture);
    }
    m_Normal = QPixmap::fromImage(normal);
    // The pixels lie row by row, and MakeLatchedPicture changes them in place: at a width of 16,
    // pixel (3, 2) is entry 2 * 16 + 3 = 35.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(normal.width()) *
                                      static_cast<std::size_t>(normal.height()));
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            pixels[static_cast<std::size_t>(y) * normal.width() + x] = normal.pixel(x, y);
    editor::palettes::MakeLatchedPicture(pixels, normal.width(), normal.height());
    QImage latched(normal.size(), QImage::Format_ARGB32);
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            latched.setPixel(x, y, pixels[static_cast<std::size_t>(y) * normal.width() + x]);
    m_Latched = QPixmap::fromImage(latched);
    update();
}

QSize CImageTextToggleButton::sizeHint() const {
    // Room for the picture before the text.
    const QSize text = CTextToggleButton::sizeHint();
    // A 16 x 16 picture adds 18 to the width and raises the height from 23 to 24. Before
    // LoadBitmaps the picture is null and counts as 0 x 0.
    return {text.width() + m_Normal.width() + 2, std::max(text.height(), m_Normal.height() + 8)};
}

void CImageTextToggleButton::DrawContent(QPainter& p, bool latched) {
    const QPixmap& picture = latched ? m_Latched : m_Normal;
    if (!picture.isNull()) p.drawPixmap(3, 4, picture);
    p.drawText(rect().adjusted(picture.width() + 2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               text().left(512));
}

}  // namespace glim::ui
