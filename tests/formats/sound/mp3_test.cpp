// MP3 files measured by our own frame scan: Layer III headers of the three MPEG versions, frames
// found past tags and junk, the encoder's information frame left out, and a 128 kbit/s file
// measured to its real length.

#include <gtest/gtest.h>

#include <cmath>

#include "formats/sound/mp3.h"
#include "formats/sound/sound_files.h"

namespace glim::sound {
namespace {

using namespace test;

TEST(Mp3, HeadersOfTheThreeVersions) {
    struct Case {
        const char* name;
        int version, bitRateIndex, rateIndex;
        bool padding, mono;
        int rate, bitRate, length, samples;
    };
    const Case cases[] = {
        {"MPEG-1 44100 Hz 128 kbit/s", 0, 9, 0, false, false, 44100, 128000, 417, 1152},
        {"MPEG-1 padded", 0, 9, 0, true, false, 44100, 128000, 418, 1152},
        {"MPEG-1 48000 Hz 320 kbit/s", 0, 14, 1, false, true, 48000, 320000, 960, 1152},
        {"MPEG-2 24000 Hz 64 kbit/s", 1, 8, 1, false, false, 24000, 64000, 192, 576},
        {"MPEG-2 24000 Hz 64 kbit/s padded", 1, 8, 1, true, false, 24000, 64000, 193, 576},
        {"MPEG-2 22050 Hz 32 kbit/s", 1, 4, 0, false, true, 22050, 32000, 104, 576},
        {"MPEG-2.5 11025 Hz 8 kbit/s", 2, 1, 0, false, true, 11025, 8000, 52, 576},
    };
    for (const Case& c : cases) {
        const Bytes h = Mp3HeaderBytes(c.version, c.bitRateIndex, c.rateIndex, c.padding, c.mono);
        auto header = ParseMp3Header(h.data());
        ASSERT_TRUE(header) << c.name;
        EXPECT_EQ(header->version, c.version) << c.name;
        EXPECT_EQ(header->sampleRate, c.rate) << c.name;
        EXPECT_EQ(header->bitRate, c.bitRate) << c.name;
        EXPECT_EQ(header->stereo, !c.mono) << c.name;
        EXPECT_EQ(header->FrameLength(), c.length) << c.name;
        EXPECT_EQ(header->SamplesPerFrame(), c.samples) << c.name;
    }
    const Bytes good = Mp3HeaderBytes(0, 9, 0, false, false);
    auto changed = [&](int byte, uint8_t mask, uint8_t bits) {
        Bytes h = good;
        h[byte] = static_cast<uint8_t>((h[byte] & ~mask) | bits);
        return h;
    };
    const std::pair<const char*, Bytes> refused[] = {
        {"no sync", changed(0, 0xFF, 0xFE)},       {"reserved version", changed(1, 0x18, 0x08)},
        {"Layer I", changed(1, 0x06, 0x06)},       {"Layer II", changed(1, 0x06, 0x04)},
        {"free bit rate", changed(2, 0xF0, 0x00)}, {"bit-rate index 15", changed(2, 0xF0, 0xF0)},
        {"rate index 3", changed(2, 0x0C, 0x0C)},
    };
    for (const auto& [name, h] : refused) EXPECT_FALSE(ParseMp3Header(h.data())) << name;
}

TEST(Mp3, FramesAreFoundPastTagsAndJunkOnly) {
    const Bytes h = Mp3HeaderBytes(1, 8, 1, false, false);  // MPEG-2 24 kHz: 192-byte frames
    Bytes file = {'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};
    // An ID3v2 tag whose body holds a sync pattern that must not count.
    Bytes tagBody = MakeMp3Frame(h, 20, 0x00);
    file.insert(file.end(), tagBody.begin(), tagBody.end());
    // Junk with a lone header whose next "frame" is not one.
    file.insert(file.end(), {1, 2, 3});
    Bytes lone = MakeMp3Frame(h, 192, 0x00);
    file.insert(file.end(), lone.begin(), lone.begin() + 10);
    file.insert(file.end(), {9, 9, 9});
    const size_t firstFrame = file.size();
    for (int i = 0; i < 5; ++i) {
        Bytes f = MakeMp3Frame(h, 192);
        file.insert(file.end(), f.begin(), f.end());
    }
    // A last frame cut short, then an ID3v1 tag.
    Bytes cut = MakeMp3Frame(h, 100);
    file.insert(file.end(), cut.begin(), cut.end());
    Bytes v1(128, 0);
    v1[0] = 'T', v1[1] = 'A', v1[2] = 'G';
    file.insert(file.end(), v1.begin(), v1.end());

    Mp3FrameScanner scanner(file);
    std::vector<size_t> offsets;
    while (auto f = scanner.Next()) offsets.push_back(f->offset);
    ASSERT_EQ(offsets.size(), 5u);
    for (size_t i = 0; i < offsets.size(); ++i) EXPECT_EQ(offsets[i], firstFrame + i * 192);

    auto summary = SummarizeMp3(file);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->frames, 5u);
    EXPECT_EQ(summary->samples, 5u * 576);
    EXPECT_DOUBLE_EQ(summary->Duration(), 5 * 576 / 24000.0);
}

TEST(Mp3, TheEncodersInformationFrameIsNotSound) {
    const Bytes h = Mp3HeaderBytes(0, 9, 0, false, false);
    Bytes info = MakeMp3Frame(h, 417, 0x00);
    const char tag[] = "Info";
    std::copy(tag, tag + 4, info.begin() + 4 + 32);
    Bytes file = info;
    for (int i = 0; i < 3; ++i) {
        Bytes f = MakeMp3Frame(h, 417);
        file.insert(file.end(), f.begin(), f.end());
    }
    auto summary = SummarizeMp3(file);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->frames, 3u);
    Mp3FrameScanner scanner(file);
    EXPECT_EQ(scanner.Next()->offset, 417u);
}

TEST(Mp3, A128KbitFileMeasuresItsLength) {
    // 0.25 s of a 440 Hz tone, 44100 Hz stereo at 128 kbit/s, made once with ffmpeg (libmp3lame):
    // an ID3v2 tag, the encoder's Info frame, then 11 frames of sound.
    const Bytes file = ReadBytes(TestData("tone_128k.mp3"));
    ASSERT_FALSE(file.empty());
    Mp3FrameScanner scanner(file);
    int frames = 0;
    while (auto f = scanner.Next()) {
        ++frames;
        EXPECT_EQ(f->header.bitRate, 128000);
        EXPECT_EQ(f->header.sampleRate, 44100);
        EXPECT_TRUE(f->header.stereo);
    }
    EXPECT_EQ(frames, 11);

    SoundMeasure m;
    std::string message;
    ASSERT_TRUE(MeasureMp3(TestData("tone_128k.mp3").string(), m, message)) << message;
    EXPECT_EQ(m.sampleRate, 44100);
    EXPECT_DOUBLE_EQ(m.duration, 11 * 1152 / 44100.0);
    // The tone itself lasts 0.25 s; the encoder adds less than two frames of delay and padding.
    EXPECT_NEAR(m.duration, 0.25, 2 * 1152 / 44100.0);
}

TEST(Mp3, FilesWithoutLayer3FramesAreRefused) {
    // Layer II frames only.
    Bytes h = Mp3HeaderBytes(0, 9, 0, false, false);
    h[1] = static_cast<uint8_t>((h[1] & ~0x06) | 0x04);
    Bytes file;
    for (int i = 0; i < 4; ++i) {
        Bytes f = MakeMp3Frame(h, 417);
        file.insert(file.end(), f.begin(), f.end());
    }
    EXPECT_FALSE(SummarizeMp3(file));
    SoundMeasure m;
    std::string message;
    EXPECT_FALSE(MeasureMp3(WriteTemp("layer2.mp3", file), m, message));
    EXPECT_EQ(message, kMp3NoFramesMessage);
    EXPECT_FALSE(MeasureMp3(WriteTemp("empty.mp3", {}), m, message));
    EXPECT_EQ(message, kMp3NoFramesMessage);
    EXPECT_FALSE(MeasureMp3(TempFile("missing.mp3").string(), m, message));
    EXPECT_EQ(message, "Can't read sound file");
}

}  // namespace
}  // namespace glim::sound
