/*
 * Checks the 256-entry colour and transparency tables built from gradient bands, and the lookup
 * that turns a squared distance into an index for them. Each layout is built into a fresh ramp and
 * probed at chosen entries. One plain ramp is then checked in full, since probes alone could miss
 * an uneven step.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "geom/geom_types.h"
#include "geom/gradient_ramp.h"

using namespace glim;

namespace {

// One band as given to the builder: its colour, its place along the ramp with 0 to 1 as the normal
// range, and its transparency.
struct Band {
    ColorRef col;
    float pos;
    int tra;
};

GradientRamp Build(const std::vector<Band>& bands, int k) {
    GradientRamp ramp;
    // The builder writes into the ramp's own arrays and is told the band count beforehand. The
    // ramp is complete after the last AddBand, with no closing call.
    RampBuilder builder(ramp.red, ramp.green, ramp.blue, ramp.transparency, static_cast<int>(bands.size()), k);
    for (const Band& b : bands) builder.AddBand(RedOf(b.col), GreenOf(b.col), BlueOf(b.col), b.pos, b.tra);
    return ramp;
}

TEST(GradientRamp, TableOfBandLayouts) {
    const ColorRef white = MakeRgb(255, 255, 255), black = 0, red = MakeRgb(255, 0, 0), blue = MakeRgb(0, 0, 255);
    struct Probe {
        int index, r, g, b, t;
    };
    // One layout with the entries to look at. Positions scale by 255: the single band at 0.4 is
    // probed at its own entry, 102, and at both ends to show that it fills either side.
    struct Case {
        const char* name;
        std::vector<Band> bands;
        int k;
        std::vector<Probe> probes;
    } cases[] = {
        {"white to black",
         {{white, 0.0f, 0}, {black, 1.0f, 0}},
         0,
         {{0, 255, 255, 255, 0}, {100, 155, 155, 155, 0}, {255, 0, 0, 0, 0}}},
        {"single band fills all",
         {{red, 0.4f, 10}},
         0,
         {{0, 255, 0, 0, 10}, {102, 255, 0, 0, 10}, {255, 255, 0, 0, 10}}},
        {"coincident band skipped",
         {{red, 0.5f, 0}, {white, 0.5f, 0}, {blue, 1.0f, 0}},
         0,
         {{0, 255, 0, 0, 0}, {127, 255, 0, 0, 0}, {255, 0, 0, 255, 0}}},
        {"fill transparency over bands",
         {{red, 0.0f, 0}, {red, 1.0f, 255}},
         128,
         {{0, 255, 0, 0, 127}, {255, 255, 0, 0, 254}}},  // last step falls one short
        {"out of range positions clamp", {{red, -2.0f, 0}, {blue, 7.0f, 0}}, 0, {{255, 0, 0, 255, 0}}},
    };
    for (auto& c : cases) {
        const GradientRamp g = Build(c.bands, c.k);
        for (const auto& p : c.probes) {
            EXPECT_EQ(g.red[p.index], p.r) << c.name << " @" << p.index;
            EXPECT_EQ(g.green[p.index], p.g) << c.name << " @" << p.index;
            EXPECT_EQ(g.blue[p.index], p.b) << c.name << " @" << p.index;
            EXPECT_EQ(g.transparency[p.index], p.t) << c.name << " @" << p.index;
        }
    }
    // White to black runs 255 - j over the whole ramp.
    const GradientRamp g = Build({{white, 0.0f, 0}, {black, 1.0f, 0}}, 0);
    // ASSERT stops at the first wrong entry, so a shifted ramp reports one failure instead of
    // hundreds.
    for (int j = 0; j < 256; ++j) ASSERT_EQ(g.red[j], 255 - j) << j;
}

TEST(GradientRamp, RadialIndexTable) {
    struct {
        // The input is a squared distance and the result its root, rounded down and held to
        // 0..255: 99 gives 9, 65025 is 255 squared, and 65536 would give 256 but stays at 255.
        // Negative input gives 0.
        int d2, idx;
    } cases[] = {{-5, 0}, {0, 0}, {99, 9}, {100, 10}, {65025, 255}, {65536, 255}, {1 << 30, 255}};
    for (auto c : cases) EXPECT_EQ(RadialRampIndex(c.d2), c.idx) << c.d2;
}

}  // namespace
