/*
 * Keeps the contents of a key frame (shapes, sounds, actions, tween settings) and the undo history
 * of its shapes. A frame owns an ordered list of states; m_pCurrentState points at the state whose
 * shapes the accessors read, and m_pLastState marks how far redo may go. An undoable edit first
 * calls PushState, which copies the current state, and then changes the copy; Undo and Redo move
 * the pointer and replay the steps that states recorded for drawings, shadows and pictures shared
 * outside the state. CreateInitialState has to run before shapes can be stored. CFrameGroup
 * overrides the shape operations to hold nothing, and CBonesFrame uses its own state type and
 * keeps joined vertices of different shapes together.
 */
#include "model/movie/key_frame.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "model/movie/fun_movie.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/movie/movie_strings.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/symbol_holders.h"
#include "model/shape/vertex.h"

namespace glim {

namespace {

// Tells a stored number from a real name in GetDisplayNameEx. An empty string counts as no number.
// The unsigned char parameter keeps bytes above 127 from turning negative.
bool IsDigitsOnly(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Makes no state: until CreateInitialState runs, GetShapeCount gives 0 and the NoUndo adders
// refuse.
CKeyFrame::CKeyFrame(int tweenUnit) : m_nTweenUnit(tweenUnit) {}

// States go from newest to oldest, and the two raw state pointers are cleared because they pointed
// into that list. The frame owns one reference per sound entry, not the sound itself, so each
// non-null entry is released once.
CKeyFrame::~CKeyFrame() {
    while (!m_States.empty()) m_States.pop_back();
    m_pCurrentState = nullptr;
    m_pLastState = nullptr;
    for (auto it = m_FrameSounds.rbegin(); it != m_FrameSounds.rend(); ++it) {
        if (*it) (*it)->Release();
    }
    while (!m_Actions.empty()) m_Actions.pop_back();
    m_FrameSounds.clear();
    m_Actions.clear();
}

// ---------------------------------------------------------------- construction

std::unique_ptr<FrameState> CKeyFrame::NewState(int kind, const std::string& action, int value) const {
    // CreateInitialState and PushState get their states from here, so a derived frame can put its
    // own state type throughout its history.
    return std::make_unique<FrameState>(kind, action, value);
}

// Gives the frame its first state, of kind 0, which is both the current one and the redo limit.
// The raw pointers are taken before the move because the unique_ptr is empty afterwards.
void CKeyFrame::CreateInitialState() {
    auto state = NewState(0, kInitialStateName, 0);
    m_pCurrentState = state.get();
    m_pLastState = state.get();
    m_States.push_back(std::move(state));
}

// Builds a plain CKeyFrame with a single state holding clones of the shapes now shown; the undo
// history stays behind. Sounds are shared, with AddSound taking a new reference for each, while
// actions are cloned, and that only when bWithActions is set.
std::unique_ptr<CKeyFrame> CKeyFrame::Clone(int bWithActions) const {
    auto copy = std::make_unique<CKeyFrame>(m_nTweenUnit);
    copy->CreateInitialState();
    copy->m_strTreeName = m_strTreeName;
    copy->m_nTreeState = m_nTreeState;
    copy->m_nTweens = m_nTweens;
    copy->m_nTweenUnit = m_nTweenUnit;
    copy->m_pGroup = m_pGroup;
    copy->m_nSlide = m_nSlide;
    copy->m_bStreamSound = m_bStreamSound;
    copy->SetRedraw();
    for (CSwfSound* sound : m_FrameSounds) copy->CKeyFrame::AddSound(sound);
    if (bWithActions) {
        for (const auto& action : m_Actions) {
            if (action) copy->CKeyFrame::AddAction(action->Clone());
        }
    }
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* shape = GetShape(i);
        if (!shape) continue;
        std::unique_ptr<ShapeByFrame> clone(shape->Clone());
        // The null document means a shape refused for a repeated parent is dropped without a
        // message; the clone is then destroyed at the end of the pass.
        if (clone) copy->CKeyFrame::AddShapeNoUndo(clone, nullptr);
    }
    return copy;
}

// ---------------------------------------------------------------- names

void CKeyFrame::GetDisplayName(std::string& out, int number, int bPrefix) {
    // A label wins and leaves the frame untouched. Without one the call also stores number in
    // m_strTreeName, so asking for the name changes what GetDisplayNameEx later finds.
    out = m_strName;
    if (!out.empty()) return;
    m_strTreeName = std::to_string(number);
    out = bPrefix ? std::string(kKeyFramePrefix) + m_strTreeName : m_strTreeName;
}

// Picks the label first, then the stored tree name, then number. Unlike GetDisplayName it keeps a
// tree name that is already stored instead of renumbering it.
void CKeyFrame::GetDisplayNameEx(std::string& out, int number, int bPrefix, int bFramePrefix) {
    const std::string treeName = m_strTreeName;
    const std::string& label = m_strName;
    if (!treeName.empty()) {
        if (!label.empty()) {
            // With no label, a tree name of "12" gets a prefix when bPrefix is set, and
            // bFramePrefix chooses which one. A tree name such as "intro" is returned as it is,
            // whatever the flags say.
            out = label;
        } else if (IsDigitsOnly(treeName) && bPrefix) {
            out = std::string(bFramePrefix ? kFramePrefix : kKeyFramePrefix) + treeName;
        } else {
            out = treeName;
        }
        return;
    }
    if (!label.empty()) {
        out = label;
        return;
    }
    // Neither name exists yet, so the number is stored and later calls take the branch above, even
    // if they pass another number.
    m_strTreeName = std::to_string(number);
    out = bPrefix ? std::string(kKeyFramePrefix) + m_strTreeName : m_strTreeName;
}

// ---------------------------------------------------------------- tweens, group

int CKeyFrame::GetTweenCountFor(const MovieContext& doc) const {
    // The value -1 means "follow the document default".
    return m_nTweens == -1 ? doc.GetDefaultTweenCount() : m_nTweens;
}

void CKeyFrame::SetTweenCount(int n, const MovieContext& doc) {
    // A count equal to the default is stored as -1 and so follows later changes of it. With a
    // default of 10, setting 10 stores -1, and the frame reports 12 once the default becomes 12;
    // setting 8 stays 8.
    m_nTweens = (n == doc.GetDefaultTweenCount()) ? -1 : n;
}

int CKeyFrame::GetGroupDepth() const {
    // Group links come from documents; a cyclic chain must not loop forever.
    std::unordered_set<const CKeyFrame*> seen;
    int depth = 0;
    // insert().second turns false at the first group seen before, which ends the walk. For A in B
    // in A, counting from A gives 2: B, then A, then B again stops it.
    for (const CKeyFrame* g = m_pGroup; g && seen.insert(g).second; g = g->m_pGroup) ++depth;
    return depth;
}

// ---------------------------------------------------------------- sounds

void CKeyFrame::AddSound(CSwfSound* sound) {
    // Null is ignored. Each entry holds one reference, so a sound added twice is referenced twice.
    if (!sound) return;
    sound->AddRef();
    m_FrameSounds.push_back(sound);
}

CSwfSound* CKeyFrame::GetSound(int i) const {
    if (i < 0 || i >= static_cast<int>(m_FrameSounds.size())) return nullptr;
    return m_FrameSounds[static_cast<std::size_t>(i)];
}

// Swaps matching entries in place, keeping their positions and moving one reference per entry. A
// null newSound leaves a null entry rather than shortening the list, which is why other methods
// test entries for null. Returns 1 if at least one entry matched.
int CKeyFrame::ReplaceSound(CSwfSound* oldSound, CSwfSound* newSound) {
    int replaced = 0;
    for (auto& entry : m_FrameSounds) {
        if (entry != oldSound) continue;
        entry = newSound;
        if (oldSound) oldSound->Release();
        if (newSound) newSound->AddRef();
        replaced = 1;
    }
    return replaced;
}

int CKeyFrame::RemoveSoundAt(int index, CFunMovie& movie) {
    if (index < 0 || index >= static_cast<int>(m_FrameSounds.size())) return 0;
    CSwfSound* sound = m_FrameSounds[static_cast<std::size_t>(index)];
    // The entry leaves the list before the sound is released, so the frame holds no pointer to a
    // sound that the movie may delete below.
    m_FrameSounds.erase(m_FrameSounds.begin() + index);
    if (!sound) return 1;
    sound->Release();
    // The count is read after Release, so this relies on Release lowering the count without
    // destroying the object; the deletion is left to the movie.
    if (sound->GetUseCount() == 0) movie.RemoveSound(sound);  // deletes it
    return 1;
}

// Removes the first matching entry; further entries of the same sound stay, each with its
// reference.
int CKeyFrame::RemoveSound(CSwfSound* sound, CFunMovie& movie) {
    auto it = std::find(m_FrameSounds.begin(), m_FrameSounds.end(), sound);
    if (it == m_FrameSounds.end()) return 0;
    return RemoveSoundAt(static_cast<int>(it - m_FrameSounds.begin()), movie);
}

void CKeyFrame::CountSoundUses(CSwfSound* sound, int& count) const {
    // Adds to count instead of setting it, so a caller can total several frames and must supply
    // the starting value.
    count += static_cast<int>(std::count(m_FrameSounds.begin(), m_FrameSounds.end(), sound));
}

// ---------------------------------------------------------------- actions

CAction* CKeyFrame::GetAction(int i) const {
    // The pointer is borrowed: the frame still owns the action, and RemoveActionAt destroys it.
    if (i < 0 || i >= static_cast<int>(m_Actions.size())) return nullptr;
    return m_Actions[static_cast<std::size_t>(i)].get();
}

void CKeyFrame::AddAction(std::unique_ptr<CAction> action) {
    // Null is dropped here, so lists filled through this method have no empty entries.
    if (action) m_Actions.push_back(std::move(action));
}

int CKeyFrame::RemoveActionAt(int index) {
    if (index < 0 || index >= static_cast<int>(m_Actions.size())) return 0;
    m_Actions.erase(m_Actions.begin() + index);
    return 1;
}

// Finds the action by address and destroys it, so the caller's pointer is dead after a return of
// 1.
int CKeyFrame::RemoveAction(CAction* action) {
    for (std::size_t i = 0; i < m_Actions.size(); ++i) {
        if (m_Actions[i].get() == action) return RemoveActionAt(static_cast<int>(i));
    }
    return 0;
}

void CKeyFrame::SwapActions(int i, int j) {
    const int n = static_cast<int>(m_Actions.size());
    if (i < 0 || j < 0 || i >= n || j >= n || i == j) return;
    // Swaps the owning pointers, not the actions, so addresses handed out by GetAction stay valid.
    std::swap(m_Actions[static_cast<std::size_t>(i)], m_Actions[static_cast<std::size_t>(j)]);
}

// ---------------------------------------------------------------- shapes

int CKeyFrame::GetShapeCount() const { return m_pCurrentState ? m_pCurrentState->GetShapeCount() : 0; }

// Gives a borrowed pointer into the current state, or null for a bad index or a missing state.
// After a push, undo or redo the same index refers to another state's list.
ShapeByFrame* CKeyFrame::GetShape(int i) const {
    if (!m_pCurrentState || i < 0 || i >= m_pCurrentState->GetShapeCount()) return nullptr;
    return m_pCurrentState->GetShape(i);
}

// Backs the rule that a parent appears at most once in a state's list. A frame without a state
// counts as having no conflict.
bool CKeyFrame::IsParentUnique(CShapeParent* parent) const {
    return m_pCurrentState && m_pCurrentState->m_Shapes.HoldsParent(parent) ? 0 : 1;
}

// Callers that pass no document get the refusal without a message.
void CKeyFrame::RefuseShape(MovieContext* doc) const {
    if (doc) doc->ShowMessage(kParentNotUnique);
}

int CKeyFrame::AddShape(std::unique_ptr<ShapeByFrame>& shape, MovieContext& doc) {
    // The push comes first so that the shape lands in the new state and the former state keeps its
    // list for undo. It also guarantees a current state, which the lines below use unchecked.
    PushState(0, kDrawActionName, 0, doc);
    if (!shape) return 0;
    if (!IsParentUnique(shape->GetShapeParent())) {
        RefuseShape(&doc);
        return 0;
    }
    // Ownership is taken here. On the returns above the caller's pointer still holds the shape.
    m_pCurrentState->m_Shapes.push_back(std::move(shape));
    SetRedraw();
    return 1;
}

void CKeyFrame::ReserveShapes(int n) {
    if (m_pCurrentState && n > 0) m_pCurrentState->m_Shapes.reserve(static_cast<std::size_t>(n));
}

// Changes the current state directly, so undo cannot take the addition back by itself. On a return
// of 0 the caller still owns the shape.
int CKeyFrame::AddShapeNoUndo(std::unique_ptr<ShapeByFrame>& shape, MovieContext* doc) {
    if (!shape || !m_pCurrentState) return 0;
    if (!IsParentUnique(shape->GetShapeParent())) {
        RefuseShape(doc);
        return 0;
    }
    m_pCurrentState->m_Shapes.Fill(std::move(shape));
    SetRedraw();
    return 1;
}

// Skips the search for a repeated parent, so the caller must know that the parent is not yet in
// the current state.
int CKeyFrame::AddShapeOfNewParent(std::unique_ptr<ShapeByFrame>& shape) {
    if (!shape || !m_pCurrentState) return 0;
    m_pCurrentState->m_Shapes.Fill(std::move(shape));
    SetRedraw();
    return 1;
}

// Inserts without an undo state. An index of -1 appends; others are clamped, so in a list of 3
// shapes -5 becomes 0 and 10 becomes 3. A return of 0 leaves the shape with the caller.
int CKeyFrame::InsertShapeAt(std::unique_ptr<ShapeByFrame>& shape, int index, MovieContext* doc) {
    if (!shape || !m_pCurrentState) return 0;
    if (!IsParentUnique(shape->GetShapeParent())) {
        RefuseShape(doc);
        return 0;
    }
    if (index == -1) return AddShapeNoUndo(shape, doc);
    auto& list = m_pCurrentState->m_Shapes;
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.cbegin() + index, std::move(shape));
    SetRedraw();
    return 1;
}

int CKeyFrame::InsertShapeByLevel(std::unique_ptr<ShapeByFrame>& shape, MovieContext* doc) {
    if (!shape || !m_pCurrentState) return 0;
    if (GetShapeCount() == 0) return AddShapeNoUndo(shape, doc);
    const int level = shape->GetLevel();
    int at = 0;
    // Walks down from the top to the last shape of a lower level and inserts right after it, which
    // puts the new shape below others of its own level. For levels 1, 2, 2, 5 and a new 2, the
    // match is index 0 and the shape goes to index 1. With no lower level it goes to 0.
    for (int i = GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* s = GetShape(i);
        if (s && s->GetLevel() < level) {
            at = i + 1;
            break;
        }
    }
    return InsertShapeAt(shape, at, doc);
}

// Replaces the shape at index and returns the old one, or appends when index equals the size and
// returns null. An index out of range, or a frame with no state, hands the offered shape back
// unstored, so a non-null result is not proof of a replacement. Parents are not checked for
// repeats here.
std::unique_ptr<ShapeByFrame> CKeyFrame::InsertShape(std::unique_ptr<ShapeByFrame> shape, int index) {
    if (!m_pCurrentState) return shape;
    auto& list = m_pCurrentState->m_Shapes;
    SetRedraw();
    if (index == static_cast<int>(list.size())) {
        list.push_back(std::move(shape));
        return nullptr;
    }
    if (index < 0 || index > static_cast<int>(list.size())) return shape;
    return list.Replace(static_cast<std::size_t>(index), std::move(shape));
}

std::unique_ptr<ShapeByFrame> CKeyFrame::RemoveShape(ShapeByFrame* shape) {
    SetRedraw();
    const int i = FindShape(shape);
    if (i < 0 || !shape) return nullptr;
    // The bones are told while the shape is still alive and listed. Ownership then passes to the
    // caller, and dropping the result destroys the shape.
    NotifyShapeRemoved(shape);
    return m_pCurrentState->m_Shapes.Take(static_cast<std::size_t>(i));
}

// Goes over the shapes that have bones, so they can let go of the shape before it may be
// destroyed.
void CKeyFrame::NotifyShapeRemoved(ShapeByFrame* shape) {
    for (int i = 0; i < GetShapeCount(); ++i)
        if (ShapeBones* bones = GetShape(i) ? GetShape(i)->Bones() : nullptr) bones->BonesShapeRemoved(shape);
}

// Puts the shape in place of the one with the same parent, searching groups on the way. A shape
// with a nonzero m_nTreeState is searched for members, and its own parent is not compared. Returns
// 0 when no place was found.
int CKeyFrame::ReplaceShape(std::unique_ptr<ShapeByFrame>& shape, MovieContext* doc) {
    if (!shape) return 0;
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (!s) continue;
        if (s->m_nTreeState) {
            // The group takes the state among its members.
            if (ShapeMembers* members = s->Members(); members && members->ReplaceMember(shape, doc)) return 1;
        } else if (s->GetShapeParent() == shape->GetShapeParent()) {
            // The replaced shape is held in old so that it is still alive when the bones are told
            // about it; it is destroyed on return.
            std::unique_ptr<ShapeByFrame> old = InsertShape(std::move(shape), i);
            NotifyShapeRemoved(old.get());
            return 1;
        }
    }
    return 0;
}

