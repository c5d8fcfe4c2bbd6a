// Sound tags: each record against bytes worked out by hand, WAV files converted rather than
// misread (rates SWF cannot carry, wide samples, many channels), broken files failing the export
// with their message, and the pacing of a streamed MP3.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "formats/sound/mp3.h"
#include "formats/sound/sound_files.h"
#include "formats/sound/wav.h"
#include "formats/swf/sound.h"
#include "formats/swf/sound_stream.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/written.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

using sound::test::Bytes;
using sound::test::MakeMp3Frame;
using sound::test::MakeWav;
using sound::test::Mp3HeaderBytes;
using sound::test::Samples16;
using sound::test::WavFixture;
using sound::test::WriteTemp;
using test::Written;

// MPEG-1 Layer III frames at 44100 Hz, 128 kbit/s (417 bytes each).
Bytes Mp3Frames(int count, bool mono = false, int version = 0, int rateIndex = 0, int bitRateIndex = 9) {
    // In these arguments version 0 is MPEG-1 and 2 is MPEG-2.5; for MPEG-1, rateIndex 0, 1 and 2
    // mean 44100, 48000 and 32000 Hz.
    const Bytes h = Mp3HeaderBytes(version, bitRateIndex, rateIndex, false, mono);
    // The length comes from the parsed header, so the frames stay back to back for each rate and
    // bit rate a test asks for. At the defaults it is 144 * 128000 / 44100, cut to 417. The header
    // must be one the parser accepts, as its result is used unchecked.
    const size_t length = static_cast<size_t>(sound::ParseMp3Header(h.data())->FrameLength());
    Bytes file;
    for (int i = 0; i < count; ++i) {
        // Each frame gets its own byte value, so frames that are swapped, repeated or lost show up
        // when bytes are compared.
        Bytes f = MakeMp3Frame(h, length, static_cast<uint8_t>(0x10 + i));
        file.insert(file.end(), f.begin(), f.end());
    }
    return file;
}

// 33075 lies exactly halfway between 22050 and 44100 and goes to the lower rate. The last two
// pairs pin the upper end: 144098 still gives index 3, one more gives -1 for no rate.
TEST(SwfSound, NearestRateAndTheRatesCarriedAsTheyAre) {
    const std::pair<int, int> nearest[] = {{8000, 0},  {5512, 0},  {16000, 1}, {22050, 2},  {32000, 2},
                                           {33075, 2}, {48000, 3}, {96000, 3}, {144098, 3}, {144099, -1}};
    for (const auto& [rate, index] : nearest) EXPECT_EQ(NearestSoundRateIndex(rate), index) << rate;
    // The lowest SWF rate is really 5512.5 Hz, so both whole numbers next to it count as that
    // rate.
    for (int rate : {5512, 5513, 11025, 22050, 44100}) EXPECT_TRUE(IsSwfSoundRate(rate)) << rate;
    for (int rate : {5500, 8000, 11000, 48000}) EXPECT_FALSE(IsSwfSoundRate(rate)) << rate;
    // 48000 Hz passes here although it is not an SWF sound rate: the rule for MP3 data is a
    // different one from the rule for PCM.
    for (int rate : {11025, 44100, 48000}) EXPECT_TRUE(IsPlayableMp3Rate(rate)) << rate;
    for (int rate : {8000, 24000, 32000}) EXPECT_FALSE(IsPlayableMp3Rate(rate)) << rate;
}

