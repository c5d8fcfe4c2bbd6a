#pragma once
// Drawing of bones: each segment of a bone is a glyph of two triangles, from
// the joint to its widest place and on to the next joint.

#include <vector>

#include "geom/geom_types.h"

namespace glim {

class CBonesByFrame;
class CBonesSkeleton;
class CSkeleton;
struct KindEntry;

namespace draw {
struct StateDrawArgs;
struct MarkArgs;
}  // namespace draw

// One segment's glyph: the joint A, the two sides S1 and S2 of its widest
// place, and the next joint B (exchanged when A turns as a rotation joint).
struct BoneGlyph {
    PointF a, s1, s2, b;
    int segment = 0;  // from joint `segment` to the next
};

// The glyphs of a chain of joints (view points) at a zoom; `rotation[i]` tells
// whether joint i is a rotation joint.
std::vector<BoneGlyph> BoneGlyphs(const std::vector<PointF>& joints, const std::vector<bool>& rotation, float zoom);

// Draws a bone as its glyphs, partly transparent as bones outside the bones
// editing environment always are; in that environment the segments after
// selected joints are outlined in the selection colour. With the window's
// bones-as-outlines flag a bone is drawn as a plain vertex shape.
void DrawBone(CBonesByFrame& bone, const draw::StateDrawArgs& args);

// The joint handles: a triangle on each joint of a selected bone or a selected
// joint, the six-pixel dot of the others when every point shows. Nothing in
// the bones editing environment.
void DrawBoneHandles(const CBonesByFrame& bone, const draw::MarkArgs& args);

// The joint marks of the skeleton's bones: a triangle on each joint that the
// mappings of selected vertices use (first, second or both joints, each in its
// colour). Nothing in the bones editing environment.
void DrawJointMarks(const CBonesByFrame& bone, const draw::MarkArgs& args);
// Marks the joints of the selected vertices, then draws every bone's joint marks.
void DrawSkeletonJointMarks(CBonesSkeleton& skeleton, const draw::MarkArgs& args);
// The points of every bone of a skeleton, then the joint marks of its bones
// (the marks of the state that owns the skeleton; other skeletons draw nothing).
void DrawSkeletonMarks(CSkeleton& skeleton, const draw::MarkArgs& args);

// Sets the drawing of the bones kind's entry.
void AddBonesDrawing(KindEntry& entry);

}  // namespace glim
