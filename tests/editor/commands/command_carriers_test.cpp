// Every command the window's tables name (menus, keys, tool tips, status prompts) has a way in at
// one of the levels: a menu row, a key, a bar or palette button, a fly-out button, an item of a
// pop-up menu, a button of a pane or a property row. The few that nothing carries are listed
// here with the words that say so.

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <algorithm>
#include "editor/bars/top_bars.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/properties/property_panels.h"
#include "editor/score/score_pages.h"
#include "editor/structure/structure_panes.h"
#include "editor/table/command_table.h"

using namespace glim::editor;

namespace {

void AddMenu(std::set<int>& ids, int menuId) {
    for (int id : cmd::CommandIdsOf(cmd::BuildMenu(menuId))) ids.insert(id);
}

void AddScoreMenu(std::set<int>& ids, const std::vector<score::ScoreMenuItem>& menu) {
    for (const score::ScoreMenuItem& item : menu) {
        ids.insert(item.id);
        if (const int posted = score::FrameColumnCommand(item.id)) ids.insert(posted);
    }
}

// Every command some control of the window sends, at any level.
std::set<int> CarriedCommands() {
    std::set<int> ids;
    for (int menu :
         {cmd::kAdvancedMenu, cmd::kBasicMenu, cmd::kPaletteEffectsMenu, cmd::kPaletteLibrariesMenu,
          cmd::kViewPointsMenu, cmd::kViewButtonsMenu, cmd::kViewBasicButtonsMenu, cmd::kViewTextsMenu,
          cmd::kViewShapesMenu, cmd::kViewClipsMenu, cmd::kViewGroupsMenu, cmd::kViewMenu, cmd::kViewBasicMenu})
        AddMenu(ids, menu);
    for (const cmd::Accelerator& a : cmd::Accelerators()) ids.insert(a.id);
    // The bars, both sets of the lists bar, and the switches with zones.
    for (int bar : {bars::kNavBar, bars::kNavBarX, bars::kListsBarW, bars::kListsBarA, bars::kSpriteBar,
                    bars::kSingleStepBar, bars::kSymbolBar, bars::kBonesBar})
        for (bool large : {true, false})
            for (int id : bars::BarButtons(bar, large)) ids.insert(id);
    for (const bars::ZoneSwitch& zones : {bars::StyleSwitch(), bars::WizardStepSwitch()})
        for (const bars::Zone& z : zones.Zones()) ids.insert(z.command);
    // The palettes, their buttons' commands in every selection scope, and the fly-out bars.
    for (int palette : {palettes::kToolsPalette, palettes::kWizardPalette, palettes::kBonesPalette})
        for (const palettes::PaletteButton& b : palettes::PaletteButtons(palette)) {
            ids.insert(b.command);
            for (int scope = 0; scope < 4; ++scope) ids.insert(palettes::PressCommand(b, b.command, scope));
        }
    for (const palettes::FlyoutBar& bar : palettes::FlyoutBars())
        for (int id : bar.buttons) ids.insert(id);
    // The Object Properties panels: rows, their choices and buttons, and the buttons above them.
    for (int k = 0; k <= static_cast<int>(props::PanelKind::Default); ++k) {
        const props::PanelSpec panel = props::PanelSpecOf(static_cast<props::PanelKind>(k));
        for (const props::RowBinding& b : panel.rows) {
            ids.insert({b.row.command, b.row.spreadCommand, b.row.noChoiceCommand});
            for (const props::PropChoice& c : b.row.choices) ids.insert(c.command.id);
        }
        for (const props::PanelButton& b : panel.buttons) ids.insert(b.command);
    }
    // The panes: the List of Shapes' and the List of Key Frames' buttons and pop-up, the score's menus.
    for (const structure::ShapeListButton& b : structure::kShapeListButtons) ids.insert(b.id);
    for (const structure::KeyFrameListButton& b : structure::kKeyFrameListButtons) ids.insert(b.posts);
    for (const structure::KeyFrameListPopupItem& item : structure::kKeyFrameListPopup) ids.insert(item.posts);
    for (int level : {779, 33095, 33096, 773}) {
        AddScoreMenu(ids, score::EventMenu(level));
        AddScoreMenu(ids, score::AddEffectMenu(level));
    }
    AddScoreMenu(ids, score::ShiftMenu());
    AddScoreMenu(ids, score::LengthMenu());
    AddScoreMenu(ids, score::FrameColumnMenu());
    ids.erase(0);
    return ids;
}

}  // namespace

