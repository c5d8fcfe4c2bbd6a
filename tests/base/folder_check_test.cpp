/*
 * Checks folder paths by their spelling alone, then the full exchange with the user over a missing
 * folder. A scripted host supplies the answers and records the messages, so the second test can
 * follow a path through refusal, creation, a bad name and a failed creation.
 */
#include "base/files/folder_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/host/scripted_host.h"

namespace glim::platform {
namespace {

namespace fs = std::filesystem;

TEST(FolderCheck, NamesAndPaths) {
    struct {
        const char* path;
        FolderCheck result;
    } cases[] = {
        {"/", kFolderValid},
        {"/tmp", kFolderValid},
        {"/a/b c/d", kFolderValid},
        {"", kFolderInvalid},
        {"relative/path", kFolderInvalid},
        {"/a/", kFolderInvalid},
        {"/a/b./c", kFolderInvalid},
        {"/a/ b", kFolderInvalid},
        {"/a/b:c", kFolderInvalid},
        {"/a/what?", kFolderInvalid},
        {"/a//b", kFolderInvalid},
        {"/a/../b", kFolderInvalid},
        {"/a/b\tc", kFolderValid},
        {"/a/\"q\"", kFolderInvalid},
    };
    for (auto c : cases) EXPECT_EQ(ValidateFolderPath(c.path, false), c.result) << c.path;
}

TEST(FolderCheck, MissingFoldersAreOfferedAndCreatedWithTheirParents) {
    ScriptedHost host;
    HostGuard guard(host);
    std::string pattern = (fs::temp_directory_path() / "glimfolder-XXXXXX").string();
    // mkdtemp writes the final name into pattern itself, which is why it gets the string's own
    // writable buffer.
    const fs::path dir = ::mkdtemp(pattern.data());
    const std::string target = (dir / "New Folder" / "Sub").string();

    EXPECT_EQ(CheckAndCreateFolder(dir.string()), kFolderValid);
    EXPECT_TRUE(host.Messages().empty());
    // The answer must be queued before the call, since the question is put and answered inside it.
    host.QueueAnswer(IDNO);
    EXPECT_EQ(CheckAndCreateFolder(target), kFolderDeclined);
    ASSERT_EQ(host.Messages().size(), 1u);  // the question only
    EXPECT_EQ(host.Messages()[0].text, FolderCreateQuestion(target));
    EXPECT_FALSE(fs::exists(target));
    host.QueueAnswer(IDYES);
    EXPECT_EQ(CheckAndCreateFolder(target), kFolderValid);
    EXPECT_TRUE(fs::is_directory(target));

    host.ClearRecords();
    EXPECT_EQ(CheckAndCreateFolder("/a/bad?"), kFolderInvalid);
    EXPECT_EQ(host.Messages().at(0).text, FolderInvalidMessage("/a/bad?"));
    // A level that cannot be made: a file stands in the way.
    const fs::path file = dir / "file";
    {
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fclose(f);
    }
    host.ClearRecords();
    host.QueueAnswer(IDYES);
    // A regular file can't hold a folder, so creation fails even for a user with full rights. The
    // question still comes first, so the failure message is the last one.
    EXPECT_EQ(CheckAndCreateFolder((file / "x").string()), kFolderNotCreated);
    EXPECT_EQ(host.Messages().back().text, FolderNotCreatedMessage((file / "x").string()));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace glim::platform
