/*
 * Checks the arithmetic and state behind the editor's bars, palettes, skill levels and frame tree
 * with plain values, small fakes standing where a window or application would be. The first tests
 * feed numbers to free functions and compare texts, indexes and rectangles. The skill level tests
 * join three objects: SkillLevels is given a shell, a BarSet and a PaletteSlots, and a switch
 * through Execute is judged by what it left in all three. They call SetStartMenu, CreateStartBars
 * and ShowToolsPalette, as far as a case needs them, before the first Execute. Levels are named by
 * their command numbers, such as 779 or 33096, and the shell, bars and slots are made anew for
 * each case.
 */
#include "editor/bars/bar_set.h"
#include "editor/bars/skill_levels.h"
#include "editor/bars/top_bars.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/panes/frame_tree.h"
#include "editor/table/command_table.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace glim;
using namespace glim::editor;

// The seconds shown are (value + 1) / fps, because a key frame counts along with its tweens: 11
// tweens at 12 fps give 12 / 12 = 1.000, and 5 at 2.5 fps give 6 / 2.5 = 2.400. A value of -1
// therefore reads as zero seconds. The tween text ignores the rate, so a rate of 0 still gives a
// count.
TEST(NavigationBar, IntervalReadOut) {
    struct Case {
        int value;
        bool seconds;
        double fps;
        const char* text;
    } cases[] = {
        {11, true, 12, " 1.000 sec"},
        {0, false, 12, " 0 tweens"},
        {23, false, 12, " 23 tweens"},
        {5, true, 2.5, " 2.400 sec"},
        {-1, true, 12, " 0.000 sec"},
        // A movie without a rate has no seconds to show and never divides by it.
        {11, true, 0, ""},
        {11, true, -3, ""},
        {4, false, 0, " 4 tweens"},
    };
    for (const Case& c : cases) EXPECT_EQ(bars::IntervalText(c.value, c.seconds, c.fps), c.text) << c.value;
}

// The time of a key frame is the sum of (tweens + 1) over the key frames before it, divided by the
// rate. For index 2 that is (11 + 1) + (5 + 1) = 18 frames, and 18 / 12 = 1.5 sec. The key frame's
// own tweens do not count, so index 0 starts at 0.0, and a rate of 0 gives an empty text.
TEST(NavigationBar, KeyFrameTimeReadOut) {
    const int tweens[] = {11, 5, 8};
    EXPECT_EQ(bars::KeyFrameTimeText(tweens, 0, 12), "0.0 sec");
    EXPECT_EQ(bars::KeyFrameTimeText(tweens, 1, 12), "1.0 sec");
    EXPECT_EQ(bars::KeyFrameTimeText(tweens, 2, 12), "1.5 sec");
    EXPECT_EQ(bars::KeyFrameTimeText(tweens, 2, 0), "");
}

TEST(NavigationBar, SliderWidthAndScrolling) {
    // The expected widths fit a subtraction of 580 with a floor: 1024 - 580 = 444, while 640 - 580
    // = 60 is raised to 125. A second argument other than 0 takes the place of the first and has a
    // lower floor: 900 - 580 = 320, and 670 - 580 = 90 becomes 100.
    EXPECT_EQ(bars::NavSliderWidth(1024, 0), 444);
    EXPECT_EQ(bars::NavSliderWidth(640, 0), 125);
    EXPECT_EQ(bars::NavSliderWidth(1024, 670), 100);
    EXPECT_EQ(bars::NavSliderWidth(1024, 900), 320);

    using S = bars::ScrollCode;
    // Position 1 of 5 in a scene starting at key frame 10.
    EXPECT_EQ(bars::NavScrollTarget(S::LineLeft, 1, 5, 10, 0, false), std::nullopt);
    // Positions count from 1 and key frames from the scene's start, so position 3 is key frame 10
    // + 3 - 1 = 12 and one step left is 11. At either end of the scene a step gives no target
    // instead of running into the neighbouring scene.
    EXPECT_EQ(bars::NavScrollTarget(S::PageLeft, 3, 5, 10, 0, false), 11);
    EXPECT_EQ(bars::NavScrollTarget(S::LineRight, 5, 5, 10, 0, false), std::nullopt);
    EXPECT_EQ(bars::NavScrollTarget(S::LineRight, 2, 5, 10, 0, false), 12);
    // A thumb move takes its target from the thumb position in the fifth argument, not from the
    // current position: 1 maps to key frame 10.
    EXPECT_EQ(bars::NavScrollTarget(S::ThumbTrack, 2, 5, 10, 1, false), 10);
    EXPECT_EQ(bars::NavScrollTarget(S::Other, 2, 5, 10, 1, false), std::nullopt);
    // With the last argument true there is no target, although thumb position 3 would otherwise
    // map to key frame 12.
    EXPECT_EQ(bars::NavScrollTarget(S::ThumbTrack, 2, 5, 10, 3, true), std::nullopt);

    // The state is 1 at the first position, 2 at the last and 0 between them. With a single
    // position both ends apply, and the first one wins.
    EXPECT_EQ(bars::NavLimitState(1, 1), 1);
    EXPECT_EQ(bars::NavLimitState(4, 4), 2);
    EXPECT_EQ(bars::NavLimitState(2, 4), 0);
}

