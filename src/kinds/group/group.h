#pragma once
// Groups: a shape made of other shapes. The group's shape parent lives in the
// movie's list like any other; in each key frame the group's state owns the
// states of its members (bottom first) and answers most per-frame operations
// by passing them on to them, so that a command given to a group reaches every
// shape inside it, however deeply nested.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kinds/symbol/button_references.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/skeleton.h"

namespace glim {

class CFunMovie;
class KindRegistry;

inline constexpr KindInfo kGroupKind{"CShapeGroupParent", "CShapeGroup",
                                     KindTrait::Group | KindTrait::CanHaveBones | KindTrait::Container};

// ==== The group across all frames: button settings and actions ====

class CShapeGroupParent : public ButtonReferenceParent<CShapeParent> {
public:
    static constexpr const char* kClassName = "CShapeGroupParent";
    CShapeGroupParent();
    explicit CShapeGroupParent(const std::string& name);
    ~CShapeGroupParent() override;

    KindId Kind() const override { return &kGroupKind; }
    // A copy with the name: base attributes, effects, button settings, the
    // shared sounds and cloned actions. Without a movie to file copies of the
    // over and down drawings in, the copy shares them (one more use each).
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    void CopyTo(CShapeParent* target) const override;
    // The same; each over and down drawing that is set is duplicated into
    // `movie`'s holder list and given to the copy, so each copy owns its own.
    void CopyToInMovie(CShapeParent* target, CFunMovie* movie) const;
    // CloneWithName with the drawings duplicated into `movie` (null: shared).
    std::unique_ptr<CShapeGroupParent> CloneInMovie(const std::string& name, CFunMovie* movie) const;

    // ---- button settings ("$hs$", "$ul$", "$ol$", "$dl$", "$ha$") ----
    int GetHasStates() const { return m_bHasStates; }
    // 1 when the value changed, 0 when it already had it.
    int SetHasStates();
    int ClearHasStates();
    int GetUpLoops() const { return m_nUpLoops; }
    int GetOverLoops() const { return m_nOverLoops; }
    int GetDownLoops() const { return m_nDownLoops; }
    int GetHitArea() const { return m_nHitArea; }
    void SetUpLoops(int n) { m_nUpLoops = n; }
    void SetOverLoops(int n) { m_nOverLoops = n; }
    void SetDownLoops(int n) { m_nDownLoops = n; }
    void SetHitArea(int n) { m_nHitArea = n; }
    // The over and down drawings ("$oh$", "$dh$") and the up, over and down
    // sounds ("$us$", "$os$", "$ds$") are the button references
    // (ButtonReferences); the group holds one use of each.
    // What a group that stops being a button loses: both drawings and the
    // three sounds are released, the actions deleted, the loop counts 0 and
    // the hit area back to 100.
    void ResetButtonSettings();

    // Work values the commands keep on the group; never saved or copied.
    int GetWorkValue(int i) const { return i >= 0 && i < kWorkValues ? m_Work[i] : 0; }
    void SetWorkValue(int i, int v) {
        if (i >= 0 && i < kWorkValues) m_Work[i] = v;
    }

    // ---- button actions, owned in order ----
    int GetActionCount() const override { return static_cast<int>(m_Actions.size()); }
    CAction* GetAction(int i) const override;
    // Takes ownership of the action.
    void AddAction(CAction* action) override;
    void AddOwnedAction(std::unique_ptr<CAction> action);
    // 1 when the action was found, taken out and deleted.
    int RemoveAction(const CAction* action);
    int RemoveActionAt(int i);
    void SwapActions(int i, int j);
    void DeleteAllActions() override;

