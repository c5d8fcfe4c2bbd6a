// Document records of the n-sided shape kind: the parent's bitmap and morph
// hints, the state's bitmap fill matrix, gradient fill and skeleton, and the
// body tags that read them with their vertices and gradient bands.

#include "kinds/nsided/nsided_records.h"

#include <cfloat>
#include <memory>
#include <string>
#include <string_view>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/gradient_records.h"
#include "formats/fun/records/record_filing.h"
#include "formats/fun/records/shape_records.h"
#include "formats/fun/records/vertex_records.h"
#include "formats/fun/shape_doc_lists.h"
#include "kinds/nsided/nsided.h"
#include "kinds/vertex/vertex_records.h"
#include "model/registry/kind_registry.h"

namespace glim {
namespace fun {

// The standard form of the record; WriteNSidedShapeAs does the work, so another tag and class name
// can share the same body.
bool WriteNSidedShape(const NSidedShape& p, FunWriter& out, FunDocContext& doc, bool bAllParent) {
    return WriteNSidedShapeAs(p, "$np$", "NSidedShape", out, doc, bAllParent);
}

// Writes the tag, the bitmap index, the two morph hints and then the vertex shape's record, the
// order in which ReadNSidedShape takes them back. A failed bitmap lookup returns false after the
// tag is already out, so the output is then incomplete.
bool WriteNSidedShapeAs(const NSidedShape& p, const char* tag, const std::string& cls, FunWriter& out,
                        FunDocContext& doc, bool bAllParent) {
    if (p.m_nValid != 1) {
        out.BadPointer(cls);
        return false;
    }
    out.Tag(tag);
    // An index of -1 stands for no bitmap, and the reader accepts it as such. A bitmap that is set
    // but not found in the lists is an error and is never written as -1.
    int index = -1;
    if (p.m_pShapeBitmap) {
        ShapeDocLists* lists = doc.Lists();
        index = lists ? lists->FindBitmapIndex(p.m_pShapeBitmap, bAllParent) : -1;
        if (index < 0) {
            out.Fail(cls + (bAllParent ? ": bAllParent = TRUE" : ": bAllParent = FALSE") +
                     ", finding index for m_pShapeBitmap, Index < 0");
            return false;
        }
    }
    out.TagInt("$bm$", index);
    out.TagInt("$pu$", p.m_bMorphHintPu);
    out.TagInt("$nu$", p.m_bNotPureRotation);
    return WriteVertexShape(p, out, doc, bAllParent);
}

// Each block is read only if the file's version has it: the bitmap index from version 7 on, the
// morph hints from 55 on. A version 6 file goes straight to the vertex shape's record, and the
// fields passed over keep the values they had.
bool ReadNSidedShape(FunReader& in, FunDocContext& doc, NSidedShape& p) {
    static const char* const kCls = "NSidedShape";
    const int version = in.FileVersion();
    if (version > 6) {
        ShapeDocLists* lists = doc.Lists();
        int i = 0;
        if (!in.TagInt("$bm$", kCls, i)) return false;
        if (i != -1) {
            // The index counts from the document's base. With a base of 5 and 8 bitmaps, index 2
            // gives entry 7 and passes, while index 3 gives 8 and is refused. The sum is made in
            // long long so that a huge index cannot overflow int.
            const long long entry = static_cast<long long>(i) + doc.m_Base.m_nBaseBitmaps;
            const int count = lists ? lists->GetBitmapCount() : 0;
            // A negative index needs its own test, since the base could lift it back into the
            // list: -2 with a base of 5 would name entry 3. Without lists the count is 0, so every
            // index but -1 is refused before the lists are used below.
            if (i < 0 || entry >= count) {
                in.BadValue("$bm$", kCls);
                return false;
            }
            CShapeBitmap* b = lists->GetBitmap(static_cast<int>(entry));
            // A bitmap marked missing is not bound and is no error; reading goes on with the next
            // tag.
            if (b && !lists->IsBitmapMissing(b)) p.SetShapeBitmap(b);
        }
    }
    if (version > 54) {
        bool pu = false, nu = false;
        if (!in.TagFlag("$pu$", kCls, pu)) return false;
        p.m_bMorphHintPu = pu ? 1 : 0;
        if (!in.TagFlag("$nu$", kCls, nu)) return false;
        p.m_bNotPureRotation = nu ? 1 : 0;
    }
    return ReadVertexShape(in, doc, p);
}

// The gradient fill and the skeleton are optional and follow the vertex state's record; a part
// that fails stops the record there.
bool WriteNSidedState(const NSidedByFrame& s, FunWriter& out, FunDocContext& doc, bool bAllParent) {
    if (s.m_nValid != 1) {
        out.BadPointer("NSidedByFrame");
        return false;
    }
    out.Tag("$ns$");
    WriteBitmapFillMatrix(s, out);
    if (!WriteVertexState(s, out, doc, bAllParent)) return false;
    if (s.m_pGradient && !fun::WriteGradientFill(out, *s.m_pGradient)) return false;
    if (s.m_pSkeleton) {
        // The skeleton's writer comes from the kind registry. A state that has a skeleton fails
        // when no writer is registered, so the skeleton is not dropped silently.
        const auto write = doc.Kinds().Skeletons().write;
        if (!write || !write(*s.m_pSkeleton, out, doc, bAllParent)) return false;
    }
    return true;
}

// The diagonal terms a and d go first, then b and c, then the translation; ReadBitmapFillMatrix
// expects the same order.
void WriteBitmapFillMatrix(const NSidedByFrame& s, FunWriter& out) {
    out.TagReal("$bsx$", s.m_BitmapFill.a);
    out.TagReal("$bsy$", s.m_BitmapFill.d);
    out.TagReal("$bco$", s.m_BitmapFill.b);
    out.TagReal("$bsi$", s.m_BitmapFill.c);
    out.TagReal("$btx$", s.m_BitmapFill.tx);
    out.TagReal("$bty$", s.m_BitmapFill.ty);
}

// Up to version 17 this consumes no line and leaves the matrix untouched, so the next reader
// starts at the right place.
bool ReadBitmapFillMatrix(FunReader& in, NSidedByFrame& s) {
    if (in.FileVersion() <= 17) return true;
    // Nearly every state's matrix leaves its fill as it is, as the writer writes it.
    if (in.TakeExactLines("$bsx$\r\n1\r\n$bsy$\r\n1\r\n$bco$\r\n0\r\n$bsi$\r\n0\r\n$btx$\r\n0\r\n$bty$\r\n0\r\n", 12)) {
        s.m_BitmapFill = AffineF{};
        return true;
    }
    // Any other matrix is read tag by tag, in the writer's order. The four linear terms may take
    // any float value, the translation only up to kMaxCoordinate. A failure midway leaves the
    // terms already read in the state.
    struct {
        std::string_view tag;
        float* field;
        double limit;
    } fields[] = {{"$bsx$", &s.m_BitmapFill.a, FLT_MAX},         {"$bsy$", &s.m_BitmapFill.d, FLT_MAX},
                  {"$bco$", &s.m_BitmapFill.b, FLT_MAX},         {"$bsi$", &s.m_BitmapFill.c, FLT_MAX},
                  {"$btx$", &s.m_BitmapFill.tx, kMaxCoordinate}, {"$bty$", &s.m_BitmapFill.ty, kMaxCoordinate}};
    for (auto& f : fields)
        if (!in.TagFloat(f.tag, "NSidedByFrame", *f.field, f.limit)) return false;
    return true;
}

// Gradient fills are not read here: they have their own body tag, handled by ReadGradientFill.
bool ReadNSidedState(FunReader& in, FunDocContext& doc, NSidedByFrame& s) {
    return ReadBitmapFillMatrix(in, s) && ReadVertexState(in, doc, s);
}

void AddNSidedRecords(KindEntry& entry) {
    // A parent or state of another class under this kind writes the base record.
    entry.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* shape = dynamic_cast<const NSidedShape*>(&p);
        return shape ? WriteNSidedShape(*shape, out, doc, all) : WriteParentBase(p, out, doc, all);
    };
    entry.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* state = dynamic_cast<const NSidedByFrame*>(&s);
        return state ? WriteNSidedState(*state, out, doc, all) : WriteStateBase(s, out, doc, all);
    };
}

}  // namespace fun

