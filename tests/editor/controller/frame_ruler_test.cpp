// The score window's frame ruler: where its boxes, numbers and ticks go.

#include <gtest/gtest.h>

#include "editor/score/frame_ruler.h"

namespace glim::test {
namespace {

using editor::score::FrameRulerPicture;
using editor::score::LayFrameRuler;
using editor::score::RulerLabel;
using editor::score::RulerTick;

constexpr RectI kItem{0, 0, 200, 18};  // the middle line is y 9

TEST(FrameRuler, TicksEveryFrameLongerEveryFifthUpToTheRightEdge) {
    const FrameRulerPicture pic = LayFrameRuler(kItem, 0, 30, {});
    EXPECT_EQ(pic.face, (RectI{2, 2, 198, 16}));
    // Frame n's tick is at 8n - 8; none for the first frame, the last one the ruler still holds.
    ASSERT_EQ(pic.ticks.size(), 24u);
    EXPECT_EQ(pic.ticks.front(), (RulerTick{8, 10, 14}));
    EXPECT_EQ(pic.ticks[3], (RulerTick{32, 10, 17}));
    EXPECT_EQ(pic.ticks.back(), (RulerTick{192, 10, 17}));
}

TEST(FrameRuler, EveryTenthFrameIsNumberedButNeverTheFirstTwoShown) {
    const struct {
        int firstVisible;
        std::vector<int> numbers;
    } rows[] = {
        {0, {10, 20}},  {7, {10, 20, 30}},  // 10 is the third number shown
        {8, {20, 30}},                      // 10 is the second
        {9, {20, 30}},                      // 10 is the first
        {10, {20, 30}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.firstVisible);
        const FrameRulerPicture pic = LayFrameRuler(kItem, row.firstVisible, 100, {});
        std::vector<int> numbers;
        for (const RulerLabel& label : pic.labels) numbers.push_back(label.number);
        EXPECT_EQ(numbers, row.numbers);
    }
    // The number is centred over its tick, above the middle line.
    EXPECT_EQ(LayFrameRuler(kItem, 0, 100, {}).labels.front(), (RulerLabel{10, {58, 1, 86, 9}}));
}

TEST(FrameRuler, SelectedKeyFramesAndTheFramesAfterTheSceneAreShaded) {
    const std::vector<bool> selected = {true, false, true};
    FrameRulerPicture pic = LayFrameRuler(kItem, 0, 3, selected);
    EXPECT_EQ(pic.selected, (std::vector<RectI>{{1, 2, 8, 16}, {17, 2, 24, 16}}));
    EXPECT_EQ(pic.afterScene, (RectI{23, 2, 198, 16}));

    // Scrolled past them: the boxes left of the ruler go, the grey starts at the face.
    std::vector<bool> far(22, false);
    far[0] = far[20] = true;
    pic = LayFrameRuler(kItem, 20, 3, far);
    EXPECT_EQ(pic.selected, (std::vector<RectI>{{1, 2, 8, 16}}));
    EXPECT_EQ(pic.afterScene, (RectI{2, 2, 198, 16}));

    // A scene longer than the ruler shows no grey; a box over the right edge is left out.
    std::vector<bool> last(25, false);
    last[24] = true;
    pic = LayFrameRuler(kItem, 0, 100, last);
    EXPECT_TRUE(pic.afterScene.IsEmpty());
    EXPECT_TRUE(pic.selected.empty());
}

}  // namespace
}  // namespace glim::test
