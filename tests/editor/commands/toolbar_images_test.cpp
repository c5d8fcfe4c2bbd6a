/*
 * Builds small pixel strips in memory and checks how ToolBarImages turns one strip into three
 * lists of pictures: normal, hot and disabled. Create sets the picture size and has to succeed
 * before AddBitmap takes a strip, which it cuts into pictures by width and adds to the three lists
 * in step. The results are read back through Argb, where a see-through pixel reads as 0. The last
 * test leaves pixels aside and checks that the button order of a bar leads each tested command to
 * its picture number.
 */
#include "editor/bars/toolbar_images.h"
#include "editor/bars/top_bars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace glim::editor::bars {
namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// A strip of `width` x `height` pixels at `bpp` bits, every pixel `fill`, then the listed ones.
DibBitmap Strip(int width, int height, int bpp, Rgba fill) {
    DibBitmap s{width, height, bpp, {}};
    s.bits.assign(static_cast<std::size_t>(s.Stride()) * static_cast<std::size_t>(height), 0xEE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &s.bits[static_cast<std::size_t>(y) * s.Stride() + x * (bpp / 8)];
            p[0] = fill.b;
            p[1] = fill.g;
            p[2] = fill.r;
            if (bpp == 32) p[3] = fill.a;
        }
    return s;
}

// At 24 bits there is no fourth byte to hold alpha, so c.a is dropped; writing it would overwrite
// the blue of the next pixel.
void Put(DibBitmap& s, int x, int y, Rgba c) {
    std::uint8_t* p = &s.bits[static_cast<std::size_t>(y) * s.Stride() + x * (s.bitsPerPixel / 8)];
    p[0] = c.b;
    p[1] = c.g;
    p[2] = c.r;
    if (s.bitsPerPixel == 32) p[3] = c.a;
}

// Packs a colour as 0xAARRGGBB to match ImageList::Argb: {139, 139, 139, 128} becomes 0x808B8B8B.
// The widening to 32 unsigned bits comes before the shift, since 255 << 24 does not fit a signed
// int.
std::uint32_t Argb(Rgba c) {
    return std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
}

TEST(ToolBarImagesTest, GreyAndHotValues) {
    struct Case {
        Rgba colour;
        int grey;
        Rgba hot;
    };
    const Case cases[] = {
        {{255, 255, 255, 255}, 255, {255, 255, 255, 255}}, {{0, 0, 0, 255}, 0, {0, 0, 0, 255}},
        {{255, 0, 0, 255}, 139, {255, 0, 0, 255}},         {{0, 255, 0, 255}, 195, {0, 255, 0, 255}},
        {{0, 0, 255, 255}, 86, {0, 0, 255, 255}},          {{128, 64, 200, 255}, 158, {97, 36, 181, 255}},
    };
    // Each colour is tested first through the bare function and then through the lists, so a
    // difference between the two points at the strip handling and not at the grey sum. Only the
    // first pixel is compared, as the whole strip has one colour.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.colour.r) << "," << int(c.colour.g) << "," << int(c.colour.b));
        EXPECT_EQ(DisabledGrey(c.colour.r, c.colour.g, c.colour.b), c.grey);
        // The same through the lists, at 32 and at 24 bits (a mask colour no case uses).
        for (int bpp : {32, 24}) {
            ToolBarImages images;
            ASSERT_TRUE(images.Create(2, 1, 0, 1));
            DibBitmap strip = Strip(2, 1, bpp, c.colour);
            ASSERT_TRUE(images.AddBitmap(strip, 0x00010203));
            const auto grey = static_cast<std::uint8_t>(c.grey);
            EXPECT_EQ(images.GetImageList(ToolBarImages::kNormal)->Argb(0)[0], Argb(c.colour));
            EXPECT_EQ(images.GetImageList(ToolBarImages::kDisabled)->Argb(0)[0], Argb({grey, grey, grey, 255}));
            EXPECT_EQ(images.GetImageList(ToolBarImages::kHot)->Argb(0)[0], Argb(c.hot));
        }
    }
}

