/*
 * Checks the history of user actions and the bug report built from it. The history is filled,
 * dumped through a string stream or appended to a report file, and the result is compared as text.
 * Indexes run from the oldest action, while a dump runs from the newest.
 */
#include "base/system/user_actions.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace glim::app;
using glim::test::ReadFile;
using glim::test::TempFolder;

namespace {

std::string Dump(const UserActionHistory& history) {
    std::ostringstream out;
    history.DumpUserActions(out);
    return out.str();
}

// With 61 actions recorded, the first one drops out: index 0 is then "action 2" and index 59
// "action 61". An index outside 0 to 59 gives an empty text.
TEST(UserActionHistory, KeepsTheLatestSixtyNewestFirst) {
    UserActionHistory history;
    EXPECT_EQ(Dump(history), "\nUser actions (last is on top):\n");

    for (int i = 1; i <= 61; ++i) history.RecordUserAction("action " + std::to_string(i));
    ASSERT_EQ(history.GetCount(), 60);
    EXPECT_EQ(history.GetAt(0), "action 2");
    EXPECT_EQ(history.GetAt(59), "action 61");
    EXPECT_EQ(history.GetAt(60), "");
    EXPECT_EQ(history.GetAt(-1), "");
    const std::string dump = Dump(history);
    EXPECT_EQ(dump.rfind("\nUser actions (last is on top):\naction 61\naction 60\n", 0), 0u);
    // "action 2" and its line end are 9 characters, so this reads the last line of the dump.
    EXPECT_EQ(dump.substr(dump.size() - 9), "action 2\n");
    // The line end in the search matters: without it "action 1" would also match "action 10".
    EXPECT_EQ(dump.find("action 1\n"), std::string::npos);
}

TEST(UserActionHistory, RepeatedNamesAreKept) {
    UserActionHistory history;
    for (const char* name : {"Undo", "Undo", "Save Document"}) history.Add(name);
    EXPECT_EQ(Dump(history), "\nUser actions (last is on top):\nSave Document\nUndo\nUndo\n");
}

TEST(UserActionHistory, BugReportStartsAfreshThenAppends) {
    TempFolder dir;
    const auto report = dir / "bugreport.txt";
    UserActionHistory history;
    history.Add("New Document");
    history.Add("Play in Browser");
    ASSERT_TRUE(AppendToBugReport(report, "bad CShapeParent pointer", history, true));
    // A report started afresh opens with a blank line; an appended entry follows the earlier text
    // without one.
    const std::string first =
        "\nbad CShapeParent pointer\n\nUser actions (last is on top):\nPlay in Browser\nNew Document\n";
    EXPECT_EQ(ReadFile(report), first);

    history.Add("Undo");
    ASSERT_TRUE(AppendToBugReport(report, "bad scene pointer", history, false));
    EXPECT_EQ(ReadFile(report), first +
                                    "bad scene pointer\n\nUser actions (last is on top):\nUndo\n"
                                    "Play in Browser\nNew Document\n");

    // The true flag replaces both earlier entries, and an empty history still prints its heading.
    ASSERT_TRUE(AppendToBugReport(report, "again", UserActionHistory(), true));
    EXPECT_EQ(ReadFile(report), "\nagain\n\nUser actions (last is on top):\n");

    EXPECT_FALSE(AppendToBugReport(dir / "missing" / "bugreport.txt", "x", history, true));
    EXPECT_EQ(BugReportPath().filename(), "bugreport.txt");
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) {
        EXPECT_EQ(BugReportPath().parent_path().parent_path(), std::filesystem::path(cache));
    }
}

}  // namespace
