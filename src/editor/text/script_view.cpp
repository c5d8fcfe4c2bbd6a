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
    if (!buffer->InsertTextAt(this, at.y, at.x, text.c_str(), endLine, endChar, 0)) return;
    const TextPos end{endChar, endLine};
    SetAnchorPos(end);
    SetSelectionRange(end, end);
    SetCaretTextPos(end);
    MakeVisible(end);
}

bool TextViewSearch::FindTextFrom(std::string_view what, TextPos start, unsigned flags, bool wrap, TextPos& found) {
    return m_View.FindTextFrom(std::string(what).c_str(), start, flags, wrap, found);
}

bool TextViewSearch::FindTextInRange(std::string_view what, TextPos start, TextPos blockBegin, TextPos blockEnd,
                                     unsigned flags, bool wrap, TextPos& found) {
    return m_View.FindTextInRange(std::string(what).c_str(), start, blockBegin, blockEnd, flags, wrap, found);
}

}  // namespace glim::editor
