#pragma once
// The main window's command ids in one table. The Qt main window maps its actions to these ids and
// forwards them to the frame controller, which runs them or routes them to the document.

#include "base/app/fun_app.h"
#include "document/trace_image.h"

namespace glim::editor::cmd {

enum CommandId : int {
    // File
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_EXIT = 57665,        // "E&xit"
    ID_EXPORT_AS_SWF = 4000,     // "&File/Export Movie/As SWF (Flash Movie)..."
    ID_EXPORT_SETTINGS = 33181,  // "File/Export Settings..."
    ID_EXPORT_AS_SVG = 33184,    // "File/Export Movie/As SVG (Scalable Vector Graphics)..."
    // Posted by the start-up of a first run; the ids live with the app object, which posts them.
    ID_FILE_CONFIGURE = app::ID_FILE_CONFIGURE,
    ID_HELP_INTERACTIVE_TUTORIAL = app::ID_HELP_INTERACTIVE_TUTORIAL,
    // File/Trace Image; the ids live with the trace image, whose state answers for them.
    ID_DISPLAY_TRACE_IMAGE = glim::ID_DISPLAY_TRACE_IMAGE,
    ID_CLEAR_TRACE_IMAGE = glim::ID_CLEAR_TRACE_IMAGE,
    ID_AUTO_TRACE_IMAGE = glim::ID_AUTO_TRACE_IMAGE,  // status text "Auto trace image"

    // Movie
    ID_SWF_FILE_STATISTICS = 32977,      // "Movie/SWF File Statistics..."
    ID_BACKGROUND_IMAGE = 32896,         // "Movie/Background Image..."
    ID_BACKGROUND_COLOUR_WINDOW = 1055,  // "Movie/Background Color..."

    // Key frames and the stage
    ID_FIRST_KEY_FRAME = 111,       // "First Key Frame"
    ID_LAST_KEY_FRAME = 112,        // "Last Key Frame"
    ID_PREVIOUS_KEY_FRAME = 33212,  // Frames/"Previous Frame" (PgUp)
    ID_NEXT_KEY_FRAME = 33211,      // Frames/"Next Frame" (PgDown)
    ID_ZOOM_NONE = 110,             // Options/"No Zoom"

    // Play
    ID_STEP_FORWARD = 32873,   // Play/"Step Forward\t>"
    ID_STEP_BACKWARD = 32874,  // Play/"Step Backward\t<"
    ID_PLAY_ONCE = 32877,
    ID_PLAY_LOOP = 32858,
    ID_SINGLE_STEP = 32871,
    ID_STOP_PLAY = 229,
    ID_FASTEST_SPEED = 32879,
    ID_ESC_STOP = 247,
    ID_ANTIALIASED = 32869,

    // View: the pane windows
    ID_VIEW_PROPERTIES = 32952,
    ID_VIEW_SHAPE_LIST = 4144,
    ID_VIEW_KEYFRAME_LIST = 4145,
    ID_VIEW_SCORE = 638,
    ID_VIEW_SCENE_LIST = 33208,
    ID_VIEW_SYMBOL_LIBRARY = 33204,
    ID_VIEW_MOVIE_OVERVIEW = 33150,

    // Shapes and Transforms: one-step changes of the selected shapes
    ID_FLIP_HORIZONTALLY = 32811,   // Transforms/"Flip Horizontally"
    ID_FLIP_VERTICALLY = 32812,     // Transforms/"Flip Vertically"
    ID_ROTATE_LEFT_90 = 32813,      // Transforms/"Rotate Left 90°"
    ID_ROTATE_RIGHT_90 = 32814,     // Transforms/"Rotate Right 90°"
    ID_CENTER_ON_STAGE = 33002,     // Transforms/"Center"
    ID_SPACE_EVENLY_HORIZ = 33237,  // Shapes/Space Evenly/"Horizontally"
    ID_SPACE_EVENLY_VERT = 33238,   // Shapes/Space Evenly/"Vertically"
    ID_SPACE_EVENLY_BOTH = 33239,   // tool tip "Both"
    ID_ALIGN_LEFT = 33071,          // Shapes/Align/"Left"
    ID_ALIGN_RIGHT = 33072,         // Shapes/Align/"Right"
    ID_ALIGN_TOP = 33073,           // Shapes/Align/"Top"
    ID_ALIGN_BOTTOM = 33074,        // Shapes/Align/"Bottom"
    ID_ALIGN_HORIZ_CENTER = 33075,  // Shapes/Align/"Horizontal Center"
    ID_ALIGN_VERT_CENTER = 33076,   // Shapes/Align/"Vertical Center"
    ID_FILLED_SHAPE = 32862,        // tool tip "Filled Shape"
    ID_TRANSPARENT_FILL = 32863,    // tool tip "Transparent Fill"
    ID_DELETE_SHAPES = 32796,       // Edit/"Delete Shapes"
    ID_DELETE_POINT = 32786,        // Points/"Delete"
    ID_DELETE_JOINT = 623,          // tool tip "Delete Joint"
    ID_NO_BORDER = 32885,           // tool tip "No Border"; the fixed widths are 32828..32831,
                                    // 32841..32844, 737..744, 746 and 747
    ID_BORDER_THICKNESS = 32827,    // tool tip "Border Thickness": the width from "Line Thickness"
    // Key frames and the clipboard
    ID_CONVERT_TO_KEY_FRAME = 116,    // status text "Convert current tween frame to a key frame"
    ID_PASTE_SHAPES_TO_FILE = 32975,  // Edit/"Paste to File..."
    ID_PASTE_FRAMES_TO_FILE = 32976,  // the score's "Paste to File"

