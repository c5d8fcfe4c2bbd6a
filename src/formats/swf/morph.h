#pragma once

#include <cstdint>
#include <vector>

#include "formats/swf/shape.h"
#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"

// DefineMorphShape (46): one shape that players blend from its start to its
// end outline by the ratio of each placement.
namespace glim::swf {

struct MorphGradientRecord {
    GradientRecord start, end;
};

struct MorphFillStyle {
    FillKind kind = FillKind::Solid;  // Solid, LinearGradient or RadialGradient
    Rgba startColor, endColor;
    Matrix startMatrix, endMatrix;
    std::vector<MorphGradientRecord> gradient;
};

struct MorphLineStyle {
    Twips startWidth, endWidth;
    Rgba startColor, endColor;
};

struct MorphShapeDefinition {
    uint16_t id = 0;
    Rect startBounds, endBounds;
    std::vector<MorphFillStyle> fills;
    std::vector<MorphLineStyle> lines;
    // The start outline with its style changes; the end outline with moves
    // only. Their edges and moves correspond one to one.
    std::vector<ShapeRecord> startRecords;
    std::vector<ShapeRecord> endRecords;
    // Two closed outlines of straight edges told by their corners instead, when `polygon.start`
    // is not empty (the records are then unused): most tweens are such, and their corners are
    // written without records being made and compared.
    Polygon polygon;
};

// The end records that correspond to the start records of another outline of
// the same structure: style changes without a move are dropped.
std::vector<ShapeRecord> MorphEndRecords(const std::vector<ShapeRecord>& records);
// The same into `out` (emptied first; its room is kept).
void MorphEndRecords(const std::vector<ShapeRecord>& records, std::vector<ShapeRecord>& out);
// The same made of `records` themselves, without a copy.
void ToMorphEndRecords(std::vector<ShapeRecord>& records);

// Writes the tag. Edges too long for a record are split in both outlines
// alike; a straight edge whose counterpart is curved becomes a curve. Outlines
// whose edges do not correspond fail the export.
void WriteDefineMorphShape(SwfWriterBase& w, const MorphShapeDefinition& morph);

}  // namespace glim::swf
