/*
 * Holds the filters of a shape: their stored values, their editor rows and the records they write
 * into an SWF movie. One class serves eight kinds, and the kind chosen at construction decides in
 * each switch which members count. Fields() lists the stored values of the kind, and writing,
 * reading, copying and the test for variation all go through that list. Many values have a curve
 * beside them, a text of percentages over time, which scales the value when a record is written
 * for a time t. BuildParameterList shows the values as rows and ReadValuesFromHolder takes them
 * back by the same label ids.
 */
#include "effects/filter/filters.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "base/app/effect_tables.h"
#include "base/text/numbers.h"
#include "effects/effect_records.h"
#include "formats/fun/body_parser.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/swf/swf_writer.h"
#include "model/effect/effect_strings.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

// Label ids of the filter rows.
constexpr int kAlphaLabel = 3417, kAngleLabel = 3040, kBlurXLabel = 3418, kBlurYLabel = 3419;
constexpr int kDistanceLabel = 3420, kStrengthLabel = 3421, kColorLabel = 2231, kAreaLabel = 3423;
constexpr int kKnockoutLabel = 3424, kHideLabel = 3422, kQualityLabel = 3425;
constexpr int kHighlightColorLabel = 3443, kShadowColorLabel = 3444, kHighlightAlphaLabel = 3445,
              kShadowAlphaLabel = 3446;
constexpr int kHueLabel = 3447, kSaturationLabel = 3448, kBrightnessLabel = 3449, kContrastLabel = 3450;
constexpr int kGradientLabel = 3452, kKernelChoiceLabel = 3828, kBiasLabel = 3829, kKernelStrengthLabel = 3830;
// The first of nine consecutive ids, 3833 to 3841, one for each kernel value; no other row may use
// them.
constexpr int kKernelValueLabel = 3833;

struct FilterNames {
    const char* className;
    const char* tag;
    // Serves as the command id as well as the string id of the display name.
    int nameId;
    // The filter id that opens the record in the SWF file, so these numbers are fixed by that
    // format.
    int swfId;
};

// The tags here are the ones written to documents; they must equal those in RegisterFilterEffects,
// or a written filter would not be found again on reading.
FilterNames NamesOf(FilterKind kind) {
    switch (kind) {
        case FilterKind::DropShadow:
            return {"CDropShadowFilter", "$dsf$", 992, 0};
        case FilterKind::Blur:
            return {"CBlurFilter", "$blr$", 33230, 1};
        case FilterKind::Glow:
            return {"CGlowFilter", "$glf$", 33229, 2};
        case FilterKind::Bevel:
            return {"CBevelFilter", "$bef$", 33228, 3};
        case FilterKind::GradientGlow:
            return {"CGradientGlowFilter", "$ggf$", 994, 4};
        case FilterKind::Convolution:
            return {"CConvolutionFilter", "$cnv$", 6110, 5};
        case FilterKind::AdjustColor:
            return {"CAdjustColorFilter", "$acf$", 995, 6};
        case FilterKind::GradientBevel:
            return {"CGradientBevelFilter", "$gbf$", 996, 7};
    }
    return {"CFilterEffect", "", 0, 0};
}

// The contrast curve of the colour matrix, by whole percent.
constexpr double kContrastTable[101] = {
    0,    0.01, 0.02, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1,  0.11, 0.12, 0.14, 0.15, 0.16, 0.17, 0.18, 0.2,
    0.21, 0.22, 0.24, 0.25, 0.27, 0.28, 0.3,  0.32, 0.34, 0.36, 0.38, 0.4,  0.42, 0.44, 0.46, 0.48, 0.5,
    0.53, 0.56, 0.59, 0.62, 0.65, 0.68, 0.71, 0.74, 0.77, 0.8,  0.83, 0.86, 0.89, 0.92, 0.95, 0.98, 1,
    1.06, 1.12, 1.18, 1.24, 1.3,  1.36, 1.42, 1.48, 1.54, 1.6,  1.66, 1.72, 1.78, 1.84, 1.9,  1.96, 2,
    2.12, 2.25, 2.37, 2.5,  2.62, 2.75, 2.87, 3,    3.2,  3.4,  3.6,  3.8,  4,    4.3,  4.7,  4.9,  5,
    5.5,  6,    6.5,  6.8,  7,    7.3,  7.5,  7.8,  8,    8.4,  8.7,  9,    9.4,  9.6,  9.8,  10};

// The points of a curve in text order.
struct CurvePoint {
    // The value is a percentage of the base value, the position a percentage of the time.
    int value, position;
};
// "#100|0#0|50" gives the points (100, 0) and (0, 50). Text before the first "#" is passed over, a
// point without its bar ends the list, and the points are not sorted.
std::vector<CurvePoint> ParseCurve(const std::string& curve) {
    std::vector<CurvePoint> points;
    std::size_t pos = curve.find('#');
    while (pos != std::string::npos) {
        const std::size_t bar = curve.find('|', pos + 1);
        if (bar == std::string::npos) break;
        const std::size_t next = curve.find('#', bar + 1);
        const std::string value = curve.substr(pos + 1, bar - pos - 1);
        const std::string position =
            curve.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
        points.push_back(
            {static_cast<int>(platform::LeadingInt(value)), static_cast<int>(platform::LeadingInt(position))});
        pos = next;
    }
    return points;
}

// FIXED 16.16: the low half unsigned, then the high half.
void WriteFixed(swf::SwfWriterBase& w, double v) {
    // 1.5 becomes 98304, or 0x18000, and is written as 0x8000 and then 1. Fractions beyond 1/65536
    // are cut off towards zero.
    const double scaled = std::trunc(v * 65536.0);
    // The clamp comes before the conversion because turning a double outside the integer's range
    // into an integer is undefined. A negative value keeps its two's complement bits: -0.5 is
    // written as 0x8000 and then -1.
    const auto n = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::int64_t>(std::clamp(scaled, -2147483648.0, 2147483647.0))));
    w.WriteU16(static_cast<std::uint32_t>(n) & 0xFFFFu);
    w.WriteS16(static_cast<std::int16_t>(static_cast<std::uint32_t>(n) >> 16));
}

