// A movie clip's blend mode and filters chosen through the Object Properties panel at the Basic
// level, on a virtual display, as a new user would: the clip clicked, Ctrl+F3, the Effects page's
// "Blend mode" row opens the Blend Mode chooser, whose preview pane plays the movie; "Screen" and
// OK. The clip clicked again, the "Filters" row opens Filter Effects, "add" gives a Drop Shadow;
// OK, Ctrl+S, and the saved document holds both.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "kinds/clip/clip.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

using namespace std::chrono_literals;

bool IsBlue(std::uint32_t c) { return (c & 0xFF) > 0xC0 && (c >> 16) < 0x40 && ((c >> 8) & 0xFF) < 0x40; }

// A square of 80 px of one colour in the first key frames of `movie`, at one place a frame.
void AddSquare(CFunDoc& doc, CFunMovie& movie, const char* name, ColorRef colour, const std::vector<PointI>& at) {
    auto parent = std::make_unique<NSidedShape>(name, 1);
    NSidedShape* shape = parent.get();
    movie.AddShapeParent(std::move(parent));
    for (std::size_t frame = 0; frame < at.size(); ++frame)
        AddRectangleState(doc, movie, shape, static_cast<int>(frame), static_cast<float>(at[frame].x),
                          static_cast<float>(at[frame].y), 80, 80, colour, 0, colour);
}

class EffectSessionTest : public DocTest {
protected:
    // A clip holding a blue square, and a red square going to and fro over eight key frames, so
    // that the movie plays for a few seconds.
    std::string ClipAndMover() {
        auto doc = NewDoc();
        constexpr int kFrames = 8;
        while (doc->GetKeyFrameCount() < kFrames) doc->AppendNewKeyFrame();
        CFunMovie& movie = *doc->GetMainMovie();
        const PointI o = doc->GetStageOffset();
        auto owned = std::make_unique<CShapeSprite>("clip");
        owned->CreateNestedMovie(doc.get());
        CShapeSprite* clip = owned.get();
        movie.AddShapeParent(std::move(owned));
        CFunMovie& nested = *clip->GetNestedMovie();
        if (!nested.GetKeyFrame(0)) nested.AppendNewKeyFrame();
        AddSquare(*doc, nested, "inner", MakeRgb(0, 0, 255), {{o.x + 60, o.y + 60}});
        std::vector<PointI> path;
        for (int k = 0; k < kFrames; ++k) {
            std::unique_ptr<ShapeByFrame> state = std::make_unique<CSpriteByFrame>(clip);
            doc->GetKeyFrame(k)->AddShapeNoUndo(state, doc.get());
            path.push_back({o.x + (k % 2 == 0 ? 200 : 380), o.y + 100});
        }
        AddSquare(*doc, movie, "mover", MakeRgb(255, 0, 0), path);
        const std::string file = Path("clip.fun");
        EXPECT_TRUE(doc->OnSave(file));
        return file;
    }
};

