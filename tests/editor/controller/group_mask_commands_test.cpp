// A group made into a mask with the editor's commands: its members become the masks, the group
// itself never is one, so the shape below shows only inside the members, under any of them, as one
// mask; Remove Mask and the masking depth reach the members the same way, and the depth counts the
// shapes below the group.

#include <memory>
#include <string>

#include "base/memory/byte_buffer.h"
#include "controller_doc.h"
#include "editor/table/command_ids.h"
#include "kinds/group/group.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "render/frame/tween_frame_draw.h"

namespace glim::test {
namespace {

namespace cmd = editor::cmd;

constexpr ColorRef kWhite = MakeRgb(255, 255, 255);
constexpr ColorRef kRed = MakeRgb(255, 0, 0);
constexpr ColorRef kPurple = MakeRgb(128, 0, 128);
constexpr ColorRef kGreen = MakeRgb(0, 128, 0);

// A green strip (2 to 8 across, 10 to 70 down) at the bottom, a purple bar (75 to 95 across) above
// it, a red square (10, 10) 60 wide above them; above those two shapes over the square's left half
// and the strip (x 0 to 30), one over their top and one over their bottom, grouped with the Group
// command.
class GroupMaskCommands : public ControllerDocTest {
protected:
    void SetUp() override {
        ControllerDocTest::SetUp();
        Add("Strip", 2, 10, 8, 70, kGreen);
        Add("Low", 75, 10, 95, 70, kPurple);
        Add("Square", 10, 10, 70, 70, kRed);
        Add("Top", 0, 0, 30, 40, MakeRgb(0, 0, 255));
        Add("Bottom", 0, 40, 30, 80, MakeRgb(0, 255, 0));
        Movie().RebuildShapeLevels();
        controller.SetDocument(doc.get());
        controller.Stage().SetViewSize(609, 406);
        Select({"Top", "Bottom"});
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_GROUP));
        ASSERT_EQ(Frame().GetShapeCount(), 4);
        group = dynamic_cast<CShapeGroup*>(Frame().GetShape(3));
        ASSERT_NE(group, nullptr);
    }

    void Add(const std::string& name, float l, float t, float r, float b, ColorRef colour) {
        auto p = std::make_unique<NSidedShape>(name, 1);
        CShapeParent* parent = p.get();
        Movie().AddShapeParent(std::move(p));
        auto s = std::make_unique<NSidedByFrame>(parent, colour, 1, 0, 1);
        for (PointF q : {PointF{l, t}, PointF{r, t}, PointF{r, b}, PointF{l, b}}) s->AddLineVertexAt(q.x, q.y, 0);
        std::unique_ptr<ShapeByFrame> state = std::move(s);
        Frame().AddShapeNoUndo(state, doc.get());
    }
    CKeyFrame& Frame() { return *doc->GetKeyFrame(0); }
    ShapeByFrame* State(const std::string& name) { return Frame().FindShapeOfParent(Parent(name)); }
    CShapeParent* Parent(const std::string& name) {
        for (int i = 0; i < Movie().GetShapeParentCount(); ++i)
            if (CShapeParent* p = Movie().GetShapeParent(i); p && p->GetName() == name) return p;
        return nullptr;
    }
    void Select(std::initializer_list<const char*> names) {
        Frame().DeselectShapesDeep();
        for (const char* name : names)
            for (int i = 0; i < Frame().GetShapeCount(); ++i)
                if (ShapeByFrame* s = Frame().GetShape(i); s->GetShapeParent()->GetName() == name) s->Select();
        controller.Selection().UpdateSelectionFlags();
    }
    // A command on the group alone; masks shown as masks cannot be edited, so they are shown only
    // around it.
    void OnGroup(int id) {
        Frame().DeselectShapesDeep();
        group->Select();
        controller.Selection().UpdateSelectionFlags();
        ASSERT_TRUE(controller.ExecuteCommand(id)) << id;
    }
    // A command on one member of the group alone, selected inside it.
    void OnMember(const std::string& name, int id) {
        Frame().DeselectShapesDeep();
        ShapeByFrame* member = group->FindOfParent(Parent(name));
        ASSERT_NE(member, nullptr) << name;
        member->Select();
        controller.Selection().UpdateSelectionFlags();
        ASSERT_TRUE(controller.ExecuteCommand(id)) << id;
    }
    // The frame as the view draws it (or, with `played`, as playing the movie draws it), masks
    // shown.
    void Draw(RasterCanvas& canvas, bool played = false) {
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SHOW_ALL_MASKING));
        app::ByteGrid grid;
        canvas.Create(100, 100);
        canvas.Fill(kWhite);
        grid.EnsureSize(100, 100);
        if (played) {
            glim::draw::MovieFrameArgs args;
            args.canvas = &canvas;
            args.grid = &grid;
            EXPECT_TRUE(glim::draw::DrawMovieFrameAt(Movie(), *doc, 0, 0, args));
        } else {
            glim::draw::KeyFrameDrawArgs args;
            args.kinds = &doc->Kinds();
            args.canvas = &canvas;
            args.grid = &grid;
            args.drawMarks = false;
            glim::draw::DrawKeyFrame(Frame(), args);
        }
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SHOW_ALL_MASKING));
    }

    CShapeGroup* group = nullptr;
};

