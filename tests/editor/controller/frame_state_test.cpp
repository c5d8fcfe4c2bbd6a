// The main window's editing state through the controller, as menus, keys and the panes post ids:
// stage placement and status read-outs, the selection scope with its select tools, nudges, the
// shape and frame clipboards, frame deletion with its frame-level undo, depth, and every editing
// command standing still while a preview plays.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/settings/program_settings.h"
#include "base/settings/registry.h"
#include "base/system/trace_log.h"
#include "document/doc_fixture.h"
#include "editor/bars/nav_readouts.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/frame_range_command.h"
#include "editor/commands/import_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/tool_commands.h"
#include "editor/controller/main_window_controller.h"
#include "editor/state/main_window_services.h"
#include "editor/table/command_ids.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/scene.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/draw_extent.h"
#include "support/comma_locale.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"
#include "support/one_frame_swf.h"

namespace glim::test {
namespace {

using namespace glim::editor;
using platform::IDNO;
using platform::IDYES;

// A movie of `frames` key frames, each showing the same `shapes` squares side by side (square i
// at x = 10 + 40 i), none selected, under a controller whose view shows the workspace unscrolled.
class FrameState : public DocTest {
protected:
    void Build(int frames, int shapes) {
        doc = NewDoc();
        for (int k = 1; k < frames; ++k) AddFrame(*doc, 0);
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0))
            scenes->GetScene(0)->SetFrameCount(frames);
        CFunMovie& movie = *doc->GetCurrentMovie();
        for (int i = 0; i < shapes; ++i) {
            auto p = std::make_unique<NSidedShape>("s" + std::to_string(i), 1);
            parents.push_back(p.get());
            movie.AddShapeParent(std::move(p));
        }
        for (int k = 0; k < frames; ++k)
            for (int i = 0; i < shapes; ++i) AddSquare(k, i, 10.0f + 40.0f * static_cast<float>(i), 10.0f);
        movie.RebuildShapeLevels();
        controller.SetDocument(doc.get());
        controller.Stage().SetViewSize(609, 406);
    }
    void TearDown() override {
        controller.SetDocument(nullptr);
        DocTest::TearDown();
    }
    void AddSquare(int frame, int parent, float x, float y) {
        auto s = std::make_unique<NSidedByFrame>(parents[static_cast<std::size_t>(parent)], 0, 1, 0, 1);
        for (PointF q : {PointF{x, y}, PointF{x + 20, y}, PointF{x + 20, y + 20}, PointF{x, y + 20}})
            s->AddLineVertexAt(q.x, q.y, 0);
        std::unique_ptr<ShapeByFrame> state = std::move(s);
        doc->GetKeyFrame(frame)->AddShapeNoUndo(state, doc.get());
    }
    CKeyFrame& Frame(int k) const { return *doc->GetKeyFrame(k); }
    // The key frames split into a first scene of `first` and a second one, `name`, of the rest.
    SceneList& SplitScenes(int first, const char* name) {
        SceneList& scenes = *doc->GetScenes();
        scenes.GetScene(0)->SetFrameCount(first);
        auto second = std::make_unique<CScene>(name);
        second->SetFrameCount(doc->GetKeyFrameCount() - first);
        scenes.AddScene(std::move(second));
        return scenes;
    }
    ShapeByFrame* Shape(int frame, int i) const { return Frame(frame).GetShape(i); }
    int Left(int frame, int i) const { return Shape(frame, i)->Bounds().left; }
    // Selects shapes of the current key frame the way a click would, with the shape tool current.
    void Select(std::initializer_list<int> shapes) {
        CKeyFrame& kf = *controller.CurrentKeyFrame();
        kf.DeselectShapes(0);
        for (int i : shapes) kf.GetShape(i)->Select();
        controller.Selection().UpdateSelectionFlags();
    }
    std::vector<std::string> Parents(int frame) const {
        std::vector<std::string> names;
        for (int i = 0; i < Frame(frame).GetShapeCount(); ++i)
            names.push_back(Shape(frame, i)->GetShapeParent()->GetName());
        return names;
    }
    // The selected shapes drew (40, 30)-(60, 35) with the scale read-out on, at Sx 0.5 and Sy 10.5;
    // what they drew. The status bar then shows kScaledSelection.
    DrawExtent ShowScaledSelection() {
        controller.Readouts().m_bShowScaleReadout = true;
        controller.Readouts().m_fReadoutScaleX = 0.5f;
        controller.Readouts().m_fReadoutScaleY = 10.5f;
        DrawExtent drawn;
        drawn.Widen(40, 30, 60, 35);
        controller.Readouts().KeyFrameDrawn(drawn);
        return drawn;
    }
    static constexpr const char* kScaledSelection =
        "  Selection: (10.0, 10.0) x (30.0, 15.0)  W=20.0,  H=5.0  Scale/Rot: Sx=0.5 Sy=10.5 Rb=0.0 Rc=0.0";

    int Questions(const std::string& text) const {
        int n = 0;
        for (const auto& m : m_host.Messages()) n += m.text == text;
        return n;
    }

    std::unique_ptr<CFunDoc> doc;
    std::vector<NSidedShape*> parents;
    app::CFunApp app;
    MainWindowController controller{app};
};

