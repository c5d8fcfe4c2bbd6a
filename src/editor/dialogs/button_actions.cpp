/*
 * Offers a menu of button actions from one table and applies add, edit, delete and move commands
 * directly to the button it was given. Run takes a command; for an add it makes the default
 * action, passes it to the editAction callback and hands it to the button only when that answers
 * true. The other edits work on the selected line, and each one that succeeds ends in AfterChange,
 * which marks the document and notes the change. ButtonEventsModel joins such a list with two
 * sound models on the same button; their choices reach the button only through Close.
 */
#include "editor/dialogs/button_actions.h"

#include <algorithm>
#include <map>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/state/help_windows.h"
#include "editor/state/score_state.h"
#include "kinds/group/group.h"
#include "kinds/symbol/symbol_shape.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"
#include "model/shape/kind.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

namespace bac = button_actions_cmd;
using C = ActionClass;

// Each add command, the action class it makes and whether the basic menu offers it, in the full
// menu's order; a zero id is a separator (kept only between two items shown).
struct ButtonAddEntry {
    int id;
    const char* text;
    C action;
    bool basic;
    const char* subMenu = nullptr;
};
constexpr const char* kTellTarget = "Tell Target";
// The menu, the enabled check and MakeButtonAction all read this table, so a new row shows up in
// all three. Ids must be unique, since a lookup takes the first match, but texts may repeat: "Play
// Movie..." stands for both 32956 and 33038. The action class of a separator row is not used.
constexpr ButtonAddEntry kButtonAddEntries[] = {
    {bac::kScript, "Action Script...", C::BtnActionScripting, false},
    {0, "", C::BtnMouseEvent, false},
    {32962, "Go to URL (URL Link)...", C::BtnGetURL, true},
    {32972, "Go to Key Frame...", C::BtnGoToFrame, true},
    {0, "", C::BtnMouseEvent, false},
    {32957, "Load Movie...", C::BtnLoadMovie, false},
    {32959, "Unload Movie...", C::BtnUnloadMovie, false},
    {0, "", C::BtnMouseEvent, false},
    {32956, "Play Movie...", C::BtnPlayMovie, true},
    {bac::kStopMovie, "Stop Movie...", C::BtnStopMovie, true},
    {32958, "Stop Sounds...", C::BtnStopSounds, true},
    {0, "", C::BtnMouseEvent, false},
    {bac::kSetDynamicText, "Set Dynamic Text...", C::BtnSetDynamicText, false},
    {bac::kLoadDynamicText, "Load Dynamic Text...", C::BtnLoadVariables, false},
    {bac::kSendFormData, "Send Form Data...", C::BtnSendVariables, false},
    {0, "", C::BtnMouseEvent, false},
    {bac::kClickTag, "getURL(clickTAG)", C::ClickTagAction, true},
    {0, "", C::BtnMouseEvent, false},
    {32994, "Print...", C::BtnPrint, false},
    {32995, "Print as Bitmap...", C::BtnPrintAsBmp, false},
    {0, "", C::BtnMouseEvent, false},
    {32992, "FS Command...", C::BtnFSCommand, false},
    {561, "Javascript...", C::BtnJavascript, false},
    {0, "", C::BtnMouseEvent, false},
    {33038, "Play Movie...", C::BtnPlayMovieTellTarget, false, kTellTarget},
    {33037, "Stop Movie...", C::BtnStopMovieTellTarget, false, kTellTarget},
    {33039, "Stop Sounds...", C::BtnStopSoundsTellTarget, false, kTellTarget},
    {32963, "Mouse Effect Only...", C::BtnMouseEvent, true},
};

// Separators are passed over, so command 0 finds nothing instead of the mouse event class their
// rows carry.
const ButtonAddEntry* FindButtonAddEntry(int command) {
    for (const ButtonAddEntry& e : kButtonAddEntries)
        if (e.id != 0 && e.id == command) return &e;
    return nullptr;
}

bool NeedsTextField(int command) {
    return command == bac::kSetDynamicText || command == bac::kLoadDynamicText || command == bac::kSendFormData;
}

// Without a document or a current movie the loop does not start and the answer is false, which
// disables the commands that need a text field.
bool MovieHasTextField(const CFunDoc* doc) {
    const CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    for (int i = 0; movie && i < movie->GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie->GetShapeParent(i); p && p->Is(KindTrait::TextField)) return true;
    return false;
}