void CKeyFrame::RemoveInstancesOfMovie(CFunMovie* movie) {
    // Runs backwards because RemoveShape shifts the shapes behind the removed one. The returned
    // owner is discarded, which destroys the instance.
    for (int i = GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* s = GetShape(i);
        if (s && s->GetShapeParent() && s->GetShapeParent()->GetNestedMovie() == movie) RemoveShape(s);
    }
    // Groups that survived the first pass then clear the movie's instances from among their
    // members.
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (ShapeMembers* members = GetShape(i) ? GetShape(i)->Members() : nullptr)
            members->RemoveInstancesOfMovie(movie);
    }
}

std::vector<std::unique_ptr<ShapeByFrame>> CKeyFrame::DetachAllShapes() {
    std::vector<std::unique_ptr<ShapeByFrame>> out;
    if (!m_pCurrentState) return out;
    // The swap leaves the current state with an empty list and gives the caller ownership of the
    // shapes. No undo state is made, and the bones are not notified.
    m_pCurrentState->m_Shapes.swap(out);
    SetRedraw();
    return out;
}

// Compares addresses and looks at the top-level list of the current state. Null gives -1 even if
// the list has an empty slot.
int CKeyFrame::FindShape(const ShapeByFrame* shape) const {
    for (int i = 0; i < GetShapeCount(); ++i) {
        if (GetShape(i) == shape && shape) return i;
    }
    return -1;
}

