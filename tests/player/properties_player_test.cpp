// A line width picked in the Object Properties panel for two selected squares: the row shows it,
// the saved document keeps it, and the player draws both borders as wide as the editor does.

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/controller/selected_square.h"
#include "editor/properties/properties_commands.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/editor_session.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

namespace glim::test {
namespace {

// How many pixels across a run are mostly the border's blue.
int BlueRun(const std::vector<std::uint32_t>& rgb) {
    int n = 0;
    // Each colour is 0xRRGGBB, so the low byte is blue and the shift leaves red; green is not
    // looked at. Pure blue counts, while the yellow fill fails on blue (0) and the white stage on
    // red (255). An edge pixel blended half with white has red near 127 and is not counted either.
    for (std::uint32_t c : rgb) n += ((c & 0xFF) > 160 && (c >> 16) < 110) ? 1 : 0;
    return n;
}

class PropertiesPlayerTest : public DocTest {
protected:
    void TearDown() override {
        // The session holds only a raw pointer to the document, so it lets go before the base
        // fixture is torn down.
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }
    // Declaration order matters: the session is built on `app`, and `controller` refers into the
    // session. Destruction runs backwards, so the document and the app outlive the session.
    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
};

TEST_F(PropertiesPlayerTest, APickedLineWidthIsSavedAndPlayedAsTheEditorDrawsIt) {
    doc = NewDoc();
    session.SetDocument(doc.get());
    CFunMovie& movie = *doc->GetCurrentMovie();
    const PointI o = doc->GetStageOffset();
    const int lefts[2] = {50, 200};
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<NSidedShape>(i == 0 ? "a" : "b", 1);
        p->AssignNextLevel(movie);
        // Taken before the move, which leaves `p` null; the movie owns the shape afterwards.
        CShapeParent* parent = p.get();
        movie.AddShapeParent(std::move(p));
        NSidedByFrame* s =
            AddSelectedSquare(*doc, 0, parent, static_cast<float>(o.x + lefts[i]), static_cast<float>(o.y + 50), 80);
        s->SetBodyColor(MakeRgb(255, 255, 0));
        s->SetBorderColor(MakeRgb(0, 0, 255));
    }
    controller.GoToKeyFrame(0);

    // Ctrl+F3, then "3" from the Line width row's drop list.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_VIEW_PROPERTIES));
    editor::props::PropertiesManager& manager = controller.Commands().Properties().Manager();
    editor::props::PropertiesPanel* panel = manager.Panel();
    ASSERT_EQ(panel->Kind(), editor::props::PanelKind::Shape);
    const std::vector<editor::props::PropRow>& rows = panel->List(editor::props::ListId::All);
    int row = -1;
    // 5 is the row's id, while SelectRow takes its position in the list, so the position is
    // searched for. With no such row it stays -1 and the assertion below stops the test.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].id == 5) row = static_cast<int>(i);
    ASSERT_GE(row, 0);
    manager.Send(panel->SelectRow(editor::props::ListId::All, row));
    ASSERT_EQ(panel->FindRow(editor::props::ListId::All, 5)->choices[5].text, "3");
    manager.Send(panel->PickChoice(editor::props::ListId::All, 5));
    manager.Refresh();
    EXPECT_EQ(manager.Panel()->FindRow(editor::props::ListId::All, 5)->ValueText(), "3");

    // The saved document keeps the width of both borders.
    const std::string saved = Path("widths.fun");
    ASSERT_TRUE(doc->OnSave(saved));
    {
        // A second document, so the widths checked come from the file and not from the shapes
        // still in memory.
        auto reread = NewDoc();
        ASSERT_TRUE(reread->OnOpenDocument(saved));
        ASSERT_EQ(reread->GetKeyFrame(0)->GetShapeCount(), 2);
        for (int i = 0; i < 2; ++i) EXPECT_EQ(reread->GetKeyFrame(0)->GetShape(i)->GetBorderWidth(), 3u) << i;
    }

    // The editor's picture of the stage, and the player's, across each square's left edge.
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(550, 200), 1);
    canvas.Fill(0xFFFFFF);
    for (int i = 0; i < 2; ++i) doc->GetKeyFrame(0)->GetShape(i)->Deselect();
    draw::KeyFrameDrawArgs args;
    args.kinds = &doc->Kinds();
    args.canvas = &canvas;
    // The squares were placed with the stage offset added; taking it off again puts stage point
    // (50, 90) on canvas pixel (50, 90), the same coordinates the player is probed at.
    args.origin = PointI{-o.x, -o.y};
    args.drawMarks = false;
    draw::DrawKeyFrame(*doc->GetKeyFrame(0), args);

    const std::string exported = Path("widths.swf");
    // The export command asks the host for a file name, so the answer has to be queued before it
    // runs.
    m_host.QueueFileAnswer(exported);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EXPORT_AS_SWF));
    const std::filesystem::path stopped = Path("widths-stopped.swf");
    ASSERT_TRUE(testing::StopAtFrame(exported, stopped, 0));
    testing::PlayOptions options = testing::StoppedOptions();
    // Eleven pixels around each left edge, x 45 to 55 and 195 to 205.
    for (int left : lefts)
        for (int x = left - 5; x <= left + 5; ++x) options.probes.push_back({x, 90});
    const testing::PlayResult r = testing::PlaySwf(stopped, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    for (int left : lefts) {
        std::vector<std::uint32_t> ours, played;
        for (int x = left - 5; x <= left + 5; ++x) {
            const ColorRef c = canvas.GetPixel(x, 90);
            // Both runs are packed as 0xRRGGBB, the layout BlueRun reads.
            ours.push_back(
                static_cast<std::uint32_t>((render::RedOf(c) << 16) | (render::GreenOf(c) << 8) | render::BlueOf(c)));
            const testing::PlayedPixel* p = r.Pixel(x, 90);
            ASSERT_NE(p, nullptr);
            played.push_back((static_cast<std::uint32_t>(p->r) << 16) | (static_cast<std::uint32_t>(p->g) << 8) |
                             static_cast<std::uint32_t>(p->b));
        }
        EXPECT_EQ(BlueRun(ours), 3) << "the editor draws a 3-pixel border at " << left;
        // The player may blend the border's outer pixels below BlueRun's thresholds, so 2 to 4
        // pass here, where the editor's run must be exactly 3.
        EXPECT_NEAR(BlueRun(played), 3, 1) << "the player draws it as wide at " << left;
    }
}

}  // namespace
}  // namespace glim::test
