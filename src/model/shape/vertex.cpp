/*
 * Turns outline vertices into device points, boxes, drawn lines and handle hits, and carries out
 * the edits, selection, cloning and kind changes of single vertices. Outlines are flattened and
 * drawn with a pen: a curve starts where the pen stands, and a segment leaves the pen at its own
 * anchor, so vertices must be visited in order. Per-frame vertices point to a shared parent
 * without owning it and only keep its use count. The box is computed by a second path that repeats
 * the mapping and rounding of the outline points, so a change to one must be made in the other.
 */
#include "model/shape/vertex.h"

#include <algorithm>
#include <climits>

#include "geom/flatten.h"
#include "model/selection/edit_settings.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// The offset is added after the matrix, so it is not turned or scaled with the shape, but it is
// oversampled. With shift 2, scale 2, an identity matrix, pivot 5, offset 1 and oversampling 4, x
// 10 becomes 24, then 29, then 30, and ends as 120.
PointD MapPoint(const OutlineMapping& m, double qx, double qy) {
    const double sx = (qx + m.shift.x) * m.scale;
    const double sy = (qy + m.shift.y) * m.scale;
    const double X = m.matrix.a * sx + m.matrix.c * sy + m.pivot.x;
    const double Y = m.matrix.b * sx + m.matrix.d * sy + m.pivot.y;
    return PointD{(m.offset.x + X) * m.oversampling, (m.offset.y + Y) * m.oversampling};
}

// Same steps as MapPoint, but the pivot comes in as floats from the caller, in place of the
// mapping's integer pivot.
PointD MapPointF(const OutlineMapping& m, double qx, double qy, PointF pivot) {
    const double sx = (qx + m.shift.x) * m.scale;
    const double sy = (qy + m.shift.y) * m.scale;
    const double X = m.matrix.a * sx + m.matrix.c * sy + pivot.x;
    const double Y = m.matrix.b * sx + m.matrix.d * sy + pivot.y;
    return PointD{(m.offset.x + X) * m.oversampling, (m.offset.y + Y) * m.oversampling};
}

// Adds a half and cuts the fraction off toward zero: 2.4 gives 2, 2.5 gives 3, and -1.6 gives -1.
// Outline points and their box must both round through here to agree.
int Round(double v) { return static_cast<int>(v + 0.5); }

PointI RoundPoint(PointD p) { return PointI{Round(p.x), Round(p.y)}; }

// The flattening calls get at least 1 here, even when the mapping holds 0.
int Oversampling(const OutlineMapping& m) { return static_cast<int>(m.oversampling ? m.oversampling : 1); }

}  // namespace

RectI BoundsOf(const std::vector<OutlinePoint>& pts) {
    if (pts.empty()) return {};
    // Starting from the first point, and not from zeros, keeps the origin out of the box when no
    // point lies there.
    RectI r{pts[0].p.x, pts[0].p.y, pts[0].p.x, pts[0].p.y};
    for (const OutlinePoint& o : pts) {
        r.left = std::min(r.left, o.p.x);
        r.right = std::max(r.right, o.p.x);
        r.top = std::min(r.top, o.p.y);
        r.bottom = std::max(r.bottom, o.p.y);
    }
    return r;
}

