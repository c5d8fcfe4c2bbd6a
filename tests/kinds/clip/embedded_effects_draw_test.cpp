// An embedded SWF object's box on the canvas follows the object's own
// transitions and spins at the frame: it scales and turns about its middle,
// fades with the transitions, and values the caller gives stand instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "../text/stub_effects.h"
#include "clip_fixture.h"
#include "kinds/embedded/embedded.h"
#include "kinds/embedded/embedded_kind.h"
#include "model/effect/effect.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {
namespace {

constexpr ColorRef kBoxPaper = MakeRgb(255, 255, 255);

// A fade that leaves the lines wholly transparent (and the body alone).
class SwfLinesGone : public CEffect {
public:
    bool IsFadeOut() const override { return true; }
    void ApplyColorFade(int, int, int, int, int*, int* line) override { *line = 255; }
};

// A transition that changes nothing at this frame.
class SwfIdleTransition : public CEffect {
public:
    bool IsSimpleTransition() const override { return true; }
};

struct SwfEffectDoc : test::ClipDoc {
    SwfEffectDoc() { RegisterEmbeddedSwf(Kinds()); }
};

struct BoxCanvas {
    RasterCanvas c;
    BoxCanvas() {
        c.Create(100, 80);
        c.FillRect(RectI{0, 0, 100, 80}, kBoxPaper);
    }
    bool Ink(int x, int y) const { return c.GetPixel(x, y) != kBoxPaper; }
    bool Blank() const {
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                if (Ink(x, y)) return false;
        return true;
    }
};

TEST(EmbeddedSwfDraw, TheObjectsOwnEffectsScaleTurnAndFadeItsBox) {
    // A 40 x 20 box at (20, 20): 20..60 x 20..40, its middle (40, 30).
    struct Case {
        const char* what;
        std::unique_ptr<CEffect> (*make)();  // null: no effect
        EffectList list;
        PointI ink[2], paper[2];
        bool blank;
    } cases[] = {
        {"no effect", nullptr, EffectList::Transitions, {{40, 20}, {20, 30}}, {{40, 10}, {30, 30}}, false},
        // Doubled about the middle: 0..80 x 10..50.
        {"doubled",
         [] { return std::unique_ptr<CEffect>(std::make_unique<test::Doubling>()); },
         EffectList::Transitions,
         {{40, 10}, {0, 30}},
         {{50, 20}, {20, 25}},
         false},
        // Turned a quarter about the middle, at its own size: 30..50 x 10..50.
        {"turned a quarter",
         [] { return std::unique_ptr<CEffect>(std::make_unique<test::QuarterTurn>()); },
         EffectList::SpinRotate,
         {{40, 10}, {30, 25}},
         {{40, 20}, {22, 30}},
         false},
        {"faded to nothing",
         [] { return std::unique_ptr<CEffect>(std::make_unique<SwfLinesGone>()); },
         EffectList::Transitions,
         {},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwfEffectDoc doc;
        CShapeSwf swf("swf1a", "a.swf", RectI{0, 0, 40, 20});
        if (c.make) swf.AddEffect(c.list, c.make());
        CSwfByFrame s(&swf);
        s.SetPosition({20, 20});
        draw::StateDrawArgs a;
        a.noMarks = true;
        BoxCanvas own;
        a.canvas = &own.c;
        draw::DrawState(doc.Kinds(), s, a);
        if (c.blank) {
            EXPECT_TRUE(own.Blank());
        } else {
            for (PointI p : c.ink) EXPECT_TRUE(own.Ink(p.x, p.y)) << p.x << "," << p.y;
            for (PointI p : c.paper) EXPECT_FALSE(own.Ink(p.x, p.y)) << p.x << "," << p.y;
        }

        // Values the caller gives (a tween's step) stand instead of the object's own.
        BoxCanvas given;
        a.canvas = &given.c;
        a.fillTransOverride = 0;
        const float plain[5] = {1.0f, 1.0f, 1.0f, 0.0f, 0.0f};
        std::copy(std::begin(plain), std::end(plain), std::begin(a.effects));
        draw::DrawState(doc.Kinds(), s, a);
        EXPECT_TRUE(given.Ink(40, 20));
        EXPECT_TRUE(given.Ink(20, 30));
        EXPECT_FALSE(given.Ink(40, 10));
    }
}

TEST(EmbeddedSwfDraw, TheEffectMarkTakesTheFirstColourThatApplies) {
    const ColorRef green = MakeRgb(0x00, 0x9B, 0x46);
    const ColorRef violet = MakeRgb(0x96, 0x82, 0xFF);
    struct Case {
        const char* what;
        bool transition, blend;
        bool greenMark, violetMark;
    } cases[] = {
        {"none", false, false, false, false},
        {"a transition", true, false, true, false},
        {"a blend mode and a transition", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SwfEffectDoc doc;
        CShapeSwf swf("swf1a", "a.swf", RectI{0, 0, 40, 20});
        if (c.transition) swf.AddEffect(EffectList::Transitions, std::make_unique<SwfIdleTransition>());
        if (c.blend) swf.SetBlendMode(2);
        CSwfByFrame s(&swf);
        s.SetPosition({20, 20});
        BoxCanvas canvas;
        draw::StateDrawArgs a;
        a.canvas = &canvas.c;
        draw::DrawState(doc.Kinds(), s, a);
        // The mark runs 4 pixels outside the box, along its top at y = 16.
        bool sawGreen = false, sawViolet = false;
        for (int x = 16; x <= 64; ++x) {
            sawGreen = sawGreen || canvas.c.GetPixel(x, 16) == green;
            sawViolet = sawViolet || canvas.c.GetPixel(x, 16) == violet;
        }
        EXPECT_EQ(sawGreen, c.greenMark);
        EXPECT_EQ(sawViolet, c.violetMark);
    }
}

}  // namespace
}  // namespace glim
