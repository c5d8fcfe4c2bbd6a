#pragma once
// One modification state of a key frame: the complete shape list after one
// user action, with the action's name. Global states (kind not 0) of one
// action share one value across all key frames it touched.

#include <memory>
#include <string>
#include <vector>

#include "model/shape/shape_by_frame.h"

namespace glim {

class CShapeParent;
class CSharedJoint;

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
    virtual CSharedJoint* GetSharedJoint(int index) const { (void)index; return nullptr; }

    ShapeByFrame* GetShape(int i) const {
        return (i < 0 || i >= GetShapeCount()) ? nullptr : m_Shapes[static_cast<std::size_t>(i)].get();
    }
    int GetShapeCount() const { return static_cast<int>(m_Shapes.size()); }
    ShapeByFrame* FindShapeOfParent(CShapeParent* parent) const;

    // While set, the state owns (and deletes) its shapes.
    int m_bOwnsShapes = 1;
    // Drawing order, first = bottom. Null entries only while a document is read.
    std::vector<std::unique_ptr<ShapeByFrame>> m_Shapes;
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
