// The editor on a virtual display, tried as a new user would: open a document, select with the
// keyboard, nudge, undo, drag with the mouse, redo, turn with the Rotate tracker, and see the
// stage change in the window's own pixels; open the score, click a mark, drag an effect span,
// and rename a frame in the Movie Overview; point at a Tools palette button and click it; open a
// menu and see its look; copy a shape, start a new movie and paste it there; add a button, draw
// its Up state and see it on the stage and in the Play window.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "effects/transition/transitions.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"

namespace glim::test {
namespace {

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
    // A document of `frames` key frames, each holding the same red square of 60 px on the stage.
    std::string SquareDocument(int frames = 1, bool fadeIn = false) {
        auto doc = NewDoc();
        while (doc->GetKeyFrameCount() < frames) doc->AppendNewKeyFrame();
        CFunMovie& movie = *doc->GetMainMovie();
        auto parent = std::make_unique<NSidedShape>("square", 1);
        NSidedShape* square = parent.get();
        square->SetLevel(0);
        if (fadeIn) {
            auto fade = std::make_unique<CFadeIn>();
            fade->SetKeyFrameSpan(1);
            square->AddEffect(EffectList::Transitions, std::move(fade));
        }
        movie.AddShapeParent(std::move(parent));
        for (int k = 0; k < frames; ++k) {
            auto s = std::make_unique<NSidedByFrame>(square, MakeRgb(255, 0, 0), 0, MakeRgb(255, 0, 0), 1);
            const PointI o = doc->GetStageOffset();
            const float x = static_cast<float>(o.x + 100), y = static_cast<float>(o.y + 100);
            for (auto [dx, dy] : {std::pair{0, 0}, {60, 0}, {60, 60}, {0, 60}})
                s->AddLineVertexAt(x + static_cast<float>(dx), y + static_cast<float>(dy), 0);
            std::unique_ptr<ShapeByFrame> owned(s.release());
            doc->GetKeyFrame(k)->AddShapeNoUndo(owned, doc.get());
        }
        const std::string path = Path("square.fun");
        EXPECT_TRUE(doc->OnSave(path));
        return path;
    }
    // Starts the editor on `path`, from `folder` as its current folder (the test's own when it
    // writes there). A first start asks whether to configure the program for a task, then
    // whether to get help in getting started: not now.
    void Start(DesktopSession& session, const std::string& path, const fs::path& folder = {}) {
        ASSERT_TRUE(session.Ok()) << session.Error();
        ASSERT_TRUE(session.StartEditor({path}, "square", folder)) << session.Error();
        ASSERT_TRUE(session.DeclineFirstStartQuestions());
    }
};

TEST_F(EditorSessionTest, NudgesAMouseDragARotationUndoAndRedoShowOnScreen) {
    const std::string path = SquareDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_NO_FATAL_FAILURE(Start(session, path));

    const Grab first = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
    const PixelBox box = FindPixels(first, IsRed);
    ASSERT_FALSE(box.Empty()) << "the square never showed";
    EXPECT_NEAR(box.right - box.left, 60, 2);
    const PointI start = SquareCorner(first);

    // Ctrl+A, then Shift+Right three times: 10 px a press.
    ASSERT_TRUE(session.Keys({"ctrl+a", "shift+Right", "shift+Right", "shift+Right"}));
    const PointI moved =
        SquareCorner(session.GrabUntil([&](const Grab& g) { return SquareCorner(g).x >= start.x + 30; }));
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
    ASSERT_TRUE(
        session.XDo({"mousemove", "--window", window, std::to_string(cx), std::to_string(cy), "mousedown", "1"}));
    bool dragged = false, pointed = true;
    int wiggle = 0;
    WaitUntil([&] {
        pointed =
            session.XDo({"mousemove", "--window", window, std::to_string(cx + wiggle++ % 2), std::to_string(cy + 40)});
        dragged = pointed && SquareCorner(session.GrabWindow()).y >= start.y + 40;
        return dragged || !pointed;
    });
    ASSERT_TRUE(pointed);
    ASSERT_TRUE(
        session.XDo({"mousemove", "--window", window, std::to_string(cx), std::to_string(cy + 40), "mouseup", "1"}));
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
    ASSERT_TRUE(
        session.XDo({"mousemove", "--window", window, std::to_string(mx + 60), std::to_string(my), "mousedown", "1",
                     "mousemove", "--window", window, std::to_string(mx + 60), std::to_string(my + 30), "mousemove",
                     "--window", window, std::to_string(mx + 60), std::to_string(my + 60), "mouseup", "1"}));
    EXPECT_NEAR(widthBelowCentre(session.GrabUntil([&](const Grab& g) { return widthBelowCentre(g) < 52; })), 45, 4);
    ASSERT_TRUE(session.Keys({"ctrl+z"}));
    EXPECT_NEAR(widthBelowCentre(session.GrabUntil([&](const Grab& g) { return widthBelowCentre(g) > 56; })), 60, 2);
}

// The score's current-frame column and the outline of its marks.
bool IsCurrentColumn(std::uint32_t c) { return c == 0xFFE0C1u; }
bool IsMarkOutline(std::uint32_t c) { return c == 0x666666u; }

TEST_F(EditorSessionTest, AMarkClickADraggedSpanAndAnOverviewRenameReachTheDocument) {
    const std::string path = SquareDocument(3, true);
    const auto fadeFramesIn = [&](CFunDoc& doc) {
        const CShapeParent* p = doc.GetMainMovie()->GetShapeParent(0);
        return p && p->EffectCount(EffectList::Transitions) == 1
                   ? p->EffectAt(EffectList::Transitions, 0)->GetTransitionFrameCount()
                   : 0;
    };
    {
        auto stored = NewDoc();
        ASSERT_TRUE(stored->OnOpenDocument(path));
        ASSERT_EQ(fadeFramesIn(*stored), 1);
    }
    DesktopSession session(fs::path(Path("home")));
    ASSERT_NO_FATAL_FAILURE(Start(session, path));

    // Views/Score/Timeline... by its key.
    ASSERT_TRUE(session.Keys({"shift+F3"}));
    const std::string score = session.FindWindow("Score/Timeline");
    ASSERT_FALSE(score.empty()) << "no Score/Timeline window";
    // The first frame's column is lit; the row has a mark in each of the three columns, 8 px apart.
    const Grab shown = session.GrabUntil(score, [](const Grab& g) {
        return !FindPixels(g, IsCurrentColumn).Empty() && !FindPixels(g, IsMarkOutline).Empty();
    });
    const PixelBox column = FindPixels(shown, IsCurrentColumn);
    ASSERT_FALSE(column.Empty());
    // The first key frame shows the square as the movie does there: not faded in yet, so not at all.
    EXPECT_TRUE(FindPixels(session.Settle(), IsRed).Empty()) << "the square shows before its fade-in";
    // The ruler shades only selected key frames, so the lit column is the rows' own.
    PixelBox marks;
    for (int y = column.top; y <= column.bottom; ++y)
        for (int x = std::max(column.left - 4, 0); x < std::min(column.left + 28, shown.width); ++x)
            if (IsMarkOutline(shown.At(x, y))) {
                marks.left = marks.right < marks.left ? x : std::min(marks.left, x);
                marks.right = std::max(marks.right, x);
                marks.top = marks.bottom < marks.top ? y : std::min(marks.top, y);
                marks.bottom = std::max(marks.bottom, y);
            }
    ASSERT_FALSE(marks.Empty()) << "no marks in the row";
    // Each outline is 6 pixels wide: from the first column's left edge to the third's right.
    EXPECT_EQ(marks.right - marks.left + 1, 16 + 6);

    // A click on the third mark goes to the third frame: its column is lit, and the view shows
    // the square selected (its handles change the pixels around it).
    ASSERT_TRUE(session.Click(score, marks.right - 2, (marks.top + marks.bottom) / 2));
    const Grab moved = session.GrabUntil(score, [&](const Grab& g) {
        const PixelBox lit = FindPixels(g, IsCurrentColumn);
        return !lit.Empty() && lit.left >= column.left + 16;
    });
    EXPECT_EQ(FindPixels(moved, IsCurrentColumn).left, column.left + 16);
    // There the fade is over and the square shows whole.
    const PixelBox square =
        FindPixels(session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); }), IsRed);
    ASSERT_FALSE(square.Empty()) << "the square never showed in the third frame";
    // Selected, it has a dotted outline in another colour round it, just outside its edge.
    const auto handlesShown = [&](const Grab& g) {
        const auto outline = [](std::uint32_t c) {
            const int r = static_cast<int>(c >> 16), gr = static_cast<int>((c >> 8) & 0xFF),
                      b = static_cast<int>(c & 0xFF);
            return gr > r + 40 || b > r + 40;
        };
        int marked = 0;
        for (int y = std::max(square.top - 6, 0); y <= std::min(square.bottom + 6, g.height - 1); ++y)
            for (int x = std::max(square.left - 6, 0); x <= std::min(square.right + 6, g.width - 1); ++x)
                if (outline(g.At(x, y))) ++marked;
        return marked > 8;
    };
    EXPECT_TRUE(handlesShown(session.GrabUntil(handlesShown))) << "the square was not selected";

    // The Effects tab (Ctrl+Tab): the fade-in's one-frame span starts in the first column of the
    // same row; dragged 18 pixels right it covers two frames.
    ASSERT_TRUE(session.XDo({"windowfocus", "--sync", score}));
    ASSERT_TRUE(session.XDo({"key", "--clearmodifiers", "ctrl+Tab"}));
    ASSERT_FALSE(session.FindWindow("Effects").empty()) << "the Effects tab did not show";
    session.Settle(score);
    const int spanX = column.left + 2, spanY = (marks.top + marks.bottom) / 2;
    ASSERT_TRUE(
        session.XDo({"mousemove", "--window", score, std::to_string(spanX), std::to_string(spanY), "mousedown", "1"}));
    session.Settle(score);
    // A hand's drag passes every pixel on the way: the edge takes each position inside its limits
    // and stays at the last of them when the pointer runs past.
    for (int dx = 1; dx < 18; ++dx)
        ASSERT_TRUE(session.XDo({"mousemove", "--window", score, std::to_string(spanX + dx), std::to_string(spanY)}));
    ASSERT_TRUE(session.XDo(
        {"mousemove", "--window", score, std::to_string(spanX + 18), std::to_string(spanY), "mouseup", "1"}));
    session.Settle(score);

    // Views/Movie Overview...: the current key frame's row carries the red marker. Its label is
    // clicked until it opens for editing, renamed, and the document saved with the new name.
    ASSERT_TRUE(session.Keys({"alt+F3"}));
    const std::string overview = session.FindWindow("Movie Overview");
    ASSERT_FALSE(overview.empty()) << "no Movie Overview window";
    ASSERT_TRUE(session.XDo({"windowraise", overview}));
    const auto isMarker = [](std::uint32_t c) { return c == 0xD00000u; };
    const Grab tree = session.GrabUntil(overview, [&](const Grab& g) { return !FindPixels(g, isMarker).Empty(); });
    const PixelBox marker = FindPixels(tree, isMarker);
    ASSERT_FALSE(marker.Empty()) << "no current-frame marker";
    const int labelX = marker.left + 24, labelY = (marker.top + marker.bottom) / 2;
    ASSERT_TRUE(session.Click(overview, labelX, labelY));
    session.Settle(overview);
    ASSERT_TRUE(session.Click(overview, labelX, labelY));
    ASSERT_TRUE(session.Click(overview, labelX, labelY));
    session.Settle(overview);
    ASSERT_TRUE(session.XDo({"key", "--clearmodifiers", "ctrl+a"}));
    ASSERT_TRUE(session.XDo({"type", "intro"}));
    ASSERT_TRUE(session.XDo({"key", "Return"}));
    session.Settle(overview);
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    std::string name;
    int fadeFrames = 0;
    // The editor goes on saving meanwhile.
    WaitUntil([&] {
        auto saved = NewDoc();
        if (!saved->OnOpenDocument(path) || saved->GetKeyFrameCount() != 3) return false;
        name = saved->GetKeyFrame(2)->m_strName;
        fadeFrames = fadeFramesIn(*saved);
        return name == "intro";
    });
    EXPECT_EQ(name, "intro");
    EXPECT_EQ(fadeFrames, 2);
}