TEST(TopBars, StripsPlaceholdersAndCentreStrips) {
    EXPECT_EQ(bars::BarButtons(bars::kNavBar).size(), 18u);
    // The second argument picks the large or the small set of the same bar, 23 buttons against 19.
    // An id that belongs to no bar, such as 1 below, gives an empty list and no failure.
    EXPECT_EQ(bars::BarButtons(bars::kListsBarA, true).size(), 23u);
    EXPECT_EQ(bars::BarButtons(bars::kListsBarA, false).size(), 19u);
    EXPECT_EQ(bars::BarButtons(bars::kSpriteBar).size(), 18u);
    EXPECT_EQ(bars::BarButtons(bars::kSingleStepBar).size(), 11u);
    EXPECT_EQ(bars::BarButtons(bars::kSymbolBar).size(), 19u);
    EXPECT_EQ(bars::BarButtons(bars::kBonesBar).size(), 16u);
    EXPECT_TRUE(bars::BarButtons(1).empty());
    // A placeholder is found at its first place; the spacer 4136 repeats.
    EXPECT_EQ(bars::FindButtonIndex(bars::BarButtons(bars::kNavBar), 4137), 5);
    EXPECT_EQ(bars::FindButtonIndex(bars::BarButtons(bars::kNavBar), 4136), 0);
    EXPECT_EQ(bars::FindButtonIndex(bars::BarButtons(bars::kNavBar), 1), -1);
    // Only whole images count: 100 / 24 leaves 4 pixels over, and they are dropped.
    EXPECT_EQ(bars::ImageCount(100, 24), 4);

    // The strips are 6 wide and 3 high, centred on x = (100 + 150) / 2 = 125, which gives 122 to
    // 128. They take the top and bottom 3 pixels of the 31, so the control keeps 3 to 28. With the
    // flag set the control's bottom goes down to 156 while its other edges stay.
    const bars::CentreStrip s = bars::LayOutCentreStrip({100, 0, 150, 31}, false);
    EXPECT_EQ(s.upper, (RectI{122, 0, 128, 3}));
    EXPECT_EQ(s.lower, (RectI{122, 28, 128, 31}));
    EXPECT_EQ(s.control, (RectI{100, 3, 150, 28}));
    EXPECT_EQ(bars::LayOutCentreStrip({100, 0, 150, 31}, true).control, (RectI{100, 3, 150, 156}));

    // The width must be above 900, not equal to it, and a second argument of 1 rules the large set
    // out even at 1200.
    EXPECT_TRUE(bars::ListsBarUsesLargeSet(901, 0));
    EXPECT_FALSE(bars::ListsBarUsesLargeSet(900, 0));
    EXPECT_FALSE(bars::ListsBarUsesLargeSet(1200, 1));
    EXPECT_EQ(bars::StyleSwitchFrame(33095), 1);
    EXPECT_EQ(bars::StyleSwitchFrame(33096), 2);
    EXPECT_EQ(bars::StyleSwitchFrame(773), 3);
    // Level 779 shares frame 1 with 33095, so the frame alone does not tell which of the two is
    // active.
    EXPECT_EQ(bars::StyleSwitchFrame(779), 1);
}

TEST(TopBars, ZoomListsAndSwitches) {
    // Index 0 stands for 0.5 and the indexes 1 to 10 for the factor of the same number, so an
    // index equals its factor except at the start of the list. A factor that is not listed gives
    // -1, and -1 turned back into a factor gives 0.0, which callers must not use as a scale.
    EXPECT_EQ(bars::FindZoomIndex(1.0f), 1);
    EXPECT_EQ(bars::FindZoomIndex(0.5f), 0);
    EXPECT_EQ(bars::FindZoomIndex(1.5f), -1);
    EXPECT_EQ(bars::GetZoomFactor(-1), 0.0f);
    EXPECT_EQ(bars::GetZoomFactor(10), 10.0f);
    const std::vector<std::string> texts = bars::ZoomListTexts();
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0], ".5x");
    EXPECT_EQ(texts[1], "1x");
    EXPECT_EQ(texts[10], "10x");

    bars::ZoneSwitch style = bars::StyleSwitch();
    // Clicks come in the coordinates of the window, so the switch must know where it begins before
    // a click can be matched. The zones have gaps between them: offset 67 hits 779, offset 70
    // falls in a gap and gives 0, and offset 84 hits 33095.
    style.SetOrigin(400);
    EXPECT_EQ(style.ClickAt(400 + 67), 779);
    EXPECT_EQ(style.ClickAt(400 + 70), 0);
    EXPECT_EQ(style.ClickAt(400 + 84), 33095);
    EXPECT_EQ(style.ClickAt(400 + 8), 0);
    const bars::ZoneSwitch steps = bars::WizardStepSwitch();
    EXPECT_EQ(steps.ClickAt(245), 787);
    EXPECT_EQ(steps.ClickAt(85), 0);
}

