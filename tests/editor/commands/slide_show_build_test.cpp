// The slide-show wizard's last step: the labels of key-frame slides, the show built as one
// slide-show component or as key frames (plain and faded) into a document of tiny images made
// here, Undo of the key frames it added, and the page's once-per-showing timer.

#include "editor/wizards/slide_show_build.h"

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/doc_fixture.h"
#include "editor/context/editor_context.h"
#include "formats/image/image_file.h"
#include "kinds/component/slide_show.h"
#include "kinds/nsided/nontext/nontext.h"
#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "support/clip_shapes.h"
#include "support/editor_session.h"

namespace glim::test {
namespace {

using namespace glim::editor;

TEST(SlideShowLabels, NamesComeFromTheFileNames) {
    // "My photo.jpeg" loses "jpeg" but keeps the dot, and the space becomes an underscore:
    // "My_photo.". The long name is cut after its 18th character, the "o" of "of". A name of just
    // four characters leaves an empty label.
    const std::pair<const char*, const char*> cases[] = {
        {"My photo.jpeg", "My_photo."},                             // the last four characters go, whatever they are
        {"a b.png", "a_b"},                                         //
        {"a very long name of a photo.png", "a_very_long_name_o"},  // at most 18 characters
        {"\xC3\xA9t\xC3\xA9 \xC3\xA0 la mer.jpg", "\xC3\xA9t\xC3\xA9_\xC3\xA0_la_mer"},  // characters, not bytes
        {".png", ""},
    };
    for (const auto& [file, label] : cases) EXPECT_EQ(SlideLabel(file), label) << file;
    // A separator is added only where the folder does not already end in one, so both spellings
    // give the same path.
    EXPECT_EQ(SlideImagePath("/photos", "a.png"), "/photos/a.png");
    EXPECT_EQ(SlideImagePath("/photos/", "a.png"), "/photos/a.png");
    EXPECT_EQ(SlidesCreatedText(0), "0 slides created");
    EXPECT_EQ(SlidesCreatedText(2, {"b.png"}), "2 slides created; skipped: b.png");
    EXPECT_EQ(SlidesCreatedText(0, {"a.jpg", "b.png"}), "0 slides created; skipped: a.jpg, b.png");
}

// A saved document of `frames` key frames under a controller, with a folder of images beside it.
class SlideShowBuild : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        fs::create_directories(m_dir / "photos");
        FreshDocument(1);
    }
    void FreshDocument(int frames) {
        // The session must let go of the old document first, because the assignment to doc below
        // destroys it.
        session.SetDocument(nullptr);
        doc = NewDoc();
        // Counts from 1, because a new document already has one key frame.
        for (int k = 1; k < frames; ++k) AddFrame(*doc, 0);
        // The first scene's frame count is brought into line with the key frames just added.
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0))
            scenes->GetScene(0)->SetFrameCount(frames);
        ASSERT_TRUE(doc->OnSave(Path("show.fun")));
        session.SetDocument(doc.get());
    }
    void TearDown() override {
        // Same order as in FreshDocument: the session drops its document before the fixture goes
        // on to take things down.
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }
    void Picture(const std::string& name, int w, int h) {
        Bitmap32 picture;
        picture.Create(w, h);
        for (std::uint32_t& p : picture.pixels) p = 0x3366CC;
        const std::string path = (m_dir / "photos" / name).string();
        // The file format follows the name's extension: BMP for ".bmp", PNG for all else.
        ASSERT_TRUE(name.ends_with(".bmp") ? WriteBmp(picture, path) : WritePng(picture, path));
    }
    // Settings for a build from the photos folder. The images are all left unflagged (0), so the
    // tests below also show that the build takes the whole list and not just the flagged entries.
    SlideShowSettings Settings(std::vector<std::string> names, int construction) {
        SlideShowSettings s = NewSlideShowSettings(550, 400, 0x102030, (m_dir / "photos").string());
        s.construction = construction;
        for (std::string& n : names) s.images.push_back({0, std::move(n)});
        return s;
    }
    // Runs the build and records each progress call. The settings go in by reference because the
    // build writes the size it worked out back into them.
    int Build(SlideShowSettings& s) {
        return BuildSlideShow(s, controller,
                              [this](int done, const std::string& name) { progress.emplace_back(done, name); });
    }
    CFunMovie& Movie() { return *doc->GetMainMovie(); }

    // The order of these members matters. They are constructed from top to bottom and destroyed in
    // reverse: the guard needs the host, the session needs the app, and the controller reference
    // is taken from the session.
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    std::vector<std::pair<int, std::string>> progress;
};

