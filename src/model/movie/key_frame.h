#pragma once
// A key frame: one frame of a movie whose shapes are given explicitly. Its
// content is the shape list of its current modification state; the history of
// states is its undo and redo.

#include <memory>
#include <string>
#include <vector>

#include "geom/affine.h"
#include "geom/geom_types.h"
#include "model/movie/frame_state.h"

namespace glim {

class CFunMovie;
class MovieContext;
class CAction;
class CSwfSound;
class CShapeParent;
class ShapeByFrame;
class CSharedJoint;
class CVertexParent;
class CFunDoc;

class FunWriter;
class FunReader;
class FunDocContext;

// The instance transform of the one selected shape (no translation); all zero
// when there is no single selected shape.
struct ShapeTransformRecord {
    bool hasShape = false;
    AffineF transform{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
};

// Float bounds; "empty" (left > right) when no shape contributed.
struct FrameBounds {
    float left = 5000.0f;
    float top = 5000.0f;
    float right = -5000.0f;
    float bottom = -5000.0f;
};

class CKeyFrame {
public:
    static constexpr const char* kClassName = "CKeyFrame";

    explicit CKeyFrame(int tweenUnit = 0);
    virtual ~CKeyFrame();
    CKeyFrame(const CKeyFrame&) = delete;
    CKeyFrame& operator=(const CKeyFrame&) = delete;

    virtual const char* GetClassName() const { return kClassName; }

    // --- construction and copying
    // Creates the single first state ("Initial empty mod").
    virtual void CreateInitialState();
    // A copy (always a plain key frame) with its own single state holding clones
    // of the current shapes; the label and history are not copied.
    std::unique_ptr<CKeyFrame> Clone(int bWithActions) const;

    // --- label and display names
    virtual void SetText(const std::string& text) { m_strName = text; }
    virtual void GetText(std::string& out) const { out = m_strName; }
    virtual void GetDisplayName(std::string& out, int number, int bPrefix);
    virtual void GetDisplayNameEx(std::string& out, int number, int bPrefix, int bFramePrefix);

    // --- tween settings
    virtual int GetTweenCountFor(const MovieContext& doc) const;
    int GetTweenCount(const MovieContext& doc) const { return GetTweenCountFor(doc); }
    virtual void SetTweenCount(int n, const MovieContext& doc);
    virtual int GetTweenUnit() const { return m_nTweenUnit; }
    virtual void SetTweenUnit(int unit) { m_nTweenUnit = unit; }

    // --- group
    CKeyFrame* GetGroup() const { return m_pGroup; }
    void SetGroup(CKeyFrame* group) { m_pGroup = group; }
    // Number of frame groups around the key frame (a cyclic chain counts once per group).
    virtual int GetGroupDepth() const;

    // --- sounds and actions
    virtual void AddSound(CSwfSound* sound);
    virtual int GetSoundCount() const { return static_cast<int>(m_FrameSounds.size()); }
    virtual CSwfSound* GetSound(int i) const;
    bool IsStreamSound() const { return m_bStreamSound != 0; }
    int ReplaceSound(CSwfSound* oldSound, CSwfSound* newSound);
    virtual int RemoveSound(CSwfSound* sound, CFunMovie& movie);
    virtual int RemoveSoundAt(int index, CFunMovie& movie);
    virtual void CountSoundUses(CSwfSound* sound, int& count) const;

    virtual int GetActionCount() const { return static_cast<int>(m_Actions.size()); }
    virtual CAction* GetAction(int i) const;
    virtual void AddAction(std::unique_ptr<CAction> action);
    virtual int RemoveAction(CAction* action);
    virtual int RemoveActionAt(int index);
    virtual void SwapActions(int i, int j);

