// The models of the movie clip actions, parameters, documentation and rename dialogs.

#include "editor/dialogs/clip_dialogs.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <utility>

#include "actions/action.h"
#include "base/host/host.h"
#include "base/text/string_helpers.h"
#include "document/fun_doc.h"
#include "editor/dialogs/instance_names.h"
#include "editor/table/control_ids.h"
#include "kinds/clip/clip.h"
#include "model/effect/parameter_edit.h"
#include "model/shape/kind.h"

namespace glim::editor {

namespace {

// A boolean row shows "true" first; each choice posts the value it sets.
constexpr int kClipBoolFalse = ctl::ID_ROW_CHOICE_1;
constexpr int kClipBoolTrue = ctl::ID_ROW_CHOICE_2;

// Both boolean choices count alike, since TakeRowValues reads the value from the row's selection
// and not from the command.
bool IsClipValueCommand(int id) {
    return id == ctl::ID_ROW_ARRAY || id == ctl::ID_ROW_NUMBER || id == ctl::ID_ROW_TEXT || id == kClipBoolFalse ||
           id == kClipBoolTrue;
}

}  // namespace

// ---- "Movie Clip Actions"

ClipActionsModel::ClipActionsModel(CShapeSymbol& clip, CFunDoc* doc, EditActionFn edit)
    : InPlaceListModel(clip.GetActionCount(),
                       [doc] {
                           // Without a document, changes to the list still work but mark nothing
                           // as modified.
                           if (doc) doc->SetModifiedFlag(true);
                       }),
      m_Clip(clip),
      m_pDoc(doc),
      m_Edit(std::move(edit)) {}

int ClipActionsModel::RowCount() const { return m_Clip.GetActionCount(); }

std::vector<std::string> ClipActionsModel::Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < m_Clip.GetActionCount(); ++i) {
        const Action* a = AsAction(m_Clip.GetActionAt(i));
        // An action that AsAction does not recognise still gets an empty line, so that line i
        // stays action i of the clip.
        lines.push_back(a ? a->Describe(m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr, m_pDoc) : std::string());
    }
    return lines;
}

bool ClipActionsModel::CanEdit() const {
    // The base class is asked first, so the selection serves as an index only once the list allows
    // an edit.
    if (!InPlaceListModel::CanEdit()) return false;
    const Action* a = AsAction(m_Clip.GetActionAt(Selected()));
    return a && a->IsEditable();
}

bool ClipActionsModel::AddScript() {
    std::unique_ptr<Action> script = MakeAction(ActionClass::SpriteActionScripting);
    // The new action belongs to this method until the editor ends with OK; on Cancel, or with no
    // editor set, it is destroyed here and the clip never sees it.
    if (!m_Edit || !m_Edit(*script, true)) return false;
    m_Clip.AddAction(std::move(script));
    // Called after AddAction, when RowCount already includes the new action.
    Appended();
    return true;
}

bool ClipActionsModel::EditRow(int row) {
    CAction* a = m_Clip.GetActionAt(row);
    const Action* known = AsAction(a);
    return known && known->IsEditable() && m_Edit && m_Edit(*a, false);
}

bool ClipActionsModel::RemoveRow(int row) { return m_Clip.RemoveActionAt(row); }

void ClipActionsModel::SwapRows(int a, int b) { m_Clip.SwapActions(a, b); }

// ---- "Movie Clip Parameters"

std::string ClipColourText(ColorRef colour) {
    // Red 255, green 128, blue 0 make 0xFFFF8000, so the text is "#4294934528".
    const std::uint32_t argb = 0xFF000000u | (static_cast<std::uint32_t>(RedOf(colour)) << 16) |
                               (static_cast<std::uint32_t>(GreenOf(colour)) << 8) | BlueOf(colour);
    return "#" + std::to_string(argb);
}

ColorRef ClipColourOf(const std::string& text) {
    unsigned long long number = 0;
    // The first character is skipped unchecked. Text without digits after it, or a number too big
    // for 64 bits, leaves 0 and so reads as black. "#4294934528" gives back red 255, green 128,
    // blue 0.
    if (text.size() > 1) std::from_chars(text.data() + 1, text.data() + text.size(), number);
    const auto v = static_cast<std::uint32_t>(number);
    return MakeRgb(static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF));
}

ClipParametersBackup::ClipParametersBackup(const CShapeSprite& clip) : m_Copies(std::make_unique<ClipParameters>()) {
    clip.GetParameters().CloneInto(*m_Copies);
}

