// Bones shapes, bones and skeletons through the document records.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kinds/bones/bones_kind.h"
#include "kinds/bones/bones_records.h"
#include "kinds/bones/bones_skeleton.h"
#include "support/shape_fixture.h"

namespace glim {
namespace {

using test::FrameCollector;
using test::TestDoc;

// Writes a small movie with a skeleton to record text, reads it back into a fresh document and
// compares the two, then feeds the reader and the writer damaged input. RecordsMovie builds the
// source, Write turns its parents and states into text, and a FrameCollector gathers the states
// that a read produces. Records refer to bones shapes, bones and vertices by index, so most checks
// are about indices: how they shift past empty entries or past bones shapes already in the movie,
// and how those that lead nowhere are refused or dropped.
struct RecordsDoc : TestDoc {
    explicit RecordsDoc(int version = kProgramVersion) : TestDoc(version) { RegisterBones(Kinds()); }
};

CBonesShape* AddBonesShape(RecordsDoc& doc, const std::string& name, int level) {
    auto p = std::make_unique<CBonesShape>(name);
    CBonesShape* raw = p.get();
    raw->SetLevel(level);
    doc.AddBonesParent(std::move(p));
    return raw;
}

// A square deformed by two bones kept at entries 0 and 2 of its skeleton (entry 1 a hole),
// the first bone's last point joined to the second bone's first.
struct RecordsMovie {
    // Declared before state, so it is destroyed after it: the state's bones point to bones shapes
    // that the document owns.
    RecordsDoc doc;
    std::unique_ptr<NSidedByFrame> state;
    CBonesSkeleton* k = nullptr;

