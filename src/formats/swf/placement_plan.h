#pragma once

#include <cstdint>

// The plan of one object of a key frame: whether it writes anything there, whether a changing
// plain shape is written as one morph moved by its ratio or redefined in each in-between frame
// (whichever is smaller), and whether it leaves the display list after the key frame. The body
// export runs it; how each in-between frame then places what the plan lets through (anew, in place
// of what its depth shows, or moved, and nothing where nothing changed) follows from what the depth
// already shows.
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

// What the plan needs to know of an object (its shape parent P) in this key frame.
struct TweenFacts {
    TweenCharacter character = TweenCharacter::Plain;
    bool motionScriptOr3d = false;  // P has a motion-script or 3D effect
    bool hasPrevious = false;       // P is on the display list from the previous exported frame
    bool morphOnDisplay = false;    // what P shows there is a morph
    bool fillBitmap = false;        // P is filled with a bitmap
    bool endsAtNext = false;        // the next exported frame does not hold P
    bool lastFrame = false;
    int inBetweenCount = 0;  // T: in-between frames 0 .. T
    // For the morph estimate of a plain shape's tween.
    bool moves = false;      // along a curved easing, or along a motion path without easing
    int edges = 0;           // 1 per straight edge, 2 per curved edge
    bool noOutline = false;  // start and end outline thickness both 0
    bool activeSpin = false;
    bool effectSource = false;  // follows another shape's spin and rotate effects
    bool rotationTween = false;
    bool cubic = false;
    bool closed = true;
    bool changes = true;  // its start and end differ (outline, colours, fill or effect factors)
};

// Whether the object places a symbol: a symbol, or a shape with a motion-script or 3D effect.
inline bool IsSymbolish(const TweenFacts& f) { return f.character != TweenCharacter::Plain || f.motionScriptOr3d; }

struct TweenPlan {
    // Nothing of the object is written in this key frame: it keeps the placement it has.
    bool excluded = false;
    // Written as one morph moved by its ratio.
    bool morph = false;
    // Removed from the display list after the key frame's last in-between frame.
    bool removeAtEnd = false;
};

TweenPlan PlanTween(const TweenFacts& facts);

}  // namespace glim::swf