TEST(SwfSound, RecordsMatchHandWorkedBytes) {
    struct Case {
        const char* name;
        std::function<void(SwfWriter&)> write;
        Bytes bytes;
    };
    auto pcm = [](int rateIndex, int channels, std::vector<int16_t> samples) {
        SwfPcmSound s;
        s.rateIndex = rateIndex;
        s.channels = channels;
        s.samples = std::move(samples);
        return s;
    };
    // The first two bytes are the tag code shifted left by 6 plus the body length, low byte first.
    // StartSound is 15 and its body here 3 bytes, so 0x03C3 is stored as C3 03. With loops, flag
    // 0x04 and a 16-bit count make the body 5 bytes.
    const Case cases[] = {
        {"StartSound once", [](auto& w) { WriteStartSound(w, 7, 0); }, {0xC3, 0x03, 0x07, 0x00, 0x00}},
        {"StartSound three loops",
         [](auto& w) { WriteStartSound(w, 7, 3); },
         {0xC5, 0x03, 0x07, 0x00, 0x04, 0x03, 0x00}},
        {"button with an over sound only",
         [](auto& w) {
             // A state without a sound is a bare zero id with no sound info after it. The body is
             // 2 + 2 + (2 + 1) + 2 + 2 = 11 bytes. The tag holds four ids for the three arguments,
             // and the last one is written as 0.
             WriteDefineButtonSound(w, 5, {}, {2, 0}, {});
         },
         {0x4B, 0x04, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"button sounds with loops",
         [](auto& w) {
             // Only the looping sound carries a count: id 1, flags 0x04, count 2. Sound 3 has a
             // single zero flags byte, which gives 2 + 5 + 2 + 3 + 2 = 14 bytes.
             WriteDefineButtonSound(w, 5, {1, 2}, {}, {3, 0});
         },
         {0x4E, 0x04, 0x05, 0x00, 0x01, 0x00, 0x04, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00}},
        // 44100 Hz stereo MP3 at 12 frames a second: 3675 samples a frame, LatencySeek 0.
        {"SoundStreamHead of an MP3",
         [](auto& w) {
             // 0x0F describes playback and 0x2F the stream: both say rate 3, 16-bit, stereo, and
             // the second adds format 2, MP3, in its upper four bits. 3675 is 0x0E5B, low byte
             // first.
             WriteSoundStreamHead(w, SoundStreamHead{3, true, 3675, 0, false});
         },
         {0x86, 0x04, 0x0F, 0x2F, 0x5B, 0x0E, 0x00, 0x00}},
        {"SoundStreamHead2 of a mono 22050 Hz MP3",
         [](auto& w) {
             // The last value picks the SoundStreamHead2 code, 45 instead of 18, with the same
             // body layout. LatencySeek is signed: -5 is stored as FB FF.
             WriteSoundStreamHead(w, SoundStreamHead{2, false, 1837, -5, true});
         },
         {0x46, 0x0B, 0x0A, 0x2A, 0x2D, 0x07, 0xFB, 0xFF}},
        // ADPCM, 4 bits, 22050 Hz mono, samples 0, 100, 50: code size 10; the packet opens with 0
        // and index 28 (step 107 >= 100); then 0011 (predictor 92, index 27) and 1001
        // (predictor 56, index 26).
        {"DefineSound ADPCM mono",
         [&](auto& w) {
             // The sound data is 2 + 16 + 6 + 4 + 4 = 32 bits, four bytes with no padding. Code 3
             // adds a half, a quarter and an eighth of step 107, each cut to a whole number: 53 +
             // 26 + 13 = 92.
             WriteDefineSoundPcm(w, 1, pcm(2, 1, {0, 100, 50}), SoundCoding{4, false});
         },
         {0x8B, 0x03, 0x01, 0x00, 0x1A, 0x03, 0x00, 0x00, 0x00, 0x80, 0x00, 0x1C, 0x39}},
        // ADPCM, 2 bits, 5512 Hz stereo: (0, 1000), (10, 990). Each channel opens with index 52
        // (step 1060 >= 1000 and >= 990); then 00 (left rises by 530) and 10 (right falls by 530),
        // the codes of one frame left then right.
        {"DefineSound ADPCM stereo",
         [&](auto& w) {
             // The count field says 2 because it counts frames, not the four values. The data is 2
             // + 22 + 22 + 4 = 50 bits, so the seventh byte ends in six padding bits.
             WriteDefineSoundPcm(w, 1, pcm(0, 2, {0, 1000, 10, 990}), SoundCoding{2, false});
         },
         {0x8E, 0x03, 0x01, 0x00, 0x13, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x34, 0x03, 0xE8, 0xD0, 0x80}},
        {"DefineSound uncompressed",
         [&](auto& w) {
             // With the second coding value true the samples go out as little-endian 16-bit values
             // under format 3, and the code size of 4 doesn't show in the bytes.
             WriteDefineSoundPcm(w, 9, pcm(3, 1, {1, -2}), SoundCoding{4, true});
         },
         {0x8B, 0x03, 0x09, 0x00, 0x3E, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFE, 0xFF}},
    };
    for (const Case& c : cases) EXPECT_EQ(Written(c.write), c.bytes) << c.name;
}

// The codes go straight into the buffer when it stands on a byte boundary, field by field
// otherwise: the same bits either way, over several packets and for each code size.
TEST(SwfSound, AdpcmCodesAreTheSameWrittenDirectOrFieldByField) {
    // An SWF ADPCM packet covers 4096 samples a channel, so 9000 frames make two full packets and
    // a shorter third one.
    for (int channels : {1, 2})
        for (int bits = 2; bits <= 5; ++bits) {
            std::vector<int16_t> samples;
            // A sine with a small sawtooth on top, so that step sizes keep changing. The sum stays
            // within 12900 either way and fits in 16 bits.
            for (int i = 0; i < 9000 * channels; ++i)
                samples.push_back(static_cast<int16_t>(12000 * std::sin(i * 0.013) + (i % 7) * 300 - 900));
            const size_t frames = samples.size() / static_cast<size_t>(channels);
            const Bytes direct = Written([&](auto& w) { EncodeAdpcm(w, bits, channels, frames, samples); });
            const Bytes shifted = Written([&](auto& w) {
                w.WriteBits(1, 1);
                EncodeAdpcm(w, bits, channels, frames, samples);
            });
            // The second is the first one bit later, after a set bit.
            Bytes expected;
            unsigned carry = 1;
            // Shifts the direct bytes right by one bit, passing each byte's lowest bit on to the
            // top of the next. The initial carry is the set bit written first.
            for (uint8_t b : direct) {
                expected.push_back(static_cast<uint8_t>(carry << 7 | b >> 1));
                carry = b & 1;
            }
            // If the direct codes fill their last byte, the extra bit pushes one bit into a new
            // byte. If they end in padding, the shifted version still fits in the same number of
            // bytes.
            if (expected.size() < shifted.size()) expected.push_back(static_cast<uint8_t>(carry << 7));
            EXPECT_EQ(shifted, expected) << channels << " channels, " << bits << " bits";
        }
}

TEST(SwfSound, Mp3DefineSoundCopiesTheFramesWhole) {
    const Bytes frames = Mp3Frames(3, true);
    Bytes file = {0, 1, 2};  // junk before the first frame
    file.insert(file.end(), frames.begin(), frames.end());
    const Bytes out = Written([&](auto& w) { EXPECT_TRUE(WriteDefineSoundMp3(w, 4, file)); });
    // Long header: 2 + 1 + 4 + 2 (SeekSamples) + 3 frames.
    const uint32_t body = 2 + 1 + 4 + 2 + 3 * 417;
    // The body is 9 + 3 * 417 = 1260 bytes, too long for the six length bits. They are all set
    // instead, 14 << 6 | 0x3F = 0x03BF, and the real length follows in 32 bits.
    const Bytes head = {0xBF,
                        0x03,
                        static_cast<uint8_t>(body),
                        static_cast<uint8_t>(body >> 8),
                        0,
                        0,
                        0x04,
                        0x00,
                        0x2E,
                        0x80,
                        0x0D,
                        0x00,
                        0x00,
                        0x00,
                        0x00};
    ASSERT_EQ(out.size(), 6 + body);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 15), head);  // format 2, 44100, 16-bit, mono; 3456 samples
    // Exactly the frames, byte for byte: the three junk bytes are gone and nothing follows the
    // last frame.
    EXPECT_EQ(Bytes(out.begin() + 15, out.end()), frames);
}

