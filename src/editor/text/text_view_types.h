#pragma once
// The plain types the text view and its parts share: colours, the font, the
// window the view lives in (TextViewHost) and the painter one paint draws to.
// Client rectangles and points are geom's RectI and PointI.

#include <cstdint>
#include <string>
#include <string_view>

#include "editor/text/text_pos.h"
#include "geom/point.h"
#include "geom/rect.h"

namespace glim::editor {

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

// The base font as the owner describes it; "FixedSys" until SetBaseFont.
struct TextViewFont {
    std::string face = "FixedSys";
    int height = 0;  // 0: the face's default size
    int weight = 400;
    bool italic = false;
    int charSet = 1;
    friend bool operator==(const TextViewFont&, const TextViewFont&) = default;
};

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
    virtual void InvalidateRect(const RectI& rect) = 0;
    // Moves the pixels of `area` by (dx, dy) and marks what is uncovered for repainting.
    virtual void ScrollArea(int dx, int dy, const RectI& area) = 0;
    // Paints what is marked now.
    virtual void UpdateNow() {}
    // A scroll bar's range, page and position; an unneeded bar is disabled, not hidden.
    virtual void SetScrollBar(bool vertical, int min, int max, int page, int pos) = 0;
    virtual void SetScrollPos(bool vertical, int pos) = 0;
    // The solid caret, 2 pixels wide.
    virtual void ShowCaret(const RectI& rect) = 0;
    virtual void HideCaret() = 0;
    virtual bool PutClipboardText(const std::string& text) = 0;
    virtual bool GetClipboardText(std::string& text) = 0;
    virtual bool ClipboardHasText() = 0;
    virtual void SetCapture(bool capture) = 0;
    virtual void StartTimer(int id, int milliseconds) = 0;
    virtual void StopTimer(int id) = 0;
    // The pointer in client coordinates.
    virtual PointI CursorPos() const = 0;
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
    virtual void FillRect(const RectI& rect, TextColorRef colour) = 0;
    // One run of characters (already tab-expanded, one column each) with its top-left
    // corner at (x, y), each cell filled with `back`; nothing outside `clip`.
    virtual void DrawText(int x, int y, const RectI& clip, std::string_view utf8, TextColorRef text, TextColorRef back,
                          bool bold, bool italic) = 0;
};

}  // namespace glim::editor
