#pragma once
// Bitmaps and sounds of an imported SWF movie, written out as files beside
// the document: every bitmap as "<name>_Img<n>.jpg" (JPEG kinds) or ".png"
// (lossless kinds), every MP3 sound as "<name>_Aud<n>.mp3". The number n
// starts at the count of files of that kind the import made so far and
// moves on past any number already taken on disk, so an import never
// overwrites the files of an earlier one.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "formats/swf/import/swf_records.h"

namespace glim {

class CFunMovie;
class CSwfSound;

inline constexpr const char* kSwfJpegDataError = "Unable to read JPEG data";
inline constexpr const char* kSwfCannotOpenFile = "ERROR: Can't open file";
inline constexpr const char* kSwfMissingWavSound = "Missing wav sound";
inline constexpr const char* kSwfMissingJpegAlpha = "Missing transparency for JPEG";
inline constexpr const char* kSwfMissingPngAlpha = "Missing transparency (appearing as black pixels) in PNG file";

// Where the files of one import go: the folder and the imported movie's name without its extension.
struct SwfMediaFiles {
    std::filesystem::path folder;
    std::string stem;

    bool Enabled() const { return !folder.empty(); }
    // "<folder>/<stem><kind><n><extension>" for the first n from `from` that no
    // file of any of `taken` (the extensions of that kind) holds.
    std::filesystem::path FreePath(const std::string& kind, int from, const std::string& extension,
                                   const std::vector<std::string>& taken) const;
};

// A bitmap written out: its SWF id and file.
struct ImportedBitmap {
    uint16_t id = 0;
    std::filesystem::path path;
};

// Decodes a bitmap tag and writes its file. False with `error` when the data
// cannot be decoded or the file cannot be written. Here and below, a file the
// system has no memory to make throws std::bad_alloc, as the import's own
// allocations do.
bool WriteJpegBitmap(const swf::import::DefineBitsJpegTag& tag, std::span<const uint8_t> tables,
                     const SwfMediaFiles& files, int number, ImportedBitmap& out, std::string& error);
bool WriteLosslessBitmap(const swf::import::DefineBitsLosslessTag& tag, const SwfMediaFiles& files, int number,
                         ImportedBitmap& out, std::string& error);

// An MP3 sound written out. It stays here until a StartSound puts it into a movie.
struct ImportedSound {
    uint16_t id = 0;
    std::unique_ptr<CSwfSound> owned;
    CSwfSound* sound = nullptr;
    CFunMovie* owner = nullptr;

    ImportedSound();
    ~ImportedSound();
    ImportedSound(ImportedSound&&) noexcept;
    ImportedSound& operator=(ImportedSound&&) noexcept;
};

// The MP3 frames of a DefineSound written to a new file; its rate and
// duration from the frames. False with `error` at a bad frame header (the
// frames before it stay in the file) or when the file cannot be made.
bool WriteMp3Sound(const swf::import::DefineSoundTag& tag, const SwfMediaFiles& files, int number, ImportedSound& out,
                   std::string& error);

// A streamed MP3 sound: its file stays open while the stream's blocks come.
class Mp3StreamWriter {
public:
    // Opens the stream's file and makes its sound; false with `error` when the file cannot be made.
    bool Open(const SwfMediaFiles& files, int number, ImportedSound& out, std::string& error);
    // Appends the frames of one block; false with `error` at a bad frame header.
    bool Append(const swf::import::SoundStreamBlockTag& block, std::string& error);
    bool IsOpen() const { return m_File.is_open(); }
    void Close();

private:
    std::ofstream m_File;
    CSwfSound* m_pSound = nullptr;
    uint64_t m_nBytes = 0;
};

}  // namespace glim
