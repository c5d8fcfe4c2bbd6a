#pragma once
// The letter-by-letter text effects that differ only in their values: each
// is one description (names, engine folder, values with their defaults and
// document tokens, parameter rows, script lines and the order of each) and
// one class, `CTableLetterEffect`, that runs any description.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "effects/effect_records.h"
#include "effects/letter/by_char.h"

namespace glim {

enum class LetterValueKind : unsigned char { Int, Float, Text };

// How a value is written into the parameter block.
enum class ScriptForm : unsigned char {
    Decimal,     // an integer in decimal
    Truncated,   // a float cut towards zero, in decimal
    Fixed,       // a float with `width` and `decimals`, kept within the value's limits
    Quoted,      // a text as a string literal
    LinkName,    // a library link name as a string literal; "" when it is no identifier
    PlusOne,     // an index written one up
    MotionPath,  // one of five path arrays chosen by the value
    ShapeId,     // a predefined shape's number, or a library link name as a string literal
    GlowColors,  // the colours of the effect's bands as an array
};

struct LetterValueDesc {
    const char* name;  // the script variable
    LetterValueKind kind = LetterValueKind::Int;
    double number = 0;       // default of a number
    const char* text = "";   // default of a text
    const char* token = "";  // document token; "" for a value kept only for copies
    ScriptForm form = ScriptForm::Decimal;
    int width = 0, decimals = 0;         // for Fixed
    double low = 0, high = 0;            // limits of a Fixed value in the script (none when equal)
    int sinceVersion = 0;                // documents before this version lack the pair
    const char* setter = nullptr;        // what copying between classes matches on; the name when null
    const char* messageClass = nullptr;  // the class a wrong token names; the effect's when null
};

// The kinds of parameter row; each names the value(s) it shows by name.
enum class LetterRowKind : unsigned char {
    Integer,      // the value, within limits
    Inverse,      // 100 - the value, 0 to 100
    YesNo,        // "no" / "yes", the value is the index
    NotYesNo,     // "no" / "yes" over 1 - the value
    Choice,       // the value is the index into `choices`; out of range shows the first
    Steps,        // one of five steps of the effect's own (see LetterSteps)
    Declared,     // a shared declaration and its read-back (see LetterDeclaration)
    Direction,    // "left to right" / "right to left" / "random" over reverse and random
    Sequencing,   // "all at once" / "one at a time"
    Pause,        // the pause before the effect starts, frames, no limits
    Unbounded,    // the value, no limits
    LinkName,     // "default_particle" and the document's link names over a text
    LoopPause,    // "Loop" and "Pause between loops (frames)" over one value, -1 for no loop
    Flow,         // the fifteen directions, out-of-range values shown as the first
    Number,       // a float as text, `width` and `decimals`
    Editable,     // a float as text, `width` and `decimals`, less trailing zeros and leading blanks
    Color,        // an RGB value
    Flip,         // a scale shown as its size and a flip
    HalfTurns,    // "0" .. "3" in half turns
    RotateMask,   // "Rotate mask" and "Rotate (degrees)" over one value, 0 for none
    CursorBlink,  // "Cursor blinks" and "Blink speed (0 - 20)" over one value, 0 for none
    TurnSpeed,    // five rotation speeds from fast clockwise (-2) to fast counter clockwise (2)
    ShapeChoice,  // "star", "flower", "heart" and the document's link names over a text
    Bands,        // the effect's bands as gradient text
};

// Five steps of a speed or level: a value up to limits[i] shows index[i]
// (the first limit that holds), else `otherwise`; index n reads back as values[n].
struct LetterSteps {
    int label;
    bool levels;  // "very low" .. "very high" rather than "very slow" .. "very fast"
    double limits[4];
    int index[4];
    int otherwise;
    double values[5];
};

// The shared declaration of the effect base that builds a row, over a float, an int or a colour,
// and the read-back that undoes it; a row without a read-back here reads back by its kind.
struct LetterDeclaration {
    void (CMotionScriptEffect::*addFloat)(float) = nullptr;
    void (*getFloat)(const ParamHolder&, float*) = nullptr;
    void (CMotionScriptEffect::*addInt)(int) = nullptr;
    void (*getInt)(const ParamHolder&, int*) = nullptr;
    void (CMotionScriptEffect::*addColor)(std::uint32_t) = nullptr;
    void (*getColor)(const ParamHolder&, std::uint32_t*) = nullptr;
};

struct LetterRowDesc {
    LetterRowKind kind;
    const char* value;  // the value's name; null for the pause before the effect
    int label = 0;
    double low = 0, high = 0;  // limits
    const LetterSteps* steps = nullptr;
    const char* second = nullptr;  // Direction: `random`; Flip: unused
    int label2 = 0;                // Flip: the flip row; LoopPause: the pause row
    std::span<const int> choices = {};
    int width = 0, decimals = 0;
    std::span<const char* const> choiceTexts = {};  // texts of a choice row the string table lacks
    LetterDeclaration declaration = {};
};

// Where a description keeps the pause before the effect starts.
enum class PausePair : unsigned char { None, Since56, Always };

// Rules a class adds to the table.
enum class LetterRule : unsigned char {
    None,
    SpectrumBelowSize,  // spectrum start and cycle speed stay below the spectrum size
    BlendNeedsEight,    // player 8 only for the blend modes after "layer"
    Placeholder,        // "No effect": no rows, no script, nothing in the document
};

// A description's names, places and switches; the values and rows follow in LetterEffectDesc.
struct LetterEffectHead {
    const char* className;  // the class the messages name
    const char* tag;
    const char* displayName;
    const char* shortName;   // null: the display name in lower case
    const char* effectName;  // null: none
    int commandId;
    const char* folder;  // below the data folder, "/" between names
    PausePair pause = PausePair::None;
    std::size_t pauseAfter = 0;  // the values written before the pause pair
    int initialWait = 0;
    bool padding = false;     // the block starts with the "$padding = " line
    bool lineBreaks = false;  // the block ends with the "$linebreak = " line, when there are breaks
    bool vSpacing = false;    // ... and the "$vspacing = " line, when there is a spacing
    bool bands = false;       // the effect keeps gradient bands, stored after its values
    int generation = 0;       // the player version the engine needs; 0: by its engine file
    LetterRule rule = LetterRule::None;
};

struct LetterEffectDesc : LetterEffectHead {
    std::vector<LetterValueDesc> values = {};  // in document order
    std::vector<const char*> script = {};      // names in script order; empty: document order
    std::vector<LetterRowDesc> rows = {};      // in parameter order
};

// Every description, in chooser order.
std::span<const LetterEffectDesc> LetterEffectDescs();
// The number of descriptions and the tag of the nth ("" for none), known without making them: a
// program that only registers the effects does not pay for the descriptions.
std::size_t LetterEffectCount();
const char* LetterEffectTag(std::size_t n);
const LetterEffectDesc* FindLetterEffectDesc(std::string_view tag);

class CTableLetterEffect : public CByCharAS {
public:
    static constexpr const char* kClassName = "CTableLetterEffect";
    explicit CTableLetterEffect(const LetterEffectDesc& desc);

