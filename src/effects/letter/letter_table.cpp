/*
 * Runs many letter effects from one class, with a description table saying what sets them apart.
 * An effect keeps a pointer to its description and a value list in the same order, so one index
 * serves both. Values come in from document tokens or from the parameter rows and pass through
 * Store, which fits numbers to their kind. They leave as tokens, as rows or as script assignments.
 * Rows are built by AddRow and read back by ReadRow, so the two switches have to agree for a row
 * kind, and both use the same list of link names. The functions at the end find descriptions by
 * tag and make effects from them.
 */
#include "effects/letter/letter_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/text/numbers.h"
#include "effects/effect_fields.h"
#include "effects/effect_records.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "model/effect/effect_strings.h"

namespace glim {

namespace {

// AddRow builds the wait row under this label and ReadRow looks it up by the same one, so the two
// uses must stay together.
constexpr int kPauseLabel = 3282;
// Descriptions marked Since56 have a $pau$ token only in files of this version or later;
// ReadTokens does not look for it in earlier ones.
constexpr int kPauseVersion = 56;
// The lists pass no before yes, so the chosen index is the stored flag itself: 0 for no, 1 for
// yes.
constexpr int kNoChoice = 2380, kYesChoice = 2356;
// The shapes an engine draws itself, by number.
constexpr const char* kShapes[] = {"star", "flower", "heart"};

// Red, green, blue and magenta, opaque, spread along the gradient.
std::vector<FilterBand> DefaultBands() {
    // Red sits in the low byte here, so 0x0000FF is red and 0xFF0000 is blue. The script form of
    // the bands converts the order.
    return {{0x0000FF, 0.0f, 0}, {0x00FF00, 0.3f, 0}, {0xFF0000, 0.6f, 0}, {0xFF00FF, 1.0f, 0}};
}

// The first limit the value does not exceed gives its index.
int StepIndex(const LetterSteps& s, double value) {
    // Limits are inclusive and must rise, since the first match wins. With limits 10, 20, 30 and
    // 40, a value of 20 takes index[1], 21 takes index[2] and 41 takes the fallback.
    for (int i = 0; i < 4; ++i)
        if (!(value > s.limits[i])) return s.index[i];
    return s.otherwise;
}

// The cast cuts the fraction toward zero, so 2.9 is written as 2 and -2.9 as -2.
std::string FormatValue(double v) { return platform::FormatInt(static_cast<long long>(v)); }

}  // namespace

// Only the address of the description is kept, so it has to outlive the effect. The value list is
// sized once to match desc.values, which the shared index relies on. Starting numbers go through
// Store, so they obey the same rounding and limits as later ones.
CTableLetterEffect::CTableLetterEffect(const LetterEffectDesc& desc)
    : CByCharAS(desc.folder), m_Desc(&desc), m_Values(desc.values.size()) {
    m_CommandId = desc.commandId;
    if (desc.effectName) m_Name = desc.effectName;
    SetInitialWait(desc.initialWait);
    for (std::size_t i = 0; i < desc.values.size(); ++i) {
        m_Values[i].text = desc.values[i].text;
        Store(i, desc.values[i].number);
    }
}

// Returns the position shared by the description and the value list, or -1 for an unknown name.
// Callers must test for -1 before turning it into an unsigned index.
int CTableLetterEffect::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < m_Desc->values.size(); ++i)
        if (name == m_Desc->values[i].name) return static_cast<int>(i);
    return -1;
}

CTableLetterEffect::Value* CTableLetterEffect::Find(std::string_view name) {
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &m_Values[static_cast<std::size_t>(i)];
}

// Every number set by name, read from a token or converted from another class passes here. Int
// cuts toward zero and stops at the 32-bit limits: 2.9 becomes 2 and 3000000000 becomes
// 2147483647. NaN and infinity become 0. The limits are applied before the cast because converting
// an out-of-range double to int is undefined. Text values ignore the number.
void CTableLetterEffect::Store(std::size_t index, double value) {
    switch (m_Desc->values[index].kind) {
        case LetterValueKind::Int:
            // Whole numbers as a 32-bit integer holds them; a float-typed source is cut.
            m_Values[index].number = static_cast<double>(static_cast<int>(
                std::clamp(std::isfinite(value) ? std::trunc(value) : 0.0, -2147483648.0, 2147483647.0)));
            break;
        case LetterValueKind::Float:
            // Rounding to float keeps the value equal to what the float-typed rows can carry, so
            // passing it through them does not change it.
            m_Values[index].number = static_cast<double>(static_cast<float>(std::isfinite(value) ? value : 0.0));
            break;
        case LetterValueKind::Text:
            break;
    }
}

