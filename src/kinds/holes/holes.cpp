/*
 * Supplies copying and construction for shapes with holes. The copies rely on the vertex classes'
 * CopyTo for the contents and only choose the concrete class here.
 */
#include "kinds/holes/holes.h"

namespace glim {

CShapeWHole::~CShapeWHole() = default;

std::unique_ptr<CShapeParent> CShapeWHole::Clone() const {
    auto p = std::make_unique<CShapeWHole>();
    CopyTo(p.get());
    return p;
}

std::unique_ptr<CShapeParent> CShapeWHole::CloneWithName(const std::string& name) const {
    auto p = std::make_unique<CShapeWHole>();
    CopyTo(p.get());
    // The name is set after CopyTo, so nothing copied can replace it.
    p->SetName(name);
    return p;
}

CShapeWHoleByFrame::CShapeWHoleByFrame(CShapeParent* parent, ColorRef body, std::uint32_t borderThickness,
                                       ColorRef border, int filled) {
    SetShapeParent(parent);
    m_BodyColor = body;
    m_nBorderThickness = borderThickness;
    m_BorderColor = border;
    // Any nonzero value is stored as 1.
    m_bFilled = filled ? 1 : 0;
}

CShapeWHoleByFrame::~CShapeWHoleByFrame() = default;

std::unique_ptr<ShapeWVByFrame> CShapeWHoleByFrame::Duplicate() const {
    auto s = std::make_unique<CShapeWHoleByFrame>();
    CopyTo(s.get());
    return s;
}

}  // namespace glim
