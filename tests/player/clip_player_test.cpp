// Movie clips and buttons of an exported document, played in Ruffle: a clip plays its own frames
// inside the main movie, and a button shows its over and down states and runs its handlers.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/test_movies.h"
#include "editor/dialogs/clip_dialogs.h"
#include "model/effect/parameter.h"
#include "support/clip_shapes.h"
#include "support/player.h"
#include "support/temp_folder.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<Action> ScriptAction(ActionClass kind, const std::string& text) {
    auto a = MakeAction(kind);
    a->SetText(text);
    return a;
}

// A 200 x 100 stage: a clip at (20, 20) whose movie shows a red square, then a green one (each
// 40 x 40), and a button at (120, 20) that is blue, yellow when the mouse is over it and magenta
// while pressed. The clip's key frame `stopAt` stops it and traces "clip at <stopAt>"; its first
// frame traces the clip's parameter "greeting".
struct ClipMovie {
    explicit ClipMovie(int stopAt) {
        doc.OnNewDocument();
        doc.SetUpDocument();
        doc.m_Settings.m_nMovieWidth = 200;
        doc.m_Settings.m_nMovieHeight = 100;
        doc.m_Settings.m_nFlashVersion = 6;
        CFunMovie& main = *doc.GetMainMovie();
        const PointI o = doc.GetStageOffset();

        CShapeSprite* clip = test::AddClipTo(doc, main, "mc");
        CFunMovie& frames = *clip->GetMovie();
        frames.GetKeyFrame(0)->m_nTweens = 0;
        test::AddClipFrame(frames, 0);
        test::AddSquareTo(doc, frames, 0, 0, 0, 40, MakeRgb(255, 0, 0));
        test::AddSquareTo(doc, frames, 1, 0, 0, 40, MakeRgb(0, 255, 0));
        auto greeting = std::make_unique<CParameter>(ParamKind::Text);
        greeting->m_Name = "greeting";
        greeting->SetValue("hello");
        clip->GetParameters().AddParameter(std::move(greeting));
        frames.GetKeyFrame(0)->AddAction(
            ScriptAction(ActionClass::ActionScripting, "trace(\"greeting \" + greeting);"));
        frames.GetKeyFrame(stopAt)->AddAction(ScriptAction(
            ActionClass::ActionScripting, "stop();\r\ntrace(\"clip at " + std::to_string(stopAt) + "\");"));
        test::PlaceClip(doc, main, 0, clip, static_cast<float>(o.x + 20), static_cast<float>(o.y + 20));

        auto* button = test::AddClipTo<CShapeButton>(doc, main, "btn");
        CFunMovie& states = *button->GetMovie();
        test::AddClipFrame(states, 0);
        test::AddClipFrame(states, 0);
        test::AddSquareTo(doc, states, 0, 0, 0, 40, MakeRgb(0, 0, 255));
        test::AddSquareTo(doc, states, 1, 0, 0, 40, MakeRgb(255, 255, 0));
        test::AddSquareTo(doc, states, 2, 0, 0, 40, MakeRgb(255, 0, 255));
        button->AddAction(ScriptAction(ActionClass::BtnActionScripting,
                                       "on (rollOver)\r\n{\r\n  trace(\"over\");\r\n}\r\n"
                                       "on (press)\r\n{\r\n  trace(\"pressed\");\r\n}\r\n"
                                       "on (release)\r\n{\r\n  trace(\"released\");\r\n}"));
        test::PlaceClip<CButtonByFrame>(doc, main, 0, button, static_cast<float>(o.x + 120),
                                        static_cast<float>(o.y + 20));
    }