// Taking out and exchanging actions, which the two kinds of button parent each answer.
bool RemoveButtonActionAt(CShapeParent& button, int i) {
    // A shape of neither kind answers false, so DeleteSelected keeps its selection and marks
    // nothing as changed.
    if (auto* s = dynamic_cast<CShapeSymbol*>(&button)) return s->RemoveActionAt(i);
    if (auto* g = dynamic_cast<CShapeGroupParent*>(&button)) return g->RemoveActionAt(i) != 0;
    return false;
}

// Gives no result and checks no index itself; Move tests both lines before calling it.
void SwapButtonActions(CShapeParent& button, int i, int j) {
    if (auto* s = dynamic_cast<CShapeSymbol*>(&button)) s->SwapActions(i, j);
    if (auto* g = dynamic_cast<CShapeGroupParent*>(&button)) g->SwapActions(i, j);
}

}  // namespace

std::vector<ButtonActionMenuItem> ButtonActionAddMenu(int skillLevel) {
    const bool full = skillLevel == app::kSkillAdvanced || skillLevel == app::kSkillOther;
    std::vector<ButtonActionMenuItem> items;
    for (const ButtonAddEntry& e : kButtonAddEntries) {
        // Separators get past this filter and are judged by the next test. At a basic level the
        // script row is dropped, so the separator after it would come first and is dropped too.
        // After "Go to Key Frame..." one separator is kept, both movie loading rows go, and the
        // next separator is skipped because the last item already is one. No separator can end the
        // menu, as the table's last row is basic.
        if (!full && !e.basic && e.id != 0) continue;
        // No separator first, and none twice in a row.
        if (e.id == 0 && (items.empty() || items.back().id == 0)) continue;
        items.push_back({e.id, e.text, e.subMenu});
    }
    return items;
}

// Null for an unknown command is an accepted result: Add tests for it before anything else.
std::unique_ptr<Action> MakeButtonAction(int command) {
    const ButtonAddEntry* e = FindButtonAddEntry(command);
    return e ? MakeAction(e->action) : nullptr;
}

std::vector<TextObjectChoice> DynamicTextObjects(const CFunDoc& doc) {
    std::map<std::string, std::string> byName;  // sorted; the last field of a name gives the variable
    const CFunMovie* movie = doc.GetCurrentMovie();
    for (int i = 0; movie && i < movie->GetShapeParentCount(); ++i) {
        const CShapeParent* p = movie->GetShapeParent(i);
        if (!p || !p->Is(KindTrait::TextField)) continue;
        const auto* field = dynamic_cast<const CTextField*>(p);
        // Assigning by name merges fields: two named "score" with variables a and then b give one
        // choice, with b. A shape that passes the trait test but is no CTextField is listed with
        // an empty variable.
        byName[p->GetName()] = field ? field->m_strVariableName : std::string();
    }
    std::vector<TextObjectChoice> out;
    for (const auto& [name, variable] : byName) out.push_back({name, variable});
    return out;
}

// ---- the list

ButtonActionList::ButtonActionList(EditorContext& frame, CShapeParent& button, Host host)
    : m_Frame(frame), m_Button(button), m_Host(host) {
    // An empty button keeps the selection at -1. Frame and button are held by reference, so both
    // must outlive the list.
    if (Count() > 0) m_nSelection = 0;
}

CFunDoc* ButtonActionList::Doc() const { return m_Frame.Document(); }

// Asked of the button each time and not cached, so the count is right straight after an add or a
// delete.
int ButtonActionList::Count() const { return m_Button.GetActionCount(); }

std::vector<std::string> ButtonActionList::Lines() const {
    CFunDoc* doc = Doc();
    const CFunMovie* movie = doc ? doc->GetCurrentMovie() : nullptr;
    std::vector<std::string> lines;
    for (int i = 0; i < Count(); ++i) {
        const Action* a = AsAction(m_Button.GetAction(i));
        // An entry that is no Action still gets a line, an empty one, because line numbers double
        // as action indexes in Select and the edits.
        lines.push_back(a ? a->Describe(movie, doc) : std::string());
    }
    return lines;
}

void ButtonActionList::Select(int line) { m_nSelection = line >= 0 && line < Count() ? line : -1; }

bool ButtonActionList::IsEnabled(int command) const {
    switch (command) {
        case bac::kAdd:
        case bac::kHelp:
            return true;
        case bac::kEdit: {
            const Action* a = m_nSelection >= 0 ? AsAction(m_Button.GetAction(m_nSelection)) : nullptr;
            return Count() > 0 && a && a->IsEditable();
        }
        case bac::kDelete:
            return m_nSelection >= 0;
        case bac::kUp:
            return m_nSelection > 0;
        case bac::kDown:
            return m_nSelection >= 0 && m_nSelection < Count() - 1;
        default:
            break;
    }
    if (!FindButtonAddEntry(command)) return false;
    // The movie is searched only for the commands that need a text field; the other add commands
    // are enabled without a look at the document.
    return !NeedsTextField(command) || MovieHasTextField(Doc());
}

