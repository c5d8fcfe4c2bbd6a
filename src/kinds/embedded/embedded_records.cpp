// Document records of embedded SWF objects, FLV videos and FLV movie clips,
// and the three kinds' registry entries.

#include "kinds/embedded/embedded_records.h"

#include <memory>
#include <string>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/record_filing.h"
#include "formats/fun/records/shape_records.h"
#include "formats/fun/shape_doc_lists.h"
#include "kinds/clip/clip_draw.h"
#include "kinds/clip/clip_records.h"
#include "kinds/clip/clip_tween.h"
#include "kinds/embedded/embedded.h"
#include "kinds/embedded/embedded_draw.h"
#include "kinds/embedded/embedded_kind.h"
#include "kinds/embedded/embedded_swf.h"
#include "kinds/symbol/symbol_copies.h"
#include "kinds/symbol/symbol_records.h"
#include "model/registry/kind_registry.h"

namespace glim {
namespace fun {

namespace {

// These names go along with the tags to Expect, BadPointer and WriteSpriteAs, to tell which class
// a record belongs to.
constexpr const char* kSwfClass = "CShapeSwf";
constexpr const char* kFlvClass = "CShapeFlv";
constexpr const char* kFlvSpriteClass = "CShapeFlvSprite";
// Documents from this version on hold the parameters of an embedded SWF.
constexpr int kFirstVersionWithSwfParameters = 83;

// Reads one tagged side of the box; `value` stays as it was when the expected tag is not there.
// The calls follow the order in which WriteSwfObject writes the sides.
bool TagSide(FunReader& in, const char* tag, int& value) {
    if (!in.Expect(tag, kSwfClass)) return false;
    value = in.ReadInt();
    return true;
}

}  // namespace

// The order of the tags is the file format. ReadSwfObject reads in the same order, so a field
// added here needs its twin there, behind a version check like the one for "$parm$", or older
// documents no longer load.
bool WriteSwfObject(const CShapeSwf& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    // Checked before the first tag goes out, so an invalid object leaves no half record behind.
    if (!s.IsValid()) return out.BadPointer(kSwfClass);
    out.Tag("$swp$");
    if (!WriteParentBase(s, out, doc, allParents)) return false;
    out.TagInt("$lef$", s.m_Bounds.left);
    out.TagInt("$top$", s.m_Bounds.top);
    out.TagInt("$rig$", s.m_Bounds.right);
    out.TagInt("$bot$", s.m_Bounds.bottom);
    out.TagString("$swfp$", s.m_strPath);
    out.TagString("$parm$", s.m_strParameters);
    // The effects and the motion path close the record. ReadSwfObject stops before them and leaves
    // their tags to its caller.
    return WriteSymbolAttachments(s, out, doc);
}

// Fills `s` field by field, so a false return can leave it partly filled.
bool ReadSwfObject(FunReader& in, FunDocContext& doc, CShapeSwf& s) {
    if (!ReadParentBase(in, doc, s)) return false;
    if (!TagSide(in, "$lef$", s.m_Bounds.left) || !TagSide(in, "$top$", s.m_Bounds.top) ||
        !TagSide(in, "$rig$", s.m_Bounds.right) || !TagSide(in, "$bot$", s.m_Bounds.bottom))
        return false;
    // Path and parameters are taken whole, however long the line.
    if (!in.Expect("$swfp$", kSwfClass)) return false;
    s.m_strPath = in.ReadString();
    // A document of version 82 ends its own fields at "$swfp$" and m_strParameters keeps the value
    // it had; one of version 83 must have "$parm$" next, or the read fails.
    if (in.FileVersion() >= kFirstVersionWithSwfParameters) {
        if (!in.Expect("$parm$", kSwfClass)) return false;
        s.m_strParameters = in.ReadString();
    }
    return true;
}

// Same plan as WriteSwfObject, with a width and a height in place of the four sides of a box.
bool WriteFlvVideo(const CShapeFlv& f, FunWriter& out, FunDocContext& doc, bool allParents) {
    if (!f.IsValid()) return out.BadPointer(kFlvClass);
    out.Tag("$flv$");
    if (!WriteParentBase(f, out, doc, allParents)) return false;
    out.TagInt("$w$", f.m_nWidth);
    out.TagInt("$h$", f.m_nHeight);
    out.TagString("$flp$", f.m_strPath);
    return WriteSymbolAttachments(f, out, doc);
}

// Takes the fields in the order WriteFlvVideo puts them out and, like ReadSwfObject, leaves the
// attachments after them unread.
bool ReadFlvVideo(FunReader& in, FunDocContext& doc, CShapeFlv& f) {
    if (!ReadParentBase(in, doc, f)) return false;
    if (!in.Expect("$w$", kFlvClass)) return false;
    // The size is kept as read, with no range check here; the limits of a video stream tag are
    // applied on export.
    f.m_nWidth = in.ReadInt();
    if (!in.Expect("$h$", kFlvClass)) return false;
    f.m_nHeight = in.ReadInt();
    // The whole line is the path: a path longer than the old line limit stays whole.
    if (!in.Expect(FunTag("$flp$", {}, "$Flp$"), kFlvClass)) return false;
    f.m_strPath = in.ReadString();
    return true;
}

// An FLV clip has no fields of its own in the file: it shares the movie clip's record and differs
// by its tag and class name.
bool WriteFlvSprite(const CShapeFlvSprite& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    return WriteSpriteAs(s, out, doc, allParents, "$sfv$", kFlvSpriteClass);
}

}  // namespace fun

namespace {

// Writes a state of any of the three kinds. The registry hands over the base class, so the cast
// checks that the state really is of the kind whose tag is about to be written.
template <class State>
bool WriteEmbeddedState(const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all, const char* tag) {
    const auto* state = dynamic_cast<const State*>(&s);
    if (!state) return out.Fail(std::string(State::kClassName) + ": bad kind");
    // Kind and validity are both settled before the tag, so a refused state adds nothing to the
    // output.
    if (!state->IsValid()) return out.BadPointer(State::kClassName);
    out.Tag(tag);
    return fun::WriteSymbolState(*state, out, doc, all);
}

// Gives the shared symbol reader the exact signature that ReadAndFileState is passed for each
// state class.
template <class State>
bool ReadEmbeddedState(FunReader& in, FunDocContext& doc, State& s) {
    return fun::ReadSymbolState(in, doc, s);
}

// Reads an FLV clip's parent. It does not go through ReadAndFileParent like the other two kinds,
// because the clip also has a nested movie to be given between reading and filing.
bool ReadFlvSpriteTag(BodyParse& p) {
    auto shape = std::make_unique<CShapeFlvSprite>();
    // Cleared first, so that a failed read leaves no current parent and later records cannot
    // attach to the one before.
    p.cur.shapeParent = nullptr;
    int saveNumber = 0;
    if (!fun::ReadSpriteRecord(p.In(), p.Doc(), *shape, saveNumber)) return false;
    // The save number comes out of the clip's record and is handed on here, while the shape is
    // still owned by this function.
    fun::GiveNestedMovie(p, *shape, saveNumber);
    if (p.Reader().IsPasteBuffer()) shape->m_nPasteMark = 1;
    ShapeDocLists* lists = p.Doc().Lists();
    // Without a list nobody could own the shape: the read fails and the unique_ptr frees it.
    if (!lists) return p.In().Fail("CShapeFlvSprite: the document keeps no shape list");
    // The plain pointer is taken before the move, since `shape` is null afterwards; the list is
    // then the owner.
    CShapeParent* filed = shape.get();
    lists->AddShapeParent(std::move(shape));
    // Set last, so the current parent is one that the document already holds.
    p.cur.shapeParent = filed;
    return true;
}

}  // namespace

// Fills one registry entry and hands it over. The reader finds a record by the tags listed here,
// so they must be the same strings that the write functions put out.
bool RegisterEmbeddedSwf(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kSwfObjectKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CShapeSwf>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CSwfByFrame>()); };
    e.parentTags = {"$swp$"};
    e.stateTags = {"$sws$"};
    e.readParent = [](BodyParse& p) { return ReadAndFileParent<CShapeSwf>(p, fun::ReadSwfObject, "CShapeSwf"); };
    e.readState = [](BodyParse& p) { return ReadAndFileState<CSwfByFrame>(p, ReadEmbeddedState<CSwfByFrame>); };
    // The cast turns a parent of another kind into a failed write instead of a record with the
    // wrong fields.
    e.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* s = dynamic_cast<const CShapeSwf*>(&p);
        return s ? fun::WriteSwfObject(*s, out, doc, all) : out.Fail("CShapeSwf: bad kind");
    };
    // The lambda binds the state tag; it has to match the one in stateTags above.
    e.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        return WriteEmbeddedState<CSwfByFrame>(s, out, doc, all, "$sws$");
    };
    AddEmbeddedBoxDrawing(e);
    AddEmbeddedSwfTweens(e);
    AddEmbeddedSwfExport(e);
    e.duplicateAsNewShape = DuplicateSymbolAsNewShape;
    return registry.AddKind(std::move(e));
}

