// Filters in the player: a red square exported with a blur, a drop shadow or a
// colour matrix, played by Ruffle's WebGL renderer (which draws filters), shows
// what each filter does next to the same square without it.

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

namespace glim {
namespace {

// A movie of one red 100 x 100 square at (50, 50) on the stage, with the filter (none: null).
std::filesystem::path ExportSquare(std::unique_ptr<CFilterEffect> filter, const char* name) {
    test::SquareMovie m(50, 50, 100, 0x0000FF);
    if (filter) m.square->AddEffect(EffectList::Filters, std::move(filter));
    auto bytes = m.Export();
    EXPECT_TRUE(bytes);
    if (!bytes) return {};
    EXPECT_TRUE(testing::StopAtFrame(*bytes, 0));
    const auto path = platform::PrivateTempFolder() / name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    return path;
}

int Brightness(const testing::PlayResult& r, int x, int y) {
    const testing::PlayedPixel* p = r.Pixel(x, y);
    return p ? p->r + p->g + p->b : -1;
}

TEST(FiltersInThePlayer, BlurShadowAndColourMatrixChangeTheSquare) {
    auto blur = std::make_unique<CBlurFilter>();
    blur->m_BlurX = blur->m_BlurY = 16;
    blur->m_Quality = 2;
    auto shadow = std::make_unique<CDropShadowFilter>();
    shadow->m_Distance = 12;
    shadow->m_BlurX = shadow->m_BlurY = 2;
    shadow->m_Alpha = 255;
    auto matrix = std::make_unique<CAdjustColorFilter>();
    matrix->m_Hue = 120;

    const std::vector<std::pair<int, int>> probes = {{100, 100}, {152, 100}, {48, 100}, {158, 158}, {42, 42}};
    std::vector<testing::PlayJob> jobs;
    jobs.push_back({ExportSquare(nullptr, "plain-square.swf"), testing::StoppedOptions(probes)});
    jobs.push_back({ExportSquare(std::move(blur), "blurred-square.swf"), testing::StoppedOptions(probes)});
    jobs.push_back({ExportSquare(std::move(shadow), "shadowed-square.swf"), testing::StoppedOptions(probes)});
    jobs.push_back({ExportSquare(std::move(matrix), "recoloured-square.swf"), testing::StoppedOptions(probes)});
    for (auto& job : jobs) job.options.renderer = "webgl";
    const std::vector<testing::PlayResult> results = testing::PlaySwfs(jobs);
    for (const testing::PlayResult& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_EQ(r.renderer, "webgl");
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    const testing::PlayResult &plain = results[0], &blurred = results[1], &shadowed = results[2],
                              &recoloured = results[3];
    // The plain square: red inside, white just outside its edges.
    testing::ExpectColour(plain, 100, 100, 255, 0, 0);
    testing::ExpectColour(plain, 152, 100, 255, 255, 255);
    testing::ExpectColour(plain, 48, 100, 255, 255, 255);
    // Blur spreads the red over the edges on both sides.
    EXPECT_LT(Brightness(blurred, 152, 100), 255 * 3 - 30);
    EXPECT_LT(Brightness(blurred, 48, 100), 255 * 3 - 30);
    // The drop shadow darkens the side the light leaves (below right), not the other.
    EXPECT_LT(Brightness(shadowed, 158, 158), 255 * 3 - 100);
    testing::ExpectColour(shadowed, 42, 42, 255, 255, 255);
    // A hue turn of 120 degrees makes the red square green.
    const testing::PlayedPixel* c = recoloured.Pixel(100, 100);
    ASSERT_TRUE(c);
    EXPECT_GT(c->g, 150);
    EXPECT_LT(c->r, 100);
}

}  // namespace
}  // namespace glim
