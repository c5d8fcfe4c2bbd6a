// Outlines of characters from FreeType, laid out as TrueType polygons, and
// their appending to a vertex shape as line and curve vertices.

#include "kinds/text/glyph_outline.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <tuple>

#include "kinds/vertex/vertex_shape.h"
#include "render/text/font_cache.h"
#include "render/text/font_library.h"

namespace glim {

namespace {

// ---- the native layout ----

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutI32(std::vector<std::uint8_t>& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF));
}

void SetI32(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}

std::int32_t GetI32(const std::uint8_t* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

std::uint16_t GetU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct FixedPoint {
    std::int32_t x = 0, y = 0;
    bool operator==(const FixedPoint&) const = default;
};

FixedPoint Midpoint(FixedPoint a, FixedPoint b) {
    // On the raw fixed values, an arithmetic shift.
    const auto half = [](std::int64_t s) { return static_cast<std::int32_t>(s >> 1); };
    return {half(static_cast<std::int64_t>(a.x) + b.x), half(static_cast<std::int64_t>(a.y) + b.y)};
}

// 26.6 to 16.16.
std::int32_t FromF26Dot6(FT_Pos v) { return static_cast<std::int32_t>(v * 1024); }

struct TaggedPoint {
    FixedPoint p;
    char tag;  // FT_CURVE_TAG_ON, _CONIC or _CUBIC
};

struct Vec {
    double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
Vec ToVec(FixedPoint p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }
FixedPoint ToFixed(Vec v) {
    return {static_cast<std::int32_t>(std::lround(v.x)), static_cast<std::int32_t>(std::lround(v.y))};
}

// The quadratics standing for the cubic p0, c1, c2, p3, appended to `out` as control points and
// the points on the curve between them; p3 itself is left to the caller. A cubic and the
// quadratic whose control point is (3 (c1 + c2) - (p0 + p3)) / 4 differ by d t (t - 1/2) (t - 1)
// with d = p3 - 3 c2 + 3 c1 - p0, at most |d| sqrt(3) / 36; a piece of a tenth of the parameter
// range has a thousandth of that d, so the pieces are as many as bring it under the tolerance.
void AppendCubicAsQuadratics(FixedPoint p0, FixedPoint c1, FixedPoint c2, FixedPoint p3,
                             std::vector<TaggedPoint>& out) {
    const Vec a = ToVec(p0), b = ToVec(c1), c = ToVec(c2), e = ToVec(p3);
    const Vec d = e - 3.0 * c + 3.0 * b - a;
    const double worst = std::hypot(d.x, d.y) * std::sqrt(3.0) / 36.0;
    const double tolerance = kCubicTolerance * 65536.0;
    const int pieces = std::clamp(static_cast<int>(std::ceil(std::cbrt(worst / tolerance))), 1, 256);
    const auto at = [&](double t) {
        const double u = 1 - t;
        return (u * u * u) * a + (3 * u * u * t) * b + (3 * u * t * t) * c + (t * t * t) * e;
    };
    const auto slope = [&](double t) {
        const double u = 1 - t;
        return (3 * u * u) * (b - a) + (6 * u * t) * (c - b) + (3 * t * t) * (e - c);
    };
    for (int k = 0; k < pieces; ++k) {
        const double t0 = static_cast<double>(k) / pieces, t1 = static_cast<double>(k + 1) / pieces;
        const double h = (t1 - t0) / 3;
        const Vec q0 = at(t0), q3 = at(t1);
        const Vec q1 = q0 + h * slope(t0), q2 = q3 - h * slope(t1);
        const Vec control = 0.25 * (3.0 * (q1 + q2) - (q0 + q3));
        out.push_back({ToFixed(control), FT_CURVE_TAG_CONIC});
        if (k + 1 < pieces) out.push_back({ToFixed(q3), FT_CURVE_TAG_ON});
    }
}

// A contour that holds cubic curves, turned into quadratics: it starts on the curve, and each
// pair of cubic control points becomes quadratic control points with the points on the curve
// between them. A lone cubic control point (no pair) is taken as a quadratic one.
std::vector<TaggedPoint> QuadraticContour(std::vector<TaggedPoint> pts) {
    const auto on = std::find_if(pts.begin(), pts.end(), [](const TaggedPoint& t) { return t.tag == FT_CURVE_TAG_ON; });
    if (on == pts.end()) return pts;
    std::rotate(pts.begin(), on, pts.end());
    const std::size_t n = pts.size();
    std::vector<TaggedPoint> out;
    out.reserve(n * 2);
    out.push_back(pts[0]);
    FixedPoint current = pts[0].p;
    for (std::size_t i = 1; i < n;) {
        const TaggedPoint& t = pts[i];
        if (t.tag == FT_CURVE_TAG_CUBIC && i + 1 < n && pts[i + 1].tag == FT_CURVE_TAG_CUBIC) {
            // The curve ends at the next point, or back at the start.
            const FixedPoint end = i + 2 < n ? pts[i + 2].p : pts[0].p;
            AppendCubicAsQuadratics(current, t.p, pts[i + 1].p, end, out);
            current = end;
            i += 2;
            continue;
        }
        out.push_back({t.p, t.tag == FT_CURVE_TAG_CUBIC ? static_cast<char>(FT_CURVE_TAG_CONIC) : t.tag});
        if (t.tag == FT_CURVE_TAG_ON) current = t.p;
        ++i;
    }
    return out;
}

// One contour of a FreeType outline as a polygon of the native layout.
void AppendContour(const FT_Outline& o, int first, int last, std::vector<std::uint8_t>& out) {
    std::vector<TaggedPoint> tagged;
    tagged.reserve(static_cast<std::size_t>(last - first + 1));
    bool cubic = false;
    for (int i = first; i <= last; ++i) {
        const char tag = static_cast<char>(FT_CURVE_TAG(o.tags[i]));
        cubic = cubic || tag == FT_CURVE_TAG_CUBIC;
        tagged.push_back({{FromF26Dot6(o.points[i].x), FromF26Dot6(o.points[i].y)}, tag});
    }
    if (cubic) tagged = QuadraticContour(std::move(tagged));
    struct P {
        FixedPoint p;
        bool on;
    };
    std::vector<P> pts;
    pts.reserve(tagged.size() + 1);
    for (const TaggedPoint& t : tagged) pts.push_back({t.p, t.tag == FT_CURVE_TAG_ON});
    if (pts.empty()) return;
    // Start on a point on the curve; between two control points lies one.
    FixedPoint start;
    std::size_t from = 0;
    if (pts[0].on) {
        start = pts[0].p;
        from = 1;
    } else if (pts.back().on) {
        start = pts.back().p;
        pts.pop_back();
    } else {
        start = Midpoint(pts.back().p, pts[0].p);
    }
    std::vector<P> walk(pts.begin() + static_cast<std::ptrdiff_t>(from), pts.end());
    walk.push_back({start, true});  // back to the start, which closes the contour

    const std::size_t header = out.size();
    PutI32(out, 0);   // byte count, set below
    PutI32(out, 24);  // polygon type
    PutI32(out, start.x);
    PutI32(out, start.y);
    std::size_t i = 0;
    while (i < walk.size()) {
        const bool on = walk[i].on;
        std::size_t j = i;
        if (on) {
            while (j < walk.size() && walk[j].on) ++j;
        } else {
            while (j < walk.size() && !walk[j].on) ++j;
            if (j < walk.size()) ++j;  // the end point on the curve
        }
        PutU16(out, on ? 1 : 2);
        PutU16(out, static_cast<std::uint16_t>(j - i));
        for (std::size_t k = i; k < j; ++k) {
            PutI32(out, walk[k].p.x);
            PutI32(out, walk[k].p.y);
        }
        i = j;
    }
    SetI32(out, header, static_cast<std::int32_t>(out.size() - header));
}

struct Fetched {
    bool ok = false;
    GlyphMetrics metrics;
    std::vector<std::uint8_t> outline;
    int lineHeight = 0;
};

using FetchKey = std::tuple<std::string, int, int, bool, std::uint32_t>;

// Sizes the face for the font; call with the font lock held.
FT_Face SizedFace(FontLock& fonts, const GlyphFont& font) {
    FontRequest req;
    req.face = std::string(font.face);
    req.pixelHeight = font.height < 0 ? -font.height : (font.height == 0 ? 1 : font.height);
    req.bold = font.weight >= 600;
    req.italic = font.italic;
    FT_Face face = fonts.Face(req);
    if (!face) return nullptr;
    if (font.height > 0) {
        FT_Size_RequestRec size{};
        size.type = FT_SIZE_REQUEST_TYPE_CELL;
        size.height = static_cast<FT_Long>(font.height) * 64;
        if (FontFunctions()->FT_Request_Size(face, &size) != 0) return nullptr;
    }
    return face;
}

int LineHeightOf(FT_Face face) { return static_cast<int>((face->size->metrics.height + 32) >> 6); }

// Guarded by the font lock.
std::map<FetchKey, Fetched>& OutlineCache() {
    static std::map<FetchKey, Fetched> cache;
    return cache;
}

// One fetch per face, size and character for the process, under the font lock.
const Fetched& FetchCached(const GlyphFont& font, std::uint32_t code) {
    FontLock fonts;
    auto& cache = OutlineCache();
    const FetchKey key{std::string(font.face), font.height, font.weight >= 600 ? 700 : 400, font.italic, code};
    auto [it, made] = cache.try_emplace(key);
    Fetched& f = it->second;
    if (!made) return f;
    FT_Face face = SizedFace(fonts, font);
    if (!face) return f;
    f.lineHeight = LineHeightOf(face);
    const FontLibrary& ft = *FontFunctions();
    const FT_UInt index = ft.FT_Get_Char_Index(face, code);
    if (ft.FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return f;
    FT_GlyphSlot slot = face->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return f;
    const auto px = [](FT_Pos v) { return static_cast<int>((v + 32) >> 6); };
    f.metrics.blackBoxX = px(slot->metrics.width);
    f.metrics.blackBoxY = px(slot->metrics.height);
    f.metrics.originX = px(slot->metrics.horiBearingX);
    f.metrics.originY = px(slot->metrics.horiBearingY);
    f.metrics.cellIncX = px(slot->metrics.horiAdvance);
    f.metrics.cellIncY = 0;
    const FT_Outline& o = slot->outline;
    int first = 0;
    for (int c = 0; c < o.n_contours; ++c) {
        const int last = o.contours[c];
        if (last < first || last >= o.n_points) break;
        AppendContour(o, first, last, f.outline);
        first = last + 1;
    }
    f.ok = true;
    return f;
}

}  // namespace

void ForgetGlyphOutlines() {
    FontLock fonts;
    OutlineCache().clear();
}

bool GlyphOutline::LoadGlyph(std::uint32_t code, const GlyphFont& font, int* lineHeight) {
    if (m_bLoaded) ReleaseOutline();
    m_nCode = code;
    if (font.face.empty()) return false;
    const Fetched& f = FetchCached(font, code);
    if (lineHeight) *lineHeight = f.lineHeight;
    if (!f.ok) return false;
    m_Metrics = f.metrics;
    m_Outline = f.outline;
    m_bLoaded = true;
    return true;
}

void GlyphOutline::LoadNative(std::uint32_t code, std::vector<std::uint8_t> bytes, const GlyphMetrics& metrics) {
    ReleaseOutline();
    m_nCode = code;
    m_Outline = std::move(bytes);
    m_Metrics = metrics;
    m_bLoaded = true;
}

void GlyphOutline::ReleaseOutline() {
    m_Metrics = {};
    m_Outline.clear();
    m_Outline.shrink_to_fit();
    m_bLoaded = false;
}

int GlyphOutline::AppendToShape(ShapeWVByFrame& target) const {
    if (!m_bLoaded) return 0;
    const std::uint8_t* buf = m_Outline.data();
    const std::size_t size = m_Outline.size();
    const auto F = [](std::int32_t v) { return FixedToFloat(v); };
    int contours = 0;
    std::size_t poly = 0;
    while (poly + 16 <= size) {
        const std::int32_t bytes = GetI32(buf + poly);
        const FixedPoint start{GetI32(buf + poly + 8), GetI32(buf + poly + 12)};
        // A polygon shorter than its header, or running past the outline, ends the walk.
        if (bytes < 16 || static_cast<std::size_t>(bytes) > size - poly) break;
        target.AddLineVertexAt(F(start.x), -F(start.y), 1);
        ++contours;
        FixedPoint current = start;
        std::size_t rec = 16;
        while (rec + 12 <= static_cast<std::size_t>(bytes)) {
            const std::uint8_t* r = buf + poly + rec;
            const std::uint16_t type = GetU16(r);
            const std::size_t n = GetU16(r + 2);
            const std::size_t next = rec + 4 + 8 * n;
            if (next > static_cast<std::size_t>(bytes)) break;
            const auto pointAt = [&](std::size_t k) {
                return FixedPoint{GetI32(r + 4 + 8 * k), GetI32(r + 8 + 8 * k)};
            };
            if (type == 1) {
                for (std::size_t k = 0; k < n; ++k) {
                    current = pointAt(k);
                    target.AddLineVertexAt(F(current.x), -F(current.y), 0);
                }
            } else if (type == 2 && n >= 2) {
                for (std::size_t k = 0; k + 1 < n; ++k) {
                    const FixedPoint control = pointAt(k);
                    const FixedPoint end = (k + 2 == n) ? pointAt(k + 1) : Midpoint(pointAt(k), pointAt(k + 1));
                    target.AddSplineVertexAt(F(end.x), -F(end.y), F(control.x), -F(control.y), 0);
                    current = end;
                }
            }
            rec = next;
        }
        if (!(current == start)) target.AddLineVertexAt(F(start.x), -F(start.y), 0);
        poly += static_cast<std::size_t>(bytes);
    }
    if (contours == 1 && target.GetVertexCount() > 0) {
        CVertexByFrame* last = target.GetVertex(target.GetVertexCount() - 1);
        if (last && last->IsSpline()) {
            CVertexParent* vp = last->GetParent();
            const int restart = vp ? vp->m_bRestart : 0;
            if (vp) vp->m_bRestart = 0;
            const float x = last->GetX(), y = last->GetY();
            target.AddLineVertexAt(x, y, 0);
            if (CVertexParent* added = target.GetVertex(target.GetVertexCount() - 1)->GetParent())
                added->m_bRestart = restart;
        }
        target.DeleteLastVertex(nullptr);
    }
    return contours;
}

int FontLineHeight(const GlyphFont& font) {
    if (font.face.empty()) return 0;
    FontLock fonts;
    FT_Face face = SizedFace(fonts, font);
    return face ? LineHeightOf(face) : 0;
}

}  // namespace glim
