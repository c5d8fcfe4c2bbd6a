// A group's own fades and rotations in the exported movie: the group is shown by its members, and
// each member is placed with the group's transparency and turned about the group's middle.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "effects/builtin.h"
#include "effects/transition/transitions.h"
#include "export/swf/body_export.h"
#include "formats/swf/swf_writer.h"
#include "kinds/group/group.h"
#include "kinds/group/group_kind.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "support/kind_registries.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

namespace glim {
namespace {

using swf::TagCode;

// Nine in-between frames give the first key frame ten steps, so frame 5 of 0 to 10 falls exactly
// half way. An even count would leave no frame at the middle, and the -127 and 45 degree checks
// below would no longer hold.
constexpr int kGroupTweens = 9;

// Two 100 x 100 squares, at (50, 50) and (250, 50), grouped, in two key frames with nine
// in-between frames after the first. The group's middle is (200, 100).
struct GroupedSquares {
    // Declared before the movie, so it is destroyed after it: the movie holds a pointer to this
    // document.
    BasicMovieContext doc;
    CFunMovie movie;
    CShapeGroupParent* group = nullptr;

    GroupedSquares() {
        AddVertexKinds(doc.Kinds());
        RegisterGroup(doc.Kinds());
        RegisterBuiltInEffects(doc.Kinds());
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        NSidedShape* left = Parent<NSidedShape>("left");
        NSidedShape* right = Parent<NSidedShape>("right");
        group = Parent<CShapeGroupParent>("G");
        // Both key frames get the same squares, so only the effect under test can move or fade a
        // member between them.
        for (int k = 0; k < 2; ++k) {
            CKeyFrame* kf = movie.AppendNewKeyFrame();
            kf->m_nTweens = k == 0 ? kGroupTweens : 0;
            auto state = std::make_unique<CShapeGroup>(group);
            state->AddMember(Square(left, 50));
            state->AddMember(Square(right, 250));
            std::unique_ptr<ShapeByFrame> s = std::move(state);
            EXPECT_TRUE(kf->AddShapeNoUndo(s, &doc));
        }
    }
    ~GroupedSquares() { movie.DeleteContents(); }

    template <class P>
    P* Parent(const std::string& name) {
        auto p = std::make_unique<P>(name);
        P* raw = p.get();
        // The level is the number of parents already in the movie, so it is read before this one
        // is added. The raw pointer is taken before the move, because p is empty afterwards.
        raw->SetLevel(static_cast<int>(movie.m_ShapeParents.size()));
        movie.AddShapeParent(std::move(p));
        return raw;
    }
    static std::unique_ptr<NSidedByFrame> Square(NSidedShape* parent, float x) {
        auto state = std::make_unique<NSidedByFrame>(parent, MakeRgb(255, 0, 0), 0, 0, 1);
        const PointF corners[] = {{x, 50}, {x + 100, 50}, {x + 100, 150}, {x, 150}};
        for (int i = 0; i < 4; ++i) {
            // In the first key frame the parent has no vertex parents yet, and each corner adds
            // one. The second key frame finds four and reuses them by index, so corner i is the
            // same vertex in both; the corners must keep their order.
            if (parent->GetVertexParentCount() < 4)
                state->AddLineVertexAt(corners[i].x, corners[i].y, 0);
            else
                state->AddVertex(
                    std::make_unique<CLineVertexByFrame>(parent->GetVertexParent(i), corners[i].x, corners[i].y));
        }
        return state;
    }

