// The bones Tools palette's buttons, the by-scope select buttons and the hover-repeat press.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/host/scripted_host.h"
#include "editor/palettes/tool_palettes.h"

namespace {

using namespace glim;
using namespace glim::editor::palettes;

// A palette host that a test steers through the public tool field: assign a command number, and
// the next UpdateButton call sees it as the tool in use.
class ToolHost : public PaletteHost {
public:
    // The answer depends on the test alone; the second argument is ignored. Refusing exactly two
    // tests gives the enabled checks both outcomes to tell apart.
    bool IsToolAvailable(ToolTest test, int) const override {
        return test != ToolTest::UnjoinJoints && test != ToolTest::ShareJoints;
    }
    int CurrentTool() const override { return tool; }
    int tool = 0;
};

// The table is matched by position, so moving a button within kBonesPalette fails here even when
// its values are unchanged.
TEST(BonesPalette, NineButtonsInTheirOrderWithImagesCommandsAndTips) {
    struct Row {
        int control;
        int image;
        int command;
        const char* tip;
    } rows[] = {
        {1449, 0, 32882, "Select/move bones"},
        {1460, 42, 32881, "Select/move joints"},
        {1450, 43, 634, "Add a basic human skeleton (automatically scales and positions the skeleton)"},
        {1463, 31, 32784, "Draw bones joint by joint -- double-click on last joint"},
        {1467, 22, 32904, "Add joint"},
        {1472, 23, 32786, "Delete joint"},
        {1451, 44, 553, "Share joints between bones by drawing a box around joints"},
        {1452, 45, 629, "Unjoin joints shared by different bones"},
        {1468, 24, 4147, "Transforms: Scale, Rotate, Flip, Slant, Squish, Perspective"},
    };
    const auto buttons = PaletteButtons(kBonesPalette);
    // This must stop the test on a mismatch, since the loop runs over the buttons and would index
    // past the end of rows if there were more of them.
    ASSERT_EQ(buttons.size(), std::size(rows));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const PaletteButton& b = buttons[i];
        EXPECT_EQ(b.control, rows[i].control);
        EXPECT_EQ(b.image, rows[i].image) << b.control;
        EXPECT_EQ(b.command, rows[i].command) << b.control;
        EXPECT_EQ(std::string(b.tip), rows[i].tip) << b.control;
        EXPECT_EQ(b.flyoutBar, 0) << b.control;
        // Only the transform button has no lit image.
        EXPECT_EQ(b.hotImage, b.control != 1468) << b.control;
        // Being held goes with having no lit image: 1468 is the one button for which both are
        // true.
        EXPECT_EQ(IsHeldButton(b), b.control == 1468) << b.control;
    }
    EXPECT_EQ(FindPaletteButton(kBonesPalette, 1182), nullptr) << "the template's tenth button is not bound";
}

TEST(BonesPalette, PressesFollowTheFrameScopeAndButtonsLightForTheirTools) {
    const PaletteButton& shapes = *FindPaletteButton(kBonesPalette, 1449);
    const PaletteButton& joints = *FindPaletteButton(kBonesPalette, 1460);
    const PaletteButton& transform = *FindPaletteButton(kBonesPalette, 1468);
    // Indexed by scope, 0 to 3: the same button posts 32882 for scope 0 but 32916 for scope 2.
    const int shapeTools[] = {32882, 32894, 32916, 32917};
    for (int scope = 0; scope < 4; ++scope) {
        EXPECT_EQ(PressCommand(shapes, shapes.command, scope), shapeTools[scope]) << scope;
        // The joints button posts the this-frame point tool whatever the scope.
        EXPECT_EQ(PressCommand(joints, joints.command, scope), 32881) << scope;
        EXPECT_EQ(PressCommand(transform, transform.command, scope), 4147) << scope;
    }
    // A scope outside 0 to 3 yields 0 instead of a command, on either side of the range.
    EXPECT_EQ(PressCommand(shapes, shapes.command, 4), 0);
    EXPECT_EQ(PressCommand(shapes, shapes.command, -1), 0);

    ToolHost host;
    host.tool = 32894;
    EXPECT_TRUE(UpdateButton(shapes, host).lit) << "the all-frames select tool lights the first button";
    // Lighting is wider than pressing: the joints button posts only 32881 here, yet it lights for
    // the point tools of the other scopes too. 625 below leaves it unlit.
    for (int tool : {32881, 32895, 32914, 32915}) {
        host.tool = tool;
        EXPECT_TRUE(UpdateButton(joints, host).lit) << tool;
    }
    host.tool = 625;
    EXPECT_FALSE(UpdateButton(joints, host).lit);
    for (int tool : {146, 4147, 4148, 32811, 32812, 32840, 32878}) {
        host.tool = tool;
        EXPECT_TRUE(UpdateButton(transform, host).lit) << tool;
    }
    // These are the two buttons whose availability tests ToolHost refuses. The skeleton button
    // after them shows that the refusal doesn't spread to the rest of the palette.
    EXPECT_FALSE(UpdateButton(*FindPaletteButton(kBonesPalette, 1452), host).enabled);
    EXPECT_FALSE(UpdateButton(*FindPaletteButton(kBonesPalette, 1451), host).enabled);
    EXPECT_TRUE(UpdateButton(*FindPaletteButton(kBonesPalette, 1450), host).enabled);
}

