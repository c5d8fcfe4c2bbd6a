#pragma once
// The ActionScript editing view: the edit view with the script colouring, and
// insertion of whole texts at the caret (appended files, dictionary entries).
// The edit control is the same view living inside a dialog, which owns it.

#include "editor/text/edit_view.h"
#include "editor/text/find_replace_dialogs.h"

#include <string>

namespace glim::editor {

class CScriptView : public CCrystalEditView {
public:
    std::uint32_t ParseLineColors(std::uint32_t dwCookie, int nLine, ColorSpan* pBlocks, int& nBlocks) override;

    // Inserts `text` at the caret through `buffer` as one undo step ("Unknown"; an empty text is
    // recorded too) and puts the caret after it with an empty selection. It neither removes the
    // selection nor asks whether the text may change.
    void InsertAtCursor(const std::string& text, CCrystalTextBuffer* buffer);
};

// The Find and Replace dialogs of the window an edit control lives in. The window implements
// every function; a test gives a fake.
class EditControlDialogs {
public:
    virtual ~EditControlDialogs() = default;

    // "Find": searches the control's text from the caret.
    virtual void Find() = 0;
    // "Replace": the dialog on the control's replace model.
    virtual void Replace(CTextReplaceDlg& dlg) = 0;
};

// The script view living as a control inside a dialog, which owns it. Its window runs the Find
// and Replace dialogs; without them the two commands do nothing.
class CCrystalEditControl : public CScriptView {
public:
    EditControlDialogs* dialogs = nullptr;

    bool OnCommand(int nId) override;
    bool IsCommandEnabled(int nId, bool& bEnabled) override;

protected:
    void DoReplaceDialog(CTextReplaceDlg& dlg) override;
};

}  // namespace glim::editor
