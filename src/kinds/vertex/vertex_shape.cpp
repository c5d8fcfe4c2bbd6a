/*
 * Holds an outline as two lists that run in step: the vertex parents owned by ShapeWV, and the
 * vertices each ShapeWVByFrame binds to them. Vertex i is expected to sit on parent i, so an edit
 * changes both lists at the same place, parent first when adding, because a vertex is built on its
 * parent. The segment ending at vertex i starts at vertex i - 1, wrapping round to the last one,
 * and its control point is kept by the vertex that ends it. Coordinates are stored relative to
 * m_Position; calls given an origin and a zoom work in view coordinates and convert back before
 * storing.
 */
#include "kinds/vertex/vertex_shape.h"

#include <algorithm>
#include <cmath>

#include "base/host/host.h"
#include "model/selection/edit_settings.h"
#include "model/selection/point_edit.h"
#include "model/shape/gradient.h"
#include "model/shape/vertex_copy.h"

namespace glim {

void ReportTooManyPoints() { platform::GetHost().Warning("Too many points"); }

// ============================================================================
// ShapeWV
// ============================================================================

ShapeWV::~ShapeWV() { DeleteVertexParents(); }

// The pointer is borrowed and the list stays the owner. An index outside the list gives null, so
// callers may probe without a check of their own.
CVertexParent* ShapeWV::GetVertexParent(int i) const {
    // The list's own size rather than the virtual count: this is asked once per vertex.
    if (i < 0 || static_cast<std::size_t>(i) >= m_VertexParents.size()) return nullptr;
    return m_VertexParents[static_cast<std::size_t>(i)].get();
}

// Gives the index of vp, or -1 for null or a parent not in the list. m_nLastFound is only a hint:
// each guess is bounds-checked and compared, so a value left stale by an erase costs a full scan
// and nothing more.
int ShapeWV::FindVertexParent(const CVertexParent* vp) const {
    if (!vp) return -1;
    const std::size_t n = m_VertexParents.size();
    // The slot after the last hit comes first because lookups tend to walk the list in order:
    // after a hit at 4, asking for the parent at 5 succeeds on the first comparison.
    for (std::size_t guess : {m_nLastFound + 1, m_nLastFound}) {
        if (guess < n && m_VertexParents[guess].get() == vp) return static_cast<int>(m_nLastFound = guess);
    }
    for (std::size_t i = 0; i < n; ++i)
        if (m_VertexParents[i].get() == vp) return static_cast<int>(m_nLastFound = i);
    return -1;
}

CVertexParent* ShapeWV::AddVertexParent(std::unique_ptr<CVertexParent> vp) {
    // The raw pointer is taken before the move, which leaves vp empty.
    CVertexParent* raw = vp.get();
    if (raw) m_VertexParents.Fill(std::move(vp));
    return raw;
}

CVertexParent* ShapeWV::InsertVertexParentAt(int i, std::unique_ptr<CVertexParent> vp) {
    CVertexParent* raw = vp.get();
    if (!raw) return nullptr;
    // An index out of range lands at the nearest end: with 3 parents, 7 inserts at 3 and -2
    // inserts at 0.
    i = std::clamp(i, 0, GetVertexParentCount());
    m_VertexParents.emplace(m_VertexParents.cbegin() + i, std::move(vp));
    return raw;
}

// When before is not in the list nothing is inserted, null is returned and vp is destroyed with
// the argument.
CVertexParent* ShapeWV::InsertVertexParentBefore(std::unique_ptr<CVertexParent> vp, CVertexParent* before) {
    const int i = FindVertexParent(before);
    CVertexParent* raw = vp.get();
    if (i < 0 || !raw) return nullptr;
    m_VertexParents.emplace(m_VertexParents.cbegin() + i, std::move(vp));
    return raw;
}

void ShapeWV::RemoveVertexParentAt(int i) {
    if (i < 0 || i >= GetVertexParentCount()) return;
    m_VertexParents.erase(m_VertexParents.cbegin() + i);
}

// Takes over oldVp whether or not it is found, so the caller must not use it afterwards. A
// replacement in place keeps the index, and with it the pairing with vertex i.
void ShapeWV::ReplaceVertexParent(CVertexParent* oldVp, std::unique_ptr<CVertexParent> newVp) {
    const int i = FindVertexParent(oldVp);
    if (i >= 0) {
        // The slot's old owner goes with the replacement.
        m_VertexParents.Replace(static_cast<std::size_t>(i), std::move(newVp));
        return;
    }
    // Not in the list: the new one is added, the old one still goes.
    delete oldVp;
    if (newVp && FindVertexParent(newVp.get()) < 0) AddVertexParent(std::move(newVp));
}

// Destroys the parents from last to first, so those still in the list keep their index meanwhile.
void ShapeWV::DeleteVertexParents() {
    while (!m_VertexParents.empty()) m_VertexParents.pop_back();
}

// ============================================================================
// ShapeWVByFrame: lists, copying, records
// ============================================================================

ShapeWVByFrame::~ShapeWVByFrame() {
    DeleteAllVertices();
    ClearSimplifiedOutline();
}

// Null can mean an index out of range or a slot left empty by SetVertexCount or SetVertexAt.
CVertexByFrame* ShapeWVByFrame::GetVertex(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_Vertices.size()) return nullptr;
    return m_Vertices[static_cast<std::size_t>(i)].get();
}

