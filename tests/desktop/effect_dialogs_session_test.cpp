// Effect dialogs on a virtual display, tried as a new user would: a square selected, Effects/Drop
// Shadow... ticked on with its offsets typed, Preview, OK, Undo and Redo, each seen on the stage;
// Effects/Spin/Rotate... with Rotate ticked over the initial 4 key frames, adding the frames the
// square lacks, seen in the saved document. And a movie clip's panel: "  Filters" with a blur whose
// value-by-frame point is dragged on its graph, and "  Parameters" with a number parameter added
// and its value typed in place, both seen in the saved document.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "effects/filter/filters.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

using namespace std::chrono_literals;

bool IsSquareRed(std::uint32_t c) { return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40; }
// A black shadow three quarters transparent over the white stage.
bool IsShadowGrey(std::uint32_t c) {
    const std::uint32_t r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return r == g && g == b && r >= 0xB0 && r <= 0xD0;
}

class EffectDialogsSessionTest : public DocTest {
protected:
    std::string SquareDocument() {
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetMainMovie();
        const PointI o = doc->GetStageOffset();
        AddRectangleState(*doc, movie, AddRectangleParent(movie, "square"), 0, static_cast<float>(o.x + 100),
                          static_cast<float>(o.y + 100), 60, 60, MakeRgb(255, 0, 0), 0, MakeRgb(255, 0, 0));
        const std::string path = Path("square.fun");
        EXPECT_TRUE(doc->OnSave(path));
        return path;
    }
    // A movie clip whose one frame holds a blue square of 60 px, placed on the stage.
    std::string ClipDocument() {
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetMainMovie();
        CShapeSprite* clip = AddClipTo(*doc, movie, "clip");
        AddSquareTo(*doc, *clip->GetMovie(), 0, 0, 0, 60, MakeRgb(0, 0, 255));
        const PointI o = doc->GetStageOffset();
        PlaceClip(*doc, movie, 0, clip, static_cast<float>(o.x + 100), static_cast<float>(o.y + 100));
        const std::string path = Path("clip.fun");
        EXPECT_TRUE(doc->OnSave(path));
        return path;
    }
};

