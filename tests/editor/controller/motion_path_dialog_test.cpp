// The "Motion Path" dialog headless: the kinds tried on the shape and what OK and Cancel leave,
// the preview's timer, scale and picture, and the motion-path row's command (6138) that opens it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/commands/command_groups.h"
#include "editor/commands/motion_path_command.h"
#include "editor/controller/tool_fixture.h"
#include "editor/dialogs/motion_path_dialog.h"
#include "model/tween/motion_path.h"
#include "support/clip_shapes.h"
#include "support/fake_action_windows.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// The dialog's window, counting what it is told.
struct CountingMotionPathWindow final : MotionPathView {
    int drawn = 0, updates = 0;
    void PreviewDrawn() override { ++drawn; }
    void UpdateControls() override { ++updates; }
};

// A host that has no timer to give.
class TimerlessMotionPathHost : public platform::ScriptedHost {
public:
    int StartTimer(unsigned, TimerCallback) override { return 0; }
};

// One selected black square, 40 pixels wide, moved 100 pixels right in each of three key frames.
class MotionPathDialogTest : public ToolStageTest {
protected:
    void SetUp() override {
        ToolStageTest::SetUp();
        MakeStage(3, {{20, 20, 40}});
        for (int k = 0; k < 3; ++k) ShapeAt(k, 0)->MoveBy(100.0f * static_cast<float>(k), 0);
        doc->m_Settings.m_nMovieWidth = 550;
        doc->m_Settings.m_nMovieHeight = 400;
    }
    CShapeParent& Shape() { return *parents[0]; }
    // The shape's path kind; -1 for none.
    int PathKind() { return Shape().GetMotionPath() ? Shape().GetMotionPath()->GetKind() : -1; }
};

TEST_F(MotionPathDialogTest, KindsAreTriedOnTheShapeAndOkOrCancelLeaveTheRightPath) {
    enum End { kOk, kCancel, kNoEnd };
    struct Row {
        const char* what;
        int startKind;  // -1: no path
        int selected;   // the entry chosen at the start
        std::function<void(CMotionPathDlg&)> choose;
        End end;
        int endKind;
    };
    const auto pick = [](int entry) { return [entry](CMotionPathDlg& d) { d.SelectEntry(entry); }; };
    const Row rows[] = {
        {"no path, OK", -1, 0, [](CMotionPathDlg&) {}, kOk, -1},
        {"no path, Linear, Cancel", -1, 0, pick(1), kCancel, -1},
        {"no path, Linear, OK", -1, 0, pick(1), kOk, CMotionPath::kLinear},
        {"linear, OK", CMotionPath::kLinear, 1, [](CMotionPathDlg&) {}, kOk, CMotionPath::kLinear},
        {"linear, None, OK", CMotionPath::kLinear, 1, pick(0), kOk, -1},
        {"linear, None, Cancel", CMotionPath::kLinear, 1, pick(0), kCancel, CMotionPath::kLinear},
        // The list does not offer the other kinds; their commands still make them.
        {"cubic, None, Cancel", CMotionPath::kCubic, -1, pick(0), kCancel, CMotionPath::kCubic},
        {"quadratic command, OK", -1, 0, [](CMotionPathDlg& d) { EXPECT_TRUE(d.OnKindCommand(6142)); }, kOk,
         CMotionPath::kQuadratic},
        {"unknown command", CMotionPath::kLinear, 1, [](CMotionPathDlg& d) { EXPECT_FALSE(d.OnKindCommand(6144)); },
         kOk, CMotionPath::kLinear},
        // A dialog gone without either end must not leave "None" on the shape.
        {"no path, Linear, no end", -1, 0, pick(1), kNoEnd, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        if (r.startKind == CMotionPath::kLinear) Shape().SetMotionPath(std::make_unique<CLinearMotionPath>());
        if (r.startKind == CMotionPath::kCubic) Shape().SetMotionPath(std::make_unique<CCubicMotionPath>());
        if (r.startKind < 0) Shape().SetMotionPath(nullptr);
        const CMotionPath* before = Shape().GetMotionPath();
        {
            CMotionPathDlg dialog(Shape(), *doc);
            dialog.OnInitDialog();
            ASSERT_EQ(dialog.Entries().size(), 2u);
            EXPECT_STREQ(dialog.Entries()[0].text, "None");
            EXPECT_EQ(dialog.Entries()[0].command, ID_MOTION_PATH_NONE);
            EXPECT_STREQ(dialog.Entries()[1].text, "Linear");
            EXPECT_EQ(dialog.Entries()[1].command, CMotionPath::kLinear);
            EXPECT_EQ(dialog.CurrentIndex(), r.selected);
            EXPECT_EQ(dialog.FirstKeyFrame(), 0);
            EXPECT_EQ(dialog.LastKeyFrame(), 2);
            // While the dialog is open the shape always has a path: "None" stands for none.
            EXPECT_EQ(PathKind(), r.startKind < 0 ? CMotionPath::kNone : r.startKind);
            r.choose(dialog);
            if (r.end == kOk) dialog.OnOK();
            if (r.end == kCancel) dialog.OnCancel();
        }
        EXPECT_EQ(PathKind(), r.endKind);
        // Cancel gives back a copy of the path, not the object the dialog replaced.
        if (r.end == kCancel && r.endKind >= 0) {
            EXPECT_NE(Shape().GetMotionPath(), before);
        }
    }
}

TEST_F(MotionPathDialogTest, ChoosingAnEntryRemembersThePreviousOneAndUpdatesTheControls) {
    CountingMotionPathWindow window;
    CMotionPathDlg dialog(Shape(), *doc);
    dialog.window = &window;
    int& updates = window.updates;
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.PreviousIndex(), -1);
    dialog.SelectEntry(1);
    EXPECT_EQ(dialog.CurrentIndex(), 1);
    EXPECT_EQ(dialog.PreviousIndex(), 0);
    EXPECT_EQ(PathKind(), CMotionPath::kLinear);
    for (int outside : {-1, 2}) dialog.SelectEntry(outside);
    EXPECT_EQ(dialog.CurrentIndex(), 1);
    EXPECT_EQ(dialog.PreviousIndex(), 0);
    EXPECT_EQ(updates, 1);
    dialog.OnOK();
}

