// The command groups beside the frame controller, run by id as the menus,
// bars and panel rows send them: numeric scale and point positions, Morph
// Source, the grid, key-frame insertion, the canned effect commands, the
// media player's rows, the armed tools, the timers and key map, the wizards.

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "document/doc_fixture.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/component_dialog_commands.h"
#include "editor/commands/component_row_commands.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/fill_transform_commands.h"
#include "editor/commands/grid_commands.h"
#include "editor/commands/hint_commands.h"
#include "editor/commands/import_commands.h"
#include "editor/commands/key_frame_services.h"
#include "editor/commands/media_player_commands.h"
#include "editor/commands/morph_source_command.h"
#include "editor/commands/property_dialog_commands.h"
#include "editor/commands/property_row_commands.h"
#include "editor/commands/property_value_commands.h"
#include "editor/commands/scale_translate_commands.h"
#include "editor/commands/symbol_commands.h"
#include "editor/commands/symbol_editing.h"
#include "editor/commands/tool_commands.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/instance_names.h"
#include "editor/dialogs/small_dialogs.h"
#include "editor/properties/properties_commands.h"
#include "editor/state/main_window_services.h"
#include "editor/structure/movie_tree.h"
#include "editor/structure/structure_panes.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_registry.h"
#include "editor/tools/shape_view_commands.h"
#include "kinds/bones/bones.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/clip/clip.h"
#include "kinds/component/media_player.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"
#include "kinds/embedded/embedded.h"
#include "kinds/group/group.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/text_field.h"
#include "model/effect/effect.h"
#include "model/movie/scene.h"
#include "model/selection/point_edit.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_bones.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"
#include "support/comma_locale.h"
#include "support/fake_action_windows.h"
#include "support/fake_command_dialogs.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// A document of `frames` key frames; shape "a" (a 20-pixel square at x = 10) and shape "b" (a
// 30-pixel square at x = 60) in each, both selected, under a controller.
class GroupCommandsTest : public ControllerDocTest {
protected:
    // The document the fixture makes already holds one key frame, so only frames - 1 are added
    // here: Build(3) leaves three. Parents are made before the squares because Square looks them
    // up by index, and the controller ends on key frame 0, so a test about a later frame has to
    // call GoToKeyFrame itself.
    void Build(int frames, int shapes = 2) {
        for (int k = 1; k < frames; ++k) AddFrame(*doc, 0);
        // The scene carries a frame count of its own, set here to agree with the key frames just
        // added. A document without a scene list or a first scene simply goes without this step.
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0))
            scenes->GetScene(0)->SetFrameCount(frames);
        CFunMovie& movie = *doc->GetCurrentMovie();
        for (int i = 0; i < shapes; ++i) {
            // Index 0 is named "a" and everything after it "b". The movie takes ownership a few
            // lines down, so the raw pointer must go into parents before the move, after which p
            // is null.
            auto p = std::make_unique<NSidedShape>(i == 0 ? "a" : "b", 1);
            p->AssignNextLevel(movie);
            parents.push_back(p.get());
            movie.AddShapeParent(std::move(p));
        }
        // Squares are filed in the same order in each key frame, so Shape(k, 0) is "a" and
        // Shape(k, 1) is "b", with "b" drawn above "a". Their boxes are 10..30 by 10..30 and
        // 60..90 by 40..70, the numbers that the expectations further down are worked out from.
        for (int k = 0; k < frames; ++k) {
            Square(k, 0, 10, 10, 20);
            if (shapes > 1) Square(k, 1, 60, 40, 30);
        }
        controller.GoToKeyFrame(0);
    }
    // The parent argument is an index into parents, not a depth or a shape index of the frame. The
    // entry must already have been pushed; tests that add shapes of their own push the new parent
    // first and then pass its index.
    void Square(int frame, int parent, float x, float y, float side) {
        AddSelectedSquare(*doc, frame, parents[static_cast<std::size_t>(parent)], x, y, side);
    }
    // The pointer belongs to the key frame's current state. A command that records an undo step
    // goes on with a new state, so fetch the shape, and its outline too, again after running one
    // instead of keeping an earlier pointer.
    ShapeByFrame* Shape(int frame, int i) const { return doc->GetKeyFrame(frame)->GetShape(i); }
    // A selected media player in the first key frame.
    CShapeMediaPlayer* AddSelectedPlayer() {
        // The shape and its state in the frame are two objects: the movie owns the player, the key
        // frame owns the CMediaPlayerByFrame that refers to it. The raw pointer p stays usable
        // after the move because the movie keeps the player alive.
        auto player = std::make_unique<CShapeMediaPlayer>("player");
        CShapeMediaPlayer* p = player.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(player));
        // The variable is declared with the base type because AddShapeNoUndo is handed the pointer
        // itself, not a moved temporary; a unique_ptr to the derived class would not bind there.
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CMediaPlayerByFrame>(p);
        state->Select();
        doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
        return p;
    }
    RectI Box(int frame, int i) const { return Shape(frame, i)->Bounds(); }
    // The floating-point box, for expectations where scaling or moving leaves fractions; Box gives
    // the same bounds in whole pixels.
    RectF BoxF(int frame, int i) const { return Shape(frame, i)->BoundsF(); }
    // Clears one key frame only. The squares Build makes are selected in every frame, so a test
    // that needs nothing selected anywhere calls this once per frame.
    void DeselectAll(int frame) {
        for (int i = 0; i < doc->GetKeyFrame(frame)->GetShapeCount(); ++i) Shape(frame, i)->Deselect();
    }
    std::vector<std::string> Texts() const { return MessageTexts(); }
    FrameCommandGroups& Groups() { return controller.Commands(); }

    std::vector<NSidedShape*> parents;
};

// ---- scale, translate and point positions ----

// The percentage is the decimal number its text starts with, read the same in every locale;
// a text without one is 0 %. Only X and Y are refused.
// A binding table with a numbered run: its ids are the single ids and the whole run in the
// table's order, and each id reaches its member with the id itself; ids beside the run do not.
struct BoundGroup {
    // One stores the id negated and Run stores it as it is, so the record tells which member was
    // reached and not only which id arrived: 7 shows up as -7, 20 as 20.
    std::vector<int> ran;
    bool One(int id) {
        ran.push_back(-id);
        return true;
    }
    bool Run(int id) {
        ran.push_back(id);
        return true;
    }
    // Declared without a bound; the definition below supplies the size, so it has to stand before
    // the code that walks the table.
    static const CommandBinding<BoundGroup> kCommands[];
};
// The single ids are deliberately out of numerical order around the run. Listing the ids must give
// 7, then 20 to 23, then 5, which a sorted listing would not.
const CommandBinding<BoundGroup> BoundGroup::kCommands[] = {
    {7, &BoundGroup::One},
    BindRun(20, 23, &BoundGroup::Run),
    {5, &BoundGroup::One},
};

// Covers both directions of the table: listing the ids it binds, and finding the member for a
// given id.
TEST(CommandBindingTest, ARunBindsEveryIdFromItsFirstToItsLastToOneMember) {
    EXPECT_EQ(BoundIds(BoundGroup::kCommands), (std::vector<int>{7, 20, 21, 22, 23, 5}));
    BoundGroup group;
    for (int id : {7, 20, 22, 23, 5}) EXPECT_TRUE(RunBound(group, BoundGroup::kCommands, id)) << id;
    // 19 and 24 are the neighbours of the run's two ends, 6 lies between the two single ids, and 0
    // would match an entry left empty. None of them may reach a member.
    for (int id : {19, 24, 6, 0}) EXPECT_FALSE(RunBound(group, BoundGroup::kCommands, id)) << id;
    // 21 was never sent, so it is absent, and the four refused ids left no trace: a refusal
    // happens before any member is called.
    EXPECT_EQ(group.ran, (std::vector<int>{-7, 20, 22, 23, -5}));
}

// A group's own rows of data as its binding: each id reaches the member with its row (a run's
// ids with the one row), the member's answer is the run's, and an id the rows have not reaches
// nothing.
struct RowGroup {
    // Only declared at this point, since Take needs the name for its reference parameter while the
    // full type in turn needs RowGroup for its binding.
    struct Row;
    std::vector<std::pair<int, int>> ran;  // each id run, with its row's value
    bool Take(const Row& row, int id);
    static const Row kRows[];
};
// The row derives from the binding and passes itself as the second argument, so the member
// receives the whole row and not just the id. It stays an aggregate: in {{7, &RowGroup::Take}, 70}
// the inner braces fill the base and 70 fills value. A row that gives no value gets 0.
struct RowGroup::Row : CommandBinding<RowGroup, Row> {
    int value = 0;
};
// The answer depends on the row's data: 70 and 200 give true, while the row for id 5 has the
// default 0 and gives false even though the member ran.
bool RowGroup::Take(const Row& row, int id) {
    ran.emplace_back(id, row.value);
    return row.value != 0;
}
const RowGroup::Row RowGroup::kRows[] = {
    {{7, &RowGroup::Take}, 70},
    {BindRun(20, 22, &RowGroup::Take), 200},
    {{5, &RowGroup::Take}},
};

TEST(CommandBindingTest, ARowOfDataBindsItsIdsToAMemberThatTakesTheRow) {
    EXPECT_EQ(BoundIds(RowGroup::kRows), (std::vector<int>{7, 20, 21, 22, 5}));
    // The address is compared, not the contents: 22 is the last id of the run 20..22 and must lead
    // to the very row in the table, from which the member then reads 200.
    EXPECT_EQ(BindingOf(RowGroup::kRows, 22), &RowGroup::kRows[1]);
    EXPECT_EQ(BindingOf(RowGroup::kRows, 6), nullptr);
    RowGroup group;
    EXPECT_TRUE(RunBound(group, RowGroup::kRows, 7));
    EXPECT_TRUE(RunBound(group, RowGroup::kRows, 21));
    // A false from RunBound can mean two things. Here the member ran and declined, so {5, 0}
    // appears in the record below; for 6, 19 and 23 no row was found and nothing is recorded.
    EXPECT_FALSE(RunBound(group, RowGroup::kRows, 5)) << "the member's own answer";
    for (int id : {6, 19, 23}) EXPECT_FALSE(RunBound(group, RowGroup::kRows, id)) << id;
    EXPECT_EQ(group.ran, (std::vector<std::pair<int, int>>{{7, 70}, {21, 200}, {5, 0}}));
}

// The two kinds of field follow different rules. The percentage takes whatever leading number it
// finds and has no range, so -5 and 1001 pass. The offsets must be whole numbers within their
// limits: 1.5, an empty text and 401 or -401 for Y are refused, while 1000 for X and 400 for Y
// pass.
TEST(ScaleTranslateInputTest, ThePercentageIsTheNumberItsTextStartsWithAndOnlyTheOffsetsAreRefused) {
    struct Row {
        ScaleTranslateInput in;
        bool accepted;
        double percent;
    };
    // Texts such as "1e60", "inf" and "nan" are accepted like any other percentage but count as 0.
    // In the refused rows the last 0 is only a filler, since no value comes back to compare it
    // with.
    const Row rows[] = {
        {{"100", "0", "0"}, true, 100.0},    {{" 250 ", "-20", "400"}, true, 250.0},
        {{"+50", "1000", "-400"}, true, 50}, {{"12.5", "0", "0"}, true, 12.5},
        {{"12,5", "0", "0"}, true, 12.0},    {{"12abc", "0", "0"}, true, 12.0},
        {{"abc", "0", "0"}, true, 0.0},      {{"", "0", "0"}, true, 0.0},
        {{"-5", "0", "0"}, true, -5.0},      {{"1001", "0", "0"}, true, 1001.0},
        {{"1e60", "0", "0"}, true, 0.0},     {{"inf", "0", "0"}, true, 0.0},
        {{"nan", "0", "0"}, true, 0.0},      {{"100", "1.5", "0"}, false, 0},
        {{"100", "0", "401"}, false, 0},     {{"100", "0", "x"}, false, 0},
        {{"100", "0", "-401"}, false, 0},    {{"100", "", "0"}, false, 0},
    };
    // With the comma locale in force, "12.5" must still read as 12.5 and "12,5" must stop at the
    // comma and give 12. A parser that followed the locale would get these two the other way
    // round.
    CommaLocale comma;
    for (const Row& r : rows) {
        std::string refusal;
        const auto v = ParseScaleTranslate(r.in, refusal);
        EXPECT_EQ(v.has_value(), r.accepted) << r.in.percent << " / " << r.in.x << " / " << r.in.y;
        if (v) {
            // The percentage is looked at only when a value came back; a refusal must instead
            // leave a text for the user, whatever it says.
            EXPECT_DOUBLE_EQ(v->percent, r.percent) << r.in.percent;
        } else {
            EXPECT_FALSE(refusal.empty());
        }
    }
}

// The "New" boxes of Set Point Position: -500 .. 1200 as the boxes hold it, in single precision,
// refused with the standard messages; the boxes show six significant digits.
TEST(PointPositionInputTest, TypedCoordinatesAreHeldToTheirRange) {
    const std::string number = "Please enter a number.";
    const std::string range = "Please enter a number between -500 and 1200.";
    struct Row {
        const char* text;
        std::optional<float> value;
        std::string refusal;
    };
    // The two messages part numbers from other text: 1e9 is a number, so it gets the range
    // message, while "nan" and "inf" get the one for text that is no number. "12,5" is refused
    // here, unlike in the percentage box, where it reads as 12. Both ends of the range are
    // accepted.
    const Row rows[] = {
        {"-500", -500.0f, ""}, {"1200", 1200.0f, ""}, {" 12.5 ", 12.5f, ""}, {"+3", 3.0f, ""},
        {"-500.5", {}, range}, {"1200.1", {}, range}, {"1e9", {}, range},    {"abc", {}, number},
        {"", {}, number},      {"12,5", {}, number},  {"nan", {}, number},   {"inf", {}, number},
    };
    for (const Row& r : rows) {
        std::string refusal;
        const std::optional<float> v = ParsePointCoordinate(r.text, refusal);
        // The optionals are compared whole, so a refused text must give no value at all. The
        // refusal text is checked for the accepted rows too, where it has to stay empty.
        EXPECT_EQ(v, r.value) << r.text;
        EXPECT_EQ(refusal, r.refusal) << r.text;
    }
    struct Shown {
        float value;
        const char* text;
    };
    // Minus one third shows the cut at six significant digits, -0.333333; whole numbers come out
    // without a decimal point or trailing zeros.
    for (const Shown& s : {Shown{12.5f, "12.5"}, Shown{-1.0f / 3.0f, "-0.333333"}, Shown{1200.0f, "1200"},
                           Shown{0.0f, "0"}, Shown{-471.25f, "-471.25"}})
        EXPECT_EQ(FormatPointCoordinate(s.value), s.text) << s.value;
}

// Scaling is about one fixed point, the stage's centre, and the offset is added afterwards without
// being scaled.
TEST_F(GroupCommandsTest, ScaleTranslateMovieScalesAboutTheStageCentreWithOneUndoIdPerFrame) {
    FakeSmallValueDialogs values(controller);
    Build(2);
    // The new document's stage is 550 x 300 with its corner at (29, 53): its centre is (304, 203).
    values.scaleTranslate = [](const std::string& title) {
        EXPECT_EQ(title, "Scale/Translate Movie");
        return std::optional<ScaleTranslateInput>({"200", "10", "0"});
    };
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_SCALE_TRANSLATE_MOVIE));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SCALE_TRANSLATE_MOVIE));
    for (int k = 0; k < 2; ++k) {
        // Worked out for "a", whose box starts at 10: 304 + (10 - 304) * 2 + 10 = -274 on the
        // left. The right edge goes from 30 to -234, so the width is 40, twice the old 20. The top
        // has no offset: 203 + (10 - 203) * 2 = -183.
        EXPECT_FLOAT_EQ(BoxF(k, 0).left, 304.0f + (10.0f - 304.0f) * 2.0f + 10.0f);
        EXPECT_FLOAT_EQ(BoxF(k, 0).right - BoxF(k, 0).left, 40.0f);
        EXPECT_FLOAT_EQ(BoxF(k, 0).top, 203.0f + (10.0f - 203.0f) * 2.0f);
    }
    EXPECT_TRUE(doc->IsModified());
}

// The movie scales by the decimal percentage typed (letters give 0 %: the shapes collapse onto the
// stage's centre); an offset out of its range is refused and changes nothing.
TEST_F(GroupCommandsTest, ScaleTranslateTakesTheDecimalPercentageAndRefusesOffsetsOutOfRange) {
    FakeSmallValueDialogs values(controller);
    Build(1);
    // The factor is what the text is expected to mean: "150%" counts as 150 because reading stops
    // at the sign, and "abc" as 0.
    const struct {
        const char* percent;
        float factor;
    } cases[] = {{"12.5", 0.125f}, {"150%", 1.5f}, {"abc", 0.0f}};
    CommaLocale comma;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        // Taken afresh in each turn, though the undo at the end of the turn brings the same box
        // back each time.
        const RectF before = BoxF(0, 0);
        values.scaleTranslate = [&c](const std::string&) {
            return std::optional<ScaleTranslateInput>({c.percent, "0", "0"});
        };
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SCALE_TRANSLATE_MOVIE));
        // For 12.5 % the left edge moves to 304 + (10 - 304) * 0.125 = 267.25 and the width
        // shrinks from 20 to 2.5. For "abc" the left edge lands on 304 with no width left.
        EXPECT_NEAR(BoxF(0, 0).left, 304.0f + (before.left - 304.0f) * c.factor, 0.01f);
        EXPECT_NEAR(BoxF(0, 0).right - BoxF(0, 0).left, (before.right - before.left) * c.factor, 0.01f);
        // Each case must start from the untouched square. Without this the steps would multiply,
        // and after the 0 % case no later scaling could bring the size back.
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    }
    EXPECT_TRUE(Texts().empty()) << "a percentage is never refused";
    // Counted only after the undos above, so that the refused command is the one thing that could
    // still change the number.
    const int states = doc->GetKeyFrame(0)->GetStateCount();
    // 200 is a fine percentage; the Y offset of 401 alone, one past the limit, makes the whole
    // input fail, and then not even the scaling may happen.
    values.scaleTranslate = [](const std::string&) { return std::optional<ScaleTranslateInput>({"200", "0", "401"}); };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SCALE_TRANSLATE_MOVIE));
    EXPECT_EQ(Box(0, 0).left, 10);
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), states) << "no undo state for a refusal";
    // Cancel changes nothing either.
    values.scaleTranslate = [](const std::string&) { return std::nullopt; };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SCALE_TRANSLATE_MOVIE));
    EXPECT_EQ(Box(0, 0).left, 10);
}

// Unlike the movie command, this one takes the centre of the selection separately in each key
// frame, so a shape that moves along the movie grows in place in each frame.
TEST_F(GroupCommandsTest, ScaleSelectedShapesReachesEveryFrameAboutEachFramesOwnCentre) {
    FakeSmallValueDialogs values(controller);
    Build(2);
    // Only "a" is selected, in frame 0; frame 1 has it 10 pixels further right.
    DeselectAll(0);
    Shape(0, 0)->Select();
    // Without this shift both frames would have the same centre, and a single centre used for all
    // of them would give the same result.
    Shape(1, 0)->MoveBy(10, 0);
    values.scaleTranslate = [](const std::string&) { return std::optional<ScaleTranslateInput>({"200", "0", "0"}); };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SCALE_TRANSLATE_SHAPES));
    EXPECT_EQ(Box(0, 0).left, 0) << "[10,30] doubled about 20";
    EXPECT_EQ(Box(1, 0).left, 10) << "[20,40] doubled about 30";
    EXPECT_EQ(Box(0, 1).left, 60) << "b is not selected";
    // "b" is still selected in key frame 1, where Build left it so. That it stays at 60 there
    // shows that the current key frame's selection decides which shapes are scaled in the other
    // frames.
    EXPECT_EQ(Box(1, 1).left, 60);
}

// The frames are chosen by their mark on the score, not by being current: the current key frame 0
// carries no mark and keeps its shapes where they are.
TEST_F(GroupCommandsTest, ScaleSelectedFramesChangesOnlyTheFramesMarkedOnTheScore) {
    FakeSmallValueDialogs values(controller);
    Build(3);
    const int states = doc->GetKeyFrame(0)->GetStateCount();
    doc->GetKeyFrame(1)->SelectInTree();
    // 100 % with an offset of 5 is a plain shift, so the one marked frame has its square at 15 and
    // the others stay at 10.
    values.scaleTranslate = [](const std::string&) { return std::optional<ScaleTranslateInput>({"100", "5", "0"}); };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SCALE_TRANSLATE_FRAMES));
    EXPECT_EQ(Box(0, 0).left, 10);
    EXPECT_EQ(Box(1, 0).left, 15);
    EXPECT_EQ(Box(2, 0).left, 10);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(doc->GetKeyFrame(k)->GetStateCount(), states + 1) << "every frame records the step";
}

// Two memories live in the command groups rather than in the document: the point taken by Get
// Position, and whether the next Lock All locks or unlocks. Both must be dropped when the document
// changes.
TEST_F(GroupCommandsTest, ResettingTheEditStateForgetsTheTakenPositionAndStartsLockAllByLocking) {
    FakeSmallValueDialogs values(controller);
    Build(1, 1);
    // With 1 as the edit target the commands work on points, so the vertex selected next counts as
    // the selection.
    Groups().tools.editTarget = 1;
    Shape(0, 0)->Outline()->GetVertex(0)->Select();
    ScaleTranslateCommands& points = Groups().ScaleTranslate();
    values.showPointPosition = [](PointF) {};
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_GET_POSITION));
    ASSERT_TRUE(points.HavePosition());
    // Lock All once locks; the next would unlock.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_LOCK_ALL_SHAPES));
    ASSERT_FALSE(Shape(0, 0)->IsEditable());
    // The lock is taken off by hand, which leaves the command still believing that it has locked.
    // If the reset did not clear that, the next Lock All would unlock, the shape would stay
    // editable and the last expectation would fail.
    Shape(0, 0)->SetLock(0);

    // A document made or opened resets the editing state.
    controller.ResetEditState();
    EXPECT_FALSE(points.HavePosition());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_LOCK_ALL_SHAPES));
    EXPECT_FALSE(Shape(0, 0)->IsEditable()) << "the first Lock All after a reset locks";
}

// Get Position remembers a point, the next Set Position offers it in place of the selected point's
// own place, and from then on the memory is used up. The dialogs work in stage coordinates while
// the vertices keep workspace coordinates, so the command converts in both directions.
TEST_F(GroupCommandsTest, SetPositionProposesTheRememberedPointOnce) {
    FakeSmallValueDialogs values(controller);
    Build(1, 1);
    Groups().tools.editTarget = 1;
    VertexOutline* outline = Shape(0, 0)->Outline();
    ASSERT_NE(outline, nullptr);
    outline->GetVertex(0)->Select();
    std::optional<PointF> shown;
    // Captured by reference and kept as an optional, so that a dialog never shown can be told from
    // one that showed a point at zero.
    values.showPointPosition = [&](PointF p) { shown = p; };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_GET_POSITION));
    ASSERT_TRUE(shown);
    // The main movie shows points from the stage's corner (29, 53).
    EXPECT_FLOAT_EQ(shown->x, 10.0f - 29.0f);
    EXPECT_FLOAT_EQ(shown->y, 10.0f - 53.0f);

    // Another point becomes the selected one; Set Position proposes the remembered one.
    outline->GetVertex(0)->Deselect();
    outline->GetVertex(2)->Select();
    const int states = doc->GetKeyFrame(0)->GetStateCount();
    std::vector<PointF> proposed;
    // Of the two points passed in, the second is the proposal, and it is the one recorded.
    // Answering with x + 5 turns the proposed -19 into -14.
    values.setPointPosition = [&](PointF, PointF p) {
        proposed.push_back(p);
        return std::optional<PointF>(PointF{p.x + 5.0f, p.y});
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SET_POSITION));
    ASSERT_EQ(proposed.size(), 1u);
    EXPECT_FLOAT_EQ(proposed[0].x, 10.0f - 29.0f) << "the remembered point is proposed";
    // The command worked on the key frame's new current state.
    outline = Shape(0, 0)->Outline();
    // The answer -14 plus the stage corner's 29 is 15. The second corner thus lands beside the
    // remembered point, and its y becomes 10 as well, so the position really came from the
    // proposal and not from where that corner stood.
    EXPECT_FLOAT_EQ(outline->GetVertex(2)->m_x, 15.0f);
    EXPECT_FLOAT_EQ(outline->GetVertex(2)->m_y, 10.0f);
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), states + 1);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SET_POSITION));
    ASSERT_EQ(proposed.size(), 2u);
    // The point now stands at 15, which the dialog shows as 15 - 29 = -14; the remembered -19 is
    // not offered again.
    EXPECT_FLOAT_EQ(proposed[1].x, 15.0f - 29.0f) << "the second proposes the point's own position";

    // A typed position outside -500 .. 1200 is refused.
    values.setPointPosition = [](PointF, PointF) { return std::optional<PointF>(PointF{1300.0f, 0.0f}); };
    // Earlier messages are dropped so that the single text counted below can only be this refusal.
    m_host.ClearRecords();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SET_POSITION));
    EXPECT_EQ(Texts().size(), 1u);
}

