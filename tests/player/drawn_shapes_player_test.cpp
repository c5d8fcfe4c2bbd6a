// Shapes drawn, moved and turned with the mouse tools, exported and played: at points inside and
// outside each shape the player shows what the editor's canvas shows.

#include "base/app/fun_app.h"
#include "base/settings/program_settings.h"
#include "document/doc_fixture.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "editor/tools/mouse_tool.h"
#include "editor/tools/trackers/rotate_trackers.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/editor_session.h"
#include "support/player.h"
#include "support/stage_mouse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace glim::test {
namespace {

class DrawnShapesPlayerTest : public DocTest {
protected:
    void TearDown() override {
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }
    void DragOnStage(PointI from, PointI to, int steps = 6) {
        test::DragOnStage(controller, m_host, *doc, from, to, steps);
    }
    void ClickOnStage(PointI at) { test::ClickOnStage(controller, *doc, at); }
    // A new document in an 800 x 600 view, drawn in these settings' fill, border and thickness.
    void StartDrawing(const app::MainFrameSettings& settings) {
        doc = NewDoc();
        session.SetDocument(doc.get());
        controller.Stage().SetViewSize(800, 600);
        controller.GoToKeyFrame(0);
        editor::TakeDrawingDefaults(controller.Input().Gesture().drawing, settings);
    }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
};

TEST_F(DrawnShapesPlayerTest, TheMovieShowsTheShapesWhereTheyWereDrawnMovedAndTurned) {
    app::MainFrameSettings settings;
    settings.m_nFillColorDef = MakeRgb(250, 140, 20);
    settings.m_nBorderColorDef = MakeRgb(20, 40, 200);
    settings.m_nBorderThickDef = 6;
    StartDrawing(settings);

    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_RECTANGLE));
    DragOnStage({40, 40}, {140, 100});
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_ELLIPSE));
    DragOnStage({200, 40}, {320, 100});
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FREEHAND_LINE));
    DragOnStage({60, 220}, {300, 220}, 40);
    CKeyFrame& kf = *doc->GetKeyFrame(0);
    ASSERT_EQ(kf.GetShapeCount(), 3);
    // The rectangle moved by 30, 20; the ellipse turned a quarter about its centre.
    ClickOnStage({90, 70});
    DragOnStage({90, 70}, {120, 90});
    ClickOnStage({260, 70});
    ASSERT_TRUE(controller.ExecuteCommand(editor::RotateTracker::kId));
    DragOnStage({300, 70}, {260, 110}, 12);
    const RectI turned = kf.GetShape(1)->Bounds();
    ASSERT_LT(turned.Width(), turned.Height()) << "the ellipse stands upright";

    const PointI stage = doc->GetStageOffset();
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(550, 300), 1);
    canvas.Fill(0xFFFFFF);
    draw::KeyFrameDrawArgs args;
    args.kinds = &doc->Kinds();
    args.canvas = &canvas;
    args.origin = PointI{-stage.x, -stage.y};
    args.drawMarks = false;
    draw::DrawKeyFrame(kf, args);

    const std::string exported = Path("drawn.swf");
    m_host.QueueFileAnswer(exported);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EXPORT_AS_SWF));
    const std::filesystem::path stopped = Path("drawn-stopped.swf");
    ASSERT_TRUE(testing::StopAtFrame(exported, stopped, 0));

    // Inside and outside each shape as it stands now, and where it stood before it moved or turned.
    const std::vector<std::pair<int, int>> points = {
        {120, 90},  {90, 75},  {200, 150}, {50, 45},   // the rectangle, its old corner
        {260, 70},  {260, 35}, {260, 105}, {310, 70},  // the upright ellipse, its old end
        {180, 220}, {80, 220}, {180, 240}, {20, 280},  // the line, beside it, the empty stage
    };
    testing::PlayOptions options = testing::StoppedOptions();
    for (auto p : points) options.probes.push_back(p);
    const testing::PlayResult r = testing::PlaySwf(stopped, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    for (auto [x, y] : points) {
        const ColorRef ours = canvas.GetPixel(x, y);
        testing::ExpectColour(r, x, y, render::RedOf(ours), render::GreenOf(ours), render::BlueOf(ours), 24);
    }
    // The canvas itself shows each shape in the drawing defaults, not white.
    EXPECT_EQ(canvas.GetPixel(120, 90), settings.m_nFillColorDef);
    EXPECT_EQ(canvas.GetPixel(260, 70), settings.m_nFillColorDef);
}

// Shapes > Add Button, a rectangle drawn in the middle of the stage in the Up state, back to the
// main movie: the played movie shows the button where the rectangle was drawn.
TEST_F(DrawnShapesPlayerTest, AButtonDrawnInItsUpStatePlaysWhereItWasDrawn) {
    app::MainFrameSettings settings;
    settings.m_nFillColorDef = MakeRgb(250, 140, 20);
    StartDrawing(settings);

    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_ADD_BUTTON));
    ASSERT_TRUE(controller.IsSymbolState());
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_RECTANGLE));
    DragOnStage({225, 100}, {325, 200});
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EXIT_BUTTON_STATES));
    ASSERT_TRUE(controller.IsMainMovieCurrent());

    const std::string exported = Path("button.swf");
    m_host.QueueFileAnswer(exported);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EXPORT_AS_SWF));
    const std::filesystem::path stopped = Path("button-stopped.swf");
    ASSERT_TRUE(testing::StopAtFrame(exported, stopped, 0));
    testing::PlayOptions options = testing::StoppedOptions();
    options.probes = {{275, 150}, {235, 110}, {315, 190}, {200, 80}, {400, 250}};
    const testing::PlayResult r = testing::PlaySwf(stopped, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{275, 150}, {235, 110}, {315, 190}})
        testing::ExpectColour(r, x, y, 250, 140, 20, 24);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{200, 80}, {400, 250}})
        testing::ExpectColour(r, x, y, 255, 255, 255, 24);
}

}  // namespace
}  // namespace glim::test