TEST(MotionPathPreviewScale, FitsTheMovieWithAFifthToSpareAndNeverEnlarges) {
    EXPECT_NEAR(MotionPathPreviewScale(498, 420, 550, 400), 498.0 / 660.0, 1e-6);
    EXPECT_NEAR(MotionPathPreviewScale(600, 300, 550, 400), 300.0 / 480.0, 1e-6);
    EXPECT_EQ(MotionPathPreviewScale(498, 420, 100, 80), 1.0f);
    EXPECT_EQ(MotionPathPreviewScale(0, 420, 550, 400), 1.0f);
    EXPECT_EQ(MotionPathPreviewScale(498, 420, 0, 0), 1.0f) << "a movie without a size never divides";
}

TEST_F(MotionPathDialogTest, ChangesRestartOneTimerAndThePreviewIsDrawnOnceWhenItFires) {
    CountingMotionPathWindow window;
    const int& drawn = window.drawn;
    {
        CMotionPathDlg dialog(Shape(), *doc);
        dialog.window = &window;
        dialog.OnSize(200, 150);
        dialog.OnInitDialog();
        ASSERT_EQ(m_host.RunningTimerCount(), 1u);
        dialog.OnSize(220, 150);
        EXPECT_EQ(m_host.RunningTimerCount(), 1u);
        // Several changes within the wait: one timer, one drawing.
        dialog.SelectEntry(1);
        dialog.SelectView(kMotionPathViewLast);
        dialog.OnSize(498, 420);  // the third size restarts the wait too
        ASSERT_EQ(m_host.RunningTimerCount(), 1u);
        EXPECT_TRUE(dialog.TimerRunning());
        EXPECT_EQ(drawn, 0);
        EXPECT_EQ(m_host.FireAllTimers(), 1);
        EXPECT_EQ(drawn, 1);
        EXPECT_EQ(m_host.RunningTimerCount(), 0u) << "the timer stops when it fires";
        EXPECT_EQ(dialog.Canvas().Width(), 498);
        EXPECT_EQ(dialog.Canvas().Height(), 420);
        dialog.SelectView(kMotionPathViewFirst);
        dialog.OnCancel();
        EXPECT_EQ(m_host.RunningTimerCount(), 0u);
    }
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(m_host.Messages().empty());

    TimerlessMotionPathHost none;
    platform::HostGuard noTimers(none);
    CMotionPathDlg dialog(Shape(), *doc);
    dialog.window = &window;
    dialog.OnInitDialog();
    ASSERT_EQ(none.Messages().size(), 1u);
    EXPECT_EQ(none.Messages()[0].text, "Unable to obtain timer");
    EXPECT_EQ(none.Messages()[0].caption, "IDT_TIMER_0");
    EXPECT_FALSE(dialog.TimerRunning());
    dialog.OnOK();
    EXPECT_EQ(drawn, 1);
}

