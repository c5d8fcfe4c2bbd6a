// Document records of the shape base classes: CShapeParent's base record and
// ShapeByFrame's common tokens.

#include <string>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/shape_doc_lists.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// The name is written on one line: every carriage return and line feed goes.
std::string OneLineName(const std::string& name) {
    std::string s;
    s.reserve(name.size());
    for (char c : name)
        if (c != '\r' && c != '\n') s.push_back(c);
    return s;
}

bool ReadFlagInt(FunReader& in, const FunTag& tag, const char* cls, int& field) {
    bool v = false;
    if (!in.Expect(tag, cls) || !in.ReadFlag(tag, cls, v)) return false;
    field = v ? 1 : 0;
    return true;
}

}  // namespace

// ---- CShapeParent -----------------------------------------------------------

int CShapeParent::Save(FunWriter& out, FunDocContext& /*doc*/, bool /*bAllParent*/) {
    if (m_nValid != 1) {
        out.BadPointer("CShapeParent");
        return 0;
    }
    out.TagString("$n$", OneLineName(m_Name));
    out.TagInt("$c$", m_bClosed);
    out.TagInt("$l$", m_nLevel);
    out.TagInt("$bt$", m_bButton);
    out.TagInt("$nm$", m_bSmoothMotion);
    out.TagInt("$md$", m_nMaskDepth);
    out.TagInt("$sw$", m_bShadow);
    out.TagInt("$wx$", m_nShadowX);
    out.TagInt("$wy$", m_nShadowY);
    out.TagColor("$wc$", m_ShadowColor);
    out.TagUInt("$wt$", m_nShadowTrans);
    out.TagInt("$bm$", m_nBlendMode);
    out.TagReal("$rx$", m_fRotX);
    out.TagReal("$ry$", m_fRotY);
    return 1;
}

int CShapeParent::Read(FunReader& in, FunDocContext& doc) {
    static const char* const kCls = "CShapeParent";
    const int version = in.FileVersion();
    if (!in.Expect(FunTag("$n$", "$name$", "$name$"), kCls)) return 0;
    m_Name = in.ReadString();

    // Up to 13 stray lines may stand between the name and "$c$".
    std::string_view line;
    in.NextLine(line);
    for (int stray = 0; line != "$c$" && line != "$closed$" && stray < 13; ++stray) in.NextLine(line);
    if (line != "$c$" && line != "$closed$") return in.Expected("$c$", kCls) ? 1 : 0;
    bool closed = true;
    if (!in.ReadFlag("$c$", kCls, closed)) return 0;
    m_bClosed = closed ? 1 : 0;

    if (version >= 2) {
        int level = 0;
        if (!in.TagInt(FunTag("$l$", "$level$", "$level$"), kCls, level)) return 0;
        m_nLevel = level + doc.m_Base.m_nBaseShapeParents;
    }
    if (version >= 11 && !ReadFlagInt(in, "$bt$", kCls, m_bButton)) return 0;
    if (version >= 19) {
        if (!ReadFlagInt(in, "$nm$", kCls, m_bSmoothMotion)) return 0;
        int md = 0;
        if (!in.TagInt("$md$", kCls, md)) return 0;
        if (md <= 0) {
            m_nMaskDepth = -1;
            m_bIsMask = 0;
        } else {
            m_nMaskDepth = md;
            m_bIsMask = 1;
        }
    }
    if (version >= 20) {
        bool sw = false;
        if (!in.Expect("$sw$", kCls) || !in.ReadFlag("$sw$", kCls, sw)) return 0;
        m_bShadow = sw ? 1 : 0;
        if (!in.TagInt("$wx$", kCls, m_nShadowX)) return 0;
        if (!in.TagInt("$wy$", kCls, m_nShadowY)) return 0;
        if (!in.TagColor("$wc$", kCls, m_ShadowColor)) return 0;
        unsigned wt = 0;
        if (!in.TagUInt("$wt$", kCls, wt)) return 0;
        m_nShadowTrans = wt;
    }
    if (version >= 71 && !in.TagInt("$bm$", kCls, m_nBlendMode)) return 0;
    if (version >= 79) {
        if (!in.TagFloat("$rx$", kCls, m_fRotX, kMaxCoordinate)) return 0;
        if (!in.TagFloat("$ry$", kCls, m_fRotY, kMaxCoordinate)) return 0;
    }
    return 1;
}

// ---- ShapeByFrame -------------------------------------------------------------

namespace {
std::string_view ParentClassName(const CShapeParent* p) {
    // The kind names of the report: each kind's parent class name.
    return (p ? p->Kind() : &kUnknownKind)->parentClass;
}
}  // namespace