TEST_F(FrameState, StageReadoutsAndGridFollowZoomAndMovieSize) {
    Build(1, 1);
    struct Case {
        unsigned w, h;
        float zoom;
        int viewW, viewH;
        int left, top, right, bottom;
    };
    for (const Case& c :
         {Case{600, 400, 1.0f, 609, 406, 4, 3, 604, 403}, Case{550, 400, 2.5f, 1522, 1015, 74, 7, 1448, 1007}}) {
        doc->m_Settings.m_nMovieWidth = c.w;
        doc->m_Settings.m_nMovieHeight = c.h;
        controller.Stage().SetZoom(c.zoom);
        controller.Stage().SetViewSize(c.viewW, c.viewH);
        const StagePlacement s = controller.Stage().CurrentPlacement();
        EXPECT_EQ((std::vector<int>{s.left, s.top, s.right, s.bottom}),
                  (std::vector<int>{c.left, c.top, c.right, c.bottom}))
            << c.w << " at " << c.zoom;
    }
    doc->m_Settings.m_nMovieWidth = 600;
    EXPECT_EQ(controller.Stage().StageTwips().x, 80);
    EXPECT_EQ(controller.Stage().StageTwips().y, 60);

    controller.Stage().SetZoom(0.5f);
    app.m_FrameSettings.m_nGridSize = 6;
    EXPECT_EQ(controller.Stage().GridLines(0, 12), (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(controller.Stage().GridLines(-1, 7), (std::vector<int>{2, 5}));
    // The view's grid is laid from the point snapping uses: the stage's corner in the main movie.
    {
        controller.Stage().SetViewSize(700, 500);
        const StagePlacement s = controller.Stage().CurrentPlacement();
        const StageView::GridPicture grid = controller.Stage().Grid(700, 500);
        ASSERT_FALSE(grid.xs.empty());
        ASSERT_FALSE(grid.ys.empty());
        EXPECT_EQ(((grid.xs.front() - s.left) % 3 + 3) % 3, 0);
        EXPECT_EQ(((grid.ys.front() - s.top) % 3 + 3) % 3, 0);
        // Transparency below 2 percent draws opaque lines; above it, 255 less its share.
        for (const auto& [trans, alpha] :
             {std::pair{0, 255}, std::pair{1, 255}, std::pair{2, 250}, std::pair{50, 127}, std::pair{100, 0}}) {
            app.m_nGridTrans = trans;
            EXPECT_EQ(controller.Stage().Grid(700, 500).alpha, alpha) << trans;
        }
        app.m_nGridTrans = 0;
    }
    app.m_FrameSettings.m_nGridSize = 0;
    EXPECT_TRUE(controller.Stage().GridLines(0, 12).empty());
    EXPECT_TRUE(controller.Stage().Grid(700, 500).xs.empty());

    // The mouse read-out in movie pixels from the stage's corner at (30, 20).
    doc->m_Settings.m_nMovieWidth = 550;
    struct Readout {
        float zoom;
        int viewW, viewH, scrollX, scrollY;
        int x, y;
        const char* text;
    };
    for (const Readout& r : {Readout{1.0f, 609, 406, 1, 17, 130, 95, "  Mouse: (100, 75)"},
                             Readout{2.0f, 1218, 812, -29, 14, 130, 95, "  Mouse: (50.0, 37.5)"},
                             Readout{1.0f, 609, 406, 1, 17, 100, 19, "  Movie Frame: 550 x 400"},
                             Readout{1.0f, 609, 406, 1, 17, 100, 17, "  Mouse: (70, -3)"}}) {
        controller.Stage().SetZoom(r.zoom);
        controller.Stage().SetViewSize(r.viewW, r.viewH);
        controller.Stage().SetScroll(r.scrollX, r.scrollY);
        controller.Readouts().FormatPositionReadout(r.x, r.y);
        EXPECT_EQ(controller.Readouts().StatusText(), r.text);
    }

    // The selection box is what the selected shapes drew; after each draw the size read-out shows
    // it, and the position read-out adds it (a leading "0." only is shortened while moving).
    controller.Stage().SetZoom(1.0f);
    const DrawExtent drawn = ShowScaledSelection();
    EXPECT_EQ(controller.Readouts().StatusText(), kScaledSelection);
    controller.Readouts().FormatPositionReadout(130, 95);
    EXPECT_EQ(controller.Readouts().StatusText(),
              "  Mouse: (100, 75)  Selection: (10.0, 10.0) x (30.0, 15.0)  W=20.0,  H=5.0"
              "  Scale/Rot: Sx=.50 Sy=10.50 Rb=.00 Rc=.00");
    // A draw with nothing selected empties the box, and the read-out with it.
    controller.Readouts().KeyFrameDrawn(DrawExtent{});
    EXPECT_EQ(controller.Readouts().StatusText(), "");
    float left = 0, top = 0;
    EXPECT_FALSE(controller.Readouts().SelectionTopLeft(left, top));
    // With the size read-out off a draw keeps the box; before the mouse was ever over the view
    // it leaves the status bar alone.
    controller.Readouts().m_bShowScaleReadout = false;
    controller.Readouts().FormatPositionReadout(130, 95);
    controller.Readouts().KeyFrameDrawn(drawn);
    EXPECT_EQ(controller.Readouts().StatusText(), "  Mouse: (100, 75)");
    ASSERT_TRUE(controller.Readouts().SelectionTopLeft(left, top));
    EXPECT_EQ(left, 40.0f);
    EXPECT_EQ(top, 30.0f);
    // Once the mouse moved over the view, each draw reads out where it is, with the box drawn.
    controller.Readouts().KeyFrameDrawn(DrawExtent{});
    controller.Input().ViewMouseMove(0, 130, 95);
    EXPECT_EQ(controller.Readouts().StatusText(), "  Mouse: (100, 75)");
    controller.Readouts().KeyFrameDrawn(drawn);
    EXPECT_EQ(controller.Readouts().StatusText(),
              "  Mouse: (100, 75)  Selection: (10.0, 10.0) x (30.0, 15.0)  W=20.0,  H=5.0");
    controller.Readouts().KeyFrameDrawn(DrawExtent{});
    EXPECT_EQ(controller.Readouts().StatusText(), "  Mouse: (100, 75)");
    // The rotate trackers keep their own read-out through a draw.
    for (int tracker : {cmd::ID_ROTATE, cmd::ID_ROTATE_IMAGE, cmd::ID_ROTATE_GRADIENT}) {
        controller.m_Tools.currentTracker = tracker;
        controller.Readouts().KeyFrameDrawn(drawn);
        controller.Readouts().FormatPositionReadout(100, 17);  // as a tracker writes it
        controller.Readouts().KeyFrameDrawn(drawn);
        EXPECT_EQ(controller.Readouts().StatusText(),
                  "  Mouse: (70, -3)  Selection: (10.0, 10.0) x (30.0, 15.0)  W=20.0,  H=5.0")
            << tracker;
    }
    controller.m_Tools.currentTracker = 0;
}

// Under a locale that writes "0,5" the read-outs keep the decimal point the rest of the program reads.
TEST_F(FrameState, ReadoutsKeepTheirDecimalPointUnderACommaLocale) {
    Build(1, 1);
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    doc->m_Settings.m_nMovieWidth = 550;
    doc->m_Settings.m_nMovieHeight = 400;
    controller.Stage().SetZoom(2.0f);
    controller.Stage().SetViewSize(1218, 812);
    controller.Stage().SetScroll(-29, 14);
    controller.Readouts().FormatPositionReadout(130, 95);
    EXPECT_EQ(controller.Readouts().StatusText(), "  Mouse: (50.0, 37.5)");
    controller.Stage().SetZoom(1.0f);
    controller.Stage().SetViewSize(609, 406);
    controller.Stage().SetScroll(1, 17);
    ShowScaledSelection();
    EXPECT_EQ(controller.Readouts().StatusText(), kScaledSelection);
    controller.Readouts().FormatPositionReadout(130, 95);
    EXPECT_NE(controller.Readouts().StatusText().find("Sx=.50 Sy=10.50"), std::string::npos)
        << controller.Readouts().StatusText();
}

namespace {

constexpr ColorRef kPaper = 0xFFFFFF;

// Pixels of the canvas that differ from the paper.
int Marked(const RasterCanvas& c) {
    int n = 0;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) n += c.GetPixel(x, y) != kPaper;
    return n;
}

}  // namespace

// The stage frame lies around the stage's box made one pixel wider and higher, as wide as the
// stage border (2) times the zoom, truncated, and never narrower than a pixel. For a 550 x 400
// movie centred in the view the stage is (29, 5)-(579, 405) at zoom 1 and (59, 6)-(1159, 806)
// at zoom 2.
TEST_F(FrameState, StageFrameWidensWithTheZoomAroundTheStage) {
    Build(1, 0);
    doc->m_Settings.m_nMovieWidth = 550;
    doc->m_Settings.m_nMovieHeight = 400;
    EXPECT_EQ(controller.Stage().StageBorder(), 2);
    struct Case {
        float zoom;
        int viewW, viewH;
        int width;
        int left, top, right, bottom;  // the stage, right and bottom exclusive
    } cases[] = {
        {1.0f, 609, 410, 2, 29, 5, 579, 405},
        {2.0f, 1218, 812, 4, 59, 6, 1159, 806},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "zoom " << c.zoom);
        controller.Stage().SetZoom(c.zoom);
        RasterCanvas canvas;
        ASSERT_EQ(canvas.Create(c.viewW, c.viewH), 1);
        canvas.Fill(kPaper);
        const RectI view{0, 0, c.viewW, c.viewH};
        controller.Stage().DrawStageFrame(&view, canvas, 0);
        const int midX = (c.left + c.right) / 2, midY = (c.top + c.bottom) / 2;
        // Across each side: paper, then `width` frame pixels, then the stage (with one column or
        // row of it beyond the right and bottom edges).
        struct Run {
            int x0, y0, dx, dy;
        } runs[] = {
            {c.left - c.width - 1, midY, 1, 0},
            {midX, c.top - c.width - 1, 0, 1},
            {c.right + c.width + 1, midY, -1, 0},
            {midX, c.bottom + c.width + 1, 0, -1},
        };
        for (const Run& r : runs) {
            EXPECT_EQ(canvas.GetPixel(r.x0, r.y0), kPaper) << r.x0 << ", " << r.y0;
            for (int i = 1; i <= c.width; ++i)
                EXPECT_EQ(canvas.GetPixel(r.x0 + i * r.dx, r.y0 + i * r.dy), editor::kStageFrameColour)
                    << r.x0 + i * r.dx << ", " << r.y0 + i * r.dy;
            EXPECT_EQ(canvas.GetPixel(r.x0 + (c.width + 1) * r.dx, r.y0 + (c.width + 1) * r.dy), kPaper);
        }
        const int outerW = c.right - c.left + 1 + 2 * c.width, outerH = c.bottom - c.top + 1 + 2 * c.width;
        EXPECT_EQ(Marked(canvas), outerW * outerH - (outerW - 2 * c.width) * (outerH - 2 * c.width));
    }

    // At zoom 0.2 the width 0.4 becomes one pixel; a shift moves the frame right.
    controller.Stage().SetZoom(0.2f);
    const StagePlacement small = controller.Stage().Placement(609, 406);
    RasterCanvas canvas;
    canvas.Create(609, 406);
    canvas.Fill(kPaper);
    controller.Stage().DrawStageFrame(nullptr, canvas, 3);
    const int midY = (small.top + small.bottom) / 2;
    EXPECT_EQ(canvas.GetPixel(small.left + 3 - 2, midY), kPaper);
    EXPECT_EQ(canvas.GetPixel(small.left + 3 - 1, midY), editor::kStageFrameColour);
    EXPECT_EQ(canvas.GetPixel(small.left + 3, midY), kPaper);
    EXPECT_EQ(canvas.GetPixel(small.right + 3 + 1, midY), editor::kStageFrameColour);
    EXPECT_EQ(canvas.GetPixel(small.right + 3 + 2, midY), kPaper);
}

