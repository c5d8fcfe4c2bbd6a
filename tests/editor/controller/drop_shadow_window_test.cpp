// The "Add Drop Shadow" window without its window: the values it opens with, typing and the spin
// arrows held to their ranges, the exchange's messages, Preview put back by Cancel, and OK
// applied to the selected shapes over the selection scope's frames.

#include "editor/colour/drop_shadow_window.h"

#include "editor/commands/movie_commands.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/selected_square.h"
#include "editor/table/command_ids.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class DropShadowWindowTest : public ControllerDocTest {
protected:
    void SetUp() override {
        ControllerDocTest::SetUp();
        for (int i = 0; i < 2; ++i) {
            auto p = std::make_unique<NSidedShape>("s" + std::to_string(i), 1);
            p->AssignNextLevel(Movie());
            parents[i] = p.get();
            Movie().AddShapeParent(std::move(p));
            states[i] = AddSelectedSquare(*doc, 0, parents[i], 10.0f + 40 * i, 10, 20);
            SetShadow(*parents[i], {true, -5, 5, 0x112233, 128});
        }
        states[1]->Deselect();
    }
    static void SetShadow(CShapeParent& p, const DropShadowValues& v) {
        p.SetShadow(v.on);
        p.SetShadowOffset({v.x, v.y});
        p.SetShadowColor(v.colour);
        p.SetShadowTrans(v.transparency);
    }

    CShapeParent* parents[2] = {};
    NSidedByFrame* states[2] = {};
};

TEST_F(DropShadowWindowTest, OpensWithTheShapesShadowAsDirectionMagnitudesAndPercent) {
    struct Row {
        int x, y;
        std::uint32_t transparency;
        int direction, shownX, shownY, percent;
        int okX, okY;
        std::uint32_t okTransparency;
    } rows[] = {
        {-5, 5, 128, 1, 5, 5, 50, -5, 5, 128},
        {5, 5, 255, 0, 5, 5, 100, 5, 5, 255},
        {-3, -4, 0, 2, 3, 4, 0, -3, -4, 0},
        {6, -2, 64, 3, 6, 2, 25, 6, -2, 64},
        // An offset of 0 opens as right and down: OK then gives positive offsets.
        {-7, 0, 192, 0, 7, 0, 75, 7, 0, 191},
        {0, -2, 75, 0, 0, 2, 29, 0, 2, 74},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y);
        SetShadow(*parents[0], {true, r.x, r.y, 0x445566, r.transparency});
        DropShadowWindow window(controller, *parents[0]);
        EXPECT_TRUE(window.on);
        EXPECT_EQ(window.direction, r.direction);
        EXPECT_EQ(window.offsetX, r.shownX);
        EXPECT_EQ(window.offsetY, r.shownY);
        EXPECT_EQ(window.percent, r.percent);
        EXPECT_EQ(window.colour, 0x445566u);
        EXPECT_EQ(window.Values(), (DropShadowValues{true, r.okX, r.okY, 0x445566, r.okTransparency}));
    }
}

TEST_F(DropShadowWindowTest, TypingAndSpinArrowsStayInRangeAndTheExchangeRefusesWhatIsNoNumber) {
    DropShadowWindow window(controller, *parents[0]);
    using F = DropShadowWindow::Field;
    struct Typed {
        F field;
        const char* text;
        std::optional<std::string> replaced;
        int stored;
    } typed[] = {
        {F::kOffsetX, "75", "50", 50},        {F::kOffsetY, "-3", "0", 0},
        {F::kPercent, "101", "100", 100},     {F::kPercent, "99", std::nullopt, 99},
        {F::kOffsetX, "ab", std::nullopt, 0}, {F::kOffsetY, "12x", std::nullopt, 12},
    };
    for (const Typed& t : typed) {
        EXPECT_EQ(window.Typed(t.field, t.text), t.replaced) << t.text;
        const int value = t.field == F::kOffsetX   ? window.offsetX
                          : t.field == F::kOffsetY ? window.offsetY
                                                   : window.percent;
        EXPECT_EQ(value, t.stored) << t.text;
    }
    EXPECT_EQ(window.Spun(F::kOffsetX, "50", 1), "50");
    EXPECT_EQ(window.Spun(F::kOffsetX, "0", -1), "0");
    EXPECT_EQ(window.Spun(F::kPercent, "7", 1), "8");
    EXPECT_EQ(window.percent, 8);

    struct Exchange {
        const char *x, *y, *percent;
        const char* message;
    } exchanges[] = {
        {"4", "abc", "10", "Please enter a positive integer."},
        {"4", "-1", "10", "Please enter a positive integer."},
        {"51", "3", "10", "Please enter an integer between 0 and 50."},
        {"4", "3", "120", "Please enter an integer between 0 and 100."},
    };
    for (const Exchange& e : exchanges) {
        m_host.ClearRecords();
        EXPECT_FALSE(window.ReadFields(e.x, e.y, e.percent));
        ASSERT_EQ(m_host.Messages().size(), 1u);
        EXPECT_EQ(m_host.Messages()[0].text, e.message);
    }
    EXPECT_TRUE(window.ReadFields(" 4", "3 ", "10"));
    EXPECT_EQ(std::make_pair(window.offsetX, window.offsetY), std::make_pair(4, 3));
    EXPECT_EQ(window.percent, 10);

    // The check box: the values follow it, the transparency slider does not ask.
    EXPECT_TRUE(window.ValuesEnabled());
    window.ToggleOn();
    EXPECT_FALSE(window.ValuesEnabled());
}

