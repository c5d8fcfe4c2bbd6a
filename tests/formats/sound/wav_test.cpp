// WAV files measured and read by our own RIFF code: rate and duration from the chunks alone (no
// audio device anywhere), each broken file refused with its message, samples of every width and
// channel count read as 16-bit values.

#include <gtest/gtest.h>

#include <cmath>

#include "formats/sound/sound_files.h"
#include "formats/sound/wav.h"

namespace glim::sound {
namespace {

using namespace test;

TEST(Wav, MeasuresRateAndDurationFromTheChunks) {
    struct Case {
        const char* name;
        WavFixture fixture;
        int rate;
        double duration;
    };
    WavFixture stereo;
    stereo.channels = 2;
    stereo.rate = 44100;
    stereo.blockAlign = 4;
    stereo.data.assign(44100 * 4, 0);
    WavFixture eightBit;
    eightBit.rate = 11025;
    eightBit.blockAlign = 1;
    eightBit.bits = 8;
    eightBit.data.assign(5513, 0x80);
    // The LIST chunk declares 3 bytes but takes 4 with its padding byte. A reader that steps by
    // the declared size alone looks for "data" one byte too early.
    eightBit.listBeforeData = true;
    WavFixture extensible;
    // 0xFFFE names no sample format itself; sub-format 1 marks the samples as PCM. 24000 blocks of
    // 18 bytes (6 channels of 3 bytes) at 48000 Hz give 0.5 s.
    extensible.formatTag = 0xFFFE;
    extensible.subFormat = 1;
    extensible.channels = 6;
    extensible.rate = 48000;
    extensible.blockAlign = 18;
    extensible.bits = 24;
    extensible.data.assign(18 * 24000, 0);
    // A block of 4 bytes with 3 left over: whole sample frames only.
    WavFixture partial;
    partial.rate = 8000;
    partial.blockAlign = 4;
    partial.channels = 2;
    // 3203 bytes hold 800 whole blocks of 4, and 800 / 8000 is 0.1. Counting the 3 spare bytes as
    // a fraction would give 800.75 / 8000, which EXPECT_DOUBLE_EQ tells apart.
    partial.data.assign(4 * 800 + 3, 0);
    const Case cases[] = {
        {"44100 Hz stereo, 44100 frames", stereo, 44100, 1.0},
        {"8-bit mono after a padded LIST chunk", eightBit, 11025, 5513.0 / 11025},
        {"extensible 24-bit 6 channels", extensible, 48000, 0.5},
        {"partial last block", partial, 8000, 0.1},
    };
    for (const Case& c : cases) {
        SoundMeasure m;
        std::string message;
        // The cases share one file name: WriteTemp truncates the file and closes it before
        // returning, so MeasureWav sees just the current case.
        ASSERT_TRUE(MeasureWav(WriteTemp("measure.wav", MakeWav(c.fixture)), m, message)) << c.name << ": " << message;
        EXPECT_EQ(m.sampleRate, c.rate) << c.name;
        EXPECT_DOUBLE_EQ(m.duration, c.duration) << c.name;
    }
}

TEST(Wav, SoxSecondMeasuresOneSecond) {
    const std::string path = TempFile("sox.wav").string();
    // A second writer besides MakeWav: a mistake about the format made both there and in the
    // reader would show here. Without the file there is nothing to measure, so a failed run ends
    // the test.
    ASSERT_EQ(RunTool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", path, "synth", "1.0", "sine", "440"}), 0)
        << "sox (Debian package sox) is needed";
    SoundMeasure m;
    std::string message;
    ASSERT_TRUE(MeasureWav(path, m, message)) << message;
    EXPECT_EQ(m.sampleRate, 44100);
    EXPECT_DOUBLE_EQ(m.duration, 1.0);

    // sox writes 24-bit and multi-channel files in the extensible form; they measure the same.
    const std::string wide = TempFile("sox24.wav").string();
    ASSERT_EQ(RunTool({"sox", "-n", "-r", "48000", "-c", "6", "-b", "24", wide, "synth", "1.0", "sine", "440"}), 0);
    // m still holds the first file's result. The rate, 48000 after 44100, shows that it was
    // written again; the duration, 1.0 both times, could not.
    ASSERT_TRUE(MeasureWav(wide, m, message)) << message;
    EXPECT_EQ(m.sampleRate, 48000);
    EXPECT_DOUBLE_EQ(m.duration, 1.0);
}

TEST(Wav, BrokenFilesAreRefusedWithTheirMessage) {
    WavFixture good;
    good.data.assign(100, 0);
    // Works on a copy of good, so changes do not add up from one case to the next.
    auto with = [&](auto change) {
        WavFixture s = good;
        change(s);
        return MakeWav(s);
    };
    // MakeWav cuts the fields to this size too, so the chunk is consistent but ends before the
    // bits field.
    Bytes shortFormat = with([](WavFixture& s) { s.formatSizeField = 14; });
    Bytes cutFormat = MakeWav(good);
    // The RIFF header with the WAVE id takes 12 bytes, the chunk's id and size 8; 10 of the 16
    // bytes the chunk declares are left.
    cutFormat.resize(12 + 8 + 10);  // the file ends inside "fmt "
    struct Case {
        const char* name;
        Bytes file;
        const char* message;
    };
    // Messages are compared whole, so rewording one in the reader means changing it here. For an
    // extensible file the message names the sub-format: 3 gives IEEE_FLOAT. Block alignment 0 and
    // rate 0 share a message, as neither leaves a duration to work out.
    const Case cases[] = {
        {"not RIFF", with([](WavFixture& s) { s.withRiff = false; }), "Can't locate a RIFF"},
        {"empty file", Bytes{}, "Can't locate a RIFF"},
        {"no format chunk", with([](WavFixture& s) { s.withFormat = false; }), "Can't locate the format chunk"},
        {"format chunk of 14 bytes", shortFormat, "Can't read format chunk"},
        {"file ends in the format chunk", cutFormat, "Can't read format chunk"},
        {"DVI ADPCM", with([](WavFixture& s) { s.formatTag = 17; }), "Not a PCM file. Format is DVI_ADPCM."},
        {"ADPCM", with([](WavFixture& s) { s.formatTag = 2; }), "Not a PCM file. Format is ADPCM."},
        {"unlisted tag 4", with([](WavFixture& s) { s.formatTag = 4; }), "Not a PCM file. Wave format unknown."},
        {"extensible float", with([](WavFixture& s) { s.formatTag = 0xFFFE, s.subFormat = 3; }),
         "Not a PCM file. Format is IEEE_FLOAT."},
        {"no data chunk", with([](WavFixture& s) { s.withData = false; }), "Can't assend out of data subchunk"},
        {"empty data chunk", with([](WavFixture& s) { s.data.clear(); }), "Size of data zero"},
        {"block alignment 0", with([](WavFixture& s) { s.blockAlign = 0; }), kWavNoRateMessage},
        {"sample rate 0", with([](WavFixture& s) { s.rate = 0; }), kWavNoRateMessage},
    };
    for (const Case& c : cases) {
        SoundMeasure m;
        // No fixture here has a rate of 7, so a value stored before the failure was noticed would
        // show.
        m.sampleRate = 7;
        std::string message;
        EXPECT_FALSE(MeasureWav(WriteTemp("broken.wav", c.file), m, message)) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
        EXPECT_EQ(m.sampleRate, 7) << c.name << ": a failed measure leaves the sound as it was";
    }
    SoundMeasure m;
    std::string message;
    EXPECT_FALSE(MeasureWav(TempFile("no_such.wav").string(), m, message));
    EXPECT_EQ(message, "Can't read sound file");
}

TEST(Wav, SamplesOfEveryWidthComeAs16Bits) {
    struct Case {
        const char* name;
        WavFixture fixture;
        std::vector<int16_t> expected;
    };
    WavFixture u8;
    u8.blockAlign = 1;
    u8.bits = 8;
    // 8-bit samples are unsigned around 0x80: 0xFF becomes (255 - 128) * 256 = 32512, and 0x00
    // becomes -128 * 256 = -32768.
    u8.data = {0x80, 0xFF, 0x00};
    WavFixture s16;
    s16.channels = 2;
    s16.blockAlign = 4;
    s16.data = Samples16({1, -2, 32767, -32768});
    WavFixture s24;
    s24.blockAlign = 3;
    s24.bits = 24;
    // Little-endian, so the first byte of each three is dropped: 11 34 12 gives 0x1234. The second
    // sample, 0x80FFFF, must come as 0x80FF; rounding would make it 0x8100.
    s24.data = {0x11, 0x34, 0x12, 0xFF, 0xFF, 0x80};
    WavFixture s32;
    s32.formatTag = 0xFFFE;
    s32.subFormat = 1;
    s32.blockAlign = 4;
    s32.bits = 32;
    // 0x7FFFFFFF must come as 0x7FFF; rounding it up would overflow to the most negative value.
    s32.data = {0x00, 0x00, 0xCD, 0xAB, 0xFF, 0xFF, 0xFF, 0x7F};
    WavFixture three;  // 3 channels of 16 bits, one frame and a cut one
    three.channels = 3;
    three.blockAlign = 6;
    // 8 bytes in blocks of 6 make one frame; the 40 that begins the next one is dropped.
    three.data = Samples16({10, 20, 30, 40});
    const Case cases[] = {
        {"8-bit centred and scaled", u8, {0, 32512, -32768}},
        {"16-bit as they stand", s16, {1, -2, 32767, -32768}},
        {"24-bit upper two bytes", s24, {0x1234, static_cast<int16_t>(0x80FF)}},
        {"32-bit upper two bytes", s32, {static_cast<int16_t>(0xABCD), 0x7FFF}},
        {"3 channels, whole frames", three, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        const std::string path = WriteTemp("samples.wav", MakeWav(c.fixture));
        WavLayout layout;
        WavError error;
        // Has to come first: ReadWavSamples is given the layout filled in here.
        ASSERT_TRUE(ReadWavLayout(path, layout, error)) << c.name;
        PcmSound pcm;
        ASSERT_TRUE(ReadWavSamples(path, layout, pcm, error)) << c.name;
        EXPECT_EQ(pcm.channels, c.fixture.channels) << c.name;
        EXPECT_EQ(pcm.samples, c.expected) << c.name;
    }
}

TEST(Wav, SamplesThatCannotBeReadAreRefused) {
    WavFixture declaredLonger;
    declaredLonger.data = Samples16({1, 2, 3});
    // The header promises 100 bytes where 6 follow.
    declaredLonger.dataSizeField = 100;
    WavFixture wideContainer;  // 5 bytes a sample
    wideContainer.blockAlign = 5;
    wideContainer.bits = 40;
    wideContainer.data.assign(10, 0);
    WavFixture uneven;  // 2 channels in a 3-byte block
    uneven.channels = 2;
    uneven.blockAlign = 3;
    uneven.data.assign(9, 0);
    WavFixture noChannels;
    // With 0 channels a block cannot be divided into samples at all.
    noChannels.channels = 0;
    noChannels.data.assign(4, 0);
    const std::pair<WavFixture, WavError> cases[] = {
        {declaredLonger, WavError::DataShort},
        {wideContainer, WavError::BadSampleLayout},
        {uneven, WavError::BadSampleLayout},
        {noChannels, WavError::BadSampleLayout},
    };
    for (const auto& [fixture, expected] : cases) {
        const std::string path = WriteTemp("unreadable.wav", MakeWav(fixture));
        WavLayout layout;
        WavError error;
        // The layout of these files can still be read, so the refusal has to come from
        // ReadWavSamples.
        ASSERT_TRUE(ReadWavLayout(path, layout, error));
        PcmSound pcm;
        EXPECT_FALSE(ReadWavSamples(path, layout, pcm, error));
        EXPECT_EQ(error, expected);
        // No partial result: even the 3 samples present in the short file are not handed out.
        EXPECT_TRUE(pcm.samples.empty());
    }
}

}  // namespace
}  // namespace glim::sound