TEST_F(MotionPathDialogTest, PreviewShowsTheChosenKeyFrameTheStageAndALinearPathsLine) {
    const ColorRef white = 0xFFFFFF, black = 0, red = 0x0000FF;
    CMotionPathDlg dialog(Shape(), *doc);
    dialog.OnInitDialog();
    dialog.OnSize(498, 420);
    const MotionPathPreviewLayout l = dialog.Layout();
    const float s = 498.0f / 660.0f;
    EXPECT_NEAR(l.scale, s, 1e-6);
    // The stage is centred in the area at the scale.
    EXPECT_NEAR((l.stage.left + l.stage.right) / 2.0, 249, 1.5);
    EXPECT_NEAR((l.stage.top + l.stage.bottom) / 2.0, 210, 1.5);
    EXPECT_NEAR(l.stage.Width(), 550 * s, 1.5);
    // The path's ends are the centres of the first and the last square, 200 pixels apart.
    EXPECT_NEAR(l.start.x, l.origin.x + 40 * s, 1.5);
    EXPECT_NEAR(l.start.y, l.origin.y + 40 * s, 1.5);
    EXPECT_NEAR(l.end.x - l.start.x, 200 * s, 1.5);
    EXPECT_EQ(l.end.y, l.start.y);

    const RasterCanvas& c = dialog.Canvas();
    const int midY = (l.stage.top + l.stage.bottom) / 2;
    const int lineX = (l.start.x + l.end.x) / 2;
    // Above the line, between the squares: nothing but the background.
    const int above = l.start.y - static_cast<int>(30 * s);
    struct Row {
        int entry;
        int view;
        bool line;
        int squareX;  // the square shown: its centre
    };
    for (const Row& r : {Row{0, kMotionPathViewFirst, false, l.start.x}, Row{1, kMotionPathViewFirst, true, l.start.x},
                         Row{1, kMotionPathViewLast, true, l.end.x}}) {
        SCOPED_TRACE(r.entry * 10 + r.view);
        dialog.SelectEntry(r.entry);
        dialog.SelectView(r.view);
        m_host.FireAllTimers();
        ASSERT_EQ(c.Width(), 498);
        EXPECT_EQ(c.GetPixel(l.stage.left - 1, midY), kMotionPathStageColour);
        EXPECT_EQ(c.GetPixel(l.stage.right, midY), kMotionPathStageColour);
        EXPECT_EQ(c.GetPixel(l.stage.left + 1, midY), white);
        EXPECT_EQ(c.GetPixel(lineX, l.start.y), r.line ? red : white);
        EXPECT_EQ(c.GetPixel(lineX, above), white);
        // The square of the key frame shown, and not the other one.
        const int otherX = r.squareX == l.start.x ? l.end.x : l.start.x;
        EXPECT_EQ(c.GetPixel(r.squareX + 10, l.start.y + 10), black);
        EXPECT_EQ(c.GetPixel(otherX + 10, l.start.y + 10), white);
        // Where no square lies, the black cross of the path's end: arms from 2 to 6 pixels out.
        for (int d : {2, 6}) EXPECT_EQ(c.GetPixel(otherX, l.start.y - d), r.line ? black : white) << d;
        EXPECT_EQ(c.GetPixel(otherX, l.start.y - 1), white);
        EXPECT_EQ(c.GetPixel(otherX, l.start.y - 7), white);
    }
    dialog.OnCancel();
}

