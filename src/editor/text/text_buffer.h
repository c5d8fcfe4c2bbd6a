#pragma once
// The text the script editor shows and edits: lines of UTF-8 bytes, a flag word
// per line (bookmarks), an undo history grouped into user actions, a modified
// flag, a read-only switch and a line-end style. Views attach to a buffer; every
// change is broadcast to all of them with a hint that tells each view how to
// move the positions it keeps. Positions are byte indices (TextPos).

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "editor/text/chunked_array.h"
#include "editor/text/text_pos.h"

namespace glim::platform {
class WriteStepProbe;
}

namespace glim::editor {

class CCrystalTextView;

// Line flags: numbered bookmarks 0 to 9 in bits 0 to 9, the plain bookmark in bit 19.
inline constexpr std::uint32_t LINEFLAG_NUMBERED_MARK0 = 0x00000001u;
inline constexpr std::uint32_t LINEFLAG_MARK = 0x00080000u;

// What a broadcast says changed.
inline constexpr std::uint32_t TEXTCHG_WIDTH = 0x0001;     // lengths of lines
inline constexpr std::uint32_t TEXTCHG_LINES = 0x0002;     // number of lines
inline constexpr std::uint32_t TEXTCHG_ONE_LINE = 0x0100;  // only the given line
inline constexpr std::uint32_t TEXTCHG_FLAGS = 0x0200;     // only line flags (with TEXTCHG_ONE_LINE)
inline constexpr std::uint32_t TEXTCHG_RESET = 0x1000;     // the whole text was replaced

// Line-end styles; -1 where an operation takes one: detect (loading) or the buffer's own (saving).
enum : int {
    LINE_END_DOS = 0,   // CR LF
    LINE_END_UNIX = 1,  // LF CR
    LINE_END_MAC = 2,   // LF
};

// Undo action codes, each with a name (GetActionName).
enum : int {
    EDIT_ACT_UNKNOWN = 0,
    EDIT_ACT_PASTE = 1,
    EDIT_ACT_DELETE_SELECTION = 2,
    EDIT_ACT_CUT = 3,
    EDIT_ACT_TYPING = 4,
    EDIT_ACT_BACKSPACE = 5,
    EDIT_ACT_INDENT = 6,
    EDIT_ACT_DRAG_AND_DROP = 7,
    EDIT_ACT_REPLACE = 8,
    EDIT_ACT_DELETE = 9,
    EDIT_ACT_AUTO_INDENT = 10,
};

// How a change moves a position that a view keeps.
class CTextChangeHint {
public:
    virtual ~CTextChangeHint() = default;
    virtual void AdjustPoint(TextPos& pt) const = 0;
};

// Text inserted at `from`, now ending at `to`. A point exactly at `from` stays
// before the new text.
class CInsertHint : public CTextChangeHint {
public:
    CInsertHint(TextPos from, TextPos to) : m_ptFrom(from), m_ptTo(to) {}
    void AdjustPoint(TextPos& pt) const override;
    TextPos m_ptFrom, m_ptTo;
};

// The range from..to (exclusive) removed.
class CRemoveHint : public CTextChangeHint {
public:
    CRemoveHint(TextPos from, TextPos to) : m_ptFrom(from), m_ptTo(to) {}
    void AdjustPoint(TextPos& pt) const override;
    TextPos m_ptFrom, m_ptTo;
};

// The index 0 to 31 of the only set bit; -1 when none or more than one is set.
int SingleBitIndex(std::uint32_t dw);

// `text` with every line end (CR LF, a lone CR or a lone LF) made CR LF: what
// pasted, dropped and appended text becomes before the buffer takes it (the
// buffer keeps a lone LF inside a line).
std::string ToCrLfLineEnds(std::string_view text);

class CCrystalTextBuffer {
public:
    // The limit of undo records; a single group larger than it is kept whole.
    static constexpr int kDefaultUndoLimit = 1024;

    struct TextLineRec {
        std::string text;  // the bytes; grown in steps of 16, never shrunk
        std::uint32_t flags = 0;
    };

    struct EditUndoRecord {
        std::uint32_t kind = 0;  // kUndoInsert, kUndoGroupStart
        TextPos from, to;
        int action = EDIT_ACT_UNKNOWN;
        std::string text;  // lines joined by CR LF
    };
    static constexpr std::uint32_t kUndoInsert = 0x001;
    static constexpr std::uint32_t kUndoGroupStart = 0x100;

    CCrystalTextBuffer();
    virtual ~CCrystalTextBuffer();
    CCrystalTextBuffer(const CCrystalTextBuffer&) = delete;
    CCrystalTextBuffer& operator=(const CCrystalTextBuffer&) = delete;

    // Lifecycle and files.
    bool CreateEmpty(int nLineEndStyle = LINE_END_DOS);
    bool LoadText(const char* pszFile, int nLineEndStyle = -1);
    // Writes through a temporary file in the target's folder that is then renamed
    // over the target; when that rename fails the target is untouched and the
    // temporary file is kept (GetKeptTempFile names it).
    bool SaveText(const char* pszFile, int nLineEndStyle = -1, bool bClearChanged = true);
    const std::string& GetKeptTempFile() const { return m_strKeptTempFile; }
    void ReleaseAll();
    void DiscardUndo();
    bool IsTextLoaded() const { return m_bHasText; }
    bool IsWriteLocked() const { return m_bWriteLocked; }
    void SetWriteLocked(bool bLocked) { m_bWriteLocked = bLocked; }
    int GetLineEndStyle() const { return m_nLineEndStyle; }
    void SetLineEndStyle(int nStyle) { m_nLineEndStyle = nStyle; }
    bool IsModified() const { return m_bChanged; }
    virtual void SetChanged(bool bChanged);
    virtual bool GetActionName(int nAction, std::string& text) const;

