#pragma once
// Sound samples in memory: 16-bit values interleaved by channel, and the conversions a sound needs
// before a format with fewer channels or fixed rates can carry it.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace glim::sound {

struct PcmSound {
    int sampleRate = 0;  // samples per second of each channel
    int channels = 0;
    std::vector<int16_t> samples;  // frame after frame, channel 0 first in each
    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// More than two channels mixed down to two: channel 0 is the left, channel 1 the right, and every
// further channel goes half into each side; the sum is scaled so that it cannot clip.
std::vector<int16_t> DownmixToStereo(std::span<const int16_t> samples, int channels);

// The samples at another rate, through a windowed-sinc filter whose cut-off lies below the lower
// of the two Nyquist frequencies (so lowering the rate does not fold high tones back as noise).
// The result holds round(frames x toRate / fromRate) frames.
std::vector<int16_t> Resample(std::span<const int16_t> samples, int channels, double fromRate, double toRate);

}  // namespace glim::sound
