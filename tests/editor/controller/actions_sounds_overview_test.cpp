// The Actions and Sounds Overview without a window: the rows and event cells it lays out from a
// small movie's frame sounds and actions and its buttons' ones, and what its menu commands do.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actions/action.h"
#include "editor/commands/actions_sounds_overview.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/export_dialog_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/controller/score_fixture.h"
#include "editor/controller/selected_square.h"
#include "kinds/clip/clip.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/movie/scene.h"
#include "support/comma_locale.h"
#include "support/fake_action_windows.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// The cells of a strip up to its last non-empty one, comma separated.
template <class Cells>
std::string OverviewCellText(const Cells& cells) {
    std::size_t end = cells.size();
    while (end > 0 && cells[end - 1] == 0) --end;
    std::string out;
    for (std::size_t i = 0; i < end; ++i) out += (i ? "," : "") + std::to_string(cells[i]);
    return out;
}

class ActionsSoundsOverviewTest : public ScoreDocTest {
protected:
    // n key frames of 5 tweens each at 12 frames per second: half a second per key frame.
    void HalfSecondFrames(int n) {
        Frames(n);
        doc->m_Settings.m_nFrameRate = 12;
        for (int i = 0; i < n; ++i) doc->GetKeyFrame(i)->m_nTweens = 5;
    }
    static std::unique_ptr<CAction> GoTo(int previous, int next, int keyFrame) {
        auto a = MakeAction(ActionClass::GoToFrame);
        a->SetGoTo(0, 1, previous, next, keyFrame);
        return a;
    }
    void AddAction(int frame, ActionClass id) { doc->GetKeyFrame(frame)->AddAction(MakeAction(id)); }
    // Each row as "label|start|frame cells|button cells".
    static std::vector<std::string> Table(const ActionsSoundsOverview& overview) {
        std::vector<std::string> out;
        for (const OverviewRow& r : overview.Rows())
            out.push_back(r.label + "|" + r.start + "|" + OverviewCellText(r.frameCells) + "|" +
                          OverviewCellText(r.buttonCells));
        return out;
    }
};

TEST_F(ActionsSoundsOverviewTest, CellsFollowSoundsActionsAndButtons) {
    HalfSecondFrames(10);
    // A 5 s sound from row 0, cut by the Stop Sounds of row 7; a 1 s sound from row 3 beside it.
    doc->GetKeyFrame(0)->AddSound(Sound("long.wav", 5.0f));
    AddAction(0, ActionClass::StopMovie);
    doc->GetKeyFrame(1)->AddAction(GoTo(0, 0, 0));
    doc->GetKeyFrame(2)->SetText("Jump");
    doc->GetKeyFrame(2)->AddAction(GoTo(0, 0, 5));
    doc->GetKeyFrame(2)->AddAction(GoTo(1, 0, 9));  // the previous frame, whatever the target
    doc->GetKeyFrame(2)->AddAction(GoTo(0, 1, 0));  // the next frame
    doc->GetKeyFrame(3)->AddSound(Sound("short.wav", 1.0f));
    doc->GetKeyFrame(3)->AddAction(GoTo(0, 0, 3));  // its own key frame counts as forwards
    AddAction(7, ActionClass::StopSounds);
    // A button in rows 4 to 6 shows its 1 s sound and its action only from its first row.
    auto owned = std::make_unique<CShapeButton>("Go");
    CShapeButton* button = owned.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
    button->SetSound1(Sound("click.wav", 1.0f));
    button->AddAction(MakeAction(ActionClass::BtnGetURL));
    for (int f : {4, 5, 6}) AddSelectedSquare(*doc, f, button, 10, 10, 20);
    // Key frame 9 lies inside a frame group: no row.
    doc->GetKeyFrame(9)->SetGroup(doc->GetKeyFrame(8));

    ActionsSoundsOverview overview(controller);
    EXPECT_EQ(Table(overview),
              (std::vector<std::string>{"1|  0.0|1,4|", "2|  0.5|2,11|", "Jump|  1.0|2,12,11,12|", "4|  1.5|2,1,12|",
                                        "5|  2.0|2,2|1,8", "6|  2.5|2,2|2", "7|  3.0|2|2", "8|  3.5|7|", "9|  4.0||"}));
    const OverviewRow& row4 = overview.Rows()[4];
    EXPECT_EQ(row4.buttonOwners[0], button);
    EXPECT_EQ(row4.buttonOwners[1], button);
    EXPECT_EQ(overview.Rows()[5].buttonOwners[0], nullptr) << "a still playing sound has no owner";
    EXPECT_EQ(overview.SelectedRow(), 0) << "the current key frame's row";

    doc->GetKeyFrame(1)->SetTweenUnit(1);
    EXPECT_EQ(overview.DurationText(1), "0.500 sec");
    EXPECT_EQ(overview.DurationText(2), "5 tweens");
}

