#pragma once
// Enhanced Metafile (EMF) records, read by our own code from the file's bytes. Record names and
// fields are those of the published format. Every count and offset is checked against the size
// of its record: a record that lies about its contents is skipped whole, and a record that runs
// past the end of the file ends the reading there.

#include "geom/geom_types.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace glim::formats::emf {

// Record types (iType).
enum RecordType : uint32_t {
    EMR_HEADER = 1,
    EMR_POLYBEZIER = 2,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6,
    EMR_POLYPOLYLINE = 7,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETPIXELV = 15,
    EMR_SETMAPMODE = 17,
    EMR_MOVETOEX = 27,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_LINETO = 54,
    EMR_POLYDRAW = 56,
    EMR_BEGINPATH = 59,
    EMR_ENDPATH = 60,
    EMR_CLOSEFIGURE = 61,
    EMR_FILLPATH = 62,
    EMR_STROKEANDFILLPATH = 63,
    EMR_STROKEPATH = 64,
    EMR_PAINTRGN = 74,
    EMR_BITBLT = 76,
    EMR_STRETCHBLT = 77,
    EMR_MASKBLT = 78,
    EMR_PLGBLT = 79,
    EMR_SETDIBITSTODEVICE = 80,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTTEXTOUTA = 83,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYBEZIER16 = 85,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYBEZIERTO16 = 88,
    EMR_POLYLINETO16 = 89,
    EMR_POLYPOLYLINE16 = 90,
    EMR_POLYPOLYGON16 = 91,
    EMR_POLYDRAW16 = 92,
    EMR_EXTCREATEPEN = 95,
};

inline constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
// The high bit of an object index names a stock object.
inline constexpr uint32_t kStockObjectFlag = 0x80000000u;

struct PointL {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const PointL&, const PointL&) = default;
};

struct RectL {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    friend bool operator==(const RectL&, const RectL&) = default;
};

struct EmfHeader {
    RectL bounds;  // device units
    RectL frame;   // hundredths of a millimetre
    uint32_t version = 0;
    uint32_t bytes = 0;
    uint32_t records = 0;
    uint16_t handles = 0;
};

// The source picture of a raster record: a packed device-independent bitmap (its BITMAPINFO and
// its bits, as the record holds them) and where the record puts it.
struct EmfPicture {
    int32_t xDest = 0, yDest = 0, cxDest = 0, cyDest = 0;
    int32_t xSrc = 0, ySrc = 0, cxSrc = 0, cySrc = 0;
    uint32_t usage = 0;  // iUsageSrc
    uint32_t rop = 0;    // dwRop
    std::vector<uint8_t> bitmapInfo;
    std::vector<uint8_t> bits;
};

// One record, decoded. Which fields a record fills depends on its type.
struct EmfRecord {
    uint32_t type = 0;
    // Poly records (the 16-bit forms widened), the point of EMR_MOVETOEX, EMR_LINETO and of the
    // window and viewport records, the reference point of a text record.
    std::vector<PointL> points;
    std::vector<uint32_t> polyCounts;  // EMR_POLYPOLYGON, EMR_POLYPOLYLINE: points per polygon
    RectL box;                         // EMR_RECTANGLE, EMR_ELLIPSE
    uint32_t index = 0;                // ihPen, ihBrush, ihObject
    uint32_t style = 0;                // pen or brush style, as stored (flag bits included)
    int32_t width = 0;                 // pen width
    ColorRef color = 0;                // pen or brush colour
    uint32_t mode = 0;                 // EMR_SETMAPMODE
    int picture = -1;                  // raster records with a source picture: index into the pictures
    std::string text;                  // EMR_EXTTEXTOUTW / A, as UTF-8
};

struct EmfFile {
    EmfHeader header;
    std::vector<EmfRecord> records;
    std::vector<EmfPicture> pictures;
    int damagedRecords = 0;  // skipped whole, or the one that ended the reading
};

// The messages of a file that cannot be read, as the importer shows them.
inline constexpr const char* kEmfOpenFailedMessage =
    "Error opening the file; could be a file-not-found error.  This error could occur on occasion when illegal or "
    "unrecognized file formats are encountered.";
inline constexpr const char* kEmfWrongFormatMessage =
    "Unexpected file format encountered; the header does not correspond to the expected file type.";
inline constexpr const char* kDamagedFileMessage =
    "File is damaged. An identifiable header was encountered but the actual data does not match the expected file "
    "structure for the format associated with that header.";
inline constexpr const char* kDamagedRecordsMessage = "Some damaged records of the file were skipped.";

struct EmfReadResult {
    bool ok = false;
    EmfFile file;
    std::string message;  // why the file was refused
};

EmfReadResult ReadEmf(std::span<const uint8_t> bytes);
EmfReadResult ReadEmfFile(const std::string& path);

// The picture as the bytes of a .bmp file (file header, then the packed bitmap); empty when the
// record's bitmap header is too short to be one.
std::vector<uint8_t> BmpFileOf(const EmfPicture& picture);

}  // namespace glim::formats::emf
