#pragma once
// WAV files read by our own RIFF code: the "fmt " and "data" chunks of a RIFF form of type "WAVE",
// the duration a sound lasts, and its samples as 16-bit values. Nothing here needs an audio device.
// Every chunk size read from a file is checked against the bytes the file really holds.

#include <cstdint>
#include <string>

#include "formats/sound/pcm.h"

namespace glim::sound {

// The fields of the "fmt " chunk that sounds use. For a WAVE_FORMAT_EXTENSIBLE file the format tag
// is the one its sub-format names (1 for PCM), so such files read as the plain ones.
struct WavFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t sampleRate = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
};

// Where a WAV file keeps its samples.
struct WavLayout {
    WavFormat format;
    uint64_t dataOffset = 0;     // file offset of the first sample
    uint32_t dataSize = 0;       // size the data chunk declares
    uint64_t dataAvailable = 0;  // bytes of it that the file really holds
    // Whole sample frames of the declared data (0 while the block alignment is 0).
    uint64_t SampleFrames() const { return format.blockAlign ? dataSize / format.blockAlign : 0; }
};

// What went wrong with a WAV file, in the order the reading meets it.
enum class WavError {
    None,
    CannotOpen,        // the file cannot be opened
    NoRiff,            // no RIFF form of type WAVE
    NoFormatChunk,     // no "fmt " chunk in it
    FormatChunkShort,  // the chunk holds fewer bytes than its fields or its size
    NotPcm,            // the format tag is not 1
    NoDataChunk,       // no "data" chunk
    DataSizeZero,      // the data chunk is empty
    NoRate,            // sample rate or block alignment 0: nothing can be measured
    BadSampleLayout,   // channels and sample sizes that do not fit the block alignment
    OutOfMemory,       // the samples do not fit in memory
    DataShort,         // the file ends before the data chunk does
};

// Shown for a sound whose format gives no sample rate or no block size.
inline constexpr const char* kWavNoRateMessage =
    "The sound file's format gives a sample rate or block alignment of 0, so its length cannot be measured.";
// Shown for a sound whose channel count and sample size do not fit its block alignment.
inline constexpr const char* kWavBadLayoutMessage =
    "The sound file's samples cannot be read: its channel count and sample size do not fit its block alignment.";

// "Not a PCM file. Format is ADPCM." for the format tags the platform names, "Not a PCM file. Wave
// format unknown." for the others.
std::string WavFormatTagMessage(uint16_t formatTag);

// The message of a failure to find or read the file's chunks, the same whether the sound is
// measured or exported; nullptr for the failures whose message depends on what was being done.
const char* WavChunkMessage(WavError error);

// The message for a WAV failure when a sound is measured (loading a sound clip).
std::string WavMeasureMessage(WavError error, uint16_t formatTag);

// Reads the chunks of a WAV file, not its samples. The format must be PCM with a sample rate and a
// block alignment; the data chunk must not be empty. False with the error (and, for NotPcm, the
// format tag in layout.format) otherwise.
bool ReadWavLayout(const std::string& path, WavLayout& layout, WavError& error);

// What measuring a sound gives.
struct SoundMeasure {
    int sampleRate = 0;
    double duration = 0;  // seconds
};

// Sample rate and duration (whole sample frames / rate) of a WAV file; false with the message.
bool MeasureWav(const std::string& path, SoundMeasure& measure, std::string& message);

// The samples of a PCM WAV file as 16-bit values, interleaved by channel, at the file's rate and
// channel count: 8-bit samples are centred and scaled, wider ones keep their upper 16 bits. False
// with the error when the file cannot be read whole.
bool ReadWavSamples(const std::string& path, const WavLayout& layout, PcmSound& sound, WavError& error);

}  // namespace glim::sound
