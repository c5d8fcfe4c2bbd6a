/*
 * Checks how buttons that stay down choose their look, how their latched picture is made and how a
 * strip of zones turns a click into a command. The looks are plain values and the pictures plain
 * pixel vectors, so no window is needed. A `LatchingFace` keeps its state from one draw to the
 * next, so the order of its steps matters, while `ImageButtonLook` depends on its two arguments
 * alone.
 */
#include "editor/palettes/latching_buttons.h"
#include "editor/bars/top_bars.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace glim::editor::palettes {
namespace {

using L = FaceLook;

TEST(LatchingButtonsTest, LatchingFaceLatchesOnTheFirstPressAndSkipsLaterOnes) {
    LatchingFace face;
    // Each step: pressed?, the look drawn, latched after it.
    const struct {
        bool selected;
        FaceLook look;
        bool latched;
    } steps[] = {
        {false, L::Raised, false}, {true, L::Pushed, true},
        {false, L::Pushed, true},  {true, L::Skip, true},  // a press and release on a latched button draws nothing new
        {false, L::Pushed, true},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(face.Draw(s.selected), s.look);
        EXPECT_EQ(face.Latched(), s.latched);
    }
    EXPECT_FALSE(face.SetChecked(true)) << "no change, no redraw";
    EXPECT_TRUE(face.SetChecked(false));
    EXPECT_EQ(face.Draw(false), L::Raised);
}

TEST(LatchingButtonsTest, ImageButtonShowsPushedWithoutLatching) {
    const struct {
        bool selected, latched;
        FaceLook look;
    } cases[] = {{false, false, L::Raised}, {true, false, L::Pushed}, {true, true, L::Skip}, {false, true, L::Pushed}};
    for (const auto& c : cases) EXPECT_EQ(ImageButtonLook(c.selected, c.latched), c.look);
    EXPECT_EQ(PushedOffset(L::Pushed), (PointI{1, 1}));
    EXPECT_EQ(PushedOffset(L::Raised), (PointI{0, 0}));
    // Frame 3 of 16-pixel frames starts at 3 * 16 = 48; a frame of -1 gives -1 and no offset.
    EXPECT_EQ(FrameOffset(3, 16), 48);
    EXPECT_EQ(FrameOffset(-1, 16), -1);
}

TEST(LatchingButtonsTest, LatchedPictureCheckersTheBackground) {
    const std::uint32_t face = 0xFFC0C0C0u, ink = 0xFF000080u, white = 0xFFFFFFFFu;
    std::vector<std::uint32_t> pixels = {face, face, face, face,  //
                                         face, ink,  ink,  face,  //
                                         face, face, face, face};
    MakeLatchedPicture(pixels, 4, 3);
    // Background pixels whose x + y is even turn white: (0,0) and (3,1) do, (1,0) does not. Ink
    // keeps its colour wherever it falls.
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{white, face, white, face,  //
                                                  face, ink, ink, white,     //
                                                  white, face, white, face}));
    std::vector<std::uint32_t> tooFew = {face};
    // A 4 x 3 picture needs twelve pixels; with one, the vector is left as it was.
    MakeLatchedPicture(tooFew, 4, 3);
    EXPECT_EQ(tooFew, std::vector<std::uint32_t>{face});
}

TEST(LatchingButtonsTest, ZonesAreInclusiveTheLowerWinsAndAZeroCommandIsOff) {
    bars::ZoneSwitch zones({{0, 0, 100}, {701, 10, 20}, {702, 20, 30}, {703, 25, 40}});
    // The origin moves every zone by 5, so 701 covers 15 to 25 and 702 covers 25 to 35. The shared
    // 25 goes to 701, the shared 30 to 35 to 702. At 14 only the zone with command 0 is hit, which
    // gives 0; it does not hide the zones listed after it.
    zones.SetOrigin(5);
    const struct {
        int x, command;
    } clicks[] = {{4, 0}, {14, 0}, {15, 701}, {25, 701}, {26, 702}, {35, 702}, {36, 703}, {45, 703}, {46, 0}};
    for (const auto& c : clicks) EXPECT_EQ(zones.ClickAt(c.x), c.command) << c.x;
}

}  // namespace
}  // namespace glim::editor::palettes
