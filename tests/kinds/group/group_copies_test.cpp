// Copying a state as a new shape of the movie through its kind: a group copies
// every member, nested groups included, as new shapes of their own.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "group_fixture.h"

namespace glim {
namespace {

using test::GroupDoc;
using test::Put;
using test::Square;

// The tree is G2 holding square A and group G1, which holds square B. Copying has to go down
// through G1 too, so four shapes give four new parents.
TEST(GroupCopies, AGroupCopiedAsANewShapeGetsNewParentsAllTheWayDown) {
    GroupDoc doc;
    CKeyFrame* kf = doc.AddFrame();
    NSidedShape* a = doc.AddShape("A");
    NSidedShape* b = doc.AddShape("B");
    CShapeGroupParent* innerParent = doc.AddGroupParent("G1");
    CShapeGroupParent* outerParent = doc.AddGroupParent("G2");
    auto inner = std::make_unique<CShapeGroup>(innerParent);
    inner->AddMember(Square(b, 40, 0));
    auto outer = std::make_unique<CShapeGroup>(outerParent);
    outer->AddMember(Square(a, 0, 0));
    outer->AddMember(std::move(inner));
    CShapeGroup* group = Put(kf, std::move(outer), doc);
    CFunMovie& movie = doc.M();
    const int parentsBefore = movie.GetShapeParentCount();
    // Taken after the group is in its frame, so that use is counted. A copy still standing on A
    // would raise the number.
    const int useOfA = a->GetUseCount();

    std::unique_ptr<ShapeByFrame> copy = doc.Kinds().DuplicateAsNewShape(*group, movie);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(movie.GetShapeParentCount(), parentsBefore + 4) << "two groups and two squares";
    EXPECT_EQ(a->GetUseCount(), useOfA) << "the original keeps its uses";

    auto* g = dynamic_cast<CShapeGroup*>(copy.get());
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->GetMemberCount(), 2);
    // Parents are compared by address, because a copy that reused an old parent would look right
    // in other respects.
    std::set<const CShapeParent*> originals{a, b, innerParent, outerParent};
    std::set<std::string> names;
    const CShapeParent* newSquare = g->GetMember(0)->GetShapeParent();
    const auto* innerCopy = dynamic_cast<const CShapeGroup*>(g->GetMember(1));
    ASSERT_NE(innerCopy, nullptr);
    ASSERT_EQ(innerCopy->GetMemberCount(), 1);
    const CShapeParent* copies[] = {g->GetShapeParent(), newSquare, innerCopy->GetMember(0)->GetShapeParent(),
                                    innerCopy->GetShapeParent()};
    for (const CShapeParent* p : copies) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(originals.count(p), 0u);
        names.insert(p->GetName());
        // Four shapes existed before, so each copy must have level 4 or higher.
        EXPECT_GE(p->m_nLevel, parentsBefore) << p->GetName() << " is on a level above the old shapes";
    }
    EXPECT_EQ(names.size(), 4u) << "every new shape has a name of its own";
    EXPECT_EQ(g->GetShapeParent()->GetName().front(), 'G');
    EXPECT_EQ(newSquare->GetName().front(), 'S');

    // The copy's points stand on vertex parents of the new shape, with the same coordinates.
    const auto* square = dynamic_cast<const NSidedByFrame*>(g->GetMember(0));
    ASSERT_NE(square, nullptr);
    ASSERT_EQ(square->GetVertexCount(), 4);
    EXPECT_EQ(newSquare->GetVertexParentCount(), 4);
    // The third point must hang on the new square's third vertex parent, not on one of A's. Its x
    // is 10 because the square starts at 0 and has side 10.
    EXPECT_EQ(newSquare->FindVertexParent(square->GetVertex(2)->GetParent()), 2);
    EXPECT_EQ(square->GetVertex(2)->m_x, 10.0f);
}

// A bare ShapeByFrame has no copy entry in the kind table, so the result is null and callers have
// to test for it.
TEST(GroupCopies, AKindWithoutTheEntryIsNotCopied) {
    GroupDoc doc;
    ShapeByFrame plain;
    EXPECT_EQ(doc.Kinds().DuplicateAsNewShape(plain, doc.M()), nullptr);
}

}  // namespace
}  // namespace glim
