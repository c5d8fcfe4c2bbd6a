/*
 * Replays the parsed records of a metafile in file order and builds vector shapes from them.
 * OnRecord sends each record to a handler, which reads the selected pen and brush and adds to one
 * shared list of shapes. The handlers also share the current position, the shape built last, and a
 * mark on each shape saying whether path records may still restyle it. After the last record,
 * Finish drops shapes that cannot be seen, places pictures, fits and flips the drawing, and only
 * then hands out the items.
 */
#include "formats/emf/emf_playback.h"

#include "formats/emf/metafile_shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace glim::formats::emf {

namespace {

// Polylines carry this colour but are built unfilled, so it shows only if something else turns
// their fill on; picture shapes are built filled with it.
constexpr ColorRef kOpenShapeFill = 0xFFFFFF;
constexpr ColorRef kRectangleBorder = 0;

// Selections of a stock object. Stock objects keep entries of their own, so that selecting a stock
// pen never changes the stock brush that is selected, nor the reverse.
constexpr int kStockBrush = -2;
// The value -1 is already taken: m_brush and m_pen hold it until something is selected.
constexpr int kStockPen = -3;

// Coordinates keep their numbers here. The mapping mode plays no part until Finish, which uses it
// only to decide on a vertical flip.
double MapX(int32_t v) { return v; }
double MapY(int32_t v) { return v; }

// Plays one file once: Finish moves the shapes out, so a second Play would start from leftovers.
// The file, the options and the result are held by reference and must outlive the player.
class EmfPlayer {
public:
    EmfPlayer(const EmfFile& file, const EmfPlayOptions& options, EmfPlayResult& out)
        : m_file(file), m_options(options), m_level(ReductionLevel::Of(options.level)), m_out(out) {}

    void Play();

private:
    void OnRecord(const EmfRecord& r);
    void SelectObject(uint32_t index);
    void CreateObject(const EmfRecord& r);
    GdiObjectEntry* Selected(int index);
    void RefreshFill();
    void RefreshPen(int defaultWidth);
    int NewShape(bool closed, ColorRef fill, int borderWidth, ColorRef borderColor, bool filled, bool marked);

    void AddPolyline(const std::vector<PointL>& points, bool toForm);
    void AddLineTo(const PointL& p);
    void AddPolygon(const std::vector<PointL>& points);
    void AddPolyPolygon(const std::vector<PointL>& points, const std::vector<uint32_t>& counts);
    void AddBeziers(const std::vector<PointL>& points, bool toForm);
    void AddRectangle(const RectL& box);
    void AddEllipse(const RectL& box);
    void AddPicture(const EmfRecord& r);
    void PathRecord(uint32_t type);

    void Finish();
    void RemoveInvisibleShapes();
    void FitToStage();

    const EmfFile& m_file;
    const EmfPlayOptions& m_options;
    ReductionLevel m_level;
    EmfPlayResult& m_out;