CVertexByFrame* ShapeWVByFrame::GetSimplifiedVertex(int i) const {
    // This test also guards the dereference below: the count has to be 0 while there is no
    // simplified outline.
    if (i < 0 || i >= GetSimplifiedCount()) return nullptr;
    return (*m_pSimplifiedOutline)[static_cast<std::size_t>(i)].get();
}

int ShapeWVByFrame::IndexOfVertex(const CVertexByFrame* v) const {
    for (std::size_t i = 0; i < m_Vertices.size(); ++i)
        if (m_Vertices[i].get() == v) return static_cast<int>(i);
    return -1;
}

// Returns the first vertex bound to vp and passes over empty slots. The search compares parents
// directly, so it works even when the two lists are not in step.
CVertexByFrame* ShapeWVByFrame::FindVertexByParent(const CVertexParent* vp) const {
    for (const auto& v : m_Vertices)
        if (v && v->GetParent() == vp) return v.get();
    return nullptr;
}

// Returns how many vertices were added, 1 or 0, and not an index.
int ShapeWVByFrame::AddVertex(std::unique_ptr<CVertexByFrame> v) {
    if (!v) return 0;
    m_Vertices.Fill(std::move(v));
    return 1;
}

// Growing leaves empty slots at the end, to be filled with SetVertexAt or dropped with
// CompactVertices; shrinking destroys the vertices cut off. A negative count is taken as 0.
void ShapeWVByFrame::SetVertexCount(int n) { m_Vertices.resize(static_cast<std::size_t>(std::max(n, 0))); }

// Hands back the vertex the slot held, so the caller decides how long it lives; for a negative
// index v itself comes back. Writing past the end grows the list: with 2 vertices, i = 5 makes 6
// slots, of which 2 to 4 are empty.
std::unique_ptr<CVertexByFrame> ShapeWVByFrame::SetVertexAt(int i, std::unique_ptr<CVertexByFrame> v) {
    if (i < 0) return v;
    if (i >= GetVertexCount()) m_Vertices.resize(static_cast<std::size_t>(i) + 1);
    return m_Vertices.Replace(static_cast<std::size_t>(i), std::move(v));
}

void ShapeWVByFrame::DeleteAllVertices() {
    while (!m_Vertices.empty()) m_Vertices.pop_back();
}

void ShapeWVByFrame::ClearSimplifiedOutline() {
    if (!m_pSimplifiedOutline) return;
    while (!m_pSimplifiedOutline->empty()) m_pSimplifiedOutline->pop_back();
    m_pSimplifiedOutline.reset();
}

// Drops empty slots, keeps the order of the rest and returns how many went: a, null, b, null
// becomes a, b and gives 2. Indexes taken earlier may no longer hold.
int ShapeWVByFrame::CompactVertices() {
    const auto before = m_Vertices.size();
    m_Vertices.erase(std::remove(m_Vertices.begin(), m_Vertices.end(), nullptr), m_Vertices.end());
    return static_cast<int>(before - m_Vertices.size());
}

