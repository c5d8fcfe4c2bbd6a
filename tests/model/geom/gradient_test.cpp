/*
 * Checks how a gradient turns its bands into 256-entry colour and transparency ramps, how it maps
 * a squared radius to a ramp index, and how it goes to and from tagged text records. The ramp
 * tests add bands first, then build, then read the ramp arrays. The record tests write through a
 * RecordWriter into a string stream and compare the text, or feed text to a RecordReader and check
 * the result and the message it leaves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "model/geom/gradient.h"
#include "model/geom/record_io.h"

using namespace glim;

namespace {

struct Band {
    ColorRef col;
    float pos;
    int tra;
};

std::unique_ptr<CGradient> Make(std::initializer_list<Band> bands) {
    auto g = std::make_unique<CGradient>();
    // The bands are handed over as raw pointers and not deleted here; the gradient holds them from
    // this call on.
    for (const auto& b : bands) g->AddBand(new CGradientBand(b.col, b.pos, b.tra));
    return g;
}

TEST(GradientRamp, TableOfBandLayouts) {
    const ColorRef white = MakeRgb(255, 255, 255), black = 0, red = MakeRgb(255, 0, 0), blue = MakeRgb(0, 0, 255);
    struct Probe {
        int index, r, g, b, t;
    };
    // Positions from 0 to 1 map to ramp indices 0 to 255, so the single band at 0.4 sits at index
    // 102 and its colour also fills both sides. With two bands at 0.5, index 127 still shows the
    // first one, red, and the white one never appears.
    struct Case {
        const char* name;
        std::vector<Band> bands;
        int k;
        std::vector<Probe> probes;
    } cases[] = {
        {"white to black", {{white, 0.0f, 0}, {black, 1.0f, 0}}, 0,
         {{0, 255, 255, 255, 0}, {100, 155, 155, 155, 0}, {255, 0, 0, 0, 0}}},
        {"single band fills all", {{red, 0.4f, 10}}, 0, {{0, 255, 0, 0, 10}, {102, 255, 0, 0, 10}, {255, 255, 0, 0, 10}}},
        {"coincident band skipped", {{red, 0.5f, 0}, {white, 0.5f, 0}, {blue, 1.0f, 0}}, 0,
         {{0, 255, 0, 0, 0}, {127, 255, 0, 0, 0}, {255, 0, 0, 255, 0}}},
        {"fill transparency over bands", {{red, 0.0f, 0}, {red, 1.0f, 255}}, 128,
         {{0, 255, 0, 0, 127}, {255, 255, 0, 0, 254}}},  // last step falls one short
        {"out of range positions clamp", {{red, -2.0f, 0}, {blue, 7.0f, 0}}, 0, {{255, 0, 0, 255, 0}}},
    };
    for (auto& c : cases) {
        auto g = std::make_unique<CGradient>();
        for (const auto& b : c.bands) g->AddBand(new CGradientBand(b.col, b.pos, b.tra));
        // The ramp is built from the bands present at this call, so it has to follow the AddBand
        // loop.
        g->BuildColorRamp(c.k);
        for (const auto& p : c.probes) {
            EXPECT_EQ(g->m_Red[p.index], p.r) << c.name << " @" << p.index;
            EXPECT_EQ(g->m_Green[p.index], p.g) << c.name << " @" << p.index;
            EXPECT_EQ(g->m_Blue[p.index], p.b) << c.name << " @" << p.index;
            EXPECT_EQ(g->m_Trans[p.index], p.t) << c.name << " @" << p.index;
        }
    }
    // White to black runs 255 - j over the whole ramp.
    auto g = Make({{white, 0.0f, 0}, {black, 1.0f, 0}});
    g->BuildColorRamp(0);
    // ASSERT ends the test at the first wrong entry instead of reporting up to 256 failures.
    for (int j = 0; j < 256; ++j) ASSERT_EQ(g->m_Red[j], 255 - j) << j;
}

// The index is the whole-number square root of the squared distance, held to 0 to 255: 99 gives 9,
// 100 gives 10, 65025 is 255 squared, and 65536 would give 256 but stays at 255. A negative input
// gives 0.
TEST(GradientRamp, RadialIndexTable) {
    struct {
        int d2, idx;
    } cases[] = {{-5, 0}, {0, 0}, {99, 9}, {100, 10}, {65025, 255}, {65536, 255}, {1 << 30, 255}};
    for (auto c : cases) EXPECT_EQ(CGradient::RadialRampIndex(c.d2), c.idx) << c.d2;
}

TEST(GradientRecords, NewGradientWritesDefaultsAndRoundTrips) {
    std::ostringstream os;
    RecordWriter w(os);
    CGradient g;
    ASSERT_EQ(g.WriteFill(w), 1);
    // WriteFill puts $gra$ ahead of the fields, whereas Load expects $lin$ first, so the round
    // trip below uses Save.
    EXPECT_EQ(os.str(), "$gra$\n$lin$\n1\n$gxt$\n0.5\n$gyt$\n0.5\n$gsx$\n1\n$gsy$\n1\n$grb$\n0\n$grc$\n0\n");

    auto g2 = Make({{MakeRgb(1, 2, 3), 0.25f, 7}, {16777215, 1.0f, 255}});
    g2->m_bLinear = 0;
    g2->m_fSkewB = 0.125f;
    std::ostringstream os2;
    RecordWriter w2(os2);
    ASSERT_EQ(g2->Save(w2), 1);

    std::istringstream is(os2.str());
    RecordReader r(is, 94);
    CGradient back;
    ASSERT_EQ(back.Load(r), 1);
    std::string tag;
    // Load stops after the gradient's own fields. The caller reads each $gbd$ tag itself, and the
    // band's Load continues from the line after it.
    while (r.ReadLine(tag)) {
        ASSERT_EQ(tag, "$gbd$");
        auto* b = new CGradientBand();
        // Adding the band before loading it means the gradient already holds it if the ASSERT
        // below leaves the test.
        back.AddBand(b);
        ASSERT_EQ(b->Load(r), 1);
    }
    std::ostringstream os3;
    RecordWriter w3(os3);
    back.Save(w3);
    // Saving again and comparing the text covers every written field at once; the checks after it
    // look at the loaded object directly.
    EXPECT_EQ(os3.str(), os2.str());
    EXPECT_EQ(back.m_bLinear, 0);
    ASSERT_EQ(back.GetBandCount(), 2);
    EXPECT_EQ(back.GetBand(1)->m_nTransparency, 255);
}

// A wrong or missing tag is reported as the tag that was expected, also when the input is empty or
// ends early; a right tag with an unusable value gets its own message.
TEST(GradientRecords, BadRecordsReportTheirMessage) {
    struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"$lin$\n2\n", "bad value for $lin$ in CGradient"},
        {"$lix$\n1\n", "expected $lin$ in CGradient"},
        {"$lin$\n0\n$gxt$\n0.5\n$gyt$\n0.5\n$gsx$\n1\n$gsy$\n1\n$grb$\n0\n", "expected $grc$ in CGradient"},
        {"", "expected $lin$ in CGradient"},
    };
    for (auto& c : cases) {
        std::istringstream is(c.text);
        RecordReader r(is, 94);
        CGradient g;
        EXPECT_EQ(g.Load(r), 0) << c.text;
        EXPECT_EQ(r.LastMessage(), c.message);
    }
    std::istringstream is("$col$\n255\n$pos$\n0.5\n");
    RecordReader r(is, 94);
    CGradientBand b;
    EXPECT_EQ(b.Load(r), 0);
    EXPECT_EQ(r.LastMessage(), "expected $tra$ in CGradientBand");
}

TEST(GradientRecords, FilterBandsKeepTheirKindAndTags) {
    CGradient g;
    g.AddBand(new CFilterGradientBand(255, 0.0f, 0));
    std::unique_ptr<CGradient> c(g.Clone());
    // The cast gives null if Clone rebuilds the band as a plain CGradientBand, which would also
    // lose the filter tags checked below.
    ASSERT_NE(dynamic_cast<CFilterGradientBand*>(c->GetBand(0)), nullptr);
    std::ostringstream os;
    RecordWriter w(os);
    c->GetBand(0)->Save(w);
    c->GetBand(0)->SaveInner(w);
    c->GetBand(0)->SaveOuter(w);
    EXPECT_EQ(os.str().substr(0, 6), "$fbd$\n");
    EXPECT_NE(os.str().find("$fbi$\n"), std::string::npos);
    EXPECT_NE(os.str().find("$fbo$\n"), std::string::npos);
    CGradientBand plain;
    std::ostringstream os2;
    RecordWriter w2(os2);
    // A plain band reports success and writes nothing, so SaveInner can be called without knowing
    // the band's kind.
    EXPECT_EQ(plain.SaveInner(w2), 1);
    EXPECT_EQ(os2.str(), "");
    // An invalid gradient writes nothing and is traced.
    g.m_nValid = 0;
    std::ostringstream os3;
    RecordWriter w3(os3);
    EXPECT_EQ(g.WriteFill(w3), 0);
    EXPECT_EQ(os3.str(), "");
    // The size is asserted first because reading entry 0 of an empty report would be out of range.
    ASSERT_EQ(w3.m_BugReport.size(), 1u);
    EXPECT_EQ(w3.m_BugReport[0], "bad CGradient pointer");
    g.m_nValid = 1;
}

}  // namespace
