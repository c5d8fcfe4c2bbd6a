/*
 * Builds the in-between shapes of a tween between vertex states. A build pairs the two states'
 * vertices through the shape's vertex parents, works out each vertex's path, and sets up blended
 * gradients and the fill's turn. The step queries, the bounds, MakeStateAt and the Describe
 * methods then read those tables for a step number, where step 0 is the start state. A plain build
 * may leave the vertices waiting, so code that reads m_TweenVertices or m_Marks goes through
 * EnsureVertices first or branches on m_bVerticesPending. Two derived tweens replace Build: one
 * tweens the outline around a line, the other runs over four key states.
 */
#include "kinds/vertex/vertex_tween.h"

#include "base/memory/spare_vectors.h"
#include "kinds/vertex/vertex_shape.h"
#include "model/shape/shape_parent.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glim {

namespace {

constexpr double kVertexPi = 3.14159265358979323846;

// Takes a null state and answers null for it, so callers can test the result alone.
const ShapeWVByFrame* AsWV(const ShapeByFrame* s) { return s ? s->AsVertexState() : nullptr; }

// Vertex parent i of a shape, read from a vertex shape's own list (the entry GetVertexParent
// answers, without a virtual call for every vertex of every tween). The list is not changed while
// it is read: where it is and how long it is are taken once.
class VertexParentsOf {
public:
    // Keeps a reference to the shape and a raw pointer into its list, so an instance is only good
    // for as long as the shape lives and its list is neither grown nor shrunk. The users here make
    // one on the stack for the length of one walk.
    explicit VertexParentsOf(const CShapeParent& shape) : m_shape(shape) {
        if (const ShapeWV* wv = shape.AsVertexShape()) {
            m_list = wv->m_VertexParents.Slots().data();
            m_size = wv->m_VertexParents.size();
            m_own = true;
        }
    }
    const CVertexParent* operator[](int i) const {
        if (!m_own) return m_shape.GetVertexParent(i);
        return i >= 0 && static_cast<std::size_t>(i) < m_size ? m_list[i].get() : nullptr;
    }
    // The shape's own list when it holds parents 0 .. n - 1, else null.
    const std::unique_ptr<CVertexParent>* List(int n) const {
        // Gives the raw array only when a walk over 0 .. n - 1 stays inside it. A shorter list, or
        // a shape that is no vertex shape, answers null and the caller goes through operator[],
        // which checks the index.
        return m_own && n >= 0 && static_cast<std::size_t>(n) <= m_size ? m_list : nullptr;
    }

private:
    const CShapeParent& m_shape;
    const std::unique_ptr<CVertexParent>* m_list = nullptr;
    std::size_t m_size = 0;
    // Kept apart from m_list because the data pointer of an empty list may itself be null. With
    // the flag, an empty own list is still answered from here and not through the virtual call.
    bool m_own = false;
};

// Vertex i of a state's outline, read from the list of a vertex state whose outline is its own
// (the entry GetVertex answers), taken once as above.
class VerticesOf {
public:
    // Dereferences the state's outline without a test, so the state must have one; EndsByIndex
    // checks that before it makes these.
    explicit VerticesOf(const ShapeByFrame& state) : m_outline(*state.Outline()) {
        const ShapeWVByFrame* wv = AsWV(&state);
        // A vertex state can answer an outline that is some other object. The cast brings the
        // state to its VertexOutline base so that two pointers of the same type are compared, and
        // the state's own list is read only when they are the same object.
        if (wv && static_cast<const VertexOutline*>(wv) == &m_outline) {
            m_list = wv->m_Vertices.Slots().data();
            m_size = wv->m_Vertices.size();
            m_own = true;
        }
    }
    int Count() const { return m_own ? static_cast<int>(m_size) : m_outline.GetVertexCount(); }
    // Whether vertices 0 .. n - 1 are all there.
    bool AllThere(int n) const {
        if (!m_own) {
            for (int i = 0; i < n; ++i)
                if (!m_outline.GetVertex(i)) return false;
            return true;
        }
        // A list shorter than n counts as not all there, and the test comes before the walk so
        // that m_list + n stays inside the array.
        if (n < 0 || static_cast<std::size_t>(n) > m_size) return false;
        return std::none_of(m_list, m_list + n, [](const std::unique_ptr<CVertexByFrame>& v) { return !v; });
    }
    // The state's own list, or null when its outline is not its own.
    const std::unique_ptr<CVertexByFrame>* List() const { return m_own ? m_list : nullptr; }
    const CVertexByFrame* operator[](int i) const {
        if (!m_own) return m_outline.GetVertex(i);
        return i >= 0 && static_cast<std::size_t>(i) < m_size ? m_list[i].get() : nullptr;
    }

private:
    const VertexOutline& m_outline;
    const std::unique_ptr<CVertexByFrame>* m_list = nullptr;
    std::size_t m_size = 0;
    bool m_own = false;
};

// How many steps forward round a ring of n lead from b to a. Both must lie in 0 .. n - 1, as only
// one n is added: for a = 1, b = 4, n = 5 the difference is -3 and the answer 2.
int CyclicDistance(int a, int b, int n) {
    int d = a - b;
    if (d < 0) d += n;
    return d;
}

// Polar angle in degrees of (dx, dy); straight up or down when dx is (almost) zero.
double PolarAngleDegrees(double dx, double dy) {
    // Catches the division by a zero dx below, and counts a point lying on the centre itself as 90
    // degrees. Otherwise atan covers only the right half plane and the two corrections do the
    // rest: (-10, 10) gives -45, then 135, and (10, -10) gives -45, then 315.
    if (std::fabs(dx) <= 0.1) return dy >= 0 ? 90.0 : 270.0;
    double a = std::atan(dy / dx) * 180.0 / 3.1415926535;
    if (dx < 0)
        a += 180.0;
    else if (dy < 0)
        a += 360.0;
    return a;
}

// An angle from atan(c / a) brought into the quadrant of (a, c).
double FixAngle(double angle, double a, double c) {
    // atan cannot tell (a, c) from (-a, -c), so the angle may be half a turn off. It is first
    // brought into one positive turn and then moved by half a turn if it lies in the opposite
    // quadrant. For a = -1, c = 1: atan gives -0.785, a full turn makes it 5.498, and taking off
    // half a turn leaves 2.356, which is 135 degrees.
    if (angle < 0) angle += 2 * kVertexPi;
    if (angle > 2 * kVertexPi) angle -= 2 * kVertexPi;
    if (a > 0 && c > 0) {
        if (angle >= kVertexPi && angle < 4.712301) angle -= kVertexPi;
    } else if (a < 0 && c > 0) {
        if (angle >= 4.712301 && angle < 2 * kVertexPi) angle -= kVertexPi;
    } else if (a > 0 && c < 0) {
        if (angle >= 1.5707079 && angle < kVertexPi) angle += kVertexPi;
    } else if (a < 0 && c < 0) {
        if (angle >= 0 && angle < 1.5707079) angle += kVertexPi;
    }
    return angle;
}

double FillAngle(double a, double c) {
    // Keeps the division away from an a near zero; the sign of c alone then picks the quarter or
    // the three-quarter turn.
    if (std::fabs(a) <= 0.001) return c > 0 ? kVertexPi / 2 : 3 * kVertexPi / 2;
    // atan(±0) is ±0: the unturned fill (c = 0, the usual one) needs no atan.
    const double q = c / a;
    return FixAngle(q == 0 ? q : std::atan(q), a, c);
}

// The fill transform of a state; the identity for kinds without one.
// A state without a fill of its own answers the identity (asked often: no cast).
AffineF FillOf(const ShapeByFrame* s) { return s ? s->FillTransform() : AffineF{}; }

// Moves a band's transparency towards 255 by t / 256 of what is left: a = 100 and t = 128 give 100
// + (155 * 128 >> 8) = 177. The shift divides by 256 and not 255, so a = 0 with t = 255 ends at
// 254. A t of zero or less leaves the value as it is.
int FadeBand(int a, int t) {
    if (t > 0) a = std::clamp(a + (((255 - a) * t) >> 8), 0, 255);
    return a;
}

// Gives a flat rectangle a size of 2 across the flat direction, so that a level or upright line
// still has an area: left = right = 5 becomes 4 and 6.
void Widen(RectF& r) {
    if (r.right == r.left) {
        r.left -= 1;
        r.right += 1;
    }
    if (r.bottom == r.top) {
        r.top -= 1;
        r.bottom += 1;
    }
}

// No points give a default rectangle, returned before it could be widened; a single point gives
// one of 2 by 2 around it.
RectF StepBounds(const std::vector<OutlinePoint>& pts) {
    RectF r;
    if (pts.empty()) return r;
    const RectI b = BoundsOf(pts);
    r = RectF{static_cast<float>(b.left), static_cast<float>(b.top), static_cast<float>(b.right),
              static_cast<float>(b.bottom)};
    Widen(r);
    return r;
}

RectI ToIRect(const RectF& r) {
    return RectI{static_cast<int>(std::floor(r.left)), static_cast<int>(std::floor(r.top)),
                 static_cast<int>(std::ceil(r.right)), static_cast<int>(std::ceil(r.bottom))};
}

}  // namespace

// ===========================================================================
// CTweenShapeWV
// ===========================================================================

CTweenShapeWV::CTweenShapeWV(CFunDoc* doc, int outline, ColorRef background, ShapeByFrame* start, int steps,
                             ShapeByFrame* end, int kept)
    : CTweenShape(doc, outline, background, start, steps, end, kept),
      m_pStartWV(AsWV(m_pStart)),
      m_pFillStart(m_pStart),
      m_pFillEnd(m_pEnd) {}

// The step gradients are dropped from the last to the first, and the arrays of marks and paths are
// handed to the spare arrays, from which ResetVertexTables and FinishLinear take theirs in a later
// tween.
CTweenShapeWV::~CTweenShapeWV() {
    while (!m_StepGradients.empty()) m_StepGradients.pop_back();
    app::SpareVectors<int>::Give(m_Marks);
    app::SpareVectors<float>::Give(m_Paths);
}

// An index outside the list answers null, and the queries built on this one turn that into 0 or
// false.
CTweenVertex* CTweenShapeWV::GetTweenVertex(int i) const {
    EnsureVertices();
    return i >= 0 && i < static_cast<int>(m_TweenVertices.size()) ? m_TweenVertices[static_cast<std::size_t>(i)]
                                                                  : nullptr;
}

// 0 means that the vertex was found in the state, 1 that it had to be placed. TakeValues fills the
// marks afresh for each side and the end side comes last, so after a linear build they tell about
// the end state alone.
int CTweenShapeWV::GetPlacementMark(int i) const {
    EnsureVertices();
    return i >= 0 && i < static_cast<int>(m_Marks.size()) ? m_Marks[i] : 0;
}

