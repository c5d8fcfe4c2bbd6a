#pragma once
// The background of a button picture recoloured: to a given colour, to the button face or to
// white. The background is the colour of one corner pixel (0 top left, 1 top right, 2 bottom
// right, 3 bottom left; any other corner stands for black); every pixel of exactly that colour
// takes the new one. A picture whose corner is see-through has no colour of its own there: it is
// laid over the new colour instead, so that its soft edges blend into it as into the button.

#include <QColor>
#include <QImage>

#include <optional>

namespace glim::ui {

void ReplaceBitmapBackground(QImage& picture, QRgb colour, int corner);

// The face colour a picture's background takes on a screen of that colour depth: the face itself
// at 24 bits or more and at 8; at 16 bits the colour that does not leave a seam after the
// screen's rounding (0xD0CCD0 gives 0xCFCBCF, 0xC0C0C0 gives 0xBFBFBF, any other loses one from
// each of red, green and blue); nothing at any other depth, where the picture stays as it is.
std::optional<QRgb> FaceForDepth(QRgb face, int depth);

// The background becomes `face` as FaceForDepth gives it for `depth`.
void SetBitmapBackgroundToFace(QImage& picture, int corner, QRgb face, int depth);
void SetBitmapBackgroundWhite(QImage& picture, int corner);

}  // namespace glim::ui
