#include "editor/controls/property_rows.h"

#include "base/host/host.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace glim::editor::props {

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t b = text.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return text.substr(b, text.find_last_not_of(" \t\r\n") - b + 1);
}

// The integer of a text that passed IsIntegerText; a number too long for 64 bits is taken as
// the largest (or smallest) one, which every limit refuses.
long long IntegerOf(const std::string& text) {
    std::string t = Trimmed(text);
    if (t.empty()) return 0;
    bool negative = false;
    std::size_t at = 0;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        at = 1;
    }
    unsigned long long magnitude = 0;
    const auto [ptr, ec] = std::from_chars(t.data() + at, t.data() + t.size(), magnitude);
    (void)ptr;
    if (ec == std::errc::result_out_of_range || magnitude > static_cast<unsigned long long>(LLONG_MAX))
        return negative ? LLONG_MIN : LLONG_MAX;
    const auto v = static_cast<long long>(magnitude);
    return negative ? -v : v;
}

Validation Refuse(PropRow& row, const std::string& message, const std::string& corrected) {
    row.value = corrected;
    return {false, message};
}

std::string IntText(long long v) { return std::to_string(v); }

Validation ValidateInteger(PropRow& row) {
    const bool parameter = !row.minimumText.empty() || !row.maximumText.empty();
    if (row.value.empty() && !parameter) return {};
    if (!IsIntegerText(row.value)) return Refuse(row, "Value is not an integer. Re-enter.", "0");
    const long long n = IntegerOf(row.value);
    if (!parameter) {
        if (n > row.maximum)
            return Refuse(row, "Value cannot be greater than " + IntText(row.maximum), IntText(row.maximum));
        if (n >= row.minimum) return {};
        return Refuse(row, "Value cannot be less than " + IntText(row.minimum), IntText(row.minimum));
    }
    // A parameter's limits are decimal texts: the whole part is the integer limit.
    if (!row.maximumText.empty()) {
        const long long max = static_cast<long long>(static_cast<float>(ParseDecimal(row.maximumText)));
        if (n > max) return Refuse(row, "Value cannot be greater than " + IntText(max), IntText(max));
    }
    if (!row.minimumText.empty()) {
        const long long min = static_cast<long long>(static_cast<float>(ParseDecimal(row.minimumText)));
        if (n < min) return Refuse(row, "Value cannot be less than " + IntText(min), IntText(min));
    }
    return {};
}

Validation ValidateDecimal(PropRow& row) {
    if (!IsNumberText(row.value)) return Refuse(row, "Value is not a number. Re-enter.", "0");
    const auto v = static_cast<float>(ParseDecimal(row.value));
    if (!row.maximumText.empty() && v > static_cast<float>(ParseDecimal(row.maximumText)))
        return Refuse(row, "Value cannot be greater than " + row.maximumText, row.maximumText);
    if (!row.minimumText.empty() && !(v >= static_cast<float>(ParseDecimal(row.minimumText))))
        return Refuse(row, "Value cannot be less than " + row.minimumText, row.minimumText);
    return {};
}

}  // namespace

PropRow::Editor PropRow::EditorKind() const {
    if (!enabled || kind == RowKind::Category || kind == RowKind::ReadOnly) return Editor::None;
    if (kind == RowKind::Choice) return Editor::Choice;
    if (kind == RowKind::Integer || kind == RowKind::Decimal || kind == RowKind::Edit) return Editor::EditField;
    return Editor::Button;
}

void PropRow::SetSelection(int index) {
    if (kind != RowKind::Choice) return;
    const int count = static_cast<int>(choices.size());
    selection = index >= 0 && index < count ? index : count - 1;
}

std::string PropRow::ValueText() const {
    if (kind != RowKind::Choice) return value;
    return selection >= 0 && selection < static_cast<int>(choices.size())
               ? choices[static_cast<std::size_t>(selection)].text
               : "";
}

std::optional<PostedCommand> ApplyRow(const PropRow& row) {
    if (!row.enabled || row.kind == RowKind::Category || row.kind == RowKind::ReadOnly) return std::nullopt;
    if (row.kind == RowKind::Choice) {
        if (row.selection < 0 || row.selection >= static_cast<int>(row.choices.size())) {
            if (row.noChoiceCommand == 0) return std::nullopt;
            return PostedCommand{row.noChoiceCommand, ""};
        }
        const PostedCommand& c = row.choices[static_cast<std::size_t>(row.selection)].command;
        if (c.id == 0) return std::nullopt;
        return c;
    }
    if (row.command == 0) return std::nullopt;
    const bool carriesValue = row.kind == RowKind::Integer || row.kind == RowKind::Decimal || row.kind == RowKind::Edit;
    return PostedCommand{row.command, carriesValue ? row.value : std::string()};
}

Validation ValidateRow(PropRow& row) {
    if (row.kind == RowKind::Integer) return ValidateInteger(row);
    if (row.kind == RowKind::Decimal) return ValidateDecimal(row);
    return {};
}

