// The Score/Timeline's rows: the tables the two builders make from small movies, the cells the
// rows paint (pixel by pixel on a raster canvas) and the hit areas they leave.

#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/frame/frame_controller.h"
#include "editor/frame/selected_square.h"
#include "editor/frame/score_fixture.h"
#include "editor/score/score_window.h"
#include "kinds/group/group.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "model/movie/scene.h"
#include "render/canvas/device_context.h"

namespace glim::test {
namespace {

using namespace glim::editor;
using namespace glim::editor::score;

// Collects the hit areas a row's cell drawing leaves.
struct ScoreAreaCollector : ScoreAreaSink {
    // Both overrides take ownership, so the areas outlive the draw call and a test can read their
    // rectangles and frames afterwards.
    void AddMarkArea(std::unique_ptr<ScoreHitArea> a) override { marks.push_back(std::move(a)); }
    void AddEffectArea(std::unique_ptr<EffectHitArea> a) override { spans.push_back(std::move(a)); }
    // Areas pile up in the order the drawing adds them. Nothing here empties the lists, so a test
    // that draws twice must clear them or count on from the first drawing.
    std::vector<std::unique_ptr<ScoreHitArea>> marks;
    std::vector<std::unique_ptr<EffectHitArea>> spans;
};

// A movie of `frames` key frames under a controller, with a score window on it.
class ScoreRowsTest : public ScoreDocTest {
protected:
    // Adds a shape of the given class to the current movie without putting it in a key frame; that
    // is left to Place, and a shape that skips it gets no row.
    template <class Parent = NSidedShape>
    Parent* Shape(const std::string& name, int level) {
        auto p = std::make_unique<Parent>(name);
        p->SetLevel(level);
        // Taken before the move, which leaves p empty. The movie owns the shape from then on, and
        // the returned pointer is just a borrowed view of it.
        Parent* raw = p.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(p));
        return raw;
    }
    // The selected flag covers the whole call, so a shape selected in one frame and not in another
    // takes two calls.
    void Place(CShapeParent* p, std::initializer_list<int> frames, bool selected = false) {
        for (int f : frames) AddSelectedSquare(*doc, f, p, 10, 10, 20)->SetSelected(selected ? 1 : 0);
    }
    // The rows of a list as "name:marks" with one digit per column.
    std::vector<std::string> ShapeTable() {
        // Reads the list afresh on each call, so it can be compared before and after a click. In
        // the digits 0 is a frame without the shape, 1 a frame with it and 2 a frame where it is
        // selected.
        std::vector<std::string> out;
        SelectionScoreList& list = window->SelectionList();
        for (int i = 0; i < list.GetRowCount(); ++i) {
            auto* row = dynamic_cast<SelectionScoreItem*>(list.GetRow(i));
            std::string line = row->GetName() + ":";
            for (int f = 0; f < row->GetFrameCount(); ++f) line += static_cast<char>('0' + row->GetFrameMark(f));
            out.push_back(line);
        }
        return out;
    }
    std::vector<std::string> ActionTable() {
        std::vector<std::string> out;
        ActionScoreList& list = window->ActionList();
        for (int i = 0; i < list.GetRowCount(); ++i) {
            ScoreItem* row = list.GetRow(i);
            // Sound rows drop their name here, while action rows carry their kind code, which
            // tells two kinds apart and shows when one kind fills two rows.
            std::string line = row->IsSound() ? "sound:" : "action" + std::to_string(row->GetActionKind()) + ":";
            for (int f = 0; f < row->GetFrameCount(); ++f) {
                // The two row types answer different questions: a sound row gives its mark for the
                // frame, an action row the position of the action within the key frame. A negative
                // position means no action and prints as a dot.
                if (auto* s = dynamic_cast<SoundScoreItem*>(row))
                    line += static_cast<char>('0' + s->GetSoundMark(f));
                else
                    line += row->GetActionIndex(f) < 0 ? '.' : static_cast<char>('0' + row->GetActionIndex(f));
            }
            out.push_back(line);
        }
        return out;
    }
    // The duration is set by hand, so a sound of any length needs no audio data. The movie owns
    // the sound; the key frames are given the returned pointer.
    CSwfSound* Sound(const std::string& name, float seconds) {
        auto s = std::make_unique<CSwfSound>(name);
        s->m_fDuration = seconds;
        CSwfSound* raw = s.get();
        doc->GetCurrentMovie()->AddSound(std::move(s));
        return raw;
    }
};

TEST_F(ScoreRowsTest, ShapeRowsMarkEachColumnHighestLevelFirst) {
    Frames(4);
    CShapeParent* low = Shape("low", 0);
    CShapeParent* high = Shape("high", 5);
    Shape("absent", 3);
    Place(low, {0, 1});
    Place(high, {1}, true);
    Place(high, {3});
    window->BuildShapeRows();
    // high stands in frame 1 selected and in frame 3 unselected, hence 0201; low stands in frames
    // 0 and 1, hence 1100. The order follows the levels 5 and 0, not the order of adding, and
    // absent has no row because it is in no key frame.
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"high:0201", "low:1100"}));
    // The effects page gets a row for the same shapes, effects or not.
    EXPECT_EQ(window->EffectList().GetRowCount(), 2);
    // Building the shape rows also settles the effect rows, so both stale flags must be down after
    // the one call.
    EXPECT_FALSE(controller.m_ScoreStale.shapeRows || controller.m_ScoreStale.effectRows);
}

