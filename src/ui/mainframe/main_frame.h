#pragma once

#include "base/settings/window_placement.h"
#include "editor/bars/bar_set.h"
#include "editor/bars/skill_levels.h"
#include "editor/controller/mode_bars.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/table/command_registry.h"
#include "editor/table/command_table.h"
#include "ui/mainframe/frame_bars.h"
#include "ui/mainframe/frame_levels.h"
#include "ui/mainframe/frame_shell.h"

#include <QMainWindow>
#include <QPointer>

#include <deque>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace glim {
class CFunView;
namespace platform {
class AppProfile;
}
namespace editor {
class EditorContext;
class MainWindowController;
}  // namespace editor
}  // namespace glim

namespace glim::ui {

class PropertiesWindow;
class ScoreDialog;
class NumericTransformDialog;
class CFlyoutBar;
class CListsBar;
class CModeBar;
class CNavBar;
class CNavBarX;
class CPaletteButton;
class CToolPalette;
class ToolColourWindows;

// The editor's main window: the menu of the skill level, the bars and the Tools palette map to
// command ids, which go to the Qt-free MainWindowController; the drawing view is the central widget.
// The editor reaches the window through three objects of its own: FrameShell (the bars, palettes
// and dialogs the editor asks for), FrameLevels (the skill levels' menus and flags) and FrameBars
// (the bars', palettes' and fly-outs' widgets).
class CMainFrame : public QMainWindow {
    Q_OBJECT
    friend class FrameShell;
    friend class FrameLevels;
    friend class FrameBars;

public:
    explicit CMainFrame(editor::MainWindowController& controller);
    ~CMainFrame() override;

    // The window's placement in the profile's terms, and back.
    app::WindowPlacement CurrentPlacement() const;
    void ApplyPlacement(const app::WindowPlacement& placement);
    // The work area of the desktop the window stands on.
    app::ScreenRect WorkArea() const;

    // Runs a command id (menus, tool bars, palettes and posted commands end here), then the
    // commands it posted, in order.
    void OnCommand(int commandId);
    // A command to run after the current one.
    void PostCommand(int commandId);
    // Called when the window is asked to close: the application saves its placement and settings
    // here. Returning false keeps the window open; true commits the close, which ends when
    // FinishClose is called (the handler's close timer).
    void SetCloseHandler(std::function<bool(CMainFrame&)> handler) { m_closeHandler = std::move(handler); }
    // Ends a committed close: the window closes and the program ends with it.
    void FinishClose();
    // The steps of a committed close: the score, the Movie Overview, then every other window and
    // palette of the main window.
    void CloseScoreAtExit() { CloseScore(); }
    void CloseOverviewAtExit();
    void CloseOtherWindowsAtExit();

    // Brings title, view, bars, palettes and menu states up to date with the controller.
    void Refresh();
    // Pane refresh requests of the core (platform::RefreshFlags).
    void RefreshPanes(unsigned flags);
    // Opens the Tools palette of the skill level (the start-up calls it once the window shows).
    void ShowToolsPalette();

