// The editor's keyboard map as data, and the view's keys.

#include "editor/text/text_view_keys.h"

#include "editor/text/text_view.h"

namespace glim::editor {

namespace {

// Virtual-key codes of the key table.
constexpr int kTextVkBack = 0x08, kTextVkTab = 0x09, kTextVkPrior = 0x21, kTextVkNext = 0x22, kTextVkEnd = 0x23,
              kTextVkHome = 0x24, kTextVkLeft = 0x25, kTextVkUp = 0x26, kTextVkRight = 0x27, kTextVkDown = 0x28,
              kTextVkInsert = 0x2D, kTextVkDelete = 0x2E, kTextVkF2 = 0x71, kTextVkF3 = 0x72;

// Builds the map from key and exact modifiers to command. The movement commands come in pairs:
// with Shift the command is the plain one plus 1, so the number after each such constant must stay
// reserved for it. Letters and digits are written as characters because their virtual-key codes
// equal the ASCII codes of 'A' to 'Z' and '0' to '9'.
std::vector<TextKeyBinding> MakeTextViewKeyTable() {
    using namespace text_cmd;
    constexpr unsigned S = kTextKeyShift, C = kTextKeyCtrl, A = kTextKeyAlt;
    std::vector<TextKeyBinding> t = {
        {kTextVkLeft, 0, kCharLeft},
        {kTextVkLeft, S, kCharLeft + 1},
        {kTextVkRight, 0, kCharRight},
        {kTextVkRight, S, kCharRight + 1},
        {kTextVkLeft, C, kWordLeft},
        {kTextVkLeft, C | S, kWordLeft + 1},
        {kTextVkRight, C, kWordRight},
        {kTextVkRight, C | S, kWordRight + 1},
        {kTextVkUp, 0, kLineUp},
        {kTextVkUp, S, kLineUp + 1},
        {kTextVkDown, 0, kLineDown},
        {kTextVkDown, S, kLineDown + 1},
        {kTextVkUp, C, kScrollUp},
        {kTextVkDown, C, kScrollDown},
        {kTextVkPrior, 0, kPageUp},
        {kTextVkPrior, S, kPageUp + 1},
        {kTextVkNext, 0, kPageDown},
        {kTextVkNext, S, kPageDown + 1},
        {kTextVkEnd, 0, kLineEnd},
        {kTextVkEnd, S, kLineEnd + 1},
        {kTextVkHome, 0, kHome},
        {kTextVkHome, S, kHome + 1},
        {kTextVkHome, C, kTextBegin},
        {kTextVkHome, C | S, kTextBegin + 1},
        {kTextVkEnd, C, kTextEnd},
        {kTextVkEnd, C | S, kTextEnd + 1},
        {kTextVkF2, C, kToggleMark},
        {kTextVkF2, 0, kNextMark},
        {kTextVkF2, S, kPrevMark},
        {kTextVkF2, C | S, kClearAllMarks},
        {'A', C, kEditSelectAll},
        {'C', C, cmd::ID_COPY_SHAPES},
        {kTextVkInsert, C, cmd::ID_COPY_SHAPES},
        {'F', C, cmd::ID_EDIT_FIND},
        {kTextVkF3, 0, kEditRepeat},
        {kTextVkF3, S, kFindPrevious},
        {'H', C, kEditReplace},
        {'X', C, cmd::ID_CUT_SHAPES},
        {kTextVkDelete, S, cmd::ID_CUT_SHAPES},
        {'V', C, cmd::ID_PASTE_SHAPES},
        {kTextVkInsert, S, cmd::ID_PASTE_SHAPES},
        {'Z', C, cmd::ID_EDIT_UNDO},
        {kTextVkBack, A, cmd::ID_EDIT_UNDO},
        {'Y', C, cmd::ID_EDIT_REDO},
        {kTextVkDelete, 0, kDelete},
        {kTextVkBack, 0, kBackspace},
        {kTextVkBack, C, kDeleteWordBack},
        {kTextVkTab, 0, kTab},
        {kTextVkTab, S, kUntab},
        {kTextVkInsert, 0, kSwitchOvrMode},
    };
    // Ctrl toggles and Alt goes to a bookmark: for n = 3 the key '3' gets kToggleBookmark0 + 3 and
    // kGoBookmark0 + 3. Both constants therefore need ten consecutive command numbers.
    for (int n = 0; n < 10; ++n) {
        t.push_back({'0' + n, C, kToggleBookmark0 + n});
        t.push_back({'0' + n, A, kGoBookmark0 + n});
    }
    return t;
}

}  // namespace

// Built at the first call and kept until the program ends, so TextViewKeys can hold a pointer to
// it.
const std::vector<TextKeyBinding>& TextViewKeyTable() {
    static const std::vector<TextKeyBinding> table = MakeTextViewKeyTable();
    return table;
}

// Modifiers must match exactly: Ctrl+Shift+C does not fall back to the entry for Ctrl+C. The first
// match wins, and 0 means no match, so no command in a table may be numbered 0.
int TranslateTextKey(const std::vector<TextKeyBinding>& table, int virtualKey, unsigned modifiers) {
    for (const TextKeyBinding& b : table)
        if (b.virtualKey == virtualKey && b.modifiers == modifiers) return b.command;
    return 0;
}

const std::vector<TextKeyBinding>* TextResourceModule::FindKeyTable(int id) const {
    return id == kTextKeyTableId ? &TextViewKeyTable() : nullptr;
}

const TextResourceModule& ApplicationTextResources() {
    static const TextResourceModule module;
    return module;
}

int TextViewKeys::TranslateKey(int virtualKey, unsigned modifiers) {
    // The flag is separate from the pointer so that a module without a key table, which gives
    // null, is asked just once. A resource module that changes after the first key is not noticed.
    if (!m_bKeyTableLoaded) {
        m_pKeyTable = m_view.GetResourceModule().FindKeyTable(kTextKeyTableId);
        m_bKeyTableLoaded = true;
    }
    return m_pKeyTable ? TranslateTextKey(*m_pKeyTable, virtualKey, modifiers) : 0;
}

bool TextViewKeys::OnKey(int virtualKey, unsigned modifiers) {
    const int command = TranslateKey(virtualKey, modifiers);
    if (command == 0) return false;
    bool enabled = true;
    // A command is held back when IsCommandEnabled returns true and sets enabled to false; if it
    // returns false, the command still runs. A disabled key counts as used, so the caller does not
    // treat it as unmapped.
    if (m_view.IsCommandEnabled(command, enabled) && !enabled) return true;
    m_view.OnCommand(command);
    // Every key of the table is the view's, handled or not (Ctrl+Backspace does nothing).
    return true;
}
}  // namespace glim::editor
