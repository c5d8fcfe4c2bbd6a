#pragma once
// MP3 files read by our own code: MPEG audio Layer III frame headers (ISO/IEC 11172-3 and
// 13818-3, with MPEG-2.5), the frames of a file found one after another, and the rate and
// duration they make. ID3 tags and the encoder's information frame are not sound and are skipped.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "formats/sound/wav.h"

namespace glim::sound {

struct Mp3Header {
    int version = 0;     // 0 MPEG-1, 1 MPEG-2, 2 MPEG-2.5
    int layer = 2;       // 0 Layer I, 1 Layer II, 2 Layer III
    int sampleRate = 0;  // Hz
    int bitRate = 0;     // bits per second
    bool stereo = false;
    bool padding = false;

    // 1152 samples per channel in an MPEG-1 frame, 576 in the others.
    int SamplesPerFrame() const { return version == 0 ? 1152 : 576; }
    // The frame's bytes, its header included.
    int FrameLength() const { return (version == 0 ? 144 : 72) * bitRate / sampleRate + (padding ? 1 : 0); }
};

// The Layer III frame header in h[0..3]; nullopt when the bytes are not one (no sync, a reserved
// version, another layer, a free or forbidden bit rate, the reserved sample rate).
std::optional<Mp3Header> ParseMp3Header(const uint8_t* h);

struct Mp3Frame {
    size_t offset = 0;  // of its first header byte in the file
    size_t length = 0;
    Mp3Header header;
};

// The frames of an MP3 file held in memory, in order. A frame found after bytes that are not a
// frame (junk, a tag block) counts only when the next frame follows it or the file ends with it,
// so that a chance sync pattern inside other data is not taken for sound; frames continue only at
// the first frame's version and sample rate. A last frame cut short by the end of the file is
// dropped.
class Mp3FrameScanner {
public:
    explicit Mp3FrameScanner(std::span<const uint8_t> file);
    std::optional<Mp3Frame> Next();
    // The frame that Next would return, without moving on.
    std::optional<Mp3Frame> Peek();

private:
    std::optional<Mp3Frame> Find(size_t& pos);
    bool Fits(const Mp3Header& h) const;

    std::span<const uint8_t> m_File;
    size_t m_nEnd = 0;
    size_t m_nPos = 0;
    std::optional<Mp3Header> m_First;  // the first frame's header, once found
    size_t m_nExpected = 0;            // where the next frame would begin
};

// What the frames of an MP3 file add up to.
struct Mp3Summary {
    size_t frames = 0;
    uint64_t samples = 0;  // per channel
    uint64_t bytes = 0;    // of the frames
    Mp3Header first;
    Mp3Header last;
    // Seconds of sound: the samples at the frames' rate (exact for variable bit rates as well).
    double Duration() const { return first.sampleRate ? static_cast<double>(samples) / first.sampleRate : 0; }
};

std::optional<Mp3Summary> SummarizeMp3(std::span<const uint8_t> file);

// Shown for an MP3 file that holds no Layer III frame.
inline constexpr const char* kMp3NoFramesMessage = "The sound file holds no MP3 sound frames.";
// Larger sound files are not read into memory.
inline constexpr size_t kMaxSoundFileBytes = size_t(1) << 30;

// Reads a whole sound file; false with "Can't read sound file" when it cannot be read.
bool ReadSoundFile(const std::string& path, std::string& bytes, std::string& message);

// Sample rate and duration of an MP3 file; false with the message.
bool MeasureMp3(const std::string& path, SoundMeasure& measure, std::string& message);

}  // namespace glim::sound