TEST(SwfSound, WavSoundsAreConvertedForSwfNotMisread) {
    struct Case {
        const char* name;
        WavFixture fixture;
        uint8_t header;  // format, rate, size and type bits
        uint32_t sampleCount;
    };
    auto tone = [](int channels, uint32_t rate, int frames, int bytes) {
        WavFixture s;
        s.channels = static_cast<uint16_t>(channels);
        s.rate = rate;
        s.blockAlign = static_cast<uint16_t>(channels * bytes);
        s.bits = static_cast<uint16_t>(bytes * 8);
        // Samples wider than 16 bits or more than two channels are described with the extensible
        // format tag, whose sub-format 1 means PCM.
        if (bytes > 2 || channels > 2) {
            s.formatTag = 0xFFFE;
            s.subFormat = 1;
        }
        // Silence is enough, as these cases check the header byte and the sample count and not the
        // sound.
        s.data.assign(static_cast<size_t>(frames) * s.blockAlign, 0);
        return s;
    };
    // Counts follow the rate change: 4800 * 44100 / 48000 = 4410, and 800 * 5512.5 / 8000 =
    // 551.25, which is cut to 551. The header's upper four bits are 1, ADPCM, which the default
    // coding selects. The 8-bit file is also marked 16-bit: 0x16.
    const Case cases[] = {
        {"22050 Hz mono 16-bit", tone(1, 22050, 10000, 2), 0x1A, 10000},
        {"48000 Hz resampled to 44100", tone(1, 48000, 4800, 2), 0x1E, 4410},
        {"8000 Hz resampled to 5512.5", tone(2, 8000, 800, 2), 0x13, 551},
        {"11025 Hz 8-bit", tone(1, 11025, 300, 1), 0x16, 300},
        {"24-bit stereo", tone(2, 44100, 100, 3), 0x1F, 100},
        {"32-bit mono", tone(1, 44100, 100, 4), 0x1E, 100},
        {"six channels mixed to two", tone(6, 44100, 100, 2), 0x1F, 100},
    };
    for (const Case& c : cases) {
        const std::string path = WriteTemp("convert.wav", MakeWav(c.fixture));
        std::string failure;
        const Bytes out = Written([&](auto& w) { EXPECT_TRUE(WriteDefineSoundFromWav(w, path, 1, {})); }, &failure);
        EXPECT_EQ(failure, "") << c.name;
        // With a long header the last byte read below is out[12], so 13 bytes must be there.
        ASSERT_GE(out.size(), 13u) << c.name;
        // Six set length bits announce a 32-bit length, which moves the body from offset 2 to 6.
        // In the body the id takes two bytes, then come the header byte and the count.
        const size_t body = (out[0] & 0x3F) == 0x3F ? 6 : 2;
        EXPECT_EQ(out[body + 2], c.header) << c.name;
        EXPECT_EQ(out[body + 3] | (out[body + 4] << 8) | (out[body + 5] << 16) | (out[body + 6] << 24),
                  static_cast<int>(c.sampleCount))
            << c.name;
    }

    // Wide samples keep their upper 16 bits: the uncompressed coding shows them as they are.
    WavFixture wide = tone(2, 44100, 1, 3);
    // One stereo frame of little-endian 24-bit values, 0x123400 and 0xABCDFF. The low byte 0xFF
    // tells cutting from rounding: cut, the second is 0xABCD; rounded, it would be 0xABCE.
    wide.data = {0x00, 0x34, 0x12, 0xFF, 0xCD, 0xAB};
    const std::string path = WriteTemp("wide.wav", MakeWav(wide));
    const Bytes out = Written([&](auto& w) { WriteDefineSoundFromWav(w, path, 1, SoundCoding{4, true}); });
    EXPECT_EQ(Bytes(out.end() - 4, out.end()), (Bytes{0x34, 0x12, 0xCD, 0xAB}));
}

