#include "kinds/nsided/nontext/nontext_swf.h"

#include <cstdint>
#include <memory>

#include "export/swf/shape_export.h"
#include "export/swf/symbol_placement.h"
#include "geom/color.h"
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

// The glyph an instance shows, when it has points to show.
const CNonTextGlyph* ShownGlyph(const CNonTextByFrame& instance) {
    const CNonTextGlyph* g = instance.GetGlyph();
    return g && g->GetVertexCount() > 0 ? g : nullptr;
}

bool PlaceNonTextInstance(const ShapeByFrame& state, swf::SymbolInstance& out) {
    const auto* instance = dynamic_cast<const CNonTextByFrame*>(&state);
    const CNonTextGlyph* g = instance ? ShownGlyph(*instance) : nullptr;
    if (!g) return false;
    out.drawing = instance->GetNonText()->GetGlyphHolder();
    out.transform = instance->InstanceTransform();
    out.transform.tx = instance->Position().x;
    out.transform.ty = instance->Position().y;
    // The drawing is defined in the glyph's colours; the instance adds its own difference. A
    // bitmap carries no transparency of its own, so the instance's is taken whole.
    const int trans = static_cast<int>(instance->m_nBodyTrans);
    if (instance->GetNonText()->GetShapeBitmap()) {
        out.A = -trans;
        out.R = out.G = out.B = 0;
        return true;
    }
    out.A = static_cast<int>(g->m_nBodyTrans) - trans;
    if (instance->GetGradient()) {
        out.R = out.G = out.B = 0;
        return true;
    }
    const ColorRef mine = instance->m_BodyColor, glyph = g->m_BodyColor;
    out.R = static_cast<int>(RedOf(mine)) - static_cast<int>(RedOf(glyph));
    out.G = static_cast<int>(GreenOf(mine)) - static_cast<int>(GreenOf(glyph));
    out.B = static_cast<int>(BlueOf(mine)) - static_cast<int>(BlueOf(glyph));
    return true;
}

// The glyph's drawing in its own coordinates and colours: an instance at the origin, untransformed.
bool DefineNonTextDrawing(const ShapeByFrame& state, const swf::ShapeStateExport& how, swf::ShapeDefinition& out) {
    const auto* instance = dynamic_cast<const CNonTextByFrame*>(&state);
    const CNonTextGlyph* g = instance ? ShownGlyph(*instance) : nullptr;
    if (!g) return false;
    // The symbol keeps the box of the drawing it was defined with, in twips.
    if (CShapeNonText* symbol = instance->GetNonText()) {
        const RectI box = g->Bounds();
        symbol->SetExportLeft(box.left * 20);
        symbol->SetExportRight(box.right * 20);
        symbol->SetExportTop(box.top * 20);
        symbol->SetExportBottom(box.bottom * 20);
    }
    const std::unique_ptr<ShapeByFrame> plain = instance->Clone();
    plain->m_Position = PointF{0, 0};
    plain->SetInstanceTransform(AffineF{});
    plain->m_BodyColor = g->m_BodyColor;
    plain->m_nBodyTrans = g->m_nBodyTrans;
    return DefineNonTextInstance(*plain, 0, how, out);
}

}  // namespace

void AddNonTextSwf(KindEntry& entry) {
    entry.defineSwf = DefineNonTextInstance;
    entry.placeSwfSymbol = PlaceNonTextInstance;
    entry.defineSwfSymbol = DefineNonTextDrawing;
}

}  // namespace glim
