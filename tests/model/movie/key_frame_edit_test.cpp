// The edit operations of a key frame's shapes: deletions, text break-up and the
// point commands' queries.

#include <gtest/gtest.h>

#include "model/movie/key_frame_edit.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

// A shape that answers a selected value and an append count.
class ValueShape : public TestShape {
public:
    ValueShape(CShapeParent* p, int value) : TestShape(p), m_nValue(value) {}
    int GetSelectedValue() const override { return m_nValue; }
    // Adds to the running total instead of setting it, so the counts of several shapes pile up:
    // three shapes give 2 + 2 + 2 = 6 in the query test below.
    void AddAppendCount(int* sum) const override { *sum += 2; }
    int m_nValue;
};

TEST(KeyFrameEdit, DeletionsTakeTheRightShapes) {
    MovieFixture f(1);
    TestParent* a = f.AddParent("a");
    TestParent* b = f.AddParent("b");
    TestParent* c = f.AddParent("c");
    f.Place(0, a)->Select();
    f.Place(0, b);
    f.Place(0, c)->Select();
    c->m_bLocked = 1;  // selected but not editable
    CKeyFrame& kf = *f.Frame(0);
    frameops::DeleteSelectedShapes(kf);
    EXPECT_EQ(kf.FindShapeOfParent(a), nullptr);
    EXPECT_NE(kf.FindShapeOfParent(b), nullptr);
    EXPECT_NE(kf.FindShapeOfParent(c), nullptr);
    // Deletion by parent does not ask for a selection: b was never selected, yet its state goes,
    // while c stays because its parent differs.
    frameops::DeleteShapeOfParent(kf, b);
    EXPECT_EQ(kf.FindShapeOfParent(b), nullptr);
    EXPECT_NE(kf.FindShapeOfParent(c), nullptr);
}

TEST(KeyFrameEdit, BreakApartReplacesTheShapesItBreaks) {
    MovieFixture f(1);
    TestParent* text = f.AddParent("text");
    TestParent* other = f.AddParent("other");
    TestParent* letter = f.AddParent("letter");
    f.Place(0, other);
    f.Place(0, text);
    CKeyFrame& kf = *f.Frame(0);
    int visited = 0;
    // The callback's return value decides the fate of the visited shape: true says it has been
    // replaced, and the shape leaves the frame; false keeps it, as happens with other.
    frameops::BreakApartText(kf, f.doc, kBreakIntoCharactersAction, [&](ShapeByFrame& s, CKeyFrame& frame) {
        ++visited;
        if (!s.HasParent(text)) return false;
        auto piece = MakeShape(letter);
        frame.AddShapeNoUndo(piece, nullptr);
        return true;
    });
    // The letter added during the walk is not visited.
    EXPECT_EQ(visited, 2);
    EXPECT_EQ(kf.GetCurrentState()->m_strAction, kBreakIntoCharactersAction);
    EXPECT_EQ(kf.FindShapeOfParent(text), nullptr);
    EXPECT_NE(kf.FindShapeOfParent(letter), nullptr);
    EXPECT_NE(kf.FindShapeOfParent(other), nullptr);

    // A frame without shapes pushes nothing.
    MovieFixture empty(1);
    frameops::BreakApartText(*empty.Frame(0), empty.doc, kConvertTextToShapesAction,
                             [](ShapeByFrame&, CKeyFrame&) { return false; });
    // The one state is the initial one, so the action's name was not pushed for nothing to undo.
    EXPECT_EQ(empty.Frame(0)->GetStateCount(), 1);
}

TEST(KeyFrameEdit, QueriesOverTheShapes) {
    MovieFixture f(1);
    CKeyFrame& kf = *f.Frame(0);
    auto add = [&](int value) {
        // Held as a pointer to the base type because AddShapeNoUndo takes the owner by reference,
        // and a unique_ptr to ValueShape would not bind to it.
        std::unique_ptr<ShapeByFrame> s = std::make_unique<ValueShape>(f.AddParent(), value);
        s->Select();
        kf.AddShapeNoUndo(s, &f.doc);
    };
    add(0);
    add(7);
    // With true, the zero of the first shape is passed over and 7 is the only answer left; with
    // false, the same two shapes give 0.
    EXPECT_EQ(frameops::GetUniqueSelectedValue(kf, true), 7);
    EXPECT_EQ(frameops::GetUniqueSelectedValue(kf, false), 0);
    add(9);
    EXPECT_EQ(frameops::GetUniqueSelectedValue(kf, true), 0);  // two answer
    EXPECT_EQ(frameops::CanAppendToLine(kf), 6);
    // Starting from 5 shows that the query overwrites the position even when it finds no selected
    // point.
    float x = 5, y = 5;
    EXPECT_EQ(frameops::GetSelectedPointPosition(kf, false, &x, &y), 0);
    EXPECT_EQ(x, 0.0f);
    frameops::SetEasing(kf, 42);
    EXPECT_EQ(kf.GetShape(1)->GetEasing(), 42u);
}

}  // namespace
}  // namespace glim::test
