// Filters in the player: a red clip exported with each filter, played in Ruffle's wgpu renderer
// (the renderer that draws filters here), changes the picture as that filter does; a filter value
// given a course by frame shows a different picture on two frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/dialogs/filter_effects_dialog.h"
#include "editor/dialogs/value_by_frame.h"
#include "effects/filter/filters.h"
#include "support/player.h"
#include "support/red_clip_doc.h"
#include "support/temp_folder.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

// A white 200 x 100 stage of six frames (two key frames with four frames between) and on it, in
// both key frames, a clip at (60, 30) whose movie is a red 40 x 40 square.
struct RedClip : test::RedClipDoc {
    RedClip() {
        doc.m_Settings.m_clrBackground = MakeRgb(255, 255, 255);
        CFunMovie& main = *doc.GetMainMovie();
        main.GetKeyFrame(0)->m_nTweens = 4;
        test::AddClipFrame(main, 0);
        AddRedClip();
        for (int k : {0, 1}) PlaceRedClip(k, 60, 30);
    }

    // The movie exported, kept in `out` under `name` and stopped on `frame`.
    fs::path Export(const fs::path& out, const std::string& name, int frame = 0) {
        const fs::path whole = folder / name, kept = out / name;
        EXPECT_TRUE(doc.ExportSwfMovie(whole.string(), true, true)) << name;
        EXPECT_TRUE(testing::StopAtFrame(whole, kept, frame)) << name;
        return kept;
    }
};

// Where the pictures are probed: the clip's middle, its left, right, top and bottom edges just
// inside, and points just outside it on every side and beyond its bottom-right and top-left corners.
constexpr std::pair<int, int> kMiddle{80, 50}, kInLeft{62, 50}, kInRight{98, 50}, kInTop{80, 32}, kInBottom{80, 68},
    kOutRight{103, 50}, kOutLeft{57, 50}, kOutBelowRight{105, 75}, kOutAboveLeft{55, 25}, kOutBelowLeft{65, 75},
    kOutAboveRight{105, 35};
const std::vector<std::pair<int, int>> kProbes{kMiddle,       kInLeft,       kInRight,      kInTop,
                                               kInBottom,     kOutRight,     kOutLeft,      kOutBelowRight,
                                               kOutAboveLeft, kOutBelowLeft, kOutAboveRight};

struct FilterCase {
    const char* name;
    FilterKind kind;
    std::function<void(CFilterEffect&)> set;  // the values the case gives the filter
    // The picture: each probed point's colour (r, g, b) and how far each component may stray.
    struct Expected {
        std::pair<int, int> at;
        int r, g, b, tolerance;
    };
    std::vector<Expected> expected;
};