// ---- Morph Source ----

TEST_F(GroupCommandsTest, MorphSourceNoneMakesANewShapeFromTheCurrentFrameOn) {
    Build(3, 1);
    controller.GoToKeyFrame(1);
    // An ordinary edit recorded beforehand. It gives the key frame a second state, so the count of
    // 3 after the command proves that one step was added and that the history was not thrown away.
    doc->GetKeyFrame(1)->PushState(0, "edit", 0, *doc);
    doc->SetModifiedFlag(false);  // as just saved
    // All the score's marks are cleared, so any found set later were set by the command.
    controller.Score().stale = {};
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_MORPH_SOURCE));
    int preselected = -1;
    FakeMorphSourceDialogs chooser(Groups().MorphSource());
    // The answer is an index into the lines shown: 0 is "None" and the shapes follow from 1. The
    // proposed choice uses the same numbering, hence 1 for "a".
    chooser.chooseSource = [&](const std::vector<std::string>& lines, int pre) {
        preselected = pre;
        EXPECT_EQ(lines, (std::vector<std::string>{"None", "a"}));
        return std::optional<int>(0);
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_MORPH_SOURCE));
    EXPECT_EQ(preselected, 1) << "the shape continues selected, so its own line is offered";
    CShapeParent* old = parents[0];
    CShapeParent* fresh = Shape(1, 0)->GetShapeParent();
    EXPECT_EQ(Shape(0, 0)->GetShapeParent(), old);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(Shape(2, 0)->GetShapeParent(), fresh);
    EXPECT_EQ(fresh->GetName().substr(0, 1), "S");
    EXPECT_EQ(old->GetLevel(), fresh->GetLevel() + 1) << "the new shape takes the old one's depth";
    EXPECT_TRUE(controller.Score().stale.shapeRows) << "the score shows the new shape's row";
    EXPECT_TRUE(controller.Score().stale.effectRows);

    // The change is the user's like any other: the document asks to be saved, the earlier undo
    // steps stay, and one Undo brings the old shape back in every key frame it reached.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetKeyFrame(1)->GetStateCount(), 3) << "the earlier edit is still there to undo";
    // The change reached key frames 1 and 2 in one step, so a single Undo has to restore both. The
    // loop also checks that each frame has exactly one shape, so that the old one came back in
    // place of the new one and not beside it.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(doc->GetKeyFrame(k)->GetShapeCount(), 1) << k;
        EXPECT_EQ(Shape(k, 0)->GetShapeParent(), old) << k;
    }
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_REDO));
    EXPECT_EQ(Shape(0, 0)->GetShapeParent(), old);
    for (int k = 1; k < 3; ++k) EXPECT_EQ(Shape(k, 0)->GetShapeParent(), fresh) << k;
    // After the Redo, the first Undo takes back the new shape and the second the recorded edit,
    // which leaves the key frame at its first state.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(doc->GetKeyFrame(1)->GetCurrentStateIndex(), 0) << "the edit before it is undone next";
}

// The source must come from the key frame before the current one, so on the first frame the
// command is disabled before any question is put.
TEST_F(GroupCommandsTest, MorphSourceStopsOnTheFirstFrameAndOnCancel) {
    Build(2, 1);
    int asked = 0;
    FakeMorphSourceDialogs chooser(Groups().MorphSource());
    chooser.chooseSource = [&](const std::vector<std::string>&, int) {
        ++asked;
        // An empty optional is Cancel, which is different from 0, the choice of "None".
        return std::optional<int>();
    };
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_MORPH_SOURCE)) << "no previous key frame";
    controller.GoToKeyFrame(1);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_MORPH_SOURCE));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Shape(1, 0)->GetShapeParent(), parents[0]);
}

// A shape of the previous key frame is offered when it is not in the current one, or when it is
// there and selected. One that simply goes on unselected is left out, as "b" is here.
TEST_F(GroupCommandsTest, MorphSourceOffersShapesThatEndOrGoOnSelectedAndPreselectsTheLast) {
    Build(3, 2);
    CFunMovie& movie = *doc->GetCurrentMovie();
    // "a" goes on selected; "b" goes on unselected everywhere; a nameless shape and "d" live in
    // the first key frame, "d" again selected in the third.
    for (int k = 1; k < 3; ++k) Shape(k, 1)->Deselect();
    for (const char* name : {"", "d"}) {
        auto p = std::make_unique<NSidedShape>(name, 1);
        p->AssignNextLevel(movie);
        parents.push_back(p.get());
        movie.AddShapeParent(std::move(p));
    }
    // Entry 2 is the nameless shape and entry 3 is "d". Both are in key frame 0 and missing from
    // frame 1, which makes them candidates.
    Square(0, 2, 100, 10, 10);
    Square(0, 3, 130, 10, 10);
    Square(2, 3, 130, 10, 10);
    int preselected = -1;
    const std::vector<MorphCandidate> candidates = MorphSourceCandidates(movie, 0, 1, preselected);
    // The nameless shape, the third one made, is listed as "S 3" and not as an empty line.
    EXPECT_EQ(MorphSourceLines(movie, 0, candidates), (std::vector<std::string>{"None", "a", "S 3", "d"}));
    ASSERT_EQ(candidates.size(), 3u);
    EXPECT_TRUE(candidates[0].continuesSelected);
    EXPECT_FALSE(candidates[1].continuesSelected);
    EXPECT_EQ(preselected, 3) << "the last candidate that goes on selected";

    // Nothing goes on selected: "None" is preselected.
    for (int k = 1; k < 3; ++k) Shape(k, 0)->Deselect();
    // In the third key frame the shapes are "a", "b" and "d", so index 2 is "d" there, although it
    // is entry 3 in parents.
    Shape(2, 2)->Deselect();
    MorphSourceCandidates(movie, 0, 1, preselected);
    EXPECT_EQ(preselected, 0);

    // An empty previous key frame lists nothing at all, not even "None".
    AddFrame(*doc, 0);
    EXPECT_TRUE(MorphSourceLines(movie, 3, MorphSourceCandidates(movie, 3, 1, preselected)).empty());
    EXPECT_EQ(preselected, 0);
}

// A shape made to go on from another: its points are bound to the other's points in order and
// take their kinds; a straight point bound to a curved one gets its control point halfway from
// the point before.
TEST_F(GroupCommandsTest, MorphSourceBindsThePointsToTheSourcesPointsInTheirKinds) {
    Build(2, 1);  // "a", in both key frames and selected
    CFunMovie& movie = *doc->GetCurrentMovie();
    auto owned = std::make_unique<NSidedShape>("b", 1);
    NSidedShape* b = owned.get();
    b->AssignNextLevel(movie);
    movie.AddShapeParent(std::move(owned));
    NSidedByFrame* source = AddSelectedSquare(*doc, 0, b, 60, 40, 30);
    source->Deselect();
    // Makes point 1 of the source curved while the square in the next key frame still has straight
    // points only. That difference is what the command must settle.
    selection::ToggleVertexKind(*source, b->GetVertexParent(1), nullptr, nullptr);
    ASSERT_TRUE(b->GetVertexParent(1)->IsSpline());
    controller.GoToKeyFrame(1);
    const VertexOutline* before = Shape(1, 0)->Outline();
    ASSERT_NE(before, nullptr);
    // Computed before the command runs, because afterwards the frame has its new outline, with the
    // points already bound to the other shape.
    const float midX = (before->GetVertex(0)->m_x + before->GetVertex(1)->m_x) * 0.5f;
    const float midY = (before->GetVertex(0)->m_y + before->GetVertex(1)->m_y) * 0.5f;
    FakeMorphSourceDialogs chooser(Groups().MorphSource());
    chooser.chooseSource = [](const std::vector<std::string>& lines, int) {
        EXPECT_EQ(lines, (std::vector<std::string>{"None", "a", "b"}));
        return std::optional<int>(2);
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_MORPH_SOURCE));
    ASSERT_EQ(Shape(1, 0)->GetShapeParent(), b);
    const VertexOutline* after = Shape(1, 0)->Outline();
    ASSERT_EQ(after->GetVertexCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // Binding goes by index, and each point takes over the kind of its partner: only point 1
        // is curved, since only point 1 of the source was toggled.
        EXPECT_EQ(after->GetVertex(i)->GetParent(), b->GetVertexParent(i)) << i;
        EXPECT_EQ(after->GetVertex(i)->IsSpline() != 0, i == 1) << i;
        // The use counts have to move along with the binding. Each point of "b" gains a user and
        // each point of "a" loses one; a count left behind would keep a point alive, or let it go,
        // at the wrong time.
        EXPECT_EQ(b->GetVertexParent(i)->GetUseCount(), 2) << "the source's state and the bound one, " << i;
        EXPECT_EQ(parents[0]->GetVertexParent(i)->GetUseCount(), 1) << "the first key frame's, " << i;
    }
    // Halfway between points 0 and 1 the control point lies on the straight line joining them, so
    // the side looks the same as before until someone drags it.
    EXPECT_FLOAT_EQ(after->GetVertex(1)->GetControlX(), midX);
    EXPECT_FLOAT_EQ(after->GetVertex(1)->GetControlY(), midY);
}

// More shapes than the 4,096 candidates of a fixed table: each one ending in the previous key
// frame is offered, the last one too.
TEST_F(GroupCommandsTest, MorphSourceOffersEveryShapeOfACrowdedKeyFrame) {
    Build(2, 1);  // "a", in both key frames and selected
    CFunMovie& movie = *doc->GetCurrentMovie();
    // Each of these shapes is placed in key frame 0 only, so each one ends there and is a
    // candidate. The index is i + 1 because parents[0] is already "a".
    for (int i = 0; i < 4100; ++i) {
        auto p = std::make_unique<NSidedShape>("m" + std::to_string(i), 1);
        p->AssignNextLevel(movie);
        parents.push_back(p.get());
        movie.AddShapeParent(std::move(p));
        Square(0, i + 1, static_cast<float>(i % 100), 10, 5);
    }
    int preselected = -1;
    const std::vector<MorphCandidate> candidates = MorphSourceCandidates(movie, 0, 1, preselected);
    // 4,100 shapes plus "a" make 4,101 candidates, and the line "None" brings the list to 4,102.
    ASSERT_EQ(candidates.size(), 4101u);
    const std::vector<std::string> lines = MorphSourceLines(movie, 0, candidates);
    ASSERT_EQ(lines.size(), 4102u);
    EXPECT_EQ(lines[1], "a");
    EXPECT_EQ(lines.back(), "m4099");
    EXPECT_EQ(preselected, 1) << "the one that goes on selected";
}

// ---- grid ----

TEST_F(GroupCommandsTest, GridCommandsSetSizeAndSnapping) {
    Build(1, 1);
    const app::MainFrameSettings& grid = app.m_FrameSettings;
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_SNAP_TO_GRID)) << "no grid to snap to";
    struct Step {
        int id;
        int size, shown, snap;
    };
    // The steps build on each other, so their order matters. Snapping switched on at size 12
    // survives the change to 24, goes off together with the grid at "no grid", and does not come
    // back when a size is chosen again.
    const Step steps[] = {
        {cmd::ID_GRID_12, 12, 1, 0}, {cmd::ID_SNAP_TO_GRID, 12, 1, 1}, {cmd::ID_GRID_24, 24, 1, 1},
        {cmd::ID_NO_GRID, 0, 0, 0},  {cmd::ID_GRID_6, 6, 1, 0},        {cmd::ID_GRID_10, 10, 1, 0},
        {cmd::ID_GRID_18, 18, 1, 0},
    };
    for (const Step& s : steps) {
        ASSERT_TRUE(controller.ExecuteCommand(s.id)) << s.id;
        EXPECT_EQ(grid.m_nGridSize, s.size) << s.id;
        EXPECT_EQ(grid.m_bGrid, s.shown) << s.id;
        EXPECT_EQ(grid.m_bSnapToGrid, s.snap) << s.id;
        EXPECT_TRUE(controller.IsCommandChecked(s.id == cmd::ID_SNAP_TO_GRID ? cmd::ID_SNAP_TO_GRID : s.id)) << s.id;
    }
}

// The dialog edits a draft, and only OK copies it to the document and the program settings. Side
// effects such as the bar's position and the skill level go through commands or the window and are
// not written straight.
TEST_F(GroupCommandsTest, PreferencesWriteBackOnlyOnOk) {
    FakeChoiceDialogs choices(controller);
    Build(1, 1);
    // The document counts one more than the dialog shows: 10 and 20 appear as 9 and 19, and OK
    // adds the one again. Losing either half of that conversion would make the limits drift each
    // time the dialog is confirmed.
    doc->m_nLocalUndos = 10;
    doc->m_nGlobalUndos = 20;
    app.m_nSkillLevel = app::kSkillBasic;
    std::vector<int> levels;
    FakeMainWindowShell window(controller);
    window.skillLevel = [&](int level) { levels.push_back(level); };
    int shownLocal = 0, shownGlobal = 0;
    bool ok = false;
    int choice = 1;
    // The draft is changed whatever the answer will be, so the Cancel round shows that these edits
    // are thrown away.
    choices.preferences = [&](PreferencesDraft& d) {
        shownLocal = d.localUndos;
        shownGlobal = d.globalUndos;
        d.program.m_nGridTrans = 55;
        d.navBarTop = true;
        d.skillChoice = choice;
        return ok;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_PREFERENCES));
    EXPECT_EQ(shownLocal, 9);
    EXPECT_EQ(shownGlobal, 19);
    EXPECT_NE(app.m_nGridTrans, 55) << "Cancel writes nothing";
    EXPECT_TRUE(m_host.PostedCommands().empty());

    ok = true;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PREFERENCES));
    EXPECT_EQ(doc->m_nLocalUndos, 10);
    EXPECT_EQ(doc->m_nGlobalUndos, 20);
    EXPECT_EQ(app.m_nGridTrans, 55);
    EXPECT_TRUE(levels.empty()) << "the same level runs no level command";
    // The bar's side is posted as a command, so it takes the same path as the menu entry.
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_NAV_BAR_TOP});

    // The first two rounds chose entry 1, the level already in force, so no level change ran.
    // Entry 2 is a different level and must be passed on exactly once.
    choice = 2;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PREFERENCES));
    EXPECT_EQ(levels, std::vector<int>{app::kSkillAdvanced});
    EXPECT_EQ(app.m_nBrowser, 0) << "the skill level chooses no browser";
}

// ---- key-frame services ----

TEST_F(GroupCommandsTest, InsertKeyFramesCopiesTheFrameAndKeepsTheSelection) {
    Build(1);
    doc->GetKeyFrame(0)->PushState(0, "edit", 0, *doc);
    CFunMovie& movie = *doc->GetCurrentMovie();
    // A count of 0 has to return before anything is touched; the two states still being there
    // proves it.
    InsertKeyFrames(movie, *doc, doc->GetKeyFrame(0), 0, 0);
    EXPECT_EQ(movie.GetKeyFrameCount(), 1);
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), 2) << "a count of 0 leaves even the undo states";

    InsertKeyFrames(movie, *doc, doc->GetKeyFrame(0), 0, 3);
    // One frame plus three copies. "b" stands at 60 in each copy, and the selection in the
    // original frame survives the copying.
    ASSERT_EQ(movie.GetKeyFrameCount(), 4);
    for (int k = 1; k < 4; ++k) EXPECT_EQ(Box(k, 1).left, 60) << k;
    EXPECT_TRUE(Shape(0, 0)->IsSelected());
    EXPECT_TRUE(Shape(0, 1)->IsSelected());
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), 1);
}

// The selected shapes of one key frame go into the frames after it as the same shapes, directly
// from frame to frame. Neither the text clipboard nor the movie's own list of copied shapes may be
// used on the way, since the user may still want to paste what is there.
TEST_F(GroupCommandsTest, CopyShapesIntoFramesCarriesTheSelectionWithoutTheClipboard) {
    Build(3, 2);
    // Frames 1 and 2 lose "b"; only "b" is selected in frame 0.
    for (int k = 1; k < 3; ++k) doc->GetKeyFrame(k)->RemoveShape(Shape(k, 1));
    Shape(0, 0)->Deselect();
    m_host.SetClipboardText("kept");
    CFunMovie& movie = *doc->GetCurrentMovie();
    EXPECT_EQ(CopyShapesIntoFrames(movie, *doc, doc->GetKeyFrame(0), 0, 2), 1);
    for (int k = 1; k < 3; ++k) {
        ASSERT_EQ(doc->GetKeyFrame(k)->GetShapeCount(), 2) << k;
        // Having the same parent is what makes it a continuation: a shape with a parent of its own
        // would look alike but be a separate shape.
        EXPECT_EQ(Shape(k, 1)->GetShapeParent(), parents[1]) << "the same shape continues";
    }
    EXPECT_TRUE(Shape(0, 1)->IsSelected());
    EXPECT_FALSE(Shape(0, 0)->IsSelected());
    EXPECT_EQ(m_host.GetClipboardText(), "kept");
    EXPECT_EQ(movie.GetParsedShapeCount(), 0) << "the shape clipboard is untouched";
}

// The command only stores the wish for the next start. The check mark follows the bar as it stands
// now, so "bottom" stays checked although the setting already says top.
TEST_F(GroupCommandsTest, NavigationBarSideTakesEffectAtTheNextStart) {
    Build(1, 1);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NAV_BAR_TOP));
    EXPECT_EQ(app.m_nNavToolBarPos, kNavBarTop);
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_NAV_BAR_BOTTOM)) << "the bar stays where it was built";
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "Change will take effect next time Glimmerstride is opened.");
}

// ---- canned effects ----

TEST_F(GroupCommandsTest, FinalFadeOutWithAddFramesLengthensTheMovie) {
    Build(1, 1);
    bool addFramesShown = false;
    FakeEffectDialogs effects(Groups().Effects());
    // The fake checks what the dialog is given and answers with a longer duration. The default of
    // 2 would show a growth too, but 10 makes a wrong count stand out.
    effects.options = [&](CannedEffectKind kind, const std::string& title, const CannedEffectValues& start,
                          bool showAddFrames) {
        EXPECT_EQ(kind, CannedEffectKind::FadeOut);
        EXPECT_EQ(title, "Final Fade Out");
        EXPECT_EQ(start.duration, 2);
        addFramesShown = showAddFrames;
        CannedEffectValues v = start;
        v.duration = 10;
        return std::optional<CannedEffectValues>(v);
    };
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_ADD_FADE_OUT));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_FADE_OUT));
    EXPECT_TRUE(addFramesShown);
    // An effect of duration 10 needs 11 key frames, one more than its duration; the movie had one,
    // so ten were added.
    EXPECT_EQ(doc->GetCurrentMovie()->GetKeyFrameCount(), 11);
    for (int k = 0; k < 11; ++k) EXPECT_NE(doc->GetKeyFrame(k)->FindShapeOfParent(parents[0]), nullptr) << k;
    // A second fade out is refused by the shape; the command changes nothing.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_FADE_OUT));
    EXPECT_EQ(parents[0]->EffectCount(EffectList::Transitions), 1);

    // Remove takes it away again; the frames stay.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_REMOVE_FADE_OUT));
    EXPECT_EQ(parents[0]->EffectCount(EffectList::Transitions), 0);
}

// Two ways to leave the movie's length alone: Cancel, which adds no effect at all, and OK with
// added frames switched off, which adds the effect but keeps the single key frame.
TEST_F(GroupCommandsTest, FadeOutWithoutAddFramesAndCancelledDialogsLeaveTheMovie) {
    Build(1, 1);
    FakeEffectDialogs effects(Groups().Effects());
    effects.options = [](CannedEffectKind, const std::string&, const CannedEffectValues&, bool) {
        return std::optional<CannedEffectValues>();
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_FADE_OUT));
    EXPECT_EQ(parents[0]->EffectCount(EffectList::Transitions), 0);
    effects.options = [](CannedEffectKind, const std::string&, const CannedEffectValues& start, bool) {
        CannedEffectValues v = start;
        v.duration = 10;
        v.addFrames = 0;
        return std::optional<CannedEffectValues>(v);
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_FADE_OUT));
    EXPECT_EQ(doc->GetCurrentMovie()->GetKeyFrameCount(), 1);
}

// The room an added effect needs comes from the current key frame: its selected shapes are
// copied into the key frames after the shape's last one, whatever the shape looks like there.
TEST_F(GroupCommandsTest, AnAddedFadeInCarriesTheCurrentFramesShapeOnPastItsLastFrame) {
    Build(5, 1);
    CKeyFrame* second = doc->GetKeyFrame(1);
    // Removes the square from all frames after the first; the next line then puts it back into the
    // second one at x = 100. It now covers frames 0 and 1 and looks different in each.
    for (int k = 1; k < 5; ++k) doc->GetKeyFrame(k)->RemoveShape(Shape(k, 0));
    Square(1, 0, 100, 10, 20);  // the square moved on in the second key frame, and ends there
    second->GetShape(0)->Deselect();
    controller.GoToKeyFrame(0);
    FakeEffectDialogs effects(Groups().Effects());
    effects.options = [](CannedEffectKind, const std::string&, const CannedEffectValues& start, bool) {
        CannedEffectValues v = start;
        v.duration = 3;
        return std::optional<CannedEffectValues>(v);
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_FADE_IN));
    // Four key frames for the fade: two more after the second, copies of the first key frame's.
    EXPECT_EQ(doc->GetCurrentMovie()->GetKeyFrameCount(), 5);
    for (int k : {2, 3}) {
        ASSERT_NE(doc->GetKeyFrame(k)->FindShapeOfParent(parents[0]), nullptr) << k;
        // A fade of duration 3 needs frames 0 to 3, and 2 and 3 lack the shape. Their copies have
        // the box of frame 0, at x = 10, and not that of frame 1 at x = 100, where the shape last
        // appeared. Five key frames are enough already, so none is inserted, and frame 4 stays
        // without the shape.
        EXPECT_EQ(doc->GetKeyFrame(k)->FindShapeOfParent(parents[0])->Bounds(), Box(0, 0)) << k;
    }
    EXPECT_EQ(doc->GetKeyFrame(4)->FindShapeOfParent(parents[0]), nullptr);
    EXPECT_TRUE(Shape(0, 0)->IsSelected()) << "the selection stays";
}

