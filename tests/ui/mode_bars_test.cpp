// The bars of the editing modes in the main window: the movie-clip bar and the button-symbol bar
// in place of the lists bar, the single-step bar of a preview, and the flat progress bar.

#include "editor/bars/top_bars.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/preview_commands.h"
#include "editor/state/stage_view.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "support/main_window_fixture.h"
#include "ui/dialogs/small_value_dialogs.h"
#include "ui/mainframe/top_bars.h"
#include "ui/widgets/flat_progress.h"
#include "ui/widgets/latching_buttons.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace glim::test {
namespace {

using namespace glim::editor;

// A main window at the Basic level over a movie of two key frames, three tweens apart, whose
// first key frame holds one selected square.
class ModeBarsWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
        AddSelectedSquares(2);
        doc.GetKeyFrame(0)->m_nTweens = 3;
        Open(33095);
    }
    void Click(ui::CModeBar* bar, int command) {
        ASSERT_NE(bar, nullptr);
        QAbstractButton* button = bar->Button(command);
        ASSERT_NE(button, nullptr) << command;
        ASSERT_TRUE(button->isEnabled()) << command;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString NavXText() const { return frame->NavBarX() ? frame->NavBarX()->FrameField()->text() : QString(); }
};

TEST_F(ModeBarsWindowTest, AClipsBarTakesTheListsBarsPlaceAndItsGoToButtonLeaves) {
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));
    ASSERT_NE(frame->ListsBar(), nullptr);
    frame->OnCommand(cmd::ID_EDIT_CLIP);
    ui::CModeBar* bar = frame->ModeBar(bars::kSpriteBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame->ListsBar(), nullptr);
    EXPECT_TRUE(bar->NameField()->text().startsWith(" Movie Clip ")) << bar->NameField()->text().toStdString();
    EXPECT_EQ(bar->GoToButton()->text(), " Main movie");
    EXPECT_EQ(bar->ZoomList()->currentText(), "1x");
    // The bar's zoom list zooms the view, and shows what the view does.
    bar->ZoomList()->setCurrentIndex(2);
    emit bar->ZoomList()->activated(2);
    EXPECT_FLOAT_EQ(controller.Stage().Zoom(), 2.0f);
    frame->OnCommand(cmd::ID_ZOOM_NONE);
    EXPECT_EQ(bar->ZoomList()->currentText(), "1x");

    Click(bar, cmd::ID_EXIT_CLIP);
    EXPECT_EQ(frame->ModeBar(bars::kSpriteBar), nullptr);
    EXPECT_NE(frame->ListsBar(), nullptr);
    EXPECT_EQ(doc.GetCurrentMovie(), doc.GetMainMovie());
}

TEST_F(ModeBarsWindowTest, ButtonStatesShowTheSymbolBarWithThePressedStateAndTheStateTitle) {
    frame->OnCommand(cmd::ID_ADD_BUTTON);
    ui::CModeBar* bar = frame->ModeBar(bars::kSymbolBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame->ListsBar(), nullptr);
    EXPECT_EQ(frame->NavBar(), nullptr);
    EXPECT_TRUE(bar->NameField()->text().startsWith(" Button ")) << bar->NameField()->text().toStdString();
    EXPECT_EQ(NavXText(), " Up State");
    EXPECT_EQ(bar->ZoomList()->currentText(), "1x");
    const int states[] = {cmd::ID_BUTTON_STATE_UP, cmd::ID_BUTTON_STATE_OVER, cmd::ID_BUTTON_STATE_DOWN};
    const char* titles[] = {" Up State", " Over State", " Down State"};
    // The new button's Over and Down states are empty: each asks how to fill it, and Cancel
    // leaves it empty.
    int asked = 0;
    for (int pick : {1, 2, 0}) {
        if (pick != 0)
            AnswerNextModal<ui::EmptyButtonStateDialog>([](ui::EmptyButtonStateDialog& d) { d.reject(); }, asked);
        Click(bar, states[pick]);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(bar->Pressed(states[s]), s == pick) << pick << " " << s;
        EXPECT_EQ(NavXText(), titles[pick]);
        EXPECT_EQ(controller.GetCurrentFrameIndex(), pick);
    }
    EXPECT_EQ(asked, 2);
    // The navigation bar's refresh leaves the state's title alone.
    frame->Refresh();
    EXPECT_EQ(NavXText(), " Up State");

    Click(bar, cmd::ID_EXIT_BUTTON_STATES);
    EXPECT_EQ(frame->ModeBar(bars::kSymbolBar), nullptr);
    EXPECT_NE(frame->ListsBar(), nullptr);
    EXPECT_NE(frame->NavBar(), nullptr);
    EXPECT_EQ(frame->NavBarX(), nullptr);
}

