/*
 * Turns mouse events into caret moves, selections and text drags. A left press usually leads to
 * one of two states: m_bMouseSelecting, with the pointer captured and the scroll timer running, or
 * m_bPreparingDrag, when it lands on selected text. Moves and the release act on that state, and
 * the word and line flags decide how the range is widened. While a selection runs, OnTimer scrolls
 * the view when the pointer is outside the window.
 */
#include "editor/text/text_view_mouse.h"

#include <algorithm>

#include "editor/text/text_view.h"

namespace glim::editor {

void TextViewMouse::EndMouseSelection() {
    if (m_view.m_pHost) {
        m_view.m_pHost->SetCapture(false);
        m_view.m_pHost->StopTimer(kTextScrollTimerId);
    }
    // The word and line flags may keep old values: they are read during a mouse selection, and
    // each start of one sets both.
    m_bMouseSelecting = false;
}

TextCursor TextViewMouse::CursorAt(PointI point) {
    if (point.x < m_view.m_layout.GetMarginWidthPx()) return TextCursor::Margin;
    if (!m_view.m_sel.IsPointSelected(m_view.m_layout.PointToTextPos(point))) return TextCursor::IBeam;
    return m_view.m_clip.IsDragDropDisabled() ? TextCursor::Unchanged : TextCursor::Arrow;
}

// Adds half a character so that a click goes to the nearer gap between characters. With 8-pixel
// characters, a click 3 pixels into one counts as 7 and stays there, while 5 counts as 9 and lands
// on the next.
TextPos TextViewMouse::RoundToCharCenter(PointI point) {
    point.x += m_view.m_layout.GetCharWidthPx() / 2;
    return m_view.m_layout.PointToTextPos(point);
}

void TextViewMouse::OnLButtonDown(PointI point, unsigned modifiers) {
    const bool shift = (modifiers & kTextMouseShift) != 0;
    const bool ctrl = (modifiers & kTextMouseCtrl) != 0;
    if (point.x < m_view.m_layout.GetMarginWidthPx()) {
        if (ctrl) {
            // Returns before the capture and the timer, so no drag selection follows.
            m_view.m_sel.SelectWholeText();
            return;
        }
        m_view.m_ptCaretPos = {0, RoundToCharCenter(point).y};
        if (!shift) m_view.m_sel.m_ptAnchorPos = m_view.m_ptCaretPos;
        const TextPos from = m_view.m_sel.LineEndBound(m_view.m_sel.m_ptAnchorPos.y);
        m_view.PlaceCaret();
        m_view.MakeVisible(m_view.m_ptCaretPos);
        m_view.m_sel.SetSelectionRange(from, m_view.m_ptCaretPos);
        m_bWordSelecting = false;
        m_bLineSelecting = true;
    } else {
        // The hit test takes the unrounded point, the character under the pointer. The selection
        // is kept for now: a move starts the text drag, a release without one collapses it to the
        // caret.
        if (!m_view.m_clip.IsDragDropDisabled() &&
            m_view.m_sel.IsPointSelected(m_view.m_layout.PointToTextPos(point))) {
            m_bPreparingDrag = true;
            return;
        }
        m_view.m_ptCaretPos = RoundToCharCenter(point);
        if (!shift) m_view.m_sel.m_ptAnchorPos = m_view.m_ptCaretPos;
        TextPos from = m_view.m_sel.m_ptAnchorPos;
        if (ctrl) {
            // Taken before the next line moves the caret to a word end, as both need the clicked
            // position. The anchor itself stays unwidened.
            from = m_view.m_moves.WordStartFrom(std::min(m_view.m_ptCaretPos, m_view.m_sel.m_ptAnchorPos));
            m_view.m_ptCaretPos = m_view.m_moves.WordEndFrom(std::max(m_view.m_ptCaretPos, m_view.m_sel.m_ptAnchorPos));
        }
        m_view.PlaceCaret();
        m_view.MakeVisible(m_view.m_ptCaretPos);
        m_view.m_sel.SetSelectionRange(from, m_view.m_ptCaretPos);
        m_bWordSelecting = ctrl;
        m_bLineSelecting = false;
    }
    if (m_view.m_pHost) {
        m_view.m_pHost->SetCapture(true);
        m_view.m_pHost->StartTimer(kTextScrollTimerId, kTextScrollTimerMs);
    }
    m_bMouseSelecting = true;
}

// In word mode the range covers whole words on both sides, whichever way the pointer went: with
// the anchor at x 10 and p at x 4 on one line, it runs from the word start at 4 to the word end at
// 10. Otherwise to may lie before from.
void TextViewMouse::MouseSelectRange(TextPos p, TextPos& from, TextPos& to) {
    if (m_bWordSelecting) {
        from = m_view.m_moves.WordStartFrom(std::min(p, m_view.m_sel.m_ptAnchorPos));
        to = m_view.m_moves.WordEndFrom(std::max(p, m_view.m_sel.m_ptAnchorPos));
    } else {
        from = m_view.m_sel.m_ptAnchorPos;
        to = p;
    }
}

void TextViewMouse::OnMouseMove(PointI point) {
    if (m_bMouseSelecting) {
        const TextPos p = RoundToCharCenter(point);
        if (m_bLineSelecting) {
            if (point.x < m_view.m_layout.GetMarginWidthPx()) {
                m_view.m_ptCaretPos = {0, p.y};
                if (p < m_view.m_sel.m_ptAnchorPos)
                    m_view.m_sel.SetSelectionRange({0, p.y}, m_view.m_sel.LineEndBound(m_view.m_sel.m_ptAnchorPos.y));
                else
                    m_view.m_sel.SetSelectionRange(m_view.m_sel.LineEndBound(p.y), {0, m_view.m_sel.m_ptAnchorPos.y});
                m_view.PlaceCaret();
                return;
            }
            // Once the pointer leaves the margin, the drag goes on by character, and returning to
            // the margin does not bring line selection back.
            m_bLineSelecting = false;
            m_bWordSelecting = false;
        }
        TextPos from, to;
        MouseSelectRange(p, from, to);
        m_view.m_ptCaretPos = to;
        m_view.PlaceCaret();
        m_view.m_sel.SetSelectionRange(from, to);
    }
    if (m_bPreparingDrag) {
        // Cleared before DoDragDrop, so that a move or release arriving while it runs cannot start
        // a second drag or collapse the selection.
        m_bPreparingDrag = false;
        std::string text;
        if (!m_view.m_clip.MakeDragData(text) || !m_view.m_pHost) return;
        // The group stays open over the drop and OnDragFinished, so that edits made by either fall
        // into one undo step. The early return above comes before it is opened.
        if (m_view.m_pBuffer) m_view.m_pBuffer->OpenUndoGroup(false);
        m_view.m_bTextDragActive = true;
        const int effect = m_view.m_pHost->DoDragDrop(text, m_view.GetDragEffects());
        if (effect != kDropEffectNone) m_view.OnDragFinished(effect);
        m_view.m_bTextDragActive = false;
        if (m_view.m_pBuffer) m_view.m_pBuffer->CloseUndoGroup(&m_view);
    }
}

void TextViewMouse::OnLButtonUp(PointI point) {
    if (m_bMouseSelecting) {
        const TextPos p = RoundToCharCenter(point);
        if (m_bLineSelecting) {
            if (p < m_view.m_sel.m_ptAnchorPos) {
                m_view.m_ptCaretPos = {0, p.y};
                m_view.m_sel.SetSelectionRange(m_view.m_ptCaretPos,
                                               m_view.m_sel.LineEndBound(m_view.m_sel.m_ptAnchorPos.y));
            } else {
                // Downwards, or on the anchor's own line, the release puts the caret at the line's
                // end bound; during the move it stood at column 0.
                m_view.m_ptCaretPos = m_view.m_sel.LineEndBound(p.y);
                m_view.m_sel.SetSelectionRange(m_view.m_ptCaretPos, {0, m_view.m_sel.m_ptAnchorPos.y});
            }
        } else {
            TextPos from, to;
            MouseSelectRange(p, from, to);
            m_view.m_ptCaretPos = to;
            m_view.m_sel.SetSelectionRange(from, to);
        }
        m_view.MakeVisible(m_view.m_ptCaretPos);
        m_view.PlaceCaret();
        EndMouseSelection();
    }
    if (m_bPreparingDrag) {
        m_bPreparingDrag = false;
        m_view.m_ptCaretPos = RoundToCharCenter(point);
        m_view.MakeVisible(m_view.m_ptCaretPos);
        m_view.PlaceCaret();
        m_view.m_sel.SetSelectionRange(m_view.m_ptCaretPos, m_view.m_ptCaretPos);
    }
}

void TextViewMouse::OnLButtonDblClk(PointI point) {
    // A selection already running keeps its anchor and mode.
    if (m_bMouseSelecting) return;
    m_view.m_ptCaretPos = RoundToCharCenter(point);
    m_view.m_sel.m_ptAnchorPos = m_view.m_ptCaretPos;
    const TextPos from = m_view.m_moves.WordStartFrom(m_view.m_sel.m_ptAnchorPos);
    m_view.m_ptCaretPos = m_view.m_moves.WordEndFrom(m_view.m_ptCaretPos);
    m_view.PlaceCaret();
    m_view.MakeVisible(m_view.m_ptCaretPos);
    m_view.m_sel.SetSelectionRange(from, m_view.m_ptCaretPos);
    if (m_view.m_pHost) {
        m_view.m_pHost->SetCapture(true);
        m_view.m_pHost->StartTimer(kTextScrollTimerId, kTextScrollTimerMs);
    }
    // The button is still down, so further moves extend by whole words around the anchor.
    m_bWordSelecting = true;
    m_bLineSelecting = false;
    m_bMouseSelecting = true;
}

void TextViewMouse::OnRButtonDown(PointI point) {
    const TextPos p = RoundToCharCenter(point);
    // A right press on selected text leaves both selection and caret as they are.
    if (m_view.m_sel.IsPointSelected(p)) return;
    m_view.m_ptCaretPos = m_view.m_sel.m_ptAnchorPos = p;
    m_view.m_sel.SetSelectionRange(p, p);
    m_view.MakeVisible(p);
    m_view.PlaceCaret();
}

void TextViewMouse::OnTimer(int nId) {
    if (nId != kTextScrollTimerId || !m_view.m_pHost) return;
    const PointI cursor = m_view.m_pHost->CursorPos();
    const int height = m_view.m_pHost->ClientHeight();
    const int width = m_view.m_pHost->ClientWidth();
    const int lh = m_view.m_layout.GetLineHeightPx();
    bool scrolled = false;
    int top = m_view.m_nFirstVisibleLine;
    // One line per tick near the edge, three when further than a line's height away: with 16-pixel
    // lines, y = -10 moves up 1 and y = -20 moves up 3.
    if (cursor.y < 0)
        top -= cursor.y < -lh ? 3 : 1;
    else if (cursor.y >= height)
        top += cursor.y >= height + lh ? 3 : 1;
    // The inner max keeps the upper bound at 0 for a text without lines, since std::clamp needs
    // low <= high.
    top = std::clamp(top, 0, std::max(0, m_view.GetLineTotal() - 1));
    if (top != m_view.m_nFirstVisibleLine) {
        m_view.m_scroll.SetTopLine(top, true);
        scrolled = true;
    }
    int first = m_view.m_nFirstVisibleColumn;
    if (cursor.x < 0)
        --first;
    else if (cursor.x >= width)
        ++first;
    first = std::clamp(first, 0, std::max(0, m_view.m_layout.GetLongestLine() - 1));
    if (first != m_view.m_nFirstVisibleColumn) {
        m_view.m_scroll.SetFirstColumn(first, true);
        m_view.PlaceCaret();
        scrolled = true;
    }
    // Without a scroll the text under the pointer has not changed, and OnMouseMove has already
    // followed the pointer itself.
    if (!scrolled) return;
    const TextPos p = m_view.m_layout.PointToTextPos(cursor);
    if (p != m_view.m_ptCaretPos) {
        m_view.m_ptCaretPos = p;
        m_view.PlaceCaret();
    }
    m_view.m_sel.SetSelectionRange(m_view.m_sel.m_ptAnchorPos, m_view.m_ptCaretPos);
}
}  // namespace glim::editor