    // --- shapes of the current state
    virtual int GetShapeCount() const;
    virtual ShapeByFrame* GetShape(int i) const;
    virtual bool IsParentUnique(CShapeParent* parent) const;
    // Pushes a "Draw" state, then appends the shape when its parent is unique.
    // On refusal the shape stays with the caller.
    virtual int AddShape(std::unique_ptr<ShapeByFrame>& shape, MovieContext& doc);
    // Room in the current state's list for n shapes, made before they come one by one.
    void ReserveShapes(int n);
    // Fills the first empty entry or appends; no state is pushed.
    virtual int AddShapeNoUndo(std::unique_ptr<ShapeByFrame>& shape, MovieContext* doc = nullptr);
    // AddShapeNoUndo for a state whose parent was made just now, which no list can hold yet: the
    // list is not searched for it (an import adds many thousands).
    virtual int AddShapeOfNewParent(std::unique_ptr<ShapeByFrame>& shape);
    virtual int InsertShapeAt(std::unique_ptr<ShapeByFrame>& shape, int index, MovieContext* doc = nullptr);
    // Inserts above the topmost shape of a lower level (below its own level).
    virtual int InsertShapeByLevel(std::unique_ptr<ShapeByFrame>& shape, MovieContext* doc = nullptr);
    // Replaces entry `index`; returns what stood there.
    virtual std::unique_ptr<ShapeByFrame> InsertShape(std::unique_ptr<ShapeByFrame> shape, int index);
    // Takes the shape out of the list and hands it back; null when absent.
    virtual std::unique_ptr<ShapeByFrame> RemoveShape(ShapeByFrame* shape);
    // A group's member given its place is announced through `doc` (when there is one).
    virtual int ReplaceShape(std::unique_ptr<ShapeByFrame>& shape, MovieContext* doc = nullptr);
    virtual void RemoveInstancesOfMovie(CFunMovie* movie);
    // Empties the list; the shapes go to the caller.
    virtual std::vector<std::unique_ptr<ShapeByFrame>> DetachAllShapes();

    virtual int FindShape(const ShapeByFrame* shape) const;
    virtual ShapeByFrame* FindShapeOfParent(CShapeParent* parent, int hint = -1) const;
    virtual ShapeByFrame* FindLastShapeOfParent(CShapeParent* parent) const;
    virtual bool HasSingleSelection() const;
    virtual ShapeByFrame* GetSingleSelectedShape() const;
    virtual ShapeByFrame* GetTopmostSelectedShape() const;
    virtual ShapeByFrame* FindTopmostSelectedShape() const;
    virtual bool IsDrawnBelow(CShapeParent* a, CShapeParent* b) const;
    virtual bool IsDrawnAbove(CShapeParent* a, CShapeParent* b) const;
    // Returns the old shape of the parent (now the caller's), or null; a group's member given
    // its place is announced through `doc` (when there is one).
    virtual std::unique_ptr<ShapeByFrame> ReplaceShapeOfParent(CShapeParent* parent,
                                                               std::unique_ptr<ShapeByFrame> shape,
                                                               MovieContext* doc = nullptr);
    virtual ShapeTransformRecord& GetSingleShapeTransform(ShapeTransformRecord& r) const;

    // --- bounds of shapes (view origin, unit scale); 0 when no shape contributed
    virtual int GetShapesBounds(RectI& r, PointI origin) const;
    virtual int GetSelectionBounds(RectI& r, PointI origin) const;
    virtual int GetSelectionBoundsF(FrameBounds& b, PointI origin) const;
    // The same at a zoom (view pixels).
    int GetSelectionBoundsAt(RectI& r, PointI origin, float zoom) const;
    virtual int GetMarkedShapesBounds(RectI& r, PointI origin) const;
    // Bounds of the selected points of editable shapes at the given zoom.
    virtual int GetSelectedPointBounds(RectI& r, PointI origin, float zoom) const;
    virtual int GetSelectedPointBoundsF(FrameBounds& b, PointI origin, float zoom) const;

