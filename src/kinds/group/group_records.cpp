// Document records of the group kind and the body tags that read them.

#include "kinds/group/group_records.h"

#include <memory>
#include <string>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/motion_path_records.h"
#include "formats/fun/records/record_filing.h"
#include "formats/fun/records/shape_records.h"
#include "formats/fun/shape_doc_lists.h"
#include "kinds/group/group.h"
#include "kinds/symbol/symbol_records.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"

namespace glim {
namespace fun {

namespace {

constexpr const char* kParentClass = "CShapeGroupParent";
constexpr const char* kStateClass = "CShapeGroup";

// No group holds more members than this; a larger count is a damaged document.
constexpr int kMaxMemberCount = 1 << 20;

// The index a state names a parent by, in the list the write uses.
int ParentIndex(FunDocContext& doc, const CShapeParent* p, bool bAllParent) {
    // Without shape lists, or for a null parent, the result is -1, which WriteGroupState turns
    // into a failed write.
    ShapeDocLists* lists = doc.Lists();
    return (lists && p) ? lists->FindShapeParentIndex(p, bAllParent) : -1;
}

std::string IndexProblem(bool bAllParent, const char* member) {
    return std::string("CShapeGroup: bAllParent = ") + (bAllParent ? "TRUE" : "FALSE") + ", finding index for " +
           member + ", Index < 0";
}

}  // namespace

bool WriteGroupParent(const CShapeGroupParent& p, FunWriter& out, FunDocContext& doc, bool bAllParent) {
    // The mark is tested before any token goes out, so a refused parent leaves no half-written
    // record.
    if (p.m_nValid != 1) return out.Fail("bad CShapeGroundParent pointer");
    // From here to "$ha$" the order is the one ReadGroupParent follows: base record, states flag,
    // over and down holders, then a sound and its loop count for up, over and down. Change both
    // functions together.
    out.Tag("$sgp$");
    if (!WriteParentBase(p, out, doc, bAllParent)) return false;
    out.TagInt("$hs$", p.m_bHasStates);
    const CFunMovie* movie = doc.GetCurrentMovie();
    out.TagInt("$oh$", WrittenHolderIndex(movie, p.GetOverState(), bAllParent));
    out.TagInt("$dh$", WrittenHolderIndex(movie, p.GetDownState(), bAllParent));
    out.TagInt("$us$", WrittenSoundIndex(movie, p.GetUpSound(), bAllParent));
    out.TagInt("$ul$", p.m_nUpLoops);
    out.TagInt("$os$", WrittenSoundIndex(movie, p.GetOverSound(), bAllParent));
    out.TagInt("$ol$", p.m_nOverLoops);
    out.TagInt("$ds$", WrittenSoundIndex(movie, p.GetDownSound(), bAllParent));
    out.TagInt("$dl$", p.m_nDownLoops);
    out.TagInt("$ha$", p.m_nHitArea);
    // Actions, effects and the motion path go out as records after the button settings;
    // ReadGroupParent stops at "$ha$" and does not read them.
    for (const auto& a : p.m_Actions)
        if (!a || !a->Write(out, doc)) return false;
    for (EffectList list : kEffectLists) {
        for (const auto& e : p.Effects(list)) {
            // A family with a registered writer uses it. Any other effect writes its own tokens,
            // where a result of 0 counts as failure and ends the whole write.
            const EffectFamilyEntry* family = doc.Kinds().FindEffectFamily(e->Family());
            const bool ok = family && family->write ? family->write(*e, out, doc) : e->WriteTokens(out, 0) != 0;
            if (!ok) return false;
        }
    }
    return !p.GetMotionPath() || WriteMotionPath(out, *p.GetMotionPath());
}

bool ReadGroupParent(FunReader& in, FunDocContext& doc, CShapeGroupParent& p) {
    if (!ReadParentBase(in, doc, p)) return false;
    // Below file version 49 the record is complete after the base part: reading succeeds and the
    // button fields are left untouched here.
    if (in.FileVersion() < 49) return true;
    bool hasStates = false;
    if (!in.TagFlag("$hs$", kParentClass, hasStates)) return false;
    p.m_bHasStates = hasStates ? 1 : 0;
    CGlyphHolder* over = nullptr;
    CGlyphHolder* down = nullptr;
    // Both references are read before either is set, so a failure at "$dh$" does not leave the
    // parent with only its over state.
    if (!ReadHolderReference(in, doc, "$oh$", kParentClass, over) ||
        !ReadHolderReference(in, doc, "$dh$", kParentClass, down))
        return false;
    p.SetOverState(over);
    p.SetDownState(down);
    // Each row ties a sound tag to its loop tag, setter and loop field. The rows stand in the
    // order WriteGroupParent puts them out, so they cannot be rearranged alone.
    struct {
        const char* sound;
        const char* loops;
        void (ButtonReferences::*set)(CSwfSound*);
        int* field;
    } const sounds[] = {{"$us$", "$ul$", &CShapeGroupParent::SetUpSound, &p.m_nUpLoops},
                        {"$os$", "$ol$", &CShapeGroupParent::SetOverSound, &p.m_nOverLoops},
                        {"$ds$", "$dl$", &CShapeGroupParent::SetDownSound, &p.m_nDownLoops}};
    for (const auto& s : sounds) {
        CSwfSound* sound = nullptr;
        if (!ReadSoundReference(in, doc, s.sound, kParentClass, sound)) return false;
        (p.*s.set)(sound);
        if (!in.TagInt(s.loops, kParentClass, *s.field)) return false;
    }
    return in.TagInt("$ha$", kParentClass, p.m_nHitArea);
}

bool WriteGroupState(const CShapeGroup& s, FunWriter& out, FunDocContext& doc, bool bAllParent) {
    if (s.m_nValid != 1) return out.BadPointer(kStateClass);
    out.Tag("$sg$");
    const int index = ParentIndex(doc, s.GetShapeParent(), bAllParent);
    if (index < 0) return out.Fail(IndexProblem(bAllParent, "m_pshapeparent"));
    out.TagInt("$p$", index);
    int group = -1;
    // An index of -1 means no enclosing group, and the reader then sets no link. A group parent
    // that is set but not found in the list fails the write. The flag has to be tested here,
    // before it is cleared below; nested groups written later in this call then keep their links.
    if (s.GetGroupParent() && !doc.m_bWritingSingleShape) {
        group = ParentIndex(doc, s.GetGroupParent(), bAllParent);
        if (group < 0) return out.Fail(IndexProblem(bAllParent, "groupparent"));
    }
    out.TagInt("$gp$", group);
    // Only the outermost group of a copied shape loses its group link.
    doc.m_bWritingSingleShape = false;
    out.TagInt("$ngi$", s.GetMemberCount());
    // A skeleton with no registered writer fails the write, so bones are not dropped silently.
    if (s.m_pSkeleton) {
        const auto write = doc.Kinds().Skeletons().write;
        if (!write || !write(*s.m_pSkeleton, out, doc, bAllParent)) return false;
    }
    for (int i = 0; i < s.GetMemberCount(); ++i) {
        const ShapeByFrame* m = s.GetMember(i);
        // The count is already written by now, so skipping an empty entry would leave fewer member
        // records than "$ngi$" promises.
        if (!m) return out.Fail("CShapeGroup: empty entry in the member list");
        if (!WriteState(out, doc, *m, bAllParent)) return false;
    }
    return true;
}

bool ReadGroupState(FunReader& in, FunDocContext& doc, CShapeGroup& s) {
    ShapeDocLists* lists = doc.Lists();
    // Indexes in a record count from this base, not from the start of the list. With base 10 and
    // 14 parents in the list, index 3 gives entry 13, while index 4 gives 14 and is refused. The
    // sum is made in long long, so a huge index cannot overflow it.
    const long long base = doc.m_Base.m_nBaseShapeParents;
    const int listSize = lists ? lists->GetShapeParentCount() : 0;
    auto entryOf = [&](int index) -> CShapeParent* {
        const long long entry = index + base;
        // The index is tested by itself as well as the sum: with base 10, an index of -2 would
        // otherwise reach entry 8, which lies before the base.
        return index >= 0 && entry < listSize ? lists->GetShapeParent(static_cast<int>(entry)) : nullptr;
    };
    int parentIndex = -1;
    if (!in.TagInt(FunTag("$p$", "$parent$", "$p$"), kStateClass, parentIndex)) return false;
    CShapeParent* parent = nullptr;
    // An index of -1 leaves the state without a parent and is no error. Any other value must name
    // an entry that exists and has the group trait.
    if (parentIndex != -1) {
        parent = entryOf(parentIndex);
        if (!parent || !parent->Is(KindTrait::Group)) return in.BadValue("$p$", kStateClass);
        s.SetShapeParent(parent);
    }
    int groupIndex = -1;
    if (!in.TagInt(FunTag("$gp$", "$groupparent$", "$gp$"), kStateClass, groupIndex)) return false;
    if (groupIndex != -1) {
        CShapeParent* group = entryOf(groupIndex);
        // A group inside itself, or inside a group it already encloses, would never end.
        if (!group || (parent && (group == parent || group->IsInEnclosingChain(parent))))
            return in.BadValue("$gp$", kStateClass);
        s.SetGroupParent(group);
    }
    // Records below file version 35 carry no member count, so reading ends successfully after the
    // group link.
    if (in.FileVersion() >= 35) {
        // The count is not kept; it only sizes the reservation, which stops at 64 entries so that
        // a large number in the document claims little memory. A count of 5 reserves 5, a count of
        // 500 reserves 64.
        int n = 0;
        if (!in.TagCount("$ngi$", kStateClass, n, kMaxMemberCount)) return false;
        // Members are appended as their records come; no empty entry is made.
        s.m_Members.reserve(static_cast<std::size_t>(n > 64 ? 64 : n));
    }
    return true;
}

}  // namespace fun

namespace fun {

void AddGroupRecords(KindEntry& entry) {
    // These tags must stay equal to the ones WriteGroupParent and WriteGroupState put out, or
    // written records no longer lead to the readers set below.
    entry.parentTags = {"$sgp$"};
    entry.stateTags = {"$sg$"};
    entry.readParent = [](BodyParse& p) { return ReadAndFileParent(p, ReadGroupParent, kParentClass); };
    entry.readState = [](BodyParse& p) { return ReadAndFileState(p, ReadGroupState); };
    entry.writeParent = [](const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
        // A parent of another class is written with the base record alone; states are treated the
        // same way below.
        const auto* group = dynamic_cast<const CShapeGroupParent*>(&p);
        return group ? WriteGroupParent(*group, out, doc, all) : WriteParentBase(p, out, doc, all);
    };
    entry.writeState = [](const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
        const auto* group = dynamic_cast<const CShapeGroup*>(&s);
        return group ? WriteGroupState(*group, out, doc, all) : WriteStateBase(s, out, doc, all);
    };
}

}  // namespace fun
}  // namespace glim
