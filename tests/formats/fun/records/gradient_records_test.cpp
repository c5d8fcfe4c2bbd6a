/*
 * Gradients are written, read back and written again, and the two texts are compared. A gradient
 * record carries no bands itself: the caller reads each "$gbd$" tag and passes a new band to
 * ReadGradientBand, as the round-trip test does. The other tests feed damaged records or an
 * invalid gradient, and check the message shown or the line traced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "formats/fun/records/gradient_records.h"
#include "model/shape/gradient.h"
#include "support/test_doc.h"

using namespace glim;

namespace {

struct Band {
    ColorRef col;
    float pos;
    int tra;
};

std::unique_ptr<CGradient> Make(std::initializer_list<Band> bands) {
    auto g = std::make_unique<CGradient>();
    for (const auto& b : bands) g->AddBand(std::make_unique<CGradientBand>(b.col, b.pos, b.tra));
    return g;
}

TEST(GradientRecords, NewGradientWritesDefaultsAndRoundTrips) {
    test::TestDoc doc;
    FunWriter w(doc);
    CGradient g;
    ASSERT_TRUE(fun::WriteGradientFill(w, g));
    EXPECT_EQ(w.Text(),
              "$gra$\r\n$lin$\r\n1\r\n$gxt$\r\n0.5\r\n$gyt$\r\n0.5\r\n$gsx$\r\n1\r\n$gsy$\r\n1\r\n"
              "$grb$\r\n0\r\n$grc$\r\n0\r\n");

    // 0.25 and 0.125 are exact in binary, so their decimal text reads back to the same values and
    // the texts can be compared exactly.
    auto g2 = Make({{MakeRgb(1, 2, 3), 0.25f, 7}, {16777215, 1.0f, 255}});
    g2->m_bLinear = 0;
    g2->m_fSkewB = 0.125f;
    FunWriter w2(doc);
    ASSERT_TRUE(fun::WriteGradient(w2, *g2));

    FunReader r(w2.Text(), doc);
    CGradient back;
    ASSERT_TRUE(fun::ReadGradient(r, back));
    std::string_view tag;
    // Reading ends when the lines run out. A band joins the gradient before its fields are read,
    // so the plain pointer is taken before ownership moves.
    while (r.NextLine(tag)) {
        ASSERT_EQ(tag, "$gbd$");
        auto band = std::make_unique<CGradientBand>();
        CGradientBand* b = band.get();
        back.AddBand(std::move(band));
        ASSERT_TRUE(fun::ReadGradientBand(r, *b));
    }
    FunWriter w3(doc);
    fun::WriteGradient(w3, back);
    EXPECT_EQ(w3.Text(), w2.Text());
    EXPECT_EQ(back.m_bLinear, 0);
    ASSERT_EQ(back.GetBandCount(), 2);
    EXPECT_EQ(back.GetBand(1)->m_nTransparency, 255);
    EXPECT_TRUE(doc.messages.empty());
}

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
    // Misspelled, missing and empty input share one "expected" message naming the first tag not
    // found; a wrong value gives "bad value" instead.
    for (auto& c : cases) {
        test::TestDoc doc;
        FunReader r(c.text, doc);
        CGradient g;
        EXPECT_FALSE(fun::ReadGradient(r, g)) << c.text;
        EXPECT_EQ(doc.LastMessage(), c.message);
    }
    test::TestDoc doc;
    // The record ends after the position, so the transparency tag is the one reported.
    FunReader r("$col$\n255\n$pos$\n0.5\n", doc);
    CGradientBand b;
    EXPECT_FALSE(fun::ReadGradientBand(r, b));
    EXPECT_EQ(doc.LastMessage(), "expected $tra$ in CGradientBand");
}

TEST(GradientRecords, AnInvalidGradientWritesNothingAndIsTraced) {
    CGradient g;
    g.AddBand(std::make_unique<CGradientBand>(255, 0.0f, 0));
    test::TestDoc doc;
    // A zero here makes the writer return false before its first tag, so no half record reaches
    // the text.
    g.m_nValid = 0;
    FunWriter w3(doc);
    EXPECT_FALSE(fun::WriteGradientFill(w3, g));
    EXPECT_EQ(w3.Text(), "");
    ASSERT_EQ(doc.bugs.size(), 1u);
    EXPECT_EQ(doc.bugs[0], "bad CGradient pointer");
    g.m_nValid = 1;
}

}  // namespace