// The frame is left out only where it cannot be seen: when the clip lies wholly inside the
// stage's box. A stage wholly inside the clip is framed.
TEST_F(FrameState, StageFrameIsLeftOutOnlyForAClipInsideTheStage) {
    Build(1, 0);
    doc->m_Settings.m_nMovieWidth = 550;
    doc->m_Settings.m_nMovieHeight = 400;
    struct Case {
        const char* name;
        float zoom;
        int scrollX;
        RectI clip;
        bool framed;
    } cases[] = {
        {"stage inside the view", 1.0f, 0, {0, 0, 609, 406}, true},
        {"clip inside the stage", 1.0f, 0, {100, 100, 200, 200}, false},
        {"clip on the stage's left edge", 1.0f, 0, {29, 100, 200, 200}, false},
        {"clip over the stage's left edge", 1.0f, 0, {28, 100, 200, 200}, true},
        {"clip reaching the column right of the stage", 1.0f, 0, {100, 100, 580, 200}, false},
        {"clip beyond it", 1.0f, 0, {100, 100, 581, 200}, true},
        {"view inside a zoomed stage", 4.0f, 0, {0, 0, 609, 406}, false},
        {"the zoomed stage's left edge scrolled into view", 4.0f, 800, {0, 0, 609, 406}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller.Stage().SetZoom(c.zoom);
        controller.Stage().SetScroll(c.scrollX, 0);
        RasterCanvas canvas;
        canvas.Create(609, 406);
        canvas.Fill(kPaper);
        controller.Stage().DrawStageFrame(&c.clip, canvas, 0);
        EXPECT_EQ(Marked(canvas) > 0, c.framed);
    }
    // Scrolled 800 pixels at zoom 4 the stage's left edge lies at x 5: the frame of 8 pixels
    // shows from the view's edge up to it.
    const StagePlacement s = controller.Stage().Placement(609, 406);
    ASSERT_EQ(s.left, 5);
    RasterCanvas canvas;
    canvas.Create(609, 406);
    canvas.Fill(kPaper);
    const RectI view{0, 0, 609, 406};
    controller.Stage().DrawStageFrame(&view, canvas, 0);
    EXPECT_EQ(canvas.GetPixel(0, 200), editor::kStageFrameColour);
    EXPECT_EQ(canvas.GetPixel(4, 200), editor::kStageFrameColour);
    EXPECT_EQ(canvas.GetPixel(5, 200), kPaper);
    controller.Stage().SetScroll(0, 0);
}

TEST_F(FrameState, NavigationBarShowsTheCurrentSceneOnlyWithScenesAndTheirIcons) {
    Build(4, 0);
    SceneList& scenes = SplitScenes(2, "Intro");
    scenes.SetCurrentScene(1);
    struct Case {
        bool keepScenes;
        bool sceneIcons;
        bool shown;
        const char* name;
    };
    for (const Case& c :
         {Case{true, true, true, " Intro"}, Case{true, false, false, ""}, Case{false, true, false, ""}}) {
        SCOPED_TRACE(std::string(c.keepScenes ? "scenes" : "no scenes") + (c.sceneIcons ? ", icons" : ""));
        if (!c.keepScenes) {
            scenes.m_Scenes.clear();
            scenes.SetCurrentScene(0);
        }
        const bars::NavReadouts r = bars::ReadNavBar(*doc, 2, c.sceneIcons);
        EXPECT_EQ(r.showSceneControls, c.shown);
        EXPECT_EQ(r.sceneName, c.name);
    }
}

TEST_F(FrameState, MinimisingTheWindowEndsTheColourWindowTrackerAndPointMode) {
    Build(1, 1);
    int closed = 0;
    FakeColourDialogWindow window(controller);
    window.close = [&closed] { ++closed; };
    controller.m_bColorWndOpen = true;
    controller.m_Tools.currentTracker = 4147;  // Resize/Scale
    controller.m_Tools.currentTool = 0;
    controller.m_Tools.pointMode = true;
    controller.Window().OnWindowMinimised();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(controller.m_bColorWndOpen);
    EXPECT_EQ(controller.m_Tools.currentTracker, 0);
    EXPECT_FALSE(controller.m_Tools.pointMode);
    EXPECT_EQ(controller.m_Tools.currentTool, static_cast<int>(cmd::ID_SELECT_SHAPES)) << "the select tool takes over";
}

TEST_F(FrameState, ScopeCommandsSwapTheCurrentSelectTool) {
    Build(2, 2);
    struct Case {
        int scope;      // the scope command chosen first
        int command;    // then this
        unsigned tool;  // the tool current after both (and what they posted)
        int target;
    };
    const Case cases[] = {
        {cmd::ID_SCOPE_TO_LAST, cmd::ID_SELECT_POINT_TOOL, cmd::ID_SELECT_POINTS_TO_LAST, 1},
        {cmd::ID_SCOPE_TO_FIRST, cmd::ID_SELECT_JOINT_TOOL, cmd::ID_SELECT_JOINTS_TO_FIRST, 2},
        {cmd::ID_SELECT_POINTS_ALL, cmd::ID_SCOPE_THIS_FRAME, cmd::ID_SELECT_POINTS, 1},
        {cmd::ID_SELECT_SHAPES_TO_LAST, cmd::ID_SCOPE_ALL_FRAMES, cmd::ID_SELECT_SHAPES_ALL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_TRUE(controller.ExecuteCommand(c.scope));
        ASSERT_TRUE(controller.ExecuteCommand(c.command));
        EXPECT_EQ(controller.m_Tools.currentTool, c.tool);
        EXPECT_EQ(controller.m_Tools.editTarget, c.target);
        EXPECT_TRUE(controller.IsCommandChecked(static_cast<int>(c.tool)));
        controller.ExecuteCommand(cmd::ID_SELECT_SHAPES);
    }
    // With a drawing tool current, a scope command only sets the scope.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DRAW_RECTANGLE));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SCOPE_TO_LAST));
    EXPECT_EQ(controller.m_Tools.currentTool, unsigned(cmd::ID_DRAW_RECTANGLE));
    EXPECT_EQ(controller.GetSelectionScope(), 3);
    // 512 forces This Frame even when the scope is already there.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FORCE_THIS_FRAME));
    EXPECT_EQ(controller.GetSelectionScope(), 0);

    // A point tool chosen with two shapes selected makes only those editable, none selected.
    Select({0, 1});
    ASSERT_TRUE(controller.Selection().m_bShapesSelected);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_POINTS));
    EXPECT_FALSE(controller.Selection().m_bShapesSelected);
    EXPECT_TRUE(controller.m_Tools.pointMode);
    EXPECT_TRUE(Shape(0, 0)->IsMarkedForPointEditing());
    EXPECT_FALSE(Shape(0, 0)->IsSelected());
}