TEST_F(GroupMaskCommands, MakeMaskOnAGroupMakesItsMembersMaskTheShapeBelowAndRemoveMaskUndoesIt) {
    OnGroup(cmd::ID_MAKE_MASK);
    for (const char* member : {"Top", "Bottom"}) {
        EXPECT_TRUE(Parent(member)->IsMask()) << member;
        EXPECT_EQ(Parent(member)->GetMdValue(), 1) << member;
    }
    EXPECT_FALSE(group->GetShapeParent()->IsMask());
    EXPECT_TRUE(State("Square")->IsMasked());
    {
        RasterCanvas c;
        Draw(c);
        EXPECT_EQ(c.GetPixel(20, 20), kRed);    // under the top member
        EXPECT_EQ(c.GetPixel(20, 60), kRed);    // under the bottom member
        EXPECT_EQ(c.GetPixel(50, 20), kWhite);  // beside them
        EXPECT_EQ(c.GetPixel(50, 60), kWhite);
    }

    // The masking depth reaches the members too.
    OnGroup(cmd::ID_MASK_DEPTH_1 + 1);
    for (const char* member : {"Top", "Bottom"}) EXPECT_EQ(Parent(member)->GetMdValue(), 2) << member;

    OnGroup(cmd::ID_REMOVE_MASK);
    for (const char* member : {"Top", "Bottom"}) EXPECT_FALSE(Parent(member)->IsMask()) << member;
    EXPECT_FALSE(State("Square")->IsMasked());
    {
        RasterCanvas c;
        Draw(c);
        EXPECT_EQ(c.GetPixel(50, 20), kRed);
        EXPECT_EQ(c.GetPixel(50, 50), kRed);
    }
}

// The depth counts from the group down: 1 masks the square just below it, and the bar below the
// square shows whole until the depth reaches it.
TEST_F(GroupMaskCommands, TheMaskingDepthCountsTheShapesBelowTheGroup) {
    OnGroup(cmd::ID_MAKE_MASK);
    const struct {
        int depth;
        bool barMasked;
    } rows[] = {{1, false}, {2, true}, {1, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.depth);
        OnGroup(cmd::ID_MASK_DEPTH_1 + r.depth - 1);
        EXPECT_TRUE(State("Square")->IsMasked());
        EXPECT_EQ(State("Low")->IsMasked(), r.barMasked);
        RasterCanvas c;
        Draw(c);
        EXPECT_EQ(c.GetPixel(20, 60), kRed);
        EXPECT_EQ(c.GetPixel(85, 40), r.barMasked ? kWhite : kPurple);
    }
}

// Members given depths of their own, one by one inside the group: each masks only the shapes within
// its own depth. The square, within both, shows under either member; the strip at the bottom,
// within the deeper member's depth alone, shows under that member and not under the other. So in
// the view and as the movie plays.
TEST_F(GroupMaskCommands, EachMemberGivenItsOwnDepthMasksOnlyTheShapesWithinIt) {
    OnGroup(cmd::ID_MAKE_MASK);
    const struct {
        const char* deeper;
        PointI reached, beyond;  // on the strip, under the deeper member and under the other
    } rows[] = {{"Top", {5, 20}, {5, 60}}, {"Bottom", {5, 60}, {5, 20}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.deeper);
        OnGroup(cmd::ID_MASK_DEPTH_1);
        OnMember(r.deeper, cmd::ID_MASK_DEPTH_1 + 2);
        for (const char* member : {"Top", "Bottom"})
            EXPECT_EQ(Parent(member)->GetMdValue(), std::string(member) == r.deeper ? 3 : 1) << member;
        EXPECT_TRUE(State("Strip")->IsMasked());
        for (bool played : {false, true}) {
            SCOPED_TRACE(played ? "played" : "view");
            RasterCanvas c;
            Draw(c, played);
            EXPECT_EQ(c.GetPixel(20, 20), kRed);
            EXPECT_EQ(c.GetPixel(20, 60), kRed);
            EXPECT_EQ(c.GetPixel(r.reached.x, r.reached.y), kGreen);
            EXPECT_EQ(c.GetPixel(r.beyond.x, r.beyond.y), kWhite);
            EXPECT_EQ(c.GetPixel(85, 40), kWhite);  // the bar, masked, beside both members
        }
    }
}

}  // namespace
}  // namespace glim::test