int ShapeByFrame::Write(FunWriter& out, FunDocContext& doc, bool bAllParent) {
    if (m_nValid != 1) {
        out.BadPointer("ShapeByFrame");
        return 0;
    }
    ShapeDocLists* lists = doc.Lists();
    int index = (lists && m_pShapeParent) ? lists->FindShapeParentIndex(m_pShapeParent, bAllParent) : -1;
    if (index < 0) {
        if (m_pShapeParent && m_pShapeParent->m_nValid != 1) {
            out.Fail("bad pointer for CShapeParent");
            return 0;
        }
        std::string report(ParentClassName(m_pShapeParent));
        report += bAllParent ? ", bAllParent = TRUE, Index < 0" : ", bAllParent = FALSE, Index < 0";
        report += "\r\nname = ";
        if (m_pShapeParent) report += OneLineName(m_pShapeParent->m_Name);
        if (m_pGroupParent) report += "\r\nInside a group";
        doc.TraceToBugReport(report);
        if (lists) lists->NoteSaveProblem();
        index = -1;
    }
    out.TagInt("$p$", index);
    int groupIndex = -1;
    if (m_pGroupParent && !doc.m_bWritingSingleShape) {
        groupIndex = lists ? lists->FindShapeParentIndex(m_pGroupParent, bAllParent) : -1;
        if (groupIndex < 0) {
            out.Fail(bAllParent ? "ShapeByFrame: bAllParent = TRUE, finding index for groupparent, Index < 0"
                                : "ShapeByFrame: bAllParent = FALSE, finding index for groupparent, Index < 0");
            return 0;
        }
    }
    out.TagInt("$gp$", groupIndex);
    out.TagReal("$x$", m_fX);
    out.TagReal("$y$", m_fY);
    out.TagColor("$bc$", m_BodyColor);
    out.TagInt("$fc$", m_bFilled);
    out.TagUInt("$ot$", m_nBorderThickness);
    out.TagColor("$oc$", m_BorderColor);
    out.TagUInt("$ba$", m_nBodyTrans);
    out.TagUInt("$oa$", m_nBorderTrans);
    out.TagReal("$rx$", m_fRotX);
    out.TagReal("$ry$", m_fRotY);
    out.TagUInt("$ea$", m_nEasing);
    return 1;
}

int ShapeByFrame::Read(FunReader& in, FunDocContext& doc) {
    static const char* const kCls = "ShapeByFrame";
    const int version = in.FileVersion();
    ShapeDocLists* lists = doc.Lists();
    const int base = doc.m_Base.m_nBaseShapeParents;
    const int listSize = lists ? lists->GetShapeParentCount() : 0;

    // Parent: -1 leaves none; any other index must name an entry of the
    // movie's list (a damaged document could name anything).
    int parentIndex = -1;
    if (!in.TagInt(FunTag("$p$", "$parent$", "$p$"), kCls, parentIndex)) return 0;
    int groupIndex = -1;
    if (!in.TagInt(FunTag("$gp$", "$groupparent$", "$gp$"), kCls, groupIndex)) return 0;
    if (parentIndex != -1) {
        const long long entry = static_cast<long long>(parentIndex) + base;
        if (parentIndex < 0 || entry >= listSize) return in.BadValue("$p$", kCls) ? 1 : 0;
        SetShapeParent(lists->GetShapeParent(static_cast<int>(entry)));
    }
    if (groupIndex != -1) {
        const long long entry = static_cast<long long>(groupIndex) + base;
        // A group index that names no listed parent is ignored.
        if (groupIndex >= 0 && entry < listSize) m_pGroupParent = lists->GetShapeParent(static_cast<int>(entry));
    }
    if (!in.TagFloat(FunTag("$x$", "$xtranslate$", "$xtranslate$"), kCls, m_fX, kMaxCoordinate)) return 0;
    if (!in.TagFloat(FunTag("$y$", "$ytranslate$", "$ytranslate$"), kCls, m_fY, kMaxCoordinate)) return 0;
    if (!in.TagColor(FunTag("$bc$", "$bodycolor$", "$bodycolor$"), kCls, m_BodyColor)) return 0;
    if (!ReadFlagInt(in, FunTag("$fc$", "$fillcolor$", "$fillcolor$"), kCls, m_bFilled)) return 0;
    unsigned u = 0;
    if (!in.TagUInt(FunTag("$ot$", "$borderthickness$", "$borderthickness$"), kCls, u)) return 0;
    m_nBorderThickness = u;
    if (!in.TagColor(FunTag("$oc$", "$bordercolor$", "$bordercolor$"), kCls, m_BorderColor)) return 0;
    if (version > 2) {
        if (!in.TagUInt(FunTag("$ba$", "$bodytrans$", "$bodytrans$"), kCls, u)) return 0;
        m_nBodyTrans = u;
        if (!in.TagUInt(FunTag("$oa$", "$bordertrans$", "$bordertrans$"), kCls, u)) return 0;
        m_nBorderTrans = u;
    }
    if (version >= 84) {
        if (!in.TagFloat("$rx$", kCls, m_fRotX, kMaxCoordinate)) return 0;
        if (!in.TagFloat("$ry$", kCls, m_fRotY, kMaxCoordinate)) return 0;
    }
    if (version >= 85) {
        if (!in.TagUInt("$ea$", kCls, u)) return 0;
        m_nEasing = u;
    }
    return 1;
}

}  // namespace glim