// The basic menu's Select/Move (and the full tool bar's first button) is Select/Move Shapes under
// another id: enabled, checked and run as that tool.
TEST_F(FrameState, BasicSelectMoveIsTheSelectShapesTool) {
    Build(1, 1);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DRAW_RECTANGLE));
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_SELECT_SHAPES_BASIC));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_SELECT_SHAPES_BASIC));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_SHAPES_BASIC));
    EXPECT_EQ(controller.m_Tools.currentTool, unsigned(cmd::ID_SELECT_SHAPES));
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_SELECT_SHAPES_BASIC));
}

TEST_F(FrameState, ZoomAndPanToolsComeAndGo) {
    Build(1, 1);
    controller.Stage().SetZoom(0.5f);
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_ZOOM_OUT_ON_CLICK));
    controller.Stage().SetZoom(0.6f);
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_ZOOM_OUT_ON_CLICK));

    controller.m_Tools.currentTracker = 4147;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ZOOM_DRAGGED_RECT));
    EXPECT_EQ(controller.m_Tools.currentTracker, 4147u) << "the rectangle zoom keeps the tracker";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ZOOM_IN_ON_CLICK));
    EXPECT_EQ(controller.m_Tools.currentTracker, 0u);
    EXPECT_EQ(controller.m_Tools.currentTool, unsigned(cmd::ID_ZOOM_IN_ON_CLICK));
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_ZOOM_MENU));

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PAN));
    EXPECT_EQ(controller.m_Tools.currentTool, unsigned(cmd::ID_PAN));
    controller.Stage().SetScroll(40, 12);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PAN));
    EXPECT_NE(controller.m_Tools.currentTool, unsigned(cmd::ID_PAN)) << "Pan twice leaves pan";
    EXPECT_EQ(controller.Stage().ScrollX(), 0);

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ZOOM_NONE));
    EXPECT_EQ(controller.Stage().Zoom(), 1.0f);
}

TEST_F(FrameState, OtherFramesAreAskedForOncePerVisitAndNoKeepsThisFrame) {
    Build(2, 2);
    const std::string question = kChangeOtherFramesQuestion;
    controller.GoToKeyFrame(0);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_SHAPES_ALL));
    Select({0, 1});
    m_host.QueueAnswer(IDNO);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ALIGN_TOP));
    EXPECT_EQ(Questions(question), 1);
    EXPECT_EQ(controller.GetSelectionScope(), 0) << "No goes back to This Frame";
    EXPECT_EQ(controller.m_Tools.currentTool, unsigned(cmd::ID_SELECT_SHAPES));

    // The same visit: chosen again, the scope is used without a second question.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SCOPE_ALL_FRAMES));
    Select({0, 1});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FLIP_HORIZONTALLY));
    EXPECT_EQ(Questions(question), 1);
    EXPECT_EQ(controller.GetSelectionScope(), 1);

    // A new visit asks again.
    controller.GoToKeyFrame(1);
    controller.GoToKeyFrame(0);
    Select({0, 1});
    m_host.QueueAnswer(IDYES);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FLIP_HORIZONTALLY));
    EXPECT_EQ(Questions(question), 2);
}

// Undo would take back key frames an import of a movie as shapes is still filling: Undo and Redo
// are off until the import ends.
TEST_F(FrameState, UndoIsOffWhileAMovieComesInAsShapes) {
    Build(1, 2);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_SHAPES));
    Select({0});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NUDGE_RIGHT));
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_EDIT_UNDO));
    const std::string movie = OneFrameSwf();
    ASSERT_FALSE(movie.empty());
    WriteBytes(m_dir / "clip.swf", movie);
    fs::create_directories(m_dir / "media");

    ImportCommands& imports = controller.Commands().Imports();
    const auto import = imports.operations.swfShapes;
    std::optional<bool> undoDuring;
    imports.operations.swfShapes = [&](const std::string& path) {
        undoDuring = controller.IsCommandEnabled(cmd::ID_EDIT_UNDO);
        return import(path);
    };
    m_host.QueueFileAnswer(Path("clip.swf"));
    m_host.QueueFolderAnswer((m_dir / "media").string());
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_IMPORT_SWF_SHAPES));
    EXPECT_EQ(undoDuring, std::optional<bool>(false));
}

