#pragma once
// Plays SWF movies in Ruffle inside headless Chromium (tests/player/play.mjs) and reads back what
// happened: whether each loaded, its header values, its trace() output, errors and probed pixels.
// A test program starts the browser once, on its first movie, and plays every later movie in it.
// Needs zlib.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/files/folders.h"

namespace glim::testing {

struct PlayedPixel {
    int x = 0, y = 0, r = 0, g = 0, b = 0;
};

struct PlayResult {
    bool ran = false;      // the harness itself ran and reported
    bool loaded = false;   // the player loaded the movie
    std::string renderer;  // the renderer Ruffle used ("canvas", "webgl", ...)
    int width = 0, height = 0, numFrames = 0, swfVersion = 0;
    double frameRate = 0;
    std::vector<std::string> traces;
    std::vector<std::string> errors;
    std::vector<PlayedPixel> pixels;
    // The pages the movie asked the browser to open, each "<target> <url>" (none is loaded).
    std::vector<std::string> opened;
    std::string runError;

    // Whether the movie traced exactly this line.
    bool Traced(const std::string& line) const { return std::find(traces.begin(), traces.end(), line) != traces.end(); }

    // The probed pixel at (x, y), or null.
    const PlayedPixel* Pixel(int x, int y) const {
        for (const auto& p : pixels)
            if (p.x == x && p.y == y) return &p;
        return nullptr;
    }
};

struct PlayOptions {
    int waitMs = 500;
    // The trace line the run waits for; one ending in "*" stands for any line starting with the rest.
    std::string untilTrace;
    std::vector<std::pair<int, int>> probes;
    std::filesystem::path screenshot;
    // Ruffle's renderer: "canvas" (the default) or "webgl", which blends as Flash does (in
    // software here); the result names the renderer that ran.
    std::string renderer;
    // Mouse clicks at movie pixels, made in order after the movie stands where untilTrace and
    // waitMs leave it; then the run waits for afterClickTrace when it is given.
    std::vector<std::pair<int, int>> clicks;
    // Drags made after the clicks: pressed at (x1, y1), moved to (x2, y2) and released there.
    struct Drag {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    std::vector<Drag> drags;
    // Keys typed after the clicks (before afterClickTrace is waited for).
    std::string typed;
    // After the clicks, the mouse moved to `hover`, then to `press` and held down there (never
    // released); (-1, -1): not done.
    std::pair<int, int> hover{-1, -1};
    std::pair<int, int> press{-1, -1};
    std::string afterClickTrace;
    // The movie's FlashVars, as a query string ("clickTAG=http%3A%2F%2F...").
    std::string flashVars;
};

// One movie of a run of the player: a SWF file, or a web page (".html", or an "http://" address
// another server answers) that plays its movie.
struct PlayJob {
    std::filesystem::path swf;
    PlayOptions options;
};

// The harness in its serving mode, started on first use and kept for the life of the test
// program: one browser for all of its movies. Ends with the program (its input closes).
class PlayerSession {
public:
    static PlayerSession& Get() {
        static PlayerSession session;
        return session;
    }

    // One run's facts, each a line, or false with what went wrong.
    bool Run(const std::vector<std::string>& args, std::vector<std::string>& lines, std::string& error) {
        lines.clear();
        if (!m_To && !Start(error)) return false;
        std::string request = "[";
        for (size_t i = 0; i < args.size(); ++i) request += (i ? "," : "") + Quote(args[i]);
        request += "]\n";
        if (std::fputs(request.c_str(), m_To) < 0 || std::fflush(m_To) != 0) return Broken(error);
        std::string line;
        for (;;) {
            if (!ReadLine(line)) return Broken(error);
            if (line == "done") break;
            if (line.rfind("fatal ", 0) == 0) error = line.substr(6);
            lines.push_back(line);
        }
        return error.empty();
    }

    ~PlayerSession() {
        if (m_To) std::fclose(m_To);
        if (m_From) std::fclose(m_From);
        if (m_Pid > 0) waitpid(m_Pid, nullptr, 0);
    }

private:
    PlayerSession() = default;

    bool Start(std::string& error) {
        if (m_Failed) {
            error = "the player harness stopped earlier";
            return false;
        }
        const std::string harness = std::string(GLIM_TEST_SOURCE_DIR) + "/tests/player/play.mjs";
        int in[2], out[2];
        if (pipe(in) != 0) return Broken(error);
        if (pipe(out) != 0) {
            close(in[0]);
            close(in[1]);
            return Broken(error);
        }
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[0]);
            close(in[1]);
            close(out[0]);
            close(out[1]);
            execlp("node", "node", harness.c_str(), "--serve", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        if (m_Pid < 0) {
            close(in[1]);
            close(out[0]);
            return Broken(error);
        }
        // A harness that dies must not end the test program with SIGPIPE.
        signal(SIGPIPE, SIG_IGN);
        m_To = fdopen(in[1], "w");
        m_From = fdopen(out[0], "r");
        return m_To && m_From ? true : Broken(error);
    }

