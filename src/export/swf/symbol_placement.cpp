/*
 * Places instances of shared drawings and remembers enough between calls to write only what
 * changed. Place first settles the character ids and definitions, then works out the placement
 * values and compares them with the shape's previous ones, and last writes the control tags. Ids
 * are shared through a table keyed by drawing, while the shadow's id and the last values are kept
 * per shape parent. Calls for a shape must follow frame order, since each is compared with the one
 * before.
 */
#include "export/swf/symbol_placement.h"

#include "export/swf/place_extras.h"
#include "export/swf/shape_export.h"
#include "export/swf/state_placement.h"
#include "formats/swf/shape.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::swf {

namespace {

// The shadow of a drawing: its solid outline in the shadow colour, in the drawing's coordinates.
bool DefineShadow(const KindEntry& kind, const ShapeByFrame& instance, const CShapeParent& P, ShapeStateExport how,
                  ShapeDefinition& def) {
    // `how` is a copy, so the caller's options keep their own setting.
    how.solidOnly = true;
    if (!kind.defineSwfSymbol(instance, how, def)) return false;
    const Rgba colour = RgbaFromColorRef(P.GetShadowColor(), static_cast<int>(P.GetShadowTrans()));
    // Every fill and line gets the same colour, which leaves a flat silhouette whatever the
    // drawing's own colours are.
    for (auto& f : def.fills) f.color = colour;
    for (auto& l : def.lines) l.color = colour;
    return true;
}

}  // namespace

uint16_t SymbolPlacements::DrawingId(const void* drawing) const {
    auto found = m_drawings.find(drawing);
    return found == m_drawings.end() ? 0 : found->second;
}

bool SymbolPlacements::Place(SwfWriterBase& w, const KindEntry& kind, const ShapeByFrame& instance,
                             const CShapeParent& P, ObjectDepth d, const ShapeStateExport& how, bool writeDefinitions,
                             bool writeControl, SymbolOnStage& stage, const StepEffects& fx) {
    SymbolInstance shows;
    // Both callbacks are tested before the call. An instance that shows nothing counts as success
    // and leaves `stage` as it was.
    if (!kind.placeSwfSymbol || !kind.defineSwfSymbol || !kind.placeSwfSymbol(instance, shows) || !shows.drawing)
        return true;
    // The drawing is defined in its own coordinates, whatever the movie's stage offset.
    ShapeStateExport own = how;
    // The definition serves every instance, so the stage offset must stay out of it; it is taken
    // off each placement's matrix further down.
    own.originX = own.originY = Twips(0);
    own.solidOnly = false;

    uint16_t id = DrawingId(shows.drawing);
    if (id == 0) {
        ShapeDefinition def;
        // Built before an id is drawn, so a drawing the kind cannot define uses up no character
        // id.
        if (writeDefinitions && !kind.defineSwfSymbol(instance, own, def)) return true;
        id = w.NextCharacterId();
        if (w.Failed()) return false;
        // Recorded even when definitions are not written, so ids advance and later instances find
        // the same one.
        m_drawings.emplace(shows.drawing, id);
        if (writeDefinitions) {
            def.id = id;
            WriteDefineShape3(w, def);
        }
    }
    // Creates an empty record at the shape's first placement, with both ids 0.
    Last& last = m_last[&P];
    const bool hasShadow = P.HasShadow();
    if (hasShadow && last.shadowId == 0) {
        ShapeDefinition shadow;
        // If the outline cannot be defined, shadowId stays 0: the instance is placed without its
        // shadow and the next call tries again.
        if (!writeDefinitions || DefineShadow(kind, instance, P, own, shadow)) {
            last.shadowId = w.NextCharacterId();
            if (w.Failed()) return false;
            if (writeDefinitions) {
                shadow.id = last.shadowId;
                WriteDefineShape3(w, shadow);
            }
        }
    }
    const bool withShadow = hasShadow && last.shadowId != 0;

    PlacementValues v;
    v.id = id;
    v.depth = d.depth;
    v.clip = d.clip;
    v.matrix = MatrixFromAffine(shows.transform);
    v.matrix.tx = v.matrix.tx - how.originX;
    v.matrix.ty = v.matrix.ty - how.originY;
    // Must come after the origin is subtracted, because AboutMiddle takes the same origin off the
    // centre and both have to be in the same coordinates.
    if (fx.Moves()) v.matrix = AboutMiddle(fx, v.matrix, instance.BoundsF(), how.originX, how.originY);
    v.A = shows.A + fx.alphaAdd, v.R = shows.R, v.G = shows.G, v.B = shows.B;

    // A move can only alter what already stands at this depth, so a new depth, another character
    // or a shadow that comes or goes forces a fresh placement.
    const bool entering = !stage.shown || stage.depth != d.depth || stage.shadow != withShadow || last.id != id;
    PlaceMode mode = PlaceMode::NewMatrixColor;
    if (entering) {
        // A fresh placement has nothing earlier to match, so its colour counts as unchanged when
        // it adds nothing.
        v.colourUnchanged = v.A == 0 && v.R == 0 && v.G == 0 && v.B == 0;
    } else {
        const PlacementValues& was = last.values;
        v.colourUnchanged = v.A == was.A && v.R == was.R && v.G == was.G && v.B == was.B;
        v.translationUnchanged = v.matrix.tx == was.matrix.tx && v.matrix.ty == was.matrix.ty;
        v.scaleUnchanged = v.matrix.a == was.matrix.a && v.matrix.d == was.matrix.d;
        v.skewUnchanged = v.matrix.b == was.matrix.b && v.matrix.c == was.matrix.c;
        const bool still = v.colourUnchanged && v.translationUnchanged && v.scaleUnchanged && v.skewUnchanged;
        // A still instance whose filters change over its life is moved on to their next step.
        mode = still && FiltersMoveOn(w, P) ? PlaceMode::MoveEffectsOnly : PlaceMode::MoveMatrixColor;
    }
    if (writeControl) {
        if (entering && stage.shown) {
            // Uses the old depth from `stage`, not `d`: a shape with a shadow going from depth 6
            // to 8 has 5 and 6 removed.
            if (stage.shadow) WriteRemoveObject2(w, static_cast<uint16_t>(stage.depth - 1));
            WriteRemoveObject2(w, stage.depth);
        }
        if (withShadow) {
            // The shadow's offset grows and shrinks with the instance under its transitions.
            const PointI offset = P.ShadowOffset();
            // Pixels to twips times the effects' scale: an offset of 4 pixels at scale 0.5 becomes
            // 40 twips.
            const float fx20 = fx.a * 20.0f, fy20 = fx.d * 20.0f;
            const Twips xs = v.matrix.tx + Twips(TruncSaturated(offset.x * static_cast<double>(fx20)));
            const Twips ys = v.matrix.ty + Twips(TruncSaturated(offset.y * static_cast<double>(fy20)));
            WriteShadowPlacement(w, mode, v, last.shadowId, xs, ys);
        }
        WriteObjectPlacement(w, mode, v, ExtrasOf(w, &P));
    }
    last.id = id;
    // Kept even when no control tags are written, so the next call compares with this frame either
    // way.
    last.values = v;
    stage = SymbolOnStage{true, d.depth, withShadow};
    return !w.Failed();
}

}  // namespace glim::swf