TEST(TopBars, BarTexts) {
    EXPECT_EQ(bars::SpriteBarName("clip1"), " Movie Clip clip1");
    EXPECT_EQ(bars::SymbolBarName("b"), " Button b");
    EXPECT_EQ(bars::BonesBarName("arm"), " Shape arm");
    EXPECT_EQ(bars::GoToText("Main"), " Main");
    EXPECT_EQ(bars::BonesBodyText(), " Shape body");
    EXPECT_EQ(bars::TweenText("3"), " Tween  3");
    EXPECT_EQ(bars::WizardListTexts().front(), "Select a wizard...");
}

TEST(BarSet, BarsAreMadeOnceAndKeepTheirTexts) {
    bars::BarSet set;
    struct RecordingWindow final : bars::BarWindow {
        std::vector<std::pair<int, bool>> changes;
        void BarChanged(int id, bool shown) override { changes.emplace_back(id, shown); }
    } window;
    // The set keeps a plain pointer to the window, so the window has to live as long as bars are
    // being shown or hidden.
    set.window = &window;
    std::vector<std::pair<int, bool>>& changes = window.changes;
    EXPECT_TRUE(set.ShowBar(bars::kSpriteBar, true));
    // ShowBar returns whether anything changed, so asking for the state a bar already has gives
    // false and sends no notice to the window.
    EXPECT_FALSE(set.ShowBar(bars::kSpriteBar, true));
    set.Texts(bars::kSpriteBar)->name = "clip";
    set.Texts(bars::kSpriteBar)->goTo = "Main Movie";
    EXPECT_TRUE(set.ShowBar(bars::kSpriteBar, false));
    EXPECT_FALSE(set.ShowBar(bars::kSpriteBar, false));
    // The texts can be reached only while the bar is shown. The set keeps them itself across the
    // hiding, which is why the name and the target are back when the bar is shown again below.
    EXPECT_EQ(set.Texts(bars::kSpriteBar), nullptr);
    set.ShowBar(bars::kSpriteBar, true);
    ASSERT_NE(set.Texts(bars::kSpriteBar), nullptr);
    EXPECT_EQ(set.Texts(bars::kSpriteBar)->name, "clip");
    EXPECT_EQ(set.Texts(bars::kSpriteBar)->goTo, "Main Movie");
    EXPECT_FALSE(set.ShowBar(1234, true));
    // Three notices for show, hide and show again. The two repeated requests and the unknown id
    // 1234 add none. The count is taken here because the calls that follow show and hide further
    // bars.
    EXPECT_EQ(changes.size(), 3u);

    // The two navigation bars exclude each other: showing one takes the other away, so callers
    // need not hide the old one first.
    set.ShowNavBarX("Wizard");
    EXPECT_TRUE(set.Exists(bars::kNavBarX));
    EXPECT_FALSE(set.Exists(bars::kNavBar));
    EXPECT_EQ(set.NavBarXTitle(), "Wizard");
    set.ShowNavBar();
    EXPECT_TRUE(set.Exists(bars::kNavBar));
    EXPECT_FALSE(set.Exists(bars::kNavBarX));

    // The level chooses which lists bar is meant: 773 shows kListsBarA with tab 3, while 779 uses
    // kListsBarW, which is a separate bar.
    set.ShowLevelListsBar(773);
    EXPECT_EQ(set.ListsBarLevelTab(), 3);
    set.HideLevelListsBar(773);
    EXPECT_FALSE(set.Exists(bars::kListsBarA));
    set.ShowLevelListsBar(779);
    EXPECT_TRUE(set.Exists(bars::kListsBarW));
}

TEST(FlatProgress, StepsRedrawOnlyWhenTheWidthChanges) {
    bars::FlatProgress bar;
    bar.SetClientWidth(200);
    // StepIt returns the position before the step. One step of the 100 in the range moves the edge
    // by 200 / 100 = 2 pixels, so each of the 50 steps changes the width and costs one redraw.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(bar.StepIt(), i);
    EXPECT_EQ(bar.BarRight(0, 200), 100);
    EXPECT_EQ(bar.Redraws(), 50);
    // The same width again: no redraw, until a new size forgets the width.
    bar.SetPos(50);
    EXPECT_EQ(bar.Redraws(), 50);
    // Setting the client width drops the remembered bar width even when the number is the same, so
    // the next SetPos draws again.
    bar.SetClientWidth(200);
    bar.SetPos(50);
    EXPECT_EQ(bar.Redraws(), 51);
    // Not clamped: above the range the bar covers the whole width.
    bar.SetPos(150);
    EXPECT_EQ(bar.BarRight(0, 200), 300);
    // An empty range (a key frame without tweens) draws nothing and divides by nothing.
    bar.SetRange(0, 0);
    // SetPos returns the previous position, here the unclamped 150, and stores the new one even
    // though the range is empty.
    EXPECT_EQ(bar.SetPos(3), 150);
    EXPECT_EQ(bar.BarRight(0, 200), -1);
    bar.SetHasWindow(false);
    // Without a window SetPos answers -1 and leaves the position alone, so Pos still gives the 3
    // set before.
    EXPECT_EQ(bar.SetPos(9), -1);
    EXPECT_EQ(bar.Pos(), 3);
}

