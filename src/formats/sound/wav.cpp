/*
 * Walks the chunks of a RIFF WAVE file, checks that it holds PCM sound and turns the samples into
 * 16-bit values. ReadWavLayout does the walk and records the format and where the data lies;
 * MeasureWav needs only that, while ReadWavSamples takes a layout filled by a successful
 * ReadWavLayout for the same path and opens the file again. Failures travel as a WavError, which
 * the message functions turn into text. Nothing is kept between calls.
 */
#include "formats/sound/wav.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>
#include <vector>

namespace glim::sound {

namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kExtensible = 0xFFFE;
// The fields read from "fmt " (through wBitsPerSample), and an extensible format's sub-format tag.
constexpr uint32_t kFormatFields = 16;
// The sub-format begins at byte 24 of the chunk and its tag takes two bytes, hence 26.
constexpr uint32_t kExtensibleFields = 26;
// More of a format chunk than this is never needed; the rest is skipped.
constexpr uint32_t kFormatRead = 64;

struct TagName {
    uint16_t tag;
    const char* name;
};

// The names the platform's multimedia headers give these format tags.
constexpr TagName kTagNames[] = {
    {2, "ADPCM"},
    {3, "IEEE_FLOAT"},
    {5, "IBM_CVSD"},
    {6, "ALAW"},
    {7, "MULAW"},
    {16, "OKI_ADPCM"},
    {17, "DVI_ADPCM"},
    {18, "MEDIASPACE_ADPCM"},
    {19, "SIERRA_ADPCM"},
    {20, "G723_ADPCM"},
    {21, "DIGISTD"},
    {22, "DIGIFIX"},
    {23, "DIALOGIC_OKI_ADPCM"},
    {24, "MEDIAVISION_ADPCM"},
    {32, "YAMAHA_ADPCM"},
    {33, "SONARC"},
    {34, "DSPGROUP_TRUESPEECH"},
    {35, "ECHOSC1"},
    {36, "AUDIOFILE_AF36"},
    {37, "APTX"},
    {38, "AUDIOFILE_AF10"},
    {48, "DOLBY_AC2"},
    {49, "GSM610"},
    {50, "MSNAUDIO"},
    {51, "ANTEX_ADPCME"},
    {52, "CONTROL_RES_VQLPC"},
    {53, "DIGIREAL"},
    {54, "DIGIADPCM"},
    {55, "CONTROL_RES_CR10"},
    {56, "NMS_VBXADPCM"},
    {57, "CS_IMAADPCM"},
    {58, "ECHOSC3"},
    {59, "ROCKWELL_ADPCM"},
    {60, "ROCKWELL_DIGITALK"},
    {61, "XEBEC"},
    {64, "G721_ADPCM"},
    {65, "G728_CELP"},
    {80, "MPEG"},
    {85, "MPEGLAYER3"},
    {96, "CIRRUS"},
    {97, "ESPCM"},
    {98, "VOXWARE"},
    {99, "CANOPUS_ATRAC"},
    {100, "G726_ADPCM"},
    {101, "G722_ADPCM"},
    {102, "DSAT"},
    {103, "DSAT_DISPLAY"},
    {128, "SOFTSOUND"},
    {256, "RHETOREX_ADPCM"},
    {512, "CREATIVE_ADPCM"},
    {514, "CREATIVE_FASTSPEECH8"},
    {515, "CREATIVE_FASTSPEECH10"},
    {544, "QUARTERDECK"},
    {768, "FM_TOWNS_SND"},
    {1024, "BTV_DIGITAL"},
    {4096, "OLIGSM"},
    {4097, "OLIADPCM"},
    {4098, "OLICELP"},
    {4099, "OLISBC"},
    {4100, "OLIOPR"},
    {4352, "LH_CODEC"},
    {5120, "NORRIS"},
    {65535, "DEVELOPMENT"},
};

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened before its shift, because a top byte of 128 or more would not fit a signed
// int. Bytes 44 AC 00 00 (hex) give 44100 whatever the host's byte order.
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

struct Chunk {
    char id[4];
    uint32_t size = 0;
    uint64_t dataOffset = 0;  // where the chunk's bytes begin
};

// Reads the chunk header at offset; false when fewer than 8 bytes remain before end.
bool ReadChunkHeader(std::ifstream& in, uint64_t offset, uint64_t end, Chunk& chunk) {
    if (offset + 8 > end) return false;
    uint8_t h[8];
    // A failed read leaves the stream's error flags set, and later reads would fail too. After
    // success the stream stands at the chunk's first data byte, which the search for the RIFF form
    // relies on.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in.read(reinterpret_cast<char*>(h), 8)) return false;
    std::memcpy(chunk.id, h, 4);
    chunk.size = Le32(h + 4);
    chunk.dataOffset = offset + 8;
    return true;
}

// The first chunk named id among the chunks from `from` to `end`, which follow one another, each
// padded to an even size.
bool FindChunk(std::ifstream& in, uint64_t from, uint64_t end, const char* id, Chunk& chunk) {
    for (uint64_t pos = from; ReadChunkHeader(in, pos, end, chunk);) {
        if (std::memcmp(chunk.id, id, 4) == 0) return true;
        // A chunk with its data at 20 and size 5 is followed by one at 26. The sum is 64-bit, so a
        // huge size cannot wrap it, and each step moves on by at least 8 bytes, so the loop ends.
        pos = chunk.dataOffset + chunk.size + (chunk.size & 1);
    }
    return false;
}

}  // namespace

