/*
 * Writes the bitmaps and MP3 sounds of a movie being imported to new files and fills a small
 * record for each. A bitmap tag is decoded to pixels, loses its alpha and is encoded as JPEG or
 * PNG. A sound's frames are scanned and copied out unchanged, and the scan's rate and length go
 * onto the sound object. A streamed sound keeps its file open from Open through the Append calls
 * until Close, and updates the sound through a pointer it does not own.
 */
#include "document/swf_import/swf_media_import.h"

#include <system_error>

#include "base/files/folders.h"
#include "formats/image/image_file.h"
#include "formats/swf/import/mp3_frames.h"
#include "formats/swf/import/swf_bitmaps.h"
#include "kinds/media/media_sound.h"

namespace glim {
namespace {

namespace si = swf::import;

Bitmap32 OpaquePicture(const si::SwfPicture& picture) {
    Bitmap32 b;
    b.width = picture.width;
    b.height = picture.height;
    b.pixels.reserve(picture.pixels.size());
    // The colours as stored: the alpha plane does not reach the file.
    for (uint32_t p : picture.pixels) b.pixels.push_back(p & 0x00FFFFFFu);
    return b;
}

bool WritePicture(const si::SwfPicture& picture, uint16_t id, const SwfMediaFiles& files, int number, bool jpeg,
                  ImportedBitmap& out, std::string& error) {
    const std::string extension = jpeg ? ".jpg" : ".png";
    out.id = id;
    // Both extensions are looked up for either kind, so a number stands for one picture: with
    // _Img3.jpg on disk, a PNG asked for as number 3 becomes _Img4.png if 4 is free.
    out.path = files.FreePath("_Img", number, extension, {".jpg", ".png"});
    const Bitmap32 b = OpaquePicture(picture);
    const bool written = jpeg ? WriteJpeg(b, out.path.string(), 90, &error) : WritePng(b, out.path.string(), &error);
    if (!written && error.empty()) error = kSwfCannotOpenFile;
    return written;
}

}  // namespace

std::filesystem::path SwfMediaFiles::FreePath(const std::string& kind, int from, const std::string& extension,
                                              const std::vector<std::string>& taken) const {
    for (int n = std::max(from, 0);; ++n) {
        const std::string base = stem + kind + std::to_string(n);
        bool used = false;
        for (const std::string& ext : taken) {
            std::error_code ec;
            if (std::filesystem::exists(folder / (base + ext), ec) || ec) used = true;
        }
        if (!used) return folder / (base + extension);
    }
}

bool WriteJpegBitmap(const si::DefineBitsJpegTag& tag, std::span<const uint8_t> tables, const SwfMediaFiles& files,
                     int number, ImportedBitmap& out, std::string& error) {
    si::SwfPicture picture;
    std::string why;
    if (!si::DecodeSwfJpegBitmap(tag, tables, picture, why)) {
        // The decoder's own reason goes on a line before the general message, unless it is empty
        // or already that message, which would then show twice.
        error = why.empty() || why == kSwfJpegDataError ? kSwfJpegDataError : why + "\n" + kSwfJpegDataError;
        return false;
    }
    return WritePicture(picture, tag.id, files, number, true, out, error);
}

bool WriteLosslessBitmap(const si::DefineBitsLosslessTag& tag, const SwfMediaFiles& files, int number,
                         ImportedBitmap& out, std::string& error) {
    si::SwfPicture picture;
    std::string why;
    if (!si::DecodeSwfLossless(tag, picture, why)) {
        // The lossless kinds fail with the JPEG message too, after the zlib one.
        error = why.empty() ? kSwfJpegDataError : why + "\n" + kSwfJpegDataError;
        return false;
    }
    return WritePicture(picture, tag.id, files, number, false, out, error);
}

// Defined here because the header only forward-declares CSwfSound, and the unique_ptr needs the
// complete type to delete it.
ImportedSound::ImportedSound() = default;
ImportedSound::~ImportedSound() = default;
ImportedSound::ImportedSound(ImportedSound&&) noexcept = default;
ImportedSound& ImportedSound::operator=(ImportedSound&&) noexcept = default;

namespace {

// `sound` points at the object `owned` holds, so it still reaches the sound after `owned` has been
// moved into a movie.
void MakeSound(const std::filesystem::path& path, uint16_t id, ImportedSound& out) {
    out.id = id;
    out.owned = std::make_unique<CMP3Sound>(path.string());
    out.sound = out.owned.get();
}

}  // namespace

bool WriteMp3Sound(const si::DefineSoundTag& tag, const SwfMediaFiles& files, int number, ImportedSound& out,
                   std::string& error) {
    const std::filesystem::path path = files.FreePath("_Aud", number, ".mp3", {".mp3"});
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        platform::ThrowIfOpenLackedMemory();
        error = kSwfCannotOpenFile;
        return false;
    }
    // Made once the file exists and before any frame is checked: a bad header or failed write
    // still leaves the caller a sound for that file, while a failed open leaves `out` untouched.
    MakeSound(path, tag.id, out);
    // A sound without samples succeeds with an empty file, its rate and duration left as
    // constructed.
    if (tag.sampleCount == 0) return true;
    const std::span<const uint8_t> frames = si::Mp3SoundFrames(tag.data);
    const si::Mp3FrameScan scan = si::ScanMp3Frames(frames);
    file.write(reinterpret_cast<const char*>(frames.data()), static_cast<std::streamsize>(scan.bytes));
    out.sound->m_nSampleRate = scan.sampleRate;
    out.sound->m_fDuration = static_cast<float>(scan.duration);
    if (!file) {
        error = kSwfCannotOpenFile;
        return false;
    }
    if (scan.badHeader) {
        error = si::kBadMp3HeaderMessage;
        return false;
    }
    return true;
}

