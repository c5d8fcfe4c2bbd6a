// A shape, a group and a group inside a group under a mask: every member is linked to the mask and
// shows only inside it. Played, a masked group shows each member once, inside the mask as it moves,
// and a group made a mask masks with all of its members.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "group_fixture.h"
#include "kinds/nsided/nsided_draw.h"
#include "model/registry/kind_registry.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "render/frame/tween_frame_draw.h"
#include "support/kind_registries.h"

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
        for (ShapeByFrame* leaf : m.leaves) EXPECT_EQ(leaf->MaskPartner(), m.mask);
        // A group is masked through its members only.
        EXPECT_EQ(kf->GetShape(0)->MaskPartner(), c.under == Under::Shape ? m.mask : nullptr);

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
        for (ShapeByFrame* leaf : m.leaves) EXPECT_EQ(leaf->MaskPartner(), nullptr);
    }
}

// A mask's depth counts the members of a group below it, the top one first: a mask of depth 1
// over a group of two masks the upper member only.
TEST(GroupMask, TheDepthCountsMembersFromTheTop) {
    MaskedDoc m(kCases[1]);
    m.mask->GetShapeParent()->SetMdValue(1);
    m.doc.M().GetKeyFrame(0)->RelinkShapes(m.doc, 1, 0);
    EXPECT_EQ(m.leaves[0]->MaskPartner(), nullptr);
    EXPECT_EQ(m.leaves[1]->MaskPartner(), m.mask);
}

// ---- playing ----

// A borderless box from (l, t) to (r, b).
std::unique_ptr<NSidedByFrame> Box(CShapeParent* parent, float l, float t, float r, float b, ColorRef colour) {
    auto s = std::make_unique<NSidedByFrame>(parent, colour, 0, 0, 1);
    for (PointF p : {PointF{l, t}, PointF{r, t}, PointF{r, b}, PointF{l, b}}) s->AddLineVertexAt(p.x, p.y, 0);
    return s;
}

// A box of a kind that makes no tween: it shows its key-frame state while the movie plays.
constexpr KindInfo kStillKind{"StillShape", "StillByFrame", KindTrait::VertexShape};
struct StillBox : NSidedByFrame {
    using NSidedByFrame::NSidedByFrame;
    KindId Kind() const override { return &kStillKind; }
    int BuildTweens(const TweenBuildArgs&) override { return 0; }
};

// Key frame 0 with two in-between frames, then key frame 1; steps 0 to 2 are drawn as playing
// draws them.
struct Playback {
    GroupDoc doc;
    CKeyFrame* first = doc.AddFrame(2);
    CKeyFrame* last = doc.AddFrame();
    Canvas cv;

    // The last key frame: a copy of every state of the first, those of `moving` moved right by dx.
    void CopyToLast(const std::vector<ShapeByFrame*>& moving, float dx) {
        for (int i = 0; i < first->GetShapeCount(); ++i) {
            ShapeByFrame* s = first->GetShape(i);
            std::unique_ptr<ShapeByFrame> copy = s->Clone();
            ASSERT_NE(copy, nullptr);
            if (std::find(moving.begin(), moving.end(), s) != moving.end()) copy->MoveBy(dx, 0);
            last->AddShapeNoUndo(copy, &doc);
        }
    }
    void Play(int step) {
        cv.c.Fill(kWhite);
        draw::MovieFrameArgs args;
        args.canvas = &cv.c;
        args.grid = &cv.grid;
        ASSERT_TRUE(draw::DrawMovieFrameAt(doc.M(), doc, 0, step, args)) << step;
    }
    // The first key frame as the editor's view draws it.
    void View() {
        cv.c.Fill(kWhite);
        draw::KeyFrameDrawArgs args;
        args.kinds = &doc.Kinds();
        args.canvas = &cv.c;
        args.grid = &cv.grid;
        args.drawMarks = false;
        first->RelinkShapes(doc, 1, 0);
        draw::DrawKeyFrame(*first, args);
    }
    ColorRef At(int x, int y) const { return cv.c.GetPixel(x, y); }
};

void ExpectNear(ColorRef got, ColorRef want, const std::string& where) {
    EXPECT_NEAR(render::RedOf(got), render::RedOf(want), 2) << where;
    EXPECT_NEAR(render::GreenOf(got), render::GreenOf(want), 2) << where;
    EXPECT_NEAR(render::BlueOf(got), render::BlueOf(want), 2) << where;
}

