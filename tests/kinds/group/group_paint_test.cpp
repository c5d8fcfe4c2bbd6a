// Fill, border, shadow and colour changes given to a group reach every member,
// nested groups included, and the dialogs' Cancel gives each member its own
// values back.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "group_fixture.h"
#include "model/shape/gradient.h"
#include "model/shape/paint_ops.h"

namespace glim {
namespace {

using test::GroupDoc;
using test::Put;
using test::Square;

struct Messages : paint::PaintContext {
    void ShowMessage(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// A group of a red square and a nested group holding a blue square, next to a
// loose green square that is not selected.
struct GroupRig {
    GroupDoc doc;
    CKeyFrame* kf = doc.AddFrame();
    NSidedByFrame* red = nullptr;
    NSidedByFrame* blue = nullptr;
    NSidedByFrame* green = nullptr;
    CShapeGroup* outer = nullptr;

    GroupRig() {
        auto inner = std::make_unique<CShapeGroup>(doc.AddGroupParent("inner"));
        auto b = Square(doc.AddShape("blue"), 40, 0, 10, MakeRgb(0, 0, 200));
        blue = b.get();
        inner->AddMember(std::move(b));
        auto g = std::make_unique<CShapeGroup>(doc.AddGroupParent("outer"));
        auto r = Square(doc.AddShape("red"), 0, 0);
        red = r.get();
        g->AddMember(std::move(r));
        g->AddMember(std::move(inner));
        outer = Put(kf, std::move(g), doc);
        green = Put(kf, Square(doc.AddShape("green"), 80, 0, 10, MakeRgb(0, 200, 0)), doc);
        outer->Select();
    }
};

TEST(GroupPaint, ChangesReachEveryMemberOfTheSelectedGroupOnly) {
    GroupRig r;
    Messages ctx;
    paint::PaintSettings paint;
    paint.fillColour = MakeRgb(1, 2, 3);
    paint.fillTrans = 40;
    paint::PaintCurrentFill(*r.outer, paint, ctx);
    for (const NSidedByFrame* s : {r.red, r.blue}) {
        EXPECT_EQ(s->GetBodyColor(), MakeRgb(1, 2, 3));
        EXPECT_EQ(s->GetBodyTrans(), 40u);
    }
    paint::PaintCurrentFill(*r.green, paint, ctx);
    EXPECT_EQ(r.green->GetBodyColor(), MakeRgb(0, 200, 0)) << "not selected";

    EXPECT_EQ(paint::InvertBodyColor(*r.outer), 1);
    EXPECT_EQ(r.blue->GetBodyColor(), MakeRgb(254, 253, 252));

    // An unfilled group member with no border refuses, with the message, and only that one.
    r.blue->MarkUnfilled();
    r.blue->SetBorderWidth(0);
    paint.borderWidth = 0;
    EXPECT_EQ(paint::ApplyCurrentBorderWidth(*r.outer, paint, ctx), 1) << "the red square took it";
    EXPECT_EQ(r.red->GetBorderThickness(), 0u);
    ASSERT_EQ(ctx.shown.size(), 1u);
    EXPECT_EQ(ctx.shown[0], kNoFillNoBorderMessage);

    paint::SetParentShadow(*r.outer, true, {3, 4}, MakeRgb(9, 9, 9), 12);
    EXPECT_TRUE(r.blue->GetShapeParent()->HasShadow());
    EXPECT_EQ(r.red->GetShapeParent()->ShadowOffset().x, 3);

    // Registering the colours of a group registers each member's once.
    ColourTable table;
    paint::RegisterBodyColor(*r.outer, table);
    paint::RegisterBodyColor(*r.outer, table);
    EXPECT_TRUE(table.entries[0].inUse);
    EXPECT_FALSE(table.entries[1].inUse) << "red and blue share one colour now";
}

TEST(GroupPaint, CancelGivesEachMemberItsOwnFillBack) {
    GroupRig r;
    Messages ctx;
    paint::PaintPreview preview;
    paint::FillDialogValues solid;
    solid.colour = MakeRgb(5, 5, 5);
    solid.percent = 50;
    ASSERT_EQ(preview.ApplyFill(*r.outer, solid, nullptr, ctx), 1);
    paint::FillDialogValues gradient;
    gradient.mode = 1;
    gradient.gradient.bands = {{MakeRgb(255, 0, 0), 0.0f, 0}, {MakeRgb(0, 0, 255), 1.0f, 0}};
    ASSERT_EQ(preview.ApplyFill(*r.outer, gradient, nullptr, ctx), 1);
    EXPECT_NE(r.blue->GetGradient(), nullptr);
    EXPECT_EQ(r.red->GetBodyTrans(), 128u);

    ASSERT_EQ(preview.RestoreFill(*r.outer), 1);
    EXPECT_EQ(r.red->GetBodyColor(), MakeRgb(200, 0, 0));
    EXPECT_EQ(r.blue->GetBodyColor(), MakeRgb(0, 0, 200));
    EXPECT_EQ(r.blue->GetGradient(), nullptr);
    EXPECT_EQ(r.red->GetBodyTrans(), 0u);

    // The eyedropper asks the members top first: the point on the blue square gives blue.
    std::optional<paint::PickedColour> picked;
    EXPECT_EQ(paint::PickColorAt(*r.outer, {45, 5}, {}, picked, ctx), 1);
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->colour, MakeRgb(0, 0, 200));
    EXPECT_EQ(paint::PickColorAt(*r.outer, {25, 5}, {}, picked, ctx), 0);
}

}  // namespace
}  // namespace glim