// The bytes are copied because reading a float through an integer pointer would break the aliasing
// rules. 1.0 is written as 0x3F800000.
void WriteFloat(swf::SwfWriterBase& w, double v) {
    const float f = static_cast<float>(v);
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    w.WriteU32(bits);
}

// A 0x00RRGGBB colour and an alpha (0 .. 255 after clamping), red first.
void WriteRgba(swf::SwfWriterBase& w, int rgb, double alpha) {
    w.WriteU8((static_cast<std::uint32_t>(rgb) >> 16) & 0xFF);
    w.WriteU8((static_cast<std::uint32_t>(rgb) >> 8) & 0xFF);
    w.WriteU8(static_cast<std::uint32_t>(rgb) & 0xFF);
    // The alpha is cut to a whole number and then clamped: a base of 200 under a curve at 150
    // percent gives 300, which is written as 255.
    w.WriteU8(static_cast<std::uint32_t>(std::clamp(static_cast<int>(std::trunc(alpha)), 0, 255)));
}

// A band's COLORREF with its transparency as the alpha.
void WriteBandColor(swf::SwfWriterBase& w, const FilterBand& b) {
    // A COLORREF has red in its lowest byte, so the shifts run the other way than in WriteRgba,
    // though both write red first. The two kinds of colour must not be exchanged.
    w.WriteU8(b.color & 0xFF);
    w.WriteU8((b.color >> 8) & 0xFF);
    w.WriteU8((b.color >> 16) & 0xFF);
    // Transparency and alpha are opposites: 255 is written as 0, and 0 as 255.
    w.WriteU8(static_cast<std::uint32_t>(std::clamp(255 - b.transparency, 0, 255)));
}

// Strength in percent as 8.8 fixed.
void WriteStrength(swf::SwfWriterBase& w, int strength) {
    // 100 percent becomes 256, which is 1.0 in this format, and 50 becomes 128. The highest value
    // of the strength row, 1000, gives 2560 and fits the 16 bits.
    w.WriteU16(static_cast<std::uint32_t>(static_cast<int>(std::trunc(strength * 2.56))) & 0xFFFFu);
}

using Matrix5 = double[5][5];

// Replaces s by the product s * a. Matrices put in later therefore act on the colour earlier.
void Concat(Matrix5& s, const Matrix5& a) {
    for (int i = 0; i < 5; ++i) {
        double row[5];
        // The row is copied first because s[i] is overwritten while the old values are still
        // needed for the columns to come.
        std::copy(std::begin(s[i]), std::end(s[i]), row);
        for (int j = 0; j < 5; ++j) {
            double v = 0;
            for (int k = 0; k < 5; ++k) v += row[k] * a[k][j];
            s[i][j] = v;
        }
    }
}

// The fifth row, 0 0 0 0 1, is what carries the offsets of the fifth column through a product, so
// every adjustment starts from this matrix.
void Identity(Matrix5& m) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) m[i][j] = i == j ? 1.0 : 0.0;
}

void AdjustHue(Matrix5& s, double h) {
    if (h == 0) return;
    // The hue is given in degrees and used in radians.
    const double a = h / 180.0 * 3.141592653, cs = std::cos(a), sn = std::sin(a);
    // The weights of red, green and blue in brightness. They add up to 1, which the rows below
    // depend on.
    constexpr double r = 0.213, g = 0.715, b = 0.072;
    Matrix5 m;
    Identity(m);
    // Each row adds up to 1 at any angle, so greys keep their value while the other colours turn
    // round them. The sine terms cancel within each row, as in 0.143 + 0.140 - 0.283 = 0, so a
    // changed constant has to be balanced by the others of its row.
    const double rows[3][3] = {{r + cs * (1 - r) - sn * r, g - cs * g - sn * g, b - cs * b + sn * (1 - b)},
                               {r - cs * r + sn * 0.143, g + cs * (1 - g) + sn * 0.140, b - cs * b - sn * 0.283},
                               {r - cs * r - sn * (1 - r), g - cs * g + sn * g, b + cs * (1 - b) + sn * b}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = rows[i][j];
    Concat(s, m);
}

// Negative contrast runs in a straight line and positive contrast follows the table. At 50 the
// table gives 1, so x is 254, the factor 2 and the offset -63.5; at -100 x is 0, and each colour
// channel becomes 63.5 whatever it was.
void AdjustContrast(Matrix5& s, double c) {
    if (c == 0) return;
    // Beyond 100 % (a curve point above 100) the table's last entry holds.
    const double x = c < 0 ? c / 100.0 * 127.0 + 127.0
                           : kContrastTable[std::min(static_cast<int>(std::trunc(c)), 100)] * 127.0 + 127.0;
    Matrix5 m;
    Identity(m);
    for (int i = 0; i < 3; ++i) {
        m[i][i] = x / 127.0;
        // The offset goes with the factor so that the channel value 63.5 stays where it is: 2 *
        // 63.5 - 63.5 = 63.5.
        m[i][4] = (127.0 - x) * 0.5;
    }
    Concat(s, m);
}

void AdjustBrightness(Matrix5& s, double b) {
    if (b == 0) return;
    Matrix5 m;
    Identity(m);
    // Brightness is an offset to red, green and blue alike; alpha, the fourth row, keeps its
    // value.
    for (int i = 0; i < 3; ++i) m[i][4] = b;
    Concat(s, m);
}

void AdjustSaturation(Matrix5& s, double v) {
    if (v == 0) return;
    // At 100 x is 4, at -100 it is 0. The positive side is three times as steep.
    const double x = v > 0 ? 1 + 3 * v / 100.0 : 1 + v / 100.0;
    constexpr double w[3] = {0.3086, 0.6094, 0.082};
    Matrix5 m;
    Identity(m);
    for (int i = 0; i < 3; ++i) {
        // Mixes the channel with the weighted grey. With x = 0 the three rows are the same
        // weights, so the picture becomes grey.
        for (int j = 0; j < 3; ++j) m[i][j] = w[j] * (1 - x);
        // The weights add up to 1, so with x on the diagonal each row does too, and a grey is not
        // changed by saturation.
        m[i][i] += x;
    }
    Concat(s, m);
}

}  // namespace

