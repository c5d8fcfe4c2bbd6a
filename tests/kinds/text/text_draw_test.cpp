// Drawing texts on the canvas: letters placed by the layout and the
// alignment, the drop shadow, the state's transform and its key frame's
// effects, and text fields as crossed boxes with their scroll bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "base/memory/byte_buffer.h"
#include "box_font.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/char_glyph.h"
#include "kinds/text/name_label.h"
#include "kinds/text/text_draw.h"
#include "kinds/text/text_field.h"
#include "kinds/text/text_kind.h"
#include "kinds/vertex/vertex_draw.h"
#include "kinds/vertex/vertex_shape.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "stub_effects.h"
#include "support/kind_registries.h"

using namespace glim;
using namespace glim::test;

namespace {

constexpr ColorRef kWhite = MakeRgb(255, 255, 255);
constexpr ColorRef kRed = MakeRgb(255, 0, 0);

struct TextCanvas {
    KindRegistry kinds;
    RasterCanvas canvas;
    TextCanvas() {
        RegisterText(kinds);
        canvas.Create(240, 200);
        canvas.Fill(kWhite);
    }
    void Draw(ShapeByFrame& state, draw::StateDrawArgs args = {}) {
        args.canvas = &canvas;
        draw::DrawState(kinds, state, args);
    }
    ColorRef At(int x, int y) const { return canvas.GetPixel(x, y); }
};

// A state of the text at (10, 50) in red.
std::unique_ptr<CTextByFrame> StateOf(CShapeText& t) {
    auto s = std::make_unique<CTextByFrame>(&t, kRed, 0, 1);
    s->m_Position = {10, 50};
    return s;
}

}  // namespace

TEST(TextDraw, LettersFollowTheLayoutAndTheAlignment) {
    // Line 1 "AB": A at 0..30, B at 35..55, so the box is 55 wide; line 2 "A"
    // is 30 wide and starts at 0, 25 or 12.5 by the alignment, sixty lower.
    struct Case {
        int alignment;
        int inside, outside;  // x (after the position 10) of a pixel in and out of line 2's A
    } cases[] = {{kAlignLeft, 5, 35}, {kAlignRight, 50, 20}, {kAlignCentre, 25, 8}};
    for (const Case& c : cases) {
        BoxFont f;
        auto t = f.Text("AB\r\nA");
        t->SetAlignment(c.alignment);
        auto s = StateOf(*t);
        TextCanvas tc;
        tc.Draw(*s);
        EXPECT_EQ(tc.At(15, 30), kRed) << "line 1's A";
        EXPECT_EQ(tc.At(42, 30), kWhite) << "between A and B";
        EXPECT_EQ(tc.At(50, 30), kRed) << "line 1's B";
        EXPECT_EQ(tc.At(10 + c.inside, 90), kRed) << c.alignment;
        EXPECT_EQ(tc.At(10 + c.outside, 90), kWhite) << c.alignment;
    }
}

TEST(TextDraw, JustifiedLinesSpreadTheirSpacesButNotTheLastLine) {
    // "A A" is 75 wide, "AAAA" 135: line 1's one space gets 60 more, so its
    // second A moves from 45..75 to 105..135; the last line stays left.
    BoxFont f;
    auto t = f.Text("A A\nAAAA\nA A");
    t->SetAlignment(kAlignJustify);
    auto s = StateOf(*t);
    TextCanvas tc;
    tc.Draw(*s);
    EXPECT_EQ(tc.At(10 + 60, 30), kWhite);
    EXPECT_EQ(tc.At(10 + 120, 30), kRed);
    EXPECT_EQ(tc.At(10 + 60, 150), kRed) << "the last line is not justified";
    EXPECT_EQ(tc.At(10 + 120, 150), kWhite);
}