    // Zoom, pan and frame deletion
    ID_ZOOM_MENU = 132,            // tool tip "Zoom"
    ID_ZOOM_OUT_ON_CLICK = 108,    // Options/"Zoom Out on Click"
    ID_ZOOM_DRAGGED_RECT = 32949,  // Options/"Zoom Dragged Rectangle"
    ID_ZOOM_IN_ON_CLICK = 4149,    // Options/"Zoom In on Click"
    ID_PAN = 4133,                 // Options/"Pan"
    ID_NO_PAN = 32839,             // Options/"No Pan"
    ID_DELETE_FRAME = 4143,        // Frames/"Delete Frame"
    ID_FORCE_THIS_FRAME = 512,     // no text: the scope goes back to This Frame
    ID_FRAMES_RENUMBERED = 560,    // no text: the score renumbered the key frames
    // Selection scope and the select tools (shapes, points, joints) of each scope
    ID_SCOPE_THIS_FRAME = 554,     // Shapes/Selection Scope/"This Frame"
    ID_SCOPE_ALL_FRAMES = 557,     // "All Frames"
    ID_SCOPE_TO_FIRST = 558,       // "This Frame to First Frame"
    ID_SCOPE_TO_LAST = 559,        // "This Frame To Last Frame"
    ID_SELECT_SHAPES = 32882,      // Shapes/"Select/Move"
    ID_SELECT_SHAPES_BASIC = 338,  // the basic menu's and the full tool bar's Select/Move Shapes
    ID_SELECT_SHAPES_ALL = 32894,
    ID_SELECT_SHAPES_TO_FIRST = 32916,
    ID_SELECT_SHAPES_TO_LAST = 32917,
    ID_SELECT_POINTS = 32881,  // Points/Select/Move/"This Frame"
    ID_SELECT_POINTS_ALL = 32895,
    ID_SELECT_POINTS_TO_FIRST = 32915,
    ID_SELECT_POINTS_TO_LAST = 32914,
    ID_SELECT_JOINTS = 625,
    ID_SELECT_JOINTS_ALL = 626,
    ID_SELECT_JOINTS_TO_FIRST = 627,
    ID_SELECT_JOINTS_TO_LAST = 628,
    ID_SELECT_POINT_TOOL = 677,     // tool tip "Select/Move Shape Point"
    ID_SELECT_JOINT_TOOL = 678,     // tool tip "Select/Move Bones Joint"
    ID_ROTATION_JOINT_TOOL = 6065,  // the bones palette's tool that marks a bone's rotation joint
    // Drawing, point, text and depth tools
    ID_DRAW_RECTANGLE = 32775,
    ID_DRAW_SQUARE = 32780,
    ID_DRAW_ROUNDED_RECT = 32997,
    ID_DRAW_ELLIPSE = 32779,
    ID_DRAW_CIRCLE = 287,
    ID_DRAW_STAR = 945,
    ID_DRAW_POLYGON = 946,
    ID_DRAW_CIRCLE_SEGMENTS = 32778,
    ID_DRAW_POINT_BY_POINT = 32781,
    ID_DRAW_POINT_BY_POINT_OPEN = 32783,
    ID_DRAW_LINE = 32784,
    ID_DRAW_BONES = 619,
    ID_EDIT_POINTS = 137,
    ID_MOVE_POINT = 32787,
    ID_INSERT_POINT = 32785,
    ID_ADD_POINT = 32904,  // Points/"Add"
    ID_ADD_JOINT = 622,
    ID_ADD_CURVE = 32788,
    ID_ADD_TEXT = 136,  // Shapes/"Add Text..."
    ID_OBJECT_DEPTH = 4138,
    // Joints, nudges, per-shape property values, masking
    ID_VIEW_ASSOCIATED_JOINTS = 633,
    ID_NUDGE_UP = 594,  // Shift+Up
    ID_NUDGE_DOWN = 595,
    ID_NUDGE_RIGHT = 596,
    ID_NUDGE_LEFT = 597,
    ID_MORPH_STANDARD = 606,
    ID_MORPH_NONLINEAR = 607,
    ID_MAKE_MASK = 609,
    ID_REMOVE_MASK = 610,
    ID_MASK_DEPTH_1 = 611,  // 611 .. 618: masking depth 1 .. 8
    ID_MASK_DEPTH_8 = 618,
    ID_CACHE_BITMAP_ON = 1010,
    ID_CACHE_BITMAP_OFF = 1011,
    ID_SHOW_ALL_MASKING = 33005,  // Options/"Show All Masking"
    // Shape and frame clipboards
    ID_COPY_SHAPES = 57634,          // Edit/"Copy Shapes"
    ID_CUT_SHAPES = 57635,           // Edit/"Cut Shapes"
    ID_PASTE_SHAPES = 57637,         // Edit/"Paste Shapes"
    ID_PASTE_COMPLETE_COPY = 33241,  // Edit/"Paste Shapes Complete Copy"
    ID_PASTE_SHAPES_TO_END = 288,
    ID_PASTE_SHAPES_TO_BEGINNING = 32891,
    ID_COPY_FRAMES = 32937,
    ID_CUT_FRAMES = 32936,
    ID_PASTE_FRAMES = 32938,
    ID_REVERSE_FRAMES = 32864,
    ID_DELETE_KEY = 32993,  // the Delete key
    ID_LOCK_SHAPES = 605,
    ID_LOCK_ALL_SHAPES = 604,
    // Depth
    ID_BRING_FORWARD_SELECTION = 32808,
    ID_BRING_FORWARD = 602,
    ID_SEND_BACKWARD_SELECTION = 32809,
    ID_SEND_BACKWARD = 603,
    ID_SEND_TO_BACK = 32810,
    ID_BRING_TO_FRONT = 32807,
    // Adding key frames
    ID_ADD_COPY_TO_END = 142,    // Frames/"Add Copy of Frame to End"
    ID_ADD_COPY = 32825,         // Frames/"Add Copy of Frame"
    ID_ADD_BLANK_TO_END = 4001,  // Frames/"Add Blank Frame to End"
    ID_ADD_BLANK = 32826,        // Frames/"Add Blank Frame"
    // Numeric geometry and point positions
    ID_APPEND_TO_LINE = 32883,          // Points/"Append to Line"
    ID_SCALE_TRANSLATE_MOVIE = 32884,   // Transforms/"Scale/Translate Movie..."
    ID_SCALE_TRANSLATE_FRAMES = 32887,  // tool tip "Scale/Translate Selected Frames"
    ID_SCALE_TRANSLATE_SHAPES = 32888,  // Transforms/"Scale/Translate Selected Shapes..."
    ID_GET_POSITION = 32900,            // Points/"Get Position..."
    ID_SET_POSITION = 32899,            // Points/"Set Position..."
    ID_MORPH_SOURCE = 32889,            // Shapes/Advanced/"Morph Source..."

