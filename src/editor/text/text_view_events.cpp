/*
 * Passes size, colour and focus changes on to the view's layout, scroll bars, caret and mouse
 * selection.
 */
#include "editor/text/text_view_events.h"

#include "editor/text/text_view.h"

namespace glim::editor {

void TextViewEvents::OnSize() {
    // Forgotten first, so that the scroll bars are not set from counts of the old size.
    m_view.m_layout.ForgetVisibleCounts();
    m_view.m_scroll.UpdateVertScrollBar(false);
    m_view.m_scroll.UpdateHorzScrollBar(false);
}

void TextViewEvents::OnSysColorChange() {
    TextViewHost* host = m_view.m_pHost;
    if (host) host->InvalidateRect({0, 0, host->ClientWidth(), host->ClientHeight()});
}

void TextViewEvents::OnSetFocus() {
    m_bHasFocus = true;
    const TextSelection& sel = m_view.m_sel;
    if (sel.HasSelection()) m_view.RepaintLineRange(sel.m_ptSelFrom.y, sel.m_ptSelTo.y);
    m_view.PlaceCaret();
}

void TextViewEvents::OnKillFocus() {
    // Cleared before the repaint, since ShowsSelection reads it; a mouse selection still running
    // ends here too.
    m_bHasFocus = false;
    m_view.PlaceCaret();
    const TextSelection& sel = m_view.m_sel;
    if (sel.HasSelection()) m_view.RepaintLineRange(sel.m_ptSelFrom.y, sel.m_ptSelTo.y);
    if (m_view.m_mouse.IsMouseSelecting()) m_view.m_mouse.EndMouseSelection();
}

}  // namespace glim::editor
