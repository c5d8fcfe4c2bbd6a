// A morph in the player: placed at half its ratio it stands halfway between its two outlines, in
// the colour halfway between its two colours.

#include <gtest/gtest.h>

#include <vector>

#include "formats/swf/body_placement.h"
#include "formats/swf/box_shape.h"
#include "formats/swf/morph.h"
#include "formats/swf/swf_writer.h"
#include "support/player.h"

namespace glim {
namespace {

TEST(MorphInThePlayer, HalfTheRatioStandsHalfway) {
    // A 100-pixel square from x = 20 in red to x = 220 in blue, placed at ratio 32768.
    swf::SwfWriter w;
    w.SetCompress(false);
    w.Open(8);
    w.WriteHeader(400, 200, swf::Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(swf::Rgba{255, 255, 255, 255});
    auto px = [](int p) { return swf::Twips::FromWholePixels(p); };
    swf::MorphShapeDefinition morph;
    morph.id = 1;
    morph.startBounds = swf::Rect{px(20), px(120), px(50), px(150)};
    morph.endBounds = swf::Rect{px(220), px(320), px(50), px(150)};
    swf::MorphFillStyle fill;
    fill.startColor = swf::Rgba{255, 0, 0, 255};
    fill.endColor = swf::Rgba{0, 0, 255, 255};
    morph.fills.push_back(fill);
    morph.startRecords = swf::RectangleRecords({px(20), px(50)}, {px(120), px(150)});
    morph.endRecords = swf::MorphEndRecords(swf::RectangleRecords({px(220), px(50)}, {px(320), px(150)}));
    swf::WriteDefineMorphShape(w, morph);
    swf::PlacementValues v;
    v.id = 1;
    v.depth = 1;
    v.ratio = 32768;
    swf::WriteObjectPlacement(w, swf::PlaceMode::NewWithMatrix, v);
    swf::WriteObjectPlacement(w, swf::PlaceMode::MoveRatio, v);
    w.WriteShowFrame();
    const auto bytes = w.FinishToBytes();
    ASSERT_TRUE(bytes) << w.FailureMessage();

    const std::vector<std::pair<int, int>> probes = {{170, 100}, {70, 100}, {270, 100}};
    const auto r = testing::PlaySwf(testing::SaveSwf(*bytes, "morph", 0), testing::StoppedOptions(probes));
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    testing::ExpectColour(r, 170, 100, 128, 0, 128, 12);
    for (auto [x, y] : {std::pair{70, 100}, std::pair{270, 100}}) testing::ExpectColour(r, x, y, 255, 255, 255);
}

}  // namespace
}  // namespace glim
