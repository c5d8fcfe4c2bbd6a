#include "base/files/folders.h"

#include "support/child_program.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <dlfcn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <new>
#include <optional>
#include <set>

namespace {
// Set: the system has no memory to open a folder.
std::atomic<bool> g_openFolderRunsOutOfMemory{false};
}  // namespace

extern "C" DIR* opendir(const char* name) {
    using Open = DIR* (*)(const char*);
    static const Open next = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "opendir"));
    if (g_openFolderRunsOutOfMemory) {
        errno = ENOMEM;
        return nullptr;
    }
    return next(name);
}

namespace glim::platform {
namespace {

using glim::test::ReadFile;
using glim::test::TempFolder;
using glim::test::WriteFile;

mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(Folders, UserFoldersFollowXdgVariablesElseHome) {
    TempFolder dir;
    ScopedEnv home("HOME", dir.Path().c_str());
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
        ScopedEnv config("XDG_CONFIG_HOME", c.xdg);
        ScopedEnv cache("XDG_CACHE_HOME", c.xdg);
        EXPECT_EQ(ConfigFolder(), c.config);
        EXPECT_EQ(CacheFolder(), c.cache);
        EXPECT_TRUE(fs::is_directory(c.config));
        EXPECT_EQ(ModeOf(c.config), mode_t(0700));
    }
}

TEST(Folders, ProgramDataFolderFromEnvironmentElseNearTheExecutable) {
    {
        ScopedEnv data("GLIM_DATA_DIR", "/opt/glim-data");
        EXPECT_EQ(ProgramDataFolder(), fs::path("/opt/glim-data"));
    }
    ScopedEnv data("GLIM_DATA_DIR", nullptr);
    fs::path found = ProgramDataFolder();
    EXPECT_EQ(found.filename(), "data");
    // The test executable lives below the build folder, so the search upwards finds the build
    // tree's data folder before the source tree's.
    EXPECT_TRUE(fs::equivalent(found, fs::path(GLIM_TEST_ENV_DATA_DIR)));
}

TEST(Folders, PrivateTempFolderIsOwnerOnlyAndStable) {
    fs::path temp = PrivateTempFolder();
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.filename().string().rfind("glimmerstride-" + std::to_string(::getpid()) + "-", 0), 0u);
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
        EXPECT_EQ(p.filename().string().rfind("~tempbuf", 0), 0u);
        EXPECT_EQ(ModeOf(p), mode_t(0600));
    }
    std::error_code ec;
    EXPECT_TRUE(CreateUniqueTempFile("../escape", ".x", ec).empty()) << "a prefix must not leave the folder";
    EXPECT_TRUE(ec);
}