TEST_F(FrameState, ShiftArrowNudgesAddUpToOneUndoStep) {
    Build(1, 2);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_SHAPES));
    Select({0});
    const int before = Left(0, 0);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NUDGE_RIGHT));
    EXPECT_EQ(Left(0, 0), before + 30);
    EXPECT_EQ(Left(0, 1), 50) << "unselected shapes stay";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(Left(0, 0), before);
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_EDIT_UNDO)) << "the three nudges were one step";

    // After another command a nudge starts again from nothing, as its own step.
    Select({0});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NUDGE_DOWN));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SCOPE_THIS_FRAME));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NUDGE_LEFT));
    EXPECT_EQ(Left(0, 0), before - 10);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(Left(0, 0), before) << "Undo takes back the left nudge alone";
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_EDIT_UNDO)) << "the nudge down is a step of its own";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_REDO));

    // No nudge with a drawing tool current, or while a tool holds the mouse button.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DRAW_ELLIPSE));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_NUDGE_LEFT));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_SHAPES));
    controller.m_bMouseButtonDown = true;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_NUDGE_LEFT));
    EXPECT_EQ(Left(0, 0), before - 10);
}

TEST_F(FrameState, PastedShapesContinueOrComeAsNewShapesFurtherOff) {
    Build(2, 1);
    Select({0});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_SHAPES));
    EXPECT_EQ(controller.Clipboard().m_nLastShapeOp, 2);
    // Pasted where the shape is shown: new shapes, 3 and then 6 pixels further.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PASTE_SHAPES));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PASTE_SHAPES));
    ASSERT_EQ(Frame(0).GetShapeCount(), 3);
    EXPECT_EQ(Left(0, 1) - Left(0, 0), 3);
    EXPECT_EQ(Left(0, 2) - Left(0, 0), 6);
    const std::vector<std::string> names = Parents(0);
    EXPECT_NE(names[1], names[0]);
    EXPECT_NE(names[2], names[1]);

    // Cut, then Paste: back in place as the same shape; pasted into a frame that does not show
    // it, it continues there with no offset.
    controller.GoToKeyFrame(1);
    Select({0});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CUT_SHAPES));
    EXPECT_EQ(Frame(1).GetShapeCount(), 0);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PASTE_SHAPES));
    ASSERT_EQ(Frame(1).GetShapeCount(), 1);
    EXPECT_EQ(Shape(1, 0)->GetShapeParent(), parents[0]);
    EXPECT_EQ(Left(1, 0), 10);
    EXPECT_TRUE(controller.Selection().m_bShapesSelected);

    // Without a selection, copy stays on, says so and keeps the clipboard.
    Select({});
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_COPY_SHAPES));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_COPY_SHAPES));
    EXPECT_EQ(MessageTexts().back(), "First select a shape.");
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_PASTE_SHAPES));
}

// File > New keeps what the user copied: shapes, or key frames, paste into the new movie.
TEST_F(FrameState, CopiedShapesAndFramesSurviveFileNew) {
    for (const bool frames : {false, true}) {
        SCOPED_TRACE(frames ? "key frames" : "shapes");
        parents.clear();
        Build(3, 2);
        if (frames) {
            Frame(1).SelectInTree();
            Frame(2).SelectInTree();
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_FRAMES));
        } else {
            Select({1});
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_SHAPES));
        }
        doc->SetModifiedFlag(false);
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FILE_NEW));
        ASSERT_EQ(doc->GetKeyFrameCount(), 1);
        ASSERT_EQ(Frame(0).GetShapeCount(), 0);
        const int paste = frames ? cmd::ID_PASTE_FRAMES : cmd::ID_PASTE_SHAPES;
        ASSERT_TRUE(controller.IsCommandEnabled(paste));
        ASSERT_TRUE(controller.ExecuteCommand(paste));
        if (frames) {
            // The two copied frames, each with both squares, beside the new movie's empty one.
            ASSERT_EQ(doc->GetKeyFrameCount(), 3);
            int filled = 0;
            for (int k = 0; k < 3; ++k) filled += Frame(k).GetShapeCount() == 2 ? 1 : 0;
            EXPECT_EQ(filled, 2);
        } else {
            ASSERT_EQ(Frame(0).GetShapeCount(), 1);
            EXPECT_NEAR(Left(0, 0), 50, 6);
        }
        controller.SetDocument(nullptr);
    }
}

// File > New hides the panes while the movie is replaced and opens them again on the new one.
TEST_F(FrameState, FileNewHidesThePanesAndReopensThem) {
    Build(2, 1);
    bool open = true;
    std::vector<std::string> events;
    {
        FakePaneSeam seam(controller, PaneWindow::SceneList, cmd::ID_VIEW_SCENE_LIST);
        seam.isOpen = [&open] { return open; };
        seam.close = [&] {
            open = false;
            events.push_back("close");
        };
        seam.open = [&] {
            open = true;
            events.push_back("open with " + std::to_string(doc->GetKeyFrameCount()) + " key frames");
        };
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FILE_NEW));
        EXPECT_EQ(events, (std::vector<std::string>{"close", "open with 1 key frames"}));
        EXPECT_TRUE(open);
    }
    controller.SetDocument(nullptr);
}

TEST_F(FrameState, FileNewPutsTheSelectionScopeBackToThisFrameOnThePalettes) {
    Build(3, 2);
    std::vector<int> shown;
    FakeMainWindowShell window(controller);
    window.scope = [&](int command) { shown.push_back(command); };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SCOPE_ALL_FRAMES));
    ASSERT_EQ(controller.GetSelectionScope(), 1);
    ASSERT_EQ(shown.back(), cmd::ID_SCOPE_ALL_FRAMES);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FILE_NEW));
    EXPECT_EQ(controller.GetSelectionScope(), 0);
    // The palettes show the scope the new movie is edited in, not the old one's.
    EXPECT_EQ(shown.back(), cmd::ID_SCOPE_THIS_FRAME);
    controller.SetDocument(nullptr);
}

TEST_F(FrameState, FrameClipboardReversesCutsAndPastesTheMarkedFrames) {
    Build(8, 0);
    // Each frame is known by its tween count.
    for (int k = 0; k < 8; ++k) Frame(k).m_nTweens = k;
    const auto names = [&] {
        std::string all;
        for (int k = 0; k < doc->GetKeyFrameCount(); ++k) all += "f" + std::to_string(Frame(k).m_nTweens) + " ";
        return all;
    };
    // Each change of the frame order leaves the score's shape and effect rows to be built again.
    const auto scoreStale = [&] {
        const bool stale = controller.Score().stale.shapeRows && controller.Score().stale.effectRows;
        controller.Score().stale = {};
        return stale;
    };
    for (int k : {2, 5, 7}) Frame(k).SelectInTree();
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_REVERSE_FRAMES));
    controller.Score().stale = {};
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_REVERSE_FRAMES));
    EXPECT_EQ(names(), "f0 f1 f7 f3 f4 f5 f6 f2 ");
    EXPECT_TRUE(scoreStale());

    // Copy Frames, then Undo: the frame clipboard is never pasted by Undo.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_FRAMES));
    EXPECT_EQ(doc->GetCurrentMovie()->GetParsedKeyFrameCount(), 3);
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_EDIT_UNDO));
    controller.ExecuteCommand(cmd::ID_EDIT_UNDO);
    EXPECT_EQ(doc->GetKeyFrameCount(), 8);
    // Pasted before the last marked frame; the clipboard keeps them for another paste.
    scoreStale();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PASTE_FRAMES));
    EXPECT_EQ(names(), "f0 f1 f7 f3 f4 f5 f6 f7 f5 f2 f2 ");
    EXPECT_TRUE(scoreStale());

    // Cut Frames takes out exactly the marked frames it put on the clipboard.
    for (int k = 0; k < doc->GetKeyFrameCount(); ++k) Frame(k).DeselectInTree();
    Frame(1).SelectInTree();
    Frame(4).SelectInTree();
    scoreStale();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CUT_FRAMES));
    EXPECT_EQ(names(), "f0 f7 f3 f5 f6 f7 f5 f2 f2 ");
    EXPECT_TRUE(scoreStale());
    EXPECT_EQ(doc->GetCurrentMovie()->GetParsedKeyFrameCount(), 2);
    // Every frame marked: refused.
    for (int k = 0; k < doc->GetKeyFrameCount(); ++k) Frame(k).SelectInTree();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CUT_FRAMES));
    EXPECT_EQ(MessageTexts().back(), "Not allowed to cut all the frames.");
    EXPECT_EQ(doc->GetKeyFrameCount(), 9);
}

