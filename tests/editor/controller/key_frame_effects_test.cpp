// A key frame the user goes to shows its shapes' transitions, spins and rotations as they stand
// in that key frame: an ellipse drawn with the mouse and spun 90 degrees a key frame is whole in
// its first key frame and edge on, drawn nowhere, in its second; faded in over two key frames it
// is invisible in the first and half faded in the second. A plain n-sided square and a vertex
// shape do the same.

#include "editor/commands/key_frame_services.h"
#include "editor/controller/tool_fixture.h"
#include "editor/table/command_ids.h"
#include "effects/canned/canned_effects.h"
#include "kinds/vertex/vertex_shape.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

#include <gtest/gtest.h>

namespace glim::test {
namespace {

class KeyFrameEffects : public ToolStageTest {
protected:
    // The ellipse (filled orange, no outline) from (200, 120) to (320, 200) in two key frames,
    // carrying the effect.
    void MakeEllipse(CannedEffectKind kind, const CannedEffectValues& values) {
        if (doc) controller.SetDocument(nullptr);
        MakeStage(1, {});
        app::MainFrameSettings settings;
        settings.m_nFillColorDef = MakeRgb(250, 140, 20);
        settings.m_nBorderThickDef = 0;
        editor::TakeDrawingDefaults(controller.Input().Gesture().drawing, settings);
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_ELLIPSE));
        Drag(View(200, 120), View(320, 200));
        ASSERT_EQ(KeyFrame(0).GetShapeCount(), 1);
        ShapeByFrame* ellipse = ShapeAt(0, 0);
        ellipse->Select();
        editor::InsertKeyFrames(*doc->GetCurrentMovie(), *doc, &KeyFrame(0), 0, 1);
        // The ellipse already spans the movie: the effect needs no room.
        ASSERT_EQ(AddCannedEffect(*ellipse, kind, values, {}, *doc), 1);
        ASSERT_EQ(doc->GetKeyFrameCount(), 2);
    }
    // A filled orange square without an outline from (200, 100), 120 wide, in two key frames,
    // carrying the effect: a plain n-sided shape, or a vertex shape.
    void MakeSquare(bool vertex, CannedEffectKind kind, const CannedEffectValues& values) {
        if (doc) controller.SetDocument(nullptr);
        MakeStage(2, {});
        CFunMovie& movie = *doc->GetCurrentMovie();
        std::unique_ptr<CShapeParent> owned;
        if (vertex)
            owned = std::make_unique<ShapeWV>("square");
        else
            owned = std::make_unique<NSidedShape>("square", 1);
        CShapeParent* parent = owned.get();
        owned->AssignNextLevel(movie);
        movie.AddShapeParent(std::move(owned));
        ShapeByFrame* first = nullptr;
        for (int k = 0; k < 2; ++k) {
            std::unique_ptr<ShapeWVByFrame> square;
            if (vertex) {
                square = std::make_unique<ShapeWVByFrame>();
                square->SetShapeParent(parent);
            } else {
                square = std::make_unique<NSidedByFrame>(parent, 0, 0, 0, 1);
            }
            for (PointF q : {PointF{200, 100}, PointF{320, 100}, PointF{320, 220}, PointF{200, 220}})
                square->AddLineVertexAt(q.x, q.y, 0);
            square->m_bFilled = 1;
            square->SetBorderWidth(0);
            square->SetBodyColor(MakeRgb(250, 140, 20));
            if (k == 0) {
                square->Select();
                first = square.get();
            }
            std::unique_ptr<ShapeByFrame> state = std::move(square);
            ASSERT_TRUE(KeyFrame(k).AddShapeNoUndo(state, doc.get()));
        }
        controller.GoToKeyFrame(0);
        ASSERT_EQ(AddCannedEffect(*first, kind, values, {}, *doc), 1);
        ASSERT_EQ(doc->GetKeyFrameCount(), 2);
    }
    // The colour the current key frame shows at a point, drawn as the view draws it.
    ColorRef At(int keyFrame, int x, int y) {
        controller.GoToKeyFrame(keyFrame);
        RasterCanvas canvas;
        EXPECT_EQ(canvas.Create(400, 300), 1);
        canvas.Fill(0xFFFFFF);
        glim::draw::KeyFrameDrawArgs args;
        args.kinds = &doc->Kinds();
        args.canvas = &canvas;
        args.drawMarks = false;
        glim::draw::DrawKeyFrame(KeyFrame(keyFrame), args);
        return canvas.GetPixel(x, y);
    }
    // The colour at the middle of the ellipse and of the square.
    ColorRef MiddleOf(int keyFrame) { return At(keyFrame, 260, 160); }
};

TEST_F(KeyFrameEffects, EachKeyFrameShowsTheEffectWhereItStands) {
    CannedEffectValues spin;
    spin.degrees = 90;
    MakeEllipse(CannedEffectKind::Spin, spin);
    EXPECT_EQ(MiddleOf(0), MakeRgb(250, 140, 20));
    EXPECT_EQ(MiddleOf(1), 0xFFFFFFu) << "edge on";
    EXPECT_EQ(MiddleOf(0), MakeRgb(250, 140, 20)) << "whole again back in the first key frame";

    CannedEffectValues fade;
    fade.duration = 2;
    MakeEllipse(CannedEffectKind::FadeIn, fade);
    EXPECT_EQ(MiddleOf(0), 0xFFFFFFu);
    const ColorRef half = MiddleOf(1);
    EXPECT_NEAR(render::GreenOf(half), (140 + 255) / 2, 3);
    EXPECT_NEAR(render::BlueOf(half), (20 + 255) / 2, 3);
}

TEST_F(KeyFrameEffects, PlainAndVertexShapesShowTheirEffectsInEachKeyFrame) {
    for (bool vertex : {false, true}) {
        SCOPED_TRACE(vertex ? "vertex shape" : "n-sided shape");
        CannedEffectValues spin;
        spin.degrees = 90;
        MakeSquare(vertex, CannedEffectKind::Spin, spin);
        EXPECT_EQ(MiddleOf(0), MakeRgb(250, 140, 20));
        EXPECT_EQ(MiddleOf(1), 0xFFFFFFu) << "edge on";

        CannedEffectValues fade;
        fade.duration = 2;
        MakeSquare(vertex, CannedEffectKind::FadeIn, fade);
        EXPECT_EQ(MiddleOf(0), 0xFFFFFFu);
        const ColorRef half = MiddleOf(1);
        EXPECT_NEAR(render::GreenOf(half), (140 + 255) / 2, 3);
        EXPECT_NEAR(render::BlueOf(half), (20 + 255) / 2, 3);

        CannedEffectValues grow;
        grow.duration = 2;
        MakeSquare(vertex, CannedEffectKind::Grow, grow);
        // 20 units from the middle: a twentieth of its size about its middle in the first key
        // frame (6 units wide), half way to its full size in the second (63 wide).
        EXPECT_EQ(At(0, 240, 140), 0xFFFFFFu) << "not grown yet";
        EXPECT_EQ(At(1, 240, 140), MakeRgb(250, 140, 20));
    }
}

}  // namespace
}  // namespace glim::test
