#pragma once
// Loading a SWF file for import: the 8-byte header is checked, the rest is read
// (and inflated with zlib for a compressed "CWS" file) into one buffer that
// holds the whole uncompressed file, so that offsets in it are the offsets of
// the uncompressed file. The header's length field is capped before anything
// is allocated; a file that says it is longer than it is yields the bytes that
// are really there, and the tag walk then finds where they end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/swf/types.h"
#include "formats/swf/units.h"

namespace glim::swf::import {

// Messages of a file that cannot be imported.
inline constexpr const char* kCantOpenFileMessage = "ERROR: Can't open file";
inline constexpr const char* kCantReadHeaderMessage = "Can't read the header of file";
inline constexpr const char* kNotSwfMessage = "Illegal Header - not a Shockwave Flash File";
inline constexpr const char* kFileTooShortMessage = "File size is too short";
inline constexpr const char* kFileTooLargeMessage = "The SWF file is too large to import.";
inline constexpr const char* kNoEndTagMessage = "The SWF file is damaged: it ends without its End tag.";
// Followed by zlib's own words.
inline constexpr const char* kZlibDataErrorMessage = "Zlib data error : ";

// Largest uncompressed movie accepted (the header's length field), and
// largest file read.
inline constexpr uint32_t kMaxSwfLength = 512u * 1024u * 1024u;

struct SwfFile {
    bool compressed = false;
    int version = 0;
    uint32_t declaredLength = 0;  // the header's length field
    // The uncompressed file, header included: at most declaredLength bytes,
    // fewer when the file holds fewer.
    std::vector<uint8_t> data;
};

// Reads the file at path. False with one of the messages above in error.
bool LoadSwfFile(const std::string& path, SwfFile& out, std::string& error);
// The same for a file's bytes already in memory.
bool LoadSwfBytes(std::span<const uint8_t> bytes, SwfFile& out, std::string& error);

// The header fields after the first 8 bytes.
struct MovieHeader {
    Rect frameSize;
    Fixed8 frameRate;
    uint16_t frameCount = 0;
    size_t tagStart = 0;  // offset of the first tag

    // Pixels ((max - min) / 20, whole pixels toward zero) and whole frames per
    // second (the fraction byte is dropped).
    int Width() const;
    int Height() const;
    int FramesPerSecond() const { return frameRate.raw >> 8; }
};

// False with a message when the data ends inside the header fields.
bool ReadMovieHeader(const SwfFile& file, MovieHeader& out, std::string& error);

// The message of damaged data that ends inside something at a file offset.
std::string DamagedFileMessage(const std::string& what, size_t offset);
// The report line of a damaged tag that the import leaves out and goes on after.
std::string DamagedTagReport(const std::string& what, size_t offset);

}  // namespace glim::swf::import
