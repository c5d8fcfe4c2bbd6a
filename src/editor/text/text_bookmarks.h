#pragma once
// The text view's bookmarks: ten numbered ones (one line each) and any number of
// plain marks, kept as line flags in the buffer; going to one moves the caret there.

namespace glim::editor {

class CCrystalTextView;

class TextBookmarks {
public:
    explicit TextBookmarks(CCrystalTextView& view) : m_view(view) {}

    void ToggleBookmark(int n);
    void GoBookmark(int n);
    void ClearBookmarks();
    void ToggleMark();
    void GoNextMark();
    void GoPrevMark();
    void ClearAllMarks();
    bool HaveMarks() const { return m_bHaveMarks; }
    // Whether the buffer holds a plain mark (after the buffer changed).
    void RecomputeHaveMarks();
    void Reset() { m_bHaveMarks = false; }

private:
    void SetCaretToLine(int nLine);

    CCrystalTextView& m_view;
    bool m_bHaveMarks = false;
};

}  // namespace glim::editor
