/*
 * Moves the view's first visible line and column and keeps the window's picture and scroll bars in
 * step with them. The position itself lives in the view, not here. Bar requests become a clamped
 * target and nudges a step of one; both then go through SetTopLine or SetFirstColumn, which store
 * the position, shift the pixels and move the thumb. These two do not check the range, so the
 * caller must pass a valid line or column.
 */
#include "editor/text/text_scroller.h"

#include <algorithm>

#include "editor/text/text_view.h"

namespace glim::editor {

namespace {

// Where a scroll-bar request takes the first line (column): `count` lines, `page`
// visible; false for a request that does not scroll.
bool TextViewScrollTarget(int nCode, int nTrackPos, int current, int page, int count, int& target) {
    switch (nCode) {
        case SB_LINEUP:
            target = current - 1;
            break;
        case SB_LINEDOWN:
            target = current + 1;
            break;
        case SB_PAGEUP:
            target = current - (page - 1);
            break;
        case SB_PAGEDOWN:
            target = current + (page - 1);
            break;
        case SB_TOP:
            target = 0;
            break;
        case SB_BOTTOM:
            target = count - page + 1;
            break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
            target = nTrackPos;
            break;
        default:
            return false;
    }
    // The last line may reach the top of the window, hence count - 1 as the limit. The inner max
    // covers a count of 0, as std::clamp needs its low bound not above the high one.
    target = std::clamp(target, 0, std::max(0, count - 1));
    return true;
}

}  // namespace

void TextScroller::SetTopLine(int nLine, bool bTrackScrollBar) {
    if (nLine == m_view.m_nFirstVisibleLine) return;
    const int delta = m_view.m_nFirstVisibleLine - nLine;
    m_view.m_nFirstVisibleLine = nLine;
    if (!m_view.m_pHost) return;
    m_view.m_pHost->ScrollArea(0, delta * m_view.m_layout.GetLineHeightPx(),
                               {0, 0, m_view.m_pHost->ClientWidth(), m_view.m_pHost->ClientHeight()});
    m_view.m_pHost->UpdateNow();
    if (bTrackScrollBar) UpdateVertScrollBar(true);
}

void TextScroller::SetFirstColumn(int nColumn, bool bTrackScrollBar) {
    if (nColumn == m_view.m_nFirstVisibleColumn) return;
    const int delta = m_view.m_nFirstVisibleColumn - nColumn;
    m_view.m_nFirstVisibleColumn = nColumn;
    if (!m_view.m_pHost) return;
    // The area starts right of the margin, so the margin stays put while the text moves sideways.
    m_view.m_pHost->ScrollArea(
        delta * m_view.m_layout.GetCharWidthPx(), 0,
        {m_view.m_layout.GetMarginWidthPx(), 0, m_view.m_pHost->ClientWidth(), m_view.m_pHost->ClientHeight()});
    m_view.m_pHost->UpdateNow();
    if (bTrackScrollBar) UpdateHorzScrollBar(true);
}

void TextScroller::UpdateVertScrollBar(bool bPositionOnly) {
    if (!m_view.m_pHost) return;
    if (bPositionOnly) {
        m_view.m_pHost->SetScrollPos(true, m_view.m_nFirstVisibleLine);
        return;
    }
    const int total = m_view.GetLineTotal();
    const int visible = m_view.m_layout.GetVisibleLines();
    // Text that fits the window again must not stay scrolled, so the first line returns to 0
    // before the bar is given its position. No pixels are shifted here; the whole window is
    // repainted.
    if (visible >= total && m_view.m_nFirstVisibleLine > 0) {
        m_view.m_nFirstVisibleLine = 0;
        m_view.m_pHost->InvalidateRect({0, 0, m_view.m_pHost->ClientWidth(), m_view.m_pHost->ClientHeight()});
        m_view.PlaceCaret();
    }
    m_view.m_pHost->SetScrollBar(true, 0, total - 1, visible, m_view.m_nFirstVisibleLine);
}

void TextScroller::UpdateHorzScrollBar(bool bPositionOnly) {
    if (!m_view.m_pHost) return;
    if (bPositionOnly) {
        m_view.m_pHost->SetScrollPos(false, m_view.m_nFirstVisibleColumn);
        return;
    }
    const int longest = m_view.m_layout.GetLongestLine();
    const int visible = m_view.m_layout.GetVisibleColumns();
    if (visible >= longest && m_view.m_nFirstVisibleColumn > 0) {
        m_view.m_nFirstVisibleColumn = 0;
        m_view.m_pHost->InvalidateRect({0, 0, m_view.m_pHost->ClientWidth(), m_view.m_pHost->ClientHeight()});
        m_view.PlaceCaret();
    }
    m_view.m_pHost->SetScrollBar(false, 0, std::max(0, longest - 1), visible, m_view.m_nFirstVisibleColumn);
}

void TextScroller::NudgeUp() {
    if (m_view.m_nFirstVisibleLine > 0) SetTopLine(m_view.m_nFirstVisibleLine - 1, true);
}

void TextScroller::NudgeDown() {
    if (m_view.m_nFirstVisibleLine < m_view.GetLineTotal() - 1) SetTopLine(m_view.m_nFirstVisibleLine + 1, true);
}

void TextScroller::NudgeLeft() {
    if (m_view.m_nFirstVisibleColumn > 0) {
        SetFirstColumn(m_view.m_nFirstVisibleColumn - 1, true);
        // The caret is hidden while its column lies left of the first visible one, so a sideways
        // move has to decide that again.
        m_view.PlaceCaret();
    }
}

void TextScroller::NudgeRight() {
    if (m_view.m_nFirstVisibleColumn < m_view.m_layout.GetLongestLine() - 1) {
        SetFirstColumn(m_view.m_nFirstVisibleColumn + 1, true);
        m_view.PlaceCaret();
    }
}

void TextScroller::OnVScroll(int nCode, int nTrackPos) {
    int top = 0;
    if (TextViewScrollTarget(nCode, nTrackPos, m_view.m_nFirstVisibleLine, m_view.m_layout.GetVisibleLines(),
                             m_view.GetLineTotal(), top))
        SetTopLine(top, true);
}

void TextScroller::OnHScroll(int nCode, int nTrackPos) {
    int first = 0;
    if (!TextViewScrollTarget(nCode, nTrackPos, m_view.m_nFirstVisibleColumn, m_view.m_layout.GetVisibleColumns(),
                              m_view.m_layout.GetLongestLine(), first))
        return;
    SetFirstColumn(first, true);
    m_view.PlaceCaret();
}
}  // namespace glim::editor
