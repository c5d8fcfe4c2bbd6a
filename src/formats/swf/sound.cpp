/*
 * Turns PCM samples and MP3 frames into SWF sound tags, and writes the records that start those
 * sounds from a timeline or a button. WAV samples pass through PrepareSoundForSwf, which settles
 * channels and rate, and are then written plain or through the ADPCM encoder; MP3 frames are
 * copied as they are. Input is checked before a tag is begun, so a refused sound leaves no tag
 * open. Output, failure and byte statistics live in the writer; nothing is kept here between
 * calls.
 */
#include "formats/swf/sound.h"

#include <algorithm>
#include <cstdlib>

#include "formats/sound/mp3.h"
#include "formats/sound/wav.h"
#include "formats/swf/bit_writer.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

constexpr int kSoundFormatUncompressedLe = 3;
constexpr int kSoundFormatAdpcm = 1;
constexpr int kSoundFormatMp3 = 2;
constexpr size_t kAdpcmPacketFrames = 4096;

// The ADPCM step sizes and, per code size, how a code's magnitude moves the step index.
constexpr int kStepSizes[89] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by the code without its sign bit, hence 1 << (bits - 1) entries. Small magnitudes lower
// the step index and large ones raise it, so the step follows the signal.
constexpr int kIndexAdjust2[2] = {-1, 2};
constexpr int kIndexAdjust3[4] = {-1, -1, 2, 4};
constexpr int kIndexAdjust4[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr int kIndexAdjust5[16] = {-1, -1, -1, -1, -1, -1, -1, -1, 1, 2, 4, 6, 8, 10, 13, 16};

const int* IndexAdjust(int bits) {
    switch (bits) {
        case 2:
            return kIndexAdjust2;
        case 3:
            return kIndexAdjust3;
        case 4:
            return kIndexAdjust4;
        default:
            return kIndexAdjust5;
    }
}

// The SWF sound header of DefineSound after the id: format, rate, 16-bit samples, channels, count.
void WriteSoundHeader(SwfWriterBase& w, int format, int rateIndex, bool stereo, uint32_t sampleCount) {
    // These four fields fill exactly one byte, so the count starts on a byte boundary. ADPCM at
    // index 3 in stereo gives 0001 11 1 1, or 0x1F.
    w.WriteBits(format, 4);
    w.WriteBits(rateIndex, 2);
    w.WriteBits(1, 1);
    w.WriteBits(stereo ? 1 : 0, 1);
    w.WriteU32(sampleCount);
}

// The messages of a WAV file that cannot be exported.
std::string WavExportMessage(sound::WavError error) {
    using sound::WavError;
    if (const char* message = sound::WavChunkMessage(error)) return message;
    switch (error) {
        case WavError::NotPcm:
            return "Not a PCM file";
        case WavError::DataSizeZero:
            return "Size of data subchunk zero";
        case WavError::OutOfMemory:
            return "lpData Null";
        case WavError::DataShort:
            return "Problem reading data subchunk";
        default:
            return {};
    }
}

}  // namespace

double SwfSoundRateHz(int index) {
    static constexpr double kRates[4] = {5512.5, 11025, 22050, 44100};
    return kRates[std::clamp(index, 0, 3)];
}

int NearestSoundRateIndex(int rate) {
    int best = -1;
    // This start value and the strict comparison make a very distant rate return -1. For 8000 the
    // differences are 2500, 3025, 14050 and 36100, so index 0 wins.
    long long bestDiff = 99999;
    for (int i = 0; i < 4; ++i) {
        const long long diff = std::llabs(static_cast<long long>(rate) - kSwfSoundRates[i]);
        if (diff < bestDiff) {
            bestDiff = diff;
            best = i;
        }
    }
    return best;
}

bool IsSwfSoundRate(int rate) {
    // Index 0 plays at 5512.5 Hz, which an int cannot hold, so both neighbours count. The 5500 of
    // kSwfSoundRates does not.
    return rate == 5512 || rate == 5513 || rate == 11025 || rate == 22050 || rate == 44100;
}

bool IsPlayableMp3Rate(int rate) { return IsSwfSoundRate(rate) || rate == 48000; }

SwfPcmSound PrepareSoundForSwf(const sound::PcmSound& in) {
    SwfPcmSound out;
    out.channels = std::clamp(in.channels, 1, 2);
    std::vector<int16_t> samples = in.channels > 2 ? sound::DownmixToStereo(in.samples, in.channels) : in.samples;
    int index = NearestSoundRateIndex(in.sampleRate);
    if (index < 0) index = 3;  // far above every SWF rate: the highest
    out.rateIndex = index;
    // A WAV at 48000 Hz is resampled to 44100, unlike MP3 frames at that rate. For index 0 the
    // target is the exact 5512.5.
    if (!IsSwfSoundRate(in.sampleRate))
        samples = sound::Resample(samples, out.channels, in.sampleRate, SwfSoundRateHz(index));
    out.samples = std::move(samples);
    return out;
}

