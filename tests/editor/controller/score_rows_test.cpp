// The Score/Timeline's rows: the tables the two builders make from small movies, the cells the
// rows paint (pixel by pixel on a raster canvas) and the hit areas they leave.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/controller/score_fixture.h"
#include "editor/controller/selected_square.h"
#include "editor/score/score_window.h"
#include "editor/state/score_state.h"
#include "kinds/group/group.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "model/movie/movie_length.h"
#include "model/movie/scene.h"
#include "render/canvas/device_context.h"

namespace glim::test {
namespace {

using namespace glim::editor;
using namespace glim::editor::score;

// Collects the hit areas a row's cell drawing leaves.
struct ScoreAreaCollector : ScoreAreaSink {
    void AddMarkArea(std::unique_ptr<ScoreHitArea> a) override { marks.push_back(std::move(a)); }
    void AddEffectArea(std::unique_ptr<EffectHitArea> a) override { spans.push_back(std::move(a)); }
    std::vector<std::unique_ptr<ScoreHitArea>> marks;
    std::vector<std::unique_ptr<EffectHitArea>> spans;
};

class ScoreRowsFadeOut : public CEffect {
public:
    bool IsFadeOut() const override { return true; }
    int GetTransitionFrameCount() const override { return 2; }
};

// A movie of `frames` key frames under a controller, with a score window on it.
class ScoreRowsTest : public ScoreDocTest {
protected:
    template <class Parent = NSidedShape>
    Parent* Shape(const std::string& name, int level) {
        auto p = std::make_unique<Parent>(name);
        p->SetLevel(level);
        Parent* raw = p.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(p));
        return raw;
    }
    void Place(CShapeParent* p, std::initializer_list<int> frames, bool selected = false) {
        for (int f : frames) AddSelectedSquare(*doc, f, p, 10, 10, 20)->SetSelected(selected ? 1 : 0);
    }
    // The rows of a list as "name:marks" with one digit per column.
    std::vector<std::string> ShapeTable(ScoreWindow* of = nullptr) {
        std::vector<std::string> out;
        SelectionScoreList& list = (of ? of : window.get())->SelectionList();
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
            std::string line = row->IsSound() ? "sound:" : "action" + std::to_string(row->GetActionKind()) + ":";
            for (int f = 0; f < row->GetFrameCount(); ++f) {
                if (auto* s = dynamic_cast<SoundScoreItem*>(row))
                    line += static_cast<char>('0' + s->GetSoundMark(f));
                else
                    line += row->GetActionIndex(f) < 0 ? '.' : static_cast<char>('0' + row->GetActionIndex(f));
            }
            out.push_back(line);
        }
        return out;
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
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"high:0201", "low:1100"}));
    // The effects page gets a row for the same shapes, effects or not.
    EXPECT_EQ(window->EffectList().GetRowCount(), 2);
    EXPECT_FALSE(controller.Score().stale.shapeRows || controller.Score().stale.effectRows);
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
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"huge:1", "twinA:1", "twinB:1", "minus:1"}));
}

TEST_F(ScoreRowsTest, ClosedGroupsHideTheirMembersAndABoxOpensOnlyItsGroup) {
    Frames(1);
    auto* g1 = Shape<CShapeGroupParent>("g1", 4);
    auto* g2 = Shape<CShapeGroupParent>("g2", 2);
    CShapeParent* m1 = Shape("m1", 3);
    CShapeParent* m2 = Shape("m2", 1);
    m1->m_pEnclosingGroup = g1;
    m2->m_pEnclosingGroup = g2;
    for (CShapeParent* g : {static_cast<CShapeParent*>(g1), static_cast<CShapeParent*>(g2)}) {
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
    window->SelectionList().Paint(dc, 300, 100);
    ASSERT_EQ(window->SelectionList().ExpandBoxes().size(), 2u);
    const RectI box = window->SelectionList().ExpandBoxes()[0]->m_Rect;
    window->SelectionList().OnLeftDown(box.left + 2, box.top + 2, false);
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"g1:1", "m1:1", "g2:1"}));
}

