/*
 * Implements one parameter class whose stored kind, not its C++ type, decides names, defaults,
 * number handling and script output. Yes/no and choice kinds keep their value in m_IntValue, the
 * other kinds as text in m_Value. Bounds are text too, and ClampToRange reads them back as numbers
 * to compare. WriteScriptAssignment checks the name and value before it appends code to a script,
 * with a small recursive parser for array text.
 */
#include "model/effect/parameter.h"

#include <cctype>
#include <cstdint>

#include "base/text/numbers.h"
#include "model/effect/effect_strings.h"

namespace glim {

namespace {

struct KindNames {
    const char* className;
    const char* tag;
    int titleId;
};

// There is no default case, so a compiler can warn about a kind left out; the last return answers
// for a value outside the enumeration. A titleId of 0 makes GetTypeTitle answer an empty text.
KindNames NamesOf(ParamKind kind) {
    switch (kind) {
        case ParamKind::Numeric:
            return {"CNumericParm", "$npm$", 2759};
        case ParamKind::Integer:
            return {"CIntegerParm", "", 2759};
        case ParamKind::SpreadInteger:
            return {"CSpreadIntegerParm", "", 2759};
        case ParamKind::Boolean:
            return {"CBooleanParm", "$bpm$", 2761};
        case ParamKind::Color:
            return {"CColorParm", "$cpm$", 2762};
        case ParamKind::Font:
            return {"CFontParm", "$fpm$", 2763};
        case ParamKind::FunFile:
            return {"CFunFileParm", "", 3485};
        case ParamKind::Gradient:
            return {"CGradientParm", "", 3451};
        case ParamKind::Text:
            return {"CTextParm", "$tpm$", 2764};
        case ParamKind::TextNoHelp:
            return {"CTextParmNoHelp", "$tpn$", 2764};
        case ParamKind::Array:
            return {"CArrayParm", "$apm$", 2760};
        case ParamKind::Choice:
            return {"CCboParm", "", 0};
    }
    return {"CParameter", "", 0};
}

std::string TrimLeft(std::string text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return text.substr(i);
}

// The whole text is one number (blanks around it allowed).
bool IsNumberText(const std::string& text) { return platform::ParseDouble(text).has_value(); }

// A literal the array parameter may hold: a number, a string, true, false,
// null, undefined or an array of them.
class ArrayLiteralCheck {
public:
    explicit ArrayLiteralCheck(const std::string& text) : m_text(text) {}
    bool Valid() {
        Blanks();
        if (!Array()) return false;
        Blanks();
        // Text left over after the closing bracket fails the check, so "[1] x" is refused and the
        // value is one literal and nothing more.
        return m_pos == m_text.size();
    }

private:
    // On success m_pos stands just behind the closing bracket. m_depth counts the open arrays and
    // bounds the recursion through Value: the 65th nested bracket fails. A failure leaves the
    // count raised, which does not matter because it ends the whole check.
    bool Array() {
        if (!Take('[')) return false;
        if (++m_depth > 64) return false;
        Blanks();
        if (Take(']')) return --m_depth, true;
        for (;;) {
            if (!Value()) return false;
            Blanks();
            if (Take(']')) return --m_depth, true;
            if (!Take(',')) return false;
            Blanks();
        }
    }
    bool Value() {
        if (m_pos >= m_text.size()) return false;
        const char c = m_text[m_pos];
        if (c == '[') return Array();
        if (c == '"' || c == '\'') return String(c);
        for (const char* word : {"true", "false", "null", "undefined"}) {
            const std::string w(word);
            if (m_text.compare(m_pos, w.size(), w) == 0) {
                const std::size_t end = m_pos + w.size();
                // The word must end here: "true]" passes, while "trueish" and "true_" are refused.
                if (end < m_text.size() &&
                    (std::isalnum(static_cast<unsigned char>(m_text[end])) || m_text[end] == '_'))
                    return false;
                m_pos = end;
                return true;
            }
        }
        // Takes one optional sign, then letters, digits and dots, and leaves the verdict to
        // IsNumberText: from "-12.5, 3" it cuts out "-12.5".
        std::size_t end = m_pos;
        if (end < m_text.size() && (m_text[end] == '-' || m_text[end] == '+')) ++end;
        while (end < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[end])) || m_text[end] == '.'))
            ++end;
        if (!IsNumberText(m_text.substr(m_pos, end - m_pos))) return false;
        m_pos = end;
        return true;
    }
    bool String(char quote) {
        ++m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            // The character after a backslash is skipped unread, so an escaped quote does not end
            // the string. A backslash as the last character fails.
            if (c == '\\') {
                if (m_pos >= m_text.size()) return false;
                ++m_pos;
            } else if (c == quote) {
                return true;
            } else if (c == '\n' || c == '\r') {
                return false;
            }
        }
        return false;
    }
    void Blanks() {
        while (m_pos < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_pos]))) ++m_pos;
    }
    bool Take(char c) {
        if (m_pos < m_text.size() && m_text[m_pos] == c) return ++m_pos, true;
        return false;
    }

    // Held by reference, so the checked string must outlive this object.
    const std::string& m_text;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

}  // namespace