TEST_F(ModeBarsWindowTest, SingleSteppingShowsThePositionAndTheStepButtonsUntilStopped) {
    frame->OnCommand(cmd::ID_SINGLE_STEP);
    auto* bar = static_cast<ui::CSingleStepBar*>(frame->ModeBar(bars::kSingleStepBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame->ListsBar(), nullptr);
    // The short navigation bar names the mode while stepping, and stays so as the frame moves.
    EXPECT_EQ(frame->NavBar(), nullptr);
    EXPECT_EQ(NavXText().trimmed(), "Single Step");
    EXPECT_TRUE(bar->StepButtonsShown());
    EXPECT_EQ(bar->TweenField()->text(), " Tween  0");
    EXPECT_FALSE(bar->FrameField()->text().trimmed().isEmpty());
    EXPECT_EQ(bar->Progress()->Pos(), 0);
    for (int tween = 1; tween <= 3; ++tween) {
        Click(bar, cmd::ID_STEP_FORWARD);
        EXPECT_EQ(bar->TweenField()->text(), QString(" Tween  %1").arg(tween));
        EXPECT_EQ(bar->Progress()->Pos(), tween);
    }
    Click(bar, cmd::ID_STEP_BACKWARD);
    EXPECT_EQ(bar->Progress()->Pos(), 2);
    EXPECT_EQ(NavXText().trimmed(), "Single Step");
    Click(bar, cmd::ID_STOP_PLAY);
    EXPECT_EQ(frame->ModeBar(bars::kSingleStepBar), nullptr);
    EXPECT_NE(frame->ListsBar(), nullptr);
    EXPECT_EQ(frame->NavBarX(), nullptr);
    EXPECT_NE(frame->NavBar(), nullptr);

    // A continuous preview shows only Stop Play.
    controller.Preview().ShowSingleStepBar(true, false);
    bar = static_cast<ui::CSingleStepBar*>(frame->ModeBar(bars::kSingleStepBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->StepButtonsShown());
    EXPECT_TRUE(bar->ButtonShown(cmd::ID_STOP_PLAY));
    EXPECT_EQ(bar->TweenField()->text(), "") << "empty until the first position";
    controller.Preview().ShowSingleStepBar(false, false);
}

// Each button of the single-step bar follows its own enable rule at every position of the
// stepping: Step Backward away from the first frame, Step Forward until the last key frame, Convert
// to Key on a tween, Capture Movie Frames and Stop Play throughout. A continuous preview shows
// Stop Play alone, the step buttons off as well as hidden. The bar's spacers are no buttons.
TEST_F(ModeBarsWindowTest, TheSingleStepBarsButtonsFollowTheirRulesAtEachStep) {
    frame->OnCommand(cmd::ID_SINGLE_STEP);
    auto* bar = static_cast<ui::CSingleStepBar*>(frame->ModeBar(bars::kSingleStepBar));
    ASSERT_NE(bar, nullptr);
    for (int spacer : {4136, 182, 283, 4150, 4137, 173}) EXPECT_EQ(bar->Button(spacer), nullptr) << spacer;
    struct Position {
        int ordinal, tween;
    };
    // Two key frames, three tweens after the first.
    const Position walk[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}};
    const auto check = [&](const Position& p) {
        frame->Refresh();
        const std::string at = std::to_string(p.ordinal) + "/" + std::to_string(p.tween);
        const std::pair<int, bool> rules[] = {
            {cmd::ID_STOP_PLAY, true},
            {cmd::ID_STEP_BACKWARD, p.ordinal != 0 || p.tween != 0},
            {cmd::ID_STEP_FORWARD, p.ordinal == 0},
            {cmd::ID_CONVERT_TO_KEY_FRAME, p.tween != 0},
            {editor::cmd::ID_EXPORT_FRAME_CAPTURES, true},
        };
        for (const auto& [id, enabled] : rules) {
            QAbstractButton* button = bar->Button(id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_TRUE(bar->ButtonShown(id)) << id << " at " << at;
            EXPECT_EQ(button->isEnabled(), enabled) << id << " at " << at;
            EXPECT_EQ(frame->Action(id)->isEnabled(), enabled) << "the action of " << id << " at " << at;
        }
    };
    for (size_t i = 0; i < std::size(walk); ++i) {
        check(walk[i]);
        if (i + 1 < std::size(walk)) Click(bar, cmd::ID_STEP_FORWARD);
    }
    Click(bar, cmd::ID_STOP_PLAY);

    controller.Preview().ShowSingleStepBar(true, false);
    bar = static_cast<ui::CSingleStepBar*>(frame->ModeBar(bars::kSingleStepBar));
    ASSERT_NE(bar, nullptr);
    frame->Refresh();
    const int stepButtons[] = {cmd::ID_STEP_BACKWARD, cmd::ID_STEP_FORWARD, cmd::ID_CONVERT_TO_KEY_FRAME,
                               editor::cmd::ID_EXPORT_FRAME_CAPTURES};
    for (int id : stepButtons) {
        ASSERT_NE(bar->Button(id), nullptr) << id;
        EXPECT_FALSE(bar->ButtonShown(id)) << id;
        EXPECT_FALSE(bar->Button(id)->isEnabled()) << id;
    }
    controller.Preview().ShowSingleStepBar(false, false);
}

TEST_F(ModeBarsWindowTest, BonesEditingShowsTheBonesBarWithItsStepPressedUntilBackToTheBody) {
    frame->OnCommand(cmd::ID_CREATE_BONES);
    ui::CModeBar* bar = frame->ModeBar(bars::kBonesBar);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(frame->ListsBar(), nullptr);
    EXPECT_EQ(bar->NameField()->text(), " Shape Square");
    EXPECT_EQ(bar->GoToButton()->text(), " Shape body");
    EXPECT_EQ(NavXText(), " Draw Step");
    EXPECT_TRUE(bar->Pressed(cmd::ID_CREATE_BONES));
    Click(bar, cmd::ID_ORIENT_BONES);
    EXPECT_TRUE(bar->Pressed(cmd::ID_ORIENT_BONES));
    EXPECT_FALSE(bar->Pressed(cmd::ID_CREATE_BONES));
    EXPECT_EQ(NavXText(), " Orient Step");
    // The steps are text toggles: a press on the pushed one leaves it pushed.
    auto* orient = qobject_cast<ui::CTextToggleButton*>(bar->Button(cmd::ID_ORIENT_BONES));
    ASSERT_NE(orient, nullptr);
    EXPECT_EQ(orient->text(), "  Orient");
    Click(bar, cmd::ID_ORIENT_BONES);
    EXPECT_TRUE(bar->Pressed(cmd::ID_ORIENT_BONES));
    Click(bar, cmd::ID_CREATE_BONES);
    EXPECT_TRUE(bar->Pressed(cmd::ID_CREATE_BONES));
    Click(bar, cmd::ID_BACK_TO_BODY);
    EXPECT_EQ(frame->ModeBar(bars::kBonesBar), nullptr);
    EXPECT_NE(frame->ListsBar(), nullptr);
    EXPECT_NE(frame->NavBar(), nullptr);
}

TEST(FlatProgressTest, TheBarCoversTheShareOfTheRangeAndRepaintsOnlyWhenItsWidthChanges) {
    App();
    ui::CFlatProgressCtrl bar;
    bar.m_crBack = QColor(0, 0, 0);
    bar.resize(100, 10);
    bar.show();
    auto barColourAt = [&bar](int x) { return bar.grab().toImage().pixelColor(x, 5) == bar.m_crBar; };
    for (int i = 0; i < 50; ++i) EXPECT_EQ(bar.StepIt(), i);
    EXPECT_TRUE(barColourAt(49));
    EXPECT_FALSE(barColourAt(50));
    const int redraws = bar.Redraws();
    bar.SetRange(0, 1000);
    EXPECT_EQ(bar.Redraws(), redraws) << "a new range waits for the next paint";
    EXPECT_EQ(bar.SetPos(51), 50);
    EXPECT_EQ(bar.Redraws(), redraws + 1) << "5.1 pixels: the width changed";
    EXPECT_EQ(bar.SetPos(52), 51);
    EXPECT_EQ(bar.Redraws(), redraws + 1) << "still 5 pixels";
    bar.resize(200, 10);
    bar.SetPos(52);
    EXPECT_EQ(bar.Redraws(), redraws + 2) << "a new size forgets the measured width";
    // Above the range the position is kept and the bar covers the whole width.
    bar.SetPos(5000);
    EXPECT_EQ(bar.Pos(), 5000);
    EXPECT_TRUE(barColourAt(199));
}

}  // namespace
}  // namespace glim::test