// A rotate makes room for its initial part, then for its final part counting the initial one.
TEST_F(GroupCommandsTest, AnAddedRotateMakesRoomForEachPartInTurn) {
    // Each part needs one key frame more than its number of frames, and two parts that follow each
    // other share one. With 2 and 3 that is 3 + 4 - 1 = 6.
    const struct {
        int initialOn, initialFrames, finalOn, finalFrames, frames;
    } rows[] = {
        {1, 2, 1, 3, 6},  // initial: 3 key frames; final: 1 of them free, 3 more
        {1, 2, 0, 3, 3},  // the final part off grows nothing
        {0, 2, 1, 3, 4},  // no initial part: the final part alone
        {1, 0, 1, 0, 1},  // parts of no frames: the one key frame is enough
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.initialOn << " " << r.initialFrames << " " << r.finalOn << " "
                                        << r.finalFrames);
        // The controller must let go of the old document before the assignment below destroys it.
        // The pointers in parents belonged to that document's movie, so they are cleared before
        // Build fills the list again.
        controller.SetDocument(nullptr);
        doc = NewDoc();
        controller.SetDocument(doc.get());
        parents.clear();
        Build(1, 1);
        FakeEffectDialogs effects(Groups().Effects());
        effects.options = [&](CannedEffectKind, const std::string&, const CannedEffectValues& start, bool) {
            CannedEffectValues v = start;
            v.baf = 0;
            v.initialOn = r.initialOn;
            v.initialFrames = r.initialFrames;
            v.finalOn = r.finalOn;
            v.finalFrames = r.finalFrames;
            return std::optional<CannedEffectValues>(v);
        };
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_ROTATE));
        ASSERT_EQ(doc->GetCurrentMovie()->GetKeyFrameCount(), r.frames);
        for (int k = 0; k < r.frames; ++k) EXPECT_NE(doc->GetKeyFrame(k)->FindShapeOfParent(parents[0]), nullptr) << k;
    }
}

// A grow and a zoom in exclude each other on one shape, and the rule shows already in the enabled
// state. The zoom out is not affected.
TEST_F(GroupCommandsTest, ZoomInIsRefusedBesideAGrowAndTheAdderIsDisabled) {
    Build(1, 1);
    FakeEffectDialogs effects(Groups().Effects());
    effects.options = [](CannedEffectKind, const std::string&, const CannedEffectValues& v, bool) {
        return std::optional<CannedEffectValues>(v);
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_GROW));
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_ADD_ZOOM_IN));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_ADD_ZOOM_OUT));
}

TEST_F(GroupCommandsTest, CannedEffectsGoToASelectedGroupOrElseToItsSelectedMembers) {
    Build(1);
    FakeEffectDialogs effects(Groups().Effects());
    // The dialogs are answered with OK but without extra frames, so the single key frame and the
    // pointers taken from it stay as they are.
    effects.AcceptWithoutAddedFrames();
    // Both squares in one group, which is not selected; only "a" is.
    CFunMovie& movie = *doc->GetCurrentMovie();
    auto owned = std::make_unique<CShapeGroupParent>("g");
    owned->AssignNextLevel(movie);
    CShapeGroupParent* g = owned.get();
    movie.AddShapeParent(std::move(owned));
    CKeyFrame* kf = doc->GetKeyFrame(0);
    auto group = std::make_unique<CShapeGroup>(g);
    // Both pointers are taken before either shape leaves the frame: once "a" is removed, index 0
    // would already mean "b".
    ShapeByFrame* a = Shape(0, 0);
    ShapeByFrame* b = Shape(0, 1);
    group->AddMember(kf->RemoveShape(a));
    group->AddMember(kf->RemoveShape(b));
    CShapeGroup* state = group.get();
    // The state pointer is kept for later use, and ownership then moves into a base-class pointer,
    // the type AddShapeNoUndo takes.
    std::unique_ptr<ShapeByFrame> filed = std::move(group);
    kf->AddShapeNoUndo(filed, doc.get());
    b->Deselect();
    ASSERT_FALSE(state->IsSelected());

    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_ADD_FADE_IN));
    // With the group itself unselected, the command looks inside it and gives the fade to the
    // selected member "a" alone; neither "b" nor the group gets one. Removing it below finds the
    // same member.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_FADE_IN));
    EXPECT_EQ(parents[0]->EffectCount(EffectList::Transitions), 1);
    EXPECT_EQ(parents[1]->EffectCount(EffectList::Transitions), 0);
    EXPECT_EQ(g->EffectCount(EffectList::Transitions), 0);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_REMOVE_FADE_IN));
    EXPECT_EQ(parents[0]->EffectCount(EffectList::Transitions), 0);

    // The group selected: it takes the effect as one shape, its members none.
    state->Select();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_FADE_OUT));
    EXPECT_EQ(g->EffectCount(EffectList::Transitions), 1);
    EXPECT_EQ(parents[0]->EffectCount(EffectList::Transitions), 0);
    EXPECT_EQ(parents[1]->EffectCount(EffectList::Transitions), 0);
}

// These windows show one shape's effects, so each wrong number of selected shapes gets its own
// message and no window opens.
TEST_F(GroupCommandsTest, EffectsMenuNeedsExactlyOneSelectedShape) {
    Build(1);
    int opened = 0;
    FakeEffectDialogs effects(Groups().Effects());
    effects.opened = [&](int, CShapeParent&) { ++opened; };
    struct Case {
        int selected;
        const char* message;
    };
    const Case cases[] = {
        {2, "Effects can be viewed or edited for a single selected shape. Reduce the selections to one."},
        {0, "First select a shape."},
    };
    for (const Case& c : cases) {
        // The cases start from a cleared selection and cleared records, so each of them sees only
        // its own number of shapes and its own message.
        DeselectAll(0);
        for (int i = 0; i < c.selected; ++i) Shape(0, i)->Select();
        m_host.ClearRecords();
        EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EFFECT_FADE_SIZE));
        ASSERT_EQ(Texts().size(), 1u);
        EXPECT_EQ(Texts()[0], c.message);
    }
    Shape(0, 0)->Select();
    m_host.ClearRecords();
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_EFFECT_FADE_SIZE));
    EXPECT_EQ(opened, 1);
    // After the window the command also posts the select tool, which makes that the next tool the
    // user holds.
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_SELECT_SHAPES});
}

// The properties panel's "Drop shadow" row opens the drop-shadow window on the topmost selected
// shape, as the menu command does, and shows whether that shape has a shadow.
TEST_F(GroupCommandsTest, DropShadowRowOpensTheWindowOnTheTopmostSelectedShape) {
    Build(1);
    std::vector<ShapeByFrame*> opened;
    FakeEffectDialogs effects(Groups().Effects());
    effects.dropShadow = [&](ShapeByFrame& shape) { opened.push_back(&shape); };
    DeselectAll(0);
    m_host.ClearRecords();
    // The row stays enabled without a selection; the refusal comes as a message when it is
    // pressed.
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_DROP_SHADOW_ROW));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_DROP_SHADOW_ROW));
    EXPECT_EQ(Texts(), std::vector<std::string>{"First select a shape."});
    EXPECT_TRUE(opened.empty());

    Shape(0, 0)->Select();
    Shape(0, 1)->Select();
    // The shadow flag belongs to the shape and not to its state in one key frame. Only "b" has it,
    // so the check mark tells which of the two shapes is being looked at.
    parents[1]->m_bShadow = 1;
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_DROP_SHADOW_ROW));
    // Both squares are selected and "b", filed last, lies on top. Once it is deselected the check
    // mark follows "a", which has no shadow.
    EXPECT_EQ(opened, std::vector<ShapeByFrame*>{Shape(0, 1)});
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_DROP_SHADOW_ROW));
    Shape(0, 1)->Deselect();
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_DROP_SHADOW_ROW)) << "the square below has none";
}

// ---- media player rows ----

TEST(TypedCountTest, TextIsReadAsTheLeadingNumberAndClamped) {
    struct Row {
        const char* text;
        int limit;
        int value;
    };
    // The two longest texts are far beyond what a 64-bit integer can hold. They still have to end
    // at the right bound, 1000 for the positive one and 0 for the negative one, and must not wrap
    // round.
    const Row rows[] = {
        {"2500", 1000, 1000},
        {"-3", 1000, 0},
        {"12abc", 1000, 12},
        {"150", 100, 100},
        {"  7", 1000, 7},
        {"abc", 1000, 0},
        {"+8", 1000, 8},
        {"99999999999999999999999", 1000, 1000},
        {"-99999999999999999999", 1000, 0},
        {"", 100, 0},
    };
    for (const Row& r : rows) EXPECT_EQ(ParseTypedCount(r.text, r.limit), r.value) << r.text;
}

// Two kinds of row are covered: choices, whose value is the distance of the id from the first id
// of the run, and number rows, whose text comes along with the command and is held to the row's
// limit.
TEST_F(GroupCommandsTest, MediaPlayerRowsReachTheSelectedPlayers) {
    Build(1, 1);
    CShapeMediaPlayer* p = AddSelectedPlayer();

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PLAYER_SCALE_MODE + 2));
    EXPECT_EQ(p->m_nScaleMode, 2);
    // The typed 2500 is cut to the limit of 1000 and stored; the volume below is cut from 150 to
    // 100 in the same way. The command still counts as done.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PLAYER_STILLS_DURATION, "2500"));
    EXPECT_EQ(p->m_nStillsDuration, 1000);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PLAYER_START_VOLUME, "150"));
    EXPECT_EQ(p->m_nVolume, 100);
    // An empty text is not read as 0 here: the command refuses, and the buffer time keeps its 3.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_PLAYER_BUFFER_TIME, ""));
    // A number row's command without its committed value sets nothing.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_PLAYER_BUFFER_TIME));
    EXPECT_EQ(p->m_nBufferTime, 3);
}

// Only the square is selected, so the command must stop before the dialog. The fake would hand the
// colours back as accepted, which makes any call visible in the counter.
TEST_F(GroupCommandsTest, PlayerColoursNeedASelectedPlayer) {
    Build(1, 1);
    int asked = 0;
    FakeMediaPlayerDialogs dialogs(Groups().MediaPlayer());
    dialogs.chooseColours = [&](const PlayerColourSet& c) {
        ++asked;
        return std::optional<PlayerColourSet>(c);
    };
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_PLAYER_COLORS));
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(doc->IsModified());
}

// "Play List" and "Media Player Skins" work on the first selected player; a skin is taken on OK
// only, and either command asks nothing without a selected player.
TEST_F(GroupCommandsTest, PlayListAndSkinsOpenOnTheFirstSelectedPlayer) {
    Build(1, 1);
    // The command is enabled even without a player; whether there is one is decided only when it
    // runs.
    EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_PLAYER_SKIN), true);
    std::vector<CShapeMediaPlayer*> asked;
    FakeMediaPlayerDialogs dialogs(Groups().MediaPlayer());
    // The fake adds an item to the player it is given, as the real window edits the list directly.
    // The item counts below then prove which player it was.
    dialogs.playList = [&](CShapeMediaPlayer& p) {
        asked.push_back(&p);
        p.AddItem(std::make_unique<CPlayerItem>());
    };
    std::optional<std::string> answer;
    dialogs.chooseSkin = [&](CShapeMediaPlayer& p) {
        asked.push_back(&p);
        return answer;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_PLAYER_PLAYLIST));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_PLAYER_SKIN));
    EXPECT_TRUE(asked.empty());

    CShapeMediaPlayer* first = AddSelectedPlayer();
    CShapeMediaPlayer* second = AddSelectedPlayer();
    doc->SetModifiedFlag(false);
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_PLAYER_PLAYLIST));
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_PLAYER_SKIN));
    // "First" goes by the order in the key frame, so it is the player added earlier and lying
    // below. Other rows of the panel start from the topmost selected shape instead.
    EXPECT_EQ(asked, (std::vector<CShapeMediaPlayer*>{first, first}));
    EXPECT_EQ(first->GetItemCount(), 1);
    EXPECT_EQ(second->GetItemCount(), 0);
    EXPECT_EQ(first->m_strSkin, "zArezaz") << "Cancel keeps the skin";
    EXPECT_FALSE(doc->IsModified()) << "the play list marks the document itself, Cancel of the skins not";

    // The answer is an optional: empty until now, which stood for Cancel. Given a name, the skin
    // goes to the first player only; the second one keeps its own although it is selected too.
    answer = "Blue Steel";
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_PLAYER_SKIN));
    EXPECT_EQ(first->m_strSkin, "Blue Steel");
    EXPECT_EQ(second->m_strSkin, "zArezaz");
    EXPECT_TRUE(doc->IsModified());
}

// `count` text fields in the first key frame from position `at` on (-1: on top), the first
// `selected` of them selected.
std::vector<CTextField*> AddTextFields(CFunDoc& doc, int count, int selected, int at = -1) {
    std::vector<CTextField*> fields;
    CKeyFrame& kf = *doc.GetKeyFrame(0);
    for (int i = 0; i < count; ++i) {
        auto field = std::make_unique<CTextField>();
        fields.push_back(field.get());
        doc.GetCurrentMovie()->AddShapeParent(std::move(field));
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CTextFieldByFrame>(fields.back(), 0, 0, 1);
        if (i < selected) state->Select();
        // A position of -1 puts each field on top of the frame. Otherwise the position grows with
        // i, because a fixed one would push the earlier fields up and turn their order round.
        kf.InsertShapeAt(state, at < 0 ? -1 : at + i, &doc);
    }
    return fields;
}

// "Scroll Bar Details" gives the selected fields' values to the dialog and its OK to every selected
// field; Cancel changes nothing.
TEST_F(GroupCommandsTest, ScrollBarDetailsGoToEverySelectedTextField) {
    Build(1, 1);
    const std::vector<CTextField*> fields = AddTextFields(*doc, 2, 2);
    // Only the first field gets a width of its own, so the 30 seen by the dialog tells which field
    // its values came from.
    fields[0]->m_ScrollBar.sliderWidth = 30;
    FakeComponentDialogs group(Groups().ComponentDialogs());
    std::optional<ScrollBarSpecs> answer;
    std::vector<int> shownWidths;
    group.scrollBarDetails = [&](const ScrollBarSpecs& start) {
        shownWidths.push_back(start.sliderWidth);
        return answer;
    };
    doc->SetModifiedFlag(false);
    // This command reports true even after Cancel, unlike most of the others; that nothing changed
    // is seen from the document's modified flag.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_SCROLL_BAR_DETAILS));
    EXPECT_FALSE(doc->IsModified());
    ScrollBarSpecs chosen;
    // The answer replaces the whole set of values and not just the changed one: both fields must
    // afterwards equal it in full, including the slider width that the first field had set to 30.
    chosen.trackWidth = 40;
    answer = chosen;
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_SCROLL_BAR_DETAILS));
    EXPECT_EQ(shownWidths, (std::vector<int>{30, 30}));
    EXPECT_EQ(fields[0]->m_ScrollBar, chosen);
    EXPECT_EQ(fields[1]->m_ScrollBar, chosen);
    EXPECT_TRUE(doc->IsModified());
}

// "Content" edits the first selected scroll pane by its version: the content file of a Flash 6
// pane, the first page of a Flash 8 one (made when it has none), or its pages when it has several.
TEST_F(GroupCommandsTest, ContentEditsTheFirstSelectedScrollPaneByItsVersion) {
    Build(1, 1);
    FakeComponentDialogs group(Groups().ComponentDialogs());
    std::vector<std::string> asked;
    group.contentFile = [&](const std::string& file) {
        asked.push_back("file " + file);
        return std::optional<std::string>("photo.jpg");
    };
    group.contentPage = [&](CContentPage& page, const ContentLinkNames&) {
        asked.push_back("page");
        page.m_strText = "Hello";
        return true;
    };
    group.multipageContent = [&](CShapeParent&) { asked.push_back("pages"); };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EDIT_CONTENT)) << "a square is no scroll pane";

    DeselectAll(0);
    auto owned = std::make_unique<CShapeScrollPane>("pane");
    CShapeScrollPane* pane = owned.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CScrollPaneByFrame>(pane);
    state->Select();
    doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
    pane->m_strContentFile = "old.jpg";
    // Fresh from its constructor the pane is treated as the kind with a content file, so the fake
    // is given "old.jpg" and its answer is stored.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_CONTENT));
    EXPECT_EQ(pane->m_strContentFile, "photo.jpg");

    // The converted flag turns the same pane into the kind with pages. It has none yet, so the
    // command must create one before the page dialog can open; the text typed by the fake ends up
    // on page 0.
    pane->SetConvertedFlag(1);
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_CONTENT));
    ASSERT_EQ(pane->GetPageCount(), 1);
    EXPECT_EQ(pane->GetPage(0)->m_strText, "Hello");
    pane->m_bMultipage = 1;
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_CONTENT));
    EXPECT_EQ(asked, (std::vector<std::string>{"file old.jpg", "page", "pages"}));
}

// A selected component of kind T, drawn above the key frame's other shapes.
template <class T, class ByFrame>
T* AddSelectedComponentForDialog(CFunDoc& doc, const char* name) {
    auto owned = std::make_unique<T>(name);
    T* component = owned.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<ByFrame>(component);
    state->Select();
    doc.GetKeyFrame(0)->AddShapeNoUndo(state, &doc);
    return component;
}

// ---- the settings dialogs of the property rows ----

// The leading dialog opens on the top selected field's leading and its OK goes to every selected
// field; an odd leading opens on the even row below it, one beyond the list on its nearest end.
TEST_F(GroupCommandsTest, LeadingGoesFromTheTopSelectedFieldToEverySelectedField) {
    Build(1, 1);
    // Position 0 puts the three fields under the square, which thereby moves to index 3 and stays
    // the topmost selected shape. The first two fields are selected, the third is there to show
    // that it is left alone.
    const std::vector<CTextField*> fields = AddTextFields(*doc, 3, 2, 0);  // below the square
    PropertyDialogCommands& group = Groups().PropertyDialogs();
    std::vector<std::pair<int, int>> opened;  // leading, row
    std::optional<int> answer;
    FakePropertyRowWindows dialogs(group);
    // The fake has three answers: none for Cancel, a row number, or -1 for OK without touching the
    // row the dialog opened on. Each opening is recorded, with the leading and the row offered for
    // it.
    dialogs.leading = [&](LeadingChoice& choice) {
        opened.emplace_back(choice.leading, choice.row);
        if (!answer) return false;
        if (*answer >= 0) choice.row = *answer;
        return true;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_TEXT_LEADING)) << "the top selected shape is the square";
    EXPECT_TRUE(opened.empty());

    Shape(0, 3)->Deselect();
    // The rows are the even values 0 to 10, so 7 has none of its own and opens on row 3, which
    // stands for 6. Answering row 5 gives 10.
    fields[1]->SetLeading(7);
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_TEXT_LEADING)) << "Cancel";
    EXPECT_FALSE(doc->IsModified());
    answer = 5;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_TEXT_LEADING));
    EXPECT_EQ(fields[0]->GetLeading(), 10);
    EXPECT_EQ(fields[1]->GetLeading(), 10);
    EXPECT_EQ(fields[2]->GetLeading(), 2) << "not selected";
    EXPECT_TRUE(doc->IsModified());

    // A leading beyond the list opens on "10" and OK gives 10 to every selected field.
    fields[1]->SetLeading(14);
    // 14 is beyond the list and opens on the last row. Confirming it writes that row's value, so
    // the field changes from 14 to 10 although the user picked nothing.
    answer = -1;  // OK on the row it opened on
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_TEXT_LEADING));
    EXPECT_EQ(fields[1]->GetLeading(), 10);
    EXPECT_EQ(fields[0]->GetLeading(), 10);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{7, 3}, {7, 3}, {14, 5}}));
    EXPECT_EQ(LeadingChoice::Rows(), (std::vector<std::string>{"0", "2", "4", "6", "8", "10"}));
    // The conversion from a leading to a row and back: odd values go down to the even one below,
    // values over 10 end at 10 and negative ones at 0.
    for (const auto& [leading, returned] : {std::pair{0, 0}, {6, 6}, {7, 6}, {10, 10}, {11, 10}, {14, 10}, {-3, 0}})
        EXPECT_EQ(LeadingChoice::For(leading).Value(), returned) << leading;

    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_TEXT_LEADING));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_TEXT_LEADING));
    // Still three openings: while a preview plays the command stops before the dialog.
    EXPECT_EQ(opened.size(), 3u);
}

// "Text/Html Settings" opens on the top selected content pane's text settings and gives the answer
// to every selected pane.
TEST_F(GroupCommandsTest, TextHtmlSettingsGoToEverySelectedContentPane) {
    Build(1, 1);
    auto* lower = AddSelectedComponentForDialog<CShapeScrollPane, CScrollPaneByFrame>(*doc, "lower");
    // Added second and therefore topmost, so the dialog must open with this pane's size, colour
    // and font. The lower pane keeps its defaults, which makes a mix-up visible.
    auto* upper = AddSelectedComponentForDialog<CShapeScrollPane, CScrollPaneByFrame>(*doc, "upper");
    upper->SetSize(18);
    upper->m_clrTextBackground = 0x123456;
    upper->SetScriptFontName("_serif");
    PropertyDialogCommands& group = Groups().PropertyDialogs();
    std::vector<TextHtmlValues> opened;
    std::optional<TextHtmlValues> answer;
    FakePropertyRowWindows dialogs(group);
    dialogs.textHtmlSettings = [&](const TextHtmlValues& start) {
        opened.push_back(start);
        return answer;
    };
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_TEXT_HTML_SETTINGS));
    ASSERT_EQ(opened.size(), 1u);
    // The values handed to the dialog are compared as a whole first, and the three set above once
    // more by their literal values, so that a mistake shared by the reading function and the
    // dialog would still show.
    EXPECT_EQ(opened[0], TextHtmlValuesOf(*upper));
    EXPECT_EQ(opened[0].size, 18);
    EXPECT_EQ(opened[0].background, 0x123456u);
    EXPECT_EQ(opened[0].stored, "_serif");
    EXPECT_FALSE(doc->IsModified()) << "Cancel";

    TextHtmlValues chosen{24, 0x0000FF, 0x00FF00, 0, 0, 700, 1, 0, "Courier New", "_typewriter"};
    answer = chosen;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_TEXT_HTML_SETTINGS));
    // Reading the settings back from both panes must give the answer in full, which checks that
    // every value in the set is written as well as read.
    EXPECT_EQ(TextHtmlValuesOf(*upper), chosen);
    EXPECT_EQ(TextHtmlValuesOf(*lower), chosen);
    EXPECT_TRUE(doc->IsModified());
}

// "Morphing Hints" opens on the top selected shape's hint and gives the answer to every selected
// shape of the key frame.
TEST_F(GroupCommandsTest, MorphingHintGoesToEverySelectedShape) {
    Build(1, 2);
    PropertyDialogCommands& group = Groups().PropertyDialogs();
    std::vector<bool> opened;
    std::optional<bool> answer;
    FakePropertyRowWindows dialogs(group);
    // The argument is the state the dialog opens with and the return value the new one; an empty
    // answer is Cancel.
    dialogs.morphingHints = [&](bool notPureRotation) {
        opened.push_back(notPureRotation);
        return answer;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_MORPHING_HINTS)) << "Cancel";
    answer = true;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_MORPHING_HINTS));
    EXPECT_EQ(parents[0]->GetShapeNu(), 1);
    EXPECT_EQ(parents[1]->GetShapeNu(), 1);
    // With "a" out of the selection the second answer, false, reaches "b" only, and "a" keeps the
    // 1 it got before.
    Shape(0, 0)->Deselect();
    answer = false;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_MORPHING_HINTS));
    EXPECT_EQ(parents[0]->GetShapeNu(), 1) << "not selected";
    EXPECT_EQ(parents[1]->GetShapeNu(), 0);
    // The first two openings show false because Cancel changed nothing. The third shows true, the
    // value that the OK in between gave to "b", the topmost shape.
    EXPECT_EQ(opened, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(doc->IsModified());
}

