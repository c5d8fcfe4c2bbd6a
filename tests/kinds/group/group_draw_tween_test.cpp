// Drawing a group (members, handles, effect marks) and the tween overrides a
// group hands to its members.

#include <gtest/gtest.h>

#include "group_fixture.h"
#include "kinds/group/group_tween.h"
#include "model/effect/effect.h"
#include "model/tween/frame_tweens.h"
#include "model/tween/tween_shape.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {
namespace {

using test::GroupDoc;
using test::Put;
using test::Square;

constexpr ColorRef kWhite = MakeRgb(255, 255, 255);

struct Canvas {
    RasterCanvas c;
    Canvas() {
        c.Create(120, 80);
        c.FillRect(RectI{0, 0, 120, 80}, kWhite);
    }
};

TEST(GroupDraw, MembersThenHandlesOfASelectedGroup) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* b = doc.AddShape("b");
    auto* g = doc.AddGroupParent("g");
    CShapeGroup group(g);
    group.AddMember(Square(a, 20, 20, 10, MakeRgb(255, 0, 0)));
    group.AddMember(Square(b, 60, 30, 10, MakeRgb(0, 0, 255)));

    Canvas canvas;
    draw::StateDrawArgs args;
    args.canvas = &canvas.c;
    draw::DrawState(doc.Kinds(), group, args);
    EXPECT_EQ(canvas.c.GetPixel(25, 25), MakeRgb(255, 0, 0));
    EXPECT_EQ(canvas.c.GetPixel(65, 35), MakeRgb(0, 0, 255));
    EXPECT_EQ(canvas.c.GetPixel(45, 30), kWhite);

    // Handles at the four corners of the union, outlined in the handle colour
    // (grey when the group is locked), white blended inside.
    draw::MarkArgs marks;
    marks.canvas = &canvas.c;
    marks.pointColour = MakeRgb(0, 0, 0);
    for (bool locked : {false, true}) {
        Canvas c;
        marks.canvas = &c.c;
        g->m_bLocked = locked ? 1 : 0;
        group.SetSelected(1);
        draw::DrawMarks(doc.Kinds(), group, marks);
        const RectI r = group.Bounds();
        const int h = draw::GetScaledHandleSize(marks.handleSize, 1.0f);
        const ColorRef outline = locked ? MakeRgb(102, 102, 102) : MakeRgb(0, 0, 0);
        for (PointI p :
             {PointI{r.left, r.top}, PointI{r.right, r.top}, PointI{r.right, r.bottom}, PointI{r.left, r.bottom}})
            EXPECT_EQ(c.c.GetPixel(p.x - h, p.y), outline) << p.x << "," << p.y;
        EXPECT_EQ(c.c.GetPixel(r.left, r.top), kWhite);
        EXPECT_EQ(c.c.GetPixel((r.left + r.right) / 2, r.top - h), kWhite);
    }

    // An empty selected group still has its handles, about (0, 0, 1, 1).
    g->m_bLocked = 0;
    CShapeGroup empty(g);
    empty.SetSelected(1);
    Canvas c;
    marks.canvas = &c.c;
    draw::DrawMarks(doc.Kinds(), empty, marks);
    EXPECT_EQ(c.c.GetPixel(1 + draw::GetScaledHandleSize(3, 1.0f), 1), MakeRgb(0, 0, 0));
}

// Show-all passes the points on to the members instead of the handles; a mask drawn only into
// the mask grid shows no points at all.
TEST(GroupDraw, ShowAllPassesThePointsOnAndAShownMaskHidesThem) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* g = doc.AddGroupParent("g");
    CShapeGroup group(g);
    group.AddMember(Square(a, 20, 20, 20));
    const struct {
        bool selected, showAll, mask, maskShown;
        bool handles, memberDots;
    } cases[] = {
        {true, false, false, false, true, false}, {true, true, false, false, false, true},
        {false, true, false, false, false, true}, {true, false, true, false, true, false},
        {true, false, true, true, false, false},  {false, true, true, true, false, false},
    };
    const RectI r = group.Bounds();
    const int h = draw::GetScaledHandleSize(3, 1.0f);
    for (const auto& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.selected << k.showAll << k.mask << k.maskShown);
        g->SetMask(1);
        g->SetShowMask(k.maskShown ? 1 : 0);
        g->SetMask(k.mask ? 1 : 0);
        group.SetSelected(k.selected ? 1 : 0);
        Canvas c;
        draw::MarkArgs marks;
        marks.canvas = &c.c;
        marks.showAll = k.showAll;
        marks.pointColour = MakeRgb(0, 0, 255);
        marks.dotColour = MakeRgb(0, 200, 0);
        draw::DrawMarks(doc.Kinds(), group, marks);
        // On the left edge of the top-left handle, between the member's dots.
        EXPECT_EQ(c.c.GetPixel(r.left - h, r.top - h + 1), k.handles ? MakeRgb(0, 0, 255) : kWhite);
        bool dots = false;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 120; ++x) dots = dots || c.c.GetPixel(x, y) == MakeRgb(0, 200, 0);
        EXPECT_EQ(dots, k.memberDots);
    }
}

