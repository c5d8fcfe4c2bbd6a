/*
 * Ties a text buffer, the view's parts and the window together. Commands are handed to the part
 * that carries them out, and the parts share the caret, the scroll position and the host pointer
 * kept here. A change in the buffer arrives in OnBufferChanged, which corrects the cached
 * colouring cookies and line lengths, marks the lines to repaint, moves the stored positions and
 * then updates the scroll bars. With no host the window work is skipped, and with no buffer the
 * view acts as one empty line. The free functions at the top step through UTF-8 by byte index and
 * tolerate broken sequences.
 */
#include "editor/text/text_view.h"

#include <algorithm>
#include <cstdio>

#include "editor/text/text_buffer.h"

namespace glim::editor {

// Judges by the lead byte alone, so the result is a claim the caller must check against the bytes
// that follow. A continuation byte (0x80 to 0xBF) counts as a sequence of one.
int TextSequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0 && lead < 0xF0) return 3;
    if (lead >= 0xC0 && lead < 0xE0) return 2;
    return 1;
}

int TextNextCharIndex(std::string_view line, int x) {
    const int size = static_cast<int>(line.size());
    // An index past either end is brought back into the line, so a caller may step from any
    // position without checking it first.
    if (x >= size) return size;
    if (x < 0) return 0;
    const int n = TextSequenceLength(static_cast<unsigned char>(line[x]));
    int step = 1;
    // Only real continuation bytes belong to the sequence, so a broken one is
    // stepped over byte by byte.
    while (step < n && x + step < size && (static_cast<unsigned char>(line[x + step]) & 0xC0) == 0x80) ++step;
    return x + step;
}

int TextPrevCharIndex(std::string_view line, int x) {
    if (x <= 0) return 0;
    x = std::min(x, static_cast<int>(line.size()));
    int p = x - 1;
    // Goes back over at most three continuation bytes, the most that a four-byte sequence has
    // after its lead.
    for (int k = 0; k < 3 && p > 0 && (static_cast<unsigned char>(line[p]) & 0xC0) == 0x80; ++k) --p;
    // The start found counts only if stepping forward from it lands on x again. For the bytes 'a',
    // 0xA9 and x = 2, the search stops at 0, but the step from 0 leads to 1, so the stray byte is
    // passed alone and the result is 1.
    return TextNextCharIndex(line, p) == x ? p : x - 1;
}

