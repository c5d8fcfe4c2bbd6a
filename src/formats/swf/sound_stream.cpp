/*
 * Spreads an MP3 over the frames of a timeline, so that each SWF frame brings the sound data due
 * by then. Open takes the bytes and checks the first MP3 frame; AdvanceFrame writes the head on
 * its first call, and WriteBlock then takes whole frames from the scanner. Two running totals,
 * samples due and samples done, decide how many frames go out and what seek value they carry.
 */
#include "formats/swf/sound_stream.h"

#include <algorithm>

#include "formats/swf/sound.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

constexpr int kMp3Compression = 2;

}  // namespace

void WriteSoundStreamHead(SwfWriterBase& w, const SoundStreamHead& head) {
    w.BeginTag(head.head2 ? TagCode::SoundStreamHead2 : TagCode::SoundStreamHead);
    // Reserved, then the playback rate, 16-bit size and channels, then the same for the stream
    // with its compression first.
    w.WriteBits(0, 4);
    w.WriteBits(head.rateIndex, 2);
    w.WriteBits(1, 1);
    w.WriteBits(head.stereo ? 1 : 0, 1);
    w.WriteBits(kMp3Compression, 4);
    w.WriteBits(head.rateIndex, 2);
    w.WriteBits(1, 1);
    w.WriteBits(head.stereo ? 1 : 0, 1);
    w.WriteU16(static_cast<uint32_t>(std::clamp(head.samplesPerFrame, 0, 0xFFFF)));
    w.WriteS16(static_cast<int16_t>(std::clamp(head.latencySeek, -32768, 32767)));
    w.EndTag();
}

bool Mp3SoundStream::Open(SwfWriterBase& w, std::vector<uint8_t> mp3) {
    // The running stream wins: a second sound is ignored, yet reported as success.
    if (m_bActive) return true;
    m_Mp3 = std::move(mp3);
    // The scanner reads m_Mp3, so the bytes must be in place first. Peek leaves the first frame
    // for WriteBlock.
    m_Frames = sound::Mp3FrameScanner(m_Mp3);
    auto first = m_Frames.Peek();
    if (!first) {
        w.Fail(sound::kMp3NoFramesMessage);
        Close();
        return false;
    }
    if (!IsPlayableMp3Rate(first->header.sampleRate)) {
        w.Fail(Mp3RateMessage(first->header.sampleRate));
        Close();
        return false;
    }
    m_First = first->header;
    m_bActive = true;
    m_bHeadPending = true;
    m_nSamplesDue = 0;
    m_nSamplesDone = 0;
    return true;
}

bool Mp3SoundStream::OpenFile(SwfWriterBase& w, const std::string& path) {
    if (m_bActive) return true;
    std::string bytes, message;
    if (!sound::ReadSoundFile(path, bytes, message)) {
        w.Fail(message);
        return false;
    }
    return Open(w, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void Mp3SoundStream::AdvanceFrame(SwfWriterBase& w, int frameRate) {
    if (!m_bActive) return;
    if (frameRate <= 0) {
        w.Fail("The movie's frame rate must be at least 1 to stream a sound.");
        Close();
        return;
    }
    const int samplesPerFrame = m_First.sampleRate / frameRate;
    const int frameSamples = m_First.SamplesPerFrame();
    if (m_bHeadPending) {
        m_bHeadPending = false;
        SoundStreamHead head;
        head.rateIndex = NearestSoundRateIndex(m_First.sampleRate);
        head.stereo = m_First.stereo;
        head.samplesPerFrame = samplesPerFrame;
        // It matches the SeekSamples of the first block, which comes with the first frame whose
        // share of samples reaches a whole MP3 frame.
        const int firstBlockFrame = samplesPerFrame > 0 ? (frameSamples + samplesPerFrame - 1) / samplesPerFrame : 1;
        head.latencySeek = (firstBlockFrame - 1) * samplesPerFrame;
        const size_t start = w.Position();
        WriteSoundStreamHead(w, head);
        w.Statistics().soundBytes += w.Position() - start;
    }
    // Taken before this frame's share is added. In that example frame 2 has seek 735, then 1470
    // due gives one MP3 frame; frame 3 has seek 318 and no block.
    const int64_t seek = m_nSamplesDue - m_nSamplesDone;
    m_nSamplesDue += samplesPerFrame;
    const int64_t due = (m_nSamplesDue - m_nSamplesDone) / frameSamples;
    if (due > 0)
        m_nSamplesDone +=
            static_cast<int64_t>(WriteBlock(w, static_cast<int>(due), static_cast<int>(seek))) * frameSamples;
}

int Mp3SoundStream::WriteBlock(SwfWriterBase& w, int maxFrames, int seek) {
    const size_t start = w.Position();
    int count = 0;
    size_t countPos = 0;
    int samples = 0;
    bool ended = false;
    while (count < maxFrames) {
        auto frame = m_Frames.Next();
        if (!frame) {
            ended = true;
            break;
        }
        // The tag waits for a first MP3 frame, so an exhausted scanner leaves no empty block.
        if (count == 0) {
            w.BeginTag(TagCode::SoundStreamBlock);
            countPos = w.Position();
            w.WriteU16(0);  // SampleCount, filled in below
            w.WriteS16(static_cast<int16_t>(std::clamp(seek, -32768, 32767)));
        }
        w.WriteBytes(std::span(m_Mp3).subspan(frame->offset, frame->length));
        samples += frame->header.SamplesPerFrame();
        ++count;
    }
    if (count > 0) {
        // Must come before EndTag, which can insert four header bytes and shift the body away from
        // countPos.
        w.PatchU16(countPos, static_cast<uint16_t>(std::min(samples, 0xFFFF)));
        w.EndTag();
    }
    // The last frame taken ends the stream.
    if (ended || !m_Frames.Peek()) Close();
    w.Statistics().soundBytes += w.Position() - start;
    return count;
}

void Mp3SoundStream::Close() {
    m_bActive = false;
    m_bHeadPending = false;
    // The scanner lets go of the bytes before they are cleared. The sample totals stay until Open
    // resets them.
    m_Frames = sound::Mp3FrameScanner({});
    m_Mp3.clear();
}

}  // namespace glim::swf