// ---- body tags ------------------------------------------------------------------

bool ReadNSidedShape(BodyParse& p) { return ReadAndFileParent(p, fun::ReadNSidedShape, "NSidedShape"); }

bool ReadNSidedByFrame(BodyParse& p) { return ReadAndFileState(p, fun::ReadNSidedState); }

namespace {

template <class VP>
bool ReadVertexParent(BodyParse& p) {
    auto vp = std::make_unique<VP>(0);
    const bool ok = fun::ReadVertexParent(p.In(), *vp);
    // A vertex parent that no vertex shape takes is read and dropped.
    if (p.cur.shapeParent) p.cur.shapeParent->AddVertexParent(std::move(vp));
    // The current state and key frame are cleared so that a vertex record coming next is skipped
    // by ReadVertex and cannot join the state read before this parent.
    p.cur.state = nullptr;
    p.cur.keyFrame = nullptr;
    return ok;
}

// The vertex joins its state first and is then filled in through the raw pointer. The count
// skipLines is the length of the record after its tag, used when there is no state to take it.
template <class V>
bool ReadVertex(BodyParse& p, int skipLines) {
    if (!p.cur.state) return p.In().SkipLines(skipLines) || true;
    auto v = std::make_unique<V>();
    V* raw = v.get();
    // Only vertex states keep vertices; another state's vertex is read and dropped.
    ShapeWVByFrame* state = p.cur.state->AsVertexState();
    // The move happens only when there is a vertex state. Otherwise v still owns the vertex, and
    // its lines are read into it and dropped at the end.
    const bool taken = state && state->AddVertex(std::move(v)) != 0;
    if (fun::ReadVertex(p.In(), *raw, p.cur.state->GetShapeParent())) return true;
    // A vertex that failed to read leaves the state: no vertex without its parent.
    if (taken) {
        const int i = state->IndexOfVertex(raw);
        if (i >= 0) state->RemoveVertexAtIndex(i, nullptr);
    }
    return false;
}

bool ReadGradientFill(BodyParse& p) {
    // Cleared before anything else, so that the bands after a skipped fill are skipped too and do
    // not join an earlier gradient.
    p.cur.gradient = nullptr;
    if (!p.cur.state) return p.In().SkipLines(14) || true;
    auto g = std::make_unique<CGradient>();
    const bool ok = fun::ReadGradient(p.In(), *g);
    // A state without a gradient fill drops it; its bands are then skipped.
    p.cur.state->SetGradient(std::move(g));
    p.cur.gradient = p.cur.state->GetGradient();
    p.cur.state->SetBodyTransparency(0);
    return ok;
}

bool ReadGradientBand(BodyParse& p) {
    // Without a current gradient the band's 6 lines are passed over, and the result is true even
    // if the skip fails.
    if (!p.cur.gradient) return p.In().SkipLines(6) || true;
    auto band = std::make_unique<CGradientBand>();
    CGradientBand* raw = band.get();
    p.cur.gradient->AddBand(std::move(band));
    return fun::ReadGradientBand(p.In(), *raw);
}

}  // namespace

