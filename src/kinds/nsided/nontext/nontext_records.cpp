// Document records of non-text symbols: the glyph and its parent, the symbol
// with its holder, and its instances; the body tags that read and file them.

#include "kinds/nsided/nontext/nontext_records.h"

#include <memory>
#include <string>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/gradient_records.h"
#include "formats/fun/records/record_filing.h"
#include "formats/fun/records/vertex_records.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided_records.h"
#include "kinds/symbol/symbol_records.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"

namespace glim {
namespace fun {

namespace {

// The most vertices one outline record may announce.
constexpr int kMaxGlyphVertices = 1 << 20;

// For a holder with all parents written it gives "CShapeNonText: bAllParent = TRUE, finding index
// for m_pGlyphHolder, Index < 0".
std::string IndexMessage(const char* cls, bool allParents, const char* field) {
    return std::string(cls) + (allParents ? ": bAllParent = TRUE" : ": bAllParent = FALSE") + ", finding index for " +
           field + ", Index < 0";
}

}  // namespace

bool WriteNonTextGlyphParent(const CNonTextGlyphParent& p, FunWriter& out, FunDocContext& doc, bool allParents) {
    return WriteNSidedShapeAs(p, "$ntgp$", "CNonTextGlyphParent", out, doc, allParents);
}

// The order of the lines is the order ReadNonTextGlyph expects, so both must change together. The
// fields from "$su$" to "$nv$" are written without asking for a version, while the reader takes
// all of them only above version 58. A failure part way leaves the lines already written in the
// output.
bool WriteNonTextGlyph(const CNonTextGlyph& g, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!g.IsValid()) return out.BadPointer("CNonTextGlyph");
    out.Tag("$ntg$");
    WriteBitmapFillMatrix(g, out);
    if (!WriteGlyphParentIndex(g, out, doc, allParents, "CNonTextGlyph")) return false;
    out.TagReal("$x$", g.m_Position.x);
    out.TagReal("$y$", g.m_Position.y);
    out.TagColor("$bc$", g.GetBodyColor());
    out.TagInt("$fc$", g.m_bFilled);
    out.TagUInt("$ot$", g.m_nBorderThickness);
    out.TagColor("$oc$", g.GetBorderColor());
    out.TagUInt("$ba$", g.GetBodyTrans());
    out.TagUInt("$oa$", g.GetBorderTrans());
    out.TagReal("$su$", g.m_fBorderWidthScale);
    out.TagUInt("$bos$", static_cast<unsigned>(g.m_nLineStyle));
    out.TagUInt("$t2$", static_cast<unsigned>(g.m_nWidestLineWidth));
    out.TagInt("$nv$", g.GetVertexCount());
    // The loop runs to the same count just announced in "$nv$"; an empty entry fails the write,
    // since skipping it would make that count wrong.
    for (int i = 0; i < g.GetVertexCount(); ++i) {
        const CVertexByFrame* v = g.GetVertex(i);
        if (!v) return out.Fail("CNonTextGlyph: empty entry in m_Vertices");
        if (!WriteVertex(out, *v, g.GetShapeParent())) return false;
    }
    // A glyph's skeleton, if it was given one, is not written: a glyph has no bones.
    return !g.GetGradient() || WriteGradientFill(out, *g.GetGradient());
}

// Fills `g` as it goes, so a false return leaves it partly read and the caller must drop it. The
// parent it names has to be in the movie already.
bool ReadNonTextGlyph(FunReader& in, FunDocContext& doc, CNonTextGlyph& g) {
    static constexpr const char* kCls = "ShapeByFrame";
    static constexpr const char* kWv = "ShapeWVByFrame";
    const int version = in.FileVersion();
    if (!ReadBitmapFillMatrix(in, g)) return false;
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!in.Expect(FunTag("$p$", {}, "$parent$"), kCls)) return false;
    const int index = in.ReadInt();
    // The file's index counts from the base, so with base 4 an index of 2 means entry 6 and needs
    // at least 7 parents. The sum is made in long long so that a huge index cannot wrap round. The
    // index is also tested by itself: -1 would otherwise give entry 3, a parent below the base.
    const long long entry = static_cast<long long>(index) + doc.m_Base.m_nBaseSymbolGlyphParents;
    if (index < 0 || !movie || entry >= movie->GetSymbolGlyphParentCount() ||
        !movie->GetSymbolGlyphParent(static_cast<int>(entry)))
        return in.BadValue("$parent$", kCls);
    g.SetShapeParent(movie->GetSymbolGlyphParent(static_cast<int>(entry)));
    unsigned u = 0;
    if (!in.TagFloat(FunTag("$x$", "$xtranslate$", "$xtranslate$"), kCls, g.m_Position.x, kMaxCoordinate) ||
        !in.TagFloat(FunTag("$y$", "$ytranslate$", "$ytranslate$"), kCls, g.m_Position.y, kMaxCoordinate) ||
        !in.TagColor(FunTag("$bc$", "$bodycolor$", "$bodycolor$"), kCls, g.m_BodyColor) ||
        !in.TagFlag(FunTag("$fc$", "$fillcolor$", "$fillcolor$"), kCls, g.m_bFilled))
        return false;
    if (!in.TagUInt(FunTag("$ot$", "$borderthickness$", "$borderthickness$"), kCls, u)) return false;
    g.m_nBorderThickness = u;
    if (!in.TagColor(FunTag("$oc$", "$bordercolor$", "$bordercolor$"), kCls, g.m_BorderColor)) return false;
    if (!in.TagUInt(FunTag("$ba$", "$bodytrans$", "$bodytrans$"), kCls, u)) return false;
    g.m_nBodyTrans = u;
    if (!in.TagUInt(FunTag("$oa$", "$bordertrans$", "$bordertrans$"), kCls, u)) return false;
    g.m_nBorderTrans = u;
    if (version > 31 && !in.TagFloat("$su$", "CNonTextGlyph", g.m_fBorderWidthScale)) return false;
    // Files before version 52 carry no line style and get 0. The border width scale and widest
    // line width are not reset here, so older files leave them as the glyph was constructed.
    g.m_nLineStyle = 0;
    if (version >= 52 && !in.TagInt("$bos$", kWv, g.m_nLineStyle)) return false;
    if (version > 58 && !in.TagInt("$t2$", kWv, g.m_nWidestLineWidth)) return false;
    if (version > 34) {
        int n = 0;
        // The count only reserves room and is not compared with the vertices that follow. The
        // limit of 1 << 20, or 1048576, keeps a damaged count from asking for a huge allocation.
        if (!in.TagCount("$nv$", "CNonTextGlyph", n, kMaxGlyphVertices, true)) return false;
        // Vertices are appended as their records come.
        if (n > 0) g.m_Vertices.reserve(static_cast<std::size_t>(n));
    }
    return true;
}

