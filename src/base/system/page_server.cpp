/*
 * Runs a small HTTP server on the loopback interface that gives out files from published folders.
 * AddressOf starts it on demand and ties the file's folder to a random key. The server thread
 * waits in Serve, hands each connection to Handle, and that reads the request head, gets a Reply
 * from Answer and sends it. Connections are dealt with one after another. m_Folders is shared
 * between the callers and the server thread under m_Mutex, while a byte in the stop pipe ends
 * every wait.
 */
#include "base/system/page_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fstream>
#include <random>
#include <sstream>

namespace glim::platform {

namespace fs = std::filesystem;

namespace {

// A 128-bit key in hexadecimal, from the system's random source.
std::string NewFolderKey() {
    std::random_device source;
    std::string key;
    static constexpr char kHex[] = "0123456789abcdef";
    // Eight draws of 16 bits give 32 digits. The lowest four bits come first, so 0x1a2b adds
    // "b2a1".
    for (int i = 0; i < 8; ++i) {
        const unsigned v = source();
        for (int shift = 0; shift < 16; shift += 4) key += kHex[(v >> shift) & 0xF];
    }
    return key;
}

int PageHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The path of a request target with its %XX escapes decoded; nothing for a bad escape or a NUL.
std::optional<std::string> DecodePageTarget(const std::string& target) {
    std::string out;
    // The query is cut off before decoding, so an escaped "%3F" stays part of the file name.
    const std::string path = target.substr(0, target.find_first_of("?#"));
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '%') {
            out += path[i];
            continue;
        }
        // An escape needs two more characters: "%20" decodes to 2 * 16 + 0 = 32, a space, while a
        // trailing "%2" is refused.
        if (i + 2 >= path.size()) return std::nullopt;
        const int hi = PageHexDigit(path[i + 1]), lo = PageHexDigit(path[i + 2]);
        // A decoded NUL would end the path early in the system calls that take C strings.
        if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

// Percent-escapes a file name for the path of an address.
std::string EscapePageSegment(const std::string& name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because isalnum and the shift below need a non-negative value: byte 0xC3 becomes
    // "%C3".
    for (unsigned char c : name) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += static_cast<char>(c);
        else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

// How long a connection may make no progress before it is given up: a request comes at once or
// not at all (browsers open spare connections that never ask), while a busy browser may take a
// while to read a large player module.
constexpr int kPageRequestPatienceMs = 5000;
constexpr int kPageReplyPatienceMs = 30000;

// Waits until the connection is ready for `events`; false when Stop was asked for, the time ran
// out or the connection failed. A browser that stops reading (its page closed) must not keep the
// server from stopping.
bool WaitForPageSocket(int fd, short events, int stopFd) {
    pollfd p[2] = {{fd, events, 0}, {stopFd, POLLIN, 0}};
    // The limit applies to one wait, not to the whole transfer, so a slow reader is served as long
    // as it keeps taking bytes.
    const int patience = events == POLLIN ? kPageRequestPatienceMs : kPageReplyPatienceMs;
    for (;;) {
        const int n = ::poll(p, 2, patience);
        if (n < 0 && errno == EINTR) continue;
        // The stop byte is never read from the pipe, so once written it also fails every later
        // wait.
        if (n <= 0 || p[1].revents) return false;
        return (p[0].revents & events) != 0;
    }
}

bool SendPageBytes(int fd, const std::string& bytes, int stopFd) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!WaitForPageSocket(fd, POLLOUT, stopFd)) return false;
        // MSG_NOSIGNAL turns a closed connection into an error instead of a SIGPIPE that could end
        // the program. MSG_DONTWAIT keeps all blocking in the poll, where the stop pipe is
        // watched.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        if (n <= 0) return false;
        // A send may take part of the data: if 65536 of 100000 bytes go out, the next round starts
        // at byte 65536.
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

const char* PageStatusText(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 405:
            return "Method Not Allowed";
        default:
            return "Not Found";
    }
}

}  // namespace

const char* PageFileType(const fs::path& file) {
    // Only the last extension counts, in any letter case: "page.js.map" is served as JSON and
    // "MOVIE.SWF" as Flash.
    std::string ext = file.extension().string();
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".html" || ext == ".htm") return "text/html";
    if (ext == ".js") return "text/javascript";
    if (ext == ".wasm") return "application/wasm";
    if (ext == ".swf") return "application/x-shockwave-flash";
    if (ext == ".css") return "text/css";
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".gif") return "image/gif";
    if (ext == ".mp3") return "audio/mpeg";
    if (ext == ".json" || ext == ".map") return "application/json";
    return "application/octet-stream";
}

PageServer::~PageServer() { Stop(); }

bool PageServer::Start() {
    if (m_nListen >= 0) return true;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t size = sizeof address;
    // The port is read back after bind, since the system has chosen it. The pipe comes last, so on
    // a failure only the socket needs closing.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 16) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 || ::pipe2(m_StopPipe, O_CLOEXEC) != 0) {
        ::close(fd);
        return false;
    }
    // Set before the thread starts, because Serve reads it at once.
    m_nListen = fd;
    m_nPort = ntohs(address.sin_port);
    m_Thread = std::thread([this] { Serve(); });
    return true;
}

