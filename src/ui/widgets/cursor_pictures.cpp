#include "ui/widgets/cursor_pictures.h"

#include "base/files/folders.h"
#include "editor/colour/colour_dialog.h"
#include "editor/tools/trackers/transform_tracker.h"

#include <QPixmap>

#include <map>

namespace glim::ui {

namespace {

constexpr int kPlacementDarkCursorId = 1031;
// A pixel whose channels add up to no more than this counts as dark.
constexpr int kDarkestSum = 51;

// The arrow-shaped point cursors point with the arrow's tip; the pens with their nib.
constexpr ProgramCursor kProgramCursors[] = {
    {163, "cursor_pen", 2, 29},                                       // drawing point by point
    {4618, "cursor_bend", 2, 29},                                     // bending the segment just drawn
    {170, "cursor_on_outline", 2, 2},                                 // on an outline: adding, appending, joining
    {171, "cursor_over_delete", 2, 2},                                // over a point a click deletes
    {172, "cursor_over_point", 2, 2},                                 // over a point a drag moves
    {193, "cursor_add_point", 2, 2},                                  // adding points, off every outline
    {194, "cursor_delete_point", 2, 2},                               // deleting points, off every point
    {195, "cursor_move_point", 2, 2},                                 // moving points, off every point
    {kPointsCursorId, "cursor_points", 2, 2},                         // the point selection tool, the graphs
    {4690, "cursor_over_joint", 2, 2},                                // over a segment that takes a rotation joint
    {4691, "cursor_joint", 2, 2},                                     // placing rotation joints, off every segment
    {editor::colour::kEyedropperCursor, "cursor_eyedropper", 2, 29},  // the colour and gradient picks
    {editor::kCursorDiagonal, "cursor_diagonal", 16, 16},             // the corner that scales about the centre
    {201, "cursor_pan", 17, 20},                                      // panning
    {editor::kCursorRotate, "cursor_rotate", 16, 16},                 // turning
    {4162, "cursor_zoom", 12, 12},                                    // zooming
    {editor::kCursorPlacement, "cursor_placement", 15, 15},
    {kPlacementDarkCursorId, "cursor_placement_dark", 15, 15},
    {kAddPointerCursorId, "cursor_add_pointer", 6, 1},
    {kMarkCursorId, "cursor_hand", 11, 2},
    {kLinkCursorId, "cursor_hand", 11, 2},
    {kMarginCursorId, "cursor_margin", 13, 1},
};

QCursor BuildCursor(int cursorId) {
    switch (cursorId) {
        case 0:
            return QCursor(Qt::ArrowCursor);
        case 32644:
            return QCursor(Qt::SizeHorCursor);
        case 32645:
            return QCursor(Qt::SizeVerCursor);
        case editor::kCursorSizeAll:
            return QCursor(Qt::SizeAllCursor);
        default:
            break;
    }
    for (const ProgramCursor& c : kProgramCursors) {
        if (c.id != cursorId) continue;
        const std::filesystem::path path = platform::ProgramDataFolder() / "Pictures" / (std::string(c.file) + ".png");
        const QPixmap picture(QString::fromStdString(path.string()));
        if (picture.isNull()) break;
        return QCursor(picture, c.hotX, c.hotY);
    }
    return QCursor(Qt::CrossCursor);
}

}  // namespace

std::span<const ProgramCursor> ProgramCursors() { return kProgramCursors; }

QCursor CursorFor(int cursorId) {
    static std::map<int, QCursor> cursors;
    auto it = cursors.find(cursorId);
    if (it == cursors.end()) it = cursors.emplace(cursorId, BuildCursor(cursorId)).first;
    return it->second;
}

int CursorOverPixel(int cursorId, int red, int green, int blue) {
    return cursorId == editor::kCursorPlacement && red + green + blue <= kDarkestSum ? kPlacementDarkCursorId
                                                                                     : cursorId;
}

QCursor EyedropperCursor() { return CursorFor(editor::colour::kEyedropperCursor); }

QCursor AddPointerCursor() { return CursorFor(kAddPointerCursorId); }

}  // namespace glim::ui