// A stand-in effect: an expand that doubles the zoom at the segment's end and
// a fade that makes the body half transparent at its start.
class StubEffect : public CEffect {
public:
    explicit StubEffect(bool expand) : m_expand(expand) {}
    bool IsExpand() const override { return m_expand; }
    bool IsFadeIn() const override { return !m_expand; }
    void ApplyScaleFactor(int segment, int, int, int, float* zoom) override {
        if (m_expand && segment == 1) *zoom *= 2.0f;
    }
    void ApplyColorFade(int segment, int, int, int, int* body, int* line) override {
        if (!m_expand && segment == 0) {
            *body = 128;
            *line = 64;
        }
    }

private:
    bool m_expand;
};

// A quarter turn at the group's key frame: a rotate's factors go to 0 and its skew terms
// turn x into y and y into -x.
class QuarterTurn : public CEffect {
public:
    bool IsSpinRotate() const override { return true; }
    bool IsRotate() const override { return true; }
    int ScaleXFactor(int, int, int, int, float* v) override { return *v = 0.0f, 1; }
    int ScaleYFactor(int, int, int, int, float* v) override { return *v = 0.0f, 1; }
    int RotateSkew0Factor(int, int, int, int, float* v) override { return *v = 1.0f, 1; }
    int RotateSkew1Factor(int, int, int, int, float* v) override { return *v = -1.0f, 1; }
};

// A zoom that doubles at the key frame.
class Doubling : public CEffect {
public:
    bool IsExpand() const override { return true; }
    void ApplyScaleFactor(int, int, int, int, float* zoom) override { *zoom *= 2.0f; }
};

// An effect that moves the group by (dx, dy) at its key frame.
class Shift : public CEffect {
public:
    Shift(int dx, int dy) : m_dx(dx), m_dy(dy) {}
    bool IsExpand() const override { return true; }
    void ApplyOffset(int, int, int, int, int* dx, int* dy) override {
        *dx += m_dx;
        *dy += m_dy;
    }

private:
    int m_dx, m_dy;
};