void ShapeWVByFrame::CopyTo(ShapeByFrame* target) const {
    ShapeByFrame::CopyTo(target);
    auto* t = dynamic_cast<ShapeWVByFrame*>(target);
    // A target of another class gets the base copy only. Copying onto itself must stop here, as
    // the target's vertices are deleted before the source's are read.
    if (!t || t == this) return;
    t->SetBorderWidthScale(m_fBorderWidthScale);
    t->SetLineStyle(m_nLineStyle);
    t->SetWidestLineWidth(m_nWidestLineWidth);
    // With no vertices in the source, or during DuplicateWithoutVertices, the target keeps the
    // vertices it has.
    if (!m_Vertices.empty() && !m_bCopyWithoutVertices) {
        t->DeleteAllVertices();
        t->SetVertexCount(GetVertexCount());
        for (int i = 0; i < GetVertexCount(); ++i) {
            const CVertexByFrame* v = GetVertex(i);
            t->SetVertexAt(i, v ? v->Clone() : nullptr);
        }
        // Empty source slots were carried over by index; dropping them now can leave the target
        // with fewer slots than the source.
        t->CompactVertices();
    }
}

std::unique_ptr<ShapeWVByFrame> ShapeWVByFrame::DuplicateWithoutVertices() const {
    // The flag is what CopyTo tests. Clearing it in a destructor means it goes off after Duplicate
    // has produced its result, and also if Duplicate throws, so later copies bring their vertices
    // again.
    struct Flag {
        bool& on;
        explicit Flag(bool& f) : on(f) { on = true; }
        ~Flag() { on = false; }
    } flag(m_bCopyWithoutVertices);
    return Duplicate();
}

std::unique_ptr<ShapeWVByFrame> ShapeWVByFrame::DuplicateForParent(CShapeParent* newParent) const {
    std::unique_ptr<ShapeWVByFrame> s = Duplicate();
    if (!s) return nullptr;  // a kind that cannot be copied
    s->MoveOntoParent(*this, newParent);
    return s;
}

// The source supplies only the three outline settings; the vertices moved are this state's own.
// With a null newParent they keep the parents they have.
void ShapeWVByFrame::MoveOntoParent(const ShapeWVByFrame& source, CShapeParent* newParent) {
    SetShapeParent(newParent);
    SetBorderWidthScale(source.m_fBorderWidthScale);
    SetLineStyle(source.m_nLineStyle);
    SetWidestLineWidth(source.m_nWidestLineWidth);
    // A vertex whose parent's clone nobody takes stays on its old parent.
    for (int i = 0; newParent && i < GetVertexCount(); ++i)
        if (CVertexByFrame* v = GetVertex(i)) MoveOntoOwnVertexParent(*v, *newParent);
}

// ============================================================================
// Vertex editing
// ============================================================================

CVertexParent* ShapeWVByFrame::NewParentAndAdd(bool spline, int restart) {
    // Without a shape there is no list to own a new parent, so null is returned and the Add calls
    // below add no vertex either, which keeps both lists the same length.
    if (!m_pShapeParent) return nullptr;
    return m_pShapeParent->AddVertexParent(NewVertexParent(spline, restart));
}

CVertexByFrame* ShapeWVByFrame::InsertVertex(int index, std::unique_ptr<CVertexByFrame> v) {
    index = std::clamp(index, 0, GetVertexCount());
    CVertexByFrame* raw = v.get();
    m_Vertices.emplace(m_Vertices.cbegin() + index, std::move(v));
    return raw;
}

void ShapeWVByFrame::AddSplineVertexAt(float ax, float ay, float cx, float cy, int restart) {
    CVertexParent* vp = NewParentAndAdd(true, restart);
    if (!vp) return;
    AddVertex(std::make_unique<CSplineVertexByFrame>(vp, ax, ay, cx, cy));
    // m_nAddedPoints is counted by the two At calls only; the overloads taking an origin and zoom
    // leave it alone.
    ++m_nAddedPoints;
}

// Returns the running count of added points, unchanged when no parent could be made.
int ShapeWVByFrame::AddLineVertexAt(float ax, float ay, int restart) {
    CVertexParent* vp = NewParentAndAdd(false, restart);
    if (!vp) return m_nAddedPoints;
    AddVertex(std::make_unique<CLineVertexByFrame>(vp, ax, ay));
    return ++m_nAddedPoints;
}

