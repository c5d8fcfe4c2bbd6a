#pragma once
// Tweens of static texts and text fields: an in-between frame moves, scales,
// turns and recolours the text as a whole. A text's step is laid out letter
// by letter at the step's place, transform and colours; a field's step is its
// box at the step's position. The mask variants draw into the mask grid.

#include "kinds/symbol/symbol_tween.h"

namespace glim {

struct KindEntry;

class CTweenShapeText : public CTweenSymbolShape {
public:
    static constexpr const char* kClassName = "CTweenShapeText";
    using CTweenSymbolShape::CTweenSymbolShape;
    bool IsTextTween() const override { return true; }
};

class CTweenMaskText : public CTweenShapeText {
public:
    static constexpr const char* kClassName = "CTweenMaskText";
    CTweenMaskText(CFunDoc* doc, int outline, ShapeByFrame* start, int steps, ShapeByFrame* end, int kept)
        : CTweenShapeText(doc, outline, 0, start, steps, end, kept) {}
    bool IsMaskTween() const override { return true; }
};

class CTweenTextField : public CTweenShapeText {
public:
    static constexpr const char* kClassName = "CTweenTextField";
    using CTweenShapeText::CTweenShapeText;
    bool IsTextFieldTween() const override { return true; }
};

class CTweenMaskTextField : public CTweenTextField {
public:
    static constexpr const char* kClassName = "CTweenMaskTextField";
    CTweenMaskTextField(CFunDoc* doc, int outline, ShapeByFrame* start, int steps, ShapeByFrame* end, int kept)
        : CTweenTextField(doc, outline, 0, start, steps, end, kept) {}
    bool IsMaskTween() const override { return true; }
};

// The kinds' tween builders: a text (or text glyph) gets a text tween, a
// field a field tween, each the mask variant when the shape is a mask.
int BuildTextTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc);
int BuildTextFieldTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc);

// Sets the tween builder and the step drawing of the static text kinds and of
// text fields.
void AddTextTweens(KindEntry& entry);
void AddTextFieldTweens(KindEntry& entry);

}  // namespace glim
