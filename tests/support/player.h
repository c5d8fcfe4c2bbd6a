#pragma once
// Plays a SWF movie in Ruffle inside headless Chromium (tests/player/play.mjs) and reads back what
// happened: whether it loaded, its header values, its trace() output, errors and probed pixels.
// Needs the platform folder linked in (processes).

#include "platform/process.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace glim::testing {

struct PlayedPixel {
    int x = 0, y = 0, r = 0, g = 0, b = 0;
};

struct PlayResult {
    bool ran = false;    // the harness itself ran and reported
    bool loaded = false; // the player loaded the movie
    int width = 0, height = 0, numFrames = 0, swfVersion = 0;
    double frameRate = 0;
    std::vector<std::string> traces;
    std::vector<std::string> errors;
    std::vector<PlayedPixel> pixels;
    std::string runError;

    // The probed pixel at (x, y), or null.
    const PlayedPixel* Pixel(int x, int y) const
    {
        for (const auto& p : pixels)
            if (p.x == x && p.y == y)
                return &p;
        return nullptr;
    }
};

struct PlayOptions {
    int waitMs = 500;
    std::string untilTrace;
    std::vector<std::pair<int, int>> probes;
    std::filesystem::path screenshot;
};

inline PlayResult PlaySwf(const std::filesystem::path& swf, const PlayOptions& options = {})
{
    PlayResult result;
    const std::filesystem::path harness = std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "tests/player/play.mjs";
    const std::filesystem::path report = std::filesystem::path(swf).replace_extension(".played.txt");
    std::vector<std::string> argv{"node", harness.string(), "--swf", swf.string(), "--report", report.string(),
                                  "--wait-ms", std::to_string(options.waitMs)};
    if (!options.untilTrace.empty()) {
        argv.push_back("--until-trace");
        argv.push_back(options.untilTrace);
    }
    for (const auto& [x, y] : options.probes) {
        argv.push_back("--probe");
        argv.push_back(std::to_string(x) + "," + std::to_string(y));
    }
    if (!options.screenshot.empty()) {
        argv.push_back("--screenshot");
        argv.push_back(options.screenshot.string());
    }
    std::string error;
    const int code = platform::RunProcess(argv, error);
    if (code != 0) {
        result.runError = "player harness exited with " + std::to_string(code) + " " + error;
        return result;
    }
    std::ifstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string key;
        ls >> key;
        std::string rest;
        std::getline(ls, rest);
        if (!rest.empty() && rest[0] == ' ')
            rest.erase(0, 1);
        if (key == "loaded") {
            result.loaded = rest == "1";
        } else if (key == "meta") {
            std::istringstream ms(rest);
            ms >> result.width >> result.height >> result.frameRate >> result.numFrames >> result.swfVersion;
        } else if (key == "trace") {
            result.traces.push_back(rest);
        } else if (key == "error") {
            result.errors.push_back(rest);
        } else if (key == "pixel") {
            PlayedPixel p;
            std::istringstream ps(rest);
            ps >> p.x >> p.y >> p.r >> p.g >> p.b;
            result.pixels.push_back(p);
        }
    }
    result.ran = true;
    std::filesystem::remove(report);
    return result;
}

} // namespace glim::testing