TEST(TextDraw, ShadowScaleAndTransformOfTheState) {
    BoxFont f;
    auto t = f.Text("A", 102);  // twice the reference height: A is 60 × 80
    t->SetShadow(true);
    t->SetShadowOffset({8, 6});
    t->SetShadowColor(MakeRgb(0, 0, 255));
    t->SetShadowTrans(0);
    auto s = StateOf(*t);
    s->m_Position = {10, 100};
    TextCanvas tc;
    tc.Draw(*s);
    EXPECT_EQ(tc.At(40, 60), kRed);
    EXPECT_EQ(tc.At(65, 60), kRed) << "the letter is 10..70 × 20..100";
    EXPECT_EQ(tc.At(75, 60), MakeRgb(0, 0, 255)) << "the shadow shows right of the letter";
    EXPECT_EQ(tc.At(40, 103), MakeRgb(0, 0, 255)) << "and below it";
    EXPECT_EQ(tc.At(85, 60), kWhite);

    // The font's glyph is the same after the drawing.
    const CCharGlyph* g = FindCharGlyph(*f.font, 'A');
    EXPECT_EQ(g->GetBodyColor(), 0u);
    EXPECT_EQ(g->GetBorderWidth(), 1u);
    EXPECT_EQ(g->Position(), (PointF{0, 0}));
    EXPECT_EQ(g->MaskPartner(), nullptr);

    // The state's own scale x of 2 doubles the letter's width.
    t->SetShadow(false);
    s->SetScaleX(2);
    TextCanvas wide;
    wide.Draw(*s);
    EXPECT_EQ(wide.At(10 + 110, 60), kRed);
    EXPECT_EQ(wide.At(10 + 125, 60), kWhite);
    // The box the state reports covers what was drawn.
    const RectI box = s->Bounds();
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.right, 130);
}

TEST(TextDraw, AKeyFramesOwnEffectsScaleTurnAndFadeTheText) {
    // "A" at (50, 100): 50..80 × 60..100, its middle (65, 80).
    struct Case {
        const char* what;
        std::unique_ptr<CEffect> (*make)();
        EffectList list;
        PointI ink, paper;
    } cases[] = {
        {"doubled about the middle",
         [] { return std::unique_ptr<CEffect>(std::make_unique<Doubling>()); },
         EffectList::Transitions,
         {37, 42},
         {33, 38}},
        // Turned a quarter about the middle: 45..85 × 65..95.
        {"turned a quarter",
         [] { return std::unique_ptr<CEffect>(std::make_unique<QuarterTurn>()); },
         EffectList::SpinRotate,
         {47, 90},
         {65, 62}},
        {"faded out",
         [] { return std::unique_ptr<CEffect>(std::make_unique<Hiding>()); },
         EffectList::Transitions,
         {-1, -1},
         {65, 80}},
    };
    for (const Case& c : cases) {
        BoxFont f;
        auto t = f.Text("A");
        t->AddEffect(c.list, c.make());
        auto s = StateOf(*t);
        s->m_Position = {50, 100};
        TextCanvas tc;
        draw::StateDrawArgs args;
        args.noMarks = true;
        tc.Draw(*s, args);
        if (c.ink.x >= 0) {
            EXPECT_EQ(tc.At(c.ink.x, c.ink.y), kRed) << c.what;
        }
        EXPECT_EQ(tc.At(c.paper.x, c.paper.y), kWhite) << c.what;

        // Values the caller gives (a tween's step) stand instead of the shape's own.
        TextCanvas given;
        args.fillTransOverride = 0;
        const float plain[5] = {1.0f, 1.0f, 1.0f, 0.0f, 0.0f};
        std::copy(std::begin(plain), std::end(plain), std::begin(args.effects));
        given.Draw(*s, args);
        EXPECT_EQ(given.At(75, 95), kRed) << c.what;
        EXPECT_EQ(given.At(85, 95), kWhite) << c.what;
    }
}

TEST(TextDraw, EffectMarkAroundATextThatCarriesAFilter) {
    BoxFont f;
    auto t = f.Text("A");
    t->SetBlendMode(2);
    auto s = StateOf(*t);
    TextCanvas tc;
    tc.Draw(*s);
    // The box is 10..40 × 10..50, its mark 4 pixels out; none without marks.
    bool marked = false;
    for (int x = 6; x <= 44; ++x) marked = marked || tc.At(x, 6) == MakeRgb(150, 130, 255);
    EXPECT_TRUE(marked);
    TextCanvas plain;
    draw::StateDrawArgs noMarks;
    noMarks.noMarks = true;
    plain.Draw(*s, noMarks);
    for (int x = 6; x <= 44; ++x) EXPECT_EQ(plain.At(x, 6), kWhite);
}

