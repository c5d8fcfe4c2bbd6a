// The script editor's files: saving writes CR LF after every line through a temporary file and
// tells a failure; appending reads lines of any length and widens tabs to three spaces.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/host/scripted_host.h"
#include "editor/text/script_editor.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace fs = std::filesystem;

TEST(ScriptEditorFiles, SavingEndsEveryLineWithCrLfAndTellsAFailure) {
    TempFolder temp;
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const fs::path target = temp / "a.as";
    host.QueueFileAnswer(target.string());
    EXPECT_TRUE(SaveScriptToFile("a\r\nb"));
    EXPECT_EQ(ReadFile(target), "a\r\nb\r\n");
    ASSERT_EQ(host.FilePrompts().size(), 1u);
    EXPECT_EQ(host.FilePrompts()[0].prompt.defaultExt, "as");
    EXPECT_EQ(host.FilePrompts()[0].prompt.filter, kScriptFileFilter);
    EXPECT_TRUE(host.Messages().empty());
    // Nothing but the temporary file's rename touches the target: no stray file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);

    // A target that cannot be written keeps its text, and the user is told.
    fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    host.QueueFileAnswer(target.string());
    host.QueueAnswer(platform::IDOK);
    EXPECT_FALSE(SaveScriptToFile("changed"));
    EXPECT_EQ(ReadFile(target), "a\r\nb\r\n");
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text.rfind("Could not create the file " + target.string(), 0), 0u);
    // In a folder that does not exist.
    host.QueueFileAnswer((temp / "none" / "b.as").string());
    host.QueueAnswer(platform::IDOK);
    EXPECT_FALSE(SaveScriptToFile("x"));
    EXPECT_EQ(host.Messages().size(), 2u);
    // Cancelled: nothing.
    host.QueueFileAnswer(std::nullopt);
    EXPECT_FALSE(SaveScriptToFile("x"));
    EXPECT_EQ(host.Messages().size(), 2u);
}

TEST(ScriptEditorFiles, AppendedLinesHaveAnyLengthAndTabsBecomeThreeSpaces) {
    TempFolder temp;
    struct Case {
        std::string bytes;
        std::string script;
    };
    const std::string longLine(10000, 'q');
    const Case cases[] = {
        {"a\tb\r\n\tc\r\n", "a   b\r\n   c"},
        {"\r\n\nfirst\n\nlast", "first\r\n\r\nlast"},  // leading empty lines are dropped
        {"x\ry\r\n", "xy"},                            // every CR goes
        {longLine + "\n" + longLine + "x", longLine + "\r\n" + longLine + "x"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const fs::path file = temp / "in.txt";
        WriteFile(file, c.bytes);
        std::string error;
        const std::optional<std::string> script = ReadAppendedScript(file.string(), error);
        ASSERT_TRUE(script.has_value());
        EXPECT_EQ(*script, c.script) << c.bytes.substr(0, 40);
    }

    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const std::string missing = (temp / "missing.txt").string();
    host.QueueFileAnswer(missing);
    host.QueueAnswer(platform::IDOK);
    EXPECT_FALSE(PromptAppendedScript().has_value());
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Could not open the file " + missing);
}

}  // namespace
}  // namespace glim::test
