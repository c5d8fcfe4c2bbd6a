#pragma once
// The main window's pane windows as the controller reaches them: the properties panel it keeps
// itself, the structure panes of the pane host, and the panes the window keeps on its own (the
// Symbol Library), each through the seam the window gives for it, so that a preview or a layout
// change closes them and opens them again.

#include "editor/playback/preview_playback.h"
#include "editor/table/command_registry.h"

namespace glim::editor {

class EditorContext;
class PanelKeeper;

// A pane window the window keeps on its own: whether it is open, how it closes, and the Views
// command that opens it (the preview reopens it by that command).
class PaneSeam {
public:
    virtual ~PaneSeam() = default;
    virtual bool IsPaneOpen() const = 0;
    virtual void ClosePane() = 0;
    virtual int OpenCommand() const = 0;
    virtual void OpenPane() = 0;
};

// Also the handler of the pane host's own commands, registered while a host is set.
class WindowPanes : public CommandHandler {
public:
    explicit WindowPanes(EditorContext& frame) : m_Frame(frame) {}

    bool IsPaneOpen(PaneWindow pane) const;
    void ClosePane(PaneWindow pane);
    // Deletes every row of an open pane, which stays open.
    void EmptyPane(PaneWindow pane);
    // Rebuilds an open pane from the document.
    void RefreshPane(PaneWindow pane);
    bool PaneNeedsRebuild(PaneWindow pane) const;
    // Opens the pane whose seam opens by this command, unless it is open; false when no seam
    // opens by it.
    bool OpenBySeam(int commandId);

    // The window's seam of a pane it keeps; null when it has none (any more).
    void SetPaneSeam(PaneWindow pane, PaneSeam* seam) { m_Seams[static_cast<int>(pane)] = seam; }
    // The keeper of the structure panes and their commands; null when there is none. The
    // window's commands are registered again with the host's.
    void SetPaneHost(PaneHost* host);
    PaneHost* GetPaneHost() const { return m_pHost; }
    // The properties panel's keeper, which the controller gives once its command groups are made.
    void SetPropertiesPanel(PanelKeeper* panel) { m_pProperties = panel; }

    // ---- the pane host's commands ----
    void Register(CommandRegistry& registry);
    void RegisterChecks(CommandRegistry& registry) const;
    bool IsCommandEnabled(int commandId) const override;
    bool RunCommand(int commandId) override;
    bool IsCommandChecked(int commandId) const override;

private:
    EditorContext& m_Frame;
    PaneHost* m_pHost = nullptr;
    PanelKeeper* m_pProperties = nullptr;
    PaneSeam* m_Seams[static_cast<int>(PaneWindow::MovieOverview) + 1] = {};
};

}  // namespace glim::editor
