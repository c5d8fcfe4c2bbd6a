// The test movies of one subject: the sound played alone, and the writers' failures, which leave
// no earlier movie or page to be shown.

#include "doc_fixture.h"
#include "swf_parse.h"

#include "document/doc_frame.h"
#include "document/swf_body.h"
#include "document/test_movies.h"
#include "document/web_publish.h"
#include "effects/letter/letter_table.h"
#include "effects/preloader/preloaders.h"
#include "formats/sound/sound_files.h"
#include "formats/swf/tag_codes.h"
#include "kinds/media/media_sound.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

using swf::TagCode;

using TestMovies = DocTest;

// "Hi" in blue on the first key frame, selected; null when it could not be placed.
CShapeText* AddSelectedHi(CFunDoc& doc) {
    CFunMovie& movie = *doc.GetMainMovie();
    auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1, 0, 1);
    CShapeFont* f = font.get();
    movie.AddShapeFont(std::move(font));
    SplitTextIntoLetters(movie, *f, "Hi");
    auto text = std::make_unique<CShapeText>("hello", "Hi", f, 40, 0);
    CShapeText* raw = text.get();
    movie.AddShapeParent(std::move(text));
    std::unique_ptr<ShapeByFrame> state =
        std::make_unique<CTextByFrame>(raw, MakeRgb(0, 0, 255), MakeRgb(0, 0, 255), 1);
    state->Select();
    return doc.GetKeyFrame(0)->AddShapeNoUndo(state, &doc) ? raw : nullptr;
}

TEST_F(TestMovies, ASoundPlaysOnceInASmallWhiteMovie) {
    auto doc = NewDoc();
    doc->m_strWorkFolder = m_dir.string();
    doc->m_Settings.m_clrBackground = 0x102030;
    CWavSound sound(Wav("tone.wav"));
    const std::optional<std::string> page = MakeSoundTestMovie(*doc, sound);
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, (m_dir / "~test.html").string());
    const SwfFile swf = ParseSwf(ReadBytes(m_dir / "~player.swf"));
    EXPECT_EQ(swf.version, 5);
    EXPECT_EQ(swf.frameWidthTwips, 200 * 20);
    EXPECT_EQ(swf.frameHeightTwips, 100 * 20);
    // Background, the sound, its start, the one frame, End.
    EXPECT_EQ(swf.tags, (std::vector<TagCode>{TagCode::SetBackgroundColor, TagCode::DefineSound, TagCode::StartSound,
                                              TagCode::ShowFrame, TagCode::End}));
    const std::string text = ReadBytes(*page);
    EXPECT_NE(text.find("<BODY BGCOLOR=\"#ffffff\">"), std::string::npos) << text;
    EXPECT_NE(text.find(" width=200 height=100"), std::string::npos);
    EXPECT_TRUE(m_host.Messages().empty());
}

// Each failure leaves neither file of an earlier run.
TEST_F(TestMovies, FailuresLeaveNoEarlierPage) {
    auto doc = NewDoc();
    doc->m_strWorkFolder = m_dir.string();
    CWavSound missing(Path("gone.wav"));
    missing.m_bMissing = true;
    CWavSound unreadable(Path("nothing-here.wav"));
    const std::function<bool()> writers[] = {
        [&] { return MakeSoundTestMovie(*doc, missing).has_value(); },
        [&] { return MakeSoundTestMovie(*doc, unreadable).has_value(); },
        // No shape is selected.
        [&] { return MakeMotionScriptTestMovie(*doc, nullptr, 0, 0).has_value(); },
    };
    for (std::size_t i = 0; i < std::size(writers); ++i) {
        WriteBytes(m_dir / "~test.html", "old page");
        WriteBytes(m_dir / "~player.swf", "old movie");
        EXPECT_FALSE(writers[i]()) << i;
        EXPECT_FALSE(fs::exists(m_dir / "~test.html")) << i;
        EXPECT_FALSE(fs::exists(m_dir / "~player.swf")) << i;
    }
    EXPECT_TRUE(doc->m_strTestPagePath.empty());
}

