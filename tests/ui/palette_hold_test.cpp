// The bones palette's transform button on the real main window: a short click arms Resize/Scale,
// holding it until its repeat timer fires opens the transform tools beside it instead, and a move
// of the select tool closes that pop-up again.

#include <QTest>
#include <QToolButton>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "editor/commands/command_ids.h"
#include "editor/frame/bones_commands.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/tool_palette.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

class PaletteHold : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        guard = std::make_unique<platform::HostGuard>(answers);
        ASSERT_TRUE(controller.StartFirstDocument(doc, ""));
        // A selected square for Resize/Scale to go round.
        auto parent = std::make_unique<NSidedShape>("Square", 1);
        NSidedShape* square = parent.get();
        doc.GetCurrentMovie()->AddShapeParent(std::move(parent));
        auto state = std::make_unique<NSidedByFrame>(square, 0, 0, 0, 1);
        for (PointF p : {PointF{100, 100}, PointF{160, 100}, PointF{160, 160}, PointF{100, 160}})
            state->AddLineVertexAt(p.x, p.y, 0);
        state->Select();
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        doc.GetKeyFrame(0)->AddShapeNoUndo(s, &doc);
        controller.UpdateSelectionFlags();
        app.m_nSkillLevel = 33096;
        frame = std::make_unique<ui::CMainFrame>(controller);
        frame->show();
    }
    void TearDown() override {
        frame.reset();
        guard.reset();
        ShellTest::TearDown();
    }

    platform::ScriptedHost answers;
    std::unique_ptr<platform::HostGuard> guard;
    CFunDoc doc;
    app::CFunApp app;
    editor::FrameController controller{app};
    std::unique_ptr<ui::CMainFrame> frame;
};

TEST_F(PaletteHold, HoldingTheTransformButtonOpensTheTransformToolsInsteadOfScale) {
    controller.Commands().Bones().onBonesPalette(true);
    ui::CToolPalette* palette = frame->Palette(editor::palettes::Slot::Bones);
    ASSERT_NE(palette, nullptr);
    ui::CPaletteButton* transform = palette->ButtonOf(1468);
    ASSERT_NE(transform, nullptr);
    palette->UpdateButtons();
    ASSERT_TRUE(transform->isEnabled());
    const QPoint inside(5, 5);

    // Held until the repeat timer fires: the transform tools open and no command is sent.
    const int before = controller.CurrentTool();
    QTest::mousePress(transform, Qt::LeftButton, {}, inside);
    EXPECT_EQ(frame->Flyout(), nullptr);
    answers.FireAllTimers();
    ui::CFlyoutBar* flyout = frame->Flyout();
    ASSERT_NE(flyout, nullptr);
    EXPECT_NE(flyout->findChild<QToolButton*>("FlyoutButton4147"), nullptr);
    QTest::mouseRelease(transform, Qt::LeftButton, {}, inside);
    EXPECT_EQ(controller.CurrentTool(), before);
    EXPECT_EQ(frame->Flyout(), flyout);

    // The command the select tool posts after a move closes it.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_CLOSE_POPUP));
    EXPECT_EQ(frame->Flyout(), nullptr);

    // A short click sends Resize/Scale and opens nothing.
    QTest::mousePress(transform, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(transform, Qt::LeftButton, {}, inside);
    EXPECT_EQ(frame->Flyout(), nullptr);
    EXPECT_EQ(answers.RunningTimerCount(), 0u);
    EXPECT_EQ(controller.m_Tools.currentTracker, 4147);
    controller.Commands().Bones().onBonesPalette(false);
}

}  // namespace
}  // namespace glim::test
