#pragma once

#include <cstdint>
#include <unordered_map>

#include "export/swf/step_effects.h"
#include "formats/swf/body_placement.h"
#include "geom/affine.h"

namespace glim {
class CShapeParent;
class ShapeByFrame;
struct KindEntry;
}  // namespace glim

// Symbol instances that show a drawing shared by all of them (non-text symbols): the drawing is
// defined once per export and each instance places it with its own matrix and colour transform.
namespace glim::swf {

struct ShapeStateExport;

// What a symbol kind tells of one instance.
struct SymbolInstance {
    // The key the drawing's definition is shared under (its glyph holder).
    const void* drawing = nullptr;
    // From the drawing's own coordinates to the stage, in pixels.
    AffineF transform;
    // Colour-transform add terms against the colours the drawing is defined in.
    int A = 0, R = 0, G = 0, B = 0;
};

// Where an instance stands on the display list before it is placed.
struct SymbolOnStage {
    bool shown = false;  // the shape is on the display list (at `depth`)
    uint16_t depth = 0;
    bool shadow = false;  // with its drop shadow at depth - 1
};

// The drawings defined in one export call and what each shape parent last placed.
class SymbolPlacements {
public:
    // Defines the drawing of `instance` when this export has not yet (and P's drop shadow, once
    // per shape), then places it at `d`, P's depth: anew when it enters (removing what the shape
    // showed at another depth or as another character), else moved when its matrix or colour
    // changed (or, with filters, their step). Nothing is placed for an instance the kind shows
    // nothing of. The instance's fades, zooms, spins and rotations at this frame (`fx`) go into
    // its colour transform and matrix. `stage` comes in as it was and goes out as it is. False
    // when the writer failed.
    bool Place(SwfWriterBase& w, const KindEntry& kind, const ShapeByFrame& instance, const CShapeParent& P,
               ObjectDepth d, const ShapeStateExport& how, bool writeDefinitions, bool writeControl,
               SymbolOnStage& stage, const StepEffects& fx = {});

    // The id the drawing was defined under in this export (0: not yet).
    uint16_t DrawingId(const void* drawing) const;

private:
    struct Last {
        uint16_t id = 0;
        uint16_t shadowId = 0;
        PlacementValues values;
    };
    std::unordered_map<const void*, uint16_t> m_drawings;  // the glyph-holder table
    std::unordered_map<const CShapeParent*, Last> m_last;
};

}  // namespace glim::swf
