// A group made into a mask with the editor's commands: its members become the masks, the group
// itself never is one, so the shape below shows only inside a member; Remove Mask and the masking
// depth reach the members the same way.

#include <memory>
#include <string>

#include "base/memory/byte_buffer.h"
#include "controller_doc.h"
#include "editor/commands/command_ids.h"
#include "kinds/group/group.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim::test {
namespace {

namespace cmd = editor::cmd;

constexpr ColorRef kWhite = MakeRgb(255, 255, 255);
constexpr ColorRef kRed = MakeRgb(255, 0, 0);

// A red square (10, 10) 60 wide at the bottom; above it two shapes over its left half (x 0 to
// 30), one over its top and one over its bottom, grouped with the Group command.
class GroupMaskCommands : public ControllerDocTest {
protected:
    void SetUp() override {
        ControllerDocTest::SetUp();
        Add("Square", 10, 10, 60, 60, kRed);
        Add("Top", 0, 0, 30, 40, MakeRgb(0, 0, 255));
        Add("Bottom", 0, 40, 30, 80, MakeRgb(0, 255, 0));
        Movie().RebuildShapeLevels();
        controller.SetDocument(doc.get());
        controller.SetViewSize(609, 406);
        Select({"Top", "Bottom"});
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_GROUP));
        ASSERT_EQ(Frame().GetShapeCount(), 2);
        group = dynamic_cast<CShapeGroup*>(Frame().GetShape(1));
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
        controller.UpdateSelectionFlags();
    }
    // A command on the group alone; masks shown as masks cannot be edited, so they are shown only
    // around it.
    void OnGroup(int id) {
        Frame().DeselectShapesDeep();
        group->Select();
        controller.UpdateSelectionFlags();
        ASSERT_TRUE(controller.ExecuteCommand(id)) << id;
    }
    // The frame as the view draws it, masks shown.
    void Draw(RasterCanvas& canvas) {
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SHOW_ALL_MASKING));
        app::ByteGrid grid;
        canvas.Create(100, 100);
        canvas.Fill(kWhite);
        grid.EnsureSize(100, 100);
        glim::draw::KeyFrameDrawArgs args;
        args.kinds = &doc->Kinds();
        args.canvas = &canvas;
        args.grid = &grid;
        args.drawMarks = false;
        glim::draw::DrawKeyFrame(Frame(), args);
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
    EXPECT_TRUE(Frame().GetShape(0)->IsMasked());
    {
        RasterCanvas c;
        Draw(c);
        EXPECT_EQ(c.GetPixel(20, 20), kRed);    // under the top member
        EXPECT_EQ(c.GetPixel(50, 20), kWhite);  // beside them
        EXPECT_EQ(c.GetPixel(50, 50), kWhite);
    }

    // The masking depth reaches the members too.
    OnGroup(cmd::ID_MASK_DEPTH_1 + 1);
    for (const char* member : {"Top", "Bottom"}) EXPECT_EQ(Parent(member)->GetMdValue(), 2) << member;

    OnGroup(cmd::ID_REMOVE_MASK);
    for (const char* member : {"Top", "Bottom"}) EXPECT_FALSE(Parent(member)->IsMask()) << member;
    EXPECT_FALSE(Frame().GetShape(0)->IsMasked());
    {
        RasterCanvas c;
        Draw(c);
        EXPECT_EQ(c.GetPixel(50, 20), kRed);
        EXPECT_EQ(c.GetPixel(50, 50), kRed);
    }
}

}  // namespace
}  // namespace glim::test
