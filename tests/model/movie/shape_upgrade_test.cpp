/*
 * Checks which shapes UpgradeShapeStates touches by summing the upgrades counters of the TestShape
 * objects in each key frame. One table varies the document version and the start index; a second
 * fixture calls the form that takes a movie.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/movie/shape_upgrade.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

int Upgrades(CKeyFrame* kf) {
    int n = 0;
    for (int i = 0; kf && i < kf->GetShapeCount(); ++i) n += static_cast<TestShape*>(kf->GetShape(i))->upgrades;
    return n;
}

TEST(ShapeUpgrade, OnlyDocumentsBeforeVersion18UpgradeAndOnlyTheFramesAskedFor) {
    struct Case {
        int version;
        std::size_t from;
        std::vector<int> upgrades;  // per key frame
    };
    // Frame 0 holds two shapes, frame 1 one and frame 2 none, so version 17 from index 0 gives {2,
    // 1, 0}, and starting at index 1 leaves frame 0 at zero.
    for (const Case& c :
         {Case{17, 0, {2, 1, 0}}, Case{1, 1, {0, 1, 0}}, Case{18, 0, {0, 0, 0}}, Case{90, 0, {0, 0, 0}}}) {
        SCOPED_TRACE(c.version);
        MovieFixture m(3);
        TestParent* a = m.AddParent("a");
        TestParent* b = m.AddParent("b");
        m.Place(0, a);
        m.Place(0, b);
        m.Place(1, a);
        UpgradeShapeStates(m.movie.m_KeyFrames, c.version, c.from);
        EXPECT_EQ((std::vector<int>{Upgrades(m.Frame(0)), Upgrades(m.Frame(1)), Upgrades(m.Frame(2))}), c.upgrades);
    }
    // The movie's own form walks its key frames.
    MovieFixture m(1);
    m.Place(0, m.AddParent());
    UpgradeShapeStates(m.movie, 17);
    EXPECT_EQ(Upgrades(m.Frame(0)), 1);
}

}  // namespace
}  // namespace glim::test
