#pragma once
// The ActionScript editing view: the view with the script colouring, and
// insertion of whole texts at the caret (appended files, dictionary entries).
// The edit control is the same view living inside a dialog, which owns it.

#include "editor/text/find_replace_dialogs.h"
#include "editor/text/text_view.h"

#include <functional>
#include <string>

namespace glim::editor {

class CScriptView : public CCrystalTextView {
public:
    std::uint32_t ParseLineColors(std::uint32_t dwCookie, int nLine, ColorSpan* pBlocks, int& nBlocks) override;

    // Inserts `text` at the caret through `buffer` as one undo step ("Unknown"; an empty text is
    // recorded too) and puts the caret after it with an empty selection. It neither removes the
    // selection nor asks whether the text may change.
    void InsertAtCursor(const std::string& text, CCrystalTextBuffer* buffer);
};

class CCrystalEditControl : public CScriptView {};

// What the Find and Replace dialogs search: a text view, with the edit view's
// replacement when there is one (without it nothing is replaced).
class TextViewSearch : public TextSearchView {
public:
    using ReplaceText = std::function<bool(std::string_view)>;
    explicit TextViewSearch(CCrystalTextView& view, ReplaceText replace = {})
        : m_View(view), m_Replace(std::move(replace)) {}

    bool FindTextFrom(std::string_view what, TextPos start, unsigned flags, bool wrap, TextPos& found) override;
    bool FindTextInRange(std::string_view what, TextPos start, TextPos blockBegin, TextPos blockEnd, unsigned flags,
                         bool wrap, TextPos& found) override;
    void SelectFoundText(TextPos pos, int length) override { m_View.SelectFoundText(pos, length); }
    bool ReplaceSelectedText(std::string_view text) override { return m_Replace && m_Replace(text); }
    TextPos CaretPos() const override { return m_View.GetCaretTextPos(); }

private:
    CCrystalTextView& m_View;
    ReplaceText m_Replace;
};

}  // namespace glim::editor