// ---- curves ----

float EvaluateCurve(const std::string& curve, float t) {
    // Time runs from 0 to 1 and positions from 0 to 100. Later times are held at the end; a time
    // below 0 is not held.
    double p = static_cast<double>(t) * 100.0;
    if (p > 100.0) p = 100.0;
    const std::vector<CurvePoint> points = ParseCurve(curve);
    // The answer when no pair of points encloses the time, as with fewer than two points: the
    // factor is 1 and the base value stands.
    double result = 100.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const CurvePoint& a = points[i - 1];
        const CurvePoint& b = points[i];
        // The first pair that encloses the time wins, so where two pairs meet in a jump the
        // earlier one gives the value.
        if (a.position <= p && p <= b.position) {
            // "#100|0#0|50" at t = 0.25 gives 100 + (0 - 100) * 25 / 50 = 50, a factor of 0.5. Two
            // points at the same position would divide by zero, so the first one's value is taken.
            result = a.position == b.position ? a.value
                                              : a.value + (b.value - a.value) * (p - a.position) /
                                                              static_cast<double>(b.position - a.position);
            break;
        }
    }
    return static_cast<float>(result * 0.01);
}

// A level curve counts as variation too when its level is not 100, since "#50|0#50|100" still
// halves the value.
bool HasCurveVariation(const std::string& curve) {
    for (const CurvePoint& p : ParseCurve(curve))
        if (p.value != 100) return true;
    return false;
}

// A blur of 10 under a curve at 50 percent is written as 5.0.
void WriteScaledFixed(swf::SwfWriterBase& w, int base, const std::string& curve, float t) {
    WriteFixed(w, base * static_cast<double>(EvaluateCurve(curve, t)));
}

void WriteScaledFixedReal(swf::SwfWriterBase& w, double base, const std::string& curve, float t) {
    WriteFixed(w, base * static_cast<double>(EvaluateCurve(curve, t)));
}

void WriteScaledAngle(swf::SwfWriterBase& w, int degrees, const std::string& curve, float t) {
    double v = degrees * static_cast<double>(EvaluateCurve(curve, t));
    // One turn is added to a negative angle: -45 becomes 315 degrees, about 5.498 radians. The
    // angle row goes no lower than -360, so one turn is enough while the curve stays at or below
    // 100 percent.
    if (v < 0) v += 360.0;
    WriteFixed(w, v * 3.141592653 / 180.0);
}

// ---- the filter ----

CFilterEffect::CFilterEffect(FilterKind kind) : m_Kind(kind) {
    const FilterNames names = NamesOf(kind);
    m_CommandId = names.nameId;
    m_Name = EffectString(names.nameId);
    // Sets just the members whose start value differs by kind; the others keep the values they
    // were initialized with.
    switch (kind) {
        case FilterKind::Glow:
            // Red, because this member holds 0xRRGGBB as WriteRgba takes it, not a COLORREF.
            m_Color = 0xFF0000;
            break;
        case FilterKind::Bevel:
            m_Distance = 5;
            // 0 stands for the inner area: it sets the inner flag of the record and selects the
            // first choice of the area row.
            m_AreaAffected = 0;
            break;
        case FilterKind::GradientGlow:
            m_Distance = 5;
            break;
        case FilterKind::GradientBevel:
            m_AreaAffected = 0;
            break;
        default:
            break;
    }
}

const char* CFilterEffect::ClassName() const { return NamesOf(m_Kind).className; }
const char* CFilterEffect::Tag() const { return NamesOf(m_Kind).tag; }

