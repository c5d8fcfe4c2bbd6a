/*
 * Edits a key frame's action list in place, with one selected line as the target of each command.
 * RunCommand maps button and menu ids to the methods; add and edit pass the action through the
 * editAction callback, which must be set or they do nothing. Successful changes end in
 * AfterChange, which marks the document and the page as changed. The list itself lives in the key
 * frame, so the stored selection is checked against the current count each time it is used.
 */
#include "editor/dialogs/frame_actions_dialog.h"

#include <algorithm>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/help_windows.h"
#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace cmdfa = frame_actions_cmd;

namespace {

// Both levels get the long add menu; the remaining ones get the short one.
bool FrameActionsAdvancedLevel(int level) { return level == cmd::ID_LEVEL_ADVANCED || level == cmd::ID_LEVEL_OTHER; }

}  // namespace

void WarnOfStopInFirstFrame(const CFunDoc& doc, const CKeyFrame& keyFrame) {
    const CFunMovie* movie = doc.GetCurrentMovie();
    // The first key frame is recognised by its address, so the caller must pass the movie's own
    // object and not a copy.
    if (!movie || movie->GetKeyFrameCount() < 1 || movie->GetKeyFrame(0) != &keyFrame) return;
    for (int i = 0; i < keyFrame.GetActionCount(); ++i)
        if (const Action* a = AsAction(keyFrame.GetAction(i)); a && a->IsStopMovie()) {
            platform::GetHost().Message(score::kMsgStopInFirstFrame, platform::MB_OK | platform::MB_ICONINFORMATION);
            // One message is enough, however many stop actions the frame holds.
            return;
        }
}

FrameActionsPage::FrameActionsPage(EditorContext& frame, CKeyFrame& keyFrame, bool autoScript)
    : m_Frame(frame), m_KeyFrame(keyFrame), m_bAutoScript(autoScript) {
    if (Count() > 0) m_nSelected = 0;
}

CFunDoc* FrameActionsPage::Doc() const { return m_Frame.Document(); }

int FrameActionsPage::Count() const { return m_KeyFrame.GetActionCount(); }

// Pulls a selection past the end back to the last action: selection 4 with three actions gives 2.
// With no actions the result is -1, so callers test the count first.
int FrameActionsPage::Clamped() const { return std::min(m_nSelected, Count() - 1); }

std::vector<std::string> FrameActionsPage::Lines() const {
    CFunDoc* doc = Doc();
    const CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    std::vector<std::string> lines;
    for (int i = 0; i < Count(); ++i) {
        const Action* a = AsAction(m_KeyFrame.GetAction(i));
        // An entry that is not an Action gives an empty line, which keeps line numbers equal to
        // action indexes.
        lines.push_back(a ? a->Describe(movie, doc) : std::string());
    }
    return lines;
}

// An index outside the list clears the selection instead of being clamped.
void FrameActionsPage::Select(int index) { m_nSelected = index >= 0 && index < Count() ? index : -1; }

bool FrameActionsPage::CanEdit() const {
    if (m_nSelected < 0 || Count() < 1) return false;
    const Action* a = AsAction(m_KeyFrame.GetAction(Clamped()));
    // Actions without a dialog can be selected, moved and deleted but not edited.
    return a && DialogOf(*a).kind != ActionDialog::None;
}

// The short menu leaves out scripts, loading and unloading movies, dynamic text, FS Command and
// Javascript. Command 32972 is in both menus under different labels, and entries with command 0
// carry no action.
std::vector<score::ScoreMenuItem> FrameActionsPage::AddMenu() const {
    if (FrameActionsAdvancedLevel(m_Frame.App().m_nSkillLevel))
        return {{cmdfa::kActionScript, "Action Script..."},
                {0, ""},
                {32962, "Go To URL (URL Link)..."},
                {32972, "Go To Frame..."},
                {0, ""},
                {32957, "Load Movie..."},
                {32959, "Unload Movie..."},
                {0, ""},
                {32956, "Play Movie"},
                {32955, "Stop Movie"},
                {32958, "Stop Sounds"},
                {0, ""},
                {cmdfa::kSetDynamicText, "Set Dynamic Text..."},
                {cmdfa::kLoadDynamicText, "Load Dynamic Text..."},
                {0, ""},
                {32992, "FS Command..."},
                {561, "Javascript..."}};
    return {{32962, "Go To URL (URL Link)..."},
            {32972, "Go To Key Frame..."},
            {0, ""},
            {32956, "Play Movie"},
            {32955, "Stop Movie"},
            {32958, "Stop Sounds"}};
}