bool AddVertexRecordTags(KindRegistry& registry) {
    struct Tag {
        const char* tag;
        bool (*read)(BodyParse&);
    };
    static constexpr Tag kTags[] = {
        {"$lv$", ReadVertexParent<CLineVertexParent>},
        {"$linevertex$", ReadVertexParent<CLineVertexParent>},
        {"$sv$", ReadVertexParent<CSplineVertexParent>},
        {"$splinevertex$", ReadVertexParent<CSplineVertexParent>},
        {"$pl$", [](BodyParse& p) { return ReadVertex<CLineVertexByFrame>(p, 6); }},
        {"$linevertexbyframe$", [](BodyParse& p) { return ReadVertex<CLineVertexByFrame>(p, 6); }},
        {"$ps$", [](BodyParse& p) { return ReadVertex<CSplineVertexByFrame>(p, 10); }},
        {"$splinevertexbyframe$", [](BodyParse& p) { return ReadVertex<CSplineVertexByFrame>(p, 10); }},
        {"$gra$", ReadGradientFill},
        {"$gbd$", ReadGradientBand},
    };
    bool ok = true;
    // AddFunTag stands before "&& ok" so that every tag is tried even after one was refused.
    for (const Tag& t : kTags) ok = registry.AddFunTag(t.tag, t.read) && ok;
    return ok;
}

}  // namespace glim