TEST_F(EditorSessionTest, APaletteButtonLightsUnderThePointerAndArmsItsToolWhenClicked) {
    const std::string path = SquareDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_NO_FATAL_FAILURE(Start(session, path));
    // The Basic level's palette: one column of nine buttons, the Rectangle button the sixth.
    const std::string palette = session.FindNarrowWindow(200);
    ASSERT_FALSE(palette.empty()) << "no Tools palette";
    const std::string window = session.Window();
    const auto pointAway = [&] { return session.XDo({"mousemove", "--window", window, "600", "600"}); };
    ASSERT_TRUE(pointAway());
    const Grab unlit = session.Settle(palette);
    ASSERT_FALSE(unlit.Empty());
    const int row = unlit.height / 9, x = unlit.width / 2, y = row * 5 + row / 2;
    // The button's own rectangle, and the buttons above it (a tool tip that a slow run lets
    // appear would show below the pointer).
    const auto buttonChanged = [&](const Grab& g) { return ChangedPixels(g, unlit, 0, row * 5, g.width, row * 6); };
    const auto aboveChanged = [&](const Grab& g) { return ChangedPixels(g, unlit, 0, 0, g.width, row * 5 - 2); };

    // Under the pointer the button lights, the ones above stay as they were; away from it, it is
    // as it was.
    ASSERT_TRUE(session.XDo({"mousemove", "--window", palette, std::to_string(x), std::to_string(y)}));
    const Grab hot = session.GrabUntil(palette, [&](const Grab& g) { return buttonChanged(g) > 0; });
    EXPECT_GT(buttonChanged(hot), 0) << "the button did not light under the pointer";
    EXPECT_EQ(aboveChanged(hot), 0);
    ASSERT_TRUE(pointAway());
    EXPECT_EQ(buttonChanged(session.GrabUntil(palette, [&](const Grab& g) { return buttonChanged(g) == 0; })), 0);

    // Clicked, it arms the Rectangle tool: the button stays lit with the pointer away.
    ASSERT_TRUE(session.Click(palette, x, y));
    ASSERT_TRUE(pointAway());
    const Grab armed = session.GrabUntil(palette, [&](const Grab& g) { return buttonChanged(g) > 0; });
    EXPECT_GT(buttonChanged(armed), 0) << "the button does not show its tool armed";
    // The Select button, lit while its tool was current, goes out; the rows between stay.
    EXPECT_GT(ChangedPixels(armed, unlit, 0, 0, armed.width, row), 0);
    EXPECT_EQ(ChangedPixels(armed, unlit, 0, row + 2, armed.width, row * 5 - 2), 0);

    // Over the drawing the armed tool shows the program's own placement cross, not a pointer of
    // the system: 32 x 32, its hot spot at the crossing, its arms black. The pointer is moved to
    // and fro until the editor has followed it.
    PointerPicture cross;
    int moves = 0;
    WaitUntil(
        [&] {
            if (!session.XDo({"mousemove", "--window", window, std::to_string(400 + moves++ % 2), "300"})) return false;
            cross = session.Pointer();
            return cross.width == 32 && cross.hotX == 15;
        },
        std::chrono::seconds(10), std::chrono::milliseconds(100));
    ASSERT_FALSE(cross.Empty()) << "the display's pointer could not be read";
    EXPECT_EQ(cross.width, 32);
    EXPECT_EQ(cross.height, 32);
    EXPECT_EQ(cross.hotX, 15);
    EXPECT_EQ(cross.hotY, 15);
    if (cross.width == 32 && cross.height == 32) {
        const std::uint32_t arm = cross.At(15, 6);
        EXPECT_GT(arm >> 24, 0xC0u) << "the arm is drawn";
        EXPECT_LT(((arm >> 16) & 0xFF) + ((arm >> 8) & 0xFF) + (arm & 0xFF), 150u) << "and black";
    }

    // The armed tool draws: a drag beside the square leaves a rectangle's outline there.
    const Grab before = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
    const PixelBox square = FindPixels(before, IsRed);
    ASSERT_FALSE(square.Empty());
    const int left = square.right + 40, top = square.top, right = left + 80, bottom = top + 50;
    ASSERT_TRUE(
        session.XDo({"mousemove", "--window", window, std::to_string(left), std::to_string(top), "mousedown", "1"}));
    for (int step = 1; step <= 4; ++step) {
        session.Settle();  // the editor follows the pointer meanwhile
        ASSERT_TRUE(session.XDo({"mousemove", "--window", window, std::to_string(left + (right - left) * step / 4),
                                 std::to_string(top + (bottom - top) * step / 4)}));
    }
    ASSERT_TRUE(session.XDo({"mouseup", "1"}));
    // The outline's left and right edges: changed pixels in the columns at the drag's ends.
    const auto drawn = [&](const Grab& g) {
        return ChangedPixels(g, before, left - 2, top + 10, left + 3, bottom - 10) > 0 &&
               ChangedPixels(g, before, right - 2, top + 10, right + 3, bottom - 10) > 0;
    };
    EXPECT_TRUE(drawn(session.GrabUntil(drawn))) << "no rectangle was drawn";
    // Nothing was drawn outside the dragged box.
    EXPECT_EQ(ChangedPixels(session.Settle(), before, right + 6, top, right + 60, bottom), 0);
}

