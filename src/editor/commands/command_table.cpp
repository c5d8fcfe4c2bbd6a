/*
 * Holds the editor's command table, built at compile time, and answers questions about it: a
 * command's texts, keys and enable rule, and the menus that show it. The rows come from
 * command_rows.inc; a sorted index over them serves the look-ups by id, while two further tables
 * lay out the main menus and the pop-up menus by id alone. BuildMenu joins a layout with the rows
 * into a tree of MenuNode, taking label and keys from the row unless the layout gives its own.
 * Static assertions check the tables against each other during the build, and the menu code relies
 * on that when it follows a row without testing it. Nothing here changes after it is built, so the
 * look-ups may be called in any order.
 */
#include "editor/commands/command_table.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "editor/commands/command_ids.h"

namespace glim::editor::cmd {

namespace {

// Short names for the guards, declared ahead of the include of command_rows.inc so that its rows
// can use them.
constexpr EnableGuard kCustom = EnableGuard::Custom, kAlways = EnableGuard::None;
constexpr EnableGuard kNotPlaying = EnableGuard::NotPlaying, kIdle = EnableGuard::Idle;
constexpr EnableGuard kEditGuard = EnableGuard::Edit, kMovieLevel = EnableGuard::MovieLevel;
constexpr EnableGuard kNoBones = EnableGuard::NoBones, kColourIdle = EnableGuard::ColourIdle;
constexpr EnableGuard kPreview = EnableGuard::Preview, kPreviewIdle = EnableGuard::PreviewIdle;
constexpr EnableGuard kCapture = EnableGuard::Capture, kUnstated = EnableGuard::Unstated;
constexpr EnableGuard kDepth = EnableGuard::Depth, kOutsideBones = EnableGuard::OutsideBones;
using Need = EnableNeed;
// Returns an optional so that a row can tell a stated rule from none: a row that never calls this
// keeps an empty rule, which EnableRuleOf passes on as "not decided here". With one argument the
// need is Nothing, so Rule(kIdle) sets a guard and no further need.
constexpr std::optional<EnableRule> Rule(EnableGuard guard, EnableNeed need = EnableNeed::Nothing) {
    return EnableRule{guard, need};
}

// One row per command (command_rows.inc), named by the id's own name. A command without a rule
// is enabled by its group's default rule (CommandGroup::DefaultRule), its stage's family of
// numbered ids by the family's rule, the rest of the window's commands by code in their stage; a
// Custom guard leaves the answer to the group.
#define COMMAND(id_, number_, ...) {.id = id_, .name = #id_ __VA_OPT__(, ) __VA_ARGS__},
// COMMAND turns each line of the include into one designated initializer. COMMAND(ID_X, 5) becomes
// {.id = ID_X, .name = "ID_X"}: the number is dropped, and the comma after the name appears only
// when more arguments follow. Those arguments are designated initializers too, so they must come
// in the order CommandRow declares its members, after name. The rows themselves may stand in any
// order of id, since look-ups go through kRowById.
constexpr CommandRow kCommandRows[] = {
#include "editor/commands/command_rows.inc"
};
#undef COMMAND

// The rows by id, sorted once when the program is built: a look-up is one binary search.
constexpr auto kRowById = [] {
    // Positions into kCommandRows rather than copies of the rows, so the table keeps its written
    // order for CommandRows and Accelerators. Sixteen bits hold positions up to 65535; a longer
    // table would need a wider type here and in the two comparison lambdas, because the cast below
    // would wrap without a warning.
    std::array<std::uint16_t, std::size(kCommandRows)> index{};
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = static_cast<std::uint16_t>(i);
    // Orders positions by the id of the row they point at. Equal ids end up side by side, which is
    // what lets OneRowPerCommand find duplicates by comparing neighbours.
    std::sort(index.begin(), index.end(),
              [](std::uint16_t a, std::uint16_t b) { return kCommandRows[a].id < kCommandRows[b].id; });
    return index;
}();

// Binary search over kRowById, usable both in the static assertions and at run time. Returns null
// for an id without a row, 0 included. The pointer goes into the constant table, so it stays valid
// for the whole run.
constexpr const CommandRow* FindRow(int id) {
    const auto it = std::lower_bound(kRowById.begin(), kRowById.end(), id,
                                     [](std::uint16_t row, int value) { return kCommandRows[row].id < value; });
    // lower_bound stops at the first row whose id is not below the one asked for, so a hit still
    // has to be confirmed. With rows 10, 20 and 30, asking for 20 finds its row, asking for 25
    // lands on 30 and gives null, and asking for 40 reaches the end, which must be tested before
    // it is dereferenced.
    return it != kRowById.end() && kCommandRows[*it].id == id ? &kCommandRows[*it] : nullptr;
}

// Each command has one row, and each row an id and its name.
constexpr bool OneRowPerCommand() {
    // Walks the rows in order of id, not in table order, so a duplicate is always next to its
    // twin.
    for (std::size_t i = 0; i < kRowById.size(); ++i) {
        const CommandRow& row = kCommandRows[kRowById[i]];
        // Ids must be above 0 because the menu tables and MenuNode use 0 for "no command": a row
        // with id 0 would be drawn as a separator or taken for a pop-up.
        if (row.id <= 0 || !*row.name) return false;
        if (i > 0 && kCommandRows[kRowById[i - 1]].id == row.id) return false;
    }
    return true;
}
// A repeated, zero or negative id in command_rows.inc stops the build here, so FindRow never has
// to choose between two rows.
static_assert(OneRowPerCommand());

// One- and two-letter names keep the first column of kMenuItems narrow. They are bit masks:
// BuildMenu keeps an item when its mask shares a bit with the mask of the menu being built.
constexpr unsigned A = kInAdvanced;
constexpr unsigned B = kInBasic;
constexpr unsigned AB = kInBoth;

// An item of the main menus: the menus that carry it, its pop-up's path ("&Shapes/Align", a
// backslash before "/" keeping it in a name) and its command (none: a separator). Where a menu
// words the item differently from the command's row, or shows other keys after it, it says so.
struct MenuItem {
    // Bits tested against the menu being built. An item that differs between the menus has two
    // entries, one under A and one under B, instead of one under AB.
    unsigned menus;
    // Pop-up names from the bar downwards, with "/" between levels. Entries that spell a path the
    // same way share one pop-up, so a difference in a single character, "&" included, would open a
    // second one.
    const char* popup;
    int id = 0;
    // Null means the row's label; MenusHaveRows then insists that the row has a non-empty one.
    const char* label = nullptr;
    // Null means the row's first key, while an empty string means show none. The text is only what
    // the menu displays: Accelerators reads the rows alone, so changing it here does not change
    // which keys are listed for the command.
    const char* keys = nullptr;
};
constexpr const char* kRowLabel = nullptr;  // the row's label
// Must be an empty string and not null, because BuildMenu tests the pointer: null would bring the
// row's key text back.
constexpr const char* kNoKeys = "";         // no key text after the item

// Both menus in one list, in menu order; an item only one menu carries says so, and so do the
// items the basic menu words differently.
constexpr MenuItem kMenuItems[] = {
    {AB, "&File", ID_FILE_NEW},
    {AB, "&File", ID_FILE_OPEN},
    {AB, "&File", ID_FILE_SAVE},
    {AB, "&File", ID_FILE_SAVE_AS},
    {AB, "&File"},
    {B, "&File", ID_IMPORT_IMAGE},
    {B, "&File", ID_IMPORT_VECTOR},
    {A, "&File", ID_IMPORT_CHOOSER},
    {A, "&File", ID_INSERT_MOVIE},
    {AB, "&File/Insert from Animation Libraries", ID_INSERT_TEXT_TEMPLATE},
    {AB, "&File/Insert from Animation Libraries", ID_INSERT_CLIP_ART},
    {AB, "&File/Insert from Animation Libraries", ID_INSERT_ANIMATED_CLIP_ART},
    {AB, "&File/Insert from Animation Libraries", ID_INSERT_BUTTON},
    {AB, "&File/Insert from Animation Libraries", ID_INSERT_WEB_INTERFACE},
    {AB, "&File"},
    {AB, "&File/Export Movie", ID_EXPORT_AS_SWF},
    {AB, "&File/Export Movie", ID_EXPORT_SWF_AND_HTML},
    {AB, "&File/Export Movie", ID_ADD_TO_WEB_PAGE_WIZARD},
    {A, "&File/Export Movie", ID_ADD_TO_WEB_PAGE_EXPERT},
    {AB, "&File/Export Movie", ID_EXPORT_FRAME_CAPTURES},
    {A, "&File/Export Movie", ID_EXPORT_AS_SVG},
    {A, "&File/Export Movie", ID_DIAGNOSE_SERVER_WIZARD},
    {AB, "&File", ID_EXPORT_SETTINGS},
    {A, "&File/Trace Image", ID_DISPLAY_TRACE_IMAGE},
    {A, "&File/Trace Image", ID_CLEAR_TRACE_IMAGE},
    {AB, "&File"},
    {AB, "&File", ID_FILE_CONFIGURE},
    {AB, "&File", ID_PREFERENCES},
    {AB, "&File"},
    {AB, "&File", ID_FILE_EXIT},

    {AB, "&Edit", ID_EDIT_UNDO},
    {AB, "&Edit", ID_EDIT_REDO},
    {A, "&Edit", ID_UNDO_HISTORY},
    {A, "&Edit", ID_REDO_HISTORY},
    {AB, "&Edit"},
    {AB, "&Edit", ID_CUT_SHAPES},
    {AB, "&Edit", ID_COPY_SHAPES},
    {AB, "&Edit", ID_PASTE_SHAPES},
    {A, "&Edit", ID_PASTE_COMPLETE_COPY},
    {AB, "&Edit", ID_PASTE_SHAPES_TO_END},
    {AB, "&Edit", ID_PASTE_SHAPES_TO_BEGINNING},
    {A, "&Edit", ID_PASTE_SHAPES_TO_FILE},
    {AB, "&Edit", ID_DELETE_SHAPES, kRowLabel, "Del"},

    {AB, "&Views", ID_LEVEL_WIZARDS},
    {AB, "&Views"},
    {AB, "&Views", ID_VIEW_TOOLS},
    {AB, "&Views", ID_STATUS_BAR},
    {AB, "&Views"},
    {A, "&Views", ID_VIEW_PROPERTIES},
    {B, "&Views", ID_VIEW_PROPERTIES, "Shape Properties..", "Ctrtl+F3"},
    {AB, "&Views", ID_VIEW_SCORE},
    {AB, "&Views", ID_VIEW_MOVIE_OVERVIEW},
    {AB, "&Views", ID_ACTIONS_SOUNDS_OVERVIEW},
    {AB, "&Views", ID_VIEW_SHAPE_LIST},
    {AB, "&Views", ID_VIEW_KEYFRAME_LIST},
    {AB, "&Views", ID_VIEW_SCENE_LIST},
    {A, "&Views", ID_VIEW_SYMBOL_LIBRARY},
    {A, "&Views", ID_NAVIGATION_OVERVIEW},

    {A, "&Shapes", ID_SELECT_SHAPES},
    {B, "&Shapes", ID_SELECT_SHAPES_BASIC},
    {AB, "&Shapes/Selection Scope", ID_SCOPE_THIS_FRAME},
    {AB, "&Shapes/Selection Scope", ID_SCOPE_ALL_FRAMES},
    {AB, "&Shapes/Selection Scope", ID_SCOPE_TO_FIRST},
    {AB, "&Shapes/Selection Scope", ID_SCOPE_TO_LAST},
    {AB, "&Shapes", ID_SELECT_ALL},
    {AB, "&Shapes", ID_UNSELECT_ALL},
    {AB, "&Shapes", ID_INVERT_SELECTION},
    {AB, "&Shapes", ID_LAST_SELECTION},
    {A, "&Shapes", ID_SELECT_SAME_COLOR},
    {AB, "&Shapes", ID_HIDE_SHAPES},
    {AB, "&Shapes"},
    {AB, "&Shapes/Draw", ID_DRAW_RECTANGLE},
    {AB, "&Shapes/Draw", ID_DRAW_SQUARE},
    {A, "&Shapes/Draw", ID_DRAW_ROUNDED_RECT},
    {AB, "&Shapes/Draw", ID_DRAW_ELLIPSE},
    {A, "&Shapes/Draw", ID_DRAW_CIRCLE},
    {B, "&Shapes/Draw", ID_DRAW_CIRCLE, "Circle"},
    {A, "&Shapes/Draw", ID_DRAW_CIRCLE_SEGMENTS},
    {A, "&Shapes/Draw", ID_DRAW_STAR},
    {A, "&Shapes/Draw", ID_DRAW_POLYGON},
    {A, "&Shapes/Draw", ID_FREEHAND_SHAPE},
    {A, "&Shapes/Draw", ID_FREEHAND_LINE},
    {A, "&Shapes/Draw", ID_DRAW_POINT_BY_POINT},
    {A, "&Shapes/Draw", ID_DRAW_POINT_BY_POINT_OPEN},
    {AB, "&Shapes/Draw", ID_DRAW_LINE},
    {AB, "&Shapes", ID_ADD_TEXT},
    {A, "&Shapes", ID_ADD_DYNAMIC_TEXT},
    {A, "&Shapes/Add Interface Component", ID_ADD_MEDIA_PLAYER},
    {A, "&Shapes/Add Interface Component", ID_ADD_SLIDE_SHOW},
    {A, "&Shapes/Add Interface Component", ID_ADD_CONTENT_PANE},
    {A, "&Shapes/Add Interface Component", ID_ADD_LIST_BOX},
    {A, "&Shapes/Add Interface Component", ID_ADD_COMBO_BOX},
    {A, "&Shapes/Add Interface Component", ID_ADD_PUSH_BUTTON},
    {A, "&Shapes/Add Interface Component", ID_ADD_CHECK_BOX},
    {A, "&Shapes/Add Interface Component", ID_ADD_SLIDER},
    {AB, "&Shapes"},
    {A, "&Shapes", ID_ADD_MOVIE_CLIP},
    {A, "&Shapes", ID_CONVERT_TO_MOVIE_CLIP},
    {AB, "&Shapes", ID_ADD_BUTTON},
    {AB, "&Shapes", ID_CONVERT_TO_BUTTON},
    {A, "&Shapes", ID_ADD_TO_SYMBOL_LIBRARY},
    {AB, "&Shapes"},
    {AB, "&Shapes", ID_GROUP},
    {AB, "&Shapes", ID_UNGROUP},
    {AB, "&Shapes", ID_ADD_TO_GROUP},
    {AB, "&Shapes/Change Depth", ID_BRING_TO_FRONT},
    {AB, "&Shapes/Change Depth", ID_BRING_FORWARD},
    {A, "&Shapes/Change Depth", ID_BRING_FORWARD_SELECTION},
    {AB, "&Shapes/Change Depth", ID_SEND_BACKWARD},
    {A, "&Shapes/Change Depth", ID_SEND_BACKWARD_SELECTION},
    {AB, "&Shapes/Change Depth", ID_SEND_TO_BACK},
    {A, "&Shapes/Align", ID_ALIGN_LEFT},
    {A, "&Shapes/Align", ID_ALIGN_RIGHT},
    {A, "&Shapes/Align", ID_ALIGN_TOP},
    {A, "&Shapes/Align", ID_ALIGN_BOTTOM},
    {A, "&Shapes/Align", ID_ALIGN_HORIZ_CENTER},
    {A, "&Shapes/Align", ID_ALIGN_VERT_CENTER},
    {B, "&Shapes/Align", ID_ALIGN_LEFT, kRowLabel, kNoKeys},
    {B, "&Shapes/Align", ID_ALIGN_RIGHT, kRowLabel, kNoKeys},
    {B, "&Shapes/Align", ID_ALIGN_TOP, kRowLabel, kNoKeys},
    {B, "&Shapes/Align", ID_ALIGN_BOTTOM, kRowLabel, kNoKeys},
    {B, "&Shapes/Align", ID_ALIGN_HORIZ_CENTER, kRowLabel, kNoKeys},
    {B, "&Shapes/Align", ID_ALIGN_VERT_CENTER, kRowLabel, kNoKeys},
    {A, "&Shapes/Space Evenly", ID_SPACE_EVENLY_HORIZ},
    {A, "&Shapes/Space Evenly", ID_SPACE_EVENLY_VERT},
    {A, "&Shapes/Advanced", ID_MORPH_SOURCE},

    {A, "&Points/Select\\/Move", ID_SELECT_POINTS},
    {A, "&Points/Select\\/Move", ID_SELECT_POINTS_ALL},
    {A, "&Points/Select\\/Move", ID_SELECT_POINTS_TO_FIRST},
    {A, "&Points/Select\\/Move", ID_SELECT_POINTS_TO_LAST},
    {A, "&Points", ID_HIDE_SELECTION},
    {A, "&Points"},
    {A, "&Points", ID_ADD_POINT},
    {A, "&Points", ID_DELETE_POINT},
    {A, "&Points", ID_APPEND_TO_LINE},
    {A, "&Points"},
    {A, "&Points", ID_GET_POSITION},
    {A, "&Points", ID_SET_POSITION},
    {A, "&Points"},
    {A, "&Points/Selection Area", ID_SELECTION_AREA_SMALL},
    {A, "&Points/Selection Area", ID_SELECTION_AREA_MEDIUM},
    {A, "&Points/Selection Area", ID_SELECTION_AREA_BIG},
    {A, "&Points/Color Selected Points", ID_SEL_POINTS_DEFAULT},
    {A, "&Points/Color Selected Points", ID_SEL_POINTS_LIGHT},
    {A, "&Points/Color Selected Points", ID_SEL_POINTS_DARK},
    {A, "&Points/Color Unselected Points", ID_UNSEL_POINTS_DEFAULT},
    {A, "&Points/Color Unselected Points", ID_UNSEL_POINTS_CUSTOM},

    {AB, "Effe&cts", ID_EFFECT_MOTION_SCRIPT},
    {AB, "Effe&cts", ID_EFFECT_FADE_SIZE},
    {AB, "Effe&cts", ID_EFFECT_SPIN_ROTATE},
    {A, "Effe&cts", ID_EFFECT_3D},
    {A, "Effe&cts", ID_EFFECT_FILTERS},
    {A, "Effe&cts", ID_EFFECT_BLEND_MODE},
    {AB, "Effe&cts", ID_EFFECT_DROP_SHADOW},

    {A, "&Transforms", ID_RESIZE_SCALE},
    {B, "&Transforms", ID_RESIZE_SCALE, "Resize/scale", kNoKeys},
    {A, "&Transforms", ID_ROTATE},
    {B, "&Transforms", ID_ROTATE, kRowLabel, kNoKeys},
    {A, "&Transforms", ID_SLANT},
    {B, "&Transforms", ID_SLANT, kRowLabel, kNoKeys},
    {A, "&Transforms", ID_SQUISH},
    {B, "&Transforms", ID_SQUISH, kRowLabel, kNoKeys},
    {A, "&Transforms", ID_PERSPECTIVE},
    {AB, "&Transforms"},
    {A, "&Transforms", ID_FLIP_HORIZONTALLY},
    {B, "&Transforms", ID_FLIP_HORIZONTALLY, kRowLabel, kNoKeys},
    {A, "&Transforms", ID_FLIP_VERTICALLY},
    {B, "&Transforms", ID_FLIP_VERTICALLY, kRowLabel, kNoKeys},
    {AB, "&Transforms", ID_ROTATE_LEFT_90},
    {AB, "&Transforms", ID_ROTATE_RIGHT_90},
    {A, "&Transforms", ID_CENTER_ON_STAGE},
    {B, "&Transforms", ID_CENTER_ON_STAGE, kRowLabel, kNoKeys},
    {A, "&Transforms", ID_RESET_ROTATE_CENTER},
    {A, "&Transforms", ID_NUMERIC},
    {AB, "&Transforms"},
    {AB, "&Transforms", ID_SCALE_TRANSLATE_MOVIE},
    {AB, "&Transforms", ID_SCALE_TRANSLATE_SHAPES},
    {A, "&Transforms/Break Apart Text", ID_BREAK_INTO_CHARACTERS},
    {A, "&Transforms/Break Apart Text", ID_CONVERT_TEXT_TO_SHAPE},
    {A, "&Transforms"},
    {A, "&Transforms", ID_ROTATE_IMAGE},
    {A, "&Transforms", ID_SHIFT_IMAGE},
    {A, "&Transforms", ID_SCALE_IMAGE},
    {A, "&Transforms", ID_ROTATE_GRADIENT},
    {A, "&Transforms", ID_SCALE_GRADIENT},

    {AB, "F&rames", ID_ADD_COPY},
    {AB, "F&rames", ID_ADD_COPY_TO_END},
    {AB, "F&rames", ID_ADD_BLANK},
    {AB, "F&rames", ID_ADD_BLANK_TO_END},
    {AB, "F&rames", ID_DELETE_FRAME},
    {AB, "F&rames"},
    {AB, "F&rames", ID_COPY_FRAMES},
    {AB, "F&rames", ID_CUT_FRAMES},
    {AB, "F&rames", ID_PASTE_FRAMES},
    {AB, "F&rames", ID_REVERSE_FRAMES},
    {AB, "F&rames"},
    {A, "F&rames", ID_NEXT_KEY_FRAME},
    {A, "F&rames", ID_PREVIOUS_KEY_FRAME},
    {AB, "F&rames", ID_DEFAULT_TWEENS},
    {AB, "F&rames/Increase Movie Length", ID_ADD_BLANK_FRAMES},
    {A, "F&rames/Increase Movie Length", ID_DUPLICATE_LAST_FRAME},
    {B, "F&rames/Increase Movie Length", ID_DUPLICATE_LAST_FRAME, "Duplicate Last Movie Frame..."},
    {AB, "F&rames"},
    {AB, "F&rames", ID_FRAME_ACTIONS},
    {A, "F&rames", ID_FRAME_ACTION_SCRIPT},
    {A, "F&rames", ID_EDIT_CLIP_FRAMES},
    {AB, "F&rames"},
    {AB, "F&rames/Scenes", ID_ADD_SCENE},
    {AB, "F&rames/Scenes", ID_DELETE_SCENE},
    {AB, "F&rames/Scenes", ID_RENAME_SCENE},
    {AB, "F&rames/Scenes", ID_CHANGE_SCENE},

    {AB, "&Movie", ID_MOVIE_SIZE},
    {AB, "&Movie", ID_MOVIE_SPEED},
    {AB, "&Movie", ID_BACKGROUND_COLOUR_WINDOW},
    {AB, "&Movie", ID_BACKGROUND_IMAGE},
    {AB, "&Movie", ID_MOVIE_PRELOADER},
    {A, "&Movie", ID_MOVIE_DEPENDENCIES},
    {AB, "&Movie", ID_SWF_FILE_STATISTICS},

    {AB, "P&lay", ID_PLAY_IN_WEB_BROWSER},
    {A, "P&lay", ID_PLAY_PORTION},
    {A, "P&lay", ID_PLAY_IN_PLAYER},
    {AB, "P&lay", ID_SET_PLAY_DIRECTORY},
    {AB, "P&lay"},
    {AB, "P&lay", ID_PLAY_ONCE},
    {AB, "P&lay", ID_PLAY_LOOP},
    {AB, "P&lay", ID_STOP_PLAY},
    {AB, "P&lay", ID_FASTEST_SPEED},
    {A, "P&lay"},
    {A, "P&lay", ID_SINGLE_STEP},
    {A, "P&lay", ID_STEP_FORWARD},
    {A, "P&lay", ID_STEP_BACKWARD},

    {AB, "&Options", ID_ZOOM_IN_ON_CLICK},
    {AB, "&Options", ID_ZOOM_OUT_ON_CLICK},
    {AB, "&Options", ID_ZOOM_DRAGGED_RECT},
    {AB, "&Options", ID_ZOOM_NONE},
    {AB, "&Options", ID_PAN},
    {AB, "&Options", ID_NO_PAN},
    {AB, "&Options"},
    {AB, "&Options/Grid", ID_NO_GRID},
    {AB, "&Options/Grid", ID_GRID_6},
    {AB, "&Options/Grid", ID_GRID_10},
    {AB, "&Options/Grid", ID_GRID_12},
    {AB, "&Options/Grid", ID_GRID_18},
    {AB, "&Options/Grid", ID_GRID_24},
    {AB, "&Options", ID_SNAP_TO_GRID},
    {AB, "&Options"},
    {A, "&Options", ID_SHOW_ALL_MASKING},
    {A, "&Options", ID_VIEW_ASSOCIATED_JOINTS},
    {A, "&Options", ID_ANTIALIASED},
    {A, "&Options", ID_WIRE_FRAME},
    {A, "&Options", ID_ONION_SKINNING},
    {A, "&Options", ID_VIEW_PARENT_MOVIE},
    {AB, "&Options", ID_REPOSITION_STAGE},

    {AB, "&Help", ID_HELP_TOPICS},
    {AB, "&Help", ID_HELP_INTERACTIVE_TUTORIAL},
    {AB, "&Help", ID_TASK_ASSISTANT},
    {AB, "&Help", ID_HELP_TIP_OF_THE_DAY},
    {AB, "&Help", ID_HELP_FAQ},
    {AB, "&Help"},
    {AB, "&Help", ID_HELP_TUTORIALS},
    {AB, "&Help", ID_HELP_EXAMPLES},
    {AB, "&Help", ID_HELP_WEBSITE},
    {AB, "&Help", ID_HELP_EMAIL_US},
    {AB, "&Help", ID_HELP_SUPPORT_FORUM},
    {AB, "&Help", ID_HELP_TRADEWELL},
    {AB, "&Help"},
    {AB, "&Help", ID_APP_ABOUT},
};

// The pop-up menus, each one pop-up of these items (no command: a separator), worded as the
// commands' rows unless they say otherwise.
struct PopupItem {
    // Entries are picked out by this value and keep their order in the table, so the table order
    // within one menu is the order on screen.
    int menu;
    int id = 0;
    // Lets a shared command be worded for what was clicked: ID_RENAME_SHAPE reads "Rename
    // Button..." in one menu and "Rename Group..." in another, and keeps the row's label where
    // this is null.
    const char* label = nullptr;
};
// There is no column for keys: BuildMenu leaves the key text of these items empty even when the
// command's row has keys.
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

// Every command the menus show has its row, and a label there or in the menu.
constexpr bool MenusHaveRows() {
    // Separators have id 0 and pass at once. For the others the row is looked up before its label
    // is read, and the label only matters when the menu gives none. A null label in a row would
    // not return false but still fail the build, since a constant expression may not dereference
    // null.
    for (const MenuItem& item : kMenuItems)
        if (item.id && (!FindRow(item.id) || (!item.label && !*FindRow(item.id)->label))) return false;
    for (const PopupItem& item : kPopupItems)
        if (item.id && (!FindRow(item.id) || (!item.label && !*FindRow(item.id)->label))) return false;
    return true;
}
// BuildMenu dereferences the result of FindRow without a test, and this assertion is what allows
// it. A menu entry added without its row in command_rows.inc fails here instead of at run time.
static_assert(MenusHaveRows());

// "Select\/Move" keeps its slash: a backslash before "/" makes it part of the name.
std::vector<std::string> SplitPath(const char* path) {
    // Starts with one empty part, so there is always a last part to append to and the result is
    // never empty. A path without "/" gives one name.
    std::vector<std::string> parts(1);
    for (const char* p = path; *p; ++p) {
        // Reading p[1] is within the string, since *p is not the terminator. For
        // "&Points/Select\\/Move" in the source the plain slash starts a new part and the escaped
        // one is kept, giving "&Points" and "Select/Move". A backslash before any other character
        // is copied as it stands.
        if (*p == '\\' && p[1] == '/') {
            parts.back() += '/';
            // Steps onto the slash so that the loop's own increment passes it; otherwise it would
            // be read again as a divider.
            ++p;
        } else if (*p == '/') {
            parts.emplace_back();
        } else {
            parts.back() += *p;
        }
    }
    return parts;
}

// Finds the pop-up of that name on one level, or appends an empty one, so a pop-up takes its place
// in the menu from the first item that names it. The pointer is into the vector and holds only
// until that vector grows again.
MenuNode* FindPopup(std::vector<MenuNode>& items, const std::string& name) {
    for (MenuNode& node : items)
        if (node.id == 0 && node.text == name && !node.IsSeparator()) return &node;
    items.push_back(MenuNode{name, 0, {}, {}});
    return &items.back();
}

// Depth-first walk that appends to ids in the order the items are read on screen. Pop-ups and
// separators have id 0 and add nothing themselves, but a pop-up's items are still visited.
// Repeated ids are kept.
void CollectIds(const std::vector<MenuNode>& items, std::vector<int>& ids) {
    for (const MenuNode& node : items) {
        if (node.id != 0) ids.push_back(node.id);
        CollectIds(node.items, ids);
    }
}

}  // namespace

std::span<const CommandRow> CommandRows() { return kCommandRows; }

const CommandRow* CommandRowOf(int id) { return FindRow(id); }

// One entry per key, not per command: a command with two keys appears twice, and one without keys
// not at all. The list is built on the first call and kept for the rest of the run, so the
// returned span stays valid.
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

// Tries the pop-up table first, then the two main menus. A pop-up comes back as a single node
// holding the items, a main menu as its list of top-level pop-ups, and an id that is neither as an
// empty vector. A new tree is built on each call, so the caller may change it freely.
std::vector<MenuNode> BuildMenu(int menuId) {
    // The basic levels' button menu holds the same items as the other levels'.
    const int popupMenu = menuId == kViewBasicButtonsMenu ? kViewButtonsMenu : menuId;
    // Whether an id is a pop-up menu is decided by the table itself, so a new pop-up needs only
    // its entries in kPopupItems and no case here.
    if (std::any_of(std::begin(kPopupItems), std::end(kPopupItems),
                    [popupMenu](const PopupItem& item) { return item.menu == popupMenu; })) {
        // The outer node only holds the items together; with id 0 it counts as no command when ids
        // are collected.
        MenuNode popup{"Popup", 0, {}, {}};
        for (const PopupItem& item : kPopupItems) {
            if (item.menu != popupMenu) continue;
            if (!item.id) {
                // A default-made node is the separator.
                popup.items.push_back(MenuNode{});
                continue;
            }
            popup.items.push_back(MenuNode{item.label ? item.label : FindRow(item.id)->label, item.id, {}, {}});
        }
        return {popup};
    }
    // Any other id gives 0, which no item can match, and leads to the empty result below.
    const unsigned mask = menuId == kAdvancedMenu ? kInAdvanced : menuId == kBasicMenu ? kInBasic : 0u;
    std::vector<MenuNode> bar;
    if (mask == 0) return bar;
    for (const MenuItem& item : kMenuItems) {
        // Skipped before the path is followed, so a pop-up with no items for this menu is never
        // created: the "&Points" entries are all marked A, and the basic bar therefore has no such
        // menu.
        if (!(item.menus & mask)) continue;
        // Each item starts again from the bar and goes down one level per name. "&File/Export
        // Movie" finds or adds "&File" in the bar, then "Export Movie" among its items, and level
        // ends at the items of the latter. Starting afresh matters because adding a node can move
        // its siblings and leave pointers from an earlier item dangling.
        std::vector<MenuNode>* level = &bar;
        for (const std::string& name : SplitPath(item.popup)) level = &FindPopup(*level, name)->items;
        if (!item.id) {
            // A separator goes into the pop-up its path names, at the point reached so far, so its
            // place among the entries of kMenuItems decides where it shows.
            level->push_back(MenuNode{});
            continue;
        }
        const CommandRow& row = *FindRow(item.id);
        // The menu's own text wins, then the row's first key, then nothing. ID_DELETE_SHAPES shows
        // "Del" whatever its row says, and ID_ALIGN_LEFT in the basic menu shows no keys because
        // kNoKeys is a non-null empty string. The last step replaces a null, from which no string
        // may be built.
        const char* keys = item.keys ? item.keys : row.keys[0] ? row.keys[0] : "";
        level->push_back(MenuNode{item.label ? item.label : row.label, item.id, keys, {}});
    }
    return bar;
}

// Only the two levels named here get the basic menu; any other value, an unknown one included,
// gets the advanced one.
int MenuForSkillLevel(int skillLevel) {
    return skillLevel == ID_LEVEL_WIZARDS || skillLevel == ID_LEVEL_BASIC ? kBasicMenu : kAdvancedMenu;
}

// Flattens a tree from BuildMenu. For kPaletteEffectsMenu it gives four ids, from
// ID_EFFECT_MOTION_SCRIPT to ID_EFFECT_DROP_SHADOW: the outer node and the separator leave no
// trace.
std::vector<int> CommandIdsOf(const std::vector<MenuNode>& menu) {
    std::vector<int> ids;
    CollectIds(menu, ids);
    return ids;
}

// An id without a row gives an empty view, so callers can ask about ids that are not in the table.
std::string_view ToolTipOf(int id) {
    const CommandRow* row = FindRow(id);
    return row ? row->tip : std::string_view{};
}

std::string_view StatusPromptOf(int id) {
    const CommandRow* row = FindRow(id);
    return row ? row->prompt : std::string_view{};
}

// Gives the first key only; a command's further keys are found through Accelerators. It reads the
// row, so it can differ from the text a menu shows where the menu entry has its own keys.
std::string_view AcceleratorOf(int id) {
    const CommandRow* row = FindRow(id);
    // The null test comes first because a string_view must not be built from a null pointer.
    return row && row->keys[0] ? row->keys[0] : std::string_view{};
}

// An empty result has two causes, an id without a row and a row that states no rule, and the
// caller cannot tell them apart from this alone; CommandRowOf does.
std::optional<EnableRule> EnableRuleOf(int id) {
    const CommandRow* row = FindRow(id);
    return row ? row->rule : std::nullopt;
}

}  // namespace glim::editor::cmd
