// A group in the SWF export: each member is defined and placed at its own depth.

#include <gtest/gtest.h>

#include <set>

#include "export/swf/body_export.h"
#include "formats/swf/swf_writer.h"
#include "group_fixture.h"
#include "support/swf/swf_reader.h"

namespace glim {
namespace {

using swf::TagCode;
using test::GroupDoc;
using test::Put;
using test::Square;

// The movie's body written and read back.
swf::test::ReadSwf ExportedBody(GroupDoc& doc) {
    swf::SwfWriter w;
    w.Open(8);
    w.WriteHeader(550, 400, swf::Fixed8::FromWhole(12));
    EXPECT_TRUE(swf::ExportSwfBody(w, doc.M(), {}, doc.Kinds())) << w.FailureMessage();
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    swf::test::ReadSwf read;
    std::string error;
    EXPECT_TRUE(bytes && swf::test::ReadSwfFile(*bytes, read, error)) << error;
    return read;
}

// Depths placed, per frame, from the tags of a movie body.
std::vector<std::set<int>> PlacedDepths(GroupDoc& doc, int& definitions) {
    const swf::test::ReadSwf read = ExportedBody(doc);
    std::vector<std::set<int>> frames(1);
    definitions = 0;
    for (const auto& tag : read.tags) {
        if (tag.code == TagCode::DefineShape3 || tag.code == TagCode::DefineMorphShape) ++definitions;
        if ((tag.code == TagCode::PlaceObject2 || tag.code == TagCode::PlaceObject3) && tag.body.size() >= 3) {
            const std::size_t at = tag.code == TagCode::PlaceObject3 ? 2 : 1;  // PlaceObject3 has two flag bytes
            frames.back().insert(tag.body[at] | (tag.body[at + 1] << 8));
        }
        if (tag.code == TagCode::ShowFrame) frames.emplace_back();
    }
    frames.pop_back();
    return frames;
}

// The depths removed, in their order, from the tags of a movie body.
std::vector<int> RemovedDepths(GroupDoc& doc) {
    const swf::test::ReadSwf read = ExportedBody(doc);
    std::vector<int> removed;
    for (const auto& tag : read.tags)
        if (tag.code == TagCode::RemoveObject2 && tag.body.size() >= 2)
            removed.push_back(tag.body[0] | (tag.body[1] << 8));
    return removed;
}

TEST(GroupSwf, EveryMemberIsDefinedAndPlacedAlsoWhileTweened) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* b = doc.AddShape("b");
    auto* g = doc.AddGroupParent("g");
    CKeyFrame* first = doc.AddFrame(2);
    CKeyFrame* second = doc.AddFrame(0);
    auto group = std::make_unique<CShapeGroup>(g);
    group->AddMember(Square(a, 100, 100, 40, MakeRgb(255, 0, 0)));
    group->AddMember(Square(b, 200, 100, 40, MakeRgb(0, 0, 255)));
    CShapeGroup* start = Put(first, std::move(group), doc);
    Put(second, start->Duplicate(), doc)->MoveBy(60, 0);

    int definitions = 0;
    const std::vector<std::set<int>> frames = PlacedDepths(doc, definitions);
    ASSERT_EQ(frames.size(), 4u);
    // Both members appear in the first frame at two depths; the tweens move both.
    EXPECT_EQ(frames[0].size(), 2u);
    EXPECT_GE(definitions, 2);
    std::set<int> moved;
    for (std::size_t f = 1; f < frames.size(); ++f) moved.insert(frames[f].begin(), frames[f].end());
    EXPECT_EQ(moved, frames[0]);
}

// A shape that the next key frame holds as a member of a group stays on the display as it is,
// whether the group is the frame's only state or one of many (the frame then keeps an index of
// its parents); one that the group does not hold leaves.
TEST(GroupSwf, AShapeTheNextFrameHoldsInAGroupStaysShown) {
    for (int others : {0, 14}) {
        SCOPED_TRACE(others);
        GroupDoc doc;
        auto* a = doc.AddShape("a");
        auto* b = doc.AddShape("b");
        auto* c = doc.AddShape("c");
        auto* g = doc.AddGroupParent("g");
        CKeyFrame* first = doc.AddFrame(0);
        CKeyFrame* second = doc.AddFrame(0);
        Put(first, Square(a, 100, 100), doc);
        Put(first, Square(c, 300, 100), doc);
        auto group = std::make_unique<CShapeGroup>(g);
        group->AddMember(Square(a, 100, 100));
        group->AddMember(Square(b, 200, 100));
        Put(second, std::move(group), doc);
        for (int k = 0; k < others; ++k) Put(second, Square(doc.AddShape("o"), 10.0f * static_cast<float>(k), 0), doc);

        int definitions = 0;
        const std::vector<std::set<int>> frames = PlacedDepths(doc, definitions);
        ASSERT_EQ(frames.size(), 2u);
        ASSERT_EQ(frames[0].size(), 2u);
        const int depthA = *frames[0].begin(), depthC = *frames[0].rbegin();
        EXPECT_FALSE(frames[1].contains(depthA)) << "a is not placed again";
        EXPECT_EQ(RemovedDepths(doc), (std::vector<int>{depthC})) << "only c leaves";
    }
}

}  // namespace
}  // namespace glim