TEST_F(EditorSessionTest, AnOpenMenuShowsTheLightIconColumnAndTheFramedHighlight) {
    const std::string path = SquareDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_NO_FATAL_FAILURE(Start(session, path));
    // The document has painted before the menu key goes: a key sent while the window is still
    // starting can be lost.
    const Grab painted = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
    ASSERT_FALSE(FindPixels(painted, IsRed).Empty()) << "the square never showed";
    // Opened from the keyboard, the pull-down lights its first item: a dark blue frame.
    ASSERT_TRUE(session.Keys({"alt+f"}));
    const auto isFrame = [](std::uint32_t c) { return c == 0x000080; };
    const Grab g = session.GrabUntil("root", [&](const Grab& shot) { return !FindPixels(shot, isFrame).Empty(); });
    const PixelBox item = FindPixels(g, isFrame);
    ASSERT_FALSE(item.Empty()) << "no highlighted menu item";
    const int height = item.bottom - item.top + 1;
    EXPECT_GE(height, 20) << "text height + 2, at least 16, plus 4";
    EXPECT_LE(height, 30);
    EXPECT_GT(item.right - item.left, 60);
    // Below the lit item: the icon column at the left, the lighter pull-down face right of it.
    const std::uint32_t column = g.At(item.left + 5, item.bottom + 4);
    const std::uint32_t face = g.At(item.left + 60, item.bottom + 4);
    const auto luminance = [](std::uint32_t c) { return (c >> 16) + ((c >> 8) & 0xFF) + (c & 0xFF); };
    EXPECT_NE(column, face);
    EXPECT_GT(luminance(face), luminance(column));
    EXPECT_EQ(column, g.At(item.left + 20, item.bottom + 4)) << "the column is 22 pixels wide";
    EXPECT_EQ(face, g.At(item.left + 23, item.bottom + 4));
    ASSERT_TRUE(session.Keys({"Escape", "Escape"}));
}

