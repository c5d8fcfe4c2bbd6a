/*
 * Registers two kinds, the non-text glyph and the symbol that shows it, and picks the tween class
 * for the symbol's in-between frames. Each kind is gathered in a KindEntry: makers for its parent
 * and its state, then functions filled in by the drawing, record, SWF and conversion helpers. The
 * entry is moved into the registry, so it must be complete before AddKind. Tween building goes to
 * BuildSymbolTweens with a factory chosen by whether the parent is a mask.
 */
#include "kinds/nsided/nontext/nontext_kind.h"

#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nontext/nontext_convert.h"
#include "kinds/nsided/nontext/nontext_draw.h"
#include "kinds/nsided/nontext/nontext_records.h"
#include "kinds/nsided/nontext/nontext_swf.h"
#include "kinds/nsided/nontext/nontext_tween.h"
#include "kinds/symbol/symbol_copies.h"
#include "kinds/vertex/vertex_draw.h"
#include "model/registry/kind_registry.h"

namespace glim {

int BuildNonTextTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc) {
    const CShapeParent* parent = state.GetShapeParent();
    // A state without a parent takes the ordinary branch below. The mask factory drops the
    // background colour, since CTweenMaskNonText is built without one.
    if (parent && parent->IsMask()) {
        return BuildSymbolTweens(state, args, movie, doc,
                                 [](CFunDoc* d, int outline, ColorRef, ShapeByFrame* start, int steps,
                                    ShapeByFrame* end, int kept) -> std::unique_ptr<CTweenSymbolShape> {
                                     return std::make_unique<CTweenMaskNonText>(d, outline, start, steps, end, kept);
                                 });
    }
    return BuildSymbolTweens(state, args, movie, doc,
                             [](CFunDoc* d, int outline, ColorRef background, ShapeByFrame* start, int steps,
                                ShapeByFrame* end, int kept) -> std::unique_ptr<CTweenSymbolShape> {
                                 return std::make_unique<CTweenShapeNonText>(d, outline, background, start, steps, end,
                                                                             kept);
                             });
}

bool RegisterNonText(KindRegistry& registry) {
    KindEntry glyph;
    glyph.kind = &kNonTextGlyphKind;
    glyph.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CNonTextGlyphParent>()); };
    glyph.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CNonTextGlyph>()); };
    AddVertexDrawing(glyph);
    AddNonTextGlyphRecords(glyph);
    glyph.duplicateAsNewShape = DuplicateGlyphAsDrawnShape;
    bool ok = registry.AddKind(std::move(glyph));

    KindEntry symbol;
    symbol.kind = &kNonTextKind;
    symbol.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CShapeNonText>()); };
    symbol.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CNonTextByFrame>()); };
    symbol.buildTweens = BuildNonTextTweens;
    symbol.duplicateAsNewShape = DuplicateSymbolAsNewShape;
    AddNonTextDrawing(symbol);
    AddNonTextSwf(symbol);
    AddNonTextSymbolRecords(symbol);
    AddNonTextConversions(symbol);
    // AddKind stands before `ok` so that the symbol is still offered when the glyph was refused;
    // with the operands swapped, the short circuit would skip it.
    return registry.AddKind(std::move(symbol)) && ok;
}

}  // namespace glim
