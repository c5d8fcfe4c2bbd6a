// What the select tools leave behind at the end of a gesture: the drawing state following the
// selected shape, the panes told, a transform tracker put back round the selection after a zoom
// or a pan, and the colour pick of image fills.

#include <memory>
#include <optional>
#include <vector>

#include "base/settings/program_settings.h"
#include "editor/controller/tool_fixture.h"
#include "editor/table/command_ids.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/trackers/rotate_trackers.h"
#include "editor/tools/trackers/tracker_set.h"
#include "editor/tools/trackers/transform_tracker.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_parent.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class SelectReleaseTest : public ToolStageTest {
protected:
    bool Refreshed(unsigned pane) const {
        for (unsigned flags : m_host.Refreshes())
            if (flags & pane) return true;
        return false;
    }
};

TEST_F(SelectReleaseTest, ASelectionTakesTheDrawingStateOfTheTopSelectedShape) {
    MakeStage(1, {{10, 10, 40}, {100, 10, 40}});
    ShapeAt(0, 1)->SetBorderWidth(5);
    ShapeAt(0, 1)->MarkUnfilled();
    SelectOnly(0, {});
    controller.m_Tools.currentTool = cmd::ID_SELECT_SHAPES;
    // A band round the unfilled square (a click inside it would miss: it has no body).
    Drag(View(90, 0), View(150, 60));
    ASSERT_TRUE(ShapeAt(0, 1)->IsSelected());
    ASSERT_FALSE(ShapeAt(0, 0)->IsSelected());
    EXPECT_EQ(controller.Input().Gesture().drawing.lineWidth, 5);
    EXPECT_FALSE(controller.m_bFilled);
    EXPECT_TRUE(Refreshed(platform::REFRESH_PROPERTIES));
    EXPECT_TRUE(Refreshed(platform::REFRESH_OVERVIEW));
    // Filled Shape now fills the unfilled shape at the first press (it toggled the other way
    // while the drawing state still said filled).
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FILLED_SHAPE));
    EXPECT_TRUE(ShapeAt(0, 1)->IsFilled());

    // A click on the empty stage selects nothing and leaves the drawing state.
    m_host.ClearRecords();
    Click(View(300, 300));
    EXPECT_FALSE(ShapeAt(0, 1)->IsSelected());
    EXPECT_EQ(controller.Input().Gesture().drawing.lineWidth, 5);
    EXPECT_TRUE(Refreshed(platform::REFRESH_PROPERTIES));
}

TEST_F(SelectReleaseTest, TheDrawingDefaultsComeFromTheSettingsAndGoBack) {
    MakeStage(1, {});
    app::MainFrameSettings settings;
    settings.m_nFillColorDef = MakeRgb(250, 140, 20);
    settings.m_nBorderColorDef = MakeRgb(0, 0, 200);
    settings.m_nBorderThickDef = 4;
    settings.m_nFillTransDef = 30;
    TakeDrawingDefaults(controller.Input().Gesture().drawing, settings);
    controller.m_Tools.currentTool = cmd::ID_DRAW_RECTANGLE;
    Drag(View(20, 20), View(120, 80));
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 1);
    const ShapeByFrame& drawn = *ShapeAt(0, 0);
    EXPECT_EQ(drawn.GetBodyColor(), settings.m_nFillColorDef);
    EXPECT_EQ(drawn.GetBorderColor(), settings.m_nBorderColorDef);
    EXPECT_EQ(drawn.GetBodyTrans(), 30u);

    app::MainFrameSettings written;
    controller.Input().Gesture().drawing.lineColour = MakeRgb(9, 9, 9);
    GiveDrawingDefaults(controller.Input().Gesture().drawing, written);
    EXPECT_EQ(written.m_nFillColorDef, settings.m_nFillColorDef);
    EXPECT_EQ(written.m_nBorderColorDef, MakeRgb(9, 9, 9));
    EXPECT_EQ(written.m_nBorderThickDef, 4);
    EXPECT_EQ(written.m_nFillTransDef, 30);
}

