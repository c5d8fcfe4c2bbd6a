// The Score/Timeline's lists and pages as the user works them: mark clicks, stale rows, the
// shared horizontal scroll, the effects length bar, the selection page's shifts, the actions
// page's marks and the storyboard's grid.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/doc_fixture.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/effect_commands.h"
#include "editor/controller/score_fixture.h"
#include "editor/controller/selected_square.h"
#include "editor/score/score_pages.h"
#include "editor/score/score_window.h"
#include "editor/score/storyboard.h"
#include "editor/state/score_state.h"
#include "editor/structure/structure_panes.h"
#include "editor/structure/tree_ctrl.h"
#include "effects/builtin.h"
#include "kinds/clip/clip.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "render/canvas/device_context.h"
#include "render/canvas/raster_canvas.h"
#include "support/clip_shapes.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;
using namespace glim::editor::score;

// A transition effect reduced to its kind and its length in frames. The score asks an effect what
// it is through the Is... queries, so one class can stand for a fade in, a fade out or an expand,
// and SetTransitionFrameCount keeps what a drag writes so that a test can read it back.
class ScoreListEffect : public CEffect {
public:
    // Exactly one of the three kind queries below answers true for a given value.
    enum Kind { FadeIn, FadeOut, Expand };
    ScoreListEffect(Kind kind, int frames) : m_Kind(kind), m_nFrames(frames) {}
    bool IsFadeIn() const override { return m_Kind == FadeIn; }
    bool IsFadeOut() const override { return m_Kind == FadeOut; }
    bool IsExpand() const override { return m_Kind == Expand; }
    bool IsSimpleTransition() const override { return true; }
    int GetTransitionFrameCount() const override { return m_nFrames; }
    void SetTransitionFrameCount(int n) override { m_nFrames = n; }

private:
    Kind m_Kind;
    int m_nFrames;
};

// Adds a raster canvas to the document and window of the base fixture. Clicks in these tests
// follow the order RefreshAll, Paint, look up a hit area, press: the areas come from painting, so
// a press made without a current paint has nothing to hit.
class ScoreListsTest : public ScoreDocTest {
protected:
    void SetUp() override {
        // The base goes first, since it makes the document and the window that the tests paint
        // from.
        ScoreDocTest::SetUp();
        canvas.Create(600, 200);
    }
    // Makes a shape and places it as a 20-pixel square in the key frames fromFrame to toFrame,
    // both included: Shape("a", 0, 2, 3) is in frames 2 and 3. Call Frames first so that those key
    // frames exist. The movie owns the shape; the returned pointer is only borrowed.
    CShapeParent* Shape(const std::string& name, int level, int fromFrame, int toFrame) {
        auto p = std::make_unique<NSidedShape>(name);
        p->SetLevel(level);
        // Taken before the move below empties p.
        CShapeParent* raw = p.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(p));
        // The helper adds each square selected. Deselecting it at once lets a later selection be
        // credited to the click under test.
        for (int f = fromFrame; f <= toFrame; ++f) AddSelectedSquare(*doc, f, raw, 10, 10, 20)->Deselect();
        return raw;
    }
    // Also false when the shape has no state in that frame, so a false result alone does not prove
    // that the shape is there.
    bool SelectedIn(int frame, CShapeParent* p) {
        ShapeByFrame* s = FindShapeState(*doc->GetKeyFrame(frame), p);
        return s && s->IsSelected();
    }
    // Paints the list over a fresh white ground. The tests need this less for the picture than for
    // the mark areas it leaves behind, which MarkOf reads.
    void Paint(SelectionScoreList& list) {
        canvas.Fill(0xFFFFFF);
        DeviceContext dc(&canvas);
        list.Paint(dc, canvas.Width(), canvas.Height());
    }
    // Counts the recorded messages whose whole text equals the given one. The records build up
    // during a test, so a later check sees earlier messages too unless ClearRecords was called.
    int MessagesSaying(const char* text) const {
        int n = 0;
        for (const auto& m : m_host.Messages()) n += m.text == text;
        return n;
    }
    // The centre of the mark of `p`'s row at scene frame `frame`.
    PointI MarkOf(SelectionScoreList& list, CShapeParent* p, int frame) {
        // A mark is identified by both its row's shape and its frame, as one shape has a mark in
        // several columns.
        for (const auto& a : list.MarkAreas())
            if (a->m_pRow->GetShape() == p && a->m_nFrame == frame)
                return {(a->m_Rect.left + a->m_Rect.right) / 2, (a->m_Rect.top + a->m_Rect.bottom) / 2};
        // This records a failure without ending the test; the caller goes on with the point 0, 0.
        ADD_FAILURE() << "no mark at " << frame;
        return {};
    }

    RasterCanvas canvas;
};

TEST_F(ScoreListsTest, AMarkClickSelectsTheShapeThereAndShiftAdds) {
    Frames(3);
    // The higher level is listed first: a at level 1 gets row 0 and b at level 0 gets row 1.
    CShapeParent* a = Shape("a", 1, 0, 2);
    CShapeParent* b = Shape("b", 0, 0, 2);
    window->RefreshAll();
    SelectionScoreList& list = window->SelectionList();
    Paint(list);
    // Frame indexes count from 0, so this is the last of the three frames. The current frame
    // starts elsewhere, which makes the move caused by the click visible.
    const PointI markA = MarkOf(list, a, 2), markB = MarkOf(list, b, 2);
    list.OnLeftDown(markA.x, markA.y, false);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 2);
    EXPECT_TRUE(SelectedIn(2, a));
    EXPECT_FALSE(SelectedIn(2, b));
    EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{0});  // the name is highlighted

    // Painted again because the first click changed the current frame and the selection. The point
    // markB still fits, as neither the rows nor the columns moved.
    Paint(list);
    list.OnLeftDown(markB.x, markB.y, true);
    EXPECT_TRUE(SelectedIn(2, a));
    EXPECT_TRUE(SelectedIn(2, b));

    Paint(list);
    // Without Shift the click replaces the selection, so a, selected by the two clicks before, has
    // to drop out.
    list.OnLeftDown(markB.x, markB.y, false);
    EXPECT_FALSE(SelectedIn(2, a));
    EXPECT_TRUE(SelectedIn(2, b));
}

