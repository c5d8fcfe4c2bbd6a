// The Object Properties panel on a virtual display, tried as a new user would: two squares,
// Ctrl+A and Ctrl+F3 open the panel of the two selected squares, the keys typed into its
// list go to the row they name, and one click opens that row's drop list, where "3" picked
// gives both squares borders 3 px wide.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "kinds/nsided/nsided.h"

namespace glim::test {
namespace {

bool IsBorderBlue(std::uint32_t c) { return (c & 0xFF) > 0xC0 && (c >> 16) < 0x50 && ((c >> 8) & 0xFF) < 0x50; }

// How many border pixels a row of the grab crosses between x0 and x1.
int BorderPixelsAcross(const Grab& g, int y, int x0, int x1) {
    int n = 0;
    for (int x = std::max(x0, 0); x <= std::min(x1, g.width - 1); ++x) n += IsBorderBlue(g.At(x, y)) ? 1 : 0;
    return n;
}

class PropertiesSessionTest : public DocTest {
protected:
    // Two yellow squares of 80 px with blue borders 1 px wide, side by side on the stage.
    std::string TwoSquares() {
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetMainMovie();
        const PointI o = doc->GetStageOffset();
        for (int i = 0; i < 2; ++i) {
            auto parent = std::make_unique<NSidedShape>(i == 0 ? "left" : "right", 1);
            NSidedShape* square = parent.get();
            square->SetLevel(i);
            movie.AddShapeParent(std::move(parent));
            auto s = std::make_unique<NSidedByFrame>(square, MakeRgb(255, 255, 0), 1, MakeRgb(0, 0, 255), 1);
            const float x = static_cast<float>(o.x + 60 + 150 * i), y = static_cast<float>(o.y + 60);
            for (auto [dx, dy] : {std::pair{0, 0}, {80, 0}, {80, 80}, {0, 80}})
                s->AddLineVertexAt(x + static_cast<float>(dx), y + static_cast<float>(dy), 0);
            std::unique_ptr<ShapeByFrame> owned(s.release());
            doc->GetKeyFrame(0)->AddShapeNoUndo(owned, doc.get());
        }
        const std::string path = Path("squares.fun");
        EXPECT_TRUE(doc->OnSave(path));
        return path;
    }
};

TEST_F(PropertiesSessionTest, CtrlF3OpensThePanelOfTheSelectionAndTypingALabelGoesToItsRow) {
    const std::string path = TwoSquares();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    ASSERT_TRUE(session.StartEditor({path}, "squares")) << session.Error();
    ASSERT_TRUE(session.DeclineFirstStartQuestions());

    const Grab first = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsBorderBlue).Empty(); });
    const PixelBox blue = FindPixels(first, IsBorderBlue);
    ASSERT_FALSE(blue.Empty()) << "the squares never showed";
    // A row a quarter down the squares: each square's left border is one pixel there.
    const int rowY = blue.top + (blue.bottom - blue.top) / 4;
    for (int edge : {blue.left, blue.left + 150}) EXPECT_EQ(BorderPixelsAcross(first, rowY, edge - 4, edge + 4), 1);

    // Both squares selected, Ctrl+F3: the panel of drawn shapes, with no name in its caption.
    ASSERT_TRUE(session.Keys({"ctrl+a", "ctrl+F3"}));
    const std::string panel = session.FindWindow("Shape Properties");
    ASSERT_FALSE(panel.empty()) << "no Object Properties panel";
    ASSERT_TRUE(session.XDo({"windowfocus", "--sync", panel}));
    const Grab before = session.GrabUntil(panel, [](const Grab& g) { return g.height > 200; });

    // A click on the list gives it the keys; typing a row's label makes that row current: the
    // rows the grab shows changed first are the ones of Line width, in the list's upper part.
    ASSERT_TRUE(session.Click(panel, 24, 80));
    ASSERT_TRUE(session.XDo({"type", "--delay", "40", "  Line w"}));
    std::pair<int, int> row{-1, -1};
    session.GrabUntil(panel, [&](const Grab& g) {
        row = FirstChangedBand(before, g);
        return row.first >= 0 && row.first < g.height / 2;
    });
    ASSERT_GE(row.first, 0) << "no row became current";
    EXPECT_LT(row.second - row.first, 30) << "one row";

    // A click on the row's value opens its drop list; "3" picked there gives both squares
    // borders 3 px wide.
    const int rowMiddle = (row.first + row.second) / 2;
    ASSERT_TRUE(session.Click(panel, before.width * 3 / 4, rowMiddle));
    ASSERT_TRUE(session.XDo({"type", "--delay", "40", "3"}));
    ASSERT_TRUE(session.XDo({"key", "Return"}));
    const Grab after = session.GrabUntil([&](const Grab& g) {
        return BorderPixelsAcross(g, rowY, blue.left - 4, blue.left + 4) == 3 &&
               BorderPixelsAcross(g, rowY, blue.left + 150 - 4, blue.left + 150 + 4) == 3;
    });
    for (int edge : {blue.left, blue.left + 150}) EXPECT_EQ(BorderPixelsAcross(after, rowY, edge - 4, edge + 4), 3);
}

}  // namespace
}  // namespace glim::test