int CTweenShapeWV::GetVertexRestart(int i) const {
    const CTweenVertex* v = GetTweenVertex(i);
    return v ? v->GetRestart() : 0;
}

bool CTweenShapeWV::IsVertexCurved(int i) const {
    const CTweenVertex* v = GetTweenVertex(i);
    return v ? v->IsSpline() : 0;
}

// Answers from the count EndsByIndex made while the vertices wait, so asking does not cause them
// to be built. Both ways count one edge per vertex and one more per curve: four vertices of which
// one is a curve make 5.
int CTweenShapeWV::GetEdgeCount() const {
    if (m_bVerticesPending) return m_nPendingEdges;
    return static_cast<int>(m_TweenVertices.size() + m_TweenVertices.CurveCount());
}

CGradient* CTweenShapeWV::GetStepGradient(int i) const {
    if (i < 0 || i >= static_cast<int>(m_StepGradients.size())) return nullptr;
    return m_StepGradients[i].get();
}

// The place in the list is the step number, so gradients must be added in step order. A null one
// is dropped without leaving a gap, and those added after it would then move down by one.
void CTweenShapeWV::AddStepGradient(std::unique_ptr<CGradient> gradient) {
    if (gradient) m_StepGradients.push_back(std::move(gradient));
}

// Must clear the counts before SetUpGradients runs, since that appends to the list ResetCounts
// empties. A missing start state leaves a tween with cleared tables and no vertices, which the
// queries answer with zeros.
void CTweenShapeWV::Build() {
    Prepare();
    const int n = m_pShapeParent ? m_pShapeParent->GetVertexParentCount() : 0;
    // The vertex tables are made with the vertices (BuildVertices): a tween whose vertices wait
    // makes none.
    ResetCounts(n);
    m_bVerticesPending = false;
    if (!m_pStart) {
        ResetVertexTables(false);
        return;
    }

    FillStartAndEnd();
    SetUpGradients(m_pStart, m_pEnd, m_nSteps);

    // Transparency increments follow the effects' start and end values.
    const float step = static_cast<float>(m_dStep);
    m_fBodyAlphaStep = static_cast<float>(GetBodyAlphaEnd() - GetBodyAlphaStart()) * step;
    m_fLineAlphaStep = static_cast<float>(GetLineAlphaEnd() - GetLineAlphaStart()) * step;

    // The same two states are given twice: once to judge whether the fill can turn, once to take
    // the angles from.
    SetUpRotatingFill(m_pStart, m_pEnd, m_pStart, m_pEnd);
    // A tween asked for its ends first, whose two states hold a vertex for every vertex parent in
    // order and which does not turn about a point, answers its ends and its change straight from
    // the states; its in-between vertices are made when something asks for them.
    m_bPolar = 0;
    if (m_bVerticesOnDemand && !TurnsAboutPivot() && EndsByIndex(m_nPendingEdges, m_bPendingStraight)) {
        m_bVerticesPending = true;
        return;
    }
    BuildVertices();
    SetUpPolar();
}

// Makes the vertices and their paths, either within Build or later for a tween whose vertices
// waited. It resets only the vertex tables: going through ResetBuild would also throw away the
// step gradients Build has already made. The order is fixed: add the vertices, take the start and
// the end values, and only then work out the paths from both.
void CTweenShapeWV::BuildVertices() {
    m_bVerticesPending = false;
    m_bPendingStraight = false;
    const int n = m_nVertexCount;
    ResetVertexTables(false);
    // Winding over the start state's vertices. The lists of a build are kept from build to build
    // (a movie's tweens are built by the thousand).
    thread_local std::vector<PointF> startPoints;
    // The list outlives the call, so it must be emptied first or the previous tween's points would
    // join this one's. It is separate for each thread.
    startPoints.clear();
    bool anyRestart = false;
    const VertexOutline* startOutline = m_pStart->Outline();
    for (int i = 0, count = startOutline ? startOutline->GetVertexCount() : 0; i < count; ++i) {
        const CVertexByFrame* v = startOutline->GetVertex(i);
        if (!v) continue;
        startPoints.push_back({v->GetX(), v->GetY()});
        anyRestart = anyRestart || v->IsRestart();
    }
    ComputeWinding(startPoints, anyRestart);

    for (int i = 0; i < n; ++i) m_TweenVertices.Add(m_pShapeParent->GetVertexParent(i));

    const int startCount = VertexCountOf(*m_pStart);
    // An open shape whose end state has exactly one vertex more is taken as growing: PlaceMissing
    // then puts the missing point on a neighbour instead of between two, and the new edge starts
    // with no length.
    const bool grown = VertexCountOf(*m_pEnd) == startCount + 1 && !m_pStart->IsClosedShape();
    thread_local std::vector<const CVertexByFrame*> found;
    for (int side = 0; side < 2; ++side) {
        const VertexOutline* state = (side == 0 ? m_pStart : m_pEnd)->Outline();
        // assign also clears what the start side left, so an entry not found in the end state
        // cannot keep a pointer into the start state.
        found.assign(static_cast<std::size_t>(n), nullptr);
        if (!state) {
            // No vertices to take: every entry stays null.
        } else if (state->GetVertexCount() == n) {
            for (int i = 0; i < n; ++i) found[i] = state->GetVertex(i);
        } else {
            // With another count than the parents', index i of the state need not be parent i, so
            // each vertex is looked up by its parent. One that is not found stays null and is
            // placed by TakeValues.
            for (int i = 0; i < n; ++i) found[i] = state->FindVertexOfParent(m_pShapeParent->GetVertexParent(i));
        }
        TakeValues(found, side == 1, grown);
    }
    FinishLinear();
}

bool CTweenShapeWV::TurnsAboutPivot() const {
    // The test SetUpPolar makes before it turns the vertices.
    if (!m_pShapeParent) return false;
    // A pivot of (-1, -1) counts as no pivot. This test and the one in SetUpPolar must agree:
    // Build lets vertices wait only when this answers false, and that path does not run
    // SetUpPolar, so a looser test here would leave a turning tween moving in straight lines.
    const bool hasPoint = !(m_pShapeParent->m_Pivot.x == -1.0f && m_pShapeParent->m_Pivot.y == -1.0f);
    return hasPoint && m_nSteps > 0 && m_fX0 == m_fX1 && m_fY0 == m_fY1;
}

// Tells whether vertex i of both states can be paired with parent i with none missing, which is
// what lets the vertices wait. On true, `edges` holds the edge count and `straight` says whether
// plain corner lists describe both ends. DescribeStepsFromStates and ChangesOverSteps dereference
// the states' vertices without a test on the strength of this answer.
bool CTweenShapeWV::EndsByIndex(int& edges, bool& straight) const {
    const int n = m_nVertexCount;
    straight = false;
    if (n <= 0 || !m_pShapeParent) return false;
    // One edge per vertex, and one more for each curve.
    edges = n;
    bool lines = true;
    // Counts one parent. A curve adds an edge and ends the straight case; so does a null parent,
    // one that restarts a contour or one that makes no vertex, because the straight description
    // has one plain corner for each index and no room for such details. With 4 parents of which
    // one is a curve, edges ends at 5 and straight at false.
    auto take = [&](const CVertexParent* vp) {
        if (vp && vp->IsSpline()) {
            ++edges;
            lines = false;
        } else if (!vp || vp->m_bRestart || !vp->MakesVertices()) {
            lines = false;
        }
    };
    // Has to come before the readers below, which dereference the outline in their constructor.
    for (const ShapeByFrame* s : {m_pStart, m_pEnd})
        if (!s || !s->Outline()) return false;
    const VertexParentsOf parents(*m_pShapeParent);
    const VerticesOf a(*m_pStart), b(*m_pEnd);
    if (a.Count() != n || b.Count() != n) return false;
    const std::unique_ptr<CVertexParent>* ownParents = parents.List(n);
    const std::unique_ptr<CVertexByFrame>*aList = a.List(), *bList = b.List();
    if (ownParents && aList && bList) {
        // Lists of their own (the usual case): one walk over the three.
        for (int i = 0; i < n; ++i) {
            if (!aList[i] || !bList[i]) return false;
            take(ownParents[i].get());
        }
        straight = lines;
        return true;
    }
    for (int i = 0; i < n; ++i) take(parents[i]);
    if (!a.AllThere(n) || !b.AllThere(n)) return false;
    // DescribeStraightEnds hands out the states' own lists, so straight edges alone are not
    // enough: both lists must be there to hand out.
    straight = lines && aList && bList;
    return true;
}

// The full reset, for the builds that make their vertices at once. Build itself calls the two
// halves apart because its vertex tables may have to wait.
void CTweenShapeWV::ResetBuild(int vertexCount, bool cubic) {
    ResetCounts(vertexCount);
    ResetVertexTables(cubic);
}

void CTweenShapeWV::ResetCounts(int vertexCount) {
    m_nVertexCount = vertexCount;
    m_StepGradients.clear();
    m_Paths.clear();
    // Until FinishLinear fills the flat paths again, GetStepPoints must ask the vertices
    // themselves.
    m_bFlatPaths = false;
}

void CTweenShapeWV::ResetVertexTables(bool cubic) {
    // The marks' and paths' arrays come from the spare arrays when they are first filled.
    app::SpareVectors<int>::TakeFor(m_Marks);
    // Every vertex starts out marked as not found; TakeValues clears the mark of those it finds.
    m_Marks.assign(m_nVertexCount, 1);
    m_TweenVertices.Reset(static_cast<std::size_t>(std::max(m_nVertexCount, 0)), cubic);
}

// Turns the key values into paths and copies them to a flat array, 8 floats a vertex: x start and
// change, y start and change, then the same four for the control point. Both sides must have been
// taken before. The array is a copy, so a start or change altered in a tween vertex afterwards
// would not be seen by GetStepPoints.
void CTweenShapeWV::FinishLinear() {
    const std::size_t n = m_TweenVertices.size();
    app::SpareVectors<float>::TakeFor(m_Paths);
    m_Paths.resize(n * 8);
    m_bFlatPaths = true;
    float* path = m_Paths.data();
    for (std::size_t i = 0; i < n; ++i, path += 8) {
        CTweenVertex* v = m_TweenVertices[i];
        // Linear builds make their vertices with TweenVertexList::Add: curves are
        // CTweenSplineVertex, the others CTweenLineVertex (their own set-up called straight).
        const bool isCurve = m_TweenVertices.KindOf(i).curve;
        if (isCurve)
            static_cast<CTweenSplineVertex*>(v)->CTweenSplineVertex::SetupLinear(m_fDx, m_fDy);
        else
            static_cast<CTweenLineVertex*>(v)->CTweenLineVertex::SetupLinear(m_fDx, m_fDy);
        const float point[4] = {v->m_x0, v->m_dx, v->m_y0, v->m_dy};
        std::copy(point, point + 4, path);
        if (isCurve) {
            const auto* curve = static_cast<const CTweenSplineVertex*>(v);
            const float control[4] = {curve->m_xc0, curve->m_dxc, curve->m_yc0, curve->m_dyc};
            std::copy(control, control + 4, path + 4);
        } else {
            // A straight vertex stores its point a second time as its control, so GetStepPoints
            // can run through all vertices without asking which are curves.
            std::copy(point, point + 4, path + 4);
        }
    }
}

