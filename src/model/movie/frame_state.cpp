#include "model/movie/frame_state.h"

#include <algorithm>
#include <cstdint>

#include "model/shape/change_stamp.h"
#include "model/shape/vertex.h"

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

std::size_t ShapeParentIndex::Home(const CShapeParent* parent) const {
    // Addresses differ mostly in their middle bits: mixed so that every bit counts.
    std::uint64_t x = reinterpret_cast<std::uintptr_t>(parent);
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return static_cast<std::size_t>(x) & (m_Table.size() - 1);
}

ShapeParentIndex::Entry* ShapeParentIndex::Lookup(const CShapeParent* parent) {
    if (m_Table.empty()) return nullptr;
    const std::size_t mask = m_Table.size() - 1;
    for (std::size_t i = Home(parent);; i = (i + 1) & mask) {
        Entry& e = m_Table[i];
        if (e.count == 0) return nullptr;
        if (e.parent == parent) return &e;
    }
}

ShapeParentIndex::Entry& ShapeParentIndex::Insert(const CShapeParent* parent) {
    if (Entry* e = Lookup(parent)) return *e;
    if ((m_nUsed + 1) * 8 > m_Table.size() * 7) Rehash(std::max<std::size_t>(16, m_Table.size() * 2));
    const std::size_t mask = m_Table.size() - 1;
    std::size_t i = Home(parent);
    while (m_Table[i].count != 0) i = (i + 1) & mask;
    ++m_nUsed;
    m_Table[i] = Entry{parent, nullptr, 0};
    return m_Table[i];
}

void ShapeParentIndex::Erase(Entry& entry) {
    // Later entries of the same run move up into the gap when the gap lies between their home
    // and where they stand, so that no run is broken.
    const std::size_t mask = m_Table.size() - 1;
    std::size_t gap = static_cast<std::size_t>(&entry - m_Table.data());
    for (std::size_t j = (gap + 1) & mask; m_Table[j].count != 0; j = (j + 1) & mask) {
        const std::size_t home = Home(m_Table[j].parent);
        const bool stays = gap <= j ? (gap < home && home <= j) : (gap < home || home <= j);
        if (stays) continue;
        m_Table[gap] = m_Table[j];
        gap = j;
    }
    m_Table[gap] = Entry{};
    --m_nUsed;
}

void ShapeParentIndex::Rehash(std::size_t size) {
    std::vector<Entry> old(size);
    old.swap(m_Table);
    m_nUsed = 0;
    for (const Entry& e : old) {
        if (e.count == 0) continue;
        Insert(e.parent) = e;
    }
}

ShapeParentIndex::ShapeParentIndex() : m_nStamp(change_stamp::Next()) {}

void ShapeParentIndex::Added(ShapeByFrame* s) {
    m_nStamp = change_stamp::Next();
    Enter(s);
}

void ShapeParentIndex::Enter(ShapeByFrame* s) {
    if (!m_bBuilt) return;
    if (s->m_nTreeState) ++m_nGroups;
    Entry& e = Insert(s->GetShapeParent());
    e.shape = e.count == 0 ? s : nullptr;
    ++e.count;
}

void ShapeParentIndex::Removed(ShapeByFrame* s) {
    m_nStamp = change_stamp::Next();
    if (!m_bBuilt) return;
    if (s->m_nTreeState) --m_nGroups;
    Entry* e = Lookup(s->GetShapeParent());
    if (!e) {
        Lost();  // its parent changed unseen
        return;
    }
    if (--e->count == 0) {
        Erase(*e);
    } else {
        e->shape = nullptr;  // the one left is looked for when asked
    }
}

void ShapeParentIndex::Lost() {
    m_nStamp = change_stamp::Next();
    Forget();
}

void ShapeParentIndex::Forget() {
    m_bBuilt = false;
    m_nGroups = 0;
    m_Table.clear();
    m_nUsed = 0;
}

bool ShapeParentIndex::Ready(const Slots& slots) {
    if (m_bBuilt) return true;
    if (slots.size() < kIndexFrom) return false;
    // A list that made room for more states than it holds is about to take them: the index
    // makes room for them too (up to a few times what the list holds).
    const std::size_t room = std::max(slots.size(), std::min(slots.capacity(), 8 * slots.size()));
    std::size_t size = 16;
    while (size * 7 < room * 8) size *= 2;
    m_Table.assign(size, Entry{});
    m_nUsed = 0;
    m_bBuilt = true;
    // Making the index changes nothing in the list.
    for (const auto& s : slots) {
        if (s) Enter(s.get());
    }
    return true;
}

ShapeParentIndex::Entry ShapeParentIndex::Find(const CShapeParent* parent, const Slots& slots) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        Entry* e = Lookup(parent);
        if (!e) return {};
        if (e->count != 1) return *e;
        if (!e->shape) e->shape = FirstWhere(slots, OwnParent(parent));
        if (e->shape && e->shape->GetShapeParent() == parent) return *e;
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

HeldBitmap::HeldBitmap(CShapeBitmap* bitmap) : m_pBitmap(bitmap) {
    if (m_pBitmap) m_pBitmap->AddRef();
}

HeldBitmap::~HeldBitmap() {
    if (m_pBitmap) m_pBitmap->Release();
}

FrameState::FrameState(int kind, std::string action, int value)
    : m_nKind(kind), m_nValue(value), m_strAction(std::move(action)) {}

FrameState::~FrameState() {
    // The index of the states' parents is let go first rather than kept up to date as they go.
    m_Shapes.Reindex();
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
    if (ShapeBones* bones = copy ? copy->Bones() : nullptr) bones->CopyBonesFrom(shape);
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
            const VertexOutline* outline = newShape ? newShape->Outline() : nullptr;
            if (outline && p.vertex) vertex = outline->FindVertexOfParent(p.vertex->GetParent());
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
