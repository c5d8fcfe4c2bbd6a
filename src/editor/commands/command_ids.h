#pragma once
// The main window's command ids in one table. The Qt main window maps its actions to these ids and
// forwards them to the frame controller, which runs them or routes them to the document.

#include "base/app/fun_app.h"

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
    // Posted by the start-up of a first run; the ids live with the app object, which posts them.
    ID_FILE_CONFIGURE = app::ID_FILE_CONFIGURE,
    ID_HELP_INTERACTIVE_TUTORIAL = app::ID_HELP_INTERACTIVE_TUTORIAL,

    // Movie
    ID_SWF_FILE_STATISTICS = 32977,  // "Movie/SWF File Statistics..."
    ID_BACKGROUND_IMAGE = 32896,     // "Movie/Background Image..."

    // Key frames and the stage
    ID_FIRST_KEY_FRAME = 111,  // "First Key Frame"
    ID_LAST_KEY_FRAME = 112,   // "Last Key Frame"
    // The navigation slider's one-step moves; the slider sends no command of its own, so these ids
    // are the window's, chosen apart from every other command id.
    ID_PREVIOUS_KEY_FRAME = 48896,
    ID_NEXT_KEY_FRAME = 48897,
    ID_ZOOM_NONE = 110,  // Options/"No Zoom"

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
    // Key frames and the clipboard
    ID_CONVERT_TO_KEY_FRAME = 116,    // status text "Convert current tween frame to a key frame"
    ID_PASTE_SHAPES_TO_FILE = 32975,  // Edit/"Paste to File..."
    ID_PASTE_FRAMES_TO_FILE = 32976,  // the score's "Paste to File"

    // Zoom, pan and frame deletion
    ID_ZOOM_MENU = 132,             // tool tip "Zoom"
    ID_ZOOM_OUT_ON_CLICK = 108,     // Options/"Zoom Out on Click"
    ID_ZOOM_DRAGGED_RECT = 32949,   // Options/"Zoom Dragged Rectangle"
    ID_ZOOM_IN_ON_CLICK = 4149,     // Options/"Zoom In on Click"
    ID_PAN = 4133,                  // Options/"Pan"
    ID_NO_PAN = 32839,              // Options/"No Pan"
    ID_DELETE_FRAME = 4143,         // Frames/"Delete Frame"
    ID_FORCE_THIS_FRAME = 512,      // no text: the scope goes back to This Frame
    // Selection scope and the select tools (shapes, points, joints) of each scope
    ID_SCOPE_THIS_FRAME = 554,      // Shapes/Selection Scope/"This Frame"
    ID_SCOPE_ALL_FRAMES = 557,      // "All Frames"
    ID_SCOPE_TO_FIRST = 558,        // "This Frame to First Frame"
    ID_SCOPE_TO_LAST = 559,         // "This Frame To Last Frame"
    ID_SELECT_SHAPES = 32882,       // Shapes/"Select/Move"
    ID_SELECT_SHAPES_ALL = 32894,
    ID_SELECT_SHAPES_TO_FIRST = 32916,
    ID_SELECT_SHAPES_TO_LAST = 32917,
    ID_SELECT_POINTS = 32881,       // Points/Select/Move/"This Frame"
    ID_SELECT_POINTS_ALL = 32895,
    ID_SELECT_POINTS_TO_FIRST = 32915,
    ID_SELECT_POINTS_TO_LAST = 32914,
    ID_SELECT_JOINTS = 625,
    ID_SELECT_JOINTS_ALL = 626,
    ID_SELECT_JOINTS_TO_FIRST = 627,
    ID_SELECT_JOINTS_TO_LAST = 628,
    ID_SELECT_POINT_TOOL = 677,     // tool tip "Select/Move Shape Point"
    ID_SELECT_JOINT_TOOL = 678,     // tool tip "Select/Move Bones Joint"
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
    ID_ADD_POINT = 32904,           // Points/"Add"
    ID_ADD_JOINT = 622,
    ID_ADD_CURVE = 32788,
    ID_ADD_TEXT = 136,              // Shapes/"Add Text..."
    ID_OBJECT_DEPTH = 4138,
    // Joints, nudges, per-shape property values, masking
    ID_VIEW_ASSOCIATED_JOINTS = 633,
    ID_NUDGE_UP = 594,              // Shift+Up
    ID_NUDGE_DOWN = 595,
    ID_NUDGE_RIGHT = 596,
    ID_NUDGE_LEFT = 597,
    ID_MORPH_STANDARD = 606,
    ID_MORPH_NONLINEAR = 607,
    ID_MAKE_MASK = 609,
    ID_REMOVE_MASK = 610,
    ID_MASK_DEPTH_1 = 611,          // 611 .. 618: masking depth 1 .. 8
    ID_MASK_DEPTH_8 = 618,
    ID_CACHE_BITMAP_ON = 1010,
    ID_CACHE_BITMAP_OFF = 1011,
    ID_SHOW_ALL_MASKING = 33005,    // Options/"Show All Masking"
    // Shape and frame clipboards
    ID_COPY_SHAPES = 57634,         // Edit/"Copy Shapes"
    ID_CUT_SHAPES = 57635,          // Edit/"Cut Shapes"
    ID_PASTE_SHAPES = 57637,        // Edit/"Paste Shapes"
    ID_PASTE_COMPLETE_COPY = 33241, // Edit/"Paste Shapes Complete Copy"
    ID_PASTE_SHAPES_TO_END = 288,
    ID_PASTE_SHAPES_TO_BEGINNING = 32891,
    ID_COPY_FRAMES = 32937,
    ID_CUT_FRAMES = 32936,
    ID_PASTE_FRAMES = 32938,
    ID_REVERSE_FRAMES = 32864,
    ID_DELETE_KEY = 32993,          // the Delete key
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
    ID_ADD_COPY_TO_END = 142,       // Frames/"Add Copy of Frame to End"
    ID_ADD_COPY = 32825,            // Frames/"Add Copy of Frame"
    ID_ADD_BLANK_TO_END = 4001,     // Frames/"Add Blank Frame to End"
    ID_ADD_BLANK = 32826,           // Frames/"Add Blank Frame"
};

}  // namespace glim::editor::cmd