// An unknown name reads as 0, so shared code may ask for a value that a description does not have.
// The result alone cannot tell a missing value from a stored 0.
int CTableLetterEffect::Int(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? 0 : static_cast<int>(m_Values[static_cast<std::size_t>(i)].number);
}

double CTableLetterEffect::Number(std::string_view name) const {
    const int i = IndexOf(name);
    return i < 0 ? 0 : m_Values[static_cast<std::size_t>(i)].number;
}

// Returns a reference, either to the stored text or to one shared empty string, so it stays good
// only while the value list is left alone. Copy it before setting the same value.
const std::string& CTableLetterEffect::Text(std::string_view name) const {
    static const std::string kEmpty;
    const int i = IndexOf(name);
    return i < 0 ? kEmpty : m_Values[static_cast<std::size_t>(i)].text;
}

// Refuses unknown names and text values and reports that with false, leaving the effect as it was.
// The stored number may differ from the one passed, since Store fits it to the kind.
bool CTableLetterEffect::Set(std::string_view name, double value) {
    const int i = IndexOf(name);
    if (i < 0 || m_Desc->values[static_cast<std::size_t>(i)].kind == LetterValueKind::Text) return false;
    Store(static_cast<std::size_t>(i), value);
    return true;
}

// The counterpart of Set for text values: a numeric value is refused, so the text beside a number
// is never set by name.
bool CTableLetterEffect::SetText(std::string_view name, std::string value) {
    Value* v = Find(name);
    if (!v || m_Desc->values[static_cast<std::size_t>(IndexOf(name))].kind != LetterValueKind::Text) return false;
    v->text = std::move(value);
    return true;
}

// Takes filter bands only, and only for an effect whose description has bands. The order of the
// calls is the order in which they are written out.
bool CTableLetterEffect::AddBand(BandList list, const FilterBand& band) {
    if (!m_Desc->bands || list != BandList::Filter) return false;
    m_Bands.push_back(band);
    return true;
}

// The blend rule goes first and overrides a generation in the description: blend 0 or 1 gives 6,
// blend 2 or more gives 8. Otherwise a nonzero generation in the description wins over the base
// class's answer.
int CTableLetterEffect::GetEngineGeneration() const {
    if (m_Desc->rule == LetterRule::BlendNeedsEight) return Int("blend") > 1 ? 8 : 6;
    return m_Desc->generation ? m_Desc->generation : CByCharAS::GetEngineGeneration();
}

bool CTableLetterEffect::UsesLibraryClip() const {
    return std::any_of(m_Desc->values.begin(), m_Desc->values.end(),
                       [](const LetterValueDesc& v) { return v.form == ScriptForm::LinkName; });
}

// If a description had several link names, the last one would be returned; with none the result is
// empty.
void CTableLetterEffect::GetLibraryLinkName(std::string& out) const {
    out.clear();
    for (std::size_t i = 0; i < m_Desc->values.size(); ++i)
        if (m_Desc->values[i].form == ScriptForm::LinkName) out = m_Values[i].text;
}

int CTableLetterEffect::GetMinPlayerVersion() const {
    const int base = CByCharAS::GetMinPlayerVersion();
    // The generation can only raise the version. An effect with neither the blend rule nor its own
    // generation keeps the base answer.
    if (m_Desc->rule == LetterRule::BlendNeedsEight || m_Desc->generation) return std::max(base, GetEngineGeneration());
    return base;
}

// ---- document ----

int CTableLetterEffect::WriteTokens(FunWriter& out, int version) {
    // The placeholder leaves nothing in the document, not even a tag, and still reports success.
    if (m_Desc->rule == LetterRule::Placeholder) return 1;
    out.Tag(m_Desc->tag);
    return WriteFieldTokens(out, version);
}

