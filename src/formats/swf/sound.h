#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "formats/sound/pcm.h"
#include "formats/swf/swf_writer.h"

// Event sounds of a SWF file: DefineSound from WAV samples (ADPCM or uncompressed) and from MP3
// frames, StartSound with its SOUNDINFO record, and DefineButtonSound.
namespace glim::swf {

// The rates a SWF sound can carry, by the SoundRate field, as the nearest-rate rule compares them
// (index 0 plays at 5512.5 Hz).
inline constexpr int kSwfSoundRates[4] = {5500, 11025, 22050, 44100};
// The rate a player plays a SoundRate index at.
double SwfSoundRateHz(int index);
// The index whose rate is nearest to rate, the lower index on a tie; -1 when every rate is farther
// than 99,998 Hz away (a 2-bit field then holds 3).
int NearestSoundRateIndex(int rate);
// True when a sound at this rate plays at its own speed under the index nearest to it.
bool IsSwfSoundRate(int rate);
// The rates an MP3's frames may have in a SWF movie: the SWF rates, and 48000 Hz, which players
// decode at the frames' own rate whatever SoundRate says (it says 44 kHz then).
bool IsPlayableMp3Rate(int rate);

// How a WAV sound's samples are coded: SWF ADPCM with 2 to 5 bits a sample (the document's WAV
// compression), or uncompressed 16-bit little-endian samples.
struct SoundCoding {
    int adpcmBits = 4;
    bool uncompressed = false;
};

// Samples that a SWF sound can carry: one or two channels at one of the four SWF rates.
struct SwfPcmSound {
    int rateIndex = 0;
    int channels = 1;
    std::vector<int16_t> samples;  // interleaved by channel
    size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// The sound in a form SWF carries: more than two channels mixed down to two, a rate that no SWF
// index plays resampled to the nearest SWF rate (so it keeps its pitch and length).
SwfPcmSound PrepareSoundForSwf(const sound::PcmSound& in);

// ADPCMSOUNDDATA: the code size, then packets of 4096 sample frames, each opening per channel with
// the sample as 16 bits and a 6-bit step index, followed by one code per channel and frame.
void EncodeAdpcm(SwfWriterBase& w, int bits, int channels, size_t frames, std::span<const int16_t> samples);

// DefineSound (14) of prepared samples.
void WriteDefineSoundPcm(SwfWriterBase& w, uint16_t id, const SwfPcmSound& sound, SoundCoding coding);
// DefineSound (14) from a WAV file: read, converted for SWF and coded. A file that cannot be used
// fails the writer with its message; false then.
bool WriteDefineSoundFromWav(SwfWriterBase& w, const std::string& path, uint16_t id, SoundCoding coding);

// The message for an MP3 whose frames play at a rate SWF cannot carry (32000, 24000, 16000, 12000
// or 8000 Hz): players would play it at the wrong speed.
std::string Mp3RateMessage(int sampleRate);

// DefineSound (14) with SoundFormat 2 (MP3): the file's frames unchanged, SoundSampleCount the
// samples they hold, SeekSamples 0. An MP3 without frames or at a rate SWF cannot carry fails the
// writer with a message; false then.
bool WriteDefineSoundMp3(SwfWriterBase& w, uint16_t id, std::span<const uint8_t> mp3);
bool WriteDefineSoundMp3File(SwfWriterBase& w, const std::string& path, uint16_t id);

// SOUNDINFO: no envelope, in or out point; a loop count when loops > 0.
void WriteSoundInfo(SwfWriterBase& w, int loops);
// StartSound (15).
void WriteStartSound(SwfWriterBase& w, uint16_t soundId, int loops);

struct ButtonSound {
    uint16_t soundId = 0;  // 0: no sound for that transition
    int loops = 0;
};
// DefineButtonSound (17): the up sound on leaving the button (over to idle), the over sound on
// entering it, the down sound on pressing it; nothing on release.
void WriteDefineButtonSound(SwfWriterBase& w, uint16_t buttonId, ButtonSound up, ButtonSound over, ButtonSound down);

}  // namespace glim::swf
