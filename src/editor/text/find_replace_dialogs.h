#pragma once
// The Find and Replace dialogs of the text views without a window: what their
// buttons do, against the view they search (TextSearchView), and which buttons
// are enabled. The windows (src/ui/script) copy the controls into the values
// and call the button operations.

#include "editor/text/text_find.h"
#include "editor/text/text_pos.h"

#include <string>
#include <string_view>

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {

// What the dialogs ask of the view they search.
class TextSearchView {
public:
    virtual ~TextSearchView() = default;
    virtual bool FindTextFrom(std::string_view what, TextPos start, unsigned flags, bool wrap, TextPos& found) = 0;
    virtual bool FindTextInRange(std::string_view what, TextPos start, TextPos blockBegin, TextPos blockEnd,
                                 unsigned flags, bool wrap, TextPos& found) = 0;
    // Selects `length` bytes from pos and puts the caret at their end.
    virtual void SelectFoundText(TextPos pos, int length) = 0;
    // Replaces the selection with `text`, selects it and puts the caret at its end; false when
    // nothing was replaced (no selection, or a view that cannot be changed).
    virtual bool ReplaceSelectedText(std::string_view text) = 0;
    // The caret (after a replacement: the end of the inserted text).
    virtual TextPos CaretPos() const = 0;
};

// The Find dialog (template 28601).
struct CTextFindDlg {
    enum Result { kStayOpen, kCloseOk };

    explicit CTextFindDlg(TextSearchView* view) : m_pView(view) {}

    // "&Find Next" is enabled only with a text to find.
    bool CanFindNext() const { return !m_strText.empty(); }
    // Searches the whole text from the search start, wrapping around; a match
    // is selected and closes the dialog. Otherwise the message "Cannot find
    // string"..."" (through the host), the search starts again at (0, 0) and
    // the dialog stays open.
    Result OnFindNext();

    TextSearchView* m_pView;
    TextPos m_ptSearchPos;
    int m_nDirection = 1;  // 0 up, 1 down
    bool m_bMatchCase = false;
    std::string m_strText;
    bool m_bWholeWord = false;
};

// The Replace dialog (template 28602).
struct CTextReplaceDlg {
    explicit CTextReplaceDlg(TextSearchView* view) : m_pView(view) {}

    // The find text must not be empty for any of the three buttons: an empty
    // text would match everywhere without ever moving on.
    bool CanFindNext() const { return !m_strText.empty(); }
    bool CanReplace() const { return !m_strText.empty(); }
    bool CanReplaceAll() const { return !m_strText.empty(); }

    // What the dialog starts with when it opens.
    void OnInitDialog() { m_bFound = false; }
    void OnFindNext();
    void OnReplace();
    void OnReplaceAll();

    // Searches forward from the current position in the scope; selects a match,
    // else tells "Cannot find string"..."" and restarts at the scope's start.
    bool DoFind();

    TextSearchView* m_pView;
    bool m_bFound = false;
    TextPos m_ptFoundAt;  // the current position
    bool m_bEnableScopeSelection = true;
    TextPos m_ptSearchPos;
    TextPos m_ptBlockBegin, m_ptBlockEnd;
    bool m_bMatchCase = false;
    bool m_bWholeWord = false;
    std::string m_strText;
    std::string m_sNewText;
    int m_nScope = -1;  // 0 selection, 1 whole file

private:
    // Replaces the found text and looks for the next match after the replacement; false when
    // the view would not replace, which ends a Replace All.
    bool ReplaceFoundAndFindNext();
    unsigned Flags() const;
};

// The profile section of the Replace dialog's values.
inline constexpr const char* kReplaceSection = "CrystalEdit\\Replace";

// The Replace dialog's kept values: match case, whole word, the find text and the replacement.
struct ReplaceDialogValues {
    bool matchCase = false;
    bool wholeWord = false;
    std::string text;
    std::string replacement;
};
ReplaceDialogValues LoadReplaceDialogValues(const platform::AppProfile& profile);
void StoreReplaceDialogValues(platform::AppProfile& profile, const ReplaceDialogValues& values);

}  // namespace glim::editor