    // --- forwarding to the shapes
    virtual int RememberSelectedPositions();
    // 1 when every selected, editable shape's parent has the same pivot; x and y
    // get that pivot (-1, -1 when nothing is selected).
    int AllShapesAccept(float* x, float* y) const;
    void SetShapesPivot(PointF pivot);
    void PrepareShapes(MovieContext& doc);
    void SumShapeValues(const std::string& action);
    virtual void SelectShapesOfMarkedParents();
    virtual void SelectPointsOfMarkedParents();
    virtual void SelectControlPointsOfMarkedParents();
    virtual void DeselectShapesDeep();
    virtual void DeselectAllPoints();
    virtual void DeselectAllSymbolPoints();
    virtual void DeselectAllVertices();
    virtual void DeselectAllControlPoints();
    // Marks each shape for the Points/Select/Move commands: all of them, or the selected editable ones.
    virtual void MarkShapesForPointEditing(int all);
    // The shadow of the selected editable shapes' parents; each change is recorded on the current
    // state (which the caller pushed for it), so that undo and redo of that state carry it.
    virtual void SetDropShadow(int on, int dx, int dy, ColorRef colour, std::uint32_t transparency);
    virtual void RelinkShapes(MovieContext& doc, int ignored, int skip);
    virtual void DeselectShapes(int bKeepParents);
    virtual void CountParentUses(CShapeParent* parent, int& count) const;
    virtual void CountParentUsesInFrame(CShapeParent* parent, int& count) const;
    virtual void ReplaceVertexParentInHistory(CShapeParent* parent, CVertexParent* oldVp, CVertexParent* newVp);
    virtual void RebindParentInHistory(CShapeParent* oldParent, CShapeParent* newParent);
    // The same in the current state only: the states before it keep the old parent for undo.
    virtual void RebindParentInCurrentState(CShapeParent* oldParent, CShapeParent* newParent);

    // --- moves rebuilt from the previous state (the callers pushed a state
    //     when the drag began); shape i is paired with shape i
    virtual void MoveFromPreviousUnscaled(int dx, int dy, MovieContext* doc);
    virtual void MoveFromPrevious(int dx, int dy, float zoom, MovieContext* doc);
    virtual void MoveToFromPrevious(float x0, float y0, float x, float y, PointI origin, float zoom, MovieContext* doc);
    virtual void MovePointsToFromPrevious(float x0, float y0, float x, float y, PointI origin, float zoom);
    virtual void MovePointsFromPreviousUnscaled(int dx, int dy);
    virtual void MovePointsFromPrevious(int dx, int dy, float zoom);
    virtual void MoveBonesFromPrevious(int dx, int dy, float zoom);

    // --- creating neighbouring key frames (null from a frame group)
    virtual std::unique_ptr<CKeyFrame> CreateEmptyKeyFrame(const MovieContext& doc) const;
    virtual std::unique_ptr<CKeyFrame> CreateCopyWithCurrentState(const MovieContext& doc) const;
    // Merges the selected, editable shapes into `next` (the key frame after the
    // current one); without one, into a new key frame that is returned.
    virtual std::unique_ptr<CKeyFrame> CopySelectionToNextKeyFrame(CKeyFrame* next, const MovieContext& doc) const;

    // --- top-level neighbours of the navigation bar's position (counted from 1);
    //     `last` is the last position of the bar's range
    virtual CKeyFrame* GetPreviousTopLevelKeyFrame(const CFunMovie& movie, int position) const;
    virtual CKeyFrame* GetNextTopLevelKeyFrame(const CFunMovie& movie, int position, int last) const;