    static constexpr int kWorkValues = 7;
    int m_bHasStates = 0;  // "$hs$"
    int m_nUpLoops = 0;    // "$ul$"
    int m_nOverLoops = 0;  // "$ol$"
    int m_nDownLoops = 0;  // "$dl$"
    int m_nHitArea = 100;  // "$ha$"
    int m_Work[kWorkValues] = {};
    std::vector<std::unique_ptr<CAction>> m_Actions;

protected:
    // An empty parent of this class (a text group's copies stay text groups).
    virtual std::unique_ptr<CShapeGroupParent> NewOfClass() const { return std::make_unique<CShapeGroupParent>(); }
};

// ==== The group in one key frame ====

class CShapeGroup : public ShapeByFrame, public ShapeMembers, public ShapeBones {
public:
    static constexpr const char* kClassName = "CShapeGroup";
    CShapeGroup();
    explicit CShapeGroup(CShapeParent* parent);
    ~CShapeGroup() override;
    KindId Kind() const override { return &kGroupKind; }

    // ---- facets ----
    ShapeMembers* Members() override { return this; }
    const ShapeMembers* Members() const override { return this; }
    ShapeBones* Bones() override { return this; }
    const ShapeBones* Bones() const override { return this; }

    // ==== Membership ====

    int GetMemberCount() const override { return static_cast<int>(m_Members.size()); }
    ShapeByFrame* GetMember(int i) const override;
    // Links the member to the group (its parent's enclosing group, the depths,
    // its group parent) and appends it.
    ShapeByFrame* AddMember(std::unique_ptr<ShapeByFrame> member);
    // As AddMember; the reader's form (the depth counted upward from the member).
    ShapeByFrame* AttachMember(std::unique_ptr<ShapeByFrame> member);
    // Links the member and puts it at `index` (kept within the list).
    ShapeByFrame* InsertMember(std::unique_ptr<ShapeByFrame> member, int index);
    // Takes the member out, unlinked; null (nothing changed) when it is not a member.
    std::unique_ptr<ShapeByFrame> RemoveMember(const ShapeByFrame* member);
    // Every member recomputes its depths, then the group its own parent's.
    void CountParentLinks();
    // The group itself when its parent is `parent`, else the first member that answers.
    ShapeByFrame* FindStateOfParent(const CShapeParent* parent);
    ShapeByFrame* FindOfParent(const CShapeParent* parent) override { return FindStateOfParent(parent); }
    // Puts `replacement` in place of the member of `parent` (nested groups too), tells `doc`
    // (when there is one) which member was replaced, and hands the old member back; null when
    // none matched.
    std::unique_ptr<ShapeByFrame> ReplaceMemberByParent(const CShapeParent* parent,
                                                        std::unique_ptr<ShapeByFrame>& replacement, MovieContext* doc);
    bool HasButtonStates() const;
    // The group's own value, kept for the commands (0 when made).
    int GetGroupValue() const { return m_nGroupValue; }
    CShapeGroup* SetGroupValue(int v) {
        m_nGroupValue = v;
        return this;
    }
    // The colour channels of a selected group's handles: white at alpha 170.
    static constexpr int kHandleRed = 255, kHandleGreen = 255, kHandleBlue = 255, kHandleAlpha = 170;
    // Deep copies of the members (for a movie clip made of the group: each
    // copy has one owner).
    std::vector<std::unique_ptr<ShapeByFrame>> CopyMembers() const;

    // ShapeMembers
    bool ReplaceMember(std::unique_ptr<ShapeByFrame>& state, MovieContext* doc) override;
    std::unique_ptr<ShapeByFrame> FindInGroup(CShapeParent* parent, std::unique_ptr<ShapeByFrame>& newShape,
                                              MovieContext* doc) override;
    bool TakeGroupMember(CShapeParent* groupParent, std::unique_ptr<ShapeByFrame>& member) override;
    void RemoveInstancesOfMovie(CFunMovie* movie) override;

    // ==== Skeleton ====

    CSkeleton* GetSkeleton() const override { return m_pSkeleton.get(); }
    void SetSkeleton(std::unique_ptr<CSkeleton> s) override { m_pSkeleton = std::move(s); }
    bool CreateSkeleton(const KindRegistry& kinds) override;
    bool DeleteSkeleton() override {
        m_pSkeleton.reset();
        return true;
    }

    // ==== Copies ====

