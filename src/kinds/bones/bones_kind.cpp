/*
 * Builds the registry entry of the bones kind, with its factories, duplication, record handlers
 * and drawing, and registers it together with the skeleton support.
 */
#include "kinds/bones/bones_kind.h"

#include <memory>

#include "kinds/bones/bones.h"
#include "kinds/bones/bones_draw.h"
#include "kinds/bones/bones_records.h"
#include "kinds/vertex/vertex_tween.h"
#include "model/registry/kind_registry.h"

namespace glim {

bool RegisterBones(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kBonesKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CBonesShape>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CBonesByFrame>()); };
    e.makeMaskTween = MakeVertexMaskTween;
    e.duplicateAsNewShape = [](const ShapeByFrame& state, CFunMovie& movie,
                               const KindRegistry&) -> std::unique_ptr<ShapeByFrame> {
        const auto* bone = dynamic_cast<const CBonesByFrame*>(&state);
        return bone ? bone->DuplicateAsNewShape(movie) : nullptr;
    };
    fun::AddBonesRecords(e);
    AddBonesDrawing(e);
    // The entry is moved away here, so it must be complete by now.
    const bool kind = registry.AddKind(std::move(e));
    // The tags are added even when AddKind failed, since the call stands left of the &&.
    return fun::AddSkeletonTags(registry) && kind;
}

}  // namespace glim