    bool ReadLine(std::string& line) {
        line.clear();
        for (int c; (c = std::fgetc(m_From)) != EOF;) {
            if (c == '\n') return true;
            line += static_cast<char>(c);
        }
        return false;
    }

    bool Broken(std::string& error) {
        m_Failed = true;
        error = "the player harness could not be run or stopped";
        return false;
    }

    static std::string Quote(const std::string& text) {
        std::string out = "\"";
        for (unsigned char c : text) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += static_cast<char>(c);
            }
        }
        return out + "\"";
    }

    pid_t m_Pid = -1;
    std::FILE* m_To = nullptr;
    std::FILE* m_From = nullptr;
    bool m_Failed = false;
};

// Plays every movie on the program's browser, each in a player of its own; one result per job,
// in order. When the harness itself fails, every result says so in runError.
inline std::vector<PlayResult> PlaySwfs(const std::vector<PlayJob>& jobs) {
    std::vector<PlayResult> results(jobs.size());
    if (jobs.empty()) return results;
    std::vector<std::string> argv;
    for (const PlayJob& job : jobs) {
        // A web page plays the movie it names itself.
        const bool address = job.swf.string().rfind("http://", 0) == 0;
        const char* kind = address ? "--url" : job.swf.extension() == ".html" ? "--page" : "--swf";
        argv.insert(argv.end(), {kind, address ? job.swf.string() : std::filesystem::absolute(job.swf).string(),
                                 "--wait-ms", std::to_string(job.options.waitMs)});
        if (!job.options.untilTrace.empty()) {
            argv.push_back("--until-trace");
            argv.push_back(job.options.untilTrace);
        }
        for (const auto& [x, y] : job.options.probes) {
            argv.push_back("--probe");
            argv.push_back(std::to_string(x) + "," + std::to_string(y));
        }
        if (!job.options.renderer.empty()) {
            argv.push_back("--renderer");
            argv.push_back(job.options.renderer);
        }
        for (const auto& [x, y] : job.options.clicks) {
            argv.push_back("--click");
            argv.push_back(std::to_string(x) + "," + std::to_string(y));
        }
        for (const auto& d : job.options.drags) {
            argv.push_back("--drag");
            argv.push_back(std::to_string(d.x1) + "," + std::to_string(d.y1) + "," + std::to_string(d.x2) + "," +
                           std::to_string(d.y2));
        }
        for (const auto& [flag, at] : {std::pair{"--hover", job.options.hover}, {"--press", job.options.press}}) {
            if (at.first < 0) continue;
            argv.push_back(flag);
            argv.push_back(std::to_string(at.first) + "," + std::to_string(at.second));
        }
        if (!job.options.typed.empty()) {
            argv.push_back("--type");
            argv.push_back(job.options.typed);
        }
        if (!job.options.afterClickTrace.empty()) {
            argv.push_back("--after-click-trace");
            argv.push_back(job.options.afterClickTrace);
        }
        if (!job.options.flashVars.empty()) {
            argv.push_back("--flashvars");
            argv.push_back(job.options.flashVars);
        }
        if (!job.options.screenshot.empty()) {
            argv.push_back("--screenshot");
            argv.push_back(std::filesystem::absolute(job.options.screenshot).string());
        }
    }
    std::vector<std::string> lines;
    std::string error;
    if (!PlayerSession::Get().Run(argv, lines, error)) {
        for (PlayResult& r : results) r.runError = "player harness: " + error;
        return results;
    }
    PlayResult* result = nullptr;
    for (const std::string& line : lines) {
        std::istringstream ls(line);
        std::string key;
        ls >> key;
        std::string rest;
        std::getline(ls, rest);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        if (key == "movie") {
            const size_t index = std::stoul(rest);
            result = index < results.size() ? &results[index] : nullptr;
            if (result) result->ran = true;
        } else if (!result) {
            continue;
        } else if (key == "renderer") {
            result->renderer = rest;
        } else if (key == "loaded") {
            result->loaded = rest == "1";
        } else if (key == "meta") {
            std::istringstream ms(rest);
            ms >> result->width >> result->height >> result->frameRate >> result->numFrames >> result->swfVersion;
        } else if (key == "trace") {
            result->traces.push_back(rest);
        } else if (key == "error") {
            result->errors.push_back(rest);
        } else if (key == "opened") {
            result->opened.push_back(rest);
        } else if (key == "pixel") {
            PlayedPixel p;
            std::istringstream ps(rest);
            ps >> p.x >> p.y >> p.r >> p.g >> p.b;
            result->pixels.push_back(p);
        }
    }
    for (PlayResult& r : results)
        if (!r.ran) r.runError = "the player harness reported nothing of this movie";
    return results;
}

inline PlayResult PlaySwf(const std::filesystem::path& swf, const PlayOptions& options = {}) {
    return PlaySwfs({PlayJob{swf, options}}).front();
}

// What a movie stopped by StopAtFrame traces once it stands on its frame.
inline constexpr const char* kStoppedTrace = "glim-test: stopped";