TEST(TextDraw, TextsMaskAndAreMasked) {
    // The letter A covers 10..40 × 10..50; the square 20..60 × 20..30.
    BoxFont f;
    auto t = f.Text("A");
    auto text = StateOf(*t);
    NSidedShape squareParent{"s", 1};
    NSidedByFrame square{&squareParent, MakeRgb(0, 0, 200), 1, 0, 1};
    square.SetBorderWidth(0);
    for (PointF p : {PointF{20, 20}, PointF{60, 20}, PointF{60, 30}, PointF{20, 30}})
        square.AddLineVertexAt(p.x, p.y, 0);

    struct Case {
        bool textMasks;
        ColorRef inBoth, inMaskedOnly;
    } cases[] = {{true, MakeRgb(0, 0, 200), kWhite}, {false, kRed, kWhite}};
    for (const Case& c : cases) {
        ShapeByFrame& mask = c.textMasks ? static_cast<ShapeByFrame&>(*text) : square;
        ShapeByFrame& masked = c.textMasks ? static_cast<ShapeByFrame&>(square) : *text;
        mask.GetShapeParent()->SetMask(1);
        mask.GetShapeParent()->SetShowMask(1);
        masked.GetShapeParent()->SetMask(0);
        masked.SetMaskPartner(&mask);
        mask.SetMaskPartner(nullptr);

        TextCanvas tc;
        AddVertexKinds(tc.kinds);
        app::ByteGrid grid;
        grid.Allocate(240, 200);
        draw::StateDrawArgs a;
        a.canvas = &tc.canvas;
        a.grid = &grid;
        draw::FrameDrawer drawer(tc.kinds);
        drawer.BeginFrame();
        drawer.DrawWithMask(mask, a);
        EXPECT_EQ(tc.At(25, 25), kWhite) << "a shown mask draws nothing by itself";
        drawer.DrawWithMask(masked, a);
        EXPECT_EQ(tc.At(25, 25), c.inBoth) << c.textMasks;
        EXPECT_EQ(tc.At(c.textMasks ? 50 : 15, c.textMasks ? 25 : 40), c.inMaskedOnly) << c.textMasks;
    }
}

namespace {

struct FieldCase {
    CTextField field;
    std::unique_ptr<CTextFieldByFrame> state;
    explicit FieldCase(float height) {
        state = std::make_unique<CTextFieldByFrame>(&field, 0, 0, 1);
        state->m_Position = {10, 10};
        state->m_fBoxWidth = 40;
        state->m_fBoxHeight = height;
    }
};

}  // namespace

TEST(TextFieldDraw, CrossedBoxInTheBorderColour) {
    for (int border : {1, 0}) {
        FieldCase fc(40);
        fc.field.m_bBorder = border;
        TextCanvas tc;
        tc.Draw(*fc.state);
        const ColorRef edge = border ? MakeRgb(0, 0, 0) : MakeRgb(0x99, 0x99, 0x99);
        EXPECT_EQ(tc.At(10, 30), edge) << border;
        EXPECT_EQ(tc.At(49, 30), edge) << border;
        EXPECT_EQ(tc.At(30, 49), edge) << border;
        EXPECT_EQ(tc.At(51, 30), kWhite);
        // Both diagonals of the area (10..49 each way) cross its middle.
        EXPECT_NE(tc.At(20, 20), kWhite);
        EXPECT_NE(tc.At(39, 20), kWhite);
        EXPECT_EQ(tc.At(30, 15), kWhite);
    }
}