namespace {

// Stands in for the application behind the palettes: a test names the tool in use and the
// availability tests that should fail. Whatever is not in refused counts as available, and the
// number passed with the test is ignored.
class PaletteAnswers : public palettes::PaletteHost {
public:
    bool IsToolAvailable(palettes::ToolTest test, int) const override { return !refused.count(test); }
    int CurrentTool() const override { return tool; }
    std::set<palettes::ToolTest> refused;
    int tool = 0;
};

}  // namespace

TEST(ToolPalettes, ButtonsLightForTheirToolsAndFollowTheirTests) {
    EXPECT_EQ(palettes::PaletteButtons(palettes::kToolsPalette).size(), 18u);
    EXPECT_EQ(palettes::PaletteButtons(palettes::kWizardPalette).size(), 9u);
    PaletteAnswers host;
    host.tool = 32779;  // the Ellipse: both palettes light their shape button
    const auto* shapes = palettes::FindPaletteButton(palettes::kToolsPalette, 1462);
    const auto* ellipse = palettes::FindPaletteButton(palettes::kWizardPalette, 1510);
    const auto* rectangle = palettes::FindPaletteButton(palettes::kWizardPalette, 1509);
    // The lookups give pointers that are dereferenced below, so a missing button has to end the
    // test here.
    ASSERT_TRUE(shapes && ellipse && rectangle);
    EXPECT_TRUE(palettes::UpdateButton(*shapes, host).lit);
    EXPECT_TRUE(palettes::UpdateButton(*ellipse, host).lit);
    EXPECT_FALSE(palettes::UpdateButton(*rectangle, host).lit);
    // The fill button is never lit; the wizard effects button is always enabled.
    host.tool = 113;
    const auto* fill = palettes::FindPaletteButton(palettes::kToolsPalette, 1470);
    ASSERT_NE(fill, nullptr);
    EXPECT_FALSE(palettes::UpdateButton(*fill, host).lit);
    host.refused = {palettes::ToolTest::StandardShape, palettes::ToolTest::Effect};
    EXPECT_FALSE(palettes::UpdateButton(*shapes, host).enabled);
    // The Effect test is refused at this point, so the button can be enabled only if its state
    // does not depend on that answer.
    EXPECT_TRUE(palettes::UpdateButton(*palettes::FindPaletteButton(palettes::kWizardPalette, 1514), host).enabled);
    // Every corner opens a fly-out whose bar names that button.
    for (const auto& b : palettes::PaletteButtons(palettes::kToolsPalette)) {
        // A flyoutBar of 0 marks a button without a fly-out. For the others the link must hold
        // both ways: the button names the bar and the bar names the button's control.
        if (!b.flyoutBar) continue;
        const palettes::FlyoutBar* bar = palettes::FindFlyoutBar(b.flyoutBar);
        ASSERT_NE(bar, nullptr) << b.control;
        EXPECT_EQ(bar->paletteButton, b.control);
    }
}

TEST(ToolPalettes, FlyoutPlaceAndCorner) {
    const RectI button{100, 200, 127, 223};
    // The fly-out opens 3 pixels inside the right edge, 127 - 3 = 124, at half height, (200 + 223)
    // / 2 = 211 rounded down.
    EXPECT_EQ(palettes::FlyoutPosition(button), (PointI{124, 211}));
    EXPECT_TRUE(palettes::IsCornerPress(button, {126, 222}));
    // The corner begins 5 pixels in from the right and bottom edges: 127 - 5 = 122 and 223 - 5 =
    // 218 still count. One pixel further left, at 121, the press is an ordinary one.
    EXPECT_TRUE(palettes::IsCornerPress(button, {122, 218}));
    EXPECT_FALSE(palettes::IsCornerPress(button, {121, 222}));
    EXPECT_FALSE(palettes::IsCornerPress(button, {110, 210}));
}

TEST(ToolPalettes, BorderWidthEntries) {
    EXPECT_EQ(palettes::BorderWidthIndex(1, 1), 3);
    EXPECT_EQ(palettes::BorderWidthIndex(0, 1), 0);
    EXPECT_EQ(palettes::BorderWidthIndex(0.5f, 1), 2);
    EXPECT_EQ(palettes::BorderWidthIndex(0.3f, 1), 1);
    EXPECT_EQ(palettes::BorderWidthIndex(4, 0.5f), 4);
}

