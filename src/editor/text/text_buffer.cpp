/*
 * Holds a text as a list of lines, loads and saves it, edits it and keeps its undo history. Edits
 * come in through InsertTextAt and RemoveTextRange, which change the lines with RawInsert or
 * RawDelete and then log a record; UndoStep and RedoStep replay records through the same two raw
 * functions without logging. Raw changes are broadcast to the attached views with a hint that can
 * shift their positions. To replace a text, call ReleaseAll first and then CreateEmpty or
 * LoadText, since both append to the lines already there.
 */
#include "editor/text/text_buffer.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "base/files/folders.h"
#include "editor/text/text_view.h"

namespace glim::editor {

// Moves a position to where its character stands after an insertion; one at or before the
// insertion point stays. With text inserted from {2, 1} to {3, 4}, written {x, y}, the point {5,
// 1} moves to {6, 4}: it was three characters behind the start and is now three behind the end.
// Points on later lines only change their line.
void CInsertHint::AdjustPoint(TextPos& pt) const {
    if (pt.y < m_ptFrom.y) return;
    if (pt.y > m_ptFrom.y) {
        pt.y += m_ptTo.y - m_ptFrom.y;
        return;
    }
    if (pt.x <= m_ptFrom.x) return;
    pt.y += m_ptTo.y - m_ptFrom.y;
    pt.x += m_ptTo.x - m_ptFrom.x;
}

// The counterpart for a removal, where points inside the range fall onto its start. With {2, 1} to
// {3, 4} removed, {6, 4} becomes {5, 1} and {0, 3} becomes {2, 1}.
void CRemoveHint::AdjustPoint(TextPos& pt) const {
    if (pt.y < m_ptFrom.y) return;
    if (pt.y > m_ptTo.y) {
        pt.y -= m_ptTo.y - m_ptFrom.y;
        return;
    }
    // Covers one-line removals too: with characters 2 to 5 gone, x = 7 becomes 7 - 5 + 2 = 4.
    if (pt.y == m_ptTo.y && pt.x >= m_ptTo.x) {
        pt.y = m_ptFrom.y;
        pt.x = pt.x - m_ptTo.x + m_ptFrom.x;
        return;
    }
    if (pt.y == m_ptFrom.y && pt.x <= m_ptFrom.x) return;
    pt = m_ptFrom;
}

// Gives the bit number of a mask with exactly one bit set, otherwise -1. dw & (dw - 1) clears the
// lowest set bit: 8 & 7 is 0, and the loop counts to 3; 12 & 11 is 8, so 12 is refused.
int SingleBitIndex(std::uint32_t dw) {
    if (dw == 0 || (dw & (dw - 1)) != 0) return -1;
    int n = 0;
    while ((dw & 1u) == 0) {
        dw >>= 1;
        ++n;
    }
    return n;
}

std::string ToCrLfLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // Swallows the LF of a CR LF pair, which would otherwise produce a second line end. An
            // LF followed by a CR is not a pair here and gives two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// Lines grow in steps of 16 bytes and never shrink, so typing reallocates a
// line once every 16 characters at most.
void GrowLineFor(std::string& text, std::size_t newLength) {
    // The rounded size is larger than newLength, so there is room to spare: 31 reserves 32, and 32
    // reserves 48.
    if (text.capacity() < newLength + 1) text.reserve((newLength / 16) * 16 + 16);
}

const char* LineEndBytes(int nStyle) {
    switch (nStyle) {
        case LINE_END_UNIX:
            return "\n\r";
        case LINE_END_MAC:
            return "\n";
        default:
            return "\r\n";
    }
}

// Indexed by the action number stored with an undo record, so the order is fixed: 0 is "Unknown"
// and 4 is "Typing". A new name belongs at the end.
constexpr const char* kActionNames[] = {
    "Unknown", "Paste",         "Delete Selection", "Cut",    "Typing",      "Backspace",
    "Indent",  "Drag And Drop", "Replace",          "Delete", "Auto Indent",
};

}  // namespace

CCrystalTextBuffer::CCrystalTextBuffer() = default;

CCrystalTextBuffer::~CCrystalTextBuffer() = default;

bool CCrystalTextBuffer::GetActionName(int nAction, std::string& text) const {
    // A number outside the table leaves `text` as it was; the label functions clear it themselves.
    if (nAction < 0 || nAction >= static_cast<int>(std::size(kActionNames))) return false;
    text = kActionNames[nAction];
    return true;
}

