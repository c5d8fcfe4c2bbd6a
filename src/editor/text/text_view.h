#pragma once
// The script editor's text view without a window: the buffer it shows, the first
// visible line and column, the caret, its commands and following the buffer's
// changes. Its caret moves, scrolling, mouse, bookmarks, search, painting, layout,
// selection, clipboard, colouring cookies, keys and window events are parts it holds (Moves(),
// Scroll(), ...), each with its own state. The window it lives in (the
// Qt widget of ui/script) is reached through TextViewHost; drawing goes to a
// TextPainter. Text is UTF-8: positions are byte indices, and moves and screen
// columns step over whole sequences (one column each, a tab to the next stop).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/table/command_ids.h"
#include "editor/text/chunked_array.h"
#include "editor/text/text_bookmarks.h"
#include "editor/text/text_caret_moves.h"
#include "editor/text/text_find.h"
#include "editor/text/text_layout.h"
#include "editor/text/text_line_cookies.h"
#include "editor/text/text_pos.h"
#include "editor/text/text_scroller.h"
#include "editor/text/text_selection.h"
#include "editor/text/text_view_clipboard.h"
#include "editor/text/text_view_events.h"
#include "editor/text/text_view_find.h"
#include "editor/text/text_view_keys.h"
#include "editor/text/text_view_mouse.h"
#include "editor/text/text_view_paint.h"
#include "editor/text/text_view_types.h"

namespace glim::editor {

class CCrystalTextBuffer;
class CTextChangeHint;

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
// The status indicators: the caret's "Ln %d, Col %d" (line and byte index one-based, a tab
// counts one), and the name of the buffer's line-end style ("DOS", "UNIX", "MAC"; empty without a
// buffer or for another style).
std::string TextPositionStatus(TextPos caret);
std::string_view TextLineEndStatus(const CCrystalTextBuffer* buffer);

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

    int GetFirstVisibleLine() const { return m_nFirstVisibleLine; }
    int GetFirstVisibleColumn() const { return m_nFirstVisibleColumn; }

    // Caret and selection.
    TextPos GetCaretTextPos() const { return m_ptCaretPos; }
    void SetCaretTextPos(TextPos pos);
    void PlaceCaret();
    void RevealCaret();
    void ConcealCaret();
    void RepaintLineRange(int nFirst, int nLast);
    void MakeVisible(TextPos pos);

    // The parts of the view, each with its own state: the caret moves, the
    // scrolling, the mouse, the bookmarks, the search, the painting, the layout
    // (fonts, measures and pixel conversions), the selection and the
    // clipboard with the drag source, the colouring cookies, the keys and the
    // window's events (size, colours, focus).
    TextCaretMoves& Moves() { return m_moves; }
    TextScroller& Scroll() { return m_scroll; }
    TextViewMouse& Mouse() { return m_mouse; }
    TextBookmarks& Marks() { return m_marks; }
    TextViewSearch& Search() { return m_search; }
    TextLinePainter& Paint() { return m_paint; }
    TextLayout& Layout() { return m_layout; }
    TextSelection& Selection() { return m_sel; }
    const TextSelection& Selection() const { return m_sel; }
    TextViewClipboard& Clipboard() { return m_clip; }
    TextLineCookies& Cookies() { return m_cookies; }
    TextViewKeys& Keys() { return m_keys; }
    TextViewEvents& Events() { return m_events; }

    // Commands (the keys run them through Keys()): OnCommand is true when the command
    // was handled; IsCommandEnabled tells whether it is enabled (nothing when the view
    // does not know the command).
    virtual bool OnCommand(int nId);
    virtual bool IsCommandEnabled(int nId, bool& bEnabled);

    bool IsTextDragActive() const { return m_bTextDragActive; }

    // Overridable behaviour.
    virtual void ResetViewState();
    virtual int GetLineTotal();
    virtual int GetLineLen(int nLine);
    virtual const char* GetLineData(int nLine);
    virtual std::uint32_t GetLineFlagWord(int nLine);
    virtual void GetRangeText(TextPos from, TextPos to, std::string& text);
    virtual int GetDragEffects();
    virtual void OnDragFinished(int nEffect);
    // The colouring hook: the cookie of the line above in, the cookie at the end of
    // nLine out; pBlocks (room for 3 blocks per byte of the line, or null when only the
    // cookie is wanted) gets the line's blocks, nBlocks counting them.
    virtual std::uint32_t ParseLineColors(std::uint32_t dwCookie, int nLine, ColorSpan* pBlocks, int& nBlocks);
    // The module the view's keyboard map comes from, read at the first key.
    virtual const TextResourceModule& GetResourceModule();
    virtual void OnBufferChanged(CCrystalTextView* pSource, CTextChangeHint* pHint, std::uint32_t dwFlags, int nLine);
    virtual void OnUndoableEdit(int nAction, const char* pszText);
    // A typed character (a Unicode code point; 13 for Enter) that no key of the table
    // took; the editing view types it, this view ignores it.
    virtual void OnChar(std::uint32_t nChar);
    // Text dragged over the view from this or another window: the effect a drop at the
    // point would have (keyState: kTextMouseShift / kTextMouseCtrl held); this view takes
    // no drops. OnDragLeaveText when it leaves; OnDropText drops it and returns the
    // effect done.
    virtual int OnDragOverText(PointI point, unsigned keyState, bool bEnter);
    virtual void OnDragLeaveText();
    virtual int OnDropText(const std::string& text, PointI point, unsigned keyState);

protected:
    void InvalidateLines(int nFirst, int nLast);
    // Moves the kept line lengths with lines added or removed at nLine; false when they must be
    // measured again.
    bool ShiftExpandedLengths(const CTextChangeHint* pHint, int nLine, int total);

    TextViewHost* m_pHost = nullptr;

    bool m_bCaretConcealed = false;
    int m_nPreferredColumn = -1;
    bool m_bTextDragActive = false;
    TextPos m_ptCaretPos;
    CCrystalTextBuffer* m_pBuffer = nullptr;
    bool m_bHoldHorzBar = false;
    TextPos m_ptDragFrom, m_ptDragTo;
    int m_nFirstVisibleLine = 0;
    int m_nFirstVisibleColumn = 0;

private:
    friend class TextCaretMoves;
    friend class TextScroller;
    friend class TextViewMouse;
    friend class TextBookmarks;
    friend class TextViewSearch;
    friend class TextLinePainter;
    friend class TextLayout;
    friend class TextSelection;
    friend class TextViewClipboard;
    friend class TextLineCookies;
    friend class TextViewKeys;
    friend class TextViewEvents;
    TextCaretMoves m_moves{*this};
    TextScroller m_scroll{*this};
    TextViewMouse m_mouse{*this};
    TextBookmarks m_marks{*this};
    TextViewSearch m_search{*this};
    TextLinePainter m_paint{*this};
    TextLayout m_layout{*this};
    TextSelection m_sel{*this};
    TextViewClipboard m_clip{*this};
    TextLineCookies m_cookies{*this};
    TextViewKeys m_keys{*this};
    TextViewEvents m_events{*this};
};

}  // namespace glim::editor
