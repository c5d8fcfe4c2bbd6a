/*
 * Builds the rows through which a motion effect's values are edited, and turns edited rows back
 * into values. The two directions meet at a numeric label id: an Add method appends a parameter
 * under that id to m_Parameters, in call order, and the matching Get method looks the id up in a
 * ParamHolder. Speeds and levels are shown as one of five choices, so a value between two steps
 * reads back as the value of its step. The limits in a declaration, the order of its choice texts
 * and the table in its read-back therefore have to change together.
 */
#include "effects/motion_script.h"

#include <cmath>

#include "base/text/numbers.h"
#include "base/text/string_helpers.h"
#include "model/effect/effect_strings.h"

namespace glim {

namespace {

// The yes/no rows list kNo first, so index 0 means no and index 1 means yes, which lets a 0/1 flag
// serve directly as the index.
constexpr int kNo = 2380, kYes = 2356;
// What a read-back's index holds when the holder has no row with its label.
constexpr int kNoRow = -2;
// The position in this list is what the speed read-backs use to index their value tables, so
// reordering the ids changes the meaning of an edited row.
const std::initializer_list<int> kSpeedChoices = {2501, 2502, 2503, 2504, 2505};
// Shared by the gravity, drag and bounce rows; the middle text, 2503, is the one the speed list
// also uses.
const std::initializer_list<int> kLevelChoices = {2597, 2598, 2503, 2599, 2600};
// Fifteen ids, matching the range 0 to 14 that FlowIndex lets through.
const std::initializer_list<int> kFlowChoices = {2955, 2956, 2957, 2958, 2959, 2960, 2961, 2962,
                                                 2963, 2964, 2965, 2966, 2967, 2968, 2969};

// The first limit the value does not exceed gives its index; the last index
// when none. A value that is no number counts as within the first limit.
struct Threshold {
    // Inclusive: a value equal to the limit still belongs to this step.
    double limit;
    int index;
};
// Limits must be given in rising order, since the first match wins. With limits 5.001, 15.001,
// 30.001 and 40.001 a value of 17 fails the first two and stops at the third, giving index 2.
int ThresholdIndex(std::initializer_list<Threshold> tests, int otherwise, double value) {
    // The test is a negated "greater than" because a NaN compares false both ways; written as
    // "less than or equal" it would run through to `otherwise`.
    for (const Threshold& t : tests)
        if (!(value > t.limit)) return t.index;
    return otherwise;
}

// The 15-choice direction lists fall back to the first choice.
int FlowIndex(int value) { return value < 0 || value > 14 ? 0 : value; }

// The colour text of a colour parameter: "#" and the unsigned decimal of the
// colour with its top byte set.
std::string ColorText(std::uint32_t colour) { return "#" + platform::FormatUInt((colour & 0xFFFFFFu) | 0xFF000000u); }

// Reads a decimal integer as a 32-bit pattern: digits accumulate with wrap-around.
std::uint32_t WrappingDecimal(std::string_view text) {
    // Parsing is lenient: leading blanks are skipped, one sign is accepted, and reading stops at
    // the first character that is no digit. Text without digits gives 0.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    bool negative = false;
    // The sign is consumed here whichever it is, so that the digit loop starts on a digit.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Unsigned on purpose: colour texts with the top byte set exceed the range of a signed 32-bit
    // integer, and unsigned overflow wraps by definition where signed overflow would be undefined.
    std::uint32_t v = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        v = v * 10u + static_cast<std::uint32_t>(text[i] - '0');
    // Negation modulo 2^32, so "-1" gives 0xFFFFFFFF, the same pattern as "4294967295".
    return negative ? 0u - v : v;
}

// Looks a choice index up in a table of values; false when outside it.
template <class T, std::size_t N>
bool MappedIndex(const ParamHolder& h, int labelId, const T (&values)[N], T* out) {
    // Starting at -1 makes a missing row fail the same range test as a bad index.
    int index = -1;
    h.GetParamInt(labelId, &index);
    // Checked before the table is touched; on failure `out` keeps what the caller had in it, so
    // the effect's value survives a holder without the row.
    if (index < 0 || index >= static_cast<int>(N)) return false;
    *out = values[index];
    // The read-backs below ignore this result and rely on `out` being left alone on failure.
    return true;
}

}  // namespace

// The pointer is borrowed: the list keeps ownership, and removing the parameter invalidates it. An
// index outside the list gives null.
CParameter* CMotionScriptEffect::GetParameter(int index) const {
    return index >= 0 && index < GetParameterCount() ? m_Parameters[static_cast<std::size_t>(index)].get() : nullptr;
}

// Takes ownership and hands back a plain pointer for further set-up. The pointer survives later
// additions, because growing the vector moves the unique_ptrs and not the parameters they own.
CParameter* CMotionScriptEffect::AddParameter(std::unique_ptr<CParameter> parameter) {
    m_Parameters.push_back(std::move(parameter));
    return m_Parameters.back().get();
}

// Matches by address, not by label or content. Returns 1 when the parameter was found and 0
// otherwise, including for null as long as the list holds no null entry.
int CMotionScriptEffect::RemoveParameter(const CParameter* parameter) {
    for (std::size_t i = 0; i < m_Parameters.size(); ++i) {
        if (m_Parameters[i].get() == parameter) {
            // Erasing destroys the parameter, so the caller's pointer dangles from here on; later
            // rows move down by one index.
            m_Parameters.erase(m_Parameters.begin() + static_cast<std::ptrdiff_t>(i));
            return 1;
        }
    }
    return 0;
}

// The counterpart by position, with the same 1 or 0 result; the range check comes first because
// erasing outside the vector is undefined.
int CMotionScriptEffect::RemoveParameterAt(int index) {
    if (index < 0 || index >= GetParameterCount()) return 0;
    m_Parameters.erase(m_Parameters.begin() + index);
    return 1;
}

// ---- declaration helpers ----

CParameter* CMotionScriptEffect::AddInteger(int labelId, int value, int minimum, int maximum) {
    // Base of the whole-number rows. The limits are stored as floats, which hold whole numbers
    // exactly up to 16777216, far above the largest limit used here, 100000.
    CParameter* p = AddParameter(std::make_unique<CIntegerParm>(labelId));
    p->SetIntValue(value);
    p->SetRange(static_cast<float>(minimum), static_cast<float>(maximum));
    return p;
}

// Looks the texts up by id in the order given; that order defines what an index means. The index
// is passed on unchecked, so a caller whose value may fall outside the list has to map it first,
// as FlowIndex does.
CParameter* CMotionScriptEffect::AddChoices(int labelId, std::initializer_list<int> choiceIds, int index) {
    CParameter* p = AddParameter(std::make_unique<CCboParm>(labelId));
    for (int id : choiceIds) p->AddChoiceText(EffectString(id));
    p->SetIntValue(index);
    return p;
}

// The value goes in as the index itself. Callers whose value is not a plain 0/1 flag, such as the
// rotate mask angle, compare it with 0 before calling.
CParameter* CMotionScriptEffect::AddYesNo(int labelId, int value) { return AddChoices(labelId, {kNo, kYes}, value); }

// The number is kept as formatted text, so precision beyond `decimals` is lost on the way back:
// 0.456 with two decimals returns as 0.46.
CParameter* CMotionScriptEffect::AddNumber(int labelId, float value, int width, int decimals, float minimum,
                                           float maximum) {
    CParameter* p = AddParameter(std::make_unique<CNumericParm>(labelId));
    p->SetValue(FormatFixedWidth(static_cast<double>(value), width, decimals));
    p->SetRange(minimum, maximum);
    return p;
}

// The text form carries an opaque top byte: 0x0000FF becomes 0xFF0000FF and is stored as
// "#4278190335". GetColorParameterById strips both additions again.
CParameter* CMotionScriptEffect::AddColor(int labelId, std::uint32_t colour) {
    CParameter* p = AddParameter(std::make_unique<CColorParm>(labelId));
    p->SetValue(ColorText(colour));
    return p;
}

// ---- declarations ----

void CMotionScriptEffect::AddSpinSpeedParameter(float v) {
    // Spin speeds are negative, so the lowest limit stands for the fastest step. The limits sit
    // just above the step values to absorb float rounding: -0.5 passes -0.899 and -0.699, stops at
    // -0.499 and gives index 2, which reads back as -0.5.
    AddChoices(2898, kSpeedChoices, ThresholdIndex({{-0.899, 4}, {-0.699, 3}, {-0.499, 2}, {-0.299, 1}}, 0, v));
}
void CMotionScriptEffect::AddSpeed30To4Parameter(float v) {
    // Here a smaller value is a faster step: 4 gives index 4 and anything above 20.01 gives index
    // 0. A value of 10 shows index 2 and reads back as 12.
    AddChoices(2898, kSpeedChoices, ThresholdIndex({{4.01, 4}, {6.01, 3}, {12.01, 2}, {20.01, 1}}, 0, v));
}
void CMotionScriptEffect::AddSpeed5To50Parameter(float v) {
    // Rising scale, where a larger value is a faster step. Values above 40.001 share index 4, so
    // 45 reads back as 50.
    AddChoices(2898, kSpeedChoices, ThresholdIndex({{5.001, 0}, {15.001, 1}, {30.001, 2}, {40.001, 3}}, 4, v));
}
void CMotionScriptEffect::AddSpeed10To70Parameter(float v) {
    // Same scheme with wider steps; 60 lies above the last limit, shows index 4 and reads back as
    // 70.
    AddChoices(2898, kSpeedChoices, ThresholdIndex({{10.001, 0}, {20.001, 1}, {30.001, 2}, {50.001, 3}}, 4, v));
}
void CMotionScriptEffect::AddSpeed100To1000Parameter(float v) {
    // The last step covers everything above 500.001, so 700 reads back as 1000.
    AddChoices(2898, kSpeedChoices, ThresholdIndex({{100.001, 0}, {200.001, 1}, {300.001, 2}, {500.001, 3}}, 4, v));
}
// The comparison yields the index: "v" selects the second text and any other string the first.
void CMotionScriptEffect::AddSpinAxisParameter(const std::string& axis) { AddChoices(2899, {2588, 2587}, axis == "v"); }
void CMotionScriptEffect::AddSpinsPerCharacterParameter(int v) { AddInteger(2901, v, 1, 100); }
void CMotionScriptEffect::AddEffectDirectionParameter(int reverse, int random) {
    // Random wins over reverse, but only when it is exactly 1; reverse counts for any value other
    // than 0. The three choices exclude one another, which is why two flags fit in one row.
    AddChoices(2900, {2589, 2590, 2591}, random == 1 ? 2 : (reverse != 0 ? 1 : 0));
}
void CMotionScriptEffect::AddCharacterSequencingParameter(int flag) { AddChoices(2902, {2601, 2602}, flag != 0); }
void CMotionScriptEffect::AddCharacterPauseParameter(int v) { AddInteger(2905, v, 0, 5000); }
void CMotionScriptEffect::AddLoopParameter(int v) { AddYesNo(2903, v); }
void CMotionScriptEffect::AddLoopPauseParameter(int v) { AddInteger(2904, v, 0, 5000); }
void CMotionScriptEffect::AddGravityParameter(float v) {
    // Rising scale: 3 exceeds 2.001, stops at 4.001 with index 3 and reads back as 4.
    AddChoices(2906, kLevelChoices, ThresholdIndex({{0.501, 0}, {1.001, 1}, {2.001, 2}, {4.001, 3}}, 4, v));
}
void CMotionScriptEffect::AddDragCoefficientParameter(float v) {
    // Runs the other way from gravity: the lower the coefficient, the higher the level shown. 0.95
    // gives index 2 and 0.99 falls through to index 0.
    AddChoices(2907, kLevelChoices, ThresholdIndex({{0.851, 4}, {0.901, 3}, {0.951, 2}, {0.981, 1}}, 0, v));
}
void CMotionScriptEffect::AddBounceCoefficientParameter(float v) {
    // Rising again, with narrow steps near 1; 0.98 is past the last limit and gives index 4.
    AddChoices(2908, kLevelChoices, ThresholdIndex({{0.801, 0}, {0.851, 1}, {0.901, 2}, {0.951, 3}}, 4, v));
}
void CMotionScriptEffect::AddMaxBounceHeightParameter(int v) { AddInteger(2909, v, 5, 999); }
void CMotionScriptEffect::AddEffectHeightParameter(int v) { AddInteger(2933, v, 1, 300); }
void CMotionScriptEffect::AddHorizontalScaleAmplitudeParameter(int v) { AddInteger(2914, v, 0, 50); }
void CMotionScriptEffect::AddVerticalScaleAmplitudeParameter(int v) { AddInteger(2916, v, 0, 50); }
void CMotionScriptEffect::AddHorizontalPositionAmplitudeParameter(int v) { AddInteger(2913, v, 0, 20); }
void CMotionScriptEffect::AddVerticalPositionAmplitudeParameter(int v) { AddInteger(2915, v, 0, 20); }
void CMotionScriptEffect::AddDecodesPerCharacterParameter(int v) { AddInteger(2917, v, 1, 100); }
void CMotionScriptEffect::AddInitialScaleParameter(int v) { AddInteger(2910, v, 100, 20000); }
void CMotionScriptEffect::AddFinalScaleParameter(int v) { AddInteger(2912, v, 300, 20000); }
// The row shows the complement of the stored value: a stored 30 appears as 70.
// GetTransparencyParameterById applies the same subtraction, so the two cancel out.
void CMotionScriptEffect::AddInitialTransparencyParameter(int v) { AddInteger(2911, 100 - v, 0, 100); }
void CMotionScriptEffect::AddInitialAngleParameter(int v) { AddInteger(2918, v, -5000, 5000); }
void CMotionScriptEffect::AddInitialVerticalOffsetParameter(int v) { AddInteger(2934, v, -900, 900); }
void CMotionScriptEffect::AddInitialHorizontalOffsetParameter(int v) { AddInteger(2935, v, -2000, 2000); }
void CMotionScriptEffect::AddInitialOffsetParameter(int v) { AddInteger(2931, v, -900, 900); }
void CMotionScriptEffect::AddInitialVerticalScaleParameter(int v) { AddInteger(2921, v, 0, 20000); }
void CMotionScriptEffect::AddInitialHorizontalScaleParameter(int v) { AddInteger(2924, v, 0, 20000); }
void CMotionScriptEffect::AddEllipseSemimajorAxisParameter(int v) { AddInteger(2922, v, 5, 1000); }
void CMotionScriptEffect::AddEllipseSemiminorAxisParameter(int v) { AddInteger(2923, v, 5, 1000); }
void CMotionScriptEffect::AddInitialPolarAngleParameter(int v) { AddInteger(2925, v, 0, 90); }
void CMotionScriptEffect::AddFinalPolarAngleParameter(int v) { AddInteger(2926, v, -90, 0); }
void CMotionScriptEffect::AddInitialTiltParameter(int v) { AddInteger(2927, v, -90, 90); }
void CMotionScriptEffect::AddMaxVerticalOffsetParameter(int v) { AddInteger(2928, v, -900, 900); }
void CMotionScriptEffect::AddMaxVerticalScaleParameter(int v) { AddInteger(2929, v, 0, 20000); }
void CMotionScriptEffect::AddMaxHorizontalScaleParameter(int v) { AddInteger(2930, v, 0, 20000); }
void CMotionScriptEffect::AddZoomOutPauseParameter(int v) { AddInteger(2932, v, 0, 100000); }
void CMotionScriptEffect::AddReverseEffectParameter(int v) { AddYesNo(2990, v); }
void CMotionScriptEffect::AddFrameSpeedParameter(int v) {
    // The value is an integer, so the limits can be the exact step values without a rounding
    // margin. 10 gives index 2 and reads back as 12.
    AddChoices(2991, kSpeedChoices, ThresholdIndex({{4, 4}, {6, 3}, {12, 2}, {20, 1}}, 0, v));
}
void CMotionScriptEffect::AddCharacterPauseFramesParameter(int v) { AddInteger(2992, v, 0, 100); }
void CMotionScriptEffect::AddFlowDirectionParameter(int v) { AddChoices(2993, kFlowChoices, FlowIndex(v)); }
void CMotionScriptEffect::AddAfterImageDelayParameter(int v) { AddInteger(2994, v, 0, 100); }
void CMotionScriptEffect::AddAfterImageTransparencyParameter(float v) { AddNumber(2995, v, 5, 2, 0, 1); }
// One value drives two rows, with -1 standing for no loop. GetLoopWithPauseParameters has to read
// both rows to rebuild it.
void CMotionScriptEffect::AddLoopWithPauseParameters(int v) {
    AddYesNo(2903, v == -1 ? 0 : 1);
    // Without a loop there is no pause to show, so the row offers 18; that becomes the value if
    // the user only switches the loop on.
    AddInteger(2996, v == -1 ? 18 : v, 0, 1000);
}
void CMotionScriptEffect::AddShadowOffsetParameter(int v) { AddInteger(2998, v, 0, 100); }
void CMotionScriptEffect::AddShadowDirectionParameter(int v) { AddInteger(2999, v, 0, 360); }
void CMotionScriptEffect::AddShadowTransparencyParameter(int v) { AddInteger(3000, 100 - v, 0, 100); }
void CMotionScriptEffect::AddLinearSpeedParameter(int v) { AddYesNo(3001, v); }
void CMotionScriptEffect::AddBlindsSizeParameter(int v) { AddInteger(3002, v, 2, 100); }
void CMotionScriptEffect::AddMaximumAmplitudeParameter(int v) { AddInteger(2997, v, 100, 5000); }
void CMotionScriptEffect::AddColorParameter(std::uint32_t colour) { AddColor(3023, colour); }
void CMotionScriptEffect::AddColor1Parameter(std::uint32_t colour) { AddColor(3004, colour); }
void CMotionScriptEffect::AddColor2Parameter(std::uint32_t colour) { AddColor(3005, colour); }
void CMotionScriptEffect::AddTransparency1Parameter(int v) { AddInteger(3006, 100 - v, 0, 100); }
void CMotionScriptEffect::AddTransparency2Parameter(int v) { AddInteger(3007, 100 - v, 0, 100); }
void CMotionScriptEffect::AddSpectrumSizeParameter(int v) { AddInteger(3008, v, 6, 1000); }
void CMotionScriptEffect::AddSpectrumStartParameter(int v) { AddInteger(3009, v, 0, 1000); }
void CMotionScriptEffect::AddRainbowSpectrumParameter(int v) { AddYesNo(3010, v); }
void CMotionScriptEffect::AddVerticalEffectParameter(int v) { AddYesNo(3011, v); }
void CMotionScriptEffect::AddCycleSpeedParameter(int v) { AddInteger(3003, v, 0, 100); }
void CMotionScriptEffect::AddColorDueToEffectParameter(int v) { AddInteger(3012, 100 - v, 0, 100); }
void CMotionScriptEffect::AddVisibleCharactersParameter(int v) { AddInteger(3018, v, 1, 200); }
void CMotionScriptEffect::AddStartBlankParameter(int v) { AddYesNo(3019, v); }
void CMotionScriptEffect::AddOriginalTextVisibleParameter(int v) { AddYesNo(3020, v); }
void CMotionScriptEffect::AddAlphaDecreaseSpeedParameter(int v) { AddInteger(3021, v, 0, 10); }
void CMotionScriptEffect::AddPixelSpeedParameter(int v) { AddInteger(3022, v, 0, 20); }
void CMotionScriptEffect::AddAxisDirectionParameter(int v) { AddChoices(3017, {2588, 2587}, v); }
void CMotionScriptEffect::AddColumnSpacingParameter(int v) { AddInteger(3024, v, 0, 200); }
void CMotionScriptEffect::AddFadeInParameter(int v) { AddYesNo(3031, v); }
void CMotionScriptEffect::AddRotationMotionParameter(int v) { AddYesNo(3032, v); }
void CMotionScriptEffect::AddOriginateFromCenterParameter(int v) { AddYesNo(3033, v); }
void CMotionScriptEffect::AddMinimumOffsetParameter(int v) { AddInteger(3034, v, 0, 200); }
void CMotionScriptEffect::AddMaximumOffsetParameter(int v) { AddInteger(3035, v, 0, 200); }
void CMotionScriptEffect::AddRightToLeftParameter(int v) { AddYesNo(2960, v); }
void CMotionScriptEffect::AddAngleParameter(int v) { AddInteger(3040, v, -45, 45); }
void CMotionScriptEffect::AddWidthParameter(int v) { AddInteger(3039, v, 1, 1000); }
void CMotionScriptEffect::AddCyclesParameter(int v) { AddInteger(3038, v, 1, 100); }
void CMotionScriptEffect::AddZoomInParameter(int v) { AddYesNo(3043, v); }
void CMotionScriptEffect::AddRotationCountParameter(float v) {
    CParameter* p = AddParameter(std::make_unique<CCboParm>(3044));
    for (const char* text : {"0", ".5", "1", "1.5", "2", "2.5", "3"}) p->AddChoiceText(text);
    // Half turns map to indices by doubling: 1.5 gives 3. The cast truncates, so 1.7 also gives 3
    // and reads back as 1.5. Values outside 0 to 3, and NaN, select the first text.
    p->SetIntValue(v >= 0 && v <= 3 ? static_cast<int>(2.0 * static_cast<double>(v)) : 0);
}
void CMotionScriptEffect::AddReverseRotationParameter(int v) { AddYesNo(3045, v); }
void CMotionScriptEffect::AddEntryAngleParameter(int v) { AddInteger(3046, v, 0, 360); }
void CMotionScriptEffect::AddMarginParameter(int v) { AddInteger(3051, v, 0, 100); }
void CMotionScriptEffect::AddBackgroundColorParameter(std::uint32_t colour) { AddColor(3052, colour); }
void CMotionScriptEffect::AddBackgroundTransparencyParameter(int v) { AddInteger(3053, 100 - v, 0, 100); }
void CMotionScriptEffect::AddDoubleFlamesParameter(int v) { AddYesNo(3056, v); }
void CMotionScriptEffect::AddCalmFlamesParameter(int v) { AddYesNo(3057, v); }
// For effects that show a transparency under their own label; the complement is taken here, so
// pass the stored value and not the displayed one.
void CMotionScriptEffect::AddTransparencyParameterById(int v, int labelId) { AddInteger(labelId, 100 - v, 0, 100); }
void CMotionScriptEffect::AddTransparencyPercentParameter(int v) { AddInteger(3061, 100 - v, 0, 100); }
void CMotionScriptEffect::AddYXRatioParameter(float v) { AddNumber(3060, v, 5, 2, 0, 1); }
void CMotionScriptEffect::AddQuickReturnParameter(int v) { AddYesNo(3062, v); }
void CMotionScriptEffect::AddDistanceParameter(int v) { AddInteger(3068, v, 0, 500); }
void CMotionScriptEffect::AddEffectAngleParameter(int v) { AddInteger(3067, v, 0, 360); }
void CMotionScriptEffect::AddRotateParameter(int v) { AddYesNo(2225, v); }
void CMotionScriptEffect::AddHorizontalOffsetParameter(int v) { AddInteger(3071, v, -200, 200); }
void CMotionScriptEffect::AddVerticalOffsetParameter(int v) { AddInteger(3072, v, -200, 200); }
void CMotionScriptEffect::AddEffectIntensityParameter(int v) { AddInteger(3073, v, 1, 4); }
void CMotionScriptEffect::AddEffectScaleParameter(int v) { AddInteger(3074, v, 100, 1000); }
void CMotionScriptEffect::AddFourPartEffectParameter(int v) { AddYesNo(3079, v); }
void CMotionScriptEffect::AddZoomMaskParameter(int v) { AddYesNo(3080, v); }
void CMotionScriptEffect::AddRotateDegreesParameter(int v) { AddInteger(3081, v, 0, 360); }
void CMotionScriptEffect::AddRowsParameter(int v) { AddInteger(3097, v, 1, 20); }
void CMotionScriptEffect::AddColumnsParameter(int v) { AddInteger(3098, v, 1, 20); }
// Index 1 is text 3101 here but 3102 in the row below, although both rows use label 3099. A value
// written for one list therefore means another shape in the other.
void CMotionScriptEffect::AddShapeParameter(int v) { AddChoices(3099, {3100, 3101, 3102}, v); }
void CMotionScriptEffect::AddShapeOrFigureParameter(int v) { AddChoices(3099, {3100, 3102, 3101, 3159, 3160}, v); }
void CMotionScriptEffect::AddVariableBlockSizeParameter(int v) { AddYesNo(3103, v); }
void CMotionScriptEffect::AddSnakeDirectionParameter(int v) {
    // The same fifteen positions as kFlowChoices except for 6 and 7, which have their own texts,
    // so a value keeps its position in both lists.
    AddChoices(3104, {2955, 2956, 2957, 2958, 2959, 2960, 3161, 3162, 2963, 2964, 2965, 2966, 2967, 2968, 2969},
               FlowIndex(v));
}
void CMotionScriptEffect::AddMouseSensitiveParameter(int v) { AddYesNo(3105, v); }
void CMotionScriptEffect::AddEffectStrengthParameter(int v) { AddInteger(3106, v, 1, 40); }
void CMotionScriptEffect::AddMotionPathParameter(int v) { AddChoices(3107, {3108, 3109, 3110, 3111, 3112}, v); }
void CMotionScriptEffect::AddMaximumRadiusParameter(int v) { AddInteger(3113, v, 2, 300); }
void CMotionScriptEffect::AddUseCenterParameter(int v) { AddYesNo(3114, v); }
void CMotionScriptEffect::AddMotionPathFlipParameter(int v) { AddChoices(3115, {3116, 3117, 3118, 3119}, v); }
void CMotionScriptEffect::AddScalingParameter(int v) { AddChoices(3120, {3121, 3122, 3123, 3124}, v); }
void CMotionScriptEffect::AddFadeFramesParameter(int v) { AddInteger(3125, v, 0, 80); }
void CMotionScriptEffect::AddMaxAlphaFramesParameter(int v) { AddInteger(3126, v, 0, 80); }
void CMotionScriptEffect::AddWipeInDirectionParameter(int v) { AddChoices(3127, {2589, 3153, 2590}, v); }
// Mirrors the wipe-in list: index 0 here is the text that index 2 has there.
void CMotionScriptEffect::AddWipeOutDirectionParameter(int v) { AddChoices(3131, {2590, 3154, 2589}, v); }
void CMotionScriptEffect::AddWipeFramesParameter(int v) { AddInteger(3132, v, 2, 80); }
void CMotionScriptEffect::AddBarTransparencyParameter(int v) { AddInteger(3133, 100 - v, 0, 100); }
void CMotionScriptEffect::AddEqualMaskSizeParameter(int v) { AddYesNo(3152, v); }
void CMotionScriptEffect::AddRotateMaskParameters(int v) {
    // A switch and an angle over one value, where 0 means no rotation. Switching to yes while the
    // angle stays 0 therefore still reads back as 0.
    AddYesNo(3134, v != 0);
    AddInteger(3081, v, -360, 360);
}
void CMotionScriptEffect::AddRadiusParameter(int v) { AddInteger(3135, v, 2, 400); }
void CMotionScriptEffect::AddStartingAngleParameter(int v) { AddInteger(3136, v, -360, 360); }
void CMotionScriptEffect::AddFinalAngleParameter(int v) { AddInteger(3137, v, -360, 360); }
void CMotionScriptEffect::AddTrailMotionParameter(int v) { AddChoices(3249, {2588, 3250, 3251}, v); }
// Shifts the range -2 to 2 onto indices 0 to 4, so 0 selects the middle text.
// GetRotationSpeedParameter subtracts the 2 again.
void CMotionScriptEffect::AddRotationSpeedParameter(int v) { AddChoices(3258, {3253, 3254, 3255, 3256, 3257}, v + 2); }
void CMotionScriptEffect::AddSymbolLinkNameParameter(const std::string& name,
                                                     const std::vector<std::string>& linkNames) {
    CParameter* p = AddParameter(std::make_unique<CCboParm>(3232));
    // The default entry takes index 0, which pushes the link names up by one: linkNames[0] is
    // index 1.
    p->AddChoiceText(EffectString(3260));
    // Stays 0 when the name is empty or no longer in the list, so such a name shows as the default
    // entry.
    int selected = 0;
    for (std::size_t i = 0; i < linkNames.size(); ++i) {
        p->AddChoiceText(linkNames[i]);
        // The loop runs on after a match, so the last of several equal names is selected.
        if (linkNames[i] == name) selected = static_cast<int>(i) + 1;
    }
    p->SetIntValue(selected);
}
void CMotionScriptEffect::AddFirstEmissionTimeParameter(float v) { AddNumber(3233, v, 7, 2, 0, 1000); }
void CMotionScriptEffect::AddMinEmissionIntervalParameter(float v) { AddNumber(3234, v, 5, 2, 0, 1); }
void CMotionScriptEffect::AddLastEmissionTimeParameter(float v) { AddNumber(3235, v, 7, 2, 0, 1000); }
void CMotionScriptEffect::AddEmissionIntervalChangeParameter(float v) { AddNumber(3236, v, 8, 4, -1, 1); }
void CMotionScriptEffect::AddMinXVelocityParameter(float v) { AddNumber(3237, v, 8, 3, -20, 0); }
void CMotionScriptEffect::AddMaxXVelocityParameter(float v) { AddNumber(3238, v, 8, 3, 0, 20); }
void CMotionScriptEffect::AddMinYVelocityParameter(float v) { AddNumber(3239, v, 8, 3, -20, 10); }
void CMotionScriptEffect::AddMaxYVelocityParameter(float v) { AddNumber(3240, v, 8, 3, -10, 20); }
void CMotionScriptEffect::AddMinLifetimeParameter(float v) { AddNumber(3243, v, 6, 3, 0, 1); }
void CMotionScriptEffect::AddMaxLifetimeParameter(float v) { AddNumber(3244, v, 6, 3, 0, 5); }
// The row shows 21 minus the value, so a higher number on screen is a smaller stored one: 20
// stands for 1 and 0 stands for 21. The limits 0 to 20 keep a blinking cursor's value at 1 or
// more, clear of the 0 that means no blinking.
void CMotionScriptEffect::AddCursorBlinkParameters(int v) {
    AddYesNo(3300, v != 0);
    AddInteger(3299, v == 0 ? 11 : 21 - v, 0, 20);
}
void CMotionScriptEffect::AddCursorVisibilityParameter(int v) { AddChoices(3301, {3302, 3303, 3304}, v); }
void CMotionScriptEffect::AddIntegerParameterById(int v, int labelId, int minimum, int maximum) {
    AddInteger(labelId, v, minimum, maximum);
}
// Sets no range at all, unlike AddInteger, for values that have no meaningful limits.
void CMotionScriptEffect::AddUnboundedIntegerParameterById(int v, int labelId) {
    AddParameter(std::make_unique<CIntegerParm>(labelId))->SetIntValue(v);
}
void CMotionScriptEffect::AddYesNoParameterById(int v, int labelId) { AddYesNo(labelId, v); }
void CMotionScriptEffect::AddColorParameterById(std::uint32_t colour, int labelId) { AddColor(labelId, colour); }

// Takes its layout from a printf-like format and stores the text trimmed for editing: 2.5 with
// "%#8.3f" is formatted with three decimals and ends up as "2.5".
void CMotionScriptEffect::AddNumberParameterById(float v, int labelId, float minimum, float maximum,
                                                 const char* format) {
    // Formats of the form "%#W.Pf".
    int width = 0, decimals = 0;
    // A null format counts as empty, which leaves width and decimals at 0.
    const std::string f = format ? format : "";
    const std::size_t dot = f.find('.');
    if (f.size() > 2 && dot != std::string::npos) {
        // Skips the two characters "%#" and reads up to the point, so "%#8.3f" gives width 8; the
        // decimals come from "3f", where the trailing letter ends the number.
        width = static_cast<int>(platform::LeadingInt(f.substr(2, dot - 2)));
        decimals = static_cast<int>(platform::LeadingInt(f.substr(dot + 1)));
    }
    std::string text = FormatFixedWidth(static_cast<double>(v), width, decimals);
    // Zeros are dropped only behind a decimal point; without this test "100" would shrink to "1".
    // The point itself stops the loop, so "0.00" becomes "0." and not an empty text.
    if (text.find('.') != std::string::npos)
        while (!text.empty() && text.back() == '0') text.pop_back();
    std::size_t lead = 0;
    while (lead < text.size() && (text[lead] == ' ' || text[lead] == '\t')) ++lead;
    // Removes the blanks that padding to the width can put in front. The point left over from a
    // whole number goes next, turning "2." into "2".
    text.erase(0, lead);
    while (!text.empty() && text.back() == '.') text.pop_back();
    CParameter* p = AddParameter(std::make_unique<CNumericParm>(labelId));
    p->SetValue(text);
    p->SetRange(minimum, maximum);
}

// ---- read-backs ----

void CMotionScriptEffect::GetIntegerParameterById(const ParamHolder& h, int* out, int labelId) {
    // The field is handed over directly, so the holder writes into the effect's own value without
    // any check of the limits here.
    h.GetParamInt(labelId, out);
}
void CMotionScriptEffect::GetTransparencyParameterById(const ParamHolder& h, int* out, int labelId) {
    // Starting at 100 means that a holder without the row yields 0, whereas
    // GetIntegerParameterById starts from the field's present value.
    int v = 100;
    h.GetParamInt(labelId, &v);
    *out = 100 - v;
}
void CMotionScriptEffect::GetNumberParameterById(const ParamHolder& h, float* out, int labelId) {
    std::string text;
    // The field is assigned from the parse whether or not the row was found, so call this only for
    // a row the effect declares.
    h.GetParamText(labelId, &text);
    *out = app::ParseDecimal(text);
}
void CMotionScriptEffect::GetColorParameterById(const ParamHolder& h, std::uint32_t* out, int labelId) {
    std::string text;
    h.GetParamText(labelId, &text);
    // Drops the leading "#", which WrappingDecimal would take for the end of the number. For
    // "#4278190335" the digits give 0xFF0000FF, and the mask then leaves 0x0000FF.
    if (!text.empty()) text.erase(0, 1);
    *out = WrappingDecimal(text) & 0xFFFFFFu;
}
void CMotionScriptEffect::GetSpinSpeedParameter(const ParamHolder& h, float* out) {
    // Entry n is the value of choice n in AddSpinSpeedParameter. Each entry has to fall within its
    // own step there, or a row that was not edited would change on the next round trip.
    static const float values[] = {-0.1f, -0.3f, -0.5f, -0.7f, -0.9f};
    MappedIndex(h, 2898, values, out);
}
void CMotionScriptEffect::GetSpeed30To4Parameter(const ParamHolder& h, float* out) {
    // Falls while the index rises, as the declaration's limits do in reverse; the label 2898 is
    // shared by the five speed rows, so an effect must read back with the getter that matches its
    // declaration.
    static const float values[] = {30, 20, 12, 6, 4};
    MappedIndex(h, 2898, values, out);
}
void CMotionScriptEffect::GetSpeed5To50Parameter(const ParamHolder& h, float* out) {
    static const float values[] = {5, 15, 30, 40, 50};
    MappedIndex(h, 2898, values, out);
}
void CMotionScriptEffect::GetSpeed10To70Parameter(const ParamHolder& h, float* out) {
    static const float values[] = {10, 20, 30, 50, 70};
    MappedIndex(h, 2898, values, out);
}
void CMotionScriptEffect::GetSpeed100To1000Parameter(const ParamHolder& h, float* out) {
    static const float values[] = {100, 200, 300, 500, 1000};
    MappedIndex(h, 2898, values, out);
}
// Without a row the index stays kNoRow and the field keeps its value.
void CMotionScriptEffect::GetSpinAxisParameter(const ParamHolder& h, std::string* out) {
    int index = kNoRow;
    h.GetParamInt(2899, &index);
    // Index 1 alone means "v"; any other index found in the holder gives "h".
    if (index != kNoRow) *out = index == 1 ? "v" : "h";
}
void CMotionScriptEffect::GetEffectDirectionParameter(const ParamHolder& h, int* reverse, int* random) {
    int index = -1;
    h.GetParamInt(2900, &index);
    // Rejects a missing row and a bad index together, before either flag is written, so the pair
    // changes as a whole and at most one flag ends up set.
    if (index < 0 || index > 2) return;
    *reverse = index == 1;
    *random = index == 2;
}
void CMotionScriptEffect::GetCharacterSequencingParameter(const ParamHolder& h, int* out) {
    int index = kNoRow;
    h.GetParamInt(2902, &index);
    // Any index but 0 counts as set, while the loop row below accepts only 1.
    if (index != kNoRow) *out = index != 0;
}
void CMotionScriptEffect::GetLoopParameter(const ParamHolder& h, int* out) {
    int index = kNoRow;
    h.GetParamInt(2903, &index);
    if (index != kNoRow) *out = index == 1;
}
void CMotionScriptEffect::GetGravityParameter(const ParamHolder& h, float* out) {
    static const float values[] = {0.5f, 1, 2, 4, 6};
    MappedIndex(h, 2906, values, out);
}
void CMotionScriptEffect::GetDragCoefficientParameter(const ParamHolder& h, float* out) {
    // In falling order, to match the drag declaration, where a low coefficient is a high level.
    static const float values[] = {0.99f, 0.98f, 0.95f, 0.9f, 0.85f};
    MappedIndex(h, 2907, values, out);
}
void CMotionScriptEffect::GetBounceCoefficientParameter(const ParamHolder& h, float* out) {
    static const float values[] = {0.8f, 0.85f, 0.9f, 0.95f, 0.98f};
    MappedIndex(h, 2908, values, out);
}
void CMotionScriptEffect::GetFrameSpeedParameter(const ParamHolder& h, int* out) {
    // These are the limits of AddFrameSpeedParameter in reverse, plus 30 for the open-ended
    // slowest step.
    static const int values[] = {30, 20, 12, 6, 4};
    MappedIndex(h, 2991, values, out);
}
void CMotionScriptEffect::GetRotationCountParameter(const ParamHolder& h, float* out) {
    int index = kNoRow;
    h.GetParamInt(3044, &index);
    // Undoes the doubling of the declaration: index 5 gives 2.5.
    if (index != kNoRow) *out = static_cast<float>(index) * 0.5f;
}
void CMotionScriptEffect::GetRotationSpeedParameter(const ParamHolder& h, int* out) {
    int index = kNoRow;
    h.GetParamInt(3258, &index);
    if (index != kNoRow) *out = index - 2;
}
// The pairs of rows over one value: without the switch row the value stays.
void CMotionScriptEffect::GetLoopWithPauseParameters(const ParamHolder& h, int* out) {
    int loop = kNoRow;
    h.GetParamInt(2903, &loop);
    if (loop == kNoRow) return;
    // The pause is read first and then overwritten with -1 when the loop is off; in the other
    // order the pause row would undo the -1.
    h.GetParamInt(2996, out);
    if (loop != 1) *out = -1;
}
void CMotionScriptEffect::GetRotateMaskParameters(const ParamHolder& h, int* out) {
    int rotate = kNoRow;
    h.GetParamInt(3134, &rotate);
    if (rotate == kNoRow) return;
    h.GetParamInt(3081, out);
    // The switch outranks the angle: with no selected, whatever the degrees row holds is
    // discarded.
    if (rotate == 0) *out = 0;
}
void CMotionScriptEffect::GetCursorBlinkParameters(const ParamHolder& h, int* out) {
    // Starts from the speed the declaration would show for the present value, so if the speed row
    // is missing a blinking cursor keeps its value: 5 becomes 16 and returns as 5. A value of 0
    // starts from 11 and turns into 10 once blinking is switched on.
    int blinks = kNoRow, speed = *out == 0 ? 11 : 21 - *out;
    h.GetParamInt(3300, &blinks);
    if (blinks == kNoRow) return;
    h.GetParamInt(3299, &speed);
    *out = blinks != 0 ? 21 - speed : 0;
}
void CMotionScriptEffect::GetSymbolLinkNameParameter(const ParamHolder& h, std::string* out,
                                                     const std::vector<std::string>& linkNames) {
    int index = 0;
    h.GetParamInt(3232, &index);
    // Index 0 is the default entry and is stored as an empty name; a missing row or an index past
    // the list ends the same way. The list must be the one the row was built from, since the index
    // is the only link between them.
    if (index <= 0 || index > static_cast<int>(linkNames.size())) {
        out->clear();
        return;
    }
    *out = linkNames[static_cast<std::size_t>(index) - 1];
}

}  // namespace glim