TEST_F(FrameState, CutAndPasteOfFramesResizeTheCurrentSceneAndTheNavigationBar) {
    // Six key frames known by their tween counts, in two scenes of three; the first is current.
    Build(6, 0);
    SceneList& scenes = SplitScenes(3, "Scene 2");
    for (int k = 0; k < 6; ++k) Frame(k).m_nTweens = k;
    controller.GoToKeyFrame(2);
    const auto scene = [&](int s) {
        std::string all;
        for (int k = scenes.GetSceneStart(s); k < std::min(scenes.GetSceneEnd(s), doc->GetKeyFrameCount()); ++k)
            all += "f" + std::to_string(Frame(k).m_nTweens) + " ";
        return all;
    };
    const auto navMax = [&] { return bars::ReadNavBar(*doc, controller.GetCurrentFrameIndex(), false).rangeMax; };
    const auto markOnly = [&](std::initializer_list<int> marked) {
        for (int k = 0; k < doc->GetKeyFrameCount(); ++k) Frame(k).DeselectInTree();
        for (int k : marked) Frame(k).SelectInTree();
    };

    markOnly({0, 1});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CUT_FRAMES));
    EXPECT_EQ(scene(0), "f2 ") << "the scene loses the frames cut";
    EXPECT_EQ(scene(1), "f3 f4 f5 ") << "and the next scene keeps its own";
    EXPECT_EQ(navMax(), 1);

    // Pasted before the marked frame, into the current scene, twice from one clipboard.
    for (int round = 1; round <= 2; ++round) {
        markOnly({scenes.GetCurrentSceneEnd() - 1});
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PASTE_FRAMES)) << round;
    }
    EXPECT_EQ(scene(0), "f0 f1 f0 f1 f2 ");
    EXPECT_EQ(scene(1), "f3 f4 f5 ");
    EXPECT_EQ(navMax(), 5);

    // Scene 2 current: its cut leaves the first scene alone.
    scenes.SetCurrentScene(1);
    controller.GoToKeyFrame(6);
    markOnly({5});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CUT_FRAMES));
    EXPECT_EQ(scene(0), "f0 f1 f0 f1 f2 ");
    EXPECT_EQ(scene(1), "f4 f5 ");
    EXPECT_EQ(navMax(), 2);

    // One scene: the bar reaches the pasted frames too.
    controller.SetDocument(nullptr);
    Build(3, 0);
    controller.GoToKeyFrame(0);
    Frame(0).SelectInTree();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_FRAMES));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PASTE_FRAMES));
    ASSERT_EQ(doc->GetKeyFrameCount(), 4);
    EXPECT_EQ(navMax(), 4);
}

// Adding and deleting key frames, and their Undo, change the current scene alone: the frames of
// the next scene stay its own.
TEST_F(FrameState, AddedAndDeletedFramesChangeOnlyTheCurrentScene) {
    Build(6, 0);
    SceneList& scenes = SplitScenes(3, "Scene 2");
    for (int k = 0; k < 6; ++k) Frame(k).m_nTweens = k;
    const auto scene = [&](int s) {
        std::string all;
        for (int k = scenes.GetSceneStart(s); k < std::min(scenes.GetSceneEnd(s), doc->GetKeyFrameCount()); ++k)
            all += "f" + std::to_string(Frame(k).m_nTweens) + " ";
        return all;
    };
    const auto firstSceneSize = [&] { return scenes.GetScene(0)->GetFrameCount(); };
    for (int id : {cmd::ID_ADD_BLANK, cmd::ID_ADD_COPY, cmd::ID_ADD_BLANK_TO_END, cmd::ID_ADD_COPY_TO_END}) {
        SCOPED_TRACE(id);
        scenes.SetCurrentScene(0);
        controller.GoToKeyFrame(1);
        ASSERT_TRUE(controller.ExecuteCommand(id));
        EXPECT_EQ(firstSceneSize(), 4);
        EXPECT_EQ(scene(1), "f3 f4 f5 ");
        EXPECT_EQ(scenes.GetCurrentScene(), 0) << "the new frame is the first scene's";
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
        EXPECT_EQ(scene(0), "f0 f1 f2 ");
        EXPECT_EQ(scene(1), "f3 f4 f5 ");
        EXPECT_EQ(scenes.GetCurrentScene(), 0) << "Undo stays in the scene the frame was added to";
        EXPECT_LT(controller.GetCurrentFrameIndex(), 3);
    }

    Frame(1).SelectInTree();
    m_host.QueueAnswer(IDYES);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DELETE_FRAME));
    EXPECT_EQ(scene(0), "f0 f2 ");
    EXPECT_EQ(scene(1), "f3 f4 f5 ");
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(scene(0), "f0 f1 f2 ");
    EXPECT_EQ(scene(1), "f3 f4 f5 ");
}