TEST_F(EffectSessionTest, BlendModeAndFilterChosenThroughThePanelReachTheSavedDocument) {
    const std::string path = ClipAndMover();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    // Started from a folder of its own, as a user starts it.
    const fs::path work = m_dir / "work";
    fs::create_directories(work);
    ASSERT_TRUE(session.StartAsUser({path}, "clip", work)) << session.Error();
    ASSERT_TRUE(session.DeclineFirstStartQuestions());
    const PixelBox clip =
        FindPixels(session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsBlue).Empty(); }), IsBlue);
    ASSERT_FALSE(clip.Empty()) << "the clip never showed";

    // The clip clicked, its panel; a click on its Effects tab, on a row, and on the row's "..." button.
    const auto openFromRow = [&](bool openPanel, int rowY, const std::string& dialogTitle) {
        EXPECT_TRUE(session.Click((clip.left + clip.right) / 2, (clip.top + clip.bottom) / 2));
        if (openPanel) {
            EXPECT_TRUE(session.Keys({"ctrl+F3"}));
        }
        const std::string panel = session.FindWindow("Movie Clip clip");
        if (panel.empty()) return std::string();
        // The panel opens on its first page; the Effects tab shows another. A panel that followed
        // the selection is on that page already, and the click changes nothing.
        const Grab allPage = session.Settle(panel);
        EXPECT_TRUE(session.Click(panel, 128, 47));
        if (openPanel) {
            session.GrabUntil(panel, [&](const Grab& g) { return g.rgb != allPage.rgb; });
        }
        EXPECT_TRUE(session.Click(panel, 60, rowY));
        // The row's button, wherever its value cell puts it.
        std::pair<int, int> button{-1, -1};
        session.GrabUntil(panel, [&](const Grab& g) {
            button = FindEllipsisButton(g, rowY - 10, rowY + 10);
            return button.first >= 0;
        });
        if (button.first < 0) return std::string();
        EXPECT_TRUE(session.Click(panel, button.first, rowY));
        return session.FindWindow(dialogTitle);
    };
    std::string blend = openFromRow(true, 124, "Blend Mode");
    ASSERT_FALSE(blend.empty()) << "no Blend Mode chooser";

    // The preview pane, right of the list, plays the movie: the red square shows there, and a
    // later grab of the pane differs.
    const auto paneHasRed = [](const Grab& g) {
        for (int y = 0; y < g.height - 50; ++y)
            for (int x = g.width * 2 / 5; x < g.width; ++x)
                if (IsRed(g.At(x, y))) return true;
        return false;
    };
    const Grab playing = session.GrabRaisedDialog("Blend Mode", blend, paneHasRed, 60s);
    KeepGrab(playing, "blend-1-preview");
    ASSERT_TRUE(paneHasRed(playing)) << "the preview pane never showed the movie";
    const auto paneChanged = [&](const Grab& g) {
        for (int y = 0; y < g.height - 50; ++y)
            for (int x = g.width * 2 / 5; x < g.width; ++x)
                if (g.At(x, y) != playing.At(x, y)) return true;
        return false;
    };
    const Grab later = session.GrabRaisedDialog("Blend Mode", blend, paneChanged, 60s);
    KeepGrab(later, "blend-2-preview-later");
    EXPECT_TRUE(paneChanged(later)) << "the preview does not play";

    // "Screen", the list's fourth mode, and OK.
    // The highlight gone from Normal's row to Screen's shows the choice taken; on a loaded machine
    // the click can come before the list takes it, so it is clicked again until it shows.
    const auto screenLit = [&](const Grab& g) {
        return g.At(150, 19) != playing.At(150, 19) && g.At(150, 67) != playing.At(150, 67);
    };
    Grab screen;
    WaitUntil(
        [&] {
            if (!session.Click(blend, 60, 67)) return false;
            screen = session.GrabRaisedDialog("Blend Mode", blend, screenLit, 10s);
            return screenLit(screen);
        },
        std::chrono::minutes(1), std::chrono::milliseconds(0));
    KeepGrab(screen, "blend-3-screen");
    ASSERT_TRUE(screenLit(screen)) << "Screen was not chosen";
    ASSERT_TRUE(session.Click(blend, playing.width - 138, playing.height - 24));
    ASSERT_TRUE(session.WaitForWindowGone("Blend Mode")) << "OK did not close the chooser";

    // OK makes Select/Move the tool again with the clip still selected: its panel stays. The clip
    // is clicked again, and its panel follows.
    ASSERT_FALSE(session.FindWindow("Movie Clip clip").empty()) << "the panel did not follow the selection";
    std::string filters = openFromRow(false, 110, "Filter Effects");
    ASSERT_FALSE(filters.empty()) << "no Filter Effects dialog";
    const Grab empty =
        session.GrabRaisedDialog("Filter Effects", filters, [](const Grab& g) { return g.height > 200; });
    // "add" drops down the filters; Drop Shadow is the fifth.
    const int shown = session.ShownWindows();
    ASSERT_TRUE(session.Click(filters, 50, 21));
    ASSERT_FALSE(session.FindWindow("Filter Effects").empty());
    session.WaitForMoreWindows(shown);  // the drop-down opens
    ASSERT_TRUE(session.Click(filters, 80, 125));
    const auto listed = [&](const Grab& g) { return g.At(20, 46) != empty.At(20, 46); };
    const Grab added = session.GrabRaisedDialog("Filter Effects", filters, listed);
    KeepGrab(added, "filter-1-drop-shadow");
    ASSERT_TRUE(listed(added)) << "no filter was added";
    ASSERT_TRUE(session.Click(filters, added.width - 138, added.height - 24));
    // A key pressed while the dialog is still up goes to the dialog, not the main window.
    ASSERT_TRUE(session.WaitForWindowGone("Filter Effects")) << "OK did not close the dialog";

    // Saved from the window, the document holds the mode and the filter.
    const auto written = [&] {
        std::error_code error;
        return fs::last_write_time(path, error);
    };
    const auto before = written();
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    EXPECT_TRUE(WaitUntil([&] { return written() != before; }, std::chrono::minutes(1))) << "Ctrl+S wrote no file";
    int mode = 0;
    bool filtered = false;
    // The editor may still be writing it.
    WaitUntil([&] {
        auto saved = NewDoc();
        if (!saved->OnOpenDocument(path)) return false;
        const CShapeParent* p = saved->GetMainMovie()->GetShapeParent(0);
        if (!p) return false;
        mode = p->GetBlendMode();
        filtered = p->EffectCount(EffectList::Filters) == 1;
        return mode == 4 && filtered;
    });
    EXPECT_EQ(mode, 4) << "Screen";
    EXPECT_TRUE(filtered) << "one filter";
}

}  // namespace
}  // namespace glim::test