void ShapeWVByFrame::AddSplineVertex(float ax, float ay, float cx, float cy, PointI origin, float zoom, int restart) {
    if (CVertexParent* vp = NewParentAndAdd(true, restart))
        AddVertex(std::make_unique<CSplineVertexByFrame>(vp, ax, ay, cx, cy, origin, zoom));
}

void ShapeWVByFrame::AddSplineVertex(PointI anchor, float cx, float cy, PointI origin, float zoom, int restart) {
    if (CVertexParent* vp = NewParentAndAdd(true, restart))
        AddVertex(std::make_unique<CSplineVertexByFrame>(vp, anchor, cx, cy, origin, zoom));
}

void ShapeWVByFrame::AddSplineVertex(PointI anchor, PointI control, PointI origin, float zoom, int restart) {
    if (CVertexParent* vp = NewParentAndAdd(true, restart))
        AddVertex(std::make_unique<CSplineVertexByFrame>(vp, anchor, control, origin, zoom));
}

void ShapeWVByFrame::AddLineVertex(float ax, float ay, PointI origin, float zoom, int restart) {
    if (CVertexParent* vp = NewParentAndAdd(false, restart))
        AddVertex(std::make_unique<CLineVertexByFrame>(vp, ax, ay, origin, zoom));
}

void ShapeWVByFrame::AddLineVertex(PointI anchor, PointI origin, float zoom, int restart) {
    if (CVertexParent* vp = NewParentAndAdd(false, restart))
        AddVertex(std::make_unique<CLineVertexByFrame>(vp, anchor, origin, zoom));
}

namespace {
// Carries a point onto the straight segment from (E, F) to (G, H).
void CarryOntoSegment(double E, double F, double G, double H, double& px, double& py) {
    // Covers a level segment and also one of zero length, so neither division below can meet a
    // zero divisor.
    if (H == F) {
        py = F;
    } else if (G == E) {
        px = E;
    } else if (std::abs(std::trunc(F - H)) >= std::abs(std::trunc(E - G))) {
        // The longer axis keeps its coordinate and the other is computed, which keeps the divisor
        // large. For (0, 0) to (2, 10) and the point (5, 5), y stays 5 and x becomes (5 - 10) * -2
        // / -10 + 2 = 1. The point is not held between the two ends.
        px = (py - H) * (E - G) / (F - H) + G;
    } else {
        py = (px - G) * (F - H) / (E - G) + H;
    }
}
}  // namespace

// Gives this state its vertex for a parent that is already in the shape's list, placed halfway
// along the segment it splits. Returns the new index, or -1 when there is no shape, no vertex to
// start from, or no matching place.
int ShapeWVByFrame::InsertVertexForParent(CVertexParent* vp) {
    const int n = GetVertexCount();
    if (!m_pShapeParent || n == 0) return -1;
    const int c = m_pShapeParent->FindVertexParent(vp);
    if (c < 0) return -1;
    const bool last = c == m_pShapeParent->GetVertexParentCount() - 1;
    int i;
    if (last) {
        // The new parent is last in its list: the new vertex goes last too,
        // so that vertex i stays bound to parent i. Geometrically it lies on
        // the closing segment from the last vertex to vertex 0.
        i = n;
    } else {
        // Looks for the first vertex whose parent comes after the new one. With vp at 2 and
        // vertices on parents 0, 1 and 3, the third vertex matches and i is 2. No slot may be
        // empty here.
        i = -1;
        for (int k = 0; k < n; ++k) {
            if (m_pShapeParent->FindVertexParent(GetVertex(k)->GetParent()) > c) {
                i = k;
                break;
            }
        }
        if (i < 0) return -1;  // lists out of step
    }
    // Both ends wrap: inserting at 0 takes the last vertex as the previous one, and inserting at n
    // takes vertex 0 as the next.
    CVertexByFrame* prev = GetVertex(i == 0 ? n - 1 : i - 1);
    CVertexByFrame* cur = GetVertex(i == n ? 0 : i);
    const double E = prev->m_x + m_Position.x, F = prev->m_y + m_Position.y, G = cur->m_x + m_Position.x,
                 H = cur->m_y + m_Position.y;
    double mx = (E + G) / 2.0, my = (F + H) / 2.0;
    // Splitting makes two segments, so the control of cur moves to the middle of the second half
    // and a new curve vertex gets the middle of the first. From (0, 0) to (8, 4) with no offset,
    // the new vertex is (4, 2), cur's control (6, 3) and the new control (2, 1).
    if (cur->IsSpline()) {
        cur->SetControlX(static_cast<float>((G + mx) / 2.0 - m_Position.x));
        cur->SetControlY(static_cast<float>((H + my) / 2.0 - m_Position.y));
    } else {
        CarryOntoSegment(E, F, G, H, mx, my);
    }
    std::unique_ptr<CVertexByFrame> nv;
    const float ax = static_cast<float>(mx - m_Position.x), ay = static_cast<float>(my - m_Position.y);
    // The new vertex is a curve only if both neighbours are; beside a line vertex it becomes a
    // line vertex.
    if (cur->IsSpline() && prev->IsSpline()) {
        nv = std::make_unique<CSplineVertexByFrame>(vp, ax, ay, static_cast<float>((E + mx) / 2.0 - m_Position.x),
                                                    static_cast<float>((F + my) / 2.0 - m_Position.y));
    } else {
        nv = std::make_unique<CLineVertexByFrame>(vp, ax, ay);
    }
    InsertVertex(i, std::move(nv));
    return i;
}

