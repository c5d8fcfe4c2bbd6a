/*
 * Carries text between the view's selection, the host's clipboard and a drag. Copying and dragging
 * order the selection first, because GetRangeText is given the ordered ends. The clipboard is
 * reached through m_pHost, and without a host both reading and writing answer false.
 */
#include "editor/text/text_view_clipboard.h"

#include "editor/text/text_view.h"

namespace glim::editor {

void TextViewClipboard::CopySelection() {
    if (!m_view.m_sel.HasSelection()) return;
    m_view.m_sel.OrderSelection();
    std::string text;
    m_view.GetRangeText(m_view.m_sel.m_ptOrderedFrom, m_view.m_sel.m_ptOrderedTo, text);
    PutTextOnClipboard(text.c_str());
}

bool TextViewClipboard::ClipboardHasText() { return m_view.m_pHost && m_view.m_pHost->ClipboardHasText(); }

bool TextViewClipboard::PutTextOnClipboard(const char* pszText) {
    if (!pszText || !*pszText || !m_view.m_pHost) return false;
    m_view.m_pHost->SetWaitCursor(true);
    const bool ok = m_view.m_pHost->PutClipboardText(pszText);
    m_view.m_pHost->SetWaitCursor(false);
    return ok;
}

bool TextViewClipboard::GetTextFromClipboard(std::string& text) {
    text.clear();
    return m_view.m_pHost && m_view.m_pHost->GetClipboardText(text);
}

bool TextViewClipboard::MakeDragData(std::string& text) {
    m_view.m_sel.OrderSelection();
    text.clear();
    if (m_view.m_sel.m_ptOrderedFrom == m_view.m_sel.m_ptOrderedTo) return false;
    m_view.GetRangeText(m_view.m_sel.m_ptOrderedFrom, m_view.m_sel.m_ptOrderedTo, text);
    // OnDragFinished is passed just the drop effect, so the dragged range is left in the view
    // before the drag starts.
    m_view.m_ptDragFrom = m_view.m_sel.m_ptOrderedFrom;
    m_view.m_ptDragTo = m_view.m_sel.m_ptOrderedTo;
    return true;
}
}  // namespace glim::editor