// The whole movie with one shape marked: the mark and the missing preloader hold during the
// export only, and a failed export leaves no page and keeps the path of the last one.
TEST_F(TestMovies, TheShapeTestMovieMarksItsShapeForTheExportOnly) {
    auto doc = NewDoc();
    doc->m_strWorkFolder = m_dir.string();
    doc->SetPreloader(MakePreloader(PreloaderKind::Text));
    CShapeParent* shape = AddSquareTo(*doc, *doc->GetMainMovie(), 0, 0, 0, 10, 0xFF)->GetShapeParent();
    struct Seen {
        bool marked = false;
        bool preloader = true;
    } seen;
    bool fail = false;
    doc->SetSwfBodyExporter([&](swf::SwfWriterBase& w, CFunDoc& d, CFunMovie& m, const SwfBodyOptions& o) {
        seen = {o.previewed == shape, d.GetPreloader() != nullptr};
        return !fail && WriteStandardBody(w, d, m, o);
    });
    const std::optional<fs::path> page = MakeShapeTestMovie(*doc, *shape, 3, 4);
    ASSERT_TRUE(page);
    EXPECT_TRUE(seen.marked);
    EXPECT_FALSE(seen.preloader);
    EXPECT_NE(doc->GetPreloader(), nullptr);
    EXPECT_EQ(doc->m_strTestPagePath, page->string());
    EXPECT_TRUE(fs::exists(m_dir / "~player.swf"));
    EXPECT_NE(ReadBytes(*page).find("scrollTop=4;"), std::string::npos);

    fail = true;
    doc->m_strTestPagePath = "earlier";
    EXPECT_FALSE(MakeShapeTestMovie(*doc, *shape, 0, 0));
    EXPECT_NE(doc->GetPreloader(), nullptr);
    EXPECT_EQ(doc->m_strTestPagePath, "earlier");
    EXPECT_FALSE(fs::exists(m_dir / "~test.html"));
    EXPECT_FALSE(fs::exists(m_dir / "~player.swf"));
    // The mark goes with the export: the next one is of the movie as it is.
    fail = false;
    ASSERT_TRUE(doc->ExportSwfMovie(Path("plain.swf"), true, true));
    EXPECT_FALSE(seen.marked);
}

// The preloader's preview pretends a download, so that a local file shows it; the published
// movie does not.
TEST_F(TestMovies, ThePreloaderTestMovieSimulatesTheDownload) {
    auto doc = NewDoc();
    doc->m_strWorkFolder = m_dir.string();
    doc->m_Settings.m_bCompress = false;
    doc->SetPreloader(MakePreloader(PreloaderKind::Text));
    AddFrame(*doc, 0);
    // The overriding function's limit; the loaded check itself asks for Math.floor.
    const std::string simulated("min", 4);
    ASSERT_TRUE(MakePreloaderTestMovie(*doc, 0, 0));
    EXPECT_NE(ReadBytes(m_dir / "~player.swf").find(simulated), std::string::npos);
    EXPECT_FALSE(doc->m_bSimulatingDownload);
    ASSERT_TRUE(doc->ExportSwfMovie(Path("published.swf"), true, true));
    EXPECT_EQ(ReadBytes(Path("published.swf")).find(simulated), std::string::npos);
}

