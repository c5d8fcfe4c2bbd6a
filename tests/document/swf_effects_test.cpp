// Shapes with a letter-by-letter or 3D effect in an exported movie: their effect's clip is written
// as sprites before the frames and placed in the shape's stead; an effect whose engine is missing
// stops the export with one message of its own and writes no file.

#include "doc_fixture.h"
#include "support/clip_shapes.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"
#include "swf_parse.h"

#include <algorithm>

#include "effects/letter/by_char.h"
#include "effects/letter/effect_clip.h"
#include "effects/letter/float_to_center.h"
#include "effects/text3d/effect3d.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/effect/effect_strings.h"
#include "model/movie/movie_objects.h"

namespace glim::test {
namespace {

using swf::TagCode;

class SwfEffects : public DocTest {
protected:
    // The names of the objects the movie's frames place by name.
    static std::vector<std::string> PlacedNames(const std::string& path) {
        const std::string bytes = ReadBytes(path);
        swf::test::ReadSwf swf;
        std::string error;
        std::vector<std::string> names;
        if (!swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), swf, error)) return names;
        for (const auto& t : swf.tags) {
            swf::test::ReadPlace3 p;
            if (t.code == TagCode::PlaceObject2 && swf::test::ReadPlaceObject2(t.body, p, error) && !p.name.empty())
                names.push_back(p.name);
        }
        return names;
    }
    // A square on the stage's first frame, spinning letter by letter (or with another effect).
    void AddSpinningSquare(CFunDoc& doc, std::unique_ptr<CEffect> effect = std::make_unique<CSpinAS>(),
                           const std::string& name = "square") {
        CFunMovie& movie = *doc.GetMainMovie();
        auto parent = std::make_unique<NSidedShape>(name, 1);
        NSidedShape* square = parent.get();
        square->AddEffect(EffectList::MotionScripts, std::move(effect));
        movie.AddShapeParent(std::move(parent));
        const PointI o = doc.GetStageOffset();
        auto s = std::make_unique<NSidedByFrame>(square, MakeRgb(255, 0, 0), 0, MakeRgb(255, 0, 0), 1);
        for (auto [x, y] : {std::pair{0, 0}, {40, 0}, {40, 40}, {0, 40}})
            s->AddLineVertexAt(static_cast<float>(o.x + 20 + x), static_cast<float>(o.y + 20 + y), 0);
        std::unique_ptr<ShapeByFrame> owned(s.release());
        ASSERT_TRUE(doc.GetKeyFrame(0)->AddShapeNoUndo(owned, &doc));
    }
};

TEST_F(SwfEffects, TheEffectClipStandsInForItsShape) {
    auto doc = NewDoc();
    AddSpinningSquare(*doc);
    doc->m_Settings.m_bCompress = false;
    const std::string path = Path("spin.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
    const SwfFile swf = ParseSwf(ReadBytes(path));
    // The square and three clips (inner, letter, outer), then the outer clip placed, by name.
    EXPECT_EQ(std::count(swf.tags.begin(), swf.tags.end(), TagCode::DefineSprite), 3);
    EXPECT_EQ(std::count(swf.tags.begin(), swf.tags.end(), TagCode::DefineShape3), 1);
    EXPECT_EQ(PlacedNames(path), std::vector<std::string>{"square"});
    // The last key frame brings the effect in: 12 more frames let its clip play.
    EXPECT_EQ(swf.frameCount, 13);
}

// A clip is placed under its shape's name, less spaces, dots, dashes and slashes, where that name
// starts with a letter and no other clip of the movie carries it; otherwise under "mscrpt_" and
// the shape's place in its movie.
TEST_F(SwfEffects, AnEffectClipIsPlacedUnderItsShapesNameOrItsPlace) {
    auto doc = NewDoc();
    for (const char* name : {"my square.1", "twin", "2nd", "twin"})
        AddSpinningSquare(*doc, std::make_unique<CSpinAS>(), name);
    doc->m_Settings.m_bCompress = false;
    const std::string path = Path("names.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
    std::vector<std::string> names = PlacedNames(path);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"mscrpt_1", "mscrpt_2", "mscrpt_3", "mysquare1"}));
}