TEST_F(ScoreRowsTest, EveryLevelGetsItsRowWithoutAHugeTable) {
    Frames(1);
    // Levels the document may hold that no table indexed by level can take.
    struct Case {
        const char* name;
        int level;
    };
    for (const Case& c : {Case{"minus", -1}, Case{"twinA", 2}, Case{"twinB", 2}, Case{"huge", 2000000000}})
        Place(Shape(c.name, c.level), {0});
    window->BuildShapeRows();
    // The expected order reverses the extremes of the adding order: minus went in first and comes
    // last, huge went in last and comes first. The twins share level 2 and keep the order in which
    // they were added.
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"huge:1", "twinA:1", "twinB:1", "minus:1"}));
}

TEST_F(ScoreRowsTest, ClosedGroupsHideTheirMembersAndABoxOpensOnlyItsGroup) {
    Frames(1);
    auto* g1 = Shape<CShapeGroupParent>("g1", 4);
    auto* g2 = Shape<CShapeGroupParent>("g2", 2);
    CShapeParent* m1 = Shape("m1", 3);
    CShapeParent* m2 = Shape("m2", 1);
    // Membership is this pointer alone; the levels 3 and 1 merely place the members below their
    // groups at 4 and 2.
    m1->m_pEnclosingGroup = g1;
    m2->m_pEnclosingGroup = g2;
    for (CShapeParent* g : {static_cast<CShapeParent*>(g1), static_cast<CShapeParent*>(g2)}) {
        // Declared with the base type because AddShapeNoUndo is handed the pointer itself, not a
        // moved temporary, and a unique_ptr to the derived class could not be passed that way.
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CShapeGroup>(g);
        doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
    }
    Place(m1, {0});
    Place(m2, {0});
    window->BuildShapeRows();
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"g1:1", "g2:1"}));
    EXPECT_TRUE(window->SelectionList().GetRow(0)->IsGroup());

    RasterCanvas canvas;
    canvas.Create(300, 100);
    DeviceContext dc(&canvas);
    // The expand boxes are a product of painting, so the list has to be painted before there is
    // anything to click. Two groups give two boxes, in row order.
    window->SelectionList().Paint(dc, 300, 100);
    ASSERT_EQ(window->SelectionList().ExpandBoxes().size(), 2u);
    const RectI box = window->SelectionList().ExpandBoxes()[0]->m_Rect;
    window->SelectionList().OnLeftDown(box.left + 2, box.top + 2, false);
    // The click alone changes the table, with no second build by the test. m1 appears right under
    // g1, while m2 stays hidden because g2 is still closed.
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"g1:1", "m1:1", "g2:1"}));
}

