/*
 * Draws lines, fills, text and bitmaps on a RasterCanvas with the pen, brush, font, colours and
 * modes held in the context. Outlines go through PenLine and polygon interiors through
 * FillPolygons; curves and ellipses are first turned into integer points. The viewport origin is
 * added once, where canvas coordinates are needed, so the methods pass each other coordinates
 * without it. LineTo and the Bezier calls share the current position, which MoveTo sets. Polygons
 * and rectangles fill before they outline, so the pen covers the edge of the fill.
 */
#include "render/canvas/device_context.h"

#include "render/text/font_library.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace glim {

namespace {

// Decodes UTF-8; malformed bytes become U+FFFD.
std::vector<char32_t> DecodeUtf8(const std::string& s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The leading bits of the first byte give the sequence length; 0 marks a stray
        // continuation byte or an invalid lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end of the string is caught here, before the loop below would
        // read past it. E2 82 alone gives two U+FFFD, one per byte.
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For C3 A9, len is 2, the mask is 0x1F
        // and leaves 3, and the next byte makes (3 << 6) | 0x29 = 0xE9.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a valid character that starts inside the broken
            // sequence is still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Appends points along the curve after p0, which the caller already has in the list. The points
// are taken by value because PolyBezierTo passes line.back(), and a reference to it would dangle
// once push_back reallocates.
void FlattenCubic(std::vector<PointI>& out, PointI p0, PointI c1, PointI c2, PointI p3) {
    const double len = std::hypot(c1.x - p0.x, c1.y - p0.y) + std::hypot(c2.x - c1.x, c2.y - c1.y) +
                       std::hypot(p3.x - c2.x, p3.y - c2.y);
    // About one chord per 4 pixels of control polygon length, which is never shorter than the
    // curve: a length of 100 gives 25 chords. The lower bound of 2 also keeps n from being zero in
    // the division below.
    const int n = std::clamp(static_cast<int>(len / 4.0), 2, 64);
    for (int i = 1; i <= n; ++i) {
        const double t = static_cast<double>(i) / n, u = 1.0 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        out.push_back({static_cast<int>(std::lround(a * p0.x + b * c1.x + c * c2.x + d * p3.x)),
                       static_cast<int>(std::lround(a * p0.y + b * c1.y + c * c2.y + d * p3.y))});
    }
}

}  // namespace

// ---- state -----------------------------------------------------------------

Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(m_Pen, pen); }
Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(m_Brush, brush); }
FontRequest DeviceContext::SelectFont(const FontRequest& font) { return std::exchange(m_Font, font); }
FillMode DeviceContext::SetPolyFillMode(FillMode mode) { return std::exchange(m_FillMode, mode); }
ColorRef DeviceContext::SetTextColor(ColorRef c) { return std::exchange(m_TextColor, c); }
ColorRef DeviceContext::SetBkColor(ColorRef c) { return std::exchange(m_BkColor, c); }
BkMode DeviceContext::SetBkMode(BkMode mode) { return std::exchange(m_BkMode, mode); }

// ---- lines -----------------------------------------------------------------

void DeviceContext::PenLine(int x0, int y0, int x1, int y1) {
    // Expects coordinates without the viewport origin and adds it here; a caller that had added it
    // already would shift the line twice.
    if (m_Pen.style == PenStyle::Null || !m_pCanvas) return;
    x0 += m_nOrgX;
    x1 += m_nOrgX;
    y0 += m_nOrgY;
    y1 += m_nOrgY;
    // Wide pens are drawn with style 0, so a dash pattern shows only on pens of width 1 or less.
    if (m_Pen.width > 1) {
        m_pCanvas->DrawWideLine(x0, y0, x1, y1, m_Pen.colour, m_Pen.width, 0);
        return;
    }
    const int oldStyle = m_Pen.style == PenStyle::Dash ? 2 : 0;
    m_pCanvas->SetLineStyle(oldStyle);
    m_pCanvas->DrawLine(x0, y0, x1, y1, render::RedOf(m_Pen.colour), render::GreenOf(m_Pen.colour),
                        render::BlueOf(m_Pen.colour));
    // The line style is state of the canvas, not of this context, so it is put back to 0 to keep
    // later lines from being dashed.
    m_pCanvas->SetLineStyle(0);
}

void DeviceContext::MoveTo(int x, int y) {
    m_nCurX = x;
    m_nCurY = y;
}

void DeviceContext::LineTo(int x, int y) {
    // The position moves on even when PenLine draws nothing, as with a Null pen.
    PenLine(m_nCurX, m_nCurY, x, y);
    m_nCurX = x;
    m_nCurY = y;
}