bool OutlinePointsBox(const OutlineMapping& m, const OutlineVertex* vertices, std::size_t count, int& minX, int& minY,
                      int& maxX, int& maxY) {
    if (count == 0) return false;
    // The same points CLineVertexByFrame and CSplineVertexByFrame::AddOutlinePoints give, with
    // MapPoint's arithmetic written out per coordinate (no point is made in memory for it).
    const double over = static_cast<double>(m.oversampling);
    auto deviceX = [&](double qx, double qy) {
        const double sx = (qx + m.shift.x) * m.scale;
        const double sy = (qy + m.shift.y) * m.scale;
        return (m.offset.x + (m.matrix.a * sx + m.matrix.c * sy + m.pivot.x)) * over;
    };
    auto deviceY = [&](double qx, double qy) {
        const double sx = (qx + m.shift.x) * m.scale;
        const double sy = (qy + m.shift.y) * m.scale;
        return (m.offset.y + (m.matrix.b * sx + m.matrix.d * sy + m.pivot.y)) * over;
    };
    // Inverted limits, so the first point taken replaces all four.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -INT_MAX, y1 = -INT_MAX;
    // Exact float comparisons are meant: a matrix that is only close to identity takes the general
    // path below.
    const bool plain = m.matrix.a == 1.0f && m.matrix.b == 0.0f && m.matrix.c == 0.0f && m.matrix.d == 1.0f &&
                       m.scale == 1.0f && m.shift.x == 0.0f && m.shift.y == 0.0f && m.offset.x == 0 &&
                       m.offset.y == 0 && over == 1.0;
    if (plain) {
        // Without scaling, turning or shifting a device point is the point moved by the pivot (the
        // same value the arithmetic above gives): straight outlines, most of them, go at once.
        const double px = m.pivot.x, py = m.pivot.y;
        std::size_t i = 0;
        // Stops at the first curve, since a curve's box needs its flattened points and not just
        // its anchor.
        for (; i < count && !vertices[i].curved; ++i) {
            const int ax = Round(vertices[i].x + px), ay = Round(vertices[i].y + py);
            x0 = std::min(x0, ax);
            x1 = std::max(x1, ax);
            y0 = std::min(y0, ay);
            y1 = std::max(y1, ay);
        }
        if (i == count) {
            minX = x0;
            minY = y0;
            maxX = x1;
            maxY = y1;
            return true;
        }
        // A curve was met part way. The limits are reset and the general path starts again from
        // vertex 0, so nothing gathered here is counted.
        x0 = y0 = INT_MAX;
        x1 = y1 = -INT_MAX;
    }
    std::vector<PointD> flat;
    // The pen starts on the first vertex's own point, so if that vertex is curved, its segment
    // begins and ends at the same place.
    int curX = Round(deviceX(vertices[0].x, vertices[0].y));
    int curY = Round(deviceY(vertices[0].x, vertices[0].y));
    for (std::size_t i = 0; i < count; ++i) {
        const OutlineVertex& v = vertices[i];
        const int ax = Round(deviceX(v.x, v.y));
        const int ay = Round(deviceY(v.x, v.y));
        if (v.curved) {
            flat.clear();
            // The curve runs from the rounded pen to the rounded anchor with an unrounded control
            // point, exactly as in CSplineVertexByFrame::AddOutlinePoints. Rounding the control
            // point as well could shift the flattened points and make the box differ from the
            // outline.
            FlattenCurve(m.scale, m.depth, Oversampling(m), PointD{double(curX), double(curY)},
                         PointD{deviceX(v.cx, v.cy), deviceY(v.cx, v.cy)}, PointD{double(ax), double(ay)}, flat);
            for (const PointD& p : flat) {
                const int px = Round(p.x), py = Round(p.y);
                x0 = std::min(x0, px);
                x1 = std::max(x1, px);
                y0 = std::min(y0, py);
                y1 = std::max(y1, py);
            }
        } else {
            x0 = std::min(x0, ax);
            x1 = std::max(x1, ax);
            y0 = std::min(y0, ay);
            y1 = std::max(y1, ay);
        }
        // The pen moves to the anchor after straight vertices too, because the next one may be a
        // curve that starts here.
        curX = ax;
        curY = ay;
    }
    minX = x0;
    minY = y0;
    maxX = x1;
    maxY = y1;
    return true;
}

// ---- handle size ---------------------------------------------------------

