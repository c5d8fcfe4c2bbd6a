#include "ui/widgets/cursor_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

namespace glim::ui {

QCursor EyedropperCursor() {
    // A dropper leaning right: a clear tube, its tip at the bottom left (the hot spot), and a dark
    // bulb at the top right; ringed in white so that it shows on dark colours too.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygonF tube({{2, 30}, {4, 23}, {17, 10}, {22, 15}, {9, 28}});
    const QPolygonF collar({{15, 10}, {22, 3}, {29, 10}, {22, 17}});
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(tube);
    p.drawPolygon(collar);
    p.drawEllipse(QPointF(24, 8), 6, 6);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(tube);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawPolygon(collar);
    p.drawEllipse(QPointF(24, 8), 5, 5);
    p.end();
    return QCursor(picture, 2, 29);
}

QCursor AddPointerCursor() {
    // A colour pointer's marker, its tip at the top (the hot spot), with a plus beside it.
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{6, 1}, {11.5, 7}, {11.5, 16.5}, {0.5, 16.5}, {0.5, 7}}));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(15, 12, 11, 5, Qt::white);
    p.fillRect(18, 9, 5, 11, Qt::white);
    p.fillRect(16, 13, 9, 3, Qt::black);
    p.fillRect(19, 10, 3, 9, Qt::black);
    p.end();
    return QCursor(picture, 6, 1);
}

}  // namespace glim::ui
