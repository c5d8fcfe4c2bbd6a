#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/sound/mp3.h"
#include "formats/swf/swf_writer.h"

// Streamed MP3 sound: the SoundStreamHead of a timeline and its SoundStreamBlock tags, one block
// per frame that has whole MP3 frames due.
namespace glim::swf {

struct SoundStreamHead {
    int rateIndex = 3;
    bool stereo = true;
    int samplesPerFrame = 0;  // average samples per SWF frame
    int latencySeek = 0;      // SeekSamples of the stream's first block
    bool head2 = false;       // SoundStreamHead2 (45) instead of SoundStreamHead (18)
};

// SoundStreamHead (18) or SoundStreamHead2 (45) of an MP3 stream with 16-bit playback; the
// LatencySeek field that MP3 stream heads carry follows the sample count and matches the
// SeekSamples of the first SoundStreamBlock.
void WriteSoundStreamHead(SwfWriterBase& w, const SoundStreamHead& head);

// The source of one timeline's streamed MP3. The movie body opens it when it meets the streamed
// sound and calls AdvanceFrame once for every frame it writes on that timeline (a nested movie's
// sprite has a stream of its own); the blocks go into whatever tag is open, the sprite included.
class Mp3SoundStream {
public:
    Mp3SoundStream() = default;
    // The frame scanner points into the stream's own copy of the file.
    Mp3SoundStream(const Mp3SoundStream&) = delete;
    Mp3SoundStream& operator=(const Mp3SoundStream&) = delete;

    // Takes the MP3 file as the stream source unless one is active. An MP3 without frames or at a
    // rate SWF cannot carry fails the writer with its message; false then, and no stream.
    bool Open(SwfWriterBase& w, std::vector<uint8_t> mp3);
    bool OpenFile(SwfWriterBase& w, const std::string& path);
    bool Active() const { return m_bActive; }

    // The frame now being written: SoundStreamHead before the first block, then a SoundStreamBlock
    // of the MP3 frames whose samples the frames so far call for. frameRate is the movie's frames
    // per second. At the end of the MP3 the stream closes.
    void AdvanceFrame(SwfWriterBase& w, int frameRate);

    // Ends the stream (an export that gives up).
    void Close();

private:
    // One SoundStreamBlock of up to maxFrames MP3 frames; the frames written.
    int WriteBlock(SwfWriterBase& w, int maxFrames, int seek);

    std::vector<uint8_t> m_Mp3;
    sound::Mp3FrameScanner m_Frames{{}};
    sound::Mp3Header m_First;
    bool m_bActive = false;
    bool m_bHeadPending = false;
    int64_t m_nSamplesDue = 0;
    int64_t m_nSamplesDone = 0;
};

}  // namespace glim::swf
