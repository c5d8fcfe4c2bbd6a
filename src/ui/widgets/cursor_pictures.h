#pragma once
// The pointers of the program: each cursor id the tools, trackers, dialogs and lists ask for, as a
// QCursor. The system's own shapes stand for the system ids and the arrow; the program's cursors
// are our drawings (tools/pictures/svg/cursor_*.svg), rendered at build time into the data
// folder's "Pictures" and read once, with the hot spots of the table in cursor_pictures.cpp.

#include <QCursor>

#include <span>

namespace glim::ui {

// The cursor ids the windows name themselves (the drawing view's come from the tools).
inline constexpr int kAddPointerCursorId = 324;  // the gradient bar's add mode
inline constexpr int kPointsCursorId = 4341;     // the points of a value-by-frame graph
inline constexpr int kMarkCursorId = 4366;       // the lists' marks and hot spots
inline constexpr int kLinkCursorId = 4630;       // links
inline constexpr int kMarginCursorId = 22900;    // the text editor's left margin

// One of the program's own cursors: its id, its picture's file (without ".png") and hot spot.
struct ProgramCursor {
    int id;
    const char* file;
    int hotX;
    int hotY;
};
inline constexpr int kCursorPictureSize = 32;
std::span<const ProgramCursor> ProgramCursors();

// The pointer for a cursor id: 0 the arrow; 32644, 32645 and 32646 the system's west-east,
// north-south and four-way sizing shapes; the program's cursors their pictures; any other id, or a
// picture that cannot be read, the cross. Each is built once and kept.
QCursor CursorFor(int cursorId);

// The cursor shown for `cursorId` over a picture pixel: the placement cross turns white over a
// nearly black pixel (red + green + blue of 51 or less); every other cursor stays as it is.
int CursorOverPixel(int cursorId, int red, int green, int blue);

// The eyedropper the pointer shows over a colour picture and, in the drawing view, while a colour
// or gradient pick tool is armed.
QCursor EyedropperCursor();
// The pointer while the next click on the gradient bar adds a colour pointer: a pointer's marker
// with a plus, its hot spot at the marker's tip.
QCursor AddPointerCursor();

}  // namespace glim::ui