TEST(BonesPalette, PointSelectRepeatButtonPostsThePointOrJointToolOfTheScope) {
    // A copy, so that changing its press rule leaves the shared palette entry as it is for the
    // other tests.
    PaletteButton repeat = *FindPaletteButton(kBonesPalette, 1460);
    repeat.press = PressRule::HeldPointsOrJoints;
    // In the first four rows the scope picks the posted tool, and the last two cross over: shown
    // 32914 at scope 2 posts 32915, shown 32915 at scope 3 posts 32914. 625 to 628 come back as
    // shown, and scope 5 posts nothing.
    struct Row {
        int shown;
        int scope;
        int posted;
    } rows[] = {
        {32881, 0, 32881}, {32895, 1, 32895}, {32914, 2, 32915}, {32915, 3, 32914}, {625, 0, 625},
        {626, 1, 626},     {627, 2, 627},     {628, 3, 628},     {32881, 5, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(PressCommand(repeat, r.shown, r.scope), r.posted) << r.shown << "/" << r.scope;
    PaletteButton points = repeat;
    points.press = PressRule::PointsByScope;
    // The button shows 32881, the tool of scope 0, but scope 2 still decides and gives 32915.
    EXPECT_EQ(PressCommand(points, 32881, 2), 32915);
}

TEST(HoverRepeatPress, AShortClickPostsAndAHoldRunsTheHeldActionInstead) {
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    std::vector<std::string> done;
    {
        // The press lives in an inner block so that its destructor runs before the last timer
        // count. The host and the list its callbacks write to are declared outside and outlive it.
        HoverRepeatPress press([&] { done.push_back("click"); }, [&] { done.push_back("held"); });
        // A short click.
        press.Press(false);
        ASSERT_EQ(host.RunningTimerCount(), 1u);
        EXPECT_EQ(host.TimerInterval(1), std::optional<unsigned>(250u)) << "a quarter of a second";
        press.Release();
        EXPECT_EQ(done, std::vector<std::string>{"click"});
        EXPECT_EQ(host.RunningTimerCount(), 0u);

        // Held until the timer fires: the held action once, no click at release.
        done.clear();
        press.Press(false);
        // FireAllTimers returns how many timers ran, so 1 and then 0 shows that the timer doesn't
        // rearm while the button stays down.
        EXPECT_EQ(host.FireAllTimers(), 1);
        EXPECT_EQ(host.FireAllTimers(), 0) << "the repeat timer runs once per press";
        press.Release();
        EXPECT_EQ(done, std::vector<std::string>{"held"});

        // The corner runs the held action at once.
        done.clear();
        press.Press(true);
        EXPECT_EQ(host.RunningTimerCount(), 0u);
        press.Release();
        EXPECT_EQ(done, std::vector<std::string>{"held"});

        // A release without a press does nothing; a press left pending stops its timer when
        // the button goes.
        done.clear();
        press.Release();
        EXPECT_TRUE(done.empty());
        // Deliberately not released: the closing brace destroys the press with its timer still
        // running.
        press.Press(false);
    }
    EXPECT_EQ(host.RunningTimerCount(), 0u);
}

// A host that cannot make timers.
class NoTimerHost : public platform::ScriptedHost {
public:
    // An id of 0 means that no timer was made. The callback is dropped, so the held action can't
    // run later either.
    int StartTimer(unsigned, TimerCallback) override { return 0; }
};

TEST(HoverRepeatPress, WithoutATimerThePressTellsTheUserAndPostsNothing) {
    NoTimerHost host;
    platform::HostGuard guard{host};
    std::vector<std::string> done;
    HoverRepeatPress press([&] { done.push_back("click"); }, [&] { done.push_back("held"); });
    // Pressed away from the corner, because a corner press starts no timer and would not reach the
    // failure.
    press.Press(false);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Unable to obtain timer");
    EXPECT_EQ(host.Messages()[0].caption, "IDT_TIMER_0");
    press.Release();
    EXPECT_TRUE(done.empty()) << "a press without its timer is neither a click nor a hold";
}

}  // namespace
