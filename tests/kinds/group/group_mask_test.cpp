// A shape, a group and a group inside a group under a mask: every member is linked to the mask and
// shows only inside it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "group_fixture.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim::group_mask_test {

using test::GroupDoc;
using test::Put;
using test::Square;

constexpr ColorRef kWhite = MakeRgb(255, 255, 255);
constexpr ColorRef kRed = MakeRgb(255, 0, 0);
constexpr ColorRef kBlue = MakeRgb(0, 0, 255);

enum class Under { Shape, Group, NestedGroup };

struct Case {
    const char* name;
    Under under;
    int depth;  // the mask's depth: every shape (member) below it
};

const Case kCases[] = {
    {"plain shape", Under::Shape, 1},
    {"group", Under::Group, 2},
    {"group in a group", Under::NestedGroup, 3},
};

// A red square at (10, 2) and, in groups, a blue one at (10, 56), each 50 wide; a third square,
// red, at (15, 110) in the outer group of the nested case. A mask 30 wide over the left of them
// (x 0 to 30).
struct MaskedDoc {
    GroupDoc doc;
    std::vector<ShapeByFrame*> leaves;  // the squares' states, bottom first
    ShapeByFrame* mask = nullptr;

    explicit MaskedDoc(const Case& c) {
        NSidedShape* red = doc.AddShape("red");
        NSidedShape* blue = c.under == Under::Shape ? nullptr : doc.AddShape("blue");
        CShapeGroupParent* inner = c.under == Under::Shape ? nullptr : doc.AddGroupParent("inner");
        NSidedShape* third = c.under == Under::NestedGroup ? doc.AddShape("third") : nullptr;
        CShapeGroupParent* outer = c.under == Under::NestedGroup ? doc.AddGroupParent("outer") : nullptr;
        NSidedShape* maskParent = doc.AddShape("mask");
        maskParent->SetMask(1);
        maskParent->SetMdValue(c.depth);
        maskParent->SetShowMask(1);
        CKeyFrame* kf = doc.AddFrame();
        auto keep = [this](auto state) {
            leaves.push_back(state.get());
            return state;
        };
        std::unique_ptr<ShapeByFrame> top;
        if (!inner) {
            top = keep(Square(red, 10, 2, 50, kRed));
        } else {
            auto group = std::make_unique<CShapeGroup>(inner);
            group->AddMember(keep(Square(red, 10, 2, 50, kRed)));
            group->AddMember(keep(Square(blue, 10, 56, 50, kBlue)));
            top = std::move(group);
            if (outer) {
                auto around = std::make_unique<CShapeGroup>(outer);
                around->AddMember(std::move(top));
                around->AddMember(keep(Square(third, 15, 110, 50, kRed)));
                top = std::move(around);
            }
        }
        kf->AddShapeNoUndo(top, &doc);
        auto m = Square(maskParent, 0, 0, 30, 0);
        m->m_Vertices[2]->m_y = 170;  // 30 wide, 170 tall: over every square
        m->m_Vertices[3]->m_y = 170;
        mask = Put(kf, std::move(m), doc);
    }
};

struct Canvas {
    RasterCanvas c;
    app::ByteGrid grid;
    Canvas() {
        c.Create(120, 170);
        c.Fill(kWhite);
        grid.EnsureSize(120, 170);
    }
};

// Each member inside the mask shows its colour; beside the mask, nothing.
void ExpectClipped(const Canvas& cv, const std::vector<ShapeByFrame*>& leaves, int maskLeft) {
    for (const ShapeByFrame* leaf : leaves) {
        const RectI box = leaf->Bounds();
        const int y = (box.top + box.bottom) / 2;
        const ColorRef colour = leaf->GetBodyColor();
        EXPECT_EQ(cv.c.GetPixel(std::max(box.left, maskLeft) + 5, y), colour) << leaf->GetShapeParent()->GetName();
        EXPECT_EQ(cv.c.GetPixel(std::max(box.left, maskLeft + 30) + 5, y), kWhite) << leaf->GetShapeParent()->GetName();
        if (maskLeft - 5 > box.left + 2) {
            EXPECT_EQ(cv.c.GetPixel(maskLeft - 5, y), kWhite) << leaf->GetShapeParent()->GetName();
        }
    }
}

TEST(GroupMask, EveryMemberOfAMaskedGroupIsLinkedAndShowsOnlyInsideTheMask) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        MaskedDoc m(c);
        CKeyFrame* kf = m.doc.M().GetKeyFrame(0);
        kf->RelinkShapes(m.doc, 1, 0);
        for (ShapeByFrame* leaf : m.leaves) EXPECT_EQ(leaf->m_pMaskPartner, m.mask);
        // A group is masked through its members only.
        EXPECT_EQ(kf->GetShape(0)->m_pMaskPartner, c.under == Under::Shape ? m.mask : nullptr);

        Canvas cv;
        draw::KeyFrameDrawArgs args;
        args.kinds = &m.doc.Kinds();
        args.canvas = &cv.c;
        args.grid = &cv.grid;
        args.drawMarks = false;
        draw::DrawKeyFrame(*kf, args);
        ExpectClipped(cv, m.leaves, 0);
        // The mask itself is not shown.
        EXPECT_EQ(cv.c.GetPixel(5, 5), kWhite);

        // Relinking forgets the links of the members too once the mask is no mask any more.
        m.mask->GetShapeParent()->SetMask(0);
        kf->RelinkShapes(m.doc, 1, 0);
        for (ShapeByFrame* leaf : m.leaves) EXPECT_EQ(leaf->m_pMaskPartner, nullptr);
    }
}

// A mask's depth counts the members of a group below it, the top one first: a mask of depth 1
// over a group of two masks the upper member only.
TEST(GroupMask, TheDepthCountsMembersFromTheTop) {
    MaskedDoc m(kCases[1]);
    m.mask->GetShapeParent()->SetMdValue(1);
    m.doc.M().GetKeyFrame(0)->RelinkShapes(m.doc, 1, 0);
    EXPECT_EQ(m.leaves[0]->m_pMaskPartner, nullptr);
    EXPECT_EQ(m.leaves[1]->m_pMaskPartner, m.mask);
}

}  // namespace glim::group_mask_test
