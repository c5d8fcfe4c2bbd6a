#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "export/swf/body_export.h"
#include "export/swf/movie_queries.h"
#include "export/swf/test_shapes.h"
#include "formats/swf/swf_writer.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/tween/motion_path.h"
#include "support/swf/shape_reader.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

struct Movie {
    Movie() {
        doc.Kinds().AddKind(TestVertexKindEntry());
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
    }
    ~Movie() { movie.DeleteContents(); }

    CKeyFrame* AddFrame(int tweens, const std::string& label = "", bool alt = false) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->m_nTweens = tweens;
        kf->SetText(label);
        CKeyFrame* raw = kf.get();
        if (alt)
            movie.AddAltFrame(std::move(kf));
        else
            movie.AddKeyFrame(std::move(kf));
        return raw;
    }
    VertexParent* AddParent(int level) {
        auto p = std::make_unique<VertexParent>();
        p->SetLevel(level);
        VertexParent* raw = p.get();
        movie.AddShapeParent(std::move(p));
        return raw;
    }
    // A 10 x 10 square of the parent at (x, y) in the key frame.
    void Put(CKeyFrame* kf, CShapeParent* p, float x, float y) {
        auto s = std::make_unique<TestShape>(p);
        s->Line(x, y), s->Line(x + 10, y), s->Line(x + 10, y + 10), s->Line(x, y + 10);
        s->m_Bounds =
            RectI{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + 10, static_cast<int>(y) + 10};
        std::unique_ptr<ShapeByFrame> state = std::move(s);
        ASSERT_TRUE(kf->AddShapeNoUndo(state, &doc));
    }

    BasicMovieContext doc;
    CFunMovie movie;
};

// The whole file around the body, read back.
test::ReadSwf Export(Movie& m, BodyExportOptions options = {}) {
    CFunMovie& movie = m.movie;
    SwfWriter w;
    w.Open(8);
    w.WriteHeader(550, 400, Fixed8::FromWhole(12));
    EXPECT_TRUE(ExportSwfBody(w, movie, options, m.doc.Kinds())) << w.FailureMessage();
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    std::string error;
    EXPECT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
    return swf;
}

std::vector<TagCode> Codes(const std::vector<test::ReadTag>& tags) {
    std::vector<TagCode> out;
    for (const auto& t : tags) out.push_back(t.code);
    return out;
}

TEST(BodyExport, EmptyMovieOfOneKeyFrameIsOneFrame) {
    using enum TagCode;
    Movie m;
    m.AddFrame(5);
    auto swf = Export(m);
    EXPECT_EQ(swf.frameCount, 1);
    EXPECT_EQ(Codes(swf.tags), (std::vector<TagCode>{ShowFrame, End}));
}

TEST(BodyExport, UnchangedShapeIsDefinedAndPlacedOnce) {
    using enum TagCode;
    Movie m;
    auto* p = m.AddParent(0);
    auto* a = m.AddFrame(2, "start");
    auto* b = m.AddFrame(0);
    m.Put(a, p, 5, 5);
    m.Put(b, p, 5, 5);
    auto swf = Export(m);
    EXPECT_EQ(swf.frameCount, 4);
    EXPECT_EQ(Codes(swf.tags), (std::vector<TagCode>{FrameLabel, DefineShape3, PlaceObject2, ShowFrame, ShowFrame,
                                                     ShowFrame, ShowFrame, End}));
    EXPECT_EQ(swf.tags[2].body[0], 0x06) << "a new character with a matrix";
    EXPECT_EQ(swf.tags[2].body[1], 1) << "level 0 is depth 1";
}

// A shape that no key frame and no alternate frame holds gives up its depth to the shapes above.
TEST(BodyExport, AShapeNoFrameHoldsGivesUpItsDepth) {
    using enum TagCode;
    for (bool heldByAlternateFrame : {false, true}) {
        SCOPED_TRACE(heldByAlternateFrame);
        Movie m;
        m.AddParent(0);  // in no frame
        auto* alt = m.AddParent(1);
        auto* q = m.AddParent(2);
        m.Put(m.AddFrame(0), q, 5, 5);
        if (heldByAlternateFrame) m.Put(m.AddFrame(0, "", true), alt, 0, 0);
        auto swf = Export(m);
        ASSERT_EQ(Codes(swf.tags), (std::vector<TagCode>{DefineShape3, PlaceObject2, ShowFrame, End}));
        EXPECT_EQ(swf.tags[1].body[1], heldByAlternateFrame ? 2 : 1) << "q's depth";
    }
}

