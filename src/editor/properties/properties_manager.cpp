/*
 * Owns the single open panel and moves it between closed, open and collapsed. Opening and
 * refreshing pull a fresh record and context through the source callbacks, choose a panel kind
 * from them, and either update the panel in place or build another. Edits flow the other way: the
 * panel returns the commands it has pending, the manager finishes its own change of state, and
 * only then does Send pass them to `post`. The window, when there is one, is told of each step.
 */
#include "editor/properties/properties_manager.h"

#include "base/host/host.h"

namespace glim::editor::props {

PropertiesManager::PropertiesManager(Source source) : m_Source(std::move(source)) {}

// The timer's callback captures `this`, so a pending refresh must not outlive the manager.
PropertiesManager::~PropertiesManager() { StopRefreshTimer(); }

PropertyState PropertiesManager::Gather() {
    ++m_nGathers;
    PropertyState s = m_Source.gather ? m_Source.gather() : PropertyState{};
    // Nothing inside a button can be made a mask.
    if (m_Source.context && m_Source.context().buttonMovie) s.m_bMaskAllowed = 0;
    return s;
}

PanelRect RestoreTabPlace(const PanelRect& panel, int tabWidth, int tabHeight) {
    // The right edges coincide: a panel at left 100 and 300 wide with a tab 20 wide puts the tab
    // at 380, and PanelPlaceFromTab leads back from there to 380 + 20 - 300 = 100.
    return {panel.left + panel.width - tabWidth, panel.top, tabWidth, tabHeight};
}

PanelRect PanelPlaceFromTab(const PanelRect& tab, int panelWidth, int panelHeight) {
    return {tab.left + tab.width - panelWidth, tab.top, panelWidth, panelHeight};
}

void PropertiesManager::Build(const PropertyState& state, bool anySelected) {
    // A new panel always shows expanded, even when the one it replaces was collapsed.
    m_bCollapsed = false;
    PanelContext context = m_Source.context ? m_Source.context() : PanelContext{};
    const PanelKind kind = ChoosePanelKind(state, anySelected);
    if (TakesBodyEditState(kind, context.editState)) {
        if (setEditState) setEditState(kBodyEditState);
        // The context was read before the state changed, so the copy is updated too; otherwise the
        // panel would be built under the old state.
        context.editState = kBodyEditState;
    }
    m_pPanel = std::make_unique<PropertiesPanel>(PanelSpecOf(kind), state, context);
    ++m_nBuilds;
    if (window) window->PanelBuilt(*m_pPanel);
}

void PropertiesManager::Toggle() {
    if (m_pPanel)
        Close();
    else
        Open();
}

void PropertiesManager::Open() {
    if (m_pPanel) return;
    const bool anySelected = m_Source.anySelected && m_Source.anySelected();
    if (!anySelected) {
        Build(PropertyState{}, false);
        return;
    }
    // Goes before Gather, so that the record describes the shape chosen here.
    if (m_Source.chooseGroupMember) m_Source.chooseGroupMember();
    Build(Gather(), true);
}

void PropertiesManager::Close() {
    if (!m_pPanel) return;
    StopRefreshTimer();
    // Moving the panel out first makes IsShown false before any command is posted, so a
    // RequestRefresh caused by one of them returns at once.
    std::unique_ptr<PropertiesPanel> panel = std::move(m_pPanel);
    const std::vector<PostedCommand> pending = panel->CommitAll();
    panel.reset();
    m_bCollapsed = false;
    if (window) window->PanelClosed();
    Send(pending);
}

void PropertiesManager::Dismiss() {
    if (!m_pPanel) return;
    StopRefreshTimer();
    m_pPanel.reset();
    m_bCollapsed = false;
    if (window) window->PanelClosed();
}

void PropertiesManager::Collapse() {
    if (!m_pPanel || m_bCollapsed) return;
    const std::vector<PostedCommand> pending = m_pPanel->CommitAll();
    m_bCollapsed = true;
    if (window) window->PanelCollapsed(true);
    Send(pending);
}

void PropertiesManager::Expand() {
    if (!m_pPanel || !m_bCollapsed) return;
    m_bCollapsed = false;
    if (window) window->PanelCollapsed(false);
}

void PropertiesManager::ShowHelp() {
    if (m_pPanel && showHelp) showHelp(PanelHelpTopic(m_pPanel->Kind()));
}

void PropertiesManager::Refresh() {
    // Also clears the timer id, without which later calls to RequestRefresh would be ignored.
    StopRefreshTimer();
    if (!m_pPanel) return;
    const PropertyState state = Gather();
    const bool anySelected = m_Source.anySelected && m_Source.anySelected();
    if (PanelFits(m_pPanel->Kind(), state, anySelected)) {
        m_pPanel->UpdateFromState(state, m_Source.context ? m_Source.context() : PanelContext{});
        if (window) window->PanelRefreshed(*m_pPanel);
        return;
    }
    // The old panel goes without committing: what was typed belongs to the old selection.
    Dismiss();
    Build(anySelected ? state : PropertyState{}, anySelected);
}

void PropertiesManager::RequestRefresh() {
    if (!m_pPanel || m_nRefreshTimer) return;
    m_nRefreshTimer = platform::GetHost().StartTimer(0, [this] { Refresh(); });
    // Without a timer the refresh cannot wait.
    if (!m_nRefreshTimer) Refresh();
}

void PropertiesManager::StopRefreshTimer() {
    if (!m_nRefreshTimer) return;
    platform::GetHost().StopTimer(m_nRefreshTimer);
    m_nRefreshTimer = 0;
}

void PropertiesManager::Send(const std::vector<PostedCommand>& commands) {
    if (!post) return;
    for (const PostedCommand& c : commands) post(c);
}

void PropertiesManager::ClickButton(int controlId) {
    if (!m_pPanel) return;
    const std::optional<PostedCommand> posted = m_pPanel->ClickPanelButton(controlId);
    // The window shows the latched button before the command runs, since the command may lead to
    // the panel being replaced.
    if (window) window->PanelRefreshed(*m_pPanel);
    if (posted) Send({*posted});
}

void PropertiesManager::SwitchPage(ListId page) {
    if (!m_pPanel) return;
    // Must precede SetActivePage, so that typed text is committed while its own page is still the
    // active one.
    const std::vector<PostedCommand> pending = m_pPanel->CommitAll();
    m_pPanel->SetActivePage(page);
    Send(pending);
}

}  // namespace glim::editor::props
