// The Help menu's commands: what they open, their messages and when they are greyed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/host/scripted_host.h"
#include "editor/commands/help_commands.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace fs = std::filesystem;

// Stands in for the editor's windows: each override records its call rather than opening anything,
// so a test can check how often and in what order the commands reached the shell. Setting
// `playing` before a command plays the part of a running movie.
struct Shell : HelpShell {
    bool IsPlaying() const override { return playing; }
    void ShowAbout() override { ++abouts; }
    void ShowHelpTopic(const std::string& topic) override { topics.push_back(topic); }
    void RunWizard(int id) override { wizards.push_back(id); }
    bool playing = false;
    int abouts = 0;
    std::vector<std::string> topics;
    std::vector<int> wizards;
};

// An opener that notes the address it was given and ends with `code`.
std::string Opener(const TempFolder& dir, const std::string& name, int code) {
    // Scripts made in the same folder share the file "opened" and append to it, so the addresses
    // of several runs pile up in call order. Only the script's first argument is noted.
    const fs::path p = dir / name;
    std::ofstream(p) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (dir / "opened").string() << "'\nexit " << code
                     << "\n";
    // The stream above is a temporary, closed at the end of its statement, so the script is
    // complete by now. It needs the execute right to be started as a program.
    fs::permissions(p, fs::perms::owner_all);
    return p.string();
}

// Real shell scripts take the place of the system's opener, so the exit code travels the whole way
// from the child process to the message shown.
TEST(HelpCommands, WebCommandsOpenTheirAddressesAndReportFailures) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    TempFolder dir;
    Shell shell;
    WebAddresses web;
    const std::string ok = Opener(dir, "ok.sh", 0);
    EXPECT_TRUE(ExecuteHelpCommand(cmd::ID_HELP_WEBSITE, shell, web, ok));
    EXPECT_TRUE(ExecuteHelpCommand(cmd::ID_HELP_EXAMPLES, shell, web, ok));
    EXPECT_TRUE(host.Messages().empty());
    // The mail command counts as done even though its opener ends with 4. The notice is its only
    // message, so the failed start adds none of its own here.
    EXPECT_TRUE(ExecuteHelpCommand(cmd::ID_HELP_EMAIL_US, shell, web, Opener(dir, "mail.sh", 4)));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, kSpamNotice);
    // One line per run, in order: the website command opens `home`, the examples command
    // `support`, the mail command `supportMail`.
    EXPECT_EQ(ReadFile(dir / "opened"), web.home + "\n" + web.support + "\n" + web.supportMail + "\n");

    struct {
        int code;
        const char* message;
    } failures[] = {{3, "There is no application associated with this file extension."},
                    {2, "The specified file was not found."},
                    {1, "The file name association is incomplete or invalid."}};
    for (auto f : failures) {
        // Without clearing, the count of one below would include the messages of earlier rounds.
        host.ClearRecords();
        EXPECT_EQ(OpenUrl(web.forum, Opener(dir, "fail" + std::to_string(f.code) + ".sh", f.code)), f.code);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, f.message);
    }
    host.ClearRecords();
    // A path with no program behind it gives 3, the same code and message as an opener that itself
    // ends with 3.
    EXPECT_EQ(OpenUrl(web.home, (dir / "no opener").string()), 3);
    EXPECT_EQ(host.Messages().at(0).text, failures[0].message);

    // An opener that found the browser, which refused to start: the message says so, with the
    // last line the opener wrote on its error output; without one, with the opener's code.
    const fs::path refusing = dir / "refusing.sh";
    std::ofstream(refusing) << "#!/bin/sh\necho 'opening the browser' >&2\n"
                               "echo 'Running as root without --no-sandbox is not supported.' >&2\nexit 4\n";
    fs::permissions(refusing, fs::perms::owner_all);
    host.ClearRecords();
    EXPECT_EQ(OpenUrl(web.forum, refusing.string()), 4);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text,
              "The web browser could not be started: Running as root without --no-sandbox is not supported.");
    host.ClearRecords();
    EXPECT_EQ(OpenUrl(web.forum, Opener(dir, "fail4.sh", 4)), 4);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "The web browser could not be started (its opener ended with code 4).");
    // An address that looks like an option never reaches the opener.
    const std::string before = ReadFile(dir / "opened");
    // The script `ok` would have added "--help" to the file and returned 0, so a nonzero result
    // and an unchanged file together show it was not run.
    EXPECT_NE(OpenUrl("--help", ok), 0);
    EXPECT_EQ(ReadFile(dir / "opened"), before);
}

TEST(HelpCommands, NothingWhilePlayingAndGreyedItems) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    Shell shell;
    WebAddresses web;
    EXPECT_TRUE(ExecuteHelpCommand(cmd::ID_APP_ABOUT, shell, web, "/no/opener"));
    EXPECT_TRUE(ExecuteHelpCommand(cmd::ID_HELP_FAQ, shell, web, "/no/opener"));
    EXPECT_TRUE(ExecuteHelpCommand(cmd::ID_ADD_TO_WEB_PAGE_WIZARD, shell, web, "/no/opener"));
    EXPECT_EQ(shell.abouts, 1);
    EXPECT_EQ(shell.topics, std::vector<std::string>{kFaqTopic});
    EXPECT_EQ(shell.wizards, std::vector<int>{cmd::ID_ADD_TO_WEB_PAGE_WIZARD});

    // The same shell and host go on from the calls above, so the count of abouts must stay at 1
    // and the message list empty.
    shell.playing = true;
    for (int id : {cmd::ID_APP_ABOUT, cmd::ID_HELP_WEBSITE, cmd::ID_HELP_FAQ, cmd::ID_HELP_TIP_OF_THE_DAY,
                   cmd::ID_FILE_CONFIGURE})
        EXPECT_FALSE(ExecuteHelpCommand(id, shell, web, "/no/opener")) << id;
    EXPECT_EQ(shell.abouts, 1);
    EXPECT_TRUE(host.Messages().empty());
}

// The first three numbers are joined with dots and the fourth is dropped: "1, 3, 1, 0" gives
// "1.3.1". Text with too few numbers, such as "7", leaves just the name and its space.
TEST(HelpCommands, AboutVersionLine) {
    struct {
        const char* version;
        const char* line;
    } cases[] = {{"1, 3, 1, 0", "Glimmerstride 1.3.1"}, {"", "Glimmerstride "}, {"7", "Glimmerstride "}};
    for (auto c : cases) EXPECT_EQ(AboutVersionLine("Glimmerstride", c.version), c.line) << c.version;
    EXPECT_FALSE(AboutCredits().empty());
}

}  // namespace
}  // namespace glim::test
