// Scenes: how they partition the key frames, copies and the current-movie guard.

#include <gtest/gtest.h>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

TEST(Scenes, ScenesPartitionTheKeyFrames) {
    SceneList scenes;
    EXPECT_FALSE(scenes.ScenesActive());
    for (int count : {2, 3, 1}) {
        auto s = std::make_unique<CScene>("s");
        s->SetFrameCount(count);
        scenes.AddScene(std::move(s));
    }
    // A scene starts at the sum of the counts before it and its end is exclusive: scene 1 starts
    // at 2 and ends at 2 + 3 = 5, where scene 2 starts.
    const struct { int scene, start, end; } spans[] = {{0, 0, 2}, {1, 2, 5}, {2, 5, 6}};
    for (const auto& s : spans) {
        EXPECT_EQ(scenes.GetSceneStart(s.scene), s.start);
        EXPECT_EQ(scenes.GetSceneEnd(s.scene), s.end);
    }
    // A frame past the last scene's end, or before the first, belongs to none: the first scene.
    const struct { int frame, scene; } owners[] = {{0, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {6, 0}, {99, 0}, {-1, 0}};
    // Result 0 is ambiguous: frame 0 lies in scene 0, while 6, 99 and -1 lie in no scene.
    for (const auto& o : owners) EXPECT_EQ(scenes.FindSceneOfFrame(o.frame), o.scene) << o.frame;
    EXPECT_EQ(SceneList().FindSceneOfFrame(3), 0) << "without scenes";
    EXPECT_EQ(scenes.TotalFrameCount(), 6);

    // Counts read from a document cannot make the sums overflow.
    scenes.GetScene(0)->SetFrameCount(2147483647);
    scenes.GetScene(1)->SetFrameCount(2147483647);
    // The plain sum would be twice 2147483647 plus 1; the end stays at the largest int instead of
    // wrapping.
    EXPECT_EQ(scenes.GetSceneEnd(2), 2147483647);
}

TEST(Scenes, CloneCarriesClipboardFramesWithTheirActions) {
    CScene scene("copy");
    scene.SetFrameCount(2);
    auto kf = std::make_unique<CKeyFrame>();
    kf->CreateInitialState();
    kf->AddAction(std::make_unique<TestAction>());
    scene.m_ClipKeyFrames.push_back(std::move(kf));
    std::unique_ptr<CScene> copy = scene.Clone();
    EXPECT_EQ(copy->GetName(), "copy");
    EXPECT_EQ(copy->GetFrameCount(), 2);
    ASSERT_EQ(copy->m_ClipKeyFrames.size(), 1u);
    // The action must come along with the cloned key frame, not just the frame itself.
    EXPECT_EQ(copy->m_ClipKeyFrames[0]->GetActionCount(), 1);
}

TEST(Scenes, GuardPutsTheCurrentMovieBackOnEveryPath) {
    BasicMovieContext doc;
    CFunMovie main;
    doc.SetCurrentMovie(nullptr, &main);
    CFunMovieHolder holder(MakeMovie());
    CFunMovie* nested = holder.GetMovie();
    // Balanced by the Release at the end of the test, after both guards are gone.
    holder.AddRef();
    {
        CurrentSceneGuard guard(doc);
        EXPECT_EQ(guard.SelectScene(&holder), &holder);
        EXPECT_EQ(doc.GetCurrentMovie(), nested);
        // Selecting null leaves no current movie rather than falling back to main, so what the
        // next checks see must come from the guard's destructor.
        guard.SelectScene(nullptr);
        EXPECT_EQ(doc.GetCurrentMovie(), nullptr);
    }
    // Two selections were made, yet one destructor returns to the movie that was current when the
    // guard was built.
    EXPECT_EQ(doc.GetCurrentMovie(), &main);
    EXPECT_EQ(doc.PeekCurrentMovieHolder(), nullptr);
    try {
        CurrentSceneGuard guard(doc);
        guard.SelectScene(&holder);
        // The guard is destroyed while the stack unwinds, before the handler runs, so the restore
        // needs no call on the error path.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(doc.GetCurrentMovie(), &main);
    holder.Release();
}

}  // namespace
}  // namespace glim::test