// Tokens go out in table order, which ReadTokens expects, so reordering a description's values
// changes the document format.
int CTableLetterEffect::WriteFieldTokens(FunWriter& out, int) {
    // One step more than there are values, so that a pause placed after the last value is still
    // written. With pauseAfter 2 it follows values 0 and 1; with pauseAfter equal to the value
    // count it comes at the end.
    for (std::size_t i = 0; i <= m_Values.size(); ++i) {
        if (i == m_Desc->pauseAfter && m_Desc->pause != PausePair::None) out.TagInt("$pau$", GetInitialWait());
        if (i == m_Values.size()) break;
        const LetterValueDesc& v = m_Desc->values[i];
        // An empty token marks a value that is not saved. The pointer itself must not be null,
        // because its first character is read.
        if (!*v.token) continue;
        switch (v.kind) {
            case LetterValueKind::Int:
                out.TagInt(v.token, static_cast<long long>(m_Values[i].number));
                break;
            case LetterValueKind::Float:
                out.TagReal(v.token, m_Values[i].number);
                break;
            case LetterValueKind::Text:
                out.TagString(v.token, m_Values[i].text);
                break;
        }
    }
    // Bands come after all the values; ReadTokens stops before them.
    for (const FilterBand& band : m_Bands) WriteBand(out, "$fbd$", band);
    return 1;
}

// Starts at the first field, so the effect's own tag must already have been consumed. It returns 0
// at the first token that does not match, and the values read up to then stay changed.
int CTableLetterEffect::ReadTokens(FunReader& in) {
    const bool pause = m_Desc->pause == PausePair::Always ||
                       (m_Desc->pause == PausePair::Since56 && in.FileVersion() >= kPauseVersion);
    for (std::size_t i = 0; i <= m_Values.size(); ++i) {
        // Checked ahead of the value at the same index, the order the writer uses. Swapping the
        // two would misread files whose pause stands between values.
        if (pause && i == m_Desc->pauseAfter) {
            // The one message of these effects that names no class.
            if (in.ReadString() != "$pau$") {
                in.Fail("expected $pau$");
                return 0;
            }
            SetInitialWait(in.ReadInt());
        }
        if (i == m_Values.size()) break;
        const LetterValueDesc& v = m_Desc->values[i];
        // A value newer than the file keeps the number or text it already had, which in a new
        // effect is the description's default.
        if (!*v.token || (v.sinceVersion && in.FileVersion() < v.sinceVersion)) continue;
        if (!in.Expect(v.token, v.messageClass ? v.messageClass : m_Desc->className)) return 0;
        switch (v.kind) {
            case LetterValueKind::Int:
                // Store applies the kind's limits, so a number from a file is held in the same
                // form as one set from a row.
                Store(i, in.ReadInt());
                break;
            case LetterValueKind::Float:
                Store(i, in.ReadReal());
                break;
            case LetterValueKind::Text:
                // The whole line, however long: what was saved reads back.
                m_Values[i].text = in.ReadString();
                break;
        }
    }
    return 1;
}

// ---- copies and names ----

std::unique_ptr<CEffect> CTableLetterEffect::Clone() const {
    auto copy = std::make_unique<CTableLetterEffect>(*m_Desc);
    CopyParametersTo(copy.get());
    return copy;
}

// The base part is copied whatever the target is. A target of this class with the same description
// gets everything, bands included. One with another description gets only the values that match by
// setter, and its bands stay as they are.
void CTableLetterEffect::CopyParametersTo(CEffect* target) const {
    CByCharAS::CopyParametersTo(target);
    auto* t = dynamic_cast<CTableLetterEffect*>(target);
    if (!t) return;
    if (t->m_Desc == m_Desc) {
        t->m_Values = m_Values;
        t->m_Bands = m_Bands;
        return;
    }
    // Another class takes the values whose setter it shares.
    auto setterOf = [](const LetterValueDesc& v) { return std::string_view(v.setter ? v.setter : v.name); };
    for (std::size_t i = 0; i < m_Values.size(); ++i) {
        const LetterValueDesc& from = m_Desc->values[i];
        for (std::size_t j = 0; j < t->m_Values.size(); ++j) {
            const LetterValueDesc& to = t->m_Desc->values[j];
            // Text goes only to text and numbers only to numbers; Int and Float do match each
            // other.
            if (setterOf(from) != setterOf(to) ||
                (from.kind == LetterValueKind::Text) != (to.kind == LetterValueKind::Text))
                continue;
            t->m_Values[j].text = m_Values[i].text;
            // Stored under the target's kind, so a Float of 2.7 arrives in an Int as 2.
            t->Store(j, m_Values[i].number);
        }
    }
}