// The fields point at members of this object, so a list must not outlive it. The order within each
// kind is the order of the tags in the document, and ReadEffectFields expects exactly that order.
std::vector<EffectField> CFilterEffect::Fields() {
    auto I = [](const char* tag, int& v) { return EffectField{tag, &v}; };
    auto C = [](const char* tag, std::string& v) { return EffectField{tag, nullptr, &v}; };
    switch (m_Kind) {
        case FilterKind::DropShadow:
            return {I("$al$", m_Alpha),         I("$an$", m_Angle),        I("$bx$", m_BlurX),
                    I("$by$", m_BlurY),         I("$di$", m_Distance),     I("$st$", m_Strength),
                    I("$ho$", m_HideObject),    I("$in$", m_AreaAffected), I("$kn$", m_Knockout),
                    I("$qu$", m_Quality),       I("$co$", m_Color),        C("$als$", m_AlphaCurve),
                    C("$ans$", m_AngleCurve),   C("$bxs$", m_BlurXCurve),  C("$bys$", m_BlurYCurve),
                    C("$dis$", m_DistanceCurve)};
        case FilterKind::Blur:
            return {I("$bx$", m_BlurX), I("$by$", m_BlurY), I("$qu$", m_Quality), C("$bxs$", m_BlurXCurve),
                    C("$bys$", m_BlurYCurve)};
        case FilterKind::Glow:
            return {I("$al$", m_Alpha),        I("$bx$", m_BlurX),       I("$by$", m_BlurY),      I("$st$", m_Strength),
                    I("$in$", m_AreaAffected), I("$kn$", m_Knockout),    I("$qu$", m_Quality),    I("$co$", m_Color),
                    C("$als$", m_AlphaCurve),  C("$bxs$", m_BlurXCurve), C("$bys$", m_BlurYCurve)};
        case FilterKind::Bevel:
            return {I("$al1$", m_HighlightAlpha),
                    I("$al2$", m_ShadowAlpha),
                    I("$an$", m_Angle),
                    I("$bx$", m_BlurX),
                    I("$by$", m_BlurY),
                    I("$di$", m_Distance),
                    I("$st$", m_Strength),
                    I("$in$", m_AreaAffected),
                    I("$kn$", m_Knockout),
                    I("$qu$", m_Quality),
                    I("$co1$", m_HighlightColor),
                    I("$co2$", m_ShadowColor),
                    C("$al1s$", m_HighlightAlphaCurve),
                    C("$al2s$", m_ShadowAlphaCurve),
                    C("$ans$", m_AngleCurve),
                    C("$bxs$", m_BlurXCurve),
                    C("$bys$", m_BlurYCurve),
                    C("$dis$", m_DistanceCurve)};
        case FilterKind::GradientGlow:
        case FilterKind::GradientBevel:
            // The bands are not among these fields. They follow as records of their own, which
            // WriteTokens writes after the fields.
            return {I("$an$", m_Angle),       I("$bx$", m_BlurX),       I("$by$", m_BlurY),
                    I("$di$", m_Distance),    I("$st$", m_Strength),    I("$in$", m_AreaAffected),
                    I("$kn$", m_Knockout),    I("$qu$", m_Quality),     C("$ans$", m_AngleCurve),
                    C("$bxs$", m_BlurXCurve), C("$bys$", m_BlurYCurve), C("$dis$", m_DistanceCurve)};
        case FilterKind::AdjustColor:
            // A tag has its meaning within its own kind: "$co$" is the contrast here and the
            // colour in a drop shadow or a glow.
            return {I("$hu$", m_Hue),
                    I("$sa$", m_Saturation),
                    I("$br$", m_Brightness),
                    I("$co$", m_Contrast),
                    C("$hus$", m_HueCurve),
                    C("$sas$", m_SaturationCurve),
                    C("$brs$", m_BrightnessCurve),
                    C("$cos$", m_ContrastCurve)};
        case FilterKind::Convolution: {
            std::vector<EffectField> f = {I("$tm$", m_KernelKey), I("$st$", m_Strength), I("$bi$", m_Bias)};
            static constexpr const char* kKernelTags[9] = {"$m0$", "$m1$", "$m2$", "$m3$", "$m4$",
                                                           "$m5$", "$m6$", "$m7$", "$m8$"};
            // The kernel values are the only real numbers among a filter's fields, nine of them in
            // a row between the bias and the curves.
            for (int i = 0; i < 9; ++i) f.push_back(EffectField{kKernelTags[i], nullptr, nullptr, &m_Kernel[i]});
            f.push_back(C("$sst$", m_StrengthCurve));
            f.push_back(C("$sbi$", m_BiasCurve));
            return f;
        }
    }
    return {};
}

// Looks at the text fields, which are all curves. The cast is needed because Fields() hands out
// writable pointers; nothing is written through them here.
bool CFilterEffect::HasKeyedVariation() const {
    for (const EffectField& f : const_cast<CFilterEffect*>(this)->Fields())
        if (f.s && HasCurveVariation(*f.s)) return true;
    return false;
}

bool CFilterEffect::AddBand(BandList list, const FilterBand& band) {
    // The inner and outer bands, which ReadBand can also offer, are refused.
    if (list != BandList::Filter) return false;
    // Only the gradient filters keep bands.
    if (m_Kind != FilterKind::GradientGlow && m_Kind != FilterKind::GradientBevel) return false;
    m_FilterBands.push_back(band);
    return true;
}

int CFilterEffect::WriteTokens(FunWriter& out, int) {
    out.Tag(Tag());
    WriteEffectFields(out, Fields());
    // Each band becomes a record after the fields, in list order, and that order comes back on
    // reading because AddBand appends.
    for (const FilterBand& b : m_FilterBands) WriteBand(out, "$fbd$", b);
    return 1;
}

// Reads the fields only. The filter's own tag was matched before the object was made, and the
// bands arrive later through ReadBand and AddBand.
int CFilterEffect::ReadTokens(FunReader& in) { return ReadEffectFields(in, ClassName(), Fields()) ? 1 : 0; }

std::unique_ptr<CEffect> CFilterEffect::Clone() const {
    // Made through MakeFilter so that the copy has the class of its kind. The kinds are then equal
    // and CopyParametersTo does not turn back.
    std::unique_ptr<CFilterEffect> copy = MakeFilter(m_Kind);
    CopyParametersTo(copy.get());
    return copy;
}

void CFilterEffect::CopyParametersTo(CEffect* target) const {
    auto* t = dynamic_cast<CFilterEffect*>(target);
    // A target that is no filter, or one of another kind, is left unchanged. CopyEffectFields
    // pairs by position, which holds just between lists of the same kind.
    if (!t || t->m_Kind != m_Kind) return;
    CopyEffectFields(const_cast<CFilterEffect*>(this)->Fields(), t->Fields());
    t->m_FilterBands = m_FilterBands;
}

void CFilterEffect::GetDisplayName(std::string& out) const { out = EffectString(NamesOf(m_Kind).nameId); }

void CFilterEffect::GetShortName(std::string& out) const { out = LowerCase(EffectString(NamesOf(m_Kind).nameId)); }

// ---- colour matrix ----

void CFilterEffect::ColorMatrixAt(float t, double out[20]) const {
    // Each amount is scaled by its own curve at t. The order matters: Concat multiplies on the
    // right, so saturation acts on the colour first and hue last, and the brightness offset passes
    // through the contrast. Contrast 50 with brightness 20 gives an offset of 2 * 20 - 63.5 =
    // -23.5.
    Matrix5 s;
    Identity(s);
    AdjustHue(s, m_Hue * static_cast<double>(EvaluateCurve(m_HueCurve, t)));
    AdjustContrast(s, m_Contrast * static_cast<double>(EvaluateCurve(m_ContrastCurve, t)));
    AdjustBrightness(s, m_Brightness * static_cast<double>(EvaluateCurve(m_BrightnessCurve, t)));
    AdjustSaturation(s, m_Saturation * static_cast<double>(EvaluateCurve(m_SaturationCurve, t)));
    // The first four rows go out, five numbers each: red, green, blue, alpha and offset. The fifth
    // row only served the products.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 5; ++j) out[i * 5 + j] = s[i][j];
}