TEST_F(DropShadowWindowTest, PreviewIsPutBackByCancelAndOkAppliesToTheShapesSelectedThen) {
    const DropShadowValues own{true, -5, 5, 0x112233, 128};
    {
        DropShadowWindow window(controller, *parents[0]);
        window.offsetX = 9;
        window.direction = 2;
        EXPECT_TRUE(window.Preview());
        EXPECT_EQ(ReadDropShadow(*parents[0]), (DropShadowValues{true, -9, -5, 0x112233, 128}));
        EXPECT_EQ(ReadDropShadow(*parents[1]), own) << "an unselected shape is not previewed";
        window.offsetY = 1;
        window.Preview();
        EXPECT_EQ(ReadDropShadow(*parents[0]).y, -1);
        m_host.ClearRecords();
        window.Cancel();
        EXPECT_EQ(ReadDropShadow(*parents[0]), own) << "the values from before the first preview";
        EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_SELECT_SHAPES});
    }
    {
        DropShadowWindow window(controller, *parents[0]);
        window.direction = 3;
        window.percent = 100;
        window.Preview();
        m_host.ClearRecords();
        EXPECT_TRUE(window.Ok());
        EXPECT_EQ(ReadDropShadow(*parents[0]), (DropShadowValues{true, 5, -5, 0x112233, 255}));
        EXPECT_EQ(ReadDropShadow(*parents[1]), own);
        EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_SELECT_SHAPES});
    }
    {
        // The window stays open while the user works: a shape previewed and then unselected gets
        // its own shadow back on OK, which applies to the shapes selected then.
        DropShadowWindow window(controller, *parents[0]);
        window.offsetX = 20;
        window.Preview();
        EXPECT_EQ(ReadDropShadow(*parents[0]).x, 20);
        // The key frame's shapes now (OK above kept an undo state of the earlier ones).
        CKeyFrame& kf = *Movie().GetCurrentKeyFrame();
        for (int i = 0; i < kf.GetShapeCount(); ++i) {
            ShapeByFrame* s = kf.GetShape(i);
            s->GetShapeParent() == parents[0] ? s->Deselect() : s->Select();
        }
        EXPECT_TRUE(window.Ok());
        EXPECT_EQ(ReadDropShadow(*parents[0]), (DropShadowValues{true, 5, -5, 0x112233, 255}));
        EXPECT_EQ(ReadDropShadow(*parents[1]), (DropShadowValues{true, 20, -5, 0x112233, 255}));
    }
}

// The window stays open while the user works: Cancel gives back exactly what was previewed, a
// shape first previewed after a change of selection included, and passes over a previewed shape
// that was deleted meanwhile.
TEST_F(DropShadowWindowTest, CancelPutsBackEveryPreviewedShapeAfterTheSelectionChanged) {
    const DropShadowValues own{true, -5, 5, 0x112233, 128};
    DropShadowWindow window(controller, *parents[0]);
    window.offsetX = 30;
    ASSERT_TRUE(window.Preview());
    states[0]->Deselect();
    states[1]->Select();
    window.offsetX = 40;
    ASSERT_TRUE(window.Preview());
    EXPECT_EQ(ReadDropShadow(*parents[1]).x, -40);
    window.Cancel();
    EXPECT_EQ(ReadDropShadow(*parents[0]), own);
    EXPECT_EQ(ReadDropShadow(*parents[1]), own);

    DropShadowWindow again(controller, *parents[0]);
    ASSERT_TRUE(again.Preview());
    Movie().GetCurrentKeyFrame()->RemoveShape(states[1]);
    auto removed = Movie().RemoveShapeParent(parents[1]);
    removed.reset();
    again.Cancel();
    EXPECT_EQ(ReadDropShadow(*parents[0]), own);
}

// The shadow belongs to the shape across its key frames, outside the frames' undo states: Undo
// and Redo of the command (over one frame or, as one step, over all of them) still carry it, a
// shadow turned off included.
TEST_F(DropShadowWindowTest, UndoAndRedoCarryTheShadowsOkApplied) {
    const DropShadowValues own{true, -5, 5, 0x112233, 128};
    const DropShadowValues moved{true, 5, -5, 0x112233, 128};
    const DropShadowValues off{false, 5, -5, 0x112233, 128};
    AddFrame(*doc, 0);
    AddSelectedSquare(*doc, 1, parents[0], 10, 10, 20);
    for (int scope : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "scope " << scope);
        controller.SetSelectionScope(scope);
        controller.m_bAskOtherFrames = false;
        SetShadow(*parents[0], own);
        {
            DropShadowWindow window(controller, *parents[0]);
            window.direction = 3;
            ASSERT_TRUE(window.Ok());
        }
        ASSERT_EQ(ReadDropShadow(*parents[0]), moved);
        {
            DropShadowWindow window(controller, *parents[0]);
            window.ToggleOn();
            ASSERT_TRUE(window.Ok());
        }
        ASSERT_EQ(ReadDropShadow(*parents[0]), off);
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
        EXPECT_EQ(ReadDropShadow(*parents[0]), moved);
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
        EXPECT_EQ(ReadDropShadow(*parents[0]), own);
        EXPECT_EQ(ReadDropShadow(*parents[1]), own) << "not selected: never changed";
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_REDO));
        EXPECT_EQ(ReadDropShadow(*parents[0]), moved);
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_REDO));
        EXPECT_EQ(ReadDropShadow(*parents[0]), off);
    }
}

TEST_F(DropShadowWindowTest, PreviewOfAnEmptyFrameDoesNothing) {
    DropShadowWindow window(controller, *parents[0]);
    for (int i = Movie().GetCurrentKeyFrame()->GetShapeCount() - 1; i >= 0; --i)
        Movie().GetCurrentKeyFrame()->RemoveShape(Movie().GetCurrentKeyFrame()->GetShape(i));
    EXPECT_FALSE(window.Preview());
    EXPECT_FALSE(window.Previewed());
}

}  // namespace
}  // namespace glim::test
