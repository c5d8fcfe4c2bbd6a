// Adding a movie to an existing web page: a 1 MB page with 2,000 images is read, its images are
// listed and the page is rewritten with the movie in place of its last image. The counter
// x_copy is that time over the time of reading and writing the same file once (target: at most 5;
// the scan is linear in the page, whatever the number of images).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "base/files/folders.h"
#include "export/web/page_insert.h"

namespace {

namespace fs = std::filesystem;

// About 1 MB: a head, then 2,000 paragraphs of text, each with one image of the three kinds.
std::string SamplePage() {
    std::string page = "<html>\n<head><title>Sample</title></head>\n<body bgcolor=\"#ffffff\">\n";
    const char* kinds[] = {"gif", "jpg", "png"};
    const std::string filler(440, 'x');
    for (int i = 0; i < 2000; ++i) {
        page += "<p>" + filler + " <img src=\"pictures/image" + std::to_string(i) + "." + kinds[i % 3] +
                "\" width=\"40\" height=\"30\" alt=\"picture " + std::to_string(i) + "\"></p>\n";
    }
    page += "</body>\n</html>\n";
    return page;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_AddMovieToPage(benchmark::State& state) {
    const fs::path folder = glim::platform::PrivateTempFolder();
    const fs::path page = folder / "bench-page.html";
    const fs::path copy = folder / "bench-copy.html";
    const fs::path out = folder / "bench-out.html";
    std::ofstream(page, std::ios::binary) << SamplePage();
    glim::web::SwfFacts facts;
    facts.width = 550;
    facts.height = 400;
    facts.version = 8;
    double rewrite = 0, plain = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            std::ifstream in(page, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::ofstream(copy, std::ios::binary | std::ios::trunc) << bytes;
        }
        plain += Seconds(std::chrono::steady_clock::now() - start);
        start = std::chrono::steady_clock::now();
        glim::web::PageInsertion insertion;
        std::string message;
        if (!insertion.Read(page, message) || insertion.Images().size() != 2000) state.SkipWithError("page not read");
        if (!insertion.Save(out, glim::web::PageLayout::ReplaceImage, 1999, "movie.swf", facts, {}, message))
            state.SkipWithError("page not written");
        rewrite += Seconds(std::chrono::steady_clock::now() - start);
    }
    state.counters["x_copy"] = plain > 0 ? rewrite / plain : 0;
    std::error_code ec;
    fs::remove(page, ec);
    fs::remove(copy, ec);
    fs::remove(out, ec);
}
BENCHMARK(BM_AddMovieToPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
