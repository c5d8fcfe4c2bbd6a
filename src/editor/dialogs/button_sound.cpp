/*
 * Keeps a working copy of one button slot, a sound and its loop count, read from the button at
 * construction and written to a button only by StoreInto. Choosing, removing or changing loops
 * alters that copy, brings the displayed fields up to date and marks the document modified. An
 * audio editor can be launched on the sound; when it ends, the changed sounds are reloaded and the
 * window is told through fieldsChanged.
 */
#include "editor/dialogs/button_sound.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/sound_dialog.h"
#include "editor/state/help_windows.h"
#include "editor/table/command_ids.h"
#include "kinds/group/group.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/movie_objects.h"

namespace glim::editor::score {

namespace {

// The loop count field of a slot on the two kinds of shape that can be buttons.
int* SlotLoopsField(CShapeParent& button, ButtonSoundSlot slot) {
    // Each kind of shape has its own loop members, so the address is picked per kind and both
    // reading and writing go through it.
    if (auto* s = dynamic_cast<CShapeSymbol*>(&button))
        return slot == ButtonSoundSlot::Up     ? &s->m_nUpLoops
               : slot == ButtonSoundSlot::Over ? &s->m_nOverLoops
                                               : &s->m_nDownLoops;
    if (auto* g = dynamic_cast<CShapeGroupParent*>(&button))
        return slot == ButtonSoundSlot::Up     ? &g->m_nUpLoops
               : slot == ButtonSoundSlot::Over ? &g->m_nOverLoops
                                               : &g->m_nDownLoops;
    // Any other shape has no loop count: ButtonSlotLoops then answers 0 and SetButtonSlot stores
    // the sound alone.
    return nullptr;
}

}  // namespace

CSwfSound* ButtonSlotSound(const CShapeParent& button, ButtonSoundSlot slot) {
    // Up, Over and Down are sounds 1, 2 and 3; SetButtonSlot has to keep the same pairing, or a
    // sound would come back in another slot.
    switch (slot) {
        case ButtonSoundSlot::Up:
            return button.GetSound1();
        case ButtonSoundSlot::Over:
            return button.GetSound2();
        case ButtonSoundSlot::Down:
            return button.GetSound3();
    }
    return nullptr;
}

int ButtonSlotLoops(const CShapeParent& button, ButtonSoundSlot slot) {
    // The cast only lets the reader share the field lookup with the writer; nothing is written
    // through this pointer.
    const int* loops = SlotLoopsField(const_cast<CShapeParent&>(button), slot);
    return loops ? *loops : 0;
}

void SetButtonSlot(CShapeParent& button, ButtonSoundSlot slot, CSwfSound* sound, int loops) {
    switch (slot) {
        case ButtonSoundSlot::Up:
            button.SetSound1(sound);
            break;
        case ButtonSoundSlot::Over:
            button.SetSound2(sound);
            break;
        case ButtonSoundSlot::Down:
            button.SetSound3(sound);
            break;
    }
    if (int* field = SlotLoopsField(button, slot)) *field = loops;
}

ButtonSoundModel::ButtonSoundModel(EditorContext& frame, const CShapeParent& button, ButtonSoundSlot slot)
    : m_Frame(frame), m_pSound(ButtonSlotSound(button, slot)), m_nLoops(ButtonSlotLoops(button, slot)) {
    // The button itself is not kept, which is why StoreInto has to be given one.
    UpdateFields();
}

ButtonSoundModel::~ButtonSoundModel() {
    // An editor still running ends without telling a model that is gone; the application's
    // running flag is cleared all the same.
    if (m_bWatching) m_Frame.App().m_Editors.Detach(this);
}

CFunDoc* ButtonSoundModel::Doc() const { return m_Frame.Document(); }

void ButtonSoundModel::StoreInto(CShapeParent& button, ButtonSoundSlot slot) const {
    SetButtonSlot(button, slot, m_pSound, m_nLoops);
}

void ButtonSoundModel::UpdateFields() {
    // Starting from blank values leaves no name or duration of a removed sound behind. With 3
    // loops, removing the sound blanks the fields, and the next sound chosen shows 3 again.
    m_Fields = FieldValues{};
    if (!m_pSound) return;  // the loop count is kept for a sound chosen later
    m_Fields.hasSound = true;
    m_Fields.fileName = m_pSound->GetFileName();
    m_Fields.loops = std::to_string(m_nLoops);
    m_Fields.info = SoundInfoText(m_pSound->m_fDuration, m_pSound->m_nSampleRate);
}

void ButtonSoundModel::Modified() {
    if (CFunDoc* doc = Doc()) doc->SetModifiedFlag(true);
    m_bChanged = true;
}

void ButtonSoundModel::SelectSound() {
    platform::FilePrompt prompt;
    prompt.filter = kSoundFilter;
    const std::optional<std::string> path = platform::GetHost().PromptOpenFile(prompt);
    if (path) ChooseFile(*path);
}

void ButtonSoundModel::ChooseFile(const std::string& path) {
    CFunDoc* doc = Doc();
    CSwfSound* sound = doc ? FindOrAddSoundFile(*doc, path) : nullptr;
    // A file that yields no sound leaves the earlier choice, the fields and the changed flag as
    // they were.
    if (!sound) return;
    m_pSound = sound;
    UpdateFields();
    Modified();
}

void ButtonSoundModel::RemoveSound() {
    if (!m_pSound) return;
    const int answer = platform::GetHost().Message(kRemoveSoundAsk, platform::MB_YESNO | platform::MB_ICONQUESTION);
    if (answer != platform::IDYES) return;
    // Only the model lets go of the sound here; the button keeps its own until StoreInto passes
    // the null on.
    m_pSound = nullptr;
    UpdateFields();
    Modified();
}

void ButtonSoundModel::Play() {
    if (m_pSound && Doc()) PlaySoundOf(*Doc(), *m_pSound, playSound);
}

void ButtonSoundModel::SetLoopsText(const std::string& text) {
    if (!m_pSound) return;
    const int loops = LoopsOfText(text);
    // Numbers are compared, not texts, so typing the same count in another form does not mark the
    // document modified.
    if (loops == m_nLoops) return;
    m_nLoops = loops;
    m_Fields.loops = std::to_string(loops);
    Modified();
}

std::vector<std::string> ButtonSoundModel::EditorMenu() { return AudioEditorNames(m_Frame.App()); }

bool ButtonSoundModel::RunEditorCommand(int command) {
    // Menu commands are numbered from the first editor's id, so that id plus 2 launches editor 2;
    // anything outside the range is refused.
    const int index = command - cmd::ID_FIRST_SOUND_EDITOR;
    CFunDoc* doc = Doc();
    if (!doc || index < 0 || index >= kSoundEditorCommands) return false;
    const std::string file = m_pSound ? m_pSound->GetFileName() : std::string();
    if (!m_Frame.App().m_Editors.LaunchAudioEditor(index, file, doc->m_strDocFolder, this)) return false;
    // Set only after a successful launch, which was given this model to notify; the destructor
    // relies on it to know whether to detach.
    m_bWatching = true;
    return true;
}

void ButtonSoundModel::OnEditorEnded(pid_t /*pid*/) {
    // Cleared first, as the ended editor leaves nothing to detach from.
    m_bWatching = false;
    if (CFunDoc* doc = Doc()) ReloadChangedSounds(*doc);
    // Run after the reload, so the length and sample rate shown are those of the edited file. The
    // changed flag is left alone, since the slot still holds the same sound.
    UpdateFields();
    if (fieldsChanged) fieldsChanged();
}

void ButtonSoundModel::ShowHelp() { ShowHelpTopic(m_Frame.helpWindows, kButtonSoundHelpTopic); }

}  // namespace glim::editor::score
