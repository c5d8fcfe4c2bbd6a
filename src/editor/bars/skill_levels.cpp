/*
 * Switches the window between skill levels by driving the shell, the bars and the palettes in a
 * fixed order. The level itself lives in the shell, and the palette helpers ask for it at each
 * call, so what they act on depends on whether SetSkillLevel has already run. A menu command
 * enters through Execute, which hands the real switches to Apply; a new window uses
 * CreateStartBars and SetStartMenu instead.
 */
#include "editor/bars/skill_levels.h"

#include "editor/bars/top_bars.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"

#include <algorithm>

namespace glim::editor::bars {

namespace {

inline constexpr const char* kWizardTitle = "Wizard";
inline constexpr int kWizardSuggestions = 1020;

}  // namespace

void SkillLevels::CreateStartBars() {
    if (m_Shell.SkillLevel() == cmd::ID_LEVEL_WIZARDS) {
        m_Bars.ShowNavBarX(kWizardTitle);
        m_Bars.ShowBar(kListsBarW, true);
    } else {
        m_Bars.ShowNavBar();
        m_Bars.ShowLevelListsBar(m_Shell.SkillLevel());
    }
}

void SkillLevels::SetStartMenu() {
    if (!UseMenu(cmd::MenuForSkillLevel(m_Shell.SkillLevel()))) return;
    // The first menu of a run has no Web Interfaces row at any level (the palette's library
    // fly-out still carries it); a later level switch loads the level's menu whole.
    m_Shell.RemoveMenuItem(cmd::ID_INSERT_WEB_INTERFACE);
}

bool SkillLevels::UseMenu(int menuId) {
    // An id is remembered only after a successful load, so a failed menu is tried again at the
    // next call, while a loaded one is just set.
    if (!m_loadedMenus.contains(menuId)) {
        if (!m_Shell.LoadMenu(menuId)) {
            m_Shell.ShowMessage(menuId == cmd::kAdvancedMenu ? "Could not load advanced skill menu."
                                                             : "Could not load basic skill menu.");
            return false;
        }
        m_loadedMenus.insert(menuId);
    }
    if (m_Shell.SetMenu(menuId)) return true;
    m_Shell.ShowMessage("Could not set menu.");
    return false;
}

const std::vector<int>& SkillLevels::LevelCommands() {
    static const std::vector<int> ids{cmd::ID_LEVEL_WIZARDS, cmd::ID_LEVEL_BASIC, cmd::ID_LEVEL_ADVANCED,
                                      cmd::ID_LEVEL_OTHER};
    return ids;
}

bool SkillLevels::IsLevelCommand(int commandId) {
    const std::vector<int>& ids = LevelCommands();
    return std::find(ids.begin(), ids.end(), commandId) != ids.end();
}

bool SkillLevels::IsEnabled(int commandId, bool playing, bool buttonStates, bool busy, bool mainMovie) const {
    return IsLevelCommand(commandId) && !playing && !buttonStates && !busy && mainMovie;
}

bool SkillLevels::IsChecked(int commandId) const {
    return IsLevelCommand(commandId) && m_Shell.SkillLevel() == commandId;
}

bool SkillLevels::Execute(int commandId) {
    if (!IsLevelCommand(commandId)) return false;
    // ID_LEVEL_OTHER counts as handled, hence the true result, but leaves the level as it is.
    if (commandId != cmd::ID_LEVEL_OTHER) Apply(commandId);
    return true;
}

void SkillLevels::Apply(int level) {
    const int old = m_Shell.SkillLevel();
    // Choosing the current level again rebuilds nothing and leaves the wizard step alone.
    if (old == level) return;
    m_Shell.HidePaneWindows();
    // Wizards and Basic draw symbols and hide the scene icons whatever the preferences say.
    if (level == cmd::ID_LEVEL_ADVANCED) {
        const auto [drawSymbols, scenesIcon] = m_Shell.PreferredFlags();
        m_Shell.SetEffectiveFlags(drawSymbols, scenesIcon);
    } else {
        m_Shell.SetEffectiveFlags(1, 0);
    }
    // Closes the palettes of all three levels, so it does not matter which level the shell reports
    // here.
    DestroyLevelToolBars();
    // Needs the level being left, because Wizards has a lists bar of its own; that is why the old
    // level was read at the top.
    m_Bars.HideLevelListsBar(old);
    m_Bars.ShowNavBar();
    // Must come before CreateLevelToolBars and HideLevelPalette, which look up the palette slot
    // from the shell's level.
    m_Shell.SetSkillLevel(level);
    const bool wizards = level == cmd::ID_LEVEL_WIZARDS;
    if (wizards) m_nWizardStep = 0;
    CreateLevelToolBars();
    if (wizards) {
        // The Wizards palette is created but starts hidden; ShowToolsPalette opens it once the
        // wizard is at step 2.
        HideLevelPalette();
        m_Bars.ShowNavBarX(kWizardTitle);
    }
    m_Bars.ShowLevelListsBar(level);
    if (wizards) m_nWizardChoice = 0;
    // At Wizards the full navigation bar has just been replaced by the titled one, so there is
    // nothing to refresh.
    if (!wizards) m_Shell.RefreshNavBar();
    UseMenu(cmd::MenuForSkillLevel(level));
    if (wizards) m_Shell.RemoveMenuItem(cmd::ID_INSERT_WEB_INTERFACE);
    m_Shell.RestorePaneWindows();
    // Posted ahead of ID_SELECT_SHAPES, and posted commands run in order, so the suggestions come
    // first. Both wait until the current command has finished.
    if (wizards && !m_Shell.DontAskSuggestions()) m_Shell.PostCommand(kWizardSuggestions);
    m_Shell.ResetTool();
    m_Shell.PostCommand(cmd::ID_SELECT_SHAPES);
}

void SkillLevels::DestroyLevelToolBars() {
    using palettes::Slot;
    for (Slot s : {Slot::Wizard, Slot::Basic, Slot::Advanced}) m_Palettes.Close(s);
}

void SkillLevels::CreateLevelToolBars() {
    m_Palettes.Create(palettes::PaletteSlots::ForSkillLevel(m_Shell.SkillLevel()));
}

void SkillLevels::ShowLevelPalette() { m_Palettes.Show(palettes::PaletteSlots::ForSkillLevel(m_Shell.SkillLevel())); }

void SkillLevels::HideLevelPalette() { m_Palettes.Hide(palettes::PaletteSlots::ForSkillLevel(m_Shell.SkillLevel())); }

void SkillLevels::ShowToolsPalette() {
    const int level = m_Shell.SkillLevel();
    // A switch to Wizards resets the step to 0, so this does nothing straight after it.
    if (level == cmd::ID_LEVEL_WIZARDS && m_nWizardStep != 2) return;
    m_Palettes.Create(palettes::PaletteSlots::ForSkillLevel(level));
}

}  // namespace glim::editor::bars
