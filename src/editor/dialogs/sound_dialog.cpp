#include "editor/dialogs/sound_dialog.h"
#include "base/text/numbers.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <new>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/help_windows.h"
#include "kinds/media/media_reload.h"
#include "kinds/media/media_sound.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::editor::score {
namespace {

std::string LowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

}  // namespace

std::string SoundInfoText(float seconds, int sampleRate) {
    return platform::FormatPrintf("%#5.1f s, %#4.1f kHz", static_cast<double>(seconds), sampleRate / 1000.0);
}

int LoopsOfText(const std::string& text) {
    long long value = 0;
    for (char c : text.substr(0, 255)) {
        if (c < '0' || c > '9') break;
        value = std::min<long long>(value * 10 + (c - '0'), 2147483647LL);
    }
    return static_cast<int>(value);
}

// FindOrAddSoundFile without its guard against memory running out.
static CSwfSound* FindOrAddSound(CFunDoc& doc, const std::string& path) {
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return nullptr;
    const std::string name = doc.MakeRelativePath(path);
    if (CSwfSound* sound = movie->FindSoundByName(name)) return sound;
    std::unique_ptr<CMediaSound> made;
    const std::string ext = LowerExtension(path);
    if (ext == "wav")
        made = std::make_unique<CWavSound>(name);
    else if (ext == "mp3")
        made = std::make_unique<CMP3Sound>(name);
    else
        return nullptr;  // another extension through "All Formats": ignored
    // Measuring reads the duration and rate; a file that cannot be read says so itself.
    if (!made->Play(doc, true)) return nullptr;
    CSwfSound* sound = made.get();
    movie->AddSound(std::move(made));
    return sound;
}

CSwfSound* FindOrAddSoundFile(CFunDoc& doc, const std::string& path) {
    try {
        return FindOrAddSound(doc, path);
    } catch (const std::bad_alloc&) {
        // The movie's sounds stay as they were: the new one joins them last, in one step.
        platform::GetHost().Error(docmsg::kNotEnoughMemory);
        return nullptr;
    }
}

std::vector<std::string> AudioEditorNames(const app::CFunApp& app) {
    std::vector<std::string> names;
    const auto& editors = app.m_AudioEditors;
    if (editors.empty()) {
        platform::GetHost().Message(kNoAudioEditors, platform::MB_OK | platform::MB_ICONINFORMATION);
        return names;
    }
    for (std::size_t k = 0; k < editors.size() && k < static_cast<std::size_t>(kSoundEditorCommands); ++k)
        names.push_back(editors[k].name);
    return names;
}

void PlaySoundOf(CFunDoc& doc, CSwfSound& sound,
                 const std::function<void(CSwfSound& sound, const std::string& fullPath)>& playFile) {
    if (auto* mp3 = dynamic_cast<CMP3Sound*>(&sound)) {
        mp3->Play(doc, false);
        return;
    }
    if (playFile) playFile(sound, doc.MakeFullPath(sound.GetFileName()));
}

void ReloadChangedSounds(CFunDoc& doc) {
    if (!doc.GetCurrentMovie()) return;
    MediaFileReloader reloader(doc);
    for (auto& sound : doc.GetCurrentMovie()->m_Sounds)
        if (auto* media = dynamic_cast<CMediaSound*>(sound.get()); media && media->IsChangedOnDisk(doc))
            reloader.ReloadSound(*media);
    doc.m_SoundTime = std::filesystem::file_time_type::clock::now();
}

SoundDialogModel::SoundDialogModel(EditorContext& frame, CKeyFrame* target) : m_Frame(frame), m_pTarget(target) {
    UpdateFields();
}

SoundDialogModel::~SoundDialogModel() {
    // An editor still running ends without telling a dialog that is gone; the application's
    // running flag is cleared all the same.
    if (m_bWatching) m_Frame.App().m_Editors.Detach(this);
}

CFunDoc* SoundDialogModel::Doc() const { return m_Frame.Document(); }

CKeyFrame* SoundDialogModel::KeyFrame() const {
    if (!Doc()) return nullptr;
    return m_pTarget ? m_pTarget : m_Frame.CurrentKeyFrame();
}