// An MP3 played for the user is heard through its own test movie, which the window shows;
// measuring it alone writes and shows nothing.
TEST_F(TestMovies, AnMp3PlayedForTheUserShowsItsTestMovie) {
    struct PageFrame : DocumentFrame {
        void ShowTestPage(CFunDoc&, const std::string& page, int width, int height) override {
            shown.push_back({page, width, height});
        }
        struct Shown {
            std::string page;
            int width, height;
            bool operator==(const Shown&) const = default;
        };
        std::vector<Shown> shown;
    } frame;
    sound::test::Bytes bytes;
    for (int i = 0; i < 10; ++i) {
        const sound::test::Bytes f = sound::test::MakeMp3Frame(sound::test::Mp3HeaderBytes(0, 9, 0, false, false), 417);
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    WriteBytes(m_dir / "tune.mp3", std::string(bytes.begin(), bytes.end()));
    auto doc = NewDoc();
    doc->m_strWorkFolder = m_dir.string();
    doc->SetFrame(&frame);
    CMP3Sound tune(Path("tune.mp3"));
    ASSERT_TRUE(tune.Play(*doc, true));
    EXPECT_TRUE(frame.shown.empty());
    EXPECT_FALSE(fs::exists(m_dir / "~test.html"));
    ASSERT_TRUE(tune.Play(*doc, false));
    EXPECT_EQ(frame.shown, (std::vector<PageFrame::Shown>{{(m_dir / "~test.html").string(), 200, 100}}));
    const SwfFile swf = ParseSwf(ReadBytes(m_dir / "~player.swf"));
    EXPECT_EQ(swf.version, 5);
    EXPECT_EQ(swf.tags, (std::vector<TagCode>{TagCode::SetBackgroundColor, TagCode::DefineSound, TagCode::StartSound,
                                              TagCode::ShowFrame, TagCode::End}));
    doc->SetFrame(nullptr);
}

// A letter effect that names a clip of the components document for its script brings the clip
// along, named in ExportAssets, as the whole movie's export does; an effect naming none writes
// neither.
TEST_F(TestMovies, AMotionScriptPreviewBringsTheClipItsEffectNames) {
    auto doc = NewDoc();
    doc->m_strWorkFolder = m_dir.string();
    doc->m_Settings.m_bCompress = false;
    CShapeText* raw = AddSelectedHi(*doc);
    ASSERT_NE(raw, nullptr);
    for (const char* name : {"VQ8_Button", ""}) {
        SCOPED_TRACE(name);
        auto particles = MakeTableLetterEffect("$par$");
        if (*name) {
            ASSERT_TRUE(particles->SetText("link_name", name));
        }
        ASSERT_TRUE(MakeMotionScriptTestMovie(*doc, particles.get(), 0, 0)) << ::testing::PrintToString(MessageTexts());
        const std::string bytes = ReadBytes(m_dir / "~player.swf");
        const SwfFile swf = ParseSwf(bytes);
        const bool named = *name != 0;
        EXPECT_EQ(std::count(swf.tags.begin(), swf.tags.end(), TagCode::ExportAssets), named ? 1 : 0);
        const auto assets = std::find(swf.tags.begin(), swf.tags.end(), TagCode::ExportAssets);
        if (named) {
            // The clip comes before the tag that names it.
            EXPECT_NE(std::find(swf.tags.begin(), assets, TagCode::DefineSprite), assets);
        }
        EXPECT_EQ(raw->EffectCount(EffectList::MotionScripts), 0) << "the shape gets its own effects back";
    }
}

// The preview pages scroll a movie larger than the browser to its middle; a larger browser gives
// negative offsets, halves cut toward zero.
TEST_F(TestMovies, ThePreviewScrollIsHalfTheDifferenceCutTowardZero) {
    auto doc = NewDoc();
    doc->m_Settings.m_nMovieWidth = 550;
    doc->m_Settings.m_nMovieHeight = 400;
    struct Case {
        int width, height, dx, dy;
    };
    for (const Case& c :
         {Case{557, 407, -3, -3}, Case{543, 393, 3, 3}, Case{550, 400, 0, 0}, Case{300, 500, 125, -50}}) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        const PreviewScroll scroll = PreviewScrollFor(*doc, c.width, c.height);
        EXPECT_EQ(scroll.x, c.dx);
        EXPECT_EQ(scroll.y, c.dy);
    }
}

// The "No effect" placeholder a chooser puts on a shape while it previews the whole movie has no
// engine: the shape plays as drawn, and the export neither fails nor complains.
TEST_F(TestMovies, TheNoEffectPlaceholderExportsTheWholeMovieAsDrawn) {
    auto doc = NewDoc();
    doc->m_strWorkFolder = m_dir.string();
    CShapeText* raw = AddSelectedHi(*doc);
    ASSERT_NE(raw, nullptr);
    raw->AddEffect(EffectList::MotionScripts, MakeNoTextEffect());

    ASSERT_TRUE(MakeShapeTestMovie(*doc, *raw, 0, 0)) << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
    const SwfFile swf = ParseSwf(ReadBytes(m_dir / "~player.swf"));
    EXPECT_EQ(std::count(swf.tags.begin(), swf.tags.end(), TagCode::DefineSprite), 0) << "no effect clip";
    EXPECT_EQ(raw->EffectCount(EffectList::MotionScripts), 1) << "the placeholder stays the chooser's";
}

}  // namespace
}  // namespace glim::test