// The movie stopped on frame `frame` (from 0): a DoAction that traces kStoppedTrace and stops
// goes in front of that frame's ShowFrame, so the player halts there and a test waits for the
// trace (StoppedOptions), never on the clock. A compressed movie comes back uncompressed. False
// (the bytes unchanged) when the movie is unreadable or has no such frame.
inline bool StopAtFrame(std::vector<uint8_t>& swf, int frame) {
    if (swf.size() < 9) return false;
    std::vector<uint8_t> out;
    if (swf[0] == 'C' && swf[1] == 'W' && swf[2] == 'S') {
        uLongf total = swf[4] | (swf[5] << 8) | (swf[6] << 16) | (static_cast<uLongf>(swf[7]) << 24);
        if (total < 8 || total > (1u << 28)) return false;
        out.assign(swf.begin(), swf.begin() + 8);
        out.resize(total);
        uLongf body = total - 8;
        if (uncompress(out.data() + 8, &body, swf.data() + 8, static_cast<uLong>(swf.size() - 8)) != Z_OK ||
            body != total - 8)
            return false;
        out[0] = 'F';
    } else if (swf[0] == 'F' && swf[1] == 'W' && swf[2] == 'S') {
        out = swf;
    } else {
        return false;
    }
    const size_t rectBits = 5 + 4 * (out[8] >> 3);
    size_t pos = 8 + (rectBits + 7) / 8 + 4;
    int shown = 0;
    while (pos + 2 <= out.size()) {
        const int header = out[pos] | (out[pos + 1] << 8);
        const int code = header >> 6;
        size_t length = header & 0x3F;
        size_t start = pos + 2;
        if (length == 0x3F) {
            if (pos + 6 > out.size()) return false;
            length =
                out[pos + 2] | (out[pos + 3] << 8) | (out[pos + 4] << 16) | (static_cast<size_t>(out[pos + 5]) << 24);
            start += 4;
        }
        if (code == 1 && shown++ == frame) {
            // Push the text, Trace, Stop, End.
            const std::string text = kStoppedTrace;
            std::vector<uint8_t> actions{0x96};
            const size_t pushLength = text.size() + 2;
            actions.insert(actions.end(), {static_cast<uint8_t>(pushLength), static_cast<uint8_t>(pushLength >> 8), 0});
            actions.insert(actions.end(), text.begin(), text.end());
            actions.insert(actions.end(), {0x00, 0x26, 0x07, 0x00});
            const int header = (12 << 6) | static_cast<int>(actions.size());  // DoAction, short form
            actions.insert(actions.begin(), {static_cast<uint8_t>(header & 0xFF), static_cast<uint8_t>(header >> 8)});
            out.insert(out.begin() + static_cast<long>(pos), actions.begin(), actions.end());
            const uint32_t total = static_cast<uint32_t>(out.size());
            for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<uint8_t>(total >> (8 * i));
            swf = std::move(out);
            return true;
        }
        if (code == 0) break;
        pos = start + length;
    }
    return false;
}

// The errors of a run but the resources its server did not have (the program's page server has
// no icon for the browser that asks for one).
inline std::vector<std::string> ErrorsBesidesMissingResources(const PlayResult& r) {
    std::vector<std::string> out;
    for (const std::string& e : r.errors)
        if (e.rfind("Failed to load resource", 0) != 0) out.push_back(e);
    return out;
}

// Expects the probed pixel at (x, y) to have the colour, each component within tolerance.
inline void ExpectColour(const PlayResult& r, int x, int y, int red, int green, int blue, int tolerance = 8) {
    const PlayedPixel* p = r.Pixel(x, y);
    ASSERT_NE(p, nullptr) << x << "," << y;
    EXPECT_NEAR(p->r, red, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p->g, green, tolerance) << "at " << x << "," << y;
    EXPECT_NEAR(p->b, blue, tolerance) << "at " << x << "," << y;
}

// Options that wait until a movie stopped by StopAtFrame stands on its frame.
inline PlayOptions StoppedOptions(std::vector<std::pair<int, int>> probes = {}) {
    PlayOptions options;
    options.untilTrace = kStoppedTrace;
    options.probes = std::move(probes);
    return options;
}

// The movie file `in` stopped on frame `frame`, written to `out`; false when it could not be.
inline bool StopAtFrame(const std::filesystem::path& in, const std::filesystem::path& out, int frame) {
    std::ifstream f(in, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (!StopAtFrame(bytes, frame)) return false;
    std::ofstream o(out, std::ios::binary);
    o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(o);
}

// Writes a movie to a new file of the private temporary folder whose name starts with `name`,
// stopped first at frame `stopFrame` when that is 0 or more.
inline std::filesystem::path SaveSwf(std::vector<uint8_t> swf, const std::string& name, int stopFrame = -1) {
    if (stopFrame >= 0) {
        EXPECT_TRUE(StopAtFrame(swf, stopFrame)) << "the movie has no frame " << stopFrame;
    }
    const auto path = platform::PrivateTempFolder() / (name + "-" + std::to_string(std::rand()) + ".swf");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(swf.data()), static_cast<std::streamsize>(swf.size()));
    return path;
}

}  // namespace glim::testing
