#pragma once
// Drawing and tweens of embedded SWF objects and FLV videos (a box with both
// diagonals and the object's name) and the tweens of FLV movie clips.

#include "kinds/symbol/symbol_tween.h"

namespace glim {

struct KindEntry;

class CTweenShapeSwf : public CTweenSymbolShape {
public:
    static constexpr const char* kClassName = "CTweenShapeSwf";
    using CTweenSymbolShape::CTweenSymbolShape;
    bool IsSwfTween() const override { return true; }
};

class CTweenShapeFlv : public CTweenSymbolShape {
public:
    static constexpr const char* kClassName = "CTweenShapeFlv";
    using CTweenSymbolShape::CTweenSymbolShape;
    bool IsFlvTween() const override { return true; }
};

// The state's box and diagonals, its effect mark and name label; its corner handles.
void AddEmbeddedBoxDrawing(KindEntry& entry);
// Embedded SWF objects and videos are never tweened as masks.
void AddEmbeddedSwfTweens(KindEntry& entry);
void AddFlvVideoTweens(KindEntry& entry);

}  // namespace glim
