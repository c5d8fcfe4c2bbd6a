/*
 * Routes questions and orders about a pane to whoever keeps it: a seam set for that pane, the
 * properties panel's keeper, or the pane host. The host's own commands pass through here to the
 * command registry. None of these keepers is owned, and a missing one makes a query answer false
 * and an order do nothing.
 */
#include "editor/state/window_panes.h"

#include "editor/context/editor_context.h"
#include "editor/state/panel_keeper.h"

namespace glim::editor {

bool WindowPanes::IsPaneOpen(PaneWindow pane) const {
    // A seam takes precedence over the other keepers, and ClosePane follows the same order so that
    // both speak of the same window. The pane's value is the array index, so it must not exceed
    // MovieOverview.
    if (const PaneSeam* seam = m_Seams[static_cast<int>(pane)]) return seam->IsPaneOpen();
    if (pane == PaneWindow::PropertiesPanel) return m_pProperties && m_pProperties->IsShown();
    return m_pHost && m_pHost->HandlesPane(pane) && m_pHost->IsPaneOpen(pane);
}

void WindowPanes::ClosePane(PaneWindow pane) {
    if (PaneSeam* seam = m_Seams[static_cast<int>(pane)]) {
        seam->ClosePane();
        return;
    }
    if (pane == PaneWindow::PropertiesPanel) {
        if (m_pProperties) m_pProperties->Dismiss();
    } else if (m_pHost && m_pHost->HandlesPane(pane)) {
        m_pHost->ClosePane(pane);
    }
}

void WindowPanes::EmptyPane(PaneWindow pane) {
    // Only the host is asked, as a seam has no call for emptying or rebuilding.
    if (m_pHost && m_pHost->HandlesPane(pane)) m_pHost->EmptyPane(pane);
}

void WindowPanes::RefreshPane(PaneWindow pane) {
    if (m_pHost && m_pHost->HandlesPane(pane)) m_pHost->RefreshPane(pane);
}

bool WindowPanes::PaneNeedsRebuild(PaneWindow pane) const {
    return m_pHost && m_pHost->HandlesPane(pane) && m_pHost->PaneNeedsRebuild(pane);
}

bool WindowPanes::OpenBySeam(int commandId) {
    for (PaneSeam* seam : m_Seams)
        if (seam && seam->OpenCommand() == commandId) {
            // A pane already open still counts as handled, so the caller does not go on to run the
            // command.
            if (!seam->IsPaneOpen()) seam->OpenPane();
            return true;
        }
    return false;
}

void WindowPanes::SetPaneHost(PaneHost* host) {
    // The host must be stored before registering, because Register and RegisterChecks read their
    // command ids from it.
    m_pHost = host;
    m_Frame.RegisterCommands();
}

void WindowPanes::Register(CommandRegistry& registry) {
    if (m_pHost) registry.Handle(m_pHost->PaneCommandIds(), *this);
}

void WindowPanes::RegisterChecks(CommandRegistry& registry) const {
    if (m_pHost) registry.Check(m_pHost->PaneCheckedIds(), *this);
}

bool WindowPanes::IsCommandEnabled(int commandId) const {
    // No answer from the host counts as disabled.
    return m_pHost && m_pHost->PaneCommandEnabled(commandId).value_or(false);
}

bool WindowPanes::RunCommand(int commandId) { return m_pHost && m_pHost->RunPaneCommand(commandId).value_or(false); }

bool WindowPanes::IsCommandChecked(int commandId) const {
    return m_pHost && m_pHost->PaneCommandChecked(commandId).value_or(false);
}

}  // namespace glim::editor
