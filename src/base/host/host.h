#pragma once
// The host seam: the only way the Qt-free core reaches the user interface.
//
// The Qt shell installs its host at start-up (SetHost); tests install a
// ScriptedHost (base/host/scripted_host.h) through a HostGuard. Without any
// installed host, GetHost() returns a default host that writes messages to
// stderr, answers every question with its default button, cancels every prompt
// and never fires timers.

#include <functional>
#include <optional>
#include <string>

namespace glim::platform {

// Button results of message boxes and questions.
enum MessageResult : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDABORT = 3,
    IDRETRY = 4,
    IDIGNORE = 5,
    IDYES = 6,
    IDNO = 7,
};

// Message box flags: one button set, optionally one icon and one default button.
enum MessageFlags : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5,
    MB_TYPEMASK = 0xF,

    MB_ICONSTOP = 0x10,
    MB_ICONERROR = MB_ICONSTOP,
    MB_ICONHAND = MB_ICONSTOP,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONEXCLAMATION = MB_ICONWARNING,
    MB_ICONINFORMATION = 0x40,
    MB_ICONASTERISK = MB_ICONINFORMATION,
    MB_ICONMASK = 0xF0,

    MB_DEFBUTTON1 = 0x000,
    MB_DEFBUTTON2 = 0x100,
    MB_DEFBUTTON3 = 0x200,
    MB_DEFMASK = 0xF00,
};

// The buttons a flag set shows, in order (e.g. MB_YESNOCANCEL -> IDYES, IDNO, IDCANCEL).
// Unknown button sets count as MB_OK.
int ButtonCount(unsigned flags);
int ButtonAt(unsigned flags, int index);  // 0-based; IDOK when out of range
// The answer a user gets by pressing Enter: the default button of the flags
// (MB_DEFBUTTONn, clamped to the buttons shown).
int DefaultButton(unsigned flags);

// Panes a refresh request names; callers or them together.
enum RefreshFlags : unsigned {
    REFRESH_VIEW = 0x01,        // the drawing view
    REFRESH_SCORE = 0x02,       // score / timeline
    REFRESH_PROPERTIES = 0x04,  // properties panes
    REFRESH_OVERVIEW = 0x08,    // movie overview / structure tree
    REFRESH_LIBRARY = 0x10,     // library and gallery panes
    REFRESH_TOOLBARS = 0x20,    // tool bar and menu states
    REFRESH_STATUSBAR = 0x40,   // status bar texts
    REFRESH_TITLE = 0x80,       // main window title
    REFRESH_PALETTES = 0x100,   // the Tools palettes' option pages (drawing values, scope)
    REFRESH_ALL = 0xFFFFFFFFu,
};

// What a file open / save prompt shows.
struct FilePrompt {
    std::string title;          // window title; empty for the toolkit's default
    std::string filter;         // "Movies (*.fun)|*.fun|All files (*.*)|*.*||" (pairs split by '|')
    std::string defaultName;    // proposed file name (save) or selection (open)
    std::string defaultFolder;  // folder the prompt starts in; empty for the toolkit's choice
    std::string defaultExt;     // extension added to a typed name without one ("fun"), may be empty
    bool imagePreview = false;  // the prompt shows the selected picture beside its list
};

// What a folder prompt shows.
struct FolderPrompt {
    std::string title;
    std::string startFolder;
};

class Host {
public:
    Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    virtual ~Host();