    // Grid (Options)
    ID_SNAP_TO_GRID = 33004,  // "Snap to Grid"
    ID_NO_GRID = 32966,       // "No Grid"
    ID_GRID_6 = 32969,        // "6 Pixel Grid"
    ID_GRID_10 = 33187,       // "10 Pixel Grid"
    ID_GRID_12 = 32970,       // "12 Pixel Grid"
    ID_GRID_18 = 32968,       // "18 Pixel Grid"
    ID_GRID_24 = 32971,       // "24 Pixel Grid"
    ID_PREFERENCES = 32908,   // File/"Preferences..."

    // Score window, navigation-bar side
    ID_SHIFT_ON_TIMELINE = 33013,  // tool tip "Shift on Timeline"
    ID_NAV_BAR_TOP = 33015,        // "Top"
    ID_NAV_BAR_BOTTOM = 33016,     // "Bottom"

    // Tools armed by command (components, dynamic text), the Numeric window
    ID_ADD_PUSH_BUTTON = 792,
    ID_ADD_CHECK_BOX = 793,
    ID_ADD_LIST_BOX = 794,
    ID_ADD_CONTENT_PANE = 795,
    ID_ADD_COMBO_BOX = 33224,
    ID_ADD_SLIDER = 33225,
    ID_ADD_SLIDE_SHOW = 33233,
    ID_ADD_MEDIA_PLAYER = 6084,
    ID_ADD_DYNAMIC_TEXT = 33063,
    ID_NUMERIC = 33077,  // Transforms/"Numeric..."