TEST(CommandCarriers, EveryCommandOfTheTablesHasAWayInOrIsListedWithoutOne) {
    // No control of the window sends these; what their texts say of them.
    const std::map<int, std::string> uncarried = {
        // The quick effect commands: "no menu or bar of this edition carries them".
        {33119, "Apply motion script to text"},
        {33120, "Modify motion script"},
        {33121, "Remove motion script"},
        {33026, "Add initial fade in for selected shapes"},
        {33024, "Modify initial fade in for selected shapes"},
        {33029, "Remove initial fade in for selected shapes"},
        {33027, "Add final fade out for selected shapes"},
        {33025, "Modify final fade out for selected shapes"},
        {33030, "Remove final fade out for selected shapes"},
        {33043, "Add initial grow from nothing effect for selected shapes"},
        {33045, "Modify initial grow from nothing for selected shapes"},
        {33047, "Remove initial grow for selected shapes"},
        {33044, "Add final shrink to nothing for selected shapes"},
        {33051, "Modify final shrink to nothing for selected shapes"},
        {33048, "Remove final shrink for selected shapes"},
        {33086, "Add zoom from large size to normal effect for selected shapes"},
        {33088, "Modify initial zoom in for selected shapes"},
        {33087, "Add zoom from normal size to large size effect for selected shapes"},
        {33091, "Remove final zoom out for selected shapes"},
        {33098, "Add spin"},
        {33099, "Modify spin"},
        {33100, "Remove spin"},
        {33106, "Add rotate"},
        {33107, "Modify rotate"},
        {33108, "Remove rotate"},
        {33023, "Modify drop shadow for selected shapes"},
        {33028, "Remove drop shadow for selected shapes"},
        // Document commands with a prompt and no menu text.
        {32953, "Export generator template swt file\nSave as Generator Template"},
        {32886, "Auto trace image\nAuto Trace Image (does nothing)"},
        // Only a button of the classic tool bar 796, "created hidden", which no control shows.
        {33067, "none (status text \"Show story board\nStory Board\")"},
        // Commands given only a tool tip (and a prompt). The bones palette's buttons post the
        // point and line commands instead: 1463 posts 32784, 1467 posts 32904, 1472 posts 32786.
        {137, "tool tip \"Edit Points\""},
        {619, "tool tip \"Draw Bones\""},
        {622, "tool tip \"Add Joint\""},
        {623, "tool tip \"Delete Joint\""},
        {4138, "tool tip \"Object Depth\""},
        {32785, "tool tip \"Insert Point\" (no effect)"},
        {4243, "tip \"Zoom\", prompt \"Zoom\" (nothing)"},
        {33013, "tool tip \"Shift on Timeline\" (does nothing)"},
        {32827, "tip \"Border Thickness\", prompt \"Border thickness\""},
        {32887, "no menu item; tip \"Scale/Translate Selected Frames\""},
        {32944, "tip \"Button Actions\", prompt \"Assign actions to button\""},
        {33190, "\"Import Sound\" (tool tip)"},
        {33239, "no menu item; tool tip \"Both\""},
    };
    // Posted by another command's dialog: File/Import's SWF import mode (635), and Add Flash
    // Movie to Web Page (Expert Mode)'s choice of method (33149).
    const std::set<int> posted = {33031, 33162, 32990, 33148};
    // Buttons of the bars that stand beside their strips: the navigation bar's first, last and
    // scene buttons, the lists bar's play, add-frame and duration buttons, the button bar's
    // states, the movie-clip bar's go-to button and the bones bar's Orient.
    const std::set<int> barControls = {111, 112, 922, 496, 860, 826, 504, 505, 506, 703, 6063};
    // The level commands' ways in are the level switches' (the lists bar's style switch and
    // Preferences), checked with the levels.
    const std::set<int> levels = {779, 33095, 33096, 773};
    std::set<int> named;
    for (const cmd::CommandRow& row : cmd::CommandRows())
        if (*row.label || row.keys[0] || *row.tip || *row.prompt) named.insert(row.id);

    std::set<int> carried = CarriedCommands();
    carried.insert(posted.begin(), posted.end());
    carried.insert(barControls.begin(), barControls.end());
    for (int id : named) {
        if (levels.count(id)) continue;
        if (carried.count(id))
            EXPECT_FALSE(uncarried.count(id)) << id << " is carried and listed as uncarried";
        else
            EXPECT_TRUE(uncarried.count(id))
                << id << " (" << cmd::ToolTipOf(id) << " / " << cmd::StatusPromptOf(id) << ") has no way in";
    }
    for (const auto& [id, words] : uncarried) EXPECT_TRUE(named.count(id)) << id << ": " << words;
}

// The classic tool bar's 75 buttons are commands of the tables, each with its tip; Story
// Board is the one command that no other control carries.
TEST(CommandCarriers, TheClassicToolBarsButtonsAreCommandsWithTips) {
    const std::span<const int> buttons = bars::ClassicToolBarButtons();
    EXPECT_EQ(buttons.size(), 75u);
    EXPECT_EQ(std::set<int>(buttons.begin(), buttons.end()).size(), buttons.size());
    const std::set<int> carried = CarriedCommands();
    std::set<int> onlyHere;
    for (int id : buttons) {
        EXPECT_FALSE(cmd::ToolTipOf(id).empty()) << id;
        if (!carried.count(id)) onlyHere.insert(id);
    }
    EXPECT_EQ(onlyHere, std::set<int>{33067});
    EXPECT_EQ(cmd::ToolTipOf(33067), "Story Board");
    EXPECT_EQ(cmd::ToolTipOf(32951), "Text Effects Templates");
    EXPECT_EQ(cmd::ToolTipOf(33223), "3D");
}
