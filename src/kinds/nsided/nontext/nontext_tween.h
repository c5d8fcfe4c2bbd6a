#pragma once
// Tweens of non-text symbol instances: a step is the start instance with the
// step's place, transform and colours, drawn as an instance.

#include <memory>

#include "kinds/symbol/symbol_tween.h"

namespace glim {

class CTweenShapeNonText : public CTweenSymbolShape {
public:
    static constexpr const char* kClassName = "CTweenShapeNonText";
    using CTweenSymbolShape::CTweenSymbolShape;
    bool IsNonTextTween() const override { return true; }
};

// The same tween for an instance used as a mask: black background.
class CTweenMaskNonText : public CTweenShapeNonText {
public:
    static constexpr const char* kClassName = "CTweenMaskNonText";
    CTweenMaskNonText(CFunDoc* doc, int outline, ShapeByFrame* start, int steps, ShapeByFrame* end, int kept)
        : CTweenShapeNonText(doc, outline, 0, start, steps, end, kept) {}
    bool IsMaskTween() const override { return true; }
};

// The kind's tween builder: a mask instance gets the mask variant.
int BuildNonTextTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc);

}  // namespace glim