int HandleHalfSize(float zoom, int handleSize, bool large) {
    // Half the side of a handle's square. With handleSize 3, zoom 1 gives 3, or 9 when large.
    // Above zoom 3 the large flag is not looked at and the size grows in whole steps: zoom 8 gives
    // int(2.64) = 2, so 6.
    int h = handleSize;
    if (zoom > 3.0f) {
        // int(zoom * 0.33) is 0 just above 3.0; keep at least the plain size
        // so that handles never vanish.
        int k = static_cast<int>(zoom * 0.33f);
        if (k < 1) k = 1;
        h = k * handleSize;
    } else if (large) {
        h = 3 * handleSize;
    }
    // A handle size of 0 or less still gives 1, so the hit square is not empty.
    return h < 1 ? 1 : h;
}

// ---- vertex parents ------------------------------------------------------

void CVertexParent::CopyFlagsTo(CVertexParent& target) const {
    target.m_bRestart = m_bRestart;
    target.m_bAllFramesSelected = m_bAllFramesSelected;
    target.m_bAllFramesControlSelected = m_bAllFramesControlSelected;
    target.m_nUseCount = m_nUseCount;
}

// A clone keeps the restart value and the rotation joint only. Its use count starts at 0 and its
// selection flags are clear, since no vertex is bound to it yet.
std::unique_ptr<CVertexParent> CLineVertexParent::Clone() const {
    auto p = std::make_unique<CLineVertexParent>(m_bRestart);
    p->m_bRotationJoint = m_bRotationJoint;
    return p;
}

// The new vertex adds itself to this parent's use count in its constructor and keeps a plain
// pointer, so the parent has to outlive it.
std::unique_ptr<CVertexByFrame> CLineVertexParent::CreateVertexByFrame() {
    return std::make_unique<CLineVertexByFrame>(this);
}

// The rotation joint is dropped, as the curved kind has no place for it.
std::unique_ptr<CVertexParent> CLineVertexParent::ConvertKind() const {
    auto p = std::make_unique<CSplineVertexParent>(m_bRestart);
    CopyFlagsTo(*p);
    return p;
}

std::unique_ptr<CVertexParent> CSplineVertexParent::Clone() const {
    return std::make_unique<CSplineVertexParent>(m_bRestart);
}

std::unique_ptr<CVertexByFrame> CSplineVertexParent::CreateVertexByFrame() {
    return std::make_unique<CSplineVertexByFrame>(this);
}

// The straight parent made here starts with its rotation joint at 0.
std::unique_ptr<CVertexParent> CSplineVertexParent::ConvertKind() const {
    auto p = std::make_unique<CLineVertexParent>(m_bRestart);
    CopyFlagsTo(*p);
    return p;
}

// ---- per-frame vertex base -------------------------------------------------

CVertexByFrame::CVertexByFrame(CVertexParent* parent) : m_pVertexParent(parent) {
    if (parent) parent->AddRef();
}

CVertexByFrame::~CVertexByFrame() {
    // Release only lowers the count and deletes nothing, but it does write to the parent, which
    // must therefore still exist at this point.
    if (m_pVertexParent) m_pVertexParent->Release();
    m_pVertexParent = nullptr;
    m_nValid = 0;
}

// The base kind has no segment: it adds no records, draws nothing and leaves the pen where it was.
int CVertexByFrame::AddOutlinePoints(const OutlineMapping&, PointI&, std::vector<OutlinePoint>&) const { return 0; }
int CVertexByFrame::AddOutlinePointsF(const OutlineMapping&, PointF&, std::vector<OutlinePointF>&) const { return 0; }
int CVertexByFrame::AddOutlinePointsFine(const OutlineMapping&, PointF&, std::vector<OutlinePointF>&) const {
    return 0;
}
int CVertexByFrame::AddControlPolygon(const OutlineMapping&, std::vector<OutlinePoint>&) const { return 0; }
void CVertexByFrame::DrawTo(LineSink&, PointI&, PointI, float, float) const {}

