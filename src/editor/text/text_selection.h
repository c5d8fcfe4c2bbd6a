#pragma once
// The text view's selection: the anchor the caret extends it from, its two ends
// as set (either may come first) and in text order, and the tests of what lies
// in it.

#include "editor/text/text_pos.h"

namespace glim::editor {

class CCrystalTextView;

class TextSelection {
public:
    explicit TextSelection(CCrystalTextView& view) : m_view(view) {}

    TextPos GetAnchorPos() const { return m_ptAnchorPos; }
    void SetAnchorPos(TextPos pos) { m_ptAnchorPos = pos; }
    // Repaints the lines whose selection changes.
    void SetSelectionRange(TextPos from, TextPos to);
    void GetSelectionRange(TextPos& from, TextPos& to);
    bool HasSelection() const { return m_ptSelFrom != m_ptSelTo; }
    // Against the ends in text order as last ordered (OrderSelection).
    bool IsPosInSelection(int x, int y) const;
    bool IsPointSelected(TextPos pos);
    void SelectWholeText();
    // The ends in text order, from the ends as set.
    void OrderSelection();
    // The end of a line as a selection bound: the start of the next line, or the end
    // of the last.
    TextPos LineEndBound(int nLine);

private:
    // The view and its parts move the ends and the anchor with the caret.
    friend class CCrystalTextView;
    friend class TextCaretMoves;
    friend class TextViewMouse;
    friend class TextViewSearch;
    friend class TextBookmarks;
    friend class TextLinePainter;
    friend class TextViewClipboard;
    friend class TextViewEvents;

    CCrystalTextView& m_view;
    TextPos m_ptAnchorPos;
    TextPos m_ptSelFrom, m_ptSelTo;
    TextPos m_ptOrderedFrom, m_ptOrderedTo;
};

}  // namespace glim::editor
