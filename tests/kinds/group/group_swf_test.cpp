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

// Depths placed, per frame, from the tags of a movie body.
std::vector<std::set<int>> PlacedDepths(GroupDoc& doc, int& definitions) {
    swf::SwfWriter w;
    w.Open(8);
    w.WriteHeader(550, 400, swf::Fixed8::FromWhole(12));
    EXPECT_TRUE(swf::ExportSwfBody(w, doc.M(), {}, doc.Kinds())) << w.FailureMessage();
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    swf::test::ReadSwf read;
    std::string error;
    EXPECT_TRUE(bytes && swf::test::ReadSwfFile(*bytes, read, error)) << error;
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

}  // namespace
}  // namespace glim