// The square is half open: with a centre at 10 and a half size of 3, x from 7 to 12 hits and 13
// does not. dx and dy shift the square away from the point without changing its size.
bool CVertexByFrame::HitTest(PointI p, int dx, int dy, PointI origin, float zoom, int large, int handleSize) const {
    const int cx = static_cast<int>(zoom * m_x + 0.5f) + origin.x;
    const int cy = static_cast<int>(zoom * m_y + 0.5f) + origin.y;
    const int h = HandleHalfSize(zoom, handleSize, large != 0);
    return p.x >= cx + dx - h && p.x < cx + dx + h && p.y >= cy + dy - h && p.y < cy + dy + h;
}

// Copies what the kinds share; control points, second points and the control's selection are left
// to each Clone. The callers here pass a vertex just made without a parent, so the target has no
// earlier binding to give back. Bone marks and the valid flag are not copied.
void CVertexByFrame::CopyTo(CVertexByFrame* target) const {
    // Copying onto itself would count the same binding twice.
    if (!target || target == this) return;
    target->m_pVertexParent = m_pVertexParent;
    if (m_pVertexParent) m_pVertexParent->AddRef();
    target->m_x = m_x;
    target->m_y = m_y;
    target->m_bSelected = m_bSelected;
}

// Selected in this frame alone, or through the parent in every frame.
bool CVertexByFrame::IsSelected() const {
    return m_bSelected || (m_pVertexParent && m_pVertexParent->m_bAllFramesSelected);
}

// Cuts the fraction off where HitTest rounds: at zoom 1 and origin 0, x 10.7 gives 10. The first
// branch is a shortcut with the same result as the second.
int CVertexByFrame::GetViewX(PointI origin, float zoom) const {
    if (zoom == 1.0f && origin.x == 0) return static_cast<int>(m_x);
    return static_cast<int>(zoom * m_x) + origin.x;
}

int CVertexByFrame::GetViewY(PointI origin, float zoom) const {
    if (zoom == 1.0f && origin.y == 0) return static_cast<int>(m_y);
    return static_cast<int>(zoom * m_y) + origin.y;
}

// Clears the parent's flag as well, so deselecting the vertex in one key frame ends an all-frames
// selection in the others too.
void CVertexByFrame::Deselect() {
    m_bSelected = 0;
    if (m_pVertexParent) m_pVertexParent->m_bAllFramesSelected = 0;
}

// The frame's own flag is cleared because the parent's flag now stands for it. Without a parent
// the vertex ends up not selected.
void CVertexByFrame::SelectAllFrames() {
    m_bSelected = 0;
    if (m_pVertexParent) m_pVertexParent->m_bAllFramesSelected = 1;
}

// ---- line vertices -------------------------------------------------------

CLineVertexByFrame::CLineVertexByFrame(CVertexParent* parent, PointI p) : CVertexByFrame(parent) {
    m_x = static_cast<float>(p.x);
    m_y = static_cast<float>(p.y);
}

// Turns a view point back into shape coordinates: view x 110 with origin 10 and zoom 2 gives 50.
// The zoom must not be 0.
CLineVertexByFrame::CLineVertexByFrame(CVertexParent* parent, PointI p, PointI origin, float zoom)
    : CVertexByFrame(parent) {
    m_x = (static_cast<float>(p.x) - static_cast<float>(origin.x)) / zoom;
    m_y = (static_cast<float>(p.y) - static_cast<float>(origin.y)) / zoom;
}

CLineVertexByFrame::CLineVertexByFrame(CVertexParent* parent, float x, float y, PointI origin, float zoom)
    : CVertexByFrame(parent) {
    m_x = (x - static_cast<float>(origin.x)) / zoom;
    m_y = (y - static_cast<float>(origin.y)) / zoom;
}

// A straight segment needs one record, its end point; the start is already in the outline from the
// vertex before. The pen takes the rounded point, so a following curve begins exactly on the
// recorded one.
int CLineVertexByFrame::AddOutlinePoints(const OutlineMapping& m, PointI& cur, std::vector<OutlinePoint>& out) const {
    cur = RoundPoint(MapPoint(m, m_x, m_y));
    out.push_back(OutlinePoint{{cur.x, cur.y}, IsRestart()});
    return IsRestart();
}

