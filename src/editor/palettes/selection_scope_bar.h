#pragma once
// The selection-scope bar of the Tools palette's options area (page 4333) without its window: a
// drop-down list of the four frame scopes. Choosing an entry posts its scope command to the
// window; a scope changed any other way (menu, tools) is shown here without anything posted.

#include <span>

namespace glim::editor {
class EditorContext;
}

namespace glim::editor::palettes {

inline constexpr int kScopeListControl = 1457;
inline constexpr const char* kScopeBarTip =
    "Selection scope (this frame, all frames, this frame to start, this frame to end)";

struct ScopeEntry {
    int command;  // the Shapes/Selection Scope command
    const char* text;
};
// The list's four entries in the order of the frame's scope values 0..3.
std::span<const ScopeEntry> ScopeEntries();
// The entry of a scope command; -1 for any other id.
int ScopeEntryOf(int scopeCommand);

class SelectionScopeBar {
public:
    // Opens on the frame's scope.
    explicit SelectionScopeBar(EditorContext& frame);

    // The entry on view and the scope command it stands for.
    int Entry() const { return ScopeEntryOf(m_nCommand); }
    int ScopeCommand() const { return m_nCommand; }

    // Shows the entry of a scope command without posting anything; another id changes nothing.
    // True when the entry on view changed.
    bool SetScope(int scopeCommand);
    // The user chose an entry: its command is posted when the frame is not already at that
    // scope. An index outside the list does nothing.
    void Choose(int index);
    // Shows the frame's scope again when it changed without a command (a scope outside the four
    // leaves the entry alone). True when the entry on view changed.
    bool Follow();

private:
    EditorContext& m_Frame;
    int m_nCommand = 0;
};

}  // namespace glim::editor::palettes