// ---- SWF filter records ----

void CFilterEffect::WriteFilterRecord(swf::SwfWriterBase& w, float t) const {
    // The id comes first because it tells a player how to read the bytes that follow; from here on
    // the order and width of every write is set by the SWF format.
    w.WriteU8(static_cast<std::uint32_t>(NamesOf(m_Kind).swfId));
    // Qualities 0, 1 and 2 become 1, 2 and 3 passes.
    const int passes = m_Quality + 1;
    // Four single bits and four bits of passes fill exactly one byte. An inner glow without
    // knockout at quality 1 gives 1010 0010.
    auto flags = [&](bool inner, bool composite, bool onTop) {
        w.WriteBits(inner ? 1 : 0, 1);
        w.WriteBits(m_Knockout ? 1 : 0, 1);
        w.WriteBits(composite ? 1 : 0, 1);
        w.WriteBits(onTop ? 1 : 0, 1);
        w.WriteBits(passes, 4);
        w.FlushBits();
    };
    switch (m_Kind) {
        case FilterKind::DropShadow:
            WriteRgba(w, m_Color, m_Alpha * static_cast<double>(EvaluateCurve(m_AlphaCurve, t)));
            WriteScaledFixed(w, m_BlurX, m_BlurXCurve, t);
            WriteScaledFixed(w, m_BlurY, m_BlurYCurve, t);
            WriteScaledAngle(w, m_Angle, m_AngleCurve, t);
            WriteScaledFixed(w, m_Distance, m_DistanceCurve, t);
            WriteStrength(w, m_Strength);
            // Hiding the object clears the composite flag, so the shadow is drawn without the
            // object that casts it.
            flags(m_AreaAffected == 0, m_HideObject == 0, false);
            break;
        case FilterKind::Blur:
            WriteScaledFixed(w, m_BlurX, m_BlurXCurve, t);
            WriteScaledFixed(w, m_BlurY, m_BlurYCurve, t);
            // A blur has no flags: its passes take five bits, and three zero bits fill the byte.
            w.WriteBits(passes, 5);
            w.WriteBits(0, 3);
            w.FlushBits();
            break;
        case FilterKind::Glow:
            WriteRgba(w, m_Color, m_Alpha * static_cast<double>(EvaluateCurve(m_AlphaCurve, t)));
            WriteScaledFixed(w, m_BlurX, m_BlurXCurve, t);
            WriteScaledFixed(w, m_BlurY, m_BlurYCurve, t);
            WriteStrength(w, m_Strength);
            // A glow has no setting to hide its object, so the composite flag is set whatever the
            // other values are.
            flags(m_AreaAffected == 0, true, false);
            break;
        case FilterKind::Bevel:
            WriteRgba(w, m_HighlightColor,
                      m_HighlightAlpha * static_cast<double>(EvaluateCurve(m_HighlightAlphaCurve, t)));
            WriteRgba(w, m_ShadowColor, m_ShadowAlpha * static_cast<double>(EvaluateCurve(m_ShadowAlphaCurve, t)));
            WriteScaledFixed(w, m_BlurX, m_BlurXCurve, t);
            WriteScaledFixed(w, m_BlurY, m_BlurYCurve, t);
            WriteScaledAngle(w, m_Angle, m_AngleCurve, t);
            WriteScaledFixed(w, m_Distance, m_DistanceCurve, t);
            WriteStrength(w, m_Strength);
            // Area 0 sets the inner flag and area 2 the on-top flag; area 1 leaves both clear and
            // gives the outer bevel.
            flags(m_AreaAffected == 0, true, m_AreaAffected == 2);
            break;
        case FilterKind::GradientGlow:
        case FilterKind::GradientBevel: {
            // The count is written as one byte, hence the limit of 255. All colours come first and
            // then all ratios, so both loops must use the same count.
            const std::size_t count = std::min<std::size_t>(m_FilterBands.size(), 255);
            w.WriteU8(static_cast<std::uint32_t>(count));
            for (std::size_t i = 0; i < count; ++i) WriteBandColor(w, m_FilterBands[i]);
            for (std::size_t i = 0; i < count; ++i) {
                int ratio = std::clamp(static_cast<int>(m_FilterBands[i].position * 255.0f), 0, 255);
                // A band in the middle gives 0.5 * 255 = 127.5, which is cut to 127. A bevel has
                // its neutral point at 128, so this one value is moved up.
                if (m_Kind == FilterKind::GradientBevel && ratio == 127) ratio = 128;
                w.WriteU8(static_cast<std::uint32_t>(ratio));
            }
            WriteScaledFixed(w, m_BlurX, m_BlurXCurve, t);
            WriteScaledFixed(w, m_BlurY, m_BlurYCurve, t);
            WriteScaledAngle(w, m_Angle, m_AngleCurve, t);
            WriteScaledFixed(w, m_Distance, m_DistanceCurve, t);
            WriteStrength(w, m_Strength);
            flags(m_AreaAffected == 0, true, m_AreaAffected == 2);
            break;
        }
        case FilterKind::Convolution: {
            // A matrix of 3 by 3, followed by its divisor, 1, and the bias.
            w.WriteU8(3);
            w.WriteU8(3);
            WriteFloat(w, 1.0);
            WriteFloat(w, m_Bias * static_cast<double>(EvaluateCurve(m_BiasCurve, t)));
            const double e = m_Strength * 0.01 * static_cast<double>(EvaluateCurve(m_StrengthCurve, t));
            for (int i = 0; i < 9; ++i) {
                const double k = m_Kernel[i];
                // Blends between no filter and the full kernel. With e = 0 the centre is 1 and the
                // rest 0, which leaves the picture as it is; with e = 1 the kernel is used
                // unchanged. At e = 0.5 a centre of 5 becomes 0.5 * 4 + 1 = 3 and a neighbour of
                // -1 becomes -0.5.
                WriteFloat(w, i == 4 ? e * (k - 1) + 1 : e * k);
            }
            // The colour for pixels beyond the edge, here transparent black.
            WriteRgba(w, 0, 0);
            // Six reserved bits, the clamp flag off and the flag that preserves alpha on, together
            // one byte.
            w.WriteBits(0, 6);
            w.WriteBits(0, 1);
            w.WriteBits(1, 1);
            w.FlushBits();
            break;
        }
        case FilterKind::AdjustColor: {
            double m[20];
            ColorMatrixAt(t, m);
            for (double v : m) WriteFloat(w, v);
            break;
        }
    }
}