// Ctrl+A, Ctrl+C, File > New (Ctrl+N): the stage is empty; Ctrl+V pastes the copied square into
// the new movie.
TEST_F(EditorSessionTest, ACopySurvivesFileNew) {
    const std::string path = SquareDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_NO_FATAL_FAILURE(Start(session, path));
    const Grab first = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
    const PixelBox square = FindPixels(first, IsRed);
    ASSERT_FALSE(square.Empty()) << "the square never showed";

    ASSERT_TRUE(session.Keys({"ctrl+a", "ctrl+c", "ctrl+n"}));
    const Grab emptied = session.GrabUntil([](const Grab& g) { return FindPixels(g, IsRed).Empty(); });
    KeepGrab(emptied, "copy-new");
    ASSERT_TRUE(FindPixels(emptied, IsRed).Empty()) << "File > New left the square";
    ASSERT_TRUE(session.Keys({"ctrl+v"}));
    const Grab pasted = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
    KeepGrab(pasted, "copy-new-pasted");
    const PixelBox again = FindPixels(pasted, IsRed);
    ASSERT_FALSE(again.Empty()) << "Paste after File > New showed nothing";
    // The pasted square stands selected, its corner handles beside it: its width is read along
    // its middle row, where no handle stands.
    const auto redRun = [](const Grab& g, const PixelBox& box) {
        const int y = (box.top + box.bottom) / 2;
        int run = 0;
        for (int x = box.left; x <= box.right; ++x) run += IsRed(g.At(x, y)) ? 1 : 0;
        return run;
    };
    EXPECT_NEAR(redRun(pasted, again), redRun(first, square), 2);
    EXPECT_NEAR(again.left, square.left, 8);
    EXPECT_NEAR(again.top, square.top, 8);
}