// "Slide Show Content" and "List Box Items" open on the top selected shape's component when it is
// of their kind (a combo box counts as a list box), and ask nothing otherwise.
TEST_F(GroupCommandsTest, SlidesAndListItemsOpenOnTheTopSelectedComponent) {
    Build(1, 1);
    FakeComponentDialogs group(Groups().ComponentDialogs());
    std::vector<CShapeParent*> asked;
    group.slideShowContent = [&](CShapeSlideShow& show) { asked.push_back(&show); };
    group.listBoxItems = [&](CShapeComponent& list) { asked.push_back(&list); };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SLIDE_SHOW_CONTENT)) << "a square is no slide show";
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_LIST_BOX_ITEMS));
    DeselectAll(0);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SLIDE_SHOW_CONTENT)) << "nothing selected";

    auto* show = AddSelectedComponentForDialog<CShapeSlideShow, CSlideShowByFrame>(*doc, "show");
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_SLIDE_SHOW_CONTENT));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_LIST_BOX_ITEMS));
    // The combo box now lies over the slide show, and both are selected. Only the topmost selected
    // shape counts, so the slides no longer open although their component is still part of the
    // selection.
    auto* combo = AddSelectedComponentForDialog<CShapeComboBox, CComboBoxByFrame>(*doc, "combo");
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_LIST_BOX_ITEMS));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SLIDE_SHOW_CONTENT)) << "the top selected shape is the combo box";
    EXPECT_EQ(asked, (std::vector<CShapeParent*>{show, combo}));

    controller.Preview().m_bPlaying = 1;
    EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_LIST_BOX_ITEMS), false);
    controller.Preview().m_bPlaying = 0;
}

// "Slider Settings" opens with the top selected slider's values, and not at all when another shape
// is on top, and gives OK's values to every selected slider; "Bevel Settings" opens with the first selected shape's
// bevel (none for a shape without one) and gives OK's to every selected component. Cancel changes nothing.
TEST_F(GroupCommandsTest, SliderAndBevelSettingsGoToEverySelectedComponent) {
    Build(1, 1);
    FakeComponentDialogs group(Groups().ComponentDialogs());
    std::optional<SliderValues> sliderAnswer;
    std::vector<int> shownMaximums;
    group.sliderSettings = [&](const SliderValues& start) {
        shownMaximums.push_back(start.maximum);
        return sliderAnswer;
    };
    std::optional<BevelValues> bevelAnswer;
    std::vector<int> shownAngles;
    group.bevelSettings = [&](const BevelValues& start) {
        shownAngles.push_back(start.angle);
        return bevelAnswer;
    };
    // The square is selected and first: it has no bevel.
    doc->SetModifiedFlag(false);
    // Reports true even though the dialog was cancelled; the flag checked next is what shows that
    // nothing was written.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_BEVEL_SETTINGS));
    EXPECT_FALSE(doc->IsModified()) << "Cancel";

    auto* lower = AddSelectedComponentForDialog<CShapeSlider, CSliderByFrame>(*doc, "lower");
    auto* upper = AddSelectedComponentForDialog<CShapeSlider, CSliderByFrame>(*doc, "upper");
    auto* button = AddSelectedComponentForDialog<CShapePushButton, CPushButtonByFrame>(*doc, "button");
    upper->SetMaximum(50);
    button->m_nBevelAngle = 30;
    // The three numbers are minimum, maximum and start value, as the loop below reads them back.
    sliderAnswer = SliderValues{5, 20, 7};
    doc->SetModifiedFlag(false);
    // The button covers two selected sliders. Nothing is asked and nothing written, even though
    // the answer is ready; the lower slider still has its maximum of 100.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SLIDER_SETTINGS)) << "the button is on top: nothing opens";
    EXPECT_TRUE(shownMaximums.empty());
    EXPECT_EQ(lower->GetMaximum(), 100);
    EXPECT_FALSE(doc->IsModified());
    // The last index is the shape added last, the button. With it deselected the upper slider is
    // the topmost selected shape, so the dialog shows its maximum of 50.
    doc->GetKeyFrame(0)->GetShape(doc->GetKeyFrame(0)->GetShapeCount() - 1)->Deselect();
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_SLIDER_SETTINGS));
    EXPECT_EQ(shownMaximums, (std::vector<int>{50}));
    for (CShapeSlider* s : {lower, upper}) {
        EXPECT_EQ(s->GetMinimum(), 5);
        EXPECT_EQ(s->GetMaximum(), 20);
        EXPECT_EQ(s->GetStartValue(), 7);
    }
    EXPECT_TRUE(doc->IsModified());

    bevelAnswer = BevelValues{55, 3};
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_BEVEL_SETTINGS));
    // In both openings the square is the first selected shape, and lacking a bevel it shows an
    // angle of 0. The upper components' own angles play no part in what the dialog starts from.
    EXPECT_EQ(shownAngles, (std::vector<int>{0, 0})) << "the square comes first";
    for (CShapeComponent* c : std::initializer_list<CShapeComponent*>{lower, upper}) {
        EXPECT_EQ(c->m_nBevelAngle, 55);
        EXPECT_EQ(c->m_nBevelThickness, 3);
    }
    // The button was deselected above and keeps its 30, while both sliders took 55.
    EXPECT_EQ(button->m_nBevelAngle, 30) << "not selected";
}

// The component rows that post their value as an id reach every selected component that has the
// property, and no other shape.
TEST_F(GroupCommandsTest, ComponentRowsSetTheirValueOnTheSelectedComponentsThatHaveIt) {
    Build(1, 1);
    auto* slider = AddSelectedComponentForDialog<CShapeSlider, CSliderByFrame>(*doc, "slider");
    auto* list = AddSelectedComponentForDialog<CShapeListBox, CListBoxByFrame>(*doc, "list");
    auto* pane = AddSelectedComponentForDialog<CShapeScrollPane, CScrollPaneByFrame>(*doc, "pane");
    auto* show = AddSelectedComponentForDialog<CShapeSlideShow, CSlideShowByFrame>(*doc, "show");
    // A second list box that is deselected again at once. It has the same properties as the
    // selected one, so its unchanged values prove that the rows follow the selection and not the
    // kind alone.
    auto* spare = AddSelectedComponentForDialog<CShapeListBox, CListBoxByFrame>(*doc, "spare");
    doc->GetKeyFrame(0)->GetShape(doc->GetKeyFrame(0)->GetShapeCount() - 1)->Deselect();
    const std::vector<CShapeComponent*> selected = {slider, list, pane, show};

    struct Case {
        int id;
        std::function<std::vector<int>()> read;
        std::vector<int> expected;
    };
    // Builds a reader for one field over the four selected components. The inner lambda holds the
    // vector by reference and the member pointer by value; the pointer is a parameter here and
    // would be gone by the time the reader is called.
    const auto each = [&](int CShapeComponent::*field) {
        return [&selected, field] {
            std::vector<int> v;
            for (CShapeComponent* c : selected) v.push_back(c->*field);
            return v;
        };
    };
    // The cases run in order on the same components, so each starts from what the one before left:
    // 801 sets the gradient that 800 clears, 986 turns the slider upright and 985 lays it flat
    // again. Moving a row can turn a real change into one that changes nothing.
    const Case cases[] = {
        {801, each(&CShapeComponent::m_bGradient), {1, 1, 1, 1}},
        {800, each(&CShapeComponent::m_bGradient), {0, 0, 0, 0}},
        {803, each(&CShapeComponent::m_bLiquid), {1, 1, 1, 1}},
        {805, each(&CShapeComponent::m_bShaded), {1, 1, 1, 1}},
        {6000, each(&CShapeComponent::m_bBorder), {0, 0, 0, 0}},
        {6009, each(&CShapeComponent::m_nBorderShadow), {20, 20, 20, 20}},
        {6010, each(&CShapeComponent::m_nBorderShadow), {30, 30, 30, 30}},
        {969, [&] { return std::vector<int>{pane->m_bMultipage}; }, {1}},
        {972,
         [&] {
             return std::vector<int>{pane->m_nAutoHide, list->GetAutoHide(), spare->GetAutoHide()};
         },
         {2, 2, 1}},
        {1009,
         [&] {
             return std::vector<int>{pane->m_nAutoHide, list->GetAutoHide()};
         },
         {3, 3}},
        {981,
         [&] {
             return std::vector<int>{list->GetMultipleSelection(), spare->GetMultipleSelection()};
         },
         {1, 0}},
        {986, [&] { return std::vector<int>{slider->IsHorizontal()}; }, {0}},
        {985, [&] { return std::vector<int>{slider->IsHorizontal()}; }, {1}},
        {6002, [&] { return std::vector<int>{show->m_bNavigation}; }, {0}},
        {6012, [&] { return std::vector<int>{show->m_bLoop}; }, {1}},
        {6047, [&] { return std::vector<int>{show->m_nSoundMode}; }, {2}},
        {6045, [&] { return std::vector<int>{show->m_nSoundMode}; }, {0}},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that each row has to mark the document itself.
        doc->SetModifiedFlag(false);
        EXPECT_TRUE(controller.IsCommandEnabled(c.id)) << c.id;
        EXPECT_TRUE(controller.ExecuteCommand(c.id)) << c.id;
        EXPECT_EQ(c.read(), c.expected) << c.id;
        EXPECT_TRUE(doc->IsModified()) << c.id;
    }

    // A row whose property no selected shape has changes nothing.
    DeselectAll(0);
    Shape(0, 0)->Select();
    doc->SetModifiedFlag(false);
    // Only the square is selected, and it has no multiple selection. The row reports nothing done
    // and must not mark the document.
    EXPECT_FALSE(controller.ExecuteCommand(981));
    EXPECT_FALSE(doc->IsModified());
}

// A colour row asks for the colour, starting from the topmost selected component's, and gives the
// choice to every selected component with that colour; Cancel or no selection changes nothing.
TEST_F(GroupCommandsTest, ComponentColourRowsAskOnceAndColourEverySelectedComponent) {
    Build(1, 1);
    auto* slider = AddSelectedComponentForDialog<CShapeSlider, CSliderByFrame>(*doc, "slider");
    auto* list = AddSelectedComponentForDialog<CShapeListBox, CListBoxByFrame>(*doc, "list");
    auto* pane = AddSelectedComponentForDialog<CShapeScrollPane, CScrollPaneByFrame>(*doc, "pane");
    std::vector<ColorRef> starts;
    std::optional<ColorRef> answer;
    FakeActionEditors editors(controller);
    editors.chooseColour = [&](ColorRef start) {
        starts.push_back(start);
        return answer;
    };
    const ColorRef red = MakeRgb(255, 0, 0);
    // The pane was added last and is topmost, so this unusual text colour is the one the chooser
    // has to start from.
    pane->m_clrText = MakeRgb(1, 2, 3);

    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_TEXT_COLOUR)) << "Cancel";
    EXPECT_FALSE(doc->IsModified());
    // Cancel left the slider's text colour at 0.
    EXPECT_EQ(slider->m_clrText, 0u);

    answer = red;
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_TEXT_COLOUR));
    for (CShapeComponent* c : std::initializer_list<CShapeComponent*>{slider, list, pane}) EXPECT_EQ(c->m_clrText, red);
    EXPECT_TRUE(doc->IsModified());

    // Only the list box and the scroll pane have a text background; the pane is topmost.
    const ColorRef sliderBackground = slider->m_clrBackground;
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_TEXT_BACKGROUND_COLOUR));
    EXPECT_EQ(list->m_clrTextBackground, red);
    EXPECT_EQ(pane->m_clrTextBackground, red);
    EXPECT_EQ(slider->m_clrBackground, sliderBackground);
    // Three questions were asked, one for each command and not one per component. The first two
    // start from the pane's text colour, the same both times since the first was cancelled; the
    // third starts from the pane's text background.
    EXPECT_EQ(starts, (std::vector<ColorRef>{MakeRgb(1, 2, 3), MakeRgb(1, 2, 3), 0xF0FCFF}));

    // Which colour each row edits.
    const std::pair<int, ColorRef CShapeComponent::*> colours[] = {
        {806, &CShapeComponent::m_clrArrow},       {807, &CShapeComponent::m_clrBackground},
        {808, &CShapeComponent::m_clrBorder},      {809, &CShapeComponent::m_clrCheck},
        {810, &CShapeComponent::m_clrFace},        {812, &CShapeComponent::m_clrScrollBar},
        {813, &CShapeComponent::m_clrScrollTrack}, {814, &CShapeComponent::m_clrSelection},
        {815, &CShapeComponent::m_clrText},        {816, &CShapeComponent::m_clrTextSelected}};
    // The function returns the address of the component's field, so comparing addresses shows that
    // the row edits that very field and not a copy or a neighbour with the same value. It returns
    // null where the component has no such colour.
    for (const auto& [id, field] : colours) EXPECT_EQ(ComponentColourOf(*slider, id), &(slider->*field)) << id;
    EXPECT_EQ(ComponentColourOf(*slider, cmd::ID_TEXT_BACKGROUND_COLOUR), nullptr);
    EXPECT_EQ(ComponentColourOf(*slider, cmd::ID_UNUSED_COLOUR), nullptr);

    // Emptied so that the last expectation covers just the two commands that follow.
    starts.clear();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_UNUSED_COLOUR)) << "no row sends it";
    DeselectAll(0);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ARROW_COLOUR));
    EXPECT_TRUE(starts.empty()) << "nothing is asked without a selection";
}

// The script row edits the topmost selected component's script: a new one is kept only when the
// editor confirms it with some text, and an existing one that is emptied goes.
TEST_F(GroupCommandsTest, ComponentScriptRowAddsEditsAndRemovesTheScript) {
    Build(1, 1);
    auto* button = AddSelectedComponentForDialog<CShapePushButton, CPushButtonByFrame>(*doc, "button");
    std::vector<bool> opened;  // whether each edit was of a new script
    bool confirm = false;
    std::string typed;
    FakeActionEditors editors(controller);
    editors.editAction = [&](CAction& action, bool isNew) {
        opened.push_back(isNew);
        // The text is written only on OK, as the editor would do it.
        if (confirm) static_cast<Action&>(action).SetText(typed);
        return confirm;
    };
    struct Step {
        bool confirm;
        const char* typed;
        bool done;
        int actions;
    };
    // The steps share one button and depend on their order: the first two must leave no script
    // behind, the third keeps one, the next two work on that one, and the last removes it.
    const Step steps[] = {
        {false, "", false, 0},         // a new script cancelled
        {true, "", false, 0},          // a new script left empty
        {true, "trace(1);", true, 1},  // a new script kept
        {false, "", false, 1},         // editing it cancelled
        {true, "trace(2);", true, 1},  // edited
        {true, "", true, 0},           // emptied: it goes
    };
    for (const Step& step : steps) {
        confirm = step.confirm;
        typed = step.typed;
        doc->SetModifiedFlag(false);
        // The return value and the modified flag agree in each step: an attempt that leaves the
        // script as it was is neither done nor a change. Emptying an existing script does count as
        // one.
        EXPECT_EQ(controller.ExecuteCommand(cmd::ID_COMPONENT_SCRIPT), step.done) << step.typed;
        EXPECT_EQ(button->GetActionCount(), step.actions) << step.typed;
        EXPECT_EQ(doc->IsModified(), step.done) << step.typed;
    }
    // The first three steps count as new since no script had been kept before the third; from the
    // fourth step on the editor opens on the existing one.
    EXPECT_EQ(opened, (std::vector<bool>{true, true, true, false, false, false}));

    // Only a component has a script.
    DeselectAll(0);
    Shape(0, 0)->Select();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_COMPONENT_SCRIPT));
    EXPECT_EQ(opened.size(), 6u);
}

// The Movie Overview's component row edits that component's script, whatever the view selects; the
// button actions open only on a button row, and neither runs while the overview is closed or a
// preview plays.
TEST_F(GroupCommandsTest, OverviewRowsEditTheirComponentsScriptAndOnlyButtonsActions) {
    Build(1, 1);
    auto* button = AddSelectedComponentForDialog<CShapePushButton, CPushButtonByFrame>(*doc, "button");
    // Nothing is selected in the view from here on, so any edit that happens comes from the row
    // chosen in the overview.
    DeselectAll(0);
    int edits = 0;
    FakeActionEditors editors(controller);
    editors.editAction = [&](CAction& action, bool) {
        ++edits;
        static_cast<Action&>(action).SetText("trace(3);");
        return true;
    };
    int buttonDialogs = 0;
    FakeButtonWindows buttonWindows(controller);
    // The comma expression counts the call and then answers true, so a window opened by mistake
    // would show up in the counter.
    buttonWindows.buttonActionsSounds = [&](CShapeParent&) { return ++buttonDialogs, true; };
    structure::StructurePanes panes(controller);
    // The controller keeps only a pointer to these panes, which are local to this test. It is
    // cleared again at the end, before they go.
    controller.Panes().SetPaneHost(&panes);
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_COMPONENT_ACTIONS)) << "the overview is closed";
    panes.OpenOverview();
    // The rows the overview builds for the component: its block, and once it has a script, the
    // script's block.
    const auto rowOf = [&](bool scriptBlock) {
        structure::MovieTreeCtrl& tree = panes.Overview()->Tree();
        for (structure::TreeHandle h : tree.AllRows())
            if (const structure::CMovieItem* item = tree.GetMovieItem(h);
                item && item->GetShapeParent() == button &&
                (scriptBlock ? item->IsComponentActionBlock() : item->IsComponentBlock()))
                return h;
        return structure::TreeHandle{};
    };
    const structure::TreeHandle componentRow = rowOf(false);
    ASSERT_NE(componentRow, structure::TreeHandle{});
    EXPECT_EQ(rowOf(true), structure::TreeHandle{});
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_COMPONENT_ACTIONS)) << "no row selected";
    // Only the row is chosen; the selection in the view is left as it is.
    panes.Overview()->Tree().SelectItemKeep(componentRow, false, false);
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_COMPONENT_ACTIONS));
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_OVERVIEW_ACTIONS_SOUNDS));
    controller.Preview().m_bPlaying = 0;
    EXPECT_EQ(edits, 0);
    doc->SetModifiedFlag(false);
    // The first edit creates the script on the button found through the row, and one action is
    // there afterwards.
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_COMPONENT_ACTIONS));
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(button->GetActionCount(), 1);
    EXPECT_TRUE(doc->IsModified());
    // The script's block edits the same script.
    panes.RefreshAll();
    const structure::TreeHandle scriptRow = rowOf(true);
    ASSERT_NE(scriptRow, structure::TreeHandle{});
    panes.Overview()->Tree().SelectItemKeep(scriptRow, false, false);
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_COMPONENT_ACTIONS));
    EXPECT_EQ(edits, 2);
    // Still one action: the second edit went to the existing script and added none.
    EXPECT_EQ(button->GetActionCount(), 1);
    // The row belongs to a push button component, which does not count as a button for the actions
    // and sounds window.
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_OVERVIEW_ACTIONS_SOUNDS)) << "a component row is no button";
    EXPECT_EQ(buttonDialogs, 0);
    panes.CloseOverview();
    controller.Panes().SetPaneHost(nullptr);
}

// Antialiased Rendering toggles the setting the view draws with, shows it as a check mark and is
// left alone while a preview plays.
TEST_F(GroupCommandsTest, AntialiasedRenderingTogglesOutsidePlay) {
    Build(1, 1);
    // The setting is on at the start, so the first command switches it off. The refused attempt
    // while playing must leave it off, and the last one switches it on again.
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_ANTIALIASED));
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_ANTIALIASED));
    EXPECT_EQ(controller.Preview().m_bAntialiased, 0);
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_ANTIALIASED));
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ANTIALIASED));
    EXPECT_EQ(controller.Preview().m_bAntialiased, 0);
    controller.Preview().m_bPlaying = 0;
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_ANTIALIASED));
    EXPECT_EQ(controller.Preview().m_bAntialiased, 1);
}

// "Parameters passed" opens on the topmost selected SWF object's parameters and gives the text
// chosen to every selected SWF object; Cancel changes nothing.
TEST_F(GroupCommandsTest, SwfParametersGoToEverySelectedSwfObject) {
    Build(1, 1);
    std::vector<CShapeSwf*> swfs;
    for (const char* name : {"lower", "upper", "spare"}) {
        auto owned = std::make_unique<CShapeSwf>(name, "movie.swf", RectI{0, 0, 100, 50});
        swfs.push_back(owned.get());
        doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CSwfByFrame>(swfs.back());
        // The size is read after the push, so it is 1 and 2 for the first two objects, which are
        // selected, and 3 for "spare", which is not.
        if (swfs.size() < 3) state->Select();
        doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
    }
    // Only the upper object has parameters. Both openings must show them, which proves that the
    // text comes from the topmost selected object.
    swfs[1]->SetSwfParameters("?old=1");
    std::vector<std::string> shown;
    std::optional<std::string> answer;
    FakeComponentDialogs dialogs(Groups().ComponentDialogs());
    dialogs.swfParameters = [&](const std::string& start) {
        shown.push_back(start);
        return answer;
    };
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SWF_PARAMETERS)) << "Cancel";
    EXPECT_FALSE(doc->IsModified());
    answer = "?conf=conf.xml";
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_SWF_PARAMETERS));
    EXPECT_EQ(shown, (std::vector<std::string>{"?old=1", "?old=1"}));
    EXPECT_EQ(swfs[0]->GetSwfParameters(), "?conf=conf.xml");
    EXPECT_EQ(swfs[1]->GetSwfParameters(), "?conf=conf.xml");
    EXPECT_EQ(swfs[2]->GetSwfParameters(), "") << "not selected";
    EXPECT_TRUE(doc->IsModified());
}

// ---- armed tools, palette tests, default tool ----

TEST_F(GroupCommandsTest, ComponentCommandsArmTheirToolAndShowItOnThePalette) {
    Build(1, 1);
    std::vector<std::pair<int, int>> faces;
    FakeMainWindowShell window(controller);
    window.paletteImage = [&](PaletteButton, int id, int image) { faces.emplace_back(id, image); };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_CHECK_BOX));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_SLIDER));
    // The later command replaces the tool of the earlier one, while the palette received a picture
    // for each of them.
    EXPECT_EQ(Groups().tools.currentTool, cmd::ID_ADD_SLIDER);
    EXPECT_EQ(Groups().tools.cursor, 377);
    EXPECT_EQ(faces, (std::vector<std::pair<int, int>>{{cmd::ID_ADD_CHECK_BOX, 49}, {cmd::ID_ADD_SLIDER, 53}}));

    // In button states the components are disabled; dynamic text is not.
    doc->GetCurrentMovie()->m_bSymbolMovie = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_ADD_CHECK_BOX));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_ADD_DYNAMIC_TEXT));
    doc->GetCurrentMovie()->m_bSymbolMovie = 0;
}

// While the controller is busy the tools that bring new content into the movie are refused, but
// transforming and selecting stay possible. Joining joints is refused for another reason, the
// single shape.
TEST_F(GroupCommandsTest, PaletteTestsFollowTheBusyFlag) {
    Build(1, 1);
    ToolCommands& tools = Groups().Tools();
    controller.m_bBusy = true;
    EXPECT_FALSE(tools.CanUse(PaletteTool::Import));
    EXPECT_FALSE(tools.CanUse(PaletteTool::Shape));
    EXPECT_FALSE(tools.CanUse(PaletteTool::Text));
    EXPECT_TRUE(tools.CanUse(PaletteTool::Transform));
    EXPECT_TRUE(tools.CanUse(PaletteTool::SelectShape));
    EXPECT_FALSE(tools.CanUse(PaletteTool::JoinJoints)) << "one shape";
    controller.m_bBusy = false;
}

// The first argument is the edit target and the second the selection scope. A scope outside the
// known ones is treated like 0, but an unknown target gives 0, no tool at all.
TEST(DefaultToolTest, TargetAndScopeChooseTheSelectTool) {
    EXPECT_EQ(DefaultToolFor(0, 0), 32882);
    EXPECT_EQ(DefaultToolFor(0, 3), 32917);
    EXPECT_EQ(DefaultToolFor(1, 2), 32915);
    EXPECT_EQ(DefaultToolFor(1, 3), 32914);
    EXPECT_EQ(DefaultToolFor(2, 1), 626);
    EXPECT_EQ(DefaultToolFor(0, 7), 32882) << "an unknown scope counts as this frame";
    EXPECT_EQ(DefaultToolFor(3, 0), 0);
}

