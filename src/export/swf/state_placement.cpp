/*
 * Turns one state of a shape into one or two calls on a placement sink and converts pixel
 * transforms to SWF matrices. PlaceState fills a single record in stages: the transform comes
 * first because the shadow copies it, then the level, depth and colour terms that belong to the
 * state alone. Its transforms stay in pixels; MatrixFromAffine is the separate step to file units.
 */
#include "export/swf/state_placement.h"

#include "geom/color.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/shape_symbol.h"

namespace glim::swf {

void PlaceState(SwfPlacementSink& sink, const ShapeByFrame& state, int passThrough) {
    const CShapeParent* parent = state.GetShapeParent();
    if (!parent) return;
    SwfShapePlacement place;
    if (state.Is(KindTrait::Symbol)) {
        place.transform = state.InstanceTransform();
        place.transform.tx = state.Position().x;
        place.transform.ty = state.Position().y;
    }
    if (parent->HasShadow()) {
        // Copied before the colour terms are set, so the shadow takes the instance transform but
        // adds no colour.
        SwfShapePlacement shadow = place;
        shadow.depth = parent->m_nShadowDepth;
        shadow.level = parent->m_nExportLevel - 1;
        shadow.transform.tx += static_cast<float>(parent->ShadowOffset().x);
        shadow.transform.ty += static_cast<float>(parent->ShadowOffset().y);
        sink.PlaceShape(shadow, passThrough);
    }
    place.level = parent->m_nExportLevel;
    const ShapeSymbol* symbol = state.Symbol();
    const bool ownDepth = symbol && symbol->PlacesAtOwnDepth();
    // Own depth wins: a symbol placed at its own depth never borrows the shown state's depth or
    // colours.
    const ShapeByFrame* shown = symbol && !ownDepth ? symbol->ShownState() : nullptr;
    if (ownDepth) {
        place.depth = symbol->GetOwnDepth();
    } else if (shown) {
        const ColorRef body = state.m_BodyColor, other = shown->m_BodyColor;
        place.depth = shown->m_nSwfDepth;
        // Widened to int before subtracting so that a darker state gives a negative term: red 50
        // over a shown 200 adds -150.
        place.addRed = static_cast<int>(RedOf(body)) - static_cast<int>(RedOf(other));
        place.addGreen = static_cast<int>(GreenOf(body)) - static_cast<int>(GreenOf(other));
        place.addBlue = static_cast<int>(BlueOf(body)) - static_cast<int>(BlueOf(other));
        // The operands are swapped because these are transparencies: a state at 100 showing one at
        // 0 adds -100 to alpha.
        place.addAlpha = static_cast<int>(shown->m_nBodyTrans) - static_cast<int>(state.m_nBodyTrans);
    } else {
        place.depth = state.m_nSwfDepth;
    }
    sink.PlaceShape(place, passThrough);
}

Matrix MatrixFromAffine(const AffineF& m) {
    Matrix out;
    out.a = Fixed16::FromDouble(m.a);
    out.b = Fixed16::FromDouble(m.b);
    out.c = Fixed16::FromDouble(m.c);
    out.d = Fixed16::FromDouble(m.d);
    out.tx = Twips::FromPixels(Pixels(m.tx));
    out.ty = Twips::FromPixels(Pixels(m.ty));
    return out;
}

}  // namespace glim::swf
