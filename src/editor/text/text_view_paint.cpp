/*
 * Turns the lines that meet a clip rectangle into fills and text runs on a TextPainter. OnDraw
 * orders the selection, walks the line bands from the first visible line and hands them to
 * DrawTextLine, which has the line parsed into colour blocks. DrawRunSelected splits a block at
 * the selection's ends, and DrawRun expands tabs and draws the columns in sight. The origin is
 * passed by reference and DrawRun moves it right past what it handled, so a line's runs must be
 * drawn from left to right without gaps.
 */
#include "editor/text/text_view_paint.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "editor/text/text_view.h"

namespace glim::editor {

namespace {

// Tab-expands [offset, offset + count) of `line`, the first byte standing at `column`;
// returns the column after it.
int TextViewExpandFrom(std::string_view line, int offset, int count, int column, int tabWidth, std::string& out) {
    out.clear();
    const int end = std::min(static_cast<int>(line.size()), offset + count);
    for (int i = offset; i < end; ++i) {
        const char c = line[i];
        if (c == '\t') {
            // A tab fills up to the next multiple of tabWidth and is at least one column wide:
            // with width 4, column 5 goes to 8 (three spaces) and column 8 to 12.
            const int next = (column / tabWidth) * tabWidth + tabWidth;
            out.append(next - column, ' ');
            column = next;
        } else {
            out.push_back(c);
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
        }
    }
    return column;
}

// The byte offset in `utf8` where column `col` starts (one column per sequence).
std::size_t TextViewColumnOffset(std::string_view utf8, int col) {
    int i = 0;
    const int size = static_cast<int>(utf8.size());
    while (col > 0 && i < size) {
        i = TextNextCharIndex(utf8, i);
        --col;
    }
    return static_cast<std::size_t>(i);
}

}  // namespace

TextColorRef TextLinePainter::GetColorOf(int nColorIndex) {
    TextColorRef window = TextRgb(255, 255, 255), windowText = TextRgb(0, 0, 0), scrollBar = TextRgb(212, 208, 200);
    // The host is asked just for the indices that use its colours; when it declines, the defaults
    // above stay in force, so its result is not checked.
    if (m_view.m_pHost && nColorIndex >= TEXTCOLOR_EMPTY && nColorIndex <= TEXTCOLOR_MARGIN)
        m_view.m_pHost->SystemColors(window, windowText, scrollBar);
    switch (nColorIndex) {
        case TEXTCOLOR_EMPTY:
        case TEXTCOLOR_BACKGROUND:
            return window;
        case TEXTCOLOR_NORMAL:
            return windowText;
        case TEXTCOLOR_MARGIN:
            return scrollBar;
        case TEXTCOLOR_SEL_BACK:
            return TextRgb(0, 0, 0);
        case TEXTCOLOR_SEL_TEXT:
            return TextRgb(255, 255, 255);
        case TEXTCOLOR_KEYWORD:
            return TextRgb(0, 0, 255);
        case TEXTCOLOR_COMMENT:
            return TextRgb(128, 128, 128);
        case TEXTCOLOR_NUMBER:
            return TextRgb(128, 0, 0);
        case TEXTCOLOR_SPARE:
            return TextRgb(0, 0, 0);
        case TEXTCOLOR_STRING:
            return TextRgb(255, 0, 0);
        case TEXTCOLOR_DIRECTIVE:
            return TextRgb(0, 128, 192);
        default:
            return TextRgb(255, 0, 0);
    }
}

// No line is highlighted: kNoTextColor makes DrawTextLine use the background colour and each
// block's own colour, and without bDrawFill the rest of the line gets the empty colour.
void TextLinePainter::GetLineHighlight(int, TextColorRef& back, TextColorRef& text, bool& bDrawFill) {
    back = kNoTextColor;
    text = kNoTextColor;
    bDrawFill = false;
}

bool TextLinePainter::IsItalicColor(int) { return false; }

bool TextLinePainter::IsBoldColor(int) { return false; }

void TextLinePainter::OnDraw(TextPainter& painter, const RectI& clip) {
    if (!m_view.m_pHost) return;
    const int width = m_view.m_pHost->ClientWidth();
    const int height = m_view.m_pHost->ClientHeight();
    const int total = m_view.GetLineTotal();
    const int lh = m_view.m_layout.GetLineHeightPx();
    const int margin = m_view.m_layout.GetMarginWidthPx();
    m_view.m_sel.OrderSelection();
    int top = 0;
    for (int line = m_view.m_nFirstVisibleLine; top < height; ++line, top += lh) {
        // With 16-pixel lines and a clip from 40 to 70, the bands at 0 and 16 are skipped, those
        // at 32, 48 and 64 are drawn, and 80 ends the loop.
        if (top + lh <= clip.top) continue;
        if (top >= clip.bottom) break;
        const int index = line < total ? line : -1;
        DrawLineMargin(painter, {0, top, margin, top + lh}, index);
        DrawTextLine(painter, {margin, top, width, top + lh}, index);
    }
}

void TextLinePainter::DrawLineMargin(TextPainter& painter, const RectI& rc, int) {
    painter.FillRect(rc, GetColorOf(TEXTCOLOR_BACKGROUND));
}

void TextLinePainter::DrawTextLine(TextPainter& painter, const RectI& rc, int nLine) {
    if (nLine < 0) {
        painter.FillRect(rc, GetColorOf(TEXTCOLOR_EMPTY));
        return;
    }
    TextColorRef back = kNoTextColor, textColour = kNoTextColor;
    bool drawFill = false;
    GetLineHighlight(nLine, back, textColour, drawFill);
    if (back == kNoTextColor) back = GetColorOf(TEXTCOLOR_BACKGROUND);
    const TextColorRef restColour = drawFill ? back : GetColorOf(TEXTCOLOR_EMPTY);
    const int cw = m_view.m_layout.GetCharWidthPx();
    const int len = m_view.GetLineLen(nLine);
    // An empty line has no run to show the selection on, so a selected one gets a mark one cell
    // wide.
    if (len == 0) {
        RectI rest = rc;
        if (m_view.m_events.ShowsSelection() && m_view.m_sel.IsPosInSelection(0, nLine)) {
            painter.FillRect({rc.left, rc.top, rc.left + cw, rc.bottom}, GetColorOf(TEXTCOLOR_SEL_BACK));
            rest.left += cw;
        }
        if (!rest.IsEmpty()) painter.FillRect(rest, restColour);
        return;
    }
    const char* data = m_view.GetLineData(nLine);
    // ParseLineColors writes through a bare pointer, so the buffer is sized beforehand, three
    // blocks per byte; the returned count is clamped to that size before any block is read.
    m_ParseBlocks.resize(static_cast<std::size_t>(len) * 3);
    int nBlocks = 0;
    const std::uint32_t cookie =
        m_view.ParseLineColors(m_view.m_cookies.GetLineCookie(nLine - 1), nLine, m_ParseBlocks.data(), nBlocks);
    nBlocks = std::clamp(nBlocks, 0, len * 3);
    // The cookie just computed is stored only where the cookies above it are sure.
    if (static_cast<int>(m_view.m_cookies.m_pLineCookies.size()) == m_view.GetLineTotal()) {
        if (m_view.m_cookies.m_nCookiesDirtyEnd < 0 || nLine < m_view.m_cookies.m_nCookiesSure)
            m_view.m_cookies.SetCookie(nLine, cookie);
    }

    // Scrolled-off columns put the origin left of the text area: with rc.left 20, 8-pixel cells
    // and 3 columns scrolled away it is -4.
    PointI origin{rc.left - cw * m_view.m_nFirstVisibleColumn, rc.top};
    DrawPen pen;
    pen.back = back;
    auto penFor = [&](int colorIndex) {
        DrawPen p = pen;
        p.text = textColour != kNoTextColor ? textColour : GetColorOf(colorIndex);
        p.bold = IsBoldColor(colorIndex);
        p.italic = IsItalicColor(colorIndex);
        return p;
    };
    if (nBlocks > 0) {
        const int first = std::clamp(m_ParseBlocks[0].nCharPos, 0, len);
        if (first > 0) DrawRunSelected(painter, origin, rc, penFor(TEXTCOLOR_NORMAL), data, 0, first, {0, nLine});
        for (int i = 0; i < nBlocks; ++i) {
            const int start = std::clamp(m_ParseBlocks[i].nCharPos, 0, len);
            // Bounding the end by start makes a block that shares its start with the next one an
            // empty run, which DrawRunSelected ignores.
            const int end = i + 1 < nBlocks ? std::clamp(m_ParseBlocks[i + 1].nCharPos, start, len) : len;
            DrawRunSelected(painter, origin, rc, penFor(m_ParseBlocks[i].nColorIndex), data, start, end - start,
                            {start, nLine});
        }
    } else {
        DrawRunSelected(painter, origin, rc, penFor(TEXTCOLOR_NORMAL), data, 0, len, {0, nLine});
    }
    RectI rest = rc;
    rest.left = std::max(origin.x, rc.left);
    if (m_view.m_events.ShowsSelection() && m_view.m_sel.IsPosInSelection(len, nLine)) {
        painter.FillRect({rest.left, rc.top, std::min(rest.left + cw, rc.right), rc.bottom},
                         GetColorOf(TEXTCOLOR_SEL_BACK));
        rest.left += cw;
    }
    if (!rest.IsEmpty()) painter.FillRect(rest, restColour);
}

void TextLinePainter::DrawRunSelected(TextPainter& painter, PointI& origin, const RectI& clip, DrawPen pen,
                                      const char* pszLine, int nOffset, int nCount, TextPos runPos) {
    if (nCount < 1) return;
    if (m_view.m_events.ShowsSelection()) {
        const int y = runPos.y;
        const int x0 = runPos.x;
        // begin and end are relative to the run. For a run of 6 bytes at x 4 and a selection from
        // 6 to 8 on the same line they are 2 and 4: two plain bytes, two selected, two plain. On a
        // line below the selection both stay 0, on one above it both are nCount, and either way
        // the run is drawn plain.
        int begin = 0, end = 0;
        if (y < m_view.m_sel.m_ptOrderedFrom.y)
            begin = nCount;
        else if (y == m_view.m_sel.m_ptOrderedFrom.y)
            begin = std::clamp(m_view.m_sel.m_ptOrderedFrom.x - x0, 0, nCount);
        if (y < m_view.m_sel.m_ptOrderedTo.y)
            end = nCount;
        else if (y == m_view.m_sel.m_ptOrderedTo.y)
            end = std::clamp(m_view.m_sel.m_ptOrderedTo.x - x0, 0, nCount);
        if (begin > 0) DrawRun(painter, origin, clip, pen, pszLine, nOffset, std::min(begin, nCount));
        if (begin < end) {
            DrawPen sel = pen;
            sel.back = GetColorOf(TEXTCOLOR_SEL_BACK);
            sel.text = GetColorOf(TEXTCOLOR_SEL_TEXT);
            DrawRun(painter, origin, clip, sel, pszLine, nOffset + begin, end - begin);
        }
        const int done = std::max(begin, end);
        if (done >= nCount) return;
        nOffset += done;
        nCount -= done;
    }
    DrawRun(painter, origin, clip, pen, pszLine, nOffset, nCount);
}

void TextLinePainter::DrawRun(TextPainter& painter, PointI& origin, const RectI& clip, const DrawPen& pen,
                              const char* pszLine, int nOffset, int nCount) {
    if (nCount < 1) return;
    const int cw = m_view.m_layout.GetCharWidthPx();
    // The run's first column follows from where the line started: the text area's left
    // edge less the columns scrolled away.
    const int lineLeft = clip.left - cw * m_view.m_nFirstVisibleColumn;
    // Tab stops count from the line's beginning, not the run's, so the column is recovered from
    // the origin: lineLeft -4 and origin.x 36 give column 5 for 8-pixel cells. This needs clip to
    // be the rectangle DrawTextLine derived the origin from.
    const int startColumn = (origin.x - lineLeft) / cw;
    std::string expanded;
    const std::string_view line(pszLine, static_cast<std::size_t>(nOffset + nCount));
    const int endColumn =
        TextViewExpandFrom(line, nOffset, nCount, startColumn, m_view.m_layout.GetTabWidth(), expanded);
    const int columns = endColumn - startColumn;
    if (clip.right > origin.x && origin.x + columns * cw > clip.left) {
        // With a clip from 20 to 100, origin.x -4 and 8-pixel cells, skip is 3 and a 40-column run
        // shows min(40, 14) - 3 = 11 columns; the added 1 covers a cell cut by the right edge.
        const int skip = std::max(0, (clip.left - origin.x) / cw);
        const int shown = std::min(columns, (clip.right - origin.x) / cw + 1) - skip;
        if (shown > 0) {
            // Columns are turned into byte offsets because a character may take several bytes.
            const std::size_t from = TextViewColumnOffset(expanded, skip);
            const std::size_t to = from + TextViewColumnOffset(std::string_view(expanded).substr(from), shown);
            painter.DrawText(origin.x + skip * cw, origin.y, clip, std::string_view(expanded).substr(from, to - from),
                             pen.text, pen.back, pen.bold, pen.italic);
        }
    }
    // The origin moves by the full width even when nothing was drawn, since later runs and the
    // fill at the line's end are placed from it.
    origin.x += cw * columns;
}
}  // namespace glim::editor
