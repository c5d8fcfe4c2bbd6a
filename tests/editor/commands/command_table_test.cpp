#include "editor/table/command_table.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <gtest/gtest.h>

using namespace glim::editor::cmd;

namespace {

// A name without its mnemonic mark.
std::string Plain(std::string text) {
    std::erase(text, '&');
    return text;
}

const MenuNode* FindTopPopup(const std::vector<MenuNode>& menu, const std::string& name) {
    for (const MenuNode& n : menu)
        if (n.IsPopup() && Plain(n.text) == name) return &n;
    return nullptr;
}

std::vector<std::string> PopupNames(const std::vector<MenuNode>& menu) {
    std::vector<std::string> names;
    for (const MenuNode& n : menu) names.push_back(Plain(n.text));
    return names;
}

}  // namespace

TEST(CommandTable, TheAdvancedMenuHasPointsAndTheBasicMenuNot) {
    const std::vector<std::string> withPoints = {"File",       "Edit",   "Views", "Shapes", "Points",  "Effects",
                                                 "Transforms", "Frames", "Movie", "Play",   "Options", "Help"};
    std::vector<std::string> withoutPoints = withPoints;
    withoutPoints.erase(withoutPoints.begin() + 4);
    EXPECT_EQ(PopupNames(BuildMenu(kAdvancedMenu)), withPoints);
    EXPECT_EQ(PopupNames(BuildMenu(kBasicMenu)), withoutPoints);
    EXPECT_TRUE(BuildMenu(999).empty());
}

TEST(CommandTable, SkillLevelsChooseTheirMenu) {
    const std::pair<int, int> cases[] = {
        {779, kBasicMenu}, {33095, kBasicMenu}, {33096, kAdvancedMenu}, {773, kAdvancedMenu}, {0, kAdvancedMenu}};
    for (auto [level, menu] : cases) EXPECT_EQ(MenuForSkillLevel(level), menu) << level;
}

TEST(CommandTable, NoCommandTwiceInOneMenu) {
    for (int menuId : {kAdvancedMenu, kBasicMenu}) {
        std::map<int, int> seen;
        for (int id : CommandIdsOf(BuildMenu(menuId))) ++seen[id];
        for (auto [id, count] : seen) EXPECT_EQ(count, 1) << "menu " << menuId << " id " << id;
    }
}

