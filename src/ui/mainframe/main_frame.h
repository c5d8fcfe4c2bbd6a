#pragma once

#include "base/settings/window_placement.h"
#include "editor/bars/bar_set.h"
#include "editor/bars/skill_levels.h"
#include "editor/commands/command_table.h"
#include "editor/controller/main_window_shell.h"
#include "editor/controller/mode_bars.h"
#include "editor/palettes/tool_palettes.h"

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
class MainWindowController;
}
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
class CMainFrame : public QMainWindow,
                   private editor::bars::LevelShell,
                   private editor::palettes::PaletteHost,
                   private editor::MainWindowShell,
                   private editor::bars::BarWindow,
                   private editor::palettes::PaletteWindow,
                   private editor::ModeBarWindow {
    Q_OBJECT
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
    void PostCommand(int commandId) override;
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
    // Whether the window or its controller has a handler for the command (menus, bars and
    // palettes offer no command without one).
    bool HasHandler(int commandId) const;
    // The action of a command id; null when the window has none.
    QAction* Action(int commandId) const;
    // A command's button on the lists bar, or else on the mode bar on show; null when neither has it.
    QWidget* ListsBarButton(int commandId) const;
    // The menu resource the window shows (128 or 721).
    int MenuId() const { return m_nMenuId; }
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
    void BuildMenuBar(int menuId);
    void AddMenuItems(QMenu* menu, const void* node);
    void UpdateCommandStates();
    void UpdateTitle();
    void ShowStatusBarBySetting();
    void RunCommand(int commandId);
    bool IsEnabled(int commandId) const;
    // The commands the window runs itself (the level commands, the structure panes and the
    // controller take the rest). Running, enabling and HasHandler read this one table; a null
    // enable test leaves the rule to the controller.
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
    // ---- BarWindow, ModeBarWindow, PaletteWindow ----
    void BarChanged(int id, bool shown) override;
    // The side the navigation bars dock at, as the setting names it when they are built.
    Qt::ToolBarArea NavBarArea();
    void UpdateModeBar(int id) override;
    void ZoomFromList(float zoom);
    // The Wizards bar's steps and the levels' copy of the wizard step follow the launcher.
    void ShowWizardStep();
    void PaletteChanged(editor::palettes::Slot slot) override;
    // Where a palette of that outer size opens: its stored place, on screen and below the bars.
    QPoint PalettePlace(QSize size) const;
    void OpenFlyout(CPaletteButton& button, int barId);
    void CloseFlyout();
    void DropPopup(int commandId);
    // The Export for Web button's menu of the export commands.
    void DropExportWebPopup();
    // The basic palette's "lib" (727) and "eff" (728) menus, right-aligned at the button's top.
    void DropPalettePopup(int commandId);

    // ---- LevelShell ----
    int SkillLevel() const override;
    void SetSkillLevel(int level) override;
    void SetEffectiveFlags(int drawSymbols, int scenesIcon) override;
    std::pair<int, int> PreferredFlags() const override;
    void HidePaneWindows() override;
    void RestorePaneWindows() override;
    bool LoadMenu(int menuId) override;
    bool SetMenu(int menuId) override;
    void RemoveMenuItem(int commandId) override;
    bool DontAskSuggestions() const override;
    void RefreshNavBar() override;
    void ResetTool() override;
    void ShowMessage(const char* text) override;
    // ---- PaletteHost ----
    bool IsToolAvailable(editor::palettes::ToolTest test, int command) const override;
    int CurrentTool() const override;
    int FrameScope() const override;
    // ---- MainWindowShell ----
    void DocumentChanged() override { Refresh(); }
    void CloseMainWindow() override { close(); }
    void ShowStatusText(const std::string& text) override;
    void ShowSingleStepBar(bool show, bool stepButtons) override;
    void ShowPlaybackNavBar(const std::string& title) override;
    void ShowEditingNavBar() override;
    void ShowLevelBar(bool show) override;
    void ShowStepPosition(const std::string& frame, const std::string& tween) override;
    void ShowStepProgress(int position, int range) override;
    void ShowLevelBars(editor::EditLevel level, const std::string& name, const std::string& parentLabel) override;
    void ShowStateTitle(const std::string& title) override;
    void BonesEntered(const std::string& shapeName) override;
    void BonesLeft() override;
    void ShowBonesStep(const std::string& text) override;
    void ShowBonesPalette(bool shown) override;
    int WizardSelection() override;
    void ShowWizardTitle() override;
    void ShowEditingBars() override;
    void ApplySkillLevel(int levelCommand) override;
    void UseOpenGL(bool on) override;
    bool ModalDialogOpen() override;
    bool ToolsPaletteVisible() override;
    void SelectPalettePage(int page) override;
    void ShowScope(int scopeCommand) override;
    void SetMenuText(int commandId, const std::string& text) override;
    void ShowPaletteImage(editor::PaletteButton button, int commandId, int image) override;
    void ShowTransformButton(bool auxPalette, int image, int commandId) override;
    void SelectFreehandPalette(int commandId, int image, int page) override;
    void ChooseUnselectedPointColour(ColorRef start) override;
    void OpenNumericTransform() override;
    void CloseNumericTransform() override;
    bool PropertiesPanelOpen() override;
    void ClosePopup() override { CloseFlyout(); }
    void DropScenePopup(const std::vector<editor::ScenePopupItem>& lines) override;

    editor::MainWindowController& m_controller;
    CFunView* m_pView = nullptr;
    PropertiesWindow* m_pProperties = nullptr;
    ScoreDialog* m_pScore = nullptr;
    platform::AppProfile* m_pProfile = nullptr;
    // The score's page last shown in this run (its template id).
    int m_nScorePage = 4375;
    void ShowScore();
    void CloseScore();
    // The screen's full width, which the bars' wide-screen widths are chosen by.
    int FullScreenWidth() const;
    std::map<int, QAction*> m_actions;
    std::function<bool(CMainFrame&)> m_closeHandler;
    // Open; closing (committed, the close timer runs); due (the timer ended: the window goes).
    enum class Closing { No, Committed, Due } m_closing = Closing::No;
    int m_nMenuId = 0;
    // The level menus loaded so far, kept for the next switch to their level.
    std::map<int, std::vector<editor::cmd::MenuNode>> m_levelMenus;
    editor::bars::BarSet m_bars;
    editor::palettes::PaletteSlots m_slots;
    editor::bars::SkillLevels m_levels{*this, m_bars, m_slots};
    editor::ModeBars m_modeBars{m_bars, [this] { return SkillLevel(); }};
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
