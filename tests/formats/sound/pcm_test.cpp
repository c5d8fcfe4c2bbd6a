// Sample conversions: more channels mixed down to two, and rates changed with the pitch, length
// and level kept and tones above the new Nyquist frequency removed.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "formats/sound/pcm.h"

namespace glim::sound {
namespace {

std::vector<int16_t> Tone(double frequency, double rate, size_t frames, int channels, double amplitude = 16000) {
    std::vector<int16_t> out;
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            out.push_back(static_cast<int16_t>(
                std::lround(amplitude * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / rate))));
    return out;
}

// Root mean square of one channel, leaving out `margin` frames at each end.
double Rms(const std::vector<int16_t>& s, int channels, int channel, size_t margin) {
    const size_t frames = s.size() / static_cast<size_t>(channels);
    double sum = 0;
    size_t n = 0;
    for (size_t i = margin; i + margin < frames; ++i, ++n)
        sum += std::pow(s[i * static_cast<size_t>(channels) + static_cast<size_t>(channel)], 2);
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0;
}

// Upward zero crossings per second of one channel.
double Frequency(const std::vector<int16_t>& s, int channels, double rate) {
    const size_t frames = s.size() / static_cast<size_t>(channels);
    int crossings = 0;
    for (size_t i = 1; i < frames; ++i)
        if (s[(i - 1) * static_cast<size_t>(channels)] < 0 && s[i * static_cast<size_t>(channels)] >= 0) ++crossings;
    return crossings * rate / static_cast<double>(frames);
}

TEST(Pcm, MoreChannelsMixDownToTwo) {
    // Left, right, centre, low frequencies, left and right surround.
    const std::vector<int16_t> six = {1000, -1000, 400, 400, 400, 400, 32767, 32767, 32767, 32767, 32767, 32767};
    const std::vector<int16_t> two = DownmixToStereo(six, 6);
    // Each side: its own channel plus half of the four shared ones, over 3.
    EXPECT_EQ(two, (std::vector<int16_t>{600, -67, 32767, 32767}));
    // Three channels: the third goes half into each side.
    EXPECT_EQ(DownmixToStereo(std::vector<int16_t>{300, 0, 600}, 3), (std::vector<int16_t>{400, 200}));
    // One or two channels pass unchanged.
    EXPECT_EQ(DownmixToStereo(std::vector<int16_t>{1, 2, 3}, 1), (std::vector<int16_t>{1, 2, 3}));
}

TEST(Pcm, ResamplingKeepsPitchLengthAndLevel) {
    struct Case {
        const char* name;
        double from, to, tone;
        int channels;
    };
    const Case cases[] = {
        {"48000 to 44100 stereo", 48000, 44100, 1000, 2},
        {"8000 to 5512.5 mono", 8000, 5512.5, 500, 1},
        {"16000 to 22050 mono", 16000, 22050, 1200, 1},
    };
    for (const Case& c : cases) {
        const size_t frames = static_cast<size_t>(c.from / 2);  // half a second
        const auto in = Tone(c.tone, c.from, frames, c.channels);
        const auto out = Resample(in, c.channels, c.from, c.to);
        EXPECT_EQ(out.size() / c.channels, static_cast<size_t>(std::llround(frames * c.to / c.from))) << c.name;
        EXPECT_NEAR(Frequency(out, c.channels, c.to), c.tone, c.tone * 0.01) << c.name;
        const double inLevel = Rms(in, c.channels, 0, 64), outLevel = Rms(out, c.channels, 0, 64);
        EXPECT_NEAR(outLevel / inLevel, 1.0, 0.02) << c.name;
        if (c.channels == 2) {
            EXPECT_NEAR(Rms(out, 2, 1, 64) / inLevel, 1.0, 0.02) << c.name;
        }
    }
}

TEST(Pcm, LoweringTheRateRemovesTonesItCannotCarry) {
    // 4 kHz lies above the Nyquist frequency of 5512.5 Hz: it must not fold back as a 1.5 kHz tone.
    const auto in = Tone(4000, 48000, 24000, 1);
    const auto out = Resample(in, 1, 48000, 5512.5);
    EXPECT_LT(Rms(out, 1, 0, 64), Rms(in, 1, 0, 64) * 0.05);
}

}  // namespace
}  // namespace glim::sound
