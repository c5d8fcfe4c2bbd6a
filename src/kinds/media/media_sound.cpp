/*
 * Finds, measures and previews the files behind WAV and MP3 sounds. Both kinds share Measure and
 * the file search of CMediaSound, and differ in the measuring function they pass and in the extra
 * readability test for WAV files.
 */
#include "kinds/media/media_sound.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "formats/fun/fun_doc_context.h"
#include "formats/sound/mp3.h"
#include "formats/sound/wav.h"
#include "kinds/media/media_files.h"

namespace glim {

namespace fs = std::filesystem;

namespace {

template <class T>
bool Measure(T& sound, FunDocContext& doc, const std::string& path,
             bool (*measure)(const std::string&, sound::SoundMeasure&, std::string&)) {
    sound::SoundMeasure m;
    std::string message;
    // The results go into a local first, so a failed measurement shows its message and leaves the
    // sound's earlier rate and duration untouched.
    if (!measure(path, m, message)) {
        doc.ShowMessage(message);
        return false;
    }
    sound.m_nSampleRate = m.sampleRate;
    sound.m_fDuration = static_cast<float>(m.duration);
    return true;
}

}  // namespace

std::string CMediaSound::FullPath(const FunDocContext& doc) const { return doc.MakeFullPath(GetFileName()); }

bool CMediaSound::LocateFile(FunDocContext& doc) {
    std::string renamed;
    if (!LocateMediaFile(doc, GetFileName(), FullPath(doc), false, soundmsg::kCannotFind, renamed)) {
        m_bMissing = true;
        return false;
    }
    // An empty `renamed` means the file stands at its stored place, and the stored name is kept.
    if (!renamed.empty()) SetFileName(renamed);
    return true;
}

bool CMediaSound::IsChangedOnDisk(const FunDocContext& doc) {
    // No load time is passed, so a file written after m_SoundTime is reported as changed at every
    // call until the document's time moves on.
    const FileChange change = MediaFileChange(FullPath(doc), doc.m_SoundTime);
    if (change == FileChange::CannotOpen) m_bMissing = true;
    return change == FileChange::Changed;
}

bool CWavSound::LocateFile(FunDocContext& doc) {
    const std::string full = FullPath(doc);
    std::error_code ec;
    // Only a file absent from its place goes through the search and the question to the user; one
    // that exists but cannot be opened gets a message instead.
    if (full.empty() || !fs::exists(full, ec)) return CMediaSound::LocateFile(doc);
    // A file at its place must also be readable; that alone does not make the sound missing.
    std::ifstream probe(full, std::ios::binary);
    if (probe) return true;
    doc.ShowMessage(soundmsg::kCannotReadPath + full);
    // m_bMissing is left alone here, though LoadMovieMedia sets it on any false answer.
    return false;
}

// Heard through a movie of its own, as it will play in the published movie; never through an
// audio device of the program's.
bool CWavSound::Play(FunDocContext& doc, bool measureOnly) {
    if (!Measure(*this, doc, FullPath(doc), sound::MeasureWav)) return false;
    // The preview comes after measuring, so a file that cannot be measured is never played.
    if (!measureOnly) doc.PreviewSound(*this);
    return true;
}

bool CMP3Sound::Play(FunDocContext& doc, bool measureOnly) {
    if (!Measure(*this, doc, FullPath(doc), sound::MeasureMp3)) return false;
    if (!measureOnly) doc.PreviewSound(*this);
    return true;
}

std::unique_ptr<CSwfSound> CWavSound::Clone() const {
    auto copy = std::make_unique<CWavSound>(GetFileName());
    CopyCloneFields(*copy);
    return copy;
}

std::unique_ptr<CSwfSound> CMP3Sound::Clone() const {
    auto copy = std::make_unique<CMP3Sound>(GetFileName());
    CopyCloneFields(*copy);
    return copy;
}

}  // namespace glim