bool ButtonActionList::Run(int command) {
    switch (command) {
        case bac::kAdd:
            if (showAddMenu) showAddMenu();
            return false;
        case bac::kEdit:
            // The IsEditable test sits in IsEnabled and not in EditSelected, which is how
            // DoubleClick gets past it.
            return IsEnabled(bac::kEdit) && EditSelected();
        case bac::kDelete:
            return DeleteSelected();
        case bac::kUp:
            return Move(-1);
        case bac::kDown:
            return Move(1);
        case bac::kHelp:
            ShowHelpTopic(m_Frame.helpWindows, kButtonActionsHelpTopic);
            return false;
        default:
            break;
    }
    // Tested here as well, so a menu command is refused when it is not in the table or its text
    // field is missing, even if the window did not ask first.
    if (!IsEnabled(command)) return false;
    return Add(MakeButtonAction(command));
}

bool ButtonActionList::DoubleClick(int line) {
    // A line out of range clears the selection, and EditSelected then answers false.
    Select(line);
    return EditSelected();
}

bool ButtonActionList::Add(std::unique_ptr<Action> action) {
    CFunDoc* doc = Doc();
    if (!action || !doc || !editAction) return false;
    // A new action counts as changed whenever its dialog is accepted; Cancel drops it.
    if (!editAction(*action, true, DynamicTextObjects(*doc))) return false;
    // Up to here the unique_ptr frees the action on any early return; release hands it over to the
    // button.
    m_Button.AddAction(action.release());
    // Relies on AddAction putting the new action last.
    m_nSelection = Count() - 1;
    AfterChange(true);
    return true;
}

bool ButtonActionList::EditSelected() {
    CFunDoc* doc = Doc();
    Action* a = m_nSelection >= 0 && m_nSelection < Count() ? AsAction(m_Button.GetAction(m_nSelection)) : nullptr;
    if (!a || !doc || !editAction) return false;
    // The dialog works on the button's own action, not on a copy made here; a false answer means
    // only that nothing is marked as changed.
    if (!editAction(*a, false, DynamicTextObjects(*doc))) return false;
    AfterChange(true);
    return true;
}

bool ButtonActionList::DeleteSelected() {
    // After the first line is deleted the selection is -1, so a second delete does nothing until a
    // line is selected.
    if (m_nSelection < 0 || m_nSelection >= Count()) return false;
    if (!RemoveButtonActionAt(m_Button, m_nSelection)) return false;
    // The line above becomes the selection; deleting the first line leaves none.
    --m_nSelection;
    AfterChange(true);
    return true;
}

bool ButtonActionList::Move(int step) {
    const int target = m_nSelection + step;
    // The selection needs its own test: from -1 a step of 1 gives target 0, which alone would look
    // valid.
    if (m_nSelection < 0 || m_nSelection >= Count() || target < 0 || target >= Count()) return false;
    SwapButtonActions(m_Button, m_nSelection, target);
    // The selection follows the action, so repeated moves carry the same one along.
    m_nSelection = target;
    AfterChange(false);
    return true;
}

void ButtonActionList::AfterChange(bool refreshScore) {
    if (CFunDoc* doc = Doc()) doc->SetModifiedFlag(true);
    // Nothing in the class clears this flag again, so it covers the whole life of the list.
    m_bChanged = true;
    if (m_Host == Host::Dialog && refreshScore) {
        // The shape rows are marked first, so that the refresh that follows finds them marked.
        m_Frame.Score().MarkShapeRows();
        platform::GetHost().RefreshPanes(platform::REFRESH_SCORE);
    }
}

// ---- the Actions and Sounds dialog

ButtonEventsModel::ButtonEventsModel(EditorContext& frame, CShapeParent& button)
    : m_Button(button),
      m_Actions(frame, button, ButtonActionList::Host::Page),
      m_Over(frame, button, score::ButtonSoundSlot::Over),
      m_Down(frame, button, score::ButtonSoundSlot::Down) {}

bool ButtonEventsModel::Close() {
    // Both slots are written even when unchanged, which puts back the values read at construction.
    // The button's Up slot is not touched.
    m_Over.StoreInto(m_Button, score::ButtonSoundSlot::Over);
    m_Down.StoreInto(m_Button, score::ButtonSoundSlot::Down);
    return m_Actions.Changed() || m_Over.Changed() || m_Down.Changed();
}

}  // namespace glim::editor