// The Duration and start texts at the document's frame rate; a rate of 0 divides nothing, and
// a sound still starts in its row.
TEST_F(ActionsSoundsOverviewTest, DurationAndStartFollowTheFrameRateWhichMayBeZero) {
    struct Case {
        int fps, tweens, unit;
        const char* duration;
        const char* secondStart;
    };
    for (const Case& c : {Case{12, 11, 1, "1.000 sec", "  1.0"}, Case{12, 11, 0, "11 tweens", "  1.0"},
                          Case{24, 3, 1, "0.167 sec", "  0.2"}, Case{0, 11, 1, "0.000 sec", "  0.0"},
                          Case{0, 11, 0, "11 tweens", "  0.0"}}) {
        SCOPED_TRACE(std::to_string(c.fps) + " fps, unit " + std::to_string(c.unit));
        Reset();
        Frames(3);
        doc->m_Settings.m_nFrameRate = static_cast<unsigned>(c.fps);
        doc->GetKeyFrame(0)->m_nTweens = c.tweens;
        doc->GetKeyFrame(0)->SetTweenUnit(c.unit);
        doc->GetKeyFrame(0)->AddSound(Sound("a.wav", 2.0f));
        ActionsSoundsOverview overview(controller);
        EXPECT_EQ(overview.DurationText(0), c.duration);
        ASSERT_EQ(overview.Rows().size(), 3u);
        EXPECT_EQ(overview.Rows()[1].start, c.secondStart);
        EXPECT_EQ(overview.Rows()[0].frameCells[0], overview_code::kSoundStart);
    }
}

// A locale that writes "0,5" leaves the times as the rest of the program writes them.
TEST_F(ActionsSoundsOverviewTest, TimesKeepTheirDecimalPointUnderACommaLocale) {
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    HalfSecondFrames(3);
    doc->GetKeyFrame(0)->SetTweenUnit(1);
    ActionsSoundsOverview overview(controller);
    EXPECT_EQ(overview.DurationText(0), "0.500 sec");
    ASSERT_EQ(overview.Rows().size(), 3u);
    EXPECT_EQ(overview.Rows()[1].start, "  0.5");
}

TEST_F(ActionsSoundsOverviewTest, SoundSpansEndAtTheirLengthOrAStopInTheirOwnFrame) {
    struct Case {
        const char* name;
        float seconds;
        int loops;
        ActionClass stop;  // in the sound's own frame (shown in the first cell when the sound is not)
        std::string column;
    };
    for (const Case& c : {Case{"3 s reaches 3.0 s and ends after it", 3.0f, 0, ActionClass::PlayMovie, "12222220"},
                          Case{"two loops of 1 s", 1.0f, 2, ActionClass::PlayMovie, "12222000"},
                          Case{"stop sounds", 3.0f, 0, ActionClass::StopSounds, "70000000"},
                          Case{"unload movie", 3.0f, 0, ActionClass::UnloadMovie, "60000000"}}) {
        Reset();
        HalfSecondFrames(8);
        doc->GetKeyFrame(0)->AddSound(Sound("a.wav", c.seconds));
        doc->GetKeyFrame(0)->m_nSlide = c.loops;
        AddAction(0, c.stop);
        ActionsSoundsOverview overview(controller);
        std::string column;
        for (const OverviewRow& r : overview.Rows()) column += static_cast<char>('0' + r.frameCells[0]);
        EXPECT_EQ(column, c.column) << c.name;
    }
}

