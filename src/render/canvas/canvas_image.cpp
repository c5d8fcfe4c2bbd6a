/*
 * Moves pictures between a RasterCanvas and image files, with a Bitmap32 as the stage in between.
 * The writers copy the canvas into a Bitmap32 through PictureOf, hand that to the matching encoder
 * and return its result. The readers decode into a local Bitmap32 and touch the canvas only once
 * decoding has succeeded, so a file that cannot be read leaves the canvas unchanged.
 */
#include "render/canvas/canvas_image.h"

#include "base/host/host.h"
#include "formats/image/bitmap32.h"
#include "formats/image/image_file.h"
#include "formats/image/targa_reader.h"
#include "render/canvas/raster_canvas.h"

namespace glim {

namespace {

Bitmap32 PictureOf(const RasterCanvas& canvas) {
    Bitmap32 picture;
    canvas.SaveToBitmap(picture);
    return picture;
}

// The canvas takes the picture's size and pixels; false when it cannot have that size.
bool LoadInto(RasterCanvas& canvas, const Bitmap32& picture) {
    // Create comes first so that the canvas has the picture's size before the pixels go in; when
    // it fails, LoadBitmap is not called.
    if (!canvas.Create(picture.width, picture.height)) return false;
    canvas.LoadBitmap(picture);
    return true;
}

}  // namespace

bool WriteCanvasImage(const RasterCanvas& canvas, const std::string& path, const std::string& extension,
                      std::string* error) {
    return WriteImage(PictureOf(canvas), path, extension, error);
}

bool WriteCanvasBmp(const RasterCanvas& canvas, const std::string& path, std::string* error) {
    return WriteBmp(PictureOf(canvas), path, error);
}

bool WriteCanvasPng(const RasterCanvas& canvas, const std::string& path, std::string* error) {
    return WritePng(PictureOf(canvas), path, error);
}

bool WriteCanvasJpeg(const RasterCanvas& canvas, const std::string& path, int quality, std::string* error) {
    return WriteJpeg(PictureOf(canvas), path, quality, error);
}

bool ReadPngIntoCanvas(RasterCanvas& canvas, const std::string& path, std::string* error) {
    Bitmap32 picture;
    if (!ReadPng(path, picture, error)) return false;
    if (!LoadInto(canvas, picture)) {
        if (error) *error = "unsupported PNG file " + path;
        return false;
    }
    return true;
}

int LoadImageFile(RasterCanvas& canvas, const std::string& path, std::string* message) {
    Bitmap32 picture;
    if (!ReadImageFile(path, picture, message)) return 0;
    // A failed read has already returned with what ReadImageFile reported; a canvas that cannot
    // take the size also raises a message box here.
    if (!LoadInto(canvas, picture)) {
        const char* text = "Targa: could not create dib";
        if (message) *message = text;
        platform::GetHost().MessageBox(text, "", platform::MB_OK);
        return 0;
    }
    return 1;
}

}  // namespace glim
