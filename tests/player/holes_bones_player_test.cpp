// Shapes with holes and shapes deformed by bones, exported and played in Ruffle: the hole shows
// the stage through it, in a key frame and in a tween's in-between frame, and a deformed
// shape shows its deformed outline.

#include "base/files/folders.h"
#include "base/memory/clearance_grid.h"
#include "export/swf/movie_export.h"
#include "formats/swf/swf_writer.h"
#include "kinds/bones/bones_kind.h"
#include "kinds/bones/bones_skeleton.h"
#include "kinds/holes/holes.h"
#include "kinds/holes/holes_kind.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "support/kind_registries.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace glim {
namespace {

struct Movie {
    Movie() {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        AddVertexKinds(doc.Kinds());
        RegisterShapeWithHoles(doc.Kinds());
        RegisterBones(doc.Kinds());
    }
    ~Movie() { movie.DeleteContents(); }
    template <class Parent>
    Parent* Shape(const std::string& name) {
        auto p = std::make_unique<Parent>(name);
        Parent* raw = p.get();
        raw->SetLevel(static_cast<int>(movie.m_ShapeParents.size()));
        movie.AddShapeParent(std::move(p));
        return raw;
    }
    CKeyFrame* Frame(int tweens) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->m_nTweens = tweens;
        CKeyFrame* raw = kf.get();
        movie.AddKeyFrame(std::move(kf));
        return raw;
    }
    // The outline of `corners` (and of `hole`, a contour of its own, when given) at (x, y); the
    // first state of a shape makes its vertex parents.
    template <class State>
    State* Put(CKeyFrame* kf, CShapeParent* parent, float x, float y, std::vector<PointF> corners,
               std::vector<PointF> hole = {}) {
        auto state = std::make_unique<State>(parent, MakeRgb(200, 0, 0), 0, 0, 1);
        std::vector<std::pair<PointF, int>> points;
        for (PointF p : corners) points.push_back({p, 0});
        for (std::size_t i = 0; i < hole.size(); ++i) points.push_back({hole[i], i == 0 ? 1 : 0});
        const bool first = parent->GetVertexParentCount() == 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto [p, restart] = points[i];
            if (first)
                state->AddLineVertexAt(p.x, p.y, restart);
            else
                state->AddVertex(
                    std::make_unique<CLineVertexByFrame>(parent->GetVertexParent(static_cast<int>(i)), p.x, p.y));
        }
        state->SetPosition({x, y});
        state->SetBorderWidth(0);
        State* raw = state.get();
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        EXPECT_TRUE(kf->AddShapeNoUndo(s, &doc));
        return raw;
    }

    BasicMovieContext doc;
    CFunMovie movie;
};

const std::vector<PointF> kSquare = {{0, 0}, {120, 0}, {120, 120}, {0, 120}};
const std::vector<PointF> kHole = {{40, 40}, {80, 40}, {80, 80}, {40, 80}};

std::filesystem::path Export(Movie& m, int stopFrame) {
    swf::SwfWriter w;
    swf::MovieExportSettings s;
    s.compress = false;
    s.backgroundColor = MakeRgb(255, 255, 255);
    auto bytes = swf::ExportMovieToBytes(w, m.movie, s, m.doc.Kinds());
    EXPECT_TRUE(bytes) << w.FailureMessage();
    if (!bytes) return {};
    std::vector<uint8_t> data = *bytes;
    EXPECT_TRUE(testing::StopAtFrame(data, stopFrame)) << "the movie has no frame " << stopFrame;
    const auto path = platform::PrivateTempFolder() / ("played-" + std::to_string(std::rand()) + ".swf");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return path;
}

TEST(ExportedMovies, HolesShowTheStageAndBonesTheirDeformedOutline) {
    // A shape with a hole moving from x = 0 to x = 200 in three in-between frames.
    Movie holes;
    auto* ring = holes.Shape<CShapeWHole>("ring");
    holes.Put<CShapeWHoleByFrame>(holes.Frame(3), ring, 0, 100, kSquare, kHole);
    holes.Put<CShapeWHoleByFrame>(holes.Frame(0), ring, 200, 100, kSquare, kHole);

    // A square bound to a bone along its left side; the bone's lower joint then moves 60 pixels
    // right, and the square's lower left corner with it.
    Movie bones;
    auto* square = bones.Shape<NSidedShape>("square");
    auto* state = bones.Put<NSidedByFrame>(bones.Frame(0), square, 100, 100, kSquare);
    auto boneShape = std::make_unique<CBonesShape>("B1");
    auto bone = std::make_unique<CBonesByFrame>(boneShape.get());
    bone->AddLineVertexAt(100, 100, 0);
    bone->AddLineVertexAt(100, 220, 0);
    CBonesByFrame* rawBone = bone.get();
    bones.movie.AddBonesParent(std::move(boneShape));
    auto skeleton = std::make_unique<CBonesSkeleton>();
    skeleton->AddBone(std::move(bone));
    state->SetSkeleton(std::move(skeleton));
    app::CClearanceGrid grid;
    ASSERT_EQ(grid.Resize(600, 400), 1);
    state->PaintBonesToGrid(grid, {0, 0});
    std::unique_ptr<ShapeByFrame> saved = state->Clone();
    rawBone->GetVertex(1)->m_x += 60;
    state->MoveBonesFrom(*saved, 0, 0);
    ASSERT_FLOAT_EQ(state->GetVertex(3)->m_x, 60);

    const std::vector<testing::PlayJob> jobs = {
        {Export(holes, 0), testing::StoppedOptions({{20, 160}, {60, 160}, {100, 120}})},
        {Export(holes, 2), testing::StoppedOptions({{120, 160}, {160, 160}, {200, 120}, {60, 160}})},
        {Export(bones, 0), testing::StoppedOptions({{150, 110}, {110, 210}, {170, 210}})},
    };
    const auto played = testing::PlaySwfs(jobs);
    for (const testing::PlayResult& r : played) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
    // The key frame: the ring, its hole, the ring again.
    ExpectColour(played[0], 20, 160, 200, 0, 0);
    ExpectColour(played[0], 60, 160, 255, 255, 255);
    ExpectColour(played[0], 100, 120, 200, 0, 0);
    // Half way, at x = 100: the hole has moved with the ring.
    ExpectColour(played[1], 120, 160, 200, 0, 0);
    ExpectColour(played[1], 160, 160, 255, 255, 255);
    ExpectColour(played[1], 200, 120, 200, 0, 0);
    ExpectColour(played[1], 60, 160, 255, 255, 255);
    // The deformed square: its top stays, its lower left corner went 60 pixels right.
    ExpectColour(played[2], 150, 110, 200, 0, 0);
    ExpectColour(played[2], 110, 210, 255, 255, 255);
    ExpectColour(played[2], 170, 210, 200, 0, 0);
}

}  // namespace
}  // namespace glim