void CCrystalTextBuffer::SetChanged(bool bChanged) { m_bChanged = bChanged; }

bool CCrystalTextBuffer::CreateEmpty(int nLineEndStyle) {
    // An empty text is one empty line, not a list without lines: RawInsert needs a line to write
    // into.
    StoreNewLine(nullptr, 0);
    m_nLineEndStyle = nLineEndStyle;
    FinishNewText(false);
    return true;
}

// Last step of both CreateEmpty and LoadText. Both cursors go to 0, so the fresh text counts as
// saved, and the undo limit returns to its default. The records themselves are not cleared here;
// that is ReleaseAll's part.
void CCrystalTextBuffer::FinishNewText(bool bWriteLocked) {
    m_bHasText = true;
    m_bWriteLocked = bWriteLocked;
    m_bChanged = false;
    m_nUndoCursor = 0;
    m_nSavedUndoCursor = 0;
    m_bGroupOpen = false;
    m_bNextStartsGroup = false;
    m_nUndoLimit = kDefaultUndoLimit;
    BroadcastUpdate(nullptr, nullptr, TEXTCHG_RESET, -1);
}

bool CCrystalTextBuffer::LoadText(const char* pszFile, int nLineEndStyle) {
    if (!pszFile) return false;
    std::FILE* file = std::fopen(pszFile, "rb");
    if (!file) return false;
    struct FileCloser {
        std::FILE* f;
        ~FileCloser() { std::fclose(f); }
    } closer{file};

    constexpr std::size_t kBlock = 32768;
    std::vector<char> block(kBlock);
    std::size_t blockSize = std::fread(block.data(), 1, kBlock, file);
    if (std::ferror(file)) return false;

    // -1 asks for detection, which looks at the first LF within the first block and applies the
    // result to the whole file.
    if (nLineEndStyle == -1) {
        const char* data = block.data();
        const void* lf = std::memchr(data, '\n', blockSize);
        if (!lf) {
            nLineEndStyle = LINE_END_DOS;
        } else {
            const std::size_t i = static_cast<std::size_t>(static_cast<const char*>(lf) - data);
            if (i > 0 && data[i - 1] == '\r')
                nLineEndStyle = LINE_END_DOS;
            else if (i + 1 < blockSize && data[i + 1] == '\r')
                nLineEndStyle = LINE_END_UNIX;
            else
                nLineEndStyle = LINE_END_MAC;
        }
    }
    m_nLineEndStyle = nLineEndStyle;
    const char* lineEnd = LineEndBytes(nLineEndStyle);
    const std::size_t lineEndLength = std::strlen(lineEnd);

    std::string line;
    std::size_t matched = 0;
    std::size_t pos = 0;
    for (;;) {
        if (pos == blockSize) {
            // A block that came back short was the last one. A file of exactly 32768 bytes gets
            // past this test, and the next read returns 0 and ends the loop below.
            if (blockSize < kBlock) break;
            blockSize = std::fread(block.data(), 1, kBlock, file);
            if (std::ferror(file)) return false;
            pos = 0;
            if (blockSize == 0) break;
        }
        const char c = block[pos++];
        line += c;
        if (c == lineEnd[matched]) {
            if (++matched == lineEndLength) {
                // The stored line ends before the line end (or at a NUL byte before it).
                line[line.size() - lineEndLength] = '\0';
                StoreNewLine(line.c_str());
                line.clear();
                matched = 0;
            }
        } else {
            matched = 0;
        }
    }
    // What follows the last line end is stored even if empty: "a" plus a line end loads as two
    // lines, "a" and "", and SaveText then writes that line end again.
    StoreNewLine(line.c_str());

    // A file this process may not write to is loaded write-locked, so both raw edit functions
    // refuse to change it.
    FinishNewText(::access(pszFile, W_OK) != 0);
    return true;
}

