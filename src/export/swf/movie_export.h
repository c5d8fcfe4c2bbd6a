#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "export/swf/body_export.h"
#include "formats/swf/swf_writer.h"

namespace glim {
class CFunMovie;
}

// A whole SWF file of a movie: header, file attributes and metadata,
// background colour, the movie's body and End.
namespace glim::swf {

struct MovieExportSettings {
    int version = 8;
    int widthPixels = 550;
    int heightPixels = 300;
    int frameRate = 16;
    uint32_t backgroundColor = 0xFFFFFF;  // 0x00BBGGRR
    bool compress = true;
    uint32_t fileAttributeFlags = 0;  // e.g. kFileAttrUseNetwork
    std::string title;
    std::string description;
    bool templateMarker = false;  // tag 51 after the background colour
    Twips stageOffsetX, stageOffsetY;
    // The movie's sounds and bitmaps; none: they are left out.
    MediaExport* media = nullptr;
};

// Writes the file into the (opened here) writer and returns its bytes;
// nullopt when the export failed (the writer has shown why). The shapes are
// exported by their kinds in `kinds`.
std::optional<std::vector<uint8_t>> ExportMovieToBytes(SwfWriter& w, CFunMovie& movie,
                                                       const MovieExportSettings& settings, const KindRegistry& kinds);

// The same, written to path (replaced whole or not at all). False on failure.
bool ExportMovieToFile(SwfWriter& w, CFunMovie& movie, const MovieExportSettings& settings, const KindRegistry& kinds,
                       const std::string& path);

}  // namespace glim::swf
