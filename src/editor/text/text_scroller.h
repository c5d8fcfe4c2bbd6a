#pragma once
// The text view's scrolling: the first visible line and column, the scroll bars
// that show them, and the requests of the bars and the nudge keys.

namespace glim::editor {

class CCrystalTextView;

class TextScroller {
public:
    explicit TextScroller(CCrystalTextView& view) : m_view(view) {}

    // bTrackScrollBar: move the bar's thumb with it.
    void SetTopLine(int nLine, bool bTrackScrollBar);
    void SetFirstColumn(int nColumn, bool bTrackScrollBar);
    // bPositionOnly: move the thumb; else the range and page as well.
    void UpdateVertScrollBar(bool bPositionOnly);
    void UpdateHorzScrollBar(bool bPositionOnly);
    void NudgeUp();
    void NudgeDown();
    void NudgeLeft();
    void NudgeRight();
    // A scroll-bar request (TextScrollCode) and the thumb's position.
    void OnVScroll(int nCode, int nTrackPos);
    void OnHScroll(int nCode, int nTrackPos);

private:
    CCrystalTextView& m_view;
};

}  // namespace glim::editor