    // Effects menu and the quick effect commands
    ID_EFFECT_FADE_SIZE = 637,       // Effects/"Fade/Size..."
    ID_EFFECT_SPIN_ROTATE = 730,     // Effects/"Spin/Rotate..."
    ID_EFFECT_MOTION_SCRIPT = 731,   // Effects/"Motion Script..."
    ID_EFFECT_3D = 33223,            // Effects/"3D..."
    ID_EFFECT_FILTERS = 33227,       // Effects/"Filters..."
    ID_EFFECT_BLEND_MODE = 993,      // Effects/"Blend Mode..."
    ID_EFFECT_DROP_SHADOW = 32981,   // Effects/"Drop Shadow..."
    ID_APPLY_MOTION_SCRIPT = 33119,  // "Apply motion script to text"
    ID_MODIFY_MOTION_SCRIPT = 33120,
    ID_REMOVE_MOTION_SCRIPT = 33121,
    ID_ADD_FADE_IN = 33026,
    ID_MODIFY_FADE_IN = 33024,
    ID_REMOVE_FADE_IN = 33029,
    ID_ADD_FADE_OUT = 33027,
    ID_MODIFY_FADE_OUT = 33025,
    ID_REMOVE_FADE_OUT = 33030,
    ID_ADD_GROW = 33043,
    ID_MODIFY_GROW = 33045,
    ID_REMOVE_GROW = 33047,
    ID_ADD_SHRINK = 33044,
    ID_MODIFY_SHRINK = 33051,
    ID_REMOVE_SHRINK = 33048,
    ID_ADD_ZOOM_IN = 33086,
    ID_MODIFY_ZOOM_IN = 33088,
    ID_REMOVE_ZOOM_IN = 33090,
    ID_ADD_ZOOM_OUT = 33087,
    ID_MODIFY_ZOOM_OUT = 33094,
    ID_REMOVE_ZOOM_OUT = 33091,
    ID_ADD_SPIN = 33098,
    ID_MODIFY_SPIN = 33099,
    ID_REMOVE_SPIN = 33100,
    ID_ADD_ROTATE = 33106,
    ID_MODIFY_ROTATE = 33107,
    ID_REMOVE_ROTATE = 33108,
    ID_MODIFY_DROP_SHADOW = 33023,
    ID_DROP_SHADOW_ROW = 534,  // the properties panel's "Drop shadow" row opens the window
    ID_REMOVE_DROP_SHADOW = 33028,

    // Media-player property rows of the properties panel
    ID_PLAYER_START_PAUSED = 6104,  // 6104, 6105: "no", "yes"
    ID_PLAYER_SCALE_MODE = 6106,    // 6106 .. 6109: fit, scale and crop, crop, skin default
    ID_PLAYER_REPEAT = 6088,        // 6088 .. 6090: no, selected file only, yes
    ID_PLAYER_STILLS_DURATION = 6094,
    ID_PLAYER_BUFFER_TIME = 6095,
    ID_PLAYER_START_VOLUME = 6096,
    ID_PLAYER_COLORS = 6097,
    ID_PLAYER_PLAYLIST = 6083,     // "Play List" of the first selected player
    ID_PLAYER_SKIN = 6087,         // "Media Player Skins" of the first selected player
    ID_SCROLL_BAR_DETAILS = 666,   // "Scroll Bar Details" of the selected text fields
    ID_EDIT_CONTENT = 821,         // "Content" of the first selected scroll pane
    ID_SWF_PARAMETERS = 6048,      // "Parameters passed" of the selected imported SWF objects
    ID_SLIDE_SHOW_CONTENT = 6006,  // "Slide Show Content" of the top selected slide show
    ID_LIST_BOX_ITEMS = 822,       // "List Box Items" of the top selected list or combo box
    ID_SLIDER_SETTINGS = 989,      // "Slider Settings" of the selected sliders
    ID_BEVEL_SETTINGS = 965,       // "Bevel Settings" of the selected components
    ID_TEXT_LEADING = 956,         // "Dynamic Text Leading" of the selected text fields
    ID_TEXT_HTML_SETTINGS = 964,   // "Text/Html Settings" of the selected content panes
    ID_MORPHING_HINTS = 931,       // "Morphing Hints" of the selected shapes

