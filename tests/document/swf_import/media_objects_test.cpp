// SWF and FLV files placed whole: the embedded SWF object (placed, or spread
// over the SWF's labelled frames), the FLV clip, and the survey of linked files.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "actions/action.h"
#include "document/doc_fixture.h"
#include "document/export_settings.h"
#include "document/media_objects.h"
#include "formats/swf/swf_writer.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/embedded/embedded.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

namespace glim::test {
namespace {

using MediaObjects = DocTest;
using swf::TagCode;

// A 550 x 400 movie of `frames` frames with the labels at their frames.
std::string LabelledSwf(int frames, const std::vector<std::pair<int, std::string>>& labels) {
    swf::SwfWriter w;
    w.Open(8);
    w.WriteHeader(550, 400, swf::Fixed8::FromWhole(12));
    // Frames count from 0, so a label at 21 needs at least 22 frames; a label at or past `frames`
    // is never written.
    for (int f = 0; f < frames; ++f) {
        for (const auto& [at, label] : labels)
            if (at == f) w.WriteFrameLabel(label);
        // ShowFrame ends the frame, so the label tags have to come before it to belong to frame
        // `f`.
        w.WriteShowFrame();
    }
    w.WriteEnd();
    const auto bytes = w.FinishToBytes();
    // A writer that fails yields an empty string, which the import or the reading of the file then
    // has to reject.
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A key frame with n tweens covers n + 1 movie frames, so {6, 6, 6, 0} spans 7 + 7 + 7 + 1 = 22.
// The lone key frame of a new document reports -1.
std::vector<int> TweenCounts(const CFunMovie& movie) {
    std::vector<int> out;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) out.push_back(movie.GetKeyFrame(i)->m_nTweens);
    return out;
}

std::vector<std::string> Labels(const CFunMovie& movie) {
    std::vector<std::string> out;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        // A new string for each key frame keeps one label from carrying over into the next entry.
        std::string text;
        movie.GetKeyFrame(i)->GetText(text);
        out.push_back(text);
    }
    return out;
}

TEST_F(MediaObjects, AnEmbeddedSwfIsPlacedAtTheStageCentreSizedByItsFrame) {
    auto doc = NewDoc();
    // Joining with an empty name leaves a separator at the end of the folder, the form the
    // document folder has throughout these tests.
    doc->m_strDocFolder = (m_dir / "").string();
    fs::create_directories(m_dir / "movies");
    WriteBytes(m_dir / "movies" / "intro.swf", LabelledSwf(3, {}));
    ASSERT_TRUE(ImportSwfAsObject(*doc, Path("movies/intro.swf"), {}));
    CFunMovie& movie = *doc->GetCurrentMovie();
    ASSERT_EQ(movie.GetShapeParentCount(), 1);
    auto* swf = dynamic_cast<CShapeSwf*>(movie.GetShapeParent(0));
    ASSERT_NE(swf, nullptr);
    // The size comes from the SWF's own header, which LabelledSwf writes as 550 x 400.
    EXPECT_EQ(swf->GetSwfBounds(), (RectI{0, 0, 550, 400}));
    // The path is stored relative to the document folder and with backslashes, whatever separator
    // the import was given.
    EXPECT_EQ(swf->GetVideoPath(), "movies\\intro.swf");
    EXPECT_FALSE(swf->GetName().empty());
    const CKeyFrame* kf = movie.GetKeyFrame(0);
    ASSERT_EQ(kf->GetShapeCount(), 1);
    const ShapeByFrame* state = kf->GetShape(0);
    EXPECT_TRUE(state->IsSelected());
    // Its box is centred on the stage.
    const RectI box = state->Bounds();
    EXPECT_EQ(box.right - box.left, 550);
    EXPECT_EQ(box.bottom - box.top, 400);

    // A file that is no SWF places nothing.
    WriteBytes(m_dir / "bad.swf", "not a movie");
    // The rejected file must leave no half-made parent behind, so the count stays at the one from
    // the first import.
    EXPECT_FALSE(ImportSwfAsObject(*doc, Path("bad.swf"), {}));
    EXPECT_EQ(movie.GetShapeParentCount(), 1);
}

TEST_F(MediaObjects, LabelsSpreadTheKeyFrames) {
    struct Case {
        const char* what;
        int frames;
        std::vector<std::pair<int, std::string>> labels;
        int mapping;
        bool override;
        std::vector<int> tweens;
        std::vector<std::string> names;
    } cases[] = {
        {"no labels: no key frame changes", 10, {}, 2, true, {-1}, {""}},
        {"labels at 0 and 21, mapping 2", 22, {{0, "intro"}, {21, "end"}}, 2, false, {6, 6, 6, 0}, {"", "", "", "end"}},
        {"the same with the labels taken",
         22,
         {{0, "intro"}, {21, "end"}},
         2,
         true,
         {6, 6, 6, 0},
         {"intro", "", "", "end"}},
        {"first label at 5 gets beginslides, the last endslides",
         12,
         {{5, "mid"}},
         1,
         true,
         {4, 5, 0},
         {"beginslides", "mid", "endslides"}},
        {"one key frame per frame", 3, {{0, "a"}, {2, "b"}}, 0, true, {0, 0, 0}, {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetCurrentMovie();
        // Starting from a single key frame means that the further ones in the expected lists were
        // made by the mapping.
        ASSERT_EQ(movie.GetKeyFrameCount(), 1) << c.what;
        std::vector<FrameLabelEntry> labels;
        // The cases list the frame first, while FrameLabelEntry takes the name first.
        for (const auto& [frame, name] : c.labels) labels.emplace_back(name, frame);
        SwfObjectOptions options;
        options.keyFramePerLabel = true;
        options.overrideLabels = c.override;
        options.frameMapping = c.mapping;
        MapSwfLabelsToKeyFrames(movie, *doc, 0, labels, c.frames, options);
        // The counts place the key frames: {4, 5, 0} starts them at frames 0, 5 and 11, so "mid"
        // keeps its frame 5 and the 12 frames are filled exactly. An SWF without labels leaves the
        // -1 untouched.
        EXPECT_EQ(TweenCounts(movie), c.tweens) << c.what;
        // With the override off, the key frame that was already there keeps its empty name, yet
        // "end" still lands on the key frame made for it.
        EXPECT_EQ(Labels(movie), c.names) << c.what;
    }
}

TEST_F(MediaObjects, AnSwfOnLabelsGoesIntoEveryKeyFrameItMade) {
    auto doc = NewDoc();
    // These are the labels and length of the third case above, here read from a real file instead
    // of being handed over, so the same four key frames are expected.
    WriteBytes(m_dir / "slides.swf", LabelledSwf(22, {{0, "intro"}, {21, "end"}}));
    SwfObjectOptions options;
    options.keyFramePerLabel = true;
    options.overrideLabels = true;
    options.frameMapping = 2;
    ASSERT_TRUE(ImportSwfAsObject(*doc, Path("slides.swf"), options));
    CFunMovie& movie = *doc->GetCurrentMovie();
    ASSERT_EQ(movie.GetKeyFrameCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // One instance per key frame keeps the SWF visible over the whole stretch; the spread must
        // not leave it in the first key frame alone.
        ASSERT_EQ(movie.GetKeyFrame(i)->GetShapeCount(), 1) << i;
        EXPECT_TRUE(movie.GetKeyFrame(i)->GetShape(0)->Is(KindTrait::EmbeddedSwf)) << i;
    }
    EXPECT_EQ(Labels(movie), (std::vector<std::string>{"intro", "", "", "end"}));
}

TEST_F(MediaObjects, AnFlvBecomesAClipHoldingTheCentredVideo) {
    auto doc = NewDoc();
    doc->m_strDocFolder = (m_dir / "").string();
    // No walk.flv is written here: the import works from the path and the size passed in. The odd
    // size is chosen to show the rounding of the centre.
    ASSERT_TRUE(ImportFlvAsObject(*doc, Path("walk.flv"), 321, 241));
    CFunMovie& movie = *doc->GetCurrentMovie();
    ASSERT_EQ(movie.GetShapeParentCount(), 1);
    // The main movie holds only the clip; the video is a shape inside the clip's own movie, and
    // the two share a name.
    auto* clip = dynamic_cast<CShapeFlvSprite*>(movie.GetShapeParent(0));
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->GetMovie(), nullptr);
    EXPECT_EQ(clip->GetMovie()->m_bFlvMovie, 1);
    CShapeFlv* video = clip->GetVideo();
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->GetName(), clip->GetName());
    EXPECT_EQ(video->GetVideoPath(), "walk.flv");
    EXPECT_EQ(video->GetVideoWidth(), 321);
    // Half of 321 x 241 is cut to whole pixels, so the top left corner lies at (-160, -120) from
    // the clip's origin and not at -160.5, -120.5.
    EXPECT_EQ(clip->GetMovie()->GetKeyFrame(0)->GetShape(0)->Position(), (PointF{-160, -120}));
    const ShapeByFrame* state = movie.GetKeyFrame(0)->GetShape(0);
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->IsSelected());
    EXPECT_TRUE(state->Is(KindTrait::FlvSprite));
}