    std::vector<VectorShape> m_shapes;
    // Runs parallel to m_shapes, one entry per shape. Only NewShape and RemoveInvisibleShapes
    // change the length of either, and they change both together; any new code that adds or erases
    // shapes must do the same.
    std::vector<bool> m_marks;
    GdiObjectTable m_table;
    // Rewritten whenever a stock object is selected, so each holds only the latest stock brush or
    // pen.
    GdiObjectEntry m_stockBrush, m_stockPen;
    int m_brush = -1;
    int m_pen = -1;
    // Working copies of the selected brush and pen. The Refresh methods overwrite them from the
    // entries before shapes are built.
    ColorRef m_fillColor = MakeRgb(255, 255, 255);
    bool m_fillFlag = true;
    ColorRef m_penColor = 0;
    int m_penWidth = 1;
    double m_x = 0, m_y = 0;  // current position
    int m_current = -1;       // the shape built last, which Béziers and path records continue
    // Once set it stays true in effect: the list never shrinks during playback, so all later
    // records are ignored too.
    bool m_tooMany = false;
};

// Selections are kept as indexes and looked up at each use, so an entry deleted or created anew
// after its selection is seen in its present state. The result can be null, which both Refresh
// methods check.
GdiObjectEntry* EmfPlayer::Selected(int index) {
    if (index == kStockBrush) return &m_stockBrush;
    if (index == kStockPen) return &m_stockPen;
    return m_table.At(index);
}

// Without a usable brush, shapes are filled black. That happens, for example, when the selected
// brush has been deleted: its entry is then marked free and no longer counts as a brush.
void EmfPlayer::RefreshFill() {
    const GdiObjectEntry* e = Selected(m_brush);
    if (!e || e->kind != kObjectBrush) {
        m_fillColor = 0;
        m_fillFlag = true;
        return;
    }
    m_fillColor = e->Color();
    m_fillFlag = e->filled != 0;
}

// The default width applies when no usable pen is selected. Lines pass 1 so that they stay
// visible; polygons and Béziers pass 0 and show just their fill.
void EmfPlayer::RefreshPen(int defaultWidth) {
    const GdiObjectEntry* e = Selected(m_pen);
    if (!e || e->kind != kObjectPen) {
        m_penColor = 0;
        m_penWidth = defaultWidth;
        return;
    }
    m_penColor = e->Color();
    m_penWidth = e->width;
}

// Returns an index because a later push_back may move the shapes in memory. Callers take a
// reference only after this call and must not keep it across another one.
int EmfPlayer::NewShape(bool closed, ColorRef fill, int borderWidth, ColorRef borderColor, bool filled, bool marked) {
    m_shapes.push_back(MetafileShape(closed, fill, borderWidth, borderColor, filled));
    m_marks.push_back(marked);
    return static_cast<int>(m_shapes.size()) - 1;
}

// Fills the table entry without selecting it. If that index is already selected, the new values
// take effect at the next refresh.
void EmfPlayer::CreateObject(const EmfRecord& r) {
    GdiObjectEntry* e = m_table.At(static_cast<int32_t>(r.index));
    if (!e) return;
    if (r.type == EMR_CREATEBRUSHINDIRECT) {
        e->kind = kObjectBrush;
        if (r.style == 0 || r.style == 2) {  // solid, hatched
            e->SetColor(r.color);
            e->filled = 1;
        } else {
            e->SetColor(r.style == 1 ? 0 : MakeRgb(255, 255, 255));  // hollow, or a pattern
            e->filled = 0;
        }
        return;
    }
    e->kind = kObjectPen;
    switch (r.style) {  // the whole value, flag bits included
        case 0:
        case 2:
        case 3:
        case 4:
        case 6:
            e->SetColor(r.color);
            e->width = r.width;
            break;
        // Width 0 means no border, and a shape that also has no fill is removed in Finish.
        case 5:  // no pen
            e->SetColor(0);
            e->width = 0;
            break;
        // Any other value, such as 1, gives a black pen of width 1, whatever colour and width the
        // record holds.
        default:
            e->SetColor(0);
            e->width = 1;
            break;
    }
}

void EmfPlayer::SelectObject(uint32_t index) {
    // The flag tells stock numbers from table indexes. Numbers 0 to 5 are brushes and 6 to 8 are
    // pens; higher ones change nothing. The flag with 4, for instance, selects a filled black
    // brush.
    if (index & kStockObjectFlag) {
        const uint32_t stock = index & ~kStockObjectFlag;
        // Indexed by stock number. The last entry belongs to the hollow brush, whose filled flag
        // is cleared below, so its white is not painted.
        static constexpr int kBrushGrey[6] = {255, 204, 127, 51, 0, 255};
        if (stock <= 5) {
            m_stockBrush = GdiObjectEntry{};
            m_stockBrush.red = m_stockBrush.green = m_stockBrush.blue = kBrushGrey[stock];
            m_stockBrush.filled = stock == 5 ? 0 : 1;
            m_stockBrush.kind = kObjectBrush;
            m_brush = kStockBrush;
        } else if (stock <= 8) {
            m_stockPen = GdiObjectEntry{};
            const int level = stock == 6 ? 255 : 0;
            m_stockPen.red = m_stockPen.green = m_stockPen.blue = level;
            m_stockPen.width = stock == 8 ? 0 : 1;
            m_stockPen.kind = kObjectPen;
            m_pen = kStockPen;
        }
        return;
    }
    // An index without an entry, or an entry that is neither pen nor brush, leaves the earlier
    // selection in force.
    const GdiObjectEntry* e = m_table.At(index);
    if (!e) return;
    if (e->kind == kObjectPen) {
        m_pen = static_cast<int>(index);
        m_penColor = e->Color();
        m_penWidth = e->width;
    } else if (e->kind == kObjectBrush) {
        m_brush = static_cast<int>(index);
        m_fillColor = e->Color();
        m_fillFlag = e->filled != 0;
    }
}

// Only the to-form moves the current position; a plain polyline leaves it where it was.
void EmfPlayer::AddPolyline(const std::vector<PointL>& points, bool toForm) {
    RefreshPen(1);
    // The to-form draws on from the current position.
    std::vector<PointD> pts;
    if (toForm) pts.push_back({m_x, m_y});
    for (const PointL& p : points) pts.push_back({MapX(p.x), MapY(p.y)});
    if (toForm && !points.empty()) {
        m_x = pts.back().x;
        m_y = pts.back().y;
    }
    // A single point is enough for the to-form, since the current position is the other end. In
    // the plain form it draws nothing, and m_current keeps the earlier shape.
    if (pts.size() < 2) return;
    m_current = NewShape(false, kOpenShapeFill, m_penWidth, m_penColor, false, true);
    for (const PointD& p : pts) m_shapes[static_cast<size_t>(m_current)].AddLine(p.x, p.y);
}

// Each line becomes a shape of its own, starting at the current position. Moving that position is
// left to OnRecord, which must do so after this call.
void EmfPlayer::AddLineTo(const PointL& p) {
    RefreshPen(1);
    m_current = NewShape(false, kOpenShapeFill, m_penWidth, m_penColor, false, true);
    VectorShape& s = m_shapes[static_cast<size_t>(m_current)];
    s.AddLine(m_x, m_y);
    s.AddLine(MapX(p.x), MapY(p.y));
}

void EmfPlayer::AddPolygon(const std::vector<PointL>& points) {
    RefreshFill();
    RefreshPen(0);
    // Clearing m_current makes a following Bézier start a new shape instead of continuing an older
    // one.
    if (points.size() < 3) {
        m_current = -1;
        return;
    }
    std::vector<PointD> pts;
    for (const PointL& p : points) pts.push_back({MapX(p.x), MapY(p.y)});
    // Built unmarked, so a later fill or stroke of a path does not change its colours.
    m_current = NewShape(true, m_fillColor, m_penWidth, m_penColor, m_fillFlag, false);
    AddSmoothedPolygon(m_shapes[static_cast<size_t>(m_current)], pts, m_level, false);
}

void EmfPlayer::AddPolyPolygon(const std::vector<PointL>& points, const std::vector<uint32_t>& counts) {
    RefreshFill();
    RefreshPen(0);
    size_t used = 0;
    for (uint32_t count : counts) {
        const size_t first = used;
        // Advanced before short polygons are skipped, so their points are passed over as well.
        // Counts of 4, 2 and 3 give shapes from points 0 to 3 and 6 to 8.
        used += count;  // the record's reader has checked that the counts fit the points
        if (count < 3) continue;
        std::vector<PointD> pts;
        for (size_t i = first; i < used; ++i) pts.push_back({MapX(points[i].x), MapY(points[i].y)});
        m_current = NewShape(true, m_fillColor, m_penWidth, m_penColor, m_fillFlag, true);
        AddSmoothedPolygon(m_shapes[static_cast<size_t>(m_current)], pts, m_level, true);
    }
}

// Continues the shape built last if there is one, which then keeps its own fill and border; the
// selected brush and pen count only when a new shape is started.
void EmfPlayer::AddBeziers(const std::vector<PointL>& points, bool toForm) {
    RefreshFill();
    RefreshPen(0);
    if (points.size() < 3) return;
    // The plain form starts at its first point, the to-form at the current position; each cubic
    // segment takes the next three points, and points left over are not read.
    const size_t first = toForm ? 0 : 1;
    // Seven points give two segments in either form: the plain form spends one point on the start,
    // and the to-form leaves one unread. The size check above keeps the subtraction from wrapping.
    const size_t segments = (points.size() - first) / 3;
    if (segments == 0) return;
    double x0 = toForm ? m_x : MapX(points[0].x), y0 = toForm ? m_y : MapY(points[0].y);
    if (m_current < 0) m_current = NewShape(false, m_fillColor, m_penWidth, m_penColor, m_fillFlag, true);
    VectorShape& s = m_shapes[static_cast<size_t>(m_current)];
    const float fx0 = static_cast<float>(x0), fy0 = static_cast<float>(y0);
    // The start point is added only if the shape does not already end there, so joined curves get
    // no doubled vertex.
    if (s.vertices.empty() || s.vertices.back().x != fx0 || s.vertices.back().y != fy0) s.AddLine(x0, y0);
    for (size_t k = 0; k < segments; ++k) {
        const PointL& p1 = points[first + 3 * k];
        const PointL& p2 = points[first + 3 * k + 1];
        const PointL& p3 = points[first + 3 * k + 2];
        const double x3 = MapX(p3.x), y3 = MapY(p3.y);
        // Replaces the cubic by one quadratic curve with the same ends and the same midpoint. With
        // x values 0, 10, 10, 0 the control is 0.75 * 20 - 0 = 15, and both curves pass through
        // 7.5 halfway.
        s.AddCurve(x3, y3, 0.75 * (MapX(p1.x) + MapX(p2.x)) - 0.25 * (x0 + x3),
                   0.75 * (MapY(p1.y) + MapY(p2.y)) - 0.25 * (y0 + y3));
        x0 = x3;
        y0 = y3;
    }
    // Carrying the end over lets the next to-form record go on from here.
    if (toForm) {
        m_x = x0;
        m_y = y0;
    }
}

// The pen is not consulted and the border is 0. With a hollow brush the rectangle is therefore
// invisible unless a path record strokes it, but it can still place a picture that comes just
// before it.
void EmfPlayer::AddRectangle(const RectL& b) {
    RefreshFill();
    m_current = NewShape(false, m_fillColor, 0, kRectangleBorder, m_fillFlag, true);
    VectorShape& s = m_shapes[static_cast<size_t>(m_current)];
    s.AddLine(MapX(b.left), MapY(b.top));
    s.AddLine(MapX(b.right), MapY(b.top));
    s.AddLine(MapX(b.right), MapY(b.bottom));
    s.AddLine(MapX(b.left), MapY(b.bottom));
}

void EmfPlayer::AddEllipse(const RectL& b) {
    RefreshFill();
    const double l = MapX(b.left), t = MapY(b.top), r = MapX(b.right), bottom = MapY(b.bottom);
    // A box without width has no circle to squash into it.
    if (r == l) return;
    // A circle is built from the width and then squashed to the height. A box from 0,0 to 100,50
    // gives radius 50.5 and centre 50.5,25.5, scaled vertically by 0.5 about y 25.
    const float radius = static_cast<float>((r - l) / 2 + 0.5);
    const float cx = static_cast<float>((r + l) / 2 + 0.5), cy = static_cast<float>((bottom + t) / 2 + 0.5);
    m_current = NewShape(true, m_fillColor, 0, kRectangleBorder, m_fillFlag, true);
    VectorShape& s = m_shapes[static_cast<size_t>(m_current)];
    s.vertices = CircleVertices(cx, cy, radius);
    ScaleVertically(s, static_cast<float>(bottom - t) / static_cast<float>(r - l), std::trunc(cy));
}

void EmfPlayer::AddPicture(const EmfRecord& r) {
    if (r.picture < 0) return;
    const EmfPicture& p = m_file.pictures[static_cast<size_t>(r.picture)];
    // The picture is drawn at the record's destination size (the source size for
    // EMR_SETDIBITSTODEVICE, which does not stretch).
    const bool sourceSize = r.type == EMR_SETDIBITSTODEVICE;
    // A negative size counts by its magnitude, so -40 becomes 40 and any mirroring is dropped.
    // Widening to 64 bits first gives even the lowest 32-bit value a magnitude.
    const int64_t width = std::llabs(sourceSize ? p.cxSrc : p.cxDest);
    const int64_t height = std::llabs(sourceSize ? p.cySrc : p.cyDest);
    // A picture must have a size, and one a shape can hold.
    if (width <= 0 || height <= 0 || width > kMaxCoordinate || height > kMaxCoordinate) return;
    EmfPlacedPicture placed;
    placed.number = static_cast<int>(m_out.pictures.size());
    placed.width = static_cast<int>(width);
    placed.height = static_cast<int>(height);
    // Points into the file's own list, so the EmfFile must stay alive and unchanged for as long as
    // the result's pictures are used.
    placed.picture = &p;
    // The shape stands at the origin until RemoveInvisibleShapes moves it. It is unmarked, so path
    // records do not restyle it, and m_current is left alone.
    const int index = NewShape(true, kOpenShapeFill, 0, 0, true, false);
    VectorShape& s = m_shapes[static_cast<size_t>(index)];
    // This is the index the entry gets from the push_back below, so it has to be read before that
    // call.
    s.picture = static_cast<int>(m_out.pictures.size());
    s.AddLine(0, 0);
    s.AddLine(static_cast<double>(width), 0);
    s.AddLine(static_cast<double>(width), static_cast<double>(height));
    s.AddLine(0, static_cast<double>(height));
    m_out.pictures.push_back(placed);
}

void EmfPlayer::PathRecord(uint32_t type) {
    if (type == EMR_BEGINPATH) {
        // Shapes drawn before the path lose their marks, which confines later fills and strokes to
        // what is drawn from here on.
        std::fill(m_marks.begin(), m_marks.end(), false);
        m_out.pathBegun = true;
        m_current = -1;
        return;
    }
    // Closing a figure, filling and stroking all close the shape built last, and only that one.
    if (m_current >= 0) m_shapes[static_cast<size_t>(m_current)].closed = true;
    if (type == EMR_CLOSEFIGURE) return;
    const bool fill = type == EMR_FILLPATH || type == EMR_STROKEANDFILLPATH;
    const bool stroke = type == EMR_STROKEPATH || type == EMR_STROKEANDFILLPATH;
    if (fill) RefreshFill();
    if (stroke) RefreshPen(1);
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        // Marks are not cleared here, so a second fill or stroke without a new path start restyles
        // the same shapes again.
        if (!m_marks[i]) continue;
        VectorShape& s = m_shapes[i];
        if (fill) {
            s.fillColor = m_fillColor;
            s.filled = m_fillFlag;
        } else {
            // A stroke alone removes the fill, whereas a fill alone leaves the border as it was
            // built.
            s.filled = false;
        }
        if (stroke) {
            s.borderColor = m_penColor;
            s.borderWidth = m_penWidth;
        }
    }
}

