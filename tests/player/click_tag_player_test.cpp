// The click-tag button of an exported document, played in Ruffle with the address handed in as a
// FlashVar: a click opens the page the host page named, in a new window, and only a web address.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "support/clip_shapes.h"
#include "support/player.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

// A 200 x 100 stage holding a 60 x 60 blue button at (20, 20) with the click-tag action, and a
// script after it that traces "released"; the first frame traces "ready".
fs::path ExportClickTagMovie(int version, const std::string& name) {
    // Locals are destroyed in reverse order, so the host and its guard, declared first, outlast
    // the document.
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    doc.OnNewDocument();
    doc.SetUpDocument();
    doc.m_Settings.m_nMovieWidth = 200;
    doc.m_Settings.m_nMovieHeight = 100;
    doc.m_Settings.m_nFlashVersion = version;
    CFunMovie& main = *doc.GetMainMovie();
    const PointI o = doc.GetStageOffset();

    auto* button = test::AddClipTo<CShapeButton>(doc, main, "ad");
    CFunMovie& states = *button->GetMovie();
    test::AddClipFrame(states, 0);
    test::AddClipFrame(states, 0);
    // The loop needs key frames 0, 1 and 2 in the button's movie. All three get the same square,
    // so the button looks alike in each state.
    for (int state = 0; state < 3; ++state) test::AddSquareTo(doc, states, state, 0, 0, 60, MakeRgb(0, 0, 255));
    button->AddAction(MakeAction(ActionClass::ClickTagAction));
    // This goes in after the click-tag action because the test waits for its trace before it looks
    // at what was opened.
    auto released = MakeAction(ActionClass::BtnActionScripting);
    released->SetText("on (release)\r\n{\r\n  trace(\"released\");\r\n}");
    button->AddAction(std::move(released));
    // Positions are in document space, so the stage offset is added. The square then covers 20 to
    // 80 on both axes, and the test's click at (50, 50) hits its middle.
    test::PlaceClip<CButtonByFrame>(doc, main, 0, button, static_cast<float>(o.x + 20), static_cast<float>(o.y + 20));
    auto ready = MakeAction(ActionClass::ActionScripting);
    ready->SetText("trace(\"ready\");\r\nstop();");
    doc.GetKeyFrame(0)->AddAction(std::move(ready));

    const fs::path path = platform::PrivateTempFolder() / (name + "-" + std::to_string(version) + ".swf");
    // An ASSERT cannot be used here, since it returns without a value and this function returns a
    // path.
    EXPECT_TRUE(doc.ExportSwfMovie(path.string(), true, true));
    return path;
}

TEST(ClickTagPlayer, AClickOpensTheWebAddressHandedInAsAFlashVar) {
    const fs::path flash6 = ExportClickTagMovie(6, "clicktag");
    // ActionScript variable names ignore case up to Flash 6 and heed it from Flash 7, so the two
    // exports cover both rules.
    const fs::path flash8 = ExportClickTagMovie(8, "clicktag");
    const auto clicked = [](const std::string& flashVars) {
        testing::PlayOptions o;
        o.untilTrace = "ready";
        o.clicks = {{50, 50}};
        o.afterClickTrace = "released";
        o.flashVars = flashVars;
        return o;
    };
    // The value is percent-encoded because FlashVars are parsed like a query string; %3D, for one,
    // becomes the equals sign before the 7.
    const std::string landing = "clickTAG=http%3A%2F%2Fads.example%2Flanding%3Fid%3D7";
    const auto played = testing::PlaySwfs({{flash6, clicked(landing)},
                                           {flash8, clicked(landing)},
                                           {flash8, clicked("clickTAG=ftp%3A%2F%2Fads.example%2Ffile")},
                                           {flash8, clicked("")}});
    ASSERT_EQ(played.size(), 4u);
    for (const testing::PlayResult& r : played) {
        ASSERT_TRUE(r.loaded) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        // Without this check the two cases that expect nothing opened would also pass if the click
        // had missed.
        EXPECT_TRUE(r.Traced("released")) << "the click reached the button";
    }
    // Comparing whole vectors also requires that exactly one page was opened.
    const std::vector<std::string> opened{"_blank http://ads.example/landing?id=7"};
    EXPECT_EQ(played[0].opened, opened);
    EXPECT_EQ(played[1].opened, opened) << "the variable keeps its case in Flash 8";
    EXPECT_TRUE(played[2].opened.empty()) << "only a web address is followed";
    EXPECT_TRUE(played[3].opened.empty()) << "no FlashVar, nothing to open";
    std::error_code ec;
    fs::remove(flash6, ec);
    fs::remove(flash8, ec);
}

}  // namespace
}  // namespace glim