// The 4 x 2 strip holds two 2 x 2 pictures. The red pixel at (1, 0) is pixel 1 of picture 0; the
// one at (3, 1) is column 1, row 1 of picture 1, so pixel 1 * 2 + 1 = 3.
TEST(ToolBarImagesTest, MaskColourStaysInAllThreeListsAndIsSeeThrough) {
    const Rgba face{192, 192, 192, 255};
    const Rgba red{255, 0, 0, 255};
    DibBitmap strip = Strip(4, 2, 24, face);
    Put(strip, 1, 0, red);
    Put(strip, 3, 1, red);
    const std::uint32_t mask = FirstPixelMask(strip);
    EXPECT_EQ(mask, 0x00C0C0C0u);
    ToolBarImages images;
    ASSERT_TRUE(images.Create(2, 2, 0, 2));
    ASSERT_TRUE(images.AddBitmap(strip, mask));
    for (int type : {ToolBarImages::kNormal, ToolBarImages::kHot, ToolBarImages::kDisabled}) {
        SCOPED_TRACE(type);
        const ImageList& list = *images.GetImageList(type);
        ASSERT_EQ(list.Count(), 2);
        const std::vector<std::uint32_t> first = list.Argb(0);
        const std::vector<std::uint32_t> second = list.Argb(1);
        // The background is the untouched mask colour in every list, so it stays see-through.
        EXPECT_EQ(first[0], 0u);
        EXPECT_EQ(first[2], 0u);
        EXPECT_EQ(second[0], 0u);
        EXPECT_NE(first[1], 0u);
        EXPECT_NE(second[3], 0u);
        // Argb gives 0 for a see-through pixel whatever its colour, so the stored blue byte is
        // read directly to prove that the grey and hot passes left the 192 alone.
        const std::uint8_t* p = &list.images[0].bitmap.bits[0];
        EXPECT_EQ(p[0], 192);
    }
    EXPECT_EQ(images.GetImageList(ToolBarImages::kDisabled)->Argb(0)[1], Argb({139, 139, 139, 255}));
}

// The half-transparent red turns into grey 139, the same as opaque red, so the recolouring works
// on the full colour and not on one scaled by its alpha of 128.
TEST(ToolBarImagesTest, AlphaComesThroughUnchangedAt32Bits) {
    DibBitmap strip = Strip(3, 1, 32, {0, 0, 0, 0});
    Put(strip, 1, 0, {255, 0, 0, 128});
    ToolBarImages images;
    ASSERT_TRUE(images.Create(3, 1, 0, 1));
    EXPECT_EQ(images.Depth(), 32);
    // The mask colour is not used: black stays opaque where alpha says so.
    ASSERT_TRUE(images.AddBitmap(strip, 0x000000FF));
    EXPECT_EQ(images.GetImageList(ToolBarImages::kDisabled)->Argb(0),
              (std::vector<std::uint32_t>{0, Argb({139, 139, 139, 128}), 0}));
    EXPECT_EQ(images.GetImageList(ToolBarImages::kHot)->Argb(0),
              (std::vector<std::uint32_t>{0, Argb({255, 0, 0, 128}), 0}));
}

// The last argument of Create, false here, brings the depth down from 32 to 24. The strip's alpha
// of 255 then counts for nothing: magenta equals the mask and reads as 0, though its alpha says
// opaque.
TEST(ToolBarImagesTest, OlderControlsReadA32BitStripAt24BitsWithTheMask) {
    const Rgba magenta{255, 0, 255, 255};
    DibBitmap strip = Strip(2, 1, 32, magenta);
    Put(strip, 1, 0, {255, 255, 255, 255});
    ToolBarImages images;
    ASSERT_TRUE(images.Create(2, 1, 0, 1, false));
    EXPECT_EQ(images.Depth(), 24);
    ASSERT_TRUE(images.AddBitmap(strip, 0x00FF00FF));
    const ImageList& normal = *images.GetImageList(ToolBarImages::kNormal);
    EXPECT_EQ(normal.images[0].bitmap.bitsPerPixel, 24);
    EXPECT_EQ(normal.Argb(0), (std::vector<std::uint32_t>{0, 0xFFFFFFFFu}));
}

