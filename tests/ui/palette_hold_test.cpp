// The bones palette's transform button on the real main window: a short click arms Resize/Scale,
// holding it until its repeat timer fires opens the transform tools beside it instead, and a move
// of the select tool closes that pop-up again.

#include <QImage>
#include <QTest>
#include <QToolButton>

#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/table/command_ids.h"
#include "editor/tools/tool_input.h"
#include "support/main_window_fixture.h"
#include "ui/mainframe/tool_palette.h"

namespace glim::test {
namespace {

// A selected square for Resize/Scale to go round, at the Advanced level.
class PaletteHold : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
        AddSelectedSquares(1);
        Open(33096);
    }
};

TEST_F(PaletteHold, HoldingTheTransformButtonOpensTheTransformToolsInsteadOfScale) {
    controller.windowShell->ShowBonesPalette(true);
    ui::CToolPalette* palette = frame->Palette(editor::palettes::Slot::Bones);
    ASSERT_NE(palette, nullptr);
    ui::CPaletteButton* transform = palette->ButtonOf(1468);
    ASSERT_NE(transform, nullptr);
    palette->UpdateButtons();
    ASSERT_TRUE(transform->isEnabled());
    const QPoint inside(5, 5);

    // Held until the repeat timer fires: the transform tools open and no command is sent.
    const int before = controller.Input().CurrentTool();
    QTest::mousePress(transform, Qt::LeftButton, {}, inside);
    EXPECT_EQ(frame->Flyout(), nullptr);
    answers.FireAllTimers();
    ui::CFlyoutBar* flyout = frame->Flyout();
    ASSERT_NE(flyout, nullptr);
    EXPECT_NE(flyout->findChild<QToolButton*>("FlyoutButton4147"), nullptr);
    QTest::mouseRelease(transform, Qt::LeftButton, {}, inside);
    EXPECT_EQ(controller.Input().CurrentTool(), before);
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
    controller.windowShell->ShowBonesPalette(false);
}

// The held button shows the hold marker in its corner (the others do not), and a press on the
// marker opens the transform tools at once.
TEST_F(PaletteHold, TheHeldButtonShowsItsHoldMarkerAndAPressOnItHoldsAtOnce) {
    controller.windowShell->ShowBonesPalette(true);
    ui::CToolPalette* palette = frame->Palette(editor::palettes::Slot::Bones);
    ASSERT_NE(palette, nullptr);
    palette->UpdateButtons();
    ui::CPaletteButton* transform = palette->ButtonOf(1468);
    ASSERT_NE(transform, nullptr);
    ASSERT_TRUE(transform->isEnabled());
    ASSERT_TRUE(transform->IsHeld());
    // 34 pixels wide: the marker sits 10 in from the corner.
    EXPECT_EQ(transform->HoldMarker(), QPoint(transform->width() - 10, transform->height() - 10));
    const auto markerPixels = [](ui::CPaletteButton& b) {
        const QImage grab = b.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint m = b.HoldMarker();
        std::vector<QRgb> out;
        for (const QPoint d : {QPoint(1, 4), QPoint(4, 1), QPoint(2, 4), QPoint(4, 2)})
            out.push_back(grab.pixel(m + d) & 0xFFFFFFu);
        return out;
    };
    const std::vector<QRgb> marker{0x000000, 0x000000, 0x6E6E6E, 0x6E6E6E};
    EXPECT_EQ(markerPixels(*transform), marker);
    for (ui::CPaletteButton* b : palette->Buttons())
        if (b != transform) {
            EXPECT_FALSE(b->IsHeld()) << b->Button().control;
            EXPECT_NE(markerPixels(*b), marker) << b->Button().control;
        }
    transform->setEnabled(false);
    EXPECT_NE(markerPixels(*transform), marker) << "no marker while disabled";
    transform->setEnabled(true);

    // A press on the marker holds without waiting for the timer.
    const QPoint on = transform->HoldMarker() + QPoint(2, 2);
    QTest::mousePress(transform, Qt::LeftButton, {}, on);
    EXPECT_NE(frame->Flyout(), nullptr);
    EXPECT_EQ(answers.RunningTimerCount(), 0u);
    QTest::mouseRelease(transform, Qt::LeftButton, {}, on);
    EXPECT_NE(controller.m_Tools.currentTracker, 4147) << "the release sends nothing";
    controller.windowShell->ShowBonesPalette(false);
}

}  // namespace
}  // namespace glim::test
