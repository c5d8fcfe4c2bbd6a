#pragma once
// The main window's command ids. A command with a row (its label, keys, tip, prompt and rule) is
// named where its row is, in command_rows.inc; the ids below have no row: posted commands that no
// menu, bar or key offers, the members of a family numbered from its first id, and the ids the
// families' own tables number. The Qt main window maps its actions to these ids and forwards them
// to the frame controller, which runs them or routes them to the document.

#include "base/app/fun_app.h"
#include "document/trace_image.h"

namespace glim::editor::cmd {

enum CommandId : int {
// Every row's id, with the number it stands for: written from command_rows.inc at build time
// (cmake/command_row_ids.cmake), and only anew when an id changes.
#include "editor/table/command_row_ids.inc"

    // Tools, joints, per-shape property values, masking
    ID_ROTATION_JOINT_TOOL = 6065,  // the bones palette's tool that marks a bone's rotation joint
    ID_MORPH_STANDARD = 606,
    ID_MORPH_NONLINEAR = 607,
    ID_MAKE_MASK = 609,
    ID_REMOVE_MASK = 610,
    ID_MASK_DEPTH_1 = 611,  // 611 .. 618: masking depth 1 .. 8
    ID_MASK_DEPTH_8 = 618,
    ID_CACHE_BITMAP_ON = 1010,
    ID_CACHE_BITMAP_OFF = 1011,

    // Media-player property rows of the properties panel
    ID_PLAYER_START_PAUSED = 6104,  // 6104, 6105: "no", "yes"
    ID_PLAYER_SCALE_MODE = 6106,    // 6106 .. 6109: fit, scale and crop, crop, skin default
    ID_PLAYER_REPEAT = 6088,        // 6088 .. 6090: no, selected file only, yes
    ID_PLAYER_STILLS_DURATION = 6094,
    ID_PLAYER_BUFFER_TIME = 6095,
    ID_PLAYER_START_VOLUME = 6096,
    ID_TEXT_LEADING = 956,        // "Dynamic Text Leading" of the selected text fields
    ID_TEXT_HTML_SETTINGS = 964,  // "Text/Html Settings" of the selected content panes
    ID_MORPHING_HINTS = 931,      // "Morphing Hints" of the selected shapes

    // The Wizards level's wizard bar
    ID_WIZARD_CHOICE = 788,        // the wizard combo box's selection change
    ID_WIZARD_STEP_RUN = 785,      // step 1
    ID_WIZARD_STEP_EDIT = 786,     // step 2
    ID_WIZARD_STEP_PUBLISH = 787,  // step 3
    ID_WIZARD_SUGGESTIONS = 1016,  // the wizard suggestion window

    // Property-panel rows with a value (the ids do not follow the values for the hit area)
    ID_HIT_AREA_100 = 514,
    ID_HIT_AREA_125 = 519,
    ID_HIT_AREA_150 = 515,
    ID_HIT_AREA_175 = 520,
    ID_HIT_AREA_200 = 516,
    ID_LINE_SPACING_60 = 571,  // 571 .. 581: 60 .. 160 percent
    ID_ALIGN_TEXT_LEFT = 582,  // 582 .. 585: left, center, right, full

    // Interface component rows: the look ("no" / "yes"), the colours (each asks for the colour
    // first), and the choices whose id stands for the value chosen
    ID_GRADIENT_STYLE_NO = 800,
    ID_GRADIENT_STYLE_YES = 801,
    ID_LIQUID_STYLE_NO = 802,
    ID_LIQUID_STYLE_YES = 803,
    ID_SHADED_STYLE_NO = 804,
    ID_SHADED_STYLE_YES = 805,
    ID_ARROW_COLOUR = 806,
    ID_BACKGROUND_COLOUR = 807,
    ID_BORDER_COLOUR = 808,
    ID_CHECK_COLOUR = 809,
    ID_BUTTON_COLOUR = 810,
    ID_UNUSED_COLOUR = 811,  // no row sends it; it does nothing
    ID_SCROLL_BAR_COLOUR = 812,
    ID_SCROLL_TRACK_COLOUR = 813,
    ID_SELECTION_BAR_COLOUR = 814,
    ID_TEXT_COLOUR = 815,
    ID_SELECTED_TEXT_COLOUR = 816,
    ID_TEXT_BACKGROUND_COLOUR = 979,
    ID_VERSION_FLASH8 = 966,
    ID_VERSION_FLASH6 = 967,
    ID_MULTIPAGE_NO = 968,
    ID_MULTIPAGE_YES = 969,
    ID_HIDE_SCROLL_BARS_0 = 970,  // choices 0 .. 3: none, horizontal, vertical, both
    ID_HIDE_SCROLL_BARS_1 = 971,
    ID_HIDE_SCROLL_BARS_2 = 972,
    ID_HIDE_SCROLL_BARS_3 = 1009,
    ID_MULTIPLE_SELECTION_NO = 980,
    ID_MULTIPLE_SELECTION_YES = 981,
    ID_ORIENTATION_HORIZONTAL = 985,
    ID_ORIENTATION_VERTICAL = 986,
    ID_COMPONENT_BORDER_NO = 6000,
    ID_COMPONENT_BORDER_YES = 6001,
    ID_NAVIGATION_NO = 6002,
    ID_NAVIGATION_YES = 6003,
    ID_BORDER_SHADOW_0 = 6007,  // 6007 .. 6010: 0, 10, 20, 30 percent
    ID_SLIDE_LOOP_NO = 6011,
    ID_SLIDE_LOOP_YES = 6012,
    ID_SOUND_TIMING_0 = 6045,  // 6045 .. 6047: the three sound/slide timings