    // Same parent, members duplicated, skeleton copied (a text group's copy has none).
    std::unique_ptr<ShapeByFrame> Clone() const override;
    virtual std::unique_ptr<CShapeGroup> Duplicate() const;
    // Bound to `parent`, no members; the skeleton copied.
    std::unique_ptr<CShapeGroup> DuplicateForParent(CShapeParent* parent) const;
    // A new shape of the movie: the parent copied, each member copied as a new shape by its
    // own kind, then the parent named with the movie's next group label (a text group's with
    // the next shape label), put on the next free level and added to the movie's shapes.
    std::unique_ptr<CShapeGroup> DuplicateAsNewShape(CFunMovie& movie, const KindRegistry& kinds) const;

    // ==== Operations passed on to the members ====

    // ---- selection ----
    void Select() override;
    void Deselect() override;
    void SelectInAllFrames() override;
    void MarkParentIfSelected() override;
    void SelectIfParentMarked() override;
    void MarkForPointEditing(int all) override;
    int DeselectAll(int keep) override;
    // Any member selected and editable (the group's own flag is not asked).
    bool IsSelectedAndEditable() const override;
    // A selected, editable member, topmost first; never the group itself.
    ShapeByFrame* GetSelectedEditable() override;
    // The group itself is not counted.
    void AddSelectedCount(int* count) const override;
    void SetEasingIfSelected(std::uint32_t value) override;

    // ---- position and geometry ----
    // Union of the members' bounds; (0, 0, 1, 1) without members; width and
    // height at least 1.
    RectI Bounds(const BoundsMapping& how = {}) const override;
    RectF BoundsF(const BoundsMapping& how = {}) const override;
    int ContainsPoint(float x, float y) const override;
    int MoveBy(float dx, float dy) override;
    int MoveSelectedBy(float dx, float dy) override;
    void SetPosition(PointF p) override;
    void SetBodyColor(ColorRef c) override;
    void SetBodyTransparency(std::uint32_t t) override;
    int RememberPosition() override;
    void SetPivot(PointF p) override;
    void RebindParent(CShapeParent* oldParent, CShapeParent* newParent) override;
    void ScaleAndTranslate(int all, float scale, float cx, float cy, float dx, float dy) override;

    // ---- transforms from the copy saved when a drag began (member i with saved member i) ----
    void FlipHorizontallyAbout(float axis) override;
    void FlipVerticallyAbout(float axis) override;
    void MoveFrom(CKeyFrame* keyFrame, const ShapeByFrame* prev, float dx, float dy, MovieContext* doc) override;
    void MatchPositionOf(const ShapeByFrame* saved, float dx, float dy) override;
    void ScaleFrom(const ShapeByFrame* prev, float a, float b, float c, float d, float e, float f, float g,
                   float h) override;
    void RotateFrom(const ShapeByFrame* prev, float a, float b, float c, float d, float sine, float cosine, float g,
                    float h) override;
    void TransformOther(int kind, const ShapeByFrame* saved, const float* values) override;

    // ---- fills, parents and levels ----
    void ApplyGradientFill(const CGradient* gradient) override;
    void ApplyBitmapFill(int a, int b, int c, int d, int e, int f, int g) override;
    void ApplyFilled() override;
    void ApplyTransparentFill() override;
    void ApplyColor() override;
    void ApplyBorder() override;
    void ApplyEasing() override;
    void PrepareColorFill(int* flag) override;
    void ApplyColorFill(int* flag) override;
    void SetParentNuFlag(int flag) override;
    // Made a button, the group loses its transitions and spins; no longer
    // one, its parent's button settings are reset.
    void SetBtFlag(int flag) override;
    void ApplyThreeValueSettings(int a, int b, int c) override;
    void ListUsedObjects(std::vector<CShapeBitmap*>& bitmaps, std::vector<CSwfSound*>& sounds,
                         std::vector<CShapeFont*>& fonts, std::vector<CGlyphHolder*>& holders) const override;
    // Every member must agree; then the group's own level.
    int CheckParentLevel(int* runningLevel) const override;
    // The group's level last.
    void GetParentLevel(int* runningLevel) const override;
    using ShapeByFrame::PlaceParentInLevelOrder;
    void PlaceParentInLevelOrder(CFunMovie* movie, CShapeParent* previous,
                                 void (*place)(CFunMovie*, CShapeParent*, CShapeParent*)) override;
    void UpgradeOldState() override;
    void BeforeCommand() override;
    void Prepare(MovieContext& doc, CKeyFrame& keyFrame) override;
    void RelinkReset() override;
    void Relink(MovieContext& doc, CKeyFrame& keyFrame) override;