// Finds the direction of the outline from its topmost point, the one with the smallest y and the
// first of several: winding is 1 when the next point lies to the right of the previous one. For
// (0,0) (10,0) (10,10) (0,10) the top is point 0, the previous x is 0 and the next 10, so it is 1.
void CTweenShapeWV::ComputeWinding(const std::vector<PointF>& points, bool anyRestart) {
    m_bWinding = 1;
    const int count = static_cast<int>(points.size());
    if (count > 0) {
        int top = 0;
        float best = 2147483648.0f;
        for (int i = 0; i < count; ++i) {
            if (points[i].y < best) {
                best = points[i].y;
                top = i;
            }
        }
        // Adding count before the remainder keeps the index from going negative when the top is
        // point 0.
        const PointF& prev = points[(top + count - 1) % count];
        const PointF& next = points[(top + 1) % count];
        m_bWinding = next.x > prev.x ? 1 : 0;
    }
    // With several contours the list is not one ring and the neighbours of the top may belong to
    // different ones, so the result is fixed at 1.
    if (anyRestart) m_bWinding = 1;
}

void CTweenShapeWV::SetKey(int i, bool end, float x, float y) { m_TweenVertices[i]->SetKey(end ? 1 : 0, {x, y}); }

void CTweenShapeWV::SetKeyControl(int i, bool end, float x, float y) {
    m_TweenVertices[i]->SetKeyControl(end ? 1 : 0, {x, y});
}

PointF CTweenShapeWV::KeyPoint(int i, bool end) const {
    const PointF p = m_TweenVertices[i]->Key(end ? 1 : 0);
    return PointF{p.x, p.y};
}

// Copies one state's points into the start or end keys of the tween vertices; `found` has the
// state's vertex for each entry, or null. The marks are filled afresh, since those of the other
// side would mislead PlaceMissing. Placing waits until the walk is over because it needs the
// neighbours on both sides of a gap, including later ones.
void CTweenShapeWV::TakeValues(const std::vector<const CVertexByFrame*>& found, bool end, bool grown) {
    const int n = static_cast<int>(m_TweenVertices.size());
    std::fill(m_Marks.begin(), m_Marks.end(), 1);
    bool missing = false;
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* v = i < static_cast<int>(found.size()) ? found[i] : nullptr;
        if (!v) {
            missing = true;
            continue;
        }
        CTweenVertex& t = *m_TweenVertices[i];
        (end ? t.m_x1 : t.m_x0) = v->GetX();
        (end ? t.m_y1 : t.m_y0) = v->GetY();
        if (m_TweenVertices.KindOf(static_cast<std::size_t>(i)).curve) {
            // Both curve kinds (linear and cubic) derive from CTweenSplineVertex.
            auto& curve = static_cast<CTweenSplineVertex&>(t);
            (end ? curve.m_xc1 : curve.m_xc0) = v->GetControlX();
            (end ? curve.m_yc1 : curve.m_yc0) = v->GetControlY();
        }
        m_Marks[i] = 0;
    }
    if (missing) PlaceMissing(end, grown);
}

// Gives the vertices a state does not have a place among those it has. Marks are only read here: a
// placed vertex keeps its 1, so the neighbour searches find points that really are in the state
// and not ones placed a moment ago.
void CTweenShapeWV::PlaceMissing(bool end, bool grown) {
    const int n = static_cast<int>(m_TweenVertices.size());
    for (int i = 0; i < n; ++i) {
        if (m_Marks[i] == 0) continue;
        // The nearest present neighbours before and after i. The searches reach all the way round,
        // so a state with a single present vertex still finds it.
        int p = -1;
        int q = -1;
        for (int k = 1; k <= n - 1 && p < 0; ++k) {
            const int j = ((i - k) % n + n) % n;
            if (m_Marks[j] == 0) p = j;
        }
        for (int k = 1; k <= n - 1 && q < 0; ++k) {
            const int j = (i + k) % n;
            if (m_Marks[j] == 0) q = j;
        }
        PointF placed{0.0f, 0.0f};
        // For a growing line the new vertex sits exactly on the nearest present one before it, or
        // after it if there is none before. With four vertices growing to five at the end, the
        // fifth starts on the fourth.
        if (grown) {
            if (p >= 0)
                placed = KeyPoint(p, end);
            else if (q >= 0)
                placed = KeyPoint(q, end);
        } else if (p >= 0 && q >= 0 && p != q) {
            // Divides the stretch between the two neighbours by index and not by length. With n =
            // 5, p = 1, q = 4 and i = 2 the distances are 1, 2 and 3, so the point is (2a + b) /
            // 3, a third of the way. Since p and q differ, dqp is at least 1 and the division is
            // sound.
            const float dip = static_cast<float>(CyclicDistance(i, p, n));
            const float dqi = static_cast<float>(CyclicDistance(q, i, n));
            const float dqp = static_cast<float>(CyclicDistance(q, p, n));
            const PointF a = KeyPoint(p, end);
            const PointF b = KeyPoint(q, end);
            placed = PointF{(a.x * dqi + b.x * dip) / dqp, (a.y * dqi + b.y * dip) / dqp};
        } else if (p >= 0) {
            // Fewer than two present vertices: nothing to interpolate between.
            placed = KeyPoint(p, end);
        } else if (q >= 0) {
            placed = KeyPoint(q, end);
        }
        SetKey(i, end, placed.x, placed.y);
        if (m_TweenVertices[i]->IsSpline()) {
            const PointF prev = KeyPoint((i + n - 1) % n, end);
            SetKeyControl(i, end, (prev.x + placed.x) / 2, (prev.y + placed.y) / 2);
        }
    }
    // A present curve that follows a placed vertex bends from the placed point.
    for (int i = 0; i < n; ++i) {
        const int prevIndex = (i + n - 1) % n;
        // The control point taken from the state belongs to an edge that starts at a vertex this
        // state does not have. Half way between the placed point and its own the edge is straight,
        // so the curve begins or ends flat. This needs a second walk, when the missing vertices
        // have their places.
        if (m_Marks[i] == 0 && m_Marks[prevIndex] == 1 && m_TweenVertices[i]->IsSpline()) {
            const PointF prev = KeyPoint(prevIndex, end);
            const PointF own = KeyPoint(i, end);
            SetKeyControl(i, end, (prev.x + own.x) / 2, (prev.y + own.y) / 2);
        }
    }
}

// Makes gradient copies for both ends, or for neither when no state has one, so later code can
// take the two pointers as both set or both null. Copies are used because BuildStepGradients
// writes a colour ramp into them, which must not reach the states.
void CTweenShapeWV::SetUpGradients(ShapeByFrame* a, ShapeByFrame* b, int steps) {
    m_pStartGradientCopy.reset();
    m_pEndGradientCopy.reset();
    m_pStartGradient = nullptr;
    m_pEndGradient = nullptr;
    m_nBandCount = 0;
    const CGradient* ga = a ? a->GetGradient() : nullptr;
    const CGradient* gb = b ? b->GetGradient() : nullptr;
    if (!ga && !gb) return;
    // A solid fill blends into the other end's gradient through a stand-in of its own colour and
    // transparency; the stand-in belongs to the tween, the state keeps its solid fill.
    auto standIn = [](const CGradient* model, const ShapeByFrame* solid) {
        std::unique_ptr<CGradient> g = model->Clone();
        for (auto& band : g->m_GradientBands) {
            band->m_Color = solid->GetBodyColor();
            band->m_nTransparency = static_cast<int>(solid->GetBodyTrans());
        }
        return g;
    };
    m_pStartGradientCopy = ga ? ga->Clone() : standIn(gb, a);
    m_pEndGradientCopy = gb ? gb->Clone() : standIn(ga, b);
    m_pStartGradient = m_pStartGradientCopy.get();
    m_pEndGradient = m_pEndGradientCopy.get();
    BuildStepGradients(steps);
}

// Makes steps + 1 gradients, for steps 0 to `steps`. The end key frame at steps + 1 has none,
// which is why SetStepFill and DescribeStepValues fall back to the end gradient there.
void CTweenShapeWV::BuildStepGradients(int steps) {
    CGradient& s = *m_pStartGradientCopy;
    CGradient& e = *m_pEndGradientCopy;
    const int t0 = GetBodyAlphaStart();
    const int t1 = GetBodyAlphaEnd();
    s.BuildColorRamp(t0);
    e.BuildColorRamp(t1);
    // Weights are whole numbers that add up to 512, so a shift by 9 divides the mixed colours.
    // With steps = 3 a step weighs 128 and the start counts 512, 384, 256 and 128. The division
    // rounds down: steps = 4 gives 102, and the last step still has 104 of the start instead of a
    // fifth.
    const int w = 512 / (steps + 1);
    const float inv = 1.0f / 512.0f;
    const int common = std::min(s.GetBandCount(), e.GetBandCount());
    m_nBandCount = steps < 3 ? s.GetBandCount() : common;
    for (int i = 0; i <= steps; ++i) {
        const int ws = 512 - i * w;
        const int we = 512 - ws;
        auto g = std::make_unique<CGradient>();
        g->m_bLinear = s.m_bLinear;
        // For weights 384 and 128, a scale going from 1 to 3 comes to (384 + 384) / 512 = 1.5.
        auto mix = [&](float a, float b) { return static_cast<float>(ws * a + we * b) * inv; };
        g->m_fScaleX = mix(s.m_fScaleX, e.m_fScaleX);
        g->m_fScaleY = mix(s.m_fScaleY, e.m_fScaleY);
        g->m_fSkewB = mix(s.m_fSkewB, e.m_fSkewB);
        g->m_fSkewC = mix(s.m_fSkewC, e.m_fSkewC);
        g->m_fCentreX = mix(s.m_fCentreX, e.m_fCentreX);
        g->m_fCentreY = mix(s.m_fCentreY, e.m_fCentreY);
        for (int j = 0; j < 256; ++j) {
            g->m_Red[j] = (s.m_Red[j] * ws + e.m_Red[j] * we) >> 9;
            g->m_Green[j] = (s.m_Green[j] * ws + e.m_Green[j] * we) >> 9;
            g->m_Blue[j] = (s.m_Blue[j] * ws + e.m_Blue[j] * we) >> 9;
            g->m_Trans[j] = (s.m_Trans[j] * ws + e.m_Trans[j] * we) >> 9;
        }
        // A tween of fewer than three steps gives its gradients the start's bands, faded by the
        // start transparency; the blend then shows in the ramp and the placement above, not in the
        // bands.
        if (steps < 3) {
            for (const auto& band : s.m_GradientBands) {
                std::unique_ptr<CGradientBand> copy = band->Clone();
                copy->m_nTransparency = FadeBand(copy->m_nTransparency, t0);
                g->AddBand(std::move(copy));
            }
        } else {
            // Only bands that both ends have are paired, by index; the extra ones of the longer
            // gradient are left out, which is also what m_nBandCount says for this case. Each
            // transparency is faded by its own end's value before the two are mixed.
            for (int k = 0; k < common; ++k) {
                const CGradientBand& a = *s.GetBand(k);
                const CGradientBand& b = *e.GetBand(k);
                const float pos = static_cast<float>(we * b.m_fPosition + ws * a.m_fPosition) * inv;
                const int r = (RedOf(a.m_Color) * ws + RedOf(b.m_Color) * we) >> 9;
                const int gr = (GreenOf(a.m_Color) * ws + GreenOf(b.m_Color) * we) >> 9;
                const int bl = (BlueOf(a.m_Color) * ws + BlueOf(b.m_Color) * we) >> 9;
                const int a0 = FadeBand(a.m_nTransparency, t0);
                const int a1 = FadeBand(b.m_nTransparency, t1);
                g->AddBand(std::make_unique<CGradientBand>(MakeRgb(r, gr, bl), pos, (a0 * ws + a1 * we) >> 9));
            }
        }
        AddStepGradient(std::move(g));
    }
}

