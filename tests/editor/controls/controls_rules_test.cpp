// The rules of the owner-drawn controls and the menu look that need no window: tints, blends,
// where the hold marker sits, which picture a button shows, completion, the flat look's steps,
// menu sizes, mnemonics and the bar item's shadow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/controls/flat_toolkit.h"
#include "editor/controls/menu_look.h"
#include "editor/controls/owner_drawn.h"

namespace {

using namespace glim;
using namespace glim::editor::controls;

TEST(FlatTints, GreysRoundTripExactlyAndTheEndsOfLuminanceAreWhiteAndBlack) {
    for (int g = 0; g < 256; ++g) {
        const ColorRef grey = MakeRgb(g, g, g);
        ASSERT_EQ(HlsTransform(grey, 0, 0), grey) << g;
    }
    for (ColorRef c : {ColorRef{0x0000FF}, ColorRef{0x123456}, ColorRef{0x800000}, ColorRef{0xC0C0C0}}) {
        EXPECT_EQ(LuminanceOf(RgbToHls(HlsTransform(c, 100, 0))), 255) << std::hex << c;
        EXPECT_EQ(HlsTransform(c, 100, 0), ColorRef{0xFFFFFF}) << std::hex << c;
        EXPECT_EQ(HlsTransform(c, -100, 0), ColorRef{0}) << std::hex << c;
    }
    // Pure colours survive the round trip within the byte scale's rounding.
    for (ColorRef c : {ColorRef{0x0000FF}, ColorRef{0x00FF00}, ColorRef{0xFF0000}, ColorRef{0x800000}}) {
        const ColorRef back = HlsTransform(c, 0, 0);
        for (int shift : {0, 8, 16})
            EXPECT_NEAR(static_cast<int>((back >> shift) & 0xFF), static_cast<int>((c >> shift) & 0xFF), 2)
                << std::hex << c;
    }
    // The menus' highlight: a pale tint of dark blue, blue the strongest channel.
    const ColorRef fill = HlsTransform(0x800000, 70, -57);
    EXPECT_GT(BlueOf(fill), RedOf(fill));
    EXPECT_GT(LuminanceOf(RgbToHls(fill)), 180);
}

TEST(SwatchBlend, WeightsFromPercentAndTheTruncatedBlend) {
    struct Row {
        ColorRef colour, target;
        int weight;
        ColorRef expected;
    };
    const Row rows[] = {
        {0x000000, 0xFFFFFF, 255, 0xFEFEFE},  // truncation leaves black just short of white
        {0x123456, 0xFFFFFF, 0, 0x123456},    // weight 0: the exact colour
        {0x123456, 0xFFFFFF, -5, 0x123456},
        {0x0000FF, 0xFFFFFF, 128, MakeRgb(255, 127, 127)},
        {0x0000FF, 0x000000, 128, MakeRgb(127, 0, 0)},  // toward a black canvas
    };
    for (const Row& r : rows) EXPECT_EQ(BlendToward(r.colour, r.target, r.weight), r.expected) << r.weight;
    EXPECT_EQ(WeightOfPercent(50), 128);
    EXPECT_EQ(WeightOfPercent(100), 255);
    EXPECT_EQ(WeightOfPercent(0), 0);
}

TEST(HoldMarker, SitsFurtherInOnWideButtonsAndTheSquareIsFivePixels) {
    struct Row {
        int width, height;
        PointI marker;
    };
    const Row rows[] = {{30, 30, {23, 23}}, {31, 30, {21, 20}}, {24, 22, {17, 15}}};
    for (const Row& r : rows) {
        const PointI m = HoldMarkerAt({0, 0, r.width, r.height});
        EXPECT_EQ(m.x, r.marker.x) << r.width;
        EXPECT_EQ(m.y, r.marker.y) << r.width;
    }
    const PointI m{21, 20};
    EXPECT_TRUE(InHoldMarker(m, {21, 20}));
    EXPECT_TRUE(InHoldMarker(m, {25, 24}));
    EXPECT_FALSE(InHoldMarker(m, {26, 24}));
    EXPECT_FALSE(InHoldMarker(m, {25, 25}));
    EXPECT_FALSE(InHoldMarker(m, {20, 22}));
}

TEST(ButtonImage, CheckedDisabledAndStripOffsets) {
    ButtonImages all;
    all.normal = all.checked = true;
    all.normalOffset = 20;
    all.checkedOffset = 40;
    struct Row {
        bool disabledImage, disabled, checked;
        ButtonImage image;
        int offset;
        bool effect;
    };
    const Row rows[] = {
        {false, false, false, ButtonImage::Normal, 20, false},
        {false, false, true, ButtonImage::Checked, 40, false},
        // Checked while disabled: the checked picture, still greyed without a disabled one.
        {false, true, true, ButtonImage::Checked, 40, true},
        {false, true, false, ButtonImage::Normal, 20, true},
        {true, true, false, ButtonImage::Disabled, 60, false},
        {true, true, true, ButtonImage::Checked, 40, false},
    };
    for (const Row& r : rows) {
        ButtonImages images = all;
        images.disabled = r.disabledImage;
        images.disabledOffset = 60;
        const ButtonImageChoice c = ChooseButtonImage(images, r.disabled, r.checked);
        EXPECT_EQ(c.image, r.image) << r.disabledImage << r.disabled << r.checked;
        EXPECT_EQ(c.offset, r.offset) << r.disabledImage << r.disabled << r.checked;
        EXPECT_EQ(c.disabledEffect, r.effect) << r.disabledImage << r.disabled << r.checked;
    }
    // Checked without a checked picture keeps the normal one; no picture at all draws none.
    ButtonImages normalOnly;
    normalOnly.normal = true;
    EXPECT_EQ(ChooseButtonImage(normalOnly, false, true).image, ButtonImage::Normal);
    EXPECT_EQ(ChooseButtonImage(ButtonImages{}, true, true).image, ButtonImage::None);
}

TEST(BitmapComboItem, PictureIsCentredOnTheItem) {
    EXPECT_EQ(BitmapComboImageTop(0, 19), 1);
    EXPECT_EQ(BitmapComboImageTop(19, 38), 20);
    EXPECT_EQ(BitmapComboImageTop(0, 30), 7);
}

TEST(FlatComboCompletion, APrefixTakesTheFirstItemAndSelectsTheRest) {
    const std::vector<std::string> items = {"Apple", "Apricot", "banana"};
    struct Row {
        std::string typed;
        int selStart, selEnd;
        int index;
        std::string text;
        int start, end;
    };
    const Row rows[] = {
        {"ap", 2, 2, 0, "Apple", 2, 5},    {"Apr", 3, 3, 1, "Apricot", 3, 7},
        {"BAN", 3, 3, 2, "banana", 3, 6},  // without case
        {"ap", -1, -1, 0, "Apple", 2, 5},  // an unreadable selection counts as at the end
        {"zz", 2, 2, -1, "zz", 2, 2},      // no match: the text as typed, the caret where it was
        {"zz", 0, 1, -1, "zz", 0, 1},      // a selection before the end is restored
        {"Apple", 1, 3, 0, "Apple", 1, 3},
    };
    for (const Row& r : rows) {
        const Completion c = CompleteFromList(items, r.typed, r.selStart, r.selEnd);
        EXPECT_EQ(c.index, r.index) << r.typed;
        EXPECT_EQ(c.text, r.text) << r.typed;
        EXPECT_EQ(c.selStart, r.start) << r.typed;
        EXPECT_EQ(c.selEnd, r.end) << r.typed;
    }
}

TEST(FlatComboLook, HotWhileHoveredOrFocusedPressedOnTheButton) {
    FlatComboLook look;
    // The pointer comes and goes.
    EXPECT_EQ(look.Poll(true), FlatLook::Hot);
    EXPECT_TRUE(look.Polling());
    EXPECT_EQ(look.Poll(true), FlatLook::None) << "the same look is not drawn again";
    EXPECT_EQ(look.Poll(false), FlatLook::Flat);
    EXPECT_FALSE(look.Polling());

    // Focused, it stays hot after the pointer leaves; the polling stops once both are gone.
    EXPECT_EQ(look.FocusIn(), FlatLook::Hot);
    EXPECT_EQ(look.Poll(false), FlatLook::Hot);
    EXPECT_EQ(look.Poll(false), FlatLook::None);
    EXPECT_TRUE(look.Polling());
    EXPECT_EQ(look.FocusOut(), FlatLook::Flat);
    EXPECT_EQ(look.Poll(false), FlatLook::Flat);
    EXPECT_FALSE(look.Polling());

    // A press turns a hot box pressed at the next poll; the release repaints by pointer and focus.
    look.Poll(true);
    look.ButtonDown();
    EXPECT_EQ(look.Poll(true), FlatLook::Pressed);
    EXPECT_EQ(look.Poll(true), FlatLook::None);
    EXPECT_EQ(look.ButtonUp(true), FlatLook::Hot);
    look.ButtonDown();
    EXPECT_EQ(look.ButtonUp(false), FlatLook::Flat);
}

TEST(HoverTracker, EnterOnceAndAMoveIntoTheSharedPartIsNoLeave) {
    int combo = 0, edit = 0;
    struct Control final : HoverControl {
        void HoverChanged(unsigned flags) override { changes.push_back(flags); }
        std::vector<unsigned> changes;
    } control;
    HoverTracker tracker;
    tracker.Init(&combo, HoverTracker::Repaint, &control);
    const std::vector<unsigned>& changes = control.changes;
    EXPECT_TRUE(tracker.OnMouseMove());
    EXPECT_FALSE(tracker.OnMouseMove(&combo));
    EXPECT_FALSE(tracker.OnMouseMove(&edit)) << "the edit field belongs to the combo box";
    EXPECT_TRUE(tracker.IsInside());
    EXPECT_EQ(tracker.Tracked(), &edit);
    EXPECT_FALSE(tracker.OnMouseLeave(&combo)) << "a leave of a window no longer tracked";
    EXPECT_TRUE(tracker.IsInside());
    EXPECT_TRUE(tracker.OnMouseLeave(&edit));
    EXPECT_FALSE(tracker.IsInside());
    EXPECT_EQ(changes, (std::vector<unsigned>{1u, 1u}));
}

TEST(MenuLook, ItemSizes) {
    // Width: widest caption + widest shortcut (kept in one byte) + 42.
    EXPECT_EQ(MenuItemWidth(100, 0), 142);
    EXPECT_EQ(MenuItemWidth(0, 0), 42) << "a separator";
    EXPECT_EQ(MenuItemWidth(100, 60), 202);
    EXPECT_EQ(MenuItemWidth(100, 300), 186);
    // Height: the larger of text + 2 and 16, plus 4.
    struct Row {
        int text, item, separator;
    };
    const Row rows[] = {{13, 20, 8}, {14, 20, 9}, {15, 21, 9}, {20, 26, 12}};
    for (const Row& r : rows) {
        EXPECT_EQ(MenuItemHeight(r.text), r.item) << r.text;
        EXPECT_EQ(MenuSeparatorHeight(r.text), r.separator) << r.text;
    }
    EXPECT_EQ(MenuBarItemWidth(30), 34);
    EXPECT_EQ(MenuCaption("&Open...\tCtrl+O"), "&Open...");
    EXPECT_EQ(MenuShortcut("&Open...\tCtrl+O"), "Ctrl+O");
    EXPECT_EQ(MenuCaption("Save"), "Save");
    EXPECT_EQ(MenuShortcut("Save"), "");
    // Measured without the first "&" only.
    EXPECT_EQ(MeasuredCaption("&Open..."), "Open...");
    EXPECT_EQ(MeasuredCaption("Save && E&xit"), "Save & E&xit");
}

TEST(MenuLook, MnemonicsFindTheFirstItemAndSkipDoubledAmpersands) {
    const std::vector<std::string> captions = {"&File", "&Edit", "Save && E&xit", "A&&B", "&edit again", "Trailing&"};
    struct Row {
        char ch;
        int item;
    };
    const Row rows[] = {{'f', 0}, {'E', 1}, {'e', 1}, {'x', 2}, {'b', -1}, {'q', -1}};
    for (const Row& r : rows) EXPECT_EQ(FindMenuMnemonic(captions, r.ch), r.item) << r.ch;
}

TEST(MenuLook, BarItemShadowFadesOutwardWithRoundedEnds) {
    const std::vector<ShadowPixel> pixels = BarItemShadow(20);
    const auto at = [&](int dx, int dy) {
        for (const ShadowPixel& p : pixels)
            if (p.dx == dx && p.dy == dy) return p.percent;
        return 100;
    };
    // Along the strip, from the inner column outward.
    EXPECT_EQ(at(0, 9), 93);
    EXPECT_EQ(at(-1, 9), 88);
    EXPECT_EQ(at(-2, 9), 83);
    EXPECT_EQ(at(-3, 9), 78);
    // The top end is rounded: the outer columns start lower and lighter.
    EXPECT_EQ(at(0, 5), 100);
    EXPECT_EQ(at(0, 6), 93);
    EXPECT_EQ(at(-1, 5), 93);
    EXPECT_EQ(at(-3, 4), 93);
    EXPECT_EQ(at(-3, 5), 88);
    EXPECT_EQ(at(-3, 6), 83);
    // The bottom: column 0 stops two rows above the item's bottom, column 3 four.
    EXPECT_EQ(at(0, 4 + 17), 93);
    EXPECT_EQ(at(0, 4 + 18), 100);
    EXPECT_EQ(at(-3, 4 + 15), 78);
    EXPECT_EQ(at(-3, 4 + 16), 100);
    EXPECT_EQ(Darken(0xC0C0C0, 93), MakeRgb(178, 178, 178));
}

// The shadow of a 100 x 60 pull-down: 4 pixels on the right and the bottom, fading outward, with
// rounded ends.
TEST(MenuLook, PullDownShadowFadesOutwardWithRoundedEnds) {
    const std::vector<ShadowPixel> pixels = PullDownShadow(100, 60);
    const auto at = [&](int x, int y) {
        int found = 100, times = 0;
        for (const ShadowPixel& p : pixels)
            if (p.dx == x && p.dy == y) found = p.percent, ++times;
        EXPECT_LE(times, 1) << x << "," << y << " darkened twice";
        return found;
    };
    struct Row {
        int x, y, percent;
    };
    const Row rows[] = {
        // The right band, from its outer column in, and its rounded top.
        {99, 30, 93},
        {98, 30, 88},
        {97, 30, 83},
        {96, 30, 78},
        {99, 5, 100},
        {99, 6, 93},
        {98, 5, 93},
        {96, 4, 93},
        {96, 5, 88},
        {96, 6, 83},
        {99, 3, 100},
        {95, 30, 100},
        // The bottom band, from its outer row in, and its rounded left end.
        {50, 59, 93},
        {50, 58, 88},
        {50, 57, 83},
        {50, 56, 78},
        {50, 55, 100},
        {4, 59, 100},
        {4, 57, 93},
        {5, 58, 93},
        {7, 59, 93},
        {7, 56, 78},
        {3, 59, 100},
        // Where the bands meet, the corner is rounded too.
        {98, 58, 88},
        {99, 59, 100},
        {99, 58, 100},
        {99, 57, 93},
    };
    for (const Row& r : rows) EXPECT_EQ(at(r.x, r.y), r.percent) << r.x << "," << r.y;
}

TEST(MenuLook, TheProgramsOwnBarsLendNoIcons) {
    for (const char* bar :
         {"CListsBarW", "CListsBarA", "CListsBar", "CSpriteBar", "CSingleStepBar", "CSymbolBar", "CBonesBar"})
        EXPECT_FALSE(LendsMenuIcons(bar)) << bar;
    for (const char* bar : {"CModeBar", "CNavBar", "QToolBar"}) EXPECT_TRUE(LendsMenuIcons(bar)) << bar;
}

TEST(MenuLook, PaletteTints) {
    const ColorRef face = MakeRgb(212, 208, 200);
    const MenuPalette p = MakeMenuPalette(face, 0x404040, 0, 0x808080);
    EXPECT_EQ(p.highlightFrame, ColorRef{0x800000});
    EXPECT_EQ(p.face, face);
    // The column is lighter than the face, the pull-down lighter still; the separator darker.
    const auto lum = [](ColorRef c) { return LuminanceOf(RgbToHls(c)); };
    EXPECT_GT(lum(p.iconColumn), lum(face));
    EXPECT_GT(lum(p.background), lum(p.iconColumn));
    EXPECT_LT(lum(p.separator), lum(face));
    EXPECT_LT(lum(p.disabledIcon), lum(p.separator));
}

TEST(FlatButtonGlyphs, ArrowsWidenAwayFromTheirApex) {
    const std::vector<GlyphLine> up = ArrowGlyph(10, 5, 4, true);
    ASSERT_EQ(up.size(), 4u);
    EXPECT_EQ(up[0].y, 5);
    EXPECT_EQ(up[0].left, 10);
    EXPECT_EQ(up[0].right, 11);
    EXPECT_EQ(up[3].y, 8);
    EXPECT_EQ(up[3].left, 7);
    EXPECT_EQ(up[3].right, 14);
    const std::vector<GlyphLine> down = ArrowGlyph(10, 5, 3, false);
    EXPECT_EQ(down[2].y, 3);
    EXPECT_EQ(down[2].right - down[2].left, 5);
    // The apex: the middle, lower in the flat look, and one right when pressed in the classic one.
    struct Row {
        unsigned style;
        bool up;
        int x, y;
    };
    const Row rows[] = {
        {flat_button::kDownArrow, false, 10, 11},
        {flat_button::kDownArrow | flat_button::kFlat, false, 10, 12},
        {flat_button::kDownArrow | flat_button::kPressed, false, 11, 12},
        {flat_button::kDownArrow | flat_button::kPressed | flat_button::kFlat, false, 10, 12},
        {flat_button::kUpArrow | flat_button::kFlat, true, 10, 9},
    };
    for (const Row& r : rows) {
        const PointI apex = ArrowApex({0, 0, 20, 20}, r.style, r.up);
        EXPECT_EQ(apex.x, r.x) << std::hex << r.style;
        EXPECT_EQ(apex.y, r.y) << std::hex << r.style;
    }
}

TEST(FlatDropCombo, DropButtonStyleAndFrameColoursFollowTheState) {
    using namespace flat_combo;
    namespace fb = flat_button;
    constexpr unsigned kBase = fb::kDownArrow | fb::kFlat;
    const struct {
        const char* what;
        ComboState state;
        unsigned style;
        FrameColour outer, inner;
    } rows[] = {
        {"idle in a dialog", {}, kBase | fb::kNotOnToolBar, FrameColour::ButtonShadow, FrameColour::Window},
        {"idle on a tool bar", {.onToolBar = true}, kBase, FrameColour::Window, FrameColour::Window},
        {"disabled",
         {.enabled = false},
         kBase | fb::kNotOnToolBar | fb::kDisabled,
         FrameColour::ButtonShadow,
         FrameColour::ButtonFace},
        // Focus lights the button only on a tool bar; the frame lights anywhere.
        {"focused in a dialog",
         {.focused = true},
         kBase | fb::kNotOnToolBar,
         FrameColour::Highlight,
         FrameColour::Window},
        {"focused on a tool bar",
         {.onToolBar = true, .focused = true},
         kBase | fb::kHot,
         FrameColour::Highlight,
         FrameColour::Window},
        {"hot", {.hot = true}, kBase | fb::kNotOnToolBar | fb::kHot, FrameColour::Highlight, FrameColour::Window},
        {"open",
         {.onToolBar = true, .open = true},
         kBase | fb::kHot | fb::kPressed,
         FrameColour::Highlight,
         FrameColour::Window},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(DropButtonStyle(row.state), row.style);
        EXPECT_EQ(OuterFrame(row.state), row.outer);
        EXPECT_EQ(InnerFrame(row.state), row.inner);
    }
    // Seven items, the field and seven borders; the field is 6 less than the height asked for.
    EXPECT_EQ(DroppedHeight(16, 20, 2), 7 * 16 + 20 + 7 * 2);
    EXPECT_EQ(FieldHeight(100), 94);
}

}  // namespace
