// Preview buttons and their cell walks.

#include "ui/dialogs/preview_button.h"

#include "base/host/host.h"
#include "editor/dialogs/library_dialogs.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

namespace glim::ui {

PreviewButton::PreviewButton(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A preview fills the room its owner gives it; a push button would keep a text button's
    // height in a layout.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

bool PreviewButton::event(QEvent* event) {
    const bool handled = QPushButton::event(event);
    // The canvas covers the whole button and its pixels carry no alpha: the button is drawn (and
    // grabbed) as opaque, with nothing erased beneath it. The style's polish takes that off
    // buttons, so it is put back.
    if (event->type() == QEvent::Polish) setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}
PreviewButton::~PreviewButton() = default;

EasePreviewButton::EasePreviewButton(const std::string& face, QWidget* parent) : PreviewButton(parent) {
    SetBackground(kPreviewWhite, FillWhen::FirstDrawing);
    // 7 points at the screen's resolution, rounded as the pixel height of a point size is.
    m_LabelFont.pixelHeight = (7 * logicalDpiY() + 36) / 72;
    if (!face.empty()) m_LabelFont.face = face;
    m_bHasLabelFont = FontLock().Face(m_LabelFont) != nullptr;
    if (!m_bHasLabelFont) platform::GetHost().MessageBox(kNoLabelFontMessage, "", platform::MB_OK);
}

ColorOptionPreviewButton::ColorOptionPreviewButton(QWidget* parent) : GridPreviewButton(parent) {
    const QColor face = palette().color(QPalette::Button);
    SetBackground(MakeRgb(face.red(), face.green(), face.blue()), FillWhen::EveryDrawing);
}

void PreviewButton::DrawItem() {
    const bool first = m_NeedsSizing == 1;
    if (first) {
        // A canvas or mask that cannot be made leaves the button blank.
        m_Canvas.Create(width(), height());
        m_Mask.Allocate(width(), height());
        m_NeedsSizing = 0;
    }
    if (!m_Canvas.Pixels()) return;
    if (first || m_FillWhen == FillWhen::EveryDrawing) m_Canvas.Fill(m_clrBackground);
    if (m_Owner) m_Owner(m_Canvas);
}

void PaintRasterCanvas(QWidget& widget, const RasterCanvas& canvas) {
    if (!canvas.Pixels()) return;
    const QImage image(reinterpret_cast<const uchar*>(canvas.Pixels()), canvas.Width(), canvas.Height(),
                       canvas.Width() * 4, QImage::Format_RGB32);
    QPainter painter(&widget);
    painter.drawImage(0, 0, image);
}

void PreviewButton::paintEvent(QPaintEvent*) {
    DrawItem();
    if (!m_Canvas.Pixels()) {
        // No canvas: the button stays blank.
        QPainter(this).fillRect(rect(),
                                QColor(RedOf(m_clrBackground), GreenOf(m_clrBackground), BlueOf(m_clrBackground)));
        return;
    }
    PaintRasterCanvas(*this, m_Canvas);
}

void PreviewButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    if (m_NeedsSizing) return;
    const int cx = event->size().width();
    const int cy = event->size().height();
    m_Canvas.EnsureSize(cx, cy);
    if (!m_Mask.HasSize(cx, cy)) m_Mask.EnsureSize(cx, cy);
}

bool GridPreviewButton::ClickAt(PointI p) {
    const int cell = m_PickCell ? m_PickCell(p) : -1;
    if (cell < 0) return false;
    if (m_CellPicked) m_CellPicked(cell);
    update();
    return true;
}

void GridPreviewButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        ClickAt(PointI{event->position().toPoint().x(), event->position().toPoint().y()});
}

void GridPreviewButton::mouseReleaseEvent(QMouseEvent*) {}

void GridPreviewButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && m_DoubleClicked) m_DoubleClicked();
}

}  // namespace glim::ui
