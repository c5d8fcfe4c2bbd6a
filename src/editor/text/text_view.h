#pragma once
// The script editor's text view without a window: which part of the buffer shows,
// the caret, the anchor and the selection, the per-line caches (expanded lengths
// and colouring cookies), every caret move, mouse rule, scroll and clipboard
// step, and the painting of a line as colour runs. The window it lives in (the
// Qt widget of ui/script) is reached through TextViewHost; drawing goes to a
// TextPainter. Text is UTF-8: positions are byte indices, and moves and screen
// columns step over whole sequences (one column each, a tab to the next stop).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/commands/command_ids.h"
#include "editor/text/chunked_array.h"
#include "editor/text/text_find.h"
#include "editor/text/text_pos.h"

namespace glim::editor {

class CCrystalTextBuffer;
class CTextChangeHint;

// A colour: red in the lowest byte, then green, then blue.
using TextColorRef = std::uint32_t;
constexpr TextColorRef TextRgb(int r, int g, int b) {
    return static_cast<TextColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr TextColorRef kNoTextColor = 0xFFFFFFFFu;

// The colour indices the view and the colourers share.
enum : int {
    TEXTCOLOR_EMPTY = 0,
    TEXTCOLOR_BACKGROUND = 1,
    TEXTCOLOR_NORMAL = 2,
    TEXTCOLOR_MARGIN = 3,
    TEXTCOLOR_SEL_BACK = 4,
    TEXTCOLOR_SEL_TEXT = 5,
    TEXTCOLOR_KEYWORD = 6,
    TEXTCOLOR_COMMENT = 7,
    TEXTCOLOR_NUMBER = 8,
    TEXTCOLOR_SPARE = 9,
    TEXTCOLOR_STRING = 10,
    TEXTCOLOR_DIRECTIVE = 11,
};

// One colour block of a line: from byte nCharPos up to the next block's start
// (or the line's end) in colour nColorIndex.
struct ColorSpan {
    int nCharPos = 0;
    int nColorIndex = 0;
};

// A rectangle in client pixels, right and bottom exclusive.
struct TextRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const TextRect&, const TextRect&) = default;
};

struct TextPoint {
    int x = 0, y = 0;
};

// The base font as the owner describes it; "FixedSys" until SetBaseFont.
struct TextViewFont {
    std::string face = "FixedSys";
    int height = 0;  // 0: the face's default size
    int weight = 400;
    bool italic = false;
    int charSet = 1;
    friend bool operator==(const TextViewFont&, const TextViewFont&) = default;
};

// The command ids of the view (the editing view and the dialogs add theirs).
namespace text_cmd {
inline constexpr int kCharLeft = 27100;  // +1: the same with the selection extended
inline constexpr int kCharRight = 27102;
inline constexpr int kWordLeft = 27104;
inline constexpr int kWordRight = 27106;
inline constexpr int kLineUp = 27108;
inline constexpr int kLineDown = 27110;
inline constexpr int kScrollUp = 27112;
inline constexpr int kScrollDown = 27113;
inline constexpr int kPageUp = 27114;
inline constexpr int kPageDown = 27116;
inline constexpr int kLineEnd = 27118;
inline constexpr int kHome = 27120;
inline constexpr int kTextBegin = 27122;
inline constexpr int kTextEnd = 27124;
inline constexpr int kFindPrevious = 27126;
inline constexpr int kToggleBookmark0 = 27200;  // + n
inline constexpr int kGoBookmark0 = 27210;      // + n
inline constexpr int kClearBookmarks = 27220;
inline constexpr int kToggleMark = 27223;
inline constexpr int kNextMark = 27224;
inline constexpr int kPrevMark = 27225;
inline constexpr int kClearAllMarks = 27226;
inline constexpr int kDelete = 27000;
inline constexpr int kBackspace = 27001;
inline constexpr int kDeleteWordBack = 27002;
inline constexpr int kTab = 27003;
inline constexpr int kUntab = 27004;
inline constexpr int kSwitchOvrMode = 27005;
inline constexpr int kEditRepeat = 57640;
inline constexpr int kEditReplace = 57641;
inline constexpr int kEditSelectAll = 57642;
inline constexpr int kPageSetup = 57605;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintDirect = 57608;
inline constexpr int kFilePrintPreview = 57609;
inline constexpr int kIndicatorCrlf = 27902;
inline constexpr int kIndicatorPosition = 27903;
}  // namespace text_cmd