    // --- modification states
    virtual FrameState* PushState(int kind, const std::string& action, int value, MovieContext& doc);
    int GetStateCount() const { return static_cast<int>(m_States.size()); }
    FrameState* GetState(int i) const {
        return (i < 0 || i >= GetStateCount()) ? nullptr : m_States[static_cast<std::size_t>(i)].get();
    }
    FrameState* GetCurrentState() const { return m_pCurrentState; }
    FrameState* GetLastState() const { return m_pLastState; }
    int GetCurrentStateKind() const { return m_pCurrentState ? m_pCurrentState->m_nKind : 0; }
    int GetCurrentStateValue() const { return m_pCurrentState ? m_pCurrentState->m_nValue : 0; }
    void SetCurrentStateKind(int kind) {
        if (m_pCurrentState) m_pCurrentState->m_nKind = kind;
    }
    void SetCurrentStateValue(int value) {
        if (m_pCurrentState) m_pCurrentState->m_nValue = value;
    }
    int GetNextStateKind() const;
    int GetNextStateValue() const;
    bool CanUndo() const;
    bool CanRedo() const;
    // Steps back (forward) n states, never past the first (the newest) state.
    int Undo(int n, MovieContext& doc);
    int Redo(int n, MovieContext& doc);
    // Makes current the state before the first state carrying the value.
    int UndoToValue(int value);
    // Makes current the first state carrying the value when it lies ahead of the
    // current state, up to the newest state.
    int RedoToValue(int value);
    int GetCurrentStateIndex() const;
    int GetStateGap() const;
    FrameState* GetStateAfterIndex(int i) const;
    FrameState* GetStateAfterCurrent(int n) const;
    // Index of the first state carrying the value, -1 when none.
    int FindStateWithValue(int value) const;
    void DiscardOtherStates();
    // Forgets the states that Redo would step to (those after the current one).
    void DiscardStatesAfterCurrent();
    virtual void TrimStates(int keep);
    virtual void ClearStateKinds();
    int NewStateValue(MovieContext& doc) const;
    // 0 when there are no states or the current one is the first; 1 otherwise.
    bool HasPreviousState() const;
    // The state before the current one; none for the first state or a current state that is
    // not in the list.
    FrameState* GetPreviousState() const;
    // Pairs shape i of the key frame with shape i of the previous state, where both are there:
    // each step of a drag rebuilds the shapes from the state the drag began with. Nothing
    // happens without a previous state. Answers the key frame's shape count.
    template <class Fn>
    int ForEachWithPrevious(Fn&& fn) {
        const int n = GetShapeCount();
        const FrameState* previous = GetPreviousState();
        if (!previous) return n;
        for (int i = 0; i < n; ++i) {
            ShapeByFrame* shape = GetShape(i);
            ShapeByFrame* before = previous->GetShape(i);
            if (shape && before) fn(*shape, *before);
        }
        return n;
    }

    // --- shared joints (bones frames keep them; a plain key frame has none)
    virtual int GetSharedJointCount() const { return 0; }
    virtual CSharedJoint* GetSharedJoint(int i) const {
        (void)i;
        return nullptr;
    }
    virtual void AddSharedJoint(std::unique_ptr<CSharedJoint> joint) { (void)joint; }
    virtual void RemoveSharedJointAt(int i) { (void)i; }
    virtual void AfterShapeCommand(int bSelectedOnly) { (void)bSelectedOnly; }
    virtual void AfterShapeDeletion() {}
    virtual void UnjoinSharedJoints() {}
    virtual void SelectSharedJointPoints() {}
    // `shape` is about to leave the frame: every shape's skeleton forgets its bindings to it.
    virtual void NotifyShapeRemoved(ShapeByFrame* shape);

    // --- tree state
    virtual void SelectInTree() { m_bTreeSelected = 1; }
    virtual void DeselectInTree() { m_bTreeSelected = 0; }
    bool IsTreeSelected() const { return m_bTreeSelected != 0; }
    virtual bool IsTreeExpanded() const { return m_bTreeExpanded != 0; }
    virtual void SetTreeExpanded(int v) { m_bTreeExpanded = v; }
    virtual bool IsShapesExpanded() const { return m_bShapesExpanded != 0; }
    virtual void SetShapesExpanded(int v) { m_bShapesExpanded = v; }
    virtual bool IsActionsExpanded() const { return m_bActionsExpanded != 0; }
    virtual void SetActionsExpanded(int v) { m_bActionsExpanded = v; }
    virtual bool IsSoundsExpanded() const { return m_bSoundsExpanded != 0; }
    virtual void SetSoundsExpanded(int v) { m_bSoundsExpanded = v; }
    const std::string& GetTreeName() const { return m_strTreeName; }
    void SetTreeName(const std::string& name) { m_strTreeName = name; }
    int GetTreeStateWord() const { return m_nTreeState; }

