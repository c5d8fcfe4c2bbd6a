// Playing the records of a WMF file into the plain item form.

#include "formats/wmf/wmf_reader.h"

#include "formats/emf/emf_records.h"
#include "formats/emf/metafile_shapes.h"

#include <cmath>
#include <cstdlib>

namespace glim::formats::wmf {

namespace {

using emf::GdiObjectEntry;
using emf::PointD;

// Goes with lines and open polylines, which are made with filled set to false.
constexpr ColorRef kOpenShapeFill = 0xFFFFFF;

// The reader assumes a screen of 640 pixels across 297 millimetres.
const float kPixelsPerMillimetre = 640.0f / 297.0f;
// About 54.7 pixels to the inch; UpdateScale divides this by the logical units per inch and
// inverts it, so 1440 units per inch give 26.3 units per pixel.
const float kPixelsPerInch = 640.0f / (297.0f / 25.4f);
// The placeable header's inch, across and down (640 pixels over 297 mm, 480 over 210 mm).
const float kPlaceableInchX = 640.0f / (297.0f / 25.4f);
// About 58.1 against 54.7 across, so a placeable header alone gives the two axes different scales,
// until UpdateScale accepts a scale and sets both alike.
const float kPlaceableInchY = 480.0f / (210.0f / 25.4f);

// What the mapping records change while playing. PlayPass resets the origins, extents, mapping
// mode and current position, but leaves the scales, width and height as they stand, which is how
// the first pass hands its result to the second.
struct PlayState {
    bool firstPass = true;
    float scaleX = 1.0f, scaleY = 1.0f;  // logical units per stage pixel
    float width = 0.0f, height = 0.0f;
    int viewportOrgX = 0, viewportOrgY = 0;
    int viewportExtX = 0, viewportExtY = 0;
    int windowExtX = 0, windowExtY = 0;
    int mappingMode = 6;
    double windowOrgX = 0, windowOrgY = 0;
    double x = 0, y = 0;  // current position
};

// Parameters a record needs before it can be read at all.
size_t ParametersNeeded(uint16_t function) {
    switch (function) {
        case META_SELECTOBJECT:
        case META_DELETEOBJECT:
        case META_POLYGON:
        case META_POLYLINE:
        case META_POLYPOLYGON:
            return 1;
        case META_LINETO:
        case META_MOVETO:
            return 2;
        case META_CREATEBRUSHINDIRECT:
            return 3;
        case META_ELLIPSE:
        case META_RECTANGLE:
            return 4;
        case META_CREATEPENINDIRECT:
            return 5;
        default:
            return 0;
    }
}

// Plays the records twice over the same state: the first pass runs the mapping records alone, to
// settle scale and size, and the second runs them again while drawing. Shapes are appended to the
// result in record order with their points already in stage pixels. The object table and the
// selected brush and pen are not reset between passes, because the first pass never touches them.
class WmfPlayer {
public:
    WmfPlayer(const WmfFile& file, const WmfPlayOptions& options, WmfPlayResult& out)
        : m_file(file), m_level(emf::ReductionLevel::Of(options.level)), m_out(out) {}

    void Play();

private:
    void SetPlaceableSize();
    void UpdateScale();
    void PlayPass(bool first);
    bool MappingRecord(const WmfRecord& r);
    void DrawingRecord(const WmfRecord& r);
    void DrawLineTo(const WmfRecord& r);
    void DrawPolyline(const WmfRecord& r);
    void DrawPolyPolygon(const WmfRecord& r);
    void DrawRectangle(const WmfRecord& r);
    void DrawEllipse(const WmfRecord& r);

    // From logical units to stage pixels: with a window origin of 100, a scale of 2 and a viewport
    // origin of 10, 300 becomes (300 - 100) / 2 + 10 = 110. The scale must not be 0, which
    // UpdateScale sees to by keeping the last usable one.
    double MapX(double v) const { return (v - m_s.windowOrgX) / m_s.scaleX + m_s.viewportOrgX; }
    double MapY(double v) const { return (v - m_s.windowOrgY) / m_s.scaleY + m_s.viewportOrgY; }
    ColorRef FillColor();
    void Pen(ColorRef& color, int& width);
    VectorShape& NewShape(bool closed, ColorRef fill, int borderWidth, ColorRef borderColor, bool filled);
    void CreateObject(int kind, const WmfRecord& r);
    bool Points(const WmfRecord& r, size_t first, size_t count, std::vector<PointD>& out) const;

