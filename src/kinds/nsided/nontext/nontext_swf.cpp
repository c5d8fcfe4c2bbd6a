#include "kinds/nsided/nontext/nontext_swf.h"

#include <cstdint>
#include <memory>

#include "export/swf/shape_export.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/vertex/vertex_swf.h"
#include "model/registry/kind_registry.h"

namespace glim {

namespace {

bool DefineNonTextInstance(const ShapeByFrame& state, std::uint16_t id, const swf::ShapeStateExport& how,
                           swf::ShapeDefinition& out) {
    const auto* instance = dynamic_cast<const CNonTextByFrame*>(&state);
    if (!instance) return false;
    NSidedShape parent;
    const std::unique_ptr<NSidedByFrame> drawn = instance->DrawnCopy(parent);
    // An instance whose holder has no glyph shows nothing.
    if (!drawn || drawn->GetVertexCount() == 0) return false;
    KindEntry outline;
    AddVertexSwf(outline);
    return outline.defineSwf(*drawn, id, how, out);
}

}  // namespace

void AddNonTextSwf(KindEntry& entry) { entry.defineSwf = DefineNonTextInstance; }

}  // namespace glim