void CTableLetterEffect::GetDisplayName(std::string& out) const { out = m_Desc->displayName; }

void CTableLetterEffect::GetShortName(std::string& out) const {
    out = m_Desc->shortName ? m_Desc->shortName : LowerCase(m_Desc->displayName);
}

// ---- parameter rows ----

void CTableLetterEffect::KeepBelowSpectrumSize() {
    const int size = Int("spectrum_size");
    for (const char* name : {"spectrum_start", "cycle_speed"})
        if (Int(name) >= size) Set(name, static_cast<double>(size) - 1);
}

// Building rows may change the effect itself, as the spectrum correction and the default bands do,
// so this is more than a way to show it.
void CTableLetterEffect::BuildParameterList() {
    for (const LetterRowDesc& row : m_Desc->rows) {
        AddRow(row);
        // The corrections come right after the size row, before the rows they change.
        if (m_Desc->rule == LetterRule::SpectrumBelowSize && row.value &&
            std::string_view(row.value) == "spectrum_size")
            KeepBelowSpectrumSize();
    }
}

// A row without a value name stands for the initial wait. A shared declaration takes precedence
// over the row kind, and the first one set of float, int and colour is used; the switch serves
// rows that have none.
void CTableLetterEffect::AddRow(const LetterRowDesc& row) {
    const double v = row.value ? Number(row.value) : GetInitialWait();
    const int iv = row.value ? Int(row.value) : GetInitialWait();
    // The shared declarations give the row its label, range and conversion.
    if (row.declaration.addFloat) {
        (this->*row.declaration.addFloat)(static_cast<float>(v));
        return;
    }
    if (row.declaration.addInt) {
        (this->*row.declaration.addInt)(iv);
        return;
    }
    if (row.declaration.addColor) {
        (this->*row.declaration.addColor)(static_cast<std::uint32_t>(iv));
        return;
    }
    switch (row.kind) {
        case LetterRowKind::Integer:
            AddInteger(row.label, iv, static_cast<int>(row.low), static_cast<int>(row.high));
            break;
        case LetterRowKind::Inverse:
            // Shown as the complement to 100: a stored 30 appears as 70.
            AddInteger(row.label, 100 - iv, 0, 100);
            break;
        case LetterRowKind::YesNo:
            AddChoices(row.label, {kNoChoice, kYesChoice}, iv);
            break;
        case LetterRowKind::NotYesNo:
            // The question is put the other way round, so a stored 1 shows as no. ReadRow turns it
            // back with the same subtraction.
            AddChoices(row.label, {kNoChoice, kYesChoice}, 1 - iv);
            break;
        case LetterRowKind::Choice: {
            CParameter* p = AddParameter(std::make_unique<CCboParm>(row.label));
            for (int id : row.choices) p->AddChoiceText(EffectString(id));
            for (const char* text : row.choiceTexts) p->AddChoiceText(text);
            const auto count = static_cast<int>(row.choices.size() + row.choiceTexts.size());
            // An index outside the list shows the first choice: with three choices, both -1 and 3
            // select 0. The stored value is not touched here.
            p->SetIntValue(iv < 0 || iv >= count ? 0 : iv);
            break;
        }
        case LetterRowKind::Steps:
            // Either list has five texts, so the indexes in the step table must lie between 0 and
            // 4.
            if (row.steps->levels)
                AddChoices(row.steps->label, {2597, 2598, 2503, 2599, 2600}, StepIndex(*row.steps, v));
            else
                AddChoices(row.steps->label, {2501, 2502, 2503, 2504, 2505}, StepIndex(*row.steps, v));
            break;
        case LetterRowKind::Declared:
            break;
        case LetterRowKind::Direction:
            // Uses two values with fixed names instead of the row's own value.
            AddEffectDirectionParameter(Int("reverse"), Int("random"));
            break;
        case LetterRowKind::Sequencing:
            AddCharacterSequencingParameter(iv);
            break;
        case LetterRowKind::Pause:
            AddUnboundedIntegerParameterById(GetInitialWait(), kPauseLabel);
            break;
        case LetterRowKind::Unbounded:
            AddUnboundedIntegerParameterById(iv, row.label);
            break;
        case LetterRowKind::LinkName:
            AddSymbolLinkNameParameter(Text(row.value), m_LinkNames);
            break;
        case LetterRowKind::LoopPause:
            AddLoopWithPauseParameters(iv);
            break;
        case LetterRowKind::Flow:
            AddFlowDirectionParameter(iv);
            break;
        case LetterRowKind::Number:
            AddNumber(row.label, static_cast<float>(v), row.width, row.decimals, static_cast<float>(row.low),
                      static_cast<float>(row.high));
            break;
        case LetterRowKind::Editable: {
            // Width 5 with 2 decimals gives "%#5.2f". The # keeps the decimal point even when
            // there are no decimals.
            const std::string format = "%#" + std::to_string(row.width) + "." + std::to_string(row.decimals) + "f";
            AddNumberParameterById(static_cast<float>(v), row.label, static_cast<float>(row.low),
                                   static_cast<float>(row.high), format.c_str());
            break;
        }
        case LetterRowKind::Color:
            AddColorParameterById(static_cast<std::uint32_t>(iv), row.label);
            break;
        case LetterRowKind::Flip:
            // One number carries two rows: its size, and a flip in its sign. A stored -40 shows as
            // 40 with yes.
            AddInteger(row.label, iv < 0 ? -iv : iv, 0, 20000);
            AddChoices(row.label2, {kNoChoice, kYesChoice}, iv < 0 ? 1 : 0);
            break;
        case LetterRowKind::HalfTurns:
            AddRotationCountParameter(static_cast<float>(v));
            break;
        case LetterRowKind::RotateMask:
            AddRotateMaskParameters(iv);
            break;
        case LetterRowKind::CursorBlink:
            AddCursorBlinkParameters(iv);
            break;
        case LetterRowKind::TurnSpeed:
            AddRotationSpeedParameter(iv);
            break;
        // The engine's shapes take indexes 0 to 2 and the link names follow from 3; ReadRow
        // decodes with the same offset. A text that matches neither selects the first shape.
        // Should a link name equal a shape's name, the later entry is selected, which reads back
        // as the same text.
        case LetterRowKind::ShapeChoice: {
            CParameter* p = AddParameter(std::make_unique<CCboParm>(row.label));
            int selected = 0, n = 0;
            for (const char* shape : kShapes) {
                p->AddChoiceText(shape);
                if (Text(row.value) == shape) selected = n;
                ++n;
            }
            for (const std::string& name : m_LinkNames) {
                p->AddChoiceText(name);
                if (Text(row.value) == name) selected = n;
                ++n;
            }
            p->SetIntValue(selected);
            break;
        }
        case LetterRowKind::Bands: {
            // The defaults are stored in the effect, not just shown, so an effect without bands
            // has four once its rows are built.
            if (m_Bands.empty()) m_Bands = DefaultBands();
            CParameter* p = AddParameter(std::make_unique<CGradientParm>(row.label));
            p->SetValue(GradientText(m_Bands));
            break;
        }
    }
}

