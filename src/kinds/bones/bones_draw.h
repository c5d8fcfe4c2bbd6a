#pragma once
// Drawing of bones: each segment of a bone is a glyph of two triangles, from
// the joint to its widest place and on to the next joint.

#include <vector>

#include "geom/geom_types.h"

namespace glim {

class CBonesByFrame;
struct KindEntry;

namespace draw {
struct StateDrawArgs;
}

// One segment's glyph: the joint A, the two sides S1 and S2 of its widest
// place, and the next joint B (exchanged when A turns as a rotation joint).
struct BoneGlyph {
    PointF a, s1, s2, b;
};

// The glyphs of a chain of joints (view points) at a zoom; `rotation[i]` tells
// whether joint i is a rotation joint.
std::vector<BoneGlyph> BoneGlyphs(const std::vector<PointF>& joints, const std::vector<bool>& rotation, float zoom);

// Draws a bone as its glyphs, partly transparent as bones outside the bones
// editing environment always are.
void DrawBone(const CBonesByFrame& bone, const draw::StateDrawArgs& args);

// Sets the drawing of the bones kind's entry.
void AddBonesDrawing(KindEntry& entry);

}  // namespace glim
