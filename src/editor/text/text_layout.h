#pragma once
// The text view's layout: the base font and its cell size, the tab width, each
// line's tab-expanded length (kept per line), the lines and columns that fit the
// window, and the conversions between client pixels, columns and text positions.

#include <string>

#include "editor/text/chunked_array.h"
#include "editor/text/text_pos.h"
#include "editor/text/text_view_types.h"

namespace glim::editor {

class CCrystalTextView;

class TextLayout {
public:
    explicit TextLayout(CCrystalTextView& view) : m_view(view) {}

    // Fonts and metrics.
    void GetBaseFont(TextViewFont& font) const { font = m_BaseFont; }
    void SetBaseFont(const TextViewFont& font);
    TextViewFont GetFontFor(bool bItalic, bool bBold) const;
    int GetLineHeightPx();
    int GetCharWidthPx();
    int GetTabWidth() const { return m_nTabWidth; }
    void SetTabWidth(int nTabWidth);

    // Measures.
    // The sum of the widths of the string's characters (a UTF-8 sequence is one).
    int MeasureStringWidth(const std::string& text);
    int GetExpandedLength(int nLine);
    int GetLongestLine();
    int GetVisibleLines();
    int GetVisibleColumns();
    // The window changed its size or was connected: the visible lines and columns are counted again.
    void ForgetVisibleCounts() { m_nVisibleLinesCache = m_nVisibleColsCache = -1; }
    int GetMarginWidthPx() const { return 1; }

    // Conversions (client pixels).
    TextPos PointToTextPos(PointI point);
    PointI TextPosToPoint(TextPos pos);
    int ColumnOfPos(int nLine, int nCharIndex);
    int PosOfColumn(int nLine, int nColumn);

private:
    friend class CCrystalTextView;
    void MeasureFont();

    CCrystalTextView& m_view;
    TextViewFont m_BaseFont;
    int m_nLineHeightPx = -1;
    int m_nCharWidthPx = -1;
    int m_nTabWidth = 4;
    int m_nVisibleLinesCache = -1;
    int m_nVisibleColsCache = -1;
    int m_nLongestLineCache = -1;
    // Expanded length of each line (-1: not measured); chunked, so lines added or
    // taken away move their neighbours' lengths cheaply.
    ChunkedArray<int> m_pExpandedLengths;
};

}  // namespace glim::editor