// The editor's keyboard map (accelerator table 22901) as data: a virtual-key code
// (the platform's numbering: 0x25 Left, 0x70 F1, '0'..'9', 'A'..'Z'), the
// modifiers that must be held (exactly), and the command.
inline constexpr unsigned kTextKeyShift = 1;
inline constexpr unsigned kTextKeyCtrl = 2;
inline constexpr unsigned kTextKeyAlt = 4;
struct TextKeyBinding {
    int virtualKey;
    unsigned modifiers;
    int command;
};
inline constexpr int kTextKeyTableId = 22901;
const std::vector<TextKeyBinding>& TextViewKeyTable();
// The command a key with these modifiers runs, 0 when the table has none.
int TranslateTextKey(int virtualKey, unsigned modifiers);
int TranslateTextKey(const std::vector<TextKeyBinding>& table, int virtualKey, unsigned modifiers);

// Where a view loads its resources: its keyboard map by table id.
class TextResourceModule {
public:
    virtual ~TextResourceModule() = default;
    // The key table `id`, or null when the module has none.
    virtual const std::vector<TextKeyBinding>* FindKeyTable(int id) const;
};
// The application's module, whose table 22901 is the editor's keyboard map.
const TextResourceModule& ApplicationTextResources();

// The mouse's modifier flags passed with button messages.
inline constexpr unsigned kTextMouseShift = 1;
inline constexpr unsigned kTextMouseCtrl = 2;

// Drag effects.
inline constexpr int kDropEffectNone = 0;
inline constexpr int kDropEffectCopy = 1;
inline constexpr int kDropEffectMove = 2;

// The selection auto-scroll timer.
inline constexpr int kTextScrollTimerId = 1001;
inline constexpr int kTextScrollTimerMs = 100;

// Which cursor the pointer shows over the view.
enum class TextCursor { Unchanged, Margin, IBeam, Arrow };

// Scroll-bar request codes (the platform's numbering).
enum TextScrollCode : int {
    SB_LINEUP = 0,
    SB_LINEDOWN = 1,
    SB_PAGEUP = 2,
    SB_PAGEDOWN = 3,
    SB_THUMBPOSITION = 4,
    SB_THUMBTRACK = 5,
    SB_TOP = 6,
    SB_BOTTOM = 7,
    SB_ENDSCROLL = 8,
};

// What the view needs of its window.
class TextViewHost {
public:
    virtual ~TextViewHost() = default;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Measures the text "X" in the font: its width and its height.
    virtual void MeasureFont(const TextViewFont& font, int& width, int& height) = 0;
    // Marks the rectangle for repainting (no erase).
    virtual void InvalidateRect(const TextRect& rect) = 0;
    // Moves the pixels of `area` by (dx, dy) and marks what is uncovered for repainting.
    virtual void ScrollArea(int dx, int dy, const TextRect& area) = 0;
    // Paints what is marked now.
    virtual void UpdateNow() {}
    // A scroll bar's range, page and position; an unneeded bar is disabled, not hidden.
    virtual void SetScrollBar(bool vertical, int min, int max, int page, int pos) = 0;
    virtual void SetScrollPos(bool vertical, int pos) = 0;
    // The solid caret, 2 pixels wide.
    virtual void ShowCaret(const TextRect& rect) = 0;
    virtual void HideCaret() = 0;
    virtual bool PutClipboardText(const std::string& text) = 0;
    virtual bool GetClipboardText(std::string& text) = 0;
    virtual bool ClipboardHasText() = 0;
    virtual void SetCapture(bool capture) = 0;
    virtual void StartTimer(int id, int milliseconds) = 0;
    virtual void StopTimer(int id) = 0;
    // The pointer in client coordinates.
    virtual TextPoint CursorPos() const = 0;
    // Offers the text to other windows (and this one) and returns the effect done
    // (kDropEffectNone when cancelled); runs until the drag ends.
    virtual int DoDragDrop(const std::string& text, int allowedEffects) = 0;
    virtual void SetWaitCursor(bool /*on*/) {}
    // The system's window, window-text and scroll-bar colours; false leaves white,
    // black and light grey.
    virtual bool SystemColors(TextColorRef& /*window*/, TextColorRef& /*windowText*/,
                              TextColorRef& /*scrollBar*/) const {
        return false;
    }
};