    // Fields (names as the document format and the other model code use them).
    int m_bTreeExpanded = 1;
    int m_bShapesExpanded = 0;
    int m_bActionsExpanded = 0;
    int m_bSoundsExpanded = 0;
    int m_nTweens = -1;
    int m_nTweenUnit = 0;
    FrameState* m_pCurrentState = nullptr;
    FrameState* m_pLastState = nullptr;
    std::vector<std::unique_ptr<FrameState>> m_States;
    std::vector<CSwfSound*> m_FrameSounds;  // each entry holds one use of its sound
    std::vector<std::unique_ptr<CAction>> m_Actions;
    int m_bTreeSelected = 0;
    int m_bRedraw = 1;
    int m_bRedraw2 = 1;
    std::string m_strName;
    CKeyFrame* m_pGroup = nullptr;
    int m_bStreamSound = 0;
    int m_bSkipInExport = 0;
    int m_nSlide = 0;
    // The global action (its state value) whose operation appended this key
    // frame, 0 when unknown; a global undo of that action removes the frame.
    int m_nAppendedByValue = 0;
    // The structure-tree item: its name (the frame number as text) and its state
    // word (0 for a key frame, 1 for a frame group).
    std::string m_strTreeName;
    int m_nTreeState = 0;

protected:
    virtual std::unique_ptr<FrameState> NewState(int kind, const std::string& action, int value) const;
    void SetRedraw() {
        m_bRedraw = 1;
        m_bRedraw2 = 1;
    }
    int IndexOfState(const FrameState* state) const;
    // Moves the symbol drawings the states between `from` and `to` changed
    // along with the current state.
    void StepGlyphHolders(int from, int to);
    void RefuseShape(MovieContext* doc) const;
};

// A key frame standing for a group of key frames; it has no content.
class CFrameGroup : public CKeyFrame {
public:
    static constexpr const char* kClassName = "CFrameGroup";
    explicit CFrameGroup(int tweenUnit = 0);
    const char* GetClassName() const override { return kClassName; }

