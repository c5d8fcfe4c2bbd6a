/*
 * Holds the one table of commands that arm a mouse tool and answers from it, either with the whole
 * list or with a yes or no for a single id. Both functions read the same array, so they can't
 * disagree.
 */
#include "editor/tools/palette_ids.h"

#include <algorithm>
#include <iterator>

#include "editor/table/command_ids.h"

namespace glim::editor::palettes {

namespace {

// A new mouse tool has to be entered here to be recognised. Commands that act at once don't
// belong: ID_SHARE_JOINTS is listed because it stays armed as the current tool, while
// ID_UNJOIN_JOINTS does its work and goes back to the default tool. The order matters only to
// callers that walk the list, and the last entry is given as a plain number.
constexpr int kMouseTools[] = {cmd::ID_PAN,
                               cmd::ID_MOVE_POINT,
                               cmd::ID_DRAW_RECTANGLE,
                               cmd::ID_DRAW_SQUARE,
                               cmd::ID_DRAW_STAR,
                               cmd::ID_DRAW_POLYGON,
                               cmd::ID_DRAW_ROUNDED_RECT,
                               cmd::ID_ADD_DYNAMIC_TEXT,
                               cmd::ID_DRAW_ELLIPSE,
                               cmd::ID_DRAW_CIRCLE_SEGMENTS,
                               cmd::ID_DRAW_CIRCLE,
                               cmd::ID_FREEHAND_SHAPE,
                               cmd::ID_FREEHAND_LINE,
                               cmd::ID_ADD_CURVE,
                               cmd::ID_INSERT_POINT,
                               cmd::ID_ADD_POINT,
                               cmd::ID_APPEND_TO_LINE,
                               cmd::ID_DELETE_POINT,
                               cmd::ID_SELECT_SHAPES,
                               cmd::ID_SELECT_SHAPES_ALL,
                               cmd::ID_SELECT_SHAPES_TO_FIRST,
                               cmd::ID_SELECT_SHAPES_TO_LAST,
                               cmd::ID_SELECT_POINTS,
                               cmd::ID_SELECT_POINTS_ALL,
                               cmd::ID_SELECT_POINTS_TO_FIRST,
                               cmd::ID_SELECT_POINTS_TO_LAST,
                               cmd::ID_ZOOM_DRAGGED_RECT,
                               cmd::ID_ZOOM_IN_ON_CLICK,
                               cmd::ID_ZOOM_OUT_ON_CLICK,
                               cmd::ID_DRAW_POINT_BY_POINT,
                               cmd::ID_DRAW_POINT_BY_POINT_OPEN,
                               cmd::ID_DRAW_LINE,
                               cmd::ID_ADD_TEXT,
                               cmd::ID_PICK_COLOUR,
                               cmd::ID_PICK_GRADIENT,
                               cmd::ID_REPOSITION_STAGE,
                               cmd::ID_SHARE_JOINTS,
                               cmd::ID_SELECT_JOINTS,
                               cmd::ID_SELECT_JOINTS_ALL,
                               cmd::ID_SELECT_JOINTS_TO_FIRST,
                               cmd::ID_SELECT_JOINTS_TO_LAST,
                               cmd::ID_ADD_PUSH_BUTTON,
                               cmd::ID_ADD_CHECK_BOX,
                               cmd::ID_ADD_SLIDER,
                               cmd::ID_ADD_LIST_BOX,
                               cmd::ID_ADD_COMBO_BOX,
                               cmd::ID_ADD_CONTENT_PANE,
                               cmd::ID_ADD_SLIDE_SHOW,
                               cmd::ID_ADD_MEDIA_PLAYER,
                               6065};

}  // namespace

// The span points into the constant array, which lives as long as the program, so callers may keep
// it and have nothing to free.
std::span<const int> MouseToolIds() { return kMouseTools; }

bool IsMouseToolCommand(int commandId) {
    // A linear search through a short table, which needs no sorting. An id that isn't found gives
    // the end position and so false.
    return std::find(std::begin(kMouseTools), std::end(kMouseTools), commandId) != std::end(kMouseTools);
}

}  // namespace glim::editor::palettes