// Where one paint draws.
class TextPainter {
public:
    virtual ~TextPainter() = default;
    virtual void FillRect(const TextRect& rect, TextColorRef colour) = 0;
    // One run of characters (already tab-expanded, one column each) with its top-left
    // corner at (x, y), each cell filled with `back`; nothing outside `clip`.
    virtual void DrawText(int x, int y, const TextRect& clip, std::string_view utf8, TextColorRef text,
                          TextColorRef back, bool bold, bool italic) = 0;
};

// The length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
int TextSequenceLength(unsigned char lead);
// The index of the sequence after the one at `x` in `line` (at most line.size()).
int TextNextCharIndex(std::string_view line, int x);
// The index of the sequence before `x` (0 at the start).
int TextPrevCharIndex(std::string_view line, int x);
// A letter, a digit, an underscore or any non-ASCII sequence.
bool IsTextWordChar(unsigned char c);
// Space, tab and the other ASCII white space.
bool IsTextBlank(unsigned char c);
// The status text "Ln %d, Col %d": line and byte index one-based (a tab counts one).
std::string TextPositionStatus(TextPos caret);

// The cookie of a line whose colouring state is not computed yet.
inline constexpr std::uint32_t kUnknownCookie = 0xFFFFFFFFu;

class CCrystalTextView {
public:
    CCrystalTextView();
    virtual ~CCrystalTextView();
    CCrystalTextView(const CCrystalTextView&) = delete;
    CCrystalTextView& operator=(const CCrystalTextView&) = delete;

    // The window; null until the widget connects (then every window service is skipped).
    void SetHost(TextViewHost* host);
    TextViewHost* GetHost() const { return m_pHost; }

    // Buffer connection.
    void AttachBuffer(CCrystalTextBuffer* pBuffer = nullptr);
    void DetachBuffer();
    CCrystalTextBuffer* GetBuffer() const { return m_pBuffer; }
    // The window went away: detach and forget the window.
    void OnDestroy();

    // Fonts and metrics.
    void GetBaseFont(TextViewFont& font) const { font = m_BaseFont; }
    void SetBaseFont(const TextViewFont& font);
    TextViewFont GetFontFor(bool bItalic, bool bBold) const;
    int GetLineHeightPx();
    int GetCharWidthPx();
    int GetTabWidth() const { return m_nTabWidth; }
    void SetTabWidth(int nTabWidth);

    // Measures.
    int GetLongestLine();
    int GetVisibleLines();
    int GetVisibleColumns();
    int GetMarginWidthPx() const { return 1; }
    int GetFirstVisibleLine() const { return m_nFirstVisibleLine; }
    int GetFirstVisibleColumn() const { return m_nFirstVisibleColumn; }

    // Conversions (client pixels).
    TextPos PointToTextPos(TextPoint point);
    TextPoint TextPosToPoint(TextPos pos);
    int ColumnOfPos(int nLine, int nCharIndex);
    int PosOfColumn(int nLine, int nColumn);

    // Colouring.
    std::uint32_t GetLineCookie(int nLine);

    // Painting: every line band that meets `clip`, and what lies below the text.
    void OnDraw(TextPainter& painter, const TextRect& clip);

    // Caret and selection.
    TextPos GetCaretTextPos() const { return m_ptCaretPos; }
    void SetCaretTextPos(TextPos pos);
    TextPos GetAnchorPos() const { return m_ptAnchorPos; }
    void SetAnchorPos(TextPos pos) { m_ptAnchorPos = pos; }
    void PlaceCaret();
    void RevealCaret();
    void ConcealCaret();
    void SetSelectionRange(TextPos from, TextPos to);
    void GetSelectionRange(TextPos& from, TextPos& to);
    bool HasSelection() const { return m_ptSelFrom != m_ptSelTo; }
    bool IsPosInSelection(int x, int y) const;
    bool IsPointSelected(TextPos pos);
    void RepaintLineRange(int nFirst, int nLast);
    void SelectWholeText();
    void MakeVisible(TextPos pos);
    bool HasFocus() const { return m_bHasFocus; }