void DeviceContext::Polyline(const PointI* pts, int count) {
    if (!pts) return;
    for (int i = 1; i < count; ++i) PenLine(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
}

void DeviceContext::SetPixel(int x, int y, ColorRef c) {
    if (m_pCanvas) m_pCanvas->SetPixel(x + m_nOrgX, y + m_nOrgY, c);
}

// ---- fills -----------------------------------------------------------------

void DeviceContext::FillPolygons(const std::vector<std::vector<PointI>>& rings) {
    // Scanline fill: collects the edges of all rings together, finds where each row's centre line
    // crosses them, and fills the spans between neighbouring crossings that the fill mode counts
    // as inside.
    if (m_Brush.style == BrushStyle::Null || !m_pCanvas || m_pCanvas->Width() <= 0) return;
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    double minY = 1e300, maxY = -1e300;
    for (const auto& ring : rings) {
        const size_t n = ring.size();
        if (n < 3) continue;
        for (size_t i = 0; i < n; ++i) {
            const PointI& a = ring[i];
            const PointI& b = ring[(i + 1) % n];
            // Horizontal edges never cross a row's centre line, and dropping them keeps the
            // division by y1 - y0 below from dividing by zero.
            if (a.y == b.y) continue;
            double ax = a.x + m_nOrgX, ay = a.y + m_nOrgY, bx = b.x + m_nOrgX, by = b.y + m_nOrgY;
            // The direction is +1 for an edge running down the canvas and -1 for one running up;
            // the winding rule sums these.
            edges.push_back({ax, ay, bx, by, by > ay ? 1 : -1});
            minY = std::min({minY, ay, by});
            maxY = std::max({maxY, ay, by});
        }
    }
    if (edges.empty()) return;
    const int rowFrom = std::max(0, static_cast<int>(std::floor(minY)));
    const int rowTo = std::min(m_pCanvas->Height() - 1, static_cast<int>(std::ceil(maxY)));
    // PutPixel gets a raw canvas value here, so red and blue are swapped from ColorRef order
    // first.
    const std::uint32_t value = render::SwapRB(m_Brush.colour) & 0xFFFFFF;
    std::vector<std::pair<double, int>> xs;
    for (int row = rowFrom; row <= rowTo; ++row) {
        // Vertices are integers, so a line at row + 0.5 never passes exactly through one. A shape
        // from y = 0 to y = 3 fills rows 0, 1 and 2.
        const double yc = row + 0.5;
        xs.clear();
        for (const Edge& e : edges) {
            const double lo = std::min(e.y0, e.y1), hi = std::max(e.y0, e.y1);
            if (yc < lo || yc >= hi) continue;
            xs.emplace_back(e.x0 + (yc - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.dir);
        }
        // Spans are taken between neighbours, so the crossings must run from left to right.
        std::sort(xs.begin(), xs.end());
        int winding = 0;
        for (size_t k = 0; k + 1 < xs.size(); ++k) {
            winding += xs[k].second;
            // Two nested squares drawn in the same direction cross a row at 0, 2, 8 and 10 with
            // directions +1, +1, -1, -1. Alternate fills 0 to 2 and 8 to 10, leaving a hole;
            // Winding sees sums of 1, 2 and 1 and fills the whole of 0 to 10.
            const bool inside = m_FillMode == FillMode::Alternate ? (k % 2 == 0) : winding != 0;
            if (!inside) continue;
            // Pixels whose centres lie in [xa, xb).
            const double xa = xs[k].first, xb = xs[k + 1].first;
            // A span from 2 to 5 gives c0 = ceil(1.5) = 2 and c1 = ceil(4.5) - 1 = 4, so shapes
            // sharing an edge do not both fill the same pixel. The clamps keep the columns on the
            // canvas.
            const long long c0 = std::max<long long>(0, static_cast<long long>(std::ceil(xa - 0.5)));
            const long long c1 =
                std::min<long long>(m_pCanvas->Width() - 1, static_cast<long long>(std::ceil(xb - 0.5)) - 1);
            for (long long c = c0; c <= c1; ++c) m_pCanvas->PutPixel(static_cast<int>(c), row, value);
        }
    }
}

void DeviceContext::Polygon(const PointI* pts, int count) {
    // Two points pass this test but enclose nothing: FillPolygons skips rings under three points,
    // and only the line between them is drawn.
    if (!pts || count < 2) return;
    FillPolygons({std::vector<PointI>(pts, pts + count)});
    for (int i = 0; i < count; ++i) {
        const PointI& a = pts[i];
        const PointI& b = pts[(i + 1) % count];
        PenLine(a.x, a.y, b.x, b.y);
    }
}

void DeviceContext::PolyPolygon(const PointI* pts, const int* counts, int polygons) {
    if (!pts || !counts) return;
    std::vector<std::vector<PointI>> rings;
    int at = 0;
    for (int p = 0; p < polygons; ++p) {
        // The rings are collected before anything is drawn, so a negative count abandons the call
        // with the canvas untouched.
        if (counts[p] < 0) return;
        rings.emplace_back(pts + at, pts + at + counts[p]);
        at += counts[p];
    }
    // One call for all rings lets them interact under the fill mode, so an inner ring can cut a
    // hole; filling them one by one would paint over it.
    FillPolygons(rings);
    for (const auto& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i) {
            const PointI& a = ring[i];
            const PointI& b = ring[(i + 1) % ring.size()];
            PenLine(a.x, a.y, b.x, b.y);
        }
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (m_Brush.style == BrushStyle::Solid && m_pCanvas) {
        // With a pen, the fill is drawn in by one pixel on each side to leave room for the
        // outline. Corners 0, 0, 10, 5 fill {1, 1, 9, 4} and put the outline on columns 0 and 9
        // and rows 0 and 4.
        const int inset = m_Pen.style == PenStyle::Null ? 0 : 1;
        m_pCanvas->FillRect(
            {left + m_nOrgX + inset, top + m_nOrgY + inset, right + m_nOrgX - inset, bottom + m_nOrgY - inset},
            m_Brush.colour);
    }
    if (m_Pen.style != PenStyle::Null) {
        // The outline lies inside the rectangle, as with a GDI rectangle.
        PenLine(left, top, right - 1, top);
        PenLine(right - 1, top, right - 1, bottom - 1);
        PenLine(right - 1, bottom - 1, left, bottom - 1);
        PenLine(left, bottom - 1, left, top);
    }
}

void DeviceContext::Ellipse(int left, int top, int right, int bottom) {
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0;
    const double rx = std::abs(right - left) / 2.0, ry = std::abs(bottom - top) / 2.0;
    // The number of corners grows with the size: a 100 by 60 ellipse has radii 50 and 30 and gets
    // 120. The bounds keep tiny ones round and huge ones affordable.
    const int n = std::clamp(static_cast<int>((rx + ry) * 1.5), 8, 720);
    std::vector<PointI> pts;
    pts.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * M_PI * i / n;
        pts.push_back({static_cast<int>(std::lround(cx + rx * std::cos(a))),
                       static_cast<int>(std::lround(cy + ry * std::sin(a)))});
    }
    Polygon(pts.data(), n);
}

void DeviceContext::FillSolidRect(int x, int y, int w, int h, ColorRef c) {
    if (!m_pCanvas) return;
    m_pCanvas->FillRectXYWH(x + m_nOrgX, y + m_nOrgY, w, h, render::RedOf(c), render::GreenOf(c), render::BlueOf(c));
}

void DeviceContext::PolyBezier(const PointI* pts, int count) {
    if (!pts || count < 4) return;
    MoveTo(pts[0].x, pts[0].y);
    PolyBezierTo(pts + 1, count - 1);
}

void DeviceContext::PolyBezierTo(const PointI* pts, int count) {
    if (!pts) return;
    std::vector<PointI> line{{m_nCurX, m_nCurY}};
    // Each piece starts at the end of the one before. Points left over after the last full group
    // of three are ignored: with a count of 7, two pieces are drawn.
    for (int i = 0; i + 2 < count; i += 3) FlattenCubic(line, line.back(), pts[i], pts[i + 1], pts[i + 2]);
    Polyline(line.data(), static_cast<int>(line.size()));
    m_nCurX = line.back().x;
    // Ends at the last curve point, so a following LineTo or PolyBezierTo joins on; with no full
    // piece the position stays where it was.
    m_nCurY = line.back().y;
}

// ---- text ------------------------------------------------------------------

bool DeviceContext::HasFont() {
    FontLock fonts;
    return fonts.Face(m_Font) != nullptr;
}

TextExtent DeviceContext::GetTextExtent(const std::string& text) {
    TextExtent ext;
    FontLock fonts;
    FT_Face face = fonts.Face(m_Font);
    if (!face) return ext;
    const FontLibrary& ft = *FontFunctions();
    // FreeType metrics are in 1/64 pixel, hence the shifts by 6.
    ext.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    ext.height = static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
    long advance = 0;
    for (char32_t cp : DecodeUtf8(text)) {
        // A character that fails to load adds no width; TextOut skips it in the same way, so the
        // measured width matches what is drawn.
        if (ft.FT_Load_Char(face, cp, FT_LOAD_DEFAULT) != 0) continue;
        advance += face->glyph->advance.x;
    }
    // Adding 32, half a pixel, rounds to nearest: an advance of 1000 gives 1032 >> 6 = 16 pixels.
    ext.width = static_cast<int>((advance + 32) >> 6);
    return ext;
}

void DeviceContext::TextOut(int x, int y, const std::string& text) {
    if (!m_pCanvas) return;
    if (m_BkMode == BkMode::Opaque) {
        // Measured before the FontLock below is taken, since GetTextExtent takes its own.
        // FillSolidRect adds the origin, so x and y go in without it.
        TextExtent ext = GetTextExtent(text);
        FillSolidRect(x, y, ext.width, ext.height, m_BkColor);
    }
    FontLock fonts;
    FT_Face face = fonts.Face(m_Font);
    if (!face) return;
    const FontLibrary& ft = *FontFunctions();
    // The ascender moves from the top of the text, which y names, down to the baseline that glyphs
    // are placed from.
    const int baseline = y + m_nOrgY + static_cast<int>(face->size->metrics.ascender >> 6);
    // The pen position stays in 1/64 pixel and is rounded per glyph only for placement, so
    // rounding errors do not add up along the text.
    long penX = static_cast<long>(x + m_nOrgX) << 6;
    for (char32_t cp : DecodeUtf8(text)) {
        if (ft.FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        const int gx = static_cast<int>((penX + 32) >> 6) + g->bitmap_left;
        const int gy = baseline - g->bitmap_top;
        // A glyph without a grey bitmap, such as a space, draws nothing but still advances the
        // pen.
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.buffer) {
            for (unsigned row = 0; row < bm.rows; ++row) {
                // Rows are pitch bytes apart, which can differ from the bitmap's width.
                const unsigned char* src = bm.buffer + static_cast<long>(row) * bm.pitch;
                for (unsigned col = 0; col < bm.width; ++col) {
                    const int cov = src[col];
                    if (cov == 0) continue;
                    // BlendPixel is given the inverse of the coverage: a fully covered pixel
                    // passes 0.
                    m_pCanvas->BlendPixel(gx + static_cast<int>(col), gy + static_cast<int>(row), 255 - cov,
                                          m_TextColor);
                }
            }
        }
        penX += g->advance.x;
    }
}

// ---- bitmaps ---------------------------------------------------------------

void DeviceContext::BitBlt(int x, int y, int w, int h, const RasterCanvas& src, int xSrc, int ySrc) {
    if (!m_pCanvas) return;
    x += m_nOrgX;
    y += m_nOrgY;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // Parts of the requested area outside the source are skipped, leaving the target
            // pixels there as they were. The viewport origin applies to the target only.
            if (!src.Inside(xSrc + col, ySrc + row)) continue;
            m_pCanvas->PutPixel(x + col, y + row, src.GetRaw(xSrc + col, ySrc + row));
        }
}

