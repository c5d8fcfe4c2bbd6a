/*
 * Paints the small button, event, scope, channel and in-place pictures from code, so no image
 * files are loaded. Each public function makes a pixmap, fills its background, opens a painter on
 * it and returns the result; nothing is kept between calls, so each call paints anew. The helpers
 * work in coordinates of a 16 x 16 square and share one painter, whose pen, brush and font carry
 * over from one helper to the next. SetStripPicture goes through StripIcon to PaintStripPicture,
 * which picks the helper for a picture. EventStripPicture goes through PaintEventPicture, which
 * borrows the Play picture from the same place.
 */
#include "ui/widgets/strip_pictures.h"

#include <QAbstractButton>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QToolButton>

namespace glim::ui {

namespace {

// These four colours are shared by the strip, event, scope, channel and in-place pictures, so
// changing one recolours pictures of several kinds.
const QColor kStripInk(0x30, 0x30, 0x30);
const QColor kStripGreen(0x1E, 0x8C, 0x2E);
const QColor kStripRed(0xC8, 0x28, 0x28);
const QColor kStripBlue(0x1E, 0x5A, 0xC8);

// A filled arrow pointing up (or down when `down`), centred in the 16 x 16 square.
void PaintStripArrow(QPainter& p, bool down) {
    // Head and shaft meet at the base line in both directions: down, the shaft runs from 2.5 to
    // 7.5 and the head from 7.5 to 13.5; up, the head runs from 2.5 to 8.5 and the shaft from 8.5
    // to 13.5.
    const qreal tip = down ? 13.5 : 2.5;
    const qreal base = down ? 7.5 : 8.5;
    p.setPen(Qt::NoPen);
    p.setBrush(kStripBlue);
    p.drawPolygon(QPolygonF({{8, tip}, {14, base}, {2, base}}));
    p.drawRect(QRectF(5.5, down ? 2.5 : 8.5, 5, 5));
}

// A sheet of paper with a turned corner, its top left at (x, y).
void PaintStripSheet(QPainter& p, qreal x, qreal y) {
    // A pen 1 wide is centred on its path, so a line at a half coordinate fills one whole pixel
    // row and stays sharp under antialiasing. Callers therefore pass x and y ending in .5. The
    // sheet is 8 wide and 10 high.
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{x, y}, {x + 5, y}, {x + 8, y + 3}, {x + 8, y + 10}, {x, y + 10}}));
    // These two lines draw the fold, closing the corner that the polygon cuts off between (x + 5,
    // y) and (x + 8, y + 3).
    p.drawLine(QPointF(x + 5, y), QPointF(x + 5, y + 3));
    p.drawLine(QPointF(x + 5, y + 3), QPointF(x + 8, y + 3));
}

// A dropper leaning right, its tip at the lower left, filled with `ink`.
void PaintStripDropper(QPainter& p, const QColor& ink) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{1.5, 14.5}, {2.5, 11}, {8.5, 5}, {11, 7.5}, {5, 13.5}}));
    // The ink goes inside the white body without an outline of its own, so a rim of white stays
    // around it. The bulb is painted last and covers the body's upper end.
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({{2.2, 13.8}, {3, 11.5}, {5.5, 9}, {7, 10.5}, {4.5, 13}}));
    p.setBrush(kStripInk);
    p.drawEllipse(QRectF(9.5, 1.5, 5, 5));
    p.drawPolygon(QPolygonF({{7.5, 5}, {11, 1.5}, {14.5, 5}, {11, 8.5}}));
}

// A padlock; closed, or open with its shackle lifted.
void PaintStripLock(QPainter& p, qreal x, qreal y, bool open) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kStripInk, 1.5));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to
    // 180 * 16 is the upper half of the ellipse. The arc ends halfway down its 7-high box, at y +
    // 3.5 when closed and y + 1.5 when open.
    p.drawArc(QRectF(x + 1.5, y - (open ? 2 : 0), 5, 7), 0, 180 * 16);
    // The left leg joins the arc's end to the body's top at y + 5. It starts 2 higher when open,
    // in step with the lifted arc; the right leg is left out then, which leaves the gap.
    p.drawLine(QPointF(x + 1.5, y + 3.5 - (open ? 2 : 0)), QPointF(x + 1.5, y + 5));
    if (!open) p.drawLine(QPointF(x + 6.5, y + 3.5), QPointF(x + 6.5, y + 5));
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(QColor(0xE0, 0xB0, 0x30));
    p.drawRect(QRectF(x, y + 5, 8, 6));
}