TEST_F(MotionPathDialogTest, AnInstancesPathRunsBetweenTheTopLeftCornersOfItsBoxes) {
    CFunMovie& movie = *doc->GetCurrentMovie();
    CShapeSprite* clip = AddClipTo(*doc, movie, "clip");
    AddSquareTo(*doc, *clip->GetMovie(), 0, 0, 0, 40, 0x00FF00);
    PlaceClip(*doc, movie, 0, clip, 100, 100);
    PlaceClip(*doc, movie, 2, clip, 300, 100);
    CMotionPathDlg dialog(*clip, *doc);
    dialog.OnInitDialog();
    dialog.OnSize(498, 420);
    const MotionPathPreviewLayout l = dialog.Layout();
    EXPECT_NEAR(l.start.x, l.origin.x + 100 * l.scale, 1.5);
    EXPECT_NEAR(l.start.y, l.origin.y + 100 * l.scale, 1.5);
    EXPECT_NEAR(l.end.x, l.origin.x + 300 * l.scale, 1.5);
    dialog.OnCancel();
}

TEST_F(MotionPathDialogTest, RowCommandOpensTheDialogOnTheFirstSelectedShapeSpanningFrames) {
    MotionPathCommand& command = controller.Commands().MotionPath();
    int opened = 0;
    bool answer = false;
    FakeMotionPathWindow window(command);
    window.motionPath = [&](CMotionPathDlg& dialog) {
        ++opened;
        dialog.OnInitDialog();
        dialog.SelectEntry(1);
        if (answer)
            dialog.OnOK();
        else
            dialog.OnCancel();
        return answer;
    };
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EDIT_MOTION_PATH));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PathKind(), -1);
    EXPECT_FALSE(doc->IsModified());

    answer = true;
    m_host.ClearRecords();
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_MOTION_PATH));
    EXPECT_EQ(PathKind(), CMotionPath::kLinear);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_NE(m_host.RefreshedPanes() & platform::REFRESH_PROPERTIES, 0u);

    // Playing: disabled, nothing opens.
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_EDIT_MOTION_PATH));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EDIT_MOTION_PATH));
    controller.Preview().m_bPlaying = 0;
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_EDIT_MOTION_PATH));

    // Nothing selected: nothing to open on.
    SelectOnly(0, {});
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EDIT_MOTION_PATH));
    EXPECT_EQ(opened, 2);

    // A shape in one key frame only is refused with a message.
    auto lone = std::make_unique<NSidedShape>("lone", 1);
    CFunMovie& movie = *doc->GetCurrentMovie();
    lone->AssignNextLevel(movie);
    CShapeParent* loneParent = lone.get();
    movie.AddShapeParent(std::move(lone));
    AddSelectedSquare(*doc, 0, loneParent, 300, 300, 10);
    m_host.ClearRecords();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EDIT_MOTION_PATH));
    EXPECT_EQ(opened, 2);
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text, "The object must occupy more than a single frame.");
    EXPECT_EQ(loneParent->GetMotionPath(), nullptr);
}

// A path chosen with OK lays the key frames between the shape's first and last onto it at once;
// going to such a key frame later lays them again from where the ends are then.
TEST_F(MotionPathDialogTest, TheEditorLaysTheKeyFramesBetweenOntoThePath) {
    MotionPathCommand& command = controller.Commands().MotionPath();
    FakeMotionPathWindow window(command);
    window.motionPath = [](CMotionPathDlg& dialog) {
        dialog.OnInitDialog();
        dialog.SelectEntry(1);
        dialog.OnOK();
        return true;
    };
    const auto centre = [&](int k) {
        const RectI b = ShapeAt(k, 0)->Bounds();
        return PointI{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    };
    // Key frames of equal length: the middle one is half-way along the path.
    for (int k = 0; k < 3; ++k) doc->GetKeyFrame(k)->m_nTweens = 3;
    ShapeAt(1, 0)->MoveBy(0, 50);  // off the line from the first key frame to the last
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_MOTION_PATH));
    EXPECT_EQ(centre(1), (PointI{(centre(0).x + centre(2).x) / 2, centre(0).y}));

    ShapeAt(2, 0)->MoveBy(60, 40);  // the last key frame's square moved on
    controller.GoToKeyFrame(0);
    EXPECT_EQ(centre(1).y, centre(0).y) << "only a key frame between the ends lays them";
    controller.GoToKeyFrame(1);
    EXPECT_EQ(centre(1), (PointI{(centre(0).x + centre(2).x) / 2, (centre(0).y + centre(2).y) / 2}));
}

}  // namespace
}  // namespace glim::test