    // Lines.
    int GetLineTotal() const { return static_cast<int>(m_Lines.size()); }
    int GetLineLen(int nLine) const { return static_cast<int>(m_Lines[static_cast<std::size_t>(nLine)].text.size()); }
    // Valid until the next change of that line; not terminated.
    const char* GetLineData(int nLine) const { return m_Lines[static_cast<std::size_t>(nLine)].text.data(); }
    std::string_view GetLineView(int nLine) const { return m_Lines[static_cast<std::size_t>(nLine)].text; }
    std::uint32_t GetLineFlagWord(int nLine) const { return m_Lines[static_cast<std::size_t>(nLine)].flags; }
    // Copies [start, end), lines joined by pszLineEnd (CR LF when null).
    void CopyRange(int nStartLine, int nStartChar, int nEndLine, int nEndChar, std::string& text,
                   const char* pszLineEnd = nullptr) const;

    // Line flags and bookmarks.
    int FindFlaggedLine(std::uint32_t dwMask) const;
    int FindSingleFlagLine(std::uint32_t dwFlag) const;
    // nLine -1: the line that has the flag now. A flag set with bRemoveFromOtherLine
    // leaves the line that had it first (broadcast first).
    void ChangeLineFlag(int nLine, std::uint32_t dwFlag, bool bSet, bool bRemoveFromOtherLine = true);
    int FindNextMarkedLine(int nCurrentLine) const;
    int FindPrevMarkedLine(int nCurrentLine) const;

    // Views (not owned).
    void AttachView(CCrystalTextView* pView);
    void DetachView(CCrystalTextView* pView);
    void BroadcastUpdate(CCrystalTextView* pSource, CTextChangeHint* pHint, std::uint32_t dwFlags, int nLine);

    // Editing; false only for a write-locked buffer (then nothing changes).
    bool RawInsert(CCrystalTextView* pSource, int nLine, int nPos, const char* pszText, int& nEndLine, int& nEndChar);
    bool RawDelete(CCrystalTextView* pSource, int nStartLine, int nStartChar, int nEndLine, int nEndChar);
    bool InsertTextAt(CCrystalTextView* pSource, int nLine, int nPos, const char* pszText, int& nEndLine, int& nEndChar,
                      int nAction);
    bool RemoveTextRange(CCrystalTextView* pSource, int nStartLine, int nStartChar, int nEndLine, int nEndChar,
                         int nAction);
    void OpenUndoGroup(bool bMergeWithPrevious = false);
    void CloseUndoGroup(CCrystalTextView* pSource);

    // Undo and redo, a group at a time; the caret position comes back in ptCaret.
    bool CanUndoStep() const { return m_nUndoCursor > 0; }
    bool CanRedoStep() const { return m_nUndoCursor < static_cast<int>(m_UndoRecords.size()); }
    bool UndoStep(TextPos& ptCaret);
    bool RedoStep(TextPos& ptCaret);
    void GetUndoLabel(std::string& text) const;
    void GetRedoLabel(std::string& text) const;
    bool IsLastUndoRangeValid() const;

    // The history as it stands (for tests and the benchmark).
    int GetUndoRecordCount() const { return static_cast<int>(m_UndoRecords.size()); }
    int GetUndoCursor() const { return m_nUndoCursor; }
    const EditUndoRecord& GetUndoRecord(int i) const { return m_UndoRecords[static_cast<std::size_t>(i)]; }
    int GetUndoLimit() const { return m_nUndoLimit; }
    // How many records were ever made, dropped ones included.
    long long GetRecordsMade() const { return m_nRecordsMade; }
    void SetUndoLimit(int nLimit) { m_nUndoLimit = nLimit; }

    // A seam for tests: asked before each step of SaveText's write.
    void SetWriteProbe(platform::WriteStepProbe* probe) { m_pWriteProbe = probe; }

protected:
    // The state of a text just created or loaded: unchanged, no history; views reset.
    void FinishNewText(bool bWriteLocked);
    void StoreNewLine(const char* pszText, int nLength = -1, int nIndex = -1);
    void ExtendLine(int nLine, const char* pszText, int nLength = -1);
    void RecordUndo(bool bInsert, TextPos from, TextPos to, const char* pszText, int nAction);
    // Drops the oldest groups while the history is at its limit, never the group
    // the next record joins.
    void DropOldestGroups();

    bool m_bHasText = false;
    bool m_bWriteLocked = false;
    bool m_bChanged = false;
    int m_nLineEndStyle = LINE_END_DOS;
    int m_nUndoLimit = kDefaultUndoLimit;
    // Chunked, so lines come and go in a long script as cheaply as in a short one;
    // a deque, so the oldest records leave the history without moving the rest.
    ChunkedArray<TextLineRec> m_Lines;
    std::deque<EditUndoRecord> m_UndoRecords;
    int m_nUndoCursor = 0;
    // The undo cursor of the saved text; -1 when no state of the history is it.
    int m_nSavedUndoCursor = 0;
    bool m_bGroupOpen = false;
    bool m_bNextStartsGroup = false;
    bool m_bGroupGotRecord = false;  // a record was made since the group opened
    long long m_nRecordsMade = 0;
    std::vector<CCrystalTextView*> m_Views;
    std::string m_strKeptTempFile;
    platform::WriteStepProbe* m_pWriteProbe = nullptr;
};

}  // namespace glim::editor