TEST(ToolPalettes, PlacementIsRememberedOnlyOncePlacedAndAsTheOpeningPlace) {
    int x = 15, y = 90;
    // The placement holds references to x and y and writes into them, so both must outlive it.
    // Moves that arrive before MarkPlaced are dropped; otherwise the moves made while the palette
    // is being opened would overwrite the remembered place.
    palettes::PalettePlacement place(x, y);
    place.OnMove(300, 300);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 90);
    place.MarkPlaced();
    place.OnMove(40, 124);
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 124);
}

TEST(ToolPalettes, APaletteOpensOnTheWorkAreaBelowTheBars) {
    // A work area of 1280 x 1000 under a 24-pixel panel, the main window's bars ending at y = 90,
    // and a palette of 80 x 400.
    const RectI work{0, 24, 1280, 1024};
    struct Case {
        const char* name;
        PointI stored;
        PointI placed;
    };
    // The limits follow from the sizes: the lowest left is 0, the highest is 1280 - 80 = 1200, the
    // lowest top is 90 because the bars end below the panel's 24, and the highest top is 1024 -
    // 400 = 624. A place within them is kept as it is.
    const Case cases[] = {
        {"on screen below the bars", {300, 200}, {300, 200}}, {"over the bars", {15, 40}, {15, 90}},
        {"above the screen", {15, -300}, {15, 90}},           {"left of the screen", {-500, 200}, {0, 200}},
        {"right of the screen", {5000, 200}, {1200, 200}},    {"below the screen", {300, 5000}, {300, 624}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(palettes::PalettePlace(c.stored, 80, 400, work, 90), c.placed);
    }
    // Taller than the room below the bars: its top stays below them.
    EXPECT_EQ(palettes::PalettePlace({15, 40}, 80, 990, work, 90), (PointI{15, 90}));
}

TEST(ToolPalettes, SlotsAndTheToolsToggle) {
    using palettes::Slot;
    // Existing and visible are separate states: Create makes a palette and shows it, the toggle
    // only hides or shows it, and Close removes it.
    palettes::PaletteSlots slots;
    // Nothing open: the toggle does nothing.
    slots.ToggleTools(false);
    EXPECT_FALSE(slots.ToolsChecked());
    // The wizard palette is checked but not toggled.
    slots.Create(Slot::Wizard);
    slots.ToggleTools(false);
    EXPECT_TRUE(slots.Visible(Slot::Wizard));
    EXPECT_TRUE(slots.ToolsChecked());
    slots.Create(Slot::Advanced);
    slots.ToggleTools(false);
    EXPECT_FALSE(slots.Visible(Slot::Advanced));
    // Hidden by the toggle, the palette still exists, so the next toggle shows the same one
    // instead of making another.
    EXPECT_TRUE(slots.Exists(Slot::Advanced));
    slots.ToggleTools(false);
    EXPECT_TRUE(slots.Visible(Slot::Advanced));
    // While bones are made only the bones palette toggles.
    slots.ToggleTools(true);
    EXPECT_TRUE(slots.Visible(Slot::Bones));
    EXPECT_TRUE(slots.Visible(Slot::Advanced));
    // The first toggle for bones made the palette without any Create call; this second one hides
    // it. The Advanced palette is left as it was both times.
    slots.ToggleTools(true);
    EXPECT_FALSE(slots.Visible(Slot::Bones));
    slots.Close(Slot::Advanced);
    // Closing a slot that is already empty is allowed and does nothing.
    slots.Close(Slot::Advanced);
    EXPECT_FALSE(slots.Exists(Slot::Advanced));
    EXPECT_EQ(palettes::PaletteSlots::ForSkillLevel(33095), Slot::Wizard);
    EXPECT_EQ(palettes::PaletteSlots::ForSkillLevel(773), Slot::Basic);
    EXPECT_EQ(palettes::PaletteSlots::ForSkillLevel(33096), Slot::Advanced);
}

TEST(PaneCompanions, CloseCommandsAndExpand) {
    std::set<int> commands;
    for (const auto& c : palettes::PaneCompanions()) commands.insert(c.closeCommand);
    EXPECT_EQ(commands, (std::set<int>{548, 928, 947, 601, 639, 499, 667, 497, 750}));
    EXPECT_EQ(palettes::PaneCloseCommand("Score/Timeline"), 639);
    EXPECT_EQ(palettes::PaneCloseCommand("List of Shapes"), 601);
    // Titles are compared whole: Timeline is part of Score/Timeline but matches no pane, and 0
    // means there is no command.
    EXPECT_EQ(palettes::PaneCloseCommand("Timeline"), 0);
    // Right edges meet; near the screen's left edge a wide pane goes partly off screen.
    EXPECT_EQ(palettes::ExpandedPaneRect({500, 100, 620, 120}, {0, 0, 300, 400}), (RectI{320, 100, 620, 500}));
    EXPECT_EQ(palettes::ExpandedPaneRect({0, 10, 120, 30}, {0, 0, 300, 400}), (RectI{-180, 10, 120, 410}));
}

namespace {

// Stands in for the application around SkillLevels. It records the calls so that a test can check
// their number and order, and it can be told to fail one menu at loading or at setting. Menu id 0
// in either failure field means that nothing fails.
class LevelAnswers : public bars::LevelShell {
public:
    int SkillLevel() const override { return level; }
    void SetSkillLevel(int l) override { level = l; }
    void SetEffectiveFlags(int drawSymbols, int scenesIcon) override { flags = {drawSymbols, scenesIcon}; }
    void HidePaneWindows() override { log.push_back("hide panes"); }
    void RestorePaneWindows() override { log.push_back("restore panes"); }
    std::pair<int, int> PreferredFlags() const override { return preferred; }
    bool LoadMenu(int menuId) override {
        // The attempt is counted before the answer is given, so failed loads count too. The tests
        // use this to tell a repeated load from a reused menu.
        ++loads[menuId];
        return menuId != unloadableMenu;
    }
    bool SetMenu(int menuId) override {
        // The menu is recorded even when it is refused, so menu tells what was asked for last, not
        // what was accepted.
        menu = menuId;
        return menuId != refusedMenu;
    }
    void RemoveMenuItem(int id) override { removed.push_back(id); }
    void PostCommand(int id) override { posted.push_back(id); }
    bool DontAskSuggestions() const override { return dontAsk; }
    void RefreshNavBar() override { log.push_back("nav"); }
    void ResetTool() override { log.push_back("tool"); }
    void ShowMessage(const char* text) override { messages.push_back(text); }

    int level = 33095;
    std::pair<int, int> flags{0, 1};
    int menu = 0;
    int refusedMenu = 0;
    int unloadableMenu = 0;
    std::map<int, int> loads;
    std::pair<int, int> preferred{0, 1};
    bool dontAsk = false;
    std::vector<std::string> log;
    std::vector<int> removed, posted;
    std::vector<std::string> messages;
};

}  // namespace

TEST(SkillLevels, StartMenusAndBarsFollowTheLevel) {
    struct Case {
        int level;
        int menu;
        int navBar;
        int listsBar;
    } cases[] = {{779, 721, bars::kNavBarX, bars::kListsBarW},
                 {33095, 721, bars::kNavBar, bars::kListsBarA},
                 {33096, 128, bars::kNavBar, bars::kListsBarA},
                 {773, 128, bars::kNavBar, bars::kListsBarA}};
    for (const Case& c : cases) {
        LevelAnswers shell;
        shell.level = c.level;
        bars::BarSet set;
        palettes::PaletteSlots slots;
        bars::SkillLevels levels(shell, set, slots);
        levels.SetStartMenu();
        levels.CreateStartBars();
        EXPECT_EQ(shell.menu, c.menu) << c.level;
        EXPECT_EQ(shell.removed, std::vector<int>{33117}) << c.level;
        EXPECT_TRUE(set.Exists(c.navBar)) << c.level;
        EXPECT_TRUE(set.Exists(c.listsBar)) << c.level;
        // The Wizards palette waits for the wizard's second step.
        levels.ShowToolsPalette();
        // Level 779 starts without a visible palette, so its tools command is unchecked; the other
        // three levels open theirs at once.
        EXPECT_EQ(slots.ToolsChecked(), c.level != 779) << c.level;
    }
    LevelAnswers shell;
    shell.refusedMenu = 721;
    bars::BarSet set;
    palettes::PaletteSlots slots;
    bars::SkillLevels(shell, set, slots).SetStartMenu();
    EXPECT_EQ(shell.messages, std::vector<std::string>{"Could not set menu."});
}

TEST(SkillLevels, WizardsTwiceIsWizardsOnce) {
    LevelAnswers shell;
    bars::BarSet set;
    palettes::PaletteSlots slots;
    bars::SkillLevels levels(shell, set, slots);
    levels.CreateStartBars();
    levels.ShowToolsPalette();
    EXPECT_TRUE(levels.IsChecked(33095));
    EXPECT_TRUE(levels.Execute(779));
    EXPECT_EQ(shell.level, 779);
    EXPECT_EQ(shell.flags, (std::pair<int, int>{1, 0}));
    EXPECT_EQ(shell.menu, 721);
    // SetStartMenu was not called in this test, so the removal comes from the switch to Wizards
    // itself.
    EXPECT_EQ(shell.removed, std::vector<int>{33117});
    EXPECT_EQ(shell.posted, (std::vector<int>{1020, 32882}));
    EXPECT_TRUE(set.Exists(bars::kNavBarX));
    EXPECT_FALSE(set.Exists(bars::kNavBar));
    EXPECT_TRUE(set.Exists(bars::kListsBarW));
    EXPECT_FALSE(set.Exists(bars::kListsBarA));
    EXPECT_TRUE(slots.Exists(palettes::Slot::Wizard));
    EXPECT_FALSE(slots.Visible(palettes::Slot::Wizard));
    // A copy is needed here: a reference would grow along with the log and the comparison after
    // the second Execute could never fail.
    const auto log = shell.log;
    levels.Execute(779);
    EXPECT_EQ(shell.log, log);
    EXPECT_EQ(shell.posted.size(), 2u);

    // Back to Basic: the lists bar with its level tab, no suggestions, the navigation bar refreshed.
    levels.Execute(33095);
    EXPECT_TRUE(set.Exists(bars::kNavBar));
    EXPECT_TRUE(set.Exists(bars::kListsBarA));
    EXPECT_FALSE(set.Exists(bars::kListsBarW));
    EXPECT_EQ(set.ListsBarLevelTab(), 1);
    EXPECT_EQ(shell.posted.back(), 32882);
    // Command 1020 is posted on entering Wizards only, so after the way back there is still one,
    // while 32882 has been posted by both switches.
    EXPECT_EQ(std::count(shell.posted.begin(), shell.posted.end(), 1020), 1);
    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "nav"), 1);
    // The fourth level changes nothing; the commands are off while playing or in button states.
    EXPECT_TRUE(levels.Execute(773));
    EXPECT_EQ(shell.level, 33095);
    EXPECT_TRUE(levels.IsEnabled(33096, false, false, false, true));
    EXPECT_FALSE(levels.IsEnabled(779, true, false, false, true));
    EXPECT_FALSE(levels.IsEnabled(779, false, true, false, true));
    EXPECT_FALSE(levels.IsEnabled(779, false, false, false, false));
    EXPECT_FALSE(levels.Execute(1));
}