TEST(CommandTable, TheBasicMenuDiffersWhereItShould) {
    const std::vector<int> advanced = CommandIdsOf(BuildMenu(kAdvancedMenu));
    const std::vector<int> basic = CommandIdsOf(BuildMenu(kBasicMenu));
    auto has = [](const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // Select/Move is 32882 in the advanced menu and 338 in the basic one; the two imports sit
    // directly in the basic File menu.
    for (int id : {338, 32979, 32978}) {
        EXPECT_TRUE(has(basic, id)) << id;
        EXPECT_FALSE(has(advanced, id)) << id;
    }
    // Commands only the advanced menu carries.
    for (int id : {33196, 32918, 32919, 33241, 32975, 33204, 32882, 32929, 33063, 6084,  33082, 32808,
                   33237, 32889, 33223, 32934, 33077, 32878, 33211, 33212, 33070, 32871, 32939, 33084}) {
        EXPECT_TRUE(has(advanced, id)) << id;
        EXPECT_FALSE(has(basic, id)) << id;
    }
    // The frame steps use their own ids, not ones made up for the window.
    EXPECT_FALSE(has(advanced, 48896));
    EXPECT_FALSE(has(advanced, 48897));
    // Every basic command but its own three is in the advanced menu.
    for (int id : basic) {
        if (id != 338 && id != 32979 && id != 32978) {
            EXPECT_TRUE(has(advanced, id)) << id;
        }
    }
}

TEST(CommandTable, TheBasicMenuWordsSomeItemsItsOwnWay) {
    const std::vector<MenuNode> basic = BuildMenu(kBasicMenu);
    const MenuNode* views = FindTopPopup(basic, "Views");
    ASSERT_NE(views, nullptr);
    auto props =
        std::find_if(views->items.begin(), views->items.end(), [](const MenuNode& n) { return n.id == 32952; });
    ASSERT_NE(props, views->items.end());
    EXPECT_EQ(props->text, "Shape Properties..");
    EXPECT_EQ(props->accel, "Ctrtl+F3");
    // No accelerator texts on the basic Align items.
    const MenuNode* shapes = FindTopPopup(basic, "Shapes");
    ASSERT_NE(shapes, nullptr);
    const MenuNode* align = FindTopPopup(shapes->items, "Align");
    ASSERT_NE(align, nullptr);
    for (const MenuNode& n : align->items) EXPECT_TRUE(n.accel.empty()) << n.text;
    // "Select/Move" keeps its slash in the item's name.
    EXPECT_TRUE(std::any_of(shapes->items.begin(), shapes->items.end(),
                            [](const MenuNode& n) { return n.id == 338 && n.text == "Select/Move"; }));
}

// Views/"Score/Timeline..." is one item of the Views menu, its slash a part of its name.
TEST(CommandTable, TheScoreTimelineItemStandsInTheViewsMenu) {
    for (int menuId : {kAdvancedMenu, kBasicMenu}) {
        const std::vector<MenuNode> menu = BuildMenu(menuId);
        const MenuNode* views = FindTopPopup(menu, "Views");
        ASSERT_NE(views, nullptr);
        const auto item =
            std::find_if(views->items.begin(), views->items.end(), [](const MenuNode& n) { return n.id == 638; });
        ASSERT_NE(item, views->items.end()) << "menu " << menuId;
        EXPECT_EQ(item->text, "Score/Timeline...");
        EXPECT_EQ(item->accel, "Shift+F3");
        EXPECT_EQ(FindTopPopup(views->items, "Score"), nullptr) << "menu " << menuId;
    }
}

namespace {

void ExpectKeysRunTheirItems(const std::vector<MenuNode>& items) {
    for (const MenuNode& n : items) {
        ExpectKeysRunTheirItems(n.items);
        if (n.accel.empty() || n.accel == "Ctrtl+F3" || n.id == 32796) continue;
        bool found = false;
        for (const Accelerator& a : Accelerators()) found = found || (a.id == n.id && a.keys == n.accel);
        EXPECT_TRUE(found) << n.text;
    }
}

}  // namespace

TEST(CommandTable, OneKeyRunsOneCommand) {
    std::set<std::string> keys;
    for (const Accelerator& a : Accelerators()) EXPECT_TRUE(keys.insert(a.keys).second) << a.keys;
    // Undo's second key runs it too; the menus show the first.
    const std::vector<std::string> undoKeys = {"Ctrl+Z", "Alt+Backspace"};
    std::vector<std::string> undo;
    for (const Accelerator& a : Accelerators())
        if (a.id == 57643) undo.push_back(a.keys);
    EXPECT_EQ(undo, undoKeys);
    EXPECT_EQ(AcceleratorOf(596), "Shift+Right");
    EXPECT_EQ(AcceleratorOf(57643), "Ctrl+Z");
    EXPECT_EQ(ToolTipOf(4133), "Pan the View");
    EXPECT_TRUE(ToolTipOf(1).empty());
    // The tip halves of the document commands' texts, carried by no bar.
    const std::pair<int, const char*> documentTips[] = {
        {32990, "Add Flash Movie to Web Page"},
        {33148, "Copy and Paste to HTML"},
        {32953, "Save as Generator Template"},
        {33201, "Delete Scene"},
        {32976, "Paste to File"},
        {922, "Select Scene"},
        {116, "Convert to Key"},
        {33067, "Story Board"},
        {32975, "Paste to File"},
        {32937, "Copy Frames"},
        {32936, "Cut Frames"},
        {32938, "Paste Frames"},
        {32864, "Reverse Frames"},
        {32801, "Last Segment Closed"},
        {32828, "1 Pixel Line Thickness"},
        {32829, "2 Pixel Line Thickness"},
        {32841, "5 Pixel Border"},
        {32844, "8 Pixel Border"},
    };
    for (const auto& [id, tip] : documentTips) EXPECT_EQ(ToolTipOf(id), tip) << id;
    // The shape select tools of the scopes other than This Frame are named by their scope,
    const std::pair<int, const char*> scopeToolTips[] = {
        {32894, "Select/Move Shapes  -  All Frames"},
        {32916, "Select/Move Shapes  -  This Frame to First Frame"},
        {32917, "Select/Move Shapes  -  This Frame to Last Frame"},
        // and the bones palette's joint and skeleton commands by what they do.
        {553, "Share Joints between Bones"},
        {629, "Unjoin Shared Joints"},
        {634, "Add Basic Human Skeleton"},
    };
    for (const auto& [id, tip] : scopeToolTips) EXPECT_EQ(ToolTipOf(id), tip) << id;
    // A menu's accelerator text names a key that runs the same command.
    for (int menuId : {kAdvancedMenu, kBasicMenu}) ExpectKeysRunTheirItems(BuildMenu(menuId));
}

// Each command has one row, found by its id, and the enable rule is the row's. Ids without a row
// have no rule, tip, prompt or key of their own.
TEST(CommandTable, EachCommandIsFoundByItsOneRow) {
    std::set<int> ids;
    for (const CommandRow& row : CommandRows()) {
        EXPECT_TRUE(ids.insert(row.id).second) << row.name;
        EXPECT_EQ(CommandRowOf(row.id), &row) << row.name;
        const std::optional<EnableRule> found = EnableRuleOf(row.id);
        ASSERT_EQ(found.has_value(), row.rule.has_value()) << row.name;
        if (!found) continue;
        EXPECT_EQ(found->guard, row.rule->guard) << row.name;
        EXPECT_EQ(found->need, row.rule->need) << row.name;
    }
    for (int id : {0, 1, 57602, 65535}) {
        EXPECT_EQ(CommandRowOf(id), nullptr) << id;
        EXPECT_FALSE(EnableRuleOf(id).has_value()) << id;
        EXPECT_TRUE(ToolTipOf(id).empty() && StatusPromptOf(id).empty() && AcceleratorOf(id).empty()) << id;
    }
    const CommandRow* exit = CommandRowOf(57665);
    ASSERT_NE(exit, nullptr);
    EXPECT_STREQ(exit->name, "ID_FILE_EXIT");
    EXPECT_STREQ(exit->label, "E&xit");
}

namespace {

// The item at the path ("Shapes/Selection Scope/All Frames", names without mnemonic marks) of
// a built menu; null when there is none.
const MenuNode* FindItem(const std::vector<MenuNode>& menu, const std::string& path) {
    const std::vector<MenuNode>* level = &menu;
    const MenuNode* found = nullptr;
    std::size_t from = 0;
    while (level) {
        const std::size_t slash = path.find('/', from);
        const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        found = nullptr;
        for (const MenuNode& n : *level)
            if (Plain(n.text) == name) found = &n;
        if (!found || slash == std::string::npos) return found;
        level = &found->items;
        from = slash + 1;
    }
    return nullptr;
}

}  // namespace

// Commands whose handlers exist and which only a menu item reaches: each has its row, in the
// menus that carry it, with its key.
TEST(CommandTable, CommandsReachedOnlyByTheMenuHaveTheirRows) {
    const struct {
        unsigned menus;
        const char* path;
        int id;
        const char* accel;
    } rows[] = {
        {kInAdvanced, "File/Insert Brantelle Movie...", 32890, ""},
        {kInAdvanced, "File/Export Movie/As SVG (Scalable Vector Graphics)...", 33184, ""},
        {kInBoth, "Views/Actions and Sounds Overview...", 32907, "Ctrl+E"},
        {kInBoth, "Shapes/Selection Scope/This Frame", 554, ""},
        {kInBoth, "Shapes/Selection Scope/All Frames", 557, ""},
        {kInBoth, "Shapes/Selection Scope/This Frame to First Frame", 558, ""},
        {kInBoth, "Shapes/Selection Scope/This Frame To Last Frame", 559, ""},
        {kInBoth, "Help/Tradewell...", 33236, ""},
    };
    const std::vector<MenuNode> advanced = BuildMenu(kAdvancedMenu), basic = BuildMenu(kBasicMenu);
    for (const auto& row : rows) {
        for (const auto& [mask, menu] : {std::pair{kInAdvanced, &advanced}, std::pair{kInBasic, &basic}}) {
            const MenuNode* item = FindItem(*menu, row.path);
            if (!(row.menus & mask)) {
                EXPECT_EQ(item, nullptr) << row.path;
                continue;
            }
            ASSERT_NE(item, nullptr) << row.path << " in menu " << mask;
            EXPECT_EQ(item->id, row.id) << row.path;
            EXPECT_EQ(item->accel, row.accel) << row.path;
        }
        EXPECT_EQ(AcceleratorOf(row.id), row.accel) << row.path;
    }
}

// The status bar's prompts: each the command's own words (spaces kept), and the commands whose
// texts give none have none.
TEST(CommandTable, StatusPromptsAreTheCommandsOwnWords) {
    const std::pair<int, const char*> prompts[] = {
        {637, "Add, modify, remove fade/size effects for selected shape"},
        {993, "Blend mode "},
        {33196, "Import  image, vector graphic, SWF movie, or FLV video"},
        {6084, "Draw a video/mp3 player -- click mouse and drag to define size"},
        {33063, "Draw a dynamic text box -- click mouse and drag to define shape"},
        {32871, "Play in internal player showing each tween frame"},
        {32953, "Export generator template swt file"},
        {32886, "Auto trace image"},
        {33067, "Show story board"},
        {4145, "View and edit key frames"},
        {32907, "Overview of frame and button sound and action event"},
        {33013, "Move shape backwards or forwards in time along the time-line"},
    };
    for (const auto& [id, prompt] : prompts) EXPECT_EQ(StatusPromptOf(id), prompt) << id;
    // Commands that have a tool tip and no prompt: the tip does not stand in for one.
    for (int id : {4133, 57600, 32775, 33090, 33094}) EXPECT_TRUE(StatusPromptOf(id).empty()) << id;
}