std::string WavFormatTagMessage(uint16_t formatTag) {
    // Tag 85 gives "Not a PCM file. Format is MPEGLAYER3."; a tag absent from the table falls
    // through to the general text.
    for (const TagName& t : kTagNames)
        if (t.tag == formatTag) return std::string("Not a PCM file. Format is ") + t.name + ".";
    return "Not a PCM file. Wave format unknown.";
}

const char* WavChunkMessage(WavError error) {
    switch (error) {
        case WavError::CannotOpen:
            return "Can't read sound file";
        case WavError::NoRiff:
            return "Can't locate a RIFF";
        case WavError::NoFormatChunk:
            return "Can't locate the format chunk";
        case WavError::FormatChunkShort:
            return "Can't read format chunk";
        case WavError::NoDataChunk:
            return "Can't assend out of data subchunk";
        case WavError::NoRate:
            return kWavNoRateMessage;
        case WavError::BadSampleLayout:
            return kWavBadLayoutMessage;
        default:
            // Null tells WavMeasureMessage that the wording is its own to choose.
            return nullptr;
    }
}

std::string WavMeasureMessage(WavError error, uint16_t formatTag) {
    if (const char* message = WavChunkMessage(error)) return message;
    switch (error) {
        case WavError::NotPcm:
            return WavFormatTagMessage(formatTag);
        case WavError::DataSizeZero:
            return "Size of data zero";
        case WavError::OutOfMemory:
            return "lpData2 return problem";
        case WavError::DataShort:
            return "Can't read waveform data subchunk";
        default:
            return {};
    }
}

bool ReadWavLayout(const std::string& path, WavLayout& layout, WavError& error) {
    // Fields are filled as they are read, so after a failure the layout may be partly set;
    // MeasureWav uses the format tag left by NotPcm for its message.
    layout = WavLayout{};
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = WavError::CannotOpen;
        return false;
    }
    // Opening at the end makes tellg the file size. A failed tellg gives -1, taken as 0, and the
    // search then ends in NoRiff.
    const auto fileEnd = static_cast<uint64_t>(std::max<std::streamoff>(0, in.tellg()));

    // The RIFF form of type WAVE among the file's top-level chunks.
    Chunk form;
    bool found = false;
    for (uint64_t pos = 0; ReadChunkHeader(in, pos, fileEnd, form);) {
        char type[4] = {};
        if (std::memcmp(form.id, "RIFF", 4) == 0 && form.size >= 4 && in.read(type, 4) &&
            std::memcmp(type, "WAVE", 4) == 0) {
            found = true;
            break;
        }
        pos = form.dataOffset + form.size + (form.size & 1);
    }
    if (!found) {
        error = WavError::NoRiff;
        return false;
    }
    // A form whose size runs past the file (a recording cut short) ends with the file.
    const uint64_t formEnd = std::min<uint64_t>(fileEnd, form.dataOffset + form.size);
    // Chunks begin after the four type bytes: a form at offset 0 has its data at 8 and its first
    // chunk at 12.
    const uint64_t chunksStart = form.dataOffset + 4;

    Chunk fmt;
    if (!FindChunk(in, chunksStart, formEnd, "fmt ", fmt)) {
        error = WavError::NoFormatChunk;
        return false;
    }
    uint8_t f[kFormatRead] = {};
    const uint32_t wanted = std::min(fmt.size, kFormatRead);
    in.clear();
    in.seekg(static_cast<std::streamoff>(fmt.dataOffset));
    // The whole chunk must lie inside the file, even though at most 64 bytes of it are read.
    if (fmt.size < kFormatFields || fmt.dataOffset + fmt.size > fileEnd ||
        !in.read(reinterpret_cast<char*>(f), wanted)) {
        error = WavError::FormatChunkShort;
        return false;
    }
    WavFormat& format = layout.format;
    format.formatTag = Le16(f);
    format.channels = Le16(f + 2);
    format.sampleRate = Le32(f + 4);
    format.blockAlign = Le16(f + 12);
    format.bitsPerSample = Le16(f + 14);
    if (format.formatTag == kExtensible) {
        // The sub-format GUID begins with the plain format tag.
        if (fmt.size < kExtensibleFields) {
            error = WavError::FormatChunkShort;
            return false;
        }
        // From here on the sub-format's tag stands for the file's: extensible PCM passes, and
        // extensible float is reported as IEEE_FLOAT.
        format.formatTag = Le16(f + 24);
    }
    if (format.formatTag != kPcm) {
        error = WavError::NotPcm;
        return false;
    }

    Chunk data;
    // The search starts again from the first chunk, so the data may come before the format.
    if (!FindChunk(in, chunksStart, formEnd, "data", data)) {
        error = WavError::NoDataChunk;
        return false;
    }
    if (data.size == 0) {
        error = WavError::DataSizeZero;
        return false;
    }
    // MeasureWav divides by the sample rate, so zero must not get past here.
    if (format.sampleRate == 0 || format.blockAlign == 0) {
        error = WavError::NoRate;
        return false;
    }
    layout.dataOffset = data.dataOffset;
    layout.dataSize = data.size;
    // With 1000 bytes declared and 600 left in the file this gives 600. The inner minimum stops
    // the subtraction from wrapping. A shortfall is no error here; ReadWavSamples rejects it.
    layout.dataAvailable = std::min<uint64_t>(data.size, fileEnd - std::min(fileEnd, data.dataOffset));
    error = WavError::None;
    return true;
}

