/*
 * Tests MP3 frame headers and walks a run of frames to measure its size and playing time.
 * ScanMp3Frames steps from header to header, and the length ParseMp3FrameHeader works out from one
 * decides where it looks for the next. The two span helpers drop the SWF fields in front of the
 * frames, so their result is what the walk expects.
 */
#include "formats/swf/import/mp3_frames.h"

#include <algorithm>

namespace glim::swf::import {

std::optional<Mp3FrameHeader> ParseMp3FrameHeader(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const uint8_t b0 = bytes[0], b1 = bytes[1], b2 = bytes[2];
    static const int kVersion[4] = {2, 3, 1, 0};  // MPEG-2.5, reserved, MPEG-2, MPEG-1
    static const int kRate[4] = {44100, 48000, 32000, 0};
    static const int kBitrate1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kBitrate2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    Mp3FrameHeader h;
    h.version = kVersion[(b1 >> 3) & 3];
    const int layer = 3 - ((b1 >> 1) & 3);  // 2 is Layer III
    if (b0 != 0xFF || b1 < 0xE0 || h.version == 3 || layer != 2) return std::nullopt;
    h.padding = (b2 >> 1) & 1;
    // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it: 44100 becomes 22050 or 11025.
    h.sampleRate = kRate[(b2 >> 2) & 3] >> h.version;
    h.bitrate = (h.version == 0 ? kBitrate1 : kBitrate2)[b2 >> 4] * 1000;
    if (h.sampleRate == 0 || h.bitrate == 0) return std::nullopt;
    // At 128000 bits per second and 44100 Hz without padding this is 144 * 128000 / 44100 = 417,
    // less the 4 header bytes: 413.
    h.frameLength = (h.version == 0 ? 144 : 72) * h.bitrate / h.sampleRate + h.padding - 4;
    return h;
}

Mp3FrameScan ScanMp3Frames(std::span<const uint8_t> data) {
    Mp3FrameScan scan;
    size_t at = 0;
    while (data.size() - at >= 4) {
        const auto h = ParseMp3FrameHeader(data.subspan(at, 4));
        if (!h) {
            scan.badHeader = true;
            break;
        }
        if (scan.frames == 0) scan.sampleRate = h->sampleRate;
        at += 4;
        // Cutting the length to what is left keeps at within the data, so the unsigned subtraction
        // in the loop condition cannot wrap.
        const size_t length = std::min(static_cast<size_t>(std::max(h->frameLength, 0)), data.size() - at);
        at += length;
        scan.frameBytes += length;
        scan.lastBitrate = h->bitrate;
        ++scan.frames;
        scan.bytes = at;
    }
    if (scan.lastBitrate > 0) scan.duration = static_cast<double>(scan.frameBytes) * 8.0 / scan.lastBitrate;
    return scan;
}

std::span<const uint8_t> Mp3SoundFrames(std::span<const uint8_t> soundData) {
    return soundData.size() >= 2 ? soundData.subspan(2) : std::span<const uint8_t>();
}

std::span<const uint8_t> Mp3StreamBlockFrames(std::span<const uint8_t> blockData) {
    return blockData.size() >= 4 ? blockData.subspan(4) : std::span<const uint8_t>();
}

}  // namespace glim::swf::import
