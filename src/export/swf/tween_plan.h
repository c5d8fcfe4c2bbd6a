#pragma once

#include "formats/swf/placement_plan.h"

namespace glim {
class CShapeParent;
class CTweenShape;
}  // namespace glim

// The placement plan of the model's objects.
namespace glim::swf {

// Where an object stands in the export of its key frame.
struct TweenContext {
    int inBetweenCount = 0;  // T
    bool lastFrame = false;
    bool hasPrevious = false;     // its shape is on the display list from the previous exported frame
    bool morphOnDisplay = false;  // as a morph
    bool endsAtNext = false;      // the next exported frame does not hold its shape
};

// What the plan knows of an object of shape parent P that the body writes as `character`, with its
// tween towards the next key frame (null when it has none). Only a plain shape's tween tells the
// morph estimate what it needs.
TweenFacts FactsOf(TweenCharacter character, const CTweenShape* tween, const CShapeParent& P, const TweenContext& at);

}  // namespace glim::swf