// The player draws each filter the clip carries: a table of filters and what each does to the
// picture, all played in one page. The plain clip is a red square with a black edge on white.
TEST(FiltersInThePlayer, EachFilterChangesThePictureAsItShould) {
    constexpr int red[3] = {255, 0, 0}, white[3] = {255, 255, 255};
    using E = FilterCase::Expected;
    auto is = [](std::pair<int, int> at, const int(&c)[3], int tolerance = 8) {
        return E{at, c[0], c[1], c[2], tolerance};
    };
    const std::vector<FilterCase> cases{
        {"plain",
         FilterKind::DropShadow,
         nullptr,
         {is(kMiddle, red), is(kOutRight, white), is(kOutBelowRight, white), is(kOutLeft, white)}},
        // A hard blue shadow 14 pixels away at 45 degrees: below and right of the clip, not above
        // it nor left of it.
        {"drop-shadow",
         FilterKind::DropShadow,
         [](CFilterEffect& f) {
             f.m_Color = 0x0000FF;
             f.m_Alpha = 255;
             f.m_BlurX = f.m_BlurY = 0;
             f.m_Distance = 14;
         },
         {is(kMiddle, red), E{kOutRight, 0, 0, 255, 8}, E{kOutBelowRight, 0, 0, 255, 8}, is(kOutBelowLeft, white),
          is(kOutAboveRight, white), is(kOutLeft, white)}},
        // The red spreads out over the white on every side; the middle stays red.
        {"blur",
         FilterKind::Blur,
         [](CFilterEffect& f) { f.m_BlurX = f.m_BlurY = 16; },
         {is(kMiddle, red), E{kOutRight, 240, 150, 150, 40}, E{kOutLeft, 240, 150, 150, 40},
          E{kInLeft, 240, 80, 80, 40}}},
        // A green glow around the clip, fading with the distance.
        {"glow",
         FilterKind::Glow,
         [](CFilterEffect& f) {
             f.m_Color = 0x00FF00;
             f.m_Alpha = 255;
             f.m_BlurX = f.m_BlurY = 10;
         },
         {is(kMiddle, red), E{kOutRight, 180, 255, 180, 40}, E{kOutLeft, 180, 255, 180, 40},
          is(kOutBelowRight, white)}},
        // Its default light comes from the top left: the top and left edges are lit, the bottom
        // and right ones darkened; the middle and the outside stay as they were.
        {"bevel",
         FilterKind::Bevel,
         [](CFilterEffect&) {},
         {is(kMiddle, red), E{kInLeft, 250, 175, 175, 25}, E{kInTop, 250, 175, 175, 25}, E{kInRight, 70, 45, 45, 25},
          E{kInBottom, 70, 45, 45, 25}, is(kOutRight, white)}},
        // Hue turned half round: red becomes cyan of the same lightness.
        {"adjust-color",
         FilterKind::AdjustColor,
         [](CFilterEffect& f) { f.m_Hue = 180; },
         {E{kMiddle, 0, 109, 109, 12}, is(kOutRight, white)}},
        // The player lacks these three (it names each "Unsupported filter" and draws the clip
        // without it): their movies are only loaded.
        {"gradient-glow",
         FilterKind::GradientGlow,
         [](CFilterEffect& f) {
             f.ClearFirstList();
             f.AddToFirstList({MakeRgb(0, 255, 0), 0.0f, 255});
             f.AddToFirstList({MakeRgb(0, 255, 0), 1.0f, 0});
         },
         {}},
        {"convolution",
         FilterKind::Convolution,
         [](CFilterEffect& f) {
             const float edges[9] = {0, -1, 0, -1, 4, -1, 0, -1, 0};
             std::copy(std::begin(edges), std::end(edges), f.m_Kernel);
         },
         {}},
        {"gradient-bevel", FilterKind::GradientBevel, [](CFilterEffect&) {}, {}},
    };
    const test::TempFolder movies;
    std::vector<testing::PlayJob> jobs;
    for (const FilterCase& c : cases) {
        RedClip m;
        if (c.set) {
            std::unique_ptr<CFilterEffect> f = MakeFilter(c.kind);
            f->BuildParameterList();
            c.set(*f);
            m.clip->AddEffect(EffectList::Filters, std::move(f));
        }
        jobs.push_back({m.Export(movies.Path(), std::string(c.name) + ".swf"), {}});
    }
    for (testing::PlayJob& job : jobs) {
        job.options = testing::StoppedOptions(kProbes);
        job.options.renderer = "wgpu-webgl";
    }
    const std::vector<testing::PlayResult> played = testing::PlaySwfs(jobs);
    ASSERT_EQ(played.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const testing::PlayResult& r = played[i];
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_EQ(r.renderer, "wgpu");
        for (const E& e : cases[i].expected)
            testing::ExpectColour(r, e.at.first, e.at.second, e.r, e.g, e.b, e.tolerance);
    }
}

