#include "effects/filter/filters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/app/effect_tables.h"
#include "effects/builtin.h"
#include "effects/effect_fields.h"
#include "export/swf/body_export.h"
#include "formats/swf/swf_writer.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/param_holder.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "support/kind_registries.h"
#include "support/square_movie.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

using namespace glim;
using Bytes = std::vector<uint8_t>;

namespace {

using swf::TagCode;

template <class Fn>
Bytes Written(Fn write) {
    swf::SwfWriter w;
    w.Open(8);
    const std::size_t start = w.Position();
    write(w);
    w.FlushBits();
    const auto all = w.Buffer();
    return Bytes(all.begin() + static_cast<std::ptrdiff_t>(start), all.end());
}

Bytes Record(const CFilterEffect& f, float t = 0.0f) {
    return Written([&](swf::SwfWriterBase& w) { f.WriteFilterRecord(w, t); });
}

Bytes Fixed(double v) {
    const auto n = static_cast<uint32_t>(static_cast<int32_t>(v * 65536.0));
    return {static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),
            static_cast<uint8_t>(n >> 24)};
}

Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<float> Floats(const Bytes& bytes, std::size_t from, std::size_t count) {
    std::vector<float> out(count);
    for (std::size_t i = 0; i < count; ++i) std::memcpy(&out[i], bytes.data() + from + 4 * i, 4);
    return out;
}

TEST(FilterCurves, EvaluationAndVariation) {
    struct Case {
        const char* curve;
        float t;
        float multiplier;
    };
    const Case cases[] = {
        {kDefaultCurve, 0.0f, 1.0f},    {kDefaultCurve, 0.37f, 1.0f},  {kDefaultCurve, 1.5f, 1.0f},
        {"#50|0#100|100", 0.5f, 0.75f}, {"#50|20#100|80", 0.1f, 1.0f}, {"#50|20#100|80", 0.9f, 1.0f},
        {"#50|20#100|80", 0.2f, 0.5f},  {"#20|50#80|50", 0.5f, 0.2f},  {"#30|50", 0.5f, 1.0f},
        {"#0|0#200|100", 2.0f, 2.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(EvaluateCurve(c.curve, c.t), c.multiplier) << c.curve << " " << c.t;
    EXPECT_FALSE(HasCurveVariation("#100|0#100|100"));
    EXPECT_TRUE(HasCurveVariation("#100|0#99|100"));
    EXPECT_TRUE(HasCurveVariation("#100|0#-100|100"));
}

TEST(FilterCurves, ScaledFixedPointOutput) {
    const std::string half = "#50|0#50|100";
    struct Case {
        int base;
        const std::string* curve;
        Bytes bytes;
        bool angle;
    };
    const std::string flat = kDefaultCurve;
    const Case cases[] = {
        {5, &flat, {0x00, 0x00, 0x05, 0x00}, false}, {-3, &flat, {0x00, 0x00, 0xFD, 0xFF}, false},
        {5, &half, {0x00, 0x80, 0x02, 0x00}, false}, {-3, &half, {0x00, 0x80, 0xFE, 0xFF}, false},
        {45, &flat, {0x0F, 0xC9, 0x00, 0x00}, true}, {-90, &flat, {0x5F, 0xB6, 0x04, 0x00}, true},
    };
    for (const Case& c : cases) {
        const Bytes got = Written([&](swf::SwfWriterBase& w) {
            if (c.angle)
                WriteScaledAngle(w, c.base, *c.curve, 0.5f);
            else
                WriteScaledFixed(w, c.base, *c.curve, 0.5f);
        });
        EXPECT_EQ(got, c.bytes) << c.base;
    }
}

TEST(FilterRecords, NewFiltersWriteTheirRecords) {
    const Bytes fixed5 = Fixed(5), angle45 = {0x0F, 0xC9, 0x00, 0x00};
    EXPECT_EQ(Record(CDropShadowFilter()),
              Cat({{0x00, 0x00, 0x00, 0x00, 0x7F}, fixed5, fixed5, angle45, Fixed(3), {0x00, 0x01, 0x21}}));
    EXPECT_EQ(Record(CBlurFilter()), Cat({{0x01}, fixed5, fixed5, {0x08}}));
    const Bytes glow = Record(CGlowFilter());
    EXPECT_EQ(Bytes(glow.begin() + 1, glow.begin() + 5), (Bytes{0xFF, 0x00, 0x00, 0x7F}));

    CGradientBevelFilter bevel;
    bevel.BuildParameterList();
    ASSERT_EQ(bevel.GetListItemCount(), 3);
    const Bytes b = Record(bevel);
    EXPECT_EQ(b[1], 3);
    EXPECT_EQ(Bytes(b.begin() + 14, b.begin() + 17), (Bytes{0, 128, 255}));
    CGradientGlowFilter oneBand;
    oneBand.AddToFirstList({0x123456, 0.3f, 0});
    oneBand.BuildParameterList();
    EXPECT_EQ(oneBand.GetListItemCount(), 3);

    // An alpha curve scales the colour's alpha.
    CDropShadowFilter fading;
    fading.m_AlphaCurve = "#0|0#100|100";
    EXPECT_EQ(Record(fading, 0.5f)[4], 63);
    EXPECT_TRUE(fading.HasKeyedVariation());
    EXPECT_FALSE(CDropShadowFilter().HasKeyedVariation());
}

TEST(FilterRecords, ColourMatrix) {
    struct Case {
        int hue, saturation, brightness, contrast;
        const char* contrastCurve;
        float diagonal, offset;
    };
    const Case cases[] = {
        {0, 0, 0, 0, kDefaultCurve, 1.0f, 0.0f},
        {0, 0, 50, 0, kDefaultCurve, 1.0f, 50.0f},
        {0, 0, 0, 100, kDefaultCurve, 11.0f, -635.0f},
        {0, 0, 0, -100, kDefaultCurve, 0.0f, 63.5f},
        // A curve point above 100 % holds contrast at the table's end.
        {0, 0, 0, 100, "#150|0#150|100", 11.0f, -635.0f},
    };
    for (const Case& c : cases) {
        CAdjustColorFilter f;
        f.m_Hue = c.hue, f.m_Saturation = c.saturation, f.m_Brightness = c.brightness, f.m_Contrast = c.contrast;
        f.m_ContrastCurve = c.contrastCurve;
        const Bytes bytes = Record(f);
        ASSERT_EQ(bytes.size(), 81u);
        EXPECT_EQ(bytes[0], 6);
        const std::vector<float> m = Floats(bytes, 1, 20);
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 5; ++col) {
                float expected = row == col ? (row < 3 ? c.diagonal : 1.0f) : 0.0f;
                if (col == 4 && row < 3) expected = c.offset;
                EXPECT_NEAR(m[static_cast<std::size_t>(row * 5 + col)], expected, 1e-3) << row << "," << col;
            }
        }
    }
}

