/*
 * Snapshots a parameter list into rows that are edited and read back by label id. The constructor
 * copies each parameter's state, so later edits change the rows alone and the caller has to fetch
 * them through the getters. The getters scan the whole table, so among rows sharing an id the last
 * match decides, while the setters go through Find and change the first.
 */
#include "model/effect/param_holder.h"

#include "base/text/numbers.h"
#include "model/effect/effect_strings.h"

namespace glim {

ParameterRows::ParameterRows(const ParameterList& parameters) {
    for (const auto& p : parameters) {
        if (!p) continue;
        // Runs before the text is copied and writes to the parameter itself, so building the rows
        // can change the caller's list.
        p->ClampToRange();
        Row row;
        row.labelId = p->m_LabelId;
        row.kind = p->Kind();
        row.text = p->GetValue();
        row.curve = p->GetSpreadText();
        if (p->IsChoice()) {
            row.choices = p->Choices();
            row.index = p->GetIntValue();
        } else if (p->IsBoolean()) {
            // Index 0 stands for true: a value of 1 selects index 0 and a value of 0 selects index
            // 1, so GetParamInt answers 0 for true.
            row.choices = {{0, EffectString(2757)}, {0, EffectString(2758)}};
            row.index = p->GetIntValue() ? 0 : 1;
        }
        m_Rows.push_back(std::move(row));
    }
}

void ParameterRows::GetParamInt(int labelId, int* out) const {
    for (const Row& r : m_Rows) {
        if (r.labelId != labelId) continue;
        if (r.kind == ParamKind::Choice || r.kind == ParamKind::Boolean)
            *out = r.index;
        else if (r.kind == ParamKind::Integer || r.kind == ParamKind::SpreadInteger)
            *out = static_cast<int>(platform::LeadingInt(r.text));
        else
            *out = -1;
    }
}

void ParameterRows::GetParamText(int labelId, std::string* out) const {
    for (const Row& r : m_Rows) {
        if (r.labelId != labelId) continue;
        if (r.kind == ParamKind::Choice || r.kind == ParamKind::Boolean) {
            // SetIndex stores any index, so one outside the choices gives an empty text here,
            // while GetParamChoiceData leaves *out as it was.
            const bool in = r.index >= 0 && r.index < static_cast<int>(r.choices.size());
            *out = in ? r.choices[static_cast<std::size_t>(r.index)].text : std::string();
        } else {
            *out = r.text;
        }
    }
}

void ParameterRows::GetParamCurve(int labelId, std::string* out) const {
    for (const Row& r : m_Rows)
        if (r.labelId == labelId) *out = r.curve;
}

void ParameterRows::GetParamChoiceData(int labelId, int* out) const {
    for (const Row& r : m_Rows)
        if (r.labelId == labelId && r.index >= 0 && r.index < static_cast<int>(r.choices.size()))
            *out = r.choices[static_cast<std::size_t>(r.index)].value;
}

ParameterRows::Row* ParameterRows::Find(int labelId) {
    for (Row& r : m_Rows)
        if (r.labelId == labelId) return &r;
    return nullptr;
}

bool ParameterRows::SetText(int labelId, const std::string& text) {
    Row* r = Find(labelId);
    if (r) r->text = text;
    return r != nullptr;
}

bool ParameterRows::SetIndex(int labelId, int index) {
    Row* r = Find(labelId);
    if (r) r->index = index;
    return r != nullptr;
}

bool ParameterRows::SetCurve(int labelId, const std::string& curve) {
    Row* r = Find(labelId);
    if (r) r->curve = curve;
    return r != nullptr;
}

}  // namespace glim