int CTableLetterEffect::ReadValuesFromHolder(const ParamHolder& h) {
    if (m_Desc->rule == LetterRule::Placeholder) return h.GetItemCount();
    // An empty holder changes nothing and returns 0.
    if (h.GetItemCount() == 0) return 0;
    for (const LetterRowDesc& row : m_Desc->rows) {
        ReadRow(h, row);
        if (m_Desc->rule == LetterRule::SpectrumBelowSize && row.value &&
            (std::string_view(row.value) == "spectrum_start" || std::string_view(row.value) == "cycle_speed")) {
            // Compares with the size stored at this moment, so the size row has to come before
            // these rows in the table. With a new size of 8, a start of 12 becomes 7.
            const int size = Int("spectrum_size");
            if (Int(row.value) >= size) Set(row.value, static_cast<double>(size) - 1);
        }
    }
    return 1;
}

// Undoes what AddRow did for the same row. The locals mostly start from the stored value, so a
// getter that finds nothing to write leaves the value as it was.
void CTableLetterEffect::ReadRow(const ParamHolder& h, const LetterRowDesc& row) {
    // A row without a value name is read as the wait, whatever its kind. A Direction row therefore
    // needs a name to reach its case below, although that case uses its two values by fixed names.
    if (!row.value) {
        int wait = GetInitialWait();
        h.GetParamInt(kPauseLabel, &wait);
        SetInitialWait(wait);
        return;
    }
    int value = Int(row.value);
    // A row a shared declaration built goes back through that declaration's read-back.
    const LetterDeclaration& declared = row.declaration;
    if (declared.getFloat) {
        float f = static_cast<float>(Number(row.value));
        declared.getFloat(h, &f);
        Set(row.value, f);
        return;
    }
    if (declared.getInt) {
        declared.getInt(h, &value);
        Set(row.value, value);
        return;
    }
    if (declared.getColor) {
        auto colour = static_cast<std::uint32_t>(value);
        declared.getColor(h, &colour);
        // The cast to int keeps all 32 bits. Passed as unsigned, 0xFF000000 would be 4278190080
        // and Store would cut it to 2147483647; as an int it is -16777216 and converts back to the
        // same colour.
        Set(row.value, static_cast<int>(colour));
        return;
    }
    switch (row.kind) {
        case LetterRowKind::LinkName: {
            std::string name = Text(row.value);
            GetSymbolLinkNameParameter(h, &name, m_LinkNames);
            SetText(row.value, name);
            break;
        }
        case LetterRowKind::Integer:
        case LetterRowKind::Unbounded:
        case LetterRowKind::YesNo:
        case LetterRowKind::Choice:
            h.GetParamInt(row.label, &value);
            Set(row.value, value);
            break;
        case LetterRowKind::Flow: {
            // The shown choice is read back; without the row a document's value stays as it is.
            int index = std::numeric_limits<int>::min();
            h.GetParamInt(row.label, &index);
            // Indexes 0 to 14 are kept and others become 0: 14 stays 14, 15 becomes 0.
            if (index != std::numeric_limits<int>::min()) Set(row.value, index < 0 || index > 14 ? 0 : index);
            break;
        }
        case LetterRowKind::NotYesNo: {
            int index = 1 - value;
            h.GetParamInt(row.label, &index);
            Set(row.value, 1 - index);
            break;
        }
        case LetterRowKind::RotateMask:
            GetRotateMaskParameters(h, &value);
            Set(row.value, value);
            break;
        case LetterRowKind::CursorBlink:
            GetCursorBlinkParameters(h, &value);
            Set(row.value, value);
            break;
        case LetterRowKind::TurnSpeed:
            GetRotationSpeedParameter(h, &value);
            Set(row.value, value);
            break;
        case LetterRowKind::ShapeChoice: {
            int index = 0;
            h.GetParamInt(row.label, &index);
            const auto links = static_cast<int>(m_LinkNames.size());
            // With two link names, index 4 is the second link, while 5 is past the end and falls
            // back to the first shape. The list must still be the one AddRow numbered, or an index
            // would name another clip.
            if (index >= 0 && index < 3)
                SetText(row.value, kShapes[index]);
            else if (index >= 3 && index - 3 < links)
                SetText(row.value, m_LinkNames[static_cast<std::size_t>(index - 3)]);
            else
                SetText(row.value, kShapes[0]);
            break;
        }
        case LetterRowKind::Bands: {
            std::string text;
            h.GetParamText(row.label, &text);
            // The list is replaced as a whole, not merged with the earlier bands.
            m_Bands = ParseGradientText(text);
            break;
        }
        case LetterRowKind::Inverse:
            GetTransparencyParameterById(h, &value, row.label);
            Set(row.value, value);
            break;
        case LetterRowKind::Steps: {
            int index = -1;
            h.GetParamInt(row.steps->label, &index);
            // A picked step stores its own number, so a value lying between steps moves to that
            // number once the row is read. The starting -1 is outside the range and leaves the
            // value alone.
            if (index >= 0 && index < 5) Set(row.value, row.steps->values[index]);
            break;
        }
        case LetterRowKind::Declared:  // read back above
            break;
        case LetterRowKind::Direction: {
            int reverse = Int("reverse"), random = Int("random");
            GetEffectDirectionParameter(h, &reverse, &random);
            Set("reverse", reverse);
            Set("random", random);
            break;
        }
        case LetterRowKind::Sequencing:
            GetCharacterSequencingParameter(h, &value);
            Set(row.value, value);
            break;
        // The wait row has no value name and was handled at the top.
        case LetterRowKind::Pause:
            break;
        case LetterRowKind::LoopPause:
            GetLoopWithPauseParameters(h, &value);
            Set(row.value, value);
            break;
        case LetterRowKind::Number:
        case LetterRowKind::Editable: {
            float f = static_cast<float>(Number(row.value));
            GetNumberParameterById(h, &f, row.label);
            Set(row.value, f);
            break;
        }
        case LetterRowKind::Color: {
            auto colour = static_cast<std::uint32_t>(value);
            GetColorParameterById(h, &colour, row.label);
            // Goes through int for the same reason as the declared colour above.
            Set(row.value, static_cast<int>(colour));
            break;
        }
        case LetterRowKind::Flip: {
            int size = value < 0 ? -value : value, flip = value < 0 ? 1 : 0;
            h.GetParamInt(row.label, &size);
            h.GetParamInt(row.label2, &flip);
            // Puts the flip back into the sign: 40 with yes becomes -40. A size of 0 has no sign
            // to carry, so its flip is lost.
            Set(row.value, flip == 1 ? -static_cast<double>(size) : size);
            break;
        }
        case LetterRowKind::HalfTurns: {
            float f = static_cast<float>(Number(row.value));
            GetRotationCountParameter(h, &f);
            Set(row.value, f);
            break;
        }
    }
}

