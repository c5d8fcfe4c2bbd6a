#pragma once
// The editor of one sound slot of a button (its Up, Over or Down sound with its loop count)
// without a window. The "Button Sound" dialog edits the Up slot; the "Over Sound" and
// "Down Sound" pages of the button's Actions and Sounds dialog edit the other two. The model
// keeps the chosen sound and loop count until its host stores them into the button (StoreInto);
// the document is marked modified at once by each change.

#include <functional>
#include <string>
#include <vector>

#include "base/app/external_editors.h"

namespace glim {
class CFunDoc;
class CShapeParent;
class CSwfSound;
}  // namespace glim

namespace glim::editor {
class EditorContext;
}

namespace glim::editor::score {

// The sound slots of a button.
enum class ButtonSoundSlot { Up, Over, Down };

inline constexpr const char* kButtonSoundCaption = "Button Sound";
inline constexpr const char* kOverSoundTitle = "Over Sound";
inline constexpr const char* kDownSoundTitle = "Down Sound";
inline constexpr const char* kButtonSoundHelpTopic = "Context Help\\addbtnsound.htm";

// A slot of a button: the sound (null for none) and its loop count.
CSwfSound* ButtonSlotSound(const CShapeParent& button, ButtonSoundSlot slot);
int ButtonSlotLoops(const CShapeParent& button, ButtonSoundSlot slot);
// Stores a sound (the button takes a use of it and gives up one of the old sound) and a loop count.
void SetButtonSlot(CShapeParent& button, ButtonSoundSlot slot, CSwfSound* sound, int loops);

class ButtonSoundModel : public app::EditorEndReceiver {
public:
    // What the controls show.
    struct FieldValues {
        std::string fileName;  // the stored name
        std::string info;      // "  2.5 s, 44.1 kHz"
        std::string loops = "0";
        bool hasSound = false;  // Remove, Play and the loops box are enabled
    };

    // Starts from the button's slot.
    ButtonSoundModel(EditorContext& frame, const CShapeParent& button, ButtonSoundSlot slot);
    ~ButtonSoundModel() override;
    ButtonSoundModel(const ButtonSoundModel&) = delete;
    ButtonSoundModel& operator=(const ButtonSoundModel&) = delete;

    const FieldValues& Fields() const { return m_Fields; }
    CSwfSound* Sound() const { return m_pSound; }
    int Loops() const { return m_nLoops; }
    // Set by every change (a file chosen, the sound removed, the loop count changed).
    bool Changed() const { return m_bChanged; }
    // Writes the sound and loop count into the button's slot.
    void StoreInto(CShapeParent& button, ButtonSoundSlot slot) const;

    // "...": asks for a WAV or MP3 file.
    void SelectSound();
    // The same with the file already chosen (a full path). A file another slot uses gives the
    // same sound object; one that cannot be read leaves the slot as it was.
    void ChooseFile(const std::string& path);
    // Remove, after asking; the sound stays in the movie's list.
    void RemoveSound();
    // Play: a WAV goes to `playSound` with its full path.
    std::function<void(CSwfSound& sound, const std::string& fullPath)> playSound;
    void Play();
    // Every change of the loops box's text; counts only while a sound is chosen.
    void SetLoopsText(const std::string& text);

    // Edit: the names of the configured editors for its menu; empty after telling the user to
    // assign some.
    std::vector<std::string> EditorMenu();
    // A command of the editors menu (32984 + k starts editor k on the sound, or on no file).
    bool RunEditorCommand(int command);
    // The editor ended: the changed sounds are read again and the fields shown anew through
    // `fieldsChanged`.
    void OnEditorEnded(pid_t pid) override;
    std::function<void()> fieldsChanged;
    // Help (the pages' button).
    void ShowHelp();

private:
    CFunDoc* Doc() const;
    void UpdateFields();
    void Modified();

    EditorContext& m_Frame;
    CSwfSound* m_pSound = nullptr;
    int m_nLoops = 0;
    FieldValues m_Fields;
    bool m_bChanged = false;
    bool m_bWatching = false;
};

}  // namespace glim::editor::score