namespace {

// The ADPCM fields of a sound, each handed to `put` as (value, bit count) with the value in the
// low bits; the code size a constant, so that the code search unrolls.
template <int bits, class Put>
void EncodeAdpcmFields(Put&& put, int channels, size_t frames, std::span<const int16_t> samples) {
    const int* adjust = IndexAdjust(bits);
    const int signBit = 1 << (bits - 1);
    // Tracks per channel what a decoder holds after each code. There is room for two channels, so
    // the caller must limit the count.
    struct State {
        int predictor = 0;
        int index = 0;
        int step = 0;
    } state[2];
    put(static_cast<uint32_t>(bits - 2), 2);
    const size_t values = frames * static_cast<size_t>(channels);
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) {
            const size_t at = f * static_cast<size_t>(channels) + static_cast<size_t>(c);
            const int s = samples[at];
            State& st = state[c];
            // Also true for frame 0, so the state is set before the first code uses it.
            if (f % kAdpcmPacketFrames == 0) {
                // A packet opens with the sample itself and the step that fits the next change.
                put(static_cast<uint32_t>(s) & 0xFFFF, 16);
                st.predictor = s;
                const int next = at + 1 < values ? samples[at + 1] : s;
                const int change = std::abs(next - s);
                // Takes the first step not below the change: 100 gives index 28, step 107. The
                // search stops at 88 because a change can exceed the last step; the 6-bit field
                // then limits the index to 63, a step of 3024.
                int index = 0;
                while (index < 88 && kStepSizes[index] < change) ++index;
                st.index = std::min(index, 63);
                st.step = kStepSizes[st.index];
                put(static_cast<uint32_t>(st.index), 6);
                continue;
            }
            // Measured from the predictor, not from the previous sample, so later codes correct
            // coding errors instead of letting them add up.
            int d = s - st.predictor;
            int sign = 0;
            if (d < 0) {
                sign = signBit;
                d = -d;
            }
            int code = 0;
            // The magnitude bits stand for step, step/2 and so on; diff sums them with a decoder's
            // shifts, plus half the smallest part. With 4 bits, step 16 and d 20, diff starts at
            // 2; 20 >= 16 gives code 4 and diff 18; the remaining 4 fails against 8 but passes
            // against 4, so code is 5 and diff 22.
            int diff = st.step >> (bits - 1);
            int test = st.step;
            for (int k = bits - 2; k >= 0; --k) {
                if (d >= test) {
                    code |= 1 << k;
                    diff += test;
                    if (k > 0) d -= test;
                }
                test >>= 1;
            }
            st.predictor = std::clamp(sign ? st.predictor - diff : st.predictor + diff, -32768, 32767);
            // The sign plays no part here. Code 5 of 4 bits adds 4, so index 8 (step 16) becomes
            // 12 (step 23).
            st.index = std::clamp(st.index + adjust[code], 0, 88);
            st.step = kStepSizes[st.index];
            put(static_cast<uint32_t>(code | sign), bits);
        }
    }
}

}  // namespace

void EncodeAdpcm(SwfWriterBase& w, int bits, int channels, size_t frames, std::span<const int16_t> samples) {
    // Clamped before use: bits sets shift counts, and channels is a divisor and the bound on the
    // two states. The frame limit keeps reads inside samples and drops an incomplete last frame.
    bits = std::clamp(bits, 2, 5);
    channels = std::clamp(channels, 1, 2);
    frames = std::min(frames, samples.size() / static_cast<size_t>(channels));
    BitWriter* out = w.DirectBits();
    auto encode = [&](auto&& put) {
        switch (bits) {
            case 2:
                return EncodeAdpcmFields<2>(put, channels, frames, samples);
            case 3:
                return EncodeAdpcmFields<3>(put, channels, frames, samples);
            case 4:
                return EncodeAdpcmFields<4>(put, channels, frames, samples);
            default:
                return EncodeAdpcmFields<5>(put, channels, frames, samples);
        }
    };
    // The direct path needs a bit buffer that stands at a byte boundary; otherwise the same fields
    // go through WriteBits.
    if (!out || out->BitPosition() != 0) {
        encode([&w](uint32_t field, int n) { w.WriteBits(field, n); });
        return;
    }
    // A sound is millions of fields: they go straight into the buffer, the bits kept in locals.
    BufferBits buffer(*out);
    BufferBits::Regs regs = buffer.Save();
    encode([&regs, out ](uint32_t field, int n)
               __attribute__((always_inline)) { BufferBits::Put(regs, *out, field, n); });
    // The locals may still hold bits the buffer lacks, so they go back before Finish.
    buffer.Restore(regs);
    buffer.Finish();
}

