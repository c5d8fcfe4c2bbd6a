#pragma once
// The bitmap filters of a shape (drop shadow, blur, glow, bevel, gradient
// glow, colour matrix, gradient bevel, convolution): their values, value
// curves and bands, their parameter rows, their document records and their
// SWF filter records.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/effect_fields.h"
#include "effects/motion_script.h"

namespace glim {

class KindRegistry;
struct ConvolutionMatrix;

// A value curve: points "#value|position" back to back, the value in percent
// of the field's value, the position in percent of the shape's life.
inline constexpr const char* kDefaultCurve = "#100|0#100|20#100|40#100|60#100|80#100|100";

// The multiplier of a curve at the point t (0 .. 1) of the shape's life.
float EvaluateCurve(const std::string& curve, float t);
// Whether any point of the curve is other than 100.
bool HasCurveVariation(const std::string& curve);
// FIXED 16.16 of base x the curve's multiplier; an angle in degrees as radians.
void WriteScaledFixed(swf::SwfWriterBase& w, int base, const std::string& curve, float t);
void WriteScaledFixedReal(swf::SwfWriterBase& w, double base, const std::string& curve, float t);
void WriteScaledAngle(swf::SwfWriterBase& w, int degrees, const std::string& curve, float t);

enum class FilterKind { DropShadow, Blur, Glow, Bevel, GradientGlow, Convolution, AdjustColor, GradientBevel };

class CFilterEffect : public CMotionScriptEffect {
public:
    static constexpr const char* kClassName = "CFilterEffect";

    FilterKind Which() const { return m_Kind; }
    const char* ClassName() const;
    const char* Tag() const;

    bool IsTextEffect() const override { return false; }
    bool IsFilter() const override { return true; }
    bool IsDropShadowFilter() const override { return m_Kind == FilterKind::DropShadow; }
    bool IsBlurFilter() const override { return m_Kind == FilterKind::Blur; }
    bool IsGlowFilter() const override { return m_Kind == FilterKind::Glow; }
    bool IsBevelFilter() const override { return m_Kind == FilterKind::Bevel; }
    bool IsGradientGlowFilter() const override { return m_Kind == FilterKind::GradientGlow; }
    bool IsAdjustColorFilter() const override { return m_Kind == FilterKind::AdjustColor; }
    bool IsGradientBevelFilter() const override { return m_Kind == FilterKind::GradientBevel; }
    bool IsConvolutionFilter() const override { return m_Kind == FilterKind::Convolution; }
    int GetMinPlayerVersion() const override { return 8; }
    int GetEngineGeneration() const override { return 8; }
    bool HasKeyedVariation() const override;

    // ---- bands ----
    int GetListItemCount() const override { return static_cast<int>(m_FilterBands.size()); }
    bool AddBand(BandList list, const FilterBand& band) override;
    const std::vector<FilterBand>& Bands() const { return m_FilterBands; }
    void ClearFirstList() { m_FilterBands.clear(); }
    void AddToFirstList(const FilterBand& band) { m_FilterBands.push_back(band); }

    // ---- document and copies ----
    int WriteTokens(FunWriter& out, int) override;
    int ReadTokens(FunReader& in) override;
    std::unique_ptr<CEffect> Clone() const override;
    void CopyParametersTo(CEffect* target) const override;
    void GetDisplayName(std::string& out) const override;
    void GetShortName(std::string& out) const override;

    // ---- SWF ----
    void WriteFilterRecord(swf::SwfWriterBase& w, float t) const override;

    // ---- parameter rows ----
    void BuildParameterList() override;
    int ReadValuesFromHolder(const ParamHolder& holder) override;
    void AddSpreadIntegerParameterById(int value, const std::string& curve, int labelId, int minimum,
                                       int maximum) override;
    static void GetSpreadIntegerParameterById(const ParamHolder& h, int* value, std::string* curve, int labelId);
    void AddQualityParameterById(int quality, int labelId);
    void AddInnerOuterParameterById(int area, int labelId);
    void AddInnerOuterFullParameterById(int area, int labelId);
    // The bands as a gradient text ("#" ARGB "|" position x 10000 per band),
    // after giving a gradient filter its default bands.
    void AddGradientParameterById(int labelId);
    void GetGradientParameterById(const ParamHolder& h, int labelId);
    // The kernels a convolution filter offers; set before its list is built.
    void SetKernels(const std::vector<ConvolutionMatrix>* kernels) { m_pKernels = kernels; }

    // ---- values (each kind uses its own; see the tables in filters.cpp) ----
    int m_Color = 0;  // 0x00RRGGBB
    int m_Alpha = 127;
    int m_Angle = 45;
    int m_BlurX = 5, m_BlurY = 5;
    int m_Distance = 3;
    int m_Strength = 100;
    int m_HideObject = 0;
    int m_AreaAffected = 1;
    int m_Knockout = 0;
    int m_Quality = 0;
    int m_HighlightColor = 0xF9F9F9, m_HighlightAlpha = 255, m_ShadowColor = 0x333333, m_ShadowAlpha = 255;
    int m_Hue = 0, m_Saturation = 0, m_Brightness = 0, m_Contrast = 0;
    int m_KernelKey = 3;
    int m_Bias = 0;
    float m_Kernel[9] = {0.045f, 0.122f, 0.045f, 0.122f, 0.332f, 0.122f, 0.045f, 0.122f, 0.045f};
    std::string m_AlphaCurve = kDefaultCurve, m_AngleCurve = kDefaultCurve, m_BlurXCurve = kDefaultCurve,
                m_BlurYCurve = kDefaultCurve, m_DistanceCurve = kDefaultCurve;
    std::string m_HighlightAlphaCurve = kDefaultCurve, m_ShadowAlphaCurve = kDefaultCurve;
    std::string m_HueCurve = kDefaultCurve, m_SaturationCurve = kDefaultCurve, m_BrightnessCurve = kDefaultCurve,
                m_ContrastCurve = kDefaultCurve;
    std::string m_StrengthCurve = kDefaultCurve, m_BiasCurve = kDefaultCurve;

    // The colour matrix of an adjust-colour filter at t: 4 rows of 5.
    void ColorMatrixAt(float t, double out[20]) const;

protected:
    explicit CFilterEffect(FilterKind kind);

private:
    std::vector<EffectField> Fields();

    FilterKind m_Kind;
    std::vector<FilterBand> m_FilterBands;
    const std::vector<ConvolutionMatrix>* m_pKernels = nullptr;
};

#define GLIM_FILTER_CLASS(Name, KindValue)               \
    class Name : public CFilterEffect {                  \
    public:                                              \
        static constexpr const char* kClassName = #Name; \
        Name() : CFilterEffect(FilterKind::KindValue) {} \
    };
GLIM_FILTER_CLASS(CDropShadowFilter, DropShadow)
GLIM_FILTER_CLASS(CBlurFilter, Blur)
GLIM_FILTER_CLASS(CGlowFilter, Glow)
GLIM_FILTER_CLASS(CBevelFilter, Bevel)
GLIM_FILTER_CLASS(CGradientGlowFilter, GradientGlow)
GLIM_FILTER_CLASS(CConvolutionFilter, Convolution)
GLIM_FILTER_CLASS(CAdjustColorFilter, AdjustColor)
GLIM_FILTER_CLASS(CGradientBevelFilter, GradientBevel)
#undef GLIM_FILTER_CLASS

std::unique_ptr<CFilterEffect> MakeFilter(FilterKind kind);

// The eight filters and the band records that follow a filter's record.
bool RegisterFilterEffects(KindRegistry& registry);

}  // namespace glim
