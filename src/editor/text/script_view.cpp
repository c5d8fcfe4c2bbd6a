/*
 * Colours lines through ParseScriptLineColors, puts whole texts in at the caret, and hands the
 * find command and the replace dialog to `dialogs`, leaving other commands to the base view.
 */
#include "editor/text/script_view.h"

#include "editor/text/script_colour.h"
#include "editor/text/text_buffer.h"

namespace glim::editor {

std::uint32_t CScriptView::ParseLineColors(std::uint32_t dwCookie, int nLine, ColorSpan* pBlocks, int& nBlocks) {
    const int length = GetLineLen(nLine);
    const std::string_view line(length > 0 ? GetLineData(nLine) : "", static_cast<size_t>(length));
    return ParseScriptLineColors(dwCookie, line, pBlocks, nBlocks);
}

void CScriptView::InsertAtCursor(const std::string& text, CCrystalTextBuffer* buffer) {
    if (!buffer) return;
    const TextPos at = GetCaretTextPos();
    int endLine = at.y, endChar = at.x;
    // A refused insertion, as in a write-locked buffer, leaves caret and selection untouched.
    if (!buffer->InsertTextAt(this, at.y, at.x, text.c_str(), endLine, endChar, 0)) return;
    const TextPos end{endChar, endLine};
    // Anchor and both range ends meet at one point, so nothing stays selected.
    Selection().SetAnchorPos(end);
    Selection().SetSelectionRange(end, end);
    SetCaretTextPos(end);
    MakeVisible(end);
}

bool CCrystalEditControl::OnCommand(int nId) {
    if (nId != cmd::ID_EDIT_FIND) return CScriptView::OnCommand(nId);
    if (dialogs) dialogs->Find();
    return true;
}

bool CCrystalEditControl::IsCommandEnabled(int nId, bool& bEnabled) {
    if (nId != cmd::ID_EDIT_FIND) return CScriptView::IsCommandEnabled(nId, bEnabled);
    // Enabled even without `dialogs`; OnCommand then still reports the command as handled.
    bEnabled = true;
    return true;
}

void CCrystalEditControl::DoReplaceDialog(CTextReplaceDlg& dlg) {
    if (dialogs) dialogs->Replace(dlg);
}

}  // namespace glim::editor
