// Non-text symbols in the SWF body: one definition of the drawing for every instance, each
// instance placed with its matrix and colour adds, moved by a tween and left alone while it
// stays the same.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "export/swf/body_export.h"
#include "formats/swf/import/record_readers.h"
#include "formats/swf/import/swf_input.h"
#include "formats/swf/swf_writer.h"
#include "model/effect/effect.h"
#include "support/shared_glyph_movie.h"
#include "support/swf/place_reader.h"
#include "support/swf/shape_reader.h"
#include "support/swf/swf_reader.h"
#include "support/turning_symbol.h"

namespace glim {
namespace {

using swf::TagCode;

struct SharedGlyphMovie : testing::SharedGlyphMovie {
    void Place(CKeyFrame* kf, int symbol, PointF at, ColorRef body, AffineF t) {
        ASSERT_TRUE(testing::SharedGlyphMovie::Place(kf, symbol, at, body, t));
    }
    // The body's tags, frame by frame (split at ShowFrame).
    std::vector<std::vector<swf::test::ReadTag>> Export(swf::BodyExportOptions options = {}) {
        swf::SwfWriter w;
        w.Open(8);
        w.WriteHeader(550, 400, swf::Fixed8::FromWhole(12));
        EXPECT_TRUE(swf::ExportSwfBody(w, movie, options, doc.Kinds())) << w.FailureMessage();
        w.WriteEnd();
        auto bytes = w.FinishToBytes();
        swf::test::ReadSwf read;
        std::string error;
        EXPECT_TRUE(bytes && swf::test::ReadSwfFile(*bytes, read, error)) << error;
        std::vector<std::vector<swf::test::ReadTag>> frames(1);
        for (auto& tag : read.tags) {
            if (tag.code == TagCode::ShowFrame)
                frames.emplace_back();
            else if (tag.code != TagCode::End)
                frames.back().push_back(tag);
        }
        frames.pop_back();  // after the last ShowFrame
        return frames;
    }
};

swf::import::PlaceObjectTag PlacementOf(const swf::test::ReadTag& tag) {
    swf::import::PlaceObjectTag p;
    swf::import::SwfInput in(tag.body, 8);
    EXPECT_TRUE(swf::import::ReadRecord(in, tag.code, p));
    return p;
}

std::vector<swf::import::PlaceObjectTag> PlacementsOf(const std::vector<swf::test::ReadTag>& frame) {
    std::vector<swf::import::PlaceObjectTag> out;
    for (const auto& tag : frame)
        if (tag.code == TagCode::PlaceObject2) out.push_back(PlacementOf(tag));
    return out;
}

int CountOf(const std::vector<swf::test::ReadTag>& frame, TagCode code) {
    int n = 0;
    for (const auto& tag : frame) n += tag.code == code;
    return n;
}

TEST(NonTextSymbolExport, InstancesShareOneDefinitionPlacedWithTheirMatrixAndColour) {
    SharedGlyphMovie m;
    CKeyFrame* kf = m.Frame(0);
    m.Place(kf, 0, {20, 100}, MakeRgb(255, 0, 0), {2, 0, 0, 1, 0, 0});
    m.Place(kf, 1, {30, 200}, MakeRgb(0, 0, 0), {0.5f, 0, 0.25f, 0.5f, 0, 0});
    const auto frames = m.Export();
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(CountOf(frames[0], TagCode::DefineShape3), 1);
    swf::test::ReadShape drawing;
    std::string error;
    for (const auto& tag : frames[0]) {
        if (tag.code == TagCode::DefineShape3) {
            ASSERT_TRUE(swf::test::ReadDefineShape3(tag.body, drawing, error)) << error;
        }
    }
    // The drawing is in the glyph's own coordinates: its box starts at its origin (less the margin).
    EXPECT_LE(drawing.xMin, 0);
    EXPECT_GE(drawing.xMin, -40);
    EXPECT_LE(drawing.xMax, 40 * 20 + 40);

    const auto placed = PlacementsOf(frames[0]);
    ASSERT_EQ(placed.size(), 2u);
    struct Expected {
        int tx, ty;
        double a, b, c, d;
        std::optional<int> addRed;
    };
    const Expected expected[] = {{400, 2000, 2.0, 0, 0, 1.0, 255}, {600, 4000, 0.5, 0, 0.25, 0.5, std::nullopt}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& p = placed[i];
        EXPECT_FALSE(p.move);
        ASSERT_TRUE(p.characterId);
        EXPECT_EQ(*p.characterId, drawing.id);
        ASSERT_TRUE(p.matrix);
        EXPECT_EQ(p.matrix->tx.value, expected[i].tx);
        EXPECT_EQ(p.matrix->ty.value, expected[i].ty);
        EXPECT_NEAR(p.matrix->a.ToDouble(), expected[i].a, 1e-4);
        EXPECT_NEAR(p.matrix->b.ToDouble(), expected[i].b, 1e-4);
        EXPECT_NEAR(p.matrix->c.ToDouble(), expected[i].c, 1e-4);
        EXPECT_NEAR(p.matrix->d.ToDouble(), expected[i].d, 1e-4);
        // The black glyph shown red adds red; shown black it needs no colour transform.
        if (expected[i].addRed) {
            ASSERT_TRUE(p.colorTransform && p.colorTransform->add);
            EXPECT_EQ(p.colorTransform->add->r, *expected[i].addRed);
            EXPECT_EQ(p.colorTransform->add->g, 0);
        } else {
            EXPECT_FALSE(p.colorTransform);
        }
    }
    EXPECT_LT(placed[0].depth, placed[1].depth);
    // The symbol that defined the drawing keeps its box in twips.
    const CShapeNonText& first = *m.symbols[0];
    EXPECT_EQ((std::vector<int>{first.GetExportLeft(), first.GetExportRight(), first.GetExportTop(),
                                first.GetExportBottom()}),
              (std::vector<int>{0, 800, 0, 800}));
}

TEST(NonTextSymbolExport, ATweenMovesTheInstanceAndAStillOneWritesNothing) {
    SharedGlyphMovie m;
    for (int k = 0; k < 2; ++k) {
        CKeyFrame* kf = m.Frame(k == 0 ? 3 : 0);
        m.Place(kf, 0, {20.0f + 80 * k, 100}, MakeRgb(255, 0, 0), {1, 0, 0, 1, 0, 0});
        m.Place(kf, 1, {20, 200}, MakeRgb(0, 0, 255), {1, 0, 0, 1, 0, 0});
    }
    const auto frames = m.Export();
    ASSERT_EQ(frames.size(), 5u);
    int defined = 0;
    for (const auto& f : frames) defined += CountOf(f, TagCode::DefineShape3);
    EXPECT_EQ(defined, 1);
    const uint16_t movingDepth = PlacementsOf(frames[0]).at(0).depth;
    int lastX = 400;
    for (size_t f = 1; f < frames.size(); ++f) {
        SCOPED_TRACE(f);
        // Three in-between frames, then the next key frame: each moves the instance on.
        const auto placed = PlacementsOf(frames[f]);
        ASSERT_EQ(placed.size(), 1u) << "only the moving instance is written";
        const auto& p = placed[0];
        EXPECT_TRUE(p.move);
        EXPECT_FALSE(p.characterId);
        EXPECT_EQ(p.depth, movingDepth);
        ASSERT_TRUE(p.matrix);
        EXPECT_GT(p.matrix->tx.value, lastX);
        lastX = p.matrix->tx.value;
        EXPECT_FALSE(p.colorTransform) << "the colour stays as first placed";
    }
    EXPECT_EQ(lastX, 100 * 20);
}

// An instance turned an eighth more at each key frame about a point that stays put: the body finds
// that point for the tween, whose in-between frames turn the instance about it (rather than step
// its matrix's entries); the point is forgotten once the body is written.
TEST(NonTextSymbolExport, ATweenTurnsAnInstanceAboutThePointItTurnsAboutFromKeyFrameToKeyFrame) {
    SharedGlyphMovie m;
    for (const int tweens : {3, 3, 0}) m.Frame(tweens);
    const PointF stage{200, 150};  // where the square's middle (20, 20) stays
    CShapeNonText* wheel = test::AddTurningSymbol(m.context, m.movie, stage);
    ASSERT_NE(wheel, nullptr);
    const auto frames = m.Export();
    ASSERT_EQ(frames.size(), 9u);
    for (size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE(f);
        const auto placed = PlacementsOf(frames[f]);
        ASSERT_EQ(placed.size(), 1u);
        ASSERT_TRUE(placed[0].matrix);
        const swf::Matrix& mx = *placed[0].matrix;
        // Turned, never shrunk (as a step of each of the matrix's entries would), with the
        // square's middle, 400 twips from its corner each way, where it stays.
        EXPECT_NEAR(mx.a.ToDouble() * mx.a.ToDouble() + mx.b.ToDouble() * mx.b.ToDouble(), 1.0, 1e-3);
        EXPECT_NEAR(mx.a.ToDouble() * 400 + mx.c.ToDouble() * 400 + mx.tx.value, stage.x * 20, 4.0);
        EXPECT_NEAR(mx.b.ToDouble() * 400 + mx.d.ToDouble() * 400 + mx.ty.value, stage.y * 20, 4.0);
    }
    EXPECT_EQ(wheel->m_bRotCentreSet, 0);
}

TEST(NonTextSymbolExport, EachInstanceGetsItsOwnShadowBelowIt) {
    SharedGlyphMovie m;
    for (CShapeNonText* s : m.symbols) {
        s->SetShadow(1);
        s->SetShadowOffset({5, 3});
    }
    CKeyFrame* kf = m.Frame(0);
    m.Place(kf, 0, {20, 100}, MakeRgb(0, 0, 0), {2, 0, 0, 2, 0, 0});
    m.Place(kf, 1, {20, 200}, MakeRgb(0, 0, 0), {1, 0, 0, 1, 0, 0});
    const auto frames = m.Export();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(CountOf(frames[0], TagCode::DefineShape3), 3) << "the drawing once, a shadow for each instance";
    const auto placed = PlacementsOf(frames[0]);
    ASSERT_EQ(placed.size(), 4u);
    for (size_t i = 0; i < 4; i += 2) {
        const auto &shadow = placed[i], &object = placed[i + 1];
        EXPECT_EQ(shadow.depth + 1, object.depth);
        EXPECT_NE(*shadow.characterId, *object.characterId);
        ASSERT_TRUE(shadow.matrix && object.matrix);
        EXPECT_EQ(shadow.matrix->tx.value, object.matrix->tx.value + 100);
        EXPECT_EQ(shadow.matrix->ty.value, object.matrix->ty.value + 60);
        EXPECT_EQ(shadow.matrix->a, object.matrix->a);
    }
}

// A transition that doubles an instance doubles its shadow's offset too: the shadow stays where
// it falls from the grown instance.
TEST(NonTextSymbolExport, AShadowsOffsetGrowsWithItsInstance) {
    class Doubling : public CEffect {
    public:
        bool IsSimpleTransition() const override { return true; }
        void ApplyScaleFactor(int, int, int, int, float* zoom) override { *zoom *= 2.0f; }
    };
    SharedGlyphMovie m;
    CShapeNonText* s = m.symbols[0];
    s->SetShadow(1);
    s->SetShadowOffset({5, -3});
    s->AddEffect(EffectList::Transitions, std::make_unique<Doubling>());
    m.Place(m.Frame(0), 0, {20, 100}, MakeRgb(0, 0, 0), {1, 0, 0, 1, 0, 0});
    const auto frames = m.Export();
    ASSERT_EQ(frames.size(), 1u);
    const auto placed = PlacementsOf(frames[0]);
    ASSERT_EQ(placed.size(), 2u);
    const auto &shadow = placed[0], &object = placed[1];
    ASSERT_TRUE(shadow.matrix && object.matrix);
    EXPECT_EQ(object.matrix->a.ToDouble(), 2.0) << "the instance is doubled";
    EXPECT_EQ(shadow.matrix->a, object.matrix->a);
    EXPECT_EQ(shadow.matrix->tx.value, object.matrix->tx.value + 2 * 5 * 20);
    EXPECT_EQ(shadow.matrix->ty.value, object.matrix->ty.value - 2 * 3 * 20);
}

TEST(NonTextSymbolExport, BitmapCachingAndBlendModesArePlacedWithPlaceObject3) {
    struct Case {
        bool cached;
        int blend;
        TagCode code;
        uint8_t flags3;
    };
    // PlaceObject3's second flag byte: 0x02 blend mode, 0x04 bitmap caching.
    using enum TagCode;
    for (const Case c : {Case{false, 1, PlaceObject2, 0}, Case{true, 1, PlaceObject3, 0x04},
                         Case{false, 3, PlaceObject3, 0x02}, Case{true, 3, PlaceObject3, 0x06}}) {
        SCOPED_TRACE(::testing::Message() << c.cached << " " << c.blend);
        SharedGlyphMovie m;
        m.symbols[0]->SetCachedAsBitmap(c.cached);
        m.symbols[0]->SetBlendMode(c.blend);
        CKeyFrame* kf = m.Frame(0);
        m.Place(kf, 0, {20, 100}, MakeRgb(0, 0, 0), {1, 0, 0, 1, 0, 0});
        const auto frames = m.Export();
        ASSERT_EQ(frames.size(), 1u);
        const swf::test::ReadTag* placed = nullptr;
        for (const auto& tag : frames[0])
            if (tag.code == TagCode::PlaceObject2 || tag.code == TagCode::PlaceObject3) placed = &tag;
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->code, c.code);
        if (c.code != TagCode::PlaceObject3) continue;
        swf::test::ReadPlace3 read;
        std::string error;
        ASSERT_TRUE(swf::test::ReadPlaceObject3(placed->body, read, error)) << error;
        EXPECT_EQ(read.flags3, c.flags3);
    }
}

}  // namespace
}  // namespace glim