TEST(BodyExport, TheBackgroundImageTakesDepthOneAndLiftsEveryObject) {
    using enum TagCode;
    for (bool nested : {false, true}) {
        SCOPED_TRACE(nested);
        Movie m;
        auto* p = m.AddParent(0);
        auto* a = m.AddFrame(1);
        m.AddFrame(0);
        m.Put(a, p, 5, 5);
        BodyExportOptions options;
        options.nested = nested;
        options.definePass = options.controlPass = nested;
        std::vector<std::pair<uint16_t, uint16_t>> asked;
        options.background = [&](SwfWriterBase&, uint16_t bitmap, uint16_t shape) {
            asked.emplace_back(bitmap, shape);
            return true;
        };
        auto swf = Export(m, options);
        std::vector<uint16_t> placedDepths;
        uint16_t shapeId = 0;
        for (const auto& tag : swf.tags) {
            if (tag.code == DefineShape3) shapeId = static_cast<uint16_t>(tag.body[0] | tag.body[1] << 8);
            if (tag.code == PlaceObject2) placedDepths.push_back(static_cast<uint16_t>(tag.body[1] | tag.body[2] << 8));
        }
        if (nested) {
            // A nested movie keeps the ids in step and places no background.
            EXPECT_TRUE(asked.empty());
            EXPECT_EQ(placedDepths, (std::vector<uint16_t>{1}));
            EXPECT_EQ(shapeId, 3);
        } else {
            ASSERT_EQ(asked.size(), 1u) << "written once, in the first frame";
            EXPECT_EQ(asked[0], (std::pair<uint16_t, uint16_t>{1, 2}));
            EXPECT_EQ(placedDepths, (std::vector<uint16_t>{1, 2}));
            EXPECT_EQ(swf.tags[0].code, TagCode::PlaceObject2);
            EXPECT_EQ(swf.tags[0].body[0], 0x0E) << "a new character with a matrix and a colour transform";
            EXPECT_EQ(shapeId, 3);
        }
    }
}

TEST(BodyExport, ChangedShapeReplacesAndMissingShapeIsRemoved) {
    using enum TagCode;
    Movie m;
    auto* p = m.AddParent(0);
    auto* q = m.AddParent(1);
    auto* a = m.AddFrame(0);
    auto* b = m.AddFrame(0);
    m.AddFrame(0);
    m.Put(a, p, 0, 0);
    m.Put(a, q, 20, 0);
    m.Put(b, p, 30, 0);  // moved
    auto swf = Export(m);
    EXPECT_EQ(swf.frameCount, 3);
    EXPECT_EQ(Codes(swf.tags),
              (std::vector<TagCode>{DefineShape3, PlaceObject2, DefineShape3, PlaceObject2, ShowFrame, RemoveObject2,
                                    DefineShape3, PlaceObject2, ShowFrame, RemoveObject2, ShowFrame, End}));
    EXPECT_EQ(swf.tags[5].body, (std::vector<uint8_t>{2, 0})) << "q leaves depth 2";
    EXPECT_EQ(swf.tags[7].body[0], 0x03) << "p's new outline replaces the old at its depth";
    EXPECT_EQ(swf.tags[9].body, (std::vector<uint8_t>{1, 0}));
}

