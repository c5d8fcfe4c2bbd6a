#pragma once
// Windows Metafile (WMF) clip art, plain or with the placeable header, read record by record and
// played into the plain item form. Record names are those of the published format. The file is
// played twice: the first pass only follows the mapping records, so that drawing records that
// come before the file's own mapping records use the scale the file ends with.

#include "formats/vector/vector_items.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace glim::formats::wmf {

enum Function : uint16_t {
    META_EOF = 0x0000,
    META_CREATEPALETTE = 0x00F7,
    META_SETMAPMODE = 0x0103,
    META_SETPOLYFILLMODE = 0x0106,
    META_SELECTOBJECT = 0x012D,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_DELETEOBJECT = 0x01F0,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_SETVIEWPORTORG = 0x020D,
    META_SETVIEWPORTEXT = 0x020E,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_ELLIPSE = 0x0418,
    META_FLOODFILL = 0x0419,
    META_RECTANGLE = 0x041B,
    META_POLYPOLYGON = 0x0538,
    META_EXTFLOODFILL = 0x0548,
    META_CREATEREGION = 0x06FF,
};

inline constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;

inline constexpr const char* kCouldNotOpenMessage = "A problem, couldn't open wmf";
inline constexpr const char* kNothingDrawnMessage =
    "No vector drawing commands encountered. Most likely bitmap based clipart.";
inline constexpr const char* kZeroSizeMessage = "size was 0, giving up now silently";

struct PlaceableHeader {
    uint16_t handle = 0;
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    uint16_t unitsPerInch = 0;
    uint16_t checksum = 0;  // read, not verified
};

struct WmfHeader {
    uint16_t type = 0;
    uint16_t headerWords = 0;  // must be 9
    uint16_t version = 0;
    uint32_t fileWords = 0;
    uint16_t objects = 0;
    uint32_t largestRecord = 0;  // in words
};

struct WmfRecord {
    uint16_t function = 0;
    std::vector<int16_t> params;  // signed 16-bit parameters, as the record holds them
};

struct WmfFile {
    bool placeable = false;
    PlaceableHeader placeableHeader;
    WmfHeader header;
    std::vector<WmfRecord> records;
    bool zeroSizeRecord = false;  // the reading stopped at a record of size 0
    int damagedRecords = 0;       // skipped whole, or the one that ended the reading
};

struct WmfReadResult {
    bool ok = false;
    WmfFile file;
    std::vector<std::string> messages;
    // Why a refused file was refused ("This isnt a wmf file at all", "coundnt open <path>").
    std::string diagnostic;
};

WmfReadResult ReadWmf(std::span<const uint8_t> bytes);
WmfReadResult ReadWmfFile(const std::string& path);

struct WmfPlayOptions {
    int level = 1;  // point reduction, 0 "None" to 3 "9 to 1"
};

struct WmfPlayResult {
    int result = -1;  // 0 when something was drawn, else -1
    std::vector<VectorItem> items;
    std::vector<std::string> messages;
    // The play state the file ended with.
    float scaleX = 1.0f;  // logical units per stage pixel
    float scaleY = 1.0f;
    float width = 0.0f;  // stage pixels
    float height = 0.0f;
    int mappingMode = 6;
};

WmfPlayResult PlayWmf(const WmfFile& file, const WmfPlayOptions& options = {});

}  // namespace glim::formats::wmf
