/*
 * Carries out the buttons of the Find and Replace dialogs against the view and keeps the Replace
 * values in the profile. The first Replace only selects a match; the next one replaces it and
 * looks for another, with m_bFound telling the two cases apart. While m_bFound holds, searches go
 * on from m_ptFoundAt; otherwise they start at m_ptSearchPos, which a failed search resets.
 */
#include "editor/text/find_replace_dialogs.h"

#include "base/host/host.h"
#include "base/settings/profile.h"

namespace glim::editor {

namespace {

// Signed, so that a difference of lengths can be negative: 2 bytes in place of 5 give -3.
int Length(const std::string& s) { return static_cast<int>(s.size()); }

}  // namespace

CTextFindDlg::Result CTextFindDlg::OnFindNext() {
    if (!CanFindNext()) return kStayOpen;
    unsigned flags = 0;
    if (m_bMatchCase) flags |= FIND_MATCH_CASE;
    if (m_bWholeWord) flags |= FIND_WHOLE_WORD;
    if (m_nDirection == 0) flags |= FIND_DIRECTION_UP;
    TextPos found;
    if (m_pView->FindTextFrom(m_strText, m_ptSearchPos, flags, true, found)) {
        m_pView->SelectFoundText(found, Length(m_strText));
        return kCloseOk;
    }
    platform::GetHost().Message(CannotFindMessage(m_strText), platform::MB_OK);
    m_ptSearchPos = {0, 0};
    return kStayOpen;
}

unsigned CTextReplaceDlg::Flags() const {
    unsigned flags = 0;
    if (m_bMatchCase) flags |= FIND_MATCH_CASE;
    if (m_bWholeWord) flags |= FIND_WHOLE_WORD;
    return flags;
}

// m_ptFoundAt is both the start of the search and where the match comes back. A scope other than
// 0, so also the initial -1, searches the whole text, and neither search wraps.
bool CTextReplaceDlg::DoFind() {
    const bool found = m_nScope == 0 ? m_pView->FindTextInRange(m_strText, m_ptFoundAt, m_ptBlockBegin, m_ptBlockEnd,
                                                                Flags(), false, m_ptFoundAt)
                                     : m_pView->FindTextFrom(m_strText, m_ptFoundAt, Flags(), false, m_ptFoundAt);
    if (found) {
        m_pView->SelectFoundText(m_ptFoundAt, Length(m_strText));
        return true;
    }
    platform::GetHost().Message(CannotFindMessage(m_strText), platform::MB_OK);
    m_ptSearchPos = m_nScope == 0 ? m_ptBlockBegin : TextPos{0, 0};
    return false;
}

void CTextReplaceDlg::OnFindNext() {
    if (!CanFindNext()) return;
    // Goes one byte past the start of the last match, not past its end, so overlapping matches can
    // be reached: "aa" in "aaa" at 0, then at 1.
    if (m_bFound)
        ++m_ptFoundAt.x;
    else
        m_ptFoundAt = m_ptSearchPos;
    m_bFound = DoFind();
}

bool CTextReplaceDlg::ReplaceFoundAndFindNext() {
    const TextPos match = m_ptFoundAt;
    if (!m_pView->ReplaceSelectedText(m_sNewText)) {
        m_bFound = false;
        return false;
    }
    if (m_bEnableScopeSelection) {
        // The block follows a length change on its own line: with "ab" at 4 replaced by "abcd", a
        // block end at 10 moves to 12.
        const int change = Length(m_sNewText) - Length(m_strText);
        if (m_ptBlockBegin.y == match.y && m_ptBlockBegin.x > match.x) m_ptBlockBegin.x += change;
        if (m_ptBlockEnd.y == match.y && m_ptBlockEnd.x > match.x) m_ptBlockEnd.x += change;
    }
    // The next search starts at the end of the replacement (the caret), so that text the
    // replacement brought in is never searched again.
    m_ptFoundAt = m_pView->CaretPos();
    m_bFound = DoFind();
    return true;
}

void CTextReplaceDlg::OnReplace() {
    if (!CanReplace()) return;
    if (!m_bFound) {
        m_ptFoundAt = m_ptSearchPos;
        m_bFound = DoFind();
        return;
    }
    ReplaceFoundAndFindNext();
}

void CTextReplaceDlg::OnReplaceAll() {
    if (!CanReplaceAll()) return;
    if (!m_bFound) {
        m_ptFoundAt = m_ptSearchPos;
        m_bFound = DoFind();
    }
    // Comes to an end because no search wraps and each starts behind the last replacement. Unless
    // the view refuses first, the final search shows the "cannot find" message.
    while (m_bFound)
        if (!ReplaceFoundAndFindNext()) break;
}

ReplaceDialogValues LoadReplaceDialogValues(const platform::AppProfile& profile) {
    ReplaceDialogValues values;
    ReadSearchProfile(profile, kReplaceSection, values.matchCase, values.wholeWord, values.text);
    values.replacement = profile.GetProfileString(kReplaceSection, "ReplaceWith", "");
    return values;
}

void StoreReplaceDialogValues(platform::AppProfile& profile, const ReplaceDialogValues& values) {
    WriteSearchProfile(profile, kReplaceSection, values.matchCase, values.wholeWord, values.text);
    profile.WriteProfileString(kReplaceSection, "ReplaceWith", values.replacement);
}

}  // namespace glim::editor