bool CCrystalTextBuffer::SaveText(const char* pszFile, int nLineEndStyle, bool bClearChanged) {
    m_strKeptTempFile.clear();
    if (!pszFile) return false;
    if (nLineEndStyle == -1) nLineEndStyle = m_nLineEndStyle;
    const std::string_view lineEnd = LineEndBytes(nLineEndStyle);

    // The new text goes to a temporary file beside the target that is renamed over
    // it, so a failure never leaves the target missing; when the rename itself
    // fails the complete temporary file stays, so the new text is not lost either.
    platform::AtomicFileWriter writer;
    writer.KeepTempIfRenameFails(true);
    std::error_code ec;
    if (!writer.Open(pszFile, ec, m_pWriteProbe)) return false;
    const std::size_t total = m_Lines.size();
    for (std::size_t i = 0; i < total; ++i) {
        if (!m_Lines[i].text.empty() && !writer.Write(m_Lines[i].text, ec)) return false;
        // Line ends go between lines only; the last line gets none.
        if (i + 1 < total && !writer.Write(lineEnd, ec)) return false;
    }
    if (!writer.Commit(ec)) {
        m_strKeptTempFile = writer.KeptTempPath().string();
        return false;
    }
    if (bClearChanged) {
        SetChanged(false);
        // Undoing or redoing back to this cursor later marks the text as unchanged again. Without
        // bClearChanged the mark stays at the earlier save.
        m_nSavedUndoCursor = m_nUndoCursor;
    }
    return true;
}

// Leaves no lines at all and tells no view, so CreateEmpty or LoadText has to follow before the
// text is edited.
void CCrystalTextBuffer::ReleaseAll() {
    m_Lines.clear();
    m_UndoRecords.clear();
    m_bHasText = false;
}

void CCrystalTextBuffer::DiscardUndo() {
    m_UndoRecords.clear();
    m_nUndoCursor = 0;
}

// A negative nLength measures the text up to its NUL, and a negative nIndex appends. A null
// pszText gives an empty line whatever the length.
void CCrystalTextBuffer::StoreNewLine(const char* pszText, int nLength, int nIndex) {
    TextLineRec rec;
    std::size_t n = 0;
    if (pszText) n = nLength < 0 ? std::strlen(pszText) : static_cast<std::size_t>(nLength);
    GrowLineFor(rec.text, n);
    if (n) rec.text.assign(pszText, n);
    if (nIndex < 0)
        m_Lines.push_back(std::move(rec));
    else
        m_Lines.insert(static_cast<std::size_t>(nIndex), std::move(rec));
}

// pszText must not point into the line being extended: GrowLineFor can move that line's bytes
// before they are appended. RawInsert passes its tail as a copy.
void CCrystalTextBuffer::ExtendLine(int nLine, const char* pszText, int nLength) {
    if (!pszText) return;
    const std::size_t n = nLength < 0 ? std::strlen(pszText) : static_cast<std::size_t>(nLength);
    if (n == 0) return;
    std::string& text = m_Lines[static_cast<std::size_t>(nLine)].text;
    GrowLineFor(text, text.size() + n);
    text.append(pszText, n);
}

// The end position is exclusive, and a null pszLineEnd means CR LF. From character 1 of "abc" to
// character 2 of "fgh", with "de" between them, the result is "bc", "de" and "fg" joined by line
// ends. Within one line, an end at or before the start gives an empty text.
void CCrystalTextBuffer::CopyRange(int nStartLine, int nStartChar, int nEndLine, int nEndChar, std::string& text,
                                   const char* pszLineEnd) const {
    const std::string_view sep = pszLineEnd ? pszLineEnd : "\r\n";
    text.clear();
    if (nStartLine == nEndLine) {
        if (nEndChar > nStartChar)
            text.assign(
                GetLineView(nStartLine)
                    .substr(static_cast<std::size_t>(nStartChar), static_cast<std::size_t>(nEndChar - nStartChar)));
        return;
    }
    std::size_t room = 0;
    for (int i = nStartLine; i <= nEndLine; ++i) room += static_cast<std::size_t>(GetLineLen(i)) + sep.size();
    text.reserve(room);
    text.append(GetLineView(nStartLine).substr(static_cast<std::size_t>(nStartChar)));
    text.append(sep);
    for (int i = nStartLine + 1; i < nEndLine; ++i) {
        text.append(GetLineView(i));
        text.append(sep);
    }
    text.append(GetLineView(nEndLine).substr(0, static_cast<std::size_t>(nEndChar)));
}

int CCrystalTextBuffer::FindFlaggedLine(std::uint32_t dwMask) const {
    for (std::size_t i = 0; i < m_Lines.size(); ++i)
        if (m_Lines[i].flags & dwMask) return static_cast<int>(i);
    return -1;
}

