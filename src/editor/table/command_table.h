#pragma once
// The window's one command table: a row per command with its menu label, keys, tool tip,
// status-bar prompt and enable rule, and where the two main menus (128, the advanced menu with
// Points; 721, the basic menu of the Wizards and Basic levels) and the pop-up menus place the
// commands. The Qt window builds its menu bar, shortcuts, bar tips and status texts from here;
// nothing else lists them.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace glim::editor::cmd {

inline constexpr int kAdvancedMenu = 128;
inline constexpr int kBasicMenu = 721;
// The pop-up menus of the basic palette's "eff" and "lib" buttons.
inline constexpr int kPaletteEffectsMenu = 725;
inline constexpr int kPaletteLibrariesMenu = 726;
// The drawing view's pop-up menus, chosen by what is selected: points (or a point tool), buttons
// (their own at the basic levels), texts, plain shapes, movie clips, groups, and anything else
// (its own at the basic levels).
inline constexpr int kViewPointsMenu = 4522;
inline constexpr int kViewButtonsMenu = 4611;
inline constexpr int kViewBasicButtonsMenu = 4669;
inline constexpr int kViewTextsMenu = 4610;
inline constexpr int kViewShapesMenu = 4615;
inline constexpr int kViewClipsMenu = 4621;
inline constexpr int kViewGroupsMenu = 4613;
inline constexpr int kViewMenu = 185;
inline constexpr int kViewBasicMenu = 133;

// Which of the two main menus carries an item.
enum MenuMask : unsigned { kInAdvanced = 1, kInBasic = 2, kInBoth = 3 };

// A menu as built: pop-ups hold items; an item without text is a separator.
struct MenuNode {
    std::string text;
    int id = 0;
    std::string accel;
    std::vector<MenuNode> items;
    bool IsPopup() const { return id == 0 && !items.empty(); }
    bool IsSeparator() const { return id == 0 && items.empty() && text.empty(); }
};

struct Accelerator {
    int id;
    const char* keys;  // "Ctrl+Shift+Up", "F9", "Del"
};

// How a command is enabled: a guard on the window's state and what must be there. Most commands
// share a few such rules; the rows give them and they are evaluated in one place
// (CommandContext::Allows) for the command groups and the controller's stages. A Custom guard
// leaves the answer to the command's group: a condition of that command alone on the group's state.
enum class EnableGuard : unsigned char {
    Custom,
    None,        // always passes
    NotPlaying,  // no preview plays
    Idle,        // no preview plays and no long operation runs
    Edit,        // the edit guard (CommandContext::EditGuard): not playing, not busy, not editing button states
    MovieLevel,  // not playing, not editing button states, not in bones mode
    NoBones,     // not playing, not in bones mode
    ColourIdle,  // idle, and the colour window is closed
    // The play and publish commands' guards; "no skeleton drawn" is no skeleton being drawn or oriented.
    Preview,       // not playing, not editing button states, no skeleton drawn
    PreviewIdle,   // that, and no long operation runs
    Capture,       // no preview plays once or loops, not editing button states, no skeleton drawn
    Unstated,      // not editing button states, not in bones mode (a preview may play)
    Depth,         // the depth conditions: not playing, not busy, in button states only inside their movie
    OutsideBones,  // not in bones mode (a preview may play)
};
enum class EnableNeed : unsigned char {
    Nothing,
    Document,
    Movie,              // a document with a current movie
    KeyFrame,           // a current key frame
    Selection,          // a selected visible shape (quick enable, with the edit guard)
    SelectionOrPoints,  // that, or selected points while points are edited
    MainMovie,          // the top movie is the current one
    OwnMainMovie,       // that, and no button's states are edited
    ChildMovie,         // a document whose current movie is not its top movie
    Scenes,             // scene mode is on and the top movie is the current one
    Points,             // selected points while points are edited
    FrameShapes,        // the current key frame holds a shape
    SelectionFlag,      // the first shape with anything selected is itself selected
    TwoSelected,        // two or more selected visible shapes
    SelectedTexts,      // a selected visible shape, every one a text
    SelectedButtons,    // a selected visible shape, every one a button
    SelectedClips,      // a selected visible shape, every one a movie clip or built on one
    OneGradientFill,    // a selected visible shape, and of them (group members counted) one gradient fill
    OneImageFill,       // the same of an image fill
    ClipboardShapes,    // shapes to paste
    ClipboardFrames,    // key frames to paste
    UngroupedMarks,     // a key frame, and no marked key frame inside a frame group
    SelectedSymbols,    // a selected visible shape, every one a symbol instance
    SelectedFields,     // a selected visible shape, every one a dynamic text
    OneSelectedClip,    // one selected visible shape, a movie clip or button with its movie
    SelectedGroup,      // a selected group in the current key frame (hidden or locked counted)
    NoneOrOneSelected,  // a current key frame with at most one selected shape (hidden or locked counted)
    SoleSelection,      // a selected visible shape, the only one selected, on a key frame after the first
    CannedTarget,       // a selected visible shape, or a group's member, that takes an effect of its own
    GrowEligible,       // that, with no initial grow or zoom in yet
    ShrinkEligible,     // that, with no final shrink or zoom out yet
    TwoShapes,          // the current key frame holds two or more shapes
    SharedJoints,       // the current key frame has shared joints
    Grid,               // a grid to snap to
    TraceImage,         // a document with a trace image
    Undo,               // a frame edit or a step of the current key frame to take back
    Redo,               // a step of the current key frame to make again
    UndoNoImport,       // Undo's need, while no shapes are being imported
    RedoNoImport,       // Redo's need, likewise
    ZoomOutRoom,        // the view is zoomed to 0.6 or more
    LastSelection,      // a selection was saved on leaving a key frame
    EarlierTopFrame,    // the navigation bar stands after its first top-level key frame
    LaterTopFrame,      // it stands before its last
    SeveralTopFrames,   // a current movie of two or more top-level key frames
    PreviousKeyFrame,   // a key frame before the current one, inside the scene when the top movie is current
    NextKeyFrame,       // one after it, likewise
    SceneStartFree,     // the edit guard and the current scene's first key frame unmarked (or none)
    SceneEndFree,       // the same of its last key frame
    CuttableMarks,      // UngroupedMarks, and a key frame left after the cut
    TwoMarks,           // UngroupedMarks, and two or more marked key frames to reverse
    ShapesToFile,       // cut or copied shapes a file may take
    ShapeDeletion,      // the window's button state lets shapes be deleted
    DeleteKeyTarget,    // selected shapes that may be deleted, or selected points
    RaiseSelection,     // a selection, more than one shape, the top shape not selected
    LowerSelection,     // the same at the bottom
    RaiseOneStep,       // RaiseSelection, and one step up carries no mask onto a masked shape
    LowerOneStep,       // the same one step down
    TweenFrame,         // single-step playback stands on a tween frame that may become a key frame
    StepAhead,          // single-step playback has a frame ahead
    StepBack,           // and one behind
    TurnTarget,         // a selected shape or selected points (the flips and quarter turns)
    ShapeSelected,      // a selected shape of the current key frame, group members counted
    AlignTarget,        // two such selected shapes, outside a button's states
    SpaceTarget,        // three, outside a button's states
    SceneMode,          // scenes are on and the current movie is the top movie
    OwnMovie,           // a current movie, and no button's states are edited
    NoButtonStates,     // no button's states are edited (with or without a document)
};
struct EnableRule {
    EnableGuard guard = EnableGuard::Custom;
    EnableNeed need = EnableNeed::Nothing;
};

