// Selection queries the commands ask of each state (how many of a kind are
// selected, the single selected one), the marks that gather selected parents,
// and enabling and disabling shapes.

#include "model/selection/selection_queries.h"

#include <cstddef>

#include "model/selection/edit_settings.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/skeleton.h"

namespace glim {

namespace selection {

// The flag is set but not cleared here, so one flag can be passed over many states to learn
// whether any of them matched.
int QuerySelectedEditable(const ShapeByFrame& state, int* flag) {
    if (!state.IsSelectedAndEditable()) return 0;
    if (flag) *flag = 1;
    return 1;
}

// Answers 0 just for a candidate that is not a symbol; states that are no candidates pass with 1.
// The two flags gather over several calls, so both can end up set when buttons and other symbols
// are selected together.
int QuerySymbolKinds(const ShapeByFrame& state, int* buttonFlag, int* otherFlag) {
    if (!state.IsCandidate()) return 1;
    if (!state.Is(KindTrait::Symbol)) return 0;
    if (state.Is(KindTrait::Button)) {
        if (buttonFlag) *buttonFlag = 1;
    } else if (otherFlag) {
        *otherFlag = 1;
    }
    return 1;
}

// A state that is no candidate passes, so a caller can join the answers of all states with "and".
// With nothing selected the result is therefore 1, which does not prove that a sprite-like state
// exists.
int AllSelectedAreSpriteLike(const ShapeByFrame& state) {
    return state.IsCandidate() && !state.Is(KindTrait::SpriteLike) ? 0 : 1;
}

int AllSelectedAreTexts(const ShapeByFrame& state) { return state.IsCandidate() && !state.Is(KindTrait::Text) ? 0 : 1; }

int AllSelectedAreTextFields(const ShapeByFrame& state) {
    return state.IsCandidate() && !state.Is(KindTrait::TextField) ? 0 : 1;
}

// The opposite test of AllSelectedAreTextFields: here a candidate that is a text field gives 0.
int NoSelectedTextField(const ShapeByFrame& state) {
    return state.IsCandidate() && state.Is(KindTrait::TextField) ? 0 : 1;
}

int CountSelectedWithBitmap(const ShapeByFrame& state, int* counter) {
    if (!state.IsCandidate()) return 1;
    // A candidate without a bitmap answers 0 and is not counted, while a state that is no
    // candidate answers 1, also uncounted. The answer alone does not tell that a bitmap was found;
    // the counter does.
    if (!state.GetShapeParent() || !state.GetShapeParent()->GetShapeBitmap()) return 0;
    if (counter) ++*counter;
    return 1;
}

}  // namespace selection

namespace {
// Shared rule of the SingleSelected queries. The caller clears the flag once and passes it to
// every state: the first match sets it and answers 1, a second match answers 0. At the end, 1
// throughout with the flag set means exactly one. Without a flag nothing can be counted and the
// answer is 1.
int SingleOf(bool candidateOfKind, int* flag) {
    if (!candidateOfKind || !flag) return 1;
    if (*flag) return 0;
    *flag = 1;
    return 1;
}
}  // namespace

namespace selection {

int SingleSelectedSymbol(const ShapeByFrame& state, int* flag) {
    return SingleOf(state.IsCandidate() && state.Is(KindTrait::Symbol), flag);
}

int SingleSelectedFlagged(const ShapeByFrame& state, int* flag) {
    return SingleOf(state.IsCandidate() && state.m_nTreeState, flag);
}

int SingleSelectedSpriteLike(const ShapeByFrame& state, int* flag) {
    return SingleOf(state.IsCandidate() && state.Is(KindTrait::SpriteLike), flag);
}

int SingleSelectedSymbolShape(const ShapeByFrame& state, int* flag) {
    return SingleOf(state.IsCandidate() && state.Is(KindTrait::NonTextSymbol), flag);
}

int SingleSelectedTextContainer(const ShapeByFrame& state, int* flag) {
    return SingleOf(state.IsCandidate() && state.Is(KindTrait::Text) && state.Is(KindTrait::Container), flag);
}

// Works like SingleOf, with ed.pickedParent as the flag, so it must be null before the pass. On a
// second match the answer is 0 and the first parent stays stored.
int PickSingleButton(const ShapeByFrame& state, EditSettings& ed) {
    if (!state.IsCandidate() || !state.Is(KindTrait::Button)) return 1;
    if (ed.pickedParent) return 0;
    ed.pickedParent = state.GetShapeParent();
    return 1;
}

// Uses the same slot as PickSingleButton, so the slot has to be emptied between a pass of one and
// a pass of the other.
int PickSingleSpriteLike(const ShapeByFrame& state, EditSettings& ed) {
    if (!state.IsCandidate() || !state.Is(KindTrait::SpriteLike)) return 1;
    if (ed.pickedParent) return 0;
    ed.pickedParent = state.GetShapeParent();
    return 1;
}

ShapeByFrame* ReturnIfCandidateWithBitmap(ShapeByFrame& state) {
    return state.IsCandidate() && state.GetShapeParent() && state.GetShapeParent()->GetShapeBitmap() ? &state : nullptr;
}

void FlagIfOwnParent(const ShapeByFrame& state, const CShapeParent* p, int* flag) {
    if (flag && !*flag && state.GetShapeParent() == p) *flag = 1;
}

bool IsParentKind(const ShapeByFrame& state, int kind) {
    return state.GetShapeParent() && state.GetShapeParent()->m_nListKind == kind;
}

int MarkParentForConversion(ShapeByFrame& state, int* flag) {
    if (!state.GetShapeParent()) return 0;
    // Cleared before the kind is tested, so a mark from an earlier operation does not survive on a
    // parent that is turned down below.
    state.GetShapeParent()->m_bMark = 0;
    if (!state.Is(KindTrait::NonTextSymbol)) return 0;
    if (state.IsCandidate() && (state.GetGradient() || state.GetShapeParent()->GetShapeBitmap())) {
        state.GetShapeParent()->m_bMark = 1;
        if (flag) *flag = 1;
    }
    // 1 says that the kind fits, not that the parent was marked: an unselected state, or one with
    // neither gradient nor bitmap, also ends here. The flag tells whether a mark was set.
    return 1;
}

// Lowers *level and does not raise it, so the caller must start with a value above all levels.
// Starting at 100, marked parents at 7 and 3 leave 3; an unmarked one at 1 is ignored.
void LowestMarkedLevel(const ShapeByFrame& state, int* level) {
    if (level && state.GetShapeParent() && state.GetShapeParent()->m_bMark && state.GetShapeParent()->m_nLevel < *level)
        *level = state.GetShapeParent()->m_nLevel;
}

// Without a parent *level keeps its former value, so the caller should set a default first.
void GetLevelInto(const ShapeByFrame& state, int* level) {
    if (level && state.GetShapeParent()) *level = state.GetShapeParent()->m_nLevel;
}

}  // namespace selection

int ShapeByFrame::DeselectAll(int keep) {
    const int was = IsSelected();
    Deselect();
    if (keep && was && m_pShapeParent) m_pShapeParent->m_bSelectedAll = 1;
    // The bones of its skeleton go with it.
    if (const ShapeBones* bones = Bones())
        if (const CSkeleton* skeleton = bones->GetSkeleton())
            for (int i = 0; i < skeleton->GetBoneStateCount(); ++i)
                if (ShapeByFrame* bone = skeleton->GetBoneState(i)) bone->Deselect();
    return 1;
}

namespace selection {

int DisableIfParent(ShapeByFrame& state, const CShapeParent* p) {
    // The second test matters when p is null: a state without a parent would match it, and the
    // next line would write through a null pointer.
    if (state.GetShapeParent() != p || !state.GetShapeParent()) return 0;
    state.GetShapeParent()->m_bEnabled = 0;
    return 1;
}

}  // namespace selection

}  // namespace glim
