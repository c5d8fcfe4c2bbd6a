/*
 * Applies a choice from the 3D effect list to the shape at once, so the shape itself holds the
 * state being edited. Open clones the shape's effects, Select swaps in a new one built from the
 * description table, and GetSelectedEffect copies the edited rows into it before it is used.
 * Preview exports a clone through the host and then puts the shape's own effect back. Ok keeps
 * what the shape holds, while Cancel restores the clones. The busy and ended flags keep these
 * three from overlapping or running after the end.
 */
#include "effects/text3d/effect3d_chooser.h"

#include <cstdio>
#include <system_error>

#include "base/text/string_helpers.h"
#include "effects/motion_script.h"
#include "effects/text3d/effect3d.h"
#include "model/effect/effect_strings.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// The fixed list order (not alphabetical: "Elastic" stands before "Disco Lights").
constexpr int kChooser3dOrder[] = {6066, 6052, 6020, 6021, 6067, 6022, 6068, 6053, 6025, 6054, 6055,
                                   6069, 6070, 6056, 6028, 6029, 6057, 6058, 6071, 6034, 6035, 6072,
                                   6073, 6074, 6075, 6076, 6042, 6059, 6044, 6077, 6038, 6039, 6078,
                                   6079, 6040, 3577, 6060, 3579, 3581, 6061, 6041, 6062, 6080};
// "My 3D Effect n" has the kind number 6014 + n - 1, so effect 3 is 6016. User() in the
// descriptions counts from the same literal, and the two must change together.
constexpr int kFirstUser3dCommand = 6014;

// The pointer leads into a table that lives as long as the program, so it may be kept. Null for a
// number without a description, which includes 791.
const Effect3dDesc* Chooser3dDesc(int command) {
    for (const Effect3dDesc& d : Effect3dDescs())
        if (d.effectId == command) return &d;
    return nullptr;
}

// The string table wins; the description's display name is the fallback for an empty entry. A
// number known to neither gives an empty text.
std::string Chooser3dRowText(int command) {
    const char* text = EffectString(command);
    if (*text) return text;
    if (command == kNo3dEffectCommand) return "No effect";
    const Effect3dDesc* d = Chooser3dDesc(command);
    return d ? d->displayName : std::string();
}

}  // namespace

// The range test comes first because 6014 + n - 1 would otherwise reach numbers of other kinds.
// The error_code overload turns a file system failure into "not installed" instead of an
// exception.
bool IsUser3dScriptInstalled(const std::filesystem::path& programFolder, int n) {
    if (n < 1 || n > 5) return false;
    const Effect3dDesc* d = Chooser3dDesc(kFirstUser3dCommand + n - 1);
    if (!d) return false;
    std::error_code ec;
    return std::filesystem::exists(programFolder / d->folder / "effect.txt", ec);
}

std::vector<Effect3dChoiceRow> Effect3dChoiceRows(const std::filesystem::path& programFolder) {
    std::vector<Effect3dChoiceRow> rows;
    rows.push_back({kNo3dEffectCommand, Chooser3dRowText(kNo3dEffectCommand)});
    for (int command : kChooser3dOrder) rows.push_back({command, Chooser3dRowText(command)});
    for (int n = 1; n <= 5; ++n)
        if (IsUser3dScriptInstalled(programFolder, n))
            rows.push_back({kFirstUser3dCommand + n - 1, Chooser3dRowText(kFirstUser3dCommand + n - 1)});
    return rows;
}

std::unique_ptr<CEffect> Make3dEffectForCommand(int command) {
    const Effect3dDesc* d = command == kNo3dEffectCommand ? nullptr : Chooser3dDesc(command);
    if (!d) return nullptr;
    return std::make_unique<CTable3dEffect>(*d);
}

// The first character is dropped whatever it is, and parsing stops at the first non-digit.
// "#4294901760" is 0xFFFF0000, which the mask cuts to 0xFF0000; an empty text gives 0.
std::uint32_t ColourOfParameterText(const std::string& text) {
    const std::string digits = text.empty() ? text : text.substr(1);
    return static_cast<std::uint32_t>(std::strtoul(digits.c_str(), nullptr, 10)) & 0xFFFFFFu;
}

// With alpha forced to 0xFF the number has ten digits, so "#", digits and terminator take 12 of
// the 16 bytes. Blue, 0x0000FF, becomes "#4278190335".
std::string ParameterTextOfColour(std::uint32_t rgb) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%u", 0xFF000000u | (rgb & 0xFFFFFFu));
    return buf;
}

