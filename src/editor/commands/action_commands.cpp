/*
 * Runs the commands that open editors for frame actions, button events, clip documentation and
 * shape names, together with a few small launchers. Execute finds the handler in kCommands; the
 * handler picks its target from the selection in the current key frame, or from the button being
 * edited, and passes it to one of three window interfaces that may be null. What the window
 * answers decides the handler's result and, for documentation, parameters and names, whether the
 * document is marked as modified. ListHooks reports which commands have their window.
 */
#include "editor/commands/action_commands.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/symbol_editing.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/clip_dialogs.h"
#include "editor/dialogs/task_assistant.h"
#include "editor/state/main_window_services.h"
#include "editor/state/main_window_shell.h"
#include "editor/table/command_ids.h"
#include "kinds/clip/clip.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

inline constexpr const char* kImportSound =
    "For button sounds, double-click on the button to access its properties.\r\n\r\nOtherwise, use menu bar Views > "
    "Actions and Sounds or the Actions and Sounds tabbed page of the Timeline.";

// The tasks of the Simple Task Assistant: the command each posts; 0 opens the properties panel
// (when it is not open); a negated command is posted only when the panel is not open.
constexpr int kPanel = 0;
// Indexed by the number ChooseTask answers, so the order has to match the dialog's tasks: answer 0
// posts ID_IMPORT_IMAGE and answer 5 posts ID_FILL_SELECTED_SHAPES, the latter only with the panel
// closed. The sign can carry that condition because the command ids themselves are positive.
constexpr int kTaskCommands[] = {cmd::ID_IMPORT_IMAGE,
                                 cmd::ID_ADD_TEXT,
                                 kPanel,
                                 cmd::ID_ACTIONS_SOUNDS_OVERVIEW,
                                 kPanel,
                                 -cmd::ID_FILL_SELECTED_SHAPES,
                                 kPanel,
                                 cmd::ID_BUTTON_TOGGLE,
                                 cmd::ID_SET_BUTTON_FLAG,
                                 kPanel,
                                 kPanel,
                                 cmd::ID_ADD_FRAME,
                                 cmd::ID_PLAY_MOVIE,
                                 cmd::ID_ADD_TO_WEB_PAGE_WIZARD};
// This catches a missing or extra entry, but not two entries in the wrong order.
static_assert(sizeof kTaskCommands / sizeof *kTaskCommands == kTaskAssistantTaskCount, "one command per task");

// A symbol counts as a button once it has button states, even when its own kind is not Button. A
// shape without a parent never counts.
bool IsButtonStateShape(const ShapeByFrame& s) {
    const CShapeParent* p = s.GetShapeParent();
    if (!p) return false;
    const auto* symbol = dynamic_cast<const CShapeSymbol*>(p);
    return p->Is(KindTrait::Button) || (symbol && symbol->HasButtonStates());
}

}  // namespace

// Ids and Execute both read this table, so a command added here is listed and run at once. Where
// two ids share a handler, the handler tells them apart by the commandId it is given.
const CommandBinding<ActionCommands> ActionCommands::kCommands[] = {
    {cmd::ID_FRAME_ACTIONS, &ActionCommands::FrameActions},
    {cmd::ID_FRAME_ACTION_SCRIPT, &ActionCommands::FrameActions},
    {cmd::ID_NAVIGATION_OVERVIEW, &ActionCommands::NavigationOverview},
    {cmd::ID_BUTTON_ACTIONS_SOUNDS, &ActionCommands::ButtonActionsSounds},
    {cmd::ID_BUTTON_DOCUMENTATION, &ActionCommands::Documentation},
    {cmd::ID_CLIP_PARAMETERS, &ActionCommands::Documentation},
    {cmd::ID_IMPORT_SOUND_TIP, &ActionCommands::ImportSoundTip},
    {cmd::ID_SELECT_WHICH_SHAPE, &ActionCommands::SelectWhichShape},
    {cmd::ID_RENAME_SHAPE, &ActionCommands::Rename},
    {cmd::ID_TASK_ASSISTANT, &ActionCommands::RunTask},
};

std::vector<int> ActionCommands::Ids() const { return BoundIds(kCommands); }