// A row moving up or down: a bar with the arrow beside it.
void PaintStripMoveRow(QPainter& p, bool up) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x90, 0x90, 0x90));
    p.drawRect(QRectF(1, 6, 5, 4));
    p.setBrush(kStripBlue);
    // The head's base and the shaft must meet: up, they join at y = 7, and down, at y = 9. The two
    // forms mirror each other about y = 8.
    p.drawPolygon(up ? QPolygonF({{11, 2}, {15, 7}, {7, 7}}) : QPolygonF({{11, 14}, {15, 9}, {7, 9}}));
    p.drawRect(up ? QRectF(9.5, 7, 3, 6) : QRectF(9.5, 3, 3, 6));
}

// Scissors.
void PaintStripScissors(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kStripInk, 1.3));
    p.drawLine(QPointF(4, 1.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(12, 1.5), QPointF(5.5, 10.5));
    p.setPen(QPen(kStripRed, 1.5));
    // The brush is still empty here, so the handles come out as rings.
    p.drawEllipse(QRectF(1.5, 10, 4, 4));
    p.drawEllipse(QRectF(10.5, 10, 4, 4));
}

// A clipboard with a sheet on it.
void PaintStripClipboard(QPainter& p) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(QColor(0xB0, 0x80, 0x40));
    p.drawRect(QRectF(1.5, 2.5, 10, 12));
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(QRectF(4.5, 1.5, 4, 2));
    // The sheet comes last because its white fill has to cover part of the board.
    PaintStripSheet(p, 6.5, 4.5);
}

// A waste bin.
void PaintStripBin(QPainter& p) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(QColor(0xC8, 0xC8, 0xD0));
    p.drawPolygon(QPolygonF({{3.5, 4.5}, {12.5, 4.5}, {11.5, 14.5}, {4.5, 14.5}}));
    p.drawLine(QPointF(2, 3), QPointF(14, 3));
    p.drawLine(QPointF(6.5, 1.5), QPointF(9.5, 1.5));
    p.drawLine(QPointF(6.5, 6.5), QPointF(7, 12.5));
    p.drawLine(QPointF(9.5, 6.5), QPointF(9, 12.5));
}

// Two arrows pointing apart over each other.
void PaintStripReverse(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kStripBlue);
    p.drawPolygon(QPolygonF({{1, 5}, {6, 1}, {6, 3.5}, {14, 3.5}, {14, 6.5}, {6, 6.5}, {6, 9}}));
    p.setBrush(kStripGreen);
    // This is the blue arrow turned half round about (8, 8): its tip (1, 5) becomes (15, 11). Move
    // a point in one and its partner must move too.
    p.drawPolygon(QPolygonF({{15, 11}, {10, 7}, {10, 9.5}, {2, 9.5}, {2, 12.5}, {10, 12.5}, {10, 15}}));
}

// A sheet going into a disk.
void PaintStripToFile(QPainter& p) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(kStripBlue);
    p.drawRect(QRectF(5.5, 6.5, 9, 8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7.5, 6.5, 5, 3));
    // Painted after the disk, so that the sheet overlaps the disk's upper left part.
    PaintStripSheet(p, 1.5, 1.5);
}

// A clock.
void PaintStripClock(QPainter& p) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(kStripInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
}

// A bar at the top: the window rolls up to its title.
void PaintStripCollapse(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kStripInk);
    p.drawRect(QRectF(3, 3, 10, 2));
    p.drawPolygon(QPolygonF({{8, 7}, {12, 12}, {4, 12}}));
}

