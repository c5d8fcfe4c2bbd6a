#include "formats/swf/placement_plan.h"

#include <gtest/gtest.h>

#include <functional>

namespace glim::swf {
namespace {

using PM = PlaceMode;
using DK = DefineKind;
using TC = TweenCharacter;

// What a plan asks of frame 0 and of the frames after it (all alike in every case here).
struct Expected {
    DK defineFirst, defineRest;
    PM placeFirst, placeRest;
    bool removeAtStart = false;
    bool excluded = false;
};

void ExpectPlan(const TweenPlan& plan, const Expected& e, const char* name) {
    ASSERT_GE(plan.place.size(), 2u) << name;
    EXPECT_EQ(plan.define[0], e.defineFirst) << name;
    EXPECT_EQ(plan.place[0], e.placeFirst) << name;
    for (size_t t = 1; t < plan.place.size(); ++t) {
        EXPECT_EQ(plan.define[t], e.defineRest) << name << " t=" << t;
        EXPECT_EQ(plan.place[t], e.placeRest) << name << " t=" << t;
    }
    EXPECT_EQ(plan.removeAtStart, e.removeAtStart) << name;
    EXPECT_EQ(plan.excluded, e.excluded) << name;
}

// A closed plain shape of 4 straight edges over 10 in-between frames.
TweenFacts Plain() {
    TweenFacts f;
    f.inBetweenCount = 10;
    f.edges = 4;
    f.frameIndex = 1;
    return f;
}

TweenFacts Symbol(TC character) {
    TweenFacts f = Plain();
    f.character = character;
    return f;
}

template <class Change>
TweenFacts With(TweenFacts f, Change change) {
    change(f);
    return f;
}

TEST(PlacementPlan, PlainShapes) {
    struct Case {
        const char* name;
        TweenFacts facts;
        ParentPlanState before;
        Expected expected;
        bool onDisplayAfter;
    };
    const TweenFacts changing = With(Plain(), [](TweenFacts& f) { f.changes = true; });
    const TweenFacts moving = With(changing, [](TweenFacts& f) { f.moves = true; });
    const Case cases[] = {
        {"enters unchanged: placed once", Plain(), {}, {DK::Shape, DK::Nothing, PM::NewWithMatrix, PM::Nothing}, false},
        {"continues unchanged after an unchanged frame: nothing",
         With(Plain(), [](TweenFacts& f) { f.hasPrevious = true; }),
         {false, true},
         {DK::Nothing, DK::Nothing, PM::Nothing, PM::Nothing, false, true},
         false},
        {"changes without moving: a shape per frame",
         changing,
         {},
         {DK::Shape, DK::Shape, PM::NewWithMatrix, PM::Replace},
         false},
        {"continues and changes: replaced from frame 0",
         With(changing, [](TweenFacts& f) { f.hasPrevious = true; }),
         {},
         {DK::Shape, DK::Shape, PM::Replace, PM::Replace},
         false},
        {"moves along a curve: one morph",
         moving,
         {},
         {DK::Morph, DK::Nothing, PM::NewWithMatrix, PM::MoveRatio},
         true},
        {"a morph after a plain shape: the shape goes first",
         With(moving, [](TweenFacts& f) { f.hasPrevious = true; }),
         {},
         {DK::Morph, DK::Nothing, PM::NewWithMatrix, PM::MoveRatio, true},
         true},
        {"a morph after a morph: replaced with ratio 0",
         With(moving, [](TweenFacts& f) { f.hasPrevious = true; }),
         {true, false},
         {DK::Morph, DK::Nothing, PM::ReplaceRatio0, PM::MoveRatio},
         true},
        {"a morph left on display, now unchanged: removed and placed once",
         With(Plain(), [](TweenFacts& f) { f.hasPrevious = true; }),
         {true, false},
         {DK::Shape, DK::Nothing, PM::NewWithMatrix, PM::Nothing, true},
         false},
        {"an open outline never morphs",
         With(moving, [](TweenFacts& f) { f.closed = false; }),
         {},
         {DK::Shape, DK::Shape, PM::NewWithMatrix, PM::Replace},
         false},
        {"a cubic tween never morphs",
         With(moving, [](TweenFacts& f) { f.cubic = true; }),
         {},
         {DK::Shape, DK::Shape, PM::NewWithMatrix, PM::Replace},
         false},
        {"a spinning shape never morphs",
         With(moving, [](TweenFacts& f) { f.activeSpin = true; }),
         {},
         {DK::Shape, DK::Shape, PM::NewWithMatrix, PM::Replace},
         false},
        {"a shape following another's spin never morphs",
         With(moving, [](TweenFacts& f) { f.effectSource = true; }),
         {},
         {DK::Shape, DK::Shape, PM::NewWithMatrix, PM::Replace},
         false},
        {"a morph dearer than its frames is not used",
         With(moving, [](TweenFacts& f) { f.inBetweenCount = 1; }),
         {},
         {DK::Shape, DK::Shape, PM::NewWithMatrix, PM::Replace},
         false},
        {"a bitmap fill is placed anew in every frame",
         With(changing, [](TweenFacts& f) { f.fillBitmap = true; }),
         {},
         {DK::Shape, DK::Shape, PM::NewTranslateColor, PM::NewTranslateColor, true},
         false},
        {"a see-through bitmap fill that enters unchanged is placed with its colour",
         With(Plain(),
              [](TweenFacts& f) {
                  f.fillBitmap = true;
                  f.effectiveTransparency = 128;
              }),
         {},
         {DK::Shape, DK::Shape, PM::NewTranslateColor, PM::NewTranslateColor, true},
         false},
        {"a mask's own tween is skipped",
         With(moving, [](TweenFacts& f) { f.skipped = true; }),
         {true, true},
         {DK::Nothing, DK::Nothing, PM::Nothing, PM::Nothing, false, true},
         true},
    };
    for (const Case& c : cases) {
        ParentPlanState parent = c.before;
        const TweenPlan plan = PlanTween(c.facts, parent);
        ExpectPlan(plan, c.expected, c.name);
        EXPECT_EQ(parent.onDisplay, c.onDisplayAfter) << c.name;
        EXPECT_EQ(plan.morph, c.expected.defineFirst == DK::Morph) << c.name;
        if (!c.facts.skipped) {
            EXPECT_EQ(parent.unchanged, !c.facts.changes) << c.name;
        }
    }
}

TEST(PlacementPlan, SymbolsEntering) {
    struct Case {
        const char* name;
        TweenFacts facts;
        PM first, rest;
    };
    auto tr = [](TweenFacts& f) { f.transform = f.changes = true; };
    auto co = [](TweenFacts& f) { f.colour = f.changes = true; };
    auto trco = [](TweenFacts& f) { f.transform = f.colour = f.changes = true; };
    auto scaled = [](TweenFacts& f) { f.matrixNeeded = true; };
    auto filter = [](TweenFacts& f) { f.animatedFilter = f.changes = true; };
    auto named = [](TweenFacts& f) { f.namedTextField = true; };
    auto script = [](TweenFacts& f) { f.motionScriptOr3d = true; };
    const Case cases[] = {
        {"symbol, nothing changes", Symbol(TC::NonText), PM::NewWithMatrix, PM::Keep},
        {"symbol moves", With(Symbol(TC::NonText), tr), PM::NewWithMatrix, PM::MoveMatrix},
        {"symbol changes colour", With(Symbol(TC::Text), co), PM::NewTranslateColor, PM::MoveColor},
        {"symbol moves and changes colour", With(Symbol(TC::Text), trco), PM::NewTranslateColor, PM::MoveMatrixColor},
        {"scaled symbol", With(With(Symbol(TC::Text), co), scaled), PM::NewMatrixColor, PM::MoveMatrixColor},
        {"holder shape in another colour",
         With(Symbol(TC::NonText), [](TweenFacts& f) { f.holderColourDiffers = true; }), PM::NewTranslateColor,
         PM::MoveColor},
        {"holder colour matters only to non-text symbols",
         With(Symbol(TC::Text), [](TweenFacts& f) { f.holderColourDiffers = true; }), PM::NewWithMatrix, PM::Keep},
        {"a bitmap-filled symbol always carries colour",
         With(Symbol(TC::NonText), [](TweenFacts& f) { f.fillBitmap = true; }), PM::NewTranslateColor, PM::MoveColor},
        {"unnamed text field changes colour", With(Symbol(TC::TextField), co), PM::NewTranslateColor, PM::MoveColor},
        {"named text field changes colour", With(With(Symbol(TC::TextField), co), named), PM::NewTranslateColorName,
         PM::MoveColor},
        {"clip, nothing changes", Symbol(TC::Clip), PM::NewMatrixName, PM::Keep},
        {"clip with an animated filter", With(Symbol(TC::Clip), filter), PM::NewMatrixName, PM::MoveEffectsOnly},
        {"clip moves", With(Symbol(TC::Clip), tr), PM::NewMatrixName, PM::MoveMatrix},
        {"scaled embedded movie", With(Symbol(TC::EmbeddedSwf), scaled), PM::NewMatrixColorName, PM::MoveMatrixColor},
        {"component with an animated filter keeps still", With(Symbol(TC::Component), filter), PM::NewMatrixName,
         PM::Keep},
        {"component moves and changes colour", With(Symbol(TC::Component), trco), PM::NewTranslateColorName,
         PM::MoveMatrixColor},
        {"motion-script shape", With(With(Plain(), script), trco), PM::NewMatrixName, PM::Keep},
        {"motion-script text", With(With(Symbol(TC::Text), script), scaled), PM::NewTranslateColorName, PM::MoveColor},
    };
    for (const Case& c : cases) {
        ParentPlanState parent;
        const TweenPlan plan = PlanTween(c.facts, parent);
        ExpectPlan(plan, {DK::Symbol, DK::Nothing, c.first, c.rest}, c.name);
        EXPECT_TRUE(plan.resetLastPlacement) << c.name;
        EXPECT_FALSE(parent.onDisplay) << c.name;
    }
}

TEST(PlacementPlan, SymbolsContinuing) {
    struct Case {
        const char* name;
        TweenFacts facts;
        ParentPlanState before;
        Expected expected;
    };
    auto previous = [](TweenFacts& f) { f.hasPrevious = true; };
    const TweenFacts text = With(Symbol(TC::Text), previous);
    const Case cases[] = {
        {"unchanged after an unchanged frame: nothing",
         text,
         {false, true},
         {DK::Nothing, DK::Nothing, PM::Nothing, PM::Nothing, false, true}},
        {"unchanged after a changing frame: one move at frame 0",
         text,
         {},
         {DK::Nothing, DK::Nothing, PM::MoveMatrixColorAlways, PM::Nothing}},
        {"moving: a move in every frame",
         With(text, [](TweenFacts& f) { f.changes = f.transform = true; }),
         {},
         {DK::Nothing, DK::Nothing, PM::MoveMatrixColorAlways, PM::MoveMatrixColorAlways}},
        {"only a filter animates: the filter moves alone",
         With(text, [](TweenFacts& f) { f.changes = f.animatedFilter = true; }),
         {},
         {DK::Nothing, DK::Nothing, PM::MoveEffectsOnly, PM::MoveEffectsOnly}},
        {"only a filter animates in the last frame",
         With(text, [](TweenFacts& f) { f.changes = f.animatedFilter = f.lastFrame = true; }),
         {},
         {DK::Nothing, DK::Nothing, PM::MoveEffectsOnly, PM::Nothing}},
        {"a filter over a bitmap fill moves with the colour",
         With(text, [](TweenFacts& f) { f.changes = f.animatedFilter = f.fillBitmap = true; }),
         {},
         {DK::Nothing, DK::Nothing, PM::MoveMatrixColorAlways, PM::MoveMatrixColorAlways}},
        {"changes of another kind: nothing planned",
         With(text, [](TweenFacts& f) { f.changes = true; }),
         {},
         {DK::Nothing, DK::Nothing, PM::Nothing, PM::Nothing}},
        {"a component keeps its first placement",
         With(With(Symbol(TC::Component), previous), [](TweenFacts& f) { f.changes = f.transform = true; }),
         {},
         {DK::Nothing, DK::Nothing, PM::Nothing, PM::Nothing, false, true}},
        {"a motion-script clip keeps its first placement",
         With(With(Symbol(TC::Clip), previous), [](TweenFacts& f) { f.motionScriptOr3d = f.changes = true; }),
         {},
         {DK::Nothing, DK::Nothing, PM::Nothing, PM::Nothing, false, true}},
        {"a motion-script text is still moved",
         With(text, [](TweenFacts& f) { f.motionScriptOr3d = f.changes = f.transform = true; }),
         {},
         {DK::Nothing, DK::Nothing, PM::MoveMatrixColorAlways, PM::MoveMatrixColorAlways}},
    };
    for (const Case& c : cases) {
        ParentPlanState parent = c.before;
        ExpectPlan(PlanTween(c.facts, parent), c.expected, c.name);
    }
}

TEST(PlacementPlan, RemovalAtTheEnd) {
    for (bool last : {false, true}) {
        ParentPlanState parent;
        TweenFacts f = Plain();
        f.endsAtNext = true;
        f.lastFrame = last;
        EXPECT_EQ(PlanTween(f, parent).removeAtEnd, !last);
    }
}

}  // namespace
}  // namespace glim::swf