    int GetTweenCountFor(const MovieContext&) const override { return 0; }
    void SetTweenCount(int, const MovieContext&) override {}
    void AddSound(CSwfSound*) override {}
    int GetSoundCount() const override { return 0; }
    CSwfSound* GetSound(int) const override { return nullptr; }
    int RemoveSound(CSwfSound*, CFunMovie&) override { return 1; }
    int RemoveSoundAt(int, CFunMovie&) override { return 1; }
    void CountSoundUses(CSwfSound*, int&) const override {}
    int GetActionCount() const override { return 0; }
    CAction* GetAction(int) const override { return nullptr; }
    void AddAction(std::unique_ptr<CAction>) override {}
    int RemoveAction(CAction*) override { return 1; }
    int RemoveActionAt(int) override { return 1; }
    void SwapActions(int, int) override {}
    int GetShapeCount() const override { return 0; }
    ShapeByFrame* GetShape(int) const override { return nullptr; }
    bool IsParentUnique(CShapeParent*) const override { return true; }
    int AddShape(std::unique_ptr<ShapeByFrame>&, MovieContext&) override { return 1; }
    int AddShapeNoUndo(std::unique_ptr<ShapeByFrame>&, MovieContext*) override { return 1; }
    int AddShapeOfNewParent(std::unique_ptr<ShapeByFrame>&) override { return 1; }
    int InsertShapeAt(std::unique_ptr<ShapeByFrame>&, int, MovieContext*) override { return 1; }
    std::unique_ptr<ShapeByFrame> InsertShape(std::unique_ptr<ShapeByFrame> shape, int) override;
    std::unique_ptr<ShapeByFrame> RemoveShape(ShapeByFrame*) override;
    int ReplaceShape(std::unique_ptr<ShapeByFrame>&, MovieContext*) override { return 0; }
    std::vector<std::unique_ptr<ShapeByFrame>> DetachAllShapes() override { return {}; }
    int FindShape(const ShapeByFrame*) const override { return -1; }
    ShapeByFrame* FindShapeOfParent(CShapeParent*, int) const override { return nullptr; }
    bool IsDrawnBelow(CShapeParent*, CShapeParent*) const override { return false; }
    bool IsDrawnAbove(CShapeParent*, CShapeParent*) const override { return false; }
    std::unique_ptr<ShapeByFrame> ReplaceShapeOfParent(CShapeParent*, std::unique_ptr<ShapeByFrame>,
                                                       MovieContext*) override;
    void DeselectShapes(int) override {}
    int GetSelectionBounds(RectI&, PointI) const override { return 0; }
    int GetSelectionBoundsF(FrameBounds&, PointI) const override { return 0; }
    int GetMarkedShapesBounds(RectI&, PointI) const override { return 0; }
    int GetSelectedPointBounds(RectI&, PointI, float) const override { return 0; }
    int GetSelectedPointBoundsF(FrameBounds&, PointI, float) const override { return 0; }
    int RememberSelectedPositions() override { return 0; }
    void SelectShapesOfMarkedParents() override {}
    void SelectPointsOfMarkedParents() override {}
    void SelectControlPointsOfMarkedParents() override {}
    void DeselectShapesDeep() override {}
    void DeselectAllPoints() override {}
    void DeselectAllSymbolPoints() override {}
    void DeselectAllVertices() override {}
    void DeselectAllControlPoints() override {}
    void MarkShapesForPointEditing(int) override {}
    void SetDropShadow(int, int, int, ColorRef, std::uint32_t) override {}
    void ReplaceVertexParentInHistory(CShapeParent*, CVertexParent*, CVertexParent*) override {}
    void RebindParentInHistory(CShapeParent*, CShapeParent*) override {}
    void RebindParentInCurrentState(CShapeParent*, CShapeParent*) override {}
    void MoveFromPreviousUnscaled(int, int, MovieContext*) override {}
    void MoveFromPrevious(int, int, float, MovieContext*) override {}
    void MovePointsFromPreviousUnscaled(int, int) override {}
    void MovePointsFromPrevious(int, int, float) override {}
    void MoveBonesFromPrevious(int, int, float) override {}
    std::unique_ptr<CKeyFrame> CopySelectionToNextKeyFrame(CKeyFrame*, const MovieContext&) const override {
        return nullptr;
    }
    void CountParentUses(CShapeParent*, int&) const override {}
    void CountParentUsesInFrame(CShapeParent*, int&) const override {}
    std::unique_ptr<CKeyFrame> CreateEmptyKeyFrame(const MovieContext&) const override;
    std::unique_ptr<CKeyFrame> CreateCopyWithCurrentState(const MovieContext&) const override;
    void ClearStateKinds() override {}
    CKeyFrame* GetPreviousTopLevelKeyFrame(const CFunMovie&, int) const override { return nullptr; }
    CKeyFrame* GetNextTopLevelKeyFrame(const CFunMovie&, int, int) const override { return nullptr; }
};

// A key frame of bones animation: its states also carry the shared joints.
class CBonesFrame : public CKeyFrame {
public:
    static constexpr const char* kClassName = "CBonesFrame";
    explicit CBonesFrame(int tweenUnit = 0) : CKeyFrame(tweenUnit) {}
    const char* GetClassName() const override { return kClassName; }

    int GetSharedJointCount() const override { return m_pCurrentState ? m_pCurrentState->GetSharedJointCount() : 0; }
    CSharedJoint* GetSharedJoint(int i) const override {
        return m_pCurrentState ? m_pCurrentState->GetSharedJoint(i) : nullptr;
    }
    void AddSharedJoint(std::unique_ptr<CSharedJoint> joint) override;
    void RemoveSharedJointAt(int i) override {
        if (m_pCurrentState) m_pCurrentState->RemoveSharedJointAt(i);
    }
    void AfterShapeCommand(int bSelectedOnly) override;
    void UnjoinSharedJoints() override;
    void SelectSharedJointPoints() override;
    void AfterShapeDeletion() override;

protected:
    std::unique_ptr<FrameState> NewState(int kind, const std::string& action, int value) const override;
};

}  // namespace glim
