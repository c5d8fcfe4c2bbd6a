#pragma once
// One modification state of a key frame: the complete shape list after one
// user action, with the action's name. Global states (kind not 0) of one
// action share one value across all key frames it touched.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/slot_list.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

class CGlyphHolder;
class CShapeBitmap;
class CShapeParent;
class CSharedJoint;

// Keeps a picture counted as used while an undo state may put it back on a parent, so that
// the movie's clean-up does not delete it under the state.
class HeldBitmap {
public:
    explicit HeldBitmap(CShapeBitmap* bitmap = nullptr);
    HeldBitmap(HeldBitmap&& other) noexcept : m_pBitmap(other.m_pBitmap) { other.m_pBitmap = nullptr; }
    HeldBitmap(const HeldBitmap&) = delete;
    HeldBitmap& operator=(const HeldBitmap&) = delete;
    HeldBitmap& operator=(HeldBitmap&&) = delete;
    ~HeldBitmap();
    CShapeBitmap* Get() const { return m_pBitmap; }

private:
    CShapeBitmap* m_pBitmap;
};

// Which state of a shape list belongs to which shape parent. It is made when a list of some
// length is first searched, and from then on the list tells it of every state that comes and
// goes (see app::SlotList), so that a search is a look-up instead of a walk of the list.
// A state whose parent changes while it is listed must be followed by FrameShapeList::Reindex.
// It also keeps the list's change stamp: a number new at every change the list is told of.
class ShapeParentIndex {
public:
    using Slots = std::vector<std::unique_ptr<ShapeByFrame>>;

    ShapeParentIndex();
    void Added(ShapeByFrame* s);
    void Removed(ShapeByFrame* s);
    void Lost();
    std::uint64_t Stamp() const { return m_nStamp; }

    // Whether a state of the list has the parent as its own.
    bool Holds(const CShapeParent* parent, const Slots& slots);
    // The first (last) state that is, or holds, a state of the parent (ShapeByFrame::FindOfParent).
    ShapeByFrame* First(const CShapeParent* parent, const Slots& slots);
    ShapeByFrame* Last(const CShapeParent* parent, const Slots& slots);

private:
    struct Entry {
        const CShapeParent* parent = nullptr;
        ShapeByFrame* shape = nullptr;  // the parent's one state; null while unknown or not one
        int count = 0;                  // states of the parent in the list; 0: a free slot
    };
    // Makes the index when the list is long enough for one; false for a list to walk.
    bool Ready(const Slots& slots);
    // The parent's entry; a parent with one state has it found and checked.
    Entry Find(const CShapeParent* parent, const Slots& slots);

    // The table: open addressing with linear probing, a power of two long, at most 7/8 used.
    Entry* Lookup(const CShapeParent* parent);
    Entry& Insert(const CShapeParent* parent);
    void Erase(Entry& entry);
    void Rehash(std::size_t size);
    std::size_t Home(const CShapeParent* parent) const;
    void Enter(ShapeByFrame* s);
    void Forget();

    std::uint64_t m_nStamp;
    bool m_bBuilt = false;
    int m_nGroups = 0;  // group states, which answer for their members' parents too
    std::vector<Entry> m_Table;
    std::size_t m_nUsed = 0;
};

// The shapes of a state in drawing order (first = bottom), with the index of their parents.
class FrameShapeList : public app::SlotList<ShapeByFrame, ShapeParentIndex> {
public:
    bool HoldsParent(const CShapeParent* parent) const { return Watcher().Holds(parent, Slots()); }
    ShapeByFrame* FirstOfParent(const CShapeParent* parent) const { return Watcher().First(parent, Slots()); }
    ShapeByFrame* LastOfParent(const CShapeParent* parent) const { return Watcher().Last(parent, Slots()); }
    // The parents of listed states were changed in place: the index is made again when needed.
    void Reindex() { Watcher().Lost(); }
    // A number that changes, to one never seen before, whenever the list may have changed: a
    // state came or went, or the entries were reached for writing. The states' own changes
    // (their selection, their parent) are not counted here.
    std::uint64_t ChangeStamp() const { return Watcher().Stamp(); }
};

class FrameState {
public:
    FrameState(int kind, std::string action, int value);
    virtual ~FrameState();
    FrameState(const FrameState&) = delete;
    FrameState& operator=(const FrameState&) = delete;

    virtual int GetSharedJointCount() const { return 0; }
    // Returns the joint's index, or -1 when the state keeps no joints.
    virtual int AddSharedJoint(std::unique_ptr<CSharedJoint> joint);
    virtual void RemoveSharedJointAt(int index) { (void)index; }
    virtual void ReplaceJointShape(ShapeByFrame* oldShape, ShapeByFrame* newShape);
    // Fills the target's shape list with copies of this state's shapes.
    virtual void CopyTo(FrameState& target) const;
    // Copies the selected, editable shapes whose parents the target lacks into
    // the target, each below the first target shape of a higher level.
    virtual void MergeSelectionInto(FrameState& target) const;
    virtual CSharedJoint* GetSharedJoint(int index) const {
        (void)index;
        return nullptr;
    }

    ShapeByFrame* GetShape(int i) const {
        return (i < 0 || i >= GetShapeCount()) ? nullptr : m_Shapes[static_cast<std::size_t>(i)].get();
    }
    int GetShapeCount() const { return static_cast<int>(m_Shapes.size()); }
    ShapeByFrame* FindShapeOfParent(CShapeParent* parent) const;

    // A symbol drawing this state's action may change: the holder's state
    // before the action and the one the action edits. Undoing the state
    // makes `before` current again, redoing it `after`.
    struct GlyphStep {
        const CGlyphHolder* holder = nullptr;
        int before = 0;
        int after = 0;
    };

    // A shadow this state's action changed: the shadow belongs to the shape parent, which all
    // states share, so undoing the state puts `before` back and redoing it sets `after`.
    struct ShadowStep {
        CShapeParent* parent = nullptr;
        CShapeParent::ShadowSettings before;
        CShapeParent::ShadowSettings after;
    };

    // A picture fill this state's action put on or took off a parent: like the shadow, the
    // picture belongs to the parent, so undoing the state puts `before` back and redoing it
    // sets `after`.
    struct PictureStep {
        CShapeParent* parent = nullptr;
        HeldBitmap before;
        HeldBitmap after;
    };

    // Drawing order, first = bottom. Null entries only while a document is read.
    FrameShapeList m_Shapes;
    std::vector<GlyphStep> m_GlyphSteps;
    std::vector<ShadowStep> m_ShadowSteps;
    std::vector<PictureStep> m_PictureSteps;
    int m_nKind;
    int m_nValue;
    std::string m_strAction;

protected:
    std::unique_ptr<ShapeByFrame> CopyShape(const ShapeByFrame& shape) const;
};

// The state of a bones key frame: also carries the frame's shared joints.
class BonesFrameState : public FrameState {
public:
    using FrameState::FrameState;
    ~BonesFrameState() override;

    int GetSharedJointCount() const override { return static_cast<int>(m_SharedJoints.size()); }
    int AddSharedJoint(std::unique_ptr<CSharedJoint> joint) override;
    void RemoveSharedJointAt(int index) override;
    void ReplaceJointShape(ShapeByFrame* oldShape, ShapeByFrame* newShape) override;
    void CopyTo(FrameState& target) const override;
    void MergeSelectionInto(FrameState& target) const override { (void)target; }
    CSharedJoint* GetSharedJoint(int index) const override;

    std::vector<std::unique_ptr<CSharedJoint>> m_SharedJoints;
};

}  // namespace glim
