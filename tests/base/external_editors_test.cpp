// External editors: started with the file as one argument, watched, and their
// end delivered on the user-interface thread through the host.

#include "base/app/external_editors.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/host/scripted_host.h"

namespace glim::app {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Receiver : EditorEndReceiver {
    void OnEditorEnded(pid_t pid) override { ended.push_back(pid); }
    std::vector<pid_t> ended;
};

class ExternalEditorsTest : public ::testing::Test {
protected:
    ExternalEditorsTest() {
        std::string pattern = (fs::temp_directory_path() / "glimedit-XXXXXX").string();
        dir = ::mkdtemp(pattern.data());
        // The editor stands in a folder with a blank in its name; it appends to
        // the file it is given and notes how many arguments it got.
        fs::create_directories(dir / "my editors");
        editor = dir / "my editors" / "edit it.sh";
        std::ofstream(editor) << "#!/bin/sh\necho $# > '" << (dir / "argc").string()
                              << "'\n[ $# -gt 0 ] && printf ' edited' >> \"$1\"\nexit 0\n";
        fs::permissions(editor, fs::perms::owner_all);
        image.push_back({"Editor", editor.string()});
        audio.push_back({"Missing", (dir / "no such editor").string()});
        notify = 1;
    }
    ~ExternalEditorsTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    fs::path dir;
    fs::path editor;
    std::vector<EditorEntry> audio, image;
    int running = 0;
    std::atomic<int> notify{0};
};

TEST_F(ExternalEditorsTest, TheEditedFileIsGivenAsOneArgumentAndItsEndReported) {
    ExternalEditors editors(audio, image, running, notify);
    // A bare name is completed with the folder; quotes and blanks stay in the one argument.
    const std::string name = "pic \"quoted\" $(x) name.png";
    std::ofstream(dir / name) << "picture";
    Receiver window;
    ASSERT_TRUE(editors.LaunchImageEditor(0, name, dir.string(), &window));
    EXPECT_TRUE(editors.IsRunning());
    EXPECT_EQ(running, 1);
    editors.WaitForEnd();
    // Nothing happens on the worker thread: the end arrives with the host's timer.
    EXPECT_TRUE(window.ended.empty());
    EXPECT_EQ(running, 1);
    host.FireAllTimers();
    ASSERT_EQ(window.ended.size(), 1u);
    EXPECT_GT(window.ended[0], 0);
    EXPECT_EQ(running, 0);
    EXPECT_EQ(host.RunningTimerCount(), 0u);
    EXPECT_EQ(Read(dir / name), "picture edited");
    EXPECT_EQ(Read(dir / "argc"), "1\n");
    EXPECT_TRUE(host.Messages().empty());

    // Without a file the editor starts with no argument.
    ASSERT_TRUE(editors.LaunchImageEditor(0, "", dir.string(), &window));
    editors.WaitForEnd();
    host.FireAllTimers();
    EXPECT_EQ(Read(dir / "argc"), "0\n");
    EXPECT_EQ(window.ended.size(), 2u);
}

TEST_F(ExternalEditorsTest, OneEditorAtATimeAndOnlyLiveWindowsHearOfTheEnd) {
    ExternalEditors editors(audio, image, running, notify);
    // An editor that waits until the test lets it go: it reads a line from a pipe.
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path waiter = dir / "wait.sh";
    std::ofstream(waiter) << "#!/bin/sh\nread line < \"$1\"\n";
    fs::permissions(waiter, fs::perms::owner_all);
    image.push_back({"Waiter", waiter.string()});

    Receiver window, second;
    ASSERT_TRUE(editors.LaunchImageEditor(1, pipe.string(), "", &window));
    // A second launch while the first runs starts nothing and says nothing.
    EXPECT_FALSE(editors.LaunchImageEditor(0, "", "", &second));
    EXPECT_TRUE(host.Messages().empty());
    // The window closes before the editor ends.
    editors.Detach(&window);
    std::ofstream(pipe) << "go\n";
    editors.WaitForEnd();
    host.FireAllTimers();
    EXPECT_TRUE(window.ended.empty());
    EXPECT_TRUE(second.ended.empty());
    EXPECT_EQ(running, 0);

    // With the notify flag clear no window is told, but the flag is still cleared.
    notify = 0;
    ASSERT_TRUE(editors.LaunchImageEditor(0, "", "", &window));
    editors.WaitForEnd();
    host.FireAllTimers();
    EXPECT_TRUE(window.ended.empty());
    EXPECT_EQ(running, 0);
}

TEST_F(ExternalEditorsTest, FailuresAndTheLists) {
    ExternalEditors editors(audio, image, running, notify);
    EXPECT_FALSE(editors.LaunchAudioEditor(0, "a.wav", dir.string(), nullptr));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, kAudioEditorLaunchFailed);
    EXPECT_EQ(running, 0);
    EXPECT_FALSE(editors.LaunchImageEditor(5, "a.png", dir.string(), nullptr));  // no such entry
    EXPECT_EQ(host.Messages().back().text, kImageEditorLaunchFailed);
    editors.WaitForEnd();  // nothing watched: returns at once

    EXPECT_FALSE(ExternalEditors::RemoveAt(image, 3));
    EXPECT_FALSE(ExternalEditors::RemoveAt(image, -1));
    EXPECT_TRUE(ExternalEditors::RemoveAt(image, 0));
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(FullPathUnder("/doc", "a.png"), "/doc/a.png");
    EXPECT_EQ(FullPathUnder("/doc/", "a.png"), "/doc/a.png");
    EXPECT_EQ(FullPathUnder("/doc", "/pics/a.png"), "/pics/a.png");
}

}  // namespace
}  // namespace glim::app