// A default is chosen only where no tool is held: the current tool 136 is kept, and the value 0
// lets the target and the scope decide.
TEST_F(GroupCommandsTest, SelectDefaultToolKeepsACurrentToolAndSwitchesOnePage) {
    Build(1, 1);
    ToolCommands& tools = Groups().Tools();
    std::vector<int> pages;
    FakeMainWindowShell window(controller);
    window.palettePage = [&](int page) { pages.push_back(page); };
    Groups().tools.currentTool = 136;
    tools.SelectDefaultTool();
    EXPECT_EQ(Groups().tools.currentTool, 136);
    Groups().tools.currentTool = 0;
    controller.SetSelectionScope(3);
    // Edit target 0 with scope 3 gives 32917, in agreement with DefaultToolFor(0, 3) above.
    tools.SelectDefaultTool();
    EXPECT_EQ(Groups().tools.currentTool, 32917);
    Groups().tools.currentTool = 0;
    Groups().tools.editTarget = 2;
    tools.SelectDefaultTool();
    EXPECT_EQ(Groups().tools.currentTool, 628);
    // Only the choice for shapes switched the palette page. Neither keeping the tool nor the
    // choice for joints reported another one.
    EXPECT_EQ(pages, std::vector<int>{kSelectPage}) << "joints switch no page";
}

// ---- timers and key map ----

TEST_F(GroupCommandsTest, ChooserAndPanelTimersAreSeparate) {
    FrameTimers& timers = Groups().Timers();
    const props::PropertiesManager& panel = Groups().Properties().Manager();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    ASSERT_TRUE(panel.IsShown());
    m_host.ClearRecords();
    timers.shapeChooserActive = true;
    const int chooser = timers.StartChooserTimer();
    const int rebuild = timers.SchedulePanelRebuild();
    ASSERT_NE(chooser, 0);
    ASSERT_NE(rebuild, 0);
    EXPECT_NE(chooser, rebuild);
    EXPECT_EQ(m_host.TimerInterval(chooser), 500u);
    EXPECT_EQ(m_host.TimerInterval(rebuild), 250u);

    // A second rebuild request starts the wait again.
    const int again = timers.SchedulePanelRebuild();
    EXPECT_FALSE(m_host.IsTimerRunning(rebuild));
    ASSERT_TRUE(m_host.FireTimer(again));
    EXPECT_FALSE(panel.IsShown()) << "the rebuild closes the panel first";
    // The rebuild has two halves: the panel closes at once and a posted command then brings it
    // back, so the new panel is made only after this handler has returned.
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{32952});
    EXPECT_TRUE(timers.shapeChooserActive) << "the panel's timer is not the chooser's";
    EXPECT_TRUE(m_host.IsTimerRunning(chooser));

    ASSERT_TRUE(m_host.FireTimer(chooser));
    EXPECT_FALSE(timers.shapeChooserActive);
    // Both timers are gone after firing once; neither may repeat.
    EXPECT_EQ(m_host.RunningTimerCount(), 0u);
    EXPECT_FALSE(timers.KillChooserTimer()) << "nothing pending";
}

// Each row is one key message, and the map answers by posting a command instead of running it. A
// message that is not in the map returns false and posts nothing.
TEST_F(GroupCommandsTest, PaneKeysPostTheirCommands) {
    struct Row {
        KeyMessage message;
        unsigned key;
        unsigned data;
        int posted;  // 0: not in the map
    };
    // For key 13 the data decide: the four rows differ only there, and they give two different
    // commands and two refusals. The direction matters as well: 'T' and key 38 are mapped when the
    // key goes up, and the rows with the key going down find nothing.
    const Row rows[] = {
        {KeyMessage::KeyUp, 38, 0xC0480001u, 602},
        {KeyMessage::KeyUp, 40, 0u, 603},
        {KeyMessage::KeyDown, 13, 0x201C0001u, 4241},
        {KeyMessage::KeyDown, 13, 0x001C0001u, 32858},
        {KeyMessage::KeyDown, 13, 0x011C0001u, 0},
        {KeyMessage::KeyDown, 13, 0x001C0002u, 0},
        {KeyMessage::KeyUp, 'R', 0xE0130001u, 4148},
        {KeyMessage::KeyUp, 'S', 0xE01F0001u, 4147},
        {KeyMessage::KeyUp, 'T', 0xE0140001u, 146},
        {KeyMessage::KeyDown, 'T', 0xE0140001u, 0},
        {KeyMessage::KeyDown, 38, 0u, 0},
    };
    for (const Row& r : rows) {
        m_host.ClearRecords();
        EXPECT_EQ(MapKeyToCommand(r.message, r.key, r.data), r.posted != 0) << r.key << " " << r.data;
        EXPECT_EQ(m_host.PostedCommands(), r.posted ? std::vector<int>{r.posted} : std::vector<int>{}) << r.key;
    }
}

// ---- wizards ----

TEST_F(GroupCommandsTest, WizardValuesApplyOnlyWhenConfirmed) {
    Build(1, 1);
    WizardLauncher& wizard = Groups().Wizard();
    wizard.wizardsBar = true;
    int selection = kSlideShowWizard;
    FakeMainWindowShell window(controller);
    // The wizard list is read through the window at the moment a command runs, so changing the
    // variable acts like choosing another entry.
    window.wizardSelection = [&] { return selection; };
    std::optional<MovieFrameValues> answer;
    FakeWizardDialogs dialogs(wizard);
    dialogs.slideShowWizard = [&](const MovieFrameValues&) { return answer; };
    dialogs.movieSettings = [&](const MovieFrameValues&) { return answer; };
    doc->SetModifiedFlag(false);

    // Cancelled: the document keeps its size, nothing is posted, the step stays at 1.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_WIZARD_CHOICE));
    EXPECT_EQ(wizard.step, 1);
    EXPECT_EQ(doc->m_Settings.m_nMovieWidth, 550u);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(m_host.PostedCommands().empty());

    answer = MovieFrameValues{640, 480, 0x000000};
    // Running the step again shows the sheet anew. Its size goes into the document and also into
    // the program settings, and the next step is posted.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_WIZARD_STEP_RUN));
    EXPECT_EQ(doc->m_Settings.m_nMovieWidth, 640u);
    EXPECT_EQ(doc->m_Settings.m_nMovieHeight, 480u);
    EXPECT_EQ(app.m_nMovieWidth, 640);
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_WIZARD_STEP_EDIT});

    // The getting-started question comes once, at the first edit step of a Banner.
    selection = kBannerWizard;
    answer = MovieFrameValues{640, 480, 0x000000};
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_WIZARD_CHOICE));
    m_host.ClearRecords();
    // One answer is queued for two edit steps. The question may appear only the first time, which
    // the count of one message confirms.
    m_host.QueueAnswer(platform::IDNO);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_WIZARD_STEP_EDIT));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_WIZARD_STEP_EDIT));
    EXPECT_EQ(Texts().size(), 1u);
    EXPECT_EQ(wizard.step, 2);

    // "Select a wizard..." puts the step back to none.
    selection = kNoWizard;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_WIZARD_CHOICE));
    // Going back to no wizard clears the step, and running a step then has nothing to run.
    EXPECT_EQ(wizard.step, 0);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_WIZARD_STEP_RUN)) << "no wizard chosen";
}

// The slide show sheet's size and background go to the document whatever the sheet ended with: a
// Cancel on its first step, the sheet still holding the document's own values, marks the document
// modified and goes on to the edit step all the same.
TEST_F(GroupCommandsTest, ASlideShowWizardCancelledOnItsFirstStepStillGoesOnToEditing) {
    Build(1, 1);
    WizardLauncher& wizard = Groups().Wizard();
    wizard.wizardsBar = true;
    FakeMainWindowShell window(controller);
    window.wizardSelection = [] { return kSlideShowWizard; };
    FakeWizardDialogs dialogs(wizard);
    std::optional<MovieFrameValues> shown;
    dialogs.slideShowWizard = [&](const MovieFrameValues& start) {
        shown = start;
        // Hands the values back just as they came in, which is how the sheet reports a Cancel on
        // its first step. To the command this looks the same as OK with nothing changed.
        return std::optional<MovieFrameValues>(start);
    };
    const unsigned width = doc->m_Settings.m_nMovieWidth, height = doc->m_Settings.m_nMovieHeight;
    doc->SetModifiedFlag(false);

    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_WIZARD_CHOICE));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width, width);
    EXPECT_EQ(doc->m_Settings.m_nMovieWidth, width);
    EXPECT_EQ(doc->m_Settings.m_nMovieHeight, height);
    // The size is the same as before and the document is marked all the same, because the values
    // are written without comparing them.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(wizard.step, 1);
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_WIZARD_STEP_EDIT});
}

// A document just opened at the Wizards level before any wizard step goes on at the wizard's
// editing step (a Banner asks the getting-started question there); every document opens with
// its stage centred.
TEST_F(GroupCommandsTest, ADocumentJustOpenedAtTheWizardsLevelGoesOnAtTheEditStep) {
    const struct {
        bool justOpened;
        int level;
        int step;  // the wizard's step before and after
        int after;
        size_t asked;
    } rows[] = {
        {true, cmd::ID_LEVEL_WIZARDS, 0, 2, 1},
        {false, cmd::ID_LEVEL_WIZARDS, 0, 0, 0},
        {true, cmd::ID_LEVEL_BASIC, 0, 0, 0},
        {true, cmd::ID_LEVEL_WIZARDS, 3, 3, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.justOpened << " " << r.level << " " << r.step);
        Build(1, 1);
        WizardLauncher& wizard = Groups().Wizard();
        wizard.wizardsBar = true;
        wizard.choice = kBannerWizard;
        wizard.step = r.step;
        app.m_nSkillLevel = r.level;
        app.m_bDontAskGuideWizard = 0;
        // The stage is scrolled away first, since otherwise scroll positions of 0 at the end would
        // prove nothing. The assertion makes sure that the scrolling took effect.
        controller.Stage().ScrollBy(30, 20);
        ASSERT_NE(controller.Stage().ScrollX(), 0);
        m_host.ClearRecords();
        m_host.QueueAnswer(platform::IDNO);
        doc->m_bJustOpened = r.justOpened;
        doc->SetUpDocument();
        EXPECT_EQ(wizard.step, r.after);
        EXPECT_EQ(Texts().size(), r.asked);
        // The flag is used up by the first set-up, so a later one does not start the wizard again.
        EXPECT_FALSE(doc->m_bJustOpened);
        EXPECT_EQ(controller.Stage().ScrollX(), 0);
        EXPECT_EQ(controller.Stage().ScrollY(), 0);
    }
}

// ---- shape and view commands ----

TEST_F(GroupCommandsTest, HideShapesThenShowShapesShowsEveryHiddenShape) {
    Build(2);
    ShapeViewCommands& view = Groups().ShapeView();
    // "b" was hidden earlier in the other frame; "a" is hidden now.
    parents[1]->m_bEnabled = 0;
    Shape(0, 1)->Deselect();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HIDE_SHAPES));
    EXPECT_EQ(parents[0]->m_bEnabled, 0);
    // Hiding also takes the shape out of the selection, and this is what lets the next press mean
    // "show".
    EXPECT_FALSE(Shape(0, 0)->IsSelected());
    EXPECT_EQ(view.HideShapesText(), "Show Shapes\tCtrl+H");

    // Invert Selection leaves hidden shapes alone.
    parents[0]->m_bEnabled = 1;
    Shape(0, 0)->Select();
    parents[1]->m_bEnabled = 0;
    // "a" is visible and selected, "b" hidden and not selected. Inverting deselects "a" but must
    // not select "b", or the user would be editing a shape that cannot be seen.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INVERT_SELECTION));
    EXPECT_FALSE(Shape(0, 0)->IsSelected());
    EXPECT_FALSE(Shape(0, 1)->IsSelected());

    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_HIDE_SHAPES)) << "shapes are hidden, nothing selected";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HIDE_SHAPES));
    // Both come back with one press, whichever press had hidden them.
    EXPECT_EQ(parents[0]->m_bEnabled, 1);
    EXPECT_EQ(parents[1]->m_bEnabled, 1);
    EXPECT_EQ(view.HideShapesText(), "Hide Shapes\tCtrl+H");
}

// A shape that Invert Selection brings into the selection is selected over the frame scope (here
// from the current key frame to the last); a shape leaving it is deselected in this frame only.
TEST_F(GroupCommandsTest, InvertSelectionSelectsOverTheFrameScope) {
    Build(3);
    for (int k = 0; k < 3; ++k) DeselectAll(k);
    controller.GoToKeyFrame(1);
    Shape(1, 0)->Select();
    Shape(2, 0)->Select();
    controller.SetSelectionScope(3);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INVERT_SELECTION));
    // Before the command "a" is selected in frames 1 and 2, and frame 1 is current. "a" is dropped
    // in frame 1 only and stays selected in frame 2, whereas "b" is selected in both. Frame 0 lies
    // before the current frame and is left alone.
    const bool expected[3][2] = {{false, false}, {false, true}, {true, true}};
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Shape(k, i)->IsSelected(), expected[k][i]) << "frame " << k << " shape " << i;
}

TEST_F(GroupCommandsTest, PointColourAndViewOptionsCheckTheirChoice) {
    Build(1, 1);
    ShapeViewCommands& view = Groups().ShapeView();
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_SEL_POINTS_DEFAULT));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SEL_POINTS_DARK));
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_SEL_POINTS_DARK));
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_SEL_POINTS_DEFAULT));
    // The custom colour starts from the program setting (as read at start-up) and the choice
    // goes back into it, which is written at close.
    EXPECT_EQ(view.UnselectedPointCustom(), 0x333333u);
    // Changed after the view commands were made, so the chooser starting from 0x123456 shows that
    // the setting is read when the command runs.
    app.m_FrameSettings.m_nUnselPointColorCustom = 0x123456;
    FakeMainWindowShell window(controller);
    // The window returns nothing; it reports the chosen colour by calling the command group, as
    // the real chooser does through the same function.
    window.unselectedPointColour = [&](ColorRef start) {
        EXPECT_EQ(start, 0x123456u);
        view.SetUnselectedPointColour(0x00FF00);
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_UNSEL_POINTS_CUSTOM));
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_UNSEL_POINTS_CUSTOM));
    EXPECT_EQ(view.UnselectedPointCustom(), 0x00FF00u);
    // The view's colour and the program setting must agree after the choice, because the setting
    // is what gets stored.
    EXPECT_EQ(app.m_FrameSettings.m_nUnselPointColorCustom, 0x00FF00u);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_WIRE_FRAME));
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_WIRE_FRAME));
    const int statusBar = app.m_bStatusBarOn;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_STATUS_BAR));
    EXPECT_NE(app.m_bStatusBarOn, statusBar);
    // Freehand without a palette arms the tool alone.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FREEHAND_LINE));
    EXPECT_EQ(Groups().tools.currentTool, cmd::ID_FREEHAND_LINE);
}

// ---- fill transforms ----

TEST_F(GroupCommandsTest, GradientCommandsNeedExactlyOneSelectedShapeWithAGradient) {
    Build(1);
    Shape(0, 0)->SetGradient(std::make_unique<CGradient>());
    // Stands in for the view that would draw the tracker: it records the command's id and the
    // centre. The group keeps only a pointer to it, and the references below read its fields after
    // each command.
    struct Starts : TrackerStarter {
        void StartTracker(int id, const RectI&, std::optional<PointF> c) override {
            started.push_back(id);
            centre = c;
        }
        std::vector<int> started;
        std::optional<PointF> centre;
    } starts;
    Groups().FillTransforms().starter = &starts;
    const std::vector<int>& started = starts.started;
    const std::optional<PointF>& centre = starts.centre;
    // Both squares are selected and only "a" has a gradient. This is refused like two gradients
    // are; one single shape must be selected.
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_ROTATE_GRADIENT)) << "b has no gradient";
    Shape(0, 1)->SetGradient(std::make_unique<CGradient>());
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_ROTATE_GRADIENT)) << "two gradients";
    Shape(0, 1)->Deselect();
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_ROTATE_GRADIENT));
    // A gradient does not allow the image commands, which ask for an image fill.
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_SCALE_IMAGE));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ROTATE_GRADIENT));
    EXPECT_EQ(started, std::vector<int>{cmd::ID_ROTATE_GRADIENT});
    ASSERT_TRUE(centre);
    // The centre handed over is 0.5 although the square lies at 10..30, so it is not a workspace
    // position.
    EXPECT_FLOAT_EQ(centre->x, 0.5f);
    EXPECT_EQ(Groups().tools.currentTracker, cmd::ID_ROTATE_GRADIENT);

    // A point selection stops the command after the preparation.
    Groups().tools.editTarget = 1;
    Shape(0, 0)->Outline()->GetVertex(0)->Select();
    // Cleared so that a tracker set by the next command would show. With a point selected it
    // returns false and sets none.
    Groups().tools.currentTracker = 0;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ROTATE_GRADIENT));
    EXPECT_EQ(Groups().tools.currentTracker, 0);
}

// ---- shape kinds and bones ----

TEST_F(GroupCommandsTest, BonesModeSetsTheKeyFramesAsideAndBringsThemBack) {
    Build(3);
    controller.GoToKeyFrame(2);
    // Taken once and used throughout: the button state in this group is what tells the Draw step,
    // the Orient step and normal editing apart.
    BonesCommands& bones = Groups().Bones();
    const props::PropertiesManager& panel = Groups().Properties().Manager();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    ASSERT_TRUE(panel.IsShown());
    std::vector<std::string> texts;
    FakeMainWindowShell window(controller);
    window.bonesStep = [&](const std::string& t) { texts.push_back(t); };

    // Two selected shapes: the panes close and the command stops.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
    EXPECT_FALSE(panel.IsShown()) << "the panes close first";
    // The refusal comes after the panes were closed but before any key frame was moved, so the
    // movie is still whole.
    EXPECT_EQ(doc->GetCurrentMovie()->GetKeyFrameCount(), 3);

    EXPECT_FALSE(controller.IsBonesState());
    // Only the selection in the current key frame matters; "b" is still selected in the two
    // others.
    Shape(2, 1)->Deselect();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
    EXPECT_TRUE(controller.IsBonesState()) << "the window's bones-editing flag";
    EXPECT_EQ(doc->GetCurrentMovie()->GetKeyFrameCount(), 1) << "only the bones frame";
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 0);
    // The busy flag keeps other editing out while the key frames are set aside; it must be cleared
    // by the way back, as checked below.
    EXPECT_TRUE(controller.m_bBusy);
    EXPECT_EQ(bones.buttonState, kBonesDrawStep);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CREATE_BONES)) << "already in the Draw step";

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ORIENT_BONES));
    EXPECT_EQ(bones.buttonState, kBonesOrientStep);
    EXPECT_EQ(Groups().tools.currentTool, 6065);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
    EXPECT_EQ(bones.buttonState, kBonesDrawStep);
    // Going from Orient to Draw uses the same command as entering. It must recognise that bones
    // are being edited already, or it would set the bones frame itself aside and lose the way
    // back.
    EXPECT_EQ(doc->GetCurrentMovie()->GetKeyFrameCount(), 1) << "back to Draw without touching the movie";
    EXPECT_EQ(texts, (std::vector<std::string>{"Draw Step", "Orient Step", "Draw Step"}));

    EXPECT_TRUE(controller.IsBonesState()) << "the Draw and Orient steps are both bones editing";

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BACK_TO_BODY));
    EXPECT_FALSE(controller.IsBonesState());
    EXPECT_EQ(doc->GetCurrentMovie()->GetKeyFrameCount(), 3);
    // The current frame was 2 before, became 0 in the bones frame and is 2 again, so the position
    // is remembered along with the frames.
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 2);
    EXPECT_FALSE(controller.m_bBusy);
    EXPECT_EQ(bones.buttonState, kButtonStateNormal);
    ASSERT_NE(Shape(2, 0)->Bones(), nullptr);
    EXPECT_TRUE(Shape(2, 0)->Bones()->HasSkeleton()) << "a shape without bones got an empty skeleton";
}

// Skeletons come back from a document, or from edits, without the bindings that let the bones move
// the shape: Create Bones binds them again in every key frame before the bones are edited.
TEST_F(GroupCommandsTest, CreateBonesBindsTheShapesOfEveryKeyFrameToTheirSkeletons) {
    Build(2);
    auto boneParent = std::make_unique<CBonesShape>("B1");
    CBonesShape* boneShape = boneParent.get();
    doc->GetCurrentMovie()->AddBonesParent(std::move(boneParent));
    // A one-bone skeleton across the middle of square "a" (10..30) in the second key frame, unbound.
    auto bone = std::make_unique<CBonesByFrame>(boneShape);
    // Two joints, at x = 15 and x = 25 on the line y = 20, make one bone inside the square 10..30.
    bone->AddLineVertexAt(15, 20, 0);
    bone->AddLineVertexAt(25, 20, 0);
    CBonesByFrame* rawBone = bone.get();
    auto skeleton = std::make_unique<CBonesSkeleton>();
    skeleton->AddBone(std::move(bone));
    CBonesSkeleton* rawSkeleton = skeleton.get();
    // The shape, the bone and the skeleton are each remembered by address, because the checks
    // after the round trip ask for the very same objects and not for equal ones.
    ShapeByFrame* boundSquare = Shape(1, 0);
    boundSquare->Bones()->SetSkeleton(std::move(skeleton));
    // No mapping yet: this is the state in which moving the bone would not move the square.
    ASSERT_EQ(rawSkeleton->GetMappingCount(), 0);

    Shape(0, 1)->Deselect();
    // The current key frame is 0 while the unbound skeleton is in frame 1, so binding must reach
    // beyond the frame being edited.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BACK_TO_BODY));
    // Setting the key frames aside and bringing them back must not clone the shapes. The mappings
    // hold pointers to the shape, its points and the joints, which would otherwise lead to the old
    // copies.
    ASSERT_EQ(Shape(1, 0), boundSquare);
    ASSERT_EQ(boundSquare->Bones()->GetSkeleton(), rawSkeleton);
    ASSERT_EQ(rawSkeleton->GetMappingCount(), 4) << "each corner of the square is bound";
    for (int i = 0; i < 4; ++i) {
        const CBonesMapping* m = rawSkeleton->GetMapping(i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->m_pShape, boundSquare);
        EXPECT_EQ(m->m_pVertex, boundSquare->Outline()->GetVertex(i));
        EXPECT_EQ(m->m_pBone1, rawBone);
        // The corners on the left are nearest the bone's first joint, those on the right its last.
        EXPECT_EQ(m->m_pJoint1, rawBone->GetVertex(i == 0 || i == 3 ? 0 : 1)) << i;
    }
}

// With two shapes selected the user gets a message; a second "yes" on a shape that has bones
// already is refused silently, as the empty list of texts at the end shows.
TEST_F(GroupCommandsTest, HasBonesNeedsOneShapeThatMayHaveThem) {
    Build(1);
    ASSERT_FALSE(controller.ExecuteCommand(cmd::ID_HAS_BONES_YES));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Reduce the selections to one."});
    Shape(0, 1)->Deselect();
    m_host.ClearRecords();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HAS_BONES_YES));
    EXPECT_TRUE(Shape(0, 0)->Bones()->HasSkeleton());
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_HAS_BONES_YES)) << "it has bones already";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HAS_BONES_NO));
    EXPECT_FALSE(Shape(0, 0)->Bones()->HasSkeleton());
    EXPECT_TRUE(Texts().empty());
}

// Each selected shape becomes a symbol of its own, in the same place in the frame's list and at
// the same depth, so nothing changes its order on the stage. Converting back has to keep both as
// well.
TEST_F(GroupCommandsTest, ConvertToSymbolAndBackKeepsIndexAndDepth) {
    Build(1);
    const int levelA = parents[0]->GetLevel();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_IS_SYMBOL_YES));
    ASSERT_EQ(doc->GetKeyFrame(0)->GetShapeCount(), 2);
    // Both have new parents, since a symbol is another kind of shape and the old parent cannot
    // stand for it.
    for (int i = 0; i < 2; ++i) EXPECT_NE(Shape(0, i)->GetShapeParent(), parents[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(Shape(0, 0)->GetShapeParent()->GetLevel(), levelA);
    // The conversion is not an undo step: the key frame still has one state.
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), 1);

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_IS_SYMBOL_NO));
    ASSERT_EQ(doc->GetKeyFrame(0)->GetShapeCount(), 2);
    EXPECT_EQ(Shape(0, 0)->GetShapeParent()->GetLevel(), levelA);
    EXPECT_EQ(Box(0, 1).left, 60);
}