// Defined here because the header only declares ClipParameters, and unique_ptr needs the complete
// type to delete it.
ClipParametersBackup::~ClipParametersBackup() = default;

void ClipParametersBackup::Restore(CShapeSprite& clip) const {
    // Parameter pointers taken from the clip earlier are invalid after this. The backup is cloned
    // again, not handed over, so it stays whole for another Restore. The lock needs no copy, as
    // the clip receives it only in Accept.
    clip.GetParameters().DeleteAll();
    m_Copies->CloneInto(clip.GetParameters());
}

ClipParametersModel::ClipParametersModel(CShapeSprite& clip, ParameterEditor& editor, std::function<void()> modified)
    : m_Clip(clip), m_Editor(editor), m_Modified(std::move(modified)), m_bLocked(clip.GetParametersLocked() != 0) {
    m_Rows.UseClipParameterSplit();
    // Refill is called directly and not through Changed, so that opening the dialog does not mark
    // the document modified.
    Refill(Count() > 0 ? 0 : -1);
}

int ClipParametersModel::Count() const { return m_Clip.GetParameterCount(); }

// Row i must stand for parameter i of the clip: the selection is used as a parameter index
// throughout this class. Any change to the number or order of parameters therefore has to come
// back here through Changed.
void ClipParametersModel::Refill(int row) {
    m_Rows.Fill(m_Clip.GetParameters().Parameters());
    for (int i = 0; i < static_cast<int>(m_Rows.rows.size()); ++i) {
        const CParameter* p = m_Clip.GetParameter(i);
        if (!p || !p->IsBoolean()) continue;
        props::PropRow& r = m_Rows.rows[static_cast<std::size_t>(i)];
        // "true" is choice 0, so a nonzero value selects 0 and zero selects 1; TakeRowValues turns
        // the selection back the same way and must change together with this.
        r.choices = {{"true", {kClipBoolTrue, ""}}, {"false", {kClipBoolFalse, ""}}};
        r.selection = p->GetIntValue() ? 0 : 1;
    }
    m_Rows.SelectRow(row);
}

void ClipParametersModel::Changed(int row) {
    // The rows are rebuilt before the callback, which thus finds list and clip in step.
    Refill(row);
    if (m_Modified) m_Modified();
}

std::string ClipParametersModel::Description() const {
    const int row = Selected();
    return row >= 0 && row < static_cast<int>(m_Rows.rows.size()) ? m_Rows.rows[static_cast<std::size_t>(row)].help
                                                                  : std::string();
}

void ClipParametersModel::EndInPlaceEdit() { RunAll(m_Rows.CommitEdit()); }

// No colour chooser is passed, so a colour command among the committed ones does nothing and opens
// no dialog.
void ClipParametersModel::RunAll(const std::vector<props::PostedCommand>& commands) {
    for (const props::PostedCommand& c : commands) Run(c, nullptr);
}

bool ClipParametersModel::CanEdit() const { return !m_bLocked && Count() > 0 && Selected() >= 0; }

bool ClipParametersModel::Add(ParamKind kind) {
    // The typed value is committed first in each button's method, because Refill rebuilds the rows
    // from the parameters and would drop text that had not reached them.
    EndInPlaceEdit();
    if (!CanAdd()) return false;
    std::unique_ptr<CParameter> p = MakeParameter(kind);
    // On Cancel the parameter is still owned here and goes away with the return.
    if (!EditParameterDialog(*p, true, m_Editor)) return false;
    m_Clip.GetParameters().AddParameter(std::move(p));
    Changed(Count() - 1);
    return true;
}

bool ClipParametersModel::Edit() {
    EndInPlaceEdit();
    if (!CanEdit()) return false;
    const int row = Selected();
    CParameter* p = m_Clip.GetParameter(row);
    if (!p || !EditParameterDialog(*p, false, m_Editor)) return false;
    Changed(row);
    return true;
}

bool ClipParametersModel::Delete() {
    EndInPlaceEdit();
    if (!CanDelete() || Count() == 0) return false;
    const int row = Selected();
    // The count below is taken after the removal: deleting row 2 selects row 1, deleting row 0 of
    // 3 selects the new row 0, and deleting the only row selects -1.
    if (!m_Clip.GetParameters().RemoveAt(row)) return false;
    // The row above takes the selection; after the first row, the new first one.
    Changed(row > 0 ? row - 1 : Count() > 0 ? 0 : -1);
    return true;
}