// Null has three causes: no key frame, no selected button, or several of them. Only the last shows
// the refusal, so a caller that must treat them differently has to look for itself, as
// ButtonActionsSounds does.
CShapeParent* ActionCommands::SelectedButton(const char* refusal) const {
    const CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf) return nullptr;
    CShapeParent* found = nullptr;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsSelectedAndEditable() || !IsButtonStateShape(*s)) continue;
        if (found) {
            ShowCommandMessage(refusal);
            return nullptr;
        }
        found = s->GetShapeParent();
    }
    return found;
}

bool ActionCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool ActionCommands::ImportSoundTip(int) {
    platform::GetHost().MessageBox(kImportSound, "", platform::MB_OK | platform::MB_ICONINFORMATION);
    return true;
}

bool ActionCommands::NavigationOverview(int) {
    // The command counts as handled even when there is no window to open.
    if (editors) editors->NavigationOverview();
    return true;
}

bool ActionCommands::SelectWhichShape(int) { return ChooseGroupMember(); }

bool ActionCommands::FrameActions(int commandId) {
    const bool script = commandId == cmd::ID_FRAME_ACTION_SCRIPT;
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf || !editors) return false;
    // The answer says whether anything changed; the overview pane is refreshed only then.
    const bool changed = editors->FrameActions(*kf, script);
    if (changed) platform::GetHost().RefreshPanes(platform::REFRESH_OVERVIEW);
    return changed;
}

bool ActionCommands::ButtonActionsSounds(int) {
    const CommandContext c(m_Frame);
    CShapeParent* button = nullptr;
    if (c.SymbolState()) {
        // Inside button states the button is the one being edited, never the bones-mode target;
        // the Up state opens nothing (the panes still refresh).
        if (m_Frame.Commands().Bones().buttonState != kButtonStateNormal)
            button = m_Frame.Commands().Levels().EditedButton();
    } else {
        const CKeyFrame* kf = c.KeyFrame();
        if (!kf || kf->GetShapeCount() < 1) return false;
        // The buttons are counted before SelectedButton is asked, because its null does not say
        // whether there were none or several. Several show the message and stop here; with none,
        // button stays null and the code goes on to refresh the panes.
        int buttons = 0;
        for (int i = 0; i < kf->GetShapeCount(); ++i)
            if (const ShapeByFrame* s = kf->GetShape(i); s && s->IsSelectedAndEditable() && IsButtonStateShape(*s))
                ++buttons;
        if (buttons > 1) {
            ShowCommandMessage(kOneButtonSound);
            return false;
        }
        button = SelectedButton(kOneButtonSound);
    }
    bool changed = false;
    // Without a button or a window nothing opens and the result is false, yet the panes are
    // refreshed all the same.
    if (button && buttonWindows) changed = buttonWindows->ButtonActionsSounds(*button);
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES | platform::REFRESH_OVERVIEW);
    return changed;
}

bool ActionCommands::Documentation(int commandId) {
    const bool parameters = commandId == cmd::ID_CLIP_PARAMETERS;
    // The rows that post these commands belong to movie clips and what is built on them
    // (buttons, video clips, components): the one such shape selected is edited.
    const CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf || kf->GetShapeCount() < 1) return false;
    CShapeSprite* clip = nullptr;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        const CShapeParent* p = s && s->IsSelectedAndEditable() ? s->GetShapeParent() : nullptr;
        // Other selected shapes are passed over, so one clip selected together with plain shapes
        // is still accepted. A second clip is refused, because a dialog edits a single one.
        if (!p || !p->Is(KindTrait::SpriteLike)) continue;
        if (clip) {
            ShowCommandMessage(kOneButtonActions);
            return false;
        }
        clip = DocumentedClip(*s->GetShapeParent());
    }
    bool done = false;
    if (clip && parameters && clipWindows) {
        // The dialog edits the clip's list directly; Cancel puts back copies of what it held.
        const ClipParametersBackup backup(*clip);
        done = clipWindows->ClipParameters(*clip);
        if (!done) backup.Restore(*clip);
    } else if (clip && !parameters && clipWindows) {
        done = clipWindows->Documentation(*clip);
    }
    // The document is marked only after an accepted edit; the refresh below runs after a cancelled
    // one too.
    if (done) m_Frame.Document()->SetModifiedFlag(true);
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return done;
}