bool FrameActionsPage::IsMenuItemEnabled(int command) const {
    if (command != cmdfa::kSetDynamicText && command != cmdfa::kLoadDynamicText) return true;
    const CFunMovie* movie = Doc() ? Doc()->GetCurrentMovie() : nullptr;
    // Without a document or movie the loop does not run and the two dynamic text items stay
    // disabled. One text field anywhere in the current movie is enough to enable them.
    for (int i = 0; movie && i < movie->GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie->GetShapeParent(i); p && p->Is(KindTrait::TextField)) return true;
    return false;
}

bool FrameActionsPage::AddFromMenu(int command) {
    // Checked here again, so a disabled item adds nothing even if its command arrives.
    if (!IsMenuItemEnabled(command)) return false;
    return Add(score::MakeEventAction(command));
}

// Takes ownership of the action; on a false return it is destroyed with the parameter. The raw
// pointer is used only for the edit, before the action moves into the key frame.
bool FrameActionsPage::Add(std::unique_ptr<CAction> action) {
    Action* a = AsAction(action.get());
    // A cancelled edit drops the new action: the key frame stays as it was.
    if (!a || !editAction || !editAction(*a, true)) return false;
    m_KeyFrame.AddAction(std::move(action));
    m_nSelected = Count() - 1;
    AfterChange(true);
    // Runs after the action is in the key frame, since the check reads the key frame's list.
    if (CFunDoc* doc = Doc()) WarnOfStopInFirstFrame(*doc, m_KeyFrame);
    return true;
}

bool FrameActionsPage::Edit() {
    if (m_nSelected < 0 || Count() < 1) return false;
    // The clamped index is stored, so the selection shown afterwards is the line that was edited.
    m_nSelected = Clamped();
    Action* a = AsAction(m_KeyFrame.GetAction(m_nSelected));
    // The callback works directly on the key frame's action; a false result skips the change
    // marks.
    if (!a || !editAction || !editAction(*a, false)) return false;
    AfterChange(true);
    return true;
}

bool FrameActionsPage::EditAt(int row) {
    Select(row);
    return Edit();
}

bool FrameActionsPage::Delete() {
    if (m_nSelected < 0 || Count() < 1) return false;
    const int index = Clamped();
    m_KeyFrame.RemoveActionAt(index);
    // The line above becomes the selection; deleting the first line leaves none.
    m_nSelected = index - 1;
    AfterChange(true);
    return true;
}

bool FrameActionsPage::Move(int by) {
    if (m_nSelected < 0 || Count() < 1) return false;
    const int from = Clamped();
    const int to = from + by;
    // A move past either end is refused without marking anything: with three actions, index 2
    // cannot go to 3.
    if (to < 0 || to >= Count()) return false;
    m_KeyFrame.SwapActions(from, to);
    // The selection follows the moved action, so repeated moves carry the same one along.
    m_nSelected = to;
    AfterChange(false);
    return true;
}

bool FrameActionsPage::MoveUp() { return Move(-1); }

bool FrameActionsPage::MoveDown() { return Move(1); }

// Adding, editing and deleting also refresh the score pane; a change of order passes false and
// only sets the two flags.
void FrameActionsPage::AfterChange(bool refreshScore) {
    if (CFunDoc* doc = Doc()) doc->SetModifiedFlag(true);
    m_bChanged = true;
    if (refreshScore) platform::GetHost().RefreshPanes(platform::REFRESH_SCORE);
}

void FrameActionsPage::ShowHelp() { ShowHelpTopic(m_Frame.helpWindows, kFrameActionsHelpTopic); }

// Only picks the command; the caller passes it to RunCommand. For kEdit the selection is set
// first, because the edit acts on the selected line. When there are actions but no script, the
// answer is 0 and the selection stays.
int FrameActionsPage::ScriptStartCommand() {
    if (Count() < 1) return cmdfa::kActionScript;
    for (int i = 0; i < Count(); ++i)
        if (const Action* a = AsAction(m_KeyFrame.GetAction(i)); a && a->IsScripting()) {
            m_nSelected = i;
            return cmdfa::kEdit;
        }
    return 0;
}

// The result tells whether the key frame changed, which is why help answers false. Ids not listed
// are taken as add menu items.
bool FrameActionsPage::RunCommand(int command) {
    switch (command) {
        case cmdfa::kEdit:
            // CanEdit comes first, so an action that has no dialog is not sent to editAction.
            return CanEdit() && Edit();
        case cmdfa::kDelete:
            return Delete();
        case cmdfa::kUp:
            return MoveUp();
        case cmdfa::kDown:
            return MoveDown();
        case cmdfa::kHelp:
            ShowHelp();
            return false;
        default:
            return AddFromMenu(command);
    }
}

}  // namespace glim::editor
