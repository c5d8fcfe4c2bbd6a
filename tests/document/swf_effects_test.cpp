// Shapes with a letter-by-letter effect in an exported movie: their effect's clip is written as
// sprites before the frames and placed in the shape's stead; an effect whose engine is missing
// stops the export with one message of its own and writes no file.

#include "doc_fixture.h"
#include "swf_parse.h"

#include <algorithm>

#include "effects/letter/by_char.h"
#include "effects/letter/effect_clip.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect_strings.h"

namespace glim::test {
namespace {

class SwfEffects : public DocTest {
protected:
    // A square on the stage's first frame, spinning letter by letter.
    void AddSpinningSquare(CFunDoc& doc) {
        CFunMovie& movie = *doc.GetMainMovie();
        auto parent = std::make_unique<NSidedShape>("square", 1);
        NSidedShape* square = parent.get();
        square->AddEffect(EffectList::MotionScripts, std::make_unique<CSpinAS>());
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
    EXPECT_EQ(std::count(swf.tags.begin(), swf.tags.end(), 39), 3);
    EXPECT_EQ(std::count(swf.tags.begin(), swf.tags.end(), 32), 1);
    EXPECT_NE(ReadBytes(path).find("mscrpt_0"), std::string::npos);
    // The last key frame brings the effect in: 12 more frames let its clip play.
    EXPECT_EQ(swf.frameCount, 13);
}

TEST_F(SwfEffects, AMissingEngineStopsTheExportWithoutAFile) {
    DataFolderOverride empty(m_dir / "data");
    auto doc = NewDoc();
    AddSpinningSquare(*doc);
    const std::string path = Path("missing.swf");
    m_host.ClearRecords();
    EXPECT_FALSE(doc->ExportSwfMovie(path, true, true));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{kUndefinedEngineMessage, EffectString(3095), docmsg::kSwfNotCreated}));
}

}  // namespace
}  // namespace glim::test
