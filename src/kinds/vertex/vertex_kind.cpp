/*
 * Fills one KindEntry for the vertex shape kind with its factories, tween builders and duplicate
 * hook, lets three Add helpers extend the same entry, and hands it to the registry.
 */
#include "kinds/vertex/vertex_kind.h"

#include <memory>

#include "kinds/vertex/vertex_copies.h"
#include "kinds/vertex/vertex_draw.h"
#include "kinds/vertex/vertex_records.h"
#include "kinds/vertex/vertex_shape.h"
#include "kinds/vertex/vertex_swf.h"
#include "kinds/vertex/vertex_tween.h"
#include "kinds/vertex/vertex_tween_builder.h"
#include "model/registry/kind_registry.h"

namespace glim {

bool RegisterVertexShape(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kVertexShapeKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<ShapeWV>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<ShapeWVByFrame>()); };
    e.buildTweens = BuildVertexShapeTweens;
    e.makeMaskTween = MakeVertexMaskTween;
    e.duplicateAsNewShape = DuplicateVertexShapeAsNew;
    AddVertexSwf(e);
    AddVertexDrawing(e);
    fun::AddVertexRecords(e);
    // The entry is moved away here, so each helper has to run before this line.
    return registry.AddKind(std::move(e));
}

}  // namespace glim
