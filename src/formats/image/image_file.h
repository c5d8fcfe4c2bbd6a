#pragma once
// Writing a picture as an image file (BMP, PNG or JPEG), and reading PNG files
// back into a picture.

#include <cstdint>
#include <span>
#include <string>

#include "formats/image/bitmap32.h"

namespace glim {

struct PictureAlpha;

// By the extension given ("bmp", "png", "jpg"; any case). False with *error
// set when the file cannot be written or the extension is not one of these.
bool WriteImage(const Bitmap32& picture, const std::string& path, const std::string& extension,
                std::string* error = nullptr);
bool WriteBmp(const Bitmap32& picture, const std::string& path, std::string* error = nullptr);
// A PNG or JPEG file the system has no memory to create throws std::bad_alloc, as the
// picture's own allocations do.
bool WritePng(const Bitmap32& picture, const std::string& path, std::string* error = nullptr);
bool WriteJpeg(const Bitmap32& picture, const std::string& path, int quality = 90, std::string* error = nullptr);

// Reads an 8-bit RGB or RGBA PNG (other kinds are converted) into out, transparent pixels laid
// over white; out is left empty when the file cannot be read.
bool ReadPng(const std::string& path, Bitmap32& out, std::string* error = nullptr);
// Reads a PNG keeping its transparency: out holds each pixel's own colour, detail its alpha (and,
// for a palette picture with at most one fully transparent entry, its palette and indices).
bool ReadPngPicture(const std::string& path, Bitmap32& out, PictureAlpha& detail, std::string* error = nullptr);

}  // namespace glim