    // Scrolling.
    void SetTopLine(int nLine, bool bTrackScrollBar);
    void SetFirstColumn(int nColumn, bool bTrackScrollBar);
    void UpdateVertScrollBar(bool bPositionOnly);
    void UpdateHorzScrollBar(bool bPositionOnly);
    void NudgeUp();
    void NudgeDown();
    void NudgeLeft();
    void NudgeRight();

    // Caret moves; bExtend keeps the anchor and extends the selection.
    void StepCharLeft(bool bExtend);
    void StepCharRight(bool bExtend);
    void StepWordLeft(bool bExtend);
    void StepWordRight(bool bExtend);
    void StepLineUp(bool bExtend);
    void StepLineDown(bool bExtend);
    void StepPageUp(bool bExtend);
    void StepPageDown(bool bExtend);
    void JumpLineStart(bool bExtend);
    void JumpLineEnd(bool bExtend);
    void JumpTextStart(bool bExtend);
    void JumpTextEnd(bool bExtend);
    TextPos WordEndFrom(TextPos pos);
    TextPos WordStartFrom(TextPos pos);

    // Window messages.
    void OnSize();
    void OnSysColorChange();
    void OnSetFocus();
    void OnKillFocus();
    void OnVScroll(int nCode, int nTrackPos);
    void OnHScroll(int nCode, int nTrackPos);
    TextCursor CursorAt(TextPoint point);
    void OnLButtonDown(TextPoint point, unsigned modifiers);
    void OnMouseMove(TextPoint point);
    void OnLButtonUp(TextPoint point);
    void OnLButtonDblClk(TextPoint point);
    void OnRButtonDown(TextPoint point);
    void OnTimer(int nId);
    bool IsMouseSelecting() const { return m_bMouseSelecting; }
    bool IsPreparingDrag() const { return m_bPreparingDrag; }

    // Commands: a key of the table, then the command it names. OnCommand is true
    // when the command was handled; IsCommandEnabled tells whether it is enabled
    // (nothing when the view does not know the command).
    bool OnKey(int virtualKey, unsigned modifiers);
    // The command a key runs by the view's keyboard map, 0 for none.
    int TranslateKey(int virtualKey, unsigned modifiers);
    virtual bool OnCommand(int nId);
    virtual bool IsCommandEnabled(int nId, bool& bEnabled);
    void CopySelection();
    bool CanCopyNow() const { return HasSelection(); }

    // Bookmarks.
    void ToggleBookmark(int n);
    void GoBookmark(int n);
    void ClearBookmarks();
    void ToggleMark();
    void GoNextMark();
    void GoPrevMark();
    void ClearAllMarks();
    bool HaveMarks() const { return m_bHaveMarks; }

    // Status indicators: "Ln %d, Col %d"; the line-end style's name ("DOS", "UNIX",
    // "MAC"), false (and empty) without a buffer or for another style.
    std::string GetPositionStatusText() const;
    bool GetLineEndStatusText(std::string& text) const;

    // Drag and drop switches.
    bool IsDragDropDisabled() const { return m_bNoDragDrop; }
    void DisableDragDrop(bool bDisable) { m_bNoDragDrop = bDisable; }
    bool IsTextDragActive() const { return m_bTextDragActive; }
    void SetShowSelUnfocused(bool bShow) { m_bShowSelUnfocused = bShow; }