    // The Wizards level's wizard bar
    ID_WIZARD_CHOICE = 788,        // the wizard combo box's selection change
    ID_WIZARD_STEP_RUN = 785,      // step 1
    ID_WIZARD_STEP_EDIT = 786,     // step 2
    ID_WIZARD_STEP_PUBLISH = 787,  // step 3
    ID_WIZARD_SUGGESTIONS = 1016,  // the wizard suggestion window

    // Import
    ID_IMPORT_IMAGE = 32979,       // &File/"Import Image..."
    ID_IMPORT_VECTOR = 32978,      // &File/"Import Vector Graphic (Clip Art)..."
    ID_IMPORT_SWF = 635,           // tool tip "Import SWF Movie"
    ID_IMPORT_SWF_OBJECT = 33031,  // tool tip "Import SWF as an Object"
    ID_IMPORT_SWF_SHAPES = 33162,  // tool tip "Insert Flash Movie as Shapes"
    ID_IMPORT_FLV = 33195,         // tool tip "Import FLV Movie"
    ID_IMPORT_FLV_FILE = 915,      // posted by Import FLV Movie
    ID_IMPORT_CHOOSER = 33196,     // &File/"Import..."

    // Shape, text and view commands
    ID_HIDE_SHAPES = 32902,            // Shapes/"Hide Shapes\tCtrl+H", becomes "Show Shapes\tCtrl+H"
    ID_INVERT_SELECTION = 32903,       // Shapes/"Invert Selection\tCtrl+I"
    ID_FREEHAND_SHAPE = 640,           // Shapes/Draw/"Freehand Shape"
    ID_FREEHAND_LINE = 641,            // Shapes/Draw/"Freehand Line"
    ID_EDIT_TEXT = 32905,              // "Edit Text..."
    ID_BREAK_INTO_CHARACTERS = 32934,  // Transforms/Break Apart Text/"Break into Text Characters"
    ID_CONVERT_TEXT_TO_SHAPE = 32935,  // Transforms/Break Apart Text/"Convert to a Shape with Points"
    ID_BUTTON_ACTIONS = 32944,         // tool tip "Button Actions"
    ID_CLIP_ACTIONS = 1498,            // the properties panel's movie-clip row
    ID_BUTTON_TOGGLE = 32946,          // tool tip "Button"
    ID_WIRE_FRAME = 32939,             // Options/"Wire Frame Rendering"
    ID_SEL_POINTS_LIGHT = 32940,       // Points/Color Selected Points/"Light"
    ID_SEL_POINTS_DARK = 32941,        // .../"Dark"
    ID_SEL_POINTS_DEFAULT = 32942,     // .../"Default"
    ID_UNSEL_POINTS_CUSTOM = 33009,    // Points/Color Unselected Points/"Custom..."
    ID_UNSEL_POINTS_DEFAULT = 33010,   // .../"Default"
    ID_STATUS_BAR = 32930,             // Views/"Status Bar"
    ID_ZOOM_TIP = 4243,                // tool tip "Zoom"

    // Fill transforms (Transforms)
    ID_ROTATE_GRADIENT = 32950,  // "Rotate/Shift Gradient Fill"
    ID_SCALE_GRADIENT = 33018,   // "Scale Gradient Fill"
    ID_SCALE_IMAGE = 643,        // "Scale Image Fill"
    ID_ROTATE_IMAGE = 32999,     // "Rotate Image Fill"
    ID_SHIFT_IMAGE = 33000,      // "Shift Image Fill"

    // Shape kinds, button states and bones (posted by the properties panel and the bars)
    ID_SET_BUTTON_FLAG = 503,
    ID_CLEAR_BUTTON_FLAG = 507,
    ID_IS_SYMBOL_YES = 508,  // "Convert to Symbol"
    ID_IS_SYMBOL_NO = 509,   // "Convert from Symbol"
    ID_HAS_BONES_YES = 530,
    ID_HAS_BONES_NO = 529,
    ID_BUTTON_SOUND = 513,
    ID_BACK_TO_BODY = 531,
    ID_CREATE_BONES = 6064,  // "Create bones"
    ID_ORIENT_BONES = 6063,  // "Identify rotation joint of each bone"