// Decides whether the fill turns by an angle or its matrix is blended term by term. `a` and `b`
// are judged, `angleA` and `angleB` give the angles and are remembered for the fill queries. The
// remembered states are set before the early return, because the blended case needs them too.
void CTweenShapeWV::SetUpRotatingFill(ShapeByFrame* a, ShapeByFrame* b, ShapeByFrame* angleA, ShapeByFrame* angleB) {
    m_pFillStart = angleA;
    m_pFillEnd = angleB;
    m_bRotatingFill = 0;
    m_fFillAngleStart = 0.0f;
    m_fFillAngleEnd = 0.0f;
    const AffineF s = FillOf(a);
    const AffineF e = FillOf(b);
    const double det = static_cast<double>(s.d) * s.a - static_cast<double>(s.c) * s.b;
    const double det2 = static_cast<double>(e.d) * e.a - static_cast<double>(e.c) * e.b;
    // Both matrices must look like turns: b and c opposite to within 0.05, neither sine above
    // 1.05, and determinants less than 5 percent apart. A turn of 30 degrees has b = 0.5 and c =
    // -0.5, sum 0, and determinant 0.75 + 0.25 = 1. The strict comparison also refuses a start
    // matrix with determinant 0.
    const bool usable = std::fabs(s.b + s.c) < 0.05 && std::fabs(e.b + e.c) < 0.05 && std::fabs(s.b) <= 1.05 &&
                        std::fabs(e.b) <= 1.05 && std::fabs(det - det2) < std::fabs(det) * 0.05;
    if (!usable) return;
    // The plain tween takes its angles from the same two states.
    const AffineF sa = angleA == a ? s : FillOf(angleA);
    const AffineF ea = angleB == b ? e : FillOf(angleB);
    m_fFillAngleStart = static_cast<float>(FillAngle(sa.a, sa.b));
    // The same fill turns by nothing (and its angle is worked out once).
    m_fFillAngleEnd = sa.a == ea.a && sa.b == ea.b ? m_fFillAngleStart : static_cast<float>(FillAngle(ea.a, ea.b));
    // Equal angles leave the flag at 0, so the fill goes through the term-by-term blend and keeps
    // the values of the states' matrices.
    m_bRotatingFill = m_fFillAngleStart != m_fFillAngleEnd ? 1 : 0;
}

// Turns the straight paths into an angle and a radius about the pivot, each with its change per
// step. It needs the key values of both sides, so it comes after BuildVertices. Nothing is set up
// without a pivot, without steps, or when the shape's position differs between the two states.
void CTweenShapeWV::SetUpPolar() {
    m_bPolar = 0;
    if (!m_pShapeParent) return;
    const bool hasPoint = !(m_pShapeParent->m_Pivot.x == -1.0f && m_pShapeParent->m_Pivot.y == -1.0f);
    if (!hasPoint || m_nSteps <= 0 || m_fX0 != m_fX1 || m_fY0 != m_fY1) return;
    m_bPolar = 1;
    // The pivot is given in the same space as the positions while vertices are local to them, so
    // it is moved into local coordinates. One subtraction serves both ends because the positions
    // are equal here.
    m_Pivot.x = m_pShapeParent->m_Pivot.x - m_fX0;
    m_Pivot.y = m_pShapeParent->m_Pivot.y - m_fY0;
    // The turn is spread over all N + 1 steps, so the last step lands on the end key frame.
    const double parts = m_nSteps + 1;
    auto setUp = [&](PointF key0, PointF key1, float& angle0, float& angleStep, float& radius0, float& radiusStep) {
        const float x0 = key0.x, y0 = key0.y, x1 = key1.x, y1 = key1.y;
        const double r0 = std::hypot(x0 - m_Pivot.x, y0 - m_Pivot.y);
        const double r1 = std::hypot(x1 - m_Pivot.x, y1 - m_Pivot.y);
        const double a0 = PolarAngleDegrees(x0 - m_Pivot.x, y0 - m_Pivot.y);
        const double a1 = PolarAngleDegrees(x1 - m_Pivot.x, y1 - m_Pivot.y);
        // Takes the shorter way round. From 350 to 10 degrees the difference is -340 and becomes
        // 20; with 9 steps there are 10 parts, so each step turns by 2 degrees. A difference of
        // exactly 180 is left as it is and keeps its sign.
        double diff = a1 - a0;
        if (diff > 180.0)
            diff -= 360.0;
        else if (diff < -180.0)
            diff += 360.0;
        radius0 = static_cast<float>(r0);
        radiusStep = static_cast<float>((r1 - r0) / parts);
        angle0 = static_cast<float>(a0 * 3.1415926535 / 180.0);
        angleStep = static_cast<float>(diff * 3.1415927 / 180.0 / parts);
    };
    for (std::size_t i = 0; i < m_TweenVertices.size(); ++i) {
        CTweenVertex* v = m_TweenVertices[i];
        // The end point in local coordinates: the position does not change in polar mode.
        float a0, as, r0, rs;
        setUp(v->Key(0), v->Key(1), a0, as, r0, rs);
        v->SetAngle0(a0);
        v->SetAngleStep(as);
        v->SetRadius0(r0);
        v->SetRadiusStep(rs);
        if (v->IsSpline()) {
            setUp(v->KeyControl(0), v->KeyControl(1), a0, as, r0, rs);
            v->SetControlAngle0(a0);
            v->SetControlAngleStep(as);
            v->SetControlRadius0(r0);
            v->SetControlRadiusStep(rs);
        }
    }
}

float CTweenShapeWV::PolarX(const CTweenVertex& v, int step, bool control) const {
    // Polar paths count in whole steps, not in the fraction the straight paths use: the increments
    // were already divided by N + 1, so step 0 gives the start key and step N + 1 the end key.
    const float s = static_cast<float>(step);
    if (control)
        return std::cos(v.GetControlAngle0() + s * v.GetControlAngleStep()) *
                   (v.GetControlRadius0() + s * v.GetControlRadiusStep()) +
               m_Pivot.x;
    return std::cos(v.GetAngle0() + s * v.GetAngleStep()) * (v.GetRadius0() + s * v.GetRadiusStep()) + m_Pivot.x;
}

float CTweenShapeWV::PolarY(const CTweenVertex& v, int step, bool control) const {
    const float s = static_cast<float>(step);
    if (control)
        return std::sin(v.GetControlAngle0() + s * v.GetControlAngleStep()) *
                   (v.GetControlRadius0() + s * v.GetControlRadiusStep()) +
               m_Pivot.y;
    return std::sin(v.GetAngle0() + s * v.GetAngleStep()) * (v.GetRadius0() + s * v.GetRadiusStep()) + m_Pivot.y;
}

// ---- vertex queries ---------------------------------------------------------

float CTweenShapeWV::GetLocalPointXAt(int v, int step) const {
    const CTweenVertex* tv = GetTweenVertex(v);
    if (!tv) return 0.0f;
    return m_bPolar ? PolarX(*tv, step, false) : tv->GetXAt(Fraction(step));
}

float CTweenShapeWV::GetLocalPointYAt(int v, int step) const {
    const CTweenVertex* tv = GetTweenVertex(v);
    if (!tv) return 0.0f;
    return m_bPolar ? PolarY(*tv, step, false) : tv->GetYAt(Fraction(step));
}

float CTweenShapeWV::GetLocalHandleXAt(int v, int step) const {
    const CTweenVertex* tv = GetTweenVertex(v);
    // A straight vertex has no handle of its own and answers its point, so callers can treat all
    // vertices alike; an unknown index goes the same way and ends as 0.
    if (!tv || !tv->IsSpline()) return GetLocalPointXAt(v, step);
    return m_bPolar ? PolarX(*tv, step, true) : tv->GetControlXAt(Fraction(step));
}

float CTweenShapeWV::GetLocalHandleYAt(int v, int step) const {
    const CTweenVertex* tv = GetTweenVertex(v);
    if (!tv || !tv->IsSpline()) return GetLocalPointYAt(v, step);
    return m_bPolar ? PolarY(*tv, step, true) : tv->GetControlYAt(Fraction(step));
}

float CTweenShapeWV::GetLocalStartX(int v) const { return GetTweenVertex(v) ? GetTweenVertex(v)->Key(0).x : 0.0f; }
float CTweenShapeWV::GetLocalStartY(int v) const { return GetTweenVertex(v) ? GetTweenVertex(v)->Key(0).y : 0.0f; }
float CTweenShapeWV::GetLocalEndX(int v) const { return GetTweenVertex(v) ? GetTweenVertex(v)->Key(1).x : 0.0f; }
float CTweenShapeWV::GetLocalEndY(int v) const { return GetTweenVertex(v) ? GetTweenVertex(v)->Key(1).y : 0.0f; }

