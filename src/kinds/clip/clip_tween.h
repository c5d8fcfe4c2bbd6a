#pragma once
// Tweens of movie clips, buttons and sprite glyphs: the export moves, scales,
// turns and recolours the clip as a whole between its key frames; the view
// shows the start state unchanged over the in-between frames (the nested
// movie plays only in the exported movie). The mask variants are the same
// tweens for clips used as masks.

#include "kinds/symbol/symbol_tween.h"

namespace glim {

struct KindEntry;

class CTweenShapeSprite : public CTweenSymbolShape {
public:
    static constexpr const char* kClassName = "CTweenShapeSprite";
    using CTweenSymbolShape::CTweenSymbolShape;
    bool IsSpriteTween() const override { return true; }
};

class CTweenShapeFlvSprite : public CTweenShapeSprite {
public:
    static constexpr const char* kClassName = "CTweenShapeFlvSprite";
    using CTweenShapeSprite::CTweenShapeSprite;
    bool IsFlvSpriteTween() const override { return true; }
};

class CTweenShapeButton : public CTweenShapeSprite {
public:
    static constexpr const char* kClassName = "CTweenShapeButton";
    using CTweenShapeSprite::CTweenShapeSprite;
    bool IsButtonTween() const override { return true; }
};

// The mask variants: black background; a mask FLV clip or button answers as
// a mask clip only.
class CTweenMaskSprite : public CTweenShapeSprite {
public:
    static constexpr const char* kClassName = "CTweenMaskSprite";
    CTweenMaskSprite(CFunDoc* doc, int outline, ShapeByFrame* start, int steps, ShapeByFrame* end, int kept)
        : CTweenShapeSprite(doc, outline, 0, start, steps, end, kept) {}
    bool IsMaskTween() const override { return true; }
};

class CTweenMaskFlvSprite : public CTweenMaskSprite {
public:
    static constexpr const char* kClassName = "CTweenMaskFlvSprite";
    using CTweenMaskSprite::CTweenMaskSprite;
};

class CTweenMaskButton : public CTweenMaskSprite {
public:
    static constexpr const char* kClassName = "CTweenMaskButton";
    using CTweenMaskSprite::CTweenMaskSprite;
};

// The kinds' tween builders and step drawing: clips and sprite glyphs get the
// clip tween, buttons the button tween (each the mask variant for a mask).
void AddClipTweens(KindEntry& entry);
void AddButtonTweens(KindEntry& entry);
// FLV clips: the FLV clip tween (its mask variant for a mask).
void AddFlvClipTweens(KindEntry& entry);

}  // namespace glim
