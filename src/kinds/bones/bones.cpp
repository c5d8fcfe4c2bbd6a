/*
 * Copies bones and places them in the movie's stacking order and list of bones parents. A frame
 * state refers to its CBonesShape through m_pShapeParent, so DuplicateAsNewShape has to copy the
 * shape first, then the state onto it.
 */
#include "kinds/bones/bones.h"

#include <algorithm>

#include "model/movie/fun_movie.h"

namespace glim {

CBonesShape::~CBonesShape() = default;

std::unique_ptr<CShapeParent> CBonesShape::Clone() const {
    auto p = std::make_unique<CBonesShape>();
    CopyTo(p.get());
    return p;
}

std::unique_ptr<CShapeParent> CBonesShape::CloneWithName(const std::string& name) const {
    auto p = std::make_unique<CBonesShape>();
    CopyTo(p.get());
    p->SetName(name);
    return p;
}

void CBonesShape::SetTopLevelInMovie(const CFunMovie& movie) {
    int top = -1;
    // Skipping this shape keeps a repeated call from raising it above its own level.
    for (int i = 0; i < movie.GetBonesParentCount(); ++i)
        if (const CShapeParent* p = movie.GetBonesParent(i); p && p != this) top = std::max(top, p->GetLevel());
    SetLevel(top + 1);
}

CBonesByFrame::CBonesByFrame() {
    m_BodyColor = 0xFFFFFF;
    m_bFilled = 0;
    m_nBorderThickness = 1;
    m_BorderColor = 0;
}

CBonesByFrame::CBonesByFrame(CBonesShape* parent) : CBonesByFrame() { SetShapeParent(parent); }

CBonesByFrame::~CBonesByFrame() = default;

std::unique_ptr<ShapeWVByFrame> CBonesByFrame::Duplicate() const {
    auto s = std::make_unique<CBonesByFrame>();
    CopyTo(s.get());
    return s;
}

int CBonesByFrame::GetParentIndex(const CFunMovie& movie) const {
    return m_pShapeParent ? movie.FindBonesParentIndex(m_pShapeParent) : -1;
}

std::unique_ptr<CBonesByFrame> CBonesByFrame::DuplicateAsNewShape(CFunMovie& movie) const {
    const auto* shape = dynamic_cast<const CBonesShape*>(m_pShapeParent);
    // Without a bones parent it stops before the movie is asked for a label.
    if (!shape) return nullptr;
    std::string label;
    movie.MakeBonesLabel(label);
    std::unique_ptr<CShapeParent> copied = shape->CloneWithName(label);
    auto* parent = static_cast<CBonesShape*>(copied.get());
    parent->SetTopLevelInMovie(movie);
    std::unique_ptr<ShapeWVByFrame> d = DuplicateForParent(parent);
    if (!d) return nullptr;
    // Added only once the state is copied, so a failed copy leaves the movie's list as it was.
    movie.AddBonesParent(std::move(copied));
    // The cast relies on DuplicateForParent giving the type that Duplicate builds.
    return std::unique_ptr<CBonesByFrame>(static_cast<CBonesByFrame*>(d.release()));
}

}  // namespace glim
