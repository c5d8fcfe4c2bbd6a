#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "export/swf/body_export.h"
#include "export/swf/shape_export.h"
#include "formats/swf/import/record_readers.h"
#include "formats/swf/import/swf_input.h"
#include "formats/swf/swf_writer.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/nsided/nsided.h"
#include "kinds/vertex/vertex_shape.h"
#include "kinds/vertex/vertex_swf.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/gradient.h"
#include "model/tween/frame_tweens.h"
#include "model/tween/motion_path.h"
#include "model/tween/tween_shape.h"
#include "support/kind_registries.h"
#include "support/swf/corner_checks.h"
#include "support/swf/shape_reader.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

// A bordered square drawn with the model's own vertex shape, exported as a
// one-frame movie and read back.
TEST(RealShapes, BorderedSquareExportsAtItsPlaceAndColours) {
    BasicMovieContext doc;
    AddVertexKinds(doc.Kinds());
    CFunMovie movie;
    movie.SetDocument(&doc);
    doc.SetCurrentMovie(nullptr, &movie);
    auto parentOwned = std::make_unique<ShapeWV>("square");
    ShapeWV* parent = parentOwned.get();
    parent->SetLevel(0);
    movie.AddShapeParent(std::move(parentOwned));
    auto kfOwned = std::make_unique<CKeyFrame>();
    kfOwned->CreateInitialState();
    CKeyFrame* kf = kfOwned.get();
    movie.AddKeyFrame(std::move(kfOwned));

    auto state = std::make_unique<ShapeWVByFrame>();
    state->SetShapeParent(parent);
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {40.0f, 0.0f}, {40.0f, 40.0f}, {0.0f, 40.0f}})
        state->AddLineVertexAt(x, y, 0);
    state->SetPosition({100, 50});
    state->SetBodyColor(0x0000FF);
    state->SetBorderColor(0x000000);
    state->SetBorderWidth(2);
    state->SetBorderWidthScale(1.5f);
    std::unique_ptr<ShapeByFrame> s = std::move(state);
    ASSERT_TRUE(kf->AddShapeNoUndo(s, &doc));

    SwfWriter w;
    w.Open(8);
    w.WriteHeader(550, 400, Fixed8::FromWhole(12));
    ASSERT_TRUE(ExportSwfBody(w, movie, {}, doc.Kinds())) << w.FailureMessage();
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
    EXPECT_EQ(swf.frameCount, 1);
    ASSERT_GE(swf.tags.size(), 2u);
    test::ReadShape shape;
    ASSERT_TRUE(test::ReadDefineShape3(swf.tags[0].body, shape, error)) << error;
    ASSERT_EQ(shape.fills.size(), 1u);
    EXPECT_EQ((std::vector<uint8_t>(shape.fills[0].rgba, shape.fills[0].rgba + 4)),
              (std::vector<uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(shape.lineWidths, std::vector<uint16_t>{60}) << "border 2 times line scale 1.5";
    ASSERT_EQ(shape.records.size(), 5u);
    EXPECT_EQ(shape.records[0].x, 2000);
    EXPECT_EQ(shape.records[0].y, 1000);
    EXPECT_EQ(shape.records[2].x, 2800);
    EXPECT_EQ(shape.records[2].y, 1800);
    // Bounds: the outline with a pixel's margin and half the border.
    EXPECT_EQ(shape.xMin, 2000 - 20 - 20);
    EXPECT_EQ(shape.yMax, 1800 + 20 + 20);
    movie.DeleteContents();
}

// A movie of vertex-shape squares, with the vertex-shape tween builder installed.
struct VertexSwfMovie {
    VertexSwfMovie() {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        AddVertexKinds(doc.Kinds());
        auto p = std::make_unique<NSidedShape>("square");
        parent = p.get();
        parent->SetLevel(0);
        movie.AddShapeParent(std::move(p));
    }
    ~VertexSwfMovie() { movie.DeleteContents(); }
    CKeyFrame* AddFrame(int tweens) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->m_nTweens = tweens;
        CKeyFrame* raw = kf.get();
        movie.AddKeyFrame(std::move(kf));
        return raw;
    }
    // The first state makes the shape's vertex parents; later ones reuse them. `ease` is the
    // easing kind of the tween that starts here.
    NSidedByFrame* PutSquare(CKeyFrame* kf, float x, ColorRef body, std::uint32_t ease = 0) {
        auto state = std::make_unique<NSidedByFrame>(parent, body, 0, 0, 1);
        const std::pair<float, float> corners[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
        if (parent->GetVertexParentCount() == 0) {
            for (auto [cx, cy] : corners) state->AddLineVertexAt(cx, cy, 0);
        } else {
            for (int i = 0; i < 4; ++i)
                state->AddVertex(std::make_unique<CLineVertexByFrame>(parent->GetVertexParent(i), corners[i].first,
                                                                      corners[i].second));
        }
        state->SetPosition({x, 0});
        state->SetBodyColor(body);
        state->SetBorderWidth(0);
        state->SetEasing(ease);
        NSidedByFrame* raw = state.get();
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        EXPECT_TRUE(kf->AddShapeNoUndo(s, &doc));
        return raw;
    }

    BasicMovieContext doc;
    CFunMovie movie;
    NSidedShape* parent = nullptr;
};

std::vector<test::ReadTag> ExportTags(VertexSwfMovie& m, int expectedFrames) {
    CFunMovie& movie = m.movie;
    SwfWriter w;
    w.Open(8);
    w.WriteHeader(550, 400, Fixed8::FromWhole(12));
    EXPECT_TRUE(ExportSwfBody(w, movie, {}, m.doc.Kinds())) << w.FailureMessage();
    EXPECT_EQ(movie.m_Tweens.size(), 0u) << "the frame's tweens are gone after the export";
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    std::string error;
    EXPECT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
    EXPECT_EQ(swf.frameCount, expectedFrames);
    return swf.tags;
}

TEST(RealShapes, TweensAreBuiltWithoutAnInstalledBuilder) {
    VertexSwfMovie m;
    const auto builder = m.doc.Kinds().Find(&kNSidedKind)->buildTweens;
    m.PutSquare(m.AddFrame(1), 0, 0x0000FF);
    m.PutSquare(m.AddFrame(0), 100, 0xFF0000);
    int shapes = 0;
    for (const auto& t : ExportTags(m, 3)) shapes += t.code == TagCode::DefineShape3;
    EXPECT_EQ(shapes, 3) << "the in-between frame has its own outline";
    EXPECT_EQ(m.doc.Kinds().Find(&kNSidedKind)->buildTweens, builder) << "the program's choice is left as it was";
}

TEST(RealShapes, UnchangedTweenIsWrittenOnce) {
    using enum TagCode;
    VertexSwfMovie m;
    m.PutSquare(m.AddFrame(5), 10, 0x00FF00);
    m.PutSquare(m.AddFrame(0), 10, 0x00FF00);
    std::vector<TagCode> codes;
    for (const auto& t : ExportTags(m, 7)) codes.push_back(t.code);
    EXPECT_EQ(codes, (std::vector{DefineShape3, PlaceObject2, ShowFrame, ShowFrame, ShowFrame, ShowFrame, ShowFrame,
                                  ShowFrame, ShowFrame, End}));
}

TEST(RealShapes, ShortTweenIsAShapePerFrame) {
    // One in-between frame: a shape per frame is smaller than a morph.
    VertexSwfMovie m;
    m.PutSquare(m.AddFrame(1), 0, 0x0000FF);
    m.PutSquare(m.AddFrame(0), 100, 0xFF0000);
    std::vector<int> xs, reds;
    for (const auto& t : ExportTags(m, 3)) {
        EXPECT_NE(t.code, TagCode::DefineMorphShape);
        if (t.code != TagCode::DefineShape3) continue;
        test::ReadShape shape;
        std::string error;
        ASSERT_TRUE(test::ReadDefineShape3(t.body, shape, error)) << error;
        xs.push_back(shape.records.at(0).x);
        reds.push_back(shape.fills.at(0).rgba[0]);
    }
    EXPECT_EQ(xs, (std::vector<int>{0, 1000, 2000}));
    ASSERT_EQ(reds.size(), 3u);
    EXPECT_EQ(reds.front(), 255);
    EXPECT_LT(reds[1], 255);
    EXPECT_GT(reds[1], 0);
    EXPECT_EQ(reds.back(), 0);
}

// Easing kinds of the tests below.
constexpr std::uint32_t kLinear = 0, kQuadraticIn = 1, kElasticIn = 22;

TEST(RealShapes, CurvedTweenIsOneMorphMovedByRatioAndTheNextShapeReplacesItAnew) {
    using enum TagCode;
    VertexSwfMovie m;
    m.PutSquare(m.AddFrame(3), 0, 0x0000FF, kQuadraticIn);
    m.PutSquare(m.AddFrame(0), 100, 0xFF0000);
    auto tags = ExportTags(m, 5);
    std::vector<TagCode> codes;
    for (const auto& t : tags) codes.push_back(t.code);
    // The last key frame's shape does not take the morph's place by a move: players keep
    // showing the morph then. The morph goes first (RemoveObject2) and the shape is placed anew.
    EXPECT_EQ(codes,
              (std::vector{DefineMorphShape, PlaceObject2, ShowFrame, PlaceObject2, ShowFrame, PlaceObject2, ShowFrame,
                           PlaceObject2, ShowFrame, DefineShape3, RemoveObject2, PlaceObject2, ShowFrame, End}));
    test::ReadMorph morph;
    std::string error;
    ASSERT_TRUE(test::ReadDefineMorphShape(tags[0].body, morph, error)) << error;
    EXPECT_EQ(morph.startRecords.at(0).x, 0);
    EXPECT_EQ(morph.endRecords.at(0).x, 2000);
    // Ratios along the quadratic curve: 1/16, 4/16 and 9/16 of the way.
    for (int k = 1; k <= 3; ++k) {
        const auto& body = tags[static_cast<size_t>(1 + 2 * k)].body;
        ASSERT_EQ(body.size(), 5u);
        EXPECT_EQ(body[0], 0x11);
        int ratio = body[3] | (body[4] << 8);
        EXPECT_NEAR(ratio, 65535 * k * k / 16, 2);
    }
    EXPECT_EQ(tags[10].body, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(tags[11].body[0], 0x06) << "a new character with a matrix";
    EXPECT_EQ(tags[11].body[1], 1);
}

TEST(RealShapes, ThreeKeyFramesChainMorphsAtOneDepth) {
    using enum TagCode;
    VertexSwfMovie m;
    m.PutSquare(m.AddFrame(3), 0, 0x0000FF, kQuadraticIn);
    m.PutSquare(m.AddFrame(3), 100, 0x00FF00, kQuadraticIn);
    m.PutSquare(m.AddFrame(0), 100, 0xFF0000);  // only the colour changes in the second tween
    auto tags = ExportTags(m, 9);
    std::vector<TagCode> codes;
    std::vector<uint8_t> placeFlags;
    for (const auto& t : tags) {
        codes.push_back(t.code);
        if (t.code == TagCode::PlaceObject2) placeFlags.push_back(t.body[0]);
    }
    EXPECT_EQ(codes,
              (std::vector{DefineMorphShape, PlaceObject2,  ShowFrame,    PlaceObject2,     ShowFrame,    PlaceObject2,
                           ShowFrame,        PlaceObject2,  ShowFrame,    DefineMorphShape, PlaceObject2, ShowFrame,
                           PlaceObject2,     ShowFrame,     PlaceObject2, ShowFrame,        PlaceObject2, ShowFrame,
                           DefineShape3,     RemoveObject2, PlaceObject2, ShowFrame,        End}));
    // New, three ratio moves, the second morph in place of the first with ratio 0, three
    // ratio moves, then the morph removed and the last key frame's shape placed anew.
    EXPECT_EQ(placeFlags, (std::vector<uint8_t>{0x06, 0x11, 0x11, 0x11, 0x13, 0x11, 0x11, 0x11, 0x06}));
}

TEST(RealShapes, MorphWithDropShadow) {
    using enum TagCode;
    VertexSwfMovie m;
    m.parent->SetShadow(true);
    m.PutSquare(m.AddFrame(3), 0, 0x0000FF, kQuadraticIn);
    m.PutSquare(m.AddFrame(0), 100, 0xFF0000);
    auto tags = ExportTags(m, 5);
    std::vector<TagCode> codes;
    for (const auto& t : tags) codes.push_back(t.code);
    // Shadow morph, morph, both placed; then both moved by ratio in each in-between frame; at
    // the end both morphs go and the plain shadow and shape are placed.
    EXPECT_EQ(codes,
              (std::vector{DefineMorphShape, DefineMorphShape, PlaceObject2, PlaceObject2, ShowFrame,     PlaceObject2,
                           PlaceObject2,     ShowFrame,        PlaceObject2, PlaceObject2, ShowFrame,     PlaceObject2,
                           PlaceObject2,     ShowFrame,        DefineShape3, DefineShape3, RemoveObject2, RemoveObject2,
                           PlaceObject2,     PlaceObject2,     ShowFrame,    End}));
    test::ReadMorph shadow, shape;
    std::string error;
    ASSERT_TRUE(test::ReadDefineMorphShape(tags[0].body, shadow, error)) << error;
    ASSERT_TRUE(test::ReadDefineMorphShape(tags[1].body, shape, error)) << error;
    EXPECT_EQ(shadow.startRecords.at(0).x, shape.startRecords.at(0).x + 100);
    EXPECT_EQ(shadow.endRecords.at(0).y, shape.endRecords.at(0).y + 100);
    // depth 1 for the shadow, 2 for the shape
    EXPECT_EQ(tags[2].body[1], 1);
    EXPECT_EQ(tags[3].body[1], 2);
    EXPECT_EQ(tags[5].body[0], 0x11);
    EXPECT_EQ(tags[5].body[1], 1);
    EXPECT_EQ(tags[16].body, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(tags[17].body, (std::vector<uint8_t>{2, 0}));
    EXPECT_EQ(tags[18].body[0], 0x06);
    EXPECT_EQ(tags[19].body[0], 0x06);
}

// A shape with a blend mode keeps it in each ratio move of its morph (PlaceObject3); a plain
// one is moved by the short PlaceObject2 (the tests above).
TEST(RealShapes, MorphOfABlendedShapeMovesByRatioWithItsBlendMode) {
    VertexSwfMovie m;
    m.parent->SetBlendMode(3);
    m.PutSquare(m.AddFrame(3), 0, 0x0000FF, kQuadraticIn);
    m.PutSquare(m.AddFrame(0), 100, 0xFF0000);
    auto tags = ExportTags(m, 5);
    ASSERT_GE(tags.size(), 8u);
    EXPECT_EQ(tags[0].code, TagCode::DefineMorphShape);
    for (size_t k : {3u, 5u, 7u}) {
        EXPECT_EQ(tags[k].code, TagCode::PlaceObject3) << k;
        ASSERT_FALSE(tags[k].body.empty());
        EXPECT_EQ(tags[k].body.front(), 0x11) << "a move by ratio";
        EXPECT_EQ(tags[k].body.back(), 3) << "the blend mode";
    }
}

// A morph placed where a plain shape stands removes it first, as players put a morph only in
// another morph's place.
TEST(RealShapes, MorphAfterAPlainShapeRemovesItFirst) {
    using enum TagCode;
    VertexSwfMovie m;
    m.PutSquare(m.AddFrame(2), 0, 0x0000FF);                 // a short linear tween: a shape per frame
    m.PutSquare(m.AddFrame(5), 50, 0x0000FF, kQuadraticIn);  // then a curved one: a morph
    m.PutSquare(m.AddFrame(0), 150, 0x0000FF);
    auto tags = ExportTags(m, 10);
    std::vector<TagCode> codes;
    for (const auto& t : tags) codes.push_back(t.code);
    EXPECT_EQ(codes,
              (std::vector{
                  DefineShape3, PlaceObject2, ShowFrame,        DefineShape3,  PlaceObject2, ShowFrame,    DefineShape3,
                  PlaceObject2, ShowFrame,    DefineMorphShape, RemoveObject2, PlaceObject2, ShowFrame,    PlaceObject2,
                  ShowFrame,    PlaceObject2, ShowFrame,        PlaceObject2,  ShowFrame,    PlaceObject2, ShowFrame,
                  PlaceObject2, ShowFrame,    DefineShape3,     RemoveObject2, PlaceObject2, ShowFrame,    End}));
    EXPECT_EQ(tags[3 * 3 + 2].body[0], 0x06) << "the morph is placed as a new character";
}

// Which tweens are written as one morph: only a shape that moves along a curved easing that
// stays within 0..1, or along a motion path, that nothing turns, and whose fills blend. Every
// other tween gets a shape of its own in each of its frames.
TEST(RealShapes, OnlyCurvedTweensWithFillsThatBlendBecomeMorphs) {
    struct SpinEffect : CEffect {
        bool IsSpin() const override { return true; }
        bool IsSpinRotate() const override { return true; }
    };
    auto gradient = [](bool linear) {
        auto g = std::make_unique<CGradient>();
        g->m_bLinear = linear ? 1 : 0;
        g->AddBand(std::make_unique<CGradientBand>(0x00FFFF, 0.0f, 0));
        g->AddBand(std::make_unique<CGradientBand>(0x0000FF, 1.0f, 0));
        return g;
    };
    enum Fill { Solid, Linear, Radial };
    struct Case {
        const char* name;
        std::uint32_t ease;
        bool path, spin;
        Fill start, end;
        bool morph;
    };
    const Case cases[] = {
        {"linear easing", kLinear, false, false, Solid, Solid, false},
        {"quadratic easing", kQuadraticIn, false, false, Solid, Solid, true},
        {"elastic easing leaves 0..1", kElasticIn, false, false, Solid, Solid, false},
        {"a motion path without easing", kLinear, true, false, Solid, Solid, true},
        {"a spin effect", kQuadraticIn, false, true, Solid, Solid, false},
        {"linear gradients", kQuadraticIn, false, false, Linear, Linear, true},
        {"a linear gradient turning radial", kQuadraticIn, false, false, Linear, Radial, false},
        // The tween blends the colour in through a gradient of that colour, which a morph can carry.
        {"a colour turning into a gradient", kQuadraticIn, false, false, Solid, Linear, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VertexSwfMovie m;
        if (c.path) m.parent->SetMotionPath(std::make_unique<CLinearMotionPath>());
        if (c.spin) m.parent->AddEffect(EffectList::SpinRotate, std::make_unique<SpinEffect>());
        NSidedByFrame* a = m.PutSquare(m.AddFrame(5), 0, 0x0000FF, c.ease);
        NSidedByFrame* b = m.PutSquare(m.AddFrame(0), 100, 0x0000FF);
        if (c.start != Solid) a->SetGradient(gradient(c.start == Linear));
        if (c.end != Solid) b->SetGradient(gradient(c.end == Linear));
        int morphs = 0, shapes = 0;
        std::vector<uint8_t> fills;
        for (const auto& t : ExportTags(m, 7)) {
            morphs += t.code == TagCode::DefineMorphShape;
            if (t.code != TagCode::DefineShape3) continue;
            ++shapes;
            test::ReadShape shape;
            std::string error;
            ASSERT_TRUE(test::ReadDefineShape3(t.body, shape, error)) << error;
            ASSERT_EQ(shape.fills.size(), 1u);
            fills.push_back(shape.fills[0].type);
        }
        EXPECT_EQ(morphs, c.morph ? 1 : 0);
        EXPECT_EQ(shapes, c.morph ? 1 : 7);
        // Frame by frame, the key frames keep their own fills.
        if (!c.morph) {
            ASSERT_EQ(fills.size(), 7u);
            EXPECT_EQ(fills.front(), c.start == Solid ? 0x00 : c.start == Linear ? 0x10 : 0x12);
            EXPECT_EQ(fills.back(), c.end == Solid ? 0x00 : c.end == Linear ? 0x10 : 0x12);
        }
    }
}

// A gradient morph shows the body's transparency through its bands: a band of transparency 0 in
// a state of transparency 128 is half seen (alpha 255 - 127).
TEST(RealShapes, GradientMorphBandsCarryTheBodysTransparency) {
    auto gradient = [] {
        auto g = std::make_unique<CGradient>();
        g->m_bLinear = 1;
        g->AddBand(std::make_unique<CGradientBand>(0x00FFFF, 0.0f, 0));
        g->AddBand(std::make_unique<CGradientBand>(0x0000FF, 1.0f, 64));
        return g;
    };
    VertexSwfMovie m;
    NSidedByFrame* a = m.PutSquare(m.AddFrame(5), 0, 0x0000FF, kQuadraticIn);
    NSidedByFrame* b = m.PutSquare(m.AddFrame(0), 100, 0x0000FF);
    a->SetGradient(gradient());
    b->SetGradient(gradient());
    a->SetBodyTrans(128);
    int morphs = 0;
    for (const auto& t : ExportTags(m, 7)) {
        if (t.code != TagCode::DefineMorphShape) continue;
        ++morphs;
        import::MorphShapeTag tag;
        import::SwfInput in(t.body, 8);
        ASSERT_TRUE(import::ReadRecord(in, t.code, tag));
        ASSERT_EQ(tag.fills.size(), 1u);
        const auto& bands = tag.fills[0].gradient;
        ASSERT_EQ(bands.size(), 2u);
        EXPECT_EQ(bands[0].start.color.a, 128);
        // Transparency 64 seen through 128: 64 + (191 * 128 >> 8) = 159.
        EXPECT_EQ(bands[1].start.color.a, 255 - 159);
        // The end state is opaque: its bands keep their own transparency.
        EXPECT_EQ(bands[0].end.color.a, 255);
        EXPECT_EQ(bands[1].end.color.a, 255 - 64);
    }
    EXPECT_EQ(morphs, 1);
}

// The fill styles and bounds of the DefineShape3 tags of an export, in order.
std::vector<import::ShapeTag> ExportedShapes(VertexSwfMovie& m, int version, int frames) {
    SwfWriter w;
    w.Open(version);
    w.WriteHeader(550, 400, Fixed8::FromWhole(12));
    EXPECT_TRUE(ExportSwfBody(w, m.movie, {}, m.doc.Kinds())) << w.FailureMessage();
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    std::string error;
    EXPECT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
    EXPECT_EQ(swf.frameCount, frames);
    std::vector<import::ShapeTag> shapes;
    for (const auto& t : swf.tags) {
        if (t.code != TagCode::DefineShape3) continue;
        import::ShapeTag tag;
        import::SwfInput in(t.body, version);
        EXPECT_TRUE(import::ReadRecord(in, t.code, tag));
        shapes.push_back(tag);
    }
    return shapes;
}

// A picture's in-between frame is placed by the tween's corrections: its whole fill origin, half a
// pixel more where the origin lies between pixels; the key frames by the states' own.
TEST(RealShapes, AnInBetweenFrameOfAPictureTakesTheTweensCorrections) {
    CDavBitmap picture("picture.png");
    picture.m_nCharacterId = 5;
    const struct {
        int version;
        std::pair<int, int> key, between;  // the fill's translation (twips)
    } rows[] = {{8, {-10, -10}, {1010 + 10, 0}}, {6, {-20, -20}, {1010 + 10 - 20, -20}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.version);
        VertexSwfMovie m;
        m.parent->SetShapeBitmap(&picture);
        NSidedByFrame* a = m.PutSquare(m.AddFrame(1), 0, 0x0000FF);
        NSidedByFrame* b = m.PutSquare(m.AddFrame(0), 101, 0x0000FF);
        a->SetFillTransform(AffineF::Translation(0, 0));
        b->SetFillTransform(AffineF::Translation(101, 0));
        const std::vector<import::ShapeTag> shapes = ExportedShapes(m, r.version, 3);
        ASSERT_EQ(shapes.size(), 3u);
        std::vector<std::pair<int, int>> at;
        for (const import::ShapeTag& shape : shapes) {
            ASSERT_EQ(shape.styles.fills.size(), 1u);
            EXPECT_EQ(shape.styles.fills[0].bitmapId, 5);
            at.push_back({shape.styles.fills[0].matrix.tx.value, shape.styles.fills[0].matrix.ty.value});
        }
        EXPECT_EQ(at, (std::vector<std::pair<int, int>>{r.key, r.between, {2020 + r.key.first, r.key.second}}));
        m.parent->SetShapeBitmap(nullptr);
    }
}

// A spin the shape's placement turns it by.
class TurningEffect : public CEffect {
public:
    bool IsSpinRotate() const override { return true; }
    bool IsSpin() const override { return true; }
};

// An in-between frame that spins and rotations turn has 40 twips more room on every side than
// the outline's pixel of margin; one that nothing turns has the margin alone.
TEST(RealShapes, AnInBetweenFrameThatTurnsHasRoomForTheTurn) {
    for (bool turning : {false, true}) {
        SCOPED_TRACE(turning);
        VertexSwfMovie m;
        if (turning) m.parent->AddEffect(EffectList::SpinRotate, std::make_unique<TurningEffect>());
        m.PutSquare(m.AddFrame(1), 0, 0x0000FF);
        m.PutSquare(m.AddFrame(0), 100, 0xFF0000);
        const std::vector<import::ShapeTag> shapes = ExportedShapes(m, 8, 3);
        ASSERT_EQ(shapes.size(), 3u);
        // The square of the in-between frame spans 50 .. 90 pixels across, 0 .. 40 down.
        const Rect& b = shapes[1].bounds;
        const int room = turning ? 40 : 0;
        EXPECT_EQ(b.xMin.value, 1000 - 20 - room);
        EXPECT_EQ(b.xMax.value, 1800 + 20 + room);
        EXPECT_EQ(b.yMin.value, -20 - room);
        EXPECT_EQ(b.yMax.value, 800 + 20 + room);
        // The key frames keep the margin alone.
        EXPECT_EQ(shapes[0].bounds.xMin.value, -20);
        EXPECT_EQ(shapes[2].bounds.xMax.value, 2800 + 20);
    }
}

// A morph's outline of straight edges, told as corners whose bounds are made in the same walk,
// is the definition the records' way makes of it: the same bounds and styles, the start
// outline's records and the end outline's morph records.
TEST(TweenStepPolygon, CornersAndBoundsAreThoseOfTheRecords) {
    using V = OutlineVertex;
    struct Case {
        const char* name;
        bool closed, filled, forward;
        std::uint32_t border;
        PointF position;
        int originX;
        std::vector<V> start, end;
    };
    const Case cases[] = {
        {"a filled, outlined square growing",
         true,
         true,
         true,
         2,
         {100.5f, 7},
         0,
         {{0, 0}, {40, 0}, {40, 40}, {0, 40}},
         {{-5, 2.5f}, {60.4f, 0}, {60, 70.6f}, {-5, 70}}},
        {"backward from the last corner, the pixels rounded",
         true,
         true,
         false,
         1,
         {3.7f, -2.2f},
         0,
         {{0.49f, 0.5f}, {10.55f, 0}, {10, 10.55f}, {-3.5f, 8}},
         {{5, 1}, {30, 0}, {40, 22.5f}, {-9, 18}}},
        {"open: the line goes off before the closing edge",
         false,
         false,
         true,
         3,
         {0, 0},
         0,
         {{0, 0}, {50, 0}, {50, 50}},
         {{-20, 5}, {40, 0}, {7, 90}}},
        {"open and unfilled without a line",
         false,
         false,
         true,
         0,
         {10, 10},
         0,
         {{0, 0}, {5, 0}, {5, 5}},
         {{1, 1}, {6, 0}, {6, 6}}},
        {"zero-length edges and an outline shrunk to one point",
         true,
         true,
         true,
         1,
         {20, 30},
         0,
         {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}},
         {{4, 4}, {4, 4}, {4, 4}, {4, 4}, {4, 4}}},
        {"a flat outline of one row",
         true,
         true,
         false,
         1,
         {0, 0},
         0,
         {{0, 5}, {30, 5}, {60, 5}},
         {{0, 5}, {0, 5}, {90, 5}}},
        {"edges too long for one record",
         true,
         true,
         true,
         1,
         {0, 0},
         0,
         {{0, 0}, {4000, 0}, {4000, 3500}},
         {{-3500, -3500}, {3500, 0}, {0, 3500}}},
        {"far from the origin, the corners saturating",
         true,
         true,
         true,
         1,
         {1.0e9f, -1.0e9f},
         2147000000,
         {{0, 0}, {1.0e8f, 0}, {0, 1.0e8f}},
         {{-1.0e8f, 0}, {2.0e8f, 0}, {0, -3.0e8f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeWV parent("tweened", c.closed ? 1 : 0);
        ShapeWVByFrame copy;
        copy.SetShapeParent(&parent);
        copy.SetPosition(c.position);
        if (c.filled) copy.MarkFilled();
        copy.SetBorderWidthScale(1.5f);
        auto step = [&](const std::vector<V>& vertices) {
            TweenStepOutline s;
            s.copyOf = &copy;
            s.bodyColor = 0x336699;
            s.borderColor = 0x102030;
            s.borderWidth = c.border;
            s.vertices = vertices;
            return s;
        };
        const TweenStepOutline start = step(c.start), end = step(c.end);
        ShapeStateExport how;
        how.forward = c.forward;
        how.offset = PointD{3.25, -1.5};
        how.originX = Twips(c.originX);
        Polygon polygon;
        ShapeDefinition fromStart, fromEnd, recordsStart, recordsEnd;
        ASSERT_TRUE(DefineStepPolygon(start, fromStart, how, polygon, false));
        ASSERT_TRUE(DefineStepPolygon(end, fromEnd, how, polygon, true));
        DefineStepRecords(start, recordsStart, how);
        DefineStepRecords(end, recordsEnd, how);

        test::ExpectCornersMakeTheRecords(polygon, fromStart, recordsStart, recordsEnd);
        EXPECT_EQ(fromEnd.bounds, recordsEnd.bounds);
        EXPECT_EQ(fromEnd.lines, recordsEnd.lines);
        copy.SetShapeParent(nullptr);
    }
}

// Curves and several contours stay with the records; the definition is left as it was.
TEST(TweenStepPolygon, CurvesAndContoursAreLeftToTheRecords) {
    ShapeWV parent("tweened");
    ShapeWVByFrame copy;
    copy.SetShapeParent(&parent);
    TweenStepOutline s;
    s.copyOf = &copy;
    ShapeStateExport how;
    how.forward = true;
    Polygon polygon;
    for (const std::vector<OutlineVertex>& vertices :
         {std::vector<OutlineVertex>{{0, 0}, {10, 0}, {10, 10, 15, 5, true}},
          std::vector<OutlineVertex>{{0, 0}, {10, 0}, {10, 10}, {2, 2, 0, 0, false, true}, {4, 2}, {4, 4}},
          std::vector<OutlineVertex>{}}) {
        s.vertices = vertices;
        ShapeDefinition def;
        def.bounds = Rect{Twips(1), Twips(2), Twips(3), Twips(4)};
        const ShapeDefinition before = def;
        EXPECT_FALSE(DefineStepPolygon(s, def, how, polygon, false));
        EXPECT_EQ(def, before);
    }
    copy.SetShapeParent(nullptr);
}

}  // namespace
}  // namespace glim::swf
