/*
 * Sets, clears and finds bookmarks as flag bits on the buffer's lines, so no line numbers are
 * stored here. Operations work on the view's caret line or on a flag search, and jumps end in
 * SetCaretToLine. m_bHaveMarks caches whether a plain mark exists and lets jumps and clearing of
 * plain marks skip the search.
 */
#include "editor/text/text_bookmarks.h"

#include "editor/text/text_buffer.h"
#include "editor/text/text_view.h"

namespace glim::editor {

void TextBookmarks::RecomputeHaveMarks() {
    m_bHaveMarks = m_view.m_pBuffer && m_view.m_pBuffer->FindFlaggedLine(LINEFLAG_MARK) >= 0;
}

void TextBookmarks::SetCaretToLine(int nLine) {
    // The searches return -1 when nothing is found; the caret then stays where it is.
    if (nLine < 0) return;
    m_view.m_ptCaretPos = {0, nLine};
    m_view.m_sel.SetSelectionRange(m_view.m_ptCaretPos, m_view.m_ptCaretPos);
    m_view.m_sel.m_ptAnchorPos = m_view.m_ptCaretPos;
    m_view.PlaceCaret();
    m_view.MakeVisible(m_view.m_ptCaretPos);
}

void TextBookmarks::ToggleBookmark(int n) {
    if (!m_view.m_pBuffer || n < 0 || n > 9) return;
    const std::uint32_t bit = LINEFLAG_NUMBERED_MARK0 << n;
    const bool has = (m_view.m_pBuffer->GetLineFlagWord(m_view.m_ptCaretPos.y) & bit) != 0;
    // The last argument takes the number off its former line, so that it marks one line at most.
    m_view.m_pBuffer->ChangeLineFlag(m_view.m_ptCaretPos.y, bit, !has, true);
}

void TextBookmarks::GoBookmark(int n) {
    if (!m_view.m_pBuffer || n < 0 || n > 9) return;
    SetCaretToLine(m_view.m_pBuffer->FindSingleFlagLine(LINEFLAG_NUMBERED_MARK0 << n));
}

void TextBookmarks::ClearBookmarks() {
    if (!m_view.m_pBuffer) return;
    for (int n = 0; n < 10; ++n) {
        const std::uint32_t bit = LINEFLAG_NUMBERED_MARK0 << n;
        const int line = m_view.m_pBuffer->FindSingleFlagLine(bit);
        if (line >= 0) m_view.m_pBuffer->ChangeLineFlag(line, bit, false);
    }
}

void TextBookmarks::ToggleMark() {
    if (!m_view.m_pBuffer) return;
    const bool has = (m_view.m_pBuffer->GetLineFlagWord(m_view.m_ptCaretPos.y) & LINEFLAG_MARK) != 0;
    m_view.m_pBuffer->ChangeLineFlag(m_view.m_ptCaretPos.y, LINEFLAG_MARK, !has, false);
    // Clearing one mark doesn't tell whether others remain, so the buffer is searched again.
    RecomputeHaveMarks();
}

void TextBookmarks::GoNextMark() {
    if (m_view.m_pBuffer && m_bHaveMarks) SetCaretToLine(m_view.m_pBuffer->FindNextMarkedLine(m_view.m_ptCaretPos.y));
}

void TextBookmarks::GoPrevMark() {
    if (m_view.m_pBuffer && m_bHaveMarks) SetCaretToLine(m_view.m_pBuffer->FindPrevMarkedLine(m_view.m_ptCaretPos.y));
}

void TextBookmarks::ClearAllMarks() {
    if (!m_view.m_pBuffer || !m_bHaveMarks) return;
    const int total = m_view.m_pBuffer->GetLineTotal();
    for (int i = 0; i < total; ++i)
        if (m_view.m_pBuffer->GetLineFlagWord(i) & LINEFLAG_MARK)
            m_view.m_pBuffer->ChangeLineFlag(i, LINEFLAG_MARK, false, false);
    m_bHaveMarks = false;
}
}  // namespace glim::editor
