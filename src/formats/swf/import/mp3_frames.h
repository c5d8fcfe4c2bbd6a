#pragma once
// MP3 frames of SWF sounds: the frame header test and measure (MPEG-1, MPEG-2
// and MPEG-2.5, Layer III only), and the walk over the frames of a DefineSound
// or of a stream block that gives what is written out as an .mp3 file and how
// long it plays.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace glim::swf::import {

inline constexpr const char* kBadMp3HeaderMessage = "Bad MP3 frame header";

struct Mp3FrameHeader {
    int version = 0;     // 0 MPEG-1, 1 MPEG-2, 2 MPEG-2.5
    int sampleRate = 0;  // Hz
    int bitrate = 0;     // bits per second
    int padding = 0;
    // Bytes of the frame after its 4-byte header.
    int frameLength = 0;
};

// The header at the first 4 bytes; nothing when they are not the header of a
// Layer III frame with a known bitrate and sample rate.
std::optional<Mp3FrameHeader> ParseMp3FrameHeader(std::span<const uint8_t> bytes);

struct Mp3FrameScan {
    bool badHeader = false;  // the walk stopped at a header that is not one
    size_t frames = 0;
    size_t bytes = 0;       // from the start: the headers and frames to write
    size_t frameBytes = 0;  // the frames' bytes without their headers
    int sampleRate = 0;     // of the first frame
    int lastBitrate = 0;    // of the last frame
    double duration = 0.0;  // seconds: frameBytes * 8 / lastBitrate
};

// Walks the frames from the start of the data. The last frame is cut to the
// data's end; fewer than 4 bytes after the last frame end the walk.
Mp3FrameScan ScanMp3Frames(std::span<const uint8_t> data);

// The frames of a DefineSound's MP3 data (after SeekSamples) and of an MP3
// stream block (after SampleCount and SeekSamples); empty when too short.
std::span<const uint8_t> Mp3SoundFrames(std::span<const uint8_t> soundData);
std::span<const uint8_t> Mp3StreamBlockFrames(std::span<const uint8_t> blockData);

}  // namespace glim::swf::import