void DeviceContext::StretchBlt(int x, int y, int w, int h, const PixelBlock& src) {
    if (!m_pCanvas || !m_pCanvas->Pixels() || !src.pixels || w <= 0 || h <= 0 || src.width <= 0 || src.height <= 0)
        return;
    x += m_nOrgX;
    y += m_nOrgY;
    const int canvasWidth = m_pCanvas->Width();
    // Only the columns that land on the canvas.
    const int c0 = std::max(0, -x), c1 = std::min(w, canvasWidth - x);
    if (c0 >= c1) return;
    const bool sameSize = w == src.width && h == src.height;
    for (int row = 0; row < h; ++row) {
        // Testing column 0 is enough to check the row, since the columns are already clipped.
        if (!m_pCanvas->Inside(0, y + row)) continue;
        // Picks the nearest source row at or before the scaled position, without blending; 3 rows
        // stretched to 6 are read as 0, 0, 1, 1, 2, 2. The wide type keeps the product from
        // overflowing.
        const long long sy = static_cast<long long>(row) * src.height / h;
        const std::uint32_t* from = src.pixels + static_cast<size_t>(sy) * static_cast<size_t>(src.width);
        std::uint32_t* to = m_pCanvas->Pixels() + static_cast<size_t>(y + row) * static_cast<size_t>(canvasWidth) +
                            static_cast<size_t>(x + c0);
        if (sameSize) {
            std::transform(from + c0, from + c1, to, [](std::uint32_t p) { return p & 0xFFFFFFu; });
            continue;
        }
        // The target pointer already stands at column c0, while the source index is computed from
        // the unclipped column so that clipping does not shift the picture.
        for (int col = c0; col < c1; ++col)
            to[col - c0] = from[static_cast<size_t>(static_cast<long long>(col) * src.width / w)] & 0xFFFFFFu;
    }
}

void DeviceContext::DrawBitmap(int x, int y, const Bitmap32& bitmap) {
    // A bitmap holding fewer pixels than its dimensions call for is not drawn at all, which keeps
    // the loops from reading past its end.
    if (!m_pCanvas || bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * std::max(bitmap.height, 0)) return;
    x += m_nOrgX;
    y += m_nOrgY;
    for (int row = 0; row < bitmap.height; ++row)
        for (int col = 0; col < bitmap.width; ++col)
            m_pCanvas->PutPixel(x + col, y + row, bitmap.pixels[static_cast<size_t>(row) * bitmap.width + col]);
}

}  // namespace glim
