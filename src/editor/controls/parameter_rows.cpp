#include "editor/controls/parameter_rows.h"

#include "editor/table/control_ids.h"
#include "model/effect/parameter.h"

#include <algorithm>
#include <charconv>

namespace glim::editor::props {

int ChoiceParameterCommand(int index) {
    if (index >= 0 && index <= 6) return ctl::ID_ROW_CHOICES_A + index;
    if (index >= 7 && index <= 14) return ctl::ID_ROW_CHOICES_B + index - 7;
    if (index >= 15 && index <= 35) return ctl::ID_ROW_CHOICES_C + index - 15;
    return ctl::ID_ROW_CHOICE_OTHER;
}

PropRow ParameterRow(const CParameter& p) {
    PropRow r;
    r.label = p.m_Name;
    r.help = p.m_Help;
    r.value = p.GetValue();
    r.parameterId = p.m_LabelId;
    switch (p.Kind()) {
        case ParamKind::Array:
            r.id = 44;
            r.kind = RowKind::Edit;
            r.command = ctl::ID_ROW_ARRAY;
            break;
        case ParamKind::Boolean:
            // The value 0 means true.
            r.id = 45;
            r.kind = RowKind::Choice;
            r.painter = Painter::Choice;
            r.choices = {{"true", {ctl::ID_ROW_CHOICE_1, ""}}, {"false", {ctl::ID_ROW_CHOICE_2, ""}}};
            r.selection = p.GetIntValue();
            break;
        case ParamKind::Color:
            r.id = 46;
            r.kind = RowKind::Colour;
            r.painter = Painter::Swatch;
            r.command = ctl::ID_ROW_COLOUR;
            break;
        case ParamKind::Font:
            r.id = 47;
            r.command = ctl::ID_ROW_FONT;
            break;
        case ParamKind::Numeric:
            r.id = 48;
            r.kind = RowKind::Decimal;
            r.command = ctl::ID_ROW_NUMBER;
            break;
        case ParamKind::Integer:
        case ParamKind::SpreadInteger:
            r.id = 48;
            r.kind = RowKind::Integer;
            r.command = ctl::ID_ROW_INTEGER;
            if (p.Kind() == ParamKind::SpreadInteger) {
                r.hasSpread = true;
                r.spread = p.GetSpreadText();
                r.spreadCommand = ctl::ID_ROW_SPREAD;
                r.painter = Painter::Spread;
            }
            break;
        case ParamKind::Text:
        case ParamKind::TextNoHelp:
            r.id = 49;
            r.kind = RowKind::Edit;
            r.command = ctl::ID_ROW_TEXT;
            break;
        case ParamKind::Choice:
            r.id = 69;
            r.kind = RowKind::Choice;
            r.painter = Painter::Choice;
            for (int i = 0; i < p.GetChoiceCount(); ++i)
                r.choices.push_back({p.GetChoice(i)->text, {ChoiceParameterCommand(i), ""}});
            r.selection = p.GetIntValue();
            r.noChoiceCommand = ChoiceParameterCommand(-1);
            break;
        case ParamKind::Gradient:
            r.id = 89;
            r.command = ctl::ID_ROW_GRADIENT;
            r.painter = Painter::Gradient;
            break;
        case ParamKind::FunFile:
            r.id = 90;
            r.command = ctl::ID_ROW_FILE;
            r.painter = Painter::BlackText;
            break;
    }
    r.minimumText = p.IsNumeric() ? p.GetMinimum() : "";
    r.maximumText = p.IsNumeric() ? p.GetMaximum() : "";
    return r;
}

// ---- the list of an effect dialog ----

void ParameterRowList::Fill(std::span<const CParameter* const> parameters) {
    Reset();
    rows.clear();
    for (const CParameter* p : parameters)
        if (p) rows.push_back(ParameterRow(*p));
}

void ParameterRowList::Fill(const ParameterList& parameters) {
    std::vector<const CParameter*> pointers;
    pointers.reserve(parameters.size());
    for (const auto& p : parameters) pointers.push_back(p.get());
    Fill(pointers);
}

const PropRow* ParameterRowList::LastRowOf(int parameterId) const {
    const PropRow* found = nullptr;
    for (const PropRow& r : rows)
        if (r.parameterId == parameterId) found = &r;
    return found;
}

std::optional<std::string> ParameterRowList::TextOf(int parameterId) const {
    const PropRow* r = LastRowOf(parameterId);
    if (!r) return std::nullopt;
    return r->ValueText();
}

std::optional<std::int64_t> ParameterRowList::IntValueOf(int parameterId) const {
    const PropRow* r = LastRowOf(parameterId);
    if (!r) return std::nullopt;
    if (r->kind == RowKind::Choice) return r->selection;
    std::int64_t v = 0;
    const char* end = r->value.data() + r->value.size();
    if (std::from_chars(r->value.data(), end, v).ptr != end) v = 0;
    return v;
}

std::optional<std::string> ParameterRowList::SpreadTextOf(int parameterId) const {
    const PropRow* r = LastRowOf(parameterId);
    if (!r || !r->hasSpread) return std::nullopt;
    return r->spread;
}

ParameterRows ParameterRowList::HolderOf(const ParameterList& parameters) const {
    ParameterRows holder(parameters);
    for (const PropRow& row : rows) {
        if (row.parameterId == 0) continue;
        if (row.kind == RowKind::Choice)
            holder.SetIndex(row.parameterId, row.selection);
        else
            holder.SetText(row.parameterId, row.value);
        if (row.hasSpread) holder.SetCurve(row.parameterId, row.spread);
    }
    return holder;
}

int ClipParameterSplit(int width) {
    constexpr int kMinNameColumn = 40;
    return std::max((width - 102) / 2 + 8, std::min(kMinNameColumn, width / 2));
}

int ParameterRowList::NameColumnEdge(int width) const {
    return m_bClipParameters ? ClipParameterSplit(width) : width * (m_bSpreadColumn ? 35 : 65) / 100;
}

int ParameterRowList::WidthForColumns(int names, int values, int spreads) const {
    const auto fits = [&](int width) {
        const int split = NameColumnEdge(width), spread = SpreadColumnEdge(width);
        return split >= names && spread - split >= values && width - spread >= spreads;
    };
    // Every edge moves right with the width, the gaps between them grow with it: the narrowest
    // width that fits lies between a width that does not and one that does.
    int low = 0, high = std::max(1, names + values + spreads);
    while (!fits(high)) high *= 2;
    while (low + 1 < high) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return fits(low) ? low : high;
}

ParameterRowList::Columns ParameterRowList::ColumnsFor(int width) {
    if (m_nSplit == 0) m_nSplit = NameColumnEdge(width);
    if (m_bSpreadColumn && m_nSplit2 == 0) m_nSplit2 = width * 65 / 100;
    return {m_nSplit, m_bSpreadColumn ? m_nSplit2 : 0};
}

std::vector<PostedCommand> ParameterRowList::ClickSpreadButton() {
    const PropRow* r = CurrentRow();
    if (!m_bSpreadColumn || !r || !r->enabled || !r->hasSpread || r->spreadCommand == 0) return {};
    return {PostedCommand{r->spreadCommand, r->spread}};
}

}  // namespace glim::editor::props
