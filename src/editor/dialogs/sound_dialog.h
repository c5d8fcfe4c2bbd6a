#pragma once
// The "Sound" dialog without a window: the one sound the current key frame starts, how often it
// loops and whether it streams. The score's actions and sounds page opens it; the window shows
// `Fields()` and calls the operations, which edit the key frame at once (the dialog has only a
// closing button). `Changed()` tells the opener afterwards whether the sound, its removal or the
// loop count changed.

#include <functional>
#include <string>
#include <vector>

#include "base/app/external_editors.h"
#include "editor/table/command_ids.h"

namespace glim {
namespace app {
class CFunApp;
}
class CFunDoc;
class CKeyFrame;
class CSwfSound;
}  // namespace glim

namespace glim::editor {
class EditorContext;
}

namespace glim::editor::score {

inline constexpr const char* kSoundFilter = "All Formats|*.mp3;*.wav|*.mp3|*.mp3|*.wav|*.wav||";
inline constexpr const char* kRemoveSoundAsk = "Are you sure you want to remove the sound?";
inline constexpr const char* kNoAudioEditors = "Assign audio editors in File > Preferences.";
inline constexpr const char* kSoundHelpTopic = "Context Help/addsound.htm";
// The tips of the buttons: select, remove, play, edit, help.
inline constexpr const char* kSoundTips[5] = {"Select Sound", "Delete Sound", "Play Sound",
                                              "Edit Sound with Sound Editor", "Help"};
// The editors menu has six commands from cmd::ID_FIRST_SOUND_EDITOR.
inline constexpr int kSoundEditorCommands = 6;

class SoundDialogModel : public app::EditorEndReceiver {
public:
    // What the controls show.
    struct FieldValues {
        std::string fileName;  // the stored name
        std::string info;      // "  3.5 s, 44.1 kHz"
        std::string loops = "0";
        bool hasSound = false;  // Remove, Play and the loops box are enabled
        bool streamEnabled = false;
        bool streamChecked = false;
    };

    // Edits `target` when given, else the current key frame.
    explicit SoundDialogModel(EditorContext& frame, CKeyFrame* target = nullptr);
    ~SoundDialogModel() override;
    SoundDialogModel(const SoundDialogModel&) = delete;
    SoundDialogModel& operator=(const SoundDialogModel&) = delete;

    const FieldValues& Fields() const { return m_Fields; }
    bool Changed() const { return m_bChanged; }
    CSwfSound* ShownSound() const { return m_pShown; }
    void UpdateFields();

    // "...": asks for a WAV or MP3 file and makes it the key frame's one sound.
    void SelectSound();
    // The same with the file already chosen (a full path).
    void ChooseFile(const std::string& path);
    // Remove, after asking.
    void RemoveSound();
    // Play: the shown sound goes to `playSound`.
    std::function<void(CSwfSound& sound, const std::string& fullPath)> playSound;
    void Play();
    // Every change of the loops box's text.
    void SetLoopsText(const std::string& text);
    void SetStream(bool on);

    // Edit: the names of the configured editors for its menu; empty after telling the user to
    // assign some.
    std::vector<std::string> EditorMenu();
    // A command of the editors menu (32984 + k starts editor k on the shown sound).
    bool RunEditorCommand(int command);
    // The editor ended: the document's changed sounds are read again and the fields updated;
    // `fieldsChanged` lets the window show them.
    void OnEditorEnded(pid_t pid) override;
    std::function<void()> fieldsChanged;
    // Help: the dialog's help topic through the main window.
    void ShowHelp();

private:
    CFunDoc* Doc() const;
    CKeyFrame* KeyFrame() const;
    void RemoveAllSounds(CKeyFrame& kf);

    EditorContext& m_Frame;
    CKeyFrame* m_pTarget = nullptr;
    FieldValues m_Fields;
    CSwfSound* m_pShown = nullptr;
    bool m_bChanged = false;
    bool m_bWatching = false;
};

// The information text of a sound: its seconds ("%#5.1f"), " s, ", its kHz ("%#4.1f"), " kHz".
std::string SoundInfoText(float seconds, int sampleRate);

// What the sound editors of key frames and buttons share.
// The sound of the current movie for the file at `path` (a full path): the one the movie holds
// under the same stored name, else a new WAV or MP3 sound (the extension in any case), measured
// and added to the movie. Null for another extension (nothing is said) or a file that cannot be
// read (the sound says why).
CSwfSound* FindOrAddSoundFile(CFunDoc& doc, const std::string& path);
// A loops box's text as a number: its leading digits (capped at the largest int), 0 without any.
int LoopsOfText(const std::string& text);
// The names of the configured audio editors, at most six; none after telling the user to assign some.
std::vector<std::string> AudioEditorNames(const app::CFunApp& app);
// Plays a sound: an MP3 through a movie of its own, as the published movie will play it, any
// other through `playFile` with its full path.
void PlaySoundOf(CFunDoc& doc, CSwfSound& sound,
                 const std::function<void(CSwfSound& sound, const std::string& fullPath)>& playFile);
// After an outside editor ended: every sound of the current movie whose file changed is read
// again, and the document's sound time moves to now.
void ReloadChangedSounds(CFunDoc& doc);

}  // namespace glim::editor::score