// ---- parameter rows ----

void CFilterEffect::AddSpreadIntegerParameterById(int value, const std::string& curve, int labelId, int minimum,
                                                  int maximum) {
    CParameter* p = AddParameter(std::make_unique<CSpreadIntegerParm>(labelId));
    p->SetIntValue(value);
    // A range that reaches below zero marks the row as spread: -360 to 360 gives 1, 0 to 255 gives
    // 0.
    p->SetSpread(minimum < 0 ? 1 : 0);
    p->SetRange(static_cast<float>(minimum), static_cast<float>(maximum));
    p->SetSpreadText(curve);
}

// The number and its curve share one row, so both are asked for under the same label id.
void CFilterEffect::GetSpreadIntegerParameterById(const ParamHolder& h, int* value, std::string* curve, int labelId) {
    h.GetParamInt(labelId, value);
    h.GetParamCurve(labelId, curve);
}

void CFilterEffect::AddQualityParameterById(int quality, int labelId) {
    // The position in the list is the quality itself, 0 to 2. Any other stored value shows as the
    // middle choice.
    AddChoices(labelId, {2598, 2503, 2599}, quality == 0 ? 0 : (quality == 2 ? 2 : 1));
}

void CFilterEffect::AddInnerOuterParameterById(int area, int labelId) {
    // Two choices for the kinds without a full area; every value other than 0 shows as the second.
    AddChoices(labelId, {3426, 3427}, area == 0 ? 0 : 1);
}

void CFilterEffect::AddInnerOuterFullParameterById(int area, int labelId) {
    // Three choices, numbered as the area is stored. Any value other than 0 and 1 shows as the
    // third, the full area.
    AddChoices(labelId, {3426, 3427, 3453}, area == 0 ? 0 : (area == 1 ? 1 : 2));
}

void CFilterEffect::AddGradientParameterById(int labelId) {
    // Building the rows can change the filter: with too few bands for a gradient, the default ones
    // are appended to those already there. A glow gets two, from transparent white to opaque
    // black.
    if (m_Kind == FilterKind::GradientGlow && m_FilterBands.size() < 2) {
        m_FilterBands.push_back({0xFFFFFF, 0.0f, 255});
        m_FilterBands.push_back({0, 1.0f, 0});
    } else if (m_Kind == FilterKind::GradientBevel && m_FilterBands.size() < 3) {
        m_FilterBands.push_back({0xFFFFFF, 0.0f, 0});
        // Band colours are COLORREFs, so this is red. It is fully transparent, which keeps the
        // middle of the bevel clear between opaque white and opaque black.
        m_FilterBands.push_back({0x0000FF, 0.5f, 255});
        m_FilterBands.push_back({0, 1.0f, 0});
    }
    AddParameter(std::make_unique<CGradientParm>(labelId))->SetValue(GradientText(m_FilterBands));
}

void CFilterEffect::GetGradientParameterById(const ParamHolder& h, int labelId) {
    std::string text;
    h.GetParamText(labelId, &text);
    // The text replaces the whole list. A text without bands leaves the list empty, and the next
    // BuildParameterList puts the defaults back.
    m_FilterBands = ParseGradientText(text);
}

