#pragma once
// Readers that load an image file into a RasterCanvas. Only uncompressed
// true-colour Targa files (24 and 32 bits) are read.

#include <string>

namespace glim {

class RasterCanvas;

class ImageFileReader {
public:
    virtual ~ImageFileReader() = default;
    // 1 when the canvas holds the image; 0 with *message set otherwise.
    virtual int Read(RasterCanvas&, const std::string&, std::string* message) {
        if (message) *message = "";
        return 0;
    }
};

class TargaReader : public ImageFileReader {
public:
    // Largest picture accepted, in pixels per side and in total.
    static constexpr int kMaxSide = 16384;
    static constexpr long long kMaxPixels = 64ll * 1024 * 1024;

    int Read(RasterCanvas& canvas, const std::string& path, std::string* message) override;
};

}  // namespace glim
