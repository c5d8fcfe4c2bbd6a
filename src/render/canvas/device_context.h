#pragma once
// A small device context over a RasterCanvas: the drawing calls that shape,
// mark and preview code makes where a GDI device context would be used (pens,
// brushes, polygons, Bezier curves, text, bitmaps). Lines and fills are not
// anti-aliased, as with GDI; text is drawn with FreeType (faces found through
// fontconfig) with grey-level anti-aliasing.

#include <cstdint>
#include <string>
#include <vector>

#include "geom/point.h"
#include "render/canvas/raster_canvas.h"
#include "render/text/font_cache.h"

namespace glim {

enum class PenStyle { Solid, Dash, Null };
enum class BrushStyle { Solid, Null };
enum class FillMode { Alternate = 1, Winding = 2 };
enum class BkMode { Transparent = 1, Opaque = 2 };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    ColorRef colour = 0;
};

struct Brush {
    BrushStyle style = BrushStyle::Solid;
    ColorRef colour = 0xFFFFFF;
};

// Pixels held in memory in the canvas's order (0x00RRGGBB), row after row.
struct PixelBlock {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

struct TextExtent {
    int width = 0;
    int height = 0;  // ascent + descent
    int ascent = 0;
};

class DeviceContext {
public:
    explicit DeviceContext(RasterCanvas* canvas) : m_pCanvas(canvas) {}
    RasterCanvas* GetCanvas() const { return m_pCanvas; }

    // Selection returns what was selected before, so callers can restore it.
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    FontRequest SelectFont(const FontRequest& font);
    FillMode SetPolyFillMode(FillMode mode);
    FillMode GetPolyFillMode() const { return m_FillMode; }
    ColorRef SetTextColor(ColorRef c);
    ColorRef SetBkColor(ColorRef c);
    BkMode SetBkMode(BkMode mode);
    // Offset added to every coordinate (the window origin, negated).
    void SetViewportOrg(int x, int y) {
        m_nOrgX = x;
        m_nOrgY = y;
    }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(const PointI* pts, int count);
    // Fills with the brush (by the fill mode) and outlines with the pen.
    void Polygon(const PointI* pts, int count);
    void PolyPolygon(const PointI* pts, const int* counts, int polygons);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    void FillSolidRect(int x, int y, int w, int h, ColorRef c);
    // Cubic Bezier pieces: 1 + 3n points (start, then control, control, end per piece).
    void PolyBezier(const PointI* pts, int count);
    // From the current position: 3n points.
    void PolyBezierTo(const PointI* pts, int count);
    void SetPixel(int x, int y, ColorRef c);

    // Text with its top-left corner at (x, y); UTF-8.
    void TextOut(int x, int y, const std::string& text);
    TextExtent GetTextExtent(const std::string& text);
    // False when no font file could be found for the selected font.
    bool HasFont();

    // Bitmaps.
    void BitBlt(int x, int y, int w, int h, const RasterCanvas& src, int xSrc, int ySrc);
    // The whole block stretched to w x h at (x, y); at its own size a plain copy.
    void StretchBlt(int x, int y, int w, int h, const PixelBlock& src);
    void DrawBitmap(int x, int y, const Bitmap32& bitmap);

private:
    void PenLine(int x0, int y0, int x1, int y1);
    void FillPolygons(const std::vector<std::vector<PointI>>& rings);

    RasterCanvas* m_pCanvas;
    Pen m_Pen;
    Brush m_Brush;
    FontRequest m_Font;
    FillMode m_FillMode = FillMode::Alternate;
    ColorRef m_TextColor = 0;
    ColorRef m_BkColor = 0xFFFFFF;
    BkMode m_BkMode = BkMode::Opaque;
    int m_nCurX = 0;
    int m_nCurY = 0;
    int m_nOrgX = 0;
    int m_nOrgY = 0;
};

}  // namespace glim