void CFilterEffect::BuildParameterList() {
    // Old rows go first, or a second call would show each row twice.
    ClearParameters();
    // These helpers hold the label and range of the rows that several kinds share. The order in
    // which a case calls them is the order of the rows.
    auto angle = [&] { AddSpreadIntegerParameterById(m_Angle, m_AngleCurve, kAngleLabel, -360, 360); };
    auto blur = [&] {
        AddSpreadIntegerParameterById(m_BlurX, m_BlurXCurve, kBlurXLabel, 0, 255);
        AddSpreadIntegerParameterById(m_BlurY, m_BlurYCurve, kBlurYLabel, 0, 255);
    };
    auto distance = [&] { AddSpreadIntegerParameterById(m_Distance, m_DistanceCurve, kDistanceLabel, -255, 255); };
    auto strength = [&] { AddIntegerParameterById(m_Strength, kStrengthLabel, 0, 1000); };
    auto alpha = [&] { AddSpreadIntegerParameterById(m_Alpha, m_AlphaCurve, kAlphaLabel, 0, 255); };
    auto colour = [&] { AddColorParameterById(static_cast<std::uint32_t>(m_Color), kColorLabel); };
    switch (m_Kind) {
        case FilterKind::DropShadow:
            angle();
            blur();
            distance();
            alpha();
            colour();
            strength();
            AddInnerOuterParameterById(m_AreaAffected, kAreaLabel);
            AddQualityParameterById(m_Quality, kQualityLabel);
            AddYesNoParameterById(m_Knockout, kKnockoutLabel);
            AddYesNoParameterById(m_HideObject, kHideLabel);
            break;
        case FilterKind::Blur:
            blur();
            AddQualityParameterById(m_Quality, kQualityLabel);
            break;
        case FilterKind::Glow:
            blur();
            alpha();
            colour();
            strength();
            AddInnerOuterParameterById(m_AreaAffected, kAreaLabel);
            AddQualityParameterById(m_Quality, kQualityLabel);
            AddYesNoParameterById(m_Knockout, kKnockoutLabel);
            break;
        case FilterKind::Bevel:
            AddSpreadIntegerParameterById(m_HighlightAlpha, m_HighlightAlphaCurve, kHighlightAlphaLabel, 0, 255);
            AddSpreadIntegerParameterById(m_ShadowAlpha, m_ShadowAlphaCurve, kShadowAlphaLabel, 0, 255);
            AddColorParameterById(static_cast<std::uint32_t>(m_HighlightColor), kHighlightColorLabel);
            AddColorParameterById(static_cast<std::uint32_t>(m_ShadowColor), kShadowColorLabel);
            angle();
            blur();
            distance();
            strength();
            AddInnerOuterFullParameterById(m_AreaAffected, kAreaLabel);
            AddQualityParameterById(m_Quality, kQualityLabel);
            AddYesNoParameterById(m_Knockout, kKnockoutLabel);
            break;
        case FilterKind::GradientGlow:
        case FilterKind::GradientBevel:
            angle();
            blur();
            distance();
            AddGradientParameterById(kGradientLabel);
            strength();
            AddInnerOuterFullParameterById(m_AreaAffected, kAreaLabel);
            AddQualityParameterById(m_Quality, kQualityLabel);
            AddYesNoParameterById(m_Knockout, kKnockoutLabel);
            break;
        case FilterKind::AdjustColor:
            AddSpreadIntegerParameterById(m_Hue, m_HueCurve, kHueLabel, -180, 180);
            AddSpreadIntegerParameterById(m_Saturation, m_SaturationCurve, kSaturationLabel, -100, 100);
            AddSpreadIntegerParameterById(m_Brightness, m_BrightnessCurve, kBrightnessLabel, -100, 100);
            AddSpreadIntegerParameterById(m_Contrast, m_ContrastCurve, kContrastLabel, -100, 100);
            break;
        case FilterKind::Convolution: {
            CParameter* p = AddParameter(std::make_unique<CCboParm>(kKernelChoiceLabel));
            // The first kernel stays selected when the stored key is not in the table. Without a
            // table the box has no choices.
            int selected = 0;
            if (m_pKernels) {
                for (std::size_t i = 0; i < m_pKernels->size(); ++i) {
                    p->AddChoice((*m_pKernels)[i].name, (*m_pKernels)[i].id);
                    if ((*m_pKernels)[i].id == m_KernelKey) selected = static_cast<int>(i);
                }
            }
            p->SetIntValue(selected);
            // The label id rises with the index, so value i has its row at 3833 + i, and
            // ReadValuesFromHolder counts in the same way.
            for (int i = 0; i < 9; ++i) AddNumberParameterById(m_Kernel[i], kKernelValueLabel + i, -127, 127, "%#9.4f");
            // The same member as the strength of the other filters, but with its own label, a
            // curve and a limit of 100, because here it is the blend between the plain picture and
            // the kernel.
            AddSpreadIntegerParameterById(m_Strength, m_StrengthCurve, kKernelStrengthLabel, 0, 100);
            AddSpreadIntegerParameterById(m_Bias, m_BiasCurve, kBiasLabel, -255, 255);
            break;
        }
    }
}

int CFilterEffect::ReadValuesFromHolder(const ParamHolder& h) {
    // An empty holder leaves the filter as it is and answers 0.
    if (h.GetItemCount() == 0) return 0;
    auto colour = [&](int labelId, int& field) {
        // The row works on an unsigned value, so the field is copied out and back. It starts from
        // the present colour rather than from 0.
        auto v = static_cast<std::uint32_t>(field);
        GetColorParameterById(h, &v, labelId);
        field = static_cast<int>(v);
    };
    // Used by six kinds, though none of them has all of these rows: a blur, for one, has no angle.
    // It therefore depends on the holder's getters leaving a value alone when its label id is not
    // there.
    auto common = [&] {
        GetSpreadIntegerParameterById(h, &m_Angle, &m_AngleCurve, kAngleLabel);
        GetSpreadIntegerParameterById(h, &m_BlurX, &m_BlurXCurve, kBlurXLabel);
        GetSpreadIntegerParameterById(h, &m_BlurY, &m_BlurYCurve, kBlurYLabel);
        GetSpreadIntegerParameterById(h, &m_Distance, &m_DistanceCurve, kDistanceLabel);
        GetSpreadIntegerParameterById(h, &m_Alpha, &m_AlphaCurve, kAlphaLabel);
        GetIntegerParameterById(h, &m_Strength, kStrengthLabel);
        GetIntegerParameterById(h, &m_AreaAffected, kAreaLabel);
        GetIntegerParameterById(h, &m_Quality, kQualityLabel);
        GetIntegerParameterById(h, &m_Knockout, kKnockoutLabel);
        GetIntegerParameterById(h, &m_HideObject, kHideLabel);
    };
    switch (m_Kind) {
        case FilterKind::DropShadow:
        case FilterKind::Glow:
            common();
            colour(kColorLabel, m_Color);
            break;
        case FilterKind::Blur:
            common();
            break;
        case FilterKind::Bevel:
            common();
            GetSpreadIntegerParameterById(h, &m_HighlightAlpha, &m_HighlightAlphaCurve, kHighlightAlphaLabel);
            GetSpreadIntegerParameterById(h, &m_ShadowAlpha, &m_ShadowAlphaCurve, kShadowAlphaLabel);
            colour(kHighlightColorLabel, m_HighlightColor);
            colour(kShadowColorLabel, m_ShadowColor);
            break;
        case FilterKind::GradientGlow:
        case FilterKind::GradientBevel:
            common();
            GetGradientParameterById(h, kGradientLabel);
            break;
        case FilterKind::AdjustColor:
            GetSpreadIntegerParameterById(h, &m_Hue, &m_HueCurve, kHueLabel);
            GetSpreadIntegerParameterById(h, &m_Saturation, &m_SaturationCurve, kSaturationLabel);
            GetSpreadIntegerParameterById(h, &m_Brightness, &m_BrightnessCurve, kBrightnessLabel);
            GetSpreadIntegerParameterById(h, &m_Contrast, &m_ContrastCurve, kContrastLabel);
            break;
        case FilterKind::Convolution: {
            GetSpreadIntegerParameterById(h, &m_Strength, &m_StrengthCurve, kKernelStrengthLabel);
            GetSpreadIntegerParameterById(h, &m_Bias, &m_BiasCurve, kBiasLabel);
            // The nine values are read before the kernel choice is looked at, so that a newly
            // chosen kernel can overwrite them; in the reverse order the old rows would undo the
            // choice.
            for (int i = 0; i < 9; ++i) GetNumberParameterById(h, &m_Kernel[i], kKernelValueLabel + i);
            int key = m_KernelKey;
            h.GetParamChoiceData(kKernelChoiceLabel, &key);
            // With the choice unchanged, the values typed into the rows stand.
            if (key != m_KernelKey) {
                // A newly chosen kernel replaces the bias and the values.
                m_KernelKey = key;
                if (m_pKernels) {
                    for (const ConvolutionMatrix& k : *m_pKernels) {
                        // A key that is not in the table is still stored, while the bias and the
                        // nine values stay as they were read.
                        if (k.id != key) continue;
                        m_Bias = k.param;
                        std::copy(std::begin(k.kernel), std::end(k.kernel), m_Kernel);
                        break;
                    }
                }
            }
            break;
        }
    }
    return 1;
}