TEST_F(ScoreRowsTest, ActionRowsTakeOneActionPerFrame) {
    Frames(3);
    doc->GetKeyFrame(0)->AddAction(MakeAction(ActionClass::PlayMovie));
    doc->GetKeyFrame(0)->AddAction(MakeAction(ActionClass::PlayMovie));
    doc->GetKeyFrame(2)->AddAction(MakeAction(ActionClass::PlayMovie));
    doc->GetKeyFrame(1)->AddAction(MakeAction(ActionClass::StopMovie));
    window->BuildActionSoundRows();
    // The codes are asked of freshly made actions, so the expected text holds whatever numbers the
    // kinds have.
    const int play = MakeAction(ActionClass::PlayMovie)->GetKindCode();
    const int stop = MakeAction(ActionClass::StopMovie)->GetKindCode();
    // Frame 0 holds two play actions at positions 0 and 1. The first goes in the first play row
    // and the second spills into another row; the one in frame 2 finds the first row free there
    // and joins it, giving 0.0 and 1..
    EXPECT_EQ(ActionTable(), (std::vector<std::string>{"action" + std::to_string(play) + ":0.0",
                                                       "action" + std::to_string(play) + ":1..",
                                                       "action" + std::to_string(stop) + ":.0."}));
    EXPECT_FALSE(controller.m_ScoreStale.actionRows);
}

TEST_F(ScoreRowsTest, SoundMarksRunUntilTheSoundEndsOrStops) {
    struct Case {
        const char* what;
        unsigned frameRate;
        bool stopSoundsAtStart;
        int stopSoundsAt;  // -1 none
        // One digit per frame: 2 where the sound starts, 1 where it is still running, 0 where it
        // is silent. The frame that stops the sounds has no running mark, so a stop at frame 4
        // gives 211100.
        std::string marks;
    };
    const Case cases[] = {
        // 1 second at 2 frames per second: the start and two more frames (the time is tested
        // before each frame is counted).
        {"plays its length", 2, false, -1, "211000"},
        {"stopped where it starts", 2, true, -1, "200000"},
        {"frame rate 0 runs to the stop", 0, false, 4, "211100"},
        {"frame rate 0 runs to the end", 0, false, -1, "211111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from a new document, or the sounds and stop actions of the previous case would
        // still be in the key frames.
        Reset();
        Frames(6);
        doc->m_Settings.m_nFrameRate = c.frameRate;
        doc->GetKeyFrame(0)->AddSound(Sound("a.wav", 1.0f));
        // Its 9 seconds would cover 18 frames at rate 2, so taking this sound by mistake would
        // fill the six frames instead of ending after the third.
        doc->GetKeyFrame(0)->AddSound(Sound("b.wav", 9.0f));  // a second sound is not shown
        if (c.stopSoundsAtStart) doc->GetKeyFrame(0)->AddAction(MakeAction(ActionClass::StopSounds));
        if (c.stopSoundsAt >= 0) doc->GetKeyFrame(c.stopSoundsAt)->AddAction(MakeAction(ActionClass::StopSounds));
        window->BuildActionSoundRows();
        // At least one, not exactly one, since a stop action in the movie may bring a row of its
        // own after the sound.
        ASSERT_GE(window->ActionList().GetRowCount(), 1);
        auto* row = dynamic_cast<SoundScoreItem*>(window->ActionList().GetRow(0));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetName(), "a.wav");
        std::string marks;
        for (int f = 0; f < 6; ++f) marks += static_cast<char>('0' + row->GetSoundMark(f));
        EXPECT_EQ(marks, c.marks);
        for (int i = 1; i < window->ActionList().GetRowCount(); ++i)
            EXPECT_FALSE(window->ActionList().GetRow(i)->IsSound());
    }
}

// ---- cells ----

class ScoreCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas.Create(300, 19);
        canvas.Fill(0xFFFFFF);
    }
    RasterCanvas canvas;
    // Declared after the canvas it draws on, so it is destroyed before it.
    DeviceContext dc{&canvas};
    ScoreBitmaps bitmaps;
    ScoreAreaCollector sink;
    const RectI area{100, 0, 300, 18};
};

