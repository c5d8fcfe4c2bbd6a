/*
 * Saves and loads a shape's outline vertices as tagged fields: vertex parents carry flags, and
 * vertices name their parent by its index in the shape. The readers ask for fields in the order
 * the writers put them, so a change on one side needs the same change on the other. Overloads for
 * derived kinds add their own fields around a shared base part.
 */
#include "formats/fun/records/vertex_records.h"

#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "geom/geom_types.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"

namespace glim::fun {

namespace {

// The restart flag every vertex parent's record ends with.
bool WriteRestart(FunWriter& out, const CVertexParent& vp) {
    // For a parent that is neither a spline nor a maker of vertices this is the only validity
    // test, and its record then has no kind tag.
    if (vp.m_nValid != 1) return out.BadPointer(CVertexParent::kClassName);
    out.TagInt("$r$", vp.m_bRestart);
    return true;
}

bool WriteVertexBase(FunWriter& out, const CVertexByFrame& v, const CShapeParent* shape, const char* tag,
                     const char* cls) {
    if (v.m_nValid != 1) return out.BadPointer(cls);
    out.Tag(tag);
    // A null shape counts as index -1, so it fails like an unlisted parent. The kind tag is
    // already out by then.
    const int index = shape ? shape->FindVertexParent(v.m_pVertexParent) : -1;
    if (index < 0) return out.MissingIndex(cls, "m_pVertexParent");
    out.TagInt("$p$", index);
    out.TagReal("$x$", v.m_x);
    out.TagReal("$y$", v.m_y);
    return true;
}

}  // namespace

bool WriteVertexParent(FunWriter& out, const CVertexParent& vp) {
    if (vp.IsSpline()) {
        if (vp.m_nValid != 1) return out.BadPointer(CSplineVertexParent::kClassName);
        out.Tag("$sv$");
    } else if (vp.MakesVertices()) {
        if (vp.m_nValid != 1) return out.BadPointer(CLineVertexParent::kClassName);
        out.Tag("$lv$");
        out.TagInt("$rn$", vp.GetRotationJoint());
    }
    return WriteRestart(out, vp);
}

bool ReadVertexParent(FunReader& in, CVertexParent& vp) {
    int v = 0;
    if (!in.TagInt(FunTag("$r$", "$restart$", "$restart$"), CVertexParent::kClassName, v)) return false;
    vp.m_bRestart = v;
    return true;
}

bool ReadVertexParent(FunReader& in, CLineVertexParent& vp) {
    // A file older than version 87 has no joint field, so m_bRotationJoint keeps the value the
    // caller gave it.
    if (in.FileVersion() >= 87) {
        bool joint = false;
        if (!in.TagFlag("$rn$", CLineVertexParent::kClassName, joint)) return false;
        vp.m_bRotationJoint = joint ? 1 : 0;
    }
    return ReadVertexParent(in, static_cast<CVertexParent&>(vp));
}

bool WriteVertex(FunWriter& out, const CVertexByFrame& v, const CShapeParent* shape) {
    // The cast below rests on this answer alone: IsSpline() must be true only for a
    // CSplineVertexByFrame.
    if (!v.IsSpline()) return WriteVertexBase(out, v, shape, "$pl$", CLineVertexByFrame::kClassName);
    const auto& s = static_cast<const CSplineVertexByFrame&>(v);
    if (!WriteVertexBase(out, s, shape, "$ps$", CSplineVertexByFrame::kClassName)) return false;
    out.TagReal("$xc$", s.m_xControl);
    out.TagReal("$yc$", s.m_yControl);
    return true;
}

bool ReadVertex(FunReader& in, CVertexByFrame& v, CShapeParent* shape) {
    static constexpr const char* kClass = CVertexByFrame::kClassName;
    // A damaged document may name a vertex parent the shape does not have.
    const int count = shape ? shape->GetVertexParentCount() : 0;
    int index = 0;
    const FunTag tag("$p$", "$parent$", "$parent$");
    // With no shape the count is 0, and shape is used below without another test, which relies on
    // TagIndex refusing any index then.
    if (!in.TagIndex(tag, kClass, count, index, false)) return false;
    CVertexParent* vp = shape->GetVertexParent(index);
    if (!vp) return in.BadValue(tag.Shown(), kClass);
    if (v.m_pVertexParent) v.m_pVertexParent->Release();
    v.m_pVertexParent = vp;
    // The vertex now holds its own reference, so a coordinate that fails below leaves it bound to
    // the new parent.
    vp->AddRef();
    if (!in.TagFloat(FunTag("$x$", "$xpoint$", "$xpoint$"), kClass, v.m_x, kMaxCoordinate)) return false;
    return in.TagFloat(FunTag("$y$", "$ypoint$", "$ypoint$"), kClass, v.m_y, kMaxCoordinate);
}

bool ReadVertex(FunReader& in, CSplineVertexByFrame& v, CShapeParent* shape) {
    // The cast picks the base overload; without it this function would call itself without end.
    if (!ReadVertex(in, static_cast<CVertexByFrame&>(v), shape)) return false;
    const FunTag xc("$xc$", "$xcontrol$", "$xcontrol$"), yc("$yc$", "$ycontrol$", "$ycontrol$");
    if (!in.TagFloat(xc, CSplineVertexByFrame::kClassName, v.m_xControl, kMaxCoordinate)) return false;
    return in.TagFloat(yc, CSplineVertexByFrame::kClassName, v.m_yControl, kMaxCoordinate);
}

}  // namespace glim::fun