// The shape and the host are held by reference and must outlive the chooser. The row list stays
// empty until Open.
Effect3dChooser::Effect3dChooser(CShapeParent& shape, std::filesystem::path programFolder, Effect3dChooserHost& host,
                                 bool previewAll)
    : m_Shape(shape), m_ProgramFolder(std::move(programFolder)), m_Host(host), m_bPreviewAll(previewAll) {}

// Restores nothing: without Cancel the shape keeps the last choice.
Effect3dChooser::~Effect3dChooser() = default;

void Effect3dChooser::Open() {
    m_Saved.clear();
    for (const auto& e : m_Shape.Effects(EffectList::ThreeD))
        if (auto copy = e->Clone()) m_Saved.push_back(std::move(copy));
    // The "No effect" preview empties the motion-script list: a shape's own letter effects are
    // kept for Cancel (the placeholder is the chooser's, not the shape's).
    m_SavedScripts.clear();
    for (const auto& e : m_Shape.Effects(EffectList::MotionScripts))
        if (!e->IsNoEffect())
            if (auto copy = e->Clone()) m_SavedScripts.push_back(std::move(copy));
    const CEffect* first = m_Shape.EffectAt(EffectList::ThreeD, 0);
    const auto* effect3d = dynamic_cast<const C3dEffect*>(first);
    // Kind 0 matches no row, so a first effect that is not a C3dEffect leaves the selection at -1.
    // So does a user effect whose script is no longer installed.
    const int kind = effect3d ? effect3d->EffectId() : 0;
    m_Rows = Effect3dChoiceRows(m_ProgramFolder);
    m_nCurrent = -1;
    for (int i = 0; i < static_cast<int>(m_Rows.size()); ++i) {
        const int command = m_Rows[static_cast<std::size_t>(i)].command;
        if ((command == kNo3dEffectCommand && !first) || (first && command == kind)) m_nCurrent = i;
    }
    m_nPrevious = m_nCurrent;
    RefreshParameterList();
}

void Effect3dChooser::RemoveEffects() {
    m_Shape.ClearEffects(EffectList::MotionScripts);
    m_Shape.ClearEffects(EffectList::ThreeD);
}

bool Effect3dChooser::Select(int row) {
    if (row < 0 || row >= static_cast<int>(m_Rows.size())) return false;
    // Remembered before the change, because AttachEffect goes back to this row when it refuses the
    // choice.
    m_nPrevious = m_nCurrent;
    m_nCurrent = row;
    const int command = m_Rows[static_cast<std::size_t>(row)].command;
    if (command == kNo3dEffectCommand) {
        RemoveEffects();
        m_Parameters = ParameterRows();
        return true;
    }
    return AttachEffect(Make3dEffectForCommand(command));
}

bool Effect3dChooser::AttachEffect(std::unique_ptr<CEffect> effect) {
    if (!effect) return false;
    const int t = m_Shape.EffectCount(EffectList::Transitions);
    const int s = m_Shape.EffectCount(EffectList::SpinRotate);
    const int m = m_Shape.EffectCount(EffectList::MotionScripts);
    const CEffect* firstScript = m_Shape.EffectAt(EffectList::MotionScripts, 0);
    // A "No effect" preview leaves its placeholder in the motion-script list, and that must not
    // block the next choice. The shape's present 3D effect is not counted either, so one 3D effect
    // can replace another.
    const bool onlyPlaceholder = m > 0 && firstScript && firstScript->IsNoEffect();
    if ((t > 0 || s > 0 || m > 0) && !onlyPlaceholder) {
        m_Host.ShowMessage("Motion scripts cannot be used with regular fade, size, rotate, or spin effects.");
        m_nCurrent = m_nPrevious;
        return false;
    }
    // Runs after the refusal test, so a refused choice leaves the shape's effects untouched.
    RemoveEffects();
    m_Shape.AddEffect(EffectList::ThreeD, std::move(effect));
    RefreshParameterList();
    return true;
}

CEffect* Effect3dChooser::GetSelectedEffect() {
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(m_Rows.size())) return nullptr;
    CEffect* effect = m_Shape.EffectAt(EffectList::ThreeD, 0);
    auto* script = dynamic_cast<CMotionScriptEffect*>(effect);
    if (!script) return effect;
    // Not a plain getter: each call that gets here overwrites the effect's values with the rows.
    script->ReadValuesFromHolder(m_Parameters);
    return effect;
}

void Effect3dChooser::RefreshParameterList() {
    // Emptied before GetSelectedEffect runs, or the rows of the former effect would be read into
    // the new one.
    m_Parameters = ParameterRows();
    auto* effect = dynamic_cast<CMotionScriptEffect*>(GetSelectedEffect());
    if (!effect) return;
    effect->BuildParameterList();
    m_Parameters = ParameterRows(effect->Parameters());
}

