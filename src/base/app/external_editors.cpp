/*
 * Runs one external editor at a time, for sound or image files, and tells a receiver when it has
 * ended. Launch starts the process and gives it to a watcher, whose callback only sets m_bEnded
 * under the mutex. A timer on the user-interface thread polls that flag through DeliverEnd, which
 * resets the state and calls the receiver, so receivers are not called from the watcher's thread.
 */
#include "base/app/external_editors.h"

#include <utility>

#include "base/host/host.h"

namespace glim::app {

namespace {
// How often the user-interface thread looks for an ended editor.
constexpr unsigned kEndPollMs = 200;
}  // namespace

// An absolute name, an empty name or an empty folder gives the name back unchanged. "/a" and "/a/"
// both give "/a/b.wav" for "b.wav".
std::string FullPathUnder(const std::string& folder, const std::string& name) {
    if (name.empty() || name.front() == '/' || folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

ExternalEditors::ExternalEditors(std::vector<EditorEntry>& audio, std::vector<EditorEntry>& image, int& running,
                                 std::atomic<int>& notifyEnd)
    : m_Audio(audio), m_Image(image), m_Running(running), m_NotifyEnd(notifyEnd) {}

// The callbacks of both the watcher and the timer hold `this`, so both are stopped before the
// members go.
ExternalEditors::~ExternalEditors() {
    m_Watcher.Stop();
    StopTimer();
}

bool ExternalEditors::RemoveAt(std::vector<EditorEntry>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return false;
    list.erase(list.begin() + index);
    return true;
}

bool ExternalEditors::LaunchAudioEditor(int index, const std::string& file, const std::string& folder,
                                        EditorEndReceiver* receiver) {
    return Launch(m_Audio, index, file, folder, receiver, kAudioEditorLaunchFailed);
}

bool ExternalEditors::LaunchImageEditor(int index, const std::string& file, const std::string& folder,
                                        EditorEndReceiver* receiver) {
    return Launch(m_Image, index, file, folder, receiver, kImageEditorLaunchFailed);
}

bool ExternalEditors::Launch(const std::vector<EditorEntry>& list, int index, const std::string& file,
                             const std::string& folder, EditorEndReceiver* receiver, const char* failure) {
    // Both editor lists share this flag, so a running sound editor also blocks an image editor.
    // This refusal shows no message, unlike a failed start.
    if (m_Running) return false;
    std::vector<std::string> argv;
    if (index >= 0 && index < static_cast<int>(list.size()))
        argv.push_back(list[static_cast<std::size_t>(index)].location);
    if (!file.empty()) argv.push_back(FullPathUnder(folder, file));
    std::string error;
    const pid_t pid = argv.empty() ? -1 : platform::StartProcess(argv, error);
    if (pid <= 0) {
        m_Running = 0;
        platform::GetHost().Error(failure);
        return false;
    }
    m_Running = 1;
    m_Pid = pid;
    m_pReceiver = receiver;
    {
        // Cleared before the watch begins; clearing it later could wipe out the end of an editor
        // that exits at once.
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bEnded = false;
    }
    // The watcher reaps the process on its own thread; the user-interface
    // thread picks the end up on its timer.
    m_Watcher.Watch(pid, [this](pid_t, int) {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bEnded = true;
        m_Ended.notify_all();
    });
    StopTimer();
    m_nTimer = platform::GetHost().StartTimer(kEndPollMs, [this] { DeliverEnd(); });
    return true;
}

// For a receiver that goes away while the editor is still running: the end is then handled without
// a call. Another receiver's registration is left alone.
void ExternalEditors::Detach(EditorEndReceiver* receiver) {
    if (m_pReceiver == receiver) m_pReceiver = nullptr;
}

void ExternalEditors::WaitForEnd() {
    std::unique_lock<std::mutex> lock(m_Mutex);
    // Returns at once when no editor is running. It leaves m_bEnded set, so the receiver is still
    // told by the timer afterwards.
    m_Ended.wait(lock, [this] { return m_bEnded || m_Pid <= 0; });
}

void ExternalEditors::DeliverEnd() {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!m_bEnded) return;
        m_bEnded = false;
    }
    StopTimer();
    m_Watcher.Stop();
    m_Running = 0;
    const pid_t pid = m_Pid;
    m_Pid = -1;
    // The receiver is taken out and all state reset before the call, so OnEditorEnded may launch
    // the next editor; resetting afterwards would overwrite that launch.
    EditorEndReceiver* receiver = std::exchange(m_pReceiver, nullptr);
    if (receiver && m_NotifyEnd.load()) receiver->OnEditorEnded(pid);
}

void ExternalEditors::StopTimer() {
    if (m_nTimer > 0) platform::GetHost().StopTimer(m_nTimer);
    // Zero marks no timer, so a repeated call does nothing.
    m_nTimer = 0;
}

}  // namespace glim::app