// What a shape that left the display showed is forgotten, whatever comes in its place meanwhile:
// p leaves as q comes, then comes back beside q and is placed anew (by the id its drawing has),
// while q, unchanged, is left as it stands; q's new outline then replaces q's alone.
TEST(BodyExport, AShapeThatLeftAndCameBackIsPlacedAnewBesideTheShapeThatCameMeanwhile) {
    using enum TagCode;
    Movie m;
    auto* p = m.AddParent(0);
    auto* q = m.AddParent(1);
    // Each key frame's shapes and where they stand across.
    const std::vector<std::vector<std::pair<CShapeParent*, float>>> frames = {
        {{p, 0}}, {{q, 20}}, {{p, 0}, {q, 20}}, {{p, 0}, {q, 40}}};
    for (const auto& shapes : frames) {
        CKeyFrame* kf = m.AddFrame(0);
        for (const auto& [parent, x] : shapes) m.Put(kf, parent, x, 0);
    }
    auto swf = Export(m);
    ASSERT_EQ(Codes(swf.tags),
              (std::vector<TagCode>{DefineShape3, PlaceObject2, ShowFrame, RemoveObject2, DefineShape3, PlaceObject2,
                                    ShowFrame, PlaceObject2, ShowFrame, DefineShape3, PlaceObject2, ShowFrame, End}));
    EXPECT_EQ(swf.tags[3].body, (std::vector<uint8_t>{1, 0})) << "p leaves depth 1";
    EXPECT_EQ(swf.tags[5].body[1], 2) << "q enters at depth 2";
    EXPECT_EQ(swf.tags[7].body[0], 0x06) << "p comes back as a new character";
    EXPECT_EQ(swf.tags[7].body[1], 1) << "at its own depth";
    EXPECT_EQ(swf.tags[7].body[3], swf.tags[0].body[0]) << "with the id its drawing was defined with";
    EXPECT_EQ(swf.tags[10].body[0], 0x03) << "q's new outline replaces q's";
    EXPECT_EQ(swf.tags[10].body[1], 2);
}

// A shape filled with a half transparent bitmap carries its transparency in its placement's colour
// transform, so a new outline is placed anew; the previewed shape instead keeps its place on the
// display list and takes the new outline there.
TEST(BodyExport, ThePreviewedShapeIsReplacedInPlaceNeverRemoved) {
    using enum TagCode;
    struct BitmapFilled : VertexParent {
        CShapeBitmap* GetShapeBitmap() const override { return bitmap; }
        CShapeBitmap* bitmap = nullptr;
    };
    CShapeBitmap picture("picture.png");
    picture.m_nCharacterId = 5;
    for (int mark : {0, 1}) {
        SCOPED_TRACE(mark);
        Movie m;
        auto owned = std::make_unique<BitmapFilled>();
        owned->bitmap = &picture;
        CShapeParent* p = owned.get();
        m.movie.AddShapeParent(std::move(owned));
        auto* a = m.AddFrame(0);
        auto* b = m.AddFrame(0);
        m.Put(a, p, 0, 0);
        m.Put(b, p, 30, 0);  // moved: a new outline
        for (CKeyFrame* kf : {a, b}) kf->GetShape(0)->SetBodyTrans(128);
        BodyExportOptions options;
        if (mark) options.previewed = p;
        auto swf = Export(m, options);
        const std::vector<TagCode> frame2 =
            mark ? std::vector<TagCode>{DefineShape3, PlaceObject2, PlaceObject2, ShowFrame, End}
                 : std::vector<TagCode>{DefineShape3, RemoveObject2, PlaceObject2, ShowFrame, End};
        const std::vector<TagCode> codes = Codes(swf.tags);
        ASSERT_EQ(codes.size(), 3 + frame2.size());
        EXPECT_EQ(std::vector<TagCode>(codes.begin() + 3, codes.end()), frame2);
        if (mark) {
            EXPECT_EQ(swf.tags[4].body[0], 0x03) << "the new outline takes the old one's place";
            EXPECT_EQ(swf.tags[5].body[0] & 0x0E, 0x0C) << "then its matrix and colour transform";
        }
    }
}

