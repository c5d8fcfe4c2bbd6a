// Document records of the shape base classes: CShapeParent's base record and
// ShapeByFrame's common tokens.

#include <string>

#include "formats/fun/records/shape_records.h"

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/shape_doc_lists.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// The name is written on one line: every carriage return and line feed goes.
std::string OneLineName(const std::string& name) {
    // Dropping characters can only shorten the name, so one reservation is enough: "Ab\r\nCd"
    // becomes "AbCd".
    std::string s;
    s.reserve(name.size());
    for (char c : name)
        if (c != '\r' && c != '\n') s.push_back(c);
    return s;
}

}  // namespace

namespace fun {

// ---- CShapeParent -----------------------------------------------------------

bool WriteParentBase(const CShapeParent& p, FunWriter& out, FunDocContext& /*doc*/, bool /*allParents*/) {
    // The base record has no opening tag of its own. Its lines go out without version tests, in
    // the order ReadParentBase expects for the newest version it knows.
    if (p.m_nValid != 1) {
        out.BadPointer("CShapeParent");
        return false;
    }
    out.TagString("$n$", OneLineName(p.m_Name));
    out.TagInt("$c$", p.m_bClosed);
    out.TagInt("$l$", p.m_nLevel);
    out.TagInt("$bt$", p.m_bButton);
    out.TagInt("$nm$", p.m_bSmoothMotion);
    out.TagInt("$md$", p.m_nMaskDepth);
    out.TagInt("$sw$", p.m_bShadow);
    out.TagInt("$wx$", p.m_ShadowOffset.x);
    out.TagInt("$wy$", p.m_ShadowOffset.y);
    out.TagColor("$wc$", p.m_ShadowColor);
    out.TagUInt("$wt$", p.m_nShadowTrans);
    out.TagInt("$bm$", p.m_nBlendMode);
    out.TagReal("$rx$", p.m_Pivot.x);
    out.TagReal("$ry$", p.m_Pivot.y);
    return true;
}

// Each version test matches a line that older documents lack. Such a field keeps the value the
// object was made with; asking for the line anyway would fail on the next tag. A failure midway
// leaves the fields read so far changed, so the caller has to discard the object.
bool ReadParentBase(FunReader& in, FunDocContext& doc, CShapeParent& p) {
    static const char* const kCls = "CShapeParent";
    const int version = in.FileVersion();
    if (!in.Expect(FunTag("$n$", "$name$", "$name$"), kCls)) return false;
    p.m_Name = in.ReadString();

    // Up to 13 stray lines may stand between the name and "$c$".
    std::string_view line;
    in.NextLine(line);
    // Stray lines are dropped, not joined to the name. One line is read before the loop and at
    // most 13 in it, so the tag may be the 14th line after the name at the latest. The limit keeps
    // a damaged text from being read through to its end, and the test is repeated below because
    // the loop can also end by count.
    for (int stray = 0; line != "$c$" && line != "$closed$" && stray < 13; ++stray) in.NextLine(line);
    if (line != "$c$" && line != "$closed$") return in.Expected("$c$", kCls);
    bool closed = true;
    // The tag was consumed by the search above, so only the value is read here.
    if (!in.ReadFlag("$c$", kCls, closed)) return false;
    p.m_bClosed = closed ? 1 : 0;

    if (version >= 2) {
        int level = 0;
        if (!in.TagInt(FunTag("$l$", "$level$", "$level$"), kCls, level)) return false;
        // Levels in the document are shifted by the base count: with a base of 10, level 3 becomes
        // 13. With a base of 0 they stay as written.
        p.m_nLevel = level + doc.m_Base.m_nBaseShapeParents;
    }
    if (version >= 11 && !in.TagFlag("$bt$", kCls, p.m_bButton)) return false;
    if (version >= 19) {
        if (!in.TagFlag("$nm$", kCls, p.m_bSmoothMotion)) return false;
        int md = 0;
        if (!in.TagInt("$md$", kCls, md)) return false;
        // The mask state has no line of its own and is derived from the depth. A stored 0 or -1
        // gives depth -1 and no mask; a stored 5 gives depth 5 and turns the mask on.
        if (md <= 0) {
            p.m_nMaskDepth = -1;
            p.SetMask(0);
        } else {
            p.m_nMaskDepth = md;
            p.SetMask(1);
        }
    }
    if (version >= 20) {
        bool sw = false;
        if (!in.Expect("$sw$", kCls) || !in.ReadFlag("$sw$", kCls, sw)) return false;
        p.m_bShadow = sw ? 1 : 0;
        if (!in.TagInt("$wx$", kCls, p.m_ShadowOffset.x)) return false;
        if (!in.TagInt("$wy$", kCls, p.m_ShadowOffset.y)) return false;
        if (!in.TagColor("$wc$", kCls, p.m_ShadowColor)) return false;
        unsigned wt = 0;
        if (!in.TagUInt("$wt$", kCls, wt)) return false;
        p.m_nShadowTrans = wt;
    }
    if (version >= 71 && !in.TagInt("$bm$", kCls, p.m_nBlendMode)) return false;
    if (version >= 79) {
        if (!in.TagFloat("$rx$", kCls, p.m_Pivot.x, kMaxCoordinate)) return false;
        if (!in.TagFloat("$ry$", kCls, p.m_Pivot.y, kMaxCoordinate)) return false;
    }
    return true;
}

// ---- ShapeByFrame -------------------------------------------------------------

namespace {
// A null parent is given the unknown kind, so the report names a class in that case too.
std::string_view ParentClassName(const CShapeParent* p) {
    // The kind names of the report: each kind's parent class name.
    return (p ? p->Kind() : &kUnknownKind)->parentClass;
}
}  // namespace

// The two links are treated differently when their lookup fails. A missing parent is reported and
// written as -1, and the save goes on; a missing group fails the save. An invalid parent that is
// not found fails it as well.
bool WriteStateBase(const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool allParents) {
    const CShapeParent* parent = s.GetShapeParent();
    const CShapeParent* group = s.GetGroupParent();
    if (s.m_nValid != 1) {
        out.BadPointer("ShapeByFrame");
        return false;
    }
    ShapeDocLists* lists = doc.Lists();
    // The index is the only link to the parent in the record, so it must come from the list that
    // allParents selects. Without a list or a parent it is -1.
    int index = (lists && parent) ? lists->FindShapeParentIndex(parent, allParents) : -1;
    if (index < 0) {
        if (parent && parent->m_nValid != 1) {
            out.Fail("bad pointer for CShapeParent");
            return false;
        }
        std::string report(ParentClassName(parent));
        report += allParents ? ", bAllParent = TRUE, Index < 0" : ", bAllParent = FALSE, Index < 0";
        report += "\r\nname = ";
        if (parent) report += OneLineName(parent->m_Name);
        if (group) report += "\r\nInside a group";
        doc.TraceToBugReport(report);
        if (lists) lists->NoteSaveProblem();
        // Any negative result becomes -1, the one negative value ReadStateBase accepts, as "no
        // parent".
        index = -1;
    }
    out.TagInt("$p$", index);
    int groupIndex = -1;
    // When a single shape is written its group is not looked up, and -1 makes the state read back
    // as ungrouped.
    if (group && !doc.m_bWritingSingleShape) {
        groupIndex = lists ? lists->FindShapeParentIndex(group, allParents) : -1;
        if (groupIndex < 0) {
            out.Fail(allParents ? "ShapeByFrame: bAllParent = TRUE, finding index for groupparent, Index < 0"
                                : "ShapeByFrame: bAllParent = FALSE, finding index for groupparent, Index < 0");
            return false;
        }
    }
    out.TagInt("$gp$", groupIndex);
    out.TagReal("$x$", s.m_Position.x);
    out.TagReal("$y$", s.m_Position.y);
    out.TagColor("$bc$", s.m_BodyColor);
    out.TagInt("$fc$", s.m_bFilled);
    out.TagUInt("$ot$", s.m_nBorderThickness);
    out.TagColor("$oc$", s.m_BorderColor);
    out.TagUInt("$ba$", s.m_nBodyTrans);
    out.TagUInt("$oa$", s.m_nBorderTrans);
    out.TagReal("$rx$", s.m_Pivot.x);
    out.TagReal("$ry$", s.m_Pivot.y);
    out.TagUInt("$ea$", s.m_nEasing);
    return true;
}

// Resolves the two links against parents already in the list, so a parent has to be filed before
// its states are read. A parent index of -1 is no error: the remaining lines are still consumed,
// which leaves the reader at the end of these lines, and ReadAndFileState then drops the state.
bool ReadStateBase(FunReader& in, FunDocContext& doc, ShapeByFrame& s) {
    static const char* const kCls = "ShapeByFrame";
    const int version = in.FileVersion();
    ShapeDocLists* lists = doc.Lists();
    const int base = doc.m_Base.m_nBaseShapeParents;
    const int listSize = lists ? lists->GetShapeParentCount() : 0;

    // Parent: -1 leaves none; any other index must name an entry of the
    // movie's list (a damaged document could name anything).
    int parentIndex = -1;
    if (!in.TagInt(FunTag("$p$", "$parent$", "$p$"), kCls, parentIndex)) return false;
    int groupIndex = -1;
    if (!in.TagInt(FunTag("$gp$", "$groupparent$", "$gp$"), kCls, groupIndex)) return false;
    if (parentIndex != -1) {
        // Added as long long, since an index near INT_MAX plus the base would overflow an int.
        // With a base of 10 and 14 entries, index 3 gives entry 13 and passes, while 4 gives 14
        // and is refused. The sign is tested on the index itself, because -2 would give entry 8, a
        // parent from before this read.
        const long long entry = static_cast<long long>(parentIndex) + base;
        if (parentIndex < 0 || entry >= listSize) return in.BadValue("$p$", kCls) ? 1 : 0;
        s.SetShapeParent(lists->GetShapeParent(static_cast<int>(entry)));
    }
    if (groupIndex != -1) {
        const long long entry = static_cast<long long>(groupIndex) + base;
        CShapeParent* group =
            groupIndex >= 0 && entry < listSize ? lists->GetShapeParent(static_cast<int>(entry)) : nullptr;
        // The group must be a listed parent, and not the shape itself or a group the shape encloses.
        const CShapeParent* own = s.GetShapeParent();
        // The parent link has to be set before this test, which compares the group with it.
        // Accepting a group that lies inside the shape would close the chain of enclosing groups
        // into a loop. A state without a parent skips that part.
        if (!group || (own && (group == own || group->IsInEnclosingChain(own)))) return in.BadValue("$gp$", kCls);
        s.SetGroupParent(group);
    }
    if (!in.TagFloat(FunTag("$x$", "$xtranslate$", "$xtranslate$"), kCls, s.m_Position.x, kMaxCoordinate)) return false;
    if (!in.TagFloat(FunTag("$y$", "$ytranslate$", "$ytranslate$"), kCls, s.m_Position.y, kMaxCoordinate)) return false;
    if (!in.TagColor(FunTag("$bc$", "$bodycolor$", "$bodycolor$"), kCls, s.m_BodyColor)) return false;
    if (!in.TagFlag(FunTag("$fc$", "$fillcolor$", "$fillcolor$"), kCls, s.m_bFilled)) return false;
    // One local serves all the unsigned lines; a field is assigned only after its line was read.
    unsigned u = 0;
    if (!in.TagUInt(FunTag("$ot$", "$borderthickness$", "$borderthickness$"), kCls, u)) return false;
    s.m_nBorderThickness = u;
    if (!in.TagColor(FunTag("$oc$", "$bordercolor$", "$bordercolor$"), kCls, s.m_BorderColor)) return false;
    if (version > 2) {
        if (!in.TagUInt(FunTag("$ba$", "$bodytrans$", "$bodytrans$"), kCls, u)) return false;
        s.m_nBodyTrans = u;
        if (!in.TagUInt(FunTag("$oa$", "$bordertrans$", "$bordertrans$"), kCls, u)) return false;
        s.m_nBorderTrans = u;
    }
    // Version 84 documents have the pivot but no easing line, so the two need separate tests.
    if (version >= 84) {
        if (!in.TagFloat("$rx$", kCls, s.m_Pivot.x, kMaxCoordinate)) return false;
        if (!in.TagFloat("$ry$", kCls, s.m_Pivot.y, kMaxCoordinate)) return false;
    }
    if (version >= 85) {
        if (!in.TagUInt("$ea$", kCls, u)) return false;
        s.m_nEasing = u;
    }
    return true;
}

// ---- by kind ----------------------------------------------------------------

bool WriteParent(FunWriter& out, FunDocContext& doc, const CShapeParent& parent, bool allParents) {
    // A kind's own writer takes precedence. A kind that is not registered, or registered without a
    // parent writer, gets the base lines only.
    const KindEntry* entry = doc.Kinds().Find(parent.Kind());
    if (entry && entry->writeParent) return entry->writeParent(parent, out, doc, allParents);
    return WriteParentBase(parent, out, doc, allParents);
}

bool WriteState(FunWriter& out, FunDocContext& doc, const ShapeByFrame& state, bool allParents) {
    // The lookup takes the state itself, not its parent's kind, so a state without a parent can be
    // passed too.
    const KindEntry* entry = doc.Kinds().Find(state);
    if (entry && entry->writeState) return entry->writeState(state, out, doc, allParents);
    return WriteStateBase(state, out, doc, allParents);
}

}  // namespace fun
}  // namespace glim
