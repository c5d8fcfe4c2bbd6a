#pragma once
// The one Object Properties panel and its kind: opened and closed on request, refreshed in
// place after every change while the selection keeps its kind, replaced by a panel of the new
// kind when it does not. Refresh requests made within one turn of the event loop are served by
// one refresh (a host timer of no delay), so a drag of many shapes gathers once per turn.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/properties/property_panels.h"
#include "editor/state/panel_keeper.h"

namespace glim::editor::props {

// Screen rectangles of the panel and its restore tab.
struct PanelRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PanelRect&) const = default;
};
// Where the restore tab goes when the panel collapses: its right edge on the panel's, at the
// panel's top; and where the panel goes back to: its right edge and top on the tab's.
PanelRect RestoreTabPlace(const PanelRect& panel, int tabWidth, int tabHeight);
PanelRect PanelPlaceFromTab(const PanelRect& tab, int panelWidth, int panelHeight);

// The window that shows the panel.
class PanelWindow {
public:
    virtual ~PanelWindow() = default;
    // A panel was built: shown where the last one was.
    virtual void PanelBuilt(PropertiesPanel& panel) = 0;
    // The open panel took a new record (its rows may show other values and flags).
    virtual void PanelRefreshed(PropertiesPanel& panel) = 0;
    virtual void PanelClosed() = 0;
    // The panel went behind its restore tab (true) or came back from it (false).
    virtual void PanelCollapsed(bool collapsed) = 0;
};

class PropertiesManager : public PanelKeeper {
public:
    // What the manager reads of the main frame.
    struct Source {
        std::function<PropertyState()> gather;    // the selection's record
        std::function<bool()> anySelected;        // a shape of the current key frame is selected
        std::function<PanelContext()> context;    // button movie, symbol state, skill, edit state
        std::function<void()> chooseGroupMember;  // "Select Which Shape" before a panel opens
    };
    explicit PropertiesManager(Source source);
    ~PropertiesManager();
    PropertiesManager(const PropertiesManager&) = delete;
    PropertiesManager& operator=(const PropertiesManager&) = delete;

    // Where the panel's rows send their commands (the main frame, posted with their values).
    std::function<void(const PostedCommand&)> post;
    // Opens a help page (the panel's help button).
    std::function<void(const std::string& topic)> showHelp;
    // The window that shows the panel; none without a window.
    PanelWindow* window = nullptr;
    // Sets the main frame's editing state: a bones panel built under another state than the
    // body's or the bones' makes it the body's.
    std::function<void(int editState)> setEditState;

    bool IsShown() const override { return m_pPanel != nullptr; }
    PropertiesPanel* Panel() const { return m_pPanel.get(); }
    int BuildCount() const { return m_nBuilds; }
    int GatherCount() const { return m_nGathers; }

    // Ctrl+F3: closes an open panel, else opens one.
    void Toggle();
    void Open();
    // Commits a value still being typed, then closes.
    void Close();
    // Closes without committing: the panes are put away around a preview, a document change or a
    // skill-level change, and a value typed then belongs to what is going away.
    void Dismiss() override;
    // Refreshes the open panel now, or replaces it when its kind no longer fits.
    void Refresh();
    // Asks for a refresh at the next turn of the event loop; requests until then are one.
    void RequestRefresh();
    bool RefreshPending() const { return m_nRefreshTimer != 0; }

    // The panel's own edits, as the list drives them; what they post goes to `post`.
    void Send(const std::vector<PostedCommand>& commands);
    // A tab switch commits what was typed on the page being left, to its own row.
    void SwitchPage(ListId page);
    // A button above the lists (Symbol, Frames, States, Body, Bones): it latches, and its
    // command goes to `post`.
    void ClickButton(int controlId);

    // The collapse button: what was typed is committed, the panel hides behind its restore tab;
    // the tab's button brings it back. The panel stays open either way.
    void Collapse();
    void Expand();
    bool IsCollapsed() const { return m_bCollapsed; }
    // The help button: the open panel's help page.
    void ShowHelp();

private:
    void Build(const PropertyState& state, bool anySelected);
    PropertyState Gather();
    void StopRefreshTimer();

    Source m_Source;
    std::unique_ptr<PropertiesPanel> m_pPanel;
    int m_nRefreshTimer = 0;
    bool m_bCollapsed = false;
    int m_nBuilds = 0;
    int m_nGathers = 0;
};

}  // namespace glim::editor::props