int CCrystalTextBuffer::FindSingleFlagLine(std::uint32_t dwFlag) const {
    if (SingleBitIndex(dwFlag) < 0) return -1;
    return FindFlaggedLine(dwFlag);
}

void CCrystalTextBuffer::ChangeLineFlag(int nLine, std::uint32_t dwFlag, bool bSet, bool bRemoveFromOtherLine) {
    if (SingleBitIndex(dwFlag) < 0) return;
    // -1 stands for the first line that carries the flag, so the caller can clear a flag without
    // knowing where it is. No other line needs clearing then.
    if (nLine == -1) {
        nLine = FindFlaggedLine(dwFlag);
        if (nLine == -1) return;
        bRemoveFromOtherLine = false;
    }
    if (nLine < 0 || nLine >= GetLineTotal()) return;
    const std::uint32_t old = m_Lines[static_cast<std::size_t>(nLine)].flags;
    const std::uint32_t now = bSet ? (old | dwFlag) : (old & ~dwFlag);
    if (now == old) return;
    // The flag is being set and was not yet on nLine, or the function would have returned above,
    // so a line found here is a different one. It is cleared first and gets its own broadcast.
    if (bRemoveFromOtherLine && bSet) {
        const int other = FindFlaggedLine(dwFlag);
        if (other >= 0) {
            m_Lines[static_cast<std::size_t>(other)].flags &= ~dwFlag;
            BroadcastUpdate(nullptr, nullptr, TEXTCHG_ONE_LINE | TEXTCHG_FLAGS, other);
        }
    }
    m_Lines[static_cast<std::size_t>(nLine)].flags = now;
    BroadcastUpdate(nullptr, nullptr, TEXTCHG_ONE_LINE | TEXTCHG_FLAGS, nLine);
}

int CCrystalTextBuffer::FindNextMarkedLine(int nCurrentLine) const {
    const int total = GetLineTotal();
    if (nCurrentLine < 0 || nCurrentLine >= total) return -1;
    int line = (GetLineFlagWord(nCurrentLine) & LINEFLAG_MARK) ? nCurrentLine + 1 : nCurrentLine;
    for (int pass = 0; pass < 2; ++pass) {
        for (; line < total; ++line)
            if (GetLineFlagWord(line) & LINEFLAG_MARK) return line;
        line = 0;
    }
    return -1;
}

int CCrystalTextBuffer::FindPrevMarkedLine(int nCurrentLine) const {
    const int total = GetLineTotal();
    if (nCurrentLine < 0 || nCurrentLine >= total) return -1;
    int line = (GetLineFlagWord(nCurrentLine) & LINEFLAG_MARK) ? nCurrentLine - 1 : nCurrentLine;
    for (int pass = 0; pass < 2; ++pass) {
        for (; line >= 0; --line)
            if (GetLineFlagWord(line) & LINEFLAG_MARK) return line;
        line = total - 1;
    }
    return -1;
}

// The views are not owned; each has to detach before it is destroyed, as broadcasts call the
// stored pointers.
void CCrystalTextBuffer::AttachView(CCrystalTextView* pView) { m_Views.push_back(pView); }

void CCrystalTextBuffer::DetachView(CCrystalTextView* pView) {
    const auto it = std::find(m_Views.begin(), m_Views.end(), pView);
    if (it != m_Views.end()) m_Views.erase(it);
}

void CCrystalTextBuffer::BroadcastUpdate(CCrystalTextView* pSource, CTextChangeHint* pHint, std::uint32_t dwFlags,
                                         int nLine) {
    // A view may detach itself while it handles the change: walk a copy.
    const std::vector<CCrystalTextView*> views = m_Views;
    // A view that another one detaches during the walk is still called, so it must stay alive
    // until the walk ends.
    for (CCrystalTextView* view : views) view->OnBufferChanged(pSource, pHint, dwFlags, nLine);
}