TEST_F(FrameState, SwapsMoveTheMarkedFramesWithinTheSceneAndKeepTheCurrentFrame) {
    // Six key frames known by their tween counts, in two scenes of three.
    struct Case {
        int scene;
        std::vector<int> marked;
        bool right;
        int current;
        const char* order;  // afterwards; unchanged when the swap is refused
        int currentAfter;
    };
    const Case cases[] = {
        {0, {1}, false, 1, "f1 f0 f2 f3 f4 f5 ", 0},
        {0, {1}, true, 0, "f0 f2 f1 f3 f4 f5 ", 0},
        {0, {0, 1}, true, 2, "f2 f0 f1 f3 f4 f5 ", 0},
        {1, {4}, false, 4, "f0 f1 f2 f4 f3 f5 ", 3},
        {1, {4}, true, 3, "f0 f1 f2 f3 f5 f4 ", 3},
        // The scene's edge frame is marked on that side: nothing moves, also across scenes.
        {0, {0}, false, 0, nullptr, 0},
        {0, {2}, true, 2, nullptr, 2},
        {1, {3}, false, 4, nullptr, 4},
        {1, {5}, true, 5, nullptr, 5},
    };
    for (const Case& c : cases) {
        Build(6, 0);
        SceneList& scenes = SplitScenes(3, "Scene 2");
        scenes.SetCurrentScene(c.scene);
        for (int k = 0; k < 6; ++k) Frame(k).m_nTweens = k;
        for (int k : c.marked) Frame(k).SelectInTree();
        controller.GoToKeyFrame(c.current);
        doc->SetModifiedFlag(false);
        const auto order = [&] {
            std::string all;
            for (int k = 0; k < doc->GetKeyFrameCount(); ++k) all += "f" + std::to_string(Frame(k).m_nTweens) + " ";
            return all;
        };
        const int id = c.right ? cmd::ID_MOVE_FRAMES_LATER : cmd::ID_MOVE_FRAMES_EARLIER;
        const std::string label = std::string(c.right ? "right " : "left ") + std::to_string(c.marked.front());
        EXPECT_EQ(controller.IsCommandEnabled(id), c.order != nullptr) << label;
        EXPECT_EQ(controller.ExecuteCommand(id), c.order != nullptr) << label;
        EXPECT_EQ(order(), c.order ? c.order : "f0 f1 f2 f3 f4 f5 ") << label;
        EXPECT_EQ(controller.GetCurrentFrameIndex(), c.currentAfter) << label;
        EXPECT_EQ(doc->IsModified(), c.order != nullptr) << label;
        controller.SetDocument(nullptr);
    }

    // Swapping back undoes a swap; Undo after a swap never takes out the frame that moved into
    // the place of a frame added before it.
    Build(3, 0);
    for (int k = 0; k < 3; ++k) Frame(k).m_nTweens = k + 1;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BLANK));
    ASSERT_EQ(controller.GetCurrentFrameIndex(), 1);
    Frame(1).SelectInTree();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_MOVE_FRAMES_LATER));
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 2) << "the added frame stays current";
    EXPECT_EQ(Frame(1).m_nTweens, 2);
    controller.ExecuteCommand(cmd::ID_EDIT_UNDO);
    ASSERT_EQ(doc->GetKeyFrameCount(), 4);
    EXPECT_EQ(Frame(1).m_nTweens, 2);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_MOVE_FRAMES_EARLIER));
    EXPECT_EQ(Frame(1).IsTreeSelected(), true);
    EXPECT_EQ(Frame(2).m_nTweens, 2);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);

    // While a preview plays neither swap runs.
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_MOVE_FRAMES_LATER));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_MOVE_FRAMES_LATER));
    controller.Preview().m_bPlaying = 0;
}

TEST_F(FrameState, DeletedFramesComeBackWithUndoAndSurviveSaving) {
    Build(3, 2);
    Frame(1).SelectInTree();
    controller.GoToKeyFrame(1);
    m_host.QueueAnswer(IDYES);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DELETE_FRAME));
    ASSERT_EQ(doc->GetKeyFrameCount(), 2);
    EXPECT_EQ(controller.m_nLastFrameOp, 4);
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_EDIT_UNDO));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    ASSERT_EQ(doc->GetKeyFrameCount(), 3);
    EXPECT_EQ(Frame(1).GetStateCount(), 1) << "the key frame's own undo is untouched";

    ASSERT_TRUE(doc->OnSave(Path("kept.fun")));
    CFunDoc reloaded;
    ASSERT_TRUE(reloaded.OnOpenDocument(Path("kept.fun")));
    ASSERT_EQ(reloaded.GetKeyFrameCount(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(reloaded.GetKeyFrame(k)->GetShapeCount(), 2) << k;

    // An edit after a deletion gives the deletion up: Undo then takes back the edit.
    controller.GoToKeyFrame(0);
    m_host.QueueAnswer(IDYES);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DELETE_FRAME));
    ASSERT_EQ(controller.FrameEdits().FrameUndoCount(), 1);
    Select({0});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FLIP_VERTICALLY));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(doc->GetKeyFrameCount(), 2);
    EXPECT_EQ(controller.FrameEdits().FrameUndoCount(), 0);
    for (int k = 0; k < doc->GetKeyFrameCount(); ++k) Frame(k).SelectInTree();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_DELETE_FRAME));
    EXPECT_EQ(MessageTexts().back(), "Not allowed to delete all the frames.");

    // An added frame is what Undo takes back first.
    for (int k = 0; k < doc->GetKeyFrameCount(); ++k) Frame(k).DeselectInTree();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BLANK));
    EXPECT_EQ(doc->GetKeyFrameCount(), 3);
    EXPECT_EQ(controller.m_nLastFrameOp, 5);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(doc->GetKeyFrameCount(), 2);
}

TEST_F(FrameState, SendToBackMovesTheSelectionUnderEveryShapeInEveryFrame) {
    Build(2, 5);
    Select({2, 3});
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_SEND_TO_BACK));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SEND_TO_BACK));
    for (int k : {0, 1}) EXPECT_EQ(Parents(k), (std::vector<std::string>{"s2", "s3", "s0", "s1", "s4"})) << k;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shape(0, i)->GetShapeParent()->GetLevel(), i);
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_EDIT_UNDO)) << "depth changes cannot be undone";
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_SEND_TO_BACK)) << "the bottom shape is selected";

    // Bring Forward: directly above the next shape up, in order.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BRING_FORWARD));
    EXPECT_EQ(Parents(1), (std::vector<std::string>{"s0", "s2", "s3", "s1", "s4"}));

    // A mask may not come within another mask's depth.
    parents[4]->SetIsMask(1);
    parents[4]->SetMaskDepth(2);
    parents[0]->SetIsMask(1);
    parents[0]->SetMaskDepth(1);
    Select({0});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BRING_TO_FRONT) == false);
    EXPECT_EQ(MessageTexts().back(),
              "Mask would fall within masking depth of another mask so level change is cancelled");
    EXPECT_EQ(Parents(0), (std::vector<std::string>{"s0", "s2", "s3", "s1", "s4"}));
}

TEST_F(FrameState, EveryEditingCommandStandsStillWhilePlaying) {
    Build(3, 2);
    Select({0, 1});
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_SHAPES));
    Frame(1).SelectInTree();
    Frame(2).SelectInTree();
    controller.Preview().m_bPlaying = 1;
    const unsigned tool = controller.m_Tools.currentTool;
    for (int id : std::initializer_list<int>{cmd::ID_NUDGE_RIGHT,
                                             cmd::ID_COPY_SHAPES,
                                             cmd::ID_CUT_SHAPES,
                                             cmd::ID_PASTE_SHAPES,
                                             cmd::ID_PASTE_COMPLETE_COPY,
                                             cmd::ID_PASTE_SHAPES_TO_END,
                                             cmd::ID_COPY_FRAMES,
                                             cmd::ID_CUT_FRAMES,
                                             cmd::ID_PASTE_FRAMES,
                                             cmd::ID_REVERSE_FRAMES,
                                             cmd::ID_DELETE_KEY,
                                             cmd::ID_DELETE_SHAPES,
                                             cmd::ID_DELETE_FRAME,
                                             cmd::ID_SEND_TO_BACK,
                                             cmd::ID_BRING_FORWARD,
                                             cmd::ID_ADD_BLANK,
                                             cmd::ID_ADD_COPY,
                                             cmd::ID_EDIT_UNDO,
                                             cmd::ID_EDIT_REDO,
                                             cmd::ID_SCOPE_ALL_FRAMES,
                                             cmd::ID_SELECT_POINTS,
                                             cmd::ID_DRAW_RECTANGLE,
                                             cmd::ID_PAN,
                                             cmd::ID_ZOOM_IN_ON_CLICK,
                                             cmd::ID_MAKE_MASK,
                                             cmd::ID_SHOW_ALL_MASKING,
                                             cmd::ID_ALIGN_LEFT,
                                             cmd::ID_FLIP_HORIZONTALLY,
                                             cmd::ID_FIRST_KEY_FRAME,
                                             cmd::ID_LAST_KEY_FRAME}) {
        EXPECT_FALSE(controller.IsCommandEnabled(id)) << id;
        EXPECT_FALSE(controller.ExecuteCommand(id)) << id;
    }
    controller.Preview().m_bPlaying = 0;
    EXPECT_EQ(controller.m_Tools.currentTool, tool);
    EXPECT_EQ(doc->GetKeyFrameCount(), 3);
    EXPECT_EQ(Frame(0).GetShapeCount(), 2);
    EXPECT_EQ(Frame(0).GetStateCount(), 1);
    EXPECT_FALSE(parents[0]->IsMask());
}