    explicit RecordsMovie(int version = kProgramVersion) : doc(version) {
        CBonesShape* b1 = AddBonesShape(doc, "B1", 0);
        CBonesShape* b2 = AddBonesShape(doc, "B2", 1);
        NSidedShape* square = test::AddShape(doc, "square", 1);
        state = std::make_unique<NSidedByFrame>(square, MakeRgb(9, 9, 9), 1, 0, 1);
        for (PointF p : {PointF{0, 0}, PointF{100, 0}, PointF{100, 100}, PointF{0, 100}})
            state->AddLineVertexAt(p.x, p.y, 0);
        auto skeleton = std::make_unique<CBonesSkeleton>();
        k = skeleton.get();
        state->SetSkeleton(std::move(skeleton));
        // AddBone would put the second bone into entry 1, the first empty one, so the entries are
        // reserved and then filled directly to leave a hole there.
        k->ReserveBones(3);
        k->m_Bones[0] = Bone(b1, {{10, 20}, {50, 20}}, {1.5f, 2});
        k->m_Bones[2] = Bone(b2, {{0, 0}, {30, 40}, {60, 40}}, {50, 20});
        // B1 gets its vertex parents as the bone's points are added, so this has to follow the
        // Bone call for B1.
        b1->GetVertexParent(0)->SetRotationJoint(1);
        auto joint = std::make_unique<CSharedJoint>();
        // The joined points stand apart on the stage, at (51.5, 22) and (50, 20): the joint ties
        // them by reference, and nothing here snaps them together.
        joint->AddPoint(k->GetBone(0), k->GetBone(0)->GetVertex(1));
        joint->AddPoint(k->GetBone(2), k->GetBone(2)->GetVertex(0));
        k->AddJoint(std::move(joint));
    }
    static std::unique_ptr<CBonesByFrame> Bone(CBonesShape* parent, std::initializer_list<PointF> pts, PointF at) {
        auto b = std::make_unique<CBonesByFrame>(parent);
        for (PointF p : pts) b->AddLineVertexAt(p.x, p.y, 0);
        b->SetPosition(at);
        return b;
    }
};

// Bones parents, shape parents, then the states, then "$end$".
std::string Write(RecordsDoc& doc, const std::vector<ShapeByFrame*>& states) {
    FunWriter out(doc);
    for (auto& p : doc.bonesParents) EXPECT_TRUE(fun::WriteParent(out, doc, *p, true));
    for (auto& p : doc.parents) EXPECT_TRUE(fun::WriteParent(out, doc, *p, true));
    for (ShapeByFrame* s : states) EXPECT_TRUE(fun::WriteState(out, doc, *s, true));
    // Follows directly on the last joint point's vertex index. The bad-record case for a vertex
    // past the bone's relies on this to find that one line.
    out.Tag("$end$");
    return out.TakeText();
}

std::vector<ShapeByFrame*> States(const FrameCollector& reader) {
    std::vector<ShapeByFrame*> out;
    for (auto& f : reader.frames)
        for (auto& s : f) out.push_back(s.get());
    return out;
}

TEST(BonesRecords, SkeletonRoundTripsWithTheHolesOfItsLists) {
    RecordsMovie m;
    const std::string text = Write(m.doc, {m.state.get()});
    EXPECT_NE(text.find("$bop$\r\n$n$\r\nB1\r\n$l$\r\n0\r\n$nvp$\r\n2\r\n"), std::string::npos);
    EXPECT_NE(text.find("$sk$\r\n$nb$\r\n3\r\n$nj$\r\n1\r\n$bs$\r\n$p$\r\n0\r\n$x$\r\n1.5"), std::string::npos);
    // Points name their bones by their place among the bones written: a read fills the list's
    // empty entries in order.
    EXPECT_NE(text.find("$sj$\r\n$sbp$\r\n$sh$\r\n0\r\n$ve$\r\n1\r\n$sbp$\r\n$sh$\r\n1\r\n$ve$\r\n0\r\n"),
              std::string::npos);

    RecordsDoc doc;
    FrameCollector reader(doc);
    ASSERT_TRUE(test::ReadBody(text, doc, reader)) << doc.LastMessage();
    EXPECT_TRUE(doc.messages.empty());
    ASSERT_EQ(doc.bonesParents.size(), 2u);
    EXPECT_EQ(doc.bonesParents[1]->GetName(), "B2");
    EXPECT_EQ(doc.bonesParents[0]->GetVertexParent(0)->GetRotationJoint(), 1);
    ASSERT_EQ(reader.frames.size(), 1u);
    CBonesSkeleton* k = BonesSkeletonOf(*reader.frames[0][0]);
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->GetBoneCount(), 3) << "the count keeps the hole";
    EXPECT_EQ(k->GetBone(2), nullptr);
    ASSERT_NE(k->GetBone(1), nullptr);
    EXPECT_EQ(k->GetBone(1)->GetShapeParent(), doc.bonesParents[1].get());
    EXPECT_EQ(k->GetBone(1)->GetVertexCount(), 3);
    EXPECT_EQ(k->GetBone(1)->GetVertex(1)->GetParent(), doc.bonesParents[1]->GetVertexParent(1));
    EXPECT_EQ(doc.bonesParents[1]->GetUseCount(), 1);
    // A bone read from a document has the look of a new one.
    EXPECT_EQ(k->GetBone(0)->GetBodyColor(), 0xFFFFFFu);
    EXPECT_EQ(k->GetBone(0)->IsFilled(), 0);
    ASSERT_EQ(k->GetJointCount(), 1);
    EXPECT_TRUE(k->AreInSameJoint(k->GetBone(0)->GetVertex(1), k->GetBone(1)->GetVertex(0)));
    // The texts match although the hole moved from entry 1 to entry 2. The bone count is 3 both
    // times, an empty entry gets no record, and the joint points name places among the bones
    // written, 0 and 1 in either skeleton.
    EXPECT_EQ(Write(doc, States(reader)), text);
    EXPECT_EQ(doc.olderBonesNotes, 0);