TEST(FilterRecords, ConvolutionBlendsWithTheIdentity) {
    for (int strength : {0, 100}) {
        CConvolutionFilter f;
        f.m_Strength = strength;
        f.m_Bias = 4;
        const Bytes bytes = Record(f);
        ASSERT_EQ(bytes.size(), 1u + 2 + 4 + 4 + 36 + 4 + 1);
        EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 3), (Bytes{5, 3, 3}));
        const std::vector<float> v = Floats(bytes, 3, 11);
        EXPECT_EQ(v[0], 1.0f);
        EXPECT_EQ(v[1], 4.0f);
        for (int i = 0; i < 9; ++i) {
            const float expected = strength == 0 ? (i == 4 ? 1.0f : 0.0f) : f.m_Kernel[i];
            EXPECT_NEAR(v[static_cast<std::size_t>(2 + i)], expected, 1e-6) << strength << " " << i;
        }
        EXPECT_EQ(Bytes(bytes.end() - 5, bytes.end()), (Bytes{0, 0, 0, 0, 0x01}));
    }
}

TEST(FilterParameters, GradientTextsAndReadBack) {
    EXPECT_EQ(GradientText({{0xFFFFFF, 0.0f, 255}}), "#16777215|0");
    EXPECT_EQ(GradientText({{0, 1.0f, 0}}), "#4278190080|10000");
    EXPECT_EQ(GradientText({{0x0000FF, 0.5f, 255}}), "#16711680|5000");
    const std::vector<FilterBand> back = ParseGradientText("#16777215|0#4278190080|10000#16711680|5000");
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].color, 0xFFFFFFu);
    EXPECT_EQ(back[0].transparency, 255);
    EXPECT_EQ(back[1].color, 0u);
    EXPECT_FLOAT_EQ(back[1].position, 1.0f);
    EXPECT_EQ(back[2].color, 0x0000FFu);
    EXPECT_FLOAT_EQ(back[2].position, 0.5f);

    // Rows built from a drop shadow and edited come back into its fields.
    CDropShadowFilter shadow;
    shadow.m_Color = 0x123456;
    shadow.BuildParameterList();
    EXPECT_EQ(shadow.GetParameterCount(), 11);
    ParameterRows rows(shadow.Parameters());
    rows.SetText(3040, "90");
    rows.SetCurve(3040, "#100|0#50|100");
    rows.SetIndex(3425, 2);
    EXPECT_EQ(shadow.ReadValuesFromHolder(rows), 1);
    EXPECT_EQ(shadow.m_Angle, 90);
    EXPECT_EQ(shadow.m_AngleCurve, "#100|0#50|100");
    EXPECT_EQ(shadow.m_Quality, 2);
    EXPECT_EQ(shadow.m_Color, 0x123456);
    EXPECT_EQ(shadow.ReadValuesFromHolder(ParameterRows()), 0);

    // A newly chosen kernel brings its bias and values.
    EffectTables tables;
    tables.LoadConvolutionMatrices(std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data/Bin", nullptr);
    const std::vector<ConvolutionMatrix>& kernels = tables.ConvolutionMatrices();
    ASSERT_GT(kernels.size(), 1u);
    const int chosenIndex = static_cast<int>(kernels.size()) - 2;
    const ConvolutionMatrix& chosen = kernels[static_cast<std::size_t>(chosenIndex)];
    CConvolutionFilter conv;
    conv.SetKernels(&tables.ConvolutionMatrices());
    conv.BuildParameterList();
    ParameterRows convRows(conv.Parameters());
    convRows.SetIndex(3828, chosenIndex);
    conv.ReadValuesFromHolder(convRows);
    EXPECT_EQ(conv.m_KernelKey, chosen.id);
    EXPECT_EQ(conv.m_Bias, chosen.param);
    EXPECT_EQ(conv.m_Kernel[4], chosen.kernel[4]);
}