TEST(TextFieldDraw, ScrollBarInsideTheRightEdgeWhenTallEnough) {
    // A 40 × 60 box at (10, 10): the 12-wide track ends a pixel left of the
    // right edge (37..48), from y 11 to 68; the slider sits at its top.
    FieldCase fc(60);
    fc.field.m_bScrollBar = 1;
    TextCanvas tc;
    tc.Draw(*fc.state);
    EXPECT_EQ(tc.At(43, 50), MakeRgb(0xED, 0xE6, 0xED)) << "track";
    EXPECT_EQ(tc.At(43, 17), MakeRgb(0xCF, 0xC8, 0xCF)) << "slider";
    EXPECT_EQ(tc.At(37, 11), MakeRgb(0xBB, 0xB4, 0xBB)) << "slider border";
    EXPECT_EQ(tc.At(48, 22), MakeRgb(0xBB, 0xB4, 0xBB)) << "slider border";
    // The diagonals end left of the track.
    EXPECT_NE(tc.At(35, 67), kWhite);

    // A box no taller than two slider widths shows no scroll bar.
    FieldCase low(24);
    low.field.m_bScrollBar = 1;
    TextCanvas lc;
    lc.Draw(*low.state);
    EXPECT_NE(lc.At(43, 20), MakeRgb(0xED, 0xE6, 0xED));
    EXPECT_NE(lc.At(43, 17), MakeRgb(0xCF, 0xC8, 0xCF));
}

TEST(TextFieldDraw, HandlesOfASelectedField) {
    FieldCase fc(40);
    fc.field.m_bFlagD = 1;
    fc.state->SetSelected(1);
    TextCanvas tc;
    draw::MarkArgs marks;
    marks.canvas = &tc.canvas;
    marks.pointColour = MakeRgb(255, 0, 0);
    draw::DrawMarks(tc.kinds, *fc.state, marks);
    EXPECT_EQ(tc.At(10 - marks.handleSize, 10 - marks.handleSize), kRed);
    EXPECT_EQ(tc.At(50 + marks.handleSize, 50 + marks.handleSize), kRed);
}

namespace {

// Pixels of the label colour in the rows y0..y1 and columns x0..x1, and their mean column.
struct LabelPixels {
    int count = 0;
    double meanX = 0;
};

LabelPixels CountLabelPixels(const RasterCanvas& c, bool white, int x0, int x1, int y0, int y1) {
    LabelPixels out;
    double sumX = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const ColorRef p = c.GetPixel(x, y);
            const int sum = static_cast<int>(RedOf(p) + GreenOf(p) + BlueOf(p));
            if (white ? sum > 600 : sum < 150) {
                ++out.count;
                sumX += x;
            }
        }
    if (out.count) out.meanX = sumX / out.count;
    return out;
}

}  // namespace

// A field's name goes above a box narrower than the label and centred inside the top of a wider
// one, black over a light picture and white over a dark one; without a painter there is none.
TEST(TextFieldDraw, NameLabelAboveANarrowBoxAndInsideAWideOne) {
    struct Case {
        float width;
        bool dark;
        bool above;
    } cases[] = {{20, false, true}, {200, false, false}, {20, true, true}, {200, true, false}};
    NameLabels labels;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << (c.dark ? " dark" : " light"));
        FieldCase fc(40);
        fc.field.SetName("Score");
        fc.field.m_bBorder = 0;  // grey box lines, neither label colour
        fc.state->m_Position = {10, 60};
        fc.state->m_fBoxWidth = c.width;
        TextCanvas tc;
        if (c.dark) tc.canvas.Fill(MakeRgb(0, 0, 0));
        draw::StateDrawArgs args;
        args.nameLabels = &labels;
        tc.Draw(*fc.state, args);
        const LabelPixels above = CountLabelPixels(tc.canvas, c.dark, 0, 239, 44, 58);
        const LabelPixels inside = CountLabelPixels(tc.canvas, c.dark, 11, 208, 61, 71);
        if (c.above) {
            EXPECT_GT(above.count, 20);
            EXPECT_EQ(inside.count, 0);
            EXPECT_GE(above.meanX, 10.0) << "starts at the box's left";
        } else {
            EXPECT_EQ(above.count, 0);
            EXPECT_GT(inside.count, 20);
            EXPECT_NEAR(inside.meanX, 110.0, 4.0) << "centred in the box";
        }
    }
    FieldCase plain(40);
    plain.field.SetName("Score");
    plain.state->m_Position = {10, 60};
    plain.state->m_fBoxWidth = 20;
    TextCanvas tc;
    tc.Draw(*plain.state);
    EXPECT_EQ(CountLabelPixels(tc.canvas, false, 0, 239, 44, 58).count, 0);
}

