/*
 * Runs the editor on an Xvfb display of its own and lets a test drive it as a user would. Clicks,
 * keys and window searches go through xdotool processes, while pictures and window sizes come over
 * an X connection held by the test itself. The constructor sets HOME, the XDG folders and DISPLAY
 * in the test's environment, which the programs started afterwards inherit, so it has to succeed
 * before an editor is started. Nothing signals that a window is ready: WaitUntil looks again and
 * again until a condition holds or its patience ends. The free functions then search the pictures
 * by colour.
 */
#include "desktop_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <sstream>
#include <thread>

#include "x_display.h"

extern char** environ;

namespace glim::test {

namespace fs = std::filesystem;

namespace {

// The process environment with some variables replaced.
using Overrides = std::vector<std::pair<std::string, std::string>>;

// Builds the null-terminated array of "NAME=value" pointers that a spawn call takes. The pointers
// lead into this object's own strings, so it must stay alive and in place until the program has
// been started.
class Environment {
public:
    // `dropped` names variables left out.
    explicit Environment(const Overrides& overrides, const std::vector<std::string>& dropped = {}) {
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            // The name ends at the first equals sign, so "A=b=c" has the name "A".
            const std::string name = entry.substr(0, entry.find('='));
            bool replaced = std::find(dropped.begin(), dropped.end(), name) != dropped.end();
            // Entries to be replaced are left out here and added once below, so that no name ends
            // up in the list twice with two values.
            for (const auto& [n, v] : overrides) replaced = replaced || n == name;
            if (!replaced) m_entries.push_back(entry);
        }
        for (const auto& [n, v] : overrides) m_entries.push_back(n + "=" + v);
        // Pointers are taken only once the last string is in place, because a growing vector moves
        // its strings and would leave earlier pointers dangling.
        for (std::string& s : m_entries) m_pointers.push_back(s.data());
        m_pointers.push_back(nullptr);
    }
    char** Get() { return m_pointers.data(); }

private:
    std::vector<std::string> m_entries;
    std::vector<char*> m_pointers;
};

// The result borrows the characters of `args` and is valid only as long as they are. The cast is
// there because the spawn interface takes pointers to non-const char, though it does not write
// through them.
std::vector<char*> Argv(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Starts a program with `outFd` (when not -1) as its descriptor `toFd` and its other output
// thrown away, in `folder` when one is given; the process id, or -1.
pid_t Spawn(const std::vector<std::string>& args, char** envp, int outFd, int toFd, const fs::path& folder = {}) {
    // The child carries out these actions in the order they are added, before the new program
    // begins.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // Descriptor 1 is left alone when it is the target of the dup2 below. With no `outFd` and
    // `toFd` 1, as Start passes them, the program keeps the test's own standard output.
    if (toFd != 1) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // The copy made by dup2 does not carry the close-on-exec flag, so the program keeps `toFd`
    // while the pipe's original descriptors close when it starts.
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, toFd);
    std::vector<char*> argv = Argv(args);
    pid_t pid = -1;
    // The call returns an error number and does not set errno, so `rc` alone decides whether `pid`
    // can be used.
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Blocks until the process ends. A process ended by a signal has no exit code and gives -1, as
// does a failed wait.
int WaitFor(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The check comes first because kill treats 0 and -1 as whole groups of processes, not as one.
// Waiting after the kill removes the zombie, and setting -1 makes a second call do nothing.
void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

int RunCapturedIn(const std::vector<std::string>& args, char** envp, std::string& out) {
    out.clear();
    int fds[2];
    // Close-on-exec keeps both ends out of other programs started meanwhile. A stray copy of the
    // write end would hold back the end of file that the read loop waits for.
    if (pipe2(fds, O_CLOEXEC) != 0) return -1;
    const pid_t pid = Spawn(args, envp, fds[1], 1);
    // The parent must give up its own write end, or the read loop would never see the end of the
    // output.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return -1;
    }
    char buffer[65536];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    // The exit is awaited only after all output is read: a child that fills the pipe would
    // otherwise block on writing while the test blocks on waiting.
    return WaitFor(pid);
}

// The visible windows that an xdotool search finds with these arguments.
std::vector<std::string> VisibleWindows(const std::vector<std::string>& search) {
    // The exit code is ignored, so a search that finds nothing and one that fails both give an
    // empty list. There is one window id on each output line.
    std::vector<std::string> argv{"xdotool", "search", "--onlyvisible"};
    argv.insert(argv.end(), search.begin(), search.end());
    std::string out;
    RunCapturedIn(argv, environ, out);
    std::vector<std::string> ids;
    std::istringstream lines(out);
    for (std::string id; std::getline(lines, id);) ids.push_back(id);
    return ids;
}

}  // namespace

// Pixels lie row by row, three bytes each: in a picture 10 wide, x 2 and y 1 start at byte (10 +
// 2) * 3 = 36. The result reads 0xRRGGBB. The point must lie within the picture, as no bounds are
// checked here.
std::uint32_t Grab::At(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
    return (std::uint32_t{rgb[i]} << 16) | (std::uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

// Both rows are inclusive, and {-1, -1} means that no row differs. Only the first band counts:
// with rows 5, 6, 7 and 20 changed, the result is {5, 7}.
std::pair<int, int> FirstChangedBand(const Grab& a, const Grab& b) {
    int first = -1, last = -1;
    for (int y = 0; y < std::min(a.height, b.height); ++y) {
        bool changed = false;
        for (int x = 0; x < std::min(a.width, b.width) && !changed; ++x) changed = a.At(x, y) != b.At(x, y);
        if (changed && first < 0) first = y;
        if (changed) last = y;
        if (!changed && first >= 0) break;
    }
    return {first, last};
}

PixelBox FindPixels(const Grab& grab, const std::function<bool(std::uint32_t)>& match) {
    return FindPixels(grab, match, 0, 0, grab.width, grab.height);
}

PixelBox FindPixels(const Grab& grab, const std::function<bool(std::uint32_t)>& match, int left, int top, int right,
                    int bottom) {
    // The box starts inside out, so the first match sets all four sides and a search without a
    // match leaves right and bottom at -1. The sides found are inclusive, while the limits passed
    // in are exclusive: a single match at 4,7 gives {4, 7, 4, 7}.
    PixelBox box{grab.width, grab.height, -1, -1};
    for (int y = std::max(top, 0); y < std::min(bottom, grab.height); ++y)
        for (int x = std::max(left, 0); x < std::min(right, grab.width); ++x)
            if (match(grab.At(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Finds the three dots of a button's label and returns the middle dot as the place to click, or
// {-1, -1}. The first pass looks for crisp black dots on a grey face; only when it finds none
// anywhere does the second, looser pass run. Both `top` and `bottom` are included in the search.
std::pair<int, int> FindEllipsisButton(const Grab& grab, int top, int bottom) {
    // Pure white is excluded, so three dots inside a white field do not pass for a button.
    const auto grey = [](std::uint32_t c) {
        const std::uint32_t r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
        return r == g && g == b && r >= 0xC0 && r < 0xFF;
    };
    for (int y = std::max(top, 0); y <= std::min(bottom, grab.height - 1); ++y)
        for (int x = 1; x + 7 < grab.width; ++x) {
            const std::uint32_t face = grab.At(x - 1, y);
            if (!grey(face)) continue;
            bool match = true;
            // Offsets 0, 3 and 6 must be black, and 1, 2, 4, 5 and 7 must have the face colour
            // that was read just left of the first dot.
            for (int i = 0; i <= 7 && match; ++i) match = grab.At(x + i, y) == (i % 3 == 0 && i < 7 ? 0u : face);
            if (match) return {x + 3, y};
        }
    // Words drawn smoothed: a dot may fall across two pixels, none of them quite black.
    const auto dark = [&](int x, int y) {
        // A point outside the picture is neither dark nor light, so the checks around a dot may
        // reach over the edge and find nothing dark there.
        if (x < 0 || y < 0 || x >= grab.width || y >= grab.height) return false;
        const std::uint32_t c = grab.At(x, y);
        return std::max({c >> 16, (c >> 8) & 0xFF, c & 0xFF}) < 0xA0;
    };
    const auto light = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= grab.width || y >= grab.height) return false;
        const std::uint32_t c = grab.At(x, y);
        return std::min({c >> 16, (c >> 8) & 0xFF, c & 0xFF}) >= 0xC0;
    };
    for (int y = std::max(top, 0); y <= std::min(bottom, grab.height - 1); ++y)
        for (int x = 4; x + 16 < grab.width; ++x) {
            // A candidate starts where a dark pixel follows a light one, which is the left edge of
            // a first dot.
            if (!dark(x, y) || !light(x - 1, y)) continue;
            // Three runs of one or two dark pixels with none dark between and around them, and a
            // dot's height: nothing dark three rows above and below.
            int at = x, starts[3] = {0, 0, 0};
            bool match = true;
            for (int dot = 0; dot < 3 && match; ++dot) {
                if (dot > 0) {
                    // The next dot must come after at least one pixel that is not dark and within
                    // five of them; otherwise the candidate fails.
                    int gap = 0;
                    while (gap < 5 && !dark(at, y)) ++at, ++gap;
                    match = gap >= 1 && dark(at, y);
                }
                starts[dot] = at;
                int run = 0;
                while (match && dark(at, y)) ++at, ++run;
                match = match && run <= 2;
                for (int i = starts[dot]; match && i < at; ++i) match = !dark(i, y - 3) && !dark(i, y + 3);
            }
            // Dots must start at least three pixels apart: starts at 10, 13 and 16 pass, while 10,
            // 12 and 14 are too tight, as in a dotted line.
            if (!match || starts[1] - starts[0] < 3 || starts[2] - starts[1] < 3) continue;
            // Four pixels on each side of the group must be free of dark ones, which rules out
            // dots that belong to a longer row or follow a word closely.
            for (int i = 0; i < 4 && match; ++i) match = !dark(at + i, y) && !dark(x - 1 - i, y);
            if (match) return {starts[1], y};
        }
    return {-1, -1};
}

// Uses the environment as it stands at the time of the call, so a tool run after the constructor
// finds the session's display.
int RunCaptured(const std::vector<std::string>& argv, std::string& out) { return RunCapturedIn(argv, environ, out); }

// The condition is tested before the clock, so it runs at least once even with no patience. The
// time is not checked while `done` runs, so a slow look can outlast the limit.
bool WaitUntil(const std::function<bool()>& done, Patience patience, Patience pause) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(pause);
    }
}

DesktopSession::DesktopSession(const fs::path& home) {
    std::error_code ec;
    for (const char* sub : {"config", "cache", "runtime"}) fs::create_directories(home / sub, ec);
    // The XDG rules ask for a runtime folder that only its owner can enter.
    fs::permissions(home / "runtime", fs::perms::owner_all, ec);
    // The editor and the tools all run against this display and this home.
    setenv("HOME", home.c_str(), 1);
    // These calls change the test process itself, not just its children, and replace any value
    // already there. A session created later in the same process therefore takes the variables
    // over.
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_error = "no pipe";
        return;
    }
    // Xvfb writes the display it took to descriptor 3 once it accepts connections.
    m_xvfb = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, environ, fds[1], 3);
    // With the test's copy closed, an Xvfb that dies early ends the read below instead of leaving
    // it waiting.
    close(fds[1]);
    std::string number;
    char c;
    while (m_xvfb > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // An empty number means that the pipe closed before a display was reported. Stop does nothing
    // when the process was never started.
    if (m_xvfb <= 0 || number.empty()) {
        m_error = "Xvfb did not start";
        Stop(m_xvfb);
        return;
    }
    m_display = std::atoi(number.c_str());
    setenv("DISPLAY", Display().c_str(), 1);
    // The connection can be opened only now, when the display number is known. After a failure
    // `m_x` is null, and the methods that take pictures call through it unchecked, so a test must
    // not go on after an error.
    m_x = std::make_unique<XDisplay>(Display());
    if (!m_x->Ok()) {
        m_error = "no connection to Xvfb";
        m_x.reset();
        Stop(m_xvfb);
    }
}

// The order runs from user to provider: the editor ends while its display still exists, then the
// test's own connection closes, and the server goes last.
DesktopSession::~DesktopSession() {
    Stop(m_editor);
    m_x.reset();
    Stop(m_xvfb);
}

bool DesktopSession::StartEditor(const std::vector<std::string>& args, const std::string& title,
                                 const fs::path& folder) {
    // Names Qt's X11 plugin, so that the editor opens on the Xvfb display, and turns off the leak
    // check that an address-sanitised build would run at exit. `env` lives until Start returns,
    // which covers the spawn.
    Environment env(Overrides{{"QT_QPA_PLATFORM", "xcb"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    return Start(args, title, env.Get(), folder);
}

bool DesktopSession::StartAsUser(const std::vector<std::string>& args, const std::string& title,
                                 const fs::path& folder) {
    // The test programs point the program at its data and the test data; a user's start does not.
    Environment env(Overrides{{"QT_QPA_PLATFORM", "xcb"}, {"ASAN_OPTIONS", "detect_leaks=0"}},
                    {"GLIM_DATA_DIR", "GLIM_TEST_DATA"});
    return Start(args, title, env.Get(), folder);
}

bool DesktopSession::Start(const std::vector<std::string>& args, const std::string& title, char** envp,
                           const fs::path& folder) {
    std::vector<std::string> argv{GLIM_EDITOR_EXE};
    argv.insert(argv.end(), args.begin(), args.end());
    m_editor = Spawn(argv, envp, -1, 1, folder);
    if (m_editor < 0) {
        m_error = "the editor did not start";
        return false;
    }
    // The title is searched as an unanchored pattern here, so "bar" finds a longer title that
    // contains it. When no window comes, the editor keeps running until WaitForExit or the
    // destructor ends it.
    m_window = SearchWindow(title);
    if (m_window.empty()) {
        m_error = "no window named " + title;
        return false;
    }
    return true;
}

// Waits up to a minute for a box with exactly this title, then gives it the focus and one key. Ids
// already answered are skipped, so a second question with the same title is not mistaken for the
// first one still closing.
bool DesktopSession::AnswerQuestion(const std::string& title, const std::string& key) {
    std::string box;
    const bool came = WaitUntil(
        [&] {
            for (const std::string& id : VisibleWindows({"--name", "^" + title + "$"})) {
                if (std::find(m_answered.begin(), m_answered.end(), id) != m_answered.end()) continue;
                // Element 2 of the geometry is the width; windows narrower than 200 pixels are not
                // taken for the question.
                if (m_x->Geometry(id)[2] < 200) continue;
                box = id;
                return true;
            }
            return false;
        },
        std::chrono::minutes(1));
    if (!came) return false;
    m_answered.push_back(box);
    return XDo({"windowfocus", "--sync", box}) && XDo({"key", "--clearmodifiers", key});
}

std::string DesktopSession::FindNarrowWindow(int maxWidth) {
    return FindWindowSized([maxWidth](int width, int) { return width > 0 && width < maxWidth; },
                           std::chrono::minutes(1));
}

// Looks only at visible windows that belong to the editor's process and returns the first whose
// size fits, or an empty text when the patience ends.
std::string DesktopSession::FindWindowSized(const std::function<bool(int width, int height)>& fits, Patience patience) {
    std::string found;
    WaitUntil(
        [&] {
            for (const std::string& id : VisibleWindows({"--pid", std::to_string(m_editor)}))
                if (const std::array<int, 4> g = m_x->Geometry(id); fits(g[2], g[3])) {
                    found = id;
                    return true;
                }
            return false;
        },
        patience);
    return found;
}

// A single look without waiting; the anchors ask for the whole title, not a part of it.
bool DesktopSession::Shows(const std::string& title) { return !VisibleWindows({"--name", "^" + title + "$"}).empty(); }

// Returns the exit code, or -1 when there is no editor, it ended by a signal, or it had to be
// killed after the given seconds.
int DesktopSession::WaitForExit(int seconds) {
    if (m_editor <= 0) return -1;
    // The blocking wait runs on another thread, since waitpid itself takes no time limit. The
    // thread gets the id by value, so clearing `m_editor` does not touch it.
    auto waited = std::async(std::launch::async, [pid = m_editor] { return WaitFor(pid); });
    if (waited.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        // Ending it also ends the wait.
        kill(m_editor, SIGKILL);
        waited.get();
        m_editor = -1;
        return -1;
    }
    // The process has been reaped and its number may be given to another one, so the destructor
    // must no longer signal it.
    m_editor = -1;
    return waited.get();
}

// True when xdotool ends with 0. Its output is dropped, so this suits commands and yes-or-no
// searches.
bool DesktopSession::XDo(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::string out;
    return RunCaptured(argv, out) == 0;
}

bool DesktopSession::Click(int x, int y) { return Click(m_window, x, y); }

bool DesktopSession::KeysTo(const std::string& window, const std::vector<std::string>& keys) {
    // Waits for the window to have a picture first, so that the keys do not go to a window that is
    // not drawn yet.
    if (GrabUntil(window, [](const Grab& g) { return !g.Empty(); }).Empty()) return false;
    if (!XDo({"windowfocus", "--sync", window})) return false;
    for (const std::string& key : keys)
        if (!XDo({"key", "--clearmodifiers", key})) return false;
    return true;
}

bool DesktopSession::Keys(const std::vector<std::string>& keys) {
    if (!XDo({"windowfocus", "--sync", m_window})) return false;
    // One key at a time, as fingers press them: a chord's modifiers are released before the next.
    for (const std::string& key : keys)
        if (!XDo({"key", "--clearmodifiers", key})) return false;
    return true;
}

Grab DesktopSession::GrabWindow() { return GrabWindow(m_window); }

PointerPicture DesktopSession::Pointer() { return m_x->Pointer(); }

Grab DesktopSession::GrabWindow(const std::string& window) { return m_x->GrabWindow(window); }

Grab DesktopSession::GrabOnScreen(const std::string& window) { return m_x->GrabOnScreen(window); }

// Returns the last picture even when the patience ran out, so the caller has to check again what
// it was waiting for. Unlike GrabUntil, it accepts the first picture that passes.
Grab DesktopSession::GrabOnScreenUntil(const std::string& window, const std::function<bool(const Grab&)>& ready,
                                       Patience patience) {
    Grab g;
    WaitUntil(
        [&] {
            g = GrabOnScreen(window);
            return !g.Empty() && ready(g);
        },
        patience);
    return g;
}

bool DesktopSession::WaitForWindowGone(const std::string& title, Patience patience) {
    // xdotool's search stops with an X error when a window goes while it looks, which reads as "none
    // found": gone only when two looks in a row find none.
    int none = 0;
    return WaitUntil(
        [&] {
            // One sighting sets the count back to 0: none, found, none, none succeeds only at the
            // fourth look.
            none = XDo({"search", "--onlyvisible", "--name", "^" + title + "$"}) ? 0 : none + 1;
            return none == 2;
        },
        patience);
}

// Compares pictures taken a moment apart and returns once two in a row are equal. A window that
// never rests is returned as last seen after about five seconds.
Grab DesktopSession::Settle(const std::string& window) {
    // A moment longer than the view's drag delay, so that a press has armed a drag by the next move.
    constexpr auto kMoment = std::chrono::milliseconds(150);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    Grab last = GrabWindow(window);
    do {
        std::this_thread::sleep_for(kMoment);
        Grab now = GrabWindow(window);
        const bool same = now.width == last.width && now.height == last.height && now.rgb == last.rgb;
        last = std::move(now);
        if (same) break;
    } while (std::chrono::steady_clock::now() < deadline);
    return last;
}

int DesktopSession::ShownWindows() { return m_x->ShownWindows(); }

// `before` has to be counted ahead of the action that opens the window, or the new window is
// already part of it.
bool DesktopSession::WaitForMoreWindows(int before) {
    return WaitUntil([&] { return ShownWindows() > before; }, std::chrono::seconds(5));
}

// The anchors demand the whole title, where Start searches for a part of it.
std::string DesktopSession::FindWindow(const std::string& title) { return SearchWindow("^" + title + "$"); }

// Blocks until a visible window matches, for up to a minute, and returns the first id found or an
// empty text.
std::string DesktopSession::SearchWindow(const std::string& pattern) {
    // A window that goes while xdotool reads it ends the search early with an X error and no
    // window: such a search is simply asked again, within the same minute.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string out;
    for (auto now = std::chrono::steady_clock::now(); now < deadline; now = std::chrono::steady_clock::now()) {
        // Whole seconds are cut off, so one is added: 59.4 seconds left become 60. It also keeps
        // the value from reaching 0, which `timeout` takes as no limit at all.
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(deadline - now).count() + 1;
        if (RunCaptured(
                {"timeout", std::to_string(left), "xdotool", "search", "--sync", "--onlyvisible", "--name", pattern},
                out) == 0 &&
            !out.empty())
            return out.substr(0, out.find('\n'));
    }
    return {};
}

// Returns a window only once two searches in a row give the same id and it has a picture on the
// screen, which guards against a window that is replaced soon after it appears.
std::string DesktopSession::SettledWindow(const std::string& title) {
    std::string seen = FindWindow(title);
    if (seen.empty()) return {};
    std::string settled;
    WaitUntil(
        [&] {
            const std::string now = FindWindow(title);
            // An empty answer means that the search has already used up its own minute, so the
            // wait ends with nothing settled.
            if (now.empty()) return true;
            if (now == seen && !GrabOnScreen(now).Empty()) settled = now;
            seen = now;
            return !settled.empty();
        },
        kPatience, std::chrono::milliseconds(250));
    return settled;
}

// Raises the dialog and grabs it from the screen, over and over, until its bottom edge shows the
// plain face colour and `ready` agrees. The search is repeated each round because the id can
// change; `dialog` holds the latest one, and is empty if that search found nothing.
Grab DesktopSession::GrabRaisedDialog(const std::string& title, std::string& dialog,
                                      const std::function<bool(const Grab&)>& ready, Patience patience) {
    constexpr std::uint32_t kFace = 0xEFEFEF;
    Grab g;
    WaitUntil(
        [&] {
            dialog = FindWindow(title);
            if (dialog.empty() || !XDo({"windowraise", dialog})) return false;
            const Grab now = GrabOnScreen(dialog);
            if (now.Empty()) return false;
            // Only a picture with content replaces `g`, so a wait that gives up still returns the
            // last one seen.
            g = now;
            // Below the buttons, clear of a size grip in the corner.
            return g.At(4, g.height - 3) == kFace && g.At(g.width - 30, g.height - 3) == kFace && ready(g);
        },
        patience);
    return g;
}

// The coordinates count from the window's own corner. Move and press go in one xdotool call, so
// nothing the test does can come between them.
bool DesktopSession::Click(const std::string& window, int x, int y) {
    return XDo({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
}

Grab DesktopSession::GrabUntil(const std::function<bool(const Grab&)>& ready, Patience patience) {
    return GrabUntil(m_window, ready, patience);
}

namespace {
bool WritePpm(const Grab& g, const fs::path& path) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // The binary PPM header is followed directly by the pixels, whose order of red, green and blue
    // by rows is the one `rgb` already has.
    std::fprintf(f, "P6\n%d %d\n255\n", g.width, g.height);
    std::fwrite(g.rgb.data(), 1, g.rgb.size(), f);
    std::fclose(f);
    return true;
}
}  // namespace

bool KeywordBlue(std::uint32_t c) {
    const int r = static_cast<int>(c >> 16), g = static_cast<int>((c >> 8) & 0xFF), b = static_cast<int>(c & 0xFF);
    // Blue must be strong, stand well clear of the other two, and red and green must be nearly
    // equal. 0x0000FF passes; 0x4080FF fails, since its green is 64 above its red.
    return b >= 0xC0 && b - std::max(r, g) >= 0x40 && r - g < 16 && g - r < 16;
}

// Starts at the centre of the picture and walks up and down through white, then left and right
// along the row just below the top it found, where the centre column's text is not in the way. All
// four sides are inclusive.
PixelBox TextArea(const Grab& g) {
    const auto white = [&](int x, int y) { return g.At(x, y) == 0xFFFFFFu; };
    PixelBox box{g.width / 2, g.height / 2, g.width / 2, g.height / 2};
    // Emptiness is tested first, because reading the centre of an empty picture would go outside
    // its bytes. A centre that is not white gives a default box.
    if (g.Empty() || !white(box.left, box.top)) return {};
    while (box.top > 0 && white(box.left, box.top - 1)) --box.top;
    while (box.bottom < g.height - 1 && white(box.left, box.bottom + 1)) ++box.bottom;
    while (box.left > 0 && white(box.left - 1, box.top + 1)) --box.left;
    while (box.right < g.width - 1 && white(box.right + 1, box.top + 1)) ++box.right;
    return box;
}

// Counts only within the part that both pictures cover, so a difference in size alone adds
// nothing.
int ChangedPixels(const Grab& a, const Grab& b, int left, int top, int right, int bottom) {
    int changed = 0;
    for (int y = std::max(top, 0); y < std::min({bottom, a.height, b.height}); ++y)
        for (int x = std::max(left, 0); x < std::min({right, a.width, b.width}); ++x)
            changed += a.At(x, y) != b.At(x, y);
    return changed;
}

// The limits are exclusive and the sides of the result inclusive. Equal pictures leave right and
// bottom at -1.
PixelBox ChangedBox(const Grab& a, const Grab& b, int left, int top, int right, int bottom) {
    PixelBox box{b.width, b.height, -1, -1};
    for (int y = std::max(top, 0); y < std::min({bottom, a.height, b.height}); ++y)
        for (int x = std::max(left, 0); x < std::min({right, a.width, b.width}); ++x)
            if (a.At(x, y) != b.At(x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// Returns the middle row of each line of text in a menu. Strips of 26 pixels on the left and 24 on
// the right are left out; if fewer than 20 remain, there is nothing to read.
std::vector<int> MenuItemRows(const Grab& g, const PixelBox& area) {
    const auto luminance = [](std::uint32_t c) { return int(c >> 16) + int((c >> 8) & 0xFF) + int(c & 0xFF); };
    const int left = area.left + 26, right = area.right - 24;
    std::vector<int> rows;
    if (right - left < 20) return rows;
    // The face: the lightest colour of the text column.
    int face = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = left; x < right; ++x) face = std::max(face, luminance(g.At(x, y)));
    int runStart = -1;
    // Goes one row past the area, where nothing counts as dark, so that a run of text reaching the
    // last row is closed as well.
    for (int y = area.top; y <= area.bottom + 1; ++y) {
        int dark = 0;
        if (y <= area.bottom)
            for (int x = left; x < right; ++x) dark += luminance(g.At(x, y)) < face - 150 ? 1 : 0;
        // A row dark over 60 percent or more of its width is a line or a highlight, not text: in a
        // column of 100 pixels, 59 dark ones still count and 60 do not.
        const bool text = dark > 0 && dark < (right - left) * 6 / 10;
        if (text && runStart < 0) runStart = y;
        if (!text && runStart >= 0) {
            // A line of text is several lines of pixels; a separator's end is one or two.
            if (y - runStart >= 4) rows.push_back((runStart + y - 1) / 2);
            // A run over rows 10 to 17 closes at row 18: it is 8 rows high, and the stored middle
            // is (10 + 17) / 2 = 13.
            runStart = -1;
        }
    }
    return rows;
}

// Pictures are kept only when the variable names a folder, which is created if need be. Failures
// to write are ignored, so keeping pictures cannot make a test fail.
void KeepGrab(const Grab& grab, const std::string& name) {
    const char* folder = std::getenv("GLIM_DESKTOP_SHOTS");
    if (!folder || !*folder || grab.Empty()) return;
    std::error_code ec;
    fs::create_directories(folder, ec);
    WritePpm(grab, fs::path(folder) / (name + ".ppm"));
}

Grab DesktopSession::GrabUntil(const std::string& window, const std::function<bool(const Grab&)>& ready,
                               Patience patience) {
    // A picture counts once a second look a moment later shows it again: a window still laying
    // itself out, or a button the pointer has just left, can pass `ready` on its way. A window
    // that keeps moving (a movie playing) is taken as the last look shows it, after a while.
    constexpr auto kMoment = std::chrono::milliseconds(150);
    constexpr auto kSettling = std::chrono::seconds(3);
    Grab g, accepted;
    // Gets a real time when a first picture passes, and the comparison below is reached only after
    // that.
    auto firstAccepted = std::chrono::steady_clock::time_point::max();
    if (WaitUntil(
            [&] {
                g = GrabWindow(window);
                if (g.Empty() || !ready(g)) {
                    // A look that fails `ready` discards the earlier success, so both the second
                    // look and the three seconds of settling start over.
                    accepted = {};
                    return false;
                }
                const auto now = std::chrono::steady_clock::now();
                if (accepted.Empty()) firstAccepted = now;
                const bool same = g.width == accepted.width && g.height == accepted.height && g.rgb == accepted.rgb;
                accepted = g;
                // A still window is accepted on its second look, some 150 milliseconds after the
                // first. One that keeps changing is accepted once it has passed `ready` at each
                // look for three seconds.
                if (same || now - firstAccepted >= kSettling) return true;
                std::this_thread::sleep_for(kMoment);
                return false;
            },
            patience))
        return g;
    // What the window showed when the wait gave up, for whoever reads the failure.
    if (!g.Empty()) {
        // The process id in the name keeps test programs running side by side from overwriting
        // each other's picture.
        const fs::path keep = fs::temp_directory_path() / ("desktop-grab-" + std::to_string(getpid()) + ".ppm");
        if (WritePpm(g, keep)) std::fprintf(stderr, "the window as last grabbed: %s\n", keep.c_str());
    }
    return g;
}

}  // namespace glim::test