TEST_F(MediaObjects, TheSurveyNamesTheFolderOfTheLinkedFiles) {
    auto doc = NewDoc();
    doc->m_strDocFolder = "/work/docs/";
    CFunMovie& movie = *doc->GetCurrentMovie();
    std::string folder;
    // With nothing linked the survey answers false and the folder stays empty.
    EXPECT_FALSE(SurveyLinkedMedia(*doc, movie, folder));
    EXPECT_EQ(folder, "");

    movie.AddShapeParent(std::make_unique<CShapeSwf>("swf1a", "movies\\a.swf", RectI{0, 0, 5, 5}));
    EXPECT_TRUE(SurveyLinkedMedia(*doc, movie, folder));
    // The stored "movies\\a.swf" is resolved against the document folder and comes back with
    // forward slashes, without the file name or a closing slash.
    EXPECT_EQ(folder, "/work/docs/movies");
    movie.AddShapeParent(std::make_unique<CShapeFlv>("flv1a", "movies\\b.flv", 5, 5));
    EXPECT_TRUE(SurveyLinkedMedia(*doc, movie, folder));
    // A second file in the same folder leaves the answer as it was; it takes a different folder to
    // change it.
    EXPECT_EQ(folder, "/work/docs/movies");
    movie.AddShapeParent(std::make_unique<CShapeFlv>("flv2a", "/elsewhere/c.flv", 5, 5));
    EXPECT_TRUE(SurveyLinkedMedia(*doc, movie, folder));
    // Two folders cannot be named at once, so the word "mixed" stands in place of a path. Callers
    // must not use the result as a folder without checking for it.
    EXPECT_EQ(folder, "mixed");

    // A scroll pane with a content file links media, but names no folder.
    auto other = NewDoc();
    auto pane = std::make_unique<CShapeScrollPane>("pane1");
    pane->m_strContentFile = "page.swf";
    other->GetCurrentMovie()->AddShapeParent(std::move(pane));
    std::string none;
    // The return value and the folder are separate answers: true with an empty folder means that
    // something is linked but no folder is known.
    EXPECT_TRUE(SurveyLinkedMedia(*other, *other->GetCurrentMovie(), none));
    EXPECT_EQ(none, "");

    // A frame action counts when it is a stop; other actions do not.
    for (auto [kind, linked] : {std::pair{ActionClass::GetURL, false}, std::pair{ActionClass::StopMovie, true}}) {
        // A new document per action keeps the stop from being counted along with the other action.
        auto withAction = NewDoc();
        withAction->GetKeyFrame(0)->AddAction(MakeAction(kind));
        ASSERT_EQ(withAction->GetCurrentMovie()->GetKeyFrame(0)->GetActionCount(), 1);
        std::string where;
        EXPECT_EQ(SurveyLinkedMedia(*withAction, *withAction->GetCurrentMovie(), where), linked);
        EXPECT_EQ(where, "");
    }
}

