#pragma once
// The editing text view without a window: typing in insert or type-over mode,
// Enter with automatic indentation, Delete and Backspace, Tab and Shift+Tab with
// block indentation, Cut and Paste, Undo and Redo with menu texts that name the
// action, the Replace command's saved range, and dropping text dragged from this
// view or another window. Every change goes through the buffer with an undo
// action code. Text is UTF-8: a character is a whole sequence, so deletes and
// steps never split one; pasted and dropped text gets CR LF line ends.

#include <string>
#include <string_view>

#include "editor/text/find_replace_dialogs.h"
#include "editor/text/text_buffer.h"
#include "editor/text/text_view.h"

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {

class CCrystalEditView;

// The Replace dialog's way into an editing view.
class EditViewSearch : public TextSearchView {
public:
    explicit EditViewSearch(CCrystalEditView& view) : m_view(view) {}
    bool FindTextFrom(std::string_view what, TextPos start, unsigned flags, bool wrap, TextPos& found) override;
    bool FindTextInRange(std::string_view what, TextPos start, TextPos blockBegin, TextPos blockEnd, unsigned flags,
                         bool wrap, TextPos& found) override;
    void SelectFoundText(TextPos pos, int length) override;
    bool ReplaceSelectedText(std::string_view text) override;
    TextPos CaretPos() const override;

private:
    CCrystalEditView& m_view;
};

class CCrystalEditView : public CCrystalTextView {
public:
    // The indicator ids the view answers for.
    static constexpr int kIndicatorOvr = 59140;
    static constexpr int kIndicatorReadOnly = 27901;
    static constexpr int kIndicatorSpare = 27900;

    CCrystalEditView();
    ~CCrystalEditView() override;

    // A buffer is attached and it is not write-locked.
    virtual bool CanModify();

    // Typing: a character (a Unicode code point; 13 is Enter). Other codes below 32 are ignored.
    void OnChar(std::uint32_t c) override;
    void OnDeleteForward();
    void OnDeleteBackward();
    void OnTabKey();
    void OnBackTabKey();
    void OnToggleTypeOver() { m_bTypeOver = !m_bTypeOver; }
    bool IsTypeOver() const { return m_bTypeOver; }
    void OnCutText();
    void OnPasteText();
    void OnUndoEdit();
    void OnRedoEdit();
    // Runs the Replace dialog through DoReplaceDialog, its values kept in the
    // profile ("CrystalEdit\\Replace"), with the selection saved and kept valid
    // while the dialog replaces, then selected again.
    void OnReplaceText();
    // Where the Replace dialog's values are kept; none: the dialog starts empty.
    void SetProfile(platform::AppProfile* profile) { m_pProfile = profile; }

    bool EraseSelection();
    bool ReplaceSelectedText(std::string_view text);
    bool CanCutNow() const { return Selection().HasSelection(); }
    bool CanPasteNow();
    bool CanUndoNow() const;
    bool CanRedoNow() const;
    // The Undo and Redo menu texts: "&Undo %s\tCtrl+Z" with the action name, "&Undo\tCtrl+Z" without.
    std::string GetUndoMenuText() const;
    std::string GetRedoMenuText() const;

    bool GetKeepIndent() const { return m_bKeepIndent; }
    void SetKeepIndent(bool bKeep) { m_bKeepIndent = bKeep; }
    bool GetBackspaceStaysInLine() const { return m_bBackspaceStaysInLine; }
    void SetBackspaceStaysInLine(bool bStays) { m_bBackspaceStaysInLine = bStays; }

    // Drop target: each returns the effect to show (kDropEffectNone, Copy or Move).
    int OnDragEnter(bool bHasText, PointI point, bool bCtrl);
    int OnDragOver(bool bHasText, PointI point, bool bCtrl);
    void OnDragLeave();
    int OnDragScroll(PointI point, bool bCtrl);
    // False when the drop is refused (or lands on the dragged selection itself).
    bool OnDrop(bool bHasText, const std::string& text, PointI point);
    void ShowDropCaret(PointI point);
    void HideDropCaret();
    void ScrollForDrop(PointI point);
    bool DropTextAt(const std::string& text, PointI point);
    bool IsDropCaretShown() const { return m_bDropCaretShown; }
    TextPos GetDragOverPos() const { return m_ptDragOverPos; }
    // The window's drag events reach the drop target through these.
    int OnDragOverText(PointI point, unsigned keyState, bool bEnter) override;
    void OnDragLeaveText() override;
    int OnDropText(const std::string& text, PointI point, unsigned keyState) override;

    bool OnCommand(int nId) override;
    bool IsCommandEnabled(int nId, bool& bEnabled) override;
    void ResetViewState() override;
    int GetDragEffects() override;
    void OnDragFinished(int nEffect) override;
    void OnBufferChanged(CCrystalTextView* pSource, CTextChangeHint* pHint, std::uint32_t dwFlags, int nLine) override;
    void OnUndoableEdit(int nAction, const char* pszText) override;

protected:
    // Runs the Replace dialog modally over `dlg` (the window layer's); it replaces
    // through ReplaceSelectedText. Nothing happens without a window.
    virtual void DoReplaceDialog(CTextReplaceDlg& dlg);

    // Caret, anchor and an empty selection at p, made visible.
    void MoveCaretTo(TextPos p);
    // The range that block indentation covers: from the first line's start to
    // `end`; the last line indented comes back in nLastLine.
    void BlockIndentRange(TextPos& from, TextPos& end, int& nLastLine);
    // Tab (bIndent) or Shift+Tab over the lines of a selection of several lines, one undo step.
    void ChangeBlockIndent(bool bIndent);
    // Inserts text at p with an undo action; the end of the insertion comes back.
    TextPos InsertAt(TextPos p, const char* pszText, int nAction, CCrystalTextView* pSource);
    std::string_view LineText(int nLine);

    bool m_bTypeOver = false;
    bool m_bDropCaretShown = false;
    TextPos m_ptCaretBeforeDrop;
    TextPos m_ptDragOverPos;
    bool m_bReplaceRangeSaved = false;
    TextPos m_ptReplaceFrom, m_ptReplaceTo;
    bool m_bKeepIndent = true;
    bool m_bBackspaceStaysInLine = false;
    platform::AppProfile* m_pProfile = nullptr;
};

}  // namespace glim::editor
