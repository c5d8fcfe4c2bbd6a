#include "model/movie/frame_state.h"

#include "model/geom/vertex.h"

#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

// ---------------------------------------------------------------- parent index

namespace {

// Shorter lists are walked: a walk of a few states costs less than a look-up.
constexpr std::size_t kIndexFrom = 12;

template <class Pred>
ShapeByFrame* FirstWhere(const ShapeParentIndex::Slots& slots, Pred pred) {
    for (const auto& s : slots) {
        if (!s) continue;
        if (ShapeByFrame* found = pred(*s)) return found;
    }
    return nullptr;
}

template <class Pred>
ShapeByFrame* LastWhere(const ShapeParentIndex::Slots& slots, Pred pred) {
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        if (!*it) continue;
        if (ShapeByFrame* found = pred(**it)) return found;
    }
    return nullptr;
}

auto OfParent(const CShapeParent* parent) {
    return [parent](ShapeByFrame& s) { return s.FindOfParent(parent); };
}

auto OwnParent(const CShapeParent* parent) {
    return [parent](ShapeByFrame& s) { return s.GetShapeParent() == parent ? &s : nullptr; };
}

}  // namespace

void ShapeParentIndex::Added(ShapeByFrame* s) {
    if (!m_bBuilt) return;
    if (s->m_nTreeState) ++m_nGroups;
    Entry& e = m_Entries[s->GetShapeParent()];
    e.shape = e.count == 0 ? s : nullptr;
    ++e.count;
}

void ShapeParentIndex::Removed(ShapeByFrame* s) {
    if (!m_bBuilt) return;
    if (s->m_nTreeState) --m_nGroups;
    auto it = m_Entries.find(s->GetShapeParent());
    if (it == m_Entries.end()) {
        Lost();  // its parent changed unseen
        return;
    }
    if (--it->second.count == 0) {
        m_Entries.erase(it);
    } else {
        it->second.shape = nullptr;  // the one left is looked for when asked
    }
}

void ShapeParentIndex::Lost() {
    m_bBuilt = false;
    m_nGroups = 0;
    m_Entries.clear();
}

bool ShapeParentIndex::Ready(const Slots& slots) {
    if (m_bBuilt) return true;
    if (slots.size() < kIndexFrom) return false;
    m_Entries.reserve(slots.size());
    m_bBuilt = true;
    for (const auto& s : slots) {
        if (s) Added(s.get());
    }
    return true;
}

ShapeParentIndex::Entry ShapeParentIndex::Find(const CShapeParent* parent, const Slots& slots) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto it = m_Entries.find(parent);
        if (it == m_Entries.end()) return {};
        Entry& e = it->second;
        if (e.count != 1) return e;
        if (!e.shape) e.shape = FirstWhere(slots, OwnParent(parent));
        if (e.shape && e.shape->GetShapeParent() == parent) return e;
        // A listed state changed its parent unseen: the index is made again from the list.
        Lost();
        Ready(slots);
    }
    return {};
}

bool ShapeParentIndex::Holds(const CShapeParent* parent, const Slots& slots) {
    if (!Ready(slots)) return FirstWhere(slots, OwnParent(parent)) != nullptr;
    return Find(parent, slots).count > 0;
}

ShapeByFrame* ShapeParentIndex::First(const CShapeParent* parent, const Slots& slots) {
    if (!Ready(slots) || m_nGroups > 0) return FirstWhere(slots, OfParent(parent));
    const Entry e = Find(parent, slots);
    // Several states (a list that broke the one-state-per-parent rule): the list decides.
    return e.count <= 1 ? e.shape : FirstWhere(slots, OfParent(parent));
}

ShapeByFrame* ShapeParentIndex::Last(const CShapeParent* parent, const Slots& slots) {
    if (!Ready(slots) || m_nGroups > 0) return LastWhere(slots, OfParent(parent));
    const Entry e = Find(parent, slots);
    return e.count <= 1 ? e.shape : LastWhere(slots, OfParent(parent));
}

// ---------------------------------------------------------------- states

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
        const FrameShapeList& list = target.m_Shapes;
        auto pos = list.begin();
        for (; pos != list.end(); ++pos) {
            if (*pos && (*pos)->GetLevel() > level) break;
        }
        target.m_Shapes.insert(pos, std::move(copy));
    }
}

ShapeByFrame* FrameState::FindShapeOfParent(CShapeParent* parent) const { return m_Shapes.FirstOfParent(parent); }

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