    fs::path Export(const std::string& name) {
        const fs::path path = platform::PrivateTempFolder() / name;
        EXPECT_TRUE(doc.ExportSwfMovie(path.string(), true, true));
        return path;
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
};

TEST(ClipPlayer, ClipPlaysItsOwnFramesAndButtonFollowsTheMouse) {
    ClipMovie atRed(0), atGreen(1);
    const fs::path red = atRed.Export("clip-red.swf"), green = atGreen.Export("clip-green.swf");
    auto options = [](const char* until) {
        testing::PlayOptions o;
        o.untilTrace = until;
        o.probes = {{40, 40}, {140, 40}};
        return o;
    };
    testing::PlayOptions hover = options("clip at 1"), press = options("clip at 1"), click = options("clip at 1");
    hover.hover = {140, 40};
    hover.afterClickTrace = "over";
    press.press = {140, 40};
    press.afterClickTrace = "pressed";
    click.clicks = {{140, 40}};
    click.afterClickTrace = "released";
    const auto played = testing::PlaySwfs(
        {{red, options("clip at 0")}, {green, options("clip at 1")}, {green, hover}, {green, press}, {green, click}});
    ASSERT_EQ(played.size(), 5u);
    for (const testing::PlayResult& r : played) {
        ASSERT_TRUE(r.loaded) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    // The clip's first script sees the parameter its holder set.
    EXPECT_NE(std::find(played[0].traces.begin(), played[0].traces.end(), "greeting hello"), played[0].traces.end());
    // The clip stands on its first frame, then on its second.
    testing::ExpectColour(played[0], 40, 40, 255, 0, 0);
    testing::ExpectColour(played[1], 40, 40, 0, 255, 0);
    // The button: up, over, down.
    testing::ExpectColour(played[1], 140, 40, 0, 0, 255);
    testing::ExpectColour(played[2], 140, 40, 255, 255, 0);
    testing::ExpectColour(played[3], 140, 40, 255, 0, 255);
    // A click runs the press and release handlers, in order.
    const auto& traces = played[4].traces;
    const auto pressed = std::find(traces.begin(), traces.end(), "pressed");
    ASSERT_NE(pressed, traces.end());
    EXPECT_NE(std::find(pressed, traces.end(), "released"), traces.end());
    std::error_code ec;
    fs::remove(red, ec);
    fs::remove(green, ec);
}

// A clip turned about its middle by a quarter turn from key frame to key frame plays turned about
// it half-way between, at its full size: a 40 x 40 square at 45° reaches 28 pixels along the
// axes from its middle and leaves the middles of its old corners' sides empty.
TEST(ClipPlayer, AClipTurnedAboutItsMiddleKeepsItsSizeBetweenKeyFrames) {
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    doc.OnNewDocument();
    doc.SetUpDocument();
    doc.m_Settings.m_nMovieWidth = 200;
    doc.m_Settings.m_nMovieHeight = 100;
    doc.m_Settings.m_nFlashVersion = 6;
    CFunMovie& main = *doc.GetMainMovie();
    while (main.GetKeyFrameCount() < 3) doc.AppendNewKeyFrame();
    for (int k = 0; k < 3; ++k) main.GetKeyFrame(k)->m_nTweens = 1;
    CShapeSprite* clip = test::AddClipTo(doc, main, "wheel");
    test::AddSquareTo(doc, *clip->GetMovie(), 0, 0, 0, 40, MakeRgb(255, 0, 0));
    const PointI o = doc.GetStageOffset();
    for (int k = 0; k < 3; ++k) {
        // The square's middle (20, 20) stays on the stage's middle (100, 50).
        const float c = k == 1 ? 0.0f : (k == 0 ? 1.0f : -1.0f), s = k == 1 ? 1.0f : 0.0f;
        const AffineF turn{c, s, -s, c, 0, 0};
        const PointF middle = turn.ApplyLinear({20, 20});
        test::PlaceClip(doc, main, k, clip, static_cast<float>(o.x + 100) - middle.x,
                        static_cast<float>(o.y + 50) - middle.y)
            ->SetInstanceTransform(turn);
    }
    // Frame 2 is the one half-way between the first two key frames.
    main.GetKeyFrame(0)->AddAction(ScriptAction(ActionClass::ActionScripting, "gotoAndStop(2);\r\ntrace(\"half\");"));
    const fs::path swf = platform::PrivateTempFolder() / "clip-turned.swf";
    ASSERT_TRUE(doc.ExportSwfMovie(swf.string(), true, true));
    testing::PlayOptions options;
    options.untilTrace = "half";
    const std::vector<std::pair<int, int>> red = {{100, 50}, {125, 50}, {75, 50}, {100, 75}, {100, 25}};
    const std::vector<std::pair<int, int>> empty = {{117, 67}, {83, 33}};
    options.probes = red;
    options.probes.insert(options.probes.end(), empty.begin(), empty.end());
    const testing::PlayResult played = testing::PlaySwf(swf, options);
    ASSERT_TRUE(played.loaded) << played.runError;
    ASSERT_TRUE(played.Traced("half"));
    for (const auto& [x, y] : red) testing::ExpectColour(played, x, y, 255, 0, 0);
    for (const auto& [x, y] : empty) testing::ExpectColour(played, x, y, 255, 255, 255);
    std::error_code ec;
    fs::remove(swf, ec);
}

// A clip instance renamed in the editor answers to its new name in the player: a frame script that
// moves it by that name moves it.
TEST(ClipPlayer, AFrameScriptMovesARenamedClipByItsNewName) {
    ClipMovie movie(0);
    CFunMovie& main = *movie.doc.GetMainMovie();
    CShapeParent* clip = nullptr;
    for (int i = 0; i < static_cast<int>(main.m_ShapeParents.size()); ++i)
        if (main.GetShapeParent(i)->GetName() == "mc") clip = main.GetShapeParent(i);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(editor::ApplyShapeName(*clip, "hero", movie.doc));
    main.GetKeyFrame(0)->AddAction(
        ScriptAction(ActionClass::ActionScripting, "hero._y += 50;\r\ntrace(\"moved \" + hero._name);"));
    const fs::path swf = movie.Export("clip-renamed.swf");
    testing::PlayOptions options;
    options.untilTrace = "moved hero";
    options.probes = {{40, 40}, {40, 80}};
    const testing::PlayResult played = testing::PlaySwf(swf, options);
    ASSERT_TRUE(played.loaded) << played.runError;
    EXPECT_TRUE(played.Traced("moved hero"));
    // The red square left (20, 20) for (20, 70).
    testing::ExpectColour(played, 40, 80, 255, 0, 0);
    const testing::PlayedPixel* left = played.Pixel(40, 40);
    ASSERT_NE(left, nullptr);
    EXPECT_FALSE(left->r > 200 && left->g < 60 && left->b < 60) << "still red where the clip stood";
    std::error_code ec;
    fs::remove(swf, ec);
}

// A clip previewed alone: its movie plays in a test movie of its own, its origin at the middle
// of the stage, its frame scripts running; where the clip stands in the document stays empty. A
// button's movie previews as the button: blue, yellow under the mouse.
TEST(ClipPlayer, AClipsTestMoviePlaysItAloneAtTheMiddleOfTheStage) {
    ClipMovie movie(1);
    test::TempFolder folder;
    movie.doc.m_strWorkFolder = folder.Path().string();
    CFunMovie *clip = nullptr, *button = nullptr;
    for (const auto& p : movie.doc.GetMainMovie()->m_ShapeParents) {
        if (auto* b = dynamic_cast<CShapeButton*>(p.get()))
            button = b->GetMovie();
        else if (auto* sprite = dynamic_cast<CShapeSprite*>(p.get()))
            clip = sprite->GetMovie();
    }
    ASSERT_TRUE(clip && button);
    ASSERT_EQ(button->m_bSymbolMovie, 1);
    std::vector<testing::PlayJob> movies;
    for (CFunMovie* m : {clip, button}) {
        const std::optional<std::string> page = MakeClipTestMovie(movie.doc, *m);
        ASSERT_TRUE(page);
        EXPECT_EQ(*page, (folder / "~test.html").string());
        EXPECT_NE(test::ReadFile(*page).find("<BODY BGCOLOR=\"#"), std::string::npos);
        const fs::path kept = folder / (m == clip ? "clip.swf" : "button.swf");
        fs::rename(folder / "~player.swf", kept);
        testing::PlayOptions o;
        o.probes = {{120, 70}, {40, 40}, {140, 40}};
        if (m == clip) {
            o.untilTrace = "clip at 1";
            movies.push_back({kept, o});
        } else {
            movies.push_back({kept, o});
            o.hover = {120, 70};
            movies.push_back({kept, o});
        }
    }
    EXPECT_TRUE(movie.host.Messages().empty());
    const auto played = testing::PlaySwfs(movies);
    ASSERT_EQ(played.size(), 3u);
    for (const testing::PlayResult& r : played) {
        ASSERT_TRUE(r.loaded) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        testing::ExpectColour(r, 40, 40, 255, 255, 255);
        testing::ExpectColour(r, 140, 40, 255, 255, 255);
    }
    EXPECT_TRUE(played[0].Traced("clip at 1"));
    testing::ExpectColour(played[0], 120, 70, 0, 255, 0);
    testing::ExpectColour(played[1], 120, 70, 0, 0, 255);
    testing::ExpectColour(played[2], 120, 70, 255, 255, 0);
}

}  // namespace
}  // namespace glim