void EmfPlayer::OnRecord(const EmfRecord& r) {
    // Tested before each record, not each shape, so one record with many polygons can still carry
    // the list past the limit.
    if (m_options.existingShapes + static_cast<long long>(m_shapes.size()) > kMaxKeyFrameShapes) {
        m_tooMany = true;
        return;
    }
    switch (r.type) {
        case EMR_SETMAPMODE:
            m_out.mappingMode = static_cast<int>(r.mode);
            break;
        case EMR_MOVETOEX:
            m_x = MapX(r.points[0].x);
            m_y = MapY(r.points[0].y);
            break;
        case EMR_LINETO:
            ++m_out.drawingRecords;
            AddLineTo(r.points[0]);
            m_x = MapX(r.points[0].x);
            m_y = MapY(r.points[0].y);
            break;
        case EMR_POLYLINE:
        case EMR_POLYLINE16:
        case EMR_POLYLINETO:
        case EMR_POLYLINETO16:
            ++m_out.drawingRecords;
            AddPolyline(r.points, r.type == EMR_POLYLINETO || r.type == EMR_POLYLINETO16);
            break;
        case EMR_POLYGON:
        case EMR_POLYGON16:
            ++m_out.drawingRecords;
            AddPolygon(r.points);
            break;
        case EMR_POLYPOLYGON:
            ++m_out.drawingRecords;
            AddPolyPolygon(r.points, r.polyCounts);
            break;
        case EMR_POLYBEZIER:
        case EMR_POLYBEZIER16:
        case EMR_POLYBEZIERTO:
        case EMR_POLYBEZIERTO16:
            ++m_out.drawingRecords;
            AddBeziers(r.points, r.type == EMR_POLYBEZIERTO || r.type == EMR_POLYBEZIERTO16);
            break;
        case EMR_RECTANGLE:
            ++m_out.drawingRecords;
            AddRectangle(r.box);
            break;
        case EMR_ELLIPSE:
            ++m_out.drawingRecords;
            AddEllipse(r.box);
            break;
        case EMR_CREATEPEN:
        case EMR_EXTCREATEPEN:
        case EMR_CREATEBRUSHINDIRECT:
            CreateObject(r);
            break;
        case EMR_SELECTOBJECT:
            SelectObject(r.index);
            break;
        case EMR_DELETEOBJECT:
            // The selection keeps its index; the next refresh finds a free entry and falls back to
            // the defaults.
            if (GdiObjectEntry* e = m_table.At(r.index)) e->kind = kObjectFree;
            break;
        case EMR_BEGINPATH:
        case EMR_CLOSEFIGURE:
        case EMR_FILLPATH:
        case EMR_STROKEANDFILLPATH:
        case EMR_STROKEPATH:
            PathRecord(r.type);
            break;
        case EMR_BITBLT:
        case EMR_STRETCHBLT:
        case EMR_SETDIBITSTODEVICE:
        case EMR_STRETCHDIBITS:
            // A raster record also switches off fitting to the stage, even if its picture is not
            // placed.
            ++m_out.rasterRecords;
            ++m_out.drawingRecords;
            AddPicture(r);
            break;
        // Counted as raster but not as drawing, so a file holding nothing else yields no items.
        case EMR_SETPIXELV:
        case EMR_PAINTRGN:
        case EMR_MASKBLT:
        case EMR_PLGBLT:
            ++m_out.rasterRecords;
            break;
        case EMR_POLYPOLYLINE:
        case EMR_POLYDRAW:
        case EMR_POLYPOLYLINE16:
        case EMR_POLYPOLYGON16:
        case EMR_POLYDRAW16:
            ++m_out.uncodedRecords;
            break;
        default:
            break;
    }
}