    const LetterEffectDesc& Desc() const { return *m_Desc; }

    bool IsStockEffect() const override { return true; }
    bool IsNoEffect() const override { return m_Desc->rule == LetterRule::Placeholder; }
    // The user's own engines and the placeholder have no rows.
    bool HasParameterList() const override { return !m_Desc->rows.empty(); }
    bool AddBand(BandList list, const FilterBand& band) override;
    const std::vector<FilterBand>& Bands() const { return m_Bands; }
    int GetEngineGeneration() const override;
    int GetMinPlayerVersion() const override;
    int WriteTokens(FunWriter& out, int version) override;
    int WriteFieldTokens(FunWriter& out, int version);
    int ReadTokens(FunReader& in) override;
    std::unique_ptr<CEffect> Clone() const override;
    void CopyParametersTo(CEffect* target) const override;
    void GetDisplayName(std::string& out) const override;
    void GetShortName(std::string& out) const override;
    void BuildParameterList() override;
    int ReadValuesFromHolder(const ParamHolder& holder) override;
    void WriteParameterScript(std::string& script, int padding) const override;
    // An effect with a link-name value places the library clip it names.
    bool UsesLibraryClip() const override;
    void GetLibraryLinkName(std::string& out) const override;

    // The link names the link-name row offers: the document's movie clips
    // that have one and are no interface component, in list order.
    void SetLinkNames(std::vector<std::string> names) { m_LinkNames = std::move(names); }

    // The values by name; a name the class lacks reads 0 or "" and sets nothing.
    int Int(std::string_view name) const;
    double Number(std::string_view name) const;
    const std::string& Text(std::string_view name) const;
    bool Set(std::string_view name, double value);
    bool SetText(std::string_view name, std::string value);

private:
    struct Value {
        double number = 0;
        std::string text;
    };
    int IndexOf(std::string_view name) const;
    Value* Find(std::string_view name);
    void Store(std::size_t index, double value);
    void KeepBelowSpectrumSize();
    void AddRow(const LetterRowDesc& row);
    void ReadRow(const ParamHolder& h, const LetterRowDesc& row);
    std::string ScriptValue(std::size_t index) const;

    const LetterEffectDesc* m_Desc;
    std::vector<Value> m_Values;
    std::vector<std::string> m_LinkNames;
    std::vector<FilterBand> m_Bands;
};

// Whether a link name can go to an engine as a name: ASCII letters, digits,
// "_" and "$", not starting with a digit.
bool IsLinkIdentifier(std::string_view name);

// Makes the effect of a description's tag; null for a tag no description has.
std::unique_ptr<CTableLetterEffect> MakeTableLetterEffect(std::string_view tag);
// The placeholder a text shows when it has no text effect: it has no tag.
std::unique_ptr<CTableLetterEffect> MakeNoTextEffect();

// The classes of the descriptions, for the effect family.
std::vector<EffectClass> TableLetterEffectClasses();

}  // namespace glim
