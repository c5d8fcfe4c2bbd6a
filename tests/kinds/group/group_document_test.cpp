// Groups through the document reader and writer: nested groups over key
// frames, old versions, copies of one shape, and damaged records.

#include <gtest/gtest.h>

#include <string>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/movie/buffer_doc.h"
#include "formats/fun/movie/paste_to_file.h"
#include "group_fixture.h"
#include "kinds/group/group_records.h"
#include "support/test_doc.h"

namespace glim {
namespace {

using test::GroupDoc;
using test::Put;
using test::Square;

// Two key frames: A, then group G1 holding B and the nested group G2 (C, D),
// then E. The second frame moves everything by 5 and G2 holds only D.
void Fill(GroupDoc& doc) {
    // The order of these calls fixes the indexes that the tests below write out as numbers: A 0, B
    // 1, C 2, D 3, G2 4, G1 5, E 6. Adding a shape in between changes the saved $p$ and $gp$
    // values and breaks the searches for them.
    NSidedShape* a = doc.AddShape("A");
    NSidedShape* b = doc.AddShape("B");
    NSidedShape* c = doc.AddShape("C");
    NSidedShape* d = doc.AddShape("D");
    CShapeGroupParent* g2 = doc.AddGroupParent("G2");
    CShapeGroupParent* g1 = doc.AddGroupParent("G1");
    NSidedShape* e = doc.AddShape("E");
    // The three settings differ from the defaults of 0, 100 and 0, so a field lost on the way
    // shows up after reading.
    g1->SetHasStates();
    g1->SetHitArea(75);
    g1->SetDownLoops(3);
    for (int k = 0; k < 2; ++k) {
        const float dx = 5.0f * k;
        CKeyFrame* kf = doc.AddFrame(3);
        Put(kf, Square(a, dx, 0), doc);
        // Both frames get their own group state on the same parent g1, which is why its use count
        // is 2 after reading.
        auto outer = std::make_unique<CShapeGroup>(g1);
        outer->AddMember(Square(b, 20 + dx, 0));
        auto inner = std::make_unique<CShapeGroup>(g2);
        // C is present in the first frame alone, so the member count of one group differs between
        // frames: 2, then 1.
        if (k == 0) inner->AddMember(Square(c, 40, 0, 10, MakeRgb(0, 0, 200)));
        inner->AddMember(Square(d, 60 + dx, 0));
        outer->AddMember(std::move(inner));
        Put(kf, std::move(outer), doc);
        Put(kf, Square(e, 80 + dx, 0), doc);
    }
}

// Gives null when the shape at i is no group. The frame keeps ownership.
const CShapeGroup* GroupAt(const CKeyFrame* kf, int i) { return dynamic_cast<const CShapeGroup*>(kf->GetShape(i)); }

TEST(GroupDocument, NestedGroupsRoundTrip) {
    GroupDoc doc;
    Fill(doc);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text)) << doc.LastMessage();
    EXPECT_NE(text.find("$sgp$\r\n$n$\r\nG2"), std::string::npos);

