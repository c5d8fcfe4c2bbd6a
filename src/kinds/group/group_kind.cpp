/*
 * Fills one kind entry with the group's factories, tween builder, record handlers and drawing,
 * then hands it to the registry in a single call. AddKind takes the entry by move, so every
 * setting has to be in place before that last line.
 */
#include "kinds/group/group_kind.h"

#include <memory>

#include "kinds/group/group.h"
#include "kinds/group/group_draw.h"
#include "kinds/group/group_records.h"
#include "kinds/group/group_tween.h"
#include "model/registry/kind_registry.h"

namespace glim {

bool RegisterGroup(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kGroupKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CShapeGroupParent>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CShapeGroup>()); };
    e.buildTweens = BuildGroupTweens;
    e.duplicateAsNewShape = [](const ShapeByFrame& state, CFunMovie& movie,
                               const KindRegistry& kinds) -> std::unique_ptr<ShapeByFrame> {
        // A state that is not a CShapeGroup gives null, not a copy.
        const auto* group = dynamic_cast<const CShapeGroup*>(&state);
        return group ? group->DuplicateAsNewShape(movie, kinds) : nullptr;
    };
    fun::AddGroupRecords(e);
    AddGroupDrawing(e);
    return registry.AddKind(std::move(e));
}

}  // namespace glim