    // Actions, sounds and scripts
    ID_FRAME_ACTIONS = 752,          // Frames/"Edit Actions/Sounds..." (F8)
    ID_FRAME_ACTION_SCRIPT = 33243,  // Frames/"Edit Action Script..."
    ID_BUTTON_ACTIONS_SOUNDS = 767,  // "Edit Button Actions/Sounds..."
    ID_BUTTON_DOCUMENTATION = 754,
    ID_CLIP_PARAMETERS = 755,
    ID_IMPORT_SOUND_TIP = 33190,  // tool tip "Import Sound"

    // Symbol library, renaming and the task assistant
    ID_RENAME_SHAPE = 33116,         // "Rename Shape..."
    ID_NAVIGATION_OVERVIEW = 33191,  // Views/"Navigation Overview..."
    ID_TASK_ASSISTANT = 33219,       // &Help/"Simple Task Assistant..." (Ctrl+Q)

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
    ID_COMPONENT_SCRIPT = 820,  // "On click", "On change" or "On move": the component's script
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
    ID_POSITION_SIZE = 6050,
    ID_TEXT_VARIABLE_NAME = 930,  // the typed variable name comes with the command
    // Properties panel rows whose chosen "0" or "1" comes with the command
    ID_SET_CLOSED = 32801,  // "Is closed"
    // Which member of the one selected group the properties panel is about ("Select Which
    // Shape"); the repeat-playlist row keeps 6088 .. 6090.
    ID_SELECT_WHICH_SHAPE = 6100,
    ID_CLOSE_PROPERTIES = 499,  // the properties panel's close box

    // Symbols
    ID_CONVERT_TO_MOVIE_CLIP = 33081,  // Shapes/"Convert to Movie Clip"
    ID_CONVERT_TO_BUTTON = 33222,      // Shapes/"Convert to Button"
    ID_ADD_MOVIE_CLIP = 33082,         // Shapes/"Add Movie Clip"
    ID_ADD_BUTTON = 33221,             // Shapes/"Add Button"
    ID_ADD_TO_SYMBOL_LIBRARY = 33205,  // Shapes/"Add to Symbol Library..." (Ctrl+F11)

    // Symbol-editing mode
    ID_EXIT_CLIP = 703,           // the movie-clip bar's "Go to" (up) button
    ID_EXIT_BUTTON_STATES = 959,  // the button-symbol bar's up button
    ID_EDIT_CLIP = 704,
    ID_EDIT_BUTTON_STATES = 960,   // "Edit Button States..."
    ID_EDIT_CLIP_FRAMES = 33192,   // Frames/"Edit Movie Clip Frames" (Ctrl+F)
    ID_VIEW_PARENT_MOVIE = 33084,  // Options/"View Parent Movie"
    ID_REPOSITION_STAGE = 33078,   // Options/"Reposition Movie Frame..."
    ID_BUTTON_SUGGESTIONS = 6134,  // the button suggestion window
    ID_CLIP_SUGGESTIONS = 6135,    // the movie-clip suggestion window
    ID_BUTTON_STATE_UP = 504,      // the button-symbol bar's Up, Over and Down buttons
    ID_BUTTON_STATE_OVER = 505,
    ID_BUTTON_STATE_DOWN = 506,

    // The pick tools the colour and gradient dialogs make current
    ID_PICK_COLOUR = 700,
    ID_PICK_GRADIENT = 701,
    ID_SELECT_SAME_COLOR = 32929,  // Shapes/"Select Same Color"

    // Posted by the select tool after a move: the pop-up the window holds closes
    ID_CLOSE_POPUP = 1015,
    // Shapes/"Last Selection": the selection saved before the last frame edit comes back
    ID_LAST_SELECTION = 32991,

    // Skill levels: each is the command that switches to it
    ID_LEVEL_WIZARDS = 779,     // Views/"Wizards..."
    ID_LEVEL_BASIC = 33095,     // "Basic Skill Level"
    ID_LEVEL_ADVANCED = 33096,  // "Advanced Skill Level"
    ID_LEVEL_OTHER = 773,       // a further level, shown as advanced