TEST_F(ScoreCellsTest, ShapeMarksSitInEightPixelColumns) {
    SelectionScoreItem row(nullptr, "s", 10);
    row.SetFrameMark(0, true);
    row.SetFrameMark(4, false);
    // The braces hold the cell area, the first visible frame, the current frame and the bitmaps.
    // Here the view starts at frame 0 and frame 2 is current.
    row.DrawSelectionCells(sink, dc, {area, 0, 2, &bitmaps});
    ASSERT_EQ(sink.marks.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const int k = i == 0 ? 0 : 4;
        EXPECT_EQ(sink.marks[static_cast<std::size_t>(i)]->m_nFrame, k);
        // The mark is left + 8k - 2 .. + 3 by top + 7 .. + 12; its hit area one wider and two taller.
        EXPECT_EQ(sink.marks[static_cast<std::size_t>(i)]->m_Rect,
                  (RectI{area.left + 8 * k - 3, area.top + 5, area.left + 8 * k + 4, area.top + 14}));
    }
    // Both marks are outlined inside their 5 x 5 rectangle; the selected one is filled.
    for (int k : {0, 4}) {
        int outline = 0;
        for (int x = area.left + 8 * k - 2; x < area.left + 8 * k + 3; ++x)
            for (int y = area.top + 7; y < area.top + 12; ++y) outline += canvas.GetPixel(x, y) == kOutlineColour;
        EXPECT_GT(outline, 0) << k;
    }
    // The centre of the 5 x 5 mark, which runs from -2 to +2 across and from 7 to 11 down, so the
    // outline cannot be what is read.
    EXPECT_EQ(canvas.GetPixel(area.left, area.top + 9), kSelectedMarkColour);
    EXPECT_EQ(canvas.GetPixel(area.left + 32, area.top + 9), 0xFFFFFFu);
    // Grid lines at the columns' left edges, none around the current column, which is filled.
    EXPECT_EQ(canvas.GetPixel(area.left + 8 - 4, 2), kGridColour);
    // Column 2 is centred on left + 16, so its edges are at left + 12 and left + 20. Both stay
    // white, and row 2 lies above the marks, so they cannot disturb the reading.
    EXPECT_EQ(canvas.GetPixel(area.left + 16 - 4, 2), 0xFFFFFFu);
    EXPECT_EQ(canvas.GetPixel(area.left + 16, 2), kCurrentColumnColour);
    EXPECT_EQ(canvas.GetPixel(area.left + 24 - 4, 2), 0xFFFFFFu);
    EXPECT_EQ(canvas.GetPixel(area.left + 32 - 4, 2), kGridColour);
}

TEST_F(ScoreCellsTest, ScrolledMarksCountFromTheFirstVisibleFrame) {
    SelectionScoreItem row(nullptr, "s", 40);
    row.SetFrameMark(5, false);
    row.SetFrameMark(39, false);  // past the right edge
    row.DrawSelectionCells(sink, dc, {area, 3, 0, &bitmaps});
    // Frame 39 is column 36 when the view starts at 3. Its centre would be at 100 + 288 = 388,
    // past the right edge at 300, so it leaves no area. Frame 5 becomes column 2.
    ASSERT_EQ(sink.marks.size(), 1u);
    EXPECT_EQ(sink.marks[0]->m_Rect.left, area.left + 8 * 2 - 3);
}

