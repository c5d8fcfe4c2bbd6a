#pragma once
// Morph shapes of an imported SWF movie. A morph becomes one drawn shape whose
// vertices know where they start and where they end: the first contour of the
// start edges gives the vertices, the end edges, edge by edge, their end
// positions (and a curve's end handle). Fill and outline come from the start
// styles; with the end styles of the same index they give the shape's look
// at each ratio in between (MorphLook).
//
// The movie's key frames tween the outline: a later key frame holds a copy of
// the shape moved to its end positions, made when a shape (or another morph)
// placed afterwards starts where the morph ends (OutlineContinues,
// AdvanceOutline).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "formats/swf/import/swf_records.h"
#include "formats/swf/shape.h"

namespace glim {

class CFunMovie;
class NSidedShape;
class NSidedByFrame;
class ShapeByFrame;

// The fill and the line the morph's shape took from its start styles, each
// with the end style of the same index. A half is unset where the shape took
// no such style, or one of the styles a style change added, which has no end.
struct MorphLook {
    std::optional<swf::FillStyle> startFill, endFill;
    std::optional<swf::LineStyle> startLine, endLine;
};

struct ImportedMorph {
    uint16_t id = 0;
    std::unique_ptr<NSidedShape> ownedParent;   // until the first placement hands it to a movie
    std::unique_ptr<NSidedByFrame> ownedShape;  // holds vertices of the parent, so it goes first
    NSidedByFrame* shape = nullptr;
    CFunMovie* owner = nullptr;
    uint16_t bitmapId = 0;  // of the start fill
    // The id of a live placement whose outline ends where this morph starts;
    // placing the morph carries that placement on.
    uint16_t matchId = 0;
    // The end styles, as read.
    std::vector<swf::FillStyle> endFills;
    std::vector<swf::LineStyle> endLines;
    // Shared by the placements of the morph.
    std::shared_ptr<const MorphLook> look;

    ImportedMorph();
    ~ImportedMorph();
    ImportedMorph(ImportedMorph&&) noexcept;
    ImportedMorph& operator=(ImportedMorph&&) noexcept;
};

// Reads the morph into `out`. False when the start edges make no shape (no
// move and no fill style naming a style): nothing is left of the tag then.
bool ReadMorphShape(const swf::import::MorphShapeTag& tag, ImportedMorph& out);

// True when `next` starts where `shape` ends: both drawn shapes with as many
// vertices, pairwise of one kind (line or curve), each end position equal to
// the next's position and, for curves, each end handle to the next's handle.
bool OutlineContinues(const ShapeByFrame& shape, const ShapeByFrame& next);

// The vertices of `shape` move to their end positions and handles and take
// the end positions and handles of `next`'s vertices of the same index
// (none for vertices without an end: they end at 0, 0).
void AdvanceOutline(ShapeByFrame& shape, const ShapeByFrame& next);

// The shape takes the look part `t` of the way from the start styles to the
// end styles (0: the start, 1: the end): colours and transparencies, the line
// width, and a gradient's or bitmap's matrix. Halves unset change nothing.
void ShowMorphLook(ShapeByFrame& shape, const MorphLook& look, float t);

// Every position and handle of `shape` moves the part t of the way to its end
// (1: onto it; a t below 0 moves it back along the same line).
void MoveOutlineTowardEnd(ShapeByFrame& shape, float t);

}  // namespace glim
