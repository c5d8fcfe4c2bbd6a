#pragma once
// Editor settings that the vertex model and the shape operations read: the
// frame controller owns one and keeps it up to date, and hands it to the
// operations that need it; tests make their own.

#include "geom/geom_types.h"

namespace glim {

class CShapeParent;
class CVertexByFrame;
class CVertexParent;
class ShapeByFrame;

// The editor's point commands that reach beyond one state (a frame range, the
// whole movie). Each answers false when it leaves the work to the operation's
// own default: the selection scope in this frame, this state only.
class PointEditSink {
public:
    virtual ~PointEditSink() = default;
    // The current key frame's notice that a vertex is about to go.
    virtual void VertexRemoved(CVertexByFrame& /*vertex*/) {}
    // Selects a vertex (or its control point) over the command's frame range.
    virtual bool SelectVertex(ShapeByFrame& /*state*/, CVertexByFrame& /*vertex*/, bool /*control*/) { return false; }
    // Deletes a point over the command's frame range.
    virtual bool DeletePoint(ShapeByFrame& /*state*/, CVertexByFrame& /*vertex*/) { return false; }
    // Converts a vertex between straight and curved in every key frame.
    virtual bool ConvertVertexKind(CShapeParent& /*shape*/, CVertexParent& /*vertexParent*/) { return false; }
    // True when a vertex changing kind keeps the key frames' earlier states (the change can be
    // undone); otherwise those states are given up first.
    virtual bool KeepsVertexHistory() const { return false; }
};

struct EditSettings {
    int handleSize = 3;      // half the side of a point's hit square, pixels
    int selectionScope = 0;  // 0 this frame, 1 all frames, 2 to first, 3 to last
    int currentKeyFrame = 0;
    float zoom = 1.0f;
    PointI origin;
    bool onlySelectedHittable = false;
    int hitTolerance = 3;
    int pointsEdited = 0;
    int pointHit = 0;
    PointI lastPointView;
    int pointToolFlagA = 0;  // cleared when a curve is extended from an end
    int pointToolFlagB = 0;  // set when a curve is extended from an end
    // The editor's point commands; null: each operation's default.
    PointEditSink* pointEdits = nullptr;

    // Point editing.
    PointI mouse;  // current mouse position, view pixels
    bool bonePointsEdited = false;
    float selectedPointCounter = 0.0f;
    PointF lastPointViewF;
    // Symbol-instance edits: set by the command that starts an operation.
    bool editAllInstances = true;
    bool askedThisOperation = false;
    // The single button or sprite-like shape a selection query picked.
    CShapeParent* pickedParent = nullptr;
    // The shape and vertex parent of the point just added by the user.
    CShapeParent* addedShapeParent = nullptr;
    CVertexParent* addedVertexParent = nullptr;
};

// Half side of a handle square at a zoom: grows with the zoom above 3 and
// never drops below one pixel.
int HandleHalfSize(float zoom, int handleSize, bool large);

}  // namespace glim