// A drawing that comes back is placed by the id it was defined with: 400 key frames of 170 shapes
// (one with a drop shadow), each at a spot of its own that swaps between two places, would need
// 68,400 definitions, past the 16-bit id space, and need 342 (each shape and the shadow at each
// place). The ids stay in order, one per definition.
TEST(BodyExport, ARepeatedDrawingIsDefinedOnceAndPlacedAgain) {
    constexpr int kShapes = 170, kKeyFrames = 400;
    Movie m;
    std::vector<VertexParent*> parents;
    for (int i = 0; i < kShapes; ++i) parents.push_back(m.AddParent(i));
    parents[0]->SetShadow(true);
    for (int k = 0; k < kKeyFrames; ++k) {
        CKeyFrame* kf = m.AddFrame(0);
        for (int i = 0; i < kShapes; ++i)
            m.Put(kf, parents[i], static_cast<float>(i % 20 * 12 + k % 2 * 3), static_cast<float>(i / 20 * 12));
    }
    const auto swf = Export(m);
    std::set<uint16_t> defined;
    std::vector<uint16_t> placed;
    for (const auto& t : swf.tags) {
        if (t.code == TagCode::DefineShape3) {
            test::ReadShape shape;
            std::string error;
            ASSERT_TRUE(test::ReadDefineShape3(t.body, shape, error)) << error;
            EXPECT_EQ(shape.id, defined.size() + 1) << "ids in order, none skipped";
            defined.insert(shape.id);
        }
        if (t.code == TagCode::PlaceObject2 && (t.body[0] & 0x02))
            placed.push_back(static_cast<uint16_t>(t.body[3] | t.body[4] << 8));
    }
    EXPECT_EQ(defined.size(), 2u * (kShapes + 1));
    ASSERT_EQ(placed.size(), static_cast<size_t>(kKeyFrames) * (kShapes + 1));
    for (uint16_t id : placed) EXPECT_TRUE(defined.count(id)) << id;
    // The third key frame shows the first one's drawings again.
    const size_t perFrame = kShapes + 1;
    EXPECT_EQ(std::vector<uint16_t>(placed.begin(), placed.begin() + perFrame),
              std::vector<uint16_t>(placed.begin() + 2 * perFrame, placed.begin() + 3 * perFrame));
}

TEST(BodyExport, SkippedKeyFramesWriteNothing) {
    using enum TagCode;
    Movie m;
    auto* p = m.AddParent(0);
    auto* a = m.AddFrame(3, "skipped");
    m.Put(a, p, 0, 0);
    a->m_bSkipInExport = 1;
    m.AddFrame(0);
    auto swf = Export(m);
    EXPECT_EQ(swf.frameCount, 1);
    EXPECT_EQ(Codes(swf.tags), (std::vector<TagCode>{ShowFrame, End}));
}

TEST(BodyExport, APortionEndingBeforeTheLastKeyFrameEndsWithItsOwnShapes) {
    using enum TagCode;
    // Key frame 0 exported alone: its shape stays on the stage, with no tween frames toward the
    // skipped key frame and no removal written after the last ShowFrame.
    Movie m;
    auto* p = m.AddParent(0);
    auto* q = m.AddParent(1);
    auto* a = m.AddFrame(3);
    auto* b = m.AddFrame(0);
    m.Put(a, p, 0, 0);
    m.Put(b, q, 10, 0);
    b->m_bSkipInExport = 1;
    auto swf = Export(m);
    EXPECT_EQ(swf.frameCount, 1);
    EXPECT_EQ(Codes(swf.tags), (std::vector<TagCode>{DefineShape3, PlaceObject2, ShowFrame, End}));
}

