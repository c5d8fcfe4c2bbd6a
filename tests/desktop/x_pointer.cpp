/*
 * Reads the pointer picture over a connection that lives only for this one call. If the display
 * cannot be opened, or it has no XFIXES, the picture comes back as constructed, with no pixels
 * added.
 */
#include "desktop_session.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace glim::test {

PointerPicture ReadPointer(const std::string& display) {
    PointerPicture pointer;
    ::Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return pointer;
    int event = 0, error = 0;
    if (XFixesQueryExtension(connection, &event, &error)) {
        if (XFixesCursorImage* image = XFixesGetCursorImage(connection)) {
            pointer.width = image->width;
            pointer.height = image->height;
            pointer.hotX = image->xhot;
            pointer.hotY = image->yhot;
            // Xlib hands the 32-bit pixels over in longs.
            for (int i = 0; i < image->width * image->height; ++i)
                pointer.argb.push_back(static_cast<std::uint32_t>(image->pixels[i]));
            // The pixels belong to the same allocation as the image, so they are copied out first.
            XFree(image);
        }
    }
    XCloseDisplay(connection);
    return pointer;
}

}  // namespace glim::test
