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
    // One key frame back or on; the navigation slider's line steps move the same way.
    ID_PREVIOUS_KEY_FRAME = 33212,  // "Frames/Previous Frame" (PgUp)
    ID_NEXT_KEY_FRAME = 33211,      // "Frames/Next Frame" (PgDown)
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
};

}  // namespace glim::editor::cmd
