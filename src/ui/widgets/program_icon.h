#pragma once
// The program's icon, as the desktop shows it beside the program's menu entry: the pictures the
// build draws into the data folder ("Icons/glimmerstride-<size>.png"), every size of them.

#include <QIcon>

namespace glim::ui {

// The name the desktop knows the program's entry and icon by ("glimmerstride.desktop").
inline constexpr const char* kDesktopName = "glimmerstride";

// Empty when the data folder holds none of the pictures.
QIcon ProgramIcon();

}  // namespace glim::ui