// A half-transparent group of a red and a blue box moving right by 20 a step under a mask 20 wide
// moving with them, and a green box of a kind without a tween that stays: each shows once, inside
// the mask where it stands at the step, and no copy of the key frame shows beside the mask.
TEST(GroupMask, PlayingShowsEachMemberOfAMaskedGroupOnceInsideTheMovingMask) {
    Playback m;
    m.doc.Kinds().AddKind([&] {
        KindEntry still = TestKind(&kStillKind);
        still.draw = DrawNSidedState;
        return still;
    }());
    NSidedShape* red = m.doc.AddShape("red");
    NSidedShape* blue = m.doc.AddShape("blue");
    NSidedShape* green = m.doc.AddShape("green");
    CShapeGroupParent* inner = m.doc.AddGroupParent("inner");
    NSidedShape* maskParent = m.doc.AddShape("mask");
    maskParent->SetMask(1);
    maskParent->SetMdValue(3);
    maskParent->SetShowMask(1);
    auto group = std::make_unique<CShapeGroup>(inner);
    auto member = [&](std::unique_ptr<NSidedByFrame> s) {
        s->SetBodyTrans(128);
        group->AddMember(std::move(s));
    };
    member(Box(red, 0, 0, 40, 40, kRed));
    member(Box(blue, 0, 50, 40, 90, kBlue));
    auto still = std::make_unique<StillBox>(green, MakeRgb(0, 160, 0), 0, 0, 1);
    for (PointF p : {PointF{0, 100}, PointF{40, 100}, PointF{40, 140}, PointF{0, 140}})
        still->AddLineVertexAt(p.x, p.y, 0);
    member(std::move(still));
    CShapeGroup* g = Put(m.first, std::move(group), m.doc);
    ShapeByFrame* mask = Put(m.first, Box(maskParent, 0, 0, 20, 150, 0), m.doc);
    m.CopyToLast({g, mask}, 60);

    // Each colour drawn once, as the editor's view shows the first key frame inside the mask.
    m.View();
    const ColorRef once[] = {m.At(10, 20), m.At(10, 70), m.At(10, 120)};
    ASSERT_NE(once[0], kWhite);
    ASSERT_NE(once[0], kRed);
    const int rows[] = {20, 70, 120};
    // Where the mask stands at each step, and the green box that stays at 0 to 40.
    for (int step = 0; step <= 2; ++step) {
        SCOPED_TRACE(step);
        m.Play(step);
        const int inside = 20 * step + 10;
        for (int i = 0; i < 3; ++i) {
            const bool shown = i < 2 || inside < 40;
            ExpectNear(m.At(inside, rows[i]), shown ? once[i] : kWhite, "inside the mask, row " + std::to_string(i));
            for (int x = 10; x < 70; x += 20) {
                if (x != inside) {
                    EXPECT_EQ(m.At(x, rows[i]), kWhite) << "x " << x << ", row " << i;
                }
            }
        }
    }
}

// A group made a mask over a red box, its two members one above the other, moving right by 20 a
// step: the box shows under either member at every step, and beside them not at all.
TEST(GroupMask, AGroupMadeAMaskMasksWithEveryMemberWhilePlaying) {
    Playback m;
    NSidedShape* box = m.doc.AddShape("box");
    NSidedShape* top = m.doc.AddShape("top");
    NSidedShape* bottom = m.doc.AddShape("bottom");
    CShapeGroupParent* masks = m.doc.AddGroupParent("masks");
    for (NSidedShape* p : {top, bottom}) {
        p->SetMask(1);
        p->SetMdValue(1);
        p->SetShowMask(1);
    }
    Put(m.first, Box(box, 0, 0, 110, 100, kRed), m.doc);
    auto group = std::make_unique<CShapeGroup>(masks);
    group->AddMember(Box(top, 0, 0, 20, 50, 0));
    group->AddMember(Box(bottom, 0, 50, 20, 100, 0));
    CShapeGroup* g = Put(m.first, std::move(group), m.doc);
    m.CopyToLast({g}, 60);
    for (int step = 0; step <= 2; ++step) {
        SCOPED_TRACE(step);
        m.Play(step);
        const int inside = 20 * step + 10;
        for (int y : {25, 75}) {
            EXPECT_EQ(m.At(inside, y), kRed) << y;
            EXPECT_EQ(m.At(inside + 20, y), kWhite) << y;
        }
    }
}

}  // namespace glim::group_mask_test
