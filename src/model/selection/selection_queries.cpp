// Selection queries the commands ask of each state (how many of a kind are
// selected, the single selected one), the marks that gather selected parents,
// and enabling and disabling shapes.

#include <cstddef>

#include "model/selection/edit_settings.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

int ShapeByFrame::QuerySelectedEditable(int* flag) const {
    if (!IsSelectedAndEditable()) return 0;
    if (flag) *flag = 1;
    return 1;
}

int ShapeByFrame::QuerySymbolKinds(int* buttonFlag, int* otherFlag) const {
    if (!IsCandidate()) return 1;
    if (!Is(KindTrait::Symbol)) return 0;
    if (Is(KindTrait::Button)) {
        if (buttonFlag) *buttonFlag = 1;
    } else if (otherFlag) {
        *otherFlag = 1;
    }
    return 1;
}

int ShapeByFrame::AllSelectedAreButtons() const { return IsCandidate() && !Is(KindTrait::Button) ? 0 : 1; }

int ShapeByFrame::AllSelectedAreSpriteLike() const { return IsCandidate() && !Is(KindTrait::SpriteLike) ? 0 : 1; }

int ShapeByFrame::AllSelectedAreTexts() const { return IsCandidate() && !Is(KindTrait::Text) ? 0 : 1; }

int ShapeByFrame::AllSelectedAreTextFields() const { return IsCandidate() && !Is(KindTrait::TextField) ? 0 : 1; }

int ShapeByFrame::NoSelectedTextField() const { return IsCandidate() && Is(KindTrait::TextField) ? 0 : 1; }

int ShapeByFrame::CountSelectedWithGradient(int* counter) const {
    if (!IsCandidate()) return 1;
    if (!GetGradient()) return 0;
    if (counter) ++*counter;
    return 1;
}

int ShapeByFrame::CountSelectedWithBitmap(int* counter) const {
    if (!IsCandidate()) return 1;
    if (!m_pShapeParent || !m_pShapeParent->GetShapeBitmap()) return 0;
    if (counter) ++*counter;
    return 1;
}

namespace {
int SingleOf(bool candidateOfKind, int* flag) {
    if (!candidateOfKind || !flag) return 1;
    if (*flag) return 0;
    *flag = 1;
    return 1;
}
}  // namespace

int ShapeByFrame::SingleSelectedSymbol(int* flag) const { return SingleOf(IsCandidate() && Is(KindTrait::Symbol), flag); }

int ShapeByFrame::SingleSelectedFlagged(int* flag) const { return SingleOf(IsCandidate() && m_nTreeState, flag); }

int ShapeByFrame::SingleSelected(int* flag) const { return SingleOf(IsCandidate() != 0, flag); }

int ShapeByFrame::SingleSelectedSpriteLike(int* flag) const {
    return SingleOf(IsCandidate() && Is(KindTrait::SpriteLike), flag);
}

int ShapeByFrame::SingleSelectedSymbolShape(int* flag) const {
    return SingleOf(IsCandidate() && Is(KindTrait::NonTextSymbol), flag);
}

int ShapeByFrame::SingleSelectedTextContainer(int* flag) const {
    return SingleOf(IsCandidate() && Is(KindTrait::Text) && Is(KindTrait::Container), flag);
}

int ShapeByFrame::PickSingleButton(EditSettings& ed) const {
    if (!IsCandidate() || !Is(KindTrait::Button)) return 1;
    if (ed.pickedParent) return 0;
    ed.pickedParent = m_pShapeParent;
    return 1;
}

int ShapeByFrame::PickSingleSpriteLike(EditSettings& ed) const {
    if (!IsCandidate() || !Is(KindTrait::SpriteLike)) return 1;
    if (ed.pickedParent) return 0;
    ed.pickedParent = m_pShapeParent;
    return 1;
}

ShapeByFrame* ShapeByFrame::ReturnIfCandidateWithBitmap() {
    return IsCandidate() && m_pShapeParent && m_pShapeParent->GetShapeBitmap() ? this : nullptr;
}

void ShapeByFrame::FlagIfOwnParent(const CShapeParent* p, int* flag) const {
    if (flag && !*flag && m_pShapeParent == p) *flag = 1;
}

int ShapeByFrame::IsParentKind(int kind) const { return m_pShapeParent && m_pShapeParent->m_nListKind == kind; }

int ShapeByFrame::MarkParentForConversion(int* flag) {
    if (!m_pShapeParent) return 0;
    m_pShapeParent->m_bMark = 0;
    if (!Is(KindTrait::NonTextSymbol)) return 0;
    if (IsCandidate() && (GetGradient() || m_pShapeParent->GetShapeBitmap())) {
        m_pShapeParent->m_bMark = 1;
        if (flag) *flag = 1;
    }
    return 1;
}

int ShapeByFrame::CollectSelectedParent(EditSettings& ed, int* count) {
    if (!IsSelected() || !m_pShapeParent || !count || *count < 0) return 0;
    auto& list = ed.collectedParents;
    if (static_cast<std::size_t>(*count) >= list.size()) list.resize(static_cast<std::size_t>(*count) + 1, nullptr);
    list[static_cast<std::size_t>(*count)] = m_pShapeParent;
    ++*count;
    m_pShapeParent->m_bMark = 1;
    return 1;
}

void ShapeByFrame::LowestMarkedLevel(int* level) const {
    if (level && m_pShapeParent && m_pShapeParent->m_bMark && m_pShapeParent->m_nLevel < *level)
        *level = m_pShapeParent->m_nLevel;
}

int ShapeByFrame::RaiseToLevel(int* level) const {
    if (!level || !m_pShapeParent || m_pShapeParent->m_nLevel <= *level) return 0;
    *level = m_pShapeParent->m_nLevel;
    return 1;
}

void ShapeByFrame::GetLevelInto(int* level) const {
    if (level && m_pShapeParent) *level = m_pShapeParent->m_nLevel;
}

int ShapeByFrame::DeselectAll(int keep) {
    const int was = IsSelected();
    Deselect();
    if (keep && was && m_pShapeParent) m_pShapeParent->m_bSelectedAll = 1;
    return 1;
}

int ShapeByFrame::DisableIfParent(const CShapeParent* p) {
    if (m_pShapeParent != p || !m_pShapeParent) return 0;
    m_pShapeParent->m_bEnabled = 0;
    return 1;
}

int ShapeByFrame::EnableShape() {
    if (!m_pShapeParent) return 0;
    m_pShapeParent->m_bEnabled = 1;
    return 1;
}

int ShapeByFrame::DisableIfSelected() {
    if (!IsSelected() || !m_pShapeParent) return 0;
    m_pShapeParent->m_bEnabled = 0;
    Deselect();
    return 1;
}

}  // namespace glim
