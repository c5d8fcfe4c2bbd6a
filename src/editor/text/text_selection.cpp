/*
 * Keeps the selection as two ends in the order they were set, and derives the same ends in text
 * order when a test or a reader needs them. The ordered pair is a copy that goes stale when the
 * ends change.
 */
#include "editor/text/text_selection.h"

#include <algorithm>

#include "editor/text/text_view.h"

namespace glim::editor {

void TextSelection::OrderSelection() {
    m_ptOrderedFrom = std::min(m_ptSelFrom, m_ptSelTo);
    m_ptOrderedTo = std::max(m_ptSelFrom, m_ptSelTo);
}

void TextSelection::SetSelectionRange(TextPos from, TextPos to) {
    if (from != m_ptSelFrom) {
        // The old ends are still stored here, so both the old and the new lines get repainted.
        m_view.RepaintLineRange(from.y, to.y);
        m_view.RepaintLineRange(m_ptSelFrom.y, m_ptSelTo.y);
    } else if (to != m_ptSelTo) {
        m_view.RepaintLineRange(to.y, m_ptSelTo.y);
    }
    m_ptSelFrom = from;
    m_ptSelTo = to;
}

void TextSelection::GetSelectionRange(TextPos& from, TextPos& to) {
    OrderSelection();
    from = m_ptOrderedFrom;
    to = m_ptOrderedTo;
}

bool TextSelection::IsPosInSelection(int x, int y) const {
    const TextPos& from = m_ptOrderedFrom;
    const TextPos& to = m_ptOrderedTo;
    if (y < from.y || y > to.y) return false;
    if (y > from.y && y < to.y) return true;
    // The far end is excluded, so an empty selection contains nothing.
    if (from.y == to.y) return from.x <= x && x < to.x;
    if (y == from.y) return x >= from.x;
    return x < to.x;
}

bool TextSelection::IsPointSelected(TextPos pos) {
    OrderSelection();
    return IsPosInSelection(pos.x, pos.y);
}

TextPos TextSelection::LineEndBound(int nLine) {
    if (nLine + 1 < m_view.GetLineTotal()) return {0, nLine + 1};
    return {m_view.GetLineLen(nLine), nLine};
}

void TextSelection::SelectWholeText() {
    const int last = m_view.GetLineTotal() - 1;
    m_view.m_ptCaretPos = {m_view.GetLineLen(last), last};
    SetSelectionRange({0, 0}, m_view.m_ptCaretPos);
    m_view.PlaceCaret();
}
}  // namespace glim::editor
