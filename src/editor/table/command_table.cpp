#include "editor/table/command_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "editor/table/command_ids.h"

namespace glim::editor::cmd {

namespace {

constexpr EnableGuard kCustom = EnableGuard::Custom, kAlways = EnableGuard::None;
constexpr EnableGuard kNotPlaying = EnableGuard::NotPlaying, kIdle = EnableGuard::Idle;
constexpr EnableGuard kEditGuard = EnableGuard::Edit, kMovieLevel = EnableGuard::MovieLevel;
constexpr EnableGuard kNoBones = EnableGuard::NoBones, kColourIdle = EnableGuard::ColourIdle;
constexpr EnableGuard kPreview = EnableGuard::Preview, kPreviewIdle = EnableGuard::PreviewIdle;
constexpr EnableGuard kCapture = EnableGuard::Capture, kUnstated = EnableGuard::Unstated;
constexpr EnableGuard kDepth = EnableGuard::Depth, kOutsideBones = EnableGuard::OutsideBones;
using Need = EnableNeed;
constexpr std::optional<EnableRule> Rule(EnableGuard guard, EnableNeed need = EnableNeed::Nothing) {
    return EnableRule{guard, need};
}

constexpr unsigned A = kInAdvanced;
constexpr unsigned B = kInBasic;
constexpr unsigned AB = kInBoth;
// The menus that carry a command and the path of its pop-up.
constexpr MenuPlace In(unsigned menus, const char* popup) { return MenuPlace{.menus = menus, .popup = popup}; }
constexpr const char* kNoKeys = "";  // no key text after the item

// One row per command (command_rows.inc), named by the id's own name. A command without a rule
// is enabled by its group's default rule (CommandGroup::DefaultRule), its stage's family of
// numbered ids by the family's rule, the rest of the window's commands by code in their stage; a
// Custom guard leaves the answer to the group.
#define COMMAND(id_, number_, ...) {.id = id_, .name = #id_ __VA_OPT__(, ) __VA_ARGS__},
#define SEPARATOR(menus_, popup_)
constexpr CommandRow kCommandRows[] = {
#include "editor/table/command_rows.inc"
};
#undef SEPARATOR
#undef COMMAND

// The id enum takes the rows' ids from a file the build writes from these rows: each row's number is
// the one its id stands for.
#define COMMAND(id_, number_, ...) static_assert(id_ == (number_), #id_ " stands for another number than its row's");
#define SEPARATOR(menus_, popup_)
#include "editor/table/command_rows.inc"
#undef SEPARATOR
#undef COMMAND

// The main menus' items in the rows' order: a command (its row says where it stands) or a
// separator in the menus and pop-up given.
struct MenuStep {
    int id = 0;
    unsigned menus = 0;
    const char* popup = "";
};
#define COMMAND(id_, ...) {.id = id_},
#define SEPARATOR(menus_, popup_) {.menus = menus_, .popup = popup_},
constexpr MenuStep kMenuSteps[] = {
#include "editor/table/command_rows.inc"
};
#undef SEPARATOR
#undef COMMAND

// The rows by id, sorted once when the program is built: a look-up is one binary search.
constexpr auto kRowById = [] {
    std::array<std::uint16_t, std::size(kCommandRows)> index{};
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = static_cast<std::uint16_t>(i);
    std::sort(index.begin(), index.end(),
              [](std::uint16_t a, std::uint16_t b) { return kCommandRows[a].id < kCommandRows[b].id; });
    return index;
}();

constexpr const CommandRow* FindRow(int id) {
    const auto it = std::lower_bound(kRowById.begin(), kRowById.end(), id,
                                     [](std::uint16_t row, int value) { return kCommandRows[row].id < value; });
    return it != kRowById.end() && kCommandRows[*it].id == id ? &kCommandRows[*it] : nullptr;
}

// Each command has one row, and each row an id and its name.
constexpr bool OneRowPerCommand() {
    for (std::size_t i = 0; i < kRowById.size(); ++i) {
        const CommandRow& row = kCommandRows[kRowById[i]];
        if (row.id <= 0 || !*row.name) return false;
        if (i > 0 && kCommandRows[kRowById[i - 1]].id == row.id) return false;
    }
    return true;
}
static_assert(OneRowPerCommand());

// The pop-up menus, each one pop-up of these items (no command: a separator), worded as the
// commands' rows unless they say otherwise.
struct PopupItem {
    int menu;
    int id = 0;
    const char* label = nullptr;
};
constexpr PopupItem kPopupItems[] = {
    {kPaletteEffectsMenu, ID_EFFECT_MOTION_SCRIPT},
    {kPaletteEffectsMenu, ID_EFFECT_FADE_SIZE},
    {kPaletteEffectsMenu, ID_EFFECT_SPIN_ROTATE},
    {kPaletteEffectsMenu},
    {kPaletteEffectsMenu, ID_EFFECT_DROP_SHADOW},

    {kPaletteLibrariesMenu, ID_INSERT_WEB_INTERFACE},
    {kPaletteLibrariesMenu, ID_INSERT_TEXT_TEMPLATE},
    {kPaletteLibrariesMenu, ID_INSERT_CLIP_ART},
    {kPaletteLibrariesMenu, ID_INSERT_ANIMATED_CLIP_ART},
    {kPaletteLibrariesMenu, ID_INSERT_BUTTON},

    {kViewPointsMenu, ID_GET_POSITION},
    {kViewPointsMenu, ID_SET_POSITION},
    {kViewPointsMenu},
    {kViewPointsMenu, ID_ADD_POINT, "Add Point"},
    {kViewPointsMenu, ID_DELETE_POINT, "Delete Point"},
    {kViewPointsMenu, ID_APPEND_TO_LINE},
    {kViewPointsMenu},
    {kViewPointsMenu, ID_ZOOM_IN_ON_CLICK},
    {kViewPointsMenu, ID_ZOOM_OUT_ON_CLICK},
    {kViewPointsMenu, ID_ZOOM_NONE},
    {kViewPointsMenu, ID_PAN},
    {kViewButtonsMenu, ID_EDIT_BUTTON_STATES},
    {kViewButtonsMenu, ID_BUTTON_ACTIONS_SOUNDS},
    {kViewButtonsMenu},
    {kViewButtonsMenu, ID_RENAME_SHAPE, "Rename Button..."},
    {kViewTextsMenu, ID_EDIT_TEXT},
    {kViewTextsMenu, ID_RENAME_SHAPE, "Rename Text Object..."},
    {kViewShapesMenu, ID_RENAME_SHAPE},
    {kViewClipsMenu, ID_RENAME_SHAPE},
    {kViewGroupsMenu, ID_RENAME_SHAPE, "Rename Group..."},
    {kViewMenu, ID_RENAME_SHAPE},
    {kViewMenu},
    {kViewMenu, ID_FRAME_ACTIONS, "Edit Frame Actions/Sounds..."},
    {kViewMenu, ID_FRAME_ACTION_SCRIPT, "Edit Frame Action Script..."},
    {kViewBasicMenu, ID_EDIT_TEXT},
    {kViewBasicMenu, ID_RENAME_SHAPE},
    {kViewBasicMenu},
    {kViewBasicMenu, ID_FRAME_ACTIONS, "Edit Frame Actions/Sounds..."},
    {kViewBasicMenu, ID_FRAME_ACTION_SCRIPT, "Edit Frame Action Script..."},
};

// Every command the menus show has a label there, and every separator its menus and pop-up.
constexpr bool MenusHaveRows() {
    for (const CommandRow& row : kCommandRows)
        if (row.menu.menus && (!*row.menu.popup || !*row.label)) return false;
    for (const MenuStep& step : kMenuSteps)
        if (!step.id && (!step.menus || !*step.popup)) return false;
    for (const PopupItem& item : kPopupItems)
        if (item.id && (!FindRow(item.id) || (!item.label && !*FindRow(item.id)->label))) return false;
    return true;
}
static_assert(MenusHaveRows());

// "Select\/Move" keeps its slash: a backslash before "/" makes it part of the name.
std::vector<std::string> SplitPath(const char* path) {
    std::vector<std::string> parts(1);
    for (const char* p = path; *p; ++p) {
        if (*p == '\\' && p[1] == '/') {
            parts.back() += '/';
            ++p;
        } else if (*p == '/') {
            parts.emplace_back();
        } else {
            parts.back() += *p;
        }
    }
    return parts;
}

MenuNode* FindPopup(std::vector<MenuNode>& items, const std::string& name) {
    for (MenuNode& node : items)
        if (node.id == 0 && node.text == name && !node.IsSeparator()) return &node;
    items.push_back(MenuNode{name, 0, {}, {}});
    return &items.back();
}

void CollectIds(const std::vector<MenuNode>& items, std::vector<int>& ids) {
    for (const MenuNode& node : items) {
        if (node.id != 0) ids.push_back(node.id);
        CollectIds(node.items, ids);
    }
}

}  // namespace

std::span<const CommandRow> CommandRows() { return kCommandRows; }

const CommandRow* CommandRowOf(int id) { return FindRow(id); }

std::span<const Accelerator> Accelerators() {
    static const std::vector<Accelerator> keys = [] {
        std::vector<Accelerator> all;
        for (const CommandRow& row : kCommandRows)
            for (const char* k : row.keys)
                if (k) all.push_back({row.id, k});
        return all;
    }();
    return keys;
}

std::vector<MenuNode> BuildMenu(int menuId) {
    // The basic levels' button menu holds the same items as the other levels'.
    const int popupMenu = menuId == kViewBasicButtonsMenu ? kViewButtonsMenu : menuId;
    if (std::any_of(std::begin(kPopupItems), std::end(kPopupItems),
                    [popupMenu](const PopupItem& item) { return item.menu == popupMenu; })) {
        MenuNode popup{"Popup", 0, {}, {}};
        for (const PopupItem& item : kPopupItems) {
            if (item.menu != popupMenu) continue;
            if (!item.id) {
                popup.items.push_back(MenuNode{});
                continue;
            }
            popup.items.push_back(MenuNode{item.label ? item.label : FindRow(item.id)->label, item.id, {}, {}});
        }
        return {popup};
    }
    const unsigned mask = menuId == kAdvancedMenu ? kInAdvanced : menuId == kBasicMenu ? kInBasic : 0u;
    std::vector<MenuNode> bar;
    if (mask == 0) return bar;
    for (const MenuStep& step : kMenuSteps) {
        const CommandRow* row = step.id ? FindRow(step.id) : nullptr;
        const unsigned menus = row ? row->menu.menus : step.menus;
        if (!(menus & mask)) continue;
        std::vector<MenuNode>* level = &bar;
        for (const std::string& name : SplitPath(row ? row->menu.popup : step.popup))
            level = &FindPopup(*level, name)->items;
        if (!row) {
            level->push_back(MenuNode{});
            continue;
        }
        const MenuPlace& place = row->menu;
        const bool basic = mask == kInBasic;
        const char* label = basic && place.basicLabel ? place.basicLabel : row->label;
        const char* keys = basic && place.basicKeys ? place.basicKeys
                           : place.keys             ? place.keys
                           : row->keys[0]           ? row->keys[0]
                                                    : "";
        level->push_back(MenuNode{label, row->id, keys, {}});
    }
    return bar;
}

int MenuForSkillLevel(int skillLevel) {
    return skillLevel == ID_LEVEL_WIZARDS || skillLevel == ID_LEVEL_BASIC ? kBasicMenu : kAdvancedMenu;
}

std::vector<int> CommandIdsOf(const std::vector<MenuNode>& menu) {
    std::vector<int> ids;
    CollectIds(menu, ids);
    return ids;
}

std::string_view ToolTipOf(int id) {
    const CommandRow* row = FindRow(id);
    return row ? row->tip : std::string_view{};
}

std::string_view StatusPromptOf(int id) {
    const CommandRow* row = FindRow(id);
    return row ? row->prompt : std::string_view{};
}

std::string_view AcceleratorOf(int id) {
    const CommandRow* row = FindRow(id);
    return row && row->keys[0] ? row->keys[0] : std::string_view{};
}

std::optional<EnableRule> EnableRuleOf(int id) {
    const CommandRow* row = FindRow(id);
    return row ? row->rule : std::nullopt;
}

}  // namespace glim::editor::cmd
