// The Blend Mode chooser and Filter Effects played in Ruffle: a red clip over a blue square, a
// mode or a filter chosen in the chooser's model as the dialog's clicks would choose it, and the
// movie its preview exported. "Screen" plays magenta where the plain movie is red; the red glow
// shows beside the clip, over the blue, where the plain movie is blue (in the wgpu renderer, the
// one that draws filters here).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/dialogs/filter_effects_dialog.h"
#include "editor/tools/choosers/blend_mode_chooser.h"
#include "support/player.h"
#include "support/red_clip_doc.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

// A 200 x 100 stage: a blue 80 x 80 square at (40, 10), and over it a selected clip at (60, 30)
// whose movie is a red 40 x 40 square.
struct RedClipOverBlue : test::RedClipDoc {
    RedClipOverBlue() {
        const PointI o = doc.GetStageOffset();
        test::AddSquareTo(doc, *doc.GetMainMovie(), 0, static_cast<float>(o.x + 40), static_cast<float>(o.y + 10), 80,
                          MakeRgb(0, 0, 255));
        AddRedClip();
        PlaceRedClip(0, 60, 30)->Select();
    }

    // The movie the last preview wrote, kept under `name` and stopped on its first frame.
    fs::path KeepPreview(const std::string& name) {
        const fs::path kept = folder / name;
        EXPECT_TRUE(testing::StopAtFrame(folder / "~player.swf", kept, 0)) << name;
        return kept;
    }
};

TEST(EffectChoosersInThePlayer, ABlendModeAndAFilterChangeWhatThePreviewShows) {
    RedClipOverBlue m;
    std::vector<testing::PlayJob> jobs;

    // The plain movie, as the Blend Mode chooser previews a clip of mode Normal.
    {
        editor::BlendModeChooser chooser(m.doc, m.app, *m.clip, {});
        chooser.Open();
        chooser.SelectRow(0);
        chooser.RunPosted();
        ASSERT_TRUE(chooser.Cancel());
        jobs.push_back({m.KeepPreview("plain.swf"), {}});
    }
    // "Screen": red screened over blue is magenta.
    {
        editor::BlendModeChooser chooser(m.doc, m.app, *m.clip, {});
        chooser.Open();
        chooser.SelectRow(3);
        chooser.RunPosted();
        ASSERT_TRUE(chooser.Ok());
        ASSERT_EQ(m.clip->GetBlendMode(), 4);
        jobs.push_back({m.KeepPreview("screen.swf"), {}});
        m.clip->SetBlendMode(1);
    }
    // A glow, red at its defaults, added from the filter menu.
    {
        editor::FilterEffectsModel filters(m.doc, m.app, *m.clip, {});
        filters.Initialise();
        filters.RunPosted();
        filters.Command(editor::kFilterMenu[5].command);
        ASSERT_EQ(std::string(editor::kFilterMenu[5].text), "Glow");
        filters.RunPosted();
        ASSERT_TRUE(filters.Ok());
        jobs.push_back({m.KeepPreview("glow.swf"), {}});
    }
    EXPECT_TRUE(m.host.Messages().empty());

    const int inside = 80, beside = 101, y = 50;
    for (testing::PlayJob& job : jobs) {
        job.options = testing::StoppedOptions({{inside, y}, {beside, y}});
        job.options.renderer = "wgpu-webgl";
    }
    const std::vector<testing::PlayResult> played = testing::PlaySwfs(jobs);
    ASSERT_EQ(played.size(), 3u);
    for (const testing::PlayResult& r : played) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_GE(r.swfVersion, 8) << "blend modes and filters play from version 8";
        EXPECT_EQ(r.renderer, "wgpu");
    }
    testing::ExpectColour(played[0], inside, y, 255, 0, 0);
    testing::ExpectColour(played[0], beside, y, 0, 0, 255);
    testing::ExpectColour(played[1], inside, y, 255, 0, 255);
    testing::ExpectColour(played[1], beside, y, 0, 0, 255);
    // The glow: the clip stays red, and just beside it the red glow tints the blue.
    testing::ExpectColour(played[2], inside, y, 255, 0, 0);
    const testing::PlayedPixel* glow = played[2].Pixel(beside, y);
    ASSERT_NE(glow, nullptr);
    EXPECT_GE(glow->r, 25) << "red glow beside the clip";
    EXPECT_LE(glow->b, 235);
    EXPECT_LE(glow->g, 8);
}

}  // namespace
}  // namespace glim