TEST_F(ScoreCellsTest, NarrowSpansShowAnIconSlice) {
    struct Case {
        const char* what;
        int length;
        bool endSpan;
    };
    for (const Case& c : {Case{"start, narrow", 1, false}, Case{"start, wide", 3, false}, Case{"end, narrow", 1, true}}) {
        SCOPED_TRACE(c.what);
        canvas.Fill(0xFFFFFF);
        sink.spans.clear();
        EffectScoreItem row(nullptr, "e", 10);
        // The setters take a first frame and a length, so both kinds of span stay inside frames 0
        // to 3.
        if (c.endSpan)
            row.SetFadeOut(4 - c.length, c.length);
        else
            row.SetFadeIn(0, c.length);
        row.DrawEffectCells(sink, dc, {area, 0, 0, &bitmaps});
        ASSERT_EQ(sink.spans.size(), 1u);
        const RectI rc = sink.spans[0]->m_Rect;
        EXPECT_EQ(sink.spans[0]->IsEndSpan(), c.endSpan);
        const int iconX = c.endSpan ? 12 : 0;
        // A full icon is 12 pixels wide and keeps one pixel free on either side, so it needs a
        // span of 14. One frame of 8 pixels is too narrow and shows 4 icon columns; three frames
        // have room for the whole icon.
        const int copied = rc.Width() < 14 ? 4 : 12;
        EXPECT_EQ(copied == 4, c.length == 1);
        const int x = c.endSpan ? rc.right - 1 - copied : rc.left + 1;
        // An icon cut short keeps its outer end: a start span shows source columns 0 to 3, an end
        // span the last four of its icon, 20 to 23, drawn against its right edge.
        const int sourceX = c.endSpan && copied == 4 ? iconX + 8 : iconX;
        for (int dx = 0; dx < copied; ++dx)
            for (int y = 0; y < 11; ++y)
                ASSERT_EQ(canvas.GetPixel(x + dx, area.top + 1 + y), bitmaps.effectIcons.GetPixel(sourceX + dx, y))
                    << dx << "," << y;
    }
}

TEST_F(ScoreCellsTest, SpansClippedToNothingLeaveNoHitArea) {
    EffectScoreItem row(nullptr, "e", 20);
    row.SetFadeIn(0, 5);  // ends where the view starts
    row.SetFadeOut(10, 2);
    row.DrawEffectCells(sink, dc, {area, 5, 0, &bitmaps});
    // The fade-in covers frames 0 to 4 and the view starts at 5, so it has no visible width. The
    // fade-out at frames 10 and 11 is still in view and leaves the one area.
    ASSERT_EQ(sink.spans.size(), 1u);
    EXPECT_TRUE(sink.spans[0]->IsEndSpan());
    EXPECT_TRUE(sink.spans[0]->HasFadeOut());
}

TEST_F(ScoreCellsTest, ThreeStartKindsDrawNoIconAndWholeRangesNoArea) {
    EffectScoreItem row(nullptr, "e", 10);
    row.SetFadeIn(0, 3);
    row.SetExpand(0, 3);
    row.SetZoomIn(0, 3);
    row.SetSpinFirst(0);
    row.SetSpinLast(9);
    row.DrawEffectCells(sink, dc, {area, 0, 0, &bitmaps});
    // The three effects share frames 0 to 2 and merge into one start span. The spin runs from
    // frame 0 to frame 9, the whole row of 10, and adds no span.
    ASSERT_EQ(sink.spans.size(), 1u);
    EXPECT_EQ(StartSpanIcon(kFadeIn | kExpand | kZoomIn), -1);
    // This pixel lies where a start icon would be copied, so white here means that none was drawn.
    EXPECT_EQ(canvas.GetPixel(sink.spans[0]->m_Rect.left + 3, area.top + 8), 0xFFFFFFu);
}

TEST_F(ScoreCellsTest, SoundsAreClickableWhereTheyStartOnly) {
    SoundScoreItem sound("s.wav", 10);
    sound.SetSoundMark(1, true);
    sound.SetSoundMark(2, false);
    sound.SetSoundMark(3, false);
    sound.DrawMarkCells(sink, dc, {area, 0, 0, &bitmaps});
    // Frames 2 and 3 are painted as the sound's run but leave no area; just the start at frame 1
    // does.
    ASSERT_EQ(sink.marks.size(), 1u);
    EXPECT_EQ(sink.marks[0]->m_nFrame, 1);
    ActionScoreItem actions(7, "Stop Sounds", 10);
    actions.SetActionIndex(4, 0);
    EXPECT_EQ(actions.GetActionIndex(3), -1);
    // Past the end the answer is 0, the same as a real first action, and not the -1 of an empty
    // frame. A caller must check the frame count before reading the index.
    EXPECT_EQ(actions.GetActionIndex(10), 0);  // past the frame count
    actions.DrawMarkCells(sink, dc, {area, 0, 0, &bitmaps});
    // The sink still holds the sound's area, so the action's comes second.
    ASSERT_EQ(sink.marks.size(), 2u);
    EXPECT_EQ(sink.marks[1]->m_nFrame, 4);
}

}  // namespace
}  // namespace glim::test