void EmfPlayer::RemoveInvisibleShapes() {
    // Runs backward so that erasing does not shift the shapes still to be visited.
    for (size_t i = m_shapes.size(); i-- > 0;) {
        const VectorShape& s = m_shapes[i];
        if (s.filled || s.borderWidth != 0) continue;
        // A picture just before it moves to its top-left corner: that is how a picture is placed.
        OutlineBounds b;
        // The picture stands at the origin, so moving it by the corner puts it there: an invisible
        // rectangle at 120,80 places it at 120,80. When several invisible shapes follow a picture,
        // only the nearest one does this, as the others do not directly follow it when visited.
        if (i > 0 && m_shapes[i - 1].picture >= 0 && GetOutlineBounds(s, b)) MoveBy(m_shapes[i - 1], b.left, b.top);
        m_shapes.erase(m_shapes.begin() + static_cast<std::ptrdiff_t>(i));
        m_marks.erase(m_marks.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void EmfPlayer::FitToStage() {
    // With raster records the shapes keep their coordinates, in step with the picture sizes
    // already stored in the result.
    if (m_out.rasterRecords == 0) FitIntoStageBox(m_shapes);
}

void EmfPlayer::Finish() {
    if (m_out.uncodedRecords > 0 || m_out.drawingRecords < 4) {
        std::string text;
        if (m_out.uncodedRecords > 0) text = std::to_string(m_out.uncodedRecords) + " " + kUncodedMessage;
        if (!text.empty() && m_out.drawingRecords < 4) text += "\n\n";
        if (!text.empty()) m_out.messages.push_back(text);
    }
    if (m_file.damagedRecords > 0) m_out.messages.push_back(kDamagedRecordsMessage);
    // Leaves without items and without setting the result to 1; messages gathered so far remain.
    if (m_out.drawingRecords == 0) return;
    if (m_tooMany) m_out.messages.push_back(kTooManyShapesMessage);
    // Comes before fitting, so that invisible shapes have no say in the drawing's extent.
    RemoveInvisibleShapes();
    FitToStage();
    const int mode = m_out.mappingMode;
    // The last mode set in the file decides for the whole drawing; modes such as 1 or 8 are not
    // flipped.
    if (mode >= 2 && mode <= 6)  // metric, English and twips: y grows upward
        for (VectorShape& s : m_shapes) FlipVertical(s, 200.0f);
    for (VectorShape& s : m_shapes) m_out.items.emplace_back(std::move(s));
    // Entries were erased in step with the shapes, so mark i belongs to item i.
    m_out.marks = m_marks;
    KeepCoordinatesInRange(m_out.items);
    m_out.result = 1;
}

void EmfPlayer::Play() {
    for (const EmfRecord& r : m_file.records) OnRecord(r);
    Finish();
}

}  // namespace

EmfPlayResult PlayEmf(const EmfFile& file, const EmfPlayOptions& options) {
    EmfPlayResult result;
    EmfPlayer(file, options, result).Play();
    return result;
}

// Drops the last four characters as the extension and keeps what follows the last slash of either
// kind. Folder "out", path "C:/art/plan.emf" and number 3 give "out/plan_Img3.bmp".
std::string PictureFileName(const std::string& imageFolder, const std::string& metafilePath, int number) {
    std::string name = metafilePath.size() >= 4 ? metafilePath.substr(0, metafilePath.size() - 4) : std::string();
    const size_t slash = name.find_last_of("/\\");
    name = slash == std::string::npos ? std::string() : name.substr(slash + 1);
    std::string prefix = imageFolder;
    if (prefix.empty() || prefix.back() != '/') prefix.push_back('/');
    return prefix + name + "_Img" + std::to_string(number) + ".bmp";
}

}  // namespace glim::formats::emf
