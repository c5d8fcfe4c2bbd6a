#pragma once
// The main window as the skill levels see it: the level's menu bar built from the menus loaded,
// the application's level flags, the panes hidden over a switch and the navigation bar's
// read-outs.

#include "editor/bars/skill_levels.h"
#include "editor/table/command_table.h"

#include <map>
#include <vector>

class QMenu;

namespace glim::ui {

class CMainFrame;

class FrameLevels final : public editor::bars::LevelShell {
public:
    explicit FrameLevels(CMainFrame& frame) : m_frame(frame) {}

    // The menu resource the window shows (128 or 721).
    int MenuId() const { return m_nMenuId; }

    int SkillLevel() const override;
    void SetSkillLevel(int level) override;
    void SetEffectiveFlags(int drawSymbols, int scenesIcon) override;
    std::pair<int, int> PreferredFlags() const override;
    void HidePaneWindows() override;
    void RestorePaneWindows() override;
    bool LoadMenu(int menuId) override;
    bool SetMenu(int menuId) override;
    void RemoveMenuItem(int commandId) override;
    void PostCommand(int commandId) override;
    bool DontAskSuggestions() const override;
    void RefreshNavBar() override;
    void ResetTool() override;
    void ShowMessage(const char* text) override;

private:
    void BuildMenuBar(int menuId);
    void AddMenuItems(QMenu* menu, const std::vector<editor::cmd::MenuNode>& nodes);
    // The recent-file entries of the menu are worded from the list, and shown as it holds them,
    // each time the menu opens.
    void FollowRecentFiles(QMenu* menu);

    CMainFrame& m_frame;
    int m_nMenuId = 0;
    // The level menus loaded so far, kept for the next switch to their level.
    std::map<int, std::vector<editor::cmd::MenuNode>> m_levelMenus;
};

}  // namespace glim::ui
