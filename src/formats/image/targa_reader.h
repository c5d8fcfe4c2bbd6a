#pragma once
// Readers that load an image file into a picture. Only uncompressed
// true-colour Targa files (24 and 32 bits) are read.

#include <string>

#include "formats/image/bitmap32.h"

namespace glim {

class ImageFileReader {
public:
    virtual ~ImageFileReader() = default;
    // 1 when the picture holds the image; 0 with *message set otherwise.
    virtual int Read(Bitmap32&, const std::string&, std::string* message) {
        if (message) *message = "";
        return 0;
    }
};

class TargaReader : public ImageFileReader {
public:
    // Largest picture accepted, in pixels per side and in total.
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 64ll * 1024 * 1024;

    // 32-bit files keep their alpha in the top byte of each pixel.
    int Read(Bitmap32& out, const std::string& path, std::string* message) override;
};

// Reads an image file by its extension: Targa only; a path of another kind is
// refused (0) with a message. Refusals are also shown in a message box.
int ReadImageFile(const std::string& path, Bitmap32& out, std::string* message = nullptr);

}  // namespace glim
