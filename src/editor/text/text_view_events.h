#pragma once
// The text view's window events: the window's size, the system's colours and the focus, with
// what the focus shows (the caret, the selection).

namespace glim::editor {

class CCrystalTextView;

class TextViewEvents {
public:
    explicit TextViewEvents(CCrystalTextView& view) : m_view(view) {}

    // The window's size changed: its visible lines and columns are measured again.
    void OnSize();
    // The system's colours changed: the whole window is painted again.
    void OnSysColorChange();
    void OnSetFocus();
    void OnKillFocus();

    bool HasFocus() const { return m_bHasFocus; }
    // The selection is painted while the view has the focus, or while a dialog of the view's asks
    // for it (the search and replace dialogs, which take the focus).
    bool ShowsSelection() const { return m_bHasFocus || m_bShowSelUnfocused; }
    void SetShowSelUnfocused(bool bShow) { m_bShowSelUnfocused = bShow; }

private:
    CCrystalTextView& m_view;
    bool m_bHasFocus = false;
    bool m_bShowSelUnfocused = false;
};

}  // namespace glim::editor