bool WriteShapeNonText(const CShapeNonText& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!s.IsValid()) return out.BadPointer("CShapeNonText");
    out.Tag("$ntp$");
    if (!WriteSymbolShape(s, out, doc, allParents)) return false;
    const CFunMovie* movie = doc.GetCurrentMovie();
    const CGlyphHolder* h = s.GetGlyphHolder();
    // The index must come from the list that is being written: the movie's full list with
    // allParents, the copy list otherwise. No movie or no holder gives -1, which fails just below,
    // after the tag and symbol block have gone out.
    const int index = !movie || !h ? -1
                      : allParents ? movie->FindGlyphHolderIndex(h)
                                   : movie->GetCopyGlyphHolderIndex(h);
    if (index < 0) return out.Fail(IndexMessage("CShapeNonText", allParents, "m_pGlyphHolder"));
    out.TagInt("$gh$", index);
    return WriteSymbolAttachments(s, out, doc);
}

bool ReadShapeNonText(FunReader& in, FunDocContext& doc, CShapeNonText& s) {
    if (!ReadSymbolShape(in, doc, s)) return false;
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!in.Expect("$gh$", "CShapeNonText")) return false;
    const int index = in.ReadInt();
    // Found as the glyph's parent is, from the holder base, so the holder must have been read
    // before the symbol. Reading stops after this index; the attachments the writer adds behind it
    // are not taken here.
    const long long entry = static_cast<long long>(index) + doc.m_Base.m_nBaseGlyphHolders;
    if (index < 0 || !movie || entry >= movie->GetGlyphHolderCount() || !movie->GetGlyphHolder(static_cast<int>(entry)))
        return in.BadValue("$gh$", "CShapeNonText");
    s.SetGlyphHolder(movie->GetGlyphHolder(static_cast<int>(entry)));
    return true;
}