bool IsTextWordChar(unsigned char c) {
    // Every byte of a multi-byte sequence is 0x80 or above, so testing any single byte of it gives
    // the same answer.
    return c >= 0x80 || c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsTextBlank(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

std::string TextPositionStatus(TextPos caret) {
    char text[64];
    std::snprintf(text, sizeof text, "Ln %d, Col %d", caret.y + 1, caret.x + 1);
    return text;
}

// The names are string literals, so the returned view stays valid after the buffer is gone.
std::string_view TextLineEndStatus(const CCrystalTextBuffer* buffer) {
    if (!buffer) return {};
    switch (buffer->GetLineEndStyle()) {
        case 0:
            return "DOS";
        case 1:
            return "UNIX";
        case 2:
            return "MAC";
        default:
            return {};
    }
}

// ---------------------------------------------------------------------------
// Life and buffer connection.

CCrystalTextView::CCrystalTextView() { ResetViewState(); }

CCrystalTextView::~CCrystalTextView() {
    if (m_pBuffer) m_pBuffer->DetachView(this);
}

void CCrystalTextView::SetHost(TextViewHost* host) {
    m_pHost = host;
    // Measures taken for the previous window do not hold for the new one; -1 makes the layout
    // measure again.
    m_layout.m_nLineHeightPx = m_layout.m_nCharWidthPx = -1;
    m_layout.ForgetVisibleCounts();
}

// Puts the view back to the start of the text and forgets all that was derived from it; the
// buffer, the host and the concealed state of the caret stay. The constructor calls it too, where
// this class's version runs even for a derived view and the host is still null.
void CCrystalTextView::ResetViewState() {
    m_nFirstVisibleLine = 0;
    m_nFirstVisibleColumn = 0;
    m_layout.m_nLineHeightPx = -1;
    m_layout.m_nCharWidthPx = -1;
    m_layout.m_nTabWidth = 4;
    // In these caches -1 stands for not known, as 0 is a possible value.
    m_layout.m_nVisibleLinesCache = -1;
    m_layout.m_nVisibleColsCache = -1;
    m_layout.m_nLongestLineCache = -1;
    m_nPreferredColumn = -1;
    m_cookies.m_pLineCookies.clear();
    m_cookies.m_nCookiesSure = 0;
    // -1 means that no range of cookies waits to be checked again; the known end of 0 means that
    // none is known yet.
    m_cookies.m_nCookiesDirtyEnd = -1;
    m_cookies.m_nCookiesKnownEnd = 0;
    m_layout.m_pExpandedLengths.clear();
    m_ptCaretPos = m_sel.m_ptSelFrom = m_sel.m_ptSelTo = m_sel.m_ptAnchorPos = TextPos{};
    m_sel.m_ptOrderedFrom = m_sel.m_ptOrderedTo = TextPos{};
    m_search.Reset();
    m_events.SetShowSelUnfocused(false);
    m_marks.Reset();
    m_mouse.m_bMouseSelecting = false;
    m_bHoldHorzBar = false;
    if (m_pHost) PlaceCaret();
}

// A null buffer is accepted and leaves the view with one empty line. The reset comes after the
// switch and before the marks and bars are worked out, so that these are taken from the new text
// with no old position or cached length left in.
void CCrystalTextView::AttachBuffer(CCrystalTextBuffer* pBuffer) {
    if (m_pBuffer) m_pBuffer->DetachView(this);
    m_pBuffer = pBuffer;
    if (m_pBuffer) m_pBuffer->AttachView(this);
    ResetViewState();
    m_marks.RecomputeHaveMarks();
    m_scroll.UpdateVertScrollBar(false);
    m_scroll.UpdateHorzScrollBar(false);
}

void CCrystalTextView::DetachBuffer() {
    if (!m_pBuffer) return;
    m_pBuffer->DetachView(this);
    // Cleared before the reset, because placing the caret there measures text and must not reach
    // the buffer just left.
    m_pBuffer = nullptr;
    ResetViewState();
}

void CCrystalTextView::OnDestroy() {
    DetachBuffer();
    if (m_mouse.IsMouseSelecting()) m_mouse.EndMouseSelection();
    // Dropped last: the reset inside DetachBuffer still places the caret through the host.
    m_pHost = nullptr;
}

const TextResourceModule& CCrystalTextView::GetResourceModule() { return ApplicationTextResources(); }

// ---------------------------------------------------------------------------
// Lines.

int CCrystalTextView::GetLineTotal() { return m_pBuffer ? m_pBuffer->GetLineTotal() : 1; }

// Without a buffer the line functions agree on one empty line: total 1, length 0, null data and no
// flags. Code that takes total - 1 as the last line therefore gets 0, but a user of the data has
// to expect null.
int CCrystalTextView::GetLineLen(int nLine) { return m_pBuffer ? m_pBuffer->GetLineLen(nLine) : 0; }

const char* CCrystalTextView::GetLineData(int nLine) { return m_pBuffer ? m_pBuffer->GetLineData(nLine) : nullptr; }

std::uint32_t CCrystalTextView::GetLineFlagWord(int nLine) { return m_pBuffer ? m_pBuffer->GetLineFlagWord(nLine) : 0; }

// ---------------------------------------------------------------------------
// Colouring.

std::uint32_t CCrystalTextView::ParseLineColors(std::uint32_t, int, ColorSpan*, int&) { return 0; }

// ---------------------------------------------------------------------------
// Following the buffer.

void CCrystalTextView::InvalidateLines(int nFirst, int nLast) {
    if (!m_pHost) return;
    const int lh = m_layout.GetLineHeightPx();
    const int height = m_pHost->ClientHeight();
    int top = (nFirst - m_nFirstVisibleLine) * lh;
    int bottom = nLast < 0 ? height : (nLast - m_nFirstVisibleLine + 1) * lh;
    top = std::max(top, 0);
    bottom = std::min(bottom, height);
    // After clipping, lines wholly above or below the window leave an empty or reversed strip, and
    // nothing is invalidated.
    if (bottom > top) m_pHost->InvalidateRect({0, top, m_pHost->ClientWidth(), bottom});
}

// Tries to keep as much of the caches as the kind of change allows. A reset drops everything, a
// change of one line touches that line's entries, and any other change makes what follows the
// first changed line unknown unless the lengths can be shifted. repaintOneLine and longestHolds
// carry the outcome to the repainting and to the horizontal bar below.
void CCrystalTextView::OnBufferChanged(CCrystalTextView*, CTextChangeHint* pHint, std::uint32_t dwFlags, int nLine) {
    if (dwFlags & TEXTCHG_RESET) {
        ResetViewState();
        m_marks.RecomputeHaveMarks();
        m_scroll.UpdateVertScrollBar(false);
        m_scroll.UpdateHorzScrollBar(false);
        return;
    }
    const int total = GetLineTotal();
    bool repaintOneLine = false;
    bool longestHolds = false;
    if (dwFlags & TEXTCHG_ONE_LINE) {
        if (dwFlags & TEXTCHG_FLAGS) {
            // Flags colour nothing and measure nothing: the caches hold.
            repaintOneLine = true;
        } else {
            // The cookies can be kept only if there is one for each line of the text as it is now;
            // otherwise an index would no longer mean the same line.
            const bool cookiesKept =
                static_cast<int>(m_cookies.m_pLineCookies.size()) == total && nLine >= 0 && nLine < total;
            if (cookiesKept) {
                // Only this line changed: the cookies below it are kept as they were and
                // checked again from here on (GetLineCookie).
                if (m_cookies.m_nCookiesDirtyEnd < 0) {
                    m_cookies.m_nCookiesSure = nLine;
                    m_cookies.m_nCookiesDirtyEnd = nLine;
                } else {
                    // A range is already waiting, so it grows to take in this line: 10 to 12 with
                    // a change at 5 becomes 5 to 12.
                    m_cookies.m_nCookiesSure = std::min(m_cookies.m_nCookiesSure, nLine);
                    m_cookies.m_nCookiesDirtyEnd = std::max(m_cookies.m_nCookiesDirtyEnd, nLine);
                }
                // When the line's own cookie is the same as before, nothing below it changes
                // colour: only the line is repainted.
                if (m_cookies.m_nCookiesSure == nLine && (nLine == 0 || IsSureCookie(m_cookies.CookieAt(nLine - 1))) &&
                    IsSureCookie(m_cookies.CookieAt(nLine))) {
                    // Called for its effect on the waiting range, not for the cookie. If the range
                    // is gone afterwards, the check has settled at this line.
                    m_cookies.GetLineCookie(nLine);
                    repaintOneLine = m_cookies.m_nCookiesDirtyEnd < 0;
                }
            } else {
                m_cookies.m_pLineCookies.clear();
            }
            if (static_cast<int>(m_layout.m_pExpandedLengths.size()) == total && nLine >= 0 && nLine < total) {
                // Read before the entry is marked unknown, as the old length decides whether the
                // longest line can still be trusted.
                const int before = m_layout.m_pExpandedLengths[nLine];
                m_layout.m_pExpandedLengths[nLine] = -1;
                // A line that was shorter than the longest can only make the longest longer.
                if (m_layout.m_nLongestLineCache >= 0 && before >= 0 && before < m_layout.m_nLongestLineCache) {
                    // With a longest of 80, a line going from 30 to 95 gives 95, and one going
                    // from 30 to 10 leaves 80. Had the line itself been 80 long, another line
                    // might now be the longest, so that case is left to a full measure.
                    m_layout.m_nLongestLineCache =
                        std::max(m_layout.m_nLongestLineCache, m_layout.GetExpandedLength(nLine));
                    longestHolds = true;
                }
            } else {
                m_layout.m_pExpandedLengths.clear();
            }
        }
    } else {
        // A negative line means that the change is not tied to one, and everything from the top on
        // is taken as changed.
        const int from = std::max(nLine, 0);
        // Every cookie from the first changed line on becomes unknown.
        if (!m_cookies.m_pLineCookies.empty()) {
            // Cookies in a waiting range were never confirmed, so the known part must end where
            // that range starts. With a range from 5 and a change at 20, only the cookies before 5
            // still count.
            const int cookieFrom = m_cookies.m_nCookiesDirtyEnd >= 0 ? std::min(m_cookies.m_nCookiesSure, from) : from;
            m_cookies.m_pLineCookies.resize(static_cast<std::size_t>(total), kUnknownCookie);
            m_cookies.m_nCookiesKnownEnd = std::min({m_cookies.m_nCookiesKnownEnd, cookieFrom, total});
        }
        // The lowered known end now covers the range that was waiting.
        m_cookies.m_nCookiesDirtyEnd = -1;
        // This must run while the lengths still have their old size, since the difference from the
        // new total tells how many lines came or went.
        if (ShiftExpandedLengths(pHint, from, total)) {
            longestHolds = true;
        } else if (!m_layout.m_pExpandedLengths.empty()) {
            m_layout.m_pExpandedLengths.resize(static_cast<std::size_t>(total), -1);
            for (int i = std::min(from, total); i < total; ++i)
                m_layout.m_pExpandedLengths[static_cast<std::size_t>(i)] = -1;
        }
    }
    // A change that may alter the lines below, by moving or recolouring them, repaints down to the
    // bottom of the window.
    if (repaintOneLine)
        InvalidateLines(nLine, nLine);
    else
        InvalidateLines(std::max(nLine, 0), -1);

    // Only a hint tells how positions move; without one the caret, the selection and the scroll
    // position stay as they are.
    if (pHint) {
        pHint->AdjustPoint(m_ptCaretPos);
        pHint->AdjustPoint(m_sel.m_ptSelFrom);
        pHint->AdjustPoint(m_sel.m_ptSelTo);
        pHint->AdjustPoint(m_sel.m_ptAnchorPos);
        if (m_bTextDragActive) {
            pHint->AdjustPoint(m_ptDragFrom);
            pHint->AdjustPoint(m_ptDragTo);
        }
        // The first visible line is adjusted as a position at the start of that line, by the same
        // rule as the caret, and only its line is taken back.
        TextPos top{0, m_nFirstVisibleLine};
        pHint->AdjustPoint(top);
        m_nFirstVisibleLine = top.y;
        PlaceCaret();
    }
    if (dwFlags & TEXTCHG_LINES) m_scroll.UpdateVertScrollBar(false);
    if (!(dwFlags & TEXTCHG_WIDTH)) return;
    // Has to be forgotten before the bar is updated, because the bar's range is computed from the
    // longest line.
    if (!longestHolds) m_layout.m_nLongestLineCache = -1;
    if (!m_bHoldHorzBar) m_scroll.UpdateHorzScrollBar(false);
}

// On a false return the lengths are untouched, since every check comes before the first change to
// them; the caller then marks them unknown itself. A true return means that the longest line is up
// to date as well.
bool CCrystalTextView::ShiftExpandedLengths(const CTextChangeHint* pHint, int nLine, int total) {
    // Lines added or taken away at nLine leave every line below it as it was, one place further
    // on or back: their lengths move with them instead of being measured again, and the longest
    // line holds unless a line that was as long as it changed.
    auto& lengths = m_layout.m_pExpandedLengths;
    const int before = static_cast<int>(lengths.size());
    if (lengths.empty() || m_layout.m_nLongestLineCache < 0 || nLine < 0 || nLine >= before) return false;
    // Lines gained or, when negative, lost, measured against the cached count because the buffer
    // has already changed.
    const int delta = total - before;
    TextPos from, to;
    if (const auto* insert = dynamic_cast<const CInsertHint*>(pHint)) {
        from = insert->m_ptFrom;
        to = insert->m_ptTo;
        if (delta < 0 || to.y - from.y != delta) return false;
    } else if (const auto* remove = dynamic_cast<const CRemoveHint*>(pHint)) {
        from = remove->m_ptFrom;
        to = remove->m_ptTo;
        if (delta > 0 || to.y - from.y != -delta) return false;
    } else {
        return false;
    }
    const int lastOld = nLine + std::max(0, -delta);
    if (from.y != nLine || lastOld >= before) return false;
    // An unmeasured line might have been the longest, and one as long as the longest might have
    // been the only one, so either rules out the shortcut.
    for (int i = nLine; i <= lastOld; ++i)
        if (lengths[i] < 0 || lengths[i] >= m_layout.m_nLongestLineCache) return false;
    for (int i = 0; i < delta; ++i) lengths.insert(static_cast<std::size_t>(nLine) + 1, -1);
    if (delta < 0) lengths.erase(static_cast<std::size_t>(nLine) + 1, static_cast<std::size_t>(nLine + 1 - delta));
    lengths[nLine] = -1;
    // Measures the changed line and those added after it, the only ones that can raise the
    // longest.
    for (int i = nLine; i <= nLine + std::max(0, delta); ++i)
        m_layout.m_nLongestLineCache = std::max(m_layout.m_nLongestLineCache, m_layout.GetExpandedLength(i));
    return true;
}

void CCrystalTextView::OnUndoableEdit(int, const char*) {}

void CCrystalTextView::OnChar(std::uint32_t) {}

int CCrystalTextView::OnDragOverText(PointI, unsigned, bool) { return kDropEffectNone; }

void CCrystalTextView::OnDragLeaveText() {}

int CCrystalTextView::OnDropText(const std::string&, PointI, unsigned) { return kDropEffectNone; }

// ---------------------------------------------------------------------------
// Caret and selection.

void CCrystalTextView::SetCaretTextPos(TextPos pos) {
    m_ptCaretPos = pos;
    // This is the screen column, which differs from the byte index pos.x after a tab or a
    // multi-byte sequence. PlaceCaret alone does not touch it, so a caret moved by a buffer change
    // keeps the earlier column.
    m_nPreferredColumn = m_layout.ColumnOfPos(pos.y, pos.x);
    PlaceCaret();
}

// Brings the window's caret in line with the stored position, focus and concealment, so it has to
// be called after any of them or the first visible column changes. It never scrolls; MakeVisible
// does that.
void CCrystalTextView::PlaceCaret() {
    if (!m_pHost) return;
    if (m_events.HasFocus() && !m_bCaretConcealed &&
        m_layout.ColumnOfPos(m_ptCaretPos.y, m_ptCaretPos.x) >= m_nFirstVisibleColumn) {
        const PointI p = m_layout.TextPosToPoint(m_ptCaretPos);
        m_pHost->ShowCaret({p.x, p.y, p.x + 2, p.y + m_layout.GetLineHeightPx()});
    } else {
        m_pHost->HideCaret();
    }
}

void CCrystalTextView::RevealCaret() {
    // The flag is set first, as PlaceCaret reads it. It outlasts changes of focus: a concealed
    // caret stays hidden until RevealCaret is called.
    m_bCaretConcealed = false;
    PlaceCaret();
}

void CCrystalTextView::ConcealCaret() {
    m_bCaretConcealed = true;
    PlaceCaret();
}

void CCrystalTextView::RepaintLineRange(int nFirst, int nLast) {
    // The ends may come in either order, but a negative last line is no line number and must stay
    // last.
    if (nLast >= 0 && nLast < nFirst) std::swap(nFirst, nLast);
    InvalidateLines(nFirst, nLast);
}

// Scrolls no further than needed to bring the position into the window, first by lines and then by
// columns. The caret and the selection are not changed.
void CCrystalTextView::MakeVisible(TextPos pos) {
    // Without a window nothing is visible and nothing scrolls.
    if (!m_pHost) return;
    const int visible = m_layout.GetVisibleLines();
    int top = m_nFirstVisibleLine;
    if (pos.y >= top + visible)
        top = pos.y - visible + 1;
    else if (pos.y < top)
        top = pos.y;
    top = std::clamp(top, 0, std::max(0, GetLineTotal() - 1));
    if (top != m_nFirstVisibleLine) m_scroll.SetTopLine(top, true);
    const int column = m_layout.ColumnOfPos(pos.y, pos.x);
    const int columns = m_layout.GetVisibleColumns();
    int first = m_nFirstVisibleColumn;
    // A column equal to first + columns does not scroll yet. From column 0 with 80 visible, column
    // 95 gives a first column of 15.
    if (column > first + columns)
        first = column - columns;
    else if (column < first)
        first = column;
    // The floor of 0 is applied last, so that a longest line of 0, whose limit would be -1, still
    // gives 0.
    first = std::max(0, std::min(first, m_layout.GetLongestLine() - 1));
    if (first != m_nFirstVisibleColumn) {
        m_scroll.SetFirstColumn(first, true);
        PlaceCaret();
    }
}

// ---------------------------------------------------------------------------
// Clipboard and drag source.

void CCrystalTextView::GetRangeText(TextPos from, TextPos to, std::string& text) {
    // Cleared first, so the caller gets an empty string and not its old content when there is no
    // buffer.
    text.clear();
    // CopyRange takes the line before the index, the reverse of TextPos, which holds x first.
    if (m_pBuffer) m_pBuffer->CopyRange(from.y, from.x, to.y, to.x, text, "\r\n");
}

// Offering only a copy means that a finished drag leaves no text to remove, so OnDragFinished does
// nothing here.
int CCrystalTextView::GetDragEffects() { return kDropEffectCopy; }

void CCrystalTextView::OnDragFinished(int) {}

// ---------------------------------------------------------------------------
// Commands.

bool CCrystalTextView::OnCommand(int nId) {
    using namespace text_cmd;
    // The two scroll commands sit inside this range of id pairs but are not a plain and extending
    // pair, so they are kept out and handled further down.
    if (nId >= kCharLeft && nId <= kTextEnd + 1 && nId != kScrollUp && nId != kScrollDown) {
        const bool extend = ((nId - kCharLeft) & 1) != 0;
        // Clearing the low bit joins both ids of a pair: 27103 has offset 3, which is odd and so
        // extends, and 3 without its low bit is 2, the step right.
        switch ((nId - kCharLeft) & ~1) {
            case kCharLeft - kCharLeft:
                m_moves.StepCharLeft(extend);
                break;
            case kCharRight - kCharLeft:
                m_moves.StepCharRight(extend);
                break;
            case kWordLeft - kCharLeft:
                m_moves.StepWordLeft(extend);
                break;
            case kWordRight - kCharLeft:
                m_moves.StepWordRight(extend);
                break;
            case kLineUp - kCharLeft:
                m_moves.StepLineUp(extend);
                break;
            case kLineDown - kCharLeft:
                m_moves.StepLineDown(extend);
                break;
            case kPageUp - kCharLeft:
                m_moves.StepPageUp(extend);
                break;
            case kPageDown - kCharLeft:
                m_moves.StepPageDown(extend);
                break;
            case kLineEnd - kCharLeft:
                m_moves.JumpLineEnd(extend);
                break;
            case kHome - kCharLeft:
                m_moves.JumpLineStart(extend);
                break;
            case kTextBegin - kCharLeft:
                m_moves.JumpTextStart(extend);
                break;
            case kTextEnd - kCharLeft:
                m_moves.JumpTextEnd(extend);
                break;
            default:
                return false;
        }
        return true;
    }
    // The two bookmark ranges hold ten ids each and lie next to each other, so the slot passed on
    // is between 0 and 9.
    if (nId >= kToggleBookmark0 && nId < kToggleBookmark0 + 10) {
        m_marks.ToggleBookmark(nId - kToggleBookmark0);
        return true;
    }
    if (nId >= kGoBookmark0 && nId < kGoBookmark0 + 10) {
        m_marks.GoBookmark(nId - kGoBookmark0);
        return true;
    }
    switch (nId) {
        case kScrollUp:
            m_scroll.NudgeUp();
            return true;
        case kScrollDown:
            m_scroll.NudgeDown();
            return true;
        case kClearBookmarks:
            m_marks.ClearBookmarks();
            return true;
        case kToggleMark:
            m_marks.ToggleMark();
            return true;
        case kNextMark:
            m_marks.GoNextMark();
            return true;
        case kPrevMark:
            m_marks.GoPrevMark();
            return true;
        case kClearAllMarks:
            m_marks.ClearAllMarks();
            return true;
        case kEditSelectAll:
            m_sel.SelectWholeText();
            return true;
        case cmd::ID_COPY_SHAPES:
            m_clip.CopySelection();
            return true;
        case kEditRepeat:
            m_search.OnEditRepeat();
            return true;
        case kFindPrevious:
            m_search.OnEditFindPrevious();
            return true;
        default:
            return false;
    }
}

// bEnabled is written only when the result is true. False does not mean disabled: caret moves,
// scrolling and toggling a mark are not listed here, although OnCommand runs them.
bool CCrystalTextView::IsCommandEnabled(int nId, bool& bEnabled) {
    using namespace text_cmd;
    switch (nId) {
        case cmd::ID_COPY_SHAPES:
            bEnabled = m_sel.HasSelection();
            return true;
        case kEditSelectAll:
            bEnabled = true;
            return true;
        case kNextMark:
        case kPrevMark:
        case kClearAllMarks:
            bEnabled = m_marks.HaveMarks();
            return true;
        case kEditRepeat:
        case kFindPrevious:
            bEnabled = m_search.HaveLastFind();
            return true;
        default:
            return false;
    }
}

}  // namespace glim::editor
