// Sounds in movies we write, decoded by an outside player library: ffmpeg (Debian package ffmpeg)
// reads an ADPCM event sound and an MP3 stream out of the SWF file, and what it decodes lasts as
// long as the sound we put in.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "formats/sound/mp3.h"
#include "formats/sound/sound_files.h"
#include "formats/sound/wav.h"
#include "formats/swf/sound.h"
#include "formats/swf/sound_stream.h"
#include "formats/swf/swf_writer.h"

namespace glim::swf {
namespace {

using sound::test::RunTool;
using sound::test::TempFile;
using sound::test::TestData;

// Writes the movie that `body` fills (frame rate 12) and returns its path.
std::string WriteMovie(const std::string& name, const std::function<void(SwfWriter&)>& body) {
    SwfWriter w;
    w.SetCompress(false);
    w.Open(6);
    w.WriteHeader(100, 100, Fixed8::FromWhole(12));
    body(w);
    const std::string path = TempFile(name).string();
    EXPECT_TRUE(w.Finish(path)) << w.FailureMessage();
    return path;
}

struct Decoded {
    sound::SoundMeasure measure;
    sound::PcmSound pcm;
};

// The first sound of the movie decoded by ffmpeg, measured and read by our own WAV reader.
Decoded Decode(const std::string& movie) {
    const std::string wav = movie + ".decoded.wav";
    EXPECT_EQ(RunTool({"ffmpeg", "-v", "error", "-y", "-i", movie, "-map", "0:a:0", "-c:a", "pcm_s16le", wav}), 0)
        << "ffmpeg (Debian package ffmpeg) could not decode " << movie;
    Decoded d;
    std::string message;
    EXPECT_TRUE(sound::MeasureWav(wav, d.measure, message)) << message;
    sound::WavLayout layout;
    sound::WavError error;
    EXPECT_TRUE(sound::ReadWavLayout(wav, layout, error) && sound::ReadWavSamples(wav, layout, d.pcm, error));
    return d;
}

// Upward zero crossings a second of the first channel, and its root mean square.
double Frequency(const sound::PcmSound& s) {
    int crossings = 0;
    for (size_t i = 1; i < s.Frames(); ++i)
        crossings += s.samples[(i - 1) * s.channels] < 0 && s.samples[i * s.channels] >= 0;
    return s.Frames() ? crossings * static_cast<double>(s.sampleRate) / static_cast<double>(s.Frames()) : 0;
}
double Level(const sound::PcmSound& s) {
    double sum = 0;
    for (size_t i = 0; i < s.Frames(); ++i) sum += std::pow(s.samples[i * s.channels], 2);
    return s.Frames() ? std::sqrt(sum / static_cast<double>(s.Frames())) : 0;
}

TEST(SwfSoundDecode, AdpcmEventSoundsDecodeToTheirLength) {
    struct Case {
        const char* name;
        std::vector<std::string> soxFormat;
        int bits;
        int rate;  // the SWF rate the sound is carried at
    };
    const Case cases[] = {
        {"22050 Hz mono, 4-bit codes", {"-r", "22050", "-c", "1", "-b", "16"}, 4, 22050},
        {"48000 Hz 24-bit stereo, 3-bit codes", {"-r", "48000", "-c", "2", "-b", "24"}, 3, 44100},
        {"11025 Hz 8-bit, 5-bit codes", {"-r", "11025", "-c", "1", "-b", "8"}, 5, 11025},
    };
    for (const Case& c : cases) {
        const std::string wav = TempFile("decode_in.wav").string();
        std::vector<std::string> sox{"sox", "-n"};
        sox.insert(sox.end(), c.soxFormat.begin(), c.soxFormat.end());
        sox.insert(sox.end(), {wav, "synth", "1.0", "sine", "440"});
        ASSERT_EQ(RunTool(sox), 0) << "sox (Debian package sox) is needed";
        const std::string movie = WriteMovie("adpcm.swf", [&](SwfWriter& w) {
            EXPECT_TRUE(WriteDefineSoundFromWav(w, wav, 1, SoundCoding{c.bits, false}));
            WriteStartSound(w, 1, 0);
            w.WriteShowFrame();
        });
        const Decoded d = Decode(movie);
        EXPECT_EQ(d.measure.sampleRate, c.rate) << c.name;
        EXPECT_NEAR(d.measure.duration, 1.0, 0.01) << c.name;
        // The tone comes back at its pitch and level: the codes decode to the sound put in.
        sound::WavLayout layout;
        sound::WavError error;
        sound::PcmSound in;
        ASSERT_TRUE(sound::ReadWavLayout(wav, layout, error) && sound::ReadWavSamples(wav, layout, in, error));
        EXPECT_NEAR(Frequency(d.pcm), 440, 5) << c.name;
        EXPECT_NEAR(Level(d.pcm) / Level(in), 1.0, 0.05) << c.name;
    }
}

TEST(SwfSoundDecode, StreamedMp3DecodesToItsLength) {
    // 11 frames of 1152 samples at 44100 Hz (the Info frame of the file is not sound).
    const double length = 11 * 1152 / 44100.0;
    const std::string movie = WriteMovie("stream.swf", [&](SwfWriter& w) {
        Mp3SoundStream stream;
        ASSERT_TRUE(stream.OpenFile(w, TestData("tone_128k.mp3").string()));
        for (int frame = 0; frame < 8; ++frame) {
            stream.AdvanceFrame(w, 12);
            w.WriteShowFrame();
        }
        EXPECT_FALSE(stream.Active());
    });
    const sound::SoundMeasure m = Decode(movie).measure;
    EXPECT_EQ(m.sampleRate, 44100);
    EXPECT_NEAR(m.duration, length, 1152 / 44100.0);

    // The same frames as an event sound.
    const std::string event = WriteMovie("mp3_event.swf", [&](SwfWriter& w) {
        EXPECT_TRUE(WriteDefineSoundMp3File(w, TestData("tone_128k.mp3").string(), 1));
        WriteStartSound(w, 1, 0);
        w.WriteShowFrame();
    });
    const sound::SoundMeasure e = Decode(event).measure;
    EXPECT_EQ(e.sampleRate, 44100);
    EXPECT_NEAR(e.duration, length, 1152 / 44100.0);
}

}  // namespace
}  // namespace glim::swf