// A rebuild after an edit reads again only the key frames and selections the edit changed, and
// shows what a new window's first build shows: the shape rows and the effect spans.
TEST_F(ScoreRowsTest, RebuildsReadOnlyWhatChangedAndMatchANewWindow) {
    Frames(5);
    CShapeParent* a = Shape("a", 3);
    CShapeParent* b = Shape("b", 2);
    CShapeParent* c = Shape("c", 1);
    a->AddEffect(EffectList::Transitions, std::make_unique<ScoreRowsFadeOut>());
    Place(a, {0, 1, 2, 3, 4});
    Place(b, {1, 2, 3});
    Place(c, {4});
    // Frame 4 also holds a group, whose members are read at every build.
    auto* g = Shape<CShapeGroupParent>("g", 4);
    std::unique_ptr<ShapeByFrame> groupState = std::make_unique<CShapeGroup>(g);
    doc->GetKeyFrame(4)->AddShapeNoUndo(groupState, doc.get());
    window->BuildShapeRows();
    EXPECT_EQ(window->MarkCache().WalkedColumns(), 5);

    CKeyFrame* kf2 = doc->GetKeyFrame(2);
    struct Case {
        const char* edit;
        std::function<void()> change;
        int walked;  // key frames read again (frame 4, with its group, always is)
        int reread;  // shapes whose selection was read again
    };
    const Case cases[] = {
        {"nothing", [] {}, 1, 0},
        {"select a in frame 2", [&] { kf2->FindShapeOfParent(a)->Select(); }, 1, 1},
        {"deselect everything",
         [&] {
             for (int f = 0; f < 5; ++f) doc->GetKeyFrame(f)->DeselectShapes(0);
         },
         1, 1},
        {"b selected in all frames", [&] { b->m_bSelectedAll = 1; }, 1, 0},
        {"b's mark cleared", [&] { b->m_bSelectedAll = 0; }, 1, 0},
        {"take b out of frame 2", [&] { ASSERT_NE(kf2->RemoveShape(kf2->FindShapeOfParent(b)), nullptr); }, 2, 0},
        {"draw c into frame 2 (an undo state)",
         [&] {
             std::unique_ptr<ShapeByFrame> s = std::make_unique<NSidedByFrame>(c, 0, 1, 0, 1);
             ASSERT_EQ(kf2->AddShape(s, *doc), 1);
         },
         2, 0},
        {"undo the drawing", [&] { ASSERT_EQ(kf2->Undo(1, *doc), 1); }, 2, 0},
        {"a's state in frame 0 becomes c's", [&] { doc->GetKeyFrame(0)->GetShape(0)->SetShapeParent(c); }, 5, 0},
        {"a key frame appended", [&] { Frames(6); }, 6, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.edit);
        k.change();
        window->BuildShapeRows();
        EXPECT_EQ(window->MarkCache().WalkedColumns(), k.walked);
        EXPECT_EQ(window->MarkCache().RereadShapes(), k.reread);
        // The reference reads every key frame anew (and leaves the shared cache as full as before).
        controller.Score().Marks().Clear();
        ScoreWindow fresh(controller);
        fresh.BuildShapeRows();
        EXPECT_EQ(fresh.MarkCache().WalkedColumns(), doc->GetKeyFrameCount());
        EXPECT_EQ(ShapeTable(), ShapeTable(&fresh));
        ASSERT_EQ(window->EffectList().GetRowCount(), fresh.EffectList().GetRowCount());
        for (int i = 0; i < fresh.EffectList().GetRowCount(); ++i) {
            EXPECT_EQ(window->EffectList().GetRow(i)->GetName(), fresh.EffectList().GetRow(i)->GetName());
            EXPECT_EQ(window->EffectList().GetRow(i)->GetFadeOutStart(),
                      fresh.EffectList().GetRow(i)->GetFadeOutStart());
        }
    }
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"g:000010", "a:011110", "b:010100", "c:100010"}));
    EXPECT_EQ(window->EffectList().GetRow(1)->GetFadeOutStart(), 2);  // a's last frame 4, less 2
}