// The stage in a grab of the main window: the top-left corner and width of the first row that
// holds a run of white at least `minWidth` long; {-1, -1} and 0 when none does.
struct StageRow {
    int left = -1, top = -1, width = 0;
};
StageRow FindStage(const Grab& g, int minWidth) {
    for (int y = 0; y < g.height; ++y) {
        int run = 0;
        for (int x = 0; x < g.width; ++x) {
            run = g.At(x, y) == 0xFFFFFFu ? run + 1 : 0;
            if (run >= minWidth) {
                const int start = x - run + 1;
                int end = x;
                while (end + 1 < g.width && g.At(end + 1, y) == 0xFFFFFFu) ++end;
                return {start, y, end - start + 1};
            }
        }
    }
    return {};
}
// The drawing view's extent through (x, y): the runs of pixels that `inView` accepts along that
// row and that column.
PixelBox ViewExtent(const Grab& g, int x, int y, const std::function<bool(std::uint32_t)>& inView) {
    PixelBox box{x, y, x, y};
    while (box.left > 0 && inView(g.At(box.left - 1, y))) --box.left;
    while (box.right + 1 < g.width && inView(g.At(box.right + 1, y))) ++box.right;
    while (box.top > 0 && inView(g.At(x, box.top - 1))) --box.top;
    while (box.bottom + 1 < g.height && inView(g.At(x, box.bottom + 1))) ++box.bottom;
    return box;
}
// The main movie's workspace, its stage and the stage's frame.
bool IsMainView(std::uint32_t c) { return c == 0xE6DCDCu || c == 0xFFFFFFu || c == 0xCCCC99u; }
// A shape's border drawn in the default dark colour.
bool IsDark(std::uint32_t c) { return (c >> 16) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60; }