// A filter value given a course in "Specify Value by Frame": the drop shadow's distance dragged
// from 100 % to -100 % at the clip's first frame. On the first frame the shadow lies above and
// left of the clip, on the last below and right of it.
TEST(FiltersInThePlayer, AValueByFrameCourseMovesTheShadowBetweenFrames) {
    RedClip m;
    editor::FilterEffectsHost host;
    int flagShown = -1;
    host.editValueByFrame = [&](int flag, const std::string& text) -> std::optional<std::string> {
        flagShown = flag;
        editor::CSpreadParmGraph graph;
        graph.SetSigned(flag != 0);
        graph.SetPoints(editor::ValueByFrameCourse(text, flag != 0));
        graph.SetLayout(editor::LayoutValueGraph({0, 0, 380, 280}, 40, 12, flag != 0));
        EXPECT_TRUE(graph.ButtonDown(graph.HandleCentre(0)));
        graph.DragTo({graph.HandleCentre(0).x, graph.Layout().bottom + 40});
        graph.ButtonUp();
        return editor::FormatValueByFrame(graph.Points());
    };
    host.chooseColour = [](ColorRef) -> std::optional<ColorRef> { return MakeRgb(0, 0, 255); };
    editor::FilterEffectsModel filters(m.doc, m.app, *m.clip, host);
    filters.Initialise();
    filters.RunPosted();
    ASSERT_EQ(std::string(editor::kFilterMenu[4].text), "Drop Shadow");
    filters.Command(editor::kFilterMenu[4].command);
    filters.RunPosted();
    auto rowOf = [&](int labelId) {
        for (std::size_t i = 0; i < filters.Rows().rows.size(); ++i)
            if (filters.Rows().rows[i].parameterId == labelId) return static_cast<int>(i);
        ADD_FAILURE() << "no row " << labelId;
        return -1;
    };
    // Colour blue (from the colour dialog), opaque, no blur, 14 pixels away.
    filters.Post(filters.Rows().SelectRow(rowOf(2231)));
    filters.Post(filters.Rows().ClickButton());
    filters.RunPosted();
    for (auto [label, text] : {std::pair{3417, "255"}, {3418, "0"}, {3419, "0"}, {3420, "14"}}) {
        filters.Post(filters.Rows().SelectRow(rowOf(label)));
        filters.Rows().TypeText(text);
        filters.Post(filters.Rows().CommitEdit());
        filters.RunPosted();
    }
    filters.Post(filters.Rows().SelectRow(rowOf(3420)));
    filters.Post(filters.Rows().ClickSpreadButton());
    filters.RunPosted();
    EXPECT_EQ(flagShown, 1) << "the distance may be negative";
    ASSERT_TRUE(filters.Ok());
    const auto* shadow = dynamic_cast<const CFilterEffect*>(m.clip->EffectAt(EffectList::Filters, 0));
    ASSERT_NE(shadow, nullptr);
    ASSERT_EQ(shadow->m_Distance, 14);
    ASSERT_EQ(shadow->m_Color, 0x0000FF);
    ASSERT_EQ(shadow->m_DistanceCurve.rfind("#-100|0#100|20", 0), 0u) << shadow->m_DistanceCurve;

    const test::TempFolder movies;
    std::vector<testing::PlayJob> jobs{{m.Export(movies.Path(), "first.swf", 0), {}},
                                       {m.Export(movies.Path(), "last.swf", 5), {}}};
    for (testing::PlayJob& job : jobs) {
        job.options = testing::StoppedOptions({kMiddle, kOutAboveLeft, kOutBelowRight});
        job.options.renderer = "wgpu-webgl";
    }
    const std::vector<testing::PlayResult> played = testing::PlaySwfs(jobs);
    ASSERT_EQ(played.size(), 2u);
    for (const testing::PlayResult& r : played) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    for (const testing::PlayResult& r : played) testing::ExpectColour(r, kMiddle.first, kMiddle.second, 255, 0, 0);
    testing::ExpectColour(played[0], kOutAboveLeft.first, kOutAboveLeft.second, 0, 0, 255);
    testing::ExpectColour(played[0], kOutBelowRight.first, kOutBelowRight.second, 255, 255, 255);
    testing::ExpectColour(played[1], kOutAboveLeft.first, kOutAboveLeft.second, 255, 255, 255);
    testing::ExpectColour(played[1], kOutBelowRight.first, kOutBelowRight.second, 0, 0, 255);
}

}  // namespace
}  // namespace glim