std::string FormatFixedWidth(double value, int width, int decimals) {
    std::string text = platform::FormatFixed(value, decimals);
    // Zero decimals give no point, so it is added before the padding is measured: 12 at width 5
    // becomes "12." and then gets two blanks in front. Text longer than the width is kept whole.
    if (decimals == 0) text += '.';
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

bool IsScriptName(const std::string& text) {
    if (text.empty()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The unsigned value matters because isalpha and isdigit are undefined for negative
        // characters.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool letter = std::isalpha(c) || c == '_' || c == '$';
        if (!letter && !(i > 0 && std::isdigit(c))) return false;
    }
    return true;
}

CParameter::CParameter(ParamKind kind, int labelId) : m_LabelId(labelId), m_Kind(kind) {
    if (labelId) m_Name = EffectString(labelId);
    // Numeric and Array start with text that WriteScriptAssignment accepts; the kinds not listed
    // start with an empty value.
    switch (kind) {
        case ParamKind::Numeric:
            m_Value = "0";
            break;
        case ParamKind::Color:
            m_Value = "#4294967295";
            break;
        case ParamKind::Array:
            m_Value = "[ ]";
            break;
        default:
            break;
    }
}

const char* CParameter::ClassName() const { return NamesOf(m_Kind).className; }
const char* CParameter::Tag() const { return NamesOf(m_Kind).tag; }

std::string CParameter::GetTypeTitle() const {
    const int id = NamesOf(m_Kind).titleId;
    return id ? EffectString(id) : "";
}

void CParameter::SetRange(float minimum, float maximum) {
    if (!IsNumeric()) return;
    // The padding is cut off again, so 12.5 is stored as "12.500", for integer kinds as well.
    m_Min = TrimLeft(FormatFixedWidth(minimum, 8, 3));
    m_Max = TrimLeft(FormatFixedWidth(maximum, 8, 3));
}

// An integer goes into m_Value as text and leaves m_IntValue alone, so GetIntValue does not return
// it. Other kinds ignore the call.
void CParameter::SetIntValue(int value) {
    if (IsInteger())
        m_Value = platform::FormatInt(value);
    else if (m_Kind == ParamKind::Boolean || m_Kind == ParamKind::Choice)
        m_IntValue = value;
}

// An empty bound leaves that side open. The bound's own text replaces the value: with a maximum of
// "100.000", "250" becomes "100.000", while a value within range keeps its text as typed.
void CParameter::ClampToRange() {
    if (!IsNumeric()) return;
    const double v = platform::LeadingDouble(m_Value);
    if (!m_Min.empty() && v < platform::LeadingDouble(m_Min))
        m_Value = m_Min;
    else if (!m_Max.empty() && v > platform::LeadingDouble(m_Max))
        m_Value = m_Max;
}

// The pointer leads into m_Choices, so adding or clearing choices can invalidate it.
const CboChoice* CParameter::GetChoice(int index) const {
    return index >= 0 && index < GetChoiceCount() ? &m_Choices[static_cast<std::size_t>(index)] : nullptr;
}

std::unique_ptr<CParameter> CParameter::Clone() const {
    // The copy is a plain CParameter of the same kind, not an object of the derived class, so code
    // must test Kind() rather than the C++ type.
    std::unique_ptr<CParameter> copy = MakeParameter(m_Kind);
    CopyTo(*copy);
    copy->m_Spread = m_Spread;
    return copy;
}

// The kind and m_Spread stay the target's own; Clone sets both itself. The target must be another
// object, because its choices are cleared before the source's are read.
void CParameter::CopyTo(CParameter& target) const {
    target.m_LabelId = m_LabelId;
    target.m_Name = m_Name;
    target.m_Help = m_Help;
    target.m_Value = m_Value;
    target.m_Min = m_Min;
    target.m_Max = m_Max;
    target.m_IntValue = m_IntValue;
    target.m_SpreadText = m_SpreadText;
    target.m_Choices.clear();
    for (const CboChoice& c : m_Choices) target.AddChoiceText(c.text);
}

std::string CParameter::GetNameForScript() const { return EscapeForScript(m_Name); }

std::string CParameter::GetValueForScript() const { return IsText() ? EscapeForScript(m_Value) : std::string(); }

bool CParameter::WriteScriptAssignment(std::string& script, std::string& error) const {
    // The name enters the script without quotes or escaping, so it has to be a plain name.
    if (!IsScriptName(m_Name)) {
        error = "The parameter name \"" + m_Name + "\" is not a valid variable name.";
        return false;
    }
    std::string value;
    switch (m_Kind) {
        case ParamKind::Numeric:
        case ParamKind::Integer:
        case ParamKind::SpreadInteger:
            if (!IsNumberText(m_Value)) {
                error = "The value of the parameter \"" + m_Name + "\" is not a number.";
                return false;
            }
            // The number test allows blanks around the number; they are removed here, so " 12 " is
            // written as 12.
            value = TrimLeft(m_Value);
            while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
            break;
        case ParamKind::Boolean:
            value = m_IntValue ? "true" : "false";
            break;
        // The leading "#" is skipped before reading, and the empty test is needed because
        // substr(1) throws on an empty string. The default "#4294967295" comes out as 16777215.
        case ParamKind::Color: {
            // The text holds 0xAARRGGBB, as the parameter dialog and the effects write it; the
            // script takes 0xRRGGBB, so only the alpha goes.
            const auto argb =
                static_cast<std::uint32_t>(platform::LeadingInt(m_Value.empty() ? "" : m_Value.substr(1)));
            value = platform::FormatUInt(argb & 0xFFFFFFu);
            break;
        }
        // Writes the selected index, not the value attached to that choice.
        case ParamKind::Choice:
            value = platform::FormatInt(m_IntValue);
            break;
        // Array text is inserted as it stands, so the check must pass first.
        case ParamKind::Array:
            if (!ArrayLiteralCheck(m_Value).Valid()) {
                error = "The value of the parameter \"" + m_Name + "\" is not an array of numbers and texts.";
                return false;
            }
            value = m_Value;
            break;
        default:
            value = "\"" + EscapeForScript(m_Value) + "\"";
            break;
    }
    // Reached only after every check has passed, so a failed call leaves the script as it was.
    script += m_Name + " = " + value + ";";
    return true;
}

std::unique_ptr<CParameter> MakeParameter(ParamKind kind, int labelId) {
    return std::make_unique<CParameter>(kind, labelId);
}

}  // namespace glim