    // Dynamic-text field rows ("no" / "yes"), the position row
    ID_TEXT_READ_ONLY_NO = 652,
    ID_TEXT_READ_ONLY_YES = 651,
    ID_TEXT_SELECTABLE_NO = 748,
    ID_TEXT_SELECTABLE_YES = 749,
    ID_TEXT_WORD_WRAP_NO = 654,
    ID_TEXT_WORD_WRAP_YES = 653,
    ID_TEXT_HTML_NO = 669,
    ID_TEXT_HTML_YES = 668,
    ID_TEXT_MULTILINE_NO = 656,
    ID_TEXT_MULTILINE_YES = 655,
    ID_TEXT_BORDER_NO = 658,
    ID_TEXT_BORDER_YES = 657,
    ID_TEXT_PASSWORD_NO = 660,
    ID_TEXT_PASSWORD_YES = 659,
    ID_TEXT_SCROLL_BAR_NO = 664,
    ID_TEXT_SCROLL_BAR_YES = 665,

    // Symbol-editing mode
    ID_BUTTON_SUGGESTIONS = 6134,  // the button suggestion window
    ID_CLIP_SUGGESTIONS = 6135,    // the movie-clip suggestion window

    // Skill levels: each is the command that switches to it; the others have rows
    ID_LEVEL_OTHER = 773,  // a further level, shown as advanced

    // The line and border widths without rows of their own
    ID_LINE_WIDTH_3 = 32830,
    ID_LINE_WIDTH_4 = 32831,
    ID_BORDER_WIDTH_9 = 737,  // the border list's 9 to 15 pixels: 737..743
    ID_BORDER_WIDTH_15 = 743,
    ID_BORDER_LIST_LAST = 744,  // the border list's last row: 8 pixels, as ID_BORDER_WIDTH_8
    ID_BORDER_QUARTER = 746,    // a quarter pixel
    ID_BORDER_HALF = 747,       // half a pixel

    // Posted by windows, bars and panel rows
    ID_CLOSE_SLIDERS = 498,
    ID_CLOSE_KEY_FRAME_LIST = 548,      // posted by the List of Key Frames when the user closes it
    ID_CLOSE_SHAPE_LIST = 601,          // posted by the List of Shapes when the user closes it
    ID_CLOSE_SCORE = 639,               // posted: closes the score
    ID_CLOSE_SYMBOL_LIBRARY = 947,      // posted by the Symbol Library when it closes
    ID_WIZARD_VIEW_SUGGESTIONS = 1020,  // after switching to the Wizards view
    // The List of Shapes' "Hide Shape List": the List of Shapes command while the list is open.
    ID_HIDE_SHAPE_LIST = 168,
    // "Hide Key Frames": the List of Key Frames command run to close the open list.
    ID_HIDE_KEY_FRAMES = 4167,
    // The Movie Overview window's commands and its rows'.
    ID_CLOSE_OVERVIEW = 750,
    ID_OVERVIEW_ACTIONS_SOUNDS = 753,
    ID_CLEAR_SELECTION_MARKS = 768,
    ID_COMPONENT_ACTIONS = 823,
    ID_VIEW_ALL_ACTIONS = 1611,
    ID_VIEW_ALL_SOUNDS = 1612,
    ID_OVERVIEW_PROPERTIES = 1636,
    ID_OVERVIEW_HELP = 1674,
    ID_DISPLAY_ALL_CLIPS = 1677,
    ID_POPUP_PROPERTIES = 33169,  // the structure tree's pop-up: Properties
    ID_POPUP_RENAME = 33176,      // the structure tree's pop-up: Rename
    ID_EDIT_FIND = 57636,         // the script editor's Find

    // The editors' menus and choosers, numbered from a first id.
    ID_GO_TO_URL_LINK = 32962,      // "Go To URL (URL Link)..."
    ID_FIRST_IMAGE_EDITOR = 33040,  // the bitmap page's image editors: the first, then 644 .. 648
    ID_IMAGE_EDITOR_2 = 644,
    ID_IMAGE_EDITOR_3 = 645,
    ID_IMAGE_EDITOR_4 = 646,
    ID_IMAGE_EDITOR_5 = 647,
    ID_IMAGE_EDITOR_6 = 648,
    ID_FIRST_SOUND_EDITOR = 32984,  // the sound dialog's editors: editor k is 32984 + k
    ID_BLEND_MODE_BASE = 50000,     // blend mode m is set by 50000 + m
};

}  // namespace glim::editor::cmd