void SoundDialogModel::UpdateFields() {
    CKeyFrame* kf = KeyFrame();
    m_pShown = kf && kf->GetSoundCount() > 0 ? kf->GetSound(0) : nullptr;
    m_Fields = FieldValues{};
    if (!m_pShown) return;
    m_Fields.hasSound = true;
    m_Fields.fileName = m_pShown->GetFileName();
    m_Fields.loops = std::to_string(kf->m_nSlide);
    m_Fields.info = SoundInfoText(m_pShown->m_fDuration, m_pShown->m_nSampleRate);
    // Only an MP3 sound can stream.
    m_Fields.streamEnabled = m_pShown->IsMp3();
    m_Fields.streamChecked = m_Fields.streamEnabled && kf->m_bStreamSound != 0;
}

void SoundDialogModel::SelectSound() {
    platform::FilePrompt prompt;
    prompt.filter = kSoundFilter;
    const std::optional<std::string> path = platform::GetHost().PromptOpenFile(prompt);
    if (path) ChooseFile(*path);
}

void SoundDialogModel::RemoveAllSounds(CKeyFrame& kf) {
    CFunMovie* movie = Doc()->GetCurrentMovie();
    for (int i = kf.GetSoundCount() - 1; i >= 0; --i) kf.RemoveSoundAt(i, *movie);
}

void SoundDialogModel::ChooseFile(const std::string& path) {
    CFunDoc* doc = Doc();
    CKeyFrame* kf = KeyFrame();
    if (!kf || !doc->GetCurrentMovie()) return;
    CSwfSound* sound = FindOrAddSoundFile(*doc, path);
    if (!sound) return;
    for (int i = 0; i < kf->GetSoundCount(); ++i)
        if (kf->GetSound(i) == sound) return;  // the key frame already holds this very sound
    RemoveAllSounds(*kf);
    kf->AddSound(sound);
    UpdateFields();
    doc->SetModifiedFlag(true);
    m_bChanged = true;
}

void SoundDialogModel::RemoveSound() {
    CKeyFrame* kf = KeyFrame();
    if (!kf || kf->GetSoundCount() == 0) return;
    const int answer = platform::GetHost().Message(kRemoveSoundAsk, platform::MB_YESNO | platform::MB_ICONQUESTION);
    if (answer != platform::IDYES) return;
    RemoveAllSounds(*kf);
    UpdateFields();
    Doc()->SetModifiedFlag(true);
    m_bChanged = true;
}

void SoundDialogModel::Play() {
    UpdateFields();
    if (!m_pShown) return;
    if (Doc()) PlaySoundOf(*Doc(), *m_pShown, playSound);
}

void SoundDialogModel::SetLoopsText(const std::string& text) {
    CKeyFrame* kf = KeyFrame();
    if (!kf || kf->GetSoundCount() == 0) return;
    const int loops = LoopsOfText(text);
    if (loops == kf->m_nSlide) return;
    kf->m_nSlide = loops;
    m_Fields.loops = std::to_string(loops);
    Doc()->SetModifiedFlag(true);
    m_bChanged = true;
}

void SoundDialogModel::SetStream(bool on) {
    m_Fields.streamChecked = on;
    CKeyFrame* kf = KeyFrame();
    if (!kf || kf->GetSoundCount() == 0) return;
    const int flag = on ? 1 : 0;
    if (kf->m_bStreamSound == flag) return;
    kf->m_bStreamSound = flag;
    // The stream flag marks the document but is not a change the opener redraws for.
    Doc()->SetModifiedFlag(true);
}

std::vector<std::string> SoundDialogModel::EditorMenu() { return AudioEditorNames(m_Frame.App()); }

bool SoundDialogModel::RunEditorCommand(int command) {
    const int index = command - cmd::ID_FIRST_SOUND_EDITOR;
    CFunDoc* doc = Doc();
    if (!doc || index < 0 || index >= kSoundEditorCommands) return false;
    UpdateFields();
    const std::string file = m_pShown ? m_pShown->GetFileName() : std::string();
    if (!m_Frame.App().m_Editors.LaunchAudioEditor(index, file, doc->m_strDocFolder, this)) return false;
    m_bWatching = true;
    return true;
}

void SoundDialogModel::OnEditorEnded(pid_t /*pid*/) {
    m_bWatching = false;
    if (CFunDoc* doc = Doc()) ReloadChangedSounds(*doc);
    UpdateFields();
    if (fieldsChanged) fieldsChanged();
}

void SoundDialogModel::ShowHelp() { ShowHelpTopic(m_Frame.helpWindows, kSoundHelpTopic); }

}  // namespace glim::editor::score