    const WmfFile& m_file;
    emf::ReductionLevel m_level;
    WmfPlayResult& m_out;
    PlayState m_s;
    emf::GdiObjectTable m_table;
    // Slots in m_table, not copies of the objects: what a slot holds is looked up again for each
    // shape.
    int m_brush = -1;
    int m_pen = -1;
    // Set by a drawing record that passes its checks, even when it yields no shape, such as a
    // polygon of two points.
    bool m_drawn = false;
    int m_damaged = 0;
};

// Must run before the first pass, since UpdateScale derives the scale from this width. A box 2880
// units wide at 1440 units per inch is 2 inches, so about 109.5 pixels.
void WmfPlayer::SetPlaceableSize() {
    const PlaceableHeader& p = m_file.placeableHeader;
    const float inch = p.unitsPerInch;
    if (inch == 0) return;  // no size to go by: the mapping records decide
    m_s.scaleX = inch / kPlaceableInchX;
    m_s.width = std::abs(static_cast<float>(p.right) - p.left) / inch * kPlaceableInchX;
    m_s.scaleY = inch / kPlaceableInchY;
    m_s.height = std::abs(static_cast<float>(p.bottom) - p.top) / inch * kPlaceableInchY;
}

// Called after each change of mapping mode or extents and at the end of a pass. One scale, taken
// from the horizontal extents, serves both axes.
void WmfPlayer::UpdateScale() {
    float scale = m_s.scaleX;
    if (m_file.placeable && m_s.width != 0) {
        // The width is read here and rewritten at the end of the function, so the result depends
        // on earlier calls. A window extent of 2880 over 109.5 pixels gives 26.3 units per pixel;
        // an extent still at 0 gives 0, which is turned down below.
        scale = m_s.windowExtX / m_s.width;
    } else {
        // Small windows are taken as hundredths of an inch (1.83 units per pixel), others as
        // 1440ths (26.3). One extent below 400 is enough for the first, so extents not yet set, or
        // negative, fall there too.
        const float twips = m_s.windowExtX < 400 || m_s.windowExtY < 400 ? 1.0f / (kPixelsPerInch / 100.0f)
                                                                         : 1.0f / (kPixelsPerInch / 1440.0f);
        switch (m_s.mappingMode) {
            case 1:
                scale = 1.0f;
                break;
            case 2:
                scale = 1.0f / (kPixelsPerMillimetre / 10.0f);
                break;
            case 3:
                scale = 1.0f / (kPixelsPerMillimetre / 100.0f);
                break;
            case 4:
                scale = 1.0f / (kPixelsPerInch / 100.0f);
                break;
            case 5:
                scale = 1.0f / (kPixelsPerInch / 1000.0f);
                break;
            case 6:
                scale = twips;
                break;
            case 7:
            case 8:
                // The window's logical units over the viewport's pixels.
                if (m_s.viewportExtX == 0 || m_s.windowExtX == 0)
                    scale = twips;
                else
                    scale = static_cast<float>(m_s.windowExtX) / static_cast<float>(m_s.viewportExtX);
                break;
            default:
                break;
        }
    }
    // A scale of 0 (or none at all) would map every point to infinity: the last one stands.
    if (scale != 0 && std::isfinite(scale)) {
        m_s.scaleX = scale;
        m_s.scaleY = scale;
    }
    // Size in whole pixels, without sign because extents may be negative. An extent of 0 means
    // none was given, and 800 x 600 stands in.
    m_s.width = m_s.windowExtX == 0 ? 800.0f : std::abs(std::trunc(m_s.windowExtX / m_s.scaleX));
    m_s.height = m_s.windowExtY == 0 ? 600.0f : std::abs(std::trunc(m_s.windowExtY / m_s.scaleY));
}

// The kind is checked at each use because a selected slot may since have been deleted or reused
// for another object. Without a brush there the fill is 0, black; Pen likewise gives a black pen
// of width 0.
ColorRef WmfPlayer::FillColor() {
    const GdiObjectEntry* e = m_table.At(m_brush);
    return e && e->kind == emf::kObjectBrush ? e->Color() : 0;
}

void WmfPlayer::Pen(ColorRef& color, int& width) {
    const GdiObjectEntry* e = m_table.At(m_pen);
    const bool pen = e && e->kind == emf::kObjectPen;
    color = pen ? e->Color() : 0;
    width = pen ? e->width : 0;
}

// The reference points into the item vector, so it holds only until the next shape is added:
// finish one shape before making another.
VectorShape& WmfPlayer::NewShape(bool closed, ColorRef fill, int borderWidth, ColorRef borderColor, bool filled) {
    m_out.items.emplace_back(emf::MetafileShape(closed, fill, borderWidth, borderColor, filled));
    return std::get<VectorShape>(m_out.items.back());
}

// Palettes, fonts and regions take a slot too, although nothing is drawn with them: later records
// name objects by slot number, and leaving one out would shift those that follow.
void WmfPlayer::CreateObject(int kind, const WmfRecord& r) {
    const int slot = m_table.FindFree();
    GdiObjectEntry* e = m_table.At(slot);
    if (!e) return;  // no free slot: the object is left out
    e->kind = kind;
    auto colorAt = [&](size_t i) {
        // A colour spans two words: red in the low byte of the first, green in its high byte, blue
        // in the low byte of the second. A first word of 0x3C14 gives red 20 and green 60.
        const uint16_t rg = static_cast<uint16_t>(r.params[i]), b = static_cast<uint16_t>(r.params[i + 1]);
        return MakeRgb(rg & 0xFF, rg >> 8, b & 0xFF);
    };
    if (r.function == META_CREATEPENINDIRECT) {
        e->SetColor(colorAt(3));
        e->width = r.params[1];
    } else if (r.function == META_CREATEBRUSHINDIRECT) {
        e->SetColor(colorAt(1));
    }
}

// `count` (x, y) pairs from parameter `first`, mapped; false when the record holds fewer.
bool WmfPlayer::Points(const WmfRecord& r, size_t first, size_t count, std::vector<PointD>& out) const {
    // Dividing what is left, rather than multiplying the count, keeps a huge count from
    // overflowing, and the first test keeps the subtraction from wrapping. With 7 parameters and
    // first = 1, 3 points fit and 4 do not.
    if (first > r.params.size() || count > (r.params.size() - first) / 2) return false;
    out.clear();
    for (size_t i = 0; i < count; ++i)
        out.push_back({MapX(r.params[first + 2 * i]), MapY(r.params[first + 2 * i + 1])});
    return true;
}

// True means the record was a mapping record, even one too short to use, which is passed over
// without counting as damaged. False leaves it to DrawingRecord. Parameters hold y before x.
bool WmfPlayer::MappingRecord(const WmfRecord& r) {
    const auto& p = r.params;
    switch (r.function) {
        case META_SETMAPMODE:
            if (p.empty()) return true;
            m_s.mappingMode = p[0];
            UpdateScale();
            return true;
        case META_SETWINDOWORG:
        case META_SETWINDOWEXT:
        case META_SETVIEWPORTORG:
        case META_SETVIEWPORTEXT:
            if (p.size() < 2) return true;
            // The origins enter only MapX and MapY, so they need no UpdateScale; the extents do.
            if (r.function == META_SETWINDOWORG) {
                m_s.windowOrgX = p[1];
                m_s.windowOrgY = p[0];
            } else if (r.function == META_SETWINDOWEXT) {
                m_s.windowExtX = p[1];
                m_s.windowExtY = p[0];
                UpdateScale();
            } else if (r.function == META_SETVIEWPORTORG) {
                m_s.viewportOrgX = p[1];
                m_s.viewportOrgY = p[0];
            } else {
                m_s.viewportExtX = p[1];
                m_s.viewportExtY = p[0];
                UpdateScale();
            }
            return true;
        default:
            return false;
    }
}

void WmfPlayer::DrawingRecord(const WmfRecord& r) {
    const auto& p = r.params;
    if (p.size() < ParametersNeeded(r.function)) {
        // Drawing records run in the second pass only, so each damaged one is counted once.
        ++m_damaged;
        return;
    }
    switch (r.function) {
        case META_CREATEPALETTE:
            CreateObject(emf::kObjectPalette, r);
            break;
        case META_DIBCREATEPATTERNBRUSH:
        case META_CREATEBRUSHINDIRECT:
            CreateObject(emf::kObjectBrush, r);
            break;
        case META_CREATEPENINDIRECT:
            CreateObject(emf::kObjectPen, r);
            break;
        case META_CREATEFONTINDIRECT:
            CreateObject(emf::kObjectFont, r);
            break;
        case META_CREATEREGION:
            CreateObject(emf::kObjectRegion, r);
            break;
        case META_SELECTOBJECT: {
            // Only pens and brushes can be selected; any other slot leaves the present selection
            // alone.
            const GdiObjectEntry* e = m_table.At(p[0]);
            if (e && e->kind == emf::kObjectPen)
                m_pen = p[0];
            else if (e && e->kind == emf::kObjectBrush)
                m_brush = p[0];
            break;
        }
        case META_DELETEOBJECT:
            // The slot becomes free for the next object, while m_pen and m_brush may still name
            // it; FillColor and Pen see the changed kind.
            if (GdiObjectEntry* e = m_table.At(p[0])) e->kind = emf::kObjectFree;
            break;
        case META_MOVETO:
            // Kept in stage pixels, so a mapping record between this and the next line does not
            // move the starting point.
            m_s.x = MapX(p[1]);
            m_s.y = MapY(p[0]);
            break;
        case META_LINETO:
            DrawLineTo(r);
            break;
        case META_POLYLINE:
        case META_POLYGON:
            DrawPolyline(r);
            break;
        case META_POLYPOLYGON:
            DrawPolyPolygon(r);
            break;
        case META_RECTANGLE:
            DrawRectangle(r);
            break;
        case META_ELLIPSE:
            DrawEllipse(r);
            break;
        default:
            break;  // META_SETPOLYFILLMODE, the flood fills and the rest
    }
}

// Each line is a shape of its own with two points, and its end becomes the current position, so a
// run of these records gives touching but separate shapes.
void WmfPlayer::DrawLineTo(const WmfRecord& r) {
    const auto& p = r.params;
    m_drawn = true;
    ColorRef pen;
    int width;
    Pen(pen, width);
    VectorShape& s = NewShape(false, kOpenShapeFill, width, pen, false);
    s.AddLine(m_s.x, m_s.y);
    m_s.x = MapX(p[1]);
    m_s.y = MapY(p[0]);
    s.AddLine(m_s.x, m_s.y);
}

void WmfPlayer::DrawPolyline(const WmfRecord& r) {
    const auto& p = r.params;
    std::vector<PointD> pts;
    const bool polygon = r.function == META_POLYGON;
    // The negative test must come before the cast, which would turn -1 into a huge count.
    if (p[0] < 0 || !Points(r, 1, static_cast<size_t>(p[0]), pts)) {
        ++m_damaged;  // more points than the record holds
        return;
    }
    m_drawn = true;
    if (pts.size() < (polygon ? 3u : 2u)) return;
    ColorRef pen;
    int width;
    Pen(pen, width);
    if (polygon) {
        AddSmoothedPolygon(NewShape(true, FillColor(), width, pen, true), pts, m_level, false);
    } else {
        VectorShape& s = NewShape(false, kOpenShapeFill, width, pen, false);
        for (const PointD& pt : pts) s.AddLine(pt.x, pt.y);
    }
}

void WmfPlayer::DrawPolyPolygon(const WmfRecord& r) {
    const auto& p = r.params;
    std::vector<PointD> pts;
    // A negative count becomes p.size(), which the next test always refuses. The record has at
    // least one parameter here, so p.size() - 1 cannot wrap.
    const size_t polygons = p[0] < 0 ? p.size() : static_cast<size_t>(p[0]);
    if (polygons > p.size() - 1) {
        ++m_damaged;
        return;
    }
    size_t total = 0;
    for (size_t i = 0; i < polygons; ++i) total += static_cast<uint16_t>(p[1 + i]);
    std::vector<PointD> all;
    // All points are read before any shape is made, so a damaged record adds nothing. For
    // parameters 2, 4, 3 the points start at index 1 + 2 = 3, and 4 + 3 = 7 pairs must follow.
    if (!Points(r, 1 + polygons, total, all)) {
        ++m_damaged;  // the counts promise more points than the record holds
        return;
    }
    m_drawn = true;
    ColorRef pen;
    int width;
    Pen(pen, width);
    size_t used = 0;
    for (size_t i = 0; i < polygons; ++i) {
        const size_t count = static_cast<uint16_t>(p[1 + i]);
        pts.assign(all.begin() + static_cast<std::ptrdiff_t>(used),
                   all.begin() + static_cast<std::ptrdiff_t>(used + count));
        // Moves on even past a polygon too small to draw, or the next one would start at the wrong
        // point.
        used += count;
        if (count >= 3) AddSmoothedPolygon(NewShape(true, FillColor(), width, pen, true), pts, m_level, true);
    }
}

void WmfPlayer::DrawRectangle(const WmfRecord& r) {
    const auto& p = r.params;
    m_drawn = true;
    // The parameters run bottom, right, top, left. The selected pen is not used: the border width
    // is 0.
    const double left = MapX(p[3]), top = MapY(p[2]), right = MapX(p[1]), bottom = MapY(p[0]);
    VectorShape& s = NewShape(false, FillColor(), 0, 0, true);
    s.AddLine(left, top);
    s.AddLine(right, top);
    s.AddLine(right, bottom);
    s.AddLine(left, bottom);
}

// Makes a circle as wide as the box in logical units, maps it to the stage, then squashes it to
// the box's height. A 100 x 50 box at the origin gives radius 50 about (50, 25), reaching from y =
// -25 to 75; the factor 0.5 brings that to 0 to 50, at scale 1 with no offsets.
void WmfPlayer::DrawEllipse(const WmfRecord& r) {
    const auto& p = r.params;
    m_drawn = true;
    const int left = p[3], top = p[2], right = p[1], bottom = p[0];
    // A box without width has no circle to squash into it.
    if (right == left) return;
    const int r0 = TruncToInt((right - left) / 2.0 + 0.5);
    const int cx = TruncToInt((right + left) / 2.0 + 0.5), cy = TruncToInt((bottom + top) / 2.0 + 0.5);
    VectorShape& s = NewShape(true, FillColor(), 0, 0, true);
    s.vertices = CircleVertices(cx, cy, r0);
    for (VectorVertex& v : s.vertices) {
        v.x = static_cast<float>(MapX(v.x));
        v.y = static_cast<float>(MapY(v.y));
        v.cx = static_cast<float>(MapX(v.cx));
        v.cy = static_cast<float>(MapY(v.cy));
    }
    ScaleVertically(s, static_cast<float>(bottom - top) / static_cast<float>(right - left),
                    std::trunc(static_cast<float>(MapY(cy))));
}

void WmfPlayer::PlayPass(bool first) {
    m_s.firstPass = first;
    m_s.windowOrgX = m_s.windowOrgY = 0;
    m_s.x = m_s.y = 0;
    m_s.viewportOrgX = m_s.viewportOrgY = 0;
    m_s.viewportExtX = m_s.viewportExtY = 0;
    m_s.windowExtX = m_s.windowExtY = 0;
    m_s.mappingMode = 6;
    for (const WmfRecord& r : m_file.records) {
        // Mapping records take effect in both passes, so in the second each shape is mapped by the
        // state at its own place in the file.
        if (!MappingRecord(r) && !first) DrawingRecord(r);
    }
    // Gives a file without mapping records its scale and size as well, and in the first pass does
    // so before anything is drawn.
    UpdateScale();
}

void WmfPlayer::Play() {
    if (m_file.placeable) SetPlaceableSize();
    PlayPass(true);
    PlayPass(false);
    // Damage found by the reader and by the player gives a single message between them.
    if (m_file.damagedRecords + m_damaged > 0) m_out.messages.push_back(emf::kDamagedRecordsMessage);
    m_out.scaleX = m_s.scaleX;
    m_out.scaleY = m_s.scaleY;
    m_out.width = m_s.width;
    m_out.height = m_s.height;
    m_out.mappingMode = m_s.mappingMode;
    // The scale, size and mapping mode are filled in above even when nothing was drawn and the
    // result is -1.
    if (!m_drawn) {
        m_out.messages.push_back(kNothingDrawnMessage);
        m_out.result = -1;
        return;
    }
    KeepCoordinatesInRange(m_out.items);
    m_out.result = 0;
}

}  // namespace

WmfPlayResult PlayWmf(const WmfFile& file, const WmfPlayOptions& options) {
    WmfPlayResult result;
    // A fresh player for each call, since nothing in it clears the object table, the selections or
    // the counts; it writes straight into the result through a reference.
    WmfPlayer(file, options, result).Play();
    return result;
}

}  // namespace glim::formats::wmf