// A pencil across the square, its point at the lower left.
void PaintStripPencil(QPainter& p) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(QColor(0xF0, 0xC0, 0x40));
    p.drawPolygon(QPolygonF({{2, 14}, {3.5, 9.5}, {11, 2}, {14, 5}, {6.5, 12.5}}));
    // The line joins two corners of the outline and parts the shaft from the sharpened end; the
    // dark point below it lies along the same two edges.
    p.drawLine(QPointF(3.5, 9.5), QPointF(6.5, 12.5));
    p.setBrush(kStripInk);
    p.drawPolygon(QPolygonF({{2, 14}, {2.7, 11.8}, {4.2, 13.3}}));
}

// A red cross. The round caps add half the pen's width, 1.25, beyond each end point, which still
// leaves room to the edge of the square.
void PaintStripCross(QPainter& p) {
    p.setPen(QPen(kStripRed, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(12, 12));
    p.drawLine(QPointF(12, 4), QPointF(4, 12));
}

// A green plus. Flat caps end the arms exactly at 2 and 14; the pen's default square caps would
// lengthen each end by 1.5.
void PaintStripPlus(QPainter& p) {
    p.setPen(QPen(kStripGreen, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8, 2), QPointF(8, 14));
    p.drawLine(QPointF(2, 8), QPointF(14, 8));
}

// A green triangle pointing right. The Play Movie event shows this same picture, so a change here
// alters both.
void PaintStripPlay(QPainter& p) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(kStripGreen);
    p.drawPolygon(QPolygonF({{4, 2.5}, {13.5, 8}, {4, 13.5}}));
}

// A loudspeaker with a wave.
void PaintStripSpeaker(QPainter& p) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(kStripInk);
    p.drawPolygon(QPolygonF({{2, 6}, {5, 6}, {9, 2.5}, {9, 13.5}, {5, 10}, {2, 10}}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kStripBlue, 1.5));
    // Both arcs run from 60 degrees below three o'clock to 60 above it, so they open to the right.
    // Their boxes are both centred on y = 8, level with the middle of the loudspeaker.
    p.drawArc(QRectF(7, 4, 6, 8), -60 * 16, 120 * 16);
    p.drawArc(QRectF(7, 1.5, 8.5, 13), -60 * 16, 120 * 16);
}