bool ActionCommands::Rename(int) {
    const CommandContext c(m_Frame);
    // Tested before PrepareForCommand, so a refused command prepares nothing.
    if (!c.ShapesSelected()) {
        ShowCommandMessage(kFirstSelect);
        return false;
    }
    m_Frame.PrepareForCommand(1, 1);
    // The key frame and its shapes are looked up only after PrepareForCommand, so no pointer to
    // them is carried across that call.
    CKeyFrame* kf = c.KeyFrame();
    ShapeByFrame* top = nullptr;
    // The search runs from the last shape to the first and stops at the first hit. With shapes 1
    // and 4 selected, shape 4 is renamed and shape 1 keeps its name.
    for (int i = kf->GetShapeCount() - 1; i >= 0 && !top; --i)
        if (ShapeByFrame* s = kf->GetShape(i); s && s->IsSelectedAndEditable()) top = s;
    if (!top || !top->GetShapeParent() || !clipWindows) return false;
    if (!clipWindows->RenameShape(*top->GetShapeParent())) return false;
    m_Frame.Document()->SetModifiedFlag(true);
    platform::GetHost().RefreshPanes(platform::REFRESH_VIEW | platform::REFRESH_OVERVIEW |
                                     platform::REFRESH_PROPERTIES);
    return true;
}

bool ActionCommands::ChooseGroupMember() {
    const CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    ShapeByFrame* only = nullptr;
    // A missing key frame ends the loop at once and leaves only null, which the test below turns
    // into false.
    for (int i = 0; kf && i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        // Two selected shapes end the command without a message, unlike the button commands.
        if (only) return false;
        only = s;
    }
    if (!only || !only->GetShapeParent() || !only->GetShapeParent()->Is(KindTrait::Group)) return false;
    FrameTimers& timers = m_Frame.Commands().Timers();
    // The flag goes up before the chooser opens and is not lowered here. The timer is started
    // after the call returns, so the flag still stands when control comes back.
    timers.shapeChooserActive = true;
    if (editors) editors->ChooseGroupMember(*only->GetShapeParent());
    timers.StartChooserTimer();
    m_Frame.InvalidateView();
    return true;
}

bool ActionCommands::RunTask(int) {
    // An empty answer covers both a missing editors pointer and a dialog left without a choice.
    // The range test below protects the table lookup.
    const std::optional<int> task = editors ? editors->ChooseTask() : std::nullopt;
    constexpr int count = static_cast<int>(sizeof(kTaskCommands) / sizeof(kTaskCommands[0]));
    if (!task || *task < 0 || *task >= count) return false;
    // Without a window shell the panel counts as closed, so tasks that depend on it still post
    // their command.
    const bool panelOpen = m_Frame.windowShell && m_Frame.windowShell->PropertiesPanelOpen();
    const int posted = kTaskCommands[*task];
    if (posted == kPanel || posted < 0) {
        // Zero posts ID_VIEW_PROPERTIES, and a negative entry is negated back into its real id.
        // With the panel already open nothing is posted, but the task still counts as run.
        if (!panelOpen) platform::GetHost().PostCommand(posted == kPanel ? cmd::ID_VIEW_PROPERTIES : -posted);
        return true;
    }
    platform::GetHost().PostCommand(posted);
    return true;
}

// Each command is reported with whether the window it needs is present. ID_IMPORT_SOUND_TIP is
// left out, as it needs only the host's message box. A new command in kCommands that opens a
// window belongs in one of these groups.
void ActionCommands::ListHooks(const HookList& list) const {
    for (int id : {cmd::ID_FRAME_ACTIONS, cmd::ID_FRAME_ACTION_SCRIPT, cmd::ID_SELECT_WHICH_SHAPE,
                   cmd::ID_NAVIGATION_OVERVIEW, cmd::ID_TASK_ASSISTANT})
        list(id, editors != nullptr);
    list(cmd::ID_BUTTON_ACTIONS_SOUNDS, buttonWindows != nullptr);
    for (int id : {cmd::ID_BUTTON_DOCUMENTATION, cmd::ID_CLIP_PARAMETERS, cmd::ID_RENAME_SHAPE})
        list(id, clipWindows != nullptr);
}

}  // namespace glim::editor
