#pragma once
// The pointer pictures of our own, drawn by code: the eyedropper of the colour picks and the add
// cursor of the gradient bar.

#include <QCursor>

namespace glim::ui {

// The eyedropper the pointer shows over a colour picture and, in the drawing view, while a colour
// or gradient pick tool is armed.
QCursor EyedropperCursor();
// The pointer while the next click on the gradient bar adds a colour pointer: a pointer's marker
// with a plus, its hot spot at the marker's tip.
QCursor AddPointerCursor();

}  // namespace glim::ui
