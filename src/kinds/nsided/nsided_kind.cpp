#include "kinds/nsided/nsided_kind.h"

#include <memory>

#include "kinds/nsided/nontext/nontext_convert.h"
#include "kinds/nsided/nsided.h"
#include "kinds/nsided/nsided_draw.h"
#include "kinds/nsided/nsided_records.h"
#include "kinds/vertex/vertex_copies.h"
#include "kinds/vertex/vertex_draw.h"
#include "kinds/vertex/vertex_kind.h"
#include "kinds/vertex/vertex_swf.h"
#include "kinds/vertex/vertex_tween_builder.h"
#include "model/registry/kind_registry.h"

namespace glim {

bool RegisterNSided(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kNSidedKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<NSidedShape>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<NSidedByFrame>()); };
    e.buildTweens = BuildVertexShapeTweens;
    e.duplicateAsNewShape = DuplicateVertexShapeAsNew;
    AddVertexSwf(e);
    AddVertexDrawing(e);
    e.draw = DrawNSidedState;
    e.drawMarks = DrawNSidedMarks;
    e.parentTags = {"$np$", "$nsidedshape$"};
    e.stateTags = {"$ns$", "$nsidedbyframe$"};
    e.readParent = ReadNSidedShape;
    e.readState = ReadNSidedByFrame;
    fun::AddNSidedRecords(e);
    AddNSidedSymbolConversion(e);
    const bool kind = registry.AddKind(std::move(e));
    return AddVertexRecordTags(registry) && kind;
}

}  // namespace glim
