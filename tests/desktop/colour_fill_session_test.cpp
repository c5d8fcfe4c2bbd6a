// Fill Selected Shapes on a virtual display, tried as a new user would: a red bar selected, the
// Tools palette's paint bucket opens the fill window, Gradient Color makes it white to black; a
// second time a pointer added in the middle of the gradient bar and given green on the spectrum
// makes three bands. The tool bar's Undo brings back the two bands, its Redo the three. Then the
// palette's effects drop-down opens with a picture beside each of its items.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "kinds/nsided/nsided.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

int R(std::uint32_t c) { return static_cast<int>(c >> 16); }
int G(std::uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
int B(std::uint32_t c) { return static_cast<int>(c & 0xFF); }
bool IsGrey(std::uint32_t c) { return std::max({R(c), G(c), B(c)}) - std::min({R(c), G(c), B(c)}) < 12; }
bool IsGreen(std::uint32_t c) { return G(c) > R(c) + 80 && G(c) > B(c) + 40; }
bool IsColourful(std::uint32_t c) { return std::max({R(c), G(c), B(c)}) - std::min({R(c), G(c), B(c)}) > 80; }
// The Add button's plus.
bool IsPlus(std::uint32_t c) { return c == 0x1E8C2Eu; }
// The spectrum's pure green.
bool IsSpectrumGreen(std::uint32_t c) { return G(c) > 190 && R(c) < 20 && B(c) < 100; }

// FindPixels within a part of the grab only.
PixelBox FindPixelsIn(const Grab& g, const PixelBox& part, bool (*match)(std::uint32_t)) {
    PixelBox box{g.width, g.height, -1, -1};
    for (int y = std::max(part.top, 0); y <= std::min(part.bottom, g.height - 1); ++y)
        for (int x = std::max(part.left, 0); x <= std::min(part.right, g.width - 1); ++x)
            if (match(g.At(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// How the bar is filled, read on its middle row at a tenth, half and nine tenths of its width.
enum class Fill { Other, Solid, TwoBands, ThreeBands };

Fill FillOf(const Grab& g, const PixelBox& bar) {
    const int y = (bar.top + bar.bottom) / 2, w = bar.right - bar.left;
    const std::uint32_t left = g.At(bar.left + w / 10, y), middle = g.At(bar.left + w / 2, y),
                        right = g.At(bar.left + w * 9 / 10, y);
    if (IsRed(left) && IsRed(middle) && IsRed(right)) return Fill::Solid;
    // White to black: light, grey, dark.
    if (IsGrey(left) && IsGrey(middle) && IsGrey(right) && R(left) > R(middle) + 60 && R(middle) > R(right) + 60)
        return Fill::TwoBands;
    // White to green to black: the pale end, the green middle, the dark end.
    if (IsGreen(middle) && G(left) > 200 && R(left) > R(middle) + 60 && G(right) < G(middle) - 80)
        return Fill::ThreeBands;
    return Fill::Other;
}

// The smallest rectangle of the rows above `bottom` where two grabs of a window differ.
PixelBox ChangedAbove(const Grab& a, const Grab& b, int bottom) { return ChangedBox(a, b, 0, 0, a.width, bottom); }

// The row through the middle of the fill window's gradient bar: where a fifth of the way along it
// is a light grey and four fifths a dark one (white to black), or -1.
int GradientBarRow(const Grab& g) {
    int first = -1, last = -1;
    for (int y = 30; y < std::min(g.height, 160); ++y) {
        const std::uint32_t a = g.At(g.width / 5, y), b = g.At(g.width * 4 / 5, y);
        const bool bar = IsGrey(a) && IsGrey(b) && R(a) > R(b) + 100;
        if (bar && first < 0) first = y;
        if (bar) last = y;
        if (!bar && first >= 0) break;
    }
    return first < 0 ? -1 : (first + last) / 2;
}

// The bands of rows that hold a pixel `match` accepts between columns x0 and x1; rows less than
// ten apart belong to one band, so one picture with gaps in it is one band.
int RowBands(const Grab& g, const PixelBox& in, int x0, int x1, bool (*match)(std::uint32_t)) {
    int bands = 0, lastHit = -100;
    for (int y = std::max(in.top, 0); y <= std::min(in.bottom, g.height - 1); ++y) {
        bool hit = false;
        for (int x = std::max(x0, 0); x <= std::min(x1, g.width - 1) && !hit; ++x) hit = match(g.At(x, y));
        if (!hit) continue;
        if (y - lastHit >= 10) ++bands;
        lastHit = y;
    }
    return bands;
}

class ColourFillSessionTest : public DocTest {
protected:
    // A red bar of 240 x 80 px on the stage.
    std::string RedBar() {
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetMainMovie();
        const PointI o = doc->GetStageOffset();
        AddRectangleState(*doc, movie, AddRectangleParent(movie, "bar"), 0, static_cast<float>(o.x + 60),
                          static_cast<float>(o.y + 80), 240, 80, MakeRgb(255, 0, 0), 0, MakeRgb(255, 0, 0));
        const std::string path = Path("bar.fun");
        EXPECT_TRUE(doc->OnSave(path));
        return path;
    }
};

TEST_F(ColourFillSessionTest, AGradientWithAnAddedGreenPointerFillsTheBarAndUndoAndRedoShowIt) {
    const std::string path = RedBar();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    ASSERT_TRUE(session.StartEditor({path}, "bar")) << session.Error();
    ASSERT_TRUE(session.DeclineFirstStartQuestions());

    const Grab first = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
    const PixelBox bar = FindPixels(first, IsRed);
    ASSERT_FALSE(bar.Empty()) << "the bar never showed";
    ASSERT_EQ(FillOf(first, bar), Fill::Solid);
    // The tool bars lie well above the stage, which starts 80 px above the bar.
    const int barsBottom = bar.top - 90;
    const std::string window = session.Window();
    const auto pointAway = [&] { return session.XDo({"mousemove", "--window", window, "600", "600"}); };

    // The Basic palette: one column of nine buttons; the paint bucket is the last, the effects
    // drop-down the seventh.
    const std::string palette = session.FindNarrowWindow(200);
    ASSERT_FALSE(palette.empty()) << "no Tools palette";
    const Grab tools = session.GrabWindow(palette);
    ASSERT_FALSE(tools.Empty());
    const int row = tools.height / 9, column = tools.width / 2;
    const auto openFill = [&] {
        EXPECT_TRUE(session.Click(palette, column, row * 8 + row / 2));
        return session.FindWindow("Shape Fill");
    };
    const auto clickOk = [&](const std::string& dialog, const Grab& shown) {
        return session.Click(dialog, shown.width - 138, shown.height - 23);
    };

    // The bar selected; the tool bar as it shows with nothing to undo.
    ASSERT_TRUE(session.Click((bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2));
    ASSERT_TRUE(pointAway());
    const Grab nothingToUndo = session.Settle();

    // Fill Selected Shapes, Gradient Color: a gradient bar from white to black; OK fills the bar
    // with it.
    std::string fill = openFill();
    ASSERT_FALSE(fill.empty()) << "no Shape Fill window";
    KeepGrab(session.GrabUntil(fill, [](const Grab& g) { return g.height > 200; }), "fill-1-solid-page");
    ASSERT_TRUE(session.Click(fill, 115, 20));
    Grab page = session.GrabUntil(fill, [](const Grab& g) { return GradientBarRow(g) >= 0; });
    KeepGrab(page, "fill-2-gradient-page");
    ASSERT_GE(GradientBarRow(page), 0) << "the Gradient Color page did not show";
    ASSERT_TRUE(clickOk(fill, page));
    ASSERT_TRUE(pointAway());
    const Grab twoBands = session.GrabUntil([&](const Grab& g) { return FillOf(g, bar) == Fill::TwoBands; });
    KeepGrab(twoBands, "fill-3-stage-two-bands");
    ASSERT_EQ(FillOf(twoBands, bar), Fill::TwoBands);
    // The one change to the tool bars: Undo is on.
    const PixelBox undo = ChangedAbove(nothingToUndo, twoBands, barsBottom);
    ASSERT_FALSE(undo.Empty()) << "Undo did not turn on";
    ASSERT_LT(undo.right - undo.left, 40) << "one button changed";
    ASSERT_LT(undo.bottom - undo.top, 40) << "one button changed";

    // Again, on the gradient page it opens with: Add, a click in the middle of the bar puts a
    // pointer there, and a click on the spectrum's green gives it that colour.
    fill = openFill();
    ASSERT_FALSE(fill.empty()) << "no Shape Fill window the second time";
    page = session.GrabUntil(fill, [](const Grab& g) { return GradientBarRow(g) >= 0; });
    const int barRow = GradientBarRow(page);
    ASSERT_GE(barRow, 0) << "the fill window did not open on its gradient";
    // The Add button lies in the left half of the row of buttons below the bar's fields, above
    // the spectrum (the gradient pick button at the right has the same green).
    const PixelBox plus = FindPixelsIn(page, {0, barRow + 60, page.width / 2, barRow + 100}, IsPlus);
    ASSERT_FALSE(plus.Empty()) << "no Add button";
    ASSERT_TRUE(session.Click(fill, (plus.left + plus.right) / 2, (plus.top + plus.bottom) / 2));
    ASSERT_TRUE(session.Click(fill, page.width / 2, barRow));
    const PixelBox green = FindPixelsIn(page, {0, plus.bottom + 10, page.width, page.height}, IsSpectrumGreen);
    ASSERT_FALSE(green.Empty()) << "no green on the spectrum";
    ASSERT_TRUE(session.Click(fill, (green.left + green.right) / 2, (green.top + green.bottom) / 2));
    // The bar now runs through green in its middle.
    page = session.GrabUntil(fill, [&](const Grab& g) { return IsGreen(g.At(g.width / 2, barRow)); });
    KeepGrab(page, "fill-4-three-pointers");
    EXPECT_TRUE(IsGreen(page.At(page.width / 2, barRow))) << "the added pointer did not take the green";
    ASSERT_TRUE(clickOk(fill, page));
    ASSERT_TRUE(pointAway());
    const Grab threeBands = session.GrabUntil([&](const Grab& g) { return FillOf(g, bar) == Fill::ThreeBands; });
    KeepGrab(threeBands, "fill-5-stage-three-bands");
    ASSERT_EQ(FillOf(threeBands, bar), Fill::ThreeBands);

    // The tool bar's Undo: the two bands again, and Redo, right of Undo, turns on.
    ASSERT_TRUE(session.Click((undo.left + undo.right) / 2, (undo.top + undo.bottom) / 2));
    ASSERT_TRUE(pointAway());
    const Grab undone = session.GrabUntil([&](const Grab& g) {
        return FillOf(g, bar) == Fill::TwoBands && !ChangedAbove(twoBands, g, barsBottom).Empty();
    });
    KeepGrab(undone, "fill-6-stage-undone");
    EXPECT_EQ(FillOf(undone, bar), Fill::TwoBands);
    const PixelBox redo = ChangedAbove(twoBands, undone, barsBottom);
    ASSERT_FALSE(redo.Empty()) << "Redo did not turn on";
    EXPECT_GT(redo.left, undo.right);
    ASSERT_LT(redo.right - redo.left, 40) << "one button changed";

    // Redo: the three bands again.
    ASSERT_TRUE(session.Click((redo.left + redo.right) / 2, (redo.top + redo.bottom) / 2));
    ASSERT_TRUE(pointAway());
    const Grab redone = session.GrabUntil([&](const Grab& g) { return FillOf(g, bar) == Fill::ThreeBands; });
    KeepGrab(redone, "fill-7-stage-redone");
    EXPECT_EQ(FillOf(redone, bar), Fill::ThreeBands);

    // The palette's effects drop-down: a picture beside each of its four items, in the column
    // left of their words.
    const Grab closed = session.Settle("root");
    ASSERT_TRUE(session.Click(palette, column, row * 6 + row / 2));
    PixelBox menu;
    const Grab open = session.GrabUntil("root", [&](const Grab& g) {
        menu = ChangedAbove(closed, g, g.height);
        return !menu.Empty() && menu.right - menu.left > 80;
    });
    KeepGrab(open, "fill-8-effects-menu");
    ASSERT_FALSE(menu.Empty()) << "the drop-down did not open";
    // The pull-down starts at the first row that changed across its whole width (the palette's
    // button, lit above it, is narrower).
    PixelBox pullDown = menu;
    for (int y = menu.top; y <= menu.bottom; ++y) {
        int changed = 0;
        for (int x = menu.left; x <= menu.right; ++x) changed += open.At(x, y) != closed.At(x, y);
        if (changed > 80) {
            pullDown.top = y;
            break;
        }
    }
    EXPECT_EQ(RowBands(open, pullDown, pullDown.left, pullDown.left + 24, IsColourful), 4);
    ASSERT_TRUE(session.XDo({"key", "Escape"}));
}

}  // namespace
}  // namespace glim::test
