#pragma once
// The external sound and image editors the user names in the preferences:
// starting one on a file and learning, on the user-interface thread, that it
// ended. The application owns one ExternalEditors; at most one editor it
// started is watched at a time.
//
// An editor is started with an argument vector (the program, then the file),
// never a command line, so no file name can change what is run. A worker
// thread waits for the editor; its end is handed to the user-interface thread
// through a host timer, where the running flag is always cleared (the process
// has been reaped by then) and the window that started the editor hears of it
// only while it is still registered.

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/settings/program_settings.h"
#include "base/system/process.h"

namespace glim::app {

inline constexpr const char* kAudioEditorLaunchFailed = "Unable to launch audio editor.";
inline constexpr const char* kImageEditorLaunchFailed = "Unable to launch image editor.";

// A window that started an editor and wants to know when it ends.
class EditorEndReceiver {
public:
    virtual ~EditorEndReceiver() = default;
    // On the user-interface thread, after the running flag was cleared.
    virtual void OnEditorEnded(pid_t pid) = 0;
};

// `name` under `folder` unless it is a full path already.
std::string FullPathUnder(const std::string& folder, const std::string& name);

class ExternalEditors {
public:
    // The lists and the two flags are the application's settings.
    ExternalEditors(std::vector<EditorEntry>& audio, std::vector<EditorEntry>& image, int& running,
                    std::atomic<int>& notifyEnd);
    ~ExternalEditors();
    ExternalEditors(const ExternalEditors&) = delete;
    ExternalEditors& operator=(const ExternalEditors&) = delete;

    // ---- the lists
    static bool RemoveAt(std::vector<EditorEntry>& list, int index);

    // ---- starting an editor on a file (empty: no file); `folder` completes a
    // bare file name. False, silently, while an editor runs; false with the
    // message when the program cannot be started. `receiver` may be null.
    bool LaunchAudioEditor(int index, const std::string& file, const std::string& folder, EditorEndReceiver* receiver);
    bool LaunchImageEditor(int index, const std::string& file, const std::string& folder, EditorEndReceiver* receiver);

    bool IsRunning() const { return m_Running != 0; }
    // A window that goes away: it hears of no end any more.
    void Detach(EditorEndReceiver* receiver);
    // Blocks until the watched editor has ended or the watch was stopped (for
    // callers that must not return before it, such as tests).
    void WaitForEnd();
    // Delivers an ended editor on the calling (user-interface) thread: clears
    // the running flag and tells the receiver. Run by the host timer.
    void DeliverEnd();

private:
    bool Launch(const std::vector<EditorEntry>& list, int index, const std::string& file, const std::string& folder,
                EditorEndReceiver* receiver, const char* failure);
    void StopTimer();

    std::vector<EditorEntry>& m_Audio;
    std::vector<EditorEntry>& m_Image;
    int& m_Running;
    std::atomic<int>& m_NotifyEnd;
    platform::ProcessWatcher m_Watcher;
    EditorEndReceiver* m_pReceiver = nullptr;
    pid_t m_Pid = -1;
    int m_nTimer = 0;
    std::mutex m_Mutex;
    std::condition_variable m_Ended;
    bool m_bEnded = false;
};

}  // namespace glim::app
