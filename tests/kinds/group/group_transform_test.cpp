// The mappings a group applies to its own skeleton's points, and when it applies them.

#include <gtest/gtest.h>

#include <vector>

#include "group_fixture.h"
#include "kinds/group/group_transform.h"

namespace glim {
namespace {

using test::GroupDoc;
using test::Square;

TEST(GroupSkeletonMappings, MapTheSavedPoint) {
    const float box[4] = {0, 100, 0, 50};
    struct Case {
        const char* what;
        PointF (*map)(PointF, const float*);
        std::vector<float> v;
        PointF in, out;
    } const cases[] = {
        // The right side moved out by the box width: x doubles from the left side.
        {"scale right side",
         [](PointF p, const float* v) { return ScaleMapping(p, v); },
         {box[0], box[1], box[2], box[3], 0, 1, 0, 0},
         {50, 10},
         {100, 10}},
        {"scale left side in",
         [](PointF p, const float* v) { return ScaleMapping(p, v); },
         {box[0], box[1], box[2], box[3], 0.5f, 0, 0, 0.5f},
         {0, 50},
         {50, 75}},
        {"slant",
         [](PointF p, const float* v) { return SlantMapping(p, v); },
         {box[0], box[1], box[2], box[3], 0, 0, 0, 1},
         {10, 50},
         {60, 50}},
        {"quarter turn about the box centre",
         [](PointF p, const float* v) { return RotationMapping(p, v); },
         {box[0], box[1], box[2], box[3], 1, 0, 0.5f, 0.5f},
         {100, 25},
         {50, -25}},
        {"half turn about the top left",
         [](PointF p, const float* v) { return RotationMapping(p, v); },
         {box[0], box[1], box[2], box[3], 0, -1, 0, 0},
         {10, 20},
         {-10, -20}},
        {"perspective, horizontal branch",
         [](PointF p, const float* v) { return PerspectiveMapping(p, v); },
         {box[0], box[1], box[2], box[3], 0, 1, 0, 0, 0, 0},
         {100, 50},
         {200, 75}},
        {"perspective, vertical branch",
         [](PointF p, const float* v) { return PerspectiveMapping(p, v); },
         {box[0], box[1], box[2], box[3], 0, 0, 0, 1, 0, 0},
         {100, 50},
         {150, 100}},
        {"perspective, nothing moves",
         [](PointF p, const float* v) { return PerspectiveMapping(p, v); },
         {box[0], box[1], box[2], box[3], 0, 0, 0, 0, 0.3f, 0.7f},
         {13, 17},
         {13, 17}},
    };
    for (const Case& c : cases) {
        const PointF p = c.map(c.in, c.v.data());
        EXPECT_NEAR(p.x, c.out.x, 1e-4) << c.what;
        EXPECT_NEAR(p.y, c.out.y, 1e-4) << c.what;
    }
}

// A skeleton of loose points, enough to see what the group asks of it.
class PointSkeleton : public CSkeleton {
public:
    std::unique_ptr<CSkeleton> Clone(ShapeByFrame&) const override { return std::make_unique<PointSkeleton>(*this); }
    void MapPointsFrom(const CSkeleton* source, const std::function<PointF(PointF)>& map) override {
        const auto* from = static_cast<const PointSkeleton*>(source);
        for (std::size_t i = 0; i < points.size(); ++i) points[i] = map(from->points[i]);
    }
    std::vector<PointF> points;
};

TEST(GroupSkeleton, OnlyASelectedEditableGroupMovesItsBonesFromTheSavedCopy) {
    GroupDoc doc;
    auto* a = doc.AddShape("a");
    auto* g = doc.AddGroupParent("g");
    CShapeGroup group(g);
    group.AddMember(Square(a, 0, 0));
    auto skeleton = std::make_unique<PointSkeleton>();
    skeleton->points = {{10, 0}, {0, 10}};
    group.SetSkeleton(std::move(skeleton));
    const std::unique_ptr<CShapeGroup> saved = group.Duplicate();
    auto points = [&group] { return static_cast<PointSkeleton*>(group.GetSkeleton())->points; };

    // Not selected: the bones stay.
    group.RotateFrom(saved.get(), 0, 10, 0, 10, 1, 0, 0, 0);
    EXPECT_EQ(points()[0], (PointF{10, 0}));

    // Selected: a quarter turn about (0, 0), twice from the same copy.
    group.SetSelected(1);
    for (int drag = 0; drag < 2; ++drag) group.RotateFrom(saved.get(), 0, 10, 0, 10, 1, 0, 0, 0);
    EXPECT_NEAR(points()[0].x, 0.0f, 1e-5);
    EXPECT_NEAR(points()[0].y, -10.0f, 1e-5);
    EXPECT_NEAR(points()[1].x, 10.0f, 1e-5);

    // Mirrors and moves map the bones' own points.
    group.FlipHorizontallyAbout(5);
    EXPECT_NEAR(points()[1].x, 0.0f, 1e-5);
    group.MoveBy(3, 4);
    EXPECT_NEAR(points()[1].x, 3.0f, 1e-5);
    EXPECT_NEAR(points()[1].y, 4.0f, 1e-5);

    // Locked: the skeleton is not turned from the saved copy, but a move (an offset that carries
    // the group into a movie clip) takes the bones along with the members.
    g->m_bLocked = 1;
    group.RotateFrom(saved.get(), 0, 10, 0, 10, 1, 0, 0, 0);
    EXPECT_NEAR(points()[1].x, 3.0f, 1e-5);
    group.MoveBy(100, 100);
    EXPECT_NEAR(points()[1].x, 103.0f, 1e-5);
    EXPECT_NEAR(points()[1].y, 104.0f, 1e-5);
}

}  // namespace
}  // namespace glim