TEST(SwfSound, UnusableFilesFailTheExportWithTheirMessage) {
    WavFixture good;
    good.data = Samples16({1, 2, 3, 4});
    // Starts from a good file and applies one change, so a failure message can be traced to that
    // single defect.
    auto wav = [&](const std::string& name, auto change) {
        WavFixture s = good;
        change(s);
        return WriteTemp(name, MakeWav(s));
    };
    struct Case {
        const char* name;
        std::function<void(SwfWriter&)> write;
        std::string message;
    };
    const std::string adpcm = wav("adpcm.wav", [](WavFixture& s) { s.formatTag = 2; });
    const std::string noRate = wav("noRate.wav", [](WavFixture& s) { s.rate = 0; });
    const std::string noAlign = wav("noAlign.wav", [](WavFixture& s) { s.blockAlign = 0; });
    const std::string empty = wav("empty.wav", [](WavFixture& s) { s.data.clear(); });
    // The size field claims 400 bytes while the file holds the four samples, 8 bytes.
    const std::string shortData = wav("shortData.wav", [](WavFixture& s) { s.dataSizeField = 400; });
    // The layer is bits 1 and 2 of a header's second byte: 01 is Layer III, 10 is Layer II. The
    // step of 417 lands on each frame's header, so no Layer III frame is left to find.
    const Bytes layer2 = [] {
        Bytes f = Mp3Frames(3);
        for (size_t i = 0; i < f.size(); i += 417) f[i + 1] = static_cast<uint8_t>((f[i + 1] & ~0x06) | 0x04);
        return f;
    }();
    const Bytes mp3At32k = Mp3Frames(3, false, 0, 2);
    const Case cases[] = {
        {"missing WAV", [](auto& w) { WriteDefineSoundFromWav(w, "/no/such/file.wav", 1, {}); },
         "Can't read sound file"},
        {"ADPCM WAV", [&](auto& w) { WriteDefineSoundFromWav(w, adpcm, 1, {}); }, "Not a PCM file"},
        {"rate 0", [&](auto& w) { WriteDefineSoundFromWav(w, noRate, 1, {}); }, sound::kWavNoRateMessage},
        {"block alignment 0", [&](auto& w) { WriteDefineSoundFromWav(w, noAlign, 1, {}); }, sound::kWavNoRateMessage},
        {"empty data", [&](auto& w) { WriteDefineSoundFromWav(w, empty, 1, {}); }, "Size of data subchunk zero"},
        {"data cut short", [&](auto& w) { WriteDefineSoundFromWav(w, shortData, 1, {}); },
         "Problem reading data subchunk"},
        {"MP3 of Layer II frames", [&](auto& w) { WriteDefineSoundMp3(w, 1, layer2); }, sound::kMp3NoFramesMessage},
        {"MP3 at 32000 Hz", [&](auto& w) { WriteDefineSoundMp3(w, 1, mp3At32k); }, Mp3RateMessage(32000)},
        {"stream at 32000 Hz",
         [&](auto& w) {
             Mp3SoundStream s;
             // The stream has to be refused when it is opened, before any frame is advanced, and
             // the writer must carry the message as well.
             EXPECT_FALSE(s.Open(w, mp3At32k));
         },
         Mp3RateMessage(32000)},
        {"missing MP3", [](auto& w) { WriteDefineSoundMp3File(w, "/no/such/file.mp3", 1); }, "Can't read sound file"},
        {"stream of Layer II frames",
         [&](auto& w) {
             Mp3SoundStream s;
             EXPECT_FALSE(s.Open(w, layer2));
         },
         sound::kMp3NoFramesMessage},
    };
    for (const Case& c : cases) {
        std::string failure;
        Written(c.write, &failure);
        EXPECT_EQ(failure, c.message) << c.name;
    }
}

