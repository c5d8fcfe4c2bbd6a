/*
 * Finds Layer III frames in a buffer and adds them up to a sample rate and duration. Control runs
 * from MeasureMp3 through ReadSoundFile to SummarizeMp3, which pulls frames from a scanner until
 * none is left. The constructor, Next and Peek all search with Find and share the position, the
 * expected offset and the first frame's header, so a result depends on the calls made before it.
 */
#include "formats/sound/mp3.h"

#include <cstring>
#include <system_error>

#include "base/files/folders.h"

namespace glim::sound {

namespace {

// Layer III bit rates in kbit/s by index: MPEG-1, then MPEG-2 and MPEG-2.5. Index 0 (free format)
// and 15 (forbidden) give 0.
constexpr int kBitRates[2][16] = {
    {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},
    {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
};
// MPEG-1 rates, halved for each version step by the right shift in ParseMp3Header: 44100 gives
// 22050 for MPEG-2 and 11025 for MPEG-2.5.
constexpr int kSampleRates[4] = {44100, 48000, 32000, 0};

constexpr size_t kId3HeaderSize = 10;
constexpr size_t kId3v1Size = 128;

// Bytes of ID3v2 tags at the start of the file.
size_t Id3v2Length(std::span<const uint8_t> f) {
    size_t pos = 0;
    while (pos + kId3HeaderSize <= f.size() && std::memcmp(f.data() + pos, "ID3", 3) == 0) {
        const uint8_t* h = f.data() + pos;
        if ((h[6] | h[7] | h[8] | h[9]) & 0x80) break;  // not a synch-safe size: not a tag after all
        // Each size byte carries seven bits: 0, 0, 2, 1 means 2 x 128 + 1 = 257, so a tag without
        // a footer takes 267 bytes and one with it 277.
        const size_t size = (size_t{h[6]} << 21) | (size_t{h[7]} << 14) | (size_t{h[8]} << 7) | h[9];
        const size_t footer = (h[5] & 0x10) ? kId3HeaderSize : 0;
        pos += kId3HeaderSize + size + footer;
    }
    return std::min(pos, f.size());
}

// True for the frame an encoder puts first to describe the file ("Xing", "Info" or "VBRI"): it
// holds no sound.
bool IsInfoFrame(std::span<const uint8_t> f, const Mp3Frame& frame) {
    const bool mono = !frame.header.stereo;
    // The tag follows the side information, whose size depends on version and channels: byte 36 of
    // the frame for MPEG-1 stereo, 21 for mono. VBRI is looked for at byte 36 in either case.
    const size_t sideInfo = frame.header.version == 0 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    auto tagAt = [&](size_t at, const char* tag) {
        return at + 4 <= frame.length && std::memcmp(f.data() + frame.offset + at, tag, 4) == 0;
    };
    return tagAt(4 + sideInfo, "Xing") || tagAt(4 + sideInfo, "Info") || tagAt(4 + 32, "VBRI");
}

}  // namespace

std::optional<Mp3Header> ParseMp3Header(const uint8_t* h) {
    if (h[0] != 0xFF || h[1] < 0xE0) return std::nullopt;
    static constexpr int kVersions[4] = {2, -1, 1, 0};
    Mp3Header header;
    header.version = kVersions[(h[1] >> 3) & 3];
    header.layer = 3 - ((h[1] >> 1) & 3);
    if (header.version < 0 || header.layer != 2) return std::nullopt;
    header.sampleRate = kSampleRates[(h[2] >> 2) & 3] >> header.version;
    header.bitRate = kBitRates[header.version == 0 ? 0 : 1][h[2] >> 4] * 1000;
    // Both zeros must be refused here, since FrameLength divides by the sample rate and a zero bit
    // rate gives no usable length.
    if (header.sampleRate == 0 || header.bitRate == 0) return std::nullopt;
    header.padding = (h[2] & 2) != 0;
    header.stereo = ((h[3] >> 6) & 3) != 3;
    return header;
}

Mp3FrameScanner::Mp3FrameScanner(std::span<const uint8_t> file) : m_File(file) {
    m_nEnd = file.size();
    // Trimming the trailing tag first keeps its bytes out of the search and lets the last frame
    // count as ending the file.
    if (m_nEnd >= kId3v1Size && std::memcmp(file.data() + m_nEnd - kId3v1Size, "TAG", 3) == 0) m_nEnd -= kId3v1Size;
    m_nPos = Id3v2Length(file.first(m_nEnd));
    m_nExpected = m_nPos;
    // The encoder's information frame, when it comes first, is passed over.
    size_t pos = m_nPos;
    // Find sets m_First as a side effect. After an information frame it stays, so the sound must
    // match that frame's version and rate; otherwise it is cleared and Next searches afresh from
    // the unchanged m_nPos.
    if (auto first = Find(pos); first && IsInfoFrame(m_File, *first)) {
        m_nPos = m_nExpected = first->offset + first->length;
    } else {
        m_First.reset();
    }
}

bool Mp3FrameScanner::Fits(const Mp3Header& h) const {
    return !m_First || (h.version == m_First->version && h.sampleRate == m_First->sampleRate);
}

std::optional<Mp3Frame> Mp3FrameScanner::Find(size_t& pos) {
    for (; pos + 4 <= m_nEnd; ++pos) {
        auto header = ParseMp3Header(m_File.data() + pos);
        if (!header || !Fits(*header)) continue;
        const size_t length = static_cast<size_t>(header->FrameLength());
        if (length < 4 || pos + length > m_nEnd) continue;
        // Once a first frame is known, a header exactly where the previous frame ended is taken
        // without looking at what follows it.
        if (pos != m_nExpected || !m_First) {
            // Found by searching: the next frame must follow, or the file end here.
            const size_t next = pos + length;
            const bool ends = next + 4 > m_nEnd;
            auto following = ends ? std::nullopt : ParseMp3Header(m_File.data() + next);
            if (!ends &&
                !(following && following->version == header->version && following->sampleRate == header->sampleRate))
                continue;
        }
        if (!m_First) m_First = header;
        return Mp3Frame{pos, length, *header};
    }
    return std::nullopt;
}

std::optional<Mp3Frame> Mp3FrameScanner::Peek() {
    size_t pos = m_nPos;
    return Find(pos);
}

std::optional<Mp3Frame> Mp3FrameScanner::Next() {
    auto frame = Find(m_nPos);
    if (frame)
        m_nPos = m_nExpected = frame->offset + frame->length;
    else
        m_nPos = m_nEnd;
    return frame;
}

std::optional<Mp3Summary> SummarizeMp3(std::span<const uint8_t> file) {
    Mp3FrameScanner scanner(file);
    Mp3Summary s;
    while (auto frame = scanner.Next()) {
        if (s.frames == 0) s.first = frame->header;
        s.last = frame->header;
        ++s.frames;
        // 100 MPEG-1 frames at 44100 Hz hold 115200 samples per channel, about 2.61 seconds.
        s.samples += static_cast<uint64_t>(frame->header.SamplesPerFrame());
        s.bytes += frame->length;
    }
    if (s.frames == 0) return std::nullopt;
    return s;
}

bool ReadSoundFile(const std::string& path, std::string& bytes, std::string& message) {
    std::error_code ec;
    if (!platform::ReadWholeFile(path, bytes, ec, kMaxSoundFileBytes)) {
        message = "Can't read sound file";
        return false;
    }
    return true;
}

bool MeasureMp3(const std::string& path, SoundMeasure& measure, std::string& message) {
    std::string bytes;
    if (!ReadSoundFile(path, bytes, message)) return false;
    auto summary = SummarizeMp3(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!summary) {
        message = kMp3NoFramesMessage;
        return false;
    }
    // Fits held the frames to one sample rate, so the last header's rate equals the one Duration
    // divides by.
    measure.sampleRate = summary->last.sampleRate;
    measure.duration = summary->Duration();
    message.clear();
    return true;
}

}  // namespace glim::sound
