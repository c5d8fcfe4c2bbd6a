#pragma once
// Windows that float over the main window (hints, panes) are placed clear of its menu, tool and
// status bars: within the area the view takes, in screen coordinates.

#include <QPoint>
#include <QRect>

class QWidget;

namespace glim::ui {

// The screen rectangle of the main window that owns `window` (its top-level parent, when that is a
// shown main window) below its menu and top bars, beside its side bars and above its bottom bars
// and status bar; empty when there is none.
QRect AreaClearOfBars(const QWidget* window);

// Where `window` stands clear of those bars: when its frame lies over the main window, moved up
// or down no more than needed to lie within the clear area's height (its top edge in it when the
// frame is taller); elsewhere where it is.
QPoint PlaceClearOfBars(const QWidget& window);

}  // namespace glim::ui
