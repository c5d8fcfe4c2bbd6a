/*
 * Converts between client pixels, display columns and byte offsets, and caches the measurements
 * this needs. A column is one character cell; a tab runs to the next multiple of the tab width,
 * and the loops that walk a line must all step it the same way or caret, hit test and scroll range
 * would disagree. Cached values are -1 until first asked for, and whatever changes their basis has
 * to reset them. The text, the scroll position and the window all come from the view.
 */
#include "editor/text/text_layout.h"

#include <algorithm>
#include <string_view>

#include "editor/text/text_view.h"

namespace glim::editor {

void TextLayout::SetBaseFont(const TextViewFont& font) {
    m_BaseFont = font;
    // The caches are dropped before the scroll bars and the caret are updated, so that a metric
    // asked for meanwhile is measured in the new font. The expanded lengths stay, being counted in
    // columns and not in pixels.
    m_nVisibleLinesCache = m_nVisibleColsCache = -1;
    m_nLineHeightPx = m_nCharWidthPx = -1;
    if (!m_view.m_pHost) return;
    m_view.m_scroll.UpdateVertScrollBar(false);
    m_view.m_scroll.UpdateHorzScrollBar(false);
    m_view.PlaceCaret();
    m_view.m_pHost->InvalidateRect({0, 0, m_view.m_pHost->ClientWidth(), m_view.m_pHost->ClientHeight()});
}

TextViewFont TextLayout::GetFontFor(bool bItalic, bool bBold) const {
    TextViewFont f = m_BaseFont;
    f.weight = bBold ? 700 : 400;
    f.italic = bItalic;
    return f;
}

void TextLayout::MeasureFont() {
    int w = 8, h = 16;
    if (m_view.m_pHost) m_view.m_pHost->MeasureFont(GetFontFor(false, false), w, h);
    // At least one pixel each, because both sizes are used as divisors.
    m_nCharWidthPx = std::max(1, w);
    m_nLineHeightPx = std::max(1, h);
}

int TextLayout::GetLineHeightPx() {
    if (m_nLineHeightPx < 0) MeasureFont();
    return m_nLineHeightPx;
}

int TextLayout::GetCharWidthPx() {
    if (m_nCharWidthPx < 0) MeasureFont();
    return m_nCharWidthPx;
}

void TextLayout::SetTabWidth(int nTabWidth) {
    // A width below 1 is refused, since the tab steps divide by it.
    if (nTabWidth < 1 || nTabWidth == m_nTabWidth) return;
    m_nTabWidth = nTabWidth;
    // An empty array no longer matches the line count, so GetExpandedLength refills it with -1 and
    // measures each line again when asked.
    m_pExpandedLengths.clear();
    m_nLongestLineCache = -1;
    m_view.m_scroll.UpdateHorzScrollBar(false);
    if (m_view.m_pHost)
        m_view.m_pHost->InvalidateRect({0, 0, m_view.m_pHost->ClientWidth(), m_view.m_pHost->ClientHeight()});
    m_view.PlaceCaret();
}

int TextLayout::MeasureStringWidth(const std::string& text) {
    int characters = 0;
    // Every character counts as one cell, a tab included: "a", a two-byte character and "b" make 3
    // cells, 24 pixels at a cell width of 8.
    for (int x = 0; x < static_cast<int>(text.size()); x = TextNextCharIndex(text, x)) ++characters;
    return characters * GetCharWidthPx();
}

int TextLayout::GetExpandedLength(int nLine) {
    if (!m_view.m_pBuffer) return 0;
    const int total = m_view.GetLineTotal();
    // Only the number of lines is compared, so a line edited in place keeps its old length until
    // its entry is reset. nLine must be a valid line, as it indexes the array directly.
    if (static_cast<int>(m_pExpandedLengths.size()) != total) m_pExpandedLengths.assign(total, -1);
    if (m_pExpandedLengths[nLine] >= 0) return m_pExpandedLengths[nLine];
    const int len = m_view.GetLineLen(nLine);
    const std::string_view line(m_view.GetLineData(nLine), len);
    int col = 0;
    // With a tab width of 4, "a", a tab and "b" take the column to 1, 4 and 5.
    for (int i = 0; i < len; i = TextNextCharIndex(line, i))
        col = line[i] == '\t' ? (col / m_nTabWidth) * m_nTabWidth + m_nTabWidth : col + 1;
    m_pExpandedLengths[nLine] = col;
    return col;
}

int TextLayout::GetLongestLine() {
    if (m_nLongestLineCache < 0) {
        int longest = 0;
        const int total = m_view.GetLineTotal();
        for (int i = 0; i < total; ++i) longest = std::max(longest, GetExpandedLength(i));
        m_nLongestLineCache = longest;
    }
    return m_nLongestLineCache;
}

int TextLayout::GetVisibleLines() {
    if (m_nVisibleLinesCache < 0)
        m_nVisibleLinesCache = m_view.m_pHost ? m_view.m_pHost->ClientHeight() / GetLineHeightPx() : 0;
    return m_nVisibleLinesCache;
}

int TextLayout::GetVisibleColumns() {
    if (m_nVisibleColsCache < 0)
        m_nVisibleColsCache =
            m_view.m_pHost ? std::max(0, m_view.m_pHost->ClientWidth() - GetMarginWidthPx()) / GetCharWidthPx() : 0;
    return m_nVisibleColsCache;
}

TextPos TextLayout::PointToTextPos(PointI point) {
    const int total = m_view.GetLineTotal();
    // A point above the window counts as the line above the first visible one. Plain division
    // would round a small negative y to 0 and so hit the first visible line.
    int line = (point.y >= 0 ? point.y / GetLineHeightPx() : -1) + m_view.m_nFirstVisibleLine;
    // Needs a text of at least one line, or the clamp's upper limit would lie below its lower one.
    line = std::clamp(line, 0, total - 1);
    int column = 0;
    const int px = point.x - GetMarginWidthPx();
    column = std::max(0, (px >= 0 ? px / GetCharWidthPx() : -1) + m_view.m_nFirstVisibleColumn);
    const int len = m_view.GetLineLen(line);
    const std::string_view text(m_view.GetLineData(line), len);
    int col = 0;
    for (int i = 0; i < len; i = TextNextCharIndex(text, i)) {
        col = text[i] == '\t' ? (col / m_nTabWidth) * m_nTabWidth + m_nTabWidth : col + 1;
        // col is the column just after character i, so the first character ending beyond the
        // column covers the point. With a leading tab of width 4, column 2 gives the tab at byte 0
        // and column 4 the byte after it.
        if (col > column) return {i, line};
    }
    return {len, line};
}

PointI TextLayout::TextPosToPoint(TextPos pos) {
    // The result is negative for a position scrolled off to the left or above.
    return {(ColumnOfPos(pos.y, pos.x) - m_view.m_nFirstVisibleColumn) * GetCharWidthPx() + GetMarginWidthPx(),
            (pos.y - m_view.m_nFirstVisibleLine) * GetLineHeightPx()};
}

int TextLayout::ColumnOfPos(int nLine, int nCharIndex) {
    if (nLine < 0 || nLine >= m_view.GetLineTotal()) return 0;
    const int len = m_view.GetLineLen(nLine);
    const std::string_view text(m_view.GetLineData(nLine), len);
    const int end = std::min(nCharIndex, len);
    int col = 0;
    for (int i = 0; i < end; i = TextNextCharIndex(text, i))
        col = text[i] == '\t' ? (col / m_nTabWidth) * m_nTabWidth + m_nTabWidth : col + 1;
    return col;
}

int TextLayout::PosOfColumn(int nLine, int nColumn) {
    if (nColumn <= 0 || nLine < 0 || nLine >= m_view.GetLineTotal()) return 0;
    const int len = m_view.GetLineLen(nLine);
    const std::string_view text(m_view.GetLineData(nLine), len);
    int col = 0;
    for (int i = 0; i < len; i = TextNextCharIndex(text, i)) {
        const bool tab = text[i] == '\t';
        col = tab ? (col / m_nTabWidth) * m_nTabWidth + m_nTabWidth : col + 1;
        if (col >= nColumn) {
            // A column inside a tab goes to the nearer side. For a tab over columns 0 to 4,
            // columns 1 and 2 give the place before it, 3 and 4 the place after it.
            if (tab && col - m_nTabWidth / 2 >= nColumn) return i;
            return TextNextCharIndex(text, i);
        }
    }
    return len;
}
}  // namespace glim::editor