// The SoundStreamBlock tags of a stream of n frames written frame by frame at a frame rate:
// for each SWF frame, the tags written (code, SampleCount, SeekSamples, MP3 frames).
struct BlockInfo {
    // The head tag reuses these fields: its sampleCount is the samples per SWF frame, its seek the
    // LatencySeek, and frames stays 0.
    TagCode code;
    int sampleCount, seek, frames;
    friend bool operator==(const BlockInfo&, const BlockInfo&) = default;
};
// frameBytes must be the true length of the MP3 frames, because the number of frames in a block is
// worked out by dividing by it. swfFrames must be enough for the sound to run out, which the check
// at the end requires.
std::vector<std::vector<BlockInfo>> Stream(const Bytes& mp3, int frameRate, int swfFrames, size_t frameBytes) {
    SwfWriter w;
    w.Open(6);
    Mp3SoundStream stream;
    EXPECT_TRUE(stream.Open(w, mp3));
    std::vector<std::vector<BlockInfo>> out;
    for (int f = 0; f < swfFrames; ++f) {
        const size_t before = w.Buffer().size();
        stream.AdvanceFrame(w, frameRate);
        w.WriteShowFrame();
        // The slice holds what this SWF frame added, less the last two bytes: ShowFrame has no
        // body, so it is a bare short header.
        Bytes bytes(w.Buffer().begin() + static_cast<long>(before), w.Buffer().end() - 2);
        std::vector<BlockInfo> tags;
        for (size_t pos = 0; pos + 2 <= bytes.size();) {
            const int header = bytes[pos] | (bytes[pos + 1] << 8);
            size_t length = header & 0x3F, start = pos + 2;
            if (length == 0x3F) {
                // Three of the four length bytes are read, enough for tags below 16 MiB; start
                // still skips all four.
                length = bytes[pos + 2] | (bytes[pos + 3] << 8) | (bytes[pos + 4] << 16);
                start += 4;
            }
            BlockInfo info{static_cast<TagCode>(header >> 6), 0, 0, 0};
            if (info.code == TagCode::SoundStreamBlock) {
                info.sampleCount = bytes[start] | (bytes[start + 1] << 8);
                info.seek = static_cast<int16_t>(bytes[start + 2] | (bytes[start + 3] << 8));
                // The four bytes taken off are SampleCount and SeekSamples, which stand before the
                // MP3 frames.
                info.frames = static_cast<int>((length - 4) / frameBytes);
            } else if (info.code == TagCode::SoundStreamHead) {
                info.sampleCount = bytes[start + 2] | (bytes[start + 3] << 8);
                info.seek = static_cast<int16_t>(bytes[start + 4] | (bytes[start + 5] << 8));  // LatencySeek
            }
            tags.push_back(info);
            pos = start + length;
        }
        out.push_back(tags);
    }
    EXPECT_FALSE(stream.Active());
    return out;
}