TEST(BodyExport, NestedPassesSplitDefinitionsFromControlTagsWithTheSameIds) {
    using enum TagCode;
    Movie m;
    auto* p = m.AddParent(0);
    m.Put(m.AddFrame(1), p, 0, 0);
    m.Put(m.AddFrame(0), p, 10, 0);

    SwfWriter w;
    w.Open(8);
    w.WriteHeader(550, 400, Fixed8::FromWhole(12));
    BodyExportOptions define;
    define.nested = define.definePass = true;
    ASSERT_TRUE(ExportSwfBody(w, m.movie, define, m.doc.Kinds()));
    int after = w.CharacterIdCounter();
    w.SetCharacterIdCounter(0);
    w.BeginSpriteTag();
    w.WriteU16(static_cast<uint16_t>(after + 1));
    w.WriteU16(3);
    BodyExportOptions control;
    control.nested = control.controlPass = true;
    ASSERT_TRUE(ExportSwfBody(w, m.movie, control, m.doc.Kinds()));
    EXPECT_EQ(w.CharacterIdCounter(), after);
    w.WriteEnd();
    w.EndSpriteTag();
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
    EXPECT_EQ(Codes(swf.tags), (std::vector<TagCode>{DefineShape3, DefineShape3, DefineSprite, End}));
    EXPECT_EQ(Codes(swf.tags[2].children),
              (std::vector<TagCode>{PlaceObject2, ShowFrame, ShowFrame, PlaceObject2, ShowFrame, End}));
    // The control pass places the ids the definitions pass defined.
    EXPECT_EQ(swf.tags[2].children[3].body[3], swf.tags[1].body[0]);
}

TEST(BodyExport, AlternateFramesOverlayOrReplaceTheKeyFrames) {
    using enum TagCode;
    for (int altOnly : {0, 1}) {
        SCOPED_TRACE(altOnly);
        Movie m;
        auto* p = m.AddParent(0);
        auto* q = m.AddParent(1);
        m.Put(m.AddFrame(1, "key"), p, 0, 0);
        m.AddFrame(0);
        m.Put(m.AddFrame(3, "alt", true), q, 20, 0);
        m.movie.m_AltShow.alone = altOnly;
        m.movie.m_AltShow.merged = !altOnly;
        auto swf = Export(m);
        EXPECT_EQ(swf.frameCount, GetExportFrameCount(m.movie));
        std::string label(swf.tags.at(0).body.begin(), swf.tags.at(0).body.end() - 1);
        if (altOnly) {
            // One alternate frame: the movie's only (and last) frame.
            EXPECT_EQ(swf.frameCount, 1);
            EXPECT_EQ(label, "alt");
            EXPECT_EQ(Codes(swf.tags), (std::vector<TagCode>{FrameLabel, DefineShape3, PlaceObject2, ShowFrame, End}));
        } else {
            // The alternate frame's 3 in-between frames replace the key frame's 1.
            EXPECT_EQ(swf.frameCount, 4 + 1);
            EXPECT_EQ(label, "key");
            EXPECT_EQ(Codes(swf.tags), (std::vector<TagCode>{FrameLabel, DefineShape3, PlaceObject2, DefineShape3,
                                                             PlaceObject2, ShowFrame, ShowFrame, ShowFrame, ShowFrame,
                                                             RemoveObject2, RemoveObject2, ShowFrame, End}));
        }
    }
}

// A shape that the next frame holds only by its alternate frame stays on the display as it is.
TEST(BodyExport, AShapeTheNextAlternateFrameHoldsStaysShown) {
    using enum TagCode;
    Movie m;
    auto* p = m.AddParent(0);
    m.Put(m.AddFrame(0), p, 0, 0);
    m.AddFrame(0);
    m.AddFrame(0, "", true);
    m.Put(m.AddFrame(0, "", true), p, 0, 0);
    m.movie.m_AltShow.merged = true;
    auto swf = Export(m);
    EXPECT_EQ(Codes(swf.tags), (std::vector<TagCode>{DefineShape3, PlaceObject2, ShowFrame, ShowFrame, End}));
}

TEST(BodyExport, MainMovieEndingWithANewMotionScriptGetsTwelveMoreFrames) {
    // A motion script of the current engine.
    struct MotionScript : CEffect {
        bool IsTextEffect() const override { return true; }
    };
    Movie m;
    auto* p = m.AddParent(0);
    p->AddEffect(EffectList::MotionScripts, std::make_unique<MotionScript>());
    m.AddFrame(0);
    m.Put(m.AddFrame(0), p, 0, 0);
    EXPECT_EQ(Export(m).frameCount, 2 + 12);
    BodyExportOptions nested;
    nested.nested = nested.controlPass = true;
    SwfWriter w;
    w.Open(8);
    ASSERT_TRUE(ExportSwfBody(w, m.movie, nested, m.doc.Kinds()));
    EXPECT_EQ(w.FramesWritten(), 2) << "nested movies get no extra frames";
}

