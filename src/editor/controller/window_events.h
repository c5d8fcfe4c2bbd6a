#pragma once
// The main window as a window: its title, its minimising and maximising, and the one close path
// of the window (its close box and File/Exit).

#include <functional>
#include <string>

namespace glim::editor {

class EditorContext;

class WindowEvents {
public:
    explicit WindowEvents(EditorContext& frame) : m_Frame(frame) {}

    // "<document name>[*] - Glimmerstride": the "[*]" is where the window shows its modified mark.
    std::string TitleTemplate() const;
    bool DocumentModified() const;
    // The main window went to the task bar: pending edit windows, the tracker and the point mode
    // end, as before a command.
    void OnWindowMinimised();
    // The main window was maximised: the pictures of every movie of the document whose files an
    // outside editor changed meanwhile are loaded again.
    void OnWindowMaximised();

    // Closes the main window's work: Deferred while a preview stops first; then `takePlacement`
    // lets the window keep its placement; a modified document leaves the button states or the
    // bones first and is offered for saving, Cancelled when the user keeps it open; Closed once
    // the settings are written and the temporary files deleted. With "TraceExit" on, the steps go
    // to "trace.log". Once committed, `closeWindows` closes the window's panes: the score first,
    // then the Movie Overview, then every other window and palette; `finishClose` ends the window
    // itself on the close timer (at once, after a message, when no timer can be had).
    enum class CloseResult { Deferred, Cancelled, Closed };
    enum class CloseStage { Score, Overview, Others };
    CloseResult CloseMainFrame(const std::function<void()>& takePlacement = {},
                               const std::function<void(CloseStage)>& closeWindows = {},
                               const std::function<void()>& finishClose = {});

private:
    EditorContext& m_Frame;
};

}  // namespace glim::editor