namespace {

// Letters keep a supersampling of their own: a letter's edge and the same edge of a plain
// vertex shape drawn at zoom 1 cover their edge pixel differently; at zoom 2.5 the plain
// shape's supersampling comes down to the letters' and the two edges agree.
TEST(TextDraw, LettersDrawAtTheirOwnSupersampling) {
    auto edgeOf = [](ShapeWVByFrame& state, float zoom) {
        for (PointF p : {PointF{0, 0}, PointF{20, 0}, PointF{20, 20}, PointF{0, 20}})
            state.AddLineVertexAt(p.x, p.y, 0);
        state.m_Position = {10.625f, 10.0f};
        RasterCanvas c;
        c.Create(80, 80);
        c.Fill(kWhite);
        draw::StateDrawArgs a;
        a.canvas = &c;
        a.zoom = zoom;
        a.noMarks = true;
        draw::DrawVertexShape(state, a);
        return c.GetPixel(static_cast<int>(10.625f * zoom), static_cast<int>(20 * zoom));
    };
    for (float zoom : {1.0f, 2.5f}) {
        CGlyphParent glyphParent("g");
        CCharGlyph letter(&glyphParent, 'A', kRed, 0, 0, 1);
        ShapeWV shapeParent("s", 1);
        ShapeWVByFrame shape;
        shape.SetShapeParent(&shapeParent);
        shape.SetBodyColor(kRed);
        shape.m_bFilled = 1;
        shape.SetBorderWidth(0);
        EXPECT_TRUE(letter.UsesGlyphQuality());
        EXPECT_FALSE(shape.UsesGlyphQuality());
        const ColorRef letterEdge = edgeOf(letter, zoom), shapeEdge = edgeOf(shape, zoom);
        EXPECT_NE(letterEdge, kWhite) << zoom;
        EXPECT_NE(letterEdge, kRed) << zoom;
        EXPECT_EQ(letterEdge == shapeEdge, zoom > 2.0f) << zoom;
    }
}

}  // namespace

namespace {

// A letter's pixels take the average of their sub-pixels: with the letter A at (10.25, 50.5)
// (10.25..40.25 × 10.5..50.5) its top row is half covered and its left column three quarters,
// both mixed with the paper, then faded by the fill transparency; fully faded, the paper is
// left exactly as it was.
TEST(TextDraw, LettersAverageTheirSubPixelsAndFadeToThePaper) {
    struct Pixel {
        int x, y;
    };
    const Pixel inside{20, 30}, topRow{20, 10}, leftColumn{10, 30}, corner{10, 10};
    struct Case {
        int trans;
        ColorRef inside, topRow, leftColumn, corner;
    } cases[] = {
        {0, kRed, MakeRgb(255, 127, 127), MakeRgb(255, 63, 63), MakeRgb(255, 159, 159)},
        {128, MakeRgb(255, 127, 127), MakeRgb(255, 191, 191), MakeRgb(255, 159, 159), MakeRgb(255, 207, 207)},
        {255, kWhite, kWhite, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        BoxFont f;
        auto t = f.Text("A");
        auto s = StateOf(*t);
        s->m_Position = {10.25f, 50.5f};
        TextCanvas tc;
        draw::StateDrawArgs args;
        args.noMarks = true;
        args.fillTransOverride = c.trans;
        tc.Draw(*s, args);
        EXPECT_EQ(tc.At(inside.x, inside.y), c.inside) << c.trans;
        EXPECT_EQ(tc.At(topRow.x, topRow.y), c.topRow) << c.trans;
        EXPECT_EQ(tc.At(leftColumn.x, leftColumn.y), c.leftColumn) << c.trans;
        EXPECT_EQ(tc.At(corner.x, corner.y), c.corner) << c.trans;
        if (c.trans == 255) {
            int changed = 0;
            for (int y = 0; y < tc.canvas.Height(); ++y)
                for (int x = 0; x < tc.canvas.Width(); ++x) changed += tc.At(x, y) != kWhite;
            EXPECT_EQ(changed, 0) << "a fully faded letter leaves the paper as it was";
        }
    }
}

}  // namespace