// ---- registration ----

std::unique_ptr<CFilterEffect> MakeFilter(FilterKind kind) {
    // Clone and the tag readers both come through here. A new kind needs a case here as well as in
    // NamesOf, Fields, WriteFilterRecord, BuildParameterList and ReadValuesFromHolder, and its tag
    // in RegisterFilterEffects.
    switch (kind) {
        case FilterKind::DropShadow:
            return std::make_unique<CDropShadowFilter>();
        case FilterKind::Blur:
            return std::make_unique<CBlurFilter>();
        case FilterKind::Glow:
            return std::make_unique<CGlowFilter>();
        case FilterKind::Bevel:
            return std::make_unique<CBevelFilter>();
        case FilterKind::GradientGlow:
            return std::make_unique<CGradientGlowFilter>();
        case FilterKind::Convolution:
            return std::make_unique<CConvolutionFilter>();
        case FilterKind::AdjustColor:
            return std::make_unique<CAdjustColorFilter>();
        case FilterKind::GradientBevel:
            return std::make_unique<CGradientBevelFilter>();
    }
    return nullptr;
}

namespace {

// Lives as long as the program, because the registry entry keeps a pointer to it and not a copy.
const EffectFamilyInfo kFilterFamily{"filters", EffectList::Filters};

// EffectClass wants a plain function without arguments, so the kind is built into the function as
// a template parameter.
template <FilterKind K>
std::unique_ptr<CEffect> MakeKind() {
    return MakeFilter(K);
}

// A band record: colour, position and transparency, given to the current effect.
bool ReadBand(BodyParse& p, BandList list) {
    FunReader& in = p.In();
    FilterBand band;
    unsigned colour = 0;
    double position = 0;
    // The same three tags in the same order as WriteBand writes them. The first one that fails
    // ends the record before any band is handed on.
    if (!in.TagUInt("$col$", "CGradientBand", colour) || !in.TagReal("$pos$", "CGradientBand", position) ||
        !in.TagInt("$tra$", "CGradientBand", band.transparency))
        return false;
    band.color = colour;
    band.position = static_cast<float>(position);
    // Without a current effect the band is read and dropped, which keeps the reader at the right
    // line. The answer of AddBand is not used, so a band that an effect refuses does not stop the
    // document either.
    if (p.cur.effect) p.cur.effect->AddBand(list, band);
    return true;
}

}  // namespace

bool RegisterFilterEffects(KindRegistry& registry) {
    EffectFamilyRegistration filters;
    filters.family = &kFilterFamily;
    // Each tag must match the one NamesOf gives for the same kind. The order of the entries does
    // not matter, since the class is looked up by tag.
    filters.classes = {{"$dsf$", MakeKind<FilterKind::DropShadow>},    {"$blr$", MakeKind<FilterKind::Blur>},
                       {"$glf$", MakeKind<FilterKind::Glow>},          {"$bef$", MakeKind<FilterKind::Bevel>},
                       {"$ggf$", MakeKind<FilterKind::GradientGlow>},  {"$acf$", MakeKind<FilterKind::AdjustColor>},
                       {"$gbf$", MakeKind<FilterKind::GradientBevel>}, {"$cnv$", MakeKind<FilterKind::Convolution>}};
    bool ok = AddEffectFamily(registry, std::move(filters));
    // The call stands before "&& ok" so that every tag is offered to the registry even after an
    // earlier one was refused; the answer is then false all the same.
    ok = registry.AddFunTag("$fbd$", [](BodyParse& p) { return ReadBand(p, BandList::Filter); }) && ok;
    // The three band tags share one reader and differ in the list they name. A filter takes only
    // "$fbd$" bands; the inner and outer ones are for effects whose AddBand accepts them.
    ok = registry.AddFunTag("$fbi$", [](BodyParse& p) { return ReadBand(p, BandList::Inner); }) && ok;
    ok = registry.AddFunTag("$fbo$", [](BodyParse& p) { return ReadBand(p, BandList::Outer); }) && ok;
    return ok;
}

}  // namespace glim