float CTweenShapeWV::GetLocalStartHandleX(int v) const {
    const CTweenVertex* tv = GetTweenVertex(v);
    return tv ? ((tv->IsSpline() ? tv->KeyControl(0) : tv->Key(0)).x) : 0.0f;
}

float CTweenShapeWV::GetLocalStartHandleY(int v) const {
    const CTweenVertex* tv = GetTweenVertex(v);
    return tv ? ((tv->IsSpline() ? tv->KeyControl(0) : tv->Key(0)).y) : 0.0f;
}

float CTweenShapeWV::GetLocalEndHandleX(int v) const {
    const CTweenVertex* tv = GetTweenVertex(v);
    return tv ? ((tv->IsSpline() ? tv->KeyControl(1) : tv->Key(1)).x) : 0.0f;
}

float CTweenShapeWV::GetLocalEndHandleY(int v) const {
    const CTweenVertex* tv = GetTweenVertex(v);
    return tv ? ((tv->IsSpline() ? tv->KeyControl(1) : tv->Key(1)).y) : 0.0f;
}

// Fills the points and the controls of one step for all tween vertices. Either array may be null,
// and one that is given must have room for every vertex. For a straight vertex the control equals
// the point.
void CTweenShapeWV::GetStepPoints(int step, PointF* points, PointF* controls) const {
    EnsureVertices();
    const float t = Fraction(step);
    const int n = static_cast<int>(m_TweenVertices.size());
    // The flat array exists only after FinishLinear and knows nothing of a turn about the pivot.
    // Cubic and polar tweens, and calls that want just one of the arrays, take the general loop
    // below.
    if (m_bFlatPaths && !m_bPolar && points && controls) {
        // The same arithmetic as the tween vertices' own (t × d + start), in one pass.
        const float* p = m_Paths.data();
        for (int i = 0; i < n; ++i, p += 8) {
            points[i] = PointF{t * p[1] + p[0], t * p[3] + p[2]};
            controls[i] = PointF{t * p[5] + p[4], t * p[7] + p[6]};
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const CTweenVertex& v = *m_TweenVertices[i];
        PointF p;
        PointF c;
        if (m_bPolar) {
            p = PointF{PolarX(v, step, false), PolarY(v, step, false)};
            c = v.IsSpline() ? PointF{PolarX(v, step, true), PolarY(v, step, true)} : p;
        } else {
            p = PointF{v.GetXAt(t), v.GetYAt(t)};
            c = v.IsSpline() ? PointF{v.GetControlXAt(t), v.GetControlYAt(t)} : p;
        }
        if (points) points[i] = p;
        if (controls) controls[i] = c;
    }
}

// ---- fill transform ---------------------------------------------------------

namespace {

// Converts to 16.16 fixed point when asked, still held in a float: 1.5 becomes 98304.
float Fixed(float v, int fixed) { return fixed ? v * 65536.0f : v; }

}  // namespace

double CTweenShapeWV::FillAngleAt(float t) const {
    // Turns the shorter way, as the vertices do. From 6.109 to 0.175 the difference is -5.934 and
    // becomes 0.349, so half way the angle is 6.283, a full turn, and not a way back through most
    // of the circle. The result may pass 2 pi, which sine and cosine do not mind.
    double diff = m_fFillAngleEnd - m_fFillAngleStart;
    if (diff > kVertexPi)
        diff -= 2 * kVertexPi;
    else if (diff < -kVertexPi)
        diff += 2 * kVertexPi;
    return m_fFillAngleStart + t * diff;
}

AffineF CTweenShapeWV::GetFillTransformAt(int step, int fixed) const {
    return FillTransformAt(Fraction(step), FillOf(m_pFillStart), FillOf(m_pFillEnd), fixed);
}

// The fill at fraction t between the matrices of the two ends. A turning fill is made anew from
// the angle, since blending two turned matrices term by term would shrink the fill on the way:
// half way between 0 and 90 degrees a and b would both be 0.5 instead of 0.707. The offset is
// blended straight in both cases.
AffineF CTweenShapeWV::FillTransformAt(float t, const AffineF& s, const AffineF& e, int fixed) const {
    AffineF f;
    if (m_bRotatingFill) {
        const double angle = FillAngleAt(t);
        f.a = f.d = Fixed(static_cast<float>(std::cos(angle)), fixed);
        f.b = Fixed(static_cast<float>(std::sin(angle)), fixed);
        f.c = -f.b;
    } else {
        f.a = Fixed(s.a + t * (e.a - s.a), fixed);
        f.d = Fixed(s.d + t * (e.d - s.d), fixed);
        f.b = Fixed(s.b + t * (e.b - s.b), fixed);
        f.c = Fixed(s.c + t * (e.c - s.c), fixed);
    }
    f.tx = Fixed(s.tx + t * (e.tx - s.tx), fixed);
    f.ty = Fixed(s.ty + t * (e.ty - s.ty), fixed);
    return f;
}

// ---- change test ------------------------------------------------------------

int CTweenShapeWV::ChangesOverSteps() const {
    // The tween's own values first: the effects' factors are asked of every effect.
    if (m_nLineTransStart != m_nLineTransEnd || m_nBodyTransStart != m_nBodyTransEnd ||
        m_BodyColorStart != m_BodyColorEnd || m_LineColorStart != m_LineColorEnd ||
        m_nThicknessStart != m_nThicknessEnd)
        return 1;
    if (GetZoomStart() != GetZoomEnd() || GetSpinXStart() != GetSpinXEnd() || GetSpinYStart() != GetSpinYEnd())
        return 1;
    // The states' whole matrices are compared, not the angles, so a fill that only moves counts as
    // a change too.
    if (FillOf(m_pFillStart) != FillOf(m_pFillEnd)) return 1;
    // The gradients the steps blend: a state without one is compared through its stand-in.
    const CGradient* gs = m_pStartGradient;
    const CGradient* ge = m_pEndGradient;
    if (gs && ge) {
        if (gs->GetBandCount() != ge->GetBandCount() || gs->m_fScaleX != ge->m_fScaleX ||
            gs->m_fScaleY != ge->m_fScaleY || gs->m_fSkewB != ge->m_fSkewB || gs->m_fSkewC != ge->m_fSkewC ||
            gs->m_fCentreX != ge->m_fCentreX || gs->m_fCentreY != ge->m_fCentreY)
            return 1;
        for (int k = 0; k < gs->GetBandCount(); ++k) {
            const CGradientBand& a = *gs->GetBand(k);
            const CGradientBand& b = *ge->GetBand(k);
            if (a.m_Color != b.m_Color || a.m_nTransparency != b.m_nTransparency || a.m_fPosition != b.m_fPosition)
                return 1;
        }
    }
    // Points count as the same when their whole parts are: 10.2 and 10.9 do not make a change,
    // 10.9 and 11.0 do.
    auto same = [](float a, float b) { return static_cast<int>(a) == static_cast<int>(b); };
    // Answers from the states while the vertices wait, so that the test alone does not build them.
    // The position is added on each side before comparing, because a shape whose vertices stay put
    // but which moves as a whole does change.
    if (m_bVerticesPending) {
        // The key values Build would give the in-between vertices: the states' own, by index.
        const VertexOutline& a = *m_pStart->Outline();
        const VertexOutline& b = *m_pEnd->Outline();
        for (int i = 0; i < m_nVertexCount; ++i) {
            const CVertexByFrame& va = *a.GetVertex(i);
            const CVertexByFrame& vb = *b.GetVertex(i);
            const CVertexParent* vp = m_pShapeParent->GetVertexParent(i);
            const bool curve = vp && vp->IsSpline();
            const float hx0 = curve ? va.GetControlX() : va.GetX(), hy0 = curve ? va.GetControlY() : va.GetY();
            const float hx1 = curve ? vb.GetControlX() : vb.GetX(), hy1 = curve ? vb.GetControlY() : vb.GetY();
            if (!same(va.GetX() + m_fX0, vb.GetX() + m_fX1) || !same(va.GetY() + m_fY0, vb.GetY() + m_fY1) ||
                !same(hx0 + m_fX0, hx1 + m_fX1) || !same(hy0 + m_fY0, hy1 + m_fY1))
                return 1;
        }
        return 0;
    }
    for (int i = 0; i < static_cast<int>(m_TweenVertices.size()); ++i) {
        if (!same(GetStartX(i), GetEndX(i)) || !same(GetStartY(i), GetEndY(i)) ||
            !same(GetStartHandleX(i), GetEndHandleX(i)) || !same(GetStartHandleY(i), GetEndHandleY(i)))
            return 1;
    }
    return 0;
}

// ---- bounds ----------------------------------------------------------------

void CTweenShapeWV::GatherStepOutline(std::vector<OutlinePoint>& out, PointF origin, float scale, int step) const {
    // Must precede reading the size, or a tween whose vertices wait would look empty and give no
    // outline.
    EnsureVertices();
    out.clear();
    const int n = static_cast<int>(m_TweenVertices.size());
    if (n == 0) return;
    OutlineMapping m;
    m.scale = scale;
    m.shift.x = m_fX0;
    m.shift.y = m_fY0;
    m.offset = PointI{static_cast<int>(origin.x), static_cast<int>(origin.y)};
    m.oversampling = 1;
    // An edge is drawn from the current point to its vertex, so the current point starts at the
    // last vertex: the edge to vertex 0 then closes the ring.
    PointI cur{static_cast<int>((GetLocalPointXAt(n - 1, step) + m_fX0) * scale + origin.x + 0.5f),
               static_cast<int>((GetLocalPointYAt(n - 1, step) + m_fY0) * scale + origin.y + 0.5f)};
    for (int i = 0; i < n; ++i) {
        CVertexParent* vp = m_TweenVertices[i]->GetParent();
        const float x = GetLocalPointXAt(i, step);
        const float y = GetLocalPointYAt(i, step);
        if (m_TweenVertices[i]->IsSpline()) {
            // A vertex made for the moment holds the step's values, so the outline is flattened by
            // the same AddOutlinePoints the states' vertices have, curves included.
            CSplineVertexByFrame v(vp);
            v.m_x = x;
            v.m_y = y;
            v.m_xControl = GetLocalHandleXAt(i, step);
            v.m_yControl = GetLocalHandleYAt(i, step);
            v.AddOutlinePoints(m, cur, out);
        } else {
            CLineVertexByFrame v(vp);
            v.m_x = x;
            v.m_y = y;
            v.AddOutlinePoints(m, cur, out);
        }
    }
}

void CTweenShapeWV::GetBoundsAt(RectF& rect, float scale, int step) const {
    std::vector<OutlinePoint> pts;
    GatherStepOutline(pts, PointF{}, scale, step);
    rect = StepBounds(pts);
}

namespace {

// The points turned and scaled about the centre of their bounds.
RectF TransformedBounds(std::vector<OutlinePoint>& pts, float ax, float ay, float k0, float k1) {
    // The centre of the bounds is the fixed point. For x from 0 to 10 and a factor of 2 the centre
    // is 5 and the result runs from -5 to 15. The sums are rounded to whole coordinates before the
    // new bounds are taken.
    const RectF plain = StepBounds(pts);
    const float cx = (plain.left + plain.right) / 2;
    const float cy = (plain.top + plain.bottom) / 2;
    std::vector<OutlinePoint> moved;
    moved.reserve(pts.size());
    for (const OutlinePoint& p : pts) {
        const float dx = static_cast<float>(p.p.x) - cx;
        const float dy = static_cast<float>(p.p.y) - cy;
        moved.push_back(OutlinePoint{{static_cast<int>(std::lround(cx + ax * dx + k1 * dy)),
                                      static_cast<int>(std::lround(cy + k0 * dx + ay * dy))},
                                     p.restart});
    }
    return StepBounds(moved);
}

}  // namespace

// The answer is not a success flag: it says whether this step is zoomed. The rectangle is filled
// either way.
bool CTweenShapeWV::GetStepBounds(RectI& rect, PointF origin, float scale, int step) const {
    float zoom = 1.0f, spinX = 1.0f, spinY = 1.0f, skew0 = 0.0f, skew1 = 0.0f, px = 0, py = 0, ox = 0, oy = 0;
    GetPlacement(zoom, spinX, spinY, skew0, skew1, px, py, ox, oy, step, true);
    std::vector<OutlinePoint> pts;
    GatherStepOutline(pts, origin, scale, step);
    // Zoom goes into all four terms of the matrix, the skews included, as the skew would otherwise
    // stay at its size while the shape grows.
    rect = ToIRect(TransformedBounds(pts, zoom * spinX, zoom * spinY, zoom * skew0, zoom * skew1));
    return zoom != 1.0f;
}

// ---- in-between state ----------------------------------------------------------

std::unique_ptr<ShapeByFrame> CTweenShapeWV::MakeStateAt(int step) const {
    // Answers null for a start that is no vertex state or a tween without a shape; otherwise the
    // caller owns a new state that copies the start in all but its vertices. Fill and points are
    // set as on a fresh copy, so the start's gradient is left alone where the step has none.
    const ShapeWVByFrame* start = m_pStartWV;
    if (!start || !m_pShapeParent) return nullptr;
    std::unique_ptr<ShapeWVByFrame> state = start->DuplicateWithoutVertices();
    if (!state) return nullptr;
    SetStepFill(*state, step, true);
    SetStepPoints(*state, step, true);
    return state;
}

// Fills in everything but the vertices, for `step` and, when `first` is given, for step 0 as well.
// The state and the gradients are pointed at and not copied, so a description must not outlive the
// tween and its states or a rebuild of the tween.
bool CTweenShapeWV::DescribeStepValues(int step, TweenStepOutline& out, TweenStepOutline* first) const {
    // Told for the copies of n-sided states, whose values MakeStateAt sets as below.
    const ShapeWVByFrame* start = m_pStartWV;
    if (!start || !m_pShapeParent || !start->Is(KindTrait::NSided)) return false;
    // Read once outside the lambda, because the two matrices are the same for both descriptions.
    const AffineF fillStart = FillOf(m_pFillStart), fillEnd = FillOf(m_pFillEnd);
    auto describe = [&](int i, TweenStepOutline& o) {
        const float tc = GetStepFractionClamped(i);
        o.copyOf = start;
        o.bodyColor = GetBodyColorAt(i);
        o.borderColor = LineColorAtFraction(tc);
        o.borderWidth = static_cast<std::uint32_t>(std::max(ThicknessAtFraction(tc), 0));
        o.bodyTrans = static_cast<std::uint32_t>(BodyTransparencyAtFraction(tc));
        o.borderTrans = static_cast<std::uint32_t>(LineTransparencyAtFraction(tc));
        // The gradient SetStepFill gives a fresh copy of the start state.
        if (const CGradient* g = GetStepGradient(i))
            o.gradient = g;
        else if (i > m_nSteps && m_pEndGradient)
            o.gradient = m_pEndGradient;
        else
            o.gradient = start->GetGradient();
        o.fill = FillTransformAt(Fraction(i), fillStart, fillEnd, 0);
    };
    if (first) describe(0, *first);
    describe(step, out);
    return true;
}

bool CTweenShapeWV::DescribeStep(int step, TweenStepOutline& out) const { return DescribeSteps(step, out, nullptr); }

bool CTweenShapeWV::DescribeEnds(int last, TweenStepOutline& start, TweenStepOutline& end) const {
    return DescribeSteps(last, end, &start);
}

bool CTweenShapeWV::DescribeSteps(int step, TweenStepOutline& out, TweenStepOutline* first) const {
    if (!DescribeStepValues(step, out, first)) return false;
    if (m_bVerticesPending) return DescribeStepsFromStates(step, out, first);
    // The vertices SetStepPoints makes: one per tween vertex whose vertex parent makes vertices,
    // the tween vertex of vertex parent i being entry i (as Build adds them).
    const std::size_t count = m_TweenVertices.size();
    // The vertices are indexed by parent, so a shape with more parents than the tween has vertices
    // must not be read past the tween's end, nor the other way round.
    const int n = std::min(m_pShapeParent->GetVertexParentCount(), static_cast<int>(count));
    thread_local std::vector<PointF> stepPoints;  // kept from tween to tween
    // One buffer holds four runs of `count` entries: points and controls of the step, then those
    // of step 0. With 3 vertices they begin at 0, 3, 6 and 9. The pointers are taken after the
    // resize, which may move the buffer.
    stepPoints.resize(4 * count);
    PointF* points = stepPoints.data();
    PointF* controls = points + count;
    PointF* firstPoints = controls + count;
    PointF* firstControls = firstPoints + count;
    GetStepPoints(step, points, controls);
    if (first) GetStepPoints(0, firstPoints, firstControls);
    const std::size_t room = static_cast<std::size_t>(std::max(n, 0));
    out.vertices.resize(room);
    if (first) first->vertices.resize(room);
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
        const TweenVertexList::Kind kind = m_TweenVertices.KindOf(static_cast<std::size_t>(i));
        // Entries that make no vertex are skipped and the rest close up, so k falls behind i; the
        // lists are cut to k at the end.
        if (!kind.makesVertices) continue;
        const bool restart = m_TweenVertices[static_cast<std::size_t>(i)]->GetRestart() != 0;
        auto describe = [&](TweenStepOutline::Vertex& v, const PointF* p, const PointF* c) {
            // The outline may be reused from an earlier call and resize keeps old entries, so each
            // is reset first: a straight vertex would otherwise keep the control point of a former
            // curve.
            v = TweenStepOutline::Vertex{};
            v.x = p[i].x;
            v.y = p[i].y;
            v.curved = kind.curve;
            if (v.curved) {
                v.cx = c[i].x;
                v.cy = c[i].y;
            }
            v.restart = restart;
        };
        describe(out.vertices[k], points, controls);
        if (first) describe(first->vertices[k], firstPoints, firstControls);
        ++k;
    }
    out.vertices.resize(k);
    if (first) first->vertices.resize(k);
    return true;
}