TEST_F(ScoreListsTest, ANameClickGoesToTheShapesFirstFrame) {
    Frames(4);
    CShapeParent* a = Shape("a", 0, 2, 3);
    window->RefreshAll();
    SelectionScoreList& list = window->SelectionList();
    Paint(list);
    // The point lies in the name column of the first row. The shape is missing from frames 0 and
    // 1, so the list must go to frame 2 before it can select anything.
    list.OnLeftDown(10, 5, false);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 2);
    EXPECT_TRUE(SelectedIn(2, a));
}

TEST_F(ScoreListsTest, APressOnStaleRowsOnlyRebuildsThem) {
    Frames(2);
    CShapeParent* a = Shape("a", 0, 0, 1);
    window->RefreshAll();
    SelectionScoreList& list = window->SelectionList();
    Paint(list);
    // The position is read while the rows are still valid, so the press below would hit the mark
    // if the stale flag were not looked at first.
    const PointI mark = MarkOf(list, a, 1);
    controller.Score().MarkShapeRows();
    // The press is spent on rebuilding: the stale flag is cleared, but the current frame stays 0
    // and the shape in frame 1 stays unselected.
    list.OnLeftDown(mark.x, mark.y, false);
    EXPECT_FALSE(controller.Score().stale.shapeRows);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 0);
    EXPECT_FALSE(SelectedIn(1, a));
    EXPECT_TRUE(list.MarkAreas().empty());  // a click before the next paint finds nothing
}

TEST_F(ScoreListsTest, ScrollingMovesAllFourPagesAndStopsAtTheEnds) {
    struct Step {
        score::ScrollCode code;
        int thumb;
        int expected;
    };
    // Each step starts where the one before it ended, so the order matters. A page step moves one
    // frame, just like a line step (1 to 2, and 1600 back to 1599). The position stays within 0
    // and 1600, and an unknown code leaves it alone.
    const Step steps[] = {
        {score::ScrollCode::LineLeft, 0, 0},         {score::ScrollCode::LineRight, 0, 1},
        {score::ScrollCode::PageRight, 0, 2},        {score::ScrollCode::ThumbTrack, 1599, 1599},
        {score::ScrollCode::LineRight, 0, 1600},     {score::ScrollCode::LineRight, 0, 1600},
        {score::ScrollCode::ThumbTrack, 1600, 1600}, {score::ScrollCode::PageLeft, 0, 1599},
        {score::ScrollCode::Other, 0, 1599},
    };
    int repaints = 0;
    window->hooks.invalidatePages = [&] { ++repaints; };
    for (const Step& s : steps) {
        window->HScroll(s.code, s.thumb);
        EXPECT_EQ(window->m_nFirstFrame, s.expected);
        // Every page keeps its own scroll position; all of them must agree with the window's first
        // frame or the pages would show different columns.
        for (int pos : window->m_ScrollPos) EXPECT_EQ(pos, s.expected);
    }
    // At either end a further step repaints nothing.
    const int before = repaints;
    window->HScroll(score::ScrollCode::ThumbTrack, 1600);
    EXPECT_EQ(repaints, before);
}

TEST_F(ScoreListsTest, ARulerClickGoesToTheKeyFrameOfItsColumnAndShiftAddsIt) {
    Frames(30);
    CFunMovie& movie = *doc->GetCurrentMovie();
    // Collects the selected key frames in ascending order, so the result can be compared directly
    // with the lists in the table.
    auto selectedFrames = [&] {
        std::vector<int> out;
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
            if (movie.GetKeyFrame(i)->IsTreeSelected()) out.push_back(i);
        return out;
    };
    // Selected beforehand so that the first plain click has something to clear.
    movie.GetKeyFrame(1)->SelectInTree();
    // Makes frame 3 the first visible column, so a result that ignored the scroll position would
    // be off by three.
    window->HScroll(score::ScrollCode::ThumbTrack, 3);
    // Ruler x: a 2-pixel margin, then 8 pixels a frame from the first visible one.
    struct Click {
        int x;
        bool shift;
        int current;
        std::vector<int> selected;
    };
    // The frame is (x - 2) / 8 in whole numbers plus the first visible frame. For x = 25 that is
    // 23 / 8 = 2, plus 3, so frame 5. For x = 322 it is column 40 and frame 43, beyond the 30 key
    // frames, and the click is ignored.
    const Click clicks[] = {
        {2 + 8 * 2 + 7, false, 5, {5}},                      // frame 3 + 2; the earlier selection goes
        {2 + 8 * 4, true, 7, {5, 7}},                        // Shift adds the clicked key frame
        {2 + 8 * 1, false, 4, {4}},     {0, false, 3, {3}},  // the margin belongs to the first visible column
        {2 + 8 * 40, false, 3, {3}},                         // past the last key frame: no move, no change
    };
    for (const Click& c : clicks) {
        window->OnRulerLeftDown(c.x, c.shift);
        EXPECT_EQ(controller.GetCurrentFrameIndex(), c.current) << c.x;
        EXPECT_EQ(selectedFrames(), c.selected) << c.x;
        EXPECT_EQ(window->m_nFirstFrame, 3) << "only the storyboard scrolls";
    }
    // The frame menu opens on the current frame's column only.
    EXPECT_TRUE(window->OnRulerRightDown(2 + 8 * 0 + 5));
    // The last click left frame 3 current, which is column 0 after the scroll. x = 7 falls in that
    // column, while x = 10 is already column 1 and frame 4.
    EXPECT_FALSE(window->OnRulerRightDown(2 + 8 * 1));

    // On the storyboard a click also centres the clicked frame.
    window->SelectTab(3);
    // Set by hand, because no storyboard layout has been run here. Column 10 plus first frame 3
    // gives frame 13, and centring it in four columns puts the first frame at 13 - 4 / 2 = 11.
    window->Storyboard().columns = 4;
    window->OnRulerLeftDown(2 + 8 * 10, false);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 13);
    EXPECT_EQ(window->m_nFirstFrame, 11);
    for (int pos : window->m_ScrollPos) EXPECT_EQ(pos, 11);
}

