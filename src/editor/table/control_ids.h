#pragma once
// The ids the dialogs' rows and controls post, beside the menu commands of command_ids.h.

namespace glim::editor::ctl {

// What a parameter row posts (the properties' parameter rows and the effect, filter, preloader
// and clip dialogs that show them).
inline constexpr int ID_ROW_ARRAY = 756;   // an array's text
inline constexpr int ID_ROW_COLOUR = 758;  // a colour's button, which opens the colour chooser
inline constexpr int ID_ROW_FONT = 759;    // a font's button
inline constexpr int ID_ROW_NUMBER = 760;  // a decimal number
inline constexpr int ID_ROW_TEXT = 761;    // a text
// A yes/no row's two choices (which value each sets is the dialog's).
inline constexpr int ID_ROW_CHOICE_1 = 764;
inline constexpr int ID_ROW_CHOICE_2 = 765;
inline constexpr int ID_ROW_INTEGER = 836;  // a whole number
inline constexpr int ID_ROW_SPREAD = 999;   // a whole number's spread
inline constexpr int ID_ROW_GRADIENT = 997;
inline constexpr int ID_ROW_FILE = 1007;  // a document file
// A choice row posts its choice's id: the choices 0 .. 6, 7 .. 14 and 15 .. 35 take three runs of
// ids, any other choice the last id.
inline constexpr int ID_ROW_CHOICES_A = 829;  // .. 835
inline constexpr int ID_ROW_CHOICES_A_LAST = 835;
inline constexpr int ID_ROW_CHOICES_B = 852;  // .. 859
inline constexpr int ID_ROW_CHOICES_B_LAST = 859;
inline constexpr int ID_ROW_CHOICES_C = 6111;  // .. 6131
inline constexpr int ID_ROW_CHOICES_C_LAST = 6131;
inline constexpr int ID_ROW_CHOICE_OTHER = 6013;

// Whether a parameter row posts the id for a new value (the colour and font buttons, which open a
// chooser, and the spread are not).
constexpr bool IsRowValueCommand(int id) {
    return id == ID_ROW_ARRAY || id == ID_ROW_NUMBER || id == ID_ROW_TEXT || id == ID_ROW_INTEGER ||
           id == ID_ROW_CHOICE_1 || id == ID_ROW_CHOICE_2 || (id >= ID_ROW_CHOICES_A && id <= ID_ROW_CHOICES_A_LAST) ||
           (id >= ID_ROW_CHOICES_B && id <= ID_ROW_CHOICES_B_LAST) ||
           (id >= ID_ROW_CHOICES_C && id <= ID_ROW_CHOICES_C_LAST) || id == ID_ROW_CHOICE_OTHER;
}

// The places of a top bar's button strip (editor/bars) that the window fills with controls of its
// own; what a place holds depends on the bar.
inline constexpr int ID_BAR_SPACER = 4136;       // a narrow gap, never a control
inline constexpr int ID_BAR_FILLER = 173;        // a gap that fills the rest of the strip
inline constexpr int ID_BAR_NAME_FIELD = 4150;   // the key frame's, symbol's or shape's name
inline constexpr int ID_BAR_SECOND_FIELD = 283;  // the single step bar's tween name
inline constexpr int ID_BAR_GO_TO = 154;         // the button back to the level above
inline constexpr int ID_BAR_SLIDER = 4137;       // the single step bar's progress
inline constexpr int ID_BAR_ZOOM_LIST = 4174;    // the zoom list
inline constexpr int ID_BAR_MODE_1 = 182;        // the mode buttons (the single step bar's frame name)
inline constexpr int ID_BAR_MODE_2 = 4175;
inline constexpr int ID_BAR_MODE_3 = 4176;
inline constexpr int ID_BAR_LISTS_FILLER = 670;  // the lists bar's gap before the style switch
inline constexpr int ID_BAR_STYLE_SWITCH = 671;  // the lists bar's place of the style switch

// The frame pop-ups (the score's frame column, the List of Key Frames): each item posts a main
// window's frame command.
inline constexpr int ID_FRAME_MENU_DELETE = 33052;
inline constexpr int ID_FRAME_MENU_CUT = 33163;
inline constexpr int ID_FRAME_MENU_COPY = 33164;
inline constexpr int ID_FRAME_MENU_PASTE = 33165;
inline constexpr int ID_FRAME_MENU_ADD_COPY = 33058;
inline constexpr int ID_FRAME_MENU_ADD_COPY_TO_END = 33059;
inline constexpr int ID_FRAME_MENU_ADD_BLANK = 33056;
inline constexpr int ID_FRAME_MENU_ADD_BLANK_TO_END = 33057;
inline constexpr int ID_FRAME_MENU_REVERSE = 33166;
inline constexpr int ID_FRAME_MENU_SWAP_LEFT = 33054;
inline constexpr int ID_FRAME_MENU_SWAP_RIGHT = 33055;
inline constexpr int ID_FRAME_MENU_PASTE_TO_FILE = 33168;

// The items of the actions' Add menus (frame, button and score actions), each of which makes one
// action; Go To URL is cmd::ID_GO_TO_URL_LINK.
inline constexpr int ID_ACTION_SCRIPT = 587;
inline constexpr int ID_ACTION_GO_TO_FRAME = 32972;
inline constexpr int ID_ACTION_LOAD_MOVIE = 32957;
inline constexpr int ID_ACTION_UNLOAD_MOVIE = 32959;
inline constexpr int ID_ACTION_PLAY_MOVIE = 32956;
inline constexpr int ID_ACTION_STOP_MOVIE = 32955;
inline constexpr int ID_ACTION_STOP_SOUNDS = 32958;
inline constexpr int ID_ACTION_SET_DYNAMIC_TEXT = 33064;
inline constexpr int ID_ACTION_LOAD_DYNAMIC_TEXT = 33068;
inline constexpr int ID_ACTION_FS_COMMAND = 32992;
inline constexpr int ID_ACTION_JAVASCRIPT = 561;

// The motion scripts of the effect preview's list that are made by a class of their own.
inline constexpr int ID_MOTION_SCRIPT_SPIN = 33118;
inline constexpr int ID_MOTION_SCRIPT_FLOAT_TO_CENTER = 842;

// The help topic of the Movie Overview.
inline constexpr int ID_HELP_OVERVIEW = 4479;

// The List of Key Frames' buttons (each posts a main window's frame command).
inline constexpr int ID_KEY_FRAMES_UP = 1328;
inline constexpr int ID_KEY_FRAMES_DOWN = 1329;
inline constexpr int ID_KEY_FRAMES_CUT = 1325;
inline constexpr int ID_KEY_FRAMES_COPY = 1324;
inline constexpr int ID_KEY_FRAMES_PASTE = 1326;
inline constexpr int ID_KEY_FRAMES_TO_FILE = 1339;
inline constexpr int ID_KEY_FRAMES_DELETE = 1338;
inline constexpr int ID_KEY_FRAMES_REVERSE = 1327;

// The Movie Overview's pop-up menus, one for each kind of row.
inline constexpr int ID_OVERVIEW_MENU_DOCUMENT = 4428;
inline constexpr int ID_OVERVIEW_MENU_ACTION_TEXT = 4429;
inline constexpr int ID_OVERVIEW_MENU_SCENE = 4608;
inline constexpr int ID_OVERVIEW_MENU_FRAME = 4432;
inline constexpr int ID_OVERVIEW_MENU_FRAME_EVENTS = 4491;
inline constexpr int ID_OVERVIEW_MENU_MOVIE = 4431;
inline constexpr int ID_OVERVIEW_MENU_SHAPES = 4430;
inline constexpr int ID_OVERVIEW_MENU_SHAPE = 4442;
inline constexpr int ID_OVERVIEW_MENU_OTHER = 4426;

}  // namespace glim::editor::ctl