// The grey pixels round the square's box (the palette's and bars' greys lie far from it).
PixelBox ShadowNear(const Grab& g, const PixelBox& square) {
    PixelBox box{g.width, g.height, -1, -1};
    for (int y = std::max(square.top - 20, 0); y <= std::min(square.bottom + 30, g.height - 1); ++y)
        for (int x = std::max(square.left - 20, 0); x <= std::min(square.right + 30, g.width - 1); ++x)
            if (IsShadowGrey(g.At(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST_F(EffectDialogsSessionTest, AShadowPreviewedAppliedUndoneAndRedoneAndARotationThatAddsItsKeyFrames) {
    const std::string path = SquareDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    ASSERT_TRUE(session.StartEditor({path}, "square")) << session.Error();
    ASSERT_TRUE(session.DeclineFirstStartQuestions());
    const Grab first = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsSquareRed).Empty(); });
    const PixelBox square = FindPixels(first, IsSquareRed);
    ASSERT_FALSE(square.Empty()) << "the square never showed";
    ASSERT_TRUE(ShadowNear(first, square).Empty());

    // Ctrl+A, then Effects (Alt+C), its fourth item: "Add Drop Shadow", the shadow off.
    ASSERT_TRUE(session.Keys({"ctrl+a", "alt+c", "Down", "Down", "Down", "Return"}));
    const std::string shadow = session.FindWindow("Add Drop Shadow");
    ASSERT_FALSE(shadow.empty()) << "no Add Drop Shadow window";
    KeepGrab(session.GrabUntil(shadow, [](const Grab& g) { return g.height > 200; }), "shadow-dialog");
    // "Drop Shadow ", the title of the values' group, ticked; 10 typed over each offset (a double
    // click selects the 5 there).
    ASSERT_TRUE(session.Click(shadow, 18, 18));
    for (const char* y : {"90", "119"}) {
        ASSERT_TRUE(session.XDo({"mousemove", "--window", shadow, "133", y, "click", "--repeat", "2", "1"}));
        ASSERT_TRUE(session.XDo({"key", "ctrl+a"}));
        ASSERT_TRUE(session.XDo({"type", "10"}));
    }
    const Grab typed = session.GrabWindow(shadow);
    KeepGrab(typed, "shadow-typed");
    // Preview (lower left): the shadow shows on the stage 10 px right of and below the square.
    ASSERT_TRUE(session.Click(shadow, 50, typed.height - 23));
    const auto shadowAt = [&](const Grab& g) {
        const PixelBox b = ShadowNear(g, square);
        return !b.Empty() && b.right == square.right + 10 && b.bottom == square.bottom + 10;
    };
    const Grab previewed = session.GrabUntil(shadowAt);
    KeepGrab(previewed, "shadow-previewed");
    EXPECT_TRUE(shadowAt(previewed)) << "Preview showed no shadow at (10, 10)";
    // OK (left of Cancel): the dialog closes and the shadow stays; Undo takes it away, Redo
    // brings it back.
    ASSERT_TRUE(session.Click(shadow, typed.width - 136, typed.height - 23));
    const Grab applied = session.GrabUntil(shadowAt);
    KeepGrab(applied, "shadow-applied");
    EXPECT_TRUE(shadowAt(applied)) << "OK left no shadow";
    const auto noShadow = [&](const Grab& g) { return ShadowNear(g, square).Empty(); };
    ASSERT_TRUE(session.Keys({"ctrl+z"}));
    const Grab undone = session.GrabUntil(noShadow);
    KeepGrab(undone, "shadow-undone");
    EXPECT_TRUE(noShadow(undone)) << "Undo left the shadow";
    ASSERT_TRUE(session.Keys({"ctrl+y"}));
    const Grab redone = session.GrabUntil(shadowAt);
    KeepGrab(redone, "shadow-redone");
    EXPECT_TRUE(shadowAt(redone)) << "Redo brought no shadow back";

    // Effects, third item: "Rotate and Spin Effects". Rotate ticked opens "Rotation Effect" with a
    // new rotation's defaults; "Initial frames" ticked (4 key frames, "Add frames if needed" on), OK.
    ASSERT_TRUE(session.Keys({"alt+c", "Down", "Down", "Return"}));
    const std::string effects = session.FindWindow("Rotate and Spin Effects");
    ASSERT_FALSE(effects.empty()) << "no Rotate and Spin Effects window";
    KeepGrab(session.GrabUntil(effects, [](const Grab& g) { return g.height > 100; }), "rotate-effects");
    ASSERT_TRUE(session.Click(effects, 30, 50));
    const std::string rotation = session.FindWindow("Rotation Effect");
    ASSERT_FALSE(rotation.empty()) << "ticking Rotate opened no Rotation Effect window";
    const Grab options = session.GrabUntil(rotation, [](const Grab& g) { return g.height > 200; });
    KeepGrab(options, "rotation-options");
    ASSERT_TRUE(session.Click(rotation, 29, 146));
    KeepGrab(session.GrabWindow(rotation), "rotation-initial");
    ASSERT_TRUE(session.Click(rotation, options.width - 137, options.height - 23));
    ASSERT_TRUE(session.WaitForWindowGone("Rotation Effect")) << "OK did not close the Rotation Effect window";
    // Back in "Rotate and Spin Effects", Rotate ticked and its edit button enabled: OK.
    const Grab ticked = session.Settle(effects);
    KeepGrab(ticked, "rotate-ticked");
    // OK, the first of the three buttons at the right of the bottom row.
    ASSERT_TRUE(session.Click(effects, ticked.width - 223, ticked.height - 24));

    // Saved: the square in 5 key frames, 4 of them added, shadowed and turning over the first 4.
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    int keyFrames = 0;
    // The editor goes on saving meanwhile. A save that has not shown after a while is asked for
    // again: a key pressed while the main window was still taking the focus is lost.
    auto lastSave = std::chrono::steady_clock::now();
    WaitUntil([&] {
        if (std::chrono::steady_clock::now() - lastSave > std::chrono::seconds(20)) {
            session.Keys({"ctrl+s"});
            lastSave = std::chrono::steady_clock::now();
        }
        auto saved = NewDoc();
        if (saved->OnOpenDocument(path)) keyFrames = saved->GetKeyFrameCount();
        return keyFrames == 5;
    });
    ASSERT_EQ(keyFrames, 5);
    auto saved = NewDoc();
    ASSERT_TRUE(saved->OnOpenDocument(path));
    const CShapeParent* shape = saved->GetMainMovie()->GetShapeParent(0);
    ASSERT_NE(shape, nullptr);
    for (int k = 0; k < 5; ++k) {
        const CKeyFrame* kf = saved->GetKeyFrame(k);
        EXPECT_TRUE(kf && kf->GetShapeCount() == 1 && kf->GetShape(0)->GetShapeParent() == shape) << "key frame " << k;
    }
    EXPECT_TRUE(shape->HasShadow());
    EXPECT_EQ(shape->ShadowOffset().x, 10);
    EXPECT_EQ(shape->ShadowOffset().y, 10);
    ASSERT_EQ(shape->EffectCount(EffectList::SpinRotate), 1);
    const CEffect* rotate = shape->EffectAt(EffectList::SpinRotate, 0);
    EXPECT_TRUE(rotate->IsRotate());
    EXPECT_EQ(rotate->GetDegrees(), 90);
    EXPECT_TRUE(rotate->GetRotateFirstFrames());
    EXPECT_FALSE(rotate->GetRotateAllFrames());
    EXPECT_EQ(rotate->GetFirstFrameCount(), 4);
}

// The value-by-frame graph as a grab shows it with its six points at 100 %: the grid's left, top
// and bottom lines and its steps per 10 %; steps of 0 when it does not show so.
struct GraphGrid {
    int left = 0, top = 0, bottom = 0, stepX = 0, stepY = 0;
};
GraphGrid GraphOf(const Grab& g) {
    GraphGrid grid;
    // The handles' row: the first with six runs of 8 black pixels.
    for (int y = 0; y < g.height && grid.stepX == 0; ++y) {
        std::vector<int> runs;
        for (int x = 0, run = 0; x < g.width; ++x) {
            run = g.At(x, y) == 0u ? run + 1 : 0;
            if (run == 8) runs.push_back(x - 7);
        }
        if (runs.size() != 6) continue;
        // Each square reaches 4 px either side of its point.
        grid.left = runs.front() + 4 - 1;
        grid.stepX = (runs.back() - runs.front()) / 10;
        grid.top = y + 4 - 1;
    }
    if (grid.stepX == 0) return {};
    // The bottom line: the lowest row grey right across the grid.
    for (int y = g.height - 1; y > grid.top && grid.stepY == 0; --y) {
        int grey = 0;
        for (int x = grid.left; x <= grid.left + 10 * grid.stepX && x < g.width; ++x) grey += g.At(x, y) == 0x7F7F7Fu;
        if (grey > 9 * grid.stepX) {
            grid.bottom = y;
            grid.stepY = (y - grid.top) / 10;
        }
    }
    return grid.stepY > 0 ? grid : GraphGrid{};
}

// How many pixels in rows top to bottom differ between two grabs of the same window.
int ChangedRows(const Grab& a, const Grab& b, int top, int bottom) {
    int changed = 0;
    for (int y = std::max(top, 0); y <= std::min({bottom, a.height - 1, b.height - 1}); ++y)
        for (int x = 0; x < std::min(a.width, b.width); ++x) changed += a.At(x, y) != b.At(x, y);
    return changed;
}

// The Object Properties panel of the selected clip (Ctrl+F3): the row whose label is typed
// becomes current, and a click on the "..." button in its value opens its window.
void OpenFromPanelRow(DesktopSession& session, const std::string& panel, const std::string& label,
                      std::pair<int, int>& row) {
    const Grab before = session.Settle(panel);
    ASSERT_TRUE(session.Click(panel, 24, 80));
    ASSERT_TRUE(session.XDo({"type", "--delay", "40", label}));
    std::pair<int, int> button{-1, -1};
    session.GrabUntil(panel, [&](const Grab& g) {
        row = FirstChangedBand(before, g);
        if (row.first < 0 || row.second - row.first >= 30) return false;
        button = FindEllipsisButton(g, row.first, row.second);
        return button.first >= 0;
    });
    ASSERT_GE(button.first, 0) << "no \"...\" button in the row of " << label;
    ASSERT_TRUE(session.Click(panel, button.first, (row.first + row.second) / 2));
}

TEST_F(EffectDialogsSessionTest, AValueByFramePointDraggedAndAClipParameterAddedAndEditedInPlace) {
    const std::string path = ClipDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    // Started from a folder of its own, as a user starts it.
    const fs::path work = Path("work");
    fs::create_directories(work);
    ASSERT_TRUE(session.StartAsUser({path}, "clip", work)) << session.Error();
    ASSERT_TRUE(session.DeclineFirstStartQuestions());
    const auto blue = [](std::uint32_t c) { return c == 0x0000FFu; };
    const Grab first = session.GrabUntil([&](const Grab& g) { return !FindPixels(g, blue).Empty(); });
    const PixelBox clipBox = FindPixels(first, blue);
    ASSERT_FALSE(clipBox.Empty()) << "the clip never showed";

    // Selected, the clip has marks round it.
    const auto clipSelected = [&](const Grab& g) {
        int marks = 0;
        for (int y = std::max(clipBox.top - 8, 0); y <= std::min(clipBox.bottom + 8, g.height - 1); ++y)
            for (int x = std::max(clipBox.left - 8, 0); x <= std::min(clipBox.right + 8, g.width - 1); ++x)
                marks += IsSelectionMark(g.At(x, y));
        return marks > 8;
    };
    EXPECT_FALSE(clipSelected(first));

    // The clip's panel: "  Filters" opens "Filter Effects"; add, Blur.
    ASSERT_TRUE(session.Keys({"ctrl+a", "ctrl+F3"}));
    EXPECT_TRUE(clipSelected(session.GrabUntil(clipSelected))) << "Ctrl+A did not select the clip";
    const std::string panel = session.FindWindow("Movie Clip clip");
    ASSERT_FALSE(panel.empty()) << "no panel of the clip";
    ASSERT_TRUE(session.XDo({"windowfocus", "--sync", panel}));
    const Grab panelShown = session.GrabUntil(panel, [](const Grab& g) { return g.height > 200; });
    KeepGrab(panelShown, "clip-panel");
    std::pair<int, int> filtersRow;
    ASSERT_NO_FATAL_FAILURE(OpenFromPanelRow(session, panel, "  Filt", filtersRow));
    // Painted first: the steps below wait for their rows to differ from this grab.
    std::string filters;
    const Grab empty =
        session.GrabRaisedDialog("Filter Effects", filters, [](const Grab& g) { return g.height > 300; });
    ASSERT_FALSE(filters.empty()) << "no Filter Effects window";
    ASSERT_TRUE(session.Click(filters, 50, 21));
    const Grab menu =
        session.GrabOnScreenUntil(filters, [&](const Grab& g) { return ChangedRows(g, empty, 80, 90) > 0; });
    KeepGrab(menu, "filter-menu");
    ASSERT_TRUE(session.Click(filters, 56, 85));
    // The open menu covers the parameter rows too: the blur's rows count once the menu has gone,
    // or the next click would choose the menu's item there and add a second filter.
    const Grab blur = session.GrabOnScreenUntil(filters, [&](const Grab& g) {
        return ChangedRows(g, empty, 166, 178) > 0 && ChangedRows(g, empty, 80, 90) == 0;
    });
    KeepGrab(blur, "filter-blur");
    // The first row (horizontal extent) made current; its spread column's "..." opens the graph.
    ASSERT_TRUE(session.Click(filters, 60, 172));
    const Grab current = session.GrabOnScreenUntil(
        filters, [&](const Grab& g) { return ChangedRows(g, blur, 166, 178) > 0; }, std::chrono::minutes(1));
    ASSERT_GT(ChangedRows(current, blur, 166, 178), 0) << "the first row was not made current";
    KeepGrab(session.Settle(filters), "filter-current");
    // On a loaded machine the row's "..." can come after the click meant for it: clicked again
    // until the graph's window shows. The number's row has that one "...", in its spread column.
    WaitUntil(
        [&] {
            if (session.Shows("Specify Value by Frame")) return true;
            const std::pair<int, int> dots = FindEllipsisButton(session.GrabWindow(filters), 166, 190);
            if (dots.first >= 0) session.Click(filters, dots.first, dots.second);
            return WaitUntil([&] { return session.Shows("Specify Value by Frame"); }, std::chrono::seconds(10));
        },
        std::chrono::minutes(1), std::chrono::milliseconds(0));
    const std::string spread = session.FindWindow("Specify Value by Frame");
    ASSERT_FALSE(spread.empty()) << "no Specify Value by Frame window";
    const Grab graph = session.GrabUntil(spread, [](const Grab& g) { return GraphOf(g).stepY > 0; });
    KeepGrab(graph, "value-by-frame");
    const GraphGrid grid = GraphOf(graph);
    ASSERT_GT(grid.stepY, 0) << "no graph of six points at 100 %";

    // The point at 40 % of the frames dragged down to 50 % and right past its neighbour at 60 %:
    // it stops at 59 %, short of the neighbour.
    const int fromX = grid.left + 4 * grid.stepX + 1, fromY = grid.top + 1;
    const int toX = grid.left + 8 * grid.stepX, toY = grid.bottom - 5 * grid.stepY;
    ASSERT_TRUE(
        session.XDo({"mousemove", "--window", spread, std::to_string(fromX), std::to_string(fromY), "mousedown", "1"}));
    for (int step = 1; step <= 4; ++step) {
        session.Settle(spread);  // the graph follows the pointer meanwhile
        ASSERT_TRUE(session.XDo({"mousemove", "--window", spread, std::to_string(fromX + (toX - fromX) * step / 4),
                                 std::to_string(fromY + (toY - fromY) * step / 4)}));
    }
    session.Settle(spread);
    ASSERT_TRUE(session.XDo({"mouseup", "1"}));
    // Its handle shows there: 8 black pixels centred on the point.
    const int heldX = grid.left + 59 * grid.stepX / 10 + 1, heldY = grid.bottom - 5 * grid.stepY + 1;
    const auto handleThere = [&](const Grab& g) {
        return g.At(heldX - 3, heldY) == 0u && g.At(heldX + 3, heldY) == 0u && g.At(fromX, fromY) != 0u;
    };
    const Grab dragged = session.GrabUntil(spread, handleThere);
    KeepGrab(dragged, "value-by-frame-dragged");
    EXPECT_TRUE(handleThere(dragged)) << "the point does not show at 59 %, 50 %";
    // OK (above Cancel at the lower right): the row's spread column no longer says all frames.
    ASSERT_TRUE(session.Click(spread, graph.width - 52, graph.height - 51));
    // Gone first: a grab of the rows while it still covers them would show a change of its own.
    ASSERT_TRUE(session.WaitForWindowGone("Specify Value by Frame"));
    const Grab edited =
        session.GrabOnScreenUntil(filters, [&](const Grab& g) { return ChangedRows(g, current, 166, 178) > 0; });
    KeepGrab(edited, "filter-edited");
    EXPECT_GT(ChangedRows(edited, current, 166, 178), 0) << "the spread column did not change";
    // OK (left of Cancel): the window goes; the Select/Move tool is current again and the clip
    // stays selected.
    ASSERT_TRUE(session.Click(filters, edited.width - 138, edited.height - 24));
    WaitUntil([&] { return !session.XDo({"search", "--onlyvisible", "--name", "^Filter Effects$"}); }, 1min);
    const Grab afterOk = session.GrabUntil(clipSelected);
    KeepGrab(afterOk, "filter-ok");
    EXPECT_TRUE(clipSelected(afterOk)) << "the clip is no longer selected";

    // The clip, clicked again, shows its panel, the blur named in its Filters row; "  Parameters"
    // opens "Movie Clip Parameters".
    ASSERT_TRUE(session.Click((clipBox.left + clipBox.right) / 2, (clipBox.top + clipBox.bottom) / 2));
    ASSERT_TRUE(session.XDo({"windowfocus", "--sync", panel}));
    const int filtersY = (filtersRow.first + filtersRow.second) / 2;
    const auto rowsShown = [&](const Grab& g) {
        return ChangedRows(g, panelShown, 60, filtersRow.first - 2) == 0 && g.At(10, filtersY) == 0xFFFFFFu &&
               ChangedRows(g, panelShown, filtersRow.first, filtersRow.second) > 0;
    };
    KeepGrab(session.GrabUntil(panel, rowsShown), "clip-panel-again");
    std::pair<int, int> parametersRow;
    ASSERT_NO_FATAL_FAILURE(OpenFromPanelRow(session, panel, "  Param", parametersRow));
    EXPECT_GT(parametersRow.first, filtersRow.second);
    const std::string params = session.FindWindow("Movie Clip Parameters");
    ASSERT_FALSE(params.empty()) << "no Movie Clip Parameters window";
    const Grab noParameters = session.GrabUntil(
        params, [](const Grab& g) { return g.height > 200 && g.At(g.width / 2, g.height / 2) == 0xFFFFFFu; });
    KeepGrab(noParameters, "clip-parameters");
    // add (top left), "Number" (the fourth type): "Number Parameter" asks for its name.
    ASSERT_TRUE(session.Click(params, 20, 20));
    session.GrabOnScreenUntil(params, [&](const Grab& g) { return ChangedRows(g, noParameters, 100, 110) > 0; });
    ASSERT_TRUE(session.Click(params, 67, 105));
    const std::string number = session.FindWindow("Number Parameter");
    ASSERT_FALSE(number.empty()) << "no Number Parameter window";
    session.GrabUntil(number, [](const Grab& g) { return g.height > 50; });
    ASSERT_TRUE(session.XDo({"type", "--delay", "40", "speed"}));
    ASSERT_TRUE(session.XDo({"key", "Return"}));
    // The new row is current with its value, 0, open for editing in the value column: a click
    // there and 42 typed over it. Enter keeps the editor open; the dialog's OK commits the value.
    const auto rowAdded = [&](const Grab& g) { return ChangedRows(g, noParameters, 70, 88) > 0; };
    const Grab added = session.GrabUntil(params, rowAdded);
    KeepGrab(added, "clip-parameter-added");
    ASSERT_TRUE(rowAdded(added)) << "no parameter row";
    // The row is found in the picture (the first run of lines that changed), not at a fixed height.
    int rowTop = -1, rowBottom = -1;
    for (int y = 40; y < std::min(added.height, noParameters.height) - 40; ++y)
        if (ChangedRows(added, noParameters, y, y) > 0 && (rowTop < 0 || y == rowBottom + 1)) {
            if (rowTop < 0) rowTop = y;
            rowBottom = y;
        }
    ASSERT_GE(rowTop, 0) << "the new row is not in the list";
    // The editor's opening changes the row too: the typing counts once the row differs from the
    // open editor's picture. Keys sent before the editor took the focus are lost, so they are
    // sent again, as a user types again.
    Grab typed;
    bool took = false;
    for (int attempt = 0; attempt < 3 && !took; ++attempt) {
        ASSERT_TRUE(session.Click(params, added.width * 7 / 10, (rowTop + rowBottom) / 2));
        const Grab opened =
            session.GrabUntil(params, [&](const Grab& g) { return ChangedRows(g, added, rowTop, rowBottom) > 0; });
        ASSERT_TRUE(session.XDo({"key", "ctrl+a"}));
        ASSERT_TRUE(session.XDo({"type", "--delay", "40", "42"}));
        ASSERT_TRUE(session.XDo({"key", "Return"}));
        typed = session.GrabUntil(params, [&](const Grab& g) { return ChangedRows(g, opened, rowTop, rowBottom) > 0; });
        took = ChangedRows(typed, opened, rowTop, rowBottom) > 0;
    }
    KeepGrab(typed, "clip-parameter-typed");
    ASSERT_TRUE(took) << "the typed value never showed in the row";
    // OK (left of Cancel at the lower right), then Ctrl+S. A click lost under load leaves the
    // dialog up; it is clicked again, as a user clicks again.
    bool closed = false;
    for (int attempt = 0; attempt < 3 && !closed; ++attempt) {
        ASSERT_TRUE(session.Click(params, typed.width - 138, typed.height - 22));
        closed = session.WaitForWindowGone("Movie Clip Parameters", std::chrono::seconds(20));
    }
    ASSERT_TRUE(closed) << "Movie Clip Parameters did not close on OK";
    // Ctrl+S once the dialog has gone, so that it reaches the main window.
    ASSERT_TRUE(session.Keys({"ctrl+s"}));

    // Saved: the clip's blur with the dragged course, and its parameter with the typed value.
    const std::string draggedCourse = "#100|0#100|20#50|59#100|60#100|80#100|100";
    std::string course, value, name, seen = "never opened";
    // The editor goes on saving meanwhile. A save that has not shown after a while is asked for
    // again: a key pressed while the main window was still taking the focus is lost.
    auto lastSave = std::chrono::steady_clock::now();
    WaitUntil(
        [&] {
            if (std::chrono::steady_clock::now() - lastSave > std::chrono::seconds(20)) {
                session.Keys({"ctrl+s"});
                lastSave = std::chrono::steady_clock::now();
            }
            auto saved = NewDoc();
            if (!saved->OnOpenDocument(path)) return false;
            auto* clip = dynamic_cast<CShapeSprite*>(saved->GetMainMovie()->GetShapeParent(0));
            seen = !clip ? "no clip"
                         : "filters " + std::to_string(clip->EffectCount(EffectList::Filters)) + ", parameters " +
                               std::to_string(clip->GetParameterCount());
            if (!clip || clip->EffectCount(EffectList::Filters) != 1 || clip->GetParameterCount() != 1) return false;
            if (const auto* filter = dynamic_cast<const CFilterEffect*>(clip->EffectAt(EffectList::Filters, 0)))
                course = filter->IsBlurFilter() ? filter->m_BlurXCurve : "<not a blur>";
            name = clip->GetParameter(0)->m_Name;
            value = clip->GetParameter(0)->GetValue();
            return value == "42";
        },
        2min);
    if (value != "42") KeepGrab(session.GrabWindow(), "clip-not-saved");
    EXPECT_EQ(course, draggedCourse) << "the saved clip: " << seen;
    EXPECT_EQ(name, "speed");
    EXPECT_EQ(value, "42");
}

}  // namespace
}  // namespace glim::test