ShapeByFrame* CKeyFrame::FindShapeOfParent(CShapeParent* parent, int hint) const {
    // The hint is a guess at the index that saves a search. A stale or out-of-range hint does no
    // harm, since the match is verified and the full search follows.
    if (hint >= 0 && hint < GetShapeCount()) {
        ShapeByFrame* s = GetShape(hint);
        if (s && s->GetShapeParent() == parent) return s;
    }
    return m_pCurrentState ? m_pCurrentState->m_Shapes.FirstOfParent(parent) : nullptr;
}

ShapeByFrame* CKeyFrame::FindLastShapeOfParent(CShapeParent* parent) const {
    return m_pCurrentState ? m_pCurrentState->m_Shapes.LastOfParent(parent) : nullptr;
}

bool CKeyFrame::HasSingleSelection() const {
    int count = 0;
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        // Counts selected, editable shapes of whatever kind, whereas GetSingleSelectedShape also
        // demands the TreeShape trait; the two can therefore disagree on the same selection.
        if (s && s->IsSelected() && s->CanEdit()) ++count;
    }
    return count == 1;
}

ShapeByFrame* CKeyFrame::GetSingleSelectedShape() const {
    ShapeByFrame* found = nullptr;
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (!s || !s->IsSelected() || !s->Is(KindTrait::TreeShape) || !s->CanEdit()) continue;
        // A second match means the selection is not single, so the answer is null, as it is for no
        // selection.
        if (found) return nullptr;
        found = s;
    }
    return found;
}