    CFunView* GetView() const { return m_pView; }
    PropertiesWindow* GetPropertiesWindow() const { return m_pProperties; }
    editor::MainWindowController& Controller() const { return m_controller; }
    // The controller as the window's command groups, tools and panes see it.
    editor::EditorContext& Context() const { return m_context; }
    // Whether the window or its controller has a handler for the command (menus, bars and
    // palettes offer no command without one).
    bool HasHandler(int commandId) const;
    // The action of a command id; null when the window has none.
    QAction* Action(int commandId) const;
    // A command's button on the lists bar, or else on the mode bar on show; null when neither has it.
    QWidget* ListsBarButton(int commandId) const;
    // The menu resource the window shows (128 or 721).
    int MenuId() const { return m_levelWindow.MenuId(); }
    CToolPalette* Palette(editor::palettes::Slot slot) const;
    // The Tools palette's colour panels and the floating colour window.
    ToolColourWindows& ColourWindows() const { return *m_pColourWindows; }
    CFlyoutBar* Flyout() const;
    CNavBar* NavBar() const { return m_pNavBar; }
    CNavBarX* NavBarX() const { return m_pNavBarX; }
    CListsBar* ListsBar() const { return m_pListsBar; }
    // The movie-clip, single-step, button-symbol or bones bar of that id while it is shown.
    CModeBar* ModeBar(int barId) const;
    editor::ModeBars& ModeBars() { return m_modeBars; }
    editor::bars::BarSet& Bars() { return m_bars; }
    editor::palettes::PaletteSlots& PaletteSlots() { return m_slots; }
    // The Score/Timeline window while it is open; null otherwise.
    ScoreDialog* GetScoreWindow() const { return m_pScore; }
    // The profile the panes remember their sizes in (may be null).
    void SetProfile(platform::AppProfile* profile);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QAction* EnsureAction(int commandId, const QString& text);
    // The classic tool bar 796 with its buttons, hidden once made.
    void AddCommandActions();
    void CreateView();
    void CreateColourWindows();
    void BuildClassicToolBar();
    void UpdateCommandStates();
    void UpdateTitle();
    void ShowStatusBarBySetting();
    void RunCommand(int commandId);
    bool IsEnabled(int commandId) const;
    // The commands the window runs itself, each with its handler in the window's registry: the
    // level switches, the own commands of kOwnCommands and the structure windows' commands.
    // Running, enabling, the check mark and HasHandler find a command there in one look-up, and
    // hand every other id to the controller.
    void RegisterOwnCommands();
    editor::CommandRegistry m_ownCommands;
    editor::CommandFunctions m_levelCommands;
    editor::CommandFunctions m_frameCommands;
    editor::CommandFunctions m_structureCommands;
    // A null enable test leaves the rule to the controller.
    struct OwnCommand {
        int id;
        void (CMainFrame::*run)(int);
        bool (CMainFrame::*enabled)(int) const;
    };
    static const OwnCommand kOwnCommands[];
    static const OwnCommand* FindOwnCommand(int commandId);
    void RunExit(int commandId);
    void RunViewsTools(int commandId);
    void RunBarPopup(int commandId);
    void RunViewScore(int commandId);
    void RunCloseScore(int commandId);
    bool NotPlaying(int commandId) const;
    // The edit guard of the commands (CommandContext::EditGuard).
    bool EditGuard(int commandId) const;
    bool IsChecked(int commandId) const;

    editor::MainWindowController& m_controller;
    editor::EditorContext& m_context;
    CFunView* m_pView = nullptr;
    PropertiesWindow* m_pProperties = nullptr;
    ScoreDialog* m_pScore = nullptr;
    platform::AppProfile* m_pProfile = nullptr;
    // The score's page last shown in this run (its template id).
    int m_nScorePage = 4375;
    void ShowScore();
    void CloseScore();
    std::map<int, QAction*> m_actions;
    std::function<bool(CMainFrame&)> m_closeHandler;
    // Open; closing (committed, the close timer runs); due (the timer ended: the window goes).
    enum class Closing { No, Committed, Due } m_closing = Closing::No;
    FrameShell m_shell{*this};
    FrameLevels m_levelWindow{*this};
    FrameBars m_barWindow{*this};
    editor::bars::BarSet m_bars;
    editor::palettes::PaletteSlots m_slots;
    editor::bars::SkillLevels m_levels{m_levelWindow, m_bars, m_slots};
    editor::ModeBars m_modeBars{m_bars, [this] { return m_levelWindow.SkillLevel(); }};
    std::map<int, CModeBar*> m_modeBarWidgets;
    std::map<editor::palettes::Slot, CToolPalette*> m_palettes;
    editor::palettes::PalettePlacement m_placement;
    QPointer<CFlyoutBar> m_pFlyout;
    CNavBar* m_pNavBar = nullptr;
    CNavBarX* m_pNavBarX = nullptr;
    CListsBar* m_pListsBar = nullptr;
    std::deque<int> m_posted;
    bool m_bRunning = false;
    // The Numeric Transform window while it is open.
    QPointer<NumericTransformDialog> m_pNumeric;
    std::unique_ptr<ToolColourWindows> m_pColourWindows;
};

}  // namespace glim::ui
