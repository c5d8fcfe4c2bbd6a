/*
 * Keeps the scope list in step with the frame. The table order is the link between the two: an
 * entry's index is the frame's scope value, so reordering the rows would choose the wrong scope.
 * Choose sends a command to the frame, while SetScope and Follow just change what is shown.
 */
#include "editor/palettes/selection_scope_bar.h"

#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"

namespace glim::editor::palettes {

namespace {

constexpr ScopeEntry kScopeBarEntries[] = {
    {cmd::ID_SCOPE_THIS_FRAME, "This Frame"},
    {cmd::ID_SCOPE_ALL_FRAMES, "All Frames"},
    {cmd::ID_SCOPE_TO_FIRST, "This Frame to First Frame"},
    {cmd::ID_SCOPE_TO_LAST, "This Frame To Last Frame"},
};

}  // namespace

std::span<const ScopeEntry> ScopeEntries() { return kScopeBarEntries; }

int ScopeEntryOf(int scopeCommand) {
    for (int i = 0; i < 4; ++i)
        if (kScopeBarEntries[i].command == scopeCommand) return i;
    return -1;
}

SelectionScopeBar::SelectionScopeBar(EditorContext& frame) : m_Frame(frame) {
    const int scope = frame.GetSelectionScope();
    // A scope outside 0..3 opens on the first entry, so m_nCommand is a listed command from the
    // start.
    m_nCommand = kScopeBarEntries[scope >= 0 && scope <= 3 ? scope : 0].command;
}

bool SelectionScopeBar::SetScope(int scopeCommand) {
    if (ScopeEntryOf(scopeCommand) < 0 || scopeCommand == m_nCommand) return false;
    m_nCommand = scopeCommand;
    return true;
}

void SelectionScopeBar::Choose(int index) {
    if (index < 0 || index > 3) return;
    m_nCommand = kScopeBarEntries[index].command;
    // Since m_nCommand is already set, a later SetScope with the same command returns false.
    if (m_Frame.GetSelectionScope() != index) m_Frame.PostCommand(m_nCommand);
}

bool SelectionScopeBar::Follow() {
    const int scope = m_Frame.GetSelectionScope();
    if (scope < 0 || scope > 3) return false;
    return SetScope(kScopeBarEntries[scope].command);
}

}  // namespace glim::editor::palettes