TEST_F(ActionsSoundsOverviewTest, ScenesRestartTheNumbersAndNameTheirFirstRow) {
    Frames(4);
    doc->GetScene(0)->SetFrameCount(2);
    auto second = std::make_unique<CScene>("Outro");
    second->SetFrameCount(2);
    doc->AddScene(std::move(second));
    const std::string first = doc->GetScene(0)->GetName();
    ActionsSoundsOverview overview(controller);
    std::vector<std::string> labels;
    for (const OverviewRow& r : overview.Rows()) labels.push_back(r.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"1 [" + first + "]", "2", "1 [Outro]", "2"}));
}

TEST_F(ActionsSoundsOverviewTest, MenuCommandsAddToTheSelectedRowsKeyFrame) {
    Frames(2);
    m_host.ClearRecords();  // what the new document said
    ActionsSoundsOverview overview(controller);
    int redraws = 0;
    overview.changed = [&] { ++redraws; };
    bool keep = false;
    overview.editAction = [&](CAction&) { return keep; };

    // A cancelled edit adds nothing.
    EXPECT_FALSE(overview.RunEventCommand(32955));
    EXPECT_EQ(doc->GetKeyFrame(0)->GetActionCount(), 0);
    EXPECT_FALSE(doc->IsModified());

    // Stop Movie in the first row warns once.
    keep = true;
    ASSERT_TRUE(overview.RunEventCommand(32955));
    EXPECT_EQ(overview.Rows()[0].frameCells[0], 4);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(redraws, 1);
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text, score::kMsgStopInFirstFrame);

    // In another row no warning; dynamic text needs a text field.
    overview.SelectRow(1);
    ASSERT_TRUE(overview.RunEventCommand(32955));
    EXPECT_EQ(m_host.Messages().size(), 1u);
    EXPECT_FALSE(overview.IsEventCommandEnabled(33064));
    EXPECT_FALSE(overview.RunEventCommand(33064));
    AddTextField(*doc, 0, false);
    EXPECT_TRUE(overview.IsEventCommandEnabled(33064));

    // Start Sound edits the selected row's key frame, not the current one.
    CKeyFrame* edited = nullptr;
    overview.editSound = [&](CKeyFrame& kf) {
        edited = &kf;
        kf.AddSound(Sound("s.wav", 0.1f));
        return true;
    };
    ASSERT_TRUE(overview.RunEventCommand(score::page_cmd::kStartSound));
    EXPECT_EQ(edited, doc->GetKeyFrame(1));
    EXPECT_EQ(overview.Rows()[1].frameCells[0], 1);

    // With no row selected nothing runs.
    overview.SelectRow(-1);
    edited = nullptr;
    EXPECT_FALSE(overview.RunEventCommand(score::page_cmd::kStartSound));
    EXPECT_EQ(edited, nullptr);
}

// The "..." button of the Duration cell: the tween dialog on the selected row's own key frame (a
// grouped key frame earlier has no row), stored on OK with the later rows' starts and the sound
// spans following; Cancel and no row change nothing.
TEST_F(ActionsSoundsOverviewTest, TheTweenButtonStoresTheSelectedRowsDurationAndShowsTheRowsAgain) {
    HalfSecondFrames(5);
    doc->GetKeyFrame(1)->SetGroup(doc->GetKeyFrame(0));
    doc->GetKeyFrame(0)->AddSound(Sound("a.wav", 1.2f));
    ActionsSoundsOverview overview(controller);
    int redraws = 0;
    overview.changed = [&] { ++redraws; };
    std::vector<std::pair<int, int>> asked;  // the count and unit each dialog opened with
    bool ok = false;
    FakePreloaderTweenDialogs dialogs(controller.Commands().PublishDialogs());
    dialogs.tweenSettings = [&](TweenSettingsModel& model) {
        asked.emplace_back(model.Count(), model.Unit());
        model.SelectUnit(kTweenUnitSeconds);
        model.EditText("1.5");
        return ok;
    };
    // Each row's start and first frame cell.
    auto starts = [&] {
        std::vector<std::string> out;
        for (const OverviewRow& r : overview.Rows()) out.push_back(r.start + "|" + std::to_string(r.frameCells[0]));
        return out;
    };
    ASSERT_EQ(overview.Rows().size(), 4u);
    ASSERT_EQ(overview.Rows()[1].keyFrame, doc->GetKeyFrame(2));
    EXPECT_EQ(starts(), (std::vector<std::string>{"  0.0|1", "  0.5|2", "  1.0|2", "  1.5|0"}));

    overview.SelectRow(1);
    EXPECT_FALSE(overview.EditTweens()) << "Cancel";
    EXPECT_EQ(doc->GetKeyFrame(2)->GetTweenCount(*doc), 5);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(redraws, 0);

    ok = true;
    ASSERT_TRUE(overview.EditTweens());
    EXPECT_EQ(doc->GetKeyFrame(2)->GetTweenCount(*doc), 17);
    EXPECT_EQ(doc->GetKeyFrame(2)->GetTweenUnit(), kTweenUnitSeconds);
    EXPECT_EQ(doc->GetKeyFrame(1)->GetTweenCount(*doc), 5) << "the grouped key frame keeps its own";
    EXPECT_EQ(overview.DurationText(1), "1.500 sec");
    EXPECT_EQ(overview.SelectedRow(), 1) << "the row stays selected";
    // The next row now starts at 2.0 s, after the 1.2 s sound has ended.
    EXPECT_EQ(starts(), (std::vector<std::string>{"  0.0|1", "  0.5|2", "  2.0|0", "  2.5|0"}));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(redraws, 1);

    overview.SelectRow(-1);
    EXPECT_FALSE(overview.EditTweens());
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{5, kTweenUnitTweens}, {5, kTweenUnitTweens}}));
}

