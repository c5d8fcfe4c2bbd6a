// Tweens of texts and text fields: built by the kind's entry (the mask
// variant for a mask), an in-between frame drawn at the step's place, colour
// and effects, a mask drawn into the mask grid, and a field's box moving.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "box_font.h"
#include "kinds/text/text_field.h"
#include "kinds/text/text_kind.h"
#include "kinds/text/text_tween.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "render/frame/tween_frame_draw.h"
#include "stub_effects.h"

using namespace glim;
using namespace glim::test;

namespace {

constexpr ColorRef kPaper = MakeRgb(255, 255, 255);
constexpr ColorRef kInk = MakeRgb(255, 0, 0);
constexpr ColorRef kBlueInk = MakeRgb(0, 0, 255);

// "Hello" in boxes: every letter 20 wide and 40 high, advance 25, so the
// text is 120 wide (H at 0..20, e at 25..45, ..., o at 100..120).
struct HelloFont : BoxFont {
    HelloFont() {
        for (char c : std::string("Helo")) Add(*font, c, 20, 25);
    }
};

// Two key frames of one shape, a tween of `steps` in-between frames built
// between them by the shape's kind.
struct TweenMovie {
    MovieContext doc;
    CFunMovie movie;
    CKeyFrame first, second;
    RasterCanvas canvas;
    app::ByteGrid grid;
    TweenMovie() {
        RegisterText(doc.Kinds());
        first.CreateInitialState();
        second.CreateInitialState();
        canvas.Create(260, 200);
        canvas.Fill(kPaper);
        grid.Allocate(260, 200);
    }
    template <class State>
    State* Put(CKeyFrame& kf, std::unique_ptr<State> s) {
        State* raw = s.get();
        std::unique_ptr<ShapeByFrame> state(std::move(s));
        return kf.AddShapeNoUndo(state, &doc) ? raw : nullptr;
    }
    // The tweens the kind builds from the first key frame's state, in the
    // movie's order.
    std::vector<CTweenShape*> BuildAll(ShapeByFrame& start, int steps) {
        std::vector<CTweenShape*> made;
        const KindEntry* entry = doc.Kinds().Find(start);
        if (!entry || !entry->buildTweens) return made;
        TweenBuildArgs args;
        args.tweenCount = steps;
        args.next[0] = &second;
        const int before = movie.GetTweenCount();
        const int built = entry->buildTweens(start, args, movie, doc);
        for (int i = before; i < movie.GetTweenCount(); ++i) made.push_back(movie.GetTween(i));
        if (built != static_cast<int>(made.size())) made.clear();
        return made;
    }
    // The one tween of a shape that is no mask; null unless exactly one is built.
    CTweenShape* Build(ShapeByFrame& start, int steps) {
        const std::vector<CTweenShape*> made = BuildAll(start, steps);
        return made.size() == 1 ? made[0] : nullptr;
    }
    void DrawStep(const CTweenShape& t, int step, bool masks = true) {
        draw::StepDrawArgs a;
        a.kinds = &doc.Kinds();
        a.canvas = &canvas;
        a.grid = &grid;
        a.drawMasks = masks;
        draw::DrawShapeStep(t, step, a);
    }
    ColorRef At(int x, int y) const { return canvas.GetPixel(x, y); }
};

std::unique_ptr<CTextByFrame> TextAt(CShapeText& t, PointF at, ColorRef colour) {
    auto s = std::make_unique<CTextByFrame>(&t, colour, 0, 1);
    s->m_Position = at;
    return s;
}

TEST(TextTween, HelloMovesAndChangesColourBetweenItsKeyFrames) {
    HelloFont f;
    auto text = f.Text("Hello");
    TweenMovie m;
    // From (10, 50) in red to (110, 130) in blue over three in-between frames:
    // the second is halfway, at (60, 90) in purple.
    CTextByFrame* a = m.Put(m.first, TextAt(*text, {10, 50}, kInk));
    m.Put(m.second, TextAt(*text, {110, 130}, kBlueInk));
    CTweenShape* t = m.Build(*a, 3);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(dynamic_cast<CTweenShapeText*>(t), nullptr);
    EXPECT_TRUE(t->IsTextTween() && t->IsSymbolTween());
    EXPECT_FALSE(t->IsMaskTween() || t->IsTextFieldTween());
    EXPECT_EQ(t->GetSegmentIndex(), 0);

    m.DrawStep(*t, 2);
    const ColorRef purple = m.At(60 + 10, 90 - 20);
    EXPECT_NEAR(RedOf(purple), 128, 1);
    EXPECT_EQ(GreenOf(purple), 0);
    EXPECT_NEAR(BlueOf(purple), 127, 1);
    EXPECT_EQ(m.At(60 + 110, 90 - 20), purple) << "the o";
    EXPECT_EQ(m.At(60 + 22, 90 - 20), kPaper) << "between H and e";
    EXPECT_EQ(m.At(60 + 125, 90 - 20), kPaper) << "after the o";
    EXPECT_EQ(m.At(10 + 10, 50 - 20), kPaper) << "nothing at the start's place";

    // Its bounds at that step lie halfway between the key frames' boxes.
    RectF box;
    t->GetBoundsAt(box, 1.0f, 2);
    EXPECT_EQ(box, (RectF{60, 50, 180, 90}));
}

TEST(TextTween, AnInBetweenMovieFrameOfHelloShowsOnlyTheStep) {
    HelloFont f;
    BasicMovieContext doc;
    RegisterText(doc.Kinds());
    CFunMovie movie;
    movie.SetDocument(&doc);
    movie.AppendNewKeyFrame()->SetTweenCount(3, doc);
    movie.AppendNewKeyFrame()->SetTweenCount(0, doc);
    auto owned = f.Text("Hello");
    CShapeText* text = owned.get();
    movie.AddShapeParent(std::move(owned));
    for (int k = 0; k < 2; ++k) {
        std::unique_ptr<ShapeByFrame> s = k == 0 ? TextAt(*text, {10, 50}, kInk) : TextAt(*text, {110, 130}, kBlueInk);
        ASSERT_TRUE(movie.GetKeyFrame(k)->AddShapeNoUndo(s, &doc));
    }
    RasterCanvas canvas;
    canvas.Create(260, 200);
    canvas.Fill(kPaper);
    draw::MovieFrameArgs args;
    args.canvas = &canvas;
    // Frame 2 is the second of the three in-between frames: halfway.
    ASSERT_TRUE(draw::DrawMovieFrame(movie, doc, 2, args));
    const ColorRef purple = canvas.GetPixel(60 + 10, 90 - 20);
    EXPECT_NEAR(RedOf(purple), 128, 1);
    EXPECT_NEAR(BlueOf(purple), 127, 1);
    EXPECT_EQ(canvas.GetPixel(10 + 10, 50 - 20), kPaper) << "the key frame's own state is not drawn";
    EXPECT_EQ(canvas.GetPixel(110 + 10, 130 - 20), kPaper);
}

TEST(TextTween, TheStepTurnsScalesAndFadesByTheTweenAndItsEffects) {
    // "A" 30 × 40; both key frames at (50, 100), so the letter is 50..80 × 60..100.
    struct Case {
        const char* what;
        int scaleX100;  // the end state's x scale in hundredths
        bool doubling;  // an expand doubles the step about its middle
        PointI ink, paper;
    } cases[] = {
        {"plain", 100, false, {75, 95}, {85, 95}},
        {"the transform halfway from 1 to 3: twice as wide", 300, false, {105, 95}, {115, 95}},
        {"an expand doubles it about its middle (65, 80)", 100, true, {37, 42}, {33, 38}},
    };
    for (const Case& c : cases) {
        BoxFont f;
        auto text = f.Text("A");
        if (c.doubling) text->AddEffect(EffectList::Transitions, std::make_unique<Doubling>());
        TweenMovie m;
        CTextByFrame* a = m.Put(m.first, TextAt(*text, {50, 100}, kInk));
        CTextByFrame* b = m.Put(m.second, TextAt(*text, {50, 100}, kInk));
        b->SetScaleX(c.scaleX100 / 100.0f);
        CTweenShape* t = m.Build(*a, 1);
        ASSERT_NE(t, nullptr) << c.what;
        m.DrawStep(*t, 1);
        EXPECT_EQ(m.At(c.ink.x, c.ink.y), kInk) << c.what;
        EXPECT_EQ(m.At(c.paper.x, c.paper.y), kPaper) << c.what;
    }

    // A fade of the shape's transitions hides the step.
    BoxFont f;
    auto text = f.Text("A");
    text->AddEffect(EffectList::Transitions, std::make_unique<Hiding>());
    TweenMovie m;
    CTextByFrame* a = m.Put(m.first, TextAt(*text, {50, 100}, kInk));
    m.Put(m.second, TextAt(*text, {50, 100}, kInk));
    m.DrawStep(*m.Build(*a, 1), 1);
    EXPECT_EQ(m.At(65, 80), kPaper);
}

TEST(TextTween, AMotionScriptIsFramedRoundTheStep) {
    BoxFont f;
    auto text = f.Text("A");
    text->AddEffect(EffectList::MotionScripts, std::make_unique<LetterScript>());
    TweenMovie m;
    CTextByFrame* a = m.Put(m.first, TextAt(*text, {50, 100}, kInk));
    m.Put(m.second, TextAt(*text, {50, 100}, kInk));
    m.DrawStep(*m.Build(*a, 1), 1);
    // The box 50..80 × 60..100, framed 4 out.
    EXPECT_EQ(m.At(46, 80), MakeRgb(150, 130, 255));
    EXPECT_EQ(m.At(65, 56), MakeRgb(150, 130, 255));
    EXPECT_EQ(m.At(65, 80), kInk);
}

TEST(TextTween, AMaskTextTweensIntoTheMaskGridWhenItMasks) {
    for (bool masking : {true, false}) {
        BoxFont f;
        auto text = f.Text("A");
        text->SetMask(1);
        text->m_bShowMask = masking ? 1 : 0;
        TweenMovie m;
        CTextByFrame* a = m.Put(m.first, TextAt(*text, {50, 100}, kInk));
        m.Put(m.second, TextAt(*text, {150, 100}, kInk));
        // The mask tween first, for the shapes it masks, then the text's own.
        const std::vector<CTweenShape*> made = m.BuildAll(*a, 1);
        ASSERT_EQ(made.size(), 2u);
        EXPECT_NE(dynamic_cast<CTweenMaskText*>(made[0]), nullptr);
        EXPECT_TRUE(made[0]->IsMaskTween() && made[0]->IsTextTween());
        EXPECT_FALSE(made[1]->IsMaskTween());
        EXPECT_EQ(made[0]->GetSegmentIndex(), made[1]->GetSegmentIndex());

        // Halfway, at (100, 100): a masking text only fills the grid; one
        // that does not mask shows as itself.
        for (CTweenShape* t : made) m.DrawStep(*t, 1);
        m.DrawStep(*made[0], 1);
        EXPECT_EQ(m.grid.At(115, 80) != 0, masking) << masking;
        EXPECT_EQ(m.grid.At(75, 80), 0) << masking;
        EXPECT_EQ(m.At(115, 80), masking ? kPaper : kInk) << masking;
        // Without masks the grid is only cleared.
        m.DrawStep(*made[0], 1, false);
        EXPECT_EQ(m.grid.At(115, 80), 0);
    }
}

TEST(TextTween, AFieldsBoxMovesWithItsStartSize) {
    BoxFont f;
    auto field = std::make_unique<CTextField>();
    field->SetFont(f.font);
    TweenMovie m;
    auto box = [&](PointF at, float w, float h) {
        auto s = std::make_unique<CTextFieldByFrame>(field.get(), kInk, 0, 1);
        s->m_Position = at;
        s->m_fBoxWidth = w;
        s->m_fBoxHeight = h;
        return s;
    };
    CTextFieldByFrame* a = m.Put(m.first, box({10, 10}, 60, 40));
    m.Put(m.second, box({110, 110}, 200, 80));
    CTweenShape* t = m.Build(*a, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(dynamic_cast<CTweenTextField*>(t), nullptr);
    EXPECT_TRUE(t->IsTextFieldTween() && t->IsTextTween());
    m.DrawStep(*t, 1);
    // Halfway at (60, 60), 60 × 40: its bordered frame in black, 60..119 × 60..99.
    EXPECT_EQ(m.At(60, 80), MakeRgb(0, 0, 0));
    EXPECT_EQ(m.At(119, 80), MakeRgb(0, 0, 0));
    EXPECT_EQ(m.At(90, 60), MakeRgb(0, 0, 0));
    EXPECT_EQ(m.At(140, 80), kPaper) << "the end's width is not used";
    EXPECT_EQ(m.At(10, 30), kPaper) << "nothing at the start";

    field->SetMask(1);
    TweenMovie mm;
    CTextFieldByFrame* ma = mm.Put(mm.first, box({10, 10}, 60, 40));
    mm.Put(mm.second, box({110, 110}, 60, 40));
    const std::vector<CTweenShape*> made = mm.BuildAll(*ma, 1);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(dynamic_cast<CTweenMaskTextField*>(made[0]), nullptr);
    EXPECT_TRUE(made[0]->IsMaskTween() && made[0]->IsTextFieldTween());
    EXPECT_NE(dynamic_cast<CTweenTextField*>(made[1]), nullptr);
}

}  // namespace