    // Search (the find commands and dialogs use these).
    bool FindTextInRange(const char* pszWhat, TextPos start, TextPos blockBegin, TextPos blockEnd,
                         std::uint32_t dwFlags, bool bWrap, TextPos& found);
    bool FindTextFrom(const char* pszWhat, TextPos start, std::uint32_t dwFlags, bool bWrap, TextPos& found);
    bool SelectFoundText(TextPos pos, int nLength);
    // F3: the last search again from the caret (up: from the selection's start), wrapping
    // once; a miss tells "Cannot find string" with the text. Shift+F3: the same the other way.
    bool HaveLastFind() const { return m_bHaveLastFind; }
    void OnEditRepeat();
    void OnEditFindPrevious();
    // The Find command's dialog (the window runs it): what it starts with (the last search,
    // else the profile; a selection within one line is the text), and its end, whatever the
    // result: the last search and the profile take its values.
    FindDialogValues BeginFindDialog(const platform::AppProfile* profile);
    void EndFindDialog(const FindDialogValues& values, platform::AppProfile* profile);

    // Overridable behaviour.
    virtual void ResetViewState();
    virtual void SyncSplitterSiblings(bool bVertical);
    virtual void FollowSiblingScroll(CCrystalTextView* pSource, bool bVertical);
    virtual int GetLineTotal();
    // The sum of the widths of the string's characters (a UTF-8 sequence is one).
    virtual int MeasureStringWidth(const std::string& text);
    virtual int GetLineLen(int nLine);
    virtual int GetExpandedLength(int nLine);
    virtual const char* GetLineData(int nLine);
    virtual std::uint32_t GetLineFlagWord(int nLine);
    virtual void GetRangeText(TextPos from, TextPos to, std::string& text);
    virtual bool ClipboardHasText();
    virtual bool PutTextOnClipboard(const char* pszText);
    virtual bool GetTextFromClipboard(std::string& text);
    // The selected text to drag (and the range in m_ptDragFrom / m_ptDragTo); false for none.
    virtual bool MakeDragData(std::string& text);
    virtual int GetDragEffects();
    virtual void OnDragFinished(int nEffect);
    virtual TextColorRef GetColorOf(int nColorIndex);
    virtual void GetLineHighlight(int nLine, TextColorRef& back, TextColorRef& text, bool& bDrawFill);
    virtual bool IsItalicColor(int nColorIndex);
    virtual bool IsBoldColor(int nColorIndex);
    virtual void DrawTextLine(TextPainter& painter, const TextRect& rc, int nLine);
    virtual void DrawLineMargin(TextPainter& painter, const TextRect& rc, int nLine);
    // The colouring hook: the cookie of the line above in, the cookie at the end of
    // nLine out; pBlocks (room for 3 blocks per byte of the line, or null when only the
    // cookie is wanted) gets the line's blocks, nBlocks counting them.
    virtual std::uint32_t ParseLineColors(std::uint32_t dwCookie, int nLine, ColorSpan* pBlocks, int& nBlocks);
    // The module the view's keyboard map comes from, read at the first key.
    virtual const TextResourceModule& GetResourceModule();
    virtual CCrystalTextBuffer* FindDefaultBuffer();
    virtual void OnBufferChanged(CCrystalTextView* pSource, CTextChangeHint* pHint, std::uint32_t dwFlags, int nLine);
    virtual void OnUndoableEdit(int nAction, const char* pszText);
    // A typed character (a Unicode code point; 13 for Enter) that no key of the table
    // took; the editing view types it, this view ignores it.
    virtual void OnChar(std::uint32_t nChar);
    // Text dragged over the view from this or another window: the effect a drop at the
    // point would have (keyState: kTextMouseShift / kTextMouseCtrl held); this view takes
    // no drops. OnDragLeaveText when it leaves; OnDropText drops it and returns the
    // effect done.
    virtual int OnDragOverText(TextPoint point, unsigned keyState, bool bEnter);
    virtual void OnDragLeaveText();
    virtual int OnDropText(const std::string& text, TextPoint point, unsigned keyState);

protected:
    struct DrawPen {
        TextColorRef text = 0;
        TextColorRef back = 0;
        bool bold = false;
        bool italic = false;
    };
    void OrderSelection();
    void MeasureFont();
    // The end of a line as a selection bound: the start of the next line, or the end
    // of the last.
    TextPos LineEndBound(int nLine);
    TextPos RoundToCharCenter(TextPoint point);
    void FinishCaretMove(bool bExtend, bool bSetPreferred);
    void DrawRun(TextPainter& painter, TextPoint& origin, const TextRect& clip, const DrawPen& pen, const char* pszLine,
                 int nOffset, int nCount);
    void DrawRunSelected(TextPainter& painter, TextPoint& origin, const TextRect& clip, DrawPen pen,
                         const char* pszLine, int nOffset, int nCount, TextPos runPos);
    bool ShowsSelection() const { return m_bHasFocus || m_bShowSelUnfocused; }
    void EndMouseSelection();
    void MouseSelectRange(TextPos p, TextPos& from, TextPos& to);
    void SetCaretToLine(int nLine);
    void InvalidateLines(int nFirst, int nLast);
    void RecomputeHaveMarks();
    // Moves the kept line lengths with lines added or removed at nLine; false when they must be
    // measured again.
    bool ShiftExpandedLengths(const CTextChangeHint* pHint, int nLine, int total);