ShapeByFrame* CKeyFrame::GetTopmostSelectedShape() const {
    // The end of the list is the top, so the first hit from there is the topmost.
    for (int i = GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* s = GetShape(i);
        if (s && s->IsSelected() && s->CanEdit()) return s;
    }
    return nullptr;
}

ShapeByFrame* CKeyFrame::FindTopmostSelectedShape() const {
    for (int i = GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* s = GetShape(i);
        if (!s) continue;
        // Asks each shape for its selected, editable part, so the result need not be an entry of
        // this frame's own list.
        if (ShapeByFrame* found = s->GetSelectedEditable()) return found;
    }
    return nullptr;
}

namespace {
// Returns the lowest index whose shape has this parent, or -1. Members inside groups are not
// searched.
int FirstIndexOfParent(const CKeyFrame& kf, CShapeParent* parent) {
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (s && s->GetShapeParent() == parent) return i;
    }
    return -1;
}
}  // namespace

// True when both parents have a shape in the list and a's index is the higher: a at 3 and b at 1
// gives true. A parent that is absent makes both this and IsDrawnAbove false, so one is not the
// negation of the other.
bool CKeyFrame::IsDrawnBelow(CShapeParent* a, CShapeParent* b) const {
    const int ia = FirstIndexOfParent(*this, a);
    const int ib = FirstIndexOfParent(*this, b);
    return ia >= 0 && ib >= 0 && ib < ia;
}

bool CKeyFrame::IsDrawnAbove(CShapeParent* a, CShapeParent* b) const {
    const int ia = FirstIndexOfParent(*this, a);
    const int ib = FirstIndexOfParent(*this, b);
    return ia >= 0 && ib >= 0 && ia < ib;
}

// Swaps the parent's shape for the offered one and returns the old shape to the caller. A null
// shape removes the parent's top-level shape instead. If the parent is not found, the offered
// shape is inserted by level and the result is null.
std::unique_ptr<ShapeByFrame> CKeyFrame::ReplaceShapeOfParent(CShapeParent* parent, std::unique_ptr<ShapeByFrame> shape,
                                                              MovieContext* doc) {
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (!s) continue;
        if (s->GetShapeParent() == parent) {
            if (!shape) return RemoveShape(s);
            return InsertShape(std::move(shape), i);
        }
        if (s->m_nTreeState) {
            // The group takes the new state and hands its old member back.
            if (ShapeMembers* members = s->Members())
                if (std::unique_ptr<ShapeByFrame> old = members->FindInGroup(parent, shape, doc)) return old;
        }
    }
    if (!shape) return nullptr;
    const int level = parent ? parent->GetLevel() : -1;
    // The shape goes before the first one of a higher level, hence after its equals: for levels 1,
    // 3, 3, 6 and a parent level of 3 it goes to index 3. InsertShapeByLevel puts it before its
    // equals instead. A null parent ranks as -1.
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (s && s->GetLevel() > level) {
            InsertShapeAt(shape, i, nullptr);
            return nullptr;
        }
    }
    AddShapeNoUndo(shape, nullptr);
    return nullptr;
}

ShapeTransformRecord& CKeyFrame::GetSingleShapeTransform(ShapeTransformRecord& r) const {
    if (ShapeByFrame* s = GetSingleSelectedShape()) {
        r.hasShape = true;
        r.transform = s->InstanceTransform();
    } else {
        // Without a single selected shape the record is reset, so values from an earlier call do
        // not linger.
        r = ShapeTransformRecord{};
    }
    return r;
}

