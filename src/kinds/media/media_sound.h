#pragma once
// Sound clips of a movie: CWavSound (PCM WAV files) and CMP3Sound (MPEG
// Layer III files). Measuring reads the file alone: no audio device is ever
// opened to load, measure or export a sound, so a machine without one keeps
// every sound.

#include <functional>
#include <memory>
#include <string>

#include "model/movie/movie_objects.h"

namespace glim {

class FunDocContext;

namespace soundmsg {
inline constexpr const char* kCannotRead = "Can't read sound file";
inline constexpr const char* kCannotFind = "Can't find sound file  ";
inline constexpr const char* kCannotReadPath = "Can't read sound file - ";
}  // namespace soundmsg

// What a sound clip adds to the movie's sound: measuring and finding its file.
class CMediaSound : public CSwfSound {
public:
    using CSwfSound::CSwfSound;

    // Reads the file's rate and duration; without measureOnly the sound is
    // then played for the user through the document (`PreviewSound`). False
    // after the message; rate and duration change only on success.
    virtual bool Play(FunDocContext& doc, bool measureOnly) = 0;
    // Finds a file that is not where it was (as bitmaps do); false marks the
    // sound missing when it cannot be found or named again.
    virtual bool LocateFile(FunDocContext& doc);
    // Whether the file changed after the document's sound time; a file that
    // cannot be opened marks the sound missing.
    bool IsChangedOnDisk(const FunDocContext& doc);

protected:
    std::string FullPath(const FunDocContext& doc) const;
};

class CWavSound : public CMediaSound {
public:
    static constexpr const char* kClassName = "CWavSound";
    using CMediaSound::CMediaSound;

    const char* ClassName() const override { return kClassName; }
    const char* SaveTag() const override { return "$s$"; }
    const char* ExportEntryTag() const override { return "$slb$"; }
    std::unique_ptr<CSwfSound> Clone() const override;
    bool Play(FunDocContext& doc, bool measureOnly) override;
    bool LocateFile(FunDocContext& doc) override;
};

class CMP3Sound : public CMediaSound {
public:
    static constexpr const char* kClassName = "CMP3Sound";
    using CMediaSound::CMediaSound;

    const char* ClassName() const override { return kClassName; }
    const char* SaveTag() const override { return "$mp3$"; }
    const char* ExportEntryTag() const override { return "$mp3l$"; }
    bool IsMp3() const override { return true; }
    std::unique_ptr<CSwfSound> Clone() const override;
    bool Play(FunDocContext& doc, bool measureOnly) override;
};

}  // namespace glim