void PageServer::Stop() {
    if (m_nListen < 0) return;
    const char stop = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_StopPipe[1], &stop, 1);
    // The thread polls the socket and the pipe, so they are closed only after it has ended.
    if (m_Thread.joinable()) m_Thread.join();
    ::close(m_nListen);
    ::close(m_StopPipe[0]);
    ::close(m_StopPipe[1]);
    m_nListen = -1;
    m_StopPipe[0] = m_StopPipe[1] = -1;
    m_nPort = 0;
}

std::optional<std::string> PageServer::AddressOf(const fs::path& file) {
    if (!Start()) return std::nullopt;
    std::error_code ec;
    const fs::path absolute = fs::absolute(file, ec);
    if (ec) return std::nullopt;
    // Normalizing makes "a/../b" and "b" the same folder, so both get the same key.
    const fs::path folder = absolute.parent_path().lexically_normal();
    std::string key;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // The map is keyed for the server's lookups, so finding a folder means a scan. A folder
        // published before keeps its key.
        for (const auto& [k, f] : m_Folders)
            if (f == folder) key = k;
        if (key.empty()) {
            key = NewFolderKey();
            m_Folders[key] = folder;
        }
    }
    return "http://127.0.0.1:" + std::to_string(m_nPort) + "/" + key + "/" +
           EscapePageSegment(absolute.filename().string());
}

PageServer::Reply PageServer::Answer(const std::string& method, const std::string& target) const {
    // A Reply starts as 404, so the bare returns below all mean "not found"; an unknown key and a
    // missing file give the same answer.
    Reply r;
    if (method != "GET" && method != "HEAD") {
        r.status = 405;
        return r;
    }
    // Decoding comes before the path checks, so "%2e%2e" is examined as "..".
    const std::optional<std::string> path = DecodePageTarget(target);
    if (!path || path->empty() || path->front() != '/') {
        r.status = 400;
        return r;
    }
    // "/<key>/<relative path>": the key names the folder; the rest may not climb out of it.
    const std::size_t slash = path->find('/', 1);
    if (slash == std::string::npos) return r;
    // "/k1/img/a.png" splits into the key "k1" and the rest "img/a.png".
    const std::string key = path->substr(1, slash - 1);
    fs::path folder;
    {
        // Held just long enough to copy the folder; the file is read without the lock, so
        // AddressOf is not kept waiting.
        std::lock_guard<std::mutex> lock(m_Mutex);
        const auto it = m_Folders.find(key);
        if (it == m_Folders.end()) return r;
        folder = it->second;
    }
    const fs::path relative = fs::path(path->substr(slash + 1)).lexically_normal();
    // Joining an absolute path would replace the folder altogether, as with the rest "/etc" from
    // "/k1//etc".
    if (relative.empty() || relative.is_absolute()) return r;
    // After normalizing, "a/../b.html" is plain "b.html", and a ".." that is left can only lead
    // upwards out of the folder.
    for (const fs::path& part : relative)
        if (part == "..") return r;
    const fs::path file = folder / relative;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return r;
    std::ifstream in(file, std::ios::binary);
    if (!in) return r;
    std::ostringstream body;
    body << in.rdbuf();
    r.status = 200;
    r.type = PageFileType(file);
    r.body = method == "HEAD" ? std::string() : body.str();
    return r;
}

void PageServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{m_nListen, POLLIN, 0}, {m_StopPipe[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Looked at before the listening socket, so a stop wins over connections still waiting.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        const int connection = ::accept4(m_nListen, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // Runs to its end on this thread; further connections queue in the listen backlog
        // meanwhile.
        Handle(connection);
        ::close(connection);
    }
}

void PageServer::Handle(int connection) const {
    // The request head only; a preview asks for small files, one at a time.
    std::string head;
    char buffer[4096];
    // Ends at the blank line that closes the head, or once 16384 bytes have come without one.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        if (!WaitForPageSocket(connection, POLLIN, m_StopPipe[0])) return;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
        // Zero means the browser closed the connection before finishing its request, so there is
        // nobody to answer.
        if (n <= 0) return;
        head.append(buffer, static_cast<std::size_t>(n));
    }
    std::istringstream line(head.substr(0, head.find("\r\n")));
    std::string method, target, version;
    line >> method >> target >> version;
    // A first line with fewer than three words, such as "GET /x", leaves the version empty and
    // gets 400 without reaching Answer.
    Reply r = version.rfind("HTTP/", 0) == 0 ? Answer(method, target) : Reply{400, {}, {}};
    const std::size_t length = r.status == 200 && method == "HEAD" ? 0 : r.body.size();
    std::string reply = "HTTP/1.1 " + std::to_string(r.status) + " " + PageStatusText(r.status) + "\r\n";
    if (!r.type.empty()) reply += "Content-Type: " + r.type + "\r\n";
    // "no-store" makes the browser ask again after a file has changed, and "close" matches Serve,
    // which closes the connection after one reply.
    reply += "Content-Length: " + std::to_string(length) + "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n";
    if (SendPageBytes(connection, reply, m_StopPipe[0]) && length) SendPageBytes(connection, r.body, m_StopPipe[0]);
}

}  // namespace glim::platform