TEST(SwfSound, StreamedMp3IsPacedFrameByFrame) {
    // 44100 Hz MPEG-1 at 12 frames a second: 3675 samples a frame, 1152 a block frame.
    const auto at12 = Stream(Mp3Frames(10), 12, 5, 417);
    using enum TagCode;
    // SeekSamples is how far playback is ahead of the samples sent so far. After one frame 3675
    // are due and 3456 sent, which leaves 219; after two it is 7350 - 6912 = 438, after three 657.
    // The remainder grows but never reaches a fourth MP3 frame before the sound ends.
    const std::vector<std::vector<BlockInfo>> expected12 = {
        {{SoundStreamHead, 3675, 0, 0}, {SoundStreamBlock, 3456, 0, 3}},
        {{SoundStreamBlock, 3456, 219, 3}},
        {{SoundStreamBlock, 3456, 438, 3}},
        {{SoundStreamBlock, 1152, 657, 1}},  // the last frame: the block holds what is left and the stream ends
        {},
    };
    EXPECT_EQ(at12, expected12);

    // MPEG-2.5 at 11025 Hz and 30 frames a second: 367 samples a frame, fewer than one MP3 frame
    // of 576, so the first block waits for the second frame; the head's LatencySeek is its seek.
    const auto at30 = Stream(Mp3Frames(2, true, 2, 0, 4), 30, 5, 72 * 32000 / 11025);
    // After two SWF frames 734 samples are due, so one block of 576 goes out and 158 are left
    // over. The third frame brings that to 525, still under 576, and writes nothing. The fourth
    // reaches 892 and sends the second block, with seek 525.
    const std::vector<std::vector<BlockInfo>> expected30 = {
        {{SoundStreamHead, 367, 367, 0}}, {{SoundStreamBlock, 576, 367, 1}}, {}, {{SoundStreamBlock, 576, 525, 1}}, {},
    };
    EXPECT_EQ(at30, expected30);
}

