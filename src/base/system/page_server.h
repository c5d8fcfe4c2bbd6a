#pragma once
// Serves preview pages to the user's browser over http://127.0.0.1, because browsers do not let a
// page opened from a file fetch the player and the movie beside it. Only this machine can
// connect, only folders handed to Publish are served, each under a random key in the address,
// only GET and HEAD are answered, and no request reaches outside its folder.

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace glim::platform {

class PageServer {
public:
    PageServer() = default;
    ~PageServer();
    PageServer(const PageServer&) = delete;
    PageServer& operator=(const PageServer&) = delete;

    // The address of a file inside a served folder ("http://127.0.0.1:<port>/<key>/<name>"); the
    // server starts on first use and the file's folder is published. Nothing when the server
    // cannot listen.
    std::optional<std::string> AddressOf(const std::filesystem::path& file);

    bool IsRunning() const { return m_nListen >= 0; }
    int Port() const { return m_nPort; }
    // Stops answering; the addresses handed out stop working.
    void Stop();

    // The answer to one request line's target (status, type, body); exposed for the tests.
    struct Reply {
        int status = 404;
        std::string type;
        std::string body;
    };
    Reply Answer(const std::string& method, const std::string& target) const;

private:
    bool Start();
    void Serve();
    void Handle(int connection) const;

    int m_nListen = -1;
    int m_nPort = 0;
    int m_StopPipe[2] = {-1, -1};
    std::thread m_Thread;
    mutable std::mutex m_Mutex;
    std::map<std::string, std::filesystem::path> m_Folders;  // key → folder
};

// The media type a preview page's file is served with, from its extension.
const char* PageFileType(const std::filesystem::path& file);

}  // namespace glim::platform