// ---- the length bar ----

class ScoreLengthBarTest : public ScoreListsTest {
protected:
    // A shape in frames 0..19 with the given effects, its effects row painted.
    CShapeParent* ShapeWithEffects(std::initializer_list<std::pair<ScoreListEffect::Kind, int>> effects) {
        // This is the inherited one-argument Frames, which sets the number of key frames.
        Frames(20);
        CShapeParent* p = Shape("s", 0, 0, 19);
        // The shape takes ownership of the effects and keeps them in the order given, which is the
        // index the two-argument Frames below uses.
        for (auto [kind, frames] : effects)
            p->AddEffect(EffectList::Transitions, std::make_unique<ScoreListEffect>(kind, frames));
        // The width is fixed before the paint, since the effect areas are laid out by painting and
        // the drags work in pixels.
        window->m_nNameColumnWidth = 100;
        window->RefreshAll();
        Paint(window->EffectList());
        return p;
    }
    // Finds the first painted span at the start or the end of the shape's life, or null if there
    // is none. The list owns the area, so look it up again after each Paint and do not keep the
    // pointer across one.
    const EffectHitArea* Span(bool start) {
        for (const auto& a : window->EffectList().EffectAreas())
            if (a->IsStartSpan() == start) return a.get();
        return nullptr;
    }
    // Presses two pixels inside the span's top left corner, without Shift, which starts a drag of
    // the length bar.
    void Press(const EffectHitArea& a) { window->EffectList().OnLeftDown(a.m_Rect.left + 2, a.m_Rect.top + 2, false); }
    // Reads the length of the i-th transition of a shape. Declaring this overload hides the
    // inherited Frames(int); the using declaration below makes that one callable again.
    int Frames(const CShapeParent& p, int i) {
        return p.EffectAt(EffectList::Transitions, i)->GetTransitionFrameCount();
    }
    using ScoreListsTest::Frames;
};

TEST_F(ScoreLengthBarTest, OneSpanCarriesFadeInAndExpandAndADragSetsBoth) {
    CShapeParent* p = ShapeWithEffects({{ScoreListEffect::FadeIn, 10}, {ScoreListEffect::Expand, 5}});
    // Both effects run from the shape's start, so they share one area instead of getting one each.
    ASSERT_EQ(window->EffectList().EffectAreas().size(), 1u);
    const EffectHitArea* span = Span(true);
    ASSERT_NE(span, nullptr);
    EXPECT_TRUE(span->HasFadeIn() && span->HasExpand());
    Press(*span);
    // A reference to the live bar, so the later check of visible sees the state after
    // ApplyLengthBar.
    const ScoreLengthBar& bar = window->EffectList().LengthBar();
    ASSERT_TRUE(bar.visible);
    EXPECT_TRUE(bar.dragsRightEdge);
    // Dragging moves the bar's rectangle; the effects get their new length from ApplyLengthBar.
    window->EffectList().DragLengthBarTo(bar.dragRect.left + 45);  // (45 + 3.2) / 8 -> 6 frames
    // The shape's places in its life, as the key frames hold it, are worked out again.
    p->m_nEffectBase = 0;
    ShapeByFrame* here = doc->GetKeyFrame(controller.GetCurrentFrameIndex())->FindShapeOfParent(p);
    ASSERT_NE(here, nullptr);
    here->m_nEffectFrame = 99;
    window->EffectList().ApplyLengthBar();
    // The lengths were 10 and 5. Both take the length of the shared bar.
    EXPECT_EQ(Frames(*p, 0), 6);
    EXPECT_EQ(Frames(*p, 1), 6);
    EXPECT_FALSE(bar.visible);
    EXPECT_TRUE(doc->IsModified());
    // The shape lives in frames 0 to 19, which makes 20. As it starts in frame 0, its place in its
    // own life equals the index of the current frame.
    EXPECT_EQ(p->m_nEffectBase, 20);
    EXPECT_EQ(here->m_nEffectFrame, controller.GetCurrentFrameIndex());
}

TEST_F(ScoreLengthBarTest, ABarUnderFourPointEightPixelsChangesNothing) {
    CShapeParent* p = ShapeWithEffects({{ScoreListEffect::FadeIn, 10}});
    Press(*Span(true));
    ScoreLengthBar& bar = window->EffectList().LengthBar();
    // The edge is set directly, past the range check of DragLengthBarTo. By the rounding (width +
    // 3.2) / 8, a width of 4.8 is the first to give one whole frame; 4 gives 0.9, so there is no
    // length to apply.
    bar.dragRect.right = bar.dragRect.left + 4;
    window->EffectList().ApplyLengthBar();
    // The old length stays, yet the bar is still put away, so the drag is over.
    EXPECT_EQ(Frames(*p, 0), 10);
    EXPECT_FALSE(bar.visible);
}

