#pragma once
// Editor settings that the vertex model and the shape operations read: the
// main frame keeps these up to date; tests set them directly.

#include <vector>

#include "geom/geom_types.h"

namespace glim {

class CShapeParent;
class CVertexParent;

struct EditSettings {
    int handleSize = 3;        // half the side of a point's hit square, pixels
    int selectionScope = 0;    // 0 this frame, 1 all frames, 2 to first, 3 to last
    int currentKeyFrame = 0;
    float zoom = 1.0f;
    IPoint origin;
    bool onlySelectedHittable = false;
    int hitTolerance = 3;
    int pointsEdited = 0;
    int pointHit = 0;
    IPoint lastPointView;
    int pointToolFlagA = 0;   // cleared when a curve is extended from an end
    int pointToolFlagB = 0;   // set when a curve is extended from an end
    // The current key frame's notification that a vertex is about to go.
    void (*vertexRemoved)(void* vertex) = nullptr;

    // Point editing.
    IPoint mouse;                    // current mouse position, view pixels
    bool bonePointsEdited = false;
    float selectedPointCounter = 0.0f;
    FPoint lastPointViewF;
    // Symbol-instance edits: set by the command that starts an operation.
    bool editAllInstances = true;
    bool askedThisOperation = false;
    bool editingButtonState = false;
    // Selection gathering of the main frame.
    std::vector<CShapeParent*> collectedParents;
    CShapeParent* pickedParent = nullptr;
    // The shape and vertex parent of the point just added by the user.
    CShapeParent* addedShapeParent = nullptr;
    CVertexParent* addedVertexParent = nullptr;
    // Frame-range commands of the tools; when not installed a vertex is
    // selected in this frame (scope 0) or through its parent (scope 1).
    void (*selectVertexCommand)(void* state, void* vertex, bool control) = nullptr;
    void (*deletePointCommand)(void* state, void* vertex) = nullptr;
    // Converts a vertex between straight and curved in every key frame.
    void (*convertVertexKind)(CShapeParent* shape, CVertexParent* vertexParent) = nullptr;
};

EditSettings& Editor();

// Half side of a handle square at a zoom: grows with the zoom above 3 and
// never drops below one pixel.
int HandleHalfSize(float zoom, int handleSize, bool large);

}  // namespace glim
