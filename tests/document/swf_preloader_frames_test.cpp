// The frames a preloader puts in front of the movie: the text message with its optional bar, and
// another document's movie with the bar above its shapes; each loops until the file has loaded
// and then clears its depths for the movie.

#include "doc_fixture.h"
#include "support/clip_shapes.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "document/swf_preloader.h"
#include "effects/preloader/preloaders.h"
#include "export/swf/movie_queries.h"

namespace glim::test {
namespace {

using swf::TagCode;
using swf::test::ReadPlace3;
using swf::test::ReadSwf;
using swf::test::ReadTag;

class SwfPreloaderFrames : public DocTest {
protected:
    ReadSwf Export(CFunDoc& doc, const std::string& name) {
        doc.m_Settings.m_bCompress = false;
        const std::string path = Path(name);
        EXPECT_TRUE(doc.ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
        const std::string bytes = ReadBytes(path);
        ReadSwf swf;
        std::string error;
        EXPECT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), swf, error)) << error;
        return swf;
    }
};

std::vector<TagCode> CodesFrom(const std::vector<ReadTag>& tags, size_t first, size_t count) {
    std::vector<TagCode> out;
    for (size_t i = first; i < tags.size() && out.size() < count; ++i) out.push_back(tags[i].code);
    return out;
}

size_t FirstIndexOf(const std::vector<ReadTag>& tags, TagCode code) {
    for (size_t i = 0; i < tags.size(); ++i)
        if (tags[i].code == code) return i;
    return tags.size();
}

ReadPlace3 Placed(const ReadTag& tag) {
    ReadPlace3 place;
    std::string error;
    EXPECT_TRUE(swf::test::ReadPlaceObject2(tag.body, place, error)) << error;
    return place;
}

// Names in scripts before version 7 may be written in any case.
bool Holds(const std::vector<uint8_t>& bytes, const std::string& text) {
    return std::search(bytes.begin(), bytes.end(), text.begin(), text.end(), [](uint8_t a, char b) {
               return std::tolower(a) == std::tolower(static_cast<unsigned char>(b));
           }) != bytes.end();
}

uint16_t RemovedDepth(const ReadTag& tag) {
    return tag.body.size() >= 2 ? static_cast<uint16_t>(tag.body[0] | tag.body[1] << 8) : 0;
}

// The loop back to the first frame that ends the preloader's last frame: GotoFrame 0, Play, End.
bool EndsInLoopBack(const std::vector<uint8_t>& body) {
    const std::vector<uint8_t> tail{0x81, 0x02, 0x00, 0x00, 0x00, 0x06, 0x00};
    return body.size() >= tail.size() && std::equal(tail.begin(), tail.end(), body.end() - 7);
}