TEST_F(ScoreLengthBarTest, TheSpansKeepFivePointSixPixelsApart) {
    ShapeWithEffects({{ScoreListEffect::FadeIn, 3}, {ScoreListEffect::FadeOut, 3}});
    const EffectHitArea* start = Span(true);
    const EffectHitArea* end = Span(false);
    ASSERT_TRUE(start && end);
    // Copied by value because the loop below paints again, and the areas belong to the list.
    const RectI startRect = start->m_Rect, endRect = end->m_Rect;
    // The casts cut off the fraction. An end span starting at 100 limits the start span to 94
    // (from 94.4), and a start span ending at 50 limits the end span to 55 (from 55.6).
    const int startLimit = static_cast<int>(endRect.left - 5.6), endLimit = static_cast<int>(startRect.right + 5.6);
    // The dragged edge takes a position inside its range (the start span's end up to and with
    // its upper limit, the end span's start from and with its lower limit); a position outside
    // leaves the edge where it was.
    struct Case {
        bool startSpan;
        int x;
        int edge;
    } cases[] = {
        {true, startLimit, startLimit}, {true, startLimit + 1, startRect.right}, {true, 10000, startRect.right},
        {false, endLimit, endLimit},    {false, endLimit - 1, endRect.left},     {false, -10000, endRect.left},
    };
    for (const Case& c : cases) {
        // Each case paints and presses afresh, so the bar begins at the span's own edge again.
        // ApplyLengthBar is never called here, so the effects keep their lengths and the limits
        // hold for all cases.
        Paint(window->EffectList());
        Press(*Span(c.startSpan));
        window->EffectList().DragLengthBarTo(c.x);
        const RectI& drag = window->EffectList().LengthBar().dragRect;
        // A start span is dragged by its right edge and an end span by its left one.
        EXPECT_EQ(c.startSpan ? drag.right : drag.left, c.edge) << c.startSpan << " " << c.x;
    }
}

// ---- the selection page's shifts ----

TEST_F(ScoreListsTest, ShiftsMoveEveryStateAndUndoInOneStep) {
    struct Case {
        const char* what;
        bool right;
        int from, to;
        std::vector<int> expected;  // key frames holding the shape after the shift
        int frames;                 // key frames of the movie afterwards
    };
    // Both ends of the movie are covered. A shift right from the last frame needs a fourth key
    // frame, which is added; a shift left from frame 0 has nowhere to go and leaves the shape in
    // frames 0 and 1.
    const Case cases[] = {
        {"right within the movie", true, 0, 1, {1, 2}, 3},
        {"right from the last frame adds one", true, 1, 2, {2, 3}, 4},
        {"left", false, 1, 2, {0, 1}, 3},
        {"left from the first frame is refused", false, 0, 1, {0, 1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with a new document and window, so pointers from the case before are no
        // longer valid and p is made again. The recorded messages are not cleared, which is why
        // the count after the loop covers all four cases.
        Reset();
        Frames(3);
        CShapeParent* p = Shape("p", 0, c.from, c.to);
        // Counted after the shape is placed, so the difference measured below belongs to the shift
        // alone.
        const int statesBefore = doc->GetKeyFrame(0)->GetStateCount();
        window->RefreshAll();
        p->SetInFrameMark(1);  // the row is selected
        // The left shift's command id directly follows the right shift's; the two must stay
        // neighbours.
        RunPageCommand(*window, kSelectionPage, page_cmd::kShiftRight + (c.right ? 0 : 1));
        std::vector<int> holding;
        for (int f = 0; f < doc->GetKeyFrameCount(); ++f)
            if (FindShapeState(*doc->GetKeyFrame(f), p)) holding.push_back(f);
        EXPECT_EQ(holding, c.expected);
        EXPECT_EQ(doc->GetKeyFrameCount(), c.frames);
        // The history is kept and grows by the shift's own state.
        EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), statesBefore + 1);
        EXPECT_TRUE(doc->GetKeyFrame(0)->CanUndo());
    }
    EXPECT_EQ(MessagesSaying(kMsgFirstFrameShiftRefused), 1);  // the refused shift says why
}

TEST_F(ScoreListsTest, DeleteInAllFramesAsksFirst) {
    Frames(3);
    CShapeParent* a = Shape("a", 1, 0, 2);
    CShapeParent* b = Shape("b", 0, 0, 2);
    window->RefreshAll();
    a->SetInFrameMark(1);
    // The command asks while it runs, so the answer has to be queued beforehand. Each run uses one
    // answer.
    m_host.QueueAnswer(platform::IDNO);
    RunPageCommand(*window, kSelectionPage, page_cmd::kDeleteInAllFrames);
    EXPECT_NE(FindShapeState(*doc->GetKeyFrame(2), a), nullptr);
    m_host.QueueAnswer(platform::IDYES);
    RunPageCommand(*window, kSelectionPage, page_cmd::kDeleteInAllFrames);
    for (int f = 0; f < 3; ++f) {
        // The mark was set once, before the No, and still counts for the second run. The shape
        // goes from all frames while the unmarked b stays.
        EXPECT_EQ(FindShapeState(*doc->GetKeyFrame(f), a), nullptr);
        EXPECT_NE(FindShapeState(*doc->GetKeyFrame(f), b), nullptr);
    }
    // With its last state gone, the shape loses its row as well.
    EXPECT_EQ(window->SelectionList().GetRowCount(), 1);
}

