#include "formats/sound/pcm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace glim::sound {

namespace {

int16_t Clamp16(double v) { return static_cast<int16_t>(std::clamp(std::lround(v), -32768l, 32767l)); }

}  // namespace

std::vector<int16_t> DownmixToStereo(std::span<const int16_t> samples, int channels) {
    if (channels <= 2) return std::vector<int16_t>(samples.begin(), samples.end());
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    // Each side: its own channel at 1, the others at 1/2 each.
    const double scale = 1.0 / (1.0 + 0.5 * (channels - 2));
    std::vector<int16_t> out(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const int16_t* in = samples.data() + f * static_cast<size_t>(channels);
        double shared = 0;
        for (int c = 2; c < channels; ++c) shared += in[c];
        out[f * 2] = Clamp16((in[0] + 0.5 * shared) * scale);
        out[f * 2 + 1] = Clamp16((in[1] + 0.5 * shared) * scale);
    }
    return out;
}

std::vector<int16_t> Resample(std::span<const int16_t> samples, int channels, double fromRate, double toRate) {
    if (channels <= 0 || fromRate <= 0 || toRate <= 0) return {};
    const size_t inFrames = samples.size() / static_cast<size_t>(channels);
    const double ratio = toRate / fromRate;
    const size_t outFrames = static_cast<size_t>(std::llround(static_cast<double>(inFrames) * ratio));
    std::vector<int16_t> out(outFrames * static_cast<size_t>(channels));
    if (inFrames == 0) return out;
    // The cut-off, as a fraction of the input's Nyquist frequency, keeps a little room for the
    // filter's transition band; lowering the rate widens the filter by the same factor.
    const double cutoff = std::min(1.0, ratio) * 0.94;
    const int halfWidth = static_cast<int>(std::ceil(16.0 / std::min(1.0, ratio)));
    const double pi = std::numbers::pi;
    std::vector<double> weights(static_cast<size_t>(2 * halfWidth));
    for (size_t n = 0; n < outFrames; ++n) {
        const double t = static_cast<double>(n) / ratio;  // position in input frames
        const long long first = static_cast<long long>(std::floor(t)) - halfWidth + 1;
        double total = 0;
        for (int k = 0; k < 2 * halfWidth; ++k) {
            const double x = t - static_cast<double>(first + k);
            const double sinc = x == 0 ? 1.0 : std::sin(pi * cutoff * x) / (pi * cutoff * x);
            // Blackman window over the filter's span.
            const double u = (x / halfWidth + 1.0) * 0.5;
            const double window =
                u <= 0 || u >= 1 ? 0.0 : 0.42 - 0.5 * std::cos(2 * pi * u) + 0.08 * std::cos(4 * pi * u);
            weights[static_cast<size_t>(k)] = sinc * window;
            total += sinc * window;
        }
        for (int c = 0; c < channels; ++c) {
            double acc = 0;
            for (int k = 0; k < 2 * halfWidth; ++k) {
                // Beyond the ends the first and last samples stand in, so the edges keep their level.
                const long long i = std::clamp<long long>(first + k, 0, static_cast<long long>(inFrames) - 1);
                acc += weights[static_cast<size_t>(k)] * samples[static_cast<size_t>(i) * channels + c];
            }
            out[n * static_cast<size_t>(channels) + c] = Clamp16(total != 0 ? acc / total : acc);
        }
    }
    return out;
}

}  // namespace glim::sound
