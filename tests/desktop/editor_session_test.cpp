// The editor on a virtual display, tried as a new user would: open a document, select with the
// keyboard, nudge, undo, drag with the mouse, redo, turn with the Rotate tracker, and see the
// stage change in the window's own pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "kinds/nsided/nsided.h"

namespace glim::test {
namespace {

bool IsRed(std::uint32_t c) { return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40; }

// The square's left and top edges: the red run through the middle of the red pixels, so that the
// selection handles at the corners do not count.
PointI SquareCorner(const Grab& g) {
    const PixelBox box = FindPixels(g, IsRed);
    if (box.Empty()) return {-1, -1};
    const int midY = (box.top + box.bottom) / 2, midX = (box.left + box.right) / 2;
    PointI corner{-1, -1};
    for (int x = box.left; x <= box.right && corner.x < 0; ++x)
        if (IsRed(g.At(x, midY))) corner.x = x;
    for (int y = box.top; y <= box.bottom && corner.y < 0; ++y)
        if (IsRed(g.At(midX, y))) corner.y = y;
    return corner;
}

class EditorSessionTest : public DocTest {
protected:
    // A document of one key frame holding a red square of 60 px on the stage.
    std::string SquareDocument() {
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetMainMovie();
        auto parent = std::make_unique<NSidedShape>("square", 1);
        NSidedShape* square = parent.get();
        square->SetLevel(0);
        movie.AddShapeParent(std::move(parent));
        auto s = std::make_unique<NSidedByFrame>(square, MakeRgb(255, 0, 0), 0, MakeRgb(255, 0, 0), 1);
        const PointI o = doc->GetStageOffset();
        const float x = static_cast<float>(o.x + 100), y = static_cast<float>(o.y + 100);
        for (auto [dx, dy] : {std::pair{0, 0}, {60, 0}, {60, 60}, {0, 60}})
            s->AddLineVertexAt(x + static_cast<float>(dx), y + static_cast<float>(dy), 0);
        std::unique_ptr<ShapeByFrame> owned(s.release());
        doc->GetKeyFrame(0)->AddShapeNoUndo(owned, doc.get());
        const std::string path = Path("square.fun");
        EXPECT_TRUE(doc->OnSave(path));
        return path;
    }
};

TEST_F(EditorSessionTest, NudgesAMouseDragARotationUndoAndRedoShowOnScreen) {
    const std::string path = SquareDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    ASSERT_TRUE(session.StartEditor({path}, "square")) << session.Error();
    // A first start asks whether to configure the program for a task, then whether to get help in
    // getting started: not now.
    ASSERT_TRUE(session.AnswerQuestion("Glimmerstride", "Escape"));
    ASSERT_TRUE(session.AnswerQuestion("Glimmerstride", "Escape"));

    const Grab first = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
    const PixelBox box = FindPixels(first, IsRed);
    ASSERT_FALSE(box.Empty()) << "the square never showed";
    EXPECT_NEAR(box.right - box.left, 60, 2);
    const PointI start = SquareCorner(first);

    // Ctrl+A, then Shift+Right three times: 10 px a press.
    ASSERT_TRUE(session.Keys({"ctrl+a", "shift+Right", "shift+Right", "shift+Right"}));
    const PointI moved = SquareCorner(session.GrabUntil([&](const Grab& g) { return SquareCorner(g).x >= start.x + 30; }));
    EXPECT_EQ(moved.x, start.x + 30);
    EXPECT_EQ(moved.y, start.y);

    // One Undo takes the whole run of nudges back.
    ASSERT_TRUE(session.Keys({"ctrl+z"}));
    const PointI back = SquareCorner(session.GrabUntil([&](const Grab& g) { return SquareCorner(g).x == start.x; }));
    EXPECT_EQ(back.x, start.x);
    EXPECT_EQ(back.y, start.y);

    // With the mouse: a click selects the square, a drag takes it 40 px down. The move starts
    // once the editor's drag delay has passed after the press, so the pointer is moved to and
    // fro about the end point until the window shows the square there.
    ASSERT_TRUE(session.Click(start.x + 45, start.y + 45));
    // The press is well away from the click, or the two would make a double click.
    const int cx = start.x + 15, cy = start.y + 15;
    const std::string window = session.Window();
    ASSERT_TRUE(session.XDo({"mousemove", "--window", window, std::to_string(cx), std::to_string(cy), "mousedown", "1"}));
    bool dragged = false;
    for (int attempt = 0; attempt < 40 && !dragged; ++attempt) {
        ASSERT_TRUE(session.XDo({"mousemove", "--window", window, std::to_string(cx + attempt % 2),
                                 std::to_string(cy + 40)}));
        dragged = SquareCorner(session.GrabWindow()).y >= start.y + 40;
    }
    ASSERT_TRUE(session.XDo({"mousemove", "--window", window, std::to_string(cx), std::to_string(cy + 40), "mouseup", "1"}));
    ASSERT_TRUE(dragged) << "the square never followed the mouse";
    const PointI down = SquareCorner(session.GrabUntil([&](const Grab& g) { return SquareCorner(g).x == start.x; }));
    EXPECT_EQ(down.x, start.x);
    EXPECT_EQ(down.y, start.y + 40);

    // Undo puts it back, Redo moves it again.
    ASSERT_TRUE(session.Keys({"ctrl+z"}));
    EXPECT_EQ(SquareCorner(session.GrabUntil([&](const Grab& g) { return SquareCorner(g).y == start.y; })).y, start.y);
    ASSERT_TRUE(session.Keys({"ctrl+y"}));
    EXPECT_EQ(SquareCorner(session.GrabUntil([&](const Grab& g) { return SquareCorner(g).y == start.y + 40; })).y,
              start.y + 40);

    // Transforms/Rotate, then a drag about the centre from its right to its lower right turns the
    // square an eighth: it stands on a corner, so 20 px below its centre it is 2 x (42.4 - 20) px
    // wide instead of 60 (measured there, clear of the tracker's marks); Undo squares it again.
    auto widthBelowCentre = [](const Grab& g) {
        const PixelBox b = FindPixels(g, IsRed);
        if (b.Empty()) return 0;
        const int y = (b.top + b.bottom) / 2 + 20;
        int red = 0;
        for (int x = b.left; x <= b.right; ++x) red += IsRed(g.At(x, y)) ? 1 : 0;
        return red;
    };
    ASSERT_TRUE(session.Keys({"ctrl+alt+r"}));
    const int mx = start.x + 30, my = start.y + 70;
    ASSERT_TRUE(session.XDo({"mousemove", "--window", window, std::to_string(mx + 60), std::to_string(my), "mousedown",
                             "1", "mousemove", "--window", window, std::to_string(mx + 60), std::to_string(my + 30),
                             "mousemove", "--window", window, std::to_string(mx + 60), std::to_string(my + 60),
                             "mouseup", "1"}));
    EXPECT_NEAR(widthBelowCentre(session.GrabUntil([&](const Grab& g) { return widthBelowCentre(g) < 52; })), 45, 4);
    ASSERT_TRUE(session.Keys({"ctrl+z"}));
    EXPECT_NEAR(widthBelowCentre(session.GrabUntil([&](const Grab& g) { return widthBelowCentre(g) > 56; })), 60, 2);
}

}  // namespace
}  // namespace glim::test