// The clip an effect writes for a shape stands in for it where the shape enters; in the key
// frames after, the clip keeps that placement and plays on, while a shape's own clip of any other
// kind follows the shape.
TEST(BodyExport, AnEffectsClipKeepsThePlacementItEnteredWith) {
    struct MotionScript : CEffect {
        bool IsTextEffect() const override { return true; }
    };
    for (bool effect : {false, true}) {
        SCOPED_TRACE(effect ? "motion script" : "no effect");
        Movie m;
        auto* p = m.AddParent(0);
        if (effect) p->AddEffect(EffectList::MotionScripts, std::make_unique<MotionScript>());
        m.Put(m.AddFrame(0), p, 0, 0);
        m.Put(m.AddFrame(0), p, 50, 0);
        BodyExportOptions options;
        options.effectStandIn = [](const ShapeByFrame& s) {
            const RectI box = s.Bounds();
            return std::optional<EffectStandIn>(
                EffectStandIn{7, "clip", PointF{static_cast<float>(box.left), static_cast<float>(box.top)}});
        };
        const auto swf = Export(m, options);
        using enum TagCode;
        // Entered, by its name, in the first frame; in the second moved, or left as it is.
        std::vector<TagCode> expected{PlaceObject2, ShowFrame};
        if (!effect) expected.push_back(PlaceObject2);
        expected.insert(expected.end(), {ShowFrame, End});
        EXPECT_EQ(Codes(swf.tags), expected);
    }
}

TEST(BodyExport, BlendModeUsesPlaceObject3FromVersion8) {
    using enum TagCode;
    Movie m;
    auto* p = m.AddParent(0);
    p->SetBlendMode(3);
    m.Put(m.AddFrame(0), p, 0, 0);
    auto swf = Export(m);
    ASSERT_EQ(Codes(swf.tags), (std::vector<TagCode>{DefineShape3, PlaceObject3, ShowFrame, End}));
    // flags (character, matrix; blend mode), depth 1, id 1, identity matrix, blend mode 3
    EXPECT_EQ(swf.tags[1].body, (std::vector<uint8_t>{0x06, 0x02, 1, 0, 1, 0, 0x02, 0x00, 3}));
}

TEST(BodyExport, DropShadowIsDefinedFirstAndPlacedOneDepthBelow) {
    using enum TagCode;
    Movie m;
    auto* p = m.AddParent(0);
    p->SetShadow(true);
    p->SetShadowColor(0x000080);
    p->SetShadowTrans(192);
    auto* a = m.AddFrame(0);
    m.AddFrame(0);
    m.Put(a, p, 0, 0);
    auto swf = Export(m);
    ASSERT_EQ(Codes(swf.tags), (std::vector<TagCode>{DefineShape3, DefineShape3, PlaceObject2, PlaceObject2, ShowFrame,
                                                     RemoveObject2, RemoveObject2, ShowFrame, End}));
    test::ReadShape shadow, shape;
    std::string error;
    ASSERT_TRUE(test::ReadDefineShape3(swf.tags[0].body, shadow, error)) << error;
    ASSERT_TRUE(test::ReadDefineShape3(swf.tags[1].body, shape, error)) << error;
    EXPECT_EQ(shadow.id, 1);
    EXPECT_EQ(shape.id, 2);
    EXPECT_EQ((std::vector<uint8_t>(shadow.fills.at(0).rgba, shadow.fills.at(0).rgba + 4)),
              (std::vector<uint8_t>{0x80, 0, 0, 63}));
    // Moved by the shadow offset (5, 5 pixels).
    EXPECT_EQ(shadow.records.at(0).x, shape.records.at(0).x + 100);
    EXPECT_EQ(shadow.records.at(0).y, shape.records.at(0).y + 100);
    EXPECT_EQ(swf.tags[2].body, (std::vector<uint8_t>{0x06, 1, 0, 1, 0, 0x02, 0x00}));
    EXPECT_EQ(swf.tags[3].body, (std::vector<uint8_t>{0x06, 2, 0, 2, 0, 0x02, 0x00}));
    EXPECT_EQ(swf.tags[5].body, (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(swf.tags[6].body, (std::vector<uint8_t>{2, 0}));
}

}  // namespace
}  // namespace glim::swf

