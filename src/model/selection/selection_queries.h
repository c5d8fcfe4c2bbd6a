#pragma once
// What the commands ask of each state of a key frame: whether it is selected
// and of a kind, the single selected one, the parents gathered for an
// operation, and enabling and disabling shapes.

#include "model/shape/shape_by_frame.h"

namespace glim {
struct EditSettings;
class PointEditSink;
}  // namespace glim

namespace glim::selection {

// False when the state is selected and is a text or a symbol state.
inline bool IsNotSelectedTextOrSymbol(const ShapeByFrame& state) {
    return !(state.IsSelected() && (state.Is(KindTrait::Text) || state.Is(KindTrait::Symbol)));
}
inline bool IsSelectedButton(const ShapeByFrame& state) { return state.IsCandidate() && state.Is(KindTrait::Button); }
inline ShapeByFrame* ReturnIfCandidateWithGradient(ShapeByFrame& state) {
    return state.IsCandidate() && state.GetGradient() ? &state : nullptr;
}
inline ShapeByFrame* ReturnIfCandidateText(ShapeByFrame& state) {
    return state.IsCandidate() && state.Is(KindTrait::Text) ? &state : nullptr;
}
int QuerySelectedEditable(const ShapeByFrame& state, int* flag);
int QuerySymbolKinds(const ShapeByFrame& state, int* buttonFlag, int* otherFlag);
int AllSelectedAreSpriteLike(const ShapeByFrame& state);
int AllSelectedAreTexts(const ShapeByFrame& state);
int AllSelectedAreTextFields(const ShapeByFrame& state);
int NoSelectedTextField(const ShapeByFrame& state);
int CountSelectedWithBitmap(const ShapeByFrame& state, int* counter);
int SingleSelectedSymbol(const ShapeByFrame& state, int* flag);
int SingleSelectedFlagged(const ShapeByFrame& state, int* flag);
int SingleSelectedSpriteLike(const ShapeByFrame& state, int* flag);
int SingleSelectedSymbolShape(const ShapeByFrame& state, int* flag);
int SingleSelectedTextContainer(const ShapeByFrame& state, int* flag);
int PickSingleButton(const ShapeByFrame& state, EditSettings& ed);
int PickSingleSpriteLike(const ShapeByFrame& state, EditSettings& ed);
ShapeByFrame* ReturnIfCandidateWithBitmap(ShapeByFrame& state);
void FlagIfOwnParent(const ShapeByFrame& state, const CShapeParent* p, int* flag);
bool IsParentKind(const ShapeByFrame& state, int kind);
int MarkParentForConversion(ShapeByFrame& state, int* flag);
void LowestMarkedLevel(const ShapeByFrame& state, int* level);
void GetLevelInto(const ShapeByFrame& state, int* level);
int DisableIfParent(ShapeByFrame& state, const CShapeParent* p);

}  // namespace glim::selection