TEST(SwfSound, Mp3At48kHzIsCarriedAs44kHzAtItsFramesPace) {
    // Players decode an MP3 at its frames' own rate; SoundRate gives the nearest SWF rate.
    const Bytes frames = Mp3Frames(3, true, 0, 1);
    const Bytes out = Written([&](auto& w) { EXPECT_TRUE(WriteDefineSoundMp3(w, 4, frames)); });
    ASSERT_GT(out.size(), 15u);
    // The body starts at 6 after the long header, so 8 is the format byte and 9 the low end of the
    // sample count.
    EXPECT_EQ(out[8], 0x2E) << "format 2, 44 kHz, 16-bit, mono";
    EXPECT_EQ(out[9] | out[10] << 8, 3 * 1152);

    // A stream at 12 frames a second takes 4000 of its samples a frame, and every MP3 frame once.
    const auto blocks = Stream(Mp3Frames(10, false, 0, 1), 12, 5, 384);
    ASSERT_FALSE(blocks.empty());
    ASSERT_FALSE(blocks[0].empty());
    EXPECT_EQ(blocks[0][0].code, TagCode::SoundStreamHead);
    // 48000 / 12 = 4000. Pacing by the 44100 Hz written in the tag would give 3675 and let the
    // stream fall behind its sound.
    EXPECT_EQ(blocks[0][0].sampleCount, 4000);
    // Ten MP3 frames are 11520 samples, used up within three SWF frames at 4000 each, so five
    // frames are enough to see them all.
    int written = 0;
    for (const auto& frame : blocks)
        for (const BlockInfo& b : frame)
            if (b.code == TagCode::SoundStreamBlock) written += b.frames;
    EXPECT_EQ(written, 10);
}

TEST(SwfSound, StreamBlocksStayInsideTheirSprite) {
    SwfWriter w;
    w.Open(6);
    w.WriteHeader(100, 100, Fixed8::FromWhole(12));
    Mp3SoundStream stream;
    // The stream is opened outside the sprite, yet its head must end up inside, as it is written
    // by the first AdvanceFrame. Six MP3 frames at three a frame fill the sprite's two frames.
    ASSERT_TRUE(stream.Open(w, Mp3Frames(6)));
    w.BeginSpriteTag();
    // The sprite's own id and its frame count, which stand before its tags. The count matches the
    // two ShowFrames written below.
    w.WriteU16(1);
    w.WriteU16(2);
    for (int f = 0; f < 2; ++f) {
        stream.AdvanceFrame(w, 12);
        w.WriteShowFrame();
    }
    // The sprite's tag list needs its own End before the tag is closed; the movie's End is a
    // separate one.
    w.WriteEnd();
    w.EndSpriteTag();
    w.WriteShowFrame();
    const size_t soundBytes = w.Statistics().soundBytes;
    auto bytes = w.FinishToBytes();
    ASSERT_TRUE(bytes);
    test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(test::ReadSwfFile(*bytes, swf, error)) << error;
    // The sprite, the main timeline's ShowFrame and the movie's End. A sound tag that slipped out
    // of the sprite would raise this count.
    ASSERT_EQ(swf.tags.size(), 3u);
    ASSERT_EQ(swf.tags[0].code, TagCode::DefineSprite);
    std::vector<TagCode> codes;
    size_t tagBytes = 0;
    for (const auto& t : swf.tags[0].children) {
        codes.push_back(t.code);
        // Headers count as sound bytes too, 6 for a long one and 2 for a short one, so the sum can
        // equal the writer's own figure.
        if (t.code == TagCode::SoundStreamHead || t.code == TagCode::SoundStreamBlock)
            tagBytes += t.body.size() + (t.longHeader ? 6 : 2);
    }
    using enum TagCode;
    EXPECT_EQ(codes, (std::vector{SoundStreamHead, SoundStreamBlock, ShowFrame, SoundStreamBlock, ShowFrame, End}));
    EXPECT_EQ(soundBytes, tagBytes);
}

}  // namespace
}  // namespace glim::swf