bool Mp3StreamWriter::Open(const SwfMediaFiles& files, int number, ImportedSound& out, std::string& error) {
    // Ends a stream still open from an earlier call; opening an ofstream that is already open
    // fails.
    Close();
    const std::filesystem::path path = files.FreePath("_Aud", number, ".mp3", {".mp3"});
    m_File.open(path, std::ios::binary | std::ios::trunc);
    if (!m_File) {
        platform::ThrowIfOpenLackedMemory();
        error = kSwfCannotOpenFile;
        return false;
    }
    // Stream sounds carry no SWF id of their own.
    MakeSound(path, 999, out);
    m_pSound = out.sound;
    m_nBytes = 0;
    return true;
}

bool Mp3StreamWriter::Append(const si::SoundStreamBlockTag& block, std::string& error) {
    if (!m_File.is_open()) return true;  // no MP3 stream to add to: the block is passed over
    const std::span<const uint8_t> frames = si::Mp3StreamBlockFrames(block.data);
    const si::Mp3FrameScan scan = si::ScanMp3Frames(frames);
    m_File.write(reinterpret_cast<const char*>(frames.data()), static_cast<std::streamsize>(scan.bytes));
    m_nBytes += scan.frameBytes;
    // The duration is worked out afresh from all frame bytes so far and the latest bitrate: 40000
    // bytes at 128000 give 2.5. A block without frames has no bitrate to divide by and changes
    // neither value.
    if (scan.frames > 0) {
        m_pSound->m_nSampleRate = scan.sampleRate;
        m_pSound->m_fDuration = static_cast<float>(static_cast<double>(m_nBytes) * 8.0 / scan.lastBitrate);
    }
    if (scan.badHeader) {
        error = si::kBadMp3HeaderMessage;
        return false;
    }
    return true;
}

// Can be called repeatedly. Dropping the pointer matters because the sound belongs to others;
// later blocks are passed over, as the file is closed.
void Mp3StreamWriter::Close() {
    if (m_File.is_open()) m_File.close();
    m_pSound = nullptr;
    m_nBytes = 0;
}

}  // namespace glim