int CLineVertexByFrame::AddOutlinePointsF(const OutlineMapping& m, PointF& cur, std::vector<OutlinePointF>& out) const {
    const PointD d = MapPointF(m, m_x, m_y, PointF{static_cast<float>(m.pivot.x), static_cast<float>(m.pivot.y)});
    cur = PointF{static_cast<float>(d.x), static_cast<float>(d.y)};
    out.push_back(OutlinePointF{{cur.x, cur.y}, IsRestart()});
    return IsRestart();
}

// A straight segment has nothing to refine, so the fine form is the plain float form.
int CLineVertexByFrame::AddOutlinePointsFine(const OutlineMapping& m, PointF& cur,
                                             std::vector<OutlinePointF>& out) const {
    return AddOutlinePointsF(m, cur, out);
}

int CLineVertexByFrame::AddControlPolygon(const OutlineMapping& m, std::vector<OutlinePoint>& out) const {
    OutlineMapping m1 = m;
    // The control polygon is wanted in plain device units, so the oversampling is taken out of a
    // copy of the mapping.
    m1.oversampling = 1;
    const PointI p = RoundPoint(MapPoint(m1, m_x, m_y));
    out.push_back(OutlinePoint{{p.x, p.y}, IsRestart()});
    return IsRestart();
}

// The restart flag is not read here, so a line is drawn even to the first point of a contour.
void CLineVertexByFrame::DrawTo(LineSink& dc, PointI& cur, PointI origin, float zx, float zy) const {
    PointI p;
    if (zx == 1.0f && zy == 1.0f)
        p = PointI{static_cast<int>(m_x + 0.5f) + origin.x, static_cast<int>(m_y + 0.5f) + origin.y};
    else
        p = PointI{static_cast<int>(zx * m_x + 0.5f) + origin.x, static_cast<int>(zy * m_y + 0.5f) + origin.y};
    dc.LineTo(p.x, p.y);
    cur = p;
}

// The distance is in view units: 10 at zoom 2 moves the point by 5.
void CLineVertexByFrame::MoveBy(int dx, int dy, float zoom) {
    m_x += static_cast<float>(dx) / zoom;
    m_y += static_cast<float>(dy) / zoom;
}
void CLineVertexByFrame::MoveByF(float dx, float dy) {
    m_x += dx;
    m_y += dy;
}
// Equals c + (m - c) * f, written as a change to the old value so that a factor of 1 leaves the
// point exactly as it was. With x 10, centre 4 and factor 2: 10 + 6 * 1 = 16.
void CLineVertexByFrame::ScaleAbout(float f, float cx, float cy) {
    m_x += (m_x - cx) * (f - 1.0f);
    m_y += (m_y - cy) * (f - 1.0f);
}
void CLineVertexByFrame::MultiplyY(double k) { m_y = static_cast<float>(m_y * k); }
void CLineVertexByFrame::ScaleYAbout(float f, float cy) { m_y += (m_y - cy) * (f - 1.0f); }
void CLineVertexByFrame::MultiplyX(double k) { m_x = static_cast<float>(m_x * k); }

std::unique_ptr<CVertexByFrame> CLineVertexByFrame::Clone() const {
    // NewOfKind is virtual, so a vertex marked T1 or T2 is cloned as the same side.
    std::unique_ptr<CLineVertexByFrame> v = NewOfKind();
    CopyTo(v.get());
    return v;
}

// Gives a plain curve vertex with the same anchor and selection; a side mark or second point of
// the source is not kept.
std::unique_ptr<CVertexByFrame> CLineVertexByFrame::ConvertKind(CVertexParent* newParent, float cx, float cy) const {
    auto v = std::make_unique<CSplineVertexByFrame>();
    CopyTo(v.get());
    // CopyTo has bound the old parent; SetParent only swaps the pointer and does not touch either
    // use count. A parent made by ConvertKind already brings the old count with it.
    v->SetParent(newParent);
    v->m_xControl = cx;
    v->m_yControl = cy;
    return v;
}

