// The main of every test program: points the program's folders at the test tree before any test
// runs, so tests never touch the user's own settings, whether run through ctest or by hand.
// A case that hangs names itself and ends the program, so a stuck run says where it stuck instead
// of running until the build's time is up. Files the cases leave in the folder the program was
// started in or in the program's data folder fail the run: the program's files go to folders
// of a test's own.

#include "support/child_program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// What the watcher reads. It is never destroyed: the watcher thread runs until the process ends,
// after GoogleTest has deleted its listeners.
struct HangWatch {
    std::mutex mutex;
    std::string name;
    std::chrono::steady_clock::time_point started;
    bool running = false;
};

HangWatch& Watched() {
    static HangWatch* watch = new HangWatch;
    return *watch;
}

void WatchForHangs(int limitSeconds) {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        HangWatch& w = Watched();
        std::lock_guard<std::mutex> g(w.mutex);
        if (w.running && std::chrono::steady_clock::now() - w.started > std::chrono::seconds(limitSeconds)) {
            std::fprintf(stderr, "\n%s has run for over %d s: it is taken to hang, and the program ends.\n",
                         w.name.c_str(), limitSeconds);
            std::fflush(stderr);
            std::_Exit(124);
        }
    }
}

class HangGuard : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo& info) override {
        HangWatch& w = Watched();
        std::lock_guard<std::mutex> g(w.mutex);
        w.name = std::string(info.test_suite_name()) + "." + info.name();
        w.started = std::chrono::steady_clock::now();
        w.running = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        HangWatch& w = Watched();
        std::lock_guard<std::mutex> g(w.mutex);
        w.running = false;
    }
};

namespace fs = std::filesystem;

// The entries of some folders (not below them) with their times of last change, taken before the
// first case and compared after the last.
class FolderWatch : public ::testing::Environment {
public:
    explicit FolderWatch(std::vector<fs::path> folders) : m_folders(std::move(folders)) {}
    void SetUp() override { m_before = Entries(); }
    void TearDown() override {
        std::string written;
        for (const auto& [path, time] : Entries()) {
            const auto it = m_before.find(path);
            if (it == m_before.end() || it->second != time) written += "\n  " + path.string();
        }
        if (!written.empty())
            ADD_FAILURE() << "written by the tests (this program's or another's running at the same time) "
                             "outside their own folders:"
                          << written;
    }

private:
    std::map<fs::path, fs::file_time_type> Entries() const {
        std::map<fs::path, fs::file_time_type> entries;
        for (const fs::path& folder : m_folders) {
            std::error_code ec;
            for (const auto& entry : fs::directory_iterator(folder, ec)) {
                const fs::file_time_type time = fs::last_write_time(entry.path(), ec);
                if (!ec) entries[entry.path()] = time;
            }
        }
        return entries;
    }

    std::vector<fs::path> m_folders;
    std::map<fs::path, fs::file_time_type> m_before;
};

}  // namespace

int main(int argc, char** argv) {
    // The cache folder holds files of fixed names ("trace.log", the "~" files) that a test restarts
    // and then reads back: test programs running side by side each have a folder of their own.
    const std::string cache = std::string(GLIM_TEST_ENV_HOME "/cache/") + std::to_string(getpid());
    // Scratch files of the tests (::testing::TempDir()) go to a folder of the program's own, removed
    // at its end, so that a run leaves nothing behind in the system's temporary folder.
    const std::string scratch = std::string(GLIM_TEST_ENV_HOME "/scratch/") + std::to_string(getpid()) + "/";
    const char* vars[][2] = {
        {"GLIM_DATA_DIR", GLIM_TEST_ENV_DATA_DIR},
        {"GLIM_TEST_DATA", GLIM_TEST_ENV_TEST_DATA},
        {"XDG_CONFIG_HOME", GLIM_TEST_ENV_HOME "/config"},
        {"XDG_CACHE_HOME", cache.c_str()},
        {"TEST_TMPDIR", scratch.c_str()},
        {"HOME", GLIM_TEST_ENV_HOME},
        {"QT_QPA_PLATFORM", "offscreen"},
    };
    for (const auto& v : vars) setenv(v[0], v[1], 1);
    std::error_code made;
    fs::create_directories(scratch, made);
    // GLIM_TEST_QT_PLATFORM=xcb runs the Qt cases on a display (Xvfb) instead, for the web engine.
    if (const char* platform = std::getenv("GLIM_TEST_QT_PLATFORM")) setenv("QT_QPA_PLATFORM", platform, 1);
    // Run again as another process of a test, the program does that work alone.
    if (const std::optional<int> code = glim::test::RunChildRoleIfAsked(argc, argv)) {
        std::error_code gone;
        fs::remove_all(cache, gone);
        fs::remove_all(scratch, gone);
        return *code;
    }
    ::testing::InitGoogleTest(&argc, argv);
    std::error_code ec;
    const fs::path data = GLIM_TEST_ENV_DATA_DIR;
    ::testing::AddGlobalTestEnvironment(new FolderWatch({fs::current_path(ec), data, data / "Bin"}));
    // No single case comes near this even on a slow, loaded machine; GLIM_TEST_HANG_SECONDS=0
    // turns the guard off (for a debugger).
    int limit = 1200;
    if (const char* s = std::getenv("GLIM_TEST_HANG_SECONDS")) limit = std::atoi(s);
    if (limit > 0) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new HangGuard);
        std::thread(WatchForHangs, limit).detach();
    }
    const int result = RUN_ALL_TESTS();
    fs::remove_all(cache, ec);
    fs::remove_all(scratch, ec);
    return result;
}
