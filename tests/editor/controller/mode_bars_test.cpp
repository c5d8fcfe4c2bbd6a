// Which bars the editing modes show: the level's lists bar at the main movie, the movie-clip bar
// in a clip, the button-symbol bar and the short navigation bar in button states, the bones bar
// while a skeleton is edited, and the preview's single-step bar; and what each bar names.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/bars/skill_levels.h"
#include "editor/bars/top_bars.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/mode_bars.h"
#include "editor/state/view_sink.h"
#include "kinds/nsided/nontext/nontext.h"
#include "model/movie/key_frame.h"
#include "support/clip_shapes.h"
#include "support/fake_dialogs.h"
#include "support/turning_symbol.h"

namespace glim::test {
namespace {

using namespace glim::editor;
using namespace glim::editor::bars;

std::set<int> ShownModeBars(const BarSet& set) {
    std::set<int> shown;
    for (int id : {kNavBar, kNavBarX, kListsBarW, kListsBarA, kSpriteBar, kSingleStepBar, kSymbolBar, kBonesBar})
        if (set.Exists(id)) shown.insert(id);
    return shown;
}

// A window at the main movie of a skill level, as the start-up leaves it.
struct ModeBarsWindow final : ModeBarWindow {
    explicit ModeBarsWindow(int level) : skill(level) {
        set.ShowLevelListsBar(level);
        level == cmd::ID_LEVEL_WIZARDS ? set.ShowNavBarX("Wizard") : set.ShowNavBar();
        modes.window = this;
    }
    void UpdateModeBar(int id) override { updates.push_back(id); }
    int skill;
    BarSet set;
    ModeBars modes{set, [this] { return skill; }};
    std::vector<int> updates;
};

TEST(ModeBarsTest, EachLevelReplacesTheBarOfTheLevelLeft) {
    struct Step {
        EditLevel level;
        const char* name;
        std::set<int> shown;
    };
    const struct {
        int skill;
        std::vector<Step> steps;
    } cases[] = {
        {cmd::ID_LEVEL_BASIC,
         {{EditLevel::MovieClip, "Clip1", {kNavBar, kSpriteBar}},
          {EditLevel::MovieClip, "Inner", {kNavBar, kSpriteBar}},
          {EditLevel::ButtonStates, "Btn", {kNavBarX, kSymbolBar}},
          {EditLevel::MovieClip, "Clip1", {kNavBar, kSpriteBar}},
          {EditLevel::MainMovie, "", {kNavBar, kListsBarA}}}},
        {cmd::ID_LEVEL_BASIC,
         {{EditLevel::ButtonStates, "Btn", {kNavBarX, kSymbolBar}}, {EditLevel::MainMovie, "", {kNavBar, kListsBarA}}}},
        // The Wizards level keeps its short navigation bar throughout.
        {cmd::ID_LEVEL_WIZARDS,
         {{EditLevel::MovieClip, "Clip1", {kNavBarX, kSpriteBar}}, {EditLevel::MainMovie, "", {kNavBarX, kListsBarW}}}},
    };
    for (const auto& c : cases) {
        ModeBarsWindow w(c.skill);
        for (const Step& step : c.steps) {
            w.modes.ShowLevel(step.level, step.name, "Main movie", "Up State");
            EXPECT_EQ(ShownModeBars(w.set), step.shown) << c.skill << " " << step.name;
            EXPECT_EQ(w.modes.Level(), step.level);
        }
    }
}

TEST(ModeBarsTest, TheClipAndButtonBarsNameTheSymbolAndKeepItWhenMadeAgain) {
    ModeBarsWindow w(cmd::ID_LEVEL_BASIC);
    w.modes.ShowLevel(EditLevel::MovieClip, "Clip1", "Main movie");
    ASSERT_NE(w.set.Texts(kSpriteBar), nullptr);
    EXPECT_EQ(w.set.Texts(kSpriteBar)->name, "Clip1");
    EXPECT_EQ(w.set.Texts(kSpriteBar)->goTo, "Main movie");
    EXPECT_TRUE(w.updates.empty()) << "a bar made now starts with its texts";

    // A clip inside the clip: the shown bar is renamed in place.
    w.modes.ShowLevel(EditLevel::MovieClip, "Inner", "Clip1");
    EXPECT_EQ(w.set.Texts(kSpriteBar)->name, "Inner");
    EXPECT_EQ(w.updates, std::vector<int>{kSpriteBar});

    // Hidden for a preview and shown again, the bar names the clip it named.
    w.modes.ShowLevelBar(false);
    EXPECT_FALSE(w.set.Exists(kSpriteBar));
    w.modes.ShowLevelBar(true);
    ASSERT_NE(w.set.Texts(kSpriteBar), nullptr);
    EXPECT_EQ(w.set.Texts(kSpriteBar)->name, "Inner");
    EXPECT_EQ(w.set.Texts(kSpriteBar)->goTo, "Clip1");

    w.modes.ShowLevel(EditLevel::ButtonStates, "Btn", "Button state", "Over State");
    EXPECT_EQ(w.set.Texts(kSymbolBar)->name, "Btn");
    EXPECT_EQ(w.set.NavBarXTitle(), "Over State");
    // Another state chosen: the short bar's title follows, and is kept through bones editing.
    w.modes.SetStateTitle("Down State");
    EXPECT_EQ(w.set.NavBarXTitle(), "Down State");
    w.modes.EnterBones("Star");
    w.modes.SetStateTitle("Up State");
    EXPECT_EQ(w.set.NavBarXTitle(), "Bones");
    w.modes.LeaveBones();
    EXPECT_EQ(w.set.NavBarXTitle(), "Up State");
}

TEST(ModeBarsTest, BonesHoldTheLevelBarBackUntilTheyEnd) {
    struct Case {
        EditLevel level;
        std::set<int> before;
    };
    for (const Case& c :
         {Case{EditLevel::MainMovie, {kNavBar, kListsBarA}}, Case{EditLevel::MovieClip, {kNavBar, kSpriteBar}},
          Case{EditLevel::ButtonStates, {kNavBarX, kSymbolBar}}}) {
        ModeBarsWindow w(cmd::ID_LEVEL_BASIC);
        w.modes.ShowLevel(c.level, "Sym", "Main movie", "Down State");
        w.modes.EnterBones("Star");
        EXPECT_EQ(ShownModeBars(w.set), (std::set<int>{kNavBarX, kBonesBar}));
        EXPECT_EQ(w.set.NavBarXTitle(), "Bones");
        EXPECT_EQ(w.set.Texts(kBonesBar)->name, "Star");
        EXPECT_TRUE(w.modes.ModeTitleShown());
        // The Orient step and back: the bars stay.
        w.modes.EnterBones("Other");
        EXPECT_EQ(w.set.Texts(kBonesBar)->name, "Star");
        w.modes.LeaveBones();
        EXPECT_EQ(ShownModeBars(w.set), c.before);
        EXPECT_FALSE(w.modes.InBones());
        if (c.level == EditLevel::ButtonStates) {
            EXPECT_EQ(w.set.NavBarXTitle(), "Down State");
        }
        w.modes.LeaveBones();
        EXPECT_EQ(ShownModeBars(w.set), c.before) << "leaving twice changes nothing";
    }
}

TEST(ModeBarsTest, ThePreviewShowsTheSingleStepBarWithItsStepButtonsOnlyWhenStepping) {
    ModeBarsWindow w(cmd::ID_LEVEL_BASIC);
    w.modes.ShowLevelBar(false);
    w.modes.ShowSingleStepBar(true, false);
    EXPECT_EQ(ShownModeBars(w.set), (std::set<int>{kNavBar, kSingleStepBar}));
    EXPECT_FALSE(w.modes.StepButtonsShown());
    w.modes.ShowSingleStepBar(true, true);
    EXPECT_TRUE(w.modes.StepButtonsShown());
    EXPECT_EQ(w.updates, std::vector<int>{kSingleStepBar}) << "the shown bar changes its buttons";
    w.modes.ShowSingleStepBar(false, false);
    w.modes.ShowLevelBar(true);
    EXPECT_EQ(ShownModeBars(w.set), (std::set<int>{kNavBar, kListsBarA}));
    EXPECT_FALSE(w.modes.StepButtonsShown());
}

// The preview's short navigation bar, titled with its mode, stands in for whichever navigation
// bar the level showed; when the preview ends that bar is back, with its own title.
TEST(ModeBarsTest, ThePreviewsNavigationBarGivesBackTheLevelsBar) {
    struct Case {
        int skill;
        EditLevel level;
        std::set<int> navBars;
        const char* shortTitle;
    };
    const Case cases[] = {
        {cmd::ID_LEVEL_BASIC, EditLevel::MainMovie, {kNavBar}, ""},
        {cmd::ID_LEVEL_WIZARDS, EditLevel::MainMovie, {kNavBarX}, "Wizard"},
        {cmd::ID_LEVEL_BASIC, EditLevel::ButtonStates, {kNavBarX}, "Over State"},
    };
    const auto navBars = [](const BarSet& set) {
        std::set<int> shown;
        for (int id : {kNavBar, kNavBarX})
            if (set.Exists(id)) shown.insert(id);
        return shown;
    };
    for (const Case& c : cases) {
        ModeBarsWindow w(c.skill);
        if (c.level != EditLevel::MainMovie) w.modes.ShowLevel(c.level, "Btn", "Main movie", "Over State");
        ASSERT_EQ(navBars(w.set), c.navBars) << c.skill;
        w.modes.ShowPlaybackNavBar("Play - Once");
        EXPECT_EQ(navBars(w.set), std::set<int>{kNavBarX});
        EXPECT_EQ(w.set.NavBarXTitle(), "Play - Once");
        EXPECT_TRUE(w.modes.ModeTitleShown()) << "the frame's number does not overwrite the title";
        w.modes.ShowPlaybackNavBar("Single Step");
        EXPECT_EQ(w.set.NavBarXTitle(), "Single Step");
        w.modes.ShowEditingNavBar();
        EXPECT_EQ(navBars(w.set), c.navBars) << c.skill;
        if (*c.shortTitle) {
            EXPECT_EQ(w.set.NavBarXTitle(), c.shortTitle);
        }
        EXPECT_EQ(w.modes.ModeTitleShown(), c.level == EditLevel::ButtonStates);
        w.modes.ShowEditingNavBar();
        EXPECT_EQ(navBars(w.set), c.navBars) << "a second end changes nothing";
    }
}

// A view that draws nothing: the play loop's pictures are all it sees.
class ModeBarsSilentView : public ViewSink {
public:
    explicit ModeBarsSilentView(CFunDoc& doc) : m_Doc(doc) {}
    int KeyFrameCount() override { return m_Doc.GetCurrentMovie()->GetKeyFrameCount(); }
    int TweenCount(int k) override { return m_Doc.GetKeyFrame(k)->m_nTweens; }
    void DrawPicture(int, int) override {}
    void PumpMessages(bool) override {}

private:
    CFunDoc& m_Doc;
};

class ContinuousPreviewTest : public ControllerDocTest {};

// While the movie plays on (not single stepping), the single-step bar names each key frame and
// tween as it is shown and its progress goes through the key frames.
TEST_F(ContinuousPreviewTest, TheSingleStepBarFollowsEveryPicture) {
    AddFrame(*doc, 0)->SetText("Finale");
    doc->GetKeyFrame(0)->m_nTweens = 2;
    ModeBarsSilentView view(*doc);
    controller.SetView(&view);
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<int, int>> progress;
    FakeMainWindowShell window(controller);
    window.stepPosition = [&](const std::string& frame, const std::string& tween) { texts.emplace_back(frame, tween); };
    window.stepProgress = [&](int position, int range) { progress.emplace_back(position, range); };
    PreviewController& preview = controller.Preview();
    preview.m_bPlaying = 1;
    preview.m_bPlayOnce = 1;
    preview.m_bFastestSpeed = 1;  // no waiting for the timer
    EXPECT_EQ(controller.Preview().PlayCurrentMovie(), 0) << "a whole pass ends on the first key frame";
    EXPECT_EQ(texts, (std::vector<std::pair<std::string, std::string>>{
                         {"Key frame 1", "0"}, {"Key frame 1", "1"}, {"Key frame 1", "2"}, {"Finale", "0"}}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {1, 2}, {1, 2}, {2, 2}}));
    controller.SetView(nullptr);
}

// A symbol turned about its middle from key frame to key frame: the tweens the preview draws know
// the centre it turns about, and the movie forgets it once the playing ends.
TEST_F(ContinuousPreviewTest, ThePlayedTweensTurnASymbolAboutItsCentre) {
    AddFrame(*doc, 0);
    AddFrame(*doc, 1);
    doc->GetKeyFrame(0)->m_nTweens = 2;
    CFunMovie& movie = *doc->GetCurrentMovie();
    // An eighth of a turn a key frame: the centre shows in two turning pairs.
    CShapeNonText* symbol = AddTurningSymbol(*doc, movie, {200, 150});
    ASSERT_NE(symbol, nullptr);
    struct CentreView : ModeBarsSilentView {
        CentreView(CFunDoc& d, const CShapeParent& s) : ModeBarsSilentView(d), symbol(s) {}
        void DrawPicture(int, int) override { centreKnown.push_back(symbol.m_bRotCentreSet != 0); }
        const CShapeParent& symbol;
        std::vector<bool> centreKnown;
    } view(*doc, *symbol);
    controller.SetView(&view);
    PreviewController& preview = controller.Preview();
    preview.m_bPlaying = 1;
    preview.m_bPlayOnce = 1;
    preview.m_bFastestSpeed = 1;
    controller.Preview().PlayCurrentMovie();
    controller.SetView(nullptr);
    ASSERT_FALSE(view.centreKnown.empty());
    for (const bool known : view.centreKnown) EXPECT_TRUE(known);
    EXPECT_EQ(symbol->m_bRotCentreSet, 0) << "forgotten after the playing";
}

}  // namespace
}  // namespace glim::test
