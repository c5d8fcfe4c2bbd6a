#pragma once
// The outline of one character of a font, in the TrueType layout a letter
// shape is built from: polygons, each a 16-byte header (byte count, type,
// start point) followed by line records (type 1) and quadratic-spline records
// (type 2), every point two 16.16 fixed values with y running upwards. The
// outline comes from FreeType through the font cache; an outline is fetched
// once per face, size and character for the life of the process. The cubic
// curves of PostScript outlines (CFF fonts, .otf) become quadratic splines
// that stay within kCubicTolerance of the true curve.

#include <cstdint>
#include <string_view>
#include <vector>

namespace glim {

class ShapeWVByFrame;

// How far the quadratics standing for a cubic curve may stray from it: a
// 64th of a unit of the font at its height.
inline constexpr double kCubicTolerance = 1.0 / 64;

// A font as the outline request describes it.
struct GlyphFont {
    std::string_view face;
    // The reference height: the em height when negative, else the cell
    // height (ascent + descent).
    int height = -51;
    int weight = 400;
    bool italic = false;
};

// In whole units of the font at its height; y upwards.
struct GlyphMetrics {
    int blackBoxX = 0, blackBoxY = 0;  // ink width and height
    int originX = 0, originY = 0;      // left and top of the ink
    int cellIncX = 0, cellIncY = 0;    // advance
    bool operator==(const GlyphMetrics&) const = default;
};

class GlyphOutline {
public:
    GlyphOutline() = default;
    GlyphOutline(const GlyphOutline&) = delete;
    GlyphOutline& operator=(const GlyphOutline&) = delete;
    virtual ~GlyphOutline() { ReleaseOutline(); }

    // Stores the code and fetches its outline; false (nothing loaded) when
    // the font has no face. `lineHeight`, when given, receives the font's
    // line height (height plus line gap), also when the outline fails.
    bool LoadGlyph(std::uint32_t code, const GlyphFont& font, int* lineHeight = nullptr);
    // An outline given in the native layout (imported data and tests).
    void LoadNative(std::uint32_t code, std::vector<std::uint8_t> bytes, const GlyphMetrics& metrics);
    void ReleaseOutline();

    // Appends the outline, contour by contour, to the shape (y turned
    // downwards); a one-contour letter is closed as one path. Answers the
    // number of contours (0 when nothing is loaded).
    virtual int AppendToShape(ShapeWVByFrame& target) const;

    bool IsLoaded() const { return m_bLoaded; }
    int OutlineSize() const { return static_cast<int>(m_Outline.size()); }
    const std::vector<std::uint8_t>& Native() const { return m_Outline; }
    const GlyphMetrics& Metrics() const { return m_Metrics; }
    std::uint32_t Code() const { return m_nCode; }

    static float FixedToFloat(std::int32_t v) { return static_cast<float>(v / 65536.0); }

private:
    bool m_bLoaded = false;
    GlyphMetrics m_Metrics;
    std::vector<std::uint8_t> m_Outline;
    std::uint32_t m_nCode = 0;
};

// The line height of the font (height plus line gap, in its units); 0 when
// the font has no face.
int FontLineHeight(const GlyphFont& font);

// Empties the process's outline cache, so that the next fetch of every character asks FreeType
// again (a measure of text work from cold). Outlines already loaded keep their copies.
void ForgetGlyphOutlines();

}  // namespace glim
