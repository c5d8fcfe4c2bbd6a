#pragma once
// Gradient fills: colour bands placed along a line or outward from a centre,
// a transform that lays the gradient's square over the shape's bounds, and
// four 256-entry ramps (red, green, blue, transparency) built for drawing.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "geom/geom_types.h"

namespace glim {

class FunWriter;
class FunReader;

// ==== Bands: values (core), records (P2) ====

class CGradientBand {
public:
    static constexpr const char* kClassName = "CGradientBand";
    CGradientBand() = default;
    CGradientBand(ColorRef colour, float position, int transparency)
        : m_nTransparency(transparency), m_fPosition(position), m_Color(colour) {}
    virtual ~CGradientBand() { m_nValid = 0; }

    virtual int Save(FunWriter& out) const;
    virtual int SaveInner(FunWriter& out) const;
    virtual int SaveOuter(FunWriter& out) const;
    int Load(FunReader& in);
    virtual std::unique_ptr<CGradientBand> Clone() const;

    int m_nValid = 1;
    int m_nTransparency = 0;  // "$tra$", 0 opaque .. 255 invisible
    float m_fPosition = 0.0f; // "$pos$", 0 .. 1
    ColorRef m_Color = 0;     // "$col$"

protected:
    int SaveAs(FunWriter& out, const char* tag, const char* cls) const;
};

class CFilterGradientBand : public CGradientBand {
public:
    static constexpr const char* kClassName = "CFilterGradientBand";
    using CGradientBand::CGradientBand;
    int Save(FunWriter& out) const override;
    int SaveInner(FunWriter& out) const override;
    int SaveOuter(FunWriter& out) const override;
    std::unique_ptr<CGradientBand> Clone() const override;
};

class CGradient {
public:
    static constexpr const char* kClassName = "CGradient";
    CGradient() = default;
    ~CGradient() { m_nValid = 0; }
    CGradient(const CGradient&) = delete;
    CGradient& operator=(const CGradient&) = delete;

    // ==== P3: bands and copies (unique_ptr in and out) ====
    void AddBand(std::unique_ptr<CGradientBand> band);
    int GetBandCount() const { return static_cast<int>(m_GradientBands.size()); }
    CGradientBand* GetBand(int i) const;
    void ClearBands() { while (!m_GradientBands.empty()) m_GradientBands.pop_back(); }
    std::unique_ptr<CGradient> Clone() const;

    // ==== P4: ramp maths (to geom/gradient_ramp) ====
    // Fills the four ramps from the bands; k (0..255) is the transparency of
    // the whole fill laid over the bands' own.
    void BuildColorRamp(int k);

    // ==== P2: .fun records (to formats/fun/records/gradient_records.cpp) ====
    int Save(FunWriter& out) const;
    int WriteFill(FunWriter& out) const;    // "$gra$" + record
    int WriteSample(FunWriter& out) const;  // "$gsa$" + record
    int Load(FunReader& in);

    // ==== Fields (the transform terms keep their record order; P4 adds GradientTransform) ====
    int IsLinear() const { return m_bLinear; }

    std::vector<std::unique_ptr<CGradientBand>> m_GradientBands;
    int m_nValid = 1;
    int m_bLinear = 1;  // "$lin$"
    std::array<int, 256> m_Red{};
    std::array<int, 256> m_Green{};
    std::array<int, 256> m_Blue{};
    std::array<int, 256> m_Trans{};
    float m_fScaleX = 1.0f;   // "$gsx$"
    float m_fScaleY = 1.0f;   // "$gsy$"
    float m_fSkewB = 0.0f;    // "$grb$"
    float m_fSkewC = 0.0f;    // "$grc$"
    float m_fCentreX = 0.5f;  // "$gxt$"
    float m_fCentreY = 0.5f;  // "$gyt$"
};

}  // namespace glim
