#include "ui/widgets/strip_pictures.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QToolButton>

namespace glim::ui {

namespace {

const QColor kStripInk(0x30, 0x30, 0x30);
const QColor kStripGreen(0x1E, 0x8C, 0x2E);
const QColor kStripRed(0xC8, 0x28, 0x28);
const QColor kStripBlue(0x1E, 0x5A, 0xC8);

// A filled arrow pointing up (or down when `down`), centred in the 16 x 16 square.
void PaintStripArrow(QPainter& p, bool down) {
    const qreal tip = down ? 13.5 : 2.5;
    const qreal base = down ? 7.5 : 8.5;
    p.setPen(Qt::NoPen);
    p.setBrush(kStripBlue);
    p.drawPolygon(QPolygonF({{8, tip}, {14, base}, {2, base}}));
    p.drawRect(QRectF(5.5, down ? 2.5 : 8.5, 5, 5));
}

void PaintStripPicture(QPainter& p, StripPicture picture) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
        case StripPicture::Edit: {
            // A pencil across the square, its point at the lower left.
            p.setPen(QPen(kStripInk, 1));
            p.setBrush(QColor(0xF0, 0xC0, 0x40));
            p.drawPolygon(QPolygonF({{2, 14}, {3.5, 9.5}, {11, 2}, {14, 5}, {6.5, 12.5}}));
            p.drawLine(QPointF(3.5, 9.5), QPointF(6.5, 12.5));
            p.setBrush(kStripInk);
            p.drawPolygon(QPolygonF({{2, 14}, {2.7, 11.8}, {4.2, 13.3}}));
            break;
        }
        case StripPicture::Up:
        case StripPicture::Down:
            PaintStripArrow(p, picture == StripPicture::Down);
            break;
        case StripPicture::Delete:
            p.setPen(QPen(kStripRed, 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        case StripPicture::Add:
            p.setPen(QPen(kStripGreen, 3, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(8, 2), QPointF(8, 14));
            p.drawLine(QPointF(2, 8), QPointF(14, 8));
            break;
        case StripPicture::Play:
            p.setPen(QPen(kStripInk, 1));
            p.setBrush(kStripGreen);
            p.drawPolygon(QPolygonF({{4, 2.5}, {13.5, 8}, {4, 13.5}}));
            break;
        case StripPicture::EditSound: {
            // A loudspeaker with a wave.
            p.setPen(QPen(kStripInk, 1));
            p.setBrush(kStripInk);
            p.drawPolygon(QPolygonF({{2, 6}, {5, 6}, {9, 2.5}, {9, 13.5}, {5, 10}, {2, 10}}));
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kStripBlue, 1.5));
            p.drawArc(QRectF(7, 4, 6, 8), -60 * 16, 120 * 16);
            p.drawArc(QRectF(7, 1.5, 8.5, 13), -60 * 16, 120 * 16);
            break;
        }
        case StripPicture::Browse:
            // An open folder.
            p.setPen(QPen(kStripInk, 1));
            p.setBrush(QColor(0xF0, 0xD0, 0x70));
            p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
            p.setBrush(QColor(0xF8, 0xE4, 0x98));
            p.drawPolygon(QPolygonF({{3.5, 7.5}, {15, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
            break;
        case StripPicture::Help: {
            p.setPen(Qt::NoPen);
            p.setBrush(kStripBlue);
            p.drawEllipse(QRectF(1, 1, 14, 14));
            QFont font = p.font();
            font.setPixelSize(11);
            font.setBold(true);
            p.setFont(font);
            p.setPen(Qt::white);
            p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
            break;
        }
        case StripPicture::ShowFrame:
            // A framed picture: a hill under a sun.
            p.setPen(QPen(kStripInk, 1));
            p.setBrush(QColor(0xD8, 0xEC, 0xFF));
            p.drawRect(QRectF(1.5, 2.5, 13, 11));
            p.setPen(Qt::NoPen);
            p.setBrush(kStripGreen);
            p.drawPolygon(QPolygonF({{2, 13}, {6.5, 7}, {10, 10.5}, {11.5, 9}, {14, 13}}));
            p.setBrush(QColor(0xF0, 0xB0, 0x20));
            p.drawEllipse(QRectF(10, 4, 3, 3));
            break;
    }
}

}  // namespace

QIcon StripIcon(StripPicture picture) {
    QPixmap pixmap(kStripPictureSize, kStripPictureSize);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        PaintStripPicture(p, picture);
    }
    return QIcon(pixmap);
}

void SetStripPicture(QAbstractButton* button, StripPicture picture) {
    if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
    button->setIcon(StripIcon(picture));
    button->setIconSize(QSize(kStripPictureSize, kStripPictureSize));
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        // A tool button keeps its caption as its text and shows the picture alone.
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tool->setAutoRaise(true);
    } else {
        button->setText(QString());
    }
}

}  // namespace glim::ui