TEST(OverviewIconTest, EachCodeShowsItsPictureOfTheEventStrip) {
    // Code: icon; the go-tos' two directions have pictures of their own, and the empty cell, the
    // still playing sound and codes 9 and 17 none.
    const std::pair<int, int> table[] = {{0, -1},  {1, 0},   {2, -1},  {3, 1},   {4, 2},   {5, 3},   {6, 4},   {7, 5},
                                         {8, 8},   {9, -1},  {10, 9},  {11, 6},  {12, 7},  {13, 10}, {14, 11}, {15, 16},
                                         {16, 12}, {17, -1}, {18, 13}, {19, 15}, {20, 14}, {21, -1}, {-1, -1}};
    for (const auto& [code, icon] : table) EXPECT_EQ(OverviewIconOf(code), icon) << code;
}

TEST(OverviewTweenButtonTest, SitsAtTheRightEndOfAWideCellAndOverANarrowOne) {
    const struct {
        RectI text;
        RectI button;
    } cases[] = {{{10, 5, 36, 21}, {19, 5, 35, 21}},  // 26 wide: 16 pixels at the right end
                 {{10, 5, 35, 21}, {9, 5, 34, 21}},   // 25 wide: the whole cell
                 {{0, 0, 130, 16}, {113, 0, 129, 16}}};
    for (const auto& c : cases) EXPECT_EQ(OverviewTweenButtonRect(c.text), c.button) << c.text.Width();
}

TEST_F(ActionsSoundsOverviewTest, TheCommandOpensTheOverviewOnTheCurrentKeyFrame) {
    Frames(3);
    controller.GoToKeyFrame(2);
    int selected = -1;
    FakeActionEditors editors(controller);
    editors.actionsSoundsOverview = [&](ActionsSoundsOverview& o) { selected = o.SelectedRow(); };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ACTIONS_SOUNDS_OVERVIEW));
    EXPECT_EQ(selected, 2);
}

// More key frames than the 4,096 rows of a fixed table: every one gets its row, the last one too.
TEST_F(ActionsSoundsOverviewTest, EveryKeyFrameOfALargeMovieHasItsRow) {
    HalfSecondFrames(4100);
    AddAction(4099, ActionClass::StopMovie);
    controller.GoToKeyFrame(4099);
    ActionsSoundsOverview overview(controller);
    ASSERT_EQ(overview.Rows().size(), 4100u);
    const OverviewRow& last = overview.Rows().back();
    EXPECT_EQ(last.label, "4100");
    EXPECT_EQ(last.start, "2049.5");
    EXPECT_EQ(OverviewCellText(last.frameCells), "4");
    EXPECT_EQ(overview.SelectedRow(), 4099);
}

}  // namespace
}  // namespace glim::test
