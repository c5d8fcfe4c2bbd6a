#pragma once
// The text view's caret moves: by character, word, line, page and to the ends of
// a line or the text. bExtend keeps the anchor and extends the selection.

#include "editor/text/text_pos.h"

namespace glim::editor {

class CCrystalTextView;

class TextCaretMoves {
public:
    explicit TextCaretMoves(CCrystalTextView& view) : m_view(view) {}

    void StepCharLeft(bool bExtend);
    void StepCharRight(bool bExtend);
    void StepWordLeft(bool bExtend);
    void StepWordRight(bool bExtend);
    void StepLineUp(bool bExtend);
    void StepLineDown(bool bExtend);
    void StepPageUp(bool bExtend);
    void StepPageDown(bool bExtend);
    void JumpLineStart(bool bExtend);
    void JumpLineEnd(bool bExtend);
    void JumpTextStart(bool bExtend);
    void JumpTextEnd(bool bExtend);
    // The ends of the word around pos on its line.
    TextPos WordEndFrom(TextPos pos);
    TextPos WordStartFrom(TextPos pos);

private:
    void FinishCaretMove(bool bExtend, bool bSetPreferred);

    CCrystalTextView& m_view;
};

}  // namespace glim::editor