// Needed besides NewOfKind, because the inherited Clone would make the right class but leave its
// second point at 0.
std::unique_ptr<CVertexByFrame> CLineVertexByFrame2::Clone() const {
    auto v = std::make_unique<CLineVertexByFrame2>();
    CopyTo(v.get());
    v->m_x2 = m_x2;
    v->m_y2 = m_y2;
    return v;
}

// ---- curve vertices --------------------------------------------------------

CSplineVertexByFrame::CSplineVertexByFrame(CVertexParent* parent, PointI anchor, PointI control, PointI origin,
                                           float zoom)
    : CVertexByFrame(parent) {
    // Anchor and control point go through the same origin and zoom, which keeps the curve's form.
    m_x = (static_cast<float>(anchor.x) - static_cast<float>(origin.x)) / zoom;
    m_y = (static_cast<float>(anchor.y) - static_cast<float>(origin.y)) / zoom;
    m_xControl = (static_cast<float>(control.x) - static_cast<float>(origin.x)) / zoom;
    m_yControl = (static_cast<float>(control.y) - static_cast<float>(origin.y)) / zoom;
}

CSplineVertexByFrame::CSplineVertexByFrame(CVertexParent* parent, PointI anchor, float cx, float cy, PointI origin,
                                           float zoom)
    : CVertexByFrame(parent) {
    m_x = (static_cast<float>(anchor.x) - static_cast<float>(origin.x)) / zoom;
    m_y = (static_cast<float>(anchor.y) - static_cast<float>(origin.y)) / zoom;
    m_xControl = (cx - static_cast<float>(origin.x)) / zoom;
    m_yControl = (cy - static_cast<float>(origin.y)) / zoom;
}

CSplineVertexByFrame::CSplineVertexByFrame(CVertexParent* parent, float ax, float ay, float cx, float cy, PointI origin,
                                           float zoom)
    : CVertexByFrame(parent) {
    m_x = (ax - static_cast<float>(origin.x)) / zoom;
    m_y = (ay - static_cast<float>(origin.y)) / zoom;
    m_xControl = (cx - static_cast<float>(origin.x)) / zoom;
    m_yControl = (cy - static_cast<float>(origin.y)) / zoom;
}

// Separate from IsSelected: the control point can be selected while its anchor is not.
bool CSplineVertexByFrame::IsControlSelected() const {
    return m_bControlSelected || (m_pVertexParent && m_pVertexParent->m_bAllFramesControlSelected);
}

// On entry the pen must stand at the end of the previous segment, since the curve's start is
// stored nowhere in this vertex.
int CSplineVertexByFrame::AddOutlinePoints(const OutlineMapping& m, PointI& cur, std::vector<OutlinePoint>& out) const {
    const PointI anchor = RoundPoint(MapPoint(m, m_x, m_y));
    const PointD control = MapPoint(m, m_xControl, m_yControl);
    std::vector<PointD> pts;
    FlattenCurve(m.scale, m.depth, Oversampling(m), PointD{double(cur.x), double(cur.y)}, control,
                 PointD{double(anchor.x), double(anchor.y)}, pts);
    const int r = IsRestart();
    // All points of the curve carry the vertex's flag, not just the last one.
    for (const PointD& p : pts) out.push_back(OutlinePoint{{Round(p.x), Round(p.y)}, r});
    // Set only after flattening, which still needed the old pen position as the curve's start.
    cur = anchor;
    // Without any point added there is no record to carry the flag, so the answer is 0.
    return (r && !pts.empty()) ? 1 : 0;
}