TEST(FilterCopies, CloneKeepsValuesCurvesAndBands) {
    CGradientGlowFilter glow;
    glow.m_BlurX = 17;
    glow.m_DistanceCurve = "#10|0#20|100";
    glow.AddToFirstList({0x0000FF, 0.25f, 9});
    std::unique_ptr<CEffect> copy = glow.Clone();
    auto* g = static_cast<CFilterEffect*>(copy.get());
    EXPECT_TRUE(g->IsGradientGlowFilter());
    EXPECT_EQ(g->m_BlurX, 17);
    EXPECT_EQ(g->m_DistanceCurve, "#10|0#20|100");
    ASSERT_EQ(g->GetListItemCount(), 1);
    g->ClearFirstList();
    EXPECT_EQ(glow.GetListItemCount(), 1);
    EXPECT_EQ(CDropShadowFilter().GetMinPlayerVersion(), 8);
    EXPECT_FALSE(CDropShadowFilter().IsTextEffect());
    std::string name;
    CDropShadowFilter().GetShortName(name);
    EXPECT_EQ(name, "drop shadow");
}

// A 100 x 100 square with each filter, through the movie export, read back by
// the tests' own reader.
TEST(FilterExport, EachFilterOnASquareIsPlacedWithItsRecord) {
    test::SquareMovie m(50, 50, 100, 0);
    for (FilterKind k :
         {FilterKind::DropShadow, FilterKind::Blur, FilterKind::Glow, FilterKind::Bevel, FilterKind::GradientGlow,
          FilterKind::Convolution, FilterKind::AdjustColor, FilterKind::GradientBevel}) {
        std::unique_ptr<CFilterEffect> f = MakeFilter(k);
        f->BuildParameterList();  // the gradient filters take their default bands
        m.square->AddEffect(EffectList::Filters, std::move(f));
    }
    auto bytes = m.Export();
    ASSERT_TRUE(bytes);
    std::string error;
    swf::test::ReadSwf file;
    ASSERT_TRUE(swf::test::ReadSwfFile(*bytes, file, error)) << error;
    const swf::test::ReadTag* place = nullptr;
    for (const auto& t : file.tags)
        if (t.code == TagCode::PlaceObject3) place = &t;
    ASSERT_TRUE(place);
    swf::test::ReadPlace3 read;
    ASSERT_TRUE(swf::test::ReadPlaceObject3(place->body, read, error)) << error;
    ASSERT_EQ(read.filters.size(), 8u);
    const uint8_t ids[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(read.filters[i].id, ids[i]);
    const auto& shadow = read.filters[0];
    EXPECT_EQ(shadow.colors, (std::vector<uint32_t>{0x0000007F}));
    EXPECT_EQ(shadow.fixed[0], 5.0);
    EXPECT_NEAR(shadow.fixed[2], 0.785398, 1e-4);
    EXPECT_EQ(shadow.fixed[3], 3.0);
    EXPECT_EQ(shadow.strength, 1.0);
    EXPECT_TRUE(shadow.composite);
    EXPECT_FALSE(shadow.inner);
    EXPECT_EQ(shadow.passes, 1);
    EXPECT_EQ(read.filters[1].fixed, (std::vector<double>{5.0, 5.0}));
    EXPECT_EQ(read.filters[2].colors, (std::vector<uint32_t>{0xFF00007F}));
    EXPECT_EQ(read.filters[3].colors, (std::vector<uint32_t>{0xF9F9F9FF, 0x333333FF}));
    EXPECT_TRUE(read.filters[3].inner);
    EXPECT_EQ(read.filters[4].colors, (std::vector<uint32_t>{0xFFFFFF00, 0x000000FF}));
    EXPECT_EQ(read.filters[4].ratios, (std::vector<uint8_t>{0, 255}));
    EXPECT_EQ(read.filters[5].matrixX, 3);
    EXPECT_TRUE(read.filters[5].preserveAlpha);
    EXPECT_EQ(read.filters[6].floats.size(), 20u);
    EXPECT_EQ(read.filters[7].ratios, (std::vector<uint8_t>{0, 128, 255}));
}

}  // namespace
