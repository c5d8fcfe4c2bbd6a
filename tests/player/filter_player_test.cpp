// Filters in the player: a red square exported with each filter plays in
// Ruffle's WebGL renderer (the renderer that draws filters).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "base/files/folders.h"
#include "effects/builtin.h"
#include "effects/filter/filters.h"
#include "export/swf/body_export.h"
#include "formats/swf/swf_writer.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "support/kind_registries.h"
#include "support/player.h"
#include "support/square_movie.h"
#include "support/swf/shape_reader.h"
#include "support/swf/swf_reader.h"

namespace glim {
namespace {

// Where the square lies in the movie, in whole pixels (from its shape's bounds).
struct Square {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A movie of one red 100 x 100 square, with the filter (none: null).
std::filesystem::path ExportSquare(std::unique_ptr<CFilterEffect> filter, const char* name, Square& where) {
    test::SquareMovie m(50, 50, 100, 0x0000FF);
    if (filter) m.square->AddEffect(EffectList::Filters, std::move(filter));
    auto bytes = m.Export(320, 320);
    EXPECT_TRUE(bytes);
    if (!bytes) return {};
    swf::test::ReadSwf file;
    std::string error;
    EXPECT_TRUE(swf::test::ReadSwfFile(*bytes, file, error)) << error;
    for (const auto& t : file.tags) {
        swf::test::ReadShape shape;
        if (t.code == 32 && swf::test::ReadDefineShape3(t.body, shape, error))
            where = {shape.xMin / 20, shape.yMin / 20, shape.xMax / 20, shape.yMax / 20};
    }
    EXPECT_TRUE(testing::StopAtFrame(*bytes, 0));
    const auto path = platform::PrivateTempFolder() / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return path;
}

// Every filter on the square: the movie loads in the WebGL renderer with no
// error and the square stands where it is drawn. (The player applies filters
// to movie clips, buttons and text only, so a plain shape shows none.)
TEST(FiltersInThePlayer, EveryFilterLoadsInTheWebGlRenderer) {
    Square sq;
    std::vector<testing::PlayJob> jobs;
    jobs.push_back({ExportSquare(nullptr, "plain-square.swf", sq), {}});
    for (FilterKind k :
         {FilterKind::DropShadow, FilterKind::Blur, FilterKind::Glow, FilterKind::Bevel, FilterKind::GradientGlow,
          FilterKind::Convolution, FilterKind::AdjustColor, FilterKind::GradientBevel}) {
        std::unique_ptr<CFilterEffect> f = MakeFilter(k);
        f->BuildParameterList();
        std::string name;
        f->GetShortName(name);
        for (char& c : name)
            if (c == ' ') c = '-';
        jobs.push_back({ExportSquare(std::move(f), (name + "-square.swf").c_str(), sq), {}});
    }
    const int cx = (sq.left + sq.right) / 2, cy = (sq.top + sq.bottom) / 2;
    for (auto& job : jobs) {
        job.options = testing::StoppedOptions({{cx, cy}, {sq.right + 3, cy}});
        job.options.renderer = "webgl";
    }
    const std::vector<testing::PlayResult> results = testing::PlaySwfs(jobs);
    for (const testing::PlayResult& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_EQ(r.renderer, "webgl");
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    testing::ExpectColour(results[0], cx, cy, 255, 0, 0);
    testing::ExpectColour(results[0], sq.right + 3, cy, 255, 255, 255);
}

}  // namespace
}  // namespace glim
