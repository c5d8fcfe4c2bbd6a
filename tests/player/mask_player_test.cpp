// Masks in exported movies, played in Ruffle: a shape under a mask shows only where the mask
// covers it, for masks made with the editor's commands in a document the score window never saw,
// for a masked group and for a group made a mask (which shows what any member covers, each member
// within its own depth), and for a symbol under a moving mask.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "base/host/scripted_host.h"
#include "support/mask_movies.h"
#include "support/player.h"
#include "support/swf/swf_reader.h"

namespace glim {
namespace {

struct MaskProbe {
    int x, y;
    ColorRef colour;
};

constexpr ColorRef kStage = MakeRgb(255, 255, 255);

TEST(ExportedMasks, AMaskedShapeShowsOnlyWhereItsMaskCoversIt) {
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    struct Case {
        const char* name;
        std::function<void(test::MaskMovie&)> build;
        std::vector<MaskProbe> probes;
        int frame = 0;       // the frame the movie stops on
        bool morph = false;  // the mask goes out as a morph moved by its ratio
    };
    const Case cases[] = {
        {"a mask",
         [](test::MaskMovie& m) { m.BuildPlainMask(); },
         {{30, 30, kStage}, {50, 50, test::kMaskRed}, {70, 70, kStage}}},
        {"a masked group",
         [](test::MaskMovie& m) { m.BuildMaskedGroup(); },
         {{30, 40, kStage}, {50, 40, test::kMaskRed}, {110, 40, test::kMaskGreen}, {130, 40, kStage}}},
        // Each bar shows the band below it; the gap between them does not.
        {"a group made a mask",
         [](test::MaskMovie& m) { m.BuildGroupMadeAMask(); },
         {{25, 40, kStage}, {40, 40, test::kMaskRed}, {80, 40, kStage}, {120, 40, test::kMaskRed}}},
        // Half way, each bar has moved 20 to the right: the band shows under both where they are.
        {"a group made a mask, moving",
         [](test::MaskMovie& m) { m.BuildMovingGroupMask(); },
         {{40, 40, kStage}, {60, 40, test::kMaskRed}, {120, 40, kStage}, {135, 40, test::kMaskRed}},
         2},
        // Each member masks the shapes within its own depth: the band under both bars, the ground
        // only under the bar whose depth reaches it.
        {"members of own depths, the left deeper",
         [](test::MaskMovie& m) { m.BuildGroupMaskOfOwnDepths(2, 1); },
         {{40, 40, test::kMaskRed},
          {40, 20, test::kMaskGreen},
          {120, 40, test::kMaskRed},
          {120, 20, kStage},
          {80, 40, kStage},
          {80, 20, kStage}}},
        {"members of own depths, the right deeper",
         [](test::MaskMovie& m) { m.BuildGroupMaskOfOwnDepths(1, 2); },
         {{40, 40, test::kMaskRed}, {40, 20, kStage}, {120, 40, test::kMaskRed}, {120, 20, test::kMaskGreen}}},
        // Half way, the mask has moved 20 to the right: the symbol shows there, not where the mask
        // stood at the key frame.
        {"a symbol under a moving mask",
         [](test::MaskMovie& m) { m.BuildSymbolUnderMovingMask(test::MaskMade::Shape); },
         {{30, 50, kStage}, {50, 50, test::kMaskRed}, {70, 50, kStage}},
         2},
        // The mask's morph is moved on by its ratio alone and keeps masking.
        {"a morph made a mask",
         [](test::MaskMovie& m) { m.BuildMorphingMask(); },
         {{30, 50, kStage}, {50, 50, test::kMaskRed}, {70, 50, kStage}},
         5,
         true},
        {"a symbol under a moving group made a mask",
         [](test::MaskMovie& m) { m.BuildSymbolUnderMovingMask(test::MaskMade::Group); },
         {{30, 30, kStage}, {50, 30, test::kMaskRed}, {50, 70, test::kMaskRed}, {70, 70, kStage}},
         2},
    };
    std::vector<testing::PlayJob> jobs;
    for (const Case& c : cases) {
        CFunDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
        test::MaskMovie m(doc);
        c.build(m);
        const auto path = platform::PrivateTempFolder() / "mask.swf";
        ASSERT_TRUE(doc.ExportSwfMovie(path.string(), true, true)) << c.name;
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (c.morph) {
            swf::test::ReadSwf read;
            std::string error;
            ASSERT_TRUE(swf::test::ReadSwfFile(bytes, read, error)) << error;
            EXPECT_TRUE(std::ranges::any_of(read.tags, [](const auto& t) {
                return t.code == swf::TagCode::DefineMorphShape;
            })) << c.name;
        }
        std::vector<std::pair<int, int>> probes;
        for (const MaskProbe& p : c.probes) probes.emplace_back(p.x, p.y);
        jobs.push_back({testing::SaveSwf(bytes, "mask", c.frame), testing::StoppedOptions(probes)});
    }
    const auto played = testing::PlaySwfs(jobs);
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].name);
        const testing::PlayResult& r = played[k];
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        for (const MaskProbe& p : cases[k].probes)
            ExpectColour(r, p.x, p.y, static_cast<int>(RedOf(p.colour)), static_cast<int>(GreenOf(p.colour)),
                         static_cast<int>(BlueOf(p.colour)), 12);
    }
}

}  // namespace
}  // namespace glim