// What a level shows once the switch to it is over: its menu, its bars and only its palette.
void ExpectLevelShown(const LevelAnswers& shell, const bars::BarSet& set, const palettes::PaletteSlots& slots,
                      int level) {
    using palettes::Slot;
    const bool wizards = level == 779;
    EXPECT_EQ(shell.level, level);
    // This holds for the three levels that Execute really switches to. Level 773 starts on menu
    // 128 and would not pass here.
    EXPECT_EQ(shell.menu, level == 33096 ? 128 : 721);
    EXPECT_EQ(set.Exists(bars::kNavBarX), wizards);
    EXPECT_EQ(set.Exists(bars::kNavBar), !wizards);
    EXPECT_EQ(set.Exists(bars::kListsBarW), wizards);
    EXPECT_EQ(set.Exists(bars::kListsBarA), !wizards);
    if (!wizards) {
        EXPECT_EQ(set.ListsBarLevelTab(), level == 33096 ? 2 : 1);
    }
    const Slot own = palettes::PaletteSlots::ForSkillLevel(level);
    for (Slot s : {Slot::Advanced, Slot::Wizard, Slot::Basic})
        if (s != own) {
            EXPECT_FALSE(slots.Exists(s)) << int(s);
        }
    // The Wizards palette waits for the wizard's second step.
    EXPECT_EQ(slots.Visible(own), !wizards);
    // Advanced follows the preferences; Wizards and Basic draw symbols without scene icons.
    EXPECT_EQ(shell.flags, (level == 33096 ? shell.preferred : std::pair<int, int>(1, 0)));
}