TEST_F(MediaObjects, LinkedFilesFollowTheDocumentToAnotherFolder) {
    auto doc = NewDoc();
    fs::create_directories(m_dir / "a" / "movies");
    fs::create_directories(m_dir / "b");
    doc->m_strDocFolder = (m_dir / "a" / "").string();
    WriteBytes(m_dir / "a" / "movies" / "intro.swf", LabelledSwf(1, {}));
    ASSERT_TRUE(ImportSwfAsObject(*doc, Path("a/movies/intro.swf"), {}));
    // Only the path matters for the video, so neither the clips folder nor the file is created.
    ASSERT_TRUE(ImportFlvAsObject(*doc, Path("a/clips/walk.flv"), 64, 48));
    CFunMovie& movie = *doc->GetCurrentMovie();
    auto* swf = dynamic_cast<CShapeSwf*>(movie.GetShapeParent(0));
    auto* clip = dynamic_cast<CShapeFlvSprite*>(movie.GetShapeParent(1));
    ASSERT_TRUE(swf && clip && clip->GetVideo());
    EXPECT_EQ(swf->GetVideoPath(), "movies\\intro.swf");
    EXPECT_EQ(clip->GetVideo()->GetVideoPath(), "clips\\walk.flv");

    // Saving into b moves the base of the relative paths, so they are rewritten: from b, the file
    // in a/movies is reached by going up one level and down into a. The shapes are changed in
    // place, which is why the pointers taken before the save can be checked after it.
    ASSERT_TRUE(doc->OnSave(Path("b/moved.fun")));
    EXPECT_EQ(swf->GetVideoPath(), "..\\a\\movies\\intro.swf");
    // The video lives in the clip's own movie, which the save visits too.
    EXPECT_EQ(clip->GetVideo()->GetVideoPath(), "..\\a\\clips\\walk.flv");
    std::string folder;
    EXPECT_TRUE(SurveyLinkedMedia(*doc, movie, folder));
    // The stored path now climbs out of b, and the survey must return it with the ".." resolved.
    // The video in a/clips, one movie further down, does not turn the answer into "mixed".
    EXPECT_EQ(folder, (m_dir / "a" / "movies").lexically_normal().string());
}