// The marks are kept from the document's opening on: a score window opened later reads no key
// frame that has not changed since, and one opened after an edit reads only the edited one.
TEST_F(ScoreRowsTest, WindowsOpenedLaterReadOnlyWhatChangedSinceTheOpening) {
    Frames(4);
    CShapeParent* a = Shape("a", 2);
    CShapeParent* b = Shape("b", 1);
    Place(a, {0, 1, 2, 3});
    Place(b, {2}, true);
    window.reset();
    doc->Frame().OnDocumentLoaded(*doc, doc->GetKeyFrameCount());
    EXPECT_EQ(controller.Score().Marks().WalkedColumns(), 4);
    window = std::make_unique<ScoreWindow>(controller);
    window->BuildShapeRows();
    EXPECT_EQ(window->MarkCache().WalkedColumns(), 0);
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"a:1111", "b:0020"}));

    // An edit and its undo while no score window is open.
    window.reset();
    CKeyFrame* kf1 = doc->GetKeyFrame(1);
    std::unique_ptr<ShapeByFrame> drawn = std::make_unique<NSidedByFrame>(b, 0, 1, 0, 1);
    ASSERT_EQ(kf1->AddShape(drawn, *doc), 1);
    // What a full walk of the key frames reads for a shape.
    auto walkedMarks = [&](const CShapeParent* p) {
        ScoreMarkCache reference;
        reference.Update(*doc->GetCurrentMovie(), 0, doc->GetKeyFrameCount());
        const ScoreMarkCache::ShapeMarks* m = reference.Find(p);
        return m ? m->Marks() : std::vector<unsigned char>{};
    };
    ScoreWindow second(controller);
    second.BuildShapeRows();
    EXPECT_EQ(second.MarkCache().WalkedColumns(), 1);
    ASSERT_NE(second.MarkCache().Find(b), nullptr);
    EXPECT_EQ(second.MarkCache().Find(b)->Marks(), walkedMarks(b));
    EXPECT_NE(second.MarkCache().Find(b)->Marks()[1], 0);
    ASSERT_EQ(kf1->Undo(1, *doc), 1);
    ScoreWindow third(controller);
    third.BuildShapeRows();
    EXPECT_EQ(third.MarkCache().WalkedColumns(), 1);
    EXPECT_EQ(ShapeTable(&third), (std::vector<std::string>{"a:1111", "b:0020"}));

    // Another document starts the marks again.
    Reset();
    Frames(2);
    Place(Shape("c", 1), {1});
    window->BuildShapeRows();
    EXPECT_EQ(window->MarkCache().WalkedColumns(), 2);
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"c:01"}));
}

// The masked flags the rows show are those of the model's own walk of every key frame, while the
// score reads only the key frames its marks say hold the shapes.
TEST_F(ScoreRowsTest, RowsAndTheSummaryChangeTheMarksTheyShareApart) {
    Frames(3);
    CShapeParent* a = Shape("a", 1);
    Place(a, {0, 1, 2});
    const std::vector<unsigned char> present{1, 1, 1};
    auto summary = [&] { return controller.Score().Marks().Find(a)->Marks(); };
    a->m_bSelectedAll = 1;
    window->BuildShapeRows();
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"a:222"}));
    // A row's own change keeps the all-selected reading of the other columns and leaves the
    // summary alone.
    window->SelectionList().GetRow(0)->SetFrameMark(1, false);
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"a:212"}));
    EXPECT_EQ(summary(), present);

    // A change the summary reads leaves the rows already made as they were until they are rebuilt.
    a->m_bSelectedAll = 0;
    window->BuildShapeRows();
    doc->GetKeyFrame(2)->GetShape(0)->SetSelected(1);
    controller.Score().Marks().Update(*doc->GetCurrentMovie(), 0, 3);
    EXPECT_EQ(summary(), (std::vector<unsigned char>{1, 1, 2}));
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"a:111"}));
    window->BuildShapeRows();
    EXPECT_EQ(ShapeTable(), (std::vector<std::string>{"a:112"}));
}