// Where the main menus carry a command: which of the two (none: no main menu), the path of its
// pop-up ("&File/Export Movie", a backslash before "/" keeping it in a name), and how a menu words
// it where that differs from the command's row. The rows stand in the menus' order, so the place
// says nothing of the order.
struct MenuPlace {
    unsigned menus = 0;  // MenuMask
    const char* popup = "";
    const char* keys = nullptr;        // the key text the menus show after it, not the first key's
    const char* basicLabel = nullptr;  // the basic menu's words, not the row's label
    const char* basicKeys = nullptr;   // the basic menu's key text, not the other menu's
    constexpr MenuPlace Keys(const char* text) const { return With(&MenuPlace::keys, text); }
    constexpr MenuPlace BasicLabel(const char* text) const { return With(&MenuPlace::basicLabel, text); }
    constexpr MenuPlace BasicKeys(const char* text) const { return With(&MenuPlace::basicKeys, text); }

private:
    constexpr MenuPlace With(const char* MenuPlace::*field, const char* text) const {
        MenuPlace place = *this;
        place.*field = text;
        return place;
    }
};

// One command: its id and the id's name; its place in the main menus; the text menus give its
// item ("&New", "&" marking the mnemonic: the main menus' words, else a pop-up's; empty when no
// menu carries it); its accelerator keys (the first is the one menus show; a second runs it too);
// its tool tip; its status-bar prompt (what the status bar says while the pointer rests on a menu
// item, bar button or palette button that runs it); and its enable rule (nothing: the command's
// group or stage decides).
struct CommandRow {
    int id = 0;
    const char* name = "";
    MenuPlace menu{};
    const char* label = "";
    std::array<const char*, 2> keys{};
    const char* tip = "";
    const char* prompt = "";
    std::optional<EnableRule> rule{};
};

// Every command's row, in the order of the menus and then of the commands no menu carries.
std::span<const CommandRow> CommandRows();
// The row of a command; null when it has none.
const CommandRow* CommandRowOf(int id);
// Every key of the rows with its command, in the rows' order.
std::span<const Accelerator> Accelerators();

// The pop-ups of menu 128 or 721 in their order, or the one pop-up of a palette's or the view's
// pop-up menu; empty for any other id.
std::vector<MenuNode> BuildMenu(int menuId);
// The menu a skill level shows: 721 at the Wizards (779) and Basic (33095) levels, else 128.
int MenuForSkillLevel(int skillLevel);
// Every command id of a built menu, in menu order (duplicates kept, so they can be found).
std::vector<int> CommandIdsOf(const std::vector<MenuNode>& menu);
// The tip of a command; empty when it has none.
std::string_view ToolTipOf(int id);
// The status-bar prompt of a command; empty when it has none.
std::string_view StatusPromptOf(int id);
// The first accelerator of a command; empty when it has none.
std::string_view AcceleratorOf(int id);
// The enable rule the command's row gives it; nothing when it gives none.
std::optional<EnableRule> EnableRuleOf(int id);

}  // namespace glim::editor::cmd