    // Edit, views and help
    ID_EDIT_UNDO = 57643,                // Edit/"Undo"
    ID_EDIT_REDO = 57644,                // Edit/"Redo"
    ID_UNDO_HISTORY = 32918,             // Edit/"Undo History..."
    ID_REDO_HISTORY = 32919,             // Edit/"Redo History..."
    ID_VIEW_TOOLS = 32927,               // Views/"Tools"
    ID_ACTIONS_SOUNDS_OVERVIEW = 32907,  // Views/"Actions and Sounds Overview..."
    ID_STORY_BOARD = 33067,              // status text "Show story board"
    ID_APP_ABOUT = 57664,                // Help/"About Glimmerstride..."
    ID_HELP_TOPICS = 57670,              // Help/"Help Topics" (F1)
    ID_HELP_WEBSITE = 32922,
    ID_HELP_EMAIL_US = 32947,
    ID_HELP_SUPPORT_FORUM = 32960,
    ID_HELP_TUTORIALS = 33193,
    ID_HELP_EXAMPLES = 33194,
    ID_HELP_TRADEWELL = 33236,
    ID_HELP_TIP_OF_THE_DAY = 33183,
    ID_HELP_FAQ = 33209,

    // File: inserting, exporting and web pages
    ID_INSERT_MOVIE = 32890,              // File/"Insert Brantelle Movie..."
    ID_INSERT_TEXT_TEMPLATE = 32951,      // File/Insert from Animation Libraries/"Text Effects Templates..."
    ID_INSERT_CLIP_ART = 33066,           // .../"Clip Art..."
    ID_INSERT_ANIMATED_CLIP_ART = 33110,  // .../"Animated Clip Art..."
    ID_INSERT_BUTTON = 33085,             // .../"Buttons..."
    ID_INSERT_WEB_INTERFACE = 33117,      // .../"Web Interfaces..."
    ID_EXPORT_SWF_AND_HTML = 32948,       // File/Export Movie/"As SWF (Flash Movie) and HTML Page..."
    ID_EXPORT_FRAME_CAPTURES = 32872,     // File/Export Movie/"As Frame Captures..."
    ID_EXPORT_TEMPLATE = 32953,           // "Save as Generator Template"
    ID_EXPORT_FOR_WEB = 632,              // tool tip "Export for Web as SWF, HTML, or Image Files"
    ID_ADD_TO_WEB_PAGE_WIZARD = 33216,    // File/Export Movie/"Add Flash Movie to Web Page (Wizard)..."
    ID_ADD_TO_WEB_PAGE_EXPERT = 33149,    // ... "(Expert Mode)..."
    ID_DIAGNOSE_SERVER_WIZARD = 33217,    // File/Export Movie/"Diagnose Server Problems..."
    ID_ADD_TO_PAGE_REWRITE = 32990,       // "Add Flash Movie to Web Page"
    ID_ADD_TO_PAGE_COPY_PASTE = 33148,    // "Copy and Paste to HTML"

    // Movie, play and scenes
    ID_MOVIE_SPEED = 268,            // Movie/"Movie Speed..."
    ID_MOVIE_SIZE = 269,             // Movie/"Movie Width/Height..."
    ID_MOVIE_PRELOADER = 32933,      // Movie/"Preloader..."
    ID_MOVIE_DEPENDENCIES = 33070,   // Movie/"Movie Dependencies..."
    ID_PLAY_MOVIE = 496,             // tool tip "Play movie in web browser, stand-alone or internal player"
    ID_PLAY_IN_WEB_BROWSER = 32928,  // Play/"Play in Web Browser"
    ID_PLAY_IN_PLAYER = 4241,        // Play/"Play in Stand-Alone Player"
    ID_PLAY_PORTION = 33185,         // Play/"Play Portion of Movie..."
    ID_SET_PLAY_DIRECTORY = 33226,   // Play/"Set Play Directory..."
    ID_ADD_SCENE = 33200,            // Frames/Scenes/"Add Scene..."
    ID_DELETE_SCENE = 33201,         // Frames/Scenes/"Delete Scene"
    ID_RENAME_SCENE = 33202,         // Frames/Scenes/"Rename Scene..."
    ID_CHANGE_SCENE = 33207,         // Frames/Scenes/"Change Scene..."
    ID_SELECT_SCENE = 922,           // "Select Scene"

    // Frames
    ID_ADD_FRAME = 860,               // tool tip "Add key frame here or at the end of the movie"
    ID_FRAME_DURATION = 826,          // "Frame Duration (Tweens or Sec)"
    ID_DEFAULT_TWEENS = 270,          // Frames/"Default Tweens..."
    ID_ONION_SKINNING = 32961,        // Options/"Onion Skinning..."
    ID_DUPLICATE_LAST_FRAME = 33157,  // Frames/Increase Movie Length/"Duplicate Last Frame..."
    ID_ADD_BLANK_FRAMES = 33158,      // Frames/Increase Movie Length/"Add Blank Frames..."