TEST_F(ScoreRowsTest, MaskedShapesAreTheLevelsEachMaskCovers) {
    struct Case {
        const char* name;
        int depth;
        std::vector<int> maskFrames;  // where the mask is
        std::vector<int> lowFrames;   // where the lowest shape is
        bool sceneOfTwo;              // the scene shows only key frames 0 and 1
        std::vector<int> masked;      // low, mid, high, mask
    };
    // The levels covered reach from the mask down to the lowest level any key frame holding it
    // covers, and only shapes some key frame holds are marked.
    const Case cases[] = {
        {"depth 2 in frame 0", 2, {0}, {0, 1}, false, {0, 1, 1, 0}},
        {"depth 1 in frames 1 and 2", 1, {1, 2}, {2}, false, {0, 0, 1, 0}},
        {"depth 3 covers all three", 3, {2}, {2}, false, {1, 1, 1, 0}},
        {"mask only outside the scene", 2, {2}, {0, 2}, true, {0, 1, 1, 0}},
        {"no key frame holds the mask", 2, {}, {0}, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Frames(3);
        CShapeParent* low = Shape("low", 0);
        CShapeParent* mid = Shape("mid", 1);
        CShapeParent* high = Shape("high", 2);
        CShapeParent* mask = Shape("mask", 3);
        mask->SetMask(1);
        mask->SetMdValue(c.depth);
        for (int f : c.lowFrames) Place(low, {f});
        Place(mid, {0, 1, 2});
        Place(high, {0, 2});
        for (int f : c.maskFrames) Place(mask, {f});
        if (c.sceneOfTwo) doc->GetScene(0)->SetFrameCount(2);
        window->BuildShapeRows();
        std::vector<int> shown;
        for (CShapeParent* p : {low, mid, high, mask}) shown.push_back(p->m_bMasked);
        EXPECT_EQ(shown, c.masked);
    }
}

TEST_F(ScoreRowsTest, ActionRowsTakeOneActionPerFrame) {
    Frames(3);
    doc->GetKeyFrame(0)->AddAction(MakeAction(ActionClass::PlayMovie));
    doc->GetKeyFrame(0)->AddAction(MakeAction(ActionClass::PlayMovie));
    doc->GetKeyFrame(2)->AddAction(MakeAction(ActionClass::PlayMovie));
    doc->GetKeyFrame(1)->AddAction(MakeAction(ActionClass::StopMovie));
    window->BuildActionSoundRows();
    const int play = MakeAction(ActionClass::PlayMovie)->GetKindCode();
    const int stop = MakeAction(ActionClass::StopMovie)->GetKindCode();
    EXPECT_EQ(ActionTable(), (std::vector<std::string>{"action" + std::to_string(play) + ":0.0",
                                                       "action" + std::to_string(play) + ":1..",
                                                       "action" + std::to_string(stop) + ":.0."}));
    EXPECT_FALSE(controller.Score().stale.actionRows);
}

TEST_F(ScoreRowsTest, SoundMarksRunUntilTheSoundEndsOrStops) {
    struct Case {
        const char* what;
        unsigned frameRate;
        bool stopSoundsAtStart;
        int stopSoundsAt;  // -1 none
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
        Reset();
        Frames(6);
        doc->m_Settings.m_nFrameRate = c.frameRate;
        doc->GetKeyFrame(0)->AddSound(Sound("a.wav", 1.0f));
        doc->GetKeyFrame(0)->AddSound(Sound("b.wav", 9.0f));  // a second sound is not shown
        if (c.stopSoundsAtStart) doc->GetKeyFrame(0)->AddAction(MakeAction(ActionClass::StopSounds));
        if (c.stopSoundsAt >= 0) doc->GetKeyFrame(c.stopSoundsAt)->AddAction(MakeAction(ActionClass::StopSounds));
        window->BuildActionSoundRows();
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
    DeviceContext dc{&canvas};
    ScoreBitmaps bitmaps;
    ScoreAreaCollector sink;
    const RectI area{100, 0, 300, 18};
};

TEST_F(ScoreCellsTest, ShapeMarksSitInEightPixelColumns) {
    SelectionScoreItem row(nullptr, "s", 10);
    row.SetFrameMark(0, true);
    row.SetFrameMark(4, false);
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
    EXPECT_EQ(canvas.GetPixel(area.left, area.top + 9), kSelectedMarkColour);
    EXPECT_EQ(canvas.GetPixel(area.left + 32, area.top + 9), 0xFFFFFFu);
    // Grid lines at the columns' left edges, none around the current column, which is filled.
    EXPECT_EQ(canvas.GetPixel(area.left + 8 - 4, 2), kGridColour);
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
    ASSERT_EQ(sink.marks.size(), 1u);
    EXPECT_EQ(sink.marks[0]->m_Rect.left, area.left + 8 * 2 - 3);
}

TEST_F(ScoreCellsTest, NarrowSpansShowAnIconSlice) {
    struct Case {
        const char* what;
        int length;
        bool endSpan;
    };
    for (const Case& c :
         {Case{"start, narrow", 1, false}, Case{"start, wide", 3, false}, Case{"end, narrow", 1, true}}) {
        SCOPED_TRACE(c.what);
        canvas.Fill(0xFFFFFF);
        sink.spans.clear();
        EffectScoreItem row(nullptr, "e", 10);
        if (c.endSpan)
            row.SetFadeOut(4 - c.length, c.length);
        else
            row.SetFadeIn(0, c.length);
        row.DrawEffectCells(sink, dc, {area, 0, 0, &bitmaps});
        ASSERT_EQ(sink.spans.size(), 1u);
        const RectI rc = sink.spans[0]->m_Rect;
        EXPECT_EQ(sink.spans[0]->IsEndSpan(), c.endSpan);
        const int iconX = c.endSpan ? 12 : 0;
        const int copied = rc.Width() < 14 ? 4 : 12;
        EXPECT_EQ(copied == 4, c.length == 1);
        const int x = c.endSpan ? rc.right - 1 - copied : rc.left + 1;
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
    ASSERT_EQ(sink.spans.size(), 1u);
    EXPECT_EQ(StartSpanIcon(kFadeIn | kExpand | kZoomIn), -1);
    EXPECT_EQ(canvas.GetPixel(sink.spans[0]->m_Rect.left + 3, area.top + 8), 0xFFFFFFu);
}

TEST_F(ScoreCellsTest, SoundsAreClickableWhereTheyStartOnly) {
    SoundScoreItem sound("s.wav", 10);
    sound.SetSoundMark(1, true);
    sound.SetSoundMark(2, false);
    sound.SetSoundMark(3, false);
    sound.DrawMarkCells(sink, dc, {area, 0, 0, &bitmaps});
    ASSERT_EQ(sink.marks.size(), 1u);
    EXPECT_EQ(sink.marks[0]->m_nFrame, 1);
    ActionScoreItem actions(7, "Stop Sounds", 10);
    actions.SetActionIndex(4, 0);
    EXPECT_EQ(actions.GetActionIndex(3), -1);
    EXPECT_EQ(actions.GetActionIndex(10), 0);  // past the frame count
    actions.DrawMarkCells(sink, dc, {area, 0, 0, &bitmaps});
    ASSERT_EQ(sink.marks.size(), 2u);
    EXPECT_EQ(sink.marks[1]->m_nFrame, 4);
}

}  // namespace
}  // namespace glim::test