// Splits the line at nPos, adds the text piece by piece and puts the cut-off tail behind the last
// piece. A CR, with or without an LF after it, starts a new line; a lone LF stays inside the line
// as a character, and ToCrLfLineEnds gives a text the form expected here. The original line keeps
// its flags.
bool CCrystalTextBuffer::RawInsert(CCrystalTextView* pSource, int nLine, int nPos, const char* pszText, int& nEndLine,
                                   int& nEndChar) {
    if (m_bWriteLocked) return false;
    std::string& first = m_Lines[static_cast<std::size_t>(nLine)].text;
    std::string tail(std::string_view(first).substr(static_cast<std::size_t>(nPos)));
    first.resize(static_cast<std::size_t>(nPos));

    const char* p = pszText ? pszText : "";
    int line = nLine;
    bool multiLine = false;
    for (;;) {
        const char* cr = std::strchr(p, '\r');
        const std::size_t n = cr ? static_cast<std::size_t>(cr - p) : std::strlen(p);
        if (line == nLine)
            ExtendLine(line, p, static_cast<int>(n));
        else
            StoreNewLine(p, static_cast<int>(n), line);
        if (!cr) break;
        p = cr + 1;
        if (*p == '\n') ++p;
        ++line;
        multiLine = true;
    }
    nEndLine = line;
    // Measured before the tail goes back, so it is the end of the inserted text. Two pieces "1"
    // and "22" put at 2 in "abXY" give "ab1" and "22XY", with nEndLine one further and nEndChar 2.
    nEndChar = GetLineLen(line);
    ExtendLine(line, tail.data(), static_cast<int>(tail.size()));

    CInsertHint hint({nPos, nLine}, {nEndChar, nEndLine});
    BroadcastUpdate(pSource, &hint, multiLine ? (TEXTCHG_WIDTH | TEXTCHG_LINES) : (TEXTCHG_ONE_LINE | TEXTCHG_WIDTH),
                    nLine);
    if (!m_bChanged) SetChanged(true);
    return true;
}

// The end position is exclusive, and the range must be in order and lie inside the text.
bool CCrystalTextBuffer::RawDelete(CCrystalTextView* pSource, int nStartLine, int nStartChar, int nEndLine,
                                   int nEndChar) {
    if (m_bWriteLocked) return false;
    std::uint32_t flags = 0;
    std::string& first = m_Lines[static_cast<std::size_t>(nStartLine)].text;
    if (nStartLine == nEndLine) {
        first.erase(static_cast<std::size_t>(nStartChar), static_cast<std::size_t>(nEndChar - nStartChar));
        flags = TEXTCHG_ONE_LINE | TEXTCHG_WIDTH;
    } else {
        // The rest of the last line joins the first: removing from 1 in "abc" to 2 in "wxyz"
        // leaves "ayz".
        const std::string tail(GetLineView(nEndLine).substr(static_cast<std::size_t>(nEndChar)));
        first.resize(static_cast<std::size_t>(nStartChar));
        ExtendLine(nStartLine, tail.data(), static_cast<int>(tail.size()));
        m_Lines.erase(static_cast<std::size_t>(nStartLine) + 1, static_cast<std::size_t>(nEndLine) + 1);
        flags = TEXTCHG_WIDTH | TEXTCHG_LINES;
    }
    CRemoveHint hint({nStartChar, nStartLine}, {nEndChar, nEndLine});
    BroadcastUpdate(pSource, &hint, flags, nStartLine);
    if (!m_bChanged) SetChanged(true);
    return true;
}

// The text changes first because RawInsert works out where the inserted text ends, and the record
// needs that end for undo to delete the same range. If the caller has opened a group, the record
// joins it; otherwise this edit forms a group of its own.
bool CCrystalTextBuffer::InsertTextAt(CCrystalTextView* pSource, int nLine, int nPos, const char* pszText,
                                      int& nEndLine, int& nEndChar, int nAction) {
    if (!RawInsert(pSource, nLine, nPos, pszText, nEndLine, nEndChar)) return false;
    const bool opened = !m_bGroupOpen;
    if (opened) OpenUndoGroup(false);
    RecordUndo(true, {nPos, nLine}, {nEndChar, nEndLine}, pszText, nAction);
    if (opened) CloseUndoGroup(pSource);
    return true;
}

bool CCrystalTextBuffer::RemoveTextRange(CCrystalTextView* pSource, int nStartLine, int nStartChar, int nEndLine,
                                         int nEndChar, int nAction) {
    if (m_bWriteLocked) return false;
    std::string text;
    // Must be taken before the deletion: undo puts this text back, and the CR LF lets RawInsert
    // split it into lines again.
    CopyRange(nStartLine, nStartChar, nEndLine, nEndChar, text, "\r\n");
    if (!RawDelete(pSource, nStartLine, nStartChar, nEndLine, nEndChar)) return false;
    const bool opened = !m_bGroupOpen;
    if (opened) OpenUndoGroup(false);
    RecordUndo(false, {nStartChar, nStartLine}, {nEndChar, nEndLine}, text.c_str(), nAction);
    if (opened) CloseUndoGroup(pSource);
    return true;
}