// Describes both ends without making a single vertex: the caller gets the states' own lists, two
// fractions and the shape's shift. A corner's x is f * (x1 - x0 + shiftX) + x0, as in
// DescribeStepsFromStates. The lists still belong to the states and are good only while these keep
// their vertices. Answers false unless the vertices wait and EndsByIndex found the outline
// straight.
bool CTweenShapeWV::DescribeStraightEnds(int last, TweenStepOutline& start, TweenStepOutline& end,
                                         TweenStraightEnds& ends) const {
    if (!m_bVerticesPending || !m_bPendingStraight) return false;
    if (!DescribeStepValues(last, end, &start)) return false;
    // The values DescribeStepsFromStates gives, every vertex parent making one straight vertex.
    const VerticesOf a(*m_pStart), b(*m_pEnd);
    ends.start = a.List();
    ends.end = b.List();
    ends.count = static_cast<std::size_t>(std::min(m_pShapeParent->GetVertexParentCount(), m_nVertexCount));
    ends.startFraction = Fraction(0);
    ends.endFraction = Fraction(last);
    ends.shiftX = m_fDx;
    ends.shiftY = m_fDy;
    // The corners are told through the lists alone; emptying these keeps vertices of a reused
    // outline from passing for this tween's.
    start.vertices.clear();
    end.vertices.clear();
    return ends.start && ends.end;
}

bool CTweenShapeWV::DescribeStepsFromStates(int step, TweenStepOutline& out, TweenStepOutline* first) const {
    // The arithmetic of Build's straight paths and GetStepPoints, on the states' vertices by index.
    const VerticesOf a(*m_pStart), b(*m_pEnd);
    const VertexParentsOf parents(*m_pShapeParent);
    const float t = Fraction(step);
    const float t0 = Fraction(0);
    const int n = std::min(m_pShapeParent->GetVertexParentCount(), m_nVertexCount);
    const std::size_t room = static_cast<std::size_t>(std::max(n, 0));
    out.vertices.resize(room);
    if (first) first->vertices.resize(room);
    std::size_t k = 0;
    for (int i = 0; i < n; ++i) {
        const CVertexParent* vp = parents[i];
        if (!vp || !vp->MakesVertices()) continue;
        const bool curve = vp->IsSpline();
        const bool restart = vp->m_bRestart != 0;
        // Dereferenced without a test: vertices wait only after EndsByIndex found a vertex in both
        // states for every index.
        const CVertexByFrame& va = *a[i];
        const CVertexByFrame& vb = *b[i];
        const float x0 = va.GetX(), y0 = va.GetY();
        // The change joins the vertex's own move and the move of the whole shape, while the point
        // stays relative to the start position. With x0 = 10, an end x of 20 and a shift of 5 the
        // change is 15, so half way x is 17.5. Keep this in line with the straight paths, as a
        // tween may be asked before and after its vertices are made.
        const float dx = vb.GetX() - x0 + m_fDx, dy = vb.GetY() - y0 + m_fDy;
        float xc0 = x0, yc0 = y0, dxc = dx, dyc = dy;
        if (curve) {
            xc0 = va.GetControlX();
            yc0 = va.GetControlY();
            dxc = vb.GetControlX() - xc0 + m_fDx;
            dyc = vb.GetControlY() - yc0 + m_fDy;
        }
        auto describe = [&](TweenStepOutline::Vertex& v, float at) {
            v = TweenStepOutline::Vertex{};
            v.x = at * dx + x0;
            v.y = at * dy + y0;
            v.curved = curve;
            if (v.curved) {
                v.cx = at * dxc + xc0;
                v.cy = at * dyc + yc0;
            }
            v.restart = restart;
        };
        describe(out.vertices[k], t);
        if (first) describe(first->vertices[k], t0);
        ++k;
    }
    out.vertices.resize(k);
    if (first) first->vertices.resize(k);
    return true;
}

