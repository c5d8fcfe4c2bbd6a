#pragma once
// A canvas written as an image file (BMP, PNG or JPEG), and image files read
// into a canvas: the canvas side of the picture readers and writers.

#include <string>

namespace glim {

class RasterCanvas;

// By the extension given ("bmp", "png", "jpg"; any case). False with *error
// set when the file cannot be written or the extension is not one of these.
bool WriteCanvasImage(const RasterCanvas& canvas, const std::string& path, const std::string& extension,
                      std::string* error = nullptr);
bool WriteCanvasBmp(const RasterCanvas& canvas, const std::string& path, std::string* error = nullptr);
bool WriteCanvasPng(const RasterCanvas& canvas, const std::string& path, std::string* error = nullptr);
bool WriteCanvasJpeg(const RasterCanvas& canvas, const std::string& path, int quality = 90,
                     std::string* error = nullptr);

// Reads an 8-bit RGB or RGBA PNG (other kinds are converted) into the canvas.
bool ReadPngIntoCanvas(RasterCanvas& canvas, const std::string& path, std::string* error = nullptr);
// Targa only; a path of another kind is refused (0) with a message. A refused
// file leaves the canvas as it was.
int LoadImageFile(RasterCanvas& canvas, const std::string& path, std::string* message = nullptr);

}  // namespace glim
