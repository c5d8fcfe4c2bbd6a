#pragma once
// The editor on a virtual X display of its own (Xvfb), with a fresh settings folder, driven by
// xdotool as a user would drive it, and its windows read from the display by the test itself.

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace glim::test {

// The pointer as the display shows it: its size, hot spot and pixels (0xAARRGGBB, rows top first).
struct PointerPicture {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<std::uint32_t> argb;
    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// A grabbed picture: 8-bit RGB rows, top first.
struct Grab {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint32_t At(int x, int y) const;  // 0xRRGGBB
};

// The smallest rectangle holding every pixel that `match` accepts; empty when none does.
struct PixelBox {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Empty() const { return right < left; }
};
PixelBox FindPixels(const Grab& grab, const std::function<bool(std::uint32_t)>& match);
// The same inside the rectangle [left, right) x [top, bottom) of the grab.
PixelBox FindPixels(const Grab& grab, const std::function<bool(std::uint32_t)>& match, int left, int top, int right,
                    int bottom);

// A property row's "..." button in the rows top to bottom of a grab, found by its picture: three
// black dots 3 pixels apart on the button's grey face; else, as a push button of the style draws
// its words, three dark dots of one or two pixels, 3 to 5 apart, with nothing dark just above or
// below them. The middle dot, or {-1, -1} when no button shows there.
std::pair<int, int> FindEllipsisButton(const Grab& grab, int top, int bottom);

// The strong red the test documents paint their shapes with.
inline bool IsRed(std::uint32_t c) { return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40; }
// The outline of a selected shape's marks, in the default colour for selected points while the
// selection scope is This Frame.
inline bool IsSelectionMark(std::uint32_t c) { return c == 0xCC33CCu; }
// The program's highlight of a selected row.
inline bool IsRowHighlight(std::uint32_t c) { return c == 0x0078D7u; }
// The highlight of a list's current row, as the widget style paints it.
inline bool IsListHighlight(std::uint32_t c) { return c == 0x308CC6u; }

// The script editor's keyword blue, drawn with smoothed edges: a pixel belongs to it by its hue.
bool KeywordBlue(std::uint32_t c);

// How many pixels of the rectangle [left, right) x [top, bottom) differ between two grabs of the
// same window.
int ChangedPixels(const Grab& a, const Grab& b, int left, int top, int right, int bottom);

// A text editor's text area: the white around the window's middle (empty where the middle is not white).
PixelBox TextArea(const Grab& g);

// The lines of `a` that differ from `b`, a grab of the same window: the first run of them from the
// top, as [first, last]; {-1, -1} when none differ.
std::pair<int, int> FirstChangedBand(const Grab& a, const Grab& b);

// The smallest rectangle, inside [left, right) x [top, bottom), of the pixels that differ between
// two grabs of the same window (where a menu opened); empty when none differ.
PixelBox ChangedBox(const Grab& a, const Grab& b, int left, int top, int right, int bottom);

// The items of a pull-down menu whose face is `area` of the grab, found by their text, as the middle
// line of each, from the top: a run of lines holding some pixels much darker than the face (black
// text, or the grey of a disabled item) is one item; a line dark across most of the width (a
// separator, the frame of the lit item) ends a run and is no item. Disabled items count, which
// keys skip. The icon column at the left and the sub-menu arrows at the right are not read. A lit
// item, filled dark across, is not found: the caller knows where it is.
std::vector<int> MenuItemRows(const Grab& g, const PixelBox& area);

// Writes the grab as a PPM file into the folder named by GLIM_DESKTOP_SHOTS, as `name`.ppm, so that
// a reviewer can look at what a test saw; nothing when the variable is not set.
void KeepGrab(const Grab& grab, const std::string& name);

// Runs a program with its output read into `out`; its exit code, or -1 when it could not run.
int RunCaptured(const std::vector<std::string>& argv, std::string& out);

// How long a wait for the editor lasts before it counts as failed: generous, for only a failing
// wait lasts that long, and a busy machine can keep the editor from painting for many seconds.
using Patience = std::chrono::milliseconds;
inline constexpr Patience kPatience = std::chrono::seconds(20);
// Looks again at `done` until it holds or `patience` has passed, `pause` between looks so that the
// editor and the display get on meanwhile; whether it held.
bool WaitUntil(const std::function<bool()>& done, Patience patience = kPatience,
               Patience pause = std::chrono::milliseconds(40));

class XDisplay;

class DesktopSession {
public:
    // Starts Xvfb on a free display; Ok() is false when it could not.
    explicit DesktopSession(const std::filesystem::path& home);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    bool Ok() const { return m_xvfb > 0; }
    const std::string& Error() const { return m_error; }

    // Starts the editor with these arguments (in `folder` when one is given, its working folder)
    // and waits for its main window, whose title holds `title`; false when the window did not
    // appear.
    bool StartEditor(const std::vector<std::string>& args, const std::string& title,
                     const std::filesystem::path& folder = {});
    // The same as a user starts it, from `folder` as current folder: the program finds its data
    // itself (no GLIM_DATA_DIR).
    bool StartAsUser(const std::vector<std::string>& args, const std::string& title,
                     const std::filesystem::path& folder);
    const std::string& Window() const { return m_window; }

    // Answers the next message box with a key ("Escape" for No): a visible window at least 200 px
    // wide whose title is exactly `title` and that was not answered before; false when none comes.
    bool AnswerQuestion(const std::string& title, const std::string& key);

    // A first start asks whether to configure the program for a task, then whether to get help
    // in getting started: both answered "not now"; false when either did not come.
    bool DeclineFirstStartQuestions() {
        return AnswerQuestion("Glimmerstride", "Escape") && AnswerQuestion("Glimmerstride", "Escape");
    }

    // Waits up to `seconds` for the editor to end by itself: its exit status, or -1 when it was
    // killed by a signal or had to be ended after the wait.
    int WaitForExit(int seconds);

    // xdotool with these arguments on this display; false when it failed.
    bool XDo(const std::vector<std::string>& args);
    // Clicks at a point of the main window (window coordinates).
    bool Click(int x, int y);
    // Presses keys (xdotool names: "ctrl+a", "shift+Right") with the main window focused.
    bool Keys(const std::vector<std::string>& keys);
    // The same to another window of the editor, focused first once it has painted.
    bool KeysTo(const std::string& window, const std::vector<std::string>& keys);
    // The main window as it shows now.
    Grab GrabWindow();
    // Grabs until `ready` accepts the picture and a second look a moment later shows the same, or
    // `patience` has passed (WaitUntil); the last grab.
    Grab GrabUntil(const std::function<bool(const Grab&)>& ready, Patience patience = kPatience);

    // Waits until no window whose title is exactly `title` shows; false when one still does after
    // `patience`.
    bool WaitForWindowGone(const std::string& title, Patience patience = std::chrono::minutes(1));

    // Waits until `window` shows the same picture on two looks a moment apart, as it does once it
    // has painted what the last keys or clicks did, at most a few seconds; the last picture.
    Grab Settle(const std::string& window);
    Grab Settle() { return Settle(m_window); }

    // How many windows show at the top level now; and a wait until more show than `before`, as a
    // menu or a drop-down list opened by a click does (false when none came within a few seconds:
    // the keys meant for it can still be sent).
    int ShownWindows();
    bool WaitForMoreWindows(int before);

    // Another window of the editor: the first visible one whose title is exactly `title`,
    // waited for up to a minute; empty when none came.
    std::string FindWindow(const std::string& title);
    // A window that holds a web view is made again under a new id once the view starts: the window
    // of this title once two looks, a quarter of a second apart, find the same one; empty when none
    // settles.
    std::string SettledWindow(const std::string& title);
    // Without a window manager nothing keeps a modal dialog above the main window, which a command
    // may raise after the dialog shows; and a dialog with a web view gets a new native window once
    // the view is made. So the dialog is looked for by its title and raised before each grab, and
    // the screen is grabbed where it lies, until the grab shows the dialog's own face in both its
    // lower corners and `ready` accepts it, or `patience` has passed. `dialog` is the window found
    // last; the last grab.
    Grab GrabRaisedDialog(const std::string& title, std::string& dialog, const std::function<bool(const Grab&)>& ready,
                          Patience patience = kPatience);
    // A visible window of the editor narrower than `maxWidth`: a Tools palette. It is found by the
    // process that owns it, not by name: the Basic level's palette has no title, so its WM_NAME is
    // empty (only _NET_WM_NAME carries the program's name) and a search by name never sees it.
    // Looked for up to a minute; empty when none came.
    std::string FindNarrowWindow(int maxWidth);
    // A visible window of the editor whose size `fits` accepts (a fly-out bar, a history list),
    // looked for up to `patience`; empty when none came.
    std::string FindWindowSized(const std::function<bool(int width, int height)>& fits, Patience patience = kPatience);
    // Whether a window whose title is exactly `title` shows now, without waiting.
    bool Shows(const std::string& title);
    // That window as it shows now (empty when it does not show), and grabbed until `ready`
    // accepts it, as above.
    Grab GrabWindow(const std::string& window);
    Grab GrabUntil(const std::string& window, const std::function<bool(const Grab&)>& ready,
                   Patience patience = kPatience);
    // That window's part of the screen, read from the screen: for windows that hold a web view,
    // which a window of their own can cover; empty when the window is not there.
    Grab GrabOnScreen(const std::string& window);
    Grab GrabOnScreenUntil(const std::string& window, const std::function<bool(const Grab&)>& ready,
                           Patience patience = kPatience);
    // Clicks at a point of that window (window coordinates).
    bool Click(const std::string& window, int x, int y);
    // The pointer the display shows now (asked of the server's XFIXES extension); empty when it
    // could not be asked.
    PointerPicture Pointer();

private:
    // The first visible window whose name matches the regular expression `pattern`, waited for
    // up to a minute; empty when none came.
    std::string SearchWindow(const std::string& pattern);
    bool Start(const std::vector<std::string>& args, const std::string& title, char** envp,
               const std::filesystem::path& folder);
    std::string Display() const { return ":" + std::to_string(m_display); }

    pid_t m_xvfb = -1;
    pid_t m_editor = -1;
    int m_display = -1;
    std::unique_ptr<XDisplay> m_x;
    std::string m_window;
    std::vector<std::string> m_answered;
    std::string m_error;
};

}  // namespace glim::test