void CKeyFrame::DeselectShapes(int bKeepParents) {
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (!s) continue;
        // The selection is read before Deselect clears it, because the parent's mark below depends
        // on it.
        const int wasSelected = s->IsSelected();
        s->Deselect();
        if (bKeepParents && wasSelected && s->GetShapeParent()) s->GetShapeParent()->m_bSelectedAll = 1;
    }
}

// Counts over the whole undo history: a parent kept in three states adds 3, even if the current
// state no longer shows it. A group holding the parent adds 1 however many members match. The
// total is added to count, which the caller initialises.
void CKeyFrame::CountParentUses(CShapeParent* parent, int& count) const {
    for (const auto& state : m_States) {
        for (const auto& s : std::as_const(state->m_Shapes)) {
            if (s && s->FindOfParent(parent)) ++count;
        }
    }
}

// The same count for the current state alone, so a parent that survives just in undo states adds
// nothing here.
void CKeyFrame::CountParentUsesInFrame(CShapeParent* parent, int& count) const {
    for (int i = 0; i < GetShapeCount(); ++i) {
        ShapeByFrame* s = GetShape(i);
        if (s && s->FindOfParent(parent)) ++count;
    }
}

std::unique_ptr<CKeyFrame> CKeyFrame::CreateEmptyKeyFrame(const MovieContext& doc) const {
    auto kf = std::make_unique<CKeyFrame>(doc.GetTweenUnitSetting());
    kf->CreateInitialState();
    return kf;
}

// Starts a fresh history of one state, filled from the current one. The tween unit from the
// document is then overwritten by this frame's own, unlike in CreateEmptyKeyFrame.
std::unique_ptr<CKeyFrame> CKeyFrame::CreateCopyWithCurrentState(const MovieContext& doc) const {
    auto kf = std::make_unique<CKeyFrame>(doc.GetTweenUnitSetting());
    kf->CreateInitialState();
    if (m_pCurrentState) m_pCurrentState->CopyTo(*kf->m_pCurrentState);
    kf->m_nTweens = m_nTweens;
    kf->m_nTweenUnit = m_nTweenUnit;
    return kf;
}

// ---------------------------------------------------------------- states

namespace {

// The drawings of the symbols whose instances the state shows.
std::vector<CGlyphHolder*> HoldersOfState(const FrameState& state) {
    std::vector<CGlyphHolder*> holders;
    for (int i = 0; i < state.GetShapeCount(); ++i) {
        const ShapeByFrame* s = state.GetShape(i);
        const CShapeParent* p = s ? s->GetShapeParent() : nullptr;
        const SymbolHolders* held = p ? p->Holders() : nullptr;
        CGlyphHolder* h = held ? held->GetDefinitionHolder() : nullptr;
        // Each drawing is listed once: two instances of one symbol would otherwise get two drawing
        // states for a single action. The linear search also keeps the order of first appearance.
        if (h && h->HoldsShape() && std::find(holders.begin(), holders.end(), h) == holders.end()) holders.push_back(h);
    }
    return holders;
}

// Instances share their symbol's drawing, which a copy of the state does not
// copy: each drawing gets a state of its own for the action to edit, and
// the frame state remembers where to return on undo.
void StartGlyphSteps(FrameState& state, const std::string& action) {
    for (CGlyphHolder* h : HoldersOfState(state)) {
        // The serials from before and after the action are recorded, so undo and redo can name a
        // drawing state without holding a pointer to it. A drawing with no current state records
        // 0.
        const int before = h->GetCurrentMod() ? h->GetCurrentMod()->GetSerial() : 0;
        GlyphMod* mod = h->NewStateAfterCurrent(action);
        state.m_GlyphSteps.push_back({h, before, mod->GetSerial()});
    }
}

// Puts the drawings back as they were (undo) or as the state left them
// (redo). Only holders that an instance of the state still uses are
// touched; the rest went with their symbols.
void ApplyGlyphSteps(const FrameState& state, bool undo) {
    if (state.m_GlyphSteps.empty()) return;
    const std::vector<CGlyphHolder*> live = HoldersOfState(state);
    for (const FrameState::GlyphStep& step : state.m_GlyphSteps) {
        // The recorded holder is compared by address and never dereferenced; the call goes through
        // the matching live entry.
        auto it = std::find(live.begin(), live.end(), step.holder);
        if (it != live.end()) (*it)->MakeModCurrent(undo ? step.before : step.after);
    }
}

// The shadows the state's action changed, back (undo) or again (redo), on the parents the
// state still shows.
void ApplyShadowSteps(FrameState& state, bool undo) {
    if (undo) {
        // Undo runs backwards so that a parent changed twice ends at its first value: for A to B,
        // then B to C, it sets B and then A. Redo runs forwards and ends at C. The parent is
        // looked up in the state before it is touched.
        for (auto it = state.m_ShadowSteps.rbegin(); it != state.m_ShadowSteps.rend(); ++it)
            if (state.FindShapeOfParent(it->parent)) it->parent->SetShadowSettings(it->before);
        return;
    }
    for (const FrameState::ShadowStep& step : state.m_ShadowSteps)
        if (state.FindShapeOfParent(step.parent)) step.parent->SetShadowSettings(step.after);
}

// Whether the state shows the parent, a group member's included.
bool ShowsParent(const FrameState& state, const CShapeParent* parent) {
    for (int i = 0; i < state.GetShapeCount(); ++i)
        if (ShapeByFrame* s = state.GetShape(i); s && s->FindOfParent(parent)) return true;
    return false;
}

// The pictures the state's action put on or took off, back (undo) or again (redo), on the
// parents the state still shows.
void ApplyPictureSteps(FrameState& state, bool undo) {
    if (undo) {
        // Backwards for the same reason as the shadows. The lookup goes through ShowsParent, which
        // also finds parents of group members.
        for (auto it = state.m_PictureSteps.rbegin(); it != state.m_PictureSteps.rend(); ++it)
            if (ShowsParent(state, it->parent)) it->parent->SetShapeBitmap(it->before.Get());
        return;
    }
    for (const FrameState::PictureStep& step : state.m_PictureSteps)
        if (ShowsParent(state, step.parent)) step.parent->SetShapeBitmap(step.after.Get());
}

}  // namespace