    // Shapes, points, colours and transforms
    ID_GROUP = 32816,         // Shapes/"Group"
    ID_UNGROUP = 32817,       // Shapes/"Ungroup"
    ID_ADD_TO_GROUP = 33210,  // Shapes/"Add to Group"
    ID_SELECT_ALL = 32823,    // Shapes/"Select All"
    ID_UNSELECT_ALL = 32824,  // Shapes/"Unselect All"
    ID_LINE_WIDTH_1 = 32828,  // "1 Pixel Line Thickness"
    ID_LINE_WIDTH_2 = 32829,
    ID_LINE_WIDTH_3 = 32830,
    ID_LINE_WIDTH_4 = 32831,
    ID_BORDER_WIDTH_5 = 32841,  // "5 Pixel Border"
    ID_BORDER_WIDTH_6 = 32842,
    ID_BORDER_WIDTH_7 = 32843,
    ID_BORDER_WIDTH_8 = 32844,
    ID_BORDER_WIDTH_9 = 737,  // the border list's 9 to 15 pixels: 737..743
    ID_BORDER_WIDTH_15 = 743,
    ID_BORDER_LIST_LAST = 744,         // the border list's last row: 8 pixels, as ID_BORDER_WIDTH_8
    ID_BORDER_QUARTER = 746,           // a quarter pixel
    ID_BORDER_HALF = 747,              // half a pixel
    ID_SELECTION_AREA_SMALL = 32832,   // Points/Selection Area/"Small"
    ID_SELECTION_AREA_MEDIUM = 32833,  // .../"Medium"
    ID_SELECTION_AREA_BIG = 32834,     // .../"Big"
    ID_HIDE_SELECTION = 32865,         // Points/"Hide Selection"
    ID_FILL_SELECTED_SHAPES = 113,     // "Fill Selected Shapes"
    ID_LINE_COLOUR = 114,              // "Line Color"
    ID_SLANT = 146,                    // Transforms/"Slant"
    ID_RESIZE_SCALE = 4147,            // Transforms/"Resize/Scale"
    ID_ROTATE = 4148,                  // Transforms/"Rotate"
    ID_SQUISH = 32840,                 // Transforms/"Squish"
    ID_PERSPECTIVE = 32878,            // Transforms/"Perspective"
    ID_RESET_ROTATE_CENTER = 33235,    // Transforms/"Reset Rotate Center"
    ID_SHARE_JOINTS = 553,             // "Share Joints between Bones"
    ID_UNJOIN_JOINTS = 629,            // "Unjoin Shared Joints"
    ID_HUMAN_SKELETON = 634,           // "Add Basic Human Skeleton"

    // Commands without a menu item of their own: posted by windows, bars and panel rows
    // Posted by the colour window or a modeless colour dialog when it is done (the window then
    // destroys it), and by the sliders window when the user closes it.
    ID_CLOSE_COLOUR_WINDOW = 497,
    ID_CLOSE_SLIDERS = 498,
    ID_CLOSE_KEY_FRAME_LIST = 548,  // posted by the List of Key Frames when the user closes it
    ID_MOVE_FRAMES_EARLIER = 550,   // the selected frames one place earlier / later
    ID_MOVE_FRAMES_LATER = 551,
    ID_FIELD_FONT = 663,  // the dynamic text field's font row
    // Posted by the Numeric Transform window's companion and close handling: the window goes,
    // having applied what it holds.
    ID_CLOSE_NUMERIC = 667,
    ID_CLOSE_SHAPE_LIST = 601,  // posted by the List of Shapes when the user closes it
    ID_CLOSE_SCORE = 639,       // posted: closes the score
    // The line-style command: its handler stores the chosen style in the window's paint values first.
    ID_LINE_STYLE = 943,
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
    ID_LABEL_FONT = 817,  // the components' font rows
    ID_LIST_FONT = 818,
    ID_CAPTION_FONT = 6043,
    ID_CENTERED_TEXT = 952,     // a centred text added through the text dialog
    ID_CLOSE_TUTORIAL = 953,    // the guide wizard's close
    ID_EMBED_CHARACTERS = 955,  // the text row's embedded characters
    // The zoom boxes of the lists, symbol and bones bars: zoom to the factor sent with the command,
    // keeping the selection's centre (else the view point 300, 200) under the view's middle; 1.0
    // puts the stage back at its home place.
    ID_ZOOM_BOX = 4170,
    ID_EASE_IN_OUT = 6049,       // the tween row's easing
    ID_EDIT_MOTION_PATH = 6138,  // the motion-path row of the properties panel
    ID_MARK_MOVING = 32838,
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
