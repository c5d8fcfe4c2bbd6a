// The parameters of a clip's holder set by the clip's first scripts: a plain clip gets them, a
// component bound to its library clip does not (its clip script sets it up).

#include "doc_fixture.h"

#include <algorithm>
#include <vector>

#include "kinds/clip/clip.h"
#include "kinds/component/media_player.h"
#include "model/effect/parameter.h"
#include "support/clip_shapes.h"
#include "support/swf/swf_reader.h"

namespace glim::test {
namespace {

using swf::TagCode;

// Each case builds a document with one clip holder on its main movie, gives the holder a
// parameter, exports the document to a SWF file and reads that file back as tags. The clip scripts
// are then searched for the parameter's name. The holder is either a plain clip or a converted
// media player bound to a library clip, and both go through the same export and search, so the
// binding decides the outcome.
class SwfHolderText : public DocTest {};

// Whether a DoAction inside a clip's sprite holds the text.
bool SpriteScriptHolds(const swf::test::ReadSwf& swf, const std::string& text) {
    // Only scripts one level down, among a sprite's child tags, are searched; a match in the main
    // timeline's own actions does not count. The search runs over raw tag bytes, so the text must
    // stand there unbroken.
    for (const auto& tag : swf.tags) {
        if (tag.code != TagCode::DefineSprite) continue;
        for (const auto& inner : tag.children)
            if (inner.code == TagCode::DoAction &&
                std::search(inner.body.begin(), inner.body.end(), text.begin(), text.end()) != inner.body.end())
                return true;
    }
    return false;
}

void AddSpeedParameter(CShapeSprite& holder) {
    auto p = std::make_unique<CParameter>(ParamKind::Numeric);
    p->m_Name = "holderspeed";
    p->SetValue("12");
    holder.GetParameters().AddParameter(std::move(p));
}

TEST_F(SwfHolderText, OnlyClipsNotBoundToALibraryClipTakeTheirHoldersParameters) {
    for (const bool component : {false, true}) {
        SCOPED_TRACE(component ? "bound component" : "plain clip");
        auto doc = NewDoc();
        doc->m_Settings.m_bCompress = false;
        CFunMovie& main = *doc->GetMainMovie();
        const PointI o = doc->GetStageOffset();
        CShapeSprite* holder = nullptr;
        if (component) {
            auto library = std::make_shared<CFunMovie>();
            library->m_bMainMovie = 0;
            library->m_bComponentMovie = 1;
            library->m_LinkageName = kMediaPlayerLinkage;
            AddClipFrame(*library);
            doc->AddMovieClip(library, true);
            auto c = std::make_unique<CShapeMediaPlayer>("player");
            CShapeMediaPlayer* raw = c.get();
            // The level is the parent count before the add, which is the index the player is about
            // to take; reading it after the move would give one more.
            raw->m_nLevel = main.GetShapeParentCount();
            main.AddShapeParent(std::move(c));
            raw->SetConverted(*doc, true);
            // Without a nested movie the missing parameter below would prove nothing about the
            // binding.
            ASSERT_TRUE(raw->IsConverted() && raw->HasNestedMovie()) << ::testing::PrintToString(MessageTexts());
            AddSpeedParameter(*raw);
            auto state = std::make_unique<CMediaPlayerByFrame>(raw);
            state->SetPosition({static_cast<float>(o.x + 10), static_cast<float>(o.y + 10)});
            state->SetWidth(320.0f);
            state->SetHeight(240.0f);
            std::unique_ptr<ShapeByFrame> placed(std::move(state));
            ASSERT_TRUE(main.GetKeyFrame(0)->AddShapeNoUndo(placed, doc.get()));
            holder = raw;
        } else {
            holder = AddClipTo(*doc, main, "clip");
            AddSpeedParameter(*holder);
            PlaceClip(*doc, main, 0, holder, static_cast<float>(o.x + 10), static_cast<float>(o.y + 10));
        }
        const std::string path = Path("holder.swf");
        ASSERT_TRUE(doc->ExportSwfMovie(path, true, true)) << ::testing::PrintToString(MessageTexts());
        const std::string bytes = ReadBytes(path);
        swf::test::ReadSwf swf;
        std::string error;
        ASSERT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), swf, error)) << error;
        // The name must be found for the plain clip and must be absent for the component.
        EXPECT_EQ(SpriteScriptHolds(swf, "holderspeed"), !component);
    }
}

}  // namespace
}  // namespace glim::test