TEST(AtomicReplace, ReplacesContentsAndKeepsPermissions) {
    TempFolder dir;
    fs::path target = dir / "movie.fun";
    ASSERT_TRUE(ReplaceFileAtomically(target, "first"));
    EXPECT_EQ(ReadFile(target), "first");
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(ReplaceFileAtomically(target, std::string("second\0with zero", 16)));
    EXPECT_EQ(ReadFile(target), std::string("second\0with zero", 16));
    EXPECT_EQ(ModeOf(target), mode_t(0640));
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

size_t OpenDescriptorCount() {
    return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// The folder's flush and the replaced file's release run after Commit has returned: the new file
// is there at once, and once they are done no descriptor of theirs is left open.
TEST(AtomicReplace, TheRenameIsFlushedAfterCommitAndLetsGoOfItsDescriptors) {
    TempFolder dir;
    const fs::path target = dir / "movie.swf";
    WaitForFolderFlushes();
    const size_t before = OpenDescriptorCount();
    for (const char* text : {"first", "second", "third"}) {
        AtomicFileWriter w;
        std::error_code ec;
        ASSERT_TRUE(w.Open(target, ec) && w.Write(text, ec) && w.Commit(ec)) << ec.message();
        EXPECT_EQ(ReadFile(target), text);
    }
    WaitForFolderFlushes();
    EXPECT_EQ(OpenDescriptorCount(), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(AtomicReplace, UnfinishedWriteLeavesPreviousFileWhole) {
    TempFolder dir;
    fs::path target = dir / "settings.ini";
    WriteFile(target, "old contents");
    {
        AtomicFileWriter w;
        std::error_code ec;
        ASSERT_TRUE(w.Open(target, ec));
        ASSERT_TRUE(w.Write("new, but never committed", ec));
        EXPECT_EQ(ReadFile(target), "old contents");  // still the old file while writing
    }
    EXPECT_EQ(ReadFile(target), "old contents");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(AtomicReplace, ALinkedFileIsReplacedThroughTheLink) {
    TempFolder dir;
    fs::create_directory(dir / "real");
    WriteFile(dir / "real/brantelle.ini", "old");
    fs::create_symlink(dir / "real/brantelle.ini", dir / "link.ini");
    ASSERT_TRUE(ReplaceFileAtomically(dir / "link.ini", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.ini"));
    EXPECT_EQ(ReadFile(dir / "real/brantelle.ini"), "new");
}

TEST(AtomicReplace, MissingFolderIsReported) {
    TempFolder dir;
    std::error_code ec;
    EXPECT_FALSE(ReplaceFileAtomically(dir / "no/such/folder/file.txt", "x", ec));
    EXPECT_TRUE(ec);
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The pid of a child process killed at once, as a crash or a kill stops the program: it names
// no process afterwards. (Nothing but the kill runs past the fork.)
pid_t KilledChildPid() {
    pid_t pid = ::fork();
    if (pid == 0) ::raise(SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

class FailAt : public WriteStepProbe {
public:
    FailAt(WriteStep step, int error) : m_step(step), m_error(error) {}
    int Before(WriteStep step, const fs::path&) override { return step == m_step ? m_error : 0; }

private:
    WriteStep m_step;
    int m_error;
};

TEST(AtomicReplace, AFailedStepKeepsThePreviousFileAndGivesItsCause) {
    TempFolder dir;
    const fs::path target = dir / "movie.fun";
    WriteFile(target, "old");
    for (WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Flush, WriteStep::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        FailAt probe(step, ENOSPC);
        std::error_code ec;
        EXPECT_FALSE(ReplaceFileAtomically(target, "new", ec, &probe));
        EXPECT_EQ(ec, std::errc::no_space_on_device);
        EXPECT_EQ(ReadFile(target), "old");
        EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"movie.fun"});
    }
}

TEST(AtomicReplace, CopiesAFileWholeOrNotAtAll) {
    TempFolder dir;
    const std::string big(200000, 'b');
    WriteFile(dir / "doc.fun", big);
    WriteFile(dir / "~backup.fun", "older");
    std::error_code ec;
    FailAt full(WriteStep::Write, ENOSPC);
    EXPECT_FALSE(CopyFileAtomically(dir / "doc.fun", dir / "~backup.fun", ec, &full));
    EXPECT_EQ(ReadFile(dir / "~backup.fun"), "older");
    EXPECT_FALSE(CopyFileAtomically(dir / "missing.fun", dir / "~backup.fun", ec));
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
    EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"doc.fun", "~backup.fun"}));
    ASSERT_TRUE(CopyFileAtomically(dir / "doc.fun", dir / "~backup.fun", ec)) << ec.message();
    EXPECT_TRUE(ReadFile(dir / "~backup.fun") == big);
}

// A program killed in the middle of its write of the file its argument names.
int WriteHalfAndDie(const std::vector<std::string>& args) {
    if (args.size() != 1) return 2;
    AtomicFileWriter w;
    std::error_code ec;
    if (w.Open(args[0], ec) && w.Write("half of it", ec)) ::raise(SIGKILL);
    return 1;
}
[[maybe_unused]] const bool g_killedWriterRole = glim::test::RegisterChildRole("killed-writer", &WriteHalfAndDie);

// A write killed half-way leaves its temporary file; the next look at the
// folder removes it, but never one whose writer still runs.
TEST(StaleTempFiles, OnlyFilesOfWritersThatAreGoneAreRemoved) {
    TempFolder dir;
    WriteFile(dir / "doc.fun", "document");
    // A writer killed in the middle of its write.
    const pid_t killed = glim::test::StartChildProgram("killed-writer", {(dir / "doc.fun").string()});
    ASSERT_GT(killed, 0);
    ASSERT_EQ(glim::test::WaitForChildProgram(killed), -1);
    // A writer of this process, still writing.
    AtomicFileWriter running;
    std::error_code ec;
    ASSERT_TRUE(running.Open(dir / "other.fun", ec));
    // Names of other kinds.
    WriteFile(dir / ".doc.fun.tmp", "");
    WriteFile(dir / ".doc.fun.abcdefghij.tmp", "");  // no owner in the name
    WriteFile(dir / "notes.12.abcdefghij.tmp", "");  // not hidden
    ASSERT_EQ(Names(dir.Path()).size(), 6u);

    EXPECT_EQ(RemoveStaleTempFiles(dir.Path()), 1);
    const std::vector<std::string> left = Names(dir.Path());
    EXPECT_EQ(left.size(), 5u);
    EXPECT_TRUE(fs::exists(running.TempPath()));
    ASSERT_TRUE(running.Write("rest", ec));
    EXPECT_TRUE(running.Commit(ec));
    EXPECT_EQ(ReadFile(dir / "doc.fun"), "document");
}

TEST(StaleTempFiles, AFileWhoseLockIsHeldStays) {
    // The owner's pid names no process here (say, it runs in another pid
    // namespace or on another host), but it still holds the file's lock.
    TempFolder dir;
    pid_t gone = KilledChildPid();
    const fs::path temp = dir / (".doc.fun." + std::to_string(gone) + ".abcdefghij.tmp");
    WriteFile(temp, "being written");
    int fd = ::open(temp.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(RemoveStaleTempFiles(dir.Path()), 0);
    EXPECT_TRUE(fs::exists(temp));
    ::close(fd);
    EXPECT_EQ(RemoveStaleTempFiles(dir.Path()), 1);
    EXPECT_FALSE(fs::exists(temp));
}

TEST(StaleTempFolders, FoldersOfRunsThatAreGoneAreRemoved) {
    // This run's own folder stays where it is.
    const fs::path own = PrivateTempFolder();
    TempFolder base;
    ScopedEnv tmp("TMPDIR", base.Path().c_str());
    pid_t gone = KilledChildPid();
    const fs::path stale = base / ("glimmerstride-" + std::to_string(gone) + "-AbC123");
    fs::create_directories(stale / "inside");
    WriteFile(stale / "inside/~temp2-x.swf", "scratch");
    const fs::path mine = base / ("glimmerstride-" + std::to_string(::getpid()) + "-XyZ789");
    fs::create_directories(mine);
    const fs::path other = base / "glimmerstride-notapid-AbC123";
    fs::create_directories(other);
    ASSERT_EQ(Names(base.Path()).size(), 3u);

    EXPECT_EQ(RemoveStaleTempFolders(), 1);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(mine));
    EXPECT_TRUE(fs::exists(other));
    EXPECT_TRUE(fs::exists(own));
    // A folder whose run still holds its lock stays, whatever its name says.
    const fs::path locked = base / ("glimmerstride-" + std::to_string(gone) + "-LoCk00");
    fs::create_directories(locked);
    int fd = ::open(locked.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(RemoveStaleTempFolders(base.Path()), 0);
    ::close(fd);
    EXPECT_EQ(RemoveStaleTempFolders(base.Path()), 1);
}

TEST(ReadWholeFile, RefusesFilesAboveTheLimit) {
    TempFolder dir;
    WriteFile(dir / "big", std::string(100, 'x'));
    std::string out = "unchanged";
    std::error_code ec;
    EXPECT_FALSE(ReadWholeFile(dir / "big", out, ec, 99));
    EXPECT_EQ(out, "unchanged");
    EXPECT_TRUE(ReadWholeFile(dir / "big", out, ec, 100));
    EXPECT_EQ(out.size(), 100u);
    EXPECT_FALSE(ReadWholeFile(dir / "missing", out, ec));
}

// Every byte comes back whatever the file's length, around the size of one read too, and a file
// that tells no length (those of /proc) is read to its end.
TEST(ReadWholeFile, ReadsEveryByteOfFilesOfAnyLength) {
    TempFolder dir;
    for (const size_t length : {size_t(0), size_t(1), size_t(65535), size_t(65536), size_t(65537), size_t(300001)}) {
        std::string bytes(length, '\0');
        for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
        WriteFile(dir / "f", bytes);
        std::string out = "old";
        std::error_code ec;
        ASSERT_TRUE(ReadWholeFile(dir / "f", out, ec)) << length;
        EXPECT_TRUE(out == bytes) << length;
    }
    std::string status;
    std::error_code ec;
    ASSERT_TRUE(ReadWholeFile("/proc/self/status", status, ec));
    EXPECT_EQ(status.rfind("Name:", 0), 0u);
    EXPECT_EQ(status.back(), '\n');
}

// A folder lists its entries; one that is not there lists none; one the system had no memory to
// open is passed on as running out of memory, not listed as empty (a caller comparing two
// listings would take every entry for new).
TEST(FolderEntryNames, ListsTheEntriesAndPassesOnTheSystemsLackOfMemory) {
    TempFolder dir;
    WriteFile(dir / "a.txt", "a");
    fs::create_directory(dir / "sub");
    const std::vector<std::string> names = FolderEntryNames(dir.Path());
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"a.txt", "sub"}));
    EXPECT_EQ(names.size(), 2u);
    EXPECT_TRUE(FolderEntryNames(dir / "missing").empty());
    g_openFolderRunsOutOfMemory = true;
    EXPECT_THROW(FolderEntryNames(dir.Path()), std::bad_alloc);
    g_openFolderRunsOutOfMemory = false;
    EXPECT_EQ(FolderEntryNames(dir.Path()).size(), 2u);
}

}  // namespace
}  // namespace glim::platform
