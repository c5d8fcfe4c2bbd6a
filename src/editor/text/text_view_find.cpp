// The text view's search: the find loop over the view's lines and the repeat commands.

#include "editor/text/text_view_find.h"

#include <algorithm>

#include "base/host/host.h"
#include "editor/text/text_view.h"

namespace glim::editor {

namespace {

// Wraps the view as a line count and a line getter for the free find functions. The getter holds
// the view by reference and returns a string_view into its line data, so the result must not
// outlive the view or an edit of the line. A line without data reads as empty.
FindLines LinesOf(CCrystalTextView& view) {
    return {view.GetLineTotal(), [&view](int y) {
                const char* data = view.GetLineData(y);
                return data ? std::string_view(data, static_cast<size_t>(view.GetLineLen(y))) : std::string_view();
            }};
}

}  // namespace

bool TextViewSearch::FindTextInRange(const char* pszWhat, TextPos start, TextPos blockBegin, TextPos blockEnd,
                                     std::uint32_t dwFlags, bool bWrap, TextPos& found) {
    // The editor:: qualifier picks the free function; the bare name would find this member. A null
    // search text is searched as an empty one.
    return editor::FindTextInRange(LinesOf(m_view), pszWhat ? pszWhat : "", start, blockBegin, blockEnd, dwFlags, bWrap,
                                   found);
}

bool TextViewSearch::FindTextFrom(const char* pszWhat, TextPos start, std::uint32_t dwFlags, bool bWrap,
                                  TextPos& found) {
    return editor::FindTextFrom(LinesOf(m_view), pszWhat ? pszWhat : "", start, dwFlags, bWrap, found);
}

void TextViewSearch::OnEditRepeat() {
    if (!m_last.bHaveLastFind || !m_view.m_pBuffer) return;
    // Up, the search starts before the found text the caret ends, so that it moves on.
    TextPos start = m_view.m_ptCaretPos;
    if ((m_last.dwLastFindFlags & FIND_DIRECTION_UP) != 0 && m_view.m_sel.HasSelection())
        start = std::min(m_view.m_sel.m_ptSelFrom, m_view.m_sel.m_ptSelTo);
    TextPos found;
    if (FindTextFrom(m_last.strLastFindText.c_str(), start, m_last.dwLastFindFlags, true, found)) {
        SelectFoundText(found, static_cast<int>(m_last.strLastFindText.size()));
        return;
    }
    platform::GetHost().Message(CannotFindMessage(m_last.strLastFindText), platform::MB_OK);
}

void TextViewSearch::OnEditFindPrevious() {
    // The whole flag word is saved and put back after the one reversed search, so the next F3
    // still goes the way the last search did.
    const std::uint32_t flags = m_last.dwLastFindFlags;
    m_last.dwLastFindFlags ^= FIND_DIRECTION_UP;
    OnEditRepeat();
    m_last.dwLastFindFlags = flags;
}

FindDialogValues TextViewSearch::BeginFindDialog(const platform::AppProfile* profile) {
    std::string selected;
    bool oneLine = false;
    if (m_view.m_sel.HasSelection()) {
        TextPos from, to;
        m_view.m_sel.GetSelectionRange(from, to);
        if (from.y == to.y) {
            m_view.GetRangeText(from, to, selected);
            oneLine = true;
        }
    }
    // A selection across lines passes null, the same as no selection.
    return FindDialogStart(m_last, profile, oneLine ? &selected : nullptr);
}

void TextViewSearch::EndFindDialog(const FindDialogValues& values, platform::AppProfile* profile) {
    StoreFindDialogEnd(m_last, profile, values);
}
// The match lies within one line, so its end is pos.x + nLength: a 5-byte match at x 3 puts the
// caret at 8. The anchor goes to that end as well, not to the start of the match. The result is
// true in every case.
bool TextViewSearch::SelectFoundText(TextPos pos, int nLength) {
    m_view.m_ptCaretPos = {pos.x + nLength, pos.y};
    m_view.m_sel.m_ptAnchorPos = m_view.m_ptCaretPos;
    m_view.m_sel.SetSelectionRange(pos, m_view.m_ptCaretPos);
    m_view.PlaceCaret();
    m_view.MakeVisible(m_view.m_ptCaretPos);
    return true;
}
}  // namespace glim::editor