TEST(ToolBarImagesTest, AStripGoesIntoAllThreeListsOrNone) {
    // The lists are dereferenced even before Create, so GetImageList must return a list, if an
    // empty one, for types 0 to 2 at any time.
    const auto counts = [](const ToolBarImages& images) {
        return std::vector<int>{images.GetImageList(0)->Count(), images.GetImageList(1)->Count(),
                                images.GetImageList(2)->Count()};
    };
    ToolBarImages images;
    // Before Create: nothing added.
    EXPECT_FALSE(images.AddBitmap(Strip(32, 16, 32, {1, 2, 3, 255}), 0));
    EXPECT_EQ(counts(images), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(images.ImageWidth(), -1);

    ASSERT_TRUE(images.Create(16, 16, 0, 4));
    // Spare columns are ignored: 40 / 16 is 2 pictures.
    ASSERT_TRUE(images.AddBitmap(Strip(40, 16, 32, {1, 2, 3, 255}), 0));
    EXPECT_EQ(counts(images), (std::vector<int>{2, 2, 2}));
    // Strips that cannot be read at the lists' size change no list.
    DibBitmap shortBits = Strip(32, 16, 32, {1, 2, 3, 255});
    // One byte less than the 32 * 16 * 4 = 2048 the size calls for, so reading the last pixel
    // would run past the end of the buffer.
    shortBits.bits.resize(shortBits.bits.size() - 1);
    const DibBitmap refused[] = {Strip(32, 15, 32, {1, 2, 3, 255}), Strip(15, 16, 32, {1, 2, 3, 255}), shortBits,
                                 DibBitmap{}};
    // The counts are compared after each refusal, so a strip that reached one list before being
    // refused would show up at once.
    for (const DibBitmap& strip : refused) {
        EXPECT_FALSE(images.AddBitmap(strip, 0));
        EXPECT_EQ(counts(images), (std::vector<int>{2, 2, 2}));
    }
    // A 24-bit strip appends to what is there, in step.
    ASSERT_TRUE(images.AddBitmap(Strip(48, 16, 24, {9, 9, 9, 255}), 0));
    // 48 / 16 adds 3 pictures to the 2 already there. The valid indexes are now 0 to 4, and asking
    // for 5 gives an empty result.
    EXPECT_EQ(counts(images), (std::vector<int>{5, 5, 5}));
    EXPECT_TRUE(images.GetImageList(2)->Argb(5).empty());
    // A second Create empties the lists.
    ASSERT_TRUE(images.Create(24, 24, 0, 1));
    EXPECT_EQ(counts(images), (std::vector<int>{0, 0, 0}));
    // A failed Create does not keep the earlier 24 x 24 lists in use: the width goes back to -1,
    // as before the first Create.
    EXPECT_FALSE(images.Create(0, 24, 0, 1));
    EXPECT_EQ(images.ImageWidth(), -1);
    EXPECT_EQ(images.GetImageList(3), nullptr);
    EXPECT_EQ(images.GetImageList(-1), nullptr);
}

// Every button but a separator takes the next picture of its bar's strip, so a bar's pictures
// number as many as its strip holds and a command finds its own.
TEST(ToolBarImagesTest, BarButtonsNumberTheirStripPictures) {
    struct Case {
        int bar;
        bool large;
        int pictures;
        int command;
        int index;
    };
    // The same command can sit at a different place in the large and the small bar: 57670 is
    // picture 15 of 18 in one and 12 of 15 in the other, so an index must come from the button
    // list of the size shown.
    const Case cases[] = {
        {kListsBarA, true, 18, 57670, 15},  {kListsBarA, true, 18, 4145, 9},   {kListsBarA, false, 15, 57670, 12},
        {kListsBarA, false, 15, 57643, 7},  {kSpriteBar, true, 12, 33084, 10}, {kSpriteBar, true, 12, 32952, 3},
        {kSingleStepBar, true, 11, 229, 6}, {kSymbolBar, true, 13, 57670, 12}, {kBonesBar, true, 11, 57643, 5},
        {kNavBar, true, 18, 921, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bar << " " << c.command);
        const auto buttons = BarButtons(c.bar, c.large);
        int last = -1;
        for (int id : buttons)
            if (id != 0) last = std::max(last, ImageIndex(buttons, id));
        // Repeated spacers share their first place; the last button takes the last picture.
        EXPECT_EQ(ImageIndex(buttons, buttons.back()), c.pictures - 1);
        // A larger index would point past the strip's last picture, for instance 18 in a strip of
        // 18.
        EXPECT_LE(last, c.pictures - 1);
        EXPECT_EQ(ImageIndex(buttons, c.command), c.index);
        // Id 0 marks a separator, which has no picture, and id 1 is on none of these bars; both
        // give -1.
        EXPECT_EQ(ImageIndex(buttons, 0), -1);
        EXPECT_EQ(ImageIndex(buttons, 1), -1);
    }
}

}  // namespace
}  // namespace glim::editor::bars
