#pragma once

#include <string>

#include <QString>

namespace glim::ui {

// "Movies (*.fun)|*.fun|PNG (Portable Network Graphics)|*.png||" becomes Qt's
// "Movies (*.fun);;PNG (Portable Network Graphics) (*.png)": each description followed by its patterns.
QString ToQtFilter(const std::string& filter);

}  // namespace glim::ui
