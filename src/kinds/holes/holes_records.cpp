// Document records of shapes with holes: the vertex shape's records behind
// tags of their own.

#include <memory>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/records/record_filing.h"
#include "formats/fun/records/shape_records.h"
#include "kinds/holes/holes.h"
#include "kinds/holes/holes_kind.h"
#include "kinds/vertex/vertex_copies.h"
#include "kinds/vertex/vertex_draw.h"
#include "kinds/vertex/vertex_records.h"
#include "kinds/vertex/vertex_swf.h"
#include "kinds/vertex/vertex_tween.h"
#include "kinds/vertex/vertex_tween_builder.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

// The writer is reached through the base type, so the cast decides the form: an object of another
// class gets only the base record. One whose validity mark is not 1 is reported before the tag
// goes out, so no half record starts.
bool WriteHoleShape(const CShapeParent& p, FunWriter& out, FunDocContext& doc, bool all) {
    const auto* shape = dynamic_cast<const CShapeWHole*>(&p);
    if (!shape) return fun::WriteParentBase(p, out, doc, all);
    if (shape->m_nValid != 1) return out.BadPointer("CShapeWhole");
    out.Tag("$hp$");
    return fun::WriteVertexShape(*shape, out, doc, all);
}

// The state is written like a vertex shape's: a shape read back keeps its
// outline in every key frame that held it.
bool WriteHoleState(const ShapeByFrame& s, FunWriter& out, FunDocContext& doc, bool all) {
    // Same order as for the parent: class, validity mark, tag, then the vertex body.
    const auto* state = dynamic_cast<const CShapeWHoleByFrame*>(&s);
    if (!state) return fun::WriteStateBase(s, out, doc, all);
    if (state->m_nValid != 1) return out.BadPointer("CShapeWHoleByFrame");
    out.Tag("$hps$");
    return fun::WriteVertexState(*state, out, doc, all);
}

// The body after the tag is read by the vertex reader, the counterpart of the vertex writer used
// in WriteHoleShape; the two sides must stay in step.
bool ReadHoleShape(BodyParse& p) {
    return ReadAndFileParent<CShapeWHole>(
        p, [](FunReader& in, FunDocContext& doc, CShapeWHole& shape) { return fun::ReadVertexShape(in, doc, shape); },
        CShapeWHole::kClassName);
}

// Only the state class differs from the vertex kind here, which keeps a state read back a shape
// with holes.
bool ReadHoleState(BodyParse& p) {
    return ReadAndFileState<CShapeWHoleByFrame>(p, [](FunReader& in, FunDocContext& doc, CShapeWHoleByFrame& state) {
        return fun::ReadVertexState(in, doc, state);
    });
}

}  // namespace

// Joins the pieces into one registry entry. Its kind pointer is the same address that Kind()
// returns in both classes, so an object leads back to this entry. The result is whatever the
// registry answers.
bool RegisterShapeWithHoles(KindRegistry& registry) {
    KindEntry e;
    e.kind = &kShapeWHoleKind;
    e.makeParent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<CShapeWHole>()); };
    e.makeState = [] { return std::unique_ptr<ShapeByFrame>(std::make_unique<CShapeWHoleByFrame>()); };
    // Tweens, masks, duplication, drawing and export come from the vertex kind unchanged; only the
    // factories and the records are specific to this one.
    e.buildTweens = BuildVertexShapeTweens;
    e.makeMaskTween = MakeVertexMaskTween;
    e.duplicateAsNewShape = DuplicateVertexShapeAsNew;
    AddVertexSwf(e);
    AddVertexDrawing(e);
    // Both spellings are listed for reading, while the writers above emit only the short one, so
    // the short tag must stay in each list.
    e.parentTags = {"$hp$", "$shapewithhole$"};
    e.stateTags = {"$hps$", "$shapewithholebyframe$"};
    e.readParent = ReadHoleShape;
    e.readState = ReadHoleState;
    e.writeParent = WriteHoleShape;
    e.writeState = WriteHoleState;
    return registry.AddKind(std::move(e));
}

}  // namespace glim
