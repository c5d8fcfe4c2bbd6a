// Each state's place in its shape's life, numbered by a walk over the frames or from the places
// found once for a whole export.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/effect/effect.h"
#include "model/movie/effect_frames.h"
#include "movie_test_support.h"

namespace glim {
namespace {

using test::MovieFixture;

class NumberedSpin : public CEffect {
public:
    bool IsSpinRotate() const override { return true; }
};
class NumberedFade : public CEffect {
public:
    bool IsSimpleTransition() const override { return true; }
};

// What the numbering leaves: every parent's effect base and tween counter, and the effect frame
// of every state of every key frame.
std::vector<int> EffectNumbers(const CFunMovie& movie) {
    std::vector<int> out;
    for (const auto& p : movie.m_ShapeParents) {
        out.push_back(p->m_nEffectBase);
        out.push_back(p->m_nTweenCounter);
    }
    for (const auto& kf : movie.m_KeyFrames)
        for (int i = 0; kf && i < kf->GetShapeCount(); ++i) out.push_back(kf->GetShape(i)->m_nEffectFrame);
    return out;
}

TEST(EffectFrames, PlacesFoundOnceNumberEveryFrameAsTheWalkDoes) {
    // A spinning shape missing from frame 1, a fading one only in frames 1 and 3, a plain one
    // everywhere, and an empty entry in the list.
    MovieFixture walked(4), indexed(4);
    for (MovieFixture* f : {&walked, &indexed}) {
        test::TestParent* spinning = f->AddParent("spin", 0);
        spinning->AddEffect(EffectList::SpinRotate, std::make_unique<NumberedSpin>());
        test::TestParent* fading = f->AddParent("fade", 1);
        fading->AddEffect(EffectList::Transitions, std::make_unique<NumberedFade>());
        test::TestParent* plain = f->AddParent("plain", 2);
        for (int k : {0, 2, 3}) f->Place(k, spinning);
        for (int k : {1, 3}) f->Place(k, fading);
        for (int k = 0; k < 4; ++k) f->Place(k, plain);
        f->movie.SetKeyFrameCount(5);
    }
    const ShapeFramePlaces places(indexed.movie);
    for (int k : {0, 3, 1, 2, 4, -1}) {
        CountTweensBefore(walked.movie, k);
        CountTweensBefore(indexed.movie, k, places);
        EXPECT_EQ(EffectNumbers(indexed.movie), EffectNumbers(walked.movie)) << "frame " << k;
    }
    // The spinning shape is the second of its three frames at frame 2; the fading one's frames
    // are 1 and 3.
    CountTweensBefore(indexed.movie, 2, places);
    EXPECT_EQ(indexed.movie.m_ShapeParents[0]->m_nEffectBase, 3);
    EXPECT_EQ(indexed.movie.m_ShapeParents[0]->m_nTweenCounter, 1);
    EXPECT_EQ(indexed.movie.m_ShapeParents[1]->m_nEffectBase, 2);
    EXPECT_EQ(*places.FramesOf(indexed.movie.m_ShapeParents[1].get()), (std::vector<int>{1, 3}));
    EXPECT_EQ(places.FramesOf(indexed.movie.m_ShapeParents[2].get()), nullptr);
}

}  // namespace
}  // namespace glim