// Brings the shared drawings, shadows and pictures in line with a move between two state indexes;
// the caller sets m_pCurrentState itself. From 4 to 2 it reverses states 4 and 3, and from 2 to 4
// it reapplies 3 and 4. Equal or invalid indexes do nothing.
void CKeyFrame::StepGlyphHolders(int from, int to) {
    const int n = static_cast<int>(m_States.size());
    if (from < 0 || to < 0 || from >= n || to >= n) return;
    for (int i = from; i > to; --i) {
        ApplyGlyphSteps(*m_States[static_cast<std::size_t>(i)], true);
        ApplyShadowSteps(*m_States[static_cast<std::size_t>(i)], true);
        ApplyPictureSteps(*m_States[static_cast<std::size_t>(i)], true);
    }
    for (int i = from + 1; i <= to; ++i) {
        ApplyGlyphSteps(*m_States[static_cast<std::size_t>(i)], false);
        ApplyShadowSteps(*m_States[static_cast<std::size_t>(i)], false);
        ApplyPictureSteps(*m_States[static_cast<std::size_t>(i)], false);
    }
}

// Searches from the newest state, as the wanted one is usually near the end. Addresses are only
// compared, so a pointer to an erased state may be passed and gives -1.
int CKeyFrame::IndexOfState(const FrameState* state) const {
    for (int i = static_cast<int>(m_States.size()) - 1; i >= 0; --i) {
        if (m_States[static_cast<std::size_t>(i)].get() == state) return i;
    }
    return -1;
}

// Starts an undoable action: a copy of the current state becomes current, and the caller edits
// that copy. A nonzero kind marks a global action, 0 a local one. The returned pointer is borrowed
// and stays owned by m_States.
FrameState* CKeyFrame::PushState(int kind, const std::string& action, int value, MovieContext& doc) {
    doc.RecordUserAction(action);
    // The frame clipboard stays: the editor keeps its frame-level undo apart and gives it up
    // when it sees a new state.
    CFunMovie* movie = doc.GetCurrentMovie();

    // A local action ends the chain of global actions the movie could step through.
    if (kind == 0 && m_pCurrentState && m_pCurrentState->m_nKind != 0) {
        if (movie) movie->ClearAllStateKinds();
        ClearStateKinds();
    }

    auto state = NewState(kind, action, value);
    FrameState* fresh = state.get();
    int globals = 0;
    int locals = 0;
    const int cur = IndexOfState(m_pCurrentState);
    // Counts the states up to the current one before the new one goes in, by kind, to choose which
    // undo limit applies. The initial state has kind 0 and counts as local.
    for (int i = 0; i <= cur; ++i) {
        if (m_States[static_cast<std::size_t>(i)]->m_nKind != 0) {
            ++globals;
        } else {
            ++locals;
        }
    }
    // States that were undone are not erased but pushed back: with five states and index 2
    // current, the new one takes index 3 and the old 3 and 4 become 4 and 5. Setting m_pLastState
    // to the new state below keeps redo from reaching them.
    m_States.insert(m_States.begin() + (cur + 1), std::move(state));
    if (m_pCurrentState) m_pCurrentState->CopyTo(*fresh);
    // Must follow CopyTo, because it finds the drawings through the shapes of the new state.
    StartGlyphSteps(*fresh, action);
    m_pCurrentState = fresh;
    m_pLastState = fresh;
    SetRedraw();
    doc.SetModifiedFlag(true);

    // With a local limit of 20, 21 earlier local states trigger a trim; the new state is at index
    // 21, one state goes, and 20 undo steps remain.
    if (globals > doc.GetGlobalUndoLimit()) {
        if (movie) movie->TrimAllStates(doc.GetGlobalUndoLimit());
        // Repeating the trim with the same limit cuts nothing more, so it does not matter if the
        // movie's pass already reached this frame.
        TrimStates(doc.GetGlobalUndoLimit());
    } else if (locals > doc.GetLocalUndoLimit()) {
        TrimStates(doc.GetLocalUndoLimit());
    }
    return fresh;
}

// Tells what kind of action redo would repeat. The result 0 stands for a local action as well as
// for nothing to redo.
int CKeyFrame::GetNextStateKind() const {
    if (m_pCurrentState == m_pLastState) return 0;
    const int i = IndexOfState(m_pCurrentState);
    if (i < 0 || i + 1 >= static_cast<int>(m_States.size())) return 0;
    return m_States[static_cast<std::size_t>(i + 1)]->m_nKind;
}

int CKeyFrame::GetNextStateValue() const {
    if (m_pCurrentState == m_pLastState) return 0;
    const int i = IndexOfState(m_pCurrentState);
    if (i < 0 || i + 1 >= static_cast<int>(m_States.size())) return 0;
    return m_States[static_cast<std::size_t>(i + 1)]->m_nValue;
}

bool CKeyFrame::CanUndo() const { return IndexOfState(m_pCurrentState) != 0; }

bool CKeyFrame::CanRedo() const {
    // Being at m_pLastState ends redo even when older, undone states still follow in the list.
    if (m_pCurrentState == m_pLastState) return 0;
    if (!m_States.empty() && m_States.back().get() == m_pCurrentState) return 0;
    return 1;
}