// Makes room for one more record. With a limit of 4 and two groups of two records, a record that
// starts a new group pushes out the first group: drop is 2, the undo cursor goes from 4 to 2, and
// a saved cursor of 3 becomes 1 while one of 1 becomes -1.
void CCrystalTextBuffer::DropOldestGroups() {
    // The group the next record joins: a new one, or the newest in the history.
    int current = static_cast<int>(m_UndoRecords.size());
    if (!m_bNextStartsGroup) {
        while (current > 0 && !(m_UndoRecords[static_cast<std::size_t>(current - 1)].kind & kUndoGroupStart)) --current;
        current = std::max(current - 1, 0);
    }
    // Whole groups go, and never the one being built: a group larger than the
    // limit stays one step that restores the text.
    int drop = 0;
    while (static_cast<int>(m_UndoRecords.size()) - drop >= m_nUndoLimit && drop < current) {
        int end = drop + 1;
        while (end < current && !(m_UndoRecords[static_cast<std::size_t>(end)].kind & kUndoGroupStart)) ++end;
        drop = end;
    }
    if (drop == 0) return;
    m_UndoRecords.erase(m_UndoRecords.begin(), m_UndoRecords.begin() + drop);
    m_nUndoCursor -= drop;
    // The saved mark moves with the records; a saved state that was dropped can no
    // longer be reached by undoing.
    if (m_nSavedUndoCursor >= 0) m_nSavedUndoCursor = m_nSavedUndoCursor >= drop ? m_nSavedUndoCursor - drop : -1;
}

void CCrystalTextBuffer::RecordUndo(bool bInsert, TextPos from, TextPos to, const char* pszText, int nAction) {
    // An edit made after undoing discards the records that could still be redone, as their
    // positions belong to a text that has now taken another course.
    if (m_nUndoCursor < static_cast<int>(m_UndoRecords.size())) {
        m_UndoRecords.resize(static_cast<std::size_t>(m_nUndoCursor));
        // A saved state in the discarded redo tail cannot come back.
        if (m_nSavedUndoCursor > m_nUndoCursor) m_nSavedUndoCursor = -1;
    }
    DropOldestGroups();
    EditUndoRecord rec;
    rec.kind = bInsert ? kUndoInsert : 0;
    rec.from = from;
    rec.to = to;
    rec.action = nAction;
    if (pszText) rec.text = pszText;
    // The first record in the history starts a group even when merging was asked for, so that
    // UndoStep has a start to stop at.
    if (m_bNextStartsGroup || m_UndoRecords.empty()) {
        rec.kind |= kUndoGroupStart;
        m_bNextStartsGroup = false;
    }
    m_UndoRecords.push_back(std::move(rec));
    m_nUndoCursor = static_cast<int>(m_UndoRecords.size());
    m_bGroupGotRecord = true;
    ++m_nRecordsMade;
}

// Merging leaves the start mark off the next record, so UndoStep runs through it into the group
// before. With nothing to undo there is no group to merge with, and a new one starts.
void CCrystalTextBuffer::OpenUndoGroup(bool bMergeWithPrevious) {
    m_bGroupOpen = true;
    m_bNextStartsGroup = !(bMergeWithPrevious && m_nUndoCursor > 0);
    m_bGroupGotRecord = false;
}

void CCrystalTextBuffer::CloseUndoGroup(CCrystalTextView* pSource) {
    m_bGroupOpen = false;
    if (!pSource || m_nUndoCursor <= 0) return;
    m_bNextStartsGroup = true;
    // The source hears of the group's newest record only when the group made one: an
    // empty group (a refused drop) must not replay an older edit's reaction.
    if (!m_bGroupGotRecord) return;
    const EditUndoRecord& rec = m_UndoRecords[static_cast<std::size_t>(m_nUndoCursor - 1)];
    // Copied before the call, since an edit made in the view's reaction could change m_UndoRecords
    // and invalidate `rec`.
    const int action = rec.action;
    const std::string text = rec.text;
    pSource->OnUndoableEdit(action, text.c_str());
}

