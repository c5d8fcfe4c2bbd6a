#pragma once
// Named, typed values the user edits in a parameter list: the editable values
// of an effect (made on demand from the effect's fields) and the parameters of
// a movie clip, whose values reach the clip's script as assignments.

#include <memory>
#include <string>
#include <vector>

#include "base/text/string_helpers.h"

namespace glim {

enum class ParamKind {
    Numeric,
    Integer,
    SpreadInteger,
    Boolean,
    Color,
    Font,
    FunFile,
    Gradient,
    Text,
    TextNoHelp,
    Array,
    Choice,
};

// One choice of a choice parameter.
struct CboChoice {
    int value = 0;
    std::string text;
};

class CParameter {
public:
    static constexpr const char* kClassName = "CParameter";

    // With a label id the name is the label's text.
    explicit CParameter(ParamKind kind, int labelId = 0);
    virtual ~CParameter() = default;
    CParameter(const CParameter&) = delete;
    CParameter& operator=(const CParameter&) = delete;

    ParamKind Kind() const { return m_Kind; }
    // The class name its messages use ("CNumericParm", ...).
    const char* ClassName() const;
    // The document tag; "" for the kinds that are never stored.
    const char* Tag() const;

    bool IsArray() const { return m_Kind == ParamKind::Array; }
    bool IsNumeric() const {
        return m_Kind == ParamKind::Numeric || m_Kind == ParamKind::Integer || m_Kind == ParamKind::SpreadInteger;
    }
    bool IsInteger() const { return m_Kind == ParamKind::Integer || m_Kind == ParamKind::SpreadInteger; }
    bool IsBoolean() const { return m_Kind == ParamKind::Boolean; }
    bool IsText() const { return m_Kind == ParamKind::Text || m_Kind == ParamKind::TextNoHelp; }
    bool IsColor() const { return m_Kind == ParamKind::Color; }
    bool IsFont() const { return m_Kind == ParamKind::Font; }
    bool IsChoice() const { return m_Kind == ParamKind::Choice; }
    bool IsGradient() const { return m_Kind == ParamKind::Gradient; }

    // ---- values ----
    // Numbers: each bound written as "%#8.3f" without its leading blanks.
    void SetRange(float minimum, float maximum);
    // Integers: the value as "%d"; yes/no: the value; choices: the selected index.
    void SetIntValue(int value);
    void SetValue(const std::string& value) { m_Value = value; }
    const std::string& GetValue() const { return m_Value; }
    int GetIntValue() const { return m_IntValue; }
    const std::string& GetMinimum() const { return m_Min; }
    const std::string& GetMaximum() const { return m_Max; }
    // The bound texts as a document holds them.
    void SetBounds(const std::string& minimum, const std::string& maximum) {
        m_Min = minimum;
        m_Max = maximum;
    }
    void SetSpread(int spread) { m_Spread = spread; }
    int GetSpread() const { return m_Spread; }
    void SetSpreadText(const std::string& text) { m_SpreadText = text; }
    const std::string& GetSpreadText() const { return m_SpreadText; }
    // A number outside its range is corrected to the bound (as its row shows it).
    void ClampToRange();
    // The title of the parameter's kind ("Number Parameter", ...).
    std::string GetTypeTitle() const;

    // ---- choices ----
    void AddChoice(const std::string& text, int value) { m_Choices.push_back({value, text}); }
    void AddChoiceText(const std::string& text) { AddChoice(text, 0); }
    int GetChoiceCount() const { return static_cast<int>(m_Choices.size()); }
    const CboChoice* GetChoice(int index) const;
    const std::vector<CboChoice>& Choices() const { return m_Choices; }
    void ClearChoices() { m_Choices.clear(); }

    // ---- copies ----
    std::unique_ptr<CParameter> Clone() const;
    // Label id, name, help and the value (choices by their texts alone).
    void CopyTo(CParameter& target) const;

    // ---- script ----
    // The name and (texts) the value escaped for a string literal.
    std::string GetNameForScript() const;
    std::string GetValueForScript() const;
    // Appends `name = value;`. The name must be a script name and a number a
    // number; texts go in as string literals. Anything else appends nothing
    // and answers false with the reason in `error`.
    bool WriteScriptAssignment(std::string& script, std::string& error) const;

    std::string m_Name;
    std::string m_Help;  // lines joined with CR LF
    int m_LabelId = 0;
    int m_Reserved = 1;

private:
    ParamKind m_Kind;
    std::string m_Value;  // every text value (numbers as text, colours as "#" + decimal)
    std::string m_Min, m_Max;
    int m_IntValue = 0;  // yes/no value, selected choice
    int m_Spread = 0;
    std::string m_SpreadText;
    std::vector<CboChoice> m_Choices;
};

// The kinds, as documents and dialogs name them.
#define GLIM_PARAMETER_CLASS(Name, KindValue)                                         \
    class Name : public CParameter {                                                  \
    public:                                                                           \
        static constexpr const char* kClassName = #Name;                              \
        explicit Name(int labelId = 0) : CParameter(ParamKind::KindValue, labelId) {} \
    };
GLIM_PARAMETER_CLASS(CNumericParm, Numeric)
GLIM_PARAMETER_CLASS(CIntegerParm, Integer)
GLIM_PARAMETER_CLASS(CSpreadIntegerParm, SpreadInteger)
GLIM_PARAMETER_CLASS(CBooleanParm, Boolean)
GLIM_PARAMETER_CLASS(CColorParm, Color)
GLIM_PARAMETER_CLASS(CFontParm, Font)
GLIM_PARAMETER_CLASS(CFunFileParm, FunFile)
GLIM_PARAMETER_CLASS(CGradientParm, Gradient)
GLIM_PARAMETER_CLASS(CTextParm, Text)
GLIM_PARAMETER_CLASS(CTextParmNoHelp, TextNoHelp)
GLIM_PARAMETER_CLASS(CArrayParm, Array)
GLIM_PARAMETER_CLASS(CCboParm, Choice)
#undef GLIM_PARAMETER_CLASS

// A new parameter of the kind (its class's defaults).
std::unique_ptr<CParameter> MakeParameter(ParamKind kind, int labelId = 0);

using ParameterList = std::vector<std::unique_ptr<CParameter>>;

// Shape parents that keep parameters (movie clips and what is built on them)
// answer this facet; the others keep none.
class ShapeParameters {
public:
    virtual ~ShapeParameters() = default;
    virtual void AddParameter(std::unique_ptr<CParameter> parameter) = 0;
    virtual const ParameterList& Parameters() const = 0;
};

// "%#<width>.<decimals>f" in the "C" locale: blanks in front up to the width,
// always a decimal point.
std::string FormatFixedWidth(double value, int width, int decimals);

using app::EscapeForScript;
// Whether the text is a script name (a letter, "_" or "$", then also digits).
bool IsScriptName(const std::string& text);

}  // namespace glim