// An instance adds nothing but its tag to the common symbol state, which is why ReadInstanceTag
// can use ReadSymbolState directly.
bool WriteNonTextState(const CNonTextByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!s.IsValid()) return out.BadPointer("CNonTextByFrame");
    out.Tag("$nts$");
    return WriteSymbolState(s, out, doc, allParents);
}

}  // namespace fun

namespace {

bool ReadGlyphParentTag(BodyParse& p) {
    auto parent = std::make_unique<CNonTextGlyphParent>();
    // Cleared before reading, so that a failed record does not leave the previous shape as the
    // current parent.
    p.cur.shapeParent = nullptr;
    if (!fun::ReadNSidedShape(p.In(), p.Doc(), *parent)) return false;
    CFunMovie* movie = p.Doc().GetCurrentMovie();
    if (!movie) return p.In().Fail("CNonTextGlyphParent: the document keeps no movie");
    // Its vertex parents follow.
    p.cur.shapeParent = parent.get();
    // The movie takes ownership; the object itself does not move, so the pointer kept in `cur`
    // stays good for the vertex parents.
    movie->AddSymbolGlyphParent(std::move(parent));
    return true;
}

// The glyph becomes the drawing of the holder read last; without one it is
// read and dropped (its vertices with it).
bool ReadGlyphTag(BodyParse& p) {
    auto glyph = std::make_unique<CNonTextGlyph>();
    CNonTextGlyph* raw = glyph.get();
    // State and gradient are both cleared first, so that records after a failed or dropped glyph
    // cannot attach to the one before it.
    p.cur.state = nullptr;
    p.cur.gradient = nullptr;
    if (!fun::ReadNonTextGlyph(p.In(), p.Doc(), *raw)) return false;
    if (p.cur.glyphHolder) {
        // The holder owns the glyph from here on, and `raw` is what later vertex records reach it
        // by.
        p.cur.glyphHolder->PushState(std::move(glyph));
        p.cur.state = raw;
    }
    return true;
}

bool ReadSymbolTag(BodyParse& p) { return ReadAndFileParent<CShapeNonText>(p, fun::ReadShapeNonText, "CShapeNonText"); }

bool ReadInstanceTag(BodyParse& p) {
    return ReadAndFileState<CNonTextByFrame>(
        p, [](FunReader& in, FunDocContext& doc, CNonTextByFrame& s) { return fun::ReadSymbolState(in, doc, s); });
}

}  // namespace

// The tags must be the ones the writers put out, or a saved glyph would not find its reader. The
// writers get base references, so each one checks the real type and fails the write on a mismatch.
void AddNonTextGlyphRecords(KindEntry& glyph) {
    glyph.parentTags = {"$ntgp$"};
    glyph.stateTags = {"$ntg$"};
    glyph.readParent = ReadGlyphParentTag;
    glyph.readState = ReadGlyphTag;
    glyph.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* g = dynamic_cast<const CNonTextGlyphParent*>(&p);
        return g ? fun::WriteNonTextGlyphParent(*g, out, doc, all) : out.Fail("CNonTextGlyphParent: bad kind");
    };
    glyph.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* g = dynamic_cast<const CNonTextGlyph*>(&s);
        return g ? fun::WriteNonTextGlyph(*g, out, doc, all) : out.Fail("CNonTextGlyph: bad kind");
    };
}

// Same wiring for the symbol pair. These tags must differ from the glyph's, as the two kinds are
// registered side by side and told apart by tag when a file is read.
void AddNonTextSymbolRecords(KindEntry& symbol) {
    symbol.parentTags = {"$ntp$"};
    symbol.stateTags = {"$nts$"};
    symbol.readParent = ReadSymbolTag;
    symbol.readState = ReadInstanceTag;
    symbol.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* s = dynamic_cast<const CShapeNonText*>(&p);
        return s ? fun::WriteShapeNonText(*s, out, doc, all) : out.Fail("CShapeNonText: bad kind");
    };
    symbol.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* n = dynamic_cast<const CNonTextByFrame*>(&s);
        return n ? fun::WriteNonTextState(*n, out, doc, all) : out.Fail("CNonTextByFrame: bad kind");
    };
}

}  // namespace glim
