// A key frame the user goes to shows its shapes' transitions, spins and rotations as they stand
// in that key frame: an ellipse drawn with the mouse and spun 90 degrees a key frame is whole in
// its first key frame and edge on, drawn nowhere, in its second; faded in over two key frames it
// is invisible in the first and half faded in the second.

#include "editor/commands/command_ids.h"
#include "editor/frame/key_frame_services.h"
#include "editor/frame/tool_fixture.h"
#include "effects/canned/canned_effects.h"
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
        editor::TakeDrawingDefaults(controller.Gesture().drawing, settings);
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_ELLIPSE));
        Drag(View(200, 120), View(320, 200));
        ASSERT_EQ(KeyFrame(0).GetShapeCount(), 1);
        ShapeByFrame* ellipse = ShapeAt(0, 0);
        ellipse->Select();
        editor::InsertKeyFrames(*doc->GetCurrentMovie(), *doc, &KeyFrame(0), 0, 1);
        ASSERT_EQ(AddCannedEffect(*ellipse, kind, values, *doc->GetCurrentMovie(), *doc), 1);
        ASSERT_EQ(doc->GetKeyFrameCount(), 2);
    }
    // The colour the current key frame shows at the ellipse's middle, drawn as the view draws it.
    ColorRef MiddleOf(int keyFrame) {
        controller.GoToKeyFrame(keyFrame);
        RasterCanvas canvas;
        EXPECT_EQ(canvas.Create(400, 300), 1);
        canvas.Fill(0xFFFFFF);
        glim::draw::KeyFrameDrawArgs args;
        args.kinds = &doc->Kinds();
        args.canvas = &canvas;
        args.drawMarks = false;
        glim::draw::DrawKeyFrame(KeyFrame(keyFrame), args);
        return canvas.GetPixel(260, 160);
    }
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

}  // namespace
}  // namespace glim::test
