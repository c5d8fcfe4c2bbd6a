#pragma once

#include <cstdint>
#include <vector>

#include "formats/swf/body_placement.h"

// The plan of one tween for one key frame: what each in-between frame
// defines and how it places the object, and whether the object leaves the
// display list before or after. An object that stays on the display list is
// moved rather than placed again, an unchanged one writes nothing, and a
// changing plain shape is written as one morph or redefined in each frame,
// whichever is smaller.
namespace glim::swf {

// What kind of character a tween places.
enum class TweenCharacter : uint8_t {
    Plain,        // a shape drawn by its outline
    Text,         // static text
    TextField,    // an edit text
    NonText,      // a symbol of a glyph holder's shape
    EmbeddedSwf,  // a clip that loads another movie
    Clip,         // a sprite, button, FLV sprite or FLV video
    Component,
};

// What the plan needs to know of a tween (its shape parent P) in this key frame.
struct TweenFacts {
    TweenCharacter character = TweenCharacter::Plain;
    bool skipped = false;           // a mask's own tween (its mask tween is planned)
    bool motionScriptOr3d = false;  // P has a motion-script or 3D effect (not while its clip exports)
    bool hasPrevious = false;       // P has a state in an earlier exported frame
    bool changes = false;           // start and end differ
    bool transform = false;         // a symbol's matrix changes or it moves along an offset
    bool colour = false;            // body colour or transparency change
    bool animatedFilter = false;
    bool fillBitmap = false;    // P is filled with a bitmap
    bool matrixNeeded = false;  // the start or end state is scaled, skewed or rotated
    // A non-text symbol whose glyph holder's shape differs in colour or transparency from the
    // tween's body at its start.
    bool holderColourDiffers = false;
    bool namedTextField = false;       // a text field placed under its instance name
    double effectiveTransparency = 0;  // with the effects applied; 0 opaque
    bool endsAtNext = false;           // the next key frame does not hold P
    bool lastFrame = false;
    int frameIndex = 0;
    int inBetweenCount = 0;  // T: in-between frames 0 .. T
    // For the morph estimate of a plain shape.
    bool moves = false;      // along a curved easing, or along a motion path without easing
    int edges = 0;           // 1 per straight edge, 2 per curved edge
    bool noOutline = false;  // start and end outline thickness both 0
    bool activeSpin = false;
    bool effectSource = false;  // follows another shape's spin and rotate effects
    bool rotationTween = false;
    bool cubic = false;
    bool closed = true;
};

// Whether the tween places a symbol: a symbol tween, or a shape with a motion-script or 3D effect.
inline bool IsSymbolish(const TweenFacts& f) { return f.character != TweenCharacter::Plain || f.motionScriptOr3d; }

// What the shape parent keeps from key frame to key frame for the plan.
struct ParentPlanState {
    bool onDisplay = false;  // a plain shape written as a morph stays at its depth
    bool unchanged = false;  // its last tween had no changes
};

// The values a placement's colour adds are computed against.
enum class ColourBase : uint8_t {
    Unchanged,          // the plan leaves the base as it was
    TweenColour,        // the tween's transparency and body colour
    TweenColourOpaque,  // transparency 0 and the tween's body colour
    HolderShape,        // the glyph holder shape's transparency and body colour
    HolderShapeOpaque,  // transparency 0 and the holder shape's body colour
    White,              // transparency 0, white
};

struct TweenPlan {
    std::vector<DefineKind> define;  // per in-between frame 0 .. T
    std::vector<PlaceMode> place;
    bool removeAtStart = false;
    bool removeAtEnd = false;
    bool excluded = false;
    bool morph = false;  // written as one morph moved by ratio
    // The object enters anew: its last placement is forgotten, so its first move is written.
    bool resetLastPlacement = false;
    ColourBase colourBase = ColourBase::Unchanged;
};

// Plans the tween and updates what its shape parent keeps. A skipped tween is
// excluded and leaves the parent as it was.
TweenPlan PlanTween(const TweenFacts& facts, ParentPlanState& parent);

}  // namespace glim::swf
