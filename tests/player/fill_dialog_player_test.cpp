// Rectangles filled through Fill Selected Shapes (a solid colour, a radial gradient of three stops,
// a picture), exported and played: each shows its fill's colours at chosen points.

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "base/settings/program_settings.h"
#include "document/doc_fixture.h"
#include "editor/colour/colour_dialog.h"
#include "editor/context/editor_context.h"
#include "editor/state/stage_view.h"
#include "editor/table/command_ids.h"
#include "editor/tools/mouse_tool.h"
#include "formats/image/image_file.h"
#include "model/movie/key_frame.h"
#include "render/canvas/canvas_image.h"
#include "render/canvas/raster_canvas.h"
#include "support/editor_session.h"
#include "support/player.h"
#include "support/quartered_picture.h"
#include "support/stage_mouse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace glim::test {
namespace {

namespace ecol = editor::colour;

class FillDialogPlayerTest : public DocTest {
protected:
    void TearDown() override {
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }
    // Selects the shape under the point and fills it through the Shape Fill dialog.
    void Fill(PointI at, const std::function<void(ecol::ShapeFillDialog&)>& choose) {
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_SELECT_SHAPES));
        test::ClickOnStage(controller, *doc, at);
        std::unique_ptr<ecol::ShapeFillDialog> d = ecol::ShapeFillDialog::Open(controller);
        d->Initialise();
        choose(*d);
        d->Ok();
    }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
};

TEST_F(FillDialogPlayerTest, EachFillShowsItsColoursInThePlayer) {
    doc = NewDoc();
    session.SetDocument(doc.get());
    controller.Stage().SetViewSize(800, 600);
    controller.GoToKeyFrame(0);
    RasterCanvas tile;
    ASSERT_EQ(tile.Create(8, 8), 1);
    tile.Fill(MakeRgb(20, 60, 230));
    ASSERT_TRUE(WriteCanvasPng(tile, Path("tile.png")));
    ASSERT_TRUE(doc->OnSave(Path("fills.fun")));

    for (const auto& [from, to] :
         {std::pair<PointI, PointI>{{30, 40}, {150, 160}}, {{200, 40}, {320, 160}}, {{370, 40}, {490, 160}}}) {
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_RECTANGLE));
        test::DragOnStage(controller, m_host, *doc, from, to, 6);
    }
    ASSERT_EQ(doc->GetKeyFrame(0)->GetShapeCount(), 3);
    Fill({90, 100}, [](ecol::ShapeFillDialog& d) { d.SetColor(MakeRgb(240, 120, 10)); });
    Fill({260, 100}, [](ecol::ShapeFillDialog& d) {
        d.ChooseKind(ecol::kGradientKind);
        d.radial = true;
        d.Bands() = {{MakeRgb(255, 0, 0), 0.0, 0}, {MakeRgb(0, 255, 0), 0.5, 0}, {MakeRgb(0, 0, 255), 1.0, 0}};
    });
    Fill({430, 100}, [](ecol::ShapeFillDialog& d) {
        d.ChooseKind(ecol::kBitmapKind);
        d.SetBitmap("tile.png", true);
    });
    EXPECT_TRUE(m_host.Messages().empty()) << m_host.Messages().front().text;

    const std::string exported = Path("fills.swf");
    m_host.QueueFileAnswer(exported);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EXPORT_AS_SWF));
    const std::filesystem::path stopped = Path("fills-stopped.swf");
    ASSERT_TRUE(testing::StopAtFrame(exported, stopped, 0));

    const struct {
        int x, y, r, g, b;
    } points[] = {
        {60, 70, 240, 120, 10},    {120, 140, 240, 120, 10},  // the solid colour
        {260, 100, 255, 0, 0},                                // the radial gradient's middle: its first stop
        {400, 70, 20, 60, 230},    {460, 140, 20, 60, 230},   // the picture
        {540, 250, 255, 255, 255},                            // the stage beside them
    };
    testing::PlayOptions options = testing::StoppedOptions();
    for (const auto& p : points) options.probes.push_back({p.x, p.y});
    // The gradient's rim: away from the middle the first stop has given way.
    options.probes.push_back({205, 45});
    const testing::PlayResult r = testing::PlaySwf(stopped, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    for (const auto& p : points) testing::ExpectColour(r, p.x, p.y, p.r, p.g, p.b, 24);
    const testing::PlayedPixel* rim = r.Pixel(205, 45);
    ASSERT_NE(rim, nullptr);
    EXPECT_LT(rim->r, 200) << "the rim is past the first stop";
}

// A picture brought in by File > Import... > Image and the same picture given to a drawn
// rectangle, exported and played: each quarter of the picture lies where the file has it, inside
// each shape's own box, as the editor draws them.
TEST_F(FillDialogPlayerTest, APictureShowsEachQuarterInItsBox) {
    doc = NewDoc();
    session.SetDocument(doc.get());
    controller.Stage().SetViewSize(800, 600);
    controller.GoToKeyFrame(0);
    ASSERT_TRUE(WriteImage(QuarteredPicture(), Path("quarters.png"), "png"));
    ASSERT_TRUE(doc->OnSave(Path("quarters.fun")));

    m_host.QueueFileAnswer(Path("quarters.png"));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_IMPORT_IMAGE));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_RECTANGLE));
    test::DragOnStage(controller, m_host, *doc, {60, 40}, {160, 100}, 6);
    ASSERT_EQ(doc->GetKeyFrame(0)->GetShapeCount(), 2);
    Fill({110, 70}, [](ecol::ShapeFillDialog& d) {
        d.ChooseKind(ecol::kBitmapKind);
        d.SetBitmap("quarters.png", true);
    });
    EXPECT_TRUE(m_host.Messages().empty()) << m_host.Messages().front().text;

    const std::string exported = Path("quarters.swf");
    m_host.QueueFileAnswer(exported);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EXPORT_AS_SWF));
    const std::filesystem::path stopped = Path("quarters-stopped.swf");
    ASSERT_TRUE(testing::StopAtFrame(exported, stopped, 0));

    // Inside each quarter, relative to each shape's box on the stage.
    const PointI stage = doc->GetStageOffset();
    std::vector<PointI> corners;
    for (int i = 0; i < 2; ++i) {
        const RectI box = doc->GetKeyFrame(0)->GetShape(i)->Bounds();
        corners.push_back({box.left - stage.x, box.top - stage.y});
    }
    EXPECT_EQ(corners[0], (PointI{269 - stage.x, 173 - stage.y})) << "the imported picture around the centre";
    testing::PlayOptions options = testing::StoppedOptions();
    for (const PointI& c : corners)
        for (const QuarterProbe& p : kQuarterProbes) options.probes.push_back({c.x + p.x, c.y + p.y});
    const testing::PlayResult r = testing::PlaySwf(stopped, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    for (size_t i = 0; i < corners.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "imported" : "filled rectangle");
        for (const QuarterProbe& p : kQuarterProbes)
            testing::ExpectColour(r, corners[i].x + p.x, corners[i].y + p.y, p.r, p.g, p.b, 24);
    }
}

}  // namespace
}  // namespace glim::test