// Reuses a state made for another step instead of making a new one. False means that the state
// does not fit this tween, and by then its fill and some of its points may already have been
// changed, so the caller needs a fresh state from MakeStateAt.
bool CTweenShapeWV::MoveStateTo(ShapeByFrame& state, int step) const {
    auto* wv = dynamic_cast<ShapeWVByFrame*>(&state);
    if (!wv || !m_pStartWV || !m_pShapeParent) return false;
    SetStepFill(*wv, step, false);
    return SetStepPoints(*wv, step, false);
}

// `fresh` says that the state still has the start's gradient. A state moved from another step may
// hold that step's gradient instead, and then has to be given a copy of the start's, or none if
// the start has none.
void CTweenShapeWV::SetStepFill(ShapeWVByFrame& state, int step, bool fresh) const {
    state.SetBodyColor(GetBodyColorAt(step));
    state.SetBorderColor(GetLineColorAt(step));
    // The width is stored unsigned, so a negative thickness is stopped at 0 before the cast
    // instead of becoming a huge number.
    state.SetBorderWidth(static_cast<std::uint32_t>(std::max(GetThicknessAt(step), 0)));
    state.SetBodyTrans(static_cast<std::uint32_t>(GetBodyTransparencyAt(step)));
    state.SetBorderTrans(static_cast<std::uint32_t>(GetLineTransparencyAt(step)));
    if (const CGradient* g = GetStepGradient(step)) {
        state.SetGradient(g->Clone());
    } else if (step > m_nSteps && m_pEndGradient) {
        state.SetGradient(m_pEndGradient->Clone());
    } else if (!fresh && state.GetGradient()) {
        // A copy of the start state keeps the start's gradient.
        const CGradient* own = m_pStart->GetGradient();
        state.SetGradient(own ? own->Clone() : nullptr);
    }
    state.SetFillTransform(GetFillTransformAt(step));
}

// Makes the state's vertices, or moves the ones it has when `make` is false. Moving demands that
// vertex k of the state belongs to the very parent that made it, and stops at the first that does
// not.
bool CTweenShapeWV::SetStepPoints(ShapeWVByFrame& state, int step, bool make) const {
    // Comes first because the sizes below are read from the vertex list, which is empty while the
    // vertices wait.
    EnsureVertices();
    const int n = std::min(m_pShapeParent->GetVertexParentCount(), static_cast<int>(m_TweenVertices.size()));
    // The whole step in one pass (the same values the vertex queries give).
    m_StepPoints.resize(2 * m_TweenVertices.size());
    PointF* points = m_StepPoints.data();
    PointF* controls = points + m_TweenVertices.size();
    GetStepPoints(step, points, controls);
    if (make) state.m_Vertices.reserve(static_cast<std::size_t>(n));
    int k = 0;  // the state's vertex: one per tween vertex with a vertex parent
    for (int i = 0; i < n; ++i) {
        CVertexParent* vp = m_pShapeParent->GetVertexParent(i);
        std::unique_ptr<CVertexByFrame> made;
        CVertexByFrame* v = nullptr;
        if (make) {
            made = vp ? vp->CreateVertexByFrame() : nullptr;
            v = made.get();
        } else if (vp && ((v = state.GetVertex(k)) == nullptr || v->GetParent() != vp))
            return false;
        // A parent that makes no vertex leaves k where it is, so k counts vertices of the state
        // and i those of the tween.
        if (!v) continue;
        ++k;
        v->m_x = points[i].x;
        v->m_y = points[i].y;
        if (v->IsSpline()) {
            v->SetControlX(controls[i].x);
            v->SetControlY(controls[i].y);
        }
        if (make) state.AddVertex(std::move(made));
    }
    // Catches a state with more vertices than the tween moved; the extra ones would keep the
    // points of another step.
    return k == state.GetVertexCount();
}

// ===========================================================================
// CTweenShapeWVTL
// ===========================================================================

CTweenShapeWVTL::CTweenShapeWVTL(CFunDoc* doc, int outline, ColorRef background, ShapeByFrame* start, int steps,
                                 ShapeByFrame* end, int kept)
    : CTweenShapeWV(doc, outline, background, start, steps, end, kept) {
    // The body is the outline around the line: it takes the line's colour and transparency.
    m_BodyColorStart = m_LineColorStart;
    m_BodyColorEnd = m_LineColorEnd;
    m_nBodyRedStart = m_nLineRedStart;
    m_nBodyGreenStart = m_nLineGreenStart;
    m_nBodyBlueStart = m_nLineBlueStart;
    m_nBodyRedEnd = m_nLineRedEnd;
    m_nBodyGreenEnd = m_nLineGreenEnd;
    m_nBodyBlueEnd = m_nLineBlueEnd;
    // With both thicknesses at 0 here, the real border widths have to be read from the states
    // themselves, as MakeStateAt does.
    m_nThicknessStart = 0;
    m_nThicknessEnd = 0;
    m_fThicknessScaleStart = 0.0f;
    m_fThicknessScaleEnd = 0.0f;
    m_nBodyTransStart = m_nLineTransStart;
    m_nBodyTransEnd = m_nLineTransEnd;
    m_bClosed = 0;
    m_bFilled = 1;
}

namespace {

// A null state or one that is no vertex state leaves the list empty. The pointers are borrowed
// from the state's side outline.
void SideOutline(const ShapeByFrame* state, std::vector<const CVertexByFrame*>& out) {
    out.clear();
    if (const ShapeWVByFrame* wv = AsWV(state)) wv->GetSideOutline(out);
}

}  // namespace

// Matches the 2 * n tween vertices with one state's side outline and passes them to TakeValues. A
// full outline is matched by index. Any other is split where its leading T1 entries end, because
// each parent occurs once on either side and a search through the whole list could take the point
// of the wrong side.
void CTweenShapeWVTL::TakeOutlineValues(ShapeByFrame* state, bool end, bool grown, int n) {
    std::vector<const CVertexByFrame*> outline;
    SideOutline(state, outline);
    const int count = 2 * n;
    std::vector<const CVertexByFrame*> found(count, nullptr);
    if (static_cast<int>(outline.size()) == count) {
        for (int i = 0; i < count; ++i) found[i] = outline[i];
    } else {
        int k = 0;
        while (k < static_cast<int>(outline.size()) && outline[k]->IsT1()) ++k;
        // Every matched point counts as present and keeps its values, on either side; an entry
        // without a match is placed between present neighbours.
        for (int i = 0; i < count; ++i) {
            const CVertexParent* vp = m_TweenVertices[i]->GetParent();
            // The first n tween vertices search the leading side 0 .. k - 1, the others the rest.
            // If a side has several points of one parent, the first is taken.
            const int from = i < n ? 0 : k;
            const int to = i < n ? k : static_cast<int>(outline.size());
            for (int j = from; j < to; ++j) {
                if (outline[j]->GetParent() == vp) {
                    found[i] = outline[j];
                    break;
                }
            }
        }
    }
    TakeValues(found, end, grown);
}

// Builds the tween over the two sides of the line. The states' side outlines are made first and
// dropped last, since the lists gathered in between only borrow from them; by the end
// TakeOutlineValues has copied their values into the tween vertices. This build makes its vertices
// at once and sets up neither gradients nor a turn.
void CTweenShapeWVTL::Build() {
    Prepare();
    const int n = m_pShapeParent ? m_pShapeParent->GetVertexParentCount() : 0;
    ResetBuild(2 * n);
    m_bPolar = 0;
    m_bRotatingFill = 0;
    if (!m_pStart) return;
    // A tween may start and end at the same state; the null in place of the second entry keeps its
    // outline from being thrown away and made twice.
    for (ShapeByFrame* s : {m_pStart, m_pEnd != m_pStart ? m_pEnd : nullptr}) {
        if (auto* wv = dynamic_cast<ShapeWVByFrame*>(s)) {
            wv->DiscardSideOutline();
            wv->RebuildSideOutline();
        }
    }
    FillStartAndEnd();

    std::vector<const CVertexByFrame*> startOutline;
    std::vector<const CVertexByFrame*> endOutline;
    SideOutline(m_pStart, startOutline);
    SideOutline(m_pEnd, endOutline);
    std::vector<PointF> points;
    bool anyRestart = false;
    for (const CVertexByFrame* v : startOutline) {
        points.push_back({v->GetX(), v->GetY()});
        anyRestart = anyRestart || v->IsRestart();
    }
    ComputeWinding(points, anyRestart);

    for (int i = 0; i < 2 * n; ++i) {
        // The second side runs back along the line, so the parents are taken in reverse after the
        // first: for n = 4 the eight vertices have parents 0, 1, 2, 3, 0, 3, 2, 1. The remainder
        // turns entry n into parent 0, which would otherwise be n and out of range.
        const int parent = i < n ? i : (2 * n - i) % n;
        m_TweenVertices.Add(m_pShapeParent->GetVertexParent(parent));
    }
    const bool grown = endOutline.size() == startOutline.size() + 1 && !m_pStart->IsClosedShape();
    TakeOutlineValues(m_pStart, false, grown, n);
    TakeOutlineValues(m_pEnd, true, grown, n);
    FinishLinear();

    // Body colour increments on the line colours, with no background rule.
    const float step = static_cast<float>(m_dStep);
    m_fBodyRedStep = static_cast<float>(m_nBodyRedEnd - m_nBodyRedStart) * step;
    m_fBodyGreenStep = static_cast<float>(m_nBodyGreenEnd - m_nBodyGreenStart) * step;
    m_fBodyBlueStep = static_cast<float>(m_nBodyBlueEnd - m_nBodyBlueStart) * step;
    m_fBodyAlphaStep = static_cast<float>(m_nBodyTransEnd - m_nBodyTransStart) * step;

    for (ShapeByFrame* s : {m_pStart, m_pEnd != m_pStart ? m_pEnd : nullptr})
        if (auto* wv = dynamic_cast<ShapeWVByFrame*>(s)) wv->DiscardSideOutline();
}