TEST(SkillLevels, AdvancedTakesMenu128ItsPaletteAndTheListsBarsThirdTab) {
    LevelAnswers shell;
    shell.preferred = {0, 1};
    bars::BarSet set;
    palettes::PaletteSlots slots;
    bars::SkillLevels levels(shell, set, slots);
    levels.SetStartMenu();
    levels.CreateStartBars();
    levels.ShowToolsPalette();
    EXPECT_TRUE(levels.Execute(33096));
    ExpectLevelShown(shell, set, slots, 33096);
    EXPECT_TRUE(levels.IsChecked(33096));
    EXPECT_FALSE(levels.IsChecked(33095));
    // Like Basic: Web Interfaces kept (only the start menu lost it), no suggestions, the
    // navigation bar brought up to date.
    EXPECT_EQ(shell.removed, std::vector<int>{33117});
    EXPECT_EQ(shell.posted, std::vector<int>{32882});
    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "nav"), 1);
    // The panes are hidden before anything else is logged, and the start calls above log nothing
    // themselves.
    EXPECT_EQ(shell.log.front(), "hide panes");
    // Choosing it again changes nothing.
    const auto log = shell.log;
    levels.Execute(33096);
    EXPECT_EQ(shell.log, log);
}

// Every order of the three levels, twice over: each switch leaves exactly the new level's menu,
// bars and palette, hides the panes once and brings them back once, and loads each menu once.
TEST(SkillLevels, SwitchingInAnyOrderLeavesOnlyTheNewLevel) {
    // The list must start in ascending order, because next_permutation stops after the last
    // arrangement and would otherwise skip some of the six.
    std::vector<int> order{779, 33095, 33096};
    do {
        for (int start : {779, 33095, 33096}) {
            LevelAnswers shell;
            shell.level = start;
            // The preferred pair differs from the fixed (1, 0) of the other levels, so the flags
            // show whether Advanced really read the preferences.
            shell.preferred = {0, 1};
            // The flags the application started with at that level.
            shell.flags = start == 33096 ? shell.preferred : std::pair<int, int>(1, 0);
            bars::BarSet set;
            palettes::PaletteSlots slots;
            bars::SkillLevels levels(shell, set, slots);
            levels.SetStartMenu();
            levels.CreateStartBars();
            levels.ShowToolsPalette();
            for (int round = 0; round < 2; ++round) {
                for (int level : order) {
                    SCOPED_TRACE(::testing::Message() << "from " << shell.level << " to " << level);
                    const long hides = std::count(shell.log.begin(), shell.log.end(), "hide panes");
                    const bool change = shell.level != level;
                    levels.Execute(level);
                    ExpectLevelShown(shell, set, slots, level);
                    // The bool adds 1 for a real switch and 0 when the level is already set. The
                    // latter happens when the order begins with the start level, and nothing may
                    // then be hidden.
                    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "hide panes"), hides + change);
                    EXPECT_EQ(std::count(shell.log.begin(), shell.log.end(), "hide panes"),
                              std::count(shell.log.begin(), shell.log.end(), "restore panes"));
                }
            }
            // The shell has been through six Execute calls by now, so a count of 1 means that a
            // loaded menu is kept and used again when its level returns.
            for (auto [menu, count] : shell.loads) EXPECT_EQ(count, 1) << menu;
            EXPECT_TRUE(shell.messages.empty());
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(SkillLevels, AMenuThatCannotLoadSaysWhichAndIsAskedForAgain) {
    struct Case {
        int from;
        int to;
        int unloadable;
        const char* message;
    } cases[] = {{33095, 33096, 128, "Could not load advanced skill menu."},
                 {33096, 33095, 721, "Could not load basic skill menu."},
                 {33096, 779, 721, "Could not load basic skill menu."}};
    for (const Case& c : cases) {
        LevelAnswers shell;
        shell.level = c.from;
        bars::BarSet set;
        palettes::PaletteSlots slots;
        bars::SkillLevels levels(shell, set, slots);
        levels.SetStartMenu();
        shell.unloadableMenu = c.unloadable;
        levels.Execute(c.to);
        EXPECT_EQ(shell.messages, std::vector<std::string>{c.message}) << c.to;
        // The level is in place under the old menu; a later switch tries the load again.
        EXPECT_EQ(shell.menu, cmd::MenuForSkillLevel(c.from)) << c.to;
        // A failed load does not undo the switch: the level changes and only the menu stays
        // behind.
        EXPECT_EQ(shell.level, c.to);
        shell.unloadableMenu = 0;
        levels.Execute(c.from);
        levels.Execute(c.to);
        EXPECT_EQ(shell.menu, cmd::MenuForSkillLevel(c.to));
        // One failed attempt and one that worked. The failure is not remembered as a loaded menu,
        // whereas the menu of the starting level, loaded once, is reused on the way back.
        EXPECT_EQ(shell.loads[c.unloadable], 2);
        EXPECT_EQ(shell.loads[cmd::MenuForSkillLevel(c.from)], 1);
    }
}

TEST(FrameTree, WalkPlacesRowsAndMarker) {
    // root 1 with frames 2, 3 (with a child 4 below it) and 5.
    std::map<int, int> child{{1, 2}, {3, 4}}, sibling{{2, 3}, {3, 5}}, parent{{2, 1}, {3, 1}, {4, 3}, {5, 1}};
    // Turns a map into a lookup that answers 0 for an item without a link, so 0 can never be the
    // number of an item. The lookup refers to the map, which must live as long as the tree that
    // uses it.
    auto at = [](const std::map<int, int>& m) {
        return [&m](int i) {
            auto it = m.find(i);
            return it == m.end() ? 0 : it->second;
        };
    };
    const panes::TreeLinks tree{1, at(child), at(sibling), at(parent)};
    EXPECT_EQ(panes::ItemPosition(tree, 1), 0);
    // The walk goes down before it goes sideways: 4 comes directly after its parent 3 and before
    // 3's sibling 5. The root has position 0 and its first child 2, so no item has position 1.
    EXPECT_EQ(panes::ItemPosition(tree, 2), 2);
    EXPECT_EQ(panes::ItemPosition(tree, 3), 3);
    EXPECT_EQ(panes::ItemPosition(tree, 4), 4);
    EXPECT_EQ(panes::ItemPosition(tree, 5), 5);
    // An item that the walk does not meet gives -1, and so does any item when the root is 0, as on
    // the next line.
    EXPECT_EQ(panes::ItemPosition(tree, 9), -1);
    EXPECT_EQ(panes::ItemPosition(panes::TreeLinks{0, at(child), at(sibling), at(parent)}, 2), -1);
    EXPECT_EQ(panes::FirstVisibleRow(0), -1);
    // The first visible row lies two above the position, 5 - 2 = 3, and the root's position 0
    // gives -1 rather than -2.
    EXPECT_EQ(panes::FirstVisibleRow(2), 0);
    EXPECT_EQ(panes::FirstVisibleRow(5), 3);
    EXPECT_EQ(panes::MarkerTop(20, 9, 11), 20);
    EXPECT_EQ(panes::MarkerTop(20, 15, 11), 23);
}