int CSplineVertexByFrame::AddOutlinePointsF(const OutlineMapping& m, PointF& cur,
                                            std::vector<OutlinePointF>& out) const {
    const PointF pv{static_cast<float>(m.pivot.x), static_cast<float>(m.pivot.y)};
    // Unlike the integer form, neither the anchor nor the pen is rounded to whole device units.
    const PointD anchor = MapPointF(m, m_x, m_y, pv);
    const PointD control = MapPointF(m, m_xControl, m_yControl, pv);
    std::vector<PointD> pts;
    FlattenCurve(m.scale, m.depth, Oversampling(m), PointD{cur.x, cur.y}, control, anchor, pts);
    const int r = IsRestart();
    for (const PointD& p : pts) out.push_back(OutlinePointF{{static_cast<float>(p.x), static_cast<float>(p.y)}, r});
    cur = PointF{static_cast<float>(anchor.x), static_cast<float>(anchor.y)};
    return (r && !pts.empty()) ? 1 : 0;
}

int CSplineVertexByFrame::AddOutlinePointsFine(const OutlineMapping& m, PointF& cur,
                                               std::vector<OutlinePointF>& out) const {
    const PointF pv{static_cast<float>(m.pivot.x), static_cast<float>(m.pivot.y)};
    const PointD anchor = MapPointF(m, m_x, m_y, pv);
    const PointD control = MapPointF(m, m_xControl, m_yControl, pv);
    std::vector<PointD> pts;
    // The finer flattening is the only difference from AddOutlinePointsF.
    FlattenCurveFine(m.scale, m.depth, Oversampling(m), PointD{cur.x, cur.y}, control, anchor, pts);
    const int r = IsRestart();
    for (const PointD& p : pts) out.push_back(OutlinePointF{{static_cast<float>(p.x), static_cast<float>(p.y)}, r});
    cur = PointF{static_cast<float>(anchor.x), static_cast<float>(anchor.y)};
    return (r && !pts.empty()) ? 1 : 0;
}

int CSplineVertexByFrame::AddControlPolygon(const OutlineMapping& m, std::vector<OutlinePoint>& out) const {
    OutlineMapping m1 = m;
    m1.oversampling = 1;
    const PointI c = RoundPoint(MapPoint(m1, m_xControl, m_yControl));
    const PointI a = RoundPoint(MapPoint(m1, m_x, m_y));
    const int r = IsRestart();
    // The control point comes before the anchor, the order in which the polygon runs from the
    // previous vertex through the control point to this one.
    out.push_back(OutlinePoint{{c.x, c.y}, r});
    out.push_back(OutlinePoint{{a.x, a.y}, r});
    return r;
}

void CSplineVertexByFrame::DrawTo(LineSink& dc, PointI& cur, PointI origin, float zx, float zy) const {
    const PointI a{static_cast<int>(zx * m_x + 0.5f) + origin.x, static_cast<int>(zy * m_y + 0.5f) + origin.y};
    const PointD c{double(zx) * m_xControl + origin.x, double(zy) * m_yControl + origin.y};
    std::vector<PointD> pts;
    // Flattening takes a single scale, so unequal zooms are averaged: 2 and 1 give 1.5. The curve
    // starts at the pen the caller passes in.
    FlattenCurve((zx + zy) / 2.0, 4, 1, PointD{double(cur.x), double(cur.y)}, c, PointD{double(a.x), double(a.y)}, pts);
    for (const PointD& p : pts) dc.LineTo(Round(p.x), Round(p.y));
    cur = a;
}

// Same half-open square as HitTest, centred on the control point.
bool CSplineVertexByFrame::HitTestControl(PointI p, int dx, int dy, PointI origin, float zoom, int large,
                                          int handleSize) const {
    const int cx = static_cast<int>(zoom * m_xControl + 0.5f) + origin.x;
    const int cy = static_cast<int>(zoom * m_yControl + 0.5f) + origin.y;
    const int h = HandleHalfSize(zoom, handleSize, large != 0);
    return p.x >= cx + dx - h && p.x < cx + dx + h && p.y >= cy + dy - h && p.y < cy + dy + h;
}

