/*
 * Builds a document with one square moving over three key frames, saves it, opens it in a second
 * document and checks that shapes, use counts and text agree. The reopened document is also
 * exported to SWF, so the shapes read from the file have to be drawable as well. Two further tests
 * cover a shape without any frame state and the conversion of pivots to stage coordinates.
 */
#include "doc_fixture.h"
#include "swf_parse.h"

#include "formats/fun/doc_io.h"
#include "geom/geom_types.h"
#include "kinds/nsided/nsided.h"

namespace glim::test {
namespace {

using swf::TagCode;

using ShapesRoundTrip = DocTest;

// A square that moves over three key frames.
void AddMovingSquare(CFunDoc& doc) {
    // The raw pointer is taken before the move empties the unique_ptr; the states below need it to
    // name their parent.
    auto parent = std::make_unique<NSidedShape>("Square", 1);
    NSidedShape* square = parent.get();
    // The count is read before the shape is added, so the first shape gets level 0.
    square->m_nLevel = doc.GetMainMovie()->GetShapeParentCount();
    doc.GetMainMovie()->AddShapeParent(std::move(parent));
    doc.GetKeyFrame(0)->m_nTweens = 4;
    doc.AppendNewKeyFrame()->m_nTweens = 4;
    doc.AppendNewKeyFrame()->m_nTweens = 0;
    for (int k = 0; k < 3; ++k) {
        auto state = std::make_unique<NSidedByFrame>(square, MakeRgb(200, 20, 20), 2, MakeRgb(0, 0, 0), 1);
        // The left edge goes 0, 50, 100, so the last square spans x from 100 to 140.
        float x = 50.0f * static_cast<float>(k);
        state->AddLineVertexAt(x, 0, 0);
        state->AddLineVertexAt(x + 40, 0, 0);
        state->AddLineVertexAt(x + 40, 40, 0);
        state->AddLineVertexAt(x, 40, 0);
        // AddShapeNoUndo is handed a named pointer of the base type, hence the move out of the
        // derived one.
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        ASSERT_EQ(doc.GetKeyFrame(k)->AddShapeNoUndo(s, &doc), 1);
    }
}

TEST_F(ShapesRoundTrip, ShapesOfEveryKeyFrameSurviveSaveAndOpen) {
    auto doc = NewDoc();
    AddMovingSquare(*doc);
    const std::string first = Path("square.fun");
    ASSERT_TRUE(doc->OnSave(first));

    auto read = NewDoc();
    ASSERT_TRUE(read->OpenFunFile(first)) << (MessageTexts().empty() ? "" : MessageTexts().back());
    ASSERT_EQ(read->GetKeyFrameCount(), 3);
    ASSERT_EQ(read->GetMainMovie()->GetShapeParentCount(), 1);
    // One use for each key frame's state.
    EXPECT_EQ(read->GetMainMovie()->GetShapeParent(0)->GetUseCount(), 3);

    const std::string second = Path("square-again.fun");
    ASSERT_TRUE(read->OnSave(second));
    std::string a, b;
    ASSERT_EQ(LoadDocumentText(first, a), DocLoadError::None);
    ASSERT_EQ(LoadDocumentText(second, b), DocLoadError::None);
    EXPECT_EQ(a, b);
    // Two texts that both lost the shape would also compare equal, so its name is looked for.
    EXPECT_NE(a.find("Square"), std::string::npos);

    // The export defines and places the square and plays the tweened frames
    // between the key frames: (4 + 1) + (4 + 1) + 1.
    ASSERT_TRUE(read->ExportSwfMovie(Path("square.swf"), true, true));
    SwfFile f = ParseSwf(ReadBytes(Path("square.swf")));
    EXPECT_EQ(f.frameCount, 11);
    EXPECT_EQ(Count(f.tags, TagCode::ShowFrame), 11);
    EXPECT_GE(Count(f.tags, TagCode::DefineShape3), 1);
    EXPECT_GE(Count(f.tags, TagCode::PlaceObject2), 1);
    EXPECT_EQ(f.tags.back(), TagCode::End);
}

TEST_F(ShapesRoundTrip, OpeningDropsShapesThatNoFrameUses) {
    auto doc = NewDoc();
    AddMovingSquare(*doc);
    auto unused = std::make_unique<NSidedShape>("Unused", 1);
    unused->m_nLevel = 1;
    doc->GetMainMovie()->AddShapeParent(std::move(unused));
    // Both shapes are in the movie before the save, though only the square has states.
    ASSERT_EQ(doc->GetMainMovie()->GetShapeParentCount(), 2);
    ASSERT_TRUE(doc->OnSave(Path("unused.fun")));

    auto read = NewDoc();
    ASSERT_TRUE(read->OpenFunFile(Path("unused.fun")));
    ASSERT_EQ(read->GetMainMovie()->GetShapeParentCount(), 1);
    EXPECT_EQ(read->GetMainMovie()->GetShapeParent(0)->GetUseCount(), 3);
    EXPECT_TRUE(m_host.Messages().empty());
}

TEST_F(ShapesRoundTrip, RotationPointsOfVersion79BecomeStagePoints) {
    auto doc = NewDoc();
    CFunMovie* movie = doc->GetMainMovie();
    auto set = std::make_unique<NSidedShape>("Set", 1);
    set->m_Pivot.x = 300.0f;
    set->m_Pivot.y = 150.0f;
    auto unset = std::make_unique<NSidedShape>("Unset", 1);
    CShapeParent* a = set.get();
    CShapeParent* b = unset.get();
    movie->AddShapeParent(std::move(set));
    movie->AddShapeParent(std::move(unset));
    // With offset 100, 50 and scale 2, the set pivot becomes (300 - 100) / 2 = 100 and (150 - 50)
    // / 2 = 50.
    doc->ConvertShapePointsToStage(movie, 100, 50, 2.0f);
    EXPECT_FLOAT_EQ(a->Pivot().x, 100.0f);
    EXPECT_FLOAT_EQ(a->Pivot().y, 50.0f);
    // A pivot nobody set must end as -1, -1; the same sum would turn -1 into -50.5 and -25.5.
    EXPECT_FLOAT_EQ(b->Pivot().x, -1.0f);
    EXPECT_FLOAT_EQ(b->Pivot().y, -1.0f);
}

}  // namespace
}  // namespace glim::test
