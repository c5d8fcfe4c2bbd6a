// Fill, border, shadow and colour changes of a shape in one key frame.

#include <gtest/gtest.h>

#include <optional>

#include "kinds/nsided/nsided.h"
#include "model/movie/movie_objects.h"
#include "model/shape/gradient.h"
#include "model/shape/paint_ops.h"

namespace glim::test {
namespace {

using namespace glim::paint;

// Records what the paint calls ask of their surroundings: messages are collected, update requests
// counted. One picture can be found, and the window's pixels have a single colour.
struct Context : PaintContext {
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void UpdateShapeInAllFrames(CShapeParent*) override { ++updates; }
    CShapeBitmap* FindOrImportBitmap(const std::string& path) override {
        return path == "photo.png" ? &photo : nullptr;
    }
    // The window is 100 pixels wide with x from 0 to 99, and y is not looked at. On failure the
    // colour argument is left untouched, so callers must go by the return value.
    bool ReadPixel(PointI p, ColorRef& c) override {
        if (p.x < 0 || p.x >= 100) return false;
        c = 0x123456;
        return true;
    }
    std::vector<std::string> messages;
    int updates = 0;
    // Shapes are handed its address, so the context has to outlive them; the tests therefore
    // declare it before the rectangle.
    CShapeBitmap photo{"photo.png"};
};

// A selected 10 x 20 rectangle at (30, 40).
struct Rect {
    Rect() {
        for (PointF q : {PointF{30, 40}, PointF{40, 40}, PointF{40, 60}, PointF{30, 60}})
            state.AddLineVertexAt(q.x, q.y, 0);
        state.Select();
        state.SetBodyColor(0x0000FF);
    }
    // Declared before the state, which takes its address: the parent is built first and destroyed
    // last.
    NSidedShape parent{"r", 1};
    NSidedByFrame state{&parent, 0x0000FF, 1, 0, 1};
};

// The percentage is scaled to 0..255 and rounded to the nearest whole number: 50 gives 127.5 and
// becomes 128, 1 gives 2.55 and becomes 3.
TEST(PaintOps, PercentagesBecomeTransparencies) {
    struct {
        int percent;
        std::uint32_t trans;
    } cases[] = {{0, 0}, {50, 128}, {100, 255}, {1, 3}};
    for (auto c : cases) EXPECT_EQ(PercentToTransparency(c.percent), c.trans) << c.percent;
}

// The colour table's operations serve the insert dialogs over frames nobody selected: a state
// that is neither selected nor editable takes part.
TEST(PaintOps, ColourTableRegistersEachColourOnceAndHoldsTwelve) {
    ColourTable table;
    Rect r;
    r.state.Deselect();
    r.parent.m_bLocked = 1;
    RegisterBodyColor(r.state, table);
    // The second call finds the same colour and transparency already in entry 0, so entry 1 stays
    // free.
    RegisterBodyColor(r.state, table);
    EXPECT_TRUE(table.entries[0].inUse);
    EXPECT_EQ(table.entries[0].currentColour, 0x0000FFu);
    EXPECT_FALSE(table.entries[1].inUse);
    // Entry 0 holds the first colour, so colours 1 to 11 fill entries 1 to 11, and 12 is the one
    // left over. It is dropped without an error.
    for (ColorRef c = 1; c <= 12; ++c) {
        r.state.SetBodyColor(c);
        RegisterBodyColor(r.state, table);
    }
    // Twelve entries: the thirteenth distinct colour finds no room.
    EXPECT_EQ(table.entries[11].currentColour, 11u);
    for (const auto& e : table.entries) EXPECT_NE(e.currentColour, 12u);
    // The same colour with another transparency is another pair.
    r.state.SetBodyColor(0x0000FF);
    r.state.SetBodyTransparency(9);
    // A new table is used because the first one is full and could not show whether a second pair
    // gets its own entry.
    ColourTable two;
    RegisterBodyColor(r.state, two);
    r.state.SetBodyTransparency(0);
    RegisterBodyColor(r.state, two);
    EXPECT_TRUE(two.entries[1].inUse);

    // Replacing from the current pair, then from the pair the entry was found as.
    table.entries[0].currentColour = 0x00FF00;
    // ReplaceColorFromOld matches the state against the entry's current pair, ReplaceColorFromNew
    // against the pair the entry was registered with. The state is still blue while the current
    // colour is green, so only the second call changes it.
    ReplaceColorFromOld(r.state, table, 0, 0x00FF00, 7);
    EXPECT_EQ(r.state.GetBodyColor(), 0x0000FFu) << "blue is not the entry's current pair";
    ReplaceColorFromNew(r.state, table, 0, 0x00FF00, 7);
    EXPECT_EQ(r.state.GetBodyColor(), 0x00FF00u);
    EXPECT_EQ(r.state.GetBodyTrans(), 7u);
    ReplaceColorFromOld(r.state, table, 0, 0xFFFFFF, 0);  // the current pair's transparency is 0, not 7
    EXPECT_EQ(r.state.GetBodyColor(), 0x00FF00u);
    r.state.SetBodyTransparency(0);
    // Colour and transparency must both match: green with transparency 7 was passed over above,
    // and green with 0 is replaced now.
    ReplaceColorFromOld(r.state, table, 0, 0xFFFFFF, 0);
    EXPECT_EQ(r.state.GetBodyColor(), 0xFFFFFFu);
    ReplaceColorFromOld(r.state, table, 99, 0, 0);  // an entry outside the table changes nothing
    ReplaceColorFromNew(r.state, table, -1, 0, 0);
    EXPECT_EQ(r.state.GetBodyColor(), 0xFFFFFFu);
    r.state.SetBodyColor(0x00FF00);
    EXPECT_EQ(InvertBodyColor(r.state), 1);
    // Each channel is taken from 255, so 0x00FF00 turns into 0xFF00FF.
    EXPECT_EQ(r.state.GetBodyColor(), 0xFF00FFu);
}

TEST(PaintOps, NoFillWithNoBorderIsRefused) {
    Context ctx;
    Rect r;
    PaintSettings paint;
    paint.borderWidth = 0;
    EXPECT_EQ(ApplyCurrentBorderWidth(r.state, paint, ctx), 1);  // filled: the border may go
    EXPECT_EQ(r.state.GetBorderThickness(), 0u);
    // With the border gone, dropping the fill would leave nothing to see, so the call returns 0,
    // keeps the fill and shows the message.
    EXPECT_EQ(SetFilledOff(r.state, ctx), 0);
    EXPECT_TRUE(r.state.IsFilled());
    ASSERT_EQ(ctx.messages.size(), 1u);
    EXPECT_EQ(ctx.messages[0], kNoFillNoBorderMessage);

    paint.borderWidth = 3;
    paint.borderWidthScale = 0.5f;
    paint.lineStyle = 2;
    paint.widestLineWidth = 5;
    EXPECT_EQ(ApplyCurrentBorderWidth(r.state, paint, ctx), 1);
    EXPECT_EQ(ApplyCurrentBorderStyle(r.state, paint, ctx), 1);
    EXPECT_EQ(SetFilledOff(r.state, ctx), 1);
    EXPECT_FALSE(r.state.IsFilled());
    EXPECT_EQ(r.state.GetBorderThickness(), 3u);
    EXPECT_FLOAT_EQ(r.state.GetBorderWidthScaleValue(), 0.5f);
    EXPECT_EQ(r.state.GetLineStyleValue(), 2);
    EXPECT_EQ(r.state.GetWidestLineWidthValue(), 5);
    paint.borderWidth = 0;
    // The same rule from the other side: the shape has no fill by now, so a border width of 0 is
    // refused and adds the second message.
    EXPECT_EQ(ApplyCurrentBorderStyle(r.state, paint, ctx), 0);
    EXPECT_EQ(ctx.messages.size(), 2u);
    // An unselected shape is left alone, without a message.
    r.state.Deselect();
    EXPECT_EQ(SetFilledOn(r.state), 0);
    EXPECT_EQ(ctx.messages.size(), 2u);
}

TEST(PaintOps, FillsReplaceEachOther) {
    Context ctx;
    Rect r;
    PaintSettings paint;
    paint.fillColour = 0x00FF00;
    paint.fillTrans = 64;
    // The matrix supplies the scale, and the offset is counted from the top left corner of the
    // shape's bounds, which gives 30 + 5 and 40 + 6.
    ApplyBitmapFill(r.state, &ctx.photo, {2, 0, 0, 3, 0, 0}, {5, 6}, paint, ctx);
    EXPECT_EQ(r.parent.GetShapeBitmap(), &ctx.photo);
    const AffineF fill = r.state.FillTransform();
    EXPECT_FLOAT_EQ(fill.a, 2.0f);
    EXPECT_FLOAT_EQ(fill.d, 3.0f);
    EXPECT_FLOAT_EQ(fill.tx, 35.0f);  // bounds' left 30 + 5
    EXPECT_FLOAT_EQ(fill.ty, 46.0f);
    EXPECT_EQ(r.state.GetBodyTrans(), 64u);

    CGradient g;
    g.AddBand(std::make_unique<CGradientBand>(0xFF, 0.0f, 0));
    ApplyGradientFill(r.state, g, ctx);
    EXPECT_EQ(r.parent.GetShapeBitmap(), nullptr);
    ASSERT_NE(r.state.GetGradient(), nullptr);
    // The state keeps a copy of its own, so the caller's gradient may change or go away
    // afterwards.
    EXPECT_NE(r.state.GetGradient(), &g);
    // The 64 left by the bitmap fill must not carry over: a gradient brings a transparency with
    // each band.
    EXPECT_EQ(r.state.GetBodyTrans(), 0u);

    PaintCurrentFill(r.state, paint, ctx);
    EXPECT_EQ(r.state.GetGradient(), nullptr);
    EXPECT_EQ(r.state.GetBodyColor(), 0x00FF00u);
    // One update for each of the bitmap, gradient and plain fills.
    EXPECT_EQ(ctx.updates, 3);

    PaintCurrentBorder(r.state, {.borderColour = 0xABCDEF, .borderTrans = 9});
    EXPECT_EQ(r.state.GetBorderColor(), 0xABCDEFu);
    EXPECT_EQ(r.state.GetBorderTrans(), 9u);
}

TEST(PaintOps, CancelGivesBackWhatTheShapeHadBeforeThePreviews) {
    Context ctx;
    Rect r;
    CShapeBitmap before("before.png");
    r.parent.SetShapeBitmap(&before);
    r.state.SetFillTransform({1, 0, 0, 1, 7, 8});
    r.state.SetBodyTransparency(20);

    // Remembers the fill as it was before the first preview. Later previews must not overwrite
    // that memory, or cancelling would bring back an earlier preview.
    PaintPreview preview;
    FillDialogValues d;
    // The mode picks the fill: 0 is a plain colour with a percentage, 1 a gradient, 2 a picture
    // looked up by its path.
    d.mode = 0;
    d.colour = 0x00FF00;
    d.percent = 50;
    bool text = false;
    EXPECT_EQ(preview.ApplyFill(r.state, d, &text, ctx), 1);
    EXPECT_EQ(r.state.GetBodyTrans(), 128u);
    EXPECT_EQ(r.parent.GetShapeBitmap(), nullptr);
    d.mode = 1;
    d.gradient.linear = false;
    d.gradient.bands = {{0xFF, 0.0f, 0}, {0xFF00, 1.0f, 255}};
    EXPECT_EQ(preview.ApplyFill(r.state, d, &text, ctx), 1);
    ASSERT_NE(r.state.GetGradient(), nullptr);
    EXPECT_EQ(r.state.GetGradient()->GetBandCount(), 2);
    EXPECT_FALSE(r.state.GetGradient()->IsLinear());
    d.mode = 2;
    d.imagePath = "missing.png";  // a picture that cannot be had leaves the fill
    EXPECT_EQ(preview.ApplyFill(r.state, d, &text, ctx), 0);
    EXPECT_NE(r.state.GetGradient(), nullptr);
    d.imagePath = "photo.png";
    d.bitmapMatrix = {2, 0, 0, 2, 0, 0};
    EXPECT_EQ(preview.ApplyFill(r.state, d, &text, ctx), 1);
    EXPECT_EQ(r.parent.GetShapeBitmap(), &ctx.photo);
    EXPECT_EQ(r.state.GetGradient(), nullptr);
    EXPECT_FALSE(text);

    // Colour, transparency, bitmap and fill transform return together, three successful previews
    // and a failed one later.
    EXPECT_EQ(preview.RestoreFill(r.state), 1);
    EXPECT_EQ(r.state.GetBodyColor(), 0x0000FFu);
    EXPECT_EQ(r.state.GetBodyTrans(), 20u);
    EXPECT_EQ(r.parent.GetShapeBitmap(), &before);
    EXPECT_EQ(r.state.GetGradient(), nullptr);
    EXPECT_FLOAT_EQ(r.state.FillTransform().a, 1.0f);
    EXPECT_FLOAT_EQ(r.state.FillTransform().tx, 7.0f);
    // The first restore used up what was remembered, so a second one has nothing to give back and
    // returns 0.
    EXPECT_EQ(preview.RestoreFill(r.state), 0);

    // A border preview comes back the same way.
    r.state.SetBorderColor(0x111111);
    preview.ApplyBorder(r.state, 0x222222, 100);
    // The second preview must not replace the remembered colour: restoring gives 0x111111, not
    // 0x222222.
    preview.ApplyBorder(r.state, 0x333333, 0);
    EXPECT_EQ(r.state.GetBorderColor(), 0x333333u);
    preview.RestoreBorder(r.state);
    EXPECT_EQ(r.state.GetBorderColor(), 0x111111u);

    // The picture was declared after the rectangle and is destroyed before it, so the parent has
    // to let go of the pointer first.
    r.parent.SetShapeBitmap(nullptr);
}

TEST(PaintOps, EyedropperAndGradientEditor) {
    Context ctx;
    Rect r;
    r.state.SetBodyTransparency(30);
    std::optional<PickedColour> picked;
    EXPECT_EQ(PickColorAt(r.state, {200, 200}, {0, 0}, picked, ctx), 0);
    // The first point is tested against the shape, the second is the place in the window. A plain
    // fill answers from the state's own colour and transparency and does not need the window.
    EXPECT_EQ(PickColorAt(r.state, {35, 50}, {0, 0}, picked, ctx), 1);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->colour, 0x0000FFu);
    EXPECT_EQ(picked->trans, 30u);
    // A bitmap fill gives the window's pixel under the mouse; outside the window nothing is taken,
    // and still the state answered.
    r.parent.SetShapeBitmap(&ctx.photo);
    picked.reset();
    EXPECT_EQ(PickColorAt(r.state, {35, 50}, {50, 50}, picked, ctx), 1);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->colour, 0x123456u);
    // A colour read from the window counts as opaque; the state's transparency of 30 is not passed
    // on.
    EXPECT_EQ(picked->trans, 0u);
    // Emptied so that the colour picked before cannot be mistaken for a result of the next call.
    picked.reset();
    EXPECT_EQ(PickColorAt(r.state, {35, 50}, {135, 50}, picked, ctx), 1);
    EXPECT_FALSE(picked);
    r.parent.SetShapeBitmap(nullptr);

    std::optional<GradientValues> values;
    // The return value says that the point hit the shape, not that there is something to edit;
    // callers have to look at the optional as well.
    EXPECT_EQ(EditGradientAt(r.state, {35, 50}, values), 1);  // no gradient: nothing loaded
    EXPECT_FALSE(values);
    auto g = std::make_unique<CGradient>();
    g->m_bLinear = 0;
    g->m_fSkewB = 0.25f;
    g->AddBand(std::make_unique<CGradientBand>(0xFF, 0.0f, 10));
    g->AddBand(std::make_unique<CGradientBand>(0xFF00, 1.0f, 200));
    r.state.SetGradient(std::move(g));
    EXPECT_EQ(EditGradientAt(r.state, {35, 50}, values), 1);
    ASSERT_TRUE(values);
    EXPECT_FALSE(values->linear);
    // The third element of the transform carries m_fSkewB, so the order of the elements matters to
    // whoever reads the values.
    EXPECT_FLOAT_EQ(values->transform[2], 0.25f);
    ASSERT_EQ(values->bands.size(), 2u);
    // Bands come out in the order they were added, each with its own transparency.
    EXPECT_EQ(values->bands[1].transparency, 200);
}

}  // namespace
}  // namespace glim::test
