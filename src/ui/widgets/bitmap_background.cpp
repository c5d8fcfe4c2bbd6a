/*
 * Recolours a picture's background in place, either by swapping one exact colour or by laying the
 * picture over a filled one. The face and white entry points only pick the colour, and
 * ReplaceBitmapBackground does the pixel work for both.
 */
#include "ui/widgets/bitmap_background.h"

#include <QPainter>

namespace glim::ui {

namespace {

// The last column and row are the size minus one, so corner 2 of a 16 by 16 picture reads pixel
// (15, 15).
QRgb CornerPixel(const QImage& picture, int corner) {
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    switch (corner) {
        case 0:
            return picture.pixel(0, 0);
        case 1:
            return picture.pixel(right, 0);
        case 2:
            return picture.pixel(right, bottom);
        case 3:
            return picture.pixel(0, bottom);
        default:
            return qRgb(0, 0, 0);
    }
}

// Each of red, green and blue one less, wrapping below 0.
QRgb OneLess(QRgb c) { return qRgb((qRed(c) + 255) % 256, (qGreen(c) + 255) % 256, (qBlue(c) + 255) % 256); }

}  // namespace

void ReplaceBitmapBackground(QImage& picture, QRgb colour, int corner) {
    if (picture.isNull()) return;
    // In ARGB32 setPixel takes a colour; in an indexed picture it would take a palette index.
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = CornerPixel(picture, corner);
    const QRgb opaque = qRgb(qRed(colour), qGreen(colour), qBlue(colour));
    if (corner >= 0 && corner <= 3 && qAlpha(background) == 0) {
        QImage over(picture.size(), QImage::Format_ARGB32);
        over.fill(opaque);
        QPainter p(&over);
        p.drawImage(0, 0, picture);
        p.end();
        picture = over;
        return;
    }
    // The comparison includes alpha: a pixel with the same red, green and blue but another alpha
    // keeps its colour.
    for (int x = 0; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            if (picture.pixel(x, y) == background) picture.setPixel(x, y, opaque);
}

std::optional<QRgb> FaceForDepth(QRgb face, int depth) {
    // Alpha is made opaque first, so the exact comparisons below depend on red, green and blue
    // alone.
    const QRgb c = qRgb(qRed(face), qGreen(face), qBlue(face));
    if (depth >= 24 || depth == 8) return c;
    if (depth != 16) return std::nullopt;
    if (c == qRgb(0xD0, 0xCC, 0xD0)) return qRgb(0xCF, 0xCB, 0xCF);
    if (c == qRgb(0xC0, 0xC0, 0xC0)) return qRgb(0xBF, 0xBF, 0xBF);
    return OneLess(c);
}

// At a depth without an answer, such as 15, the picture is not even converted.
void SetBitmapBackgroundToFace(QImage& picture, int corner, QRgb face, int depth) {
    if (const std::optional<QRgb> colour = FaceForDepth(face, depth)) ReplaceBitmapBackground(picture, *colour, corner);
}

void SetBitmapBackgroundWhite(QImage& picture, int corner) {
    ReplaceBitmapBackground(picture, qRgb(255, 255, 255), corner);
}

}  // namespace glim::ui