int CKeyFrame::Undo(int n, MovieContext& doc) {
    const int i = IndexOfState(m_pCurrentState);
    if (i <= 0) {
        doc.ShowMessage(kUndoNotEnabled);
        return 0;
    }
    // A step count below 1 counts as 1, and the target stops at the oldest state: from index 5, n
    // = 2 goes to 3 and n = 10 goes to 0.
    const int target = std::max(0, i - std::max(1, n));
    // Runs before the pointer moves, since i still has to describe the state being left.
    StepGlyphHolders(i, target);
    m_pCurrentState = m_States[static_cast<std::size_t>(target)].get();
    SetRedraw();
    return 1;
}

int CKeyFrame::Redo(int n, MovieContext& doc) {
    const int i = IndexOfState(m_pCurrentState);
    if (i < 0 || !CanRedo()) {
        doc.ShowMessage(kRedoNotEnabled);
        return 0;
    }
    // Redo normally stops at m_pLastState. If that state is gone or does not lie ahead of the
    // current one, the end of the list is the limit.
    int newest = IndexOfState(m_pLastState);
    if (newest <= i) newest = static_cast<int>(m_States.size()) - 1;
    const int target = std::min(newest, i + std::max(1, n));
    StepGlyphHolders(i, target);
    m_pCurrentState = m_States[static_cast<std::size_t>(target)].get();
    SetRedraw();
    return 1;
}

// Returns the lowest index, so with repeated values the oldest state wins.
int CKeyFrame::FindStateWithValue(int value) const {
    for (std::size_t i = 0; i < m_States.size(); ++i) {
        if (m_States[i]->m_nValue == value) return static_cast<int>(i);
    }
    return -1;
}

// Lands on the state before the first one carrying value, which takes that action itself back. If
// value is found at index 5, state 4 becomes current. When it is not found, or sits at index 0,
// the state stays; the result is 1 either way.
int CKeyFrame::UndoToValue(int value) {
    const int idx = FindStateWithValue(value);
    if (idx > 0) {
        StepGlyphHolders(IndexOfState(m_pCurrentState), idx - 1);
        m_pCurrentState = m_States[static_cast<std::size_t>(idx - 1)].get();
    }
    SetRedraw();
    return 1;
}

int CKeyFrame::RedoToValue(int value) {
    const int idx = FindStateWithValue(value);
    const int cur = IndexOfState(m_pCurrentState);
    int newest = IndexOfState(m_pLastState);
    if (newest < 0) newest = static_cast<int>(m_States.size()) - 1;
    // Unlike UndoToValue this lands on the found state itself. It has to lie ahead of the current
    // state and not beyond m_pLastState, which keeps undone leftovers out of reach.
    if (idx > cur && idx <= newest) {
        StepGlyphHolders(cur, idx);
        m_pCurrentState = m_States[static_cast<std::size_t>(idx)].get();
    }
    SetRedraw();
    return 1;
}

int CKeyFrame::GetCurrentStateIndex() const { return IndexOfState(m_pCurrentState); }

// The distance from the current state to the redo limit: 3 for indexes 2 and 5. If the last state
// is not in the list, its index counts as -1.
int CKeyFrame::GetStateGap() const {
    const int cur = IndexOfState(m_pCurrentState);
    const int last = IndexOfState(m_pLastState);
    if (last < 0) return -1 - cur;
    return last - cur;
}

FrameState* CKeyFrame::GetStateAfterIndex(int i) const {
    // An i of -1 is valid and yields the first state.
    if (i + 1 < 0 || i + 1 >= static_cast<int>(m_States.size())) return nullptr;
    return m_States[static_cast<std::size_t>(i + 1)].get();
}

FrameState* CKeyFrame::GetStateAfterCurrent(int n) const {
    const int cur = IndexOfState(m_pCurrentState);
    if (cur < 0 || n < 0) return nullptr;
    // An n of 0 means the state right after the current one. The sum is formed in long long so
    // that a large n cannot overflow before the range check.
    const long long at = static_cast<long long>(cur) + n + 1;
    if (at >= static_cast<long long>(m_States.size())) return nullptr;
    return m_States[static_cast<std::size_t>(at)].get();
}

// Reduces the history to the current state, leaving nothing to undo or redo. The shown shapes do
// not change.
void CKeyFrame::DiscardOtherStates() {
    for (int i = static_cast<int>(m_States.size()) - 1; i >= 0; --i) {
        if (m_States[static_cast<std::size_t>(i)].get() != m_pCurrentState) {
            m_States.erase(m_States.begin() + i);
        }
    }
    m_pLastState = m_pCurrentState;
}

void CKeyFrame::DiscardStatesAfterCurrent() {
    const int cur = IndexOfState(m_pCurrentState);
    if (cur < 0) return;
    // Also removes undone states that lie beyond m_pLastState, since it cuts to the end of the
    // list.
    m_States.erase(m_States.begin() + cur + 1, m_States.end());
    m_pLastState = m_pCurrentState;
}

void CKeyFrame::TrimStates(int keep) {
    // A limit below 0 (a bad setting) must not reach the current state.
    keep = std::max(0, keep);
    const int c = IndexOfState(m_pCurrentState);
    if (c - keep <= 0) return;
    // Drops the oldest states so that at most keep remain before the current one: at index 7 with
    // keep 5, two go and the current state moves to index 5. States after it are untouched.
    m_States.erase(m_States.begin(), m_States.begin() + (c - keep));
    // The redo limit may have been among the erased states; it is looked up by address and reset
    // before anyone can follow it.
    if (IndexOfState(m_pLastState) < 0) m_pLastState = m_pCurrentState;
}

// Turns global states into local ones without touching their contents, so later pushes count them
// against the local undo limit.
void CKeyFrame::ClearStateKinds() {
    for (auto& state : m_States) state->m_nKind = 0;
}

int CKeyFrame::NewStateValue(MovieContext& doc) const { return doc.NextObjectId(); }

bool CKeyFrame::HasPreviousState() const { return !m_States.empty() && m_States.front().get() != m_pCurrentState; }

FrameState* CKeyFrame::GetPreviousState() const {
    const int cur = IndexOfState(m_pCurrentState);
    if (cur <= 0) return nullptr;
    return m_States[static_cast<std::size_t>(cur - 1)].get();
}

