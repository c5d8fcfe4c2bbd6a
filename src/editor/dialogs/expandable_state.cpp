/*
 * Changes the expanded state in one place, LayoutExpanded; SetExpanded wraps it, asking the owner
 * before and telling it after.
 */
#include "editor/dialogs/expandable_state.h"

namespace glim::editor {

bool ExpandableState::SetExpanded(bool expanded) {
    if (expanded == m_bExpanded) return true;
    if (owner && !owner->MayToggle(m_bExpanded)) return false;
    LayoutExpanded(expanded);
    if (owner) owner->Toggled(m_bExpanded);
    // Without the parts the state has not moved, so the answer is false.
    return m_bExpanded == expanded;
}

void ExpandableState::LayoutExpanded(bool expanded) {
    if (expanded == m_bExpanded || !hasParts) return;
    m_bExpanded = expanded;
    if (layout) layout(expanded);
}

}  // namespace glim::editor
