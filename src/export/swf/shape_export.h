#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "export/swf/text_font_layouts.h"
#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/units.h"

#include "geom/affine.h"
#include "geom/geom_types.h"
#include "geom/point.h"

namespace glim {
class CGradient;
class CShapeBitmap;
class CShapeParent;
class ShapeByFrame;
struct KindEntry;
struct OutlineVertex;
struct TweenStepOutline;
struct TweenStraightEnds;
}  // namespace glim

// The DefineShape3 of a shape state of a key frame (its outline, fill and border).
namespace glim::swf {

// Where the shape is exported; chooses the bitmap-fill offsets players need.
enum class BitmapFillContext {
    MainMovie,
    MovieClip,     // a nested movie (movie clip or button exported as a sprite)
    ButtonMovie,   // the current movie is a button's, held by the main movie
    NestedButton,  // the current movie is a button's, held deeper (or by nothing)
};

struct ShapeStateExport {
    // The shape's offset to its own centre (pixels), so that placements turn it about that centre.
    PointD offset;
    // Linear part applied to every point (identity for ordinary shapes; its translation is unused).
    AffineD linear;
    // The variant of drop shadows: a solid fill of the state's body colour, and
    // a line only when the state is not filled.
    bool solidOnly = false;
    // Subtracted from every coordinate written (the stage offset of the main
    // movie's body; 0 elsewhere).
    Twips originX, originY;
    // The outline's direction when it must not be worked out from the state
    // (the two outlines of a morph run the same way).
    std::optional<bool> forward;
    // SWF version and context of the export (bitmap fills only).
    int version = 8;
    BitmapFillContext bitmapContext = BitmapFillContext::MainMovie;
    // A template movie: each text and text field is followed by its text-format record.
    bool templateFile = false;
    // Text fields are placed under their names (off when their variables are named after them).
    bool namedFields = true;
    // Kept by the body export for its run: the fonts' layouts the texts share (null: each text
    // works its font out afresh).
    TextFontLayouts* textFonts = nullptr;
};

// Twips added to a state's bitmap-fill translation for the context and version.
TwipsPoint BitmapFillCorrection(BitmapFillContext context, int version);
// The same for an in-between frame of a tween.
TwipsPoint TweenBitmapFillCorrection(BitmapFillContext context, int version);

// The writer-level definition of a state, into `def`, whose lists keep their room: bounds with a
// one-pixel margin and half the border, a bitmap (when its shape has a defined fill bitmap),
// gradient or solid fill when filled, one line style, of the width the state's kind gives
// (pixels), when it has a border, and its outline from vertex 0 (or the last vertex when the
// outline runs the other way round). An open outline's closing edge gets no line. A state's
// DefineShape3 is this definition, made by its kind, written by WriteDefineShape3.
void ShapeDefinitionFromState(ShapeDefinition& def, const ShapeByFrame& state, uint16_t id, const ShapeStateExport& how,
                              double lineWidth);

// What a definition takes of a state, for an outline told without its state
// (a tween's step).
struct OutlineStyles {
    int thickness = 0;
    bool filled = false;
    Rgba body;
    Rgba border;
    const CGradient* gradient = nullptr;
    const CShapeBitmap* bitmap = nullptr;
    AffineF bitmapFill;  // the image's scale, skew and origin in the state's own pixels
    double lineWidth = 0;
    float x = 0, y = 0;
    bool closed = true;
    RectI bounds;
    // An in-between frame of a tween: its bitmap fill takes the whole fill translation and the
    // tweens' corrections, its gradient the step's own box and no offset, and its bounds
    // `margin` twips more on every side.
    bool tweenFrame = false;
    RectI gradientBox;
    int margin = 0;
};
// The definition of such an outline, by the rules of ShapeDefinitionFromState.
void ShapeDefinitionFromOutline(ShapeDefinition& def, uint16_t id, const OutlineStyles& styles,
                                const std::vector<OutlineVertex>& outline, const ShapeStateExport& how);
// Bounds an outline's styles take from the walk over its corners: the box of the vertices'
// points moved by `pivot`, each rounded as static_cast<int>((x + pivot.x) + 0.5), made into
// bounds by `bounds`.
struct CornersBox {
    PointI pivot;
    RectI (*bounds)(int minX, int minY, int maxX, int maxY) = nullptr;
};
// The same definition of an outline of straight edges in one contour, with its records told as
// the corners of one outline of `polygon` (its end outline when `end`; the start outline also
// sets the move's styles) and the definition's records left empty: false, the definition and
// the styles untouched, for an outline with curves or several contours, without vertices, or
// without `how.forward`. With `box`, the styles' bounds are made in the same walk as the corners.
bool PolygonFromOutline(ShapeDefinition& def, OutlineStyles& styles, const std::vector<OutlineVertex>& outline,
                        const ShapeStateExport& how, Polygon& polygon, bool end, const CornersBox* box = nullptr);
// The same for both outlines of a tween told by its straight ends, in one walk: the corners,
// bounds and styles PolygonFromOutline gives for the start and the end outline DescribeEnds
// would tell. Without `how.forward` the outline runs its own way (OutlineRunsForward), found in
// the same walk; `forward` tells the way taken. False, with nothing touched, without vertices.
bool PolygonFromStraightEnds(ShapeDefinition& startDef, OutlineStyles& startStyles, const CornersBox& startBox,
                             ShapeDefinition& endDef, OutlineStyles& endStyles, const CornersBox& endBox,
                             const TweenStraightEnds& ends, const ShapeStateExport& how, Polygon& polygon,
                             bool& forward);
// The defined fill bitmap of the state's shape, if any.
const CShapeBitmap* FillBitmapOf(const ShapeByFrame& state);

// The drop shadow of a state that its kind defines as a shape: its outline moved by the shadow
// offset of `P`, filled (or, when unfilled, outlined) in the shadow colour.
ShapeDefinition ShadowDefinition(const KindEntry& kind, const ShapeByFrame& s, const CShapeParent& P,
                                 ShapeStateExport how);

// The outline records of a font glyph (a glyph shape state): FillStyle1 1 and
// LineStyle 0 at the move to vertex 0, then every vertex in order and the
// closing edge back to vertex 0; restart vertices begin new contours. Points
// are converted without origin or transform. The font encoder writes them
// with one fill bit and one line bit (WriteShapeRecords(w, records, 1, 1)).
std::vector<ShapeRecord> GlyphRecords(const ShapeByFrame& glyph);

// The direction rule of ShapeDefinitionFromState: from vertex 0 forward when the
// neighbour after the first topmost vertex lies right of the one before it (or
// the outline has several contours), else backward from the last vertex.
bool OutlineRunsForward(const ShapeByFrame& state);
bool OutlineRunsForward(const TweenStepOutline& step);
bool OutlineRunsForward(const TweenStraightEnds& ends);

}  // namespace glim::swf