// Undoes one group, walking back until the record that started it. The reverse order matters,
// because a record can be reversed only on the text its own edit left behind. The records stay in
// the list for RedoStep; only the cursor moves. With nothing to undo, ptCaret keeps its value.
bool CCrystalTextBuffer::UndoStep(TextPos& ptCaret) {
    while (m_nUndoCursor > 0) {
        --m_nUndoCursor;
        const EditUndoRecord rec = m_UndoRecords[static_cast<std::size_t>(m_nUndoCursor)];
        if (rec.kind & kUndoInsert) {
            RawDelete(nullptr, rec.from.y, rec.from.x, rec.to.y, rec.to.x);
            ptCaret = rec.from;
        } else {
            int endLine = 0, endChar = 0;
            RawInsert(nullptr, rec.from.y, rec.from.x, rec.text.c_str(), endLine, endChar);
            ptCaret = rec.to;
        }
        if (rec.kind & kUndoGroupStart) break;
    }
    // The raw calls set the changed flag, so it is corrected here. Saved at cursor 3, undoing a
    // single record from 4 clears the flag, and a further undo to 2 sets it. A saved cursor of -1
    // matches no position, so the text then stays changed.
    const bool atSaved = m_nSavedUndoCursor == m_nUndoCursor;
    if (m_bChanged == atSaved) SetChanged(!atSaved);
    return true;
}

// Replays forward from the cursor and stops in front of the next group's start. With four records
// and group starts at 0 and 2, a redo at 0 applies records 0 and 1 and leaves the cursor at 2.
bool CCrystalTextBuffer::RedoStep(TextPos& ptCaret) {
    const int total = static_cast<int>(m_UndoRecords.size());
    while (m_nUndoCursor < total) {
        const EditUndoRecord& rec = m_UndoRecords[static_cast<std::size_t>(m_nUndoCursor)];
        if (rec.kind & kUndoInsert) {
            int endLine = 0, endChar = 0;
            const std::string text = rec.text;
            const TextPos from = rec.from, to = rec.to;
            RawInsert(nullptr, from.y, from.x, text.c_str(), endLine, endChar);
            ptCaret = to;
        } else {
            const TextPos from = rec.from, to = rec.to;
            RawDelete(nullptr, from.y, from.x, to.y, to.x);
            ptCaret = from;
        }
        ++m_nUndoCursor;
        if (m_nUndoCursor < total && (m_UndoRecords[static_cast<std::size_t>(m_nUndoCursor)].kind & kUndoGroupStart))
            break;
    }
    const bool atSaved = m_nSavedUndoCursor == m_nUndoCursor;
    if (m_bChanged == atSaved) SetChanged(!atSaved);
    return true;
}

void CCrystalTextBuffer::GetUndoLabel(std::string& text) const {
    text.clear();
    // Walks back to the group's first record, whose action names the whole step; later records
    // with another action don't count. With nothing to undo, i is -1 and the label stays empty.
    int i = m_nUndoCursor - 1;
    while (i > 0 && !(m_UndoRecords[static_cast<std::size_t>(i)].kind & kUndoGroupStart)) --i;
    if (i < 0 || !GetActionName(m_UndoRecords[static_cast<std::size_t>(i)].action, text)) text.clear();
}

// Needs no walk: undo stops at a group's start and redo stops before one, so the record at the
// cursor is the first of its group.
void CCrystalTextBuffer::GetRedoLabel(std::string& text) const {
    text.clear();
    if (!CanRedoStep() || !GetActionName(m_UndoRecords[static_cast<std::size_t>(m_nUndoCursor)].action, text))
        text.clear();
}

// Looks only at the newest record before the cursor. x may equal the line length, the place behind
// the last character, but an empty range fails through from < to: right after an empty text was
// inserted, this returns false.
bool CCrystalTextBuffer::IsLastUndoRangeValid() const {
    if (!CanUndoStep() || !(m_UndoRecords.front().kind & kUndoGroupStart)) return false;
    const EditUndoRecord& rec = m_UndoRecords[static_cast<std::size_t>(m_nUndoCursor - 1)];
    const auto inside = [this](TextPos p) {
        return p.y >= 0 && p.y < GetLineTotal() && p.x >= 0 && p.x <= GetLineLen(p.y);
    };
    return inside(rec.from) && inside(rec.to) && rec.from < rec.to;
}

}  // namespace glim::editor
