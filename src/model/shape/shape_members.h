#pragma once
// ShapeMembers: the member states of a container kind (a group state holds
// one state per member shape). A state answers it through
// ShapeByFrame::Members(); kinds without members answer null.

#include <memory>

namespace glim {

class CFunMovie;
class CShapeParent;
class MovieContext;
class ShapeByFrame;

class ShapeMembers {
public:
    virtual int GetMemberCount() const = 0;
    virtual ShapeByFrame* GetMember(int i) const = 0;
    // Puts `state` in place of the member of the same shape parent; true
    // when taken (the group then owns it and `state` is empty). The member
    // replaced is announced through `doc` (when there is one).
    virtual bool ReplaceMember(std::unique_ptr<ShapeByFrame>& state, MovieContext* doc) = 0;
    // Puts `newShape` in place of the member of `parent` (nested groups
    // included), announces it through `doc` (when there is one) and hands the
    // old member back; null, `newShape` untouched, when no member is of `parent`.
    virtual std::unique_ptr<ShapeByFrame> FindInGroup(CShapeParent* parent, std::unique_ptr<ShapeByFrame>& newShape,
                                                      MovieContext* doc) = 0;
    // Takes a member whose group parent is `groupParent` (moving from
    // `member`); false when the group is not that one.
    virtual bool TakeGroupMember(CShapeParent* groupParent, std::unique_ptr<ShapeByFrame>& member) = 0;
    // Drops the members that are instances of `movie`.
    virtual void RemoveInstancesOfMovie(CFunMovie* movie) = 0;

protected:
    ShapeMembers() = default;
    ShapeMembers(const ShapeMembers&) = default;
    ShapeMembers& operator=(const ShapeMembers&) = default;
    // Not deleted through the facet: the state owns it.
    ~ShapeMembers() = default;
};

}  // namespace glim