namespace glim::swf {
namespace {

TEST(BodyExport, FrameActionsGoBeforeTheFirstFrameOfTheirKeyAndAlternateFrames) {
    using enum TagCode;
    Movie m;
    m.AddFrame(1);
    m.AddFrame(0);
    m.AddFrame(0, "", true);
    m.movie.m_AltShow.merged = true;
    BodyExportOptions options;
    std::vector<int> asked;
    options.frameActions = [&](SwfWriterBase& w, const CKeyFrame&, int index) {
        asked.push_back(index);
        w.BeginTag(TagCode::DoAction);
        w.WriteU8(0);
        w.EndTag();
        return true;
    };
    auto swf = Export(m, options);
    EXPECT_EQ(asked, (std::vector<int>{0, 0, 1}));  // key frame 0 and the alternate frame shown with it, key frame 1
    // (the alternate frame's tween count of 0 stands for the key frame's)
    EXPECT_EQ(Codes(swf.tags), (std::vector<TagCode>{DoAction, DoAction, ShowFrame, DoAction, ShowFrame, End}));
    // A failed action write ends the export.
    options.frameActions = [](SwfWriterBase&, const CKeyFrame&, int) { return false; };
    SwfWriter w;
    w.Open(8);
    EXPECT_FALSE(ExportSwfBody(w, m.movie, options, m.doc.Kinds()));
}

TEST(BodyExport, ALoneFrameBehindAPreloaderGetsTwoMoreThatStop) {
    using enum TagCode;
    Movie m;
    m.AddFrame(4);
    BodyExportOptions options;
    options.preloaderStop = true;
    auto swf = Export(m, options);
    EXPECT_EQ(swf.frameCount, 3);
    ASSERT_EQ(Codes(swf.tags), (std::vector<TagCode>{ShowFrame, ShowFrame, DoAction, ShowFrame, End}));
    EXPECT_EQ(swf.tags[2].body, (std::vector<uint8_t>{0x07, 0x00}));
    m.AddFrame(0);
    EXPECT_EQ(Export(m, options).frameCount, 5 + 1);  // more than one key frame: nothing added
}

// A square whose bounds follow its position, as a drawn shape's do.
class PathSquare : public TestShape {
public:
    using TestShape::TestShape;
    RectF BoundsF(const BoundsMapping&) const override {
        const PointF at = Position();
        return {at.x, at.y, at.x + 10, at.y + 10};
    }
};

TEST(BodyExport, ShapesWithALinearPathAreLaidOnItExceptInTheControlPass) {
    for (bool controlPass : {false, true}) {
        SCOPED_TRACE(controlPass);
        Movie m;
        auto* p = m.AddParent(0);
        std::vector<ShapeByFrame*> states;
        // Key frames 0, 1 and 3 hold the square; key frame 2 does not, and still counts in the time.
        const float xs[] = {0, 70, -1, 90};
        for (float x : xs) {
            CKeyFrame* kf = m.AddFrame(0);
            if (x < 0) continue;
            auto s = std::make_unique<PathSquare>(p);
            s->SetPosition({x, 20});
            states.push_back(s.get());
            std::unique_ptr<ShapeByFrame> state = std::move(s);
            ASSERT_TRUE(kf->AddShapeNoUndo(state, &m.doc));
        }
        p->SetMotionPath(std::make_unique<CLinearMotionPath>());
        BodyExportOptions options;
        options.nested = options.controlPass = controlPass;
        Export(m, options);
        // A third of the way from 0 to 90.
        EXPECT_FLOAT_EQ(states[1]->Position().x, controlPass ? 70.0f : 30.0f);
        EXPECT_FLOAT_EQ(states[1]->Position().y, 20.0f);
        EXPECT_FLOAT_EQ(states[2]->Position().x, 90.0f);
    }
}

}  // namespace
}  // namespace glim::swf
