// Reading the records of a WMF file.

#include "formats/wmf/wmf_reader.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace glim::formats::wmf {

namespace {

uint16_t U16(std::span<const uint8_t> b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(U16(b, at)) | static_cast<uint32_t>(U16(b, at + 2)) << 16;
}

// The user sees the message; the diagnostic line stays with the result for the caller, and
// nothing goes to the terminal.
WmfReadResult Refused(std::string diagnostic) {
    WmfReadResult result;
    result.messages.push_back(kCouldNotOpenMessage);
    result.diagnostic = std::move(diagnostic);
    return result;
}

}  // namespace

WmfReadResult ReadWmf(std::span<const uint8_t> bytes) {
    WmfReadResult result;
    WmfFile& file = result.file;
    size_t at = 0;
    file.placeable = bytes.size() >= 4 && U32(bytes, 0) == kPlaceableKey;
    if (file.placeable) {
        if (bytes.size() < 22) return Refused("This isnt a wmf file at all");
        PlaceableHeader& p = file.placeableHeader;
        p.handle = U16(bytes, 4);
        p.left = static_cast<int16_t>(U16(bytes, 6));
        p.top = static_cast<int16_t>(U16(bytes, 8));
        p.right = static_cast<int16_t>(U16(bytes, 10));
        p.bottom = static_cast<int16_t>(U16(bytes, 12));
        p.unitsPerInch = U16(bytes, 14);
        p.checksum = U16(bytes, 20);
        at = 22;
    }
    if (bytes.size() < at + 18 || U16(bytes, at + 2) != 9) return Refused("This isnt a wmf file at all");
    WmfHeader& h = file.header;
    h.type = U16(bytes, at);
    h.headerWords = 9;
    h.version = U16(bytes, at + 4);
    h.fileWords = U32(bytes, at + 6);
    h.objects = U16(bytes, at + 10);
    h.largestRecord = U32(bytes, at + 12);
    at += 18;

    const uint64_t length = bytes.size();
    while (at < length) {
        if (length - at < 6) {
            ++file.damagedRecords;  // a record cut off by the end of the file
            break;
        }
        const uint64_t words = U32(bytes, at);
        const uint16_t function = U16(bytes, at + 4);
        if (words == 0) {
            file.zeroSizeRecord = true;
            result.messages.push_back(kZeroSizeMessage);
            break;
        }
        if (words < 3) {
            at += 6;  // too short to hold itself: read on after its size and function
            continue;
        }
        if (words * 2 > length - at) {
            ++file.damagedRecords;  // runs past the end of the file
            break;
        }
        if (words > h.largestRecord) {
            ++file.damagedRecords;  // larger than the header allows: skipped whole
            at += static_cast<size_t>(words * 2);
            continue;
        }
        WmfRecord record;
        record.function = function;
        record.params.reserve(static_cast<size_t>(words - 3));
        for (uint64_t i = 0; i < words - 3; ++i)
            record.params.push_back(static_cast<int16_t>(U16(bytes, at + 6 + static_cast<size_t>(i * 2))));
        file.records.push_back(std::move(record));
        at += static_cast<size_t>(words * 2);
        if (function == META_EOF) break;
    }
    result.ok = true;
    return result;
}

WmfReadResult ReadWmfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Refused("coundnt open " + path);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadWmf(bytes);
}

}  // namespace glim::formats::wmf
