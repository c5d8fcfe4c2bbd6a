#include "editor/commands/help_commands.h"

#include "base/host/host.h"
#include "base/system/process.h"

namespace glim::editor {

namespace {

// The address each web command opens; null for the others.
const std::string* AddressOf(int commandId, const WebAddresses& web) {
    switch (commandId) {
        case cmd::ID_HELP_WEBSITE:
            return &web.home;
        case cmd::ID_HELP_EMAIL_US:
            return &web.supportMail;
        case cmd::ID_HELP_SUPPORT_FORUM:
            return &web.forum;
        case cmd::ID_HELP_TUTORIALS:
        case cmd::ID_HELP_EXAMPLES:
            return &web.support;
        case cmd::ID_HELP_TRADEWELL:
            return &web.exchange;
        default:
            return nullptr;
    }
}

bool IsWizard(int commandId) {
    return commandId == cmd::ID_FILE_CONFIGURE || commandId == cmd::ID_ADD_TO_WEB_PAGE_WIZARD ||
           commandId == cmd::ID_DIAGNOSE_SERVER_WIZARD;
}

}  // namespace

std::string OpenFailureMessage(int exitCode, const std::string& reason) {
    switch (exitCode) {
        case 0:
            return {};
        case 2:
            return "The specified file was not found.";
        case 1:
            return "The file name association is incomplete or invalid.";
        case 3:
            // The opener found no program for the address, or there is no opener at all.
            return "There is no application associated with this file extension.";
        default: {
            // The opener found the browser, which then failed: its own last word says why.
            std::string line;
            size_t end = reason.find_last_not_of(" \t\r\n");
            if (end != std::string::npos) {
                const size_t start = reason.find_last_of('\n', end);
                line = reason.substr(start == std::string::npos ? 0 : start + 1,
                                     end - (start == std::string::npos ? 0 : start + 1) + 1);
            }
            if (line.size() > 300) line = line.substr(0, 300) + "...";
            if (line.empty())
                return "The web browser could not be started (its opener ended with code " + std::to_string(exitCode) +
                       ").";
            return "The web browser could not be started: " + line;
        }
    }
}

namespace {

// Runs the opener; 3 when there is none to run. `reason` takes its error output.
int RunOpener(const std::string& url, const std::string& opener, std::string& reason) {
    // An address that starts like an option would be read as one.
    if (url.empty() || url.front() == '-') return 2;
    std::string error;
    const int code = platform::RunProcess({opener, url}, error, reason);
    return code < 0 ? 3 : code;  // 3: no opener to run
}

}  // namespace

int OpenUrlQuietly(const std::string& url, const std::string& opener) {
    std::string reason;
    return RunOpener(url, opener, reason);
}

int OpenUrl(const std::string& url, const std::string& opener) {
    std::string reason;
    const int code = RunOpener(url, opener, reason);
    if (code != 0) platform::GetHost().Error(OpenFailureMessage(code, reason));
    return code;
}

bool ExecuteHelpCommand(int commandId, HelpShell& shell, const WebAddresses& web, const std::string& opener) {
    // Enabled by the window's command table; nothing runs while a preview plays.
    if (shell.IsPlaying()) return false;
    if (IsWizard(commandId)) {
        shell.RunWizard(commandId);
        return true;
    }
    if (commandId == cmd::ID_HELP_TIP_OF_THE_DAY) {
        shell.ShowTipOfTheDay();
        return true;
    }
    shell.PrepareForCommand();
    if (commandId == cmd::ID_APP_ABOUT) {
        shell.ShowAbout();
    } else if (commandId == cmd::ID_HELP_TOPICS) {
        shell.ShowHelpTopic(kHelpContentsTopic);
    } else if (commandId == cmd::ID_HELP_FAQ) {
        shell.ShowHelpTopic(kFaqTopic);
    } else if (commandId == cmd::ID_HELP_EMAIL_US) {
        // The mail program's result is not examined.
        std::string error;
        platform::RunProcess({opener, web.supportMail}, error);
        platform::GetHost().Message(kSpamNotice);
    } else if (const std::string* address = AddressOf(commandId, web)) {
        OpenUrl(*address, opener);
    }
    return true;
}

std::string AboutVersionLine(const std::string& productName, const std::string& productVersion) {
    std::string version;
    for (char c : productVersion) {
        if (c == ' ') continue;
        version += c == ',' ? '.' : c;
    }
    version.resize(version.size() >= 2 ? version.size() - 2 : 0);
    return productName + " " + version;
}

std::string AboutCredits() {
    return "Glimmerstride is made by the Brantelle team.\r\n\r\n"
           "Effect engines, clip art and templates are our own work.\r\n\r\n"
           "Built with zlib, libjpeg-turbo, libpng, giflib, FreeType, fontconfig and Qt.";
}

}  // namespace glim::editor