TEST(SwfPreloaderMessage, LineBreaksAreTakenOut) {
    const std::pair<const char*, const char*> cases[] = {
        {"Loading", "Loading"},
        {"Load\r\ning", "Loading"},
        {"Lo\r\r\nad", "Load"},
        {"a\nb", "a\nb"},
        {"a\rb", "a\rb"},
        {"\r\n\r\r\n", ""},
        {"one\r\ntwo\r\nthree", "onetwothree"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(PreloaderMessageText(in), out) << in;
}

// The text message in its font, centred under the middle of the stage, with and without its
// bar: frame 1 defines and places them and goes on once loaded, frame 2 loops back, and the
// movie's first frame clears the preloader's depths.
TEST_F(SwfPreloaderFrames, TextMessageFrames) {
    for (const bool bar : {false, true}) {
        SCOPED_TRACE(bar ? "with a bar" : "without a bar");
        auto doc = NewDoc();
        AddFrame(*doc, 0);
        const int movieFrames = Export(*doc, "plain.swf").frameCount;
        auto preloader = MakePreloader(PreloaderKind::Text);
        preloader->m_Message = "Loading\r\nplease";
        preloader->m_FontName = "DejaVu Sans";
        preloader->m_FontWeight = 400;
        preloader->m_FontSize = 20;
        preloader->m_PreloadPercent = 50;
        preloader->m_HasProgressBar = bar ? 1 : 0;
        preloader->m_BarWidth = 100;
        preloader->m_BarHeight = 8;
        preloader->m_OffsetX = 10;
        preloader->m_OffsetY = 4;
        preloader->m_BarColor = 0x0000FF;
        doc->SetPreloader(std::move(preloader));
        const ReadSwf swf = Export(*doc, "text.swf");
        EXPECT_EQ(swf.frameCount, movieFrames + 2);

        const auto& tags = swf.tags;
        const size_t font = FirstIndexOf(tags, TagCode::DefineFont);
        ASSERT_LT(font, tags.size());
        // DefineFont with its info (the second form from version 6), the check, the text.
        using enum TagCode;
        const TagCode info = swf.version >= 6 ? DefineFontInfo2 : DefineFontInfo;
        const std::vector<TagCode> expected =
            bar ? std::vector{DefineFont,   info,          DoAction,      DefineText2,  PlaceObject2, DefineShape3,
                              DefineShape3, DefineSprite,  PlaceObject2,  PlaceObject2, ShowFrame,    DoAction,
                              ShowFrame,    RemoveObject2, RemoveObject2, RemoveObject2}
                : std::vector{DefineFont, info,     DoAction,  DefineText2,  PlaceObject2,
                              ShowFrame,  DoAction, ShowFrame, RemoveObject2};
        ASSERT_EQ(CodesFrom(tags, font, expected.size()), expected);

        // The whole message is in the font: its 11 letters once each.
        ASSERT_GE(tags[font].body.size(), 4u);
        EXPECT_EQ((tags[font].body[2] | tags[font].body[3] << 8) / 2, 11);
        // The first frame's script goes on once half the file is there, and sets up the bar.
        EXPECT_TRUE(Holds(tags[font + 2].body, "getBytesTotal"));
        EXPECT_EQ(Holds(tags[font + 2].body, "barmc"), bar);

        const int centreX = static_cast<int>(doc->m_Settings.m_nMovieWidth / 2);
        const int centreY = static_cast<int>(doc->m_Settings.m_nMovieHeight / 2);
        const ReadPlace3 text = Placed(tags[font + 4]);
        EXPECT_EQ(text.depth, 1);
        EXPECT_EQ(text.translateY, (centreY + 20) * 20);
        EXPECT_GT(text.translateX, 0);
        EXPECT_LT(text.translateX, centreX * 20 - 20 * 20);  // half the message is left of the middle
        EXPECT_TRUE(text.hasColorTransform);

        size_t frame2 = font + 6;
        if (bar) {
            const ReadTag& clip = tags[font + 7];
            EXPECT_EQ(clip.spriteFrameCount, 2);
            const std::vector<TagCode> inner{TagCode::PlaceObject2, TagCode::ShowFrame, TagCode::DoAction,
                                             TagCode::ShowFrame, TagCode::End};
            std::vector<TagCode> codes;
            for (const ReadTag& t : clip.children) codes.push_back(t.code);
            EXPECT_EQ(codes, inner);
            for (const int k : {8, 9}) {
                const ReadPlace3 p = Placed(tags[font + static_cast<size_t>(k)]);
                EXPECT_EQ(p.depth, k == 8 ? 2 : 3);
                EXPECT_EQ(p.name, k == 8 ? "" : "barmc");
                EXPECT_EQ(p.translateX, (centreX + 10 - 50) * 20);
                EXPECT_EQ(p.translateY, (centreY + 4 + 20 + 5) * 20);
            }
            frame2 = font + 11;
            EXPECT_TRUE(Holds(tags[frame2].body, "getBytesLoaded"));
        }
        EXPECT_TRUE(EndsInLoopBack(tags[frame2].body));
        std::vector<uint16_t> removed;
        for (size_t i = frame2 + 2; i < tags.size() && tags[i].code == TagCode::RemoveObject2; ++i)
            removed.push_back(RemovedDepth(tags[i]));
        EXPECT_EQ(removed, bar ? std::vector<uint16_t>({1, 2, 3}) : std::vector<uint16_t>({1}));
    }
}

// Another document's movie as the preloader: its frames come first, the bar above every depth its
// shape takes (its drop shadow's too), then one frame that loops back; the movie's first frame
// clears every depth the preloader took. The exporting document is left as it was.
TEST_F(SwfPreloaderFrames, MovieFilePreloaderPlaysTheOtherDocument) {
    for (const bool shadow : {false, true}) {
        SCOPED_TRACE(shadow ? "a shape with a drop shadow" : "a plain shape");
        int preloaderFrames = 0;
        {
            auto intro = NewDoc();
            NSidedByFrame* square = AddSquareTo(*intro, *intro->GetMainMovie(), 0, 100, 100, 40, MakeRgb(255, 0, 0));
            square->GetShapeParent()->SetShadow(shadow);
            AddFrame(*intro, 0);
            ASSERT_TRUE(intro->OnSave(Path("intro.fun")));
            preloaderFrames = swf::GetExportFrameCount(*intro->GetMainMovie());
        }
        auto doc = NewDoc();
        doc->m_strDocFolder = m_dir.string() + "/";
        AddFrame(*doc, 0);
        const int movieFrames = Export(*doc, "plain.swf").frameCount;
        auto preloader = MakePreloader(PreloaderKind::FunFile);
        preloader->m_FileName = "intro.fun";
        preloader->m_HasProgressBar = 1;
        preloader->m_BarWidth = 60;
        doc->SetPreloader(std::move(preloader));
        m_host.ClearRecords();
        const ReadSwf swf = Export(*doc, "movie.swf");
        EXPECT_TRUE(MessageTexts().empty());
        EXPECT_EQ(swf.frameCount, movieFrames + preloaderFrames + 1);
        EXPECT_EQ(doc->GetMainMovie()->GetShapeParentCount(), 0);

        const auto& tags = swf.tags;
        const size_t check = FirstIndexOf(tags, TagCode::DoAction);
        ASSERT_LT(check, tags.size());
        EXPECT_TRUE(Holds(tags[check].body, "getBytesTotal"));
        EXPECT_TRUE(Holds(tags[check].body, "_xwidth"));
        // The bar's frame and clip first, above the shape (and its shadow), under the middle of
        // the stage; then the shape.
        const uint16_t top = shadow ? 2 : 1;
        std::vector<ReadPlace3> placed;
        size_t i = check;
        for (; i < tags.size() && tags[i].code != TagCode::ShowFrame; ++i)
            if (tags[i].code == TagCode::PlaceObject2) placed.push_back(Placed(tags[i]));
        ASSERT_EQ(placed.size(), shadow ? 4u : 3u);
        EXPECT_EQ(placed[0].depth, top + 1);
        EXPECT_EQ(placed[1].depth, top + 2);
        EXPECT_EQ(placed[1].name, "barmc");
        EXPECT_EQ(placed[1].translateX, static_cast<int>(doc->m_Settings.m_nMovieWidth / 2 - 30) * 20);
        EXPECT_EQ(placed[1].translateY, static_cast<int>(doc->m_Settings.m_nMovieHeight / 2) * 20 + 400);
        for (size_t k = 2; k < placed.size(); ++k) EXPECT_LE(placed[k].depth, top);

        // After the preloader's frames, the frame that loops back, then the removals.
        int shown = 0;
        for (i = 0; i < tags.size() && shown < preloaderFrames; ++i)
            if (tags[i].code == TagCode::ShowFrame) ++shown;
        while (i < tags.size() && tags[i].code != TagCode::DoAction) ++i;
        ASSERT_LT(i + 1, tags.size());
        EXPECT_TRUE(EndsInLoopBack(tags[i].body));
        EXPECT_EQ(tags[i + 1].code, TagCode::ShowFrame);
        std::vector<uint16_t> removed;
        for (size_t k = i + 2; k < tags.size() && tags[k].code == TagCode::RemoveObject2; ++k)
            removed.push_back(RemovedDepth(tags[k]));
        std::vector<uint16_t> all;
        for (uint16_t d = 1; d <= top + 2; ++d) all.push_back(d);
        EXPECT_EQ(removed, all);
    }
}

}  // namespace
}  // namespace glim::test
