#pragma once
// The text view's mouse: the pointer's cursor, clicks that place the caret or
// select by character, word (double-click) or line (the margin), the selection
// drag with its auto-scroll timer, and the start of a text drag from the selection.

#include "editor/text/text_view_types.h"

namespace glim::editor {

class CCrystalTextView;

class TextViewMouse {
public:
    explicit TextViewMouse(CCrystalTextView& view) : m_view(view) {}

    TextCursor CursorAt(PointI point);
    void OnLButtonDown(PointI point, unsigned modifiers);
    void OnMouseMove(PointI point);
    void OnLButtonUp(PointI point);
    void OnLButtonDblClk(PointI point);
    void OnRButtonDown(PointI point);
    void OnTimer(int nId);
    bool IsMouseSelecting() const { return m_bMouseSelecting; }
    bool IsPreparingDrag() const { return m_bPreparingDrag; }
    // Lets the pointer go and stops the auto-scroll (the focus or the window went away).
    void EndMouseSelection();

private:
    friend class CCrystalTextView;
    TextPos RoundToCharCenter(PointI point);
    void MouseSelectRange(TextPos p, TextPos& from, TextPos& to);

    CCrystalTextView& m_view;
    bool m_bPreparingDrag = false;
    bool m_bMouseSelecting = false;
    bool m_bWordSelecting = false;
    bool m_bLineSelecting = false;
};

}  // namespace glim::editor