// All selected shapes go together into one button whose three key frames are its states, and a
// single instance takes their place.
TEST_F(GroupCommandsTest, ConvertToButtonReplacesTheSelectionByOneInstance) {
    Build(1);
    int offered = 0;
    FakeSymbolDialogs symbols(Groups().Symbols());
    // The offer to enter the new button into the library is declined, which must not stop the
    // conversion.
    symbols.askSymbolDescription = [&](const std::string&) {
        ++offered;
        return std::optional<std::string>();
    };
    app.m_bAddToSymbolLibrary = 1;
    // The panel is opened first because only an open panel is built again after the selection has
    // changed.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    ASSERT_TRUE(Groups().Properties().Manager().IsShown());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_BUTTON));
    CKeyFrame& kf = *doc->GetKeyFrame(0);
    ASSERT_EQ(kf.GetShapeCount(), 1);
    auto* instance = dynamic_cast<CSpriteByFrame*>(kf.GetShape(0));
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->IsSelected());
    CFunMovie* states = instance->GetSprite()->GetMovie();
    ASSERT_NE(states, nullptr);
    ASSERT_EQ(states->GetKeyFrameCount(), 3) << "up, over and down";
    // The Up state holds the two squares; they moved into the button and left only the instance
    // behind.
    EXPECT_EQ(states->GetKeyFrame(0)->GetShapeCount(), 2);
    EXPECT_EQ(offered, 1);
    EXPECT_NE(Groups().Timers().PanelRebuildTimer(), 0) << "the properties panel is built again";
    // A button is not made a button again; nothing changes.
    m_host.ClearRecords();
    // The new instance is selected, so repeating the command meets a button. The refusal has to
    // come before the selection is taken apart, which the unchanged shape at index 0 confirms.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_BUTTON));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Can't convert a button into a button so conversion is aborted"});
    EXPECT_EQ(kf.GetShape(0), instance);
}

// A shape selected in all frames and tweened over three key frames becomes one movie clip that
// plays the tween: the clip's key frames hold the shape where each key frame had it, about the
// centre of all its places, with the same tweens, and each key frame of the movie holds only the
// clip's instance at that centre.
TEST_F(GroupCommandsTest, ConvertToMovieClipTakesTheSelectionOfEveryKeyFrame) {
    Build(3, 1);
    std::vector<RectF> before;
    std::vector<int> tweens;
    for (int k = 0; k < 3; ++k) {
        // Moves the square by (40, 20) more in each key frame: its left edges are at 10, 50 and 90
        // and its tops at 10, 30 and 50.
        Shape(k, 0)->MoveBy(40.0f * static_cast<float>(k), 20.0f * static_cast<float>(k));
        // The selection of each single frame is removed, so that only the selection in all frames,
        // made below on the shape, is left to work with.
        Shape(k, 0)->Deselect();
        // Different numbers in each frame, 4, 5 and 6, so that tweens copied to the wrong frame
        // would be noticed. They are read back right away and it is the values read that are
        // compared later.
        doc->GetKeyFrame(k)->SetTweenCount(4 + k, *doc);
        before.push_back(BoxF(k, 0));
        tweens.push_back(doc->GetKeyFrame(k)->GetTweenCount(*doc));
    }
    Shape(0, 0)->SelectInAllFrames();
    controller.GoToKeyFrame(1);
    // The selection was changed directly on the shape, past the controller, so its summary has to
    // be brought up to date before the command relies on it.
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));

    // The first and the last place span the whole movement: x from 10 to 110 and y from 10 to 70,
    // which gives the centre (60, 40).
    const PointF centre{(before[0].left + before[2].right) / 2, (before[0].top + before[2].bottom) / 2};
    CShapeSprite* clip = nullptr;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(doc->GetKeyFrame(k)->GetShapeCount(), 1) << "only the instance";
        auto* instance = dynamic_cast<CSpriteByFrame*>(Shape(k, 0));
        ASSERT_NE(instance, nullptr);
        // The first frame's clip is remembered, and each further frame must show the same one. A
        // clip per frame would hold one still shape each instead of the movement.
        if (!clip) clip = instance->GetSprite();
        EXPECT_EQ(instance->GetSprite(), clip);
        EXPECT_NEAR(instance->Position().x, centre.x, 1.0f);
        EXPECT_NEAR(instance->Position().y, centre.y, 1.0f);
    }
    ASSERT_NE(clip, nullptr);
    CFunMovie& inside = *clip->GetMovie();
    ASSERT_EQ(inside.GetKeyFrameCount(), 3);
    const PointF at = Shape(0, 0)->Position();
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const CKeyFrame& kf = *inside.GetKeyFrame(k);
        ASSERT_EQ(kf.GetShapeCount(), 1);
        EXPECT_EQ(kf.GetShape(0)->GetShapeParent(), inside.GetKeyFrame(0)->GetShape(0)->GetShapeParent())
            << "one shape tweened";
        const RectF b = kf.GetShape(0)->BoundsF();
        // Inside the clip positions count from its origin, so the instance's place has to be added
        // back. In the first key frame the square lies at about 10 - 60 = -50, and -50 + 60 is the
        // old 10. One pixel is allowed for rounding.
        EXPECT_NEAR(b.left + at.x, before[static_cast<std::size_t>(k)].left, 1.0f);
        EXPECT_NEAR(b.top + at.y, before[static_cast<std::size_t>(k)].top, 1.0f);
        EXPECT_NEAR(b.right + at.x, before[static_cast<std::size_t>(k)].right, 1.0f);
        EXPECT_EQ(kf.GetTweenCount(*doc), tweens[static_cast<std::size_t>(k)]);
    }
}

// Select All takes the scope back to this frame and selects the current key frame's shapes only,
// also when the shape was selected in every frame: Convert to Movie Clip then makes a clip of this
// key frame's selection, and the other key frames keep their shapes.
TEST_F(GroupCommandsTest, ConvertToMovieClipAfterSelectAllTakesTheCurrentKeyFrame) {
    Build(3, 1);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SCOPE_ALL_FRAMES));
    controller.GoToKeyFrame(1);
    Shape(1, 0)->SelectInAllFrames();
    controller.Selection().UpdateSelectionFlags();
    ASSERT_NE(controller.GetSelectionScope(), 0);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_ALL));
    EXPECT_EQ(controller.GetSelectionScope(), 0);
    for (int k : {0, 2}) EXPECT_FALSE(Shape(k, 0)->IsSelected()) << k;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));
    const auto* instance = dynamic_cast<const CSpriteByFrame*>(Shape(1, 0));
    ASSERT_NE(instance, nullptr);
    // One key frame only, against three in the test above, though the movie and the shape are the
    // same.
    EXPECT_EQ(instance->GetSprite()->GetMovie()->GetKeyFrameCount(), 1);
    for (int k : {0, 2}) {
        SCOPED_TRACE(k);
        ASSERT_EQ(doc->GetKeyFrame(k)->GetShapeCount(), 1);
        EXPECT_EQ(Shape(k, 0)->GetShapeParent(), parents[0]) << "the shape stays";
    }
}

// A selection whose box has no width or no height converts into nothing; a button takes the
// shapes of the current key frame, and every key frame that shows them shows the button instead.
TEST_F(GroupCommandsTest, ConvertingASelectionWithoutAreaDoesNothingAndAButtonReplacesItsShapesEverywhere) {
    Build(2);
    for (int k = 0; k < 2; ++k) DeselectAll(k);
    for (int cmdId : {cmd::ID_CONVERT_TO_MOVIE_CLIP, cmd::ID_CONVERT_TO_BUTTON}) {
        SCOPED_TRACE(cmdId);
        // A shape without points: its box has no width and no height.
        auto empty = std::make_unique<NSidedShape>("empty", 1);
        empty->AssignNextLevel(*doc->GetCurrentMovie());
        NSidedShape* parent = empty.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(empty));
        auto state = std::make_unique<NSidedByFrame>(parent, 0, 1, 0, 1);
        state->Select();
        std::unique_ptr<ShapeByFrame> filed = std::move(state);
        doc->GetKeyFrame(0)->AddShapeNoUndo(filed, doc.get());
        controller.Selection().UpdateSelectionFlags();
        // Counted with the empty shape already added, so the number must stay exactly the same: a
        // conversion given up halfway would leave a new symbol behind among the parents.
        const int parentsBefore = doc->GetCurrentMovie()->GetShapeParentCount();
        EXPECT_FALSE(controller.ExecuteCommand(cmdId));
        EXPECT_EQ(doc->GetKeyFrame(0)->GetShapeCount(), 3);
        EXPECT_EQ(doc->GetCurrentMovie()->GetShapeParentCount(), parentsBefore);
        // Taken out of the frame again, so the second command also starts with the two squares and
        // one empty shape at index 2.
        doc->GetKeyFrame(0)->RemoveShape(Shape(0, 2));
    }

    Shape(0, 0)->Select();
    Shape(0, 1)->Select();
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_BUTTON));
    // The squares are deselected in key frame 1, yet the button replaces them there too: it looks
    // for the shapes themselves, not for their selection in each frame.
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(doc->GetKeyFrame(k)->GetShapeCount(), 1);
        EXPECT_NE(dynamic_cast<CButtonByFrame*>(Shape(k, 0)), nullptr);
    }
    EXPECT_EQ(Shape(1, 0)->Position().x, Shape(0, 0)->Position().x);
    // Both key frames must show one and the same button; two alike buttons would have to be edited
    // separately.
    EXPECT_EQ(dynamic_cast<CSpriteByFrame*>(Shape(1, 0))->GetSprite(),
              dynamic_cast<CSpriteByFrame*>(Shape(0, 0))->GetSprite());
}

// Converted while points are edited, the instances are selected through their shape, in every key
// frame, and not each by itself; while shapes are edited each instance is selected itself.
TEST_F(GroupCommandsTest, ConvertingWhilePointsAreEditedSelectsTheNewShapeInAllFrames) {
    Build(2);
    controller.Commands().tools.editTarget = 1;
    controller.Selection().UpdateSelectionFlags();
    // The second round continues with the result of the first: it selects the new clip in both key
    // frames and turns that clip into a button.
    for (int cmdId : {cmd::ID_CONVERT_TO_MOVIE_CLIP, cmd::ID_CONVERT_TO_BUTTON}) {
        SCOPED_TRACE(cmdId);
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < doc->GetKeyFrame(k)->GetShapeCount(); ++i) Shape(k, i)->Select();
        ASSERT_TRUE(controller.ExecuteCommand(cmdId));
        auto* instance = dynamic_cast<CSpriteByFrame*>(Shape(0, 0));
        ASSERT_NE(instance, nullptr);
        // There are two ways of being selected: the state's own flag, for one key frame, and the
        // shape's flag for all frames. Here only the second is set, and the instance in frame 1
        // counts as selected through it.
        EXPECT_EQ(instance->m_bSelected, 0) << "not selected by itself";
        EXPECT_EQ(instance->GetShapeParent()->m_bSelectedAll, 1);
        EXPECT_TRUE(Shape(1, 0)->IsSelected());
    }
    controller.Commands().tools.editTarget = 0;
    // Takes away the selection left by the rounds above, so that Select All starts clean in the
    // mode where shapes are edited.
    Shape(0, 0)->Deselect();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_ALL));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));
    EXPECT_EQ(Shape(0, 0)->m_bSelected, 1);
    EXPECT_EQ(Shape(0, 0)->GetShapeParent()->m_bSelectedAll, 0);
}

TEST_F(GroupCommandsTest, ConvertToButtonOpensNoPropertiesPanel) {
    Build(1);
    ASSERT_FALSE(Groups().Properties().Manager().IsShown());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_BUTTON));
    EXPECT_EQ(Groups().Timers().PanelRebuildTimer(), 0) << "no panel was open, so none is rebuilt";
    // Lets any waiting timer fire and then runs whatever was posted, as the message loop would. A
    // rebuild scheduled by mistake would open the panel here, after the conversion has long
    // returned.
    m_host.FireAllTimers();
    for (int id : m_host.PostedCommands()) controller.ExecuteCommand(id);
    EXPECT_FALSE(Groups().Properties().Manager().IsShown());
}

// Runs through the command's checks in order: something must be selected, it must be a clip or a
// button, it must not be in the library yet, and only then is the name asked for.
TEST_F(GroupCommandsTest, AddToSymbolLibraryEntersTheSelectedClipOnceUnderTheNameGiven) {
    Build(1);
    CKeyFrame& kf = *doc->GetKeyFrame(0);
    std::vector<std::string> offers;
    std::optional<std::string> answer;
    FakeSymbolDialogs symbols(Groups().Symbols());
    symbols.askSymbolDescription = [&](const std::string& offered) {
        offers.push_back(offered);
        return answer;
    };
    // Nothing selected, then a drawn shape: refused with their messages.
    for (int i = 0; i < kf.GetShapeCount(); ++i) kf.GetShape(i)->Deselect();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_TO_SYMBOL_LIBRARY));
    kf.GetShape(0)->Select();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_TO_SYMBOL_LIBRARY));
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "First select a shape.",
                           "At this time, only movie clip and button symbols can be added to the Symbol Library."}));
    EXPECT_TRUE(offers.empty());

    // The square at index 0 is selected, and the clip made from it takes over the selection, so
    // the topmost selected shape is the new instance.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));
    auto* instance = dynamic_cast<CSpriteByFrame*>(kf.GetTopmostSelectedShape());
    ASSERT_NE(instance, nullptr);
    CFunMovie* clip = instance->GetSprite()->GetMovie();
    // A component's movie in the library is an entry like any other.
    CShapeSprite component("List");
    component.CreateNestedMovie(doc.get());
    component.GetMovie()->m_bComponentMovie = 1;
    // The library shares ownership of the movie, so the entry outlives the local sprite that
    // created it. It is counted below, which is what shows that component movies are numbered like
    // the rest.
    doc->AddMovieClip(component.GetMovie()->shared_from_this());
    const int entries = doc->GetMovieClipCount();
    ASSERT_FALSE(doc->IsInMovieClipList(clip));
    doc->SetModifiedFlag(false);
    // Cancel and an empty name enter nothing.
    for (std::optional<std::string> a : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        answer = a;
        EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_TO_SYMBOL_LIBRARY));
        EXPECT_EQ(doc->GetMovieClipCount(), entries);
    }
    EXPECT_FALSE(doc->IsModified());
    answer = "Wheel";
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_TO_SYMBOL_LIBRARY));
    // The name offered is one more than the number of entries before the command.
    EXPECT_EQ(offers.back(), "Symbol " + std::to_string(entries + 1));
    EXPECT_EQ(doc->GetMovieClipCount(), entries + 1);
    EXPECT_TRUE(doc->IsInMovieClipList(clip));
    EXPECT_EQ(clip->m_Description, "Wheel");
    EXPECT_TRUE(doc->IsModified());
    // A second time it is there already.
    m_host.ClearRecords();
    offers.clear();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_TO_SYMBOL_LIBRARY));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Symbol is already in the library."});
    // The duplicate is found before the user is asked, so no name is typed in vain.
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(doc->GetMovieClipCount(), entries + 1);
}

// The main movie measures from the workspace corner and a symbol from its own origin, which
// corresponds to the stage centre (304, 203). The shift is subtracted on the way in and added on
// the way out; between two symbols, or within one movie, there is none.
TEST(CopyBufferShiftTest, TheClipboardMovesBetweenTheStageAndASymbolsOrigin) {
    CFunMovie main, clip, other;
    main.m_bMainMovie = 1;
    clip.m_bMainMovie = 0;
    other.m_bMainMovie = 0;
    // Start values other than 0 make sure that a shift of 0 was really written by the function.
    int dx = 1, dy = 1;
    CopyBufferShift(&main, &clip, dx, dy);
    EXPECT_EQ(dx, -304);
    EXPECT_EQ(dy, -203);
    CopyBufferShift(&clip, &main, dx, dy);
    EXPECT_EQ(dx, 304);
    EXPECT_EQ(dy, 203);
    CopyBufferShift(&clip, &other, dx, dy);
    EXPECT_EQ(dx, 0);
    CopyBufferShift(&main, &main, dx, dy);
    EXPECT_EQ(dy, 0);
}

TEST_F(GroupCommandsTest, EnteringAClipCarriesTheClipboardAndLeavingReturnsToTheFrame) {
    Build(2);
    // The conversion below happens in key frame 1. The unselected squares of key frame 0 stay out
    // of it and supply the shape that is copied.
    DeselectAll(0);  // the squares of key frame 0 stay to be copied
    controller.GoToKeyFrame(1);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));
    CFunMovie* main = doc->GetCurrentMovie();
    auto* instance = dynamic_cast<CSpriteByFrame*>(Shape(1, 0));
    ASSERT_NE(instance, nullptr);
    CFunMovie* clip = instance->GetSprite()->GetMovie();

    // A copied shape on the clipboard at the main movie.
    std::unique_ptr<ShapeByFrame> copied(Shape(0, 0)->Clone());
    const float x = copied->BoundsF().left;
    main->AddParsedShape(std::move(copied));
    std::vector<EditLevel> levels;
    FakeMainWindowShell window(controller);
    window.levelBars = [&](EditLevel level, const std::string&, const std::string&) { levels.push_back(level); };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_CLIP));
    EXPECT_EQ(doc->GetCurrentMovie(), clip);
    EXPECT_EQ(controller.Stage().WorkspaceScheme(), 1);
    ASSERT_EQ(clip->GetParsedShapeCount(), 1);
    // The square's left edge goes from 10 to 10 - 304 = -294. The list is moved and not copied:
    // the main movie has none left, so nothing can be pasted from two places.
    EXPECT_FLOAT_EQ(clip->GetParsedShape(0)->BoundsF().left, x - 304.0f) << "moved to the symbol's origin";
    EXPECT_EQ(main->GetParsedShapeCount(), 0);

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EXIT_CLIP));
    EXPECT_EQ(doc->GetCurrentMovie(), main);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1) << "back at the key frame left";
    EXPECT_EQ(controller.Stage().WorkspaceScheme(), 0);
    ASSERT_EQ(main->GetParsedShapeCount(), 1);
    // The shift is reversed on leaving, so the copied shape is back at exactly its old place after
    // the round trip.
    EXPECT_FLOAT_EQ(main->GetParsedShape(0)->BoundsF().left, x);
    EXPECT_EQ(levels, (std::vector<EditLevel>{EditLevel::MovieClip, EditLevel::MainMovie}));
}

// Going down into a clip or a button first proves the working folder takes files; where it does
// not, the editor stays where it was. Each switch names its steps in the user actions.
TEST_F(GroupCommandsTest, EnteringASymbolProvesTheWorkingFolderAndNamesTheSwitch) {
    Build(1);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));
    CFunMovie* main = doc->GetCurrentMovie();
    // Collects the user actions recorded from a given position on, so each switch is looked at
    // without those before it.
    auto actionsSince = [&](int from) {
        std::vector<std::string> out;
        for (int i = from; i < doc->m_Actions.GetCount(); ++i) out.push_back(doc->m_Actions.GetAt(i));
        return out;
    };

    // A directory that does not exist, so no file can be made in it. The command must stop before
    // it switches, leaving the movie and the workspace colours as they were.
    app.m_strWorkingFolder = (m_dir / "missing").string();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EDIT_CLIP));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Could not create the file"});
    EXPECT_EQ(doc->GetCurrentMovie(), main);
    EXPECT_EQ(controller.Stage().WorkspaceScheme(), 0);

    app.m_strWorkingFolder = m_dir.string();
    // Cleared beforehand, as the successful switch is expected to set it.
    app.m_bLevelSwitch = 0;
    int from = doc->m_Actions.GetCount();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_CLIP));
    EXPECT_NE(doc->GetCurrentMovie(), main);
    EXPECT_EQ(app.m_bLevelSwitch, 1);
    std::string probe;
    std::error_code ec;
    // The test file stays in the working folder with its one line of text, so reading it back
    // shows that writing was really tried and not only the folder looked up.
    ASSERT_TRUE(platform::ReadWholeFile(m_dir / "~tempbuf.txt", probe, ec));
    EXPECT_EQ(probe, "dummy\n");
    // The switch reports one entry before its work and one after it. On the way into the clip both
    // have the same words; on the way out they differ.
    EXPECT_EQ(actionsSince(from), (std::vector<std::string>{"Edit sprite frames", "Edit sprite frames"}));

    // Leaving closes the hint the clip's entry may have opened.
    bool hintClosed = false;
    FakeHelpWindows help(controller);
    help.closeHint = [&] { hintClosed = true; };
    // Accepts the hint without showing anything, so the suggestions command can succeed and leave
    // a hint for the exit to close.
    help.showHint = [](int, const std::string&) {};
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CLIP_SUGGESTIONS));
    from = doc->m_Actions.GetCount();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EXIT_CLIP));
    EXPECT_TRUE(hintClosed);
    EXPECT_EQ(actionsSince(from),
              (std::vector<std::string>{"Exiting sprite frames to main movie", "Out of sprite frames"}));
}

// Copied key frames go with the editor into a movie clip, but never into a button's states.
TEST_F(GroupCommandsTest, CopiedKeyFramesStayOutOfButtonStates) {
    Build(1);
    CFunMovie* main = doc->GetCurrentMovie();
    main->AddParsedKeyFrame(main->GetKeyFrame(0)->Clone(1));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_MOVIE_CLIP));
    CFunMovie* clip = doc->GetCurrentMovie();
    ASSERT_NE(clip, main);
    EXPECT_EQ(clip->GetParsedKeyFrameCount(), 1) << "a clip takes the copied frames";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EXIT_CLIP));
    // The copied frame came back from the clip, so it is the next step, entering a button, that
    // the loss below is due to.
    ASSERT_EQ(main->GetParsedKeyFrameCount(), 1);

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BUTTON));
    CFunMovie* states = doc->GetCurrentMovie();
    ASSERT_TRUE(controller.IsSymbolState());
    EXPECT_EQ(states->GetParsedKeyFrameCount(), 0);
    // The copied frame is dropped on the way in and not kept for the return: the main movie has
    // none either, and leaving the button does not bring it back.
    EXPECT_EQ(main->GetParsedKeyFrameCount(), 0);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EXIT_BUTTON_STATES));
    EXPECT_EQ(main->GetParsedKeyFrameCount(), 0);
}

// View Parent Movie shows the enclosing movie behind a symbol, placed so that the symbol's origin
// falls on its instance; never at the main movie.
TEST_F(GroupCommandsTest, ViewParentMoviePutsTheSymbolsInstanceOnItsOrigin) {
    Build(2);
    controller.GoToKeyFrame(1);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));
    CFunMovie* main = doc->GetCurrentMovie();
    const PointF at = Shape(1, 0)->Position();
    SymbolEditing& levels = Groups().Levels();
    // Any origin and zoom will do, since the function is given both. A zoom other than 1 shows
    // that the instance's position is scaled before it is subtracted.
    const PointI symbolOrigin{300, 200};
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_CLIP));
    ASSERT_NE(doc->GetCurrentMovie(), main);
    EXPECT_FALSE(levels.ParentBackdropAt(symbolOrigin, 2.0f)) << "off until asked for";

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PARENT_MOVIE));
    const auto backdrop = levels.ParentBackdropAt(symbolOrigin, 2.0f);
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->frame, main->GetKeyFrame(1)) << "the key frame the main movie was left at";
    // The instance stands at about (50, 40), the centre of the two squares. At zoom 2 that is 100
    // and 80 pixels, so the parent's origin is drawn at about (200, 120) and the instance falls on
    // (300, 200).
    EXPECT_EQ(backdrop->origin.x, symbolOrigin.x - static_cast<int>(std::lround(at.x * 2.0f)));
    EXPECT_EQ(backdrop->origin.y, symbolOrigin.y - static_cast<int>(std::lround(at.y * 2.0f)));

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EXIT_CLIP));
    // The option itself stays on for the next symbol; at the main movie there is simply no parent
    // to show.
    EXPECT_TRUE(levels.showParent);
    EXPECT_FALSE(levels.ParentBackdropAt(symbolOrigin, 2.0f));
}