TEST(GroupDraw, TheGroupsEffectsTurnAndScaleItsMembersAboutItsCentre) {
    GroupDoc doc;
    auto* g = doc.AddGroupParent("g");
    CShapeGroup group(g);
    // A 40 x 10 strip: red on the left, blue on the right; the group's centre is (40, 40).
    group.AddMember(Square(doc.AddShape("a"), 20, 35, 10, MakeRgb(255, 0, 0)));
    group.AddMember(Square(doc.AddShape("b"), 50, 35, 10, MakeRgb(0, 0, 255)));
    draw::StateDrawArgs args;
    struct Case {
        const char* name;
        bool turn, zoom;
        PointI red, blue;  // a pixel of each square
        PointI shift = {};
        PointI gap = {40, 40};
    };
    const Case cases[] = {
        {"no effect", false, false, {25, 40}, {55, 40}},
        // x -> y, y -> -x about (40, 40): the strip stands upright, red on top.
        {"quarter turn", true, false, {40, 25}, {40, 55}},
        // Twice the size about the centre: red spans 0..20, blue 60..80.
        {"zoom", false, true, {5, 40}, {75, 40}},
        // An offset moves the whole group; only a positive one counts.
        {"offset", false, false, {35, 40}, {65, 40}, {10, 0}, {50, 40}},
        {"offset down", false, true, {5, 50}, {75, 50}, {0, 10}, {40, 50}},
        {"negative offset", false, false, {25, 40}, {55, 40}, {-10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->ClearEffects(EffectList::SpinRotate);
        g->ClearEffects(EffectList::Transitions);
        if (c.turn) g->AddEffect(EffectList::SpinRotate, std::make_unique<QuarterTurn>());
        if (c.zoom) g->AddEffect(EffectList::Transitions, std::make_unique<Doubling>());
        if (c.shift.x != 0 || c.shift.y != 0)
            g->AddEffect(EffectList::Transitions, std::make_unique<Shift>(c.shift.x, c.shift.y));
        Canvas canvas;
        args.canvas = &canvas.c;
        draw::DrawState(doc.Kinds(), group, args);
        EXPECT_EQ(canvas.c.GetPixel(c.red.x, c.red.y), MakeRgb(255, 0, 0));
        EXPECT_EQ(canvas.c.GetPixel(c.blue.x, c.blue.y), MakeRgb(0, 0, 255));
        EXPECT_EQ(canvas.c.GetPixel(c.gap.x, c.gap.y), kWhite) << "the gap between them moves with them";
    }
    // Values the caller gives are used as they stand: x factor -1 mirrors the strip.
    g->ClearEffects(EffectList::SpinRotate);
    g->ClearEffects(EffectList::Transitions);
    Canvas canvas;
    args.canvas = &canvas.c;
    args.effects[1] = -1.0f;
    draw::DrawState(doc.Kinds(), group, args);
    EXPECT_EQ(canvas.c.GetPixel(55, 40), MakeRgb(255, 0, 0));
    EXPECT_EQ(canvas.c.GetPixel(25, 40), MakeRgb(0, 0, 255));
}

TEST(GroupTween, EffectsOfTheGroupActOnItsBoundsAndEveryMember) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* b = doc.AddShape("b");
    auto* g = doc.AddGroupParent("g");
    auto* inner = doc.AddGroupParent("inner");
    CKeyFrame* first = doc.AddFrame(4);
    CKeyFrame* second = doc.AddFrame(0);
    auto group = std::make_unique<CShapeGroup>(g);
    group->AddMember(Square(a, 0, 0));
    auto in = std::make_unique<CShapeGroup>(inner);
    in->AddMember(Square(b, 30, 10));
    group->AddMember(std::move(in));
    CShapeGroup* start = Put(first, std::move(group), doc);
    CShapeGroup* end = Put(second, start->Duplicate(), doc);
    end->MoveBy(10, 0);

    // Without effects nothing is set, and the group still counts one preparation.
    TweenBuildArgs args;
    args.next[0] = second;
    TweenBuildArgs plain = args;
    PrepareGroupTweenArgs(*start, plain);
    for (float f : plain.f) EXPECT_EQ(f, kUnsetFloat);
    for (int n : plain.n) EXPECT_EQ(n, kUnsetInt);

    g->AddEffect(EffectList::Transitions, std::make_unique<StubEffect>(true));
    g->AddEffect(EffectList::Transitions, std::make_unique<StubEffect>(false));
    TweenBuildArgs set = args;
    PrepareGroupTweenArgs(*start, set);
    EXPECT_FLOAT_EQ(set.f[CTweenShape::kZoomStart], 1.0f);
    EXPECT_FLOAT_EQ(set.f[CTweenShape::kZoomEnd], 2.0f);
    EXPECT_EQ(set.f[CTweenShape::kSpinXStart], kUnsetFloat);
    EXPECT_EQ(set.groupStart, (RectI{0, 0, 40, 20}));
    EXPECT_EQ(set.groupEnd, (RectI{10, 0, 50, 20}));
    EXPECT_EQ(set.n[CTweenShape::kCentreXStart], 20);
    EXPECT_EQ(set.n[CTweenShape::kCentreXEnd], 30);
    EXPECT_EQ(set.n[CTweenShape::kWidthEnd], 40);
    EXPECT_EQ(set.n[CTweenShape::kBodyFadeStart], 128);
    EXPECT_EQ(set.n[CTweenShape::kLineFadeStart], 64);
    EXPECT_EQ(set.n[CTweenShape::kBodyFadeEnd], 0);

    // A nested group finds the values set and keeps them.
    inner->AddEffect(EffectList::Transitions, std::make_unique<StubEffect>(true));
    TweenBuildArgs nested = set;
    nested.f[CTweenShape::kZoomEnd] = 3.0f;
    PrepareGroupTweenArgs(*start->GetMember(1), nested);
    EXPECT_FLOAT_EQ(nested.f[CTweenShape::kZoomEnd], 3.0f);

    // Missing in the next key frame: the end bounds are the start bounds.
    TweenBuildArgs alone;
    PrepareGroupTweenArgs(*start, alone);
    EXPECT_EQ(alone.groupEnd, alone.groupStart);

    // The tweens of the frame: one per member, each carrying the group's values.
    const int before = g->m_nTweenCounter;
    PrepareFrameTweens(doc.M(), doc, 0);
    ASSERT_EQ(doc.M().GetBuiltTweenCount(), 2);
    EXPECT_EQ(g->m_nTweenCounter, before + 1);
    for (int i = 0; i < 2; ++i) {
        const CTweenShape* t = doc.M().GetTween(i);
        ASSERT_NE(t, nullptr);
        EXPECT_FLOAT_EQ(t->GetZoomEnd(), 2.0f);
    }
    DeleteFrameTweens(doc.M());
}

}  // namespace
}  // namespace glim
