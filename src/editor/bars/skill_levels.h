#pragma once
// The skill levels (779 Wizards, 33095 Basic, 33096 Advanced, 773): which menu, bars and Tools
// palette each shows, and the level commands that switch to Wizards, Basic or Advanced. The window
// answers through LevelShell; the bars and palettes are the window's BarSet and PaletteSlots.

#include "editor/bars/bar_set.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/table/command_ids.h"

#include <set>
#include <utility>
#include <vector>

namespace glim::editor::bars {

class LevelShell {
public:
    virtual ~LevelShell() = default;
    virtual int SkillLevel() const = 0;
    virtual void SetSkillLevel(int level) = 0;
    // The effective draw-symbols and scene-icons flags of the application.
    virtual void SetEffectiveFlags(int drawSymbols, int scenesIcon) = 0;
    // The preferences "bDrawSymbolsPref" and "bScenesIconPref", which the Advanced level follows.
    virtual std::pair<int, int> PreferredFlags() const = 0;
    virtual void HidePaneWindows() = 0;
    virtual void RestorePaneWindows() = 0;
    // Loads menu 128 or 721 for the window to keep; false when it cannot.
    virtual bool LoadMenu(int menuId) = 0;
    // Makes a loaded menu the window's menu; false when it cannot.
    virtual bool SetMenu(int menuId) = 0;
    virtual void RemoveMenuItem(int commandId) = 0;
    // Runs after the current command (in the order posted).
    virtual void PostCommand(int commandId) = 0;
    virtual bool DontAskSuggestions() const = 0;
    // The navigation bar brought up to date with the document (range, position, texts).
    virtual void RefreshNavBar() = 0;
    // No tool and no tracker, the arrow cursor, the selection flags read from the key frame.
    virtual void ResetTool() = 0;
    virtual void ShowMessage(const char* text) = 0;
};

class SkillLevels {
public:
    SkillLevels(LevelShell& shell, BarSet& bars, palettes::PaletteSlots& palettes)
        : m_Shell(shell), m_Bars(bars), m_Palettes(palettes) {}

    // The bars a window opens with at the level: at Wizards the small navigation bar titled
    // "Wizard" and the Wizards lists bar, else the navigation and lists bars.
    void CreateStartBars();
    // The menu the window opens with; "Could not set menu." when it cannot be set.
    void SetStartMenu();

    // The four level switches.
    static const std::vector<int>& LevelCommands();
    bool IsEnabled(int commandId, bool playing, bool buttonStates, bool busy, bool mainMovie) const;
    bool IsChecked(int commandId) const;
    // 779, 33095 and 33096 switch the level; 773 changes nothing. False for other ids.
    bool Execute(int commandId);
    static bool IsLevelCommand(int commandId);

    void DestroyLevelToolBars();
    void CreateLevelToolBars();
    void ShowLevelPalette();
    void HideLevelPalette();
    // Opens the Tools palette of the level (the Wizards palette only at wizard step 2).
    void ShowToolsPalette();

    int m_nWizardStep = 0;
    int m_nWizardChoice = 0;

private:
    void Apply(int level);
    // Makes the menu the window's, loading it the first time; false (after its message) when not.
    bool UseMenu(int menuId);

    std::set<int> m_loadedMenus;
    LevelShell& m_Shell;
    BarSet& m_Bars;
    palettes::PaletteSlots& m_Palettes;
};

}  // namespace glim::editor::bars