// Splits the segment that ends at vertex index, at the view point p. Only this state gains a
// vertex; another state on the same shape needs its own, which InsertVertexForParent can make for
// the parent added here.
void ShapeWVByFrame::InsertVertexOnSegment(int index, PointI p, PointI o, float z) {
    const int n = GetVertexCount();
    if (n == 0 || index < 0 || index >= n || !m_pShapeParent) return;
    CVertexByFrame* prev = GetVertex(index == 0 ? n - 1 : index - 1);
    CVertexByFrame* cur = GetVertex(index);
    // The two pairs undo each other, so z must not be 0. With z = 2, o.x = 5 and m_Position.x = 3,
    // a stored 10 shows at 31, and (31 - 5) / 2 - 3 is 10 again.
    auto viewX = [&](double x) { return x * z + o.x + m_Position.x * z; };
    auto viewY = [&](double y) { return y * z + o.y + m_Position.y * z; };
    auto backX = [&](double x) { return static_cast<float>((x - o.x) / z - m_Position.x); };
    auto backY = [&](double y) { return static_cast<float>((y - o.y) / z - m_Position.y); };
    const double E = viewX(prev->m_x), F = viewY(prev->m_y), G = viewX(cur->m_x), H = viewY(cur->m_y);
    double nx = p.x, ny = p.y;
    // On a straight segment the point is carried onto the line, so the outline keeps its form; on
    // a curve it is used as given.
    if (!cur->IsSpline()) CarryOntoSegment(E, F, G, H, nx, ny);
    if (cur->IsSpline()) {
        cur->SetControlX(backX((p.x + G) / 2.0));
        cur->SetControlY(backY((p.y + H) / 2.0));
    }
    const bool spline = cur->IsSpline() && prev->IsSpline();
    // The parent goes just before cur's parent, matching the place the vertex takes before cur. If
    // cur's parent is not in the list, no vertex is added.
    CVertexParent* vp = m_pShapeParent->InsertVertexParentBefore(NewVertexParent(spline, 0), cur->GetParent());
    if (!vp) return;
    std::unique_ptr<CVertexByFrame> nv;
    if (spline)
        nv = std::make_unique<CSplineVertexByFrame>(vp, backX(nx), backY(ny), backX((nx + E) / 2.0),
                                                    backY((ny + F) / 2.0));
    else
        nv = std::make_unique<CLineVertexByFrame>(vp, backX(nx), backY(ny));
    InsertVertex(index, std::move(nv));
}