TEST_F(SlideShowBuild, ScriptedShowHoldsOneSlidePerImageThatLoads) {
    Picture("b.png", 30, 20);
    Picture("a.png", 25, 40);
    // A file with the right extension but no image data: it must be found out by loading, not by
    // name.
    std::ofstream(m_dir / "photos" / "broken.png") << "not a picture";
    struct Case {
        int userSize;
        int width, height;  // the settings' size after the build
        float boxW, boxH;   // the component's
    };
    // With userSize 0 the size becomes the largest width and largest height among the images: 30
    // of 30 and 25, 40 of 20 and 40. The component is then raised to at least 75 each way. With
    // userSize 1 the given 200 x 100 is kept.
    for (const Case& c : {Case{0, 30, 40, 75, 75}, Case{1, 200, 100, 200, 100}}) {
        SlideShowSettings s = Settings({"b.png", "broken.png", "a.png"}, kSlidesByScript);
        s.userSize = c.userSize;
        s.movieWidth = 200;
        s.movieHeight = 100;
        s.duration = 4;
        s.transitionId = "0x1234";
        s.cropScale = 0;
        s.embedLoad = 1;
        progress.clear();
        CKeyFrame& kf = *Movie().GetKeyFrame(0);
        // Both cases build into the same key frame, so the second finds the first show already
        // there and only the increase can be checked.
        const int before = kf.GetShapeCount();
        EXPECT_EQ(Build(s), 2);
        EXPECT_EQ(s.movieWidth, c.width);
        EXPECT_EQ(s.movieHeight, c.height);
        // The number is the image's place in the list, counted from 1, and not the count of slides
        // made. The unreadable second image reports nothing, so 3 follows 1.
        EXPECT_EQ(progress, (std::vector<std::pair<int, std::string>>{{1, "b.png"}, {3, "a.png"}}));
        ASSERT_EQ(kf.GetShapeCount(), before + 1);
        // The new show is the last shape of the key frame.
        auto* state = dynamic_cast<CSlideShowByFrame*>(kf.GetShape(kf.GetShapeCount() - 1));
        ASSERT_NE(state, nullptr);
        EXPECT_TRUE(state->IsSelected());
        EXPECT_EQ(state->GetWidth(), c.boxW);
        EXPECT_EQ(state->GetHeight(), c.boxH);
        // Centred on the workspace by the settings' size.
        EXPECT_EQ(state->Position().x, static_cast<float>(static_cast<int>(304 - c.width / 2.0 + 0.5)));
        // In the first case 203 - 20 + 0.5 is 183.5, cut to 183. The height used is the settings'
        // 40, not the component's 75, so a raised component does not sit exactly in the middle.
        EXPECT_EQ(state->Position().y, static_cast<float>(static_cast<int>(203 - c.height / 2.0 + 0.5)));
        auto* show = dynamic_cast<CShapeSlideShow*>(state->GetShapeParent());
        ASSERT_NE(show, nullptr);
        ASSERT_EQ(show->GetSlideCount(), 2);
        // The stored names are relative to the document and use a backslash, whatever separator
        // the platform's own paths have.
        const char* files[] = {"photos\\b.png", "photos\\a.png"};
        for (int i = 0; i < 2; ++i) {
            const CSlidePage& slide = *show->GetSlide(i);
            EXPECT_EQ(slide.m_strImageFile, files[i]);
            // The slide holds one more than the duration in the settings: 4 becomes 5.
            EXPECT_EQ(slide.m_nSlideDuration, 5);
            EXPECT_EQ(slide.m_strTransition, "0x1234");
            EXPECT_EQ(slide.m_clrBackground, 0x102030u);
            EXPECT_EQ(slide.m_nCropScale, 0);
            EXPECT_EQ(slide.m_nImageLoaded, 1);
        }
        EXPECT_EQ(doc->m_strMediaFolder, (m_dir / "photos").string());
    }
    // Two shows: two names.
    const CKeyFrame& kf = *Movie().GetKeyFrame(0);
    // Each pass of the loop added one shape, so the first two shapes are the two shows.
    EXPECT_NE(kf.GetShape(0)->GetShapeParent()->GetName(), kf.GetShape(1)->GetShapeParent()->GetName());
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(SlideShowBuild, AnEmptyListStillPlacesTheSmallestShow) {
    SlideShowSettings s = Settings({}, kSlidesByScript);
    // Width 40 lies below the component's minimum of 75 and height 90 above it, so only the width
    // is raised.
    s.movieWidth = 40;
    s.movieHeight = 90;
    EXPECT_EQ(Build(s), 0);
    const CKeyFrame& kf = *Movie().GetKeyFrame(0);
    ASSERT_EQ(kf.GetShapeCount(), 1);
    auto* state = dynamic_cast<CSlideShowByFrame*>(kf.GetShape(0));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetWidth(), 75.0f);
    EXPECT_EQ(state->GetHeight(), 90.0f);
    EXPECT_EQ(s.movieWidth, 40) << "no image: the size stays";
    EXPECT_TRUE(progress.empty());
}

