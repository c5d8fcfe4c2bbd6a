/*
 * Adds editing to the text view: typing, deletion, indentation, clipboard, undo, replace and drag
 * and drop. The handlers work out a range from the selection, caret or mouse point and change the
 * attached buffer through InsertAt and RemoveTextRange, then place the caret at the position that
 * results. Where several edits make one user action, an undo group encloses them. Changes come
 * back through OnUndoableEdit, which adds automatic indentation, and OnBufferChanged, which keeps
 * a saved replace range on its text.
 */
#include "editor/text/edit_view.h"

#include <algorithm>

#include "base/settings/profile.h"
#include "base/text/codepage.h"

namespace glim::editor {

namespace {

// The tab separates the command from its shortcut, which menus show in a column of its own. The
// label "Typing" gives "&Undo Typing", a tab and "Ctrl+Z"; an empty label leaves no trailing
// space.
std::string MenuText(const char* verb, const char* keys, const std::string& label) {
    std::string text = verb;
    if (!label.empty()) text += " " + label;
    return text + "\t" + keys;
}

// Width in pixels of the band along the edges in which a held drag scrolls.
constexpr int kDropEdge = 5;

}  // namespace

CCrystalEditView::CCrystalEditView() = default;

CCrystalEditView::~CCrystalEditView() = default;

// Also false without a buffer, so code past this check may use m_pBuffer directly.
bool CCrystalEditView::CanModify() { return m_pBuffer && !m_pBuffer->IsWriteLocked(); }

void CCrystalEditView::ResetViewState() {
    m_bKeepIndent = true;
    m_bTypeOver = false;
    CCrystalTextView::ResetViewState();
}

// Refers to the characters GetLineData returns without copying them, so take a new view after an
// edit.
std::string_view CCrystalEditView::LineText(int nLine) {
    return {GetLineData(nLine), static_cast<std::size_t>(GetLineLen(nLine))};
}

// Collapses the selection to p and moves the anchor with it, so no part of the old selection
// remains.
void CCrystalEditView::MoveCaretTo(TextPos p) {
    Selection().SetSelectionRange(p, p);
    Selection().SetAnchorPos(p);
    SetCaretTextPos(p);
    MakeVisible(p);
}

// The end starts out as p, so p comes back if the buffer sets neither output. Mind the order:
// TextPos is built as character, line, while the buffer takes the line first.
TextPos CCrystalEditView::InsertAt(TextPos p, const char* pszText, int nAction, CCrystalTextView* pSource) {
    int endLine = p.y, endChar = p.x;
    m_pBuffer->InsertTextAt(pSource, p.y, p.x, pszText, endLine, endChar, nAction);
    return {endChar, endLine};
}

// Does not look at the write lock; callers check CanModify first. The caret goes to the start
// before the removal, so it does not stand in text that is about to go.
bool CCrystalEditView::EraseSelection() {
    if (!Selection().HasSelection() || !m_pBuffer) return false;
    TextPos from, to;
    Selection().GetSelectionRange(from, to);
    MoveCaretTo(from);
    m_pBuffer->RemoveTextRange(this, from.y, from.x, to.y, to.x, EDIT_ACT_DELETE_SELECTION);
    return true;
}

bool CCrystalEditView::ReplaceSelectedText(std::string_view text) {
    if (!Selection().HasSelection() || !CanModify()) return false;
    EraseSelection();
    const TextPos at = GetCaretTextPos();
    // A string_view need not end in a zero, while InsertAt takes a C string.
    const std::string copy(text);
    const TextPos end = InsertAt(at, copy.c_str(), EDIT_ACT_REPLACE, this);
    Selection().SetAnchorPos(end);
    // The replacement stays selected, with the caret at its end, where typing would collapse the
    // selection.
    Selection().SetSelectionRange(at, end);
    SetCaretTextPos(end);
    MakeVisible(end);
    return true;
}

// Takes a code point and inserts it as UTF-8. Control codes other than Enter are dropped; Tab and
// Backspace arrive through OnCommand.
void CCrystalEditView::OnChar(std::uint32_t c) {
    // A character typed while a mouse button selects or drags is ignored.
    if (Mouse().IsMouseSelecting() || Mouse().IsPreparingDrag()) return;
    if (c == 13) {
        const TextPos caret = GetCaretTextPos();
        // In type-over mode Enter only steps to the start of the next line. On the last line there
        // is none, so it falls through and inserts a break.
        if (m_bTypeOver && caret.y + 1 < GetLineTotal()) {
            MoveCaretTo({0, caret.y + 1});
            return;
        }
        if (!m_pBuffer) return;
        m_pBuffer->OpenUndoGroup(false);
        if (!CanModify()) {
            // An opened group needs its close even when nothing was edited.
            m_pBuffer->CloseUndoGroup(nullptr);
            return;
        }
        EraseSelection();
        MoveCaretTo(InsertAt(GetCaretTextPos(), "\r\n", EDIT_ACT_TYPING, this));
        // Closing the group runs the automatic indentation (OnUndoableEdit).
        m_pBuffer->CloseUndoGroup(this);
        return;
    }
    if (c < 32 || !CanModify()) return;
    // Only characters other than a space pass true here; a space passes false, as Enter, Tab and
    // paste do.
    m_pBuffer->OpenUndoGroup(c != ' ');
    TextPos at;
    if (Selection().HasSelection()) {
        TextPos to;
        // The start of the range is still valid after the erasure, since only text behind it goes.
        Selection().GetSelectionRange(at, to);
        EraseSelection();
    } else {
        at = GetCaretTextPos();
        // Type-over removes the character at the caret within the same undo group. At the line end
        // nothing is removed, so the line break stays and the line grows. The index step matters
        // because one UTF-8 character can take several bytes.
        if (m_bTypeOver && at.x < GetLineLen(at.y)) {
            const int next = TextNextCharIndex(LineText(at.y), at.x);
            m_pBuffer->RemoveTextRange(this, at.y, at.x, at.y, next, EDIT_ACT_TYPING);
        }
    }
    MoveCaretTo(InsertAt(at, platform::CodePointToUtf8(c).c_str(), EDIT_ACT_TYPING, this));
    m_pBuffer->CloseUndoGroup(this);
}

// Reacts only to a typed line break. The indent it inserts carries another action code, so that
// insertion does not pass this test again.
void CCrystalEditView::OnUndoableEdit(int nAction, const char* pszText) {
    if (!m_bKeepIndent || nAction != EDIT_ACT_TYPING || !pszText || std::string_view(pszText) != "\r\n" ||
        m_bTypeOver || !m_pBuffer)
        return;
    // Relies on OnChar having moved the caret to the new line before it closes the group; the line
    // above is then the one that was broken.
    const TextPos caret = GetCaretTextPos();
    if (caret.y < 1) return;
    const std::string_view above = LineText(caret.y - 1);
    std::size_t n = 0;
    while (n < above.size() && IsTextBlank(static_cast<unsigned char>(above[n]))) ++n;
    // n counts the leading blanks of the line above: four spaces before a word give 4. A line of
    // blanks alone is copied whole.
    if (n == 0) return;
    // No source view: closing this insertion's own group must not indent again.
    const std::string indent(above.substr(0, n));
    MoveCaretTo(InsertAt(caret, indent.c_str(), EDIT_ACT_AUTO_INDENT, nullptr));
}

// Removes the selection, or stretches an empty range over the next character. At the end of a line
// the range covers the line break and joins the next line; at the end of the last line nothing
// happens.
void CCrystalEditView::OnDeleteForward() {
    if (!CanModify()) return;
    TextPos from, to;
    Selection().GetSelectionRange(from, to);
    if (from == to) {
        const int len = GetLineLen(to.y);
        if (to.x >= len) {
            if (to.y + 1 >= GetLineTotal()) return;
            to = {0, to.y + 1};
        } else {
            to.x = TextNextCharIndex(LineText(to.y), to.x);
        }
    }
    MoveCaretTo(from);
    m_pBuffer->RemoveTextRange(this, from.y, from.x, to.y, to.x, EDIT_ACT_DELETE);
}

// A selection is removed just as Delete removes it. Otherwise the range runs back over one
// character or, at a line start, over the break before it.
void CCrystalEditView::OnDeleteBackward() {
    if (Selection().HasSelection()) {
        OnDeleteForward();
        return;
    }
    if (!CanModify()) return;
    const TextPos old = GetCaretTextPos();
    TextPos now = old;
    if (old.x > 0)
        now.x = TextPrevCharIndex(LineText(old.y), old.x);
    else if (!m_bBackspaceStaysInLine && old.y > 0)
        now = {GetLineLen(old.y - 1), old.y - 1};
    // At the start of the text, or at a line start while m_bBackspaceStaysInLine is set, both
    // positions are equal and the buffer is left alone.
    MoveCaretTo(now);
    if (now != old) m_pBuffer->RemoveTextRange(this, now.y, now.x, old.y, old.x, EDIT_ACT_BACKSPACE);
}

void CCrystalEditView::BlockIndentRange(TextPos& from, TextPos& end, int& nLastLine) {
    Selection().GetSelectionRange(from, end);
    from.x = 0;
    if (end.x == 0) {
        nLastLine = end.y - 1;
    } else {
        nLastLine = end.y;
        // The last line of the text has no following line to end on, so the range stops at its
        // last character.
        if (end.y + 1 >= GetLineTotal())
            end.x = GetLineLen(end.y);
        else
            end = {0, end.y + 1};
    }
    Selection().SetSelectionRange(from, end);
    SetCaretTextPos(end);
    MakeVisible(end);
}

// Changes each line of the block within one undo group. Callers have checked CanModify and that
// the selection spans several lines.
void CCrystalEditView::ChangeBlockIndent(bool bIndent) {
    m_pBuffer->OpenUndoGroup(false);
    TextPos from, end;
    int last = 0;
    BlockIndentRange(from, end, last);
    const int tab = Layout().GetTabWidth();
    // Held during the loop and followed by one scroll bar update, since each line's edit can
    // change the text width.
    m_bHoldHorzBar = true;
    for (int line = from.y; line <= last; ++line) {
        if (bIndent) {
            InsertAt({0, line}, "\t", EDIT_ACT_INDENT, this);
            continue;
        }
        const std::string_view text = LineText(line);
        // One tab, up to a tab's width of spaces, or spaces and then a tab.
        int count = 0;
        // With a tab width of 4, two spaces and a tab lose all three characters, six spaces lose
        // four, and a line that starts with a letter loses none.
        while (count < tab && count < static_cast<int>(text.size())) {
            const char c = text[static_cast<std::size_t>(count)];
            if (c == '\t') {
                ++count;
                break;
            }
            if (c != ' ') break;
            ++count;
        }
        if (count > 0) m_pBuffer->RemoveTextRange(this, line, 0, line, count, EDIT_ACT_INDENT);
    }
    m_bHoldHorzBar = false;
    Scroll().UpdateHorzScrollBar(false);
    m_pBuffer->CloseUndoGroup(this);
}

void CCrystalEditView::OnTabKey() {
    if (!CanModify()) return;
    TextPos from, to;
    Selection().GetSelectionRange(from, to);
    if (from.y != to.y) {
        ChangeBlockIndent(true);
        return;
    }
    TextPos caret = GetCaretTextPos();
    // Type-over moves the caret towards the next tab stop without editing. At the line end it
    // falls through and inserts a tab.
    if (m_bTypeOver && caret.x < GetLineLen(caret.y)) {
        const std::string_view line = LineText(caret.y);
        const int tab = Layout().GetTabWidth();
        // Columns to the next stop: at column 6 with a width of 4 this is 4 - 2 = 2. On a stop it
        // is a full width, so the caret still moves.
        int n = tab - Layout().ColumnOfPos(caret.y, caret.x) % tab;
        while (n > 0 && caret.x < static_cast<int>(line.size())) {
            const bool isTab = line[static_cast<std::size_t>(caret.x)] == '\t';
            caret.x = TextNextCharIndex(line, caret.x);
            // A tab character reaches the next stop by itself, whatever is left of n.
            if (isTab) break;
            --n;
        }
        MoveCaretTo(caret);
        return;
    }
    m_pBuffer->OpenUndoGroup(false);
    EraseSelection();
    MoveCaretTo(InsertAt(GetCaretTextPos(), "\t", EDIT_ACT_TYPING, this));
    m_pBuffer->CloseUndoGroup(this);
}

// Unindents a selection that spans lines. Otherwise no text changes and the caret goes back to the
// previous tab stop.
void CCrystalEditView::OnBackTabKey() {
    if (!CanModify()) return;
    const int tab = Layout().GetTabWidth();
    TextPos from, to;
    Selection().GetSelectionRange(from, to);
    if (from.y != to.y) {
        ChangeBlockIndent(false);
        return;
    }
    const TextPos caret = GetCaretTextPos();
    if (caret.x == 0) return;
    const int column = Layout().ColumnOfPos(caret.y, caret.x);
    int target = (column / tab) * tab;
    // With a width of 4, column 10 gives target 8. Column 8 is a stop already, so its target is 4.
    if (column % tab == 0 && column > 0) target -= tab;
    const std::string_view line = LineText(caret.y);
    int col = 0, i = 0;
    // Tabs vary in width, so the index for a column is found by walking from the line start. A tab
    // at column 2 with a width of 4 leads to (2 / 4 + 1) * 4 = 4.
    while (col < target && i < static_cast<int>(line.size())) {
        col = line[static_cast<std::size_t>(i)] == '\t' ? (col / tab + 1) * tab : col + 1;
        i = TextNextCharIndex(line, i);
    }
    MoveCaretTo({i, caret.y});
}

void CCrystalEditView::OnCutText() {
    if (!CanModify() || !Selection().HasSelection()) return;
    TextPos from, to;
    Selection().GetSelectionRange(from, to);
    std::string text;
    GetRangeText(from, to, text);
    // The text goes only when the clipboard holds it.
    if (!Clipboard().PutTextOnClipboard(text.c_str())) return;
    MoveCaretTo(from);
    m_pBuffer->RemoveTextRange(this, from.y, from.x, to.y, to.x, EDIT_ACT_CUT);
}

void CCrystalEditView::OnPasteText() {
    if (!CanModify()) return;
    // Erasing the selection and inserting the text share one group, so they are undone together.
    m_pBuffer->OpenUndoGroup(false);
    EraseSelection();
    std::string text;
    if (Clipboard().GetTextFromClipboard(text) && !text.empty()) {
        const std::string lines = ToCrLfLineEnds(text);
        MoveCaretTo(InsertAt(GetCaretTextPos(), lines.c_str(), EDIT_ACT_PASTE, this));
    }
    m_pBuffer->CloseUndoGroup(this);
}

bool CCrystalEditView::CanPasteNow() { return CanModify() && Clipboard().ClipboardHasText(); }

// Stricter than the undo entry of IsCommandEnabled and than OnUndoEdit, which do not ask whether
// the last range is valid.
bool CCrystalEditView::CanUndoNow() const {
    return m_pBuffer && m_pBuffer->CanUndoStep() && m_pBuffer->IsLastUndoRangeValid();
}

bool CCrystalEditView::CanRedoNow() const { return m_pBuffer && m_pBuffer->CanRedoStep(); }

void CCrystalEditView::OnUndoEdit() {
    if (!m_pBuffer || !m_pBuffer->CanUndoStep()) return;
    TextPos caret;
    // The caret position comes from the undo step, so it is used only when the step succeeded.
    if (m_pBuffer->UndoStep(caret)) MoveCaretTo(caret);
}

void CCrystalEditView::OnRedoEdit() {
    if (!m_pBuffer || !m_pBuffer->CanRedoStep()) return;
    TextPos caret;
    if (m_pBuffer->RedoStep(caret)) MoveCaretTo(caret);
}

// With nothing to undo the label stays empty and the menu text is the bare verb with its shortcut.
std::string CCrystalEditView::GetUndoMenuText() const {
    std::string label;
    if (m_pBuffer && m_pBuffer->CanUndoStep()) m_pBuffer->GetUndoLabel(label);
    return MenuText("&Undo", "Ctrl+Z", label);
}

std::string CCrystalEditView::GetRedoMenuText() const {
    std::string label;
    if (m_pBuffer && m_pBuffer->CanRedoStep()) m_pBuffer->GetRedoLabel(label);
    return MenuText("&Redo", "Ctrl+Y", label);
}

void CCrystalEditView::DoReplaceDialog(CTextReplaceDlg&) {}

// The dialog and its search adapter are locals, so the dialog must be finished with both when
// DoReplaceDialog returns.
void CCrystalEditView::OnReplaceText() {
    if (!CanModify()) return;
    EditViewSearch search(*this);
    CTextReplaceDlg dlg(&search);
    const ReplaceDialogValues kept = m_pProfile ? LoadReplaceDialogValues(*m_pProfile) : ReplaceDialogValues{};
    dlg.m_bMatchCase = kept.matchCase;
    dlg.m_bWholeWord = kept.wholeWord;
    dlg.m_strText = kept.text;
    dlg.m_sNewText = kept.replacement;
    if (Selection().HasSelection()) {
        Selection().GetSelectionRange(m_ptReplaceFrom, m_ptReplaceTo);
        // While this is set, OnBufferChanged moves the saved ends with each edit, so the range
        // follows its text as replacements change the length.
        m_bReplaceRangeSaved = true;
        dlg.m_nScope = 0;
        dlg.m_bEnableScopeSelection = true;
        dlg.m_ptSearchPos = m_ptReplaceFrom;
        dlg.m_ptBlockBegin = m_ptReplaceFrom;
        dlg.m_ptBlockEnd = m_ptReplaceTo;
    } else {
        // Without a selection the search starts at the caret and the choice of scope is disabled.
        dlg.m_nScope = 1;
        dlg.m_bEnableScopeSelection = false;
        dlg.m_ptSearchPos = GetCaretTextPos();
    }
    Events().SetShowSelUnfocused(true);
    DoReplaceDialog(dlg);
    Events().SetShowSelUnfocused(false);
    if (m_bReplaceRangeSaved) {
        // The ends have followed the edits, so this selects the range as it now stands. Clearing
        // the flag stops the tracking.
        Selection().SetSelectionRange(m_ptReplaceFrom, m_ptReplaceTo);
        m_bReplaceRangeSaved = false;
    }
    if (m_pProfile)
        StoreReplaceDialogValues(*m_pProfile, {dlg.m_bMatchCase, dlg.m_bWholeWord, dlg.m_strText, dlg.m_sNewText});
}

void CCrystalEditView::OnBufferChanged(CCrystalTextView* pSource, CTextChangeHint* pHint, std::uint32_t dwFlags,
                                       int nLine) {
    CCrystalTextView::OnBufferChanged(pSource, pHint, dwFlags, nLine);
    if (m_bReplaceRangeSaved && pHint) {
        pHint->AdjustPoint(m_ptReplaceFrom);
        // Replacing a hit that ends the range inserts exactly at its end: the range
        // takes the replacement in, so it still covers every hit afterwards.
        const auto* insert = dynamic_cast<const CInsertHint*>(pHint);
        // Take a range from 0 to 10 on one line with a hit from 7 to 10. Once the removal has
        // brought the end back to 7, an insertion of five characters there moves it to 12. Other
        // kinds of hint make the cast null and take the general path.
        if (insert && insert->m_ptFrom == m_ptReplaceTo && m_ptReplaceFrom < m_ptReplaceTo)
            m_ptReplaceTo = insert->m_ptTo;
        else
            pHint->AdjustPoint(m_ptReplaceTo);
    }
}

// True means the id was recognised, even if its handler declined to act, as on a locked buffer.
// The shape commands for cut and paste work on text here.
bool CCrystalEditView::OnCommand(int nId) {
    using namespace text_cmd;
    switch (nId) {
        case kDelete:
            OnDeleteForward();
            return true;
        case kBackspace:
            OnDeleteBackward();
            return true;
        case kTab:
            OnTabKey();
            return true;
        case kUntab:
            OnBackTabKey();
            return true;
        case kSwitchOvrMode:
            OnToggleTypeOver();
            return true;
        case cmd::ID_CUT_SHAPES:
            OnCutText();
            return true;
        case cmd::ID_PASTE_SHAPES:
            OnPasteText();
            return true;
        case kEditReplace:
            OnReplaceText();
            return true;
        case cmd::ID_EDIT_UNDO:
            OnUndoEdit();
            return true;
        case cmd::ID_EDIT_REDO:
            OnRedoEdit();
            return true;
        default:
            return CCrystalTextView::OnCommand(nId);
    }
}

// The return value tells whether the id is known; the state itself goes into bEnabled.
bool CCrystalEditView::IsCommandEnabled(int nId, bool& bEnabled) {
    using namespace text_cmd;
    switch (nId) {
        case cmd::ID_CUT_SHAPES:
            bEnabled = Selection().HasSelection();
            return true;
        case cmd::ID_PASTE_SHAPES:
            bEnabled = Clipboard().ClipboardHasText();
            return true;
        case cmd::ID_EDIT_UNDO:
            bEnabled = m_pBuffer && m_pBuffer->CanUndoStep();
            return true;
        case cmd::ID_EDIT_REDO:
            bEnabled = m_pBuffer && m_pBuffer->CanRedoStep();
            return true;
        // For the indicators bEnabled carries an on or off state, not whether a command may run.
        case kIndicatorOvr:
            bEnabled = m_bTypeOver;
            return true;
        case kIndicatorReadOnly:
            bEnabled = m_pBuffer && m_pBuffer->IsWriteLocked();
            return true;
        case kIndicatorSpare:
            bEnabled = false;
            return true;
        default:
            return CCrystalTextView::IsCommandEnabled(nId, bEnabled);
    }
}

namespace {

// Lets the search read lines through a callback without copying the text. The callback refers to
// the view and must not outlive it. The line total is taken once, so each search builds its own.
FindLines LinesOf(CCrystalEditView& view) {
    return {view.GetLineTotal(), [&view](int line) {
                return std::string_view(view.GetLineData(line), static_cast<std::size_t>(view.GetLineLen(line)));
            }};
}

}  // namespace

bool EditViewSearch::FindTextFrom(std::string_view what, TextPos start, unsigned flags, bool wrap, TextPos& found) {
    // The qualifier is needed to reach the free function; the bare name would find this method.
    return editor::FindTextFrom(LinesOf(m_view), what, start, flags, wrap, found);
}

bool EditViewSearch::FindTextInRange(std::string_view what, TextPos start, TextPos blockBegin, TextPos blockEnd,
                                     unsigned flags, bool wrap, TextPos& found) {
    return editor::FindTextInRange(LinesOf(m_view), what, start, blockBegin, blockEnd, flags, wrap, found);
}

void EditViewSearch::SelectFoundText(TextPos pos, int length) { m_view.Search().SelectFoundText(pos, length); }

bool EditViewSearch::ReplaceSelectedText(std::string_view text) { return m_view.ReplaceSelectedText(text); }

TextPos EditViewSearch::CaretPos() const { return m_view.GetCaretTextPos(); }

// ---------------------------------------------------------------------------
// Drag and drop.

int CCrystalEditView::GetDragEffects() { return kDropEffectCopy | kDropEffectMove; }

// Completes a move by removing the dragged text; after a copy or a refused drop it stays. A drop
// onto the dragged selection is reported as no effect by OnDropText.
void CCrystalEditView::OnDragFinished(int nEffect) {
    if (!m_bTextDragActive || nEffect != kDropEffectMove || !m_pBuffer) return;
    m_pBuffer->RemoveTextRange(this, m_ptDragFrom.y, m_ptDragFrom.x, m_ptDragTo.y, m_ptDragTo.x,
                               EDIT_ACT_DRAG_AND_DROP);
}

int CCrystalEditView::OnDragEnter(bool bHasText, PointI point, bool bCtrl) {
    if (!bHasText) {
        HideDropCaret();
        return kDropEffectNone;
    }
    ShowDropCaret(point);
    return bCtrl ? kDropEffectCopy : kDropEffectMove;
}

// Each accepted move goes through OnDragEnter again, which makes the drop caret follow the
// pointer.
int CCrystalEditView::OnDragOver(bool bHasText, PointI point, bool bCtrl) {
    if (!bHasText || !CanModify() || Clipboard().IsDragDropDisabled()) {
        HideDropCaret();
        return kDropEffectNone;
    }
    return OnDragEnter(bHasText, point, bCtrl);
}

void CCrystalEditView::OnDragLeave() { HideDropCaret(); }

int CCrystalEditView::OnDragScroll(PointI point, bool bCtrl) {
    ScrollForDrop(point);
    return bCtrl ? kDropEffectCopy : kDropEffectMove;
}

bool CCrystalEditView::OnDrop(bool bHasText, const std::string& text, PointI point) {
    // Must come before the insertion: it puts the old caret position back, which would otherwise
    // overwrite the one DropTextAt sets.
    HideDropCaret();
    if (!bHasText || !CanModify() || Clipboard().IsDragDropDisabled()) return false;
    return DropTextAt(text, point);
}

int CCrystalEditView::OnDragOverText(PointI point, unsigned keyState, bool bEnter) {
    const bool ctrl = (keyState & kTextMouseCtrl) != 0;
    if (bEnter) return OnDragEnter(true, point, ctrl);
    // The window sends no scroll requests of its own: a drag held near an edge
    // scrolls with each move that could drop.
    if (OnDragOver(true, point, ctrl) == kDropEffectNone) return kDropEffectNone;
    return OnDragScroll(point, ctrl);
}

void CCrystalEditView::OnDragLeaveText() { OnDragLeave(); }

int CCrystalEditView::OnDropText(const std::string& text, PointI point, unsigned keyState) {
    const int effect = (keyState & kTextMouseCtrl) ? kDropEffectCopy : kDropEffectMove;
    return OnDrop(true, text, point) ? effect : kDropEffectNone;
}

// Borrows the caret to mark the drop position. Only the first call of a drag saves the real
// position; later calls just move the mark, so the saved one is not overwritten.
void CCrystalEditView::ShowDropCaret(PointI point) {
    if (!m_bDropCaretShown) {
        ConcealCaret();
        m_ptCaretBeforeDrop = GetCaretTextPos();
        m_bDropCaretShown = true;
    }
    m_ptDragOverPos = Layout().PointToTextPos(point);
    if (!m_pHost) return;
    // A position left of the first visible column has no place in the visible text, so the caret
    // is hidden.
    if (Layout().ColumnOfPos(m_ptDragOverPos.y, m_ptDragOverPos.x) < m_nFirstVisibleColumn) {
        m_pHost->HideCaret();
        return;
    }
    const PointI p = Layout().TextPosToPoint(m_ptDragOverPos);
    m_pHost->ShowCaret({p.x, p.y, p.x + 2, p.y + Layout().GetLineHeightPx()});
}

// Does nothing unless the drop caret is up, so the drag handlers can call it without checking.
void CCrystalEditView::HideDropCaret() {
    if (!m_bDropCaretShown) return;
    SetCaretTextPos(m_ptCaretBeforeDrop);
    RevealCaret();
    m_bDropCaretShown = false;
}

void CCrystalEditView::ScrollForDrop(PointI point) {
    if (!m_pHost) return;
    const int width = m_pHost->ClientWidth();
    const int height = m_pHost->ClientHeight();
    // At most one direction is chosen, and the vertical edges are tested first, so a corner
    // scrolls up or down. With a height of 300, y below 5 scrolls up and y from 295 scrolls down.
    // The left band is measured from the margin: a margin of 20 puts it at x below 25.
    void (TextScroller::*nudge)() = nullptr;
    if (point.y < kDropEdge)
        nudge = &TextScroller::NudgeUp;
    else if (point.y >= height - kDropEdge)
        nudge = &TextScroller::NudgeDown;
    else if (point.x < Layout().GetMarginWidthPx() + kDropEdge)
        nudge = &TextScroller::NudgeLeft;
    else if (point.x >= width - kDropEdge)
        nudge = &TextScroller::NudgeRight;
    if (!nudge) return;
    // The order matters: the mark comes down before the text shifts, the window repaints, and the
    // mark is then placed at the text position now under the pointer.
    HideDropCaret();
    (Scroll().*nudge)();
    m_pHost->UpdateNow();
    ShowDropCaret(point);
}

bool CCrystalEditView::DropTextAt(const std::string& text, PointI point) {
    const TextPos p = Layout().PointToTextPos(point);
    // Applies only to a drag begun in this view; text from elsewhere dropped on a selection is
    // inserted.
    if (m_bTextDragActive && Selection().IsPointSelected(p)) {
        // Onto the dragged selection itself: nothing moves.
        MoveCaretTo(p);
        return false;
    }
    const std::string lines = ToCrLfLineEnds(text);
    const TextPos end = InsertAt(p, lines.c_str(), EDIT_ACT_DRAG_AND_DROP, this);
    Selection().SetAnchorPos(p);
    // The insertion goes in at p, so p still marks the start and the dropped text ends up
    // selected.
    Selection().SetSelectionRange(p, end);
    SetCaretTextPos(end);
    MakeVisible(end);
    return true;
}

}  // namespace glim::editor
