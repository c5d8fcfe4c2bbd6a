#pragma once
// Drawing of non-text symbol instances: the symbol's glyph given the
// instance's place, transform, body colour and transparency for the time of
// the drawing (with a shadow pass when the symbol casts one), faded, scaled and
// turned by the instance's transitions, spins and rotations at its frame, the
// box marks of its effects, and the marks of the glyph's points through the
// transform; the in-between frames of an instance drawn at their step.

namespace glim {

class CNonTextByFrame;
struct KindEntry;
namespace draw {
struct MarkArgs;
struct StateDrawArgs;
}  // namespace draw

namespace draw {
void DrawNonTextInstance(CNonTextByFrame& instance, const StateDrawArgs& args);
void DrawNonTextMarks(const CNonTextByFrame& instance, const MarkArgs& args);
}  // namespace draw

// Sets the drawing, step drawing and point marks of the non-text symbol kind's entry.
void AddNonTextDrawing(KindEntry& entry);

}  // namespace glim
