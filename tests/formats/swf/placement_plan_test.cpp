/*
 * Checks what PlanTween decides from a TweenFacts value: whether a tween is excluded, whether it
 * is written as one morph, and whether its object is removed at the end. Moving() gives a starting
 * set of facts for which a morph is expected, and With() returns an altered copy, so a table row
 * states just what differs from that start. The first test compares the excluded and morph flags
 * row by row; the second sets the facts directly and looks at removeAtEnd.
 */
#include "formats/swf/placement_plan.h"

#include <gtest/gtest.h>

namespace glim::swf {
namespace {

using TC = TweenCharacter;

// A closed plain shape of 4 straight edges over 10 in-between frames, moving on a curved easing:
// one morph is smaller than a shape in every frame.
TweenFacts Moving() {
    // The closed and changes fields keep their defaults here, and the rows that turn them off
    // expect no morph. With 4 edges, the sizes worked out in the table below are 126 for the morph
    // and 30 for one frame's shape, so 10 in-between frames bring the shapes to at least 300.
    TweenFacts f;
    f.inBetweenCount = 10;
    f.edges = 4;
    f.moves = true;
    return f;
}

template <class Change>
TweenFacts With(TweenFacts f, Change change) {
    // The facts come in by value, so the change touches a copy. Calls can therefore be nested,
    // with the innermost change applied first.
    change(f);
    return f;
}

TEST(PlacementPlan, WhatIsLeftOutAndWhatIsWrittenAsOneMorph) {
    struct Case {
        const char* name;
        TweenFacts facts;
        bool excluded, morph;
    };
    auto previous = [](TweenFacts& f) { f.hasPrevious = true; };
    auto effect = [](TweenFacts& f) { f.motionScriptOr3d = true; };
    // Captures c by value because the returned lambda is used after this call has ended.
    auto as = [](TC c) { return [c](TweenFacts& f) { f.character = c; }; };
    const Case cases[] = {
        {"a moving plain shape", Moving(), false, true},
        {"a morph after a morph", With(Moving(), [](TweenFacts& f) { f.hasPrevious = f.morphOnDisplay = true; }), false,
         true},
        {"a morph shown where the shape goes next",
         With(Moving(), [](TweenFacts& f) { f.hasPrevious = f.morphOnDisplay = f.endsAtNext = true; }), false, false},
        {"the same after a plain shape", With(Moving(), [](TweenFacts& f) { f.hasPrevious = f.endsAtNext = true; }),
         false, true},
        {"not moving", With(Moving(), [](TweenFacts& f) { f.moves = false; }), false, false},
        {"nothing changes", With(Moving(), [](TweenFacts& f) { f.changes = false; }), false, false},
        {"nothing changes after a morph",
         With(Moving(), [](TweenFacts& f) { f.hasPrevious = f.morphOnDisplay = true, f.changes = false; }), false,
         false},
        {"an open outline", With(Moving(), [](TweenFacts& f) { f.closed = false; }), false, false},
        {"a cubic tween", With(Moving(), [](TweenFacts& f) { f.cubic = true; }), false, false},
        {"a bitmap fill", With(Moving(), [](TweenFacts& f) { f.fillBitmap = true; }), false, false},
        {"a spinning shape", With(Moving(), [](TweenFacts& f) { f.activeSpin = true; }), false, false},
        {"a shape following another's spin", With(Moving(), [](TweenFacts& f) { f.effectSource = true; }), false,
         false},
        {"a rotation tween", With(Moving(), [](TweenFacts& f) { f.rotationTween = true; }), false, false},
        // 8 x 2 x 4 + 5 + 57 against 2 x (4 x 4 + 14).
        {"a morph dearer than its two frames", With(Moving(), [](TweenFacts& f) { f.inBetweenCount = 1; }), false,
         false},
        {"a symbol", With(Moving(), as(TC::NonText)), false, false},
        {"a component entering", With(Moving(), as(TC::Component)), false, false},
        {"a component continuing", With(With(Moving(), as(TC::Component)), previous), false, false},
        {"a clip continuing", With(With(Moving(), as(TC::Clip)), previous), false, false},
        {"a shape with an effect's clip continuing", With(With(Moving(), effect), previous), true, false},
        {"a text field with an effect's clip continuing",
         With(With(With(Moving(), as(TC::TextField)), effect), previous), true, false},
        {"a text with an effect's clip continuing", With(With(With(Moving(), as(TC::Text)), effect), previous), false,
         false},
    };
    for (const Case& c : cases) {
        const TweenPlan plan = PlanTween(c.facts);
        EXPECT_EQ(plan.excluded, c.excluded) << c.name;
        EXPECT_EQ(plan.morph, c.morph) << c.name;
    }
}

// Covers a shape and a component, each in the last frame and before it. With endsAtNext set, the
// removal is expected unless lastFrame is set too.
TEST(PlacementPlan, AnObjectTheNextFrameDoesNotHoldLeavesAfterTheKeyFrame) {
    for (bool component : {false, true})
        for (bool last : {false, true}) {
            TweenFacts f = Moving();
            f.hasPrevious = true;
            if (component) f.character = TC::Component;
            f.endsAtNext = true;
            f.lastFrame = last;
            EXPECT_EQ(PlanTween(f).removeAtEnd, !last) << component << last;
        }
}

}  // namespace
}  // namespace glim::swf