// Built like the SWF entry, with the same box drawing but its own tweens and export.
bool RegisterFlvVideos(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kFlvKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CShapeFlv>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CFlvByFrame>()); };
    e.parentTags = {"$flv$"};
    e.stateTags = {"$fls$"};
    e.readParent = [](BodyParse& p) { return ReadAndFileParent<CShapeFlv>(p, fun::ReadFlvVideo, "CShapeFlv"); };
    e.readState = [](BodyParse& p) { return ReadAndFileState<CFlvByFrame>(p, ReadEmbeddedState<CFlvByFrame>); };
    e.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* f = dynamic_cast<const CShapeFlv*>(&p);
        return f ? fun::WriteFlvVideo(*f, out, doc, all) : out.Fail("CShapeFlv: bad kind");
    };
    e.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        return WriteEmbeddedState<CFlvByFrame>(s, out, doc, all, "$fls$");
    };
    AddEmbeddedBoxDrawing(e);
    AddFlvVideoTweens(e);
    AddFlvVideoExport(e);
    e.duplicateAsNewShape = DuplicateSymbolAsNewShape;
    return registry.AddKind(std::move(e));
}

// Unlike the other two kinds, this one draws as a movie clip, and its parent has a reader of its
// own because of the nested movie.
bool RegisterFlvSprites(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kFlvSpriteKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CShapeFlvSprite>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CFlvSpriteByFrame>()); };
    e.parentTags = {"$sfv$"};
    e.stateTags = {"$fcs$"};
    e.readParent = ReadFlvSpriteTag;
    e.readState = [](BodyParse& p) {
        return ReadAndFileState<CFlvSpriteByFrame>(p, ReadEmbeddedState<CFlvSpriteByFrame>);
    };
    e.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* s = dynamic_cast<const CShapeFlvSprite*>(&p);
        return s ? fun::WriteFlvSprite(*s, out, doc, all) : out.Fail("CShapeFlvSprite: bad kind");
    };
    e.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        return WriteEmbeddedState<CFlvSpriteByFrame>(s, out, doc, all, "$fcs$");
    };
    AddClipDrawing(e);
    AddFlvClipTweens(e);
    e.duplicateAsNewShape = DuplicateSymbolAsNewShape;
    return registry.AddKind(std::move(e));
}

}  // namespace glim
