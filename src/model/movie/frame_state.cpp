#include "model/movie/frame_state.h"

#include "model/geom/vertex.h"

#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

FrameState::FrameState(int kind, std::string action, int value)
    : m_nKind(kind), m_nValue(value), m_strAction(std::move(action)) {}

FrameState::~FrameState() {
    // A state that handed its shapes on must not delete them.
    if (!m_bOwnsShapes) {
        for (auto& s : m_Shapes) (void)s.release();
    }
    while (!m_Shapes.empty()) m_Shapes.pop_back();
}

int FrameState::AddSharedJoint(std::unique_ptr<CSharedJoint> joint) {
    (void)joint;
    return -1;
}

void FrameState::ReplaceJointShape(ShapeByFrame* oldShape, ShapeByFrame* newShape) {
    (void)oldShape;
    (void)newShape;
}

std::unique_ptr<ShapeByFrame> FrameState::CopyShape(const ShapeByFrame& shape) const {
    std::unique_ptr<ShapeByFrame> copy(shape.Clone());
    if (copy) copy->CopyBonesFrom(&shape);
    return copy;
}

void FrameState::CopyTo(FrameState& target) const {
    if (m_Shapes.empty()) return;
    target.m_Shapes.clear();
    target.m_Shapes.reserve(m_Shapes.size());
    for (const auto& s : m_Shapes) {
        if (!s) continue;
        // A kind that cannot be copied is left out rather than leaving a hole.
        if (auto copy = CopyShape(*s)) target.m_Shapes.push_back(std::move(copy));
    }
}

void FrameState::MergeSelectionInto(FrameState& target) const {
    for (const auto& s : m_Shapes) {
        if (!s || !s->IsSelected() || !s->CanEdit()) continue;
        if (target.FindShapeOfParent(s->GetShapeParent())) continue;
        auto copy = CopyShape(*s);
        if (!copy) continue;
        const int level = copy->GetLevel();
        auto pos = target.m_Shapes.begin();
        for (; pos != target.m_Shapes.end(); ++pos) {
            if (*pos && (*pos)->GetLevel() > level) break;
        }
        target.m_Shapes.insert(pos, std::move(copy));
    }
}

ShapeByFrame* FrameState::FindShapeOfParent(CShapeParent* parent) const {
    for (const auto& s : m_Shapes) {
        if (!s) continue;
        if (ShapeByFrame* found = s->FindOfParent(parent)) return found;
    }
    return nullptr;
}

BonesFrameState::~BonesFrameState() {
    while (!m_SharedJoints.empty()) m_SharedJoints.pop_back();
}

int BonesFrameState::AddSharedJoint(std::unique_ptr<CSharedJoint> joint) {
    if (!joint) return -1;
    m_SharedJoints.push_back(std::move(joint));
    return static_cast<int>(m_SharedJoints.size()) - 1;
}

void BonesFrameState::RemoveSharedJointAt(int index) {
    if (index < 0 || index >= GetSharedJointCount()) return;
    m_SharedJoints.erase(m_SharedJoints.begin() + index);
}

void BonesFrameState::ReplaceJointShape(ShapeByFrame* oldShape, ShapeByFrame* newShape) {
    for (auto& joint : m_SharedJoints) {
        for (int i = 0; i < joint->GetPointCount(); ++i) {
            CSharedJoint::Point& p = joint->GetPoint(i);
            if (p.shape != oldShape) continue;
            // The new shape's point of the same vertex parent takes the old point's place.
            CVertexByFrame* vertex = nullptr;
            if (newShape && p.vertex) vertex = newShape->FindVertexOfParent(p.vertex->GetParent());
            p.shape = newShape;
            p.vertex = vertex;
        }
    }
}

void BonesFrameState::CopyTo(FrameState& target) const {
    for (const auto& joint : m_SharedJoints) target.AddSharedJoint(joint->Clone());
    for (const auto& s : m_Shapes) {
        if (!s) continue;
        std::unique_ptr<ShapeByFrame> copy(s->Clone());
        if (!copy) continue;
        target.ReplaceJointShape(s.get(), copy.get());
        target.m_Shapes.push_back(std::move(copy));
    }
}

CSharedJoint* BonesFrameState::GetSharedJoint(int index) const {
    if (index < 0 || index >= GetSharedJointCount()) return nullptr;
    return m_SharedJoints[static_cast<std::size_t>(index)].get();
}

}  // namespace glim
