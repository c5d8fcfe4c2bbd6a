// The gradient page without its window: its starting pointers, the colour and transparency edits
// held to their ranges, adding by a click in the track, dragging in order, deleting with the
// question, and the locked pointers.

#include "editor/dialogs/gradient_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace glim::test {
namespace {

using namespace glim::editor;

// A click on a pointer of the slider: it becomes current; the release ends the drag.
void ClickPointer(GradientPageModel& m, int index) {
    m.PressPointer(index);
    m.Release();
}

std::vector<double> GradientPagePositions(const GradientPageModel& m) {
    std::vector<double> out;
    for (const GradientMarker& marker : m.Markers()) out.push_back(marker.position);
    return out;
}

TEST(GradientPage, StartsWhiteToBlackAndHoldsEditsToTheirRanges) {
    GradientPageModel m({});
    ASSERT_EQ(m.Markers().size(), 2u);
    EXPECT_EQ(m.Markers()[0], (GradientMarker{MakeRgb(255, 255, 255), 0.0, 0}));
    EXPECT_EQ(m.Markers()[1], (GradientMarker{MakeRgb(0, 0, 0), 1.0, 0}));
    EXPECT_EQ(m.PositionText(), "0.000");
    ClickPointer(m, 1);
    EXPECT_EQ(m.PositionText(), "1.000");
    m.SetRgb(300, -4, 17);
    EXPECT_EQ(m.CurrentMarker().colour, MakeRgb(255, 0, 17));
    struct Case {
        int typed, taken;
    };
    for (const Case& c : {Case{150, 100}, Case{-1, 0}, Case{42, 42}}) {
        EXPECT_EQ(m.SetTransparency(c.typed), c.taken) << c.typed;
        EXPECT_EQ(m.CurrentMarker().transparencyPercent, c.taken);
    }
    // A click outside the list keeps the current pointer.
    ClickPointer(m, 5);
    EXPECT_EQ(m.Current(), 1);
}

TEST(GradientPage, SwatchesPaleTowardsWhiteWithTransparency) {
    struct Case {
        ColorRef colour;
        int transparency;
        ColorRef painted;
    } cases[] = {
        {MakeRgb(0, 0, 0), 100, MakeRgb(254, 254, 254)},  // never quite white
        {MakeRgb(0, 0, 0), 0, MakeRgb(0, 0, 0)},
        {MakeRgb(10, 200, 255), 0, MakeRgb(10, 200, 255)},
        {MakeRgb(0, 128, 255), 50, MakeRgb(127, 191, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SwatchColour({c.colour, 0.5, c.transparency}), c.painted) << c.colour << " at " << c.transparency;
}

TEST(GradientPage, AddingTakesOneClickInTheTrackAndAtMostEightPointers) {
    GradientPageModel m({{MakeRgb(255, 0, 0), 0.0, 0}, {MakeRgb(0, 0, 255), 1.0, 0}});
    // Without add mode a click adds nothing.
    EXPECT_FALSE(m.ClickTrack(0.5));
    m.addMode = true;
    EXPECT_TRUE(m.ClickTrack(0.25));
    EXPECT_FALSE(m.addMode);
    EXPECT_EQ(m.Current(), 1);
    EXPECT_EQ(m.CurrentMarker(), (GradientMarker{MakeRgb(0, 0, 0), 0.25, 0}));
    EXPECT_EQ(GradientPagePositions(m), (std::vector<double>{0.0, 0.25, 1.0}));
    // Outside the track the mode ends and nothing is added.
    m.addMode = true;
    EXPECT_FALSE(m.ClickTrack(1.2));
    EXPECT_FALSE(m.addMode);
    for (double at : {0.1, 0.2, 0.3, 0.4, 0.5}) {
        m.addMode = true;
        EXPECT_TRUE(m.ClickTrack(at));
    }
    ASSERT_EQ(m.Markers().size(), 8u);
    m.addMode = true;
    EXPECT_FALSE(m.ClickTrack(0.6));
    EXPECT_EQ(m.Markers().size(), 8u);
    const std::vector<double> positions = GradientPagePositions(m);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

TEST(GradientPage, DraggingMovesAPointerAndKeepsTheOrder) {
    GradientPageModel m({{0, 0.0, 0}, {1, 0.5, 0}, {2, 0.8, 0}});
    EXPECT_FALSE(m.DragTo(0.2)) << "not dragging";
    m.PressPointer(1);
    EXPECT_TRUE(m.DragTo(0.3));
    EXPECT_FALSE(m.DragTo(-0.1));
    EXPECT_DOUBLE_EQ(m.CurrentMarker().position, 0.3);
    // Reaching the next pointer's place swaps nothing; passing it swaps one step, and the
    // dragged pointer stays current.
    EXPECT_TRUE(m.DragTo(0.8));
    EXPECT_EQ(m.Current(), 1);
    EXPECT_TRUE(m.DragTo(0.9));
    EXPECT_EQ(m.Current(), 2);
    EXPECT_EQ(m.CurrentMarker().colour, 1u);
    EXPECT_EQ(m.Markers()[1].colour, 2u);
    m.Release();
    EXPECT_FALSE(m.DragTo(0.5));
}

TEST(GradientPage, DeletingAsksAndKeepsAtLeastTwoPointers) {
    std::vector<const char*> asked;
    bool answer = false;
    const auto confirm = [&](const char* q) {
        asked.push_back(q);
        return answer;
    };
    GradientPageModel m({{0, 0.0, 0}, {1, 0.5, 0}, {2, 1.0, 0}});
    ClickPointer(m, 2);
    EXPECT_TRUE(m.CanDelete());
    EXPECT_FALSE(m.DeleteCurrent(confirm)) << "answered no";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_STREQ(asked[0], kDeletePointerQuestion);
    answer = true;
    EXPECT_TRUE(m.DeleteCurrent(confirm));
    EXPECT_EQ(m.Current(), 1);
    EXPECT_EQ(GradientPagePositions(m), (std::vector<double>{0.0, 0.5}));
    EXPECT_FALSE(m.CanDelete());
    EXPECT_FALSE(m.DeleteCurrent(confirm));
    EXPECT_EQ(asked.size(), 2u) << "two pointers: not even asked";
}

TEST(GradientPage, LockedPointersKeepTheirPlaceAndFullTransparency) {
    std::vector<std::string> said;
    const auto say = [&](const char* text) { said.emplace_back(text); };
    const auto yes = [](const char*) { return true; };
    GradientPageModel m({{0, 0.0, 0}, {1, 0.5, 0}, {2, 0.8, 0}, {3, 1.0, 0}});
    m.lockMiddle = true;
    ClickPointer(m, 1);
    EXPECT_EQ(m.SetTransparency(20, say), 100);
    m.PressPointer(1);
    EXPECT_FALSE(m.DragTo(0.7, say));
    EXPECT_DOUBLE_EQ(m.CurrentMarker().position, 0.5);
    EXPECT_EQ(said, std::vector<std::string>{kPointerLocked}) << "said once per page";
    EXPECT_FALSE(m.DeleteCurrent(yes));
    ClickPointer(m, 2);
    EXPECT_TRUE(m.DeleteCurrent(yes));
    // Three left: the middle lock keeps them all.
    ClickPointer(m, 2);
    EXPECT_FALSE(m.DeleteCurrent(yes));

    GradientPageModel first({{0, 0.0, 0}, {1, 0.5, 0}, {2, 1.0, 0}});
    first.lockFirst = true;
    EXPECT_EQ(first.SetTransparency(0), 100);
    EXPECT_FALSE(first.DeleteCurrent(yes));
    ClickPointer(first, 1);
    EXPECT_EQ(first.SetTransparency(0), 0);
    EXPECT_TRUE(first.DeleteCurrent(yes));
}

}  // namespace
}  // namespace glim::test
