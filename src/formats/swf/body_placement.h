#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/swf/placement.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"

// The writer-level half of placing a movie's objects frame by frame: depths,
// the placement tag each place mode asks for (with the object's drop shadow
// and scroll bar), and the small planning rules that need no model.
namespace glim::swf {

// How a tween is placed in an in-between frame.
enum class PlaceMode : uint8_t {
    Nothing = 0,
    NewWithMatrix = 1,
    Replace = 2,
    MoveRatio = 3,
    ReplaceRatio0 = 4,
    NewTranslateColor = 5,
    MoveColor = 6,
    MoveMatrixColor = 8,
    MoveMatrixColorAlways = 9,
    Keep = 10,
    MoveMatrix = 11,
    NewMatrixColor = 12,
    NewMatrixColorName = 14,
    NewTranslateColorName = 15,
    NewMatrixName = 16,
    MoveEffectsOnly = 17,
};

// Depth of an object: E its shape's export depth, b the background shift. A
// mask goes maskDepthCount depths below its own place and clips up to E + b + 1;
// a masked shape sits one depth higher.
struct ObjectDepth {
    uint16_t depth = 0;
    int clip = 0;  // ClipDepth = depth + clip when clip > 0
};
ObjectDepth ComputeObjectDepth(int exportDepth, int backgroundShift, bool maskTween, bool masked, int maskDepthCount);

// The values of one placement at one in-between frame.
struct PlacementValues {
    uint16_t id = 0;
    std::string name;
    uint16_t depth = 0;
    int clip = 0;
    uint16_t ratio = 0;
    Matrix matrix;                   // scale, skew and translation (twips)
    int A = 0, R = 0, G = 0, B = 0;  // colour-transform add terms
    bool colourUnchanged = false;
    bool translationUnchanged = false;
    bool scaleUnchanged = false;
    bool skewUnchanged = false;
};

// The PlaceObject3 extras of a shape with filters, a blend mode or bitmap
// caching; without them PlaceObject2 is used.
struct PlaceObject3Extras {
    std::optional<FilterList> filters;
    std::optional<uint8_t> blendMode;
    bool cacheAsBitmap = false;
};

// The object's own placement tag for its mode (nothing for modes 0, 10, and 17
// without extras; nothing for modes 8 and 9 when every value is unchanged).
// clipActions go with the named modes.
void WriteObjectPlacement(SwfWriterBase& w, PlaceMode mode, const PlacementValues& v,
                          const std::optional<PlaceObject3Extras>& extras = std::nullopt,
                          const ClipActionRecordsWriter& clipActions = {});

// The drop shadow one depth below the object: the object's matrix and clip,
// the shadow's own translation, no colour adds. Named modes place no shadow.
void WriteShadowPlacement(SwfWriterBase& w, PlaceMode mode, const PlacementValues& object, uint16_t shadowId, Twips xs,
                          Twips ys);

// The scroll bar of a text field one depth above it, named after the field
// with "sbar", at its translation, without a colour transform.
void WriteScrollBarPlacement(SwfWriterBase& w, PlaceMode mode, const PlacementValues& object, uint16_t scrollBarId,
                             Twips x, Twips y);
// The scroll bar's translation from the field's width and height (pixels), its
// thumb setting and the field's translation.
TwipsPoint ScrollBarTranslation(double width, double height, double thumb, Twips tx, Twips ty);

// Whether a changing plain shape is cheaper as one morph than redefined in
// each of the T + 1 in-between frames; edges counts 1 per straight and 2 per
// curved edge.
bool MorphIsSmaller(int edges, bool noOutline, int inBetweenCount);

// The instance name under which a motion-script clip is placed: the shape's
// name without spaces, '.', '-' and '/', when that is a usable name that no
// other clip of the movie shares; else "mscrpt_" and the shape's index.
std::string MotionScriptClipName(std::string_view instanceName, int shapeIndex, bool nameShared);

}  // namespace glim::swf