    // Shows a message box; returns one of the MessageResult values of the
    // button set given in flags. An empty caption means the program's name.
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
        ++m_nMessagesShown;
        return ShowMessageBox(text, caption, flags);
    }
    // How many message boxes this host has shown: a step that fails can tell from it whether the
    // user has already been told why.
    unsigned MessagesShown() const { return m_nMessagesShown; }

    // Shortcuts over MessageBox with the program's name as caption.
    int Message(const std::string& text, unsigned flags = MB_OK | MB_ICONINFORMATION);
    int Warning(const std::string& text) { return Message(text, MB_OK | MB_ICONWARNING); }
    int Error(const std::string& text) { return Message(text, MB_OK | MB_ICONSTOP); }
    // A question; default flags ask Yes/No with the question icon.
    int Question(const std::string& text, unsigned flags = MB_YESNO | MB_ICONQUESTION);
    // True when the answer to a Yes/No question is Yes.
    bool AskYesNo(const std::string& text) { return Question(text) == IDYES; }

    // A message with a check box under it (such as "Don't display again"): returns the button
    // pressed, and `checked` (coming in as the box's first state) goes out as the user left it.
    // A host without such a box shows the message alone and leaves `checked` as it was.
    virtual int MessageWithCheckBox(const std::string& text, const std::string& caption, unsigned flags,
                                    const std::string& checkBoxText, bool& checked);

    // File prompts: the chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> PromptOpenFile(const FilePrompt& prompt) = 0;
    virtual std::optional<std::string> PromptSaveFile(const FilePrompt& prompt) = 0;
    virtual std::optional<std::string> PromptFolder(const FolderPrompt& prompt) = 0;

    // Asks the panes named by flags (RefreshFlags) to redraw from the model.
    virtual void RefreshPanes(unsigned flags) = 0;
    // Queues a command id for the main window, handled after the current one returns.
    virtual void PostCommand(int commandId) = 0;

    // Timers on the user-interface thread. StartTimer returns an id > 0 (0 when
    // no timer could be made); the callback runs every interval until StopTimer.
    using TimerCallback = std::function<void()>;
    virtual int StartTimer(unsigned intervalMs, TimerCallback callback) = 0;
    virtual void StopTimer(int timerId) = 0;

    // Clipboard text (UTF-8).
    virtual std::string GetClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // Lets the window's queued work run (posted events, paints, windows that are closing), but no
    // user input; a host without a window has none.
    virtual void ProcessPendingEvents() {}

    // The wait cursor over the program's windows while work runs; calls nest.
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}

    // A long wait the user may end: BeginProgress shows `text` over a bar of `range` steps and a
    // Cancel button, StepProgress moves the bar and answers false once the user has pressed Cancel,
    // EndProgress takes the window away. A host without a window shows nothing and never cancels.
    virtual void BeginProgress(const std::string& text, int range) {
        (void)text;
        (void)range;
    }
    virtual bool StepProgress(int position) {
        (void)position;
        return true;
    }
    virtual void EndProgress() {}

protected:
    // The message box itself, as MessageBox describes it.
    virtual int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;

private:
    unsigned m_nMessagesShown = 0;
};

// The installed host's wait cursor for the length of a scope.
class HostWaitCursor {
public:
    HostWaitCursor();
    ~HostWaitCursor();
    HostWaitCursor(const HostWaitCursor&) = delete;
    HostWaitCursor& operator=(const HostWaitCursor&) = delete;

private:
    Host& m_host;
};

// The host without a user interface (see the top of this file).
class DefaultHost : public Host {
public:
    int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    std::optional<std::string> PromptOpenFile(const FilePrompt& prompt) override;
    std::optional<std::string> PromptSaveFile(const FilePrompt& prompt) override;
    std::optional<std::string> PromptFolder(const FolderPrompt& prompt) override;
    void RefreshPanes(unsigned flags) override;
    void PostCommand(int commandId) override;
    int StartTimer(unsigned intervalMs, TimerCallback callback) override;
    void StopTimer(int timerId) override;
    std::string GetClipboardText() override;
    void SetClipboardText(const std::string& text) override;

private:
    std::string m_clipboard;
    int m_nextTimer = 1;
};

// The installed host; never null (the default host when none is installed).
Host& GetHost();
// Installs a host (null re-installs the default host); returns the previous
// one (null when it was the default host). The host must outlive its use.
Host* SetHost(Host* host);

// Installs a host for the guard's lifetime and puts the previous one back.
class HostGuard {
public:
    explicit HostGuard(Host& host) : m_previous(SetHost(&host)) {}
    ~HostGuard() { SetHost(m_previous); }
    HostGuard(const HostGuard&) = delete;
    HostGuard& operator=(const HostGuard&) = delete;

private:
    Host* m_previous;
};

// The program's name, used as the caption of message boxes without one.
const char* ProgramName();

}  // namespace glim::platform