bool Effect3dChooser::ParameterChanged() { return m_Parameters.GetItemCount() > 0 && GetSelectedEffect(); }

bool Effect3dChooser::SetColourParameter(int row, std::uint32_t rgb) {
    if (row < 0 || row >= m_Parameters.GetItemCount()) return false;
    const std::string text = ParameterTextOfColour(rgb);
    // This call reads the old rows into the effect, so the new colour has to be set after it. The
    // row text is updated as well, since the next read takes the value from there.
    auto* effect = dynamic_cast<CMotionScriptEffect*>(GetSelectedEffect());
    if (effect && row < static_cast<int>(effect->Parameters().size()))
        effect->Parameters()[static_cast<std::size_t>(row)]->SetValue(text);
    const int label = m_Parameters.Rows()[static_cast<std::size_t>(row)].labelId;
    m_Parameters.SetText(label, text);
    return true;
}

std::optional<std::string> Effect3dChooser::Preview(int dx, int dy) {
    if (m_bBusy || m_bEnded) return std::nullopt;
    m_bBusy = true;
    std::optional<std::string> page;
    if (m_Shape.EffectCount(EffectList::ThreeD) > 0) {
        CEffect* chosen = GetSelectedEffect();
        std::unique_ptr<CEffect> clone = chosen ? chosen->Clone() : nullptr;
        if (clone) {
            // The shape's own effects are moved out and later moved back in the same order, so the
            // export works on the clone alone.
            CShapeParent::EffectOwnedList own = m_Shape.TakeEffects(EffectList::ThreeD);
            m_Shape.AddEffect(EffectList::ThreeD, std::move(clone));
            page = m_Host.ExportPreview(m_Shape, EffectList::ThreeD, m_bPreviewAll, dx, dy);
            m_Shape.ClearEffects(EffectList::ThreeD);
            for (auto& e : own) m_Shape.AddEffect(EffectList::ThreeD, std::move(e));
        }
    } else {
        // "No effect" previews the text as it stands, through a placeholder text effect the
        // host makes (the letter effects are not this family's to name).
        if (std::unique_ptr<CEffect> noEffect = m_Host.MakeNoEffect()) {
            // Clearing first keeps repeated previews from piling up placeholders. The new one
            // stays in the list afterwards, until a choice, Ok or Cancel removes it.
            m_Shape.ClearEffects(EffectList::MotionScripts);
            m_Shape.AddEffect(EffectList::MotionScripts, std::move(noEffect));
            const CEffect* placeholder = m_Shape.EffectAt(EffectList::MotionScripts, 0);
            if (std::unique_ptr<CEffect> clone = placeholder ? placeholder->Clone() : nullptr) {
                CShapeParent::EffectOwnedList own = m_Shape.TakeEffects(EffectList::MotionScripts);
                m_Shape.AddEffect(EffectList::MotionScripts, std::move(clone));
                page = m_Host.ExportPreview(m_Shape, EffectList::MotionScripts, m_bPreviewAll, dx, dy);
                m_Shape.ClearEffects(EffectList::MotionScripts);
                for (auto& e : own) m_Shape.AddEffect(EffectList::MotionScripts, std::move(e));
            }
        }
    }
    m_bBusy = false;
    return page;
}

bool Effect3dChooser::Ok() {
    if (m_bBusy || m_bEnded) return false;
    m_bEnded = true;
    m_Shape.ClearEffects(EffectList::MotionScripts);
    // GetSelectedEffect reads the rows a last time, so edits made since the last preview are kept;
    // then the effect's parameter list is dropped.
    if (auto* effect = dynamic_cast<CMotionScriptEffect*>(GetSelectedEffect())) effect->ClearParameters();
    m_Host.SetModified();
    m_Saved.clear();
    m_SavedScripts.clear();
    return true;
}

bool Effect3dChooser::Cancel() {
    if (m_bBusy || m_bEnded) return false;
    m_bEnded = true;
    // The lists are emptied before the copies go in, or the chosen effect would remain beside
    // them. The shape receives the clones made in Open, not the former objects, so older effect
    // pointers must not be used.
    RemoveEffects();
    for (auto& e : m_Saved) m_Shape.AddEffect(EffectList::ThreeD, std::move(e));
    for (auto& e : m_SavedScripts) m_Shape.AddEffect(EffectList::MotionScripts, std::move(e));
    m_Saved.clear();
    m_SavedScripts.clear();
    return true;
}

}  // namespace glim