// An open folder.
void PaintStripFolder(QPainter& p) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(QColor(0xF0, 0xD0, 0x70));
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(QColor(0xF8, 0xE4, 0x98));
    // The front flap is painted over the back and shares its two bottom corners, (13.5, 13.5) and
    // (1.5, 13.5).
    p.drawPolygon(QPolygonF({{3.5, 7.5}, {15, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
}

// A white question mark on a blue disc. The font size is set in pixels, so that the mark fits the
// disc whatever the screen's resolution.
void PaintStripHelp(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kStripBlue);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
}

// Three tracks with their knobs at different places.
void PaintStripSliders(QPainter& p) {
    for (int i = 0; i < 3; ++i) {
        // The tracks lie at y = 3.5, 8 and 12.5. Each knob is 3 x 4 and centred on its track, at x
        // = 10, 4 and 8 from the top down.
        const qreal y = 3.5 + 4.5 * i;
        p.setPen(QPen(kStripInk, 1));
        p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        p.setBrush(i == 0 ? kStripRed : i == 1 ? kStripGreen : kStripBlue);
        const qreal x = (i == 0 ? 10 : i == 1 ? 4 : 8);
        p.drawRect(QRectF(x - 1.5, y - 2, 3, 4));
    }
}

// The dropper with neutral grey ink, and a gradient swatch at the lower right. The swatch is
// painted last so that it lies over the dropper.
void PaintStripGradientPick(QPainter& p) {
    QLinearGradient ramp(QPointF(1, 0), QPointF(15, 0));
    ramp.setColorAt(0, kStripRed);
    ramp.setColorAt(0.5, kStripGreen);
    ramp.setColorAt(1, kStripBlue);
    PaintStripDropper(p, QColor(0xC0, 0xC0, 0xC0));
    p.setPen(QPen(kStripInk, 0.8));
    p.setBrush(ramp);
    p.drawRect(QRectF(7.5, 10.5, 8, 5));
}

// A framed picture: a hill under a sun.
void PaintStripFramedPicture(QPainter& p) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(QColor(0xD8, 0xEC, 0xFF));
    p.drawRect(QRectF(1.5, 2.5, 13, 11));
    p.setPen(Qt::NoPen);
    p.setBrush(kStripGreen);
    // The hill stops at x = 2 and 14 and at y = 13, the inner edge of the frame's line, so it does
    // not paint over the frame.
    p.drawPolygon(QPolygonF({{2, 13}, {6.5, 7}, {10, 10.5}, {11.5, 9}, {14, 13}}));
    p.setBrush(QColor(0xF0, 0xB0, 0x20));
    p.drawEllipse(QRectF(10, 4, 3, 3));
}

// Paints one strip picture with a painter the caller has opened on a prepared surface. Painter
// state is neither saved nor restored, so each helper must set the pen and brush it needs. There
// is no default case: a value without a case of its own leaves the surface as it was.
void PaintStripPicture(QPainter& p, StripPicture picture) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
        case StripPicture::MoveUp:
        case StripPicture::MoveDown:
            PaintStripMoveRow(p, picture == StripPicture::MoveUp);
            break;
        case StripPicture::Cut:
            PaintStripScissors(p);
            break;
        case StripPicture::Copy:
            PaintStripSheet(p, 1.5, 1.5);
            // The front sheet comes second; its white fill hides the part of the back sheet behind
            // it.
            PaintStripSheet(p, 6.5, 4.5);
            break;
        case StripPicture::Paste:
            PaintStripClipboard(p);
            break;
        case StripPicture::DeleteShapes:
            PaintStripBin(p);
            break;
        case StripPicture::Reverse:
            PaintStripReverse(p);
            break;
        case StripPicture::ToFile:
            PaintStripToFile(p);
            break;
        case StripPicture::Lock:
            PaintStripLock(p, 4, 3, false);
            break;
        case StripPicture::LockAll:
            // Each body is 8 wide, so the closed lock spans 0.5 to 8.5 and the open one 7.5 to
            // 15.5. They overlap by 1, with the open lock in front.
            PaintStripLock(p, 0.5, 3, false);
            PaintStripLock(p, 7.5, 3, true);
            break;
        case StripPicture::FrameDuration:
            PaintStripClock(p);
            break;
        case StripPicture::Collapse:
            PaintStripCollapse(p);
            break;
        case StripPicture::Edit:
            PaintStripPencil(p);
            break;
        case StripPicture::Up:
        case StripPicture::Down:
            // This helper's flag means down, while the flag of PaintStripMoveRow means up, so the
            // two comparisons name opposite directions.
            PaintStripArrow(p, picture == StripPicture::Down);
            break;
        case StripPicture::Delete:
            PaintStripCross(p);
            break;
        case StripPicture::Add:
            PaintStripPlus(p);
            break;
        case StripPicture::Play:
            PaintStripPlay(p);
            break;
        case StripPicture::EditSound:
            PaintStripSpeaker(p);
            break;
        case StripPicture::Browse:
            PaintStripFolder(p);
            break;
        case StripPicture::Help:
            PaintStripHelp(p);
            break;
        case StripPicture::Sliders:
            PaintStripSliders(p);
            break;
        case StripPicture::Eyedropper:
            PaintStripDropper(p, kStripBlue);
            break;
        case StripPicture::GradientPick:
            PaintStripGradientPick(p);
            break;
        case StripPicture::ShowFrame:
            PaintStripFramedPicture(p);
            break;
    }
}

