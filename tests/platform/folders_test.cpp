/*
 * Exercises folder lookup, unique temporary files, atomic replacement and size-limited reading
 * against the real file system and environment. Tests that need files of their own put them in a
 * TempDir, while the lookup tests steer the code under test through environment variables held by
 * ScopedEnv. ModeOf reads permissions back from disk, so the checks cover what was really created
 * and not only the returned paths.
 */
#include "platform/folders.h"

#include "platform/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sys/stat.h>

namespace glim::platform {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The mask drops the file type bits, so a folder compares equal to plain 0700. The zeroed struct
// makes a failed stat yield mode 0, which matches none of the expected modes.
mode_t ModeOf(const fs::path& p) {
  struct stat st {};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
  // Only the pointer to the name is kept, so the name must outlive the object; string literals do.
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    // Copied before the change below, because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_old) ::setenv(m_name, m_old->c_str(), 1);
    else ::unsetenv(m_name);
  }

private:
  const char* m_name;
  // Empty when the variable was not set, which differs from set to "": the destructor then unsets
  // it.
  std::optional<std::string> m_old;
};

TEST(Folders, UserFoldersFollowXdgVariablesElseHome) {
  TempDir dir;
  ScopedEnv home("HOME", dir.Path().c_str());
  // Must stay alive as long as the cases, which hold its c_str().
  const std::string xdg = (dir / "xdg").string();
  struct Case {
    const char* xdg;
    fs::path config, cache;
  };
  const Case cases[] = {
      {xdg.c_str(), dir / "xdg/brantelle", dir / "xdg/brantelle"},
      {nullptr, dir / ".config/brantelle", dir / ".cache/brantelle"},
      {"relative/ignored", dir / ".config/brantelle", dir / ".cache/brantelle"},
  };
  for (const Case& c : cases) {
    // Both variables are restored at the end of each pass, so no case sees the value of the one
    // before.
    ScopedEnv config("XDG_CONFIG_HOME", c.xdg);
    ScopedEnv cache("XDG_CACHE_HOME", c.xdg);
    EXPECT_EQ(ConfigFolder(), c.config);
    EXPECT_EQ(CacheFolder(), c.cache);
    // Nothing in the test creates this folder, so the lookup call itself has to.
    EXPECT_TRUE(fs::is_directory(c.config));
    EXPECT_EQ(ModeOf(c.config), mode_t(0700));
  }
}

TEST(Folders, ProgramDataFolderFromEnvironmentElseNearTheExecutable) {
  {
    ScopedEnv data("GLIM_DATA_DIR", "/opt/glim-data");
    EXPECT_EQ(ProgramDataFolder(), fs::path("/opt/glim-data"));
  }
  // Unset explicitly, so a value from the caller's environment cannot hide the search.
  ScopedEnv data("GLIM_DATA_DIR", nullptr);
  fs::path found = ProgramDataFolder();
  EXPECT_EQ(found.filename(), "data");
  // The test executable lives inside the source tree's build folder, so the
  // search upwards finds the source tree's data folder.
  EXPECT_TRUE(fs::equivalent(found, fs::path(GLIM_SOURCE_DIR) / "data"));
}

TEST(Folders, PrivateTempFolderIsOwnerOnlyAndStable) {
  fs::path temp = PrivateTempFolder();
  ASSERT_FALSE(temp.empty());
  EXPECT_TRUE(fs::is_directory(temp));
  EXPECT_EQ(ModeOf(temp), mode_t(0700));
  EXPECT_EQ(PrivateTempFolder(), temp);
}

TEST(Folders, UniqueTempFilesNeverCollide) {
  std::set<fs::path> seen;
  for (int i = 0; i < 200; ++i) {
    std::error_code ec;
    fs::path p = CreateUniqueTempFile("~tempbuf", ".fun", ec);
    ASSERT_FALSE(p.empty()) << ec.message();
    EXPECT_TRUE(seen.insert(p).second) << "name reused: " << p;
    EXPECT_EQ(p.parent_path(), PrivateTempFolder());
    EXPECT_EQ(p.extension(), ".fun");
    // With position 0, rfind can match only at the start, so this is a prefix test.
    EXPECT_EQ(p.filename().string().rfind("~tempbuf", 0), 0u);
    EXPECT_EQ(ModeOf(p), mode_t(0600));
  }
  std::error_code ec;
  EXPECT_TRUE(CreateUniqueTempFile("../escape", ".x", ec).empty()) << "a prefix must not leave the folder";
  EXPECT_TRUE(ec);
}

TEST(AtomicReplace, ReplacesContentsAndKeepsPermissions) {
  TempDir dir;
  fs::path target = dir / "movie.fun";
  ASSERT_TRUE(ReplaceFileAtomically(target, "first"));
  EXPECT_EQ(ReadFile(target), "first");
  ::chmod(target.c_str(), 0640);
  // The explicit length keeps the zero byte: 6 + 1 + 9 = 16. Without it the string would end at
  // "second".
  ASSERT_TRUE(ReplaceFileAtomically(target, std::string("second\0with zero", 16)));
  EXPECT_EQ(ReadFile(target), std::string("second\0with zero", 16));
  EXPECT_EQ(ModeOf(target), mode_t(0640));
  // Nothing but the target is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(AtomicReplace, UnfinishedWriteLeavesPreviousFileWhole) {
  TempDir dir;
  fs::path target = dir / "settings.ini";
  WriteFile(target, "old contents");
  {
    // Goes out of scope without a commit, so its destructor must discard the new text and leave no
    // extra file behind.
    AtomicFileWriter w;
    std::error_code ec;
    ASSERT_TRUE(w.Open(target, ec));
    ASSERT_TRUE(w.Write("new, but never committed", ec));
    EXPECT_EQ(ReadFile(target), "old contents"); // still the old file while writing
  }
  EXPECT_EQ(ReadFile(target), "old contents");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(AtomicReplace, ALinkedFileIsReplacedThroughTheLink) {
  TempDir dir;
  fs::create_directory(dir / "real");
  WriteFile(dir / "real/brantelle.ini", "old");
  // Link and file are in different folders. Renaming onto the link's own path would turn it into a
  // regular file and leave the real one old.
  fs::create_symlink(dir / "real/brantelle.ini", dir / "link.ini");
  ASSERT_TRUE(ReplaceFileAtomically(dir / "link.ini", "new"));
  EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
  EXPECT_EQ(ReadFile(dir / "real/brantelle.ini"), "new");
}

TEST(AtomicReplace, MissingFolderIsReported) {
  TempDir dir;
  std::error_code ec;
  EXPECT_FALSE(ReplaceFileAtomically(dir / "no/such/folder/file.txt", "x", ec));
  EXPECT_TRUE(ec);
}

TEST(ReadWholeFile, RefusesFilesAboveTheLimit) {
  TempDir dir;
  WriteFile(dir / "big", std::string(100, 'x'));
  std::string out = "unchanged";
  std::error_code ec;
  // The limit is inclusive: 100 bytes fail at 99 and pass at 100. A refused read leaves the output
  // untouched.
  EXPECT_FALSE(ReadWholeFile(dir / "big", out, ec, 99));
  EXPECT_EQ(out, "unchanged");
  EXPECT_TRUE(ReadWholeFile(dir / "big", out, ec, 100));
  EXPECT_EQ(out.size(), 100u);
  EXPECT_FALSE(ReadWholeFile(dir / "missing", out, ec));
}

} // namespace
} // namespace glim::platform
