#pragma once
// The Help menu's program-wide commands: the About box, the web pages and the
// support address opened with the system's opener, the tip of the day, the
// FAQ page and the wizards of the File menu. The windows themselves are the
// shell's; this side decides when a command runs and what it opens.

#include <string>

#include "editor/table/command_ids.h"

namespace glim::editor {

inline constexpr const char* kSpamNotice =
    "If you don't receive a reply within about 12 hours, it is probably due to your spam blocking.";
inline constexpr const char* kFaqTopic = "Context Help\\faq.htm";
// Help Topics opens the help at its first page, which lists the others.
inline constexpr const char* kHelpContentsTopic = "Context Help\\contents.htm";
inline constexpr const char* kAboutTitle = "About Glimmerstride";

// The addresses the web commands open (configuration of the build).
struct WebAddresses {
    std::string home = "https://glimmerstride.example/";
    std::string forum = "https://glimmerstride.example/forum/";
    std::string supportMail = "mailto:support@glimmerstride.example";
    std::string support = "https://glimmerstride.example/support/";
    std::string exchange = "https://glimmerstride.example/exchange/";
};

// What the help commands ask of the main window.
class HelpShell {
public:
    virtual ~HelpShell() = default;
    virtual bool IsPlaying() const { return false; }
    virtual void PrepareForCommand() {}
    virtual void ShowAbout() {}
    virtual void ShowTipOfTheDay() {}
    virtual void ShowHelpTopic(const std::string& /*topic*/) {}
    // Runs the wizard of a command (Configure, Add to Web Page, Diagnose Server Problems).
    virtual void RunWizard(int /*commandId*/) {}
};

// Opens an address with the opener program (an argument vector, never a
// shell); a failure shows the message of its cause. 0 on success.
int OpenUrl(const std::string& url, const std::string& opener = "xdg-open");
// The same without any message: a link that cannot be opened stays quiet.
int OpenUrlQuietly(const std::string& url, const std::string& opener = "xdg-open");
// The message for an opener's exit code (empty for success); `reason` is what the opener said on
// its error output, the last line of which goes into the message when it could not start the
// browser.
std::string OpenFailureMessage(int exitCode, const std::string& reason = {});

// Runs an enabled help command (the window's command table enables them); false while a preview
// plays.
bool ExecuteHelpCommand(int commandId, HelpShell& shell, const WebAddresses& web,
                        const std::string& opener = "xdg-open");

// The About box's version line: the product name, a blank and the version
// with its commas made points, its blanks removed and its last part dropped
// ("1, 3, 1, 0" shows as "1.3.1").
std::string AboutVersionLine(const std::string& productName, const std::string& productVersion);
// The About box's credits.
std::string AboutCredits();

}  // namespace glim::editor
