/*
 * Reads windows, their places and the mouse pointer from an X server through one connection, which
 * stays null if it could not be opened. A window given as text becomes an id and a box in Shown,
 * which lets through only viewable windows; Geometry returns that box, and GrabOnScreen cuts it to
 * the screen before Read copies the pixels. Failed requests yield an empty or -1 result: NoteError
 * records the server's error in a shared variable, so that variable has to be cleared before a
 * request and checked straight after it.
 */
#include "x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <cstdlib>

namespace glim::test {

namespace {

// The last error the server answered with; a window that goes while it is read is no fault of the
// test's, so errors are noted instead of ending the program as Xlib would.
int g_lastError = 0;

// Xlib calls this while it reads from the connection. A request that waits for a reply, such as
// XGetWindowAttributes, has therefore reported its error here by the time it returns.
int NoteError(::Display*, XErrorEvent* event) {
    g_lastError = event->error_code;
    return 0;
}

::Display* Dpy(void* display) { return static_cast<::Display*>(display); }

// The id xdotool writes (decimal), or the screen's root for "root"; 0 when it is neither.
::Window WindowId(::Display* display, const std::string& window) {
    if (window == "root") return DefaultRootWindow(display);
    char* end = nullptr;
    const unsigned long id = std::strtoul(window.c_str(), &end, 10);
    // Trailing characters make the whole name invalid, so "12x" gives 0 and not 12. An empty
    // string also ends up as 0.
    return end && *end == '\0' ? id : 0;
}

// Where a mask's lowest bit lies, and how many bits it holds.
void MaskBits(unsigned long mask, int& shift, int& bits) {
    shift = 0;
    bits = 0;
    // Without this return the loop below would never end, as a zero mask has no bit to stop at.
    if (mask == 0) return;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    // Counts one unbroken run of bits: 0xF800 gives shift 11 and 5 bits.
    while (mask & 1) {
        mask >>= 1;
        ++bits;
    }
}

// A mask's value scaled to 8 bits.
std::uint8_t Channel(unsigned long pixel, int shift, int bits) {
    if (bits == 0) return 0;
    const unsigned long value = (pixel >> shift) & ((1UL << bits) - 1);
    // Wide channels lose their low bits, narrow ones are stretched so that full stays full: of 5
    // bits, 31 becomes 255 and 16 becomes 131.
    return static_cast<std::uint8_t>(bits >= 8 ? value >> (bits - 8) : value * 255 / ((1UL << bits) - 1));
}

}  // namespace

XDisplay::XDisplay(const std::string& name) {
    // The handler holds for the whole process, not just for this connection.
    XSetErrorHandler(NoteError);
    m_display = XOpenDisplay(name.c_str());
}

XDisplay::~XDisplay() {
    if (m_display) XCloseDisplay(Dpy(m_display));
}

bool XDisplay::Shown(const std::string& window, unsigned long& id, std::array<int, 4>& box) {
    box = {-1, -1, -1, -1};
    if (!m_display) return false;
    ::Display* display = Dpy(m_display);
    id = WindowId(display, window);
    if (id == 0) return false;
    g_lastError = 0;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, id, &attributes) || g_lastError != 0 || attributes.map_state != IsViewable)
        return false;
    int x = 0, y = 0;
    ::Window child = 0;
    // The window's own x and y are relative to its parent, which may be a window manager's frame,
    // so its corner is translated to root coordinates.
    if (!XTranslateCoordinates(display, id, attributes.root, 0, 0, &x, &y, &child) || g_lastError != 0) return false;
    box = {x, y, attributes.width, attributes.height};
    return true;
}

std::array<int, 4> XDisplay::Geometry(const std::string& window) {
    unsigned long id = 0;
    std::array<int, 4> box;
    if (!Shown(window, id, box)) return {-1, -1, -1, -1};
    return box;
}

Grab XDisplay::Read(unsigned long id, int x, int y, int width, int height) {
    // A window wholly off the screen arrives here with a zero or negative size, which the unsigned
    // casts below would turn into a huge one.
    if (width <= 0 || height <= 0) return {};
    ::Display* display = Dpy(m_display);
    g_lastError = 0;
    XImage* image =
        XGetImage(display, id, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image) return {};
    Grab g;
    g.width = width;
    g.height = height;
    g.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    std::uint8_t* out = g.rgb.data();
    if (image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
        image->green_mask == 0xFF00 && image->blue_mask == 0xFF) {
        // The display's usual layout: each pixel four bytes, blue first.
        for (int row = 0; row < height; ++row) {
            // Rows are stepped by bytes_per_line, since a row may be padded beyond its pixels.
            const auto* in = reinterpret_cast<const std::uint8_t*>(image->data) +
                             static_cast<std::ptrdiff_t>(row) * image->bytes_per_line;
            for (int col = 0; col < width; ++col, in += 4, out += 3) {
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
            }
        }
    } else {
        int shifts[3], bits[3];
        MaskBits(image->red_mask, shifts[0], bits[0]);
        MaskBits(image->green_mask, shifts[1], bits[1]);
        MaskBits(image->blue_mask, shifts[2], bits[2]);
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < width; ++col, out += 3) {
                const unsigned long pixel = XGetPixel(image, col, row);
                for (int c = 0; c < 3; ++c) out[c] = Channel(pixel, shifts[c], bits[c]);
            }
    }
    XDestroyImage(image);
    return g;
}

Grab XDisplay::GrabOnScreen(const std::string& window, bool fromScreen) {
    unsigned long id = 0;
    std::array<int, 4> box;
    if (!Shown(window, id, box)) return {};
    // Only the part on the screen can be read: [left, right) x [top, bottom) in screen coordinates.
    ::Display* display = Dpy(m_display);
    const int left = std::max(box[0], 0), top = std::max(box[1], 0);
    const int right = std::min(box[0] + box[2], DisplayWidth(display, DefaultScreen(display)));
    const int bottom = std::min(box[1] + box[3], DisplayHeight(display, DefaultScreen(display)));
    if (fromScreen) return Read(DefaultRootWindow(display), left, top, right - left, bottom - top);
    // Read takes window coordinates here. A window 100 wide at x = -20 is read from its own x =
    // 20, 80 wide, so column 0 of the grab is column 20 of the window.
    return Read(id, left - box[0], top - box[1], right - left, bottom - top);
}

int XDisplay::ShownWindows() {
    if (!m_display) return 0;
    ::Display* display = Dpy(m_display);
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    g_lastError = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    int shown = 0;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        // Cleared for each child, so that one window vanishing during the count does not drop
        // those after it.
        g_lastError = 0;
        if (XGetWindowAttributes(display, children[i], &attributes) && g_lastError == 0 &&
            attributes.map_state == IsViewable)
            ++shown;
    }
    if (children) XFree(children);
    return shown;
}

PointerPicture XDisplay::Pointer() {
    PointerPicture pointer;
    if (!m_display) return pointer;
    ::Display* display = Dpy(m_display);
    int event = 0, error = 0;
    if (!XFixesQueryExtension(display, &event, &error)) return pointer;
    if (XFixesCursorImage* image = XFixesGetCursorImage(display)) {
        pointer.width = image->width;
        pointer.height = image->height;
        pointer.hotX = image->xhot;
        pointer.hotY = image->yhot;
        // Xlib hands the 32-bit pixels over in longs.
        for (int i = 0; i < image->width * image->height; ++i)
            pointer.argb.push_back(static_cast<std::uint32_t>(image->pixels[i]));
        XFree(image);
    }
    return pointer;
}

}  // namespace glim::test
