// MP3 frame headers and the walk over a sound's frames.

#include <gtest/gtest.h>

#include "formats/swf/import/mp3_frames.h"

namespace glim::swf::import::test {
namespace {

using Bytes = std::vector<uint8_t>;

// `version` is 0 for MPEG-1, 1 for MPEG-2 and 2 for MPEG-2.5. `frameLength` leaves out the 4
// header bytes. The four numbers are compared just for good headers.
struct Mp3HeaderCase {
    const char* name;
    Bytes header;
    bool good;
    int version, sampleRate, bitrate, frameLength;
};

TEST(Mp3Frames, HeadersTestedAndMeasured) {
    // MPEG-1 Layer III frames take 144 * bitrate / sampleRate bytes, rounded down: 144 * 128000 /
    // 44100 is 417, less 4 is 413, and the padding bit adds one. The two lower versions use 72
    // instead: 72 * 64000 / 22050 is 208, less 4 is 204.
    const Mp3HeaderCase cases[] = {
        {"MPEG-1 128 kbit/s 44100 Hz", {0xFF, 0xFB, 0x90, 0x00}, true, 0, 44100, 128000, 413},
        {"with the padding bit", {0xFF, 0xFB, 0x92, 0x00}, true, 0, 44100, 128000, 414},
        {"MPEG-2 64 kbit/s 22050 Hz", {0xFF, 0xF3, 0x80, 0x00}, true, 1, 22050, 64000, 204},
        {"MPEG-2.5 8 kbit/s 11025 Hz", {0xFF, 0xE3, 0x10, 0x00}, true, 2, 11025, 8000, 48},
        {"MPEG-1 320 kbit/s 48000 Hz", {0xFF, 0xFB, 0xE4, 0x00}, true, 0, 48000, 320000, 956},
        {"Layer II", {0xFF, 0xFD, 0x90, 0x00}, false, 0, 0, 0, 0},
        {"reserved version", {0xFF, 0xEB, 0x90, 0x00}, false, 0, 0, 0, 0},
        {"no sync", {0xFE, 0xFB, 0x90, 0x00}, false, 0, 0, 0, 0},
        {"sync of 11 bits missing", {0xFF, 0xDB, 0x90, 0x00}, false, 0, 0, 0, 0},
        {"free format", {0xFF, 0xFB, 0x00, 0x00}, false, 0, 0, 0, 0},
        {"bad bitrate", {0xFF, 0xFB, 0xF0, 0x00}, false, 0, 0, 0, 0},
        {"reserved sample rate", {0xFF, 0xFB, 0x9C, 0x00}, false, 0, 0, 0, 0},
        {"three bytes", {0xFF, 0xFB, 0x90}, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto h = ParseMp3FrameHeader(c.header);
        // ASSERT stops the test on a mismatch; past it, an empty result is an expected rejection.
        ASSERT_EQ(h.has_value(), c.good);
        if (!h) continue;
        EXPECT_EQ(h->version, c.version);
        EXPECT_EQ(h->sampleRate, c.sampleRate);
        EXPECT_EQ(h->bitrate, c.bitrate);
        EXPECT_EQ(h->frameLength, c.frameLength);
    }
}

// `length` excludes the header, so a default frame takes 417 bytes.
Bytes Frames(int n, const Bytes& header = {0xFF, 0xFB, 0x90, 0x00}, size_t length = 413) {
    Bytes out;
    for (int i = 0; i < n; ++i) {
        out.insert(out.end(), header.begin(), header.end());
        out.insert(out.end(), length, static_cast<uint8_t>(i));
    }
    return out;
}

TEST(Mp3Frames, WalkGivesBytesRateAndDuration) {
    Mp3FrameScan s = ScanMp3Frames(Frames(10));
    EXPECT_FALSE(s.badHeader);
    EXPECT_EQ(s.frames, 10u);
    // 10 * 417 bytes with headers, 10 * 413 without. The duration comes from the latter: 4130 * 8
    // / 128000 = 0.258125 seconds.
    EXPECT_EQ(s.bytes, 4170u);
    EXPECT_EQ(s.frameBytes, 4130u);
    EXPECT_EQ(s.sampleRate, 44100);
    EXPECT_DOUBLE_EQ(s.duration, 0.258125);

    // The last frame is cut to the data; fewer than 4 bytes after a frame end the walk.
    Bytes cut = Frames(2);
    // The second frame loses its last 100 bytes but is still counted, and `frameBytes` shrinks by
    // the same 100.
    cut.resize(cut.size() - 100);
    s = ScanMp3Frames(cut);
    EXPECT_EQ(s.frames, 2u);
    EXPECT_EQ(s.bytes, cut.size());
    EXPECT_EQ(s.frameBytes, 413u * 2 - 100);
    Bytes tail = Frames(1);
    tail.insert(tail.end(), {0xFF, 0xFB, 0x90});
    s = ScanMp3Frames(tail);
    EXPECT_FALSE(s.badHeader);
    // The three left-over bytes are too short for a header; they are neither counted nor taken as
    // a bad one.
    EXPECT_EQ(s.bytes, 417u);

    // A bad header stops the walk after the good frames.
    Bytes bad = Frames(2);
    const Bytes layer2 = Frames(1, {0xFF, 0xFD, 0x90, 0x00});
    bad.insert(bad.end(), layer2.begin(), layer2.end());
    s = ScanMp3Frames(bad);
    EXPECT_TRUE(s.badHeader);
    EXPECT_EQ(s.frames, 2u);
    EXPECT_EQ(s.bytes, 834u);
    EXPECT_TRUE(ScanMp3Frames(layer2).badHeader);

    // A sound's data has 2 bytes before its first frame and a stream block has 4. Data shorter
    // than that gives no frames instead of a size that wraps below 0.
    EXPECT_EQ(Mp3SoundFrames(Bytes{1, 2, 3}).size(), 1u);
    EXPECT_TRUE(Mp3SoundFrames(Bytes{1}).empty());
    EXPECT_EQ(Mp3StreamBlockFrames(Bytes{1, 2, 3, 4, 5}).size(), 1u);
    EXPECT_TRUE(Mp3StreamBlockFrames(Bytes{1, 2, 3}).empty());
}

}  // namespace
}  // namespace glim::swf::import::test
