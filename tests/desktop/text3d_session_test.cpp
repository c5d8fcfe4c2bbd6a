// A 3D effect chosen for a text on a virtual display at the Basic level, as a new user would: the
// text clicked, Shift+F3, the score's Effects page, the text's row's pop-up menu "3D...", which
// opens the 3D Effects chooser; its preview pane shows the text; "Ascension", which the pane
// plays, and OK, Ctrl+S. The saved document, exported, plays in the player: the text stands in
// other poses at two frames of its effect, in its own colour.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actions/action.h"
#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "effects/text3d/effect3d.h"
#include "model/movie/key_frame.h"
#include "support/effect_text_movie.h"
#include "support/player.h"

namespace glim::test {
namespace {

using namespace std::chrono_literals;

// The text's blue, also as the 3D engine shades it and fades it in over the white stage.
bool IsBluish(int r, int g, int b) { return b > 0x60 && b - r > 0x30 && b - g > 0x30; }
bool IsBluish(std::uint32_t c) {
    return IsBluish(static_cast<int>(c >> 16), static_cast<int>((c >> 8) & 0xFF), static_cast<int>(c & 0xFF));
}

class Text3dSessionTest : public DocTest {
protected:
    // "3D" in blue on the first key frame, whose frame script poses the text's effect clip
    // ("hello", the clip the export places under the text's name) at the frame the FlashVar "pose"
    // names, when one is given, and stops there.
    std::string TextDocument() {
        auto doc = NewDoc();
        testing::AddEffectText(*doc, nullptr, "3D", {180, 200});
        auto script = MakeAction(ActionClass::ActionScripting);
        script->SetText(
            "if (pose != undefined) {\r\n    hello.gotoAndStop(Number(pose));\r\n}\r\nstop();\r\n"
            "trace(\"posed \" + hello._currentframe);");
        doc->GetKeyFrame(0)->AddAction(std::move(script));
        const std::string path = Path("text.fun");
        EXPECT_TRUE(doc->OnSave(path));
        return path;
    }
};

TEST_F(Text3dSessionTest, AnEffectChosenThroughTheScoreIsSavedAndPlaysInThePlayer) {
    const std::string path = TextDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    const fs::path work = m_dir / "work";
    fs::create_directories(work);
    ASSERT_TRUE(session.StartAsUser({path}, "text", work)) << session.Error();
    ASSERT_TRUE(session.DeclineFirstStartQuestions());
    const auto blue = [](std::uint32_t c) { return c == 0x0000FFu; };
    const PixelBox text =
        FindPixels(session.GrabUntil([&](const Grab& g) { return !FindPixels(g, blue).Empty(); }), blue);
    ASSERT_FALSE(text.Empty()) << "the text never showed";

    // The text clicked; Shift+F3 shows the score, whose second tab is its Effects page. The text's
    // row is selected there; its pop-up menu's third item is "3D...".
    ASSERT_TRUE(session.Click((text.left + text.right) / 2, (text.top + text.bottom) / 2));
    ASSERT_TRUE(session.Keys({"shift+F3"}));
    const std::string score = session.FindWindow("Score/Timeline");
    ASSERT_FALSE(score.empty()) << "Shift+F3 showed no score";
    KeepGrab(session.GrabUntil(score, [](const Grab& g) { return g.height > 100; }), "text3d-1-score");
    ASSERT_TRUE(session.Click(score, 130, 12));
    const std::string effects = session.FindWindow("Effects");
    ASSERT_FALSE(effects.empty()) << "the score's Effects page did not show";
    // The text's row: its name, the first ink below the ruler at the left.
    const auto ink = [](std::uint32_t c) { return c < 0x404040u && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40; };
    const auto label = [&](const Grab& g) { return FindPixels(g, ink, 8, 72, 100, std::min(g.height, 130)); };
    const Grab page = session.GrabUntil(effects, [&](const Grab& g) { return !label(g).Empty(); });
    KeepGrab(page, "text3d-2-effects-page");
    const PixelBox name = label(page);
    ASSERT_FALSE(name.Empty()) << "the text has no row on the Effects page";
    ASSERT_TRUE(session.Click(effects, (name.left + name.right) / 2, (name.top + name.bottom) / 2));
    const auto selected = [](const Grab& g) { return FindPixels(g, IsRowHighlight, 0, 72, 140, g.height); };
    const PixelBox row = selected(session.GrabUntil(effects, [&](const Grab& g) { return !selected(g).Empty(); }));
    ASSERT_FALSE(row.Empty()) << "a click on the text's row did not select it";
    const int rowX = (row.left + row.right) / 2, rowY = (row.top + row.bottom) / 2;
    const int shown = session.ShownWindows();
    ASSERT_TRUE(
        session.XDo({"mousemove", "--window", effects, std::to_string(rowX), std::to_string(rowY), "click", "3"}));
    session.WaitForMoreWindows(shown);  // the menu opens
    ASSERT_TRUE(session.XDo({"key", "Down", "Down", "Down", "Return"}));

    // The chooser's preview pane, right of the list, shows the text.
    std::string chooser;
    const auto paneShowsText = [](const Grab& g) {
        return !FindPixels(
                    g, [](std::uint32_t c) { return IsBluish(c); }, g.width / 5, 0, g.width * 2 / 3, g.height - 50)
                    .Empty();
    };
    const Grab opened = session.GrabRaisedDialog("3D Effects", chooser, paneShowsText, 60s);
    ASSERT_FALSE(chooser.empty()) << "no 3D Effects chooser";
    KeepGrab(opened, "text3d-3-chooser");
    EXPECT_TRUE(paneShowsText(opened)) << "the preview pane never showed the text";

    // "No effect" is the list's current row: a click on it, then Down twice, "Ascension".
    const PixelBox current = FindPixels(opened, IsListHighlight, 0, 0, opened.width / 6, opened.height);
    ASSERT_FALSE(current.Empty()) << "no current row in the list";
    ASSERT_TRUE(session.Click(chooser, (current.left + current.right) / 2, (current.top + current.bottom) / 2));
    ASSERT_TRUE(session.XDo({"key", "Down", "Down"}));
    const Grab chosen = session.GrabRaisedDialog("3D Effects", chooser, [&](const Grab& g) {
        // Two rows further down.
        return FindPixels(g, IsListHighlight, 0, 0, g.width / 6, g.height).top >= 2 * current.bottom - current.top;
    });
    KeepGrab(chosen, "text3d-4-ascension");
    // The pane plays the effect: two grabs show the text otherwise than "No effect" did, and
    // differ. The effect does not loop: once it has ended, Replay (left of OK) plays it again.
    const auto paneDiffers = [](const Grab& a, const Grab& b) {
        for (int y = 0; y < a.height - 50; ++y)
            for (int x = a.width / 5; x < a.width * 2 / 3; ++x)
                if (a.At(x, y) != b.At(x, y)) return true;
        return false;
    };
    const auto posed = [&](const Grab& g) { return paneShowsText(g) && paneDiffers(g, opened); };
    bool plays = false;
    for (int round = 0; round < 3 && !plays; ++round) {
        if (round > 0) {
            ASSERT_TRUE(session.Click(chooser, chosen.width - 224, chosen.height - 24));
        }
        const Grab moving = session.GrabRaisedDialog("3D Effects", chooser, posed, 30s);
        const Grab moved = session.GrabRaisedDialog(
            "3D Effects", chooser, [&](const Grab& g) { return posed(g) && paneDiffers(g, moving); }, 15s);
        KeepGrab(moving, "text3d-5-playing-" + std::to_string(round) + "a");
        KeepGrab(moved, "text3d-5-playing-" + std::to_string(round) + "b");
        plays = posed(moving) && posed(moved) && paneDiffers(moving, moved);
    }
    EXPECT_TRUE(plays) << "the preview does not play the effect";
    // OK, the last button but one.
    ASSERT_TRUE(session.Click(chooser, chosen.width - 138, chosen.height - 24));
    ASSERT_TRUE(session.WaitForWindowGone("3D Effects")) << "OK did not close the chooser";

    // Saved from the window, the document holds the text's effect.
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    int effectId = 0, frames = 0;
    // The editor goes on saving meanwhile.
    WaitUntil([&] {
        auto saved = NewDoc();
        if (!saved->OnOpenDocument(path)) return false;
        const CShapeParent* p = saved->GetMainMovie()->GetShapeParent(0);
        const auto* effect = p ? dynamic_cast<const C3dEffect*>(p->EffectAt(EffectList::ThreeD, 0)) : nullptr;
        if (!effect) return false;
        effectId = effect->EffectId();
        frames = effect->Shared().frames;
        return effectId != 0;
    });
    ASSERT_EQ(effectId, 6052) << "Ascension";
    ASSERT_GE(frames, 3);

    // The saved document exported; in the player the effect's clip stands at a third of its frames,
    // then at its last: the text shows in its blue both times, and elsewhere the second time.
    auto saved = NewDoc();
    ASSERT_TRUE(saved->OnOpenDocument(path));
    const std::string swf = Path("text3d.swf");
    ASSERT_TRUE(saved->ExportSwfMovie(swf, true, true));
    const int width = static_cast<int>(saved->m_Settings.m_nMovieWidth);
    const int height = static_cast<int>(saved->m_Settings.m_nMovieHeight);
    std::vector<std::pair<int, int>> grid;
    constexpr int kStep = 6;
    for (int y = kStep / 2; y < height; y += kStep)
        for (int x = kStep / 2; x < width; x += kStep) grid.push_back({x, y});
    const int poses[2] = {frames / 3, frames};
    std::vector<testing::PlayJob> jobs;
    for (int pose : poses) {
        testing::PlayOptions options;
        options.flashVars = "pose=" + std::to_string(pose);
        options.untilTrace = "posed *";
        options.probes = grid;
        jobs.push_back({swf, options});
    }
    const std::vector<testing::PlayResult> played = testing::PlaySwfs(jobs);
    ASSERT_EQ(played.size(), 2u);
    std::vector<bool> inked[2];
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(poses[i]);
        ASSERT_TRUE(played[i].loaded) << played[i].runError;
        EXPECT_TRUE(played[i].errors.empty()) << played[i].errors.front();
        EXPECT_TRUE(played[i].Traced("posed " + std::to_string(poses[i])));
        for (const auto& [x, y] : grid) {
            const testing::PlayedPixel* p = played[i].Pixel(x, y);
            inked[i].push_back(p && IsBluish(p->r, p->g, p->b));
        }
        EXPECT_GE(std::count(inked[i].begin(), inked[i].end(), true), 10) << "the text does not show in its blue";
    }
    int differing = 0;
    for (std::size_t k = 0; k < grid.size(); ++k) differing += inked[0][k] != inked[1][k] ? 1 : 0;
    EXPECT_GE(differing, 10) << "the text stands in the same pose at both frames";
}

}  // namespace
}  // namespace glim::test