// Clicks the item `index` (0 the first, disabled items counted) of the pull-down that `keys` open
// from the main window, the rows read from a grab of the screen; `area` gets the pull-down's face
// and `shown` the screen before the click. Keys would skip the disabled rows.
void ClickMenuRow(DesktopSession& session, const std::vector<std::string>& keys, std::size_t index, PixelBox& area,
                  Grab& shown, const std::string& shot) {
    const auto isFrame = [](std::uint32_t c) { return c == 0x000080; };
    const Grab closed = session.GrabWindow("root");
    ASSERT_TRUE(session.Keys(keys));
    const Grab open = session.GrabUntil("root", [&](const Grab& g) { return !FindPixels(g, isFrame).Empty(); });
    KeepGrab(open, shot);
    shown = open;
    const PixelBox lit = FindPixels(open, isFrame);
    ASSERT_FALSE(lit.Empty()) << "the menu did not open";
    const PixelBox changed = ChangedBox(closed, open, lit.left, lit.top, lit.right + 1, open.height);
    area = {lit.left, lit.top, lit.right, changed.bottom};
    // The first item is the lit one; the others are read below it.
    std::vector<int> rows = MenuItemRows(open, {lit.left, lit.bottom + 1, lit.right, changed.bottom});
    rows.insert(rows.begin(), (lit.top + lit.bottom) / 2);
    ASSERT_GT(rows.size(), index) << "the menu shows " << rows.size() << " items";
    // The pointer rests on the row, as a hand's does, before the click.
    const std::string x = std::to_string(area.left + 60), y = std::to_string(rows[index]);
    ASSERT_TRUE(session.XDo({"mousemove", x, std::to_string(rows[index] - 2), "sleep", "0.3", "mousemove", x, y,
                             "sleep", "0.3", "click", "1"}))
        << "row " << index << " at " << y << " of " << rows.size();
}