// The key frames of a show of two images from the last of three key frames: the first slide
// takes that frame, the rest are added after it; Undo there takes back all of them.
TEST_F(SlideShowBuild, KeyFrameShowsFadeOrHoldEachImage) {
    // One image is wider and the other taller, so the common size, 40 x 50, matches neither of
    // them.
    Picture("sea shore.bmp", 40, 30);
    Picture("hill.png", 20, 50);
    struct Case {
        int transition;
        std::vector<unsigned> transparencies;  // of the key frames' instance, from the third on
        std::vector<int> tweens;
        std::vector<int> units;
    };
    // At 12 frames a second the hold of 36 is three seconds, one more than the duration of 2. A
    // fade makes five key frames per slide: from 255 over 127 to 0, the hold, then back to 255,
    // with 6 frames for each step around it. Two slides make ten.
    const Case cases[] = {
        {0, {0, 0}, {36, 36}, {1, 1}},
        {1,
         {255, 127, 0, 127, 255, 255, 127, 0, 127, 255},
         {6, 6, 36, 6, 6, 6, 6, 36, 6, 6},
         {0, 0, 1, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transition);
        // A new document for each case, so the key frames of one do not shift the indexes of the
        // next.
        FreshDocument(3);
        doc->m_Settings.m_nFrameRate = 12;
        // The build starts from the current key frame, so the last of the three has to be made
        // current first.
        controller.GoToKeyFrame(2);
        SlideShowSettings s = Settings({"sea shore.bmp", "gone.png", "hill.png"}, kSlidesByKeyFrames);
        s.duration = 2;
        s.keyFrameTransition = c.transition;
        EXPECT_EQ(Build(s), 2);
        EXPECT_EQ(s.movieWidth, 40);
        EXPECT_EQ(s.movieHeight, 50);
        const int count = static_cast<int>(c.tweens.size());
        // The first two key frames are untouched and the third is reused for the first slide, so
        // the total is 2 plus those listed and not 3 plus them.
        ASSERT_EQ(Movie().GetKeyFrameCount(), 2 + count);
        for (int k = 0; k < count; ++k) {
            const CKeyFrame& kf = *Movie().GetKeyFrame(2 + k);
            ASSERT_EQ(kf.GetShapeCount(), 1) << k;
            auto* instance = dynamic_cast<CNonTextByFrame*>(kf.GetShape(0));
            ASSERT_NE(instance, nullptr);
            EXPECT_EQ(instance->GetBodyTrans(), c.transparencies[static_cast<std::size_t>(k)]) << k;
            EXPECT_EQ(kf.GetTweenCount(*doc), c.tweens[static_cast<std::size_t>(k)]) << k;
            EXPECT_EQ(kf.GetTweenUnit(), c.units[static_cast<std::size_t>(k)]) << k;
            EXPECT_EQ(kf.GetCurrentState()->m_strAction, kAddSlideAction);
            // Half of the key frames belong to each slide: one without a transition, five with the
            // fade. So k = 0 and 5 begin a slide in the fade, and both key frames do without it.
            const bool firstOfSlide = k % (count / 2) == 0;
            const std::string label = k < count / 2 ? "sea_shore" : "hill";
            std::string name;
            kf.GetText(name);
            // Only the first key frame of a slide carries the label as its name; the symbol below
            // has it in all of them.
            EXPECT_EQ(name, firstOfSlide ? label : "") << k;
            CShapeNonText* symbol = instance->GetNonText();
            ASSERT_NE(symbol, nullptr);
            EXPECT_EQ(symbol->GetName(), label);
            // The image's rectangle, centred on the workspace.
            const RectI b = instance->Bounds();
            const int w = k < count / 2 ? 40 : 20, h = k < count / 2 ? 30 : 50;
            EXPECT_EQ(b.right - b.left, w);
            EXPECT_EQ(b.bottom - b.top, h);
            // For the 40 x 30 image the corner is 284, 188; for the 20 x 50 one it is 294, 178.
            // Each image is centred by its own size and not by the show's.
            EXPECT_EQ(b.left, 304 - w / 2);
            EXPECT_EQ(b.top, 203 - h / 2);
            ASSERT_NE(symbol->GetShapeBitmap(), nullptr);
            EXPECT_EQ(symbol->GetShapeBitmap()->GetWidth(), w);
        }
        // The last image is third in the list, although the one before it was skipped.
        EXPECT_EQ(progress.back(), std::make_pair(3, std::string("hill.png")));
        // Cleared so that the next case is judged by its own progress calls.
        progress.clear();

        // One Undo on the key frame where the build began removes the added ones and also empties
        // that frame again.
        Movie().Undo(2);
        EXPECT_EQ(Movie().GetKeyFrameCount(), 3);
        EXPECT_EQ(Movie().GetKeyFrame(2)->GetShapeCount(), 0);
    }
}

// Built inside a movie clip, a slide's picture is centred on the clip's own origin.
TEST_F(SlideShowBuild, InAMovieClipTheSlideCentresOnTheClipsOrigin) {
    Picture("sea.png", 40, 30);
    CShapeSprite* clip = AddClipTo(*doc, Movie(), "clip");
    // The build goes into the current movie, so the clip's movie is made current for it.
    doc->SetCurrentMovie(clip->GetMovieHolder(), clip->GetMovie());
    SlideShowSettings s = Settings({"sea.png"}, kSlidesByKeyFrames);
    s.keyFrameTransition = 0;
    EXPECT_EQ(Build(s), 1);
    ASSERT_EQ(clip->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 1);
    // Its top-left corner half the picture up and left of the origin, the move rounded by
    // adding a half and cutting toward zero (-19.5 gives -19).
    const PointF at = clip->GetMovie()->GetKeyFrame(0)->GetShape(0)->Position();
    EXPECT_EQ(at.x, -19.0f);
    // The picture is 30 high: -15 + 0.5 is -14.5, which is cut to -14.
    EXPECT_EQ(at.y, -14.0f);
    // The main movie is made current again before the document is taken down.
    doc->SetCurrentMovie(doc->GetMainMovieHolder(), &Movie());
}

// A timer that no host gives.
class TimerlessHost : public platform::ScriptedHost {
public:
    // An id of 0 tells the caller that no timer was started.
    int StartTimer(unsigned, TimerCallback) override { return 0; }
};

TEST(SlideFinishPageTimer, BuildsOnceHalfASecondAfterEachShowing) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    int builds = 0;
    {
        // The page lives in an inner block so that its destructor runs before the check on running
        // timers.
        SlideFinishPage page([&] { ++builds; });
        ASSERT_TRUE(page.Activate());
        EXPECT_EQ(host.TimerInterval(page.TimerId()), 500u);
        EXPECT_EQ(builds, 0);
        // The id is kept before the timer fires, so the later question is about this timer
        // whatever the page holds by then.
        const int timer = page.TimerId();
        host.FireTimer(timer);
        EXPECT_EQ(builds, 1);
        EXPECT_FALSE(host.IsTimerRunning(timer)) << "the timer fires once";
        // Called directly, like a tick that was already under way when the timer stopped. With no
        // showing waiting for its build, it must do nothing.
        page.OnTimer();
        EXPECT_EQ(builds, 1) << "a late tick builds nothing";
        ASSERT_TRUE(page.Activate());
        host.FireAllTimers();
        EXPECT_EQ(builds, 2) << "shown again, built again";
        // Left running on purpose: the block ends with a timer active, which the destructor then
        // has to stop.
        ASSERT_TRUE(page.Activate());
    }
    EXPECT_EQ(host.RunningTimerCount(), 0u) << "the page stops its timer when it goes";
    EXPECT_TRUE(host.Messages().empty());

    TimerlessHost none;
    // This guard puts the timerless host in place of the first one, so the page's message is
    // looked for there.
    platform::HostGuard noTimers(none);
    SlideFinishPage page([&] { ++builds; });
    EXPECT_FALSE(page.Activate());
    ASSERT_EQ(none.Messages().size(), 1u);
    EXPECT_EQ(none.Messages()[0].text, "Unable to obtain timer");
    EXPECT_EQ(none.Messages()[0].caption, "IDT_TIMER_0");
    // A failed start does not fall back to building at once.
    EXPECT_EQ(builds, 2);
}

}  // namespace
}  // namespace glim::test
