#pragma once
// The text view's clipboard and drag source: copying the selection, the
// clipboard's text through the window, and the text a drag from the selection
// offers (which the edit view may move away once dropped).

#include <string>

namespace glim::editor {

class CCrystalTextView;

class TextViewClipboard {
public:
    explicit TextViewClipboard(CCrystalTextView& view) : m_view(view) {}

    void CopySelection();
    bool ClipboardHasText();
    // False for empty text or without a window.
    bool PutTextOnClipboard(const char* pszText);
    bool GetTextFromClipboard(std::string& text);
    // The selected text to drag (and the range in the view's m_ptDragFrom / m_ptDragTo);
    // false for none.
    bool MakeDragData(std::string& text);
    bool IsDragDropDisabled() const { return m_bNoDragDrop; }
    void DisableDragDrop(bool bDisable) { m_bNoDragDrop = bDisable; }

private:
    CCrystalTextView& m_view;
    bool m_bNoDragDrop = false;
};

}  // namespace glim::editor