bool MeasureWav(const std::string& path, SoundMeasure& measure, std::string& message) {
    WavLayout layout;
    WavError error;
    if (!ReadWavLayout(path, layout, error)) {
        message = WavMeasureMessage(error, layout.format.formatTag);
        return false;
    }
    measure.sampleRate = static_cast<int>(std::min<uint32_t>(layout.format.sampleRate, INT32_MAX));
    measure.duration = static_cast<double>(layout.SampleFrames()) / layout.format.sampleRate;
    message.clear();
    return true;
}

bool ReadWavSamples(const std::string& path, const WavLayout& layout, PcmSound& sound, WavError& error) {
    sound = PcmSound{};
    const WavFormat& format = layout.format;
    // Each channel's sample sits in a container of whole bytes inside the block.
    const int channels = format.channels;
    // Stereo with a block of 6 bytes gives a container of 3, which can carry 20 or 24 bits but not
    // 32. The channel count is tested before this division and again before the remainder below,
    // as it may be zero.
    const int container = channels > 0 ? format.blockAlign / channels : 0;
    if (channels <= 0 || format.blockAlign % channels != 0 || container < 1 || container > 4 ||
        format.bitsPerSample > container * 8) {
        error = WavError::BadSampleLayout;
        return false;
    }
    // Testing this before the buffers are sized means a cut-off file costs no large allocation.
    if (layout.dataAvailable < layout.dataSize) {
        error = WavError::DataShort;
        return false;
    }
    const uint64_t frames = layout.SampleFrames();
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(static_cast<size_t>(frames * format.blockAlign));
        sound.samples.resize(static_cast<size_t>(frames * channels));
    } catch (const std::bad_alloc&) {
        // Assigning an empty sound drops a partly built result, so a caller that sees false gets
        // no samples; the later failures do the same.
        sound = PcmSound{};
        error = WavError::OutOfMemory;
        return false;
    } catch (const std::length_error&) {
        sound = PcmSound{};
        error = WavError::OutOfMemory;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        sound = PcmSound{};
        error = WavError::CannotOpen;
        return false;
    }
    in.seekg(static_cast<std::streamoff>(layout.dataOffset));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        sound = PcmSound{};
        error = WavError::DataShort;
        return false;
    }
    int16_t* out = sound.samples.data();
    // An 8-bit 255 becomes 127 x 256 = 32512 and 0 becomes -32768. A 24-bit sample stored as 56 34
    // 12 (hex) becomes 1234 hex: the low byte is dropped, not rounded.
    for (uint64_t fr = 0; fr < frames; ++fr) {
        const uint8_t* block = bytes.data() + fr * format.blockAlign;
        for (int c = 0; c < channels; ++c) {
            const uint8_t* s = block + c * container;
            // Samples are little-endian and fill their container from the top, so the last two
            // bytes hold the upper 16 bits; 8-bit samples are unsigned around 128.
            *out++ = container == 1 ? static_cast<int16_t>((s[0] - 128) * 256)
                                    : static_cast<int16_t>(Le16(s + container - 2));
        }
    }
    sound.sampleRate = static_cast<int>(std::min<uint32_t>(format.sampleRate, INT32_MAX));
    sound.channels = channels;
    error = WavError::None;
    return true;
}

}  // namespace glim::sound
