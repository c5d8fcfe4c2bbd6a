/*
 * Checks the whole path from a movie to SWF output, once into memory and once onto disk. Both
 * tests start from the same minimal movie, with one initial key frame and nothing drawn. The first
 * reads the bytes back and compares the header and the tag order; the second looks at the target
 * directory and at the messages the scripted host received.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/host/scripted_host.h"
#include "export/swf/movie_export.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

struct EmptyMovie {
    EmptyMovie() {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        movie.AddKeyFrame(std::move(kf));
    }
    // Runs before either member is destroyed. doc is declared first, so it also outlives the movie
    // that points to it.
    ~EmptyMovie() { movie.DeleteContents(); }
    BasicMovieContext doc;
    CFunMovie movie;
};

TEST(MovieExport, NewDocumentGivesAOneFrameMovie) {
    EmptyMovie m;
    MovieExportSettings settings;
    settings.title = "Hello";
    SwfWriter w;
    auto bytes = ExportMovieToBytes(w, m.movie, settings, m.doc.Kinds());
    ASSERT_TRUE(bytes);
    test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(test::ReadSwfFile(*bytes, swf, error)) << error;
    EXPECT_TRUE(swf.compressed);
    EXPECT_EQ(swf.version, 8);
    EXPECT_EQ(swf.xMax, 550 * 20);
    EXPECT_EQ(swf.yMax, 300 * 20);
    EXPECT_EQ(swf.frameRate, 16 << 8);
    EXPECT_EQ(swf.frameCount, 1);
    std::vector<uint16_t> codes;
    for (const auto& t : swf.tags) codes.push_back(t.code);
    // FileAttributes, Metadata, SetBackgroundColor, ShowFrame, End; index 2 below is therefore the
    // background colour, white.
    EXPECT_EQ(codes, (std::vector<uint16_t>{69, 77, 9, 1, 0}));
    EXPECT_EQ(swf.tags[2].body, (std::vector<uint8_t>{255, 255, 255}));
}

TEST(MovieExport, FailedExportWritesNoFileAndKeepsTheOldOne) {
    EmptyMovie m;
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    auto dir = std::filesystem::temp_directory_path() / "glim_swf_movie_export_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto target = dir / "movie.swf";
    std::ofstream(target) << "old";
    MovieExportSettings settings;
    settings.version = 300;  // no such version
    // One writer serves both exports, so the second one also shows that a failed export leaves it
    // usable.
    SwfWriter w;
    EXPECT_FALSE(ExportMovieToFile(w, m.movie, settings, m.doc.Kinds(), target.string()));
    std::ifstream in(target);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    EXPECT_EQ(host.Messages().size(), 1u);
    settings.version = 6;
    EXPECT_TRUE(ExportMovieToFile(w, m.movie, settings, m.doc.Kinds(), target.string())) << w.FailureMessage();
    // A single entry means that neither export left a helper file beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace glim::swf