// A rounded tile of `fill` with a short word on it.
void PaintEventTile(QPainter& p, const QColor& fill, const QString& word) {
    // A factor of 150 divides the colour's brightness by 1.5, which gives each tile a border in
    // its own hue.
    p.setPen(QPen(fill.darker(150), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 1.5, 15, 13), 2, 2);
    QFont font = p.font();
    // Two characters at 11 pixels would crowd a tile 15 wide, so longer words drop to 8: "G" gets
    // 11, "FS" gets 8.
    font.setPixelSize(word.size() > 1 ? 8 : 11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0.5, 1.5, 15, 13), Qt::AlignCenter, word);
}

// A small film frame with an arrow going in (or coming out when `out`).
void PaintEventMovieArrow(QPainter& p, bool out) {
    p.setPen(QPen(kStripInk, 1));
    p.setBrush(QColor(0x50, 0x50, 0x50));
    p.drawRect(QRectF(6.5, 4.5, 8, 9));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 6.5, 4, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(out ? kStripRed : kStripGreen);
    // The arrow is painted over the frame, whose left edge is at 6.5. Going in, its tip at x = 7
    // just crosses that edge; coming out, the shaft starts at 8.5 inside the frame and the tip is
    // at x = 1.
    p.drawPolygon(out ? QPolygonF({{1, 9}, {5, 5}, {5, 13}}) : QPolygonF({{7, 9}, {3, 5}, {3, 13}}));
    p.drawRect(out ? QRectF(4.5, 7.5, 4, 3) : QRectF(0.5, 7.5, 3, 3));
}

// Paints the event picture with the given place in the event strip. The case numbers are those
// places, 0 to 16, so they must keep step with kEventPictureCount: a new case is out of reach of
// EventStripPicture until the count grows. Other numbers paint nothing.
void PaintEventPicture(QPainter& p, int icon) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
        case 0:  // a sound starts: a note
            p.setPen(QPen(kStripInk, 1.5));
            p.drawLine(QPointF(10, 2), QPointF(10, 12));
            p.drawLine(QPointF(10, 2), QPointF(14, 5));
            p.setPen(Qt::NoPen);
            p.setBrush(kStripInk);
            p.drawEllipse(QRectF(4.5, 10, 6, 4.5));
            break;
        case 1:  // Play Movie
            PaintStripPicture(p, StripPicture::Play);
            break;
        case 2:  // Stop Movie
            p.setPen(QPen(kStripInk, 1));
            p.setBrush(kStripRed);
            p.drawRect(QRectF(3.5, 3.5, 9, 9));
            break;
        case 3:  // Load Movie
        case 4:  // Unload Movie
            PaintEventMovieArrow(p, icon == 4);
            break;
        case 5:  // Stop Sounds: a loudspeaker struck through
            p.setPen(QPen(kStripInk, 1));
            p.setBrush(kStripInk);
            // The same outline as in PaintStripSpeaker, without the waves; the red stroke follows
            // so that it lies on top.
            p.drawPolygon(QPolygonF({{2, 6}, {5, 6}, {9, 2.5}, {9, 13.5}, {5, 10}, {2, 10}}));
            p.setPen(QPen(kStripRed, 2));
            p.drawLine(QPointF(2, 14), QPointF(14, 2));
            break;
        case 6:  // go to an earlier key frame
        case 7:  // go to a later key frame
            p.setPen(Qt::NoPen);
            p.setBrush(kStripBlue);
            // The two arrows mirror each other about x = 8, so each x becomes 16 - x: the tip at 1
            // turns into the tip at 15.
            p.drawPolygon(icon == 6 ? QPolygonF({{1, 8}, {7, 2}, {7, 5.5}, {15, 5.5}, {15, 10.5}, {7, 10.5}, {7, 14}})
                                    : QPolygonF({{15, 8}, {9, 2}, {9, 5.5}, {1, 5.5}, {1, 10.5}, {9, 10.5}, {9, 14}}));
            break;
        case 8:  // Get URL: a globe
            p.setPen(QPen(kStripBlue, 1));
            p.setBrush(QColor(0xD8, 0xEC, 0xFF));
            p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(5, 1.5, 6, 13));
            p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
            p.drawLine(QPointF(8, 1.5), QPointF(8, 14.5));
            break;
        case 9:  // Go To Frame
            PaintEventTile(p, kStripBlue, QStringLiteral("G"));
            break;
        case 10:
            PaintEventTile(p, QColor(0x70, 0x40, 0xA0), QStringLiteral("FS"));
            break;
        case 11:
            PaintEventTile(p, QColor(0xC0, 0x80, 0x10), QStringLiteral("JS"));
            break;
        case 12:  // Print: a printer
            p.setPen(QPen(kStripInk, 1));
            p.setBrush(Qt::white);
            // The order gives the depth: the paper going in, then the body, then the printed sheet
            // in front of the body.
            p.drawRect(QRectF(4.5, 1.5, 7, 5));
            p.setBrush(QColor(0x90, 0x90, 0x90));
            p.drawRect(QRectF(1.5, 6.5, 13, 6));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 10.5, 7, 4));
            break;
        case 13:  // Set Dynamic Text
            PaintEventTile(p, kStripGreen, QStringLiteral("T"));
            break;
        case 14:  // Load Variables
            PaintEventTile(p, QColor(0x20, 0x80, 0x80), QStringLiteral("x\u2190"));
            break;
        case 15:  // Send Variables
            PaintEventTile(p, QColor(0x20, 0x80, 0x80), QStringLiteral("x\u2192"));
            break;
        case 16:  // Action Script
            PaintEventTile(p, kStripInk, QStringLiteral("{}"));
            break;
        default:
            break;
    }
}

}  // namespace