    // Read into a movie that already holds bones: the indices count after them.
    RecordsDoc more;
    AddBonesShape(more, "old", 0);
    // The one bones shape already present becomes the base that indices and levels from the text
    // are added to: the first bone's parent index 0 leads to bonesParents[1], and B2's level 1
    // becomes 2.
    more.m_Base.m_nBaseBonesParents = 1;
    FrameCollector reader2(more);
    ASSERT_TRUE(test::ReadBody(text, more, reader2)) << more.LastMessage();
    ASSERT_EQ(more.bonesParents.size(), 3u);
    EXPECT_EQ(more.bonesParents[2]->GetLevel(), 2);
    EXPECT_EQ(BonesSkeletonOf(*reader2.frames[0][0])->GetBone(0)->GetShapeParent(), more.bonesParents[1].get());
}

TEST(BonesRecords, OlderBonesFormatIsNotedOnce) {
    // The two versions on either side of the limit. With 87 the movie still gives a single note,
    // although it holds two bones shapes and two bones.
    for (int version : {87, 88}) {
        RecordsMovie m(version);
        const std::string text = Write(m.doc, {m.state.get()});
        RecordsDoc doc(version);
        FrameCollector reader(doc);
        ASSERT_TRUE(test::ReadBody(text, doc, reader)) << doc.LastMessage();
        EXPECT_EQ(doc.olderBonesNotes, version < 88 ? 1 : 0) << version;
    }
}

TEST(BonesRecords, BadRecordsGiveTheirMessages) {
    RecordsMovie m;
    const std::string text = Write(m.doc, {m.state.get()});
    struct Case {
        const char* name;
        std::string from, to;
        const char* message;
    } cases[] = {
        {"bones shape without its name", "$bop$\r\n$n$\r\n", "$bop$\r\n$m$\r\n", "expected $n$ in CBonesShape"},
        {"bones shape without its level", "B1\r\n$l$", "B1\r\n$k$", "expected $l$ in CBonesShape"},
        {"bone without y", "1.5\r\n$y$\r\n", "1.5\r\n$z$\r\n", "expected $yt$ in CBonesByFrame"},
        {"bone without its parent tag", "$bs$\r\n$p$", "$bs$\r\n$q$", "expected $p$ in CBonesByFrame"},
        {"skeleton without its bone count", "$sk$\r\n$nb$", "$sk$\r\n$nx$", "expected $nb$ in CSkeleton"},
        {"bone count past the text", "$nb$\r\n3\r\n", "$nb$\r\n40000\r\n", "bad value for $nb$ in CSkeleton"},
        {"joint count past the text", "$nj$\r\n1\r\n", "$nj$\r\n65000\r\n", "bad value for $nj$ in CSkeleton"},
        {"point on a hole of the bone list", "$sh$\r\n1\r\n", "$sh$\r\n2\r\n", "bad value for $sh$ in CBonesPoint"},
        {"point on a bone past the list", "$sh$\r\n1\r\n", "$sh$\r\n-1\r\n", "bad value for $sh$ in CBonesPoint"},
        {"point on a vertex past the bone's", "$ve$\r\n0\r\n$end$", "$ve$\r\n3\r\n$end$",
         "bad value for $ve$ in CBonesPoint"},
        {"point without its vertex tag", "$ve$\r\n1", "$vx$\r\n1", "expected $ve$ in CBonesPoint"},
    };
    for (const Case& c : cases) {
        std::string bad = text;
        // The first match is the one replaced, so each search text has to reach its target that
        // way. The first $sh$ with 1 is the second joint point; changed to 2 it names the entry
        // left empty by the read. Vertex 3 is one past that bone's points 0 to 2.
        const auto at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.name;
        bad.replace(at, c.from.size(), c.to);
        RecordsDoc doc;
        FrameCollector reader(doc);
        EXPECT_FALSE(test::ReadBody(bad, doc, reader)) << c.name;
        EXPECT_EQ(doc.LastMessage(), c.message) << c.name;
    }
}

TEST(BonesRecords, DamagedLinesNeverBreakTheSkeleton) {
    // Every line replaced by a bad value, or dropped: the read succeeds or reports, and every
    // bone read is bound to its parent, every joint point to a bone and vertex of its skeleton.
    RecordsMovie m;
    const std::string text = Write(m.doc, {m.state.get()});
    std::vector<std::string> lines;
    for (std::size_t at = 0, next; at < text.size(); at = next + 2) {
        next = text.find("\r\n", at);
        if (next == std::string::npos) break;
        lines.push_back(text.substr(at, next - at));
    }
    // A negative number, the largest signed 32-bit one, a word that is no number, and three record
    // tags turning up in the wrong place.
    const char* bad[] = {"-1", "2147483647", "abc", "$sk$", "$sbp$", "$bs$"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Variants 0 to 5 index the list of bad values and 6 drops the line, so each line gives
        // seven damaged texts.
        for (int variant = 0; variant <= 6; ++variant) {
            std::vector<std::string> mutated = lines;
            if (variant == 6)
                mutated.erase(mutated.begin() + static_cast<long>(i));
            else
                mutated[i] = bad[variant];
            std::string damaged;
            for (const std::string& l : mutated) damaged += l + "\r\n";
            RecordsDoc doc;
            FrameCollector reader(doc);
            if (!test::ReadBody(damaged, doc, reader)) {
                EXPECT_FALSE(doc.messages.empty()) << "line " << i << " variant " << variant;
            }
            // Runs after a refused read too: whatever the reader collected before it stopped has
            // to hold together as well. Empty bone and joint entries are allowed and skipped.
            for (auto& f : reader.frames)
                for (auto& s : f) {
                    const CBonesSkeleton* k = BonesSkeletonOf(*s);
                    for (int b = 0; k && b < k->GetBoneCount(); ++b)
                        if (const CBonesByFrame* bone = k->GetBone(b)) {
                            ASSERT_NE(bone->GetShapeParent(), nullptr);
                        }
                    for (int j = 0; k && j < k->GetJointCount(); ++j) {
                        CSharedJoint* joint = k->GetJoint(j);
                        for (int p = 0; joint && p < joint->GetPointCount(); ++p) {
                            const CSharedJoint::Point& point = joint->GetPoint(p);
                            ASSERT_GE(k->IndexOfBone(dynamic_cast<const CBonesByFrame*>(point.shape)), 0);
                            ASSERT_GE(point.shape->Outline()->IndexOfVertex(point.vertex), 0);
                        }
                    }
                }
        }
    }
}

TEST(BonesRecords, UnresolvedBonesAreDroppedOrRefused) {
    RecordsMovie m;
    const std::string text = Write(m.doc, {m.state.get()});
    // A bone naming no bones parent is dropped with its vertices.
    std::string noParent = text;
    // 14 is the length of the text searched for: 6 for $bs$ with its line end, 5 for $p$ and 3 for
    // the index. Index 7 is past the movie's two bones shapes.
    noParent.replace(noParent.find("$bs$\r\n$p$\r\n0\r\n"), 14, "$bs$\r\n$p$\r\n7\r\n");
    // The joint has to go as well. With the first bone dropped, B2's bone takes entry 0, and the
    // joint point on bone 1 would name an empty entry, which fails the read. The joint count stays
    // at 1, and the read accepts it with no joint record behind it.
    noParent.erase(noParent.find("$sj$"), noParent.find("$end$") - noParent.find("$sj$"));
    RecordsDoc doc;
    FrameCollector reader(doc);
    ASSERT_TRUE(test::ReadBody(noParent, doc, reader)) << doc.LastMessage();
    CBonesSkeleton* k = BonesSkeletonOf(*reader.frames[0][0]);
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->GetBone(0), nullptr) << "the next bone fills the first empty entry";
    EXPECT_EQ(k->GetBone(0)->GetShapeParent(), doc.bonesParents[1].get());
    EXPECT_EQ(k->GetBone(1), nullptr);
    EXPECT_EQ(k->GetBone(2), nullptr);
    EXPECT_EQ(reader.frames[0][0]->Outline()->GetVertexCount(), 4) << "the dropped bone's vertices went nowhere";