// Adds a selected curve vertex after the last vertex, or before the first when atEnd is 0, with
// its parent at the same end of the parent list.
void ShapeWVByFrame::AddVertexAtEnd(int atEnd, PointI p, PointI o, float z, EditSettings& ed) {
    if (!m_pShapeParent) return;
    Deselect();
    ed.pointToolFlagA = 0;
    const int n = GetVertexCount();
    CVertexParent* vp = m_pShapeParent->InsertVertexParentAt(atEnd ? m_pShapeParent->GetVertexParentCount() : 0,
                                                             std::make_unique<CSplineVertexParent>(0));
    if (!vp) return;
    auto backX = [&](double x) { return static_cast<float>((x - o.x) / z - m_Position.x); };
    auto backY = [&](double y) { return static_cast<float>((y - o.y) / z - m_Position.y); };
    auto nv = std::make_unique<CSplineVertexByFrame>(vp, backX(p.x), backY(p.y), 0.0f, 0.0f);
    ed.pointToolFlagB = 1;
    nv->Select();
    if (n > 0) {
        CVertexByFrame* first = GetVertex(0);
        CVertexByFrame* last = GetVertex(n - 1);
        const double lx = last->m_x * z + o.x + m_Position.x * z, ly = last->m_y * z + o.y + m_Position.y * z;
        const double fx = first->m_x * z + o.x + m_Position.x * z, fy = first->m_y * z + o.y + m_Position.y * z;
        // The outline is a ring, so at either end the new vertex lies between the old last and the
        // old first. Its own control goes midway to the last vertex, and the first vertex's
        // control midway to p, which is why atEnd plays no part here. With the last at view x 0
        // and p at 10, the new control lies at view x 5.
        nv->SetControlX(backX((p.x + lx) / 2.0));
        nv->SetControlY(backY((p.y + ly) / 2.0));
        first->SetControlX(backX((p.x + fx) / 2.0));
        first->SetControlY(backY((p.y + fy) / 2.0));
        first->Deselect();
        last->Deselect();
    }
    InsertVertex(atEnd ? n : 0, std::move(nv));
}

void ShapeWVByFrame::DeleteVertexAt(int index, PointEditSink* edits) {
    if (index < 0 || index >= GetVertexCount()) return;
    CVertexByFrame* v = GetVertex(index);
    // The sink is told while the vertex still exists; the erase below destroys it. The vertex
    // parent stays in the shape's list, and removing it is left to the caller.
    if (edits) edits->VertexRemoved(*v);
    m_Vertices.erase(m_Vertices.cbegin() + index);
}

void ShapeWVByFrame::DeleteLastVertex(PointEditSink* edits) {
    const int n = GetVertexCount();
    if (n == 0) return;
    // Done before the delete because, with a single vertex, vertex 0 is the one that goes.
    if (CVertexParent* p0 = GetVertex(0)->GetParent()) p0->m_bRestart = 0;
    DeleteVertexAt(n - 1, edits);
    // Relies on parent n - 1 belonging to the vertex just deleted. The vertex goes first so that
    // it never points at a destroyed parent.
    if (m_pShapeParent) m_pShapeParent->RemoveVertexParentAt(n - 1);
}

// Places vertex i at its position in ref plus the view offset, so repeated calls with a growing
// offset do not add up. With 10 in ref, dx = 6 and zoom 2, x becomes 13 however often it is
// called. Zoom must not be 0.
void ShapeWVByFrame::MoveVertexFrom(const ShapeWVByFrame* ref, int i, int dx, int dy, float zoom) {
    CVertexByFrame* v = GetVertex(i);
    const CVertexByFrame* r = ref ? ref->GetVertex(i) : nullptr;
    if (!v || !r) return;
    v->m_x = r->m_x + static_cast<float>(dx) / zoom;
    v->m_y = r->m_y + static_cast<float>(dy) / zoom;
}

void ShapeWVByFrame::MoveControlFrom(const ShapeWVByFrame* ref, int i, int dx, int dy, float zoom) {
    CVertexByFrame* v = GetVertex(i);
    const CVertexByFrame* r = ref ? ref->GetVertex(i) : nullptr;
    // Only the vertex in ref is tested for being a curve, as its control is the starting point.
    if (!v || !r || !r->IsSpline()) return;
    v->SetControlX(r->GetControlX() + static_cast<float>(dx) / zoom);
    v->SetControlY(r->GetControlY() + static_cast<float>(dy) / zoom);
}