    TextViewHost* m_pHost = nullptr;

    // Search state.
    bool m_bHaveLastFind = false;
    std::uint32_t m_dwLastFindFlags = 0;
    std::string m_strLastFindText;

    bool m_bCaretConcealed = false;
    int m_nLineHeightPx = -1;
    int m_nCharWidthPx = -1;
    // The keyboard map from the resource module; loaded once.
    const std::vector<TextKeyBinding>* m_pKeyTable = nullptr;
    bool m_bKeyTableLoaded = false;
    int m_nTabWidth = 4;
    int m_nVisibleLinesCache = -1;
    int m_nVisibleColsCache = -1;
    int m_nLongestLineCache = -1;
    int m_nPreferredColumn = -1;
    bool m_bHasFocus = false;
    TextPos m_ptAnchorPos;
    TextViewFont m_BaseFont;
    // Cookie at the end of each line (kUnknownCookie: not computed). Entries from
    // m_nCookiesSure on are left from before a change and hold again once the
    // recomputed chain meets them below m_nCookiesDirtyEnd. Entries from
    // m_nCookiesKnownEnd on are unknown whatever they hold, so a change that
    // makes the rest of the text unknown costs nothing per line (CookieAt, SetCookie).
    std::vector<std::uint32_t> m_pLineCookies;
    int m_nCookiesSure = 0;
    int m_nCookiesDirtyEnd = -1;
    int m_nCookiesKnownEnd = 0;
    std::uint32_t CookieAt(int nLine) const {
        return nLine < m_nCookiesKnownEnd ? m_pLineCookies[static_cast<std::size_t>(nLine)] : kUnknownCookie;
    }
    void SetCookie(int nLine, std::uint32_t cookie) {
        m_pLineCookies[static_cast<std::size_t>(nLine)] = cookie;
        if (nLine == m_nCookiesKnownEnd) ++m_nCookiesKnownEnd;
    }
    // Expanded length of each line (-1: not measured); chunked, so lines added or
    // taken away move their neighbours' lengths cheaply.
    ChunkedArray<int> m_pExpandedLengths;
    // The colour blocks of the line being painted (on the heap: a line may be long).
    std::vector<ColorSpan> m_ParseBlocks;
    bool m_bPreparingDrag = false;
    bool m_bTextDragActive = false;
    bool m_bMouseSelecting = false;
    bool m_bWordSelecting = false;
    bool m_bLineSelecting = false;
    int m_nScrollTimer = 0;
    TextPos m_ptOrderedFrom, m_ptOrderedTo;
    TextPos m_ptCaretPos;
    TextPos m_ptSelFrom, m_ptSelTo;
    bool m_bHaveMarks = false;
    CCrystalTextBuffer* m_pBuffer = nullptr;
    bool m_bHoldHorzBar = false;
    TextPos m_ptDragFrom, m_ptDragTo;
    bool m_bShowSelUnfocused = false;
    bool m_bNoDragDrop = false;
    bool m_bFooterOn = true;
    int m_nFirstVisibleLine = 0;
    int m_nFirstVisibleColumn = 0;
    TextPoint m_ptMouseDown;
};

}  // namespace glim::editor
