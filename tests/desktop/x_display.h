#pragma once
// A connection of the test program's own to the virtual display: window pictures and window facts
// read straight from the server, where a program run each (ImageMagick, xdotool) costs far more
// than the reading itself. Xlib's own names stay inside x_display.cpp.

#include <array>
#include <string>

#include "desktop_session.h"

namespace glim::test {

class XDisplay {
public:
    // Connects to the display named like ":5"; Ok() is false when it could not.
    explicit XDisplay(const std::string& name);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool Ok() const { return m_display != nullptr; }

    // What a window (its id as xdotool writes it, or "root") shows now: the part of it that lies
    // on the screen; empty when it is not shown or has gone.
    Grab GrabWindow(const std::string& window) { return GrabOnScreen(window, false); }
    // The part of the screen a window covers, read from the screen itself (`fromScreen`) or from
    // the window; empty as above.
    Grab GrabOnScreen(const std::string& window, bool fromScreen = true);
    // A window's place on the screen: x, y, width, height; all -1 when it is not there.
    std::array<int, 4> Geometry(const std::string& window);
    // How many windows show at the top level (menus and drop-down lists among them).
    int ShownWindows();
    // The pointer the display shows now, asked of its XFIXES extension; empty when it could not be asked.
    PointerPicture Pointer();

private:
    // The window of that id, and whether it shows: its place on the screen as Geometry gives it.
    bool Shown(const std::string& window, unsigned long& id, std::array<int, 4>& box);
    // The rectangle [x, x + width) x [y, y + height) of window `id`, in its own coordinates.
    Grab Read(unsigned long id, int x, int y, int width, int height);

    void* m_display = nullptr;
};

}  // namespace glim::test
