#pragma once

#include "formats/swf/placement_plan.h"

namespace glim {
class CShapeParent;
class CTweenShape;
}  // namespace glim

// The placement plan of the model's tweens.
namespace glim::swf {

// Where a tween stands in the export of its key frame.
struct TweenContext {
    int inBetweenCount = 0;  // T
    int frameIndex = 0;
    bool lastFrame = false;
    bool hasPrevious = false;  // its shape was shown by an earlier exported frame
    bool endsAtNext = false;   // the next exported frame does not hold its shape
};

// What the plan knows of a plain shape's tween. Whether start and end differ
// is left to the kind, which writes no morph for a tween without changes.
TweenFacts PlainTweenFacts(const CTweenShape& tw, const CShapeParent& P, const TweenContext& at);

}  // namespace glim::swf