// ---- the parameter block ----

std::string CTableLetterEffect::ScriptValue(std::size_t index) const {
    const LetterValueDesc& v = m_Desc->values[index];
    const double n = m_Values[index].number;
    switch (v.form) {
        case ScriptForm::Decimal:
        case ScriptForm::Truncated:
            return FormatValue(n);
        case ScriptForm::Fixed:
            // A value from a document may lie far outside what its row allows: the
            // engine gets the nearest value it allows.
            return FormatFixedWidth(v.low < v.high ? std::clamp(n, v.low, v.high) : n, v.width, v.decimals);
        case ScriptForm::Quoted:
            // Texts come from the document: they go in as a string literal that they cannot end.
            return "\"" + EscapeForScript(m_Values[index].text) + "\"";
        case ScriptForm::LinkName: {
            // A name the engine hands to the player as a clip name: anything else
            // leaves the engine's own particle.
            const std::string& name = m_Values[index].text;
            return IsLinkIdentifier(name) ? "\"" + name + "\"" : "\"\"";
        }
        case ScriptForm::PlusOne:
            // Shifts a zero-based stored index to a one-based one: 0 is written as 1.
            return FormatValue(n + 1);
        case ScriptForm::ShapeId: {
            // An engine shape goes out as its bare position in the list, so "heart" gives 2, and
            // another name goes out as a quoted string. The order of that list is therefore part
            // of what the script means.
            const std::string& shape = m_Values[index].text;
            for (int k = 0; k < 3; ++k)
                if (shape == kShapes[k]) return platform::FormatInt(k);
            return "\"" + EscapeForScript(shape) + "\"";
        }
        case ScriptForm::GlowColors: {
            // Only the colours are written, as decimal numbers in band order; positions are left
            // out. The mask drops the byte above the three colour bytes, and no bands give "[]".
            std::string colours = "[";
            for (std::size_t k = 0; k < m_Bands.size(); ++k)
                colours += (k ? "," : "") + platform::FormatInt(SwapRedBlue(m_Bands[k].color & 0xFFFFFF));
            return colours + "]";
        }
        case ScriptForm::MotionPath:
            // Numbers other than 0 to 3 all take the last path, so an odd value from a document
            // still yields a valid list.
            switch (static_cast<int>(n)) {
                case 0:
                    return "[360,180,180,0]";
                case 1:
                    return "[720,0,180,0]";
                case 2:
                    return "[360,180,360,0]";
                case 3:
                    return "[360,0,360,0]";
                default:
                    return "[180,0,180,0]";
            }
    }
    return {};
}

