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
#include "kinds/vertex/vertex_tween.h"
#include "kinds/vertex/vertex_tween_builder.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

// Pasted or duplicated as a new shape: the parent copied under the movie's next shape label, and
// the state copied onto it with its bones as new bones shapes of the movie.
std::unique_ptr<ShapeByFrame> DuplicateNSidedAsNew(const ShapeByFrame& state, CFunMovie& movie,
                                                   const KindRegistry& /*kinds*/) {
    const auto* s = dynamic_cast<const NSidedByFrame*>(&state);
    const CShapeParent* source = state.GetShapeParent();
    if (!s || !source) return nullptr;
    return AdoptAsNewShape(source->CloneWithName(""), movie,
                           [&](CShapeParent* parent) { return s->CloneIntoParent(parent, movie); });
}

}  // namespace

bool RegisterNSided(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kNSidedKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<NSidedShape>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<NSidedByFrame>()); };
    e.buildTweens = BuildVertexShapeTweens;
    e.makeMaskTween = MakeVertexMaskTween;
    e.duplicateAsNewShape = DuplicateNSidedAsNew;
    AddVertexSwf(e);
    AddVertexDrawing(e);
    e.draw = DrawNSidedState;
    e.drawMarks = DrawNSidedMarks;
    // The binding pass marks the shape's interior in the view's line-clearance grid.
    e.paintGrid = [](const ShapeByFrame& state, app::ByteGrid& grid, PointI origin) {
        if (const auto* s = dynamic_cast<const NSidedByFrame*>(&state)) s->FillIntoGrid(grid, origin);
    };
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
