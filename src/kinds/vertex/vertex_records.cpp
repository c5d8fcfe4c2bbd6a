// Document records of the vertex shape kind: the parent's vertex parents,
// effects and motion path, and the state's outline settings and vertices.

#include "kinds/vertex/vertex_records.h"

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/motion_path_records.h"
#include "formats/fun/records/shape_records.h"
#include "formats/fun/records/vertex_records.h"
#include "kinds/vertex/vertex_shape.h"
#include "model/effect/effect.h"
#include "model/registry/kind_registry.h"

namespace glim::fun {

namespace {

// Counts read from a document are capped: a vertex record takes at least
// three lines, and no shape needs more vertices than this.
constexpr int kMaxVertexCount = 1 << 20;

}  // namespace

bool WriteVertexShape(const ShapeWV& p, FunWriter& out, FunDocContext& doc, bool bAllParent) {
    if (p.m_nValid != 1) {
        out.BadPointer("ShapeWV");
        return false;
    }
    if (!WriteParentBase(p, out, doc, bAllParent)) return false;
    out.TagInt("$nvp$", p.GetVertexParentCount());
    // Effects write their records through their family's writer, or themselves.
    for (EffectList list : kEffectLists) {
        for (const auto& e : p.Effects(list)) {
            const EffectFamilyEntry* family = doc.Kinds().FindEffectFamily(e->Family());
            const bool ok = family && family->write ? family->write(*e, out, doc) : e->WriteTokens(out, 0) != 0;
            if (!ok) return false;
        }
    }
    if (p.GetMotionPath() && !fun::WriteMotionPath(out, *p.GetMotionPath())) return false;
    for (const auto& vp : p.m_VertexParents) {
        if (!vp) {
            out.Fail("ShapeWV: empty entry in m_VertexParents");
            return false;
        }
        if (!fun::WriteVertexParent(out, *vp)) return false;
    }
    return true;
}

bool ReadVertexShape(FunReader& in, FunDocContext& doc, ShapeWV& p) {
    if (!ReadParentBase(in, doc, p)) return false;
    if (in.FileVersion() >= 35) {
        int n = 0;
        if (!in.TagCount("$nvp$", "ShapeWV", n, kMaxVertexCount, true)) return false;
        // The records that follow are appended in order; no empty entries
        // are made, so a document with fewer records leaves no hole.
        if (n > 0) p.m_VertexParents.reserve(static_cast<std::size_t>(n));
    }
    return true;
}

bool WriteVertexState(const ShapeWVByFrame& s, FunWriter& out, FunDocContext& doc, bool bAllParent) {
    if (s.m_nValid != 1) {
        out.BadPointer("ShapeWVByFrame");
        return false;
    }
    if (!WriteStateBase(s, out, doc, bAllParent)) return false;
    out.TagReal("$su$", s.m_fBorderWidthScale);
    out.TagUInt("$bos$", static_cast<unsigned>(s.m_nLineStyle));
    out.TagUInt("$t2$", static_cast<unsigned>(s.m_nWidestLineWidth));
    out.TagInt("$nv$", s.GetVertexCount());
    for (const auto& v : s.m_Vertices) {
        if (!v) {
            out.Fail("ShapeWVByFrame: empty entry in m_Vertices");
            return false;
        }
        if (!fun::WriteVertex(out, *v, s.GetShapeParent())) return false;
    }
    return true;
}

bool ReadVertexState(FunReader& in, FunDocContext& doc, ShapeWVByFrame& s) {
    static const char* const kCls = "ShapeWVByFrame";
    if (!ReadStateBase(in, doc, s)) return false;
    const int version = in.FileVersion();
    if (version > 31) {
        if (!in.TagFloat("$su$", kCls, s.m_fBorderWidthScale)) return false;
    }
    if (version >= 52 && !in.TagInt("$bos$", kCls, s.m_nLineStyle)) return false;
    if (version > 58 && !in.TagInt("$t2$", kCls, s.m_nWidestLineWidth)) return false;
    if (version > 34) {
        int n = 0;
        if (!in.TagCount("$nv$", kCls, n, kMaxVertexCount, true)) return false;
        // Vertices are appended as their records come; nothing is left empty.
        if (n > 0) s.m_Vertices.reserve(static_cast<std::size_t>(n));
    }
    return true;
}

void AddVertexRecords(KindEntry& entry) {
    // A parent or state of another class under this kind writes the base record.
    entry.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* shape = dynamic_cast<const ShapeWV*>(&p);
        return shape ? WriteVertexShape(*shape, out, doc, all) : WriteParentBase(p, out, doc, all);
    };
    entry.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* state = dynamic_cast<const ShapeWVByFrame*>(&s);
        return state ? WriteVertexState(*state, out, doc, all) : WriteStateBase(s, out, doc, all);
    };
}

}  // namespace glim::fun
