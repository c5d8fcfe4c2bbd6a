#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/swf/bitmap.h"

// JPEG data of the SWF bitmap tags, compressed with libjpeg into memory. A libjpeg error comes
// back as a failure with its message and code; it never ends the program.
namespace glim::swf {

enum class JpegStreams {
    TablesThenImage,  // a tables-only stream, then the whole image stream (DefineBitsJPEG2 and 3)
    TablesOnly,       // the tables-only stream alone (JPEGTables)
    ImageOnly,        // the image stream without tables (DefineBits)
};

struct JpegError {
    int code = 0;  // libjpeg's message code
    std::string text;
};

// Baseline JPEG of the picture at quality 0..100 (clamped), RGB in, YCbCr coded. With premultiply
// each colour is first multiplied by its alpha (PremultiplyChannel).
bool EncodeJpeg(const PictureView& picture, int quality, bool premultiply, JpegStreams streams,
                std::vector<uint8_t>& out, JpegError& error);

}  // namespace glim::swf
