#pragma once
// The text view's search: the find loop over the view's lines, the last search
// (F3 repeats it, Shift+F3 the other way) and the Find dialog's start and end.

#include <cstdint>
#include <string>

#include "editor/text/text_find.h"
#include "editor/text/text_pos.h"

namespace glim::editor {

class CCrystalTextView;

class TextViewSearch {
public:
    explicit TextViewSearch(CCrystalTextView& view) : m_view(view) {}

    bool FindTextInRange(const char* pszWhat, TextPos start, TextPos blockBegin, TextPos blockEnd,
                         std::uint32_t dwFlags, bool bWrap, TextPos& found);
    bool FindTextFrom(const char* pszWhat, TextPos start, std::uint32_t dwFlags, bool bWrap, TextPos& found);
    // Selects the nLength bytes at pos, the caret at their end, and shows them.
    bool SelectFoundText(TextPos pos, int nLength);
    // F3: the last search again from the caret (up: from the selection's start), wrapping
    // once; a miss tells "Cannot find string" with the text. Shift+F3: the same the other way.
    bool HaveLastFind() const { return m_last.bHaveLastFind; }
    void OnEditRepeat();
    void OnEditFindPrevious();
    // The Find command's dialog (the window runs it): what it starts with (the last search,
    // else the profile; a selection within one line is the text), and its end, whatever the
    // result: the last search and the profile take its values.
    FindDialogValues BeginFindDialog(const platform::AppProfile* profile);
    void EndFindDialog(const FindDialogValues& values, platform::AppProfile* profile);
    void Reset() { m_last.bHaveLastFind = false; }

private:
    CCrystalTextView& m_view;
    // The last search, which F3 repeats and the Find dialog starts from.
    TextFindState m_last;
};

}  // namespace glim::editor
