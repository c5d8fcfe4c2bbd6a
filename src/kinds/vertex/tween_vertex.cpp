/*
 * Computes where a shape's vertices stand between key frames, either on a straight path or on a
 * cubic through four key frames. The key points must be set before SetupLinear or SetupCubic,
 * which derive the steps or coefficients from them; changing a key later does not update these.
 * The position getters then evaluate the path at t, and the drawing and outline methods mostly put
 * a temporary per-frame vertex there and let it do the work. Since the getters are virtual, the
 * cubic kinds reuse those methods unchanged.
 */
#include "kinds/vertex/tween_vertex.h"

#include "base/memory/spare_vectors.h"

namespace glim {

namespace {

// Point i of two stored as separate coordinates: the origin for any other i.
PointF PairPoint(int i, float x0, float y0, float x1, float y1, int first) {
    if (i == first) return {x0, y0};
    if (i == first + 1) return {x1, y1};
    return {};
}

// An index outside the pair changes nothing.
void SetPairPoint(int i, PointF p, float& x0, float& y0, float& x1, float& y1, int first) {
    if (i == first) {
        x0 = p.x;
        y0 = p.y;
    } else if (i == first + 1) {
        x1 = p.x;
        y1 = p.y;
    }
}

}  // namespace

// Points 0 and 1 are stored here for every kind; later ones go through a virtual call that the
// linear kinds ignore.
void CTweenVertex::SetKey(int i, PointF p) {
    if (i == 0 || i == 1)
        SetPairPoint(i, p, m_x0, m_y0, m_x1, m_y1, 0);
    else
        SetLaterKey(i, p);
}

PointF CTweenSplineVertex::KeyControl(int i) const { return PairPoint(i, m_xc0, m_yc0, m_xc1, m_yc1, 0); }
void CTweenSplineVertex::SetKeyControl(int i, PointF p) { SetPairPoint(i, p, m_xc0, m_yc0, m_xc1, m_yc1, 0); }

PointF CTweenLineVertexCubic::LaterKey(int i) const { return PairPoint(i, m_xKey2, m_yKey2, m_xKey3, m_yKey3, 2); }
void CTweenLineVertexCubic::SetLaterKey(int i, PointF p) { SetPairPoint(i, p, m_xKey2, m_yKey2, m_xKey3, m_yKey3, 2); }

PointF CTweenSplineVertexCubic::LaterKey(int i) const { return PairPoint(i, m_xKey2, m_yKey2, m_xKey3, m_yKey3, 2); }
void CTweenSplineVertexCubic::SetLaterKey(int i, PointF p) {
    SetPairPoint(i, p, m_xKey2, m_yKey2, m_xKey3, m_yKey3, 2);
}

PointF CTweenSplineVertexCubic::KeyControl(int i) const {
    // Indexes below 2 must go to the base class, which holds the first two control points;
    // PairPoint would answer the origin for them.
    return i < 2 ? CTweenSplineVertex::KeyControl(i) : PairPoint(i, m_xcKey2, m_ycKey2, m_xcKey3, m_ycKey3, 2);
}

void CTweenSplineVertexCubic::SetKeyControl(int i, PointF p) {
    if (i < 2)
        CTweenSplineVertex::SetKeyControl(i, p);
    else
        SetPairPoint(i, p, m_xcKey2, m_ycKey2, m_xcKey3, m_ycKey3, 2);
}

int CTweenVertex::AddOutlinePoints(const OutlineMapping&, float, PointI&, std::vector<OutlinePoint>&) const {
    return 0;
}

int CTweenVertex::AddControlPolygon(const OutlineMapping&, float, std::vector<OutlinePoint>&) const { return 0; }

void CTweenVertex::SetupCubic(int, int, int, int, float, float, float, float, float, float, float, float) {}

void CTweenVertex::SetupLinear(float, float) {}

void CTweenVertex::DrawTo(LineSink&, float, PointI&, PointI) const {}

// ---- straight segments -----------------------------------------------------

void CTweenLineVertex::SetupLinear(float a, float b) {
    // The shape's own shift (a, b) is folded into the step, so at t = 1 the vertex stands at its
    // second key plus the shift. With x0 = 10, x1 = 30 and a = 5 the step is 25, and t = 0.5 gives
    // 22.5.
    m_dx = m_x1 - m_x0 + a;
    m_dy = m_y1 - m_y0 + b;
}

// The in-between point is mapped exactly as a per-frame vertex at that spot would be.
int CTweenLineVertex::AddOutlinePoints(const OutlineMapping& m, float t, PointI& cur,
                                       std::vector<OutlinePoint>& out) const {
    CLineVertexByFrame v(m_pVertexParent);
    v.m_x = GetXAt(t);
    v.m_y = GetYAt(t);
    const int r = v.AddOutlinePoints(m, cur, out);
    // The last point is kept in mutable members, so this const call still changes the vertex:
    // outlining it at another t overwrites the values.
    m_xLast = cur.x;
    m_yLast = cur.y;
    return r;
}

int CTweenLineVertex::AddControlPolygon(const OutlineMapping& m, float t, std::vector<OutlinePoint>& out) const {
    CLineVertexByFrame v(m_pVertexParent);
    v.m_x = GetXAt(t);
    v.m_y = GetYAt(t);
    const int r = v.AddControlPolygon(m, out);
    // With an empty output there is no last record to read, and the previous last point stays.
    if (!out.empty()) {
        m_xLast = out.back().p.x;
        m_yLast = out.back().p.y;
    }
    return r;
}

void CTweenLineVertex::DrawTo(LineSink& dc, float t, PointI& cur, PointI origin) const {
    // Straight in-between points are truncated, not rounded.
    const PointI p{static_cast<int>(GetXAt(t)) + origin.x, static_cast<int>(GetYAt(t)) + origin.y};
    dc.LineTo(p.x, p.y);
    cur = p;
}

// ---- curved segments -------------------------------------------------------

void CTweenSplineVertex::SetupLinear(float a, float b) {
    m_dx = m_x1 - m_x0 + a;
    m_dy = m_y1 - m_y0 + b;
    // The control point takes the same shift as the anchor, so the curve keeps its form when the
    // shape merely moves.
    m_dxc = m_xc1 - m_xc0 + a;
    m_dyc = m_yc1 - m_yc0 + b;
}

namespace {

// The per-frame curve vertex standing where the in-between one is at t.
void PlaceSpline(const CTweenVertex& tv, float t, CSplineVertexByFrame& v) {
    // The getters are virtual, so a cubic vertex passed here is placed on its cubic path.
    v.m_x = tv.GetXAt(t);
    v.m_y = tv.GetYAt(t);
    v.m_xControl = tv.GetControlXAt(t);
    v.m_yControl = tv.GetControlYAt(t);
}

}  // namespace

int CTweenSplineVertex::AddOutlinePoints(const OutlineMapping& m, float t, PointI& cur,
                                         std::vector<OutlinePoint>& out) const {
    CSplineVertexByFrame v(m_pVertexParent);
    PlaceSpline(*this, t, v);
    return v.AddOutlinePoints(m, cur, out);
}

int CTweenSplineVertex::AddControlPolygon(const OutlineMapping& m, float t, std::vector<OutlinePoint>& out) const {
    CSplineVertexByFrame v(m_pVertexParent);
    PlaceSpline(*this, t, v);
    return v.AddControlPolygon(m, out);
}

void CTweenSplineVertex::DrawTo(LineSink& dc, float t, PointI& cur, PointI origin) const {
    CSplineVertexByFrame v(m_pVertexParent);
    PlaceSpline(*this, t, v);
    v.DrawTo(dc, cur, origin, 1.0f, 1.0f);
}

// ---- cubic paths -----------------------------------------------------------

void CubicPath::Setup(int segment, int frames0, int frames1, int frames2, float ox0, float oy0, float ox1, float oy1,
                      float ox2, float oy2, float ox3, float oy3) {
    m_nSegment = segment;
    m_nFrames0 = frames0;
    m_nFrames1 = frames1;
    m_nFrames2 = frames2;
    m_ox0 = ox0;
    m_oy0 = oy0;
    m_ox1 = ox1;
    m_oy1 = oy1;
    m_ox2 = ox2;
    m_oy2 = oy2;
    m_ox3 = ox3;
    m_oy3 = oy3;
}

// Counts whole frames from the first of the four key frames; each span is its in-between frames
// plus one. With counts 4, 2 and 3, segment 0 runs from 0 to 5, segment -1 from 5 to 8 and segment
// -2 from 8 to 12. The cast drops fractions, so cubic positions change only at whole frames: t =
// 0.5 in segment 0 gives 2.
int CubicPath::FramePosition(float t) const {
    switch (m_nSegment) {
        case -1:
            return m_nFrames0 + 1 + static_cast<int>(t * (m_nFrames1 + 1));
        case -2:
            return m_nFrames0 + m_nFrames1 + 2 + static_cast<int>(t * (m_nFrames2 + 1));
        case -3:
            return m_nFrames0 + m_nFrames1 + m_nFrames2 + 3 + static_cast<int>(t * (m_nFrames2 + 1));
        default:
            return static_cast<int>(t * (m_nFrames0 + 1));
    }
}

// The cast to double must precede the division, as both operands are integers. Position 5 of 12
// steps gives about 0.417.
double CubicPath::Parameter(float t) const { return static_cast<double>(FramePosition(t)) / TotalSteps(); }

// Finds b1 and b2 so that the curve passes through p1 at l and p2 at l2. Each condition is divided
// by l * l * m (or its l2 counterpart), which leaves b2 with factor 1, and subtracting the two
// removes it and yields b1; dividing by l * m * m instead yields b2.
void CubicCoefficients::Solve(const CubicPath& path, float p0, float p1, float p2, float p3) {
    const double k = path.TotalSteps();
    // With frame counts of zero or more, 0 < l < l2 < 1 holds, which keeps all divisors here, r
    // and s included, away from zero.
    const double l = (path.m_nFrames0 + 1) / k;
    const double l2 = (path.m_nFrames0 + path.m_nFrames1 + 2) / k;
    const double m = 1 - l;
    const double o = 1 - l2;
    const double n = 1 / (l * l * m);
    const double p = 1 / (l2 * l2 * o);
    const double u = 1 / (l * m * m);
    const double v = 1 / (l2 * o * o);
    const double q = m * m / (l * l) - o * o / (l2 * l2);
    const double r = l / m - l2 / o;
    const double s = m / l - o / l2;
    const double w = l * l / (m * m) - l2 * l2 / (o * o);
    b0 = p0;
    b3 = p3;
    b1 = static_cast<float>((n * p1 - p * p2 - q * p0 - r * p3) / s);
    b2 = static_cast<float>((u * p1 - v * p2 - s * p0 - w * p3) / r);
}

// The middle terms carry no factor 3, because Solve leaves it inside b1 and b2. Four keys all
// equal to 1 give b1 = b2 = 3, and the sum is then 1 for every u. Both methods must keep this same
// form.
double CubicCoefficients::At(double u) const {
    const double a = 1 - u;
    return a * a * a * b0 + a * a * u * b1 + a * u * u * b2 + u * u * u * b3;
}

void CTweenLineVertexCubic::SetupCubic(int segment, int frames0, int frames1, int frames2, float ox0, float oy0,
                                       float ox1, float oy1, float ox2, float oy2, float ox3, float oy3) {
    m_path.Setup(segment, frames0, frames1, frames2, ox0, oy0, ox1, oy1, ox2, oy2, ox3, oy3);
    // Each key is moved by its own key frame's offset, so that all four lie in one coordinate
    // system before solving; the getters subtract the first offset again.
    m_bx.Solve(m_path, m_x0 + ox0, m_x1 + ox1, m_xKey2 + ox2, m_xKey3 + ox3);
    m_by.Solve(m_path, m_y0 + oy0, m_y1 + oy1, m_yKey2 + oy2, m_yKey3 + oy3);
}

float CTweenLineVertexCubic::GetXAt(float t) const {
    return static_cast<float>(m_bx.At(m_path.Parameter(t)) - m_path.m_ox0);
}

float CTweenLineVertexCubic::GetYAt(float t) const {
    return static_cast<float>(m_by.At(m_path.Parameter(t)) - m_path.m_oy0);
}

void CTweenSplineVertexCubic::SetupCubic(int segment, int frames0, int frames1, int frames2, float ox0, float oy0,
                                         float ox1, float oy1, float ox2, float oy2, float ox3, float oy3) {
    m_path.Setup(segment, frames0, frames1, frames2, ox0, oy0, ox1, oy1, ox2, oy2, ox3, oy3);
    m_bx.Solve(m_path, m_x0 + ox0, m_x1 + ox1, m_xKey2 + ox2, m_xKey3 + ox3);
    m_by.Solve(m_path, m_y0 + oy0, m_y1 + oy1, m_yKey2 + oy2, m_yKey3 + oy3);
    // Control points get their own cubics over the same path, so anchor and control are always
    // read at the same parameter.
    m_bcx.Solve(m_path, m_xc0 + ox0, m_xc1 + ox1, m_xcKey2 + ox2, m_xcKey3 + ox3);
    m_bcy.Solve(m_path, m_yc0 + oy0, m_yc1 + oy1, m_ycKey2 + oy2, m_ycKey3 + oy3);
}

float CTweenSplineVertexCubic::GetXAt(float t) const {
    return static_cast<float>(m_bx.At(m_path.Parameter(t)) - m_path.m_ox0);
}

float CTweenSplineVertexCubic::GetYAt(float t) const {
    return static_cast<float>(m_by.At(m_path.Parameter(t)) - m_path.m_oy0);
}

float CTweenSplineVertexCubic::GetControlXAt(float t) const {
    return static_cast<float>(m_bcx.At(m_path.Parameter(t)) - m_path.m_ox0);
}

float CTweenSplineVertexCubic::GetControlYAt(float t) const {
    return static_cast<float>(m_bcy.At(m_path.Parameter(t)) - m_path.m_oy0);
}

// The arrays are taken when a Reset first needs them: a tween whose vertices are never made
// takes none.
TweenVertexList::TweenVertexList() = default;

TweenVertexList::~TweenVertexList() {
    app::SpareVectors<std::uint8_t>::Give(m_Kinds);
    app::SpareVectors<LinearSlot>::Give(m_Linear);
    app::SpareVectors<CubicSlot>::Give(m_Cubic);
    app::SpareVectors<CTweenVertex*>::Give(m_Entries);
}

// Vertices handed out earlier are gone after this call, so pointers and references to them must
// not be kept across it.
void TweenVertexList::Reset(std::size_t n, bool cubic) {
    m_bCubic = cubic;
    m_nCurves = 0;
    m_Kinds.clear();
    m_Linear.clear();
    m_Cubic.clear();
    m_Entries.clear();
    app::SpareVectors<std::uint8_t>::TakeFor(m_Kinds);
    app::SpareVectors<CTweenVertex*>::TakeFor(m_Entries);
    m_Kinds.reserve(n);
    // Room for n entries means that n calls of Add move no vertex; beyond that, Append has to
    // rewrite the stored pointers.
    m_Entries.reserve(n);
    // Only the array for the chosen kind gets room, as Add picks it by the same flag.
    if (cubic) {
        app::SpareVectors<CubicSlot>::TakeFor(m_Cubic);
        m_Cubic.reserve(n);
    } else {
        app::SpareVectors<LinearSlot>::TakeFor(m_Linear);
        m_Linear.reserve(n);
    }
}

}  // namespace glim