// The button's states are empty but must exist from the start: the editor goes straight into them,
// and the new instance in the main movie is the only one left selected.
TEST_F(GroupCommandsTest, AddButtonMakesThreeUntweenedStatesAndEntersThem) {
    Build(1);
    CFunMovie* main = doc->GetCurrentMovie();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BUTTON));
    CKeyFrame& kf = *main->GetKeyFrame(0);
    // The two squares and the new button on top of them at index 2.
    ASSERT_EQ(kf.GetShapeCount(), 3);
    auto* instance = dynamic_cast<CButtonByFrame*>(kf.GetShape(2));
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(instance->IsSelected());
    EXPECT_FALSE(kf.GetShape(0)->IsSelected());
    EXPECT_FLOAT_EQ(instance->Position().x, 304.5f);
    EXPECT_FLOAT_EQ(instance->Position().y, 203.0f);
    CFunMovie* states = doc->GetCurrentMovie();
    EXPECT_EQ(states, instance->GetSprite()->GetMovie());
    ASSERT_EQ(states->GetKeyFrameCount(), 3);
    // States are stepped through by the mouse and not played, so no key frame may have tweens that
    // would run on into the next state.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(states->GetKeyFrame(k)->m_nTweens, 0) << k;
    EXPECT_EQ(Groups().Bones().buttonState, kButtonStateNormal);
    EXPECT_TRUE(controller.IsSymbolState());
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_ADD_BUTTON)) << "no button inside button states";
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_ADD_MOVIE_CLIP));

    // A clip added inside a button state stands at the state's origin.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_MOVIE_CLIP));
    const ShapeByFrame* clip = states->GetKeyFrame(0)->GetShape(0);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Position().x, 0.0f);
    EXPECT_NE(doc->GetCurrentMovie(), states) << "the editor is inside the new clip";
    EXPECT_EQ(controller.Stage().WorkspaceScheme(), 1);
}

TEST_F(GroupCommandsTest, ButtonStatesOfferToFillAnEmptyState) {
    FakeSmallValueDialogs values(controller);
    Build(1);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_BUTTON));
    CFunMovie* main = doc->GetCurrentMovie();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_BUTTON_STATES));
    CFunMovie* states = doc->GetCurrentMovie();
    ASSERT_NE(states, main);
    EXPECT_EQ(controller.Stage().WorkspaceScheme(), 4);
    EXPECT_EQ(Groups().Bones().buttonState, kButtonStateNormal) << "the Up state";
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_EDIT_BUTTON_STATES)) << "not from inside button states";

    // The Over state is emptied; pressing Over offers to fill it, telling whether Down has shapes.
    CKeyFrame& over = *states->GetKeyFrame(1);
    while (over.GetShapeCount() > 0) over.RemoveShape(over.GetShape(0));
    std::vector<std::pair<int, bool>> offers;
    values.fillState = [&](int state, bool otherHasShapes) {
        offers.emplace_back(state, otherHasShapes);
        // 0 is the answer for copying the Up state.
        return std::optional<int>(0);
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BUTTON_STATE_OVER));
    // The offer is made for state 1, Over, and says that the other state, Down, has shapes and
    // could be copied instead.
    EXPECT_EQ(offers, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_EQ(over.GetShapeCount(), 2) << "the Up state copied";
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    EXPECT_EQ(Groups().Bones().buttonState, 1);
    // Pressing the state that is already shown changes nothing, and it also offers nothing
    // although the command runs again.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_BUTTON_STATE_OVER)) << "already there";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BUTTON_STATE_DOWN));
    EXPECT_EQ(offers.size(), 1u) << "the Down state has shapes: no offer";

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EXIT_BUTTON_STATES));
    EXPECT_EQ(doc->GetCurrentMovie(), main);
    EXPECT_EQ(Groups().Bones().buttonState, kButtonStateNormal);
    EXPECT_EQ(controller.Stage().WorkspaceScheme(), 0);
}

// The empty-state question: its caption and which other state may be copied, and what the
// command is told for each choice at OK (0 copy Up, 1 draw, 2 copy the other state).
TEST(EmptyButtonStateTest, TheChoicesAndTheirAnswers) {
    using C = FillStateChoice;
    struct Row {
        int state;
        bool otherHasShapes;
        const char* caption;
        bool overAllowed, downAllowed;
        int draw, up, over, down;  // the answers for each choice
    };
    // The copy of the other state is allowed only if that state has shapes, and never a copy of
    // the state onto itself. A choice that is not allowed is answered with 1, the same as drawing:
    // for state 1 "copy Down" gives 2 with shapes there and 1 without.
    const Row rows[] = {
        {1, true, "No Over Button State", false, true, 1, 0, 1, 2},
        {1, false, "No Over Button State", false, false, 1, 0, 1, 1},
        {2, true, "No Down Button State", true, false, 1, 0, 2, 1},
        {2, false, "No Down Button State", false, false, 1, 0, 1, 1},
    };
    for (const Row& r : rows) {
        // The question and the answer are two functions without a window between them, so each row
        // can be checked for both.
        const EmptyButtonStateQuestion q = AskEmptyButtonState(r.state, r.otherHasShapes);
        EXPECT_EQ(q.caption, r.caption);
        EXPECT_EQ(q.copyOverAllowed, r.overAllowed) << r.state << r.otherHasShapes;
        EXPECT_EQ(q.copyDownAllowed, r.downAllowed) << r.state << r.otherHasShapes;
        const std::pair<C, int> answers[] = {
            {C::DrawIt, r.draw}, {C::CopyUp, r.up}, {C::CopyOver, r.over}, {C::CopyDown, r.down}};
        for (const auto& [choice, answer] : answers)
            EXPECT_EQ(EmptyButtonStateAnswer(r.state, r.otherHasShapes, choice), answer)
                << r.state << r.otherHasShapes << static_cast<int>(choice);
    }
}

// ---- actions, sounds, task assistant ----

TEST_F(GroupCommandsTest, ButtonActionsInButtonStatesUseTheEditedButtonNeverTheBonesTarget) {
    Build(1);
    std::vector<CShapeParent*> opened;
    FakeButtonWindows windows(controller);
    windows.buttonActionsSounds = [&](CShapeParent& b) {
        opened.push_back(&b);
        return true;
    };
    // Nothing selected is a button: nothing opens, the panes still refresh.
    m_host.ClearRecords();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_BUTTON_ACTIONS_SOUNDS));
    EXPECT_TRUE(opened.empty());
    EXPECT_NE(m_host.RefreshedPanes() & platform::REFRESH_PROPERTIES, 0u);

    // In button states a bones target left over must not be taken for the button.
    doc->GetCurrentMovie()->m_bSymbolMovie = 1;
    // Sets up a mix-up on purpose: a bones target is left over and the state number is that of a
    // button state. The command must not open on the drawn shape.
    Groups().Bones().bones.source = Shape(0, 0);
    Groups().Bones().buttonState = 1;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_BUTTON_ACTIONS_SOUNDS)) << "no edited button known";
    EXPECT_TRUE(opened.empty());
    doc->GetCurrentMovie()->m_bSymbolMovie = 0;
    Groups().Bones().buttonState = kButtonStateNormal;

    // A new button's Over state: the button is the one whose states are edited.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BUTTON));
    // Looked up in the main movie, since the editor is inside the button by now and the current
    // movie is the one with the states.
    CShapeParent* button = doc->GetMainMovie()->GetKeyFrame(0)->GetTopmostSelectedShape()->GetShapeParent();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BUTTON_STATE_OVER));
    ASSERT_NE(Groups().Bones().buttonState, kButtonStateNormal);
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_BUTTON_ACTIONS_SOUNDS));
    EXPECT_EQ(opened, std::vector<CShapeParent*>{button});
    // Set directly instead of pressing the Up button; the command looks at this value alone to
    // tell the Up state from the others.
    Groups().Bones().buttonState = kButtonStateNormal;
    m_host.ClearRecords();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_BUTTON_ACTIONS_SOUNDS)) << "the Up state opens nothing";
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(m_host.RefreshedPanes() & (platform::REFRESH_PROPERTIES | platform::REFRESH_OVERVIEW),
              platform::REFRESH_PROPERTIES | platform::REFRESH_OVERVIEW);
    // Clears the pointer to a shape of this document, so nothing later in the group can follow it.
    Groups().Bones().bones.source = nullptr;
}

// The assistant does nothing itself and only posts the command belonging to the chosen task.
// Several tasks end in the properties panel; if it is open already nothing is posted, and the
// command still counts as done.
TEST_F(GroupCommandsTest, TaskAssistantPostsTheTasksCommand) {
    Build(1, 1);
    int task = 0;
    bool panelOpen = false;
    FakeActionEditors editors(controller);
    editors.chooseTask = [&] { return std::optional<int>(task); };
    FakeMainWindowShell window(controller);
    window.propertiesOpen = [&] { return panelOpen; };
    struct Row {
        int task;
        bool panelOpen;
        std::vector<int> posted;
    };
    const Row rows[] = {
        {0, false, {cmd::ID_IMPORT_IMAGE}},
        {1, false, {136}},
        {2, false, {cmd::ID_VIEW_PROPERTIES}},
        {2, true, {}},
        {3, false, {32907}},
        {4, false, {cmd::ID_VIEW_PROPERTIES}},
        {4, true, {}},
        {5, false, {113}},
        {5, true, {}},
        {6, false, {cmd::ID_VIEW_PROPERTIES}},
        {7, true, {cmd::ID_BUTTON_TOGGLE}},
        {8, false, {cmd::ID_SET_BUTTON_FLAG}},
        {9, false, {cmd::ID_VIEW_PROPERTIES}},
        {10, false, {cmd::ID_VIEW_PROPERTIES}},
        {10, true, {}},
        {11, false, {860}},
        {12, false, {496}},
        {13, false, {33216}},
    };
    for (const Row& r : rows) {
        m_host.ClearRecords();
        task = r.task;
        panelOpen = r.panelOpen;
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_TASK_ASSISTANT)) << r.task;
        EXPECT_EQ(m_host.PostedCommands(), r.posted) << r.task << " " << r.panelOpen;
    }
    // The tasks end at 13. A number beyond them and the -1 of an empty choice are both refused.
    task = 14;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_TASK_ASSISTANT));
    // OK without a task chosen posts nothing.
    m_host.ClearRecords();
    task = -1;
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_TASK_ASSISTANT));
    EXPECT_TRUE(m_host.PostedCommands().empty());
}

// ---- property values and queries ----

TEST(PropertyRowTest, RowIdsStandForTheirValues) {
    // The ids do not follow the sizes: 519 and 520 stand for values between those of 514 to 516,
    // so the values come from a list and cannot be computed. An id outside it gives -1.
    const std::pair<int, int> hitAreas[] = {{514, 100}, {519, 125}, {515, 150}, {520, 175}, {516, 200}, {517, -1}};
    for (const auto& [id, value] : hitAreas) EXPECT_EQ(HitAreaOfCommand(id), value) << id;
    // Line spacings do run evenly: 60 plus 10 for each id after 571, so 581 gives 60 + 10 * 10 =
    // 160. The next id, 582, is already the first alignment, and each function must refuse the
    // other's ids.
    EXPECT_EQ(LineSpacingOfCommand(571), 60);
    EXPECT_EQ(LineSpacingOfCommand(581), 160);
    EXPECT_EQ(LineSpacingOfCommand(582), -1);
    EXPECT_EQ(AlignmentOfCommand(582), 0);
    EXPECT_EQ(AlignmentOfCommand(585), 3);
    EXPECT_EQ(AlignmentOfCommand(586), -1);
}

TEST_F(GroupCommandsTest, EditingAClipsFramesWantsExactlyOneSelectedClip) {
    Build(1, 2);
    DeselectAll(0);
    Shape(0, 0)->Select();
    controller.Selection().UpdateSelectionFlags();
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_EDIT_CLIP_FRAMES)) << "a drawn shape holds no movie";
    // Turns "a" into a clip that is left selected, with "b" unselected beside it.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_EDIT_CLIP_FRAMES)) << "the clip alone";
    // Adding "b" to the selection makes two shapes, only one of them a clip, and the command is
    // off again: the number counts, not just whether a clip is among them.
    for (int i = 0; i < doc->GetKeyFrame(0)->GetShapeCount(); ++i) Shape(0, i)->Select();
    controller.Selection().UpdateSelectionFlags();
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_EDIT_CLIP_FRAMES)) << "the clip and a drawn shape";
}

// Some properties of a text field exclude each other, so the rows switch off what no longer fits.
// Switching several lines on ends the password mode; switching them off ends the scroll bar, word
// wrap and HTML.
TEST_F(GroupCommandsTest, MultiLineRowKeepsTheFieldConsistent) {
    Build(1, 1);
    auto owned = std::make_unique<CTextField>();
    CTextField* field = owned.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CTextFieldByFrame>(field, 0, 0, 1);
    state->Select();
    doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_TEXT_PASSWORD_YES));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_TEXT_MULTILINE_YES));
    EXPECT_EQ(field->m_bPassword, 0) << "a multi-line field is no password field";
    // Set directly on the field, so the three are certainly on before the row is pressed.
    field->m_bScrollBar = field->m_bWordWrap = field->m_bHtml = 1;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_TEXT_MULTILINE_NO));
    EXPECT_EQ(field->m_bMultiline, 0);
    // The sum is 0 only if all three flags were cleared.
    EXPECT_EQ(field->m_bScrollBar + field->m_bWordWrap + field->m_bHtml, 0);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_TEXT_READ_ONLY_YES));
    EXPECT_EQ(field->m_bReadOnly, 1);
}

// The media player's, the component rows', the text field rows' and the effects' groups run
// only the ids their tables list: each listed id is the group's in the registry, and an id beside
// them, sent to the group, asks nothing, changes nothing and reports nothing done. The one id of
// the component colours that no row sends is listed with them and refused like those beside.
TEST_F(GroupCommandsTest, RowAndEffectGroupsRunOnlyTheIdsTheirTablesList) {
    Build(1, 1);
    AddSelectedPlayer();
    AddSelectedComponentForDialog<CShapeSlider, CSliderByFrame>(*doc, "slider");
    AddTextFields(*doc, 1, 1);
    int asked = 0;
    FakeMediaPlayerDialogs players(Groups().MediaPlayer());
    players.chooseColours = [&](const PlayerColourSet& c) {
        ++asked;
        return std::optional<PlayerColourSet>(c);
    };
    players.playList = [&](CShapeMediaPlayer&) { ++asked; };
    players.chooseSkin = [&](CShapeMediaPlayer&) {
        ++asked;
        return std::optional<std::string>("Blue Steel");
    };
    FakeActionEditors editors(controller);
    editors.chooseColour = [&](ColorRef c) {
        ++asked;
        // The exclusive or with a colour that is not 0 always gives something other than the start
        // value, so an accepted choice is always a visible change.
        return std::optional<ColorRef>(MakeRgb(255, 0, 0) ^ c);
    };
    editors.editAction = [&](CAction&, bool) { return ++asked, true; };
    FakeEffectDialogs effects(Groups().Effects());
    effects.options = [&](CannedEffectKind, const std::string&, const CannedEffectValues& start, bool) {
        ++asked;
        return std::optional<CannedEffectValues>(start);
    };
    effects.opened = [&](int, CShapeParent&) { ++asked; };
    effects.dropShadow = [&](ShapeByFrame&) { ++asked; };
    // Goes straight to the group and not through the controller, which would already stop an id
    // that no group has registered. The modified flag, the return value and the number of
    // questions must all show that nothing ran.
    const auto runsNothing = [&](CommandGroup& group, int id) {
        doc->SetModifiedFlag(false);
        asked = 0;
        EXPECT_FALSE(group.Execute(id)) << id;
        EXPECT_FALSE(doc->IsModified()) << id;
        EXPECT_EQ(asked, 0) << id;
    };

    // One known id from each group is enough to find the group through the registry; all its other
    // ids are then taken from its own list.
    for (int member :
         {cmd::ID_PLAYER_COLORS, cmd::ID_COMPONENT_SCRIPT, cmd::ID_TEXT_READ_ONLY_NO, cmd::ID_ADD_FADE_IN}) {
        auto* group = dynamic_cast<CommandGroup*>(controller.Registry().HandlerOf(member));
        ASSERT_NE(group, nullptr) << member;
        const std::vector<int> ids = group->Ids();
        const auto listed = [&ids](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
        // A check mark for an id that the group does not run would never be asked of it, so the
        // checked ids must be among the listed ones.
        for (int id : group->CheckedIds()) EXPECT_TRUE(listed(id)) << member << ": checks " << id;
        for (int id : ids) {
            EXPECT_EQ(controller.Registry().HandlerOf(id), group) << member << ": " << id;
            // Ids right beside a listed one are where a wrongly closed range would let something
            // through. Neighbours that are listed themselves are left out.
            for (int beside : {id - 1, id + 1})
                if (!listed(beside)) runsNothing(*group, beside);
        }
    }

    ComponentRowCommands& rows = Groups().ComponentRows();
    const std::vector<int> rowIds = rows.Ids();
    EXPECT_NE(std::find(rowIds.begin(), rowIds.end(), cmd::ID_UNUSED_COLOUR), rowIds.end());
    runsNothing(rows, cmd::ID_UNUSED_COLOUR);
    // The ids on both sides of the unused one are real colour rows and must each ask once. This
    // shows that the refusal applies to that single id and not to a gap in the run.
    for (int colour : {cmd::ID_UNUSED_COLOUR - 1, cmd::ID_UNUSED_COLOUR + 1}) {
        asked = 0;
        EXPECT_TRUE(rows.Execute(colour)) << colour;
        EXPECT_EQ(asked, 1) << colour;
    }
}

TEST_F(GroupCommandsTest, ReplaceNameEverywhereRenamesOnlyDynamicTextVariables) {
    Build(2, 1);
    // Files an action of the given kind in a key frame and returns a plain pointer to it; the key
    // frame owns the action, so the pointer can be read after the renaming.
    const auto add = [&](int frame, ActionClass kind, const std::string& variable) {
        std::unique_ptr<Action> a = MakeAction(kind);
        a->SetVariableName(variable);
        Action* raw = a.get();
        doc->GetKeyFrame(frame)->AddAction(std::move(a));
        return raw;
    };
    Action* first = add(0, ActionClass::SetDynamicText, "score");
    Action* second = add(1, ActionClass::SetDynamicText, "score");
    Action* other = add(1, ActionClass::SetDynamicText, "lives");
    Action* notText = add(1, ActionClass::GetURL, "score");
    CFunMovie& movie = *doc->GetCurrentMovie();
    // Replacing a name by itself counts as nothing replaced, although two actions carry that name.
    EXPECT_EQ(ReplaceNameEverywhere(movie, "score", "score"), 0);
    // Two actions in two different key frames are renamed. "lives" differs in its name, and the
    // action that opens an address has the right name but the wrong kind, so both stay.
    EXPECT_EQ(ReplaceNameEverywhere(movie, "score", "points"), 2);
    EXPECT_EQ(first->GetVariableName(), "points");
    EXPECT_EQ(second->GetVariableName(), "points");
    EXPECT_EQ(other->GetVariableName(), "lives");
    EXPECT_EQ(notText->GetVariableName(), "score");
}

// ---- imports ----

TEST_F(GroupCommandsTest, ImportsCheckTheExtensionAndAlwaysEndOnTheSelectTool) {
    Build(1, 1);
    ImportCommands& imports = Groups().Imports();
    std::vector<std::string> reached;
    const auto record = [&](const std::string& path) {
        reached.push_back(path);
        return true;
    };
    // The three importing functions are replaced by a recorder, so no file has to exist and only
    // the choice by extension is tested. A refused extension must not reach any of them.
    imports.operations.image = record;
    imports.operations.svg = record;
    imports.operations.metafile = record;
    struct Row {
        int id;
        const char* path;
        bool imported;
        const char* message;
    };
    // Capital letters in the extension make no difference, and the whole extension must match:
    // "svgz" begins like "svg" and is refused.
    const Row rows[] = {
        {cmd::ID_IMPORT_IMAGE, "/pictures/Photo.JPG", true, nullptr},
        {cmd::ID_IMPORT_IMAGE, "/pictures/photo.webp", false, "Not a supported image format"},
        {cmd::ID_IMPORT_VECTOR, "/art/logo.svg", true, nullptr},
        {cmd::ID_IMPORT_VECTOR, "/art/plan.DXF", true, nullptr},
        {cmd::ID_IMPORT_VECTOR, "/art/logo.svgz", false, "Not a supported vector format"},
    };
    for (const Row& r : rows) {
        m_host.ClearRecords();
        reached.clear();
        m_host.QueueFileAnswer(std::string(r.path));
        EXPECT_EQ(controller.ExecuteCommand(r.id), r.imported) << r.path;
        EXPECT_EQ(reached.size(), r.imported ? 1u : 0u) << r.path;
        EXPECT_EQ(Texts(), r.message ? std::vector<std::string>{r.message} : std::vector<std::string>{}) << r.path;
        // Whatever the result, each import ends by posting the select tool and holding no tool, so
        // the user is never left with an import tool that has nothing to do.
        EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_SELECT_SHAPES}) << r.path;
        EXPECT_EQ(Groups().tools.currentTool, 0) << r.path;
    }
    // A cancelled file prompt ends the same way.
    m_host.ClearRecords();
    m_host.QueueFileAnswer(std::nullopt);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_IMPORT_IMAGE));
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_SELECT_SHAPES});
}

TEST_F(GroupCommandsTest, SwfImportModeIsKeptOnlyWhenConfirmed) {
    Build(1, 1);
    ImportCommands& imports = Groups().Imports();
    std::optional<SwfImportOptions> answer;
    FakeImportDialogs dialogs(imports);
    // Captures the answer by reference, so one fake serves the Cancel round and the OK round.
    dialogs.swfMode = [&](const SwfImportOptions&) { return answer; };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_IMPORT_SWF));
    EXPECT_EQ(imports.swfOptions.mode, 0);
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_SELECT_SHAPES});

    m_host.ClearRecords();
    answer = SwfImportOptions{1, false, true, true, 3};
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_IMPORT_SWF));
    EXPECT_EQ(imports.swfOptions.option5, 3);
    // On OK the command stores the options and posts the import itself. This is the one case here
    // that does not end with the select tool, because the tool must stay armed until the posted
    // command has run.
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_IMPORT_SWF_SHAPES});
    EXPECT_EQ(Groups().tools.currentTool, cmd::ID_IMPORT_SWF) << "armed until the posted command ends";

    // At the Wizards level the editor first goes to the basic level.
    std::vector<int> levels;
    FakeMainWindowShell window(controller);
    window.skillLevel = [&](int level) { levels.push_back(level); };
    app.m_nSkillLevel = app::kSkillWizards;
    // The file prompt is cancelled, so the only thing left to see is the change of level that
    // comes before it.
    m_host.QueueFileAnswer(std::nullopt);
    controller.ExecuteCommand(cmd::ID_IMPORT_IMAGE);
    EXPECT_EQ(levels, std::vector<int>{cmd::ID_LEVEL_BASIC});
}

// ---- playing ----