    GroupDoc read(test::LiveDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << (read.FirstMessage());
    CFunMovie& m = read.M();
    ASSERT_EQ(m.GetKeyFrameCount(), 2);
    for (int k = 0; k < 2; ++k) {
        const CKeyFrame* kf = m.GetKeyFrame(k);
        ASSERT_EQ(kf->GetShapeCount(), 3);
        const CShapeGroup* outer = GroupAt(kf, 1);
        ASSERT_NE(outer, nullptr);
        ASSERT_EQ(outer->GetMemberCount(), 2);
        const auto* inner = dynamic_cast<const CShapeGroup*>(outer->GetMember(1));
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(inner->GetMemberCount(), k == 0 ? 2 : 1);
        // The link of a member names the parent of the enclosing group, not its state in this
        // frame.
        EXPECT_EQ(inner->GetGroupParent(), outer->GetShapeParent());
        EXPECT_EQ(inner->GetMember(0)->GetGroupParent(), inner->GetShapeParent());
    }
    // Index 5 is G1, as Fill added it.
    auto* g1 = dynamic_cast<CShapeGroupParent*>(m.GetShapeParent(5));
    ASSERT_NE(g1, nullptr);
    EXPECT_EQ(g1->GetHasStates(), 1);
    EXPECT_EQ(g1->GetHitArea(), 75);
    EXPECT_EQ(g1->GetDownLoops(), 3);
    EXPECT_EQ(g1->GetUseCount(), 2);
    // The parents are linked like the states: D lies in G2 and G2 in G1. This link belongs to the
    // shape and holds across frames.
    EXPECT_EQ(m.GetShapeParent(3)->m_pEnclosingGroup, m.GetShapeParent(4));
    EXPECT_EQ(m.GetShapeParent(4)->m_pEnclosingGroup, g1);

    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    EXPECT_EQ(again, text);
}

// A damaged document is refused with its message and leaves the document as it was.
TEST(GroupDocument, BadRecordsGiveTheirMessages) {
    GroupDoc doc;
    Fill(doc);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    // The first group state's record and the first member state's group link in it.
    const std::string sg = "$sg$\r\n$p$\r\n5\r\n$gp$\r\n-1\r\n$ngi$\r\n2\r\n";
    ASSERT_NE(text.find(sg), std::string::npos);
    // In each case the first match of from is replaced by to. The record searched for is that of
    // G1: parent 5, no enclosing group, two members. With seven parents 99 is past the end, 5 is
    // the group itself, and parent 0 is the square A, which is no group. -1 is the accepted way to
    // say none, so the negative cases use other numbers.
    struct Case {
        const char* what;
        std::string from, to;
        const char* message;
    } const cases[] = {
        {"negative group index", sg, "$sg$\r\n$p$\r\n5\r\n$gp$\r\n-7\r\n$ngi$\r\n2\r\n",
         "bad value for $gp$ in CShapeGroup"},
        {"group index past the list", sg, "$sg$\r\n$p$\r\n5\r\n$gp$\r\n99\r\n$ngi$\r\n2\r\n",
         "bad value for $gp$ in CShapeGroup"},
        {"group inside itself", sg, "$sg$\r\n$p$\r\n5\r\n$gp$\r\n5\r\n$ngi$\r\n2\r\n",
         "bad value for $gp$ in CShapeGroup"},
        {"group parent of another kind", sg, "$sg$\r\n$p$\r\n0\r\n$gp$\r\n-1\r\n$ngi$\r\n2\r\n",
         "bad value for $p$ in CShapeGroup"},
        {"negative member count", sg, "$sg$\r\n$p$\r\n5\r\n$gp$\r\n-1\r\n$ngi$\r\n-2\r\n",
         "bad value for $ngi$ in CShapeGroup"},
        {"missing member count", sg, "$sg$\r\n$p$\r\n5\r\n$gp$\r\n-1\r\n$ng$\r\n2\r\n",
         "expected $ngi$ in CShapeGroup"},
        {"has states not a flag", "$hs$\r\n1\r\n", "$hs$\r\n2\r\n", "bad value for $hs$ in CShapeGroupParent"},
        {"state shape index below -1", "$oh$\r\n-1\r\n", "$oh$\r\n-3\r\n", "bad value for $oh$ in CShapeGroupParent"},
        {"missing hit area", "$ha$\r\n75\r\n", "$hb$\r\n75\r\n", "expected $ha$ in CShapeGroupParent"},
    };
    for (const Case& c : cases) {
        // Each case starts from the intact text, so the damages do not add up.
        std::string bad = text;
        const auto at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.what;
        bad.replace(at, c.from.size(), c.to);
        GroupDoc read(test::LiveDoc::Start::FirstOpen);
        EXPECT_FALSE(read.OpenText(bad)) << c.what;
        ASSERT_FALSE(read.Messages().empty()) << c.what;
        EXPECT_EQ(read.LastMessage(), c.message) << c.what;
        // The shape parents stand in the same text as the bad state, so this shows that nothing
        // from a failed read stays behind.
        EXPECT_EQ(read.M().GetShapeParentCount(), 0) << c.what;
    }
}

TEST(GroupDocument, MemberLinksThatWouldLoopAreRefused) {
    GroupDoc doc;
    Fill(doc);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    // In the second frame, G1 claims to lie inside G2, which lay inside G1 in the first.
    const auto second = text.find("$sg$\r\n$p$\r\n5\r\n$gp$\r\n-1", text.find("$sg$\r\n$p$\r\n5") + 1);
    // The search starts one character after the first match and so finds the state of G1 in the
    // second frame. Each frame is sound by itself; the loop appears when the links of both are
    // taken together.
    ASSERT_NE(second, std::string::npos);
    std::string bad = text;
    bad.replace(second, 22, "$sg$\r\n$p$\r\n5\r\n$gp$\r\n4\r");
    GroupDoc read(test::LiveDoc::Start::FirstOpen);
    EXPECT_FALSE(read.OpenText(bad));
    ASSERT_FALSE(read.Messages().empty());
    EXPECT_EQ(read.LastMessage(), "bad value for $gp$ in CShapeGroup");

    // A plain state naming its own shape as its group.
    std::string self = text;
    // Parent 0 is A, a plain square outside the groups. Its link is checked while the base record
    // is read, hence ShapeByFrame in the message and not CShapeGroup.
    const auto at = self.find("$p$\r\n0\r\n$gp$\r\n-1");
    ASSERT_NE(at, std::string::npos);
    self.replace(at, 16, "$p$\r\n0\r\n$gp$\r\n0\r");
    GroupDoc read2(test::LiveDoc::Start::FirstOpen);
    EXPECT_FALSE(read2.OpenText(self));
    ASSERT_FALSE(read2.Messages().empty());
    EXPECT_EQ(read2.LastMessage(), "bad value for $gp$ in ShapeByFrame");
}

TEST(GroupRecords, OldVersionsAndTheSingleShapeCopy) {
    // Version 48: only the base record; version 34: no member count.
    test::TestDoc v48(48);
    CShapeGroupParent p;
    FunReader in("$n$\nold\n$c$\n1\n$l$\n0\n$bt$\n0\n$nm$\n0\n$md$\n0\n$sw$\n0\n$wx$\n5\n$wy$\n5\n$wc$\n0\n$wt$\n192\n",
                 v48);
    // The text ends after the base fields, so a reader that asked for $hs$ or the later group
    // fields at this version would fail. They keep their defaults, with a hit area of 100.
    ASSERT_TRUE(fun::ReadGroupParent(in, v48, p)) << v48.LastMessage();
    EXPECT_EQ(p.GetHasStates(), 0);
    EXPECT_EQ(p.GetHitArea(), 100);
    EXPECT_EQ(p.GetUpLoops(), 0);

    test::TestDoc v34(34);
    // The state names its parent by index, so the parent has to be in the document's list before
    // the read. Here $p$ 0 resolves to it.
    v34.AddShapeParent(std::make_unique<CShapeGroupParent>("g"));
    CShapeGroup s;
    FunReader in2("$p$\n0\n$gp$\n-1\n", v34);
    ASSERT_TRUE(fun::ReadGroupState(in2, v34, s)) << v34.LastMessage();
    EXPECT_EQ(s.GetShapeParent(), v34.parents[0].get());
    EXPECT_EQ(s.GetMemberCount(), 0);

    // A copied group inside another group loses its own group link; its members keep theirs.
    test::TestDoc doc;
    RegisterGroup(doc.Kinds());
    auto outerParent = std::make_unique<CShapeGroupParent>("outer");
    // The raw pointers are taken below before the parents move into the document, which owns them
    // from then on. The order of adding gives outer 0, inner 1 and s 2, the numbers in the
    // expected text.
    auto innerParent = std::make_unique<CShapeGroupParent>("inner");
    auto shape = std::make_unique<NSidedShape>("s", 1);
    CShapeGroupParent* inner = innerParent.get();
    NSidedShape* sp = shape.get();
    CShapeGroupParent* outer = outerParent.get();
    doc.AddShapeParent(std::move(outerParent));
    doc.AddShapeParent(std::move(innerParent));
    doc.AddShapeParent(std::move(shape));
    CShapeGroup top(outer);
    auto in3 = std::make_unique<CShapeGroup>(inner);
    in3->AddMember(Square(sp, 0, 0));
    // AddMember takes ownership and returns the member it holds. The cast is valid because that
    // member is the CShapeGroup made just above.
    CShapeGroup* copied = static_cast<CShapeGroup*>(top.AddMember(std::move(in3)));
    FunWriter out(doc);
    // The flag makes the next state drop its group link. Writing the group must clear it before
    // the members follow, or the square would lose its link to the copied group as well.
    doc.m_bWritingSingleShape = true;
    ASSERT_TRUE(fun::WriteGroupState(*copied, out, doc, true));
    EXPECT_FALSE(doc.m_bWritingSingleShape);
    const std::string written = out.TakeText();
    // A search with rfind from position 0 can match nowhere but at the start. The group has $gp$
    // -1 although it lies in parent 0, while the square below keeps $gp$ 1.
    EXPECT_EQ(written.rfind("$sg$\r\n$p$\r\n1\r\n$gp$\r\n-1\r\n$ngi$\r\n1\r\n$ns$", 0), 0u) << written;
    EXPECT_NE(written.find("$p$\r\n2\r\n$gp$\r\n1\r\n"), std::string::npos) << written;
}

TEST(GroupDocument, ACopiedGroupPastesWithItsMembersAndGoesToAFile) {
    GroupDoc source;
    Fill(source);
    CKeyFrame* kf = source.M().GetKeyFrame(0);
    // Shape 1 of the frame is the group G1; A and E are not selected and stay behind.
    kf->GetShape(1)->Select();
    ASSERT_TRUE(WriteKeyFrameTempBuffer(source, source.M(), *kf, true, false)) << source.LastMessage();
    EXPECT_TRUE(source.Messages().empty());

    GroupDoc target;
    // A shape is already present in the target, so the indexes in the buffer cannot be taken over
    // as they are.
    target.AddShape("T");
    target.m_strTempBuffer = source.m_strTempBuffer;
    ASSERT_TRUE(MergeFromTempBuffer(target, target.M(), 1, 10, 0));
    CFunMovie& m = target.M();
    // The pasted shape is held in the list of parsed shapes, not yet placed in a key frame.
    ASSERT_EQ(m.GetParsedShapeCount(), 1);
    const auto* pasted = dynamic_cast<const CShapeGroup*>(m.GetParsedShape(0));
    ASSERT_NE(pasted, nullptr);
    ASSERT_EQ(pasted->GetMemberCount(), 2);
    EXPECT_EQ(pasted->GetGroupParent(), nullptr);
    EXPECT_EQ(pasted->GetMember(1)->Members()->GetMemberCount(), 2);
    EXPECT_EQ(pasted->GetMember(0)->GetShapeParent()->GetName(), "B");
    // B is the leftmost member at 20, and the paste offset of 10 brings it to 30.
    EXPECT_EQ(pasted->Bounds().left, 30);  // moved by the paste offset
    // T is joined by B, C, D, G2 and G1.
    EXPECT_EQ(m.GetShapeParentCount(), 6);

    // Paste to File is offered for the held shapes, not while bones are edited or in a button's movie.
    EXPECT_TRUE(CanPasteToFile(m, false, false, false));
    EXPECT_FALSE(CanPasteToFile(m, true, false, false));
    EXPECT_FALSE(CanPasteToFile(m, false, false, true));
    m.m_bSymbolMovie = 1;
    EXPECT_FALSE(CanPasteToFile(m, false, false, false));
    // Must be reset before the paste below, which uses the same movie.
    m.m_bSymbolMovie = 0;

    platform::ScriptedHost host;
    // Makes the scripted host answer the file prompts for the rest of this scope, so no real
    // dialog opens.
    platform::HostGuard guard(host);
    const auto path = platform::PrivateTempFolder() / "pasted-group.fun";
    // An empty answer stands for a cancelled prompt: the paste returns false. The cancelled prompt
    // is recorded too, so there are two in the end and the saving one has index 1.
    host.QueueFileAnswer(std::nullopt);
    EXPECT_FALSE(PasteToFile(target, m));
    host.QueueFileAnswer(path.string());
    ASSERT_TRUE(PasteToFile(target, m));
    ASSERT_EQ(host.FilePrompts().size(), 2u);
    EXPECT_TRUE(host.FilePrompts()[1].save);
    EXPECT_EQ(host.FilePrompts()[1].prompt.filter, "*.fun|*.fun||");
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace glim