void ShapeWVByFrame::ConvertVertex(CVertexParent* oldVp, CVertexParent* newVp) {
    for (auto& slot : m_Vertices) {
        if (!slot || slot->GetParent() != oldVp) continue;
        float cx = 0.0f, cy = 0.0f;
        if (!slot->IsSpline()) {
            // A new curve bends midway between the previous vertex and this one.
            const int i = IndexOfVertex(slot.get());
            // The first vertex takes the last one as its previous, as the outline wraps; a lone
            // vertex is its own previous.
            const CVertexByFrame* prev = GetVertex(i == 0 ? GetVertexCount() - 1 : i - 1);
            cx = (prev->m_x + slot->m_x) / 2.0f;
            cy = (prev->m_y + slot->m_y) / 2.0f;
        }
        std::unique_ptr<CVertexByFrame> nv = slot->ConvertKind(newVp, cx, cy);
        if (!nv) return;
        slot = std::move(nv);  // the old vertex goes, giving back its use
        return;
    }
}

// Swaps the first vertex on oldVp for one made by newVp, at the same place. Calls for another
// shape are ignored, so it can be sent to states that are not concerned. Unlike ConvertVertex it
// works out no midpoint: a line turned into a curve keeps the control that newVp gave it.
void ShapeWVByFrame::ReplaceVertexParent(CShapeParent* shape, CVertexParent* oldVp, CVertexParent* newVp) {
    if (shape != m_pShapeParent) return;
    for (auto& slot : m_Vertices) {
        if (!slot || slot->GetParent() != oldVp) continue;
        std::unique_ptr<CVertexByFrame> nv = newVp->CreateVertexByFrame();
        if (!nv) return;
        nv->m_x = slot->m_x;
        nv->m_y = slot->m_y;
        if (nv->IsSpline() && slot->IsSpline()) {
            nv->SetControlX(slot->GetControlX());
            nv->SetControlY(slot->GetControlY());
        }
        slot = std::move(nv);
        return;
    }
}

// Vertex i moves to vertex parent i of the new shape, taking its kind.
void ShapeWVByFrame::RebindParent(CShapeParent* oldParent, CShapeParent* newParent) {
    if (oldParent == newParent) return;
    selection::RebindPointParents(*this, oldParent, newParent, nullptr);
}

void ShapeWVByFrame::OnVertexRemoved(CVertexByFrame* /*v*/) {}

void ShapeWVByFrame::CloseShape() {
    // Being closed is kept by the shape parent, so the change reaches each state that shares it.
    if (m_pShapeParent) m_pShapeParent->SetClosed(1);
}

void ShapeWVByFrame::OpenShape() {
    if (m_pShapeParent) m_pShapeParent->SetClosed(0);
}

// Here cx and cy matter only when a line becomes a curve; a curve that stays one keeps its own
// control. Position and selection carry over, and a null result from vp leaves the old vertex in
// place.
void ShapeWVByFrame::ReplaceVertexWithKindOf(int i, CVertexParent* vp, float cx, float cy, PointEditSink* edits) {
    CVertexByFrame* old = GetVertex(i);
    if (!old || !vp) return;
    std::unique_ptr<CVertexByFrame> nv = vp->CreateVertexByFrame();  // one use of vp
    if (!nv) return;
    nv->m_x = old->m_x;
    nv->m_y = old->m_y;
    nv->m_bSelected = old->m_bSelected;
    if (nv->IsSpline()) {
        if (old->IsSpline()) {
            nv->SetControlX(old->GetControlX());
            nv->SetControlY(old->GetControlY());
        } else {
            nv->SetControlX(cx);
            nv->SetControlY(cy);
        }
    }
    // Must come before the assignment, which destroys the old vertex.
    if (edits) edits->VertexRemoved(*old);
    m_Vertices[static_cast<std::size_t>(i)] = std::move(nv);  // the old vertex gives back its use
}

// The length of v depends on kind: 8 values for 1 and 3, 10 for 4. Another kind changes nothing
// and does not read v.
void ShapeWVByFrame::TransformOther(int kind, const ShapeByFrame* saved, const float* v) {
    switch (kind) {
        case 1:
            SlantPart(saved, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            break;
        case 3:
            SquishFrom(saved, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            break;
        case 4:
            PerspectivePart(saved, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]);
            break;
        default:
            break;
    }
}

}  // namespace glim