void WriteDefineSoundPcm(SwfWriterBase& w, uint16_t id, const SwfPcmSound& sound, SoundCoding coding) {
    const size_t frames = sound.Frames();
    if (frames > UINT32_MAX) {
        w.Fail("The sound is too long for a SWF file.");
        return;
    }
    // Taken before BeginTag and compared after EndTag, so the statistic includes the tag header,
    // even one that EndTag lengthens.
    const size_t start = w.Position();
    w.BeginTag(TagCode::DefineSound);
    w.WriteU16(id);
    WriteSoundHeader(w, coding.uncompressed ? kSoundFormatUncompressedLe : kSoundFormatAdpcm, sound.rateIndex,
                     sound.channels == 2, static_cast<uint32_t>(frames));
    if (coding.uncompressed) {
        for (size_t i = 0; i < frames * static_cast<size_t>(sound.channels); ++i)
            w.WriteU16(static_cast<uint16_t>(sound.samples[i]));
    } else {
        EncodeAdpcm(w, coding.adpcmBits, sound.channels, frames, sound.samples);
    }
    w.EndTag();
    w.Statistics().soundBytes += w.Position() - start;
}

bool WriteDefineSoundFromWav(SwfWriterBase& w, const std::string& path, uint16_t id, SoundCoding coding) {
    sound::WavLayout layout;
    sound::WavError error;
    sound::PcmSound pcm;
    // The order matters: the samples are read by the layout the first call fills, and error comes
    // from whichever call failed.
    if (!sound::ReadWavLayout(path, layout, error) || !sound::ReadWavSamples(path, layout, pcm, error)) {
        w.Fail(WavExportMessage(error));
        return false;
    }
    WriteDefineSoundPcm(w, id, PrepareSoundForSwf(pcm), coding);
    return !w.Failed();
}

std::string Mp3RateMessage(int sampleRate) {
    return "The MP3 sound plays at " + std::to_string(sampleRate) +
           " Hz, a rate SWF movies cannot play at its own speed. Save it at 48000, 44100, 22050 or 11025 Hz.";
}

bool WriteDefineSoundMp3(SwfWriterBase& w, uint16_t id, std::span<const uint8_t> mp3) {
    auto summary = sound::SummarizeMp3(mp3);
    if (!summary) {
        w.Fail(sound::kMp3NoFramesMessage);
        return false;
    }
    // Judged by the first frame alone. 48000 passes and is written as index 3, the nearest.
    if (!IsPlayableMp3Rate(summary->first.sampleRate)) {
        w.Fail(Mp3RateMessage(summary->first.sampleRate));
        return false;
    }
    if (summary->samples > UINT32_MAX) {
        w.Fail("The sound is too long for a SWF file.");
        return false;
    }
    const size_t start = w.Position();
    w.BeginTag(TagCode::DefineSound);
    w.WriteU16(id);
    WriteSoundHeader(w, kSoundFormatMp3, NearestSoundRateIndex(summary->first.sampleRate), summary->first.stereo,
                     static_cast<uint32_t>(summary->samples));
    w.WriteS16(0);  // SeekSamples
    // A new scan from the start of the data; just the byte ranges it reports as frames are copied.
    sound::Mp3FrameScanner frames(mp3);
    while (auto frame = frames.Next()) w.WriteBytes(mp3.subspan(frame->offset, frame->length));
    w.EndTag();
    w.Statistics().soundBytes += w.Position() - start;
    return !w.Failed();
}

bool WriteDefineSoundMp3File(SwfWriterBase& w, const std::string& path, uint16_t id) {
    std::string bytes, message;
    if (!sound::ReadSoundFile(path, bytes, message)) {
        w.Fail(message);
        return false;
    }
    return WriteDefineSoundMp3(w, id, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

void WriteSoundInfo(SwfWriterBase& w, int loops) {
    // Reserved, SyncStop, SyncNoMultiple, HasEnvelope, HasLoops, HasOutPoint, HasInPoint.
    const bool hasLoops = loops > 0;
    // The flag tells a player whether a count follows, so both depend on hasLoops. A negative
    // count acts like 0, and 70000 is written as 65535.
    w.WriteU8(hasLoops ? 0x04 : 0x00);
    if (hasLoops) w.WriteU16(static_cast<uint32_t>(std::min(loops, 0xFFFF)));
}

void WriteStartSound(SwfWriterBase& w, uint16_t soundId, int loops) {
    w.BeginTag(TagCode::StartSound);
    w.WriteU16(soundId);
    WriteSoundInfo(w, loops);
    w.EndTag();
}

void WriteDefineButtonSound(SwfWriterBase& w, uint16_t buttonId, ButtonSound up, ButtonSound over, ButtonSound down) {
    w.BeginTag(TagCode::DefineButtonSound);
    w.WriteU16(buttonId);
    // The position in the tag tells the transition, so an absent sound still writes its id of 0,
    // without a SOUNDINFO. With just an over sound that does not loop, the body is 2 + 2 + 3 + 2 +
    // 2 = 11 bytes.
    for (const ButtonSound& s : {up, over, down}) {
        w.WriteU16(s.soundId);
        if (s.soundId != 0) WriteSoundInfo(w, s.loops);
    }
    w.WriteU16(0);  // nothing on release
    w.EndTag();
}

}  // namespace glim::swf