// Accepts 0 to 16 and returns a null pixmap for any other place, so callers can test the result
// with isNull().
QPixmap EventStripPicture(int icon) {
    if (icon < 0 || icon >= kEventPictureCount) return {};
    QPixmap pixmap(kStripPictureSize, kStripPictureSize);
    // A new pixmap's contents are undefined until it is filled; filling it also gives it the alpha
    // channel that the see-through background needs.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    PaintEventPicture(p, icon);
    return pixmap;
}

// Works out which of the four cells are filled, as the range first to last, and which is marked as
// current. For entry 2 the current cell is 2 and the range 0 to 2; for entry 3 they are 1 and 1 to
// 3. Entry 0 fills cell 1 alone, and entry 1 fills all four with the marker over cell 1.
QPixmap ScopePicture(int entry) {
    if (entry < 0 || entry > 3) return {};
    // Four frames; the current one is the second, or the third when the scope runs back to the
    // first frame, so that the reached run shows on both sides.
    const int current = entry == 2 ? 2 : 1;
    const int first = entry == 1 || entry == 2 ? 0 : current;
    const int last = entry == 1 || entry == 3 ? 3 : current;
    QPixmap pixmap(kScopePictureWidth, kScopePictureHeight);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    for (int i = 0; i < 4; ++i) {
        // The cells start at x = 1, 5, 9 and 13 and the last ends at 16, which leaves one free
        // column on each side of the 18.
        const QRect cell(1 + 4 * i, 5, 4, 10);
        p.fillRect(cell, i >= first && i <= last ? kStripBlue : QColor(Qt::white));
        p.setPen(kStripInk);
        p.setBrush(Qt::NoBrush);
        // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
        // height, so it is shrunk by one to stay inside its own cell.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    // The current frame's marker: a red head over its cell.
    p.fillRect(QRect(1 + 4 * current, 1, 4, 3), kStripRed);
    return pixmap;
}

// Builds the label in layers: white ground, checkerboard for transparency only, colour ramp, then
// outline. The order matters, because the ramp must blend over the checkerboard and the outline
// must cover what spills past the bar.
QPixmap ChannelPicture(Channel channel) {
    QPixmap pixmap(kChannelPictureWidth, kChannelPictureHeight);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    // With a picture of 9 x 19 the bar covers x 1 to 7 and y 1 to 17, leaving a border one pixel
    // wide for the outline.
    const QRect bar(1, 1, kChannelPictureWidth - 2, kChannelPictureHeight - 2);
    if (channel == Channel::Transparency) {
        // A checkerboard showing through more and more towards the top.
        for (int y = bar.top(); y <= bar.bottom(); y += 2)
            for (int x = bar.left() + (y / 2) % 2 * 2; x <= bar.right(); x += 4)
                p.fillRect(QRect(x, y, 2, 2), QColor(0xA0, 0xA0, 0xA0));
    }
    // The gradient starts at the bottom, so stop 0 is the dark end and stop 1 the top.
    QLinearGradient ramp(0, bar.bottom(), 0, bar.top());
    // No pure channel colour, so that the window's own pictures stay told apart from a
    // document's colours on a screen grab.
    const QColor full = channel == Channel::Red     ? QColor(0xDC, 0x60, 0x60)
                        : channel == Channel::Green ? QColor(0x60, 0xC0, 0x60)
                        : channel == Channel::Blue  ? QColor(0x60, 0x60, 0xDC)
                                                    : QColor(0x30, 0x30, 0x30, 0);
    ramp.setColorAt(0, kStripInk);
    // For transparency the top colour is the same dark grey with alpha 0, so only the opacity
    // changes along the ramp: the checkerboard is hidden at the bottom and bare at the top.
    ramp.setColorAt(1, full);
    p.fillRect(bar, ramp);
    p.setPen(kStripInk);
    // This gives a rectangle from (0, 0) of size 8 x 18, whose outline falls on the outermost
    // pixels of the picture. It also covers checkerboard squares that run one pixel past the bar,
    // such as those starting at x = 7.
    p.drawRect(bar.adjusted(-1, -1, 0, 0));
    return pixmap;
}

// Paints the tick for Accept and the cross for any other value. The pixmap is opaque when `face`
// is, so it has to be made again if the button's face colour changes.
QPixmap InplaceButtonPicture(InplacePicture picture, const QColor& face) {
    QPixmap pixmap(kInplacePictureSize, kInplacePictureSize);
    // The picture stands on the face of the button that shows it.
    pixmap.fill(face);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (picture == InplacePicture::Accept) {
        p.setPen(QPen(kStripGreen, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // A polyline is neither closed nor filled, so the three points give just the two strokes
        // of the tick.
        p.drawPolyline(QPolygonF({{2, 6.5}, {5, 9.5}, {10, 2.5}}));
    } else {
        p.setPen(QPen(kStripRed, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.5, 2.5), QPointF(9.5, 9.5));
        p.drawLine(QPointF(9.5, 2.5), QPointF(2.5, 9.5));
    }
    return pixmap;
}

// Wraps a freshly painted 16 x 16 pixmap with a transparent ground in an icon.
QIcon StripIcon(StripPicture picture) {
    QPixmap pixmap(kStripPictureSize, kStripPictureSize);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter, and with it all painting on the pixmap, before the
        // icon takes the pixmap.
        QPainter p(&pixmap);
        PaintStripPicture(p, picture);
    }
    return QIcon(pixmap);
}

// Replaces a button's caption with a picture; `button` must not be null. The caption has to be
// read first, because a button that is not a tool button loses its text below. A push button "Add"
// ends with the accessible name "Add" and no text. A second call finds that name set and keeps it,
// so the picture can be changed later without losing the word; a name set by the caller beforehand
// is kept too.
void SetStripPicture(QAbstractButton* button, StripPicture picture) {
    if (button->accessibleName().isEmpty()) button->setAccessibleName(button->text());
    button->setIcon(StripIcon(picture));
    // Without this the button would use the style's own icon size, which need not be 16.
    button->setIconSize(QSize(kStripPictureSize, kStripPictureSize));
    if (auto* tool = qobject_cast<QToolButton*>(button)) {
        // A tool button keeps its caption as its text and shows the picture alone.
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // An auto-raised tool button shows its raised frame only while the mouse is over it, so at
        // rest just the picture is seen.
        tool->setAutoRaise(true);
    } else {
        // Other buttons have no icon-only style and would show the caption beside the picture, so
        // the text itself is cleared.
        button->setText(QString());
    }
}

}  // namespace glim::ui