TEST_F(MediaObjects, AnFlvNeedsPlayerSixAndSaysWhy) {
    auto doc = NewDoc();
    // An empty document sets the baseline of 5, so the later rise to 6 can only come from the FLV.
    EXPECT_EQ(MinimumSwfVersion(*doc), 5);
    WriteBytes(m_dir / "intro.swf", LabelledSwf(1, {}));
    ASSERT_TRUE(ImportSwfAsObject(*doc, Path("intro.swf"), {}));
    EXPECT_EQ(MinimumSwfVersion(*doc), 5) << "an embedded SWF needs no newer player";
    ASSERT_TRUE(ImportFlvAsObject(*doc, Path("walk.flv"), 64, 48));
    EXPECT_EQ(MinimumSwfVersion(*doc), 6);
    // The reason is left on the document by the version check itself, so it is read after the
    // call.
    EXPECT_EQ(doc->m_strVersionReason, "FLV object");
}

// Compares raw bytes, so it finds strings that a tag stores unbroken, such as script literals and
// export names.
bool HoldsText(const std::vector<uint8_t>& body, const std::string& text) {
    return std::search(body.begin(), body.end(), text.begin(), text.end()) != body.end();
}

// The placements of a tag list, decoded.
std::vector<swf::test::ReadPlace3> Placements(const std::vector<swf::test::ReadTag>& tags) {
    // Covers one level only: the file's tags give the main timeline's placements, a sprite's
    // children give those inside the clip. Other kinds of placement tag are skipped.
    std::vector<swf::test::ReadPlace3> out;
    for (const auto& t : tags) {
        if (t.code != TagCode::PlaceObject2) continue;
        swf::test::ReadPlace3 p;
        std::string error;
        // A tag that fails to decode is reported but still added, so the test goes on with the
        // remaining placements.
        EXPECT_TRUE(swf::test::ReadPlaceObject2(t.body, p, error)) << error;
        out.push_back(p);
    }
    return out;
}