ColorRef CTweenShapeWVTL::GetBodyColorAt(int step) const {
    // At an even pace without a motion path the colour is the step number times a fixed increment.
    // Otherwise steps are not evenly spaced in the tween, so the step's own fraction is used.
    if (m_nEasing == 0 && !m_pMotionPath) {
        const float s = static_cast<float>(step);
        return MakeRgb(m_nBodyRedStart + static_cast<int>(s * m_fBodyRedStep),
                       m_nBodyGreenStart + static_cast<int>(s * m_fBodyGreenStep),
                       m_nBodyBlueStart + static_cast<int>(s * m_fBodyBlueStep));
    }
    const float t = GetStepFraction(step);
    // The cast cuts towards zero, so a falling channel rounds towards its start: from 200 to 100
    // at t = 0.333 the change is -33 and the result 167.
    auto ch = [t](int s, int e) { return s + static_cast<int>(static_cast<float>(e - s) * t); };
    return MakeRgb(ch(m_nBodyRedStart, m_nBodyRedEnd), ch(m_nBodyGreenStart, m_nBodyGreenEnd),
                   ch(m_nBodyBlueStart, m_nBodyBlueEnd));
}

// Gives back a line, not the outline around it: the colour, transparency and width go to the
// border, and the two sides are joined into one row of vertices down their middle.
std::unique_ptr<ShapeByFrame> CTweenShapeWVTL::MakeStateAt(int step) const {
    const ShapeWVByFrame* start = AsWV(m_pStart);
    if (!start || !m_pShapeParent) return nullptr;
    std::unique_ptr<ShapeByFrame> copy(start->Clone());
    auto* state = dynamic_cast<ShapeWVByFrame*>(copy.get());
    if (!state) return nullptr;
    // The body of this tween is the line: its colour and transparency are the line's.
    const float tc = GetStepFractionClamped(step);
    // The difference is taken in float because the values are unsigned and a falling one would
    // wrap round: from 10 to 4 at half way it is -3, giving 7.
    auto lerp = [tc](std::uint32_t a, std::uint32_t b) {
        return static_cast<std::uint32_t>(static_cast<int>(a) + static_cast<int>((static_cast<float>(b) - a) * tc));
    };
    state->SetBorderColor(GetBodyColorAt(step));
    state->SetBorderTrans(lerp(m_pStart->GetBorderTrans(), m_pEnd->GetBorderTrans()));
    state->SetBorderWidth(lerp(m_pStart->GetBorderThickness(), m_pEnd->GetBorderThickness()));
    // The clone came with the start's vertices; they must go, or the ones added below would follow
    // after them.
    state->DeleteAllVertices();
    // There are two tween vertices for each vertex of the line, one per side.
    const int n = m_nVertexCount / 2;
    for (int i = 0; i < n && i < m_pShapeParent->GetVertexParentCount(); ++i) {
        CVertexParent* vp = m_pShapeParent->GetVertexParent(i);
        std::unique_ptr<CVertexByFrame> v = vp ? vp->CreateVertexByFrame() : nullptr;
        if (!v) continue;
        // The point lies between the two sides at vertex i; its handle between the two
        // handles of the segment that ends at vertex i.
        const int across = OppositeIndex(i, n), handle = SecondSideIndex(i, n);
        v->m_x = (GetLocalPointXAt(i, step) + GetLocalPointXAt(across, step)) / 2;
        v->m_y = (GetLocalPointYAt(i, step) + GetLocalPointYAt(across, step)) / 2;
        if (v->IsSpline()) {
            v->SetControlX((GetLocalHandleXAt(i, step) + GetLocalHandleXAt(handle, step)) / 2);
            v->SetControlY((GetLocalHandleYAt(i, step) + GetLocalHandleYAt(handle, step)) / 2);
        }
        state->AddVertex(std::move(v));
    }
    return copy;
}

// ===========================================================================
// CTweenShapeWVCubic
// ===========================================================================

namespace {

// The mode names the stretch between two of the four states: -1 is the second, -2 the third, and
// anything not listed the first. -3 stands on the last state, where SegmentEnd answers the same
// state, so start and end coincide.
ShapeByFrame* SegmentStart(int mode, ShapeByFrame* s1, ShapeByFrame* s2, ShapeByFrame* s3, ShapeByFrame* s4) {
    switch (mode) {
        case -1:
            return s2;
        case -2:
            return s3;
        case -3:
            return s4;
        default:
            return s1;
    }
}

ShapeByFrame* SegmentEnd(int mode, ShapeByFrame* s2, ShapeByFrame* s3, ShapeByFrame* s4) {
    switch (mode) {
        case -1:
            return s3;
        case -2:
            return s4;
        case -3:
            return s4;
        default:
            return s2;
    }
}

}  // namespace

int CTweenShapeWVCubic::SegmentSteps(int mode, int n1, int n2, int n3) {
    switch (mode) {
        // Standing on the last state has no step count of its own, so -3 shares the third
        // stretch's.
        case -1:
            return n2;
        case -2:
        case -3:
            return n3;
        default:
            return n1;
    }
}

// The base runs over the current segment: its step count, fraction, tables and colours are
// that segment's, so every step the rest of the system asks for lies in the current key frame.
CTweenShapeWVCubic::CTweenShapeWVCubic(CFunDoc* doc, int mode, int outline, ColorRef background, ShapeByFrame* s1,
                                       int n1, ShapeByFrame* s2, int n2, ShapeByFrame* s3, int n3, ShapeByFrame* s4,
                                       int kept)
    : CTweenShapeWV(doc, outline, background, SegmentStart(mode, s1, s2, s3, s4), SegmentSteps(mode, n1, n2, n3),
                    SegmentEnd(mode, s2, s3, s4), kept),
      m_nMode(mode),
      m_nSteps1(n1),
      m_nSteps2(n2),
      m_nSteps3(n3),
      m_pS1(s1),
      m_pS2(s2),
      m_pS3(s3),
      m_pS4(s4) {}

ShapeByFrame* CTweenShapeWVCubic::GetReferenceState() const {
    // Uses the same choice as the constructor, so it answers the state the base was given as its
    // start.
    return SegmentStart(m_nMode, m_pS1, m_pS2, m_pS3, m_pS4);
}

// Runs each vertex along a curve through four key states, while colours, gradients and fill blend
// only between the two states of the current stretch. The flat paths stay off, because ResetBuild
// clears their flag and FinishLinear is not called, so GetStepPoints asks the vertices for their
// cubic values.
void CTweenShapeWVCubic::Build() {
    Prepare();
    const int n = m_pShapeParent ? m_pShapeParent->GetVertexParentCount() : 0;
    ResetBuild(n, true);
    // Nothing is placed between neighbours in this build, so the marks ResetBuild sets to 1 are
    // cleared.
    std::fill(m_Marks.begin(), m_Marks.end(), 0);
    m_bPolar = 0;
    // All four states are needed, even those outside the current stretch, since their points shape
    // the curve. With one missing the vertex list stays empty.
    if (!m_pS1 || !m_pS2 || !m_pS3 || !m_pS4) return;
    // Increments and colours from the current segment's two states (the base's start and end).
    FillStartAndEnd();
    SetUpGradients(m_pStart, m_pEnd, m_nSteps);
    SetUpRotatingFill(m_pStart, m_pEnd, m_pStart, m_pEnd);

    // Vertex coordinates are relative to the first state's position.
    m_fX0 = m_pS1->Position().x;
    m_fY0 = m_pS1->Position().y;
    // These are the second state's position in whatever mode the tween runs, not that of the
    // current stretch's end. The four positions are therefore set after the base's set-up for the
    // stretch, as SetupCubic below expects them in the order of the states.
    m_fX1 = m_pS2->Position().x;
    m_fY1 = m_pS2->Position().y;
    m_fDx = m_fX1 - m_fX0;
    m_fDy = m_fY1 - m_fY0;
    m_fX2 = m_pS3->Position().x;
    m_fY2 = m_pS3->Position().y;
    m_fX3 = m_pS4->Position().x;
    m_fY3 = m_pS4->Position().y;

    const VertexOutline* states[4] = {m_pS1->Outline(), m_pS2->Outline(), m_pS3->Outline(), m_pS4->Outline()};
    for (int i = 0; i < n; ++i) {
        CTweenVertex& tv = m_TweenVertices.Add(m_pShapeParent->GetVertexParent(i));
        const CVertexByFrame* v[4];
        // Vertices are paired by index alone, without a search by parent, so the four states have
        // to list theirs in the order of the shape's vertex parents.
        for (int k = 0; k < 4; ++k) v[k] = states[k] ? states[k]->GetVertex(i) : nullptr;
        for (int k = 0; k < 4; ++k) {
            tv.SetKey(k, v[k] ? PointF{v[k]->GetX(), v[k]->GetY()} : PointF{});
            tv.SetKeyControl(k, v[k] ? PointF{v[k]->GetControlX(), v[k]->GetControlY()} : PointF{});
        }
        // Comes after all four keys and controls are in place, as the path is worked out from the
        // whole set.
        tv.SetupCubic(m_nMode, m_nSteps1, m_nSteps2, m_nSteps3, m_fX0, m_fY0, m_fX1, m_fY1, m_fX2, m_fY2, m_fX3, m_fY3);
    }
}

// ===========================================================================
// factories
// ===========================================================================

std::unique_ptr<CTweenShape> MakeVertexTween(CFunDoc* doc, int outline, ColorRef background, ShapeByFrame* start,
                                             int steps, ShapeByFrame* end, int kept) {
    return std::make_unique<CTweenShapeWV>(doc, outline, background, start, steps, end, kept);
}

std::unique_ptr<CTweenShape> MakeVertexTweenTL(CFunDoc* doc, int outline, ColorRef background, ShapeByFrame* start,
                                               int steps, ShapeByFrame* end, int kept) {
    return std::make_unique<CTweenShapeWVTL>(doc, outline, background, start, steps, end, kept);
}

std::unique_ptr<CTweenShape> MakeVertexMaskTween(CFunDoc* doc, int outline, ShapeByFrame* start, int steps,
                                                 ShapeByFrame* end, int kept) {
    return std::make_unique<CTweenMaskWV>(doc, outline, start, steps, end, kept);
}

std::unique_ptr<CTweenShape> MakeVertexCubicTween(CFunDoc* doc, int mode, int outline, ColorRef background,
                                                  ShapeByFrame* s1, int n1, ShapeByFrame* s2, int n2, ShapeByFrame* s3,
                                                  int n3, ShapeByFrame* s4, int kept) {
    return std::make_unique<CTweenShapeWVCubic>(doc, mode, outline, background, s1, n1, s2, n2, s3, n3, s4, kept);
}

// Chooses the tween over a line's two sides: the start must be a vertex state with a line style
// other than 0 that is neither closed nor filled. Null answers false. Only the start is looked at,
// so the end state has no say in which tween is made.
bool WantsLineOutlineTween(const ShapeByFrame* start) {
    const ShapeWVByFrame* wv = AsWV(start);
    return wv && wv->GetLineStyle() != 0 && !wv->IsClosed() && !wv->IsFilled();
}

}  // namespace glim
