/*
 * Moves the caret of a text view in reply to navigation commands and keeps the selection in step
 * with it. The object holds no state of its own: a move rewrites m_ptCaretPos in the view, where x
 * is a byte index and y a line, and then passes through FinishCaretMove, which updates the
 * preferred column, the anchor and the selection. Two word moves return early at the ends of the
 * text and leave all of these alone. The last two methods only compute word bounds and leave the
 * caret where it is.
 */
#include "editor/text/text_caret_moves.h"

#include <algorithm>

#include "editor/text/text_view.h"

namespace glim::editor {

// The common tail of the moves; m_ptCaretPos must already hold the new position. Vertical line
// moves pass bSetPreferred as false, so the column they aim for outlives a pass through shorter
// lines.
void TextCaretMoves::FinishCaretMove(bool bExtend, bool bSetPreferred) {
    if (bSetPreferred)
        m_view.m_nPreferredColumn = m_view.m_layout.ColumnOfPos(m_view.m_ptCaretPos.y, m_view.m_ptCaretPos.x);
    m_view.MakeVisible(m_view.m_ptCaretPos);
    m_view.PlaceCaret();
    // Without extension the anchor joins the caret first, so the range set next is empty and the
    // old selection goes away.
    if (!bExtend) m_view.m_sel.m_ptAnchorPos = m_view.m_ptCaretPos;
    m_view.m_sel.SetSelectionRange(m_view.m_sel.m_ptAnchorPos, m_view.m_ptCaretPos);
}

void TextCaretMoves::StepCharLeft(bool bExtend) {
    // Must run before m_ptOrderedFrom is read: the anchor may lie on either side of the caret.
    m_view.m_sel.OrderSelection();
    if (m_view.m_sel.HasSelection() && !bExtend) {
        // A plain step with a selection only collapses it to its start; the caret goes no further
        // left.
        m_view.m_ptCaretPos = m_view.m_sel.m_ptOrderedFrom;
    } else if (m_view.m_ptCaretPos.x > 0) {
        const std::string_view line(m_view.GetLineData(m_view.m_ptCaretPos.y),
                                    m_view.GetLineLen(m_view.m_ptCaretPos.y));
        m_view.m_ptCaretPos.x = TextPrevCharIndex(line, m_view.m_ptCaretPos.x);
    } else if (m_view.m_ptCaretPos.y > 0) {
        --m_view.m_ptCaretPos.y;
        m_view.m_ptCaretPos.x = m_view.GetLineLen(m_view.m_ptCaretPos.y);
    }
    FinishCaretMove(bExtend, true);
}

void TextCaretMoves::StepCharRight(bool bExtend) {
    m_view.m_sel.OrderSelection();
    if (m_view.m_sel.HasSelection() && !bExtend) {
        // The mirror of StepCharLeft: the selection collapses to its end.
        m_view.m_ptCaretPos = m_view.m_sel.m_ptOrderedTo;
    } else {
        const int len = m_view.GetLineLen(m_view.m_ptCaretPos.y);
        if (m_view.m_ptCaretPos.x >= len) {
            if (m_view.m_ptCaretPos.y < m_view.GetLineTotal() - 1) m_view.m_ptCaretPos = {0, m_view.m_ptCaretPos.y + 1};
        } else {
            const std::string_view line(m_view.GetLineData(m_view.m_ptCaretPos.y), len);
            m_view.m_ptCaretPos.x = TextNextCharIndex(line, m_view.m_ptCaretPos.x);
        }
    }
    FinishCaretMove(bExtend, true);
}

// Skips blanks to the left, then one run of word characters or one run of other non-blank
// characters. In "a += b" from 5, the blank takes x to 4 and the run "+=" takes it to 2.
void TextCaretMoves::StepWordLeft(bool bExtend) {
    if (m_view.m_sel.HasSelection() && !bExtend) {
        StepCharLeft(bExtend);
        return;
    }
    // From a line start the search goes on from the end of the previous line, within the same
    // move.
    if (m_view.m_ptCaretPos.x == 0) {
        if (m_view.m_ptCaretPos.y == 0) return;
        --m_view.m_ptCaretPos.y;
        m_view.m_ptCaretPos.x = m_view.GetLineLen(m_view.m_ptCaretPos.y);
    }
    const std::string_view line(m_view.GetLineData(m_view.m_ptCaretPos.y), m_view.GetLineLen(m_view.m_ptCaretPos.y));
    // Reads the first byte of the character that ends at x. It needs x > 0, which the conditions
    // below test first.
    auto before = [&](int x) { return static_cast<unsigned char>(line[TextPrevCharIndex(line, x)]); };
    int x = m_view.m_ptCaretPos.x;
    while (x > 0 && IsTextBlank(before(x))) x = TextPrevCharIndex(line, x);
    if (x > 0 && IsTextWordChar(before(x))) {
        while (x > 0 && IsTextWordChar(before(x))) x = TextPrevCharIndex(line, x);
    } else {
        while (x > 0 && !IsTextWordChar(before(x)) && !IsTextBlank(before(x))) x = TextPrevCharIndex(line, x);
    }
    m_view.m_ptCaretPos.x = x;
    FinishCaretMove(bExtend, true);
}

// Passes the run under the caret, then the blanks after it, so it stops where the next run starts:
// in "foo  bar" from 0, x goes to 3 and then to 5. A caret already on a blank passes only the
// blanks.
void TextCaretMoves::StepWordRight(bool bExtend) {
    if (m_view.m_sel.HasSelection() && !bExtend) {
        StepCharRight(bExtend);
        return;
    }
    if (m_view.m_ptCaretPos.x >= m_view.GetLineLen(m_view.m_ptCaretPos.y)) {
        if (m_view.m_ptCaretPos.y >= m_view.GetLineTotal() - 1) return;
        m_view.m_ptCaretPos = {0, m_view.m_ptCaretPos.y + 1};
        // An empty line has nothing to scan, so StepCharRight carries the caret on to the line
        // after it, or finishes the move here if this is the last line.
        if (m_view.GetLineLen(m_view.m_ptCaretPos.y) == 0) {
            StepCharRight(bExtend);
            return;
        }
    }
    const int len = m_view.GetLineLen(m_view.m_ptCaretPos.y);
    const std::string_view line(m_view.GetLineData(m_view.m_ptCaretPos.y), len);
    auto at = [&](int x) { return static_cast<unsigned char>(line[x]); };
    int x = m_view.m_ptCaretPos.x;
    if (x < len && IsTextWordChar(at(x))) {
        while (x < len && IsTextWordChar(at(x))) x = TextNextCharIndex(line, x);
    } else {
        while (x < len && !IsTextWordChar(at(x)) && !IsTextBlank(at(x))) x = TextNextCharIndex(line, x);
    }
    while (x < len && IsTextBlank(at(x))) x = TextNextCharIndex(line, x);
    m_view.m_ptCaretPos.x = x;
    FinishCaretMove(bExtend, true);
}

void TextCaretMoves::StepLineUp(bool bExtend) {
    m_view.m_sel.OrderSelection();
    if (m_view.m_sel.HasSelection() && !bExtend) m_view.m_ptCaretPos = m_view.m_sel.m_ptOrderedFrom;
    if (m_view.m_ptCaretPos.y > 0) {
        // -1 means no column is remembered yet. Otherwise the remembered one is used: from column
        // 10 through a line of 3 columns, the caret returns to column 10 on the next long line.
        if (m_view.m_nPreferredColumn == -1)
            m_view.m_nPreferredColumn = m_view.m_layout.ColumnOfPos(m_view.m_ptCaretPos.y, m_view.m_ptCaretPos.x);
        --m_view.m_ptCaretPos.y;
        m_view.m_ptCaretPos.x = std::min(m_view.m_layout.PosOfColumn(m_view.m_ptCaretPos.y, m_view.m_nPreferredColumn),
                                         m_view.GetLineLen(m_view.m_ptCaretPos.y));
    }
    FinishCaretMove(bExtend, false);
}

void TextCaretMoves::StepLineDown(bool bExtend) {
    m_view.m_sel.OrderSelection();
    if (m_view.m_sel.HasSelection() && !bExtend) m_view.m_ptCaretPos = m_view.m_sel.m_ptOrderedTo;
    if (m_view.m_ptCaretPos.y < m_view.GetLineTotal() - 1) {
        if (m_view.m_nPreferredColumn == -1)
            m_view.m_nPreferredColumn = m_view.m_layout.ColumnOfPos(m_view.m_ptCaretPos.y, m_view.m_ptCaretPos.x);
        ++m_view.m_ptCaretPos.y;
        m_view.m_ptCaretPos.x = std::min(m_view.m_layout.PosOfColumn(m_view.m_ptCaretPos.y, m_view.m_nPreferredColumn),
                                         m_view.GetLineLen(m_view.m_ptCaretPos.y));
    }
    FinishCaretMove(bExtend, false);
}

void TextCaretMoves::StepPageUp(bool bExtend) {
    const int visible = m_view.m_layout.GetVisibleLines();
    const int top = std::max(0, m_view.m_nFirstVisibleLine - visible + 1);
    if (top != m_view.m_nFirstVisibleLine) m_view.m_scroll.SetTopLine(top, true);
    m_view.m_ptCaretPos.y = std::max(0, m_view.m_ptCaretPos.y - (visible - 1));
    m_view.m_ptCaretPos.x = std::min(m_view.m_ptCaretPos.x, m_view.GetLineLen(m_view.m_ptCaretPos.y));
    FinishCaretMove(bExtend, true);
}

void TextCaretMoves::StepPageDown(bool bExtend) {
    const int visible = m_view.m_layout.GetVisibleLines();
    const int last = m_view.GetLineTotal() - 1;
    // A text that fits the window does not scroll.
    const int top = visible >= last + 1 ? 0 : std::min(last, m_view.m_nFirstVisibleLine + visible - 1);
    if (top != m_view.m_nFirstVisibleLine) m_view.m_scroll.SetTopLine(top, true);
    // The caret stops at the last line even when the page reaches beyond it.
    m_view.m_ptCaretPos.y = std::min(last, m_view.m_ptCaretPos.y + visible - 1);
    m_view.m_ptCaretPos.x = std::min(m_view.m_ptCaretPos.x, m_view.GetLineLen(m_view.m_ptCaretPos.y));
    FinishCaretMove(bExtend, true);
}

void TextCaretMoves::JumpLineStart(bool bExtend) {
    const int len = m_view.GetLineLen(m_view.m_ptCaretPos.y);
    const char* data = m_view.GetLineData(m_view.m_ptCaretPos.y);
    int first = 0;
    while (first < len && IsTextBlank(static_cast<unsigned char>(data[first]))) ++first;
    // Toggles between the first non-blank character and column 0: in "    return" from 10, x
    // becomes 4, then 0, then 4 again. An empty or all-blank line gives 0.
    m_view.m_ptCaretPos.x = (first == len || m_view.m_ptCaretPos.x == first) ? 0 : first;
    FinishCaretMove(bExtend, true);
}

void TextCaretMoves::JumpLineEnd(bool bExtend) {
    m_view.m_ptCaretPos.x = m_view.GetLineLen(m_view.m_ptCaretPos.y);
    FinishCaretMove(bExtend, true);
}

void TextCaretMoves::JumpTextStart(bool bExtend) {
    m_view.m_ptCaretPos = {0, 0};
    FinishCaretMove(bExtend, true);
}

void TextCaretMoves::JumpTextEnd(bool bExtend) {
    // Relies on the text having at least one line, as last is used as a line index.
    const int last = m_view.GetLineTotal() - 1;
    m_view.m_ptCaretPos = {m_view.GetLineLen(last), last};
    FinishCaretMove(bExtend, true);
}

// Scans forward from pos, so a pos that is not on a word character comes back unchanged, apart
// from x being cut to the line length.
TextPos TextCaretMoves::WordEndFrom(TextPos pos) {
    const int len = m_view.GetLineLen(pos.y);
    const std::string_view line(m_view.GetLineData(pos.y), len);
    int x = std::min(pos.x, len);
    while (x < len && IsTextWordChar(static_cast<unsigned char>(line[x]))) x = TextNextCharIndex(line, x);
    return {x, pos.y};
}

TextPos TextCaretMoves::WordStartFrom(TextPos pos) {
    const int len = m_view.GetLineLen(pos.y);
    const std::string_view line(m_view.GetLineData(pos.y), len);
    int x = std::min(pos.x, len);
    // Tests the character before x, so a position just past a word still finds its start: in "foo
    // bar", 3 gives 0, while WordEndFrom leaves 3 as it is.
    while (x > 0 && IsTextWordChar(static_cast<unsigned char>(line[TextPrevCharIndex(line, x)])))
        x = TextPrevCharIndex(line, x);
    return {x, pos.y};
}
}  // namespace glim::editor