    // ---- masks: each member is made a mask, or masked, by itself; links are made top first ----
    int MakeMask() override;
    int RemoveMask() override;
    int SetParentMaskDepth(int depth) override;
    void ClearMask() override;
    void LinkMaskedShapes(const CFunMovie& movie, CKeyFrame& frame) override;
    void LinkToMask(ShapeByFrame& mask, int maskLevel, int lowestLevel) override;
    void CountLevelsBelow(int depth, int* count, int* level) const override;

    // ---- tweens: one per member ----
    void CountNeededTweens(int* count, int = 0) const override;

    // Maps the points of the group's skeleton from those of `saved`'s (null:
    // its own) when the group is selected and editable.
    void MapSkeletonFrom(const ShapeByFrame* saved, const std::function<PointF(PointF)>& map);

    // ==== Fields ====

    // The members, bottom first.
    std::vector<std::unique_ptr<ShapeByFrame>> m_Members;
    std::unique_ptr<CSkeleton> m_pSkeleton;
    void* m_pOverviewItem = nullptr;  // the Movie Overview's item (not owned)
    int m_nGroupValue = 0;

protected:
    // Copies of this state's class (a text group copies as a text group).
    virtual std::unique_ptr<CShapeGroup> MakeEmptyCopy() const { return std::make_unique<CShapeGroup>(); }
    // Bound to `parent`, no members; the skeleton copied when `withSkeleton`.
    std::unique_ptr<CShapeGroup> EmptyCopyFor(CShapeParent* parent, bool withSkeleton) const;
    // Adds a duplicate of every member to `copy`, in member order.
    void DuplicateMembersInto(CShapeGroup& copy) const;

private:
    // Sets the links a member of this group carries.
    void Link(ShapeByFrame& member);
    template <class F>
    void ForMembers(F f) const;
    template <class F>
    void ForMembersTopFirst(F f) const;
    template <class F>
    bool AnyMember(F f) const;
};

// ==== Text groups: groups whose copies stay text groups ====

class CTextGroupParent : public CShapeGroupParent {
public:
    static constexpr const char* kClassName = "CTextGroupParent";
    CTextGroupParent();
    ~CTextGroupParent() override;

    int GetTextGroupMode() const { return m_nMode; }
    void SetTextGroupMode(int mode) { m_nMode = mode; }
    bool IsTextGroupMode(int mode) const { return m_nMode == mode; }
    int GetTextGroupValue(int i) const { return i >= 0 && i < 3 ? m_Values[i] : 0; }
    void SetTextGroupValue(int i, int v) {
        if (i >= 0 && i < 3) m_Values[i] = v;
    }

    int m_nMode = 0;
    int m_Values[3] = {};
    std::string m_strFirst, m_strSecond;

protected:
    // Copies are text group parents with the group parent's copy; the
    // text-group fields are not copied.
    std::unique_ptr<CShapeGroupParent> NewOfClass() const override { return std::make_unique<CTextGroupParent>(); }
};

class CTextGroup : public CShapeGroup {
public:
    static constexpr const char* kClassName = "CTextGroup";
    CTextGroup() = default;
    // Same parent and members duplicated; the skeleton is not copied.
    std::unique_ptr<CShapeGroup> Duplicate() const override;

protected:
    std::unique_ptr<CShapeGroup> MakeEmptyCopy() const override { return std::make_unique<CTextGroup>(); }
};

// Depth of a shape parent: the group parents reached by following the
// enclosing-group links upward (a cyclic chain is counted once round).
int EnclosingGroupDepth(const CShapeParent& parent);
// Whether making `group` enclose `member` would close a loop of enclosing
// links (the member is the group, or already encloses it).
bool WouldEncloseItself(const CShapeParent& group, const CShapeParent& member);

}  // namespace glim
