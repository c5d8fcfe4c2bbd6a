// SWF movies imported into a movie: shapes cut into symbol glyphs, the display
// list turned into key frames and in-between frames, labels and frame scripts.

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "actions/action.h"
#include "document/swf_import/import_fixture.h"
#include "formats/swf/button.h"
#include "kinds/clip/clip.h"

namespace glim {
namespace {

using namespace swfimport_test;

// The frames held after the last change go to a key frame that repeats it: the last key frame
// plays none of its in-between frames, and the movie keeps its length.
TEST(SwfMovieImport, UnchangedFramesBecomeTheInBetweenFramesOfTheKeyFrameBeforeThem) {
    // A row names the tags of a movie and the timeline expected from them. Key frames plus their
    // in-between frames add up to the ShowFrames written: three frames become {1, 0}, two key
    // frames and one in-between frame. The last row has no ShowFrame, and End closes its frame. An
    // entry of at lists the instances of one key frame in depth order, in twips, so tweens and at
    // need the same length in a row.
    struct Case {
        const char* name;
        std::function<void(swf::SwfWriter&)> frames;
        std::vector<int> tweens;                           // per key frame
        std::vector<std::vector<std::pair<int, int>>> at;  // per key frame, the instances' places
    };
    const Case cases[] = {
        {"one placement, three frames",
         [](swf::SwfWriter& w) {
             // One change, then two frames that repeat it: frame 1 is the first key frame, frame 2
             // its in-between frame, and frame 3 the second key frame, with the same place.
             swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 400));
             for (int i = 0; i < 3; ++i) w.WriteShowFrame();
         },
         {1, 0},
         {{{200, 400}}, {{200, 400}}}},
        {"a move in the third frame",
         [](swf::SwfWriter& w) {
             swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 400));
             w.WriteShowFrame();
             w.WriteShowFrame();
             // The move falls between the second and the third ShowFrame, so it shows from frame 3
             // on. Frame 2 is in-between, frame 3 a key frame, and frame 4 the key frame that
             // repeats it: 3 + 1 = 4 frames.
             swf::WritePlaceObject2(w, MoveTo(1, 600, 400));
             w.WriteShowFrame();
             w.WriteShowFrame();
         },
         {1, 0, 0},
         {{{200, 400}}, {{600, 400}}, {{600, 400}}}},
        {"a move right after a new placement in the same frame",
         [](swf::SwfWriter& w) {
             swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 400));
             w.WriteShowFrame();
             // Depth 2 is filled before depth 1 moves, and both changes belong to frame 2. They
             // must not split it into two key frames, and the expected list still starts with
             // depth 1, at its new place (100, 100).
             swf::WritePlaceObject2(w, PlaceAt(1, 2, 0, 0));
             swf::WritePlaceObject2(w, MoveTo(1, 100, 100));
             w.WriteShowFrame();
         },
         {0, 0},
         {{{200, 400}}, {{100, 100}, {0, 0}}}},
        {"a removal and nothing left",
         [](swf::SwfWriter& w) {
             swf::WritePlaceObject2(w, PlaceAt(1, 1, 20, 20));
             w.WriteShowFrame();
             // The object is removed by its depth. An emptied stage is a change too, so frame 2
             // gets a key frame without shapes, and frame 3 repeats it as the held end of the
             // movie.
             swf::WriteRemoveObject2(w, 1);
             w.WriteShowFrame();
             w.WriteShowFrame();
         },
         {0, 0, 0},
         {{{20, 20}}, {}, {}}},
        {"no ShowFrame before End still gives a key frame",
         [](swf::SwfWriter& w) { swf::WritePlaceObject2(w, PlaceAt(1, 1, 40, 60)); },
         {0},
         {{{40, 60}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedMovie m(Movie([&](swf::SwfWriter& w) {
            // Character 1 of the rows is defined ahead of their tags, because a placement refers
            // to a character the file has already defined.
            swf::WriteDefineShape3(w, Square(1, 400, {255, 0, 0, 255}));
            c.frames(w);
        }));
        ASSERT_TRUE(m.result.ok) << m.result.error;
        // An ASSERT, since the loop below takes key frames by index and a timeline that came out
        // short would be read past its end.
        ASSERT_EQ(m.movie.GetKeyFrameCount(), static_cast<int>(c.tweens.size()));
        EXPECT_EQ(m.result.keyFramesWritten, static_cast<int>(c.tweens.size()));
        for (size_t k = 0; k < c.tweens.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(m.Frame(static_cast<int>(k)).GetTreeName(), std::to_string(k + 1)) << "named by position";
            EXPECT_EQ(m.Tweens(static_cast<int>(k)), c.tweens[k]);
            // Checked before the places, so that a surplus instance fails here and i stays within
            // the frame's shapes. An empty entry, as after the removal, expects 0 shapes and skips
            // the inner loop.
            ASSERT_EQ(m.Frame(static_cast<int>(k)).GetShapeCount(), static_cast<int>(c.at[k].size()));
            std::vector<std::pair<int, int>> at;
            for (size_t i = 0; i < c.at[k].size(); ++i) {
                const CNonTextByFrame* s = m.Instance(static_cast<int>(k), static_cast<int>(i));
                ASSERT_NE(s, nullptr);
                at.push_back(m.TwipsOf(*s));
            }
            EXPECT_EQ(at, c.at[k]);
        }
    }
}

TEST(SwfMovieImport, AMoveWithoutOtherChangesWaitsForTheFrameAndKeepsTheInstancesSymbol) {
    // A move changes the object already at its depth. The import must answer with a second
    // per-frame instance tied to the same shape parent, so that both key frames show states of one
    // object.
    ImportedMovie m(Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 255, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        w.WriteShowFrame();
        // The tag names depth 1 and a new matrix; with a set to 2.0 as well, this one tag both
        // shifts the square by 100 twips and doubles its horizontal scale.
        swf::PlaceObject scale = MoveTo(1, 100, 0);
        scale.matrix->a = swf::Fixed16::FromDouble(2.0);
        swf::WritePlaceObject2(w, scale);
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 2);
    const CNonTextByFrame* first = m.Instance(0, 0);
    const CNonTextByFrame* second = m.Instance(1, 0);
    ASSERT_TRUE(first && second);
    // Were the instance shared, the scale of frame 2 would show in frame 1 as well. The last
    // expectation covers that: the first frame still has 1.0.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->GetShapeParent(), second->GetShapeParent());
    EXPECT_EQ(m.TwipsOf(*second), std::make_pair(100, 0));
    EXPECT_FLOAT_EQ(second->InstanceTransform().a, 2.0f);
    EXPECT_FLOAT_EQ(first->InstanceTransform().a, 1.0f);
}

TEST(SwfMovieImport, ContoursBecomeGlyphsWithTheirStylesAndPlacementsShareThem) {
    // Two contours: a red square with a 10-twip black border, then an open
    // curved line that takes no new style and so keeps both, its fill too.
    swf::ShapeDefinition s = Square(1, 400, {255, 0, 0, 255}, 1, {{swf::Twips(10), {0, 0, 0, 255}}});
    // Holds a new pen position and no style. The empty fields leave the fills and the line in
    // force as they are; they do not clear them.
    s.records.push_back(swf::StyleChange{Tw(1000, 0), std::nullopt, std::nullopt, std::nullopt});
    // The first point is the control point, the second the end of the curve, both measured from
    // the shape's origin and not from the pen. Nothing leads back to (1000, 0), which leaves the
    // contour open.
    s.records.push_back(swf::CurvedEdge{Tw(1020, 0), Tw(1020, 20)});
    // A move that draws nothing leaves no glyph.
    s.records.push_back(swf::StyleChange{Tw(0, 0), std::nullopt, std::nullopt, std::nullopt});
    ImportedMovie m(Movie([&](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, s);
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        swf::WritePlaceObject2(w, PlaceAt(1, 2, 2000, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 1);
    ASSERT_EQ(m.Frame(0).GetShapeCount(), 4);  // two contours, placed twice
    // Glyphs are counted per contour, shape parents per contour and placement: 2 contours give 2
    // glyph parents, and placed twice they give 2 * 2 = 4 shape parents.
    EXPECT_EQ(m.movie.GetSymbolGlyphParentCount(), 2);
    EXPECT_EQ(m.movie.GetShapeParentCount(), 4);

    // Instances follow the placements by depth and, within a placement, the contours in record
    // order: 0 and 1 are the square and the curve at depth 1, 2 and 3 the same pair at depth 2.
    const CNonTextByFrame* square = m.Instance(0, 0);
    const CNonTextByFrame* curve = m.Instance(0, 1);
    const CNonTextByFrame* squareAgain = m.Instance(0, 2);
    ASSERT_TRUE(square && curve && squareAgain);
    // The pointers are compared, not the outlines: a second glyph of equal form would fail here.
    EXPECT_EQ(square->GetGlyph(), squareAgain->GetGlyph());
    EXPECT_EQ(square->GetBodyColor(), MakeRgb(255, 0, 0));

    const CNonTextGlyph* sq = square->GetGlyph();
    // A vertex stands for the end of an edge, so four edges give four vertices and the start point
    // adds none. The last edge returns to the start, which makes the contour closed.
    ASSERT_EQ(sq->GetVertexCount(), 4);
    EXPECT_TRUE(sq->IsFilled());
    EXPECT_TRUE(sq->GetShapeParent()->IsClosed());
    // 10 twips are 10 / 20 = 0.5 pixel. The whole-number width holds 1, and the effective width
    // carries the real 0.5.
    EXPECT_EQ(sq->GetBorderWidth(), 1u);
    EXPECT_FLOAT_EQ(sq->GetEffectiveBorderWidth(), 0.5f);

    const CNonTextGlyph* cv = curve->GetGlyph();
    // One curved edge gives one vertex; the start at (50, 0) pixels is not counted.
    ASSERT_EQ(cv->GetVertexCount(), 1);
    EXPECT_TRUE(cv->IsFilled());
    EXPECT_FALSE(cv->GetShapeParent()->IsClosed());
    const CVertexByFrame* v = cv->GetVertex(0);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->GetParent()->IsSpline());
    // Twips over 20: the end (1020, 20) becomes (51, 1) and the control point (1020, 0) becomes
    // (51, 0).
    EXPECT_EQ((std::vector<float>{v->GetX(), v->GetY(), v->GetControlX(), v->GetControlY()}),
              (std::vector<float>{51.0f, 1.0f, 51.0f, 0.0f}));
    EXPECT_EQ(cv->GetBodyColor(), MakeRgb(255, 0, 0));
}

TEST(SwfMovieImport, EveryContourOfOneFillIsFilled) {
    // One fill style named once, then moves alone: three squares of that fill.
    swf::ShapeDefinition s = Square(1, 400, {255, 0, 0, 255});
    for (int x : {1000, 2000}) {
        // The pen goes to x = 1000, then to 2000. With squares 400 wide, the three contours lie
        // apart and share no edge. The fill has to be carried across this move, or the later
        // squares would come out unfilled.
        s.records.push_back(swf::StyleChange{Tw(x, 0), std::nullopt, std::nullopt, std::nullopt});
        // The offsets go round the square and end with (0, 0), back at the corner, which closes
        // the contour. For x = 1000 the edges end at (1400, 0), (1400, 400), (1000, 400) and
        // (1000, 0).
        for (const auto& [dx, dy] : {std::pair{400, 0}, {400, 400}, {0, 400}, {0, 0}})
            s.records.push_back(swf::StraightEdge{Tw(x + dx, dy)});
    }
    ImportedMovie m(Movie([&](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, s);
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    ASSERT_EQ(m.Frame(0).GetShapeCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CNonTextByFrame* square = m.Instance(0, i);
        ASSERT_NE(square, nullptr);
        const CNonTextGlyph* g = square->GetGlyph();
        ASSERT_EQ(g->GetVertexCount(), 4);
        EXPECT_TRUE(g->IsFilled());
        EXPECT_TRUE(g->GetShapeParent()->IsClosed());
        EXPECT_EQ(g->GetBodyColor(), MakeRgb(255, 0, 0));
    }
}

TEST(SwfMovieImport, ColourTransformsRecolourTheInstance) {
    // A channel is multiplied by its term over 256, cut to a whole number, raised by the added
    // term and then held between 0 and 255. Alpha is scaled likewise, but the model keeps
    // transparency, which is 255 minus alpha.
    struct Case {
        swf::ColorTransform cx;
        swf::Rgba fill;
        ColorRef body;
        uint32_t transparency;
    };
    swf::ColorTransform half;
    // The terms run red, green, blue, alpha, and 256 leaves a channel unchanged. Red 255 gives 255
    // * 128 / 256 = 127, cut from 127.5. Alpha 255 also gives 127, so the transparency is 255 -
    // 127 = 128.
    half.mult = swf::ColorTransform::Terms{128, 256, 256, 128};
    swf::ColorTransform halfPlus = half;
    // Red 250 is halved to 125 and then raised to 135; adding first would give 130. Green 200 +
    // 300 = 500 is held at 255.
    halfPlus.add = swf::ColorTransform::Terms{10, 300, 0, 0};
    // The last row tests the lower bound: green 200 - 300 = -100 is held at 0. Its alpha stays
    // 255, hence transparency 0.
    const Case cases[] = {
        {half, {255, 200, 0, 255}, MakeRgb(127, 200, 0), 128},
        {halfPlus, {250, 200, 0, 255}, MakeRgb(135, 255, 0), 128},
        {swf::ColorTransform::Add(0, -300, 0, 0), {255, 200, 0, 255}, MakeRgb(0, 200, 0), 0},
    };
    for (const Case& c : cases) {
        ImportedMovie m(Movie([&](swf::SwfWriter& w) {
            swf::WriteDefineShape3(w, Square(1, 400, c.fill));
            swf::PlaceObject p = PlaceAt(1, 1, 0, 0);
            // The transform belongs to the placement and not to the definition, so the result is
            // read from the instance below and not from its glyph.
            p.colorTransform = c.cx;
            swf::WritePlaceObject2(w, p);
            w.WriteShowFrame();
        }));
        ASSERT_TRUE(m.result.ok) << m.result.error;
        const CNonTextByFrame* s = m.Instance(0, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetBodyColor(), c.body);
        EXPECT_EQ(s->GetBodyTrans(), c.transparency);
    }
}

TEST(SwfMovieImport, LabelsAndFrameScriptsGoToTheirKeyFrames) {
    ImportedMovie m(Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        w.WriteShowFrame();
        w.WriteShowFrame();
        // A label alone makes a key frame; the script is the frame's stop.
        w.WriteFrameLabel("intro");
        // Written between the same two ShowFrames as the label, so both must land on the key frame
        // of frame 3. Frames 1 and 2 are alike and share the key frame before it.
        DoAction(w, {0x07, 0x00});
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 2);
    std::string label;
    // GetText fills the string passed in, so label holds the text of the key frame asked last.
    m.Frame(0).GetText(label);
    EXPECT_EQ(label, "");
    m.Frame(1).GetText(label);
    EXPECT_EQ(label, "intro");
    EXPECT_EQ(m.Frame(0).GetActionCount(), 0);
    ASSERT_EQ(m.Frame(1).GetActionCount(), 1);
    const auto* action = dynamic_cast<const Action*>(m.Frame(1).GetAction(0));
    ASSERT_NE(action, nullptr);
    // The class tells a frame's script from a button's, which the button test below expects as
    // BtnActionScripting.
    EXPECT_EQ(action->Class(), ActionClass::ActionScripting);
    EXPECT_EQ(action->GetText(), "stop();");
    // The square stays on in the labelled frame.
    EXPECT_EQ(m.Frame(1).GetShapeCount(), 1);
    EXPECT_EQ(m.Frame(1).GetStateCount() > 0, true);
}

TEST(SwfMovieImport, WhatIsNotCarriedOverIsReportedAndDamageEndsWithAMessage) {
    // A placement of an undefined character and a clip depth are reported.
    ImportedMovie reported(Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 0, 255}));
        // Character 9 has no definition, so this placement gives a message and no instance, and
        // the import goes on with the next tag. Such a loss leaves ok true, unlike the damage
        // further down.
        swf::WritePlaceObject2(w, PlaceAt(9, 1, 0, 0));
        swf::PlaceObject mask = PlaceAt(1, 2, 0, 0);
        // The square still gets its instance, and the clip depth is dropped with a message. That
        // makes one shape and two messages, in the order of the tags.
        mask.clipDepth = 5;
        swf::WritePlaceObject2(w, mask);
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(reported.result.ok) << reported.result.error;
    EXPECT_EQ(reported.result.report, (std::vector<std::string>{kSwfMissingShape, kSwfClipDepth}));
    EXPECT_EQ(reported.Frame(0).GetShapeCount(), 1);

    // A sprite that places itself inside its own definition: that placement is missing (a movie
    // that held itself would never be freed, nor end when drawn or exported).
    ImportedMovie itself(Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 0, 255}));
        swf::BeginDefineSprite(w, 5, 1);
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        // Names the sprite whose definition is still being read. Dropping this placement must not
        // cost the square at depth 1, which is the one shape expected inside.
        swf::WritePlaceObject2(w, PlaceAt(5, 2, 0, 0));
        w.WriteShowFrame();
        swf::EndDefineSprite(w);
        swf::WritePlaceObject2(w, PlaceAt(5, 1, 0, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(itself.result.ok) << itself.result.error;
    EXPECT_EQ(itself.result.report, std::vector<std::string>{kSwfMissingShape});
    ASSERT_EQ(itself.Frame(0).GetShapeCount(), 1);
    const auto* outer = dynamic_cast<const CShapeSprite*>(itself.Frame(0).GetShape(0)->GetShapeParent());
    ASSERT_TRUE(outer && outer->GetMovie());
    const CFunMovie& inner = *outer->GetMovie();
    ASSERT_EQ(inner.GetKeyFrameCount(), 1);
    EXPECT_EQ(inner.GetKeyFrame(0)->GetShapeCount(), 1);
    // Looks for the loop itself: no shape parent inside the sprite may hold the sprite's own
    // movie. The cast gives null for the square, which the && allows for.
    for (int i = 0; i < inner.GetShapeParentCount(); ++i) {
        const auto* clip = dynamic_cast<const CShapeSprite*>(inner.GetShapeParent(i));
        EXPECT_FALSE(clip && clip->GetMovie() == &inner);
    }

    // A file cut inside its second frame keeps the first, with a message.
    const Bytes whole = SquareMovedInTheSecondFrame();
    for (size_t cut : {whole.size() - 2, whole.size() - 6}) {
        SCOPED_TRACE(cut);
        Bytes bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        ImportedMovie damaged(bytes);
        EXPECT_FALSE(damaged.result.ok);
        EXPECT_FALSE(damaged.result.error.empty());
        // At least one, because the test leaves open how much of the cut second frame is kept; the
        // rule is that the first frame survives.
        EXPECT_GE(damaged.movie.GetKeyFrameCount(), 1);
    }

    // A file that is no SWF leaves the movie alone.
    ImportedMovie none(Bytes{'X', 'Y', 'Z', 8, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(none.result.ok);
    EXPECT_EQ(none.movie.GetKeyFrameCount(), 0);
}

// The defined characters have 2000 slots: the next one is reported and ends the import. (The
// placements have as many, but every placement makes a shape of its own, so the movie's limit of
// shapes is met first.)
TEST(SwfMovieImport, TheTwoThousandAndFirstCharacterEndsTheImport) {
    // 2000 fills the slots exactly and must still import, and 2001 is the first count that does
    // not fit. Testing both sides catches a limit that is off by one.
    for (const int characters : {2000, 2001}) {
        SCOPED_TRACE(characters);
        ImportedMovie imported(Movie([characters](swf::SwfWriter& w) {
            // The ids differ, so each definition needs a slot of its own. A single placement keeps
            // the movie's limit of shapes out of this test.
            for (int id = 1; id <= characters; ++id)
                swf::WriteDefineShape3(w, Square(static_cast<uint16_t>(id), 400, {0, 0, 0, 255}));
            swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
            w.WriteShowFrame();
        }));
        const bool over = characters > 2000;
        const auto reported =
            std::count(imported.result.report.begin(), imported.result.report.end(), std::string(kSwfTooManyObjects));
        // One message and a false ok belong together here: a missing shape is passed over, but
        // running out of slots stops the import.
        EXPECT_EQ(reported, over ? 1 : 0);
        EXPECT_EQ(imported.result.ok, !over) << imported.result.error;
    }
}

// Two definitions with one id: the first is the one placed, whatever the kinds.
TEST(SwfMovieImport, TheFirstDefinitionOfAnIdIsTheOnePlaced) {
    // Gives the clip behind the first shape of frame 0, or null if that shape is of another kind.
    // It reads shape 0 unchecked, so its callers assert the shape count first.
    const auto clipOf = [](const ImportedMovie& m) {
        return dynamic_cast<const CShapeSprite*>(m.Frame(0).GetShape(0)->GetShapeParent());
    };
    // Defines sprite 1 around a green square. The square has id 2, which leaves id 1 to the
    // sprite, and its colour tells it from the red and blue rivals.
    const auto greenSprite = [](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(2, 400, {0, 255, 0, 255}));
        swf::BeginDefineSprite(w, 1, 1);
        swf::WritePlaceObject2(w, PlaceAt(2, 1, 0, 0));
        w.WriteShowFrame();
        swf::EndDefineSprite(w);
    };

    ImportedMovie shapes(Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {255, 0, 0, 255}));
        swf::WriteDefineShape3(w, Square(1, 400, {0, 255, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(shapes.result.ok) << shapes.result.error;
    ASSERT_EQ(shapes.Frame(0).GetShapeCount(), 1);
    ASSERT_TRUE(shapes.Instance(0, 0));
    // Red is the first definition; green would mean that the later one had replaced it.
    EXPECT_EQ(shapes.Instance(0, 0)->GetBodyColor(), MakeRgb(255, 0, 0));

    // A sprite defined first is placed, not the later shape of its id.
    ImportedMovie spriteFirst(Movie([&](swf::SwfWriter& w) {
        greenSprite(w);
        swf::WriteDefineShape3(w, Square(1, 400, {255, 0, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(spriteFirst.result.ok) << spriteFirst.result.error;
    ASSERT_EQ(spriteFirst.Frame(0).GetShapeCount(), 1);
    EXPECT_TRUE(clipOf(spriteFirst));

    // A second sprite of the id keeps its frames to itself and places nothing.
    ImportedMovie sprites(Movie([&](swf::SwfWriter& w) {
        greenSprite(w);
        swf::WriteDefineShape3(w, Square(3, 400, {0, 0, 255, 255}));
        // Reuses id 1 with a body that would show if it leaked: two blue squares at depths 1 and
        // 2. Its tags must be read up to the sprite's end, yet reach neither the first sprite nor
        // the main movie.
        swf::BeginDefineSprite(w, 1, 1);
        swf::WritePlaceObject2(w, PlaceAt(3, 1, 0, 0));
        swf::WritePlaceObject2(w, PlaceAt(3, 2, 0, 0));
        w.WriteShowFrame();
        swf::EndDefineSprite(w);
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(sprites.result.ok) << sprites.result.error;
    ASSERT_EQ(sprites.Frame(0).GetShapeCount(), 1);
    const CShapeSprite* clip = clipOf(sprites);
    ASSERT_TRUE(clip && clip->GetMovie());
    // One key frame with one green square means that the first sprite is untouched. A leaked body
    // would show as more key frames, more shapes or a blue fill.
    ASSERT_EQ(clip->GetMovie()->GetKeyFrameCount(), 1);
    ASSERT_EQ(clip->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
    const auto* inner = dynamic_cast<const CNonTextByFrame*>(clip->GetMovie()->GetKeyFrame(0)->GetShape(0));
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->GetBodyColor(), MakeRgb(0, 255, 0));
}

TEST(SwfMovieImport, AButtonIsItsUpStateMadeAButtonWithItsConditionScript) {
    // Condition writes a DefineButton2 with a condition block. The other two write a DefineButton:
    // Actions ends the record list and adds a script, while RecordsToTheEnd closes the tag right
    // after its one record.
    enum class Form { Condition, Actions, RecordsToTheEnd };
    // up is the character of the up state: 1 is a shape, 3 a button and 4 a clip. Where button is
    // false, the placement gives no shape and the report holds one message.
    struct Case {
        const char* name;
        uint16_t up;
        Form form;
        std::vector<std::string> report;
        bool button;
        std::string script;  // "" for none
    };
    const Case cases[] = {
        {"a shape up state with a release condition",
         1,
         Form::Condition,
         {},
         true,
         "on (release) {\r\n   stop();\r\n}"},
        // Its actions run on release: the script is that handler, as a button's script must be.
        {"a DefineButton", 1, Form::Actions, {}, true, "on (release) {\r\n   stop();\r\n}"},
        // Players take the tag's end as the end of its record list.
        {"a DefineButton whose tag ends with its record", 1, Form::RecordsToTheEnd, {}, true, ""},
        {"an up state that is a button", 3, Form::Condition, {kSwfMissingButtonUpState}, false, ""},
        {"an up state that is a clip", 4, Form::Condition, {kSwfMissingButtonUpState}, false, ""},
        {"a DefineButton whose up state is a clip", 4, Form::Actions, {kSwfMissingButtonUpState}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedMovie m(Movie([&](swf::SwfWriter& w) {
            swf::WriteDefineShape3(w, Square(1, 400, {0, 255, 0, 255}));
            // Characters 3 and 4 are defined in every row, so the refused rows fail for the kind
            // of their up state and not for an unknown id.
            PlainButton(w, 3, 1);
            swf::BeginDefineSprite(w, 4, 1);
            swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
            w.WriteShowFrame();
            swf::EndDefineSprite(w);
            if (c.form == Form::Condition) {
                swf::ButtonCharacters b;
                b.buttonId = 2;
                b.up = c.up;
                // The tag is still open after this call. The condition block follows as its tail,
                // and EndTag closes it, so nothing else may be written in between.
                swf::WriteDefineButton2(w, b);
                w.WriteU16(0);  // the last condition
                w.WriteU16(swf::kButtonReleaseCondition);
                for (uint8_t a : {0x07, 0x00}) w.WriteU8(a);  // stop
                w.EndTag(false);
            } else {
                w.BeginTag(swf::TagCode::DefineButton);  // one up record, no matrix terms, then stop
                std::vector<int> bytes{2, 0, 0x01, int{c.up}, 0, 1, 0, 0x00};
                if (c.form == Form::Actions) bytes.insert(bytes.end(), {0x00, 0x07, 0x00});
                for (int v : bytes) w.WriteU8(static_cast<uint8_t>(v));
                w.EndTag(false);
            }
            swf::WritePlaceObject2(w, PlaceAt(2, 1, 100, 100));
            w.WriteShowFrame();
        }));
        ASSERT_TRUE(m.result.ok) << m.result.error;
        // Compared whole: a refused button gives its own message, and the later placement of
        // character 2 adds no second one.
        EXPECT_EQ(m.result.report, c.report);
        ASSERT_EQ(m.Frame(0).GetShapeCount(), c.button ? 1 : 0);
        if (!c.button) continue;
        const CNonTextByFrame* s = m.Instance(0, 0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(m.TwipsOf(*s), std::make_pair(100, 100));
        // The button is no separate kind of parent: the symbol of the placed shape carries the
        // button states, the mark and the script.
        const auto* symbol = dynamic_cast<const CShapeSymbol*>(s->GetShapeParent());
        ASSERT_NE(symbol, nullptr);
        EXPECT_TRUE(symbol->HasButtonStates());
        EXPECT_TRUE(symbol->GetButtonMark());  // what the export turns into a button
        // A row without a script expects no action at all, not a blank one.
        ASSERT_EQ(symbol->GetActionCount(), c.script.empty() ? 0 : 1);
        if (c.script.empty()) continue;
        const auto* action = dynamic_cast<const Action*>(symbol->GetAction(0));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->Class(), ActionClass::BtnActionScripting);
        EXPECT_EQ(action->GetText(), c.script);
    }
}

// Every script the import writes compiles again; what its conversion lost is in the report.
TEST(SwfMovieImport, ConvertedScriptsCompileAndTheirLossesAreReported) {
    ImportedMovie m(Movie([](swf::SwfWriter& w) {
        // A cast the converter does not render, a property index no property has, a stop.
        DoAction(w, {0x2B, 0x96, 0x02, 0x00, 0x00, 0x00, 0x96, 0x05, 0x00, 0x07, 99,   0,   0,
                     0,    0x96, 0x05, 0x00, 0x07, 5,    0,    0,    0,    0x23, 0x07, 0x00});
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    // What is not converted is listed in the order met. One lost step does not discard the script,
    // since the stop after it still comes through.
    EXPECT_EQ(m.result.report, (std::vector<std::string>{"Missing script action 0x2B", "Missing script line: = 5;"}));
    ASSERT_EQ(m.Frame(0).GetActionCount(), 1);
    const auto* action = dynamic_cast<const Action*>(m.Frame(0).GetAction(0));
    ASSERT_NE(action, nullptr);
    // The lost steps stay in the text as comment lines; left as code, a bare = 5; would not
    // compile. The stop(); remains live.
    EXPECT_EQ(action->GetText(), "// action 0x2B not converted\r\n // = 5;\r\nstop();");
    // Scripts of a version 8 movie keep an automatic export at version 8, whose rules they follow.
    EXPECT_EQ(m.doc.m_Settings.m_nFlashVersion, 8);

    // exportVersion is the setting expected after an import that starts from -2, the automatic
    // choice. A version 7 movie with a script sets it to 7; version 6 with a script and version 8
    // without one leave it at -2.
    struct VersionCase {
        int version;
        bool script;
        int exportVersion;
    };
    for (const VersionCase c : {VersionCase{6, true, -2}, VersionCase{7, true, 7}, VersionCase{8, false, -2}}) {
        SCOPED_TRACE(std::to_string(c.version) + (c.script ? " with a script" : " without"));
        swf::SwfWriter w;
        // The file is written out step by step because its version differs per row. The header
        // goes before the tags, and End after the last frame.
        w.Open(c.version);
        w.SetCompress(false);
        w.WriteHeader(550, 400, swf::Fixed8::FromWhole(12));
        if (c.script) DoAction(w, {0x07, 0x00});
        w.WriteShowFrame();
        w.WriteEnd();
        // Made empty, so that the setting can be put to -2 before the import runs; an
        // ImportedMovie built from bytes has imported them already.
        ImportedMovie v;
        v.doc.m_Settings.m_nFlashVersion = -2;
        v.result = ImportSwfMovie(*w.FinishToBytes(), v.movie, v.doc);
        ASSERT_TRUE(v.result.ok) << v.result.error;
        EXPECT_EQ(v.doc.m_Settings.m_nFlashVersion, c.exportVersion);
    }
}

TEST(SwfMovieImport, SpritesFillMoviesOfTheirOwnThatTheirPlacementsShare) {
    ImportedMovie m(Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {255, 0, 0, 255}));
        swf::WriteDefineShape3(w, Square(2, 200, {0, 0, 255, 255}));
        // The tags up to EndDefineSprite belong to the sprite's own timeline, so depth 1 in here
        // is not depth 1 of the main movie.
        swf::BeginDefineSprite(w, 5, 3);
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        w.WriteShowFrame();
        w.WriteShowFrame();
        swf::WritePlaceObject2(w, MoveTo(1, 200, 0));
        w.WriteShowFrame();
        swf::EndDefineSprite(w);
        swf::PlaceObject named = PlaceAt(5, 1, 1000, 400);
        named.name = "wheel";
        swf::WritePlaceObject2(w, named);
        // Placed without a name. The import must supply one that is not empty and differs from the
        // first clip's.
        swf::WritePlaceObject2(w, PlaceAt(5, 2, 0, 0));
        w.WriteShowFrame();
        // The sprite's shape placed in the main movie too: it gets drawings of its own there.
        swf::WritePlaceObject2(w, PlaceAt(1, 3, 0, 0));
        swf::WritePlaceObject2(w, PlaceAt(2, 4, 0, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    // googletest evaluates the streamed message when the expectation fails, so front() is not
    // called on an empty report.
    EXPECT_TRUE(m.result.report.empty()) << m.result.report.front();
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 2);
    ASSERT_EQ(m.Frame(0).GetShapeCount(), 2);
    const auto* first = dynamic_cast<const CSpriteByFrame*>(m.Frame(0).GetShape(0));
    const auto* second = dynamic_cast<const CSpriteByFrame*>(m.Frame(0).GetShape(1));
    ASSERT_TRUE(first && second);
    const auto* clip = dynamic_cast<const CShapeSprite*>(first->GetShapeParent());
    const auto* other = dynamic_cast<const CShapeSprite*>(second->GetShapeParent());
    ASSERT_TRUE(clip && other);
    EXPECT_EQ(clip->GetName(), "wheel");
    EXPECT_FALSE(other->GetName().empty());
    EXPECT_NE(other->GetName(), "wheel");
    // Two separate clip parents, which is how their names can differ, point at one movie: the
    // sprite's frames are built once.
    EXPECT_EQ(clip->GetMovie(), other->GetMovie());
    EXPECT_EQ(m.TwipsOf(*first), std::make_pair(1000, 400));

    // Inside the clip: no stage offset, a key frame and a tween, then the move.
    const CFunMovie* inner = clip->GetMovie();
    ASSERT_NE(inner, nullptr);
    ASSERT_EQ(inner->GetKeyFrameCount(), 2);
    EXPECT_EQ(inner->GetKeyFrame(0)->GetTweenCountFor(m.doc), 1);
    ASSERT_EQ(inner->GetKeyFrame(1)->GetShapeCount(), 1);
    EXPECT_FLOAT_EQ(inner->GetKeyFrame(0)->GetShape(0)->Position().x, 0.0f);
    // 200 twips / 20 = 10 pixels.
    EXPECT_FLOAT_EQ(inner->GetKeyFrame(1)->GetShape(0)->Position().x, 10.0f);
    // The move gives the square a second state, not a second parent.
    EXPECT_EQ(inner->GetShapeParentCount(), 1);
    // The main movie's second frame keeps both clips and adds both squares; the red one draws
    // from the main movie's own copy of the drawing, not the clip's.
    ASSERT_EQ(m.Frame(1).GetShapeCount(), 4);
    // Shapes 0 and 1 are the clips at depths 1 and 2, so the red square at depth 3 is shape 2 and
    // the blue one shape 3.
    const auto* red = dynamic_cast<const CShapeNonText*>(m.Frame(1).GetShape(2)->GetShapeParent());
    const auto* inRed = dynamic_cast<const CShapeNonText*>(inner->GetKeyFrame(0)->GetShape(0)->GetShapeParent());
    ASSERT_TRUE(red && inRed);
    EXPECT_NE(red->GetGlyphHolder(), inRed->GetGlyphHolder());
    // One holder for the red drawing and one for the blue. The clip's red drawing is in a
    // different holder, as the line above checks.
    EXPECT_EQ(m.movie.GetGlyphHolderCount(), 2);
}

TEST(SwfMovieImport, TheKeyFramesWrittenAreTheMainMoviesNotASpritesToo) {
    // A sprite of two key frames defined after the movie's one frame.
    ImportedMovie m(Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {255, 0, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        w.WriteShowFrame();
        // Defined after the main movie's one ShowFrame and not placed. A definition does not
        // change the stage, so it must not open another main frame.
        swf::BeginDefineSprite(w, 5, 2);
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        w.WriteShowFrame();
        swf::WritePlaceObject2(w, MoveTo(1, 200, 0));
        w.WriteShowFrame();
        swf::EndDefineSprite(w);
    }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 1);
    // The sprite has two key frames of its own. A count that included them would give 3, and one
    // overwritten by the sprite would give 2.
    EXPECT_EQ(m.result.keyFramesWritten, 1);
}

}  // namespace
}  // namespace glim