// ---------------------------------------------------------------- frame group

CFrameGroup::CFrameGroup(int tweenUnit) : CKeyFrame(tweenUnit) { m_nTreeState = 1; }

// Hands the shape straight back, the same answer the base method gives for an index out of range.
std::unique_ptr<ShapeByFrame> CFrameGroup::InsertShape(std::unique_ptr<ShapeByFrame> shape, int) { return shape; }

std::unique_ptr<ShapeByFrame> CFrameGroup::RemoveShape(ShapeByFrame*) { return nullptr; }

std::unique_ptr<ShapeByFrame> CFrameGroup::ReplaceShapeOfParent(CShapeParent*, std::unique_ptr<ShapeByFrame>,
                                                                MovieContext*) {
    // A frame group holds no shapes; the offered state is not kept.
    return nullptr;
}

// A frame group produces no key frames from itself, so callers must be ready for null from this
// and the next method.
std::unique_ptr<CKeyFrame> CFrameGroup::CreateEmptyKeyFrame(const MovieContext&) const { return nullptr; }

std::unique_ptr<CKeyFrame> CFrameGroup::CreateCopyWithCurrentState(const MovieContext&) const { return nullptr; }

// ---------------------------------------------------------------- bones frame

std::unique_ptr<FrameState> CBonesFrame::NewState(int kind, const std::string& action, int value) const {
    // The bones frame's history consists of this state type, so its states can carry the shared
    // joints.
    return std::make_unique<BonesFrameState>(kind, action, value);
}

void CBonesFrame::AddSharedJoint(std::unique_ptr<CSharedJoint> joint) {
    // The joint belongs to the current state, not to the frame. With no state it is destroyed on
    // return.
    if (m_pCurrentState) m_pCurrentState->AddSharedJoint(std::move(joint));
}

namespace {

bool HoldsSelectedPoint(CSharedJoint& joint) {
    for (int p = 0; p < joint.GetPointCount(); ++p) {
        CVertexByFrame* v = joint.GetPoint(p).vertex;
        if (v && v->IsSelected()) return true;
    }
    return false;
}

}  // namespace

// Moves the vertices of each shared joint back onto one point after shapes were changed. With
// bSelectedOnly, selected vertices are the source and unselected ones follow; otherwise the first
// usable point decides and the later ones are set to it.
void CBonesFrame::AfterShapeCommand(int bSelectedOnly) {
    for (int j = 0; j < GetSharedJointCount(); ++j) {
        CSharedJoint* joint = GetSharedJoint(j);
        const int n = joint->GetPointCount();
        for (int p = 0; p < n; ++p) {
            const CSharedJoint::Point& P = joint->GetPoint(p);
            if (!P.shape || !P.vertex) continue;
            if (bSelectedOnly && !P.vertex->IsSelected()) continue;
            // Vertices are relative to their shape, so the meeting point is worked out in frame
            // coordinates: vertex 10 in a shape at 100 gives 110, and a partner shape at 80 gets
            // vertex 30.
            const float x = P.vertex->GetX() + P.shape->Position().x;
            const float y = P.vertex->GetY() + P.shape->Position().y;
            for (int q = bSelectedOnly ? 0 : p + 1; q < n; ++q) {
                if (q == p) continue;
                CSharedJoint::Point& Q = joint->GetPoint(q);
                if (!Q.shape || !Q.vertex) continue;
                if (bSelectedOnly && Q.vertex->IsSelected()) continue;
                Q.vertex->SetX(x - Q.shape->Position().x);
                Q.vertex->SetY(y - Q.shape->Position().y);
            }
        }
    }
}

void CBonesFrame::UnjoinSharedJoints() {
    // Backwards, because removing a joint shifts those after it. Joints without a selected vertex
    // stay joined.
    for (int j = GetSharedJointCount() - 1; j >= 0; --j) {
        CSharedJoint* joint = GetSharedJoint(j);
        if (!HoldsSelectedPoint(*joint)) continue;
        // The k-th point from the end moves 3k pixels right and down.
        const int n = joint->GetPointCount();
        // For three points the offsets are 6, 3 and 0, so the former partners no longer lie on top
        // of each other and the last one stays in place.
        for (int p = 0; p < n; ++p) {
            const float d = 3.0f * static_cast<float>(n - 1 - p);
            if (CVertexByFrame* v = joint->GetPoint(p).vertex; v && d != 0.0f) v->MoveByF(d, d);
        }
        RemoveSharedJointAt(j);
    }
}

// Extends the selection to whole joints: one selected vertex selects its partners too, so that
// they can be handled together.
void CBonesFrame::SelectSharedJointPoints() {
    for (int j = 0; j < GetSharedJointCount(); ++j) {
        CSharedJoint* joint = GetSharedJoint(j);
        if (!HoldsSelectedPoint(*joint)) continue;
        for (int p = 0; p < joint->GetPointCount(); ++p) {
            if (CVertexByFrame* v = joint->GetPoint(p).vertex) v->Select();
        }
    }
}

void CBonesFrame::AfterShapeDeletion() {
    // Both loops run backwards because points and joints are removed on the way.
    for (int j = GetSharedJointCount() - 1; j >= 0; --j) {
        CSharedJoint* joint = GetSharedJoint(j);
        for (int p = joint->GetPointCount() - 1; p >= 0; --p) {
            // A point of a bone that left the frame, or whose vertex was deleted, goes; the
            // vertex pointer is only compared.
            const CSharedJoint::Point& point = joint->GetPoint(p);
            const VertexOutline* outline = point.shape ? point.shape->Outline() : nullptr;
            const bool vertexGone = point.vertex && !(outline && outline->IndexOfVertex(point.vertex) >= 0);
            if (FindShape(point.shape) < 0 || vertexGone) joint->RemovePointAt(p);
        }
        // A joint with fewer than two points connects nothing, so it goes as well.
        if (joint->GetPointCount() < 2) RemoveSharedJointAt(j);
    }
}

}  // namespace glim