    // Each frame's placements by depth.
    std::vector<std::map<int, swf::test::ReadPlace3>> Export() {
        swf::SwfWriter w;
        w.SetCompress(false);
        w.Open(8);
        w.WriteHeader(400, 200, swf::Fixed8::FromWhole(12));
        EXPECT_TRUE(swf::ExportSwfBody(w, movie, {}, doc.Kinds()));
        w.WriteEnd();
        const auto bytes = w.FinishToBytes();
        swf::test::ReadSwf file;
        std::string error;
        EXPECT_TRUE(bytes && swf::test::ReadSwfFile(*bytes, file, error)) << error;
        // Starts with one open frame. Each ShowFrame closes it and opens the next, so eleven
        // frames leave twelve maps and the last is dropped. A map holds only what was placed in
        // that frame, not what stays on stage from earlier ones.
        std::vector<std::map<int, swf::test::ReadPlace3>> frames(1);
        for (const auto& tag : file.tags) {
            if (tag.code == TagCode::ShowFrame) {
                frames.emplace_back();
            } else if (tag.code == TagCode::PlaceObject2) {
                swf::test::ReadPlace3 p;
                EXPECT_TRUE(swf::test::ReadPlaceObject2(tag.body, p, error)) << error;
                frames.back()[p.depth] = p;
            }
        }
        frames.pop_back();
        return frames;
    }
};

// Where a placement's matrix takes the point (x, y) of the definition, in twips.
std::pair<double, double> Mapped(const swf::test::ReadPlace3& p, double x, double y) {
    // In the matrix's 16.16 fixed point 65536 is 1.0, while the translation is already in twips.
    // rotate1 carries y into x and rotate0 carries x into y.
    return {p.scaleX / 65536.0 * x + p.rotate1 / 65536.0 * y + p.translateX,
            p.rotate0 / 65536.0 * x + p.scaleY / 65536.0 * y + p.translateY};
}

TEST(GroupTransitionsInTheMovie, TheGroupsEffectsReachEveryMember) {
    struct Case {
        const char* name;
        std::function<void(CShapeParent&)> add;
    };
    const Case cases[] = {
        {"fade in",
         [](CShapeParent& p) {
             auto fade = std::make_unique<CFadeIn>();
             fade->m_KeyFrames = 1;
             p.AddEffect(EffectList::Transitions, std::move(fade));
         }},
        {"rotate", [](CShapeParent& p) { p.AddEffect(EffectList::SpinRotate, std::make_unique<CRotateEffect>()); }},
    };
    const double h = std::sqrt(0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so the fade is not still on the group when the rotation is
        // tried.
        GroupedSquares m;
        c.add(*m.group);
        const auto frames = m.Export();
        ASSERT_EQ(frames.size(), static_cast<size_t>(kGroupTweens + 2));
        // Half way through the first key frame's life, both members.
        const auto& middle = frames[5];
        ASSERT_EQ(middle.size(), 2u);
        for (const auto& [depth, p] : middle) {
            SCOPED_TRACE(depth);
            if (c.name == std::string("fade in")) {
                EXPECT_TRUE(p.hasColorTransform);
                // Half of 255 is 127.5, expected here as the whole number -127 in the alpha term.
                EXPECT_EQ(p.add[3], -127);
                EXPECT_FALSE(p.hasMatrix && p.scaleX != 65536);
                continue;
            }
            // Turned 45 degrees about the group's middle, which stays where it is; the member's
            // own middle goes round it.
            ASSERT_TRUE(p.hasMatrix);
            EXPECT_NEAR(p.scaleX / 65536.0, h, 1e-3);
            EXPECT_NEAR(p.rotate0 / 65536.0, -h, 1e-3);
            const auto [gx, gy] = Mapped(p, 200 * 20.0, 100 * 20.0);
            EXPECT_NEAR(gx, 200 * 20.0, 2);
            EXPECT_NEAR(gy, 100 * 20.0, 2);
            // The lower depth is the left square, with its middle at x = 100; the right one's is
            // at 300. Each lies 100 pixels from the group's middle, so 45 degrees moves it 2 * 100
            // * sin(22.5), about 77 pixels, well over the 20 asked for. Turned about its own
            // middle it would not move at all.
            const double ownX = depth == middle.begin()->first ? 100 : 300;
            const auto [mx, my] = Mapped(p, ownX * 20, 100 * 20.0);
            EXPECT_GT(std::hypot(mx - ownX * 20, my - 100 * 20.0), 20 * 20.0);
        }
    }
}

}  // namespace
}  // namespace glim