TEST_F(ScoreListsTest, EffectCommandsCheckTheSelectionAndTheShape) {
    Frames(1);
    CShapeParent* a = Shape("a", 1, 0, 0);
    CShapeParent* b = Shape("b", 0, 0, 0);
    int dialogs = 0;
    // Counts the requests for a dialog, so a command that was refused can be told from one that
    // went through.
    window->hooks.effectDialog = [&](int, CShapeParent&) { ++dialogs; };
    window->RefreshAll();
    EXPECT_FALSE(PrepareAddEffect(*window));
    EXPECT_EQ(MessagesSaying(kMsgSelectShapeFirst), 1);
    // With two rows marked, the four commands below each refuse with a message. Adding an effect,
    // in contrast, accepts several shapes and sets the score mark on each of them.
    a->SetInFrameMark(1);
    b->SetInFrameMark(1);
    for (int command : {page_cmd::kMotionScript, page_cmd::k3d, page_cmd::kFadeSize, page_cmd::kSpinRotate})
        RunPageCommand(*window, kEffectsPage, command);
    EXPECT_EQ(MessagesSaying(kMsgSingleShapeOnly), 4);
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(PrepareAddEffect(*window));
    EXPECT_TRUE(a->m_bScoreMark && b->m_bScoreMark);
    // One marked row is left, so the same command now reaches its dialog.
    b->SetInFrameMark(0);
    RunPageCommand(*window, kEffectsPage, page_cmd::kFadeSize);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(ScoreListsTest, TheAddMenuAddsTheEffectToEveryMarkedShape) {
    // Registers the built-in effects only if the document does not have them yet.
    if (!doc->Kinds().CannedFamily()) RegisterBuiltInEffects(doc->Kinds());
    Frames(2);
    // a and c marked (c only in the second key frame), b not; no state is selected.
    CShapeParent* a = Shape("a", 0, 0, 1);
    CShapeParent* b = Shape("b", 0, 0, 1);
    CShapeParent* c = Shape("c", 0, 1, 1);
    window->RefreshAll();
    a->SetInFrameMark(1);
    c->SetInFrameMark(1);
    ASSERT_TRUE(PrepareAddEffect(*window));
    std::vector<std::string> titles;
    // Answers the effect dialogs in place of a user: it notes the title and returns the start
    // values with addFrames set to 0.
    FakeEffectDialogs effects(window->Frame().Commands().Effects());
    effects.options = [&](CannedEffectKind, const std::string& title, const CannedEffectValues& start, bool) {
        titles.push_back(title);
        CannedEffectValues v = start;
        v.addFrames = 0;
        return std::optional<CannedEffectValues>(v);
    };
    const std::vector<ScoreMenuItem> menu = AddEffectMenu(33096);
    ASSERT_TRUE(std::any_of(menu.begin(), menu.end(), [](const ScoreMenuItem& i) { return i.id == 1540; }));
    EXPECT_TRUE(RunPageCommand(*window, kEffectsPage, 1540));
    EXPECT_TRUE(RunPageCommand(*window, kEffectsPage, 1539));
    // There is one title per command although two shapes are marked: the dialog is asked once and
    // its values go to both shapes.
    EXPECT_EQ(titles, (std::vector<std::string>{"Initial Fade In", "Spin"}));
    // The fade in is stored among the transitions and the spin among the spin and rotate effects,
    // so each list of a marked shape holds one.
    for (const auto& [shape, count] : {std::pair{a, 1}, std::pair{b, 0}, std::pair{c, 1}}) {
        EXPECT_EQ(shape->EffectCount(EffectList::Transitions), count) << shape->GetName();
        EXPECT_EQ(shape->EffectCount(EffectList::SpinRotate), count) << shape->GetName();
    }
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(RunPageCommand(*window, kEffectsPage, 1540)) << "a second fade in is refused by the shapes";
}

TEST_F(ScoreListsTest, RenamingToTheSameNameChangesNothing) {
    Frames(1);
    CShapeParent* a = Shape("a", 0, 0, 0);
    window->RefreshAll();
    a->SetInFrameMark(1);
    // The hook captures this by reference, so the assignment further down changes what the next
    // rename answers.
    std::string answer = "a";
    window->hooks.rename = [&](const std::string&) { return std::optional<std::string>(answer); };
    // Building the scene has already touched the document; the flag is cleared so that it reports
    // on the rename alone.
    doc->SetModifiedFlag(false);
    RunPageCommand(*window, kSelectionPage, page_cmd::kRenameShape);
    EXPECT_FALSE(doc->IsModified());
    answer = "renamed";
    RunPageCommand(*window, kSelectionPage, page_cmd::kRenameShape);
    EXPECT_TRUE(doc->IsModified());
    // The row shows the new name without a RefreshAll from the test.
    EXPECT_EQ(window->SelectionList().GetRow(0)->GetName(), "renamed");
}

// A clip's name is the one scripts know it by: the page's rename refuses one with a space.
TEST_F(ScoreListsTest, RenamingAClipChecksItsInstanceName) {
    Frames(1);
    auto owned = std::make_unique<CShapeSprite>("mc");
    // The movie takes over the clip on the next line; this pointer is borrowed from it.
    CShapeSprite* clip = owned.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
    AddSelectedSquare(*doc, 0, clip, 10, 10, 20)->Deselect();
    window->RefreshAll();
    clip->SetInFrameMark(1);
    std::string answer = "two words";
    window->hooks.rename = [&](const std::string&) { return std::optional<std::string>(answer); };
    doc->SetModifiedFlag(false);
    // Clears the earlier messages so that the count below belongs to this rename.
    m_host.ClearRecords();
    RunPageCommand(*window, kSelectionPage, page_cmd::kRenameShape);
    EXPECT_EQ(clip->GetName(), "mc");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(MessagesSaying(structure::kNameMalformed), 1);
    // The same command with a name free of spaces goes through, which shows that the name was
    // refused and not the command.
    answer = "mc2";
    RunPageCommand(*window, kSelectionPage, page_cmd::kRenameShape);
    EXPECT_EQ(clip->GetName(), "mc2");
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ScoreListsTest, MoveUpAndDownFollowTheDepthTestAndTheRowOrder) {
    Frames(1);
    CShapeParent* b = Shape("b", 0, 0, 0);
    CShapeParent* a = Shape("a", 1, 0, 0);
    window->RefreshAll();
    SelectionScoreList& list = window->SelectionList();
    CKeyFrame& kf = *doc->GetKeyFrame(0);
    // The shapes of a key frame are ordered from back to front, so the last one is on top.
    const auto top = [&] { return kf.GetShape(kf.GetShapeCount() - 1)->GetShapeParent(); };
    ASSERT_EQ(top(), a);
    // Nothing selected: both are off.
    EXPECT_FALSE(IsPageCommandEnabled(*window, kSelectionPage, page_cmd::kMoveUp));
    // The bottom row: Move Down stays put, Move Up brings the shape forward.
    Paint(list);
    const PointI markB = MarkOf(list, b, 0);
    list.OnLeftDown(markB.x, markB.y, false);
    ASSERT_EQ(list.GetSelectedRows(), std::vector<int>{1});
    EXPECT_TRUE(IsPageCommandEnabled(*window, kSelectionPage, page_cmd::kMoveDown));
    // The command is enabled on the bottom row but has no effect there, so a stays on top. Being
    // enabled depends on the depth test, not on whether there is room to move.
    RunPageCommand(*window, kSelectionPage, page_cmd::kMoveDown);
    EXPECT_EQ(top(), a);
    RunPageCommand(*window, kSelectionPage, page_cmd::kMoveUp);
    EXPECT_EQ(top(), b);
    // The depth test: a shape alone in its key frame has no depth to change, whatever the rows say.
    kf.RemoveShape(FindShapeState(kf, a));
    window->RefreshAll();
    Paint(list);
    // The removal and the refresh changed the rows, so the old position of b's mark no longer
    // counts.
    const PointI alone = MarkOf(list, b, 0);
    list.OnLeftDown(alone.x, alone.y, false);
    EXPECT_EQ(list.GetSelectedRowCount(), 1);
    EXPECT_FALSE(IsPageCommandEnabled(*window, kSelectionPage, page_cmd::kMoveUp));
    EXPECT_FALSE(IsPageCommandEnabled(*window, kSelectionPage, page_cmd::kMoveDown));
}

TEST_F(ScoreListsTest, RenamingAFrameRefreshesThePanesOnlyWhenTheTextChanges) {
    Frames(2);
    std::string answer;
    window->hooks.renameFrame = [&](const std::string&) { return std::optional<std::string>(answer); };
    int structure = 0;
    window->hooks.refreshStructure = [&] { ++structure; };
    // Each recorded refresh is a set of flags; those that include the overview are counted,
    // whatever else they ask for.
    const auto overviewRefreshes = [&] {
        int n = 0;
        for (unsigned f : m_host.Refreshes()) n += (f & platform::REFRESH_OVERVIEW) != 0;
        return n;
    };
    std::string old;
    // Answering with the text the frame has now makes the first rename a change to nothing.
    doc->GetKeyFrame(0)->GetText(old);
    answer = old;
    doc->SetModifiedFlag(false);
    // Refreshes from the setup are already on record, so the checks compare with this number and
    // not with zero.
    const int earlier = overviewRefreshes();
    RunPageCommand(*window, kSelectionPage, page_cmd::kRenameFrame);
    EXPECT_EQ(overviewRefreshes(), earlier);
    EXPECT_EQ(structure, 0);
    EXPECT_FALSE(doc->IsModified());

    answer = "Intro";
    RunPageCommand(*window, kSelectionPage, page_cmd::kRenameFrame);
    std::string now;
    doc->GetKeyFrame(0)->GetText(now);
    EXPECT_EQ(now, "Intro");
    EXPECT_EQ(overviewRefreshes(), earlier + 1);
    EXPECT_EQ(structure, 1);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ScoreListsTest, TheWindowKeepsItsPlaceOnlyOnceShownAndTracesResizesWhenAsked) {
    app.m_nXScoreDlg = 120;
    app.m_nYScoreDlg = 0;
    window->OnMoved(300, 400);  // still being set up
    EXPECT_EQ(app.m_nXScoreDlg, 120);
    window->m_bTrackMove = true;
    window->OnMoved(300, 400);
    EXPECT_EQ(app.m_nXScoreDlg, 300);
    // The stored y is 24 less than the one reported, 400 - 24 = 376, while x is stored as it
    // comes.
    EXPECT_EQ(app.m_nYScoreDlg, 376);

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "score_resize_trace.log";
    // Removes what an earlier run may have left, since old lines would spoil both the size check
    // and the line count.
    std::filesystem::remove(file);
    app.m_bTraceTimelineResize = 0;
    window->TraceResize(file);
    // A missing file and an empty one both count as no trace.
    EXPECT_FALSE(std::filesystem::exists(file) && std::filesystem::file_size(file) > 0);
    app.m_bTraceTimelineResize = 1;
    window->TraceResize(file);
    app.m_bTraceTimelineResize = 0;
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    // Fatal on a mismatch, because the loop below uses the line number as an index into the list
    // of steps.
    ASSERT_EQ(lines.size(), 9u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(kResizeTraceSteps[i]), std::string::npos) << lines[i];
    std::filesystem::remove(file);
}

TEST_F(ScoreListsTest, APaneSelectsAShapeOverTheFrameScope) {
    Frames(3);
    CShapeParent* a = Shape("a", 0, 0, 2);
    controller.GoToKeyFrame(1);
    structure::StructurePanes panes(controller);
    struct Case {
        int scope;
        bool selected[3];
    };
    // This frame; to the first; to the last.
    for (const Case& c : {Case{0, {false, true, false}}, Case{2, {true, true, false}}, Case{3, {false, true, true}}}) {
        // Clears what the case before selected, so the result shows the present scope alone.
        for (int k = 0; k < 3; ++k) FindShapeState(*doc->GetKeyFrame(k), a)->Deselect();
        controller.SetSelectionScope(c.scope);
        // The selection starts from the state in frame 1. Scope 2 spreads it back over frames 0
        // and 1, scope 3 on over frames 1 and 2, and scope 0 keeps it to frame 1.
        panes.SelectShape(*doc->GetKeyFrame(1), *FindShapeState(*doc->GetKeyFrame(1), a));
        for (int k = 0; k < 3; ++k) EXPECT_EQ(SelectedIn(k, a), c.selected[k]) << c.scope << " frame " << k;
    }
    controller.SetSelectionScope(0);
}

TEST_F(ScoreListsTest, AnOverviewRowOfAnotherMovieEditsThatMovie) {
    Frames(1);
    CFunMovie* main = doc->GetCurrentMovie();
    CShapeSprite* clip = AddClipTo(*doc, *main, "mc1");
    PlaceClip(*doc, *main, 0, clip, 0, 0);
    structure::StructurePanes panes(controller);
    // Naming a key frame of the clip's movie makes that movie the current one; the main movie is
    // reached again below without naming a key frame.
    panes.EditSymbol(clip->GetHolder(), clip->GetMovie()->GetKeyFrame(0));
    EXPECT_EQ(doc->GetCurrentMovie(), clip->GetMovie());
    // A switch of movies leaves a request to refresh the panes, in both directions.
    EXPECT_TRUE(panes.TakeRefreshRequest());
    panes.EditSymbol(doc->GetMainMovieHolder(), nullptr);
    EXPECT_EQ(doc->GetCurrentMovie(), main);
    EXPECT_TRUE(panes.TakeRefreshRequest());
}

TEST_F(ScoreListsTest, TheOverviewsHelpButtonOpensItsPage) {
    std::vector<std::string> shown;
    FakeHelpWindows help(controller);
    help.helpTopic = [&](const std::string& topic) { shown.push_back(topic); };
    structure::StructurePanes panes(controller);
    panes.OpenOverview();
    // Fatal if there is no overview, as the next line calls through the pointer.
    ASSERT_NE(panes.Overview(), nullptr);
    EXPECT_TRUE(panes.Overview()->OnCommand(editor::cmd::ID_OVERVIEW_HELP));
    EXPECT_EQ(shown, std::vector<std::string>{"Context Help/explorer.htm"});
    panes.CloseOverview();
}

// ---- the actions page ----

TEST_F(ScoreListsTest, ActionMarksSelectShiftAndDelete) {
    Frames(3);
    doc->GetKeyFrame(1)->AddAction(MakeAction(ActionClass::PlayMovie));
    window->RefreshAll();
    ActionScoreList& list = window->ActionList();
    Paint(list);
    ASSERT_EQ(list.MarkAreas().size(), 1u);
    // A copy, since shifting and painting again replace the mark areas.
    const RectI mark = list.MarkAreas()[0]->m_Rect;
    list.OnLeftDown(mark.left + 1, mark.top + 1, false);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    ASSERT_NE(list.SelectedAction(), nullptr);
    list.ShiftSelectedMarkRight();
    EXPECT_EQ(doc->GetKeyFrame(1)->GetActionCount(), 0);
    EXPECT_EQ(doc->GetKeyFrame(2)->GetActionCount(), 1);

    // The last frame's action cannot go further right; a No keeps it.
    Paint(list);
    const RectI moved = list.MarkAreas()[0]->m_Rect;
    list.OnLeftDown(moved.left + 1, moved.top + 1, false);
    // Unlike the shift of shapes on the selection page, this one adds no key frame at the end: the
    // action stays in frame 2.
    list.ShiftSelectedMarkRight();
    EXPECT_EQ(doc->GetKeyFrame(2)->GetActionCount(), 1);
    m_host.QueueAnswer(platform::IDNO);
    list.DeleteSelectedMark();
    EXPECT_EQ(doc->GetKeyFrame(2)->GetActionCount(), 1);
    m_host.QueueAnswer(platform::IDYES);
    list.DeleteSelectedMark();
    EXPECT_EQ(doc->GetKeyFrame(2)->GetActionCount(), 0);
}

TEST_F(ScoreListsTest, AStopMovieInTheFirstFrameIsWarnedOnce) {
    int edits = 0;
    window->hooks.editAction = [&](CAction&, bool isNew) {
        EXPECT_TRUE(isNew);
        // The hook's result tells whether the edit was accepted. The first two calls return true
        // and the third false, so the frame keeps two actions.
        return ++edits != 3;  // the third edit is cancelled
    };
    EXPECT_TRUE(AddFrameAction(*window, MakeEventAction(32955)));  // Stop Movie
    EXPECT_TRUE(AddFrameAction(*window, MakeEventAction(32956)));  // any action beside it
    EXPECT_FALSE(AddFrameAction(*window, MakeEventAction(32956)));
    EXPECT_EQ(doc->GetKeyFrame(0)->GetActionCount(), 2);
    EXPECT_EQ(MessagesSaying(kMsgStopInFirstFrame), 2);
}

TEST_F(ScoreListsTest, ButtonMenusFollowTheSkillLevel) {
    // Leaves out the items whose id is 0, so the lists compare commands only.
    auto ids = [](const std::vector<ScoreMenuItem>& items) {
        std::vector<int> out;
        for (const ScoreMenuItem& i : items)
            if (i.id) out.push_back(i.id);
        return out;
    };
    // These two levels get the same short menus. The two levels further down get 13 event items
    // instead of 6, and the effects menu gains 33234 in second place.
    for (int level : {779, 33095}) {
        EXPECT_EQ(ids(EventMenu(level)), (std::vector<int>{1150, 32962, 32972, 32956, 32955, 32958}));
        EXPECT_EQ(ids(AddEffectMenu(level)),
                  (std::vector<int>{33126, 734, 735, 1540, 1543, 1541, 1544, 1542, 1545, 1539, 33109}));
    }
    for (int level : {33096, 773}) {
        EXPECT_EQ(ids(EventMenu(level)).size(), 13u);
        EXPECT_EQ(ids(AddEffectMenu(level)),
                  (std::vector<int>{33126, 33234, 734, 735, 1540, 1543, 1541, 1544, 1542, 1545, 1539, 33109}));
    }
    // Dynamic text actions wait for a dynamic text field.
    Frames(1);
    EXPECT_FALSE(IsPageCommandEnabled(*window, kActionsPage, 33064));
    AddTextField(*doc, 0, false);
    EXPECT_TRUE(IsPageCommandEnabled(*window, kActionsPage, 33068));
}

// ---- the storyboard ----

TEST(ScoreStoryboardTest, SizesStayAtOneOrMore) {
    struct Case {
        int width, height, rowHeight;
        RectI stage;
    };
    // The cases are a window of one pixel, one of no size with no row height, a stage of no
    // height, which gives no usable proportion, and an ordinary one. The minimums must hold for
    // all of them, and at least four columns remain even without any width.
    for (const Case& c : {Case{1, 1, 75, {0, 0, 550, 400}}, Case{0, 0, 0, {0, 0, 550, 400}},
                          Case{50, 20, 75, {0, 0, 550, 0}}, Case{800, 300, 75, {0, 0, 550, 400}}}) {
        StoryboardLayout layout;
        StoryboardInputs in;
        in.width = c.width;
        in.height = c.height;
        in.rowHeightSetting = c.rowHeight;
        in.stage = c.stage;
        in.sceneEnd = 10;
        layout.Layout(in);
        EXPECT_GE(layout.thumbWidth, 1);
        EXPECT_GE(layout.thumbHeight, 1);
        EXPECT_GE(layout.cellWidth, 1);
        EXPECT_GE(layout.columns, 4);
        EXPECT_GE(layout.rows, 1);
    }
}

TEST_F(ScoreListsTest, StoryboardThumbnailsHideShownMasksAndShowThemAgain) {
    Frames(1);
    CShapeParent* mask = Shape("mask", 1, 0, 0);
    Shape("under", 0, 0, 0);
    mask->SetMask(1);
    StoryboardInputs in;
    in.width = 400;
    in.height = 100;
    in.stage = {0, 0, 550, 400};
    in.sceneEnd = 1;
    window->m_nCurrentPage = kStoryboardPage;
    RasterCanvas hidden, withOption;
    hidden.Create(in.width, in.height);
    withOption.Create(in.width, in.height);
    StoryboardLayout layout;
    // The first picture has the mask switched off by its own setting. The second has it switched
    // on but draws with the masking option, and both must come out the same.
    mask->SetShowMask(0);
    DrawStoryboard(*doc, hidden, layout, in);
    mask->SetShowMask(1);
    in.showAllMasking = true;
    DrawStoryboard(*doc, withOption, layout, in);
    // Drawing hides the mask only for the picture; its own setting must be as before afterwards.
    EXPECT_TRUE(mask->IsMaskShown());
    int differing = 0;
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x) differing += hidden.GetRaw(x, y) != withOption.GetRaw(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(ScoreStoryboardTest, TheLastFrameEndsTheGridAndLabelsShowTheTime) {
    StoryboardLayout layout;
    StoryboardInputs in;
    in.width = 400;
    in.height = 75;
    in.stage = {0, 0, 550, 400};
    in.sceneEnd = 20;
    in.currentFrame = 19;
    in.firstFrame = 2;
    layout.Layout(in);
    // The current frame 19 is the last of the 20, so the grid is placed to end there and the
    // requested first frame 2 gives way.
    EXPECT_EQ(layout.firstShown, 20 - layout.columns);
    // The time is the first number divided by the second, 12 / 8 = 1.5. With 0 as the second there
    // is no time to work out, and only the gap and the name remain.
    EXPECT_EQ(StoryboardLabel(12, 8, "Frame 3"), "1.5s  Frame 3");
    EXPECT_EQ(StoryboardLabel(12, 0, "Frame 3"), "  Frame 3");
}

}  // namespace
}  // namespace glim::test
