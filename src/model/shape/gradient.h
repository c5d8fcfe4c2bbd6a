#pragma once
// Gradient fills: colour bands placed along a line or outward from a centre,
// a transform that lays the gradient's square over the shape's bounds, and
// four 256-entry ramps (red, green, blue, transparency) built for drawing.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "geom/affine.h"
#include "geom/geom_types.h"

namespace glim {

// ==== Bands ====

class CGradientBand {
public:
    static constexpr const char* kClassName = "CGradientBand";
    CGradientBand() = default;
    CGradientBand(ColorRef colour, float position, int transparency)
        : m_nTransparency(transparency), m_fPosition(position), m_Color(colour) {}
    virtual ~CGradientBand() { m_nValid = 0; }

    virtual std::unique_ptr<CGradientBand> Clone() const;

    int m_nValid = 1;
    int m_nTransparency = 0;   // "$tra$", 0 opaque .. 255 invisible
    float m_fPosition = 0.0f;  // "$pos$", 0 .. 1
    ColorRef m_Color = 0;      // "$col$"
};

class CGradient {
public:
    static constexpr const char* kClassName = "CGradient";
    CGradient() = default;
    ~CGradient() { m_nValid = 0; }
    CGradient(const CGradient&) = delete;
    CGradient& operator=(const CGradient&) = delete;

    // ==== Bands and copies ====
    void AddBand(std::unique_ptr<CGradientBand> band);
    int GetBandCount() const { return static_cast<int>(m_GradientBands.size()); }
    CGradientBand* GetBand(int i) const;
    void ClearBands() {
        while (!m_GradientBands.empty()) m_GradientBands.pop_back();
    }
    std::unique_ptr<CGradient> Clone() const;

    // ==== Ramps and transform, as the fillers read them ====
    // Fills the four ramps from the bands; k (0..255) is the transparency of
    // the whole fill laid over the bands' own.
    void BuildColorRamp(int k);
    // The linear part of the gradient's transform (scale x, skew b, skew c,
    // scale y); its centre, a fraction of the shape box, goes with the ramps.
    AffineF GradientTransform() const { return {m_fScaleX, m_fSkewB, m_fSkewC, m_fScaleY, 0.0f, 0.0f}; }

    // ==== Fields (the transform terms keep their record order) ====
    bool IsLinear() const { return m_bLinear != 0; }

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