// A 3D text's clip is named by the same rule: its text's name where that can serve, else
// "mscrpt_" and the text's place. One document holds the table's texts, each with a 3D effect.
TEST_F(SwfEffects, A3dClipIsPlacedUnderItsTextsNameOrItsPlace) {
    struct Case {
        const char* name;
        const char* placed;
    };
    const Case cases[] = {
        {"my text", "mytext"},  // named: less its space
        {"", "mscrpt_1"},       // unnamed
        {"twin", "mscrpt_2"},   // a name two clips share
        {"twin", "mscrpt_3"},
    };
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    CShapeFont* f = AddFontWithLetters(*doc, "3D");
    const PointI o = doc->GetStageOffset();
    for (const Case& c : cases) {
        auto text = std::make_unique<CShapeText>(c.name, "3D", f, 40, 0);
        CShapeText* raw = text.get();
        std::unique_ptr<C3dEffect> effect = MakeTable3dEffect("$ts3d$");
        effect->SetNumberOfFrames(2);
        raw->AddEffect(EffectList::ThreeD, std::move(effect));
        movie.AddShapeParent(std::move(text));
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CTextByFrame>(raw, MakeRgb(0, 0, 255), 0, 1);
        state->SetPosition(
            {static_cast<float>(o.x + 20), static_cast<float>(o.y + 20 + 50 * movie.GetShapeParentCount())});
        ASSERT_TRUE(doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get()));
    }
    doc->m_Settings.m_bCompress = false;
    const std::string path = Path("names3d.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
    std::vector<std::string> names = PlacedNames(path), expected;
    for (const Case& c : cases) expected.push_back(c.placed);
    std::sort(names.begin(), names.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

// Both engine kinds, exported twice: the same document gives the same movie, byte for byte.
TEST_F(SwfEffects, AnExportCanBeRepeated) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        auto doc = NewDoc();
        AddSpinningSquare(*doc);
        AddSpinningSquare(*doc, std::make_unique<CFloatToCenterAS>());
        doc->m_Settings.m_bCompress = false;
        const std::string path = Path("again" + std::to_string(run) + ".swf");
        ASSERT_TRUE(doc->ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
        const std::string bytes = ReadBytes(path);
        ASSERT_GT(bytes.size(), 100u);
        if (run == 0)
            first = bytes;
        else
            EXPECT_TRUE(bytes == first);
    }
}

// A square spinning letter by letter inside a clip's movie: its effect's clip is written once
// and placed, by its name, inside the clip's sprite.
TEST_F(SwfEffects, AClipsShapeHasItsEffectClipInsideTheClip) {
    auto doc = NewDoc();
    doc->m_Settings.m_bCompress = false;
    CFunMovie& main = *doc->GetMainMovie();
    auto* clip = AddClipTo<CShapeSprite>(*doc, main, "holder");
    NSidedByFrame* square = AddSquareTo(*doc, *clip->GetMovie(), 0, 0, 0, 40, MakeRgb(255, 0, 0));
    square->GetShapeParent()->AddEffect(EffectList::MotionScripts, std::make_unique<CSpinAS>());
    const PointI o = doc->GetStageOffset();
    PlaceClip<CSpriteByFrame>(*doc, main, 0, clip, static_cast<float>(o.x + 10), static_cast<float>(o.y + 10));
    const std::string path = Path("nested-spin.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
    const std::string bytes = ReadBytes(path);
    swf::test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), swf, error)) << error;
    // The effect's three clips and the holder's sprite; the holder's sprite places the effect's
    // outer clip under its name.
    const auto sprites =
        std::count_if(swf.tags.begin(), swf.tags.end(), [](const auto& t) { return t.code == TagCode::DefineSprite; });
    EXPECT_EQ(sprites, 4);
    const auto& holder = *std::find_if(swf.tags.rbegin(), swf.tags.rend(),
                                       [](const auto& t) { return t.code == TagCode::DefineSprite; });
    bool placedByName = false;
    for (const auto& t : holder.children) {
        swf::test::ReadPlace3 p;
        if (t.code == TagCode::PlaceObject2 && swf::test::ReadPlaceObject2(t.body, p, error))
            placedByName |= p.name == "sq0";
    }
    EXPECT_TRUE(placedByName);
}

TEST_F(SwfEffects, AMissingEngineStopsTheExportWithoutAFile) {
    DataFolderOverride empty(m_dir / "data");
    auto doc = NewDoc();
    AddSpinningSquare(*doc);
    const std::string path = Path("missing.swf");
    m_host.ClearRecords();
    EXPECT_FALSE(doc->ExportSwfMovie(path, true, true));
    EXPECT_FALSE(fs::exists(path));
    // The engine's messages tell why; no third message follows them.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kUndefinedEngineMessage, EffectString(3095)}));
}

}  // namespace
}  // namespace glim::test
