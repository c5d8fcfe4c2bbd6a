#pragma once

namespace glim {

struct KindEntry;
struct TweenStepOutline;
namespace swf {
struct Polygon;
struct ShapeDefinition;
struct ShapeStateExport;
}  // namespace swf

// The SWF export of the vertex kinds (vertex and n-sided shapes): a state's
// DefineShape3, whose line is the border thickness times the shape's line
// scale, and a tween's morph from its first to its last step.
void AddVertexSwf(KindEntry& entry);

// The definition of a described step of a tween, as the morph makes its two outlines: with
// records, or, for one contour of straight edges, with its outline told as corners of `polygon`
// (its end outline when `end`), whose bounds are made in the same walk (false, nothing made, for
// other outlines).
void DefineStepRecords(const TweenStepOutline& step, swf::ShapeDefinition& def, const swf::ShapeStateExport& how);
bool DefineStepPolygon(const TweenStepOutline& step, swf::ShapeDefinition& def, const swf::ShapeStateExport& how,
                       swf::Polygon& polygon, bool end);

}  // namespace glim