TEST_F(SelectReleaseTest, ATrackerGoesBackRoundTheSelectionAfterAZoomOrAPan) {
    MakeStage(1, {{100, 100, 50}});
    controller.Stage().SetViewSize(600, 400);
    controller.m_Tools.currentTool = cmd::ID_SELECT_SHAPES;
    ASSERT_TRUE(controller.ExecuteCommand(RotateTracker::kId));
    ASSERT_EQ(controller.m_Tools.currentTracker, RotateTracker::kId);
    const RectI before = ActiveTransformTracker(controller)->Box();
    ASSERT_EQ(before.Width(), 50);

    // The zoom box keeps the tracker and puts it round the selection at the new zoom.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ZOOM_DRAGGED_RECT));
    Drag(View(100, 100), View(150, 150), 0, false);
    ASSERT_NE(controller.Stage().Zoom(), 1.0f);
    ASSERT_EQ(controller.m_Tools.currentTracker, RotateTracker::kId);
    const RectI zoomed = ActiveTransformTracker(controller)->Box();
    EXPECT_EQ(zoomed.Width(), static_cast<int>(50 * controller.Stage().Zoom()));
    EXPECT_EQ(zoomed.left, View(100, 100).x);

    // A pan giving the tracker back puts it where the stage went.
    controller.Input().m_nReturnTool = cmd::ID_SELECT_SHAPES;
    controller.Input().m_nReturnTracker = RotateTracker::kId;
    controller.m_Tools.currentTool = cmd::ID_PAN;
    controller.m_Tools.currentTracker = 0;
    Drag(PointI{300, 200}, PointI{340, 180}, 0, false);
    ASSERT_EQ(controller.m_Tools.currentTracker, RotateTracker::kId);
    EXPECT_EQ(ActiveTransformTracker(controller)->Box().left, View(100, 100).x);
    EXPECT_EQ(ActiveTransformTracker(controller)->Box().left, zoomed.left + 40);

    // With nothing selected the tracker and the tool end.
    SelectOnly(0, {});
    controller.Input().m_nReturnTool = cmd::ID_SELECT_SHAPES;
    controller.Input().m_nReturnTracker = RotateTracker::kId;
    controller.m_Tools.currentTool = cmd::ID_PAN;
    controller.m_Tools.currentTracker = 0;
    Drag(PointI{300, 200}, PointI{310, 200}, 0, false);
    EXPECT_EQ(controller.m_Tools.currentTracker, 0);
    EXPECT_EQ(controller.m_Tools.currentTool, 0);
}

TEST_F(SelectReleaseTest, TheColourPickReadsThePixelOfAnImageFill) {
    MakeStage(1, {{10, 10, 40}});
    CFunMovie& movie = *doc->GetCurrentMovie();
    movie.m_ShapeBitmaps.push_back(std::make_unique<CShapeBitmap>("photo.png"));
    parents[0]->SetBitmap(movie.m_ShapeBitmaps.back().get());
    ShapeAt(0, 0)->SetBodyColor(0x112233);
    std::vector<ColorRef> picked;
    std::vector<PointI> read;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PICK_COLOUR));
    controller.Input().Gesture().pickActive = true;
    controller.Input().Gesture().pick = [&](const PickResult& r) { picked.push_back(r.colour); };
    controller.Input().Gesture().readPixel = [&](PointI p) -> std::optional<ColorRef> {
        read.push_back(p);
        return ColorRef{0x445566};
    };
    Click(View(30, 30));
    EXPECT_EQ(read, (std::vector<PointI>{View(30, 30)}));
    EXPECT_EQ(picked, (std::vector<ColorRef>{0x445566})) << "the image's pixel, not the body colour";
    parents[0]->SetBitmap(nullptr);
}

}  // namespace
}  // namespace glim::test