// Appends to the text already in script. An assignment takes the value's name as it stands in the
// table, then its ScriptValue, and ends with a carriage return and line feed.
void CTableLetterEffect::WriteParameterScript(std::string& script, int padding) const {
    if (m_Desc->rule == LetterRule::Placeholder) return;
    script += "\r\n";
    if (m_Desc->padding) script += "$padding = " + platform::FormatInt(padding) + ";\r\n";
    auto line = [&](std::size_t i) {
        script += std::string(m_Desc->values[i].name) + " = " + ScriptValue(i) + ";\r\n";
    };
    // Without a script list, the saved values are written in table order. With one, the list sets
    // both the choice and the order, so it can include values that have no token; a name that
    // matches no value is skipped.
    if (m_Desc->script.empty()) {
        for (std::size_t i = 0; i < m_Values.size(); ++i)
            if (*m_Desc->values[i].token) line(i);
    } else {
        for (const char* name : m_Desc->script) {
            const int i = IndexOf(name);
            if (i >= 0) line(static_cast<std::size_t>(i));
        }
    }
    // The layout's texts come from the document's text: the break list goes in as a literal it
    // cannot end, and the spacing, a number list, only when it is one.
    if (m_Desc->lineBreaks && !m_LineBreaks.empty())
        script += "$linebreak = \"" + EscapeForScript(m_LineBreaks) + "\";\r\n";
    // Written unquoted, so the character test stands in for escaping: "18" or "18,18" goes in,
    // while a text with a letter, quote or semicolon is left out entirely.
    if (m_Desc->vSpacing && !m_VSpacing.empty() && m_VSpacing.find_first_not_of("0123456789.-|, ") == std::string::npos)
        script += "$vspacing = " + m_VSpacing + ";\r\n";
}