bool ClipParametersModel::MoveUp() {
    EndInPlaceEdit();
    if (!CanMoveUp()) return false;
    const int row = Selected();
    m_Clip.GetParameters().Swap(row, row - 1);
    // The selection follows the moved parameter, so repeated clicks carry the same one further up.
    Changed(row - 1);
    return true;
}

bool ClipParametersModel::MoveDown() {
    EndInPlaceEdit();
    if (!CanMoveDown()) return false;
    const int row = Selected();
    m_Clip.GetParameters().Swap(row, row + 1);
    Changed(row + 1);
    return true;
}

// Sweeps all rows instead of tracking the edited one; rows whose text equals the parameter's value
// are not written.
bool ClipParametersModel::TakeRowValues() {
    bool changed = false;
    for (int i = 0; i < static_cast<int>(m_Rows.rows.size()); ++i) {
        CParameter* p = m_Clip.GetParameter(i);
        const props::PropRow& r = m_Rows.rows[static_cast<std::size_t>(i)];
        // Colours are written by Run when one is picked, and font rows are not taken over here.
        if (!p || p->IsColor() || p->IsFont()) continue;
        if (p->IsBoolean()) {
            const int value = r.selection == 0 ? 1 : 0;
            changed = changed || value != p->GetIntValue();
            p->SetIntValue(value);
        } else if (r.value != p->GetValue()) {
            p->SetValue(r.value);
            changed = true;
        }
    }
    return changed;
}

bool ClipParametersModel::Run(const props::PostedCommand& command, const ChooseColourFn& chooseColour) {
    if (IsClipValueCommand(command.id)) return TakeRowValues();
    if (command.id == ctl::ID_ROW_FONT) return false;
    if (command.id != ctl::ID_ROW_COLOUR) return false;
    const int row = Selected();
    CParameter* p = m_Clip.GetParameter(row);
    if (!p || !p->IsColor() || !chooseColour) return false;
    const std::optional<ColorRef> chosen = chooseColour(ClipColourOf(p->GetValue()));
    if (!chosen) return false;
    const std::string text = ClipColourText(*chosen);
    p->SetValue(text);
    // The row's text is set directly, without a Refill, so the list and its selection stay as they
    // are.
    m_Rows.rows[static_cast<std::size_t>(row)].value = text;
    return true;
}

void ClipParametersModel::Accept() {
    EndInPlaceEdit();
    // Until here the lock lives only in the model, so Cancel leaves the clip's own lock alone.
    m_Clip.SetParametersLocked(m_bLocked ? 1 : 0);
}

// ---- "Documentation"

CShapeSprite* DocumentedClip(CShapeParent& shape) { return dynamic_cast<CShapeSprite*>(&shape); }

// ---- "Rename"

bool ApplyShapeName(CShapeParent& shape, const std::string& entered, CFunDoc& doc) {
    std::string name = entered.substr(0, 255);
    const std::string old = shape.GetName();
    if (shape.Is(KindTrait::HasInstanceName)) {
        // Scripts find the shape by this name: it must be one of a kind and a script name's shape.
        if (name == old) return false;
        // The check is not told which shape is asking, so an unchanged name has to return before
        // it.
        if (doc.IsInstanceNameUsed(name)) {
            platform::GetHost().Message(structure::kNameInUse);
            return false;
        }
        // The cast keeps isalpha defined for negative chars, and the 0x80 limit refuses letters
        // that a locale adds beyond ASCII. "clip1" passes; "1clip", "my clip" and an empty name do
        // not.
        const bool letterFirst = !name.empty() && std::isalpha(static_cast<unsigned char>(name[0])) &&
                                 static_cast<unsigned char>(name[0]) < 0x80;
        bool spaced = false;
        for (char c : name) spaced = spaced || std::isspace(static_cast<unsigned char>(c));
        if (!letterFirst || spaced) {
            platform::GetHost().Message(structure::kNameMalformed);
            return false;
        }
        shape.SetName(name);
        // `old` is a copy made before SetName, so the former name is still known for the
        // replacement.
        structure::ReplaceNameInDocument(doc.GetMainMovie(), doc.GetCurrentMovie(), old, name);
        return true;
    }
    // A line break pasted into the one-line edit is dropped, whichever form it took.
    app::StripLineBreaks(name);
    std::erase_if(name, [](char c) { return c == '\r' || c == '\n'; });
    shape.SetName(name);
    // Compared after the line breaks are gone: "Plate" entered with a trailing break over "Plate"
    // counts as no change.
    return name != old;
}

}  // namespace glim::editor