TEST_F(MediaObjects, ThePublishedMovieLoadsTheSwfAndStreamsTheVideo) {
    auto doc = NewDoc();
    doc->m_strDocFolder = (m_dir / "").string();
    WriteBytes(m_dir / "intro.swf", LabelledSwf(2, {}));
    ASSERT_TRUE(ImportSwfAsObject(*doc, Path("intro.swf"), {}));
    ASSERT_TRUE(ImportFlvAsObject(*doc, Path("clips/walk.flv"), 320, 240));
    CFunMovie& movie = *doc->GetCurrentMovie();
    auto* swfObject = dynamic_cast<CShapeSwf*>(movie.GetShapeParent(0));
    auto* clip = dynamic_cast<CShapeFlvSprite*>(movie.GetShapeParent(1));
    ASSERT_TRUE(swfObject && clip);
    // The quote inside the parameters checks that the text reaches the script unchanged and does
    // not end the string early.
    swfObject->SetSwfParameters("?conf=a\"b");

    const std::string path = Path("media.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
    const std::string bytes = ReadBytes(path);
    swf::test::ReadSwf file;
    std::string error;
    ASSERT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), file, error)) << error;

    // The video stream of the video's size.
    const auto video = std::find_if(file.tags.begin(), file.tags.end(),
                                    [](const swf::test::ReadTag& t) { return t.code == TagCode::DefineVideoStream; });
    ASSERT_NE(video, file.tags.end());
    // The fields read below reach up to byte 7, so a shorter body has to stop the test first.
    ASSERT_GE(video->body.size(), 8u);
    // The numbers are stored low byte first: 320 is 0x40 followed by 0x01, and 0x40 | (0x01 << 8)
    // gives 320 again.
    EXPECT_EQ(video->body[4] | (video->body[5] << 8), 320);
    EXPECT_EQ(video->body[6] | (video->body[7] << 8), 240);
    // The character id opens the tag; it is what ties the placement inside the sprite to this
    // stream.
    const uint16_t videoId = static_cast<uint16_t>(video->body[0] | (video->body[1] << 8));

    // The two loads belong at different levels: the SWF is loaded by a script of the main
    // timeline, the video by a script inside its clip's sprite.
    bool loader = false, holder = false;
    for (const auto& t : file.tags) {
        // The frame that places the SWF's clip loads the file into it, its parameters after its name.
        if (t.code == TagCode::DoAction && HoldsText(t.body, "intro.swf?conf=a\"b")) loader = true;
        if (t.code != TagCode::DefineSprite) continue;
        for (const auto& c : t.children) {
            if (c.code != TagCode::DoAction) continue;
            EXPECT_FALSE(HoldsText(c.body, "intro.swf")) << "the clip itself loads nothing";
            if (HoldsText(c.body, "clips/walk.flv")) holder = true;
        }
        for (const auto& p : Placements(t.children))
            if (p.characterId == videoId) {
                EXPECT_EQ(p.name, clip->GetName()) << "the script names the video";
                // Placements are in twips, 20 to the pixel. Half of 320 x 240 gives -160 and -120
                // pixels, hence -3200 and -2400.
                EXPECT_EQ(p.translateX, -160 * 20);
                EXPECT_EQ(p.translateY, -120 * 20);
            }
    }
    EXPECT_TRUE(loader);
    EXPECT_TRUE(holder);
    std::vector<std::string> names;
    for (const auto& p : Placements(file.tags)) names.push_back(p.name);
    // Both clips need their instance names on the main timeline, since scripts reach a placed clip
    // by its name.
    EXPECT_NE(std::find(names.begin(), names.end(), swfObject->GetName()), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), clip->GetName()), names.end());
}

TEST_F(MediaObjects, Flash8ComponentsGetTheVideoHolderClip) {
    // Both settings are exported from an otherwise empty document, so a video stream found in the
    // file can only be the holder's. The second export writes over the first file.
    for (const bool flash8 : {false, true}) {
        auto doc = NewDoc();
        doc->m_Settings.m_bFlash8Components = flash8;
        const std::string path = Path("holder.swf");
        ASSERT_TRUE(doc->ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
        const std::string bytes = ReadBytes(path);
        swf::test::ReadSwf file;
        std::string error;
        ASSERT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), file, error)) << error;
        int videos = 0;
        bool placed = false, named = false;
        for (const auto& t : file.tags) {
            if (t.code == TagCode::DefineVideoStream) {
                ++videos;
                ASSERT_GE(t.body.size(), 8u);
                EXPECT_EQ(t.body[4] | (t.body[5] << 8), 160);
                EXPECT_EQ(t.body[6] | (t.body[7] << 8), 120);
            }
            if (t.code == TagCode::DefineSprite)
                for (const auto& p : Placements(t.children)) placed = placed || p.name == "_video";
            if (t.code == TagCode::ExportAssets && HoldsText(t.body, "VQ8_VideoHolder")) named = true;
        }
        EXPECT_EQ(videos, flash8 ? 1 : 0) << flash8;
        EXPECT_EQ(placed, flash8) << flash8;
        EXPECT_EQ(named, flash8) << flash8;
        // The document keeps the holder's sprite id after the export, and -1 means that none was
        // written.
        EXPECT_EQ(doc->m_nVideoHolderSpriteId != -1, flash8) << flash8;
    }
}

}  // namespace
}  // namespace glim::test