// Accepts ASCII letters, digits, _ and $, with no digit in front. "spark_1" passes; "1spark", "my
// clip" and an empty name do not. Since the name is checked byte by byte, letters outside ASCII
// fail as well.
bool IsLinkIdentifier(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
        if (!ok) return false;
    }
    return true;
}

// ---- making ----

const LetterEffectDesc* FindLetterEffectDesc(std::string_view tag) {
    for (const LetterEffectDesc& s : LetterEffectDescs())
        if (*s.tag && tag == s.tag) return &s;
    return nullptr;
}

// Makes the effect of the first description with the placeholder rule. It has to be found by rule
// because it has no tag; the result is null if the table holds none.
std::unique_ptr<CTableLetterEffect> MakeNoTextEffect() {
    for (const LetterEffectDesc& s : LetterEffectDescs())
        if (s.rule == LetterRule::Placeholder) return std::make_unique<CTableLetterEffect>(s);
    return nullptr;
}

// An unknown tag gives null, which callers must test for.
std::unique_ptr<CTableLetterEffect> MakeTableLetterEffect(std::string_view tag) {
    const LetterEffectDesc* desc = FindLetterEffectDesc(tag);
    return desc ? std::make_unique<CTableLetterEffect>(*desc) : nullptr;
}

namespace {

// Turns a table index into a plain function without arguments, which a class list can hold as its
// maker. The index is not checked here, so it must lie inside the table when the function is
// called.
template <std::size_t N>
std::unique_ptr<CEffect> MakeNth() {
    return std::make_unique<CTableLetterEffect>(LetterEffectDescs()[N]);
}

// Goes through the indexes in rising order, so the classes come out in table order. The comparison
// with the count stands first and keeps LetterEffectTag from being asked about an index past the
// end.
template <std::size_t... N>
std::vector<EffectClass> ClassesOf(std::index_sequence<N...>) {
    std::vector<EffectClass> classes;
    // The placeholder has no tag: the documents never name it. The descriptions themselves are
    // made with the first effect.
    ((N < LetterEffectCount() && *LetterEffectTag(N) ? classes.push_back({LetterEffectTag(N), MakeNth<N>}) : void()),
     ...);
    return classes;
}

// Room for every description; the ones past the table's end are skipped.
constexpr std::size_t kMostDescriptions = 96;

}  // namespace

// The limit has to be at least the number of descriptions: an entry at index 96 or beyond would be
// left out of the list without a message.
std::vector<EffectClass> TableLetterEffectClasses() { return ClassesOf(std::make_index_sequence<kMostDescriptions>()); }

}  // namespace glim