    // Writing: a bone whose parent is not among the bones parents, a damaged skeleton, a joint
    // point whose vertex left its bone.
    RecordsMovie w;
    auto stray = std::make_unique<CBonesShape>("stray");
    // Fills the hole with a bone whose bones shape the document does not hold, so no index can be
    // found for it. The flag given to WriteSkeleton shows in the wording of the bug text.
    w.k->m_Bones[1] = std::make_unique<CBonesByFrame>(stray.get());
    FunWriter out(w.doc);
    EXPECT_FALSE(fun::WriteSkeleton(*w.k, out, w.doc, true));
    EXPECT_EQ(w.doc.bugs.back(), "CBonesByFrame: bAllParent = TRUE, finding index for m_pShapeParent, Index < 0");
    EXPECT_FALSE(fun::WriteSkeleton(*w.k, out, w.doc, false));
    EXPECT_EQ(w.doc.bugs.back(), "CBonesByFrame: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
    // The stray bones shape is declared after w and so destroyed before it; the bone that points
    // to it must be gone by then. This also leaves the joint as the one cause of the next failure.
    w.k->m_Bones[1].reset();
    // The point still names the bone of entry 2, while its vertex now belongs to the bone of entry
    // 0.
    w.k->GetJoint(0)->GetPoint(1).vertex = w.k->GetBone(0)->GetVertex(0);
    EXPECT_FALSE(fun::WriteSkeleton(*w.k, out, w.doc, true));
    // The damaged joint is still in place, so the bug text, not the false result, tells this
    // refusal from the one before.
    w.k->m_nValid = 0;
    EXPECT_FALSE(fun::WriteSkeleton(*w.k, out, w.doc, true));
    EXPECT_EQ(w.doc.bugs.back(), "bad CSkeleton pointer");
    w.k->m_nValid = 1;
}

}  // namespace
}  // namespace glim