// Shapes > Add Button, Shapes > Draw > Rectangle dragged over the middle of the stage in the Up
// state, the bar's "Main movie" button: the button shows where the rectangle was drawn, and the
// Play window plays it.
TEST_F(EditorSessionTest, AnAddedButtonStandsWhereItWasDrawnAndPlays) {
    using namespace std::chrono_literals;
    const std::string path = SquareDocument();
    DesktopSession session(fs::path(Path("home")));
    // Entering the button proves the working folder, the editor's current one, by writing to it.
    ASSERT_NO_FATAL_FAILURE(Start(session, path, m_dir));
    const Grab main = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
    const StageRow stage = FindStage(main, 540);
    ASSERT_GT(stage.width, 0) << "no stage";

    // Shapes > Add Button: the tenth item of the Basic Shapes menu (Select/Move, Selection Scope,
    // Select All, Unselect All, Invert Selection, Last Selection, Hide Shapes | Draw, Add Text... |
    // Add Button).
    PixelBox shapes;
    Grab before;
    ASSERT_NO_FATAL_FAILURE(ClickMenuRow(session, {"alt+s"}, 9, shapes, before, "button-menu"));
    const Grab states = session.GrabUntil([](const Grab& g) { return FindPixels(g, IsRed).Empty(); });
    KeepGrab(states, "button-states");
    ASSERT_TRUE(FindPixels(states, IsRed).Empty())
        << "the button's states never opened; items read: " << MenuItemRows(session.GrabWindow("root"), shapes).size();
    // The hint about buttons opens over the stage; it is closed.
    if (const std::string hint = session.FindWindow("Hint"); !hint.empty()) {
        ASSERT_TRUE(session.XDo({"windowfocus", "--sync", hint}));
        ASSERT_TRUE(session.XDo({"key", "Escape"}));
        ASSERT_TRUE(session.WaitForWindowGone("Hint"));
    }
    // A button's states have no stage edge: the whole view is the stage colour. The stage keeps
    // its place in the middle of the view, which the button's bar may have moved: the view is
    // read along a row and a column through the stage, clear of the square and of the rectangle
    // to come, in the main movie (workspace, frame and stage) and in the states (all white).
    const int seedX = stage.left + 450, seedY = stage.top + 250;
    const PixelBox mainView = ViewExtent(main, seedX, seedY, IsMainView);
    const Grab statesShown = session.Settle();
    KeepGrab(statesShown, "button-states-shown");
    const PixelBox statesView = ViewExtent(statesShown, seedX, seedY, [](std::uint32_t c) { return c == 0xFFFFFFu; });
    ASSERT_GT(statesView.right - statesView.left, stage.width + 40)
        << "the workspace shows beside the stage in the button's states";
    ASSERT_GT(mainView.right - mainView.left, stage.width + 40) << "no workspace beside the main movie's stage";
    const int shiftX = (statesView.left + statesView.right) / 2 - (mainView.left + mainView.right) / 2;
    const int shiftY = (statesView.top + statesView.bottom) / 2 - (mainView.top + mainView.bottom) / 2;
    const StageRow inStates{stage.left + shiftX, stage.top + shiftY, stage.width};

    // Shapes > Draw (the eighth item), then the sub-menu's first item, Rectangle.
    ASSERT_NO_FATAL_FAILURE(ClickMenuRow(session, {"alt+s"}, 7, shapes, before, "button-menu-again"));
    const Grab sub = session.GrabUntil(
        "root", [&](const Grab& g) { return !ChangedBox(before, g, shapes.right + 1, 0, g.width, g.height).Empty(); });
    KeepGrab(sub, "button-draw-menu");
    const PixelBox drawMenu = ChangedBox(before, sub, shapes.right + 1, 0, sub.width, sub.height);
    ASSERT_FALSE(drawMenu.Empty()) << "the Draw sub-menu did not open";
    const std::vector<int> drawRows = MenuItemRows(sub, drawMenu);
    ASSERT_FALSE(drawRows.empty());
    const std::string rectX = std::to_string(drawMenu.left + 60), rectY = std::to_string(drawRows[0]);
    ASSERT_TRUE(session.XDo({"mousemove", rectX, rectY, "sleep", "0.3", "click", "1"}));

    // The rectangle dragged from (225, 100) to (325, 200) on the stage.
    const std::string window = session.Window();
    const auto at = [&](int v, int origin) { return std::to_string(origin + v); };
    ASSERT_TRUE(session.XDo({"mousemove",
                             "--window",
                             window,
                             at(225, inStates.left),
                             at(100, inStates.top),
                             "mousedown",
                             "1",
                             "sleep",
                             "0.3",
                             "mousemove",
                             "--window",
                             window,
                             at(275, inStates.left),
                             at(150, inStates.top),
                             "sleep",
                             "0.3",
                             "mousemove",
                             "--window",
                             window,
                             at(325, inStates.left),
                             at(200, inStates.top),
                             "sleep",
                             "0.3",
                             "mouseup",
                             "1"}));
    const auto drawnBox = [](const Grab& g, const StageRow& s) {
        return FindPixels(g, IsDark, s.left + 180, s.top + 60, s.left + 370, s.top + 240);
    };
    const Grab drawn = session.GrabUntil([&](const Grab& g) { return !drawnBox(g, inStates).Empty(); });
    KeepGrab(drawn, "button-drawn");
    ASSERT_FALSE(drawnBox(drawn, inStates).Empty()) << "no rectangle was drawn";

    // The bar's "Main movie" button, right of the symbol's name: back in the main movie.
    // The first line below the menu bar (whose titles the open menus lit) that the button's bar
    // changed, read against the grab with the rectangle drawn, where no menu is open.
    const int menuBottom = FindPixels(
                               main, [&](std::uint32_t c) { return c != main.At(0, 0); }, 0, 0, 4, main.height)
                               .top;
    int barTop = -1;
    for (int y = std::max(menuBottom, 22); y < std::min(main.height, drawn.height) && barTop < 0; ++y)
        for (int x = 0; x < std::min(main.width, drawn.width) && barTop < 0; ++x)
            if (main.At(x, y) != drawn.At(x, y)) barTop = y;
    ASSERT_GE(barTop, 0);
    ASSERT_TRUE(session.Click(160, barTop + 12));
    const Grab back = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
    KeepGrab(back, "button-back");
    ASSERT_FALSE(FindPixels(back, IsRed).Empty()) << "not back in the main movie";
    const StageRow again = FindStage(back, 540);
    const PixelBox button = drawnBox(back, again);
    ASSERT_FALSE(button.Empty()) << "the button does not show on the stage";
    EXPECT_NEAR(button.left - again.left, 225, 8);
    EXPECT_NEAR(button.top - again.top, 100, 8);
    EXPECT_NEAR(button.right - again.left, 325, 8);
    EXPECT_NEAR(button.bottom - again.top, 200, 8);

    // Play > Play in Web Browser: the Play window shows the button's border, about 100 px wide.
    ASSERT_TRUE(session.Keys({"alt+l", "Return"}));
    const std::string play = session.FindWindow("Play");
    ASSERT_FALSE(play.empty()) << "no Play window";
    const auto playsButton = [](const Grab& g) {
        const PixelBox b = FindPixels(g, IsDark, 20, 20, g.width - 20, g.height - 80);
        return !b.Empty() && b.right - b.left > 80 && b.right - b.left < 120;
    };
    const Grab playing = session.GrabOnScreenUntil(play, playsButton, 4min);
    KeepGrab(playing, "button-play");
    EXPECT_TRUE(playsButton(playing)) << "the Play window does not show the button";
}

// File/Exit, chosen from the menu with the keyboard, ends the program with status 0 while its
// Tools palette is on screen.
TEST_F(EditorSessionTest, FileExitEndsTheProgramWithStatusZero) {
    const std::string path = SquareDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_NO_FATAL_FAILURE(Start(session, path));
    ASSERT_FALSE(session.FindNarrowWindow(200).empty()) << "no Tools palette";
    ASSERT_TRUE(session.Keys({"alt+f", "x"}));
    EXPECT_EQ(session.WaitForExit(60), 0);
}

}  // namespace
}  // namespace glim::test
