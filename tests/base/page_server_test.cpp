// The local server that lets the user's browser load a preview page with the player and the movie
// beside it.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "base/system/page_server.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

namespace fs = std::filesystem;
using platform::PageServer;

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// One request over a real connection to the server; the whole reply.
std::string Fetch(int port, const std::string& request) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        ::send(fd, request.data(), request.size(), 0);
        char buffer[4096];
        ssize_t n;
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) reply.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return reply;
}

class PageServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        site = temp.Path() / "site";
        fs::create_directories(site / "ruffle");
        WriteText(site / "~test.html", "<html>page</html>");
        WriteText(site / "ruffle" / "ruffle.js", "player();");
        WriteText(site / "my movie.swf", "FWS");
        WriteText(temp.Path() / "secret.txt", "secret");
        const auto address = server.AddressOf(site / "~test.html");
        ASSERT_TRUE(address);
        url = *address;
        prefix = url.substr(url.find('/', 7));  // "/<key>/~test.html"
        prefix = prefix.substr(0, prefix.rfind('/') + 1);
    }

    TempFolder temp;
    fs::path site;
    PageServer server;
    std::string url, prefix;
};

TEST_F(PageServerTest, ServesThePublishedFolderOnlyOnThisMachine) {
    EXPECT_EQ(url.rfind("http://127.0.0.1:" + std::to_string(server.Port()) + "/", 0), 0u) << url;
    EXPECT_EQ(url.substr(url.rfind('/') + 1), "~test.html");
    // The same folder keeps its address; a file name is escaped for the path.
    EXPECT_EQ(server.AddressOf(site / "my movie.swf"), url.substr(0, url.rfind('/') + 1) + "my%20movie.swf");

    const std::string reply = Fetch(server.Port(), "GET " + prefix + "~test.html HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(reply.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << reply;
    EXPECT_NE(reply.find("Content-Type: text/html\r\n"), std::string::npos);
    EXPECT_EQ(reply.substr(reply.size() - 17), "<html>page</html>");
}

TEST_F(PageServerTest, AnswersOnlyWhatLiesInsideThePublishedFolder) {
    struct Case {
        const char* method;
        std::string target;
        int status;
        const char* type;
    };
    const std::string otherKey = "/0123456789abcdef0123456789abcdef/~test.html";
    for (const Case& c :
         {Case{"GET", prefix + "ruffle/ruffle.js", 200, "text/javascript"},
          Case{"GET", prefix + "my%20movie.swf", 200, "application/x-shockwave-flash"},
          Case{"HEAD", prefix + "~test.html", 200, "text/html"},
          Case{"GET", prefix + "~test.html?x=1", 200, "text/html"}, Case{"GET", prefix + "../secret.txt", 404, ""},
          Case{"GET", prefix + "%2e%2e/secret.txt", 404, ""}, Case{"GET", prefix + "ruffle/../../secret.txt", 404, ""},
          Case{"GET", prefix + "%2Fsecret.txt", 404, ""}, Case{"GET", prefix + "bad%zz", 400, ""},
          Case{"GET", prefix + "nul%00.html", 400, ""}, Case{"GET", prefix + "ruffle", 404, ""},
          Case{"GET", otherKey, 404, ""}, Case{"GET", "/", 404, ""}, Case{"POST", prefix + "~test.html", 405, ""}}) {
        const PageServer::Reply r = server.Answer(c.method, c.target);
        EXPECT_EQ(r.status, c.status) << c.method << " " << c.target;
        EXPECT_EQ(r.type, c.type) << c.target;
        if (r.status != 200) {
            EXPECT_TRUE(r.body.empty()) << c.target;
        }
    }
    // A stopped server hands out no page.
    server.Stop();
    EXPECT_FALSE(server.IsRunning());
    EXPECT_TRUE(Fetch(server.Port(), "GET " + prefix + "~test.html HTTP/1.1\r\n\r\n").empty());
}

TEST_F(PageServerTest, StopsWhileABrowserNoLongerReads) {
    // A reader that asks for a large file and then neither reads nor closes, as a browser whose
    // page went away may: the server must still stop (a stuck one hangs this case).
    WriteText(site / "big.wasm", std::string(16 << 20, 'x'));
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int small = 4096;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(server.Port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string request = "GET " + prefix + "big.wasm HTTP/1.1\r\n\r\n";
    ASSERT_EQ(::send(fd, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    // The reply has begun: the server is now writing into a connection nobody reads.
    char first[16];
    ASSERT_GT(::recv(fd, first, sizeof first, MSG_WAITALL), 0);
    server.Stop();
    EXPECT_FALSE(server.IsRunning());
    ::close(fd);
}

}  // namespace
}  // namespace glim::test
