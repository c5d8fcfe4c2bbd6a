// The marks of a group with bones: the joints that its selected members' points
// are bound to are marked with the group's own marks.

#include <gtest/gtest.h>

#include <memory>

#include "base/memory/clearance_grid.h"
#include "group_fixture.h"
#include "kinds/bones/bones_skeleton.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim::test {
namespace {

TEST(GroupMarks, TheJointsOfSelectedMemberPointsAreMarked) {
    // The two runs differ only in whether a vertex is selected, so marks drawn without a selection
    // would fail the second.
    for (const bool pointSelected : {true, false}) {
        GroupDoc doc;
        // Declared before the group, so it outlives the bone state that points to it.
        CBonesShape boneParent{"B1"};
        auto* a = doc.AddShape("a");
        auto* g = doc.AddGroupParent("g");
        CShapeGroup group(g);
        ShapeByFrame* member = group.AddMember(Square(a, 10, 10, 80));
        auto bone = std::make_unique<CBonesByFrame>(&boneParent);
        bone->AddLineVertexAt(30, 50, 0);
        bone->AddLineVertexAt(70, 50, 0);
        auto skeleton = std::make_unique<CBonesSkeleton>();
        // Kept because SetSkeleton takes ownership, while binding needs the skeleton afterwards.
        CBonesSkeleton* k = skeleton.get();
        k->AddBone(std::move(bone));
        group.SetSkeleton(std::move(skeleton));
        app::CClearanceGrid grid;
        grid.Resize(120, 120);
        k->BindShape(*member, grid, {0, 0});
        // Without a mapping the unselected run would pass simply for having nothing to mark, so
        // binding must have succeeded first.
        ASSERT_GT(k->GetMappingCount(), 0);
        // Vertex 0 is the square's corner at (10, 10), well away from the bone's ends at (30, 50)
        // and (70, 50).
        if (pointSelected) member->Outline()->GetVertex(0)->Select();

        RasterCanvas canvas;
        canvas.Create(120, 120);
        canvas.Fill(MakeRgb(255, 255, 255));
        draw::MarkArgs args;
        args.canvas = &canvas;
        draw::DrawMarks(doc.Kinds(), group, args);
        int marks = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) {
                const ColorRef c = canvas.GetPixel(x, y);
                if (c == 0x287A3C || c == 0x283C7A || c == 0x7A3C28) ++marks;
            }
        // Only presence is compared, so the size and shape of a mark may change freely.
        EXPECT_EQ(marks > 0, pointSelected);
    }
}

}  // namespace
}  // namespace glim::test