TEST_F(FrameState, CloseWritesEverySettingWithItsTypeAndCancelWritesNone) {
    Build(1, 1);
    namespace fs = std::filesystem;
    const fs::path store = m_dir / "registry.txt";
    app.SetSettingsStore(platform::RegistryStore(store));
    app.m_strWorkingFolder = m_dir.string();
    std::ofstream(m_dir / "~player.swf") << "preview";
    doc->SetModifiedFlag(true);

    m_host.QueueAnswer(platform::IDCANCEL);
    EXPECT_EQ(controller.Window().CloseMainFrame(), WindowEvents::CloseResult::Cancelled);
    EXPECT_FALSE(fs::exists(store));
    EXPECT_TRUE(fs::exists(m_dir / "~player.swf"));
    EXPECT_TRUE(doc->IsModified());

    // The grid chosen from the Options menu is the one written.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_GRID_12));
    m_host.QueueAnswer(platform::IDNO);
    EXPECT_EQ(controller.Window().CloseMainFrame(), WindowEvents::CloseResult::Closed);
    EXPECT_FALSE(fs::exists(m_dir / "~player.swf"));
    const platform::RegistryStore written(store);
    struct Row {
        const char* name;
        std::uint32_t type;
    };
    for (const Row& r : {Row{"nNavToolBarPos", platform::REG_DWORD}, Row{"nGridSize", platform::REG_DWORD},
                         Row{"nPrevFontSizeUnit", platform::REG_DWORD}, Row{"AudEditors", platform::REG_MULTI_SZ},
                         Row{"ImgEditorLocs", platform::REG_MULTI_SZ}, Row{"Last Version", platform::REG_SZ},
                         Row{"PrevFontName", platform::REG_SZ}}) {
        platform::RegData data;
        ASSERT_EQ(written.Read(app::kSettingsKey, r.name, data), platform::RegStatus::Ok) << r.name;
        EXPECT_EQ(data.type, r.type) << r.name;
    }
    std::uint32_t grid = 0;
    written.ReadDword(app::kSettingsKey, "nGridSize", grid);
    EXPECT_EQ(grid, 12u);
}

// A host that cannot make timers.
class TimerlessCloseHost : public platform::ScriptedHost {
public:
    int StartTimer(unsigned, TimerCallback) override { return 0; }
};

// A committed close hands the window over to a one-shot timer of 500 ms, which ends it once; a
// cancelled one starts none; without a timer the user is told and the window ends at once.
TEST_F(FrameState, ACommittedCloseEndsOnItsTimerOnce) {
    Build(1, 1);
    app.SetSettingsStore(platform::RegistryStore(m_dir / "registry.txt"));
    int finished = 0;
    const auto finish = [&finished] { ++finished; };
    FrameTimers& timers = controller.Commands().Timers();

    doc->SetModifiedFlag(true);
    m_host.QueueAnswer(platform::IDCANCEL);
    EXPECT_EQ(controller.Window().CloseMainFrame({}, {}, finish), WindowEvents::CloseResult::Cancelled);
    EXPECT_EQ(timers.CloseTimer(), 0);
    EXPECT_EQ(m_host.RunningTimerCount(), 0u);

    m_host.QueueAnswer(platform::IDNO);
    EXPECT_EQ(controller.Window().CloseMainFrame({}, {}, finish), WindowEvents::CloseResult::Closed);
    const int timer = timers.CloseTimer();
    EXPECT_EQ(m_host.TimerInterval(timer), 500u);
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(m_host.FireTimer(timer));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(m_host.IsTimerRunning(timer)) << "a one-shot timer";
    EXPECT_EQ(timers.CloseTimer(), 0);

    TimerlessCloseHost none;
    platform::HostGuard noTimers(none);
    EXPECT_EQ(controller.Window().CloseMainFrame({}, {}, finish), WindowEvents::CloseResult::Closed);
    EXPECT_EQ(finished, 2);
    ASSERT_EQ(none.Messages().size(), 1u);
    EXPECT_EQ(none.Messages()[0].text, "Unable to obtain timer");
    EXPECT_EQ(none.Messages()[0].caption, "IDT_TIMER_1");
}

// With "TraceExit" on, every step of a committed close leaves its line, in order, and the window
// closes the score, then the Movie Overview, then the rest between the lines that name them.
TEST_F(FrameState, CloseTracesItsStepsAndClosesTheScoreBeforeTheOverview) {
    Build(1, 1);
    namespace fs = std::filesystem;
    app.SetSettingsStore(platform::RegistryStore(m_dir / "registry.txt"));
    app.m_strWorkingFolder = m_dir.string();
    app.m_bTraceExit = 1;
    fs::remove(app::TraceLogPath());
    const auto traced = [] {
        std::ifstream in(app::TraceLogPath(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    std::vector<std::string> closed;
    const auto closeWindows = [&](WindowEvents::CloseStage stage) {
        // The line last written when the stage's windows close.
        std::string at = traced();
        if (at.ends_with("\r\n")) at.resize(at.size() - 2);
        const size_t start = at.rfind('\n');
        const char* names[] = {"score", "overview", "others"};
        closed.push_back(std::string(names[static_cast<int>(stage)]) + " after " +
                         at.substr(start == std::string::npos ? 0 : start + 1));
    };
    EXPECT_EQ(controller.Window().CloseMainFrame({}, closeWindows), WindowEvents::CloseResult::Closed);
    const std::string trace = traced();
    size_t last = 0;
    for (const char* line :
         {"after HideSubMenuBar()", "before registry outputs", "before outputting audio editors",
          "before outputting image editors", "before destructing audio editors", "before destructing image editors",
          "before deleting tempbuf.fun", "before deleting test.html", "before closing scoredlg",
          "before closing explorerdlg", "after closing all dialogs"}) {
        const size_t at = trace.find(std::string(line) + "\r\n");
        ASSERT_NE(at, std::string::npos) << line << " in\n" << trace;
        EXPECT_GE(at, last) << line;
        last = at;
    }
    EXPECT_EQ(closed, (std::vector<std::string>{"score after before closing scoredlg",
                                                "overview after before closing explorerdlg",
                                                "others after before closing explorerdlg"}));
}

}  // namespace
}  // namespace glim::test