TEST_F(GroupCommandsTest, EditingCommandsAreDisabledAndInertWhilePlaying) {
    FakeSmallValueDialogs values(controller);
    Build(2);
    controller.GoToKeyFrame(1);
    // All the dialogs are set to accept. If a command ran in spite of the preview, it would really
    // change something, and the checks after the loop would find it.
    values.scaleTranslate = [](const std::string&) { return std::optional<ScaleTranslateInput>({"200", "0", "0"}); };
    FakeEffectDialogs effects(Groups().Effects());
    effects.options = [](CannedEffectKind, const std::string&, const CannedEffectValues& v, bool) {
        return std::optional<CannedEffectValues>(v);
    };
    FakeMorphSourceDialogs chooser(Groups().MorphSource());
    chooser.chooseSource = [](const std::vector<std::string>&, int) { return std::optional<int>(0); };
    const int toolBefore = Groups().tools.currentTool;
    controller.Preview().m_bPlaying = 1;
    const int ids[] = {cmd::ID_SCALE_TRANSLATE_MOVIE,
                       cmd::ID_SCALE_TRANSLATE_FRAMES,
                       cmd::ID_SCALE_TRANSLATE_SHAPES,
                       cmd::ID_APPEND_TO_LINE,
                       cmd::ID_MORPH_SOURCE,
                       cmd::ID_GRID_12,
                       cmd::ID_SNAP_TO_GRID,
                       cmd::ID_ADD_FADE_IN,
                       cmd::ID_REMOVE_SPIN,
                       cmd::ID_EFFECT_FADE_SIZE,
                       cmd::ID_EFFECT_DROP_SHADOW,
                       cmd::ID_ADD_SLIDER,
                       cmd::ID_ADD_DYNAMIC_TEXT,
                       cmd::ID_NUMERIC,
                       cmd::ID_PLAYER_REPEAT,
                       cmd::ID_SHIFT_ON_TIMELINE,
                       cmd::ID_NAV_BAR_TOP,
                       cmd::ID_IMPORT_IMAGE,
                       cmd::ID_IMPORT_SWF,
                       cmd::ID_HIDE_SHAPES,
                       cmd::ID_INVERT_SELECTION,
                       cmd::ID_FREEHAND_SHAPE,
                       cmd::ID_WIRE_FRAME,
                       cmd::ID_SEL_POINTS_DARK,
                       cmd::ID_PREFERENCES,
                       cmd::ID_ROTATE_GRADIENT,
                       cmd::ID_HAS_BONES_YES,
                       cmd::ID_IS_SYMBOL_YES,
                       cmd::ID_FRAME_ACTIONS,
                       cmd::ID_BUTTON_ACTIONS_SOUNDS,
                       cmd::ID_TASK_ASSISTANT,
                       cmd::ID_HIT_AREA_125,
                       cmd::ID_TEXT_MULTILINE_YES,
                       cmd::ID_SHADED_STYLE_YES,
                       cmd::ID_ARROW_COLOUR,
                       cmd::ID_DROP_SHADOW_ROW,
                       cmd::ID_SWF_PARAMETERS,
                       cmd::ID_BORDER_SHADOW_0};
    for (int id : ids) {
        // Both are needed: the disabled state is for menus and bars, while an id posted from
        // elsewhere could still arrive and has to be refused when it runs.
        EXPECT_FALSE(controller.IsCommandEnabled(id)) << id;
        EXPECT_FALSE(controller.ExecuteCommand(id)) << id;
    }
    // Create bones has no enable rule of its own (the bones bar's Draw stays on), but does nothing.
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_CREATE_BONES));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
    EXPECT_FALSE(controller.IsBonesState());
    controller.Preview().m_bPlaying = 0;
    // Samples of what the ids above could have changed: the square's place by the scaling, the
    // number of key frames by the effects, the grid size, and the tool by the component commands.
    EXPECT_EQ(Box(1, 0).left, 10);
    EXPECT_EQ(doc->GetCurrentMovie()->GetKeyFrameCount(), 2);
    EXPECT_EQ(app.m_FrameSettings.m_nGridSize, 0);
    EXPECT_EQ(Groups().tools.currentTool, toolBefore);
}

TEST_F(GroupCommandsTest, NoCommandIdStandsForTwoCommands) {
    // Runs of choices are listed one id at a time, such as the four scale modes, because an
    // overlap could lie in the middle of a run and not just at its start.
    const std::vector<int> ids = {
        cmd::ID_APPEND_TO_LINE,
        cmd::ID_SCALE_TRANSLATE_MOVIE,
        cmd::ID_SCALE_TRANSLATE_FRAMES,
        cmd::ID_SCALE_TRANSLATE_SHAPES,
        cmd::ID_GET_POSITION,
        cmd::ID_SET_POSITION,
        cmd::ID_MORPH_SOURCE,
        cmd::ID_SELECT_SHAPES,
        cmd::ID_SNAP_TO_GRID,
        cmd::ID_NO_GRID,
        cmd::ID_GRID_6,
        cmd::ID_GRID_10,
        cmd::ID_GRID_12,
        cmd::ID_GRID_18,
        cmd::ID_GRID_24,
        cmd::ID_SHIFT_ON_TIMELINE,
        cmd::ID_NAV_BAR_TOP,
        cmd::ID_NAV_BAR_BOTTOM,
        cmd::ID_ADD_PUSH_BUTTON,
        cmd::ID_ADD_CHECK_BOX,
        cmd::ID_ADD_LIST_BOX,
        cmd::ID_ADD_CONTENT_PANE,
        cmd::ID_ADD_COMBO_BOX,
        cmd::ID_ADD_SLIDER,
        cmd::ID_ADD_SLIDE_SHOW,
        cmd::ID_ADD_MEDIA_PLAYER,
        cmd::ID_ADD_DYNAMIC_TEXT,
        cmd::ID_NUMERIC,
        cmd::ID_EFFECT_FADE_SIZE,
        cmd::ID_EFFECT_SPIN_ROTATE,
        cmd::ID_EFFECT_MOTION_SCRIPT,
        cmd::ID_EFFECT_3D,
        cmd::ID_EFFECT_FILTERS,
        cmd::ID_EFFECT_BLEND_MODE,
        cmd::ID_EFFECT_DROP_SHADOW,
        cmd::ID_APPLY_MOTION_SCRIPT,
        cmd::ID_MODIFY_MOTION_SCRIPT,
        cmd::ID_REMOVE_MOTION_SCRIPT,
        cmd::ID_ADD_FADE_IN,
        cmd::ID_MODIFY_FADE_IN,
        cmd::ID_REMOVE_FADE_IN,
        cmd::ID_ADD_FADE_OUT,
        cmd::ID_MODIFY_FADE_OUT,
        cmd::ID_REMOVE_FADE_OUT,
        cmd::ID_ADD_GROW,
        cmd::ID_MODIFY_GROW,
        cmd::ID_REMOVE_GROW,
        cmd::ID_ADD_SHRINK,
        cmd::ID_MODIFY_SHRINK,
        cmd::ID_REMOVE_SHRINK,
        cmd::ID_ADD_ZOOM_IN,
        cmd::ID_MODIFY_ZOOM_IN,
        cmd::ID_REMOVE_ZOOM_IN,
        cmd::ID_ADD_ZOOM_OUT,
        cmd::ID_MODIFY_ZOOM_OUT,
        cmd::ID_REMOVE_ZOOM_OUT,
        cmd::ID_ADD_SPIN,
        cmd::ID_MODIFY_SPIN,
        cmd::ID_REMOVE_SPIN,
        cmd::ID_ADD_ROTATE,
        cmd::ID_MODIFY_ROTATE,
        cmd::ID_REMOVE_ROTATE,
        cmd::ID_MODIFY_DROP_SHADOW,
        cmd::ID_REMOVE_DROP_SHADOW,
        cmd::ID_PLAYER_START_PAUSED,
        cmd::ID_PLAYER_START_PAUSED + 1,
        cmd::ID_PLAYER_SCALE_MODE,
        cmd::ID_PLAYER_SCALE_MODE + 1,
        cmd::ID_PLAYER_SCALE_MODE + 2,
        cmd::ID_PLAYER_SCALE_MODE + 3,
        cmd::ID_PLAYER_REPEAT,
        cmd::ID_PLAYER_REPEAT + 1,
        cmd::ID_PLAYER_REPEAT + 2,
        cmd::ID_PLAYER_STILLS_DURATION,
        cmd::ID_PLAYER_BUFFER_TIME,
        cmd::ID_PLAYER_START_VOLUME,
        cmd::ID_PLAYER_COLORS,
        cmd::ID_WIZARD_CHOICE,
        cmd::ID_WIZARD_STEP_RUN,
        cmd::ID_WIZARD_STEP_EDIT,
        cmd::ID_WIZARD_STEP_PUBLISH,
        cmd::ID_IMPORT_IMAGE,
        cmd::ID_IMPORT_VECTOR,
        cmd::ID_IMPORT_SWF,
        cmd::ID_IMPORT_SWF_OBJECT,
        cmd::ID_IMPORT_SWF_SHAPES,
        cmd::ID_IMPORT_FLV,
        cmd::ID_IMPORT_FLV_FILE,
        cmd::ID_IMPORT_CHOOSER,
        cmd::ID_HIDE_SHAPES,
        cmd::ID_INVERT_SELECTION,
        cmd::ID_FREEHAND_SHAPE,
        cmd::ID_FREEHAND_LINE,
        cmd::ID_EDIT_TEXT,
        cmd::ID_BUTTON_ACTIONS,
        cmd::ID_CLIP_ACTIONS,
        cmd::ID_BUTTON_TOGGLE,
        cmd::ID_WIRE_FRAME,
        cmd::ID_SEL_POINTS_LIGHT,
        cmd::ID_SEL_POINTS_DARK,
        cmd::ID_SEL_POINTS_DEFAULT,
        cmd::ID_UNSEL_POINTS_CUSTOM,
        cmd::ID_UNSEL_POINTS_DEFAULT,
        cmd::ID_STATUS_BAR,
        cmd::ID_ZOOM_TIP,
        cmd::ID_PREFERENCES,
        cmd::ID_ROTATE_GRADIENT,
        cmd::ID_SCALE_GRADIENT,
        cmd::ID_SCALE_IMAGE,
        cmd::ID_ROTATE_IMAGE,
        cmd::ID_SHIFT_IMAGE,
        cmd::ID_SET_BUTTON_FLAG,
        cmd::ID_CLEAR_BUTTON_FLAG,
        cmd::ID_IS_SYMBOL_YES,
        cmd::ID_IS_SYMBOL_NO,
        cmd::ID_HAS_BONES_YES,
        cmd::ID_HAS_BONES_NO,
        cmd::ID_BUTTON_SOUND,
        cmd::ID_BACK_TO_BODY,
        cmd::ID_CREATE_BONES,
        cmd::ID_ORIENT_BONES,
        cmd::ID_FRAME_ACTIONS,
        cmd::ID_FRAME_ACTION_SCRIPT,
        cmd::ID_BUTTON_ACTIONS_SOUNDS,
        cmd::ID_BUTTON_DOCUMENTATION,
        cmd::ID_CLIP_PARAMETERS,
        cmd::ID_IMPORT_SOUND_TIP,
        cmd::ID_RENAME_SHAPE,
        cmd::ID_NAVIGATION_OVERVIEW,
        cmd::ID_TASK_ASSISTANT,
        cmd::ID_HIT_AREA_100,
        cmd::ID_HIT_AREA_125,
        cmd::ID_HIT_AREA_150,
        cmd::ID_HIT_AREA_175,
        cmd::ID_HIT_AREA_200,
        cmd::ID_ALIGN_TEXT_LEFT,
        cmd::ID_ALIGN_TEXT_LEFT + 1,
        cmd::ID_ALIGN_TEXT_LEFT + 2,
        cmd::ID_ALIGN_TEXT_LEFT + 3,
        cmd::ID_TEXT_READ_ONLY_NO,
        cmd::ID_TEXT_READ_ONLY_YES,
        cmd::ID_TEXT_SELECTABLE_NO,
        cmd::ID_TEXT_SELECTABLE_YES,
        cmd::ID_TEXT_WORD_WRAP_NO,
        cmd::ID_TEXT_WORD_WRAP_YES,
        cmd::ID_TEXT_HTML_NO,
        cmd::ID_TEXT_HTML_YES,
        cmd::ID_TEXT_MULTILINE_NO,
        cmd::ID_TEXT_MULTILINE_YES,
        cmd::ID_TEXT_BORDER_NO,
        cmd::ID_TEXT_BORDER_YES,
        cmd::ID_TEXT_PASSWORD_NO,
        cmd::ID_TEXT_PASSWORD_YES,
        cmd::ID_TEXT_SCROLL_BAR_NO,
        cmd::ID_TEXT_SCROLL_BAR_YES,
        cmd::ID_POSITION_SIZE,
        cmd::ID_CONVERT_TO_MOVIE_CLIP,
        cmd::ID_CONVERT_TO_BUTTON,
        cmd::ID_EXIT_CLIP,
        cmd::ID_EXIT_BUTTON_STATES,
        cmd::ID_EDIT_CLIP,
        cmd::ID_EDIT_BUTTON_STATES,
        cmd::ID_EDIT_CLIP_FRAMES,
        cmd::ID_VIEW_PARENT_MOVIE,
        cmd::ID_REPOSITION_STAGE,
        cmd::ID_BUTTON_STATE_UP,
        cmd::ID_BUTTON_STATE_OVER,
        cmd::ID_BUTTON_STATE_DOWN,
        cmd::ID_ADD_MOVIE_CLIP,
        cmd::ID_ADD_BUTTON,
    };
    std::vector<int> all = ids;
    // The eleven line spacings, from the first id up to ten beyond it.
    for (int i = 0; i < 11; ++i) all.push_back(cmd::ID_LINE_SPACING_60 + i);
    // The component rows: looks and colours 800 .. 816 and 979, the choices.
    for (int id = cmd::ID_GRADIENT_STYLE_NO; id <= cmd::ID_SELECTED_TEXT_COLOUR; ++id) all.push_back(id);
    for (int id : {979,  966,  967,  968,  969,  970,  971,  972,  1009, 980,  981,  985,  986,
                   6000, 6001, 6002, 6003, 6007, 6008, 6009, 6010, 6011, 6012, 6045, 6046, 6047})
        all.push_back(id);
    std::vector<int> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    // After sorting, equal ids stand side by side, so the first equal pair is a clash and its id
    // goes into the message. Without one the iterator is at the end and must not be read, hence
    // the 0.
    const auto twice = std::adjacent_find(sorted.begin(), sorted.end());
    EXPECT_EQ(twice, sorted.end()) << (twice == sorted.end() ? 0 : *twice);
    // Each of them reaches a group (the select tool's id is only posted).
    for (int id : all)
        EXPECT_TRUE(dynamic_cast<const CommandGroup*>(controller.Registry().HandlerOf(id)) ||
                    id == cmd::ID_SELECT_SHAPES)
            << id;
}

TEST_F(GroupCommandsTest, VectorImportsAndTheSvgExportRunFromTheCommands) {
    Build(1, 1);
    CKeyFrame* kf = doc->GetCurrentKeyFrame();
    // The square Build made is removed, so the shapes counted after the import are the two from
    // the file.
    kf->RemoveShape(kf->GetShape(0));
    WriteBytes(Path("logo.SVG"), "<svg><rect width=\"8\" height=\"8\"/><circle r=\"4\"/></svg>");
    m_host.QueueFileAnswer(Path("logo.SVG"));
    // Runs the real SVG import and not a recorder. The rectangle and the circle each become a
    // shape, and the extension in capitals is accepted.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_IMPORT_VECTOR));
    EXPECT_EQ(kf->GetShapeCount(), 2);

    // The metafile dialogs: Cancel ends the import before anything is read.
    ImportCommands& imports = Groups().Imports();
    std::vector<bool> asked;
    FakeImportDialogs dialogs(imports);
    dialogs.vectorOptions = [&](const std::string&, bool askFolder) -> std::optional<VectorImportOptions> {
        asked.push_back(askFolder);
        return std::nullopt;
    };
    // Neither file holds a picture. That no message appears shows that the Cancel came before
    // anything tried to read them.
    WriteBytes(Path("clip.wmf"), "not a metafile");
    WriteBytes(Path("clip.emf"), "not a metafile");
    m_host.ClearRecords();
    for (const char* name : {"clip.wmf", "clip.emf"}) {
        m_host.QueueFileAnswer(Path(name));
        EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_IMPORT_VECTOR)) << name;
    }
    // The same dialog serves both formats, but only the second one, the .emf, is told to ask for a
    // folder as well.
    EXPECT_EQ(asked, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(kf->GetShapeCount(), 2);

    m_host.QueueFileAnswer(Path("out.svg"));
    // No dialog for the scope is answered here, and the export then takes the selected shapes,
    // which are those just imported.
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_EXPORT_AS_SVG)) << "the selected shapes, by default";
    const std::string svg = ReadBytes(Path("out.svg"));
    // The imported 8 by 8 rectangle comes out again as a closed path of four corners, so import
    // and export agree on its place and size.
    EXPECT_NE(svg.find("<path d=\"M0,0 L8,0 L8,8 L0,8 z\""), std::string::npos) << svg;
}

TEST_F(GroupCommandsTest, SvgExportTakesItsScopeAndIsOffInBonesMode) {
    Build(1);
    Shape(0, 1)->Deselect();
    ImportCommands& imports = Groups().Imports();
    std::optional<int> scope;
    int asked = 0;
    FakeImportDialogs dialogs(imports);
    // Counts each opening, so the total at the end tells whether the refused export in bones mode
    // still asked.
    dialogs.svgScope = [&] {
        ++asked;
        return scope;
    };
    // Cancel in the scope dialog: no save prompt, no file.
    m_host.ClearRecords();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EXPORT_AS_SVG));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(m_host.FilePrompts().empty());

    // "All shapes in current frame" writes the unselected square too; "Selected" only the first.
    const auto paths = [&](int chosen) {
        scope = chosen;
        const std::string out = Path("scope" + std::to_string(chosen) + ".svg");
        m_host.QueueFileAnswer(out);
        EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_EXPORT_AS_SVG));
        const std::string svg = ReadBytes(out);
        size_t count = 0;
        for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++count;
        return count;
    };
    EXPECT_EQ(paths(0), 1u);
    EXPECT_EQ(paths(1), 2u);

    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_EXPORT_AS_SVG));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_EXPORT_AS_SVG)) << "bones mode";
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EXPORT_AS_SVG));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BACK_TO_BODY));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_EXPORT_AS_SVG));
    // One question that was cancelled and two that were answered. The attempt in bones mode was
    // refused before asking.
    EXPECT_EQ(asked, 3);
}

TEST_F(GroupCommandsTest, BackgroundImageStoresTheChoiceOnOkOnly) {
    Build(1);
    ImportCommands& imports = Groups().Imports();
    doc->m_Settings.m_nBackgroundJpegQuality = 70;
    // Without anyone to answer the dialog the command behaves as after Cancel.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_BACKGROUND_IMAGE)) << "no dialog, no change";
    std::optional<BackgroundImageChoice> shown;
    bool ok = false;
    FakeImportDialogs dialogs(imports);
    dialogs.backgroundImage = [&](BackgroundImageChoice& choice) {
        // Copied before the fake changes the choice, so the later checks see what the command
        // offered. The changes are made even in the Cancel round, where they must be thrown away.
        shown = choice;
        choice.left = 40;
        choice.top = 31;
        choice.quality = "120";
        return ok;
    };
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_BACKGROUND_IMAGE));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->quality, "70");
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->m_Settings.m_nBackgroundJpegQuality, 70);

    ok = true;
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_BACKGROUND_IMAGE));
    EXPECT_TRUE(doc->IsModified());
    // The quality comes as text: the stored 70 was shown as "70", and the typed "120" is cut to
    // the highest value allowed.
    EXPECT_EQ(doc->m_Settings.m_nBackgroundJpegQuality, 95) << "held to 95";
    // The dialog's position is in the workspace: the stage origin and one pixel down come off.
    const PointI origin = doc->Frame().GetStageOriginView().offset;
    EXPECT_EQ(shown->dx, origin.x);
    EXPECT_EQ(shown->dy, origin.y);
    EXPECT_EQ(doc->m_Settings.m_nBackgroundImageX, 40 - origin.x);
    EXPECT_EQ(doc->m_Settings.m_nBackgroundImageY, 31 - origin.y - 1);
}

// The panes the controller reaches, recording which were rebuilt.
class RefreshRecordingPanes : public PaneHost {
public:
    bool HandlesPane(PaneWindow) const override { return true; }
    bool IsPaneOpen(PaneWindow) const override { return true; }
    void ClosePane(PaneWindow) override {}
    void EmptyPane(PaneWindow) override {}
    void RefreshPane(PaneWindow pane) override { refreshed.push_back(pane); }
    bool PaneNeedsRebuild(PaneWindow) const override { return false; }
    std::optional<bool> PaneCommandEnabled(int) const override { return std::nullopt; }
    std::optional<bool> PaneCommandChecked(int) const override { return std::nullopt; }
    std::optional<bool> RunPaneCommand(int) override { return std::nullopt; }
    std::vector<int> PaneCommandIds() const override { return {}; }
    std::vector<int> PaneCheckedIds() const override { return {}; }
    std::vector<PaneWindow> refreshed;
};

// The score's renumbering tells the List of Key Frames and the Movie Overview to show the new
// numbers; not while a preview plays.
TEST_F(GroupCommandsTest, RenumberedFramesRefreshTheKeyFrameListAndTheOverview) {
    Build(2);
    RefreshRecordingPanes panes;
    // The controller keeps only the pointer, so it is taken back before this local object goes.
    controller.Panes().SetPaneHost(&panes);
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_FRAMES_RENUMBERED));
    EXPECT_EQ(panes.refreshed, (std::vector<PaneWindow>{PaneWindow::KeyFrameList, PaneWindow::MovieOverview}));
    // The record of the first run is dropped, so an empty list at the end speaks for the refused
    // command alone.
    panes.refreshed.clear();
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_FRAMES_RENUMBERED));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_FRAMES_RENUMBERED));
    controller.Preview().m_bPlaying = 0;
    EXPECT_TRUE(panes.refreshed.empty());
    controller.Panes().SetPaneHost(nullptr);
}

// Numeric opens the window, and pressed again while it is open would close it, so the group has to
// know when the window was closed by its own command. A flag left standing would make the next
// press close a window that is not there.
TEST_F(GroupCommandsTest, TheNumericWindowsCloseCommandClosesItOnlyWhileOpen) {
    Build(1);
    controller.Selection().UpdateSelectionFlags();
    int opened = 0;
    int closed = 0;
    FakeMainWindowShell window(controller);
    window.openNumeric = [&] { ++opened; };
    window.closeNumeric = [&] { ++closed; };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_CLOSE_NUMERIC)) << "nothing open";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NUMERIC));
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_CLOSE_NUMERIC));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Groups().Tools().numericOpen);
    // The next Numeric opens the window again rather than closing it.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NUMERIC));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(closed, 1);
}

TEST_F(GroupCommandsTest, ImportAsksForTheKindAndPostsItsImport) {
    Build(1);
    const std::pair<std::optional<int>, std::vector<int>> cases[] = {
        {0, {cmd::ID_IMPORT_SWF}},
        {1, {cmd::ID_IMPORT_FLV}},
        {2, {cmd::ID_IMPORT_IMAGE}},
        {3, {cmd::ID_IMPORT_VECTOR}},
        {-1, {}},
        {std::nullopt, {}},
    };
    // One fake for all cases, with its answer replaced in each turn; the list beside it collects
    // what the chooser was told about the current movie.
    FakeImportDialogs dialogs(Groups().Imports());
    std::vector<bool> symbolStates;
    for (const auto& [kind, posted] : cases) {
        m_host.ClearRecords();
        // The answer is captured as a copy with a name of its own, because in C++17 a lambda
        // cannot capture a structured binding directly.
        dialogs.chooseImport = [&symbolStates, kind = kind](bool symbolState) {
            symbolStates.push_back(symbolState);
            return kind;
        };
        // The command counts as done only when something was posted. A chooser closed with OK but
        // without a choice, -1, ends like a cancelled one.
        EXPECT_EQ(controller.ExecuteCommand(cmd::ID_IMPORT_CHOOSER), !posted.empty()) << kind.value_or(-2);
        EXPECT_EQ(m_host.PostedCommands(), posted) << kind.value_or(-2);
    }
    EXPECT_EQ(symbolStates, std::vector<bool>(std::size(cases), false));
    // Inside a button's states the chooser is told so.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BUTTON));
    ASSERT_TRUE(controller.IsSymbolState());
    // The answer is still that of the last case, a Cancel; only what the chooser was told matters
    // here.
    controller.ExecuteCommand(cmd::ID_IMPORT_CHOOSER);
    ASSERT_EQ(symbolStates.size(), std::size(cases) + 1);
    EXPECT_TRUE(symbolStates.back());
}

}  // namespace
}  // namespace glim::test