int CSplineVertexByFrame::GetControlViewX(PointI origin, float zoom) const {
    return static_cast<int>(zoom * m_xControl) + origin.x;
}
int CSplineVertexByFrame::GetControlViewY(PointI origin, float zoom) const {
    return static_cast<int>(zoom * m_yControl) + origin.y;
}

// The inverse of the view mapping, as in the constructors; only the control point changes and the
// anchor stays.
void CSplineVertexByFrame::SetControlFromPoints(PointI p, PointI origin, float zoom) {
    m_xControl = static_cast<float>(p.x - origin.x) / zoom;
    m_yControl = static_cast<float>(p.y - origin.y) / zoom;
}

void CSplineVertexByFrame::SelectControlAllFrames() {
    m_bControlSelected = 0;
    if (m_pVertexParent) m_pVertexParent->m_bAllFramesControlSelected = 1;
}

// As with Deselect, the parent's flag goes too, so the control point is deselected in every frame
// that shared it.
void CSplineVertexByFrame::DeselectControl() {
    m_bControlSelected = 0;
    if (m_pVertexParent) m_pVertexParent->m_bAllFramesControlSelected = 0;
}

void CSplineVertexByFrame::MoveBy(int dx, int dy, float zoom) {
    const float fx = static_cast<float>(dx) / zoom, fy = static_cast<float>(dy) / zoom;
    MoveByF(fx, fy);
}
// Anchor and control point move together, otherwise a move would bend the curve.
void CSplineVertexByFrame::MoveByF(float dx, float dy) {
    m_x += dx;
    m_y += dy;
    m_xControl += dx;
    m_yControl += dy;
}
void CSplineVertexByFrame::ScaleAbout(float f, float cx, float cy) {
    m_x += (m_x - cx) * (f - 1.0f);
    m_y += (m_y - cy) * (f - 1.0f);
    m_xControl += (m_xControl - cx) * (f - 1.0f);
    m_yControl += (m_yControl - cy) * (f - 1.0f);
}
// Scales about the zero line, unlike ScaleYAbout, which keeps cy in place.
void CSplineVertexByFrame::MultiplyY(double k) {
    m_y = static_cast<float>(m_y * k);
    m_yControl = static_cast<float>(m_yControl * k);
}
void CSplineVertexByFrame::ScaleYAbout(float f, float cy) {
    m_y += (m_y - cy) * (f - 1.0f);
    m_yControl += (m_yControl - cy) * (f - 1.0f);
}
void CSplineVertexByFrame::MultiplyX(double k) {
    m_x = static_cast<float>(m_x * k);
    m_xControl = static_cast<float>(m_xControl * k);
}

std::unique_ptr<CVertexByFrame> CSplineVertexByFrame::Clone() const {
    std::unique_ptr<CSplineVertexByFrame> v = NewOfKind();
    CopyTo(v.get());
    v->m_xControl = m_xControl;
    v->m_yControl = m_yControl;
    // The control's selection lives outside the base fields, so CopyTo does not bring it.
    v->m_bControlSelected = m_bControlSelected;
    return v;
}

// The control point is dropped, and the two coordinates passed in have no use for a straight
// vertex. The anchor and its selection are kept.
std::unique_ptr<CVertexByFrame> CSplineVertexByFrame::ConvertKind(CVertexParent* newParent, float, float) const {
    auto v = std::make_unique<CLineVertexByFrame>();
    CopyTo(v.get());
    v->SetParent(newParent);
    return v;
}

// Both the first and the second set of points have to be copied by hand here, since CopyTo knows
// only the anchor.
std::unique_ptr<CVertexByFrame> CSplineVertexByFrame2::Clone() const {
    auto v = std::make_unique<CSplineVertexByFrame2>();
    CopyTo(v.get());
    v->m_xControl = m_xControl;
    v->m_yControl = m_yControl;
    v->m_bControlSelected = m_bControlSelected;
    v->m_x2 = m_x2;
    v->m_y2 = m_y2;
    v->m_xControl2 = m_xControl2;
    v->m_yControl2 = m_yControl2;
    return v;
}

}  // namespace glim