bool IsIntegerText(const std::string& text) {
    const std::string t = Trimmed(text);
    if (t.empty()) return true;
    const std::size_t at = t[0] == '+' || t[0] == '-' ? 1 : 0;
    if (at == t.size()) return false;
    for (std::size_t i = at; i < t.size(); ++i)
        if (t[i] < '0' || t[i] > '9') return false;
    return true;
}

bool IsNumberText(const std::string& text) {
    const std::string t = Trimmed(text);
    if (t.empty()) return true;
    std::size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0;
    int digits = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9')
            ++digits;
        else if ((t[i] == '.' || t[i] == ',') && !point)
            point = true;
        else
            return false;
    }
    return digits > 0;
}

double ParseDecimal(const std::string& text) {
    std::string t = Trimmed(text);
    if (t.find('.') == std::string::npos)
        for (char& c : t)
            if (c == ',') c = '.';
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    double v = 0;
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

Swatch SwatchOf(const std::string& value, bool enabled) {
    if (value.empty() || value[0] != '#') return {value, std::nullopt};
    if (!enabled) return {"", std::nullopt};
    unsigned long long number = 0;
    std::from_chars(value.data() + 1, value.data() + value.size(), number);
    const auto argb = static_cast<std::uint32_t>(number);
    int r = static_cast<int>((argb >> 16) & 0xFF), g = static_cast<int>((argb >> 8) & 0xFF),
        b = static_cast<int>(argb & 0xFF);
    const int t = 255 - static_cast<int>(argb >> 24);
    if (t == 0 && r == 255 && g == 255 && b == 255) return {"white", std::nullopt};
    if (t == 0 && r == 0 && g == 0 && b == 0) return {"black", std::nullopt};
    if (t > 0)
        for (int* c : {&r, &g, &b}) *c = ((255 - *c) * t + *c * 256) >> 8;
    return {"", MakeRgb(r, g, b)};
}

std::string SpreadSummary(const std::string& spread) {
    std::size_t at = spread.find('#');
    bool all = at != std::string::npos;
    while (at != std::string::npos) {
        const std::size_t bar = spread.find('|', at + 1);
        const std::string percent = spread.substr(at + 1, bar == std::string::npos ? std::string::npos : bar - at - 1);
        if (percent != "100") {
            all = false;
            break;
        }
        if (bar == std::string::npos) break;
        at = spread.find('#', bar);
    }
    return all ? "100% all frames" : "varies by frame";
}

std::string OneLineText(const std::string& value) {
    std::string out;
    for (char c : value)
        if (c != '\r') out += c == '\n' ? ' ' : c;
    return out;
}

// ---- a list of rows ----

PropRow* RowList::CurrentRow() {
    if (m_nCurrent < 0 || m_nCurrent >= static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(m_nCurrent)];
}

std::vector<PostedCommand> RowList::SelectRow(int index) {
    std::vector<PostedCommand> posted = CommitEdit();
    m_nCurrent = index >= 0 && index < static_cast<int>(rows.size()) ? index : -1;
    return posted;
}

void RowList::TypeText(const std::string& text) {
    const PropRow* row = CurrentRow();
    if (row && row->EditorKind() == PropRow::Editor::EditField) m_Pending = text;
}

std::vector<PostedCommand> RowList::CommitEdit() {
    PropRow* row = CurrentRow();
    if (!m_Pending || !row) {
        m_Pending.reset();
        return {};
    }
    row->value = *m_Pending;
    m_Pending.reset();
    const Validation v = ValidateRow(*row);
    if (!v.accepted) platform::GetHost().Message(v.message, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    // A refused value is applied as corrected, so the model shows what the row shows.
    std::vector<PostedCommand> posted;
    if (auto c = ApplyRow(*row)) posted.push_back(*c);
    return posted;
}

std::vector<PostedCommand> RowList::PickChoice(int choice) {
    PropRow* row = CurrentRow();
    if (!row || row->EditorKind() != PropRow::Editor::Choice) return {};
    row->SetSelection(choice);
    std::vector<PostedCommand> posted;
    if (auto c = ApplyRow(*row)) posted.push_back(*c);
    return posted;
}

std::vector<PostedCommand> RowList::ClickButton() {
    PropRow* row = CurrentRow();
    if (!row || row->EditorKind() != PropRow::Editor::Button) return {};
    std::vector<PostedCommand> posted;
    if (auto c = ApplyRow(*row)) posted.push_back(*c);
    return posted;
}

void RowList::Reset() {
    m_Pending.reset();
    m_nCurrent = -1;
}

ButtonSpan EllipsisButtonSpan(int cellWidth) {
    constexpr int kButtonWidth = 16;
    if (cellWidth > 25) return {cellWidth - kButtonWidth, kButtonWidth};
    return {0, std::max(cellWidth, 0)};
}

int ListSplitter::SplitFor(int panelWidth) {
    if (m_nSplit == 0) m_nSplit = (panelWidth - 42) / 2 + 8;
    return m_nSplit;
}

bool ListSplitter::Press(int x) {
    m_bDragging = Near(x);
    return m_bDragging;
}

bool ListSplitter::Release(int x, int listWidth) {
    if (!m_bDragging) return false;
    m_bDragging = false;
    m_nSplit = std::clamp(x, 10, std::max(10, listWidth - 10));
    return true;
}

}  // namespace glim::editor::props
